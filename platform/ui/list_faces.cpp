// The combo box and list box of the form face: thin layers over the combo and list classes.
// Click follows every change of the selection: by code the face raises it after the message
// (which notifies nobody); by the user it comes from the notification the container reflects.
#include "platform/com/classes.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr EventArgument kItemCheckArgs[] = {{"Item", VT_I2, true}};

constexpr ControlEvent kComboEvents[] = {
    kClickEvent,
    describeEvent("DropDown", 1),
    describeEvent("Change", 2),
    kDblClickEvent,
    kKeyDownEvent,
    kKeyPressEvent,
    kKeyUpEvent,
    kMouseDownEvent,
    kMouseMoveEvent,
    kMouseUpEvent,
};
constexpr ControlEvent kListEvents[] = {
    kClickEvent,
    kDblClickEvent,
    describeEvent("ItemCheck", 1, kItemCheckArgs),
    describeEvent("Scroll", 2),
    kKeyDownEvent,
    kKeyPressEvent,
    kKeyUpEvent,
    kMouseDownEvent,
    kMouseMoveEvent,
    kMouseUpEvent,
};

// The messages of one list class, by kind.
struct ListFaceMessages {
  UINT add, insert, remove, reset, count, getCurSel, setCurSel, text, textLength, getData, setData;
  LRESULT err;
};
constexpr ListFaceMessages kComboFace{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,    CB_GETCURSEL,
    CB_SETCURSEL, CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA, CB_ERR};
constexpr ListFaceMessages kListFace{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,    LB_GETCURSEL,
    LB_SETCURSEL, LB_GETTEXT,      LB_GETTEXTLEN,   LB_GETITEMDATA,  LB_SETITEMDATA, LB_ERR};

// What the combo box and the list box share: the items, ListIndex and Click.
class ListFace : public IntrinsicControl {
 public:
  ListFace(const ListFaceMessages& m, std::string_view source)
      : IntrinsicControl(ui::kWindowTextColor, ui::kWindowColor), m_(m), source_(source) {}
  void faceClick() override {}     // from the notification
  void faceDblClick() override {}  // likewise

