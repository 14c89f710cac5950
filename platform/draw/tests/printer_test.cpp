// The PDF printer: pages in the print folder, read back by pdfinfo, and the missing printer.
#include "platform/draw/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "platform/draw/image_picture.h"
#include "platform/draw/pdf_document.h"
#include "testing/error_of.h"
#include "testing/pdf_info.h"
#include "testing/registry_values.h"
#include "testing/temp_folder.h"
#include "testing/temp_registry.h"

namespace {

using testing_support::pdfInfo;

using testing_support::pageCount;
using testing_support::pageSize;

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class PdfPrinter : public ::testing::Test {
 protected:
  testing_support::TempFolder folder_;
  testing_support::TempRegistry registry_{"Windows Registry Editor Version 5.00\n\n[" +
                                          std::string(plat::kPrinterSettingsKey) +
                                          "]\n\"PrintFolder\"=\"" + folder_.path() + "\"\n"};
  plat::FixedTextMetric metric_;
  plat::ScopedTextMetric scope_{metric_};
};

TEST_F(PdfPrinter, ALandscapePageWithAPictureAtATwipsPosition) {
  plat::Printer printer;
  EXPECT_EQ(printer.DeviceName(), "PDF");
  printer.Orientation(2);
  EXPECT_EQ(printer.Width(), 16845);
  EXPECT_EQ(printer.Height(), 11910);
  plat::Pixmap image{4, 2, std::vector<std::uint32_t>(8, 0xFF3366CCu)};
  auto picture = plat::makeImagePicture(plat::PictureType::Bitmap, image);
  printer.PaintPicture(picture.get(), 250, 500, 1500, 750);
  printer.Print("Level");
  printer.EndDoc();
  EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"Document.pdf"});
  const std::string info = pdfInfo(printer.lastDocument());
  ASSERT_NE(info, "") << "pdfinfo cannot read the file";
  EXPECT_EQ(pageCount(info), 1) << info;
  const auto [w, h] = pageSize(info);
  EXPECT_NEAR(w, 842.25, 0.5);
  EXPECT_NEAR(h, 595.5, 0.5);
}

TEST_F(PdfPrinter, NewPagesAndDocumentsNeverOverwriteAFile) {
  plat::Printer printer;
  printer.Line(0, 0, 1500, 1500);
  printer.NewPage();
  printer.Orientation(2);
  printer.Line(0, 0, 1500, 1500);
  printer.EndDoc();
  printer.Line(0, 0, 15, 15);
  printer.EndDoc();
  EXPECT_EQ(filesIn(folder_.path()),
            (std::vector<std::string>{"Document (2).pdf", "Document.pdf"}));
  const std::string info = pdfInfo(folder_.path() + "/Document.pdf");
  EXPECT_EQ(pageCount(info), 2) << info;
  EXPECT_NEAR(pageSize(info).first, 595.5, 0.5);  // pdfinfo reports the first page
}

TEST_F(PdfPrinter, AKilledOrEmptyDocumentWritesNothing) {
  plat::Printer printer;
  printer.Line(0, 0, 15, 15);
  printer.KillDoc();
  printer.EndDoc();
  EXPECT_TRUE(filesIn(folder_.path()).empty());
}

TEST_F(PdfPrinter, WithoutADefaultPrinterTheFirstCallFailsAndNoFileAppears) {
  testing_support::setDword(plat::registry().createKey(plat::kPrinterSettingsKey),
                            "NoDefaultPrinter", 1);
  plat::Printer printer;
  EXPECT_EQ(testing_support::errorOf([&] { printer.DeviceName(); }), plat::kErrNoPrinter);
  EXPECT_EQ(testing_support::errorOf([&] { printer.Line(0, 0, 15, 15); }), plat::kErrNoPrinter);
  EXPECT_EQ(testing_support::errorOf([&] { printer.EndDoc(); }), plat::kErrNoPrinter);
  EXPECT_TRUE(filesIn(folder_.path()).empty());
}

TEST_F(PdfPrinter, AnUnwritableFolderLeavesNoPartialFile) {
  plat::registry()
      .createKey(plat::kPrinterSettingsKey)
      .setString("PrintFolder", folder_.path() + "/missing");
  plat::Printer printer;
  printer.Line(0, 0, 15, 15);
  EXPECT_EQ(testing_support::errorOf([&] { printer.EndDoc(); }), 75);
  EXPECT_TRUE(filesIn(folder_.path()).empty());
}

// The file a print dialog chose: the document is written there, in place of an older file of
// that name; a file that cannot be written keeps the older one and leaves nothing beside it.
TEST_F(PdfPrinter, ADocumentFileIsWrittenWhereItNamesInPlaceOfAnOlderOne) {
  testing_support::TempFolder chosen;
  const std::string file = chosen.make("LT-101 Echo Curve.pdf", "an older print");
  plat::Printer printer;
  printer.DocumentFile = file;
  printer.Line(0, 0, 1500, 1500);
  printer.EndDoc();
  EXPECT_EQ(printer.lastDocument(), file);
  EXPECT_EQ(pageCount(pdfInfo(file)), 1);
  EXPECT_EQ(filesIn(chosen.path()), std::vector<std::string>{"LT-101 Echo Curve.pdf"});
  EXPECT_TRUE(filesIn(folder_.path()).empty()) << "nothing in the print folder";

  printer.DocumentFile = chosen.path() + "/missing/echo.pdf";
  printer.Line(0, 0, 15, 15);
  EXPECT_EQ(testing_support::errorOf([&] { printer.EndDoc(); }), 75);
  EXPECT_EQ(filesIn(chosen.path()), std::vector<std::string>{"LT-101 Echo Curve.pdf"});
  EXPECT_EQ(pageCount(pdfInfo(file)), 1) << "the earlier print stays";
}

