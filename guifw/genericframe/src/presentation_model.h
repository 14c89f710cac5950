// The frame's model of what the navigation tree shows: it creates the GUI description model,
// keeps the DTM's two help documents, fills the navigation control with one tree per tab module
// of the description (root menus, menus, variables, methods, edit displays and module links),
// answers what the panel manager asks about items and modules, relabels everything on a
// language change, and suspends, resumes and detaches the observations of the items (the panel
// manager attaches them when an item is expanded, with the callbacks of tree_callbacks.h).
//
// - Failures of the model or the navigation control inside a loading step are raised and turn
//   the step into E_FAIL; what was added to the tree stays. A model's answer other than S_OK
//   counts as "absent".
// - SuspendAll(nullptr) is the release at shutdown: it detaches every observation and has every
//   callback let go of the navigation control (and the label module, the value callback), which
//   breaks the reference cycles with the navigation control.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "guifw/genericframe/generic_frame.h"
#include "guifw/genericframe/src/frame_texts.h"
#include "guifw/genericframe/src/tree_dtm_object.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"

namespace CRVH__000GenericDtmFrame {

class CGuiDisplayHost;

inline constexpr std::string_view kGuiXmlModelClass = "CRVH__000Gui.GuiXmlModel";
// The standard tree pictures of the library and their transparent colour.
inline constexpr std::int32_t kStandardTreeImages = 254;
inline constexpr std::uint32_t kTreeImageMask = 0x808000;

// One element of a menu as the menu lists it.
struct CGuiMenuElement {
  bool generated = false;
  std::int32_t number = 0;
  std::string identifier;
  std::int32_t module = -1;
  std::int32_t item = -1;
};

// Whether an identifier is a generated one ("__" and a digit) and the number its digits give.
bool isGeneratedIdentifier(std::string_view id);
std::int32_t generatedNumber(std::string_view id);

struct CGuiTreeItem {
  using Attribute = SdkTypeCatalog::enumSDKStdAttributeObserver;

  CGuiTreeItem() = default;
  CGuiTreeItem(std::string_view identifier, std::int32_t kind, std::int32_t parentHandle = -1);

  // The kind; an icon still -1 takes the kind's icon and value attribute.
  void SetKind(std::int32_t kind);

  std::string id;
  std::int32_t icon = -1;
  std::int32_t parent = -1;
  std::int32_t conditionalLabel = 0;
  std::int32_t conditionalAttribute = 0;
  bool generated = false;
  bool hasDisplay = false;
  bool flag = false;
  std::int32_t position = -1;
  std::int32_t kind = 0;
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> menuOffline;
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> menuOnline;
  bool entered = false;

  CTreeDtmObject valueLink{SdkTypeCatalog::sdkAOValue};
  plat::ComPtr<IKWObserverCallbackGui> valueCallback;
  CTreeDtmObject unitLink{SdkTypeCatalog::sdkAOUnitXLang};
  plat::ComPtr<IKWUnitCallback> unitCallback;
  CTreeDtmObject validityLink{SdkTypeCatalog::sdkAOValidity};
  plat::ComPtr<IKWValidityCallback> validityCallback;
  CTreeDtmObject menuLink{SdkTypeCatalog::sdkAOMenuItemsExt};
  plat::ComPtr<IKWMenuCallback> menuCallback;
  CTreeDtmObject labelRefLink{SdkTypeCatalog::sdkAOLabelRefString};
  plat::ComPtr<IKWLabelRefCallback> labelRefCallback;
  CTreeDtmObject condEnumLink{SdkTypeCatalog::sdkAOExtValidEnumItems};
  plat::ComPtr<IKWCondEnumCallback> condEnumCallback;
  CTreeDtmObject iconLink{SdkTypeCatalog::sdkAOIcon};
  plat::ComPtr<IKWIconCallback> iconCallback;
  plat::ComPtr<IKWLabelCallback> labelCallback;

  // A menu's elements, kept only when one of them has a generated identifier.
  std::optional<std::vector<CGuiMenuElement>> elements;

  std::string displayValidityRef;
  CTreeDtmObject displayValidityLink{SdkTypeCatalog::sdkAOValidity};
  plat::ComPtr<IKWValidityCallback> displayValidityCallback;
  bool shown = true;
  // Set while the item's observers are attached (from its expansion to its collapse).
  bool expanded = false;

  std::string displayId;
  std::string home, first, previous, next, last;
  bool targetsLoaded = false;

  // Ends every observation of the item: the links detached, each callback told to forget the
  // navigation control (the label callback also its label module, the conditional-enumeration
  // callback its value callback) and let go; the item is no longer expanded.
  void DetachObservers();

  // The eight observation links, in the order of the table above.
  template <class F>
  void forEachLink(F&& f) {
    f(valueLink);
    f(unitLink);
    f(validityLink);
    f(menuLink);
    f(labelRefLink);
    f(condEnumLink);
    f(iconLink);
    f(displayValidityLink);
  }
};

struct CGuiModuleEntry {
  std::string id;
  bool first = true, second = true;
  std::string label;
  std::string iconPath;
  std::int32_t imageList = 0;
  std::uint32_t transparency = kTreeImageMask;
  std::string treeIconList;
  std::map<std::int32_t, CGuiTreeItem> items;
  std::map<std::string, std::int32_t, std::less<>> identifiers;
  std::map<std::string, std::int32_t, std::less<>> displays;
};

class CGuiPresentationModel {
 public:
  using NavigationCtrl = CRVH__000DtmNavigationCtrl::INavigationCtrl;
  using IGuiXmlModel = CRVH__000GUIXMLREADERLib::IGuiXmlModel;

