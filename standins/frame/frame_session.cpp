#include "standins/frame/frame_session.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/com/streams.h"
#include "platform/fileio/fileio.h"
#include "platform/registry/registry.h"
#include "platform/ui/window_prompt.h"
#include "platform/win/clock.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"
#include "platform/xml/xml.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/channel_request.h"
#include "standins/frame/console_presenter.h"
#include "standins/frame/console_text.h"
#include "standins/frame/console_tracer.h"
#include "standins/frame/documentation_print.h"
#include "standins/frame/frame_container.h"
#include "standins/frame/function_window.h"
#include "standins/frame/hart_channel.h"
#include "standins/frame/parameter_values.h"

namespace FdtFrame {

namespace {

using FDT::FdtBool;
using plat::ComPtr;
using plat::HRESULT;

constexpr std::string_view kFamilies = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
// The library's key below kFamilies, which holds a key for each driver.
constexpr std::string_view kLibraryKey = "CRVH__000";
constexpr std::string_view kParameterPath = "FDT";
constexpr std::uint32_t kPumpSliceMs = 20;

// One slice of a wait for the DTM: on the system clock it ends as soon as messages were served
// (the caller looks again at once), so no wait outlasts what it waits for; a manual clock runs
// the slice whole, jumping from timer to timer.
void serveSlice() {
  if (plat::currentClock().isManual()) {
    plat::pumpMessagesFor(kPumpSliceMs);
    return;
  }
  if (plat::waitForMessages(kPumpSliceMs)) plat::DoEvents();
}

// A step that failed: the run reports this text and goes on with the next step.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// No instance (or no device) to run the steps on: the run reports this text and ends.
class InstanceFailed : public StepFailed {
 public:
  using StepFailed::StepFailed;
};
// A --device that names no one installed type: the run says why and lists the installed ones.
class DeviceRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A member the DTM does not offer yet: the step is left out and the run goes on.
class NotAvailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string hex(HRESULT hr) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(hr));
  return buffer;
}

// Our words for the result codes of storage that the platform's table lacks.
struct CodeText {
  HRESULT code;
  std::string_view text;
};
constexpr CodeText kStorageTexts[] = {
    {plat::STG_E_DOCFILECORRUPT, "the data is damaged"},
    {plat::STG_E_UNKNOWN, "the data has a form this version does not know"},
    {plat::STG_E_READFAULT, "the data cannot be read"},
    {plat::STG_E_WRITEFAULT, "the data cannot be written"},
    {plat::STG_E_MEDIUMFULL, "there is no room for the data"},
    {plat::STG_E_ACCESSDENIED, "access denied"},
    {plat::STG_E_FILENOTFOUND, "not found"},
};

// Why a member failed, in words: the error record that came with the code, else our text for
// the code; the code follows in brackets.
std::string reasonOf(HRESULT hr) {
  std::string words;
  if (std::optional<plat::ComError> info = plat::takeErrorInfo(); info && info->hresult() == hr)
    words = oneLine(info->description());
  if (words.empty()) words = std::string(plat::errorText(hr));
  for (const CodeText& t : kStorageTexts)
    if (words.empty() && t.code == hr) words = t.text;
  if (words.empty()) words = "an error";
  return words + " [" + hex(hr) + "]";
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Our words for what keeps a file from being read or written, by errno value.
struct FileProblemText {
  int err;
  std::string_view text;
};
constexpr FileProblemText kFileProblems[] = {
    {ENOTDIR, "a part of its path is not a folder"},
    {EACCES, "no permission"},
    {EPERM, "no permission"},
    {EFBIG, "the file would pass the size limit for files"},
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EROFS, "the file system is read-only"},
};

// What keeps the file at path from being read (reading) or written, in words after the
// quoted path: the result of the platform's file functions (an errno value).
std::string fileProblem(const std::string& path, int err, bool reading) {
  const std::string quoted = "\"" + printable(path) + "\"";
  const std::string cannot = quoted + (reading ? " cannot be read: " : " cannot be written: ");
  if (err == plat::kNotRegularFile || err == EISDIR)
    return quoted + (isFolder(path) ? " is a folder" : " is not a regular file");
  if (err == ENOENT) {
    const std::string folder = folderOf(path);
    if (!isFolder(folder))
      return cannot + "the folder \"" + printable(folder) + "\" does not exist";
    return reading ? quoted + " does not exist" : cannot + "the folder cannot take a new file";
  }
  for (const FileProblemText& p : kFileProblems)
    if (p.err == err) return cannot + std::string(p.text);
  return cannot + plat::fileResultText(err);
}

