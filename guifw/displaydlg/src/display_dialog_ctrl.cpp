#include "guifw/displaydlg/src/display_dialog_ctrl.h"

#include <algorithm>
#include <charconv>

#include "guifw/base/base_resources.h"
#include "guifw/base/control_server.h"
#include "guifw/displaydlg/src/display_template.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/resources.h"

namespace CRVH__000DtmDisplayDlgCtrl {

namespace cb = CRVH__000DTMSTATICDISPLAYCTRLLib;
using plat::E_FAIL;
using plat::S_FALSE;
using plat::S_OK;

namespace {

constexpr plat::ResourceEntry kResources[] = {
    plat::dialogResource(kDisplayDialog, kDisplayTemplate)};

// A text field of an item: a text, or nothing (empty); any other type fails the item.
HRESULT textField(const plat::SafeArray& items, std::int32_t i, std::int32_t j, std::string& out) {
  const Variant v = items.get(i, j).deref();
  if (v.isString()) {
    out = v.str();
    return S_OK;
  }
  if (v.isEmpty()) {
    out.clear();
    return S_OK;
  }
  return plat::DISP_E_TYPEMISMATCH;
}

// A number field of an item: a whole number of any integer type, or nothing (0).
HRESULT numberField(const plat::SafeArray& items, std::int32_t i, std::int32_t j,
                    std::int32_t& out) {
  const Variant v = items.get(i, j).deref();
  switch (v.vt()) {
    case plat::VT_EMPTY: out = 0; return S_OK;
    case plat::VT_I1:
    case plat::VT_UI1:
    case plat::VT_I2:
    case plat::VT_UI2:
    case plat::VT_I4:
    case plat::VT_UI4:
    case plat::VT_BOOL: out = v.toI4(); return S_OK;
    default: return plat::DISP_E_TYPEMISMATCH;
  }
}

template <class Call>
HRESULT guarded(Call&& call) {
  try {
    return call();
  } catch (const plat::ComError& e) {
    return plat::failed(e.hresult()) ? e.hresult() : E_FAIL;
  } catch (...) {
    return E_FAIL;
  }
}

template <class I>
plat::ComPtr<I> ask(plat::Unknown* from, HRESULT& hr) {
  plat::ComPtr<I> out;
  hr = S_OK;
  if (!from) return out;
  const HRESULT q = from->QueryInterface(I::iid, out.putVoid());
  if (plat::failed(q)) {
    out = nullptr;
    if (q != plat::E_NOINTERFACE) hr = q;
  }
  return out;
}

}  // namespace

plat::HINSTANCE DisplayDlgLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace CRVH__000DtmDisplayDlgCtrl

// The library's one resource table holds the dialog's template: the base classes compiled in
// show no state pictures here, and a second table under the same instance would replace it.
plat::HINSTANCE GuiFrameworkBase::BaseLibraryInstance() {
  return CRVH__000DtmDisplayDlgCtrl::DisplayDlgLibraryInstance();
}

namespace CRVH__000DtmDisplayDlgCtrl {

GuiFrameworkBase::LibraryShare& DisplayDlgLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

// --- the rules of an item --------------------------------------------------------------------

ItemKind MapItemKind(std::int32_t parType, std::int32_t style, ItemKind fromModel) {
  ItemKind k;
  switch (parType) {
    case guixml::PAR_VARIABLE:
      k = fromModel;
      switch (style) {
        case guixml::CTRL_VAR_EDIT:
          k.ctrlType =
              (k.varType >= guixml::TYPE_DD_BIT_ENUM8 && k.varType <= guixml::TYPE_DD_BIT_ENUM32)
                  ? contract::CONTROL_CHECKBOX
                  : contract::CONTROL_EDIT;
          break;
        case guixml::CTRL_VAR_STATIC: k.ctrlType = contract::CONTROL_STATIC; break;
        case guixml::CTRL_VAR_RADIO: k.ctrlType = contract::CONTROL_RADIO; break;
        case guixml::CTRL_VAR_CHECKBOX: k.ctrlType = contract::CONTROL_CHECKBOX; break;
        case guixml::CTRL_VAR_LIST: k.ctrlType = contract::CONTROL_LIST; break;
        case guixml::CTRL_VAR_COMBO: k.ctrlType = contract::CONTROL_COMBO; break;
        case guixml::CTRL_VAR_LED: k.ctrlType = contract::CONTROL_LED; break;
        default: k.ctrlType = contract::CONTROL_UNKNOWN; break;
      }
      break;
    case guixml::PAR_METHODE:
      k = fromModel;
      if (style == guixml::CTRL_MET_BUTTON) {
        k.varType = guixml::TYPE_DD_BUTTON;
        k.ctrlType = contract::CONTROL_BUTTON;
      } else {
        k.ctrlType = contract::CONTROL_UNKNOWN;
      }
      break;
    case guixml::PAR_MODULE:
      k.varType = guixml::TYPE_DD_MODULE;
      k.ctrlType = contract::CONTROL_MODULE;
      break;
    case guixml::PAR_IMAGE: k.varType = guixml::TYPE_DD_IMAGE; break;
    case guixml::PAR_EMPTYELEMENT:
      if (style == guixml::CTRL_EMPTYFIELD) {
        k.varType = guixml::TYPE_DD_EMPTYFIELD;
        k.ctrlType = contract::CONTROL_EMPTYFIELD;
      } else if (style == guixml::CTRL_NEWCOLUMN) {
        k.varType = guixml::TYPE_DD_NEWCOLUMN;
        k.ctrlType = contract::CONTROL_NEWCOLUMN;
      }
      break;
    case guixml::PAR_HEADLINE:
      k.varType = guixml::TYPE_DD_VISIBLE_STR;
      k.handlingType = guixml::kREADONLY;
      k.ctrlType = contract::CONTROL_HEADLINE;
      break;
    default: break;
  }
  return k;
}

bool IsDynamicIdentifier(std::string_view id) {
  return id.size() >= 3 && id[0] == '_' && id[1] == '_' && id[2] >= '0' && id[2] <= '9';
}

std::int32_t DynamicNumber(std::string_view id) {
  if (!IsDynamicIdentifier(id)) return -1;
  std::int32_t n = 0;
  const auto [end, ec] = std::from_chars(id.data() + 2, id.data() + id.size(), n);
  return ec == std::errc() && end == id.data() + id.size() ? n : -1;
}

std::int32_t VarTypeOfSdkType(std::int32_t t) {
  if (t >= 1 && t <= 26) return t;
  if (t >= 27 && t <= 35) return t + 7;
  return 0;
}

std::int32_t MaxValueUnitWidthOf(std::string_view text, std::int32_t unlimited) {
  if (text.empty() || text.size() > 9) return unlimited;
  // Leading blanks and a sign, then decimal digits, as a string-to-integer conversion reads.
  std::size_t p = 0;
  while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r'))) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::int64_t n = 0;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') n = n * 10 + (text[p++] - '0');
  if (negative) n = -n;
  return static_cast<std::int32_t>(std::max<std::int64_t>(n, 30));
}

// --- the dialog ------------------------------------------------------------------------------

CDisplayDlgControl::CDisplayDlgControl()
    : ControlFaces(DisplayDlgLibraryInstance(), kDisplayDialog) {}

CDisplayDlgControl::~CDisplayDlgControl() { Disconnect(); }

void CDisplayDlgControl::ReadProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::ReadExtentProperties(*this, bag);
}
void CDisplayDlgControl::WriteProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::WriteExtentProperties(*this, bag);
}

