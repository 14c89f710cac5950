// Installations run in-process through the engine's library: small packages of the tests' own
// installed, replaced, refused and removed, their custom actions run and rolled back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/registry/registry.h"
#include "standins/installer/engine_texts.h"
#include "standins/installer/installation.h"
#include "standins/installer/installed_products.h"
#include "testing/installer_packages.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"
#include "testing/temp_registry.h"

using installer_tests::database;
using installer_tests::file;
using installer_tests::folder;
using installer_tests::Member;
using installer_tests::namesIn;
using MsiEngine::Installation;
using MsiEngine::InstallRequest;
using MsiEngine::Rows;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

constexpr const char* kCode = installer_tests::kTestProduct;

// Every file below a folder with its bytes and permission bits.
std::map<std::string, std::string> treeOf(const std::string& root) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", st.st_mode & 07777);
    const std::string rel = fs::relative(e.path(), root).string();
    out[rel] = std::string(mode) + (e.is_regular_file() ? " " + TempFolder::read(e.path()) : "/");
  }
  return out;
}

std::string actionRow(const std::string& name, const std::string& kind, const std::string& entry,
                      const std::string& data, const std::string& library = "lib/actions.so") {
  return "<CustomAction Name=\"" + name + "\" Kind=\"" + kind + "\" Library=\"" + library +
         "\" Entry=\"" + entry + "\" Data=\"" + data + "\"/>\n";
}

