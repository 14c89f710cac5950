// The echo curves of the emulated level transmitters with their drivers loaded through the
// registry: the summary and curve data commands the emulator answers itself for the Kestrel R2,
// the Kestrel (199, 226) and the Heron (199, 209), the Vireo 3x R2's summary and blocks through its
// driver's definitions, curves that follow the profile's values, and the Kestrels' echo lists
// made of their curves' echoes.
#include <algorithm>
#include <string>
#include <string_view>

#include "standins/emulator/echo_curves.h"
#include "standins/emulator/tests/model_device_fixture.h"

namespace HartEmulatorTest {
namespace {

constexpr std::string_view kEchoModels[] = {"VXRHCRV00005600E20301", "VXRHCRV56E20101",
                                            "VXRHCRV56E40101", "VXRHCRV56E50202"};

std::vector<std::uint16_t> wordsOf(const Bytes& data) {
  std::vector<std::uint16_t> words;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2)
    words.push_back(static_cast<std::uint16_t>(data[i] << 8 | data[i + 1]));
  return words;
}

class EchoCurves : public ModelDeviceTest<kEchoModels> {
 protected:
  // A part of a curve: its data bytes, with response code 0 expected.
  Bytes part(std::uint8_t curve, std::uint16_t index) {
    const HartEmulator::Reply r = ask(dataCommand_, {curve, static_cast<std::uint8_t>(index >> 8),
                                                     static_cast<std::uint8_t>(index)});
    EXPECT_EQ(r.responseCode(), 0) << int(curve) << " " << index;
    return data(r);
  }
  // The whole curve, part by part.
  Bytes curve(std::uint8_t which, std::uint16_t points) {
    Bytes all;
    while (all.size() < points) {
      const Bytes p = part(which, static_cast<std::uint16_t>(all.size()));
      if (p.empty()) break;
      all.insert(all.end(), p.begin(), p.end());
    }
    return all;
  }
  // The point of the highest sample between from and to.
  static std::ptrdiff_t peakIn(const Bytes& c, std::size_t from, std::size_t to) {
    return std::max_element(c.begin() + static_cast<std::ptrdiff_t>(from),
                            c.begin() + static_cast<std::ptrdiff_t>(to)) -
           c.begin();
  }
  std::uint16_t dataCommand_ = 226;
};

TEST_F(EchoCurves, TheSummaryCommandAnswersTheModelsWordsBigEndian) {
  const struct Case {
    std::string_view project;
    std::uint16_t dataCommand;
    std::vector<std::uint16_t> words;
  } cases[] = {
      // points, width, reference, blocking, media (the distance 3.068 m), level offset, end of
      // range (the tank's 6 m and the sensor offset's 0.25 m), rejection end, rejection points,
      // peak threshold, target threshold
      {"VXRHCRV00005600E20301", 226, {301, 7750, 0, 0, 3068, 0, 6250, 4250, 161, 30, 75}},
      {"VXRHCRV56E20101", 226, {301, 7750, 0, 0, 3068, 0, 6250, 4250, 161, 30, 75}},
      // ... the rejection curve from 200 to 1200 mm, then the level's units code (metres)
      {"VXRHCRV56E40101", 209, {201, 2200, 200, 500, 1338, 1700, 1700, 200, 1200, 101, 25, 70, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    model(c.project);
    EXPECT_FALSE(device().driver()->has(199)) << "a command of the emulator, not of the DD";
    EXPECT_FALSE(device().driver()->has(c.dataCommand));
    const HartEmulator::Reply r = ask(199);
    ASSERT_EQ(r.responseCode(), 0);
    EXPECT_EQ(wordsOf(data(r)), c.words);
    dataCommand_ = c.dataCommand;
    EXPECT_EQ(part(0, 0).size(), 32u);
  }
}

// The position words follow the device's values: the distance, the blocking distance, the
// offsets and the tank.
TEST_F(EchoCurves, ThePositionWordsFollowTheDevicesValues) {
  const struct Case {
    std::string_view project;
    std::vector<std::pair<std::string_view, std::string_view>> values;
    std::vector<std::uint16_t> words;  // blocking, media, level offset, end of range
  } cases[] = {
      {"VXRHCRV00005600E20301",
       {{"distance_value", "1.5"},
        {"BlockingDistance", "0.4"},
        {"LevelOffset", "0.2"},
        {"TankHeight", "5"},
        {"SensorOffset", "0.3"}},
       {400, 1500, 200, 5300}},
      {"VXRHCRV56E40101",
       {{"distance_value", "0.8"}, {"blocking_dist", "0.35"}, {"level_offset", "0.1"}},
       {550, 1000, 1600, 1700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    model(c.project);
    for (const auto& [name, value] : c.values) device().driver()->setValue(name, value);
    const std::vector<std::uint16_t> words = wordsOf(data(ask(199)));
    ASSERT_GE(words.size(), 7u);
    EXPECT_EQ(std::vector<std::uint16_t>(words.begin() + 3, words.begin() + 7), c.words);
  }
}

TEST_F(EchoCurves, ACurvePartIsUpTo32PointsFromItsIndex) {
  model("VXRHCRV00005600E20301");
  const struct Case {
    Bytes request;
    std::uint8_t code;
    std::size_t points;
  } cases[] = {
      {{}, HartEmulator::kTooFewBytes, 0},
      {{0, 0}, HartEmulator::kTooFewBytes, 0},
      {{0, 0, 0}, 0, 32},
      {{0, 0x01, 0x20}, 0, 13},                               // 288: the last 13 of 301
      {{0, 0x01, 0x2C}, 0, 1},                                // 300
      {{0, 0x01, 0x2D}, HartEmulator::kInvalidSelection, 0},  // 301: past the end
      {{1, 0, 0}, 0, 32},
      {{1, 0, 160}, 0, 1},
      {{1, 0, 161}, HartEmulator::kInvalidSelection, 0},
      {{2, 0, 0}, HartEmulator::kInvalidSelection, 0},  // no third curve
      {{0, 0, 0, 7}, 0, 32},                            // a byte more is not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.request));
    const HartEmulator::Reply r = ask(226, c.request);
    EXPECT_EQ(r.responseCode(), c.code);
    EXPECT_EQ(data(r).size(), c.points);
  }
}

// The echo list's echoes: the surface at 3.068 m, a weld seam at 1.94 m and the tank's top at
// 0.31 m from the reference, where the curve begins, 25.83 mm a point; the rejection curve
// (26.56 mm a point) shows the seam and the top, not the surface.
TEST_F(EchoCurves, TheKestrelsCurvesShowTheEchoListsEchoes) {
  model("VXRHCRV00005600E20301");
  const Bytes echo = curve(0, 301);
  ASSERT_EQ(echo.size(), 301u);
  const Bytes rejection = curve(1, 161);
  ASSERT_EQ(rejection.size(), 161u);
  for (const Bytes* c : {&echo, &rejection})
    for (std::uint8_t v : *c) EXPECT_LE(v, 100);
  // Peaks lie between points: the highest sample is the nearest point or its neighbour.
  EXPECT_NEAR(peakIn(echo, 30, 301), 118.8, 1) << "the surface, the strongest echo past the ring";
  EXPECT_GE(echo[119], 62);
  EXPECT_NEAR(peakIn(echo, 60, 110), 75.1, 1) << "the weld seam";
  EXPECT_NEAR(peakIn(rejection, 60, 100), 73.0, 1) << "the weld seam on the rejection curve";
  EXPECT_LE(*std::max_element(rejection.begin() + 100, rejection.end()), 12) << "no surface";
  EXPECT_GE(echo[0], 60) << "the ring-down at the sensor reference point";
  for (std::size_t i = 200; i < 301; ++i) {
    EXPECT_GE(echo[i], 5);
    EXPECT_LE(echo[i], 12) << "the noise floor past the echoes, at " << i;
  }
}

// The Kestrels list the curve's three echoes (command 155, list 0 from echo 1) as levels while
// their echo list mode is 0 and as distances from the reference while it is 1 (written by 152);
// the curve itself stays in distance whatever the mode, and its surface lies where echo 1 says.
TEST_F(EchoCurves, TheKestrelsListTheCurvesEchoesInTheFormTheirModeSays) {
  for (std::string_view project : {"VXRHCRV00005600E20301", "VXRHCRV56E20101"}) {
    SCOPED_TRACE(project);
    model(project);
    const auto list = [&] {
      const Bytes d = data(ask(155, {0, 0}));
      std::vector<float> echoes;
      HartEmulator::ByteReader r(d);
      for (int k = 0; k < 3 && d.size() >= 12; ++k) echoes.push_back(r.f32());
      return echoes;
    };
    const Bytes curveBefore = curve(0, 301);
    EXPECT_EQ(list(), (std::vector<float>{3.182f, 4.31f, 5.94f})) << "levels of 6.25 m less";
    ASSERT_EQ(ask(152, {1}).responseCode(), 0);
    ASSERT_EQ(device().driver()->value("echo_list_mode"), "1");
    const std::vector<float> distances = list();
    EXPECT_EQ(distances, (std::vector<float>{3.068f, 1.94f, 0.31f})) << "distances";
    const Bytes curveAfter = curve(0, 301);
    EXPECT_EQ(curveAfter, curveBefore) << "the mode changes the list, not the curve";
    ASSERT_FALSE(distances.empty());
    EXPECT_NEAR(peakIn(curveAfter, 30, 301) * 7.75 / 300, distances[0], 7.75 / 300);
    // The list follows the device's distance, in either form.
    device().driver()->setValue("distance_value", "2.5");
    EXPECT_FLOAT_EQ(list().at(0), 2.5f);
    ASSERT_EQ(ask(152, {0}).responseCode(), 0);
    EXPECT_FLOAT_EQ(list().at(0), 3.75f);
  }
}

TEST_F(EchoCurves, TheHeronsSurfaceIsWhereItsDistanceIs) {
  model("VXRHCRV56E40101");
  dataCommand_ = 209;
  const Bytes echo = curve(0, 201);
  ASSERT_EQ(echo.size(), 201u);
  // 200 + 1138 mm at 11 mm a point; the floor at 200 + 1500 mm.
  EXPECT_NEAR(peakIn(echo, 60, 201), 121.6, 1);
  EXPECT_GE(echo[155], 12);
  device().driver()->setValue("distance_value", "0.6");
  const Bytes higher = curve(0, 201);
  EXPECT_NEAR(peakIn(higher, 60, 201), 72.7, 1);
  EXPECT_NEAR(peakIn(higher, 100, 150), 127.3, 1) << "its multiple, twice as far";
}

// The Heron lists the curve's three echoes (command 184: each echo's value and strength) as
// distances from the transducer's face while its echo list mode is 0 and as levels (the range
// less the distance, plus the level offset) while it is 1 (written by 182); each distance is
// where the curve has that echo's peak, and the mode changes the list, not the curve.
TEST_F(EchoCurves, TheHeronListsTheCurvesEchoesInTheFormItsModeSays) {
  model("VXRHCRV56E40101");
  dataCommand_ = 209;
  const auto list = [&] {
    const HartEmulator::Reply r = ask(184);
    EXPECT_EQ(r.responseCode(), 0);
    const Bytes d = data(r);
    std::vector<double> echoes;
    HartEmulator::ByteReader in(d);
    for (int k = 0; k < 3 && d.size() >= 15; ++k) {
      echoes.push_back(in.f32());
      in.skip(1);
    }
    return echoes;
  };
  const auto expectList = [&](const std::vector<double>& expected, const char* what) {
    const std::vector<double> got = list();
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-5) << what;
  };
  device().driver()->setValue("distance_value", "0.6");
  const std::vector<double> distances = {0.6, 1.2, 1.5};
  expectList(distances, "the surface, its multiple and the floor as distances");
  // Points of 11 mm from 200 mm before the face; a weak echo's peak may sit a point off in the
  // noise.
  const Bytes before = curve(0, 201);
  ASSERT_EQ(before.size(), 201u);
  const auto distanceAt = [](std::ptrdiff_t point) { return (point * 11.0 - 200) / 1000; };
  EXPECT_NEAR(distanceAt(peakIn(before, 60, 100)), distances[0], 0.011);
  EXPECT_NEAR(distanceAt(peakIn(before, 100, 145)), distances[1], 0.011);
  EXPECT_NEAR(distanceAt(peakIn(before, 145, 165)), distances[2], 0.022);
  ASSERT_EQ(ask(182, {1}).responseCode(), 0);
  ASSERT_EQ(device().driver()->value("echo_list_mode"), "1");
  expectList({0.9, 0.3, 0.0}, "levels above the floor 1.5 m from the face");
  device().driver()->setValue("level_offset", "0.25");
  expectList({1.15, 0.55, 0.25}, "levels with the offset");
  EXPECT_EQ(curve(0, 201), before);
  ASSERT_EQ(ask(182, {0}).responseCode(), 0);
  expectList(distances, "distances again");
}

// The Vireo's summary through its driver's definition of 146: the level's position on the probe
// follows the level (2.437 m on a 6.1 m probe: 3.663 m below the reference at 436 mm).
TEST_F(EchoCurves, TheVireosSummaryPutsTheSurfaceWhereTheLevelIs) {
  model("VXRHCRV56E50202");
  const HartEmulator::Reply r = ask(146);
  ASSERT_EQ(r.responseCode(), 0);
  const Bytes d = data(r);
  ASSERT_EQ(d.size(), 21u);
  EXPECT_EQ(wordsOf(Bytes(d.begin(), d.begin() + 18)),
            (std::vector<std::uint16_t>{384, 8345, 436, 736, 4099, 65535, 436, 6536, 0}));
  EXPECT_EQ(Bytes(d.begin() + 18, d.end()), (Bytes{60, 40, 80}));
  device().driver()->setValue("level_value", "4");
  EXPECT_EQ(wordsOf(data(ask(146)))[4], 2536);
  // The block around the surface holds its peak.
  const Bytes block = data(ask(145, {0, 0x00, 0x70}));  // from point 112
  ASSERT_EQ(block.size(), 24u);
  EXPECT_NEAR(peakIn(block, 0, 24), 116.4 - 112, 1);
}

}  // namespace
}  // namespace HartEmulatorTest
