// The echo curve control's life as an SDK module: creation, Initialize, its own status object,
// the start of a read, the shutdown; the echo mode and echo rejection commands; the observed
// device variables, the captions, the disabled functions and the two timers.
#include "sdkmodules/echocurve/src/echo_control.h"

#include <array>
#include <utility>

#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/src/echo_arithmetic.h"
#include "sdkmodules/echocurve/src/echo_chart.h"
#include "sdkmodules/echocurve/src/echo_design.h"

namespace ECHO_CURVE_GUI {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;

// The control's owner of the observation: the observation keeps its owner weakly, so the
// control hands it this small object, which passes every update on while the control lets it.
class ObservationOwner final : public plat::Implements<IObservationCB, plat::WeakReferenceable> {
 public:
  explicit ObservationOwner(TKCVEchoCtrl* control) : control_(control) {}
  void Update(std::string& Name, sdk::SDKHANDLE hObserver, clsVariableObserver& Var) override {
    if (control_) control_->Update(Name, hObserver, Var);
  }
  void forget() { control_ = nullptr; }

 private:
  TKCVEchoCtrl* control_;
};

namespace {

constexpr std::string_view kBusinessObjectId = TKCRVCOMMONBOLibrary::kModuleIdentifier;
constexpr std::string_view kDisabledFunctionIds = "__VXR__DISABLEDFUNCTIONIDS";
constexpr std::string_view kEchoProfileMenu = "echo_profile_menu";
constexpr std::string_view kCopyEchoList = "copy_EchoList";
constexpr std::int32_t kFirstIconFunction = 20000;
constexpr std::int32_t kDisconnectPrepared = sdk::sdkQDRDisconnectPrepared;
constexpr std::uint32_t kNoParentNotify = 0x4;  // WS_EX_NOPARENTNOTIFY
// The automation runtime's truth values.
constexpr std::int32_t kTrue = -1, kFalse = 0;

// What a read disables until its end.
constexpr std::string_view kDisabledWhileReading[] = {
    "cmdRefresh", "cbxChangeMode", "chkDisplayEchoRejection",
    "cmdPrint",   "cmdSave",       "cmdComments",
    "cmdTR",      "cmdZoomIn",     "cmdZoomOut",
    "ctrlHScroll"};

// The captions the messages file gives, control and message identifier.
constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
    {"lblHeader", "lblHeader"},
    {"lblEchoCurvePoints", "lblEchoCurve"},
    {"lblPeakThreashold", "lblPeakThreashold"},
    {"lblEchoRejectionCurve", "lblEchoRejectionCurve"},
    {"lblBlockingDistancePosition", "lblBlockingDistancePosition"},
    {"lblMediaPosition", "lblMediaPosition"},
    {"lblLevelOffset", "lblLevelOffset"},
    {"cmdRefresh", "cmdRefresh"},
    {"cmdSave", "cmdSave"},
    {"cmdPrint", "cmdPrint"},
    {"cmdZoomIn", "cmdZoomIn"},
    {"cmdZoomOut", "cmdZoomOut"},
    {"chkDisplayEchoRejection", "chkDisplayEchoRejection"},
};

// The designed pictures the image lists hold, and the markers' and legend samples' pictures.
constexpr DesignedPicture kIndicatorPictures[] = {
    DesignedPicture::IndicatorOff, DesignedPicture::IndicatorOn, DesignedPicture::IndicatorError};
constexpr std::pair<std::string_view, DesignedPicture> kMarkerPictures[] = {
    {"picTargetAmplitude", DesignedPicture::TargetAmplitudeMarker},
    {"picBlockingDistancePosition", DesignedPicture::BlockingDistanceMarker},
    {"picMediaPosition", DesignedPicture::MediaPositionMarker},
    {"picLevelOffset", DesignedPicture::LevelOffsetMarker},
    {"picLegBlockingDistance", DesignedPicture::BlockingDistanceLegend},
    {"picLegMediaPosition", DesignedPicture::MediaPositionLegend},
    {"picLegLevelOffset", DesignedPicture::LevelOffsetLegend},
};

Variant pictureValue(const ComPtr<plat::IPicture>& picture) {
  return Variant::dispatch(ComPtr<plat::Unknown>(picture));
}

// The images of an image list (its ListImages collection).
ComPtr<plat::Unknown> listImages(plat::Unknown* list) {
  return plat::getProperty(list, "ListImages").object();
}
std::int32_t imageCount(plat::Unknown* list) {
  return plat::getProperty(listImages(list).get(), "Count").toI4();
}
Variant imagePicture(plat::Unknown* list, std::int32_t index) {
  const ComPtr<plat::Unknown> image =
      plat::callByName(listImages(list).get(), "Item", {Variant(index)}).object();
  return plat::getProperty(image.get(), "Picture");
}

}  // namespace

