#include <optional>
#include <tuple>
#include <vector>

#include "ddtypes/tests/test_util.h"
#include "ddtypes/variable_look.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"
#include "testing/manual_clock.h"

using namespace ddtest;

namespace {
ComPtr<_CVariable> typed(enumDDVariableType kind, std::int16_t size = 0) {
  auto v = create<_CVariable>();
  v->TypeInfo()->Kind(kind);
  if (kind != ddvTFloat && kind != ddvTDouble) v->TypeInfo()->Size(size);
  return v;
}

// Sets a variable up, then runs check on the look of the variable and on that of its wrapper,
// and expects a copy taken before to be left as it was.
void lookOnTheVariableAndItsWrapper(
    const std::function<void(_CVariable&)>& set,
    const std::function<void(_CVariable& v, IDDVariableLook& look)>& check) {
  ComPtr<_CVariable> v = create<_CVariable>();
  set(*v);
  ComPtr<_CVariable> shared = v->GetCopy();
  const std::string before = shared->ToString(13).toText();
  ComPtr<_CObject> wrapper = v->MakeObject();
  for (plat::Unknown* at :
       {static_cast<plat::Unknown*>(v.get()), static_cast<plat::Unknown*>(wrapper.get())})
    check(*v, *plat::query<IDDVariableLook>(at));
  EXPECT_EQ(shared->ToString(13).toText(), before) << "the copy is left as it was";
}
}  // namespace

TEST(Variable, NewVariableDefaults) {
  auto v = create<_CVariable>();
  EXPECT_TRUE(v->Validity());
  EXPECT_TRUE(v->IsChecked());
  EXPECT_EQ(v->ReadTimeout(), -1);
  EXPECT_FALSE(v->Available());
  EXPECT_FALSE(v->Initialized());
  EXPECT_TRUE(v->InitialValue());
  EXPECT_TRUE(v->Handling(ddvhTRead) && v->Handling(ddvhTWrite));
  EXPECT_EQ(v->Definition()->Kind(), ddoKVariableDef);
  auto e = raised([&] { v->Definition(def("m", ddoKMenuDef).get()); });
  EXPECT_EQ(e.source(), "Menu.Definition");
  EXPECT_EQ(e.description(), "The Object has the wrong kind for that action!");
}

TEST(Variable, StoredTextsAreReadWithEitherDecimalMarkWhateverTheLocale) {
  struct Case {
    enumDDVariableType kind;
    const char* stored;
    plat::Variant expected;
  };
  const Case cases[] = {
      {ddvTFloat, "1,5", plat::Variant(1.5)},
      {ddvTFloat, "2,5kg", plat::Variant(2.5)},
      {ddvTFloat, "abc", plat::Variant(0.0)},
      {ddvTInt, "12.5", plat::Variant(std::int32_t(12))},
      {ddvTInt, "13,5", plat::Variant(std::int32_t(14))},
      {ddvTUnsigned, "1.234", plat::Variant(std::int32_t(1))},
      {ddvTEnumerator, " 7 ", plat::Variant(std::int32_t(7))},
      {ddvTInt, "abc", plat::Variant("abc")},
      {ddvTInt, "1,234,5", plat::Variant("1,234,5")},
      {ddvTASCII, "1,5", plat::Variant("1,5")},
      // &H and &O literals read on every number kind; up to four hex digits are 16 bits wide.
      {ddvTFloat, "&H1F", plat::Variant(31.0)},
      {ddvTDouble, "&o17", plat::Variant(15.0)},
      {ddvTInt, "&H1F", plat::Variant(std::int32_t(31))},
      {ddvTInt, " &hFFFF ", plat::Variant(std::int32_t(-1))},
      {ddvTUnsigned, "&H0000FFFF", plat::Variant(std::int32_t(65535))},
      {ddvTEnumerator, "&O17", plat::Variant(std::int32_t(15))},
      {ddvTBitEnumerator, "&H80000000", plat::Variant(std::int32_t(INT32_MIN))},
      {ddvTIndex, "-&H10", plat::Variant(std::int32_t(-16))},
      {ddvTDate, "&H10203", plat::Variant(std::int32_t(0x10203))},
      {ddvTDuration, "&H1F", plat::Variant(std::int32_t(31))},
      {ddvTInt, "&H", plat::Variant("&H")},
      {ddvTInt, "&H1G", plat::Variant("&H1G")},
      {ddvTInt, "&H100000000", plat::Variant("&H100000000")},
  };
  for (const auto& locale : {plat::Locale::english(), testing_support::germanLocale()}) {
    plat::LocaleScope scope(locale);
    for (const auto& c : cases) {
      auto v = typed(c.kind, 4);
      v->Value(plat::Variant(c.stored));
      plat::Variant got = v->Value();
      EXPECT_TRUE(got.identical(c.expected))
          << c.stored << " gave " << plat::vtName(got.vt()) << " " << got.toText();
      EXPECT_TRUE(v->GetValuePlain().identical(c.expected)) << c.stored;
    }
  }
}

TEST(Variable, StoredAndDefaultTextsAreReadAsTheTypeIsWhenTheValueIsAsked) {
  struct Case {
    enumDDVariableType storedUnder, askedUnder;
    bool asDefault;
    plat::Variant expected;
  };
  const Case cases[] = {
      {ddvTASCII, ddvTASCII, false, plat::Variant("13,5")},
      {ddvTASCII, ddvTInt, false, plat::Variant(std::int32_t(14))},
      // Read under a number type, the stored text became the number.
      {ddvTInt, ddvTASCII, false, plat::Variant(std::int32_t(14))},
      {ddvTPackedASCII, ddvTFloat, false, plat::Variant(13.5)},
      {ddvTASCII, ddvTASCII, true, plat::Variant("13,5")},
      {ddvTASCII, ddvTDate, true, plat::Variant(std::int32_t(14))},
      {ddvTBitString, ddvTDouble, true, plat::Variant(13.5)},
  };
  for (const auto& c : cases) {
    auto v = typed(c.storedUnder, 4);
    if (c.asDefault)
      v->DefaultValue(plat::Variant("13,5"));
    else
      v->Value(plat::Variant("13,5"));
    // Read once under the first type: a text kept as it is must still convert later.
    (void)v->Value();
    v->TypeInfo(typed(c.askedUnder, 4)->TypeInfo().get());
    const plat::Variant got = v->Value();
    EXPECT_TRUE(got.identical(c.expected)) << c.storedUnder << " to " << c.askedUnder << " gave "
                                           << plat::vtName(got.vt()) << " " << got.toText();
    EXPECT_TRUE(v->Value().identical(c.expected)) << "asked again";
    EXPECT_EQ(v->GetValuePlain().isEmpty(), c.asDefault) << "a default stays no value";
  }
}

