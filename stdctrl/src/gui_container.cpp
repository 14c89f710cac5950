// The GUI container: its creation, Init, the binding to a component model, the events of its
// asynchronizer and of its window, and the release.
#include "stdctrl/src/gui_container.h"

#include <cmath>

#include "interfaces/fdt/fdt.h"
#include "interfaces/library/dtm_function_reader.h"
#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/library_tools.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/registry/registry.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdctrl/src/sdk_configuration.h"
#include "stdctrl/support/closing_question.h"
#include "stdctrl/support/container_pictures.h"
#include "stdctrl/support/container_settings.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/support/page_keys.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/trend/trend_class.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Vav::IFdtModelProvider;

namespace {

constexpr std::string_view kContainerSource = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
constexpr std::int32_t kTimerMs = 200;
// Deferred release: the state goes from 2 up by one a timer tick; above this the frame is told.
constexpr std::int32_t kReleaseTicks = 21;
constexpr std::string_view kConnectionMenu = "__VXR__connection_menu";
constexpr std::string_view kOnlineStateVariable = "__VXR__DTMOnlineState";
constexpr std::string_view kModalFunctionVariable = "__VXR__ACTIVEMODALFUNCTIONID";
constexpr std::string_view kEmptyDocument = "<?xml version=\"1.0\"?><FDT/>";
// A module that asks to be asked again is asked this many more times, this far apart.
constexpr int kDisconnectRetries = 5;
constexpr std::uint32_t kDisconnectPauseMs = 10;
// The pages of SDK modules are started with every command.
constexpr std::int32_t kSdkActionType = 7;

// The functions the container opens itself.
struct StandardFunction {
  std::int32_t id;
  bool online;
  std::int32_t menuEntry;  // the driver's standard menu number
  std::int32_t title;      // the library's standard text
  std::int32_t actionType;
  // The page control when the driver's entry names none; empty: the standard parameter page.
  // The process trend is documented as a picture of its trend page, so it shows one.
  std::string_view defaultPage = {};
};
constexpr StandardFunction kStandardFunctions[] = {
    {1, false, 2, 1501, 7},
    {2, true, 6, 1504, 0},
    {16, true, 4, 1512, 0},
    {32, true, 11, 1502, 5},
    {64, true, 3, 1502, 5},
    {128, true, 8, 1509, 5},
    {256, true, 5, 1513, 0, kStdTrendProgId},
    {512, true, 7, 1512, 0},
    {1024, true, 10, 1512, 0},
};
// The connection page before the offline page.
constexpr std::int32_t kConnectionTitle = 1500;

const StandardFunction* standardFunction(std::int32_t id) {
  for (const StandardFunction& f : kStandardFunctions)
    if (f.id == id) return &f;
  return nullptr;
}

// Pixels of the design, in twips.
constexpr std::int32_t px(std::int32_t pixels) { return pixels * 15; }

// The bars' commands are graphical buttons: their pictures above an empty caption.
constexpr plat::DesignProperty kGraphical[] = {{"Style", std::int32_t{1}}};
// The picture boxes that hold commands or show a state take no keys: the tab order passes them
// by (their commands keep their places in it), and a focus there would show nowhere.
constexpr plat::DesignProperty kShownOnly[] = {{"TabStop", false}};

// The designed form: every child at its designed size; the layout places them.
constexpr plat::DesignedControl kDesign[] = {
    {"tabSelection", plat::ui::kTabStripProgId, "", 0, 0, px(400), px(300)},
    {"picOnlineState", plat::ui::kPictureBoxProgId, "", 0, 0, px(400), px(300), kShownOnly},
    {"imgOnline", plat::ui::kImageProgId, "picOnlineState", 0, 0, px(32), px(32)},
    {"BigBar", plat::ui::kPictureBoxProgId, "", 0, px(300), px(400), px(48), kShownOnly},
    {"cmdUpload", plat::ui::kCommandButtonProgId, "BigBar", px(2), px(2), px(44), px(44),
     kGraphical},
    {"cmdDownload", plat::ui::kCommandButtonProgId, "BigBar", px(46), px(2), px(44), px(44),
     kGraphical},
    {"cmdWrite", plat::ui::kCommandButtonProgId, "BigBar", px(90), px(2), px(44), px(44),
     kGraphical},
    {"cmdSetDefault", plat::ui::kCommandButtonProgId, "BigBar", px(134), px(2), px(44), px(44),
     kGraphical},
    {"cmdReconnect", plat::ui::kCommandButtonProgId, "BigBar", px(178), px(2), px(44), px(44),
     kGraphical},
    {"cmdRefresh", plat::ui::kCommandButtonProgId, "BigBar", px(222), px(2), px(44), px(44),
     kGraphical},
    {"cmdPrint", plat::ui::kCommandButtonProgId, "BigBar", px(266), px(2), px(44), px(44),
     kGraphical},
    {"cmdHelp", plat::ui::kCommandButtonProgId, "BigBar", px(310), px(2), px(44), px(44),
     kGraphical},
    {"Indicator", plat::ui::kPictureBoxProgId, "BigBar", px(354), px(2), px(124), px(42),
     kShownOnly},
    {"imgRadar", plat::ui::kImageProgId, "Indicator", 0, 0, px(32), px(32)},
    {"imgMan", plat::ui::kImageProgId, "Indicator", px(40), 0, px(32), px(32)},
    {"SmallBar", plat::ui::kPictureBoxProgId, "", 0, px(348), px(400), px(24), kShownOnly},
    {"cmdUploadS", plat::ui::kCommandButtonProgId, "SmallBar", px(1), px(1), px(46), px(22),
     kGraphical},
    {"cmdDownloadS", plat::ui::kCommandButtonProgId, "SmallBar", px(47), px(1), px(46), px(22),
     kGraphical},
    {"cmdWriteS", plat::ui::kCommandButtonProgId, "SmallBar", px(93), px(1), px(46), px(22),
     kGraphical},
    {"cmdSetDefaultS", plat::ui::kCommandButtonProgId, "SmallBar", px(139), px(1), px(46), px(22),
     kGraphical},
    {"cmdReconnectS", plat::ui::kCommandButtonProgId, "SmallBar", px(185), px(1), px(46), px(22),
     kGraphical},
    {"cmdRefreshS", plat::ui::kCommandButtonProgId, "SmallBar", px(231), px(1), px(46), px(22),
     kGraphical},
    {"cmdPrintS", plat::ui::kCommandButtonProgId, "SmallBar", px(277), px(1), px(22), px(22),
     kGraphical},
    {"cmdHelpS", plat::ui::kCommandButtonProgId, "SmallBar", px(299), px(1), px(22), px(22),
     kGraphical},
    {"IndicatorS", plat::ui::kPictureBoxProgId, "SmallBar", px(321), px(4), px(16), px(16),
     kShownOnly},
    {"imgIndicatorS", plat::ui::kImageProgId, "IndicatorS", 0, 0, px(16), px(16)},
    {"SmallIndicatorImg", plat::ui::kImageListProgId, "", 0, 0, px(32), px(32)},
};

// The leading part of a server name up to its first point.
std::string projectOf(std::string_view serverName) {
  return std::string(serverName.substr(0, serverName.find('.')));
}

ComPtr<VXRHartTypes::_CDefinition> variableDefinition(std::string_view name) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, VXRHartTypes::ddoKVariableDef);
  return d;
}

}  // namespace

