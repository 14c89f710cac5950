// The table of the reach targets' readers (reach.h) and what each hands its input to.
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/com/streams.h"
#include "platform/errors/errors.h"
#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"
#include "testing/reach/reach.h"
#include "testing/reach/reach_instance.h"

namespace testing_support::reach {

using FDT::FdtBool;
using plat::ComPtr;

namespace {

constexpr std::string_view kInvokeId = "reach-1";

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// ---- the frame's documents into a configured instance --------------------------------------

void setParameters(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  FdtBool ok = 0;
  (void)dtm.face<FDT::IDtmParameter>()->SetParameters(kParameterPath, input.rest, &ok);
  dtm.requireUsable("SetParameters");
}

void getParameters(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  std::string doc;
  (void)dtm.face<FDT::IDtmParameter>()->GetParameters(input.rest, &doc);
  dtm.requireUsable("GetParameters");
}

void initNew(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.create()) brokenRule("the entry object refused its environment");
  if (dtm.initNew(input.rest) && dtm.config()) dtm.requireUsable("InitNew");
}

void config(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.create() || !dtm.initNew()) brokenRule("the driver's instance cannot be made");
  if (dtm.config(input.rest)) dtm.requireUsable("Config");
}

void invokeFunction(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  const std::size_t from = dtm.mark();
  FdtBool ok = 0;
  const plat::HRESULT hr = dtm.face<FDT::IDtm>()->InvokeFunctionRequest(kInvokeId, input.rest, &ok);
  if (plat::succeeded(hr) && ok != 0)
    dtm.waitFor(from, ReachInstance::event("OnInvokedFunctionFinished"));
  dtm.requireUsable("InvokeFunctionRequest");
}

void functionDocuments(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  std::string out;
  if (auto d = dtm.face<FDT::IDtmDocumentation>()) (void)d->GetDocumentation(input.rest, &out);
  if (auto a = dtm.face<FDT::IDtmActiveXInformation>()) {
    (void)a->GetActiveXGuid(input.rest, &out);
    (void)a->GetActiveXProgId(input.rest, &out);
  }
  (void)dtm.face<FDT::IDtm>()->GetFunctions(input.rest, &out);
  dtm.requireUsable("the function-call documents");
}

void channelParameters(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  auto channels = dtm.face<FDT::IDtmChannel>();
  ComPtr<FDT::IFdtChannelCollection> collection;
  if (channels && plat::succeeded(channels->GetChannels(collection.put())) && collection) {
    std::int32_t count = 0;
    (void)collection->Count(&count);
    for (std::int32_t i = 1; i <= std::min(count, 4); ++i) {
      ComPtr<FDT::IFdtChannel> channel;
      const plat::Variant key(i);
      if (plat::failed(collection->Item(&key, channel.put())) || !channel) continue;
      FdtBool ok = 0;
      std::string out;
      (void)channel->SetChannelParameters(kParameterPath, FdtFrame::kHartProtocolId, input.rest,
                                          &ok);
      (void)channel->GetChannelParameters(input.rest, FdtFrame::kHartProtocolId, &out);
    }
  }
  dtm.requireUsable("the channel parameters");
}

void frameEvents(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  auto events = dtm.face<FDT::IFdtEvents>();
  if (!events) return;
  FdtBool ok = 0;
  (void)events->OnParameterChanged(kReachTag, input.rest);
  (void)events->OnLockDataSet(kReachTag, input.rest);
  (void)events->OnUnlockDataSet(kReachTag, input.rest, &ok);
  dtm.requireUsable("the frame's events");
}

// ---- the channel's responses ----------------------------------------------------------------

FdtFrame::ChannelFault answerWith(FdtFrame::RequestKind on, std::string_view document) {
  FdtFrame::ChannelFault f;
  f.kind = FdtFrame::ChannelFault::Kind::Unparsable;
  f.on = on;
  f.times = 1;
  // An empty text stands for the channel's broken document.
  f.text = document.empty() ? std::string(" ") : std::string(document);
  return f;
}

void connectResponse(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  dtm.channel().addFault(answerWith(FdtFrame::RequestKind::Connect, input.rest));
  dtm.connect();
  dtm.requireUsable("a connect response");
}

