// The sweep of the driver's tables, walked as they stand (no kernel): the catalogue, the entries
// shared with the Vireo 3x R2 and the always-valid entries; and dispatch by exact name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/driver_classes.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_bodies.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "drivers/shared/shared_content.h"
#include "interfaces/hartcomps/driver.h"

namespace {

// The body a table binds to Name; null where it binds none.
DriverFramework::MethodBody findBody(std::span<const DriverFramework::BodyBinding> bodies,
                                     std::string_view name) {
  for (const auto& b : bodies)
    if (b.name == name) return b.body;
  return nullptr;
}

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using VXRHCRV00005600E20301::kDriver;

const Driver& kestrel() { return prepared(kDriver); }

// Whether a shared entry names one of the tables the model's own items are kept in, in the shared
// content (the items other models bind), rather than another model's.
bool keptTable(const void* theirs) {
  for (const void* t : std::initializer_list<const void*>{
           &SharedContent::kKestrelR2Variables, &SharedContent::kKestrelR2Commands,
           &SharedContent::kKestrelR2Menus, &SharedContent::kKestrelR2Methods,
           &SharedContent::kKestrelR2Refresh, &SharedContent::kKestrelR2WriteAsOne,
           &SharedContent::kKestrelR2Collections})
    if (t == theirs) return true;
  return false;
}
template <class Entries>
std::size_t keptInShared(const Entries& entries) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                [](const auto& e) { return keptTable(e.theirs); }));
}

TEST(KestrelTables, TheCatalogueHoldsEachNameOnceInItsCounts) {
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts, (Counts{523, 142, 76, 0, 28, 24, 10, 40, 15, 9}));
  EXPECT_EQ(counts.all(), 867u);
  std::set<std::string> folded;
  std::size_t names = 0;
  auto add = [&](std::string_view n) {
    std::string f(n);
    std::transform(f.begin(), f.end(), f.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_TRUE(folded.insert(f).second) << n;
    ++names;
  };
  const Catalogue& c = kDriver.catalogue;
  for (auto list : {c.variables, c.commands, c.menus, c.methods, c.arrays, c.collections})
    for (std::string_view n : list) add(n);
  for (const Item& i : c.relations) add(i.name);
  EXPECT_EQ(names, 867u);
}

// The full sweep: each table binds exactly its kind's catalogue, in order, each name once, to a
// procedure; every shared name resolves; every reference names a registered item of its kind.
// Of the 1,446 entries, 170 are bound through the Vireo's attribute, validity, relation, array
// and collection tables, 485 keep the object's own validity, 791 are the model's own (four of
// them bodies whose steps are the Vireo's, bound through its body table; 218 of them those other
// models bind, kept in the shared content and taken from there).
TEST(KestrelTables, TheFullSweepBindsEveryTableToItsCatalogueAndCountsItsEntries) {
  EXPECT_EQ(VXRHCRV00005600E20301::tableFindings(), std::vector<std::string>{});
  const Driver& d = kestrel();
  EXPECT_EQ(consistencyFindings(d, Coverage::Complete), std::vector<std::string>{});
  const Dispatch& t = d.dispatch;
  const Catalogue& c = d.catalogue;
  auto exactly = [](const auto& table, auto names, std::string_view what) {
    ASSERT_EQ(table.size(), names.size()) << what;
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(table[i].name, names[i]) << what;
      EXPECT_TRUE(table[i].procedure) << what << ": " << names[i];
    }
  };
  exactly(t.variables, c.variables, "variables");
  exactly(t.variableValidity, c.variables, "variable validity");
  exactly(t.commands, c.commands, "commands");
  exactly(t.menus, c.menus, "menus");
  exactly(t.methods, c.methods, "methods");
  exactly(t.methodValidity, c.methods, "method validity");
  exactly(t.arrays, c.arrays, "arrays");
  exactly(t.collections, c.collections, "collections");
  std::size_t relations = 0;
  for (const Item& i : c.relations) {
    const bool bound = findBinding(t.refreshRelations, i.name) ||
                       findBinding(t.unitRelations, i.name) ||
                       findBinding(t.writeAsOneRelations, i.name);
    EXPECT_TRUE(bound) << i.name;
    relations += bound;
  }
  EXPECT_EQ(relations,
            t.refreshRelations.size() + t.unitRelations.size() + t.writeAsOneRelations.size());
  const std::size_t entries = t.variables.size() + t.variableValidity.size() + t.commands.size() +
                              t.menus.size() + t.editDisplays.size() + t.methods.size() +
                              t.methodValidity.size() + t.bodies.size() +
                              t.refreshRelations.size() + t.unitRelations.size() +
                              t.writeAsOneRelations.size() + t.arrays.size() + t.collections.size();
  EXPECT_EQ(entries, 1446u);
  const std::size_t shared =
      KestrelR2::kVariableBlock.sharedAttrs.size() +
      KestrelR2::kVariableBlock.sharedValidity.size() +
      KestrelR2::kCommandBlock.sharedAttrs.size() + KestrelR2::kMenuBlock.sharedAttrs.size() +
      KestrelR2::kMethodBlock.sharedAttrs.size() + KestrelR2::kMethodBlock.sharedValidity.size() +
      KestrelR2::kRelationBlock.sharedRefresh.size() + KestrelR2::kRelationBlock.sharedUnit.size() +
      KestrelR2::kRelationBlock.sharedWriteAsOne.size() +
      KestrelR2::kArrayBlock.sharedAttrs.size() + KestrelR2::kCollectionBlock.sharedAttrs.size();
  const std::size_t kept = keptInShared(KestrelR2::kVariableBlock.sharedAttrs) +
                           keptInShared(KestrelR2::kCommandBlock.sharedAttrs) +
                           keptInShared(KestrelR2::kMenuBlock.sharedAttrs) +
                           keptInShared(KestrelR2::kMethodBlock.sharedAttrs) +
                           keptInShared(KestrelR2::kRelationBlock.sharedRefresh) +
                           keptInShared(KestrelR2::kRelationBlock.sharedWriteAsOne) +
                           keptInShared(KestrelR2::kCollectionBlock.sharedAttrs);
  EXPECT_EQ(kept, 218u);
  EXPECT_EQ(shared - kept, 170u);
  std::size_t alwaysValid = 0;
  for (const auto& b : t.variableValidity) alwaysValid += b.procedure == &keepVariableValidity;
  for (const auto& b : t.methodValidity) alwaysValid += b.procedure == &keepMethodValidity;
  EXPECT_EQ(alwaysValid, 485u);  // 458 variables, 27 methods
  EXPECT_EQ(entries - (shared - kept) - alwaysValid, 791u);
  EXPECT_EQ(KestrelR2::kMethodBlock.sharedBodies.size(), 4u);
}

