// The frame on the tests' hand-made driver (its objects linked in, its classes created by
// ProgID): registration, exact-name dispatch, validity, kernel information and the consistency
// of its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/driver_classes.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/collection.h"
#include "platform/win/picture.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/temp_folder.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class TestDriverFrame : public ::testing::Test {
 protected:
  TestDriverFrame() { model->workerDB(db); }
  ~TestDriverFrame() override { model->workerDB(nullptr); }

  void registerAll() {
    dm->InitVariables(model.get(), commands.get(), relations.get());
    dm->InitCommands(model.get(), commands.get(), relations.get());
    dm->InitMenus(model.get(), commands.get(), relations.get());
    dm->InitEditDisplays(model.get(), commands.get(), relations.get());
    dm->InitMethods(model.get(), commands.get(), relations.get());
    dm->InitRelations(model.get(), commands.get(), relations.get());
    dm->InitArrays(model.get(), commands.get(), relations.get());
    dm->InitCollections(model.get(), commands.get(), relations.get());
  }
  ComPtr<_CObject> stored(std::string_view name, enumDDObjectKind kind) {
    return db->ReadObject(def(name, kind).get());
  }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject(testing_support::kTestDriverDataModel));
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<IDDWorkerDB> db =
      plat::query<IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get());
  ComPtr<testing_support::ScriptedKernel> kernel =
      plat::makeObject<testing_support::ScriptedKernel>();
  ComPtr<_CDefinitionList> commands = create<_CDefinitionList>();
  ComPtr<_CDefinitionList> relations = create<_CDefinitionList>();
};

TEST_F(TestDriverFrame, RegistersInCatalogueOrderAndListsOnlyCommandsRefreshAndUnitRelations) {
  registerAll();
  ASSERT_EQ(db->Count(), 35 + 13 + 5 + 6 + 15 + 4 + 2 + 3);
  EXPECT_EQ(db->Object(plat::Variant(1))->ObjectDefinition()->Name(), "response_code");
  EXPECT_EQ(db->Object(plat::Variant(36))->ObjectDefinition()->Name(), "read_unique_identifier");
  EXPECT_EQ(db->Object(plat::Variant(db->Count()))->ObjectDefinition()->Name(), "device_info");

  ASSERT_EQ(commands->Count(), 13);
  EXPECT_EQ(commands->Item(plat::Variant(11))->Name(), "write_password");
  ComPtr<_CDefinition> listed = commands->Item(plat::Variant(2));
  EXPECT_EQ(listed->Name(), "read_pv");
  EXPECT_EQ(listed->Kind(), ddoKCommandDef);
  EXPECT_TRUE(stored("read_pv", ddoKCommandDef));

  // Refresh and unit relations join the list; the write-as-one relation is only stored.
  ASSERT_EQ(relations->Count(), 2);
  EXPECT_EQ(relations->Item(plat::Variant(1))->Name(), "refresh_mode");
  EXPECT_EQ(relations->Item(plat::Variant(2))->Name(), "unit_pv");
  EXPECT_EQ(relations->Item(plat::Variant(2))->Kind(), ddoKUnitDef);
  EXPECT_TRUE(stored("woa_range", ddoKWriteAsOneDef));
  EXPECT_FALSE(stored("woa_range", ddoKWriteAsOneDef)->AttributesAvailable());
}

