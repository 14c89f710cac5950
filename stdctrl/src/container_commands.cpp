// The bottom bars' commands: upload, download, write and print through the DTM's FDT
// interfaces, reconnect and refresh as internal function requests, the DTM manual behind Help,
// the buttons' tooltips and the click and key handlers of both bars.
#include <array>
#include <string>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "interfaces/library/library_tools.h"
#include "platform/automation/locale.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/sys/files.h"
#include "platform/ui/common_dialog.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/support/ctrl_api32_helpers.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/support/std_code_ctl_compat.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;

namespace {

// The function-call document of the container's internal functions, blanks as the business
// object reads them; "$(FID)" stands for the function's identifier.
constexpr std::string_view kInternalFunctionCall =
    R"xml(<?xml version="1.0"?><FDT xmlns="x-schema:DTMFunctionCallSchema.xml" xmlns:func="x-schema:DTMFunctionsSchema.xml"  xmlns:appId="x-schema:FDTApplicationIdSchema.xml" xmlns:ops="x-schema:FDTOperationPhaseSchema.xml" ><FDTFunctionCall func:functionId="$(FID)"/></FDT>)xml";
constexpr std::int32_t kReconnectFunction = -1;
// The host variable of the user's nation, which a reset to default values sets.
constexpr std::string_view kHostLocaleVariable = "__VXR__HostLocale";
constexpr std::int32_t kRefreshFunction = -2;

// The manual's extensions in the order they are looked for.
constexpr std::array<std::string_view, 4> kHelpExtensions = {".html", ".htm", ".pdf", ".chm"};
// What Help says where the driver has no manual installed and names no help file of its own.
constexpr std::string_view kNoManualText = "This device driver has no DTM manual installed.",
                           kNoManualTitle = "DTM Manual";

// The tooltips: a button and its text, a standard text or one of the library's own.
struct ToolTip {
  std::string_view button, twin;
  std::int32_t id;
  bool standard;
};
constexpr ToolTip kToolTips[] = {
    {"cmdUpload", "cmdUploadS", 1604, true}, {"cmdDownload", "cmdDownloadS", 1606, true},
    {"cmdWrite", "cmdWriteS", 1608, true},   {"cmdSetDefault", "cmdSetDefaultS", 1612, true},
    {"cmdHelp", "cmdHelpS", 1614, true},     {"cmdPrint", "cmdPrintS", 1610, true},
    {"cmdReconnect", "", 1370, false},       {"cmdRefresh", "", 1380, false},
};

// The controls whose font follows the language's character set (the container's own too).
constexpr std::string_view kCharsetControls[] = {
    "tabSelection", "cmdUpload",  "cmdDownload",  "cmdWrite",     "cmdSetDefault",
    "cmdHelp",      "cmdUploadS", "cmdDownloadS", "cmdWriteS",    "cmdSetDefaultS",
    "cmdHelpS",     "cmdPrint",   "cmdPrintS",    "cmdReconnect", "cmdRefresh"};

}  // namespace

std::string ctrlGUIContainer::InternalFunctionCall(std::int32_t functionId) {
  std::string call(kInternalFunctionCall);
  const std::string_view marker = "$(FID)";
  call.replace(call.find(marker), marker.size(), std::to_string(functionId));
  return call;
}

void ctrlGUIContainer::onlineParameterRequest(bool upload, const std::string& invokeId) {
  if (!dtm_) return;
  plat::ignoreErrors([&] {
    auto op = plat::query<FDT::IDtmOnlineParameter>(dtm_.get());
    if (!op) return;
    FDT::FdtBool result = 0;
    if (upload)
      op->UploadRequest(invokeId, "FDT", &result);
    else
      op->DownloadRequest(invokeId, "FDT", &result);
  });
}

void ctrlGUIContainer::DoUpload() { onlineParameterRequest(true, API32Helpers::NewGuidHex()); }

void ctrlGUIContainer::DoDownload() { onlineParameterRequest(false, API32Helpers::NewGuidHex()); }

void ctrlGUIContainer::DoWrite() { onlineParameterRequest(false, "WriteChanges"); }

void ctrlGUIContainer::DoPrint() {
  if (!dtm_) return;
  ComPtr<VXRHartComps::IDDDTMGUI> gui = modelGui();
  if (gui) gui->StopCurrentEditing();
  auto doc = plat::query<FDT::IDtmDocumentation>(dtm_.get());
  if (!doc) return;
  std::string error;
  try {
    std::string answer;
    plat::check(doc->GetDocumentation("INTERNAL" + functionCall_, &answer));
  } catch (const plat::ComError& e) {
    std::string description = e.description();
    plat::ignoreErrors([&] { description = libraryTools()->FilterCtrlChars(description); });
    error = "Error On Printing: " + description;
  }
  plat::ignoreErrors(
      [&] { traceText(0, "FDT-Call To Container: IDtmEvents->OnPrint: " + invokeId_); });
  if (!error.empty() && gui) gui->EvaluationError(error);
}

