// Variables: DD attributes, the value with its set time and availability, run-time flags, the
// conversion of stored texts, unit recalculation and the checks of values against the type.
#include <cmath>
#include <memory>
#include <optional>

#include "ddtypes/hart_date.h"
#include "ddtypes/src/fields.h"
#include "ddtypes/src/runtime_objects.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/oledate.h"
#include "platform/automation/text.h"
#include "platform/errors/small_blocks.h"
#include "platform/win/clock.h"

namespace VXRHartTypes {

// Reads a whole text as a 32-bit integer: "." and "," both mark the decimals, no grouping,
// whatever the locale; an exponent may follow; halves go to the even number. An &H or &O
// literal reads as the platform's conversion reads it. Nothing when the text is no number or
// does not fit.
std::optional<std::int32_t> readIntegerText(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0, n = s.size();
  while (i < n && blank(s[i])) ++i;
  while (n > i && blank(s[n - 1])) --n;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (std::size_t at = i; plat::detail::readRadixLiteral(s, &at)) {
    std::optional<std::int32_t> value;
    plat::ignoreErrors([&] { value = Variant(s.substr(0, n)).toI4(); });
    return value;
  }
  std::string digits;
  long point = -1;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if ((c == '.' || c == ',') && point < 0) {
      point = static_cast<long>(digits.size());
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (point < 0) point = static_cast<long>(digits.size());
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i >= n) return std::nullopt;
    long e = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
      e = e * 10 + (s[i] - '0');
      if (e > 400) return std::nullopt;
    }
    point += expNegative ? -e : e;
  }
  if (i != n) return std::nullopt;
  // Integer part and rounding from the fraction.
  long len = static_cast<long>(digits.size());
  std::int64_t value = 0;
  for (long k = 0; k < point; ++k) {
    value = value * 10 + (k < len ? digits[static_cast<std::size_t>(k)] - '0' : 0);
    if (value > 4294967296LL) return std::nullopt;
  }
  long first = point < 0 ? 0 : point;
  int firstFraction = point >= 0 && first < len ? digits[static_cast<std::size_t>(first)] - '0' : 0;
  if (point < 0) firstFraction = 0;  // the fraction starts with zeros
  bool restNonZero = false;
  for (long k = std::max(first + 1, 0L); k < len; ++k)
    if (digits[static_cast<std::size_t>(k)] != '0') restNonZero = true;
  if (point < 0) {
    // 0.000ddd: below one half unless the digits start right after the point
    restNonZero = digits.find_first_not_of('0') != std::string::npos;
  }
  if (firstFraction > 5 || (firstFraction == 5 && (restNonZero || (value & 1)))) ++value;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

namespace {

constexpr std::int16_t kNoTimeout = -1;
constexpr std::uint32_t kMadeClass = 1, kMadeType = 2, kMadeRelations = 4, kMadeAction0 = 8;

double nowDate() { return plat::currentClock().now(); }

class CVariable final : public TopLevel<CVariable, _CVariable, IDDVariableLook> {
 public:
  CVariable() = default;
  // The start of a copy: no definition of its own yet (the copy takes one of the source's).
  struct ForCopy {};
  explicit CVariable(ForCopy) {}

  ComPtr<_CVariableClass> Class() override {
    return made(class_, made_, kMadeClass, &newVariableClass);
  }
  void Class(_CVariableClass* v) override { storeMade(class_, made_, kMadeClass, v); }
  std::string ConstantUnit() override { return seen().constantUnit.str(); }
  void ConstantUnit(std::string_view v) override { setRareText(&Rare::constantUnit, v); }
  std::string VariableUnit() override { return seen().variableUnit.str(); }
  void VariableUnit(std::string_view v) override { setRareText(&Rare::variableUnit, v); }
  ComPtr<_CDefinition> UnitVariable() override { return seen().unitVariable; }
  void UnitVariable(_CDefinition* v) override {
    if (v != seen().unitVariable.get()) rare().unitVariable = v;
  }
  Variant DefaultValue() override { return seen().defaultValue; }
  void DefaultValue(const Variant& v) override {
    Variant x = v.deref();
    if (!x.isEmpty() || rare_) rare().defaultValue = std::move(x);
  }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  ComPtr<_CDefinitionList> PreEditActions() override { return action(0); }
  void PreEditActions(_CDefinitionList* v) override { setAction(0, v); }
  ComPtr<_CDefinitionList> PostEditActions() override { return action(1); }
  void PostEditActions(_CDefinitionList* v) override { setAction(1, v); }
  ComPtr<_CDefinitionList> PreReadActions() override { return action(2); }
  void PreReadActions(_CDefinitionList* v) override { setAction(2, v); }
  ComPtr<_CDefinitionList> PostReadActions() override { return action(3); }
  void PostReadActions(_CDefinitionList* v) override { setAction(3, v); }
  ComPtr<_CDefinitionList> PreWriteActions() override { return action(4); }
  void PreWriteActions(_CDefinitionList* v) override { setAction(4, v); }
  ComPtr<_CDefinitionList> PostWriteActions() override { return action(5); }
  void PostWriteActions(_CDefinitionList* v) override { setAction(5, v); }
  std::int16_t ReadTimeout() override { return seen().readTimeout; }
  void ReadTimeout(std::int16_t v) override {
    if (v != seen().readTimeout) rare().readTimeout = v;
  }
  std::int16_t WriteTimeout() override { return seen().writeTimeout; }
  void WriteTimeout(std::int16_t v) override {
    if (v != seen().writeTimeout) rare().writeTimeout = v;
  }
  ComPtr<_CType> TypeInfo() override { return made(type_, made_, kMadeType, &newType); }
  void TypeInfo(_CType* v) override { storeMade(type_, made_, kMadeType, v); }
  bool Validity() override { return validity_; }
  void Validity(bool v) override { validity_ = v; }
  bool ToBeWritten() override { return toBeWritten_; }
  void ToBeWritten(bool v) override { toBeWritten_ = v; }
  bool IsChecked() override { return isChecked_; }
  void IsChecked(bool v) override { isChecked_ = v; }
  bool InRecursion() override { return inRecursion_; }
  void InRecursion(bool v) override { inRecursion_ = v; }
  std::string ErrorText() override { return seen().errorText.str(); }
  void ErrorText(std::string_view v) override { setRareText(&Rare::errorText, v); }
  std::int32_t ErrorCode() override { return seen().errorCode; }
  void ErrorCode(std::int32_t v) override {
    if (v != seen().errorCode) rare().errorCode = v;
  }
  double LastSetTime() override { return lastSetTime_; }
  void LastSetTime(double v) override { lastSetTime_ = v; }
  ComPtr<plat::Unknown> GetHandlingObj() override { return handling_.live(); }
  bool Handling(enumDDVariableHandlingType i) override { return handling_.get(i); }
  void Handling(enumDDVariableHandlingType i, bool v) override { handling_.set(i, v); }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(ownDefinition()); }
  void Definition(_CDefinition* v) override {
    checkDefinition(v, ddoKVariableDef, "Menu.Definition");
    def_.set(ComPtr<_CDefinition>(v));
  }
  // The definition handed out (to the caller, or to an item the variable's object is bound to):
  // one shared with a copy is first replaced by a copy of its own.
  _CDefinition* ownDefinition() override {
    def();
    return def_.ownLent();
  }

