// A user control that answers interfaces of its own beside the window layer's hosting: its
// default interface, its event table (IControlEvents) and whatever else a deliverable's control
// offers its owners (control_faces.h).
//
// Contract:
// - QueryInterface answers each listed interface (and the interfaces it extends) before those
//   of the user control; the object's identity stays the user control's.
#pragma once

#include "platform/ui/control_faces.h"
#include "platform/ui/user_control.h"

namespace plat {

template <class... Faces>
using UserControlFaces = ControlFaces<UserControl, Faces...>;

}  // namespace plat
