#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/loomcast/src/import_scan.h"
#include "testing/temp_folder.h"

using namespace LoomcastLib;
using testing_support::TempFolder;

namespace {

constexpr const char* kDef =
    "Definitions of names\n"
    "MANUFACTURER 0x26 = ACME\n"
    "  DEVICE_TYPE 1 = WIDGET\n"
    "  DEVICE_TYPE 0x0A = GADGET\n"
    "MANUFACTURER 17 = OTHER\n"
    "  DEVICE_TYPE 0X2 = THING\n";

DeviceIds ids(std::int32_t m, std::int32_t d, std::int32_t dr, std::int32_t ddr) {
  return {m, d, dr, ddr};
}

class ImportScan : public ::testing::Test {
 protected:
  std::string dd(const char* text) {
    std::string f = files_.file(text);
    scan_.setDEFFile(def_);
    scan_.setDDFile(f);
    return f;
  }
  TempFolder files_;
  std::string def_ = files_.file(kDef);
  ImportScanner scan_;
};

}  // namespace

TEST_F(ImportScan, FindsDevicesAndImportsOutsideCommentsAndBraces) {
  dd("/* MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 9, DD_REVISION 9 */\n"
     "{ MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 8, DD_REVISION 8 }\n"
     "MANUFACTURER NOBODY, DEVICE_TYPE WIDGET, DEVICE_REVISION 7, DD_REVISION 7\n"
     "MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 1\n"
     "IMPORT OTHER THING, DEVICE_REVISION 0x10, DD_REVISION 010 { VARIABLE x; }\n"
     "IMPORT ACME GADGET, DEVICE_REVISION 3, DD_REVISION 4 { }\n"
     "MANUFACTURER OTHER, DEVICE_TYPE THING, DEVICE_REVISION 5, DD_REVISION 6\n");
  DeviceIds d;
  ASSERT_TRUE(scan_.findFirstDevice(d));
  EXPECT_EQ(d, ids(38, 1, 2, 1));
  ASSERT_TRUE(scan_.findNextImport(d));
  EXPECT_EQ(d, ids(17, 2, 16, 8));
  ASSERT_TRUE(scan_.findNextImport(d));
  EXPECT_EQ(d, ids(38, 10, 3, 4));
  DeviceIds untouched = ids(-1, -1, -1, -1);
  EXPECT_FALSE(scan_.findNextImport(untouched));
  EXPECT_EQ(untouched, ids(-1, -1, -1, -1));
  ASSERT_TRUE(scan_.findNextDevice(d));
  EXPECT_EQ(d, ids(17, 2, 5, 6));
  EXPECT_FALSE(scan_.findNextDevice(d));
  // Starting again gives the first device again.
  ASSERT_TRUE(scan_.findFirstDevice(d));
  EXPECT_EQ(d, ids(38, 1, 2, 1));
}

TEST_F(ImportScan, MissingFilesAndDefinitions) {
  ImportScanner s;
  DeviceIds d;
  EXPECT_EQ(s.versionManagement(vmProgressive), "no file specified");
  s.setDDFile(files_.file());
  EXPECT_EQ(s.ddFile(), "");
  std::string f =
      files_.file("MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 1, DD_REVISION 1\n");
  s.setDDFile(f);
  EXPECT_EQ(s.ddFile(), f);
  EXPECT_FALSE(s.findFirstDevice(d));  // no definitions yet
  EXPECT_EQ(s.versionManagement(vmProgressive), "no definition available");
  EXPECT_EQ(s.versionManagement(7), "");
  s.setDEFFile(def_);
  EXPECT_EQ(s.defFile(), def_);
  s.setDEFFile(files_.file());  // missing: no definitions, the name stays
  EXPECT_EQ(s.defFile(), def_);
  EXPECT_FALSE(s.hasDefinitions());
  s.setDEFFile(files_.file("MANUFACTURER x = BAD\n"));  // a number that cannot be read
  EXPECT_FALSE(s.hasDefinitions());
  s.setDEFFile(files_.file("MANUFACTURER 5 = GOOD DEVICE_TYPE 3 BROKEN MANUFACTURER 6 = LATER\n"));
  EXPECT_TRUE(s.hasDefinitions());  // the entries before the fault stay
  EXPECT_EQ(s.versionManagement(vmTestOnly), "");
}

TEST_F(ImportScan, TestOnlyReportsEveryImportTheFileDoesNotDefine) {
  dd("MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 1\n"
     "IMPORT ACME GADGET, DEVICE_REVISION 1, DD_REVISION 1 {}\n"
     "IMPORT OTHER THING, DEVICE_REVISION 4, DD_REVISION 2 {}\n"
     "MANUFACTURER ACME, DEVICE_TYPE GADGET, DEVICE_REVISION 1, DD_REVISION 1\n"
     "IMPORT ACME WIDGET, DEVICE_REVISION 2, DD_REVISION 1 {}\n"
     "IMPORT ACME WIDGET, DEVICE_REVISION 2, DD_REVISION 2 {}\n");
  EXPECT_EQ(
      scan_.versionManagement(vmTestOnly),
      "Imported DD not found: MANUFACTURER OTHER, DEVICE_TYPE THING, DEVICE_REVISION 4, DD_REVISION 2\n"
      "Imported DD not found: MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 2\n");
  dd("MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 1\n"
     "MANUFACTURER ACME, DEVICE_TYPE GADGET, DEVICE_REVISION 1, DD_REVISION 1\n"
     "IMPORT ACME WIDGET, DEVICE_REVISION 2, DD_REVISION 1 {}\n");
  EXPECT_EQ(scan_.versionManagement(vmTestOnly), "");
}