// A small file system of the test's own (a tmpfs of the size given) over a new folder, for as
// long as the object lives; unavailable() says why not where it cannot be had (mounting needs the
// superuser).
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, const std::string& size) : folder_(folder) {
    if (::geteuid() != 0) {
      unavailable_ = "needs the superuser to mount a small tmpfs";
      return;
    }
    fs::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
      unavailable_ = "a small tmpfs cannot be mounted here: " + std::string(std::strerror(errno));
  }
  ~SmallDisk() {
    if (unavailable_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  const std::string& unavailable() const { return unavailable_; }

 private:
  std::string folder_, unavailable_;
};

class InstallationRun : public ::testing::Test {
 protected:
  InstallationRun() {
    fs::create_directories(targets);
    registryBefore = TempFolder::read(registry.path());
  }

  unsigned run(const std::string& package, Rows properties = {},
               MsiEngine::CommandLine::Action action = MsiEngine::CommandLine::Action::Install,
               MsiEngine::FreeSpaceQuery freeSpace = MsiEngine::availableBytes,
               const std::atomic<bool>* cancel = nullptr) {
    properties.emplace_back("SILENT_INSTALL_PATH", target);
    InstallRequest request = requestFor(package, std::move(properties), action);
    request.freeSpace = std::move(freeSpace);
    request.cancelFlag = cancel;
    return run(std::move(request));
  }
  unsigned run(InstallRequest request) {
    Installation installation(std::move(request));
    const unsigned result = installation.run();
    log = installation.log();
    outcome = installation.outcome();
    return result;
  }
  // A request without a target of its own: the product database's or the package's.
  InstallRequest requestFor(
      const std::string& package, Rows properties = {},
      MsiEngine::CommandLine::Action action = MsiEngine::CommandLine::Action::Install) const {
    InstallRequest request;
    request.action = action;
    request.package = package;
    request.properties = std::move(properties);
    request.productDatabase = products;
    return request;
  }
  unsigned remove(const std::string& package) {
    return run(package, {}, MsiEngine::CommandLine::Action::Uninstall);
  }
  std::string logText() const {
    std::string out;
    for (const std::string& l : log) out += l + "\n";
    return out;
  }
  bool logHas(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  // What a package holds beside its database: a program, a library, an empty folder.
  std::vector<Member> payload(const std::string& version, const std::string& rows = {}) {
    return {file("Package.xml", database(kCode, "/nonexistent", rows)),
            folder("bin"),
            file("bin/tool", "#!tool " + version, 04755),
            folder("lib"),
            file("lib/data.txt", "data " + version, 0640),
            folder("share", 0750)};
  }
  std::vector<Member> withActions(const std::string& rows) {
    std::vector<Member> m = payload("1", rows);
    m.push_back(file("lib/actions.so", TempFolder::read(TEST_ACTIONS_LIBRARY), 0755));
    m.push_back(file("lib/InteropRegistrar.so", TempFolder::read(INTEROP_REGISTRAR_LIBRARY), 0755));
    return m;
  }

  TempFolder scratch;
  testing_support::TempRegistry registry{
      "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n\"Value\"=\"1\"\n"};
  std::string registryBefore;
  const std::string targets = scratch / "targets";
  const std::string target = targets + "/app";
  const std::string products = scratch / "products";
  std::vector<std::string> log;
  std::string outcome;
};

}  // namespace

TEST_F(InstallationRun, AProductIsInstalledReplacedAndRemoved) {
  const std::string v1 = installer_tests::writePackage(scratch, "v1.msi", payload("1"));
  ASSERT_EQ(run(v1), 0u) << logText();
  EXPECT_EQ(treeOf(target),
            (std::map<std::string, std::string>{
                {"Package.xml", "0644 " + MsiEngine::databaseText(MsiEngine::readDatabase(
                                              database(kCode, "/nonexistent")))},
                {"bin", "0755/"},
                {"bin/tool", "0755 #!tool 1"},
                {"lib", "0755/"},
                {"lib/data.txt", "0640 data 1"},
                {"share", "0750/"}}))
      << "setuid, setgid and sticky bits are dropped";
  EXPECT_EQ(namesIn(targets), std::set<std::string>{"app"}) << "no staging folder is left";
  EXPECT_EQ(log.back(), "Result: 0");

  // A second install of the same product replaces the tree; the earlier one goes.
  std::vector<Member> second = payload("2");
  second.erase(second.begin() + 4);  // no lib/data.txt
  const std::string v2 = installer_tests::writePackage(scratch, "v2.msi", second);
  ASSERT_EQ(run(v2), 0u) << logText();
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool 2");
  EXPECT_FALSE(fs::exists(target + "/lib/data.txt"));
  EXPECT_EQ(namesIn(targets), std::set<std::string>{"app"});

  ASSERT_EQ(remove(v2), 0u) << logText();
  EXPECT_TRUE(namesIn(targets).empty()) << "the removal leaves nothing";
  EXPECT_EQ(remove(v2), MsiEngine::kUnknownProduct) << "nothing left to remove";
  EXPECT_EQ(TempFolder::read(registry.path()), registryBefore);
}

TEST_F(InstallationRun, TheTargetMustBeAbsentEmptyOrAnEarlierInstallationOfTheProduct) {
  const std::string package = installer_tests::writePackage(scratch, "p.msi", payload("1"));
  // A foreign folder with files: refused and left as it was.
  TempFolder::write(target + "-foreign", "");
  fs::create_directories(target);
  TempFolder::write(target + "/own.txt", "someone's");
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  EXPECT_EQ(treeOf(target), (std::map<std::string, std::string>{{"own.txt", "0644 someone's"}}));
  EXPECT_EQ(namesIn(targets), (std::set<std::string>{"app", "app-foreign"}));
  // Another product's installation is foreign too.
  fs::remove_all(target);
  fs::create_directories(target);
  TempFolder::write(target + "/Package.xml", database("{99999999-2222-3333-4444-555555555555}"));
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  EXPECT_EQ(remove(package), MsiEngine::kUnknownProduct);
  EXPECT_TRUE(fs::exists(target + "/Package.xml"));
  // An empty folder takes the tree.
  fs::remove_all(target);
  fs::create_directories(target);
  EXPECT_EQ(run(package), 0u) << logText();
  EXPECT_TRUE(fs::exists(target + "/bin/tool"));

  // Targets that are no folder of their own.
  fs::remove_all(target);
  TempFolder::write(target, "a file");
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  fs::remove(target);
  fs::create_symlink(scratch.path(), target);
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  fs::remove(target);
  for (const std::string& path : {targets + "/../app", std::string("/")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(run(requestFor(package, {{"SILENT_INSTALL_PATH", path}})),
              MsiEngine::kInstallFailure);
  }
  EXPECT_EQ(namesIn(targets), std::set<std::string>{"app-foreign"});
}

// Every refusal ends the installation before anything stays: no target, no staging folder,
// the registry as it was.
TEST_F(InstallationRun, ARefusedPackageLeavesNothing) {
  const std::vector<Member> good = payload("1");
  const std::string goodBytes = installer_tests::archiveBytes(good);
  auto with = [&](Member m) {
    std::vector<Member> members = good;
    members.insert(members.begin() + 2, std::move(m));
    return installer_tests::archiveBytes(members);
  };
  auto link = [](Member::Kind kind, std::string target) {
    return Member{"lib/link", {}, kind, 0777, std::move(target)};
  };
  std::string flipped = goodBytes;
  flipped[flipped.size() / 2] ^= 0x20;
  std::string checkFlipped = goodBytes;
  checkFlipped[checkFlipped.size() - 6] ^= 0x01;  // the gzip trailer's check value
  std::string lengthFlipped = goodBytes;
  lengthFlipped[lengthFlipped.size() - 2] ^= 0x01;  // its length
  const std::string transform = scratch.make(
      "other.mst", "<Transform ProductCode=\"{99999999-2222-3333-4444-555555555555}\"/>");
  std::uint64_t unpackedBytes = 0;
  for (const Member& m : good) unpackedBytes += m.data.size();
  const std::string unpacked = std::to_string(unpackedBytes);

  const struct {
    const char* what;
    std::string bytes;
    Rows properties;
    unsigned code;
    std::uint64_t freeBytes = ~std::uint64_t{0};
  } cases[] = {
      {"a member that climbs out", with(file("../x", "escape")), {}, 1603},
      {"a member that climbs out inside", with(file("lib/../../x", "escape")), {}, 1603},
      {"an absolute member", with(file("/x", "escape")), {}, 1603},
      {"backslashes", with(file("a\\..\\x", "escape")), {}, 1603},
      {"a symbolic link", with(link(Member::Kind::Symlink, "/etc/passwd")), {}, 1603},
      {"a hard link", with(link(Member::Kind::HardLink, "bin/tool")), {}, 1603},
      {"a FIFO", with(Member{"lib/fifo", {}, Member::Kind::Fifo, 0644, {}}), {}, 1603},
      {"cut short", goodBytes.substr(0, goodBytes.size() / 2), {}, 1603},
      {"cut short by its trailer", goodBytes.substr(0, goodBytes.size() - 4), {}, 1603},
      {"one byte flipped", flipped, {}, 1603},
      {"its check value flipped", checkFlipped, {}, 1603},
      {"its length flipped", lengthFlipped, {}, 1603},
      {"bytes after its end", goodBytes + "more", {}, 1603},
      {"a size larger than its data", installer_tests::withFirstSizeChanged(good, 700), {}, 1603},
      {"a size smaller than its data", installer_tests::withFirstSizeChanged(good, -3), {}, 1603},
      {"not compressed", installer_tests::archiveBytes(good, true), {}, 1603},
      {"not an archive", "<Package/>", {}, 1603},
      {"no database", installer_tests::archiveBytes({file("bin/tool", "x")}), {}, 1603},
      {"a database in a folder only",
       installer_tests::archiveBytes({file("sub/Package.xml", database())}),
       {},
       1603},
      {"a database that does not validate",
       installer_tests::archiveBytes({file("Package.xml", "<Package><Oops/></Package>")}),
       {},
       1603},
      {"a missing transform", goodBytes, {{"TRANSFORMS", "missing.mst"}}, 1624},
      {"a transform of another product", goodBytes, {{"TRANSFORMS", transform}}, 1624},
      {"just too little free space", goodBytes, {}, 1603, std::stoull(unpacked)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string package = scratch.make("refused.msi", c.bytes);
    const std::uint64_t free = c.freeBytes;
    EXPECT_EQ(run(package, c.properties, MsiEngine::CommandLine::Action::Install,
                  [free](const std::string&) { return free; }),
              c.code)
        << logText();
    EXPECT_TRUE(namesIn(targets).empty()) << "no target and no staging folder";
    EXPECT_EQ(TempFolder::read(registry.path()), registryBefore);
    EXPECT_EQ(log.back(), "Result: " + std::to_string(c.code));
  }
  // One byte more than the unpacked size is enough.
  const std::string package = scratch.make("good.msi", goodBytes);
  const std::uint64_t enough = std::stoull(unpacked) + 1;
  EXPECT_EQ(run(package, {}, MsiEngine::CommandLine::Action::Install,
                [enough, this](const std::string& folderAsked) {
                  EXPECT_EQ(folderAsked, targets);
                  return enough;
                }),
            0u)
      << logText();
  // A cancel before anything is written.
  fs::remove_all(target);
  const std::atomic<bool> cancelled{true};
  EXPECT_EQ(run(package, {}, MsiEngine::CommandLine::Action::Install, MsiEngine::availableBytes,
                &cancelled),
            MsiEngine::kUserExit);
  EXPECT_TRUE(namesIn(targets).empty());
}

// Deferred actions get their data with the target; a failure runs the rollback actions kept
// so far, last first, and removes the new tree.
TEST_F(InstallationRun, CustomActionsRunAndAFailureRollsBack) {
  const std::string record = scratch / "actions.log";
  auto recordRow = [&](const std::string& name, const std::string& kind, const std::string& text) {
    return actionRow(name, kind, "RecordData", record + "*" + text);
  };
  const std::string succeeding = recordRow("UndoFirst", "rollback", "undo first [TARGETDIR]") +
                                 recordRow("First", "deferred", "first [TARGETDIR]bin") +
                                 recordRow("RemoveFirst", "uninstall", "remove [TARGETDIR]");
  ASSERT_EQ(run(installer_tests::writePackage(scratch, "ok.msi", withActions(succeeding))), 0u)
      << logText();
  EXPECT_EQ(TempFolder::read(record), "first " + target + "/bin\n");
  EXPECT_TRUE(logHas("Action ended: First, result 0")) << logText();

  const std::string treeBefore = TempFolder::read(target + "/bin/tool");
  fs::remove(record);
  const std::vector<std::pair<const char*, std::string>> failures = {
      {"an action that fails", actionRow("Fail", "deferred", "FailAction", "")},
      {"an action that reports an error", actionRow("Report", "deferred", "ReportError", "x")},
      {"a registration that reports 1904",
       actionRow("Register", "deferred", "RegisterCOMInteropAssembly",
                 "Registering*[TARGETDIR]lib/missing.so", "lib/InteropRegistrar.so")},
      {"a library the tree lacks", actionRow("Gone", "deferred", "Go", "", "lib/none.so")},
      {"an entry the library lacks", actionRow("NoEntry", "deferred", "NoSuchEntry", "")},
  };
  for (const auto& [what, failing] : failures) {
    SCOPED_TRACE(what);
    const std::string rows = recordRow("UndoFirst", "rollback", "undo first") +
                             recordRow("First", "deferred", "first") +
                             recordRow("UndoSecond", "rollback", "undo second") + failing +
                             recordRow("UndoLater", "rollback", "never");
    std::vector<Member> members = withActions(rows);
    members[2] = file("bin/tool", "#!tool new", 0755);
    EXPECT_EQ(run(installer_tests::writePackage(scratch, "failing.msi", members)),
              MsiEngine::kInstallFailure);
    EXPECT_EQ(TempFolder::read(record), "first\nundo second\nundo first\n") << logText();
    EXPECT_EQ(TempFolder::read(target + "/bin/tool"), treeBefore)
        << "the earlier installation is put back";
    EXPECT_EQ(namesIn(targets), std::set<std::string>{"app"});
    fs::remove(record);
  }

  // Without an earlier installation a failure leaves no target.
  ASSERT_EQ(remove(installer_tests::writePackage(scratch, "ok.msi", withActions(succeeding))), 0u);
  EXPECT_EQ(TempFolder::read(record), "remove " + target + "/\n");
  EXPECT_EQ(run(installer_tests::writePackage(
                scratch, "failing.msi",
                withActions(actionRow("Register", "deferred", "RegisterCOMInteropAssembly",
                                      "Registering*[TARGETDIR]lib/missing.so",
                                      "lib/InteropRegistrar.so")))),
            MsiEngine::kInstallFailure);
  EXPECT_TRUE(logHas("ERROR: 1904 | " + target + "/lib/missing.so")) << logText();
  EXPECT_TRUE(logHas("ACTIONSTART: SelfRegModules | Registering | [1]")) << logText();
  EXPECT_TRUE(namesIn(targets).empty());
}

// A removal whose action fails runs its rollback and keeps the tree.
TEST_F(InstallationRun, AFailedRemovalKeepsTheTree) {
  const std::string record = scratch / "actions.log";
  const std::string rows =
      actionRow("UndoRemoval", "uninstall-rollback", "RecordData", record + "*undo removal") +
      actionRow("Remove", "uninstall", "FailAction", "");
  const std::string package = installer_tests::writePackage(scratch, "p.msi", withActions(rows));
  ASSERT_EQ(run(package), 0u) << logText();
  EXPECT_EQ(remove(package), MsiEngine::kInstallFailure);
  EXPECT_EQ(TempFolder::read(record), "undo removal\n");
  EXPECT_TRUE(fs::exists(target + "/bin/tool"));
}

namespace {

std::string permissionsOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", st.st_mode & 07777);
  return mode;
}

// Sets the process's umask for the life of the object.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

}  // namespace

// A target whose folders do not exist yet gets them; a failed install removes the ones it
// made, and a removal removes them when they are empty.
TEST_F(InstallationRun, TheFoldersAboveTheTargetAreMadeAndGoWithIt) {
  const std::string deep = targets + "/a/b/app";
  const std::string ok = installer_tests::writePackage(scratch, "ok.msi", payload("1"));
  ASSERT_EQ(run(requestFor(ok, {{"SILENT_INSTALL_PATH", deep}})), 0u) << logText();
  EXPECT_EQ(permissionsOf(targets + "/a"), "0755");
  EXPECT_EQ(permissionsOf(targets + "/a/b"), "0755");
  EXPECT_EQ(TempFolder::read(deep + "/bin/tool"), "#!tool 1");

  const std::string failing = installer_tests::writePackage(
      scratch, "failing.msi", withActions(actionRow("Fail", "deferred", "FailAction", "")));
  EXPECT_EQ(run(requestFor(failing, {{"SILENT_INSTALL_PATH", targets + "/c/d/app"}})),
            MsiEngine::kInstallFailure);
  EXPECT_FALSE(fs::exists(targets + "/c")) << logText();

  ASSERT_EQ(run(requestFor(ok, {{"SILENT_INSTALL_PATH", deep}},
                           MsiEngine::CommandLine::Action::Uninstall)),
            0u)
      << logText();
  EXPECT_TRUE(namesIn(targets).empty()) << "the folders the installation made went with it";
}

// Whatever the installer's umask and the staging folder's mode, the tree is everyone's to
// read: folders 0755, files as the package gives them.
TEST_F(InstallationRun, TheInstalledTreeIsReadableByEveryone) {
  const ScopedUmask strict(077);
  const std::string package = installer_tests::writePackage(
      scratch, "modes.msi",
      {file("Package.xml", database()), file("bin/tool", "tool", 0755),
       file("share/doc/readme", "readme", 0644), folder("private", 0750),
       file("private/key", "key", 0600)});
  ASSERT_EQ(run(package), 0u) << logText();
  const std::map<std::string, std::string> modes = {
      {"", permissionsOf(target)},
      {"bin", permissionsOf(target + "/bin")},
      {"bin/tool", permissionsOf(target + "/bin/tool")},
      {"share", permissionsOf(target + "/share")},
      {"share/doc", permissionsOf(target + "/share/doc")},
      {"share/doc/readme", permissionsOf(target + "/share/doc/readme")},
      {"private", permissionsOf(target + "/private")},
      {"private/key", permissionsOf(target + "/private/key")},
      {"Package.xml", permissionsOf(target + "/Package.xml")}};
  EXPECT_EQ(modes, (std::map<std::string, std::string>{{"", "0755"},
                                                       {"bin", "0755"},
                                                       {"bin/tool", "0755"},
                                                       {"share", "0755"},
                                                       {"share/doc", "0755"},
                                                       {"share/doc/readme", "0644"},
                                                       {"private", "0750"},
                                                       {"private/key", "0600"},
                                                       {"Package.xml", "0644"}}))
      << "folders the package does not list are 0755; the rest is as the package says";
}

// The target's lock: while another run holds it, an install fails at once in words and
// touches nothing; once it is let go, the install runs and removes the lock file.
TEST_F(InstallationRun, AnInstallIntoALockedTargetFailsAtOnce) {
  const std::string v1 = installer_tests::writePackage(scratch, "v1.msi", payload("1"));
  const std::string v2 = installer_tests::writePackage(scratch, "v2.msi", payload("2"));
  ASSERT_EQ(run(v1), 0u) << logText();
  const std::string lockFile = targets + "/.app.lock";
  const int held = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::write(held, "4242\n", 5), 5);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  InstallRequest request = requestFor(v2, {{"SILENT_INSTALL_PATH", target}});
  Installation second(std::move(request));
  EXPECT_EQ(second.run(), MsiEngine::kInstallAlreadyRunning);
  EXPECT_EQ(second.failure(), "another installation into " + target +
                                  " is running (process 4242): it holds the lock " + lockFile +
                                  "; try again when it has ended");
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool 1");
  EXPECT_EQ(namesIn(targets), (std::set<std::string>{"app", ".app.lock"}));
  ::close(held);
  ASSERT_EQ(run(v2), 0u) << logText();
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool 2");
  EXPECT_EQ(namesIn(targets), std::set<std::string>{"app"}) << "the lock file goes with the run";
}

// Folders beside the target that no run's journal names stay, with what they hold, however
// much their names look like a run's (a killed run's own go: Msiexec.TheNextRunRemoves...).
TEST_F(InstallationRun, FoldersBesideTheTargetThatNoRunMadeStay) {
  const std::string package = installer_tests::writePackage(scratch, "p.msi", payload("1"));
  scratch.make("targets/.app.staging-AbC123/lib/half.so", "mine");
  scratch.make("targets/.app.previous-XyZ789/bin/tool", "mine too");
  scratch.make("targets/.other.staging-123456/file", "another target's");
  const std::set<std::string> theirs = {".app.staging-AbC123", ".app.previous-XyZ789",
                                        ".other.staging-123456"};
  ASSERT_EQ(run(package), 0u) << logText();
  std::set<std::string> expected = theirs;
  expected.insert("app");
  EXPECT_EQ(namesIn(targets), expected);
  ASSERT_EQ(remove(package), 0u) << logText();
  EXPECT_EQ(namesIn(targets), theirs);
  EXPECT_EQ(TempFolder::read(targets + "/.app.previous-XyZ789/bin/tool"), "mine too");
  EXPECT_TRUE(fs::is_empty(products)) << "no journal, record or removal record is left";
}

// A reinstall and a removal touch only the files the installation put there: the user's own
// files stay, and so does a settings file they changed, with the package's new one beside it.
TEST_F(InstallationRun, WhatTheUserOwnsIsKept) {
  auto version = [&](const std::string& v, bool withData) {
    std::vector<Member> m = {
        file("Package.xml", database(kCode, "/nonexistent")), file("bin/tool", "#!tool " + v, 0755),
        file("etc/registry.reg", "defaults " + v), file("etc/other.conf", "other " + v)};
    if (withData) m.push_back(file("lib/data.txt", "data " + v));
    return installer_tests::writePackage(scratch, "v" + v + ".msi", m);
  };
  ASSERT_EQ(run(version("1", true)), 0u) << logText();
  TempFolder::write(target + "/etc/registry.reg", "the user's settings");
  TempFolder::write(target + "/etc/my-notes.txt", "notes");
  scratch.make("targets/app/mine/plan.txt", "plan");

  ASSERT_EQ(run(version("2", false)), 0u) << logText();
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg"), "the user's settings");
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg.new"), "defaults 2");
  EXPECT_EQ(TempFolder::read(target + "/etc/other.conf"), "other 2") << "an unchanged one is new";
  EXPECT_EQ(TempFolder::read(target + "/etc/my-notes.txt"), "notes");
  EXPECT_EQ(TempFolder::read(target + "/mine/plan.txt"), "plan");
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool 2");
  EXPECT_FALSE(fs::exists(target + "/lib")) << "what the package no longer has goes";
  EXPECT_TRUE(
      logHas("Kept etc/registry.reg (changed since it was installed); the package's "
             "version is etc/registry.reg.new"))
      << logText();
  // The reinstall names the user's files it left, as a removal does.
  EXPECT_TRUE(logHas("Kept etc/my-notes.txt (not installed by this product)")) << logText();
  EXPECT_TRUE(logHas("Kept mine/plan.txt (not installed by this product)")) << logText();

  // Again: the kept settings stay the user's; the new one beside them is the package's.
  ASSERT_EQ(run(version("3", false)), 0u) << logText();
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg"), "the user's settings");
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg.new"), "defaults 3");

  ASSERT_EQ(remove(version("3", false)), 0u) << logText();
  std::vector<std::string> left;
  for (const auto& e : fs::recursive_directory_iterator(target))
    if (e.is_regular_file()) left.push_back(fs::relative(e.path(), target).string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"etc/my-notes.txt", "etc/registry.reg", "mine/plan.txt"}));
  EXPECT_TRUE(logHas("Kept etc/my-notes.txt (not installed by this product)")) << logText();
  EXPECT_TRUE(logHas("Kept etc/registry.reg (changed since it was installed)")) << logText();
  EXPECT_FALSE(fs::exists(target + "/etc/registry.reg.new"));
  EXPECT_TRUE(
      logHas("Kept the folder " + target + ": it holds files not installed by this product"));
}