sdk::ISDKDDObjectID* CDisplayDlgControl::menuObject() const {
  const std::int32_t s = GetStatus();
  return (s == 0 || s == 1) ? menuObject_[s].get() : nullptr;
}

void CDisplayDlgControl::progress(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) const {
  if (progressWindow_) plat::SendMessage(progressWindow_, msg, wParam, lParam);
}

HRESULT CDisplayDlgControl::Initialize(std::string_view moduleId, std::string_view menuId,
                                       std::string_view displayId, plat::Unknown* model,
                                       plat::Unknown* manager, plat::Unknown* processing,
                                       plat::Unknown* menuObject, std::int32_t hWndCmd,
                                       std::int32_t hWndProgress, std::int32_t status,
                                       std::int32_t displayType) {
  displayType_ = displayType;
  if (++buildDepth_ != 1) {
    rerun_ = true;
    --buildDepth_;
    return S_FALSE;
  }
  if (firstInit_) {
    SetStatus(status);
    moduleId_ = moduleId;
    menuId_ = menuId;
    displayId_ = displayId;
    cmdWindow_ = static_cast<plat::HWND>(hWndCmd);
    progressWindow_ = static_cast<plat::HWND>(hWndProgress);
    HRESULT hr = S_OK;
    const auto fail = [&] {
      --buildDepth_;
      return hr;
    };
    model_ = ask<guixml::IGuiXmlModel>(model, hr);
    if (plat::failed(hr)) return fail();
    manager_ = ask<sdk::ISDKManager>(manager, hr);
    if (plat::failed(hr)) return fail();
    processing_ = ask<sdk::ISDKDDProcessing>(processing, hr);
    if (plat::failed(hr)) return fail();
    plat::ComPtr<sdk::ISDKDDObjectID> object = ask<sdk::ISDKDDObjectID>(menuObject, hr);
    if (plat::failed(hr)) return fail();
    if (status == 0 || status == 1) menuObject_[status] = object;
  }
  HRESULT result = buildRun();
  while (rerun_) {
    rerun_ = false;
    result = buildRun();
  }
  --buildDepth_;
  return result;
}

