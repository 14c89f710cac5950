// Objects and values passing in and out of the worker database: what ReadObject hands out,
// how WriteValue decides a change, the special host variables, synchronous mode, WriteObject's
// change levels and the data-item lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/base/ascii.h"
#include "stdlib/workerdb/internal.h"
#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

namespace workerdb_tests {
namespace {

using testing_support::errorOf;

// The stored relation's look (IStoredRelations::LookAtNamedRelationOfKindToStoreAt) for a
// relation's definition, as a kernel offering it takes it: the kind read first (False where that
// raises, with nothing looked at).
bool lookAtNamedRelationOf(VXRHCRVH__000Vav::IStoredRelations& relations, _CDefinition* relation,
                           std::string_view name, std::int32_t& place,
                           VXRHCRVH__000Vav::IStoredRelations::RelationLookToStore look,
                           void* context) {
  enumDDObjectKind kind = ddoKUndefined;
  try {
    if (relation) kind = relation->Kind();
  } catch (const plat::ComError&) {
    return false;
  }
  return relations.LookAtNamedRelationOfKindToStoreAt(kind, name, place, look, context);
}

// The same through a callable, asking for no write-back.
using RelationLook = std::function<void(_CObject&, _CRefresh*, _CUnit*)>;
bool lookAtNamedRelation(VXRHCRVH__000Vav::IStoredRelations& relations, _CDefinition* relation,
                         std::string_view name, std::int32_t& place, const RelationLook& look) {
  return lookAtNamedRelationOf(
      relations, relation, name, place,
      [](void* at, _CObject& stored, _CRefresh* refresh, _CUnit* unit) {
        (*static_cast<const RelationLook*>(at))(stored, refresh, unit);
        return false;
      },
      const_cast<RelationLook*>(&look));
}

// Stores the object back as computed: the kernel's way after it had the attributes filled.
void compute(Model& m, std::string_view name) {
  ComPtr<_CObject> o = m.store->ReadObject(def(name).get());
  o->AttributesAvailable(true);
  m.store->WriteObject(o.get());
}

TEST(WorkerDBReadObject, UnknownNameGivesNoneAndVariablesLeaveAsCopies) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(1.0)});
  EXPECT_FALSE(m.store->ReadObject(def("never").get()));
  EXPECT_FALSE(m.store->ReadObject(nullptr));
  ComPtr<_CObject> copy = m.store->ReadObject(def("V").get());
  copy->MakeVariable()->Value(plat::Variant(5.0));
  EXPECT_EQ(m.var("v")->Value().toR8(), 1.0);
}

TEST(WorkerDBReadObject, ComputedObjectStaysUntilAValueIsWritten) {
  Model m;
  m.add({.name = "v"});
  m.add("cmd", ddoKCommandDef);
  m.add("menu", ddoKMenuDef);
  m.db->StaticObjects()->Add(plat::Variant(std::string("menu")),
                             plat::Variant(std::string("menu")));
  compute(m, "cmd");
  compute(m, "menu");
  ComPtr<_CObject> stored = m.store->ReadObject(def("cmd").get());
  EXPECT_TRUE(stored->AttributesAvailable());
  EXPECT_EQ(stored.get(), m.store->ReadObject(def("cmd").get()).get());  // not copied

  m.write("v", plat::Variant(1.0));
  ComPtr<_CObject> stale = m.store->ReadObject(def("cmd").get());
  EXPECT_FALSE(stale->AttributesAvailable());
  EXPECT_NE(stale.get(), m.store->ReadObject(def("cmd").get()).get());         // a copy
  EXPECT_TRUE(m.store->ReadObject(def("menu").get())->AttributesAvailable());  // static
}

TEST(WorkerDBReadObject, EveryTwentySixthReadGivesALifeSignal) {
  Model m;
  m.add({.name = "v"});
  for (int i = 0; i < 25; ++i) m.store->ReadObject(def("v").get());
  EXPECT_TRUE(m.gui->callsOf("LifeSignal").empty());
  m.store->ReadObject(def("nothing").get());
  ASSERT_EQ(m.gui->callsOf("LifeSignal").size(), 1u);
  EXPECT_EQ(m.gui->callsOf("LifeSignal")[0].number, VXRHartComps::glsCalculationInProgress);
  for (int i = 0; i < 26; ++i) m.store->ReadObject(def("v").get());
  EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), 2u);
}

TEST(WorkerDBStoredReading, AnswersWhatTheCopyReadObjectHandsOutWouldSay) {
  Model m;
  m.add({.name = "on", .value = plat::Variant(4.5), .available = true});
  m.add({.name = "off", .value = plat::Variant(2.0)});
  m.add({.name = "zero", .value = plat::Variant(0.0), .available = true});
  m.add("menu", ddoKMenuDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  ASSERT_TRUE(reading);
  struct Case {
    const char* name;
    bool available;
    plat::Variant value;  // what is read; "untouched" when not available
  };
  const Case cases[] = {
      {"ON", true, plat::Variant(4.5)},
      {"off", false, plat::Variant("untouched")},
      {"zero", true, plat::Variant(0.0)},
      {"menu", false, plat::Variant("untouched")},
      {"never", false, plat::Variant("untouched")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Variant value("untouched");
    EXPECT_EQ(reading->ReadAvailableValue(def(c.name).get(), value), c.available);
    EXPECT_EQ(plat::compare(value, c.value, 0), plat::VarCmp::Eq);
    ComPtr<_CObject> copy = m.store->ReadObject(def(c.name).get());
    ComPtr<_CVariable> v = copy && copy->ObjectDefinition()->Kind() == ddoKVariableDef
                               ? copy->MakeVariable()
                               : nullptr;
    EXPECT_EQ(v && v->Available(), c.available);
    if (v && c.available) EXPECT_EQ(plat::compare(value, v->Value(), 0), plat::VarCmp::Eq);
  }
  plat::Variant none;
  EXPECT_FALSE(reading->ReadAvailableValue(nullptr, none));
}

// The variables a save collects by position: what Object's copy answers, without the copy.
TEST(WorkerDBStoredVariables, AvailableDeviceVariablesByPositionAnswerAsTheCopies) {
  Model m;
  m.add({.name = "on", .value = plat::Variant(4.5), .available = true});
  m.add({.name = "off", .value = plat::Variant(2.0)});
  m.add({.name = "localOn", .value = plat::Variant(1.0), .available = true, .local = true});
  m.add("menu", ddoKMenuDef);
  ComPtr<_CVariable> classless = create<_CVariable>();
  classless->Definition(def("Classless").get());
  classless->Available(true);
  m.store->AddObject(classless->MakeObject().get());
  auto stored = plat::query<VXRHCRVH__000Vav::IStoredVariables>(m.db);
  ASSERT_TRUE(stored);
  const char* const expected[] = {"on", nullptr, nullptr, nullptr, "Classless"};
  ASSERT_EQ(m.store->Count(), static_cast<std::int32_t>(std::size(expected)));
  for (std::int32_t i = 1; i <= m.store->Count(); ++i) {
    SCOPED_TRACE(i);
    ComPtr<_CDefinition> looked = stored->AvailableDeviceVariableAt(i);
    ComPtr<_CObject> object = m.store->Object(plat::Variant(i));
    ComPtr<_CVariable> copy =
        object->ObjectDefinition()->Kind() == ddoKVariableDef ? object->MakeVariable() : nullptr;
    const bool collected = copy && copy->GetAvailablePlain() &&
                           !(copy->Class() && copy->Class()->ClassInfo(ddvCLocal));
    ASSERT_EQ(looked != nullptr, collected);
    ASSERT_EQ(expected[i - 1] != nullptr, collected);
    if (!looked) continue;
    EXPECT_EQ(looked->Name(), expected[i - 1]);
    EXPECT_EQ(looked->Kind(), ddoKVariableDef);
    // The definition is a copy of its own: renaming it reaches no stored variable.
    looked->Name("renamed");
    EXPECT_EQ(m.store->Object(plat::Variant(i))->ObjectDefinition()->Name(), expected[i - 1]);
  }
  for (std::int32_t outside : {0, m.store->Count() + 1})
    EXPECT_THROW(stored->AvailableDeviceVariableAt(outside), plat::ComError);
}

// The walk a save makes of the same database answers, in order, the positions the position by
// position answers give a definition for, from any start on.
TEST(WorkerDBStoredVariables, NextAvailableDeviceVariableWalksAsThePositionsAnswer) {
  Model m;
  m.add("menuFirst", ddoKMenuDef);
  m.add({.name = "on", .value = plat::Variant(4.5), .available = true});
  m.add({.name = "off", .value = plat::Variant(2.0)});
  m.add({.name = "localOn", .value = plat::Variant(1.0), .available = true, .local = true});
  m.add("menu", ddoKMenuDef);
  m.add({.name = "alsoOn", .value = plat::Variant(3.0), .available = true});
  ComPtr<_CVariable> classless = create<_CVariable>();
  classless->Definition(def("Classless").get());
  classless->Available(true);
  m.store->AddObject(classless->MakeObject().get());
  m.add({.name = "offLast", .value = plat::Variant(2.0)});
  auto stored = plat::query<VXRHCRVH__000Vav::IStoredVariables>(m.db);
  ASSERT_TRUE(stored);
  const std::int32_t count = m.store->Count();
  for (std::int32_t start = 1; start <= count + 1; ++start) {
    SCOPED_TRACE(start);
    std::vector<std::pair<std::int32_t, std::string>> byPosition, walked;
    for (std::int32_t i = m.store->FindNextObject(start); i != -1;
         i = m.store->FindNextObject(i + 1))
      if (ComPtr<_CDefinition> d = stored->AvailableDeviceVariableAt(i))
        byPosition.emplace_back(i, d->Name());
    std::int32_t at = 0;
    for (ComPtr<_CDefinition> d = stored->NextAvailableDeviceVariable(start, at); d;
         d = stored->NextAvailableDeviceVariable(at + 1, at))
      walked.emplace_back(at, d->Name());
    EXPECT_EQ(walked, byPosition);
    EXPECT_EQ(at, -1);
  }
  std::vector<std::string> names;
  std::int32_t at = 0;
  while (ComPtr<_CDefinition> d = stored->NextAvailableDeviceVariable(at + 1, at))
    names.push_back(d->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"on", "alsoOn", "Classless"}));
  at = 5;
  EXPECT_THROW(stored->NextAvailableDeviceVariable(0, at), plat::ComError);
  EXPECT_THROW(m.store->FindNextObject(0), plat::ComError);
}

TEST(WorkerDBStoredReading, CountsAsAReadForTheLifeSignal) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(1.0), .available = true});
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  plat::Variant value;
  for (int i = 0; i < 13; ++i) {
    m.store->ReadObject(def("v").get());
    if (i < 12) reading->ReadAvailableValue(def("v").get(), value);
  }
  EXPECT_TRUE(m.gui->callsOf("LifeSignal").empty());
  reading->ReadAvailableValue(def("v").get(), value);
  EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), 1u);
}

// The variable v, the command "cmd" filled before v changed (stale since) and the menu "menu"
// filled after; the database's stored reading.
ComPtr<VXRHCRVH__000Vav::IStoredReading> staleCommandAndFilledMenu(Model& m) {
  m.add({.name = "v", .value = plat::Variant(1.0)});
  m.add("cmd", ddoKCommandDef);
  m.add("menu", ddoKMenuDef);
  compute(m, "cmd");
  m.write("v", plat::Variant(2.0));
  compute(m, "menu");
  return plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
}

TEST(WorkerDBStoredReading, LastChangeLevelIsTheOneReadObjectsCopyCarries) {
  Model m;
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading = staleCommandAndFilledMenu(m);
  for (const char* name : {"V", "cmd", "menu"}) {
    SCOPED_TRACE(name);
    std::int32_t level = -7;
    ASSERT_TRUE(reading->ReadLastChangeLevel(def(name).get(), level));
    EXPECT_EQ(level, m.store->ReadObject(def(name).get())->LastChangeLevel());
  }
  EXPECT_NE(m.store->ReadObject(def("cmd").get())->LastChangeLevel(),
            m.store->ReadObject(def("menu").get())->LastChangeLevel());
  std::int32_t untouched = -7;
  EXPECT_FALSE(reading->ReadLastChangeLevel(def("never").get(), untouched));
  EXPECT_FALSE(reading->ReadLastChangeLevel(nullptr, untouched));
  EXPECT_EQ(untouched, -7);
}

TEST(WorkerDBStoredReading, LastChangeLevelCountsAsAReadForTheLifeSignal) {
  Model m;
  m.add("cmd", ddoKCommandDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  std::int32_t level = 0;
  for (int i = 0; i < 25; ++i) reading->ReadLastChangeLevel(def("cmd").get(), level);
  EXPECT_TRUE(m.gui->callsOf("LifeSignal").empty());
  m.store->ReadObject(def("cmd").get());
  EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), 1u);
}

