// msiexec.exe run as a program: its command line, log and exit status, a write that fails
// under a file-size limit, signals while the custom actions run, two runs on one target at
// once, and a removal that names no folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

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

// The engine's environment in these tests: a product database of the test's own and no
// display, so that no window waits for a user.
std::vector<std::string> engineEnvironment(const TempFolder& folder) {
  return {"MSI_STATE_FOLDER=" + (folder / "products"), "DISPLAY="};
}

std::string lastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  return t.substr(t.rfind('\n') + 1);
}

std::string programActionRow(const std::string& name, const std::string& kind,
                             const std::string& entry, const std::string& data) {
  return "<CustomAction Name=\"" + name + "\" Kind=\"" + kind +
         "\" Library=\"lib/actions.so\" Entry=\"" + entry + "\" Data=\"" + data + "\"/>\n";
}

// A package of the test product: bin/tool of the version, the test actions and the rows.
std::string productPackage(const TempFolder& folder, const std::string& name,
                           const std::string& version, const std::string& rows = {}) {
  return installer_tests::writePackage(
      folder, name,
      {file("Package.xml", database(kProduct, "/nonexistent", rows)),
       file("bin/tool", "tool " + version, 0755),
       file("lib/actions.so", TempFolder::read(TEST_ACTIONS_LIBRARY), 0755)});
}

// Installs version 1 of the test product into the target, as the earlier installation.
void installEarlier(const TempFolder& folder, const std::string& target) {
  const auto earlier =
      testing_support::runProgram(folder.path(),
                                  msiexec({"/qn", "/I", productPackage(folder, "v1.msi", "1"),
                                           "SILENT_INSTALL_PATH=" + target}),
                                  engineEnvironment(folder));
  ASSERT_EQ(earlier.status, 0) << earlier.err;
}

// A package of the test product that also installs a settings file, etc/registry.reg.
std::string settingsPackage(const TempFolder& folder, const std::string& name,
                            const std::string& version, const std::string& rows = {}) {
  return installer_tests::writePackage(
      folder, name,
      {file("Package.xml", database(kProduct, "/nonexistent", rows)),
       file("bin/tool", "tool " + version, 0755), file("etc/registry.reg", "defaults " + version),
       file("lib/actions.so", TempFolder::read(TEST_ACTIONS_LIBRARY), 0755)});
}

// msiexec.exe (the command: its arguments after the program's path, given the package) holding
// its target in a custom action: the package is made by `make` with the rows of the holding
// action; once made, the run has reached the action (its tree is in place, its staging and
// previous folders beside it). release() lets it go on: its action's next progress message then
// answers whether to go on.
class HeldRun {
 public:
  // folder: where the run's output goes.
  HeldRun(const std::string& folder, const std::string& name,
          const std::function<std::string(const std::string& rows)>& make,
          const std::function<std::vector<std::string>(const std::string& package)>& command,
          const std::vector<std::string>& environment) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(go_) != 0) return;
    ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(go_[1], F_SETFD, FD_CLOEXEC);
    const std::string package =
        make(programActionRow("Hold", "deferred", "HoldUntilReleased",
                              std::to_string(ready[1]) + " " + std::to_string(go_[0])));
    run_ = std::make_unique<testing_support::ChildProgram>(folder, name, command(package),
                                                           environment);
    ::close(ready[1]);
    ::close(go_[0]);
    char byte = 0;
    held_ = run_->started() && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~HeldRun() { release(); }
  HeldRun(const HeldRun&) = delete;
  HeldRun& operator=(const HeldRun&) = delete;

  bool held() const { return held_; }
  pid_t pid() const { return run_ ? run_->pid() : 0; }
  void release() {
    if (go_[1] >= 0) ::close(go_[1]);
    go_[1] = -1;
  }
  testing_support::ProgramRun wait() {
    release();
    return run_ ? run_->wait() : testing_support::ProgramRun{};
  }

 private:
  int go_[2] = {-1, -1};
  std::unique_ptr<testing_support::ChildProgram> run_;
  bool held_ = false;
};

// msiexec.exe's install of the package into the target, with a log of the name given.
std::function<std::vector<std::string>(const std::string&)> installInto(const TempFolder& folder,
                                                                        const std::string& target,
                                                                        const std::string& log) {
  return [&folder, target, log](const std::string& package) {
    return msiexec({"/qn", "/lv", folder / log, "/I", package, "SILENT_INSTALL_PATH=" + target});
  };
}

