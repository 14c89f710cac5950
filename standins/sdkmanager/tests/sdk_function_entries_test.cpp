// The manager's parts on their own: the entries it reads from a driver's SDK configuration
// (any text, and the files of a folder only when they validate), the replay of the reader's
// fuzz corpus, the message box's style and answer, and the connection states of the modules;
// and every SDK configuration the drivers ship, checked against the schema by xmllint.
#include <gtest/gtest.h>

#include <filesystem>

#include "standins/sdkmanager/src/module_host.h"
#include "standins/sdkmanager/src/sdk_function_entries.h"
#include "standins/sdkmanager/src/user_services.h"
#include "testing/corpus_replay.h"
#include "testing/program_run.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

using VXRHSDKCRVH__000Manager::SdkFunctionEntry;
namespace sdk = SdkTypeCatalog;

// The entries as "<function> <id> <ProgID> <initialization>".
std::vector<std::string> shownEntries(const std::vector<SdkFunctionEntry>& entries) {
  std::vector<std::string> out;
  for (const SdkFunctionEntry& e : entries)
    out.push_back(std::to_string(e.functionId) + " " + e.id + " " + e.progId + " " +
                  e.initialization);
  return out;
}

std::string configuration(const std::string& guiElements) {
  return "<?xml version=\"1.0\"?><SDKConf>" + guiElements + "</SDKConf>";
}

TEST(SdkConfigurationEntries, EveryGuiElementWithAWholeFunctionNumberIsAnEntry) {
  const struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> entries;
  } cases[] = {
      {"a whole entry",
       configuration("<GUI functionID=\"20200\" id=\"Trend\"><Label value=\"Trend\"/>"
                     "<ProgID value=\"Trend.Ctrl\"/><Initialization value=\"|A=1||B|\"/></GUI>"),
       {"20200 Trend Trend.Ctrl |A=1||B|"}},
      {"entries in document order, settings missing",
       configuration("<GUI functionID=\"20011\"/><GUI functionID=\" 20010 \" id=\"Frame\"/>"),
       {"20011   ", "20010 Frame  "}},
      {"the first of a setting written twice",
       configuration("<GUI functionID=\"2\"><ProgID value=\"A.B\"/><ProgID value=\"C.D\"/>"
                     "<Initialization value=\"x\"/><Initialization value=\"y\"/></GUI>"),
       {"2  A.B x"}},
      {"no number, no entry",
       configuration("<GUI functionID=\"twenty\"/><GUI id=\"none\"/><GUI functionID=\"\"/>"
                     "<GUI functionID=\"99999999999\"/><GUI functionID=\"20.5\"/>"
                     "<GUI functionID=\"-3\" id=\"negative\"/>"),
       {"-3 negative  "}},
      {"only GUI children of the root",
       configuration("<Other functionID=\"1\"/><Group><GUI functionID=\"5\"/></Group>"),
       {}},
      {"a setting without its value",
       configuration("<GUI functionID=\"7\"><ProgID/></GUI>"),
       {"7   "}},
      {"text as it is written",
       configuration("<GUI functionID=\"8\"><Initialization value=\"&lt;b&gt; &amp;\"/></GUI>"),
       {"8   <b> &"}},
      {"no document", "<SDKConf><GUI functionID=\"1\">", {}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shownEntries(VXRHSDKCRVH__000Manager::sdkFunctionEntries(c.text)), c.entries);
  }
}

