#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/sys/ini.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::TempFolder;

namespace {

const char* kSample =
    "; settings of the tank\n"
    "[General]\n"
    "  Name = Tank 1  \n"
    "name=second\n"
    "Flag\n"
    "Path=\"C:\\Program Files\\Vexor\"\n"
    "Quoted='single'\n"
    "Empty=\n"
    "\n"
    "[ general ]\n"
    "Name=other section\n"
    "[Units]\n"
    "Level=m\n"
    "; Level=ft\n"
    "Temp = degC ; not a comment\n"
    "Count=-42 pieces\n"
    "\n";

class Ini : public ::testing::Test {
 protected:
  Ini() : file(folder.make("Tank.ini", kSample)) {}
  TempFolder folder;
  std::string file;
};

}  // namespace

TEST_F(Ini, ReadsEntriesWithProfileSemantics) {
  struct Case {
    std::string_view section, key, def, expected;
  };
  const Case cases[] = {
      {"General", "Name", "d", "Tank 1"},  // blanks around names and values go
      {"GENERAL", "nAmE", "d", "Tank 1"},  // names without regard to case; the first key counts
      {"General", "Flag", "d", "d"},       // a line without "=" has no value
      {"General", "Path", "d", "C:\\Program Files\\Vexor"},  // enclosing quotes go
      {"General", "Quoted", "d", "single"},
      {"General", "Empty", "d", ""},
      {"General", "Missing", "d", "d"},
      {"Missing", "Name", "d", "d"},
      {"Units", "Level", "d", "m"},  // the commented line does not count
      {"Units", "Temp", "d", "degC ; not a comment"},
      {"Units", "; Level", "d", "d"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.def, file), c.expected)
        << c.section << "/" << c.key;
  EXPECT_EQ(GetPrivateProfileString("General", "Name", "d", folder / "missing.ini"), "d");
  EXPECT_EQ(GetPrivateProfileString("General", "Name", "d", folder.path() + "\\TANK.INI"),
            "Tank 1");
  EXPECT_EQ(GetPrivateProfileInt("Units", "Count", 7, file), -42);
  EXPECT_EQ(GetPrivateProfileInt("Units", "Level", 7, file), 7);
}

TEST_F(Ini, ReadsWholeSectionsAndSectionNames) {
  EXPECT_EQ(
      GetPrivateProfileSection("general", file),
      (std::vector<std::string>{"Name=Tank 1", "name=second", "Flag",
                                "Path=\"C:\\Program Files\\Vexor\"", "Quoted='single'", "Empty="}));
  EXPECT_EQ(GetPrivateProfileSection("Units", file),
            (std::vector<std::string>{"Level=m", "Temp=degC ; not a comment", "Count=-42 pieces"}));
  EXPECT_TRUE(GetPrivateProfileSection("Nothing", file).empty());
  EXPECT_TRUE(GetPrivateProfileSection("General", folder / "missing.ini").empty());
  EXPECT_EQ(GetPrivateProfileSectionNames(file),
            (std::vector<std::string>{"General", "general", "Units"}));
}

TEST_F(Ini, WritesChangeOnlyTheirLine) {
  std::string expected = kSample;
  auto replace = [&](std::string_view from, std::string_view to) {
    expected.replace(expected.find(from), from.size(), to);
  };
  ASSERT_TRUE(WritePrivateProfileString("general", "NAME", " Tank 2 ", file));
  replace("  Name = Tank 1  \n", "Name=Tank 2\n");
  EXPECT_EQ(TempFolder::read(file), expected);

  ASSERT_TRUE(WritePrivateProfileString("Units", "Range", "0 to 10 m", file));
  replace("Count=-42 pieces\n", "Count=-42 pieces\nRange=0 to 10 m\n");
  EXPECT_EQ(TempFolder::read(file), expected);

  ASSERT_TRUE(WritePrivateProfileString("New Part", "Key", "Value", file));
  expected += "[New Part]\nKey=Value\n";
  EXPECT_EQ(TempFolder::read(file), expected);

  ASSERT_TRUE(WritePrivateProfileString("General", "Flag", std::nullopt, file));
  replace("Flag\n", "");
  ASSERT_TRUE(WritePrivateProfileString("General", "NoSuchKey", std::nullopt, file));
  EXPECT_EQ(TempFolder::read(file), expected);

  ASSERT_TRUE(DeletePrivateProfileSection("UNITS", file));
  replace(
      "[Units]\nLevel=m\n; Level=ft\nTemp = degC ; not a comment\nCount=-42 pieces\nRange=0 to 10 m\n\n",
      "");
  EXPECT_EQ(TempFolder::read(file), expected);
  EXPECT_EQ(GetPrivateProfileString("New Part", "key", "", file), "Value");
}

