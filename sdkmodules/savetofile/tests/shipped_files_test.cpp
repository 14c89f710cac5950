// What every model's data folder ships for the save-to-file module: its messages file, valid for
// the schema of the modules' messages and holding every text the module looks up in English,
// German and Russian; and the two SDK functions of its configuration with their initialisation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/xml/xml.h"
#include "sdkmodules/savetofile/src/configuration.h"
#include "sdkmodules/savetofile/src/save_messages.h"
#include "testing/program_run.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace save_to_file_tests {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kModuleTexts[] = {"Message.Error",
                                             "Message.Ready",
                                             "Message.MethodExecute",
                                             "Message.ErrorReadingVarList",
                                             "Message.CaptionOnline",
                                             "Message.CaptionOffline",
                                             "Message.Save",
                                             "Message.Cancel",
                                             "Message.ReadingParameter",
                                             "Message.SaveDlg",
                                             "Message.SaveDlgExistsTitle",
                                             "Message.SaveDlgExists",
                                             "Message.ErrorFile",
                                             "Message.SaveToFileName_Online",
                                             "Message.SaveToFileName_Offline",
                                             "Message.Saved",
                                             "Message.ReportTitle_Online",
                                             "Message.ReportTitle_Offline"};

std::vector<fs::path> modelFolders() {
  std::vector<fs::path> out;
  for (const fs::directory_entry& e :
       fs::directory_iterator(testing_support::sourceTree() / "data/drivers"))
    if (e.is_directory()) out.push_back(e.path());
  return out;
}

TEST(ShippedSaveToFileFiles, EachMessagesFileValidatesAndHoldsEveryTextInEveryLanguage) {
  const std::string schema =
      (testing_support::sourceTree() / "data/schemas/CVModuleMessages.xsd").string();
  testing_support::TempFolder scratch;
  const std::vector<fs::path> folders = modelFolders();
  ASSERT_EQ(folders.size(), 7u);
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.string());
    const std::string file = (folder / std::string(TKCRVSaveToFile::kSaveMessagesFile)).string();
    const testing_support::ProgramRun run = testing_support::runProgram(
        scratch.path(), {"/usr/bin/xmllint", "--noout", "--schema", schema, file});
    EXPECT_NE(run.err.find("validates"), std::string::npos) << run.err;
    TKCRVSaveToFile::clsXmlLabels labels;
    labels.DataPath = folder.string() + "/";
    ASSERT_TRUE(labels.ReadLabels());
    std::vector<std::string> english;
    for (const char* language : {"en", "de", "ru"}) {
      labels.LanguageID = language;
      for (std::string_view key : kModuleTexts) {
        const std::string text = labels.GetLabel(key);
        EXPECT_NE(text, "") << language << " " << key;
        if (key.starts_with("Message.SaveToFileName"))
          for (const char c : text)
            EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << key << " stays ASCII";
        if (std::string_view(language) == "en") english.push_back(text);
      }
    }
    labels.LanguageID = "de";
    EXPECT_NE(labels.GetLabel("Message.Cancel"), english[7]) << "German texts of its own";
  }
}

TEST(ShippedSaveToFileFiles, EachConfigurationOffersTheOnlineAndTheOfflineReport) {
  for (const fs::path& folder : modelFolders()) {
    SCOPED_TRACE(folder.string());
    plat::XmlDocument configuration;
    ASSERT_TRUE(configuration.load((folder / "SDKConf.xml").string()));
    for (const auto& [function, online] : {std::pair{"20300", true}, {"20301", false}}) {
      const plat::XmlNode gui =
          configuration.selectSingleNode(std::string("//GUI[@functionID=\"") + function + "\"]");
      ASSERT_TRUE(gui) << function;
      EXPECT_EQ(gui.getAttribute("id"), function);
      EXPECT_EQ(gui.selectSingleNode("ProgID").getAttribute("value"),
                "TKCRVSaveToFile.ctlSaveToFile");
      TKCRVSaveToFile::clsConfiguration config;
      EXPECT_TRUE(config.Parce(*gui.selectSingleNode("Initialization").getAttribute("value")));
      EXPECT_EQ(config.IsOnline, online);
      EXPECT_EQ(config.BO_ID, "TKCRVSTFBOLibrary.TKCRVSTFBO");
      EXPECT_EQ(config.Menu_List, online ? "menu_SaveToFile_online" : "menu_SaveToFile_offline");
      const std::string label = *gui.selectSingleNode("Label").getAttribute("value");
      EXPECT_NE(label.find("|de|"), std::string::npos);
      EXPECT_NE(label.find("|ru|"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace save_to_file_tests
