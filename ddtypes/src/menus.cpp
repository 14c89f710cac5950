// Menus and their items, edit displays and their items, variable items and methods.
#include "ddtypes/src/internal.h"

namespace VXRHartTypes {
namespace {

std::string open(const char* tag, _CDefinition* def, int level) {
  std::string s = tag;
  appendText(s, def, level);
  return s;
}

// Binds an item to an object: an initialised definition must match the object's.
void bindCheck(_CDefinition* current, _CDefinition* incoming, std::string_view source) {
  if (current && current->Kind() != ddoKUndefined) {
    if (!incoming || !current->Compare(incoming)) raiseArg(source, kNoCompatible);
  }
}

class CMenuItem final : public plat::Implements<_CMenuItem> {
 public:
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  ComPtr<plat::Unknown> GetQualificationObj() override { return bits_.live(); }
  bool Qualification(enumDDMenuItemQualificationType i) override { return bits_.get(i); }
  void Qualification(enumDDMenuItemQualificationType i, bool v) override { bits_.set(i, v); }
  ComPtr<_CMenuItem> GetCopy() override {
    return freshCopy<CMenuItem>(static_cast<_CMenuItem*>(this));
  }
  void SetFromObject(_CMenuItem* ToCopy) override {
    auto* o = impl<CMenuItem>(ToCopy, "CMenuItem.SetFromObject");
    def_ = copyOf(o->def_);
    bits_.copyFrom(o->bits_);
    obj_ = copyOf(o->obj_);
  }
  bool Compare(_CMenuItem* ToCompare) override {
    auto* o = impl<CMenuItem>(ToCompare, "CMenuItem.Compare");
    return bothEqual(def_, o->def_) && bits_.equals(o->bits_) && bothEqual(obj_, o->obj_);
  }
  ComPtr<_CObject> obj() override { return obj_; }
  void obj(_CObject* v) override {
    if (!v) raiseNoObject("CMenuItem.Obj");
    ComPtr<_CDefinition> x = v->ObjectDefinition();
    bindCheck(def_.get(), x.get(), "CMenuItem.Obj");
    def_ = x;
    obj_ = v;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return Variant(open("MenuItem{", def_.get(), 1) + "}");
    std::string s = open("MenuItem{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Qualification:" + bits_.text();
      s += ", Object:";
      appendText(s, obj_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

 private:
  ComPtr<_CDefinition> def_ = newDefinition();
  Bits bits_{2};
  ComPtr<_CObject> obj_ = newObjectWrapper(nullptr);
};

class CEditDisplayItem final : public plat::Implements<_CEditDisplayItem> {
 public:
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  ComPtr<_CEditDisplayItem> GetCopy() override {
    return freshCopy<CEditDisplayItem>(static_cast<_CEditDisplayItem*>(this));
  }
  void SetFromObject(_CEditDisplayItem* ToCopy) override {
    auto* o = impl<CEditDisplayItem>(ToCopy, "CEditDisplayItem.SetFromObject");
    def_ = copyOf(o->def_);
    obj_ = copyOf(o->obj_);
  }
  bool Compare(_CEditDisplayItem* ToCompare) override {
    auto* o = impl<CEditDisplayItem>(ToCompare, "CEditDisplayItem.Compare");
    return bothEqual(def_, o->def_) && bothEqual(obj_, o->obj_);
  }
  ComPtr<_CObject> obj() override { return obj_; }
  void obj(_CObject* v) override {
    if (!v) raiseNoObject("CEditDisplayItem.Obj");
    ComPtr<_CDefinition> x = v->ObjectDefinition();
    bindCheck(def_.get(), x.get(), "CEditDisplayItem.Obj");
    def_ = x;
    obj_ = v;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("EditDisplayItem{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Object:";
      appendText(s, obj_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

 private:
  ComPtr<_CDefinition> def_ = newDefinition();
  ComPtr<_CObject> obj_ = newObjectWrapper(nullptr);
};

class CVariableItem final : public plat::Implements<_CVariableItem> {
 public:
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  ComPtr<_CVariableItem> GetCopy() override {
    return freshCopy<CVariableItem>(static_cast<_CVariableItem*>(this));
  }
  void SetFromObject(_CVariableItem* ToCopy) override {
    auto* o = impl<CVariableItem>(ToCopy, "CVariableItem.SetFromObject");
    def_ = copyOf(o->def_);
    variable_ = copyOf(o->variable_);
  }
  bool Compare(_CVariableItem* ToCompare) override {
    auto* o = impl<CVariableItem>(ToCompare, "CVariableItem.Compare");
    return bothEqual(def_, o->def_) && bothEqual(variable(), o->variable());
  }
  ComPtr<_CVariable> Variable() override { return variable(); }
  void Variable(_CVariable* v) override {
    if (!v) raiseNoObject("CVariableItem.Variable");
    ComPtr<_CDefinition> x = v->Definition();
    bindCheck(def_.get(), x.get(), "CVariableItem.Variable");
    def_ = x;
    variable_ = v;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return Variant(open("VariableItem{", def_.get(), 1) + "}");
    std::string s = open("VariableItem{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", m_Variable:";
      appendText(s, variable(), InfoLevel - 1);
    }
    return Variant(s + "}");
  }

 private:
  // A new item holds a default variable; it is made when first needed.
  const ComPtr<_CVariable>& variable() {
    if (!variable_) variable_ = newVariable();
    return variable_;
  }
  ComPtr<_CDefinition> def_ = newDefinition();
  ComPtr<_CVariable> variable_;
};

class CMenu final : public TopLevel<CMenu, _CMenu> {
 public:
  ComPtr<_CMenuItemList> Items() override { return items_; }
  void Items(_CMenuItemList* v) override { items_ = v; }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKMenuDef, "Menu.Definition");
  }
  ComPtr<_CMenu> GetCopy() override { return freshCopy<CMenu>(static_cast<_CMenu*>(this)); }
  void SetFromObject(_CMenu* ToCopy) override {
    auto* o = impl<CMenu>(ToCopy, "CMenu.SetFromObject");
    Definition(copyOf(o->def_).get());
    label_ = o->label_;
    review_ = o->review_;
    items_ = copyOf(o->items_);
  }
  bool Compare(_CMenu* ToCompare) override {
    auto* o = impl<CMenu>(ToCompare, "CMenu.Compare");
    return label_ == o->label_ && review_ == o->review_ && bothEqual(items_, o->items_) &&
           bothEqual(def_, o->def_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("MENU{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Label:";
      s += label_.view();
      s += ", Review:";
      s += boolText(review_);
      s += ", Items:";
      appendText(s, items_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }
  bool Review() override { return review_; }
  void Review(bool v) override { review_ = v; }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKMenuDef);

 private:
  ComPtr<_CMenuItemList> items_ = newMenuItemList();
  Text label_;
  bool review_ = false;
};

class CEditDisplay final : public TopLevel<CEditDisplay, _CEditDisplay> {
 public:
  ComPtr<_CEditDisplayItemList> DisplayItems() override { return displayItems_; }
  void DisplayItems(_CEditDisplayItemList* v) override { displayItems_ = v; }
  ComPtr<_CEditDisplayItemList> EditItems() override { return editItems_; }
  void EditItems(_CEditDisplayItemList* v) override { editItems_ = v; }
  ComPtr<_CDefinitionList> PreEditActions() override { return preEdit_; }
  void PreEditActions(_CDefinitionList* v) override { preEdit_ = v; }
  ComPtr<_CDefinitionList> PostEditActions() override { return postEdit_; }
  void PostEditActions(_CDefinitionList* v) override { postEdit_ = v; }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKEditDisplayDef, "EditDisplay.Definition");
  }
  ComPtr<_CEditDisplay> GetCopy() override {
    return freshCopy<CEditDisplay>(static_cast<_CEditDisplay*>(this));
  }
  void SetFromObject(_CEditDisplay* ToCopy) override {
    auto* o = impl<CEditDisplay>(ToCopy, "CEditDisplay.SetFromObject");
    Definition(copyOf(o->def_).get());
    label_ = o->label_;
    displayItems_ = copyOf(o->displayItems_);
    editItems_ = copyOf(o->editItems_);
    preEdit_ = copyOf(o->preEdit_);
    postEdit_ = copyOf(o->postEdit_);
  }
  bool Compare(_CEditDisplay* ToCompare) override {
    auto* o = impl<CEditDisplay>(ToCompare, "CEditDisplay.Compare");
    return label_ == o->label_ && bothEqual(displayItems_, o->displayItems_) &&
           bothEqual(editItems_, o->editItems_) && bothEqual(preEdit_, o->preEdit_) &&
           bothEqual(postEdit_, o->postEdit_) && bothEqual(def_, o->def_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return Variant(open("EDIT_DISPLAY{", def_.get(), 1) + "}");
    std::string s = open("EDIT_DISPLAY{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Label:";
      s += label_.view();
      s += ", DisplayItems:";
      appendText(s, displayItems_, InfoLevel - 1);
      s += ", EditItems:";
      appendText(s, editItems_, InfoLevel - 1);
      s += ", PreEditActions:";
      appendText(s, preEdit_, InfoLevel - 1);
      s += ", PostEditActions:";
      appendText(s, postEdit_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKEditDisplayDef);

 private:
  Text label_;
  ComPtr<_CEditDisplayItemList> displayItems_ = newEditDisplayItemList();
  ComPtr<_CEditDisplayItemList> editItems_ = newEditDisplayItemList();
  ComPtr<_CDefinitionList> preEdit_ = newDefinitionList();
  ComPtr<_CDefinitionList> postEdit_ = newDefinitionList();
};

class CMethod final : public TopLevel<CMethod, _CMethod> {
 public:
  ComPtr<_CMethodClass> Class() override { return class_; }
  void Class(_CMethodClass* v) override { class_ = v; }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  bool Validity() override { return validity_; }
  void Validity(bool v) override { validity_ = v; }
  std::int16_t Uid() override { return uid_; }
  void Uid(std::int16_t v) override { uid_ = v; }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKMethodDef, "Method.Definition");
  }
  ComPtr<_CMethod> GetCopy() override { return freshCopy<CMethod>(static_cast<_CMethod*>(this)); }
  void SetFromObject(_CMethod* ToCopy) override {
    auto* o = impl<CMethod>(ToCopy, "CMethod.SetFromObject");
    Definition(copyOf(o->def_).get());
    class_ = copyOf(o->class_);
    label_ = o->label_;
    help_ = o->help_;
    validity_ = o->validity_;
    uid_ = o->uid_;
  }
  bool Compare(_CMethod* ToCompare) override {
    auto* o = impl<CMethod>(ToCompare, "CMethod.Compare");
    return label_ == o->label_ && help_ == o->help_ && validity_ == o->validity_ &&
           uid_ == o->uid_ && bothEqual(class_, o->class_) && bothEqual(def_, o->def_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = open("METHOD{", def_.get(), InfoLevel);
    if (InfoLevel > 1) {
      s += ", Label:";
      s += label_.view();
      s += ", Help:";
      s += help_.view();
      s += ", Validity:";
      s += boolText(validity_);
      s += ", Uid:" + std::to_string(uid_);
      s += ", Class:";
      appendText(s, class_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKMethodDef);

 private:
  ComPtr<_CMethodClass> class_ = newMethodClass();
  Text label_, help_;
  bool validity_ = true;
  std::int16_t uid_ = 0;
};

}  // namespace

DDT_CREATOR(CMenuItem)
DDT_CREATOR(CEditDisplayItem)
DDT_CREATOR(CVariableItem)
DDT_CREATOR(CMenu)
DDT_CREATOR(CEditDisplay)
DDT_CREATOR(CMethod)

}  // namespace VXRHartTypes