ComPtr<VXRHCRVH__000Vav::_Tools> libraryTools() {
  return plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
}

std::int32_t ctrlGUIContainer::activeLoops() {
  std::int32_t n = 0;
  plat::ignoreErrors([&] {
    ComPtr<VXRAsynchronizer::IMessageLoopMT> loop;
    plat::check(plat::createInstance(VXRAsynchronizer::IMessageLoopMT::clsid,
                                     VXRAsynchronizer::IMessageLoopMT::iid, loop.putVoid()));
    plat::check(loop->GetActiveLoopsCount(&n));
  });
  return n;
}

// Receives the asynchronizer's events for the container, which detaches it when it goes.
class ctrlGUIContainer::Sink final : public plat::Implements<plat::IDispatch> {
 public:
  explicit Sink(ctrlGUIContainer* owner) : owner_(owner) {}
  void detach() { owner_ = nullptr; }
  plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override {
    return plat::DISP_E_UNKNOWNNAME;
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t, std::vector<Variant>& args,
                       Variant*) override {
    if (!owner_) return plat::S_OK;
    ComPtr<Sink> keep(this);
    if (id == VXRAsynchronizer::event::SignalEvent)
      owner_->SignalEvent(args.empty() ? Variant() : args[0]);
    else if (id == VXRAsynchronizer::event::TimerEvent)
      owner_->TimerEvent();
    return plat::S_OK;
  }