// The read in two steps answers as ReadObject: the state its answer carries, then that answer
// (the filled object itself, else a copy); the steps, and so the sign of life, are taken once.
TEST(WorkerDBStoredReading, TwoStepReadAnswersAsReadObject) {
  Model m;
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading = staleCommandAndFilledMenu(m);
  const struct Case {
    const char* name;
    bool available;
    bool shared;  // the stored object itself, not a copy
  } cases[] = {{"V", false, false}, {"cmd", false, false}, {"MENU", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool available = !c.available;
    std::int32_t level = -7;
    ASSERT_TRUE(reading->ReadObjectState(def(c.name).get(), available, level));
    EXPECT_EQ(available, c.available);
    ComPtr<_CObject> read = m.store->ReadObject(def(c.name).get());
    EXPECT_EQ(read->AttributesAvailable(), available);
    EXPECT_EQ(read->LastChangeLevel(), level);
    ComPtr<_CObject> handed = reading->ObjectAsRead(def(c.name).get());
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed.get() == read.get(), c.shared);
    EXPECT_TRUE(handed->Compare(read.get()));
  }
  bool untouched = true;
  std::int32_t level = -7;
  EXPECT_FALSE(reading->ReadObjectState(def("never").get(), untouched, level));
  EXPECT_FALSE(reading->ReadObjectState(nullptr, untouched, level));
  EXPECT_TRUE(untouched);
  EXPECT_EQ(level, -7);
  EXPECT_FALSE(reading->ObjectAsRead(def("never").get()));
  EXPECT_FALSE(reading->ObjectAsRead(nullptr));
}

// The two steps by place answer as the two steps by definition: the same state, the object's
// own place, and what ObjectAsRead hands out for the object at that place.
TEST(WorkerDBStoredReading, TwoStepReadByPlaceAnswersAsByDefinition) {
  Model m;
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading = staleCommandAndFilledMenu(m);
  std::int32_t lastPlace = -1;
  for (const char* name : {"V", "cmd", "MENU", "v"}) {
    SCOPED_TRACE(name);
    bool available = false, availableAt = true;
    std::int32_t level = -7, levelAt = -8, place = -9;
    ASSERT_TRUE(reading->ReadObjectState(def(name).get(), available, level));
    ComPtr<_CObject> byName = reading->ObjectAsRead(def(name).get());
    ASSERT_TRUE(reading->ReadObjectStateAt(def(name).get(), availableAt, levelAt, place));
    EXPECT_EQ(availableAt, available);
    EXPECT_EQ(levelAt, level);
    ComPtr<_CObject> byPlace = reading->ObjectAsReadAt(place);
    ASSERT_TRUE(byPlace);
    EXPECT_EQ(byPlace.get() == byName.get(), available);  // a copy each, unless filled
    EXPECT_TRUE(byPlace->Compare(byName.get()));
    EXPECT_NE(place, lastPlace);
    if (std::string_view(name) == "v") EXPECT_EQ(place, 0);  // the first stored
    lastPlace = place;
  }
  bool untouched = true;
  std::int32_t level = -7, place = 3;
  EXPECT_FALSE(reading->ReadObjectStateAt(def("never").get(), untouched, level, place));
  EXPECT_EQ(place, -1);
  place = 3;
  EXPECT_FALSE(reading->ReadObjectStateAt(nullptr, untouched, level, place));
  EXPECT_EQ(place, -1);
  EXPECT_TRUE(untouched);
  EXPECT_EQ(level, -7);
  for (std::int32_t outside : {-1, 3, 1000}) EXPECT_FALSE(reading->ObjectAsReadAt(outside));
}

// A variable's reading by place answers what its reading by definition answers, whatever place
// it is handed, and gives the variable's own place (-1 where nothing of the name is stored).
TEST(WorkerDBStoredReading, AvailableValueByPlaceAnswersAsByDefinition) {
  Model m;
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading = staleCommandAndFilledMenu(m);
  m.add({.name = "w", .value = plat::Variant(4.0)});
  m.store->SetVariableAvailable(def("v").get(), true);
  bool available = false;
  std::int32_t level = 0, vPlace = -1, wPlace = -1, cmdPlace = -1;
  ASSERT_TRUE(reading->ReadObjectStateAt(def("v").get(), available, level, vPlace));
  ASSERT_TRUE(reading->ReadObjectStateAt(def("w").get(), available, level, wPlace));
  ASSERT_TRUE(reading->ReadObjectStateAt(def("cmd").get(), available, level, cmdPlace));
  struct Case {
    const char* name;
    std::int32_t handed;
    std::int32_t answered;
  };
  const Case cases[] = {{"v", vPlace, vPlace}, {"v", wPlace, vPlace}, {"V", -1, vPlace},
                        {"w", vPlace, wPlace}, {"w", 1000, wPlace},   {"cmd", vPlace, cmdPlace},
                        {"never", vPlace, -1}, {"never", -3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " handed " + std::to_string(c.handed));
    plat::Variant byName(-1), byPlace(-2);
    const bool answered = reading->ReadAvailableValue(def(c.name).get(), byName);
    std::int32_t place = c.handed;
    EXPECT_EQ(reading->ReadAvailableValueAt(def(c.name).get(), place, byPlace), answered);
    EXPECT_EQ(place, c.answered);
    EXPECT_TRUE(byPlace.identical(answered ? byName : plat::Variant(-2)));
  }
  std::int32_t place = -1;
  plat::Variant none(-2);
  EXPECT_FALSE(reading->ReadAvailableValueAt(nullptr, place, none));
  EXPECT_EQ(place, -1);
}

// The last change level and the marked read by place answer what they answer by definition,
// whatever place they are handed, and give the object's own place.
TEST(WorkerDBStoredReading, LastChangeAndMarkedReadByPlaceAnswerAsByDefinition) {
  Model m;
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading = staleCommandAndFilledMenu(m);
  bool available = false;
  std::int32_t level = 0, vPlace = -1, cmdPlace = -1, menuPlace = -1;
  ASSERT_TRUE(reading->ReadObjectStateAt(def("v").get(), available, level, vPlace));
  ASSERT_TRUE(reading->ReadObjectStateAt(def("cmd").get(), available, level, cmdPlace));
  ASSERT_TRUE(reading->ReadObjectStateAt(def("menu").get(), available, level, menuPlace));
  struct Case {
    const char* name;
    std::int32_t handed;
    std::int32_t answered;
  };
  const Case cases[] = {{"v", vPlace, vPlace},   {"v", cmdPlace, vPlace},
                        {"CMD", 1000, cmdPlace}, {"menu", vPlace, menuPlace},
                        {"never", vPlace, -1},   {"never", -4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " handed " + std::to_string(c.handed));
    std::int32_t byName = -7, byPlace = -7, place = c.handed;
    const bool stored = reading->ReadLastChangeLevel(def(c.name).get(), byName);
    EXPECT_EQ(reading->ReadLastChangeLevelAt(def(c.name).get(), place, byPlace), stored);
    EXPECT_EQ(byPlace, byName);
    EXPECT_EQ(place, c.answered);
    std::uint32_t markByName = 9, markByPlace = 9;
    ComPtr<_CObject> objectByName = reading->ReadObjectMarked(def(c.name).get(), markByName);
    place = c.handed;
    ComPtr<_CObject> objectByPlace =
        reading->ReadObjectMarkedAt(def(c.name).get(), place, markByPlace);
    EXPECT_EQ(markByPlace, markByName);
    ASSERT_EQ(!objectByPlace, !objectByName);
    if (objectByName) EXPECT_TRUE(objectByPlace->Compare(objectByName.get()));
    EXPECT_EQ(place, c.answered);
  }
}

// The place handed in is only tried first: the right one, another object's, one outside the
// database or none, each name answers its own state and place, a name of other case included,
// and counts as one read for the life signal.
TEST(WorkerDBStoredReading, ReadByPlaceTriesThePlaceHandedInAndAnswersTheObjectsOwn) {
  Model m;
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading = staleCommandAndFilledMenu(m);
  std::int32_t vPlace = -1, cmdPlace = -1;
  bool available = false;
  std::int32_t level = 0;
  ASSERT_TRUE(reading->ReadObjectStateAt(def("v").get(), available, level, vPlace));
  ASSERT_TRUE(reading->ReadObjectStateAt(def("cmd").get(), available, level, cmdPlace));
  ASSERT_NE(vPlace, cmdPlace);
  struct Case {
    const char* name;
    std::int32_t handed;
    std::int32_t answered;
  };
  const Case cases[] = {{"cmd", cmdPlace, cmdPlace}, {"cmd", vPlace, cmdPlace},
                        {"CMD", cmdPlace, cmdPlace}, {"cmd", 1000, cmdPlace},
                        {"cmd", -5, cmdPlace},       {"v", cmdPlace, vPlace},
                        {"never", cmdPlace, -1},     {"never", -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " handed " + std::to_string(c.handed));
    bool byName = false, byPlace = true;
    std::int32_t levelByName = -7, levelByPlace = -8;
    const bool stored = reading->ReadObjectState(def(c.name).get(), byName, levelByName);
    std::int32_t place = c.handed;
    EXPECT_EQ(reading->ReadObjectStateAt(def(c.name).get(), byPlace, levelByPlace, place), stored);
    EXPECT_EQ(place, c.answered);
    if (!stored) continue;
    EXPECT_EQ(byPlace, byName);
    EXPECT_EQ(levelByPlace, levelByName);
  }
  Model fresh;
  fresh.add("cmd", ddoKCommandDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> counted =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(fresh.db);
  std::int32_t place = -1;
  for (int i = 0; i < 25; ++i)
    counted->ReadObjectStateAt(def("cmd").get(), available, level, place);
  EXPECT_TRUE(fresh.gui->callsOf("LifeSignal").empty());
  counted->ReadObjectStateAt(def("cmd").get(), available, level, place);
  EXPECT_EQ(fresh.gui->callsOf("LifeSignal").size(), 1u);
}

// A look at a stored relation and its write-back by the place of its entry answer as by
// definition whatever place they are handed (its own, another entry's, one outside, none), and
// the look answers the relation's own place.
TEST(WorkerDBStoredRelations, LookAndWriteBackByPlaceAnswerAsByDefinition) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(std::int32_t{1})});
  m.add("unit_rel", ddoKUnitDef);
  m.add("refresh_rel", ddoKRefreshDef);
  ComPtr<VXRHCRVH__000Vav::IStoredRelations> relations =
      plat::query<VXRHCRVH__000Vav::IStoredRelations>(m.db);
  ASSERT_TRUE(relations);
  const struct {
    const char* name;
    enumDDObjectKind kind;
    std::int32_t place;
  } relationsAt[] = {{"unit_rel", ddoKUnitDef, 1}, {"refresh_rel", ddoKRefreshDef, 2}};
  for (const auto& r : relationsAt) {
    for (std::int32_t given : {-1, r.place, 0, 3 - r.place, 1000}) {
      SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(given));
      std::int32_t place = given;
      _CObject* seen = nullptr;
      ASSERT_TRUE(lookAtNamedRelation(*relations, def(r.name, r.kind).get(), r.name, place,
                                      [&](_CObject& o, _CRefresh*, _CUnit*) { seen = &o; }));
      EXPECT_EQ(place, r.place);
      ASSERT_TRUE(seen);
      EXPECT_EQ(seen->ObjectDefinition()->Name(), r.name);
      // The write-back reaches the stored object the look was handed, whatever place it is given.
      seen->AttributesAvailable(true);
      seen->ChangeLevel(-5);
      relations->StoreNamedRelationAsReadAt(r.name, given);
      EXPECT_FALSE(seen->AttributesAvailable());
      EXPECT_EQ(seen->ChangeLevel(), m.level());
      EXPECT_EQ(seen->LastChangeLevel(), m.level());
    }
  }
  std::int32_t place = 2;
  const auto noLook = [](_CObject&, _CRefresh*, _CUnit*) {};
  EXPECT_FALSE(lookAtNamedRelation(*relations, def("v").get(), "v", place, noLook));
  EXPECT_EQ(place, -1);
  place = 1;
  EXPECT_FALSE(
      lookAtNamedRelation(*relations, def("never", ddoKUnitDef).get(), "never", place, noLook));
  EXPECT_EQ(place, -1);
  EXPECT_EQ(errorOf([&] { relations->StoreNamedRelationAsReadAt("never", 1); }),
            errorOf([&] { relations->StoreRelationAsRead(def("never", ddoKUnitDef).get()); }));
}

