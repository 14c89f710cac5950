// The package the build makes of its install tree, installed by the engine's program as the
// bootstrap program runs it, used as a user would, and removed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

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

// msiexec.exe on the package with its verbose log written into a pipe the test reads: once a
// line holding the text has come, the signal is sent; the rest of the log is read to its end.
// Answers the run and the whole log.
struct SignalledRun {
  testing_support::ProgramRun run;
  std::string log;
  bool signalled = false;
};
SignalledRun signalAtLine(const TempFolder& folder, std::vector<std::string> args,
                          const std::string& line, int signal) {
  const std::string fifo = folder / "engine.log";
  ::unlink(fifo.c_str());
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  args.insert(args.begin(), {MSIEXEC_PROGRAM, "/qn", "/lv", fifo});
  testing_support::ChildProgram engine(folder.path(), "engine", args,
                                       {testing_support::frameEnvironment()[1]});
  SignalledRun out;
  if (!engine.started()) return out;
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  bool opened = false;  // the engine has the log open (its end closes it)
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, 100);
    char buffer[4096];
    const ssize_t n = ready > 0 ? ::read(fd, buffer, sizeof buffer) : -1;
    if (n > 0) {
      opened = true;
      out.log.append(buffer, static_cast<std::size_t>(n));
      if (!out.signalled && out.log.find(line) != std::string::npos) {
        out.signalled = ::kill(engine.pid(), signal) == 0;
      }
      continue;
    }
    if ((n == 0 && opened) || engine.exited()) break;
  }
  ::close(fd);
  out.run = engine.wait();
  return out;
}

// msiexec.exe without a user interface, its verbose log into the folder under the name given.
testing_support::ProgramRun engineRun(const TempFolder& folder, const std::string& log,
                                      std::vector<std::string> args) {
  args.insert(args.begin(), {MSIEXEC_PROGRAM, "/qn", "/lv", folder / log});
  return testing_support::runProgram(folder.path(), args, {testing_support::frameEnvironment()[1]});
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
      engineRun(folder, "remove.log", {"/x", DTM_PACKAGE, "SILENT_INSTALL_PATH=" + target});
  EXPECT_EQ(removed.status, 0) << TempFolder::read(folder / "remove.log");
  EXPECT_TRUE(fs::is_empty(parent)) << "the removal leaves nothing";
}

// A removal stopped (SIGTERM) once it has unregistered servers undoes itself: the uninstall
// rollback registers them again, and the tree's registry is then the very file it was, byte
// for byte, so that the next install takes it as the engine's own and a removal removes it.
TEST(InstalledPackage, ACancelledRemovalLeavesTheRegistryAsItWas) {
  TempFolder folder;
  const std::string target = folder / "Corvane DTM";
  const auto install = [&](const std::string& log) {
    return engineRun(folder, log,
                     {"/I", DTM_PACKAGE, "SILENT_INSTALL_PATH=" + target,
                      "TRANSFORMS=" + std::string(DTM_PACKAGE_TRANSFORM)});
  };
  ASSERT_EQ(install("install.log").status, 0) << TempFolder::read(folder / "install.log");
  const std::string registry = TempFolder::read(target + "/etc/registry.reg");

  const SignalledRun cancelled =
      signalAtLine(folder, {"/x", DTM_PACKAGE, "SILENT_INSTALL_PATH=" + target},
                   "Assembly was successfully unregistered.", SIGTERM);
  ASSERT_TRUE(cancelled.signalled) << cancelled.log;
  EXPECT_EQ(cancelled.run.status, 1602 & 0xFF) << cancelled.log;
  EXPECT_TRUE(TempFolder::read(target + "/etc/registry.reg") == registry)
      << "the registry is not the file it was";

  ASSERT_EQ(install("reinstall.log").status, 0) << TempFolder::read(folder / "reinstall.log");
  const std::string reinstalled = TempFolder::read(folder / "reinstall.log");
  EXPECT_EQ(reinstalled.find("Kept etc/registry.reg"), std::string::npos) << reinstalled;
  EXPECT_FALSE(fs::exists(target + "/etc/registry.reg.new"));
  const auto removed =
      engineRun(folder, "remove.log", {"/x", DTM_PACKAGE, "SILENT_INSTALL_PATH=" + target});
  EXPECT_EQ(removed.status, 0) << TempFolder::read(folder / "remove.log");
  EXPECT_FALSE(fs::exists(target)) << TempFolder::read(folder / "remove.log");
}

// A reinstall killed (SIGKILL) while it registers the servers into a registry the user
// changed: the next reinstall finishes the job, the user's registry kept with its change and
// the servers registered in it, the package's own beside it.
TEST(InstalledPackage, TheReinstallAfterAKilledOneRepairsTheTree) {
  TempFolder folder;
  const std::string target = folder / "Corvane DTM";
  const std::vector<std::string> env = {testing_support::frameEnvironment()[1]};
  const std::vector<std::string> install = {"/I", DTM_PACKAGE, "SILENT_INSTALL_PATH=" + target};
  ASSERT_EQ(engineRun(folder, "install.log", install).status, 0)
      << TempFolder::read(folder / "install.log");
  const std::string mine = "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Plant]\n\"Site\"=\"North\"\n";
  TempFolder::write(target + "/etc/registry.reg",
                    TempFolder::read(target + "/etc/registry.reg") + mine);

  const SignalledRun killed =
      signalAtLine(folder, install, "Assembly was successfully registered.", SIGKILL);
  ASSERT_TRUE(killed.signalled) << killed.log;
  EXPECT_EQ(killed.run.status, -1) << "ended by the signal";

  const auto repaired = engineRun(folder, "again.log", install);
  const std::string log = TempFolder::read(folder / "again.log");
  ASSERT_EQ(repaired.status, 0) << log;
  const std::string registry = TempFolder::read(target + "/etc/registry.reg");
  EXPECT_NE(registry.find("\"Site\"=\"North\""), std::string::npos) << "the user's change stays";
  EXPECT_NE(registry.find(target + "/lib/"), std::string::npos) << "the servers are registered";
  EXPECT_TRUE(fs::exists(target + "/etc/registry.reg.new"));
  std::vector<std::string> environment = env;
  environment.push_back("DTM_REGISTRY=");
  const auto run = testing_support::runProgram(
      folder.path(), {target + "/bin/dtmframe", "upload", "parameters"}, environment);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("</FDT>"), std::string::npos) << "the repaired tree runs";
  for (const auto& e : fs::directory_iterator(folder.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".Corvane DTM."))
        << e.path() << " is left beside the target";
}