// A registry file of the tree counts as changed by the user only where its entries differ from
// those the engine left: the same keys and values in another order (as a rollback that
// registers again writes them) are the engine's, and a reinstall replaces them; a value changed
// or a key added is the user's and stays. A record of an earlier engine, which kept the file's
// bytes' digest, still finds an untouched file unchanged.
TEST_F(InstallationRun, ARegistryFileInAnotherOrderIsNotTheUsers) {
  const std::string header = "Windows Registry Editor Version 5.00\n\n";
  const std::string keyA =
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\n\"One\"=\"1\"\n\"Two\"=dword:00000002\n\n";
  const std::string keyB = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\B]\n\"Three\"=\"3\"\n\n";
  const std::string installed = header + keyA + keyB;
  auto version = [&](const std::string& v) {
    return installer_tests::writePackage(
        scratch, "v" + v + ".msi",
        {file("Package.xml", database(kCode, "/nonexistent")),
         file("bin/tool", "#!tool " + v, 0755), file("etc/registry.reg", installed)});
  };
  const std::string swappedValues =
      header + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\n\"Two\"=dword:00000002\n\"One\"=\"1\"\n\n" +
      keyB;
  const struct {
    const char* what;
    std::string now;  // the file as the reinstall finds it
    bool earlierRecord;
    bool kept;
  } cases[] = {
      {"as installed", installed, false, false},
      {"its keys in another order", header + keyB + keyA, false, false},
      {"its values in another order", swappedValues, false, false},
      {"as installed, with a record of an earlier engine", installed, true, false},
      {"a value changed", header + keyA + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\B]\n\"Three\"=\"4\"\n\n",
       false, true},
      {"a key added", installed + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\C]\n\n", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(target);
    fs::remove_all(products);
    ASSERT_EQ(run(version("1")), 0u) << logText();
    TempFolder::write(target + "/etc/registry.reg", c.now);
    if (c.earlierRecord) {
      const MsiEngine::ProductDatabase db(products);
      MsiEngine::ProductRecord r = *db.find(kCode, target);
      const int tree = ::open(target.c_str(), O_RDONLY | O_DIRECTORY);
      for (MsiEngine::InstalledFile& f : r.files)
        if (f.path == "etc/registry.reg") f.digest = MsiEngine::fileDigest(tree, f.path);
      ::close(tree);
      db.write(r);
    }
    ASSERT_EQ(run(version("2")), 0u) << logText();
    EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg"), c.kept ? c.now : installed);
    EXPECT_EQ(fs::exists(target + "/etc/registry.reg.new"), c.kept);
    EXPECT_EQ(logHas("Kept etc/registry.reg (changed since it was installed); the package's "
                     "version is etc/registry.reg.new"),
              c.kept)
        << logText();
  }
}

