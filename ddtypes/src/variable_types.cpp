// Variable types, enumeration values and character arrays.
#include "ddtypes/src/fields.h"
#include "ddtypes/src/runtime_objects.h"
#include "platform/automation/text.h"

namespace VXRHartTypes {

namespace {

class CEnumerator final : public Dual<_CEnumerator> {
 public:
  std::int32_t Value() override { return value_; }
  void Value(std::int32_t v) override { value_ = v; }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  DDT_FIELD_MEMBERS(CEnumerator, "Enumerator{", false);

 private:
  std::int32_t value_ = 0;
  Text description_, help_;

  static constexpr Field<CEnumerator> kFields[] = {
      value<&CEnumerator::value_>(", Value:", 2),
      value<&CEnumerator::description_>("Description:", 1),
      value<&CEnumerator::help_>(", Help:", 2),
  };
};

class CBitEnumerator final : public Dual<_CBitEnumerator> {
 public:
  std::int32_t Value() override { return value_; }
  void Value(std::int32_t v) override { value_ = v; }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CVariableClass> Class() override { return class_; }
  void Class(_CVariableClass* v) override { class_ = v; }
  ComPtr<_CStatusClass> Status() override { return status_; }
  void Status(_CStatusClass* v) override { status_ = v; }
  ComPtr<_CDefinition> Method() override { return method_; }
  void Method(_CDefinition* v) override { method_ = v; }
  DDT_FIELD_MEMBERS(CBitEnumerator, "BitEnumerator{", false);

 private:
  std::int32_t value_ = 0;
  Text description_, help_;
  ComPtr<_CVariableClass> class_;
  ComPtr<_CStatusClass> status_;
  ComPtr<_CDefinition> method_;

