#include "ddtypes/tests/test_util.h"

using namespace ddtest;

TEST(Type, NewTypeIsOpenAndKindGuardsItsMembers) {
  auto t = create<_CType>();
  EXPECT_EQ(t->MaxEnumIndex(), 1);
  EXPECT_EQ(t->MaxBitEnumIndex(), 1);
  EXPECT_EQ(t->ScalingFactor().vt(), plat::VT_R8);
  EXPECT_TRUE(t->MinValues(0).isEmpty());
  EXPECT_EQ(raised([&] { t->MinValues(1); }).number(), plat::rt::SubscriptOutOfRange);

  struct Case {
    enumDDVariableType kind;
    const char* source;
    std::function<void(_CType*)> use;
  };
  const Case cases[] = {
      {ddvTFloat, "Type.Size", [](_CType* x) { x->Size(4); }},
      {ddvTASCII, "Type.MaxRangeNo", [](_CType* x) { x->MaxRangeNo(); }},
      {ddvTInt, "Type.MaxEnumIndex", [](_CType* x) { x->MaxBitEnumIndex(3); }},
      {ddvTInt, "Type.Enumerators", [](_CType* x) { x->Enumerators(0); }},
      {ddvTEnumerator, "Type.BitEnumerators", [](_CType* x) { x->BitEnumerators(0); }},
      {ddvTDate, "Type.Domain", [](_CType* x) { x->Domain(); }},
      {ddvTIndex, "Type.DisplayFormat", [](_CType* x) { x->DisplayFormat("%G"); }},
  };
  for (const auto& c : cases) {
    auto x = create<_CType>();
    x->Kind(c.kind);
    auto e = raised([&] { c.use(x.get()); });
    EXPECT_EQ(e.number(), plat::E_INVALIDARG) << c.source;
    EXPECT_EQ(e.source(), c.source);
    EXPECT_EQ(e.description(), "The Object has the wrong kind for that action!");
    x->CheckForExactKind(false);
    EXPECT_NO_THROW(c.use(x.get())) << c.source;
  }
  auto k = create<_CType>();
  k->Kind(ddvTInt);
  auto e = raised([&] { k->Kind(ddvTFloat); });
  EXPECT_EQ(e.source(), "Type.Kind");
  EXPECT_EQ(e.description(), "Once a Kind is initialized, it must not be changed anymore!");
  EXPECT_EQ(
      raised([&] { create<_CType>()->Kind(static_cast<enumDDVariableType>(15)); }).description(),
      "The Kind is out of range!");
}

TEST(Type, EnumerationIndexAndEnumerators) {
  auto t = create<_CType>();
  t->Kind(ddvTEnumerator);
  t->MaxBitEnumIndex(5);
  EXPECT_EQ(t->MaxEnumIndex(), 1);
  auto e = create<_CEnumerator>();
  e->Value(2);
  t->Enumerators(7, e.get());
  EXPECT_FALSE(t->Enumerators(7));
  EXPECT_EQ(t->Enumerators(2)->Value(), 2);
  t->MaxEnumIndex(0);
  EXPECT_EQ(t->EnumeratorSet()->Count(), 1);
  t->MaxEnumIndex(3);
  EXPECT_EQ(t->EnumeratorSet()->Count(), 0);
}

TEST(Type, RangesTextAndCopies) {
  auto t = create<_CType>();
  t->Kind(ddvTFloat);
  t->MaxRangeNo(1);
  EXPECT_TRUE(t->MinValues(1).isNull());
  t->MinValues(0, plat::Variant(0));
  t->MaxValues(0, plat::Variant(100));
  t->DisplayFormat("%G");
  EXPECT_EQ(
      text(t->ToString(2)),
      "Type{Kind:0, Ranges:{ (0:0 - 100) (1: - )}, ScalingFactor:1, DisplayFormat:%G, EditFormat:}");
  auto c = t->GetCopy();
  EXPECT_TRUE(c->Compare(t.get()));
  c->MaxValues(1, plat::Variant(5));
  EXPECT_FALSE(c->Compare(t.get()));

  auto three = create<_CType>();
  three->Kind(ddvTUnsigned);
  three->Size(2);
  three->SetFromObject(create<_CType>().get());
  EXPECT_EQ(three->Kind(), ddvTUndefined);
  EXPECT_EQ(three->Size(), 2);
}