TEST(Variable, DefaultIsTakenWithoutStoringAValue) {
  testing_support::ScopedManualClock clock;
  auto v = typed(ddvTInt, 2);
  v->DefaultValue(plat::Variant(7));
  EXPECT_EQ(v->Value().toI4(), 7);
  EXPECT_EQ(v->LastSetTime(), clock->now());
  EXPECT_TRUE(v->GetValuePlain().isEmpty());
  v->Value(plat::Variant(3));
  v->Value(plat::Variant::null());
  EXPECT_TRUE(v->GetValuePlain().isEmpty());
}

TEST(Variable, AvailabilityExpiresOnTheManualClock) {
  testing_support::ScopedManualClock clock;
  auto v = create<_CVariable>();
  v->Availability(5);
  v->Available(true);
  clock->advance(5000);
  EXPECT_TRUE(v->Available());
  clock->advance(1);
  EXPECT_FALSE(v->Available());

  auto forever = create<_CVariable>();
  forever->Available(true);
  clock->advance(86400000);
  EXPECT_TRUE(forever->Available());

  auto dyn = create<_CVariable>();
  dyn->Class()->ClassInfo(ddvCDynamic, true);
  dyn->Availability(1000);
  dyn->DynAvailability(1);
  dyn->Available(true);
  clock->advance(1500);
  EXPECT_FALSE(dyn->Available());
}