TKCVEchoCtrl::TKCVEchoCtrl() : Constituents(static_cast<plat::UserControl&>(*this)) {
  ScaleMode(plat::vbPixels);
  BackColor(0x8000000Bu);  // inactive border
  observationOwner_ = plat::makeObject<ObservationOwner>(this);
}

TKCVEchoCtrl::~TKCVEchoCtrl() {
  observationOwner_->forget();
  if (m_Observation) plat::ignoreErrors([&] { m_Observation->Dispose(); });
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
  if (!m_Summary) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  return *m_Summary;
}

// ---- creation --------------------------------------------------------------------------------

void TKCVEchoCtrl::UserControl_InitProperties() { create(); }
void TKCVEchoCtrl::UserControl_ReadProperties(plat::ControlPropertyBag&) { create(); }

void TKCVEchoCtrl::create() {
  if (created_) return;
  created_ = true;
  connectHandlers();
  for (std::string_view name : kDesignedDisabled) enable(name, false);
  plat::putProperty(extender("cmdRefresh").get(), "Default", Variant(true));
  for (const auto& [name, picture] : kMarkerPictures)
    setProperty(name, "Picture", pictureValue(designedPicture(picture)));
  plat::callByName(listImages(item("imgListIcon")).get(), "Add",
                   {Variant::missing(), Variant::missing(),
                    pictureValue(designedPicture(DesignedPicture::HeaderIcon))});
  for (DesignedPicture picture : kIndicatorPictures)
    plat::callByName(
        listImages(item("imgListIndicator")).get(), "Add",
        {Variant::missing(), Variant::missing(), pictureValue(designedPicture(picture))});

  // The pictures of the image lists.
  if (imageCount(item("imgListDevice")) >= 1)
    setProperty("picCrv", "Picture", imagePicture(item("imgListDevice"), 1));
  if (BuildTraits::kHeaderIcon && imageCount(item("imgListIcon")) >= 1)
    setProperty("imgIcon", "Picture", imagePicture(item("imgListIcon"), 1));
  else if (!BuildTraits::kHeaderIcon)
    // The older build keeps the picture its image was designed with: the same header icon.
    setProperty("imgIcon", "Picture", pictureValue(designedPicture(DesignedPicture::HeaderIcon)));
  showIndicator(DesignedPicture::IndicatorOff);

  // The record and the view's state.
  m_Summary = std::make_unique<clsECSummaryData>();
  m_Summary->LevelUnitsDivider = 1000.0;
  m_Summary->LevelUnits = TKCRVCOMMONBOLibrary::unit_m_H;
  m_LevelScale = true;
  m_FillingModeList = false;
  m_Labels = plat::makeObject<clsXmlLabels>();
  m_ZoomFactor = 1.0;
  m_PartialReadDone = false;
  m_TransactionRunning = false;
  // The document and the scratch picture, at the hidden boxes' designed sizes.
  m_TrendScreen = std::make_unique<SdkModuleSupport::PictureCanvas>(49, 65, 0xC0C0C0);
  m_ScreenShot = std::make_unique<SdkModuleSupport::PictureCanvas>(49, 65, 0xFFFFFF);

  // The chart and its scales tell their container nothing of their windows.
  for (std::string_view name : {"trEchoCurveDisplay", "Scale1", "Scale2"})
    if (const plat::HWND w = Controls().windowOf(name))
      plat::SetWindowLongPtr(w, plat::GWL_EXSTYLE,
                             plat::GetWindowLongPtr(w, plat::GWL_EXSTYLE) ^ kNoParentNotify);
  chart::put(scale2(), chart::scale::ActualRangeMax, Variant(100.0));

  // The window's own scroll bars move the canvas.
  m_oVScroll = std::make_unique<SdkModuleSupport::cStdScrollBar>();
  m_oVScroll->SubClass(hWnd());
  m_oVScroll->Events(this);
  m_oVScroll->ShowBars({3, 600, arith::toLong(ScaleHeight()), 10},
                       {3, 800, arith::toLong(ScaleWidth()), 10});

  place("picBack", 0, 2, width("picBack"), height("picBack"));
  resizeControl();
  // The panels' resize handlers run as the panels are first shown, whatever their sizes.
  for (auto handler : {&TKCVEchoCtrl::resizeBack, &TKCVEchoCtrl::resizeHeaderBack,
                       &TKCVEchoCtrl::resizeHeader, &TKCVEchoCtrl::resizeScrollBack,
                       &TKCVEchoCtrl::resizeStatusBack, &TKCVEchoCtrl::resizeTrendBack})
    plat::ignoreErrors([&] { (this->*handler)(); });
}