// A look handed the relation's kind answers as the look handed its definition, on twin
// databases, through enough rounds that the sign of life falls among them: the answer, the place,
// what the look is handed, the write-back it asks for, the stored objects and the signs of life.
TEST(WorkerDBStoredRelations, ALookHandedTheKindAnswersAsTheLookHandedTheDefinition) {
  Model byDefinition, byKind;
  for (Model* m : {&byDefinition, &byKind}) {
    m->add({.name = "v", .value = plat::Variant(std::int32_t{1})});
    m->add("unit_rel", ddoKUnitDef);
    m->add("refresh_rel", ddoKRefreshDef);
  }
  const ComPtr<VXRHCRVH__000Vav::IStoredRelations> definitionLooks =
      plat::query<VXRHCRVH__000Vav::IStoredRelations>(byDefinition.db);
  const ComPtr<VXRHCRVH__000Vav::IStoredRelations> kindLooks =
      plat::query<VXRHCRVH__000Vav::IStoredRelations>(byKind.db);
  ASSERT_TRUE(definitionLooks && kindLooks);
  const struct {
    const char* name;
    enumDDObjectKind kind;
  } asked[] = {{"unit_rel", ddoKUnitDef},    {"refresh_rel", ddoKRefreshDef},
               {"unit_rel", ddoKRefreshDef}, {"refresh_rel", ddoKUnitDef},
               {"v", ddoKVariableDef},       {"never", ddoKUnitDef},
               {"unit_rel", ddoKCommandDef}};
  struct Seen {
    bool looked = false;
    bool attributesAvailable = false;
    std::int32_t changeLevel = 0;
    bool writeBack = false;
  };
  const VXRHCRVH__000Vav::IStoredRelations::RelationLookToStore look = [](void* at, _CObject& o,
                                                                          _CRefresh*, _CUnit*) {
    Seen& seen = *static_cast<Seen*>(at);
    seen.looked = true;
    seen.attributesAvailable = o.AttributesAvailable();
    seen.changeLevel = o.ChangeLevel();
    return seen.writeBack;
  };
  std::int32_t places[2][std::size(asked)];
  for (auto& p : places) std::fill(std::begin(p), std::end(p), -1);
  for (int round = 0; round < 20; ++round) {
    for (std::size_t i = 0; i < std::size(asked); ++i) {
      const auto& a = asked[i];
      SCOPED_TRACE(std::string(a.name) + " as kind " + std::to_string(a.kind) + ", round " +
                   std::to_string(round));
      Seen seen[2];
      seen[0].writeBack = seen[1].writeBack = round % 3 != 1;
      const bool lookedByDefinition = lookAtNamedRelationOf(
          *definitionLooks, def(a.name, a.kind).get(), a.name, places[0][i], look, &seen[0]);
      const bool lookedByKind = kindLooks->LookAtNamedRelationOfKindToStoreAt(
          a.kind, a.name, places[1][i], look, &seen[1]);
      EXPECT_EQ(lookedByDefinition, lookedByKind);
      EXPECT_EQ(places[0][i], places[1][i]);
      EXPECT_EQ(seen[0].looked, seen[1].looked);
      EXPECT_EQ(seen[0].attributesAvailable, seen[1].attributesAvailable);
      EXPECT_EQ(seen[0].changeLevel, seen[1].changeLevel);
      EXPECT_EQ(byDefinition.gui->callsOf("LifeSignal").size(),
                byKind.gui->callsOf("LifeSignal").size());
      for (const char* stored : {"unit_rel", "refresh_rel"}) {
        const ComPtr<_CObject> d = byDefinition.object(stored), k = byKind.object(stored);
        EXPECT_EQ(d->AttributesAvailable(), k->AttributesAvailable());
        EXPECT_EQ(d->ChangeLevel(), k->ChangeLevel());
        EXPECT_EQ(d->LastChangeLevel(), k->LastChangeLevel());
      }
    }
    // A level moved between two rounds.
    if (round % 4 == 2)
      for (Model* m : {&byDefinition, &byKind}) m->write("v", plat::Variant(std::int32_t{round}));
  }
  EXPECT_FALSE(byKind.gui->callsOf("LifeSignal").empty());
}

// Names of the same length that differ in one character only, of every length about the words
// they are compared in: a look and a write-back handed the place of the other name's entry take
// the entry of their own name, and the look answers its place.
TEST(WorkerDBStoredRelations, ANameDifferingInOneCharacterTakesItsOwnEntry) {
  for (std::size_t length : {1, 2, 7, 8, 9, 15, 16, 17, 23, 24, 25, 40}) {
    for (std::size_t differs : {std::size_t{0}, length / 2, length - 1}) {
      const std::string name(length, 'r');
      std::string other = name;
      other[differs] = 's';
      SCOPED_TRACE(std::to_string(length) + " characters, differing at " + std::to_string(differs));
      Model m;
      m.add(other, ddoKUnitDef);
      m.add(name, ddoKUnitDef);
      ComPtr<VXRHCRVH__000Vav::IStoredRelations> relations =
          plat::query<VXRHCRVH__000Vav::IStoredRelations>(m.db);
      ASSERT_TRUE(relations);
      for (const auto& [asked, own] : {std::pair{name, 1}, std::pair{other, 0}}) {
        std::int32_t place = 1 - own;
        _CObject* seen = nullptr;
        ASSERT_TRUE(lookAtNamedRelation(*relations, def(asked, ddoKUnitDef).get(), asked, place,
                                        [&](_CObject& o, _CRefresh*, _CUnit*) { seen = &o; }));
        EXPECT_EQ(place, own);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->ObjectDefinition()->Name(), asked);
        seen->AttributesAvailable(true);
        seen->ChangeLevel(-5);
        relations->StoreNamedRelationAsReadAt(asked, 1 - own);
        EXPECT_FALSE(seen->AttributesAvailable());
        EXPECT_EQ(seen->ChangeLevel(), m.level());
      }
    }
  }
}

// A relation named in another ASCII case is the one stored: a look and a write-back handed the
// entry's own place take that entry, as they do by name, and the look answers the place.
TEST(WorkerDBStoredRelations, ANameInAnotherCaseTakesTheEntryAtItsPlace) {
  Model m;
  m.add("unit_rel", ddoKUnitDef);
  m.add("Refresh_Rel", ddoKRefreshDef);
  ComPtr<VXRHCRVH__000Vav::IStoredRelations> relations =
      plat::query<VXRHCRVH__000Vav::IStoredRelations>(m.db);
  ASSERT_TRUE(relations);
  const struct {
    const char* asked;
    enumDDObjectKind kind;
    std::int32_t place;
  } cases[] = {{"UNIT_REL", ddoKUnitDef, 0},
               {"Unit_Rel", ddoKUnitDef, 0},
               {"refresh_rel", ddoKRefreshDef, 1},
               {"REFRESH_REL", ddoKRefreshDef, 1}};
  for (const auto& c : cases) {
    for (std::int32_t given : {c.place, -1, 1 - c.place}) {
      SCOPED_TRACE(std::string(c.asked) + " at " + std::to_string(given));
      std::int32_t place = given;
      _CObject* seen = nullptr;
      ASSERT_TRUE(lookAtNamedRelation(*relations, def(c.asked, c.kind).get(), c.asked, place,
                                      [&](_CObject& o, _CRefresh*, _CUnit*) { seen = &o; }));
      EXPECT_EQ(place, c.place);
      ASSERT_TRUE(seen);
      EXPECT_TRUE(plat::equalsNoCaseAscii(seen->ObjectDefinition()->Name(), c.asked));
      seen->AttributesAvailable(true);
      seen->ChangeLevel(-5);
      relations->StoreNamedRelationAsReadAt(c.asked, given);
      EXPECT_FALSE(seen->AttributesAvailable());
      EXPECT_EQ(seen->ChangeLevel(), m.level());
    }
  }
}

// The look that writes back: on two databases alike, the look with the write-back its answer
// asks for, and the look followed by the write-back as a call of its own, leave the same stored
// relations, places, answers and signs of life, whatever state each relation is in, for a look
// that answers either way; a relation in recursion or not stored is neither looked at nor
// written back and gives no sign of life.
TEST(WorkerDBStoredRelations, ALookThatWritesBackLeavesWhatTheLookAndTheWriteBackLeave) {
  enum class State { AsStored, Computed, Stale, InRecursion, Static, NotStored };
  const struct {
    const char* name;
    enumDDObjectKind kind;
    State state;
  } cases[] = {
      {"unit_rel", ddoKUnitDef, State::AsStored},
      {"unit_rel", ddoKUnitDef, State::Computed},
      {"unit_rel", ddoKUnitDef, State::Stale},
      {"unit_rel", ddoKUnitDef, State::InRecursion},
      {"unit_rel", ddoKUnitDef, State::Static},
      {"refresh_rel", ddoKRefreshDef, State::AsStored},
      {"refresh_rel", ddoKRefreshDef, State::Computed},
      {"refresh_rel", ddoKRefreshDef, State::InRecursion},
      {"never", ddoKUnitDef, State::NotStored},
      {"v", ddoKVariableDef, State::NotStored},
  };
  struct Seen {
    bool looked = false;
    bool attributesAvailable = false;
    std::int32_t changeLevel = 0;
  };
  for (const auto& c : cases) {
    for (const bool writeBack : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(static_cast<int>(c.state)) +
                   (writeBack ? ", written back" : ", not written back"));
      Model apart, together;
      std::vector<Seen> seen(2);
      std::vector<bool> answers;
      std::vector<std::int32_t> places;
      for (Model* m : {&apart, &together}) {
        m->add({.name = "v", .value = plat::Variant(std::int32_t{1})});
        m->add("unit_rel", ddoKUnitDef);
        m->add("refresh_rel", ddoKRefreshDef);
        // 24 reads: the relation's look is the 26th read when it counts as one.
        for (int i = 0; i < 24; ++i) m->store->ReadObject(def("v").get());
        const ComPtr<_CDefinition> d = def(c.name, c.kind);
        switch (c.state) {
          case State::Computed: compute(*m, c.name); break;
          case State::Stale:
            compute(*m, c.name);
            m->write("v", plat::Variant(std::int32_t{2}));
            break;
          case State::InRecursion:
            if (c.kind == ddoKUnitDef)
              m->store->SetUnitInRecursion(d.get(), true);
            else
              m->store->SetRefreshInRecursion(d.get(), true);
            break;
          case State::Static:
            compute(*m, c.name);
            m->db->StaticObjects()->Add(plat::Variant(std::string(c.name)),
                                        plat::Variant(std::string(c.name)));
            m->write("v", plat::Variant(std::int32_t{2}));
            break;
          default: break;
        }
      }
      const ComPtr<VXRHCRVH__000Vav::IStoredRelations> apartRelations =
          plat::query<VXRHCRVH__000Vav::IStoredRelations>(apart.db);
      const ComPtr<VXRHCRVH__000Vav::IStoredRelations> togetherRelations =
          plat::query<VXRHCRVH__000Vav::IStoredRelations>(together.db);
      ASSERT_TRUE(apartRelations && togetherRelations);
      const ComPtr<_CDefinition> d = def(c.name, c.kind);
      for (int offer = 0; offer < 3; ++offer) {
        std::int32_t place = offer == 0 ? -1 : 1;
        const bool looked = lookAtNamedRelation(
            *apartRelations, d.get(), c.name, place, [&](_CObject& o, _CRefresh*, _CUnit*) {
              seen[0] = {true, o.AttributesAvailable(), o.ChangeLevel()};
            });
        if (looked && writeBack) apartRelations->StoreNamedRelationAsReadAt(c.name, place);
        answers.push_back(looked);
        places.push_back(place);

        struct Context {
          Seen* seen;
          bool writeBack;
        } context{&seen[1], writeBack};
        place = offer == 0 ? -1 : 1;
        answers.push_back(lookAtNamedRelationOf(
            *togetherRelations, d.get(), c.name, place,
            [](void* at, _CObject& o, _CRefresh*, _CUnit*) {
              const Context& x = *static_cast<Context*>(at);
              *x.seen = {true, o.AttributesAvailable(), o.ChangeLevel()};
              return x.writeBack;
            },
            &context));
        places.push_back(place);
        EXPECT_EQ(answers[answers.size() - 2], answers.back());
        EXPECT_EQ(places[places.size() - 2], places.back());
        EXPECT_EQ(seen[0].looked, seen[1].looked);
        EXPECT_EQ(seen[0].attributesAvailable, seen[1].attributesAvailable);
        EXPECT_EQ(seen[0].changeLevel, seen[1].changeLevel);
        EXPECT_EQ(apart.gui->callsOf("LifeSignal").size(),
                  together.gui->callsOf("LifeSignal").size());
        if (c.state != State::NotStored) {
          const ComPtr<_CObject> a = apart.object(c.name), t = together.object(c.name);
          EXPECT_EQ(a->AttributesAvailable(), t->AttributesAvailable());
          EXPECT_EQ(a->ChangeLevel(), t->ChangeLevel());
          EXPECT_EQ(a->LastChangeLevel(), t->LastChangeLevel());
        }
        // A level moved between two offers.
        if (offer == 1) {
          apart.write("v", plat::Variant(std::int32_t{3 + offer}));
          together.write("v", plat::Variant(std::int32_t{3 + offer}));
        }
      }
      const bool looksAtAll = c.state != State::NotStored && c.state != State::InRecursion;
      EXPECT_EQ(seen[1].looked, looksAtAll);
      EXPECT_EQ(together.gui->callsOf("LifeSignal").size(), looksAtAll ? 1u : 0u);
    }
  }
}

