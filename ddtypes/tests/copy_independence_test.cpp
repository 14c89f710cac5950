// A copy of a DD object behaves as a deep copy: a change made through any member of a copy,
// down to the parts it owns (a variable's type and its enumerators, a menu's item list and the
// objects its items wrap), never reaches the original or another copy, and a change to the
// original never reaches a copy, whether the part was reached before or after the copy was made.
// (The elements of a keyed set are shared by the set's copies, as they always were: a write to
// an element a set hands out is not among the writes here.)
#include "ddtypes/tests/test_util.h"
#include "ddtypes/variable_look.h"
#include "testing/manual_clock.h"

using namespace ddtest;

namespace copy_independence {

constexpr std::int16_t kAllParts = 13;

// A write through a member: `reach` takes what the write goes through (handing out parts on the
// way) and gives the step that writes.
template <class I>
struct Write {
  const char* name;
  std::function<std::function<void()>(I&)> reach;
};

template <class I>
std::string shown(const ComPtr<I>& p) {
  return text(p->ToString(kAllParts));
}
// A variable's text leaves out its class.
std::string shown(const ComPtr<_CVariable>& v) {
  return text(v->ToString(kAllParts)) + " " + text(v->Class()->ToString(1));
}

// Every way a copy comes about, for every write: the side written changes, the others keep the
// text they had.
template <class I>
void checkIndependence(const char* kind, const std::function<ComPtr<I>()>& make,
                       const std::vector<Write<I>>& writes) {
  for (const Write<I>& w : writes) {
    SCOPED_TRACE(std::string(kind) + ": " + w.name);
    const std::string before = shown(make());
    auto write = [&](const ComPtr<I>& target) {
      std::function<void()> step = w.reach(*target);
      step();
      EXPECT_NE(shown(target), before) << "the write changes what it writes";
    };
    {  // a copy written: the original stays
      ComPtr<I> source = make();
      ComPtr<I> copy = source->GetCopy();
      write(copy);
      EXPECT_EQ(shown(source), before);
    }
    {  // the original written: the copy stays
      ComPtr<I> source = make();
      ComPtr<I> copy = source->GetCopy();
      write(source);
      EXPECT_EQ(shown(copy), before);
    }
    {  // one of two copies written: the other and the original stay
      ComPtr<I> source = make();
      ComPtr<I> first = source->GetCopy(), second = source->GetCopy();
      write(first);
      EXPECT_EQ(shown(second), before);
      EXPECT_EQ(shown(source), before);
    }
    {  // a copy of a copy: the middle one written, both ends stay
      ComPtr<I> source = make();
      ComPtr<I> middle = source->GetCopy();
      ComPtr<I> last = middle->GetCopy();
      write(middle);
      EXPECT_EQ(shown(source), before);
      EXPECT_EQ(shown(last), before);
    }
    {  // SetFromObject into a new object, written on either side
      ComPtr<I> source = make();
      ComPtr<I> target = create<I>();
      target->SetFromObject(source.get());
      write(target);
      EXPECT_EQ(shown(source), before);
      ComPtr<I> other = create<I>();
      other->SetFromObject(source.get());
      write(source);
      EXPECT_EQ(shown(other), before);
    }
    {  // a part reached before the copy, written after it: the copy stays
      ComPtr<I> source = make();
      std::function<void()> step = w.reach(*source);
      ComPtr<I> copy = source->GetCopy();
      step();
      EXPECT_EQ(shown(copy), before);
      EXPECT_NE(shown(source), before);
    }
    {  // a part of a copy reached, the copy copied, then written: the newer copy stays
      ComPtr<I> source = make();
      ComPtr<I> copy = source->GetCopy();
      std::function<void()> step = w.reach(*copy);
      ComPtr<I> newer = copy->GetCopy();
      step();
      EXPECT_EQ(shown(newer), before);
      EXPECT_EQ(shown(source), before);
      EXPECT_NE(shown(copy), before);
    }
  }
}

struct KindCase {
  const char* kind;
  std::function<void()> check;
};
template <class I>
KindCase kindCase(const char* kind, std::function<ComPtr<I>()> make, std::vector<Write<I>> w) {
  return {kind, [=] { checkIndependence<I>(kind, make, w); }};
}

// Steps that write; each keeps what it reached alive until it runs.
template <class P, class F>
std::function<void()> later(ComPtr<P> part, F f) {
  return [part, f] { f(*part); };
}

ComPtr<_CEnumerator> enumerator(std::int32_t value, const char* description) {
  auto e = create<_CEnumerator>();
  e->Value(value);
  e->Description(description);
  return e;
}

// An enumerated variable with every owned part made and filled.
ComPtr<_CVariable> richVariable() {
  auto v = create<_CVariable>();
  v->Definition()->Name("pv_unit");
  v->Label("Unit");
  v->Value(plat::Variant(std::int32_t(2)));
  ComPtr<_CType> t = v->TypeInfo();
  t->Kind(ddvTEnumerator);
  t->Size(1);
  t->MaxEnumIndex(9);
  t->EnumeratorSet()->Add(enumerator(1, "mA").get());
  t->EnumeratorSet()->Add(enumerator(2, "bar").get());
  v->Class()->ClassInfo(ddvCDynamic, true);
  v->PreEditActions()->Add(def("check_unit", ddoKMethodDef).get());
  v->PostReadActions()->Add(def("show_unit", ddoKMethodDef).get());
  v->Relations()->Add(def("pv", ddoKVariableDef).get());
  return v;
}

ComPtr<_CVariable> numberVariable() {
  auto v = create<_CVariable>();
  v->Definition()->Name("pv");
  ComPtr<_CType> t = v->TypeInfo();
  t->Kind(ddvTFloat);
  t->MaxRangeNo(0);
  t->MinValues(0, plat::Variant(0.0));
  t->MaxValues(0, plat::Variant(100.0));
  t->DisplayFormat("%5.2f");
  return v;
}

ComPtr<_CMenuItem> variableItem(const ComPtr<_CVariable>& v) {
  auto item = create<_CMenuItem>();
  item->Definition(v->Definition().get());
  item->obj(v->MakeObject().get());
  item->Qualification(ddmiqTDisplayValue, true);
  return item;
}

ComPtr<_CMenu> richMenu() {
  auto m = create<_CMenu>();
  m->Definition()->Name("setup_menu");
  m->Label("Setup");
  m->Items()->Add(variableItem(richVariable()).get());
  m->Items()->Add(variableItem(numberVariable()).get());
  return m;
}

ComPtr<_CEditDisplay> richEditDisplay() {
  auto e = create<_CEditDisplay>();
  e->Definition()->Name("range_edit");
  auto item = create<_CEditDisplayItem>();
  item->obj(numberVariable()->MakeObject().get());
  e->EditItems()->Add(item.get());
  e->DisplayItems()->Add(create<_CEditDisplayItem>().get());
  e->PreEditActions()->Add(def("check_range", ddoKMethodDef).get());
  return e;
}

// A collection with one member, of a channel variable.
ComPtr<_CCollection> channelCollection() {
  auto c = create<_CCollection>();
  c->Definition(def("channel", ddoKCollectionDef).get());
  c->Label("Channel");
  auto member = create<_CMember>();
  member->Ident("VALUE");
  member->Definition(def("channel_value", ddoKVariableDef).get());
  c->Members()->Add(member.get());
  return c;
}

// A read command with one transaction that reads a variable, and one response code.
ComPtr<_CCommand> readCommand() {
  auto c = create<_CCommand>();
  c->Definition(def("read_pv", ddoKCommandDef).get());
  c->Number(3);
  auto t = create<_CTransaction>();
  t->TNo(0);
  auto item = create<_CDataItem>();
  item->Initialize(dddiTDefinition);
  item->Definition(def("pv", ddoKVariableDef).get());
  t->Reply()->Add(item.get());
  c->Transactions()->Add(t.get());
  auto code = create<_CResponseCode>();
  code->Value(5);
  c->ResponseCodes()->Add(code.get());
  return c;
}

ComPtr<_CType> firstType(_CMenu& m) {
  return m.Items()->Item(plat::Variant(1))->obj()->MakeVariable()->TypeInfo();
}

}  // namespace copy_independence

