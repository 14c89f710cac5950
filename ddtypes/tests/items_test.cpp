#include "ddtypes/menu_look.h"
#include "ddtypes/tests/test_util.h"

using namespace ddtest;

TEST(MenuItem, BindsAnyObjectUntilItsDefinitionIsSet) {
  auto item = create<_CMenuItem>();
  auto method = create<_CMethod>();
  method->Definition()->Name("calibrate");
  item->obj(method->MakeObject().get());
  EXPECT_EQ(item->Definition().get(), method->Definition().get());
  auto other = create<_CMethod>();
  other->Definition()->Name("reset");
  auto e = raised([&] { item->obj(other->MakeObject().get()); });
  EXPECT_EQ(e.source(), "CMenuItem.Obj");
  EXPECT_EQ(e.description(), "No compatible Definition!");
  EXPECT_EQ(identity(item->obj()->MakeMethod()), identity(method));

  auto named = create<_CMenuItem>();
  named->Definition(def("level_units", ddoKVariableDef).get());
  EXPECT_THROW(named->obj(method->MakeObject().get()), plat::ComError);
  auto v = create<_CVariable>();
  v->Definition()->Name("level_units");
  named->obj(v->MakeObject().get());
  EXPECT_EQ(text(named->ToString(0)), "MenuItem{Definition{Name:level_units}}");
  named->Qualification(ddmiqTReview, true);
  EXPECT_TRUE(named->Qualification(ddmiqTReadOnly));
}

// A new item holds an uninitialised definition and an empty object: whether they were made yet
// (a caller asked for them) changes no answer of the item, its copies or its menu, and a
// definition set to Nothing stays Nothing in every copy.
TEST(MenuItem, AnswersAlikeWhetherItsNewPartsWereAskedForOrNot) {
  using Query = std::function<std::string(const ComPtr<_CMenuItem>&)>;
  auto variable = create<_CVariable>();
  variable->Definition()->Name("level_units");
  const std::pair<const char*, Query> queries[] = {
      {"text", [](const auto& i) { return text(i->ToString(2)); }},
      {"copy's text", [](const auto& i) { return text(i->GetCopy()->ToString(2)); }},
      {"copied over a named item",
       [](const auto& i) {
         auto to = create<_CMenuItem>();
         to->Definition(def("tag", ddoKVariableDef).get());
         to->SetFromObject(i.get());
         return text(to->ToString(2)) + "|" + std::to_string(to->Definition()->Kind());
       }},
      {"compared with a new item",
       [](const auto& i) {
         return std::to_string(i->Compare(create<_CMenuItem>().get())) +
                std::to_string(create<_CMenuItem>()->Compare(i.get()));
       }},
      {"entry kind in a menu",
       [](const auto& i) {
         auto menu = create<_CMenu>();
         menu->Items()->Add(i.get());
         return std::to_string(plat::query<IDDMenuLook>(menu)->EntryKind(1));
       }},
      {"item of a menu's copy",
       [](const auto& i) {
         auto menu = create<_CMenu>();
         menu->Items()->Add(i.get());
         auto copy = menu->GetCopy();
         return text(copy->Items()->Item(plat::Variant(1))->ToString(2)) +
                text(menu->Items()->Item(plat::Variant(1))->ToString(2));
       }},
      {"bound to a variable",
       [&](const auto& i) {
         i->obj(variable->MakeObject().get());
         return text(i->ToString(2)) +
                std::to_string(i->Definition().get() == variable->Definition().get());
       }},
      {"empty object", [](const auto& i) { return std::to_string(!i->obj()->UntypedObject()); }},
  };
  for (const auto& [name, query] : queries) {
    auto asked = create<_CMenuItem>();
    asked->Definition();
    asked->obj();
    EXPECT_EQ(query(create<_CMenuItem>()), query(asked)) << name;
  }

  auto nothing = create<_CMenuItem>();
  nothing->Definition(nullptr);
  EXPECT_FALSE(nothing->Definition());
  EXPECT_FALSE(nothing->GetCopy()->Definition());
  auto over = create<_CMenuItem>();
  over->Definition(def("tag", ddoKVariableDef).get());
  over->SetFromObject(nothing.get());
  EXPECT_FALSE(over->Definition());
  auto menu = create<_CMenu>();
  menu->Items()->Add(nothing.get());
  EXPECT_FALSE(menu->GetCopy()->Items()->Item(plat::Variant(1))->Definition());
  EXPECT_EQ(text(nothing->ToString(2)),
            text(menu->GetCopy()->Items()->Item(plat::Variant(1))->ToString(2)));
}