void TKCVEchoCtrl::connectHandlers() {
  plat::ControlHost& c = Controls();
  const auto on = [&](std::string_view name, std::string_view event, void (TKCVEchoCtrl::*step)()) {
    c.setHandler(name, event, [this, step](std::span<Variant>) { (this->*step)(); });
  };
  on("cmdRefresh", "Click", &TKCVEchoCtrl::Refresh);
  on("cmdZoomIn", "Click", &TKCVEchoCtrl::zoomInClicked);
  on("cmdZoomOut", "Click", &TKCVEchoCtrl::zoomOutClicked);
  on("cmdTR", "Click", &TKCVEchoCtrl::echoRejectionClicked);
  on("chkDisplayEchoRejection", "Click", &TKCVEchoCtrl::displayEchoRejectionClicked);
  on("chkCyclicUpdate", "Click", &TKCVEchoCtrl::cyclicUpdateClicked);
  on("cbxChangeMode", "Click", &TKCVEchoCtrl::changeModeClicked);
  on("cmdSave", "Click", &TKCVEchoCtrl::cmdSave_Click);
  on("cmdPrint", "Click", &TKCVEchoCtrl::cmdPrint_Click);
  on("cmdComments", "Click", &TKCVEchoCtrl::cmdComments_Click);
  c.setHandler("ctrlHScroll", "Change", [this](std::span<Variant>) { UpdateView(false); });
  on("tmrOffIndicator", "Timer", &TKCVEchoCtrl::offIndicatorTick);
  on("tmrWorkAround", "Timer", &TKCVEchoCtrl::workAroundTick);
  on("picBack", "Resize", &TKCVEchoCtrl::resizeBack);
  on("picHeaderBack", "Resize", &TKCVEchoCtrl::resizeHeaderBack);
  on("picHeader", "Resize", &TKCVEchoCtrl::resizeHeader);
  on("picScrollBack", "Resize", &TKCVEchoCtrl::resizeScrollBack);
  on("picStatusBack", "Resize", &TKCVEchoCtrl::resizeStatusBack);
  on("picTrendBack", "Resize", &TKCVEchoCtrl::resizeTrendBack);
}

void TKCVEchoCtrl::showIndicator(DesignedPicture picture) {
  std::int32_t number = 1;
  for (std::size_t i = 0; i < std::size(kIndicatorPictures); ++i)
    if (kIndicatorPictures[i] == picture) number = static_cast<std::int32_t>(i) + 1;
  setProperty("imgIndicator", "Picture", imagePicture(item("imgListIndicator"), number));
}