  std::int32_t count() const { return static_cast<std::int32_t>(SendMessage(hwnd_, m_.count)); }
  std::int32_t listIndex() const {
    return static_cast<std::int32_t>(SendMessage(hwnd_, m_.getCurSel));
  }
  // 381 for an index outside the list.
  std::int32_t checkIndex(const Variant& v) const {
    const std::int32_t i = v.toI4();
    if (i < 0 || i >= count())
      raiseError(381, std::string(source_), "Invalid property array index");
    return i;
  }
  std::string item(std::int32_t i) const {
    std::string text(static_cast<std::size_t>(SendMessage(hwnd_, m_.textLength, i)) + 1, '\0');
    SendMessage(hwnd_, m_.text, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    return text;
  }
  void addItem(const std::string& text, const Variant& index) {
    std::int32_t at = -1;
    if (!index.isMissing()) {
      at = index.toI4();
      if (at < 0 || at > count())
        raiseError(5, std::string(source_), "Invalid procedure call or argument");
    }
    const LRESULT r = at < 0 ? SendMessage(hwnd_, m_.add, 0, reinterpret_cast<LPARAM>(text.c_str()))
                             : SendMessage(hwnd_, m_.insert, static_cast<WPARAM>(at),
                                           reinterpret_cast<LPARAM>(text.c_str()));
    if (r < 0) raiseError(7, std::string(source_), "Out of memory");
    newIndex_ = static_cast<std::int32_t>(r);
  }
  void removeItem(const Variant& index) {
    SendMessage(hwnd_, m_.remove, static_cast<WPARAM>(checkIndex(index)));
    if (newIndex_ >= count()) newIndex_ = -1;
  }
  void clear() {
    SendMessage(hwnd_, m_.reset);
    newIndex_ = -1;
  }
  // ListIndex from code: selects, Click when it changed; -1 clears.
  void setListIndex(std::int32_t i) {
    if (i < -1) invalidValue("ListIndex");
    if (i >= count()) raiseError(380, std::string(source_), "Invalid property value");
    if (i == listIndex()) return;
    SendMessage(hwnd_, m_.setCurSel, static_cast<WPARAM>(static_cast<std::uint32_t>(i)));
    raise("Click");
  }

  // The members both offer.
  static Variant addItemMember(void* p, std::uint16_t, DispatchArgs& a) {
    self<ListFace>(p).addItem(a.value(0).toText(), a.value(1, Variant::missing()));
    return Variant();
  }
  static Variant removeItemMember(void* p, std::uint16_t, DispatchArgs& a) {
    self<ListFace>(p).removeItem(a.value(0));
    return Variant();
  }
  static Variant clearMember(void* p, std::uint16_t, DispatchArgs&) {
    self<ListFace>(p).clear();
    return Variant();
  }
  static Variant listMember(void* p, std::uint16_t k, DispatchArgs& a) {
    ListFace& f = self<ListFace>(p);
    const std::int32_t i = f.checkIndex(a.value(0));
    if (k != DISPATCH_PROPERTYPUT) return Variant(f.item(i));
    // A new text in place: the item keeps its data and the selection.
    const std::string text = a.putValue().toText();
    const auto data = SendMessage(f.hwnd_, f.m_.getData, static_cast<WPARAM>(i));
    const bool current = f.listIndex() == i;
    SendMessage(f.hwnd_, f.m_.remove, static_cast<WPARAM>(i));
    SendMessage(f.hwnd_, f.m_.insert, static_cast<WPARAM>(i),
                reinterpret_cast<LPARAM>(text.c_str()));
    SendMessage(f.hwnd_, f.m_.setData, static_cast<WPARAM>(i), data);
    if (current) SendMessage(f.hwnd_, f.m_.setCurSel, static_cast<WPARAM>(i));
    f.itemReplaced(i);
    return Variant();
  }
  static Variant listCountMember(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(self<ListFace>(p).count());
  }
  static Variant listIndexMember(void* p, std::uint16_t k, DispatchArgs& a) {
    ListFace& f = self<ListFace>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(f.listIndex());
    f.setListIndex(a.putValue().toI4());
    return Variant();
  }
  static Variant itemDataMember(void* p, std::uint16_t k, DispatchArgs& a) {
    ListFace& f = self<ListFace>(p);
    const std::int32_t i = f.checkIndex(a.value(0));
    if (k != DISPATCH_PROPERTYPUT)
      return Variant(
          static_cast<std::int32_t>(SendMessage(f.hwnd_, f.m_.getData, static_cast<WPARAM>(i))));
    SendMessage(f.hwnd_, f.m_.setData, static_cast<WPARAM>(i),
                static_cast<LPARAM>(static_cast<std::uint32_t>(a.putValue().toI4())));
    return Variant();
  }
  static Variant newIndexMember(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(self<ListFace>(p).newIndex_);
  }
  // The members both offer (identifiers 1 to 9) after the class's own.
  static std::vector<DispatchMember> withListMembers(std::span<const DispatchMember> own) {
    constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
    using L = ListFace;
    std::vector<DispatchMember> members(own.begin(), own.end());
    members.insert(members.end(),
                   {
                       {"AddItem", 1, DISPATCH_METHOD, 1, 2, &L::addItemMember},
                       {"RemoveItem", 2, DISPATCH_METHOD, 1, 1, &L::removeItemMember},
                       {"Clear", 3, DISPATCH_METHOD, 0, 0, &L::clearMember},
                       {"List", 4, getPut, 1, 1, &L::listMember},
                       {"ListCount", 5, get, 0, 0, &L::listCountMember},
                       {"ListIndex", 6, getPut, 0, 0, &L::listIndexMember},
                       {"ItemData", 7, getPut, 1, 1, &L::itemDataMember},
                       {"NewIndex", 8, get, 0, 0, &L::newIndexMember},
                       {"Sorted", 9, get, 0, 0, &L::sortedMember},
                   });
    return members;
  }
  static Variant sortedMember(void* p, std::uint16_t, DispatchArgs&) {
    ListFace& f = self<ListFace>(p);
    return Variant((styleOf(f.hwnd_) & f.sortStyle()) != 0);
  }

 protected:
  virtual DWORD sortStyle() const = 0;
  virtual void itemReplaced(std::int32_t) {}
  // The colours and items a saved control carries: "ListCount", then "List1", "ItemData1" and
  // so on (the items read stop at the first one missing).
  void readItems(ControlPropertyBag& bag) {
    setBackColor(bag.readColor("BackColor", ui::kWindowColor));
    setForeColor(bag.readColor("ForeColor", ui::kWindowTextColor));
    const std::int32_t n = bag.readCount("ListCount", source_);
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::string suffix = std::to_string(i);
      const Variant text = bag.ReadProperty("List" + suffix, Variant::missing());
      if (text.isMissing()) break;
      addItem(text.toText(), Variant::missing());
      SendMessage(
          hwnd_, m_.setData, static_cast<WPARAM>(newIndex_),
          static_cast<LPARAM>(static_cast<std::uint32_t>(bag.readLong("ItemData" + suffix, 0))));
    }
  }
  void writeItems(ControlPropertyBag& bag) const {
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kWindowColor)));
    bag.WriteProperty("ForeColor", Variant(static_cast<std::int32_t>(foreColor())),
                      Variant(static_cast<std::int32_t>(ui::kWindowTextColor)));
    bag.WriteProperty("ListCount", Variant(count()), Variant(std::int32_t{0}));
    for (std::int32_t i = 0; i < count(); ++i) {
      const std::string suffix = std::to_string(i + 1);
      // Always written, an empty text too (no default): the reading stops at a missing item.
      bag.WriteProperty("List" + suffix, Variant(item(i)), Variant::missing());
      bag.WriteProperty("ItemData" + suffix,
                        Variant(static_cast<std::int32_t>(
                            SendMessage(hwnd_, m_.getData, static_cast<WPARAM>(i)))),
                        Variant(std::int32_t{0}));
    }
  }

  const ListFaceMessages& m_;
  std::string_view source_;
  std::int32_t newIndex_ = -1;
};