  // What SetFromObject from this variable makes of a new one, without asking this one's class.
  ComPtr<_CVariable> GetCopy() override {
    ComPtr<CVariable> c = plat::makeObject<CVariable>(ForCopy{});
    if (!c->copyAsNew(*this)) copyFields<kFields>(*c, *this);
    return c;
  }
  void SetFromObject(_CVariable* ToCopy) override {
    copyFields<kFields>(*this, *impl<CVariable>(ToCopy, "CVariable.SetFromObject"));
  }
  bool Compare(_CVariable* ToCompare) override {
    return fieldsEqual<kFields>(*this, *impl<CVariable>(ToCompare, "CVariable.Compare"));
  }

  // ---- value checks --------------------------------------------------------------------------
  bool IsLegalValue(const Variant& TestValue, enumDDVariableType* TestType) override {
    Variant v = TestValue.isMissing() ? Value() : TestValue.deref();
    int k = kind();
    if (TestType) {
      if (*TestType == ddvTUndefined) *TestType = static_cast<enumDDVariableType>(k);
      k = *TestType;
    }
    return legal(v, k);
  }
  bool IsFloat(const Variant& TestValue) override {
    Variant v = TestValue.isMissing() ? Value() : TestValue.deref();
    return plat::ignoreErrors([&] { (void)v.toR4(); }) == 0;
  }
  bool IsDouble(const Variant& TestValue) override {
    Variant v = TestValue.isMissing() ? Value() : TestValue.deref();
    return plat::ignoreErrors([&] { (void)v.toR8(); }) == 0;
  }
  bool IsInteger(const Variant& TestValue, std::int32_t TestSize) override {
    if (TestSize >= 4) return true;
    Variant v = TestValue.deref();
    if (v.isMissing()) return false;
    return plat::ignoreErrors([&] { (void)v.toI4(); }) == 0;
  }
  // Unsigned 4-byte values arrive as signed 32-bit values and stay legal.
  bool IsUnsigned(const Variant&, std::int32_t) override { return true; }
  bool IsString(const Variant& TestValue, std::int32_t* TestSize) override {
    Variant v = TestValue.isMissing() ? Value() : TestValue.deref();
    std::int32_t size = sizeFor(TestSize);
    std::optional<std::string> t = textForm(v);
    return t && static_cast<std::int64_t>(plat::Len(*t)) <= size;
  }
  bool IsBitString(const Variant& TestValue, std::int32_t* TestSize) override {
    Variant v = TestValue.isMissing() ? Value() : TestValue.deref();
    std::int32_t size = sizeFor(TestSize);
    std::optional<std::string> t = textForm(v);
    if (!t || size < 0 || t->size() != static_cast<std::size_t>(size)) return false;
    return t->find_first_not_of("01") == std::string::npos;
  }
  bool IsDate(const Variant& TestValue) override {
    Variant v = TestValue.isMissing() ? Value() : TestValue.deref();
    std::int32_t n = 0;
    if (plat::ignoreErrors([&] { n = v.toI4(); }) != 0) return false;
    // Only a value within the three low bytes can be a date.
    if (n < 0 || n > 0xFFFFFF) return false;
    return VXRHartTypes::decodeHartDate(n).isCalendarDate();
  }
  bool IsTime(const Variant&) override { return true; }

  Variant GetLegalValue() override {
    Variant cand{std::int16_t(0)};
    plat::ignoreErrors([&] { legalValue(cand); });
    return cand;
  }

