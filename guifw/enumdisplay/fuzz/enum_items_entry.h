// The fuzz entry's step, shared with the replay of its corpus: an enumeration control of a
// decoded presentation and item list, hosted and bound on the scripted SDK manager, then a
// sequence of values and valid-items VARIANTs (lists of numbers, "number:label" texts of every
// shape, wrong types) pushed through the manager and the control's own members. False when a
// member fails or the selection is not an item of the current list (or none).
//
// The bytes: the presentation, the conditional attribute, then pushes: each a kind (a value, a
// valid-items list, an extended list, a key) and its bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "guifw/enumdisplay/src/enum_display_ctrl.h"
#include "guifw/enumdisplay/src/enum_template.h"
#include "guifw/enumdisplay/tests/enum_display_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace enum_items_fuzz {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace sdk = SdkTypeCatalog;
using plat::Variant;

inline plat::LRESULT hostProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  return plat::DefWindowProc(h, m, w, l);
}

inline bool pushItems(std::string_view input) {
  using Ctrl = CRVH__000DtmEnumDisplayCtrl::CEnumDisplayCtrl;
  static const bool ready = [] {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    return plat::RegisterClass({"EnumItemsFuzzHost", &hostProc}) != 0;
  }();
  (void)ready;
  static plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  std::size_t at = 0;
  const auto byte = [&] { return at < input.size() ? static_cast<std::uint8_t>(input[at++]) : 0; };
  const auto number = [&] {
    std::int32_t v = 0;
    char raw[4] = {};
    for (char& c : raw) c = static_cast<char>(byte());
    std::memcpy(&v, raw, 4);
    return v;
  };
  const auto text = [&] {
    std::string t;
    while (at < input.size() && input[at] != '\x01') t.push_back(input[at++]);
    ++at;
    return t;
  };
  constexpr std::int32_t kKinds[] = {contract::CONTROL_COMBO, contract::CONTROL_LIST,
                                     contract::CONTROL_RADIO, contract::CONTROL_CHECKBOX,
                                     contract::CONTROL_EDIT};
  const std::int32_t kind = kKinds[byte() % std::size(kKinds)];
  const std::int32_t conditional = byte() % 3;
  auto model = plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  testing_support::ScriptedGuiXmlModel::Parameter p;
  p.label = "Units";
  p.type = p.declaredType =
      kind == contract::CONTROL_CHECKBOX ? guixml::TYPE_DD_BIT_ENUM8 : guixml::TYPE_DD_ENUM8;
  p.sizeInBit = 8;
  p.handling = guixml::kREADWRITE;
  p.conditionalAttribute = conditional;
  p.enumItems = testing_support::ScriptedGuiXmlModel::table(
      {{Variant("mA"), Variant(std::int32_t{1}), Variant(""), Variant("mA")},
       {Variant("ms"), Variant(std::int32_t{2}), Variant(""), Variant("ms")},
       {Variant("V"), Variant(std::int32_t{4}), Variant(""), Variant("V")}});
  model->parameters["units"] = p;
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  manager->knows(sdk::sdkAToffline, "units");
  const plat::HWND parent =
      plat::CreateWindowEx(0, "EnumItemsFuzzHost", "", plat::WS_POPUP, 0, 0, 400, 200, 0);
  const plat::HWND host = plat::CreateWindowEx(
      0, plat::kAxHostClass, CRVH__000DTMENUMDISPLAYCTRLLib::kEnumDisplayCtrlProgId,
      plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 339, 78, parent);
  auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(host).get());
  bool ok = c != nullptr;
  if (c) {
    c->SetType(guixml::PAR_VARIABLE, 0, kind);
    c->SetVariableInfo("units", "", "", 0, "", "", static_cast<guixml::IGuiXmlModel*>(model.get()),
                       static_cast<sdk::ISDKManager*>(manager.get()), nullptr, 0);
    c->DisplayActivation(1);
    c->EnableObservers(0);
    c->SetLayout(60, 125, 20);
    for (int step = 0; step < 48 && at < input.size(); ++step) {
      switch (byte() % 6) {
        case 0:
          manager->push(sdk::sdkAToffline, "units", sdk::sdkAOValue, Variant(number()));
          break;
        case 1: {
          const std::uint32_t n = byte() % 5;
          Variant list = Variant::array(plat::VT_I4, 0, n);
          for (std::uint32_t i = 0; i < n; ++i)
            list.arrayForWrite().put(static_cast<std::int32_t>(i), Variant(number()));
          c->SetValidEnumItems(list);
          break;
        }
        case 2: {
          const std::uint32_t n = byte() % 4;
          Variant list = Variant::array(plat::VT_BSTR, 0, n);
          for (std::uint32_t i = 0; i < n; ++i)
            list.arrayForWrite().put(static_cast<std::int32_t>(i), Variant(text()));
          c->SetExtValidEnumItems(list);
          break;
        }
        case 3: c->SetValidEnumItems(Variant(text())); break;
        case 4: plat::SendMessage(c->hWnd(), plat::WM_CHAR, byte(), 0); break;
        default:
          plat::SendMessage(c->hWnd(), plat::WM_KEYDOWN, plat::VK_LEFT + byte() % 4, 0);
          break;
      }
      const auto& items =
          CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::info(*c).m_items.validItems();
      const plat::HWND combo = c->item(CRVH__000DtmEnumDisplayCtrl::kComboItem);
      const auto selected = plat::SendMessage(combo, plat::CB_GETCURSEL, 0, 0);
      if (selected != -1 && (selected < 0 || static_cast<std::size_t>(selected) >= items.size()))
        ok = false;
      const auto count = plat::SendMessage(combo, plat::CB_GETCOUNT, 0, 0);
      if (kind == contract::CONTROL_COMBO && count != static_cast<plat::LRESULT>(items.size()))
        ok = false;
    }
    c->Disconnect();
  }
  plat::DestroyWindow(parent);
  return ok;
}

}  // namespace enum_items_fuzz
