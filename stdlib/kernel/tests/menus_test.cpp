// Menus, edit displays and write-as-one relations on the tests' driver: the online access
// check, entering and leaving items, and the audit-trail events of edits and methods.
#include <optional>

#include "interfaces/library/data_extensions.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/doubles/recording_audit_trail.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kUserLevel = "__VXR__FDTUserLevel";
constexpr std::string_view kLockState = "__VXR__DATASETLOCKSTATE";

class MenuTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    holdTagCompanions();
    hostVariable(kUserLevel, plat::Variant(1));
    db->WriteValue(def("__VXR__DATASETSTATE").get(), plat::Variant(0));
    db->WriteValue(def("__VXR__STORAGESTATE").get(), plat::Variant(1));
  }
  void hostVariable(std::string_view name, const plat::Variant& value) {
    testing_support::setHostVariable(db.get(), name, value);
  }
  ComPtr<_CMenu> menu(std::string_view name) {
    return kernel->GetMenu(def(name, ddoKMenuDef).get());
  }
  static std::vector<bool> readOnlyItems(_CMenu* m) {
    std::vector<bool> out;
    for (std::int32_t i = 1; i <= m->Items()->Count(); ++i)
      out.push_back(m->Items()->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly));
    return out;
  }
  ComPtr<_CObject> variableObject(std::string_view name) {
    return kernel->GetVariable(def(name).get())->MakeObject();
  }
  // Gives the filled variable a pre-edit action (method_calibrate) and a post-edit action
  // (after_read_damping).
  void giveEditActions(std::string_view name) {
    kernel->GetVariable(def(name).get());
    ComPtr<_CObject> o = db->ReadObject(def(name).get());
    auto pre = create<_CDefinitionList>();
    pre->Add(def("method_calibrate", ddoKMethodDef).get());
    auto post = create<_CDefinitionList>();
    post->Add(def("after_read_damping", ddoKMethodDef).get());
    o->MakeVariable()->PreEditActions(pre.get());
    o->MakeVariable()->PostEditActions(post.get());
    db->WriteObject(o.get());
  }
  std::string methodLog() { return stored("method_log")->Value().toText(); }
  static int count(const std::string& text, std::string_view what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  int exchangesOf(std::string_view what) {
    int n = 0;
    for (const auto& e : exchanges()) n += e == what;
    return n;
  }
  // The object errors of menus, edit displays and write-as-one relations (7 and above).
  std::vector<std::int32_t> objectErrorIndexes() {
    std::vector<std::int32_t> out;
    for (const auto& c : guiCalls("ObjectError"))
      if (c.number >= 7) out.push_back(c.number);
    return out;
  }
  void replySettings(std::uint8_t mode = 0, float damping = 1.5f) {
    std::vector<std::uint8_t> payload{mode};
    for (float f : {damping, 1.0f}) {
      auto b = testing_support::floatBytes(f);
      payload.insert(payload.end(), b.begin(), b.end());
    }
    payload.insert(payload.end(), {0, 0, 5});
    auto pv = testing_support::floatBytes(3.0f);
    payload.insert(payload.end(), pv.begin(), pv.end());
    reply(130, payload);
  }
  void replyTag() { reply(13, testing_support::packedText("TTTTTTTT", 8)); }
  void replyPv() {
    std::vector<std::uint8_t> payload{32};
    auto pv = testing_support::floatBytes(3.0f);
    payload.insert(payload.end(), pv.begin(), pv.end());
    reply(1, payload);
  }
  std::int32_t dataSetState() { return stored("__VXR__DATASETSTATE")->Value().toI4(); }
  std::int32_t storageState() { return stored("__VXR__STORAGESTATE")->Value().toI4(); }
  void audit(std::int32_t mode) {
    kernel->AuditTrail(trail.get());
    kernel->AuditTrailMode(mode);
    kernel->SystemTag("DTM1");
  }
  std::string functionEvent(std::string_view text) {
    VXRHCRVH__000Vav::clsXmlConverter converter;
    converter.ComponentModel(model.get());
    return converter.xmlAUTFunctionEvents(text);
  }

  plat::ComPtr<testing_support::RecordingAuditTrail> trail =
      plat::makeObject<testing_support::RecordingAuditTrail>();
};