// Each registration hands out definitions of its own: a change through one model's definition
// (its list entry or its stored object's) never shows in another model's.
TEST_F(TestDriverFrame, EachRegistrationHasDefinitionsOfItsOwn) {
  registerAll();
  auto otherModel = plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<IDDWorkerDB> otherDb =
      plat::query<IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get());
  otherModel->workerDB(otherDb);
  ComPtr<_CDefinitionList> otherCommands = create<_CDefinitionList>();
  ComPtr<_CDefinitionList> otherRelations = create<_CDefinitionList>();
  dm->InitVariables(otherModel.get(), otherCommands.get(), otherRelations.get());
  dm->InitCommands(otherModel.get(), otherCommands.get(), otherRelations.get());
  dm->InitRelations(otherModel.get(), otherCommands.get(), otherRelations.get());

  ComPtr<_CDefinition> mine = commands->Item(plat::Variant(2));
  ComPtr<_CDefinition> theirs = otherCommands->Item(plat::Variant(2));
  ASSERT_NE(mine.get(), theirs.get());
  mine->Name("renamed");
  EXPECT_EQ(theirs->Name(), "read_pv");
  relations->Item(plat::Variant(2))->Name("renamed_unit");
  EXPECT_EQ(otherRelations->Item(plat::Variant(2))->Name(), "unit_pv");
  db->Object(plat::Variant(1))->ObjectDefinition()->Name("renamed_variable");
  EXPECT_EQ(otherDb->Object(plat::Variant(1))->ObjectDefinition()->Name(), "response_code");

  // A third registration still starts from the driver's own names.
  auto third = plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<IDDWorkerDB> thirdDb =
      plat::query<IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get());
  third->workerDB(thirdDb);
  ComPtr<_CDefinitionList> thirdCommands = create<_CDefinitionList>();
  dm->InitCommands(third.get(), thirdCommands.get(), thirdCommands.get());
  EXPECT_EQ(thirdCommands->Item(plat::Variant(2))->Name(), "read_pv");
  otherModel->workerDB(nullptr);
  third->workerDB(nullptr);
}

// A catalogue whose table takes the place of an earlier one registers its own names and kinds.
TEST(DriverRegistration, ATableInThePlaceOfAnotherRegistersItsOwnItems) {
  std::vector<std::string_view> names;
  std::vector<DriverFramework::Item> relationItems;
  auto registered = [&](enumDDObjectKind kind) {
    DriverFramework::Catalogue c;
    c.variables = names;
    c.relations = relationItems;
    auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
    ComPtr<IDDWorkerDB> db =
        plat::query<IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get());
    model->workerDB(db);
    auto list = create<_CDefinitionList>();
    DriverFramework::registerItems(c, kind, model.get(), list.get(), list.get());
    std::string out;
    for (std::int32_t i = 1; i <= db->Count(); ++i) {
      ComPtr<_CDefinition> d = db->Object(plat::Variant(i))->ObjectDefinition();
      out += d->Name() + ":" + std::to_string(d->Kind()) + " ";
    }
    model->workerDB(nullptr);
    return out;
  };
  names = {"alpha", "beta"};
  EXPECT_EQ(registered(ddoKVariableDef), "alpha:0 beta:0 ");
  names[1] = "gamma";  // the same place, another name
  EXPECT_EQ(registered(ddoKVariableDef), "alpha:0 gamma:0 ");
  relationItems = {{"rel_a", ddoKRefreshDef}, {"rel_b", ddoKUnitDef}};
  EXPECT_EQ(registered(ddoKRefreshDef), "rel_a:5 rel_b:6 ");
  relationItems[1].kind = ddoKWriteAsOneDef;  // the same name, another kind
  EXPECT_EQ(registered(ddoKRefreshDef), "rel_a:5 rel_b:7 ");
}

TEST_F(TestDriverFrame, DispatchesOnlyTheExactName) {
  auto fresh = [](std::string_view label) {
    auto v = create<_CVariable>();
    v->Label(label);
    return v;
  };
  // First and last of the catalogue reach their own procedures.
  for (const char* name : {"response_code", "orphan", "retired_value"}) {
    auto v = fresh("untouched");
    ComPtr<_CVariable> got = dm->ComputeVarAttrs(kernel.get(), model.get(), name, v.get());
    EXPECT_EQ(got.get(), v.get()) << name;
    EXPECT_EQ(v->Label(), name);
  }
  // "hist_1" never reaches another "hist_..." item, nor the reverse.
  auto h1 = fresh("untouched");
  dm->ComputeVarAttrs(kernel.get(), model.get(), "hist_1", h1.get());
  EXPECT_EQ(h1->Label(), "hist_1");
  for (const char* unknown : {"Orphan", "orphan ", " orphan", "orph", "", "hist_", "read_pv",
                              "__VXR__DATASETLOCKSTATE", "root_menu"}) {
    auto v = fresh("untouched");
    ComPtr<_CVariable> got = dm->ComputeVarAttrs(kernel.get(), model.get(), unknown, v.get());
    EXPECT_EQ(got.get(), v.get()) << unknown;
    EXPECT_EQ(v->Label(), "untouched") << unknown;
  }
  auto m = create<_CMenu>();
  m->Label("untouched");
  dm->ComputeMenuAttrs(kernel.get(), model.get(), "tag", m.get());
  EXPECT_EQ(m->Label(), "untouched");
}

