// Installations run in-process through the engine's library: small packages of the tests' own
// installed, replaced, refused and removed, their custom actions run and rolled back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>

#include "platform/registry/registry.h"
#include "standins/installer/installation.h"
#include "testing/installer_packages.h"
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
    InstallRequest request;
    request.action = action;
    request.package = package;
    properties.emplace_back("SILENT_INSTALL_PATH", target);
    request.properties = std::move(properties);
    request.freeSpace = std::move(freeSpace);
    request.cancelFlag = cancel;
    Installation installation(std::move(request));
    const unsigned result = installation.run();
    log = installation.log();
    return result;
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
  std::vector<std::string> log;
};

}  // namespace

TEST_F(InstallationRun, AProductIsInstalledReplacedAndRemoved) {
  const std::string v1 = installer_tests::writePackage(scratch, "v1.msi", payload("1"));
  ASSERT_EQ(run(v1), 0u) << logText();
  EXPECT_EQ(treeOf(target), (std::map<std::string, std::string>{
                                {"Package.xml", "0644 " + database(kCode, "/nonexistent")},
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
  for (const std::string& path : {std::string("relative/app"), targets + "/../app",
                                  targets + "/missing/app", std::string("/")}) {
    SCOPED_TRACE(path);
    InstallRequest request;
    request.package = package;
    request.properties = {{"SILENT_INSTALL_PATH", path}};
    EXPECT_EQ(Installation(std::move(request)).run(), MsiEngine::kInstallFailure);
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
