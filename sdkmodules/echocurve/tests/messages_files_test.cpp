// The messages files of the echo curve display that the drivers of the Kestrel R2, the Kestrel
// and the Heron ship in their data folders: valid for the schema of the modules' messages files,
// complete for what the module looks up, and naming the DD items of their own driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/draw/picture_files.h"
#include "sdkmodules/echocurve/src/echo_list_modes.h"
#include "sdkmodules/echocurve/src/xml_labels.h"
#include "sdkmodules/echocurve/tests/echo_message_ids.h"
#include "testing/library_component_model.h"
#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::ComPtr;
using plat::Variant;

struct ShippedFile {
  std::string_view project;
  std::string_view model;
  std::string_view serialNumber;  // the DD name of the serial number
  std::string_view modeMenu;      // the menu through which the echo mode is written
  // The device's echo list mode values that list distances and levels.
  std::int16_t distanceMode, levelMode;
};
constexpr ShippedFile kShipped[] = {
    {"VXRHCRV00005600E20301", "Kestrel R2", "CorvaneSerialNo", "echo_profile_menu", 1, 0},
    {"VXRHCRV56E20101", "Kestrel", "CorvaneSerialNo", "echo_profile_menu", 1, 0},
    {"VXRHCRV56E40101", "Heron", "sensor_serial_number", "menu_echo_list_mode_helper", 0, 1},
};

fs::path folderOf(const ShippedFile& f) {
  return testing_support::sourceTree() / "data/drivers" / std::string(f.project);
}

plat::ComPtr<ECHO_CURVE_GUI::clsXmlLabels> readShipped(const ShippedFile& f) {
  auto labels = plat::makeObject<ECHO_CURVE_GUI::clsXmlLabels>();
  labels->DataPath(folderOf(f).string() + "/");
  EXPECT_TRUE(labels->ReadLabels());
  return labels;
}

TEST(ShippedEchoMessages, EachFileValidatesAgainstTheSchemaOfTheModulesMessages) {
  const std::string schema =
      (testing_support::sourceTree() / "data/schemas/CVModuleMessages.xsd").string();
  testing_support::TempFolder scratch;
  for (const ShippedFile& f : kShipped) {
    SCOPED_TRACE(f.model);
    const std::string file = (folderOf(f) / ECHO_CURVE_GUI::kEchoMessagesFile).string();
    const testing_support::ProgramRun run = testing_support::runProgram(
        scratch.path(), {"/usr/bin/xmllint", "--noout", "--schema", schema, file});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("validates"), std::string::npos) << run.err;
  }
}

TEST(ShippedEchoMessages, EveryTextTheModuleLooksUpIsThereInEveryLanguage) {
  for (const ShippedFile& f : kShipped) {
    SCOPED_TRACE(f.model);
    const auto labels = readShipped(f);
    for (std::string_view language : {"en", "de", "ru", ""}) {
      SCOPED_TRACE(language);
      labels->LanguageId(language);
      for (std::string_view id : echo_curve_tests::kEchoMessageIds)
        EXPECT_NE(labels->GetLabel(id), "") << id;
    }
    labels->LanguageId("en");
    EXPECT_EQ(labels->GetLabel("Function.EchoRejectionMenu"), "5000");
    const std::string english = labels->GetLabel("cmdRefresh");
    labels->LanguageId("de");
    EXPECT_NE(labels->GetLabel("cmdRefresh"), english) << "German has texts of its own";
    labels->LanguageId("ru");
    const std::string russian = labels->GetLabel("cmdRefresh");
    EXPECT_NE(russian, english);
    EXPECT_EQ(static_cast<unsigned char>(russian[0]), 0xD0u) << "Cyrillic, as UTF-8";
    // The device picture the file names is a picture in the same folder.
    const fs::path picture = folderOf(f) / labels->GetLabel("DevicePicture");
    std::ifstream in(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << picture;
    const plat::PictureRead read = plat::readBmp(bytes);
    EXPECT_TRUE(read.ok()) << plat::faultText(read.fault);
    EXPECT_GT(read.image.width, 0);
  }
}

TEST(ShippedEchoMessages, TheDdNamesAreThoseOfTheirModel) {
  for (const ShippedFile& f : kShipped) {
    SCOPED_TRACE(f.model);
    const auto labels = readShipped(f);
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"VarName.EchoListMode", "echo_list_mode"},
        {"VarName.SerialNumber", f.serialNumber},
        {"VarName.Tag", "tag"},
        {"VarName.Descriptor", "descriptor"},
        {"VarName.UnitVariable", "level_units"},
        {"VarName.Menu_EchoListMode_Helper", f.modeMenu},
        {"VarName.EchoListMode_Helper", "echo_list_mode"},
    };
    for (const auto& [id, name] : expected) EXPECT_EQ(labels->GetVarName(id), name) << id;
    EXPECT_EQ(std::size(expected), echo_curve_tests::kEchoVarNameIds.size());
  }
}

