// The display dialog: one page of a device window, a scrolling pane that holds a display
// control per item of a display of the GUI description, each in an "AtlAxWin" child window
// named by the type converter, laid out in columns (page_columns.cpp) and kept current as the
// items' validity, the menu's hidden and read-only marks, the items' handling and the types of
// dynamic references change (page_updates.cpp).
//
// - The dialog owns every hosted control it makes: a record per built item (Hosted), listed
//   while its control has a window, parked (no window, no control, the record kept) while its
//   variable is invalid or hidden. Records live in the dialog's list of records; the controls
//   list, the built map and the parked map point into it.
// - Every observation goes through an attribute callback object of the static display library,
//   created by its ProgID: validity (and handling for conditional items) per record, the menu's
//   extended items once for the page, the type of each resolved dynamic reference.
// - Initialize is guarded against re-entry: a nested call asks the running one to build again.
//   Updates may arrive inside a control's call; a record is never deleted while a call into its
//   control runs (rebuilds happen at the end of the outermost Initialize only).
// Everything runs on the frame's apartment thread; nothing is locked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/library_share.h"
#include "guifw/base/sdk_observer_link.h"
#include "guifw/base/tk_status.h"
#include "guifw/displaydlg/display_dialog.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/type_converter.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmDisplayDlgCtrl {

namespace lib = CRVH__000DTMDISPLAYDLGCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

GuiFrameworkBase::LibraryShare& DisplayDlgLibraryShare();
plat::HINSTANCE DisplayDlgLibraryInstance();

// What the mapping gives an item: the data type its control is named by, its handling kind and
// its control kind.
struct ItemKind {
  std::int32_t varType = 0;
  std::int32_t handlingType = guixml::kREADWRITE;
  std::int32_t ctrlType = contract::CONTROL_UNKNOWN;
};
// The item's kind by its ParType and ControlStyle; varType and handlingType come in as the model
// answered them (for variables and methods).
ItemKind MapItemKind(std::int32_t parType, std::int32_t controlStyle, ItemKind fromModel);
// An identifier that stands for a variable known at run time: two underscores, then a digit (at
// least 3 characters); the number after the underscores (-1 when the rest is not all digits).
bool IsDynamicIdentifier(std::string_view id);
std::int32_t DynamicNumber(std::string_view id);
// The SDK's variable type as a VarType of the description.
std::int32_t VarTypeOfSdkType(std::int32_t sdkType);
// The maximum value-and-unit width a "DisplayMaxValueUnitWidth" text gives (unlimited: none).
std::int32_t MaxValueUnitWidthOf(std::string_view text, std::int32_t unlimited);

