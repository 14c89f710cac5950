// The echo curve picture: the document's size, the bitmap and the metafile written through the
// save question and read back by independent readers, the overwrite question, the failures that
// leave the old file as it was, the print, the frame's parts and the drawing routines.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/draw/gdi_objects.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/printer.h"
#include "platform/draw/raster_target.h"
#include "platform/registry/registry.h"
#include "platform/ui/window_paint.h"
#include "sdkmodules/echocurve/src/frame_drawing.h"
#include "sdkmodules/echocurve/tests/echo_control_fixture.h"
#include "sdkmodules/support/picture_canvas.h"
#include "testing/file_failure.h"
#include "testing/pdf_info.h"
#include "testing/picture_texts.h"
#include "testing/temp_registry.h"

extern "C" {
#include <uemf.h>
#include <uemf_safe.h>
}

namespace echo_control_tests {
namespace {

namespace fs = std::filesystem;
using ECHO_CURVE_GUI::DocumentHeight;
using ECHO_CURVE_GUI::PrintedSize;
using SdkModuleSupport::PictureCanvas;

// The texts of the frame, added to the fixture's messages file.
constexpr std::string_view kFrameMessages = R"(
    <Message id="Message.SerialNumber">Serial number</Message>
    <Message id="Message.Tag">Tag</Message>
    <Message id="Message.Descriptor">Descriptor</Message>
    <Message id="Message.Date">Date</Message>
    <Message id="Message.Time">Time</Message>
    <Message id="Message.Comments">Comments</Message>
    <Message id="EchoCurve">Echo Curve</Message>
    <Message id="TitleSaveToFile">Save the echo curve</Message>
    <Message id="SaveDlgExists">The file exists. Replace it?</Message>
    <Message id="SaveFailed">The echo curve could not be saved.</Message>
    <Message id="PrintedTo">Printed to:</Message>)";

std::string frameMessages() {
  std::string text(kEchoTestMessages);
  const std::string section = "<LCID id=\"en\">";
  text.insert(text.find(section) + section.size(), kFrameMessages);
  return text;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixels of a picture, 0x00RRGGBB.
struct Image {
  std::int32_t width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF;
  }
};
Image imageOf(plat::IPicture* picture) {
  const auto p = plat::picturePixels(picture);
  if (!p) return {};
  return {p->width, p->height, p->pixels};
}
Image imageOf(const PictureCanvas& c) { return {c.width(), c.height(), c.pixels()}; }

class EchoPicture : public EchoControlTest {
 protected:
  EchoPicture() { folder.make("CVEchoMessages.xml", frameMessages()); }