// Each shared entry is the Vireo's own binding of the item named there: procedure and record.
TEST(KestrelTables, EachSharedEntryReachesTheVireosProcedureAndRecord) {
  const Driver& d = kestrel();
  std::size_t checked = 0;
  auto same = [&](const auto& ours, const auto& sharedEntries) {
    for (const auto& e : sharedEntries) {
      const auto* mine = findBinding(ours, e.name);
      const auto* theirs = findBinding(*e.theirs, e.boundName());
      ASSERT_TRUE(mine && theirs) << e.name;
      EXPECT_EQ(mine->procedure, theirs->procedure) << e.name;
      EXPECT_EQ(mine->record, theirs->record) << e.name;
      checked += !keptTable(e.theirs);
    }
  };
  same(d.dispatch.variables, KestrelR2::kVariableBlock.sharedAttrs);
  same(d.dispatch.commands, KestrelR2::kCommandBlock.sharedAttrs);
  same(d.dispatch.menus, KestrelR2::kMenuBlock.sharedAttrs);
  same(d.dispatch.methods, KestrelR2::kMethodBlock.sharedAttrs);
  same(d.dispatch.methodValidity, KestrelR2::kMethodBlock.sharedValidity);
  same(d.dispatch.refreshRelations, KestrelR2::kRelationBlock.sharedRefresh);
  same(d.dispatch.unitRelations, KestrelR2::kRelationBlock.sharedUnit);
  same(d.dispatch.arrays, KestrelR2::kArrayBlock.sharedAttrs);
  same(d.dispatch.collections, KestrelR2::kCollectionBlock.sharedAttrs);
  EXPECT_EQ(checked, 170u);
  // Two entries bind another Vireo item than their own name.
  EXPECT_EQ(findBinding(d.dispatch.variables, "Occurred_units")->record,
            findBinding(SharedContent::kVireo3xR2Variables, "Occurred_units1")->record);
  EXPECT_EQ(findBinding(d.dispatch.methods, "loop_test")->record,
            findBinding(SharedContent::kVireo3xR2Methods, "transmitter_loop_test")->record);
}

// Every method has a body, in catalogue order: its own or the Vireo's of the same steps; every
// abort method a body adds is a method of the catalogue.
TEST(KestrelTables, EveryMethodHasABodyAndEveryAbortMethodIsAMethod) {
  const Driver& d = kestrel();
  const auto& names = d.catalogue.methods;
  ASSERT_EQ(d.dispatch.bodies.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(d.dispatch.bodies[i].name, names[i]);
    EXPECT_TRUE(d.dispatch.bodies[i].body) << names[i];
  }
  EXPECT_EQ(KestrelR2::kMethodBlock.bodies.size(), 24u);
  EXPECT_EQ(KestrelR2::kMethodBlock.sharedBodies.size(), 4u);
  for (const auto& e : KestrelR2::kMethodBlock.sharedBodies)
    EXPECT_EQ(findBody(d.dispatch.bodies, e.name), findBody(*e.theirs, e.boundName())) << e.name;
  for (std::string_view abort : KestrelR2::AbortMethods::kAll)
    EXPECT_NE(std::find(names.begin(), names.end(), abort), names.end()) << abort;
}

