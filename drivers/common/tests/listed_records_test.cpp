// The toolkit's records of listed texts and entries: a member collection's and a listed array's
// label and help (left, emptied or set), a refresh relation of listed entries (names, references
// and collection members, Reread first, each entry inserted), and the sweeps of such records.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/item_array.h"
#include "drivers/common/member_collection.h"
#include "drivers/common/refresh_list.h"
#include "drivers/common/tables.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/error_of.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

// ---- records of a driver of the test's own ----------------------------------------------------

constexpr MemberRecord kListingReadingMembers[] = {{"VALUE", {"level"}},
                                                   {"UNITS", {"level_units"}}};
constexpr MemberCollectionRecord kListingLeaves{kListingReadingMembers};
constexpr MemberCollectionRecord kListingEmpties{kListingReadingMembers, "", ""};
constexpr MemberCollectionRecord kListingSets{kListingReadingMembers, "Reading", "Help"};
constexpr ListedElement kListingElements[] = {{0, {"level"}}};
constexpr ListedArrayRecord kListingArrayLeaves{kListingElements};
constexpr ListedArrayRecord kListingArrayEmpties{kListingElements, "", ""};

constexpr CollectionMember kListingReadingValue{"reading", "VALUE"};
constexpr CollectionMember kListingReadingMissing{"reading", "MISSING"};
constexpr RefreshEntry kListingRereadEntries[] = {"level", "level_units", "level"};
constexpr RefreshEntry kListingChangedEntries[] = {
    RefreshEntry(kListingReadingValue), "level_units", RefreshEntry(kListingReadingMissing),
    "never_reached"};
constexpr RefreshEntry kListingChangedFound[] = {RefreshEntry(kListingReadingValue), "level_units",
                                                 "level"};
constexpr RefreshListRecord kListingEndsOnAMissingMember{kListingRereadEntries,
                                                         kListingChangedEntries};
constexpr RefreshListRecord kListingFound{kListingRereadEntries, kListingChangedFound};

constexpr Binding<_CCollection> kListingCollections[] = {
    memberCollection("reading", kListingSets), memberCollection("leaves", kListingLeaves),
    memberCollection("empties", kListingEmpties)};
constexpr Binding<_CArray> kListingArrays[] = {listedArray("array_leaves", kListingArrayLeaves),
                                               listedArray("array_empties", kListingArrayEmpties)};
constexpr Binding<_CRefresh> kListingRefresh[] = {
    refreshList("found", kListingFound), refreshList("ends", kListingEndsOnAMissingMember)};
constexpr std::string_view kListingVariables[] = {"level", "level_units"};
constexpr Item kListingRelations[] = {{"found", ddoKRefreshDef}, {"ends", ddoKRefreshDef}};
constexpr std::string_view kListingArrayNames[] = {"array_leaves", "array_empties"};
constexpr std::string_view kListingCollectionNames[] = {"reading", "leaves", "empties"};
const Driver kListing{{.project = "listing"},
                      {.variables = kListingVariables,
                       .relations = kListingRelations,
                       .arrays = kListingArrayNames,
                       .collections = kListingCollectionNames},
                      {.refreshRelations = kListingRefresh,
                       .arrays = kListingArrays,
                       .collections = kListingCollections}};

// Collections filled by the driver's records; members read as the library's kernel reads them.
class ListingKernel : public testing_support::ScriptedKernel {
 public:
  ComPtr<_CCollection> GetCollection(_CDefinition* d) override {
    auto c = create<_CCollection>();
    c->Definition(definition(d->Name(), ddoKCollectionDef).get());
    return dispatch(kListing.dispatch.collections, Context{this, nullptr, d->Name(), kListing},
                    c.get());
  }
  ComPtr<_CObject> ReadCollectionMember(_CCollection* c, const plat::Variant& ident) override {
    ComPtr<_CMemberSet> members = c->Members();
    for (std::int32_t i = 1; i <= members->Count(); ++i) {
      ComPtr<_CMember> m = members->Item(plat::Variant(i));
      if (m->Ident() != ident.toText()) continue;
      auto v = create<_CVariable>();
      v->Definition(m->Definition().get());
      return v->MakeObject();
    }
    return {};
  }
};

std::vector<std::string> listedNamesOf(const ComPtr<_CVariableDefinitionSet>& set) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
  return out;
}

class ListedRecords : public ::testing::Test {
 protected:
  template <class Obj>
  ComPtr<Obj> fill(std::span<const Binding<Obj>> table, std::string_view name, Obj* obj) {
    return dispatch(table, Context{kernel.get(), nullptr, name, kListing}, obj);
  }
  ComPtr<ListingKernel> kernel = plat::makeObject<ListingKernel>();
};

