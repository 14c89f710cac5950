// The container's status area: the status control's icon and text, the bars' activity
// indicators and the statistics tooltip, all driven by LifeSignal and ShowObject; and the
// online status page shown in place of the pages while an online function is not connected.
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/library_tools.h"
#include "interfaces/library/model_provider.h"
#include "platform/automation/format.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/image_picture.h"
#include "platform/sys/files.h"
#include "platform/ui/scale.h"
#include "platform/win/clock.h"
#include "stdctrl/src/browser_subclass.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/src/status_pictures.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/support/std_code_ctl_compat.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::string_view kStatusSource = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
constexpr std::string_view kStatusControl = "ctrlDTMStatus";
constexpr std::string_view kOnlineBox = "picOnlineState";
constexpr std::string_view kOnlinePicture = "imgOnline";
constexpr std::string_view kBrowser = "wbOnlineState";
constexpr std::string_view kBrowserProgId = "WebPageView.Browser";
constexpr plat::DispId kBrowserSilent = 551, kBrowserAddressBar = 555;
// The folder of pages beside the control library, and the pages' name.
constexpr std::string_view kLibraryPageFolder = "VXRHCRVH__000Vav";
constexpr std::string_view kPageName = "OnlineStatus";

// The host variables the status area shows.
constexpr std::string_view kLastCommunicationError = "__VXR__LastCommunicationError";
constexpr std::string_view kOnlineStateName = "__VXR__DTMOnlineState";
constexpr std::string_view kLastCommunicationStatus = "__VXR__LASTCOMMUNICATIONSTATUS";
constexpr std::string_view kProgressValue = "__VXR__ProgressValue";
constexpr std::string_view kProgressTitle = "__VXR__ProgressTitle";
constexpr std::string_view kLastDuration = "__VXR__STAT_LAST_TRANS_DURATION";
constexpr std::string_view kAverageDuration = "__VXR__STAT_TRANS_DURATION_AVERAGE";
constexpr std::string_view kDurationPattern = "0.0# ms";

constexpr std::int32_t kDisturbedText = 1401;
constexpr std::int32_t kOfflineText = 1808;
constexpr std::int32_t kOffline = 0, kCheckingConnection = 21;

// The indicators' frames: the big bar's strips of 38 pixels, the small bar's cells of 16.
constexpr std::int32_t kCommunicationCount = kCommunicationFrames / 2, kSmallFrames = 8;
constexpr double kFramePixels = kStripFrameHeight, kCellPixels = 16;
constexpr double kCommunicationTop = -760;
constexpr double kSmallEvaluationLeft = -32, kSmallCommunicationLeft = -48;
// The big bar's indicator: the radar at its left, the gear right of it.
constexpr double kEvaluationLeft = 50;

constexpr int kRightButton = 2;

// A value's text; empty for Empty and Null.
std::string valueText(const Variant& v) {
  return v.isEmpty() || v.isNull() ? std::string() : v.toText();
}

ComPtr<plat::IPicture> pictureOf(plat::Pixmap image) {
  return ComPtr<plat::IPicture>(
      plat::makeImagePicture(plat::PictureType::Bitmap, std::move(image)).get());
}

}  // namespace

// ---- the indicators and the status control --------------------------------------------------

void ctrlGUIContainer::prepareStatusArea() {
  if (statusAreaPrepared_) return;
  statusAreaPrepared_ = true;
  plat::ControlHost& host = Controls();
  // The indicators and the page's box place their pictures in pixels.
  for (std::string_view box : {"Indicator", "IndicatorS", "picOnlineState"})
    plat::ignoreErrors(
        [&] { setProperty(box, "ScaleMode", Variant(std::int32_t{plat::vbPixels})); });
  plat::ignoreErrors([&] {
    setProperty("imgMan", "Picture",
                Variant::dispatch(ComPtr<plat::Unknown>(pictureOf(evaluationStrip()).get())));
    setProperty("imgRadar", "Picture",
                Variant::dispatch(ComPtr<plat::Unknown>(pictureOf(communicationStrip()).get())));
    setProperty(kOnlinePicture, "Picture",
                Variant::dispatch(ComPtr<plat::Unknown>(pictureOf(offlinePicture()).get())));
    host.Move("imgRadar", 0, 0, host.Width("imgRadar"), host.Height("imgRadar"));
    host.Move("imgMan", kEvaluationLeft, 0, host.Width("imgMan"), host.Height("imgMan"));
  });
  host.setHandler("imgIndicatorS", "MouseDown", [this](std::span<Variant> args) {
    if (args.empty() || args[0].toI4() != kRightButton) return;
    showStatistics_ = !showStatistics_;
    UpdateStatisticsToolTip();
  });
  host.setHandler(kOnlineBox, "Resize", [this](std::span<Variant>) { layoutOnlineStatusPage(); });
}

