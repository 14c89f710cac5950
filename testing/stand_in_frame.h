// The stand-in frame for tests of the library's FDT side: the frame's container, which records
// every call a DTM makes on it, and the parent HART channel.
#pragma once

#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"
