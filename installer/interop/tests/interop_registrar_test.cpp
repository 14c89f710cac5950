// The interop registration custom action through its four exports, on the engine's
// custom-action host with scripted properties and answers: what it logs, which records it
// sends, what it registers into an installed tree, and its results.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/interop/src/interop_helper.h"
#include "testing/scripted_custom_action.h"
#include "testing/server_tree.h"

using MsiEngine::RecordField;
using testing_support::ScriptedActionRun;
using testing_support::ScriptedCustomAction;
using testing_support::ServerTree;
using Lines = std::vector<std::string>;

namespace {

const ScriptedCustomAction& registrar() {
  static const ScriptedCustomAction action(INTEROP_REGISTRAR_LIBRARY);
  return action;
}

ScriptedActionRun runWithData(const char* entry, const std::string& data,
                              const testing_support::MessageScript& script = {}) {
  return registrar().run(entry, {{"CustomActionData", data}}, script);
}

std::string readProperty(const std::string& data) {
  return "Read property: CustomActionData, Value: " + data;
}

int cancelFrom(int first, const MsiEngine::Message& m, int progress) {
  return m.kind == INSTALLMESSAGE_PROGRESS && progress >= first ? IDCANCEL : IDOK;
}

}  // namespace

// How the data splits into a description and paths, for paths that lie in no installed tree
// and so fail to load: every log line, error record and action line compared whole.
TEST(InteropRegistrar, CustomActionDataSplitsIntoADescriptionAndPaths) {
  const std::string a = "/nonexistent/lib/A.so", b = "/nonexistent/lib/B.so";
  const struct {
    const char* entry;
    std::string data;
    Lines info, errors, actionStarts;
    int progress;
  } cases[] = {
      {"RegisterCOMInteropAssembly",
       "Registering*" + a + "???",
       {readProperty("Registering*" + a + "???"), "Registering COM Interop assembly: " + a,
        "ERROR: Cannot load assembly: " + a,
        "ERROR: Some assemblies were not registered properly."},
       {"1904 | " + a},
       {"SelfRegModules | Registering | [1]"},
       3},
      // A description and "*" only: one empty path, which fails like any other.
      {"RegisterCOMInteropAssembly",
       "Registering the device managers*",
       {readProperty("Registering the device managers*"), "Registering COM Interop assembly: ",
        "ERROR: Cannot load assembly: ", "ERROR: Some assemblies were not registered properly."},
       {"1904"},
       {"SelfRegModules | Registering the device managers | [1]"},
       3},
      // No "*": every text is a path, the description is empty; "??" holds an empty path.
      {"UnregisterCOMInteropAssembly",
       a + "??" + b,
       {readProperty(a + "??" + b), "Registering COM Interop assembly: " + a,
        "ERROR: Cannot load assembly: " + a, "Registering COM Interop assembly: ",
        "ERROR: Cannot load assembly: ", "Registering COM Interop assembly: " + b,
        "ERROR: Cannot load assembly: " + b,
        "ERROR: Some assemblies were not unregistered properly."},
       {"1905 | " + a, "1905", "1905 | " + b},
       {"SelfUnregModules |  | [1]"},
       5},
      // Only the first "*" ends the description.
      {"RegisterCOMInteropAssembly",
       "One*two*" + a,
       {readProperty("One*two*" + a), "Registering COM Interop assembly: two*" + a,
        "ERROR: Cannot load assembly: two*" + a,
        "ERROR: Some assemblies were not registered properly."},
       {"1904 | two*" + a},
       {"SelfRegModules | One | [1]"},
       3},
      // Nothing but "?", or nothing at all: nothing to do.
      {"RegisterCOMInteropAssembly", "???", {readProperty("???")}, {}, {}, 0},
      {"UnregisterCOMInteropAssembly", "", {readProperty("")}, {}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry + std::string(" ") + c.data);
    const ScriptedActionRun run = runWithData(c.entry, c.data);
    EXPECT_EQ(run.result, 0u);
    EXPECT_EQ(run.lines(INSTALLMESSAGE_INFO), c.info);
    EXPECT_EQ(run.lines(INSTALLMESSAGE_ERROR), c.errors);
    EXPECT_EQ(run.lines(INSTALLMESSAGE_ACTIONSTART), c.actionStarts);
    EXPECT_EQ(run.lines(INSTALLMESSAGE_PROGRESS).size(), static_cast<std::size_t>(c.progress));
    EXPECT_EQ(run.recordsLeftOpen, 0u) << "every record is closed once sent";
  }
}