// A look at a variable, and through the wrapper of it, answers what a copy made at that moment
// answers, and changes nothing: an availability that ran out is not stored as lost.
TEST(Variable, ALookAnswersWhatACopyWouldWithoutChangingTheVariable) {
  struct Case {
    const char* name;
    std::function<void(_CVariable&)> set;
    std::uint32_t advanceMs;
  };
  const Case cases[] = {
      {"new", [](_CVariable&) {}, 0},
      {"available, within its time",
       [](_CVariable& v) {
         v.Availability(5);
         v.Available(true);
       },
       5000},
      {"available, its time run out",
       [](_CVariable& v) {
         v.Availability(5);
         v.Available(true);
       },
       5001},
      {"available for ever", [](_CVariable& v) { v.Available(true); }, 86400000},
      {"dynamic, its own time run out",
       [](_CVariable& v) {
         v.Class()->ClassInfo(ddvCDynamic, true);
         v.Availability(1000);
         v.DynAvailability(1);
         v.Available(true);
       },
       1500},
      {"local, invalid, readable",
       [](_CVariable& v) {
         v.Class()->ClassInfo(ddvCLocal, true);
         v.Validity(false);
         v.Handling(ddvhTRead, true);
       },
       0},
      {"read only, set later",
       [](_CVariable& v) {
         v.Handling(ddvhTRead, true);
         v.Handling(ddvhTWrite, false);
         v.LastSetTime(v.LastSetTime() + 1);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScopedManualClock clock;
    ComPtr<_CVariable> v = create<_CVariable>();
    v->Definition()->Name("level");
    c.set(*v);
    clock->advance(c.advanceMs);
    const bool plain = v->GetAvailablePlain();
    ComPtr<_CObject> wrapper = v->MakeObject();
    for (plat::Unknown* at :
         {static_cast<plat::Unknown*>(v.get()), static_cast<plat::Unknown*>(wrapper.get())}) {
      auto look = plat::query<IDDVariableLook>(at);
      ASSERT_TRUE(look);
      DDVariableLook seen;
      ASSERT_TRUE(look->LookAtVariable(seen));
      EXPECT_EQ(v->GetAvailablePlain(), plain) << "the look stores nothing";
      ComPtr<_CDefinition> d = look->CopyOfVariableDefinition();
      EXPECT_EQ(d->Name(), "level");
      EXPECT_NE(d.get(), v->Definition().get());
      ComPtr<_CVariable> copy = v->GetCopy();
      EXPECT_EQ(seen.available, copy->Available());
      EXPECT_EQ(seen.validity, copy->Validity());
      EXPECT_EQ(seen.local, copy->Class()->ClassInfo(ddvCLocal));
      EXPECT_EQ(seen.readable, copy->Handling(ddvhTRead));
      EXPECT_EQ(seen.lastSetTime, copy->LastSetTime());
    }
  }
  // Nothing to look at: a wrapper of nothing, or of a menu.
  DDVariableLook untouched;
  untouched.validity = true;
  for (ComPtr<_CObject> w : {create<_CObject>(), create<_CMenu>()->MakeObject()}) {
    DDVariableLook seen = untouched;
    EXPECT_FALSE(plat::query<IDDVariableLook>(w.get())->LookAtVariable(seen));
    EXPECT_TRUE(seen.validity);
    EXPECT_FALSE(plat::query<IDDVariableLook>(w.get())->CopyOfVariableDefinition());
  }
}

namespace {

// A variable of another library: its look answers what it was given, whatever a variable of
// this library would answer.
class ElsewhereVariable final : public plat::Implements<_CVariable, IDDVariableLook> {
 public:
  explicit ElsewhereVariable(const DDVariableLook& look) : look_(look) {}
  bool LookAtVariable(DDVariableLook& Look) override {
    Look = look_;
    return true;
  }
  ComPtr<_CDefinition> CopyOfVariableDefinition() override { return {}; }
  bool LookAtIndexArray(ComPtr<_CDefinition>&, std::vector<DDElementLook>&) override {
    return false;
  }
  bool LookAtType(enumDDVariableType& Kind, std::int16_t& Size) override {
    Kind = ddvTPassword;
    Size = 7;
    return true;
  }
  bool LookAtEnumeratorSet(const std::function<void(_CEnumeratorSet&)>&) override { return false; }
  bool LookAtValue(plat::Variant&) override { return false; }
  bool SameAttributesAs(_CVariable*) override { return false; }
  bool TakeStateOf(_CVariable*) override { return false; }
  VariableLookFinder LookFinder() override { return nullptr; }

  ComPtr<_CVariableClass> Class() override { return {}; }
  void Class(_CVariableClass*) override {}
  std::string ConstantUnit() override { return {}; }
  void ConstantUnit(std::string_view) override {}
  std::string VariableUnit() override { return {}; }
  void VariableUnit(std::string_view) override {}
  ComPtr<_CDefinition> UnitVariable() override { return {}; }
  void UnitVariable(_CDefinition*) override {}
  plat::Variant DefaultValue() override { return {}; }
  void DefaultValue(const plat::Variant&) override {}
  std::string Help() override { return {}; }
  void Help(std::string_view) override {}
  std::string Label() override { return {}; }
  void Label(std::string_view) override {}
  ComPtr<_CDefinitionList> PreEditActions() override { return {}; }
  void PreEditActions(_CDefinitionList*) override {}
  ComPtr<_CDefinitionList> PostEditActions() override { return {}; }
  void PostEditActions(_CDefinitionList*) override {}
  ComPtr<_CDefinitionList> PreReadActions() override { return {}; }
  void PreReadActions(_CDefinitionList*) override {}
  ComPtr<_CDefinitionList> PostReadActions() override { return {}; }
  void PostReadActions(_CDefinitionList*) override {}
  ComPtr<_CDefinitionList> PreWriteActions() override { return {}; }
  void PreWriteActions(_CDefinitionList*) override {}
  ComPtr<_CDefinitionList> PostWriteActions() override { return {}; }
  void PostWriteActions(_CDefinitionList*) override {}
  std::int16_t ReadTimeout() override { return {}; }
  void ReadTimeout(std::int16_t) override {}
  std::int16_t WriteTimeout() override { return {}; }
  void WriteTimeout(std::int16_t) override {}
  ComPtr<_CType> TypeInfo() override { return {}; }
  void TypeInfo(_CType*) override {}
  bool Validity() override { return {}; }
  void Validity(bool) override {}
  bool ToBeWritten() override { return {}; }
  void ToBeWritten(bool) override {}
  bool IsChecked() override { return {}; }
  void IsChecked(bool) override {}
  bool InRecursion() override { return {}; }
  void InRecursion(bool) override {}
  std::string ErrorText() override { return {}; }
  void ErrorText(std::string_view) override {}
  std::int32_t ErrorCode() override { return {}; }
  void ErrorCode(std::int32_t) override {}
  double LastSetTime() override { return {}; }
  void LastSetTime(double) override {}
  ComPtr<plat::Unknown> GetHandlingObj() override { return {}; }
  bool Handling(enumDDVariableHandlingType) override { return {}; }
  void Handling(enumDDVariableHandlingType, bool) override {}
  ComPtr<_CDefinition> Definition() override { return {}; }
  void Definition(_CDefinition*) override {}
  ComPtr<_CVariable> GetCopy() override { return {}; }
  void SetFromObject(_CVariable*) override {}
  bool Compare(_CVariable*) override { return {}; }
  bool IsLegalValue(const plat::Variant&, enumDDVariableType*) override { return {}; }
  bool IsFloat(const plat::Variant&) override { return {}; }
  bool IsDouble(const plat::Variant&) override { return {}; }
  bool IsInteger(const plat::Variant&, std::int32_t) override { return {}; }
  bool IsUnsigned(const plat::Variant&, std::int32_t) override { return {}; }
  bool IsString(const plat::Variant&, std::int32_t*) override { return {}; }
  bool IsBitString(const plat::Variant&, std::int32_t*) override { return {}; }
  bool IsDate(const plat::Variant&) override { return {}; }
  bool IsTime(const plat::Variant&) override { return {}; }
  ComPtr<_CObject> MakeObject() override { return {}; }
  plat::Variant GetLegalValue() override { return {}; }
  plat::Variant Value() override { return {}; }
  void Value(const plat::Variant&) override {}
  ComPtr<_CVariableDefinitionSet> Relations() override { return {}; }
  void Relations(_CVariableDefinitionSet*) override {}
  void RecalcToUnit(std::string_view) override {}
  bool Available() override { return {}; }
  void Available(bool) override {}
  std::int32_t DynAvailability() override { return {}; }
  void DynAvailability(std::int32_t) override {}
  std::int32_t Availability() override { return {}; }
  void Availability(std::int32_t) override {}
  bool GetAvailablePlain() override { return {}; }
  plat::Variant GetValuePlain() override { return {}; }
  bool InitialValue() override { return {}; }
  plat::Variant ToString(std::int16_t) override { return {}; }
  bool Initialized() override { return {}; }
  bool InReadRecursion() override { return {}; }
  void InReadRecursion(bool) override {}
  plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override { return plat::E_NOTIMPL; }
  plat::HRESULT Invoke(plat::DispId, std::uint16_t, std::vector<plat::Variant>&,
                       plat::Variant*) override {
    return plat::E_NOTIMPL;
  }

 private:
  DDVariableLook look_;
};

// What the look answers of a variable, in the order of DDVariableLook's fields.
std::tuple<bool, bool, bool, bool, double> lookedAt(IDDVariableLook* look) {
  DDVariableLook l;
  EXPECT_TRUE(look->LookAtVariable(l));
  return {l.available, l.validity, l.local, l.readable, l.lastSetTime};
}

}  // namespace

// The finder a look gives answers each variable of the library (changed, copied before the
// change, new) with the look its query answers, so the look read through it answers as the
// variable's own at every step; a variable of another library, and none, are left to their own
// look, before and after a caller knows the finder.
TEST(Variable, ItsLookFinderAnswersItsOwnLookAndLeavesOtherClassesToTheirLook) {
  DDVariableLook theirs;
  theirs.available = true;
  theirs.lastSetTime = 42;
  auto elsewhere = plat::makeObject<ElsewhereVariable>(theirs);
  const auto leftToItsLook = [&] {
    const VariableLookOf look(elsewhere.get());
    ASSERT_TRUE(look);
    EXPECT_EQ(look.get(), plat::query<IDDVariableLook>(elsewhere.get()).get());
    EXPECT_EQ(lookedAt(look.get()), std::make_tuple(true, false, false, false, 42.0));
    enumDDVariableType kind = ddvTUndefined;
    std::int16_t size = 0;
    EXPECT_TRUE(look->LookAtType(kind, size));
    EXPECT_EQ(kind, ddvTPassword);
    EXPECT_EQ(size, 7);
    EXPECT_FALSE(VariableLookOf(nullptr));
  };
  leftToItsLook();

  testing_support::ScopedManualClock clock;
  ComPtr<_CVariable> v = create<_CVariable>();
  const VariableLookFinder finder = plat::query<IDDVariableLook>(v.get())->LookFinder();
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(plat::query<IDDVariableLook>(v->MakeObject().get())->LookFinder(), finder)
      << "the wrapper gives its variable's";
  const ComPtr<_CVariable> copy = v->GetCopy();
  const ComPtr<_CVariable> fresh = create<_CVariable>();
  (void)VariableLookOf(v.get());
  EXPECT_EQ(detail::knownVariableLookFinder().load(), finder) << "kept from the first look";

  const std::pair<const char*, std::function<void(_CVariable&)>> steps[] = {
      {"new", [](_CVariable&) {}},
      {"available for a while",
       [](_CVariable& x) {
         x.Availability(5);
         x.Available(true);
       }},
      {"its time run out", [&](_CVariable&) { clock->advance(5001); }},
      {"local, invalid, readable",
       [](_CVariable& x) {
         x.Class()->ClassInfo(ddvCLocal, true);
         x.Validity(false);
         x.Handling(ddvhTRead, true);
       }},
      {"set later", [](_CVariable& x) { x.LastSetTime(x.LastSetTime() + 1); }},
  };
  for (const auto& [name, change] : steps) {
    SCOPED_TRACE(name);
    change(*v);
    for (const ComPtr<_CVariable>& c : {v, copy, fresh}) {
      const ComPtr<IDDVariableLook> asked = plat::query<IDDVariableLook>(c.get());
      EXPECT_EQ(asked->LookFinder(), finder);
      EXPECT_EQ(finder(c.get()), asked.get());
      const VariableLookOf look(c.get());
      EXPECT_EQ(look.get(), asked.get());
      EXPECT_EQ(lookedAt(look.get()), lookedAt(asked.get()));
    }
  }
  const ComPtr<_CVariable> now = v->GetCopy();
  EXPECT_EQ(lookedAt(VariableLookOf(v.get()).get()),
            std::make_tuple(now->Available(), false, true, true, now->LastSetTime()))
      << "what a copy made now answers";

  EXPECT_EQ(finder(elsewhere.get()), nullptr);
  EXPECT_EQ(finder(nullptr), nullptr);
  leftToItsLook();
}

// An index variable's array looked at answers what TypeInfo().ArrayObject() of a copy made now
// answers, on the variable and its wrapper, and leaves the type shared by the copies.
TEST(Variable, AnIndexArrayLookAnswersWhatACopysArrayHolds) {
  auto element = [](std::int16_t value, ComPtr<_CDefinition> d) {
    auto e = create<_CElement>();
    e->Value(value);
    e->Definition(d.get());
    return e;
  };
  struct Case {
    const char* name;
    std::function<void(_CVariable&)> set;
    bool looks;
  };
  const Case cases[] = {
      {"no type made", [](_CVariable&) {}, false},
      {"a number", [](_CVariable& v) { v.TypeInfo()->Kind(ddvTInt); }, false},
      {"an index without its array made", [](_CVariable& v) { v.TypeInfo()->Kind(ddvTIndex); },
       true},
      {"an index of three elements",
       [&](_CVariable& v) {
         ComPtr<_CType> t = v.TypeInfo();
         t->Kind(ddvTIndex);
         ComPtr<_CArray> a = t->ArrayObject();
         a->Definition(def("slots", ddoKArrayDef).get());
         a->Elements()->Add(element(1, def("slot_1", ddoKVariableDef)).get());
         a->Elements()->Add(element(4, def("channel", ddoKCollectionDef)).get());
         a->Elements()->Add(element(7, create<_CDefinition>()).get());  // uninitialised
         auto none = create<_CElement>();
         none->Value(9);
         none->Definition(nullptr);
         a->Elements()->Add(none.get());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lookOnTheVariableAndItsWrapper(c.set, [&](_CVariable& v, IDDVariableLook& look) {
      ComPtr<_CDefinition> arrayDef;
      std::vector<DDElementLook> elements;
      ASSERT_EQ(look.LookAtIndexArray(arrayDef, elements), c.looks);
      if (!c.looks) {
        EXPECT_FALSE(arrayDef);
        EXPECT_TRUE(elements.empty());
        return;
      }
      ComPtr<_CArray> array = v.GetCopy()->TypeInfo()->ArrayObject();
      ASSERT_TRUE(arrayDef);
      EXPECT_TRUE(arrayDef->Compare(array->Definition().get()));
      ComPtr<_CElementList> list = array->Elements();
      ASSERT_EQ(elements.size(), static_cast<std::size_t>(list->Count()));
      for (std::int32_t i = 1; i <= list->Count(); ++i) {
        const DDElementLook& e = elements[static_cast<std::size_t>(i - 1)];
        ComPtr<_CElement> held = list->Item(plat::Variant(i));
        EXPECT_EQ(e.value, held->Value());
        ComPtr<_CDefinition> d = held->Definition();
        EXPECT_EQ(e.defined, static_cast<bool>(d));
        if (!d) continue;
        EXPECT_EQ(e.kind, d->Kind());
        EXPECT_EQ(e.name, d->Kind() >= 0 ? d->Name() : std::string());
      }
    });
  }
  ComPtr<_CDefinition> none;
  std::vector<DDElementLook> nothing;
  EXPECT_FALSE(plat::query<IDDVariableLook>(create<_CMenu>()->MakeObject().get())
                   ->LookAtIndexArray(none, nothing));
}

// A type looked at answers the kind and size TypeInfo() of the variable answers, on the variable
// and its wrapper, and leaves the type shared by the copies; a type never made or none is not
// looked at.
TEST(Variable, ATypeLookAnswersWhatTheVariablesTypeHolds) {
  struct Case {
    const char* name;
    std::function<void(_CVariable&)> set;
    bool looks;
  };
  const Case cases[] = {
      {"no type made", [](_CVariable&) {}, false},
      {"no type", [](_CVariable& v) { v.TypeInfo(nullptr); }, false},
      {"a type of no kind", [](_CVariable& v) { v.TypeInfo(); }, true},
      {"a packed text of eight bytes",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTPackedASCII);
         v.TypeInfo()->Size(8);
       },
       true},
      {"a date of three bytes",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTDate);
         v.TypeInfo()->Size(3);
       },
       true},
      {"a float", [](_CVariable& v) { v.TypeInfo()->Kind(ddvTFloat); }, true},
      {"a double", [](_CVariable& v) { v.TypeInfo()->Kind(ddvTDouble); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lookOnTheVariableAndItsWrapper(c.set, [&](_CVariable& v, IDDVariableLook& look) {
      enumDDVariableType kind = ddvTEnumerator;
      std::int16_t size = 77;
      ASSERT_EQ(look.LookAtType(kind, size), c.looks);
      if (!c.looks) {
        EXPECT_EQ(kind, ddvTEnumerator);
        EXPECT_EQ(size, 77);
        return;
      }
      // The type of a variable set up alike, taken out (a copy of the variable would hold the
      // type's own copy, which keeps no size of a date).
      ComPtr<_CVariable> alike = create<_CVariable>();
      c.set(*alike);
      ComPtr<_CType> type = alike->TypeInfo();
      EXPECT_EQ(kind, type->Kind());
      EXPECT_EQ(size, kind == ddvTFloat || kind == ddvTDouble ? 0 : type->Size());
    });
  }
  enumDDVariableType kind = ddvTEnumerator;
  std::int16_t size = 77;
  EXPECT_FALSE(
      plat::query<IDDVariableLook>(create<_CMenu>()->MakeObject().get())->LookAtType(kind, size));
}

// The enumerator set looked at in place is the one TypeInfo().EnumeratorSet() of a copy made
// now holds, on the variable and its wrapper, and the copies stay as they were.
TEST(Variable, AnEnumeratorSetLookLendsWhatACopysSetHolds) {
  auto enumerator = [](std::int32_t value, std::string_view description, std::string_view help) {
    auto e = create<_CEnumerator>();
    e->Value(value);
    e->Description(description);
    e->Help(help);
    return e;
  };
  struct Case {
    const char* name;
    std::function<void(_CVariable&)> set;
    bool looks;
  };
  const Case cases[] = {
      {"no type made", [](_CVariable&) {}, true},
      {"a type without its set made", [](_CVariable& v) { v.TypeInfo()->Kind(ddvTEnumerator); },
       true},
      {"three enumerators",
       [&](_CVariable& v) {
         ComPtr<_CType> t = v.TypeInfo();
         t->Kind(ddvTEnumerator);
         ComPtr<_CEnumeratorSet> set = t->EnumeratorSet();
         set->Add(enumerator(32, "|en|degC|de|Grad C", "").get());
         set->Add(enumerator(33, "degF", "Fahrenheit").get());
         set->Add(enumerator(7, "", "").get());
         v.Value(plat::Variant(std::int32_t{33}));
       },
       true},
      {"the set set to none", [](_CVariable& v) { v.TypeInfo()->EnumeratorSet(nullptr); }, false},
      {"the type set to none", [](_CVariable& v) { v.TypeInfo(nullptr); }, false},
  };
  using Entry = std::tuple<std::int32_t, std::string, std::string>;
  auto entriesOf = [](_CEnumeratorSet& set) {
    std::vector<Entry> out;
    visitSetElements<_CEnumerator>(&set, [&](_CEnumerator* e) {
      out.emplace_back(e->Value(), e->Description(), e->Help());
      return true;
    });
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lookOnTheVariableAndItsWrapper(c.set, [&](_CVariable& v, IDDVariableLook& look) {
      std::vector<Entry> seen;
      std::int32_t count = -1;
      bool found = false;
      const bool looked = look.LookAtEnumeratorSet([&](_CEnumeratorSet& set) {
        seen = entriesOf(set);
        count = set.Count();
        found = static_cast<bool>(set.FindItem(33));
      });
      ASSERT_EQ(looked, c.looks);
      if (!looked) {
        EXPECT_EQ(count, -1) << "the look is not called";
        return;
      }
      ComPtr<_CEnumeratorSet> copied = v.GetCopy()->TypeInfo()->EnumeratorSet();
      ASSERT_TRUE(copied);
      EXPECT_EQ(seen, entriesOf(*copied));
      EXPECT_EQ(count, copied->Count());
      EXPECT_EQ(found, static_cast<bool>(copied->FindItem(33)));
    });
  }
  EXPECT_FALSE(plat::query<IDDVariableLook>(create<_CMenu>()->MakeObject().get())
                   ->LookAtEnumeratorSet([](_CEnumeratorSet&) { ADD_FAILURE(); }));
}

// The value looked at in place is the one Value() of a copy made now answers: the value read
// for the type, else the default, else the legal value; the variable keeps its value as stored
// and its last set time. A variable whose type's own copy would lose a field (a float's bound
// written without ranges) is not looked at.
TEST(Variable, AValueLookAnswersWhatACopysValueAnswers) {
  struct Case {
    const char* name;
    std::function<void(_CVariable&)> set;
    bool looks;
  };
  const Case cases[] = {
      {"no type made", [](_CVariable&) {}, true},
      {"a float without a value",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTFloat);
         v.TypeInfo()->MaxRangeNo(0);
         v.TypeInfo()->MinValues(0, plat::Variant(10));
       },
       true},
      {"a float stored as text",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTFloat);
         v.Value(plat::Variant("2,5"));
       },
       true},
      {"an enumerator with a default",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTEnumerator);
         v.DefaultValue(plat::Variant("7"));
       },
       true},
      {"an enumerator without a value",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTEnumerator);
         v.TypeInfo()->MaxEnumIndex(9);
         auto e = create<_CEnumerator>();
         e->Value(4);
         v.TypeInfo()->Enumerators(4, e.get());
       },
       true},
      {"a text", [](_CVariable& v) { v.TypeInfo()->Kind(ddvTASCII); }, true},
      {"a float bound without ranges",
       [](_CVariable& v) {
         v.TypeInfo()->Kind(ddvTFloat);
         v.TypeInfo()->MinValues(0, plat::Variant(10));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lookOnTheVariableAndItsWrapper(c.set, [&](_CVariable& v, IDDVariableLook& look) {
      const plat::Variant stored = v.GetValuePlain();
      const double lastSet = v.LastSetTime();
      plat::Variant value(std::int16_t(-3));
      ASSERT_EQ(look.LookAtValue(value), c.looks);
      EXPECT_TRUE(v.GetValuePlain().identical(stored));
      EXPECT_EQ(v.LastSetTime(), lastSet);
      if (!c.looks) {
        EXPECT_TRUE(value.identical(plat::Variant(std::int16_t(-3))));
        return;
      }
      EXPECT_TRUE(value.identical(v.GetCopy()->Value())) << value.toText();
    });
  }
  plat::Variant value;
  EXPECT_FALSE(
      plat::query<IDDVariableLook>(create<_CMenu>()->MakeObject().get())->LookAtValue(value));
}

