// Setup from the media the build writes (the package's direct-mode medium, its disk set, and
// disk sets made of it by tools/mkdiskset in small volumes, so that the package is cut across
// volumes whatever the build makes of it), run as a script runs it: without a display (or with
// one named that no server serves, which Setup names as the reason), silent, under a German
// locale. It installs the tree, which then runs as the build tree does; a damaged disk set
// installs nothing and says so in its exit code. Every program and library of the media and of
// the tree finds its libraries relative to itself, so a copy of a medium installs with the build
// tree hidden; a temporary folder too small and the cancelling signals leave nothing behind.
//
// Hiding the build tree and a small temporary folder take a private mount namespace (unshare):
// as root, or as a user where the system lets users have namespaces; without either those cases
// are skipped, saying so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "testing/frame_program.h"
#include "testing/installer_packages.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMiB = 1 << 20;

bool isEmptyFolder(const std::string& folder) {
  return fs::is_directory(folder) && fs::is_empty(folder);
}

std::size_t volumesOf(const std::string& set) {
  std::size_t volumes = 0;
  while (fs::exists(set + "/Disk." + std::to_string(volumes + 1))) ++volumes;
  return volumes;
}

bool isElf(const fs::path& file) {
  char magic[4] = {};
  std::ifstream(file, std::ios::binary).read(magic, 4);
  return std::string_view(magic, 4) ==
         "\x7f"
         "ELF";
}

std::vector<fs::path> elfFilesBelow(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && !e.is_symlink() && isElf(e.path())) files.push_back(e.path());
  return files;
}

// The run path entries and the libraries needed of an ELF file, as readelf reads them.
struct Dynamic {
  std::vector<std::string> runPath;
  std::vector<std::string> needed;
};
Dynamic dynamicOf(const std::string& scratch, const fs::path& file) {
  const auto run = testing_support::runProgram(scratch, {"/usr/bin/readelf", "-d", file.string()});
  EXPECT_EQ(run.status, 0) << "readelf (binutils: tools/bootstrap) " << run.err;
  Dynamic d;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find('['), close = line.rfind(']');
    if (open == std::string::npos || close == std::string::npos) continue;
    const std::string value = line.substr(open + 1, close - open - 1);
    if (line.find("(NEEDED)") != std::string::npos) d.needed.push_back(value);
    if (line.find("(RUNPATH)") == std::string::npos && line.find("(RPATH)") == std::string::npos)
      continue;
    std::istringstream entries(value);
    for (std::string entry; std::getline(entries, entry, ':');) d.runPath.push_back(entry);
  }
  return d;
}

// The names of the shared libraries the build makes (its lib/ folder).
std::set<std::string> buildLibraries() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(std::string(DTM_BUILD_TREE) + "/lib"))
    if (e.path().extension() == ".so") names.insert(e.path().filename().string());
  return names;
}

// Each ELF file below the root names only run path entries relative to itself ("$ORIGIN"
// first) that stay inside the root, never a folder of the build tree, and finds there every
// library of the build it needs.
void expectRelocatable(const std::string& scratch, const std::string& root) {
  const std::set<std::string> ours = buildLibraries();
  const fs::path top = fs::weakly_canonical(root);
  const std::vector<fs::path> files = elfFilesBelow(root);
  EXPECT_FALSE(files.empty()) << root;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const Dynamic d = dynamicOf(scratch, file);
    std::vector<fs::path> folders;
    for (const std::string& entry : d.runPath) {
      EXPECT_EQ(entry.find(DTM_BUILD_TREE), std::string::npos) << entry;
      ASSERT_TRUE(entry.starts_with("$ORIGIN")) << entry;
      const fs::path folder =
          (fs::weakly_canonical(file).parent_path() / entry.substr(7).insert(0, "./"))
              .lexically_normal();
      const auto [end, _] = std::mismatch(top.begin(), top.end(), folder.begin(), folder.end());
      EXPECT_EQ(end, top.end()) << entry << " leaves " << root;
      folders.push_back(folder);
    }
    for (const std::string& lib : d.needed) {
      if (!ours.contains(lib)) continue;  // a library of the system
      const bool found = std::any_of(folders.begin(), folders.end(),
                                     [&](const fs::path& f) { return fs::exists(f / lib); });
      EXPECT_TRUE(found) << lib << " is needed and not found through the run path";
    }
  }
}