void ctrlGUIContainer::moveFrame(std::string_view image, double left, double top) {
  plat::ControlHost& host = Controls();
  host.Move(image, left, top, host.Width(image), host.Height(image));
}

void ctrlGUIContainer::statusText(const std::string& text) {
  if (statusCtrl_) statusCtrl_->text(text);
}

const std::string& ctrlGUIContainer::onlineStateText() {
  // The display text is read again only for another variable or value, its language part
  // only for another language.
  const std::string value = onlineStateVar_ ? valueText(onlineStateVar_->Value()) : "";
  const std::string& language = StdCodeCtlCompat::LanguageKey();
  if (stateTextVar_ != onlineStateVar_.get() || stateTextValue_ != value) {
    if (!statusTools_) statusTools_ = libraryTools();
    stateDisplayText_ =
        onlineStateVar_ ? statusTools_->GetVariableDisplayString(onlineStateVar_.get()) : "";
    stateTextVar_ = onlineStateVar_.get();
    stateTextValue_ = value;
    stateTextLanguage_ = "\x01";  // no language yet
  }
  if (stateTextLanguage_ != language) {
    stateText_ = StdCodeCtlCompat::LocalText(stateDisplayText_);
    stateTextLanguage_ = language;
  }
  return stateText_;
}

void ctrlGUIContainer::LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                                  const Variant& SignalObject) {
  if (!IsModelReady()) return;
  prepareStatusArea();
  // The connection icon, written only when it changes, and the text while connected.
  if (statusCtrl_) {
    std::int32_t icon;
    if (isOnline_ && commError_) {
      icon = csiCommunicationError;
      statusCtrl_->text(StdCodeCtlCompat::LocalString(kDisturbedText));
    } else if (isOnline_) {
      icon = csiConnected;
      statusCtrl_->text(onlineStateText());
    } else {
      icon = checkingConnection_ ? csiConnected : csiNotConnected;
    }
    if (statusCtrl_->StatusIcon() != icon) statusCtrl_->StatusIcon(icon);
  }

  // The header and the pages hear it too; what they raise is theirs, but each must be a GUI.
  const auto forward = [&](plat::Unknown* control) {
    auto gui = plat::query<VXRHartComps::IDDDTMGUI>(control);
    if (!gui)
      plat::raiseError(plat::E_NOINTERFACE, std::string(kStatusSource),
                       "The control does not support the GUI interface");
    plat::ignoreErrors([&] { gui->LifeSignal(LifeSignalCode, SignalObject); });
  };
  if (headerCtrl_) forward(headerCtrl_.get());
  // By index: a page's signal may run a loop in which pages come and go.
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const ComPtr<plat::Unknown> page = pages_[i].object;
    forward(page.get());
  }

  // The indicators.
  const bool big = bottomBarStyle_ == 2, small = bottomBarStyle_ == 1;
  switch (LifeSignalCode) {
    case VXRHartComps::glsCalculationInProgress:
    case VXRHartComps::glsAsyncCommunicationFinished:
      if (big) {
        indicatorFrame_ = (indicatorFrame_ + 1) % kEvaluationFrames;
        moveFrame("imgMan", Controls().Left("imgMan"), -kFramePixels * indicatorFrame_);
      } else if (small) {
        indicatorFrame_ = (indicatorFrame_ + 1) % kSmallFrames;
        moveFrame("imgIndicatorS", kSmallEvaluationLeft, -kCellPixels * indicatorFrame_);
      }
      break;
    case VXRHartComps::glsCommunicationInProgress:
      lifeSignalCount_ = (lifeSignalCount_ + 1) % kCommunicationCount;
      if (big) {
        moveFrame("imgRadar", Controls().Left("imgRadar"),
                  kCommunicationTop - kFramePixels * lifeSignalCount_);
      } else if (small) {
        indicatorFrame_ = (indicatorFrame_ + 1) % kSmallFrames;
        moveFrame("imgIndicatorS", kSmallCommunicationLeft, -kCellPixels * indicatorFrame_);
      }
      break;
    default: break;
  }

  if (autoProgress_ && statusCtrl_) statusCtrl_->AutoProgress();
}

