// The navigation tree control's members, module addition and the dialog's messages.
#include "guifw/navigation/src/navigation_ctrl_object.h"

#include <algorithm>
#include <climits>

#include "guifw/basedisplay/target_binding.h"
#include "guifw/navigation/src/navigation_resources.h"
#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/system_values.h"

namespace CRVH__000DtmNavigationCtrl {

using namespace plat;
namespace gx = CRVH__000GUIXMLREADERLib;

namespace {

constexpr std::size_t kMaxFeatureText = 11;

HRESULT pointerMissing() { return E_POINTER; }

// The bitmap's 16-pixel cells appended to the list, the mask colour transparent; the bitmap
// goes.
void addBitmapCells(HIMAGELIST list, HBITMAP bitmap, COLORREF mask) {
  if (const auto pixels = bitmapImage(bitmap)) ui::addImageCells(list, *pixels, mask);
  DeleteObject(bitmap);
}

}  // namespace

int featureNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

NavigationCtrl::NavigationCtrl()
    : ControlFaces(NavigationLibraryInstance(), kControlDialog),
      tabs_(NavigationLibraryInstance()) {
  imageLists_.push_back(ImageList_Create(16, 16, ILC_MASK | ILC_COLOR32, 8, 8));
}

NavigationCtrl::~NavigationCtrl() {
  if (tabFont_) DeleteObject(tabFont_);
  for (HIMAGELIST list : imageLists_)
    if (list) ImageList_Destroy(list);
  lastMenu_ = Variant();
}

HRESULT NavigationCtrl::InterfaceSupportsErrorInfo(const Iid& riid) {
  return riid == INavigationCtrl::iid ? S_OK : S_FALSE;
}

CTreeListCtrl* NavigationCtrl::treeWithItem(std::int32_t module, std::int32_t item) {
  CTreeListCtrl* t = tabs_.tree(module);
  return t && t->isItem(item) ? t : nullptr;
}

// ---- Modules --------------------------------------------------------------------------------

int NavigationCtrl::integerFeature(std::string_view module, std::string_view name, int fallback) {
  if (!model_ || module.empty() || name.empty()) return fallback;
  std::string value;
  if (failed(model_->GetModuleFeature(module, name, &value))) return fallback;
  if (value.empty() || value.size() > kMaxFeatureText) return fallback;
  return featureNumber(value);
}

HRESULT NavigationCtrl::AddModule(std::string_view strIconPath, std::string_view strLabel,
                                  std::int32_t nImageListID, std::string_view strLanguage,
                                  std::string_view strModuleId, std::int32_t* pnModuleID) {
  return boundary([&]() -> HRESULT {
    if (!model_) return pointerMissing();
    std::string text;
    HRESULT hr = model_->GetModuleFeature(strModuleId, "InitialTreeMenuItemsShow", &text);
    if (failed(hr)) return hr;
    showMenuItems_ = text != "Disabled";

    const int module = static_cast<int>(tabs_.trees.size());
    if (pnModuleID) *pnModuleID = module;
    auto tree = std::make_unique<CTreeListCtrl>(tabs_, NavigationLibraryInstance());
    if (!tabs_.m_hWnd || !tree->Create(tabs_.m_hWnd, kFirstTreeList + module)) return E_FAIL;
    tree->m_language = std::string(strLanguage);
    tree->m_moduleId = std::string(strModuleId);

    const int labelWidth =
        integerFeature(strModuleId, "InitialTreeColumnLabelWidth", TREE_COLUMN_LABEL_WIDTH);
    const int valueWidth =
        integerFeature(strModuleId, "InitialTreeColumnValueWidth", TREE_COLUMN_VALUE_WIDTH);
    const int unitWidth =
        integerFeature(strModuleId, "InitialTreeColumnUnitWidth", TREE_COLUMN_UNIT_WIDTH);
    tree->m_expandLevels =
        integerFeature(strModuleId, "InitialMenuExpandLevels", TREE_INITIAL_MENU_EXPAND_LEVELS);

    hr = model_->GetGuiLabel("naviColumnHeadLabel", &text);
    if (failed(hr)) return hr;
    tree->InsertColumn(TREE_COLUMN_ID_LABEL, text, LVCFMT_LEFT, labelWidth);

    hr = model_->GetModuleFeature(strModuleId, "TreeValueUnitColumnsShow", &text);
    if (failed(hr)) return hr;
    if (text != "Disabled") {
      hr = model_->GetGuiLabel("naviColumnHeadValue", &text);
      if (failed(hr)) return hr;
      tree->InsertColumn(TREE_COLUMN_ID_VALUE, text, LVCFMT_RIGHT, valueWidth);
      hr = model_->GetGuiLabel("naviColumnHeadUnit", &text);
      if (failed(hr)) return hr;
      tree->InsertColumn(TREE_COLUMN_ID_UNIT, text, LVCFMT_LEFT, unitWidth);
    }

    if (nImageListID >= 0 && nImageListID < static_cast<std::int32_t>(imageLists_.size()))
      tree->SetSmallImages(imageLists_[static_cast<std::size_t>(nImageListID)]);
    tabs_.trees.push_back(std::move(tree));

    int image = 0;
    if (const auto icon = static_cast<HICON>(
            LoadImage(0, strIconPath, IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE))) {
      const int added = ImageList_ReplaceIcon(tabs_.tabImages, -1, icon);
      DestroyIcon(icon);
      if (added >= 0) image = added;
    }
    SendMessage(tabs_.m_hWnd, TCM_SETIMAGELIST, 0, static_cast<LPARAM>(tabs_.tabImages));
    const std::string label(strLabel);
    TCITEM tab;
    tab.mask = TCIF_TEXT | TCIF_IMAGE;
    tab.pszText = label.c_str();
    tab.iImage = image;
    SendMessage(tabs_.m_hWnd, TCM_INSERTITEM, static_cast<WPARAM>(module),
                reinterpret_cast<LPARAM>(&tab));
    if (module == 0) {
      // The layer's tab control selects no tab of its own accord: the first one then.
      const auto selected = static_cast<int>(SendMessage(tabs_.m_hWnd, TCM_GETCURSEL, 0, 0));
      tabs_.Activate(selected >= 0 ? selected : 0);
    }
    ShowWindow(tabs_.m_hWnd, SW_SHOW);
    if (!tabFont_) {
      LOGFONT lf;
      if (SystemParametersInfo(SPI_GETICONTITLELOGFONT, 0, &lf, 0))
        tabFont_ = CreateFontIndirect(lf);
    }
    if (tabFont_) SendMessage(tabs_.m_hWnd, WM_SETFONT, static_cast<WPARAM>(tabFont_), TRUE);
    return S_OK;
  });
}

HRESULT NavigationCtrl::OnLanguageIDChangeModuleItem(std::int32_t nModuleID,
                                                     std::string_view strLabel,
                                                     std::string_view strLang) {
  return boundary([&]() -> HRESULT {
    CTreeListCtrl* t = tabs_.tree(nModuleID);
    if (!t) return E_FAIL;
    t->m_language = std::string(strLang);
    const std::string label(strLabel);
    TCITEM tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = label.c_str();
    if (!SendMessage(tabs_.m_hWnd, TCM_SETITEM, static_cast<WPARAM>(nModuleID),
                     reinterpret_cast<LPARAM>(&tab)))
      return E_FAIL;
    if (!model_) return S_OK;
    constexpr std::string_view kHeadings[] = {"naviColumnHeadLabel", "naviColumnHeadValue",
                                              "naviColumnHeadUnit"};
    for (int c = 0; c < 3; ++c) {
      std::string text;
      if (failed(model_->GetGuiLabel(kHeadings[c], &text))) return S_OK;
      t->SetColumnHeading(c, text);
    }
    return S_OK;
  });
}

HRESULT NavigationCtrl::SetActiveModule(std::int32_t nModuleID) {
  return boundary([&] {
    if (tabs_.tree(nModuleID)) tabs_.Activate(nModuleID);
  });
}

HRESULT NavigationCtrl::GetActiveModule(std::int32_t* pnModuleID) {
  if (!pnModuleID) return E_POINTER;
  if (!tabs_.trees.empty()) *pnModuleID = tabs_.active;
  return S_OK;
}

HRESULT NavigationCtrl::SetCmdHandlerWnd(std::int32_t hwndCmdHandler) {
  commandWindow_ = static_cast<HWND>(hwndCmdHandler);
  if (!tabs_.m_hWnd) return S_FALSE;
  tabs_.commandWindow = commandWindow_;
  return S_OK;
}

HRESULT NavigationCtrl::GetControlWindow(std::int32_t* controlWnd) {
  if (!controlWnd) return E_POINTER;
  const CTreeListCtrl* t = tabs_.tree(tabs_.active);
  *controlWnd = t ? static_cast<std::int32_t>(t->m_hWnd) : 0;
  return S_OK;
}

HRESULT NavigationCtrl::KWSetFocus() {
  return boundary([&] {
    if (const CTreeListCtrl* t = tabs_.tree(tabs_.active); t && t->m_hWnd) SetFocus(t->m_hWnd);
  });
}

// ---- Image lists ----------------------------------------------------------------------------

HRESULT NavigationCtrl::LoadStdImageList(std::int32_t hResource, std::int32_t nResID,
                                         std::uint32_t crMask) {
  return boundary([&]() -> HRESULT {
    if (hResource == 0 || imageLists_.empty() || !imageLists_[0]) return E_FAIL;
    const HBITMAP bitmap =
        LoadBitmap(static_cast<HINSTANCE>(hResource), static_cast<std::uint32_t>(nResID));
    if (!bitmap) return E_FAIL;
    addBitmapCells(imageLists_[0], bitmap, crMask);
    return S_OK;
  });
}

HRESULT NavigationCtrl::LoadUserImageList(std::int32_t hResource, std::int32_t nResID,
                                          std::uint32_t crMask, std::int32_t* pnImageListID) {
  if (!pnImageListID) return E_POINTER;
  *pnImageListID = -1;
  return boundary([&]() -> HRESULT {
    if (hResource == 0) return E_FAIL;
    const HBITMAP bitmap =
        LoadBitmap(static_cast<HINSTANCE>(hResource), static_cast<std::uint32_t>(nResID));
    if (!bitmap) return E_FAIL;
    const HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR32, 8, 8);
    addBitmapCells(list, bitmap, crMask);
    imageLists_.push_back(list);
    *pnImageListID = static_cast<std::int32_t>(imageLists_.size() - 1);
    return S_OK;
  });
}