TEST(Variable, RecalcToUnitRescalesThroughTheUnitTableAndMovesTheDefault) {
  auto v = typed(ddvTDouble);
  v->VariableUnit("m");
  v->DefaultValue(plat::Variant(2.0));
  v->Value(plat::Variant(2.0));
  v->RecalcToUnit("mm");
  EXPECT_DOUBLE_EQ(v->GetValuePlain().toR8(), 2000.0);
  EXPECT_DOUBLE_EQ(v->DefaultValue().toR8(), 2000.0);
  EXPECT_EQ(v->VariableUnit(), "mm");

  auto t = typed(ddvTFloat);
  t->VariableUnit("degC");
  t->Value(plat::Variant(100.0));
  t->RecalcToUnit("degF");
  EXPECT_NEAR(t->GetValuePlain().toR8(), 212.0, 1e-6);
  EXPECT_TRUE(t->DefaultValue().isEmpty());
  // A value that cannot be rescaled keeps its value; the unit changes all the same.
  auto s = typed(ddvTASCII, 8);
  s->Value(plat::Variant("abc"));
  s->RecalcToUnit("ft");
  EXPECT_EQ(s->GetValuePlain().str(), "abc");
  EXPECT_EQ(s->VariableUnit(), "ft");
}

TEST(Variable, TextFormHidesPasswords) {
  auto named = typed(ddvTASCII, 8);
  named->Definition()->Name("device_Password");
  named->Value(plat::Variant("s3cret"));
  named->DefaultValue(plat::Variant("0000"));
  auto kind9 = typed(ddvTPassword, 8);
  kind9->Value(plat::Variant("s3cret"));
  for (auto& v : {named, kind9}) {
    std::string t = text(v->ToString(3));
    EXPECT_EQ(t.find("s3cret"), std::string::npos) << t;
    EXPECT_NE(t.find(", Value:********"), std::string::npos) << t;
  }
  EXPECT_EQ(text(named->ToString(2)).find("0000"), std::string::npos);
  auto plain = typed(ddvTASCII, 8);
  plain->Value(plat::Variant("visible"));
  EXPECT_NE(text(plain->ToString(2)).find(", Value:visible"), std::string::npos);
  EXPECT_EQ(text(plain->ToString(0)), "VARIABLE{Definition{Name:unknown}}");
  EXPECT_EQ(text(plain->ToString(1)), "VARIABLE{Definition{Name:unknown}}");
}

