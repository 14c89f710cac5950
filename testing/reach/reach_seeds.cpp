// The seeds of the reach targets, made from what the real objects give: the documents a
// configured instance answers, its saved stream, property-bag image and export, the responses
// the stand-in channel hands it while it uploads, and the emulated device's profile.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/com/streams.h"
#include "platform/errors/errors.h"
#include "standins/emulator/builtin_profiles.h"
#include "testing/reach/reach.h"
#include "testing/reach/reach_instance.h"

namespace testing_support::reach {

using FDT::FdtBool;
using plat::ComPtr;

namespace {

// The channel in front of the stand-in one that keeps every response document it hands in.
class RecordingEvents final : public plat::Implements<FDT::IFdtCommunicationEvents> {
 public:
  RecordingEvents(FDT::IFdtCommunicationEvents* to, std::vector<std::string>* connects,
                  std::vector<std::string>* transactions, std::vector<std::string>* disconnects)
      : to_(to), connects_(connects), transactions_(transactions), disconnects_(disconnects) {}
  plat::HRESULT OnAbort(std::string_view reference) override { return to_->OnAbort(reference); }
  plat::HRESULT OnConnectResponse(std::string_view id, std::string_view response) override {
    connects_->emplace_back(response);
    return to_->OnConnectResponse(id, response);
  }
  plat::HRESULT OnDisconnectResponse(std::string_view id, std::string_view response) override {
    disconnects_->emplace_back(response);
    return to_->OnDisconnectResponse(id, response);
  }
  plat::HRESULT OnTransactionResponse(std::string_view id, std::string_view response) override {
    transactions_->emplace_back(response);
    return to_->OnTransactionResponse(id, response);
  }

 private:
  ComPtr<FDT::IFdtCommunicationEvents> to_;
  std::vector<std::string>*connects_, *transactions_, *disconnects_;
};

class RecordingChannel final : public plat::Implements<FDT::IFdtCommunication> {
 public:
  explicit RecordingChannel(FDT::IFdtCommunication* to) : to_(to) {}
  plat::HRESULT Abort(std::string_view reference) override { return to_->Abort(reference); }
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents* callBack, std::string_view invokeId,
                               std::string_view protocolId, std::string_view frame,
                               FdtBool* result) override {
    auto events =
        plat::makeObject<RecordingEvents>(callBack, &connects, &transactions, &disconnects);
    return to_->ConnectRequest(events.get(), invokeId, protocolId, frame, result);
  }
  plat::HRESULT DisconnectRequest(std::string_view invokeId, std::string_view frame,
                                  FdtBool* result) override {
    return to_->DisconnectRequest(invokeId, frame, result);
  }
  plat::HRESULT TransactionRequest(std::string_view invokeId, std::string_view frame,
                                   FdtBool* result) override {
    return to_->TransactionRequest(invokeId, frame, result);
  }
  plat::HRESULT GetSupportedProtocols(plat::Variant* result) override {
    return to_->GetSupportedProtocols(result);
  }
  plat::HRESULT SequenceBegin(std::string_view frame, FdtBool* result) override {
    return to_->SequenceBegin(frame, result);
  }
  plat::HRESULT SequenceEnd(std::string_view frame, FdtBool* result) override {
    return to_->SequenceEnd(frame, result);
  }
  plat::HRESULT SequenceStart(std::string_view frame, FdtBool* result) override {
    return to_->SequenceStart(frame, result);
  }

  std::vector<std::string> connects, transactions, disconnects;

 private:
  ComPtr<FDT::IFdtCommunication> to_;
};

std::string text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::string saved(ReachInstance& dtm) {
  auto stream = plat::makeMemoryStream();
  if (plat::failed(dtm.face<plat::IPersistStreamInit>()->Save(stream.get(), true)))
    brokenRule("a configured instance does not save");
  return text(stream->bytes());
}

std::string exported(ReachInstance& dtm) {
  auto stream = plat::makeMemoryStream();
  FdtBool ok = 0;
  if (plat::failed(dtm.face<FDT::IDtmImportExport>()->Export(stream.get(), &ok)) || ok == 0)
    brokenRule("a configured instance does not export");
  return text(stream->bytes());
}

std::string bagImage(ReachInstance& dtm) {
  auto bag = plat::makeObject<plat::PropertyBag>();
  if (plat::failed(dtm.face<plat::IPersistPropertyBag>()->Save(bag.get(), true, true)))
    brokenRule("a configured instance does not save into a property bag");
  return text(bag->image());
}

std::string parameters(ReachInstance& dtm) {
  std::string doc;
  if (plat::failed(dtm.face<FDT::IDtmParameter>()->GetParameters(kParameterPath, &doc)))
    brokenRule("a configured instance gives no parameter document");
  return doc;
}

// The function identifiers the instance's function list names, at most max of them.
std::vector<int> functionIds(ReachInstance& dtm, std::size_t max) {
  std::string doc;
  (void)dtm.face<FDT::IDtm>()->GetFunctions(kOperationState, &doc);
  std::vector<int> ids;
  static const std::regex kId("functionId=\"(-?[0-9]+)\"");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), kId);
       it != std::sregex_iterator() && ids.size() < max; ++it)
    ids.push_back(std::stoi((*it)[1]));
  return ids;
}