// The same run to its end.
testing_support::ProgramRun installNow(const TempFolder& folder, const std::string& target,
                                       const std::string& log, const std::string& package) {
  return testing_support::runProgram(folder.path(), installInto(folder, target, log)(package),
                                     engineEnvironment(folder));
}

// Runs msiexec.exe on the package into the target until it holds the target in its custom
// actions, then kills it with SIGKILL, as a crash or an administrator's kill -9 would: nothing
// of its own clean-up runs.
void killInItsActions(const TempFolder& folder, const std::string& target,
                      const std::function<std::string(const std::string& rows)>& make) {
  HeldRun killed(folder.path(), "killed", make, installInto(folder, target, "killed.log"),
                 engineEnvironment(folder));
  ASSERT_TRUE(killed.held()) << "the run did not reach its action: "
                             << TempFolder::read(folder / "killed.log");
  ASSERT_EQ(::kill(killed.pid(), SIGKILL), 0);
  EXPECT_EQ(killed.wait().status, -1) << "ended by the signal";
}

// The names beside the target that are neither the target nor the given ones.
std::set<std::string> runFoldersBeside(const std::string& target,
                                       const std::set<std::string>& others) {
  std::set<std::string> names = installer_tests::namesIn(fs::path(target).parent_path());
  names.erase(fs::path(target).filename().string());
  for (const std::string& o : others) names.erase(o);
  return names;
}

}  // namespace

TEST(Msiexec, AnUnknownOptionExitsWith1639) {
  TempFolder folder;
  const auto run = testing_support::runProgram(folder.path(), msiexec({"/I", "p.msi", "/passive"}),
                                               engineEnvironment(folder));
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
               "/I", package, "TRANSFORMS=" + (folder / "0009_l.mst"), "INSTALLLEVEL=3"}),
      engineEnvironment(folder));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool");
  const std::string log = TempFolder::read(folder / "setup.log");
  EXPECT_EQ(lastLine(log), "Result: 0");
  EXPECT_NE(log.find("Transform applied: " + (folder / "0009_l.mst")), std::string::npos) << log;
  EXPECT_NE(log.find("Target: " + target), std::string::npos) << log;
  EXPECT_NE(run.err.find("msiexec: Test product 1.0 has been installed into " + target + ".\n"),
            std::string::npos)
      << "without a display the reduced interface says its outcome on the terminal: " << run.err;

  const auto removed = testing_support::runProgram(
      folder.path(), msiexec({"/qn", "/x", package, "SILENT_INSTALL_PATH=" + target}),
      engineEnvironment(folder));
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.err, "") << "/qn shows nothing";
  EXPECT_FALSE(fs::exists(target));
}

// Under a file-size limit a write fails part-way: the engine ignores SIGXFSZ, says the file is
// too large, rolls back and exits with 1603.
TEST(Msiexec, AWriteThatFailsUnderAFileSizeLimitLeavesNothing) {
  TempFolder folder;
  const std::string package = installer_tests::writePackage(
      folder, "big.msi",
      {file("Package.xml", database()), file("lib/big.bin", std::string(300 * 1024, 'b'))});
  fs::create_directories(folder / "targets");
  const std::string log = folder / "install.log";
  const std::string target = "SILENT_INSTALL_PATH=" + (folder / "targets/app");
  std::vector<std::string> env = engineEnvironment(folder);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    struct rlimit limit {
      128 * 1024, 128 * 1024
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it: the engine must ignore it itself
    const char* argv[] = {MSIEXEC_PROGRAM, "/qn",          "/lv",  log.c_str(), "/I",
                          package.c_str(), target.c_str(), nullptr};
    ::execve(MSIEXEC_PROGRAM, const_cast<char**>(argv), envp.data());
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1603 & 0xFF);
  const std::string text = TempFolder::read(log);
  EXPECT_NE(text.find("lib/big.bin cannot be written: File too large"), std::string::npos) << text;
  EXPECT_EQ(lastLine(text), "Result: 1603");
  EXPECT_TRUE(installer_tests::namesIn(folder / "targets").empty());
}

