// Echo curves read end to end: a DTM instance of a level transmitter on the stand-in frame,
// connected to its emulated device, whose SDK manager (the stand-in, made by the business object
// through the registry) finds the curve business object in its module map and initialises it
// with the driver's data folder; a recording client reads through the library's communication
// server over the frame's channel, on the manual clock.
#include <cmath>
#include <sstream>

#include "platform/win/win.h"
#include "sdkmodules/curvebo/tests/curve_fixture.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/manual_clock.h"

namespace curve_bo_tests {
namespace {

class EmulatedDevices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerProgramServers();
    testing_support::MessageControlDouble::registerClass();
  }

  // A configured instance of the project's driver, not connected yet.
  void instance(std::string_view project) {
    dtm_ = std::make_unique<testing_support::EmulatedSdkInstance>(project);
  }
  // A configured instance of the project's driver, connected to its emulated device; answers
  // its SDK manager.
  sdk::ISDKManager* connected(std::string_view project) {
    instance(project);
    EXPECT_TRUE(dtm_->connect());
    return dtm_->manager.get();
  }
  // The module the manager hands out for the identifier, asked for with the business object's
  // own status class, as a module asking for it uses.
  template <class Interface>
  ComPtr<Interface> module(std::string_view identifier) {
    return dtm_->module<Interface>(identifier, "TKCRVCOMMONBOLibrary.SDKAsyncStatus");
  }
  HartEmulator::HartDevice& device() { return dtm_->line->device; }
  // Runs the loop until the client has heard the end of a read.
  template <class Client>
  static bool finished(const Client& client, std::size_t ends = 1) {
    return testing_support::EmulatedSdkInstance::runUntil([&] {
      return static_cast<std::size_t>(
                 std::count(client.lines.begin(), client.lines.end(), "Finished")) >= ends;
    });
  }
  // The requests of the device's transcript for a command, as "<request bytes>".
  Lines requests(std::uint16_t command) { return dtm_->requestsOf(command); }
  std::size_t countOf(std::uint16_t command) { return requests(command).size(); }

  testing_support::ScopedManualClock clock_;
  std::unique_ptr<testing_support::EmulatedSdkInstance> dtm_;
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
  device().clearTranscript();
  client->lines.clear();
  std::int32_t reading = 0;
  ASSERT_EQ(bo->MakeSingleTransaction(h, &reading), plat::S_OK);
  EXPECT_EQ(reading, 1);
  ASSERT_TRUE(finished(*client));
  const Lines echo = client->lines;
  EXPECT_EQ(echo.front(), "Summary 301 7750 0 0 3068 0 6250 4250 161 30 75");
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
  EXPECT_EQ(device().transcript().front().command, 199) << "the summary first";

