// The fuzz entry's step, shared with the replay of its corpus: a menu bar hosted on the
// scripted SDK manager and a description model that answers the menu-bar and module-bar rows
// decoded from the bytes, then decoded steps: commands (inside, around and outside the command
// table, accelerator requests with and without a message), observation updates with any cookie
// and value, module menus and new loads. False when the bar breaks its rules: an identifier on
// the bar without its command-table entry, or a text posted to the command window that does not
// lie in the pool of posted texts.
//
// The bytes: the row count, then per row its kind (the four kinds, a cell of the wrong type, an
// unknown kind), its action and a choice of variable (declared with entries, unknown); then
// steps, each a kind and an argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/menuctrl/src/menu_bar_ctrl.h"
#include "guifw/menuctrl/src/posted_texts.h"
#include "guifw/menuctrl/tests/menu_bar_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace menubar_rows_fuzz {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::Variant;
using Model = testing_support::ScriptedGuiXmlModel;

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

inline std::vector<std::vector<Variant>> decodeRows(Bytes& b) {
  std::vector<std::vector<Variant>> rows;
  const int count = b.byte() % 40;
  for (int i = 0; i < count && !b.done(); ++i) {
    const std::uint8_t kind = b.byte(), action = b.byte(), variable = b.byte();
    std::vector<Variant> row{Variant("R" + std::to_string(i) + (kind & 0x80 ? "&&x" : "&y")),
                             Variant(std::int32_t{kind % 6u < 4u ? kind % 6 : 9}),
                             Variant(std::int32_t{action % 7}),
                             Variant(variable & 1 ? "module_a" : "target"),
                             Variant("menu"),
                             Variant(variable & 2 ? "nope" : "units")};
    if (kind % 6 == 4) row[1 + variable % 5] = Variant::array(plat::VT_I4, 0, 1);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Every command identifier on the menu and its sub-menus has its table entry. Popups nest as
// deep as their rows open them (a menu bar's rows and a module's, fewer than 40 each): a menu
// deeper than that holds itself.
inline bool identifiersHaveEntries(plat::HMENU menu, std::size_t tableSize, int depth = 0) {
  if (depth > 2 * 40 + 1) return false;
  for (int i = 0; i < plat::GetMenuItemCount(menu); ++i) {
    if (const plat::HMENU sub = plat::GetSubMenu(menu, i)) {
      if (!identifiersHaveEntries(sub, tableSize, depth + 1)) return false;
      continue;
    }
    const plat::UINT id = plat::GetMenuItemID(menu, i);
    if (id >= CRVH__000DtmMenuCtrl::kFirstMenuCommand && id != static_cast<plat::UINT>(-1) &&
        id - CRVH__000DtmMenuCtrl::kFirstMenuCommand >= tableSize)
      return false;
  }
  return true;
}

inline plat::LRESULT commandWindowProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  return plat::DefWindowProc(h, m, w, l);
}

// The texts posted with 1225, 1236 and 1024 all lie in the pool (the queue is taken out).
inline bool postedTextsPooled(plat::HWND commandWindow) {
  bool ok = true;
  plat::MSG m;
  while (plat::PeekMessage(&m, commandWindow, 0, 0, plat::PM_REMOVE)) {
    if (m.message != plat::WM_COMMAND) continue;
    if (m.wParam == guixml::WM_DISPLAYMODULE || m.wParam == guixml::WM_SETLANGUAGE ||
        m.wParam == CRVH__000DtmMenuCtrl::kTargetCommand)
      ok = ok && CRVH__000DtmMenuCtrl::IsPooledText(reinterpret_cast<const char*>(m.lParam));
  }
  return ok;
}

inline bool runRows(std::string_view input) {
  using Ctrl = CRVH__000DtmMenuCtrl::CMenubarControl;
  static const bool ready = [] {
    plat::ui::registerAxHostClass();
    return plat::RegisterClass({"MenuBarFuzzCommandWindow", &commandWindowProc}) != 0;
  }();
  (void)ready;
  static plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);

  Bytes b(input);
  auto model = plat::makeObject<Model>();
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  for (const char* name : {"units", "menu"}) manager->knows(sdk::sdkAToffline, name);
  Model::Parameter units;
  units.type = units.declaredType = guixml::TYPE_DD_ENUM8;
  units.enumItems =
      Model::table({{Variant("a"), Variant(std::int32_t{1}), Variant(""), Variant("")},
                    {Variant("b"), Variant(std::int32_t{2}), Variant(""), Variant("")},
                    {Variant("c"), Variant(std::int32_t{3}), Variant(""), Variant("")}});
  model->parameters["units"] = units;
  model->modules.insert("module_a");
  model->menubarItems = Model::table(decodeRows(b));
  model->modulebarItems["module_a"] = Model::table(decodeRows(b));

  plat::Form form;
  form.Show();
  const plat::HWND commandWindow =
      plat::CreateWindowEx(0, "MenuBarFuzzCommandWindow", "", plat::WS_POPUP, 0, 0, 10, 10, 0);
  const plat::HWND host =
      plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId,
                           plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 400, 60, form.hWnd());
  auto* bar = dynamic_cast<Ctrl*>(plat::ui::hostedControl(host).get());
  if (!bar) return false;
  auto* presentation = static_cast<guixml::IGuiXmlModel*>(model.get());
  bar->Initialize(nullptr, static_cast<sdk::ISDKManager*>(manager.get()), 0);
  std::int32_t height = 0;
  bar->LoadDtmMenu(presentation, static_cast<std::int32_t>(commandWindow), &height);
  const auto ok = [&] {
    return identifiersHaveEntries(plat::GetMenu(bar->hWnd()),
                                  CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(*bar).size()) &&
           postedTextsPooled(commandWindow);
  };
  bool fine = ok();
  for (int step = 0; step < 64 && !b.done() && fine; ++step) {
    const std::uint8_t kind = b.byte(), arg = b.byte();
    switch (kind % 6) {
      case 0:
        plat::SendMessage(bar->hWnd(), plat::WM_COMMAND,
                          CRVH__000DtmMenuCtrl::kFirstMenuCommand + arg - 8, 0);
        break;
      case 1: {
        plat::MSG msg;
        msg.message = 250 + arg % 20;
        plat::SendMessage(bar->hWnd(), plat::WM_COMMAND, guixml::WM_KW_ACCELERATOR,
                          arg & 1 ? reinterpret_cast<plat::LPARAM>(&msg) : 0);
        break;
      }
      case 2: {
        const Variant values[] = {Variant::null(),
                                  Variant(std::int32_t{arg % 4}),
                                  Variant("text"),
                                  Variant::array(plat::VT_I4, 0, arg % 3),
                                  Variant::array(plat::VT_BSTR, 0, 1),
                                  Variant(true)};
        const std::uint8_t cookie = b.byte();
        bar->Update(static_cast<sdk::SDKHANDLE>(cookie % 3 == 0 ? cookie * 128 : cookie),
                    values[arg % std::size(values)]);
        break;
      }
      case 3:
        bar->LoadModuleMenu(presentation, static_cast<std::int32_t>(commandWindow), "module_a");
        break;
      case 4:
        bar->LoadDtmMenu(arg & 1 ? presentation : nullptr, static_cast<std::int32_t>(commandWindow),
                         &height);
        break;
      default:
        plat::SendMessage(bar->hWnd(), plat::WM_COMMAND, CRVH__000DtmMenuCtrl::kHelpCommand, 0);
    }
    fine = ok();
  }
  bar->Disconnect();
  plat::DestroyWindow(host);
  plat::DestroyWindow(commandWindow);
  return fine;
}

}  // namespace menubar_rows_fuzz