// A folder that holds only what a removal of the product kept (the user's files, a settings
// file they changed) is installed into again, the kept files left as they are; a file the
// product database does not know of among them makes it a foreign folder again.
TEST_F(InstallationRun, WhatARemovalKeptDoesNotBlockTheNextInstall) {
  const std::string package = installer_tests::writePackage(
      scratch, "p.msi",
      {file("Package.xml", database(kCode, "/nonexistent")), file("bin/tool", "#!tool", 0755),
       file("etc/registry.reg", "defaults")});
  ASSERT_EQ(run(package), 0u) << logText();
  TempFolder::write(target + "/etc/my-notes.txt", "n\n");
  TempFolder::write(target + "/etc/registry.reg", "the user's settings");
  ASSERT_EQ(remove(package), 0u) << logText();
  ASSERT_EQ(TempFolder::read(target + "/etc/my-notes.txt"), "n\n");

  ASSERT_EQ(run(package), 0u) << logText();
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool");
  EXPECT_EQ(TempFolder::read(target + "/etc/my-notes.txt"), "n\n");
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg"), "the user's settings");
  EXPECT_EQ(TempFolder::read(target + "/etc/registry.reg.new"), "defaults");
  EXPECT_TRUE(logHas("Kept etc/my-notes.txt (kept by the removal of this product)")) << logText();

  ASSERT_EQ(remove(package), 0u) << logText();
  EXPECT_FALSE(fs::exists(target + "/bin"));
  TempFolder::write(target + "/stranger.txt", "not known");
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  EXPECT_FALSE(fs::exists(target + "/bin")) << "a foreign folder is left as it is";
  fs::remove(target + "/stranger.txt");
  ASSERT_EQ(run(package), 0u) << logText();
  ASSERT_EQ(remove(package), 0u) << logText();
  fs::remove_all(target);
  EXPECT_EQ(run(package), 0u) << "a kept folder the user removed is no hindrance";
}

