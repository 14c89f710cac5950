// Copies of what a build leaves in a database: made only of a database that holds nothing else,
// taken only into an empty one, and every side's objects its own once taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/manual_clock.h"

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
  testing_support::ScopedManualClock clock(1000, 45000.0);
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

// Everything a database shows of its entries, through the copies Object hands out: each object's
// text, levels and state, and a variable's plain value, availability, flags and set time.
std::vector<std::string> contentsOf(Model& m) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= m.store->Count(); ++i) {
    ComPtr<_CObject> o = m.store->Object(plat::Variant(i));
    std::string s = o->ToString(3).toText() + " levels " + std::to_string(o->ChangeLevel()) + "/" +
                    std::to_string(o->LastChangeLevel()) +
                    (o->AttributesAvailable() ? " filled" : "");
    const enumDDObjectKind kind = o->ObjectDefinition()->Kind();
    if (kind == ddoKVariableDef) {
      ComPtr<_CVariable> v = o->MakeVariable();
      s += " value " + v->GetValuePlain().toText() + (v->GetAvailablePlain() ? " available" : "") +
           " set " + std::to_string(v->LastSetTime()) + " times " +
           std::to_string(v->DynAvailability()) + "/" + std::to_string(v->Availability()) +
           (v->InRecursion() ? " in" : "") + (v->InReadRecursion() ? " read" : "") +
           (v->IsChecked() ? " checked" : "") + (v->ToBeWritten() ? " write" : "");
    } else if (kind == ddoKUnitDef) {
      s += o->MakeUnit()->InRecursion() ? " in" : "";
    }
    out.push_back(std::move(s));
  }
  return out;
}

// The build of the tests below: variables set and not, the host variable of the dynamic
// availability, a command and a unit relation.
void buildMore(Model& m) {
  build(m);
  m.add(Var{.name = "__VXR__DynAvailTime", .value = plat::Variant(std::int32_t{10})});
  m.add(Var{.name = "range", .value = plat::Variant(4.0), .available = true});
  m.add("reset", ddoKCommandDef);
}

void lookAt(Model& m, std::string_view name) {
  plat::query<VXRHCRVH__000Vav::IStoredVariables>(m.db)->ReadStoredVariable(
      def(name).get(), [](_CVariable& v) { (void)v.GetValuePlain(); });
}

using Step = void (*)(Model&);

// Two models that took the kept copy of `built` a minute after it was kept: `lazy` as a take
// leaves it, `copied` with every entry copied at once (every object handed out then); each step
// has run on both, a second of clock time apart. Null where the copy or a take failed.
struct TwoTakes {
  Model lazy, copied;
};
std::unique_ptr<TwoTakes> takeTwiceAndRun(testing_support::ManualClock& clock, Model& built,
                                          const std::vector<Step>& steps) {
  ComPtr<plat::Unknown> copy = copyOf(built);
  EXPECT_TRUE(copy);
  if (!copy) return nullptr;
  clock.advance(60000);
  auto t = std::make_unique<TwoTakes>();
  const bool taken = take(t->lazy, copy.get()) && take(t->copied, copy.get());
  EXPECT_TRUE(taken);
  if (!taken) return nullptr;
  (void)contentsOf(t->copied);
  for (Step step : steps) {
    clock.advance(1000);
    step(t->lazy);
    step(t->copied);
  }
  return t;
}

TEST(BuildCopies, AnEntryFirstUsedLaterAnswersAsOneCopiedWhenTaken) {
  // Each script runs step by step, a second apart, on a database as taken and on one whose
  // entries were all copied at the take (every object handed out then); both must end alike.
  const struct {
    const char* what;
    std::vector<Step> steps;
  } kScripts[] = {
      {"a look before a write",
       {[](Model& m) { lookAt(m, "level"); },
        [](Model& m) { m.write("level", plat::Variant(7.0)); }}},
      {"a write, then a read of another variable",
       {[](Model& m) { m.write("unset", plat::Variant(1.0)); },
        [](Model& m) { (void)m.store->ReadObject(def("range").get()); }}},
      {"every variable unavailable, then available",
       {[](Model& m) { m.store->SetVariableAvailable(nullptr, false); },
        [](Model& m) { lookAt(m, "range"); },
        [](Model& m) { m.store->SetVariableAvailable(nullptr, true); }}},
      {"one variable unavailable, then every one available, then every one not",
       {[](Model& m) { m.store->SetVariableAvailable(def("range").get(), false); },
        [](Model& m) { m.store->SetVariableAvailable(nullptr, true); },
        [](Model& m) { m.write("level", plat::Variant(3.0)); },
        [](Model& m) { m.store->SetVariableAvailable(nullptr, false); }}},
      {"flags of every variable and command",
       {[](Model& m) { m.store->SetVariableInRecursion(nullptr, true); },
        [](Model& m) { m.store->SetCommandInRecursion(def("reset", ddoKCommandDef).get(), true); },
        [](Model& m) { m.store->ResetInRecursionFlags(); }}},
      {"a relation written back",
       {[](Model& m) { m.store->SetUnitInRecursion(def("level_unit", ddoKUnitDef).get(), true); },
        [](Model& m) {
          ComPtr<_CObject> relation = m.object("level_unit");
          relation->MakeUnit()->Unit(def("level").get());
          m.store->WriteObject(relation.get());
        }}},
  };
  for (const auto& script : kScripts) {
    testing_support::ScopedManualClock clock(1000, 45000.0);
    Model built;
    buildMore(built);
    const std::unique_ptr<TwoTakes> t = takeTwiceAndRun(*clock, built, script.steps);
    ASSERT_TRUE(t) << script.what;
    Model &lazy = t->lazy, &copied = t->copied;
    EXPECT_EQ(contentsOf(lazy), contentsOf(copied)) << script.what;
    EXPECT_EQ(lazy.level(), copied.level()) << script.what;
    EXPECT_EQ(lazy.shown(), copied.shown()) << script.what;
    EXPECT_EQ(lazy.kernel->calls, copied.kernel->calls) << script.what;
  }
}

