// The stand-in frame's window of a DTM function (hosting, render and release as the command-line
// frame does them), for tests of the windows the DTMs name.
#pragma once

#include "standins/frame/function_window.h"
