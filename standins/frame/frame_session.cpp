#include "standins/frame/frame_session.h"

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

// A step that cannot go on: the run ends with this text.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string deviceTypeDocument(std::string_view subDeviceType) {
  return "<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><fdt:DtmDeviceType subDeviceType=\"" +
         escaped(subDeviceType) + "\"/></FDT>";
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
std::string withValues(const std::string& document,
                       const std::vector<std::pair<std::string, std::string>>& values) {
  plat::XmlDocument xml;
  if (!xml.loadXML(document))
    throw StepFailed("download: the parameter document does not read: " + xml.parseError().reason);
  for (const auto& [name, value] : values) {
    plat::XmlNode variable;
    for (const plat::XmlNode& v : xml.getElementsByTagName("fdt:DtmVariable"))
      if (v.getAttribute("name") == name) variable = v;
    if (!variable)
      throw StepFailed("download: the parameter document has no variable \"" + name + "\"");
    plat::XmlNode data = variable.selectSingleNode("fdt:Variant");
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
      : options_(options), subDeviceType_(std::move(subDeviceType)), out_(out), err_(err) {}
  ~Session();

  int run();

 private:
  void prepareDevice();
  void runStep(const FrameStep& step);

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
  void printDocument(std::string_view what, HRESULT hr, const std::string& document);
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
  // Serves messages until the frame records a call starting with prefix after position from;
  // answers that call, or nothing after limitMs of clock time.
  std::optional<std::string> waitForCall(std::size_t from, std::string_view prefix,
                                         std::uint32_t limitMs);
  std::string nextInvokeId(std::string_view what) {
    return "dtmframe-" + std::string(what) + "-" + std::to_string(++invokeCount_);
  }
  void reportFrameErrors();
  std::string lastFrameError(std::size_t from) const;

  const FrameOptions& options_;
  std::string subDeviceType_;
  std::ostream& out_;
  std::ostream& err_;
  ComPtr<FrameContainer> frame_;
  ComPtr<HartChannel> channel_;
  std::unique_ptr<HartEmulator::HartDevice> device_;
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry_;
  bool online_ = false;
  std::size_t reported_ = 0;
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
  try {
    prepareDevice();
    for (const FrameStep& step : options_.steps) {
      try {
        runStep(step);
      } catch (const NotAvailable& e) {
        out_ << stepWord(step.kind) << ": not available (" << e.what() << ")" << std::endl;
      }
      reportFrameErrors();
    }
    releaseInstance();
    reportFrameErrors();
    return 0;
  } catch (const StepFailed& e) {
    reportFrameErrors();
    err_ << "dtmframe: " << e.what() << std::endl;
  } catch (const plat::ComError& e) {
    reportFrameErrors();
    err_ << "dtmframe: " << e.what() << std::endl;
  }
  plat::ignoreErrors([&] { releaseInstance(); });
  return 1;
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
    case StepKind::Parameters: {
      ensureInstance();
      std::string doc;
      const HRESULT hr = face<FDT::IDtmParameter>()->GetParameters(kParameterPath, &doc);
      printDocument("parameters", hr, doc);
      return;
    }
    case StepKind::Functions: {
      ensureInstance();
      std::string doc;
      const HRESULT hr = face<FDT::IDtm>()->GetFunctions(kOperationState, &doc);
      printDocument("functions", hr, doc);
      return;
    }
    case StepKind::Information: {
      ensureInstance();
      std::string doc;
      const HRESULT hr = face<FDT::IDtmInformation>()->GetInformation(&doc);
      printDocument("information", hr, doc);
      return;
    }
    case StepKind::Documentation: {
      ensureInstance();
      std::string doc;
      const HRESULT hr = face<FDT::IDtmDocumentation>()->GetDocumentation(
          functionCall(kOfflineParametersFunction), &doc);
      printDocument("documentation", hr, doc);
      return;
    }
    case StepKind::DeviceStatus: {
      ensureOnline();
      std::string doc;
      const HRESULT hr = face<FDT::IDtmOnlineDiagnosis>()->GetDeviceStatus(&doc);
      printDocument("device-status", hr, doc);
      return;
    }
    case StepKind::Compare: {
      ensureOnline();
      std::string doc;
      const HRESULT hr = face<FDT::IDtmOnlineDiagnosis>()->Compare(&doc);
      printDocument("compare", hr, doc);
      return;
    }
    case StepKind::Save:
    case StepKind::Load:
    case StepKind::Export:
    case StepKind::Import: persist(step); return;
  }
}