 private:
  ctrlGUIContainer* owner_;
};

ctrlGUIContainer::ctrlGUIContainer() { initialize(); }

ctrlGUIContainer::~ctrlGUIContainer() { terminate(); }

plat::HRESULT ctrlGUIContainer::QueryInterface(const plat::Iid& iid, void** out) {
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  using plat::detail::castTo;
  if (iid != plat::Unknown::iid &&
      (castTo<_ctrlGUIContainer>(static_cast<_ctrlGUIContainer*>(this), iid, out) ||
       castTo<FDT::IDtmActiveXControl>(static_cast<FDT::IDtmActiveXControl*>(this), iid, out) ||
       castTo<VXRHartComps::IDDDTMGUI>(static_cast<VXRHartComps::IDDDTMGUI*>(this), iid, out) ||
       castTo<VXRHartComps::IDDDTMGUIUpdateControl>(
           static_cast<VXRHartComps::IDDDTMGUIUpdateControl*>(this), iid, out) ||
       castTo<VXRHartComps::IDDPrint>(static_cast<VXRHartComps::IDDPrint*>(this), iid, out) ||
       castTo<IGuiContainer>(static_cast<IGuiContainer*>(this), iid, out) ||
       castTo<IGuiCont2>(static_cast<IGuiCont2*>(this), iid, out) ||
       castTo<SdkTypeCatalog::ISDKUIContainer>(static_cast<SdkTypeCatalog::ISDKUIContainer*>(this),
                                               iid, out))) {
    AddRef();
    return plat::S_OK;
  }
  return plat::UserControl::QueryInterface(iid, out);
}

std::span<const plat::DesignedControl> ctrlGUIContainer::designedControls() const {
  return kDesign;
}

// ---- creation and end ----------------------------------------------------------------------

void ctrlGUIContainer::initialize() {
  // The asynchronizer: its 200 ms timer and the posted signals.
  plat::ignoreErrors([&] {
    auto asynchronizer = plat::createObject<VXRAsynchronizer::IAsynchronizerObject>(
        "VXRAsynchronizer.Asynchroniser");
    auto container = plat::query<plat::IConnectionPointContainer>(asynchronizer);
    if (!container) return;
    ComPtr<plat::IConnectionPoint> point;
    plat::check(container->FindConnectionPoint(VXRAsynchronizer::kAsynchronizerObjectEventsIid,
                                               point.put()));
    auto sink = plat::makeObject<Sink>(this);
    plat::check(point->Advise(sink.get(), &cookie_));
    asynchronizer_ = std::move(asynchronizer);
    sink_ = std::move(sink);
    plat::check(asynchronizer_->SetTimer(kTimerMs));
  });
  // The size: the family key's pixels at 15 twips a pixel.
  const ContainerSettings settings;
  Size(static_cast<std::int32_t>(std::lround(settings.number("Width") * 15.0)),
       static_cast<std::int32_t>(std::lround(settings.number("Height") * 15.0)));
}

void ctrlGUIContainer::UserControl_InitProperties() {
  plat::ignoreErrors([&] { addStatusControl(); });
  for (const plat::DesignedControl& row : kDesign)
    if (row.kind == plat::ui::kCommandButtonProgId)
      plat::putProperty(Controls().Item(row.name), "Picture",
                        Variant::dispatch(ComPtr<plat::Unknown>(barCommandPicture(row.name))));
}

void ctrlGUIContainer::SetSite(plat::IControlSite* site) {
  if (!site) {
    plat::ignoreErrors([&] { ClosePages(); });
    dtmEvents_ = nullptr;
    plat::ignoreErrors([&] { ComponentModel(nullptr); });
    dtm_ = nullptr;
  }
  plat::UserControl::SetSite(site);
}

void ctrlGUIContainer::terminate() {
  releaseHeldInput();
  plat::ignoreErrors([&] { ClosePages(); });
  dtmEvents_ = nullptr;
  plat::ignoreErrors([&] { ComponentModel(nullptr); });
  if (sink_) sink_->detach();
  plat::ignoreErrors([&] {
    if (!asynchronizer_) return;
    asynchronizer_->KillTimer();
    auto container = plat::query<plat::IConnectionPointContainer>(asynchronizer_);
    ComPtr<plat::IConnectionPoint> point;
    if (container && plat::succeeded(container->FindConnectionPoint(
                         VXRAsynchronizer::kAsynchronizerObjectEventsIid, point.put())))
      point->Unadvise(cookie_);
  });
  asynchronizer_ = nullptr;
  sink_ = nullptr;
}

