// What the observe part's user controls share: the window layer's user control answering its
// default interface and its event table, and the colour arithmetic of the part.
#pragma once

#include <cstdint>

#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"

namespace VXRHCRVH__000Ctrl {

template <class Default>
class ObserveControl : public plat::UserControlFaces<Default, plat::IControlEvents> {
 public:
  plat::EventTable Events() override { return {}; }
};

// A number stored into an integer: to the nearest, halves to the even neighbour; 6 (overflow)
// for what no 32-bit integer holds.
std::int32_t roundToLong(double v);

// The clock's present time in whole seconds.
std::int64_t wholeSecondsNow();

}  // namespace VXRHCRVH__000Ctrl