// A target that is a link to a folder is that folder: the tree goes into it, the product
// database records the folder itself, and a removal named by the link or by the folder finds
// it. The link stays as the user made it. A link to anything but a folder is refused.
TEST_F(InstallationRun, ATargetThatIsALinkToAFolderIsThatFolder) {
  const std::string package = installer_tests::writePackage(scratch, "p.msi", payload("1"));
  fs::create_directories(scratch / "disks/real");
  const std::string real = fs::canonical(scratch / "disks/real").string();
  fs::create_directory_symlink("../disks/real", target);
  ASSERT_EQ(run(package), 0u) << logText();
  EXPECT_TRUE(fs::is_symlink(target)) << "the link stays";
  EXPECT_EQ(TempFolder::read(real + "/bin/tool"), "#!tool 1");
  EXPECT_TRUE(logHas("Target: " + real)) << logText();
  const MsiEngine::ProductDatabase db(products);
  ASSERT_TRUE(db.find(kCode, real).has_value()) << "the folder itself is recorded";
  EXPECT_EQ(namesIn(targets), std::set<std::string>{"app"}) << "nothing beside the link";
  ASSERT_EQ(remove(package), 0u) << logText();
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_TRUE(fs::is_empty(real)) << "the folder the user made stays, emptied";
  EXPECT_FALSE(db.find(kCode, real).has_value());

  fs::remove(target);
  scratch.make("disks/file", "a file");
  fs::create_symlink(scratch / "disks/file", target);
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  fs::remove(target);
  fs::create_symlink(scratch / "disks/missing", target);
  EXPECT_EQ(run(package), MsiEngine::kInstallFailure);
  EXPECT_FALSE(fs::exists(scratch / "disks/missing"));
  EXPECT_EQ(TempFolder::read(scratch / "disks/file"), "a file");
}

