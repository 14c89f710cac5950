// The save-to-file control: its life cycle, the state machine and the pieces of a save.
#include "sdkmodules/savetofile/src/save_control.h"

#include <filesystem>

#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/draw/scale_modes.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "sdkmodules/savetofile/src/report_file.h"
#include "sdkmodules/savetofile/src/report_text.h"
#include "sdkmodules/savetofile/src/rich_edit_form.h"
#include "sdkmodules/savetofile/src/trace.h"

namespace TKCRVSaveToFile {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

// The menu observation's owner: hands the menu's variables to the control while it lives.
class MenuForwarder final : public plat::Implements<IMenuUpdateCallBack, plat::WeakReferenceable> {
 public:
  explicit MenuForwarder(ctlSaveToFile* control) : control_(control) {}
  void forget() { control_ = nullptr; }
  void OnUpdateMenu(const std::vector<std::string>& Variables) override {
    if (control_) control_->OnUpdateMenu(Variables);
  }

 private:
  ctlSaveToFile* control_;
};

namespace {

// The texts of the messages file.
constexpr std::string_view kError = "Message.Error", kReady = "Message.Ready",
                           kMethodExecute = "Message.MethodExecute",
                           kErrorReadingVarList = "Message.ErrorReadingVarList",
                           kCaptionOnline = "Message.CaptionOnline",
                           kCaptionOffline = "Message.CaptionOffline", kSave = "Message.Save",
                           kCancel = "Message.Cancel", kSaveDlg = "Message.SaveDlg",
                           kSaveDlgExistsTitle = "Message.SaveDlgExistsTitle",
                           kSaveDlgExists = "Message.SaveDlgExists",
                           kErrorFile = "Message.ErrorFile",
                           kFileNameOnline = "Message.SaveToFileName_Online",
                           kFileNameOffline = "Message.SaveToFileName_Offline",
                           kSaved = "Message.Saved", kTitleOnline = "Message.ReportTitle_Online",
                           kTitleOffline = "Message.ReportTitle_Offline";
// The texts the control shows of its own.
constexpr std::string_view kBadInitialisation = "Inialisation string is not correct",
                           kModuleInitialised = "SDK Module Initialised",
                           kBoRequested = "BO Requested",
                           kMethodCannotStart = "Event Method Cannot Start";
constexpr std::string_view kTagVariable = "tag";
constexpr std::string_view kOnlineExtras[] = {"EventsFound", "CRV_History_MaxNumberOfEvents"};

constexpr std::int32_t kDesignWidth = 6720, kDesignHeight = 2325;  // twips
constexpr std::int32_t kFrameLeftPx = 240 / 15, kFrameTopPx = 360 / 15;
constexpr std::int32_t kPictureLeftPx = 7080 / 15, kPictureTopPx = 360 / 15;
// The sizes (pixels) up to which the control scrolls, and the bars' ranges.
constexpr std::int32_t kScrollWidth = 430, kScrollHeight = 135, kScrollMin = 3,
                       kScrollSmallChange = 10;
constexpr int kAllShiftKeys = 7;  // Shift, Ctrl and Alt
constexpr std::uint8_t kCyrillicCharset = 204, kAnsiCharset = 0;

constexpr plat::DesignProperty kFrameDesign[] = {{"Caption", "  Save Parameters   "}};
constexpr plat::DesignProperty kStatusDesign[] = {{"Text", "Ready"}};
constexpr plat::DesignProperty kProgressDesign[] = {{"Max", std::int32_t{100}}};
constexpr plat::DesignProperty kDebugDesign[] = {{"Caption", "---"}};
constexpr plat::DesignProperty kSaveDesign[] = {{"Caption", "Save"}};
constexpr plat::DesignProperty kCancelDesign[] = {{"Caption", "Cancel"}};
// The debug picture takes its clicks unseen: no border, the control's own colour, and no place
// in the tab order (a key does nothing there, and its focus would show nowhere).
constexpr plat::DesignProperty kPictureDesign[] = {{"BorderStyle", std::int32_t{0}},
                                                   {"TabStop", false}};

constexpr plat::DesignedControl kSaveToFileDesign[] = {
    {"Frame1", plat::ui::kFrameProgId, "", 240, 360, 6375, 1935, kFrameDesign},
    {"tbStatus", plat::ui::kTextBoxProgId, "Frame1", 240, 480, 5895, 330, kStatusDesign},
    {"pbProgress", plat::ui::kProgressBarProgId, "Frame1", 240, 960, 5895, 210, kProgressDesign},
    {"lblDebug", plat::ui::kLabelProgId, "Frame1", 240, 1320, 3375, 255, kDebugDesign},
    {"cmdSave", plat::ui::kCommandButtonProgId, "Frame1", 3720, 1320, 1095, 350, kSaveDesign},
    {"cmdCancel", plat::ui::kCommandButtonProgId, "Frame1", 5040, 1320, 1095, 350, kCancelDesign},
    {"PicDebug", plat::ui::kPictureBoxProgId, "", 7080, 360, 375, 255, kPictureDesign},
};

}  // namespace

ctlSaveToFile::ctlSaveToFile() : m_MenuCallback(plat::makeObject<MenuForwarder>(this)) {
  ScaleMode(plat::vbPixels);
}

ctlSaveToFile::~ctlSaveToFile() {
  m_MenuCallback->forget();
  if (m_VariableReader) {
    m_VariableReader->Events(nullptr);
    plat::ignoreErrors([&] { m_VariableReader->Deinitialize(); });
  }
  if (m_Menu) plat::ignoreErrors([&] { m_Menu->Deinitialize(); });
  if (m_AsyncStateManager) m_AsyncStateManager->reset();
  if (m_oVScroll) m_oVScroll->Events(nullptr);
}

std::span<const plat::DesignedControl> ctlSaveToFile::designedControls() const {
  return kSaveToFileDesign;
}

// ---- creation and the window -------------------------------------------------------------------

void ctlSaveToFile::UserControl_InitProperties() {
  Size(kDesignWidth, kDesignHeight);
  created();
}

void ctlSaveToFile::UserControl_ReadProperties(plat::ControlPropertyBag&) { created(); }

void ctlSaveToFile::created() {
  if (created_) return;
  created_ = true;
  m_State = stste01_UserControlInitialised;
  Controls().Visible("lblDebug", false);
  m_AsyncStateManager = std::make_unique<VXRAsynchronizer::AsynchronizerLink>(
      [this](plat::DispId event, const Variant& argument) { onAsyncEvent(event, argument); });
  PostState(stste01_UserControlInitialised);

  plat::ControlHost& host = Controls();
  host.setHandler("cmdSave", "Click", [this](std::span<Variant>) {
    enable("cmdSave", false);
    enable("cmdCancel", true);
    PostState(state11_Start);
  });
  host.setHandler("cmdCancel", "Click", [this](std::span<Variant>) {
    if (m_VariableReader) m_VariableReader->Cancel();
  });
  host.setHandler("PicDebug", "MouseDown", [this](std::span<Variant> args) {
    if (args.size() >= 2 && args[1].toI4() == kAllShiftKeys)
      Controls().Visible("lblDebug", !Controls().Visible("lblDebug"));
  });

  m_oVScroll = std::make_unique<SdkModuleSupport::cStdScrollBar>();
  m_oVScroll->SubClass(hWnd());
  m_oVScroll->Events(this);
  m_oVScroll->ShowBars(
      {kScrollMin, kScrollHeight, static_cast<std::int32_t>(ScaleHeight()), kScrollSmallChange},
      {kScrollMin, kScrollWidth, static_cast<std::int32_t>(ScaleWidth()), kScrollSmallChange});
  m_FrameTop = kFrameTopPx;
  m_FrameLeft = kFrameLeftPx;
  UserControl_Resize();
}

void ctlSaveToFile::UserControl_Resize() {
  if (!m_oVScroll) return;
  const auto width = static_cast<std::int32_t>(ScaleWidth());
  const auto height = static_cast<std::int32_t>(ScaleHeight());
  bool leftBack = false, topBack = false;
  if (width <= kScrollWidth) {
    m_oVScroll->HScroll(true);
    m_oVScroll->HPage(width);
  } else {
    m_oVScroll->HScroll(false);
    leftBack = true;
  }
  if (height <= kScrollHeight) {
    m_oVScroll->VScroll(true);
    m_oVScroll->VPage(height);
  } else {
    m_oVScroll->VScroll(false);
    topBack = true;
  }
  plat::DoEvents();
  // Larger than its design, the control shows its design area centred on what it has.
  const auto centred = [](std::int32_t inner, std::int32_t design, std::int32_t at) {
    return std::optional<double>(at + std::max(0, (inner - design) / 2));
  };
  frameTo(leftBack ? centred(width, kDesignWidth / 15, m_FrameLeft) : std::nullopt,
          topBack ? centred(height, kDesignHeight / 15, m_FrameTop) : std::nullopt);
}

void ctlSaveToFile::frameTo(std::optional<double> left, std::optional<double> top) {
  if (!left && !top) return;
  plat::ControlHost& host = Controls();
  const double frameLeft = left.value_or(host.Left("Frame1"));
  const double frameTop = top.value_or(host.Top("Frame1"));
  host.Move("Frame1", frameLeft, frameTop, host.Width("Frame1"), host.Height("Frame1"));
  // The debug picture keeps its place beside the frame.
  host.Move("PicDebug", frameLeft + (kPictureLeftPx - kFrameLeftPx),
            frameTop + (kPictureTopPx - kFrameTopPx), host.Width("PicDebug"),
            host.Height("PicDebug"));
}

void ctlSaveToFile::put(std::string_view control, std::string_view property, const Variant& v) {
  plat::putProperty(Controls().Extender(control).get(), property, v);
}

void ctlSaveToFile::enable(std::string_view control, bool on) {
  put(control, "Enabled", Variant(on));
}

// The status box shows the end of a text longer than it (where a report went: the file's name)
// and holds the whole text as its tip.
void ctlSaveToFile::status(std::string_view text) {
  const Variant whole{std::string(text)};
  put("tbStatus", "Text", whole);
  put("tbStatus", "SelStart", Variant(static_cast<std::int32_t>(plat::Len(whole.str()))));
  put("tbStatus", "ToolTipText", whole);
}

void ctlSaveToFile::frameCaption() {
  put("Frame1", "Caption",
      Variant("  " + message(m_Config && m_Config->IsOnline ? kCaptionOnline : kCaptionOffline) +
              "  "));
}

void ctlSaveToFile::UpdateLabels() {
  put("cmdCancel", "Caption", Variant(message(kCancel)));
  put("cmdSave", "Caption", Variant(message(kSave)));
  status(message(kReady));
  frameCaption();
}

void ctlSaveToFile::UpdateCodePage(std::string_view language) {
  const std::uint8_t charset = language == "ru" ? kCyrillicCharset : kAnsiCharset;
  plat::ignoreErrors([&] {
    plat::FontSpec font = Font();
    font.charset = charset;
    Font(font);
  });
  for (const std::string& name : Controls().names())
    plat::ignoreErrors([&] {
      auto font = plat::query<plat::IFontObject>(
          plat::getProperty(Controls().Extender(name).get(), "Font").objectPtr());
      if (font && font->Charset() != charset) font->Charset(charset);
    });
}

// ---- the host's members ------------------------------------------------------------------------

plat::HRESULT ctlSaveToFile::Initialize(sdk::typeSDKModuleIdentifier, std::int32_t,
                                        std::string_view bstrInitialization,
                                        sdk::ISDKManager* pSDKManager) {
  return plat::boundary([&] {
    m_SDKManager = pSDKManager;
    m_UserInteraction = plat::query<sdk::ISDKUserInteraction>(pSDKManager);
    m_PrivateDialogEnabled = false;
    if (m_UserInteraction)
      plat::ignoreErrors([&] {
        std::int16_t enabled = 0;
        plat::check(m_UserInteraction->PrivateDialogEnabled(&enabled));
        m_PrivateDialogEnabled = enabled != 0;
      });
    m_Config = std::make_unique<clsConfiguration>();
    if (!m_Config->Parce(bstrInitialization)) {
      status(kBadInitialisation);
      return;
    }
    plat::ignoreErrors([&] {
      plat::ComPtr<sdk::ISDKDDInformation> information;
      plat::check(m_SDKManager->get_DDInformation(information.put()));
      std::string path, language;
      plat::check(information->get_DataPath(&path));
      m_Labels.DataPath = path + "\\";
      m_Labels.ReadLabels();
      plat::check(information->get_LanguageIdentifier(&language));
      m_Labels.LanguageID = language;
    });
    UpdateCodePage(m_Labels.LanguageID);
    UpdateLabels();
    m_MenuAccess = m_Config->IsOnline ? sdk::sdkATonline : sdk::sdkAToffline;
    frameCaption();
    PostState(stste02_SDKModuleInitialised);
    if (m_SDKManager)
      plat::ignoreErrors([&] { m_SDKManager->RequestModule(m_Config->BO_ID, this); });
  });
}

plat::HRESULT ctlSaveToFile::put_Result(const Variant& v) {
  return plat::boundary([&] {
    const Variant result = v.deref();
    m_BO = plat::query<TKCRVSTFBOLibrary::IBO>(result.objectPtr());
    if (m_BO) PostState(state03_BORequested);
  });
}

plat::HRESULT ctlSaveToFile::OnExecuteMethod(const Variant& Result) {
  return plat::boundary([&] {
    stopWaiting(Waiting::Method);
    bool done = false;
    plat::ignoreErrors([&] { done = Result.deref().toBool(); });
    PostState(done ? state06_MenuPrepared : state09_Idle);
  });
}

plat::HRESULT ctlSaveToFile::QueryDisconnect(std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = 0;
  return plat::boundary([&] {
    if (!m_BO) return;
    plat::ignoreErrors([&] {
      std::int32_t gone = -1;
      plat::check(m_BO->Detach(m_BOHandle, &gone));
    });
    if (m_Parameters && m_VariableReader)
      plat::ignoreErrors([&] { m_VariableReader->Deinitialize(); });
    m_Parameters.reset();
    if (m_Menu) {
      plat::ignoreErrors([&] { m_Menu->Deinitialize(); });
      m_Menu = nullptr;
    }
    m_BO = nullptr;
    if (m_AsyncStateManager) m_AsyncStateManager->reset();
    m_AsyncStateManager.reset();
    m_SDKManager = nullptr;
    m_UserInteraction = nullptr;
    m_VariableReader = nullptr;
    *lResult = sdk::sdkQDRDisconnectPrepared;
  });
}

plat::HRESULT ctlSaveToFile::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  return plat::boundary([&] {
    m_LanguageID = std::string(bstrNewLanguageID);
    if (!m_Parameters) return;
    m_Parameters->LanguageID = m_LanguageID;
    m_Labels.LanguageID = m_LanguageID;
    if (m_VariableReader) m_VariableReader->LanguageID(m_LanguageID);
    UpdateCodePage(m_LanguageID);
    UpdateLabels();
  });
}