// The whole file a step reads, or StepFailed saying why it cannot be read (after what).
std::string readInput(std::string_view what, const std::string& path) {
  std::string bytes;
  if (const int err = plat::readRegularFile(path, bytes))
    throw StepFailed(std::string(what) + " " + fileProblem(path, err, true));
  return bytes;
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string projectOf(std::string_view subDeviceType) {
  return std::string(subDeviceType.substr(0, subDeviceType.find('.')));
}

std::string deviceTypeDocument(std::string_view subDeviceType) {
  std::string doc =
      "<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><fdt:DtmDeviceType subDeviceType=\"";
  appendEscaped(doc, subDeviceType);
  return doc + "\"/></FDT>";
}

constexpr std::string_view kUserInformation =
    "<FDT><FDTUserInformation userLevel=\"planningEngineer\" projectName=\"dtmframe\" "
    "userName=\"dtmframe\"/></FDT>";

std::string functionCall(int functionId) {
  return "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"><FDTFunctionCall func:functionId=\"" +
         std::to_string(functionId) + "\"/></FDT>";
}
constexpr int kOfflineParametersFunction = 1;
constexpr int kReconnectFunction = -1;
constexpr int kRefreshFunction = -2;
constexpr std::string_view kOperationState = "<FDT operationPhase=\"engineering\"/>";

// The family keys in the entry object's order: "CORVANE", then the keys of the family.
std::vector<const plat::RegKey*> familyKeys() {
  std::vector<const plat::RegKey*> keys;
  const plat::RegKey* families = plat::registry().openKey(kFamilies);
  if (!families) return keys;
  if (const plat::RegKey* own = families->subKey(kFamily)) keys.push_back(own);
  for (const auto& k : families->subKeys()) {
    if (!keys.empty() && k.get() == keys.front()) continue;
    const plat::RegValue* family = k->value("Family");
    if (family && family->type == plat::RegType::String && family->text == kFamily)
      keys.push_back(k.get());
  }
  return keys;
}

bool driverInstalled(std::string_view subDeviceType) {
  const std::string project = projectOf(subDeviceType);
  return !project.empty() && plat::clsidFromProgId(project + ".DDDataModel").has_value();
}

// The model name of a sub-device type: the "Description" of its driver's key ("" for none).
std::string modelNameOf(std::string_view subDeviceType) {
  const plat::RegKey* driver = plat::registry().openKey(
      std::string(kFamilies) + "\\" + std::string(kLibraryKey) + "\\" + std::string(subDeviceType));
  const plat::RegValue* description = driver ? driver->value("Description") : nullptr;
  return description && description->type == plat::RegType::String ? description->text
                                                                   : std::string();
}

// A model name as asked: the whole name, or the name less its leading "Model ".
bool modelNameIs(std::string_view model, std::string_view asked, bool prefix) {
  const auto matches = [&](std::string_view name) {
    if (prefix)
      return name.size() >= asked.size() &&
             plat::equalsNoCaseAscii(name.substr(0, asked.size()), asked);
    return plat::equalsNoCaseAscii(name, asked);
  };
  if (model.empty() || asked.empty()) return false;
  constexpr std::string_view kModelWord = "Model ";
  return matches(model) ||
         (model.size() > kModelWord.size() &&
          plat::equalsNoCaseAscii(model.substr(0, kModelWord.size()), kModelWord) &&
          matches(model.substr(kModelWord.size())));
}

// The sub-device type the family's keys name for the one asked for: the key of that name, or
// of that driver project, compared without regard to case; else the installed type whose model
// name it is (whole, or without "Model "), else the one whose model name it begins. Several
// types of that model name are refused as ambiguous. The name as asked when nothing names it.
std::string familyTypeFor(std::string_view asked) {
  const std::string project = projectOf(asked);
  for (const plat::RegKey* family : familyKeys())
    for (const auto& sub : family->subKeys())
      if (plat::equalsNoCaseAscii(sub->name(), asked)) return sub->name();
  for (const plat::RegKey* family : familyKeys())
    for (const auto& sub : family->subKeys())
      if (plat::equalsNoCaseAscii(projectOf(sub->name()), project)) return sub->name();
  const std::vector<InstalledType> installed = installedDeviceTypes();
  for (const bool prefix : {false, true}) {
    std::vector<const InstalledType*> named;
    for (const InstalledType& t : installed)
      if (modelNameIs(t.model, asked, prefix)) named.push_back(&t);
    if (named.size() == 1) return named.front()->subDeviceType;
    if (named.size() > 1) {
      std::string which;
      for (const InstalledType* t : named)
        which += (which.empty() ? "" : ", ") + t->subDeviceType + " (" + t->model + ")";
      throw DeviceRefused("the device \"" + printable(asked) + "\" is ambiguous: it names " +
                          which);
    }
  }
  return std::string(asked);
}

// The registry file the run reads must be there: without it nothing is installed.
void checkRegistryFile() {
  const std::string path = plat::registryPath();
  std::string text;
  if (const int err = plat::readRegularFile(path, text))
    throw StepFailed("the registry file " + fileProblem(path, err, true) +
                     " (DTM_REGISTRY names the file)");
  plat::registry();
}

class Session {
 public:
  Session(const FrameOptions& options, std::string subDeviceType, std::ostream& out,
          std::ostream& err, std::vector<HeldRecords>* held)
      : options_(options),
        subDeviceType_(std::move(subDeviceType)),
        out_(out),
        err_(err),
        held_(held) {
    console().critical = [this](std::string_view title, std::string_view prompt) {
      critical(title, prompt);
    };
  }
  ~Session();

  int run();

 private:
  void prepareDevice();
  void runStep(const FrameStep& step);
  // Lets go of what the last step recorded: a step needs only the calls since its start.
  void startStep();

  ComPtr<VXRHCRVFDT12Main::IFDT12BO> createEntry();
  void host(const ComPtr<VXRHCRVFDT12Main::IFDT12BO>& entry);
  void newInstance();
  void loadInstance(const std::string& file);
  void configure();
  void ensureInstance() {
    if (!entry_) newInstance();
  }
  // Connects for the step (what: its word) unless the DTM is online; after a connection that
  // failed, the step is skipped and says so.
  void ensureOnline(std::string_view what);
  // Prints "connect: online" once the DTM has carried a request through the connection
  // without going offline.
  void announceOnline();
  void releaseInstance();

  void onlineRequest(std::string_view what, std::string_view report,
                     const std::function<HRESULT(const std::string&, FdtBool*)>& request);
  // Asks for a document (on the device when online) and prints it under its step's word.
  void printDocument(StepKind kind, bool online,
                     const std::function<HRESULT(std::string*)>& request);
  void download(const FrameStep& step);
  void setValues(const Assignments& values);
  void writeFile(const FrameStep& step);
  void importFile(const FrameStep& step);
  // The window and render steps (function_window.h).
  void functionWindow(const FrameStep& step);
  // A function of the DTM's function list: its label (its name where it has no label,
  // "function N" where it has neither) and whether its window is resizable; nothing when the
  // list, or a list at all, lacks it.
  struct OfferedFunction {
    std::string label;
    bool resizable = false;
  };
  std::optional<OfferedFunction> offeredFunction(int functionId);
  // Writes the tree of the open windows to the --windows file, when one is given.
  void writeWindows();

  template <class I>
  ComPtr<I> face() {
    ComPtr<I> f = plat::query<I>(entry_);
    if (!f) throw NotAvailable("the DTM does not offer it");
    return f;
  }
  // Throws NotAvailable for E_NOTIMPL, StepFailed for a failure or a False answer, each with
  // the reason and the DTM's messages since the mark.
  struct Mark;
  void check(std::string_view what, HRESULT hr, Mark from, const FdtBool* ok = nullptr);
  // Where the frame's record and the error list stood when a request was made.
  struct Mark {
    std::size_t calls = 0;
    std::size_t errors = 0;
  };
  Mark mark() {
    plat::clearErrorInfo();
    observeFrame();
    return {frame_->calls().size(), errors_.size()};
  }
  // Serves messages until the frame records a call starting with prefix after the mark;
  // answers that call, or nothing after kJobLimitMs of clock time or, when stopOnError, once
  // an error came after the mark.
  std::optional<std::string> waitForCall(Mark from, std::string_view prefix, bool stopOnError);
  // Serves messages until the DTM reports itself online; false after an error or kJobLimitMs.
  bool waitForOnline(Mark from);
  // A critical message of the library: the frame's error log.
  void critical(std::string_view title, std::string_view prompt);
  std::string nextInvokeId(std::string_view what) {
    return "dtmframe-" + std::string(what) + "-" + std::to_string(++invokeCount_);
  }
  // Takes the calls the frame recorded since it last looked: prints the DTM's error messages
  // and follows its online state.
  void observeFrame();
  void logError(std::string_view text);
  // The DTM's messages that came after the mark, one line, with ": " before them ("" when
  // none came).
  std::string errorSince(Mark from) const;

  const FrameOptions& options_;
  std::string subDeviceType_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<HeldRecords>* held_;
  ComPtr<FrameContainer> frame_;
  ComPtr<HartChannel> channel_;
  std::unique_ptr<HartEmulator::HartDevice> device_;
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry_;
  bool online_ = false;     // the DTM last reported itself online
  bool announced_ = false;  // "connect: online" is printed for this connection
  bool communicationSet_ = false;
  std::size_t observed_ = 0;
  std::vector<std::string> errors_;
  int invokeCount_ = 0;
  // Windows the DTM kept open when asked to release them: they go with the run.
  std::vector<std::unique_ptr<FunctionWindow>> keptWindows_;
};

// Why an online document the DTM gave is no answer of the device ("" where it is one): a
// compare that answers the communication error, or a device status that holds the DTM's entry
// of a failed read (named "Error" and the code: "Error0000" "No Connection") in place of the
// device's status.
std::string notFromTheDevice(StepKind kind, std::string_view document) {
  plat::XmlDocument doc;
  if (!loadFrameDocument(doc, document, FrameContainer::defaultSchemaFolder())) return {};
  if (kind == StepKind::Compare) {
    for (const plat::XmlNode& c : doc.getElementsByTagName("DtmOnlineCompare"))
      if (c.getAttribute("result").value_or("") == "communicationError")
        return "the DTM could not compare its data with the device";
    return {};
  }
  for (const plat::XmlNode& e : doc.getElementsByTagName("fdt:EnumeratorEntry")) {
    const std::string name = e.getAttribute("name").value_or("");
    const std::string_view code =
        std::string_view(name).substr(std::min<std::size_t>(5, name.size()));
    const bool readFailed = name.starts_with("Error") && !code.empty() &&
                            code.find_first_not_of("-0123456789") == std::string_view::npos;
    if (readFailed)
      return "the DTM could not read the device's status (" +
             printable(e.getAttribute("descriptor").value_or(name)) + ")";
  }
  return {};
}

Session::~Session() {
  keptWindows_.clear();
  plat::ignoreErrors([&] { releaseInstance(); });
  if (device_) {
    HartEmulator::detachDevice(device_.get());
    if (channel_) channel_->detach(device_.get());
    HartEmulator::giveBack(std::move(device_));
  }
}

void Session::prepareDevice() {
  try {
    device_ =
        HartEmulator::takeDevice(HartEmulator::deviceProfileFor(subDeviceType_, options_.profile));
  } catch (const HartEmulator::ProfileError& e) {
    // A line of the file is named with the file; a file that cannot be read names itself.
    const bool withFile = !options_.profile.empty() && e.line() > 0;
    throw InstanceFailed("the emulated device cannot be made: " +
                         (withFile ? printable(options_.profile) + ": " : std::string()) +
                         printable(e.line() > 0 ? std::string_view(e.what()) : e.reason()));
  }
  frame_ = plat::makeObject<FrameContainer>();
  channel_ = plat::makeObject<HartChannel>();
  channel_->attach(device_.get());
  HartEmulator::registerEmulatorProgram();
  HartEmulator::attachDevice(device_.get());
}

int Session::run() {
  bool failed = false;
  auto fail = [&](std::string_view what, std::string_view text) {
    observeFrame();
    err_ << "dtmframe: " << what << text << std::endl;
    failed = true;
  };
  try {
    prepareDevice();
    for (const FrameStep& step : options_.steps) {
      const std::string word(stepWord(step.kind));
      startStep();
      try {
        runStep(step);
      } catch (const NotAvailable& e) {
        out_ << word << ": not available (" << e.what() << ")" << std::endl;
      } catch (const InstanceFailed&) {
        throw;
      } catch (const StepFailed& e) {
        fail("", e.what());
      } catch (const WindowStepFailed& e) {
        fail("", e.what());
      } catch (const plat::ComError& e) {
        fail(word + ": ", oneLine(e.what()));
      }
      observeFrame();
      if (held_) held_->push_back({frame_->calls().size(), device_->transcript().size()});
    }
  } catch (const StepFailed& e) {
    fail("", e.what());
  }
  keptWindows_.clear();
  plat::ignoreErrors([&] { releaseInstance(); });
  observeFrame();
  return failed ? 1 : 0;
}

void Session::startStep() {
  observeFrame();
  frame_->clearCalls();
  observed_ = 0;
  errors_.clear();
  device_->clearTranscript();
}

void Session::runStep(const FrameStep& step) {
  switch (step.kind) {
    case StepKind::Upload:
      onlineRequest("upload", "OnUploadFinished", [&](const std::string& id, FdtBool* ok) {
        return face<FDT::IDtmOnlineParameter>()->UploadRequest(id, kParameterPath, ok);
      });
      return;
    case StepKind::Download: download(step); return;
    case StepKind::Refresh:
    case StepKind::Reconnect: {
      const std::string call =
          functionCall(step.kind == StepKind::Refresh ? kRefreshFunction : kReconnectFunction);
      onlineRequest(stepWord(step.kind), "OnInvokedFunctionFinished",
                    [&](const std::string& id, FdtBool* ok) {
                      return face<FDT::IDtm>()->InvokeFunctionRequest(id, call, ok);
                    });
      return;
    }
    case StepKind::Parameters:
      printDocument(step.kind, false, [&](std::string* doc) {
        return face<FDT::IDtmParameter>()->GetParameters(kParameterPath, doc);
      });
      return;
    case StepKind::Functions:
      printDocument(step.kind, false, [&](std::string* doc) {
        return face<FDT::IDtm>()->GetFunctions(kOperationState, doc);
      });
      return;
    case StepKind::Information:
      printDocument(step.kind, false, [&](std::string* doc) {
        return face<FDT::IDtmInformation>()->GetInformation(doc);
      });
      return;
    case StepKind::Documentation:
      printDocument(step.kind, false, [&](std::string* doc) {
        return face<FDT::IDtmDocumentation>()->GetDocumentation(
            functionCall(kOfflineParametersFunction), doc);
      });
      return;
    case StepKind::DeviceStatus:
      printDocument(step.kind, true, [&](std::string* doc) {
        return face<FDT::IDtmOnlineDiagnosis>()->GetDeviceStatus(doc);
      });
      return;
    case StepKind::Compare:
      printDocument(step.kind, true, [&](std::string* doc) {
        return face<FDT::IDtmOnlineDiagnosis>()->Compare(doc);
      });
      return;
    case StepKind::Save:
    case StepKind::Export: writeFile(step); return;
    case StepKind::Load:
      loadInstance(step.file);
      out_ << "load: " << step.file << std::endl;
      return;
    case StepKind::Import: importFile(step); return;
    case StepKind::Window:
    case StepKind::Render: functionWindow(step); return;
  }
}

std::optional<Session::OfferedFunction> Session::offeredFunction(int functionId) {
  std::string list;
  if (plat::failed(face<FDT::IDtm>()->GetFunctions(kOperationState, &list))) list.clear();
  // The list names the frame's schemas, which the reader takes from the frame's folder.
  plat::XmlDocument doc;
  const bool read = loadFrameDocument(doc, list, FrameContainer::defaultSchemaFolder());
  if (!read) return std::nullopt;
  const std::string id = std::to_string(functionId);
  for (std::string_view element : {"Function", "StandardFunction"})
    for (const plat::XmlNode& f : doc.getElementsByTagName(element)) {
      if (f.getAttribute("functionId").value_or("") != id) continue;
      std::string label = f.getAttribute("label").value_or("");
      if (label.empty()) label = f.getAttribute("name").value_or("");
      return OfferedFunction{label.empty() ? "function " + id : label,
                             f.getAttribute("resizable").value_or("0") == "1"};
    }
  return std::nullopt;
}

void Session::writeWindows() {
  if (options_.windows.empty()) return;
  if (const int err = plat::replaceFileContents(options_.windows, windowTree()))
    err_ << "dtmframe: --windows: " << fileProblem(options_.windows, err, false) << std::endl;
}

void Session::functionWindow(const FrameStep& step) {
  const std::string word(stepWord(step.kind));
  if (step.kind == StepKind::Window) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
      throw StepFailed(
          "window: no display (DISPLAY is not set); 'render FUNCTION FILE' writes the window to "
          "a picture");
  }
  ensureInstance();
  // Only a function the DTM's list offers opens: the list is what a frame's menus show.
  const std::optional<OfferedFunction> offered = offeredFunction(step.function);
  if (!offered)
    throw StepFailed(word + ": the DTM offers no function " + std::to_string(step.function));
  FunctionWindowRequest request{word, step.function, functionCall(step.function),
                                options_.tag + ": " + offered->label, offered->resizable};
  // The DTM may show its own dialogs while its window is open.
  auto dtm = face<FDT::IDtm>();
  FdtBool answered = 0;
  dtm->PrivateDialogEnabled(-1, &answered);
  struct Restore {
    FDT::IDtm* dtm;
    ~Restore() {
      FdtBool ignored = 0;
      plat::ignoreErrors([&] { dtm->PrivateDialogEnabled(0, &ignored); });
    }
  } restore{dtm.get()};
  // The display is reached first: a display that cannot be reached opens no window. While the
  // window shows, the questions of the system (message boxes, file dialogs) ask in windows.
  std::unique_ptr<FrameDisplay> display;
  struct WindowQuestions {
    bool installed = false;
    ~WindowQuestions() {
      if (installed) plat::setThreadUserPrompt(nullptr);
    }
  } questions;
  if (step.kind == StepKind::Window) {
    display = std::make_unique<FrameDisplay>();
    plat::setThreadUserPrompt(std::make_shared<plat::ui::WindowPrompt>());
    questions.installed = true;
  }
  auto window = std::make_unique<FunctionWindow>(entry_.get(), frame_.get(), request);
  if (step.kind == StepKind::Render) {
    writeWindowPicture(*window, step.file);
    writeWindows();
    out_ << "render: " << step.file << std::endl;
    // A render has no user to answer a question: its modules ask nothing at the release.
    plat::ignoreErrors([&] { dtm->PrivateDialogEnabled(0, &answered); });
  } else {
    display->run(
        *window,
        [&] {
          observeFrame();
          writeWindows();
        },
        [&] { err_ << "dtmframe: window: the DTM keeps the window open" << std::endl; });
  }
  if (window->open() && !window->release()) {
    err_ << "dtmframe: " << word << ": the DTM keeps the window open" << std::endl;
    keptWindows_.push_back(std::move(window));
  }
}