void Session::check(std::string_view what, HRESULT hr, const FdtBool* ok) {
  if (hr == plat::E_NOTIMPL) throw NotAvailable("the DTM answers not implemented");
  if (plat::failed(hr)) {
    const std::string frameError = lastFrameError(0);
    throw StepFailed(std::string(what) + " failed (" + hex(hr) + ")" +
                     (frameError.empty() ? std::string() : ": " + frameError));
  }
  if (ok && *ok == 0) throw StepFailed(std::string(what) + " was refused by the DTM");
}

void Session::newInstance() {
  const std::size_t mark = frame_->calls().size();
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry;
  const HRESULT hr = plat::createInstance(VXRHCRVFDT12Main::IFDT12BO::clsid,
                                          VXRHCRVFDT12Main::IFDT12BO::iid, entry.putVoid());
  if (plat::failed(hr) || !entry)
    throw StepFailed("the DTM's entry object cannot be created (" + hex(hr) +
                     "): is VXRHCRVFDT12Main registered?");
  entry_ = entry;
  auto dtm = plat::query<FDT::IDtm>(entry_);
  if (!dtm) throw StepFailed("the entry object offers no IDtm");
  if (!frame_->host(options_.tag, dtm.get()))
    throw StepFailed("the DTM refused its environment (tag \"" + options_.tag + "\")");
  FdtBool ok = 0;
  const HRESULT init = dtm->InitNew(deviceTypeDocument(subDeviceType_), &ok);
  if (plat::failed(init) || ok == 0) {
    const std::string why = lastFrameError(mark);
    throw StepFailed("no DTM could be made for the sub-device type \"" + subDeviceType_ + "\" (" +
                     hex(init) + ")" + (why.empty() ? std::string() : ": " + why));
  }
  configure();
}

void Session::configure() {
  FdtBool ok = 0;
  check("Config", face<FDT::IDtm>()->Config(kUserInformation, &ok), &ok);
}

void Session::loadInstance(const std::string& file) {
  releaseInstance();
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry;
  const HRESULT hr = plat::createInstance(VXRHCRVFDT12Main::IFDT12BO::clsid,
                                          VXRHCRVFDT12Main::IFDT12BO::iid, entry.putVoid());
  if (plat::failed(hr) || !entry)
    throw StepFailed("the DTM's entry object cannot be created (" + hex(hr) + ")");
  auto persist = plat::query<plat::IPersistStreamInit>(entry);
  if (!persist) throw StepFailed("the entry object offers no IPersistStreamInit");
  ComPtr<plat::IStream> stream;
  try {
    stream = plat::openFileStream(file, plat::FileStreamMode::Read);
  } catch (const plat::ComError& e) {
    throw StepFailed("load: \"" + file + "\" cannot be opened: " + e.what());
  }
  const HRESULT loaded = persist->Load(stream.get());
  if (plat::failed(loaded))
    throw StepFailed("load: \"" + file + "\" does not load (" + hex(loaded) + ")");
  entry_ = entry;
  auto dtm = plat::query<FDT::IDtm>(entry_);
  if (!dtm || !frame_->host(options_.tag, dtm.get()))
    throw StepFailed("the loaded DTM refused its environment");
  configure();
}

