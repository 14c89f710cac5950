// The navigation tree control: a composite control whose dialog holds the module tab window;
// the members of INavigationCtrl on the trees, and the dialog's messages.
#pragma once

#include <string>
#include <vector>

#include "guifw/navigation/navigation_ctrl.h"
#include "guifw/navigation/src/module_tab_window.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmNavigationCtrl {

class NavigationCtrl final
    : public plat::ui::CompositeControlFaces<INavigationCtrl,
                                             CRVH__000GUIXMLREADERLib::ISupportErrorInfo> {
 public:
  NavigationCtrl();
  ~NavigationCtrl() override;

  HRESULT UpdateMenu(std::int32_t nModuleID, std::int32_t nItemHandle,
                     const plat::Variant& vari) override;
  HRESULT UpdateVariable(std::int32_t nModuleID, std::int32_t nItemHandle,
                         std::string_view strValue) override;
  HRESULT AddModule(std::string_view strIconPath, std::string_view strLabel,
                    std::int32_t nImageListID, std::string_view strLanguage,
                    std::string_view strModuleId, std::int32_t* pnModuleID) override;
  HRESULT LoadStdImageList(std::int32_t hResource, std::int32_t nResID,
                           std::uint32_t crMask) override;
  HRESULT LoadUserImageList(std::int32_t hResource, std::int32_t nResID, std::uint32_t crMask,
                            std::int32_t* pnImageListID) override;
  HRESULT LoadUserImageListFromFile(std::string_view strBmpPath, std::uint32_t crMask,
                                    std::int32_t* pnImageListID) override;
  HRESULT SetActiveModule(std::int32_t nModuleID) override;
  HRESULT GetActiveModule(std::int32_t* pnModuleID) override;
  HRESULT AddRootMenu(std::int32_t nModuleID, std::string_view strID, std::string_view strLabel,
                      std::int32_t nIconID, std::int32_t nType,
                      std::int32_t* pnItemHandle) override;
  HRESULT InsertTreeItem(std::int32_t nModuleID, std::int32_t nParentItem, std::string_view strID,
                         std::string_view strLabel, std::int32_t nIconID, std::int32_t nType,
                         std::int32_t* pnItemHandle) override;
  HRESULT UpdateVariableUnit(std::int32_t nModuleID, std::int32_t nItemHandle,
                             std::string_view strUnit) override;
  HRESULT SetCmdHandlerWnd(std::int32_t hwndCmdHandler) override;
  HRESULT SelectTreeItem(std::int32_t nModuleID, std::int32_t nTreeItem,
                         std::int32_t forward) override;
  HRESULT Disconnect() override { return plat::S_OK; }
  HRESULT SetStatus(std::int16_t) override { return plat::S_OK; }
  HRESULT GetControlWindow(std::int32_t* controlWnd) override;
  HRESULT KWSetFocus() override;
  HRESULT OnLanguageIDChangeTreeItem(std::int32_t nModuleID, std::int32_t nTreeItem,
                                     std::string_view strLabel) override;
  HRESULT UpdateValidity(std::int32_t nModuleID, std::int32_t nItemHandle,
                         std::int32_t varValidity) override;
  HRESULT ExpandRoot(std::int32_t nModuleID) override;
  HRESULT OnLanguageIDChangeModuleItem(std::int32_t nModuleID, std::string_view strLabel,
                                       std::string_view strLang) override;
  HRESULT SetConditionalLabels(std::int32_t nModuleID, std::int32_t nTreeItem,
                               const plat::Variant& varCondLabels) override;
  HRESULT UpdateLabelRef(std::int32_t nModuleID, std::int32_t nTreeItem,
                         const plat::Variant& varLabelRef) override;
  HRESULT GetLastMenu(plat::Variant* varMenu) override;
  HRESULT UpdateLabel(std::int32_t nModuleID, std::int32_t nTreeItem,
                      std::string_view bstrLabel) override;
  HRESULT Initialize(plat::Unknown* punkModel, plat::Unknown* punkManager) override;
  HRESULT UpdateDisplayValidity(std::int32_t nModuleID, std::int32_t nItemHandle,
                                std::int32_t varDisplayValidity) override;
  HRESULT UpdateIcon(std::int32_t nModuleID, std::int32_t nTreeItem, std::int32_t iIcon) override;
  HRESULT UpdateMenuVisibilty(std::int32_t nModuleID, std::int32_t nTreeItem,
                              std::int32_t bMenuVisible) override;
  HRESULT ExpandTreePath(std::string_view sTreePath) override;

  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  friend struct NavigationCtrlProbe;

  // The item's tree, or null for a module or item that is not there.
  CTreeListCtrl* treeWithItem(std::int32_t module, std::int32_t item);
  // An integer feature of the module, or the default.
  int integerFeature(std::string_view module, std::string_view name, int fallback);
  plat::LRESULT onNotify(plat::NMHDR& header, bool& handled);

  std::vector<plat::HIMAGELIST> imageLists_;
  plat::HWND commandWindow_ = 0;
  plat::Variant lastMenu_;
  plat::HFONT tabFont_ = 0;
  plat::ComPtr<CRVH__000GUIXMLREADERLib::IGuiXmlModel> model_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  bool showMenuItems_ = true;
  bool initialised_ = false;
  ModuleTabWindow tabs_;
};

// The integer a feature's text gives: leading white space and a sign, then decimal digits up to
// the first other character (0 without any), kept within 32 bits.
int featureNumber(std::string_view text);

}  // namespace CRVH__000DtmNavigationCtrl