TEST(SdkConfigurationEntries, AFolderCountsOnlyWithAConfigurationThatValidates) {
  testing_support::TempFolder folder;
  const std::string schema =
      testing_support::TempFolder::read(testing_support::sourceTree() / "data/schemas/SDKConf.xsd");
  const std::string valid =
      configuration("<GUI functionID=\"20000\" id=\"Echo\"><ProgID value=\"Echo.Ctrl\"/></GUI>");
  const struct Case {
    const char* what;
    std::optional<std::string> file, schemaText;
    std::size_t entries;
  } cases[] = {
      {"valid", valid, schema, 1},
      {"no file", std::nullopt, schema, 0},
      {"no schema", valid, std::nullopt, 0},
      {"a setting the schema does not know",
       configuration("<GUI functionID=\"20000\"><Colour value=\"red\"/></GUI>"), schema, 0},
      {"a function number that is no integer", configuration("<GUI functionID=\"x\"/>"), schema, 0},
      {"a broken schema", valid, std::string("<xs:schema"), 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sub = "case" + std::to_string(++n);
    folder.make(sub + "/readme.txt", "");
    if (c.file) folder.make(sub + "/SDKConf.xml", *c.file);
    if (c.schemaText) folder.make(sub + "/SDKConf.xsd", *c.schemaText);
    // The driver's data folder as the information object names it: "\" before its name.
    const std::string path = folder.path() + "\\" + sub;
    EXPECT_EQ(VXRHSDKCRVH__000Manager::loadSdkFunctionEntries(path).size(), c.entries);
  }
  EXPECT_TRUE(VXRHSDKCRVH__000Manager::loadSdkFunctionEntries("").empty());
}

TEST(SdkConfigurationEntries, AFunctionsEntryIsTheFirstOfItsNumberAndAnIdsTheFirstOfThatText) {
  const std::vector<SdkFunctionEntry> entries = VXRHSDKCRVH__000Manager::sdkFunctionEntries(
      configuration("<GUI functionID=\"1\" id=\"A\"/><GUI functionID=\"2\" id=\"B\"/>"
                    "<GUI functionID=\"1\" id=\"B\"/><GUI functionID=\"3\"/>"));
  EXPECT_EQ(VXRHSDKCRVH__000Manager::entryOfFunction(entries, 1)->id, "A");
  EXPECT_EQ(VXRHSDKCRVH__000Manager::entryWithId(entries, "B")->functionId, 2);
  EXPECT_EQ(VXRHSDKCRVH__000Manager::entryOfFunction(entries, 4), nullptr);
  EXPECT_EQ(VXRHSDKCRVH__000Manager::entryWithId(entries, "b"), nullptr) << "exactly";
  EXPECT_EQ(VXRHSDKCRVH__000Manager::entryWithId(entries, ""), nullptr) << "an entry without id";
}

TEST(SdkConfigurationCorpus, EveryCommittedInputReadsSafely) {
  EXPECT_GT(
      testing_support::replayCorpus("standins/sdkmanager/tests/sdk_function_entries_corpus",
                                    [](const std::uint8_t* data, std::size_t size) {
                                      VXRHSDKCRVH__000Manager::sdkFunctionEntries(std::string_view(
                                          reinterpret_cast<const char*>(data), size));
                                    }),
      0u);
}

TEST(ShippedSdkConfigurations, EveryDriversConfigurationValidatesAgainstTheSchema) {
  namespace fs = std::filesystem;
  const fs::path drivers = testing_support::sourceTree() / "data/drivers";
  const std::string schema = (testing_support::sourceTree() / "data/schemas/SDKConf.xsd").string();
  testing_support::TempFolder scratch;
  std::size_t checked = 0;
  for (const auto& folder : fs::directory_iterator(drivers)) {
    SCOPED_TRACE(folder.path().filename().string());
    const fs::path file = folder.path() / "SDKConf.xml";
    ASSERT_TRUE(fs::exists(file)) << "each driver's folder holds its SDK configuration";
    const testing_support::ProgramRun run = testing_support::runProgram(
        scratch.path(), {"/usr/bin/xmllint", "--noout", "--schema", schema, file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("validates"), std::string::npos) << run.err;
    ++checked;
  }
  EXPECT_EQ(checked, 7u) << "the seven drivers";
}

TEST(MessageBoxForms, TheGroupsAndTypesOfTheContractAndNoOthers) {
  using VXRHSDKCRVH__000Manager::messageBoxStyle;
  EXPECT_EQ(messageBoxStyle(sdk::sdkMBTerror, sdk::sdkMBBGokcancel, sdk::sdkMBBok),
            plat::MB_OKCANCEL | plat::MB_ICONERROR);
  for (int group : {2, 3, 4, 7, -1}) {
    SCOPED_TRACE(group);
    EXPECT_FALSE(messageBoxStyle(
        sdk::sdkMBTnone, static_cast<sdk::enumSDKMessageBoxButtonGroup>(group), sdk::sdkMBBok));
  }
  for (int type : {-1, 5})
    EXPECT_FALSE(messageBoxStyle(static_cast<sdk::enumSDKMessageBoxTypes>(type), sdk::sdkMBBGok,
                                 sdk::sdkMBBok));
  using VXRHSDKCRVH__000Manager::pressedButton;
  const std::pair<int, sdk::enumSDKMessageBoxButton> answers[] = {
      {plat::IDOK, sdk::sdkMBBok},       {plat::IDCANCEL, sdk::sdkMBBcancel},
      {plat::IDYES, sdk::sdkMBByes},     {plat::IDNO, sdk::sdkMBBno},
      {plat::IDRETRY, sdk::sdkMBBretry}, {plat::IDABORT, sdk::sdkMBBcancel},
  };
  for (const auto& [answer, button] : answers) EXPECT_EQ(pressedButton(answer), button) << answer;
}

// The communication reports 21 last on its way to connected (the check's end, 100, it keeps to
// itself): a module hears that as connected.
TEST(ModuleConnectionStates, TheCommunicationsStatesAsModulesHearOfThem) {
  const std::pair<std::int32_t, sdk::enumSDKConnectionState> states[] = {
      {100, sdk::sdkCSConnected},   {10, sdk::sdkCSDisconnecting}, {11, sdk::sdkCSDisconnecting},
      {0, sdk::sdkCSDisconnected},  {1, sdk::sdkCSDisconnected},   {2, sdk::sdkCSDisconnected},
      {3, sdk::sdkCSDisconnected},  {20, sdk::sdkCSDisconnected},  {21, sdk::sdkCSConnected},
      {22, sdk::sdkCSDisconnected}, {101, sdk::sdkCSConnected}};
  for (const auto& [online, module] : states)
    EXPECT_EQ(VXRHSDKCRVH__000Manager::moduleConnectionState(online), module) << online;
}

}  // namespace
