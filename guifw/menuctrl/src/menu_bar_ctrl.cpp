#include "guifw/menuctrl/src/menu_bar_ctrl.h"

#include <algorithm>
#include <exception>

#include "guifw/base/control_server.h"
#include "guifw/menuctrl/src/menu_templates.h"
#include "guifw/menuctrl/src/posted_texts.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/com/classes.h"
#include "platform/draw/colors.h"
#include "platform/ui/system_values.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_dc.h"
#include "platform/ui/window_menu.h"
#include "platform/win/win.h"

namespace CRVH__000DtmMenuCtrl {

namespace statics = CRVH__000DTMSTATICDISPLAYCTRLLib;
using plat::S_FALSE;
using plat::S_OK;

namespace {

constexpr plat::ResourceEntry kResources[] = {
    plat::dialogResource(kMenuBarDialog, kMenuBarTemplate),
    plat::dialogResource(kTKMenuDialog, kTKMenuTemplate),
    plat::menuResource(kMenuBarMenu, kMenuBarMenuTemplate)};

constexpr plat::VarType kTable = plat::VT_ARRAY | plat::VT_VARIANT;
constexpr plat::VarType kValueList = plat::VT_ARRAY | plat::VT_I4;
constexpr plat::UINT kFirstKeyMessage = 256, kLastKeyMessage = 264;
constexpr sdk::enumSDKStdAttributeObserver kObserved[4] = {
    sdk::sdkAOValidity, sdk::sdkAOAvailable, sdk::sdkAOValidEnumItems, sdk::sdkAOValue};

// The model's reads that may raise its failure.
template <class Read>
HRESULT guarded(Read&& read) {
  try {
    return read();
  } catch (const plat::ComError& e) {
    return e.hresult();
  } catch (const std::exception&) {
    return plat::E_FAIL;
  }
}

// A value as a whole number; false when it holds none.
bool WholeNumber(const Variant& value, std::int32_t* out) {
  try {
    *out = static_cast<std::int32_t>(value.toI8());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The caption as drawn: each single "&" dropped, "&&" as "&".
std::string DrawnCaption(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

void CollectCommands(plat::HMENU menu, std::vector<plat::UINT>& out) {
  const int count = plat::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (const plat::HMENU sub = plat::GetSubMenu(menu, i)) {
      CollectCommands(sub, out);
      continue;
    }
    const plat::UINT id = plat::GetMenuItemID(menu, i);
    if (id != 0 && id != static_cast<plat::UINT>(-1)) out.push_back(id);
  }
}

}  // namespace

plat::HINSTANCE MenuLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

GuiFrameworkBase::LibraryShare& MenuLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

// --- MenuVariable -------------------------------------------------------------------------------

MenuVariable::MenuVariable(GuiFrameworkBase::LibraryShare& share) : info(share) {
  for (std::size_t k = 0; k < links.size(); ++k)
    links[k] = std::make_unique<GuiFrameworkBase::CSdkObserverLink>(share, kObserved[k]);
}

MenuVariable::~MenuVariable() { detach(); }

void MenuVariable::detach() {
  for (std::size_t k = 0; k < links.size(); ++k) {
    links[k]->DetachAll();
    links[k]->setAttribute(kObserved[k]);
    if (const auto status = plat::query<statics::IStaticStatusCallback>(callbacks[k]))
      status->SetRawObserverWindow(nullptr, 0);
    callbacks[k] = nullptr;
  }
  attached = false;
}

// --- the control --------------------------------------------------------------------------------

CMenubarControl::CMenubarControl() : ControlFaces(MenuLibraryInstance(), kMenuBarDialog) {}

CMenubarControl::~CMenubarControl() {
  variables_.clear();
  for (MenuCommandEntry& e : table_)
    if (e.popup) plat::DestroyMenu(e.popup);
  if (moduleMenu_ && (!hWnd() || plat::GetMenu(hWnd()) != moduleMenu_))
    plat::DestroyMenu(moduleMenu_);
  if (images_) plat::ImageList_Destroy(images_);
  if (accelerators_) plat::DestroyAcceleratorTable(accelerators_);
  for (plat::HGDIOBJ* object : {&faceBrush_, &font_})
    if (*object) plat::DeleteObject(*object), *object = 0;
}

HRESULT CMenubarControl::Initialize(plat::Unknown*, plat::Unknown* manager, std::int32_t status) {
  manager_ = plat::query<sdk::ISDKManager>(manager);
  online_ = status != 0 ? 1 : 0;
  return S_OK;
}

HRESULT CMenubarControl::Disconnect() {
  manager_ = nullptr;
  for (auto& v : variables_) v->detach();
  return S_OK;
}

HRESULT CMenubarControl::GetControlWindow(std::int32_t* window) {
  if (window) *window = static_cast<std::int32_t>(hWnd());
  return S_OK;
}

HRESULT CMenubarControl::GetMaxSize(std::int32_t* width, std::int32_t* height) {
  plat::SIZE size{0, 0};
  if (toolbar_) {
    plat::SendMessage(toolbar_, plat::TB_GETMAXSIZE, 0, reinterpret_cast<plat::LPARAM>(&size));
  } else {
    plat::RECT r;
    if (plat::GetClientRect(hWnd(), &r)) size = plat::SIZE{r.width(), r.height()};
  }
  if (width) *width = size.cx;
  if (height) *height = size.cy;
  return S_OK;
}

// --- building -----------------------------------------------------------------------------------

void CMenubarControl::clearMenu() {
  resInfo_ = nullptr;
  if (moduleMenu_ && plat::GetMenu(hWnd()) != moduleMenu_) plat::DestroyMenu(moduleMenu_);
  moduleMenu_ = 0;
  moduleCommands_.clear();
  for (MenuCommandEntry& e : table_)
    if (e.popup) plat::DestroyMenu(e.popup);
  table_.clear();
  labels_.clear();
  variables_.clear();  // each detaches first
  hot_ = HotItem{};
}

void CMenubarControl::showBar(plat::HMENU bar) {
  const plat::HWND w = hWnd();
  const plat::HMENU old = plat::GetMenu(w);
  if (bar != old) {
    plat::SetMenu(w, bar);
    if (old) plat::DestroyMenu(old);
  }
  plat::DrawMenuBar(w);
  plat::ShowWindow(w, plat::SW_SHOWNORMAL);
  plat::InvalidateRect(w, nullptr);
  plat::EnableWindow(w, true);
}

bool CMenubarControl::readRows(const Variant& answer, std::size_t columns, std::vector<Row>& rows) {
  if (answer.vt() != kTable) return false;
  const plat::SafeArray& a = answer.array();
  if (a.dims() != 2) return false;
  const std::int32_t first = a.lower(1), firstColumn = a.lower(2);
  const auto count = static_cast<std::int32_t>(a.count(1));
  rows.reserve(static_cast<std::size_t>(count));
  for (std::int32_t r = first; r < first + count; ++r) {
    try {
      Row row;
      const auto cell = [&](std::size_t c) {
        return a.get(r, firstColumn + static_cast<std::int32_t>(c));
      };
      row.caption = cell(0).toText();
      row.kind = cell(1).toI4();
      row.action = cell(2).toI4();
      row.target = cell(3).toText();
      if (columns > 4) {
        row.menuId = cell(4).toText();
        row.variableId = cell(5).toText();
      }
      rows.push_back(std::move(row));
    } catch (const std::exception&) {
      // a row whose cells cannot all be read is left out
    }
  }
  return true;
}

void CMenubarControl::appendOwnerDrawn(plat::HMENU bar, plat::HMENU popup, std::string_view caption,
                                       plat::UINT extra) {
  plat::AppendMenu(bar, plat::MF_POPUP | plat::MF_OWNERDRAW | extra, popup,
                   static_cast<std::uint64_t>(popup));
  labels_[popup] = std::string(caption);
}

HRESULT CMenubarControl::buildRows(const std::vector<Row>& rows, plat::HMENU top, BuildKind kind,
                                   plat::HWND handler, guixml::IGuiXmlModel* model,
                                   std::uint32_t& nextId) {
  std::vector<OpenPopup> stack;
  plat::HMENU current = top;
  for (const Row& row : rows) {
    switch (row.kind) {
      case guixml::kPOPUP_BEGIN: {
        OpenPopup open{current, plat::CreatePopupMenu(), row.caption, false, {}, {}};
        if (kind == BuildKind::DtmMenu && row.action == guixml::kENUM) {
          open.enumeration = true;
          open.menuId = row.menuId;
          open.variableId = row.variableId;
        }
        current = open.menu;
        stack.push_back(std::move(open));
        break;
      }
      case guixml::kPOPUP_END: {
        if (stack.empty()) break;  // an end without an open popup
        OpenPopup open = std::move(stack.back());
        stack.pop_back();
        current = open.parent;
        closePopup(open, stack, top, kind, handler, model, nextId);
        break;
      }
      case guixml::kMENUITEM: {
        plat::UINT flags = plat::MF_STRING;
        if (kind == BuildKind::DtmMenu && row.action == guixml::kMODULE && model) {
          std::string name, icon, treeIcons, help;
          const HRESULT known = guarded(
              [&] { return model->GetModuleInfo(row.target, &name, &icon, &treeIcons, &help); });
          if (plat::failed(known)) {
            for (OpenPopup& open : stack) plat::DestroyMenu(open.menu);
            return known;
          }
          if (known == S_FALSE) flags |= plat::MF_GRAYED | plat::MF_DISABLED;
        }
        table_.push_back(MenuCommandEntry{row.target, row.action, false, 0, -1, 0, handler});
        plat::AppendMenu(current, flags, nextId++, row.caption);
        break;
      }
      case guixml::kSEPARATOR: plat::AppendMenu(current, plat::MF_SEPARATOR, 0); break;
      default: break;  // a kind the bar does not know
    }
  }
  // Popups still open are closed as if their ends followed.
  while (!stack.empty()) {
    OpenPopup open = std::move(stack.back());
    stack.pop_back();
    closePopup(open, stack, top, kind, handler, model, nextId);
  }
  return S_OK;
}

void CMenubarControl::closePopup(OpenPopup& open, std::vector<OpenPopup>& stack, plat::HMENU top,
                                 BuildKind kind, plat::HWND handler, guixml::IGuiXmlModel* model,
                                 std::uint32_t& nextId) {
  const bool atTop = stack.empty() && open.parent == top;
  if (kind == BuildKind::Toolbar && atTop) {
    table_.push_back(MenuCommandEntry{{}, 0, true, open.menu, -1, 0, handler});
    AddButton(open.caption, static_cast<std::int32_t>(nextId), static_cast<std::int32_t>(handler),
              plat::TBSTATE_ENABLED, 0);
    ++nextId;
    return;
  }
  if (kind == BuildKind::DtmMenu && atTop) {
    appendOwnerDrawn(open.parent, open.menu, open.caption,
                     open.enumeration ? plat::MF_GRAYED | plat::MF_DISABLED : 0);
  } else {
    plat::AppendMenu(open.parent,
                     plat::MF_POPUP | (open.enumeration ? plat::MF_GRAYED | plat::MF_DISABLED : 0),
                     open.menu, open.caption);
  }
  if (open.enumeration) makeVariable(open, open.parent, model, nextId);
}

void CMenubarControl::makeVariable(OpenPopup& open, plat::HMENU parent, guixml::IGuiXmlModel* model,
                                   std::uint32_t& nextId) {
  auto v = std::make_unique<MenuVariable>(MenuLibraryShare());
  v->number = static_cast<std::int32_t>(variables_.size());
  v->firstId = nextId;
  v->menuId = open.menuId;
  v->variableId = open.variableId;
  v->parent = parent;
  v->popup = open.menu;
  v->onBar = labels_.count(open.menu) != 0;
  v->position = plat::GetMenuItemCount(parent) - 1;
  v->caption = open.caption;
  v->online = online_;
  plat::Unknown* m = model;
  guarded(
      [&] { return v->info.ReadParameterInfo(v->variableId, "", "", guixml::PAR_VARIABLE, m); });
  guarded([&] { return v->info.ReadParameterEnumItems(v->variableId, guixml::PAR_VARIABLE, m); });
  v->info.BuildEnumItems();
  const auto& entries = v->info.m_items.allItems();
  v->declaredEntries = static_cast<std::int32_t>(entries.size());
  for (const GuiFrameworkBase::EnumItem& entry : entries)
    table_.push_back(
        MenuCommandEntry{{}, guixml::kENUM, false, 0, v->number, entry.value, handler_});
  nextId += static_cast<std::uint32_t>(entries.size());
  attachVariable(*v);
  variables_.push_back(std::move(v));
}

void CMenubarControl::attachVariable(MenuVariable& v) {
  auto* self = static_cast<sdk::ISDKObserverCallback*>(this);
  for (std::size_t k = 0; k < v.links.size(); ++k) {
    plat::ComPtr<plat::Unknown> made;
    const HRESULT hr = GuiFrameworkBase::CreateByProgId(statics::kStaticStatusCallbackProgId, made);
    const auto status = plat::query<statics::IStaticStatusCallback>(made);
    const auto callback = plat::query<sdk::ISDKObserverCallback>(made);
    if (plat::failed(hr) || !status || !callback) {
      v.detach();  // the popup stays grayed
      return;
    }
    status->SetRawObserverWindow(self, v.number * kCookieStride + static_cast<std::int32_t>(k));
    v.callbacks[k] = made;
    v.links[k]->Attach(v.variableId, manager_.get(), callback.get(), v.online);
  }
  v.attached = true;
}

HRESULT CMenubarControl::LoadDtmMenu(plat::Unknown* presentation, std::int32_t handler,
                                     std::int32_t* height) {
  const plat::HWND w = hWnd();
  // 1. and 2.
  clearMenu();
  plat::SetWindowLongPtr(w, plat::GWL_STYLE,
                         plat::GetWindowLongPtr(w, plat::GWL_STYLE) & plat::WS_DISABLED);
  handler_ = static_cast<plat::HWND>(handler);
  HRESULT result = S_OK;
  if (!presentation) {
    // 3.
    showBar(plat::CreateMenu());
    result = S_FALSE;
  } else {
    // 4.
    const auto model = plat::query<guixml::IGuiXmlModel>(presentation);
    if (!model) return plat::E_POINTER;
    Variant answer;
    result = guarded([&] { return model->GetMenubarItems(&answer); });
    if (plat::failed(result)) return result;
    std::vector<Row> rows;
    const plat::HMENU bar = plat::CreateMenu();
    if (readRows(answer, 6, rows)) {
      std::uint32_t nextId = kFirstMenuCommand;
      const HRESULT built = buildRows(rows, bar, BuildKind::DtmMenu, handler_, model.get(), nextId);
      if (plat::failed(built)) {
        plat::DestroyMenu(bar);
        table_.clear();
        labels_.clear();
        variables_.clear();
        return built;
      }
    }
    // An answer that is no table gives an empty bar: no item stays whose command is gone.
    showBar(bar);
  }
  // 6.
  std::int32_t measured = 0;
  if (measureBar(&measured)) {
    if (!height) return plat::E_POINTER;
    barHeight_ = measured;
    *height = measured;
    plat::RECT r;
    plat::GetWindowRect(w, &r);
    plat::MoveWindow(w, 0, 0, r.width(), r.height());
  }
  // 7.
  for (auto& v : variables_)
    if (v->attached)
      for (auto& link : v->links) link->SelectSlot(v->online);
  return result;
}

HRESULT CMenubarControl::LoadModuleMenu(plat::Unknown* presentation, std::int32_t handler,
                                        std::string_view moduleId) {
  resInfo_ = nullptr;
  if (!presentation) return S_FALSE;
  const auto model = plat::query<guixml::IGuiXmlModel>(presentation);
  if (!model) return plat::E_POINTER;
  Variant answer;
  const HRESULT hr = guarded([&] { return model->GetModulebarItems(moduleId, &answer); });
  if (plat::failed(hr)) return hr;
  std::vector<Row> rows;
  if (!readRows(answer, 4, rows)) return hr;
  const plat::HMENU popup = plat::CreatePopupMenu();
  auto nextId = static_cast<std::uint32_t>(kFirstMenuCommand + table_.size());
  buildRows(rows, popup, BuildKind::ModuleMenu, static_cast<plat::HWND>(handler), nullptr, nextId);
  plat::HMENU bar = plat::GetMenu(hWnd());
  if (!bar) bar = plat::CreateMenu();
  plat::AppendMenu(bar, plat::MF_POPUP, popup, moduleId);
  showBar(bar);
  return hr;
}

HRESULT CMenubarControl::RemoveModuleMenu(std::string_view) {
  resInfo_ = nullptr;
  return S_OK;
}

HRESULT CMenubarControl::LoadModuleMenuH(std::uint32_t menuId, std::uint32_t acceleratorId,
                                         std::int32_t module, plat::Unknown* resInfo) {
  // 1.
  resInfo_ = plat::query<lib::IResInfo>(resInfo);
  if (!resInfo_ || module == 0) return S_FALSE;
  // 2. and 3.
  const auto instance = static_cast<plat::HINSTANCE>(module);
  if (const plat::HMENU loaded = plat::LoadMenu(instance, menuId)) {
    plat::HMENU bar = plat::GetMenu(hWnd());
    if (!bar) bar = plat::CreateMenu();
    while (plat::GetMenuItemCount(loaded) > 0) {
      const plat::HMENU popup = plat::GetSubMenu(loaded, 0);
      if (!popup) {
        plat::DeleteMenu(loaded, 0, plat::MF_BYPOSITION);
        continue;
      }
      std::string caption(static_cast<std::size_t>(std::max(
                              0, plat::GetMenuString(loaded, 0, nullptr, 0, plat::MF_BYPOSITION))) +
                              1,
                          '\0');
      caption.resize(static_cast<std::size_t>(plat::GetMenuString(
          loaded, 0, caption.data(), static_cast<int>(caption.size()), plat::MF_BYPOSITION)));
      plat::RemoveMenu(loaded, 0, plat::MF_BYPOSITION);
      appendOwnerDrawn(bar, popup, caption);
      CollectCommands(popup, moduleCommands_);
    }
    plat::DestroyMenu(loaded);
    if (plat::GetMenu(hWnd()) != bar) {
      const plat::HMENU old = plat::GetMenu(hWnd());
      plat::SetMenu(hWnd(), bar);
      if (old) plat::DestroyMenu(old);
    }
    moduleMenu_ = bar;
    plat::DrawMenuBar(hWnd());
  }
  // 4.
  if (const plat::HACCEL table = plat::LoadAccelerators(instance, acceleratorId)) {
    if (accelerators_) plat::DestroyAcceleratorTable(accelerators_);
    accelerators_ = table;
  }
  // 5.
  plat::ShowWindow(hWnd(), plat::SW_SHOWNORMAL);
  plat::InvalidateRect(hWnd(), nullptr);
  plat::EnableWindow(hWnd(), true);
  return S_OK;
}

// --- the toolbar form ---------------------------------------------------------------------------

HRESULT CMenubarControl::makeToolbar(std::string_view title, plat::DWORD styles,
                                     std::int32_t hResource, std::uint32_t resId, std::int32_t cx,
                                     std::int32_t grow, std::uint32_t mask) {
  if (hResource == 0) return S_FALSE;
  plat::ui::registerToolbarClass();
  if (toolbar_) plat::DestroyWindow(toolbar_), toolbar_ = 0;
  plat::RECT client;
  plat::GetClientRect(hWnd(), &client);
  toolbar_ = plat::CreateWindowEx(0, plat::kToolbarClass, title,
                                  plat::WS_CHILD | plat::WS_VISIBLE | styles, 0, 0, client.width(),
                                  client.height(), hWnd());
  if (!toolbar_) return S_FALSE;
  plat::SendMessage(toolbar_, plat::TB_BUTTONSTRUCTSIZE, sizeof(plat::TBBUTTON), 0);
  const plat::HIMAGELIST list =
      plat::ImageList_LoadImage(static_cast<plat::HINSTANCE>(hResource), resId, cx, grow, mask);
  if (!list) return S_FALSE;
  if (images_) plat::ImageList_Destroy(images_);
  images_ = list;
  plat::SendMessage(toolbar_, plat::TB_SETIMAGELIST, 0, static_cast<plat::LPARAM>(images_));
  return S_OK;
}

HRESULT CMenubarControl::LoadImageList(plat::Unknown* presentation, std::int32_t handler,
                                       std::int32_t hResource, std::uint32_t resId, std::int32_t cx,
                                       std::int32_t grow, std::uint32_t mask) {
  if (makeToolbar({}, plat::TBSTYLE_LIST | plat::TBSTYLE_FLAT | plat::TBSTYLE_TOOLTIPS, hResource,
                  resId, cx, grow, mask) != S_OK)
    return S_FALSE;
  const auto model = plat::query<guixml::IGuiXmlModel>(presentation);
  if (!model) return S_OK;
  handler_ = static_cast<plat::HWND>(handler);
  Variant answer;
  if (plat::failed(guarded([&] { return model->GetMenubarItems(&answer); }))) return S_FALSE;
  std::vector<Row> rows;
  if (!readRows(answer, 4, rows)) return S_OK;
  // Items outside every popup have no place on a toolbar: they keep their identifiers only.
  const plat::HMENU scratch = plat::CreatePopupMenu();
  std::uint32_t nextId = kFirstMenuCommand;
  buildRows(rows, scratch, BuildKind::Toolbar, handler_, nullptr, nextId);
  plat::DestroyMenu(scratch);
  return S_OK;
}

HRESULT CMenubarControl::LoadToolbarImageList(std::int32_t, std::int32_t hResource,
                                              std::uint32_t resId, std::int32_t cx,
                                              std::int32_t grow, std::uint32_t mask) {
  return makeToolbar("DTM Toolbar", plat::TBSTYLE_FLAT | plat::TBSTYLE_TOOLTIPS, hResource, resId,
                     cx, grow, mask) == S_OK
             ? S_OK
             : S_FALSE;
}

HRESULT CMenubarControl::AddButton(std::string_view item, std::int32_t cmd, std::int32_t,
                                   std::int32_t state, std::int32_t style) {
  if (!toolbar_) return S_FALSE;
  plat::TBBUTTON b;
  b.iBitmap = -1;
  b.idCommand = cmd;
  b.fsState = static_cast<std::uint8_t>(state & 0xFF);
  b.fsStyle = static_cast<std::uint8_t>(style & 0xFF);
  b.iString = PooledText(item);
  return plat::SendMessage(toolbar_, plat::TB_ADDBUTTONS, 1, reinterpret_cast<plat::LPARAM>(&b))
             ? S_OK
             : S_FALSE;
}

HRESULT CMenubarControl::AddToolbarButton(std::int32_t bmp, std::int32_t cmd, std::int32_t,
                                          std::int32_t state, std::int32_t style) {
  if (!toolbar_) return S_FALSE;
  plat::TBBUTTON b;
  b.iBitmap = bmp;
  b.idCommand = cmd + static_cast<std::int32_t>(kFirstMenuCommand);
  b.fsState = static_cast<std::uint8_t>(state & 0xFF);
  b.fsStyle = static_cast<std::uint8_t>(style & 0xFF);
  return plat::SendMessage(toolbar_, plat::TB_ADDBUTTONS, 1, reinterpret_cast<plat::LPARAM>(&b))
             ? S_OK
             : S_FALSE;
}

// --- observations and writes --------------------------------------------------------------------

HRESULT CMenubarControl::Update(sdk::SDKHANDLE observer, const Variant& value) {
  const auto cookie = static_cast<std::int64_t>(observer);
  const std::int64_t n = cookie / kCookieStride, k = cookie % kCookieStride;
  if (cookie < 0 || n >= static_cast<std::int64_t>(variables_.size()) || value.isNull())
    return S_OK;
  MenuVariable& v = *variables_[static_cast<std::size_t>(n)];
  const bool before = v.enabled();
  bool change = false;
  std::int32_t number = 0;
  switch (k) {
    case kValidity:
      if (WholeNumber(value, &number)) v.valid = number != 0;
      break;
    case kAvailability:
      if (WholeNumber(value, &number)) v.available = number != 0;
      break;
    case kEntries:
      if (value.vt() == kValueList && v.info.UpdateValidItems(value, 1) == S_OK)
        v.entriesKnown = change = true;
      break;
    case kValue:
      if (!WholeNumber(value, &number)) break;
      change = !v.valueKnown || number != v.value;
      v.valueKnown = true;
      v.value = number;
      break;
    default: return S_OK;
  }
  if (plat::IsMenu(v.parent) && (before != v.enabled() || (v.enabled() && change)))
    rebuildPopup(v, before != v.enabled());
  return S_OK;
}

void CMenubarControl::rebuildPopup(MenuVariable& v, bool stateChanged) {
  const plat::HMENU menu = plat::CreatePopupMenu();
  const auto& entries = v.info.m_items.validItems();
  // A list that names a value twice cannot take more identifiers than were reserved.
  const std::size_t shown = std::min(entries.size(), static_cast<std::size_t>(v.declaredEntries));
  for (std::size_t i = 0; i < shown; ++i) {
    const GuiFrameworkBase::EnumItem& entry = entries[i];
    const std::uint32_t id = v.firstId + static_cast<std::uint32_t>(i);
    std::string_view label = entry.text;
    if (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    const bool checked = v.valueKnown && entry.value == v.value;
    plat::AppendMenu(menu, plat::MF_STRING | (checked ? plat::MF_CHECKED : 0), id, label);
    if (id - kFirstMenuCommand < table_.size()) table_[id - kFirstMenuCommand].value = entry.value;
  }
  const auto position = static_cast<plat::UINT>(v.position);
  plat::DeleteMenu(v.parent, position, plat::MF_BYPOSITION);
  labels_.erase(v.popup);
  const plat::UINT state = v.enabled() ? 0 : plat::MF_GRAYED | plat::MF_DISABLED;
  if (v.onBar) {
    plat::InsertMenu(v.parent, position,
                     plat::MF_BYPOSITION | plat::MF_POPUP | plat::MF_OWNERDRAW | state, menu,
                     static_cast<std::uint64_t>(menu));
    labels_[menu] = v.caption;
  } else {
    plat::InsertMenu(v.parent, position, plat::MF_BYPOSITION | plat::MF_POPUP | state, menu,
                     v.caption);
  }
  v.popup = menu;
  // The bar shows the popup's caption and state only: a new list of entries in the same state
  // looks the same on the bar, so the bar is laid out and drawn again only for a new state.
  if (stateChanged) plat::DrawMenuBar(hWnd());
}

void CMenubarControl::writeEntry(const MenuCommandEntry& entry) {
  if (entry.variable < 0 || entry.variable >= static_cast<std::int32_t>(variables_.size())) return;
  if (!manager_) return;
  const MenuVariable& v = *variables_[static_cast<std::size_t>(entry.variable)];
  const auto access = v.online == 1 ? sdk::sdkATonline : sdk::sdkAToffline;
  plat::ComPtr<sdk::ISDKDDObjectID> menu, variable;
  manager_->GetObjectID(access, v.menuId, menu.put());
  manager_->GetObjectID(access, v.variableId, variable.put());
  if (!menu || !variable) return;
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  manager_->get_DDProcessing(processing.put());
  if (!processing) return;
  processing->StartMenu(menu.get(), nullptr);
  processing->EnterMenuObject(menu.get(), variable.get(), nullptr);
  processing->ExecuteMenuObject(menu.get(), variable.get(), Variant(entry.value), nullptr);
  processing->ExitMenuObject(menu.get(), variable.get(), nullptr);
  processing->ExitMenu(menu.get(), nullptr);
}

// --- messages -----------------------------------------------------------------------------------

void CMenubarControl::refreshModuleItems() {
  if (!resInfo_ || !moduleMenu_ || !plat::IsMenu(moduleMenu_)) return;
  for (const plat::UINT id : moduleCommands_) {
    std::int16_t checked = 0, enabled = -1;
    if (plat::failed(resInfo_->GetCommandState(static_cast<std::int32_t>(id), &checked, &enabled)))
      continue;
    plat::EnableMenuItem(moduleMenu_, id,
                         plat::MF_BYCOMMAND | (enabled ? plat::MF_ENABLED : plat::MF_GRAYED));
    plat::CheckMenuItem(moduleMenu_, id,
                        plat::MF_BYCOMMAND | (checked ? plat::MF_CHECKED : plat::MF_UNCHECKED));
  }
}

bool CMenubarControl::measureBar(std::int32_t* height) const {
  plat::MENUBARINFO info;
  if (!hWnd() || !plat::GetMenuBarInfo(hWnd(), plat::OBJID_MENU, 0, &info)) return false;
  *height = info.rcBar.height();
  return true;
}

void CMenubarControl::post(plat::HWND to, plat::WPARAM command, plat::LPARAM lParam) {
  if (to) plat::PostMessage(to, plat::WM_COMMAND, command, lParam);
}

plat::LPARAM CMenubarControl::postedText(const std::string& text) {
  return reinterpret_cast<plat::LPARAM>(PooledText(text));
}

void CMenubarControl::postHeightChange(std::int32_t height) {
  barHeight_ = height;
  post(handler_, guixml::WM_MENUHEIGHTCHANGED, height);
}

bool CMenubarControl::onCommand(plat::WPARAM wParam, plat::LPARAM lParam, plat::LRESULT& result) {
  refreshModuleItems();
  if (wParam == guixml::WM_KW_ACCELERATOR) {
    const auto* msg = reinterpret_cast<const plat::MSG*>(lParam);
    if (!msg || !accelerators_ || msg->message < kFirstKeyMessage || msg->message > kLastKeyMessage)
      return false;
    if (!plat::TranslateAccelerator(hWnd(), accelerators_, msg)) return false;
    result = 1;
    return true;
  }
  if (wParam >= kFirstMenuCommand && wParam - kFirstMenuCommand < table_.size()) {
    const MenuCommandEntry entry = table_[wParam - kFirstMenuCommand];
    result = 1;
    if (entry.notACommand) return true;
    switch (entry.action) {
      case guixml::kMODULE:
        post(entry.handler, guixml::WM_DISPLAYMODULE, postedText(entry.target));
        break;
      case guixml::kSETLANGUAGE:
        post(entry.handler, guixml::WM_SETLANGUAGE, postedText(entry.target));
        break;
      case guixml::kENUM: writeEntry(entry); break;
      default: post(entry.handler, kTargetCommand, postedText(entry.target)); break;
    }
    return true;
  }
  if (resInfo_) {
    resInfo_->OnCommand(static_cast<std::int16_t>(wParam & 0xFFFF));
    result = 1;
    return true;
  }
  if (wParam == kHelpCommand) {
    post(handler_, kHelpCommand, lParam);
    result = 1;
    return true;
  }
  return false;
}

void CMenubarControl::onSize() {
  std::int32_t measured = 0;
  if (!measureBar(&measured)) return;
  if (measured != barHeight_) postHeightChange(measured);
  plat::RECT r;
  plat::GetWindowRect(hWnd(), &r);
  plat::MoveWindow(hWnd(), 0, r.height() - barHeight_, r.width(), r.height());
}

plat::HFONT CMenubarControl::captionFont() {
  if (font_) return font_;
  plat::LOGFONT font;
  if (plat::SystemParametersInfo(plat::SPI_GETICONTITLELOGFONT, sizeof font, &font, 0))
    font_ = plat::CreateFontIndirect(font);
  return font_;
}

void CMenubarControl::onMeasureItem(plat::MEASUREITEMSTRUCT& m) {
  const auto it = labels_.find(m.itemID);
  const std::string caption = it == labels_.end() ? std::string() : it->second;
  plat::SIZE size{0, 0};
  const plat::HDC dc = plat::GetDC(hWnd());
  const plat::HGDIOBJ old = plat::SelectObject(dc, captionFont());
  plat::GetTextExtentPoint32(dc, caption, &size);
  plat::SelectObject(dc, old);
  plat::ReleaseDC(hWnd(), dc);
  // The bar's own room around a caption, as it spaces its text items, so that the captions
  // read apart ("View", "Language") rather than as one line.
  m.itemWidth = static_cast<plat::UINT>(size.cx + 2 + plat::kMenuBarItemPadding);
  m.itemHeight = static_cast<plat::UINT>(barHeight_);
}

void CMenubarControl::onDrawItem(const plat::DRAWITEMSTRUCT& d) {
  refreshModuleItems();
  const plat::COLORREF face = plat::GetSysColor(plat::COLOR_BTNFACE);
  if (!faceBrush_ || face != face_) {
    if (faceBrush_) plat::DeleteObject(faceBrush_);
    faceBrush_ = plat::CreateSolidBrush(face);
    face_ = face;
  }
  const auto found = labels_.find(d.itemID);
  const std::string caption = found == labels_.end() ? std::string() : found->second;
  const plat::HDC dc = d.hDC;
  const plat::HGDIOBJ oldFont = plat::SelectObject(dc, captionFont());
  plat::SetBkMode(dc, plat::TRANSPARENT);
  std::int32_t measured = 0;
  plat::MENUBARINFO bar;
  const bool barKnown = plat::GetMenuBarInfo(hWnd(), plat::OBJID_MENU, 0, &bar);
  if (barKnown) {
    measured = bar.rcBar.height();
    if (measured != barHeight_) postHeightChange(measured);
  }
  plat::POINT cursor{};
  const bool cursorKnown = barKnown && plat::GetCursorPos(&cursor);
  // Whether the pointer lies on a rectangle of the bar (its items' coordinates).
  const auto pointerOn = [&](const plat::RECT& item) {
    const std::int32_t x = cursor.x - bar.rcBar.left;
    return cursorKnown && x >= item.left && x < item.right && cursor.y >= bar.rcBar.top &&
           cursor.y < bar.rcBar.bottom;
  };
  // The item framed last goes flat again once the pointer has left it: the whole bar may be
  // drawn item by item, and an item the pointer is still on keeps its frame.
  if (hot_.set && hot_.framed && hot_.id != d.itemID && !pointerOn(hot_.rect)) {
    plat::FillRect(dc, hot_.rect, faceBrush_);
    const auto hotCaption = labels_.find(hot_.id);
    if (hotCaption != labels_.end()) {
      plat::SetTextColor(
          dc, plat::GetSysColor(hot_.grayed ? plat::COLOR_GRAYTEXT : plat::COLOR_BTNTEXT));
      plat::TextOut(dc, hot_.text.x, hot_.text.y, DrawnCaption(hotCaption->second));
    }
  }
  const plat::RECT& r = d.rcItem;
  // Raised under the pointer, pressed (the frame's colours the other way round) while the item's
  // popup is open.
  const bool open = (d.itemState & plat::ODS_SELECTED) != 0;
  const bool framed = open || pointerOn(r) || (d.itemState & plat::ODS_HOTLIGHT) != 0;
  if (framed) {
    plat::HPEN light =
        plat::CreatePen(plat::PS_SOLID, 1, plat::GetSysColor(plat::COLOR_BTNHIGHLIGHT));
    plat::HPEN dark = plat::CreatePen(plat::PS_SOLID, 1, plat::GetSysColor(plat::COLOR_BTNSHADOW));
    if (open) std::swap(light, dark);
    const plat::HGDIOBJ oldPen = plat::SelectObject(dc, light);
    plat::MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    plat::LineTo(dc, r.left, r.top);
    plat::LineTo(dc, r.right - 1, r.top);
    plat::SelectObject(dc, dark);
    plat::LineTo(dc, r.right - 1, r.bottom - 1);
    plat::LineTo(dc, r.left, r.bottom - 1);
    plat::SelectObject(dc, oldPen);
    plat::DeleteObject(light);
    plat::DeleteObject(dark);
  }
  plat::SIZE size{0, 0};
  plat::GetTextExtentPoint32(dc, caption, &size);
  const plat::POINT at{r.left + (r.width() - size.cx) / 2, r.top + (r.height() - size.cy) / 2};
  const bool grayed = (d.itemState & (plat::ODS_GRAYED | plat::ODS_DISABLED)) != 0;
  plat::SetTextColor(dc, plat::GetSysColor(grayed ? plat::COLOR_GRAYTEXT : plat::COLOR_BTNTEXT));
  plat::TextOut(dc, at.x, at.y, DrawnCaption(caption));
  plat::SelectObject(dc, oldFont);
  // Another item that keeps its frame stays the one to put flat later.
  if (framed || !hot_.framed || !pointerOn(hot_.rect))
    hot_ = HotItem{true, r, at, d.itemID, grayed, framed};
}

bool CMenubarControl::dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                    plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_COMMAND: return onCommand(wParam, lParam, result);
    case plat::WM_ENTERIDLE: refreshModuleItems(); return false;
    case plat::WM_SIZE: onSize(); return false;
    case plat::WM_MEASUREITEM: {
      auto* m = reinterpret_cast<plat::MEASUREITEMSTRUCT*>(lParam);
      if (!m || m->CtlType != plat::ODT_MENU || !labels_.count(m->itemID)) return false;
      onMeasureItem(*m);
      result = 1;
      return true;
    }
    case plat::WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const plat::DRAWITEMSTRUCT*>(lParam);
      if (!d || d->CtlType != plat::ODT_MENU || !labels_.count(d->itemID)) return false;
      onDrawItem(*d);
      result = 1;
      return true;
    }
    default: return false;
  }
}

}  // namespace CRVH__000DtmMenuCtrl
