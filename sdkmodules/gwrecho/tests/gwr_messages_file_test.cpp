// The messages file of the guided-wave radar echo display that the Vireo 3x R2 ships in its data
// folder: valid for the schema of the modules' messages files, every text the module looks up
// there in every language, and each DD name a variable of the driver's model; and the SDK
// function that offers the display.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "sdkmodules/gwrecho/src/gwr_xml_labels.h"
#include "testing/library_component_model.h"
#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

constexpr std::string_view kVireo = "VXRHCRV56E50202";

// Every text the module looks up (each error code the business object reports among them).
constexpr std::string_view kMessageIds[] = {"Message.Header",
                                            "Message.lblEchoCurve",
                                            "Message.lblThreshold",
                                            "Message.lblInterfaceThreshold",
                                            "Message.lblEoPThreshold",
                                            "Message.lblFiducialPosition",
                                            "Message.lblBlockingDistancePosition",
                                            "Message.lblLevelPosition",
                                            "Message.lblInterfaceLevelPosition",
                                            "Message.cmdComments",
                                            "Message.cmdRefresh",
                                            "Message.cmdCancel",
                                            "Message.cmdSave",
                                            "Message.cmdPrint",
                                            "Message.chkCyclicUpdate",
                                            "Message.chkInterfaceIndicators",
                                            "Message.lblScaleSignal",
                                            "Message.lblScaleLevel",
                                            "Message.lblUnitM",
                                            "Message.lblUnitCM",
                                            "Message.lblUnitFT",
                                            "Message.lblUnitIN",
                                            "Message.frmHeaderComments",
                                            "Message.SerialNumber",
                                            "Message.Tag",
                                            "Message.Descriptor",
                                            "Message.Date",
                                            "Message.Time",
                                            "Message.Comments",
                                            "Message.TitleSaveToFile",
                                            "Message.PrintedTo",
                                            "Message.SaveFailed",
                                            "Message.ErrorComm",
                                            "Message.ErrorComm_16",
                                            "Message.ErrorComm_32",
                                            "Message.ErrorComm_64",
                                            "Message.ErrorComm_254",
                                            "Message.ErrorComm_255"};

std::string folder() {
  return (testing_support::sourceTree() / "data/drivers" / std::string(kVireo)).string();
}

TEST(ShippedGwrEchoMessages, TheFileValidatesAgainstTheSchemaOfTheModulesMessages) {
  testing_support::TempFolder scratch;
  const std::string schema =
      (testing_support::sourceTree() / "data/schemas/CVModuleMessages.xsd").string();
  const testing_support::ProgramRun run = testing_support::runProgram(
      scratch.path(), {"/usr/bin/xmllint", "--noout", "--schema", schema,
                       folder() + "/" + std::string(TKCRVE5HEchoCurveGUI::kEchoMessagesFile)});
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(ShippedGwrEchoMessages, EveryTextIsThereInEveryLanguageAndTheLanguagesDiffer) {
  TKCRVE5HEchoCurveGUI::clsXmlLabels labels;
  labels.DataPath(folder() + "/");
  ASSERT_TRUE(labels.ReadLabels());
  for (std::string_view language : {"en", "de", "ru", ""}) {
    SCOPED_TRACE(language);
    labels.LanguageId(language);
    for (std::string_view id : kMessageIds) EXPECT_NE(labels.GetLabel(id), "") << id;
  }
  labels.LanguageId("de");
  EXPECT_EQ(labels.GetLabel("Message.cmdRefresh"), "Aktualisieren");
  labels.LanguageId("ru");
  EXPECT_EQ(static_cast<unsigned char>(labels.GetLabel("Message.cmdRefresh")[0]), 0xD0u)
      << "Cyrillic, as UTF-8";
}

TEST(ShippedGwrEchoMessages, TheDeviceTextsAreVariablesOfTheVireosModel) {
  TKCRVE5HEchoCurveGUI::clsXmlLabels labels;
  labels.DataPath(folder() + "/");
  ASSERT_TRUE(labels.ReadLabels());
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"VarName.SerialNumber", "sensor_serial_number"},
      {"VarName.Tag", "tag"},
      {"VarName.Descriptor", "descriptor"}};
  testing_support::RegisteredServers servers(
      {"VXRHCRVH__000Vav", "VXRHartTypes", "LoomcastLib", "VXRAsynchronizer", std::string(kVireo)});
  testing_support::LibraryComponentModel model(std::string(kVireo) + ".DDDataModel");
  for (const auto& [id, name] : expected) {
    EXPECT_EQ(labels.GetVarName(id), name) << id;
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    EXPECT_TRUE(model.model()->DDWorkerDB()->ReadObject(d.get())) << name;
  }
}

TEST(ShippedGwrEchoMessages, TheVireoOffersTheDisplayAsItsOnlineEchoCurveFunction) {
  const std::string conf = testing_support::TempFolder::read(folder() + "/SDKConf.xml");
  const auto at = conf.find("<GUI functionID=\"20000\"");
  ASSERT_NE(at, std::string::npos);
  const std::string entry = conf.substr(at, conf.find("</GUI>", at) - at);
  EXPECT_NE(entry.find("TKCRVE5HEchoCurveGUI.TKCVEchoCtrl"), std::string::npos) << entry;
  EXPECT_NE(entry.find("<IsOnline value=\"1\"/>"), std::string::npos) << entry;
}

}  // namespace