// ---- Init ----------------------------------------------------------------------------------

plat::HRESULT ctrlGUIContainer::Init(std::string_view invokeId, std::string_view functionCall,
                                     FDT::IDtm* dtm, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] { *result = init(invokeId, functionCall, dtm) ? -1 : 0; });
}

bool ctrlGUIContainer::init(std::string_view invokeId, std::string_view functionCall,
                            FDT::IDtm* dtm) {
  if (!dtm) return false;
  dtm_ = dtm;
  invokeId_ = std::string(invokeId);
  ComPtr<IFdtModelProvider> provider = plat::query<IFdtModelProvider>(dtm);
  if (!provider) return false;
  dtmEvents_ = plat::query<FDT::IDtmEvents>(provider->ParentContainer().get());
  systemTag_ = provider->systemTag();
  ComPtr<VXRHartComps::IKernelInformation> information = provider->InformationObject();
  if (!information) return false;
  // The language of the offline model's GUI manager.
  if (ComPtr<VXRHartComps::IDDComponents> offline = provider->OfflineComponentsObject())
    if (ComPtr<VXRHartComps::IDDDTMGUI> gui = offline->DDGUI()) LanguageID(gui->LanguageID());
  const std::string driverKey = projectOf(information->ServerName()) + ".DDDataModel";
  const ContainerSettings window(driverKey);
  if (window.number("CBF71PatchEnable") != 0) {
    // The control's parent, grandparent and great-grandparent take part in the dialog keys.
    plat::HWND h = hWnd();
    for (int level = 0; level < 3 && h; ++level) {
      h = plat::GetParent(h);
      if (h)
        plat::SetWindowLongPtr(
            h, plat::GWL_EXSTYLE,
            plat::GetWindowLongPtr(h, plat::GWL_EXSTYLE) | plat::WS_EX_CONTROLPARENT);
    }
  }
  disablePrintButton_ = window.number("DisablePrintButton") != 0;
  externalHelpFile_ = information->ExternalHelpFile();

  functionCall_ = std::string(functionCall);
  const std::optional<std::int32_t> id = FunctionIdOfCall(functionCall_);
  if (!id) return false;
  functionId_ = *id;
  const std::string traceText = "FDT-Call: IDtmActiveXControl_Init\r\nInvokeID: " + invokeId_ +
                                "functionCall: " + functionCall_;
  for (std::string list = window.text("DisablePrintButton4Functions"); !list.empty();) {
    const std::string element = PopToken(list, ";");
    plat::ignoreErrors([&] {
      if (!element.empty() && Variant(element).toR8() == functionId_)
        printDisabledForFunction_ = true;
    });
  }

  if (ComPtr<VXRHCRVH__000Vav::IActiveXCallBack> callback =
          plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(dtm)) {
    if (!callback->ActiveXControlInit(functionId_)) return false;
    callback->ActiveXControlOpened(invokeId_);
    announced_ = true;
  }
  printAllowed_ = !disablePrintButton_ && standardFunction(functionId_) != nullptr;

  // The SDK modules' windows are started by the SDK manager; without one the container opens
  // the function itself.
  sdkManager_ = provider->SdkManager();
  bool entryFound = false;
  if (!sdkManager_ || !startSdkFunction(information.get(), provider.get(), entryFound)) {
    auto standardPath = [&] {
      if (standardFunction(functionId_))
        startStandardFunction(information.get(), provider.get(), traceText);
      else
        startRegistryFunction(provider.get(), traceText);
    };
    if (entryFound)
      plat::ignoreErrors(standardPath);
    else
      standardPath();
  }

  if (tabCount() > 0) selectTab(Variant(1));
  UpdatePageState();
  if (asynchronizer_) plat::check(asynchronizer_->AddSignal(Variant(0)));
  return true;
}

