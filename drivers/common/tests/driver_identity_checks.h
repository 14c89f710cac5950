// The checks every family driver's identity tests make, each driver's test handing in its own
// data: what its information class answers (names, version, server, help and extension menus,
// the family's icons), the registered menus behind its standard functions, the entries of the
// default registry that describe it, and a component model with every one of its items
// registered in the order the kernel calls the Init members.
//
// Contract:
// - The expect* functions report through GoogleTest in the calling test; a failed ASSERT ends
//   only the function that met it.
// - RegisteredDriver creates the data model by the driver's ProgID; registerAll runs every Init
//   member once more into its own lists, registerAllInto into another component model's. Its
//   expect* members check what every driver's data model does with names the host also
//   registers, with names it does not know for a member, and with a method it does not know.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/family_icon.h"
#include "drivers/common/tests/frame_model.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/registry/registry.h"
#include "platform/win/picture.h"
#include "testing/doubles/scripted_kernel.h"

namespace driver_framework_tests {

// A standard function's number and the menu the information names for it (empty: none).
struct StandardMenuCase {
  std::int32_t id;
  const char* menu;
};

// The standard functions the family's drivers serve; the numbers past the last one and -1
// name nothing.
inline constexpr StandardMenuCase kFamilyStandardMenus[] = {{0, ""},
                                                            {1, "upload_variables"},
                                                            {2, "offline_print_menu"},
                                                            {3, "root_menu"},
                                                            {4, "DTM_DynamicParameters"},
                                                            {5, ""},
                                                            {6, "DTM_Diagnosis"},
                                                            {7, ""},
                                                            {8, ""},
                                                            {9, ""},
                                                            {10, ""},
                                                            {11, ""},
                                                            {12, ""},
                                                            {-1, ""}};

// Where a number stands in the project name: its first hexadecimal digit and how many.
struct HexField {
  std::size_t at;
  std::size_t digits;
};

// What a driver's identity is expected to be.
struct ExpectedIdentity {
  std::string_view project;  // the ProgIDs' prefix, also the server's and the registry's name
  const DriverFramework::Driver* driver;
  std::string_view deviceName;
  std::string_view deviceDescription;
  std::string_view ddSource;
  // Manufacturer, device type, device revision and DD revision in the project name.
  std::array<HexField, 4> idFields;
  std::string_view ddVersion;  // the registry's "2-<manufacturer>-<type>-<revision>-<dd>"
  std::string_view manufacturer = "Corvane";
  std::string_view localVersion = " 1.4.164.132";
  std::span<const StandardMenuCase> standardMenus = kFamilyStandardMenus;
  // Whether the driver key says the parameter document lists the upload variables.
  bool exportsUploadVariables = false;
  // The device's picture, the driver's own (the maker's is the family's).
  const plat::PictureImage* deviceIcon = nullptr;
};

inline plat::ComPtr<VXRHartComps::IKernelInformation> kernelInformation(std::string_view project) {
  return plat::query<VXRHartComps::IKernelInformation>(
      plat::CreateObject(std::string(project) + ".KernelInformation"));
}

inline void expectInformationAnswersTheIdentity(const ExpectedIdentity& expected) {
  auto info = kernelInformation(expected.project);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ManufacturerName(), expected.manufacturer);
  EXPECT_EQ(info->DeviceName(), expected.deviceName);
  EXPECT_EQ(info->DeviceDescription(), expected.deviceDescription);
  EXPECT_EQ(info->GetLocalVersion(), expected.localVersion);
  EXPECT_EQ(info->ServerName(), std::string(expected.project) + ".dll");
  EXPECT_EQ(info->ExternalHelpFile(), "");
  for (std::int32_t index : {-1, 0, 1, 7, 1000}) EXPECT_EQ(info->ExtMenuEntry(index), "");
  // The three by-reference arguments come back as they were passed.
  auto application = static_cast<VXRHartComps::enumApplicationID>(2048);
  std::string name = "kept name", description = "kept description";
  info->GetExtMenuDescription(3, application, name, description);
  EXPECT_EQ(application, static_cast<VXRHartComps::enumApplicationID>(2048));
  EXPECT_EQ(name, "kept name");
  EXPECT_EQ(description, "kept description");
  // The maker's icon is the family's picture, the device's the expected one.
  const auto& identity = expected.driver->identity;
  EXPECT_EQ(identity.manufacturerIcon, &DriverFramework::kFamilyIcon);
  EXPECT_EQ(identity.deviceIcon, expected.deviceIcon);
  ASSERT_TRUE(identity.deviceIcon);
  EXPECT_FALSE(std::ranges::equal(identity.deviceIcon->pixels, DriverFramework::kFamilyIcon.pixels))
      << "the about page shows the device beside its maker, each in a picture of its own";
  for (auto icon : {info->ManufacturerIcon(), info->DeviceIcon()}) {
    auto picture = plat::query<plat::IPicture>(icon.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type(), plat::PictureType::Icon);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_EQ(picture->Height(), 32);
  }
  EXPECT_EQ(identity.ddSource, expected.ddSource);
  EXPECT_EQ(identity.lineShift, 0);
}