// SIGINT (Ctrl+C), SIGTERM (a stop request) and SIGHUP (a closed terminal) while the custom
// actions of a reinstall run each cancel it: the next progress message is answered IDCANCEL,
// the action answers 1602, the rollback actions run and the earlier installation is back.
TEST(Msiexec, ASignalDuringTheActionsRollsBack) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempFolder folder;
    const std::string target = folder / "targets/app";
    const std::string record = folder / "actions.log";
    ASSERT_NO_FATAL_FAILURE(installEarlier(folder, target));
    const std::string rows =
        programActionRow("Undo", "rollback", "RecordData", record + "*undone") +
        programActionRow("Interrupt", "deferred", "InterruptInstallation", std::to_string(signal)) +
        programActionRow("Later", "deferred", "RecordData", record + "*never");
    const auto run = testing_support::runProgram(
        folder.path(),
        msiexec({"/qn", "/lv", folder / "install.log", "/I",
                 productPackage(folder, "v2.msi", "2", rows), "SILENT_INSTALL_PATH=" + target}),
        engineEnvironment(folder));
    EXPECT_EQ(run.status, 1602 & 0xFF) << run.err;
    EXPECT_EQ(TempFolder::read(record), "undone\n");
    EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 1");
    EXPECT_EQ(installer_tests::namesIn(folder / "targets"), std::set<std::string>{"app"});
    EXPECT_EQ(lastLine(TempFolder::read(folder / "install.log")), "Result: 1602");
  }
}

// Two installs of one target at once: while the first holds the target in its actions, the
// second fails at once with 1618 and says why; the first, then cancelled, puts the earlier
// installation back. One tree is left, the earlier one, and no run's folder beside it.
TEST(Msiexec, TwoInstallsAtOnceLeaveOneTree) {
  TempFolder folder;
  const std::string target = folder / "targets/app";
  ASSERT_NO_FATAL_FAILURE(installEarlier(folder, target));

  // The first run holds on in its action until the test lets it go.
  HeldRun first(
      folder.path(), "first",
      [&](const std::string& rows) { return productPackage(folder, "held.msi", "2", rows); },
      installInto(folder, target, "first.log"), engineEnvironment(folder));
  ASSERT_TRUE(first.held()) << "the first run did not reach its action: "
                            << TempFolder::read(folder / "first.log");

  const auto second =
      testing_support::runProgram(folder.path(),
                                  msiexec({"/qr", "/I", productPackage(folder, "v3.msi", "3"),
                                           "SILENT_INSTALL_PATH=" + target}),
                                  engineEnvironment(folder));
  EXPECT_EQ(second.status, 1618 & 0xFF) << second.err;
  EXPECT_NE(second.err.find("another installation into " + target + " is running (process "),
            std::string::npos)
      << second.err;
  EXPECT_NE(second.err.find("msiexec: result 1618"), std::string::npos) << second.err;

  ::kill(first.pid(), SIGTERM);
  const testing_support::ProgramRun ended = first.wait();
  EXPECT_EQ(ended.status, 1602 & 0xFF) << ended.err;
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 1");
  EXPECT_EQ(installer_tests::namesIn(folder / "targets"), std::set<std::string>{"app"});
}

// A removal that names no folder finds it in the product database; a relative target is
// taken from the working folder.
TEST(Msiexec, RemovesWithoutBeingToldTheFolder) {
  TempFolder folder;
  const std::string package = productPackage(folder, "product.msi", "1");
  fs::create_directories(folder / "work");
  const auto installed = testing_support::runProgram(
      folder.path(), msiexec({"/qn", "/I", package, "SILENT_INSTALL_PATH=programs/app"}),
      engineEnvironment(folder), folder / "work");
  ASSERT_EQ(installed.status, 0) << installed.err;
  const std::string target = folder / "work/programs/app";
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 1");

  const auto removed = testing_support::runProgram(
      folder.path(), msiexec({"/qn", "/lv", folder / "remove.log", "/x", package}),
      engineEnvironment(folder));
  EXPECT_EQ(removed.status, 0) << TempFolder::read(folder / "remove.log");
  EXPECT_FALSE(fs::exists(folder / "work/programs"));
  const std::string log = TempFolder::read(folder / "remove.log");
  EXPECT_NE(log.find("Recorded installation: " + target), std::string::npos) << log;
  EXPECT_NE(log.find("Product record removed: " + (folder / "products/")), std::string::npos)
      << log;
}

