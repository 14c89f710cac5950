#include <algorithm>

#include "ddtypes/definition_look.h"
#include "ddtypes/tests/test_util.h"

using namespace ddtest;

namespace {
ComPtr<_CDataItem> valueItem(std::int32_t v) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTValue);
  i->Value(plat::Variant(v));
  return i;
}
std::vector<std::int32_t> values(_CDataItemList* l) {
  std::vector<std::int32_t> out;
  for (std::int32_t i = 1; i <= l->Count(); ++i)
    out.push_back(l->Item(plat::Variant(i))->Value().toI4());
  return out;
}
}  // namespace

TEST(KeyedSet, FindsKeysWhateverTheirCaseAndRefusesDuplicates) {
  auto s = create<_CDefinitionSet>();
  s->Add(def("level", ddoKVariableDef).get());
  auto dup = raised([&] { s->Add(def("LEVEL", ddoKVariableDef).get()); });
  EXPECT_EQ(dup.number(), plat::rt::DuplicateKey);
  EXPECT_EQ(s->Count(), 1);
  EXPECT_TRUE(s->IsInSet(def("Level", ddoKMenuDef).get()));
  EXPECT_EQ(s->FindItem("LeVeL")->Name(), "level");
  EXPECT_THROW(s->FindItem("missing"), plat::ComError);

  auto members = create<_CMemberSet>();
  auto m = create<_CMember>();
  m->Ident("DIGITAL_UNITS");
  members->Add(m.get());
  EXPECT_EQ(members->Item(plat::Variant("idigital_units"))->Ident(), "DIGITAL_UNITS");
  EXPECT_EQ(members->FindItem("digital_units")->Ident(), "DIGITAL_UNITS");
}

TEST(KeyedSet, KeysAreMadeOnceWhenAdded) {
  auto s = create<_CDefinitionSet>();
  auto a = def("A", ddoKVariableDef);
  s->Add(a.get());
  a->Name("B");
  EXPECT_FALSE(s->IsInSet(a.get()));
  s->Remove(a.get());
  EXPECT_EQ(s->Count(), 1);
  EXPECT_EQ(s->FindItem("A")->Name(), "B");
}

TEST(KeyedSet, ACopyFilesEachElementUnderItsNameAtTheTimeOfTheCopy) {
  // Elements named "A", "B" and "\xC3\x84" ("Ä") are filed, then one is renamed; the copy of
  // either kind of definition set files by the names as they are now, the source as it was.
  const struct {
    const char* what;
    int renamed;  // index of the element renamed
    const char* to;
    const char* findInCopy;  // what the copy finds under the new name (nullptr: the copy raised)
  } kCases[] = {
      {"nothing renamed", 0, "A", "A"},
      {"a letter's case only", 0, "a", "a"},
      {"a new name", 0, "C", "C"},
      {"a longer name", 1, "B_unit_relation_of_the_level", "B_unit_relation_of_the_level"},
      {"the name of another element", 1, "a", nullptr},
      {"a name of other bytes", 1, "\xC3\xA4", nullptr},
      {"the other element's name in another case", 2, "b", nullptr},
  };
  auto check = [](const auto& set, const auto& c) {
    std::vector<ComPtr<_CDefinition>> elements;
    for (const char* name : {"A", "B", "\xC3\x84"}) {
      elements.push_back(def(name, ddoKVariableDef));
      set->Add(elements.back().get());
    }
    _CDefinition* const renamed = elements[static_cast<std::size_t>(c.renamed)].get();
    renamed->Name(c.to);
    const std::int32_t error = testing_support::errorOf([&] {
      const auto copy = set->GetCopy();
      EXPECT_EQ(copy->Count(), 3) << c.what;
      EXPECT_EQ(copy->FindItem(c.findInCopy)->Name(), c.to) << c.what;
      EXPECT_TRUE(copy->IsInSet(renamed)) << c.what;
    });
    EXPECT_EQ(error, c.findInCopy ? 0 : plat::rt::DuplicateKey) << c.what;
    EXPECT_EQ(set->Count(), 3) << c.what;
  };
  for (const auto& c : kCases) {
    check(create<_CDefinitionSet>(), c);
    check(create<_CVariableDefinitionSet>(), c);
  }
}

TEST(KeyedSet, ItemGivesACopyWhileEnumerationGivesTheStoredElement) {
  auto s = create<_CResponseCodeSet>();
  auto rc = create<_CResponseCode>();
  rc->Value(-1);
  rc->Description("busy");
  s->Add(rc.get());
  auto copy = s->Item(1);
  copy->Description("changed");
  EXPECT_EQ(rc->Description(), "busy");
  EXPECT_EQ(enumerated(s->NewEnum()), std::vector<plat::Unknown*>{identity(rc)});
  EXPECT_EQ(text(s->FindItem(-1)->ToString(1)), "ResponseCode{Description:busy}");
}