TEST(Menu, TextFormsCopiesAndKindChecks) {
  auto menu = create<_CMenu>();
  EXPECT_TRUE(menu->ToString(0).isEmpty());
  EXPECT_EQ(text(create<_CEditDisplay>()->ToString(0)), "EDIT_DISPLAY{Definition{Name:unknown}}");
  auto e = raised([&] { menu->Definition(def("m", ddoKMethodDef).get()); });
  EXPECT_EQ(e.source(), "Menu.Definition");
  menu->Items()->Add(create<_CMenuItem>().get());
  auto copy = menu->GetCopy();
  copy->Items()->Add(create<_CMenuItem>().get());
  EXPECT_EQ(menu->Items()->Count(), 1);
  EXPECT_EQ(
      text(menu->ToString(2)),
      "MENU{Definition{Name:unknown, Kind:2}, Label:, Review:False, Items:MenuItemList{Count:1}}");
  auto m1 = create<_CMethod>(), m2 = create<_CMethod>();
  m2->Uid(1);
  EXPECT_TRUE(m1->Validity());
  EXPECT_FALSE(m1->Compare(m2.get()));
}

TEST(Relations, UnitTextNamesTheUnitVariable) {
  auto u = create<_CUnit>();
  EXPECT_EQ(text(u->ToString(1)), "UNIT{Definition{Name:unknown}}");
  u->Definition()->Name("relation");
  u->Unit(def("level_units", ddoKVariableDef).get());
  EXPECT_EQ(text(u->ToString(1)), "UNIT{Definition{Name:level_units}}");
  auto e = raised([&] { u->Unit(def("menu", ddoKMenuDef).get()); });
  EXPECT_EQ(e.source(), "CUnit.Unit");
  EXPECT_EQ(e.description(), "The Object has the wrong kind for that action!");

  struct Case {
    const char* source;
    std::function<void()> step;
  };
  const Case cases[] = {
      {"CRefresh.Definition", [] { create<_CRefresh>()->Definition(def("x", ddoKUnitDef).get()); }},
      {"CUnit.Definition", [] { create<_CUnit>()->Definition(def("x", ddoKRefreshDef).get()); }},
      {"CWriteAsOne.Definition",
       [] { create<_CWriteAsOne>()->Definition(def("x", ddoKVariableDef).get()); }},
      {"CCollection.Definition",
       [] { create<_CCollection>()->Definition(def("x", ddoKArrayDef).get()); }},
      {"CArray.Definition",
       [] { create<_CArray>()->Definition(def("x", ddoKCollectionDef).get()); }},
      {"EditDisplay.Definition",
       [] { create<_CEditDisplay>()->Definition(def("x", ddoKMenuDef).get()); }},
      {"Method.Definition", [] { create<_CMethod>()->Definition(def("x", ddoKMenuDef).get()); }},
  };
  for (const auto& c : cases) {
    auto r = raised(c.step);
    EXPECT_EQ(r.number(), plat::E_INVALIDARG);
    EXPECT_EQ(r.source(), c.source);
    EXPECT_EQ(r.description(), "The Object has the wrong kind for that action!");
  }
}

TEST(Relations, WriteAsOneComparesWithoutItsProgressFlags) {
  auto a = create<_CWriteAsOne>(), b = create<_CWriteAsOne>();
  a->InProgress(true);
  EXPECT_TRUE(a->Compare(b.get()));
  EXPECT_EQ(text(b->ToString(0)), "WRITE_AS_ONE{Definition{Name:unknown}}");
  EXPECT_TRUE(create<_CCollection>()->ToString(0).isEmpty());
  EXPECT_TRUE(create<_CArray>()->ToString(0).isEmpty());
}

TEST(Collection, CopyHoldsTheSameMembersInItsOwnSet) {
  auto c = create<_CCollection>();
  auto m = create<_CMember>();
  m->Ident("DIGITAL_UNITS");
  c->Members()->Add(m.get());
  auto copy = c->GetCopy();
  EXPECT_EQ(enumerated(copy->Members()->NewEnum()), std::vector<plat::Unknown*>{identity(m)});
  copy->Members()->Remove(m.get());
  EXPECT_EQ(c->Members()->Count(), 1);
}

