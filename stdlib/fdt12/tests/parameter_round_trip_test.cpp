// A frame's round trip of the parameter document on an instance of the Vireo 3x R2, its device
// emulated on the stand-in frame's channel: after an upload the frame reads the document
// (GetParameters) and hands it back unchanged (SetParameters); nothing in the data set changes,
// and a download sends the device what it sent before.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "stdlib/hostdata/data_set_state.h"
#include "testing/business_object_probe.h"
#include "testing/emulated_line.h"
#include "testing/manual_clock.h"
#include "testing/profile_text.h"
#include "testing/registry_values.h"
#include "testing/scripted_prompt.h"
#include "testing/stand_in_frame.h"

namespace business_object_tests {
namespace {

namespace modFDTDataModel = VXRHCRVH__000Vav::modFDTDataModel;

constexpr std::string_view kVireo = "VXRHCRV56E50202";

class VireoParameterRoundTrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {std::string(kVireo), "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib"});
    testing_support::MessageControlDouble::registerClass();
  }
  VireoParameterRoundTrip() {
    plat::registry().deleteKey(kLibraryKeyPath);
    plat::RegKey& driver = plat::registry().createKey(std::string(kLibraryKeyPath) + "\\" +
                                                      std::string(kVireo) + ".DDDataModel");
    driver.setString("Description", "Model Vireo 3x R2");
    driver.setString("DDVersion", "2-86-229-2-2");
    testing_support::setDword(driver, "ExportUploadVariables", 1);
  }
  ~VireoParameterRoundTrip() override {
    release();
    plat::registry().deleteKey(kLibraryKeyPath);
  }
  void release() {
    if (!bo) return;
    FDT::FdtBool ok = 0;
    bo->ReleaseCommunication(&ok);
    frame->remove(kTag);
    bo->PrepareTermination();
    bo = nullptr;
  }

  // Runs the messages until the frame is told, from its from-th call on, what starts with
  // prefix; false when it never is.
  bool waitFor(std::string_view prefix, std::size_t from) {
    return testing_support::frameTold(*frame, prefix, from);
  }
  // A configured instance, not yet connected (in place of the one before); askFunctions: the
  // frame asks for the function list after Config, as a frame building its menus does.
  bool configured(bool askFunctions = true) {
    release();
    bo = plat::makeObject<clsFDT12BusinessObject>();
    frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    if (bo->InitNew(deviceType(std::string(kVireo) + ".DDDataModel"), &ok) != plat::S_OK || !ok)
      return false;
    if (bo->Config(kPlanningEngineer, &ok) != plat::S_OK || !ok) return false;
    if (!askFunctions) return true;
    // A frame asks for the functions first: the user's level reaches the data sets with them.
    std::string functions;
    return bo->GetFunctions("<FDT operationPhase=\"engineering\"/>", &functions) == plat::S_OK;
  }
  // A configured instance online on the emulated device, its offline data set uploaded.
  bool uploaded(bool askFunctions = true) {
    if (!configured(askFunctions)) return false;
    FDT::FdtBool ok = 0;
    std::size_t from = frame->calls().size();
    if (bo->SetCommunication(line.channel.get(), &ok) != plat::S_OK || !ok) return false;
    if (!waitFor("OnOnlineStateChanged DTM1 1", from)) return false;
    from = frame->calls().size();
    if (bo->UploadRequest("up", "FDT", &ok) != plat::S_OK || !ok) return false;
    return waitFor("OnUploadFinished DTM1 up 1", from);
  }
  // A request the device received: its command and data bytes.
  struct Request {
    int command = 0;
    std::vector<std::uint8_t> data;
    bool operator==(const Request&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Request& r) {
      return o << r.command << "/" << r.data.size();
    }
  };
  // Downloads; answers what the device was sent, empty when the download did not succeed.
  std::vector<Request> download(const std::string& id) {
    line.device.clearTranscript();
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    if (bo->DownloadRequest(id, "FDT", &ok) != plat::S_OK || !ok) return {};
    if (!waitFor("OnDownloadFinished DTM1 " + id + " 1", from)) return {};
    std::vector<Request> sent;
    for (const HartEmulator::Exchange& e : line.device.transcript()) {
      const auto bytes = e.requestBytes();
      sent.push_back({e.command, {bytes.begin(), bytes.end()}});
    }
    return sent;
  }
  std::string parameters() {
    std::string document;
    EXPECT_EQ(bo->GetParameters("FDT", &document), plat::S_OK);
    return document;
  }
  // The number the document gives a variable.
  static std::string numberOf(const std::string& document, std::string_view name) {
    const auto at = document.find("<fdt:DtmVariable name=\"" + std::string(name) + "\"");
    if (at == std::string::npos) return "(none)";
    const std::string key = "number=\"";
    const auto from = document.find(key, at) + key.size();
    return document.substr(from, document.find('"', from) - from);
  }
  // The time the document gives a variable.
  static std::string timeOf(const std::string& document, std::string_view name) {
    const auto at = document.find("<fdt:DtmVariable name=\"" + std::string(name) + "\"");
    if (at == std::string::npos) return "(none)";
    const std::string key = "time=\"";
    const auto from = document.find(key, at);
    if (from == std::string::npos) return "(none)";
    return document.substr(from + key.size(),
                           document.find('"', from + key.size()) - from - key.size());
  }
  // The document with the number of a variable replaced.
  static std::string withNumber(std::string document, std::string_view name,
                                std::string_view number) {
    const auto at = document.find("<fdt:DtmVariable name=\"" + std::string(name) + "\"");
    const std::string key = "number=\"";
    const auto from = document.find(key, at) + key.size();
    document.replace(from, document.find('"', from) - from, number);
    return document;
  }
  // The document with the time of a variable replaced.
  static std::string withTime(std::string document, std::string_view name, std::string_view time) {
    const auto at = document.find("<fdt:DtmVariable name=\"" + std::string(name) + "\"");
    const std::string key = "time=\"";
    const auto from = document.find(key, at) + key.size();
    document.replace(from, document.find('"', from) - from, time);
    return document;
  }
  bool saves() {
    auto stream = plat::makeMemoryStream();
    return bo->Save(stream.get(), true) == plat::S_OK;
  }
  std::vector<std::string> toBeWritten() {
    std::vector<std::string> out;
    for (std::string_view name : {"ProbeLength", "upperRange_value", "lowerRange_value",
                                  "BlockingDist", "damping", "LevelOffset"})
      if (variable(BusinessObjectProbe::OfflineModel(*bo).get(), name)->ToBeWritten())
        out.emplace_back(name);
    return out;
  }
  static ComPtr<_CVariable> variable(VXRHartComps::IDDComponents* model, std::string_view name) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    return model->DDWorkerDB()->ReadObject(d.get())->MakeVariable();
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  testing_support::ScopedManualClock clock;
  testing_support::ScopedScriptedPrompt prompt;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  testing_support::EmulatedLine line{testing_support::builtinDevice(kVireo),
                                     std::string(kVireo) + ".DDDataModel"};
  ComPtr<clsFDT12BusinessObject> bo;
};