bool ctrlGUIContainer::startSdkFunction(VXRHartComps::IKernelInformation* information,
                                        IFdtModelProvider* provider, bool& entryFound) {
  std::unique_ptr<plat::XmlDocument> configuration =
      LoadSdkConfiguration(VXRHartComps::DriverDataFolder(*information));
  if (!configuration) return false;
  const std::string sdkFunction = SdkConfFunctionId(std::to_string(functionId_));
  const std::optional<SdkEntry> entry = FindSdkEntry(*configuration, sdkFunction);
  if (!entry) return false;
  const std::int32_t barStyle = entry->bottomBarStyle.value_or(bottomBarStyle_);
  ComPtr<VXRHartComps::IDDComponents> model =
      entry->isOnline ? provider->OnlineComponentsObject() : provider->OfflineComponentsObject();
  ComponentModel(model.get());
  entryFound = true;
  if (entry->progId.empty()) return false;
  plat::ignoreErrors([&] {
    BottomBarStyle(static_cast<VXRHCRVH__000Vav::enumBottomBarStyle>(barStyle));
    isOnlineFunction_ = entry->requiresOnline;
    auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI>(sdkManager_.get());
    if (!manager) plat::raiseError(plat::E_NOINTERFACE, std::string(kContainerSource));
    plat::check(manager->StartFunctionUI(entry->progId, Variant(sdkFunction).toI4(), invokeId_,
                                         static_cast<SdkTypeCatalog::ISDKUIContainer*>(this)));
  });
  return true;
}

plat::HRESULT ctrlGUIContainer::StartSDKUI(std::string_view progId,
                                           SdkTypeCatalog::ISDKModule** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  return plat::boundary([&] {
    ComPtr<IFdtModelProvider> provider = plat::query<IFdtModelProvider>(dtm_.get());
    if (!provider) plat::raiseError(plat::E_NOINTERFACE, std::string(kContainerSource));
    const std::string menu =
        libraryTools()->StripMenuName(provider->InformationObject()->StdMenuEntry(
            static_cast<VXRHartComps::enumStdMenuEntrys>(2)));
    std::string title(progId), pageClass(progId);
    ComPtr<SdkTypeCatalog::ISDKModule> module;
    StartSdkModulePage(menu, title, module, kSdkActionType, pageClass);
    *result = module.detach();
  });
}

void ctrlGUIContainer::startStandardFunction(VXRHartComps::IKernelInformation* information,
                                             IFdtModelProvider* provider,
                                             const std::string& initTrace) {
  const StandardFunction& f = *standardFunction(functionId_);
  ComPtr<VXRHartComps::IDDComponents> model =
      f.online ? provider->OnlineComponentsObject() : provider->OfflineComponentsObject();
  if (model)
    if (ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI())
      if (ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui->TraceObject())
        tracer->TraceText(0, initTrace);
  ComponentModel(model.get());
  isOnlineFunction_ = f.online;
  ComPtr<VXRHCRVH__000Vav::_Tools> t = libraryTools();
  const std::string entry =
      information->StdMenuEntry(static_cast<VXRHartComps::enumStdMenuEntrys>(f.menuEntry));
  std::string menu = t->StripMenuName(entry);
  std::string pageClass = t->StripMenuGuiClass(entry, "");
  if (pageClass.empty()) pageClass = f.defaultPage;
  std::string title = t->AccessStandardString(f.title).toText();
  std::int32_t actionType = f.actionType;
  if (f.id == 1 && useConnectionMenu_) {
    std::string connectionTitle = t->AccessStandardString(kConnectionTitle).toText();
    std::string connectionClass;
    std::int32_t connectionAction = f.actionType;
    StartMenu(kConnectionMenu, connectionTitle, connectionAction, connectionClass);
  }
  if (f.id == 1 && entry.empty()) return;
  StartMenu(menu, title, actionType, pageClass);
}

void ctrlGUIContainer::startRegistryFunction(IFdtModelProvider* provider,
                                             const std::string& initTrace) {
  ComPtr<VXRHartComps::IKernelInformation> information = provider->InformationObject();
  const std::string driverKey = projectOf(information->ServerName()) + ".DDDataModel";
  auto reader = plat::createObject<VXRHCRVH__000Vav::IDtmFunctionReader>(
      VXRHCRVH__000Vav::kDtmFunctionReaderProgId);
  std::string label, startObject;
  bool online = false;
  if (!reader->ReadDtmFunction(functionId_, driverKey, label, startObject, online)) return;
  isOnlineFunction_ = online;
  ComPtr<VXRHartComps::IDDComponents> model =
      online ? provider->OnlineComponentsObject() : provider->OfflineComponentsObject();
  ComponentModel(model.get());
  traceText(0, initTrace);
  ComPtr<VXRHCRVH__000Vav::_Tools> t = libraryTools();
  std::string title = StdCodeCtlCompat::LocalText(label);
  std::string pageClass = t->StripMenuGuiClass(startObject, "");
  std::int32_t actionType = 0;
  StartMenu(t->StripMenuName(startObject), title, actionType, pageClass);
}