using namespace copy_independence;

TEST(DdObjectCopies, AChangeNeverReachesTheOtherSide) {
  testing_support::ScopedManualClock clock;
  const KindCase kinds[] = {
      kindCase<_CVariable>(
          "an enumerated variable", richVariable,
          {{"Value", [](auto& v) { return [&v] { v.Value(plat::Variant(std::int32_t(1))); }; }},
           {"Definition's Name",
            [](auto& v) { return later(v.Definition(), [](auto& d) { d.Name("sv_unit"); }); }},
           {"TypeInfo's enumerator set, an enumerator added",
            [](auto& v) {
              return later(v.TypeInfo()->EnumeratorSet(),
                           [](auto& s) { s.Add(enumerator(3, "m").get()); });
            }},
           {"TypeInfo's enumerator set, an enumerator removed",
            [](auto& v) {
              return later(v.TypeInfo()->EnumeratorSet(),
                           [](auto& s) { s.Remove(s.Item(1).get()); });
            }},
           {"TypeInfo's Enumerators",
            [](auto& v) {
              return later(v.TypeInfo(), [](auto& t) { t.Enumerators(4, enumerator(4, "%").get()); });
            }},
           {"TypeInfo's MaxEnumIndex",
            [](auto& v) { return later(v.TypeInfo(), [](auto& t) { t.MaxEnumIndex(4); }); }},
           {"TypeInfo replaced",
            [](auto& v) { return [&v] { v.TypeInfo(create<_CType>().get()); }; }},
           {"Class",
            [](auto& v) {
              return later(v.Class(), [](auto& c) { c.ClassInfo(ddvCService, true); });
            }},
           {"PreEditActions, one added",
            [](auto& v) {
              return later(v.PreEditActions(),
                           [](auto& l) { l.Add(def("warn", ddoKMethodDef).get()); });
            }},
           {"PostReadActions, one removed",
            [](auto& v) {
              return later(v.PostReadActions(), [](auto& l) { l.Remove(plat::Variant(1)); });
            }},
           {"PostReadActions, an action's Name",
            [](auto& v) {
              return later(v.PostReadActions()->Item(plat::Variant(1)),
                           [](auto& d) { d.Name("show_units"); });
            }},
           {"Relations",
            [](auto& v) {
              return later(v.Relations(), [](auto& s) { s.Add(def("sv", ddoKVariableDef).get()); });
            }}}),
      kindCase<_CVariable>(
          "a number variable", numberVariable,
          {{"TypeInfo's range",
            [](auto& v) {
              return later(v.TypeInfo(), [](auto& t) { t.MaxValues(0, plat::Variant(50.0)); });
            }},
           {"TypeInfo's ranges",
            [](auto& v) { return later(v.TypeInfo(), [](auto& t) { t.MaxRangeNo(1); }); }},
           {"TypeInfo's DisplayFormat",
            [](auto& v) { return later(v.TypeInfo(), [](auto& t) { t.DisplayFormat("%7.3f"); }); }},
           {"RecalcToUnit", [](auto& v) { return [&v] { v.RecalcToUnit("bar"); }; }}}),
      kindCase<_CType>(
          "an index type",
          [] {
            auto t = create<_CType>();
            t->Kind(ddvTIndex);
            t->ArrayObject()->Label("channels");
            t->Domain()->Add(plat::Variant(1));
            return t;
          },
          {{"ArrayObject's Label",
            [](auto& t) { return later(t.ArrayObject(), [](auto& a) { a.Label("slots"); }); }},
           {"ArrayObject's Elements",
            [](auto& t) {
              return later(t.ArrayObject()->Elements(),
                           [](auto& l) { l.Add(create<_CElement>().get()); });
            }},
           {"Domain",
            [](auto& t) { return later(t.Domain(), [](auto& d) { d.Add(plat::Variant(2)); }); }}}),
      kindCase<_CType>(
          "a bit-enumerated type",
          [] {
            auto t = create<_CType>();
            t->Kind(ddvTBitEnumerator);
            t->MaxBitEnumIndex(8);
            return t;
          },
          {{"BitEnumeratorSet",
            [](auto& t) {
              return later(t.BitEnumeratorSet(), [](auto& s) {
                auto e = create<_CBitEnumerator>();
                e->Value(4);
                s.Add(e.get());
              });
            }}}),
      kindCase<_CObject>(
          "an object wrapping a variable", [] { return richVariable()->MakeObject(); },
          {{"MakeVariable's Label",
            [](auto& o) { return later(o.MakeVariable(), [](auto& v) { v.Label("Units"); }); }},
           {"MakeVariable's type",
            [](auto& o) {
              return later(o.MakeVariable()->TypeInfo(), [](auto& t) { t.MaxEnumIndex(3); });
            }},
           {"UntypedObject's Help",
            [](auto& o) {
              return later(plat::query<_CVariable>(o.UntypedObject()),
                           [](auto& v) { v.Help("the unit"); });
            }},
           {"ObjectDefinition's Name",
            [](auto& o) {
              return later(o.ObjectDefinition(), [](auto& d) { d.Name("sv_unit"); });
            }},
           {"UntypedObject replaced",
            [](auto& o) { return [&o] { o.UntypedObject(numberVariable().get()); }; }}}),
      kindCase<_CCollection>(
          "a collection", channelCollection,
          {{"Members",
            [](auto& c) {
              return later(c.Members(), [](auto& m) {
                auto member = create<_CMember>();
                member->Ident("UNIT");
                member->Definition(def("channel_unit", ddoKVariableDef).get());
                m.Add(member.get());
              });
            }},
           {"Members, one removed",
            [](auto& c) {
              return later(c.Members(), [](auto& m) { m.Remove(m.FindItem("VALUE").get()); });
            }},
           {"Members replaced",
            [](auto& c) { return [&c] { c.Members(create<_CMemberSet>().get()); }; }}}),
      kindCase<_CObject>(
          "an object wrapping a collection", [] { return channelCollection()->MakeObject(); },
          {{"MakeCollection's Label",
            [](auto& o) { return later(o.MakeCollection(), [](auto& c) { c.Label("Slot"); }); }},
           {"MakeCollection's Members",
            [](auto& o) {
              return later(o.MakeCollection()->Members(), [](auto& m) {
                auto member = create<_CMember>();
                member->Ident("UNIT");
                member->Definition(def("channel_unit", ddoKVariableDef).get());
                m.Add(member.get());
              });
            }},
           {"MakeCollection's Definition's Name",
            [](auto& o) {
              return later(o.MakeCollection()->Definition(), [](auto& d) { d.Name("slot"); });
            }},
           {"ObjectDefinition's Name",
            [](auto& o) {
              return later(o.ObjectDefinition(), [](auto& d) { d.Name("channel_2"); });
            }},
           {"UntypedObject replaced",
            [](auto& o) { return [&o] { o.UntypedObject(create<_CCollection>().get()); }; }}}),
      kindCase<_CObject>(
          "an object wrapping a command", [] { return readCommand()->MakeObject(); },
          {{"MakeCommand's Number",
            [](auto& o) { return later(o.MakeCommand(), [](auto& c) { c.Number(9); }); }},
           {"MakeCommand's Transactions",
            [](auto& o) {
              return later(o.MakeCommand()->Transactions(), [](auto& s) {
                auto t = create<_CTransaction>();
                t->TNo(1);
                s.Add(t.get());
              });
            }},
           {"MakeCommand's ResponseCodes",
            [](auto& o) {
              return later(o.MakeCommand()->ResponseCodes(), [](auto& s) {
                auto code = create<_CResponseCode>();
                code->Value(16);
                s.Add(code.get());
              });
            }},
           {"ObjectDefinition's Name",
            [](auto& o) {
              return later(o.ObjectDefinition(), [](auto& d) { d.Name("read_sv"); });
            }}}),
      kindCase<_CDataItem>(
          "a data item bound to a variable",
          [] {
            auto item = create<_CDataItem>();
            item->Initialize(dddiTDefinition);
            item->Mask(0x0F);
            ComPtr<_CVariable> v = richVariable();
            item->Definition(v->Definition().get());
            item->Variable(v.get());
            return item;
          },
          {{"Definition's Name",
            [](auto& i) { return later(i.Definition(), [](auto& d) { d.Name("sv_unit"); }); }},
           {"Variable's Label",
            [](auto& i) { return later(i.Variable(), [](auto& v) { v.Label("Units"); }); }},
           {"Variable's type",
            [](auto& i) {
              return later(i.Variable()->TypeInfo(), [](auto& t) { t.MaxEnumIndex(3); });
            }},
           {"Mask", [](auto& i) { return [&i] { i.Mask(0xF0); }; }}}),
      kindCase<_CMenu>(
          "a menu", richMenu,
          {{"Label", [](auto& m) { return [&m] { m.Label("Settings"); }; }},
           {"Items, one added",
            [](auto& m) {
              return later(m.Items(), [](auto& l) { l.Add(create<_CMenuItem>().get()); });
            }},
           {"Items, one removed",
            [](auto& m) { return later(m.Items(), [](auto& l) { l.Remove(plat::Variant(2)); }); }},
           {"an item's Qualification",
            [](auto& m) {
              return later(m.Items()->Item(plat::Variant(1)),
                           [](auto& i) { i.Qualification(ddmiqTReadOnly, true); });
            }},
           {"an item's Definition",
            [](auto& m) {
              return later(m.Items()->Item(plat::Variant(2))->Definition(),
                           [](auto& d) { d.Name("sv"); });
            }},
           {"an item's variable",
            [](auto& m) {
              return later(m.Items()->Item(plat::Variant(2))->obj()->MakeVariable(),
                           [](auto& v) { v.Value(plat::Variant(42.0)); });
            }},
           {"an item's variable's enumerators",
            [](auto& m) {
              return later(firstType(m)->EnumeratorSet(),
                           [](auto& s) { s.Add(enumerator(5, "ft").get()); });
            }},
           {"an item's object replaced",
            [](auto& m) {
              return later(m.Items()->Item(plat::Variant(2)), [](auto& i) {
                auto v = numberVariable();
                v->Label("Level");
                i.obj(v->MakeObject().get());
              });
            }}}),
      kindCase<_CMenuItemList>(
          "a menu's item list", [] { return richMenu()->Items(); },
          {{"an item's variable's Help",
            [](auto& l) {
              return later(l.Item(plat::Variant(1))->obj()->MakeVariable(),
                           [](auto& v) { v.Help("the unit"); });
            }},
           {"an item through the enumerator",
            [](auto& l) {
              ComPtr<plat::IEnumVariant> e = l.NewEnum();
              plat::Variant first;
              std::uint32_t got = 0;
              e->Next(1, &first, &got);
              return later(plat::query<_CMenuItem>(first.object()),
                           [](auto& i) { i.Qualification(ddmiqTReadOnly, true); });
            }}}),
      kindCase<_CEditDisplay>(
          "an edit display", richEditDisplay,
          {{"an edit item's variable",
            [](auto& e) {
              return later(e.EditItems()->Item(plat::Variant(1))->obj()->MakeVariable(),
                           [](auto& v) { v.Label("Upper range"); });
            }},
           {"DisplayItems",
            [](auto& e) {
              return later(e.DisplayItems(),
                           [](auto& l) { l.Add(create<_CEditDisplayItem>().get()); });
            }},
           {"PreEditActions",
            [](auto& e) {
              return later(e.PreEditActions(), [](auto& l) { l.Remove(plat::Variant(1)); });
            }}}),
      kindCase<_CMethod>(
          "a method",
          [] {
            auto m = create<_CMethod>();
            m->Definition()->Name("reset");
            return m;
          },
          {{"Class",
            [](auto& m) {
              return later(m.Class(), [](auto& c) { c.ClassInfo(ddmCService, true); });
            }}}),
  };
  for (const auto& k : kinds) k.check();
}