inline void expectStandardMenusAreRegistered(const ExpectedIdentity& expected) {
  auto info = kernelInformation(expected.project);
  ASSERT_TRUE(info);
  const auto& menus = expected.driver->catalogue.menus;
  for (const auto& c : expected.standardMenus) {
    const std::string menu = info->StdMenuEntry(static_cast<VXRHartComps::enumStdMenuEntrys>(c.id));
    EXPECT_EQ(menu, c.menu) << c.id;
    if (!menu.empty()) EXPECT_NE(std::find(menus.begin(), menus.end(), menu), menus.end()) << menu;
  }
}

// The functions the installation adds under a driver's key: online pages of the driver's own
// menus, one each of the observe bars, the simulation and the trend, and for a level
// transmitter with an echo curve its echo rejection function (5000), the standard page of its
// echo rejection menu.
inline void expectRegisteredPagesAreTheDriversMenus(const plat::RegistryStore& store,
                                                    const std::string& key,
                                                    std::span<const std::string_view> menus) {
  const plat::RegKey* functions = store.openKey(key + "\\Functions");
  ASSERT_TRUE(functions);
  std::vector<std::string> pages;
  for (const auto& f : functions->subKeys()) {
    const std::string entry = key + "\\Functions\\" + f->name();
    SCOPED_TRACE(entry);
    EXPECT_TRUE(store.readDword(entry, "FUNCTIONID").has_value());
    EXPECT_FALSE(store.readString(entry, "LABEL").value_or("").empty());
    EXPECT_FALSE(store.readString(entry, "NAME").value_or("").empty());
    EXPECT_EQ(store.readDword(entry, "ONLINEUSE"), std::optional<std::uint32_t>(1));
    const std::string menu = store.readString(entry, "STARTOBJECT").value_or("");
    EXPECT_NE(std::find(menus.begin(), menus.end(), menu), menus.end()) << menu;
    const std::string control = store.readString(entry, "STARTCONTROL").value_or("");
    if (control.empty()) {
      EXPECT_EQ(store.readDword(entry, "FUNCTIONID"), std::optional<std::uint32_t>(5000));
      continue;
    }
    pages.push_back(control);
  }
  std::sort(pages.begin(), pages.end());
  EXPECT_EQ(pages, (std::vector<std::string>{"VXRHCRVH__000Ctrl.ctrlObserve",
                                             "VXRHCRVH__000Ctrl.ctrlSimulation",
                                             "VXRHCRVH__000Ctrl.ctrlStdTrend"}));
}