  // ---- value and availability ------------------------------------------------------------------
  Variant Value() override {
    if (!value_.isEmpty()) {
      if (normalises(value_)) value_ = normalised(value_);
      return value_;
    }
    Variant taken;
    if (rare_ && !rare_->defaultValue.isEmpty()) {
      if (normalises(rare_->defaultValue)) {
        Rare& r = rare();
        r.defaultValue = normalised(r.defaultValue);
      }
      taken = rare_->defaultValue;
    } else {
      taken = GetLegalValue();
    }
    lastSetTime_ = nowDate();
    return taken;
  }
  void Value(const Variant& v) override {
    Variant x = v.deref();
    if (x.isNull())
      value_.clear();
    else
      value_ = std::move(x);
    lastSetTime_ = nowDate();
  }
  ComPtr<_CVariableDefinitionSet> Relations() override {
    return made(rare().relations, made_, kMadeRelations, &newVariableDefinitionSet);
  }
  void Relations(_CVariableDefinitionSet* v) override {
    storeMade(rare().relations, made_, kMadeRelations, v);
  }
  void RecalcToUnit(std::string_view NewUnit) override {
    bool wasDefault = false;
    plat::ignoreErrors([&] { wasDefault = variantEqual(value_, seen().defaultValue); });
    plat::ignoreErrors([&] {
      double d = Value().toR8();
      double r = runtime_objects::reScaleValue(d, seen().variableUnit.view(), NewUnit);
      Value(Variant(r));
      if (wasDefault) rare().defaultValue = value_;
    });
    setRareText(&Rare::variableUnit, NewUnit);
  }
  bool Available() override {
    if (available_ && expired()) available_ = false;
    return available_;
  }
  void Available(bool v) override {
    available_ = v;
    if (v) lastSetTime_ = nowDate();
  }
  std::int32_t DynAvailability() override { return dynAvailability_; }
  void DynAvailability(std::int32_t v) override { dynAvailability_ = v; }
  std::int32_t Availability() override { return availability_; }
  void Availability(std::int32_t v) override { availability_ = v; }
  bool GetAvailablePlain() override { return available_; }
  Variant GetValuePlain() override { return value_; }
  bool InitialValue() override {
    plat::VarCmp c = plat::compare(value_, seen().defaultValue);
    if (c == plat::VarCmp::Null)
      plat::raiseError(plat::rt::InvalidUseOfNull, "CVariable.InitialValue");
    return c == plat::VarCmp::Eq;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    std::string s = "VARIABLE{";
    if (InfoLevel <= 0) {
      appendText(s, def(), 1);
      s += '}';
      return Variant(s);
    }
    appendText(s, def(), InfoLevel);
    if (InfoLevel >= 2) {
      bool secret = isSecret();
      s += ", Value:" + (secret ? std::string(kSecretMask) : valueText(value_));
      s += ", Help:";
      s += help_.view();
      s += ", Label:";
      s += label_.view();
      s += ", ConstantUnit:";
      s += seen().constantUnit.view();
      s += ", VariableUnit:";
      s += seen().variableUnit.view();
      s += ", UnitVariable:";
      appendText(s, seen().unitVariable, InfoLevel - 1);
      s += ", Available:";
      s += boolText(available_);
      s += ", DefaultValue:" + (secret ? std::string(kSecretMask) : valueText(seen().defaultValue));
      s += ", ToBeWritten:";
      s += boolText(toBeWritten_);
      s += ", Validity:";
      s += boolText(validity_);
      s += ", TypeInfo:";
      appendText(s, peekMade(type_, made_, kMadeType, &newType), InfoLevel - 1);
    }
    if (InfoLevel >= 3) {
      s += ", IsChecked:";
      s += boolText(isChecked_);
      s += ", InRecursion:";
      s += boolText(inRecursion_);
      s += ", InReadRecursion:";
      s += boolText(inReadRecursion_);
      s += ", ErrorText:";
      s += seen().errorText.view();
      s += ", ErrorCode:" + std::to_string(seen().errorCode);
      s += ", LastSetTime:" + valueText(Variant::date(lastSetTime_));
      s += ", ReadTimeout:" + std::to_string(seen().readTimeout);
      s += ", WriteTimeout:" + std::to_string(seen().writeTimeout);
      s += ", m_Handling:" + handling_.text();
      s += ", m_Relations:";
      appendText(s,
                 (made_ & kMadeRelations)
                     ? rare_->relations.peek()
                     : peekMade(rare().relations, made_, kMadeRelations, &newVariableDefinitionSet),
                 InfoLevel - 2);
      static constexpr const char* kLabels[] = {
          ", PreEditActions:",  ", PostEditActions:", ", PreReadActions:",
          ", PostReadActions:", ", PreWriteActions:", ", PostWriteActions:"};
      for (int i = 0; i < 6; ++i) {
        s += kLabels[i];
        const std::uint32_t bit = kMadeAction0 << i;
        appendText(s,
                   (made_ & bit) ? rare_->actions[i].peek()
                                 : peekMade(rare().actions[i], made_, bit, &newDefinitionList),
                   InfoLevel - 2);
      }
    }
    return Variant(s + "}");
  }
  bool Initialized() override { return kind() != -1; }
  bool InReadRecursion() override { return inReadRecursion_; }
  void InReadRecursion(bool v) override { inReadRecursion_ = v; }

  bool LookAtVariable(DDVariableLook& Look) override {
    Look.available = available_ && !expired();
    Look.validity = validity_;
    Look.local = (made_ & kMadeClass) && class_ && class_.peek()->ClassInfo(ddvCLocal);
    Look.readable = handling_.get(ddvhTRead);
    Look.lastSetTime = lastSetTime_;
    return true;
  }
  ComPtr<_CDefinition> CopyOfVariableDefinition() override {
    return def_ ? def_.peek()->GetCopy() : newDefinition("unknown", ddoKVariableDef);
  }
  bool LookAtIndexArray(ComPtr<_CDefinition>& ArrayDefinition,
                        std::vector<DDElementLook>& Elements) override {
    // A type not made yet is a new one, of no kind.
    if (!(made_ & kMadeType) || !type_) return false;
    ComPtr<_CDefinition> array;
    std::vector<DDElementLook> elements;
    if (!lookAtIndexArray(type_.peek(), array, elements)) return false;
    ArrayDefinition = std::move(array);
    Elements = std::move(elements);
    return true;
  }
  bool LookAtType(enumDDVariableType& Kind, std::int16_t& Size) override {
    if (!(made_ & kMadeType) || !type_) return false;
    _CType* t = type_.peek();
    Kind = t->Kind();
    Size = Kind == ddvTFloat || Kind == ddvTDouble ? 0 : t->Size();
    return true;
  }
  bool LookAtEnumeratorSet(const std::function<void(_CEnumeratorSet&)>& Look) override {
    if (!(made_ & kMadeType)) {
      // A copy would make a new type, whose set is made new.
      ComPtr<_CEnumeratorSet> none = newEnumeratorSet();
      Look(*none);
      return true;
    }
    const ComPtr<_CEnumeratorSet> set = type_ ? lookAtEnumeratorSet(type_.peek()) : nullptr;
    if (!set) return false;
    Look(*set);
    return true;
  }
  bool LookAtValue(Variant& Out) override {
    if ((made_ & kMadeType) && type_ && !typeCopyKeepsAll(type_.peek())) return false;
    if (!value_.isEmpty()) {
      Out = normalised(value_);
    } else if (rare_ && !rare_->defaultValue.isEmpty()) {
      Out = normalised(rare_->defaultValue);
    } else {
      Out = GetLegalValue();
    }
    return true;
  }
  bool SameAttributesAs(_CVariable* Other) override {
    CVariable* o = exactImpl<CVariable>(Other);
    if (!o) return false;
    if (o == this) return true;
    for (std::size_t at = 0; at < std::size(kFields); ++at) {
      if (isStateField(at) || sharesPart(at, *o)) continue;
      if (!kFields[at].equal(*this, *o)) return false;
    }
    const bool mine = made_ & kMadeRelations, theirs = o->made_ & kMadeRelations;
    return mine == theirs && (!mine || rare_->relations.peek() == o->rare_->relations.peek());
  }
  bool TakeStateOf(_CVariable* Other) override {
    CVariable* o = exactImpl<CVariable>(Other);
    if (!o) return false;
    if (o == this) return true;
    copyState(*this, *o, std::make_index_sequence<std::size(kStateFields)>());
    return true;
  }
  VariableLookFinder LookFinder() override { return &lookOf; }
  bool LookAtActionCount(DDVariableActions Which, std::int32_t& Count) override {
    const auto i = static_cast<std::size_t>(Which);
    if (i > static_cast<std::size_t>(DDVariableActions::PostWrite)) return false;
    if (!(made_ & (kMadeAction0 << i))) {
      Count = 0;
      return true;
    }
    _CDefinitionList* list = rare_->actions[i].peek();
    if (!list) return false;
    Count = list->Count();
    return true;
  }
  // The finder LookFinder gives: the look a query of a variable of exactly this class answers,
  // known by the type its object was made with here (a variable of another class is asked).
  static IDDVariableLook* lookOf(_CVariable* variable) { return exactImpl<CVariable>(variable); }
  IDDVariableLook* topVariableLook() override { return this; }
  // In place only where the copy's steps after the definition (the first, which changes
  // nothing when it fails) cannot fail: neither side has a live handling object, and every part
  // the other made is shared rather than copied. The block of rare attributes is made before
  // the first step where the other has one, unless this side takes the other's block shared; one
  // of this side's own that the other lacks takes the attributes as they start, which reads as no
  // block.
  bool topAssign(IDDTopLevel* from) override {
    CVariable* f = exactImpl<CVariable>(from);
    if (!f || f == this || handling_.isLive() || f->handling_.isLive()) return false;
    if ((f->made_ & kMadeClass) && !f->class_.isPrivate()) return false;
    if ((f->made_ & kMadeType) && !f->type_.isPrivate()) return false;
    if (f->rare_) {
      for (std::size_t i = 0; i < std::size(f->rare_->actions); ++i)
        if ((f->made_ & (kMadeAction0 << i)) && !f->rare_->actions[i].isPrivate()) return false;
      if ((f->made_ & kMadeRelations) && !f->rare_->relations.isPrivate()) return false;
      if (!f->rareShareable()) (void)rare();
    }
    copyFields<kFields>(*this, *f);
    return true;
  }