// Each side of a copy answers what it answered before copies shared their parts: the original
// keeps every field its type held, also those the type's own copy leaves out (a date's size, the
// exact-kind check off), and the copy answers exactly what the type's own copy answers, whichever
// side is read first and whether the variable stands alone or inside the object a menu item wraps.
TEST(DdObjectCopies, EachSideKeepsWhatItsTypeAnsweredBeforeTheCopy) {
  struct Case {
    enumDDVariableType kind;
    std::int16_t size;
    bool exact;
    std::int16_t copySize;  // what the type's own copy keeps
  };
  const Case cases[] = {
      {ddvTDate, 3, true, 0},           {ddvTDate, 3, false, 0},    {ddvTTime, 4, false, 0},
      {ddvTDateAndTime, 7, true, 0},    {ddvTDuration, 6, true, 0}, {ddvTFloat, 4, false, 0},
      {ddvTDouble, 8, false, 0},        {ddvTInt, 2, false, 2},     {ddvTEnumerator, 1, false, 1},
      {ddvTBitEnumerator, 1, false, 1}, {ddvTIndex, 1, false, 1},   {ddvTASCII, 32, false, 32},
      {ddvTDate, 0, true, 0},           {ddvTUnsigned, 4, true, 4},
  };
  auto typeOf = [](const ComPtr<_CVariable>& v) { return v->TypeInfo(); };
  auto typeInItem = [](const ComPtr<_CMenuItem>& i) {
    return i->obj()->MakeVariable()->TypeInfo();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + ", size " + std::to_string(c.size) +
                 ", exact kind " + std::to_string(c.exact));
    auto variable = [&] {
      ComPtr<_CVariable> v = create<_CVariable>();
      ComPtr<_CType> t = create<_CType>();
      t->CheckForExactKind(false);
      t->Kind(c.kind);
      t->Size(c.size);
      t->CheckForExactKind(c.exact);
      v->TypeInfo(t.get());
      return v;
    };
    auto check = [&](const ComPtr<_CType>& t, bool original) {
      SCOPED_TRACE(original ? "the original" : "the copy");
      EXPECT_EQ(t->Kind(), c.kind);
      EXPECT_EQ(t->CheckForExactKind(), original ? c.exact : true);
      t->CheckForExactKind(false);
      EXPECT_EQ(t->Size(), original ? c.size : c.copySize);
    };
    // The type's own copy answers as the table says.
    check(variable()->TypeInfo()->GetCopy(), false);
    for (bool originalFirst : {true, false}) {
      SCOPED_TRACE(originalFirst ? "the original read first" : "the copy read first");
      {
        ComPtr<_CVariable> original = variable();
        ComPtr<_CVariable> copy = original->GetCopy();
        if (originalFirst) check(typeOf(original), true);
        check(typeOf(copy), false);
        if (!originalFirst) check(typeOf(original), true);
      }
      {
        ComPtr<_CMenuItem> original = create<_CMenuItem>();
        original->obj()->UntypedObject(variable().get());
        ComPtr<_CMenuItem> copy = original->GetCopy();
        if (originalFirst) check(typeInItem(original), true);
        check(typeInItem(copy), false);
        if (!originalFirst) check(typeInItem(original), true);
      }
    }
  }
}