HRESULT NavigationCtrl::LoadUserImageListFromFile(std::string_view strBmpPath, std::uint32_t crMask,
                                                  std::int32_t* pnImageListID) {
  if (!pnImageListID) return E_POINTER;
  *pnImageListID = -1;
  return boundary([&]() -> HRESULT {
    const auto bitmap =
        static_cast<HBITMAP>(LoadImage(0, strBmpPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap) return S_FALSE;
    const HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR32, 8, 8);
    addBitmapCells(list, bitmap, crMask);
    imageLists_.push_back(list);
    *pnImageListID = static_cast<std::int32_t>(imageLists_.size() - 1);
    return S_OK;
  });
}

// ---- Items ----------------------------------------------------------------------------------

HRESULT NavigationCtrl::AddRootMenu(std::int32_t nModuleID, std::string_view strID,
                                    std::string_view strLabel, std::int32_t nIconID,
                                    std::int32_t nType, std::int32_t* pnItemHandle) {
  return InsertTreeItem(nModuleID, -1, strID, strLabel, nIconID, nType, pnItemHandle);
}

HRESULT NavigationCtrl::InsertTreeItem(std::int32_t nModuleID, std::int32_t nParentItem,
                                       std::string_view strID, std::string_view strLabel,
                                       std::int32_t nIconID, std::int32_t nType,
                                       std::int32_t* pnItemHandle) {
  return boundary([&]() -> HRESULT {
    CTreeListCtrl* t = tabs_.tree(nModuleID);
    if (!t) return S_FALSE;
    const int handle = t->InsertItem(nParentItem, strID, strLabel, nIconID, nType, showMenuItems_);
    if (pnItemHandle) *pnItemHandle = handle;
    return S_OK;
  });
}