// The records as the installation receives them, field by field (field 0, the template, empty).
TEST(InteropRegistrar, SendsItsRecordsFieldByField) {
  const ScriptedActionRun run = runWithData("RegisterCOMInteropAssembly", "Desc*/n/a");
  const RecordField empty;
  auto text = [](std::string s) { return RecordField{RecordField::Kind::Text, std::move(s), 0}; };
  auto number = [](int n) { return RecordField{RecordField::Kind::Integer, {}, n}; };
  const struct {
    int kind;
    std::vector<RecordField> fields;
  } expected[] = {
      {INSTALLMESSAGE_INFO, {empty, text(readProperty("Desc*/n/a"))}},
      {INSTALLMESSAGE_ACTIONSTART, {empty, text("SelfRegModules"), text("Desc"), text("[1]")}},
      {INSTALLMESSAGE_PROGRESS, {empty, number(1), number(0), number(0)}},
      {INSTALLMESSAGE_PROGRESS, {empty, number(2), number(300000), number(0)}},
      {INSTALLMESSAGE_INFO, {empty, text("Registering COM Interop assembly: /n/a")}},
      {INSTALLMESSAGE_INFO, {empty, text("ERROR: Cannot load assembly: /n/a")}},
      {INSTALLMESSAGE_ERROR, {empty, number(1904), text("/n/a"), empty}},
      {INSTALLMESSAGE_PROGRESS, {empty, number(2), number(300000), number(0)}},
      {INSTALLMESSAGE_INFO, {empty, text("ERROR: Some assemblies were not registered properly.")}},
  };
  ASSERT_EQ(run.messages.size(), std::size(expected)) << testing::PrintToString(run.all());
  for (std::size_t i = 0; i < run.messages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(run.messages[i].kind, expected[i].kind);
    EXPECT_EQ(run.messages[i].record.fields, expected[i].fields);
  }
}

// A library that fails between two good ones is reported with 1904 and the action goes on:
// both good ones are registered into their tree's registry, and the action still answers 0.
TEST(InteropRegistrar, AFailedLibraryBetweenTwoGoodOnesIsReportedAndTheNextOneRegistered) {
  const ServerTree tree{{"A", "SampleServer"}, {"C", "LoomcastLib"}};
  const std::string a = tree.library("A"), b = tree.library("B"), c = tree.library("C");
  const std::string data = "Registering*" + a + "?" + b + "?" + c;
  const ScriptedActionRun run = runWithData("RegisterCOMInteropAssembly", data);
  EXPECT_EQ(run.result, 0u);
  EXPECT_EQ(
      run.lines(INSTALLMESSAGE_INFO),
      (Lines{readProperty(data), "Registering COM Interop assembly: " + a,
             a + ": a server with both registration entries",
             "Assembly was successfully loaded: " + a, "Assembly was successfully registered.",
             "Registering COM Interop assembly: " + b, "ERROR: Cannot load assembly: " + b,
             "Registering COM Interop assembly: " + c,
             c + ": a server with both registration entries",
             "Assembly was successfully loaded: " + c, "Assembly was successfully registered.",
             "ERROR: Some assemblies were not registered properly."}));
  EXPECT_EQ(run.lines(INSTALLMESSAGE_ERROR), Lines{"1904 | " + b});
  const std::string registry = tree.registryText();
  EXPECT_NE(registry.find("SampleServer.Counter"), std::string::npos) << registry;
  EXPECT_NE(registry.find(a), std::string::npos) << "the server records its own path";
  EXPECT_NE(registry.find(c), std::string::npos) << registry;
}

