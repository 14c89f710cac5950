// The mark of what the SDK modules' shared library shows to the module libraries that link it;
// everything else in it stays hidden.
#pragma once

#define SDK_SUPPORT_API __attribute__((visibility("default")))
