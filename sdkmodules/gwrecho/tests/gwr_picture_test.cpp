// The echo control's pictures: the composed picture's bands and header column, the legend of
// the interface, the print size, the comment, and the saved bitmap, metafile and printed page.
#include <uemf.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "platform/draw/canvas.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/printer.h"
#include "platform/draw/raster_target.h"
#include "platform/registry/registry.h"
#include "platform/ui/window_paint.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"
#include "sdkmodules/support/comments_form.h"
#include "sdkmodules/support/metafile_context.h"
#include "testing/file_failure.h"
#include "testing/picture_texts.h"
#include "testing/program_run.h"

namespace gwr_echo_tests {
namespace {

// The texts of the composed picture with their places.
std::vector<std::pair<std::string, plat::POINT>> texts(const plat::Canvas& c) {
  std::vector<std::pair<std::string, plat::POINT>> out;
  for (const plat::DrawOp& op : c.ops())
    if (op.kind == plat::OpKind::Text) out.emplace_back(op.text, op.points.at(0));
  return out;
}
std::optional<plat::POINT> placeOf(const plat::Canvas& c, std::string_view text) {
  for (const auto& [t, p] : texts(c))
    if (t == text) return p;
  return std::nullopt;
}
std::vector<std::uint8_t> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GwrEchoPictureTest : public GwrEchoTest {
 protected:
  // The decorations of the picture as its composition draws them, kept as drawing operations.
  const plat::Canvas& decorations() {
    metafile_ = std::make_unique<SdkModuleSupport::MetafileContext>(
        control->pictureWidth(), control->pictureHeight(), plat::RECT{0, 0, 100, 100});
    control->DrawPictureDecorations(metafile_->hDC(), control->pictureExtra());
    return metafile_->drawing();
  }
  std::unique_ptr<SdkModuleSupport::MetafileContext> metafile_;
  // The chart 500 pixels high: the control 719 high.
  void shown() {
    host(1000, 719);
    ready();
    wholeRead();
    for (std::string_view name : {"sensor_serial_number", "tag", "descriptor"}) {
      const std::string value = name == "tag" ? "LT-7" : name == "descriptor" ? "TANK" : "583920";
      bo->client->OnGetVariable(name, Variant(value), "", Variant(), Variant());
      ui.pump();
    }
    settle();
  }
};

TEST_F(GwrEchoPictureTest, AChart500HighGivesA700HighPictureWithItsLegendRowsAt560And590) {
  shown();
  ASSERT_EQ(height("trEchoCurveDisplay"), 500);
  control->ComposeScreenPicture();
  ASSERT_NE(GwrEchoProbe::screenPicture(*control), nullptr);
  EXPECT_EQ(GwrEchoProbe::screenPicture(*control)->height(), 700);
  EXPECT_EQ(GwrEchoProbe::screenPicture(*control)->width(), width("trEchoCurveDisplay") + 160);
  const plat::Canvas* picture = &decorations();
  const auto echo = placeOf(*picture, "Echo curve");
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->y, 560);
  EXPECT_EQ(echo->x, GwrEchoProbe::plotLeft(*control));
  const auto fiducial = placeOf(*picture, "Fiducial");
  ASSERT_TRUE(fiducial);
  EXPECT_EQ(fiducial->y, 590);
  // The header column: each label 20 pixels above its box, the device's texts in the boxes.
  const auto serial = placeOf(*picture, "Serial number");
  ASSERT_TRUE(serial);
  EXPECT_EQ(serial->y, 60);
  EXPECT_GE(serial->x, width("trEchoCurveDisplay"));
  EXPECT_TRUE(placeOf(*picture, "LT-7"));
  EXPECT_TRUE(placeOf(*picture, "583920"));
  EXPECT_TRUE(placeOf(*picture, "TANK"));
  EXPECT_TRUE(placeOf(*picture, "Comments"));
}

TEST_F(GwrEchoPictureTest, TheInterfaceEntriesShowOnlyWhileTheBoxIsTicked) {
  shown();
  EXPECT_FALSE(placeOf(decorations(), "Interface threshold"));
  EXPECT_FALSE(placeOf(decorations(), "Interface level"));
  tick("chkInterfaceIndicators", true);
  EXPECT_TRUE(placeOf(decorations(), "Interface threshold"));
  EXPECT_TRUE(placeOf(decorations(), "Interface level"));
}

TEST(GwrEchoPrintSize, AWideChartPrints11000TwipsWideWithItsHeightScaledAlike) {
  struct Case {
    double chartWidth, chartHeight, width, height;
  };
  for (const Case& c : {Case{600, 500, 9000, 10500}, Case{700, 900, 10500, 13500},
                        Case{1200, 500, 11000, 10500 * 11000 / 18000.0}}) {
    SCOPED_TRACE(c.chartWidth);
    const auto size = TKCRVE5HEchoCurveGUI::printSize(c.chartWidth, c.chartHeight);
    EXPECT_DOUBLE_EQ(size.width, c.width);
    EXPECT_DOUBLE_EQ(size.height, c.height);
  }
}

TEST(GwrEchoComments, ACommentOnTwoLinesIsOneRun) {
  EXPECT_EQ(SdkModuleSupport::withoutLineBreaks("first line\r\nsecond\r\n"), "first linesecond");
  EXPECT_EQ(SdkModuleSupport::withoutLineBreaks("a\rb\nc"), "a\rb\nc");
}

TEST_F(GwrEchoPictureTest, TheCommentsDialogIsMadeOnceAndItsOKKeepsTheText) {
  shown();
  ui.onNextModal([&](plat::HWND dialog) {
    EXPECT_EQ(plat::GetWindowText(dialog), "Comments on the curve");
    // The text box (the first child) gets two lines; OK keeps them.
    plat::HWND box = 0, ok = 0, cancel = 0;
    for (plat::HWND w = plat::FindWindowEx(dialog, 0, ""); w != 0;
         w = plat::FindWindowEx(dialog, w, "")) {
      const std::string text = plat::GetWindowText(w);
      if (text == "OK")
        ok = w;
      else if (text == "Cancel")
        cancel = w;
      else if (box == 0)
        box = w;
    }
    ASSERT_NE(box, 0u);
    ASSERT_NE(ok, 0u);
    EXPECT_NE(cancel, 0u) << "the cancel button's text from the messages file";
    plat::SetWindowText(box, "first\r\nsecond");
    ui.click(ok);
  });
  click("cmdComments");
  ui.pump();
  EXPECT_EQ(GwrEchoProbe::comments(*control), "firstsecond");
  EXPECT_TRUE(placeOf(decorations(), "firstsecond"));
}

class GwrEchoFilesTest : public GwrEchoPictureTest {
 protected:
  GwrEchoFilesTest() {
    plat::registry().createKey(plat::kPrinterSettingsKey).setString("PrintFolder", prints.path());
  }
  testing_support::TempFolder prints;
};

// A saved bitmap is titled with its file's path; the print after it asks the print dialog for
// its PDF file (proposing "<tag> <function>.pdf" in the working folder), is headed with the
// function's title, goes to the file chosen as one landscape page, and the window says where.
TEST_F(GwrEchoFilesTest, ASavedBitmapIsTitledWithItsPathAndAPrintWithTheFunctionsTitle) {
  shown();
  const std::string file = folder.path() + "/echo.bmp";
  ui.prompt().answer({plat::IDOK, file, 1});
  click("cmdSave");
  ui.pump();
  EXPECT_EQ(ui.prompt().questions().back().filter,
            "Windows bitmap (*.bmp)|*.bmp|Enhanced Windows Metafile (*.emf)|*.emf");
  const auto bmp = bytesOf(file);
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(GwrEchoProbe::title(*control), file);
  EXPECT_EQ(control->pictureHeading(), file);
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));

  const std::string printed = folder.path() + "/tank 4.pdf";
  std::string heading;
  ui.prompt().answerWith([&](const plat::Prompt& p) {
    EXPECT_EQ(p.kind, plat::PromptKind::Printer);
    EXPECT_EQ(p.initial, (std::filesystem::current_path() / "LT-7 Echo Curve.pdf").string());
    heading = control->pictureHeading();
    return plat::PromptAnswer{plat::IDOK, printed};
  });
  manager->clearCalls();
  click("cmdPrint");
  ui.pump();
  EXPECT_EQ(heading, "Echo Curve");
  EXPECT_TRUE(std::filesystem::is_empty(prints.path())) << "the chosen file, not the print folder";
  const testing_support::ProgramRun info =
      testing_support::runProgram(folder.path(), {"/usr/bin/pdfinfo", printed});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Pages:           1"), std::string::npos) << info.out;
  double w = 0, h = 0;
  const auto at = info.out.find("Page size:");
  ASSERT_NE(at, std::string::npos);
  std::sscanf(info.out.c_str() + at, "Page size: %lf x %lf", &w, &h);
  EXPECT_GT(w, h) << "landscape";
  EXPECT_EQ(managerCalls("MessageBox"),
            Lines{"MessageBox Echo Curve Printed to:\r\n" + printed + " 1 0 1"});
  // A refresh clears the title.
  click("cmdRefresh");
  ui.pump();
  EXPECT_EQ(GwrEchoProbe::title(*control), "");
}

