// What the frame control's tests read of its state, which the control itself never asks for.
#pragma once

#include <cstdint>
#include <string>

#include "guifw/genericframe/src/generic_dtm_gui.h"

namespace CRVH__000GenericDtmFrame {

struct FrameControlProbe {
  static bool built(const KWGenericDtmGui& c) { return c.built_ != 0; }
  static std::int32_t userLevel(const KWGenericDtmGui& c) { return c.userLevel_; }
  static const std::string& descriptionFile(const KWGenericDtmGui& c) { return c.descriptionFile_; }
  static const std::string& localisationFile(const KWGenericDtmGui& c) {
    return c.localisationFile_;
  }
};

}  // namespace CRVH__000GenericDtmFrame