// ---- ISDKModule --------------------------------------------------------------------------------

plat::HRESULT TKCVEchoCtrl::Initialize(sdk::typeSDKModuleIdentifier moduleID,
                                       std::int32_t lFunctionId, std::string_view,
                                       sdk::ISDKManager* pSDKManager) {
  return plat::boundary([&] {
    if (!m_Labels) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
    m_EchoRejectionDisabled = false;
    m_SDKManager = pSDKManager;
    m_UserInteraction = nullptr;
    if (!m_SDKManager) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
    m_UserInteraction = plat::query<sdk::ISDKUserInteraction>(m_SDKManager);
    if (!m_UserInteraction)
      plat::raiseError(plat::rt::TypeMismatch, std::string(kEchoControlSource));

    const bool allowed = privateDialogEnabled();
    updatePrintSave(allowed);
    enable("cmdComments", allowed);

    ComPtr<sdk::ISDKDDInformation> information;
    plat::check(m_SDKManager->get_DDInformation(information.put()), kEchoControlSource);
    if (!information) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
    std::string dataPath;
    plat::check(information->get_DataPath(&dataPath), kEchoControlSource);
    const std::string folder = dataPath + "\\";
    m_Labels->DataPath(folder);
    m_Labels->ReadLabels();
    ApplyCaptions();

    // A device picture that cannot be read leaves the one of the design. The message names a
    // file of the data folder: a name with a folder in it names none.
    plat::ignoreErrors([&] {
      const std::string file = m_Labels->GetLabel("DevicePicture");
      if (file.empty() || file.find_first_of("/\\") != std::string::npos) return;
      const auto picture = plat::LoadPicture(plat::resolvePath(folder + file));
      setProperty("picCrv", "Picture", pictureValue(ComPtr<plat::IPicture>(picture)));
    });

    m_ModuleID = std::string(moduleID);
    plat::check(
        m_SDKManager->RequestModule(kBusinessObjectId, static_cast<sdk::ISDKAsyncStatus*>(this)),
        kEchoControlSource);

    // The older build hides no icon below the first function that has one; it only moves the
    // label.
    if (lFunctionId < kFirstIconFunction) {
      if (BuildTraits::kHeaderIcon) show("imgIcon", false);
      setLeft("lblHeader", 8);
    } else {
      show("imgIcon", true);
      setLeft("lblHeader", 56);
    }

    // From here on a failure ends the start quietly; what was done stays done.
    plat::ignoreErrors([&] {
      m_VarEchoListMode = m_Labels->GetVarName("VarName.EchoListMode");
      m_EchoListModes = echoListModesOf(*m_Labels);
      m_VarSerialNumber = m_Labels->GetVarName("VarName.SerialNumber");
      m_VarTag = m_Labels->GetVarName("VarName.Tag");
      m_VarDescriptor = m_Labels->GetVarName("VarName.Descriptor");
      if (BuildTraits::kObservesUnitVariable)
        m_VarUnit = m_Labels->GetVarName("VarName.UnitVariable");
      enable("cmdSave", false);
      enable("cmdPrint", false);
      m_Observation = plat::makeObject<clsObservation>();
      m_Observation->Init(observationOwner_.get());
      std::vector<std::string> names{m_VarEchoListMode, m_VarSerialNumber, m_VarTag,
                                     m_VarDescriptor};
      if (BuildTraits::kObservesUnitVariable) names.push_back(m_VarUnit);
      names.emplace_back(kDisabledFunctionIds);
      m_Observation->BeginObservation(m_SDKManager.get(), names);
      Refresh();
    });
  });
}