void ctrlGUIContainer::ShowObject(VXRHartTypes::_CObject* DDObject) {
  if (!IsModelReady()) return;
  if (!DDObject)
    plat::raiseError(91, std::string(kStatusSource),
                     "Object variable or With block variable not set");
  prepareStatusArea();
  ComPtr<VXRHartTypes::_CDefinition> definition = DDObject->ObjectDefinition();
  const std::string name = definition->Name();
  const bool variable = definition->Kind() == VXRHartTypes::ddoKVariableDef;

  if (variable && name == kLastCommunicationError) {
    commError_ = !valueText(DDObject->MakeVariable()->Value()).empty();
    LifeSignal(VXRHartComps::glsCommunicationInProgress, Variant());
  } else if (name == kOnlineStateName) {
    showOnlineState(DDObject->MakeVariable().get());
  } else if (name == kLastCommunicationStatus) {
    const std::int32_t status = DDObject->MakeVariable()->Value().toI4();
    if (status == -4 || status == -3) {
      if (statusCtrl_) statusCtrl_->StatusIcon(csiCommunicationError);
    } else {
      // The online state again, as the kernel holds it now.
      auto state = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
      state->Initialize(kOnlineStateName, VXRHartTypes::ddoKVariableDef);
      ComPtr<VXRHartTypes::_CVariable> v = components_->DDKernel()->GetVariable(state.get());
      if (v) ShowObject(v->MakeObject().get());
    }
  } else if (variable && name == kProgressValue) {
    if (statusCtrl_) statusCtrl_->Value(DDObject->MakeVariable()->Value().toR8());
  } else if (variable && name == kProgressTitle) {
    showProgressTitle(DDObject->MakeVariable().get());
  } else if (name == kLastDuration || name == kAverageDuration) {
    std::string& text = name == kLastDuration ? lastTimeText_ : averageTimeText_;
    plat::ignoreErrors(
        [&] { text = plat::Format(DDObject->MakeVariable()->Value(), kDurationPattern); });
    UpdateStatisticsToolTip();
  }

  // The header and the pages show it too.
  const auto forward = [&](plat::Unknown* control) {
    step([&] {
      auto gui = plat::query<VXRHartComps::IDDDTMGUI>(control);
      if (!gui)
        plat::raiseError(plat::E_NOINTERFACE, std::string(kStatusSource),
                         "The control does not support the GUI interface");
      gui->ShowObject(DDObject);
    });
  };
  if (headerCtrl_) forward(headerCtrl_.get());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const ComPtr<plat::Unknown> page = pages_[i].object;
    forward(page.get());
  }
}

std::string ctrlGUIContainer::onlineStatusText(VXRHartTypes::_CVariable* state) {
  std::int32_t number = -1;
  plat::ignoreErrors([&] { number = state->Value().toI4(); });
  if (!statusTools_) statusTools_ = libraryTools();
  return number == kOffline && !isOnlineFunction_
             ? statusTools_->AccessStandardString(kOfflineText).toText()
             : statusTools_->GetVariableDisplayString(state);
}

void ctrlGUIContainer::showOnlineState(VXRHartTypes::_CVariable* state) {
  onlineStateVar_ = state;
  const Variant value = state->Value();
  std::int32_t number = -1;
  plat::ignoreErrors([&] { number = value.toI4(); });
  checkingConnection_ = number == kCheckingConnection;
  if (statusCtrl_) {
    statusCtrl_->text(StdCodeCtlCompat::LocalText(onlineStatusText(state)));
    setProperty(kStatusControl, "ToolTipText", Variant(statusCtrl_->text()));
  }
  UpdatePageState();
  if (Controls().Visible("BigBar")) layoutBar(true);
  if (Controls().Visible("SmallBar")) layoutBar(false);
}

void ctrlGUIContainer::showProgressTitle(VXRHartTypes::_CVariable* title) {
  const Variant value = title->Value();
  if (valueText(value).empty() || title->GetValuePlain().isEmpty()) {
    // The last online-state text again.
    if (statusCtrl_) statusText(property(kStatusControl, "ToolTipText").toText());
    autoProgress_ = false;
    return;
  }
  // A number naming an entry of the library's own texts shows that text.
  std::string text;
  if (value.isNumeric()) {
    std::int32_t id = 0;
    if (plat::ignoreErrors([&] { id = value.toI4(); }) == 0 && !findCtrlString(id).empty())
      text = StdCodeCtlCompat::LocalString(id);
  }
  if (text.empty()) text = StdCodeCtlCompat::LocalText(value.toText());
  statusText(text);
  autoProgress_ = true;
}

void ctrlGUIContainer::UpdateStatisticsToolTip() {
  std::string tip;
  if (showStatistics_)
    tip = "Last: " + (lastTimeText_.empty() ? std::string("none") : lastTimeText_) +
          ", Average: " + (averageTimeText_.empty() ? std::string("none") : averageTimeText_);
  setProperty("imgIndicatorS", "ToolTipText", Variant(tip));
}

// ---- the online status page ----------------------------------------------------------------

