// msiexec.exe run as a program: its command line, log and exit status, a write that fails
// under a file-size limit, and a Ctrl+C while the custom actions run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "testing/installer_packages.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

using installer_tests::database;
using installer_tests::file;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

constexpr const char* kProduct = installer_tests::kTestProduct;

std::vector<std::string> msiexec(std::vector<std::string> args) {
  args.insert(args.begin(), MSIEXEC_PROGRAM);
  return args;
}

std::string lastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  return t.substr(t.rfind('\n') + 1);
}

}  // namespace

TEST(Msiexec, AnUnknownOptionExitsWith1639) {
  TempFolder folder;
  const auto run = testing_support::runProgram(folder.path(), msiexec({"/I", "p.msi", "/passive"}));
  EXPECT_EQ(run.status, 1639 & 0xFF);
  EXPECT_NE(run.err.find("/passive"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("1639"), std::string::npos) << run.err;
}

// The line the bootstrap program runs: a log, reduced interface, the silent target and a
// transform; then the removal.
TEST(Msiexec, InstallsWithTheBootstrapProgramsLineAndRemoves) {
  TempFolder folder;
  const std::string package = installer_tests::writePackage(
      folder, "product.msi",
      {file("Package.xml", database(kProduct, "/nonexistent")), file("bin/tool", "tool", 0755)});
  folder.make("0009_l.mst",
              "<Transform ProductCode=\"" + std::string(kProduct) +
                  "\"><Property Name=\"ProductLanguage\" Value=\"1033\"/></Transform>");
  const std::string target = folder / "target dir";
  const auto run = testing_support::runProgram(
      folder.path(),
      msiexec({"/lv", folder / "setup.log", "/qr", "SILENT=TRUE", "SILENT_INSTALL_PATH=" + target,
               "/I", package, "TRANSFORMS=" + (folder / "0009_l.mst"), "INSTALLLEVEL=3"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool");
  const std::string log = TempFolder::read(folder / "setup.log");
  EXPECT_EQ(lastLine(log), "Result: 0");
  EXPECT_NE(log.find("Transform applied: " + (folder / "0009_l.mst")), std::string::npos) << log;
  EXPECT_NE(log.find("Target: " + target), std::string::npos) << log;

  const auto removed = testing_support::runProgram(
      folder.path(), msiexec({"/qn", "/x", package, "SILENT_INSTALL_PATH=" + target}));
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.err, "") << "/qn shows nothing";
  EXPECT_FALSE(fs::exists(target));
}

// Under a file-size limit (SIGXFSZ ignored) a write fails part-way: 1603, and nothing stays.
TEST(Msiexec, AWriteThatFailsUnderAFileSizeLimitLeavesNothing) {
  TempFolder folder;
  const std::string package = installer_tests::writePackage(
      folder, "big.msi",
      {file("Package.xml", database()), file("lib/big.bin", std::string(300 * 1024, 'b'))});
  fs::create_directories(folder / "targets");
  const std::string log = folder / "install.log";
  const std::string target = "SILENT_INSTALL_PATH=" + (folder / "targets/app");
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    struct rlimit limit {
      128 * 1024, 128 * 1024
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_IGN);
    ::execl(MSIEXEC_PROGRAM, MSIEXEC_PROGRAM, "/qn", "/lv", log.c_str(), "/I", package.c_str(),
            target.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1603 & 0xFF);
  const std::string text = TempFolder::read(log);
  EXPECT_NE(text.find("lib/big.bin cannot be written: File too large"), std::string::npos) << text;
  EXPECT_EQ(lastLine(text), "Result: 1603");
  EXPECT_TRUE(installer_tests::namesIn(folder / "targets").empty());
}

// SIGINT while the custom actions run cancels the installation: the next progress message is
// answered IDCANCEL, the action answers 1602 and the installation rolls back.
TEST(Msiexec, AnInterruptDuringTheActionsRollsBack) {
  TempFolder folder;
  const std::string record = folder / "actions.log";
  const std::string rows =
      "<CustomAction Name=\"Undo\" Kind=\"rollback\" Library=\"lib/actions.so\" "
      "Entry=\"RecordData\" Data=\"" +
      record +
      "*undone\"/>\n"
      "<CustomAction Name=\"Interrupt\" Kind=\"deferred\" Library=\"lib/actions.so\" "
      "Entry=\"InterruptInstallation\"/>\n"
      "<CustomAction Name=\"Later\" Kind=\"deferred\" Library=\"lib/actions.so\" "
      "Entry=\"RecordData\" Data=\"" +
      record + "*never\"/>\n";
  const std::string package = installer_tests::writePackage(
      folder, "interrupted.msi",
      {file("Package.xml", database(kProduct, "/nonexistent", rows)),
       file("lib/actions.so", TempFolder::read(TEST_ACTIONS_LIBRARY), 0755)});
  fs::create_directories(folder / "targets");
  const auto run = testing_support::runProgram(
      folder.path(), msiexec({"/qn", "/lv", folder / "install.log", "/I", package,
                              "SILENT_INSTALL_PATH=" + (folder / "targets/app")}));
  EXPECT_EQ(run.status, 1602 & 0xFF) << run.err;
  EXPECT_EQ(TempFolder::read(record), "undone\n");
  EXPECT_TRUE(installer_tests::namesIn(folder / "targets").empty());
  EXPECT_EQ(lastLine(TempFolder::read(folder / "install.log")), "Result: 1602");
}