// ---- the state machine -------------------------------------------------------------------------

void ctlSaveToFile::PostState(std::int32_t s) {
  if (!m_AsyncStateManager || !m_AsyncStateManager->object()) return;
  plat::ignoreErrors([&] { plat::check(m_AsyncStateManager->object()->AddSignal(Variant(s))); });
}

void ctlSaveToFile::startWaiting(Waiting what, std::int32_t ms) {
  waiting_ = what;
  if (!m_AsyncStateManager || !m_AsyncStateManager->object()) return;
  plat::ignoreErrors([&] { plat::check(m_AsyncStateManager->object()->SetTimer(ms)); });
}

void ctlSaveToFile::stopWaiting(Waiting what) {
  if (waiting_ != what) return;
  waiting_ = Waiting::Nothing;
  if (!m_AsyncStateManager || !m_AsyncStateManager->object()) return;
  plat::ignoreErrors([&] { plat::check(m_AsyncStateManager->object()->KillTimer()); });
}

void ctlSaveToFile::onAsyncEvent(plat::DispId event, const Variant& argument) {
  if (event == VXRAsynchronizer::event::SignalEvent) {
    std::int32_t s = -1;
    plat::ignoreErrors([&] { s = argument.toI4(); });
    ChangeState(s);
    return;
  }
  if (event != VXRAsynchronizer::event::TimerEvent) return;
  // A time limit passed: the history method or the menu's variables did not come.
  const Waiting waited = waiting_;
  stopWaiting(waited);
  if ((waited == Waiting::Method && m_State == state12_HistoryMethodExecute) ||
      (waited == Waiting::Menu && m_State == state06_MenuPrepared && !menuAnswered_))
    PostState(state08_Error);
}