class ComboFace final : public ListFace {
 public:
  ComboFace() : ListFace(kComboFace, "ComboBox") {}
  EventTable Events() override { return kComboEvents; }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kComboBoxClass; }
  DWORD windowStyle() const override { return WS_TABSTOP | CBS_DROPDOWN; }
  DWORD windowExStyle() const override { return WS_EX_CLIENTEDGE; }
  DWORD sortStyle() const override { return CBS_SORT; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM) override {
    if (msg != OCM_COMMAND) return std::nullopt;
    switch (HIWORD(wParam)) {
      case CBN_SELCHANGE: raise("Click"); break;
      case CBN_DROPDOWN: raise("DropDown"); break;
      case CBN_EDITCHANGE: raise("Change"); break;
      default: break;
    }
    return 0;
  }
  void windowMade() override {
    // The edit field's input raises this control's events.
    if (const HWND edit = GetWindow(hwnd_, GW_CHILD)) windowData(edit)->face = this;
  }

  std::int32_t style() const {
    switch (styleOf(hwnd_) & CBS_TYPEMASK) {
      case CBS_SIMPLE: return 1;
      case CBS_DROPDOWNLIST: return 2;
      default: return 0;
    }
  }
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t style = bag.readLong("Style", 0);
    if (style < 0 || style > 2) invalidValue("Style");
    constexpr DWORD kTypes[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST};
    SetWindowLongPtr(hwnd_, GWL_STYLE,
                     (styleOf(hwnd_) & ~CBS_TYPEMASK) | kTypes[static_cast<std::size_t>(style)]);
    setStyleBits(CBS_SORT, bag.readBoolean("Sorted", false));
    setStyleBits(CBS_LOCKED, bag.readBoolean("Locked", false));
    SendMessage(hwnd_, CB_GETCOUNT);  // any message: the class takes the style at each one
    readItems(bag);
    if (style != 2) SetWindowText(hwnd_, bag.readString("Text", ""));
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Style", Variant(style()), Variant(std::int32_t{0}));
    bag.WriteProperty("Sorted", Variant((styleOf(hwnd_) & CBS_SORT) != 0), Variant(false));
    bag.WriteProperty("Locked", Variant((styleOf(hwnd_) & CBS_LOCKED) != 0), Variant(false));
    if (style() != 2) bag.WriteProperty("Text", Variant(GetWindowText(hwnd_)), Variant(""));
    writeItems(bag);
  }

  friend struct ComboMembers;
};

