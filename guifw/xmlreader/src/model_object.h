// The model object the frame creates for each GUI: IGuiXmlModel over one GuiModel.
#pragma once

#include "guifw/xmlreader/src/gui_model.h"
#include "interfaces/guifw/gui_xml_model.h"

namespace CRVH__000GuiXmlReader {

class GuiXmlModel final : public plat::Implements<IGuiXmlModel, ISupportErrorInfo> {
 public:
  HRESULT Initialize(std::string_view bstrDirectory, std::string_view bstrXMLFile,
                     std::string_view bstrXMLLocalizedFile, std::string_view bstrLangID,
                     std::int32_t lFunctionID, std::int32_t lWndProgress) override;
  HRESULT GetLanguage(std::string* pbstrLangID) override;
  HRESULT SetLanguage(std::string_view bstrLangID) override;
  HRESULT GetSupportedLanguages(plat::Variant* pvarLanguages) override;
  HRESULT GetHelpFilePath(std::int32_t lHelpFileType, std::string* pbstrHelpFilePath,
                          AnchorType* anchorType) override;
  HRESULT GetTabModules(std::int32_t isTab, plat::Variant* pvarModuleID) override;
  HRESULT GetModuleIcon(std::string_view bstrModuleID, std::string* pbstrIconPath) override;
  HRESULT GetModuleRootMenus(std::string_view bstrModuleID, plat::Variant* pvarRootMenus) override;
  HRESULT GetModuleTreeIconList(std::string_view bstrModuleID, std::string* pbstrIconList) override;
  HRESULT GetModuleInfo(std::string_view bstrModuleID, std::string* pbstrModuleName,
                        std::string* pbstrIcon, std::string* pbstrTreeIcons,
                        std::string* pbstrHelpFilePath) override;
  HRESULT GetExternModulePath(std::string_view bstrModuleID,
                              std::string* pbstrExternModulePath) override;
  HRESULT GetMenuItems(std::string_view bstrModuleID, std::string_view bstrMenuID,
                       plat::Variant* pvarItems) override;
  HRESULT GetDisplayItems(std::string_view, std::string_view, std::string*, plat::Variant*,
                          std::int32_t*) override;
  HRESULT GetDisplayInfo(std::string_view, std::string_view, std::string*, DisplayType*,
                         std::string*) override;
  HRESULT GetDisplayButtonNav(std::string_view, std::string_view, std::string*, std::string*,
                              std::string*, std::string*, std::string*) override;
  HRESULT GetItemInfo(std::string_view bstrModuleID, std::string_view bstrParentMenuID,
                      std::string_view bstrItemID, std::string* pbstrLabel,
                      std::int32_t* pIsConditionalLabel, std::int32_t* pIconID,
                      std::string* pbstrDisplayID, ItemType* penType) override;
  HRESULT GetLogo(LogoType, plat::Variant*) override;
  HRESULT GetMetaVarRef(plat::Variant*) override;
  HRESULT GetParameterType(std::string_view bstrParameterID, ParType enParType, VarType* penVarType,
                           HandlingType* penHandlingType) override;
  HRESULT GetParameterInfo(std::string_view bstrParameterID, std::string_view bstrLabelRef,
                           std::string_view bstrLegend, ParType enParType, std::string* pbstrValue,
                           std::string* pbstrLabel, std::int32_t* nIsConditionalLabel,
                           std::string* pbstrToolTip, std::string* pbstrHelpTopic,
                           std::string* pbstrHelpRef) override;
  HRESULT GetParameterDatatype(std::string_view bstrParameterID, ParType enParType,
                               VarType* penVarType, std::int32_t* nSizeInBit,
                               std::int32_t* nConditionalAttribute, std::string* pbstrStorage,
                               std::string* pbstrHandling) override;
  HRESULT GetParameterFormat(std::string_view bstrParameterID, ParType enParType,
                             std::string* pbstrFormat, std::string* pbstrAlignment,
                             DisplayCondition* nDisplayCondition, std::string* pbstrStyle,
                             std::int32_t* pbIsConditionalFormat) override;
  HRESULT GetParameterEnumItems(std::string_view bstrParameterID, ParType enParType,
                                plat::Variant* pEnumItems) override;
  HRESULT GetHeaderVarRef(Mode, std::string_view, std::string*, ParType*, std::string*,
                          std::string*, HeaderVarType*) override;
  HRESULT GetParameterRef(std::string_view bstrParameterID, ParType enParType,
                          std::string* pbstrRef) override;
  HRESULT GetMenubarItems(plat::Variant*) override;
  HRESULT GetExternModule(std::string_view bstrModuleID, std::string* pbstrExternModule,
                          std::string* pbstrLabel, std::string* pbstrInit) override;
  HRESULT GetModulebarItems(std::string_view, plat::Variant*) override;
  HRESULT GetToolbarItems(plat::Variant*) override;
  HRESULT GetToolbarIconsList(std::string*) override;
  HRESULT OnLanguageIDChange(std::string_view bstrLangID, std::int32_t lWndProgress) override;
  HRESULT GetConditionalLabelData(std::string_view, plat::Variant*) override;
  HRESULT GetModuleFeature(std::string_view, std::string_view, std::string*) override;
  HRESULT GetFunctionIdIsOnline(std::int32_t* online) override;
  HRESULT GetHeaderRefs(std::string_view, std::string*, std::string*) override;
  HRESULT GetHeaderCtrlInfo(Mode, std::string_view, std::string*, std::string*, std::string*,
                            std::int32_t*, std::int32_t*) override;
  HRESULT GetGuiLabel(std::string_view, std::string*) override;
  HRESULT SetSDKInitialization(std::string_view bstrSDKInitialization) override;
  HRESULT GetSDKInitialization(std::string* pbstrSDKInitialization) override;
  HRESULT GetSDKInitHelp(std::string* pbstrHelpApplication,
                         std::string* pbstrHelpParameter) override;
  HRESULT ParseInitString(std::string_view bstrParameter, std::string* pbstrValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  GuiModel& model() { return model_; }

 private:
  GuiModel model_;
};

}  // namespace CRVH__000GuiXmlReader