void ctlSaveToFile::ChangeState(std::int32_t s) {
  const std::int32_t current = m_State;
  mod_Logging::WriteTrace("ctlSaveToFile::ChangeState");
  plat::ControlHost& host = Controls();
  switch (s) {
    case stste01_UserControlInitialised:
      m_State = s;
      enable("cmdSave", false);
      enable("cmdCancel", false);
      host.Visible("pbProgress", false);
      break;
    case stste02_SDKModuleInitialised:
      m_State = s;
      status(kModuleInitialised);
      Refresh();
      break;
    case state03_BORequested:
      status(kBoRequested);
      plat::ignoreErrors([&] {
        if (m_BO) plat::check(m_BO->Attach(this, &m_BOHandle));
      });
      m_State = s;
      PostState(state04_BOAttached);
      break;
    case state04_BOAttached:
      setUpReport();
      m_State = s;
      PostState(state09_Idle);
      break;
    case state05_TagReceived:
      m_State = s;
      PostState(m_Config && m_Config->IsOnline ? state12_HistoryMethodExecute
                                               : state06_MenuPrepared);
      break;
    case state06_MenuPrepared:
      put("pbProgress", "Value", Variant(std::int32_t{0}));
      host.Visible("pbProgress", true);
      if (current != state05_TagReceived && current != state12_HistoryMethodExecute) break;
      m_State = s;
      TakeMenuItems(m_Config ? m_Config->Menu_List : std::string());
      break;
    case state07_SaveToFile:
      if (current != state06_MenuPrepared) break;
      m_State = s;
      saveEnd_ = state09_Idle;
      errorMessage_ = kError;
      AskFileName();
      PostState(saveEnd_);
      break;
    case state08_Error:
    case state09_Idle:
      status(endText(s == state08_Error));
      errorMessage_ = kError;
      enable("cmdSave", m_PrivateDialogEnabled);
      enable("cmdCancel", false);
      host.Visible("pbProgress", false);
      if (m_VariableReader) m_VariableReader->Clear();
      m_State = s;
      break;
    case state10_Canceling:
      status(message(kReady));
      m_State = s;
      PostState(state09_Idle);
      break;
    case state11_Start:
      if (current != state09_Idle && current != state08_Error) break;
      enable("cmdSave", false);
      enable("cmdCancel", true);
      host.Visible("pbProgress", true);
      m_State = s;
      TakeTag();
      break;
    case state12_HistoryMethodExecute: {
      if (current != state05_TagReceived) break;
      status(message(kMethodExecute));
      Refresh();
      m_State = s;
      // The limit runs from here: the method may end inside ExecuteMethod.
      startWaiting(Waiting::Method, kMethodWaitMs);
      std::int16_t started = 0;
      plat::ignoreErrors([&] {
        if (m_BO) plat::check(m_BO->ExecuteMethod(kHistoryReadMethod, this, &started));
      });
      if (started == 0) {
        stopWaiting(Waiting::Method);
        status(kMethodCannotStart);
        PostState(state09_Idle);
      }
      break;
    }
    default: break;
  }
}