// Each value an enumeration lists passes the value check, whatever number it starts at; a
// value it does not list does not.
TEST_F(TestDriverFrame, AnEnumerationsOwnValuesAreLegal) {
  const struct Case {
    const char* name;
    std::int32_t value;
    bool legal;
  } cases[] = {
      {"pv_unit", 32, true}, {"pv_unit", 33, true}, {"pv_unit", 31, false}, {"pv_unit", 34, false},
      {"pv_unit", 0, false}, {"mode", 0, true},     {"mode", 1, true},      {"mode", 2, false},
  };
  for (const Case& c : cases) {
    auto v = create<_CVariable>();
    dm->ComputeVarAttrs(kernel.get(), model.get(), c.name, v.get());
    EXPECT_EQ(v->IsLegalValue(plat::Variant(c.value)), c.legal) << c.name << " " << c.value;
  }
}

TEST_F(TestDriverFrame, VarTypeEqualsVarAttrsAndValidityAnswersTheObject) {
  auto a = create<_CVariable>();
  auto b = create<_CVariable>();
  dm->ComputeVarAttrs(kernel.get(), model.get(), "pv_unit", a.get());
  dm->ComputeVarType(kernel.get(), model.get(), "pv_unit", b.get());
  EXPECT_EQ(a->Label(), b->Label());
  EXPECT_EQ(a->TypeInfo()->Kind(), b->TypeInfo()->Kind());
  EXPECT_EQ(a->TypeInfo()->EnumeratorSet()->Count(), b->TypeInfo()->EnumeratorSet()->Count());

  // A variable without a rule answers what the object holds; an unknown name too.
  auto v = create<_CVariable>();
  v->Validity(false);
  EXPECT_FALSE(dm->ComputeVarValidity(kernel.get(), model.get(), "tag", v.get()));
  EXPECT_FALSE(dm->ComputeVarValidity(kernel.get(), model.get(), "no_such", v.get()));
  v->Validity(true);
  EXPECT_TRUE(dm->ComputeVarValidity(kernel.get(), model.get(), "tag", v.get()));

  // "limit" asks the kernel for "mode".
  auto mode = create<_CVariable>();
  mode->Value(plat::Variant(std::int32_t{1}));
  kernel->variable("mode", mode);
  EXPECT_TRUE(dm->ComputeVarValidity(kernel.get(), model.get(), "limit", v.get()));
  mode->Value(plat::Variant(std::int32_t{0}));
  EXPECT_FALSE(dm->ComputeVarValidity(kernel.get(), model.get(), "limit", v.get()));
  EXPECT_FALSE(v->Validity());

  auto method = create<_CMethod>();
  EXPECT_FALSE(
      dm->ComputeMethodValidity(kernel.get(), model.get(), "method_invalid", method.get()));
  method->Validity(true);
  EXPECT_TRUE(
      dm->ComputeMethodValidity(kernel.get(), model.get(), "method_calibrate", method.get()));
}

TEST_F(TestDriverFrame, CompilerAttributesAreANewEmptyCollectionEachTime) {
  auto a = dm->GetCompilerAttrs();
  auto b = dm->GetCompilerAttrs();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->Count(), 0);
}

// The index answers every name as walking the table does, on every table of the tests' driver:
// its own names, and near misses (other case, blanks, a prefix, a longer name, the empty name).
TEST(DispatchIndex, FindsWhatWalkingTheTableFinds) {
  using namespace DriverFramework;
  const Driver& d = VXRHCRVTestDriver::kDriver;
  const DispatchIndex index(d.dispatch);
  std::size_t names = 0;
  auto check = [&](auto table, const NameIndex& names_of) {
    for (const auto& entry : table) {
      std::string n(entry.name);
      std::string upper = n;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      for (const std::string& probe :
           {n, upper, n + " ", " " + n, n.substr(0, n.size() - 1), n + "0", std::string()}) {
        EXPECT_EQ(findBinding(table, &names_of, probe), findBinding(table, probe)) << probe;
      }
      ++names;
    }
  };
  check(d.dispatch.variables, index.variables);
  check(d.dispatch.variableValidity, index.variableValidity);
  check(d.dispatch.commands, index.commands);
  check(d.dispatch.menus, index.menus);
  check(d.dispatch.editDisplays, index.editDisplays);
  check(d.dispatch.methods, index.methods);
  check(d.dispatch.methodValidity, index.methodValidity);
  check(d.dispatch.bodies, index.bodies);
  check(d.dispatch.refreshRelations, index.refreshRelations);
  check(d.dispatch.unitRelations, index.unitRelations);
  check(d.dispatch.writeAsOneRelations, index.writeAsOneRelations);
  check(d.dispatch.arrays, index.arrays);
  check(d.dispatch.collections, index.collections);
  EXPECT_GT(names, 100u);
}

