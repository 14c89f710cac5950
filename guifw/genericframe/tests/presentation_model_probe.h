// What the presentation model's tests read and set of it, which the frame itself never does: the
// start item, and where the help templates look up "[ENV:name]" (the process environment unless
// a test sets another lookup).
#pragma once

#include <cstdint>
#include <utility>

#include "guifw/genericframe/src/presentation_model.h"

namespace CRVH__000GenericDtmFrame {

struct PresentationModelProbe {
  static std::int32_t startItem(const CGuiPresentationModel& p) { return p.startItem_; }
  static void setEnvironment(CGuiPresentationModel& p, EnvironmentLookup lookup) {
    p.environment_ = std::move(lookup);
  }
};

}  // namespace CRVH__000GenericDtmFrame
