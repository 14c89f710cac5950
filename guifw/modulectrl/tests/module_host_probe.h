// What the module host's tests read of the module it hosts, its window, language and start,
// which the control itself never asks for.
#pragma once

#include "guifw/modulectrl/src/page_module_host.h"

namespace CRVH__000DtmModuleCtrl {

struct ModuleHostProbe {
  static plat::HWND moduleWindow(const CModuleCtrl& m) { return m.moduleWindow_; }
  static sdk::ISDKModule* module(const CModuleCtrl& m) { return m.module_.get(); }
  static const std::string& language(const CModuleCtrl& m) { return m.language_; }
  static bool initialised(const CModuleCtrl& m) { return m.initialised_; }
};

}  // namespace CRVH__000DtmModuleCtrl
