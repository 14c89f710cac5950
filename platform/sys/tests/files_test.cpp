#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "platform/sys/files.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::TempFolder;

TEST(Paths, JoinPutsOneBackslashAtTheJoint) {
  struct Case {
    std::string_view folder, name, expected;
  };
  const Case cases[] = {
      {"C:\\Drivers", "Dev.ini", "C:\\Drivers\\Dev.ini"},
      {"C:\\Drivers\\", "Dev.ini", "C:\\Drivers\\Dev.ini"},
      {"C:\\Drivers", "\\Dev.ini", "C:\\Drivers\\Dev.ini"},
      {"C:\\Drivers\\\\", "//Dev.ini", "C:\\Drivers\\Dev.ini"},
      {"/opt/dtm/", "data/FDT\\Templates", "/opt/dtm\\data/FDT\\Templates"},
      {"", "Dev.ini", "Dev.ini"},
      {"C:\\Drivers\\", "", "C:\\Drivers\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(joinPath(c.folder, c.name), c.expected) << c.folder;
  EXPECT_EQ(fileNameOf("C:\\a/b\\Dev.dll"), "Dev.dll");
  EXPECT_EQ(folderOf("C:\\a/b\\Dev.dll"), "C:\\a/b\\");
  EXPECT_EQ(folderOf("Dev.dll"), "");
}

TEST(Paths, ResolveAcceptsBothSeparatorsAndFallsBackToCaseInsensitiveMatch) {
  TempFolder t;
  t.make("Data/Schemas/FDTDataTypes.xsd");
  t.make("Data/Same/a");
  t.make("Data/same/b");
  t.make("Data/SAME2/c");
  const std::string root = t.path();
  struct Case {
    std::string in, expected;
  };
  const Case cases[] = {
      {root + "\\data\\SCHEMAS\\fdtdatatypes.XSD", root + "/Data/Schemas/FDTDataTypes.xsd"},
      {root + "/Data\\Schemas//FDTDataTypes.xsd", root + "/Data/Schemas/FDTDataTypes.xsd"},
      {root + "\\Data\\same\\b", root + "/Data/same/b"},  // as written, when it exists
      {root + "\\Data\\SAME\\a", root + "/Data/Same/a"},  // else the first match in byte order
      {root + "\\data\\same2\\C", root + "/Data/SAME2/c"},
      {root + "\\data\\New Folder\\x.txt", root + "/Data/New Folder/x.txt"},
      {root + "\\DATA\\schemas\\", root + "/Data/Schemas/"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolvePath(c.in), c.expected) << c.in;
}

// A path that is not there keeps every leading part that exists as written, steps into and out
// of folders as written, and is matched without regard to case from the first part that is
// missing; behind a part that matches nothing, or a file taken as a folder, it stays as written.
TEST(Paths, ResolveKeepsTheLeadingPartsThatExistAndMatchesTheRest) {
  TempFolder t;
  t.make("Data/Schemas/FDTDataTypes.xsd");
  t.make("Data/same/b");
  const std::string root = t.path();
  struct Case {
    std::string in, expected;
  };
  const Case cases[] = {
      {root + "\\Data\\Schemas\\missing.txt", root + "/Data/Schemas/missing.txt"},
      {root + "\\data\\Schemas\\missing.txt", root + "/Data/Schemas/missing.txt"},
      {root + "\\Data\\Schemas\\..\\same\\B", root + "/Data/Schemas/../same/b"},
      {root + "\\Data\\Missing\\..\\same\\B", root + "/Data/Missing/../same/B"},
      {root + "\\Data\\.\\SAME\\b", root + "/Data/./same/b"},
      {root + "\\Data\\Schemas\\FDTDataTypes.xsd\\more",
       root + "/Data/Schemas/FDTDataTypes.xsd/more"},
      {root + "\\Data\\Nothing\\SCHEMAS\\x", root + "/Data/Nothing/SCHEMAS/x"},
      {root + "\\Data\\SAME\\missing\\", root + "/Data/same/missing/"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolvePath(c.in), c.expected) << c.in;
}

// A path missing below folders that exist (as written or in another case), a folder or two
// deep, resolves as a walk of every part from the start does: the parts that exist as written
// kept, the first missing one matched without regard to case, the rest as written.
TEST(Paths, ResolveOfAPathMissingFoldersDeepMatchesTheFirstMissingPart) {
  TempFolder t;
  t.make("Data/Schemas/FDTDataTypes.xsd");
  t.make("Data/Same/a");
  const std::string root = t.path();
  struct Case {
    std::string in, expected;
  };
  const Case cases[] = {
      {root + "\\Data\\Schemas\\missing.txt", root + "/Data/Schemas/missing.txt"},
      {root + "\\Data\\Schemas\\Gone\\x.xsd", root + "/Data/Schemas/Gone/x.xsd"},
      {root + "\\Data\\Schemas\\Gone\\Deeper\\x", root + "/Data/Schemas/Gone/Deeper/x"},
      {root + "\\data\\schemas\\Gone\\Deeper\\x", root + "/Data/Schemas/Gone/Deeper/x"},
      {root + "\\Data\\SCHEMAS\\missing.txt", root + "/Data/Schemas/missing.txt"},
      {root + "\\Data\\same\\a\\b", root + "/Data/Same/a/b"},
      {root + "/Data/Schemas/FDTDataTypes.xsd/x", root + "/Data/Schemas/FDTDataTypes.xsd/x"},
      {root + "/Data/Schemas/../Same/none", root + "/Data/Schemas/../Same/none"},
      {root + "/Data/Schemas/../same/none", root + "/Data/Schemas/../Same/none"},
      {root + "\\Data\\Schemas\\Gone\\", root + "/Data/Schemas/Gone/"},
      {root + "\\Gone\\Gone\\Gone\\x", root + "/Gone/Gone/Gone/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolvePath(c.in), c.expected) << c.in;
}

// A folder searched without regard to case is listed once and the listing kept while the folder
// stays as it was; a file added, removed or renamed since is seen at the next search.
TEST(Paths, ResolveSeesAFolderChangedSinceItWasSearched) {
  TempFolder t;
  t.make("Old/kept.txt");
  const std::string folder = t / "Old";
  // Last changed an hour ago: a listing of it is kept.
  const auto setHourOld = [&] {
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
  };
  setHourOld();
  EXPECT_EQ(resolvePath(t.path() + "\\old\\KEPT.TXT"), folder + "/kept.txt");
  EXPECT_EQ(resolvePath(t.path() + "\\old\\NEW.TXT"), folder + "/NEW.TXT");

  t.make("Old/new.txt");
  EXPECT_EQ(resolvePath(t.path() + "\\old\\NEW.TXT"), folder + "/new.txt");
  setHourOld();
  EXPECT_EQ(resolvePath(t.path() + "\\old\\NEW.TXT"), folder + "/new.txt");
  ASSERT_EQ(::rename((folder + "/new.txt").c_str(), (folder + "/renamed.txt").c_str()), 0);
  EXPECT_EQ(resolvePath(t.path() + "\\old\\NEW.TXT"), folder + "/NEW.TXT");
  EXPECT_EQ(resolvePath(t.path() + "\\old\\RENAMED.TXT"), folder + "/renamed.txt");
}

TEST(Paths, WildcardsFindFilesAndFolders) {
  TempFolder t;
  t.make("Data/FDTDataTypes.xsd");
  t.make("Data/DTMParameterSchema.xsd");
  t.make("Data/readme");
  t.make("Data/Schemas/x");
  const std::string d = t.path() + "\\data\\";
  struct Case {
    std::string pattern;
    bool exists;
  };
  const Case cases[] = {
      {d + "*.xsd", true},    {d + "*.XSD", true},           {d + "fdt*", true},
      {d + "?TM*.xsd", true}, {d + "*.xml", false},          {d + "*.*", true},
      {d + "Schemas", true},  {d + "readme", true},          {d + "read?e", true},
      {d + "read??e", false}, {d + "Nothing\\*.xsd", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(fileExists(c.pattern), c.exists) << c.pattern;
  EXPECT_EQ(findFiles(d + "*"), (std::vector<FoundFile>{{"DTMParameterSchema.xsd", false},
                                                        {"FDTDataTypes.xsd", false},
                                                        {"Schemas", true},
                                                        {"readme", false}}));
}

TEST(Files, WholeFilesAreReadAndReplacedWhole) {
  TempFolder t;
  const std::string p = t / "values.bin";
  const std::string bytes("a\0b\r\n\xff", 6);
  writeFile(p, bytes);
  EXPECT_EQ(readFile(p), bytes);
  ::chmod(p.c_str(), 0640);
  writeFile(t.path() + "\\VALUES.BIN", "new");  // the existing file, whatever the case
  EXPECT_EQ(TempFolder::read(p), "new");
  struct stat st;
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(findFiles(t.path() + "/*").size(), 1u);  // no temporary file left beside it

  try {
    readFile(t / "missing.bin");
    ADD_FAILURE() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), rt::FileNotFound);
    EXPECT_NE(e.description().find("missing.bin"), std::string::npos);
  }
  // Asked whether it is there, a missing file is nothing, a present one its bytes (by any case
  // of its name) and a folder is refused as readFile refuses it.
  EXPECT_FALSE(readFileIfPresent(t / "missing.bin").has_value());
  EXPECT_FALSE(readFileIfPresent(t / "no/such/folder/x").has_value());
  EXPECT_EQ(readFileIfPresent(t.path() + "\\Values.bin"), std::optional<std::string>("new"));
  try {
    readFileIfPresent(t.path());
    ADD_FAILURE() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), rt::PathFileAccess);
  }
  try {
    writeFile(t / "no/such/folder/x", "x");
    ADD_FAILURE() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), rt::PathNotFound);
  }
}

// Asked for the reason instead of an error: nothing for a file read or written, the system's
// reason for one that is not, with nothing read or changed.
TEST(Files, AReadOrWriteThatFailsAnswersTheSystemsReason) {
  TempFolder t;
  const std::string locked = t.make("locked.txt", "old");
  ::chmod(locked.c_str(), 0444);
  EXPECT_EQ(writeFileOrReason(t / "new.txt", "new"), "");
  EXPECT_EQ(TempFolder::read(t / "new.txt"), "new");
  EXPECT_EQ(writeFileOrReason(locked, "new"), "Permission denied");
  EXPECT_EQ(TempFolder::read(locked), "old");
  EXPECT_EQ(writeFileOrReason(t / "new.txt/below", "x"), "Not a directory");
  EXPECT_EQ(writeFileOrReason(t / "no/such/x", "x"), "No such file or directory");
  std::string read = "kept";
  EXPECT_EQ(readFileOrReason(t / "missing.txt", read), "No such file or directory");
  EXPECT_EQ(readFileOrReason(t.path(), read), "not a regular file");
  EXPECT_EQ(read, "kept");
  EXPECT_EQ(readFileOrReason(locked, read), "");
  EXPECT_EQ(read, "old");
}

TEST(Files, ModificationTime) {
  TempFolder t;
  const std::string p = t.make("a.txt", "x");
  timespec times[2] = {{1700000000, 0}, {1700000000, 500000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
  auto m = fileModified(t.path() + "\\A.TXT");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(m->time_since_epoch()).count(),
            1700000000500);
  EXPECT_FALSE(fileModified(t / "b.txt").has_value());
}

TEST(Files, TemporaryFilesAreUniqueAndCreated) {
  TempFolder t;
  auto a = tempFileName(t.path(), "VXRfoo");
  auto b = tempFileName(t.path() + "\\", "VXR");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  for (const auto& n : {*a, *b}) {
    EXPECT_EQ(n.rfind(t.path() + "/VXR", 0), 0u) << n;
    EXPECT_EQ(n.substr(n.size() - 4), ".tmp");
    EXPECT_TRUE(fileExists(n));
    EXPECT_EQ(TempFolder::read(n), "");
  }
  // A folder of its own: the two chosen names above may be any number, this one too.
  TempFolder u;
  EXPECT_EQ(tempFileName(u.path(), "VXR", 0x11A2B), u.path() + "/VXR1A2B.tmp");
  EXPECT_FALSE(fileExists(u.path() + "/VXR1A2B.tmp"));
  EXPECT_FALSE(tempFileName(t / "missing", "VXR").has_value());
  EXPECT_FALSE(tempFileName(t.path(), "../x").has_value());
  const std::string tmp = tempFolder();
  EXPECT_EQ(tmp.back(), '/');
  EXPECT_TRUE(fileExists(tmp));
}