// An empty folder the user made and named as the target keeps its mode and stays after a
// removal; a read-only one is refused in words and left as it is.
TEST_F(InstallationRun, AFolderTheUserMadeIsTheirs) {
  const std::string package = installer_tests::writePackage(scratch, "p.msi", payload("1"));
  fs::create_directories(target);
  ::chmod(target.c_str(), 0750);
  struct stat before {};
  ::stat(target.c_str(), &before);
  ASSERT_EQ(run(package), 0u) << logText();
  struct stat after {};
  ::stat(target.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the tree went into the user's folder";
  EXPECT_EQ(permissionsOf(target), "0750");
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool 1");
  ASSERT_EQ(remove(package), 0u) << logText();
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_TRUE(fs::is_empty(target));
  EXPECT_TRUE(logHas("Kept the folder " + target + ": the installer did not make it"));

  ::chmod(target.c_str(), 0555);
  Installation readOnly(requestFor(package, {{"SILENT_INSTALL_PATH", target}}));
  EXPECT_EQ(readOnly.run(), MsiEngine::kInstallFailure);
  EXPECT_EQ(readOnly.failure(),
            "the target folder " + target + " is read-only (mode 0555): it is left as it is");
  EXPECT_EQ(permissionsOf(target), "0555");
  EXPECT_TRUE(fs::is_empty(target));
  EXPECT_EQ(namesIn(targets), std::set<std::string>{"app"});
  ::chmod(target.c_str(), 0755);
}

// The product database remembers where a product went: a reinstall and a removal that name
// no folder find it there, and a record whose tree is gone is dropped.
TEST_F(InstallationRun, TheProductDatabaseRemembersTheFolder) {
  const std::string v1 = installer_tests::writePackage(scratch, "v1.msi", payload("1"));
  const std::string v2 = installer_tests::writePackage(scratch, "v2.msi", payload("2"));
  ASSERT_EQ(run(v1), 0u) << logText();
  const MsiEngine::ProductDatabase db(products);
  const std::optional<MsiEngine::ProductRecord> record = db.find(kCode, target);
  ASSERT_TRUE(record.has_value()) << logText();
  EXPECT_EQ(record->productVersion, "1.0");
  EXPECT_EQ(record->productLanguage, "1033");
  EXPECT_TRUE(record->folderMade);
  EXPECT_NE(std::find(record->files.begin(), record->files.end(),
                      MsiEngine::InstalledFile{"bin/tool", "-"}),
            record->files.end());
  EXPECT_TRUE(logHas("Product record: " + db.recordPath(kCode, target))) << logText();

  // The package's INSTALLDIR (/nonexistent) is not where the product is.
  ASSERT_EQ(run(requestFor(v2)), 0u) << logText();
  EXPECT_TRUE(logHas("Target: " + target)) << logText();
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "#!tool 2");
  ASSERT_EQ(run(requestFor(v2, {}, MsiEngine::CommandLine::Action::Uninstall)), 0u) << logText();
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(db.find(kCode, target).has_value());
  EXPECT_EQ(run(requestFor(v2, {}, MsiEngine::CommandLine::Action::Uninstall)),
            MsiEngine::kUnknownProduct);

  ASSERT_EQ(run(v1), 0u) << logText();
  fs::remove_all(target);
  EXPECT_EQ(run(requestFor(v1, {}, MsiEngine::CommandLine::Action::Uninstall)),
            MsiEngine::kUnknownProduct);
  EXPECT_TRUE(logHas("Stale product record removed: " + db.recordPath(kCode, target))) << logText();
  EXPECT_TRUE(db.findAll(kCode).empty());
}

