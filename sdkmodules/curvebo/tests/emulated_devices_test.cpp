// Echo curves read end to end: a DTM instance of a level transmitter on the stand-in frame,
// connected to its emulated device, whose SDK manager (the stand-in, made by the business object
// through the registry) finds the curve business object in its module map and initialises it
// with the driver's data folder; a recording client reads through the library's communication
// server over the frame's channel, on the manual clock.
#include <sstream>

#include "interfaces/fdt/fdt.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "sdkmodules/curvebo/tests/curve_fixture.h"
#include "testing/configured_instance.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_line.h"
#include "testing/profile_text.h"
#include "testing/stand_in_frame.h"

namespace curve_bo_tests {
namespace {

constexpr std::string_view kFamilyKeyPath =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
constexpr std::string_view kTag = "DTM1";

class EmulatedDevices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerProgramServers();
    testing_support::MessageControlDouble::registerClass();
  }
  ~EmulatedDevices() override {
    if (dtm_) {
      FDT::FdtBool ok = 0;
      dtm_->PrepareToReleaseCommunication(&ok);
      if (ok) testing_support::frameTold(*frame_, "OnPreparedToReleaseCommunication");
      dtm_->ReleaseCommunication(&ok);
      line_.reset();
      dtm_->PrepareToRelease(&ok);
      if (ok) testing_support::frameTold(*frame_, "OnPreparedToRelease");
      frame_->remove(kTag);
      dtm_ = nullptr;
    }
    plat::DoEvents();
    plat::registry().deleteKey(kFamilyKeyPath);
  }

  // A configured instance of the project's driver, connected to its emulated device; answers
  // its SDK manager.
  sdk::ISDKManager* connected(std::string_view project) {
    plat::registry()
        .createKey(std::string(kFamilyKeyPath) + "\\" + std::string(project) + ".DDDataModel")
        .setString("Description", "Model " + std::string(project));
    dtm_ = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    frame_->host(kTag, dtm_.get());
    EXPECT_TRUE(
        testing_support::configureInstance(dtm_.get(), std::string(project) + ".DDDataModel"));
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get());
    manager_ = plat::query<sdk::ISDKManager>(provider->SdkManager());
    line_ = std::make_unique<testing_support::EmulatedLine>(testing_support::builtinDevice(project),
                                                            std::string(project) + ".DDDataModel");
    FDT::FdtBool ok = 0;
    EXPECT_EQ(dtm_->SetCommunication(line_->channel.get(), &ok), plat::S_OK);
    EXPECT_TRUE(testing_support::frameTold(*frame_, "OnOnlineStateChanged DTM1 1"));
    return manager_.get();
  }
  // The module the manager hands out for the identifier.
  template <class Interface>
  ComPtr<Interface> module(std::string_view identifier) {
    // The business object's own status class, as a module asking for it uses.
    auto status = plat::createObject<sdk::ISDKAsyncStatus>("TKCRVCOMMONBOLibrary.SDKAsyncStatus");
    EXPECT_EQ(manager_->RequestModule(identifier, status.get()), plat::S_OK);
    sdk::enumSDKAsyncStatus ended = sdk::sdkASInitialized;
    status->get_Status(&ended);
    EXPECT_EQ(ended, sdk::sdkASDone);
    Variant result;
    status->get_Result(&result);
    return plat::query<Interface>(result.isObject() ? result.objectPtr() : nullptr);
  }
  // Runs the loop until the client has heard the end of a read.
  template <class Client>
  static bool finished(const Client& client, std::size_t ends = 1) {
    for (int i = 0; i < 2000; ++i) {
      std::size_t n = 0;
      for (const std::string& l : client.lines) n += l == "Finished";
      if (n >= ends) return true;
      plat::pumpMessagesFor(100);
    }
    return false;
  }
  // The requests of the device's transcript for a command, as "<request bytes>".
  Lines requests(std::uint16_t command) const {
    Lines out;
    for (const HartEmulator::Exchange& e : line_->device.transcript()) {
      if (e.command != command) continue;
      std::string bytes;
      for (std::uint8_t b : e.requestBytes())
        bytes += (bytes.empty() ? "" : " ") + std::to_string(b);
      out.push_back(bytes);
    }
    return out;
  }
  std::size_t countOf(std::uint16_t command) const { return requests(command).size(); }

  plat::ScopedManualClock clock_;
  ComPtr<FdtFrame::FrameContainer> frame_ = plat::makeObject<FdtFrame::FrameContainer>();
  std::unique_ptr<testing_support::EmulatedLine> line_;
  ComPtr<FDT::IDtm> dtm_;
  ComPtr<sdk::ISDKManager> manager_;
};