// Writes each seed as "<entry>-<project>-<what>" into the corpus of the entry's target.
struct SeedWriter {
  std::string source;
  std::size_t driverIndex = 0;
  std::size_t written = 0;
  void write(ReachTarget target, std::string_view entry, std::string_view name,
             std::string_view rest, std::uint32_t choice = 0) {
    const auto number = static_cast<std::uint32_t>(driverIndex + reachDrivers().size() * choice);
    for (const ReachTargetInfo& t : reachTargets()) {
      if (t.target != target) continue;
      const std::filesystem::path folder = std::filesystem::path(source) / t.corpus;
      std::filesystem::create_directories(folder);
      std::ofstream(folder / (std::string(entry) + "-" + std::string(name)), std::ios::binary)
          << inputFor(entry, rest, number);
      ++written;
    }
  }
};

}  // namespace

std::size_t writeSeeds(const std::string& sourceFolder) {
  SeedWriter out{sourceFolder};
  for (const ReachDriver& driver : reachDrivers()) {
    out.driverIndex = static_cast<std::size_t>(&driver - reachDrivers().data());
    const std::string project(driver.subDeviceType.substr(0, driver.subDeviceType.find('.')));
    auto name = [&](std::string_view what) { return project + "-" + std::string(what); };
    using T = ReachTarget;

    // The documents of a configured instance, offline.
    {
      ReachInstance dtm(driver);
      if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
      const std::string doc = parameters(dtm);
      out.write(T::FrameDocuments, "SetParameters", name("parameters"), doc);
      out.write(T::FrameDocuments, "FrameEvents", name("parameters"), doc);
      out.write(T::FrameDocuments, "GetParameters", name("path"), kParameterPath);
      out.write(T::FrameDocuments, "InitNew", name("device-type"),
                deviceTypeDocument(driver.subDeviceType));
      out.write(T::FrameDocuments, "Config", name("user"), kUserInformation);
      out.write(T::FrameDocuments, "FunctionCall", name("offline-parameters"), functionCall(1));
      out.write(T::FrameDocuments, "FunctionCall", name("operation-state"), kOperationState);
      out.write(T::FrameDocuments, "ChannelParameters", name("path"), kParameterPath);
      for (int id : functionIds(dtm, 6))
        out.write(T::FrameDocuments, "InvokeFunctionRequest", name("function" + std::to_string(id)),
                  functionCall(id));
      out.write(T::SavedState, "LoadStream", name("offline"), saved(dtm));
      out.write(T::SavedState, "LoadPropertyBag", name("offline"), bagImage(dtm));
      out.write(T::SavedState, "Import", name("offline"), exported(dtm));
    }

    // The channel's responses while the instance connects, uploads and disconnects; the state
    // it saves after the upload.
    {
      ReachInstance dtm(driver);
      if (!dtm.configured()) brokenRule("the driver's instance cannot be configured");
      auto recording = plat::makeObject<RecordingChannel>(&dtm.channel());
      if (!dtm.connect(recording.get())) brokenRule("the driver's instance does not come online");
      const std::size_t before = recording->transactions.size();
      const std::size_t from = dtm.mark();
      FdtBool ok = 0;
      (void)dtm.face<FDT::IDtmOnlineParameter>()->UploadRequest("seed", kParameterPath, &ok);
      dtm.waitFor(from, ReachInstance::event("OnUploadFinished"));
      out.write(T::SavedState, "LoadStream", name("uploaded"), saved(dtm));
      const std::size_t after = dtm.mark();
      (void)dtm.face<FDT::IDtm>()->PrepareToReleaseCommunication(&ok);
      dtm.waitFor(after, ReachInstance::event("OnPreparedToReleaseCommunication"));
      // The connect response, handed in again as the answer to a connect the channel refuses
      // to open: the instance must end that connect and still be freed.
      for (std::size_t i = 0; i < recording->connects.size() && i < 1; ++i)
        out.write(T::ChannelResponses, "ConnectResponse", name("connect"), recording->connects[i]);
      for (std::size_t i = 0; i < recording->disconnects.size() && i < 1; ++i)
        out.write(T::ChannelResponses, "DisconnectResponse", name("disconnect"),
                  recording->disconnects[i]);
      // A spread of the upload's replies, each handed to the exchange it answered.
      const std::size_t count = recording->transactions.size() - before;
      const std::size_t step = std::max<std::size_t>(1, count / 3);
      for (std::size_t k = 0; k < count && k < 3 * step; k += step)
        out.write(T::ChannelResponses, "TransactionResponse", name("reply" + std::to_string(k)),
                  recording->transactions[before + k], static_cast<std::uint32_t>(k));
    }

    // The command-line frame's inputs.
    out.write(T::FrameRun, "Answers", name("ok"), "ok\nok\nok\n");
    out.write(T::FrameRun, "Answers", name("cancel"), "cancel\nok 2.5\n");
    out.write(T::FrameRun, "Download", name("damping"), "damping=2.5\n");
    out.write(T::FrameRun, "Download", name("several"), "damping=3\ntag=REACH\nProbeLength=5\n");
    out.write(T::FrameRun, "Download", name("refused"), "no_such_variable=1\n");
    out.write(T::FrameRun, "Profile", name("builtin"), HartEmulator::builtinProfile(project));
  }
  return out.written;
}

}  // namespace testing_support::reach