// Files written by hand or by other tools: line ends of either kind, a last line without
// one. A write changes its own line (or adds one) and leaves every other byte as it was.
TEST(IniLineEnds, WriteKeepsEveryOtherByte) {
  struct Case {
    const char* what;
    std::string before;
    std::string_view section, key, value;
    std::string after;
  };
  const Case cases[] = {
      {"mixed ends, change", "[A]\r\nx=1\r\n[B]\ny=2\n", "A", "x", "5", "[A]\r\nx=5\r\n[B]\ny=2\n"},
      {"mixed ends, change in the other section", "[A]\r\nx=1\r\n[B]\ny=2\n", "B", "y", "5",
       "[A]\r\nx=1\r\n[B]\ny=5\n"},
      {"no last line end, change elsewhere", "[A]\nx=1\n[B]\ny=2", "A", "x", "5",
       "[A]\nx=5\n[B]\ny=2"},
      {"no last line end, change the last line", "[A]\nx=1", "A", "x", "5", "[A]\nx=5"},
      {"no last line end, add to the last section", "[A]\nx=1", "A", "z", "5", "[A]\nx=1\nz=5\n"},
      {"no last line end, new section", "[A]\r\nx=1", "B", "z", "5",
       "[A]\r\nx=1\r\n\r\n[B]\r\nz=5\r\n"},
      {"carriage return at the very end", "[A]\nx=1\n[B]\ny=2\r", "A", "x", "5",
       "[A]\nx=5\n[B]\ny=2\r"},
      // A lone carriage return ends a line, for the reader as for the writer.
      {"carriage return at the very end, add after it", "[A]\r", "A", "z", "5", "[A]\rz=5\n"},
      {"a lone carriage return, new section", "\r", "B", "z", "5", "\r[B]\nz=5\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string file = folder.make("t.ini", c.before);
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.what;
    EXPECT_EQ(TempFolder::read(file), c.after) << c.what;
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "", file), c.value) << c.what;
  }
}

TEST_F(Ini, RefusesWhatWouldBreakTheLayout) {
  struct Case {
    std::string_view section, key, value;
  };
  const Case cases[] = {
      {"General", "a=b", "x"}, {"Gen]eral", "a", "x"},   {"General", "[a", "x"},
      {"General", ";a", "x"},  {"General", "a", "x\ny"}, {"Gen\neral", "a", "x"},
      {"", "a", "x"},          {"General", " ", "x"},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.key;
  EXPECT_EQ(TempFolder::read(file), kSample);
}

TEST(IniNewFile, IsCreatedWithWindowsLineEnds) {
  TempFolder folder;
  const std::string file = folder / "new.ini";
  ASSERT_TRUE(WritePrivateProfileString("A", "x.TYPE", "5", file));
  ASSERT_TRUE(WritePrivateProfileString("A", "x.Value", "1.5", file));
  EXPECT_EQ(TempFolder::read(file), "[A]\r\nx.TYPE=5\r\nx.Value=1.5\r\n");
  EXPECT_FALSE(WritePrivateProfileString("A", "x", "1", folder / "no/such/folder/new.ini"));
}

// A number wider than 32 bits keeps its low 32 bits (unsigned accumulation, read as signed).
TEST(IniNumbers, WideNumbersWrapAroundAt32Bits) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"2147483647", 2147483647},
      {"2147483648", -2147483647 - 1},
      {"4294967295", -1},
      {"4294967296", 0},
      {"-4294967297", -1},
      {"18446744073709551617", 1},
      {"99999999999999999999999", -159383553},
      {"+12abc", 12},
      {"-", 7},
      {"x1", 7},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string file = folder.make("n.ini", std::string("[A]\nn=") + c.text + "\n");
    EXPECT_EQ(GetPrivateProfileInt("A", "n", 7, file), c.expected) << c.text;
  }
}