// A reinstall killed (SIGKILL) while it holds the target in its actions, over a settings file
// the user changed: the next reinstall undoes what the killed one left (its files go, the
// earlier installation and the user's settings are back), then installs as if nothing had
// happened. The killed run's own files beside the target are gone.
TEST(Msiexec, TheRunAfterAKilledReinstallUndoesItAndInstalls) {
  TempFolder folder;
  const std::string target = folder / "targets/app";
  const auto installed =
      testing_support::runProgram(folder.path(),
                                  msiexec({"/qn", "/I", settingsPackage(folder, "v1.msi", "1"),
                                           "SILENT_INSTALL_PATH=" + target}),
                                  engineEnvironment(folder));
  ASSERT_EQ(installed.status, 0) << installed.err;
  TempFolder::write(target + "/etc/registry.reg", "the user's settings");
  ASSERT_NO_FATAL_FAILURE(killInItsActions(folder, target, [&](const std::string& rows) {
    return settingsPackage(folder, "v2.msi", "2", rows);
  }));
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 2") << "the killed run's tree is in";
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg.new"), "defaults 2");

  const auto next = installNow(folder, target, "next.log", settingsPackage(folder, "v3.msi", "3"));
  const std::string log = TempFolder::read(folder / "next.log");
  ASSERT_EQ(next.status, 0) << log;
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 3");
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg"), "the user's settings");
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg.new"), "defaults 3");
  EXPECT_NE(log.find("The interrupted run on " + target + " was undone"), std::string::npos) << log;
  EXPECT_EQ(runFoldersBeside(target, {}), std::set<std::string>{}) << "nothing of either run";
}

// The stale-folder clean-up takes only what a run of the engine made: a killed run's staging
// and previous folders go with the next run, while folders of the user's that look like them
// beside the target stay with everything in them.
TEST(Msiexec, TheNextRunRemovesOnlyTheFoldersAKilledRunMade) {
  TempFolder folder;
  const std::string target = folder / "targets/app";
  ASSERT_NO_FATAL_FAILURE(installEarlier(folder, target));
  folder.make("targets/.app.previous-backup/f", "data");
  folder.make("targets/.app.staging-AbC123/mine", "mine");
  folder.make("targets/.app.removing-zzzzzz", "a file");
  const std::set<std::string> users = {".app.previous-backup", ".app.staging-AbC123",
                                       ".app.removing-zzzzzz"};
  ASSERT_NO_FATAL_FAILURE(killInItsActions(folder, target, [&](const std::string& rows) {
    return productPackage(folder, "v2.msi", "2", rows);
  }));
  const std::set<std::string> left = runFoldersBeside(target, users);
  EXPECT_EQ(left.size(), 3u) << "its staging and previous folders and its lock file";

  const auto next = installNow(folder, target, "next.log", productPackage(folder, "v3.msi", "3"));
  const std::string log = TempFolder::read(folder / "next.log");
  ASSERT_EQ(next.status, 0) << log;
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 3");
  EXPECT_EQ(runFoldersBeside(target, users), std::set<std::string>{}) << log;
  for (const std::string& name : left)
    if (name.find(".lock") == std::string::npos)
      EXPECT_NE(log.find("Stale folder removed: " + (folder / "targets/" + name)),
                std::string::npos)
          << name << "\n"
          << log;
  EXPECT_EQ(TempFolder::read(folder / "targets/.app.previous-backup/f"), "data");
  EXPECT_EQ(TempFolder::read(folder / "targets/.app.staging-AbC123/mine"), "mine");
  EXPECT_EQ(TempFolder::read(folder / "targets/.app.removing-zzzzzz"), "a file");
}