HRESULT CDisplayDlgControl::buildRun() {
  HRESULT result = S_FALSE;
  if (disconnected_ || !model_ || !manager_ || !processing_) return result;
  if (firstInit_) {
    const HRESULT hr = readFeatures();
    if (plat::failed(hr)) return hr;
    readMenuRecords();
    if (!menuItemsExtCallback_) attachMenuItemsExt();
  }
  plat::ComPtr<plat::Unknown> made;
  result = GuiFrameworkBase::CreateByProgId(KWTypeConverter::kTypeConverterProgId, made);
  plat::ComPtr<KWTypeConverter::IKWTypeConverter> converter;
  if (!plat::failed(result)) {
    converter = plat::query<KWTypeConverter::IKWTypeConverter>(made);
    if (!converter) result = E_FAIL;
  }
  if (converter) {
    result = S_FALSE;
    Variant items;
    std::int32_t rwro = 0;
    std::string image;
    const HRESULT hr = guarded(
        [&] { return model_->GetDisplayItems(moduleId_, displayId_, &image, &items, &rwro); });
    if (plat::failed(hr)) return hr;
    rwroConditions_ = rwro != 0;
    if (items.vt() == (plat::VT_ARRAY | plat::VT_VARIANT)) {
      imagePath_ = image;
      destroyAll();
      const plat::SafeArray& table = items.array();
      const std::int32_t count = table.dims() == 2 ? static_cast<std::int32_t>(table.count(1)) : 0;
      progress(plat::PBM_SETRANGE, 0, static_cast<plat::LPARAM>(count) << 16);
      progress(plat::PBM_SETSTEP, 1, 0);
      bool stop = false;
      for (std::int32_t i = 0; i < count && !stop; ++i) {
        buildItem(table, i, *converter, result, stop);
        progress(plat::PBM_STEPIT, 0, 0);
      }
      if (stop) return result;
      if (firstInit_ && dynamicReferences_) {
        for (MenuRecord& m : menuRecords_) {
          if (!m.shownHere) continue;
          for (const auto& t : typeRecords_)
            if (t->id == m.id) {
              m.typeIndex = t->ownIndex;
              break;
            }
        }
      }
      progress(plat::PBM_SETPOS, static_cast<plat::WPARAM>(count), 0);
    }
  }
  converter = nullptr;
  made = nullptr;
  if (!plat::failed(result)) {
    result = ComputeLayout();
    if (!plat::failed(result) && !firstInit_) {
      menuItemsExt_.enable(0, false);
      menuItemsExt_.enable(1, false);
    }
  }
  firstInit_ = false;
  if (!plat::failed(result)) {
    enableObservers();
    result = LayoutDisplay();
  }
  return result;
}

