// Item arrays with their elements, relations (refresh, unit, write-as-one) and collections
// with their members.
#include "ddtypes/src/internal.h"

namespace VXRHartTypes {
namespace {

std::string open(const char* tag, _CDefinition* def, int level) {
  std::string s = tag;
  appendText(s, def, level);
  return s;
}

// ---- item arrays -----------------------------------------------------------------------------

class CElement final : public plat::Implements<_CElement> {
 public:
  std::int16_t Value() override { return value_; }
  void Value(std::int16_t v) override { value_ = v; }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  ComPtr<_CElement> GetCopy() override {
    return freshCopy<CElement>(static_cast<_CElement*>(this));
  }
  void SetFromObject(_CElement* ToCopy) override {
    auto* o = impl<CElement>(ToCopy, "CElement.SetFromObject");
    value_ = o->value_;
    description_ = o->description_;
    help_ = o->help_;
    def_ = o->def_;
  }
  bool Compare(_CElement* ToCompare) override {
    auto* o = impl<CElement>(ToCompare, "CElement.Compare");
    return value_ == o->value_ && description_ == o->description_ && help_ == o->help_ &&
           bothEqual(def_, o->def_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("Element{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Value:" + std::to_string(value_);
      s += ", Description:";
      s += description_.view();
      s += ", Help:";
      s += help_.view();
    }
    return Variant(s + "}");
  }

 private:
  std::int16_t value_ = 0;
  Text description_, help_;
  ComPtr<_CDefinition> def_ = newDefinition();
};

class CArray final : public TopLevel<CArray, _CArray> {
 public:
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CElementList> Elements() override { return elements_; }
  void Elements(_CElementList* v) override { elements_ = v; }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKArrayDef, "CArray.Definition");
  }
  ComPtr<_CArray> GetCopy() override { return freshCopy<CArray>(static_cast<_CArray*>(this)); }
  void SetFromObject(_CArray* ToCopy) override {
    auto* o = impl<CArray>(ToCopy, "CArray.SetFromObject");
    Definition(copyOf(o->def_).get());
    label_ = o->label_;
    help_ = o->help_;
    elements_ = copyOf(o->elements_);
  }
  bool Compare(_CArray* ToCompare) override {
    auto* o = impl<CArray>(ToCompare, "CArray.Compare");
    return label_ == o->label_ && help_ == o->help_ && bothEqual(def_, o->def_) &&
           bothEqual(elements_, o->elements_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("ARRAY{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Label:";
      s += label_.view();
      s += ", Help:";
      s += help_.view();
      s += ", Elements:";
      appendText(s, elements_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKArrayDef);

 private:
  Text label_, help_;
  ComPtr<_CElementList> elements_ = newElementList();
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
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKRefreshDef, "CRefresh.Definition");
  }
  ComPtr<_CRefresh> GetCopy() override {
    return freshCopy<CRefresh>(static_cast<_CRefresh*>(this));
  }
  void SetFromObject(_CRefresh* ToCopy) override {
    auto* o = impl<CRefresh>(ToCopy, "CRefresh.SetFromObject");
    Definition(copyOf(o->def_).get());
    changed_ = copyOf(o->changed_);
    reread_ = copyOf(o->reread_);
    inRecursion_ = o->inRecursion_;
  }
  bool Compare(_CRefresh* ToCompare) override {
    auto* o = impl<CRefresh>(ToCompare, "CRefresh.Compare");
    return bothEqual(def_, o->def_) && bothEqual(changed_, o->changed_) &&
           bothEqual(reread_, o->reread_) && inRecursion_ == o->inRecursion_;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("REFRESH{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Reread:";
      appendText(s, reread_, InfoLevel - 1);
      s += ", Changed:";
      appendText(s, changed_, InfoLevel - 1);
      s += ", InRecursion:";
      s += boolText(inRecursion_);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKRefreshDef);

 private:
  ComPtr<_CVariableDefinitionSet> changed_ = newVariableDefinitionSet();
  ComPtr<_CVariableDefinitionSet> reread_ = newVariableDefinitionSet();
  bool inRecursion_ = false;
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
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKUnitDef, "CUnit.Definition");
  }
  ComPtr<_CUnit> GetCopy() override { return freshCopy<CUnit>(static_cast<_CUnit*>(this)); }
  void SetFromObject(_CUnit* ToCopy) override {
    auto* o = impl<CUnit>(ToCopy, "CUnit.SetFromObject");
    Definition(copyOf(o->def_).get());
    reread_ = copyOf(o->reread_);
    Unit(copyOf(o->unit_).get());
    inRecursion_ = o->inRecursion_;
  }
  bool Compare(_CUnit* ToCompare) override {
    auto* o = impl<CUnit>(ToCompare, "CUnit.Compare");
    return bothEqual(def_, o->def_) && bothEqual(unit_, o->unit_) &&
           bothEqual(reread_, o->reread_) && inRecursion_ == o->inRecursion_;
  }
  // The short form names the unit variable, not the relation itself.
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("UNIT{", unit_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Unit:";
      appendText(s, unit_, InfoLevel - 1);
      s += ", Reread:";
      appendText(s, reread_, InfoLevel - 1);
      s += ", InRecursion:";
      s += boolText(inRecursion_);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKUnitDef);