  // The steps of copyFields from another variable into this new one (ForCopy: no definition, no
  // block, nothing made, every other field as it starts), in their order, where the other's
  // definition is one of this library of the variable's kind (or none) and its block is one the
  // copy shares (or none): then every step of the block finds the same block on both sides and
  // has nothing to do but take the bits, and the definition step has no definition of this side
  // to keep. False, nothing done, for any other variable: the steps are then taken one by one.
  bool copyAsNew(CVariable& from) {
    _CDefinition* theirs = from.def_.peek();
    if (theirs && definitionKindInPlace(theirs) != ddoKVariableDef) return false;
    if (from.rare_ && !from.rareShareable()) return false;
    if (theirs) def_.copyFrom(from.def_);
    if (from.rare_) rare_.share(from.rare_);
    made_ = from.made_ & kMadeInRare;
    if (!from.value_.isEmpty()) value_ = from.value_;
    copyLazy(class_, made_, from.class_, from.made_, kMadeClass);
    help_.assign(from.help_);
    label_.assign(from.label_);
    copyLazy(type_, made_, from.type_, from.made_, kMadeType);
    validity_ = from.validity_;
    available_ = from.available_;
    availability_ = from.availability_;
    dynAvailability_ = from.dynAvailability_;
    lastSetTime_ = from.lastSetTime_;
    toBeWritten_ = from.toBeWritten_;
    isChecked_ = from.isChecked_;
    inRecursion_ = from.inRecursion_;
    inReadRecursion_ = from.inReadRecursion_;
    handling_.copyFrom(from.handling_);
    return true;
  }

  bool partsPrivate() {
    if (!(def_.isPrivate() && !handling_.isLive() && class_.isPrivate() && type_.isPrivate()))
      return false;
    if (!rare_) return true;
    const Rare& r = *rare_;
    return r.actions[0].isPrivate() && r.actions[1].isPrivate() && r.actions[2].isPrivate() &&
           r.actions[3].isPrivate() && r.actions[4].isPrivate() && r.actions[5].isPrivate() &&
           r.relations.isPrivate();
  }

  // The flags of the parts made fill the room after the reference count of the base: a
  // variable that was never filled (most of those the worker database stores) takes 152 bytes.
 private:
  std::uint32_t made_ = 0;

 public:
  // The variable's own definition; none until it is first asked for or set (a new variable's
  // is a new definition named "unknown", which registration replaces at once). Never set to
  // none again. A copy shares it with its source where nothing else holds it, until either
  // hands it out (ownDefinition); def() reads it in place.
  SharedPart<_CDefinition> def_;
  _CDefinition* def() {
    if (!def_) def_.set(newDefinition("unknown", ddoKVariableDef));
    return def_.peek();
  }

 private:
  // The definition step of a copy: one of this library's of the variable's kind (which a copy of
  // it is stored with) is shared where nothing else holds it, else copied at once; any other is
  // copied and stored through the checked setter, as before. One not made copies as not made;
  // one only this variable holds that a copy of the other's would equal stays.
  static void copyDefinition(CVariable& to, CVariable& from) {
    _CDefinition* theirs = from.def_.peek();
    if (!theirs) {
      to.def_.set(nullptr);
      return;
    }
    _CDefinition* mine = to.def_.peek();
    if (mine && referenceCount(mine) == 1 && sameDefinition(mine, theirs)) return;
    if (definitionKindInPlace(theirs) == ddoKVariableDef) {
      to.def_.copyFrom(from.def_);
      return;
    }
    to.Definition(theirs->GetCopy().get());
  }
  static bool equalDefinition(CVariable& a, CVariable& b) { return bothEqual(a.def(), b.def()); }

  int kind() { return (made_ & kMadeType) ? typeKind(type_.peek()) : -1; }
  // Whether the availability set last has run out by now.
  bool expired() {
    std::int32_t a = dynamic() ? dynAvailability_ : availability_;
    if (a < 0) return false;
    double elapsedMs = std::round((nowDate() - lastSetTime_) * 86400000.0);
    return elapsedMs > static_cast<double>(a) * 1000.0;
  }
  bool dynamic() {
    if (!(made_ & kMadeClass) || !class_) return false;
    return class_.peek()->ClassInfo(ddvCDynamic);
  }
  ComPtr<_CDefinitionList> action(int i) {
    return made(rare().actions[i], made_, kMadeAction0 << i, &newDefinitionList);
  }
  void setAction(int i, _CDefinitionList* v) {
    storeMade(rare().actions[i], made_, kMadeAction0 << i, v);
  }
  bool isSecret() {
    std::string name;
    plat::ignoreErrors([&] { name = def()->Name(); });
    return isSecretVariable(kind(), name);
  }

