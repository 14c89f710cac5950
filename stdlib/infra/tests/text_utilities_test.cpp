// Text, file-name and error helpers of the library.
#include <gtest/gtest.h>

#include "stdlib/infra/file_util.h"
#include "stdlib/infra/online_state.h"
#include "stdlib/infra/string_util.h"
#include "stdlib/infra/vaziruze_error.h"

namespace VXRHCRVH__000Vav {
namespace {

TEST(ReplaceAll, ReplacesUntilNoOccurrenceIsLeftAndAlwaysEnds) {
  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      {"Tag: $(TAG)", "$(TAG)", "TT-101", "Tag: TT-101"},
      {"$(A) and $(A)", "$(A)", "x", "x and x"},
      {"aab", "ab", "b", "b"},  // a replacement joins its neighbour
      {"no placeholder", "$(TAG)", "v", "no placeholder"},
      {"text", "", "x", "text"},                     // empty search text: unchanged
      {"$(TAG)", "$(TAG)", "[$(TAG)]", "[$(TAG)]"},  // replacement holds the search text
      {"$(TAG)-$(TAG)", "$(TAG)", "$(TAG)$(TAG)", "$(TAG)$(TAG)-$(TAG)$(TAG)"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"", "x", "y", ""},
      {"Grüße $(N)", "$(N)", "Ärger", "Grüße Ärger"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(STRING_UTIL::ReplaceAll(c.text, c.find, c.replacement), c.expected) << c.text;
}

// The resumed search gives what searching again from the very start gives.
TEST(ReplaceAll, ResumingTheSearchMatchesRestartingIt) {
  auto restart = [](std::string text, const std::string& find, const std::string& with) {
    for (std::size_t p; (p = text.find(find)) != std::string::npos;)
      text.replace(p, find.size(), with);
    return text;
  };
  const char* finds[] = {"ab", "aab", "ba", "bb", "aba"};
  const char* withs[] = {"", "a", "b", "bb", "ba", "ab"};
  unsigned seed = 12345;
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (int i = 0, n = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 12; i < n;
         ++i)
      text += ((seed = seed * 1103515245u + 12345u) >> 16) % 2 ? 'a' : 'b';
    for (const char* f : finds)
      for (const char* w : withs) {
        const std::string find = f, with = w;
        if (with.find(find) != std::string::npos || with.size() > find.size()) continue;
        EXPECT_EQ(STRING_UTIL::ReplaceAll(text, find, with), restart(text, find, with))
            << text << " " << f << " " << w;
      }
  }
}

TEST(PopToken, CutsTheFirstTokenAndKeepsTheRest) {
  std::string text = "alpha.beta.gamma";
  plat::Variant found;
  EXPECT_EQ(STRING_UTIL::PopToken(text, plat::Variant("."), &found), "alpha");
  EXPECT_EQ(text, "beta.gamma");
  EXPECT_EQ(found.str(), ".");

  text = "single";
  EXPECT_EQ(STRING_UTIL::PopToken(text, plat::Variant("."), &found), "single");
  EXPECT_EQ(text, "");
  EXPECT_EQ(found.str(), "");

  text = "  a b , rest ,x";
  EXPECT_EQ(STRING_UTIL::PopToken(text, plat::Variant::missing(), nullptr, true), "a b");
  EXPECT_EQ(text, " rest ,x") << "the remaining text is never trimmed";

  text = "a::b";
  EXPECT_EQ(STRING_UTIL::PopToken(text, plat::Variant("::")), "a");
  EXPECT_EQ(text, "b");

  text = "abc";
  EXPECT_EQ(STRING_UTIL::PopToken(text, plat::Variant("")), "abc")
      << "an empty separator is never found";
  EXPECT_EQ(text, "");

  // The found separator is written through a by-reference argument.
  std::string out = "old";
  plat::Variant ref = plat::Variant::byRef(&out);
  text = "x;y";
  STRING_UTIL::PopToken(text, plat::Variant(";"), &ref);
  EXPECT_EQ(out, ";");
}

TEST(HexToLong, ReadsHexadecimalTextAndRejectsEverythingElse) {
  EXPECT_EQ(STRING_UTIL::HexToLong("90"), 144);
  EXPECT_EQ(STRING_UTIL::HexToLong("ff"), 255);
  EXPECT_EQ(STRING_UTIL::HexToLong("7FFFFFFF"), 2147483647);
  EXPECT_EQ(STRING_UTIL::HexToLong("FFFFFFFF"), -1);
  EXPECT_EQ(STRING_UTIL::HexToLong("000000012"), 18);
  struct Bad {
    const char* text;
    int number;
  };
  for (Bad b : {Bad{"", 13}, Bad{"xyz", 13}, Bad{"12 ", 13}, Bad{"-1", 13}, Bad{"100000000", 6}}) {
    try {
      STRING_UTIL::HexToLong(b.text);
      ADD_FAILURE() << b.text;
    } catch (const plat::ComError& e) {
      EXPECT_EQ(e.number(), b.number) << b.text;
    }
  }
}

TEST(HexPadded, PadsWithTheTemplateAndShowsNegativeValuesAsTheirBitPattern) {
  struct Case {
    plat::Variant value;
    const char* pad;
    const char* expected;
  };
  const Case cases[] = {
      {plat::Variant(std::int32_t{255}), "0000", "00FF"},
      {plat::Variant(std::int32_t{4096}), "00", "1000"},
      {plat::Variant(std::int32_t{10}), "00", "0A"},
      {plat::Variant(std::int32_t{10}), "xy", "xA"},
      {plat::Variant(std::int32_t{-1}), "", "FFFFFFFF"},
      {plat::Variant(std::int16_t{-1}), "", "FFFF"},
      {plat::Variant(std::int16_t{-2}), "00000000", "0000FFFE"},
      {plat::Variant(std::uint8_t{7}), "00", "07"},
      {plat::Variant(200.4), "0000", "00C8"},
      {plat::Variant(), "00", "00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(STRING_UTIL::HexPadded(c.value, c.pad), c.expected) << c.expected;
}

TEST(FileUtil, NameAndFolderPartsPreferTheBackslash) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
  };
  const Case cases[] = {
      {"C:\\Drivers\\Dev.dll", "Dev.dll", "C:\\Drivers\\"},
      {"/opt/dtm/Dev.so", "Dev.so", "/opt/dtm/"},
      {"C:\\a/b\\c/d.txt", "c/d.txt", "C:\\a/b\\"},
      {"plain.txt", "plain.txt", ""},
      {"", "", ""},
      {"folder\\", "", "folder\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUtil::FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(FileUtil::FolderPart(c.path), c.folder) << c.path;
  }
}

TEST(FileUtil, FileExistsFindsFilesAndFoldersAndNeverFails) {
  const std::string dir = ::testing::TempDir();
  EXPECT_TRUE(FileUtil::FileExists(dir));
  EXPECT_FALSE(FileUtil::FileExists(""));
  EXPECT_FALSE(FileUtil::FileExists(dir + "no-such-file-here.xyz"));
  EXPECT_FALSE(FileUtil::FileExists(std::string("\0x", 2)));
}

TEST(OnlineStateName, NamesTheKnownStatesOnly) {
  EXPECT_EQ(OnlineStateName(10), "DTMOnlineStatePrepareDisonnect");
  EXPECT_EQ(OnlineStateName(100), "DTMOnlineStateConnected");
  EXPECT_EQ(OnlineStateName(0), "DTMOnlineStateNoConnection");
  EXPECT_EQ(OnlineStateName(5), "");
  EXPECT_EQ(OnlineStateName(-1), "");
}

TEST(CommErrorText, RaisesTheFrameIntegrationErrorOfTheCode) {
  struct Case {
    std::uint32_t code;
    const char* text;
    const char* description;
  };
  const Case cases[] = {
      {0x80041000, "x", "Ungültiger Downloadparameter x"},
      {0x80041002, "HART", "Der Gerätetyp \"HART\" wird vom Treiber %s nicht unterstützt"},
      {0x80041003, "T", "Der Benutzerinterfacetyp \"T\" wird vom Treiber T nicht unterstützt"},
      {0x80041004, "ignored", "Benutzer Abbruch!"},
      {0x80041005, "own text", "own text"},
      {0x80045002, "busy", "Kommunikation fehlgeschlagen (busy)"},
      {0x80045003, "", "Kommunikations TIMEOUT"},
      {0x80004005, "", "Unbekannter Fehler"},
  };
  for (const Case& c : cases) {
    try {
      VAZIruzeError::CommErrorText(static_cast<std::int32_t>(c.code), c.text);
      ADD_FAILURE() << std::hex << c.code;
    } catch (const plat::ComError& e) {
      EXPECT_EQ(static_cast<std::uint32_t>(e.number()), c.code);
      EXPECT_EQ(e.source(), "VAZIruze Intern");
      EXPECT_EQ(e.description(), c.description);
    }
  }
  try {
    VAZIruzeError::CommErrorText(0, "second client");
    ADD_FAILURE();
  } catch (const plat::ComError& e) {
    EXPECT_EQ(e.number(), plat::rt::InvalidCall);
  }
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
