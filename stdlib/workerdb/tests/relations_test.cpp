// Refresh and unit relations applied to the worker database: a refresh expires the right-hand
// variable and what is shown in its unit; a unit relation gives the unit text and converts
// the value, through the variable itself or the unit table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/error_of.h"
#include "testing/temp_registry.h"

namespace workerdb_tests {
namespace {

using testing_support::errorOf;
using testing_support::raised;

bool related(Model& m, std::string_view right, std::string_view left) {
  return m.var(right)->Relations()->IsInSet(def(left).get());
}

TEST(WorkerDBRelations, WrongKindsAreRefusedWithTheirSources) {
  Model m;
  m.add({.name = "a"});
  m.add("c", ddoKCommandDef);
  using Member = void (IDDWorkerDB::*)(_CDefinition*, _CDefinition*);
  const struct {
    Member member;
    const char* source;
  } members[] = {{&IDDWorkerDB::SetRefresh, "CDDStdWorkerDB.SetRefresh"},
                 {&IDDWorkerDB::SetUnit, "CDDStdWorkerDB.SetUnit"}};
  for (const auto& mb : members) {
    for (const auto& pair : {std::pair{def("c", ddoKCommandDef), def("a")},
                             std::pair{def("a"), def("c", ddoKCommandDef)}}) {
      _CDefinition* right = pair.first.get();
      _CDefinition* left = pair.second.get();
      plat::ComError e = raised([&] { (m.store.get()->*mb.member)(right, left); });
      EXPECT_EQ(e.number(), plat::E_INVALIDARG);
      EXPECT_EQ(e.source(), mb.source);
      EXPECT_EQ(e.description(), "The Object has the wrong kind for that action!");
    }
    EXPECT_EQ(errorOf([&] { (m.store.get()->*mb.member)(def("a").get(), def("none").get()); }),
              plat::rt::InvalidCall);
  }
}

TEST(WorkerDBRefresh, ExpiresTheRightSideOnlyAfterTheLeftSideChanged) {
  Model m;
  m.add({.name = "left", .value = plat::Variant(1.0), .available = true});
  m.add({.name = "right", .value = plat::Variant(2.0), .available = true});
  m.add({.name = "shownInRight", .value = plat::Variant(3.0), .available = true});
  m.add({.name = "alreadyExpired", .value = plat::Variant(3.0), .available = false});
  for (const char* n : {"shownInRight", "alreadyExpired"}) {
    ComPtr<_CObject> o = m.store->ReadObject(def(n).get());
    o->MakeVariable()->UnitVariable(def("right").get());
    m.store->WriteObject(o.get());
  }
  // Nothing changed on the left since the right was handled: nothing happens.
  ComPtr<_CObject> r = m.store->ReadObject(def("right").get());
  m.store->WriteObject(r.get());
  m.store->SetRefresh(def("right").get(), def("left").get());
  EXPECT_TRUE(m.var("right")->Available());
  EXPECT_FALSE(related(m, "right", "left"));

  m.write("left", plat::Variant(5.0));
  m.markShown();
  m.store->SetRefresh(def("right").get(), def("left").get());
  EXPECT_FALSE(m.var("right")->Available());
  EXPECT_FALSE(m.var("shownInRight")->Available());
  EXPECT_EQ(m.shown(), std::vector<std::string>{"shownInRight"});
  EXPECT_EQ(m.object("right")->ChangeLevel(), m.level());
  EXPECT_TRUE(related(m, "right", "left"));

  // Handled at this level: a second refresh changes nothing.
  m.store->SetVariableAvailable(def("right").get(), true);
  m.store->SetRefresh(def("right").get(), def("left").get());
  EXPECT_TRUE(m.var("right")->Available());
}

TEST(WorkerDBRefresh, SameVariableOnBothSidesIsNotItsOwnRelation) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(1.0), .available = true});
  m.write("v", plat::Variant(2.0));
  m.store->SetRefresh(def("v").get(), def("v").get());
  EXPECT_FALSE(m.var("v")->Available());
  EXPECT_FALSE(related(m, "v", "v"));
}