// How this process can make a private mount namespace: as root, or as a user mapped to root in
// a user namespace of its own; empty when it cannot.
std::vector<std::string> namespaceCommand() {
  static const std::vector<std::string> command = [] {
    TempFolder scratch;
    for (std::vector<std::string> c :
         {std::vector<std::string>{"/usr/bin/unshare", "--mount", "--propagation", "private"},
          std::vector<std::string>{"/usr/bin/unshare", "--user", "--map-root-user", "--mount"}}) {
      std::vector<std::string> probe = c;
      for (const char* a : {"/bin/sh", "-c", "mount -t tmpfs tmpfs \"$0\"", "/mnt"})
        probe.emplace_back(a);
      if (testing_support::runProgram(scratch.path(), probe).status == 0) return c;
    }
    return std::vector<std::string>{};
  }();
  return command;
}

constexpr const char* kNoNamespace =
    "no private mount namespace can be made here (unshare needs root, or user namespaces): "
    "this case needs one and runs in CI, which runs as root";

// The program run in a private mount namespace with a tmpfs (of the size given, "" for the
// default) over each folder, which hides what is there.
std::vector<std::string> withMounts(const std::vector<std::pair<std::string, std::string>>& mounts,
                                    const std::vector<std::string>& program) {
  std::vector<std::string> args = namespaceCommand();
  std::string script;
  for (const auto& [folder, size] : mounts) {
    EXPECT_EQ(folder.find('\''), std::string::npos);
    script += "mount -t tmpfs " + (size.empty() ? "" : "-o size=" + size + " ") + "tmpfs '" +
              folder + "' || exit 99; ";
  }
  script += "exec \"$@\"";
  for (const std::string& a :
       {std::string("/bin/sh"), std::string("-c"), script, std::string("sh")})
    args.push_back(a);
  args.insert(args.end(), program.begin(), program.end());
  return args;
}

