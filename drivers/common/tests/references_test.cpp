// Run-time references on the library's kernel over the tests' hand-made driver: its array
// "trim_points" (1..3 variables, 4 the collection "trim_extra", whose "INNER" is a collection
// whose "VALUE" is trim_value_4) and "history" (1..4 hist_1..hist_4); the index variable is the
// local "local_counter", so that reading it never reaches the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/common/tests/frame_model.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/error_of.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

constexpr std::string_view kSource = "C:\\dd\\referring.ddl";

// A driver of the test's own whose records hold references; its sites are shifted by 100.
constexpr MemberStep kInnerValue[] = {{"INNER", {20, 5}}, {"VALUE", {20, 11}}};
constexpr Reference kByCounter{.array = "trim_points",
                               .indexVariable = "local_counter",
                               .element = {10, 3},
                               .target = Target::Variable,
                               .variableSite = {10, 9}};
constexpr Reference kFourthValue{.array = "trim_points",
                                 .index = 4,
                                 .element = {20, 1},
                                 .members = kInnerValue,
                                 .target = Target::Variable,
                                 .variableSite = {20, 11}};
constexpr Reference kAnyByCounter{
    .array = "trim_points", .indexVariable = "local_counter", .element = {30, 2}};

constexpr std::string_view kPv[] = {"pv"};
constexpr std::string_view kDamping[] = {"damping"};
constexpr Reference kRereadByCounter[] = {kFourthValue, kByCounter};
constexpr UnitRecord kUnitByCounter{.unit = {}, .reread = kPv, .unitReference = &kByCounter};
constexpr RefreshRecord kRefreshWithReferences{kPv, kDamping, kRereadByCounter};
constexpr MemberRow kMembers[] = {{"FIXED", {"tag"}, "Fixed"},
                                  {"BY_COUNTER", {}, "By counter", &kAnyByCounter}};
constexpr CollectionRecord kCollection{kMembers};
constexpr ElementRow kElements[] = {{1, {}, "By counter", &kByCounter}, {2, {"tag"}, "Fixed"}};
constexpr ArrayRecord kArray{kElements};
constexpr DataItemRow kReply[] = {{"response_code"}, {.name = {}, .reference = &kByCounter}};
constexpr TransactionRecord kTransactions[] = {{0, {}, kReply}};
constexpr CommandRecord kCommand{200, ddcoTRead, kTransactions};

// Two menus with items given by references: what the counter's element is (a variable, menu,
// edit display or method) and a fixed variable; a missing member of that element, the member
// trim_points[4].INNER.VALUE and the fixed variable.
constexpr MemberStep kMenuMissing[] = {{"MISSING", {70, 11}}};
constexpr MemberStep kMenuInnerValue[] = {{"INNER", {80, 5}}, {"VALUE", {80, 11}}};
constexpr Reference kMenuItemByCounter{.array = "trim_points",
                                       .indexVariable = "local_counter",
                                       .element = {60, 3},
                                       .target = Target::MenuItem,
                                       .variableSite = {60, 3},
                                       .wrongKind = kMustBeMenuItems};
constexpr Reference kMenuMissingByCounter{.array = "trim_points",
                                          .indexVariable = "local_counter",
                                          .element = {70, 3},
                                          .members = kMenuMissing,
                                          .target = Target::MenuItem,
                                          .variableSite = {70, 11},
                                          .wrongKind = kMustBeMenuItems};
constexpr Reference kMenuFourthValue{.array = "trim_points",
                                     .index = 4,
                                     .element = {80, 1},
                                     .members = kMenuInnerValue,
                                     .target = Target::MenuItem,
                                     .variableSite = {80, 11},
                                     .wrongKind = kMustBeMenuItems};
constexpr MenuItemRow kElementMenuRows[] = {
    {.item = {}, .qualifiers = kDisplayValue, .reference = &kMenuItemByCounter}, {.item = {"tag"}}};