void ctrlGUIContainer::invokeInternalFunction(std::int32_t functionId) {
  if (!dtm_) return;
  const std::string call = InternalFunctionCall(functionId);
  plat::ignoreErrors([&] {
    auto dtm = plat::query<FDT::IDtm>(dtm_.get());
    if (!dtm) return;
    FDT::FdtBool result = 0;
    dtm->InvokeFunctionRequest("INTERNAL" + API32Helpers::NewGuidHex(), call, &result);
  });
}

void ctrlGUIContainer::SetDefaultValues() {
  if (!components_) return;
  ComPtr<VXRHartComps::IDDComponents> model = components_;
  ComPtr<VXRHCRVH__000Vav::_Tools> t = libraryTools();
  const std::string name = t->StripMenuName(
      model->KernelInformation()->StdMenuEntry(static_cast<VXRHartComps::enumStdMenuEntrys>(1)));
  auto menuDefinition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  menuDefinition->Initialize(name, VXRHartTypes::ddoKMenuDef);
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  ComPtr<VXRHartTypes::_CMenu> menu = kernel->GetMenu(menuDefinition.get());
  if (menu) {
    ComPtr<VXRHartComps::IDDWorkerDB> worker = model->DDWorkerDB();
    ComPtr<VXRHartTypes::_CMenuItemList> items = menu->Items();
    const std::int32_t n = items->Count();
    for (std::int32_t i = 1; i <= n; ++i) {
      ComPtr<VXRHartTypes::_CDefinition> d = items->Item(Variant(i))->Definition();
      if (d->Kind() != VXRHartTypes::ddoKVariableDef) continue;
      if (d->Name() == kHostLocaleVariable) {
        WriteHostLocale(model.get());
        continue;
      }
      ComPtr<VXRHartTypes::_CVariable> v = worker->ReadObject(d.get())->MakeVariable();
      // A variable whose type is not worked out yet is read through the kernel.
      if (v->TypeInfo()->Kind() == VXRHartTypes::ddvTUndefined) v = kernel->ReadVariable(d.get());
      worker->WriteValue(d.get(), v->DefaultValue());
    }
  }
  for (const PageEntry& p : std::vector<PageEntry>(sdkPages_))
    if (Controls().Visible(p.key)) plat::callByName(Controls().Extender(p.key).get(), "SetFocus");
}

void ctrlGUIContainer::WriteHostLocale(VXRHartComps::IDDComponents* model) {
  std::int16_t nation = 0;
  plat::ignoreErrors([&] { nation = static_cast<std::int16_t>(plat::userNationId()); });
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(kHostLocaleVariable, VXRHartTypes::ddoKVariableDef);
  model->DDWorkerDB()->WriteValue(d.get(), Variant(nation));
}

void ctrlGUIContainer::Reconnect() { invokeInternalFunction(kReconnectFunction); }

void ctrlGUIContainer::Refresh() { invokeInternalFunction(kRefreshFunction); }

bool ctrlGUIContainer::FindHelpFile(const std::string& base, std::string& path) {
  for (std::string_view extension : kHelpExtensions) {
    const std::string candidate = base + std::string(extension);
    if (plat::fileExists(candidate)) {
      path = candidate;
      return true;
    }
  }
  path.clear();
  return false;
}

std::string ctrlGUIContainer::GetHelpFilePath() {
  const std::string base = App().Path() + "/VXRHCRVH__000Vav/VXRHCRVH__000VavHELP/HELP-DTM";
  const std::string lang = LanguageID();
  std::string path;
  if (FindHelpFile(base + "-" + lang, path)) return path;
  std::string upper = lang;
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (upper != "EN" && FindHelpFile(base + "-EN", path)) return path;
  FindHelpFile(base, path);
  return path;
}

void ctrlGUIContainer::OpenHelp() {
  auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get());
  if (!provider) plat::raiseError(91, "ctrlGUIContainer", "The DTM offers no model provider.");
  if (!provider->PrivateDialogsEnabled()) return;
  const std::string path = helpAvailable_ ? GetHelpFilePath() : externalHelpFile_;
  if (path.empty()) {
    plat::MsgBox(kNoManualText, plat::MB_ICONINFORMATION, kNoManualTitle);
    return;
  }
  if (!API32Helpers::ShellOpen(path)) plat::MsgBox("Failed to open: " + path, plat::MB_ICONERROR);
}

void ctrlGUIContainer::setButtonToolTips() {
  ComPtr<VXRHCRVH__000Vav::_Tools> tools;
  plat::ignoreErrors([&] { tools = libraryTools(); });
  for (const ToolTip& t : kToolTips) {
    if (t.button == "cmdPrint" && !printAllowed_) continue;
    std::string text;
    if (t.standard) {
      if (tools) plat::ignoreErrors([&] { text = tools->AccessStandardString(t.id).toText(); });
    } else {
      text = std::string(findCtrlString(t.id));
    }
    text = StdCodeCtlCompat::LocalText(text);
    step([&] { setProperty(t.button, "ToolTipText", Variant(text)); });
    if (!t.twin.empty()) step([&] { setProperty(t.twin, "ToolTipText", Variant(text)); });
  }
}

