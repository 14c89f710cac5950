// What the image control's tests read of its placeholder and image,
// which the control itself never asks for.
#pragma once

#include "guifw/imagectrl/src/image_control.h"

namespace CRVH__000DtmImageCtrl {

struct ImageControlProbe {
  static plat::SIZE placeholderSize(const CImageCtrl& m) { return m.placeholder_; }
  static const GuiFrameworkBase::CTransparentImage& image(const CImageCtrl& m) { return m.image_; }
};

}  // namespace CRVH__000DtmImageCtrl