constexpr MenuItemRow kMemberMenuRows[] = {{.item = {}, .reference = &kMenuMissingByCounter},
                                           {.item = {}, .reference = &kMenuFourthValue},
                                           {.item = {"tag"}}};
constexpr MenuRecord kElementMenu{kElementMenuRows, "By counter"};
constexpr MenuRecord kMemberMenu{kMemberMenuRows, "Members"};
constexpr Binding<_CMenu> kReferringMenus[] = {menu("element_menu", kElementMenu),
                                               menu("member_menu", kMemberMenu)};

constexpr Binding<_CUnit> kUnits[] = {unit("unit_by_counter", kUnitByCounter)};
constexpr Binding<_CRefresh> kRefresh[] = {refresh("refresh_by_counter", kRefreshWithReferences)};
constexpr Binding<_CCollection> kCollections[] = {collection("by_counter", kCollection)};
constexpr Binding<_CArray> kArrays[] = {array("by_counter_array", kArray)};
constexpr Binding<_CCommand> kCommands[] = {command("read_by_counter", kCommand)};
const Driver kReferring{{.project = "referring", .ddSource = kSource, .lineShift = 100},
                        {},
                        {.commands = kCommands,
                         .menus = kReferringMenus,
                         .refreshRelations = kRefresh,
                         .unitRelations = kUnits,
                         .arrays = kArrays,
                         .collections = kCollections}};

ComPtr<_CDefinition> referenceDef(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  return definition(name, kind);
}

class References : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  References() {
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    kernel->InitializeDB(testing_support::kTestDriverDataModel);
    marked = gui->callsOf("EvaluationError").size();
  }
  ~References() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }

  void counter(std::int32_t value) {
    db->WriteValue(referenceDef("local_counter").get(),
                   plat::Variant(static_cast<std::int16_t>(value)));
  }
  Context context(std::string_view name = {}) const {
    return Context{kernel.get(), model.get(), name, kReferring};
  }
  // The evaluation errors since the last call.
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    const auto calls = gui->callsOf("EvaluationError");
    for (std::size_t i = marked; i < calls.size(); ++i) out.push_back(calls[i].text);
    marked = calls.size();
    return out;
  }
  static std::string at(std::int32_t line, std::int32_t column, std::string_view message) {
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", line + 100, column);
    return std::string(kSource) + position + std::string(message);
  }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
  std::size_t marked = 0;
};

TEST_F(References, ResolveThroughTheIndexVariableAndReportEveryFailedCheck) {
  const std::string nothing(kNothing);
  struct Case {
    const Reference* reference;
    std::int32_t counter;
    std::string resolved;  // empty: nothing
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {&kByCounter, 2, "trim_value_2", {}},
      {&kByCounter, 4, "", {at(10, 9, kMustBeVariables)}},  // a collection, not a variable
      {&kByCounter, 9, "", {at(10, 3, nothing)}},
      {&kAnyByCounter, 4, "trim_extra", {}},  // any target: the collection itself
      {&kFourthValue, 0, "trim_value_4", {}},
  };
  for (const Case& c : cases) {
    counter(c.counter);
    ComPtr<_CDefinition> d = resolve(context(), *c.reference);
    EXPECT_EQ(d ? d->Name() : std::string(), c.resolved) << c.counter;
    EXPECT_EQ(reports(), c.reports) << c.counter;
  }
}

TEST_F(References, AChainThatFailsEarlyReportsOncePerCheck) {
  const std::string nothing(kNothing);
  static constexpr MemberStep kMissingThenValue[] = {{"MISSING", {40, 5}}, {"VALUE", {40, 11}}};
  constexpr Reference kNoElement{
      .array = "trim_points", .index = 9, .element = {40, 1}, .members = kInnerValue};
  constexpr Reference kNoMember{
      .array = "trim_points", .index = 4, .element = {40, 1}, .members = kMissingThenValue};
  EXPECT_FALSE(resolve(context(), kNoElement));
  EXPECT_EQ(reports(), (std::vector<std::string>{at(40, 1, nothing), at(20, 5, nothing),
                                                 at(20, 11, nothing)}));
  EXPECT_FALSE(resolve(context(), kNoMember));
  EXPECT_EQ(reports(), (std::vector<std::string>{at(40, 5, nothing), at(40, 11, nothing)}));
}

