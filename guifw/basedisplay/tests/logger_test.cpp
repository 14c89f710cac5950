// The framework's logger: nothing happens while its switch is off; with it on, files and
// their indexes, the stamp of the clock, the cut of long lines and the owner's close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "guifw/basedisplay/logger.h"
#include "guifw/basedisplay/tests/logger_probe.h"
#include "testing/manual_clock.h"
#include "testing/temp_folder.h"

using CRVH__000DtmBaseDisplayCtrl::Logger;
using CRVH__000DtmBaseDisplayCtrl::LoggerProbe;
using testing_support::TempFolder;

namespace {

// A test's own temporary folder (the default log file's folder) and the switch set as asked;
// every file is closed and the switch cleared at the end, through an owner made while on.
class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousTmp_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    setenv("TMPDIR", folder_.path().c_str(), 1);
  }
  void TearDown() override {
    Logger::m_bActiveLog = 1;
    { Logger closer("", 0, 1); }
    Logger::m_bActiveLog = 0;
    if (previousTmp_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", previousTmp_.c_str(), 1);
  }
  std::vector<std::string> lines(const std::string& file) const {
    std::vector<std::string> out;
    const std::string text = TempFolder::read(file);
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return out;
  }
  // A line without its stamp ("{ssssss.ssssss|sss.ssssss}"; the first line's second field
  // counts from the library's load on the system clock).
  static std::string text(const std::string& line) {
    const std::size_t end = line.find('}');
    return end == std::string::npos ? std::string() : line.substr(end + 1);
  }

  TempFolder folder_;
  testing_support::ScopedManualClock clock_{1000};
  std::string previousTmp_;
};

TEST_F(LoggerTest, WhileOffNothingIsOpenedOrWritten) {
  Logger::m_bActiveLog = 0;
  EXPECT_EQ(Logger::initLog(folder_ / "a.log"), 0);
  Logger::Log("text %d", {1});
  Logger::LogIt("text", 0);
  {
    Logger scan("Scan", 0, 0);
    Logger owner("", 0, 1);
    EXPECT_FALSE(LoggerProbe::isOwner(owner));
  }
  EXPECT_FALSE(TempFolder::exists(folder_ / "a.log"));
  EXPECT_FALSE(TempFolder::exists(folder_ / "gui.log"));
}

TEST_F(LoggerTest, FilesKeepTheirIndexesAndTheFirstIsFileZero) {
  Logger::m_bActiveLog = 1;
  const std::string a = folder_ / "a.log", b = folder_ / "b.log";
  EXPECT_EQ(Logger::initLog(a), 0);
  EXPECT_EQ(Logger::initLog(a), 0);
  EXPECT_EQ(Logger::initLog(b), 1);
  EXPECT_EQ(Logger::initLog(folder_ / "A.log"), 2);  // paths compare exactly
  { Logger scan("Scan", 0, 0); }
  Logger::LogIt("to b", 1);
  EXPECT_FALSE(TempFolder::exists(folder_ / "gui.log"));
  ASSERT_EQ(lines(a).size(), 1u);
  EXPECT_EQ(text(lines(a)[0]), "Scan->");
  ASSERT_EQ(lines(b).size(), 1u);
  EXPECT_EQ(text(lines(b)[0]), "to b");
}

TEST_F(LoggerTest, AScopeLoggerOpensTheDefaultFileInTheTemporaryFolder) {
  Logger::m_bActiveLog = 1;
  { Logger scan("Scan", 0, 0); }
  const auto got = lines(folder_ / "gui.log");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(text(got[0]), "Scan->");
  const std::string bytes = TempFolder::read(folder_ / "gui.log");
  EXPECT_EQ(bytes.substr(bytes.find('}') + 1), "Scan->\r\n");
}

TEST_F(LoggerTest, StampsShowTheClockAndTheTimeSinceThePreviousLine) {
  Logger::m_bActiveLog = 1;
  const std::string a = folder_ / "a.log";
  ASSERT_EQ(Logger::initLog(a), 0);
  Logger::LogIt("first", 0);
  clock_->advance(250);
  Logger::LogIt("second \xC3\xA4", 0);
  clock_->advance(1500);
  Logger::Log("third %d", {3});
  const auto got = lines(a);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1], "{000001.250000|000.250000}second \xC3\xA4");
  EXPECT_EQ(got[2], "{000002.750000|001.500000}third 3");
  EXPECT_DOUBLE_EQ(Logger::m_clockLast, 2.75);
}