TEST(Variable, CopiesCompareEqualUntilTheSetTimeDiffers) {
  auto v = typed(ddvTInt, 2);
  v->Label("Level");
  v->PreReadActions()->Add(def("pre", ddoKMethodDef).get());
  auto c = v->GetCopy();
  EXPECT_TRUE(c->Compare(v.get()));
  EXPECT_NE(c->PreReadActions().get(), v->PreReadActions().get());
  c->Relations()->Add(def("other", ddoKVariableDef).get());
  EXPECT_TRUE(c->Compare(v.get()));
  c->LastSetTime(1.0);
  EXPECT_FALSE(c->Compare(v.get()));

  // A Null default is copied as it is and compares equal only to a Null default.
  v->DefaultValue(plat::Variant::null());
  EXPECT_TRUE(v->GetCopy()->Compare(v.get()));
  auto zero = v->GetCopy();
  zero->DefaultValue(plat::Variant(0));
  EXPECT_FALSE(zero->Compare(v.get()));
  EXPECT_FALSE(v->Compare(zero.get()));
}

// An action list asked for on one side only compares as a new list against the side that never
// made one: equal while it is empty with the flags it started with, in either direction, by
// Compare and by the look at the attributes alike.
TEST(Variable, AnActionListMadeOnOneSideComparesAsANewOne) {
  struct Case {
    const char* name;
    void (*make)(_CVariable&);
    bool equal;
  };
  const Case cases[] = {
      {"asked for", [](_CVariable& v) { (void)v.PreReadActions(); }, true},
      {"given a new list",
       [](_CVariable& v) { v.PostEditActions(create<_CDefinitionList>().get()); }, true},
      {"holding an action",
       [](_CVariable& v) { v.PreReadActions()->Add(def("pre", ddoKMethodDef).get()); }, false},
      {"an action added and removed",
       [](_CVariable& v) {
         ComPtr<_CDefinitionList> l = v.PostReadActions();
         l->Add(def("post", ddoKMethodDef).get());
         l->Remove(plat::Variant(1));
       },
       true},
      {"with the exact kind asked for",
       [](_CVariable& v) { v.PreWriteActions()->UseExactKind(plat::Variant(true)); }, false},
      {"with a kind used", [](_CVariable& v) { v.PostWriteActions()->KindUsed(ddoKMethodDef); },
       false},
      {"set to none", [](_CVariable& v) { v.PreEditActions(nullptr); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto plain = typed(ddvTInt, 2);
    auto made = plain->GetCopy();
    c.make(*made);
    EXPECT_EQ(made->Compare(plain.get()), c.equal);
    EXPECT_EQ(plain->Compare(made.get()), c.equal);
    auto madeLook = plat::query<IDDVariableLook>(made);
    auto plainLook = plat::query<IDDVariableLook>(plain);
    EXPECT_EQ(madeLook->SameAttributesAs(plain.get()), c.equal);
    EXPECT_EQ(plainLook->SameAttributesAs(made.get()), c.equal);
  }
}

// The count of an action list looked at in place is the count of the list its getter hands out,
// for each of the six lists, on the variable and on its wrapper, with the other lists still
// counting none; a list never asked for counts none, one set to none is not answered (the caller
// asks the getter), and neither is a variable of another library.
TEST(Variable, AnActionCountLookAnswersWhatTheListsGetterCounts) {
  struct List {
    DDVariableActions which;
    ComPtr<_CDefinitionList> (_CVariable::*get)();
    void (_CVariable::*set)(_CDefinitionList*);
  };
  const List lists[] = {
      {DDVariableActions::PreEdit, &_CVariable::PreEditActions, &_CVariable::PreEditActions},
      {DDVariableActions::PostEdit, &_CVariable::PostEditActions, &_CVariable::PostEditActions},
      {DDVariableActions::PreRead, &_CVariable::PreReadActions, &_CVariable::PreReadActions},
      {DDVariableActions::PostRead, &_CVariable::PostReadActions, &_CVariable::PostReadActions},
      {DDVariableActions::PreWrite, &_CVariable::PreWriteActions, &_CVariable::PreWriteActions},
      {DDVariableActions::PostWrite, &_CVariable::PostWriteActions, &_CVariable::PostWriteActions},
  };
  struct Case {
    const char* name;
    void (*make)(_CVariable& v, const List& l);
    std::optional<std::int32_t> count;
  };
  const Case cases[] = {
      {"never asked for", [](_CVariable&, const List&) {}, 0},
      {"asked for", [](_CVariable& v, const List& l) { (void)(v.*l.get)(); }, 0},
      {"holding two actions",
       [](_CVariable& v, const List& l) {
         ComPtr<_CDefinitionList> list = (v.*l.get)();
         list->Add(def("first", ddoKMethodDef).get());
         list->Add(def("second", ddoKMethodDef).get());
       },
       2},
      {"an action added and removed",
       [](_CVariable& v, const List& l) {
         ComPtr<_CDefinitionList> list = (v.*l.get)();
         list->Add(def("gone", ddoKMethodDef).get());
         list->Remove(plat::Variant(1));
       },
       0},
      {"given a list of one",
       [](_CVariable& v, const List& l) {
         auto list = create<_CDefinitionList>();
         list->Add(def("given", ddoKMethodDef).get());
         (v.*l.set)(list.get());
       },
       1},
      {"set to none", [](_CVariable& v, const List& l) { (v.*l.set)(nullptr); }, std::nullopt},
  };
  for (const List& l : lists) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", list " << static_cast<int>(l.which));
      lookOnTheVariableAndItsWrapper([&](_CVariable& v) { c.make(v, l); },
                                     [&](_CVariable&, IDDVariableLook& look) {
                                       std::int32_t count = -7;
                                       EXPECT_EQ(look.LookAtActionCount(l.which, count),
                                                 c.count.has_value());
                                       EXPECT_EQ(count, c.count.value_or(-7));
                                       for (const List& other : lists) {
                                         if (other.which == l.which) continue;
                                         std::int32_t none = -7;
                                         EXPECT_TRUE(look.LookAtActionCount(other.which, none));
                                         EXPECT_EQ(none, 0);
                                       }
                                     });
    }
  }
  auto elsewhere = plat::makeObject<ElsewhereVariable>(DDVariableLook{});
  std::int32_t count = -7;
  EXPECT_FALSE(plat::query<IDDVariableLook>(elsewhere.get())
                   ->LookAtActionCount(DDVariableActions::PreRead, count));
  EXPECT_EQ(count, -7);
}