HRESULT CDisplayDlgControl::readFeatures() {
  std::string value;
  HRESULT hr =
      guarded([&] { return model_->GetModuleFeature(moduleId_, "DisplayConfirmation", &value); });
  if (plat::failed(hr)) return hr;
  displayConfirmation_ = !(hr == S_OK && value == "Disabled");
  value.clear();
  hr = guarded(
      [&] { return model_->GetModuleFeature(moduleId_, "DisplayMaxValueUnitWidth", &value); });
  if (plat::failed(hr)) return hr;
  if (hr == S_OK) maxValueUnitWidth_ = MaxValueUnitWidthOf(value, maxValueUnitWidth_);
  return S_OK;
}

void CDisplayDlgControl::readMenuRecords() {
  Variant rows;
  const HRESULT hr = guarded([&] { return model_->GetMenuItems(moduleId_, menuId_, &rows); });
  if (hr != S_OK || rows.vt() != (plat::VT_ARRAY | plat::VT_VARIANT)) return;
  const plat::SafeArray& table = rows.array();
  if (table.dims() != 2) return;
  for (std::uint32_t r = 0; r < table.count(1); ++r) {
    try {
      const Variant idCell = table.get(static_cast<std::int32_t>(r), 0).deref();
      if (!idCell.isString()) continue;
      const std::string id = idCell.str();
      std::string label, display;
      std::int32_t conditional = 0, icon = 0;
      guixml::ItemType type{};
      if (plat::failed(guarded([&] {
            return model_->GetItemInfo(moduleId_, menuId_, id, &label, &conditional, &icon,
                                       &display, &type);
          })))
        continue;
      if (type != guixml::ITEM_VARIABLE) continue;
      const Variant shownCell = table.get(static_cast<std::int32_t>(r), 1).deref();
      MenuRecord m;
      m.id = id;
      m.dynamic = IsDynamicIdentifier(id);
      m.number = DynamicNumber(id);
      m.shownHere = shownCell.isString() && shownCell.str() == displayId_;
      menuRecords_.push_back(std::move(m));
    } catch (const plat::ComError&) {
    }
  }
}

void CDisplayDlgControl::attachMenuItemsExt() {
  plat::ComPtr<plat::Unknown> made;
  if (plat::failed(GuiFrameworkBase::CreateByProgId(cb::kStaticStatusCallbackProgId, made))) return;
  auto setter = plat::query<cb::IStaticStatusCallback>(made);
  auto callback = plat::query<sdk::ISDKObserverCallback>(made);
  if (!setter || !callback) return;
  menuItemsExtCallback_ = made;
  setter->SetMenuItemsExtWindow(dialogUnknown());
  try {
    menuItemsExt_.attach(manager_.get(), callback.get(), menuObject(), GetStatus());
  } catch (...) {
  }
}

void CDisplayDlgControl::MenuItemsExtLink::attach(sdk::ISDKManager* m, sdk::ISDKObserverCallback* c,
                                                  sdk::ISDKDDObjectID* object, std::int32_t slot) {
  if (!manager) manager = m;
  if (!callback) callback = c;
  if (!manager || !callback || (slot != 0 && slot != 1) || !object) return;
  Slot& s = slots[slot];
  s.object = object;
  s.objectObserver = nullptr;
  if (plat::failed(manager->GetObjectObserver(object, s.objectObserver.put())) || !s.objectObserver)
    return;
  s.attributeObserver = nullptr;
  if (plat::failed(s.objectObserver->GetStdAttributeObserver(sdk::sdkAOMenuItemsExt,
                                                             s.attributeObserver.put())) ||
      !s.attributeObserver)
    return;
  s.attributeObserver->Attach(0, callback.get(), &s.callbackHandle);
}

void CDisplayDlgControl::MenuItemsExtLink::enable(std::int32_t slot, bool on) {
  if (slot != 0 && slot != 1) return;
  Slot& s = slots[slot];
  if (!s.attributeObserver || s.callbackHandle == 0 || s.enabled == on) return;
  s.enabled = on;
  try {
    if (on)
      s.attributeObserver->Enable(s.callbackHandle);
    else
      s.attributeObserver->Disable(s.callbackHandle);
  } catch (...) {
  }
}

void CDisplayDlgControl::MenuItemsExtLink::select(std::int32_t slot) {
  if ((slot != 0 && slot != 1) || slots[slot].enabled) return;
  enable(0, false);
  enable(1, false);
  enable(slot, true);
}