// ---- the component model -------------------------------------------------------------------

void ctrlGUIContainer::ComponentModel(VXRHartComps::IDDComponents* v) {
  if (v)
    bind(v);
  else
    unbind();
}

void ctrlGUIContainer::bind(VXRHartComps::IDDComponents* model) {
  ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI();
  auto manager = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(gui.get());
  if (!manager)
    plat::raiseError(plat::E_NOINTERFACE, std::string(kContainerSource), "No GUI manager");
  manager->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
  bottomBarStyle_ = 2;
  useConnectionMenu_ = true;
  useErrorHandler_ = true;
  plat::ignoreErrors([&] { helpAvailable_ = !GetHelpFilePath().empty(); });
  plat::ignoreErrors([&] { readModelSettings(model); });
  if (auto update = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(gui.get()))
    lockUpdate_ = update->LockUpdate();
  components_ = model;
  findOnlineStateVariable();
}

void ctrlGUIContainer::readModelSettings(VXRHartComps::IDDComponents* model) {
  const std::string serverName = model->KernelInformation()->ServerName();
  const std::size_t point = serverName.find('.');
  const std::string driverKey =
      (point == std::string::npos ? serverName : serverName.substr(0, point + 1)) + "DDDataModel";
  const ContainerSettings settings(driverKey);
  if (!settings.familyExists()) return;
  bottomBarStyle_ = static_cast<std::int32_t>(std::nearbyint(settings.number("BottomBarStyle")));
  useConnectionMenu_ = settings.number("UseConnectionMenu") != 0;
  useErrorHandler_ = settings.number("UseErrorHandler") != 0;
  const std::string header = settings.text("HeaderControl");
  if (!header.empty() && !headerCtrl_) {
    plat::IHostedControl* control = Controls().Add(header, "ManufacturerSpecHeader");
    headerCtrl_ = control;
  }
}

void ctrlGUIContainer::unbind() {
  if (!components_) return;
  ComPtr<VXRHartComps::IDDComponents> model = components_;
  auto leave = [&] {
    ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI();
    auto manager = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(gui.get());
    if (!manager)
      plat::raiseError(plat::E_NOINTERFACE, std::string(kContainerSource), "No GUI manager");
    ComPtr<VXRHartComps::IDDDTMGUI> active = manager->ActiveControl();
    if (active.get() == static_cast<VXRHartComps::IDDDTMGUI*>(this))
      manager->ActiveControl(nullptr);
    try {
      manager->UnregisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
    } catch (const plat::ComError&) {
      if (!useErrorHandler_) throw;
      manager->UnregisterCtrl(nullptr);
    }
  };
  step(leave);
  if (isOnlineFunction_)
    plat::ignoreErrors([&] {
      if (auto manager = plat::query<VXRHCRVH__000Vav::IGuiManager>(model->DDGUI().get()))
        manager->ObservedDataChangeEvent();
    });
  onlineStateVar_ = nullptr;
  onlineStateItems_ = nullptr;
  components_ = nullptr;
  findOnlineStateVariable();
}

void ctrlGUIContainer::findOnlineStateVariable() {
  if (!components_) return;
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDKernel> kernel = components_->DDKernelExtension();
    ComPtr<VXRHartTypes::_CDefinition> definition = variableDefinition(kOnlineStateVariable);
    if (ComPtr<VXRHartTypes::_CVariable> v = kernel->ReadVariable(definition.get())) {
      onlineStateVar_ = v;
      auto item = VXRHartTypes::create<VXRHartTypes::_CDataItem>();
      item->Initialize(VXRHartTypes::dddiTDefinition);
      item->Definition(definition.get());
      auto items = VXRHartTypes::create<VXRHartTypes::_CDataItemList>();
      items->Add(item.get());
      onlineStateItems_ = items;
    }
  });
}