// A printed document is a file of the user's as any saved one: a new one gets 0666 less the
// umask, in the print folder and where the dialog chose alike; a file printed over keeps its
// mode.
TEST_F(PdfPrinter, APrintedDocumentGetsTheModeOfAnyFileTheUserSaves) {
  const auto modeOf = [](const std::string& file) {
    return static_cast<unsigned>(std::filesystem::status(file).permissions());
  };
  struct Case {
    mode_t umask;
    unsigned mode;
  };
  testing_support::TempFolder chosen;
  for (const Case c : {Case{022, 0644}, Case{027, 0640}, Case{002, 0664}}) {
    SCOPED_TRACE(c.umask);
    const mode_t before = ::umask(c.umask);
    plat::Printer printer;
    printer.Line(0, 0, 1500, 1500);
    printer.EndDoc();
    const std::string inFolder = printer.lastDocument();
    printer.DocumentFile = chosen.path() + "/chosen " + std::to_string(c.umask) + ".pdf";
    printer.Line(0, 0, 1500, 1500);
    printer.EndDoc();
    ::umask(before);
    EXPECT_EQ(modeOf(inFolder), c.mode) << inFolder;
    EXPECT_EQ(modeOf(printer.lastDocument()), c.mode) << printer.lastDocument();
  }
  const std::string older = chosen.make("older.pdf", "an older print");
  std::filesystem::permissions(older, std::filesystem::perms(0640));
  plat::Printer printer;
  printer.DocumentFile = older;
  printer.Line(0, 0, 1500, 1500);
  printer.EndDoc();
  EXPECT_EQ(pageCount(pdfInfo(older)), 1);
  EXPECT_EQ(modeOf(older), 0640u) << "the older file's mode";
}

TEST(PrintFileProposal, TheTagAndTheTitleNameAFileOfTheWorkingFolder) {
  const std::filesystem::path here = std::filesystem::current_path();
  struct Case {
    std::string_view tag, title, name;
  } cases[] = {
      {"LT-101", "Echo Curve", "LT-101 Echo Curve.pdf"},
      {"DTM1", "Offline Parameters", "DTM1 Offline Parameters.pdf"},
      {"LT-204  ", " Echo Curve", "LT-204 Echo Curve.pdf"},
      {"TANK/4\\A", "Echo\tCurve", "TANK_4_A Echo_Curve.pdf"},
      {"", "Echo Curve", "Echo Curve.pdf"},
      {"", "", "Document.pdf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::printFileProposal(c.tag, c.title), (here / c.name).string()) << c.name;
}

TEST(PdfPages, ADrawingScriptMakesAPageOfItsCanvasSize) {
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric scope(metric);
  testing_support::TempFolder folder;
  plat::Canvas canvas(640, 480);
  canvas.setPen({plat::RGB(255, 0, 0), 1, plat::PS_SOLID});
  canvas.moveTo({2, 2});
  for (plat::POINT p :
       {plat::POINT{10, 2}, plat::POINT{10, 8}, plat::POINT{2, 8}, plat::POINT{2, 2}})
    canvas.lineTo(p);
  canvas.fillRect({20, 20, 40, 40}, plat::RGB(0, 0, 0));
  canvas.setRop2(plat::R2_MERGEPEN);
  canvas.rectangle({0, 0, 16, 16});
  canvas.focusRect({2, 2, 9, 7});
  canvas.pushClip({100, 100, 116, 116});
  canvas.drawImage({92, 96, 124, 128},
                   std::make_shared<plat::Pixmap>(plat::Pixmap{1, 1, {0xFF00FF00u}}), {0, 0, 1, 1});
  canvas.popClip();
  canvas.textOut({50, 50}, "Level");
  plat::PdfDocument doc(folder.path() + "/page.pdf");
  doc.addPage(canvas);
  ASSERT_TRUE(doc.finish());
  const std::string info = pdfInfo(folder.path() + "/page.pdf");
  EXPECT_EQ(pageCount(info), 1) << info;
  EXPECT_NEAR(pageSize(info).first, 480.0, 0.01);
  EXPECT_NEAR(pageSize(info).second, 360.0, 0.01);
}

TEST(PdfFaces, FixedPitchNamesMapToTheMonospacedFamily) {
  EXPECT_STREQ(plat::dejaVuFamilyFor("Courier New"), "DejaVu Sans Mono");
  EXPECT_STREQ(plat::dejaVuFamilyFor("courier"), "DejaVu Sans Mono");
  EXPECT_STREQ(plat::dejaVuFamilyFor("MS Sans Serif"), "DejaVu Sans");
  EXPECT_STREQ(plat::dejaVuFamilyFor("Arial"), "DejaVu Sans");
}

}  // namespace
