// The fuzz entry's step, shared with the replay of its corpus: a static control of a decoded
// kind, data type and header setting, hosted and bound on the scripted SDK manager, then a
// sequence of attribute pushes of any VARIANT (lists of the wrong shape and element type
// included) through the manager's observations and the control's own members. False when the
// control breaks its rules: a push that answers a failure, or a state outside the pictures 0 to
// 17 that is neither a status the manager delivered as it stands (a number, or a list's element
// of index 0) nor the hidden icon of a header control.
//
// The bytes: the control kind, the item kind, the data type, the flags (in the header,
// device-status, a status variable, the communication status shown, the left unit layout, a
// conditional format, a conditional label, extended valid items), then pushes: each a target
// and a value (a whole number of four bytes, a real of eight, a text up to 0x01, Empty, Null,
// an error, a truth value, a list of values, a list of numbers, a table, a list of texts).
#pragma once

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "guifw/staticdisplay/src/static_display_ctrl.h"
#include "guifw/staticdisplay/tests/static_display_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace static_display_fuzz {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace sdk = SdkTypeCatalog;
using plat::Variant;

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  template <class T>
  T scalar() {
    char raw[sizeof(T)] = {};
    for (char& c : raw) c = static_cast<char>(byte());
    T v;
    std::memcpy(&v, raw, sizeof v);
    return v;
  }
  std::string text() {
    std::string t;
    while (!done()) {
      const char c = static_cast<char>(byte());
      if (c == '\x01') break;
      t.push_back(c);
    }
    return t;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

inline Variant valueOf(Bytes& b, int depth = 0) {
  switch (b.byte() % 11) {
    case 0: return Variant(b.scalar<std::int32_t>());
    case 1: return Variant(b.scalar<double>());
    case 2: return Variant(b.text());
    case 3: return Variant();
    case 4: return Variant::null();
    case 5: return Variant::error(b.scalar<std::int32_t>());
    case 6: return Variant(b.byte() % 2 == 0);
    case 7: {
      const std::uint32_t n = b.byte() % 6;
      const std::int32_t lower = static_cast<std::int8_t>(b.byte()) % 3;
      Variant list = Variant::array(plat::VT_VARIANT, lower, n);
      for (std::uint32_t i = 0; i < n; ++i)
        list.arrayForWrite().put(lower + static_cast<std::int32_t>(i),
                                 depth < 2 ? valueOf(b, depth + 1) : Variant());
      return list;
    }
    case 8: {
      const std::uint32_t n = b.byte() % 6;
      Variant list = Variant::array(plat::VT_I4, 0, n);
      for (std::uint32_t i = 0; i < n; ++i)
        list.arrayForWrite().put(static_cast<std::int32_t>(i), Variant(b.scalar<std::int32_t>()));
      return list;
    }
    case 9: {
      const std::uint32_t rows = b.byte() % 3, columns = b.byte() % 3;
      Variant table = Variant::array2(plat::VT_VARIANT, 0, rows, 0, columns);
      for (std::uint32_t i = 0; i < rows; ++i)
        for (std::uint32_t j = 0; j < columns; ++j)
          table.arrayForWrite().put(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j),
                                    depth < 2 ? valueOf(b, depth + 1) : Variant());
      return table;
    }
    default: {
      const std::uint32_t n = b.byte() % 4;
      Variant list = Variant::array(plat::VT_BSTR, 0, n);
      for (std::uint32_t i = 0; i < n; ++i)
        list.arrayForWrite().put(static_cast<std::int32_t>(i), Variant(b.text()));
      return list;
    }
  }
}

inline plat::LRESULT hostWindowProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  return plat::DefWindowProc(h, m, w, l);
}