  // The class, status and method are optional: a copy takes the source's where it has one
  // and keeps its own otherwise.
  static constexpr Field<CBitEnumerator> kFields[] = {
      value<&CBitEnumerator::value_>(", Value:", 2),
      value<&CBitEnumerator::description_>("Description:", 1),
      value<&CBitEnumerator::help_>(", Help:", 2),
      part<&CBitEnumerator::class_, fields::Copy::DeepWherePresent>(", Class:", 2),
      part<&CBitEnumerator::status_, fields::Copy::DeepWherePresent>(", Status:", 2),
      part<&CBitEnumerator::method_, fields::Copy::DeepWherePresent>(", Method:", 2),
  };
};

// ---- the type ------------------------------------------------------------------------------

constexpr std::uint32_t kMadeBitEnums = 1, kMadeEnums = 2, kMadeArray = 4, kMadeDomain = 8;

class CType final : public Dual<_CType> {
 public:
  bool CheckForExactKind() override { return checkExact_; }
  void CheckForExactKind(bool v) override { checkExact_ = v; }
  ComPtr<_CBitEnumeratorSet> BitEnumeratorSet() override {
    return made(bitEnums_, made_, kMadeBitEnums, &newBitEnumeratorSet);
  }
  void BitEnumeratorSet(_CBitEnumeratorSet* v) override {
    storeMade(bitEnums_, made_, kMadeBitEnums, v);
  }
  ComPtr<_CEnumeratorSet> EnumeratorSet() override {
    return made(enums_, made_, kMadeEnums, &newEnumeratorSet);
  }
  void EnumeratorSet(_CEnumeratorSet* v) override { storeMade(enums_, made_, kMadeEnums, v); }
  enumDDVariableType Kind() override { return static_cast<enumDDVariableType>(kind_); }
  void Kind(enumDDVariableType k) override {
    if (kind_ >= 0 && kind_ != k) raiseArg("Type.Kind", kKindFixed);
    if (k < 0 || k > ddvTMax) raiseArg("Type.Kind", kKindRange);
    kind_ = static_cast<std::int16_t>(k);
  }
  std::int16_t Size() override {
    need(kind_ != 0 && kind_ != 1, "Type.Size");
    return size_;
  }
  void Size(std::int16_t v) override {
    need(kind_ != 0 && kind_ != 1, "Type.Size");
    size_ = v;
  }
  std::int16_t MaxRangeNo() override {
    need(numeric(), "Type.MaxRangeNo");
    return maxRangeNo_;
  }
  void MaxRangeNo(std::int16_t n) override {
    need(numeric(), "Type.MaxRangeNo");
    setRanges(n);
  }
  Variant MinValues(std::int32_t Index) override {
    need(numeric(), "Type.MinValues");
    return bound(Index, 0);
  }
  void MinValues(std::int32_t Index, const Variant& v) override {
    need(numeric(), "Type.MinValues");
    bound(Index, 0) = v.deref();
  }
  Variant MaxValues(std::int32_t Index) override {
    need(numeric(), "Type.MaxValues");
    return bound(Index, 1);
  }
  void MaxValues(std::int32_t Index, const Variant& v) override {
    need(numeric(), "Type.MaxValues");
    bound(Index, 1) = v.deref();
  }
  Variant ScalingFactor() override {
    need(numeric(), "Type.ScalingFactor");
    return scaling_;
  }
  void ScalingFactor(const Variant& v) override {
    need(numeric(), "Type.ScalingFactor");
    scaling_ = v.deref();
  }
  std::string DisplayFormat() override {
    need(numeric(), "Type.DisplayFormat");
    return displayFormat_.str();
  }
  void DisplayFormat(std::string_view v) override {
    need(numeric(), "Type.DisplayFormat");
    displayFormat_.set(v);
  }
  std::string EditFormat() override {
    need(numeric(), "Type.EditFormat");
    return editFormat_.str();
  }
  void EditFormat(std::string_view v) override {
    need(numeric(), "Type.EditFormat");
    editFormat_.set(v);
  }
  std::int32_t MaxEnumIndex() override {
    need(kind_ == 4, "Type.MaxEnumIndex");
    return enumIndex_;
  }
  void MaxEnumIndex(std::int32_t n) override {
    need(kind_ == 4, "Type.MaxEnumIndex");
    if (kind_ != 4) return;
    enumIndex_ = n;
    if (n > 0) storeMade(enums_, made_, kMadeEnums, newEnumeratorSet().get());
  }
  std::int32_t MaxBitEnumIndex() override {
    need(kind_ == 4 || kind_ == 5, "Type.MaxEnumIndex");
    return enumIndex_;
  }
  void MaxBitEnumIndex(std::int32_t n) override {
    need(kind_ == 4 || kind_ == 5, "Type.MaxEnumIndex");
    if (kind_ != 5) return;
    enumIndex_ = n;
    if (n > 0) storeMade(bitEnums_, made_, kMadeBitEnums, newBitEnumeratorSet().get());
  }
  ComPtr<_CEnumerator> Enumerators(std::int32_t Index) override {
    need(kind_ == 4, "Type.Enumerators");
    ComPtr<_CEnumeratorSet> set = peekMade(enums_, made_, kMadeEnums, &newEnumeratorSet);
    return set ? set->FindItem(Index) : ComPtr<_CEnumerator>();
  }
  void Enumerators(std::int32_t, _CEnumerator* v) override {
    need(kind_ == 4, "Type.Enumerators");
    ComPtr<_CEnumeratorSet> set = EnumeratorSet();
    if (!set) raiseNoObject("Type.Enumerators");
    set->Remove(v);
    set->Add(v);
  }
  ComPtr<_CBitEnumerator> BitEnumerators(std::int32_t Index) override {
    need(kind_ == 5, "Type.BitEnumerators");
    ComPtr<_CBitEnumerator> r;
    ComPtr<_CBitEnumeratorSet> set =
        peekMade(bitEnums_, made_, kMadeBitEnums, &newBitEnumeratorSet);
    if (set) plat::ignoreErrors([&] { r = set->FindItem(Index); });
    return r;
  }
  void BitEnumerators(std::int32_t, _CBitEnumerator* v) override {
    need(kind_ == 5, "Type.BitEnumerators");
    ComPtr<_CBitEnumeratorSet> set = BitEnumeratorSet();
    if (!set) raiseNoObject("Type.BitEnumerators");
    set->Remove(v);
    set->Add(v);
  }
  ComPtr<_CArray> ArrayObject() override {
    need(kind_ == 6, "Type.ArrayObject");
    return made(array_, made_, kMadeArray, &newArray);
  }
  void ArrayObject(_CArray* v) override {
    need(kind_ == 6, "Type.ArrayObject");
    storeMade(array_, made_, kMadeArray, v);
  }
  ComPtr<_CValueSet> Domain() override {
    need(kind_ == 6, "Type.Domain");
    return made(domain_, made_, kMadeDomain, &newValueSet);
  }
  void Domain(_CValueSet* v) override {
    need(kind_ == 6, "Type.Domain");
    storeMade(domain_, made_, kMadeDomain, v);
  }

