// The fuzz entry's step, shared with the replay of its corpus: a small page (variables, a
// conditional one, a module, a headline, an empty field, a new column and a dynamic reference)
// built by a display dialog on the scripted SDK manager and description model with the test
// controls, then a decoded sequence of updates: validity, handling, extended menu items of any
// shape, types, write permission, activation and style, and Initialize called from inside a
// control while an update makes it anew. False when something escapes or the page breaks its
// rules: a control both listed and parked, or a listed control without its window.
//
// The bytes: steps of an operation byte and its arguments (an item by index, a value byte; the
// menu items as a row count, a column count and a cell kind byte per cell).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/displaydlg/src/display_dialog_ctrl.h"
#include "guifw/displaydlg/tests/display_dialog_probe.h"
#include "guifw/displaydlg/tests/page_doubles.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace display_dialog_fuzz {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Dialog = CRVH__000DtmDisplayDlgCtrl::CDisplayDlgControl;
using Model = testing_support::ScriptedGuiXmlModel;
using plat::Variant;

inline constexpr std::string_view kNames[] = {"a", "b", "c", "m", "h", "e", "n", "__1", "x"};

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  std::string_view name() { return kNames[byte() % std::size(kNames)]; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// A cell of the menu's extended items of any kind.
inline Variant cell(Bytes& b) {
  const std::uint8_t kind = b.byte();
  switch (kind % 6) {
    case 0: return Variant(b.name());
    case 1: return Variant(static_cast<std::int32_t>(static_cast<std::int8_t>(b.byte())));
    case 2: return Variant();
    case 3: return Variant::null();
    case 4: return Variant(static_cast<double>(b.byte()) / 3);
    default: return Variant(std::string(1, static_cast<char>(b.byte())));
  }
}

inline Variant menuItems(Bytes& b) {
  const std::uint8_t shape = b.byte();
  const std::uint32_t rows = shape % 5, cols = (shape / 5) % 4;
  if (shape >= 200) return Variant(b.name());  // not an array at all
  if (cols == 0) {
    Variant list = Variant::array(plat::VT_VARIANT, 0, rows);
    for (std::uint32_t r = 0; r < rows; ++r)
      list.arrayForWrite().put(static_cast<std::int32_t>(r), cell(b));
    return list;
  }
  Variant table = Variant::array2(plat::VT_VARIANT, 0, rows, 0, cols);
  for (std::uint32_t r = 0; r < rows; ++r)
    for (std::uint32_t c = 0; c < cols; ++c)
      table.arrayForWrite().put(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c),
                                cell(b));
  return table;
}

// The page's rules after an update.
inline bool consistent(const Dialog& d) {
  for (const Dialog::Hosted* h : CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::controls(d)) {
    if (!h) continue;
    if (h->parType != guixml::PAR_EMPTYELEMENT && (!h->window || !plat::IsWindow(h->window)))
      return false;
    for (const auto& [id, p] : CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::parked(d))
      if (p == h) return false;
  }
  return true;
}

inline bool applyUpdates(std::string_view bytes) {
  static const bool once = [] {
    plat::ui::registerAxHostClass();
    display_dialog_testing::addPageDoubles();
    return true;
  }();
  (void)once;
  display_dialog_testing::script() = display_dialog_testing::PageScript{};
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric scoped(fixed);
  plat::Form form;
  form.Show();
  auto model = plat::makeObject<Model>();
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  for (std::string_view id : kNames) {
    Model::Parameter p;
    p.type = p.declaredType = guixml::TYPE_DD_FLOAT;
    p.handling = id == "c" ? guixml::kCONDITIONAL : guixml::kREADWRITE;
    model->parameters[std::string(id)] = p;
    manager->knows(sdk::sdkAToffline, std::string(id));
  }
  manager->knows(sdk::sdkAToffline, "menu");
  const auto item = [](std::string_view id, std::int32_t parType, std::int32_t style) {
    std::vector<Variant> fields{
        Variant(id), Variant(""), Variant(""),      Variant(std::int32_t{0}),
        Variant(""), Variant(""), Variant(parType), Variant(style)};
    fields.resize(15);
    return fields;
  };
  model->page = Model::Page{
      "",
      Model::table({item("a", guixml::PAR_VARIABLE, guixml::CTRL_VAR_STATIC),
                    item("b", guixml::PAR_VARIABLE, guixml::CTRL_VAR_EDIT),
                    item("c", guixml::PAR_VARIABLE, guixml::CTRL_VAR_STATIC),
                    item("m", guixml::PAR_MODULE, 0), item("h", guixml::PAR_HEADLINE, 0),
                    item("e", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD),
                    item("n", guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN),
                    item("__1", guixml::PAR_VARIABLE, guixml::CTRL_VAR_STATIC),
                    item("h", guixml::PAR_HEADLINE, 0)}),
      1};
  model->menuItems =
      Model::table({{Variant("__1"), Variant("disp")}, {Variant("a"), Variant("disp")}});
  model->itemTypes["__1"] = guixml::ITEM_VARIABLE;
  model->itemTypes["a"] = guixml::ITEM_VARIABLE;
  plat::ComPtr<sdk::ISDKDDObjectID> menu;
  manager->GetObjectID(sdk::sdkAToffline, "menu", menu.put());
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  manager->get_DDProcessing(processing.put());

  const plat::HWND host = plat::CreateWindowEx(
      0, plat::kAxHostClass, CRVH__000DTMDISPLAYDLGCTRLLib::kDisplayDlgControlProgId,
      plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 300, 200, form.hWnd());
  auto* d = host ? dynamic_cast<Dialog*>(plat::ui::hostedControl(host).get()) : nullptr;
  if (!d) return false;
  const auto initialize = [&] {
    return d->Initialize("mod", "menu", "disp", static_cast<guixml::IGuiXmlModel*>(model.get()),
                         static_cast<sdk::ISDKManager*>(manager.get()), processing.get(),
                         menu.get(), 0, 0, 0, 0);
  };
  bool ok = true;
  try {
    initialize();
    d->DisplayActivation(1);
    Bytes b(bytes);
    while (!b.done() && ok) {
      switch (b.byte() % 8) {
        case 0: {
          const std::string_view id = b.name();
          d->SetValidity(id, Variant((b.byte() & 1) != 0));
          break;
        }
        case 1: {
          const std::string_view id = b.name();
          d->SetHandling(id, Variant(static_cast<std::int32_t>(b.byte() % 5)));
          break;
        }
        case 2: d->SetMenuItemsExt(menuItems(b)); break;
        case 3: {
          const std::int32_t type = b.byte() % 40;
          d->SetType(type, static_cast<std::int32_t>(b.byte() % 5) - 1);
          break;
        }
        case 4: d->SetDTMWriteHandling(b.byte() & 1); break;
        case 5: {
          // The next time the control of that item is made, it asks once for a new build.
          const std::string id(b.name());
          display_dialog_testing::script().during[id] = [&, id] {
            display_dialog_testing::script().during.erase(id);
            initialize();
          };
          break;
        }
        case 6: d->DisplayActivation(b.byte() & 1); break;
        default: d->SetDisplayStyle(b.byte() % 3); break;
      }
      ok = consistent(*d);
    }
  } catch (...) {
    ok = false;
  }
  display_dialog_testing::script().during.clear();
  d->Disconnect();
  plat::DestroyWindow(host);
  return ok;
}

}  // namespace display_dialog_fuzz