HRESULT NavigationCtrl::UpdateVariable(std::int32_t nModuleID, std::int32_t nItemHandle,
                                       std::string_view strValue) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nItemHandle)) t->SetValue(nItemHandle, strValue);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateVariableUnit(std::int32_t nModuleID, std::int32_t nItemHandle,
                                           std::string_view strUnit) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nItemHandle)) t->SetUnit(nItemHandle, strUnit);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateLabel(std::int32_t nModuleID, std::int32_t nTreeItem,
                                    std::string_view bstrLabel) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nTreeItem))
      t->SetItemText(nTreeItem, 0, bstrLabel);
  });
  return S_OK;
}

HRESULT NavigationCtrl::OnLanguageIDChangeTreeItem(std::int32_t nModuleID, std::int32_t nTreeItem,
                                                   std::string_view strLabel) {
  return UpdateLabel(nModuleID, nTreeItem, strLabel);
}

HRESULT NavigationCtrl::UpdateIcon(std::int32_t nModuleID, std::int32_t nTreeItem,
                                   std::int32_t iIcon) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nTreeItem)) t->SetIcon(nTreeItem, iIcon);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateValidity(std::int32_t nModuleID, std::int32_t nItemHandle,
                                       std::int32_t varValidity) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nItemHandle))
      t->SetValidity(nItemHandle, varValidity != 0);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateDisplayValidity(std::int32_t nModuleID, std::int32_t nItemHandle,
                                              std::int32_t varDisplayValidity) {
  (void)boundary([&] {
    CTreeListCtrl* t = treeWithItem(nModuleID, nItemHandle);
    if (!t) return;
    if (commandWindow_)
      SendMessage(commandWindow_,
                  varDisplayValidity != 0 ? WM_DISPLAYVALIDITYSET : WM_DISPLAYVALIDITYRESET,
                  static_cast<WPARAM>(nModuleID), nItemHandle);
    if ((t = treeWithItem(nModuleID, nItemHandle)))
      t->SetDisplayValidity(nItemHandle, varDisplayValidity != 0);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateMenuVisibilty(std::int32_t nModuleID, std::int32_t nTreeItem,
                                            std::int32_t bMenuVisible) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nTreeItem))
      t->SetMenuVisible(nTreeItem, bMenuVisible != 0);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateMenu(std::int32_t nModuleID, std::int32_t nItemHandle,
                                   const Variant& vari) {
  (void)boundary([&] {
    CTreeListCtrl* t = treeWithItem(nModuleID, nItemHandle);
    if (!t) return;
    t->ApplyMenu(nItemHandle, vari);
    if (!commandWindow_) return;
    lastMenu_ = vari;
    SendMessage(commandWindow_, WM_ITEMGOTMENU, static_cast<WPARAM>(nModuleID), nItemHandle);
  });
  return S_OK;
}

HRESULT NavigationCtrl::GetLastMenu(Variant* varMenu) {
  if (!varMenu) return E_POINTER;
  return boundary([&] { *varMenu = lastMenu_; });
}

HRESULT NavigationCtrl::SetConditionalLabels(std::int32_t nModuleID, std::int32_t nTreeItem,
                                             const Variant& varCondLabels) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nTreeItem))
      t->SetConditionalLabels(nTreeItem, varCondLabels);
  });
  return S_OK;
}