// The language transforms of the product's package bring the texts the run shows and the
// language the installed tree and the record keep.
TEST_F(InstallationRun, TheLanguageTransformReachesTheMessagesAndTheRecord) {
  constexpr const char* kProduct = "{8E4B1C27-6A3D-4F59-B0E2-7C19D5A3F460}";
  const std::string package = installer_tests::writePackage(
      scratch, "product.msi",
      {file("Package.xml", database(kProduct, "/nonexistent")), file("bin/tool", "tool", 0755)});
  const fs::path transforms = testing_support::sourceTree() / "installer/package";
  const struct {
    const char* transform;
    const char* language;
    const char* outcome;
    const char* end;
  } cases[] = {
      {"0009_l.mst", "1033", "Test product 1.0 has been installed into ", "."},
      {"0007_l.mst", "1031", "Test product 1.0 wurde in ", " installiert."},
  };
  // A German installation: its failures say why in German, its actions' descriptions are the
  // German ones, and its removal, without a transform, speaks German too.
  const std::string german = (transforms / "0007_l.mst").string();
  fs::create_directories(target);
  TempFolder::write(target + "/foreign.txt", "x");
  EXPECT_EQ(run(package, {{"TRANSFORMS", german}}), MsiEngine::kInstallFailure);
  EXPECT_EQ(outcome, "Test product konnte nicht installiert werden: das Ziel " + target +
                         " ist nicht leer und enthält keine frühere Installation dieses Produkts");
  fs::remove_all(target);
  const std::string described = installer_tests::writePackage(
      scratch, "described.msi",
      {file("Package.xml",
            database(kProduct, "/nonexistent",
                     "<Property Name=\"RegisterDescription\" Value=\"Registering\"/>\n" +
                         actionRow("Register", "deferred", "RegisterCOMInteropAssembly",
                                   "[RegisterDescription]*[TARGETDIR]lib/missing.so",
                                   "lib/InteropRegistrar.so"))),
       file("lib/InteropRegistrar.so", TempFolder::read(INTEROP_REGISTRAR_LIBRARY), 0755)});
  EXPECT_EQ(run(described, {{"TRANSFORMS", german}}), MsiEngine::kInstallFailure);
  EXPECT_TRUE(logHas("ACTIONSTART: SelfRegModules | Die Gerätemanager werden registriert | [1]"))
      << logText();
  EXPECT_NE(outcome.find(": die Aktion Register ist fehlgeschlagen: Fehler 1904 | " + target +
                         "/lib/missing.so"),
            std::string::npos)
      << outcome;
  ASSERT_EQ(run(package, {{"TRANSFORMS", german}}), 0u) << logText();
  ASSERT_EQ(remove(package), 0u) << logText();
  EXPECT_EQ(outcome, "Test product wurde aus " + target + " entfernt.");

  for (const auto& c : cases) {
    SCOPED_TRACE(c.transform);
    ASSERT_EQ(run(package, {{"TRANSFORMS", (transforms / c.transform).string()}}), 0u) << logText();
    EXPECT_EQ(outcome, c.outcome + target + c.end);
    EXPECT_TRUE(logHas("Message: " + outcome));
    EXPECT_EQ(MsiEngine::readDatabase(TempFolder::read(target + "/Package.xml"))
                  .property("ProductLanguage"),
              c.language);
    const auto record = MsiEngine::ProductDatabase(products).find(kProduct, target);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->productLanguage, c.language);
    ASSERT_EQ(remove(package), 0u) << logText();
  }
}