// A number type without ranges whose first bound was written: its own copy keeps no bound, so
// neither does a copy of the variable; the original keeps it.
TEST(DdObjectCopies, EachSideKeepsTheBoundsItsTypeAnsweredBeforeTheCopy) {
  for (bool originalFirst : {true, false}) {
    SCOPED_TRACE(originalFirst ? "the original read first" : "the copy read first");
    ComPtr<_CVariable> original = create<_CVariable>();
    {
      ComPtr<_CType> t = create<_CType>();
      t->Kind(ddvTFloat);
      t->MinValues(0, plat::Variant(2.5));
      original->TypeInfo(t.get());
    }
    ComPtr<_CVariable> copy = original->GetCopy();
    auto check = [&](const ComPtr<_CVariable>& side) {
      const bool isOriginal = side == original;
      plat::Variant min = side->TypeInfo()->MinValues(0);
      EXPECT_EQ(min.isNull(), !isOriginal) << (isOriginal ? "the original" : "the copy");
    };
    check(originalFirst ? original : copy);
    check(originalFirst ? copy : original);
  }
}

// The same for the wrapper a menu or edit-display item owns: the original keeps its stamps, and
// the copy answers what the wrapper's own copy answers (no stamps where it wraps nothing).
template <class Item>
void checkWrapperStampsKept(const char* name) {
  for (bool wrapsSomething : {false, true}) {
    for (bool originalFirst : {true, false}) {
      SCOPED_TRACE(std::string(name) + (wrapsSomething ? ", wrapping a variable" : "") +
                   (originalFirst ? ", the original read first" : ""));
      ComPtr<Item> original = create<Item>();
      {
        ComPtr<_CObject> w = original->obj();
        if (wrapsSomething) w->UntypedObject(create<_CVariable>().get());
        w->ChangeLevel(5);
        w->LastChangeLevel(7);
        w->AttributesAvailable(true);
      }
      ComPtr<_CObject> ownCopy = original->obj()->GetCopy();
      ComPtr<Item> copy = original->GetCopy();
      auto check = [&](const ComPtr<Item>& side) {
        const bool isOriginal = side == original;
        ComPtr<_CObject> w = side->obj();
        EXPECT_EQ(w->ChangeLevel(), isOriginal ? 5 : ownCopy->ChangeLevel());
        EXPECT_EQ(w->LastChangeLevel(), isOriginal ? 7 : ownCopy->LastChangeLevel());
        EXPECT_EQ(w->AttributesAvailable(), isOriginal || ownCopy->AttributesAvailable());
        EXPECT_EQ(w->ChangeLevel(), isOriginal || wrapsSomething ? 5 : 0);
      };
      check(originalFirst ? original : copy);
      check(originalFirst ? copy : original);
    }
  }
}

