#include "ddtypes/definition_look.h"
#include "ddtypes/tests/test_util.h"
#include "ddtypes/variable_look.h"

using namespace ddtest;

TEST(Enumerations, ClosingConstantsEqualTheLastRegularOne) {
  EXPECT_EQ(ddoKMax, 9);
  EXPECT_EQ(ddvTMax, 14);
  EXPECT_EQ(ddvCMax, 12);
  EXPECT_EQ(ddmCMax, 10);
  EXPECT_EQ(ddsCMax, 15);
  EXPECT_EQ(ddsoTMax, 15);
  EXPECT_EQ(ddosCMax, 3);
  EXPECT_EQ(ddosMMax, 1);
  EXPECT_EQ(dddiTMax, 1);
  EXPECT_EQ(ddrcTMax, 6);
  EXPECT_EQ(ddcoTMax, 2);
  EXPECT_EQ(ddmiqTMax, 1);
  EXPECT_EQ(ddvhTMax, 1);
}

TEST(Definition, NameNeedsAKindWhileTheTextFormReadsItAnyway) {
  auto d = create<_CDefinition>();
  EXPECT_EQ(d->Kind(), ddoKUndefined);
  auto e = raised([&] { d->Name(); });
  EXPECT_EQ(e.number(), plat::E_INVALIDARG);
  EXPECT_EQ(e.source(), "CDefinition.DefName");
  EXPECT_EQ(e.description(), "Object not yet initialized!");
  EXPECT_EQ(text(d->ToString(1)), "Definition{Name:unknown}");
  EXPECT_EQ(text(d->ToString(2)), "Definition{Name:unknown, Kind:-1}");
  EXPECT_TRUE(d->ToString(0).isEmpty());
}

// The name looked at in place is the one Name answers, renamed or copied, and an uninitialised
// definition, whose Name raises, answers no look and raises the same through DefinitionName.
TEST(Definition, ItsNameLookedAtInPlaceIsTheOneNameAnswers) {
  auto d = def("pv_unit_relation_of_the_device", ddoKUnitDef);
  EXPECT_EQ(DefinitionName(d.get()).view(), d->Name());
  d->Name("PV");
  EXPECT_EQ(DefinitionName(d.get()).view(), "PV");
  auto copy = d->GetCopy();
  d->Name("SV");
  EXPECT_EQ(DefinitionName(copy.get()).view(), "PV");
  EXPECT_EQ(DefinitionName(d.get()).view(), "SV");

  auto fresh = create<_CDefinition>();
  std::string_view name = "as it was";
  EXPECT_FALSE(plat::query<IDDDefinitionLook>(fresh.get())->LookAtName(name));
  EXPECT_EQ(name, "as it was");
  auto e = raised([&] { DefinitionName{fresh.get()}; });
  EXPECT_EQ(e.source(), "CDefinition.DefName");
  EXPECT_EQ(e.description(), "Object not yet initialized!");
}

namespace {

// A definition of another library: it answers Name and nothing in place.
class ElsewhereDefinition final : public plat::Implements<_CDefinition> {
 public:
  explicit ElsewhereDefinition(std::string name) : name_(std::move(name)) {}
  std::string Name() override { return name_; }
  void Name(std::string_view v) override { name_ = v; }
  enumDDObjectKind Kind() override { return ddoKVariableDef; }
  void Initialize(std::string_view, enumDDObjectKind) override {}
  ComPtr<_CDefinition> GetCopy() override { return plat::makeObject<ElsewhereDefinition>(name_); }
  void SetFromObject(_CDefinition*) override {}
  bool Compare(_CDefinition*) override { return false; }
  Variant ToString(std::int16_t) override { return {}; }
  plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override { return plat::E_NOTIMPL; }
  plat::HRESULT Invoke(plat::DispId, std::uint16_t, std::vector<Variant>&, Variant*) override {
    return plat::E_NOTIMPL;
  }

 private:
  std::string name_;
};

}  // namespace