  ComPtr<_CType> GetCopy() override { return freshCopy<CType>(static_cast<_CType*>(this)); }
  void SetFromObject(_CType* ToCopy) override {
    auto* o = impl<CType>(ToCopy, "Type.SetFromObject");
    if (o->kind_ < 0) {
      kind_ = -1;
      return;
    }
    Kind(static_cast<enumDDVariableType>(o->kind_));
    int k = kind_;
    if (k >= 2 && k <= 10) size_ = o->size_;
    if (k <= 3) {
      setRanges(o->maxRangeNo_);
      for (std::int32_t i = 0; i <= maxRangeNo_; ++i)
        for (int side = 0; side < 2; ++side) bound(i, side) = o->bound(i, side);
      copyFields<kNumeric>(*this, *o);
    } else if (k == 4) {
      // The set MaxEnumIndex would make is replaced by the copy at once.
      enumIndex_ = o->enumIndex_;
      copyLazy(enums_, made_, o->enums_, o->made_, kMadeEnums);
    } else if (k == 5) {
      enumIndex_ = o->enumIndex_;
      copyLazy(bitEnums_, made_, o->bitEnums_, o->made_, kMadeBitEnums);
    } else if (k == 6) {
      copyLazy(array_, made_, o->array_, o->made_, kMadeArray);
      copyLazy(domain_, made_, o->domain_, o->made_, kMadeDomain);
    }
  }
  bool Compare(_CType* ToCompare) override {
    auto* o = impl<CType>(ToCompare, "Type.Compare");
    if (kind_ != o->kind_) return false;
    int k = kind_;
    if (k < 0) return true;
    if (k >= 2 && k <= 10 && size_ != o->size_) return false;
    if (k <= 3) {
      if (maxRangeNo_ != o->maxRangeNo_) return false;
      for (int side = 0; side < 2; ++side)
        for (std::int32_t i = 0; i <= maxRangeNo_; ++i)
          if (!sameValue(bound(i, side), o->bound(i, side))) return false;
      return fieldsEqual<kNumeric>(*this, *o);
    }
    if (k == 4)
      return enumIndex_ == o->enumIndex_ &&
             lazyEqual(enums_, made_, o->enums_, o->made_, kMadeEnums, &newEnumeratorSet);
    if (k == 5)
      return enumIndex_ == o->enumIndex_ && lazyEqual(bitEnums_, made_, o->bitEnums_, o->made_,
                                                      kMadeBitEnums, &newBitEnumeratorSet);
    if (k == 6)
      return lazyEqual(array_, made_, o->array_, o->made_, kMadeArray, &newArray) &&
             lazyEqual(domain_, made_, o->domain_, o->made_, kMadeDomain, &newValueSet);
    return true;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "Type{Kind:" + std::to_string(kind_);
    int k = kind_;
    if (InfoLevel >= 2 && k >= 0) {
      if (k >= 2 && k <= 10) s += ", Size:" + std::to_string(size_);
      if (k <= 3) {
        s += ", Ranges:{";
        // A type without ranges (-1) writes none, whatever its first bound slot holds.
        for (std::int32_t i = 0; i <= maxRangeNo_; ++i)
          s += " (" + std::to_string(i) + ":" + valueText(bound(i, 0)) + " - " +
               valueText(bound(i, 1)) + ")";
        s += "}";
        appendFields(s, *this, kNumeric, InfoLevel);
      } else if (k == 4) {
        s += ", Enumerators:";
        appendText(s, peekMade(enums_, made_, kMadeEnums, &newEnumeratorSet), InfoLevel - 1);
      } else if (k == 5) {
        s += ", BitEnumerators:";
        appendText(s, peekMade(bitEnums_, made_, kMadeBitEnums, &newBitEnumeratorSet),
                   InfoLevel - 1);
      } else if (k == 6) {
        s += ", ArrayObject:";
        appendText(s, peekMade(array_, made_, kMadeArray, &newArray), InfoLevel - 1);
        s += ", Domain:";
        appendText(s, peekMade(domain_, made_, kMadeDomain, &newValueSet), InfoLevel - 1);
      }
    }
    return Variant(s + "}");
  }

