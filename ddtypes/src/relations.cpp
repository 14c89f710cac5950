// Item arrays with their elements, relations (refresh, unit, write-as-one) and collections
// with their members.
#include "ddtypes/definition_look.h"
#include "ddtypes/src/fields.h"

namespace VXRHartTypes {
namespace {

// ---- item arrays -----------------------------------------------------------------------------

class CElement final : public Dual<_CElement> {
 public:
  std::int16_t Value() override { return value_; }
  void Value(std::int16_t v) override { value_ = v; }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  DDT_FIELD_MEMBERS(CElement, "Element{", false);
  // Its definition is bound (its copies hold the same one): nothing else it owns.
  bool partsPrivate() const { return true; }

 private:
  std::int16_t value_ = 0;
  Text description_, help_;
  ComPtr<_CDefinition> def_ = newDefinition();

  static constexpr Field<CElement> kFields[] = {
      value<&CElement::value_>(", Value:", 2),
      value<&CElement::description_>(", Description:", 2),
      value<&CElement::help_>(", Help:", 2),
      bound<&CElement::def_>("", 1, 0),
  };
};

class CArray final : public TopLevel<CArray, _CArray, IDDGroupTextLook> {
 public:
  // ToString at level 1 writes the definition field alone (every other field is of level 2).
  bool LookAtTextAtLevelOne(std::string_view& Tag, std::string_view& Name) override {
    if (!definitionNameInPlace(def(), Name)) return false;
    Tag = "ARRAY{";
    return true;
  }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CElementList> Elements() override { return elements_; }
  void Elements(_CElementList* v) override { elements_ = v; }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKArrayDef, "CArray.Definition");
  }
  DDT_FIELD_MEMBERS(CArray, "ARRAY{", false);
  // Shared by the types of its copies while nothing outside holds its definition or elements
  // (its own copy keeps every field).
  bool partsPrivate() { return privateChild(def_) && privateChild(elements_); }
  void look(ComPtr<_CDefinition>& arrayDefinition, std::vector<DDElementLook>& elements) {
    arrayDefinition = def()->GetCopy();
    lookAtElements(elements_.get(), elements);
  }

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKArrayDef); }

 private:
  Text label_, help_;
  ComPtr<_CElementList> elements_ = newElementList();

  static constexpr Field<CArray> kFields[] = {
      definitionField<&CArray::def_, setter(&CArray::Definition), &CArray::def>("", 1, 0),
      value<&CArray::label_>(", Label:", 2),
      value<&CArray::help_>(", Help:", 2),
      owned<&CArray::elements_>(", Elements:", 2),
  };
};

// ---- relations ---------------------------------------------------------------------------------

class CRefresh final : public TopLevel<CRefresh, _CRefresh> {
 public:
  ComPtr<_CVariableDefinitionSet> Reread() override { return reread_; }
  void Reread(_CVariableDefinitionSet* v) override { reread_ = v; }
  ComPtr<_CVariableDefinitionSet> Changed() override { return changed_; }
  void Changed(_CVariableDefinitionSet* v) override { changed_ = v; }
  bool InRecursion() override { return inRecursion_; }
  void InRecursion(bool v) override { inRecursion_ = v; }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKRefreshDef, "CRefresh.Definition");
  }
  DDT_FIELD_MEMBERS(CRefresh, "REFRESH{", false);

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKRefreshDef); }

 private:
  ComPtr<_CVariableDefinitionSet> changed_ = newVariableDefinitionSet();
  ComPtr<_CVariableDefinitionSet> reread_ = newVariableDefinitionSet();
  bool inRecursion_ = false;

  static constexpr Field<CRefresh> kFields[] = {
      definitionField<&CRefresh::def_, setter(&CRefresh::Definition), &CRefresh::def>("", 1, 0),
      owned<&CRefresh::reread_>(", Reread:", 2),
      owned<&CRefresh::changed_>(", Changed:", 2),
      value<&CRefresh::inRecursion_>(", InRecursion:", 2),
  };
};