TEST(ItemArray, WalksFromAnArrayElementToACollectionMember) {
  // The kernel's path: array -> element by index value -> collection -> member by name.
  auto collection = create<_CCollection>();
  collection->Definition()->Name("channel_1");
  auto member = create<_CMember>();
  member->Ident("DIGITAL_UNITS");
  member->Definition(def("ch1_units", ddoKVariableDef).get());
  collection->Members()->Add(member.get());

  auto array = create<_CArray>();
  array->Definition()->Name("channels");
  for (std::int16_t n : {0, 1}) {
    auto e = create<_CElement>();
    e->Value(n);
    e->Definition(n == 1 ? collection->Definition().get()
                         : def("channel_0", ddoKCollectionDef).get());
    array->Elements()->Add(e.get());
  }
  auto index = create<_CVariable>();
  index->TypeInfo()->Kind(ddvTIndex);
  index->TypeInfo()->ArrayObject(array.get());
  index->Value(plat::Variant(std::int32_t(1)));

  auto elements = index->TypeInfo()->ArrayObject()->Elements();
  ComPtr<_CElement> chosen;
  for (std::int32_t i = 1; i <= elements->Count(); ++i) {
    auto e = elements->Item(plat::Variant(i));
    if (plat::Variant(e->Value()).toI4() == index->Value().toI4()) chosen = e;
  }
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Definition()->Name(), "channel_1");
  EXPECT_EQ(collection->Members()->FindItem("digital_units")->Definition()->Name(), "ch1_units");

  auto copy = array->GetCopy();
  copy->Elements()->Item(plat::Variant(1))->Help("changed");
  EXPECT_EQ(array->Elements()->Item(plat::Variant(1))->Help(), "");
  auto e3 = create<_CElement>(), e4 = create<_CElement>();
  e3->Value(3);
  e4->Value(4);
  EXPECT_FALSE(e3->Compare(e4.get()));
}

// A look at a menu's entries answers what its Items answer, on the menu and on its copies (whose
// items it shares), raises where Items raises, and changes nothing.
TEST(Menu, ALookAtItsEntriesAnswersWhatItsItemsAnswer) {
  auto menu = create<_CMenu>();
  {
    auto bound = create<_CMenuItem>();
    auto v = create<_CVariable>();
    v->Definition()->Name("level");
    bound->obj(v->MakeObject().get());
    menu->Items()->Add(bound.get());
    auto command = create<_CMenuItem>();
    command->Definition(def("read_level", ddoKCommandDef).get());
    menu->Items()->Add(command.get());
    auto method = create<_CMenuItem>();
    method->Definition(def("calibrate", ddoKMethodDef).get());
    menu->Items()->Add(method.get());
    menu->Items()->Add(create<_CMenuItem>().get());  // named nothing yet
  }
  ComPtr<_CMenu> copy = menu->GetCopy();
  const std::string before = text(menu->ToString(13));
  const ComPtr<_CDefinition> asked[] = {
      def("level", ddoKVariableDef), def("LEVEL", ddoKVariableDef), def("calibrate", ddoKMethodDef),
      def("calibrate", ddoKMenuDef)};
  for (const ComPtr<_CMenu>& m : {menu, copy}) {
    auto look = plat::query<IDDMenuLook>(m);
    ASSERT_TRUE(look);
    ASSERT_EQ(look->EntryCount(), 4);
    for (std::int32_t i = 1; i <= 4; ++i) {
      // Items is read from a copy, so that the look reads the menu as the copy left it.
      ComPtr<_CDefinition> d = m->GetCopy()->Items()->Item(plat::Variant(i))->Definition();
      EXPECT_EQ(look->EntryKind(i), d->Kind()) << i;
      for (const ComPtr<_CDefinition>& a : asked)
        EXPECT_EQ(look->EntryNames(i, a.get()), a->Compare(d.get())) << i << " " << a->Name();
    }
    for (std::int32_t outside : {0, 5}) {
      const plat::ComError byItems = raised([&] { m->Items()->Item(plat::Variant(outside)); });
      const plat::ComError byLook = raised([&] { look->EntryKind(outside); });
      EXPECT_EQ(byLook.number(), byItems.number());
      EXPECT_EQ(byLook.source(), byItems.source());
    }
    EXPECT_EQ(raised([&] { look->EntryNames(1, nullptr); }).number(), plat::rt::ObjectNotSet);
  }
  EXPECT_EQ(text(menu->ToString(13)), before);
  EXPECT_EQ(text(copy->ToString(13)), before);

  menu->Items()->Item(plat::Variant(4))->Definition(nullptr);
  EXPECT_EQ(raised([&] { plat::query<IDDMenuLook>(menu)->EntryKind(4); }).number(),
            plat::rt::ObjectNotSet);
  menu->Items(nullptr);
  EXPECT_EQ(raised([&] { plat::query<IDDMenuLook>(menu)->EntryCount(); }).number(),
            plat::rt::ObjectNotSet);
}