TEST_F(VireoParameterRoundTrip, AnUnchangedDocumentChangesNothingAndAddsNoWrite) {
  ASSERT_TRUE(uploaded());
  const std::vector<Request> downloaded = download("down1");
  ASSERT_FALSE(downloaded.empty());

  const std::string document = parameters();
  // The device's 4-byte floats as it sent them.
  EXPECT_EQ(numberOf(document, "ProbeLength"), "6.1");
  EXPECT_EQ(numberOf(document, "upperRange_value"), "6.1");
  EXPECT_EQ(numberOf(document, "BlockingDist"), ".3");
  ComPtr<VXRHartComps::IDDComponents> offline = BusinessObjectProbe::OfflineModel(*bo);
  const std::int32_t dataSetState = modFDTDataModel::GetDataSetState(offline.get());
  const std::int32_t storageState = modFDTDataModel::GetStorageState(offline.get());
  ASSERT_EQ(dataSetState, 3) << "all data loaded";

  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->SetParameters("FDT", document, &ok), plat::S_OK);
  EXPECT_TRUE(ok);
  EXPECT_EQ(modFDTDataModel::GetDataSetState(offline.get()), dataSetState);
  EXPECT_EQ(modFDTDataModel::GetStorageState(offline.get()), storageState);
  EXPECT_EQ(toBeWritten(), std::vector<std::string>{});
  EXPECT_TRUE(parameters() == document) << "the document reads as it did";

  // The next download sends the device what the one before sent: the same requests.
  EXPECT_EQ(download("down2"), downloaded);
}