TEST(BuildCopies, AVariableFirstUsedLaterIsStampedAsSetWhenTakenOrWhenAllWereSetAvailable) {
  testing_support::ScopedManualClock clock(1000, 45000.0);
  Model built;
  buildMore(built);
  ComPtr<plat::Unknown> copy = copyOf(built);
  clock->advance(60000);
  const double takenAt = clock->now();
  // Setting every variable while the database held none reaches no taken entry.
  Model m;
  m.store->SetVariableAvailable(nullptr, true);
  m.store->SetVariableAvailable(nullptr, false);
  ASSERT_TRUE(take(m, copy.get()));
  EXPECT_TRUE(m.var("range")->GetAvailablePlain());
  clock->advance(60000);
  EXPECT_EQ(m.var("level")->LastSetTime(), takenAt);
  EXPECT_EQ(m.var("unset")->LastSetTime(), 0);

  clock->advance(60000);
  const double setAt = clock->now();
  m.store->SetVariableAvailable(nullptr, true);
  clock->advance(60000);
  for (const char* name : {"range", "unset", "__VXR__DynAvailTime"}) {
    EXPECT_EQ(m.var(name)->LastSetTime(), setAt) << name;
    EXPECT_TRUE(m.var(name)->GetAvailablePlain()) << name;
  }
}

TEST(BuildCopies, MembersOverEveryEntryReachTheEntriesCopiedOrAddedSinceTheTake) {
  // A lazy take visits only the entries that no longer refer to the kept copy (and those a member
  // must reach anyway): each script must leave it as it leaves a take whose entries were all
  // copied at once, fill marks and defaults included.
  auto forgetMarks = [](Model& m) {
    plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db)->ForgetFillMarks();
  };
  auto noDefaults = [](Model& m) {
    auto missing =
        plat::makeObject<testing_support::DriverInformation>("NoSuchDriver.dll", "no such folder");
    (void)m.db->LoadIniDefaults(missing.get(), "Default");
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
  } kScripts[] = {
      {"a filled variable's mark forgotten",
       {[](Model& m) { m.writeFilled("level", 5); }, [](Model& m) { m.writeFilled("range", 6); },
        forgetMarks}},
      {"marks of a variable added after the take forgotten",
       {[](Model& m) { m.add(Var{.name = "late", .value = plat::Variant(1.0)}); },
        [](Model& m) { m.writeFilled("late", 7); }, forgetMarks}},
      {"every variable unavailable after a look and an added variable",
       {[](Model& m) { lookAt(m, "range"); },
        [](Model& m) {
          m.add(Var{.name = "late", .value = plat::Variant(1.0), .available = true});
        },
        [](Model& m) { m.store->SetVariableAvailable(nullptr, false); }}},
      {"every variable available after a write, then unavailable",
       {[](Model& m) { m.write("unset", plat::Variant(2.0)); },
        [](Model& m) { m.store->SetVariableAvailable(nullptr, true); },
        [](Model& m) { m.store->SetVariableAvailable(nullptr, false); }}},
      {"no defaults after fills: the marks go, the burst-mode defaults come",
       {[](Model& m) { m.writeFilled("level", 5); },
        [](Model& m) { m.writeFilled("burst_mode", 8); }, noDefaults}},
      {"no defaults on a database as taken", {noDefaults}},
  };
  for (const auto& script : kScripts) {
    testing_support::ScopedManualClock clock(1000, 45000.0);
    Model built;
    buildMore(built);
    built.add(Var{.name = "burst_mode"});
    built.add(Var{.name = "burst_mode_select", .value = plat::Variant(std::int16_t{1})});
    built.add(Var{.name = "Burst_Mode_Control_Code"});  // not the burst-mode name in this case
    const std::unique_ptr<TwoTakes> t = takeTwiceAndRun(*clock, built, script.steps);
    ASSERT_TRUE(t) << script.what;
    Model &lazy = t->lazy, &copied = t->copied;
    EXPECT_EQ(contentsOf(lazy), contentsOf(copied)) << script.what;
    EXPECT_EQ(lazy.level(), copied.level()) << script.what;
    ASSERT_EQ(lazy.store->Count(), copied.store->Count()) << script.what;
    for (std::int32_t i = 1; i <= copied.store->Count(); ++i) {
      const std::string name = copied.store->Object(plat::Variant(i))->ObjectDefinition()->Name();
      if (copied.store->Object(plat::Variant(i))->ObjectDefinition()->Kind() != ddoKVariableDef)
        continue;
      EXPECT_EQ(lazy.fillMark(name), copied.fillMark(name)) << script.what << ": " << name;
      EXPECT_TRUE(lazy.var(name)->DefaultValue().identical(copied.var(name)->DefaultValue()))
          << script.what << ": " << name;
    }
  }
}