void Session::check(std::string_view what, HRESULT hr, Mark from, const FdtBool* ok) {
  if (hr == plat::E_NOTIMPL) throw NotAvailable("the DTM answers not implemented");
  if (plat::failed(hr))
    throw StepFailed(std::string(what) + " failed: " + reasonOf(hr) + errorSince(from));
  if (ok && *ok == 0)
    throw StepFailed(std::string(what) + " was refused by the DTM" + errorSince(from));
}

ComPtr<VXRHCRVFDT12Main::IFDT12BO> Session::createEntry() {
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry;
  plat::clearErrorInfo();
  const HRESULT hr = plat::createInstance(VXRHCRVFDT12Main::IFDT12BO::clsid,
                                          VXRHCRVFDT12Main::IFDT12BO::iid, entry.putVoid());
  if (plat::failed(hr) || !entry)
    throw InstanceFailed("the DTM's entry object cannot be created: " + reasonOf(hr) +
                         "; is VXRHCRVFDT12Main registered?");
  return entry;
}

void Session::host(const ComPtr<VXRHCRVFDT12Main::IFDT12BO>& entry) {
  entry_ = entry;
  auto dtm = plat::query<FDT::IDtm>(entry_);
  if (!dtm || !frame_->host(options_.tag, dtm.get()))
    throw InstanceFailed("the DTM refused its environment (tag \"" + printable(options_.tag) +
                         "\")");
}