TEST(DispatchIndex, ANameBoundTwiceReachesItsFirstBindingAndOnlyExactNamesMatch) {
  using DriverFramework::NameIndex;
  struct Entry {
    std::string_view name;
  };
  constexpr Entry kTable[] = {{"v10"}, {"v1"}, {"V1"}, {"v1"}, {"v1 "}, {"w"}};
  const NameIndex index{std::span<const Entry>(kTable)};
  struct Case {
    std::string_view name;
    std::size_t place;
  };
  for (const Case& c : {Case{"v1", 1}, Case{"v10", 0}, Case{"V1", 2}, Case{"v1 ", 4}, Case{"w", 5},
                        Case{"v", NameIndex::kNone}, Case{"v100", NameIndex::kNone},
                        Case{"", NameIndex::kNone}, Case{"x", NameIndex::kNone}})
    EXPECT_EQ(index.find(c.name), c.place) << c.name;
  EXPECT_EQ(NameIndex().find("v1"), NameIndex::kNone);
}

TEST(TestDriverInformation, AnswersItsIdentity) {
  auto info = plat::query<IKernelInformation>(
      plat::CreateObject(testing_support::kTestDriverKernelInformation));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ManufacturerName(), "Corvane");
  EXPECT_EQ(info->DeviceName(), "Test device");
  EXPECT_EQ(info->ServerName(), "VXRHCRVTestDriver.so");
  EXPECT_EQ(info->ServerPath(), "");
  EXPECT_EQ(info->GetLocalVersion(), "1.0");
  EXPECT_EQ(info->StdMenuEntry(UploadVariables), "upload_menu");
  EXPECT_EQ(info->StdMenuEntry(OnlineParameterize), "root_menu");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(0)), "");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(12)), "");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(-1)), "");
  EXPECT_EQ(info->ExtMenuEntry(3), "");
  enumApplicationID app = static_cast<enumApplicationID>(7);
  std::string name = "n", description = "d";
  info->GetExtMenuDescription(1, app, name, description);
  EXPECT_EQ(app, static_cast<enumApplicationID>(7));
  EXPECT_EQ(name, "n");
  EXPECT_EQ(description, "d");
}

TEST(TestDriverInformation, AnswersItsIconsAsNewPictures) {
  auto info = plat::query<IKernelInformation>(
      plat::CreateObject(testing_support::kTestDriverKernelInformation));
  ASSERT_TRUE(info);
  for (plat::ComPtr<plat::Unknown> icon : {info->ManufacturerIcon(), info->DeviceIcon()}) {
    auto picture = plat::query<plat::IPicture>(icon);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type(), plat::PictureType::Icon);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_EQ(picture->Height(), 32);
    const plat::PictureImage& image = picture->Image();
    EXPECT_EQ(image.bitsPerPixel, 4);
    EXPECT_EQ(image.palette.size(), 16u);
    EXPECT_EQ(image.pixels.front(), 0xCC);       // the frame's corner
    EXPECT_EQ(image.pixels[16 * 16 + 8], 0xFF);  // the middle
  }
  EXPECT_NE(info->DeviceIcon().get(), info->DeviceIcon().get());
}