HRESULT NavigationCtrl::UpdateLabelRef(std::int32_t nModuleID, std::int32_t nTreeItem,
                                       const Variant& varLabelRef) {
  (void)boundary([&] {
    if (CTreeListCtrl* t = treeWithItem(nModuleID, nTreeItem))
      t->UpdateLabelRef(nTreeItem, varLabelRef);
  });
  return S_OK;
}

HRESULT NavigationCtrl::SelectTreeItem(std::int32_t nModuleID, std::int32_t nTreeItem,
                                       std::int32_t forward) {
  return boundary([&] {
    CTreeListCtrl* t = tabs_.tree(nModuleID);
    if (!t || nTreeItem < 0) return;
    tabs_.Activate(nModuleID);
    t->SelectItem(nTreeItem, forward != 0);
  });
}

HRESULT NavigationCtrl::ExpandRoot(std::int32_t nModuleID) {
  (void)boundary([&] {
    CTreeListCtrl* t = tabs_.tree(nModuleID);
    if (!t || !commandWindow_) return;
    for (int r = 0; r < t->itemCount(); ++r)
      if (t->item(r).level == 0)
        SendMessage(commandWindow_, WM_ITEMEXPANDED, static_cast<WPARAM>(nModuleID), r);
    if ((t = tabs_.tree(nModuleID))) t->ExpandRoots();
  });
  return S_OK;
}