void Session::newInstance() {
  const Mark before = mark();
  host(createEntry());
  FdtBool ok = 0;
  const HRESULT init = face<FDT::IDtm>()->InitNew(deviceTypeDocument(subDeviceType_), &ok);
  if (plat::failed(init) || ok == 0) {
    const std::string reason = plat::failed(init) ? ": " + reasonOf(init) : std::string();
    // E_UNEXPECTED: the entry object made no business object, so no family key served the
    // type or its library could not be created; else the library refused the type.
    const std::string hint =
        init == plat::E_UNEXPECTED
            ? "; the entry object looks for the sub-key " + std::string(kFamilies) + "\\" +
                  std::string(kFamily) + "\\" + printable(subDeviceType_) +
                  " (or that sub-key of another key whose \"Family\" is \"" + std::string(kFamily) +
                  "\"), and for the library its family key names in \"MainLib\", registered"
            : "; the family's library must be registered and the driver described under " +
                  std::string(kFamilies) + "\\CRVH__000\\" + printable(projectOf(subDeviceType_)) +
                  ".DDDataModel (value \"Description\")";
    throw InstanceFailed("no DTM could be made for the sub-device type \"" +
                         printable(subDeviceType_) + "\"" + reason + errorSince(before) + hint);
  }
  configure();
}