TEST(WorkerDBRefresh, ConditionalReadersOfTheRightSideAreRecomputed) {
  Model m;
  m.add({.name = "left", .value = plat::Variant(1.0), .available = true});
  m.add({.name = "right", .value = plat::Variant(2.0), .available = true});
  m.add("menu", ddoKMenuDef);
  m.db->DetectConditionalObjects(true);
  ComPtr<_CObject> menu = m.store->ReadObject(def("menu").get());
  menu->AttributesAvailable(true);
  m.store->WriteObject(menu.get());
  m.db->AddDependency(def("menu", ddoKMenuDef).get(), def("right").get());
  m.write("left", plat::Variant(5.0));
  EXPECT_TRUE(m.object("menu")->AttributesAvailable());
  m.store->SetRefresh(def("right").get(), def("left").get());
  EXPECT_FALSE(m.object("menu")->AttributesAvailable());
}

// A unit variable holding its unit as text, a value shown in it, and a unit table.
struct UnitStore : Model {
  UnitStore() {
    add({.name = "unit",
         .value = plat::Variant(std::string("m")),
         .available = true,
         .type = ddvTASCII});
    add({.name = "unit2",
         .value = plat::Variant(std::string("ft")),
         .available = true,
         .type = ddvTASCII});
    add({.name = "level", .value = plat::Variant(100.0), .available = true});
    unit(1, 1, 0, " m ");
    unit(2, 2, 10, "|en|mm|de|mm");
  }
  void unit(std::int32_t code, double factor, double offset, std::string_view name) {
    ComPtr<VXRHCRVH__000Vav::_CHartUnit> u = VXRHCRVH__000Vav::newHartUnit();
    u->Initialize(code, factor, offset, name, "");
    db->AddUnit(u.get());
  }
  void setUnit(std::string_view unitName = "unit") {
    store->SetUnit(def("level").get(), def(unitName).get());
  }
};

TEST(WorkerDBUnit, ValueFollowsItsUnitThroughTheTableAndBack) {
  UnitStore m;
  m.setUnit();  // case A: the first unit variable
  EXPECT_EQ(m.var("level")->VariableUnit(), "m");
  EXPECT_TRUE(related(m, "level", "unit"));
  EXPECT_EQ(m.shown(), std::vector<std::string>{"level"});
  EXPECT_EQ(m.var("level")->Value().toR8(), 100.0);

  m.write("unit", plat::Variant(std::string("mm")));
  const std::int32_t before = m.level();
  m.setUnit();  // case B: a new unit text
  EXPECT_EQ(m.var("level")->Value().toR8(), 220.0);
  EXPECT_EQ(m.var("level")->VariableUnit(), "mm");
  EXPECT_FALSE(m.var("level")->Available());
  EXPECT_EQ(m.level(), before + 1);
  EXPECT_EQ(m.kernel->calls.back(), "GetVariable level");

  m.write("unit", plat::Variant(std::string("m")));
  m.setUnit();
  EXPECT_EQ(m.var("level")->Value().toR8(), 100.0);

  // The same text again changes nothing at all.
  const std::size_t calls = m.kernel->calls.size();
  const std::int32_t level = m.level();
  m.setUnit();
  EXPECT_EQ(m.kernel->calls.size(), calls);
  EXPECT_EQ(m.level(), level);
}

TEST(WorkerDBUnit, UnavailableUnitConvertsNothing) {
  UnitStore m;
  m.setUnit();
  m.write("unit", plat::Variant(std::string("mm")));
  m.store->SetVariableAvailable(def("unit").get(), false);
  m.setUnit();
  EXPECT_EQ(m.var("level")->Value().toR8(), 100.0);
  EXPECT_TRUE(m.var("level")->Available());
  EXPECT_EQ(m.var("level")->VariableUnit(), "mm");  // the text still follows
}