TEST_F(GwrEchoFilesTest, ASavedMetafileReadsBackRecordByRecord) {
  shown();
  const std::string file = folder.path() + "/echo.emf";
  {
    std::ofstream old(file);
    old << "an older file";
  }
  ui.prompt().answer({plat::IDOK, file, 2});
  click("cmdSave");
  ui.pump();
  const auto emf = bytesOf(file);
  ASSERT_GT(emf.size(), sizeof(U_EMRHEADER));
  const char* p = reinterpret_cast<const char*>(emf.data());
  const char* const limit = p + emf.size();
  std::uint32_t first = 0, last = 0, texts = 0;
  while (p < limit) {
    std::uint32_t size = 0, type = 0;
    ASSERT_TRUE(U_emf_record_sizeok(p, limit, &size, &type, 1));
    if (first == 0) first = type;
    last = type;
    if (type == U_EMR_EXTTEXTOUTW) ++texts;
    p += size;
    if (type == U_EMR_EOF) break;
  }
  EXPECT_EQ(first, static_cast<std::uint32_t>(U_EMR_HEADER));
  EXPECT_EQ(last, static_cast<std::uint32_t>(U_EMR_EOF));
  EXPECT_GT(texts, 10u) << "the legend, the Y numbers and the header boxes";
  const auto* header = reinterpret_cast<const U_EMRHEADER*>(emf.data());
  EXPECT_EQ(header->rclBounds.right + 1, width("trEchoCurveDisplay") + 160);
  EXPECT_EQ(GwrEchoProbe::title(*control), file);
}