TEST_F(ListedRecords, ALabelOrHelpLeftOutStaysAndAnEmptyOneEmpties) {
  struct Case {
    std::string_view name;
    std::string label, help;
  };
  for (const Case& c : {Case{"leaves", "held", "held"}, Case{"empties", "", ""},
                        Case{"reading", "Reading", "Help"}}) {
    auto collection = create<_CCollection>();
    collection->Label("held");
    collection->Help("held");
    fill(kListing.dispatch.collections, c.name, collection.get());
    EXPECT_EQ(collection->Label(), c.label) << c.name;
    EXPECT_EQ(collection->Help(), c.help) << c.name;
    EXPECT_EQ(collection->Members()->Count(), 2) << c.name;
  }
  for (const Case& c : {Case{"array_leaves", "held", "held"}, Case{"array_empties", "", ""}}) {
    auto array = create<_CArray>();
    array->Label("held");
    array->Help("held");
    fill(kListing.dispatch.arrays, c.name, array.get());
    EXPECT_EQ(array->Label(), c.label) << c.name;
    EXPECT_EQ(array->Help(), c.help) << c.name;
  }
}

// Reread is filled first; a name inserted again moves to the end; a member found inserts the
// variable it names.
TEST_F(ListedRecords, RefreshEntriesAreInsertedInTableOrder) {
  auto relation = create<_CRefresh>();
  for (int twice = 0; twice < 2; ++twice)
    fill(kListing.dispatch.refreshRelations, "found", relation.get());
  EXPECT_EQ(listedNamesOf(relation->Reread()), (std::vector<std::string>{"level_units", "level"}));
  EXPECT_EQ(listedNamesOf(relation->Changed()), (std::vector<std::string>{"level_units", "level"}));
}

// A collection member that finds nothing ends the fill with the error of an unset object; the
// entries before it stay.
TEST_F(ListedRecords, AnUnguardedMemberThatFindsNothingEndsTheFill) {
  auto relation = create<_CRefresh>();
  EXPECT_EQ(testing_support::errorOf(
                [&] { fill(kListing.dispatch.refreshRelations, "ends", relation.get()); }),
            plat::rt::ObjectNotSet);
  EXPECT_EQ(listedNamesOf(relation->Reread()), (std::vector<std::string>{"level_units", "level"}));
  EXPECT_EQ(listedNamesOf(relation->Changed()), (std::vector<std::string>{"level", "level_units"}));
}

TEST(ListedRecordsSweep, PendingKindsAndListedEntriesAreChecked) {
  // The listing driver binds no variables: a finding unless the variables are pending. The
  // member "MISSING" of its collection "reading" is one in either case.
  const std::vector<std::string> complete = consistencyFindings(kListing);
  const enumDDObjectKind pending[] = {ddoKVariableDef};
  const std::vector<std::string> partial =
      consistencyFindings(kListing, Coverage::Complete, pending);
  auto mentions = [](const std::vector<std::string>& findings, std::string_view text) {
    std::size_t n = 0;
    for (const std::string& f : findings)
      if (f.find(text) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(mentions(complete, "variables bind 0 names"), 1u);
  EXPECT_EQ(mentions(partial, "variables bind 0 names"), 0u);
  EXPECT_EQ(mentions(partial, "\"never_reached\""), 1u);
  EXPECT_EQ(mentions(partial, "member \"MISSING\" of \"reading\""), 1u);
  EXPECT_EQ(partial.size(), 2u);
}

// A Russian part written as the Latin-1 rendering of its code-page 1251 bytes is a finding; a
// Cyrillic one is not, nor a German part's umlaut after it.
constexpr MemberRecord kListingRendered[] = {
    {"A", {"level"}, nullptr, "Flow|ru|Ðàñõîä"},
    {"B", {"level"}, nullptr, "Flow|ru|Расход|de|Füllstand"}};
constexpr MemberCollectionRecord kListingRenderedRecord{kListingRendered};
constexpr Binding<_CCollection> kListingRenderedCollections[] = {
    memberCollection("texts", kListingRenderedRecord)};
const Driver kRenderedTexts{{}, {}, {.collections = kListingRenderedCollections}};

TEST(ListedRecordsSweep, ARussianPartInLatinRenderingIsFound) {
  const std::vector<std::string> findings = russianRenderingFindings(kRenderedTexts);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(findings[0].find("Ðàñõîä"), std::string::npos);
}

}  // namespace
