// The echo control's life as an SDK module: creation, Initialize, its status object, the chain
// of device texts, the start and end of a read, the errors, the cyclic mode, the indicator and
// the shutdown.
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"

#include <utility>

#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "sdkmodules/gwrecho/src/gwr_arith.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/gwrecho/src/gwr_designed_pictures.h"
#include "sdkmodules/gwrecho/src/gwr_echo_design.h"

namespace TKCRVE5HEchoCurveGUI {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::int32_t kIconFunction = 20000;
constexpr std::int32_t kDisconnectPrepared = sdk::sdkQDRDisconnectPrepared;
constexpr std::uint32_t kNoParentNotify = 0x4;  // WS_EX_NOPARENTNOTIFY
constexpr std::int32_t kTrue = -1, kFalse = 0;
constexpr std::int32_t kLampIdle = 1, kLampData = 2, kLampError = 3;
constexpr std::int32_t kDataIndicatorMs = 500, kErrorIndicatorMs = 1000;
// The exclusive resources of the business object: the curve read's and the variable read's.
constexpr std::int32_t kCurveResource = 0, kVariableResource = 1;

// What a read disables until its end.
constexpr std::string_view kDisabledWhileReading[] = {"cmdRefresh",
                                                      "cmdPrint",
                                                      "cmdSave",
                                                      "cmdZoomIn",
                                                      "cmdZoomOut",
                                                      "ctrlHScroll",
                                                      "chkInterfaceIndicators"};

Variant pictureValue(const ComPtr<plat::IPicture>& picture) {
  return Variant::dispatch(ComPtr<plat::Unknown>(picture));
}
ComPtr<plat::Unknown> listImages(plat::Unknown* list) {
  return plat::getProperty(list, "ListImages").object();
}
void addImage(plat::Unknown* list, DesignedPicture picture) {
  plat::callByName(
      listImages(list).get(), "Add",
      {Variant::missing(), Variant::missing(), pictureValue(designedPicture(picture))});
}
Variant imagePicture(plat::Unknown* list, std::int32_t index) {
  const ComPtr<plat::Unknown> image =
      plat::callByName(listImages(list).get(), "Item", {Variant(index)}).object();
  return plat::getProperty(image.get(), "Picture");
}

// The text of a value with the blanks of both ends removed.
std::string trimmed(const Variant& v) {
  const std::string text = v.deref().toText();
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TKCVEchoCtrl::TKCVEchoCtrl() : Constituents(static_cast<plat::UserControl&>(*this)) {
  ScaleMode(plat::vbPixels);
  BackColor(0x8000000Bu);
}

TKCVEchoCtrl::~TKCVEchoCtrl() {
  if (m_Async) m_Async->reset();
  m_oVScroll.reset();
}

plat::HRESULT TKCVEchoCtrl::GetIDsOfNames(std::string_view, plat::DispId* id) {
  if (id) *id = plat::DISPID_UNKNOWN;
  return plat::DISP_E_UNKNOWNNAME;
}

plat::HRESULT TKCVEchoCtrl::Invoke(plat::DispId, std::uint16_t, std::vector<Variant>&, Variant*) {
  return plat::DISP_E_MEMBERNOTFOUND;
}

std::span<const plat::DesignedControl> TKCVEchoCtrl::designedControls() const {
  return echoControlDesign();
}

// ---- the constituents -------------------------------------------------------------------------

clsECSummaryData& TKCVEchoCtrl::summaryRecord() {
  if (!m_SummaryData) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  return *m_SummaryData;
}
clsXmlLabels& TKCVEchoCtrl::labels() {
  if (!m_Labels) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  return *m_Labels;
}

// ---- creation --------------------------------------------------------------------------------

void TKCVEchoCtrl::UserControl_InitProperties() { create(); }
void TKCVEchoCtrl::UserControl_ReadProperties(plat::ControlPropertyBag&) { create(); }

void TKCVEchoCtrl::create() {
  if (created_) return;
  created_ = true;
  connectHandlers();
  for (DesignedPicture p : {DesignedPicture::IndicatorIdle, DesignedPicture::IndicatorData,
                            DesignedPicture::IndicatorError})
    addImage(item("imgListIndicator"), p);
  addImage(item("ImgListDevice"), DesignedPicture::Device);
  setProperty("imgIcon", "Picture", pictureValue(designedPicture(DesignedPicture::HeaderIcon)));
  plat::putProperty(extender("cmdRefresh").get(), "Default", Variant(true));
  for (std::string_view name : {"cmdZoomIn", "cmdZoomOut", "ctrlHScroll"}) enable(name, false);
  showIndicator(kLampIdle);

  // 1. The record, the texts, the unit, the zoom and the marker colours.
  m_SummaryData = std::make_unique<clsECSummaryData>();
  m_Labels = std::make_unique<clsXmlLabels>();
  m_iLevelUnit = 45;
  m_dUnitFactor = 1000.0;
  m_dZoom = 1.0;
  m_InterfaceColour = plat::RGB(255, 153, 0);
  m_BlockingColour = plat::RGB(204, 102, 51);

  // 2. The chart and its scales tell their container nothing of their windows.
  for (std::string_view name : {"trEchoCurveDisplay", "Scale1", "Scale2"})
    if (const plat::HWND w = Controls().windowOf(name))
      plat::SetWindowLongPtr(w, plat::GWL_EXSTYLE,
                             plat::GetWindowLongPtr(w, plat::GWL_EXSTYLE) ^ kNoParentNotify);

  // 3. The signal scale spans 0 to 100.
  namespace sc = chart::scale;
  plat::Unknown* const y = scale2();
  for (plat::DispId id : {sc::RangeMin, sc::ActualRangeMin, sc::DataRangeMin})
    chart::put(y, id, Variant(0.0));
  for (plat::DispId id : {sc::RangeMax, sc::ActualRangeMax, sc::DataRangeMax})
    chart::put(y, id, Variant(100.0));
  chart::put(y, sc::DataRangeEnabled, Variant(true));

  // 4. The comments button, the window's scroll bars, the panel and the layout.
  show("cmdComments", true);
  m_oVScroll = std::make_unique<SdkModuleSupport::cStdScrollBar>();
  m_oVScroll->SubClass(hWnd());
  m_oVScroll->Events(this);
  m_oVScroll->ShowBars(
      {3, static_cast<std::int32_t>(kLeastCanvasHeight), arith::toLong(ScaleHeight()), 10},
      {3, static_cast<std::int32_t>(kLeastCanvasWidth), arith::toLong(ScaleWidth()), 10});
  place("picBack", 0, 2, width("picBack"), height("picBack"));
  resizeControl();
  for (auto handler : {&TKCVEchoCtrl::resizeBack, &TKCVEchoCtrl::resizeHeaderBack,
                       &TKCVEchoCtrl::resizeHeader, &TKCVEchoCtrl::resizeScrollBack,
                       &TKCVEchoCtrl::resizeStatusBack, &TKCVEchoCtrl::resizeTrendBack})
    plat::ignoreErrors([&] { (this->*handler)(); });

  // 5. The asynchronizer, whose signals reach the control.
  m_Async = std::make_unique<VXRAsynchronizer::AsynchronizerLink>(
      [this](plat::DispId event, const Variant& argument) {
        if (event == VXRAsynchronizer::event::SignalEvent) onSignal(argument);
      });
}

void TKCVEchoCtrl::connectHandlers() {
  plat::ControlHost& c = Controls();
  const auto on = [&](std::string_view name, std::string_view event, void (TKCVEchoCtrl::*step)()) {
    c.setHandler(name, event, [this, step](std::span<Variant>) {
      plat::ignoreErrors([&] { (this->*step)(); });
    });
  };
  on("cmdRefresh", "Click", &TKCVEchoCtrl::Refresh);
  on("chkCyclicUpdate", "Click", &TKCVEchoCtrl::cyclicUpdateClicked);
  on("chkInterfaceIndicators", "Click", &TKCVEchoCtrl::interfaceIndicatorsClicked);
  on("cmdZoomIn", "Click", &TKCVEchoCtrl::zoomInClicked);
  on("cmdZoomOut", "Click", &TKCVEchoCtrl::zoomOutClicked);
  on("cmdComments", "Click", &TKCVEchoCtrl::commentsClicked);
  on("cmdSave", "Click", &TKCVEchoCtrl::Save);
  on("cmdPrint", "Click", &TKCVEchoCtrl::Print);
  c.setHandler("ctrlHScroll", "Change",
               [this](std::span<Variant>) { plat::ignoreErrors([&] { ApplyAxes(false, true); }); });
  on("tmrOffIndicator", "Timer", &TKCVEchoCtrl::offIndicatorTick);
  on("tmrWorkAround", "Timer", &TKCVEchoCtrl::workAroundTick);
  on("picBack", "Resize", &TKCVEchoCtrl::resizeBack);
  on("picHeaderBack", "Resize", &TKCVEchoCtrl::resizeHeaderBack);
  on("picHeader", "Resize", &TKCVEchoCtrl::resizeHeader);
  on("picScrollBack", "Resize", &TKCVEchoCtrl::resizeScrollBack);
  on("picStatusBack", "Resize", &TKCVEchoCtrl::resizeStatusBack);
  on("picTrendBack", "Resize", &TKCVEchoCtrl::resizeTrendBack);
}

void TKCVEchoCtrl::showIndicator(std::int32_t picture) {
  setProperty("imgIndicator", "Picture", imagePicture(item("imgListIndicator"), picture));
}

// ---- ISDKModule --------------------------------------------------------------------------------

plat::HRESULT TKCVEchoCtrl::Initialize(sdk::typeSDKModuleIdentifier moduleID,
                                       std::int32_t lFunctionId, std::string_view,
                                       sdk::ISDKManager* pSDKManager) {
  return plat::boundary([&] {
    // 1. The manager and its user interaction: the buttons as the manager allows dialogs.
    m_pSDKManager = pSDKManager;
    m_pUserInteraction = nullptr;
    plat::ignoreErrors([&] {
      m_pUserInteraction = plat::query<sdk::ISDKUserInteraction>(m_pSDKManager);
      if (!m_pUserInteraction) return;
      enable("cmdSave", privateDialogEnabled());
      enable("cmdPrint", enabled("cmdSave"));
      enable("cmdComments", enabled("cmdSave"));
    });
    // 2.
    m_bBusy = false;
    // 3. The texts of the data folder, the legend and the chart.
    plat::ignoreErrors([&] {
      if (!m_pSDKManager) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
      ComPtr<sdk::ISDKDDInformation> information;
      plat::check(m_pSDKManager->get_DDInformation(information.put()), kEchoControlSource);
      if (!information) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
      std::string dataPath;
      plat::check(information->get_DataPath(&dataPath), kEchoControlSource);
      if (dataPath.empty()) return;
      labels().DataPath(dataPath + "\\");
      labels().ReadLabels();
      m_VarSerialNumber = labels().GetVarName("VarName.SerialNumber");
      m_VarTag = labels().GetVarName("VarName.Tag");
      m_VarDescriptor = labels().GetVarName("VarName.Descriptor");
      ApplyTexts();
      SetUpChart();
    });
    // 4.
    m_bstrModuleID = std::string(moduleID);
    m_bSummaryValid = false;
    // 5. The business object, delivered through Result, inside the request or later.
    plat::ignoreErrors([&] {
      if (!m_pSDKManager) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
      m_pSDKManager->RequestModule(TKCRVHARTBOLib::kModuleIdentifier,
                                   static_cast<sdk::ISDKAsyncStatus*>(this));
    });
    // 6. The header icon for the echo curve function alone.
    plat::ignoreErrors([&] {
      const bool icon = lFunctionId == kIconFunction;
      show("imgIcon", icon);
      setLeft("lblHeader", icon ? 56 : 8);
    });
    // 7.
    plat::ignoreErrors([&] { Refresh(); });
  });
}

plat::HRESULT TKCVEchoCtrl::QueryDestroyModule(sdk::typeSDKModuleIdentifier,
                                               std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = kDisconnectPrepared;
  return plat::S_OK;
}

plat::HRESULT TKCVEchoCtrl::QueryDisconnect(std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = kDisconnectPrepared;
  if (const ComPtr<TKCRVHARTBOLib::ITKCVECBO> bo = std::move(m_pBO)) {
    plat::ignoreErrors([&] { bo->Detach(m_hCurveClient); },
                       [&] { bo->DetachSaveModule(m_hVariableClient); });
  }
  m_pUserInteraction = nullptr;
  m_pSDKManager = nullptr;
  m_SummaryData.reset();
  if (m_frmComments) {
    plat::ignoreErrors([&] { m_frmComments->Unload(); });
    m_frmComments.reset();
  }
  return plat::S_OK;
}

plat::HRESULT TKCVEchoCtrl::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  return plat::boundary([&] {
    labels().LanguageId(bstrNewLanguageID);
    ApplyTexts();
  });
}

// ---- the status object -------------------------------------------------------------------------

plat::HRESULT TKCVEchoCtrl::put_Result(const Variant& v) {
  return plat::boundary([&] {
    const Variant value = v.deref();
    ComPtr<TKCRVHARTBOLib::ITKCVECBO> bo;
    if (value.isObject() && value.objectPtr())
      bo = plat::query<TKCRVHARTBOLib::ITKCVECBO>(value.objectPtr());
    if (!bo) plat::raiseError(plat::rt::TypeMismatch, std::string(kEchoControlSource));
    m_pBO = std::move(bo);
    auto* const self = static_cast<TKCRVHARTBOLib::ITKCVHBOCallback*>(this);
    std::int32_t handle = -1;
    plat::check(m_pBO->Attach(self, &handle), kEchoControlSource);
    m_hCurveClient = handle;
    handle = -1;
    plat::check(m_pBO->AttachSaveModule(self, kTrue, &handle), kEchoControlSource);
    m_hVariableClient = handle;
    requestVariable(m_VarSerialNumber);
  });
}

// ---- the device texts --------------------------------------------------------------------------

void TKCVEchoCtrl::requestVariable(std::string_view name) {
  if (!m_pBO) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  std::int32_t started = 0;
  plat::check(m_pBO->GetVariable(m_hVariableClient, kTrue, name, &started), kEchoControlSource);
}

void TKCVEchoCtrl::releaseVariableResource() {
  if (!m_pBO) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  std::int32_t released = 0;
  m_pBO->AllocateResource(m_hVariableClient, kVariableResource, kFalse, &released);
}

plat::HRESULT TKCVEchoCtrl::OnGetVariable(std::string_view bstrVarName, const Variant& varVal,
                                          std::string_view, const Variant&, const Variant&) {
  return plat::boundary([&] {
    const std::pair<const std::string*, std::string*> known[] = {
        {&m_VarSerialNumber, &m_bstrSerialNumber},
        {&m_VarTag, &m_bstrTag},
        {&m_VarDescriptor, &m_bstrDescriptor}};
    for (std::int32_t i = 0; i < 3; ++i)
      if (bstrVarName == *known[i].first) {
        *known[i].second = trimmed(varVal);
        if (!m_Async || !m_Async->object())
          plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
        plat::check(m_Async->object()->AddSignal(Variant(i + 2)), kEchoControlSource);
        return;
      }
    releaseVariableResource();
  });
}

void TKCVEchoCtrl::onSignal(const Variant& id) {
  plat::ignoreErrors([&] {
    std::int32_t signal = 0;
    plat::ignoreErrors([&] { signal = id.deref().toI4(); });
    switch (signal) {
      case 1: requestVariable(m_VarSerialNumber); break;
      case 2: requestVariable(m_VarTag); break;
      case 3: requestVariable(m_VarDescriptor); break;
      case 4: requestVariable({}); break;
      default: releaseVariableResource(); break;
    }
  });
}

// ---- a read ------------------------------------------------------------------------------------

void TKCVEchoCtrl::Refresh() {
  showIndicator(kLampIdle);
  m_bstrTitle.clear();
  if (m_dZoom > 1.0) m_bPartialReadDone = true;
  // A business object whose server answers at once ends the read inside its start: its end
  // has enabled the controls already, which stay so.
  const std::uint64_t endsBefore = readsEnded_;
  if (!StartCurveRead() || readsEnded_ != endsBefore) return;
  m_bBusy = true;
  for (std::string_view name : kDisabledWhileReading) enable(name, false);
}

void TKCVEchoCtrl::cyclicUpdateClicked() {
  m_bstrTitle.clear();
  if (!m_pBO) return;
  const bool on = property("chkCyclicUpdate", "Value").toI4() != 0;
  plat::check(m_pBO->SetCyclicMode(m_hCurveClient, on ? kTrue : kFalse), kEchoControlSource);
}

bool TKCVEchoCtrl::privateDialogEnabled() {
  if (!m_pUserInteraction)
    plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  std::int16_t allowed = 0;
  plat::check(m_pUserInteraction->PrivateDialogEnabled(&allowed), kEchoControlSource);
  return allowed != 0;
}

plat::HRESULT TKCVEchoCtrl::OnGetSummaryData(Variant* varData) {
  return plat::boundary([&] {
    setProperty("ProgressBar1", "Value", Variant(0.0));
    StoreSummary(varData ? *varData : Variant());
    m_bSummaryValid = true;
    ApplyAxes(true, true);
  });
}

plat::HRESULT TKCVEchoCtrl::OnGetCurveData(Variant* varData) {
  return plat::boundary([&] {
    AppendCurvePoints(varData ? *varData : Variant());
    showIndicator(kLampData);
    setProperty("tmrOffIndicator", "Interval", Variant(kDataIndicatorMs));
    setProperty("tmrOffIndicator", "Enabled", Variant(true));
  });
}

plat::HRESULT TKCVEchoCtrl::OnDataFinished() {
  return plat::boundary([&] {
    ++readsEnded_;
    m_iPartialIndex = -1;
    // 1.
    enable("cmdRefresh", true);
    caption("cmdRefresh", labels().GetLabel("Message.cmdRefresh"));
    setProperty("ProgressBar1", "Value", Variant(0.0));
    m_bBusy = false;
    // 2. Print and save as the manager allows dialogs; without user interaction as they are.
    if (m_pUserInteraction)
      plat::ignoreErrors([&] {
        enable("cmdPrint", privateDialogEnabled());
        enable("cmdSave", enabled("cmdPrint"));
      });
    enable("chkInterfaceIndicators", true);
    // 3.
    showIndicator(kLampIdle);
    // 4.
    ApplyZoom();
    UpdateZoomInEnabled();
    // 5.
    if (!m_pBO) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
    std::int32_t released = 0;
    m_pBO->AllocateResource(m_hCurveClient, kCurveResource, kFalse, &released);
  });
}

plat::HRESULT TKCVEchoCtrl::OnErrorInfo(const Variant& varMessage) {
  return plat::boundary([&] {
    showIndicator(kLampError);
    if (m_pUserInteraction)
      plat::ignoreErrors([&] {
        std::int32_t code = 0;
        plat::ignoreErrors([&] { code = varMessage.deref().toI4(); });
        std::string text = labels().GetLabel("Message.ErrorComm_" + std::to_string(code));
        if (text.empty()) text = labels().GetLabel("Message.ErrorComm");
        if (text.empty()) text = "Unknown Error!";
        m_pUserInteraction->ErrorMessage(m_bstrModuleID, text);
      });
    setProperty("tmrOffIndicator", "Interval", Variant(kErrorIndicatorMs));
    setProperty("tmrOffIndicator", "Enabled", Variant(true));
  });
}

plat::HRESULT TKCVEchoCtrl::OnProgress(const Variant&, const Variant& varProgress) {
  return plat::boundary([&] {
    double progress = varProgress.deref().toR8();
    if (progress > 100) progress = 100;
    setProperty("ProgressBar1", "Value", Variant(progress));
  });
}

plat::HRESULT TKCVEchoCtrl::OnUnitsChanged(TKCRVHARTBOLib::enumHARTUnits NewUnits) {
  return plat::boundary([&] {
    m_iLevelUnit = static_cast<std::int32_t>(NewUnits);
    ApplyLevelUnit();
    ApplyAxes(false, true);
  });
}

void TKCVEchoCtrl::offIndicatorTick() {
  if (!property("tmrOffIndicator", "Enabled").toBool()) return;
  setProperty("tmrOffIndicator", "Enabled", Variant(false));
  showIndicator(kLampIdle);
}

}  // namespace TKCRVE5HEchoCurveGUI
