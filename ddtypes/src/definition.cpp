// Definitions, the object wrapper and the class bit sets.
#include "ddtypes/definition_look.h"
#include "ddtypes/src/fields.h"

namespace VXRHartTypes {
namespace {

const Text& unknownName() {
  static const Text t("unknown");
  return t;
}

class CDefinition final : public Dual<_CDefinition, IDDDefinitionLook> {
 public:
  CDefinition() : name_(unknownName()) {}
  // The placeholder name every new object's own definition starts with shares one text.
  CDefinition(std::string_view name, enumDDObjectKind kind)
      : name_(name == "unknown" ? unknownName() : Text(name)), kind_(kind) {}
  // A copy: the same text and kind.
  CDefinition(const Text& name, enumDDObjectKind kind) : name_(name), kind_(kind) {}

  std::string Name() override {
    if (kind_ < 0) raiseArg("CDefinition.DefName", kNotInitialized);
    return name_.str();
  }
  bool LookAtName(std::string_view& Name) override { return nameInPlace(Name); }
  DefinitionNameReader NameReader() override { return &readName; }
  void Name(std::string_view v) override {
    if (kind_ < 0) raiseArg("CDefinition.DefName", kNotInitialized);
    name_.set(v);
  }
  enumDDObjectKind Kind() override { return kind_; }
  // Whether a copy of the other would answer all this one answers.
  bool sameAs(const CDefinition& o) const noexcept {
    return kind_ >= 0 && kind_ == o.kind_ && name_ == o.name_;
  }
  // What Name() answers, without its copy; false where Name() raises.
  bool nameInPlace(std::string_view& name) const {
    if (kind_ < 0) return false;
    name = name_.view();
    return true;
  }
  void Initialize(std::string_view NewName, enumDDObjectKind NewKind) override {
    if (kind_ >= 0 && kind_ != NewKind) raiseArg("CDefinition.Initialize", kKindFixed);
    if (NewKind < 0 || NewKind > ddoKMax) raiseArg("CDefinition.Initialize", kIndexRange);
    name_.set(NewName);
    kind_ = NewKind;
  }
  ComPtr<_CDefinition> GetCopy() override { return plat::makeObject<CDefinition>(name_, kind_); }
  void SetFromObject(_CDefinition* ToCopy) override {
    auto* o = impl<CDefinition>(ToCopy, "CDefinition.SetFromObject");
    if (o->kind_ < 0) {
      name_ = unknownName();
      kind_ = ddoKUndefined;
      return;
    }
    if (kind_ >= 0 && kind_ != o->kind_) raiseArg("CDefinition.Initialize", kKindFixed);
    name_ = o->name_;
    kind_ = o->kind_;
  }
  bool Compare(_CDefinition* ToCompare) override {
    // Most definitions compared are of exactly this class: their type is compared in place.
    auto* o = exactImpl<CDefinition>(ToCompare);
    if (!o) o = impl<CDefinition>(ToCompare, "CDefinition.Compare");
    if (kind_ != o->kind_) return false;
    if (kind_ < 0) return true;
    return name_ == o->name_;
  }
  // The reader NameReader gives: LookAtName of a definition of exactly this class, known by the
  // type its object was made with here (a definition of another class is asked otherwise).
  static bool readName(_CDefinition* definition, std::string_view& name) {
    if (!definition || &typeid(*definition) != &typeid(CDefinition)) return false;
    return static_cast<const CDefinition*>(definition)->nameInPlace(name);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s;
    appendTo(s, InfoLevel);
    return Variant(s);
  }
  // The text ToString gives at a level above 0, appended.
  void appendTo(std::string& out, int level) const {
    const std::string_view name = name_.view();
    out.reserve(out.size() + name.size() + 32);
    out.append("Definition{Name:").append(name);
    if (level >= 2) out.append(", Kind:").append(std::to_string(kind_));
    out += '}';
  }