// Most frames never ask for the function list: the user level the frame gave with Config
// reaches the data sets with its first online request, so a download writes the damping the
// user set offline, and the device holds it afterwards.
TEST_F(VireoParameterRoundTrip, ADownloadWithoutTheFunctionListWritesWhatTheUserSet) {
  ASSERT_TRUE(uploaded(/*askFunctions=*/false));
  ASSERT_EQ(numberOf(parameters(), "damping"), "1");
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->SetParameters("FDT", withNumber(parameters(), "damping", "2.5"), &ok), plat::S_OK);
  ASSERT_TRUE(ok);
  const std::vector<Request> sent = download("down");
  ASSERT_FALSE(sent.empty()) << "the download did not succeed";
  const std::size_t from = frame->calls().size();
  ASSERT_EQ(bo->UploadRequest("again", "FDT", &ok), plat::S_OK);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(waitFor("OnUploadFinished DTM1 again 1", from));
  EXPECT_EQ(numberOf(parameters(), "damping"), "2.5");
}

// A frame hands a configured instance the document such an instance gives, before the instance
// was asked for anything, then documents that change only the date, by SetParameters and by the
// event of a changed document: each date reads back as given, and the instance still gives its
// document and saves.
TEST_F(VireoParameterRoundTrip, TheDateOfTheDocumentIsTakenAndGivenBack) {
  ASSERT_TRUE(configured());
  const std::string document = parameters();
  ASSERT_EQ(timeOf(document, "date"), "2000-01-01");

  struct Case {
    const char* date;
    bool byEvent;
  } cases[] = {
      {"2000-01-01", false}, {"2024-03-05", false}, {"2000-02-29", false}, {"1900-01-01", false},
      {"2155-12-31", false}, {"2000-01-01", true},  {"2024-03-05", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + (c.byEvent ? " by the event" : " by SetParameters"));
    ASSERT_TRUE(configured());
    const std::string given = withTime(document, "date", c.date);
    if (c.byEvent) {
      ASSERT_EQ(bo->OnParameterChanged(kTag, given), plat::S_OK);
    } else {
      FDT::FdtBool ok = 0;
      ASSERT_EQ(bo->SetParameters("FDT", given, &ok), plat::S_OK);
      EXPECT_TRUE(ok);
    }
    const std::string read = parameters();
    EXPECT_EQ(timeOf(read, "date"), c.date);
    // The document read back applies again and changes nothing; the instance saves.
    FDT::FdtBool ok = 0;
    ASSERT_EQ(bo->SetParameters("FDT", read, &ok), plat::S_OK);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(parameters() == read) << "the document reads as it did";
    EXPECT_TRUE(saves());
    EXPECT_EQ(timeOf(parameters(), "date"), c.date);
  }
}

// A 64-bit FNV-1a digest of a saved image: equal digests and sizes stand for equal bytes.
std::uint64_t imageDigest(const std::vector<std::uint8_t>& image) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (std::uint8_t b : image) h = (h ^ b) * 0x100000001B3ull;
  return h;
}

// Projects saved by earlier versions and saved again now hold the same bytes: the stream an
// uploaded instance writes (its offline and online items with their attribute entries), and
// the stream an instance loaded from it writes before it has a model, are byte for byte what
// they were.
TEST_F(VireoParameterRoundTrip, TheSavedStreamOfAnUploadedInstanceIsByteForByteAsBefore) {
  ASSERT_TRUE(uploaded());
  auto saved = plat::makeMemoryStream();
  ASSERT_EQ(bo->Save(saved.get(), true), plat::S_OK);
  const std::vector<std::uint8_t> image = saved->bytes();
  EXPECT_EQ(image.size(), 45053u);
  EXPECT_EQ(imageDigest(image), 14891609476697353599u);

  auto loaded = plat::makeObject<clsFDT12BusinessObject>();
  ASSERT_EQ(loaded->Load(plat::makeMemoryStream(image).get()), plat::S_OK);
  auto again = plat::makeMemoryStream();
  ASSERT_EQ(loaded->Save(again.get(), true), plat::S_OK);
  EXPECT_EQ(again->bytes().size(), 45053u);
  EXPECT_EQ(imageDigest(again->bytes()), 14891609476697353599u);
}

// The document an uploaded instance gives the frame (and hands it with every save) holds the
// same bytes as before from its device element on: every exported variable with its value, unit,
// ranges and status. The head before it names the installation's files and is left out.
TEST_F(VireoParameterRoundTrip, TheDeviceElementOfTheDocumentIsByteForByteAsBefore) {
  ASSERT_TRUE(uploaded());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first document" : "document after a save");
    const std::string document = parameters();
    const std::size_t at = document.find("<DtmDevice");
    ASSERT_NE(at, std::string::npos);
    const std::string_view device = std::string_view(document).substr(at);
    EXPECT_EQ(device.size(), 46711u);
    EXPECT_EQ(imageDigest(std::vector<std::uint8_t>(device.begin(), device.end())),
              6252969949358053711u);
    ASSERT_TRUE(saves());
  }
}

}  // namespace
}  // namespace business_object_tests