// The device answers the upload's first exchanges (the choice: how many) itself, the next one
// gets the input, the device the rest again until the upload is cancelled.
void transactionResponse(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  if (!dtm.connect()) brokenRule("the driver's instance does not come online");
  const std::size_t answered = dtm.device().transcript().size() + input.choice % 256;
  const std::size_t from = dtm.mark();
  FdtBool ok = 0;
  if (plat::failed(
          dtm.face<FDT::IDtmOnlineParameter>()->UploadRequest(kInvokeId, kParameterPath, &ok)) ||
      ok == 0)
    brokenRule("an online instance refuses an upload");
  // Once the input was handed in and the device answered two more exchanges, the upload is
  // cancelled: what follows is the upload every input runs. An upload the DTM took the cancel
  // of ends without its report to the frame: the wait ends there, and the instance gets until
  // its job lets the data set go.
  bool faulted = false, cancelled = false;
  std::size_t cancelledAt = 0;
  dtm.waitFor(from, ReachInstance::event("OnUploadFinished"), [&] {
    const std::size_t exchanges = dtm.device().transcript().size();
    if (!faulted && exchanges >= answered) {
      dtm.channel().addFault(answerWith(FdtFrame::RequestKind::DataExchange, input.rest));
      faulted = true;
    } else if (faulted && !cancelled && exchanges >= answered + 2) {
      cancelledAt = dtm.mark();
      FdtBool taken = 0;
      (void)dtm.face<FDT::IDtmOnlineParameter>()->CancelAction(kInvokeId, &taken);
      cancelled = taken != 0;
      if (cancelled) return false;
    }
    return true;
  });
  if (cancelled) dtm.waitFor(cancelledAt, ReachInstance::event("UnlockDataSet"));
  dtm.requireUsable("a transaction response");
}

void disconnectResponse(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  if (!dtm.connect()) brokenRule("the driver's instance does not come online");
  dtm.channel().addFault(answerWith(FdtFrame::RequestKind::Disconnect, input.rest));
  const std::size_t from = dtm.mark();
  FdtBool ok = 0;
  auto online = dtm.face<FDT::IDtm>();
  if (plat::succeeded(online->PrepareToReleaseCommunication(&ok)) && ok != 0)
    dtm.waitFor(from, ReachInstance::event("OnPreparedToReleaseCommunication"));
  dtm.requireUsable("a disconnect response");
}

// ---- saved state -----------------------------------------------------------------------------

// What a frame asks of a loaded instance: its configuration, its parameters, a save and an
// export.
void useLoaded(ReachInstance& dtm, std::string_view what) {
  if (!dtm.config()) return;
  dtm.requireUsable(what);
  auto stream = plat::makeMemoryStream();
  if (auto persistence = dtm.face<plat::IPersistStreamInit>())
    (void)persistence->Save(stream.get(), true);
  FdtBool ok = 0;
  if (auto port = dtm.face<FDT::IDtmImportExport>())
    (void)port->Export(plat::makeMemoryStream().get(), &ok);
}

void loadStream(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (dtm.load(input.rest)) useLoaded(dtm, "a loaded stream");
}

void loadBag(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  auto bag = plat::makeObject<plat::PropertyBag>();
  try {
    bag->loadImage(bytesOf(input.rest));
  } catch (const plat::ComError&) {
    return;  // not an image: nothing reaches the instance
  }
  if (!dtm.create()) brokenRule("the entry object refused its environment");
  auto persistence = dtm.face<plat::IPersistPropertyBag>();
  if (!persistence) brokenRule("the entry object offers no IPersistPropertyBag");
  if (plat::succeeded(persistence->Load(bag.get()))) useLoaded(dtm, "a loaded property bag");
}

void importStream(const ReachDriver& driver, const ReachInput& input) {
  ReachInstance dtm(driver);
  if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
  FdtBool ok = 0;
  (void)dtm.face<FDT::IDtmImportExport>()->Import(plat::makeMemoryStream(bytesOf(input.rest)).get(),
                                                  &ok);
  dtm.requireUsable("an import");
  (void)dtm.face<FDT::IDtmImportExport>()->Export(plat::makeMemoryStream().get(), &ok);
}

// ---- the command-line frame ------------------------------------------------------------------