 private:
  Text name_;
  enumDDObjectKind kind_ = ddoKUndefined;
};

}  // namespace

void appendText(std::string& out, _CDefinition* obj, int level) {
  if (!obj) return;
  if (auto* d = implOrNull<CDefinition>(obj)) {
    const std::int16_t asked = static_cast<std::int16_t>(level);  // as ToString takes it
    if (asked > 0) d->appendTo(out, asked);
    return;
  }
  Variant t = obj->ToString(static_cast<std::int16_t>(level));
  if (t.isString()) out += t.str();
}

namespace {

// ---- the object wrapper ------------------------------------------------------------------------

class CObject final : public Dual<_CObject, IDDVariableLook> {
 public:
  std::int32_t ChangeLevel() override { return changeLevel_; }
  void ChangeLevel(std::int32_t v) override { changeLevel_ = v; }
  std::int32_t LastChangeLevel() override { return lastChangeLevel_; }
  void LastChangeLevel(std::int32_t v) override { lastChangeLevel_ = v; }
  bool AttributesAvailable() override { return attributesAvailable_; }
  void AttributesAvailable(bool v) override { attributesAvailable_ = v; }

  // What SetFromObject from this wrapper makes of a new one, without asking this one's class.
  ComPtr<_CObject> GetCopy() override {
    ComPtr<CObject> c = plat::makeObject<CObject>();
    c->setFrom(*this);
    return c;
  }
  void SetFromObject(_CObject* ToCopy) override {
    setFrom(*impl<CObject>(ToCopy, "CObject.SetFromObject"));
  }
  void setFrom(CObject& o) {
    if (!o.top_) {
      top_.set(nullptr);
      return;
    }
    // An object that only this wrapper holds takes the other's fields in place where it can
    // (no new object and no end of the old one); otherwise the wrapper takes a copy as before.
    IDDTopLevel* mine = top_.peek();
    if (!(mine && mine != o.top_.peek() && top_.soleHolder() && !o.top_.isPrivate() &&
          mine->topAssign(o.top_.peek())))
      top_.copyFrom(o.top_);
    copyFields<kStamps>(*this, o);
  }
  // The stamps are left out.
  bool Compare(_CObject* ToCompare) override {
    auto* o = impl<CObject>(ToCompare, "CObject.Compare");
    if (!top_) return !o->top_;
    if (!o->top_) return false;
    return top_.peek()->topCompare(o->top_.peek());
  }
  ComPtr<plat::Unknown> UntypedObject() override {
    return top_ ? plat::query<plat::Unknown>(top_.ownLent()) : ComPtr<plat::Unknown>();
  }
  void UntypedObject(plat::Unknown* NewValue) override {
    if (!NewValue) {
      top_.set(nullptr);
      return;
    }
    ComPtr<IDDTopLevel> t = plat::query<IDDTopLevel>(NewValue);
    if (!t) raiseArg("CObject.UntypedObject", kTopLevelOnly);
    top_.set(std::move(t));
  }
  // Wraps a top-level object (not null) without looking its interface up.
  void wrap(IDDTopLevel* t) { top_.set(ComPtr<IDDTopLevel>(t)); }
  ComPtr<_CDefinition> ObjectDefinition() override {
    if (!top_) raiseNoObject("CObject.ObjectDefinition");
    return top_.ownLent()->ownDefinition();
  }
  // Read where it is: neither the wrapped object nor its definition is taken out of sharing.
  _CDefinition* LookAtObjectDefinition() override {
    IDDTopLevel* t = top_.peek();
    return t ? t->lentDefinition() : nullptr;
  }
  ObjectDefinitionReader DefinitionReader() override { return &readDefinition; }
  // The reader DefinitionReader gives: LookAtObjectDefinition of a wrapper of exactly this class.
  static _CDefinition* readDefinition(_CObject* object) {
    auto* o = exactImpl<CObject>(object);
    return o ? o->LookAtObjectDefinition() : nullptr;
  }
  ComPtr<_CVariable> MakeVariable() override { return cast<_CVariable>(); }
  ComPtr<_CCommand> MakeCommand() override { return cast<_CCommand>(); }
  ComPtr<_CMenu> MakeMenu() override { return cast<_CMenu>(); }
  ComPtr<_CEditDisplay> MakeEditDisplay() override { return cast<_CEditDisplay>(); }
  ComPtr<_CMethod> MakeMethod() override { return cast<_CMethod>(); }
  // The wrapped variable looked at in place: a copy of the wrapper would answer the same.
  bool LookAtVariable(DDVariableLook& Look) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->LookAtVariable(Look);
  }
  ComPtr<_CDefinition> CopyOfVariableDefinition() override {
    IDDVariableLook* v = wrappedVariable();
    return v ? v->CopyOfVariableDefinition() : ComPtr<_CDefinition>();
  }
  bool LookAtType(enumDDVariableType& Kind, std::int16_t& Size) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->LookAtType(Kind, Size);
  }
  bool LookAtIndexArray(ComPtr<_CDefinition>& ArrayDefinition,
                        std::vector<DDElementLook>& Elements) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->LookAtIndexArray(ArrayDefinition, Elements);
  }
  bool LookAtEnumeratorSet(const std::function<void(_CEnumeratorSet&)>& Look) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->LookAtEnumeratorSet(Look);
  }
  bool LookAtValue(plat::Variant& Value) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->LookAtValue(Value);
  }
  bool SameAttributesAs(_CVariable* Other) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->SameAttributesAs(Other);
  }
  bool TakeStateOf(_CVariable* Other) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->TakeStateOf(Other);
  }
  VariableLookFinder LookFinder() override {
    IDDVariableLook* v = wrappedVariable();
    return v ? v->LookFinder() : nullptr;
  }
  bool LookAtActionCount(DDVariableActions Which, std::int32_t& Count) override {
    IDDVariableLook* v = wrappedVariable();
    return v && v->LookAtActionCount(Which, Count);
  }
  bool partsPrivate() const { return top_.isPrivate(); }
  _CDefinition* wrappedDefinition() const {
    IDDTopLevel* t = top_.peek();
    return t ? t->ownDefinition() : nullptr;
  }
  // Whether GetCopy keeps every field: it leaves the stamps out where nothing is wrapped.
  bool copyKeepsAll() const {
    return top_ || (changeLevel_ == 0 && lastChangeLevel_ == 0 && !attributesAvailable_);
  }
  // A copy of every field: the wrapped object shared again or copied, the stamps always.
  ComPtr<_CObject> clone() {
    ComPtr<CObject> c = plat::makeObject<CObject>();
    c->top_.copyFrom(top_);
    c->changeLevel_ = changeLevel_;
    c->lastChangeLevel_ = lastChangeLevel_;
    c->attributesAvailable_ = attributesAvailable_;
    return c;
  }
  ComPtr<_CRefresh> MakeRefresh() override { return cast<_CRefresh>(); }
  ComPtr<_CUnit> MakeUnit() override { return cast<_CUnit>(); }
  ComPtr<_CWriteAsOne> MakeWriteAsOne() override { return cast<_CWriteAsOne>(); }
  ComPtr<_CArray> MakeArray() override { return cast<_CArray>(); }
  ComPtr<_CCollection> MakeCollection() override { return cast<_CCollection>(); }

  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "OBJECT{";
    if (top_) {
      Variant t = top_.peek()->topText(InfoLevel);
      if (t.isString()) s += t.str();
    }
    appendFields(s, *this, kStamps, InfoLevel);
    s += '}';
    return Variant(s);
  }

 private:
  template <class I>
  ComPtr<I> cast() {
    if (!top_) return {};
    IDDTopLevel* top = top_.ownLent();
    // The wrapped object's own interface is answered without the look-up.
    if (void* p = top->topPublic(I::iid)) return ComPtr<I>(static_cast<I*>(p));
    ComPtr<I> r = plat::query<I>(top);
    if (!r) plat::raiseError(plat::rt::TypeMismatch, "CObject", {});
    return r;
  }

  IDDVariableLook* wrappedVariable() const {
    IDDTopLevel* t = top_.peek();
    return t ? t->topVariableLook() : nullptr;
  }

  // The first stamp fills the room after the reference count of the base, so that a wrapper
  // (one for every object the worker database stores) takes 40 bytes, not 48.
  std::int32_t changeLevel_ = 0;
  SharedPart<IDDTopLevel> top_;
  std::int32_t lastChangeLevel_ = 0;
  bool attributesAvailable_ = false;

  // The wrapped object is copied deep, compared and written by hand; its stamps are copied
  // with it (an empty source leaves them) and never compared.
  static constexpr Field<CObject> kStamps[] = {
      ignored<&CObject::attributesAvailable_>(", AttributesAvailable:", 2),
      ignored<&CObject::changeLevel_>(", ChangeLevel:", 2),
      ignored<&CObject::lastChangeLevel_>(", LastChangeLevel:", 2),
  };
};