void Session::configure() {
  const Mark before = mark();
  FdtBool ok = 0;
  const HRESULT hr = face<FDT::IDtm>()->Config(kUserInformation, &ok);
  if (plat::failed(hr) || ok == 0)
    throw InstanceFailed("the DTM refused its configuration" +
                         (plat::failed(hr) ? ": " + reasonOf(hr) : std::string()) +
                         errorSince(before));
  // As a frame builds its menus: the DTM hands the user level to its DD when asked for its
  // functions, and until then keeps every variable read-only.
  std::string functions;
  const HRESULT listed = face<FDT::IDtm>()->GetFunctions(kOperationState, &functions);
  if (plat::failed(listed) && listed != plat::E_NOTIMPL)
    throw InstanceFailed("the DTM gives no function list: " + reasonOf(listed) +
                         errorSince(before));
}

void Session::loadInstance(const std::string& file) {
  const std::string bytes = readInput("load:", file);
  if (bytes.empty())
    throw StepFailed("load: \"" + printable(file) + "\" is empty: it holds no saved DTM state");
  // The new instance is loaded before the present one is let go: a file that does not load
  // leaves the instance there is.
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry = createEntry();
  auto persistence = plat::query<plat::IPersistStreamInit>(entry);
  if (!persistence) throw StepFailed("load: the entry object offers no IPersistStreamInit");
  const Mark before = mark();
  const HRESULT loaded = persistence->Load(plat::makeMemoryStream(bytesOf(bytes)).get());
  if (plat::failed(loaded))
    throw StepFailed("load: \"" + printable(file) + "\" does not load: " + reasonOf(loaded) +
                     errorSince(before));
  releaseInstance();
  host(entry);
  configure();
}