// A pass over a list of relations offered a variable, on two databases alike, against the looks
// at the same relations one after the other, each a unit relation counted as computed and shown
// in another unit (or none) written back by its own look and the rest looked at as the pass's
// look is: the same relations handed to the look, answers, places, stored relations and signs of
// life, for every variable offered, through rounds with levels moved, relations computed, static
// and in recursion, a relation the caller's Next names none past, reads the caller takes between
// two looks, and passes resumed past the relation the look answers nothing for.
TEST(WorkerDBStoredRelations, APassOverRelationsLeavesWhatTheirLooksOneAfterTheOtherLeave) {
  using Relations = VXRHCRVH__000Vav::IStoredRelations;
  enum class State { AsStored, Computed, Static, InRecursion };
  const struct {
    const char* name;
    enumDDObjectKind kind;  // as the caller names it
    const char* unit;       // the unit the stored unit relation shows (none: null)
    State state;
  } list[] = {
      {"unit_v", ddoKUnitDef, "v", State::Computed},
      {"unit_w", ddoKUnitDef, "w", State::Computed},
      {"unit_none", ddoKUnitDef, nullptr, State::Computed},
      {"refresh_rel", ddoKRefreshDef, nullptr, State::Computed},
      {"unit_stale", ddoKUnitDef, "w", State::AsStored},
      {"never", ddoKUnitDef, nullptr, State::AsStored},
      {"unit_static", ddoKUnitDef, "w", State::Static},
      {"unit_w", ddoKRefreshDef, nullptr, State::Computed},
      {"unit_busy", ddoKUnitDef, "w", State::InRecursion},
      {"v", ddoKVariableDef, nullptr, State::AsStored},
      {"unit_v2", ddoKUnitDef, "v", State::Computed},
      {"unit_w2", ddoKUnitDef, "w", State::Computed},
  };
  constexpr std::size_t kStopAt = 7;  // Next names none past it in odd rounds
  for (const char* offered : {"v", "w", "x", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(std::string("offered ") + (offered ? offered : "none"));
    Model apart, together;
    for (Model* m : {&apart, &together}) {
      m->add({.name = "v", .value = plat::Variant(std::int32_t{1})});
      m->add({.name = "w", .value = plat::Variant(std::int32_t{1})});
      for (const auto& r : list) {
        if (r.kind == ddoKVariableDef || std::string_view(r.name) == "never" ||
            (r.kind == ddoKRefreshDef && std::string_view(r.name) == "unit_w"))
          continue;
        m->add(r.name, r.kind);
        if (r.unit) {
          const ComPtr<_CObject> o = m->store->ReadObject(def(r.name, r.kind).get());
          o->MakeUnit()->Unit(def(r.unit).get());
          m->store->WriteObject(o.get());
        }
        switch (r.state) {
          case State::Computed: compute(*m, r.name); break;
          case State::Static:
            compute(*m, r.name);
            m->db->StaticObjects()->Add(plat::Variant(std::string(r.name)),
                                        plat::Variant(std::string(r.name)));
            break;
          case State::InRecursion:
            m->store->SetUnitInRecursion(def(r.name, r.kind).get(), true);
            break;
          default: break;
        }
      }
    }
    const ComPtr<Relations> apartRelations = plat::query<Relations>(apart.db);
    const ComPtr<Relations> togetherRelations = plat::query<Relations>(together.db);
    ASSERT_TRUE(apartRelations && togetherRelations);
    ASSERT_TRUE(together.object("unit_v")->MakeUnit()->Unit()->Compare(def("v").get()));
    const ComPtr<_CDefinition> offeredDefinition = offered ? def(offered) : nullptr;
    // What the looks were handed (the relation's index and the stored object's state) and how
    // each offer ended, in order.
    struct Event {
      std::size_t at;
      bool looked;
      bool attributesAvailable;
      std::int32_t changeLevel;
      bool operator==(const Event&) const = default;
    };
    std::vector<std::int32_t> places[2];
    for (auto& p : places) p.assign(std::size(list), -1);
    for (int round = 0; round < 30; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      const std::size_t end = round % 2 == 1 ? kStopAt : std::size(list);
      // The look answers a write-back in some rounds, for the unit relations only.
      const bool writeBack = round % 3 != 1;
      std::vector<Event> seen[2];
      // One look after the other.
      for (std::size_t i = 0; i < end; ++i) {
        if (i % 4 == 0) apart.store->ReadObject(def("w").get());
        struct Context {
          std::vector<Event>* seen;
          std::size_t at;
          _CDefinition* offered;
          bool writeBack;
        } context{&seen[0], i, offeredDefinition.get(), writeBack};
        const bool looked = apartRelations->LookAtNamedRelationOfKindToStoreAt(
            list[i].kind, list[i].name, places[0][i],
            [](void* at, _CObject& o, _CRefresh*, _CUnit* unit) {
              const Context& c = *static_cast<Context*>(at);
              if (unit && o.AttributesAvailable()) {
                const ComPtr<_CDefinition> shown = unit->Unit();
                if (!(c.offered && shown && c.offered->Compare(shown.get()))) return true;
              }
              c.seen->push_back({c.at, true, o.AttributesAvailable(), o.ChangeLevel()});
              return unit && c.writeBack;
            },
            &context);
        if (!looked) seen[0].push_back({i, false, false, 0});
      }
      // One pass, resumed past each relation it ends with.
      struct Pass {
        decltype(list)& relations;
        std::vector<std::int32_t>& places;
        std::vector<Event>& seen;
        std::size_t next;
        std::size_t end;
        std::size_t at = 0;
        bool writeBack;
        IDDWorkerDB* store;
      } pass{list, places[1], seen[1], 0, end, 0, writeBack, together.store.get()};
      while (pass.next < end) {
        const Relations::RelationPassEnd ended = togetherRelations->PassRelationsToStoreAt(
            [](void* context, enumDDObjectKind& kind, std::string_view& name,
               std::int32_t*& position) {
              Pass& p = *static_cast<Pass*>(context);
              if (p.next >= p.end) return false;
              p.at = p.next++;
              // The caller reads from the database between two looks.
              if (p.at % 4 == 0) p.store->ReadObject(def("w").get());
              kind = p.relations[p.at].kind;
              name = p.relations[p.at].name;
              position = &p.places[p.at];
              return true;
            },
            offeredDefinition.get(),
            [](void* context, _CObject& o, _CRefresh*, _CUnit* unit) {
              Pass& p = *static_cast<Pass*>(context);
              p.seen.push_back({p.at, true, o.AttributesAvailable(), o.ChangeLevel()});
              return unit && p.writeBack;
            },
            &pass);
        if (ended == Relations::RelationPassEnd::NoneLeft) {
          EXPECT_EQ(pass.next, end);
          break;
        }
        EXPECT_EQ(ended, Relations::RelationPassEnd::NotLooked);
        seen[1].push_back({pass.at, false, false, 0});
      }
      EXPECT_EQ(seen[0], seen[1]);
      EXPECT_EQ(places[0], places[1]);
      EXPECT_EQ(apart.gui->callsOf("LifeSignal").size(),
                together.gui->callsOf("LifeSignal").size());
      for (const auto& r : list) {
        if (r.kind == ddoKVariableDef || std::string_view(r.name) == "never") continue;
        const ComPtr<_CObject> a = apart.object(r.name), t = together.object(r.name);
        EXPECT_EQ(a->AttributesAvailable(), t->AttributesAvailable()) << r.name;
        EXPECT_EQ(a->ChangeLevel(), t->ChangeLevel()) << r.name;
        EXPECT_EQ(a->LastChangeLevel(), t->LastChangeLevel()) << r.name;
      }
      // A level moved, or a relation computed again, between two rounds.
      for (Model* m : {&apart, &together}) {
        if (round % 4 == 2) m->write("v", plat::Variant(std::int32_t{round}));
        if (round % 5 == 3) compute(*m, "unit_w");
      }
    }
    EXPECT_FALSE(together.gui->callsOf("LifeSignal").empty());
  }
}

// A variable a relation's fill read, as the kernel asks for it to know whether a refill would
// stand: computed, valid and available; stale (the level moved)
// with the mark of its last fill where it is valid and available, in no fill of its own and in
// no unit; nothing otherwise.
TEST(WorkerDBStoredRelations, AValueToRefillIsAnsweredWithTheMarkOfTheStaleVariablesLastFill) {
  const struct Case {
    const char* what;
    void (*apply)(Model&);
    bool answered;
    bool computed;
  } cases[] = {
      {"computed", [](Model&) {}, true, true},
      {"computed, in a fill of its own",
       [](Model& m) { m.store->SetVariableInRecursion(def("v").get(), true); }, true, true},
      {"stale", [](Model& m) { m.write("other", plat::Variant(5.0)); }, true, false},
      {"stale and unavailable",
       [](Model& m) {
         m.write("other", plat::Variant(5.0));
         m.store->SetVariableAvailable(def("v").get(), false);
       },
       false, false},
      {"stale and invalid",
       [](Model& m) {
         ComPtr<_CVariable> v = m.store->ReadObject(def("v").get())->MakeVariable();
         v->Validity(false);
         plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db)->WriteFilledObject(
             v->MakeObject().get(), 0x10007);
         m.write("other", plat::Variant(5.0));
       },
       false, false},
      {"stale, in a fill of its own",
       [](Model& m) {
         m.write("other", plat::Variant(5.0));
         m.store->SetVariableInRecursion(def("v").get(), true);
       },
       false, false},
      {"stale, shown in a unit",
       [](Model& m) {
         ComPtr<_CVariable> v = m.store->ReadObject(def("v").get())->MakeVariable();
         v->UnitVariable(def("other").get());
         plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db)->WriteFilledObject(
             v->MakeObject().get(), 0x10007);
         m.write("other", plat::Variant(5.0));
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.add({.name = "v", .value = plat::Variant(1.5), .available = true});
    m.add({.name = "other"});
    m.writeFilled("v", 0x10007);
    c.apply(m);
    ComPtr<VXRHCRVH__000Vav::IStoredRelations> relations =
        plat::query<VXRHCRVH__000Vav::IStoredRelations>(m.db);
    plat::Variant value;
    bool computed = !c.computed;
    std::uint32_t mark = 1;
    EXPECT_EQ(relations->ReadValueToRefill(def("v").get(), value, computed, mark), c.answered);
    if (!c.answered) continue;
    EXPECT_EQ(computed, c.computed);
    EXPECT_EQ(value.toR8(), 1.5);
    if (!c.computed) EXPECT_EQ(mark, 0x10007u);
  }
}

// The read to refill by place answers what the read by definition answers, whatever place it is
// handed (the variable's own, another entry's, one outside the database, none), taking the same
// steps, and gives the variable's own place (-1 where nothing of the name is stored); a
// definition renamed in place and a variable added since are found by their names.
TEST(WorkerDBStoredRelations, AValueToRefillByPlaceAnswersAsByDefinition) {
  // Two databases alike: one read by definition, the other by place, on one clock.
  testing_support::ScopedManualClock clock;
  Model byName, byPlace;
  for (Model* m : {&byName, &byPlace}) {
    m->add({.name = "v", .value = plat::Variant(1.5), .available = true});  // place 0
    m->add({.name = "w", .value = plat::Variant(2.5), .available = true});  // 1
    m->add({.name = "other"});                                              // 2
    m->add({.name = "off", .value = plat::Variant(3.5)});                   // 3
    m->add("cmd", ddoKCommandDef);                                          // 4
    m->writeFilled("v", 0x10007);
    m->write("other", plat::Variant(5.0));  // v stale, with its mark
    m->writeFilled("w", 0x20009);           // w computed
  }
  auto relationsOf = [](Model& m) { return plat::query<VXRHCRVH__000Vav::IStoredRelations>(m.db); };
  ComPtr<VXRHCRVH__000Vav::IStoredRelations> named = relationsOf(byName),
                                             placed = relationsOf(byPlace);
  auto readBoth = [&](_CDefinition* d, std::int32_t handed, std::int32_t answeredPlace) {
    SCOPED_TRACE("handed " + std::to_string(handed));
    plat::Variant byNameValue(-1), byPlaceValue(-1);
    bool byNameComputed = false, byPlaceComputed = false;
    std::uint32_t byNameMark = 1, byPlaceMark = 1;
    const bool answered = named->ReadValueToRefill(d, byNameValue, byNameComputed, byNameMark);
    std::int32_t place = handed;
    EXPECT_EQ(placed->ReadValueToRefillAt(d, place, byPlaceValue, byPlaceComputed, byPlaceMark),
              answered);
    EXPECT_EQ(place, answeredPlace);
    EXPECT_TRUE(byPlaceValue.identical(byNameValue));
    EXPECT_EQ(byPlaceComputed, byNameComputed);
    EXPECT_EQ(byPlaceMark, byNameMark);
    EXPECT_EQ(byPlace.gui->callsOf("LifeSignal").size(), byName.gui->callsOf("LifeSignal").size());
    for (const char* name : {"v", "w", "cmd"}) {
      EXPECT_EQ(byPlace.object(name)->AttributesAvailable(),
                byName.object(name)->AttributesAvailable())
          << name;
      EXPECT_EQ(byPlace.object(name)->ChangeLevel(), byName.object(name)->ChangeLevel()) << name;
    }
    return answered;
  };
  const struct Case {
    const char* name;
    std::int32_t handed;
    std::int32_t answered;
  } cases[] = {{"v", 0, 0},   {"v", 1, 0},   {"v", 1000, 0},   {"v", -1, 0},       {"V", 1, 0},
               {"V", 0, 0},   {"w", 1, 1},   {"w", 0, 1},      {"w", -3, 1},       {"off", 0, 3},
               {"cmd", 4, 4}, {"cmd", 0, 4}, {"never", 0, -1}, {"never", 1000, -1}};
  // Often enough for the signs of life to come at the same reads.
  for (int round = 0; round < 3; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      readBoth(def(c.name).get(), c.handed, c.answered);
    }
  EXPECT_FALSE(byPlace.gui->callsOf("LifeSignal").empty());
  std::int32_t place = 0;
  plat::Variant none(-2);
  bool computed = false;
  std::uint32_t mark = 1;
  EXPECT_FALSE(placed->ReadValueToRefillAt(nullptr, place, none, computed, mark));
  EXPECT_EQ(place, -1);

  // One definition, renamed in place between reads, each read handed the place the last gave.
  ComPtr<_CDefinition> d = def("v");
  EXPECT_TRUE(readBoth(d.get(), -1, 0));
  d->Name("w");
  EXPECT_TRUE(readBoth(d.get(), 0, 1));
  d->Name("late");
  EXPECT_FALSE(readBoth(d.get(), 1, -1));
  for (Model* m : {&byName, &byPlace})
    m->add({.name = "late", .value = plat::Variant(7.5), .available = true});  // 5
  EXPECT_TRUE(readBoth(d.get(), -1, 5));
  EXPECT_TRUE(readBoth(d.get(), 1, 5));
}

TEST(WorkerDBStoredReading, TwoStepReadGivesTheSignOfLifeOfOneRead) {
  Model m;
  m.add("cmd", ddoKCommandDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  bool available = false;
  std::int32_t level = 0;
  for (int i = 0; i < 25; ++i) {
    reading->ReadObjectState(def("cmd").get(), available, level);
    reading->ObjectAsRead(def("cmd").get());
  }
  EXPECT_TRUE(m.gui->callsOf("LifeSignal").empty());
  reading->ReadObjectState(def("cmd").get(), available, level);
  EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), 1u);
}