void CDisplayDlgControl::MenuItemsExtLink::detachAll() {
  for (Slot& s : slots) {
    if (s.attributeObserver) {
      try {
        if (s.enabled) s.attributeObserver->Disable(s.callbackHandle);
        s.attributeObserver->Detach(s.callbackHandle);
      } catch (...) {
      }
    }
    s = Slot{};
  }
  manager = nullptr;
  callback = nullptr;
}

// One item of the display: read, named, made, set up and listed, or left out.
void CDisplayDlgControl::buildItem(const plat::SafeArray& items, std::int32_t i,
                                   KWTypeConverter::IKWTypeConverter& converter, HRESULT& result,
                                   bool& stop) {
  std::string f[6];
  std::int32_t displayCondition = 0, parType = 0, style = 0;
  Variant font[7];
  HRESULT hr = guarded([&] {
    for (std::int32_t j : {0, 1, 2, 4, 5}) {
      const HRESULT r = textField(items, i, j, f[j]);
      if (plat::failed(r)) return r;
    }
    HRESULT r = numberField(items, i, 3, displayCondition);
    if (!plat::failed(r)) r = numberField(items, i, 6, parType);
    if (!plat::failed(r)) r = numberField(items, i, 7, style);
    for (std::int32_t j = 0; j < 7 && !plat::failed(r); ++j) font[j] = items.get(i, 8 + j);
    return r;
  });
  if (plat::failed(hr)) return;  // a field of the wrong type ends only its item
  std::string id = f[0];
  ItemKind model;
  if (parType == guixml::PAR_METHODE || parType == guixml::PAR_VARIABLE) {
    guixml::VarType vt{};
    guixml::HandlingType ht{};
    hr = guarded([&] {
      return model_->GetParameterType(id, static_cast<guixml::ParType>(parType), &vt, &ht);
    });
    if (plat::failed(hr)) {
      result = hr;
      stop = true;
      return;
    }
    result = hr;
    model.varType = vt;
    model.handlingType = ht;
  }
  if (parType == guixml::PAR_VARIABLE) {
    if (firstInit_) {
      auto t = std::make_unique<TypeRecord>(DisplayDlgLibraryShare());
      t->id = id;
      t->varType = model.varType;
      t->itemPos = i;
      t->dynamic = IsDynamicIdentifier(id);
      t->number = DynamicNumber(id);
      t->ownIndex = static_cast<std::int32_t>(typeRecords_.size());
      if (t->dynamic) dynamicReferences_ = true;
      typeRecords_.push_back(std::move(t));
    } else {
      for (auto it = typeRecords_.rbegin(); it != typeRecords_.rend(); ++it) {
        if ((*it)->itemPos != i) continue;
        if ((*it)->dynamic) {
          id = (*it)->id;
          model.varType = (*it)->varType;
        }
        break;
      }
    }
  }
  const ItemKind kind = MapItemKind(parType, style, model);
  const bool repeatable = parType == guixml::PAR_MODULE || parType == guixml::PAR_IMAGE ||
                          parType == guixml::PAR_EMPTYELEMENT || parType == guixml::PAR_HEADLINE;
  if ((!repeatable && built_.count(id)) || IsDynamicIdentifier(id)) return;
  std::string progId;
  hr =
      guarded([&] { return converter.GetControlProgID(kind.varType, kind.handlingType, &progId); });
  if (plat::failed(hr)) {
    result = hr;
    stop = true;
    return;
  }
  auto record = std::make_unique<Hosted>(DisplayDlgLibraryShare());
  Hosted& h = *record;
  h.id = id;
  h.labelRef = f[1];
  h.legend = f[2];
  h.displayCondition = displayCondition;
  h.alignment = f[4];
  h.format = f[5];
  h.parType = parType;
  h.varType = kind.varType;
  h.ctrlType = kind.ctrlType;
  h.handlingType = kind.handlingType;
  h.progId = progId;
  for (int j = 0; j < 7; ++j) h.font[j] = font[j];
  HRESULT made = createWindow(h);
  if (h.control) h.control->SetBaseDisplayDlg(dialogUnknown());
  if (!plat::failed(made)) made = setUp(h);
  if (plat::failed(made) || (parType != guixml::PAR_EMPTYELEMENT && !h.control)) {
    destroyHosted(h);
    return;
  }
  if (parType != guixml::PAR_EMPTYELEMENT) built_.emplace(h.id, &h);
  h.index = static_cast<std::int32_t>(list_.size());
  list_.push_back(&h);
  records_.push_back(std::move(record));
  if (active_ && h.control) {
    h.active = true;
    guarded([&] { return h.control->DisplayActivation(1); });
  }
}