  // With target rejection: the 161 rejection points come in 6 more parts, alternating.
  ASSERT_EQ(bo->SetTargetRejection(h, 1), plat::S_OK);
  device().clearTranscript();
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
  device().clearTranscript();
  ASSERT_EQ(bo->MakeSingleTransaction(h, &reading), plat::S_OK);
  ASSERT_TRUE(finished(*client));
  EXPECT_EQ(client->lines.front(), "Summary 384 8345 436 736 4099 65535 436 6536 0 60 40 80");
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
    const HartEmulator::Reply reply = device().exchange(block);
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

// ---- observed variables ---------------------------------------------------------------------

// The first line a client heard that starts with the prefix; "" when none.
template <class Client>
std::string lineStarting(const Client& client, std::string_view prefix) {
  for (const std::string& l : client.lines)
    if (l.starts_with(prefix)) return l;
  return {};
}

// The number after the prefix of such a line (a value shown as "R4:12.5").
template <class Client>
float numberAfter(const Client& client, std::string_view prefix) {
  const std::string l = lineStarting(client, prefix);
  return l.empty() ? -1.0f : std::stof(l.substr(prefix.size()));
}

// The radar build on the Vireo 3x R2 answers a save-module client's requests with the device's
// values, read for the request where the online data set does not hold them yet; an unknown
// name answers -1.
TEST_F(EmulatedDevices, TheVireoAnswersASaveModulesRequests) {
  connected("VXRHCRV56E50202");
  auto bo = module<TKCRVHARTBOLib::ITKCVECBO>("TKCRVHARTBO");
  ASSERT_TRUE(bo);
  auto client = plat::makeObject<RecordingClient<TKCRVHARTBOLib::ITKCVHBOCallback>>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->AttachSaveModule(client.get(), 1, &h), plat::S_OK);
  // The texts as the device holds them: packed, filled up with blanks to their fields.
  const HartEmulator::DeviceProfile& profile = device().state().profile;
  const auto field = [](std::string text, std::size_t size) {
    text.resize(size, ' ');
    return "'" + text + "'";
  };
  const struct Case {
    const char* name;
    std::string value;
  } cases[] = {
      {"sensor_serial_number", "I4:" + device().driver()->value("sensor_serial_number")},
      {"tag", field(profile.tag, 8)},
      {"descriptor", field(profile.descriptor, 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client->lines.clear();
    std::int32_t r = 0;
    ASSERT_EQ(bo->GetVariable(h, 1, c.name, &r), plat::S_OK);
    EXPECT_EQ(r, 1);
    ASSERT_TRUE(
        testing_support::EmulatedSdkInstance::runUntil([&] { return !client->lines.empty(); }));
    EXPECT_EQ(client->lines.size(), 1u);
    EXPECT_TRUE(
        client->lines[0].starts_with("Variable " + std::string(c.name) + " " + c.value + " "))
        << client->lines[0];
  }
  std::int32_t r = 0;
  ASSERT_EQ(bo->GetVariable(h, 1, "no_such_variable", &r), plat::S_OK);
  EXPECT_EQ(r, -1);
  ASSERT_EQ(bo->DetachSaveModule(h), plat::S_OK);
}

// On the Heron a tank view hears the percent of range with its unit (the DD's text "% " as it
// stands), the primary variable's code (the level, 0, on the shipped tank) and the level in
// metres.
TEST_F(EmulatedDevices, TheHeronsTankView) {
  connected("VXRHCRV56E40101");
  auto bo = module<TKCRVCOMMONBOLibrary::ITKCRVBO>("TKCRVCOMMONBOLibrary");
  ASSERT_TRUE(bo);
  auto view = plat::makeObject<RecordingClient<TKCRVCOMMONBOLibrary::ITKCRVBOCallback>>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->AttachTankView(view.get(), &h), plat::S_OK);
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil([&] {
    return !lineStarting(*view, "MeasType").empty() &&
           !lineStarting(*view, "Variable level_value R4:").empty() &&
           lineStarting(*view, "Variable percent_range R4:").find("'% '") != std::string::npos;
  })) << ::testing::PrintToString(view->lines);
  EXPECT_EQ(lineStarting(*view, "MeasType"), "MeasType 0");
  EXPECT_FLOAT_EQ(numberAfter(*view, "Variable percent_range R4:"),
                  std::stof(device().driver()->value("percent_range")));
  EXPECT_TRUE(
      lineStarting(*view, "Variable percent_range R4:").ends_with(" '% ' 'Percent' 'Percent'"));
  const std::string level = lineStarting(*view, "Variable level_value R4:");
  EXPECT_TRUE(level.ends_with(" 'm' 'level_value' 'Percent'")) << level;
  EXPECT_FLOAT_EQ(numberAfter(*view, "Variable level_value R4:"),
                  std::stof(device().driver()->value("level_value")));
  ASSERT_EQ(bo->DetachTankView(h), plat::S_OK);
}

// On the Vireo 3x R2 the tank view's level is the level in percent of the probe length.
TEST_F(EmulatedDevices, TheVireosTankViewInPercentOfTheProbe) {
  connected("VXRHCRV56E50202");
  auto bo = module<TKCRVHARTBOLib::ITKCVECBO>("TKCRVHARTBO");
  ASSERT_TRUE(bo);
  auto view = plat::makeObject<RecordingClient<TKCRVHARTBOLib::ITKCVHBOCallback>>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->AttachTankView(view.get(), &h), plat::S_OK);
  const float level = std::stof(device().driver()->value("level_value"));
  const float probe = std::stof(device().driver()->value("ProbeLength"));
  const std::string percent = "Variable ProbeLength R4:";
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil([&] {
    return std::abs(numberAfter(*view, percent) - level * 100.0f / probe) < 1e-3f;
  })) << ::testing::PrintToString(view->lines);
  // The last push has the level as it is now, in "%".
  std::string last;
  for (const std::string& l : view->lines)
    if (l.starts_with(percent)) last = l;
  EXPECT_FLOAT_EQ(std::stof(last.substr(percent.size())), level * 100.0f / probe);
  EXPECT_TRUE(last.ends_with(" '%' 'Percent' 'Percent'")) << last;
  ASSERT_EQ(bo->DetachTankView(h), plat::S_OK);
}

// On the Kestrel R2 an echo curve client attached before the connection hears the level's unit
// code once the connection comes.
TEST_F(EmulatedDevices, TheKestrelR2sEchoClientHearsTheUnitsOnConnection) {
  instance("VXRHCRV00005600E20301");
  auto bo = module<TKCRVCOMMONBOLibrary::ITKCRVBO>("TKCRVCOMMONBOLibrary");
  ASSERT_TRUE(bo);
  auto client = plat::makeObject<RecordingClient<TKCRVCOMMONBOLibrary::ITKCRVBOCallback>>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->Attach(client.get(), &h), plat::S_OK);
  EXPECT_EQ(client->lines, Lines{"Units -1"}) << "offline the code is not known";
  ASSERT_TRUE(dtm_->connect());
  ASSERT_TRUE(
      testing_support::EmulatedSdkInstance::runUntil([&] { return client->lines.size() > 1; }));
  EXPECT_EQ(client->lines, (Lines{"Units -1", "Units 45"}));
  ASSERT_EQ(bo->Detach(h), plat::S_OK);
}

}  // namespace
}  // namespace curve_bo_tests
