#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fileio/fileio.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::TempFolder;

namespace {

std::size_t entriesOf(const TempFolder& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++n;
  return n;
}

}  // namespace

// Whether a file may be replaced: a file without any write bit is read-only for everybody,
// root included; one with a write bit anywhere is the real user's to write as access() says.
TEST(FileReplace, RefusesReadOnlyFilesAndKeepsThem) {
  struct Case {
    mode_t mode;
    bool refused;
  };
  const bool root = ::getuid() == 0;
  const Case cases[] = {
      {0644, false}, {0600, false}, {0444, true},  {0400, true},
      {0000, true},  {0044, true},  {0020, !root}, {0002, !root},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string file = folder.make("a.ini", "old");
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    EXPECT_EQ(mayReplace(file) != 0, c.refused) << std::oct << c.mode;
    const int result = replaceFileContents(file, "new");
    EXPECT_EQ(result != 0, c.refused) << std::oct << c.mode;
    if (c.refused) {
      EXPECT_EQ(result, EACCES) << std::oct << c.mode;
    }
    EXPECT_EQ(TempFolder::modeOf(file), c.mode) << std::oct << c.mode;
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(TempFolder::read(file), c.refused ? "old" : "new") << std::oct << c.mode;
    EXPECT_EQ(entriesOf(folder), 1u) << "a temporary file was left, mode " << std::oct << c.mode;
  }
}

TEST(FileReplace, KeepsPermissionsAndGivesNewFilesTheUsualOnes) {
  TempFolder folder;
  const std::string file = folder.make("a.reg", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(replaceFileContents(file, "new"), 0);
  EXPECT_EQ(TempFolder::read(file), "new");
  EXPECT_EQ(TempFolder::modeOf(file), 0640u);

  const mode_t mask = ::umask(022);
  const std::string fresh = folder / "fresh.ini";
  EXPECT_EQ(replaceFileContents(fresh, "x"), 0);
  ::umask(mask);
  EXPECT_EQ(TempFolder::modeOf(fresh), 0644u);
  EXPECT_EQ(replaceFileContents(folder / "no/such/folder/x", "x"), ENOENT);
}

// A link is followed to its final target, which is replaced; the links stay links.
TEST(FileReplace, WritesThroughSymbolicLinks) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it points at
    std::string target;
  };
  const Case cases[] = {
      {"relative link", {{"link.ini", "real.ini"}}, "real.ini"},
      {"chain of links", {{"link.ini", "mid.ini"}, {"mid.ini", "sub/real.ini"}}, "sub/real.ini"},
      {"link into another folder", {{"link.ini", "other/real.ini"}}, "other/real.ini"},
      {"dangling link", {{"link.ini", "later.ini"}}, "later.ini"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    if (c.target != "later.ini") folder.make(c.target, "old");
    for (const auto& [name, to] : c.links)
      ASSERT_EQ(::symlink(to.c_str(), (folder / name).c_str()), 0) << c.what;
    for (int how = 0; how < 2; ++how) {
      const std::string content = "new" + std::to_string(how);
      if (how == 0) {
        ASSERT_EQ(replaceFileContents(folder / "link.ini", content), 0) << c.what;
      } else {
        const std::string written = folder.make("link.ini~", content);
        ASSERT_EQ(replaceFileWith(folder / "link.ini", written), 0) << c.what;
        EXPECT_FALSE(std::filesystem::exists(written)) << c.what;
      }
      EXPECT_EQ(TempFolder::read(folder / c.target), content) << c.what;
      for (const auto& link : c.links)
        EXPECT_TRUE(TempFolder::isLink(folder / link.first)) << c.what;
    }
  }
}

TEST(FileReplace, ReplacingWithAWrittenFileRemovesItWhenRefused) {
  TempFolder folder;
  const std::string file = folder.make("a.dd", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const std::string written = folder.make("a.dd~", "new");
  EXPECT_EQ(replaceFileWith(file, written), EACCES);
  EXPECT_EQ(TempFolder::read(file), "old");
  EXPECT_FALSE(std::filesystem::exists(written));
}

// Only regular files are read; anything else is refused at once (a FIFO without a writer would
// otherwise block the reader for ever).
TEST(FileRead, RefusesAnythingButRegularFilesAtOnce) {
  TempFolder folder;
  const std::string fifo = folder / "pipe.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  folder.make("sub/x", "");
  struct Case {
    std::string path;
    int result;
  };
  const Case cases[] = {
      {fifo, kNotRegularFile},
      {"/dev/null", kNotRegularFile},
      {folder / "sub", kNotRegularFile},
      {folder / "missing.ini", ENOENT},
      {folder.make("ok.ini", "[A]\nx=1\n"), 0},
  };
  for (const Case& c : cases) {
    std::string out = "unchanged";
    EXPECT_EQ(readRegularFile(c.path, out), c.result) << c.path;
    EXPECT_EQ(out, c.result == 0 ? "[A]\nx=1\n" : "unchanged") << c.path;
  }
  EXPECT_EQ(fileResultText(kNotRegularFile), "not a regular file");
  EXPECT_EQ(mayReplace(fifo), kNotRegularFile);
}
