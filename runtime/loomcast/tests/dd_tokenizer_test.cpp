#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/errors/errors.h"
#include "runtime/loomcast/src/dd_tokenizer.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

using LoomcastLib::DDSourceTokenizer;
using testing_support::errorOf;
using testing_support::TempFolder;

namespace {

std::vector<std::string> tokensOf(const std::string& file, bool raw = false) {
  DDSourceTokenizer t;
  EXPECT_TRUE(t.open(file, false));
  std::vector<std::string> out;
  for (std::string s = raw ? t.rawToken() : t.token(); !s.empty();
       s = raw ? t.rawToken() : t.token())
    out.push_back(s);
  return out;
}

using Tokens = std::vector<std::string>;

}  // namespace

TEST(DDSourceTokenizer, SplitsWordsStringsAndSingleCharacters) {
  TempFolder files;
  struct Case {
    const char* text;
    Tokens tokens;
  } cases[] = {
      {"a_1 a+b\n", {"a_1", "a", "+", "b"}},
      {"x \"say \\\"hi\\\"\" y\n", {"x", "\"say \\\"hi\\\"\"", "y"}},
      {"s \"open\nnext", {"s", "\"open\n", "next"}},  // unterminated: to the end of the line
      {"  #define X {\nafter\n", {"after"}},          // preprocessor lines give no token
      {"one/* two\n three */four\n", {"one", "four"}},
      {"a // b c\nd\n", {"a", "d"}},
      {"p { q { r } s } t } u\n", {"p", "t", "}", "u"}},
      {"v { /* } */ w }x\n", {"v", "x"}},
      {"0x1F,DD_REVISION\xA0\x01"
       "7",
       {"0x1F", ",", "DD_REVISION", "7"}},
      {"/* never closed\n", {}},
      {"{ never closed\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::string f = files.file(c.text);
    EXPECT_EQ(tokensOf(f), c.tokens) << c.text;
  }
  // Raw tokens see comments and braces.
  std::string f = files.file("a /*b*/ {c}\n");
  EXPECT_EQ(tokensOf(f, true), (Tokens{"a", "/", "*", "b", "*", "/", "{", "c", "}"}));
}

TEST(DDSourceTokenizer, CopyKeepsTheTextAndTakesReplacedTokens) {
  TempFolder files;
  const std::string text =
      "#include \"x.h\"\n"
      "  #pragma once\n"
      "MANUFACTURER ACME,\tDEVICE_TYPE W\f, DEVICE_REVISION 1 // rev\n"
      "/* block\n   comment */ IMPORT { a; { b; } }\r\n"
      "last 2";
  std::string f = files.file(text.c_str());
  DDSourceTokenizer t;
  ASSERT_TRUE(t.open(f, true));
  EXPECT_EQ(TempFolder::read(f), text);  // the original stays until the copy is complete
  for (std::string s = t.token(); !s.empty(); s = t.token()) {
    if (s == "1") t.replaceCurrent("12");
    if (s == "2") t.replaceCurrent("3");
  }
  EXPECT_TRUE(t.close());
  std::string expected = text;
  expected.replace(expected.find('\f'), 1, " ");
  expected.replace(expected.find("ION 1"), 5, "ION 12");
  expected.replace(expected.rfind('2'), 1, "3\n");
  EXPECT_EQ(TempFolder::read(f), expected);
  EXPECT_FALSE(TempFolder::exists(f + "~"));
}

TEST(DDSourceTokenizer, CopyKeepsTextOfAnyCodePageOutsideStringsAndLineComments) {
  // Bytes above 127 separate tokens like blanks, but they are letters of the file's code
  // page: the copy keeps them (Latin-1 and UTF-8 text in block comments, braces and between
  // tokens).
  TempFolder files;
  const std::string text =
      "/* F\xFChler, \xC3\xBC"
      "ber */ MANUFACTURER\xA0"
      "ACME\n"
      "IMPORT { \xE9t\xE9 } DEVICE_REVISION 1\n";
  std::string f = files.file(text.c_str());
  EXPECT_EQ(tokensOf(f), (Tokens{"MANUFACTURER", "ACME", "IMPORT", "DEVICE_REVISION", "1"}));
  DDSourceTokenizer t;
  ASSERT_TRUE(t.open(f, true));
  for (std::string s = t.token(); !s.empty(); s = t.token())
    if (s == "1") t.replaceCurrent("2");
  EXPECT_TRUE(t.close());
  std::string expected = text;
  expected.replace(expected.rfind('1'), 1, "2");
  EXPECT_EQ(TempFolder::read(f), expected);
}

TEST(DDSourceTokenizer, CloseBeforeTheEndCompletesTheCopy) {
  TempFolder files;
  const std::string text = "A 1 B 2\nC { 3 }\n// end";
  std::string f = files.file(text.c_str());
  DDSourceTokenizer t;
  ASSERT_TRUE(t.open(f, true));
  EXPECT_EQ(t.token(), "A");
  EXPECT_EQ(t.token(), "1");
  t.replaceCurrent("9");
  EXPECT_TRUE(t.close());
  EXPECT_EQ(TempFolder::read(f), "A 9 B 2\nC { 3 }\n// end");
}

// A copy never replaces a source the user made read-only, keeps the file's permissions and
// changes a linked source at its target; a FIFO is no source and never blocks the open.
TEST(DDSourceTokenizer, CopyKeepsReadOnlyFilesPermissionsAndLinks) {
  TempFolder files;
  const std::string locked = files.make("locked.ddl", "A 1\n");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  DDSourceTokenizer t;
  EXPECT_FALSE(t.open(locked, true));
  EXPECT_FALSE(TempFolder::exists(locked + "~"));
  ASSERT_TRUE(t.open(locked, false));  // reading it is fine
  t.close();

  const std::string real = files.make("src/real.ddl", "A 1\n");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const std::string link = files / "link.ddl";
  ASSERT_EQ(::symlink("src/real.ddl", link.c_str()), 0);
  ASSERT_TRUE(t.open(link, true));
  for (std::string s = t.token(); !s.empty(); s = t.token())
    if (s == "1") t.replaceCurrent("2");
  EXPECT_TRUE(t.close());
  EXPECT_EQ(TempFolder::read(real), "A 2\n");
  EXPECT_TRUE(TempFolder::isLink(link));
  EXPECT_EQ(TempFolder::modeOf(real), 0640u);
  EXPECT_FALSE(TempFolder::exists(link + "~"));

  const std::string fifo = files / "pipe.ddl";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(t.open(fifo, false));
  EXPECT_FALSE(t.open(fifo, true));
}

TEST(DDSourceTokenizer, RestoreAndFailedOpensLeaveTheFileAlone) {
  TempFolder files;
  std::string f = files.file("keep 1\n");
  {
    DDSourceTokenizer t;
    ASSERT_TRUE(t.open(f, true));
    t.token();
    t.replaceCurrent("lost");
    t.restore();
    EXPECT_FALSE(t.isOpen());
  }
  EXPECT_EQ(TempFolder::read(f), "keep 1\n");
  EXPECT_FALSE(TempFolder::exists(f + "~"));
  {
    // Destroyed in the middle of a copy: the file stays as it was.
    DDSourceTokenizer t;
    ASSERT_TRUE(t.open(f, true));
    t.token();
    t.replaceCurrent("lost");
  }
  EXPECT_EQ(TempFolder::read(f), "keep 1\n");
  EXPECT_FALSE(TempFolder::exists(f + "~"));

  std::string missing = files.file();
  DDSourceTokenizer t;
  EXPECT_FALSE(t.open(missing, true));
  EXPECT_FALSE(t.open(missing, false));
  EXPECT_FALSE(t.isOpen());
  EXPECT_FALSE(TempFolder::exists(missing + "~"));
  EXPECT_FALSE(TempFolder::exists(missing));
}

TEST(DDSourceTokenizer, AFileThatCannotBeReadRaisesPathFileAccess) {
  // A folder opens as a stream but gives a read error at the first read.
  TempFolder folder;
  using Read = std::string (DDSourceTokenizer::*)();
  for (Read read : {&DDSourceTokenizer::token, &DDSourceTokenizer::rawToken}) {
    DDSourceTokenizer t;
    ASSERT_TRUE(t.open(folder.path(), false));
    EXPECT_EQ(errorOf([&] { (t.*read)(); }), plat::rt::PathFileAccess);
  }
}