class CDisplayDlgControl final
    : public plat::ui::CompositeControlFaces<lib::IDisplayDlgControl, contract::IBaseDisplayDlg,
                                             lib::ISTDGUIModuleNavigateCB>,
      public GuiFrameworkBase::CTKStatus {
 public:
  CDisplayDlgControl();
  ~CDisplayDlgControl() override;

  // --- IDisplayDlgControl ------------------------------------------------------------------
  HRESULT Initialize(std::string_view moduleId, std::string_view menuId, std::string_view displayId,
                     plat::Unknown* model, plat::Unknown* manager, plat::Unknown* processing,
                     plat::Unknown* menuObject, std::int32_t hWndCmd, std::int32_t hWndProgress,
                     std::int32_t status, std::int32_t displayType) override;
  HRESULT Disconnect() override;
  HRESULT GetControlWindow(std::int32_t* hWndControl) override;
  HRESULT Display() override { return plat::S_OK; }
  HRESULT OnLanguageIDChange(plat::Unknown* model) override;
  HRESULT SetDisplayStyle(std::int32_t style) override;
  HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t status) override;
  HRESULT SetFunctionID(std::int32_t functionId) override;
  HRESULT SetDTMWriteHandling(std::int32_t writable) override;
  HRESULT MouseWheel(std::int32_t wParam, std::int32_t lParam) override;
  HRESULT LockGUI() override;
  HRESULT UnlockGUI() override;
  HRESULT SetGenericDtmGuiPtr(plat::Unknown* frame) override;
  HRESULT DisplayActivation(std::int32_t active) override;

  // --- IBaseDisplayDlg ---------------------------------------------------------------------
  HRESULT SetValidity(std::string_view varId, const Variant& valid) override;
  HRESULT UpdateMenuItems(const Variant&) override { return plat::E_NOTIMPL; }
  HRESULT SetHandling(std::string_view varId, const Variant& handling) override;
  HRESULT LayoutDisplay() override;
  HRESULT RestoreFocus(std::int32_t fromHWND) override;
  HRESULT SetMenuItemsExt(const Variant& items) override;
  HRESULT SetType(std::int32_t varType, std::int32_t idx) override;

  // --- ISTDGUIModuleNavigateCB -------------------------------------------------------------
  HRESULT NavigateDetach() override { return plat::S_OK; }
  HRESULT NavigateTreePath(std::string_view path) override;

  // The dialog's own operations (page_columns.cpp).
  virtual HRESULT ComputeLayout();
  virtual HRESULT ApplyLayout();

  void ReadProperties(plat::ControlPropertyBag& bag) override;
  void WriteProperties(plat::ControlPropertyBag& bag) override;

  // --- what the tests look at ---------------------------------------------------------------
  struct Hosted : GuiFrameworkBase::CTKStatus {
    explicit Hosted(GuiFrameworkBase::LibraryShare& share)
        : validityLink(share, sdk::sdkAOValidity), handlingLink(share, sdk::sdkAOHandling) {}
    std::int32_t parType = 0, varType = 0, ctrlType = 0;
    std::int32_t index = -1;
    bool shown = true, valid = true;
    std::int32_t handlingType = guixml::kREADWRITE;
    std::uint32_t handlingValue = contract::HANDLING_READ | contract::HANDLING_WRITE;
    bool readOnlyMark = false, writeDisabled = false;
    Variant font[7];
    std::string id, labelRef, legend, alignment, format;
    std::int32_t displayCondition = 0;
    std::string progId;
    plat::HWND window = 0;
    plat::ComPtr<contract::IBaseDisplayCtrl> control;
    plat::RECT rect{};
    bool active = false;
    std::int32_t unitWidth = 0;
    // What the measuring pass last got from the control and the widths it was last told; the
    // same widths for the same measures are not told again (the control is placed already).
    std::int32_t measured[4] = {-1, -1, -1, -1};
    std::int32_t told[3] = {-1, -1, -1};
    bool sameMeasures = false;
    // Where the layout last moved the window (0: not yet): a window there is not moved again.
    plat::HWND placedWindow = 0;
    plat::RECT placedAt{};
    GuiFrameworkBase::CSdkObserverLink validityLink;
    plat::ComPtr<plat::Unknown> validityCallback;
    GuiFrameworkBase::CSdkObserverLink handlingLink;
    plat::ComPtr<plat::Unknown> handlingCallback;
  };
  static constexpr std::int32_t kUnlimited = 0x7FFFFFFF;

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  struct MenuRecord {
    bool dynamic = false;
    std::int32_t number = -1;
    bool shownHere = false;
    bool changed = false;
    std::int32_t typeIndex = -1;
    std::string id;
  };
  struct TypeRecord {
    explicit TypeRecord(GuiFrameworkBase::LibraryShare& share) : typeLink(share, sdk::sdkAOType) {}
    bool dynamic = false;
    std::int32_t number = -1;
    std::int32_t ownIndex = 0;
    std::int32_t itemPos = 0;
    std::string id;
    std::int32_t varType = 0;
    GuiFrameworkBase::CSdkObserverLink typeLink;
    plat::ComPtr<plat::Unknown> typeCallback;
  };
  // The page menu's extended items, observed on the DD menu object itself.
  struct MenuItemsExtLink {
    plat::ComPtr<sdk::ISDKManager> manager;
    plat::ComPtr<sdk::ISDKObserverCallback> callback;
    struct Slot {
      plat::ComPtr<sdk::ISDKDDObjectID> object;
      plat::ComPtr<sdk::ISDKObjectObserver> objectObserver;
      plat::ComPtr<sdk::ISDKObserver> attributeObserver;
      sdk::SDKHANDLE callbackHandle = 0;
      bool enabled = false;
    } slots[2];
    void attach(sdk::ISDKManager* m, sdk::ISDKObserverCallback* c, sdk::ISDKDDObjectID* object,
                std::int32_t slot);
    void enable(std::int32_t slot, bool on);
    void select(std::int32_t slot);
    void detachAll();
  };

  // --- build (display_dialog_ctrl.cpp) ---
  HRESULT buildRun();
  HRESULT readFeatures();
  void readMenuRecords();
  void attachMenuItemsExt();
  void buildItem(const plat::SafeArray& items, std::int32_t i,
                 KWTypeConverter::IKWTypeConverter& converter, HRESULT& result, bool& stop);
  HRESULT createWindow(Hosted& h);
  HRESULT setUp(Hosted& h);
  HRESULT variableSetUp(Hosted& h);
  Variant handlingVariant(const Hosted& h) const;
  void destroyHosted(Hosted& h);
  void releaseControl(Hosted& h);
  void destroyAll();
  void enableObservers();
  plat::Unknown* dialogUnknown() { return static_cast<contract::IBaseDisplayDlg*>(this); }
  sdk::ISDKDDObjectID* menuObject() const;
  void progress(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) const;

  // --- layout (page_columns.cpp) ---
  bool updateScrollBars();
  void onScroll(int bar, int code, int track);
  bool onChar(plat::WPARAM key);

  // --- updates (page_updates.cpp) ---
  void beginUpdate();
  void endUpdate();
  void applySetValidity(std::string_view varId, const Variant& valid);
  void applySetHandling(std::string_view varId, const Variant& handling);
  void applySetDTMWriteHandling(std::int32_t writable);
  void applySetMenuItemsExt(const Variant& items);
  void applySetType(std::int32_t varType, std::int32_t idx);
  HRESULT recreate(Hosted& h);
  void park(Hosted& h);
  void restore(Hosted& h);
  void showOrHide(const std::string& id, bool show);
  enum class HandlingChange { Value, ReadOnlyMark, WriteDisabled };
  void changeHandling(std::string_view id, HandlingChange kind, std::uint32_t value);
  void changeHandlingOf(Hosted& h, HandlingChange kind, std::uint32_t value, bool parked);
  void resolveDynamicReferences(const Variant& items);
  Hosted* firstListed(std::string_view id) const;
  Hosted* firstParked(std::string_view id) const;
  void eraseParked(const Hosted& h);

  // The page's identity and objects.
  std::string moduleId_, menuId_, displayId_;
  plat::ComPtr<guixml::IGuiXmlModel> model_;
  plat::ComPtr<sdk::ISDKManager> manager_;
  plat::ComPtr<sdk::ISDKDDProcessing> processing_;
  plat::ComPtr<sdk::ISDKDDObjectID> menuObject_[2];
  std::int32_t displayType_ = lib::DISPLAY_CUSTOM;
  plat::HWND cmdWindow_ = 0, progressWindow_ = 0;
  std::string imagePath_;
  bool rwroConditions_ = false;
  bool displayConfirmation_ = true;
  std::int32_t maxValueUnitWidth_ = kUnlimited;
  std::int32_t displayStyle_ = 0;
  std::int32_t functionId_ = 0;
  bool writeDisabled_ = false;
  std::string busId_;
  std::int32_t connectionStatus_ = 2;
  bool active_ = false;
  bool firstInit_ = true;
  bool disconnected_ = false;
  int buildDepth_ = 0;
  bool rerun_ = false;
  // While a parked or changed control is made anew: the layouts it asks for on the way are the
  // one its maker runs when it is made.
  bool layoutHeld_ = false;
  plat::HWND focusWindow_ = 0;
  plat::ComPtr<lib::ISTDGUIModuleNavigateCB> navigate_;
  MenuItemsExtLink menuItemsExt_;
  plat::ComPtr<plat::Unknown> menuItemsExtCallback_;
  bool dynamicReferences_ = false;

  // The records and collections.
  std::vector<std::unique_ptr<Hosted>> records_;
  std::vector<Hosted*> list_;
  std::map<std::string, Hosted*, std::less<>> built_;
  std::multimap<std::string, Hosted*, std::less<>> parked_;
  std::vector<MenuRecord> menuRecords_;
  std::vector<std::unique_ptr<TypeRecord>> typeRecords_;

  // Geometry.
  std::int32_t contentWidth_ = 0, contentHeight_ = 0;
  std::int32_t hPos_ = 0, hMax_ = 0, vPos_ = 0, vMax_ = 0;
  bool hBar_ = false, vBar_ = false;
  bool updatingBars_ = false;
  std::int32_t lastLaidOutStyle_ = -1;

  friend struct DisplayDialogProbe;
};

}  // namespace CRVH__000DtmDisplayDlgCtrl