TEST(WorkerDBUnit, DisabledRecalculationChangesTheTextAndExpiresTheValue) {
  auto registry = std::make_unique<testing_support::TempRegistry>(R"(
[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\CRVH__000\VXRHCRV56E50202.DDDataModel]
"DisableUnitRecalculation"=dword:00000001
)");
  UnitStore disabled;
  disabled.setUnit();
  disabled.write("unit", plat::Variant(std::string("mm")));
  disabled.setUnit();
  EXPECT_EQ(disabled.var("level")->Value().toR8(), 100.0);
  EXPECT_FALSE(disabled.var("level")->Available());
  EXPECT_EQ(disabled.var("level")->VariableUnit(), "mm");
  registry = std::make_unique<testing_support::TempRegistry>();  // later tests read no setting
}

TEST(WorkerDBUnit, AnotherUnitVariableJoinsTheRelationsAndStaysThere) {
  UnitStore m;
  m.setUnit();
  m.setUnit("unit2");  // case C
  EXPECT_EQ(m.var("level")->UnitVariable()->Name(), "unit2");
  EXPECT_EQ(m.var("level")->VariableUnit(), "ft");
  EXPECT_TRUE(related(m, "level", "unit2"));
  EXPECT_TRUE(related(m, "level", "unit"));  // other entries stay
  m.setUnit("unit2");                        // unchanged text: nothing changes, the entry stays
  EXPECT_TRUE(related(m, "level", "unit2"));
  EXPECT_EQ(m.var("level")->Value().toR8(), 100.0);
}