// Bytes that do not compress: the package they go into keeps their size.
std::string noise(std::size_t n) {
  std::string s(n, '\0');
  std::uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

// A copy of a folder, of hard links where the file system lets it (a copy whatever the build
// tree's fate, without filling the disk twice).
void copyFolder(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
  if (!ec) return;
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

class SetupMedium : public ::testing::Test {
 protected:
  SetupMedium() {
    fs::create_directories(folder / "tmp");
    fs::create_directories(folder / "programs");
  }
  std::string target() const { return folder / "programs/Corvane DTM"; }
  std::vector<std::string> environment(const std::string& display = {}) const {
    return {
        "DISPLAY=" + display, "LANG=de_DE.UTF-8",           "LC_ALL=",
        "LC_MESSAGES=",       "TMPDIR=" + (folder / "tmp"), testing_support::frameEnvironment()[1]};
  }
  // Setup of the medium with silent mode, the install path and the log, on the display named
  // (none by default); answers the run.
  testing_support::ProgramRun setup(const std::string& medium, const std::string& display = {}) {
    return testing_support::runProgram(folder.path(), {medium + "/Setup", "/l", "/s", target()},
                                       environment(display), folder.path());
  }
  testing_support::ProgramRun diskSet(const std::string& out, const std::string& medium,
                                      const std::string& size) {
    return testing_support::runProgram(folder.path(), {MKDISKSET, medium, out, size});
  }
  // The installed frame prints the parameter document (in the program's namespace, when
  // given); then the tree is removed again.
  void expectInstalledTreeRuns(
      const std::vector<std::pair<std::string, std::string>>& hidden = {}) {
    std::vector<std::string> env = {"DTM_REGISTRY=", testing_support::frameEnvironment()[1]};
    std::vector<std::string> frame = {target() + "/bin/dtmframe", "upload", "parameters"};
    const auto run = testing_support::runProgram(
        folder.path(), hidden.empty() ? frame : withMounts(hidden, frame), env);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("parameters document:\n<?xml"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("</FDT>"), std::string::npos);
    fs::remove_all(target());
  }
  // A small medium of the build's Setup: a package of one file with the German and the
  // English transform.
  std::string smallMedium() {
    const std::string medium = folder / "small";
    fs::create_directories(medium);
    for (const auto& e : fs::directory_iterator(SETUP_MEDIUM))
      if (e.path().filename() == "Setup" || e.path().extension() == ".so")
        fs::copy(e.path(), medium + "/" + e.path().filename().string());
    installer_tests::writePackage(
        folder, "small/product.msi",
        {installer_tests::file("Package.xml", installer_tests::database()),
         installer_tests::file("bin/tool", noise(30'000), 0755)});
    for (const char* t : {"0007_l.mst", "0009_l.mst"})
      folder.make("small/" + std::string(t), "<T/>");
    return medium;
  }

  TempFolder folder;
};

}  // namespace

TEST_F(SetupMedium, TheDiskSetAndTheDirectMediumInstallATreeThatRuns) {
  // The build's own disk set: volumes of 64 MiB, so one for a package that fits in one.
  ASSERT_GE(volumesOf(SETUP_DISK_SET), 1u);
  EXPECT_LE(fs::file_size(SETUP_DISK_SET "/Disk.1"), 64 * kMiB);
  if (volumesOf(SETUP_DISK_SET) > 1) EXPECT_EQ(fs::file_size(SETUP_DISK_SET "/Disk.1"), 64 * kMiB);

  const auto made = diskSet(folder / "set", SETUP_MEDIUM, "16");
  ASSERT_EQ(made.status, 0) << made.err;
  const std::size_t volumes = volumesOf(folder / "set");
  EXPECT_GE(volumes, 2u);
  for (std::size_t v = 1; v < volumes; ++v)
    EXPECT_EQ(fs::file_size(folder / ("set/Disk." + std::to_string(v))), 16 * kMiB);

  const auto fromSet = setup(folder / "set");
  EXPECT_EQ(fromSet.status, 0) << fromSet.err;
  EXPECT_EQ(fromSet.err.find("display"), std::string::npos) << "no display named, none missed";
  EXPECT_TRUE(isEmptyFolder(folder / "tmp")) << "the temporary folder keeps nothing";
  const std::string log = TempFolder::read(folder / "setup.log");
  EXPECT_NE(log.find("0007_l.mst"), std::string::npos) << log;
  EXPECT_NE(log.find("Result: 0"), std::string::npos) << log;
  expectInstalledTreeRuns();

  // A display named that no server serves: Setup says why it shows no window and installs
  // as without one.
  fs::remove(folder / "setup.log");
  const auto direct = setup(SETUP_MEDIUM, ":65000");
  EXPECT_EQ(direct.status, 0) << direct.err;
  EXPECT_NE(direct.err.find("Setup: cannot open the display \":65000\""), std::string::npos)
      << direct.err;
  EXPECT_NE(TempFolder::read(folder / "setup.log").find("0007_l.mst"), std::string::npos);
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));
  expectInstalledTreeRuns();
}

// A volume cut short asks for that volume by its number, which nobody can give (Cancel: message 9,
// exit code 1); a byte flipped in a volume passes the extraction and fails the engine's checks,
// whose reason Setup shows (exit code 67: the engine's 1603). Either way nothing is installed and
// nothing is left in the temporary folder.
TEST_F(SetupMedium, ADamagedDiskSetInstallsNothing) {
  const auto made = diskSet(folder / "set", SETUP_MEDIUM, "16");
  ASSERT_EQ(made.status, 0) << made.err;
  const std::size_t volumes = volumesOf(folder / "set");
  const std::string last = folder / ("set/Disk." + std::to_string(volumes));
  const auto size = fs::file_size(last);

  fs::resize_file(last, size - 1000);
  const auto cut = setup(folder / "set");
  EXPECT_EQ(cut.status, 1) << cut.err;
  EXPECT_NE(cut.err.find("Please insert disk number " + std::to_string(volumes) + "     "),
            std::string::npos)
      << cut.err;
  EXPECT_NE(cut.err.find("Error copying files from disks"), std::string::npos) << cut.err;
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));

  ASSERT_EQ(diskSet(folder / "set", SETUP_MEDIUM, "16").status, 0);
  {
    std::fstream volume(folder / "set/Disk.1", std::ios::in | std::ios::out | std::ios::binary);
    volume.seekg(100'000);
    const char c = static_cast<char>(volume.get());
    volume.seekp(100'000);
    volume.put(static_cast<char>(c ^ 0x5A));
  }
  const auto flipped = setup(folder / "set");
  EXPECT_EQ(flipped.status, 1603 & 0xFF) << flipped.err;
  EXPECT_NE(flipped.err.find("msiexec: result 1603"), std::string::npos) << flipped.err;
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));
  EXPECT_TRUE(fs::is_empty(folder / "programs")) << "the engine leaves nothing";
}

// Setup and its libraries on both media, and every program and library of the installed tree
// (the package's members), find their libraries relative to themselves; a medium, being one
// folder, names "$ORIGIN" alone.
TEST_F(SetupMedium, EveryProgramAndLibraryFindsItsLibrariesRelativeToItself) {
  for (const char* medium : {SETUP_MEDIUM, SETUP_DISK_SET}) {
    SCOPED_TRACE(medium);
    expectRelocatable(folder.path(), medium);
    for (const fs::path& file : elfFilesBelow(medium))
      EXPECT_EQ(dynamicOf(folder.path(), file).runPath, std::vector<std::string>{"$ORIGIN"})
          << file;
  }
  fs::create_directories(folder / "tree");
  const auto unpacked = testing_support::runProgram(
      folder.path(), {"/bin/tar", "-xzf", DTM_INSTALL_PACKAGE, "-C", folder / "tree"});
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  EXPECT_TRUE(fs::exists(folder / "tree/bin/dtmframe"));
  expectRelocatable(folder.path(), folder / "tree");
}

// A copy of each medium, with a copy of the engine, installs and the installed tree runs while
// the build tree is hidden (a tmpfs over it): nothing of it is reached.
TEST_F(SetupMedium, ACopyOfEachMediumInstallsWithTheBuildTreeHidden) {
  if (namespaceCommand().empty()) GTEST_SKIP() << kNoNamespace;
  const std::string engine = folder / "engine";
  copyFolder(RELOCATED_ENGINE, engine);
  const std::vector<std::pair<std::string, std::string>> hidden = {{DTM_BUILD_TREE, ""}};
  for (const char* medium : {SETUP_MEDIUM, SETUP_DISK_SET}) {
    SCOPED_TRACE(medium);
    const std::string copy = folder / "copy";
    fs::remove_all(copy);
    copyFolder(medium, copy);
    fs::remove(folder / "setup.log");
    std::vector<std::string> env = environment();
    env.push_back("DTM_SYSTEM_FOLDER=" + engine + "/system");
    const auto run = testing_support::runProgram(
        folder.path(), withMounts(hidden, {copy + "/Setup", "/l", "/s", target()}), env,
        folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(TempFolder::read(folder / "setup.log").find("Result: 0"), std::string::npos)
        << run.err;
    EXPECT_TRUE(isEmptyFolder(folder / "tmp"));
    expectInstalledTreeRuns(hidden);
  }
}

// The disk set, in silent and in windowed mode, with a temporary folder on a file system that
// holds half of it: the free-space check refuses, the log says how much was free and needed,
// nothing is installed, and the exit code says so.
TEST_F(SetupMedium, TooSmallATemporaryFolderInstallsNothingAndSaysSo) {
  if (namespaceCommand().empty()) GTEST_SKIP() << kNoNamespace;
  std::uint64_t setBytes = 0;
  for (const auto& e : fs::directory_iterator(SETUP_DISK_SET))
    if (e.path().filename().string().starts_with("Disk.")) setBytes += e.file_size();
  const std::string half = std::to_string(setBytes / 2 / 1024) + "k";
  for (const std::vector<std::string>& mode :
       {std::vector<std::string>{"/l", "/s", target()}, std::vector<std::string>{"/l"}}) {
    SCOPED_TRACE(mode.size() == 1 ? "windowed" : "silent");
    std::vector<std::string> program = {SETUP_DISK_SET "/Setup"};
    program.insert(program.end(), mode.begin(), mode.end());
    const auto run = testing_support::runProgram(
        folder.path(), withMounts({{folder / "tmp", half}}, program), environment(), folder.path());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("\"No free disk space\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("needed): Exit, as nobody can answer; nothing was installed"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(target()));
  }
}

// Setup of the disk set in a process that may write no file larger than 10 MB: the write that
// would pass that fails (Setup takes no SIGXFSZ), the extraction says so in words with the
// system's reason, nothing is installed and the extraction folder goes.
TEST_F(SetupMedium, AFileTooLargeForTheProcessEndsTheExtractionInWords) {
  const auto run =
      testing_support::runProgram(folder.path(),
                                  {"/bin/sh", "-c", "ulimit -f 20000 && exec \"$0\" \"$@\"",
                                   SETUP_DISK_SET "/Setup", "/l", "/s", target()},
                                  environment(), folder.path());
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("Error copying files from disks"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos)
      << "the system's reason: " << run.err;
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));
}

