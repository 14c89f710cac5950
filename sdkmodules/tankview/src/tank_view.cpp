// The tank view's life as an SDK module: its start, the observation of its variables and the
// switch between its modes (its values and layout: tank_view_values.cpp, tank_view_layout.cpp).
#include "sdkmodules/tankview/src/tank_view.h"

#include <utility>

#include "platform/base/ascii.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/win/pixel_table.h"
#include "sdkmodules/tankview/src/tank_trace.h"
#include "sdkmodules/tankview/src/tank_view_design.h"
#include "sdkmodules/tankview/src/tank_view_link.h"

namespace CRVTankView_E4 {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

namespace {

constexpr char kTankViewSource[] = "ctlTankView";

// The lamp of the header: a disc on magenta, the image list's mask colour.
constexpr plat::PixelArt<16, 16> lampArt(std::uint8_t inner) {
  plat::PixelArt<16, 16> p;
  p.fill(plat::kInkFuchsia);
  p.disc(8, 8, 6.5, plat::kInkBlack);
  p.disc(8, 8, 5.5, inner);
  p.disc(6.5, 6.5, 1.5, plat::kInkWhite);
  return p;
}
constexpr plat::PixelArt<16, 16> kLampOff = lampArt(plat::kInkGrey);
constexpr plat::PixelArt<16, 16> kLampOn = lampArt(plat::kInkLime);

// The entry keys as the view asks for them: padded with blanks to 24 characters.
constexpr std::string_view kKeyDeviceName = "DeviceName              ";
constexpr std::string_view kKeyDevicePicture = "DevicePicture           ";
constexpr std::string_view kKeyDeviceIcon = "DeviceIcon              ";
constexpr std::string_view kKeySourceForPercent = "SourceForPercent        ";
constexpr std::string_view kKeyTankPicturesPattern = "TankPicturesPattern     ";
static_assert(kKeyDeviceName.size() == 24 && kKeyTankPicturesPattern.size() == 24);

}  // namespace

// ---- the link the observers hold weakly -------------------------------------------------------

void TankViewLink::Update(const std::string& VarName, SDKHANDLE hObserver) {
  if (view_) view_->Update(VarName, hObserver);
}

// ---- creation ---------------------------------------------------------------------------------

ctlTankView::ctlTankView() : link_(plat::makeObject<TankViewLink>(this)) {
  ScaleMode(plat::vbPixels);
}

ctlTankView::~ctlTankView() {
  link_->forget();
  m_oVScroll.reset();
}

void ctlTankView::UserControl_InitProperties() {
  Size(1016 * 15, 813 * 15);
  create();
}

void ctlTankView::UserControl_ReadProperties(plat::ControlPropertyBag&) { create(); }

void ctlTankView::create() {
  BackColor(kSystemColour11);
  plat::ControlHost& c = Controls();
  plat::ignoreErrors([&] {
    const Variant images = property("imgListIndicator", "ListImages");
    for (std::int32_t i = 1; i <= 2; ++i)
      plat::callByName(images.objectPtr(), "Add",
                       {Variant::missing(), Variant::missing(),
                        Variant::dispatch(plat::ComPtr<plat::Unknown>(lampImage(i)))});
  });
  showLamp(1);
  // Colours and fonts.
  setProperty("lblCrv", "BackColor", property("picBack", "BackColor"));
  setProperty("lblCrv", "BackStyle", Variant(std::int32_t{0}));
  const Variant headerColour = property("picHeader", "BackColor");
  for (std::string_view name : {"lblHeader", "lblWarning", "picDevice"})
    setProperty(name, "BackColor", headerColour);
  for (std::string_view font : {"FontSize", "FontName", "FontBold"})
    setProperty("lblWarning", font, property("lblCrv", font));
  for (std::string_view panel : {"picParBack", "picTankBack", "picCrvBack", "panelWarning"})
    c.Visible(panel, false);

  c.setHandler("picBack", "Resize", [this](std::span<Variant>) { resizeBack(); });
  c.setHandler("picHeaderBack", "Resize", [this](std::span<Variant>) { resizeHeaderBack(); });
  c.setHandler("picCrvBack", "Resize", [this](std::span<Variant>) { resizeCrvBack(); });
  c.setHandler("picTankBack", "Resize", [this](std::span<Variant>) { resizeTankBack(); });
  c.setHandler("tmrOffIndicator", "Timer", [this](std::span<Variant>) { timerTick(); });

  m_oVScroll = std::make_unique<SdkModuleSupport::cStdScrollBar>();
  m_oVScroll->SubClass(hWnd());
  m_oVScroll->Events(this);
  m_oVScroll->ShowBars(
      {kScrollMin, kScrollHeight, static_cast<std::int32_t>(ScaleHeight()), kScrollStep},
      {kScrollMin, kScrollWidth, static_cast<std::int32_t>(ScaleWidth()), kScrollStep});

  c.Move("picBack", 0, 2, c.Width("picBack"), c.Height("picBack"));
  ShowControls(true);
  resizeControl();
}

// The lamp with its magenta ground hidden, as the image list's mask colour hides it.
plat::ComPtr<plat::IPicture> ctlTankView::lampImage(std::int32_t index) const {
  const std::shared_ptr<const plat::Pixmap> pixels =
      plat::picturePixels(plat::pictureOf(index == 2 ? kLampOn : kLampOff).get());
  return plat::makeImagePicture(plat::PictureType::Bitmap, plat::withColorKey(*pixels));
}

void ctlTankView::showLamp(std::int32_t index) {
  plat::ComPtr<plat::IPicture> picture;
  plat::ignoreErrors([&] {
    const Variant images = property("imgListIndicator", "ListImages");
    const Variant item = plat::callByName(images.objectPtr(), "Item", {Variant(index)});
    const Variant p = plat::getProperty(item.objectPtr(), "Picture");
    picture = plat::query<plat::IPicture>(p.objectPtr());
  });
  if (!picture) picture = lampImage(index);
  setProperty("imgIcon", "Picture", Variant::dispatch(plat::ComPtr<plat::Unknown>(picture)));
}

void ctlTankView::setProperty(std::string_view control, std::string_view name, const Variant& v) {
  plat::putProperty(Controls().Extender(control).get(), name, v);
}

Variant ctlTankView::property(std::string_view control, std::string_view name) const {
  return plat::getProperty(const_cast<ctlTankView*>(this)->Controls().Extender(control).get(),
                           name);
}

void ctlTankView::caption(std::string_view label, const std::string& text) {
  setProperty(label, "Caption", Variant(text));
}

std::string ctlTankView::text(std::string_view control, std::string_view name) const {
  return property(control, name).toText();
}

bool ctlTankView::shown(std::string_view control) const {
  return const_cast<ctlTankView*>(this)->Controls().Visible(control);
}

// ---- ISDKModule ----------------------------------------------------------------------------

std::string ctlTankView::dataFolder() {
  if (!m_SDKManager) plat::raiseError(plat::rt::ObjectNotSet, kTankViewSource);
  plat::ComPtr<sdk::ISDKDDInformation> information;
  plat::check(m_SDKManager->get_DDInformation(information.put()), kTankViewSource);
  if (!information) plat::raiseError(plat::rt::ObjectNotSet, kTankViewSource);
  std::string path;
  plat::check(information->get_DataPath(&path), kTankViewSource);
  std::string language;
  if (plat::succeeded(information->get_LanguageIdentifier(&language))) dtmLanguage_ = language;
  return path + "\\";
}

plat::HRESULT ctlTankView::Initialize(sdk::typeSDKModuleIdentifier, std::int32_t, std::string_view,
                                      sdk::ISDKManager* pSDKManager) {
  return plat::boundary([&] {
    clsLog::EnterFunction("Initialize");
    m_vPercent = 0;
    m_SDKManager = pSDKManager;
    const std::string folder = dataFolder();
    m_labels.DataPath(folder);
    m_labels.ReadLabels();
    UpdateTankPicture();
    caption("lblHeader", m_labels.GetLabel("Message.Header"));
    TakeConfiguration(folder);
    ArrangeDeviceArea();
    BeginObservation();
    clsLog::ExitFunction("Initialize");
  });
}

void ctlTankView::TakeConfiguration(const std::string& folder) {
  m_config.ReadConfiguration(folder + std::string(kConfigurationFile));
  m_config.TakeEntry(kKeyDeviceName, m_strDeviceName);
  m_config.TakeEntry(kKeyDevicePicture, m_strDevicePicture);
  m_config.TakeEntry(kKeyDeviceIcon, m_strDeviceIcon);
  m_strMeasType = m_config.MeasType();
  m_config.TakeEntry(kKeySourceForPercent, m_strVarPercent);
  m_config.TakeEntry(kKeyTankPicturesPattern, m_strTankPicturesPattern);
  plat::ignoreErrors(
      [&] {
        setProperty("picDevice", "Picture",
                    Variant::dispatch(plat::ComPtr<plat::Unknown>(
                        plat::LoadPicture(plat::resolvePath(folder + m_strDevicePicture)))));
      },
      [&] { caption("lblCrv", m_strDeviceName); },
      [&] {
        setProperty("imgIndicator", "Picture",
                    Variant::dispatch(plat::ComPtr<plat::Unknown>(
                        plat::LoadPicture(plat::resolvePath(folder + m_strDeviceIcon)))));
      });
}

plat::ComPtr<clsVariableObserver> ctlTankView::observe(const std::string& name) {
  auto observer = plat::makeObject<clsVariableObserver>();
  observer->Initialize(link_.get(), name, true, nullptr);
  return observer;
}

void ctlTankView::InitVariable(const std::string& name) {
  plat::ComPtr<clsVariableObserver> observer = observe(name);
  for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers)
    if (plat::equalsNoCaseAscii(o->VariableName(), observer->VariableName()))
      plat::raiseError(plat::rt::DuplicateKey, kTankViewSource);
  m_colObservers->push_back(std::move(observer));
}