std::string writeFile(std::string_view name, std::string_view content) {
  const std::string path = ensureProcess().own + "/" + std::string(name);
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

int runFrameWith(const ReachDriver& driver, FdtFrame::FrameOptions options) {
  options.device = std::string(driver.subDeviceType);
  std::ostringstream out, err;
  const int status = FdtFrame::runFrame(options, out, err);
  if (std::string* account = inputAccount())
    *account += "frame run output:\n" + out.str() + "errors:\n" + err.str() + "status " +
                std::to_string(status) + "\n";
  return status;
}

// The messages of the device's methods that a refresh runs, answered from the input as an
// answers file.
void answersFile(const ReachDriver& driver, const ReachInput& input) {
  FdtFrame::FrameOptions options;
  options.answers = writeFile("answers", input.rest);
  options.steps = {{FdtFrame::StepKind::Refresh, {}, {}}};
  runFrameWith(driver, options);
}

// A download of the input's lines as NAME=VALUE assignments.
void downloadAssignments(const ReachDriver& driver, const ReachInput& input) {
  FdtFrame::FrameStep step{FdtFrame::StepKind::Download, {}, {}};
  std::string_view rest = input.rest;
  while (!rest.empty() && step.assignments.size() < 16) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    step.assignments.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  FdtFrame::FrameOptions options;
  options.steps = {step};
  runFrameWith(driver, options);
}

// The input as the emulated device's profile (the driver's own when it names none), then an
// upload.
void deviceProfile(const ReachDriver& driver, const ReachInput& input) {
  FdtFrame::FrameOptions options;
  options.profile = writeFile("device.prof", input.rest);
  options.steps = {{FdtFrame::StepKind::Upload, {}, {}}};
  runFrameWith(driver, options);
}

// ---- the tables ----------------------------------------------------------------------------

// Every installed driver, in the order of the default registry's family.
constexpr ReachDriver kDrivers[] = {
    {"VXRHCRV56E50202.DDDataModel", "VXRHCRV56E50202"},
    {"VXRHCRV00005600E20301.DDDataModel", "VXRHCRV00005600E20301"},
    {"VXRHCRV56E10201.DDDataModel", "VXRHCRV56E10201"},
    {"VXRHCRV56E40101.DDDataModel", "VXRHCRV56E40101"},
    {"VXRHCRV56E50101A.DDDataModel", "VXRHCRV56E50101A"},
    {"VXRHCRV56E20101.DDDataModel", "VXRHCRV56E20101"},
    {"VXRHCRV56E10101.DDDataModel", "VXRHCRV56E10101"},
};

constexpr ReachEntry kEntries[] = {
    {ReachTarget::FrameDocuments, "SetParameters", setParameters},
    {ReachTarget::FrameDocuments, "GetParameters", getParameters},
    {ReachTarget::FrameDocuments, "InitNew", initNew},
    {ReachTarget::FrameDocuments, "Config", config},
    {ReachTarget::FrameDocuments, "InvokeFunctionRequest", invokeFunction},
    {ReachTarget::FrameDocuments, "FunctionCall", functionDocuments},
    {ReachTarget::FrameDocuments, "ChannelParameters", channelParameters},
    {ReachTarget::FrameDocuments, "FrameEvents", frameEvents},
    {ReachTarget::ChannelResponses, "TransactionResponse", transactionResponse},
    {ReachTarget::ChannelResponses, "ConnectResponse", connectResponse},
    {ReachTarget::ChannelResponses, "DisconnectResponse", disconnectResponse},
    {ReachTarget::SavedState, "LoadStream", loadStream},
    {ReachTarget::SavedState, "LoadPropertyBag", loadBag},
    {ReachTarget::SavedState, "Import", importStream},
    {ReachTarget::FrameRun, "Answers", answersFile},
    {ReachTarget::FrameRun, "Download", downloadAssignments},
    {ReachTarget::FrameRun, "Profile", deviceProfile},
};

constexpr ReachTargetInfo kTargets[] = {
    {ReachTarget::FrameDocuments, "vav_parameter_document_fuzzer",
     "stdlib/hostdata/tests/frame_document_corpus"},
    {ReachTarget::ChannelResponses, "comm_response_fuzzer",
     "stdlib/comm/tests/channel_response_corpus"},
    {ReachTarget::SavedState, "fdt_entry_stream_fuzzer", "fdtmain/tests/saved_state_corpus"},
    {ReachTarget::FrameRun, "dtm_frame_run_fuzzer", "standins/frame/tests/frame_run_corpus"},
};

}  // namespace

std::span<const ReachDriver> reachDrivers() { return kDrivers; }
std::span<const ReachEntry> reachEntries() { return kEntries; }
std::span<const ReachTargetInfo> reachTargets() { return kTargets; }

std::string inputFor(std::string_view entry, std::string_view rest, std::uint32_t number) {
  std::string input(entry);
  if (number != 0) input += " " + std::to_string(number);
  input += '\n';
  input += rest;
  return input;
}

void runInput(ReachTarget target, const std::uint8_t* data, std::size_t size,
              std::string* account) {
  const InputScope scope(account);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t end = text.find('\n');
  const std::string_view first = text.substr(0, end);
  const std::string_view name = first.substr(0, first.find(' '));
  std::uint32_t number = 0;
  if (name.size() < first.size())
    std::from_chars(first.data() + name.size() + 1, first.data() + first.size(), number);
  const ReachEntry* chosen = nullptr;
  const ReachEntry* firstOfTarget = nullptr;
  for (const ReachEntry& e : kEntries) {
    if (e.target != target) continue;
    if (!firstOfTarget) firstOfTarget = &e;
    if (end != std::string_view::npos && e.name == name) chosen = &e;
  }
  if (!firstOfTarget) return;
  ReachInput input;
  if (chosen) {
    input.rest = text.substr(end + 1);
  } else {
    chosen = firstOfTarget;
    input.rest = text;
  }
  const std::size_t drivers = std::size(kDrivers);
  input.choice = number / static_cast<std::uint32_t>(drivers);
  chosen->read(kDrivers[number % drivers], input);
}

}  // namespace testing_support::reach