// ---- class bit sets
// ------------------------------------------------------------------------------

template <class I, class Index, int N>
class ClassBits final : public Dual<I> {
 public:
  static constexpr const char* tag = N == 13 ? "VariableClass{" : "MethodClass{";
  ComPtr<plat::Unknown> GetClassInfoObj() override { return bits_.live(); }
  bool ClassInfo(Index i) override { return bits_.get(i); }
  void ClassInfo(Index i, bool v) override { bits_.set(i, v); }
  ComPtr<I> GetCopy() override {
    auto c = plat::makeObject<ClassBits>();
    copyFields<kFields>(*c, *this);
    return c;
  }
  void SetFromObject(I* ToCopy) override {
    copyFields<kFields>(*this, *impl<ClassBits>(ToCopy, "ClassInfo.SetFromObject"));
  }
  bool Compare(I* ToCompare) override {
    return fieldsEqual<kFields>(*this, *impl<ClassBits>(ToCompare, "ClassInfo.Compare"));
  }
  Variant ToString(std::int16_t InfoLevel) override {
    return fieldText(*this, tag, kFields, InfoLevel);
  }
  bool partsPrivate() const { return !bits_.isLive(); }

 private:
  Bits bits_{N};

  static constexpr Field<ClassBits> kFields[] = {value<&ClassBits::bits_>("Type:", 1)};
};
using CVariableClass = ClassBits<_CVariableClass, enumDDVariableClassType, 13>;
using CMethodClass = ClassBits<_CMethodClass, enumDDMethodClass, 11>;