TEST(DdObjectCopies, EachSideKeepsTheStampsItsWrapperAnsweredBeforeTheCopy) {
  checkWrapperStampsKept<_CMenuItem>("a menu item");
  checkWrapperStampsKept<_CEditDisplayItem>("an edit-display item");
}

// A bound item holds its object's own definition, so that a name written through the item's
// definition is its object's too. The original keeps that on every way its items are copied,
// whichever side hands its items out first and after the copy is gone; a copy holds what the
// item's own copy holds, two equal definitions, also once the original is gone.
template <class Item>
bool renamesItsObject(const ComPtr<Item>& item) {
  item->Definition()->Name("renamed");
  return item->obj()->MakeVariable()->Definition()->Name() == "renamed";
}

TEST(DdObjectCopies, TheOriginalKeepsItsItemsBoundAndACopyHoldsWhatTheItemsOwnCopyHolds) {
  EXPECT_TRUE(renamesItsObject(variableItem(numberVariable())));
  EXPECT_FALSE(renamesItsObject(variableItem(numberVariable())->GetCopy()));

  enum class Order { OriginalFirst, CopyFirst, OriginalGone };
  struct Way {
    const char* name;
    std::function<ComPtr<_CMenu>(const ComPtr<_CMenu>&)> copy;
  };
  const Way ways[] = {
      {"GetCopy", [](const ComPtr<_CMenu>& m) { return m->GetCopy(); }},
      {"a copy of a copy", [](const ComPtr<_CMenu>& m) { return m->GetCopy()->GetCopy(); }},
      {"SetFromObject",
       [](const ComPtr<_CMenu>& m) {
         ComPtr<_CMenu> c = create<_CMenu>();
         c->SetFromObject(m.get());
         return c;
       }},
      {"the copy of a wrapper of the menu",
       [](const ComPtr<_CMenu>& m) { return m->MakeObject()->GetCopy()->MakeMenu(); }},
      {"a copy of its item list",
       [](const ComPtr<_CMenu>& m) {
         ComPtr<_CMenu> c = create<_CMenu>();
         c->Items(m->Items()->GetCopy().get());
         return c;
       }},
  };
  auto item = [](const ComPtr<_CMenu>& m, std::int32_t i) {
    return m->Items()->Item(plat::Variant(i));
  };
  for (const Way& w : ways) {
    for (Order order : {Order::OriginalFirst, Order::CopyFirst, Order::OriginalGone}) {
      SCOPED_TRACE(std::string(w.name) + ", order " + std::to_string(static_cast<int>(order)));
      ComPtr<_CMenu> original = richMenu();
      ComPtr<_CMenu> copy = w.copy(original);
      switch (order) {
        case Order::OriginalFirst:
          EXPECT_TRUE(renamesItsObject(item(original, 1)));
          EXPECT_FALSE(renamesItsObject(item(copy, 1)));
          EXPECT_FALSE(renamesItsObject(item(copy, 2)));
          EXPECT_TRUE(renamesItsObject(item(original, 2)));
          break;
        case Order::CopyFirst:
          EXPECT_FALSE(renamesItsObject(item(copy, 1)));
          EXPECT_TRUE(renamesItsObject(item(original, 1)));
          EXPECT_TRUE(renamesItsObject(item(original, 2)));
          EXPECT_FALSE(renamesItsObject(item(copy, 2)));
          break;
        case Order::OriginalGone:
          original = nullptr;
          EXPECT_FALSE(renamesItsObject(item(copy, 1)));
          EXPECT_FALSE(renamesItsObject(item(copy, 2)));
          break;
      }
    }
  }

  // The edit items of an edit display alike, and the original's items through a copy of a copy.
  for (Order order : {Order::OriginalFirst, Order::CopyFirst, Order::OriginalGone}) {
    SCOPED_TRACE("an edit display, order " + std::to_string(static_cast<int>(order)));
    ComPtr<_CEditDisplay> original = richEditDisplay();
    ComPtr<_CEditDisplay> middle = original->GetCopy();
    ComPtr<_CEditDisplay> copy = middle->GetCopy();
    auto edit = [](const ComPtr<_CEditDisplay>& e) {
      return e->EditItems()->Item(plat::Variant(1));
    };
    if (order == Order::OriginalGone) original = nullptr;
    if (order == Order::CopyFirst) EXPECT_FALSE(renamesItsObject(edit(copy)));
    if (original) EXPECT_TRUE(renamesItsObject(edit(original)));
    EXPECT_FALSE(renamesItsObject(edit(middle)));
    if (order != Order::CopyFirst) EXPECT_FALSE(renamesItsObject(edit(copy)));
  }
}

