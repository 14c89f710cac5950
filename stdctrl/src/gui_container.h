// ctrlGUIContainer: the control of a DTM function's window. The frame creates it by its ProgID,
// binds it to the DTM with Init and releases it with PrepareToRelease; it binds to one of the
// business object's two component models, registers with that model's GUI manager and shows
// DD menus as pages in its tab strip.
//
// Contract:
// - Init answers False for a DTM without model provider or information object, a function call
//   without identifier and a window the business object refuses; it raises 0x80041004 when the
//   identifier cannot be read. The standard functions open their menus on their model (the
//   process trend on the trend page where the driver's entry names no page), another
//   identifier the driver's registry entry (its label's current-language part as the title);
//   an identifier without entry leaves the window without model and page, and Init answers
//   True. The first view refresh comes from the start signal after Init returned.
// - ComponentModel set registers the container with the model's GUI manager, reads the model
//   settings (family key first; a value of the wrong type gives the default) and adds the
//   header control once; set to null it leaves the manager (every control of it when leaving
//   fails) and forgets the model.
// - StartMenu adds a page control named by its page key: a used name or a class that is not
//   installed answers False and changes nothing; a control that is no page raises and stays; a
//   page that fails to start is reported to the GUI manager and removed.
// - With an SDK manager, a function of the driver's SDK configuration binds the model of its
//   entry and asks the manager to start the entry's module, which the manager hands back to
//   StartSDKUI to become a page; a configuration that does not validate counts as none, one
//   whose schema cannot be read fails Init with that error.
// - UpdatePageState recomputes the online state from the host variable, the commands' states,
//   which page shows and whether the tab strip shows; a change of the online state is told to
//   the GUI manager once.
// - GetComponentModel hands out one synchronised access at a time (a second synchronous request
//   is traced and answers null).
// - LockControls keeps the user's input to the tab strip and the pages (and, outside nested
//   loops and synchronised access, to the whole container) back while the lock lasts, held by
//   the window layer (platform/ui/pre_translate.h), and takes nothing away: no window is
//   disabled, so the focus, an open list and what the user typed stay as they are, and what the
//   user did meanwhile reaches its window once the lock ends.
// - PrepareToRelease answers False while another modal function is open (with its warning), a
//   page that asks before closing (closing_question.h) keeps the window, or
//   an SDK module refuses to disconnect (a module asking to be asked again is asked up to five
//   more times, 10 ms apart, and then agrees), tells the SDK manager to let the function's UI
//   go, and defers the release while the container is busy or its model not ready: the 200 ms timer
//   retries, and after 21 ticks the frame is told once that the window closed.
// - ShowUserMessage shows the message in a modal message window of its own and answers
//   BI_SUCCESS for OK or the end of a delay, BI_ABORT for anything else (a window closed without
//   a decision, or taken down by HideUserMessage meanwhile); HideUserMessage then gives the focus
//   to the visible SDK pages inside the window that was active.
// - Everything runs on the frame's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/activex_control.h"
#include "interfaces/hartcomps/hartcomps.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "platform/ui/user_control.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/support/modal_message_window.h"

namespace VXRAsynchronizer {
struct IAsynchronizerObject;
}

namespace VXRHCRVH__000Vav {
struct _Tools;
}

namespace VXRHCRVH__000Ctrl {

using VXRHCRVH__000Vav::IGuiCont2;
using VXRHCRVH__000Vav::IGuiContainer;
using VXRHCRVH__000Vav::IGuiCtrl;

class ctrlDTMStatus;

// A new instance of the library's Tools class; raises when the class cannot be made.
plat::ComPtr<VXRHCRVH__000Vav::_Tools> libraryTools();

class ctrlGUIContainer final : public plat::UserControl,
                               public _ctrlGUIContainer,
                               public FDT::IDtmActiveXControl,
                               public VXRHartComps::IDDDTMGUI,
                               public VXRHartComps::IDDDTMGUIUpdateControl,
                               public VXRHartComps::IDDPrint,
                               public IGuiContainer,
                               public IGuiCont2,
                               public SdkTypeCatalog::ISDKUIContainer {
 public:
  ctrlGUIContainer();
  ~ctrlGUIContainer() override;

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }
  // Taken out of its container, the control ends as its Terminate event ends it: the GUI
  // manager it registered with holds it, so its destruction alone would never come.
  void SetSite(plat::IControlSite* site) override;