ComPtr<VXRHartTypes::_CDefinition> definitionOf(std::string_view name,
                                                VXRHartTypes::enumDDObjectKind kind) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// The servers the drivers' models of the shipped files need.
std::vector<std::string> driverModelServers() {
  return {"VXRHCRVH__000Vav",      "VXRHartTypes",    "LoomcastLib",    "VXRAsynchronizer",
          "VXRHCRV00005600E20301", "VXRHCRV56E20101", "VXRHCRV56E40101"};
}

TEST(ShippedEchoMessages, EachDdNameIsAnItemOfItsKindInTheDriversModel) {
  testing_support::RegisteredServers servers(driverModelServers());
  for (const ShippedFile& f : kShipped) {
    SCOPED_TRACE(f.model);
    const auto labels = readShipped(f);
    testing_support::LibraryComponentModel model(std::string(f.project) + ".DDDataModel");
    const ComPtr<VXRHartComps::IDDComponents> m = model.model();
    for (std::string_view id :
         {"VarName.EchoListMode", "VarName.SerialNumber", "VarName.Tag", "VarName.Descriptor",
          "VarName.UnitVariable", "VarName.EchoListMode_Helper"}) {
      const std::string name = labels->GetVarName(id);
      EXPECT_TRUE(
          m->DDWorkerDB()->ReadObject(definitionOf(name, VXRHartTypes::ddoKVariableDef).get()))
          << id << ": " << name << " is no variable of the driver";
    }
    const std::string menuName = labels->GetVarName("VarName.Menu_EchoListMode_Helper");
    ASSERT_TRUE(
        m->DDWorkerDB()->ReadObject(definitionOf(menuName, VXRHartTypes::ddoKMenuDef).get()))
        << menuName << " is no menu of the driver";
    const ComPtr<VXRHartTypes::_CMenu> menu =
        m->DDKernel()->GetMenu(definitionOf(menuName, VXRHartTypes::ddoKMenuDef).get());
    ASSERT_TRUE(menu);
    const std::string helper = labels->GetVarName("VarName.EchoListMode_Helper");
    bool holds = false;
    const ComPtr<VXRHartTypes::_CMenuItemList> items = menu->Items();
    for (std::int32_t i = 1; items && i <= items->Count(); ++i) {
      const ComPtr<VXRHartTypes::_CDefinition> d = items->Item(Variant(i))->Definition();
      holds = holds || (d->Kind() == VXRHartTypes::ddoKVariableDef && d->Name() == helper);
    }
    EXPECT_TRUE(holds) << menuName << " holds " << helper;
  }
}

// The values the file gives the echo list mode (the Heron's by default) mean distance and level
// in the driver's own enumeration of the variable.
TEST(ShippedEchoMessages, TheEchoListModeValuesMeanWhatTheDriversEnumerationSays) {
  testing_support::RegisteredServers servers(driverModelServers());
  for (const ShippedFile& f : kShipped) {
    SCOPED_TRACE(f.model);
    const auto labels = readShipped(f);
    const ECHO_CURVE_GUI::EchoListModes modes = ECHO_CURVE_GUI::echoListModesOf(*labels);
    EXPECT_EQ(modes.distance, f.distanceMode);
    EXPECT_EQ(modes.level, f.levelMode);
    testing_support::LibraryComponentModel model(std::string(f.project) + ".DDDataModel");
    const ComPtr<VXRHartTypes::_CVariable> mode = model.model()->DDKernel()->GetVariable(
        definitionOf(labels->GetVarName("VarName.EchoListMode"), VXRHartTypes::ddoKVariableDef)
            .get());
    ASSERT_TRUE(mode);
    const ComPtr<VXRHartTypes::_CType> type = mode->TypeInfo();
    ASSERT_TRUE(type);
    const auto meaningOf = [&](std::int32_t value) {
      for (std::int32_t i = 0; i <= type->MaxEnumIndex(); ++i)
        if (const ComPtr<VXRHartTypes::_CEnumerator> e = type->Enumerators(i);
            e && e->Value() == value)
          return e->Description();
      return std::string("(none)");
    };
    EXPECT_EQ(meaningOf(modes.distance), "Distance");
    EXPECT_EQ(meaningOf(modes.level), "Level");
  }
}

}  // namespace