class CUnit final : public TopLevel<CUnit, _CUnit> {
 public:
  ComPtr<_CVariableDefinitionSet> Reread() override { return reread_; }
  void Reread(_CVariableDefinitionSet* v) override { reread_ = v; }
  bool InRecursion() override { return inRecursion_; }
  void InRecursion(bool v) override { inRecursion_ = v; }
  ComPtr<_CDefinition> Unit() override { return unit_; }
  void Unit(_CDefinition* v) override {
    if (!v) raiseNoObject("CUnit.Unit");
    if (v->Kind() != ddoKVariableDef) raiseArg("CUnit.Unit", kWrongKind);
    unit_ = v;
  }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKUnitDef, "CUnit.Definition");
  }
  DDT_FIELD_MEMBERS(CUnit, "UNIT{", false);

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKUnitDef); }

 private:
  ComPtr<_CVariableDefinitionSet> reread_ = newVariableDefinitionSet();
  ComPtr<_CDefinition> unit_ = newDefinition("unknown", ddoKVariableDef);
  bool inRecursion_ = false;

  // The short form names the unit variable, not the relation itself.
  static constexpr Field<CUnit> kFields[] = {
      definitionField<&CUnit::def_, setter(&CUnit::Definition), &CUnit::def>(),
      shown<&CUnit::unit_>(1),
      checkedChild<&CUnit::unit_, setter(&CUnit::Unit)>(", Unit:", 2),
      owned<&CUnit::reread_>(", Reread:", 2),
      value<&CUnit::inRecursion_>(", InRecursion:", 2),
  };
};

class CWriteAsOne final : public TopLevel<CWriteAsOne, _CWriteAsOne> {
 public:
  ComPtr<_CVariableItemList> Modified() override { return modified_; }
  void Modified(_CVariableItemList* v) override { modified_ = v; }
  bool InProgress() override { return inProgress_; }
  void InProgress(bool v) override { inProgress_ = v; }
  bool IsComplete() override { return isComplete_; }
  void IsComplete(bool v) override { isComplete_ = v; }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKWriteAsOneDef, "CWriteAsOne.Definition");
  }
  DDT_FIELD_MEMBERS(CWriteAsOne, "WRITE_AS_ONE{", true);

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKWriteAsOneDef); }

 private:
  ComPtr<_CVariableItemList> modified_ = newVariableItemList();
  bool inProgress_ = false;
  bool isComplete_ = false;

  static constexpr Field<CWriteAsOne> kFields[] = {
      definitionField<&CWriteAsOne::def_, setter(&CWriteAsOne::Definition), &CWriteAsOne::def>(
          "", 1, 0),
      ignored<&CWriteAsOne::inProgress_>(", InProgress:", 2),
      ignored<&CWriteAsOne::isComplete_>(", IsComplete:", 2),
      owned<&CWriteAsOne::modified_>(", Modified:", 2),
  };
};

// ---- collections
// ---------------------------------------------------------------------------------

class CMember final : public Dual<_CMember> {
 public:
  std::string Ident() override { return ident_.str(); }
  void Ident(std::string_view v) override { ident_.set(v); }
  // What Ident answers, without its copy.
  std::string_view identInPlace() const { return ident_.view(); }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  DDT_FIELD_MEMBERS(CMember, "Member{", false);

 private:
  Text ident_, description_, help_;
  ComPtr<_CDefinition> def_ = newDefinition();

  static constexpr Field<CMember> kFields[] = {
      value<&CMember::ident_>(", Ident:", 2),
      value<&CMember::description_>(", Description:", 2),
      value<&CMember::help_>(", Help:", 2),
      bound<&CMember::def_>("", 1, 0),
  };
};

