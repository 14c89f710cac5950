// The public faces of a display page's items and buttons: thin objects that hand every call on to
// the collection or entry they hold.
#include "ddcontrols/src/button_bar.h"
#include "ddcontrols/src/display_items.h"
#include "platform/base/ascii.h"

namespace VXRControls {
namespace {

[[noreturn]] void notOfThisKind() {
  plat::raiseError(plat::rt::NoSuchMember, "clsVXRCollection",
                   "Object doesn't support this property or method");
}

class ItemFace final : public plat::Implements<_VXRItem> {
 public:
  explicit ItemFace(ItemEntry* entry) : entry_(entry) {}
  ItemEntry* entry() const { return entry_.get(); }

  bool IsParameter() override { return param() != nullptr; }
  std::string ControlName() override { return entry_->controlName(); }
  plat::Variant Tag() override { return entry_->Tag(); }
  void Tag(const plat::Variant& tag) override { entry_->Tag(tag); }
  plat::ComPtr<plat::IDispatch> Control() override { return entry_->Control(); }
  std::int32_t ParamState() override { return requiredParam()->ParamState(); }
  void ParamState(std::int32_t state) override { requiredParam()->ParamState(state); }
  vxrErrorCode ParamError() override { return requiredParam()->ParamError(); }
  plat::Variant ParamValue() override { return requiredParam()->ParamValue(); }
  void ParamValue(const plat::Variant& value) override { requiredParam()->ParamValue(value); }
  vxrActionState ActionState() override { return requiredAction()->ActionState(); }
  void ActionState(vxrActionState state) override { requiredAction()->ActionState(state); }

 private:
  clsVXRParam* param() const { return dynamic_cast<clsVXRParam*>(entry_.get()); }
  clsVXRParam* requiredParam() const {
    if (clsVXRParam* p = param()) return p;
    notOfThisKind();
  }
  clsVXRAction* requiredAction() const {
    if (auto* a = dynamic_cast<clsVXRAction*>(entry_.get())) return a;
    notOfThisKind();
  }

  plat::ComPtr<ItemEntry> entry_;
};

class ItemsFace final : public plat::Implements<_VXRItems> {
 public:
  explicit ItemsFace(clsVXRCollection* items) : items_(items) {}

  plat::ComPtr<_VXRItem> AddAction(std::string_view ctlName, ddtypeAction actionType,
                                   const plat::Variant& atPosition) override {
    plat::ComPtr<clsVXRAction> a =
        items_->AddAction(ctlName, actionType, entrySelector(atPosition));
    return a ? itemFace(a.get()) : nullptr;
  }
  plat::ComPtr<_VXRItem> AddParameter(std::string_view ctlName, vxrValueType paramType,
                                      const plat::Variant& atPosition) override {
    plat::ComPtr<clsVXRParam> p =
        items_->AddParameter(ctlName, paramType, entrySelector(atPosition));
    return p ? itemFace(p.get()) : nullptr;
  }
  void Remove(const plat::Variant& selector) override { items_->Remove(entrySelector(selector)); }
  void RemoveAll() override { items_->RemoveAll(); }
  std::int32_t Count() override { return items_->Count(); }
  std::int32_t GetIndexOf(const plat::Variant& selector) override {
    return items_->GetIndexOf(entrySelector(selector));
  }
  plat::ComPtr<_VXRItem> Item(const plat::Variant& selector) override {
    plat::ComPtr<ItemEntry> e = items_->Item(entrySelector(selector));
    return e ? itemFace(e.get()) : nullptr;
  }
  std::vector<std::int32_t> PositionsWithPrefix(std::string_view prefix) override {
    std::vector<std::int32_t> found;
    std::int32_t at = 0;
    for (const plat::ComPtr<ItemEntry>& e : items_->NewEnum()) {
      ++at;
      if (plat::startsWithNoCaseAscii(e->controlName(), prefix)) found.push_back(at);
    }
    return found;
  }

 private:
  // A face passed as a selector stands for the entry it holds.
  static plat::Variant entrySelector(const plat::Variant& selector) {
    if (auto* face = dynamic_cast<ItemFace*>(selector.deref().objectPtr()))
      return plat::Variant(plat::ComPtr<plat::Unknown>(face->entry()->identity()));
    return selector;
  }

  plat::ComPtr<clsVXRCollection> items_;
};

class ButtonFace final : public plat::Implements<_VXRButton> {
 public:
  explicit ButtonFace(clsVXRButton* button) : button_(button) {}
  plat::Variant Tag() override { return button_->Tag(); }
  void Tag(const plat::Variant& tag) override { button_->Tag(tag); }
  plat::ComPtr<plat::IDispatch> Control() override { return button_->Control(); }

 private:
  plat::ComPtr<clsVXRButton> button_;
};

class ButtonsFace final : public plat::Implements<_VXRButtons> {
 public:
  explicit ButtonsFace(clsVXRButtons* buttons) : buttons_(buttons) {}
  plat::ComPtr<_VXRButton> AddButton(std::string_view ctlName, std::string_view caption,
                                     const plat::Variant& atPosition) override {
    return face(buttons_->AddButton(ctlName, caption, atPosition));
  }
  std::int32_t Count() override { return buttons_->Count(); }
  plat::ComPtr<_VXRButton> Item(const plat::Variant& selector) override {
    return face(buttons_->Item(selector));
  }

 private:
  static plat::ComPtr<_VXRButton> face(const plat::ComPtr<clsVXRButton>& b) {
    return b ? plat::makeObject<ButtonFace>(b.get()) : nullptr;
  }
  plat::ComPtr<clsVXRButtons> buttons_;
};

}  // namespace

plat::ComPtr<_VXRButtons> buttonsFace(clsVXRButtons* buttons) {
  return buttons ? plat::makeObject<ButtonsFace>(buttons) : nullptr;
}

plat::ComPtr<_VXRItems> itemsFace(clsVXRCollection* items) {
  return items ? plat::makeObject<ItemsFace>(items) : nullptr;
}

plat::ComPtr<_VXRItem> itemFace(ItemEntry* entry) {
  return entry ? plat::makeObject<ItemFace>(entry) : nullptr;
}

}  // namespace VXRControls