TEST(ValueCheck, RangesAtFloatAndDoublePrecision) {
  auto ranged = [](enumDDVariableType kind) {
    auto v = typed(kind);
    v->TypeInfo()->MaxRangeNo(0);
    v->TypeInfo()->MinValues(0, plat::Variant(0));
    v->TypeInfo()->MaxValues(0, plat::Variant(100));
    return v;
  };
  auto f = ranged(ddvTFloat), d = ranged(ddvTDouble);
  EXPECT_TRUE(f->IsLegalValue(plat::Variant(100)));
  EXPECT_TRUE(f->IsLegalValue(plat::Variant(100.0000001)));
  EXPECT_FALSE(d->IsLegalValue(plat::Variant(100.0000001)));

  auto two = typed(ddvTDouble);
  two->TypeInfo()->MaxRangeNo(1);
  two->TypeInfo()->MinValues(0, plat::Variant(0));
  two->TypeInfo()->MaxValues(0, plat::Variant(10));
  two->TypeInfo()->MinValues(1, plat::Variant(20));
  struct Case {
    double v;
    bool legal;
  } cases[] = {{15, false}, {25, true}, {1e30, true}, {-1, false}, {10, true}};
  for (auto c : cases) EXPECT_EQ(two->IsLegalValue(plat::Variant(c.v)), c.legal) << c.v;
}

