// The file list: how its lines are read and keyed, the fields of a line, and the lists that
// are refused before anything is written.
#include <gtest/gtest.h>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/ini_storage.h"
#include "testing/temp_folder.h"

using Setup::IniStorage;
using testing_support::TempFolder;

namespace {

std::vector<std::pair<std::string, std::string>> entriesOf(const IniStorage& s) {
  return {s.entries().begin(), s.entries().end()};
}

}  // namespace

TEST(FileList, LinesAreKeyedByTheTextBeforeTheirFirstCommaInUpperCase) {
  TempFolder folder;
  IniStorage list;
  list.SetFilePath(folder.make("Files.id",
                               "1,Setup.msi,100\n"
                               "\n"
                               "abc,x\\y.txt,5\r\n"
                               "2,first,1\n"
                               "2,second,2\n"
                               " 3,blank,3\n"
                               "no comma\n"
                               "4,last,4"));
  ASSERT_TRUE(list.Read());
  EXPECT_EQ(entriesOf(list), (std::vector<std::pair<std::string, std::string>>{
                                 {" 3", " 3,blank,3"},
                                 {"1", "1,Setup.msi,100"},
                                 {"2", "2,second,2"},
                                 {"4", "4,last,4"},
                                 {"ABC", "abc,x\\y.txt,5"},
                                 {"NO COMMA", "no comma"},
                             }));
  EXPECT_EQ(list.Lookup("abc,anything"), "abc,x\\y.txt,5") << "cut at the comma, any case";
  EXPECT_EQ(list.Lookup("3"), std::nullopt) << "a key with a leading blank is another key";
  std::vector<std::string> walked;
  std::string value;
  list.StartIteration();
  while (list.GetNext(value)) walked.push_back(value);
  EXPECT_EQ(walked.size(), 6u);
  list.Empty();
  EXPECT_EQ(list.size(), 0u);

  IniStorage missing;
  missing.SetFilePath(folder / "none.id");
  EXPECT_FALSE(missing.Read());
  IniStorage notAFile;
  notAFile.SetFilePath(folder.path());
  EXPECT_FALSE(notAFile.Read());
}

// A line longer than the reader's buffer is no line of the list: the list is unreadable, not
// split into a second line made of the rest.
TEST(FileList, ALineLongerThanTheBufferMakesTheListUnreadable) {
  const std::string longest = "1,a," + std::string(Setup::kMaxLineLength - 4, '7');
  IniStorage list;
  EXPECT_TRUE(list.ReadText(longest + "\n2,b,1\n"));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_FALSE(list.ReadText("1,a,1\n" + longest + "8\n2,b,1\n"));
  EXPECT_FALSE(list.ReadText(std::string(200'000, 'x')));
}

TEST(FileList, TheSizeIsTheDecimalAfterTheSecondComma) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"1,a,123456", 123456},
      {"1,a,  42", 42},
      {"1,a,+7", 7},
      {"1,a,-5", -5},
      {"1,a, 12abc", 12},
      {"1,a,abc", 0},
      {"1,a", 0},
      {"1,a,", 0},
      {"1,a,1,2", 1},
      {"1,a,99999999999999999999", INT64_MAX},
      {"1,a,5368709120", 5368709120},
  };
  for (const auto& [line, size] : cases) EXPECT_EQ(Setup::sizeField(line), size) << line;
  EXPECT_EQ(Setup::pathField("1,Bootstrap\\x.exe,3"), "Bootstrap\\x.exe");
  EXPECT_EQ(Setup::pathField("1"), "");
}

// Sizes add up in 64 bits, over the entries 1, 2, ... to the first missing number.
TEST(FileList, TheTotalCountsTheEntriesUpToTheFirstGap) {
  IniStorage list;
  ASSERT_TRUE(list.ReadText("1,a,3000000000\n2,b,3000000000\n4,d,7\n"));
  EXPECT_EQ(Setup::sumFileSizes(list), 6'000'000'000);
  ASSERT_TRUE(list.ReadText("2,b,5\n"));
  EXPECT_EQ(Setup::sumFileSizes(list), 0);
}

// Every line's path must stay inside the extraction folder: the clean-up deletes the file of
// every line. A list with one bad line is refused as a whole, and a refused list is emptied.
TEST(FileList, PathsThatLeaveTheExtractionFolderAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"1,Setup.msi,1", true},
      {"1,Bootstrap\\Msi\\WinNT\\x.exe,1", true},
      {"1,a..b\\..c,1", true},
      {"1,..\\x,1", false},
      {"1,a\\..\\..\\x,1", false},
      {"1,a/../x,1", false},
      {"1,..,1", false},
      {"1,\\x,1", false},
      {"1,/etc/passwd,1", false},
      {"1,C:\\x,1", false},
      {"1,c:x,1", false},
      {"1,,1", false},
      {"1", false},
      {"1,a\tb,1", false},
      {"1,a\x7f,1", false},
  };
  for (const auto& [line, usable] : cases) {
    IniStorage list;
    ASSERT_TRUE(list.ReadText(std::string("2,fine,1\n") + line + "\n"));
    EXPECT_EQ(Setup::fileListRefusal(list).empty(), usable) << line;
  }
  TempFolder folder;
  folder.make("Files.id", "1,Setup.msi,1\nX,..\\..\\victim,0\n");
  IniStorage list;
  EXPECT_FALSE(Setup::readFileList(list, folder.path()));
  EXPECT_EQ(list.size(), 0u) << "nothing of a refused list is kept for the clean-up";
}