TEST(WorkerDBStoredReading, CommandInRecursionByNameIsWhatTheDefinitionsFlagSays) {
  Model m;
  m.add({.name = "v"});
  m.add("busy", ddoKCommandDef);
  m.add("idle", ddoKCommandDef);
  m.store->SetCommandInRecursion(def("busy").get(), true);
  m.store->SetVariableInRecursion(def("v").get(), true);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  for (const char* name : {"busy", "BUSY", "idle", "v", "never", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(reading->CommandInRecursionNamed(name),
              m.store->IsCommandInRecursion(def(name).get()));
  }
  EXPECT_TRUE(reading->CommandInRecursionNamed("Busy"));
  EXPECT_FALSE(reading->CommandInRecursionNamed("v"));
  // A flag, not a read: no sign of life however often it is asked.
  for (int i = 0; i < 30; ++i) reading->CommandInRecursionNamed("busy");
  EXPECT_TRUE(m.gui->callsOf("LifeSignal").empty());
}

// A filler's mark stays with the stored object while only the variable's value and state
// change, and goes with any other change of what it holds.
TEST(WorkerDBFillMarks, StayThroughValueAndStateChangesAndGoWithTheObjectWrittenBack) {
  const struct Step {
    const char* what;
    void (*apply)(Model&);
    bool keeps;
  } steps[] = {
      {"its value written", [](Model& m) { m.write("v", plat::Variant(2.5)); }, true},
      {"made unavailable", [](Model& m) { m.store->SetVariableAvailable(def("v").get(), false); },
       true},
      {"every variable made available",
       [](Model& m) { m.store->SetVariableAvailable(nullptr, true); }, true},
      {"an error set", [](Model& m) { m.store->SetVariableError(def("v").get(), 3, "e"); }, true},
      {"marked to be written",
       [](Model& m) { m.store->SetVariableToBeWritten(def("v").get(), true); }, true},
      {"marked checked", [](Model& m) { m.store->SetVariableIsChecked(def("v").get(), false); },
       true},
      {"its recursion marks",
       [](Model& m) {
         m.store->SetVariableInRecursion(def("v").get(), true);
         m.store->SetVariableInReadRecursion(def("v").get(), true);
         m.store->ResetInRecursionFlags();
       },
       true},
      {"another variable written back",
       [](Model& m) { m.store->WriteObject(m.store->ReadObject(def("other").get()).get()); }, true},
      {"read", [](Model& m) { m.store->ReadObject(def("v").get()); }, true},
      {"its unchanged copy written back",
       [](Model& m) { m.store->WriteObject(m.store->ReadObject(def("v").get()).get()); }, false},
      {"a changed copy stored",
       [](Model& m) {
         ComPtr<_CVariable> v = m.var("v");
         v->Label("other");
         m.db->StoreObject(v->MakeObject().get(), false);
       },
       false},
      {"every mark forgotten",
       [](Model& m) { plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db)->ForgetFillMarks(); },
       false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Model m;
    m.add({.name = "v", .value = plat::Variant(1.0), .available = true});
    m.add({.name = "other"});
    EXPECT_EQ(m.fillMark("v"), 0u);
    m.writeFilled("v", 0x10007);
    m.writeFilled("other", 9);
    ASSERT_EQ(m.fillMark("V"), 0x10007u);
    step.apply(m);
    EXPECT_EQ(m.fillMark("v"), step.keeps ? 0x10007u : 0u);
  }
}

// The marked read and write are ReadObject and WriteObject, with the mark.
// A variable handed out and written back with a new value and state (a command's reply) keeps
// its filler's mark; one whose other attributes changed loses it, as WriteObject takes it.
TEST(WorkerDBFillMarks, AReplyWrittenBackKeepsTheMarkWhereOnlyItsValueAndStateChanged) {
  const struct Case {
    const char* what;
    void (*change)(_CVariable&);
    bool keeps;
  } cases[] = {
      {"nothing", [](_CVariable&) {}, true},
      {"its value", [](_CVariable& v) { v.Value(plat::Variant(7.5)); }, true},
      {"unavailable", [](_CVariable& v) { v.Available(false); }, true},
      {"an error",
       [](_CVariable& v) {
         v.ErrorCode(64);
         v.ErrorText("Command not implemented");
       },
       true},
      {"to be written", [](_CVariable& v) { v.ToBeWritten(true); }, true},
      {"its label", [](_CVariable& v) { v.Label("other"); }, false},
      {"its validity", [](_CVariable& v) { v.Validity(false); }, false},
      {"its unit text", [](_CVariable& v) { v.VariableUnit("mm"); }, false},
      {"its type", [](_CVariable& v) { v.TypeInfo()->DisplayFormat("%.1f"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.add({.name = "v", .value = plat::Variant(1.0), .available = true});
    m.writeFilled("v", 0x10007);
    ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
        plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
    ComPtr<_CVariable> reply = m.var("v");
    c.change(*reply);
    reading->WriteValueAndStateOf(reply->MakeObject().get());
    EXPECT_EQ(m.fillMark("v"), c.keeps ? 0x10007u : 0u);
    EXPECT_TRUE(m.var("v")->Compare(reply.get()));
  }
}

// Apart from the mark, the reply written back leaves the stored object and the object written as
// WriteObject leaves them (every field, the stamps, the times and the levels), and the stored
// object does not follow what is done to the reply afterwards.
TEST(WorkerDBFillMarks, AReplyWrittenBackLeavesTheStoredObjectAsWriteObjectLeavesIt) {
  testing_support::ScopedManualClock stopped;
  const struct Case {
    const char* what;
    Var spec;
    void (*change)(Model&, _CObject& reply);
  } cases[] = {
      {"nothing changed",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject&) {}},
      {"its value and state",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject& reply) {
         ComPtr<_CVariable> v = reply.MakeVariable();
         v->Value(plat::Variant(2.5));
         v->Available(false);
         v->ErrorCode(3);
         v->ErrorText("e");
         v->IsChecked(false);
       }},
      {"to be written",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject& reply) { reply.MakeVariable()->ToBeWritten(true); }},
      {"levels of the other data set",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model& m, _CObject& reply) {
         reply.ChangeLevel(m.level() + 100);
         reply.LastChangeLevel(m.level() + 100);
         reply.AttributesAvailable(false);
       }},
      {"levels none yet",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject& reply) {
         reply.ChangeLevel(0);
         reply.LastChangeLevel(0);
       }},
      {"after a write of another variable",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model& m, _CObject& reply) {
         m.write("other", plat::Variant(1.0));
         reply.LastChangeLevel(m.level());
         reply.AttributesAvailable(!reply.AttributesAvailable());
         reply.MakeVariable()->Value(plat::Variant(2.5));
       }},
      {"a local variable's value",
       {.name = "v", .local = true},
       [](Model&, _CObject& reply) { reply.MakeVariable()->Value(plat::Variant(4.0)); }},
      {"a variable that is written only",
       {.name = "v", .readable = false},
       [](Model&, _CObject& reply) { reply.MakeVariable()->Value(plat::Variant(4.0)); }},
      {"its label too",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject& reply) {
         ComPtr<_CVariable> v = reply.MakeVariable();
         v->Value(plat::Variant(2.5));
         v->Label("other");
       }},
  };
  auto sameObjects = [](_CObject* a, _CObject* b) {
    EXPECT_TRUE(a->Compare(b));
    EXPECT_EQ(a->ToString(99).toText(), b->ToString(99).toText());
    EXPECT_EQ(a->AttributesAvailable(), b->AttributesAvailable());
    EXPECT_EQ(a->ChangeLevel(), b->ChangeLevel());
    EXPECT_EQ(a->LastChangeLevel(), b->LastChangeLevel());
    ComPtr<_CVariable> va = a->MakeVariable(), vb = b->MakeVariable();
    EXPECT_EQ(va->LastSetTime(), vb->LastSetTime());
    EXPECT_EQ(va->Availability(), vb->Availability());
    EXPECT_EQ(va->DynAvailability(), vb->DynAvailability());
    EXPECT_EQ(va->Available(), vb->Available());
    EXPECT_EQ(va->ToBeWritten(), vb->ToBeWritten());
    EXPECT_EQ(va->IsChecked(), vb->IsChecked());
    EXPECT_EQ(va->ErrorCode(), vb->ErrorCode());
    EXPECT_EQ(va->ErrorText(), vb->ErrorText());
    EXPECT_EQ(va->Label(), vb->Label());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model written, replied;
    ComPtr<_CObject> replies[2];
    for (Model* m : {&written, &replied}) {
      testing_support::ScopedManualClock clock;  // each model's steps at the same times
      m->add(c.spec);
      m->add({.name = "other"});
      m->writeFilled("v", 7);
      clock->advance(1);
      ComPtr<_CObject> reply = m->store->ReadObject(def("v").get());
      c.change(*m, *reply);
      clock->advance(1);
      if (m == &written)
        m->store->WriteObject(reply.get());
      else
        plat::query<VXRHCRVH__000Vav::IStoredReading>(m->db)->WriteValueAndStateOf(reply.get());
      replies[m == &replied] = reply;
    }
    sameObjects(written.object("v").get(), replied.object("v").get());
    sameObjects(replies[0].get(), replies[1].get());
    EXPECT_EQ(written.level(), replied.level());
    EXPECT_EQ(written.shown(), replied.shown());
    // What is done to the reply afterwards stays with the reply.
    for (_CObject* reply : {replies[0].get(), replies[1].get()}) {
      ComPtr<_CVariable> v = reply->MakeVariable();
      v->Value(plat::Variant(9.0));
      v->Label("later");
      v->Available(!v->Available());
    }
    sameObjects(written.object("v").get(), replied.object("v").get());
    EXPECT_NE(replied.var("v")->Label(), "later");
  }
}

TEST(WorkerDBFillMarks, TheMarkedReadAndWriteAnswerAsReadObjectAndWriteObject) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(1.0), .available = true});
  m.add("menu", ddoKMenuDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  compute(m, "menu");
  ComPtr<_CObject> written = m.store->ReadObject(def("v").get());
  written->AttributesAvailable(true);
  written->MakeVariable()->Label("filled");
  reading->WriteFilledObject(written.get(), 5);
  for (const char* name : {"v", "menu"}) {
    SCOPED_TRACE(name);
    std::uint32_t mark = 99;
    ComPtr<_CObject> read = reading->ReadObjectMarked(def(name).get(), mark);
    ComPtr<_CObject> plain = m.store->ReadObject(def(name).get());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Compare(plain.get()));
    EXPECT_EQ(read->AttributesAvailable(), plain->AttributesAvailable());
    EXPECT_EQ(read.get() == plain.get(), std::string_view(name) == "menu");
    EXPECT_EQ(mark, std::string_view(name) == "v" ? 5u : 0u);
  }
  EXPECT_EQ(m.var("v")->Label(), "filled");
  std::uint32_t mark = 99;
  EXPECT_FALSE(reading->ReadObjectMarked(def("never").get(), mark));
  EXPECT_EQ(mark, 0u);
  EXPECT_FALSE(reading->ReadObjectMarked(nullptr, mark));
  EXPECT_EQ(errorOf([&] { reading->WriteFilledObject(makeItem("never", ddoKMenuDef).get(), 1); }),
            errorOf([&] { m.store->WriteObject(makeItem("never", ddoKMenuDef).get()); }));
}