TEST_F(References, KernelAndDataTypeErrorsPassToTheCaller) {
  // A member asked of a variable element, and an array the kernel does not know.
  static constexpr MemberStep kInner[] = {{"INNER", {50, 5}}};
  constexpr Reference kMemberOfVariable{
      .array = "trim_points", .index = 1, .element = {50, 1}, .members = kInner};
  constexpr Reference kNoArray{.array = "no_such_array", .index = 1, .element = {50, 1}};
  EXPECT_NE(testing_support::errorOf([&] { resolve(context(), kMemberOfVariable); }), 0);
  EXPECT_NE(testing_support::errorOf([&] { resolve(context(), kNoArray); }), 0);
  EXPECT_TRUE(reports().empty());
}

TEST_F(References, ASiteInASharedSourceIsReportedAsItStands) {
  constexpr Reference kShared{
      .array = "trim_points", .index = 9, .element = {6992, 32, "C:\\dd\\shared.ddl"}};
  EXPECT_FALSE(resolve(context(), kShared));
  EXPECT_EQ(
      reports(),
      (std::vector<std::string>{"C:\\dd\\shared.ddl:6992, 32: reference evaluates to Nothing"}));
}

TEST_F(References, ABodyGetsTheVariableNameOrNothing) {
  const std::string nothing(kNothing);
  struct Case {
    BodyReference reference;
    std::int32_t index;
    std::string name;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {{.array = "history", .element = {60, 7}}, 2, "hist_2", {}},
      {{.array = "history", .element = {60, 7}}, 7, "!Nothing!", {at(60, 7, nothing)}},
      {{.array = "trim_points", .element = {60, 7}},
       4,
       "!Nothing!",
       {at(60, 7, kMustBeVariableCapital)}},
      {{.array = "trim_points", .element = {61, 3}, .member = "INNER", .memberSite = {61, 9}},
       4,
       "!Nothing!",
       {at(61, 9, kMustBeVariableCapital)}},
      {{.array = "trim_points", .element = {61, 3}, .member = "INNER", .memberSite = {61, 9}},
       1,
       "!Nothing!",
       {at(61, 3, kMustBeCollections)}},
      {{.array = "trim_points", .element = {61, 3}, .member = "MISSING", .memberSite = {61, 9}},
       4,
       "!Nothing!",
       {at(61, 9, nothing)}},
      // No element before a member: no report.
      {{.array = "trim_points", .element = {61, 3}, .member = "INNER", .memberSite = {61, 9}},
       9,
       "!Nothing!",
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(referencedName(context(), c.reference, plat::Variant(c.index)), c.name)
        << c.reference.array << "[" << c.index << "]." << c.reference.member;
    EXPECT_EQ(reports(), c.reports) << c.reference.array << "[" << c.index << "]";
  }
}

TEST_F(References, RelationsTakeWhatResolvesAndKeepTheirEntriesWhereItFails) {
  const std::string nothing(kNothing);
  auto u = create<_CUnit>();
  counter(3);
  dispatch<_CUnit>(kReferring.dispatch.unitRelations, context("unit_by_counter"), u.get());
  EXPECT_EQ(u->Unit()->Name(), "trim_value_3");
  counter(9);
  dispatch<_CUnit>(kReferring.dispatch.unitRelations, context("unit_by_counter"), u.get());
  EXPECT_EQ(u->Unit()->Name(), "trim_value_3");  // the earlier unit variable stays
  EXPECT_EQ(u->Reread()->Count(), 1);
  EXPECT_EQ(reports(), (std::vector<std::string>{at(10, 3, nothing)}));

  // Reread: the fixed entry, then each reference where it resolves.
  auto r = create<_CRefresh>();
  for (const std::int32_t c : {1, 9}) {
    counter(c);
    dispatch<_CRefresh>(kReferring.dispatch.refreshRelations, context("refresh_by_counter"),
                        r.get());
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= r->Reread()->Count(); ++i)
      names.push_back(r->Reread()->Item(i)->Name());
    const std::vector<std::string> expected =
        c == 1 ? std::vector<std::string>{"damping", "trim_value_4", "trim_value_1"}
               : std::vector<std::string>{"damping", "trim_value_4"};
    EXPECT_EQ(names, expected) << c;
  }
  EXPECT_EQ(reports(), (std::vector<std::string>{at(10, 3, nothing)}));
}