 private:
  ComPtr<_CVariableDefinitionSet> reread_ = newVariableDefinitionSet();
  ComPtr<_CDefinition> unit_ = newDefinition("unknown", ddoKVariableDef);
  bool inRecursion_ = false;
};

class CWriteAsOne final : public TopLevel<CWriteAsOne, _CWriteAsOne> {
 public:
  ComPtr<_CVariableItemList> Modified() override { return modified_; }
  void Modified(_CVariableItemList* v) override { modified_ = v; }
  bool InProgress() override { return inProgress_; }
  void InProgress(bool v) override { inProgress_ = v; }
  bool IsComplete() override { return isComplete_; }
  void IsComplete(bool v) override { isComplete_ = v; }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKWriteAsOneDef, "CWriteAsOne.Definition");
  }
  ComPtr<_CWriteAsOne> GetCopy() override {
    return freshCopy<CWriteAsOne>(static_cast<_CWriteAsOne*>(this));
  }
  void SetFromObject(_CWriteAsOne* ToCopy) override {
    auto* o = impl<CWriteAsOne>(ToCopy, "CWriteAsOne.SetFromObject");
    Definition(copyOf(o->def_).get());
    inProgress_ = o->inProgress_;
    isComplete_ = o->isComplete_;
    modified_ = copyOf(o->modified_);
  }
  bool Compare(_CWriteAsOne* ToCompare) override {
    auto* o = impl<CWriteAsOne>(ToCompare, "CWriteAsOne.Compare");
    return bothEqual(modified_, o->modified_) && bothEqual(def_, o->def_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return Variant(open("WRITE_AS_ONE{", def_.get(), 1) + "}");
    std::string s = open("WRITE_AS_ONE{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", InProgress:";
      s += boolText(inProgress_);
      s += ", IsComplete:";
      s += boolText(isComplete_);
      s += ", Modified:";
      appendText(s, modified_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKWriteAsOneDef);

 private:
  ComPtr<_CVariableItemList> modified_ = newVariableItemList();
  bool inProgress_ = false;
  bool isComplete_ = false;
};

// ---- collections
// ---------------------------------------------------------------------------------

class CMember final : public plat::Implements<_CMember> {
 public:
  std::string Ident() override { return ident_.str(); }
  void Ident(std::string_view v) override { ident_.set(v); }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  ComPtr<_CMember> GetCopy() override { return freshCopy<CMember>(static_cast<_CMember*>(this)); }
  void SetFromObject(_CMember* ToCopy) override {
    auto* o = impl<CMember>(ToCopy, "CMember.SetFromObject");
    ident_ = o->ident_;
    description_ = o->description_;
    help_ = o->help_;
    def_ = o->def_;
  }
  bool Compare(_CMember* ToCompare) override {
    auto* o = impl<CMember>(ToCompare, "CMember.Compare");
    return ident_ == o->ident_ && description_ == o->description_ && help_ == o->help_ &&
           bothEqual(def_, o->def_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("Member{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Ident:";
      s += ident_.view();
      s += ", Description:";
      s += description_.view();
      s += ", Help:";
      s += help_.view();
    }
    return Variant(s + "}");
  }

 private:
  Text ident_, description_, help_;
  ComPtr<_CDefinition> def_ = newDefinition();
};

class CCollection final : public TopLevel<CCollection, _CCollection> {
 public:
  ComPtr<_CMemberSet> Members() override { return members_; }
  void Members(_CMemberSet* v) override { members_ = v; }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKCollectionDef, "CCollection.Definition");
  }
  ComPtr<_CCollection> GetCopy() override {
    return freshCopy<CCollection>(static_cast<_CCollection*>(this));
  }
  void SetFromObject(_CCollection* ToCopy) override {
    auto* o = impl<CCollection>(ToCopy, "CCollection.SetFromObject");
    Definition(copyOf(o->def_).get());
    label_ = o->label_;
    help_ = o->help_;
    members_ = copyOf(o->members_);
  }
  bool Compare(_CCollection* ToCompare) override {
    auto* o = impl<CCollection>(ToCompare, "CCollection.Compare");
    return label_ == o->label_ && help_ == o->help_ && bothEqual(def_, o->def_) &&
           bothEqual(members_, o->members_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("COLLECTION{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Label:";
      s += label_.view();
      s += ", Help:";
      s += help_.view();
      s += ", Members:";
      appendText(s, members_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKCollectionDef);

 private:
  Text label_, help_;
  ComPtr<_CMemberSet> members_ = newMemberSet();
};

}  // namespace

ComPtr<_CArray> newArray() { return plat::makeObject<CArray>(); }

DDT_CREATOR(CElement)
DDT_CREATOR(CArray)
DDT_CREATOR(CRefresh)
DDT_CREATOR(CUnit)
DDT_CREATOR(CWriteAsOne)
DDT_CREATOR(CMember)
DDT_CREATOR(CCollection)

}  // namespace VXRHartTypes