// A registration the tool refuses (here a registry nobody may write) is reported with the
// tool's reason as the error's third field, so that the installation can say why in one line.
TEST(InteropRegistrar, AFailedRegistrationTellsTheToolsReason) {
  const ServerTree tree{{"A", "SampleServer"}};
  std::filesystem::permissions(tree.registry(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
  const std::string a = tree.library("A");
  const ScriptedActionRun run = runWithData("RegisterCOMInteropAssembly", "Registering*" + a);
  EXPECT_EQ(run.result, 0u);
  std::string said;  // what the tool said last
  for (const std::string& line : run.lines(INSTALLMESSAGE_INFO))
    if (line.starts_with("dtmreg: ")) said = line.substr(8);
  ASSERT_FALSE(said.empty()) << "the tool names its reason";
  EXPECT_EQ(run.lines(INSTALLMESSAGE_ERROR), Lines{"1904 | " + a + " | " + said});
}

// The rollbacks work the other way round, show nothing and never fail: a registration's
// rollback unregisters what the registration wrote; when every library fails it still answers
// 0 with the summary line (the same words in both directions).
TEST(InteropRegistrar, RollbacksUndoTheOtherDirectionAndAlwaysAnswerZero) {
  const ServerTree tree{{"A", "SampleServer"}};
  const std::string data = "Registering*" + tree.library("A");
  ASSERT_EQ(runWithData("RegisterCOMInteropAssembly", data).result, 0u);
  ASSERT_NE(tree.registryText().find("SampleServer.Counter"), std::string::npos);

  const ScriptedActionRun undone = runWithData("RegisterRollbackCOMInteropAssembly", data);
  EXPECT_EQ(undone.result, 0u);
  EXPECT_EQ(tree.registryText().find("SampleServer.Counter"), std::string::npos)
      << tree.registryText();
  EXPECT_EQ(undone.lines(INSTALLMESSAGE_INFO).back(), "Assembly was successfully unregistered.");

  const ScriptedActionRun redone = runWithData("UnregisterRollbackCOMInteropAssembly", data);
  EXPECT_EQ(redone.result, 0u);
  EXPECT_NE(tree.registryText().find("SampleServer.Counter"), std::string::npos);

  for (const char* entry :
       {"RegisterRollbackCOMInteropAssembly", "UnregisterRollbackCOMInteropAssembly"}) {
    SCOPED_TRACE(entry);
    const ScriptedActionRun failed =
        runWithData(entry, "Undoing*/n/a?/n/b", [](auto&, int) { return IDCANCEL; });
    EXPECT_EQ(failed.result, 0u);
    EXPECT_EQ(failed.lines(INSTALLMESSAGE_INFO),
              (Lines{readProperty("Undoing*/n/a?/n/b"), "Registering COM Interop assembly: /n/a",
                     "ERROR: Cannot load assembly: /n/a", "Registering COM Interop assembly: /n/b",
                     "ERROR: Cannot load assembly: /n/b",
                     "ERROR: Some assemblies were not registered properly."}));
    EXPECT_TRUE(failed.lines(INSTALLMESSAGE_ERROR).empty()) << "errors are not shown";
    EXPECT_TRUE(failed.lines(INSTALLMESSAGE_ACTIONSTART).empty()) << "nor the action line";
    EXPECT_TRUE(failed.lines(INSTALLMESSAGE_PROGRESS).empty()) << "nor the progress bar";
  }
}

// A library is only registered from an installed tree with its tool and registry; a relative
// path or a library without them fails to load.
TEST(InteropRegistrar, OnlyALibraryOfAnInstalledTreeLoads) {
  const ServerTree tree{{"A", "SampleServer"}};
  const ServerTree bare{{"A", "SampleServer"}};
  std::filesystem::remove(bare.registry());
  const ServerTree noTool{{"A", "SampleServer"}};
  std::filesystem::remove(noTool.root() + "/bin/dtmreg");
  const ServerTree noServer;
  testing_support::TempFolder::write(noServer.library("Text"), "not a library");
  const struct {
    std::string path;
    bool loads;
  } cases[] = {
      {tree.library("A"), true},     {tree.root() + "/lib/../lib/A.so", true},
      {"lib/A.so", false},           {bare.library("A"), false},
      {noTool.library("A"), false},  {noServer.library("Text"), false},
      {tree.root() + "/lib", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Lines info =
        runWithData("RegisterCOMInteropAssembly", "*" + c.path).lines(INSTALLMESSAGE_INFO);
    const bool loaded = std::find(info.begin(), info.end(),
                                  "Assembly was successfully loaded: " + c.path) != info.end();
    EXPECT_EQ(loaded, c.loads) << testing::PrintToString(info);
  }
}

// A value that needs 10,000 characters or more does not fit: the property counts as unreadable
// and nothing is done; one of 9,999 is read.
TEST(InteropRegistrar, APropertyOfTenThousandCharactersIsUnreadable) {
  const std::string tooLong = "Registering*/" + std::string(10000 - 13, 'x');
  ASSERT_EQ(tooLong.size(), 10000u);
  const ScriptedActionRun run = runWithData("RegisterCOMInteropAssembly", tooLong);
  EXPECT_EQ(run.result, 0u);
  EXPECT_EQ(run.all(), Lines{"INFO: ERROR: Cannot read property: CustomActionData"});

  const std::string fits = tooLong.substr(1);
  const ScriptedActionRun read = runWithData("RegisterCOMInteropAssembly", fits);
  EXPECT_EQ(read.lines(INSTALLMESSAGE_INFO).front(), readProperty(fits));
  EXPECT_EQ(read.lines(INSTALLMESSAGE_ERROR).size(), 1u);
}

// A cancel (IDCANCEL to a progress message) skips the rest of the list and answers 1602; the
// answer to the first step of the bar, before the first library, is not read.
TEST(InteropRegistrar, ACancelSkipsTheRestOfTheList) {
  const struct {
    int cancelFrom;
    Lines processed;
    unsigned result;
  } cases[] = {
      {2, {"/n/a"}, 1602},
      {3, {"/n/a"}, 1602},
      {4, {"/n/a", "/n/b"}, 1602},
      {5, {"/n/a", "/n/b", "/n/c"}, 1602},
      {6, {"/n/a", "/n/b", "/n/c"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancelFrom);
    const ScriptedActionRun run =
        runWithData("RegisterCOMInteropAssembly", "Registering*/n/a?/n/b?/n/c",
                    [&](const MsiEngine::Message& m, int progress) {
                      return cancelFrom(c.cancelFrom, m, progress);
                    });
    EXPECT_EQ(run.result, c.result);
    Lines processed;
    for (const std::string& line : run.lines(INSTALLMESSAGE_INFO))
      if (line.rfind("Registering COM Interop assembly: ", 0) == 0)
        processed.push_back(line.substr(34));
    EXPECT_EQ(processed, c.processed);
    EXPECT_EQ(run.lines(INSTALLMESSAGE_ERROR).size(), c.processed.size());
  }
}

namespace {

MsiEngine::CustomActionHost* gHandleHost = nullptr;

// Makes and replaces records through a PMSIHANDLE and tells, by its result, which step left a
// record open (0: none).
unsigned exerciseOwnedHandles(MSIHANDLE) {
  {
    InteropRegistrar::PMSIHANDLE owned = MsiCreateRecord(1);
    if (!owned || gHandleHost->openRecords() != 1) return 1;
    owned = MsiCreateRecord(2);
    if (gHandleHost->openRecords() != 1) return 2;
    const MSIHANDLE same = owned;
    owned = same;
    if (gHandleHost->openRecords() != 1 || MsiRecordSetInteger(owned, 2, 7) != ERROR_SUCCESS)
      return 3;
  }
  return gHandleHost->openRecords() == 0 ? 0 : 4;
}

}  // namespace

TEST(InteropRegistrar, AnOwnedHandleClosesWhatItHeldWhenReassignedOrGone) {
  MsiEngine::CustomActionHost host({}, {});
  gHandleHost = &host;
  EXPECT_EQ(host.run(&exerciseOwnedHandles), 0u);
  gHandleHost = nullptr;
}