// How many parts of which sizes a client heard: "Curve 32" for each part of 32 points.
template <class Client>
Lines partSizes(const Client& client) {
  Lines out;
  for (const std::string& l : client.lines)
    if (l.starts_with("Curve ") || l.starts_with("RJ "))
      out.push_back(l.substr(0, l.find(' ')) + " " +
                    std::to_string(std::count(l.begin(), l.end(), ' ')));
  return out;
}

TEST_F(EmulatedDevices, TheKestrelR2sCurveAndItsRejectionCurve) {
  connected("VXRHCRV00005600E20301");
  auto bo = module<TKCRVCOMMONBOLibrary::ITKCRVBO>("TKCRVCOMMONBOLibrary");
  ASSERT_TRUE(bo);
  auto client = plat::makeObject<RecordingClient<TKCRVCOMMONBOLibrary::ITKCRVBOCallback>>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->Attach(client.get(), &h), plat::S_OK);
  ASSERT_EQ(h, 0);
  line_->device.clearTranscript();
  client->lines.clear();
  std::int32_t reading = 0;
  ASSERT_EQ(bo->MakeSingleTransaction(h, &reading), plat::S_OK);
  EXPECT_EQ(reading, 1);
  ASSERT_TRUE(finished(*client));
  const Lines echo = client->lines;
  EXPECT_EQ(echo.front(), "Summary 301 7750 250 550 3318 0 6500 4250 161 30 75");
  EXPECT_EQ(partSizes(*client),
            (Lines{"Curve 32", "Curve 32", "Curve 32", "Curve 32", "Curve 32", "Curve 32",
                   "Curve 32", "Curve 32", "Curve 32", "Curve 13"}));
  EXPECT_EQ(echo[echo.size() - 2], "Progress 100");
  EXPECT_EQ(echo.back(), "Finished");
  EXPECT_EQ(countOf(199), 1u);
  Lines expected;
  for (int i = 0; i < 301; i += 32)
    expected.push_back("0 " + std::to_string(i >> 8) + " " + std::to_string(i & 0xFF));
  EXPECT_EQ(requests(226), expected);
  EXPECT_EQ(line_->device.transcript().front().command, 199) << "the summary first";

  // With target rejection: the 161 rejection points come in 6 more parts, alternating.
  ASSERT_EQ(bo->SetTargetRejection(h, 1), plat::S_OK);
  line_->device.clearTranscript();
  client->lines.clear();
  ASSERT_EQ(bo->MakeSingleTransaction(h, &reading), plat::S_OK);
  ASSERT_TRUE(finished(*client));
  EXPECT_EQ(partSizes(*client),
            (Lines{"Curve 32", "RJ 32", "Curve 32", "RJ 32", "Curve 32", "RJ 32", "Curve 32",
                   "RJ 32", "Curve 32", "RJ 32", "Curve 32", "RJ 1", "Curve 32", "Curve 32",
                   "Curve 32", "Curve 13"}));
  EXPECT_EQ(requests(226).at(1), "1 0 0");
  EXPECT_EQ(requests(226).at(11), "1 0 160");
  EXPECT_EQ(client->lines[client->lines.size() - 2], "Progress 100");
  ASSERT_EQ(bo->Detach(h), plat::S_OK);
}