  // A stored text converted for the type: reals read with either decimal mark, integers,
  // enumerations, indexes and dates by the integer reading above; other values unchanged.
  Variant normalised(const Variant& v) {
    if (!normalises(v)) return v;
    int k = kind();
    if (k == ddvTFloat || k == ddvTDouble) {
      std::string t = v.str();
      for (char& c : t)
        if (c == ',') c = '.';
      Variant r(t);
      plat::ignoreErrors([&] { r = Variant(plat::Val(t)); });
      return r;
    }
    if (auto n = readIntegerText(v.str())) return Variant(*n);
    return v;
  }
  // Whether normalised may answer another value: a text of a number's type. Any other value
  // is kept and handed out as it is, without the copy put back.
  bool normalises(const Variant& v) {
    if (!v.isString()) return false;
    const int k = kind();
    return k == ddvTFloat || k == ddvTDouble || (k >= ddvTInt && k <= ddvTIndex) ||
           (k >= ddvTDate && k <= ddvTDuration);
  }

  std::int32_t sizeFor(std::int32_t* TestSize) {
    std::int32_t size = TestSize ? *TestSize : -1;
    if (size < 0) {
      size = (made_ & kMadeType) && type_ ? typeSize(type_.peek()) : 0;
      if (TestSize) *TestSize = size;
    }
    return size;
  }
  static std::optional<std::string> textForm(const Variant& v) {
    if (v.isNull() || v.isObject() || v.isArray() || v.isError()) return std::nullopt;
    std::optional<std::string> t;
    plat::ignoreErrors([&] { t = v.toText(); });
    return t;
  }

  // The range rule over the bounds of the type; less(a, b) compares a value with a bound.
  template <class Below>
  bool inRanges(Below below) {
    _CType* t = type_.peek();
    std::int16_t n = typeMaxRangeNo(t);
    if (n < 0) return true;
    for (std::int32_t i = 0; i <= n; ++i) {
      Variant lo = typeBound(t, i, 0), hi = typeBound(t, i, 1);
      bool okLow = lo.isNull() || !below(lo, false);
      bool okHigh = hi.isNull() || !below(hi, true);
      if (okLow && okHigh) return true;
    }
    return false;
  }

  bool legal(const Variant& v, int k) {
    _CType* t = (made_ & kMadeType) ? type_.peek() : nullptr;
    if (!t || typeKind(t) < 0) {
      if (k < 0 || k > ddvTMax) return false;
      if (!t) t = peekMade(type_, made_, kMadeType, &newType);
    }
    switch (k) {
      case ddvTFloat: {
        if (!IsFloat(v)) return false;
        float f = v.toR4();
        // below(bound, upper): for a lower bound, the value is below it; for an upper, above it.
        return inRanges([&](const Variant& b, bool upper) {
          float x = static_cast<float>(b.toR8());
          return upper ? f > x : f < x;
        });
      }
      case ddvTDouble: {
        if (!IsDouble(v)) return false;
        double d = v.toR8();
        return inRanges([&](const Variant& b, bool upper) {
          double x = b.toR8();
          return upper ? d > x : d < x;
        });
      }
      case ddvTInt:
      case ddvTUnsigned: {
        if (k == ddvTInt ? !IsInteger(v, typeSize(t)) : !IsUnsigned(v, typeSize(t))) return false;
        // A text that is no number is not legal (rather than an error).
        long double c = 0;
        if (plat::ignoreErrors([&] { c = static_cast<long double>(v.toCy().value) / 10000.0L; }) !=
            0)
          return false;
        return inRanges([&](const Variant& b, bool upper) {
          long double x = b.toR8();
          return upper ? c > x : c < x;
        });
      }
      case ddvTEnumerator: {
        plat::VarCmp low = plat::compare(v, Variant(std::int32_t(0)));
        plat::VarCmp high = plat::compare(v, Variant(typeEnumIndex(t)));
        if (!(low == plat::VarCmp::Gt || low == plat::VarCmp::Eq)) return false;
        if (!(high == plat::VarCmp::Lt || high == plat::VarCmp::Eq)) return false;
        std::int32_t n = 0;
        if (plat::ignoreErrors([&] { n = v.toI4(); }) != 0) return false;
        _CEnumeratorSet* set = typeEnumSet(t);
        if (!set) return false;
        _CEnumerator* e = storedEnumerator(set, n);
        ComPtr<_CEnumerator> found;
        if (!e) {
          found = set->FindItem(n);
          e = found.get();
        }
        return e && variantEqual(Variant(e->Value()), v);
      }
      case ddvTBitEnumerator: return IsInteger(v, typeSize(t));
      case ddvTIndex: {
        _CValueSet* d = typeDomain(t);
        return IsUnsigned(v, typeSize(t)) && d && d->IsInSet(v);
      }
      case ddvTASCII:
      case ddvTPackedASCII:
      case ddvTPassword: {
        std::int32_t size = typeSize(t);
        return IsString(v, &size);
      }
      case ddvTBitString: {
        std::int32_t size = typeSize(t);
        return IsBitString(v, &size);
      }
      case ddvTDate: return IsDate(v);
      case ddvTTime:
      case ddvTDateAndTime:
      case ddvTDuration: return IsTime(v);
      default: return false;
    }
  }

