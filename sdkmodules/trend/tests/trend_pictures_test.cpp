// The trend control's picture button: the chart captured, then written by the chosen file
// type as trend data, a bitmap of the chart's size or a metafile that an outside reader takes.
#include <gtest/gtest.h>

#include <uemf.h>
#include <uemf_safe.h>

#include <cstring>

#include "platform/draw/emf_writer.h"
#include "platform/draw/picture_files.h"
#include "platform/sys/files.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/src/recordings.h"
#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"
#include "testing/scripted_prompt.h"

namespace trend_control_tests {
namespace {

class TrendPictureTest : public TrendControlTest {
 protected:
  void SetUp() override {
    configure({{"1", "level", 0, 10, "FF0000"}}, {"level"});
    variable("level", Variant(1.5), "m", "Level");
    ASSERT_EQ(initialize(), plat::S_OK);
    ui.advance(3000);
  }
  // The picture button with the file and type answered.
  void savePicture(const std::string& path, int type) {
    prompt->answer(plat::PromptAnswer(plat::IDOK, path, type));
    click("cmdSave");
  }
  std::pair<std::int32_t, std::int32_t> chartPixels() {
    plat::RECT r{};
    plat::GetClientRect(window(CRVHARTSDKTrend2::kChartName), &r);
    return {r.right - r.left, r.bottom - r.top};
  }
  std::vector<std::uint8_t> bytes(const std::string& path) {
    const std::string s = plat::readFile(path);
    return {s.begin(), s.end()};
  }
  testing_support::ScopedScriptedPrompt prompt;
};

TEST_F(TrendPictureTest, TheDialogOffersTheThreeTypesAndTheTrendDataTypeWritesTheRecording) {
  const std::string path = folder / "picture.xml";
  savePicture(path, 1);
  const plat::Prompt& asked = prompt->questions().back();
  EXPECT_EQ(asked.title, "Save image to file");
  EXPECT_EQ(asked.filter,
            "Trend Data(*.xml)|*.xml|Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows "
            "Metafile(*.emf)|*.emf");
  EXPECT_EQ(asked.defaultExt, "bmp") << "the picture dialog keeps the extension it had";
  EXPECT_EQ(plat::readFile(path),
            CRVHARTSDKTrend2::TrendDataText(
                trend->chartObject(),
                CRVHARTSDKTrend2::TrendRecorderProbe::trendConfig(*trend).Channels()));
  // After a recording command the default extension is "xml".
  prompt->answerButton(plat::IDCANCEL);
  click("cmdSaveCSV");
  savePicture(folder / "again.xml", 1);
  EXPECT_EQ(prompt->questions().back().defaultExt, "xml");
}

TEST_F(TrendPictureTest, TheBitmapTypeWritesTheChartAtItsSize) {
  const std::string path = folder / "picture.bmp";
  savePicture(path, 2);
  const std::vector<std::uint8_t> file = bytes(path);
  const plat::PictureRead read = plat::readBmp(file);
  ASSERT_TRUE(read.ok()) << plat::faultText(read.fault);
  const auto [width, height] = chartPixels();
  EXPECT_EQ(read.image.width, width);
  EXPECT_EQ(read.image.height, height);
  EXPECT_EQ(file[28], 24) << "24 bits a pixel";
}

TEST_F(TrendPictureTest, TheMetafileTypeHoldsOneImageOnePixelSmallerThanTheChart) {
  const std::string path = folder / "picture.emf";
  savePicture(path, 3);
  const std::vector<std::uint8_t> file = bytes(path);
  ASSERT_GT(file.size(), sizeof(U_EMRHEADER));
  const auto [width, height] = chartPixels();
  const auto* header = reinterpret_cast<const U_EMRHEADER*>(file.data());
  EXPECT_EQ(header->dSignature, U_ENHMETA_SIGNATURE);
  const plat::RECT frame = plat::emfFrameOf(width, height);
  EXPECT_EQ(header->rclFrame.right, frame.right);
  EXPECT_EQ(header->rclFrame.bottom, frame.bottom);
  int images = 0;
  const char* p = reinterpret_cast<const char*>(file.data());
  const char* limit = p + file.size();
  for (;;) {
    std::uint32_t recordSize = 0, type = 0;
    ASSERT_TRUE(U_emf_record_sizeok(p, limit, &recordSize, &type, 1));
    EXPECT_TRUE(U_emf_record_safe(p)) << type;
    if (type == U_EMR_STRETCHDIBITS) {
      ++images;
      const auto* r = reinterpret_cast<const U_EMRSTRETCHDIBITS*>(p);
      EXPECT_EQ(r->Dest.x, 0);
      EXPECT_EQ(r->Dest.y, 0);
      EXPECT_EQ(r->cDest.x, width - 1);
      EXPECT_EQ(r->cDest.y, height - 1);
      EXPECT_EQ(r->cSrc.x, width - 1) << "copied unscaled";
    }
    if (type == U_EMR_EOF) break;
    p += recordSize;
  }
  EXPECT_EQ(images, 1);
}

TEST_F(TrendPictureTest, CancelAtTheOverwriteQuestionOrADialogCancelledAfterNoWritesNothing) {
  const std::string path = folder.make("there.bmp", "old");
  manager->messageBoxAnswer(sdk::sdkMBBcancel);
  savePicture(path, 2);
  EXPECT_EQ(plat::readFile(path), "old");
  EXPECT_EQ(calls({"MessageBox"}).back(),
            "MessageBox Save image to file. Warning A file with this name already exists. "
            "Overwrite?\r\n" +
                path + " 3 6 6")
      << "the question names the file";
  manager->messageBoxAnswer(sdk::sdkMBBno);
  prompt->answer(plat::PromptAnswer(plat::IDOK, path, 2));
  prompt->answerButton(plat::IDCANCEL);
  click("cmdSave");
  EXPECT_EQ(plat::readFile(path), "old");
  EXPECT_EQ(prompt->unanswered(), 0u);
}

}  // namespace
}  // namespace trend_control_tests
