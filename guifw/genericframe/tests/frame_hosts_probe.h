// What the hosts' tests read of the controls and windows they hold and of the header host's
// state, which the panel manager never asks for.
#pragma once

#include <cstdint>

#include "guifw/genericframe/src/frame_hosts.h"

namespace CRVH__000GenericDtmFrame {

struct FrameHostsProbe {
  // The container of the (first) hosted control; 0 without one.
  static plat::HWND containerWindow(const CGuiHostDialog& h) { return h.container_; }

  static CRVH__000DTMHEADERCTRLLib::IHeaderControl* control(const CGuiHeaderHost& h) {
    return h.control_.get();
  }
  static std::int32_t headerStatus(const CGuiHeaderHost& h) { return h.headerStatus_; }
  static bool referencesGiven(const CGuiHeaderHost& h) { return h.refsGiven_; }
  static bool referencesDiffer(const CGuiHeaderHost& h) { return h.refsDiffer_; }

  static CRVH__000DTMMENUCTRLLib::IMenuBarCtrl* control(const CGuiMenubarHost& h) {
    return h.control_.get();
  }

  static KWToolbarControl::IToolbarControl* moduleToolbar(const CGuiToolbarHost& h) {
    return h.moduleToolbar_.get();
  }
  static KWToolbarControl::IToolbarControl* frameToolbar(const CGuiToolbarHost& h) {
    return h.frameToolbar_.get();
  }
  static plat::HWND moduleToolbarWindow(const CGuiToolbarHost& h) { return h.container_; }
  static plat::HWND frameToolbarWindow(const CGuiToolbarHost& h) { return h.frameContainer_; }
  static bool frameToolbarShown(const CGuiToolbarHost& h) { return h.frameShown_; }
};

}  // namespace CRVH__000GenericDtmFrame