void Session::ensureOnline(std::string_view what) {
  ensureInstance();
  if (online_) return;
  if (communicationSet_)
    throw StepFailed(std::string(what) + ": skipped, the device is not online");
  const Mark before = mark();
  FdtBool ok = 0;
  check("connect: SetCommunication", face<FDT::IDtm>()->SetCommunication(channel_.get(), &ok),
        before, &ok);
  communicationSet_ = true;
  announced_ = false;
  if (!waitForOnline(before))
    throw StepFailed("connect: the device did not come online" + errorSince(before));
}

void Session::announceOnline() {
  observeFrame();
  if (!online_ || announced_) return;
  announced_ = true;
  out_ << "connect: online" << std::endl;
}

void Session::onlineRequest(std::string_view what, std::string_view report,
                            const std::function<HRESULT(const std::string&, FdtBool*)>& request) {
  ensureOnline(what);
  const Mark before = mark();
  const std::string id = nextInvokeId(what);
  FdtBool ok = 0;
  check(what, request(id, &ok), before, &ok);
  const std::string prefix = std::string(report) + " " + options_.tag + " " + id + " ";
  const std::optional<std::string> done = waitForCall(before, prefix, false);
  // The reason: the DTM's messages up to its report, else those that came with it (a closing
  // message after the reasons says no more).
  std::string why = errorSince(before);
  announceOnline();
  if (why.empty()) why = errorSince(before);
  if (!done) throw StepFailed(std::string(what) + ": no answer from the DTM in time" + why);
  if (done->back() != '1') throw StepFailed(std::string(what) + " failed" + why);
  out_ << what << ": done" << std::endl;
}

void Session::download(const FrameStep& step) {
  ensureInstance();
  if (!step.assignments.empty()) setValues(step.assignments);
  onlineRequest("download", "OnDownloadFinished", [&](const std::string& id, FdtBool* ok) {
    return face<FDT::IDtmOnlineParameter>()->DownloadRequest(id, kParameterPath, ok);
  });
}

void Session::setValues(const Assignments& values) {
  const std::string schemas = FrameContainer::defaultSchemaFolder();
  auto parameters = face<FDT::IDtmParameter>();
  Mark before = mark();
  std::string doc;
  check("download: reading the parameters", parameters->GetParameters(kParameterPath, &doc),
        before);
  const std::string original = doc;
  std::string changed;
  try {
    changed = withValues(doc, schemas, values);
  } catch (const ValueRefused& e) {
    throw StepFailed(std::string("download: ") + e.what());
  }
  before = mark();
  FdtBool ok = 0;
  check("download: setting the parameters", parameters->SetParameters(kParameterPath, changed, &ok),
        before, &ok);
  // The DTM answers True for a document it applied, also where it kept a value it does not
  // take: the document it gives back shows what it holds.
  check("download: reading the parameters", parameters->GetParameters(kParameterPath, &doc),
        before);
  std::vector<std::string> refused;
  try {
    refused = valuesNotTaken(doc, schemas, values);
  } catch (const ValueRefused& e) {
    throw StepFailed(std::string("download: ") + e.what());
  }
  if (refused.empty()) return;
  std::string list;
  for (const std::string& r : refused) list += (list.empty() ? "" : ", ") + r;
  const std::string why = "download: the DTM did not take " + list + errorSince(before);
  // The step changes nothing: the DTM gets its document back.
  FdtBool restored = 0;
  plat::ignoreErrors([&] { parameters->SetParameters(kParameterPath, original, &restored); });
  throw StepFailed(why);
}

