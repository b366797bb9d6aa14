#include "platform/PrintEngine.h"

#include "platform/ScriptedPrintEngine.h"

namespace {
PrintEngine* currentEngine = nullptr;
}

PrintEngine& PrintEngine::current() {
    if (currentEngine == nullptr) {
        static ScriptedPrintEngine fallback;
        currentEngine = &fallback;
    }
    return *currentEngine;
}

void PrintEngine::setCurrent(PrintEngine* engine) {
    currentEngine = engine;
}
