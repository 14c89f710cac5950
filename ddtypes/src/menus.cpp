// Menus and their items, edit displays and their items, variable items and methods.
#include "ddtypes/menu_look.h"
#include "ddtypes/src/fields.h"

namespace VXRHartTypes {
namespace {

// Binds an item to an object: an initialised definition must match the object's.
void bindCheck(_CDefinition* current, _CDefinition* incoming, std::string_view source) {
  if (current && current->Kind() != ddoKUndefined) {
    if (!incoming || !current->Compare(incoming)) raiseArg(source, kNoCompatible);
  }
}

// A bound item (a menu or edit-display item) holds its object's own definition: binding made them
// one object, where the item's own copy holds two equal ones.
bool holdsObjectDefinition(const SharedPart<_CDefinition>& def, const SharedPart<_CObject>& obj) {
  _CDefinition* d = def.peek();
  return d && d == wrappedDefinition(obj.peek());
}

// Whether nothing outside holds an item's definition, its object or a part of that. A bound
// item's definition must be held by the item and its object alone; the object then answers as if
// the item did not hold it (the item's reference is left out while the object is asked).
bool bindingPrivate(const SharedPart<_CDefinition>& def, const SharedPart<_CObject>& obj) {
  if (!holdsObjectDefinition(def, obj)) return def.isPrivate() && obj.isPrivate();
  _CDefinition* d = def.peek();
  if (referenceCount(d) != 2) return false;
  d->Release();
  const bool answer = obj.isPrivate();
  d->AddRef();
  return answer;
}

// A copy of every field of an item's binding: the object cloned and, for a bound item, the
// clone's object's own definition as the clone's, so that the clone holds them as one object.
void cloneBinding(SharedPart<_CDefinition>& def, SharedPart<_CObject>& obj,
                  SharedPart<_CDefinition>& fromDef, SharedPart<_CObject>& fromObj) {
  const bool bound = holdsObjectDefinition(fromDef, fromObj);
  obj.cloneFrom(fromObj);
  if (bound)
    def.set(ComPtr<_CDefinition>(wrappedDefinition(obj.peek())));
  else
    def.cloneFrom(fromDef);
}

// A shared part made on first use, its flag F telling whether it was: copied as made or not
// made, compared and written as made (through Get).
template <auto M, auto F, auto Get>
struct MadeOnUse : fields::Child<M, fields::Copy::Deep, Get> {
  using C = fields::ClassOf<M>;
  static void copy(C& to, C& from) {
    (to.*M).copyFrom(from.*M);
    to.*F = from.*F;
  }
};
template <auto M, auto F, auto Get>
constexpr Field<fields::ClassOf<M>> madeOnUse(const char* label, int band, int down = 1) {
  using P = MadeOnUse<M, F, Get>;
  return {
      label,   static_cast<std::int8_t>(band), static_cast<std::int8_t>(down), &P::copy, &P::equal,
      &P::text};
}

class CMenuItem final : public Dual<_CMenuItem> {
 public:
  ComPtr<_CDefinition> Definition() override { return def().own(); }
  void Definition(_CDefinition* v) override {
    def_.set(v);
    defMade_ = true;
  }
  ComPtr<plat::Unknown> GetQualificationObj() override { return bits_.live(); }
  bool Qualification(enumDDMenuItemQualificationType i) override { return bits_.get(i); }
  void Qualification(enumDDMenuItemQualificationType i, bool v) override { bits_.set(i, v); }
  DDT_FIELD_MEMBERS(CMenuItem, "MenuItem{", true);
  ComPtr<_CObject> obj() override { return wrapper().own(); }
  void obj(_CObject* v) override {
    if (!v) raiseNoObject("CMenuItem.Obj");
    ComPtr<_CDefinition> x = v->ObjectDefinition();
    // A definition not made yet is a new uninitialised one, which binds any object.
    bindCheck(def_.peek(), x.get(), "CMenuItem.Obj");
    def_.set(x);
    defMade_ = true;
    obj_.set(v);
    objMade_ = true;
  }
  // A part not made yet is a new one, which nothing outside holds.
  bool partsPrivate() const { return !bits_.isLive() && bindingPrivate(def_, obj_); }
  bool bindsParts() const { return holdsObjectDefinition(def_, obj_); }
  _CDefinition* peekDefinition() { return def().peek(); }
  ComPtr<_CMenuItem> clone() {
    auto c = plat::makeObject<CMenuItem>();
    cloneBinding(c->def_, c->obj_, def_, obj_);
    c->defMade_ = defMade_;
    c->objMade_ = objMade_;
    c->bits_.copyFrom(bits_);
    return c;
  }