HRESULT CDisplayDlgControl::createWindow(Hosted& h) {
  if (h.progId.empty()) return S_OK;
  const plat::HWND w = plat::CreateWindowEx(
      0, plat::kAxHostClass, h.progId, plat::WS_CHILD | plat::WS_VISIBLE, h.rect.left, h.rect.top,
      h.rect.right - h.rect.left, h.rect.bottom - h.rect.top, hWnd());
  if (!w) return S_FALSE;
  plat::ComPtr<plat::Unknown> unknown = plat::ui::hostedControl(w);
  if (!unknown) {
    plat::DestroyWindow(w);
    return E_FAIL;
  }
  h.window = w;
  const HRESULT q = unknown->QueryInterface(contract::IBaseDisplayCtrl::iid, h.control.putVoid());
  if (plat::failed(q)) {
    h.control = nullptr;
    return q == plat::E_NOINTERFACE ? E_FAIL : q;
  }
  return h.control ? S_OK : E_FAIL;
}

Variant CDisplayDlgControl::handlingVariant(const Hosted& h) const {
  std::uint32_t v = h.handlingValue;
  if (h.readOnlyMark || h.writeDisabled || h.handlingType == guixml::kREADONLY)
    v &= ~static_cast<std::uint32_t>(contract::HANDLING_WRITE);
  return Variant(v);
}

// The set-up calls of a new control, each only while everything before succeeded.
HRESULT CDisplayDlgControl::setUp(Hosted& h) {
  if (h.parType == guixml::PAR_EMPTYELEMENT) return S_OK;
  if (!h.control) return E_FAIL;
  return guarded([&] {
    contract::IBaseDisplayCtrl& c = *h.control;
    HRESULT hr = c.SetType(h.parType, h.varType, h.ctrlType);
    if (!plat::failed(hr)) hr = c.SetCmdHandler(static_cast<std::int32_t>(cmdWindow_));
    if (!plat::failed(hr)) {
      h.writeDisabled = writeDisabled_;
      hr = c.SetHandlingType(handlingVariant(h));
      if (!plat::failed(hr)) hr = c.SetHandlingByDisplay();
    }
    if (!plat::failed(hr) && (h.parType == guixml::PAR_HEADLINE || h.parType == guixml::PAR_MODULE))
      hr = c.SetFontInfo(h.font[0], h.font[1], h.font[2], h.font[3], h.font[4], h.font[5],
                         h.font[6]);
    if (!plat::failed(hr) && h.parType == guixml::PAR_MODULE) {
      hr = c.OnConnectionStatusChange(busId_, connectionStatus_);
      if (!plat::failed(hr)) hr = c.SetFunctionID(functionId_);
    }
    if (!plat::failed(hr)) hr = variableSetUp(h);
    if (!plat::failed(hr)) {
      c.SetDisplayStyle(displayStyle_);
      c.SetDisplayConfirmation(displayConfirmation_ ? -1 : 0);
      c.EnableObservers(GetStatus());
    }
    return hr;
  });
}

