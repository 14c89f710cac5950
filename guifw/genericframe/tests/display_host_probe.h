// What the display host's and the navigation bar's tests and the panels benchmark read of the
// displays the host holds, its display style and write handling, and of the bar's windows, logo
// and toolbar, which the frame itself never asks for.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "guifw/genericframe/src/display_host.h"
#include "guifw/genericframe/src/navigation_bar.h"

namespace CRVH__000GenericDtmFrame {

struct DisplayHostProbe {
  // The displays by key.
  static const std::map<std::string, CGuiDisplayEntry, std::less<>>& entries(
      const CGuiDisplayHost& h) {
    return h.entries_;
  }
  static std::int32_t displayStyle(const CGuiDisplayHost& h) { return h.displayStyle_; }
  static bool writeHandling(const CGuiDisplayHost& h) { return h.writeHandling_; }

  static bool logoShown(const CGuiDisplayNavbarHost& b) { return b.logoShown_; }
  static plat::HWND toolbarContainer(const CGuiDisplayNavbarHost& b) { return b.toolbarWindow_; }
  static plat::HWND pathLabelWindow(const CGuiDisplayNavbarHost& b) { return b.label_; }
  static plat::HWND closeButtonWindow(const CGuiDisplayNavbarHost& b) { return b.closeButton_; }
  static const GuiFrameworkBase::CTransparentImage& logo(const CGuiDisplayNavbarHost& b) {
    return b.logo_;
  }
  static KWToolbarControl::IToolbarControl* toolbar(const CGuiDisplayNavbarHost& b) {
    return b.toolbar_.get();
  }
};

}  // namespace CRVH__000GenericDtmFrame