// A lone CR ends a line for the reader as for the writer: what follows it is a line of its own
// that reads and changes like any other, and a change keeps the lines around it.
TEST(IniLineEnds, LoneCarriageReturnEndsALine) {
  TempFolder folder;
  const std::string file = folder.make("cr.ini", "[A]\rx=1\ry=2\r[B]\rz=3");
  EXPECT_EQ(GetPrivateProfileString("A", "y", "", file), "2");
  EXPECT_EQ(GetPrivateProfileString("B", "z", "", file), "3");
  EXPECT_EQ(GetPrivateProfileSection("A", file), (std::vector<std::string>{"x=1", "y=2"}));
  ASSERT_TRUE(WritePrivateProfileString("A", "x", "5", file));
  EXPECT_EQ(TempFolder::read(file), "[A]\rx=5\ry=2\r[B]\rz=3");
  ASSERT_TRUE(WritePrivateProfileString("B", "z", "6", file));
  EXPECT_EQ(GetPrivateProfileString("A", "y", "", file), "2");
  EXPECT_EQ(GetPrivateProfileString("B", "z", "", file), "6");
}

// A settings file the user made read-only stays as it is; a linked one is changed at its target.
TEST(IniFiles, WritesKeepReadOnlyFilesAndFollowLinks) {
  TempFolder folder;
  const std::string locked = folder.make("locked.ini", "[A]\nx=1\n");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  EXPECT_FALSE(WritePrivateProfileString("A", "x", "2", locked));
  EXPECT_EQ(GetPrivateProfileString("A", "x", "", locked), "1");

  const std::string real = folder.make("conf/real.ini", "[A]\nx=1\n");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const std::string link = folder / "link.ini";
  ASSERT_EQ(::symlink("conf/real.ini", link.c_str()), 0);
  ASSERT_TRUE(WritePrivateProfileString("A", "x", "2", link));
  EXPECT_EQ(TempFolder::read(real), "[A]\nx=2\n");
  EXPECT_TRUE(TempFolder::isLink(link));
  EXPECT_EQ(TempFolder::modeOf(real), 0640u);
}

// A FIFO or device named as the settings file reads as a missing file at once and is never
// replaced by a write.
TEST(IniFiles, SpecialFilesAreNeitherWaitedOnNorReplaced) {
  TempFolder folder;
  const std::string fifo = folder / "pipe.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& file : {fifo, std::string("/dev/null")}) {
    EXPECT_EQ(GetPrivateProfileString("A", "x", "dflt", file), "dflt") << file;
    EXPECT_TRUE(GetPrivateProfileSectionNames(file).empty()) << file;
  }
  EXPECT_FALSE(WritePrivateProfileString("A", "x", "1", fifo));
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Parsed files are reused only while the file is the same: a change in place (a new time or
// size), a replacement by another program (a new inode, even with the old time and size) and
// our own writes are all seen by the next read.
TEST(IniFiles, ReadsSeeEveryChangeOfTheFile) {
  TempFolder folder;
  const std::string file = folder.make("c.ini", "[A]\nx=1\n");
  EXPECT_EQ(GetPrivateProfileString("A", "x", "", file), "1");

  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  auto setTime = [&](const std::string& path, long secondsLater) {
    timespec times[2] = {st.st_mtim, st.st_mtim};
    times[1].tv_sec += secondsLater;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  TempFolder::write(file, "[A]\nx=2\n");  // same size, in place
  setTime(file, 1);
  EXPECT_EQ(GetPrivateProfileString("A", "x", "", file), "2");

  TempFolder::write(file, "[A]\nx=33\n");  // other size, same time
  setTime(file, 1);
  EXPECT_EQ(GetPrivateProfileString("A", "x", "", file), "33");

  const std::string other = folder.make("other.ini", "[A]\nx=44\n");
  setTime(other, 1);
  ASSERT_EQ(::rename(other.c_str(), file.c_str()), 0);  // same size and time, new inode
  EXPECT_EQ(GetPrivateProfileString("A", "x", "", file), "44");

  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WritePrivateProfileString("A", "x", std::to_string(50 + i), file));
    EXPECT_EQ(GetPrivateProfileInt("A", "x", 0, file), 50 + i);
  }
  std::remove(file.c_str());
  EXPECT_EQ(GetPrivateProfileString("A", "x", "gone", file), "gone");
}
