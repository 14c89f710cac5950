// The worker database's object store: names without case, positions and kinds, the change
// counter, availability times taken from host variables, dependency records and the
// recursion flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/error_of.h"

namespace workerdb_tests {
namespace {

using testing_support::errorOf;

TEST(WorkerDBStore, SecondObjectOfANameInAnotherCaseIsDroppedSilently) {
  Model m;
  m.add({.name = "Level", .value = plat::Variant(1.5)});
  m.add({.name = "LEVEL", .value = plat::Variant(9.0)});
  EXPECT_EQ(m.store->Count(), 1);
  EXPECT_EQ(m.var("level")->Value().toR8(), 1.5);
  EXPECT_EQ(m.object("level")->ObjectDefinition()->Name(), "Level");
}

TEST(WorkerDBStore, NamesMatchWithoutCaseOfLettersOnly) {
  const struct {
    std::string_view stored, asked;
    bool found;
  } cases[] = {
      {"Level", "LEVEL", true},
      {"Level", "level", true},
      {"Level", "Leve1", false},
      {"Level", "Level ", false},
      {"Level", "Leve", false},
      {"a@[", "A@[", true},
      {"a@", "a`", false},  // the neighbours of the letters are not folded
      {"a[", "a{", false},
      {"z_Z", "Z_z", true},
      {"TransmitterVariableCode_1", "TRANSMITTERVARIABLECODE_1", true},
      {"TransmitterVariableCode_1", "TransmitterVariableCode_2", false},
      {"TransmitterVariableCodes", "TransmitterVariableCode_", false},
      {"Dämpfung", "DÄMPFUNG", true},
      {"Dämpfung", "dämpfung", true},
      {"Dämpfung", "Dampfung", false},
      {"Maß", "MASS", false},
      {"Maß", "MAß", true},
      {"\xC4"
       "bc",
       "\xE4"
       "BC",
       false},  // ill-formed bytes stay as they are
      {"\xC4"
       "bc",
       "\xC4"
       "BC",
       true},
  };
  for (const auto& c : cases) {
    Model m;
    m.add({.name = std::string(c.stored)});
    EXPECT_EQ(errorOf([&] { m.store->Object(plat::Variant(std::string(c.asked))); }) == 0, c.found)
        << c.stored << " / " << c.asked;
  }
}

// Many names, some with bytes beyond ASCII, filed while the store grows: each is found by a
// name in another case as the object registered under it, and a second object of that name
// is still dropped.
TEST(WorkerDBStore, EveryNameOfALargeStoreIsFoundWithoutCase) {
  Model m;
  const auto nameOf = [](int i) {
    return (i % 7 == 0 ? std::string("Dämpfung_") : std::string("Level_")) + std::to_string(i);
  };
  const auto upper = [](std::string s) {
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (auto at = s.find("ä"); at != std::string::npos) s.replace(at, 2, "Ä");
    return s;
  };
  constexpr int kNames = 1500;
  for (int i = 0; i < kNames; ++i) m.add({.name = nameOf(i), .value = plat::Variant(double(i))});
  for (int i = 0; i < kNames; i += 3)
    m.add({.name = upper(nameOf(i)), .value = plat::Variant(-1.0)});
  EXPECT_EQ(m.store->Count(), kNames);
  for (int i = 0; i < kNames; ++i) {
    ASSERT_EQ(m.object(upper(nameOf(i)))->ObjectDefinition()->Name(), nameOf(i));
    ASSERT_EQ(m.var(nameOf(i))->Value().toR8(), double(i));
  }
  EXPECT_NE(errorOf([&] { m.store->Object(plat::Variant(std::string("Level_1500"))); }), 0);
}

// Stores of the process register the same names (each store views names it shares with the
// others): each keeps every name as it was registered, through a rename of the registered
// definition and after the other stores are gone.
TEST(WorkerDBStore, RegisteredNamesOutliveOtherStoresAndRenames) {
  const std::vector<std::string> names = {
      "Level", "TransmitterVariableCode_1",           "Dämpfung",   "",
      "x",     "UpperRangeValueOfThePrimaryVariable", "lower_range"};
  const auto keys = [](const plat::Collection& c) {
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= c.Count(); ++i) out.push_back(c.KeyAt(i));
    return out;
  };
  auto kept = std::make_unique<Model>();
  std::vector<ComPtr<_CObject>> registered;
  {
    auto first = std::make_unique<Model>();
    for (const std::string& n : names) first->add({.name = n});
    for (const std::string& n : names) {
      registered.push_back(makeVariable({.name = n})->MakeObject());
      kept->store->AddObject(registered.back().get());
    }
    ASSERT_EQ(keys(*first->db->GetObjectsByKind(ddoKVariableDef)), names);
  }
  for (const ComPtr<_CObject>& o : registered) {
    const std::string was = o->ObjectDefinition()->Name();
    o->ObjectDefinition()->Name(was + "_renamed");
  }
  EXPECT_EQ(keys(*kept->db->GetObjectsByKind(ddoKVariableDef)), names);
  for (const std::string& n : names) EXPECT_EQ(errorOf([&] { kept->object(n); }), 0) << n;
  EXPECT_NE(errorOf([&] { kept->object("Level_renamed"); }), 0);
}

// A byte beyond ASCII anywhere in a name (within or after its first eight bytes, or in the
// last) files it folded: the name in another case, that letter too, finds it.
TEST(WorkerDBStore, ANameWithALetterBeyondAsciiAtAnyPlaceIsFoundInAnotherCase) {
  const std::string letters = "abcdefghijklmnopqrst";
  for (std::size_t at = 0; at <= letters.size(); ++at) {
    const std::string name = letters.substr(0, at) + "ä" + letters.substr(at);
    std::string asked = name;
    for (char& c : asked)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    asked.replace(at, 2, "Ä");
    Model m;
    m.add({.name = name, .value = plat::Variant(double(at))});
    ASSERT_EQ(errorOf([&] { m.object(asked); }), 0) << name;
    EXPECT_EQ(m.var(asked)->Value().toR8(), double(at)) << name;
  }
}

// Stores that register one name in different cases each keep it as they registered it.
TEST(WorkerDBStore, StoresKeepTheCaseOfTheNamesTheyRegistered) {
  const std::vector<std::string> spellings = {"PrimaryValue", "PRIMARYVALUE", "primaryvalue",
                                              "Dämpfung", "DÄMPFUNG"};
  std::vector<std::unique_ptr<Model>> models;
  for (const std::string& n : spellings) {
    models.push_back(std::make_unique<Model>());
    models.back()->add({.name = n});
  }
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    const std::shared_ptr<plat::Collection> c = models[i]->db->GetObjectsByKind(ddoKVariableDef);
    ASSERT_EQ(c->Count(), 1);
    EXPECT_EQ(c->KeyAt(1), spellings[i]);
    EXPECT_EQ(models[i]->object(spellings[i])->ObjectDefinition()->Name(), spellings[i]);
  }
}

