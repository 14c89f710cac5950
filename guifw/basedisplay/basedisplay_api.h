// The export macro of the base display control library: what the framework's other libraries
// bind by name when they load (a missing library stops them from loading).
#pragma once

#define CRVH_BASEDISPLAY_API __attribute__((visibility("default")))