class CStatusClass final : public Dual<_CStatusClass> {
 public:
  ComPtr<_COutputStatusClassSet> Output() override { return output_; }
  void Output(_COutputStatusClassSet* v) override { output_ = v; }
  ComPtr<plat::Unknown> GetOtherObj() override { return bits_.live(); }
  bool Other(enumDDStatusOtherType i) override { return bits_.get(i); }
  void Other(enumDDStatusOtherType i, bool v) override { bits_.set(i, v); }
  DDT_FIELD_MEMBERS(CStatusClass, "StatusClass{", false);

 private:
  ComPtr<_COutputStatusClassSet> output_ = newOutputStatusClassSet();
  Bits bits_{16};

  static constexpr Field<CStatusClass> kFields[] = {
      part<&CStatusClass::output_>(", Output:", 2),
      value<&CStatusClass::bits_>("Other:", 1),
  };
};

}  // namespace

ComPtr<_CDefinition> newDefinition(std::string_view name, enumDDObjectKind kind) {
  return plat::makeObject<CDefinition>(name, kind);
}
ComPtr<_CDefinition> newDefinition() { return plat::makeObject<CDefinition>(); }
static_assert(sizeof(void*) != 8 || sizeof(CObject) <= 40, "a wrapper stays within 40 bytes");