// What a fill gave the variable stays marked while the unit relation changes only its value,
// state and unit text; another unit variable, or a value (and default) recalculated, takes the
// mark away.
TEST(WorkerDBUnit, AFillersMarkGoesWhereTheRelationChangesMoreThanTheUnitText) {
  const struct Step {
    const char* what;
    void (*apply)(UnitStore&);
    bool keeps;
  } steps[] = {
      {"the same text again", [](UnitStore& m) { m.setUnit(); }, true},
      {"the unit unavailable",
       [](UnitStore& m) {
         m.write("unit", plat::Variant(std::string("mm")));
         m.store->SetVariableAvailable(def("unit").get(), false);
         m.setUnit();
       },
       true},
      {"a new unit text, the value recalculated",
       [](UnitStore& m) {
         m.write("unit", plat::Variant(std::string("mm")));
         m.setUnit();
       },
       false},
      {"another unit variable", [](UnitStore& m) { m.setUnit("unit2"); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    UnitStore m;
    m.setUnit();
    m.writeFilled("level", 3);
    step.apply(m);
    EXPECT_EQ(m.fillMark("level"), step.keeps ? 3u : 0u);
  }
}

TEST(WorkerDBUnit, UnknownTypesAreComputedFirst) {
  Model m;
  m.add({.name = "unit",
         .value = plat::Variant(std::string("bar")),
         .available = true,
         .type = ddvTUndefined});
  m.add({.name = "level", .value = plat::Variant(1.0), .type = ddvTUndefined});
  m.kernel->computedTypes = {{"unit", ddvTASCII}, {"level", ddvTFloat}};
  m.store->SetUnit(def("level").get(), def("unit").get());
  EXPECT_EQ(m.kernel->calls, (std::vector<std::string>{"GetVariable unit", "GetVariable level"}));
  EXPECT_EQ(m.var("level")->VariableUnit(), "bar");
}

TEST(WorkerDBUnitTable, NamesInEveryLanguageFirstCodeWinsDuplicateCodeFails) {
  UnitStore m;
  // "|en|mm|de|mm" registered "mm" once; " m " without its blanks.
  ComPtr<VXRHCRVH__000Vav::_CHartUnit> dup = VXRHCRVH__000Vav::newHartUnit();
  dup->Initialize(2, 5, 0, "MM|de|xx", "");
  EXPECT_EQ(errorOf([&] { m.db->AddUnit(dup.get()); }), plat::rt::DuplicateKey);
  // The table kept the first unit 2: converting "m" into "MM" uses factor 2 and offset 10.
  m.setUnit();
  m.write("unit", plat::Variant(std::string("MM")));
  m.setUnit();
  EXPECT_EQ(m.var("level")->VariableUnit(), "MM");
  EXPECT_FALSE(m.var("level")->Available());
  EXPECT_EQ(m.var("level")->Value().toR8(), 220.0);
}

TEST(WorkerDBUnitTable, FactorOfTheUnitsDecidesTheConversion) {
  const struct {
    const char* from;
    const char* to;
    double value;
  } cases[] = {{"m", "km", 0.1}, {"zero", "km", 100}, {"m", "unknown", 100}};
  for (const auto& c : cases) {
    UnitStore m;
    m.unit(3, 0, 0, "zero");
    m.unit(12, 0.001, 0, "km");
    m.write("unit", plat::Variant(std::string(c.from)));
    m.setUnit();
    m.write("unit", plat::Variant(std::string(c.to)));
    m.setUnit();
    EXPECT_DOUBLE_EQ(m.var("level")->Value().toR8(), c.value) << c.from << " " << c.to;
  }
}

// A unit run (IStoredRelations::SetUnits) over several variables against SetUnit called for
// each in turn, on two databases set up alike: every variable's value, state, unit, relations
// and fill mark, the change level, the kernel's calls and the objects shown come out the same.
struct UnitRunStore : UnitStore {
  explicit UnitRunStore(const std::vector<std::string>& undefined = {}) {
    add({.name = "number", .value = plat::Variant(2.0), .available = true});
    for (const char* n : kNames) {
      const bool computed = std::find(undefined.begin(), undefined.end(), n) != undefined.end();
      add({.name = n,
           .value = plat::Variant(100.0),
           .available = true,
           .type = computed ? ddvTUndefined : ddvTFloat});
      if (computed) kernel->computedTypes[n] = ddvTFloat;
    }
  }
  void setUnit(std::string_view variable, std::string_view unitName) {
    store->SetUnit(def(variable).get(), def(unitName).get());
  }
  // Everything a unit relation's calls may change.
  std::vector<std::string> state() {
    std::vector<std::string> out;
    for (const char* n : {"unit", "unit2", "number", "a", "b", "c", "d"}) {
      ComPtr<_CVariable> v = var(n);
      ComPtr<_CDefinition> unit = v->UnitVariable();
      std::string line = std::string(n) + " value=" + v->Value().toText() +
                         " unit=" + v->VariableUnit() + " of=" + (unit ? unit->Name() : "-") +
                         " available=" + (v->Available() ? "1" : "0") +
                         " level=" + std::to_string(object(n)->ChangeLevel()) +
                         " mark=" + std::to_string(fillMark(n)) + " relations=";
      if (ComPtr<_CVariableDefinitionSet> relations = v->Relations())
        visitSetElements<_CDefinition>(relations.get(), [&](_CDefinition* d) {
          line += d->Name() + ",";
          return true;
        });
      out.push_back(line);
    }
    out.push_back("change level " + std::to_string(level()));
    for (const std::string& c : kernel->calls) out.push_back("kernel " + c);
    for (const std::string& s : shown()) out.push_back("shown " + s);
    return out;
  }
  static constexpr const char* kNames[] = {"a", "b", "c", "d"};
};

TEST(WorkerDBUnitRun, DoesWhatSetUnitDoesForEachVariableInTurn) {
  using Setup = void (*)(UnitRunStore&);
  const struct Case {
    const char* what;
    std::vector<std::string> undefined;  // variables of a type the kernel computes first
    Setup setup;
    const char* unit;
    std::vector<std::string> run;
    std::vector<std::string> unitsAfter;  // a, b, c and d
  } cases[] = {
      {"every variable shown in the unit already",
       {},
       [](UnitRunStore& m) {
         for (const char* n : UnitRunStore::kNames) m.setUnit(n, "unit");
       },
       "unit",
       {"a", "b", "c", "d"},
       {"m", "m", "m", "m"}},
      {"the unit's text changed since",
       {},
       [](UnitRunStore& m) {
         for (const char* n : UnitRunStore::kNames) m.setUnit(n, "unit");
         m.write("unit", plat::Variant(std::string("mm")));
       },
       "unit",
       {"a", "b", "c", "d"},
       {"mm", "mm", "mm", "mm"}},
      {"the unit unavailable",
       {},
       [](UnitRunStore& m) {
         for (const char* n : UnitRunStore::kNames) m.setUnit(n, "unit");
         m.write("unit", plat::Variant(std::string("mm")));
         m.store->SetVariableAvailable(def("unit").get(), false);
       },
       "unit",
       {"a", "b", "c", "d"},
       {"mm", "mm", "mm", "mm"}},
      {"shown in the unit, in another one and in none, the unit among them",
       {},
       [](UnitRunStore& m) {
         m.setUnit("a", "unit");
         m.setUnit("b", "unit2");
         m.setUnit("d", "unit");
       },
       "unit",
       {"a", "b", "unit", "c", "d"},
       {"m", "m", "m", "m"}},
      {"a unit shown by its display text",
       {},
       [](UnitRunStore& m) {
         m.setUnit("a", "number");
         m.setUnit("b", "number");
         m.write("number", plat::Variant(3.0));
         m.setUnit("b", "number");
       },
       "number",
       {"a", "b", "c", "d"},
       {"3", "3", "3", "3"}},
      // The variables after the one the kernel computes take the unit as it changed meanwhile.
      {"the unit changes while the kernel computes a variable",
       {"c"},
       [](UnitRunStore& m) {
         for (const char* n : {"a", "b", "d"}) m.setUnit(n, "unit");
         m.kernel->whileFetching = [&m](const std::string& call) {
           if (call == "GetVariable c") m.write("unit", plat::Variant(std::string("mm")));
         };
       },
       "unit",
       {"a", "b", "c", "d"},
       {"m", "m", "mm", "mm"}},
      {"the unit changes while the kernel reads a recalculated variable",
       {},
       [](UnitRunStore& m) {
         m.setUnit("b", "unit");
         m.write("unit", plat::Variant(std::string("mm")));
         for (const char* n : {"a", "c", "d"}) m.setUnit(n, "unit");
         m.kernel->whileFetching = [&m](const std::string& call) {
           if (call == "GetVariable b") m.write("unit", plat::Variant(std::string("m")));
         };
       },
       "unit",
       {"a", "b", "c", "d"},
       {"mm", "mm", "m", "m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitRunStore oneByOne(c.undefined);
    UnitRunStore asRun(c.undefined);
    for (UnitRunStore* m : {&oneByOne, &asRun}) {
      c.setup(*m);
      for (const char* n : UnitRunStore::kNames) m->writeFilled(n, 3);
      m->kernel->calls.clear();
      m->markShown();
    }
    for (const std::string& n : c.run) oneByOne.setUnit(n, c.unit);
    ComPtr<_CVariableDefinitionSet> variables = create<_CVariableDefinitionSet>();
    for (const std::string& n : c.run) variables->Add(def(n).get());
    plat::query<VXRHCRVH__000Vav::IStoredRelations>(asRun.db)->SetUnits(variables.get(),
                                                                        def(c.unit).get());
    EXPECT_EQ(asRun.state(), oneByOne.state());
    std::vector<std::string> units;
    for (const char* n : UnitRunStore::kNames) units.push_back(asRun.var(n)->VariableUnit());
    EXPECT_EQ(units, c.unitsAfter);
  }
}

TEST(WorkerDBUnitRun, StopsAtTheFirstVariableSetUnitRefuses) {
  UnitRunStore m;
  for (const char* n : UnitRunStore::kNames) m.setUnit(n, "unit");
  m.write("unit", plat::Variant(std::string("mm")));
  ComPtr<_CVariableDefinitionSet> variables = create<_CVariableDefinitionSet>();
  for (const char* n : {"a", "none", "b"}) variables->Add(def(n).get());
  ComPtr<VXRHCRVH__000Vav::IStoredRelations> relations =
      plat::query<VXRHCRVH__000Vav::IStoredRelations>(m.db);
  EXPECT_EQ(errorOf([&] { relations->SetUnits(variables.get(), def("unit").get()); }),
            plat::rt::InvalidCall);
  EXPECT_EQ(m.var("a")->VariableUnit(), "mm");
  EXPECT_EQ(m.var("b")->VariableUnit(), "m");
}

}  // namespace
}  // namespace workerdb_tests