TEST(KestrelTables, AnUnresolvedSharedNameIsAFindingAndIsLeftOut) {
  static constexpr std::string_view kCatalogue[] = {"a", "b"};
  static constexpr Binding<_CMethod> kTheirs[] = {{"theirs", &keepMethodValidity}};
  static constexpr std::span<const Binding<_CMethod>> kTheirTable = kTheirs;
  const SharedBinding<_CMethod> entries[] = {{"b", &kTheirTable, "theirs"},
                                             {"a", &kTheirTable, "missing"}};
  std::vector<std::string> findings;
  const auto table = assembleTable<_CMethod>(kCatalogue, {}, entries, &findings);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].name, "b");
  EXPECT_EQ(table[0].procedure, &keepMethodValidity);
  EXPECT_EQ(findings, std::vector<std::string>{
                          "\"a\" shares \"missing\", which the other table does not bind"});
}

// Every text of the Kestrel R2's variable records is well formed.
TEST(KestrelTables, VariableTextsAreWellFormed) {
  constexpr std::string_view kLanguages[] = {"fr", "de", "kt", "ru"};
  std::size_t records = 0;
  EXPECT_EQ(variableTextFindings(kestrel(), kLanguages, &records), std::vector<std::string>{});
  EXPECT_GT(records, 400u);
}

class KestrelDispatch : public ::testing::Test {
 protected:
  ComPtr<VXRHartComps::IDDDataModel> dm = plat::query<VXRHartComps::IDDDataModel>(
      plat::CreateObject("VXRHCRV00005600E20301.DDDataModel"));
};

TEST_F(KestrelDispatch, NamesAreMatchedExactly) {
  ASSERT_TRUE(dm);
  // Marker1 is filled (a label set); other spellings and another kind's name leave it as it came.
  for (const char* name : {"marker1", "MARKER1", "Marker1 ", "root_menu", ""}) {
    auto v = create<_CVariable>();
    v->Label("as it came");
    dm->ComputeVarAttrs(nullptr, nullptr, name, v.get());
    EXPECT_EQ(v->Label(), "as it came") << name;
  }
  auto marker = create<_CVariable>();
  marker->Label("as it came");
  dm->ComputeVarAttrs(nullptr, nullptr, "Marker1", marker.get());
  EXPECT_NE(marker->Label(), "as it came");
}

TEST_F(KestrelDispatch, ValidityAnswersWhatTheProcedureLeaves) {
  ASSERT_TRUE(dm);
  for (const bool came : {true, false}) {
    auto v = create<_CVariable>();
    v->Validity(came);
    EXPECT_EQ(dm->ComputeVarValidity(nullptr, nullptr, "Marker1", v.get()), came);
    auto m = create<_CMethod>();
    m->Validity(came);
    EXPECT_TRUE(dm->ComputeMethodValidity(nullptr, nullptr, "__VXR__ResetCCFMethod", m.get()));
    auto other = create<_CMethod>();
    other->Validity(came);
    EXPECT_EQ(dm->ComputeMethodValidity(nullptr, nullptr, "dac_trim", other.get()), came);
  }
}

TEST_F(KestrelDispatch, AnUnknownBodyRunsNothing) {
  ASSERT_TRUE(dm);
  auto method = create<_CMethod>();
  method->Label("as it came");
  dm->ExecuteMethodBody(nullptr, nullptr, "no_such_method", method->MakeObject().get(), false);
  EXPECT_EQ(method->Label(), "as it came");
  auto edit = create<_CEditDisplay>();
  edit->Label("as it came");
  dm->ComputeEditDisplayAttrs(nullptr, nullptr, "root_menu", edit.get());
  EXPECT_EQ(edit->Label(), "as it came");
}

TEST_F(KestrelDispatch, SharedProceduresFillAsTheVireosDo) {
  ASSERT_TRUE(dm);
  auto units = create<_CVariable>();
  dm->ComputeVarAttrs(nullptr, nullptr, "Occurred_units", units.get());
  EXPECT_TRUE(units->Handling(ddvhTRead));
  EXPECT_FALSE(units->Handling(ddvhTWrite));
  EXPECT_EQ(units->TypeInfo()->Enumerators(51)->Description(), "s");
  EXPECT_EQ(units->TypeInfo()->Enumerators(52)->Description(), "h");

  auto loop = create<_CMethod>();
  dm->ComputeMethodAttrs(nullptr, nullptr, "loop_test", loop.get());
  EXPECT_EQ(loop->Label(), "Loop Test");

  auto online = create<_CMethod>();
  online->Label("as it came");
  dm->ComputeMethodAttrs(nullptr, nullptr, "set_online_flag", online.get());
  EXPECT_EQ(online->Label(), "as it came");
}

}  // namespace