TEST_F(EmulatedDevices, TheHeronsSummaryOf13Values) {
  connected("VXRHCRV56E40101");
  auto bo = module<TKCRVCOMMONBOLibrary::ITKCRVBO>("TKCRVCOMMONBOLibrary");
  ASSERT_TRUE(bo);
  auto client = plat::makeObject<RecordingClient<TKCRVCOMMONBOLibrary::ITKCRVBOCallback>>();
  std::int32_t h = -1, reading = 0;
  ASSERT_EQ(bo->Attach(client.get(), &h), plat::S_OK);
  client->lines.clear();
  ASSERT_EQ(bo->MakeSingleTransaction(h, &reading), plat::S_OK);
  ASSERT_TRUE(finished(*client));
  EXPECT_EQ(client->lines.front(), "Summary 201 2200 200 500 1338 1700 1700 200 1200 101 25 70 45");
  EXPECT_EQ(partSizes(*client).size(), 7u) << "201 points in parts of 32";
  EXPECT_EQ(countOf(209), 7u);
  EXPECT_EQ(countOf(226), 0u) << "its flow table stays as it was";
  ASSERT_EQ(bo->Detach(h), plat::S_OK);
}

// The Vireo 3x R2 through the radar build: its driver's own commands, the summary of 12 values
// and 16 parts of 24 points, each the emulated device's samples.
TEST_F(EmulatedDevices, TheVireosCurveThroughTheRadarBuild) {
  connected("VXRHCRV56E50202");
  auto bo = module<TKCRVHARTBOLib::ITKCVECBO>("TKCRVHARTBO");
  ASSERT_TRUE(bo);
  auto client = plat::makeObject<RecordingClient<TKCRVHARTBOLib::ITKCVHBOCallback>>();
  std::int32_t h = -1, reading = 0;
  ASSERT_EQ(bo->Attach(client.get(), &h), plat::S_OK);
  client->lines.clear();
  line_->device.clearTranscript();
  ASSERT_EQ(bo->MakeSingleTransaction(h, &reading), plat::S_OK);
  ASSERT_TRUE(finished(*client));
  EXPECT_EQ(client->lines.front(), "Summary 384 8345 436 586 4099 65535 436 6536 0 60 40 80");
  EXPECT_EQ(partSizes(*client), Lines(16, "Curve 24"));
  EXPECT_EQ(countOf(146), 1u);
  EXPECT_EQ(countOf(145), 16u);
  // The points are the device's samples, the surface's peak where the level puts it.
  std::vector<int> points;
  for (const std::string& l : client->lines) {
    if (!l.starts_with("Curve ")) continue;
    std::istringstream in(l.substr(6));
    for (int v; in >> v;) points.push_back(v);
  }
  ASSERT_EQ(points.size(), 384u);
  for (std::size_t from = 0; from < 384; from += 24) {
    HartEmulator::Request block;
    block.command = 145;
    const std::uint8_t request[] = {0, static_cast<std::uint8_t>(from >> 8),
                                    static_cast<std::uint8_t>(from)};
    block.data = request;
    const HartEmulator::Reply reply = line_->device.exchange(block);
    ASSERT_EQ(reply.size, 26u);
    for (std::size_t k = 0; k < 24; ++k)
      EXPECT_EQ(points[from + k], reply.payload[2 + k]) << from + k;
  }
  const auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
  EXPECT_GT(at(20), 200) << "the fiducial";
  EXPECT_GT(at(188), 150) << "the surface, 3.663 m down the probe";
  EXPECT_GT(at(300), 100) << "the end of the probe";
  EXPECT_LT(at(150), 40);
  ASSERT_EQ(bo->Detach(h), plat::S_OK);
}

}  // namespace
}  // namespace curve_bo_tests