// A name asked again and again from one text (a caller's buffer, a definition's name) is looked
// up as the text reads at each call: rewritten in place to another name, to the same name in
// another case, to a shorter or an unknown name, it finds what it names then, by name and by a
// place not known.
TEST(WorkerDBStore, ANameAskedAgainFromOneTextFindsWhatItNamesAtEachCall) {
  Model m;
  m.add({.name = "Level"});
  m.add({.name = "Lever"});
  m.add("Busy", ddoKCommandDef);
  m.add("Bush", ddoKCommandDef);
  m.store->SetCommandInRecursion(def("Busy").get(), true);
  ComPtr<VXRHCRVH__000Vav::IStoredReading> reading =
      plat::query<VXRHCRVH__000Vav::IStoredReading>(m.db);
  const struct {
    const char* text;
    std::int32_t place;  // -1: none
    bool inRecursion;
  } steps[] = {
      {"Busy", 2, true},   {"Bush", 3, false},  {"Busy", 2, true},   {"BUSY", 2, true},
      {"Bus", -1, false},  {"Busx", -1, false}, {"Level", 0, false}, {"Busy", 2, true},
      {"Lever", 1, false}, {"bush", 3, false},  {"Busy", 2, true},   {"", -1, false},
  };
  std::string text;
  text.reserve(64);
  const char* const at = text.data();
  for (int round = 0; round < 2; ++round)
    for (const auto& s : steps) {
      SCOPED_TRACE(std::string(s.text) + " round " + std::to_string(round));
      text.assign(s.text);
      ASSERT_EQ(text.data(), at);
      EXPECT_EQ(reading->CommandInRecursionNamed(text), s.inRecursion);
      std::int32_t place = -1;
      EXPECT_EQ(reading->CommandInRecursionAt(place, text), s.inRecursion);
      EXPECT_EQ(place, s.place);
    }
  // The variable flags set through the text land on the variable it names at that call.
  for (const char* name : {"Level", "Lever", "LEVER"}) {
    text.assign(name);
    std::int32_t place = -1;
    reading->SetVariableInRecursionAt(place, text, true);
    EXPECT_EQ(place, text == "Level" ? 0 : 1) << name;
    EXPECT_TRUE(m.store->IsVariableInRecursion(def(name).get())) << name;
    reading->SetVariableInRecursionAt(place, text, false);
  }
  EXPECT_FALSE(m.store->IsVariableInRecursion(def("Level").get()));
  EXPECT_FALSE(m.store->IsVariableInRecursion(def("Lever").get()));

  // A definition renamed between reads reads the object of its name now.
  m.write("Level", plat::Variant(1.0));
  m.write("Lever", plat::Variant(2.0));
  ComPtr<_CDefinition> d = def("Level");
  for (const char* name : {"Level", "Lever", "LEVEL", "Levee", "Lever"}) {
    d->Name(name);
    const ComPtr<_CObject> read = m.store->ReadObject(d.get());
    const std::string_view asked = name;
    if (asked == "Levee") {
      EXPECT_FALSE(read) << name;
      continue;
    }
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->MakeVariable()->Value().toR8(), asked == "Lever" ? 2.0 : 1.0) << name;
  }
}