// SIGINT, SIGTERM and SIGHUP to Setup of a disk set while the engine installs: the engine is
// given SIGINT and rolls back, Setup removes its extraction folder and ends with the
// engine's code of a cancel. The engine is a stand-in that says when it waits.
TEST_F(SetupMedium, EachCancellingSignalRollsBackAndRemovesTheExtraction) {
  const auto made = diskSet(folder / "set", smallMedium(), "8K");
  ASSERT_EQ(made.status, 0) << made.err;
  ASSERT_GE(volumesOf(folder / "set"), 3u);
  const std::string system = folder / "system";
  fs::create_directories(system);
  fs::create_symlink(MSI_LIBRARY, system + "/msi.so");
  const std::string engine = system + "/msiexec.exe";
  fs::copy_file(RECORDING_PROGRAM, engine);
  const std::string fifo = folder / "engine.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  folder.make("system/msiexec.exe.wait", fifo);
  folder.make("system/msiexec.exe.say", "msiexec: installing\n");
  for (const auto& [signal, name] :
       {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(name);
    fs::remove(engine + ".calls");
    std::vector<std::string> env = environment();
    env.push_back("DTM_SYSTEM_FOLDER=" + system);
    testing_support::ChildProgram setup(folder.path(), "Setup",
                                        {folder / "set/Setup", "/s", target()}, env, folder.path());
    ASSERT_TRUE(setup.started());
    // The engine says it waits, and who started it; the wait is bounded.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::string said;
    for (int turns = 0; said.find('\n') == std::string::npos && turns < 600 && !setup.exited();
         ++turns) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) {
        char buffer[64];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) said.append(buffer, static_cast<std::size_t>(n));
      }
    }
    ::close(fd);
    ASSERT_TRUE(said.starts_with("waiting ")) << said << TempFolder::read(folder / "Setup.err");
    ASSERT_EQ(::kill(std::stoi(said.substr(8)), signal), 0);
    const auto ended = setup.wait();
    EXPECT_EQ(ended.status, 1602 & 0xFF) << ended.err;
    EXPECT_NE(ended.err.find("Setup: " + std::string(name) + " cancels the installation"),
              std::string::npos)
        << ended.err;
    EXPECT_NE(TempFolder::read(engine + ".calls").find("signal " + std::to_string(SIGINT)),
              std::string::npos);
    EXPECT_TRUE(isEmptyFolder(folder / "tmp")) << "the extraction folder is gone";
  }
}