TEST(KeyedSet, VisitingGivesWhatEnumerationGivesOnASnapshotAndStopsWhenAsked) {
  auto s = create<_CDefinitionSet>();
  for (const char* name : {"a", "b", "c"}) s->Add(def(name, ddoKVariableDef).get());
  ComPtr<IDDSetElements> elements = plat::query<IDDSetElements>(s);
  ASSERT_TRUE(elements);
  std::vector<plat::Unknown*> visited;
  elements->VisitElements([&](plat::Unknown* e) {
    visited.push_back(e);
    // Changes of the set during the walk do not change the walk, as with an enumerator.
    if (visited.size() == 1) {
      s->Remove(def("c", ddoKVariableDef).get());
      s->Add(def("d", ddoKVariableDef).get());
    }
    return true;
  });
  ASSERT_EQ(visited.size(), 3u);
  std::vector<std::string> names;
  visitSetElements<_CDefinition>(s.get(), [&](_CDefinition* d) {
    names.push_back(d->Name());
    return names.size() < 2;
  });
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(enumerated(s->NewEnum()).size(), 3u);  // a, b, d

  auto members = create<_CMemberSet>();
  auto m = create<_CMember>();
  m->Ident("PV");
  members->Add(m.get());
  std::vector<plat::Unknown*> stored;
  plat::query<IDDSetElements>(members)->VisitElements([&](plat::Unknown* e) {
    stored.push_back(plat::query<plat::Unknown>(e).get());
    return true;
  });
  EXPECT_EQ(stored, enumerated(members->NewEnum()));
  EXPECT_EQ(stored, std::vector<plat::Unknown*>{identity(m)});
}

// A collection visits its members in place as its member set does, on the collection, on its
// copies and after a copy changed its own members.
TEST(KeyedSet, ACollectionVisitsTheStoredElementsOfItsMembers) {
  auto c = create<_CCollection>();
  for (const char* ident : {"PV", "UNIT"}) {
    auto m = create<_CMember>();
    m->Ident(ident);
    c->Members()->Add(m.get());
  }
  auto visited = [](_CCollection* collection) {
    std::vector<plat::Unknown*> out;
    plat::query<IDDSetElements>(collection)->VisitElements([&](plat::Unknown* e) {
      out.push_back(plat::query<plat::Unknown>(e).get());
      return out.size() < 5;
    });
    return out;
  };
  ComPtr<_CCollection> copy = c->GetCopy();
  EXPECT_EQ(visited(c.get()), enumerated(c->Members()->NewEnum()));
  EXPECT_EQ(visited(copy.get()), visited(c.get()));  // a set's copy holds the same elements
  auto added = create<_CMember>();
  added->Ident("STATUS");
  copy->Members()->Add(added.get());
  EXPECT_EQ(visited(c.get()).size(), 2u);
  EXPECT_EQ(visited(copy.get()), enumerated(copy->Members()->NewEnum()));
  c->Members(nullptr);
  EXPECT_TRUE(visited(c.get()).empty());
}

TEST(KeyedSet, InsertReplacesAndUnionPutsTheArgumentsElementsLast) {
  auto mk = [](std::int32_t v, const char* d) {
    auto e = create<_CEnumerator>();
    e->Value(v);
    e->Description(d);
    return e;
  };
  auto a = create<_CEnumeratorSet>();
  a->Add(mk(1, "one").get());
  a->Add(mk(2, "two").get());
  auto b = create<_CEnumeratorSet>();
  auto newOne = mk(1, "uno");
  b->Add(newOne.get());
  auto u = a->Union(b.get());
  EXPECT_EQ(a->Count(), 2);
  EXPECT_EQ(b->Count(), 1);
  auto order = enumerated(u->NewEnum());
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[1], identity(newOne));
  EXPECT_EQ(u->FindItem(1)->Description(), "uno");
  EXPECT_FALSE(a->FindItem(7));
  EXPECT_THROW(create<_CBitEnumeratorSet>()->FindItem(7), plat::ComError);
}