  CGuiPresentationModel();
  virtual ~CGuiPresentationModel();
  CGuiPresentationModel(const CGuiPresentationModel&) = delete;
  CGuiPresentationModel& operator=(const CGuiPresentationModel&) = delete;

  // Holds the control; 1 when none was given, else 0.
  virtual HRESULT SetNavigationCtrl(NavigationCtrl* control);
  virtual HRESULT Initialize(std::string_view dataDirectory, std::string_view descriptionFile,
                             std::string_view localisationFile, std::string_view language,
                             std::int32_t functionId, std::int32_t progressWindow,
                             std::string_view initString);
  virtual HRESULT LoadModules(plat::Unknown* listener, std::string_view language);
  virtual HRESULT GetItem(std::int32_t module, std::int32_t item, CGuiTreeItem* copy);
  // E_POINTER when the module or the item is not there, else 0.
  virtual HRESULT FindItem(std::int32_t module, std::int32_t item, CGuiTreeItem** found);
  // 1 when the module is not there, else 0 and its identifier.
  virtual HRESULT GetModuleId(std::int32_t module, std::string* id);
  virtual std::int32_t GetCurrentModule() const { return currentModule_; }
  virtual std::int32_t GetCurrentItemHandle() const { return currentItem_; }
  virtual HRESULT OnLanguageIDChange(std::string_view language, std::int32_t progressWindow);
  virtual HRESULT LoadModuleRootMenus(std::int32_t module, plat::Unknown* listener);
  // The number the navigation control gave the module of that identifier; -1 for none.
  std::int32_t FindModule(std::string_view id) const;
  // Adds a module the tabs leave out (one the menu bar's view popup names) with its tree, as the
  // tab modules are loaded; its number, -1 when the description gives it no root menu or it
  // cannot be added.
  std::int32_t LoadMenuModule(std::string_view id, plat::Unknown* listener,
                              std::string_view language);
  // The module's first root item; -1 for none.
  std::int32_t FirstRootItem(std::int32_t module) const;
  virtual HRESULT RegisterItem(std::int32_t module, std::int32_t item, CGuiTreeItem entry);
  // Stores the module and the item as current, marks the message handled; answers 1.
  virtual HRESULT SetCurrentItem(std::uint32_t message, std::int32_t module, std::int32_t item,
                                 bool& handled);

  // kind 0 the DTM's help document, 1 the user interface's, each with its anchor type; any
  // other kind: no text and anchor type 1.
  void GetHelpDocument(std::int32_t kind, std::string* text, std::int32_t* anchor) const;
  // "HelpDtmApplication" (0) or "HelpUiApplication" (1) of the init string; the model's
  // answer; other kinds answer kind - 1.
  HRESULT GetHelpProgram(std::int32_t kind, std::string* text);
  // Every module link of every module hands its module's display the connection (the display
  // host's connection change of one display, keyed by the linked module); called when the
  // online mode changes.
  void NotifyModuleLinks(std::int32_t mode, CGuiDisplayHost& host, std::string_view busId,
                         std::int32_t status);
  void ResumeAll(std::int32_t slot);
  void SuspendAll(plat::Unknown* listener);
  void ApplyConditionalLabels(std::string_view id, std::int32_t module, std::int32_t item);

  IGuiXmlModel* model() const { return model_.get(); }
  NavigationCtrl* navigation() const { return navigation_.get(); }
  const std::map<std::int32_t, CGuiModuleEntry>& modules() const { return modules_; }

 private:
  friend struct PresentationModelProbe;

  void readHelpDocuments();
  std::string helpDocument(std::int32_t kind, const std::string& path);
  HRESULT loadMenuItems(std::int32_t module, std::int32_t parent, plat::Unknown* listener);
  // The module's entry, its icon, tree pictures and label, and its tab: the answer of the
  // model's GetModuleInfo (a failure adds nothing) and the navigation control's number.
  HRESULT addModule(std::string_view id, std::string_view language, std::int32_t& number);
  std::string itemLabel(const CGuiModuleEntry& entry, std::int32_t handle,
                        const CGuiTreeItem& item);

  plat::ComPtr<IGuiXmlModel> model_;
  plat::ComPtr<NavigationCtrl> navigation_;
  std::map<std::int32_t, CGuiModuleEntry> modules_;
  std::int32_t currentModule_ = -1;
  std::int32_t currentItem_ = -1;
  std::string dtmHelp_;
  std::int32_t dtmHelpAnchor_ = 1;
  std::string uiHelp_;
  std::int32_t uiHelpAnchor_ = 1;
  std::int32_t startModule_ = -1;
  std::int32_t startItem_ = -1;
  plat::ComPtr<plat::Unknown> listener_;
  EnvironmentLookup environment_ = processEnvironment;
  std::int32_t imageInstance_ = 0;
};

}  // namespace CRVH__000GenericDtmFrame
