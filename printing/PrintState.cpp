#include "printing/PrintState.h"

PrintState& Printing() {
    static PrintState state;
    return state;
}