  // A copy of every field, whatever the kind uses (the shared parts shared again or copied).
  ComPtr<_CType> clone() {
    ComPtr<CType> c = plat::makeObject<CType>();
    c->kind_ = kind_;
    c->size_ = size_;
    c->maxRangeNo_ = maxRangeNo_;
    c->checkExact_ = checkExact_;
    c->enumIndex_ = enumIndex_;
    c->bounds_ = bounds_;
    c->scaling_ = scaling_;
    c->displayFormat_.assign(displayFormat_);
    c->editFormat_.assign(editFormat_);
    c->made_ = made_;
    c->bitEnums_.copyFrom(bitEnums_);
    c->enums_.copyFrom(enums_);
    c->array_.copyFrom(array_);
    c->domain_.copyFrom(domain_);
    return c;
  }

  // Whether GetCopy keeps every field: the fields its kind does not use hold what a new type
  // holds (GetCopy turns the exact-kind check back on and leaves the rest out).
  bool copyKeepsAll() const {
    const int k = kind_;
    if (!checkExact_) return false;
    if (!(k >= 2 && k <= 10) && size_ != 0) return false;
    if (!numeric() && (maxRangeNo_ != -1 || !bounds_.empty() || scaling_.vt() != plat::VT_R8 ||
                       scaling_.toR8() != 1.0 || !displayFormat_.empty() || !editFormat_.empty()))
      return false;
    // A number type copies the bounds of its ranges only: a bound written without ranges is lost.
    if (numeric() && maxRangeNo_ < 0)
      for (const Variant& b : bounds_)
        if (!b.isNull()) return false;
    if (k != 4 && k != 5 && enumIndex_ != 1) return false;
    std::uint32_t kept = k == 4   ? kMadeEnums
                         : k == 5 ? kMadeBitEnums
                         : k == 6 ? kMadeArray | kMadeDomain
                                  : 0;
    return (made_ & ~kept) == 0;
  }

  bool partsPrivate() const {
    return bitEnums_.isPrivate() && enums_.isPrivate() && array_.isPrivate() && domain_.isPrivate();
  }
  // What ArrayObject would hand out, looked at in place (an array not made yet answers as the
  // new one it would make).
  bool lookAtArray(ComPtr<_CDefinition>& arrayDefinition, std::vector<DDElementLook>& elements) {
    if (kind_ != ddvTIndex) return false;
    if (!(made_ & kMadeArray) || !array_) {
      arrayDefinition = newDefinition("unknown", ddoKArrayDef);
      return true;
    }
    VXRHartTypes::lookAtArray(array_.peek(), arrayDefinition, elements);
    return true;
  }

  // For the value checks of a variable: plain reads without the kind rule.
  int kind() const { return kind_; }
  std::int16_t size() const { return size_; }
  std::int16_t maxRangeNo() const { return maxRangeNo_; }
  Variant boundAt(std::int32_t i, int side) { return bound(i, side); }
  std::int32_t enumIndex() const { return enumIndex_; }
  _CEnumeratorSet* enumSet() { return peekMade(enums_, made_, kMadeEnums, &newEnumeratorSet); }
  _CValueSet* domainSet() { return peekMade(domain_, made_, kMadeDomain, &newValueSet); }