HRESULT NavigationCtrl::ExpandTreePath(std::string_view sTreePath) {
  return boundary([&] {
    const auto slash = sTreePath.find('/');
    if (slash == std::string_view::npos || slash == 0) return;
    const std::string_view module = sTreePath.substr(0, slash);
    for (std::size_t m = 0; m < tabs_.trees.size(); ++m) {
      if (tabs_.trees[m]->m_moduleId != module) continue;
      tabs_.Activate(static_cast<int>(m));
      if (CTreeListCtrl* t = tabs_.tree(static_cast<int>(m)))
        t->ExpandPath(sTreePath.substr(slash + 1));
      return;
    }
  });
}

HRESULT NavigationCtrl::Initialize(Unknown* punkModel, Unknown* punkManager) {
  const HRESULT hr = CRVH__000DtmBaseDisplayCtrl::BindTarget(punkModel, model_);
  if (failed(hr)) return hr;
  return CRVH__000DtmBaseDisplayCtrl::BindTarget(punkManager, manager_);
}

// ---- The dialog's messages ------------------------------------------------------------------

LRESULT NavigationCtrl::onNotify(NMHDR& header, bool& handled) {
  handled = false;
  if (header.hwndFrom == tabs_.m_hWnd && tabs_.m_hWnd) {
    if (header.code == TCN_SELCHANGE) {
      const int module = static_cast<int>(SendMessage(tabs_.m_hWnd, TCM_GETCURSEL, 0, 0));
      tabs_.Activate(module);
      // The tab the user chose shows its tree's selected item's page, as a click on it would.
      if (CTreeListCtrl* t = tabs_.tree(module); t && commandWindow_ && tabs_.active == module) {
        const int item = t->itemOfRow(t->selectedRow());
        if (item >= 0)
          SendMessage(commandWindow_, WM_SELCHANGED, static_cast<WPARAM>(module), item);
      }
    }
    return 0;
  }
  return tabs_.RouteListNotify(header, handled);
}

bool NavigationCtrl::dialogMessage(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_INITDIALOG:
      if (tabs_.SubclassWindow(GetDlgItem(hWnd(), kTabControlItem))) initialised_ = true;
      return false;
    case WM_SIZE:
      if (initialised_ && tabs_.m_hWnd) {
        RECT client;
        GetClientRect(hWnd(), &client);
        MoveWindow(tabs_.m_hWnd, 0, 0, client.width(), client.height());
        tabs_.Layout();
      }
      return false;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (!header) return false;
      bool handled = false;
      try {
        result = onNotify(*header, handled);
      } catch (...) {
        result = 0;
      }
      return handled;
    }
    case WM_SETCURSOR: {
      const CTreeListCtrl* t = tabs_.tree(tabs_.active);
      result = commandWindow_ && t && t->BusyCursorTest() ? TRUE : FALSE;
      return true;
    }
    default:
      if (msg == static_cast<UINT>(gx::WM_KW_SETFOCUS) ||
          msg == static_cast<UINT>(gx::WM_KW_KILLFOCUS)) {
        result = 1;
        return true;
      }
      return false;
  }
}

}  // namespace CRVH__000DtmNavigationCtrl