class CCollection final
    : public TopLevel<CCollection, _CCollection, IDDSetElements, IDDGroupTextLook, IDDMemberLook> {
 public:
  // The members looked at as VisitElements visits them, in place: each of this library (another
  // one's member is left to the visit).
  bool LookUpMember(std::string_view Ident, ComPtr<_CDefinition>& Definition) override {
    _CMemberSet* set = members_.peek();
    if (!set) {
      Definition = nullptr;
      return true;
    }
    // A member of the ident without a definition finds nothing, and the visit goes on.
    struct Search {
      std::string_view ident;
      ComPtr<_CDefinition> found;
      bool foreign = false;
    } search{Ident, nullptr};
    auto look = [](_CMember* m, void* context) {
      auto& s = *static_cast<Search*>(context);
      CMember* own = exactImpl<CMember>(m);
      if (!own) return s.foreign = true;
      if (own->identInPlace() == s.ident) s.found = own->Definition();
      return static_cast<bool>(s.found);
    };
    if (!lookAtMembers(set, look, &search) || search.foreign) return false;
    Definition = std::move(search.found);
    return true;
  }
  // ToString at level 1 writes the definition field alone (every other field is of level 2).
  bool LookAtTextAtLevelOne(std::string_view& Tag, std::string_view& Name) override {
    if (!definitionNameInPlace(def(), Name)) return false;
    Tag = "COLLECTION{";
    return true;
  }
  ComPtr<_CMemberSet> Members() override { return members_.own(); }
  void Members(_CMemberSet* v) override { members_.set(ComPtr<_CMemberSet>(v)); }
  // The members visited in place, as the member set visits its stored elements.
  void VisitElements(const std::function<bool(plat::Unknown*)>& Visit) override {
    _CMemberSet* set = members_.peek();
    if (!set) return;
    if (auto elements = plat::query<IDDSetElements>(set)) return elements->VisitElements(Visit);
    visitSetElements<_CMember>(set,
                               [&](_CMember* m) { return Visit(static_cast<plat::Unknown*>(m)); });
  }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKCollectionDef, "CCollection.Definition");
  }
  DDT_FIELD_MEMBERS(CCollection, "COLLECTION{", false);
  // Shared as a whole by the wrappers of its copies while nothing outside holds its definition
  // or member set (its own copy keeps every field); its copies share the member set in turn.
  bool partsPrivate() { return privateChild(def_) && members_.isPrivate(); }

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKCollectionDef); }

 private:
  Text label_, help_;
  SharedPart<_CMemberSet> members_{newMemberSet()};

  static constexpr Field<CCollection> kFields[] = {
      definitionField<&CCollection::def_, setter(&CCollection::Definition), &CCollection::def>(
          "", 1, 0),
      value<&CCollection::label_>(", Label:", 2),
      value<&CCollection::help_>(", Help:", 2),
      owned<&CCollection::members_>(", Members:", 2),
  };
};

}  // namespace

ComPtr<_CArray> newArray() { return plat::makeObject<CArray>(); }

bool innerPartsPrivate(_CArray* p) { return implPartsPrivate<CArray>(p); }
bool innerPartsPrivate(_CElement* p) { return implPartsPrivate<CElement>(p); }

void lookAtArray(_CArray* a, ComPtr<_CDefinition>& arrayDefinition,
                 std::vector<DDElementLook>& elements) {
  if (auto* array = implOrNull<CArray>(a)) return array->look(arrayDefinition, elements);
  // An array of another library answers through its members.
  arrayDefinition = copyOf(a->Definition());
  lookAtElements(a->Elements().get(), elements);
}

DDT_CREATOR(CElement)
DDT_CREATOR(CArray)
DDT_CREATOR(CRefresh)
DDT_CREATOR(CUnit)
DDT_CREATOR(CWriteAsOne)
DDT_CREATOR(CMember)
DDT_CREATOR(CCollection)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

DDT_TABLE(_CRefresh, DDT_REF(Reread), DDT_REF(Changed), DDT_PROP(InRecursion), DDT_REF(Definition),
          DDT_COMMON_ENTRIES, DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CUnit, DDT_REF(Reread), DDT_PROP(InRecursion), DDT_REF(Unit), DDT_REF(Definition),
          DDT_COMMON_ENTRIES, DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CWriteAsOne, DDT_REF(Modified), DDT_PROP(InProgress), DDT_PROP(IsComplete),
          DDT_REF(Definition), DDT_COMMON_ENTRIES, DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CCollection, DDT_REF(Members), DDT_PROP(Label), DDT_PROP(Help), DDT_REF(Definition),
          DDT_COMMON_ENTRIES, DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CMember, DDT_PROP(Ident), DDT_PROP(Description), DDT_PROP(Help), DDT_REF(Definition),
          DDT_COMMON_ENTRIES, DDT_TO_STRING)

DDT_TABLE(_CArray, DDT_PROP(Label), DDT_PROP(Help), DDT_REF(Elements), DDT_REF(Definition),
          DDT_COMMON_ENTRIES, DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CElement, DDT_PROP(Value), DDT_PROP(Description), DDT_PROP(Help), DDT_REF(Definition),
          DDT_COMMON_ENTRIES, DDT_TO_STRING)

}  // namespace VXRHartTypes