// A wrapper set from another takes a copy of the other's object; where nothing but the wrapper
// holds its own object, the object takes the fields in place. Either way it then holds what a
// copy holds, and whatever was handed out of it before (the object, its definition, its type,
// its live handling bits) keeps what it held, as the end of the old object would leave it.
TEST(DdObjectCopies, AWrapperSetFromAnotherHoldsACopyAndLeavesWhatItHandedOutAsItWas) {
  testing_support::ScopedManualClock clock;
  // The written objects: a variable without rare attributes, one with them (units, an error,
  // actions and relations), and one whose handling differs.
  auto plain = [] {
    ComPtr<_CVariable> v = numberVariable();
    v->Value(plat::Variant(12.5));
    v->Label("Primary value");
    return v;
  };
  auto rare = [] {
    ComPtr<_CVariable> v = richVariable();
    v->ConstantUnit("mA");
    v->ErrorText("no answer");
    v->ErrorCode(5);
    return v;
  };
  auto writeOnly = [] {
    ComPtr<_CVariable> v = numberVariable();
    v->Handling(ddvhTRead, false);
    v->Value(plat::Variant(1.0));
    return v;
  };
  struct Held {
    const char* name;
    // Takes something out of the wrapper's object; after the wrapper was set, checks it.
    std::function<std::function<void(const ComPtr<_CObject>&)>(const ComPtr<_CObject>&)> take;
  };
  const Held helds[] = {
      {"nothing", [](const ComPtr<_CObject>&) { return [](const ComPtr<_CObject>&) {}; }},
      {"the object",
       [](const ComPtr<_CObject>& w) {
         // Read at a level that makes no part of it (the full text makes its rare block).
         ComPtr<_CVariable> v = w->MakeVariable();
         const std::string before = text(v->ToString(2));
         return [v, before](const ComPtr<_CObject>&) { EXPECT_EQ(text(v->ToString(2)), before); };
       }},
      {"its definition",
       [](const ComPtr<_CObject>& w) {
         ComPtr<_CDefinition> d = w->MakeVariable()->Definition();
         return [d](const ComPtr<_CObject>& w) {
           const std::string name = w->MakeVariable()->Definition()->Name();
           d->Name("renamed");
           EXPECT_EQ(w->MakeVariable()->Definition()->Name(), name);
         };
       }},
      {"its type",
       [](const ComPtr<_CObject>& w) {
         ComPtr<_CType> t = w->MakeVariable()->TypeInfo();
         const std::string before = text(t->ToString(kAllParts));
         return [t, before](const ComPtr<_CObject>& w) {
           EXPECT_EQ(text(t->ToString(kAllParts)), before);
           const std::string now = text(w->MakeVariable()->TypeInfo()->ToString(kAllParts));
           if (t->Kind() == ddvTEnumerator)
             t->MaxEnumIndex(4);
           else
             t->MaxRangeNo(1);
           EXPECT_EQ(text(w->MakeVariable()->TypeInfo()->ToString(kAllParts)), now);
         };
       }},
      {"its live handling bits",
       [](const ComPtr<_CObject>& w) {
         ComPtr<plat::Unknown> bits = w->MakeVariable()->GetHandlingObj();
         const std::string before = plat::getProperty(bits.get(), "StringMask").str();
         return [bits, before](const ComPtr<_CObject>&) {
           EXPECT_EQ(plat::getProperty(bits.get(), "StringMask").str(), before);
         };
       }},
  };
  const struct {
    const char* name;
    std::function<ComPtr<_CVariable>()> target, written;
  } cases[] = {
      {"a plain variable over a plain one", plain,
       [plain] {
         ComPtr<_CVariable> v = plain();
         v->Value(plat::Variant(77.0));
         return v;
       }},
      {"rare attributes over a plain variable", plain, rare},
      {"a plain variable over rare attributes", rare, plain},
      {"rare attributes over other rare attributes", rare,
       [rare] {
         ComPtr<_CVariable> v = rare();
         v->ConstantUnit("L/s");
         v->ErrorText("");
         v->ErrorCode(0);
         v->Value(plat::Variant(3.0));
         return v;
       }},
      {"another handling", plain, writeOnly},
      {"another name", plain,
       [plain] {
         ComPtr<_CVariable> v = plain();
         v->Definition()->Name("sv");
         return v;
       }},
  };
  for (const auto& c : cases) {
    for (const Held& held : helds) {
      SCOPED_TRACE(std::string(c.name) + ", holding " + held.name);
      ComPtr<_CObject> wrapper = c.target()->MakeObject();
      ComPtr<_CVariable> written = c.written();
      // The written object held by its caller as well, as a worker database's writer holds it.
      ComPtr<_CObject> source = written->MakeObject();
      const std::string expected = shown(written->GetCopy());
      auto check = held.take(wrapper);
      wrapper->SetFromObject(source.get());
      check(wrapper);
      EXPECT_EQ(shown(wrapper->MakeVariable()), expected);
      EXPECT_TRUE(wrapper->MakeVariable()->Compare(source->MakeVariable().get()));
      // Neither side's later change reaches the other.
      wrapper->MakeVariable()->Label("changed on the wrapper");
      EXPECT_EQ(shown(source->MakeVariable()), expected);
      source->MakeVariable()->Help("changed on the source");
      EXPECT_EQ(wrapper->MakeVariable()->Help(), "");
    }
  }
}

