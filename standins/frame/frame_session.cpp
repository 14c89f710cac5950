#include "standins/frame/frame_session.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/com/streams.h"
#include "platform/registry/registry.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "platform/xml/xml.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/channel_request.h"
#include "standins/frame/console_presenter.h"
#include "standins/frame/console_tracer.h"
#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"

namespace FdtFrame {

namespace {

using FDT::FdtBool;
using plat::ComPtr;
using plat::HRESULT;

constexpr std::string_view kFamilies = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
constexpr std::string_view kParameterPath = "FDT";
constexpr std::uint32_t kPumpSliceMs = 20;

// A step that failed: the run reports this text and goes on with the next step.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// No instance could be made: the run ends.
class InstanceFailed : public StepFailed {
 public:
  using StepFailed::StepFailed;
};
// A member the DTM does not offer yet: the step is left out.
class NotAvailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string hex(HRESULT hr) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(hr));
  return buffer;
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

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The installed sub-device type that the asked-for value names: the type itself (letters in
// any case), else, for a value without a point, the type of that project; the value itself
// when none matches.
std::string installedTypeNamed(const std::string& asked,
                               const std::vector<std::string>& installed) {
  for (const std::string& type : installed)
    if (sameLetters(type, asked)) return type;
  if (asked.find('.') == std::string::npos)
    for (const std::string& type : installed)
      if (sameLetters(projectOf(type), asked)) return type;
  return asked;
}

bool driverInstalled(std::string_view subDeviceType) {
  const std::string project = projectOf(subDeviceType);
  return !project.empty() && plat::clsidFromProgId(project + ".DDDataModel").has_value();
}

std::string readFile(const std::string& path, std::string_view what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StepFailed(std::string(what) + " \"" + path + "\" cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Sets the values of the named variables in a parameter document: the variable's data
// element takes the value in its "number", "string" or "time" attribute, an enumerator
// its "index". Throws StepFailed naming a variable the document lacks.
std::string withValues(const std::string& document, const std::string& schemaFolder,
                       const std::vector<std::pair<std::string, std::string>>& values) {
  // The document names the frame's schemas: the reader needs them in its cache.
  for (std::string_view schema : {"FDTDataTypesSchema.xml", "DTMParameterSchema.xml"})
    if (!plat::XmlSchemaCache::contains("x-schema:" + std::string(schema)))
      plat::XmlSchemaCache::addFromFolder(schemaFolder, schema);
  plat::XmlDocument xml;
  if (!xml.loadXML(document))
    throw StepFailed("download: the parameter document does not read: " + xml.parseError().reason);
  for (const auto& [name, value] : values) {
    plat::XmlNode variable;
    for (const plat::XmlNode& v : xml.getElementsByTagName("fdt:DtmVariable"))
      if (v.getAttribute("name") == name) variable = v;
    if (!variable)
      throw StepFailed("download: the parameter document has no variable \"" + name + "\"");
    plat::XmlNode data = variable.selectSingleNode(".//fdt:Variant");
    data = data ? data.firstChild() : plat::XmlNode();
    bool set = false;
    for (std::string_view attribute : {"number", "string", "time", "binData"}) {
      if (data && data.getAttribute(attribute)) {
        data.setAttribute(attribute, value);
        set = true;
        break;
      }
    }
    if (!set && data)
      if (plat::XmlNode entry = data.selectSingleNode(".//*[@index]")) {
        entry.setAttribute("index", value);
        set = true;
      }
    if (!set) throw StepFailed("download: the variable \"" + name + "\" takes no value");
  }
  return xml.xml();
}

class Session {
 public:
  Session(const FrameOptions& options, std::string subDeviceType, std::ostream& out,
          std::ostream& err)
      : options_(options), subDeviceType_(std::move(subDeviceType)), out_(out), err_(err) {
    console().critical = [this](std::string_view title, std::string_view prompt) {
      critical(title, prompt);
    };
  }
  ~Session();

  int run();

 private:
  void prepareDevice();
  void runStep(const FrameStep& step);

  ComPtr<VXRHCRVFDT12Main::IFDT12BO> createEntry();
  void host(const ComPtr<VXRHCRVFDT12Main::IFDT12BO>& entry);
  void newInstance();
  void loadInstance(const std::string& file);
  void configure();
  void ensureInstance() {
    if (!entry_) newInstance();
  }
  void ensureOnline();
  void releaseInstance();

  void onlineRequest(std::string_view what, std::string_view report,
                     const std::function<HRESULT(const std::string&, FdtBool*)>& request);
  // Asks for a document (on the device when online) and prints it under its step's word.
  void printDocument(StepKind kind, bool online,
                     const std::function<HRESULT(std::string*)>& request);
  void download(const FrameStep& step);
  void persist(const FrameStep& step);

  template <class I>
  ComPtr<I> face() {
    ComPtr<I> f = plat::query<I>(entry_);
    if (!f) throw NotAvailable("the DTM does not offer it");
    return f;
  }
  // Throws NotAvailable for E_NOTIMPL, StepFailed for a failure or a False answer.
  void check(std::string_view what, HRESULT hr, const FdtBool* ok = nullptr);
  // Where the frame's record and the error list stood when a request was made.
  struct Mark {
    std::size_t calls = 0;
    std::size_t errors = 0;
  };
  Mark mark() const { return {frame_->calls().size(), errors_.size()}; }
  // Serves messages until the frame records a call starting with prefix after the mark;
  // answers that call, or nothing after kJobLimitMs of clock time or, when stopOnError, once
  // an error came after the mark.
  std::optional<std::string> waitForCall(Mark from, std::string_view prefix, bool stopOnError);
  // A critical message of the library: the frame's error log.
  void critical(std::string_view title, std::string_view prompt);
  std::string nextInvokeId(std::string_view what) {
    return "dtmframe-" + std::string(what) + "-" + std::to_string(++invokeCount_);
  }
  void reportFrameErrors();
  // The last error that came after the mark, with ": " before it ("" when none came).
  std::string errorSince(Mark from) const;

  const FrameOptions& options_;
  std::string subDeviceType_;
  std::ostream& out_;
  std::ostream& err_;
  ComPtr<FrameContainer> frame_;
  ComPtr<HartChannel> channel_;
  std::unique_ptr<HartEmulator::HartDevice> device_;
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry_;
  bool online_ = false;
  bool communicationSet_ = false;
  std::size_t reported_ = 0;
  std::vector<std::string> errors_;
  int invokeCount_ = 0;
};

Session::~Session() {
  plat::ignoreErrors([&] { releaseInstance(); });
  if (device_) {
    HartEmulator::detachDevice(device_.get());
    if (channel_) channel_->detach(device_.get());
  }
}

void Session::prepareDevice() {
  HartEmulator::DeviceProfile profile;
  try {
    if (!options_.profile.empty()) {
      profile = HartEmulator::loadProfile(options_.profile);
    } else {
      const std::string_view builtin = HartEmulator::builtinProfile(projectOf(subDeviceType_));
      if (!builtin.empty()) profile = HartEmulator::readProfile(builtin);
    }
    if (profile.driver.empty()) profile.driver = projectOf(subDeviceType_) + ".DDDataModel";
    device_ = std::make_unique<HartEmulator::HartDevice>(profile);
  } catch (const HartEmulator::ProfileError& e) {
    throw StepFailed("the emulated device cannot be made: " +
                     (options_.profile.empty() ? std::string() : options_.profile + ": ") +
                     e.what());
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
    reportFrameErrors();
    err_ << "dtmframe: " << what << text << std::endl;
    failed = true;
  };
  try {
    prepareDevice();
    for (const FrameStep& step : options_.steps) {
      const std::string word(stepWord(step.kind));
      try {
        runStep(step);
      } catch (const NotAvailable& e) {
        out_ << word << ": not available (" << e.what() << ")" << std::endl;
      } catch (const InstanceFailed&) {
        throw;
      } catch (const StepFailed& e) {
        fail("", e.what());
      } catch (const plat::ComError& e) {
        fail(word + ": ", e.what());
      }
      reportFrameErrors();
    }
  } catch (const StepFailed& e) {
    fail("", e.what());
  }
  plat::ignoreErrors([&] { releaseInstance(); });
  reportFrameErrors();
  return failed ? 1 : 0;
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
    case StepKind::Load:
    case StepKind::Export:
    case StepKind::Import: persist(step); return;
  }
}

void Session::check(std::string_view what, HRESULT hr, const FdtBool* ok) {
  if (hr == plat::E_NOTIMPL) throw NotAvailable("the DTM answers not implemented");
  if (plat::failed(hr)) throw StepFailed(std::string(what) + " failed (" + hex(hr) + ")");
  if (ok && *ok == 0) throw StepFailed(std::string(what) + " was refused by the DTM");
}

ComPtr<VXRHCRVFDT12Main::IFDT12BO> Session::createEntry() {
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry;
  const HRESULT hr = plat::createInstance(VXRHCRVFDT12Main::IFDT12BO::clsid,
                                          VXRHCRVFDT12Main::IFDT12BO::iid, entry.putVoid());
  if (plat::failed(hr) || !entry)
    throw InstanceFailed("the DTM's entry object cannot be created (" + hex(hr) +
                         "): is VXRHCRVFDT12Main registered?");
  return entry;
}

void Session::host(const ComPtr<VXRHCRVFDT12Main::IFDT12BO>& entry) {
  entry_ = entry;
  auto dtm = plat::query<FDT::IDtm>(entry_);
  if (!dtm || !frame_->host(options_.tag, dtm.get()))
    throw InstanceFailed("the DTM refused its environment (tag \"" + options_.tag + "\")");
}

void Session::newInstance() {
  const Mark before = mark();
  host(createEntry());
  FdtBool ok = 0;
  const HRESULT init = face<FDT::IDtm>()->InitNew(deviceTypeDocument(subDeviceType_), &ok);
  if (plat::failed(init) || ok == 0) {
    reportFrameErrors();
    // E_UNEXPECTED: the entry object made no business object, so no family key served the
    // type or its library could not be created; else the library refused the type.
    const std::string hint =
        init == plat::E_UNEXPECTED
            ? "; the entry object looks for the sub-key " + std::string(kFamilies) + "\\" +
                  std::string(kFamily) + "\\" + subDeviceType_ +
                  " (or that sub-key of another key whose \"Family\" is \"" + std::string(kFamily) +
                  "\"), and for the library its family key names in \"MainLib\", registered"
            : "; the family's library must be registered and the driver described under " +
                  std::string(kFamilies) + "\\CRVH__000\\" + projectOf(subDeviceType_) +
                  ".DDDataModel (value \"Description\")";
    throw InstanceFailed("no DTM could be made for the sub-device type \"" + subDeviceType_ +
                         "\" (" + hex(init) + ")" + errorSince(before) + hint);
  }
  configure();
}

void Session::configure() {
  FdtBool ok = 0;
  const HRESULT hr = face<FDT::IDtm>()->Config(kUserInformation, &ok);
  if (plat::failed(hr) || ok == 0)
    throw InstanceFailed("the DTM refused its configuration (" + hex(hr) + ")");
}

void Session::loadInstance(const std::string& file) {
  ComPtr<plat::IStream> stream;
  try {
    stream = plat::openFileStream(file, plat::FileStreamMode::Read);
  } catch (const plat::ComError& e) {
    throw StepFailed("load: \"" + file + "\" cannot be opened: " + e.what());
  }
  releaseInstance();
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry = createEntry();
  auto persistence = plat::query<plat::IPersistStreamInit>(entry);
  if (!persistence) throw InstanceFailed("the entry object offers no IPersistStreamInit");
  const HRESULT loaded = persistence->Load(stream.get());
  if (plat::failed(loaded))
    throw InstanceFailed("load: \"" + file + "\" does not load (" + hex(loaded) + ")");
  host(entry);
  configure();
}

void Session::ensureOnline() {
  ensureInstance();
  if (online_) return;
  if (communicationSet_) throw StepFailed("connect: the device is not online");
  const Mark before = mark();
  FdtBool ok = 0;
  check("connect: SetCommunication", face<FDT::IDtm>()->SetCommunication(channel_.get(), &ok), &ok);
  communicationSet_ = true;
  const std::string prefix = "OnOnlineStateChanged " + options_.tag + " 1";
  if (!waitForCall(before, prefix, true))
    throw StepFailed("connect: the device did not come online" + errorSince(before));
  online_ = true;
  out_ << "connect: online" << std::endl;
}

void Session::onlineRequest(std::string_view what, std::string_view report,
                            const std::function<HRESULT(const std::string&, FdtBool*)>& request) {
  ensureOnline();
  const Mark before = mark();
  const std::string id = nextInvokeId(what);
  FdtBool ok = 0;
  check(what, request(id, &ok), &ok);
  const std::string prefix = std::string(report) + " " + options_.tag + " " + id + " ";
  const std::optional<std::string> done = waitForCall(before, prefix, false);
  if (!done)
    throw StepFailed(std::string(what) + ": no answer from the DTM in time" + errorSince(before));
  if (done->back() != '1') throw StepFailed(std::string(what) + " failed" + errorSince(before));
  out_ << what << ": done" << std::endl;
}

void Session::download(const FrameStep& step) {
  ensureInstance();
  if (!step.assignments.empty()) {
    std::string doc;
    check("download: reading the parameters",
          face<FDT::IDtmParameter>()->GetParameters(kParameterPath, &doc));
    FdtBool ok = 0;
    check("download: setting the parameters",
          face<FDT::IDtmParameter>()->SetParameters(
              kParameterPath,
              withValues(doc, FrameContainer::defaultSchemaFolder(), step.assignments), &ok),
          &ok);
  }
  onlineRequest("download", "OnDownloadFinished", [&](const std::string& id, FdtBool* ok) {
    return face<FDT::IDtmOnlineParameter>()->DownloadRequest(id, kParameterPath, ok);
  });
}

void Session::persist(const FrameStep& step) {
  if (step.kind == StepKind::Load) {
    loadInstance(step.file);
    out_ << "load: " << step.file << std::endl;
    return;
  }
  ensureInstance();
  const bool writes = step.kind != StepKind::Import;
  ComPtr<plat::IStream> stream;
  try {
    stream = plat::openFileStream(
        step.file, writes ? plat::FileStreamMode::Create : plat::FileStreamMode::Read);
  } catch (const plat::ComError& e) {
    throw StepFailed(std::string(stepWord(step.kind)) + ": \"" + step.file +
                     "\" cannot be opened: " + e.what());
  }
  const std::string what(stepWord(step.kind));
  if (step.kind == StepKind::Save) {
    // Asked for when saving, as a frame does: the configured instance's business object
    // offers it too, so the entry object answers with its own.
    auto persistence = plat::query<plat::IPersistStreamInit>(entry_);
    if (!persistence) throw NotAvailable("the DTM offers no IPersistStreamInit");
    check(what, persistence->Save(stream.get(), true));
  } else {
    FdtBool ok = 0;
    auto io = face<FDT::IDtmImportExport>();
    const HRESULT hr = step.kind == StepKind::Export ? io->Export(stream.get(), &ok)
                                                     : io->Import(stream.get(), &ok);
    check(what, hr, &ok);
  }
  out_ << what << ": " << step.file << std::endl;
}

void Session::printDocument(StepKind kind, bool online,
                            const std::function<HRESULT(std::string*)>& request) {
  if (online)
    ensureOnline();
  else
    ensureInstance();
  const std::string_view what = stepWord(kind);
  std::string document;
  check(what, request(&document));
  if (document.empty()) {
    out_ << what << ": the DTM gave no document" << std::endl;
    return;
  }
  out_ << what << " document:\n" << document << std::endl;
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
    reportFrameErrors();
    if (stopOnError && errors_.size() > from.errors) return std::nullopt;
    if (plat::currentClock().ticks() - start >= kJobLimitMs) return std::nullopt;
    plat::pumpMessagesFor(kPumpSliceMs);
  }
}

void Session::critical(std::string_view title, std::string_view prompt) {
  std::string text(title);
  std::string body(prompt);
  for (char& c : body)
    if (c == '\r' || c == '\n') c = ' ';
  if (!body.empty()) text += (text.empty() ? "" : ": ") + body;
  reportFrameErrors();
  err_ << options_.tag << ": " << text << std::endl;
  errors_.push_back(std::move(text));
}

void Session::reportFrameErrors() {
  if (!frame_) return;
  const std::string prefix = "OnErrorMessage " + options_.tag + " ";
  const auto& calls = frame_->calls();
  for (; reported_ < calls.size(); ++reported_) {
    if (!calls[reported_].starts_with(prefix)) continue;
    errors_.push_back(calls[reported_].substr(prefix.size()));
    err_ << options_.tag << ": " << errors_.back() << std::endl;
  }
}

std::string Session::errorSince(Mark from) const {
  return errors_.size() > from.errors ? ": " + errors_.back() : std::string();
}

}  // namespace

std::vector<std::string> installedSubDeviceTypes() {
  std::vector<std::string> types;
  for (const plat::RegKey* family : familyKeys())
    for (const auto& sub : family->subKeys())
      if (driverInstalled(sub->name())) types.push_back(sub->name());
  return types;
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

int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err) {
  ConsoleScope scope;
  std::string subDeviceType = options.device;
  try {
    const std::vector<std::string> installed = installedSubDeviceTypes();
    if (subDeviceType.empty()) {
      if (installed.empty()) {
        out << "dtmframe: no device driver of the family \"" << kFamily
            << "\" is installed; nothing to run" << std::endl;
        return 0;
      }
      subDeviceType = installed.front();
    } else if (subDeviceType = installedTypeNamed(subDeviceType, installed);
               !driverInstalled(subDeviceType)) {
      err << "dtmframe: the device driver of the sub-device type \"" << subDeviceType
          << "\" is not installed" << std::endl;
      return 1;
    }
    ConsolePresenter::registerClass();
    console().out = &out;
    console().answers.clear();
    if (!options.answers.empty())
      console().answers = readConsoleAnswers(readFile(options.answers, "the answers file"));
    if (options.trace) registerConsoleTracer(err);
  } catch (const std::exception& e) {
    err << "dtmframe: " << e.what() << std::endl;
    return 1;
  }
  out << "dtmframe: " << subDeviceType << std::endl;
  Session session(options, subDeviceType, out, err);
  return session.run();
}

}  // namespace FdtFrame