void ctlTankView::BeginObservation() {
  m_colObservers.emplace();
  InitVariable(m_strMeasType);
  for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers) o->Attach(m_SDKManager.get());
  for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers) o->ObserverEnable();
}

// Disabled and detached while attached (a registration detached before is not asked again),
// then disposed.
void ctlTankView::release(clsVariableObserver& observer) {
  if (observer.Attached()) {
    observer.ObserverDisable();
    observer.Deattach();
  }
  observer.Dispose();
}

plat::HRESULT ctlTankView::QueryDestroyModule(sdk::typeSDKModuleIdentifier moduleID,
                                              std::int32_t* lResult) {
  return SDKModuleDefaults::QueryDestroyModule(moduleID, lResult);
}

plat::HRESULT ctlTankView::QueryDisconnect(std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  return plat::boundary([&] {
    // The list goes with its observers let go: left attached, they would go on telling a
    // control that is going.
    if (m_colObservers) {
      const std::vector<plat::ComPtr<clsVariableObserver>> list = std::move(*m_colObservers);
      m_colObservers.reset();
      for (const plat::ComPtr<clsVariableObserver>& o : list) release(*o);
    }
    *lResult = sdk::sdkQDRDisconnectPrepared;
  });
}

plat::HRESULT ctlTankView::Disconnect() {
  return plat::boundary([&] {
    clsLog::EnterFunction("Disconnect");
    if (m_colObservers) {
      for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers) o->ObserverDisable();
      for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers) o->Deattach();
      for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers) o->Dispose();
    }
    if (m_varSource) {
      release(*m_varSource);
      m_varSource = nullptr;
      sourceReleased_ = false;
    }
    if (m_varPercent) {
      release(*m_varPercent);
      m_varPercent = nullptr;
    }
    m_SDKManager = nullptr;
    clsLog::ExitFunction("Disconnect");
  });
}