  // --- _ctrlGUIContainer --------------------------------------------------------------------
  plat::ComPtr<plat::Unknown> ActiveCtrl() override;
  void ActiveCtrl(plat::Unknown* v) override;
  bool TemporaryFocusChange() override { return temporaryFocusChange_; }
  void TemporaryFocusChange(bool v) override { temporaryFocusChange_ = v; }
  void DoDownload() override;
  void DoUpload() override;
  void DoWrite() override;
  bool StartMenu(std::string_view HartName, std::string& Title, std::int32_t& ActionType,
                 std::string& SubCtrlName) override;
  void RemoveMenu(std::string_view HartName, std::string& SubCtrlName) override;
  void DoPrint() override;
  bool IGuiContainer_LockControls() override { return lockControls_; }
  void IGuiContainer_LockControls(bool v) override { LockControls(v); }
  void GetClientAreaInfo(float& width, float& height, float& TextHeight) override;
  bool QueryClose() override;
  std::int32_t width() override { return Width(); }
  void width(std::int32_t v) override { Size(v, Height()); }
  std::int32_t height() override { return Height(); }
  void height(std::int32_t v) override { Size(Width(), v); }

  // --- IDtmActiveXControl -------------------------------------------------------------------
  plat::HRESULT Init(std::string_view invokeId, std::string_view functionCall, FDT::IDtm* dtm,
                     FDT::FdtBool* result) override;
  plat::HRESULT PrepareToRelease(FDT::FdtBool* result) override;