void Session::writeFile(const FrameStep& step) {
  ensureInstance();
  const std::string what(stepWord(step.kind));
  // Refused before the DTM is asked: a save marks the instance as saved.
  if (const int err = plat::mayReplace(step.file))
    throw StepFailed(what + ": " + fileProblem(step.file, err, false));
  const bool existed = exists(step.file);
  auto stream = plat::makeMemoryStream();
  const Mark before = mark();
  if (step.kind == StepKind::Save) {
    // Asked for when saving, as a frame does: the configured instance's business object
    // offers it too, so the entry object answers with its own.
    auto persistence = plat::query<plat::IPersistStreamInit>(entry_);
    if (!persistence) throw NotAvailable("the DTM offers no IPersistStreamInit");
    const HRESULT hr = persistence->Save(stream.get(), true);
    if (hr == plat::E_NOTIMPL) throw NotAvailable("the DTM answers not implemented");
    if (plat::failed(hr))
      throw StepFailed("save: the DTM could not save its state: " + reasonOf(hr) +
                       errorSince(before));
  } else {
    FdtBool ok = 0;
    const HRESULT hr = face<FDT::IDtmImportExport>()->Export(stream.get(), &ok);
    if (hr == plat::E_NOTIMPL) throw NotAvailable("the DTM answers not implemented");
    if (plat::failed(hr))
      throw StepFailed("export: the DTM could not export its data: " + reasonOf(hr) +
                       errorSince(before));
    if (ok == 0)
      throw StepFailed("export: the DTM refused the export" +
                       (communicationSet_ ? std::string(" (its communication is set)") : "") +
                       errorSince(before));
  }
  // The file is replaced in one step: on any failure the old one stays as it was.
  const std::vector<std::uint8_t>& bytes = stream->bytes();
  const std::string_view image(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const int err = plat::replaceFileContents(step.file, image))
    throw StepFailed(what + ": " + fileProblem(step.file, err, false) +
                     (existed ? "; the file is left as it was" : ""));
  out_ << what << ": " << step.file << std::endl;
}

void Session::importFile(const FrameStep& step) {
  ensureInstance();
  const std::string bytes = readInput("import:", step.file);
  if (bytes.empty())
    throw StepFailed("import: \"" + printable(step.file) +
                     "\" is empty: it holds no exported data");
  const Mark before = mark();
  FdtBool ok = 0;
  const HRESULT hr =
      face<FDT::IDtmImportExport>()->Import(plat::makeMemoryStream(bytesOf(bytes)).get(), &ok);
  if (hr == plat::E_NOTIMPL) throw NotAvailable("the DTM answers not implemented");
  if (plat::failed(hr))
    throw StepFailed("import: \"" + printable(step.file) + "\" does not import: " + reasonOf(hr) +
                     errorSince(before));
  if (ok == 0)
    throw StepFailed("import: the DTM refused \"" + printable(step.file) + "\"" +
                     errorSince(before));
  out_ << "import: " << step.file << std::endl;
}

void Session::printDocument(StepKind kind, bool online,
                            const std::function<HRESULT(std::string*)>& request) {
  const std::string_view what = stepWord(kind);
  if (online)
    ensureOnline(what);
  else
    ensureInstance();
  const Mark before = mark();
  std::string document;
  check(what, request(&document), before);
  if (online) announceOnline();
  if (document.empty()) {
    out_ << what << ": the DTM gave no document" << std::endl;
    return;
  }
  out_ << what << " document:\n" << printableDocument(document) << std::endl;
  // An online document the DTM could not make from the device fails the step.
  if (online)
    if (const std::string why = notFromTheDevice(kind, document); !why.empty())
      throw StepFailed(std::string(what) + ": " + why + errorSince(before));
}

void Session::releaseInstance() {
  if (!entry_) return;
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry = entry_;
  auto dtm = plat::query<FDT::IDtm>(entry);
  if (dtm && communicationSet_) {
    const Mark before = mark();
    FdtBool ok = 0;
    if (plat::succeeded(dtm->PrepareToReleaseCommunication(&ok)) && ok != 0)
      waitForCall(before, "OnPreparedToReleaseCommunication " + options_.tag, false);
    dtm->ReleaseCommunication(&ok);
  }
  online_ = false;
  announced_ = false;
  communicationSet_ = false;
  if (dtm) {
    const Mark before = mark();
    FdtBool ok = 0;
    if (plat::succeeded(dtm->PrepareToRelease(&ok)) && ok != 0)
      waitForCall(before, "OnPreparedToRelease " + options_.tag, false);
  }
  frame_->remove(options_.tag);
  entry_ = nullptr;
}

std::optional<std::string> Session::waitForCall(Mark from, std::string_view prefix,
                                                bool stopOnError) {
  const std::uint64_t start = plat::currentClock().ticks();
  std::size_t next = from.calls;
  for (;;) {
    const auto& calls = frame_->calls();
    for (; next < calls.size(); ++next)
      if (calls[next].starts_with(prefix)) return calls[next];
    observeFrame();
    if (stopOnError && errors_.size() > from.errors) return std::nullopt;
    if (plat::currentClock().ticks() - start >= kJobLimitMs) return std::nullopt;
    serveSlice();
  }
}

bool Session::waitForOnline(Mark from) {
  const std::uint64_t start = plat::currentClock().ticks();
  for (;;) {
    observeFrame();
    if (online_) return true;
    if (errors_.size() > from.errors) return false;
    if (plat::currentClock().ticks() - start >= kJobLimitMs) return false;
    serveSlice();
  }
}

void Session::critical(std::string_view title, std::string_view prompt) {
  std::string text(title);
  if (!prompt.empty()) text += (text.empty() ? "" : "\n") + std::string(prompt);
  observeFrame();
  logError(text);
}