// ---- online access ------------------------------------------------------------------------------

struct AccessCase {
  const char* name;
  std::int32_t lockState;
  std::optional<std::int32_t> userLevel;  // none: the variable is missing
  bool readOnly;
};
constexpr AccessCase kAccessCases[] = {
    {"UnlockedOperator", 0, 1, false},
    {"UnlockedPlanningEngineer", 0, 3, false},
    {"Locked", 1, 3, true},
    {"LockedModal", 2, 1, true},
    {"UnlockedObserver", 0, 0, true},
    {"UnlockedWithoutUserLevel", 0, std::nullopt, true},
};

class OnlineAccessTest : public MenuTest, public testing::WithParamInterface<AccessCase> {
 protected:
  void SetUp() override { initialize(); }
};

TEST_P(OnlineAccessTest, EveryItemOfAMenuHandedOutFollowsLockAndUserLevel) {
  const AccessCase& c = GetParam();
  hostVariable(kLockState, plat::Variant(c.lockState));
  if (c.userLevel) hostVariable(kUserLevel, plat::Variant(*c.userLevel));
  for (int call = 0; call < 2; ++call)  // filled now, then as stored
    EXPECT_THAT(readOnlyItems(menu("root_menu").get()), testing::Each(c.readOnly)) << call;
}
INSTANTIATE_TEST_SUITE_P(Menus, OnlineAccessTest, testing::ValuesIn(kAccessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A static menu keeps its fill across value changes, so only a new fill clears the bits.
TEST_F(MenuTest, AMenuMadeReadOnlyWhileLockedStaysSoUntilItIsFilledAgain) {
  plat::query<VXRHCRVH__000Vav::_CDDWorkerDB>(db.get())->StaticObjects()->Add(
      plat::Variant("settings_menu"), plat::Variant("settings_menu"));
  hostVariable(kLockState, plat::Variant(1));
  menu("settings_menu");
  hostVariable(kLockState, plat::Variant(0));
  EXPECT_THAT(readOnlyItems(menu("settings_menu").get()), testing::Each(true));
  ComPtr<_CObject> o = db->ReadObject(def("settings_menu", ddoKMenuDef).get());
  o->AttributesAvailable(false);
  db->WriteObject(o.get());
  EXPECT_THAT(readOnlyItems(menu("settings_menu").get()), testing::Each(false));
}

// ---- menus --------------------------------------------------------------------------------------

TEST_F(MenuTest, AnUnknownItemIsReportedAndNothingElseHappens) {
  kernel->ExecuteMenu(menu("settings_menu").get(), variableObject("pv").get(), true);
  EXPECT_THAT(objectErrorIndexes(), ElementsAre(7));
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteMenu: Exit(1)"));
  EXPECT_THAT(exchanges(), IsEmpty());
}

TEST_F(MenuTest, EnteringTheSameVariableAgainReadsAndRunsPreEditActionsOnce) {
  giveEditActions("damping");
  replySettings();
  ComPtr<_CMenu> m = menu("settings_menu");
  ComPtr<_CObject> damping = variableObject("damping");
  kernel->ExecuteMenu(m.get(), damping.get(), true);
  const std::size_t oneRead = exchanges().size();
  EXPECT_GT(oneRead, 0u);
  kernel->ExecuteMenu(m.get(), damping.get(), true);
  EXPECT_EQ(exchanges().size(), oneRead);
  EXPECT_EQ(count(methodLog(), "method_calibrate;"), 1);
  kernel->ExecuteMenu(m.get(), variableObject("mode").get(), true);
  db->SetVariableAvailable(nullptr, false);
  const std::size_t beforeAgain = exchanges().size();
  kernel->ExecuteMenu(m.get(), damping.get(), true);
  EXPECT_GT(exchanges().size(), beforeAgain);
  EXPECT_EQ(count(methodLog(), "method_calibrate;"), 2);
  EXPECT_NEAR(damping->MakeVariable()->Value().toR8(), 1.5, 1e-6);
}

TEST_F(MenuTest, AReadOnlyItemStoresNothingOnLeaving) {
  giveEditActions("damping");
  hostVariable(kUserLevel, plat::Variant(0));
  gui->objectValue(plat::Variant(4.0));
  kernel->ExecuteMenu(menu("settings_menu").get(), variableObject("damping").get(), false);
  EXPECT_NE(stored("damping")->Value().toR8(), 4.0);
  EXPECT_EQ(count(methodLog(), "after_read_damping;"), 0);
  EXPECT_EQ(dataSetState(), 0);
}

TEST_F(MenuTest, LeavingWithoutValueStoresOnlyAVariableToBeWritten) {
  giveEditActions("damping");
  gui->objectValue(plat::Variant::null());
  ComPtr<_CMenu> m = menu("settings_menu");
  kernel->ExecuteMenu(m.get(), variableObject("damping").get(), false);
  EXPECT_EQ(count(methodLog(), "after_read_damping;"), 0);
  EXPECT_EQ(dataSetState(), 0);

  db->SetVariableToBeWritten(def("damping").get(), true);
  kernel->ExecuteMenu(m.get(), variableObject("damping").get(), false);
  EXPECT_EQ(count(methodLog(), "after_read_damping;"), 1);
  EXPECT_EQ(dataSetState(), 1);
  EXPECT_EQ(storageState(), 0);
}

TEST_F(MenuTest, LeavingWithAValueStoresItAndModifiesTheDataSet) {
  gui->objectValue(plat::Variant(2.5));
  ComPtr<_CObject> damping = variableObject("damping");
  kernel->ExecuteMenu(menu("settings_menu").get(), damping.get(), false);
  EXPECT_DOUBLE_EQ(stored("damping")->Value().toR8(), 2.5);
  EXPECT_DOUBLE_EQ(damping->MakeVariable()->Value().toR8(), 2.5);
  EXPECT_EQ(dataSetState(), 1);
  EXPECT_EQ(storageState(), 0);
  EXPECT_THAT(exchanges(), IsEmpty());
}

// The device refuses the edit and the read-back of the write fails as well, so the tag still
// carries an error code when the edit is noted: the menu marks it unavailable, reads it again
// and shows what the device holds.
TEST_F(MenuTest, AnEditThatLeavesAnErrorCodeReadsTheVariableAgain) {
  reply(18, testing_support::packedText("NNNNNNNN", 8), 7);   // in write-protect mode
  reply(13, testing_support::packedText("XXXXXXXX", 8), 16);  // the read-back fails
  replyTag();                                                 // the menu's read
  hostVariable("__VXR__OnlineMode", plat::Variant(std::int16_t{0}));
  // Synchronous: the store writes the tag to the device at once.
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(db.get())->SynchronousMode(true);
  gui->objectValue(plat::Variant("NEWTAG"));
  ComPtr<_CObject> tag = variableObject("tag");
  kernel->ExecuteMenu(menu("root_menu").get(), tag.get(), false);
  EXPECT_THAT(exchanges(),
              ElementsAre("ExecuteCommand 18", "ExecuteCommand 13", "ExecuteCommand 13"));
  EXPECT_EQ(stored("tag")->Value().toText(), "TTTTTTTT");
  EXPECT_EQ(stored("tag")->ErrorCode(), 0);
  EXPECT_FALSE(stored("tag")->ToBeWritten());
  EXPECT_EQ(tag->MakeVariable()->Value().toText(), "TTTTTTTT");
  std::vector<std::string> shown;
  for (const auto& c : guiCalls("ShowObject")) shown.push_back(c.text);
  EXPECT_THAT(shown, Contains("tag"));
}

TEST_F(MenuTest, WriteAllVariablesAfterEditWritesWhatIsMarked) {
  kernel->WriteAllVariablesAfterEdit(true);
  reply(18, testing_support::packedText("NNNNNNNN", 8));
  gui->objectValue(plat::Variant("NEWTAG"));
  kernel->ExecuteMenu(menu("root_menu").get(), variableObject("tag").get(), false);
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 18"));
}

TEST_F(MenuTest, ASubMenuOpensWithReviewFromQualificationBitOne) {
  ComPtr<_CMenu> root = menu("root_menu");
  ComPtr<_CObject> sub = menu("settings_menu")->MakeObject();
  for (bool review : {true, false}) {
    root->Items()->Item(plat::Variant(2))->Qualification(ddmiqTReview, review);
    kernel->ExecuteMenu(root.get(), sub.get(), true);
    EXPECT_EQ(menu("settings_menu")->Review(), review);
  }
  kernel->ExecuteMenu(root.get(), sub.get(), false);
  ASSERT_FALSE(guiCalls("HideObject").empty());
  EXPECT_EQ(guiCalls("HideObject").back().text, "settings_menu");
}

TEST_F(MenuTest, StartMenuReadsValidVariablesAndTheAsynchronousStartReadsNone) {
  replySettings();
  ComPtr<_CMenu> m = kernel->AsyncStartMenu(def("root_menu", ddoKMenuDef).get());
  EXPECT_THAT(exchanges(), IsEmpty());
  for (std::int32_t i = 1; i <= m->Items()->Count(); ++i) {
    ComPtr<_CMenuItem> item = m->Items()->Item(plat::Variant(i));
    ASSERT_TRUE(item->obj()->ObjectDefinition()) << i;
    EXPECT_EQ(item->obj()->ObjectDefinition()->Name(), item->Definition()->Name());
  }
  kernel->StartMenu(def("settings_menu", ddoKMenuDef).get());
  EXPECT_GT(exchangesOf("ExecuteCommand 130"), 0);
  EXPECT_EQ(guiCalls("ShowObject").back().text, "settings_menu");
}

TEST_F(MenuTest, AMethodItemRunsOnEnteringAndOnLeaving) {
  ComPtr<_CObject> method =
      kernel->GetMethod(def("method_calibrate", ddoKMethodDef).get())->MakeObject();
  kernel->ExecuteMenu(menu("root_menu").get(), method.get(), true);
  kernel->ExecuteMenu(menu("root_menu").get(), method.get(), false);
  EXPECT_EQ(stored("local_counter")->Value().toI4(), 2);
}

// ---- audit trail --------------------------------------------------------------------------------

TEST_F(MenuTest, AuditModeOneSendsTheEditWithTheNextWriteOfThatVariableOnly) {
  audit(1);
  gui->objectValue(plat::Variant("NEWTAG"));
  ComPtr<_CObject> tag = variableObject("tag");
  const plat::Variant old = tag->MakeVariable()->Value();  // the value in the caller's hands
  kernel->ExecuteMenu(menu("root_menu").get(), tag.get(), false);
  VXRHCRVH__000Vav::clsXmlConverter converter;
  converter.ComponentModel(model.get());
  const std::string expected = converter.xmlAUTDeviceVariableEvents(
      stored("tag").get(), "root_menu\\tag", plat::Variant("NEWTAG"), old);
  reply(18, testing_support::packedText("NNNNNNNN", 8));
  kernel->WriteVariable(def("tag").get(), plat::Variant("NEWTAG"));
  EXPECT_THAT(trail->calls(), ElementsAre("Open DTM1", "Event DTM1 " + expected, "Close DTM1"));
  kernel->WriteVariable(def("tag").get(), plat::Variant("NEWTAG"));
  EXPECT_EQ(trail->calls().size(), 3u);
}

TEST_F(MenuTest, AuditModeTwoSendsNoVariableEdits) {
  audit(2);
  gui->objectValue(plat::Variant("NEWTAG"));
  kernel->ExecuteMenu(menu("root_menu").get(), variableObject("tag").get(), false);
  reply(18, testing_support::packedText("NNNNNNNN", 8));
  kernel->WriteVariable(def("tag").get(), plat::Variant("NEWTAG"));
  EXPECT_THAT(trail->calls(), IsEmpty());
}

TEST_F(MenuTest, AuditedMethodsAreFramedByStartedAndFinishedInTheCurrentLanguage) {
  gui->LanguageID("de");
  for (std::int32_t mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    // A method run changes values, after which the method is filled anew: label it each time.
    kernel->GetMethod(def("method_calibrate", ddoKMethodDef).get());
    ComPtr<_CObject> stored = db->ReadObject(def("method_calibrate", ddoKMethodDef).get());
    stored->MakeMethod()->Label("Calibrate|de|Kalibrieren");
    db->WriteObject(stored.get());
    ComPtr<_CObject> method = stored->MakeMethod()->MakeObject();
    trail = plat::makeObject<testing_support::RecordingAuditTrail>();
    audit(mode);
    kernel->ExecuteMenu(menu("root_menu").get(), method.get(), true);
    if (mode == 0) {
      EXPECT_THAT(trail->calls(), IsEmpty());
      continue;
    }
    EXPECT_THAT(
        trail->calls(),
        ElementsAre(
            "Open DTM1", "Event DTM1 " + functionEvent("Method: root_menu\\Kalibrieren started"),
            "Event DTM1 " + functionEvent("Method: root_menu\\Kalibrieren finished (success)"),
            "Close DTM1"));
  }
}

TEST_F(MenuTest, AFailingAuditedMethodStillClosesItsTransaction) {
  audit(1);
  ComPtr<_CMenu> m = menu("root_menu");
  auto item = create<_CMenuItem>();
  item->Definition(def("method_failing", ddoKMethodDef).get());
  m->Items()->Add(item.get());
  ComPtr<_CObject> failing =
      kernel->GetMethod(def("method_failing", ddoKMethodDef).get())->MakeObject();
  EXPECT_EQ(testing_support::errorOf([&] { kernel->ExecuteMenu(m.get(), failing.get(), true); }),
            testing_support::kMethodFailingError);
  EXPECT_THAT(
      trail->calls(),
      ElementsAre("Open DTM1",
                  "Event DTM1 " + functionEvent("Method: root_menu\\method_failing started"),
                  "Close DTM1"));
}

// ---- edit displays ------------------------------------------------------------------------------

TEST_F(MenuTest, EditDisplaysReportItemsTheyCannotShowOrEdit) {
  kernel->StartEditDisplay(def("edit_bad_display", ddoKEditDisplayDef).get());
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_StartEditDisplay: Exit(1)"));
  replySettings();
  replyPv();
  kernel->StartEditDisplay(def("edit_bad_edit", ddoKEditDisplayDef).get());
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_StartEditDisplay: Exit(2)"));
  for (const auto& c : guiCalls("ShowObject")) EXPECT_NE(c.text.rfind("edit_bad", 0), 0u) << c.text;

  ComPtr<_CEditDisplay> ed = kernel->GetEditDisplay(def("edit_settings", ddoKEditDisplayDef).get());
  kernel->ExecuteEditDisplay(ed.get(), variableObject("pv").get(), true);
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ExecuteEditDisplay: Exit(1)"));

  ComPtr<_CEditDisplay> triple =
      kernel->GetEditDisplay(def("edit_triple", ddoKEditDisplayDef).get());
  ComPtr<_CObject> relation =
      kernel->GetWriteAsOne(def("woa_triple", ddoKWriteAsOneDef).get())->MakeObject();
  kernel->ExecuteEditDisplay(triple.get(), relation.get(), false);
  EXPECT_THAT(objectErrorIndexes(), ElementsAre(8, 9, 10, 11));
}

TEST_F(MenuTest, StartingAnEditDisplayTwiceReadsBothTimesAndRunsPreEditActionsOnce) {
  replySettings();
  replyPv();
  replyTag();
  for (int i = 0; i < 2; ++i) {
    db->SetVariableAvailable(nullptr, false);
    kernel->StartEditDisplay(def("edit_triple", ddoKEditDisplayDef).get());
  }
  EXPECT_EQ(exchangesOf("ExecuteCommand 1"), 2);
  EXPECT_EQ(exchangesOf("ExecuteCommand 13"), 2);
  EXPECT_EQ(stored("local_counter")->Value().toI4(), 1);
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_StartEditDisplay: Exit(3)"));
}

// ---- write-as-one relations ---------------------------------------------------------------------

class WriteAsOneTest : public MenuTest {
 protected:
  ComPtr<_CDefinition> triple = def("woa_triple", ddoKWriteAsOneDef);
  void leave(_CWriteAsOne* relation, std::string_view name, plat::Variant value) {
    gui->objectValue(std::move(value));
    ComPtr<_CVariable> v = kernel->GetVariable(def(name).get());
    kernel->ExecuteWriteAsOne(relation, v.get(), false);
  }
};

TEST_F(WriteAsOneTest, CompleteOnceEveryVariableWasLeftWithAValue) {
  replySettings();
  replyTag();
  for (const char* name : {"tag", "mode", "damping"})
    db->SetVariableIsChecked(def(name).get(), true);
  ComPtr<_CWriteAsOne> relation = kernel->StartWriteAsOne(triple.get());
  EXPECT_TRUE(relation->InProgress());
  for (const char* name : {"tag", "mode", "damping"})
    EXPECT_FALSE(stored(name)->IsChecked()) << name;
  leave(relation.get(), "tag", plat::Variant("ABC"));
  leave(relation.get(), "mode", plat::Variant::null());
  EXPECT_FALSE(relation->IsComplete());
  leave(relation.get(), "mode", plat::Variant(1));
  EXPECT_FALSE(relation->IsComplete());
  leave(relation.get(), "damping", plat::Variant(2.0));
  EXPECT_TRUE(relation->IsComplete());
  EXPECT_TRUE(db->ReadObject(triple.get())->MakeWriteAsOne()->IsComplete());
}

TEST_F(WriteAsOneTest, AnInvalidVariableIsNotReadAndKeepsItsMark) {
  replySettings();
  db->SetVariableIsChecked(def("limit").get(), true);  // limit is valid only in mode 1
  ComPtr<_CWriteAsOne> relation =
      kernel->StartWriteAsOne(def("woa_range", ddoKWriteAsOneDef).get());
  EXPECT_TRUE(stored("limit")->IsChecked());
  EXPECT_FALSE(stored("damping")->IsChecked());
  leave(relation.get(), "damping", plat::Variant(2.0));
  EXPECT_TRUE(relation->IsComplete());
}

TEST_F(WriteAsOneTest, AForeignVariableIsReportedAndTheRelationLeftAlone) {
  ComPtr<_CWriteAsOne> relation = kernel->GetWriteAsOne(triple.get());
  const std::string before = db->ReadObject(triple.get())->ToString(2).toText();
  ComPtr<_CVariable> pv = kernel->GetVariable(def("pv").get());
  kernel->ExecuteWriteAsOne(relation.get(), pv.get(), true);
  EXPECT_THAT(objectErrorIndexes(), ElementsAre(13));
  EXPECT_EQ(db->ReadObject(triple.get())->ToString(2).toText(), before);
}

TEST_F(WriteAsOneTest, LeavingACompleteRelationInAnEditDisplayEndsItsEdit) {
  replySettings();
  replyPv();
  replyTag();
  ComPtr<_CEditDisplay> ed = kernel->StartEditDisplay(def("edit_triple", ddoKEditDisplayDef).get());
  ComPtr<_CObject> item = ed->EditItems()->Item(plat::Variant(1))->obj();
  ComPtr<_CWriteAsOne> relation = item->MakeWriteAsOne();
  leave(relation.get(), "tag", plat::Variant("ABC"));
  leave(relation.get(), "mode", plat::Variant(1));
  leave(relation.get(), "damping", plat::Variant(2.0));
  kernel->ExecuteEditDisplay(ed.get(), item.get(), false);
  EXPECT_THAT(objectErrorIndexes(), IsEmpty());
  EXPECT_FALSE(db->ReadObject(triple.get())->MakeWriteAsOne()->InProgress());
}

}  // namespace
}  // namespace kernel_tests