std::vector<std::string> ctrlGUIContainer::OnlineStatusPages(std::string_view driverFolder,
                                                             std::string_view libraryFolder,
                                                             std::string_view language) {
  const auto page = [](std::string_view folder, std::string_view code, bool withCode) {
    return plat::joinPath(
        folder,
        std::string(kPageName) + (withCode ? "_" + std::string(code) : std::string()) + ".html");
  };
  std::vector<std::string> pages = {
      page(driverFolder, language, true),
      page(driverFolder, language, false),
      page(libraryFolder, language, true),
      page(libraryFolder, language, false),
  };
  std::string upper(language);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper != "EN") {
    pages.push_back(page(driverFolder, "EN", true));
    pages.push_back(page(libraryFolder, "EN", true));
  }
  return pages;
}

plat::Unknown* ctrlGUIContainer::onlineBrowser() {
  if (browserState_ == 0) {
    browserState_ = -1;
    plat::ignoreErrors([&] {
      plat::AddOptions options;
      options.container = kOnlineBox;
      Controls().Add(kBrowserProgId, kBrowser, options);
      Controls().setHandler(kBrowser, "DocumentComplete",
                            [this](std::span<Variant>) { onDocumentComplete(); });
      browserState_ = 1;
      layoutOnlineStatusPage();
    });
  }
  return browserState_ == 1 ? Controls().Item(kBrowser) : nullptr;
}

void ctrlGUIContainer::showOnlineStatusPage() {
  if (onlinePageLoaded_) return;
  prepareStatusArea();
  plat::Unknown* browser = onlineBrowser();
  if (browser) {
    plat::invokeById(browser, kBrowserAddressBar, plat::DISPATCH_PROPERTYPUT, {Variant(false)});
    plat::invokeById(browser, kBrowserSilent, plat::DISPATCH_PROPERTYPUT, {Variant(true)});
  }
  auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get());
  if (!provider)
    plat::raiseError(91, std::string(kStatusSource),
                     "Object variable or With block variable not set");
  ComPtr<VXRHartComps::IKernelInformation> information = provider->InformationObject();
  if (!information)
    plat::raiseError(91, std::string(kStatusSource),
                     "Object variable or With block variable not set");
  const std::string driverFolder = VXRHartComps::DriverDataFolder(*information);
  const std::string libraryFolder = plat::joinPath(App().Path(), kLibraryPageFolder);
  bool shown = false;
  for (const std::string& path : OnlineStatusPages(driverFolder, libraryFolder, languageId_))
    if (ShowStatusPageFile(path)) {
      shown = true;
      break;
    }
  if (!shown) {
    if (browser) Controls().Visible(kBrowser, false);
    Controls().Visible(kOnlinePicture, true);
  }
  onlinePageLoaded_ = true;
}

bool ctrlGUIContainer::ShowStatusPageFile(const std::string& path) {
  if (!plat::fileExists(path)) return false;
  // Without a browser the picture stands for every page.
  plat::Unknown* browser = onlineBrowser();
  if (!browser) return false;
  plat::callByName(browser, "Navigate", {Variant(path)});
  Controls().Visible(kOnlinePicture, false);
  plat::Sleep(10);
  return true;
}

void ctrlGUIContainer::onDocumentComplete() {
  if (!ieSubclass_)
    ieSubclass_ = ComPtr<plat::Unknown>(
        static_cast<_clsIESubclass*>(plat::makeObject<clsIESubclass>().get()));
  auto subclass = plat::query<_clsIESubclass>(ieSubclass_.get());
  if (!subclass->AttachBrowser(Controls().windowOf(kOnlineBox), true)) return;
  browserSubclassed_ = true;
  Controls().Visible(kOnlinePicture, false);
  Controls().Visible(kBrowser, true);
}

void ctrlGUIContainer::closeOnlineStatusPage() {
  if (!onlinePageLoaded_) return;
  if (auto subclass = plat::query<_clsIESubclass>(ieSubclass_.get())) subclass->DetachBrowser();
  onlinePageLoaded_ = false;
}

void ctrlGUIContainer::layoutOnlineStatusPage() {
  plat::ControlHost& host = Controls();
  const double toPixels = ScaleX(1, ScaleMode(), plat::vbPixels);
  if (browserState_ == 1)
    host.Move(kBrowser, 0, 0, host.Width(kOnlineBox) * toPixels,
              host.Height(kOnlineBox) * ScaleY(1, ScaleMode(), plat::vbPixels));
  const double innerWidth = property(kOnlineBox, "ScaleWidth").toR8();
  const double innerHeight = property(kOnlineBox, "ScaleHeight").toR8();
  const double width = host.Width(kOnlinePicture), height = host.Height(kOnlinePicture);
  host.Move(kOnlinePicture, (innerWidth - width) / 2,
            innerHeight > height ? (innerHeight - height) / 2 : 0, width, height);
}

}  // namespace VXRHCRVH__000Ctrl
