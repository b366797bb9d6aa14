#pragma once
// A model file that reaches up into the shell: the layer check must refuse it.
#include "shell/TsMsgBox.h"
