// The fuzz entry's step, shared with the replay of its corpus: a decoded tree of items (kinds,
// parents, pages, flags) in the panel manager of a control window of its own, on a description
// model double, a recording navigation control, recording pages and the scripted SDK manager;
// then decoded messages: selections, expansions, collapses, delivered menus of any shape, the
// frame's and the navigation bar's commands with numbers and texts, connection changes, language
// and mode changes. False when something escapes or a rule breaks after a message: the list of
// recent pages longer than its limit, a tree link with both slots enabled, an entered menu that
// is not on the entered path.
//
// The bytes: the number of items, per item its module, kind, parent, identifier, page and flag
// byte; then one operation byte and its arguments per message. A text is a byte choosing a known
// text or, above them, a short run of the input's own bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "guifw/genericframe/fuzz/decoded_values.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/display_doubles.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/panel_window.h"
#include "guifw/genericframe/tests/recording_navigation.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/win/win.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace panel_messages_fuzz {

using frame_fuzz::Model;
using plat::Variant;
namespace frame = CRVH__000GenericDtmFrame;
namespace nav = CRVH__000DtmNavigationCtrl;
namespace sdk = SdkTypeCatalog;

inline constexpr std::string_view kTexts[] = {"",   "en",   "de",    "fr",  "a",  "b",
                                              "c",  "solo", "__12",  "__3", "p1", "p2",
                                              "||", "\n",   "setup", "x y", "p0", "nothing"};
inline constexpr std::uint32_t kCommands[] = {1225,  1226,  1228,  1236,  1238,  32769,
                                              57607, 32771, 32772, 32783, 32784, 32778,
                                              32779, 32780, 32781, 32782, 40000, 1230};

using Bytes = frame_fuzz::DecodedBytes;
using frame_fuzz::cell;

// A delivered menu of any shape: no array, a list, or a table of cells.
inline Variant deliveredMenu(Bytes& b) {
  const std::uint8_t shape = b.byte();
  if (shape < 30) return Variant(b.text());
  const std::uint32_t rows = shape % 5, cols = (shape / 5) % 5;
  return frame_fuzz::cellTable(b, rows, cols);
}

using frame_fuzz::createModel;
using frame_fuzz::nextModel;

using frame_testing::boundPanels;

// The rules that hold after every message.
inline bool rulesHold(frame::CGuiPanelManager& panels) {
  if (static_cast<std::int32_t>(
          CRVH__000GenericDtmFrame::PanelManagerProbe::mruList(panels).size()) >
      CRVH__000GenericDtmFrame::PanelManagerProbe::mruLimit(panels))
    return false;
  // The items on the entered path, each with its module.
  const auto& modules =
      CRVH__000GenericDtmFrame::PanelManagerProbe::presentationModel(panels).modules();
  std::vector<const frame::CGuiTreeItem*> path;
  if (CRVH__000GenericDtmFrame::PanelManagerProbe::enteredItem(panels) != -1) {
    const auto m = modules.find(CRVH__000GenericDtmFrame::PanelManagerProbe::enteredModule(panels));
    if (m == modules.end()) return false;
    for (std::int32_t h = CRVH__000GenericDtmFrame::PanelManagerProbe::enteredItem(panels);
         h != -1 && path.size() <= m->second.items.size();) {
      const auto it = m->second.items.find(h);
      if (it == m->second.items.end()) break;
      path.push_back(&it->second);
      h = it->second.parent;
    }
  }
  for (const auto& [number, module] : modules)
    for (const auto& [handle, item] : module.items) {
      bool bothSlots = false;
      auto& mutableItem = const_cast<frame::CGuiTreeItem&>(item);
      mutableItem.forEachLink([&](frame::CTreeDtmObject& link) {
        bothSlots = bothSlots || (link.isEnabled(0) && link.isEnabled(1));
      });
      if (bothSlots) return false;
      if (item.entered && std::find(path.begin(), path.end(), &item) == path.end()) return false;
    }
  return true;
}