TEST(TestDriverTables, AreConsistent) {
  EXPECT_EQ(DriverFramework::consistencyFindings(VXRHCRVTestDriver::kDriver),
            std::vector<std::string>{});
  const DriverFramework::Counts counts =
      DriverFramework::countsOf(VXRHCRVTestDriver::kDriver.catalogue);
  EXPECT_EQ(counts, (DriverFramework::Counts{35, 13, 6, 5, 15, 1, 1, 2, 2, 3}));
  EXPECT_EQ(counts.all(), 83u);
}

}  // namespace

namespace {

using namespace DriverFramework;

// A driver of the test's own for what the tests' driver fixes otherwise: the server name made
// of the project, the folder of the loaded code, the help file beside it, conditional items.
bool inService = false;
bool whileInService(const Context&) { return inService; }
constexpr MenuItemRow kItems[] = {{{"tag"}}, {{"service_menu", ddoKMenuDef}, &whileInService}};
constexpr MenuRecord kRoot{kItems, "Root"};
constexpr std::string_view kMenus[] = {"root_menu"};
constexpr Binding<_CMenu> kMenuAttrs[] = {menu("root_menu", kRoot)};
const Driver kFixture{{.project = "VXRHCRVFixture",
                       .version = " 1.4.164.132",
                       .helpFile = "fixture.chm",
                       .standardMenus = {"", "upload_variables", "", "", "", "", "DTM_Diagnosis"}},
                      {.menus = kMenus},
                      {.menus = kMenuAttrs}};

TEST(DriverIdentity, NamesTheServerAfterItsProjectAndFindsItsFolder) {
  auto info = plat::makeObject<DriverFramework::KernelInformation<IKernelInformation, kFixture>>();
  EXPECT_EQ(info->ServerName(), "VXRHCRVFixture.dll");
  const std::string folder = info->ServerPath();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  EXPECT_EQ(info->ExternalHelpFile(), folder + "/fixture.chm");
  EXPECT_EQ(info->GetLocalVersion().size(), 12u);
  EXPECT_EQ(info->StdMenuEntry(Status), "DTM_Diagnosis");
  EXPECT_EQ(info->StdMenuEntry(static_cast<enumStdMenuEntrys>(5)), "");
  EXPECT_FALSE(info->ManufacturerIcon());  // an identity without images
  EXPECT_FALSE(info->DeviceIcon());
}

// The help file is named as this platform opens it: joined with "/", each part in the case
// found on disk, and a driver without a folder names the file alone (never the root's).
TEST(DriverIdentity, TheHelpFileIsAPathThisPlatformOpens) {
  testing_support::TempFolder folder;
  folder.make("Help/fixture.chm");
  const struct {
    std::string_view helpFile;
    std::string serverPath;
    std::string expected;
  } cases[] = {
      {"fixture.chm", "/opt/dtm", "/opt/dtm/fixture.chm"},
      {"fixture.chm", "/opt/dtm/", "/opt/dtm/fixture.chm"},
      {"fixture.chm", "", "fixture.chm"},
      {"Fixture.CHM", folder / "help", folder / "Help/fixture.chm"},
      {"", "/opt/dtm", ""},
  };
  for (const auto& c : cases) {
    Identity identity;
    identity.helpFile = c.helpFile;
    EXPECT_EQ(helpFilePath(identity, c.serverPath), c.expected)
        << c.helpFile << " in " << c.serverPath;
  }
}

TEST(MenuRecords, AConditionalItemStandsOnlyWhileItsConditionHolds) {
  for (const bool service : {false, true}) {
    inService = service;
    auto m = create<_CMenu>();
    dispatch<_CMenu>(kFixture.dispatch.menus, Context{nullptr, nullptr, "root_menu", kFixture},
                     m.get());
    EXPECT_EQ(m->Label(), "Root");
    EXPECT_EQ(m->Items()->Count(), service ? 2 : 1);
  }
}

}  // namespace