TEST(ValueCheck, IntegersEnumerationsTextsAndDates) {
  auto i1 = typed(ddvTInt, 1);
  EXPECT_TRUE(i1->IsLegalValue(plat::Variant(300)));
  auto i2 = typed(ddvTInt, 2);
  EXPECT_FALSE(i2->IsLegalValue(plat::Variant(3e9)));
  auto i4 = typed(ddvTInt, 4);
  EXPECT_TRUE(i4->IsLegalValue(plat::Variant(3e9)));
  // A text that is no number is simply not legal where a number is required.
  EXPECT_FALSE(i4->IsLegalValue(plat::Variant("abc")));
  EXPECT_FALSE(typed(ddvTUnsigned, 4)->IsLegalValue(plat::Variant("abc")));
  EXPECT_TRUE(typed(ddvTUnsigned, 4)->IsUnsigned(plat::Variant(-5)));

  auto e = typed(ddvTEnumerator, 1);
  e->TypeInfo()->MaxEnumIndex(8);
  for (int n : {0, 1, 8}) {
    auto en = create<_CEnumerator>();
    en->Value(n);
    e->TypeInfo()->Enumerators(n, en.get());
  }
  struct Case {
    plat::Variant v;
    bool legal;
  } cases[] = {{plat::Variant(8), true},
               {plat::Variant(9), false},
               {plat::Variant(2), false},
               {plat::Variant(1.0), true},
               {plat::Variant(1.5), false}};
  for (auto& c : cases) EXPECT_EQ(e->IsLegalValue(c.v), c.legal) << c.v.toText();

  auto bits = typed(ddvTBitString, 4);
  EXPECT_TRUE(bits->IsLegalValue(plat::Variant("0101")));
  EXPECT_FALSE(bits->IsLegalValue(plat::Variant("010")));
  EXPECT_FALSE(bits->IsLegalValue(plat::Variant("01012")));

  auto s = typed(ddvTASCII, 3);
  EXPECT_TRUE(s->IsLegalValue(plat::Variant("abc")));
  EXPECT_FALSE(s->IsLegalValue(plat::Variant("abcd")));
  std::int32_t size = -1;
  EXPECT_TRUE(s->IsString(plat::Variant("ab"), &size));
  EXPECT_EQ(size, 3);
  enumDDVariableType kind = ddvTUndefined;
  s->IsLegalValue(plat::Variant("x"), &kind);
  EXPECT_EQ(kind, ddvTASCII);

  auto date = typed(ddvTDate, 3);
  EXPECT_TRUE(date->IsLegalValue(plat::Variant(65892)));
  EXPECT_TRUE(date->IsLegalValue(plat::Variant((29 << 16) | (2 << 8) | 100)));
  EXPECT_FALSE(date->IsLegalValue(plat::Variant((29 << 16) | (2 << 8) | 0)));
  EXPECT_FALSE(date->IsLegalValue(plat::Variant(16777216)));
}

