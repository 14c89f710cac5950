// What the menu bar's tests share: a shown form on an adjustable text metric and the harness's
// manual clock, the bar hosted in an "AtlAxWin" window by its ProgID, the scripted description
// model and SDK manager, a command window that records what is posted to it, a module with a
// command interface that records its commands, and a resource library of the tests (a menu
// with accelerators, a toolbar bitmap).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "guifw/menuctrl/src/menu_bar_ctrl.h"
#include "guifw/menuctrl/src/posted_texts.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "platform/ui/resources.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/ui_harness.h"

namespace menu_bar_testing {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
namespace menu = CRVH__000DtmMenuCtrl;
using Ctrl = menu::CMenubarControl;
using ScriptedModel = testing_support::ScriptedGuiXmlModel;
using Manager = testing_support::RecordingSdkManager;
using plat::HRESULT;
using plat::Variant;
inline constexpr auto kOffline = sdk::sdkAToffline;
inline constexpr auto kOnline = sdk::sdkATonline;

// The fixed metric with a line height the test may raise.
class TallerTextMetric final : public plat::TextMetric {
 public:
  std::int32_t lineHeight(const plat::FontSpec& f) override { return fixed.lineHeight(f) + extra; }
  std::int32_t ascent(const plat::FontSpec& f) override { return fixed.ascent(f); }
  std::int32_t lineWidth(const plat::FontSpec& f, std::string_view line) override {
    return fixed.lineWidth(f, line);
  }
  plat::FixedTextMetric fixed;
  std::int32_t extra = 0;
};

// What reached the command window, in order.
struct Posted {
  plat::WPARAM wParam;
  plat::LPARAM lParam;
};
inline std::vector<Posted>& posted() {
  static thread_local std::vector<Posted> v;
  return v;
}
inline plat::LRESULT commandWindowProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m == plat::WM_COMMAND) posted().push_back(Posted{w, l});
  return plat::DefWindowProc(h, m, w, l);
}
inline std::string postedText(const Posted& p) {
  return p.lParam ? std::string(reinterpret_cast<const char*>(p.lParam)) : std::string();
}

// A module's command interface: the states the test sets (by command), the commands it got.
class RecordingResInfo final : public plat::Implements<CRVH__000DTMMENUCTRLLib::IResInfo> {
 public:
  HRESULT OnCommand(std::int16_t command) override {
    commands.push_back(command);
    return plat::S_OK;
  }
  HRESULT GetCommandState(std::int32_t command, std::int16_t* checked,
                          std::int16_t* enabled) override {
    asked.push_back(command);
    const auto it = states.find(command);
    if (it == states.end()) return plat::E_FAIL;
    *checked = it->second.first ? -1 : 0;
    *enabled = it->second.second ? -1 : 0;
    return plat::S_OK;
  }
  std::vector<std::int16_t> commands;
  std::vector<std::int32_t> asked;
  std::map<std::int32_t, std::pair<bool, bool>> states;  // checked, enabled
};

// The resource library of the tests: menu 300 (an "&Edit" popup with "Copy" 40001, "Paste"
// 40002 and a nested "More" with "Find" 40003, then a plain item 40009), accelerators 301
// (Ctrl+S gives 40010) and the toolbar bitmap 302 (four 16 x 16 images).
inline constexpr std::uint32_t kModuleMenu = 300, kModuleAccelerators = 301, kToolbarBitmap = 302;
inline constexpr plat::MenuTemplateItem kMoreItems[] = {{"Find", 40003}};
inline constexpr plat::MenuTemplateItem kEditItems[] = {
    {"Copy", 40001}, {"Paste", 40002}, {"More", 0, plat::MF_POPUP, kMoreItems}};
inline constexpr plat::MenuTemplateItem kModuleItems[] = {{"&Edit", 0, plat::MF_POPUP, kEditItems},
                                                          {"Plain", 40009}};
inline constexpr plat::MenuTemplate kModuleMenuTemplate{kModuleItems};
inline constexpr plat::ACCEL kAccelerators[] = {
    {plat::FVIRTKEY | plat::FCONTROL, static_cast<std::uint16_t>('S'), 40010}};
inline constexpr plat::AcceleratorTable kAcceleratorTable{kAccelerators};
inline constexpr plat::PixelArt<64, 16> kToolbarArt{};
inline constexpr plat::PictureImage kToolbarImage = plat::pixelTableImage(kToolbarArt);
inline constexpr plat::ResourceEntry kTestResources[] = {
    plat::menuResource(kModuleMenu, kModuleMenuTemplate),
    plat::acceleratorResource(kModuleAccelerators, kAcceleratorTable),
    plat::bitmapResource(kToolbarBitmap, kToolbarImage)};