TEST_F(LoggerTest, FormattedLinesAreCutAt511Characters) {
  Logger::m_bActiveLog = 1;
  const std::string a = folder_ / "a.log";
  ASSERT_EQ(Logger::initLog(a), 0);
  const std::string long600(600, 'x');
  Logger::LogIn("%s", {long600});
  Logger::LogOut("%s", {long600});
  Logger::LogSum("%s", {long600});
  Logger::Log("%s", {long600});
  // Characters, not bytes: 600 two-byte letters are cut at 511 letters too.
  std::string umlauts;
  for (int i = 0; i < 600; ++i) umlauts += "\xC3\xA4";
  Logger::Log("%s", {umlauts});
  Logger::Log("short %s", {"text"});
  const auto got = lines(a);
  ASSERT_EQ(got.size(), 6u);
  const char* prefixes[] = {"in :", "out:", "sum:"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(text(got[i]), prefixes[i] + std::string(507, 'x')) << prefixes[i];
  }
  EXPECT_EQ(text(got[3]), std::string(511, 'x'));
  EXPECT_EQ(text(got[4]).size(), 511u * 2);
  EXPECT_EQ(text(got[5]), "short text");
}

TEST_F(LoggerTest, AnIndexBeyondTheListWritesNothingAndKeepsTheClock) {
  Logger::m_bActiveLog = 1;
  const std::string a = folder_ / "a.log", b = folder_ / "b.log";
  Logger::initLog(a);
  Logger::initLog(b);
  Logger::LogIt("line", 0);
  const double last = Logger::m_clockLast;
  clock_->advance(100);
  Logger::LogIt("beyond", 5);
  Logger::LogIt("negative", -1);
  EXPECT_DOUBLE_EQ(Logger::m_clockLast, last);
  EXPECT_EQ(lines(a).size(), 1u);
  EXPECT_TRUE(lines(b).empty());
}

TEST_F(LoggerTest, AFileThatCannotOpenKeepsItsPlaceAndDropsItsLines) {
  Logger::m_bActiveLog = 1;
  EXPECT_EQ(Logger::initLog(folder_ / "missing/folder/a.log"), 0);
  EXPECT_EQ(Logger::initLog(folder_ / "b.log"), 1);
  clock_->advance(40);
  Logger::LogIt("dropped", 0);
  EXPECT_DOUBLE_EQ(Logger::m_clockLast, 1.04);
  Logger::LogIt("kept", 1);
  EXPECT_EQ(lines(folder_ / "b.log").size(), 1u);
}

TEST_F(LoggerTest, LongNamesAndRefusedFormats) {
  Logger::m_bActiveLog = 1;
  const std::string a = folder_ / "a.log";
  Logger::initLog(a);
  { Logger name(std::string(1023, 'n'), 0, 0); }
  { Logger name(std::string(1024, 'n'), 0, 0); }
  { Logger literal("100%d", 0, 0); }  // a name is written as it stands, never as a format
  Logger::Log("%d");                  // a missing argument: the formatter refuses it
  const auto got = lines(a);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(text(got[0]), std::string(1023, 'n') + "->");
  EXPECT_EQ(text(got[1]), "msg too long->");
  EXPECT_EQ(text(got[2]), "100%d->");
}

TEST_F(LoggerTest, AnOwnerMadeWhileOnClosesEveryFileAtItsEnd) {
  Logger::m_bActiveLog = 1;
  const std::string a = folder_ / "a.log", b = folder_ / "b.log";
  {
    Logger owner("ignored", 0, 1);
    EXPECT_TRUE(LoggerProbe::isOwner(owner));
    EXPECT_EQ(Logger::initLog(a), 1);  // the owner opened the default file as file 0
    Logger::LogIt("before", 1);
  }
  EXPECT_EQ(lines(folder_ / "gui.log").size(), 0u);  // an owner writes no line
  EXPECT_EQ(Logger::initLog(b), 0);                  // the list was emptied
  Logger::LogIt("after", 0);
  EXPECT_EQ(lines(a).size(), 1u);
  EXPECT_EQ(lines(b).size(), 1u);
}

}  // namespace