// A walk's look at each entry answers the definition and the qualification its item answers, on
// the menu and on its copy, raises where Item raises, and changes neither menu.
TEST(Menu, AWalkReadsEachEntrysDefinitionAndQualificationInPlace) {
  auto menu = create<_CMenu>();
  {
    auto bound = create<_CMenuItem>();
    auto v = create<_CVariable>();
    v->Definition()->Name("level");
    bound->obj(v->MakeObject().get());
    bound->Qualification(ddmiqTReadOnly, true);
    menu->Items()->Add(bound.get());
    auto shown = create<_CMenuItem>();
    shown->Definition(def("pressure", ddoKVariableDef).get());
    shown->Qualification(ddmiqTDisplayValue, true);
    menu->Items()->Add(shown.get());
    auto method = create<_CMenuItem>();
    method->Definition(def("calibrate", ddoKMethodDef).get());
    method->Qualification(ddmiqTDisplayValue, true);
    method->Qualification(ddmiqTReadOnly, true);
    menu->Items()->Add(method.get());
    menu->Items()->Add(create<_CMenuItem>().get());  // named nothing yet
    auto cleared = create<_CMenuItem>();
    cleared->Definition(nullptr);
    menu->Items()->Add(cleared.get());
  }
  ComPtr<_CMenu> copy = menu->GetCopy();
  const std::string before = text(menu->ToString(13));
  for (const ComPtr<_CMenu>& m : {menu, copy}) {
    auto look = plat::query<IDDMenuLook>(m);
    ASSERT_TRUE(look);
    std::int32_t count = -1;
    ASSERT_TRUE(look->LookAtEntryCount(count));
    ASSERT_EQ(count, 5);
    for (std::int32_t i = 1; i <= count; ++i) {
      // The items are read from a copy, so that the look reads the menu as the copy left it.
      ComPtr<_CMenuItem> item = m->GetCopy()->Items()->Item(plat::Variant(i));
      ComPtr<_CDefinition> d = item->Definition();
      ComPtr<_CDefinition> lent = look->EntryDefinition(i);
      ASSERT_EQ(static_cast<bool>(lent), static_cast<bool>(d)) << i;
      if (d) {
        EXPECT_TRUE(lent->Compare(d.get())) << i;
        EXPECT_EQ(lent->Kind(), d->Kind()) << i;
        if (d->Kind() != ddoKUndefined) EXPECT_EQ(lent->Name(), d->Name()) << i;
      }
      for (auto which : {ddmiqTDisplayValue, ddmiqTReadOnly})
        EXPECT_EQ(look->EntryQualification(i, which), item->Qualification(which))
            << i << " " << which;
    }
    for (std::int32_t outside : {0, 6}) {
      const plat::ComError byItems = raised([&] { m->Items()->Item(plat::Variant(outside)); });
      for (const plat::ComError& byLook :
           {raised([&] { look->EntryDefinition(outside); }),
            raised([&] { look->EntryQualification(outside, ddmiqTReadOnly); })}) {
        EXPECT_EQ(byLook.number(), byItems.number());
        EXPECT_EQ(byLook.source(), byItems.source());
      }
    }
  }
  EXPECT_EQ(text(menu->ToString(13)), before);
  EXPECT_EQ(text(copy->ToString(13)), before);
  std::int32_t count = 7;
  menu->Items(nullptr);
  EXPECT_FALSE(plat::query<IDDMenuLook>(menu)->LookAtEntryCount(count));
  EXPECT_EQ(count, 7);
}