void Session::logError(std::string_view text) {
  std::vector<std::string> lines = textLines(text);
  if (lines.empty()) lines.emplace_back("(an empty message)");
  std::string joined;
  for (const std::string& line : lines) {
    err_ << printable(options_.tag) << ": " << line << '\n';
    joined += (joined.empty() ? "" : " ") + line;
  }
  err_.flush();
  errors_.push_back(std::move(joined));
}

void Session::observeFrame() {
  if (!frame_) return;
  const std::string errorPrefix = "OnErrorMessage " + options_.tag + " ";
  const std::string onlinePrefix = "OnOnlineStateChanged " + options_.tag + " ";
  const std::string printedPrefix = "Printed " + options_.tag + " ";
  const std::string printFailedPrefix = "PrintFailed " + options_.tag + " ";
  const auto& calls = frame_->calls();
  for (; observed_ < calls.size(); ++observed_) {
    const std::string& call = calls[observed_];
    if (call.starts_with(errorPrefix)) logError(std::string_view(call).substr(errorPrefix.size()));
    if (call.starts_with(onlinePrefix)) online_ = call.substr(onlinePrefix.size()) == "1";
    // What the DTM had printed: where the document went, or why it did not.
    if (call.starts_with(printedPrefix))
      out_ << "print: " << printable(std::string_view(call).substr(printedPrefix.size()))
           << std::endl;
    if (call.starts_with(printFailedPrefix))
      err_ << "dtmframe: print: "
           << oneLine(std::string_view(call).substr(printFailedPrefix.size())) << std::endl;
  }
}

std::string Session::errorSince(Mark from) const {
  std::string text;
  for (std::size_t i = from.errors; i < errors_.size(); ++i) {
    if (std::find(errors_.begin() + static_cast<std::ptrdiff_t>(from.errors),
                  errors_.begin() + static_cast<std::ptrdiff_t>(i),
                  errors_[i]) != errors_.begin() + static_cast<std::ptrdiff_t>(i))
      continue;  // said once
    text += (text.empty() ? "" : "; ") + errors_[i];
  }
  return text.empty() ? text : ": " + text;
}

}  // namespace

std::vector<std::string> installedSubDeviceTypes() {
  std::vector<std::string> types;
  for (const plat::RegKey* family : familyKeys())
    for (const auto& sub : family->subKeys())
      if (driverInstalled(sub->name())) types.push_back(sub->name());
  return types;
}

std::vector<InstalledType> installedDeviceTypes() {
  std::vector<InstalledType> types;
  for (std::string& t : installedSubDeviceTypes()) {
    std::string model = modelNameOf(t);
    types.push_back({std::move(t), std::move(model)});
  }
  return types;
}

std::string installedTypesText() {
  std::string text;
  try {
    checkRegistryFile();
    const std::vector<InstalledType> types = installedDeviceTypes();
    if (types.empty())
      return "installed device types: none (no device driver of the family \"" +
             std::string(kFamily) + "\" is installed)\n";
    std::size_t width = 0;
    for (const InstalledType& t : types) width = std::max(width, t.subDeviceType.size());
    text =
        "installed device types (--device takes the sub-device type, its project name or its "
        "model name):\n";
    for (const InstalledType& t : types)
      text += "  " + printable(t.subDeviceType) +
              std::string(width - t.subDeviceType.size() + 2, ' ') +
              (t.model.empty() ? "(no model name)" : printable(t.model)) + "\n";
  } catch (const std::exception& e) {
    text = "installed device types: unknown (" + oneLine(e.what()) + ")\n";
  }
  return text;
}

namespace {
// The console and the trace stream point at the run's streams only while it runs.
struct ConsoleScope {
  ~ConsoleScope() {
    console().out = nullptr;
    console().answers.clear();
    console().critical = nullptr;
    traceStream() = nullptr;
  }
};
}  // namespace

int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err,
             std::vector<HeldRecords>* held) {
  ConsoleScope scope;
  std::string subDeviceType;
  try {
    checkRegistryFile();
    const std::vector<std::string> installed = installedSubDeviceTypes();
    if (options.device.empty()) {
      if (installed.empty()) {
        out << "dtmframe: no device driver of the family \"" << kFamily
            << "\" is installed; nothing to run" << std::endl;
        return 0;
      }
      subDeviceType = installed.front();
    } else {
      try {
        subDeviceType = familyTypeFor(options.device);
      } catch (const DeviceRefused& e) {
        err << "dtmframe: " << e.what() << "\n" << installedTypesText() << std::flush;
        return 1;
      }
      if (!driverInstalled(subDeviceType)) {
        err << "dtmframe: the device driver of the sub-device type \"" << printable(options.device)
            << "\" is not installed\n"
            << installedTypesText() << std::flush;
        return 1;
      }
    }
    // With a window step the DD methods' messages show in windows (the control library's
    // message object), not on the console.
    const bool windowStep =
        std::any_of(options.steps.begin(), options.steps.end(),
                    [](const FrameStep& s) { return s.kind == StepKind::Window; });
    if (!windowStep) ConsolePresenter::registerClass();
    console().out = &out;
    console().answers.clear();
    if (!options.answers.empty())
      console().answers = readConsoleAnswers(readInput("the answers file", options.answers));
    if (options.trace) registerConsoleTracer(err);
  } catch (const std::exception& e) {
    err << "dtmframe: " << oneLine(e.what()) << std::endl;
    return 1;
  }
  out << "dtmframe: " << subDeviceType << std::endl;
  Session session(options, subDeviceType, out, err, held);
  return session.run();
}

}  // namespace FdtFrame