HRESULT CDisplayDlgControl::variableSetUp(Hosted& h) {
  const std::int32_t status = GetStatus();
  h.SetStatus(status);
  if (!h.control) return S_FALSE;
  return guarded([&] {
    HRESULT hr = S_FALSE;
    if (model_) {
      hr = h.control->SetDDMenuID(menuObject(), menuId_, status);
      if (!plat::failed(hr)) hr = h.control->SetModuleID(moduleId_);
      if (!plat::failed(hr))
        hr = h.control->SetVariableInfo(h.id, h.labelRef, h.legend, h.displayCondition, h.alignment,
                                        h.format, model_.get(), manager_.get(), processing_.get(),
                                        status);
      if (plat::failed(hr)) return hr;
    }
    if (!h.validityCallback) {
      plat::ComPtr<plat::Unknown> made;
      if (!plat::failed(
              GuiFrameworkBase::CreateByProgId(cb::kStaticValidityCallbackProgId, made))) {
        if (auto setter = plat::query<cb::IStaticValidityCallback>(made))
          setter->SetControlWindow(dialogUnknown(), h.id);
        h.validityCallback = made;
        h.validityLink.Attach(h.id, manager_.get(),
                              plat::query<sdk::ISDKObserverCallback>(made).get(), status);
      }
    }
    if (!plat::failed(hr) && !h.handlingCallback && h.handlingType == guixml::kCONDITIONAL) {
      plat::ComPtr<plat::Unknown> made;
      if (!plat::failed(GuiFrameworkBase::CreateByProgId(cb::kStaticStatusCallbackProgId, made))) {
        if (auto setter = plat::query<cb::IStaticStatusCallback>(made))
          setter->SetHandlingWindow(dialogUnknown(), h.id);
        h.handlingCallback = made;
        h.handlingLink.Attach(h.id, manager_.get(),
                              plat::query<sdk::ISDKObserverCallback>(made).get(), status);
      }
    }
    return hr;
  });
}

// The control's side of a record: disconnected, its window destroyed, released.
void CDisplayDlgControl::releaseControl(Hosted& h) {
  plat::ComPtr<contract::IBaseDisplayCtrl> control = std::move(h.control);
  if (control && h.parType != guixml::PAR_EMPTYELEMENT)
    guarded([&] { return control->Disconnect(); });
  if (h.window) plat::DestroyWindow(h.window);
  h.window = 0;
  h.active = false;
  std::fill(h.measured, h.measured + 4, -1);
  std::fill(h.told, h.told + 3, -1);
}

void CDisplayDlgControl::destroyHosted(Hosted& h) {
  releaseControl(h);
  h.validityLink.DisableAll();
  h.validityLink.DetachAll();
  if (auto setter = plat::query<cb::IStaticValidityCallback>(h.validityCallback))
    setter->SetControlWindow(nullptr, h.id);
  h.validityCallback = nullptr;
  h.handlingLink.DisableAll();
  h.handlingLink.DetachAll();
  if (auto setter = plat::query<cb::IStaticStatusCallback>(h.handlingCallback))
    setter->SetHandlingWindow(nullptr, h.id);
  h.handlingCallback = nullptr;
}

void CDisplayDlgControl::destroyAll() {
  std::vector<std::unique_ptr<Hosted>> gone = std::move(records_);
  records_.clear();
  list_.clear();
  parked_.clear();
  built_.clear();
  for (auto& h : gone) destroyHosted(*h);
}

void CDisplayDlgControl::enableObservers() {
  const std::int32_t slot = GetStatus();
  // Every record that got a control, duplicates of repeatable items too (each has its links).
  std::vector<Hosted*> all;
  for (auto& r : records_) all.push_back(r.get());
  for (Hosted* h : all) {
    h->validityLink.SelectSlot(slot);
    h->handlingLink.SelectSlot(slot);
  }
  menuItemsExt_.select(slot);
}

HRESULT CDisplayDlgControl::Disconnect() {
  menuItemsExt_.detachAll();
  if (auto setter = plat::query<cb::IStaticStatusCallback>(menuItemsExtCallback_))
    setter->SetMenuItemsExtWindow(nullptr);
  menuItemsExtCallback_ = nullptr;
  navigate_ = nullptr;
  destroyAll();
  for (auto& t : typeRecords_) {
    t->typeLink.DisableAll();
    t->typeLink.DetachAll();
    if (auto setter = plat::query<cb::IStaticStatusCallback>(t->typeCallback))
      setter->SetTypeWindow(nullptr, 0);
  }
  typeRecords_.clear();
  menuRecords_.clear();
  model_ = nullptr;
  manager_ = nullptr;
  processing_ = nullptr;
  const std::int32_t s = GetStatus();
  if (s == 0 || s == 1) menuObject_[s] = nullptr;
  firstInit_ = false;
  disconnected_ = true;
  return S_OK;
}