TEST(KeyedSet, AnEnumeratorIsFoundByItsValueWhateverItsSignOrSize) {
  // A set searched element by element and one large enough to search through its index.
  const std::vector<std::int32_t> edges = {0, 7, -3, 1000000, INT32_MAX, INT32_MIN};
  for (std::size_t fill : {std::size_t{0}, std::size_t{40}}) {
    auto s = create<_CEnumeratorSet>();
    std::vector<std::int32_t> added = edges;
    for (std::size_t i = 0; i < fill; ++i) added.push_back(100 + static_cast<std::int32_t>(i));
    for (std::int32_t v : added) {
      auto e = create<_CEnumerator>();
      e->Value(v);
      e->Description("d" + std::to_string(v));
      s->Add(e.get());
    }
    for (std::int32_t v : added) {
      ComPtr<_CEnumerator> found = s->FindItem(v);
      ASSERT_TRUE(found) << v << " in a set of " << added.size();
      EXPECT_EQ(found->Description(), "d" + std::to_string(v));
    }
    for (std::int32_t v : {1, -7, 70, -1000000, INT32_MAX - 1, INT32_MIN + 1})
      EXPECT_FALSE(s->FindItem(v)) << v << " in a set of " << added.size();
  }
}

TEST(KeyedSet, TransactionsAndResponseCodesAreFiledUnderTheirNumbers) {
  // Added, asked for by other objects of the same numbers, replaced and removed by them; a set
  // searched element by element and one large enough to search through its index.
  const std::vector<std::int16_t> edges = {0, 9, -4, 10, INT16_MAX, INT16_MIN};
  for (std::size_t fill : {std::size_t{0}, std::size_t{40}}) {
    std::vector<std::int16_t> numbers = edges;
    for (std::size_t i = 0; i < fill; ++i) numbers.push_back(static_cast<std::int16_t>(100 + i));
    auto transactions = create<_CTransactionSet>();
    auto codes = create<_CResponseCodeSet>();
    const auto transaction = [](std::int16_t n) {
      auto t = create<_CTransaction>();
      t->TNo(n);
      return t;
    };
    const auto code = [](std::int16_t n) {
      auto r = create<_CResponseCode>();
      r->Value(n);
      return r;
    };
    for (std::int16_t n : numbers) {
      transactions->Add(transaction(n).get());
      codes->Add(code(n).get());
    }
    for (std::int16_t n : numbers) {
      EXPECT_TRUE(transactions->IsInSet(transaction(n).get())) << n << " of " << fill;
      EXPECT_TRUE(codes->IsInSet(code(n).get())) << n << " of " << fill;
      EXPECT_EQ(transactions->FindItem(n)->TNo(), n);
      EXPECT_EQ(codes->FindItem(n)->Value(), n);
      EXPECT_EQ(testing_support::errorOf([&] { transactions->Add(transaction(n).get()); }),
                plat::rt::DuplicateKey);
      EXPECT_EQ(testing_support::errorOf([&] { codes->Add(code(n).get()); }),
                plat::rt::DuplicateKey);
    }
    for (std::int16_t n : {1, -9, 90, -10, INT16_MAX - 1, INT16_MIN + 1}) {
      EXPECT_FALSE(transactions->IsInSet(transaction(n).get())) << n << " of " << fill;
      EXPECT_FALSE(codes->IsInSet(code(n).get())) << n << " of " << fill;
    }
    auto replacing = transaction(-4);
    transactions->Insert(replacing.get());
    EXPECT_EQ(transactions->Count(), static_cast<std::int32_t>(numbers.size()));
    EXPECT_EQ(transactions->Item(transactions->Count())->TNo(), -4);
    for (std::int16_t n : edges) {
      transactions->Remove(transaction(n).get());
      codes->Remove(code(n).get());
    }
    EXPECT_EQ(transactions->Count(), static_cast<std::int32_t>(fill));
    EXPECT_EQ(codes->Count(), static_cast<std::int32_t>(fill));
  }
}

TEST(KeyedSet, ACopyFilesEachNumberedElementUnderItsNumberAtTheTimeOfTheCopy) {
  // Enumerators of 1, 2 and 3 are filed, then one takes another value; the copy files by the
  // values as they are now.
  const struct {
    const char* what;
    int changed;  // index of the enumerator changed
    std::int32_t to;
    bool copied;  // false: the copy raised, the value being another element's
  } kCases[] = {
      {"nothing changed", 0, 1, true},   {"a new value", 0, 10, true},
      {"a negative value", 1, -2, true}, {"the largest value", 2, INT32_MAX, true},
      {"a longer number", 1, 20, true},  {"the value of another element", 1, 3, false},
  };
  for (const auto& c : kCases) {
    auto s = create<_CEnumeratorSet>();
    std::vector<ComPtr<_CEnumerator>> elements;
    for (std::int32_t v : {1, 2, 3}) {
      elements.push_back(create<_CEnumerator>());
      elements.back()->Value(v);
      s->Add(elements.back().get());
    }
    _CEnumerator* const changed = elements[static_cast<std::size_t>(c.changed)].get();
    changed->Value(c.to);
    const std::int32_t error = testing_support::errorOf([&] {
      const auto copy = s->GetCopy();
      EXPECT_EQ(copy->Count(), 3) << c.what;
      ASSERT_TRUE(copy->FindItem(c.to)) << c.what;
      EXPECT_TRUE(copy->IsInSet(changed)) << c.what;
      for (const auto& e : elements) EXPECT_TRUE(copy->FindItem(e->Value())) << c.what;
    });
    EXPECT_EQ(error, c.copied ? 0 : plat::rt::DuplicateKey) << c.what;
  }
}