 private:
  // A new item holds a new uninitialised definition and an empty wrapper; both are made when
  // first needed (most items are given a definition, or an object, at once). Until then the
  // slot is empty and its flag false; a definition set to Nothing leaves the slot empty with
  // the flag true.
  SharedPart<_CDefinition>& def() {
    if (!defMade_) {
      def_.set(newDefinition());
      defMade_ = true;
    }
    return def_;
  }
  SharedPart<_CObject>& wrapper() {
    if (!objMade_) {
      obj_.set(newObjectWrapper(nullptr));
      objMade_ = true;
    }
    return obj_;
  }
  _CObject* peekObject() { return wrapper().peek(); }

  SharedPart<_CDefinition> def_;
  Bits bits_{2};
  SharedPart<_CObject> obj_;
  bool defMade_ = false;
  bool objMade_ = false;

  static constexpr Field<CMenuItem> kFields[] = {
      madeOnUse<&CMenuItem::def_, &CMenuItem::defMade_, &CMenuItem::peekDefinition>("", 1, 0),
      value<&CMenuItem::bits_>(", Qualification:", 2),
      madeOnUse<&CMenuItem::obj_, &CMenuItem::objMade_, &CMenuItem::peekObject>(", Object:", 2),
  };
};

class CEditDisplayItem final : public Dual<_CEditDisplayItem> {
 public:
  ComPtr<_CDefinition> Definition() override { return def_.own(); }
  void Definition(_CDefinition* v) override { def_.set(v); }
  DDT_FIELD_MEMBERS(CEditDisplayItem, "EditDisplayItem{", false);
  ComPtr<_CObject> obj() override { return obj_.own(); }
  void obj(_CObject* v) override {
    if (!v) raiseNoObject("CEditDisplayItem.Obj");
    ComPtr<_CDefinition> x = v->ObjectDefinition();
    bindCheck(def_.peek(), x.get(), "CEditDisplayItem.Obj");
    def_.set(x);
    obj_.set(v);
  }
  bool partsPrivate() const { return bindingPrivate(def_, obj_); }
  bool bindsParts() const { return holdsObjectDefinition(def_, obj_); }
  ComPtr<_CEditDisplayItem> clone() {
    auto c = plat::makeObject<CEditDisplayItem>();
    cloneBinding(c->def_, c->obj_, def_, obj_);
    return c;
  }

 private:
  SharedPart<_CDefinition> def_ = newDefinition();
  SharedPart<_CObject> obj_ = newObjectWrapper(nullptr);

  static constexpr Field<CEditDisplayItem> kFields[] = {
      owned<&CEditDisplayItem::def_>("", 1, 0),
      owned<&CEditDisplayItem::obj_>(", Object:", 2),
  };
};

class CVariableItem final : public Dual<_CVariableItem> {
 public:
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override { def_ = v; }
  DDT_FIELD_MEMBERS(CVariableItem, "VariableItem{", true);
  ComPtr<_CVariable> Variable() override { return variable(); }
  void Variable(_CVariable* v) override {
    if (!v) raiseNoObject("CVariableItem.Variable");
    ComPtr<_CDefinition> x = v->Definition();
    bindCheck(def_.get(), x.get(), "CVariableItem.Variable");
    def_ = x;
    variable_ = v;
  }

 private:
  // A new item holds a default variable; it is made when first needed.
  const ComPtr<_CVariable>& variable() {
    if (!variable_) variable_ = newVariable();
    return variable_;
  }
  ComPtr<_CDefinition> def_ = newDefinition();
  ComPtr<_CVariable> variable_;

  // The variable is copied as it is, and compared and written as made on first use.
  static constexpr Field<CVariableItem> kFields[] = {
      owned<&CVariableItem::def_>("", 1, 0),
      owned<&CVariableItem::variable_, &CVariableItem::variable>(", m_Variable:", 2),
  };
};

class CMenu final : public TopLevel<CMenu, _CMenu, IDDMenuLook> {
 public:
  ComPtr<_CMenuItemList> Items() override { return items_.own(); }
  void Items(_CMenuItemList* v) override { items_.set(v); }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKMenuDef, "Menu.Definition");
  }
  DDT_FIELD_MEMBERS(CMenu, "MENU{", false);
  bool Review() override { return review_; }
  void Review(bool v) override { review_ = v; }