namespace {
constexpr const char* kRevisions =
    "MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 1, DD_REVISION 3\n"
    "MANUFACTURER ACME, DEVICE_TYPE GADGET, DEVICE_REVISION 1, DD_REVISION 1\n"
    "IMPORT ACME WIDGET, DEVICE_REVISION 1, DD_REVISION 3 { x; } // old\n"
    "IMPORT ACME WIDGET, DEVICE_REVISION 3, DD_REVISION 1 { y; }\n"
    "MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 1\n"
    "MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 4\n";
}

TEST_F(ImportScan, FullRewriteRaisesImportsToTheNewestRevision) {
  std::string f = dd(kRevisions);
  EXPECT_EQ(scan_.versionManagement(vmFull), "");
  std::string expected = kRevisions;
  expected.replace(expected.find("REVISION 1, DD_REVISION 3 { x"), 29,
                   "REVISION 2, DD_REVISION 4 { x");
  EXPECT_EQ(TempFolder::read(f), expected);
  EXPECT_FALSE(TempFolder::exists(f + "~"));
  // The scan starts again at the beginning.
  DeviceIds d;
  ASSERT_TRUE(scan_.findNextDevice(d));
  EXPECT_EQ(d, ids(38, 1, 1, 3));
}

TEST_F(ImportScan, ProgressiveRewriteOnlySeesEarlierHeaders) {
  std::string f = dd(kRevisions);
  EXPECT_EQ(scan_.versionManagement(vmProgressive), "");
  EXPECT_EQ(TempFolder::read(f), kRevisions);
  // With the newer headers first, the import follows them.
  std::string text = std::string(kRevisions);
  std::string head =
      text.substr(text.find("MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2"));
  text = head + text.substr(0, text.size() - head.size());
  TempFolder::write(f, text);
  scan_.setDDFile(f);
  EXPECT_EQ(scan_.versionManagement(vmProgressive), "");
  EXPECT_NE(TempFolder::read(f).find(
                "IMPORT ACME WIDGET, DEVICE_REVISION 2, DD_REVISION 4 { x; } // old"),
            std::string::npos);
}

TEST_F(ImportScan, RewriteThatCannotCreateItsCopyLeavesTheFile) {
  std::string f = dd(kRevisions);
  // A folder that cannot be removed stands in the way of the copy's name.
  ASSERT_EQ(::mkdir((f + "~").c_str(), 0700), 0);
  TempFolder::write(f + "~/inside", "x");
  EXPECT_EQ(scan_.versionManagement(vmFull), "error in file creation");
  std::remove((f + "~/inside").c_str());
  ::rmdir((f + "~").c_str());
  EXPECT_EQ(TempFolder::read(f), kRevisions);
  EXPECT_EQ(scan_.versionManagement(vmProgressive + 0), "");
  EXPECT_EQ(scan_.ddFile(), f);
}

TEST_F(ImportScan, ArbitraryBytesNeitherCrashNorLoseTheFile) {
  // Keywords and punctuation mixed with any byte, in a fixed pseudo-random sequence.
  const char* pieces[] = {"MANUFACTURER",
                          "IMPORT",
                          "DEVICE_TYPE",
                          "DEVICE_REVISION",
                          "DD_REVISION",
                          "ACME",
                          "WIDGET",
                          "GADGET",
                          ",",
                          "{",
                          "}",
                          "/*",
                          "*/",
                          "//",
                          "\"",
                          "\\",
                          "#",
                          "\n",
                          "0x",
                          "09",
                          "7"};
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  for (int round = 0; round < 60; ++round) {
    std::string text;
    for (int i = 0, n = next() % 200; i < n; ++i) {
      if (next() % 3 == 0) {
        text += static_cast<char>(next() & 0xFF);
      } else {
        text += pieces[next() % std::size(pieces)];
        text += ' ';
      }
    }
    std::string f = files_.file();
    TempFolder::write(f, text);  // NUL bytes included
    scan_.setDEFFile(def_);
    scan_.setDDFile(f);
    DeviceIds d;
    int found = 0;
    for (bool ok = scan_.findFirstDevice(d); ok && found < 1000; ok = scan_.findNextDevice(d)) {
      ++found;
      while (scan_.findNextImport(d)) {
      }
    }
    scan_.versionManagement(vmTestOnly);
    EXPECT_EQ(scan_.versionManagement(vmFull), "");
    std::string after = TempFolder::read(f);
    // Only separators become blanks and a last line gets its line end; nothing is lost.
    EXPECT_GE(after.size(), text.size()) << round;
    EXPECT_FALSE(TempFolder::exists(f + "~"));
    ImportScanner def;
    def.setDEFFile(f);
  }
}