TEST(KeyedSet, AWalkThatEmptiesTheSetVisitsEveryElementInOrderWhateverTheSetsSize) {
  // Sets small enough for the walk to keep its snapshot in place, and larger ones.
  for (std::int32_t size : {0, 1, 15, 16, 17, 40}) {
    auto s = create<_CEnumeratorSet>();
    for (std::int32_t v = 0; v < size; ++v) {
      auto e = create<_CEnumerator>();
      e->Value(v);
      s->Add(e.get());
    }
    std::vector<std::int32_t> visited;
    visitSetElements<_CEnumerator>(s.get(), [&](_CEnumerator* e) {
      visited.push_back(e->Value());
      s->Remove(e);
      return true;
    });
    std::vector<std::int32_t> all(static_cast<std::size_t>(size));
    for (std::int32_t v = 0; v < size; ++v) all[static_cast<std::size_t>(v)] = v;
    EXPECT_EQ(visited, all) << size;
    EXPECT_EQ(s->Count(), 0) << size;
  }
}

// A set that lends its elements: every copy made of it, a copy of a copy, a union and the copy
// a type takes hold its very elements while they are only read, and hand out elements of their
// own once they enumerate them; the set itself too. A change made to what one set handed out
// reaches no other. A set that lends nothing shares as every copy does.
TEST(KeyedSet, ALendingSetsCopiesHandOutElementsOfTheirOwn) {
  auto lending = create<_CEnumeratorSet>();
  for (std::int32_t v : {1, 2}) {
    auto e = create<_CEnumerator>();
    e->Value(v);
    e->Description("kept " + std::to_string(v));
    lending->Add(e.get());
  }
  lendElements(lending.get());
  auto first = [](const ComPtr<_CEnumeratorSet>& set) {
    ComPtr<plat::IEnumVariant> e = set->NewEnum();
    plat::Variant v;
    std::uint32_t got = 0;
    e->Next(1, &v, &got);
    return plat::query<_CEnumerator>(v.object());
  };
  auto type = create<_CType>();
  type->Kind(ddvTEnumerator);
  type->EnumeratorSet(lending->GetCopy().get());
  auto copy = lending->GetCopy();
  ComPtr<_CEnumeratorSet> copies[] = {copy,
                                      copy->GetCopy(),
                                      copy->Union(create<_CEnumeratorSet>().get()),
                                      type->GetCopy()->EnumeratorSet(),
                                      type->EnumeratorSet(),
                                      lending};
  // Read only, they share what the lending set holds.
  EXPECT_EQ(enumerated(copies[1]->GetCopy()->NewEnum()).size(), 2u);
  for (std::size_t i = 0; i < std::size(copies); ++i) {
    SCOPED_TRACE(i);
    ComPtr<_CEnumerator> e = first(copies[i]);
    e->Description("changed " + std::to_string(i));
    EXPECT_EQ(copies[i]->Item(1)->Description(), "changed " + std::to_string(i));
    EXPECT_EQ(first(copies[i]).get(), e.get()) << "its own from then on";
    for (std::size_t j = 0; j < std::size(copies); ++j)
      if (j != i) EXPECT_NE(copies[j]->Item(1)->Description(), "changed " + std::to_string(i)) << j;
    EXPECT_EQ(lending->GetCopy()->Item(1)->Description(),
              i + 1 < std::size(copies) ? "kept 1" : "changed 5");
  }
  auto plain = create<_CEnumeratorSet>();
  plain->Add(create<_CEnumerator>().get());
  EXPECT_EQ(enumerated(plain->GetCopy()->NewEnum()), enumerated(plain->NewEnum()));
}

TEST(KeyedSet, CopiesShareElementsAndCompareByKeyOrContents) {
  auto t0 = create<_CTransaction>();
  auto s = create<_CTransactionSet>();
  s->Add(t0.get());
  auto copy = s->GetCopy();
  EXPECT_EQ(enumerated(copy->NewEnum()), enumerated(s->NewEnum()));

  // Contents rule: same key, different reply items.
  auto other = create<_CTransactionSet>();
  auto t0b = create<_CTransaction>();
  t0b->Reply()->Add(valueItem(3).get());
  other->Add(t0b.get());
  EXPECT_FALSE(s->Compare(other.get()));
  // Members rule: same names, whatever their kinds.
  auto d1 = create<_CDefinitionSet>(), d2 = create<_CDefinitionSet>();
  d1->Add(def("A", ddoKVariableDef).get());
  d1->Add(def("B", ddoKVariableDef).get());
  d2->Add(def("B", ddoKMenuDef).get());
  d2->Add(def("A", ddoKMethodDef).get());
  EXPECT_TRUE(d1->Compare(d2.get()));
}