// A filled variable renewed in place holds afterwards what the write-back of the copy its filler
// read leaves (the copy's attributes state set from the stored last change first), its mark
// and the copy written back alike; where the write would do more, nothing happens.
TEST(WorkerDBFillMarks, ARenewedVariableHoldsWhatTheWriteBackOfItsCopyLeaves) {
  testing_support::ScopedManualClock stopped;
  const struct Case {
    const char* what;
    Var spec;
    void (*change)(Model&, _CObject& copy,
                   testing_support::ManualClock& clock);  // between the read and the write-back
  } cases[] = {
      {"as read",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject&, testing_support::ManualClock&) {}},
      {"its value and state changed by the filler",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject& copy, testing_support::ManualClock&) {
         ComPtr<_CVariable> v = copy.MakeVariable();
         v->Value(plat::Variant(2.0));
         v->Available(false);
         v->ErrorCode(3);
         v->ErrorText("e");
         v->IsChecked(true);
       }},
      {"a local variable not available",
       {.name = "v", .local = true},
       [](Model&, _CObject&, testing_support::ManualClock&) {}},
      {"a variable without a value, written only",
       {.name = "v", .readable = false},
       [](Model&, _CObject&, testing_support::ManualClock&) {}},
      {"its value written meanwhile",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model& m, _CObject&, testing_support::ManualClock& clock) {
         clock.advance(5);
         m.write("v", plat::Variant(4.0));
       }},
      {"levels of the other data set",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model& m, _CObject& copy, testing_support::ManualClock&) {
         copy.ChangeLevel(m.level() + 100);
         copy.LastChangeLevel(m.level() + 100);
       }},
      {"levels none yet",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       [](Model&, _CObject& copy, testing_support::ManualClock&) {
         copy.ChangeLevel(0);
         copy.LastChangeLevel(0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model written, renewed;
    ComPtr<_CObject> copies[2];
    for (Model* m : {&written, &renewed}) {
      testing_support::ScopedManualClock clock;  // each model's steps at the same times
      m->add(c.spec);
      m->add({.name = "other"});
      m->writeFilled("v", 7);
      m->write("other", plat::Variant(1.0));  // the filled variable is stale again
      ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
          plat::query<VXRHCRVH__000Vav::IStoredReading>(m->db);
      std::uint32_t mark = 0;
      ComPtr<_CObject> copy = reading->ReadObjectMarked(def("v").get(), mark);
      ASSERT_EQ(mark, 7u);
      ASSERT_FALSE(copy->AttributesAvailable());
      const std::int32_t lastChange = copy->LastChangeLevel();
      c.change(*m, *copy, *clock);
      clock->advance(1);
      if (m == &written) {
        std::int32_t level = 0;
        ASSERT_TRUE(reading->ReadLastChangeLevel(def("v").get(), level));
        copy->AttributesAvailable(level == lastChange);
        reading->WriteFilledObject(copy.get(), 9);
      } else {
        std::int32_t place = -1;
        ASSERT_TRUE(reading->RenewFilledObject("v", copy.get(), place, lastChange, 9));
      }
      copies[m == &renewed] = copy;
    }
    ComPtr<_CObject> stored[] = {written.object("v"), renewed.object("v")};
    EXPECT_TRUE(stored[0]->Compare(stored[1].get()));
    EXPECT_TRUE(copies[0]->Compare(copies[1].get()));
    for (_CObject* o : {stored[0].get(), copies[0].get()}) {
      _CObject* other = o == stored[0].get() ? stored[1].get() : copies[1].get();
      EXPECT_EQ(o->AttributesAvailable(), other->AttributesAvailable());
      EXPECT_EQ(o->ChangeLevel(), other->ChangeLevel());
      EXPECT_EQ(o->LastChangeLevel(), other->LastChangeLevel());
      EXPECT_EQ(o->MakeVariable()->LastSetTime(), other->MakeVariable()->LastSetTime());
      EXPECT_EQ(o->MakeVariable()->DynAvailability(), other->MakeVariable()->DynAvailability());
    }
    EXPECT_EQ(written.fillMark("v"), renewed.fillMark("v"));
    EXPECT_EQ(written.level(), renewed.level());
    EXPECT_EQ(written.shown(), renewed.shown());
  }
}

TEST(WorkerDBFillMarks, ARenewalThatWouldDoMoreThanTheWriteBackDoesNothing) {
  const struct Case {
    const char* what;
    const char* name;
    void (*setUp)(Model&);
  } cases[] = {
      {"conditional objects", "v", [](Model& m) { m.db->DetectConditionalObjects(true); }},
      {"the availability time variable", "__VXR__DynAvailTime",
       [](Model& m) { m.add({.name = "__VXR__DynAvailTime", .value = plat::Variant(3)}); }},
      {"no variable", "menu", [](Model& m) { m.add("menu", ddoKMenuDef); }},
      {"nothing stored", "never", [](Model&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.add({.name = "v", .value = plat::Variant(1.0), .available = true});
    c.setUp(m);
    ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
        plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
    ComPtr<_CObject> copy = m.store->ReadObject(def("v").get());
    ComPtr<_CObject> before = m.store->ReadObject(def(c.name).get());
    // Reads up to the first sign of life: 26 more reads would give the next.
    while (m.gui->callsOf("LifeSignal").empty()) m.store->ReadObject(def("v").get());
    for (int i = 0; i < 26; ++i) {
      std::int32_t place = -1;
      EXPECT_FALSE(reading->RenewFilledObject(c.name, copy.get(), place, 0, 9));
    }
    EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), 1u);
    EXPECT_EQ(m.fillMark(c.name), 0u);
    if (before) {
      ComPtr<_CObject> after = m.store->ReadObject(def(c.name).get());
      EXPECT_TRUE(after->Compare(before.get()));
      EXPECT_EQ(after->ChangeLevel(), before->ChangeLevel());
      EXPECT_EQ(after->LastChangeLevel(), before->LastChangeLevel());
    }
  }
}

// The read that may look instead: a filled variable is looked at in place (the stored one, no
// copy), and answers as ReadObjectMarked where the look declines, the variable is not filled or
// the object is no variable; nothing stored gives nothing. Every such read counts for the sign
// of life once.
TEST(WorkerDBFillMarks, TheReadThatMayLookLooksAtFilledVariablesOnly) {
  Model m;
  m.add({.name = "filled", .value = plat::Variant(1.0), .available = true});
  m.add({.name = "stale", .value = plat::Variant(2.0)});
  m.add("menu", ddoKMenuDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  compute(m, "menu");
  ComPtr<_CObject> written = m.store->ReadObject(def("filled").get());
  written->AttributesAvailable(true);
  reading->WriteFilledObject(written.get(), 5);
  struct Case {
    const char* name;
    bool lookAnswers;
    bool looked;    // the look was called with the stored variable
    bool answered;  // the read answers True
  };
  const Case cases[] = {
      {"filled", true, true, true}, {"filled", false, true, false}, {"stale", true, false, false},
      {"menu", true, false, false}, {"never", true, false, false},
  };
  // Reads up to the first sign of life: from then on every 26th read gives the next.
  while (m.gui->callsOf("LifeSignal").empty()) m.store->ReadObject(def("stale").get());
  int reads = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.lookAnswers ? " (look answers)" : " (look declines)"));
    std::uint32_t mark = 99;
    ComPtr<_CObject> object = makeItem("other", ddoKMenuDef);
    _CVariable* looked = nullptr;
    std::int32_t place = -1;
    const bool answered = reading->ReadObjectMarkedOrLookAt(def(c.name).get(), place, mark, object,
                                                            [&](_CVariable& v) {
                                                              looked = &v;
                                                              return c.lookAnswers;
                                                            });
    ++reads;
    EXPECT_EQ(answered, c.answered);
    EXPECT_EQ(looked != nullptr, c.looked);
    if (c.looked) {  // the stored variable itself, as the save's read looks at it
      _CVariable* stored = nullptr;
      ASSERT_TRUE(plat::query<VXRHCRVH__000Vav::IStoredVariables>(m.db)->ReadStoredVariable(
          def(c.name).get(), [&](_CVariable& v) { stored = &v; }));
      ++reads;
      EXPECT_EQ(looked, stored);
    }
    if (answered) {
      EXPECT_FALSE(object);
      EXPECT_EQ(mark, 0u);
      continue;
    }
    std::uint32_t plainMark = 77;
    ComPtr<_CObject> plain = reading->ReadObjectMarked(def(c.name).get(), plainMark);
    ++reads;
    EXPECT_EQ(mark, plainMark);
    ASSERT_EQ(static_cast<bool>(object), static_cast<bool>(plain));
    if (!plain) continue;
    EXPECT_TRUE(object->Compare(plain.get()));
    EXPECT_EQ(object->AttributesAvailable(), plain->AttributesAvailable());
    EXPECT_EQ(object.get() == plain.get(), std::string_view(c.name) == "menu");
  }
  for (; reads % 26 != 0; ++reads) m.store->ReadObject(def("stale").get());
  EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), static_cast<std::size_t>(1 + reads / 26));
}

// A read by the definition's name is the read by the definition: the same object or answer, mark,
// place, state of the stored object after the read and signs of life, for a filled variable
// (looked at or not), a stale one, another object, nothing stored and a place that names another
// entry.
TEST(WorkerDBFillMarks, AReadByNameIsTheReadByTheDefinition) {
  struct Case {
    const char* name;
    std::int32_t place;  // the place handed in
    bool look;           // the read that may look, its look answering
  };
  const Case cases[] = {
      {"filled", -1, true}, {"filled", -1, false}, {"filled", 0, false},
      {"stale", -1, true},  {"stale", 2, false},   {"menu", -1, true},
      {"menu", -1, false},  {"never", -1, true},   {"never", 1, false},
  };
  testing_support::ScopedManualClock clock;  // both databases' values set at the same times
  Model byDefinition, byName;
  for (Model* m : {&byDefinition, &byName}) {
    m->add({.name = "filled", .value = plat::Variant(1.0), .available = true});
    m->add({.name = "stale", .value = plat::Variant(2.0)});
    m->add("menu", ddoKMenuDef);
    compute(*m, "menu");
    ComPtr<_CObject> written = m->store->ReadObject(def("filled").get());
    written->AttributesAvailable(true);
    plat::query<VXRHCRVH__000Vav::IStoredReading>(m->db)->WriteFilledObject(written.get(), 5);
  }
  for (int round = 0; round < 4; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.place) +
                   (c.look ? " (may look)" : ""));
      struct Read {
        bool answered = false;
        std::uint32_t mark = 99;
        std::int32_t place = 0;
        ComPtr<_CObject> object;
        bool looked = false;
      } reads[2];
      for (Model* m : {&byDefinition, &byName}) {
        Read& r = reads[m == &byName];
        r.place = c.place;
        ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
            plat::query<VXRHCRVH__000Vav::IStoredReading>(m->db);
        const auto look = [&](_CVariable&) {
          r.looked = true;
          return true;
        };
        if (c.look && m == &byName)
          r.answered =
              reading->ReadNamedObjectMarkedOrLookAt(c.name, r.place, r.mark, r.object, look);
        else if (c.look)
          r.answered =
              reading->ReadObjectMarkedOrLookAt(def(c.name).get(), r.place, r.mark, r.object, look);
        else if (m == &byName)
          r.object = reading->ReadNamedObjectMarkedAt(c.name, r.place, r.mark);
        else
          r.object = reading->ReadObjectMarkedAt(def(c.name).get(), r.place, r.mark);
      }
      EXPECT_EQ(reads[0].answered, reads[1].answered);
      EXPECT_EQ(reads[0].looked, reads[1].looked);
      EXPECT_EQ(reads[0].mark, reads[1].mark);
      EXPECT_EQ(reads[0].place, reads[1].place);
      ASSERT_EQ(static_cast<bool>(reads[0].object), static_cast<bool>(reads[1].object));
      if (reads[0].object) {
        EXPECT_TRUE(reads[0].object->Compare(reads[1].object.get()));
        EXPECT_EQ(reads[0].object->AttributesAvailable(), reads[1].object->AttributesAvailable());
        EXPECT_EQ(reads[0].object->ChangeLevel(), reads[1].object->ChangeLevel());
      }
      for (const char* name : {"filled", "stale", "menu"})
        EXPECT_EQ(byDefinition.object(name)->AttributesAvailable(),
                  byName.object(name)->AttributesAvailable());
      EXPECT_EQ(byDefinition.gui->callsOf("LifeSignal").size(),
                byName.gui->callsOf("LifeSignal").size());
      // The filled variable goes stale once in a while, as a written value leaves it.
      if (round == 1 && &c == &cases[0])
        for (Model* m : {&byDefinition, &byName}) m->write("stale", plat::Variant(3.0));
    }
  EXPECT_FALSE(byName.gui->callsOf("LifeSignal").empty());
}

TEST(WorkerDBFillMarks, TheMarkedReadCountsAsAReadForTheLifeSignal) {
  Model m;
  m.add({.name = "v"});
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  std::uint32_t mark = 0;
  for (int i = 0; i < 25; ++i) reading->ReadObjectMarked(def("v").get(), mark);
  EXPECT_TRUE(m.gui->callsOf("LifeSignal").empty());
  m.store->ReadObject(def("v").get());
  EXPECT_EQ(m.gui->callsOf("LifeSignal").size(), 1u);
}

// Asked by a place a former call left, the flag is the one of the command of that name: a place
// of another entry, outside the database or not yet known is put right first.
TEST(WorkerDBStoredReading, CommandInRecursionByPlaceIsWhatTheNamedCommandsFlagSays) {
  Model m;
  m.add({.name = "v"});
  m.add("busy", ddoKCommandDef);
  m.add("idle", ddoKCommandDef);
  m.store->SetCommandInRecursion(def("busy").get(), true);
  m.store->SetVariableInRecursion(def("v").get(), true);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  for (const char* name : {"busy", "BUSY", "idle", "v", "never", ""}) {
    for (std::int32_t from : {-1, 0, 1, 2, 7}) {
      SCOPED_TRACE(std::string(name) + " from " + std::to_string(from));
      std::int32_t place = from;
      EXPECT_EQ(reading->CommandInRecursionAt(place, name), reading->CommandInRecursionNamed(name));
      std::int32_t again = place;
      EXPECT_EQ(reading->CommandInRecursionAt(again, name), reading->CommandInRecursionNamed(name));
      EXPECT_EQ(again, place);
    }
  }
  std::int32_t place = -1;
  EXPECT_TRUE(reading->CommandInRecursionAt(place, "busy"));
  m.store->SetCommandInRecursion(def("busy").get(), false);
  EXPECT_FALSE(reading->CommandInRecursionAt(place, "busy"));
}

