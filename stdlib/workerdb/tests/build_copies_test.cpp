// Copies of what a build leaves in a database: made only of a database that holds nothing else,
// taken only into an empty one, and every side's objects its own once taken.
#include <gtest/gtest.h>

#include "platform/win/clock.h"
#include "stdlib/workerdb/tests/store_fixture.h"

namespace workerdb_tests {
namespace {

using VXRHCRVH__000Vav::IBuildCopies;

// A built database: a variable set during the build, one never set, and a unit relation.
void build(Model& m) {
  m.add(Var{.name = "level", .value = plat::Variant(2.5)});
  m.add(Var{.name = "unset"});
  m.add("level_unit", ddoKUnitDef);
}

ComPtr<plat::Unknown> copyOf(Model& m) { return plat::query<IBuildCopies>(m.db)->CopyOfBuild(); }
bool take(Model& m, plat::Unknown* copy) {
  return plat::query<IBuildCopies>(m.db)->TakeCopyOfBuild(copy);
}

TEST(BuildCopies, ATakenCopyHoldsTheBuildsObjectsAsItsOwn) {
  plat::ScopedManualClock clock(1000, 45000.0);
  Model built;
  build(built);
  const double setAt = built.var("level")->LastSetTime();
  ComPtr<plat::Unknown> copy = copyOf(built);
  ASSERT_TRUE(copy);

  clock->advance(60000);
  Model first, second;
  ASSERT_TRUE(take(first, copy.get()));
  ASSERT_EQ(first.store->Count(), 3);
  EXPECT_EQ(first.var("level")->Value().toR8(), 2.5);
  EXPECT_EQ(first.level(), built.level());
  // Stamped as set when taken; a variable never set stays so.
  EXPECT_GT(first.var("level")->LastSetTime(), setAt);
  EXPECT_EQ(first.var("unset")->LastSetTime(), 0);

  // Changes of one side reach neither the database it was copied from nor a later taker.
  // (the relation is changed in place, the unit's object in a copy written back).
  first.write("level", plat::Variant(7.0));
  first.store->SetUnitInRecursion(def("level_unit", ddoKUnitDef).get(), true);
  ComPtr<_CObject> relation = first.object("level_unit");
  relation->MakeUnit()->Unit(def("level").get());
  first.store->WriteObject(relation.get());
  built.write("level", plat::Variant(9.0));
  ASSERT_TRUE(take(second, copy.get()));
  EXPECT_EQ(second.var("level")->Value().toR8(), 2.5);
  EXPECT_FALSE(second.store->IsUnitInRecursion(def("level_unit", ddoKUnitDef).get()));
  EXPECT_NE(second.object("level_unit")->MakeUnit()->Unit()->Name(), "level");
  EXPECT_EQ(first.object("level_unit")->MakeUnit()->Unit()->Name(), "level");
  EXPECT_TRUE(first.store->IsUnitInRecursion(def("level_unit", ddoKUnitDef).get()));
  EXPECT_EQ(first.var("level")->Value().toR8(), 7.0);
  EXPECT_EQ(built.var("level")->Value().toR8(), 9.0);
}

TEST(BuildCopies, NoCopyOfMoreThanABuildNorIntoADatabaseThatHoldsObjects) {
  const struct {
    const char* what;
    void (*after)(Model&);
  } kMoreThanABuild[] = {
      {"the data set's kind set", [](Model& m) { m.db->DBKind(0); }},
      {"conditional objects detected", [](Model& m) { m.db->DetectConditionalObjects(true); }},
  };
  for (const auto& c : kMoreThanABuild) {
    Model m;
    build(m);
    c.after(m);
    EXPECT_FALSE(copyOf(m)) << c.what;
  }

  Model built;
  build(built);
  ComPtr<plat::Unknown> copy = copyOf(built);
  ASSERT_TRUE(copy);
  Model holding;
  holding.add(Var{.name = "own"});
  EXPECT_FALSE(take(holding, copy.get()));
  EXPECT_EQ(holding.store->Count(), 1);
  Model empty;
  EXPECT_FALSE(take(empty, nullptr));
  EXPECT_FALSE(take(empty, plat::query<plat::Unknown>(holding.gui).get()));
  EXPECT_EQ(empty.store->Count(), 0);
}

}  // namespace
}  // namespace workerdb_tests
