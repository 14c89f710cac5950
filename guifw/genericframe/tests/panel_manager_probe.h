// What the panel manager's tests, fuzz entries and benchmark read of its panels and state, which
// the control itself never asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "guifw/genericframe/src/panel_manager.h"

namespace CRVH__000GenericDtmFrame {

struct PanelManagerProbe {
  static CGuiPresentationModel& presentationModel(CGuiPanelManager& m) { return m.presentation_; }
  static CGuiHeaderHost& headerHost(CGuiPanelManager& m) { return m.header_; }
  static CGuiMenubarHost& menubarHost(CGuiPanelManager& m) { return m.menubar_; }
  static CGuiToolbarHost& toolbarHost(CGuiPanelManager& m) { return m.toolbar_; }
  static CGuiNavigationHost& navigationHost(CGuiPanelManager& m) { return m.navigation_; }
  static CGuiDisplayNavbarHost& navigationBarHost(CGuiPanelManager& m) { return m.navbar_; }
  static CGuiDisplayHost& displayHost(CGuiPanelManager& m) { return m.display_; }
  static plat::ui::Splitter& outerSplitter(CGuiPanelManager& m) { return m.outer_; }
  static plat::ui::Splitter& innerSplitter(CGuiPanelManager& m) { return m.inner_; }
  static const plat::RECT& headerRect(const CGuiPanelManager& m) { return m.headerRect_; }
  static const plat::RECT& menuRect(const CGuiPanelManager& m) { return m.menuRect_; }
  static const plat::RECT& toolbarRect(const CGuiPanelManager& m) { return m.toolbarRect_; }
  static const plat::RECT& mainRect(const CGuiPanelManager& m) { return m.mainRect_; }
  static bool menuBarEnabled(const CGuiPanelManager& m) { return m.menuBarEnabled_; }
  static bool singleModule(const CGuiPanelManager& m) { return m.singleModule_; }
  static bool treeShown(const CGuiPanelManager& m) { return m.treeShown_ != 0; }
  static bool headerShown(const CGuiPanelManager& m) { return m.headerShown_ != 0; }
  static bool splitterTouched(const CGuiPanelManager& m) { return m.splitterTouched_; }
  static std::int32_t mruLimit(const CGuiPanelManager& m) { return m.mruLimit_; }
  static std::int32_t menuHeight(const CGuiPanelManager& m) { return m.menuHeight_; }
  static std::int32_t displayStyle(const CGuiPanelManager& m) { return m.displayStyle_; }
  static const std::string& startModule(const CGuiPanelManager& m) { return m.startModule_; }
  static const std::string& currentModuleDisplay(const CGuiPanelManager& m) {
    return m.currentModuleDisplay_;
  }
  static bool moduleDisplayActive(const CGuiPanelManager& m) { return m.moduleDisplayActive_; }
  static std::int32_t enteredModule(const CGuiPanelManager& m) { return m.enteredModule_; }
  static std::int32_t enteredItem(const CGuiPanelManager& m) { return m.enteredItem_; }
  // Set by a collapsed tree item (and at construction); the next selection is processed then.
  static bool collapseSeen(const CGuiPanelManager& m) { return m.collapsed_; }
  static const std::vector<std::string>& mruList(const CGuiPanelManager& m) { return m.mru_; }
  static bool languageChanging(const CGuiPanelManager& m) { return m.languageChanging_; }
  static const std::string& currentLanguage(const CGuiPanelManager& m) { return m.language_; }
  static std::int32_t savedItem(const CGuiPanelManager& m) { return m.savedItem_; }
};

}  // namespace CRVH__000GenericDtmFrame
