// The about page's facts of a DTM without a DTM: the version code from registry texts and
// versions, zero padding, and the pictures' fall-backs on the driver's icon files.
#include <gtest/gtest.h>

#include <string>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/library_versions.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/classes.h"
#include "platform/draw/image_picture.h"
#include "platform/registry/registry.h"
#include "stdctrl/about/dtm_information.h"
#include "stdctrl/about/fuzz/version_code_entry.h"
#include "stdctrl/art/pixel_art.h"
#include "testing/corpus_replay.h"
#include "testing/temp_folder.h"
#include "testing/temp_registry.h"

namespace {

using plat::ComPtr;
using VXRHCRVH__000Ctrl::modDTMInformation::BuildVersionCode;
using VXRHCRVH__000Ctrl::modDTMInformation::DTMInformation;
using VXRHCRVH__000Ctrl::modDTMInformation::GetDTMInformation;
using VXRHCRVH__000Ctrl::modDTMInformation::PadZero;

constexpr std::string_view kCodeDriverKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\VXRHCRVCodeTable.DDDataModel";
constexpr std::string_view kCodeComponentsKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\VAZIruze Edition 2\\Components\\Code device";

using CodeProvider = VXRHCRVH__000Ctrl::fuzz::TextProvider;

// The expected codes write each question mark of a fill-in as "#".
std::string marked(std::string code) {
  for (char& c : code)
    if (c == '#') c = '?';
  return code;
}

class VersionCodeTest : public ::testing::Test {
 protected:
  VersionCodeTest() { clear(); }
  ~VersionCodeTest() override { clear(); }
  static void clear() {
    plat::registry().deleteKey(kCodeDriverKey);
    plat::registry().deleteKey(kCodeComponentsKey);
  }
};

TEST(PadZero, PutsZerosInFrontOfTheTrimmedText) {
  struct Case {
    std::string text;
    std::int16_t length;
    std::string padded;
  };
  const Case cases[] = {
      {"7", 2, "07"},      {"  1E ", 6, "00001E"}, {"12345", 2, "12345"}, {"", 4, "0000"},
      {"00AB", 4, "00AB"}, {"3", 0, "3"},          {" 164", 4, "0164"},   {"x", -1, "x"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(PadZero(text, c.length).toText(), c.padded) << '"' << c.text << '"';
    EXPECT_EQ(text, c.padded) << "written back: \"" << c.text << '"';
  }
}

TEST_F(VersionCodeTest, BuildsTheCodeFromTheRegistryAndTheVersions) {
  struct Case {
    const char* what;
    std::string ddVersion;  // the driver key's value; empty: none
    std::string technical;  // the frame application's description; empty: none
    std::string driver = "1.2.3";
    std::string sdk = "3.4.5";  // empty: none
    std::string code, dd;
  };
  const Case cases[] = {
      {"no entry at all", "", "", "1.2.3", "3.4.5",
       "H/######/####/####S/01020003-05060007-03040005", ""},
      {"a whole DD version", "2-000099-00AB-02-01", "", "1.2.3", "3.4.5",
       "H/000099/00AB/0201S/01020003-05060007-03040005", "000099-00AB-02-01"},
      {"the frame application's description", "", "81:1E;0004:01", "1.2.3", "3.4.5",
       "I/00001E/0004/????S/01020003-05060007-03040005", "1E-0004-01"},
      {"the driver key before the frame application's", "2-1-2-3-4", "81:1E;0004:01", "1.2.3",
       "3.4.5", "H/000001/0002/0304S/01020003-05060007-03040005", "1-2-3-4"},
      {"a profibus type", "131-7-8-9-10", "", "1.2.3", "3.4.5",
       "P2/000007/0008/0910S/01020003-05060007-03040005", "7-8-9-10"},
      {"type 82 counts as HART", "82-7-8-9-10", "", "1.2.3", "3.4.5",
       "H/000007/0008/0910S/01020003-05060007-03040005", "7-8-9-10"},
      {"a type that is no number", "HART-1-2", "", "1.2.3", "3.4.5",
       "H/000001/0002/####S/01020003-05060007-03040005", "1-2"},
      {"a text without dashes", "garbled", "", "1.2.3", "3.4.5",
       "H/garbled/####/####S/01020003-05060007-03040005", "garbled"},
      {"the Vireo's registry text", "2-86-229-2-2", "", " 1.4.164.132", "3.4.5",
       "H/000086/0229/0202S/01040164-05060007-03040005", "86-229-2-2"},
      {"a driver version of one number", "", "", "10", "3.4.5",
       "H/######/####/####S/10######-05060007-03040005", ""},
      {"a two-part SDK version", "", "", "1.2.3", "3.1",
       "H/######/####/####S/01020003-05060007-0301####", ""},
  };
  for (const Case& c : cases) {
    clear();
    if (!c.ddVersion.empty())
      plat::registry().createKey(kCodeDriverKey).setString("DDVersion", c.ddVersion);
    if (!c.sdk.empty()) plat::registry().createKey(kCodeDriverKey).setString("SDKVersion", c.sdk);
    if (!c.technical.empty())
      plat::registry().createKey(kCodeComponentsKey).setString("TechnicalDescription", c.technical);
    auto provider = plat::makeObject<CodeProvider>();
    provider->information->version = c.driver;
    std::string code = "old", dd = "old";
    BuildVersionCode(provider.get(), provider->information.get(), code, dd);
    EXPECT_EQ(code, marked(c.code)) << c.what;
    EXPECT_EQ(dd, c.dd) << c.what;
  }
}

TEST_F(VersionCodeTest, TheCorpusOfVersionTextsBuildsCodesWithoutErrors) {
  EXPECT_GT(testing_support::replayCorpus("stdctrl/about/fuzz/version_code_corpus",
                                          VXRHCRVH__000Ctrl::fuzz::readVersionCode),
            0u);
}

// The fuzz target's process loads no DD object library: a DTM without component models gets
// its code from the texts alone, the missing registry values filled in as always, where no
// class of the DD objects can be made.
TEST_F(VersionCodeTest, ADtmWithoutModelsGetsItsCodeWhereNoDdObjectCanBeMade) {
  const plat::Clsid definitionClass = VXRHartTypes::_CDefinition::clsid;
  const std::string registryBefore = plat::registryPath();
  const auto held = plat::findClass(definitionClass);
  if (held) plat::removeClass(definitionClass);
  {
    testing_support::TempRegistry nothing;  // no server to load the class from either
    EXPECT_THROW(VXRHartTypes::create<VXRHartTypes::_CDefinition>(), plat::ComError);
    auto provider = plat::makeObject<CodeProvider>();
    std::string code = "old", dd = "old";
    EXPECT_NO_THROW(BuildVersionCode(provider.get(), provider->information.get(), code, dd));
    EXPECT_TRUE(code.starts_with(marked("H/######/####/####S/01020003-05060007-"))) << code;
    EXPECT_EQ(dd, "");
  }
  plat::useRegistryFile(registryBefore);
  if (held) plat::addClass(*held);
}

TEST_F(VersionCodeTest, AnEmptySdkVersionIsTheControlLibrarysOwn) {
  plat::registry().createKey(kCodeDriverKey).setString("SDKVersion", "");
  const LibraryVersions::Row& own = *LibraryVersions::libraryVersion("VXRHCRVH__000Ctrl");
  auto pad = [](std::int64_t n, std::size_t width) {
    std::string s = std::to_string(n);
    return std::string(s.size() < width ? width - s.size() : 0, '0') + s;
  };
  auto provider = plat::makeObject<CodeProvider>();
  provider->localVersion = "";
  std::string code, dd;
  BuildVersionCode(provider.get(), provider->information.get(), code, dd);
  EXPECT_EQ(code, marked("H/######/####/####S/01020003-########-" + pad(own.major, 2) +
                         pad(own.minor, 2) + pad(own.revision, 4)));
}

// ---- the pictures

using Dot = VXRHCRVH__000Ctrl::PixelArt<16, 16>;
constexpr Dot dotOf(std::uint8_t ink) {
  Dot d;
  d.fill(ink);
  return d;
}
constexpr Dot kSmallFileDot = dotOf(VXRHCRVH__000Ctrl::kInkRed);
constexpr Dot kBigFileDot = dotOf(VXRHCRVH__000Ctrl::kInkBlue);
constexpr Dot kInformationDot = dotOf(VXRHCRVH__000Ctrl::kInkGreen);

// The colour of a picture's first pixel; 0 for none.
std::uint32_t colourOf(const ComPtr<plat::IPicture>& picture) {
  if (!picture) return 0;
  auto pixels = plat::picturePixels(picture.get());
  return pixels ? pixels->at(0, 0) & 0xFFFFFF : 0;
}

TEST_F(VersionCodeTest, PicturesFallBackOnTheIconFilesAndOnEachOther) {
  const std::uint32_t red = colourOf(pictureOf(kSmallFileDot));
  const std::uint32_t blue = colourOf(pictureOf(kBigFileDot));
  const std::uint32_t green = colourOf(pictureOf(kInformationDot));
  struct Case {
    const char* what;
    bool information;
    const char* smallFile;  // "": none, "bad": damaged
    const char* bigFile;
    std::uint32_t small, big;
  };
  const Case cases[] = {
      {"the information object's alone", true, "", "", green, green},
      {"the information object's before the small file", true, "good", "", green, green},
      {"the big file beside the information object's", true, "", "good", green, blue},
      {"the small file alone", false, "good", "", red, red},
      {"the big file alone", false, "", "good", blue, blue},
      {"both files", false, "good", "good", red, blue},
      {"damaged files", false, "bad", "bad", 0, 0},
      {"a damaged big file", false, "good", "bad", red, red},
      {"nothing", false, "", "", 0, 0},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder folder;
    auto write = [&](const char* kind, const std::string& name, const Dot& dot) {
      if (std::string_view(kind) == "good")
        plat::SavePicture(pictureOf(dot).get(), folder / ("VXRHCRVCodeTable/" + name));
      else if (std::string_view(kind) == "bad")
        folder.make("VXRHCRVCodeTable/" + name, "no picture");
    };
    std::filesystem::create_directories(folder / "VXRHCRVCodeTable");
    for (const char* prefix : {"Device", "Manufacturer"}) {
      write(c.smallFile, std::string(prefix) + ".Ico", kSmallFileDot);
      write(c.bigFile, std::string(prefix) + "Big.Ico", kBigFileDot);
    }
    auto provider = plat::makeObject<CodeProvider>();
    provider->information->serverPath = folder.path();
    if (c.information) {
      provider->information->deviceIcon = pictureOf(kInformationDot);
      provider->information->manufacturerIcon = pictureOf(kInformationDot);
    }
    DTMInformation info;
    ASSERT_TRUE(GetDTMInformation(provider.get(), info)) << c.what;
    EXPECT_EQ(colourOf(info.DeviceIcon), c.small) << c.what;
    EXPECT_EQ(colourOf(info.DeviceIconBig), c.big) << c.what;
    EXPECT_EQ(colourOf(info.ManufacturerIcon), c.small) << c.what;
    EXPECT_EQ(colourOf(info.ManufacturerIconBig), c.big) << c.what;
    EXPECT_EQ(info.DeviceCodePath, folder.path() + "/VXRHCRVCodeTable")
        << c.what << ": one separator";
    EXPECT_EQ(info.DeviceName, "Code device");
    EXPECT_EQ(info.ManufacturerName, "Code maker");
    EXPECT_EQ(info.DeviceDescription, "A device of the code table");
  }
}

}  // namespace