  // --- IDDDTMGUI ----------------------------------------------------------------------------
  void ErrorHandler(VXRHartComps::IDDErrorHandler*) override {}
  plat::ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return {}; }
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return components_; }
  void LanguageID(std::string_view v) override;
  std::string LanguageID() override;
  plat::ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override { return {}; }
  void ShowObject(VXRHartTypes::_CObject* DDObject) override;
  void HideObject(VXRHartTypes::_CObject* DDObject) override;
  void ObjectError(VXRHartTypes::_CObject*, std::int32_t) override;
  void ResponseCodeError(std::span<const std::uint8_t>, VXRHartTypes::_CTransactionDef*) override;
  void EvaluationError(std::string_view) override;
  plat::Variant GetObjectValue(VXRHartTypes::_CObject* DDObject) override;
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override;
  void HideUserMessage(std::int32_t DisplayId) override;
  void LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                  const plat::Variant& SignalObject) override;
  void StopCurrentEditing() override;
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}

  // --- IDDDTMGUIUpdateControl ---------------------------------------------------------------
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override;
  void RefreshView() override;

  // --- IDDPrint -----------------------------------------------------------------------------
  bool DoPrint(std::string_view FunctionID, std::string_view PrintType,
               plat::Variant& PrintResult) override;

  // --- IGuiContainer ------------------------------------------------------------------------
  bool SyncProcessLock() override { return syncProcessLock_; }
  void SyncProcessLock(bool v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool Synchronous) override;
  bool LockControls() override { return lockControls_; }
  void LockControls(bool v) override;
  void RemoveAllMenus() override;
  void ExternalHelpFile(std::string_view v) override;
  VXRHCRVH__000Vav::enumBottomBarStyle BottomBarStyle() override;
  void BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle v) override { bottomBarStyle_ = v; }

  // --- IGuiCont2 ----------------------------------------------------------------------------
  std::int32_t threadid() override;
  std::int32_t hAppInstance() override;
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) override;
  void CollectObservedData(VXRHartTypes::_CDefinitionSet* ObsData) override;

  // --- ISDKUIContainer ---------------------------------------------------------------------
  plat::HRESULT StartSDKUI(std::string_view progId, SdkTypeCatalog::ISDKModule** result) override;

  // --- the asynchronizer's events -----------------------------------------------------------
  void SignalEvent(const plat::Variant& id);
  void TimerEvent();

  // --- what the next parts read -------------------------------------------------------------
  // The title a page was started with (its multi-language text).
  std::string MenuTitle(const std::string& key) const;
  bool IsBusy();
  bool IsModelReady();
  void UpdatePageState();
  void FocusFirstPage();
  // The bars' commands: reconnect and refresh ask the DTM for its internal functions -1 and
  // -2; Help opens the DTM manual (GetHelpFilePath: "" when none is found).
  void Reconnect();
  void Refresh();
  void OpenHelp();
  // Reset to default values: each variable of the driver's first standard menu gets its
  // default through the worker database ("__VXR__HostLocale" the user's nation); then the
  // visible SDK module pages get the focus. The first failing step ends it, raising.
  void SetDefaultValues();
  // "__VXR__HostLocale" of a model becomes the user's nation (0 when it cannot be told).
  static void WriteHostLocale(VXRHartComps::IDDComponents* model);
  std::string GetHelpFilePath();
  // The function-call document of an internal function.
  static std::string InternalFunctionCall(std::int32_t functionId);
  void ClosePages();
  // The number of nested message loops active on the thread (the pages read it too).
  static std::int32_t activeLoops();
  // The status area: the statistics tooltip of the small indicator, the frames the indicators
  // show, and the online status page (the files looked for, in order, for a language).
  void UpdateStatisticsToolTip();
  static std::vector<std::string> OnlineStatusPages(std::string_view driverFolder,
                                                    std::string_view libraryFolder,
                                                    std::string_view language);

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  // The bars' commands get their pictures.
  void UserControl_InitProperties() override;
  void UserControl_Show() override;
  void UserControl_Resize() override;
  void UserControl_Hide() override;
  void UserControl_EnterFocus() override;
  void UserControl_ExitFocus() override;

 private:
  struct PageEntry {
    std::string key;
    plat::ComPtr<plat::Unknown> object;
    plat::HWND hwnd = 0;
  };
  class Sink;

  void initialize();
  void terminate();
  bool init(std::string_view invokeId, std::string_view functionCall, FDT::IDtm* dtm);
  void startStandardFunction(VXRHartComps::IKernelInformation* information,
                             VXRHCRVH__000Vav::IFdtModelProvider* provider,
                             const std::string& initTrace);
  // The SDK function of the configuration's entry; true when its module was asked for, false
  // for the standard path (errors ignored there once the entry bound its model).
  bool startSdkFunction(VXRHartComps::IKernelInformation* information,
                        VXRHCRVH__000Vav::IFdtModelProvider* provider, bool& entryFound);
  bool StartSdkModulePage(std::string_view HartName, std::string& Title,
                          plat::ComPtr<SdkTypeCatalog::ISDKModule>& Module, std::int32_t ActionType,
                          std::string& SubCtrlName);
  // Every SDK module agrees to disconnect.
  // The pages that ask before the window goes (ClosingQuestion): false when one keeps it.
  bool pagesAgreeToClose();
  bool sdkModulesDisconnect();
  void startRegistryFunction(VXRHCRVH__000Vav::IFdtModelProvider* provider,
                             const std::string& initTrace);
  void bind(VXRHartComps::IDDComponents* model);
  void unbind();
  void readModelSettings(VXRHartComps::IDDComponents* model);
  void findOnlineStateVariable();
  // The online state as the model stores it now; nothing while the variable is not found.
  std::optional<std::int32_t> onlineStateValue();
  bool prepareToRelease();
  bool announceWindowClosed();
  // The label of the modal SDK function of an identifier; "" without SDK configuration.
  std::string ModalFunctionLabel(std::int32_t functionId);
  void traceText(std::int32_t level, std::string_view text);
  plat::ComPtr<VXRHartComps::IDDDTMGUI> modelGui() const;
  // A page's extender property, the tab strip and its tabs, late bound.
  void setProperty(std::string_view control, std::string_view property, const plat::Variant& v);
  plat::Variant property(std::string_view control, std::string_view property);
  plat::ComPtr<plat::Unknown> tabs();
  std::int32_t tabCount();
  plat::ComPtr<plat::Unknown> tab(const plat::Variant& indexOrKey);
  void removeTab(const std::string& key);
  void selectTab(const plat::Variant& indexOrKey);
  std::string selectedTabTag();
  // The window of a designed child, looked up once.
  plat::HWND childWindow(std::string_view name);
  // A child's Enabled and Visible, written only when its window's state differs.
  void setEnabled(std::string_view name, bool on);
  // The user's input to the window held until the lock ends (heldWindows_).
  void holdWhileLocked(plat::HWND h);
  void releaseHeldInput();
  void setVisible(std::string_view name, plat::HWND h, bool on);
  // Steps run while the error handler is on are skipped when they fail.
  template <class Step>
  void step(Step&& s) {
    if (useErrorHandler_)
      plat::ignoreErrors(std::forward<Step>(s));
    else
      s();
  }
  bool addPageControl(const std::string& progId, const std::string& key);
  void measureMinimumSize(const std::string& key);
  // A new page's tab stop, its minimum size and its tab (key and tag); the hourglass shows.
  plat::ComPtr<plat::Unknown> addPageTab(const std::string& key);
  // A new page's caption and title, the layout, its tab selected; the pointer back to normal.
  void selectNewPage(const std::string& key, plat::Unknown* tab, const std::string& title,
                     bool wasVisible);
  PageEntry* findPage(std::vector<PageEntry>& list, const std::string& key);
  void setMenuTitle(const std::string& key, const std::string& title);
  void removeMenuTitle(const std::string& key);

  // The layout: the whole container, and one bar (the big or the small bar): its height from
  // its commands, then its commands from its edges inwards.
  void layout();
  void layoutBar(bool big);
  void sizeBar(bool big);
  void placeBarCommands(bool big);
  void prepareBar(bool big);
  // The small indicator shows the first picture of its image list.
  void showSmallIndicator();
  void addStatusControl();
  void placeStatusControl(bool big, double top);
  // The bars' commands.
  void onlineParameterRequest(bool upload, const std::string& invokeId);
  void invokeInternalFunction(std::int32_t functionId);
  static bool FindHelpFile(const std::string& base, std::string& path);
  void setButtonToolTips();
  void connectBarHandlers();
  // The language's character set on the container's and the bars' fonts.
  void applyLanguageCharset(std::string_view language);
  void setOnlineStateToolTips();
  // The status control's text and its tooltip in the current language, as the online state
  // shows it; nothing without the state's variable.
  void showOnlineStateText();
  // The online state's status text (multi-language): "Offline" for state 0 of a function that
  // is not an online function, else the state's display text.
  std::string onlineStatusText(VXRHartTypes::_CVariable* state);

  // The status area (container_status.cpp): the indicators' pictures and handlers, once.
  void prepareStatusArea();
  void showOnlineState(VXRHartTypes::_CVariable* state);
  // The current-language part of the online state's display text.
  const std::string& onlineStateText();
  void showProgressTitle(VXRHartTypes::_CVariable* title);
  void statusText(const std::string& text);
  void moveFrame(std::string_view image, double left, double top);
  // The online status page of the DTM given to Init, and its end.
  void showOnlineStatusPage();
  void closeOnlineStatusPage();
  bool ShowStatusPageFile(const std::string& path);
  // The browser of the page, made on first use; null when it cannot be made.
  plat::Unknown* onlineBrowser();
  void onDocumentComplete();
  void layoutOnlineStatusPage();

  // Members.
  std::string invokeId_;
  std::int32_t functionId_ = 0;
  std::string functionCall_;
  plat::ComPtr<plat::Unknown> sdkManager_;
  plat::ComPtr<plat::Unknown> dtm_;
  plat::ComPtr<FDT::IDtmEvents> dtmEvents_;
  std::string systemTag_;
  std::int32_t releaseState_ = 0;
  plat::ComPtr<VXRHartComps::IDDComponents> components_;
  std::vector<PageEntry> pages_, sdkPages_;
  // The tabs' keys (their tags) in the tab strip's order.
  std::vector<std::string> tabKeys_;
  std::vector<std::pair<std::string, plat::HWND>> childWindows_;
  std::vector<std::pair<std::string, std::string>> menus_;
  std::int32_t minPageHeight_ = 0, minPageWidth_ = 0;
  std::int32_t bigBarLeftEnd_ = 0, smallBarLeftEnd_ = 0;
  // The bars set to pixels without a border (bit 0 the small bar, bit 1 the big bar): only the
  // layout sets them, once.
  std::uint8_t preparedBars_ = 0;
  bool barHandlersConnected_ = false;
  // The status control, made as the container initialises (so it hears the online state the
  // model shows while Init binds it); the host holds it.
  ctrlDTMStatus* statusCtrl_ = nullptr;
  std::int32_t bottomBarStyle_ = 2;
  bool useConnectionMenu_ = true;
  bool useErrorHandler_ = true;
  bool helpAvailable_ = false;
  plat::ComPtr<plat::Unknown> headerCtrl_;
  bool lockUpdate_ = false;
  plat::ComPtr<VXRHartTypes::_CVariable> onlineStateVar_;
  // The variable's stored value is read through one data item (a copy of the variable each
  // time would also copy its type).
  plat::ComPtr<VXRHartTypes::_CDataItemList> onlineStateItems_;
  bool isOnlineFunction_ = false;
  std::string externalHelpFile_;
  bool disablePrintButton_ = false;
  bool printDisabledForFunction_ = false;
  bool printAllowed_ = false;
  std::int16_t closeDepth_ = 0;
  // The business object was told the window opened.
  bool announced_ = false;
  bool syncProcessLock_ = false;
  bool lockControls_ = false;
  // The windows whose input the lock holds.
  std::vector<plat::HWND> heldWindows_;
  bool isOnline_ = false;
  bool temporaryFocusChange_ = false;
  // The status area.
  bool statusAreaPrepared_ = false;
  bool commError_ = false;
  bool checkingConnection_ = false;
  bool autoProgress_ = false;
  std::int32_t indicatorFrame_ = 0;
  std::int32_t lifeSignalCount_ = 0;
  bool showStatistics_ = false;
  std::string lastTimeText_, averageTimeText_;
  plat::ComPtr<VXRHCRVH__000Vav::_Tools> statusTools_;
  // The online state's text as last read: for this variable and value, in this language.
  VXRHartTypes::_CVariable* stateTextVar_ = nullptr;
  std::string stateTextValue_, stateDisplayText_, stateTextLanguage_, stateText_;
  // The language code last given to LanguageID, for the online status page's file.
  std::string languageId_;
  plat::ComPtr<plat::Unknown> ieSubclass_;
  // 0 not tried, 1 made, -1 could not be made.
  std::int8_t browserState_ = 0;
  bool browserSubclassed_ = false;
  bool onlinePageLoaded_ = false;
  // The message window on show and the window that was active when it was shown.
  std::shared_ptr<ModalMessageWindow> modalMessage_;
  plat::HWND modalMessageHwnd_ = 0;
  plat::WeakRef<plat::Unknown> activeCtrlWeak_;
  plat::ComPtr<plat::Unknown> activeCtrlStrong_;

  plat::ComPtr<VXRAsynchronizer::IAsynchronizerObject> asynchronizer_;
  plat::ComPtr<Sink> sink_;
  std::uint32_t cookie_ = 0;

  friend struct GuiContainerProbe;
};

}  // namespace VXRHCRVH__000Ctrl