TEST_F(References, MembersElementsAndItemsThatFailKeepTheirUndefinedDefinition) {
  for (const std::int32_t c : {2, 9}) {
    counter(c);
    // Element 2 is a variable; a failed reference leaves the undefined definition.
    auto nameOf = [](const ComPtr<_CDefinition>& d) {
      return d->Kind() == ddoKUndefined ? std::string("undefined") : d->Name();
    };
    const std::string expectedVariable = c == 2 ? "trim_value_2" : "undefined";

    auto coll = create<_CCollection>();
    dispatch<_CCollection>(kReferring.dispatch.collections, context("by_counter"), coll.get());
    ASSERT_EQ(coll->Members()->Count(), 2);
    ComPtr<_CMember> m = coll->Members()->FindItem("BY_COUNTER");
    EXPECT_EQ(nameOf(m->Definition()), expectedVariable) << c;
    EXPECT_EQ(m->Description(), "By counter");

    auto a = create<_CArray>();
    dispatch<_CArray>(kReferring.dispatch.arrays, context("by_counter_array"), a.get());
    ASSERT_EQ(a->Elements()->Count(), 2);
    ComPtr<_CElement> e = a->Elements()->Item(1);
    EXPECT_EQ(nameOf(e->Definition()), expectedVariable) << c;
    EXPECT_EQ(e->Description(), "By counter");

    auto cmd = create<_CCommand>();
    dispatch<_CCommand>(kReferring.dispatch.commands, context("read_by_counter"), cmd.get());
    ComPtr<_CDataItemList> reply = cmd->Transactions()->Item(1)->Reply();
    ASSERT_EQ(reply->Count(), 2);
    EXPECT_EQ(nameOf(reply->Item(plat::Variant(2))->Definition()), expectedVariable) << c;
  }
}

TEST_F(References, AMenuItemByReferenceStandsAlwaysAndIsDefinedOnlyByWhatAMenuMayShow) {
  const std::string nothing(kNothing);
  struct Case {
    std::string_view menu;
    std::int32_t counter;
    std::vector<std::string> items;  // each item's definition; empty: the undefined one
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      // Element 2 is a variable, 4 a collection (not what a menu shows), 9 none.
      {"element_menu", 2, {"trim_value_2", "tag"}, {}},
      {"element_menu", 4, {"", "tag"}, {at(60, 3, kMustBeMenuItems)}},
      {"element_menu", 9, {"", "tag"}, {at(60, 3, nothing)}},
      // A missing member is reported once, a missing element before it twice.
      {"member_menu", 4, {"", "trim_value_4", "tag"}, {at(70, 11, nothing)}},
      {"member_menu", 9, {"", "trim_value_4", "tag"}, {at(70, 3, nothing), at(70, 11, nothing)}},
  };
  for (const Case& c : cases) {
    counter(c.counter);
    auto m = create<_CMenu>();
    for (int twice = 0; twice < 2; ++twice)
      dispatch<_CMenu>(kReferring.dispatch.menus, context(c.menu), m.get());
    ComPtr<_CMenuItemList> items = m->Items();
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      ComPtr<_CDefinition> d = items->Item(plat::Variant(i))->Definition();
      names.push_back(d->Kind() == ddoKUndefined ? std::string() : d->Name());
    }
    EXPECT_EQ(names, c.items) << c.menu << " " << c.counter;
    EXPECT_EQ(items->Item(plat::Variant(1))->Qualification(ddmiqTDisplayValue),
              c.menu == "element_menu");
    auto twiceEach = [](const std::vector<std::string>& once) {
      std::vector<std::string> out = once;
      out.insert(out.end(), once.begin(), once.end());
      return out;
    };
    EXPECT_EQ(reports(), twiceEach(c.reports)) << c.menu << " " << c.counter;
  }
}