// The reader a look gives answers each definition of the library as its look does (renamed,
// copied, uninitialised), and no definition of another library, which is still named by its
// Name, before and after a reader is known.
TEST(Definition, ItsNameReaderAnswersAsItsLookAndLeavesOtherClassesToTheirName) {
  auto elsewhere = plat::makeObject<ElsewhereDefinition>("from_another_library");
  EXPECT_EQ(DefinitionName(elsewhere.get()).view(), "from_another_library");

  auto d = def("pv_unit_relation_of_the_device", ddoKUnitDef);
  const DefinitionNameReader reader = plat::query<IDDDefinitionLook>(d.get())->NameReader();
  ASSERT_NE(reader, nullptr);
  auto copy = d->GetCopy();
  d->Name("PV");
  auto fresh = create<_CDefinition>();
  for (const ComPtr<_CDefinition>& c : {d, copy, fresh}) {
    std::string_view byLook = "as it was", byReader = "as it was";
    auto look = plat::query<IDDDefinitionLook>(c.get());
    EXPECT_EQ(plat::query<IDDDefinitionLook>(c.get())->NameReader(), reader);
    EXPECT_EQ(reader(c.get(), byReader), look->LookAtName(byLook));
    EXPECT_EQ(byReader, byLook);
    EXPECT_EQ(byReader.data(), byLook.data());
  }

  std::string_view name = "as it was";
  EXPECT_FALSE(reader(elsewhere.get(), name));
  EXPECT_FALSE(reader(nullptr, name));
  EXPECT_EQ(name, "as it was");
  EXPECT_EQ(DefinitionName(d.get()).view(), "PV");
  EXPECT_EQ(DefinitionName(copy.get()).view(), "pv_unit_relation_of_the_device");
  EXPECT_EQ(DefinitionName(elsewhere.get()).view(), "from_another_library");
  EXPECT_FALSE(lookAtDefinitionName(elsewhere.get(), name));
  EXPECT_FALSE(lookAtDefinitionName(fresh.get(), name));
  EXPECT_EQ(name, "as it was");
  EXPECT_EQ(raised([&] { DefinitionName{fresh.get()}; }).source(), "CDefinition.DefName");
}

// The pieces an array's or a collection's text look gives make the text ToString gives at level
// 1, for a new object (whose definition the look makes, as the text does), a named one, a copy
// and one renamed after its copy; the look lends the name the definition holds.
TEST(Definition, AGroupsTextLookGivesThePiecesOfItsTextAtLevelOne) {
  auto viaLook = [](plat::Unknown* group) {
    std::string_view tag, name;
    auto look = plat::query<IDDGroupTextLook>(group);
    if (!look || !look->LookAtTextAtLevelOne(tag, name)) return std::string("(no look)");
    return std::string(tag) + "Definition{Name:" + std::string(name) + "}}";
  };
  auto freshArray = create<_CArray>();
  EXPECT_EQ(viaLook(freshArray.get()), "ARRAY{Definition{Name:unknown}}");
  EXPECT_EQ(text(freshArray->ToString(1)), viaLook(freshArray.get()));
  auto freshCollection = create<_CCollection>();
  EXPECT_EQ(viaLook(freshCollection.get()), "COLLECTION{Definition{Name:unknown}}");
  EXPECT_EQ(text(freshCollection->ToString(1)), viaLook(freshCollection.get()));

  auto array = create<_CArray>();
  array->Definition(def("trim_points", ddoKArrayDef).get());
  array->Label("Trim");
  auto collection = create<_CCollection>();
  collection->Definition(def("device_info", ddoKCollectionDef).get());
  collection->Help("About the device");
  auto arrayCopy = array->GetCopy();
  auto collectionCopy = collection->GetCopy();
  array->Definition()->Name("renamed_points");
  collection->Definition()->Name("renamed_info");
  const std::pair<plat::Unknown*, std::string> cases[] = {
      {array.get(), text(array->ToString(1))},
      {collection.get(), text(collection->ToString(1))},
      {arrayCopy.get(), text(arrayCopy->ToString(1))},
      {collectionCopy.get(), text(collectionCopy->ToString(1))},
  };
  for (const auto& [group, atLevelOne] : cases) EXPECT_EQ(viaLook(group), atLevelOne);
  EXPECT_EQ(cases[0].second, "ARRAY{Definition{Name:renamed_points}}");
  EXPECT_EQ(cases[3].second, "COLLECTION{Definition{Name:device_info}}");
}

