// The call stack of DD evaluation that a GUI manager keeps for its component model: an ordered
// collection of texts, entry 1 the remains of the last abandoned evaluation (or "No Trace Info
// Available!"), entries 2 and up the frames of the running one. Trace objects change it in
// place.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/automation/collection.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

struct IGuiStackInformation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5F01E99B-4A13-40CC-BAB5-452FB305CA1D}");
  virtual std::shared_ptr<plat::Collection> StackInformation() const = 0;
};

// A GUI manager whose TraceObject makes the library's own trace object (stdlib/infra/
// trace_object.h) tells what one made now would work on where it would pass nothing on. A caller
// that would hold that object alone, for one frame of its own, may then work on the stack itself
// with the steps below, exactly as the object would, and make no object.
struct IQuietCallStack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{45CC67BB-0DAF-4C95-AFA7-D72302817A24}");
  // False where a trace object made now would pass texts on, or where the manager has no call
  // stack (the object raises at its first use); else its stack and its trace info level.
  virtual bool QuietStack(std::shared_ptr<plat::Collection>& stack, std::int32_t& level) = 0;
  // The same answer for a caller that holds the manager while it works on the stack: the stack
  // is lent, not shared (null where QuietStack answers False). A lent stack lives as long as the
  // manager does, where another stack is handed to the manager meanwhile too.
  virtual plat::Collection* LendQuietStack(std::int32_t& level) = 0;
};

// The steps of the one frame a trace object owns in a call stack. position is the frame's index,
// 0 while none is owned; a frame at index 1 (pushed on an empty stack) is not owned, and entry 1
// is never released or folded.
namespace call_stack {

// Pushes text as the newest entry where no frame is owned yet (nothing otherwise).
void open(plat::Collection& st, std::int32_t& position, std::string_view text);
// Joins a line (not empty) to the owned frame's text.
void addLine(plat::Collection& st, std::int32_t position, std::string_view line);
// Removes the owned frame and every deeper one (the caller then owns none).
void release(plat::Collection& st, std::int32_t position);
// Folds the owned frame and every deeper one into the frame before it; the outermost frame folds
// into entry 1. Errors are the caller's to ignore.
void fold(plat::Collection& st, std::int32_t position);

}  // namespace call_stack

}  // namespace VXRHCRVH__000Vav