struct ComboMembers {
  static Variant text(void* p, std::uint16_t k, DispatchArgs& a) {
    ComboFace& f = IntrinsicControl::self<ComboFace>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(GetWindowText(f.hwnd_));
    const std::string text = a.putValue().toText();
    if (f.style() != 2) {
      SetWindowText(f.hwnd_, text);
      return Variant();
    }
    // A drop-down list shows only its items: the text selects the item that has it.
    const LRESULT i = SendMessage(f.hwnd_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(text.c_str()));
    if (i < 0 || f.item(static_cast<std::int32_t>(i)) != text)
      raiseError(383, "ComboBox", "'Text' property is read-only");
    f.setListIndex(static_cast<std::int32_t>(i));
    return Variant();
  }
  static Variant locked(void* p, std::uint16_t k, DispatchArgs& a) {
    ComboFace& f = IntrinsicControl::self<ComboFace>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant((styleOf(f.hwnd_) & CBS_LOCKED) != 0);
    f.setStyleBits(CBS_LOCKED, a.putValue().toBool());
    return Variant();
  }
  static Variant style(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(IntrinsicControl::self<ComboFace>(p).style());
  }
};

const DispatchTable& ComboFace::table() const {
  constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
  using M = ComboMembers;
  static const DispatchMember own[] = {
      {"Text", 0, getPut, 0, 0, &M::text},
      {"Locked", 10, getPut, 0, 0, &M::locked},
      {"Style", 11, get, 0, 0, &M::style},
  };
  static const DispatchTable t(withCommonMembers(withListMembers(own)));
  return t;
}

class ListBoxFace final : public ListFace {
 public:
  ListBoxFace() : ListFace(kListFace, "ListBox") {}
  EventTable Events() override { return kListEvents; }