namespace {
ComPtr<_CEnumerator> enumerator(std::int32_t v) {
  auto e = create<_CEnumerator>();
  e->Value(v);
  return e;
}
std::vector<std::int32_t> valuesOf(_CEnumeratorSet* s) {
  std::vector<std::int32_t> out;
  visitSetElements<_CEnumerator>(s, [&](_CEnumerator* e) {
    out.push_back(e->Value());
    return true;
  });
  return out;
}
// Each value is found in the set, and a value the set does not hold is not.
void findsEach(_CEnumeratorSet* s, const std::vector<std::int32_t>& values) {
  for (std::int32_t v : values) {
    ASSERT_TRUE(s->FindItem(v)) << v;
    EXPECT_EQ(s->FindItem(v)->Value(), v);
  }
  EXPECT_FALSE(s->FindItem(-1000));
  EXPECT_EQ(s->Count(), static_cast<std::int32_t>(values.size()));
}
}  // namespace

// A copy and its source, and a copy of the copy, hold their elements apart: a write through each
// way of changing a set, into any one of them, changes that one alone, small sets and sets large
// enough to be searched through an index (asked before the write) alike.
TEST(KeyedSet, ACopyAndItsSourceChangeApartThroughEveryWrite) {
  struct Write {
    const char* name;
    void (*write)(_CEnumeratorSet& s);
    void (*model)(std::vector<std::int32_t>& values);
  };
  const Write writes[] = {
      {"an element added", [](_CEnumeratorSet& s) { s.Add(enumerator(100).get()); },
       [](std::vector<std::int32_t>& v) { v.push_back(100); }},
      {"an element inserted in place of another",
       [](_CEnumeratorSet& s) { s.Insert(enumerator(1).get()); },
       [](std::vector<std::int32_t>& v) {
         v.erase(std::find(v.begin(), v.end(), 1));
         v.push_back(1);
       }},
      {"an element removed", [](_CEnumeratorSet& s) { s.Remove(enumerator(2).get()); },
       [](std::vector<std::int32_t>& v) { v.erase(std::find(v.begin(), v.end(), 2)); }},
      {"another set copied in",
       [](_CEnumeratorSet& s) {
         auto other = create<_CEnumeratorSet>();
         other->Add(enumerator(200).get());
         other->Add(enumerator(201).get());
         s.SetFromObject(other.get());
       },
       [](std::vector<std::int32_t>& v) {
         v.insert(v.end(), {200, 201});
       }},
      {"every element removed",
       [](_CEnumeratorSet& s) {
         for (std::int32_t v : valuesOf(&s)) s.Remove(enumerator(v).get());
       },
       [](std::vector<std::int32_t>& v) { v.clear(); }},
  };
  for (std::int32_t size : {3, 30}) {
    std::vector<std::int32_t> start;
    for (std::int32_t v = 0; v < size; ++v) start.push_back(v);
    for (const Write& w : writes) {
      for (int written = 0; written < 3; ++written) {
        SCOPED_TRACE(testing::Message() << w.name << ", size " << size << ", into "
                                        << (written == 0   ? "the source"
                                            : written == 1 ? "the copy"
                                                           : "the copy's copy"));
        auto source = create<_CEnumeratorSet>();
        for (std::int32_t v : start) source->Add(enumerator(v).get());
        ComPtr<_CEnumeratorSet> copy = source->GetCopy();
        ComPtr<_CEnumeratorSet> copyOfCopy = copy->GetCopy();
        _CEnumeratorSet* const sets[] = {source.get(), copy.get(), copyOfCopy.get()};
        for (_CEnumeratorSet* s : sets) findsEach(s, start);
        w.write(*sets[written]);
        std::vector<std::int32_t> changed = start;
        w.model(changed);
        for (int at = 0; at < 3; ++at) {
          const std::vector<std::int32_t>& expected = at == written ? changed : start;
          EXPECT_EQ(valuesOf(sets[at]), expected) << "set " << at;
          findsEach(sets[at], expected);
        }
        // The sets still hold the same element objects where they were not written.
        EXPECT_EQ(enumerated(sets[(written + 1) % 3]->NewEnum()),
                  enumerated(sets[(written + 2) % 3]->NewEnum()));
      }
    }
  }
}