void Session::ensureOnline() {
  ensureInstance();
  if (online_) return;
  const std::size_t mark = frame_->calls().size();
  FdtBool ok = 0;
  check("SetCommunication", face<FDT::IDtm>()->SetCommunication(channel_.get(), &ok), &ok);
  const std::string prefix = "OnOnlineStateChanged " + options_.tag + " 1";
  if (!waitForCall(mark, prefix, kJobLimitMs)) {
    const std::string why = lastFrameError(mark);
    throw StepFailed("connect: the device did not come online" +
                     (why.empty() ? std::string() : ": " + why));
  }
  online_ = true;
}

void Session::onlineRequest(std::string_view what, std::string_view report,
                            const std::function<HRESULT(const std::string&, FdtBool*)>& request) {
  ensureOnline();
  const std::size_t mark = frame_->calls().size();
  const std::string id = nextInvokeId(what);
  FdtBool ok = 0;
  check(what, request(id, &ok), &ok);
  const std::string prefix = std::string(report) + " " + options_.tag + " " + id + " ";
  const std::optional<std::string> done = waitForCall(mark, prefix, kJobLimitMs);
  if (!done) throw StepFailed(std::string(what) + ": no answer from the DTM in time");
  if (done->back() != '1') {
    const std::string why = lastFrameError(mark);
    throw StepFailed(std::string(what) + " failed" + (why.empty() ? std::string() : ": " + why));
  }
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
          face<FDT::IDtmParameter>()->SetParameters(kParameterPath,
                                                    withValues(doc, step.assignments), &ok),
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
    check(what, face<plat::IPersistStreamInit>()->Save(stream.get(), true));
  } else {
    FdtBool ok = 0;
    auto io = face<FDT::IDtmImportExport>();
    const HRESULT hr = step.kind == StepKind::Export ? io->Export(stream.get(), &ok)
                                                     : io->Import(stream.get(), &ok);
    check(what, hr, &ok);
  }
  out_ << what << ": " << step.file << std::endl;
}

void Session::printDocument(std::string_view what, HRESULT hr, const std::string& document) {
  check(what, hr);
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
  if (dtm && online_) {
    const std::size_t mark = frame_->calls().size();
    FdtBool ok = 0;
    if (plat::succeeded(dtm->PrepareToReleaseCommunication(&ok)) && ok != 0)
      waitForCall(mark, "OnPreparedToReleaseCommunication " + options_.tag, kJobLimitMs);
    dtm->ReleaseCommunication(&ok);
  }
  online_ = false;
  if (dtm) {
    const std::size_t mark = frame_->calls().size();
    FdtBool ok = 0;
    if (plat::succeeded(dtm->PrepareToRelease(&ok)) && ok != 0)
      waitForCall(mark, "OnPreparedToRelease " + options_.tag, kJobLimitMs);
  }
  frame_->remove(options_.tag);
  entry_ = nullptr;
}

std::optional<std::string> Session::waitForCall(std::size_t from, std::string_view prefix,
                                                std::uint32_t limitMs) {
  const std::uint64_t start = plat::currentClock().ticks();
  for (;;) {
    const auto& calls = frame_->calls();
    for (std::size_t i = from; i < calls.size(); ++i)
      if (calls[i].starts_with(prefix)) return calls[i];
    from = calls.size();
    reportFrameErrors();
    if (plat::currentClock().ticks() - start >= limitMs) return std::nullopt;
    plat::pumpMessagesFor(kPumpSliceMs);
  }
}

void Session::reportFrameErrors() {
  if (!frame_) return;
  const std::string prefix = "OnErrorMessage " + options_.tag + " ";
  const auto& calls = frame_->calls();
  for (; reported_ < calls.size(); ++reported_)
    if (calls[reported_].starts_with(prefix))
      err_ << options_.tag << ": " << calls[reported_].substr(prefix.size()) << std::endl;
}

std::string Session::lastFrameError(std::size_t from) const {
  if (!frame_) return {};
  const std::string prefix = "OnErrorMessage " + options_.tag + " ";
  const auto& calls = frame_->calls();
  for (std::size_t i = calls.size(); i > from; --i)
    if (calls[i - 1].starts_with(prefix)) return calls[i - 1].substr(prefix.size());
  return {};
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
    } else if (!driverInstalled(subDeviceType)) {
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