  // The entries looked at in place: the stored list and items read, nothing handed out. A list or
  // an item of another library is asked through its own members.
  std::int32_t EntryCount() override { return storedItems()->Count(); }
  enumDDObjectKind EntryKind(std::int32_t Position) override {
    ComPtr<_CDefinition> keep;
    return entryDefinition(Position, keep)->Kind();
  }
  bool EntryNames(std::int32_t Position, _CDefinition* Definition) override {
    if (!Definition) raiseNoObject("CMenu.EntryNames");
    ComPtr<_CDefinition> keep;
    return Definition->Compare(entryDefinition(Position, keep));
  }
  bool LookAtEntryCount(std::int32_t& Count) override {
    _CMenuItemList* list = items_.peek();
    if (!list) return false;
    Count = list->Count();
    return true;
  }
  ComPtr<_CDefinition> EntryDefinition(std::int32_t Position) override {
    ComPtr<_CMenuItem> keep;
    _CMenuItem* entry = storedEntry(Position, keep);
    if (!entry) return nullptr;
    if (auto* mine = exactImpl<CMenuItem>(entry))
      return ComPtr<_CDefinition>(mine->peekDefinition());
    return entry->Definition();
  }
  bool EntryQualification(std::int32_t Position, enumDDMenuItemQualificationType Which) override {
    ComPtr<_CMenuItem> keep;
    _CMenuItem* entry = storedEntry(Position, keep);
    if (!entry) raiseNoObject("CMenu.Items");
    return entry->Qualification(Which);
  }
  // A menu whose items bind their objects' definitions is not shared as a whole: its item list
  // is, with the sides marked.
  bool partsPrivate() { return privateChild(def_) && items_.isPrivate() && !items_.binds(); }

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKMenuDef); }

 private:
  // The definition of the entry at a position: read in place where the list and the item are
  // this library's, else through the item's Definition (held in keep).
  // The item list, read in place; a menu whose list was set to none raises 91, as a call on the
  // Nothing its Items answers does.
  _CMenuItemList* storedItems() const {
    _CMenuItemList* list = items_.peek();
    if (!list) raiseNoObject("CMenu.Items");
    return list;
  }
  // The entry at a position: the stored item where the list is this library's and holds one,
  // else what the list's Item answers (held in keep).
  _CMenuItem* storedEntry(std::int32_t position, ComPtr<_CMenuItem>& keep) {
    _CMenuItemList* list = storedItems();
    if (_CMenuItem* stored = storedMenuItem(list, position)) return stored;
    keep = list->Item(Variant(position));
    return keep.get();
  }
  _CDefinition* entryDefinition(std::int32_t position, ComPtr<_CDefinition>& keep) {
    _CMenuItemList* list = storedItems();
    _CDefinition* d = nullptr;
    _CMenuItem* stored = storedMenuItem(list, position);
    if (auto* mine = exactImpl<CMenuItem>(stored)) {
      d = mine->peekDefinition();
    } else {
      ComPtr<_CMenuItem> entry =
          stored ? ComPtr<_CMenuItem>(stored) : list->Item(Variant(position));
      keep = entry->Definition();
      d = keep.get();
    }
    if (!d) raiseNoObject("CMenu.Items");
    return d;
  }

  SharedPart<_CMenuItemList> items_ = newMenuItemList();
  Text label_;
  bool review_ = false;

  static constexpr Field<CMenu> kFields[] = {
      definitionField<&CMenu::def_, setter(&CMenu::Definition), &CMenu::def>("", 1, 0),
      value<&CMenu::label_>(", Label:", 2),
      value<&CMenu::review_>(", Review:", 2),
      owned<&CMenu::items_>(", Items:", 2),
  };
};

class CEditDisplay final : public TopLevel<CEditDisplay, _CEditDisplay> {
 public:
  ComPtr<_CEditDisplayItemList> DisplayItems() override { return displayItems_.own(); }
  void DisplayItems(_CEditDisplayItemList* v) override { displayItems_.set(v); }
  ComPtr<_CEditDisplayItemList> EditItems() override { return editItems_.own(); }
  void EditItems(_CEditDisplayItemList* v) override { editItems_.set(v); }
  ComPtr<_CDefinitionList> PreEditActions() override { return preEdit_.own(); }
  void PreEditActions(_CDefinitionList* v) override { preEdit_.set(v); }
  ComPtr<_CDefinitionList> PostEditActions() override { return postEdit_.own(); }
  void PostEditActions(_CDefinitionList* v) override { postEdit_.set(v); }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKEditDisplayDef, "EditDisplay.Definition");
  }
  DDT_FIELD_MEMBERS(CEditDisplay, "EDIT_DISPLAY{", true);
  bool partsPrivate() {
    return privateChild(def_) && displayItems_.isPrivate() && editItems_.isPrivate() &&
           preEdit_.isPrivate() && postEdit_.isPrivate() && !displayItems_.binds() &&
           !editItems_.binds();
  }

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKEditDisplayDef); }

 private:
  Text label_;
  SharedPart<_CEditDisplayItemList> displayItems_ = newEditDisplayItemList();
  SharedPart<_CEditDisplayItemList> editItems_ = newEditDisplayItemList();
  SharedPart<_CDefinitionList> preEdit_ = newDefinitionList();
  SharedPart<_CDefinitionList> postEdit_ = newDefinitionList();

  static constexpr Field<CEditDisplay> kFields[] = {
      definitionField<&CEditDisplay::def_, setter(&CEditDisplay::Definition), &CEditDisplay::def>(
          "", 1, 0),
      value<&CEditDisplay::label_>(", Label:", 2),
      owned<&CEditDisplay::displayItems_>(", DisplayItems:", 2),
      owned<&CEditDisplay::editItems_>(", EditItems:", 2),
      owned<&CEditDisplay::preEdit_>(", PreEditActions:", 2),
      owned<&CEditDisplay::postEdit_>(", PostEditActions:", 2),
  };
};

