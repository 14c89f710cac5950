// What the GUI container's tests and benchmark read of its settings, bars and status area,
// which neither the container nor its pages ask for.
#pragma once

#include <string>
#include <vector>

#include "stdctrl/src/gui_container.h"

namespace VXRHCRVH__000Ctrl {

struct GuiContainerProbe {
  static std::int32_t FunctionId(const ctrlGUIContainer& m) { return m.functionId_; }
  static bool IsOnlineFunction(const ctrlGUIContainer& m) { return m.isOnlineFunction_; }
  static bool IsOnline(const ctrlGUIContainer& m) { return m.isOnline_; }
  static std::int32_t ReleaseState(const ctrlGUIContainer& m) { return m.releaseState_; }
  static std::int32_t MinPageWidth(const ctrlGUIContainer& m) { return m.minPageWidth_; }
  static std::int32_t MinPageHeight(const ctrlGUIContainer& m) { return m.minPageHeight_; }
  static std::int32_t BottomBarStyleValue(const ctrlGUIContainer& m) { return m.bottomBarStyle_; }
  static bool UseConnectionMenu(const ctrlGUIContainer& m) { return m.useConnectionMenu_; }
  static bool UseErrorHandler(const ctrlGUIContainer& m) { return m.useErrorHandler_; }
  static bool PrintAllowed(const ctrlGUIContainer& m) { return m.printAllowed_; }
  static bool PrintDisabledForFunction(const ctrlGUIContainer& m) {
    return m.printDisabledForFunction_;
  }
  static bool DisablePrintButton(const ctrlGUIContainer& m) { return m.disablePrintButton_; }
  // The first free x of a bar right of its left command, in pixels (0 without one).
  static std::int32_t BigBarLeftEnd(const ctrlGUIContainer& m) { return m.bigBarLeftEnd_; }
  static std::int32_t SmallBarLeftEnd(const ctrlGUIContainer& m) { return m.smallBarLeftEnd_; }
  static ctrlDTMStatus* StatusControl(const ctrlGUIContainer& m) { return m.statusCtrl_; }
  static bool HasHeaderControl(const ctrlGUIContainer& m) {
    return static_cast<bool>(m.headerCtrl_);
  }
  static std::int32_t IndicatorFrame(const ctrlGUIContainer& m) { return m.indicatorFrame_; }
  static std::int32_t LifeSignalCount(const ctrlGUIContainer& m) { return m.lifeSignalCount_; }
  static bool AutoProgressOn(const ctrlGUIContainer& m) { return m.autoProgress_; }
  static bool OnlinePageLoaded(const ctrlGUIContainer& m) { return m.onlinePageLoaded_; }
  static bool BrowserSubclassed(const ctrlGUIContainer& m) { return m.browserSubclassed_; }
  // The page keys, in the order started.
  static std::vector<std::string> PageKeys(const ctrlGUIContainer& m) {
    std::vector<std::string> keys;
    for (const auto& p : m.pages_) keys.push_back(p.key);
    return keys;
  }
  static std::vector<std::string> SdkPageKeys(const ctrlGUIContainer& m) {
    std::vector<std::string> keys;
    for (const auto& p : m.sdkPages_) keys.push_back(p.key);
    return keys;
  }
};

}  // namespace VXRHCRVH__000Ctrl