TEST(WorkerDBStore, ObjectHandsOutCopies) {
  Model m;
  m.add({.name = "Level", .value = plat::Variant(1.5)});
  m.var("Level")->Value(plat::Variant(7.0));
  m.object("Level")->ChangeLevel(99);
  EXPECT_EQ(m.var("Level")->Value().toR8(), 1.5);
  EXPECT_NE(m.object("Level")->ChangeLevel(), 99);
}

TEST(WorkerDBStore, ObjectFailsOutsideThePositionsAndForUnknownNames) {
  Model m;
  m.add({.name = "a"});
  m.add("cmd", ddoKCommandDef);
  const struct {
    plat::Variant index;
    std::int32_t error;
  } cases[] = {
      {plat::Variant(std::int32_t{0}), plat::rt::SubscriptOutOfRange},
      {plat::Variant(std::int32_t{3}), plat::rt::SubscriptOutOfRange},
      {plat::Variant(std::string("nothing")), plat::rt::InvalidCall},
      {plat::Variant(std::int32_t{2}), 0},
      {plat::Variant(std::string("CMD")), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(errorOf([&] { m.store->Object(c.index); }), c.error) << c.index.toText();
}

TEST(WorkerDBStore, FindNextObjectWalksByKind) {
  Model m;
  m.add({.name = "v1"});
  m.add("c1", ddoKCommandDef);
  m.add({.name = "v2"});
  const struct {
    std::int32_t start;
    std::optional<enumDDObjectKind> kind;
    std::int32_t found;
  } cases[] = {
      {1, ddoKVariableDef, 1}, {2, ddoKVariableDef, 3}, {4, ddoKVariableDef, -1},
      {1, ddoKCommandDef, 2},  {3, ddoKCommandDef, -1}, {2, std::nullopt, 3},
      {9, ddoKMenuDef, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(m.store->FindNextObject(c.start, c.kind), c.found) << c.start;
  EXPECT_EQ(errorOf([&] { m.store->FindNextObject(0, ddoKVariableDef); }),
            plat::rt::SubscriptOutOfRange);

  Model empty;
  for (std::int32_t k = ddoKVariableDef; k <= ddoKMax; ++k)
    EXPECT_EQ(empty.store->FindNextObject(1, static_cast<enumDDObjectKind>(k)), -1);
  EXPECT_EQ(empty.store->FindNextObject(1), -1);
  // Start 0 is not above the count: its lookup fails even on an empty store.
  EXPECT_EQ(errorOf([&] { empty.store->FindNextObject(0); }), plat::rt::SubscriptOutOfRange);
}

TEST(WorkerDBStore, ASingleStorageNameMayBeTheMarkAlone) {
  Model m;
  for (const char* name : {"VXRsingleStorage_", "VXRsingleStorage", "XRsingleStorage_",
                           "aVXRsingleStorage_", "VXRsingleStorage_b", "VXRsingleStorageX_"})
    m.add({.name = name});
  const std::shared_ptr<plat::Collection> found = m.db->GetSingleStorageDefinitions();
  std::vector<std::string> keys;
  for (std::int32_t i = 1; i <= found->Count(); ++i) keys.push_back(found->KeyAt(i));
  EXPECT_EQ(keys, (std::vector<std::string>{"VXRsingleStorage_", "aVXRsingleStorage_",
                                            "VXRsingleStorage_b"}));
}

TEST(WorkerDBStore, DefinitionListsByKindAndSingleStorageNames) {
  Model m;
  m.add({.name = "mVXRsingleStorage_x"});
  m.add({.name = "mvxrsinglestorage_x2"});
  m.add("cVXRsingleStorage_y", ddoKCommandDef);
  m.add({.name = "plain"});

  auto keys = [](const plat::Collection& c) {
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= c.Count(); ++i) out.push_back(c.KeyAt(i));
    return out;
  };
  EXPECT_EQ(keys(*m.db->GetSingleStorageDefinitions()),
            std::vector<std::string>{"mVXRsingleStorage_x"});
  EXPECT_EQ(keys(*m.db->GetObjectsByKind(ddoKVariableDef)),
            (std::vector<std::string>{"mVXRsingleStorage_x", "mvxrsinglestorage_x2", "plain"}));
  EXPECT_EQ(keys(*m.db->GetObjectsByKind(ddoKCommandDef)),
            std::vector<std::string>{"cVXRsingleStorage_y"});
  EXPECT_EQ(m.db->GetObjectsByKind(-1)->Count(), 0);
  ComPtr<_CDefinition> first =
      plat::query<_CDefinition>(m.db->GetObjectsByKind(0)->Item(plat::Variant(1)).objectPtr());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Kind(), ddoKVariableDef);
}

TEST(WorkerDBStore, NewEnumYieldsTheLiveObjectsInStoreOrder) {
  Model m;
  m.add({.name = "v1"});
  m.add("c1", ddoKCommandDef);
  ComPtr<plat::IEnumVariant> e = m.store->NewEnum();
  std::vector<std::string> names;
  plat::Variant item;
  std::uint32_t fetched = 0;
  while (e->Next(1, &item, &fetched) == plat::S_OK && fetched == 1) {
    ComPtr<_CObject> o = plat::query<_CObject>(item.objectPtr());
    names.push_back(o->ObjectDefinition()->Name());
    o->ChangeLevel(77);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"v1", "c1"}));
  EXPECT_EQ(m.object("c1")->ChangeLevel(), 77);
}