class CMethod final : public TopLevel<CMethod, _CMethod> {
 public:
  ComPtr<_CMethodClass> Class() override { return class_.own(); }
  void Class(_CMethodClass* v) override { class_.set(v); }
  std::string Label() override { return label_.str(); }
  void Label(std::string_view v) override { label_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  bool Validity() override { return validity_; }
  void Validity(bool v) override { validity_ = v; }
  std::int16_t Uid() override { return uid_; }
  void Uid(std::int16_t v) override { uid_ = v; }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKMethodDef, "Method.Definition");
  }
  DDT_FIELD_MEMBERS(CMethod, "METHOD{", false);
  bool partsPrivate() { return privateChild(def_) && class_.isPrivate(); }

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKMethodDef); }

 private:
  SharedPart<_CMethodClass> class_ = newMethodClass();
  Text label_, help_;
  bool validity_ = true;
  std::int16_t uid_ = 0;

  static constexpr Field<CMethod> kFields[] = {
      definitionField<&CMethod::def_, setter(&CMethod::Definition), &CMethod::def>("", 1, 0),
      value<&CMethod::label_>(", Label:", 2),
      value<&CMethod::help_>(", Help:", 2),
      value<&CMethod::validity_>(", Validity:", 2),
      value<&CMethod::uid_>(", Uid:", 2),
      owned<&CMethod::class_>(", Class:", 2),
  };
};

}  // namespace

bool innerPartsPrivate(_CMenuItem* p) { return implPartsPrivate<CMenuItem>(p); }
bool innerPartsPrivate(_CEditDisplayItem* p) { return implPartsPrivate<CEditDisplayItem>(p); }
bool innerBindsParts(_CMenuItem* p) {
  auto* o = implOrNull<CMenuItem>(p);
  return o && o->bindsParts();
}
bool innerBindsParts(_CEditDisplayItem* p) {
  auto* o = implOrNull<CEditDisplayItem>(p);
  return o && o->bindsParts();
}
ComPtr<_CMenuItem> partCopy(_CMenuItem* p) { return implClone<CMenuItem>(p); }
ComPtr<_CEditDisplayItem> partCopy(_CEditDisplayItem* p) { return implClone<CEditDisplayItem>(p); }

DDT_CREATOR(CMenuItem)
DDT_CREATOR(CEditDisplayItem)
DDT_CREATOR(CVariableItem)
DDT_CREATOR(CMenu)
DDT_CREATOR(CEditDisplay)
DDT_CREATOR(CMethod)

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

DDT_TABLE(_CMenu, DDT_REF(Items), DDT_PROP(Label), DDT_REF(Definition), DDT_COMMON_ENTRIES,
          DDT_CALL(MakeObject), DDT_TO_STRING, DDT_PROP(Review))

DDT_TABLE(_CMenuItem, DDT_REF(Definition), DDT_CALL(GetQualificationObj),
          DDT_INDEXED(Qualification), DDT_COMMON_ENTRIES, DDT_REF(obj), DDT_TO_STRING)

DDT_TABLE(_CEditDisplay, DDT_REF(DisplayItems), DDT_REF(EditItems), DDT_REF(PreEditActions),
          DDT_REF(PostEditActions), DDT_PROP(Label), DDT_REF(Definition), DDT_COMMON_ENTRIES,
          DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CEditDisplayItem, DDT_REF(Definition), DDT_COMMON_ENTRIES, DDT_REF(obj), DDT_TO_STRING)

DDT_TABLE(_CVariableItem, DDT_REF(Definition), DDT_COMMON_ENTRIES, DDT_REF(Variable), DDT_TO_STRING)

DDT_TABLE(_CMethod, DDT_REF(Class), DDT_PROP(Label), DDT_PROP(Help), DDT_PROP(Validity),
          DDT_PROP(Uid), DDT_REF(Definition), DDT_COMMON_ENTRIES, DDT_CALL(MakeObject),
          DDT_TO_STRING)

}  // namespace VXRHartTypes
