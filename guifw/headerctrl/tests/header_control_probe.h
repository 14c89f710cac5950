// What the header's tests, fuzz entry and benchmark read of its windows, layout, logos, brush and
// state, which the control itself never asks for.
#pragma once

#include "guifw/headerctrl/src/header_control.h"

namespace CRVH__000DtmHeaderCtrl {

struct HeaderControlProbe {
  // The place of a row (0 to 2) and column (0 to 2).
  static const CHeaderControl::Place& place(const CHeaderControl& m, int row, int column) {
    return m.places_[3 * row + column];
  }
  static const std::vector<plat::HWND>& windows(const CHeaderControl& m) { return m.windows_; }
  static const HeaderLayout& lastLayout(const CHeaderControl& m) { return m.layout_; }
  static bool online(const CHeaderControl& m) { return m.online_ != 0; }
  static bool connected(const CHeaderControl& m) { return m.connected_ != 0; }
  static const GuiFrameworkBase::CTransparentImage& rightLogo(const CHeaderControl& m) {
    return m.rightLogo_;
  }
  static const GuiFrameworkBase::CTransparentImage& leftLogo(const CHeaderControl& m) {
    return m.leftLogo_;
  }
  static bool hasLeftLogo(const CHeaderControl& m) { return m.leftLogoExists_; }
  static plat::HGDIOBJ backgroundBrush(const CHeaderControl& m) { return m.brush_; }
};

}  // namespace CRVH__000DtmHeaderCtrl
