// The tank view's files as the drivers ship them and its fuzz corpus: every "TankViewConfig.XML"
// of the data folders validates against data/schemas/TankViewConfig.xsd (xmllint) and its
// messages file beside it against data/schemas/CVModuleMessages.xsd, with every text the view
// and the configuration's modes ask for in each language; the schema takes the well-formed seeds
// of the corpus and refuses the faulty ones; the reader reads every seed or refuses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "sdkmodules/tankview/fuzz/config_fuzz_entry.h"
#include "sdkmodules/tankview/src/tank_labels.h"
#include "sdkmodules/tankview/tests/tank_configuration_probe.h"
#include "testing/corpus_replay.h"
#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

bool validates(const fs::path& file, std::string_view schema, std::string* why = nullptr) {
  testing_support::TempFolder scratch;
  const testing_support::ProgramRun r = testing_support::runProgram(
      scratch.path(),
      {"/usr/bin/xmllint", "--noout", "--schema",
       (testing_support::sourceTree() / "data/schemas" / schema).string(), file.string()});
  if (why) *why = r.err;
  return r.status == 0 && r.err.find("validates") != std::string::npos;
}

TEST(TankViewFiles, EveryShippedConfigurationAndItsMessagesAreCompleteInEachLanguage) {
  int shipped = 0;
  for (const auto& e : fs::recursive_directory_iterator(testing_support::sourceTree() / "data")) {
    if (!e.is_regular_file() || e.path().filename() != "TankViewConfig.XML") continue;
    ++shipped;
    SCOPED_TRACE(e.path().string());
    std::string why;
    EXPECT_TRUE(validates(e.path(), "TankViewConfig.xsd", &why)) << why;
    const fs::path messages = e.path().parent_path() / "CVTankMessages.xml";
    EXPECT_TRUE(validates(messages, "CVModuleMessages.xsd", &why)) << why;

    CRVTankView_E4::clsConfiguration configuration;
    configuration.ReadConfiguration(e.path().string());
    ASSERT_TRUE(CRVTankView_E4::TankConfigurationProbe::modes(configuration));
    std::vector<std::string> keys = {"Message.Header", "Message.Output", "Message.ParametersGroup"};
    for (const CRVTankView_E4::clsMode& m :
         *CRVTankView_E4::TankConfigurationProbe::modes(configuration)) {
      keys.push_back(m.SourceTempLabelRef);
      if (m.IsShowMessage) keys.push_back(m.MessageRef);
    }
    CRVTankView_E4::clsXmlParameters labels;
    ASSERT_TRUE(labels.ReadLabelsFromText(testing_support::TempFolder::read(messages)));
    for (std::string_view language : {"en", "de", "ru"}) {
      labels.LanguageId(language);
      for (const std::string& key : keys)
        EXPECT_NE(labels.GetLabel(key), CRVTankView_E4::kLabelNotFound) << language << " " << key;
    }
    // The pictures the entries name are drawn by the build, never kept beside the file.
    for (std::string_view key : {"DevicePicture", "DeviceIcon"}) {
      std::string file;
      configuration.TakeEntry(key, file);
      EXPECT_FALSE(fs::exists(e.path().parent_path() / file)) << file;
    }
  }
  EXPECT_EQ(shipped, 1) << "the Heron's";
}

TEST(TankViewFiles, TheSchemaTakesTheWellFormedSeedsAndRefusesTheFaultyOnes) {
  struct Case {
    const char* seed;
    bool valid;
  };
  const Case cases[] = {
      {"heron.xml", true},
      {"data_without_attribute.xml", false},
      {"data_without_value.xml", false},
      {"repeated_key.xml", false},
      {"bad_enum.xml", false},
      {"repeated_mode.xml", false},
      {"not_well_formed.xml", false},
      {"other_root.xml", false},
      {"empty.xml", false},
      {"numbers.xml", false},
  };
  const fs::path corpus = testing_support::sourceTree() / "sdkmodules/tankview/fuzz/config_corpus";
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(validates(corpus / c.seed, "TankViewConfig.xsd", &why), c.valid) << c.seed << why;
  }
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/tankview/fuzz/config_corpus",
                                          &tank_view_fuzz::configurationEntry),
            0u);
}

// The Heron's tank pictures show the vessel and its contents alone, from edge to edge: no text
// (the view writes the percent beside the picture, to its own resolution, while a picture stands
// for every percent near its step) and hardly a margin, since the view stretches the picture over
// its canvas.
TEST(TankViewFiles, TheHeronsTankPicturesShowTheTankAloneFromEdgeToEdge) {
  // Background, walls, liquid and its surface, as 0xAARRGGBB.
  const std::set<std::uint32_t> drawn = {0xFFFFFFFF, 0xFF404040, 0xFF3080D0, 0xFF60B0F0};
  for (int step = 0; step <= 100; step += 5) {
    const fs::path file = fs::path(testing_support::buildDir()) / "lib" / "VXRHCRV56E40101" /
                          ("Tank_" + std::to_string(step) + ".bmp");
    SCOPED_TRACE(file.string());
    const std::string bytes = testing_support::TempFolder::read(file.string());
    const plat::PictureRead picture =
        plat::readBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(picture.ok()) << plat::faultText(picture.fault);
    const plat::Pixmap& p = picture.image;
    std::set<std::uint32_t> others;
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (std::int32_t y = 0; y < p.height; ++y)
      for (std::int32_t x = 0; x < p.width; ++x) {
        const std::uint32_t c = p.at(x, y);
        if (!drawn.contains(c)) others.insert(c);
        if (c == 0xFFFFFFFF) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_TRUE(others.empty()) << others.size() << " colours of no part of the tank";
    EXPECT_LE(left, 8);
    EXPECT_GE(right, p.width - 9);
    EXPECT_LE(top, 8);
    EXPECT_GE(bottom, p.height - 9);
  }
}

}  // namespace