void ctlSaveToFile::setUpReport() {
  m_Parameters = std::make_unique<clsXmlParameters>();
  std::string language;
  plat::ignoreErrors([&] {
    plat::ComPtr<sdk::ISDKDDInformation> information;
    plat::check(m_SDKManager->get_DDInformation(information.put()));
    std::string path;
    plat::check(information->get_DataPath(&path));
    m_Parameters->DataPath = path + "\\";
    plat::check(information->get_LanguageIdentifier(&language));
  });
  if (m_Parameters->ReadLabels()) {
    m_Parameters->LanguageID = language;
    m_LanguageID = m_Parameters->LanguageID;
  } else {
    status(message(kErrorReadingVarList));
  }
  m_VariableReader = plat::makeObject<clsVariablesReader>();
  m_VariableReader->Events(this);
  m_VariableReader->Initialize(m_BO.get(), m_BOHandle, m_SDKManager.get());
}

void ctlSaveToFile::TakeTag() {
  if (!m_VariableReader) return;
  m_VariableReader->AddVariable(kTagVariable);
  BeginRequestVariables();
}

void ctlSaveToFile::BeginRequestVariables() {
  if (m_VariableReader) m_VariableReader->Read(m_Config && m_Config->IsOnline);
}

void ctlSaveToFile::TakeMenuItems(std::string_view menuName) {
  if (m_Menu) {
    const plat::ComPtr<clsMenuObservation> before = std::move(m_Menu);
    plat::ignoreErrors([&] { before->Enable(false); }, [&] { before->Detach(); });
  }
  m_Menu = plat::makeObject<clsMenuObservation>();
  m_Menu->Initialize(menuName, m_MenuCallback.get(), m_MenuAccess);
  // The limit runs from here: the menu's variables may come inside Enable.
  menuAnswered_ = false;
  startWaiting(Waiting::Menu, kMenuWaitMs);
  const plat::ComPtr<clsMenuObservation> menu = m_Menu;
  plat::ignoreErrors([&] {
    if (menu->Attach(m_SDKManager.get())) menu->Enable(true);
  });
}