// Asked by places kept from call to call, as a search over the command list keeps them, the flag
// follows every way a command's mark comes and goes: the database's own marks, a command object
// written over the stored one (which takes its mark) and one added marked.
TEST(WorkerDBStoredReading, CommandInRecursionByPlaceFollowsEveryWayTheMarkChanges) {
  Model m;
  m.add({.name = "v"});
  m.add("busy", ddoKCommandDef);
  m.add("idle", ddoKCommandDef);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  // A copy of the stored command with the mark given, written over it.
  const auto writeMarked = [&](const char* name, bool marked) {
    ComPtr<_CObject> copy = m.store->ReadObject(def(name).get())->GetCopy();
    copy->MakeCommand()->InRecursion(marked);
    m.store->WriteObject(copy.get());
  };
  const struct {
    const char* what;
    std::function<void()> step;
    std::vector<std::string> marked;
  } kSteps[] = {
      {"nothing marked", [] {}, {}},
      {"a marked copy written", [&] { writeMarked("busy", true); }, {"busy"}},
      {"an unmarked copy written over it", [&] { writeMarked("busy", false); }, {}},
      {"one marked", [&] { m.store->SetCommandInRecursion(def("idle").get(), true); }, {"idle"}},
      {"a marked one written again marked", [&] { writeMarked("idle", true); }, {"idle"}},
      {"a marked one written unmarked", [&] { writeMarked("idle", false); }, {}},
      {"every command marked",
       [&] { m.store->SetCommandInRecursion(nullptr, true); },
       {"busy", "idle"}},
      {"one cleared", [&] { m.store->SetCommandInRecursion(def("busy").get(), false); }, {"idle"}},
      {"every command cleared", [&] { m.store->SetCommandInRecursion(nullptr, false); }, {}},
      {"one marked, then every flag reset",
       [&] {
         m.store->SetCommandInRecursion(def("busy").get(), true);
         m.store->ResetInRecursionFlags();
       },
       {}},
      {"a command added marked",
       [&] {
         ComPtr<_CObject> added = makeItem("late", ddoKCommandDef);
         added->MakeCommand()->InRecursion(true);
         m.store->AddObject(added.get());
       },
       {"late"}},
  };
  std::map<std::string, std::int32_t> places;
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.what);
    s.step();
    for (const char* name : {"busy", "BUSY", "idle", "late", "v", "never"}) {
      SCOPED_TRACE(name);
      const bool marked =
          std::find(s.marked.begin(), s.marked.end(), plat::toLowerAscii(name)) != s.marked.end();
      auto at = places.try_emplace(name, -1).first;
      EXPECT_EQ(reading->CommandInRecursionAt(at->second, name), marked);
      EXPECT_EQ(reading->CommandInRecursionNamed(name), marked);
    }
  }
}

// The read mark set by a place a former call left marks the variable of that name only, as
// SetVariableInReadRecursion does.
TEST(WorkerDBStoredReading, ReadMarkByPlaceIsSetOnTheNamedVariable) {
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading;
  for (const char* name : {"v", "V", "w", "busy", "never"}) {
    for (std::int32_t from : {-1, 0, 1, 2, 7}) {
      SCOPED_TRACE(std::string(name) + " from " + std::to_string(from));
      Model byPlace, byDefinition;
      for (Model* m : {&byPlace, &byDefinition}) {
        m->add({.name = "v"});
        m->add({.name = "w"});
        m->add("busy", ddoKCommandDef);
      }
      reading = plat::query<VXRHCRVH__000Vav::IStoredReading>(byPlace.db);
      std::int32_t place = from;
      reading->SetVariableInReadRecursionAt(place, name, true);
      byDefinition.store->SetVariableInReadRecursion(def(name).get(), true);
      for (const char* asked : {"v", "w"})
        EXPECT_EQ(byPlace.store->IsVariableInReadRecursion(def(asked).get()),
                  byDefinition.store->IsVariableInReadRecursion(def(asked).get()))
            << asked;
      reading->SetVariableInReadRecursionAt(place, name, false);
      EXPECT_FALSE(byPlace.store->IsVariableInReadRecursion(def(name).get()));
    }
  }
}

TEST(WorkerDBReadObject, ConditionalObjectIsRefilledOnceItsDynamicVariableExpires) {
  testing_support::ScopedManualClock clock;
  Model m;
  m.add({.name = "pv", .value = plat::Variant(1.0), .available = true, .dynamic = true});
  m.add("menu", ddoKMenuDef);
  m.db->DetectConditionalObjects(true);
  compute(m, "menu");
  m.db->AddDynamicDependency(def("menu", ddoKMenuDef).get(), def("pv").get());
  m.db->AddDependency(def("menu", ddoKMenuDef).get(), def("pv").get());
  EXPECT_TRUE(m.db->DependsOn(def("menu").get(), def("pv").get()));

  clock->advance(9000);
  EXPECT_TRUE(m.store->ReadObject(def("menu").get())->AttributesAvailable());
  clock->advance(2000);  // past the 10 s of a dynamic variable
  EXPECT_FALSE(m.store->ReadObject(def("menu").get())->AttributesAvailable());
  // The record of the dynamic read is gone; the record of the dependency stays.
  compute(m, "menu");
  EXPECT_TRUE(m.store->ReadObject(def("menu").get())->AttributesAvailable());
  EXPECT_TRUE(m.db->DependsOn(def("menu").get(), def("pv").get()));
}

TEST(WorkerDBReadObject, WritingAReadValueInvalidatesItsReadersThroughArrays) {
  Model m;
  m.add({.name = "index", .value = plat::Variant(1.0), .available = true});
  m.add("array", ddoKArrayDef);
  m.add("menu", ddoKMenuDef);
  m.add("other", ddoKMenuDef);
  m.db->DetectConditionalObjects(true);
  for (const char* n : {"array", "menu", "other"}) compute(m, n);
  m.db->AddDependency(def("array", ddoKArrayDef).get(), def("index").get());
  m.db->AddDependency(def("menu", ddoKMenuDef).get(), def("array", ddoKArrayDef).get());

  m.write("index", plat::Variant(2.0));
  EXPECT_FALSE(m.object("array")->AttributesAvailable());
  EXPECT_FALSE(m.object("menu")->AttributesAvailable());
  EXPECT_TRUE(m.object("other")->AttributesAvailable());
  EXPECT_EQ(m.object("menu")->LastChangeLevel(), m.level() - 1);
}

// ---- WriteValue ------------------------------------------------------------------------------

TEST(WorkerDBWriteValue, ChangeRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    Var variable;
    plat::Variant value;
    bool toBeWritten;
    bool available;
  } cases[] = {
      {"same value while available",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       plat::Variant(std::int32_t{1}),
       false,
       true},
      {"same value once expired",
       {.name = "v", .value = plat::Variant(1.0), .available = false},
       plat::Variant(1.0),
       true,
       true},
      {"new value",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       plat::Variant(2.0),
       true,
       true},
      {"NaN over NaN",
       {.name = "v", .value = plat::Variant(nan), .available = false},
       plat::Variant(nan),
       false,
       false},
      {"NaN over a number",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       plat::Variant(nan),
       true,
       true},
      {"a number over infinity",
       {.name = "v", .value = plat::Variant(inf), .available = true},
       plat::Variant(1.0),
       true,
       true},
      {"text over a number",
       {.name = "v", .value = plat::Variant(1.0), .available = true},
       plat::Variant(std::string("1")),
       true,
       true},
      {"local",
       {.name = "v", .value = plat::Variant(1.0), .local = true},
       plat::Variant(2.0),
       false,
       true},
      {"read-only",
       {.name = "v", .value = plat::Variant(1.0), .writable = false},
       plat::Variant(2.0),
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.add(c.variable);
    const std::int32_t before = m.level();
    m.write("v", c.value);
    ComPtr<_CVariable> v = m.var("v");
    EXPECT_EQ(v->ToBeWritten(), c.toBeWritten);
    EXPECT_EQ(v->Available(), c.available);
    EXPECT_TRUE(v->IsChecked());
    // Changed or not, the level rises, the variable takes it and the GUI shows it.
    EXPECT_EQ(m.level(), before + 1);
    EXPECT_EQ(m.object("v")->LastChangeLevel(), m.level());
    EXPECT_EQ(m.shown(), std::vector<std::string>{"v"});
  }
}

TEST(WorkerDBWriteValue, ValuesDifferAsTheVariantComparisonTellsThemApart) {
  using plat::Variant;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    Variant a, b;
    bool differ;
  } cases[] = {
      {"the same text", Variant("EMULATED"), Variant("EMULATED"), false},
      {"texts of another case", Variant("tag"), Variant("TAG"), true},
      {"texts of other bytes", Variant("tag"), Variant("tah"), true},
      {"the empty text and empty", Variant(""), Variant(), false},
      {"the same whole number", Variant(std::int32_t{7}), Variant(std::int32_t{7}), false},
      {"whole numbers of two sizes", Variant(std::int16_t{7}), Variant(std::int32_t{7}), false},
      {"other whole numbers", Variant(std::int32_t{7}), Variant(std::int32_t{8}), true},
      {"true and minus one", Variant(true), Variant(std::int16_t{-1}), false},
      {"a number and its text", Variant(std::int32_t{1}), Variant("1"), true},
      {"null and null", Variant::null(), Variant::null(), false},
      {"null and a number", Variant::null(), Variant(std::int32_t{1}), false},
      {"NaN and NaN", Variant(nan), Variant(nan), false},
      {"a double and a whole number", Variant(1.0), Variant(std::int32_t{1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VXRHCRVH__000Vav::workerdb::valuesDiffer(c.a, c.b), c.differ);
    EXPECT_EQ(VXRHCRVH__000Vav::workerdb::valuesDiffer(c.b, c.a), c.differ);
  }
}

TEST(WorkerDBWriteValue, UnknownNameFailsWithObjectNotSetAndOtherKindsStayUnchanged) {
  Model m;
  m.add("cmd", ddoKCommandDef);
  const std::int32_t before = m.level();
  EXPECT_EQ(errorOf([&] { m.write("nothing", plat::Variant(1.0)); }), plat::rt::ObjectNotSet);
  m.store->WriteValue(def("cmd").get(), plat::Variant(1.0));
  EXPECT_EQ(m.level(), before);
  EXPECT_TRUE(m.shown().empty());
}

TEST(WorkerDBWriteValue, DynAvailTimeIsNeverToBeWrittenAndSpreadsItsTime) {
  Model m;
  m.add({.name = "v"});
  m.add({.name = "__VXR__DynAvailTime", .value = plat::Variant(std::int32_t{10})});
  m.write("__VXR__DynAvailTime", plat::Variant(std::int32_t{30}));
  EXPECT_FALSE(m.var("__VXR__DynAvailTime")->ToBeWritten());
  EXPECT_TRUE(m.var("__VXR__DynAvailTime")->Available());
  EXPECT_EQ(m.db->DynAvailTime(), 30);
  EXPECT_EQ(m.var("v")->DynAvailability(), 30);

  m.write("__VXR__DynAvailTime", plat::Variant(std::int32_t{0}));
  EXPECT_EQ(m.db->DynAvailTime(), -1);
  EXPECT_EQ(m.var("v")->DynAvailability(), -1);
  EXPECT_FALSE(m.var("__VXR__DynAvailTime")->ToBeWritten());

  ComPtr<_CObject> o = m.store->ReadObject(def("__VXR__DynAvailTime").get());
  o->MakeVariable()->ToBeWritten(true);
  m.store->WriteObject(o.get());
  EXPECT_FALSE(o->MakeVariable()->ToBeWritten());
}

TEST(WorkerDBWriteValue, InvokeFunctionIdStartsAJobOnEveryNonZeroWrite) {
  Model m;
  auto provider = plat::makeObject<testing_support::BusinessObjectDouble>();
  m.db->ModelProvider(provider.get());
  m.add({.name = "__VXR__INVOKEFUNCTIONID", .type = ddvTInt});
  for (std::int32_t request : {-1, -1, 0, 7})
    m.write("__VXR__INVOKEFUNCTIONID", plat::Variant(request));
  // "StartOnlineJob <request> INTERNAL<a GUID without braces>", a new one each time.
  const std::vector<std::string>& calls = provider->calls();
  ASSERT_EQ(calls.size(), 3u);
  const std::string prefixes[] = {"StartOnlineJob -1 INTERNAL", "StartOnlineJob -1 INTERNAL",
                                  "StartOnlineJob 7 INTERNAL"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[i].rfind(prefixes[i], 0), 0u) << calls[i];
    EXPECT_EQ(calls[i].size(), prefixes[i].size() + 36u) << calls[i];
  }
  EXPECT_NE(calls[0], calls[1]);

  // A value that is no number is stored, then fails before the GUI hears of it.
  const std::size_t shown = m.shown().size();
  EXPECT_EQ(errorOf([&] { m.write("__VXR__INVOKEFUNCTIONID", plat::Variant(std::string("x"))); }),
            plat::rt::TypeMismatch);
  EXPECT_EQ(m.shown().size(), shown);
}