ComPtr<_CObject> newObjectWrapper(plat::Unknown* wrapped) {
  auto o = plat::makeObject<CObject>();
  o->UntypedObject(wrapped);
  return o;
}
ComPtr<_CObject> wrapperOf(IDDTopLevel* wrapped) {
  auto o = plat::makeObject<CObject>();
  o->wrap(wrapped);
  return o;
}
ComPtr<_CVariableClass> newVariableClass() { return plat::makeObject<CVariableClass>(); }
ComPtr<_CMethodClass> newMethodClass() { return plat::makeObject<CMethodClass>(); }

bool innerPartsPrivate(_CObject* p) { return implPartsPrivate<CObject>(p); }

ComPtr<_CObject> wrapperClone(_CObject* w) { return implClone<CObject>(w); }
_CDefinition* wrappedDefinition(_CObject* w) {
  auto* o = implOrNull<CObject>(w);
  return o ? o->wrappedDefinition() : nullptr;
}
bool definitionNameInPlace(_CDefinition* d, std::string_view& name) {
  auto* c = implOrNull<CDefinition>(d);
  return c && c->nameInPlace(name);
}
bool sameDefinition(_CDefinition* a, _CDefinition* b) noexcept {
  auto* x = exactImpl<CDefinition>(a);
  auto* y = exactImpl<CDefinition>(b);
  return x && y && x->sameAs(*y);
}
enumDDObjectKind definitionKindInPlace(_CDefinition* d) noexcept {
  auto* x = exactImpl<CDefinition>(d);
  return x ? x->Kind() : ddoKUndefined;
}
bool wrapperCopyKeepsAll(_CObject* w) { return implCopyKeepsAll<CObject>(w); }
bool innerPartsPrivate(_CVariableClass* p) { return implPartsPrivate<CVariableClass>(p); }
std::uint32_t referenceCount(_CDefinition* p) { return referencesOf<CDefinition>(p); }
std::uint32_t referenceCount(_CVariableClass* p) { return referencesOf<CVariableClass>(p); }
bool innerPartsPrivate(_CMethodClass* p) { return implPartsPrivate<CMethodClass>(p); }

DDT_CREATOR(CDefinition)
DDT_CREATOR(CObject)
DDT_CREATOR(CVariableClass)
DDT_CREATOR(CMethodClass)
DDT_CREATOR(CStatusClass)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

DDT_TABLE(_CDefinition, DDT_PROP(Name), DDT_CALL(Kind),
          DDT_METHOD(Initialize, 2, 2, o->Initialize(DDT_ARG(0), DDT_ARG(1))), DDT_COMMON_ENTRIES,
          DDT_TO_STRING)

DDT_TABLE(_CObject, DDT_PROP(ChangeLevel), DDT_PROP(LastChangeLevel), DDT_PROP(AttributesAvailable),
          DDT_COMMON_ENTRIES, DDT_REF(UntypedObject), DDT_CALL(ObjectDefinition),
          DDT_CALL(MakeVariable), DDT_CALL(MakeCommand), DDT_CALL(MakeMenu),
          DDT_CALL(MakeEditDisplay), DDT_CALL(MakeMethod), DDT_CALL(MakeRefresh),
          DDT_CALL(MakeUnit), DDT_CALL(MakeWriteAsOne), DDT_CALL(MakeArray),
          DDT_CALL(MakeCollection), DDT_TO_STRING)

DDT_TABLE(_CVariableClass, DDT_CALL(GetClassInfoObj), DDT_INDEXED(ClassInfo), DDT_COMMON_ENTRIES,
          DDT_TO_STRING)

DDT_TABLE(_CMethodClass, DDT_CALL(GetClassInfoObj), DDT_INDEXED(ClassInfo), DDT_COMMON_ENTRIES,
          DDT_TO_STRING)

DDT_TABLE(_CStatusClass, DDT_REF(Output), DDT_CALL(GetOtherObj), DDT_INDEXED(Other),
          DDT_COMMON_ENTRIES, DDT_TO_STRING)

}  // namespace VXRHartTypes