TEST(BuildCopies, ATakeWithManyEntriesCopiedSinceStillReachesEachOfThem) {
  // Past a number of entries made their own the take no longer lists them: every entry is then
  // visited again, and a mark of each is forgotten.
  testing_support::ScopedManualClock clock(1000, 45000.0);
  constexpr int kVariables = 200;
  Model built;
  for (int i = 0; i < kVariables; ++i) built.add(Var{.name = "v" + std::to_string(i)});
  ComPtr<plat::Unknown> copy = copyOf(built);
  ASSERT_TRUE(copy);
  Model m;
  ASSERT_TRUE(take(m, copy.get()));
  for (int i = 0; i < kVariables; i += 2) m.writeFilled("v" + std::to_string(i), 3);
  plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db)->ForgetFillMarks();
  m.store->SetVariableAvailable(nullptr, true);
  for (int i = 0; i < kVariables; ++i) {
    const std::string name = "v" + std::to_string(i);
    EXPECT_EQ(m.fillMark(name), 0u) << name;
    EXPECT_TRUE(m.var(name)->GetAvailablePlain()) << name;
  }
}

TEST(BuildCopies, ATakeListsTheSingleStorageNamesOfTheBuildAndItsOwnInStoreOrder) {
  // The positions of the build's names are found once a kept copy; each taker still lists its
  // own objects' definitions and the names it added after the take.
  auto names = [](Model& m) {
    std::vector<std::string> out;
    std::shared_ptr<plat::Collection> found = m.db->GetSingleStorageDefinitions();
    for (std::int32_t i = 1; i <= found->Count(); ++i) {
      ComPtr<_CDefinition> d = plat::query<_CDefinition>(found->Item(plat::Variant(i)).object());
      out.push_back(d->Name() + "/" + found->KeyAt(i));
    }
    return out;
  };
  Model built;
  built.add(Var{.name = "a_VXRsingleStorage_1"});
  built.add(Var{.name = "plain"});
  built.add("b_VXRsingleStorage_cmd", ddoKCommandDef);  // not a variable
  built.add(Var{.name = "VXRsingleStorage_2"});
  ComPtr<plat::Unknown> copy = copyOf(built);
  ASSERT_TRUE(copy);
  const std::vector<std::string> expected = {"a_VXRsingleStorage_1/a_VXRsingleStorage_1",
                                             "VXRsingleStorage_2/VXRsingleStorage_2"};
  for (int taker = 0; taker < 2; ++taker) {
    Model lazy, copied;
    ASSERT_TRUE(take(lazy, copy.get()));
    ASSERT_TRUE(take(copied, copy.get()));
    (void)contentsOf(copied);
    for (Model* m : {&lazy, &copied}) {
      m->add(Var{.name = "late_VXRsingleStorage_" + std::to_string(taker)});
      m->add(Var{.name = "late"});
    }
    std::vector<std::string> withLate = expected;
    const std::string late = "late_VXRsingleStorage_" + std::to_string(taker);
    withLate.push_back(late + "/" + late);
    EXPECT_EQ(names(lazy), withLate) << taker;
    EXPECT_EQ(names(copied), withLate) << taker;
  }
}