TEST(WorkerDBWriteValue, SynchronousModeWritesThroughOrMarksTheDataSetNotSynchronized) {
  const struct {
    bool emulate;
    Var variable;
    std::vector<std::string> kernelCalls;
    bool synchronized;
  } cases[] = {
      {false, {.name = "v"}, {"GetVariable __VXR__OnlineMode", "WriteVariable v 2"}, true},
      {true, {.name = "v"}, {"GetVariable __VXR__OnlineMode"}, false},
      {false, {.name = "v", .local = true}, {"GetVariable __VXR__OnlineMode"}, true},
  };
  for (const auto& c : cases) {
    Model m;
    m.add({.name = "__VXR__OnlineMode",
           .value = plat::Variant(std::int16_t{1}),
           .local = true,
           .type = ddvTEnumerator});
    m.add(c.variable);
    m.data->IsSynchronized(true);
    m.comm->Emulate(c.emulate);
    m.data->SynchronousMode(true);
    m.write("v", plat::Variant(2.0));
    EXPECT_EQ(m.kernel->calls, c.kernelCalls) << c.emulate;
    EXPECT_EQ(m.data->IsSynchronized(), c.synchronized) << c.emulate;
  }
}

// ---- WriteObject -----------------------------------------------------------------------------

TEST(WorkerDBWriteObject, LevelsOfACopyFromTheOtherDataSetAreNotTakenOver) {
  Model m;
  m.add({.name = "v"});
  m.write("v", plat::Variant(1.0));
  const std::int32_t lastChange = m.object("v")->LastChangeLevel();
  ComPtr<_CObject> foreign = m.store->ReadObject(def("v").get());
  foreign->ChangeLevel(m.level() + 100);
  foreign->LastChangeLevel(m.level() + 100);
  m.store->WriteObject(foreign.get());
  EXPECT_EQ(m.object("v")->ChangeLevel(), m.level());  // computed at the current level
  EXPECT_EQ(m.object("v")->LastChangeLevel(), lastChange);
}

// A written copy keeps a last change level of this data set; one it lacks (0) it takes from the
// stored variable where that has a type, and one from the other data set (above this store's
// level) it never keeps, whatever the copy's change level is.
TEST(WorkerDBWriteObject, ALastChangeLevelTheCopyLacksOrBringsFromTheOtherDataSetIsTheStoredOne) {
  enum class Last { Stored, Zero, Own };
  struct Case {
    const char* name;
    enumDDVariableType type;
    std::int32_t changeAbove;  // the copy's change level: 0, or this many above the store's
    std::int32_t lastAbove;    // the copy's last change level: 0, -1 (one of this data set),
                               // or this many above the store's
    Last expected;
  };
  const Case cases[] = {
      {"lacking, typed", ddvTFloat, 1, 0, Last::Stored},
      {"lacking, typed, no change level", ddvTFloat, 0, 0, Last::Stored},
      {"lacking, typed, change level of the other set", ddvTFloat, 100, 0, Last::Stored},
      {"lacking, untyped", ddvTUndefined, 1, 0, Last::Zero},
      {"lacking, untyped, change level of the other set", ddvTUndefined, 100, 0, Last::Zero},
      {"of the other set", ddvTFloat, 0, 100, Last::Stored},
      {"of the other set, untyped", ddvTUndefined, 100, 100, Last::Stored},
      {"of this set", ddvTFloat, 0, -1, Last::Own},
      {"of this set, change level of the other set", ddvTUndefined, 100, -1, Last::Own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    m.add({.name = "v", .type = c.type});
    m.add({.name = "other"});
    m.write("v", plat::Variant(1.0));
    m.write("other", plat::Variant(2.0));
    const std::int32_t storedLast = m.object("v")->LastChangeLevel();
    ASSERT_NE(storedLast, 0);
    ASSERT_LT(storedLast, m.level());
    ComPtr<_CObject> copy = m.store->ReadObject(def("v").get());
    const std::int32_t level = m.level();
    copy->ChangeLevel(c.changeAbove == 0 ? 0 : level + c.changeAbove);
    const std::int32_t own = level;  // a level of this data set other than the stored one
    copy->LastChangeLevel(c.lastAbove == 0 ? 0 : c.lastAbove < 0 ? own : level + c.lastAbove);
    m.store->WriteObject(copy.get());
    const std::int32_t expected = c.expected == Last::Stored ? storedLast
                                  : c.expected == Last::Zero ? 0
                                                             : own;
    EXPECT_EQ(m.object("v")->LastChangeLevel(), expected);
    EXPECT_EQ(m.object("v")->ChangeLevel(), m.level());
  }
}

// A copy written back that carries one or both of the stored levels as they are: the last change
// level it carries as stored stays, one it lacks (0) is the stored one where the variable has a
// type, and one of the other data set is never kept; the change level is the store's.
TEST(WorkerDBWriteObject, ACopyCarryingStoredLevelsKeepsThemAndTakesTheOneItLacks) {
  enum class Level { AsStored, Zero, OtherSet };
  struct Case {
    const char* name;
    enumDDVariableType type;
    bool valueWritten;  // else the stored levels are those of a variable never written
    Level change;       // the copy's change level
    Level last;         // the copy's last change level
  };
  const Case cases[] = {
      {"both as stored", ddvTFloat, true, Level::AsStored, Level::AsStored},
      {"both as stored, never written", ddvTFloat, false, Level::AsStored, Level::AsStored},
      {"both as stored, never written, untyped", ddvTUndefined, false, Level::AsStored,
       Level::AsStored},
      {"change as stored, last lacking", ddvTFloat, true, Level::AsStored, Level::Zero},
      {"change as stored, last lacking, untyped", ddvTUndefined, true, Level::AsStored,
       Level::Zero},
      {"change as stored, last of the other set, untyped", ddvTUndefined, true, Level::AsStored,
       Level::OtherSet},
      {"last as stored, change lacking, untyped", ddvTUndefined, true, Level::Zero,
       Level::AsStored},
      {"last as stored, change of the other set", ddvTFloat, true, Level::OtherSet,
       Level::AsStored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    m.add({.name = "v", .type = c.type});
    m.add({.name = "other"});
    if (c.valueWritten) m.write("v", plat::Variant(1.0));
    m.write("other", plat::Variant(2.0));
    const std::int32_t storedLast = m.object("v")->LastChangeLevel();
    ASSERT_EQ(storedLast != 0, c.valueWritten);
    ComPtr<_CObject> copy = m.store->ReadObject(def("v").get());
    const auto levelOf = [&](Level l, std::int32_t asStored) {
      return l == Level::AsStored ? asStored : l == Level::Zero ? 0 : m.level() + 100;
    };
    copy->ChangeLevel(levelOf(c.change, copy->ChangeLevel()));
    copy->LastChangeLevel(levelOf(c.last, copy->LastChangeLevel()));
    m.store->WriteObject(copy.get());
    const bool takesStored = c.last != Level::Zero || c.type != ddvTUndefined;
    EXPECT_EQ(m.object("v")->LastChangeLevel(), takesStored ? storedLast : 0);
    EXPECT_EQ(m.object("v")->ChangeLevel(), m.level());
  }
}

// The availability time variable written back as an object leaves the object written available
// and not to be written; another variable's object written back is left as it was written.
TEST(WorkerDBWriteObject, TheAvailabilityTimeVariableWrittenBackIsAvailableAndNotToBeWritten) {
  constexpr std::string_view kAvailabilityTime = "__VXR__DynAvailTime";
  for (const std::string_view name : {kAvailabilityTime, std::string_view("plain")}) {
    SCOPED_TRACE(name);
    Model m;
    m.add({.name = std::string(kAvailabilityTime), .value = plat::Variant(std::int32_t{10})});
    m.add({.name = "plain", .value = plat::Variant(1.0)});
    ComPtr<_CObject> copy = m.store->ReadObject(def(name).get());
    ComPtr<_CVariable> written = copy->MakeVariable();
    written->Available(false);
    written->ToBeWritten(true);
    m.store->WriteObject(copy.get());
    const bool availabilityTime = name == kAvailabilityTime;
    EXPECT_EQ(written->Available(), availabilityTime);
    EXPECT_EQ(written->ToBeWritten(), !availabilityTime);
  }
}

// A variable written back as an object with a changed value, or no longer to be written where the
// stored one is, raises the change level and invalidates what read it, while conditional objects
// are detected; the same value written back, or any write without the detection, does neither.
TEST(WorkerDBWriteObject, AChangeWrittenBackInvalidatesItsReadersOnlyWhileConditionsAreDetected) {
  enum class Written { OtherValue, SameValue, NoLongerToBeWritten };
  struct Case {
    const char* name;
    bool detected;
    Written written;
    bool invalidates;
  };
  const Case cases[] = {
      {"other value", true, Written::OtherValue, true},
      {"same value", true, Written::SameValue, false},
      {"no longer to be written", true, Written::NoLongerToBeWritten, true},
      {"other value, not detected", false, Written::OtherValue, false},
      {"no longer to be written, not detected", false, Written::NoLongerToBeWritten, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    m.add({.name = "index", .value = plat::Variant(1.0), .available = true});
    m.add("menu", ddoKMenuDef);
    m.db->DetectConditionalObjects(c.detected);
    if (c.written == Written::NoLongerToBeWritten)
      m.store->SetVariableToBeWritten(def("index").get(), true);
    compute(m, "menu");
    m.db->AddDependency(def("menu", ddoKMenuDef).get(), def("index").get());
    ComPtr<_CObject> copy = m.store->ReadObject(def("index").get());
    ComPtr<_CVariable> written = copy->MakeVariable();
    if (c.written == Written::OtherValue) written->Value(plat::Variant(2.0));
    if (c.written == Written::NoLongerToBeWritten) written->ToBeWritten(false);
    const std::int32_t before = m.level();
    m.store->WriteObject(copy.get());
    EXPECT_EQ(m.level(), before + (c.invalidates ? 1 : 0));
    EXPECT_EQ(m.object("menu")->AttributesAvailable(), !c.invalidates);
  }
}

TEST(WorkerDBWriteObject, AvailabilityIsSettledBeforeStoring) {
  Model m;
  m.add({.name = "local", .local = true});
  m.add({.name = "device"});
  m.add({.name = "writeOnly", .readable = false});
  for (const char* n : {"local", "device", "writeOnly"}) {
    ComPtr<_CObject> o = m.store->ReadObject(def(n).get());
    o->MakeVariable()->DynAvailability(3);
    m.store->WriteObject(o.get());
  }
  EXPECT_TRUE(m.var("local")->Available());
  EXPECT_FALSE(m.var("device")->Available());
  EXPECT_EQ(m.var("device")->DynAvailability(), 10);
  EXPECT_FALSE(m.var("writeOnly")->Available());
}

TEST(WorkerDBWriteObject, UnknownNameFailsWithInvalidCallAndChangesNothing) {
  Model m;
  const std::int32_t before = m.level();
  EXPECT_EQ(errorOf([&] { m.store->WriteObject(makeVariable({.name = "x"})->MakeObject().get()); }),
            plat::rt::InvalidCall);
  EXPECT_EQ(m.level(), before);
}

// ---- data-item lists -------------------------------------------------------------------------

ComPtr<_CDataItemList> itemsOf(std::vector<std::variant<plat::Variant, std::string>> items) {
  ComPtr<_CDataItemList> list = create<_CDataItemList>();
  for (const auto& i : items) {
    ComPtr<_CDataItem> item = create<_CDataItem>();
    if (const auto* name = std::get_if<std::string>(&i)) {
      item->Initialize(dddiTDefinition);
      item->Definition(def(*name).get());
    } else {
      item->Initialize(dddiTValue);
      item->Value(std::get<plat::Variant>(i));
    }
    list->Add(item.get(), 0, 0);
  }
  return list;
}

TEST(WorkerDBDataItems, ReadValuesTakesConstantsAndStoredValues) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(4.5)});
  EXPECT_EQ(m.store->ReadValues(itemsOf({}).get())->Count(), 0);
  ComPtr<_CValueList> values =
      m.store->ReadValues(itemsOf({plat::Variant(std::int32_t{7}), std::string("v")}).get());
  ASSERT_EQ(values->Count(), 2);
  EXPECT_EQ(values->Item(plat::Variant(1)).toI4(), 7);
  EXPECT_EQ(values->Item(plat::Variant(2)).toR8(), 4.5);
  EXPECT_EQ(errorOf([&] { m.store->ReadValues(itemsOf({std::string("x")}).get()); }),
            plat::rt::InvalidCall);
}

TEST(WorkerDBDataItems, WriteValuesSkipsConstantItems) {
  Model m;
  m.add({.name = "v", .value = plat::Variant(1.0)});
  ComPtr<_CValueList> values = create<_CValueList>();
  values->Add(plat::Variant(99.0), 0, 0);
  values->Add(plat::Variant(2.0), 0, 0);
  m.store->WriteValues(itemsOf({plat::Variant(std::int32_t{7}), std::string("v")}).get(),
                       values.get());
  EXPECT_EQ(m.var("v")->Value().toR8(), 2.0);
  EXPECT_TRUE(m.var("v")->ToBeWritten());
}

}  // namespace
}  // namespace workerdb_tests