// A set that empties when it copies another takes the other's elements and leaves its former
// ones to the sets it was copied from or into.
TEST(KeyedSet, ASetCopiedOverKeepsItsCopiesAsTheyWere) {
  auto transaction = [](std::int16_t number) {
    auto t = create<_CTransaction>();
    t->TNo(number);
    return t;
  };
  auto numbers = [](_CTransactionSet* s) {
    std::vector<std::int16_t> out;
    for (std::int32_t i = 1; i <= s->Count(); ++i) out.push_back(s->Item(i)->TNo());
    return out;
  };
  auto source = create<_CTransactionSet>();
  source->Add(transaction(0).get());
  source->Add(transaction(1).get());
  ComPtr<_CTransactionSet> copy = source->GetCopy();
  auto other = create<_CTransactionSet>();
  other->Add(transaction(5).get());
  copy->SetFromObject(other.get());
  EXPECT_EQ(numbers(copy.get()), (std::vector<std::int16_t>{5}));
  EXPECT_EQ(numbers(source.get()), (std::vector<std::int16_t>{0, 1}));
  source->SetFromObject(copy.get());
  other->Add(transaction(6).get());
  EXPECT_EQ(numbers(source.get()), (std::vector<std::int16_t>{5}));
  EXPECT_EQ(numbers(copy.get()), (std::vector<std::int16_t>{5}));
  EXPECT_EQ(numbers(other.get()), (std::vector<std::int16_t>{5, 6}));
  EXPECT_EQ(testing_support::errorOf([&] { source->FindItem(6); }), plat::rt::InvalidCall);
}