// A collection's member look finds what a visit of its members in their order finds: the
// definition of the first member of exactly that ident that has one, and none for an ident
// only another member's differs from by case, or for a collection without members.
TEST(Definition, ACollectionsMemberLookFindsWhatAVisitOfItsMembersFinds) {
  auto member = [](std::string_view ident, ComPtr<_CDefinition> d) {
    auto m = create<_CMember>();
    m->Ident(ident);
    m->Definition(d.get());
    return m;
  };
  auto collection = create<_CCollection>();
  collection->Members()->Add(member("TAG", def("tag", ddoKVariableDef)).get());
  collection->Members()->Add(member("UNIT", nullptr).get());
  auto later = member("LATER", def("unit_later", ddoKVariableDef));
  collection->Members()->Add(later.get());
  later->Ident("UNIT");  // a second member of that ident, after one without a definition
  collection->Members()->Add(member("PV", def("pv", ddoKVariableDef)).get());
  auto copy = collection->GetCopy();
  auto visited = [](_CCollection* c, std::string_view ident) {
    std::string found = "(none)";
    plat::query<IDDSetElements>(c)->VisitElements([&](plat::Unknown* item) {
      auto m = plat::query<_CMember>(item);
      if (m->Ident() != ident || !m->Definition()) return true;
      found = m->Definition()->Name();
      return false;
    });
    return found;
  };
  auto looked = [](_CCollection* c, std::string_view ident) {
    ComPtr<_CDefinition> d;
    if (!plat::query<IDDMemberLook>(c)->LookUpMember(ident, d)) return std::string("(no look)");
    return d ? d->Name() : std::string("(none)");
  };
  auto none = create<_CCollection>();
  for (_CCollection* c : {collection.get(), copy.get(), none.get()})
    for (std::string_view ident : {"TAG", "tag", "UNIT", "PV", "LATER", ""}) {
      SCOPED_TRACE(ident);
      EXPECT_EQ(looked(c, ident), visited(c, ident));
    }
  EXPECT_EQ(looked(collection.get(), "UNIT"), "unit_later");
  EXPECT_EQ(looked(copy.get(), "PV"), "pv");
}

TEST(Definition, KindIsSetOnceAndTheNameMayChange) {
  auto d = create<_CDefinition>();
  d->Initialize("A", ddoKVariableDef);
  d->Initialize("B", ddoKVariableDef);
  EXPECT_EQ(d->Name(), "B");
  auto e = raised([&] { d->Initialize("B", ddoKCommandDef); });
  EXPECT_EQ(e.source(), "CDefinition.Initialize");
  EXPECT_EQ(e.description(), "Once a Kind is initialized, it must not be changed anymore!");
  EXPECT_EQ(d->Kind(), ddoKVariableDef);

  for (int bad : {-1, 10}) {
    auto fresh = create<_CDefinition>();
    auto r = raised([&] { fresh->Initialize("X", static_cast<enumDDObjectKind>(bad)); });
    EXPECT_EQ(r.description(), "Index is out of range!") << bad;
    EXPECT_EQ(fresh->Kind(), ddoKUndefined);
  }
}