TEST(WorkerDBStore, ChangeCounterRunsTo2000000001ThenStartsAgain) {
  Model m;
  m.add({.name = "v"});
  m.add("c", ddoKCommandDef);
  m.data->IsDirty(false);
  m.jumpChangeLevel(2000000000);
  m.write("v", plat::Variant(1.0));
  EXPECT_EQ(m.level(), 2000000001);
  EXPECT_EQ(m.object("v")->LastChangeLevel(), 2000000001);

  m.write("v", plat::Variant(2.0));  // the reset: the write stamps the new level 1
  EXPECT_EQ(m.level(), 1);
  EXPECT_EQ(m.object("v")->LastChangeLevel(), 1);
  EXPECT_EQ(m.object("c")->ChangeLevel(), 0);
  EXPECT_EQ(m.object("c")->LastChangeLevel(), 0);
  EXPECT_TRUE(m.data->IsDirty());  // the clean level went back to 0
}

TEST(WorkerDBStore, HostAvailabilityTimeSpreadsWhenAvailable) {
  const struct {
    const char* name;
    double value;
    bool available;
    std::int32_t storeTime;     // the database's time afterwards
    std::int32_t variableTime;  // the other variable's time afterwards
    double hostValue;           // the host variable's value afterwards
  } cases[] = {
      {"__VXR__DynAvailTime", 30, true, 30, 30, 30},
      {"__VXR__DynAvailTime", 0, true, -1, -1, 0},
      {"__VXR__DynAvailTime", 30, false, 10, 10, 10},
      {"__VXR__StaticAvailTime", 30, true, 30, 30, 30},
      {"__VXR__StaticAvailTime", 30, false, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
    Model m;
    m.add({.name = "other"});
    m.add({.name = c.name, .value = plat::Variant(c.value), .available = c.available});
    const bool dynamic = std::string_view(c.name) == "__VXR__DynAvailTime";
    EXPECT_EQ(dynamic ? m.db->DynAvailTime() : 0, dynamic ? c.storeTime : 0);
    ComPtr<_CVariable> other = m.var("other");
    EXPECT_EQ(dynamic ? other->DynAvailability() : other->Availability(), c.variableTime);
    EXPECT_EQ(m.var(c.name)->Value().toR8(), c.hostValue);
  }
}

TEST(WorkerDBStore, DependsOnEitherRecord) {
  const struct {
    const char* record;  // "dynamic", "dependency" or ""
    const char* a;
    const char* b;
    bool dependsAB;
  } cases[] = {
      {"", "A", "B", false},        {"dynamic", "A", "B", true},    {"dependency", "A", "B", true},
      {"dynamic", "A", "C", false}, {"dependency", "a", "b", true},
  };
  for (const auto& c : cases) {
    Model m;
    if (std::string_view(c.record) == "dynamic")
      m.db->AddDynamicDependency(def(c.a).get(), def(c.b).get());
    if (std::string_view(c.record) == "dependency")
      m.db->AddDependency(def(c.a).get(), def(c.b).get());
    EXPECT_EQ(m.db->DependsOn(def("A").get(), def("B").get()), c.dependsAB)
        << c.record << " " << c.a << " " << c.b;
  }
}

TEST(WorkerDBStore, DetectingConditionalObjectsClearsEveryComputedObject) {
  Model m;
  m.add({.name = "v"});
  m.add("c", ddoKCommandDef);
  for (const char* n : {"v", "c"}) {
    ComPtr<_CObject> o = m.store->ReadObject(def(n).get());
    o->AttributesAvailable(true);
    m.store->WriteObject(o.get());
  }
  m.db->DetectConditionalObjects(false);
  EXPECT_TRUE(m.object("c")->AttributesAvailable());
  m.db->DetectConditionalObjects(true);
  EXPECT_FALSE(m.object("c")->AttributesAvailable());
  EXPECT_FALSE(m.object("v")->AttributesAvailable());
}

TEST(WorkerDBStore, StaticObjectsByNameWithoutCase) {
  Model m;
  EXPECT_FALSE(m.db->IsStaticObject(def("menu").get()));
  m.db->StaticObjects()->Add(plat::Variant(std::string("Menu")),
                             plat::Variant(std::string("Menu")));
  EXPECT_TRUE(m.db->IsStaticObject(def("MENU").get()));
  EXPECT_FALSE(m.db->IsStaticObject(nullptr));
  m.db->StaticObjects(nullptr);
  EXPECT_FALSE(m.db->IsStaticObject(def("menu").get()));
  EXPECT_EQ(m.db->StaticObjects()->Count(), 0);
}

// ---- recursion flags ---------------------------------------------------------------------------

struct FlagMembers {
  const char* what;
  void (IDDWorkerDB::*set)(_CDefinition*, bool);
  bool (IDDWorkerDB::*is)(_CDefinition*);
  enumDDObjectKind kind;
  bool clearedByReset;
};

const FlagMembers kFlagMembers[] = {
    {"command", &IDDWorkerDB::SetCommandInRecursion, &IDDWorkerDB::IsCommandInRecursion,
     ddoKCommandDef, true},
    {"variable", &IDDWorkerDB::SetVariableInRecursion, &IDDWorkerDB::IsVariableInRecursion,
     ddoKVariableDef, true},
    {"read", &IDDWorkerDB::SetVariableInReadRecursion, &IDDWorkerDB::IsVariableInReadRecursion,
     ddoKVariableDef, true},
    {"refresh", &IDDWorkerDB::SetRefreshInRecursion, &IDDWorkerDB::IsRefreshInRecursion,
     ddoKRefreshDef, false},
    {"unit", &IDDWorkerDB::SetUnitInRecursion, &IDDWorkerDB::IsUnitInRecursion, ddoKUnitDef, false},
};

// One object of each kind a flag lives on, named after the kind.
Model flaggedStore() {
  Model m;
  m.add({.name = "variable"});
  m.add("command", ddoKCommandDef);
  m.add("refresh", ddoKRefreshDef);
  m.add("unit", ddoKUnitDef);
  return m;
}

const char* nameOfKind(enumDDObjectKind k) {
  switch (k) {
    case ddoKVariableDef: return "variable";
    case ddoKCommandDef: return "command";
    case ddoKRefreshDef: return "refresh";
    default: return "unit";
  }
}

TEST(WorkerDBRecursionFlags, RaisedThroughAnyCaseAndClearedAsEachKindIs) {
  for (const FlagMembers& f : kFlagMembers) {
    SCOPED_TRACE(f.what);
    Model m = flaggedStore();
    IDDWorkerDB& s = *m.store;
    const std::string upper = plat::toUpperAscii(nameOfKind(f.kind));
    (s.*f.set)(def(upper, f.kind).get(), true);
    EXPECT_TRUE((s.*f.is)(def(nameOfKind(f.kind), f.kind).get()));
    m.store->ResetInRecursionFlags();
    EXPECT_EQ((s.*f.is)(def(nameOfKind(f.kind), f.kind).get()), !f.clearedByReset);
    (s.*f.set)(def(nameOfKind(f.kind)).get(), false);
    EXPECT_FALSE((s.*f.is)(def(nameOfKind(f.kind)).get()));
  }
}

TEST(WorkerDBRecursionFlags, UnknownNamesNoneAndOtherKinds) {
  for (const FlagMembers& f : kFlagMembers) {
    SCOPED_TRACE(f.what);
    Model m = flaggedStore();
    IDDWorkerDB& s = *m.store;
    EXPECT_EQ(errorOf([&] { (s.*f.set)(def("missing").get(), true); }), 0);
    EXPECT_FALSE((s.*f.is)(def("missing").get()));
    EXPECT_FALSE((s.*f.is)(nullptr));
    // Another kind: False for command and variable flags, error 13 for relation flags.
    const char* other = f.kind == ddoKVariableDef ? "command" : "variable";
    if (f.kind == ddoKRefreshDef || f.kind == ddoKUnitDef) {
      EXPECT_EQ(errorOf([&] { (s.*f.is)(def(other).get()); }), plat::rt::TypeMismatch);
      EXPECT_EQ(errorOf([&] { (s.*f.set)(def(other).get(), true); }), plat::rt::TypeMismatch);
    } else {
      (s.*f.set)(def(other).get(), true);
      EXPECT_FALSE((s.*f.is)(def(other).get()));
    }
  }
}

TEST(WorkerDBRecursionFlags, WithoutADefinitionAllOfTheKindOrNothing) {
  Model m = flaggedStore();
  m.add("command2", ddoKCommandDef);
  m.store->SetCommandInRecursion(nullptr, true);
  EXPECT_TRUE(m.store->IsCommandInRecursion(def("command").get()));
  EXPECT_TRUE(m.store->IsCommandInRecursion(def("command2").get()));
  EXPECT_FALSE(m.store->IsVariableInRecursion(def("variable").get()));

  m.store->SetVariableInReadRecursion(nullptr, true);
  EXPECT_TRUE(m.store->IsVariableInReadRecursion(def("variable").get()));
  EXPECT_FALSE(m.store->IsVariableInRecursion(def("variable").get()));

  m.store->SetRefreshInRecursion(nullptr, true);
  m.store->SetUnitInRecursion(nullptr, true);
  EXPECT_FALSE(m.store->IsRefreshInRecursion(def("refresh").get()));
  EXPECT_FALSE(m.store->IsUnitInRecursion(def("unit").get()));

  m.store->ResetInRecursionFlags();
  EXPECT_FALSE(m.store->IsCommandInRecursion(def("command2").get()));
  EXPECT_FALSE(m.store->IsVariableInReadRecursion(def("variable").get()));
  EXPECT_FALSE(m.db->IDDWorkerDB_IsVariableInReadRecursion(def("variable").get()));
}

}  // namespace
}  // namespace workerdb_tests