// A user without root installs into an empty folder of their own whose parent they may not
// write: the lock and the run's folders are kept inside the target, nothing is made beside it,
// and nothing of the run is left in it. The lock guards the target as the one beside it does:
// while a run of either user holds the target, the other's fails at once with 1618. The user
// is nobody (setpriv), which takes root to become.
TEST(Msiexec, AUserInstallsIntoTheirFolderWhoseParentTheyCannotWrite) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "running as another user (nobody) needs root; CI runs as root";
  constexpr uid_t kNobody = 65534;
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const std::string own = folder / "own", parent = folder / "shared", target = parent + "/mine";
  for (const std::string& f : {own, target}) {
    fs::create_directories(f);
    ASSERT_EQ(::chown(f.c_str(), kNobody, kNobody), 0);
  }
  const std::vector<std::string> env = {"MSI_STATE_FOLDER=" + own + "/products", "DISPLAY="};
  const auto asNobody = [](std::vector<std::string> args) {
    args.insert(args.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                               "--clear-groups", MSIEXEC_PROGRAM});
    return args;
  };
  const auto runAsNobody = [&](std::vector<std::string> args, const std::string& log) {
    args.insert(args.begin(), {"/qn", "/lv", own + "/" + log});
    return testing_support::runProgram(own, asNobody(std::move(args)), env);
  };
  const std::string v1 = productPackage(folder, "v1.msi", "1");
  const auto installed = runAsNobody({"/I", v1, "SILENT_INSTALL_PATH=" + target}, "install.log");
  ASSERT_EQ(installed.status, 0) << TempFolder::read(own + "/install.log");
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 1");
  EXPECT_EQ(installer_tests::namesIn(parent), std::set<std::string>{"mine"});
  EXPECT_EQ(installer_tests::namesIn(target), (std::set<std::string>{"Package.xml", "bin", "lib"}));

  // Each holds the target in its actions while the other tries.
  for (const bool nobodyHolds : {true, false}) {
    SCOPED_TRACE(nobodyHolds ? "nobody holds, root tries" : "root holds, nobody tries");
    HeldRun first(
        own, "first",
        [&](const std::string& rows) {
          return productPackage(folder, nobodyHolds ? "held1.msi" : "held2.msi", "2", rows);
        },
        [&](const std::string& held) {
          const std::vector<std::string> args = {"/qn", "/I", held,
                                                 "SILENT_INSTALL_PATH=" + target};
          return nobodyHolds ? asNobody(args) : msiexec(args);
        },
        env);
    ASSERT_TRUE(first.held()) << "the first run did not reach its action";
    std::vector<std::string> trying = {"/qn", "/I", v1, "SILENT_INSTALL_PATH=" + target};
    const auto second = nobodyHolds ? testing_support::runProgram(own, msiexec(trying), env)
                                    : testing_support::runProgram(own, asNobody(trying), env);
    EXPECT_EQ(second.status, 1618 & 0xFF) << second.err;
    ::kill(first.pid(), SIGTERM);
    EXPECT_EQ(first.wait().status, 1602 & 0xFF);
    EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool 1");
  }

  const auto removed = runAsNobody({"/x", v1, "SILENT_INSTALL_PATH=" + target}, "remove.log");
  EXPECT_EQ(removed.status, 0) << TempFolder::read(own + "/remove.log");
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_TRUE(fs::is_empty(target)) << "the user's folder stays, emptied";
  EXPECT_EQ(installer_tests::namesIn(parent), std::set<std::string>{"mine"});
}

// An action that reports the same failure for forty libraries: the terminal shows the first
// error with its cause once, and the outcome names that cause once, counting the others; the
// log keeps every one.
TEST(Msiexec, ManyErrorsOfOneCauseAreNamedOnce) {
  TempFolder folder;
  const std::string target = folder / "targets/app";
  const auto run = testing_support::runProgram(
      folder.path(),
      msiexec({"/qr", "/lv", folder / "install.log", "/I",
               productPackage(folder, "v1.msi", "1",
                              programActionRow("RegisterDeviceManagers", "deferred", "ReportErrors",
                                               "40*/lib/Server*No space left on device")),
               "SILENT_INSTALL_PATH=" + target}),
      engineEnvironment(folder));
  EXPECT_EQ(run.status, 1603 & 0xFF) << run.err;
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size())
      ++n;
    return n;
  };
  EXPECT_EQ(count(run.err, "No space left on device"), 2u)
      << "the first error's line and the outcome: " << run.err;
  EXPECT_EQ(count(run.err, "error 1904"), 2u) << run.err;
  EXPECT_NE(run.err.find("msiexec: Test product could not be installed: the action "
                         "RegisterDeviceManagers failed: error 1904 | /lib/Server1 | No space "
                         "left on device (and 39 more errors, which the log names)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(count(TempFolder::read(folder / "install.log"), "ERROR: 1904 | /lib/Server"), 40u);
}
