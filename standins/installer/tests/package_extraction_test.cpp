// The package reader's two passes on their own: what the check finds, what extraction writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "standins/installer/package_archive.h"
#include "standins/installer/package_database.h"
#include "testing/installer_packages.h"
#include "testing/temp_folder.h"

using installer_tests::file;
using installer_tests::folder;
using installer_tests::Member;
using testing_support::TempFolder;

namespace {

unsigned extractionRefusal(const std::string& package, const std::string& into) {
  try {
    MsiEngine::extractPackage(package, into, {});
  } catch (const MsiEngine::InstallError& e) {
    return e.code;
  }
  return 0;
}

unsigned modeOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

TEST(PackageExtraction, TheCheckSumsTheFilesAndTakesTheDatabase) {
  TempFolder f;
  const std::string package =
      installer_tests::writePackage(f, "p.msi",
                                    {folder("./"), file("./Package.xml", "<db/>"), folder("lib"),
                                     file("lib/a", "12345"), file("lib//b", "")});
  const MsiEngine::PackageSummary s = MsiEngine::scanPackage(package);
  EXPECT_EQ(s.database, "<db/>");
  EXPECT_EQ(s.files, 3u);
  EXPECT_EQ(s.unpackedBytes, 10u);
  // A writer that pads its last block with zero bytes makes a package as good.
  TempFolder::write(package, TempFolder::read(package) + std::string(10240, '\0'));
  EXPECT_EQ(MsiEngine::scanPackage(package).files, 3u);
}

TEST(PackageExtraction, FoldersAndFilesKeepTheirModesWithoutSpecialBits) {
  TempFolder f;
  const std::string package = installer_tests::writePackage(
      f, "p.msi",
      {file("Package.xml", "<db/>"), folder("ro", 0555), file("ro/inside", "x", 06755),
       folder("sticky", 01777), file("implied/deeper/file", "y", 0600)});
  const std::string into = f / "into";
  std::filesystem::create_directory(into);
  MsiEngine::extractPackage(package, into, {});
  EXPECT_EQ(modeOf(into + "/ro"), 0555u) << "read-only, though written into";
  EXPECT_EQ(modeOf(into + "/ro/inside"), 0755u);
  EXPECT_EQ(modeOf(into + "/sticky"), 0777u);
  EXPECT_EQ(modeOf(into + "/implied/deeper/file"), 0600u);
  EXPECT_EQ(TempFolder::read(into + "/implied/deeper/file"), "y");
  std::filesystem::permissions(into + "/ro", std::filesystem::perms::owner_all);
}

// What only the writing pass meets: a member twice, a file where a folder must go; and a
// cancel between members.
TEST(PackageExtraction, ExtractionRefusesWhatWouldReplaceAndStopsWhenCancelled) {
  TempFolder f;
  const struct {
    const char* what;
    std::vector<Member> members;
  } cases[] = {
      {"a file twice", {file("a", "1"), file("a", "2")}},
      {"a folder over a file", {file("a", "1"), folder("a")}},
      {"a file below a file", {file("a", "1"), file("a/b", "2")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string into = f / c.what;
    std::filesystem::create_directory(into);
    EXPECT_EQ(extractionRefusal(installer_tests::writePackage(f, "p.msi", c.members), into),
              MsiEngine::kInstallFailure);
  }
  const std::string into = f / "cancelled";
  std::filesystem::create_directory(into);
  const std::string package =
      installer_tests::writePackage(f, "p.msi", {file("a", "1"), file("b", "2")});
  int asked = 0;
  try {
    MsiEngine::extractPackage(package, into, [&] { return ++asked > 1; });
    ADD_FAILURE() << "not cancelled";
  } catch (const MsiEngine::InstallError& e) {
    EXPECT_EQ(e.code, MsiEngine::kUserExit);
  }
  EXPECT_TRUE(std::filesystem::exists(into + "/a"));
  EXPECT_FALSE(std::filesystem::exists(into + "/b"));
}