namespace copy_independence {

// A variable with every attribute of its rarely set ones given a value of its own.
ComPtr<_CVariable> rareVariable() {
  ComPtr<_CVariable> v = numberVariable();
  v->ConstantUnit("mA");
  v->VariableUnit("bar");
  v->UnitVariable(def("pv_unit", ddoKVariableDef).get());
  v->DefaultValue(plat::Variant(4.0));
  v->ReadTimeout(20);
  v->WriteTimeout(30);
  v->ErrorText("no reply");
  v->ErrorCode(7);
  v->PreEditActions()->Add(def("check_range", ddoKMethodDef).get());
  v->PostWriteActions()->Add(def("show_range", ddoKMethodDef).get());
  v->Relations()->Add(def("sv", ddoKVariableDef).get());
  return v;
}

// A write of each of them, and of each action list; a list reached is written later. Where the
// variable has them set, they are also set back to how they start.
std::vector<Write<_CVariable>> rareWrites(bool set) {
  using Action = ComPtr<_CDefinitionList> (_CVariable::*)();
  struct ActionList {
    const char* name;
    Action get;
  };
  static const ActionList kLists[] = {
      {"PreEditActions", &_CVariable::PreEditActions},
      {"PostEditActions", &_CVariable::PostEditActions},
      {"PreReadActions", &_CVariable::PreReadActions},
      {"PostReadActions", &_CVariable::PostReadActions},
      {"PreWriteActions", &_CVariable::PreWriteActions},
      {"PostWriteActions", &_CVariable::PostWriteActions},
  };
  std::vector<Write<_CVariable>> writes = {
      {"ConstantUnit", [](auto& v) { return [&v] { v.ConstantUnit("%"); }; }},
      {"VariableUnit", [](auto& v) { return [&v] { v.VariableUnit("psi"); }; }},
      {"UnitVariable",
       [](auto& v) { return [&v] { v.UnitVariable(def("sv_unit", ddoKVariableDef).get()); }; }},
      {"DefaultValue", [](auto& v) { return [&v] { v.DefaultValue(plat::Variant(9.0)); }; }},
      {"ReadTimeout", [](auto& v) { return [&v] { v.ReadTimeout(15); }; }},
      {"WriteTimeout", [](auto& v) { return [&v] { v.WriteTimeout(45); }; }},
      {"ErrorText", [](auto& v) { return [&v] { v.ErrorText("busy"); }; }},
      {"ErrorCode", [](auto& v) { return [&v] { v.ErrorCode(5); }; }},
      {"RecalcToUnit", [](auto& v) { return [&v] { v.RecalcToUnit("mbar"); }; }},
      {"Relations, one added",
       [](auto& v) {
         return later(v.Relations(), [](auto& s) { s.Add(def("tv", ddoKVariableDef).get()); });
       }},
  };
  if (set) {
    const Write<_CVariable> back[] = {
        {"VariableUnit cleared", [](auto& v) { return [&v] { v.VariableUnit(""); }; }},
        {"UnitVariable cleared", [](auto& v) { return [&v] { v.UnitVariable(nullptr); }; }},
        {"ReadTimeout as it starts", [](auto& v) { return [&v] { v.ReadTimeout(-1); }; }},
        {"ErrorCode as it starts", [](auto& v) { return [&v] { v.ErrorCode(0); }; }},
        {"Relations replaced",
         [](auto& v) { return [&v] { v.Relations(create<_CVariableDefinitionSet>().get()); }; }},
        {"PreEditActions replaced",
         [](auto& v) { return [&v] { v.PreEditActions(create<_CDefinitionList>().get()); }; }},
        {"PostWriteActions, an action's Name",
         [](auto& v) {
           return later(v.PostWriteActions()->Item(plat::Variant(1)),
                        [](auto& d) { d.Name("show_ranges"); });
         }},
    };
    writes.insert(writes.end(), std::begin(back), std::end(back));
  }
  for (const ActionList& l : kLists) {
    writes.push_back(
        {l.name, [get = l.get](auto& v) {
           return later((v.*get)(), [](auto& list) { list.Add(def("warn", ddoKMethodDef).get()); });
         }});
  }
  return writes;
}

}  // namespace copy_independence

// The attributes a variable seldom sets, and its action lists and relations, are kept apart on
// both sides of a copy whichever of them is written: a copy with all of them set, one with none
// set (whose first one set is the copy's own), and the object that wraps either.
TEST(DdObjectCopies, TheRarelySetAttributesOfEitherSideStayItsOwn) {
  testing_support::ScopedManualClock clock;
  const KindCase kinds[] = {
      kindCase<_CVariable>("a variable with every rare attribute", rareVariable, rareWrites(true)),
      kindCase<_CVariable>("a variable with none", numberVariable, rareWrites(false)),
      kindCase<_CObject>(
          "an object wrapping a variable with every rare attribute",
          [] { return rareVariable()->MakeObject(); },
          {{"MakeVariable's ErrorCode",
            [](auto& o) { return later(o.MakeVariable(), [](auto& v) { v.ErrorCode(3); }); }},
           {"MakeVariable's PreEditActions",
            [](auto& o) {
              return later(o.MakeVariable()->PreEditActions(),
                           [](auto& l) { l.Add(def("warn", ddoKMethodDef).get()); });
            }},
           {"MakeVariable's Relations",
            [](auto& o) {
              return later(o.MakeVariable()->Relations(),
                           [](auto& s) { s.Add(def("tv", ddoKVariableDef).get()); });
            }}}),
  };
  for (const auto& k : kinds) k.check();
}

// A variable set from another takes all of the other's rare attributes and lists, also where it
// had its own before or the other has none (every one then reads as it starts), and compares
// equal to it; writing either side afterwards leaves the other as it was.
TEST(DdObjectCopies, AVariableSetFromAnotherTakesItsRareAttributesAndKeepsThemApart) {
  testing_support::ScopedManualClock clock;
  const std::string none = shown(numberVariable()), all = shown(rareVariable());
  ASSERT_NE(none, all);
  struct Case {
    const char* name;
    ComPtr<_CVariable> (*target)();
    ComPtr<_CVariable> (*source)();
  };
  const Case cases[] = {
      {"none over all", rareVariable, numberVariable},
      {"all over none", numberVariable, rareVariable},
      {"all over all", rareVariable, rareVariable},
      {"none over a copy of all", [] { return rareVariable()->GetCopy(); }, numberVariable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<_CVariable> target = c.target(), source = c.source();
    const std::string expected = shown(source);
    target->SetFromObject(source.get());
    EXPECT_EQ(shown(target), expected);
    EXPECT_TRUE(target->Compare(source.get()));
    EXPECT_TRUE(source->Compare(target.get()));
    target->ErrorText("set after");
    target->PreReadActions()->Add(def("warn", ddoKMethodDef).get());
    EXPECT_EQ(shown(source), expected);
    source->ConstantUnit("degC");
    source->PostEditActions()->Add(def("warn", ddoKMethodDef).get());
    EXPECT_NE(shown(target), shown(source));
    EXPECT_EQ(target->ConstantUnit(), c.source == numberVariable ? "" : "mA");
  }
}

// The state a refill takes from a new variable (its value, error text and code) reaches the
// variable taking it only, not the copies that share its rare attributes, nor the other way.
TEST(DdObjectCopies, TakingTheStateOfAnotherLeavesTheCopiesAsTheyWere) {
  testing_support::ScopedManualClock clock;
  ComPtr<_CVariable> stored = rareVariable();
  ComPtr<_CVariable> handedOut = stored->GetCopy();
  const std::string before = shown(handedOut);
  ComPtr<_CVariable> fresh = rareVariable();
  fresh->ErrorText("timed out");
  fresh->ErrorCode(9);
  fresh->Value(plat::Variant(12.5));
  ComPtr<_CVariable> freshCopy = fresh->GetCopy();
  const std::string freshBefore = shown(freshCopy);
  ASSERT_TRUE(plat::query<IDDVariableLook>(stored.get())->TakeStateOf(fresh.get()));
  EXPECT_EQ(stored->ErrorText(), "timed out");
  EXPECT_EQ(stored->ErrorCode(), 9);
  EXPECT_EQ(shown(handedOut), before);
  stored->ErrorText("later");
  EXPECT_EQ(shown(freshCopy), freshBefore);
  EXPECT_EQ(fresh->ErrorText(), "timed out");
}

// A copy hands out a definition of its own, the same one on every ask and through its object, and
// so does its source after the copy, whichever side asks first; a name written through either
// (or through an item bound to either) stays on that side.
TEST(DdObjectCopies, EachSideHandsOutADefinitionOfItsOwn) {
  for (bool sourceFirst : {true, false}) {
    SCOPED_TRACE(sourceFirst ? "the source asked first" : "the copy asked first");
    ComPtr<_CVariable> source = numberVariable();
    ComPtr<_CVariable> copy = source->GetCopy();
    ComPtr<_CVariable> copyOfCopy = copy->GetCopy();
    ComPtr<_CDefinition> first = (sourceFirst ? source : copy)->Definition();
    ComPtr<_CDefinition> second = (sourceFirst ? copy : source)->Definition();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first.get(), (sourceFirst ? source : copy)->Definition().get());
    EXPECT_EQ(second.get(), (sourceFirst ? copy : source)->Definition().get());
    EXPECT_EQ(copy->Definition().get(), copy->MakeObject()->ObjectDefinition().get());
    EXPECT_NE(copyOfCopy->Definition().get(), copy->Definition().get());
    EXPECT_EQ(first->Name(), "pv");
    EXPECT_EQ(second->Name(), "pv");

    ComPtr<_CMenuItem> item = variableItem(copy);
    item->Definition()->Name("bound");
    EXPECT_EQ(copy->Definition()->Name(), "bound");
    EXPECT_EQ(source->Definition()->Name(), "pv");
    EXPECT_EQ(copyOfCopy->Definition()->Name(), "pv");
    source->Definition()->Name("renamed");
    EXPECT_EQ(copy->Definition()->Name(), "bound");
    EXPECT_EQ(copyOfCopy->Definition()->Name(), "pv");
  }
}