TEST(Type, ATypeWithoutRangesWritesAndComparesNoBounds) {
  // The first bound slot exists even without ranges; it is no range of its own.
  auto bare = create<_CType>();
  bare->Kind(ddvTDouble);
  EXPECT_EQ(text(bare->ToString(2)),
            "Type{Kind:1, Ranges:{}, ScalingFactor:1, DisplayFormat:, EditFormat:}");
  auto slotSet = create<_CType>();
  slotSet->Kind(ddvTDouble);
  slotSet->MinValues(0, plat::Variant(5));
  EXPECT_EQ(text(slotSet->ToString(2)), text(bare->ToString(2)));
  EXPECT_TRUE(slotSet->Compare(bare.get()));
  EXPECT_TRUE(bare->Compare(slotSet.get()));
  EXPECT_TRUE(slotSet->GetCopy()->Compare(slotSet.get()));
  // With ranges, every bound counts.
  slotSet->MaxRangeNo(0);
  bare->MaxRangeNo(0);
  slotSet->MinValues(0, plat::Variant(5));
  EXPECT_FALSE(slotSet->Compare(bare.get()));
  EXPECT_TRUE(slotSet->GetCopy()->Compare(slotSet.get()));
}

TEST(CharArray, FixedSizeTextIsPaddedWithBlanks) {
  auto c = create<_CCharArray>();
  c->Size(4);
  c->text("AB");
  EXPECT_EQ(text(c->ToString(1)), "CharArray{Text:41 42 20 20 20}");
  EXPECT_EQ(c->text(), "AB  ");
  EXPECT_EQ(c->Char(4), 32);
  EXPECT_EQ(raised([&] { c->Char(4, 65); }).source(), "CCharArray.Char");

  auto open = create<_CCharArray>();
  open->text("ABCDEF");
  open->text("XY");
  EXPECT_EQ(open->text(), "XY DEF ");
  EXPECT_THROW(create<_CCharArray>()->text(), plat::ComError);
}

// A size of 0 is a fixed size as for Char: no text is kept, and whatever the stream held from
// before is not read back as text.
TEST(CharArray, ASizeOfZeroHoldsNoText) {
  auto zero = create<_CCharArray>();
  zero->Size(0);
  zero->text("xxxx");
  EXPECT_EQ(zero->text(), "");
  zero->text("");
  EXPECT_EQ(zero->text(), "");

  auto shrunk = create<_CCharArray>();
  shrunk->text("xxxx");
  shrunk->Size(0);
  shrunk->text("");
  EXPECT_EQ(shrunk->text(), "");

  auto emptied = create<_CCharArray>();
  plat::Variant bytes = plat::Variant::array(plat::VT_UI1, 0, 2);
  bytes.arrayForWrite().put(0, plat::Variant(std::uint8_t{'A'}));
  bytes.arrayForWrite().put(1, plat::Variant(std::uint8_t{'B'}));
  emptied->SetFromByteArray(bytes);
  EXPECT_EQ(emptied->text(), "AB");
  emptied->SetFromByteArray(plat::Variant::array(plat::VT_UI1, 0, 0));
  EXPECT_EQ(emptied->Size(), 0);
  EXPECT_EQ(emptied->text(), "");
}

TEST(CharArray, TextIsCutAndPaddedByCharacters) {
  struct Case {
    std::int32_t size;
    const char* text;
    const char* bytes;  // the stream, one byte per character
    const char* read;
  } cases[] = {
      {3, "\u00C4\u00D6\u00DCX", "C4 D6 DC 20", "\u00C4\u00D6\u00DC"},
      {4, "\u00C4B", "C4 42 20 20 20", "\u00C4B  "},
      {2, "\u00E9\u00E8\u00EA", "E9 E8 20", "\u00E9\u00E8"},
      {-1, "\u00C4B", "C4 42 20", "\u00C4B "},
  };
  for (const Case& c : cases) {
    auto a = create<_CCharArray>();
    a->Size(c.size);
    a->text(c.text);
    EXPECT_EQ(text(a->ToString(1)), std::string("CharArray{Text:") + c.bytes + "}") << c.text;
    EXPECT_EQ(a->text(), c.read) << c.text;
  }
}

// A secret is known by its kind or its name: a password word anywhere in it, or "pw" as a word
// of its own; names that merely hold the letters (power, pwm) stay plain.
TEST(Type, ASecretIsKnownByItsKindOrAPasswordWordInItsName) {
  struct Case {
    std::int32_t kind;
    std::string_view name;
    bool secret;
  };
  const Case cases[] = {
      {ddvTPassword, "anything", true},    {ddvTUnsigned, "EnteredPassword", true},
      {ddvTASCII, "device_PASSWD", true},  {ddvTUnsigned, "var_old_pw", true},
      {ddvTUnsigned, "PW", true},          {ddvTUnsigned, "pw_new", true},
      {ddvTUnsigned, "old_pw_2", true},    {ddvTFloat, "pwr_supply", false},
      {ddvTUnsigned, "heater_pwm", false}, {ddvTUnsigned, "upwards", false},
      {ddvTUnsigned, "device_id", false},  {ddvTUnsigned, "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSecretVariable(c.kind, c.name), c.secret) << c.name;
}