 private:
  bool numeric() const { return kind_ >= 0 && kind_ <= 3; }
  void need(bool owns, const char* source) const {
    if (checkExact_ && kind_ >= 0 && !owns) raiseArg(source, kWrongKind);
  }
  void setRanges(std::int16_t n) {
    maxRangeNo_ = n;
    std::size_t count = n >= 0 ? static_cast<std::size_t>(n) + 1 : 1;
    bounds_.assign(count * 2, Variant::null());
  }
  // The bounds live in pairs (minimum, maximum); a type never given ranges holds one empty pair.
  Variant& bound(std::int32_t i, int side) {
    if (bounds_.empty()) bounds_.resize(2);
    if (i < 0 || static_cast<std::size_t>(i) * 2 >= bounds_.size())
      plat::raiseError(plat::rt::SubscriptOutOfRange, "Type.MinValues");
    return bounds_[static_cast<std::size_t>(i) * 2 + side];
  }

  std::int16_t kind_ = -1;
  std::int16_t size_ = 0;
  std::int16_t maxRangeNo_ = -1;
  bool checkExact_ = true;
  std::uint32_t made_ = 0;
  std::int32_t enumIndex_ = 1;
  std::vector<Variant> bounds_;
  Variant scaling_{1.0};
  Text displayFormat_, editFormat_;
  SharedPart<_CBitEnumeratorSet> bitEnums_;
  SharedPart<_CEnumeratorSet> enums_;
  SharedPart<_CArray> array_;
  SharedPart<_CValueSet> domain_;

  // What a number type keeps besides its ranges; every other part follows the kind by hand.
  static constexpr Field<CType> kNumeric[] = {
      value<&CType::scaling_, &variantEqual>(", ScalingFactor:", 2),
      value<&CType::displayFormat_>(", DisplayFormat:", 2),
      value<&CType::editFormat_>(", EditFormat:", 2),
  };
};

// ---- character arrays ---------------------------------------------------------------------------

class CCharArray final : public Dual<_CCharArray> {
 public:
  std::int32_t Size() override { return size_; }
  void Size(std::int32_t v) override { size_ = v; }
  // A size of 0 or more is fixed, as for Char: the text is that many characters, none for an
  // array of size 0, whatever bytes its stream still holds.
  std::string text() override {
    if (size_ == 0) return {};
    return runtime_objects::streamAscii(stream(), 0, size_ > 0 ? size_ : -1);
  }
  // Sizes and lengths count characters: the stream holds one byte per character.
  void text(std::string_view v) override {
    std::string t = size_ >= 0 ? plat::Left(v, size_) : std::string(v);
    std::size_t length = plat::Len(t);
    if (size_ > 0 && length < static_cast<std::size_t>(size_)) {
      t.append(static_cast<std::size_t>(size_) - length, '\0');
      length = static_cast<std::size_t>(size_);
    }
    runtime_objects::setStreamAscii(stream(), 0, static_cast<std::int32_t>(length) + 1, t);
  }
  std::uint8_t Char(std::int32_t Index) override {
    if (Index < 0) raiseArg("CCharArray.Char", kIndexRange);
    if (Index >= runtime_objects::streamLength(stream())) return 0;
    return static_cast<std::uint8_t>(runtime_objects::streamUnsigned(stream(), Index, 1));
  }
  void Char(std::int32_t Index, std::uint8_t v) override {
    if (Index < 0 || (size_ >= 0 && Index >= size_)) raiseArg("CCharArray.Char", kIndexRange);
    runtime_objects::setStreamUnsigned(stream(), Index, 1, v);
  }
  void SetFromByteArray(const Variant& barray) override {
    Variant a = barray.deref();
    if (!a.isArray()) plat::raiseError(plat::rt::TypeMismatch, "CCharArray.SetFromByteArray");
    const plat::SafeArray& arr = a.array();
    if (arr.size() > 0 && arr.lower() != 0)
      plat::raiseError(plat::rt::SubscriptOutOfRange, "CCharArray.SetFromByteArray",
                       "The array must start at index 0");
    size_ = static_cast<std::int32_t>(arr.size());
    for (std::int32_t i = 0; i < size_; ++i)
      runtime_objects::setStreamUnsigned(stream(), i, 1, arr.get(i).toUI1());
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "CharArray{Text:" + runtime_objects::streamHex(stream(), 0, -1);
    if (InfoLevel >= 2) s += ", Size:" + std::to_string(size_);
    return Variant(s + "}");
  }