// A copy of a variable whose definition is held outside takes a copy of it at once: a name
// written through the holder later is not the copy's. A definition of a kind other than a
// variable's, made so through a holder, fails the copy as it did.
TEST(DdObjectCopies, ACopyOfADefinitionHeldOutsideIsTakenAtOnce) {
  ComPtr<_CVariable> source = numberVariable();
  ComPtr<_CDefinition> held = source->Definition();
  ComPtr<_CVariable> copy = source->GetCopy();
  held->Name("renamed");
  EXPECT_EQ(copy->Definition()->Name(), "pv");
  EXPECT_EQ(source->Definition()->Name(), "renamed");

  ComPtr<_CVariable> unset = numberVariable();
  unset->Definition()->SetFromObject(create<_CDefinition>().get());
  EXPECT_EQ(unset->Definition()->Kind(), ddoKUndefined);
  EXPECT_THROW(unset->GetCopy(), plat::ComError);
}

// A copy holds what a new variable set from the same source holds, whether the source's parts may
// be shared with it or not: its looks answer alike (a part the source never made is not made in
// either), it shows and compares the same and has the same attributes, and a write to the source
// afterwards reaches neither.
TEST(DdObjectCopies, ACopyHoldsWhatANewVariableSetFromTheSourceHolds) {
  testing_support::ScopedManualClock clock;
  struct Case {
    const char* name;
    std::function<ComPtr<_CVariable>(std::vector<ComPtr<plat::Unknown>>& held)> make;
  };
  const Case cases[] = {
      {"a new variable", [](auto&) { return create<_CVariable>(); }},
      {"a number variable", [](auto&) { return numberVariable(); }},
      {"a variable with every part", [](auto&) { return richVariable(); }},
      {"a variable with every rare attribute", [](auto&) { return rareVariable(); }},
      {"a copy of one", [](auto&) { return rareVariable()->GetCopy(); }},
      {"one whose action list is held outside",
       [](auto& held) {
         ComPtr<_CVariable> v = rareVariable();
         held.push_back(ComPtr<plat::Unknown>(v->PreEditActions()));
         return v;
       }},
      {"one whose type is held outside",
       [](auto& held) {
         ComPtr<_CVariable> v = numberVariable();
         held.push_back(ComPtr<plat::Unknown>(v->TypeInfo()));
         return v;
       }},
      {"one whose handling object is held outside",
       [](auto& held) {
         ComPtr<_CVariable> v = numberVariable();
         held.push_back(v->GetHandlingObj());
         v->Handling(ddvhTWrite, false);
         return v;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ComPtr<plat::Unknown>> held;
    ComPtr<_CVariable> source = c.make(held);
    ComPtr<_CVariable> copy = source->GetCopy();
    ComPtr<_CVariable> set = create<_CVariable>();
    set->SetFromObject(source.get());
    auto looks = [](const ComPtr<_CVariable>& v) {
      auto* look = plat::query<IDDVariableLook>(v.get()).get();
      std::string out;
      enumDDVariableType kind = ddvTUndefined;
      std::int16_t size = -1;
      out += look->LookAtType(kind, size) ? std::to_string(kind) + "/" + std::to_string(size) : "-";
      plat::Variant value;
      out += look->LookAtValue(value) ? " " + text(plat::Variant(value.toText())) : " -";
      ComPtr<_CDefinition> array;
      std::vector<DDElementLook> elements;
      out += look->LookAtIndexArray(array, elements) ? " array" : " -";
      return out;
    };
    EXPECT_EQ(looks(copy), looks(set));
    EXPECT_TRUE(plat::query<IDDVariableLook>(copy.get())->SameAttributesAs(set.get()));
    EXPECT_TRUE(plat::query<IDDVariableLook>(set.get())->SameAttributesAs(copy.get()));
    const std::string expected = shown(set);
    EXPECT_EQ(shown(copy), expected);
    EXPECT_TRUE(copy->Compare(set.get()));
    EXPECT_EQ(copy->Handling(ddvhTWrite), set->Handling(ddvhTWrite));
    source->Label("changed");
    source->Class()->ClassInfo(ddvCLocal, true);
    source->PreReadActions()->Add(def("warn", ddoKMethodDef).get());
    source->Handling(ddvhTRead, false);
    EXPECT_EQ(shown(copy), expected);
    EXPECT_EQ(shown(set), expected);
  }
}