void ctrlGUIContainer::applyLanguageCharset(std::string_view language) {
  if (statusCtrl_) step([&] { statusCtrl_->SetLanguageCharset(language); });
  setFontCharset(*this, kCharsetControls, languageCharset(language));
}

void ctrlGUIContainer::setOnlineStateToolTips() {
  std::string text;
  plat::ignoreErrors([&] { text = libraryTools()->AccessStandardString(2000).toText(); });
  text = StdCodeCtlCompat::LocalText(text);
  setProperty(browserSubclassed_ ? "wbOnlineState" : "imgOnline", "ToolTipText", Variant(text));
  setProperty("picOnlineState", "ToolTipText", Variant(text));
}

void ctrlGUIContainer::showOnlineStateText() {
  if (!onlineStateVar_ || !statusCtrl_) return;
  const std::string text = StdCodeCtlCompat::LocalText(onlineStatusText(onlineStateVar_.get()));
  statusCtrl_->text(text);
  setProperty(kStatusControlName, "ToolTipText", Variant(text));
}

void ctrlGUIContainer::ExternalHelpFile(std::string_view v) {
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider;
  plat::ignoreErrors(
      [&] { provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get()); });
  externalHelpFile_ = std::string(v);
  bool privateDialogs = false;
  plat::ignoreErrors([&] { privateDialogs = provider && provider->PrivateDialogsEnabled(); });
  const bool on = (!externalHelpFile_.empty() && privateDialogs) || helpAvailable_;
  setProperty("cmdHelp", "Enabled", Variant(on));
  setProperty("cmdHelpS", "Enabled", Variant(on));
}

VXRHCRVH__000Vav::enumBottomBarStyle ctrlGUIContainer::BottomBarStyle() {
  if (IsModelReady()) layout();
  return static_cast<VXRHCRVH__000Vav::enumBottomBarStyle>(bottomBarStyle_);
}

void ctrlGUIContainer::connectBarHandlers() {
  plat::ControlHost& host = Controls();
  // The commands take the focus first, as a click by the keyboard would give it.
  struct Command {
    std::string_view button;
    void (ctrlGUIContainer::*run)();
  };
  const Command commands[] = {
      {"cmdUpload", &ctrlGUIContainer::DoUpload},
      {"cmdUploadS", &ctrlGUIContainer::DoUpload},
      {"cmdDownload", &ctrlGUIContainer::DoDownload},
      {"cmdDownloadS", &ctrlGUIContainer::DoDownload},
      {"cmdWrite", &ctrlGUIContainer::DoWrite},
      {"cmdWriteS", &ctrlGUIContainer::DoWrite},
      {"cmdPrint", &ctrlGUIContainer::DoPrint},
      {"cmdPrintS", &ctrlGUIContainer::DoPrint},
  };
  for (const Command& c : commands) {
    const std::string button(c.button);
    const auto run = c.run;
    host.setHandler(button, "Click", [this, button, run](std::span<Variant>) {
      plat::ignoreErrors([&] { plat::callByName(Controls().Extender(button).get(), "SetFocus"); });
      (this->*run)();
    });
  }
  const Command plain[] = {
      {"cmdHelp", &ctrlGUIContainer::OpenHelp},
      {"cmdHelpS", &ctrlGUIContainer::OpenHelp},
      {"cmdReconnect", &ctrlGUIContainer::Reconnect},
      {"cmdReconnectS", &ctrlGUIContainer::Reconnect},
      {"cmdRefresh", &ctrlGUIContainer::Refresh},
      {"cmdRefreshS", &ctrlGUIContainer::Refresh},
  };
  for (const Command& c : plain) {
    const auto run = c.run;
    host.setHandler(c.button, "Click", [this, run](std::span<Variant>) { (this->*run)(); });
  }
  // A reset that fails ends where it failed; the user sees the values as far as they got.
  for (std::string_view button : {"cmdSetDefault", "cmdSetDefaultS"})
    host.setHandler(button, "Click", [this](std::span<Variant>) {
      plat::ignoreErrors([&] { SetDefaultValues(); });
    });
  // The user's choice of a tab shows that tab's page.
  host.setHandler("tabSelection", "Click", [this](std::span<Variant>) { UpdatePageState(); });
  // Tab from the last commands goes back to the first page.
  for (std::string_view button : {"cmdHelp", "cmdHelpS", "cmdPrint", "cmdPrintS"})
    host.setHandler(button, "KeyPress", [this](std::span<Variant> args) {
      if (!args.empty() && args[0].toI4() == 9) FocusFirstPage();
    });
}

}  // namespace VXRHCRVH__000Ctrl