// The sub-device type under the family key and the driver key whose values agree with the
// identity; the local version is the product version after its blank.
inline void expectDefaultRegistryAgrees(const ExpectedIdentity& expected) {
  auto info = kernelInformation(expected.project);
  ASSERT_TRUE(info);
  plat::RegistryStore store;
  store.loadFile(std::string(std::getenv("DTM_SOURCE_DIR")) + "/data/registry/default.reg");
  const std::string project(expected.project);
  const std::string dtms = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
  EXPECT_TRUE(store.openKey(dtms + "\\CORVANE\\" + project + ".DDDataModel"));
  const std::string key = dtms + "\\CRVH__000\\" + project + ".DDDataModel";
  const auto hex = [&](HexField field) {
    return std::to_string(std::stoi(project.substr(field.at, field.digits), nullptr, 16));
  };
  const auto& [manufacturer, type, revision, dd] = expected.idFields;
  const std::string version =
      "2-" + hex(manufacturer) + "-" + hex(type) + "-" + hex(revision) + "-" + hex(dd);
  EXPECT_EQ(version, expected.ddVersion);
  EXPECT_EQ(store.readString(key, "DDVersion"), version);
  EXPECT_EQ(store.readString(key, "ManufacturerID"), hex(manufacturer));
  EXPECT_EQ(store.readString(key, "DeviceID"), hex(type));
  EXPECT_EQ(store.readString(key, "Description"), info->DeviceName());
  EXPECT_EQ(store.readString(key, "DeviceDescription"), info->DeviceDescription());
  EXPECT_EQ(store.readString(key, "Vendor"), info->ManufacturerName());
  const std::string local = info->GetLocalVersion();
  ASSERT_FALSE(local.empty());
  EXPECT_EQ(local.front(), ' ');
  EXPECT_EQ(store.readString(key, "Version"), local.substr(1));
  if (expected.exportsUploadVariables)
    EXPECT_EQ(store.readDword(key, "ExportUploadVariables"), std::optional<std::uint32_t>(1));
  expectRegisteredPagesAreTheDriversMenus(store, key, expected.driver->catalogue.menus);
}

// An item's place in the worker database once every item is registered.
struct ExpectedItem {
  std::int32_t position;
  const char* name;
  VXRHartTypes::enumDDObjectKind kind;
};

// A driver's data model and a component model it registers its items in.
struct RegisteredDriver : FrameModel {
  using Init = void (VXRHartComps::IDDDataModel::*)(VXRHartComps::IDDComponents*,
                                                    VXRHartTypes::_CDefinitionList*,
                                                    VXRHartTypes::_CDefinitionList*);
  static constexpr Init kInits[] = {
      &VXRHartComps::IDDDataModel::InitVariables, &VXRHartComps::IDDDataModel::InitCommands,
      &VXRHartComps::IDDDataModel::InitMenus,     &VXRHartComps::IDDDataModel::InitEditDisplays,
      &VXRHartComps::IDDDataModel::InitMethods,   &VXRHartComps::IDDDataModel::InitRelations,
      &VXRHartComps::IDDDataModel::InitArrays,    &VXRHartComps::IDDDataModel::InitCollections};

  explicit RegisteredDriver(std::string_view project)
      : dm(plat::query<VXRHartComps::IDDDataModel>(
            plat::CreateObject(std::string(project) + ".DDDataModel"))) {}