  // The control at its smallest canvas after a whole read of the summary's curve, the
  // device's identification known, the layout settled.
  TKCVEchoCtrl& shown(const EchoSummary& s = {}) {
    host(802, 600);
    started();
    push("serial_number", Variant("SN-4711"));
    push("tag", Variant("LT-101"));
    push("descriptor", Variant("Tank 3"));
    wholeRead(s);
    ui.advance(1000);
    return *control;
  }
  Image chartImage() {
    return imageOf(plat::query<plat::IPicture>(chartGet(trend(), tr::Picture).objectPtr()).get());
  }
  Image markerImage(std::string_view name) {
    return imageOf(plat::query<plat::IPicture>(property(name, "Picture").objectPtr()).get());
  }
  // Whether the document shows the marker's picture at its place (-79, +39).
  bool showsMarker(const Image& doc, std::string_view name) {
    const Image m = markerImage(name);
    const std::int32_t x0 = static_cast<std::int32_t>(std::nearbyint(left(name) - 79));
    const std::int32_t y0 = static_cast<std::int32_t>(std::nearbyint(top(name) + 39));
    for (std::int32_t y = 0; y < m.height; ++y)
      for (std::int32_t x = 0; x < m.width; ++x)
        if (doc.at(x0 + x, y0 + y) != m.at(x, y)) return false;
    return true;
  }
  // The document as the Print and Save commands make it.
  Image document() {
    control->MakeScreenShot();
    return imageOf(EchoControlProbe::document(*control));
  }
  std::int32_t chartWidth() { return static_cast<std::int32_t>(width("trEchoCurveDisplay")); }
  void saveAs(const std::string& path, int filterIndex) {
    ui.prompt().answer(plat::PromptAnswer(plat::IDOK, path, filterIndex));
    click("cmdSave");
  }
  // The plot area of the chart (left, top, width, height).
  std::array<std::int32_t, 4> plot() {
    std::array<std::int32_t, 4> p{};
    ECHO_CURVE_GUI::chart::call(trend(), tr::GetPlotArea,
                                {Variant::byRef(&p[0]), Variant::byRef(&p[1]),
                                 Variant::byRef(&p[2]), Variant::byRef(&p[3])});
    return p;
  }
  Lines questions() { return managerCalls("MessageBox"); }
};

TEST(EchoPictureGeometry, TheDocumentIsAtLeast700HighAndTheChartFitsThePrintableBox) {
  struct HeightCase {
    double chart;
    std::int32_t document;
  };
  for (const HeightCase& c : {HeightCase{300, 700}, HeightCase{500, 740}, HeightCase{345, 700},
                              HeightCase{460, 700}, HeightCase{461, 701}})
    EXPECT_EQ(DocumentHeight(c.chart), c.document) << c.chart;
  struct PrintCase {
    double w, h;
    plat::SIZE printed;
  };
  for (const PrintCase& c :
       {PrintCase{13500, 6750, {15000, 7500}}, PrintCase{4500, 6000, {8250, 11000}},
        PrintCase{15000, 11000, {15000, 11000}}, PrintCase{1500, 1100, {15000, 11000}}})
    EXPECT_EQ(PrintedSize(c.w, c.h), c.printed) << c.w << " x " << c.h;
}

TEST_F(EchoPicture, TheDocumentTakesTheChartsSizeAndTheSmallestCanvasGives859By700) {
  shown();
  EXPECT_EQ(chartWidth(), 699);
  EXPECT_EQ(control->documentSize(), (plat::SIZE{859, 700}));
  control->Controls().Move("trEchoCurveDisplay", 79, 1, 400, 300);
  EXPECT_EQ(control->documentSize(), (plat::SIZE{560, 700}));
  control->Controls().Move("trEchoCurveDisplay", 79, 1, 600, 500);
  EXPECT_EQ(control->documentSize(), (plat::SIZE{760, 740}));
}

TEST_F(EchoPicture, ABitmapHoldsTheChartAndTheFrameAtTheirPlaces) {
  shown();
  // A caption short enough for the third legend column to end inside the document.
  plat::putProperty(item("lblEchoRejectionCurve"), "Caption", Variant("Rejection"));
  const std::string path = folder.path() + "/echo.bmp";
  saveAs(path, 1);
  EXPECT_EQ(ui.prompt().questions().back().filter,
            "Windows bitmap (*.bmp)|*.bmp|Enhanced Windows Metafile (*.emf)|*.emf");
  EXPECT_EQ(EchoControlProbe::fileName(*control), path);
  EXPECT_TRUE(questions().empty());
  const Image doc = imageOf(plat::LoadPicture(path).get());
  ASSERT_EQ(doc.width, 859);
  ASSERT_EQ(doc.height, 700);
  EXPECT_EQ(EchoControlProbe::document(*control).width(), 49)
      << "the canvas is cleared after the command";

  // The chart at (0, 40), but where the scales and markers lie over it.
  const Image chart = chartImage();
  std::vector<char> covered(static_cast<std::size_t>(859) * 700, 0);
  for (std::string_view name :
       {"Scale2", "Scale1", "picTargetAmplitude", "picBlockingDistancePosition", "picMediaPosition",
        "picLevelOffset"}) {
    const auto l = static_cast<std::int32_t>(left(name) - 79);
    const auto t = static_cast<std::int32_t>(top(name) + 39);
    const auto r = static_cast<std::int32_t>(l + width(name));
    const auto bottom = static_cast<std::int32_t>(t + height(name));
    for (std::int32_t y = std::max(t, 0); y < std::min(bottom, 700); ++y)
      for (std::int32_t x = std::max(l, 0); x < std::min(r, 859); ++x)
        covered[static_cast<std::size_t>(y) * 859 + x] = 1;
  }
  const auto [px, py, pw, ph] = plot();
  const std::int32_t ys = static_cast<std::int32_t>(std::nearbyint(height("Scale1") + ph + 60));
  std::int32_t differing = 0;
  for (std::int32_t y = 40; y < std::min(ys, 40 + chart.height); ++y)
    for (std::int32_t x = 0; x < chart.width; ++x)
      if (!covered[static_cast<std::size_t>(y) * 859 + x] && doc.at(x, y) != chart.at(x, y - 40))
        ++differing;
  EXPECT_EQ(differing, 0);

  // The margins in the chart's background, the markers in range at their places.
  const std::uint32_t b = chart.at(2, 2);
  EXPECT_EQ(doc.at(3, 3), b);
  EXPECT_EQ(doc.at(858, 699), b);
  for (std::string_view marker :
       {"picTargetAmplitude", "picBlockingDistancePosition", "picMediaPosition", "picLevelOffset"})
    EXPECT_TRUE(showsMarker(doc, marker)) << marker;

  // The title (the file's name) over the chart's middle, in black.
  std::int32_t titleInk = 0, minX = 859, maxX = 0;
  for (std::int32_t y = 20; y < 40; ++y)
    for (std::int32_t x = 0; x < 859; ++x)
      if (doc.at(x, y) == 0) {
        ++titleInk;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  EXPECT_GT(titleInk, 0);
  EXPECT_NEAR((minX + maxX) / 2.0, 699 / 2.0, 8);

  // The identification boxes: white, framed in black one pixel outside left and top and on
  // their exclusive right and bottom edges.
  for (std::int32_t top : {80, 140, 200, 260, 320}) {
    EXPECT_EQ(doc.at(704 + 100, top + 10), 0xFFFFFFu) << top;
    EXPECT_EQ(doc.at(703, top + 10), 0u) << top;
    EXPECT_EQ(doc.at(704 + 150, top + 10), 0u) << top;
    EXPECT_EQ(doc.at(704 + 100, top - 1), 0u) << top;
    EXPECT_EQ(doc.at(704 + 100, top + 20), 0u) << top;
    EXPECT_EQ(doc.at(704 + 100, top + 21), b) << top;
  }
  // The comments box below the legend, from the plot's left to the right column's.
  EXPECT_EQ(doc.at(px - 1, 600), 0u);
  EXPECT_EQ(doc.at(px + pw + 155, 600), 0u);
  EXPECT_EQ(doc.at(px + 10, 690), 0xFFFFFFu);
  // The legend's first sample line in black across the middle of its box (y 500 + 7.5 -> 508).
  std::int32_t column = 0;
  {
    PictureCanvas measure(1, 1, 0xFFFFFF);
    plat::SIZE s{};
    plat::GetTextExtentPoint32(measure.hDC(), caption("lblEchoRejectionCurve"), &s);
    column = s.cx + 110;
  }
  const std::int32_t sample = px + column - 65;
  EXPECT_EQ(doc.at(sample + 15, 508), 0u);
  EXPECT_EQ(doc.at(sample + column + 15, 508), 0x0000FFu) << "the threshold in blue";
  EXPECT_EQ(doc.at(sample + 2 * column + 15, 508), 0xFF0000u) << "the rejection curve in red";
  EXPECT_EQ(doc.at(sample + 15, 520), b);
  // The second row's samples run down the middle of their boxes (x + 15).
  EXPECT_EQ(doc.at(sample + 15, 535), 0x816633u) << "the blocking distance in brown";
  EXPECT_EQ(doc.at(sample + 5, 535), b);
}

struct EmfRecord {
  std::uint32_t type;
  const char* data;
};
std::vector<EmfRecord> emfRecords(const std::string& bytes) {
  std::vector<EmfRecord> out;
  const char* p = bytes.data();
  const char* limit = p + bytes.size();
  while (p < limit) {
    std::uint32_t size = 0, type = 0;
    if (!U_emf_record_sizeok(p, limit, &size, &type, 1) || !U_emf_record_safe(p)) {
      ADD_FAILURE() << "a damaged record";
      break;
    }
    out.push_back({type, p});
    p += size;
    if (type == U_EMR_EOF) break;
  }
  return out;
}
std::string emfText(const EmfRecord& r) {
  const auto* t = reinterpret_cast<const U_EMREXTTEXTOUTW*>(r.data);
  const auto* chars = reinterpret_cast<const std::uint16_t*>(r.data + t->emrtext.offString);
  std::string out;
  for (std::uint32_t i = 0; i < t->emrtext.nChars; ++i) out.push_back(static_cast<char>(chars[i]));
  return out;
}

TEST_F(EchoPicture, AMetafileRecordsTheChartTheScalesAndTheSameFrame) {
  shown();
  const std::string path = folder.path() + "/echo.emf";
  saveAs(folder.path() + "/echo", 2);  // the chosen type's extension
  const std::string bytes = fileText(path);
  const std::vector<EmfRecord> records = emfRecords(bytes);
  ASSERT_GT(records.size(), 2u);
  ASSERT_EQ(records.front().type, U_EMR_HEADER);
  const auto* h = reinterpret_cast<const U_EMRHEADER*>(records.front().data);
  // The reference context is the display: 1024 x 768 pixels, 271 x 203 millimetres.
  EXPECT_EQ(h->rclFrame.left, 0);
  EXPECT_EQ(h->rclFrame.right, 22707) << "858 x 271 x 100 / 1024";
  EXPECT_EQ(h->rclFrame.bottom, 18476) << "699 x 203 x 100 / 768";
  EXPECT_EQ(h->rclBounds.right, 858);
  EXPECT_EQ(h->rclBounds.bottom, 699);

  std::vector<std::string> texts;
  std::vector<std::int32_t> fontHeights;
  std::size_t polylines = 0, pictures = 0;
  std::vector<U_RECTL> boxes;
  for (const EmfRecord& r : records) {
    switch (r.type) {
      case U_EMR_EXTTEXTOUTW: texts.push_back(emfText(r)); break;
      case U_EMR_POLYLINE:
      case U_EMR_POLYLINE16: ++polylines; break;
      case U_EMR_STRETCHDIBITS: ++pictures; break;
      case U_EMR_RECTANGLE:
        boxes.push_back(reinterpret_cast<const U_EMRRECTANGLE*>(r.data)->rclBox);
        break;
      case U_EMR_EXTCREATEFONTINDIRECTW:
        fontHeights.push_back(
            reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW*>(r.data)->elfw.elfLogFont.lfHeight);
        break;
      default: break;
    }
  }
  const auto has = [&](std::string_view t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_GT(polylines, 0u) << "the curves, drawn by the chart";
  EXPECT_TRUE(has(path)) << "the title";
  EXPECT_TRUE(has("Amplitude")) << "the vertical scale's caption, drawn by the scale";
  EXPECT_TRUE(has("100")) << "its top number";
  for (std::string_view t : {"Serial number", "SN-4711", "LT-101", "Tank 3", "Comments",
                             "Echo curve", "Blocking distance"})
    EXPECT_TRUE(has(t)) << t;
  EXPECT_EQ(pictures, 4u) << "the four markers in range";
  EXPECT_NE(std::find(fontHeights.begin(), fontHeights.end(), -16), fontHeights.end())
      << "the title font: 12 points at 96 pixels an inch";
  EXPECT_NE(std::find(fontHeights.begin(), fontHeights.end(), -13), fontHeights.end())
      << "the legend font: 10 points";
  // The identification boxes where the bitmap has them.
  for (std::int32_t top : {80, 140, 200, 260, 320})
    EXPECT_NE(std::find_if(boxes.begin(), boxes.end(),
                           [&](const U_RECTL& r) { return r.left == 704 && r.top == top; }),
              boxes.end())
        << top;
}

TEST_F(EchoPicture, AnExistingFileIsAskedAboutAndNoKeepsItWhileTheNameBecomesTheTitle) {
  shown();
  const std::string path = folder.make("old.bmp", "old picture");
  manager->messageBoxAnswer(sdk::sdkMBBno);
  saveAs(path, 1);
  EXPECT_EQ(questions(),
            Lines{"MessageBox Echo Curve The file exists. Replace it?\r\n" + path + " 3 5 6"})
      << "the question names the file";
  EXPECT_EQ(fileText(path), "old picture");
  EXPECT_EQ(EchoControlProbe::fileName(*control), path);

  manager->messageBoxAnswer(sdk::sdkMBByes);
  saveAs(path, 1);
  EXPECT_EQ(questions().size(), 1u);
  EXPECT_EQ(imageOf(plat::LoadPicture(path).get()).width, 859);
}

TEST_F(EchoPicture, AnEmptyNameKeepsTheRememberedOneAndWritesNothing) {
  shown();
  const std::string path = folder.path() + "/first.emf";
  saveAs(path, 2);
  ASSERT_TRUE(fs::exists(path));
  ui.prompt().answer(plat::PromptAnswer(plat::IDCANCEL, ""));
  click("cmdSave");
  EXPECT_EQ(EchoControlProbe::fileName(*control), path);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
      << "the messages file and the first picture";
}

// A picture that cannot be written is said in the window, with the file and the system's
// reason, and leaves no file and an old one as it was.
TEST_F(EchoPicture, AFileThatCannotBeWrittenIsSaidAndLeavesNoFileAndTheOldOneAsItWas) {
  shown();
  const std::string missing = folder.path() + "/no/such/folder/echo";
  const std::string kept = folder.make("kept.emf", "old metafile");
  ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
  const struct {
    std::string chosen;
    int filter;
    bool exists;
    std::string file, reason;
  } rows[] = {
      {missing, 1, false, missing + ".bmp", "No such file or directory"},
      {missing, 2, false, missing + ".emf", "No such file or directory"},
      {kept, 2, true, kept, "Permission denied"},
      {kept, 1, true, kept, "Permission denied"},  // the name says a metafile
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    if (row.exists) manager->messageBoxAnswer(sdk::sdkMBByes);
    ui.prompt().answer(plat::PromptAnswer(plat::IDOK, row.chosen, row.filter));
    ui.prompt().answerButton(plat::IDOK);  // the failure said
    click("cmdSave");
    EXPECT_EQ(ui.prompt().unanswered(), 0u);
    testing_support::expectFileFailureSaid(ui.prompt(), control->hWnd(), "Echo Curve",
                                           "The echo curve could not be saved.", row.file,
                                           row.reason);
    EXPECT_EQ(EchoControlProbe::fileName(*control), row.file);
    EXPECT_EQ(fileText(kept), "old metafile");
  }
  EXPECT_FALSE(fs::exists(folder.path() + "/no"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
      << "no temporary file is left";
  ::chmod(kept.c_str(), 0644);
}

// The file is of the type its name says: a name without an extension gets the chosen type's,
// and a name typed with a known extension writes that type, whatever type the dialog remembered.
TEST_F(EchoPicture, TheFileIsOfTheTypeItsNameSays) {
  shown();
  saveAs(folder.path() + "/k2zoom", 2);
  const std::string zoom = fileText(folder.path() + "/k2zoom.emf");
  ASSERT_GT(zoom.size(), 44u);
  EXPECT_EQ(zoom.substr(40, 4), " EMF");
  EXPECT_FALSE(fs::exists(folder.path() + "/k2zoom.bmp"));
  // The dialog remembers the metafile type; the name asks for a bitmap.
  ui.prompt().answer(plat::PromptAnswer(plat::IDOK, folder.path() + "/k2full.bmp", 0));
  click("cmdSave");
  EXPECT_EQ(ui.prompt().questions().back().filterIndex, 2) << "the type remembered";
  EXPECT_EQ(imageOf(plat::LoadPicture(folder.path() + "/k2full.bmp").get()).width, 859);
}

// The document (bitmap, print) and the metafile show the chart's area as the screen shows it,
// zoomed out and zoomed in: the same scales with the same labels at the same places, once each
// (not the chart's own axes under the scales, nor the horizontal scale while zoomed in), and
// the markers the screen shows; zoomed in, the chart's own millimetres of the window from the
// scroll position on, no distance marker and no axis caption.
TEST_F(EchoPicture, EachPictureShowsTheScalesAndMarkersTheScreenShows) {
  shown();
  const plat::HWND back = control->Controls().windowOf("picTrendBack");
  const auto captionInk = [](const Image& doc) {
    std::int32_t ink = 0;
    for (std::int32_t y = 440; y < 500; ++y)
      for (std::int32_t x = 0; x < 699; ++x) ink += doc.at(x, y) == 0;
    return ink;
  };
  for (const bool zoomed : {false, true}) {
    SCOPED_TRACE(zoomed ? "zoomed in" : "zoomed out");
    if (zoomed) {
      click("cmdZoomIn");
      ui.advance(1000);
      ASSERT_GT(EchoControlProbe::zoomFactor(*control), 1.0);
      plat::putProperty(item("ctrlHScroll"), "Value", Variant(2500));
      ui.advance(1000);
    }
    // The chart's area of the trend panel lands at (0, 40) of the document.
    const plat::RECT chart{79, 1, 79 + chartWidth(),
                           1 + static_cast<std::int32_t>(height("trEchoCurveDisplay"))};
    const auto inChart = [&](const testing_support::PlacedText& t) {
      return t.x >= chart.left && t.x < chart.right && t.y >= chart.top && t.y < chart.bottom;
    };
    // The mode list and the unit's caption (the document's axis caption says them below).
    const auto inModeList = [&](const testing_support::PlacedText& t) {
      return t.x >= left("picLabelX") && t.x < left("picLabelX") + width("picLabelX") &&
             t.y >= top("picLabelX") && t.y < top("picLabelX") + height("picLabelX");
    };
    testing_support::SeenTexts seen;
    plat::renderWindow(back, seen);
    std::vector<testing_support::PlacedText> screen;
    for (const testing_support::PlacedText& t : seen.texts())
      if (inChart(t) && (zoomed || !inModeList(t))) screen.push_back(t);
    std::sort(screen.begin(), screen.end());
    const auto shows = [&](std::string_view text) {
      return std::any_of(screen.begin(), screen.end(),
                         [&](const testing_support::PlacedText& t) { return t.text == text; });
    };
    EXPECT_EQ(shows("2500"), zoomed) << "the window from the scroll position";
    EXPECT_EQ(shows("3700"), zoomed);
    // Zoomed in, the chart's own numbers stand whole right of the vertical scale's band (the
    // plot's left edge), the first one too: "2500", not "00".
    const auto [plotLeft, plotTop, plotWidth, plotHeight] = plot();
    if (zoomed)
      for (const testing_support::PlacedText& t : screen)
        if (t.y > chart.top + plotTop + plotHeight)
          EXPECT_GE(t.x, chart.left + plotLeft) << t << " passes into the scale's band";
    EXPECT_TRUE(shows("Amplitude"));

    // The metafile, read back: the texts the screen shows, each once, at their places.
    const std::string emf = folder.path() + (zoomed ? "/zoomed.emf" : "/whole.emf");
    saveAs(emf, 2);
    std::vector<testing_support::PlacedText> recorded;
    for (testing_support::PlacedText t : testing_support::metafileTexts(fileText(emf))) {
      t.x += 79;
      t.y -= 39;
      if (inChart(t)) recorded.push_back(t);
    }
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, screen);

    // The document pixel for pixel as the screen shows the chart's area: right of the device's
    // picture (which lies over the chart's left edge) and above the band the document fills
    // below the scale, but for the box of the mode list (the document writes the axis caption
    // in a line of its own).
    const Image doc = document();
    const auto [px, py, pw, ph] = plot();
    const std::int32_t from = static_cast<std::int32_t>(left("picCrv") + width("picCrv"));
    const std::int32_t below =
        static_cast<std::int32_t>(std::nearbyint(height("Scale1") + ph + 60)) - 39;
    const plat::RECT modeBox{static_cast<std::int32_t>(left("picLabelX")),
                             static_cast<std::int32_t>(top("picLabelX")),
                             static_cast<std::int32_t>(left("picLabelX") + width("picLabelX")),
                             static_cast<std::int32_t>(top("picLabelX") + height("picLabelX"))};
    plat::RasterTarget onScreen(static_cast<std::int32_t>(width("picTrendBack")),
                                static_cast<std::int32_t>(height("picTrendBack")));
    plat::renderWindow(back, onScreen);
    const plat::Pixmap screenPixels = onScreen.snapshot();
    std::size_t differing = 0;
    for (std::int32_t y = chart.top; y < std::min(chart.bottom, below); ++y)
      for (std::int32_t x = std::max(chart.left, from); x < chart.right; ++x) {
        const bool inModeBox = !zoomed && x >= modeBox.left && x < modeBox.right &&
                               y >= modeBox.top && y < modeBox.bottom;
        differing += !inModeBox && (screenPixels.at(x, y) & 0xFFFFFF) != doc.at(x - 79, y + 39);
      }
    EXPECT_EQ(differing, 0u);
    EXPECT_TRUE(showsMarker(doc, "picTargetAmplitude"));
    for (std::string_view marker :
         {"picBlockingDistancePosition", "picMediaPosition", "picLevelOffset"}) {
      EXPECT_EQ(visible(marker), !zoomed) << marker;
      EXPECT_EQ(showsMarker(doc, marker), !zoomed) << marker;
    }
    EXPECT_EQ(captionInk(doc) > 0, !zoomed) << "the axis caption above the legend";
  }
}

TEST_F(EchoPicture, MarkersAreDrawnOnlyForValuesInRange) {
  shown();
  const std::int32_t width = 7750;
  struct MarkerCase {
    std::int32_t value;
    bool shown;
  };
  constexpr std::string_view kMarkers[] = {"picTargetAmplitude", "picBlockingDistancePosition",
                                           "picMediaPosition", "picLevelOffset"};
  for (std::size_t m = 0; m < std::size(kMarkers); ++m) {
    // The target amplitude in percent, the distance markers along the curve's width.
    const std::int32_t end = m == 0 ? 100 : width;
    for (const MarkerCase& c : {MarkerCase{-1, false}, MarkerCase{0, true}, MarkerCase{end, true},
                                MarkerCase{end + 1, false}}) {
      EchoSummary s;
      s.target = s.blocking = s.media = -1;
      // The level offset's marker stands for the end of the range less the offset (in the
      // Heron's build for the offset itself); -1 leaves it out of range.
      const auto levelOffsetFor = [&](std::int32_t value) {
        return kKestrelBuild ? s.endOfRange - value : value;
      };
      s.levelOffset = levelOffsetFor(-1);
      if (m == 3)
        s.levelOffset = levelOffsetFor(c.value);
      else
        (m == 0 ? s.target : m == 1 ? s.blocking : s.media) = c.value;
      wholeRead(s);
      ui.advance(500);
      EXPECT_EQ(showsMarker(document(), kMarkers[m]), c.shown) << kMarkers[m] << " " << c.value;
    }
  }
}

TEST_F(EchoPicture, NoFileChosenGivesAnEmptyTitleBandAndEmptyCommentsAnEmptyBox) {
  shown();
  const Image doc = document();
  const std::uint32_t b = chartImage().at(2, 2);
  for (std::int32_t y = 0; y < 40; ++y)
    for (std::int32_t x = 0; x < 859; ++x) ASSERT_EQ(doc.at(x, y), b) << x << ", " << y;
  const auto [px, py, pw, ph] = plot();
  std::int32_t ink = 0;
  for (std::int32_t y = 580; y < 680; ++y)
    for (std::int32_t x = px; x < px + pw + 155; ++x) ink += doc.at(x, y) != 0xFFFFFFu;
  EXPECT_EQ(ink, 0) << "the comments box is white inside";
  std::int32_t title = 0;
  for (std::int32_t y = 555; y < 579; ++y)
    for (std::int32_t x = px; x < px + pw + 155; ++x) title += doc.at(x, y) == 0;
  EXPECT_GT(title, 0) << "its title above it";
}

TEST_F(EchoPicture, ALongerRejectionCaptionWidensEveryLegendColumn) {
  shown();
  const std::int32_t px = plot()[0];
  const auto sampleColumns = [&](const Image& doc) {
    std::vector<std::int32_t> xs;
    for (std::int32_t x = px; x < 859; ++x)
      if (doc.at(x, 535) != doc.at(2, 2) && doc.at(x, 535) != 0 &&
          (xs.empty() || x > xs.back() + 1))
        xs.push_back(x);
    return xs;
  };
  const std::vector<std::int32_t> before = sampleColumns(document());
  plat::putProperty(item("lblEchoRejectionCurve"), "Caption",
                    Variant(caption("lblEchoRejectionCurve") + " and more"));
  const std::vector<std::int32_t> after = sampleColumns(document());
  ASSERT_EQ(before.size(), 2u) << "the brown and the blue vertical samples";
  ASSERT_EQ(after.size(), 2u);
  EXPECT_GT(after[0], before[0]);
  EXPECT_EQ(after[1] - after[0], (before[1] - before[0]) + (after[0] - before[0]))
      << "every column widened by the same";
}

class EchoPrint : public EchoPicture {
 protected:
  testing_support::TempFolder printFolder;
  testing_support::TempRegistry registry{"Windows Registry Editor Version 5.00\n\n[" +
                                         std::string(plat::kPrinterSettingsKey) +
                                         "]\n\"PrintFolder\"=\"" + printFolder.path() + "\"\n"};
};

// Print asks the print dialog for the PDF file, proposing "<tag> <function>.pdf" in the working
// folder, heads the page with the function's title (not the file last saved), prints one
// landscape page there and says where through the SDK manager; Cancel prints nothing.
TEST_F(EchoPrint, APrintAsksForItsFileIsHeadedWithTheTitleAndSaysWhereItWent) {
  shown();
  saveAs(folder.path() + "/saved.bmp", 1);
  ui.prompt().answer(plat::PromptAnswer(plat::IDCANCEL, ""));
  click("cmdPrint");
  EXPECT_EQ(ui.prompt().questions().back().kind, plat::PromptKind::Printer);
  EXPECT_EQ(ui.prompt().questions().back().initial,
            (fs::current_path() / "LT-101 Echo Curve.pdf").string());
  EXPECT_TRUE(fs::is_empty(printFolder.path()));
  EXPECT_EQ(EchoControlProbe::document(*control).width(), 49);
  EXPECT_TRUE(questions().empty()) << "nothing printed, nothing said";

  const std::string file = printFolder.path() + "/tank 3.pdf";
  // The page as it goes to the printer, against the document made for saving.
  const Image saved = document();
  std::string heading;
  std::int32_t titleDiffers = 0;
  ui.prompt().answerWith([&](const plat::Prompt&) {
    heading = control->documentHeading();
    const Image printed = imageOf(EchoControlProbe::document(*control));
    for (std::int32_t y = 0; y < 40; ++y)
      for (std::int32_t x = 0; x < printed.width; ++x)
        titleDiffers += printed.at(x, y) != saved.at(x, y);
    return plat::PromptAnswer(plat::IDOK, file);
  });
  click("cmdPrint");
  EXPECT_EQ(heading, "Echo Curve");
  EXPECT_GT(titleDiffers, 0) << "the title band holds another title than the saved file's";
  EXPECT_EQ(control->documentHeading(), folder.path() + "/saved.bmp");
  const std::string info = testing_support::pdfInfo(file);
  const auto [width, height] = testing_support::pageSize(info);
  EXPECT_GT(width, height) << "landscape: " << info;
  EXPECT_NEAR(width, 842, 1) << "A4: " << info;
  EXPECT_EQ(testing_support::pageCount(info), 1) << info;
  EXPECT_TRUE(fs::is_empty(printFolder.path()) ||
              std::distance(fs::directory_iterator(printFolder.path()), fs::directory_iterator()) ==
                  1)
      << "the chosen file only";
  EXPECT_EQ(EchoControlProbe::document(*control).width(), 49);
  EXPECT_EQ(questions(), Lines{"MessageBox Echo Curve Printed to:\r\n" + file + " 1 0 1"});
}

// ---- the drawing routines ----------------------------------------------------------------------

class FrameRoutines : public ::testing::Test {
 protected:
  FrameRoutines() {
    pen = plat::CreatePen(plat::PS_SOLID, 1, 0x00FF00);
    plat::SelectObject(canvas.hDC(), pen);
    objects = plat::gdiObjectCount();
  }
  ~FrameRoutines() override {
    EXPECT_EQ(plat::SelectObject(canvas.hDC(), plat::GetStockObject(plat::BLACK_PEN)), pen)
        << "the previous pen is selected again";
    EXPECT_EQ(plat::gdiObjectCount(), objects) << "no object of the routine is left";
    plat::DeleteObject(pen);
  }
  Image image() { return imageOf(canvas); }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  PictureCanvas canvas{300, 200, 0xC0C0C0};
  PictureCanvas measure{10, 10, 0xFFFFFF};
  plat::HPEN pen = 0;
  std::size_t objects = 0;
};

TEST_F(FrameRoutines, ALegendSampleRunsAcrossOrDownTheMiddleOfItsBox) {
  struct LegendCase {
    plat::POINT at;
    bool vertical;
    plat::POINT inked, clear;
  };
  for (const LegendCase& c : {LegendCase{{100, 40}, false, {115, 48}, {115, 45}},
                              LegendCase{{100, 41}, false, {115, 48}, {115, 51}},
                              LegendCase{{100, 120}, true, {115, 127}, {111, 127}}}) {
    canvas.clear();
    ECHO_CURVE_GUI::DrawLegend(canvas.hDC(), {10, c.at.y}, c.at, {30, 15}, "", 0x0000FF,
                               c.vertical);
    const Image i = image();
    EXPECT_EQ(i.at(c.inked.x, c.inked.y), 0xFF0000u) << c.at.y << (c.vertical ? " down" : "");
    EXPECT_EQ(i.at(c.clear.x, c.clear.y), 0xC0C0C0u) << c.at.y << (c.vertical ? " down" : "");
  }
  // y + 7.5 rounds to the even neighbour: 48 for 40 (47.5), 48 for 41 (48.5).
  canvas.clear();
  ECHO_CURVE_GUI::DrawLegend(canvas.hDC(), {10, 41}, {100, 41}, {30, 15}, "", 0x0000FF, false);
  EXPECT_EQ(image().at(115, 47), 0xFF0000u) << "a two-pixel line over 47 and 48";
}

TEST_F(FrameRoutines, ATextBoxIsWhiteFramedWithItsTitleCentredAboveAndItsTextCutInside) {
  const plat::RECT box{100, 60, 160, 80};
  const std::string longText(400, 'x');
  ECHO_CURVE_GUI::PrintTextBox(canvas.hDC(), box, "A title much wider than its box", longText,
                               0x808080, measure.hDC());
  const Image i = image();
  EXPECT_EQ(i.at(99, 70), 0u);
  EXPECT_EQ(i.at(160, 70), 0u);
  EXPECT_EQ(i.at(130, 59), 0u);
  EXPECT_EQ(i.at(130, 80), 0u);
  EXPECT_EQ(i.at(130, 81), 0xC0C0C0u) << "nothing of the text below the box";
  EXPECT_EQ(i.at(161, 70), 0xC0C0C0u) << "nor right of it";
  std::int32_t titleLeft = 300;
  for (std::int32_t x = 0; x < 300; ++x)
    for (std::int32_t y = 40; y < 58; ++y)
      if (i.at(x, y) != 0xC0C0C0u) titleLeft = std::min(titleLeft, x);
  EXPECT_LT(titleLeft, 100) << "a wide title starts left of the box";
  EXPECT_EQ(plat::GetBkColor(canvas.hDC()), 0xFFFFFFu);
}

TEST_F(FrameRoutines, AnEmptyBoxStillDrawsItsWhiteInsideAndFrame) {
  ECHO_CURVE_GUI::PrintTextBox(canvas.hDC(), {20, 30, 60, 50}, "", "", 0x808080, measure.hDC());
  const Image i = image();
  EXPECT_EQ(i.at(40, 40), 0xFFFFFFu);
  EXPECT_EQ(i.at(19, 29), 0u);
  EXPECT_EQ(i.at(60, 50), 0u);
  EXPECT_EQ(i.at(61, 51), 0xC0C0C0u);
  ECHO_CURVE_GUI::DrawFilledRect(canvas.hDC(), {200, 100}, {10, 5}, 0x0000FF);
  EXPECT_EQ(image().at(209, 104), 0xFF0000u);
  EXPECT_EQ(image().at(210, 104), 0xC0C0C0u);
}

TEST_F(FrameRoutines, ALongTextWrapsAtItsWordsInsideTheBox) {
  const plat::RECT box{20, 100, 120, 160};
  ECHO_CURVE_GUI::PrintTextBox(canvas.hDC(), box, "", "one two three four five six seven eight",
                               0x808080, measure.hDC());
  const Image i = image();
  // Ink on more than one line, none right of the box.
  std::vector<bool> rows(60, false);
  for (std::int32_t y = 100; y < 160; ++y)
    for (std::int32_t x = 20; x < 120; ++x) rows[y - 100] = rows[y - 100] || i.at(x, y) == 0;
  plat::SIZE line{};
  plat::GetTextExtentPoint32(canvas.hDC(), "one", &line);
  EXPECT_GT(std::count(rows.begin(), rows.end(), true), line.cy) << "more than one line";
  for (std::int32_t y = 100; y < 160; ++y) EXPECT_NE(i.at(121, y), 0u) << y;
}

TEST_F(EchoPicture, AFrameThatFailsPartWayLeavesTheContextsFontAndNoObjectBehind) {
  shown();
  PictureCanvas target(859, 700, 0xFFFFFF);
  const plat::HFONT kept =
      plat::SelectObject(target.hDC(), plat::GetStockObject(plat::SYSTEM_FONT));
  plat::SelectObject(target.hDC(), kept);
  const std::size_t objects = plat::gdiObjectCount();
  std::int32_t answer = 0;
  ASSERT_EQ(module->QueryDisconnect(&answer), plat::S_OK);  // the summary record goes
  EXPECT_THROW(control->PrintScreenShotFrame(target.hDC()), plat::ComError);
  EXPECT_EQ(plat::gdiObjectCount(), objects);
  EXPECT_EQ(plat::SelectObject(target.hDC(), plat::GetStockObject(plat::SYSTEM_FONT)), kept);
  module = nullptr;
}

}  // namespace
}  // namespace echo_control_tests
