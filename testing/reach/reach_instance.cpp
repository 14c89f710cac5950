#include "testing/reach/reach_instance.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/com/streams.h"
#include "platform/errors/errors.h"
#include "platform/registry/registry.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_device.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace testing_support::reach {

using FDT::FdtBool;
using plat::ComPtr;

namespace {

// The servers every instance needs besides its driver.
constexpr std::string_view kServers[] = {"VXRHCRVFDT12Main", "VXRHCRVH__000Vav", "VXRAsynchronizer",
                                         "VXRFDTTools",      "LoomcastLib",      "VXRHartTypes",
                                         "VXRHartComps"};

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string folderOrDefault(const char* variable, const char* builtIn) {
  const char* v = std::getenv(variable);
  return v && *v ? std::string(v) : std::string(builtIn);
}

void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// A call starts with the prefix; an event's prefix ends in the space before its arguments,
// and an event without arguments (OnPreparedToRelease and the like) is the prefix without it.
bool callMatches(std::string_view call, std::string_view prefix) {
  if (call.starts_with(prefix)) return true;
  return prefix.ends_with(' ') && call == prefix.substr(0, prefix.size() - 1);
}

// The key of the seeds' sealed secrets: fixed, of the harness alone (no program reads it).
constexpr unsigned char kSeedsKey[32] = {
    0x52, 0x45, 0x41, 0x43, 0x48, 0x2d, 0x73, 0x65, 0x65, 0x64, 0x73, 0x2d, 0x6b, 0x65, 0x79, 0x01,
    0x9e, 0x37, 0x79, 0xb9, 0x7f, 0x4a, 0x7c, 0x15, 0xbf, 0x58, 0x47, 0x6d, 0x1c, 0xe4, 0xe5, 0xb9};

void writeSeedsKey(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  const std::string file = folder + "/stored-secrets.key";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(kSeedsKey), sizeof kSeedsKey);
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace

void brokenRule(std::string_view what) {
  std::fprintf(stderr, "reach: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

namespace {

// The name of the lock file in each process's folder.
constexpr const char* kOwnerLock = "owner.lock";

// Makes the process's folder in the users' parent of them, after removing the folders there
// that no running process holds: each process keeps the lock file of its folder locked (the
// lock goes with the process, however it ends). One process at a time sweeps and makes its
// folder, so a folder made but not yet locked is never taken for a leftover.
std::string makeOwnFolder() {
  namespace fs = std::filesystem;
  const fs::path parent =
      fs::temp_directory_path() / ("dtm-reach-" + std::to_string(static_cast<long>(getuid())));
  std::error_code ec;
  fs::create_directories(parent, ec);
  fs::permissions(parent, fs::perms::owner_all, ec);
  const int guard = open((parent / ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (guard < 0 || flock(guard, LOCK_EX) != 0)
    brokenRule("the folder of the processes' folders cannot be locked: " + parent.string());
  for (const fs::directory_entry& e : fs::directory_iterator(parent, ec)) {
    if (!e.is_directory(ec)) continue;
    const int lock = open((e.path() / kOwnerLock).c_str(), O_RDWR | O_CLOEXEC);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0) fs::remove_all(e.path(), ec);
    if (lock >= 0) close(lock);
  }
  std::string own = (parent / "XXXXXX").string();
  if (!mkdtemp(own.data())) brokenRule("no folder of the process's own can be made");
  // Open for the process's life: the lock ends only with the process.
  const int lock = open((own + "/" + kOwnerLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0)
    brokenRule("the process's folder cannot be locked: " + own);
  flock(guard, LOCK_UN);
  close(guard);
  return own;
}

// What the process's folder held once it was set up: every file's content by its path.
std::map<std::string, std::string>& setUpFiles() {
  static auto* files = new std::map<std::string, std::string>;
  return *files;
}

void keepSetUpFiles(const std::string& folder) {
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) setUpFiles()[e.path().string()] = readWhole(e.path().string());
}

// Puts the folder back as it was set up: what an input added goes, what it changed is
// written again.
void restoreSetUpFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> added;
  for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::end(it);
       it.increment(ec)) {
    const std::string path = it->path().string();
    const bool directory = it->is_directory(ec);
    // A folder stays when a set-up file lies below it: the first path after its own name.
    const auto below = directory ? setUpFiles().lower_bound(path + "/") : setUpFiles().end();
    const bool kept = directory
                          ? below != setUpFiles().end() && below->first.starts_with(path + "/")
                          : setUpFiles().count(path) != 0;
    if (!kept) {
      added.push_back(it->path());
      if (directory) it.disable_recursion_pending();
    }
  }
  for (const fs::path& p : added) fs::remove_all(p, ec);
  for (const auto& [path, content] : setUpFiles())
    if (readWhole(path) != content) std::ofstream(path, std::ios::binary) << content;
}

// The profiles of the drivers' emulated devices, by sub-device type.
std::map<std::string, HartEmulator::DeviceProfile, std::less<>>& deviceProfiles() {
  static auto* profiles = new std::map<std::string, HartEmulator::DeviceProfile, std::less<>>;
  return *profiles;
}

thread_local std::string* tAccount = nullptr;

}  // namespace

const ProcessFolders& ensureProcess() {
  static const ProcessFolders* folders = [] {
    auto* f = new ProcessFolders;
    f->source = folderOrDefault("DTM_SOURCE_DIR", DTM_REACH_SOURCE_DIR);
    f->build = folderOrDefault("DTM_BUILD_DIR", DTM_REACH_BUILD_DIR);
    // The registration tool and the template folder are found through the build folder.
    setenv("DTM_BUILD_DIR", f->build.c_str(), 0);
    f->own = makeOwnFolder();
    // The key file of the secrets an instance saves is the process's own too, with the same key
    // in every process: the saved seeds' sealed secrets open in every run.
    setenv("XDG_CONFIG_HOME", f->own.c_str(), 1);
    writeSeedsKey(f->own + "/vexor-hart-dtm");
    const std::string registry = f->own + "/registry.reg";
    std::ofstream(registry, std::ios::binary)
        << readWhole(f->source + "/data/registry/default.reg");
    std::vector<std::string> libraries;
    for (std::string_view server : kServers) libraries.push_back(libraryPath(std::string(server)));
    for (const ReachDriver& d : reachDrivers())
      libraries.push_back(libraryPath(std::string(d.server)));
    if (runDtmreg(registry, "register", libraries) != 0)
      brokenRule("the servers cannot be registered (are they built, with dtmreg?)");
    plat::useRegistryFile(registry);
    keepSetUpFiles(f->own);
    static testing_support::ScopedManualClock* clock =
        new testing_support::ScopedManualClock;  // the process's
    (void)clock;
    // Every emulated device takes a copy of its driver's commands as they were loaded first,
    // and a device nobody changed serves the next instance or frame run of its profile.
    static HartEmulator::KeptDriverCommands* kept = new HartEmulator::KeptDriverCommands;
    static HartEmulator::KeptDevices* devices = new HartEmulator::KeptDevices;
    (void)kept;
    (void)devices;
    HartEmulator::registerEmulatorProgram();
    // The folder goes with the process.
    std::atexit([] { std::filesystem::remove_all(ensureProcess().own); });
    return f;
  }();
  return *folders;
}

InputScope::InputScope(std::string* account)
    : registryChanges_(plat::registryChangeCount()), previousAccount_(tAccount) {
  tAccount = account;
}

InputScope::~InputScope() {
  tAccount = previousAccount_;
  HartEmulator::clearReceivedTransactions();
  if (plat::registryChangeCount() != registryChanges_)
    plat::registry().loadText(setUpFiles()[process_.own + "/registry.reg"]);
  restoreSetUpFiles(process_.own);
}

std::string* inputAccount() { return tAccount; }

std::string deviceTypeDocument(std::string_view subDeviceType) {
  std::string doc =
      "<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><fdt:DtmDeviceType subDeviceType=\"";
  appendEscaped(doc, subDeviceType);
  return doc + "\"/></FDT>";
}

std::string functionCall(int functionId) {
  return "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"><FDTFunctionCall func:functionId=\"" +
         std::to_string(functionId) + "\"/></FDT>";
}

ReachInstance::ReachInstance(const ReachDriver& driver) : driver_(driver) {
  ensureProcess();
  auto profile = deviceProfiles().find(driver.subDeviceType);
  if (profile == deviceProfiles().end()) {
    profile = deviceProfiles()
                  .emplace(std::string(driver.subDeviceType),
                           HartEmulator::deviceProfileFor(driver.subDeviceType))
                  .first;
  }
  device_ = HartEmulator::takeDevice(profile->second);
  frame_ = plat::makeObject<FdtFrame::FrameContainer>();
  channel_ = plat::makeObject<FdtFrame::HartChannel>();
  channel_->attach(device_.get());
  HartEmulator::attachDevice(device_.get());
}

ReachInstance::~ReachInstance() {
  plat::ignoreErrors([&] { release(); });
  account();
  HartEmulator::detachDevice(device_.get());
  channel_->detach(device_.get());
  // A device nobody exchanged with serves the next instance of its driver; one that answered is
  // replaced at once, so that an input leaves behind what it found (the fuzzer takes an input
  // that leaves more allocated than it freed for a leak, runs it again and looks).
  HartEmulator::giveBack(std::move(device_));
}

void ReachInstance::account() const {
  std::string* out = inputAccount();
  if (!out) return;
  *out += "frame calls:\n";
  for (const std::string& call : frame_->calls()) *out += call + "\n";
  *out += "device exchanges:\n" + device_->transcriptText();
}

bool ReachInstance::create() {
  release();
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry;
  const plat::HRESULT hr = plat::createInstance(VXRHCRVFDT12Main::IFDT12BO::clsid,
                                                VXRHCRVFDT12Main::IFDT12BO::iid, entry.putVoid());
  if (plat::failed(hr) || !entry) brokenRule("the entry object cannot be created");
  auto dtm = plat::query<FDT::IDtm>(entry);
  if (!dtm || !frame_->host(kReachTag, dtm.get())) return false;
  entry_ = entry;
  return true;
}

bool ReachInstance::initNew(std::optional<std::string_view> deviceType) {
  auto dtm = face<FDT::IDtm>();
  FdtBool ok = 0;
  const std::string own = deviceTypeDocument(driver_.subDeviceType);
  return dtm && plat::succeeded(dtm->InitNew(deviceType.value_or(own), &ok)) && ok != 0;
}

bool ReachInstance::config(std::string_view userInformation) {
  auto dtm = face<FDT::IDtm>();
  FdtBool ok = 0;
  if (!dtm || plat::failed(dtm->Config(userInformation, &ok)) || ok == 0) return false;
  std::string functions;
  (void)dtm->GetFunctions(kOperationState, &functions);
  return true;
}

bool ReachInstance::connect(FDT::IFdtCommunication* via) {
  auto dtm = face<FDT::IDtm>();
  if (!dtm) return false;
  const std::size_t from = mark();
  FdtBool ok = 0;
  if (plat::failed(dtm->SetCommunication(via ? via : channel_.get(), &ok)) || ok == 0) return false;
  communicationSet_ = true;
  const std::optional<std::string> state = waitFor(from, event("OnOnlineStateChanged"));
  return state && state->back() == '1';
}

bool ReachInstance::load(std::string_view bytes) {
  if (!create()) return false;
  auto persistence = face<plat::IPersistStreamInit>();
  if (!persistence) brokenRule("the entry object offers no IPersistStreamInit");
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return plat::succeeded(persistence->Load(plat::makeMemoryStream({data, bytes.size()}).get()));
}

std::optional<std::string> ReachInstance::waitFor(std::size_t from, std::string_view prefix,
                                                  const std::function<bool()>& eachSlice,
                                                  std::uint32_t limitMs) {
  const std::uint64_t start = plat::currentClock().ticks();
  std::size_t next = from;
  for (;;) {
    const auto& calls = frame_->calls();
    for (; next < calls.size(); ++next)
      if (callMatches(calls[next], prefix)) return calls[next];
    if (plat::currentClock().ticks() - start >= limitMs) return std::nullopt;
    if (eachSlice && !eachSlice()) return std::nullopt;
    plat::pumpMessagesFor(20);
  }
}

std::string ReachInstance::event(std::string_view name) {
  return std::string(name) + " " + std::string(kReachTag) + " ";
}

void ReachInstance::requireUsable(std::string_view after) {
  // Whatever the instance took, it still gives its parameter document, saves and describes
  // itself.
  const auto code = [](plat::HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, " (%08X)", static_cast<unsigned>(hr));
    return std::string(text);
  };
  std::string doc;
  auto parameters = face<FDT::IDtmParameter>();
  if (!parameters) brokenRule("the entry object offers no IDtmParameter");
  if (const plat::HRESULT hr = parameters->GetParameters(kParameterPath, &doc);
      plat::failed(hr) || doc.empty())
    brokenRule("after " + std::string(after) + " the instance gives no parameter document" +
               code(hr));
  auto persistence = face<plat::IPersistStreamInit>();
  if (!persistence) brokenRule("the entry object offers no IPersistStreamInit");
  if (const plat::HRESULT hr = persistence->Save(plat::makeMemoryStream().get(), false);
      plat::failed(hr))
    brokenRule("after " + std::string(after) + " the instance does not save" + code(hr));
  auto information = face<FDT::IDtmInformation>();
  std::string described;
  if (!information || plat::failed(information->GetInformation(&described)) || described.empty())
    brokenRule("after " + std::string(after) + " the instance does not describe itself");
  if (std::string* out = inputAccount())
    *out += "parameters after " + std::string(after) + ":\n" + doc + "\ninformation:\n" +
            described + "\n";
}

void ReachInstance::abandon() {
  communicationSet_ = false;
  frame_->remove(kReachTag);
  entry_ = nullptr;
  plat::pumpMessagesFor(20);
}

void ReachInstance::release() {
  if (!entry_) return;
  ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry = entry_;
  auto dtm = plat::query<FDT::IDtm>(entry);
  if (dtm && communicationSet_) {
    const std::size_t from = mark();
    FdtBool ok = 0;
    if (plat::succeeded(dtm->PrepareToReleaseCommunication(&ok)) && ok != 0)
      waitFor(from, event("OnPreparedToReleaseCommunication"));
    dtm->ReleaseCommunication(&ok);
  }
  communicationSet_ = false;
  if (dtm) {
    const std::size_t from = mark();
    FdtBool ok = 0;
    if (plat::succeeded(dtm->PrepareToRelease(&ok)) && ok != 0)
      waitFor(from, event("OnPreparedToRelease"));
  }
  frame_->remove(kReachTag);
  entry_ = nullptr;
}

}  // namespace testing_support::reach