HRESULT CDisplayDlgControl::GetControlWindow(std::int32_t* hWndControl) {
  if (!hWndControl) return plat::E_POINTER;
  *hWndControl = plat::IsWindow(hWnd()) ? static_cast<std::int32_t>(hWnd()) : 0;
  return S_OK;
}

HRESULT CDisplayDlgControl::OnLanguageIDChange(plat::Unknown* model) {
  for (Hosted* h : std::vector<Hosted*>(list_))
    if (h && h->control) guarded([&] { return h->control->OnLanguageIDChange(model); });
  return S_OK;
}

HRESULT CDisplayDlgControl::SetDisplayStyle(std::int32_t style) {
  const bool changed = style != displayStyle_;
  displayStyle_ = style;
  for (Hosted* h : std::vector<Hosted*>(list_))
    if (h && h->control) guarded([&] { return h->control->SetDisplayStyle(style); });
  if (changed) {
    // A new style may place a control's parts anew: every control is told its widths again.
    for (auto& r : records_) std::fill(r->told, r->told + 3, -1);
    ComputeLayout();
    LayoutDisplay();
  }
  return S_OK;
}

HRESULT CDisplayDlgControl::OnConnectionStatusChange(std::string_view busId, std::int32_t status) {
  busId_ = busId;
  connectionStatus_ = status;
  for (Hosted* h : std::vector<Hosted*>(list_))
    if (h && h->control && h->ctrlType == contract::CONTROL_MODULE)
      guarded([&] { return h->control->OnConnectionStatusChange(busId, status); });
  return S_OK;
}

HRESULT CDisplayDlgControl::SetFunctionID(std::int32_t functionId) {
  functionId_ = functionId;
  return S_OK;
}

HRESULT CDisplayDlgControl::LockGUI() {
  for (Hosted* h : std::vector<Hosted*>(list_))
    if (h && h->control && h->ctrlType == contract::CONTROL_MODULE)
      guarded([&] { return h->control->LockGUI(); });
  return S_OK;
}

HRESULT CDisplayDlgControl::UnlockGUI() {
  for (Hosted* h : std::vector<Hosted*>(list_))
    if (h && h->control && h->ctrlType == contract::CONTROL_MODULE)
      guarded([&] { return h->control->UnlockGUI(); });
  return S_OK;
}

HRESULT CDisplayDlgControl::SetGenericDtmGuiPtr(plat::Unknown* frame) {
  if (frame)
    navigate_ = plat::query<lib::ISTDGUIModuleNavigateCB>(plat::ComPtr<plat::Unknown>(frame));
  return S_OK;
}

HRESULT CDisplayDlgControl::NavigateTreePath(std::string_view path) {
  if (navigate_) guarded([&] { return navigate_->NavigateTreePath(path); });
  return S_OK;
}

HRESULT CDisplayDlgControl::DisplayActivation(std::int32_t active) {
  if (active) {
    for (Hosted* h : std::vector<Hosted*>(list_))
      if (h && h->control) {
        h->active = true;
        guarded([&] { return h->control->DisplayActivation(1); });
      }
    active_ = true;
    ComputeLayout();
    LayoutDisplay();
  } else {
    active_ = false;
    for (Hosted* h : std::vector<Hosted*>(list_))
      if (h && h->control) {
        h->active = false;
        guarded([&] { return h->control->DisplayActivation(0); });
      }
  }
  return S_OK;
}

HRESULT CDisplayDlgControl::RestoreFocus(std::int32_t fromHWND) {
  const plat::HWND from = static_cast<plat::HWND>(fromHWND);
  if (from && plat::IsWindow(from)) {
    focusWindow_ = from;
    return S_OK;
  }
  if (focusWindow_ && plat::IsWindow(focusWindow_) && plat::IsWindowVisible(focusWindow_) &&
      cmdWindow_)
    plat::SendMessage(cmdWindow_, guixml::WM_KW_SETFOCUS,
                      static_cast<plat::WPARAM>(plat::GetFocus()),
                      static_cast<plat::LPARAM>(focusWindow_));
  focusWindow_ = 0;
  return S_OK;
}

}  // namespace CRVH__000DtmDisplayDlgCtrl