TEST_F(GwrEchoFilesTest, ACancelledSaveWritesNothingAndClearsTheTitle) {
  shown();
  ui.prompt().answer({plat::IDCANCEL, ""});
  click("cmdSave");
  ui.pump();
  EXPECT_EQ(GwrEchoProbe::title(*control), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()) ||
              !std::filesystem::exists(folder.path() + "/echo.bmp"));
}

// A picture that cannot be written is said in the window, with the file and the system's
// reason, and leaves no title and no file; a name without an extension gets the chosen type's.
TEST_F(GwrEchoFilesTest, AFileThatCannotBeWrittenIsSaidAndAFileIsOfTheTypeItsNameSays) {
  shown();
  const std::string missing = folder.path() + "/no/such/folder/echo";
  const std::string kept = folder.path() + "/kept.bmp";
  {
    std::ofstream old(kept);
    old << "old";
  }
  ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
  const struct {
    std::string chosen;
    int filter;
    std::string file, reason;
  } rows[] = {
      {missing, 1, missing + ".bmp", "No such file or directory"},
      {missing, 2, missing + ".emf", "No such file or directory"},
      {kept, 2, kept, "Permission denied"},  // the name says a bitmap
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    ui.prompt().answer({plat::IDOK, row.chosen, row.filter});
    ui.prompt().answerButton(plat::IDOK);  // the failure said
    click("cmdSave");
    ui.pump();
    EXPECT_EQ(ui.prompt().unanswered(), 0u);
    testing_support::expectFileFailureSaid(ui.prompt(), control->hWnd(), "Echo Curve",
                                           "The echo curve could not be saved.", row.file,
                                           row.reason);
    EXPECT_EQ(GwrEchoProbe::title(*control), "");
    const auto old = bytesOf(kept);
    EXPECT_EQ(std::string(old.begin(), old.end()), "old");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/no"));
  ::chmod(kept.c_str(), 0644);
  ui.prompt().answer({plat::IDOK, folder.path() + "/k2zoom", 2});
  click("cmdSave");
  ui.pump();
  const auto emf = bytesOf(folder.path() + "/k2zoom.emf");
  ASSERT_GT(emf.size(), 44u);
  EXPECT_EQ(std::string(emf.begin() + 40, emf.begin() + 44), " EMF");
}

using testing_support::PlacedText;

// Each saved picture (bitmap, metafile) and the printed one show the chart's area as the screen
// shows it, zoomed out and zoomed in: the same scales with the same labels at the same places,
// once each (not the chart's own axes under the scales, nor the level scale while zoomed in,
// nor the signal scale's numbers under the Y numbers), the Y numbers, and the markers the
// screen shows. Zoomed in, the screen shows the window's own millimetres from the scroll
// position on.
TEST_F(GwrEchoFilesTest, EachPictureShowsTheScalesAndMarkersTheScreenShows) {
  shown();
  const plat::HWND back = control->Controls().windowOf("picTrendBack");
  for (const bool zoomed : {false, true}) {
    SCOPED_TRACE(zoomed ? "zoomed in" : "zoomed out");
    if (zoomed) {
      click("cmdZoomIn");
      ui.pump();
      plat::putProperty(item("ctrlHScroll"), "Value", Variant(2500));
      ui.pump();
      settle();
    }
    // The chart's area of the trend panel lands at (0, 40) of a picture.
    const plat::RECT chart{19, 1, 19 + static_cast<std::int32_t>(width("trEchoCurveDisplay")),
                           1 + static_cast<std::int32_t>(height("trEchoCurveDisplay"))};
    const auto inChart = [&](const PlacedText& t) {
      return t.x >= chart.left && t.x < chart.right && t.y >= chart.top && t.y < chart.bottom;
    };
    testing_support::SeenTexts seen;
    plat::renderWindow(back, seen);
    std::vector<PlacedText> screen;
    for (const PlacedText& t : seen.texts())
      if (inChart(t)) screen.push_back(t);
    std::sort(screen.begin(), screen.end());
    const auto shows = [&](std::string_view text) {
      return std::any_of(screen.begin(), screen.end(),
                         [&](const PlacedText& t) { return t.text == text; });
    };
    EXPECT_EQ(shows("Level [m]"), !zoomed);
    EXPECT_EQ(shows("2500"), zoomed) << "the window from the scroll position";
    EXPECT_EQ(shows("3700"), zoomed);
    EXPECT_FALSE(shows("1250"));
    EXPECT_TRUE(shows("204")) << "the Y numbers";
    EXPECT_TRUE(shows("Signal"));

    // The metafile, read back: the texts the screen shows, each once, at their places.
    const std::string emf = folder.path() + "/echo.emf";
    ui.prompt().answer({plat::IDOK, emf, 2});
    click("cmdSave");
    ui.pump();
    std::vector<PlacedText> recorded;
    const auto bytes = bytesOf(emf);
    for (PlacedText t : testing_support::metafileTexts(std::string(bytes.begin(), bytes.end()))) {
      t.x += 19;
      t.y -= 39;
      if (inChart(t)) recorded.push_back(t);
    }
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, screen);
    // Its markers (drawn as in every picture) are the ones the screen shows.
    for (std::string_view marker :
         {"picLevelPosition", "picFiducialPosition", "picBlockingDistancePosition"}) {
      const plat::RECT at{static_cast<std::int32_t>(left(marker)) - 19,
                          static_cast<std::int32_t>(top(marker)) + 39,
                          static_cast<std::int32_t>(left(marker) + width(marker)) - 19,
                          static_cast<std::int32_t>(top(marker) + height(marker)) + 39};
      const auto& ops = decorations().ops();
      const bool drawn = std::any_of(ops.begin(), ops.end(), [&](const plat::DrawOp& op) {
        return op.kind == plat::OpKind::FillRect && op.rect == at;
      });
      EXPECT_EQ(drawn, visible(marker)) << marker;
      EXPECT_EQ(visible(marker), !zoomed) << marker;
    }

    // The bitmap (the printed picture is the same composition): the chart's area pixel for
    // pixel as the screen shows it.
    const std::string bmp = folder.path() + "/echo.bmp";
    ui.prompt().answer({plat::IDOK, bmp, 1});
    click("cmdSave");
    ui.pump();
    const auto picture = plat::picturePixels(plat::LoadPicture(bmp).get());
    ASSERT_TRUE(picture);
    plat::RasterTarget onScreen(static_cast<std::int32_t>(width("picTrendBack")),
                                static_cast<std::int32_t>(height("picTrendBack")));
    plat::renderWindow(back, onScreen);
    const plat::Pixmap screenPixels = onScreen.snapshot();
    std::size_t differing = 0;
    for (std::int32_t y = chart.top; y < chart.bottom; ++y)
      for (std::int32_t x = chart.left; x < chart.right; ++x)
        differing += (screenPixels.at(x, y) & 0xFFFFFF) != (picture->at(x - 19, y + 39) & 0xFFFFFF);
    EXPECT_EQ(differing, 0u);
  }
}

}  // namespace
}  // namespace gwr_echo_tests