  // The steps of GetLegalValue; an error ends them with the candidate reached so far.
  void legalValue(Variant& cand) {
    int k = kind();
    // Empty compares equal to Empty: only a value held is compared (Empty equals 0 and "").
    bool unset = value_.isEmpty() || variantEqual(value_, Variant());
    _CType* t = (made_ & kMadeType) ? type_.peek() : nullptr;
    auto check = [&](const Variant& v) { return legal(v, k); };
    switch (k) {
      case ddvTFloat: {
        cand = unset ? Variant(0.0f) : value_;
        if (!check(cand)) {
          Variant lo = typeBound(t, 0, 0);
          cand = lo.isNull() ? Variant(0.0f) : Variant(lo.toR4());
        }
        return;
      }
      case ddvTDouble: {
        cand = unset ? Variant(0.0) : value_;
        if (!check(cand)) {
          Variant lo = typeBound(t, 0, 0);
          cand = lo.isNull() ? Variant(0.0) : Variant(lo.toR8());
        }
        return;
      }
      case ddvTInt:
      case ddvTUnsigned: {
        cand = unset ? Variant(std::int32_t(0)) : value_;
        if (!check(cand)) {
          Variant lo = typeBound(t, 0, 0);
          cand = lo.isNull() ? Variant(std::int32_t(0)) : Variant(lo.toI4());
        }
        return;
      }
      case ddvTEnumerator: {
        _CEnumeratorSet* set = typeEnumSet(t);
        auto first = [&] {
          if (!set) raiseNoObject("CVariable.GetLegalValue");
          return Variant(set->Item(1)->Value());
        };
        // Without a value the candidate is the first enumerator whether it passes or not.
        if (unset) {
          cand = first();
          return;
        }
        cand = value_;
        if (!check(cand)) cand = first();
        return;
      }
      case ddvTBitEnumerator: cand = unset ? Variant(std::int32_t(0)) : value_; return;
      case ddvTIndex: {
        cand = unset ? Variant(std::int32_t(0)) : value_;
        if (!check(cand)) {
          _CValueSet* d = typeDomain(t);
          if (!d) raiseNoObject("CVariable.GetLegalValue");
          cand = d->Item(1);
        }
        return;
      }
      case ddvTASCII:
      case ddvTPackedASCII:
      case ddvTPassword: {
        cand = unset ? Variant("") : value_;
        if (!check(cand)) {
          plat::ignoreErrors([&] { cand = Variant(plat::Left(cand.toText(), typeSize(t))); });
          if (!check(cand)) cand = Variant("");
        }
        return;
      }
      case ddvTBitString: {
        std::int16_t size = typeSize(t);
        std::string zeros(size > 0 ? static_cast<std::size_t>(size) : 0, '0');
        cand = unset ? Variant(zeros) : value_;
        if (!check(cand)) cand = Variant(zeros);
        return;
      }
      case ddvTDate:
      case ddvTTime:
      case ddvTDateAndTime:
      case ddvTDuration:
        cand = unset ? Variant(std::int32_t(65892)) : value_;
        if (!check(cand)) cand = Variant(std::int32_t(65892));
        return;
      default: cand = Variant(std::int16_t(0));
    }
  }

  // The attributes most variables never set (a registered variable sets none, a filled one
  // seldom one): kept in a block of their own, made when one of them is first given a value
  // other than the one it starts with. Without the block every one of them reads as it starts.
  //
  // A copy shares its source's block until one of the two changes it (see shareRare): whoever
  // changes a block another variable holds takes a copy of it first (rare()).
  struct Rare {
    Variant defaultValue;
    Text constantUnit, variableUnit, errorText;
    ComPtr<_CDefinition> unitVariable;
    SharedPart<_CDefinitionList> actions[6];
    SharedPart<_CVariableDefinitionSet> relations;
    std::int32_t errorCode = 0;
    std::int16_t readTimeout = kNoTimeout;
    std::int16_t writeTimeout = kNoTimeout;
    std::atomic<std::uint32_t> holders{1};
    static void* operator new(std::size_t size) { return plat::takeSmallBlock(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
      plat::giveSmallBlock(p, size);
    }
  };
  // The variable's hold on its block: the last holder deletes it.
  class RareHold {
   public:
    RareHold() = default;
    RareHold(const RareHold&) = delete;
    RareHold& operator=(const RareHold&) = delete;
    ~RareHold() { reset(); }
    Rare* get() const { return block_; }
    Rare* operator->() const { return block_; }
    Rare& operator*() const { return *block_; }
    explicit operator bool() const { return block_ != nullptr; }
    // Whether another variable holds the block too (it may then only be read).
    bool shared() const { return block_->holders.load(std::memory_order_acquire) > 1; }
    // Holds a block made for it (held once already), or none.
    void reset(Rare* made = nullptr) {
      Rare* old = std::exchange(block_, made);
      if (old && old->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete old;
    }
    // Holds the other's block as well.
    void share(const RareHold& o) {
      if (o.block_) o.block_->holders.fetch_add(1, std::memory_order_relaxed);
      reset(o.block_);
    }

   private:
    Rare* block_ = nullptr;
  };
  // What a variable without the block reads: never changed.
  static const Rare& noRare() {
    static const Rare* const kNone = new Rare;
    return *kNone;
  }
  const Rare& seen() const { return rare_ ? *rare_ : noRare(); }
  // The block to change, made where there is none yet, and this variable's own copy of it where
  // another variable holds it too; the copy of a variable asks for it at every field of it, so
  // only the first ask makes it out of line.
  Rare& rare() {
    if (!rare_ || rare_.shared()) makeRare();
    return *rare_;
  }
  [[gnu::noinline]] void makeRare() {
    auto made = std::make_unique<Rare>();
    if (rare_) {
      // What a copy of the variable would take: the parts shared again or copied.
      Rare& from = *rare_;
      made->defaultValue = from.defaultValue;
      made->constantUnit = from.constantUnit;
      made->variableUnit = from.variableUnit;
      made->errorText = from.errorText;
      made->unitVariable = from.unitVariable;
      for (std::size_t i = 0; i < std::size(from.actions); ++i)
        made->actions[i].copyFrom(from.actions[i]);
      made->relations.copyFrom(from.relations);
      made->errorCode = from.errorCode;
      made->readTimeout = from.readTimeout;
      made->writeTimeout = from.writeTimeout;
    }
    rare_.reset(made.release());
  }
  // A value the attribute holds already changes nothing (a text is never changed in place), so
  // that a block another variable holds is not copied for it.
  void setRareText(Text Rare::*text, std::string_view v) {
    if (v != (seen().*text).view()) (rare().*text).set(v);
  }

