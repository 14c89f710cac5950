// A GUI description model for tests of what reads it: the parameters, language, help file,
// SDK help settings, GUI labels and module features from a script, every call recorded, any member
// made to answer a result of the test's choice.
//
// - Calls are recorded as "<member> <arguments>" with the arguments in their order, texts as
//   they are and enumerations as numbers ("GetParameterInfo level tagLabel 1.2 2").
// - A parameter the script does not hold answers S_FALSE and leaves every output as it was; so
//   do enumeration items and conditional labels the parameter lacks (an empty Variant), and the
//   SDK help settings while none are set, and a GUI label it does not hold.
// - answer(member, result): the member answers that result from then on. A failure leaves the
//   outputs as they were and puts an error record with the given text on the thread; any other
//   result fills the outputs as the script says. The model sets error records for
//   IGuiXmlModel (ISupportErrorInfo answers S_OK for it).
// - The parameter references, logos, header entries and header control entries answer from
//   their maps (S_FALSE and the outputs as they were for a key the map lacks); a header key is
//   "<mode>|<mapping>" (headerKey).
// - Members the script has no answers for (the pages, bars and module members) answer
//   E_NOTIMPL.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/guifw/gui_xml_model.h"

namespace testing_support {

class ScriptedGuiXmlModel final
    : public plat::Implements<CRVH__000GUIXMLREADERLib::IGuiXmlModel,
                              CRVH__000GUIXMLREADERLib::ISupportErrorInfo> {
 public:
  using ParType = CRVH__000GUIXMLREADERLib::ParType;
  using VarType = CRVH__000GUIXMLREADERLib::VarType;
  using HandlingType = CRVH__000GUIXMLREADERLib::HandlingType;
  using DisplayCondition = CRVH__000GUIXMLREADERLib::DisplayCondition;
  using AnchorType = CRVH__000GUIXMLREADERLib::AnchorType;
  using HRESULT = plat::HRESULT;

  struct Parameter {
    std::string value, label, tooltip, helpTopic, helpRef;
    std::int32_t conditionalLabel = 0;
    VarType type = CRVH__000GUIXMLREADERLib::TYPE_UNKNOWN;
    HandlingType handling = CRVH__000GUIXMLREADERLib::kREADONLY;
    VarType declaredType = CRVH__000GUIXMLREADERLib::TYPE_UNKNOWN;
    std::int32_t sizeInBit = 0, conditionalAttribute = 0;
    std::string storage, handlingText;
    std::string format, alignment, style;
    DisplayCondition displayCondition = CRVH__000GUIXMLREADERLib::kDISPLAYALWAYS;
    std::int32_t conditionalFormat = 0;
    plat::Variant enumItems;
    plat::Variant conditionalLabels;
  };

  // A table of VARIANTs (VT_ARRAY | VT_VARIANT, lower bounds 0) with the rows given.
  static plat::Variant table(const std::vector<std::vector<plat::Variant>>& rows);

  void answer(std::string member, HRESULT result, std::string errorText = {});
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  std::map<std::string, Parameter, std::less<>> parameters;
  std::string language = "en";
  std::string helpFilePath;
  AnchorType anchorType = CRVH__000GUIXMLREADERLib::kEQTOID;
  std::optional<std::pair<std::string, std::string>> sdkInitHelp;
  // The GUI labels by identifier; another identifier answers S_FALSE.
  std::map<std::string, std::string, std::less<>> guiLabels;
  // The module features by "<module>|<feature name>"; another answers S_FALSE.
  std::map<std::string, std::string, std::less<>> moduleFeatures;
  // The page every GetDisplayItems answers (none: E_NOTIMPL), the rows GetMenuItems answers
  // (empty: E_NOTIMPL) and the item types GetItemInfo answers (another item: S_FALSE).
  struct Page {
    std::string imagePath;
    plat::Variant items;
    std::int32_t rwroConditions = 0;
  };
  std::optional<Page> page;
  plat::Variant menuItems;
  std::map<std::string, CRVH__000GUIXMLREADERLib::ItemType, std::less<>> itemTypes;
  // The menu-bar rows (GetMenubarItems; none set: E_NOTIMPL), the module-bar rows by module
  // (another module: E_NOTIMPL) and the declared modules (GetModuleInfo answers S_OK with the
  // identifier as name, S_FALSE for another).
  std::optional<plat::Variant> menubarItems;
  std::map<std::string, plat::Variant, std::less<>> modulebarItems;
  std::set<std::string, std::less<>> modules;
  // Initialize answers this (none: E_NOTIMPL); GetTabModules the table of its kind (1 tab
  // modules, 0 the others; S_FALSE for a kind without one, E_NOTIMPL while none is set);
  // GetHeaderRefs the offline and online references of a module (S_FALSE for another module,
  // E_NOTIMPL while none is set).
  std::optional<HRESULT> initializeAnswer;
  std::map<std::int32_t, plat::Variant> tabModules;
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> headerRefs;

  struct HeaderEntry {
    std::string parameter;
    ParType origin = CRVH__000GUIXMLREADERLib::PAR_VARIABLE;
    std::string labelRef, statusId;
    CRVH__000GUIXMLREADERLib::HeaderVarType type = CRVH__000GUIXMLREADERLib::HEADERVARTYPE_UNDEF;
  };
  struct HeaderControlEntry {
    std::string id, progId, init;
    std::int32_t width = 0, height = 0;
  };
  static std::string headerKey(CRVH__000GUIXMLREADERLib::Mode mode, std::string_view mapping) {
    return std::to_string(mode) + "|" + std::string(mapping);
  }
  // The picture reference of a parameter by its identifier.
  std::map<std::string, std::string, std::less<>> parameterRefs;
  // The logo texts by logo type, answered as a list of VARIANT texts.
  std::map<std::int32_t, std::vector<std::string>> logos;
  std::map<std::string, HeaderEntry, std::less<>> headerEntries;
  std::map<std::string, HeaderControlEntry, std::less<>> headerControls;

  // --- the members the script answers ---------------------------------------------------
  HRESULT GetLanguage(std::string* pbstrLangID) override;
  HRESULT SetLanguage(std::string_view bstrLangID) override;
  HRESULT GetHelpFilePath(std::int32_t lHelpFileType, std::string* pbstrHelpFilePath,
                          AnchorType* anchorType) override;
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
  HRESULT GetConditionalLabelData(std::string_view bstrParameterID,
                                  plat::Variant* pVarLabels) override;
  HRESULT GetSDKInitHelp(std::string* pbstrHelpApplication,
                         std::string* pbstrHelpParameter) override;
  HRESULT GetGuiLabel(std::string_view bstrLabelID, std::string* pbstrLabelText) override;
  HRESULT GetModuleFeature(std::string_view bstrModule, std::string_view bstrFeatureName,
                           std::string* pbstrValue) override;
  HRESULT GetMenuItems(std::string_view bstrModuleID, std::string_view bstrMenuID,
                       plat::Variant* pvarItems) override;
  HRESULT GetDisplayItems(std::string_view bstrModuleID, std::string_view bstrDisplayID,
                          std::string* pImagePath, plat::Variant* pvarItems,
                          std::int32_t* pbRWROCond) override;
  HRESULT GetItemInfo(std::string_view bstrModuleID, std::string_view bstrParentMenuID,
                      std::string_view bstrItemID, std::string* pbstrLabel,
                      std::int32_t* pIsConditionalLabel, std::int32_t* pIconID,
                      std::string* pbstrDisplayID,
                      CRVH__000GUIXMLREADERLib::ItemType* penType) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  // --- the others: E_NOTIMPL ----------------------------------------------------------------
  HRESULT Initialize(std::string_view, std::string_view, std::string_view, std::string_view,
                     std::int32_t, std::int32_t) override;
  HRESULT GetSupportedLanguages(plat::Variant*) override;
  HRESULT GetTabModules(std::int32_t, plat::Variant*) override;
  HRESULT GetModuleIcon(std::string_view, std::string*) override;
  HRESULT GetModuleRootMenus(std::string_view, plat::Variant*) override;
  HRESULT GetModuleTreeIconList(std::string_view, std::string*) override;
  HRESULT GetModuleInfo(std::string_view, std::string*, std::string*, std::string*,
                        std::string*) override;
  HRESULT GetExternModulePath(std::string_view, std::string*) override;
  HRESULT GetDisplayInfo(std::string_view, std::string_view, std::string*,
                         CRVH__000GUIXMLREADERLib::DisplayType*, std::string*) override;
  HRESULT GetDisplayButtonNav(std::string_view, std::string_view, std::string*, std::string*,
                              std::string*, std::string*, std::string*) override;
  HRESULT GetLogo(CRVH__000GUIXMLREADERLib::LogoType, plat::Variant*) override;
  HRESULT GetMetaVarRef(plat::Variant*) override;
  HRESULT GetHeaderVarRef(CRVH__000GUIXMLREADERLib::Mode, std::string_view, std::string*, ParType*,
                          std::string*, std::string*,
                          CRVH__000GUIXMLREADERLib::HeaderVarType*) override;
  HRESULT GetParameterRef(std::string_view, ParType, std::string*) override;
  HRESULT GetMenubarItems(plat::Variant*) override;
  HRESULT GetExternModule(std::string_view, std::string*, std::string*, std::string*) override;
  HRESULT GetModulebarItems(std::string_view, plat::Variant*) override;
  HRESULT GetToolbarItems(plat::Variant*) override;
  HRESULT GetToolbarIconsList(std::string*) override;
  HRESULT OnLanguageIDChange(std::string_view, std::int32_t) override;
  HRESULT GetFunctionIdIsOnline(std::int32_t*) override;
  HRESULT GetHeaderRefs(std::string_view, std::string*, std::string*) override;
  HRESULT GetHeaderCtrlInfo(CRVH__000GUIXMLREADERLib::Mode, std::string_view, std::string*,
                            std::string*, std::string*, std::int32_t*, std::int32_t*) override;
  HRESULT SetSDKInitialization(std::string_view) override;
  HRESULT GetSDKInitialization(std::string*) override;
  HRESULT ParseInitString(std::string_view, std::string*) override;

 private:
  struct Forced {
    HRESULT result;
    std::string errorText;
  };
  // Records the call; the answer the test forced for the member, if any.
  const Forced* call(std::string member, std::string arguments);
  // The forced answer's result, its error record put on the thread for a failure.
  static HRESULT forcedResult(const Forced& f);
  const Parameter* find(std::string_view id) const;

  std::map<std::string, Forced, std::less<>> forced_;
  std::vector<std::string> calls_;
};

}  // namespace testing_support