TEST(Definition, ComparesKindThenNameCaseSensitively) {
  EXPECT_TRUE(create<_CDefinition>()->Compare(create<_CDefinition>().get()));
  EXPECT_FALSE(def("Pv", ddoKVariableDef)->Compare(def("PV", ddoKVariableDef).get()));
  EXPECT_FALSE(def("Pv", ddoKVariableDef)->Compare(def("Pv", ddoKMenuDef).get()));
  EXPECT_TRUE(def("Pv", ddoKVariableDef)->GetCopy()->Compare(def("Pv", ddoKVariableDef).get()));
  // Copying an undefined one resets; copying another kind into a defined one raises.
  auto d = def("Pv", ddoKVariableDef);
  EXPECT_THROW(d->SetFromObject(def("M", ddoKMenuDef).get()), plat::ComError);
  d->SetFromObject(create<_CDefinition>().get());
  EXPECT_EQ(d->Kind(), ddoKUndefined);
}

TEST(Definition, ComparesWithNoDefinitionRaises) {
  for (auto& d : {create<_CDefinition>(), def("Pv", ddoKVariableDef)})
    EXPECT_EQ(raised([&] { d->Compare(nullptr); }).number(), plat::rt::ObjectNotSet);
}

// Every new object starts with a definition of its own named "unknown" of its kind: renaming
// one object's definition reaches no other new object's.
TEST(Definition, ANewObjectsOwnDefinitionIsItsAlone) {
  const auto definitionsOf = [](auto&& make) {
    std::vector<ComPtr<_CDefinition>> out;
    for (int i = 0; i < 3; ++i) out.push_back(make());
    return out;
  };
  const struct {
    const char* name;
    enumDDObjectKind kind;
    std::vector<ComPtr<_CDefinition>> definitions;
  } cases[] = {
      {"variable", ddoKVariableDef,
       definitionsOf([] { return create<_CVariable>()->Definition(); })},
      {"command", ddoKCommandDef, definitionsOf([] { return create<_CCommand>()->Definition(); })},
      {"menu", ddoKMenuDef, definitionsOf([] { return create<_CMenu>()->Definition(); })},
      {"array", ddoKArrayDef, definitionsOf([] { return create<_CArray>()->Definition(); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& d : c.definitions) {
      EXPECT_EQ(d->Kind(), c.kind);
      EXPECT_EQ(d->Name(), "unknown");
    }
    c.definitions[0]->Name("renamed");
    c.definitions[1]->Initialize("initialized", c.kind);
    EXPECT_EQ(c.definitions[0]->Name(), "renamed");
    EXPECT_EQ(c.definitions[1]->Name(), "initialized");
    EXPECT_EQ(c.definitions[2]->Name(), "unknown");
    EXPECT_EQ(text(c.definitions[2]->ToString(1)), "Definition{Name:unknown}");
    EXPECT_EQ(create<_CVariable>()->Definition()->Name(), "unknown");
  }
}

// A new variable's definition is one object from the first ask on, and every copy of the
// variable, every variable set from it and every look's copy of it holds a definition of its own.
TEST(Definition, ANewVariablesDefinitionStaysItsOwnThroughCopies) {
  auto v = create<_CVariable>();
  auto copy = v->GetCopy();
  auto setFrom = create<_CVariable>();
  const ComPtr<_CDefinition> before = setFrom->Definition();
  setFrom->SetFromObject(v.get());
  const ComPtr<_CDefinition> looked =
      plat::query<IDDVariableLook>(v.get())->CopyOfVariableDefinition();
  const ComPtr<_CDefinition> own = v->Definition();
  EXPECT_EQ(v->Definition().get(), own.get());
  EXPECT_EQ(v->MakeObject()->ObjectDefinition().get(), own.get());
  const ComPtr<_CDefinition> others[] = {copy->Definition(), setFrom->Definition(), looked, before};
  for (const ComPtr<_CDefinition>& d : others) {
    EXPECT_NE(d.get(), own.get());
    EXPECT_EQ(d->Kind(), ddoKVariableDef);
    EXPECT_EQ(d->Name(), "unknown");
  }
  EXPECT_NE(setFrom->Definition().get(), before.get());
  EXPECT_TRUE(v->Compare(copy.get()));
  EXPECT_TRUE(copy->Compare(create<_CVariable>().get()));
  own->Name("renamed");
  EXPECT_FALSE(v->Compare(copy.get()));
  for (const ComPtr<_CDefinition>& d : others) EXPECT_EQ(d->Name(), "unknown");
  EXPECT_EQ(text(copy->ToString(0)), "VARIABLE{Definition{Name:unknown}}");
  EXPECT_EQ(text(v->ToString(0)), "VARIABLE{Definition{Name:renamed}}");
  // A copy of the renamed one carries the new name; the variable set from it before does not.
  EXPECT_EQ(v->GetCopy()->Definition()->Name(), "renamed");
  EXPECT_EQ(setFrom->Definition()->Name(), "unknown");
}

// The same for every top-level kind: a new object's definition is one object from the first ask
// on (also as its wrapper hands it out), a copy and an object set from it hold one of their own,
// equal to it, and the text form shows it (a unit's text shows its unit variable instead).
TEST(Definition, EveryNewTopLevelObjectsDefinitionStaysItsOwnThroughCopies) {
  const auto check = [](auto make, enumDDObjectKind kind, bool shown = true) {
    auto o = make();
    auto copy = o->GetCopy();
    auto setFrom = make();
    setFrom->Definition()->Name("before");
    setFrom->SetFromObject(o.get());
    const ComPtr<_CDefinition> own = o->Definition();
    EXPECT_EQ(o->Definition().get(), own.get());
    EXPECT_EQ(o->MakeObject()->ObjectDefinition().get(), own.get());
    EXPECT_EQ(own->Kind(), kind);
    EXPECT_EQ(own->Name(), "unknown");
    for (const ComPtr<_CDefinition>& d : {copy->Definition(), setFrom->Definition()}) {
      EXPECT_NE(d.get(), own.get());
      EXPECT_EQ(d->Kind(), kind);
      EXPECT_EQ(d->Name(), "unknown");
    }
    EXPECT_TRUE(o->Compare(copy.get()));
    EXPECT_TRUE(make()->Compare(o.get()));
    if (shown) EXPECT_NE(text(o->ToString(1)).find("Definition{Name:unknown}"), std::string::npos);
    own->Name("renamed");
    EXPECT_FALSE(o->Compare(copy.get()));
    EXPECT_EQ(copy->Definition()->Name(), "unknown");
    EXPECT_EQ(o->GetCopy()->Definition()->Name(), "renamed");
    EXPECT_EQ(text(o->ToString(1)).find("Definition{Name:renamed}") != std::string::npos, shown);
  };
  {
    SCOPED_TRACE("command");
    check([] { return create<_CCommand>(); }, ddoKCommandDef);
  }
  {
    SCOPED_TRACE("menu");
    check([] { return create<_CMenu>(); }, ddoKMenuDef);
  }
  {
    SCOPED_TRACE("edit display");
    check([] { return create<_CEditDisplay>(); }, ddoKEditDisplayDef);
  }
  {
    SCOPED_TRACE("method");
    check([] { return create<_CMethod>(); }, ddoKMethodDef);
  }
  {
    SCOPED_TRACE("array");
    check([] { return create<_CArray>(); }, ddoKArrayDef);
  }
  {
    SCOPED_TRACE("refresh");
    check([] { return create<_CRefresh>(); }, ddoKRefreshDef);
  }
  {
    SCOPED_TRACE("unit");
    check([] { return create<_CUnit>(); }, ddoKUnitDef, false);
  }
  {
    SCOPED_TRACE("write as one");
    check([] { return create<_CWriteAsOne>(); }, ddoKWriteAsOneDef);
  }
  {
    SCOPED_TRACE("collection");
    check([] { return create<_CCollection>(); }, ddoKCollectionDef);
  }
  {
    SCOPED_TRACE("variable");
    check([] { return create<_CVariable>(); }, ddoKVariableDef);
  }
}

TEST(ObjectWrapper, TakesOnlyTopLevelObjectsAndCastsToTheirInterface) {
  auto o = create<_CObject>();
  auto e = raised([&] { o->UntypedObject(create<_CType>().get()); });
  EXPECT_EQ(e.source(), "CObject.UntypedObject");
  EXPECT_EQ(e.description(), "Only DD toplevel objects may be used with this action!");
  EXPECT_FALSE(o->MakeVariable());

  auto v = create<_CVariable>();
  o->UntypedObject(v.get());
  EXPECT_EQ(identity(o->MakeVariable()), identity(v));
  EXPECT_EQ(raised([&] { o->MakeMenu(); }).number(), plat::rt::TypeMismatch);
  EXPECT_EQ(o->ObjectDefinition().get(), v->Definition().get());
  EXPECT_EQ(text(o->ToString(1)), "OBJECT{VARIABLE{Definition{Name:unknown}}}");
}

TEST(ObjectWrapper, ItsDefinitionLookLendsWhatObjectDefinitionAnswersAndKeepsCopiesApart) {
  // Only a variable is shared with its wrapper's copies; the other kinds are copied at once.
  const auto check = [](ComPtr<_CObject> w, enumDDObjectKind kind, bool shared = false) {
    ComPtr<_CObject> copy = w->GetCopy();
    _CDefinition* lent = lookAtObjectDefinition(w.get());
    ASSERT_TRUE(lent);
    EXPECT_EQ(lent->Name(), "named");
    EXPECT_EQ(lent->Kind(), kind);
    // Nothing was taken out of sharing for the look: the copy lends the same definition.
    EXPECT_EQ(lookAtObjectDefinition(copy.get()) == lent, shared);
    ComPtr<_CDefinition> handed = w->ObjectDefinition();
    EXPECT_EQ(handed->Name(), "named");
    EXPECT_EQ(handed->Kind(), kind);
    EXPECT_EQ(lookAtObjectDefinition(w.get()), handed.get());
    handed->Name("renamed");
    EXPECT_EQ(lookAtObjectDefinition(w.get())->Name(), "renamed");
    EXPECT_EQ(lookAtObjectDefinition(copy.get())->Name(), "named");
    EXPECT_EQ(copy->ObjectDefinition()->Name(), "named");
    copy->ObjectDefinition()->Name("other");
    EXPECT_EQ(lookAtObjectDefinition(w.get())->Name(), "renamed");
  };
  const auto named = [](auto o) {
    o->Definition()->Name("named");
    return o->MakeObject();
  };
  {
    SCOPED_TRACE("variable");
    check(named(create<_CVariable>()), ddoKVariableDef, true);
  }
  {
    SCOPED_TRACE("command");
    check(named(create<_CCommand>()), ddoKCommandDef);
  }
  {
    SCOPED_TRACE("menu");
    check(named(create<_CMenu>()), ddoKMenuDef);
  }
  {
    SCOPED_TRACE("unit");
    check(named(create<_CUnit>()), ddoKUnitDef);
  }
  {
    SCOPED_TRACE("collection");
    check(named(create<_CCollection>()), ddoKCollectionDef);
  }

  // None to lend where ObjectDefinition would make one or raise.
  ComPtr<_CObject> fresh = create<_CVariable>()->MakeObject();
  EXPECT_FALSE(lookAtObjectDefinition(fresh.get()));
  ComPtr<_CDefinition> made = fresh->ObjectDefinition();
  EXPECT_EQ(made->Name(), "unknown");
  EXPECT_EQ(lookAtObjectDefinition(fresh.get()), made.get());
  ComPtr<_CObject> empty = create<_CObject>();
  EXPECT_FALSE(lookAtObjectDefinition(empty.get()));
  EXPECT_EQ(raised([&] { empty->ObjectDefinition(); }).number(), plat::rt::ObjectNotSet);
}

TEST(ObjectWrapper, CopyOfAnEmptyWrapperKeepsTheStamps) {
  auto o = create<_CObject>();
  o->UntypedObject(create<_CMenu>().get());
  o->ChangeLevel(7);
  o->SetFromObject(create<_CObject>().get());
  EXPECT_FALSE(o->UntypedObject());
  EXPECT_EQ(o->ChangeLevel(), 7);

  auto src = create<_CObject>();
  auto m = create<_CMenu>();
  m->Label("Setup");
  src->UntypedObject(m.get());
  auto copy = src->GetCopy();
  EXPECT_NE(identity(copy->MakeMenu()), identity(m));
  EXPECT_TRUE(copy->Compare(src.get()));
}

TEST(ClassBits, BitTextsAndTheirIndexError) {
  auto c = create<_CVariableClass>();
  EXPECT_EQ(text(c->ToString(1)), "VariableClass{Type:0000000000000}");
  c->ClassInfo(ddvCDynamic, true);
  EXPECT_EQ(text(c->ToString(1)), "VariableClass{Type:0000000001000}");
  auto e = raised([&] { c->ClassInfo(static_cast<enumDDVariableClassType>(13)); });
  EXPECT_EQ(e.number(), 65210);
  EXPECT_EQ(e.description(), "Index out of range!");

  auto s = create<_CStatusClass>();
  EXPECT_EQ(text(s->ToString(1)), "StatusClass{Other:0000000000000000}");
  auto m = create<_CMethodClass>();
  m->ClassInfo(ddmCService, true);
  EXPECT_EQ(text(m->ToString(1)), "MethodClass{Type:00000000001}");
  EXPECT_FALSE(m->Compare(create<_CMethodClass>().get()));
  EXPECT_TRUE(m->Compare(m->GetCopy().get()));
}

TEST(ClassBits, LiveBitArrayStaysInStepWithTheClass) {
  auto c = create<_CVariableClass>();
  c->ClassInfo(ddvCInput, true);
  ComPtr<plat::Unknown> bits = c->GetClassInfoObj();
  ASSERT_TRUE(bits);
  EXPECT_EQ(plat::getProperty(bits.get(), "StringMask").str(), "0010000000000");
  EXPECT_EQ(plat::getProperty(bits.get(), "ArraySize").toI4(), 13);
  plat::putProperty(bits.get(), "At", plat::Variant(true), {plat::Variant(std::int32_t(0))});
  EXPECT_TRUE(c->ClassInfo(ddvCCorrection));
  EXPECT_EQ(bits.get(), c->GetClassInfoObj().get());
  auto copy = c->GetCopy();
  EXPECT_TRUE(copy->ClassInfo(ddvCCorrection));
  EXPECT_TRUE(copy->Compare(c.get()));
}

TEST(Server, TheTypeLibraryKeepsItsIdentifiers) {
  const struct {
    const char* name;
    plat::Guid id;
    const char* text;
  } cases[] = {
      {"library", LIBID_VXRHartTypes, "{016E9347-5C94-11D4-80BA-00E0291221F9}"},
      {"_CMenu", _CMenu::iid, "{71A9BCB3-6585-4712-9427-628AFB756EAE}"},
      {"_CVariable", _CVariable::iid, "{53E47713-8A46-4618-8BA4-F6BF4F85791C}"},
      {"earlier _CMenu", IID_CMenuEarlier, "{E0A32423-2396-40EB-BDA3-816D089051F1}"},
      {"earlier _CVariable", IID_CVariableEarlier, "{F86E9A86-DDBA-4CC1-9892-948F1211EAA4}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.id.toString(), c.text) << c.name;
}

TEST(Server, EveryClassIsCreatableByProgId) {
  for (const char* name :
       {"CDefinition", "DDEnums", "DDTypes", "CVariable", "CCommand", "CMenu", "CValueSet",
        "CObjectSet", "CCharArray", "CTransactionDef", "CBitEnumeratorSet"}) {
    EXPECT_TRUE(plat::CreateObject(std::string("VXRHartTypes.") + name)) << name;
  }
}