plat::HRESULT ctlTankView::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  return plat::boundary([&] {
    m_labels.LanguageId(bstrNewLanguageID);
    UpdateMessages();
  });
}

// ---- updates ---------------------------------------------------------------------------------

clsVariableObserver* ctlTankView::listed(std::string_view name) const {
  if (!m_colObservers) return nullptr;
  for (const plat::ComPtr<clsVariableObserver>& o : *m_colObservers)
    if (plat::equalsNoCaseAscii(o->VariableName(), name)) return o.get();
  return nullptr;
}

void ctlTankView::Update(const std::string& VarName, sdk::SDKHANDLE) {
  if (VarName == m_strVarSource) {
    UpdateLevel();
    return;
  }
  if (VarName == m_strVarPercent) {
    UpdatePercentOutput();
    return;
  }
  const plat::ComPtr<clsVariableObserver> observer(listed(VarName));
  if (!observer) return;
  if (VarName == m_strMeasType) UpdateMode(*observer);
  showLamp(2);
  setProperty("tmrOffIndicator", "Enabled", Variant(true));
  UpdateMessages();
}

void ctlTankView::timerTick() {
  if (!property("tmrOffIndicator", "Enabled").toBool()) return;
  setProperty("tmrOffIndicator", "Enabled", Variant(false));
  showLamp(1);
}

void ctlTankView::UpdateMode(clsVariableObserver& observer) {
  m_lMode = Variant(numberOf(observer.Value())).toI4();
  const clsMode& mode = m_config.TakeMode(m_lMode);
  ShowControls(!mode.IsShowMessage);
  if (mode.Source != m_strVarSource) {
    if (m_varSource && !sourceReleased_) {
      release(*m_varSource);
      sourceReleased_ = true;
    }
    m_strVarSource = mode.Source;
    if (mode.IsShowMessage) return;
  } else if (mode.IsShowMessage || m_strVarSource.empty() || (m_varSource && !sourceReleased_)) {
    return;
  }
  // A mode without message observes its source: a new one, or the same one again where no
  // observer watches it (a message mode let it go, or named the source first).
  m_varSource = observe(m_strVarSource);
  sourceReleased_ = false;
  m_varSource->Attach(m_SDKManager.get());
  m_varSource->ObserverEnable();
  if (!m_varPercent) {
    m_varPercent = observe(m_strVarPercent);
    m_varPercent->Attach(m_SDKManager.get());
    m_varPercent->ObserverEnable();
  }
}

}  // namespace CRVTankView_E4