  static constexpr std::uint32_t kMadeInRare = kMadeRelations | (0x3Fu * kMadeAction0);
  // The first step of the block: a copy holds the other's block as well where each part in it
  // would be shared by its own step (a part held outside is copied, so the copy takes the steps
  // one by one), and no block where the other has none (every attribute of it then reads as it
  // starts, as the steps would leave it). The block's own steps then have nothing to do.
  static void shareRare(CVariable& to, CVariable& from) {
    if (to.rare_.get() == from.rare_.get()) return;
    if (from.rare_ && !from.rareShareable()) return;
    to.rare_.share(from.rare_);
    to.made_ = (to.made_ & ~kMadeInRare) | (from.made_ & kMadeInRare);
  }
  // Whether every part of the block is one its copy step would share: none, or one made that
  // nothing outside holds.
  // Each slot is asked in turn: most blocks hold none of the lists, and an empty slot is passed
  // over without a call.
  bool rareShareable() {
    const Rare& r = *rare_;
    auto shares = [this](const auto& slot, std::uint32_t bit) {
      return !slot || ((made_ & bit) && slot.isPrivate());
    };
    return shares(r.actions[0], kMadeAction0) && shares(r.actions[1], kMadeAction0 << 1) &&
           shares(r.actions[2], kMadeAction0 << 2) && shares(r.actions[3], kMadeAction0 << 3) &&
           shares(r.actions[4], kMadeAction0 << 4) && shares(r.actions[5], kMadeAction0 << 5) &&
           shares(r.relations, kMadeRelations);
  }
  // The field steps of the block: a copy between two variables without it, or with the same
  // one, changes nothing; neither does one of a value the variable holds already (a text is
  // never changed in place), so that a block another variable holds is not copied for it.
  template <auto M>
  static void copyRare(CVariable& to, CVariable& from) {
    if (to.rare_.get() == from.rare_.get()) return;
    if constexpr (!std::is_same_v<std::decay_t<decltype(to.seen().*M)>, Variant>) {
      if (to.seen().*M == from.seen().*M) return;
    }
    fields::assign(to.rare().*M, from.seen().*M);
  }
  template <auto M, auto Eq = nullptr>
  static bool equalRare(CVariable& a, CVariable& b) {
    if constexpr (std::is_null_pointer_v<decltype(Eq)>)
      return fields::same(a.seen().*M, b.seen().*M);
    else
      return Eq(a.seen().*M, b.seen().*M);
  }
  static bool equalUnitVariable(CVariable& a, CVariable& b) {
    return bothEqual(a.seen().unitVariable, b.seen().unitVariable);
  }
  // The lists and the relations are made on first use (their bits in made_); a made one has
  // the block. Between two variables that hold one block (or none) only the bit is taken.
  // The six lists, in their order (they follow one another in kFields, whose later five places
  // copy nothing).
  static void copyActions(CVariable& to, CVariable& from) {
    constexpr std::uint32_t bits = 0x3Fu * kMadeAction0;
    if (to.rare_.get() == from.rare_.get()) {
      to.made_ = (to.made_ & ~bits) | (from.made_ & bits);
      return;
    }
    copyOwnAction<0>(to, from);
    copyOwnAction<1>(to, from);
    copyOwnAction<2>(to, from);
    copyOwnAction<3>(to, from);
    copyOwnAction<4>(to, from);
    copyOwnAction<5>(to, from);
  }
  template <int I>
  [[gnu::noinline]] static void copyOwnAction(CVariable& to, CVariable& from) {
    constexpr std::uint32_t bit = kMadeAction0 << I;
    if (!(from.made_ & bit)) {
      if (to.rare_ && to.rare_->actions[I]) to.rare().actions[I].set(nullptr);
      to.made_ &= ~bit;
      return;
    }
    copyLazy(to.rare().actions[I], to.made_, from.rare_->actions[I], from.made_, bit);
  }
  // A list made on one side only is compared with a new one as lazyEqual would, without the new
  // list it would make for the side that has none.
  template <int I>
  static bool equalAction(CVariable& a, CVariable& b) {
    constexpr std::uint32_t bit = kMadeAction0 << I;
    if (((a.made_ ^ b.made_) & bit) != 0) {
      const bool aMade = (a.made_ & bit) != 0;
      _CDefinitionList* list = (aMade ? a : b).rare_->actions[I].peek();
      bool equal = false;
      if (!list) return false;
      if (definitionListComparedWithNew(list, !aMade, equal)) return equal;
    }
    return lazyEqual(a.seen().actions[I], a.made_, b.seen().actions[I], b.made_, bit,
                     &newDefinitionList);
  }
  static void copyRelations(CVariable& to, CVariable& from) {
    if (to.rare_.get() == from.rare_.get()) {
      to.made_ = (to.made_ & ~kMadeRelations) | (from.made_ & kMadeRelations);
      return;
    }
    copyOwnRelations(to, from);
  }
  [[gnu::noinline]] static void copyOwnRelations(CVariable& to, CVariable& from) {
    if (!(from.made_ & kMadeRelations)) {
      if (to.rare_ && to.rare_->relations) to.rare().relations.set(nullptr);
      to.made_ &= ~kMadeRelations;
      return;
    }
    copyLazy(to.rare().relations, to.made_, from.rare_->relations, from.made_, kMadeRelations);
  }
  bool validity_ = true;
  bool toBeWritten_ = false;
  bool isChecked_ = true;
  bool inRecursion_ = false;
  bool inReadRecursion_ = false;
  bool available_ = false;
  std::int32_t availability_ = -1;
  std::int32_t dynAvailability_ = -1;
  double lastSetTime_ = 0;
  Variant value_;
  Text help_, label_;
  Bits handling_{2, 0x3};
  SharedPart<_CVariableClass> class_;
  SharedPart<_CType> type_;
  RareHold rare_;

  // The places in kFields of the value and state, which SameAttributesAs passes over.
  static constexpr std::size_t kStateFields[] = {2, 3, 4, 21, 22, 23, 24, 25, 26, 27, 28};
  // The same places as one bit each, so that the walk over kFields asks one mask per place.
  static constexpr std::uint32_t kStateMask = [] {
    std::uint32_t mask = 0;
    for (std::size_t s : kStateFields) mask |= std::uint32_t{1} << s;
    return mask;
  }();
  static constexpr bool isStateField(std::size_t at) { return (kStateMask >> at) & 1u; }
  // The steps of the value and state, in their order, each a direct call.
  template <std::size_t... I>
  static void copyState(CVariable& to, CVariable& from, std::index_sequence<I...>) {
    (fields::copyStep<kFields[kStateFields[I]].copy>(to, from), ...);
  }
  // Whether the part at that place of kFields (the class, an action list or the type) is the
  // same one on both sides: equal without comparing what it holds.
  bool sharesPart(std::size_t at, CVariable& o) const {
    auto same = [](const auto& a, std::uint32_t aMade, const auto& b, std::uint32_t bMade,
                   std::uint32_t bit) {
      return (aMade & bit) && (bMade & bit) && a.peek() == b.peek();
    };
    if (at == 5) return same(class_, made_, o.class_, o.made_, kMadeClass);
    if (at == 19) return same(type_, made_, o.type_, o.made_, kMadeType);
    if (at >= 11 && at <= 16 && rare_ && o.rare_) {
      const std::size_t i = at - 11;
      return same(rare_->actions[i], made_, o.rare_->actions[i], o.made_, kMadeAction0 << i);
    }
    return false;
  }