TEST(ValueCheck, LegalFallbackValues) {
  EXPECT_TRUE(create<_CVariable>()->GetLegalValue().identical(plat::Variant(std::int16_t(0))));
  EXPECT_TRUE(typed(ddvTDate, 3)->GetLegalValue().identical(plat::Variant(std::int32_t(65892))));
  EXPECT_EQ(typed(ddvTBitString, 3)->GetLegalValue().str(), "000");
  auto s = typed(ddvTASCII, 3);
  s->Value(plat::Variant("abcdef"));
  EXPECT_EQ(s->GetLegalValue().str(), "abc");
  auto f = typed(ddvTFloat);
  f->TypeInfo()->MaxRangeNo(0);
  f->TypeInfo()->MinValues(0, plat::Variant(10));
  EXPECT_TRUE(f->GetLegalValue().identical(plat::Variant(10.0f)));
}

// An enumerator variable falls back on its first enumerator: without a value (whether that
// enumerator is legal or lies beyond the highest index), and with an illegal value; a legal
// value stays, and without enumerators the fallback is the integer 0.
TEST(ValueCheck, EnumeratorFallsBackOnItsFirstEnumerator) {
  struct Case {
    const char* what;
    std::vector<int> enumerators;  // in the order added
    std::int32_t highestIndex;
    std::optional<std::int32_t> value;
    plat::Variant legal;
  };
  const Case cases[] = {
      {"unset, first legal", {3, 5}, 8, std::nullopt, plat::Variant(std::int32_t(3))},
      {"unset, first beyond the index", {12, 5}, 8, std::nullopt, plat::Variant(std::int32_t(12))},
      {"illegal value", {3, 5}, 8, 4, plat::Variant(std::int32_t(3))},
      {"legal value", {3, 5}, 8, 5, plat::Variant(std::int32_t(5))},
      {"unset, no enumerators", {}, 8, std::nullopt, plat::Variant(std::int16_t(0))},
  };
  for (const Case& c : cases) {
    auto v = typed(ddvTEnumerator, 1);
    v->TypeInfo()->MaxEnumIndex(c.highestIndex);
    for (int n : c.enumerators) {
      auto en = create<_CEnumerator>();
      en->Value(n);
      v->TypeInfo()->Enumerators(n, en.get());
    }
    if (c.value) v->Value(plat::Variant(*c.value));
    EXPECT_TRUE(v->GetLegalValue().identical(c.legal)) << c.what;
    if (!c.value) {
      EXPECT_TRUE(v->Value().identical(c.legal)) << c.what;
    }
  }
}

// Each attribute a variable seldom sets, given to one variable only: a copy carries it to a
// variable that never set any of them, and a copy of a fresh variable takes it away again, so
// that both sides read and compare as a fresh variable does.
TEST(Variable, SeldomSetAttributesTravelWithCopiesInBothDirections) {
  struct Case {
    const char* attribute;
    std::function<void(_CVariable&)> set;
    std::function<bool(_CVariable&)> holds;
  };
  const Case cases[] = {
      {"default", [](_CVariable& v) { v.DefaultValue(plat::Variant(std::int32_t(7))); },
       [](_CVariable& v) { return !v.DefaultValue().isEmpty(); }},
      {"constant unit", [](_CVariable& v) { v.ConstantUnit("bar"); },
       [](_CVariable& v) { return v.ConstantUnit() == "bar"; }},
      {"variable unit", [](_CVariable& v) { v.VariableUnit("mbar"); },
       [](_CVariable& v) { return v.VariableUnit() == "mbar"; }},
      {"unit variable", [](_CVariable& v) { v.UnitVariable(def("u", ddoKVariableDef).get()); },
       [](_CVariable& v) { return static_cast<bool>(v.UnitVariable()); }},
      {"error text", [](_CVariable& v) { v.ErrorText("out of range"); },
       [](_CVariable& v) { return v.ErrorText() == "out of range"; }},
      {"error code", [](_CVariable& v) { v.ErrorCode(12); },
       [](_CVariable& v) { return v.ErrorCode() == 12; }},
      {"read time-out", [](_CVariable& v) { v.ReadTimeout(5); },
       [](_CVariable& v) { return v.ReadTimeout() == 5; }},
      {"write time-out", [](_CVariable& v) { v.WriteTimeout(6); },
       [](_CVariable& v) { return v.WriteTimeout() == 6; }},
      {"pre-edit actions",
       [](_CVariable& v) { v.PreEditActions()->Add(def("m", ddoKMethodDef).get(), 1, 0); },
       [](_CVariable& v) { return v.PreEditActions()->Count() == 1; }},
      {"post-write actions",
       [](_CVariable& v) { v.PostWriteActions()->Add(def("m", ddoKMethodDef).get(), 1, 0); },
       [](_CVariable& v) { return v.PostWriteActions()->Count() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    auto holder = create<_CVariable>();
    c.set(*holder);
    auto fresh = create<_CVariable>();
    EXPECT_FALSE(holder->Compare(fresh.get()));
    auto copy = holder->GetCopy();
    EXPECT_TRUE(c.holds(*copy));
    EXPECT_TRUE(copy->Compare(holder.get()));
    auto taken = create<_CVariable>();
    taken->SetFromObject(holder.get());
    EXPECT_TRUE(c.holds(*taken));
    taken->SetFromObject(fresh.get());
    EXPECT_FALSE(c.holds(*taken));
    EXPECT_TRUE(taken->Compare(fresh.get()));
    EXPECT_EQ(text(taken->ToString(3)), text(fresh->ToString(3)));
    EXPECT_EQ(taken->ReadTimeout(), -1);
    EXPECT_TRUE(taken->DefaultValue().isEmpty());
  }
}

// Texts are kept once a process where they are equal; a text set from the same place as an
// earlier one but with other bytes (a buffer written again) is its own text.
TEST(Variable, TextsSetFromOneBufferWrittenAgainKeepWhatEachWasGiven) {
  std::string buffer(40, 'a');
  auto first = create<_CVariable>();
  first->Help(buffer);
  first->Label(buffer);
  buffer[0] = 'b';
  auto second = create<_CVariable>();
  second->Help(buffer);
  buffer.assign(40, 'a');
  auto third = create<_CVariable>();
  third->Help(buffer);
  buffer.assign("short");
  third->Label(buffer);
  EXPECT_EQ(first->Help(), std::string(40, 'a'));
  EXPECT_EQ(first->Label(), std::string(40, 'a'));
  EXPECT_EQ(second->Help(), "b" + std::string(39, 'a'));
  EXPECT_EQ(third->Help(), std::string(40, 'a'));
  EXPECT_EQ(third->Label(), "short");
  EXPECT_TRUE(first->Compare(first->GetCopy().get()));
  EXPECT_FALSE(first->Compare(second.get()));
}