void ctlSaveToFile::OnUpdateMenu(const std::vector<std::string>& Variables) {
  plat::ignoreErrors([&] {
    stopWaiting(Waiting::Menu);
    menuAnswered_ = true;
    if (!m_VariableReader) return;
    m_VariableReader->Clear();
    m_VariableReader->LanguageID(m_LanguageID);
    for (const std::string& name : Variables) m_VariableReader->AddVariable(name);
    if (m_Config && m_Config->IsOnline)
      for (std::string_view name : kOnlineExtras) m_VariableReader->AddVariable(name);
    BeginRequestVariables();
  });
}

// ---- the reader's events -----------------------------------------------------------------------

void ctlSaveToFile::OnProgress(const std::string& Text, std::int16_t procent) {
  status(Text);
  put("pbProgress", "Max", Variant(std::int32_t{100}));
  put("pbProgress", "Value",
      Variant(std::int32_t{m_State == state06_MenuPrepared ? procent : std::int16_t{0}}));
  Refresh();
}

void ctlSaveToFile::OnReadFinish(bool Result) {
  plat::ignoreErrors([&] {
    if (!Result && m_VariableReader && m_VariableReader->isCancel()) {
      PostState(state10_Canceling);
      return;
    }
    if (m_State == state06_MenuPrepared) {
      PostState(state07_SaveToFile);
    } else if (m_State == state11_Start) {
      m_Tag.clear();
      if (m_VariableReader)
        if (const clsVariable* tag = m_VariableReader->VariableCollection().find(kTagVariable))
          plat::ignoreErrors([&] { m_Tag = tag->Value.toText(); });
      put("lblDebug", "Caption", Variant("Tag ='" + m_Tag + "'"));
      PostState(state05_TagReceived);
    }
  });
}