  bool checkStyle() const { return (styleOf(hwnd_) & LBS_CHECKBOXES) != 0; }
  bool multi() const { return (styleOf(hwnd_) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  void raiseItemCheck(std::int32_t item) {
    Variant args[] = {Variant(static_cast<std::int16_t>(item))};
    raise("ItemCheck", args);
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kListBoxClass; }
  DWORD windowStyle() const override { return WS_TABSTOP | LBS_NOTIFY; }
  DWORD windowExStyle() const override { return WS_EX_CLIENTEDGE; }
  DWORD sortStyle() const override { return LBS_SORT; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_VSCROLL || msg == WM_MOUSEWHEEL) {  // Scroll when the rows moved
      const LRESULT top = SendMessage(hwnd_, LB_GETTOPINDEX);
      const LRESULT r = DefSubclassProc(hwnd_, msg, wParam, lParam);
      if (SendMessage(hwnd_, LB_GETTOPINDEX) != top) raise("Scroll");
      return r;
    }
    if (msg != OCM_COMMAND) return std::nullopt;
    switch (HIWORD(wParam)) {
      case LBN_SELCHANGE: raise("Click"); break;
      case LBN_DBLCLK: raise("DblClick"); break;
      case LBN_CHECKCHANGE:
        raiseItemCheck(static_cast<std::int32_t>(SendMessage(hwnd_, LB_GETLASTCHECKED)));
        break;
      default: break;
    }
    return 0;
  }

  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t style = bag.readLong("Style", 0);
    const std::int32_t multiSelect = bag.readLong("MultiSelect", 0);
    if (style < 0 || style > 1 || multiSelect < 0 || multiSelect > 2) invalidValue("ListBox");
    setStyleBits(LBS_CHECKBOXES, style == 1);
    setStyleBits(LBS_MULTIPLESEL, multiSelect == 1);
    setStyleBits(LBS_EXTENDEDSEL, multiSelect == 2);
    setStyleBits(LBS_SORT, bag.readBoolean("Sorted", false));
    setStyleBits(LBS_NOINTEGRALHEIGHT, !bag.readBoolean("IntegralHeight", true));
    readItems(bag);
  }
  void writeProperties(ControlPropertyBag& bag) override {
    const DWORD s = styleOf(hwnd_);
    bag.WriteProperty("Style", Variant(std::int32_t{checkStyle() ? 1 : 0}),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("MultiSelect",
                      Variant(std::int32_t{(s & LBS_MULTIPLESEL)   ? 1
                                           : (s & LBS_EXTENDEDSEL) ? 2
                                                                   : 0}),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("Sorted", Variant((s & LBS_SORT) != 0), Variant(false));
    bag.WriteProperty("IntegralHeight", Variant(!(s & LBS_NOINTEGRALHEIGHT)), Variant(true));
    writeItems(bag);
  }

  friend struct ListBoxMembers;
};

struct ListBoxMembers {
  using F = ListBoxFace;
  static Variant selected(void* p, std::uint16_t k, DispatchArgs& a) {
    F& f = IntrinsicControl::self<F>(p);
    const std::int32_t i = f.checkIndex(a.value(0));
    const auto w = static_cast<WPARAM>(i);
    if (f.checkStyle()) {  // the check of the row
      const bool now = SendMessage(f.hwnd_, LB_GETCHECK, w) > 0;
      if (k != DISPATCH_PROPERTYPUT) return Variant(now);
      const bool want = a.putValue().toBool();
      if (want == now) return Variant();
      SendMessage(f.hwnd_, LB_SETCHECK, w, want);
      f.raiseItemCheck(i);
      return Variant();
    }
    const bool now = SendMessage(f.hwnd_, LB_GETSEL, w) > 0;
    if (k != DISPATCH_PROPERTYPUT) return Variant(now);
    const bool want = a.putValue().toBool();
    if (want == now) return Variant();
    if (f.multi()) {
      SendMessage(f.hwnd_, LB_SETSEL, want, i);
      f.raise("Click");
    } else {
      f.setListIndex(want ? i : -1);
    }
    return Variant();
  }
  static Variant selCount(void* p, std::uint16_t, DispatchArgs&) {
    F& f = IntrinsicControl::self<F>(p);
    if (f.checkStyle()) {
      std::int32_t n = 0;
      for (std::int32_t i = 0; i < f.count(); ++i)
        n += SendMessage(f.hwnd_, LB_GETCHECK, static_cast<WPARAM>(i)) > 0;
      return Variant(n);
    }
    if (!f.multi()) return Variant(std::int32_t{f.listIndex() >= 0 ? 1 : 0});
    return Variant(static_cast<std::int32_t>(SendMessage(f.hwnd_, LB_GETSELCOUNT)));
  }
  static Variant topIndex(void* p, std::uint16_t k, DispatchArgs& a) {
    F& f = IntrinsicControl::self<F>(p);
    if (k != DISPATCH_PROPERTYPUT)
      return Variant(static_cast<std::int32_t>(SendMessage(f.hwnd_, LB_GETTOPINDEX)));
    const std::int32_t i = f.checkIndex(a.putValue());
    const LRESULT was = SendMessage(f.hwnd_, LB_GETTOPINDEX);
    SendMessage(f.hwnd_, LB_SETTOPINDEX, static_cast<WPARAM>(i));
    if (SendMessage(f.hwnd_, LB_GETTOPINDEX) != was) f.raise("Scroll");
    return Variant();
  }
  static Variant style(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(std::int32_t{IntrinsicControl::self<F>(p).checkStyle() ? 1 : 0});
  }
  static Variant multiSelect(void* p, std::uint16_t, DispatchArgs&) {
    const DWORD s = styleOf(IntrinsicControl::self<F>(p).hwnd_);
    return Variant(std::int32_t{(s & LBS_MULTIPLESEL) ? 1 : (s & LBS_EXTENDEDSEL) ? 2 : 0});
  }
  static Variant integralHeight(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(!(styleOf(IntrinsicControl::self<F>(p).hwnd_) & LBS_NOINTEGRALHEIGHT));
  }
  static Variant text(void* p, std::uint16_t, DispatchArgs&) {
    F& f = IntrinsicControl::self<F>(p);
    const std::int32_t i = f.listIndex();
    return Variant(i >= 0 ? f.item(i) : std::string());
  }
};

const DispatchTable& ListBoxFace::table() const {
  constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
  using M = ListBoxMembers;
  static const DispatchMember own[] = {
      {"Text", 0, get, 0, 0, &M::text},
      {"Selected", 10, getPut, 1, 1, &M::selected},
      {"SelCount", 11, get, 0, 0, &M::selCount},
      {"TopIndex", 12, getPut, 0, 0, &M::topIndex},
      {"Style", 13, get, 0, 0, &M::style},
      {"MultiSelect", 14, get, 0, 0, &M::multiSelect},
      {"IntegralHeight", 15, get, 0, 0, &M::integralHeight},
  };
  static const DispatchTable t(withCommonMembers(withListMembers(own)));
  return t;
}

}  // namespace

HRESULT createComboBox(const Iid& iid, void** out) {
  ui::registerComboBoxClass();
  return createInstance<ComboFace>(iid, out);
}

HRESULT createListBox(const Iid& iid, void** out) {
  ui::registerListBoxClass();
  return createInstance<ListBoxFace>(iid, out);
}

}  // namespace plat::ui_detail