plat::HRESULT TKCVEchoCtrl::OnConnectionStatusChange(std::string_view, std::int32_t iStatus) {
  if (!BuildTraits::kReadsOnConnection) return plat::S_OK;
  return plat::boundary([&] {
    if (iStatus == sdk::sdkCSConnected) Refresh();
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
  return plat::boundary([&] {
    if (m_BO) {
      const ComPtr<TKCRVCOMMONBOLibrary::ITKCRVBO> bo = std::move(m_BO);
      plat::check(bo->Detach(m_BOHandle), kEchoControlSource);
    }
    if (m_Observation) {
      const ComPtr<clsObservation> observation = std::move(m_Observation);
      observation->Dispose();
    }
    m_Summary.reset();
    m_SDKManager = nullptr;
    m_UserInteraction = nullptr;
    *lResult = kDisconnectPrepared;
  });
}

plat::HRESULT TKCVEchoCtrl::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  return plat::boundary([&] {
    if (!m_Labels) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
    m_Labels->LanguageId(bstrNewLanguageID);
    ApplyCaptions();
  });
}

// ---- the control's own status object -----------------------------------------------------------

plat::HRESULT TKCVEchoCtrl::put_Result(const Variant& v) {
  return plat::boundary([&] {
    if (m_IgnoreNextResult) {
      m_IgnoreNextResult = false;
      return;
    }
    const Variant value = v.deref();
    if (!value.isObject())
      plat::raiseError(plat::rt::TypeMismatch, std::string(kEchoControlSource));
    ComPtr<TKCRVCOMMONBOLibrary::ITKCRVBO> bo;
    if (plat::Unknown* object = value.objectPtr()) {
      bo = plat::query<TKCRVCOMMONBOLibrary::ITKCRVBO>(object);
      if (!bo) plat::raiseError(plat::rt::TypeMismatch, std::string(kEchoControlSource));
    }
    m_BO = std::move(bo);
    if (m_BO) {
      std::int32_t handle = -1;
      plat::check(m_BO->Attach(static_cast<TKCRVCOMMONBOLibrary::ITKCRVBOCallback*>(this), &handle),
                  kEchoControlSource);
      m_BOHandle = handle;
    }
    InitTrendCurves();
  });
}

// ---- a read ------------------------------------------------------------------------------------

void TKCVEchoCtrl::Refresh() {
  if (!m_BO || !m_SDKManager) return;
  showIndicator(DesignedPicture::IndicatorOff);
  if (property("chkDisplayEchoRejection", "Value").toI4() == 0) {
    chart::call(trend(), chart::trend::ClearCurve, {Variant(1)});
    chart::call(trend(), chart::trend::ClearCurve, {Variant(4)});
  }
  if (m_ZoomFactor > 1.0) m_PartialReadDone = true;
  // A business object whose server answers at once ends the read inside the request: its end
  // has enabled the controls already.
  const std::uint64_t endsBefore = readsEnded_;
  if (makeTransaction() && readsEnded_ == endsBefore) {
    for (std::string_view name : kDisabledWhileReading) enable(name, false);
    m_TransactionRunning = true;
  }
}

bool TKCVEchoCtrl::makeTransaction() {
  std::int32_t answer = 0;
  if (m_ZoomFactor <= 1.0) {
    plat::check(m_BO->MakeTransaction(m_BOHandle, &answer), kEchoControlSource);
    return answer != 0;
  }
  const Variant value = property("ctrlHScroll", "Value");
  const std::int32_t startIndex =
      chart::call(trend(), chart::trend::FindCurvePoint, {Variant(0), value, Variant(-1.0)}).toI4();
  const std::int16_t x2 =
      arith::addInteger(value.toI2(), property("ctrlHScroll", "LargeChange").toI2());
  const std::int32_t endIndex =
      chart::call(trend(), chart::trend::FindCurvePoint, {Variant(0), Variant(x2), Variant(-1.0)})
          .toI4();
  m_iPartialTransactionIndex = -1;
  if (startIndex < 0 || endIndex < 0) return false;
  m_iPartialTransactionIndex = startIndex;
  plat::check(m_BO->MakePartialTransaction(m_BOHandle, startIndex,
                                           arith::subtractLong(endIndex, startIndex), &answer),
              kEchoControlSource);
  return answer != 0;
}

// ---- the echo mode and the echo rejection ------------------------------------------------------

void TKCVEchoCtrl::changeModeClicked() {
  WriteEchoModeToDevice();
  UpdateXScale();
}

// The device gets the value that means the chosen item on its model.
void TKCVEchoCtrl::WriteEchoModeToDevice() {
  if (!m_SDKManager || m_IsInternalChangingEchoMode) return;
  const std::optional<std::int16_t> mode =
      m_EchoListModes.valueOf(property("cbxChangeMode", "ListIndex").toI4());
  if (!mode) return;
  runMenuObject(m_Labels->GetVarName("VarName.Menu_EchoListMode_Helper"),
                m_Labels->GetVarName("VarName.EchoListMode_Helper"), *mode);
}

// Runs one element of a DD menu online: the menu started, the element entered, executed with
// the value, left and the menu ended, without a status object and without looking at the
// results. Nothing runs when either name is not known to the manager.
void TKCVEchoCtrl::runMenuObject(std::string_view menuName, std::string_view elementName,
                                 std::int16_t value) {
  const auto objectId = [&](std::string_view name) {
    ComPtr<sdk::ISDKDDObjectID> id;
    plat::ignoreErrors([&] {
      if (plat::failed(m_SDKManager->GetObjectID(sdk::sdkATonline, name, id.put()))) id.reset();
    });
    return id;
  };
  const ComPtr<sdk::ISDKDDObjectID> menu = objectId(menuName);
  const ComPtr<sdk::ISDKDDObjectID> element = objectId(elementName);
  if (!menu || !element) return;
  ComPtr<sdk::ISDKDDProcessing> processing;
  plat::check(m_SDKManager->get_DDProcessing(processing.put()), kEchoControlSource);
  if (!processing) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  processing->StartMenu(menu.get(), nullptr);
  processing->EnterMenuObject(menu.get(), element.get(), nullptr);
  processing->ExecuteMenuObject(menu.get(), element.get(), Variant(value), nullptr);
  processing->ExitMenuObject(menu.get(), element.get(), nullptr);
  processing->ExitMenu(menu.get(), nullptr);
}

void TKCVEchoCtrl::echoRejectionClicked() {
  if (!m_SDKManager || !m_BO) return;
  runMenuObject(kEchoProfileMenu, kCopyEchoList, 0);
  m_IgnoreNextResult = true;
  m_SDKManager->RequestModule(m_Labels->GetLabel("Function.EchoRejectionMenu"),
                              static_cast<sdk::ISDKAsyncStatus*>(this));
}

void TKCVEchoCtrl::displayEchoRejectionClicked() {
  if (!m_BO) return;
  const bool checked = property("chkDisplayEchoRejection", "Value").toI4() != 0;
  plat::check(m_BO->SetTargetRejection(m_BOHandle, checked ? kTrue : kFalse), kEchoControlSource);
  UpdateView(false);
}

void TKCVEchoCtrl::cyclicUpdateClicked() {
  if (!m_BO) return;
  const bool checked = property("chkCyclicUpdate", "Value").toI4() != 0;
  plat::check(m_BO->SetCyclicMode(m_BOHandle, checked ? kTrue : kFalse), kEchoControlSource);
}

// ---- the observed variables, the captions, the disabled functions -----------------------------

bool TKCVEchoCtrl::privateDialogEnabled() {
  if (!m_UserInteraction) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
  std::int16_t enabled = 0;
  plat::check(m_UserInteraction->PrivateDialogEnabled(&enabled), kEchoControlSource);
  return enabled != 0;
}

void TKCVEchoCtrl::updatePrintSave(bool allowed) {
  m_PrintSaveAllowed = m_SerialNumberKnown && m_TagKnown && m_DescriptorKnown && allowed;
  enable("cmdSave", m_PrintSaveAllowed);
  enable("cmdPrint", m_PrintSaveAllowed);
}

void TKCVEchoCtrl::Update(std::string& VarName, sdk::SDKHANDLE, clsVariableObserver& Var) {
  const Variant& v = Var.VariableValue();
  if (VarName == m_VarEchoListMode) {
    // The item that means the device's value on its model; another value changes nothing.
    if (const std::optional<std::int32_t> shown = m_EchoListModes.itemOf(v.toI4())) {
      m_IsInternalChangingEchoMode = true;
      setProperty("cbxChangeMode", "ListIndex", Variant(*shown));
      UpdateXScale();
      m_IsInternalChangingEchoMode = false;
    }
  } else if (VarName == m_VarSerialNumber) {
    m_SerialNumber = v.toText();
    m_SerialNumberKnown = true;
  } else if (VarName == m_VarTag) {
    m_Tag = v.toText();
    m_TagKnown = true;
  } else if (VarName == m_VarDescriptor) {
    m_Descriptor = v.toText();
    m_DescriptorKnown = true;
  } else if (BuildTraits::kObservesUnitVariable && VarName == m_VarUnit) {
    summaryRecord().LevelUnits = v.toI4();
    SetXScaleUnits();
    UpdateView(false);
  } else if (VarName == kDisabledFunctionIds) {
    UpdateDisabledFunctions(v.toText());
  }
  updatePrintSave(privateDialogEnabled());
}

void TKCVEchoCtrl::ApplyCaptions() {
  for (const auto& [control, message] : kCaptions) caption(control, m_Labels->GetLabel(message));
  SetXScaleUnits();
  chart::put(scale2(), chart::scale::Caption, Variant(m_Labels->GetLabel("lblVerticalScale")));
}

void TKCVEchoCtrl::UpdateDisabledFunctions(std::string_view ids) {
  const std::string id = m_Labels->GetLabel("Function.EchoRejectionMenu");
  m_EchoRejectionDisabled = ids.find(id) != std::string_view::npos;
  enable("cmdTR", !m_EchoRejectionDisabled);
}

// ---- the timers --------------------------------------------------------------------------------

void TKCVEchoCtrl::offIndicatorTick() {
  if (!property("tmrOffIndicator", "Enabled").toBool()) return;
  setProperty("tmrOffIndicator", "Enabled", Variant(false));
  showIndicator(DesignedPicture::IndicatorOff);
}

void TKCVEchoCtrl::workAroundTick() {
  plat::ignoreErrors([&] {
    std::int32_t l = 0, t = 0, w = 0, h = 0;
    chart::call(trend(), chart::trend::GetPlotArea,
                {Variant::byRef(&l), Variant::byRef(&t), Variant::byRef(&w), Variant::byRef(&h)});
  });
  float chartLeft = 0, chartTop = 0, chartWidth = 0, chartHeight = 0;
  plat::ignoreErrors([&] {
    chartLeft = static_cast<float>(left("trEchoCurveDisplay"));
    chartTop = static_cast<float>(top("trEchoCurveDisplay"));
    chartWidth = static_cast<float>(width("trEchoCurveDisplay"));
    chartHeight = static_cast<float>(height("trEchoCurveDisplay"));
  });
  plat::ignoreErrors([&] {
    if (!property("tmrWorkAround", "Enabled").toBool()) return;
    if (chartLeft == static_cast<float>(m_ChartLeft) &&
        chartTop == static_cast<float>(m_ChartTop) &&
        chartWidth == static_cast<float>(m_ChartWidth) &&
        chartHeight == static_cast<float>(m_ChartHeight)) {
      setProperty("tmrWorkAround", "Enabled", Variant(false));
      plat::ignoreErrors([&] { UpdateScalePositions(); }, [&] { UpdateScrollInformation(); });
    }
  });
  plat::ignoreErrors([&] {
    m_ChartLeft = arith::toLong(chartLeft);
    m_ChartTop = arith::toLong(chartTop);
    m_ChartWidth = arith::toLong(chartWidth);
    m_ChartHeight = arith::toLong(chartHeight);
  });
}

}  // namespace ECHO_CURVE_GUI