inline bool checkPanelMessages(std::string_view input) {
  // The doubles stand in the class table for this run only.
  const plat::Clsid modelClass = *plat::Guid::parse("{7D4E2A10-3B6C-4F81-A2D9-6C0B5E8F1A34}");
  std::optional<plat::ClassEntry> reader = plat::findClass(frame::kGuiXmlModelClass);
  std::optional<plat::ClassEntry> dialog =
      plat::findClass(CRVH__000DTMDISPLAYDLGCTRLLib::kDisplayDlgControlProgId);
  if (reader) plat::removeClass(reader->clsid);
  if (dialog) plat::removeClass(dialog->clsid);
  plat::addClass(plat::ClassEntry{"PanelMessagesModel",
                                  modelClass,
                                  frame::kGuiXmlModelClass,
                                  {},
                                  plat::ThreadingModel::Apartment,
                                  &createModel});
  bool ok = true;
  {
    display_testing::ScopedDisplayDoubles doubles;
    plat::FixedTextMetric fixed;
    plat::ScopedTextMetric scoped(fixed);
    Bytes b(input, kTexts);
    auto model = plat::makeObject<Model>();
    model->initializeAnswer = plat::S_OK;
    model->moduleFeatures["|SetHorizontalNavigationPathDivider"] = "1";
    nextModel() = model;
    auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
    auto tree = plat::makeObject<frame_testing::RecordingNavigation>();
    const plat::HWND control = frame_testing::makePanelWindow(640, 480);
    std::deque<std::string> texts;
    try {
      frame::CGuiPanelManager panels;
      boundPanels() = &panels;
      if (panels.Create(control) != plat::S_OK) ok = false;
      panels.SetSdkContext("frame", 1, "", manager.get());
      frame::CGuiPresentationModel& presentation =
          CRVH__000GenericDtmFrame::PanelManagerProbe::presentationModel(panels);
      presentation.Initialize("C:\\data\\", "vadade.xml", "vadadeloc.xml", "en", 1, 0, "");
      presentation.SetNavigationCtrl(tree.get());
      // The tree: each item's parent is an earlier item of its module or none.
      const std::int32_t count = b.byte() % 24;
      for (std::int32_t h = 0; h < count; ++h) {
        frame::CGuiTreeItem item;
        const std::int32_t module = b.byte() % 2;
        item.SetKind(1 + b.byte() % 6);
        const std::uint8_t parent = b.byte();
        item.parent = parent % 3 == 0 || h == 0 ? -1 : static_cast<std::int32_t>(parent % h);
        item.id = b.text();
        const std::uint8_t page = b.byte() % 14;
        item.displayId = page == 0 ? std::string() : "p" + std::to_string(page - 1);
        item.flag = b.byte() % 2 != 0;
        item.conditionalAttribute = item.flag ? 2 : 0;
        manager->knows(sdk::sdkAToffline, item.id);
        manager->knows(sdk::sdkATonline, item.id);
        presentation.RegisterItem(module, h, std::move(item));
      }
      while (ok && b.more()) {
        const std::uint8_t op = b.byte() % 10;
        const auto module = static_cast<plat::WPARAM>(b.byte() % 3);
        const auto handle = static_cast<plat::LPARAM>(static_cast<std::int8_t>(b.byte()) % 26);
        plat::LRESULT result = 0;
        switch (op) {
          case 0:
          case 1:
            panels.ProcessWindowMessage(control, nav::WM_SELCHANGED, module, handle, result);
            break;
          case 2:
            panels.ProcessWindowMessage(control, nav::WM_ITEMEXPANDED, module, handle, result);
            break;
          case 3:
            panels.ProcessWindowMessage(control, nav::WM_ITEMCOLLAPSED, module, handle, result);
            break;
          case 4:
            tree->lastMenu = deliveredMenu(b);
            panels.ProcessWindowMessage(control, nav::WM_ITEMGOTMENU, module, handle, result);
            break;
          case 5: {
            const std::uint32_t command = kCommands[b.byte() % std::size(kCommands)];
            plat::LPARAM lParam = 0;
            if (b.byte() % 2) {
              texts.push_back(b.text());
              lParam = reinterpret_cast<plat::LPARAM>(texts.back().c_str());
            } else {
              lParam = static_cast<plat::LPARAM>(b.byte()) * 257;
            }
            panels.ProcessWindowMessage(control, plat::WM_COMMAND, command, lParam, result);
            break;
          }
          case 6: panels.OnConnectionStatusChange(b.text(), b.byte() % 3); break;
          case 7: panels.ChangeLanguage(b.text()); break;
          case 8: panels.SetOnlineMode(b.byte() % 2); break;
          default: {
            std::int32_t answer = 0;
            panels.QueryDisconnect(&answer);
            panels.LockGui(handle % 2 != 0);
            panels.UnlockGui(handle % 2 != 0);
          }
        }
        if (!rulesHold(panels)) ok = false;
      }
      panels.Disconnect(false);
      boundPanels() = nullptr;
    } catch (...) {
      ok = false;
    }
    boundPanels() = nullptr;
    nextModel() = nullptr;
    plat::DestroyWindow(control);
  }
  plat::removeClass(modelClass);
  if (reader) plat::addClass(*reader);
  if (dialog) plat::addClass(*dialog);
  return ok;
}

}  // namespace panel_messages_fuzz