// A target with a ".." part says so; a package with a byte flipped says it is damaged rather
// than naming whatever the damage made of a member.
TEST_F(InstallationRun, RefusalsSayWhatIsWrong) {
  const std::string package = installer_tests::writePackage(scratch, "p.msi", payload("1"));
  Installation climbing(requestFor(package, {{"SILENT_INSTALL_PATH", targets + "/sub/../x"}}));
  EXPECT_EQ(climbing.run(), MsiEngine::kInstallFailure);
  EXPECT_EQ(climbing.failure(), "the target folder \"" + targets +
                                    "/sub/../x\" has a \"..\" part, which is refused: name the "
                                    "folder without it");

  // A flipped byte of the compressed stream that makes the stream one byte longer: the
  // headers after it are read a byte off, the next one with an empty name, and the check
  // value at the end does not match. What is said is that the package is damaged.
  // What follows is long enough that the stream's end is read well after that header.
  std::string library;
  for (std::uint32_t seed = 1; library.size() < 256 * 1024;) {
    seed = seed * 1103515245u + 12345u;
    library += static_cast<char>(seed >> 16);
  }
  const std::vector<Member> members = {file("Package.xml", database()),
                                       file("etc/registry.reg", std::string(700, 'r')),
                                       file("lib/library.so", library, 0755)};
  const std::string tar = installer_tests::archiveBytes(members, true);
  const std::size_t secondHeader = 512 + (members[0].data.size() + 511) / 512 * 512;
  std::string shifted = tar;
  shifted.insert(secondHeader, 1, '\0');
  shifted.pop_back();
  std::string bytes = installer_tests::gzipBytes(shifted);
  const uLong check =
      crc32(0, reinterpret_cast<const Bytef*>(tar.data()), static_cast<uInt>(tar.size()));
  for (int i = 0; i < 4; ++i)
    bytes[bytes.size() - 8 + static_cast<std::size_t>(i)] = static_cast<char>(check >> (8 * i));
  Installation damaged(
      requestFor(scratch.make("damaged.msi", bytes), {{"SILENT_INSTALL_PATH", target}}));
  EXPECT_EQ(damaged.run(), MsiEngine::kInstallFailure);
  EXPECT_EQ(damaged.failure(), "the package is damaged: incorrect data check");
  // The same bytes with their own check value are a whole package of a nameless member.
  Installation nameless(
      requestFor(scratch.make("nameless.msi", installer_tests::gzipBytes(shifted)),
                 {{"SILENT_INSTALL_PATH", target}}));
  EXPECT_EQ(nameless.run(), MsiEngine::kInstallFailure);
  EXPECT_EQ(nameless.failure(), "the package holds a member without a name");
  EXPECT_TRUE(namesIn(targets).empty());
}

// A disk that fills while a reinstall writes: the run says so in words and the earlier
// installation is back as it was, with nothing of the run left beside it. Mounting the small
// file system needs the superuser.
TEST_F(InstallationRun, AFullDiskDuringAReinstallPutsTheEarlierTreeBack) {
  const std::string small = scratch / "small";
  const SmallDisk disk(small, "1m");
  if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
  const std::string app = small + "/app";
  const auto plenty = [](const std::string&) { return std::uint64_t{1} << 40; };
  InstallRequest first = requestFor(installer_tests::writePackage(scratch, "v1.msi", payload("1")),
                                    {{"SILENT_INSTALL_PATH", app}});
  ASSERT_EQ(run(std::move(first)), 0u) << logText();
  std::vector<Member> second = payload("2");
  std::string big;
  for (std::uint32_t seed = 7; big.size() < 2 * 1024 * 1024;) {
    seed = seed * 1103515245u + 12345u;
    big += static_cast<char>(seed >> 16);
  }
  second.push_back(file("lib/big.bin", big));
  InstallRequest request = requestFor(installer_tests::writePackage(scratch, "v2.msi", second),
                                      {{"SILENT_INSTALL_PATH", app}});
  request.freeSpace = plenty;  // the space check passes: the writes find the disk full
  Installation full(std::move(request));
  EXPECT_EQ(full.run(), MsiEngine::kInstallFailure);
  EXPECT_NE(full.failure().find("No space left on device"), std::string::npos) << full.failure();
  EXPECT_EQ(TempFolder::read(app + "/bin/tool"), "#!tool 1");
  EXPECT_EQ(namesIn(small), std::set<std::string>{"app"});
}

// A disk that fills once the tree is in place, while the servers are registered: every
// registration fails for that cause, which the failure names once, with the first server, the
// others counted; the tree goes. Mounting the small file system needs the superuser.
TEST_F(InstallationRun, ADiskThatFillsDuringTheRegistrationIsNamedOnce) {
  const std::string small = scratch / "small";
  const SmallDisk disk(small, "64m");
  if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
  const std::string app = small + "/app";
  std::string paths;
  std::vector<Member> members = withActions(
      actionRow("Fill", "deferred", "FillDisk", "[TARGETDIR]fill.bin") +
      actionRow("RegisterDeviceManagers", "deferred", "RegisterCOMInteropAssembly",
                "Registering*[TARGETDIR]lib/A.so?[TARGETDIR]lib/B.so?[TARGETDIR]lib/C.so",
                "lib/InteropRegistrar.so"));
  const std::string server = TempFolder::read(testing_support::libraryPath("SampleServer"));
  for (const char* name : {"A", "B", "C"})
    members.push_back(file(std::string("lib/") + name + ".so", server, 0755));
  members.push_back(
      file("bin/dtmreg", TempFolder::read(testing_support::buildDir() + "/bin/dtmreg"), 0755));
  members.push_back(file("etc/registry.reg", ""));
  InstallRequest request = requestFor(installer_tests::writePackage(scratch, "full.msi", members),
                                      {{"SILENT_INSTALL_PATH", app}});
  Installation full(std::move(request));
  EXPECT_EQ(full.run(), MsiEngine::kInstallFailure);
  const std::string failure = full.failure();
  const std::string cause = "No space left on device";
  EXPECT_NE(failure.find(cause), std::string::npos) << failure;
  EXPECT_EQ(failure.find(cause), failure.rfind(cause)) << "named once: " << failure;
  EXPECT_TRUE(failure.starts_with("the action RegisterDeviceManagers failed: error 1904 | " + app +
                                  "/lib/A.so | "))
      << failure;
  EXPECT_TRUE(failure.ends_with("(and 2 more errors, which the log names)")) << failure;
  EXPECT_TRUE(namesIn(small).empty()) << "the tree goes";
}