  void registerAllInto(VXRHartComps::IDDComponents* into, VXRHartTypes::_CDefinitionList* cmds,
                       VXRHartTypes::_CDefinitionList* rels) {
    for (Init init : kInits) (dm.get()->*init)(into, cmds, rels);
  }
  void registerAll() { registerAllInto(model.get(), commands.get(), relations.get()); }
  std::string nameAt(std::int32_t position) {
    return db->Object(plat::Variant(position))->ObjectDefinition()->Name();
  }
  static std::vector<std::string> namesOf(
      const plat::ComPtr<VXRHartTypes::_CDefinitionList>& list) {
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= list->Count(); ++i)
      out.push_back(list->Item(plat::Variant(i))->Name());
    return out;
  }
  void expectItemsAt(std::span<const ExpectedItem> items) {
    for (const auto& c : items) {
      EXPECT_EQ(nameAt(c.position), c.name) << c.position;
      EXPECT_EQ(db->Object(plat::Variant(c.position))->ObjectDefinition()->Kind(), c.kind)
          << c.position;
    }
  }

  // Each host name registered after the driver's items leaves the driver's object and the count.
  void expectHostNamesLeaveTheDriversObjects(std::span<const char* const> hosts,
                                             std::int32_t count) {
    using namespace VXRHartTypes;
    registerAll();
    for (const char* host : hosts) {
      auto name = DriverFramework::definition(host, ddoKVariableDef);
      db->WriteValue(name.get(), plat::Variant(std::int32_t{4711}));  // marks the driver's object
      auto hostVariable = create<_CVariable>();
      hostVariable->Definition(DriverFramework::definition(host, ddoKVariableDef).get());
      db->AddObject(hostVariable->MakeObject().get());
      EXPECT_EQ(db->Count(), count) << host;
      EXPECT_EQ(db->ReadObject(name.get())->MakeVariable()->Value().toI4(), 4711) << host;
    }
  }

  // Names are found exactly: a name of another case, with a blank before it, or of another
  // kind (otherKind) runs nothing and hands the object back as it came.
  void expectNamesNotRegisteredLeaveObjectsAsTheyCame(const std::string& otherKind) {
    using namespace VXRHartTypes;
    auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
    kernel->ComponentModel(model.get());
    for (std::string name : {std::string("Root_menu"), std::string(" root_menu"),
                             std::string("root_menu"), otherKind}) {
      // root_menu is a menu: only the command table is asked for it (its menu procedure may
      // need more of a kernel than this one has).
      if (name != "root_menu") {
        auto menu = create<_CMenu>();
        menu->Label("as it came");
        plat::ComPtr<_CMenu> menuBack =
            dm->ComputeMenuAttrs(kernel.get(), model.get(), name, menu.get());
        EXPECT_EQ(menuBack.get(), menu.get()) << name;
        EXPECT_EQ(menu->Label(), "as it came") << name;
      }
      auto command = create<_CCommand>();
      command->Number(77);
      plat::ComPtr<_CCommand> commandBack =
          dm->ComputeCmdAttrs(kernel.get(), model.get(), name, command.get());
      EXPECT_EQ(commandBack.get(), command.get()) << name;
      EXPECT_EQ(command->Number(), 77) << name;
    }
    // Relations of another kind are not found either: a unit relation's name asked of the
    // refresh relations.
    auto refresh = create<_CRefresh>();
    std::string unitName = "flow_units_relation";
    EXPECT_EQ(dm->ComputeRefreshSpecifier(kernel.get(), model.get(), unitName, refresh.get()).get(),
              refresh.get());
    EXPECT_EQ(refresh->Reread()->Count(), 0);
    EXPECT_EQ(refresh->Changed()->Count(), 0);
    EXPECT_EQ(unitName, "flow_units_relation");
  }

  void expectAnUnknownMethodRunsNothing() {
    using namespace VXRHartTypes;
    auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
    kernel->ComponentModel(model.get());
    std::string name = "no_such_method";
    for (bool validity : {true, false}) {
      auto method = create<_CMethod>();
      method->Validity(validity);
      EXPECT_EQ(dm->ComputeMethodValidity(kernel.get(), model.get(), name, method.get()), validity);
    }
    auto method = create<_CMethod>();
    method->Label("untouched");
    plat::ComPtr<_CObject> obj = method->MakeObject();
    for (bool inAbort : {false, true})
      dm->ExecuteMethodBody(kernel.get(), model.get(), name, obj.get(), inAbort);
    EXPECT_EQ(obj->ObjectDefinition()->Name(), "unknown");
    EXPECT_EQ(obj->MakeMethod()->Label(), "untouched");
    EXPECT_EQ(name, "no_such_method");
  }

  plat::ComPtr<VXRHartComps::IDDDataModel> dm;
  plat::ComPtr<VXRHartTypes::_CDefinitionList> commands =
      VXRHartTypes::create<VXRHartTypes::_CDefinitionList>();
  plat::ComPtr<VXRHartTypes::_CDefinitionList> relations =
      VXRHartTypes::create<VXRHartTypes::_CDefinitionList>();
};

}  // namespace driver_framework_tests