// An array is found by the name a reference gives now, wherever the name's text lies: a text
// that names another array in the same place reaches that array.
TEST_F(References, AnArrayIsFoundByTheNameTheReferenceGivesNow) {
  char name[16] = {};
  for (const std::string_view array : {"trim_points", "history", "trim_points", "history"}) {
    std::copy(array.begin(), array.end(), name);
    const Reference r{
        .array = std::string_view(name, array.size()), .index = 2, .element = {40, 1}};
    ComPtr<_CDefinition> d = resolve(context(), r);
    ASSERT_TRUE(d) << array;
    EXPECT_EQ(d->Name(), array == "history" ? "hist_2" : "trim_value_2") << array;
  }
  EXPECT_TRUE(reports().empty());
}

// A command item goes in front of its list as it is, except a reply item through an unused slot
// (a width above 0) with an item after it that reached a DD object: that many zero bytes stand
// in for it, the item itself is left out.
TEST_F(References, AnItemGoesInFrontAsItIsUnlessAReplyItemThroughAnUnusedSlotPrecedesAnObject) {
  auto valueItem = [] {
    auto i = create<_CDataItem>();
    i->Initialize(dddiTValue);
    i->Value(plat::Variant(7));
    return i;
  };
  auto definitionItem = [](std::string_view name) {
    auto i = create<_CDataItem>();
    i->Initialize(dddiTDefinition);
    if (!name.empty()) i->Definition(definition(name, ddoKVariableDef).get());
    return i;
  };
  enum class After { Nothing, Value, Undefined, ValueThenObject };
  struct Case {
    bool reply;
    std::int32_t width;
    After after;
    std::vector<std::string> front;  // the items in front of those there before
  };
  const Case cases[] = {
      {false, 2, After::ValueThenObject, {"new"}},  // a request takes it as it is
      {true, 0, After::ValueThenObject, {"new"}},   // a slot in use
      {true, 2, After::Nothing, {"new"}},           // the end of the reply
      {true, 2, After::Value, {"new"}},             // only constants after it
      {true, 2, After::Undefined, {"new"}},         // an item that reached nothing
      {true, 2, After::ValueThenObject, {"0", "0"}},
      {true, 1, After::ValueThenObject, {"0"}},
  };
  for (const Case& c : cases) {
    auto list = create<_CDataItemList>();
    if (c.after == After::ValueThenObject) list->Add(definitionItem("pv").get());
    if (c.after == After::Value || c.after == After::ValueThenObject)
      list->Add(valueItem().get(), 1, 0);
    if (c.after == After::Undefined) list->Add(definitionItem({}).get());
    const std::int32_t before = list->Count();
    addItemInFront(list.get(), definitionItem("new").get(), c.width, c.reply);
    std::vector<std::string> front;
    for (std::int32_t i = 1; i <= list->Count() - before; ++i) {
      ComPtr<_CDataItem> item = list->Item(plat::Variant(i));
      front.push_back(item->Kind() == dddiTValue ? item->Value().toText()
                                                 : item->Definition()->Name());
    }
    EXPECT_EQ(front, c.front) << c.reply << " " << c.width << " " << static_cast<int>(c.after);
  }
}

}  // namespace