namespace {

using namespace DriverFramework;

constexpr std::string_view kFaultyVariables[] = {"level", "Level", "unit_code"};
constexpr enumDDVariableClassType kDeviceClass[] = {ddvCDevice};
constexpr EnumeratorRow kTooWide[] = {{1, "one"}, {256, "beyond a byte"}, {1, "again"}};
constexpr VariableRecord kUnitCode{ddvTEnumerator,     1, kDeviceClass, true, true,
                                   DefaultValue::None, 0, kTooWide};
constexpr VariableRecord kLevel{.type = ddvTFloat,
                                .size = 4,
                                .classes = kDeviceClass,
                                .read = true,
                                .write = false,
                                .unitVariable = "no_such_unit"};
constexpr Binding<_CVariable> kFaultyBindings[] = {
    variable("Level", kLevel), variable("level", kLevel), variable("unit_code", kUnitCode)};
const Driver kFaulty{{.project = "faulty"},
                     {.variables = kFaultyVariables},
                     {.variables = kFaultyBindings, .variableValidity = kFaultyBindings}};

TEST(DriverTables, ConsistencyChecksFindEachKindOfFault) {
  const std::vector<std::string> findings = consistencyFindings(kFaulty);
  auto found = [&](std::string_view part) {
    for (const std::string& f : findings)
      if (f.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(found("\"Level\" differs from \"level\" only in case"));
  EXPECT_TRUE(found("variables bind \"Level\" where the catalogue has \"level\""));
  EXPECT_TRUE(found("refers to \"no_such_unit\""));
  EXPECT_TRUE(found("the enumerator 256, beyond its size"));
  EXPECT_TRUE(found("the enumerator 1 twice"));
  EXPECT_FALSE(found("registered twice"));
}

// A table's name gets a definition of its own every time: of the name its place holds now and
// the kind asked for, whatever an earlier one was renamed to.
TEST(TableDefinitions, EachIsOwnOfTheNameItsPlaceHoldsNowAndTheKindAsked) {
  char place[8] = {};
  struct Case {
    std::string_view name;
    enumDDObjectKind kind;
  };
  const Case cases[] = {{"level", ddoKVariableDef},
                        {"level", ddoKVariableDef},
                        {"level", ddoKMethodDef},
                        {"tag", ddoKVariableDef},
                        {"level", ddoKVariableDef}};
  ComPtr<_CDefinition> earlier;
  for (const Case& c : cases) {
    std::fill(std::begin(place), std::end(place), '\0');
    std::copy(c.name.begin(), c.name.end(), place);
    ComPtr<_CDefinition> d =
        DriverFramework::tableDefinition(std::string_view(place, c.name.size()), c.kind);
    ASSERT_TRUE(d);
    EXPECT_NE(d.get(), earlier.get());
    EXPECT_EQ(d->Name(), c.name);
    EXPECT_EQ(d->Kind(), c.kind);
    EXPECT_TRUE(d->Compare(def(c.name, c.kind).get())) << c.name;
    d->Name("renamed");  // its own: the next one keeps the table's name
    earlier = d;
  }
}

// A record's response codes come as a set of their own on every fill, the same as one made anew
// from the rows: a change to one reaches neither the next nor the one kept. Other rows under the
// same record get their own set, and the record's rows find theirs again after them.
constexpr DriverFramework::ResponseCodeRow kCodeRows[] = {
    {0, ddrcTSUCCESS, "No error", ""},
    {5, ddrcTDATA_ENTRY_ERROR, "Too few data bytes", "Send more"},
    {32, ddrcTMODE_ERROR, "Busy", ""}};
constexpr DriverFramework::ResponseCodeRow kOtherCodeRows[] = {{0, ddrcTSUCCESS, "No error", ""},
                                                               {7, ddrcTMODE_ERROR, "Locked", ""}};

TEST(ResponseCodeSets, ARecordsSetIsACopyOfItsOwnAsItsRowsMakeIt) {
  const auto text = [](const ComPtr<_CResponseCodeSet>& s) { return s->ToString(2).toText(); };
  const int record = 0;
  const ComPtr<_CResponseCodeSet> made = DriverFramework::responseCodeSet(kCodeRows);
  const ComPtr<_CResponseCodeSet> other = DriverFramework::responseCodeSet(kOtherCodeRows);
  ASSERT_NE(text(made), text(other));
  for (int fill = 0; fill < 3; ++fill) {
    ComPtr<_CResponseCodeSet> kept = DriverFramework::keptResponseCodeSet(&record, kCodeRows);
    EXPECT_EQ(text(kept), text(made)) << fill;
    EXPECT_TRUE(kept->Compare(made.get())) << fill;
    EXPECT_EQ(kept->FindItem(5)->Description(), made->FindItem(5)->Description()) << fill;
    // What a fill's set is changed to stays its own.
    kept->Remove(kept->FindItem(32).get());
    auto added = create<_CResponseCode>();
    added->Value(40);
    added->Description("Added");
    kept->Add(added.get());
    EXPECT_EQ(kept->Count(), made->Count()) << fill;
    EXPECT_NE(text(kept), text(made)) << fill;
    EXPECT_EQ(text(DriverFramework::keptResponseCodeSet(&record, kOtherCodeRows)), text(other))
        << fill;
  }
}

// The enumerations of the toolkit's variable records, filled again and again: every fill's set
// is the same (whether the first one's copy stands in or not) and its own (a change to one
// reaches no other fill's), descriptions copied from a code table follow the table as each fill
// reads it (once per row, in row order), and a description the table lacks ends the fill with
// the rows before it set.
constexpr DriverFramework::EnumRow kUnitRows[] = {
    {1, "Inches", "Length in inches"}, {2, "Feet"}, {5, "Metres"}};
constexpr DriverFramework::VarRecord kUnitsRecord{
    .kind = ddvTEnumerator, .size = 1, .enumerators = kUnitRows};
constexpr DriverFramework::VarRecord kCopiedUnitsRecord{
    .kind = ddvTEnumerator, .size = 1, .enumerators = kUnitRows, .copiedFrom = "unit_table"};
constexpr DriverFramework::OutputClass kFaultOutputs[] = {{ddosCAO, true, false}};
constexpr enumDDStatusOtherType kFaultOthers[] = {ddsoTHardware};
constexpr DriverFramework::BitStatus kFaultStatus{kFaultOutputs, kFaultOthers};
constexpr DriverFramework::EnumRow kStatusRows[] = {{1, "Fault", "A fault", &kFaultStatus},
                                                    {4, "Warning"}};
constexpr DriverFramework::VarRecord kStatusRecord{
    .kind = ddvTBitEnumerator, .size = 1, .enumerators = kStatusRows};
const DriverFramework::Driver kEnumeratingDriver{{.project = "enumerating"}, {}, {}};

TEST(VarRecords, EnumerationsComeOutTheSameOnEveryFillAndEachStaysItsOwn) {
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  auto fill = [&](const DriverFramework::VarRecord& r) {
    auto v = create<_CVariable>();
    DriverFramework::fillVarRecord(
        DriverFramework::Context{kernel.get(), nullptr, "units", kEnumeratingDriver, &r}, v.get());
    return v;
  };
  auto enumerators = [](const ComPtr<_CVariable>& v) {
    return v->TypeInfo()->EnumeratorSet()->ToString(2).toText();
  };
  auto bits = [](const ComPtr<_CVariable>& v) {
    return v->TypeInfo()->BitEnumeratorSet()->ToString(2).toText();
  };
  ComPtr<_CVariable> first = fill(kUnitsRecord);
  ComPtr<_CEnumeratorSet> set = first->TypeInfo()->EnumeratorSet();
  ASSERT_EQ(set->Count(), 3);
  EXPECT_EQ(set->Item(1)->Description(), "Inches");
  EXPECT_EQ(set->Item(1)->Help(), "Length in inches");
  EXPECT_EQ(set->Item(3)->Value(), 5);
  EXPECT_EQ(first->TypeInfo()->MaxEnumIndex(), 5);
  const std::string made = enumerators(first);
  ComPtr<_CVariable> firstBits = fill(kStatusRecord);
  const std::string madeBits = bits(firstBits);
  EXPECT_NE(madeBits.find("Fault"), std::string::npos);
  for (int again = 0; again < 2; ++again) {
    // What an earlier fill's set was changed to stays its own.
    ComPtr<_CVariable> v = fill(kUnitsRecord);
    EXPECT_EQ(enumerators(v), made) << again;
    EXPECT_TRUE(v->TypeInfo()->EnumeratorSet()->Compare(set.get())) << again;
    EXPECT_EQ(v->TypeInfo()->MaxEnumIndex(), 5);
    v->TypeInfo()->EnumeratorSet()->Remove(v->TypeInfo()->EnumeratorSet()->FindItem(2).get());
    EXPECT_EQ(v->TypeInfo()->EnumeratorSet()->Count(), 2) << again;
    ComPtr<_CVariable> b = fill(kStatusRecord);
    EXPECT_EQ(bits(b), madeBits) << again;
    EXPECT_TRUE(
        b->TypeInfo()->BitEnumeratorSet()->Compare(firstBits->TypeInfo()->BitEnumeratorSet().get()))
        << again;
    b->TypeInfo()->BitEnumeratorSet()->Remove(b->TypeInfo()->BitEnumeratorSet()->FindItem(4).get());
  }
  EXPECT_EQ(enumerators(first), made);
  EXPECT_EQ(bits(firstBits), madeBits);

  // The code table: each fill reads it once per row.
  auto table = create<_CVariable>();
  ComPtr<_CType> t = table->TypeInfo();
  t->Kind(ddvTEnumerator);
  t->MaxEnumIndex(5);
  auto entry = [&](std::int32_t value, std::string_view description) {
    auto e = create<_CEnumerator>();
    e->Value(value);
    e->Description(description);
    t->Enumerators(value, e.get());
  };
  entry(1, "Inch");
  entry(2, "Foot");
  entry(5, "Metre");
  kernel->variable("unit_table", table);
  auto descriptions = [](const ComPtr<_CVariable>& v) {
    std::vector<std::string> out;
    ComPtr<_CEnumeratorSet> s = v->TypeInfo()->EnumeratorSet();
    for (std::int32_t i = 1; i <= s->Count(); ++i) out.push_back(s->Item(i)->Description());
    return out;
  };
  const std::vector<std::string> read = {"unit_table", "unit_table", "unit_table"};
  struct Step {
    std::int32_t value;  // 0: the table as it stands
    std::string_view description;
    std::vector<std::string> expected;
  };
  const Step steps[] = {{0, {}, {"Inch", "Foot", "Metre"}},
                        {0, {}, {"Inch", "Foot", "Metre"}},
                        {2, "Yard", {"Inch", "Yard", "Metre"}},
                        {2, "Foot", {"Inch", "Foot", "Metre"}},
                        {5, "Metres", {"Inch", "Foot", "Metres"}}};
  for (const Step& step : steps) {
    if (step.value) entry(step.value, step.description);
    const std::size_t before = kernel->reads().size();
    ComPtr<_CVariable> v = fill(kCopiedUnitsRecord);
    EXPECT_EQ(descriptions(v), step.expected) << step.description;
    EXPECT_EQ(std::vector<std::string>(kernel->reads().begin() + before, kernel->reads().end()),
              read);
  }
  t->EnumeratorSet()->Remove(t->EnumeratorSet()->FindItem(2).get());
  auto v = create<_CVariable>();
  EXPECT_ANY_THROW(DriverFramework::fillVarRecord(
      DriverFramework::Context{kernel.get(), nullptr, "units", kEnumeratingDriver,
                               &kCopiedUnitsRecord},
      v.get()));
  EXPECT_EQ(descriptions(v), std::vector<std::string>{"Inch"});
}

// A driver whose tables bind some of its names: in catalogue order they pass, out of it or
// naming what the catalogue lacks they are findings; what the rows name is checked all the same.
constexpr std::string_view kPartialVariables[] = {"level", "unit_code", "tag"};
constexpr Binding<_CVariable> kInOrder[] = {variable("level", kLevel), variable("tag", kLevel)};
constexpr Binding<_CVariable> kOutOfOrder[] = {variable("tag", kLevel),
                                               variable("unit_code", kUnitCode)};
const Driver kPartial{{.project = "partial"},
                      {.variables = kPartialVariables},
                      {.variables = kInOrder, .variableValidity = kOutOfOrder}};

TEST(DriverTables, APartialDriverBindsSomeNamesInCatalogueOrder) {
  const std::vector<std::string> findings = consistencyFindings(kPartial, Coverage::Partial);
  EXPECT_EQ(findings,
            (std::vector<std::string>{
                "variable validity bind \"unit_code\", which the catalogue lacks or has before "
                "the entry ahead of it",
                "\"level\" refers to \"no_such_unit\", which is no registered item of kind 0",
                "\"tag\" refers to \"no_such_unit\", which is no registered item of kind 0"}));
  EXPECT_FALSE(consistencyFindings(kPartial).empty());  // complete coverage is asked by default
}

}  // namespace