std::optional<std::int32_t> ctrlGUIContainer::onlineStateValue() {
  if (!onlineStateVar_) return std::nullopt;
  std::optional<std::int32_t> value;
  if (onlineStateItems_)
    plat::ignoreErrors([&] {
      value =
          components_->DDWorkerDB()->ReadValues(onlineStateItems_.get())->Item(Variant(1)).toI4();
    });
  return value ? value : std::optional<std::int32_t>(onlineStateVar_->Value().toI4());
}

bool ctrlGUIContainer::IsModelReady() {
  bool ready = false;
  plat::ignoreErrors([&] { ready = components_ && components_->DDKernel(); });
  return ready;
}

bool ctrlGUIContainer::IsBusy() {
  return activeLoops() > 0 && (syncProcessLock_ || (!lockUpdate_ && lockControls_));
}

ComPtr<VXRHartComps::IDDDTMGUI> ctrlGUIContainer::modelGui() const {
  return components_ ? components_->DDGUI() : nullptr;
}

void ctrlGUIContainer::traceText(std::int32_t level, std::string_view text) {
  if (ComPtr<VXRHartComps::IDDDTMGUI> gui = modelGui())
    if (ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui->TraceObject())
      tracer->TraceText(level, text);
}

// ---- events --------------------------------------------------------------------------------

void ctrlGUIContainer::SignalEvent(const Variant&) {
  if (IsModelReady()) RefreshView();
}

void ctrlGUIContainer::TimerEvent() {
  if (releaseState_ != 0) prepareToRelease();
}

void ctrlGUIContainer::UserControl_EnterFocus() {
  if (!IsModelReady()) return;
  if (auto manager = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(modelGui().get()))
    manager->ActiveControl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
}

void ctrlGUIContainer::UserControl_ExitFocus() {
  if (!IsModelReady()) return;
  if (auto manager = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(modelGui().get()))
    if (manager->ActiveControl().get() == static_cast<VXRHartComps::IDDDTMGUI*>(this))
      manager->ActiveControl(nullptr);
}

void ctrlGUIContainer::UserControl_Show() {
  if (!barHandlersConnected_) {
    connectBarHandlers();
    barHandlersConnected_ = true;
  }
  if (components_ && !IsModelReady()) return;
  const std::vector<PageEntry>& first = sdkPages_.empty() ? pages_ : sdkPages_;
  if (!first.empty()) Controls().Visible(first.front().key, true);
  setButtonToolTips();
  UpdatePageState();
  layout();
}

void ctrlGUIContainer::UserControl_Hide() {
  if (!IsBusy()) ClosePages();
}

bool ctrlGUIContainer::QueryClose() {
  if (syncProcessLock_ || lockControls_) return false;
  if (auto header = plat::query<IGuiCtrl>(headerCtrl_.get())) header->QueryClose();
  for (const PageEntry& page : std::vector<PageEntry>(pages_))
    if (auto p = plat::query<IGuiCtrl>(page.object.get())) p->QueryClose();
  syncProcessLock_ = true;
  return true;
}

// ---- release -------------------------------------------------------------------------------

plat::HRESULT ctrlGUIContainer::PrepareToRelease(FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] { *result = prepareToRelease() ? -1 : 0; });
}

bool ctrlGUIContainer::prepareToRelease() {
  if (!components_) {
    if (dtmEvents_) dtmEvents_->OnInvokedFunctionFinished(systemTag_, invokeId_, -1);
    dtmEvents_ = nullptr;
    return true;
  }
  // Another modal function open keeps this window.
  std::int32_t modal = 0;
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDKernel> kernel = components_->DDKernel();
    if (ComPtr<VXRHartTypes::_CVariable> v =
            kernel->GetVariable(variableDefinition(kModalFunctionVariable).get()))
      modal = v->Value().toI4();
  });
  if (modal != 0 && modal != functionId_) {
    std::string message = StdCodeCtlCompat::LocalString(21600);
    const std::string label = StdCodeCtlCompat::LocalText(ModalFunctionLabel(modal));
    if (const std::size_t at = message.find("%TITLE%"); at != std::string::npos)
      message.replace(at, 7, label);
    std::int32_t displayId = -1;
    if (ComPtr<VXRHartComps::IDDDTMGUI> gui = modelGui())
      gui->ShowUserMessage(displayId, VXRHartComps::ddmiExclamation, "Warning", message, "", -1,
                           nullptr);
    return false;
  }
  if (!pagesAgreeToClose()) return false;
  if (!sdkModulesDisconnect()) return false;
  if (IsBusy() || !IsModelReady()) {
    if (releaseState_ == 0) {
      releaseState_ = 2;
    } else if (releaseState_ > kReleaseTicks) {
      if (announceWindowClosed()) releaseState_ = 1;
    } else if (releaseState_ > 1) {
      ++releaseState_;
    }
    if (IsModelReady()) traceText(0, "FDT-Call: IDtmActiveXControl_PrepareToRelease");
    return true;
  }
  traceText(0, "FDT-Call: IDtmActiveXControl_PrepareToRelease");
  if (sdkManager_) {
    if (auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI>(sdkManager_.get()))
      plat::check(manager->ReleaseFunctionUI(functionId_, invokeId_));
    sdkManager_ = nullptr;
  }
  announceWindowClosed();
  ClosePages();
  dtmEvents_ = nullptr;
  ComponentModel(nullptr);
  releaseState_ = 0;
  return true;
}