TEST(BuildCopies, TheKeptCopyStaysAsBuiltWhateverItsTakersDo) {
  testing_support::ScopedManualClock clock(1000, 45000.0);
  Model built;
  buildMore(built);
  ComPtr<plat::Unknown> copy = copyOf(built);
  std::vector<std::string> asTaken;
  {
    Model first;
    ASSERT_TRUE(take(first, copy.get()));
    asTaken = contentsOf(first);
  }
  {
    // One taker changes every kind of entry, another is released with its entries untouched.
    Model changing, untouched;
    ASSERT_TRUE(take(changing, copy.get()));
    ASSERT_TRUE(take(untouched, copy.get()));
    changing.write("level", plat::Variant(7.0));
    changing.store->SetVariableAvailable(nullptr, false);
    changing.store->SetVariableError(nullptr, 3, "broken");
    changing.store->SetCommandInRecursion(def("reset", ddoKCommandDef).get(), true);
    changing.store->SetUnitInRecursion(def("level_unit", ddoKUnitDef).get(), true);
    ComPtr<_CObject> relation = changing.object("level_unit");
    relation->MakeUnit()->Unit(def("level").get());
    changing.store->WriteObject(relation.get());
    changing.data->IsDirty(true);
  }
  Model later;
  ASSERT_TRUE(take(later, copy.get()));
  EXPECT_EQ(contentsOf(later), asTaken);
}

// A command the build left marked is in recursion in every taker, asked by a place as by name,
// until the taker clears it; one the build left unmarked is not.
TEST(BuildCopies, ATakerAsksTheCommandMarksTheBuildLeft) {
  Model built;
  buildMore(built);
  built.add("idle", ddoKCommandDef);
  built.store->SetCommandInRecursion(def("reset", ddoKCommandDef).get(), true);
  ComPtr<plat::Unknown> copy = copyOf(built);
  ASSERT_TRUE(copy);
  for (const bool fromLiveDatabase : {false, true}) {
    SCOPED_TRACE(fromLiveDatabase ? "taken from the live database" : "taken from the kept copy");
    Model taker;
    ASSERT_TRUE(take(taker, fromLiveDatabase ? built.db.get() : copy.get()));
    ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
        plat::query<VXRHCRVH__000Vav::IStoredReading>(taker.db);
    std::int32_t reset = -1, idle = -1;
    EXPECT_TRUE(reading->CommandInRecursionAt(reset, "reset"));
    EXPECT_FALSE(reading->CommandInRecursionAt(idle, "idle"));
    EXPECT_TRUE(reading->CommandInRecursionNamed("reset"));
    taker.store->SetCommandInRecursion(def("reset", ddoKCommandDef).get(), false);
    EXPECT_FALSE(reading->CommandInRecursionAt(reset, "reset"));
  }
}

TEST(BuildCopies, ObjectsATakerOrTheBuiltDatabaseAddsAreTheirsAlone) {
  Model built;
  buildMore(built);
  // A build of some blocks of entries, whose name index has room for as many again.
  for (int i = 0; i < 130; ++i) built.add(Var{.name = "built_" + std::to_string(i)});
  ComPtr<plat::Unknown> copy = copyOf(built);
  ASSERT_TRUE(copy);
  Model adding, other;
  ASSERT_TRUE(take(adding, copy.get()));
  ASSERT_TRUE(take(other, copy.get()));
  // Enough names to grow a name index, and one that is every database's.
  std::vector<std::string> added;
  for (int i = 0; i < 100; ++i) added.push_back("added_" + std::to_string(i));
  for (const std::string& name : added) adding.add(Var{.name = name});
  built.add(Var{.name = "built_later"});
  Model later;
  ASSERT_TRUE(take(later, copy.get()));
  for (Model* m : {&other, &later}) {
    for (const std::string& name : added) EXPECT_FALSE(m->store->ReadObject(def(name).get()));
    EXPECT_FALSE(m->store->ReadObject(def("built_later").get()));
    EXPECT_TRUE(m->store->ReadObject(def("level").get()));
  }
  for (const std::string& name : added) EXPECT_TRUE(adding.store->ReadObject(def(name).get()));
  EXPECT_FALSE(adding.store->ReadObject(def("built_later").get()));
  EXPECT_TRUE(built.store->ReadObject(def("built_later").get()));
  EXPECT_EQ(adding.store->Count(), later.store->Count() + 100);
}

TEST(BuildCopies, ATakerOutlivesTheCopyItTookAndTheDatabaseItWasMadeOf) {
  testing_support::ScopedManualClock clock(1000, 45000.0);
  Model taker;
  std::vector<std::string> asBuilt;
  {
    Model built;
    buildMore(built);
    ComPtr<plat::Unknown> copy = copyOf(built);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(take(taker, copy.get()));
    Model copied;
    ASSERT_TRUE(take(copied, copy.get()));
    asBuilt = contentsOf(copied);
  }
  // Its entries first used only now, after both are gone, still answer as taken.
  EXPECT_EQ(contentsOf(taker), asBuilt);
  taker.write("level", plat::Variant(7.0));
  EXPECT_EQ(taker.var("level")->Value().toR8(), 7.0);
}

}  // namespace
}  // namespace workerdb_tests