inline bool pushAttributes(std::string_view input) {
  using Ctrl = CRVH__000DtmStaticDisplayCtrl::CStaticDisplayCtrl;
  static const bool ready = [] {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    return plat::RegisterClass({"StaticDisplayFuzzHost", &hostWindowProc}) != 0;
  }();
  (void)ready;
  static plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);

  Bytes b(input);
  constexpr std::int32_t kKinds[] = {contract::CONTROL_STATIC, contract::CONTROL_LED,
                                     contract::CONTROL_LED_HANDLING, contract::CONTROL_HEADLINE,
                                     contract::CONTROL_READONLY};
  constexpr std::int32_t kItems[] = {guixml::PAR_VARIABLE, guixml::PAR_VARIABLE, guixml::PAR_META,
                                     guixml::PAR_HEADLINE};
  constexpr guixml::VarType kTypes[] = {
      guixml::TYPE_DD_FLOAT,     guixml::TYPE_DD_DOUBLE,      guixml::TYPE_DD_INT8,
      guixml::TYPE_DD_UINT16,    guixml::TYPE_DD_UINT32,      guixml::TYPE_DD_ENUM8,
      guixml::TYPE_DD_BIT_ENUM8, guixml::TYPE_DD_VISIBLE_STR, guixml::TYPE_DD_VISIBLE_STR_PACKED,
      guixml::TYPE_DD_PASSWORD,  guixml::TYPE_UNKNOWN};
  const std::int32_t kind = kKinds[b.byte() % std::size(kKinds)];
  const std::int32_t item = kItems[b.byte() % std::size(kItems)];
  const guixml::VarType type = kTypes[b.byte() % std::size(kTypes)];
  const std::uint8_t flags = b.byte();
  const bool inHeader = flags & 1, deviceStatus = flags & 2, statusVariable = flags & 4;

  auto model = plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  testing_support::ScriptedGuiXmlModel::Parameter p;
  p.label = "Level";
  p.value = "constant";
  p.type = p.declaredType = type;
  p.sizeInBit = 32;
  p.format = flags & 0x20 ? ".3f" : "";
  p.conditionalFormat = (flags & 0x20) ? 1 : 0;
  p.conditionalLabel = (flags & 0x40) ? 1 : 0;
  p.conditionalAttribute = (flags & 0x80) ? 2 : 1;
  p.enumItems = testing_support::ScriptedGuiXmlModel::table(
      {{Variant("Off"), Variant(std::int32_t{0}), Variant(""), Variant("")},
       {Variant("On"), Variant(std::int32_t{1}), Variant("x"), Variant("")},
       {Variant("High"), Variant(std::int32_t{4}), Variant(""), Variant("")}});
  p.conditionalLabels =
      testing_support::ScriptedGuiXmlModel::table({{Variant("1"), Variant("One"), Variant("tip")}});
  model->parameters["level"] = p;
  if (flags & 8) model->moduleFeatures["mod|ShowCommunicationStatus"] = "Enabled";
  if (flags & 0x10) model->moduleFeatures["mod|HeaderUnitLayout"] = "Left";
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  for (const char* name : {"level", "st", "__VXR__LASTCOMMUNICATIONSTATUS"})
    manager->knows(sdk::sdkAToffline, name);

  const plat::HWND parent =
      plat::CreateWindowEx(0, "StaticDisplayFuzzHost", "", plat::WS_POPUP, 0, 0, 400, 80, 0);
  const plat::HWND host = plat::CreateWindowEx(
      0, plat::kAxHostClass, CRVH__000DTMSTATICDISPLAYCTRLLib::kStaticDisplayCtrlProgId,
      plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 339, 57, parent);
  auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(host).get());
  bool ok = c != nullptr;
  std::set<std::int32_t> delivered;
  if (c) {
    c->SetType(item, 0, kind);
    c->SetIsDeviceStatus(deviceStatus);
    c->SetModuleID("mod");
    if (statusVariable) c->SetStatusVarRef("st");
    if (inHeader) c->SetInHeader(1, nullptr);
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    c->SetVariableInfo("level", "", "", 0, "", "", static_cast<guixml::IGuiXmlModel*>(model.get()),
                       static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0);
    c->DisplayActivation(1);
    c->EnableObservers(0);
    c->SetLayout(60, 125, 20);
    for (int step = 0; step < 64 && !b.done(); ++step) {
      const std::uint8_t target = b.byte();
      const Variant value = valueOf(b);
      const auto push = [&](const char* name, sdk::enumSDKStdAttributeObserver attribute) {
        manager->push(sdk::sdkAToffline, name, attribute, value);
      };
      switch (target % 15) {
        case 0: push("level", sdk::sdkAOValue); break;
        case 1: push("level", sdk::sdkAOUnitXLang); break;
        case 2: push("level", sdk::sdkAORanges); break;
        case 3:
          // A list's state is its element of index 0, whatever its lower bound (as the
          // controls read a state list).
          if (value.vt() == plat::VT_I4) delivered.insert(value.toI4());
          if (value.vt() == (plat::VT_ARRAY | plat::VT_VARIANT) && value.array().dims() == 1)
            plat::ignoreErrors([&] { delivered.insert(value.array().get(0).toI4()); });
          push("level", sdk::sdkAOStatusExt);
          break;
        case 4: push("level", sdk::sdkAOFormatString); break;
        case 5: push("level", sdk::sdkAOLabelRefString); break;
        case 6: push("level", sdk::sdkAOValidEnumItems); break;
        case 7: push("level", sdk::sdkAOExtValidEnumItems); break;
        case 8: push("st", sdk::sdkAOValue); break;
        case 9: push("__VXR__LASTCOMMUNICATIONSTATUS", sdk::sdkAOValue); break;
        case 10: push("level", sdk::sdkAOValidity); break;
        case 11: push("level", sdk::sdkAOHandling); break;
        case 12: ok = ok && c->Update(target / 15, value) == plat::S_OK; break;
        case 13: ok = ok && c->SetRange(value) == plat::S_OK; break;
        default: c->OnLanguageIDChange(static_cast<guixml::IGuiXmlModel*>(model.get())); break;
      }
      const std::int32_t state = CRVH__000DtmStaticDisplayCtrl::StaticDisplayProbe::shownState(*c);
      const bool iconHidden = !plat::IsWindowVisible(c->item(203));
      if (!(state >= 0 && state <= 17) && !delivered.count(state) && !(iconHidden && state == 99))
        ok = false;
    }
    c->Disconnect();
  }
  plat::DestroyWindow(parent);
  return ok;
}

}  // namespace static_display_fuzz