bool ctrlGUIContainer::announceWindowClosed() {
  if (releaseState_ == 1 || !dtmEvents_) return false;
  return plat::ignoreErrors([&] {
           plat::check(dtmEvents_->OnParameterChanged(systemTag_, kEmptyDocument));
           plat::check(dtmEvents_->OnInvokedFunctionFinished(systemTag_, invokeId_, -1));
         }) == 0;
}

bool ctrlGUIContainer::pagesAgreeToClose() {
  for (const PageEntry& page : std::vector<PageEntry>(pages_))
    if (auto* question = dynamic_cast<ClosingQuestion*>(page.object.get()))
      if (!question->askBeforeClosing()) return false;
  return true;
}

bool ctrlGUIContainer::sdkModulesDisconnect() {
  for (const PageEntry& page : std::vector<PageEntry>(sdkPages_)) {
    auto module = plat::query<SdkTypeCatalog::ISDKModule>(page.object.get());
    if (!module) continue;
    std::int32_t answer = 0;
    plat::check(module->QueryDisconnect(&answer));
    if (answer == SdkTypeCatalog::kSdkDisconnectRefused) return false;
    // Whatever the module answers after the last retry counts as agreement.
    for (int retry = 0;
         retry < kDisconnectRetries && answer == SdkTypeCatalog::kSdkDisconnectAskAgain; ++retry) {
      plat::Sleep(kDisconnectPauseMs);
      plat::check(module->QueryDisconnect(&answer));
    }
  }
  return true;
}

std::string ctrlGUIContainer::ModalFunctionLabel(std::int32_t functionId) {
  ComPtr<IFdtModelProvider> provider = plat::query<IFdtModelProvider>(dtm_.get());
  if (!provider) return {};
  ComPtr<VXRHartComps::IKernelInformation> information = provider->InformationObject();
  if (!information) return {};
  std::unique_ptr<plat::XmlDocument> configuration =
      LoadSdkConfiguration(VXRHartComps::DriverDataFolder(*information));
  if (!configuration) return {};
  std::int32_t sdkFunction = 0;
  if (plat::ignoreErrors([&] {
        sdkFunction = Variant(SdkConfFunctionId(std::to_string(functionId))).toI4();
      }) != 0)
    return {};
  return ModalSdkLabel(*configuration, sdkFunction);
}

void ctrlGUIContainer::ClosePages() {
  if (!dtm_) return;
  ++closeDepth_;
  struct Depth {
    std::int16_t& depth;
    ~Depth() { --depth; }
  } depth{closeDepth_};
  if (closeDepth_ != 1) return;
  closeOnlineStatusPage();
  // A window without model (an identifier nothing opens) still gives its function back to the
  // business object it announced itself to, or the data set would stay locked.
  if (!components_ && !announced_) return;
  if (components_) {
    if (asynchronizer_) asynchronizer_->KillTimer();
    RemoveAllMenus();
  }
  plat::ignoreErrors([&] {
    if (auto callback = plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(dtm_.get())) {
      callback->ActiveXControlClosed(invokeId_);
      callback->ActiveXControlRelease(functionId_);
    }
  });
  announced_ = false;
  dtm_ = nullptr;
}

// ---- IGuiCont2 -----------------------------------------------------------------------------

std::int32_t ctrlGUIContainer::threadid() {
  return static_cast<std::int32_t>(plat::GetCurrentThreadId());
}

std::int32_t ctrlGUIContainer::hAppInstance() { return dtm_ ? App().hInstance() : 0; }

}  // namespace VXRHCRVH__000Ctrl