 private:
  plat::Unknown* stream() {
    if (!stream_) stream_ = runtime_objects::newByteStream();
    return stream_.get();
  }
  std::int32_t size_ = -1;
  ComPtr<plat::Unknown> stream_;
};

}  // namespace

ComPtr<_CType> newType() { return plat::makeObject<CType>(); }

bool innerPartsPrivate(_CType* p) { return implPartsPrivate<CType>(p); }

ComPtr<_CType> typeClone(_CType* t) { return implClone<CType>(t); }
bool typeCopyKeepsAll(_CType* t) { return implCopyKeepsAll<CType>(t); }

bool lookAtIndexArray(_CType* t, ComPtr<_CDefinition>& arrayDefinition,
                      std::vector<DDElementLook>& elements) {
  if (auto* type = implOrNull<CType>(t)) return type->lookAtArray(arrayDefinition, elements);
  // A type of another library answers through its members.
  if (t->Kind() != ddvTIndex) return false;
  lookAtArray(t->ArrayObject().get(), arrayDefinition, elements);
  return true;
}

ComPtr<_CEnumeratorSet> lookAtEnumeratorSet(_CType* t) {
  if (auto* type = implOrNull<CType>(t)) return ComPtr<_CEnumeratorSet>(type->enumSet());
  // A type of another library hands its set out.
  return t->EnumeratorSet();
}

namespace {
CType* own(_CType* t) { return impl<CType>(t, "CVariable.TypeInfo"); }
}  // namespace
int typeKind(_CType* t) { return t ? own(t)->kind() : -1; }
std::int16_t typeSize(_CType* t) { return own(t)->size(); }
std::int16_t typeMaxRangeNo(_CType* t) { return own(t)->maxRangeNo(); }
Variant typeBound(_CType* t, std::int32_t i, int side) { return own(t)->boundAt(i, side); }
std::int32_t typeEnumIndex(_CType* t) { return own(t)->enumIndex(); }
_CEnumeratorSet* typeEnumSet(_CType* t) { return own(t)->enumSet(); }
_CValueSet* typeDomain(_CType* t) { return own(t)->domainSet(); }

DDT_CREATOR(CEnumerator)
DDT_CREATOR(CBitEnumerator)
DDT_CREATOR(CType)
DDT_CREATOR(CCharArray)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

DDT_TABLE(_CType, DDT_PROP(CheckForExactKind), DDT_REF(BitEnumeratorSet), DDT_REF(EnumeratorSet),
          DDT_PROP(Kind), DDT_PROP(Size), DDT_PROP(MaxRangeNo), DDT_INDEXED(MinValues),
          DDT_INDEXED(MaxValues), DDT_PROP(ScalingFactor), DDT_PROP(DisplayFormat),
          DDT_PROP(EditFormat), DDT_PROP(MaxEnumIndex), DDT_PROP(MaxBitEnumIndex),
          DDT_INDEXED_REF(Enumerators), DDT_INDEXED_REF(BitEnumerators), DDT_REF(ArrayObject),
          DDT_REF(Domain), DDT_COMMON_ENTRIES, DDT_TO_STRING)

DDT_TABLE(_CEnumerator, DDT_PROP(Value), DDT_PROP(Description), DDT_PROP(Help), DDT_COMMON_ENTRIES,
          DDT_TO_STRING)

DDT_TABLE(_CBitEnumerator, DDT_PROP(Value), DDT_PROP(Description), DDT_PROP(Help), DDT_REF(Class),
          DDT_REF(Status), DDT_REF(Method), DDT_COMMON_ENTRIES, DDT_TO_STRING)

DDT_TABLE(_CCharArray, DDT_PROP(Size), DDT_PROP(text), DDT_INDEXED(Char),
          DDT_METHOD(SetFromByteArray, 1, 1, o->SetFromByteArray(DDT_ARG(0))), DDT_TO_STRING)

}  // namespace VXRHartTypes