// ---- the save ----------------------------------------------------------------------------------

bool ctlSaveToFile::reportFlawed() const {
  if (eventMissing_) return true;
  if (!m_VariableReader) return false;
  for (const clsVariable& v : m_VariableReader->VariableCollection())
    if (!v.isReady) return true;
  return false;
}

void ctlSaveToFile::AskFileName() {
  const bool online = m_Config && m_Config->IsOnline;
  eventMissing_ = false;
  const std::string name = ProposedFileName(message(online ? kFileNameOnline : kFileNameOffline),
                                            m_Tag, plat::currentClock().now());
  const std::string folder = ReportFolder();
  plat::ignoreErrors([&] {
    dlgSave.FileName = JoinFolder(folder, name);
    dlgSave.InitDir = folder;
    dlgSave.DialogTitle = message(kSaveDlg);
  });
  dlgSave.DefaultExt = "rtf";
  dlgSave.Filter = "*.rtf|*.rtf";
  dlgSave.hWndOwner = hWnd();
  try {
    if (!chooseReportFile()) return;
    if (!m_VariableReader || !m_Parameters) return;
    const ReportText report = BuildReportText(
        {*m_Parameters, m_VariableReader->VariableCollection(), online, plat::currentClock().now()},
        m_EventsFound);
    eventMissing_ = report.eventMissing;
    // A report that cannot be written is said, with the file and the reason, and may go
    // elsewhere: Retry asks for the file again; Cancel ends the save in the error state.
    for (;;) {
      const std::string file = dlgSave.FileName;
      const std::string reason = WriteToDisk(file, report.text);
      if (reason.empty()) return;
      const int answer = plat::FileFailureBox(hWnd(), message(kSaveDlg), message(kErrorFile), file,
                                              reason, plat::MB_RETRYCANCEL);
      if (answer != plat::IDRETRY || !chooseReportFile()) {
        status(message(kErrorFile));
        saveEnd_ = state08_Error;
        errorMessage_ = kErrorFile;
        return;
      }
    }
  } catch (const plat::ComError&) {
    // Whatever failed after the dialog showed, nothing is written and nothing is said.
  }
}