  // Copied and compared in this order; the relations are copied but not compared. The text
  // form is written by hand: it hides secret values and makes the parts it shows.
  static constexpr Field<CVariable> kFields[] = {
      Field<CVariable>{"", 0, 0, &copyDefinition, &equalDefinition, nullptr},
      Field<CVariable>{"", 0, 0, &shareRare, &fields::noCompare<CVariable>, nullptr},
      value<&CVariable::value_, &variantEqual>(),
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::errorText>, &equalRare<&Rare::errorText>,
                       nullptr},
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::errorCode>, &equalRare<&Rare::errorCode>,
                       nullptr},
      lazy<&CVariable::class_, &CVariable::made_, kMadeClass, &newVariableClass>(),
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::constantUnit>, &equalRare<&Rare::constantUnit>,
                       nullptr},
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::variableUnit>, &equalRare<&Rare::variableUnit>,
                       nullptr},
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::unitVariable>, &equalUnitVariable, nullptr},
      value<&CVariable::help_>(),
      value<&CVariable::label_>(),
      Field<CVariable>{"", 0, 0, &copyActions, &equalAction<0>, nullptr},
      Field<CVariable>{"", 0, 0, &fields::noCopy<CVariable>, &equalAction<1>, nullptr},
      Field<CVariable>{"", 0, 0, &fields::noCopy<CVariable>, &equalAction<2>, nullptr},
      Field<CVariable>{"", 0, 0, &fields::noCopy<CVariable>, &equalAction<3>, nullptr},
      Field<CVariable>{"", 0, 0, &fields::noCopy<CVariable>, &equalAction<4>, nullptr},
      Field<CVariable>{"", 0, 0, &fields::noCopy<CVariable>, &equalAction<5>, nullptr},
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::readTimeout>, &equalRare<&Rare::readTimeout>,
                       nullptr},
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::writeTimeout>, &equalRare<&Rare::writeTimeout>,
                       nullptr},
      lazy<&CVariable::type_, &CVariable::made_, kMadeType, &newType>(),
      value<&CVariable::validity_>(),
      value<&CVariable::available_>(),
      value<&CVariable::availability_>(),
      value<&CVariable::dynAvailability_>(),
      value<&CVariable::lastSetTime_>(),
      value<&CVariable::toBeWritten_>(),
      value<&CVariable::isChecked_>(),
      value<&CVariable::inRecursion_>(),
      value<&CVariable::inReadRecursion_>(),
      value<&CVariable::handling_>(),
      Field<CVariable>{"", 0, 0, &copyRare<&Rare::defaultValue>,
                       &equalRare<&Rare::defaultValue, &sameValue>, nullptr},
      Field<CVariable>{"", 0, 0, &copyRelations, &fields::noCompare<CVariable>, nullptr},
  };
  static_assert(
      std::size(kFields) == 32,
      "kStateFields and sharesPart name places of kFields; copyAsNew takes each in order");
};

}  // namespace

static_assert(sizeof(void*) != 8 || sizeof(CVariable) <= 152, "a variable stays within 152 bytes");

ComPtr<_CVariable> newVariable() { return plat::makeObject<CVariable>(); }

DDT_CREATOR(CVariable)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

// The checks of a value: TestValue optional; IsInteger and IsUnsigned take the size by value,
// IsLegalValue, IsString and IsBitString hand the kind or size back by reference.
#define DDT_VALUE_CHECK(Name) DDT_METHOD(Name, 0, 1, o->Name(DDT_ARG(0)))
#define DDT_SIZED_CHECK(Name) DDT_METHOD(Name, 0, 2, o->Name(DDT_ARG(0), DDT_OPT(1, -1)))
#define DDT_REF_CHECK(Name, T)                                                 \
  plat::DispatchMember {                                                       \
#Name, 0, kCall, 0, 2, DDT_FN(return dualByRef <T>(args_, 1, [&](T* out) { \
                                           return o->Name(args_.raw(0), out);  \
                                         });)                                  \
  }

DDT_TABLE(_CVariable, DDT_REF(Class), DDT_PROP(ConstantUnit), DDT_PROP(VariableUnit),
          DDT_REF(UnitVariable), DDT_PROP(DefaultValue), DDT_PROP(Help), DDT_PROP(Label),
          DDT_REF(PreEditActions), DDT_REF(PostEditActions), DDT_REF(PreReadActions),
          DDT_REF(PostReadActions), DDT_REF(PreWriteActions), DDT_REF(PostWriteActions),
          DDT_PROP(ReadTimeout), DDT_PROP(WriteTimeout), DDT_REF(TypeInfo), DDT_PROP(Validity),
          DDT_PROP(ToBeWritten), DDT_PROP(IsChecked), DDT_PROP(InRecursion), DDT_PROP(ErrorText),
          DDT_PROP(ErrorCode), DDT_PROP(LastSetTime), DDT_CALL(GetHandlingObj),
          DDT_INDEXED(Handling), DDT_REF(Definition), DDT_COMMON_ENTRIES,
          DDT_REF_CHECK(IsLegalValue, enumDDVariableType), DDT_VALUE_CHECK(IsFloat),
          DDT_VALUE_CHECK(IsDouble), DDT_SIZED_CHECK(IsInteger), DDT_SIZED_CHECK(IsUnsigned),
          DDT_REF_CHECK(IsString, std::int32_t), DDT_REF_CHECK(IsBitString, std::int32_t),
          DDT_VALUE_CHECK(IsDate), DDT_VALUE_CHECK(IsTime), DDT_CALL(MakeObject),
          DDT_CALL(GetLegalValue), DDT_PROP(Value), DDT_REF(Relations),
          DDT_METHOD(RecalcToUnit, 1, 1, o->RecalcToUnit(DDT_ARG(0))), DDT_PROP(Available),
          DDT_PROP(DynAvailability), DDT_PROP(Availability), DDT_CALL(GetAvailablePlain),
          DDT_CALL(GetValuePlain), DDT_CALL(InitialValue), DDT_TO_STRING, DDT_CALL(Initialized),
          DDT_PROP(InReadRecursion))

#undef DDT_VALUE_CHECK
#undef DDT_SIZED_CHECK
#undef DDT_REF_CHECK

}  // namespace VXRHartTypes