// One row of the model's menu-bar table.
inline std::vector<Variant> row(std::string_view caption, guixml::MenuType kind,
                                guixml::ActionType action = guixml::kDIALOGBOX,
                                std::string_view target = "", std::string_view menuId = "",
                                std::string_view variableId = "") {
  return {
      Variant(caption), Variant(std::int32_t{kind}), Variant(std::int32_t{action}), Variant(target),
      Variant(menuId),  Variant(variableId)};
}

// The variable "level_units" with four declared entries (values 1 to 4) in menu "m_units".
inline Variant unitEntries() {
  return ScriptedModel::table(
      {{Variant("m"), Variant(std::int32_t{1}), Variant(""), Variant("")},
       {Variant("ft"), Variant(std::int32_t{2}), Variant(""), Variant("")},
       {Variant("in"), Variant(std::int32_t{3}), Variant(""), Variant("")},
       {Variant("cm"), Variant(std::int32_t{4}), Variant(""), Variant("")}});
}

class MenuBarFixture : public ::testing::Test {
 protected:
  MenuBarFixture() {
    plat::ui::registerAxHostClass();
    posted().clear();
    form.Show();
    static const plat::ATOM atom =
        plat::RegisterClass({"MenuBarTestCommandWindow", commandWindowProc});
    EXPECT_NE(atom, 0);
    commandWindow =
        plat::CreateWindowEx(0, "MenuBarTestCommandWindow", "", plat::WS_POPUP, 0, 0, 10, 10, 0);
    plat::registerResources(kTestInstance, std::span(kTestResources));
    for (const char* name : {"level_units", "m_units"}) {
      manager->knows(kOffline, name);
      manager->knows(kOnline, name);
    }
    ScriptedModel::Parameter units;
    units.label = "Level unit";
    units.type = units.declaredType = guixml::TYPE_DD_ENUM8;
    units.sizeInBit = 8;
    units.enumItems = unitEntries();
    model->parameters["level_units"] = units;
  }
  ~MenuBarFixture() override {
    if (bar_) bar_->Disconnect();
    if (host_) plat::DestroyWindow(host_);
    plat::DestroyWindow(commandWindow);
    plat::unregisterResources(kTestInstance);
    posted().clear();
  }
  // The bar hosted in an "AtlAxWin" window of the form.
  Ctrl& host() {
    host_ = plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId,
                                 plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 400, 60, form.hWnd());
    EXPECT_TRUE(host_);
    bar_ = dynamic_cast<Ctrl*>(plat::ui::hostedControl(host_).get());
    EXPECT_TRUE(bar_);
    ui.pump();
    return *bar_;
  }
  // The bar loaded from the rows (online or offline), answering LoadDtmMenu's result.
  HRESULT load(Ctrl& c, const std::vector<std::vector<Variant>>& rows, std::int32_t status = 0,
               std::int32_t* height = nullptr) {
    model->menubarItems = ScriptedModel::table(rows);
    c.Initialize(nullptr, static_cast<sdk::ISDKManager*>(manager.get()), status);
    std::int32_t h = 0;
    const HRESULT hr =
        c.LoadDtmMenu(static_cast<guixml::IGuiXmlModel*>(model.get()),
                      static_cast<std::int32_t>(commandWindow), height ? height : &h);
    ui.pump();
    return hr;
  }
  plat::HMENU barMenu(const Ctrl& c) const { return plat::GetMenu(c.hWnd()); }
  static std::string itemText(plat::HMENU m, int position) {
    char text[128] = {};
    plat::GetMenuString(m, static_cast<plat::UINT>(position), text, sizeof text,
                        plat::MF_BYPOSITION);
    return text;
  }
  // The manager's calls that begin with the word.
  std::vector<std::string> callsOf(std::string_view word) const {
    std::vector<std::string> out;
    for (const std::string& c : manager->calls())
      if (c.rfind(std::string(word) + " ", 0) == 0) out.push_back(c);
    return out;
  }
  static plat::LRESULT command(const Ctrl& c, plat::WPARAM wParam, plat::LPARAM lParam = 0) {
    return plat::SendMessage(c.hWnd(), plat::WM_COMMAND, wParam, lParam);
  }

  static constexpr plat::HINSTANCE kTestInstance = 0x7E570001;
  TallerTextMetric metric;
  plat::ScopedTextMetric scoped_{metric};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::HWND commandWindow = 0;
  plat::ComPtr<ScriptedModel> model = plat::makeObject<ScriptedModel>();
  plat::ComPtr<Manager> manager = plat::makeObject<Manager>();

 private:
  plat::HWND host_ = 0;
  Ctrl* bar_ = nullptr;
};

}  // namespace menu_bar_testing
