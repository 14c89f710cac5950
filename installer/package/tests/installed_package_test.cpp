// The package the build makes of its install tree, installed by the engine's program as the
// bootstrap program runs it, used as a user would, and removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string replacedAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

TEST(InstalledPackage, InstallsRunsAsTheBuildTreeDoesAndIsRemoved) {
  TempFolder folder;
  const std::string parent = folder / "programs";
  fs::create_directory(parent);
  const std::string target = parent + "/Corvane DTM";
  const std::string build = testing_support::buildTree();
  const std::vector<std::string> leakSuppressions = {testing_support::frameEnvironment()[1]};

  const auto installed = testing_support::runProgram(
      folder.path(),
      {MSIEXEC_PROGRAM, "/qn", "/lv", folder / "install.log", "/I", DTM_PACKAGE, "SILENT=TRUE",
       "SILENT_INSTALL_PATH=" + target, "TRANSFORMS=" + std::string(DTM_PACKAGE_TRANSFORM)},
      leakSuppressions);
  ASSERT_EQ(installed.status, 0) << TempFolder::read(folder / "install.log");
  EXPECT_EQ(linesOf(TempFolder::read(folder / "install.log")).back(), "Result: 0");

  // The installed frame finds its tree's registry without being told, and shows what the
  // build tree's frame shows.
  std::vector<std::string> environment = leakSuppressions;
  environment.push_back("DTM_REGISTRY=");
  const auto run = testing_support::runProgram(
      folder.path(), {target + "/bin/dtmframe", "upload", "parameters"}, environment);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("dtmframe: VXRHCRV56E50202.DDDataModel"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("<fdt:VersionInformation name=\"Model Vireo 3x R2\""), std::string::npos)
      << run.out;
  const auto reference = testing_support::runProgram(
      folder.path(), testing_support::frameCommand({"upload", "parameters"}),
      testing_support::frameEnvironment());
  // The same document as the build tree's, but for the paths into the tree (the device icon).
  auto escaped = [](const std::string& path) { return replacedAll(path, "/", "&#47;"); };
  const std::string expectedOut = replacedAll(
      reference.out, escaped(fs::canonical(build + "/lib").string()), escaped(target + "/lib"));
  EXPECT_TRUE(run.out == expectedOut) << "the parameter document differs from the build tree's";

  // The description reader's default help lies beside it, where the reader looks for it.
  EXPECT_EQ(TempFolder::read(target + "/lib/default_device_help_en.pdf").rfind("%PDF", 0), 0u)
      << "no default device help in " << target << "/lib";

  // Every server the build registers is registered from its place in the target.
  const auto list =
      testing_support::runProgram(folder.path(), {target + "/bin/dtmreg", "list"}, environment);
  const auto buildList = testing_support::runProgram(
      folder.path(), {build + "/bin/dtmreg", "--registry", build + "/etc/registry.reg", "list"});
  std::vector<std::string> listed = linesOf(list.out), expected = linesOf(buildList.out);
  ASSERT_FALSE(listed.empty());
  ASSERT_FALSE(expected.empty());
  listed.pop_back();  // the count and the registry file
  expected.pop_back();
  for (std::string& line : expected)
    line = replacedAll(line, fs::canonical(build + "/lib").string() + "/", target + "/lib/");
  EXPECT_EQ(listed, expected);
  for (const std::string& line : listed)
    EXPECT_NE(line.find(" " + target + "/lib/"), std::string::npos) << line;

  const auto removed =
      testing_support::runProgram(folder.path(),
                                  {MSIEXEC_PROGRAM, "/qn", "/lv", folder / "remove.log", "/x",
                                   DTM_PACKAGE, "SILENT_INSTALL_PATH=" + target},
                                  leakSuppressions);
  EXPECT_EQ(removed.status, 0) << TempFolder::read(folder / "remove.log");
  EXPECT_TRUE(fs::is_empty(parent)) << "the removal leaves nothing";
}