bool ctlSaveToFile::chooseReportFile() {
  dlgSave.ShowSave();
  if (dlgSave.FileName.empty()) return false;
  for (;;) {
    const std::string chosen = dlgSave.FileName;
    if (!std::filesystem::exists(plat::resolvePath(chosen))) return true;
    if (!m_UserInteraction) return false;
    sdk::enumSDKMessageBoxButton answer = sdk::sdkMBBcancel;
    plat::check(m_UserInteraction->MessageBox(
        message(kSaveDlgExistsTitle), message(kSaveDlgExists) + "\r\n" + chosen,
        sdk::sdkMBTquestion, sdk::sdkMBBGyesnocancel, sdk::sdkMBByes, &answer));
    if (answer == sdk::sdkMBByes) return true;
    if (answer == sdk::sdkMBBcancel) return false;
    if (answer == sdk::sdkMBBno) {
      dlgSave.ShowSave();
      if (dlgSave.FileName.empty()) return false;
    }
  }
}

std::string ctlSaveToFile::WriteToDisk(const std::string& fileName, const std::string& text) {
  const bool online = m_Config && m_Config->IsOnline;
  const std::string rtf =
      PopulateRTF(m_Labels.Text(online ? kTitleOnline : kTitleOffline), TrimmedTag(m_Tag), text);
  if (std::string reason = WriteReportFile(fileName, rtf); !reason.empty()) return reason;
  savedTo_ = plat::resolvePath(fileName);
  RememberReportFolder(savedTo_);
  if (reportFlawed()) saveEnd_ = state08_Error;
  return {};
}

std::string ctlSaveToFile::endText(bool error) {
  const std::string saved = std::exchange(savedTo_, {});
  if (saved.empty()) return message(error ? errorMessage_ : kReady);
  const std::string place = message(kSaved) + " " + saved;
  return error ? message(errorMessage_) + " " + place : place;
}

}  // namespace TKCRVSaveToFile