// A copy that stops at an element no longer under the key it was filed with keeps the elements
// before it, each under the key the source filed it with.
TEST(KeyedSet, ACopyThatFailsKeepsTheElementsBeforeTheFailure) {
  auto source = create<_CEnumeratorSet>();
  std::vector<ComPtr<_CEnumerator>> elements;
  for (std::int32_t v : {1, 2, 3}) {
    elements.push_back(enumerator(v));
    source->Add(elements.back().get());
  }
  elements[2]->Value(1);
  auto target = create<_CEnumeratorSet>();
  EXPECT_EQ(testing_support::errorOf([&] { target->SetFromObject(source.get()); }),
            plat::rt::DuplicateKey);
  EXPECT_EQ(valuesOf(target.get()), (std::vector<std::int32_t>{1, 2}));
  findsEach(target.get(), {1, 2});
  target->Add(enumerator(3).get());
  EXPECT_EQ(source->Count(), 3);
  EXPECT_EQ(valuesOf(target.get()), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(KeyedSet, ValuesOfDifferentWidthsAreOneMember) {
  auto s = create<_CValueSet>();
  s->Add(plat::Variant(std::int16_t(3)));
  EXPECT_THROW(s->Add(plat::Variant(std::int32_t(3))), plat::ComError);
  EXPECT_TRUE(s->IsInSet(plat::Variant("3")));
  EXPECT_EQ(text(s->ToString(1)), "ValueSet{Count:1}");
  EXPECT_EQ(text(s->ToString(2)), "ValueSet{Count:1, Items: { (3)}}");
  EXPECT_TRUE(create<_CValueSet>()->ToString(0).isEmpty());
  EXPECT_EQ(text(create<_CEnumeratorSet>()->ToString(0)), "EnumeratorSet{Count:0}");
  EXPECT_EQ(text(create<_CValueSet>()->ToString(2)), "ValueSet{Count:0, Items: {}}");
}

TEST(KeyedSet, AValueIsFoundByItsNumberInWhateverTypeItIsAsked) {
  // Whole numbers filed as texts, as numbers of other widths and as a double; a set searched
  // element by element and one large enough to search through its index.
  const plat::Variant filed[] = {plat::Variant("-128"),
                                 plat::Variant(std::int16_t(255)),
                                 plat::Variant(std::int32_t(-1)),
                                 plat::Variant(std::int64_t(INT64_MIN)),
                                 plat::Variant(std::int64_t(UINT32_MAX)),
                                 plat::Variant(0.0),
                                 plat::Variant("18446744073709551615")};
  const plat::Variant asked[] = {
      plat::Variant(std::int8_t(-128)),         plat::Variant(std::uint8_t(255)),
      plat::Variant(std::uint16_t(255)),        plat::Variant(std::int8_t(-1)),
      plat::Variant(std::int64_t(-1)),          plat::Variant(std::int64_t(INT64_MIN)),
      plat::Variant(std::uint32_t(UINT32_MAX)), plat::Variant(std::int16_t(0)),
      plat::Variant(std::uint64_t(UINT64_MAX))};
  const plat::Variant absent[] = {plat::Variant(std::int8_t(127)), plat::Variant(std::int32_t(1)),
                                  plat::Variant(std::int64_t(INT64_MAX)),
                                  plat::Variant(std::uint32_t(256)),
                                  plat::Variant(std::int16_t(-255))};
  for (std::size_t fill : {std::size_t{0}, std::size_t{40}}) {
    auto s = create<_CValueSet>();
    for (const plat::Variant& v : filed) s->Add(v);
    for (std::size_t i = 0; i < fill; ++i) s->Add(plat::Variant("x" + std::to_string(i)));
    for (const plat::Variant& v : asked) {
      EXPECT_TRUE(s->IsInSet(v)) << v.toText() << " in a set of " << s->Count();
      EXPECT_EQ(s->FindItem(v).toText(), v.toText()) << v.toText();
    }
    for (const plat::Variant& v : absent) {
      EXPECT_FALSE(s->IsInSet(v)) << v.toText() << " in a set of " << s->Count();
      EXPECT_THROW(s->FindItem(v), plat::ComError) << v.toText();
    }
    s->Remove(plat::Variant(std::uint8_t(255)));
    EXPECT_FALSE(s->IsInSet(plat::Variant("255")));
    EXPECT_TRUE(s->IsInSet(plat::Variant(std::int16_t(-128))));
  }
}

TEST(KeyedSet, ADefinitionIsFoundByItsNameWhateverItsCaseLengthOrLetters) {
  // Each name filed, then asked for as another definition of the name in other letter cases;
  // a set searched element by element and one large enough to search through its index.
  const std::string longName(100, 'N');
  const struct {
    std::string filed, asked;
  } kNames[] = {{"level", "LEVEL"},
                {"Upper_Range_Value", "upper_range_VALUE"},
                {longName, std::string(100, 'n')},
                {longName.substr(0, 79), std::string(79, 'n')},
                {"\xC3\x84nderung", "\xC3\xA4NDERUNG"}};
  const auto check = [&](auto set, std::size_t fill) {
    for (const auto& n : kNames) set->Add(def(n.filed, ddoKVariableDef).get());
    for (std::size_t i = 0; i < fill; ++i)
      set->Add(def("v" + std::to_string(i), ddoKVariableDef).get());
    for (const auto& n : kNames)
      EXPECT_TRUE(set->IsInSet(def(n.asked, ddoKVariableDef).get())) << n.asked << " of " << fill;
    EXPECT_FALSE(set->IsInSet(def(longName.substr(0, 78), ddoKVariableDef).get())) << fill;
    EXPECT_FALSE(set->IsInSet(def("levels", ddoKVariableDef).get())) << fill;
    for (const auto& n : kNames) set->Remove(def(n.asked, ddoKVariableDef).get());
    EXPECT_EQ(set->Count(), static_cast<std::int32_t>(fill));
  };
  for (std::size_t fill : {std::size_t{0}, std::size_t{40}}) {
    check(create<_CDefinitionSet>(), fill);
    check(create<_CVariableDefinitionSet>(), fill);
  }
}

TEST(KeyedSet, KindRulesOfDefinitionSets) {
  auto s = create<_CDefinitionSet>();
  s->UseExactKind(plat::Variant(true));
  s->Add(def("v", ddoKVariableDef).get());
  EXPECT_EQ(s->KindUsed(), ddoKVariableDef);
  auto e = raised([&] { s->Add(def("m", ddoKMenuDef).get()); });
  EXPECT_EQ(e.number(), plat::E_INVALIDARG);
  EXPECT_EQ(e.source(), "CDefinitionSet.Add");
  EXPECT_EQ(e.description(), "The Object has the wrong kind for that action!");
  EXPECT_THROW(s->KindUsed(ddoKMenuDef), plat::ComError);
  s->KindUsed(ddoKVariableDef);

  auto vs = create<_CVariableDefinitionSet>();
  vs->Add(def("x", ddoKVariableDef).get());
  EXPECT_THROW(vs->Insert(def("x", ddoKCommandDef).get()), plat::ComError);
  EXPECT_EQ(vs->Count(), 0);
  EXPECT_EQ(text(vs->ToString(0)), "DefinitionSet{Count:0}");
}

TEST(OrderedList, AddBeforeAndAfterBuildTheStatedOrder) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> start;
    std::int32_t before, after;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      {"before 1 goes first", {1, 2, 3}, 1, 0, {9, 1, 2, 3}},
      {"after Count appends", {1, 2, 3}, 0, 3, {1, 2, 3, 9}},
      {"before wins over after", {1, 2, 3}, 1, 3, {9, 1, 2, 3}},
      {"after 1 goes second", {1, 2, 3}, 0, 1, {1, 9, 2, 3}},
      {"positions ignored on an empty list", {}, 5, 0, {9}},
  };
  for (const auto& c : cases) {
    auto l = create<_CDataItemList>();
    for (auto v : c.start) l->Add(valueItem(v).get());
    l->Add(valueItem(9).get(), c.before, c.after);
    EXPECT_EQ(values(l.get()), c.expected) << c.name;
  }
  // Built back to front with Before 1, as the drivers fill requests and replies.
  auto l = create<_CDataItemList>();
  for (std::int32_t v : {3, 2, 1}) l->Add(valueItem(v).get(), 1);
  EXPECT_EQ(values(l.get()), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_THROW(l->Add(valueItem(4).get(), 4), plat::ComError);
  EXPECT_EQ(l->Count(), 3);
  EXPECT_THROW(l->Item(plat::Variant("a")), plat::ComError);
}

TEST(OrderedList, FindFirstAndOrderSensitiveCompare) {
  auto l = create<_CDefinitionList>();
  auto a = def("a", ddoKMethodDef);
  l->Add(a.get());
  l->Add(a.get());
  EXPECT_EQ(l->FindFirst(a.get()), 1);
  EXPECT_EQ(l->FindFirst(a.get(), 2), 2);
  EXPECT_EQ(create<_CDefinitionList>()->FindFirst(a.get(), 3), -1);
  EXPECT_THROW(l->FindFirst(a.get(), 0), plat::ComError);

  auto x = create<_CDefinitionList>(), y = create<_CDefinitionList>();
  x->Add(def("p", ddoKMethodDef).get());
  x->Add(def("q", ddoKMethodDef).get());
  y->Add(def("q", ddoKMethodDef).get());
  y->Add(def("p", ddoKMethodDef).get());
  EXPECT_FALSE(x->Compare(y.get()));

  auto v1 = create<_CValueList>(), v2 = create<_CValueList>();
  v1->Add(plat::Variant(std::int16_t(3)));
  v2->Add(plat::Variant(std::int32_t(3)));
  EXPECT_TRUE(v1->Compare(v2.get()));
  EXPECT_EQ(v1->FindFirst(plat::Variant(std::int32_t(3))), 1);
}

TEST(OrderedList, DefinitionListLooksAtItsEntriesInPlace) {
  auto l = create<_CDefinitionList>();
  l->Add(def("a", ddoKUnitDef).get());
  l->Add(def("b", ddoKRefreshDef).get());
  ComPtr<IDDDefinitionListLook> look = plat::query<IDDDefinitionListLook>(l.get());
  ASSERT_TRUE(look);
  EXPECT_EQ(look->LookAtEntry(1), l->Item(plat::Variant(1)).get());
  EXPECT_EQ(look->LookAtEntry(2)->Name(), "b");
  for (std::int32_t outside : {0, 3})
    EXPECT_EQ(raised([&] { look->LookAtEntry(outside); }).number(),
              raised([&] { l->Item(plat::Variant(outside)); }).number());

  // A copy's entries are looked at as shared, without being taken out of sharing: the copy stays
  // deep whichever side changes its entry through Item afterwards.
  auto copy = l->GetCopy();
  ComPtr<IDDDefinitionListLook> copyLook = plat::query<IDDDefinitionListLook>(copy.get());
  EXPECT_EQ(copyLook->LookAtEntry(1)->Name(), "a");
  l->Item(plat::Variant(1))->Name("x");
  EXPECT_EQ(copyLook->LookAtEntry(1)->Name(), "a");
  EXPECT_EQ(look->LookAtEntry(1)->Name(), "x");
  copy->Item(plat::Variant(2))->Name("y");
  EXPECT_EQ(look->LookAtEntry(2)->Name(), "b");
  EXPECT_EQ(copyLook->LookAtEntry(2)->Name(), "y");
  EXPECT_TRUE(copy->Item(plat::Variant(1))->Compare(def("a", ddoKUnitDef).get()));
}

TEST(OrderedList, ItemIsTheStoredElementAndCopiesAreDeep) {
  auto l = create<_CDataItemList>();
  l->Add(valueItem(1).get());
  l->Item(plat::Variant(1))->Value(plat::Variant(5));
  EXPECT_EQ(values(l.get()), std::vector<std::int32_t>{5});
  auto copy = l->GetCopy();
  copy->Item(plat::Variant(1))->Value(plat::Variant(6));
  EXPECT_EQ(values(l.get()), std::vector<std::int32_t>{5});
  EXPECT_EQ(text(create<_CDataItemList>()->ToString(1)), "DataItemList{Count:0}");
  EXPECT_EQ(text(create<_CDataItemList>()->ToString(2)), "DataItemList{Count:0, Items: {}}");
  EXPECT_EQ(text(create<_CVariableItemList>()->ToString(1)), "DataItemList{Count:0}");
  EXPECT_EQ(text(create<_CElementList>()->ToString(1)), "CElementList{Count:0}");
}
