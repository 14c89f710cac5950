// The tab strip of the form face: its Tabs collection over the tab control class. A selection
// changed by code raises Click after the message (which notifies nobody); the user's change
// asks BeforeClick (TCN_SELCHANGING) and raises Click (TCN_SELCHANGE), both reflected by the
// container.
#include "platform/com/classes.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"
#include "platform/ui/keyed_items.h"
#include "platform/ui/tooltip.h"

namespace plat::ui_detail {
namespace {

constexpr std::string_view kTabSource = "TabStrip";
constexpr double kMaxTabWidth = 32767.0 * 15;  // twips: what the control's 16-bit size holds

constexpr EventArgument kCancelArgs[] = {{"Cancel", VT_I2, true}};
constexpr ControlEvent kTabStripEvents[] = {
    kClickEvent,     describeEvent("BeforeClick", 1, kCancelArgs),
    kKeyDownEvent,   kKeyPressEvent,
    kKeyUpEvent,     kMouseDownEvent,
    kMouseMoveEvent, kMouseUpEvent,
};

class TabStripFace;

class TabItem final : public DispatchObject<TabItem> {
 public:
  static const DispatchTable& dispatchTable();
  TabStripFace* owner = nullptr;  // null once removed or the strip is gone
  std::string key, caption, toolTip;
  Variant tag, image;
};

TabStripFace& ownerOf(TabItem& tab) {
  if (!tab.owner) raiseError(35605, std::string(kTabSource), "Control has been deleted");
  return *tab.owner;
}

class TabStripFace final : public IntrinsicControl {
 public:
  TabStripFace() : IntrinsicControl(ui::kButtonTextColor, ui::kFaceColor) {}
  ~TabStripFace() override {
    for (auto& tab : tabs_) tab->owner = nullptr;
  }
  EventTable Events() override { return kTabStripEvents; }
  void faceClick() override {}  // Click follows the selection, from the notification

  std::size_t positionOf(const TabItem* tab) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
      if (tabs_[i].get() == tab) return i;
    return tabs_.size();
  }
  int current() const { return static_cast<int>(SendMessage(hwnd_, TCM_GETCURSEL)); }

  ComPtr<TabItem> add(const Variant& index, const Variant& key, const Variant& caption,
                      const Variant& image) {
    const std::size_t at = newPosition(tabs_.size(), index, kTabSource);
    auto tab = makeObject<TabItem>();
    tab->key = keys_.check(key, kTabSource);
    tab->caption = caption.isMissing() ? std::string() : caption.toText();
    tab->image = image.isMissing() ? Variant() : image;
    tab->owner = this;
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = tab->caption.c_str();
    item.iImage = imageIndex(tab->image);
    SendMessage(hwnd_, TCM_INSERTITEM, at, reinterpret_cast<LPARAM>(&item));
    tabs_.insert(tabs_.begin() + static_cast<std::ptrdiff_t>(at), tab);
    keys_.hold(tab->key);
    if (current() < 0) SendMessage(hwnd_, TCM_SETCURSEL, 0);  // the first tab: no Click
    return tab;
  }
  void remove(const Variant& indexOrKey) {
    const std::size_t at = keyedIndex(tabs_, indexOrKey, kTabSource);
    const bool wasSelected = static_cast<int>(at) == current();
    tabs_[at]->owner = nullptr;
    keys_.release(tabs_[at]->key);
    tabs_.erase(tabs_.begin() + static_cast<std::ptrdiff_t>(at));
    SendMessage(hwnd_, TCM_DELETEITEM, at);
    // The tab that takes the removed one's place becomes the selected one, else the new last:
    // no Click.
    if (wasSelected && !tabs_.empty())
      SendMessage(hwnd_, TCM_SETCURSEL, std::min(at, tabs_.size() - 1));
  }
  void clear() {
    for (auto& tab : tabs_) tab->owner = nullptr;
    tabs_.clear();
    keys_.clear();
    SendMessage(hwnd_, TCM_DELETEALLITEMS);
  }
  ComPtr<TabItem> item(const Variant& indexOrKey) const {
    return tabs_[keyedIndex(tabs_, indexOrKey, kTabSource)];
  }
  std::size_t count() const { return tabs_.size(); }
  // Selects the tab from code: Click when the selection changed.
  void select(std::size_t at) {
    if (static_cast<int>(at) == current()) return;
    SendMessage(hwnd_, TCM_SETCURSEL, at);
    raise("Click");
  }
  ComPtr<TabItem> selected() const {
    const int i = current();
    return i >= 0 && static_cast<std::size_t>(i) < tabs_.size() ? tabs_[static_cast<std::size_t>(i)]
                                                                : nullptr;
  }
  // A tab's key changes: answers the new key, now held.
  std::string renameKey(std::string_view old, const Variant& key) {
    return keys_.rename(old, key, kTabSource);
  }
  void updateTab(const TabItem& tab) {
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = tab.caption.c_str();
    item.iImage = imageIndex(tab.image);
    SendMessage(hwnd_, TCM_SETITEM, positionOf(&tab), reinterpret_cast<LPARAM>(&item));
  }
  // The image a tab names (an index from 1 or a key of the image list), as the list's index.
  int imageIndex(const Variant& image) const {
    if (image.isEmpty() || image.isMissing()) return -1;
    if (!image.isString()) return image.toI4() - 1;
    if (!imageList_ || image.toText().empty()) return -1;
    const Variant images = getProperty(imageList_.get(), "ListImages");
    const Variant found = getProperty(images.objectPtr(), "Item", {image});
    return getProperty(found.objectPtr(), "Index").toI4() - 1;
  }
  // A tab's rectangle or the client area, in the container's scale: Left, Top, Width, Height.
  Variant placeOf(const RECT& inControl, int which) const {
    RECT w{};
    GetWindowRectInParent(hwnd_, &w);
    const int border = windowBorderWidth(hwnd_);
    switch (which) {
      case 0: return Variant(containerPosition(w.left + border + inControl.left, true));
      case 1: return Variant(containerPosition(w.top + border + inControl.top, false));
      case 2: return Variant(containerLength(inControl.width(), true));
      default: return Variant(containerLength(inControl.height(), false));
    }
  }
  RECT clientArea() const {
    RECT c{};
    GetClientRect(hwnd_, &c);
    SendMessage(hwnd_, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&c));
    return c;
  }
  RECT tabRect(const TabItem& tab) const {
    RECT r{};
    SendMessage(hwnd_, TCM_GETITEMRECT, positionOf(&tab), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  void setImageList(const Variant& v) {
    imageList_ = v.isObject() ? query<IDispatch>(v.objectPtr()) : nullptr;
    const auto handle =
        imageList_ ? static_cast<HIMAGELIST>(getProperty(imageList_.get(), "hImageList").toI4())
                   : 0;
    SendMessage(hwnd_, TCM_SETIMAGELIST, 0, static_cast<LPARAM>(handle));
    for (const auto& tab : tabs_) updateTab(*tab);
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kTabControlClass; }
  DWORD windowStyle() const override { return WS_TABSTOP; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM, LPARAM lParam) override {
    if (msg == WM_MOUSEMOVE) showTabToolTip(pointOf(lParam));
    if (msg != OCM_NOTIFY || !lParam) return std::nullopt;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == TCN_SELCHANGING) {
      Variant args[] = {Variant(std::int16_t{0})};
      raise("BeforeClick", args);
      return args[0].toI2() != 0 ? 1 : 0;
    }
    if (header->code == TCN_SELCHANGE) raise("Click");
    return 0;
  }
  // The tooltip over a tab is the tab's ToolTipText where it has one, else the control's own.
  void showTabToolTip(POINT at) {
    std::string text;
    for (const auto& tab : tabs_) {
      const RECT r = tabRect(*tab);
      if (at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom) text = tab->toolTip;
    }
    if (!text.empty()) {
      if (!showingTabTip_) ownTip_ = ui::toolTipText(hwnd_);
      showingTabTip_ = true;
      ui::setToolTipText(hwnd_, text);
    } else if (showingTabTip_) {
      showingTabTip_ = false;
      ui::setToolTipText(hwnd_, ownTip_);
    }
  }
  std::int32_t style() const {
    const DWORD s = styleOf(hwnd_);
    return (s & TCS_FLATBUTTONS) ? 2 : (s & TCS_BUTTONS) ? 1 : 0;
  }
  void setStyle(std::int32_t v) {
    if (v < 0 || v > 2) invalidValue("Style");
    setStyleBits(TCS_BUTTONS, v >= 1);
    setStyleBits(TCS_FLATBUTTONS, v == 2);
  }
  void setPlacement(std::int32_t v) {
    if (v < 0 || v > 1) invalidValue("Placement");  // top or bottom
    setStyleBits(TCS_BOTTOM, v == 1);
  }
  void setTabWidthStyle(std::int32_t v) {
    if (v < 0 || v > 2) invalidValue("TabWidthStyle");
    tabWidthStyle_ = v;
    setStyleBits(TCS_FIXEDWIDTH, v == 2);
    setStyleBits(TCS_RAGGEDRIGHT, v == 1);
  }
  void setFixedWidth(double width) {
    if (!(width >= 0 && width <= kMaxTabWidth)) invalidValue("TabFixedWidth");
    fixedWidth_ = width;
    SendMessage(
        hwnd_, TCM_SETITEMSIZE, 0,
        static_cast<LPARAM>(MAKEWPARAM(static_cast<unsigned>(pixelsOfLength(width, true)), 0)));
  }

  void readProperties(ControlPropertyBag& bag) override {
    setStyle(bag.readLong("Style", 0));
    setPlacement(bag.readLong("Placement", 0));
    setStyleBits(TCS_MULTILINE, bag.readBoolean("MultiRow", false));
    setTabWidthStyle(bag.readLong("TabWidthStyle", 0));
    setFixedWidth(bag.readDouble("TabFixedWidth", 0));
    const std::int32_t n = bag.readCount("TabCount", kTabSource);
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::string s = std::to_string(i);
      auto tab = add(Variant::missing(), Variant(bag.readString("TabKey" + s, "")),
                     Variant(bag.readString("TabCaption" + s, "")),
                     Variant(bag.readLong("TabImage" + s, 0)));
      tab->tag = Variant(bag.readString("TabTag" + s, ""));
      tab->toolTip = bag.readString("TabToolTipText" + s, "");
    }
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Style", Variant(style()), Variant(std::int32_t{0}));
    bag.WriteProperty("Placement", Variant(std::int32_t{(styleOf(hwnd_) & TCS_BOTTOM) ? 1 : 0}),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("MultiRow", Variant((styleOf(hwnd_) & TCS_MULTILINE) != 0), Variant(false));
    bag.WriteProperty("TabWidthStyle", Variant(tabWidthStyle_), Variant(std::int32_t{0}));
    bag.WriteProperty("TabFixedWidth", Variant(fixedWidth_), Variant(0.0));
    bag.WriteProperty("TabCount", Variant(static_cast<std::int32_t>(tabs_.size())),
                      Variant(std::int32_t{0}));
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
      const std::string s = std::to_string(i + 1);
      const TabItem& tab = *tabs_[i];
      bag.WriteProperty("TabKey" + s, Variant(tab.key), Variant(""));
      bag.WriteProperty("TabCaption" + s, Variant(tab.caption), Variant(""));
      bag.WriteProperty("TabImage" + s,
                        Variant(std::int32_t{tab.image.isString()  ? 0
                                             : tab.image.isEmpty() ? 0
                                                                   : tab.image.toI4()}),
                        Variant(std::int32_t{0}));
      bag.WriteProperty("TabTag" + s, Variant(tab.tag.toText()), Variant(""));
      bag.WriteProperty("TabToolTipText" + s, Variant(tab.toolTip), Variant(""));
    }
  }

  friend struct TabStripMembers;
  std::vector<ComPtr<TabItem>> tabs_;
  ItemKeys keys_;
  ComPtr<IDispatch> imageList_;
  std::string ownTip_;
  bool showingTabTip_ = false;
  std::int32_t tabWidthStyle_ = 0;
  double fixedWidth_ = 0;
};

class Tabs final : public DispatchObject<Tabs> {
 public:
  static const DispatchTable& dispatchTable() {
    static const DispatchTable t{
        {"Item", DISPID_VALUE, kGet, 1, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           return Variant::dispatch(static_cast<Tabs*>(p)->face->item(a.value(0)));
         }},
        {"Add", 1, DISPATCH_METHOD, 0, 4,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           return Variant::dispatch(static_cast<Tabs*>(p)->face->add(
               a.value(0, Variant::missing()), a.value(1, Variant::missing()),
               a.value(2, Variant::missing()), a.value(3, Variant::missing())));
         }},
        {"Remove", 2, DISPATCH_METHOD, 1, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           static_cast<Tabs*>(p)->face->remove(a.value(0));
           return Variant();
         }},
        {"Clear", 3, DISPATCH_METHOD, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           static_cast<Tabs*>(p)->face->clear();
           return Variant();
         }},
        {"Count", 4, kGet, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           return Variant(static_cast<std::int32_t>(static_cast<Tabs*>(p)->face->count()));
         }},
    };
    return t;
  }
  ComPtr<TabStripFace> face;
};

// A text member of a tab: Caption (shown, so the control hears of it), Key or ToolTipText.
Variant tabText(void* p, std::uint16_t k, DispatchArgs& a, std::string TabItem::*field) {
  auto& tab = *static_cast<TabItem*>(p);
  if (!(k & kPuts)) return Variant(tab.*field);
  TabStripFace& face = ownerOf(tab);
  std::string v =
      field == &TabItem::key ? face.renameKey(tab.key, a.putValue()) : a.putValue().toText();
  tab.*field = std::move(v);
  if (field == &TabItem::caption) face.updateTab(tab);
  return Variant();
}

Variant tabPlace(void* p, int which) {
  auto& tab = *static_cast<TabItem*>(p);
  TabStripFace& face = ownerOf(tab);
  return face.placeOf(face.tabRect(tab), which);
}

const DispatchTable& TabItem::dispatchTable() {
  static const DispatchTable t{
      {"Caption", DISPID_VALUE, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return tabText(p, k, a, &TabItem::caption);
       }},
      {"Key", 1, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return tabText(p, k, a, &TabItem::key); }},
      {"ToolTipText", 2, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return tabText(p, k, a, &TabItem::toolTip);
       }},
      {"Tag", 3, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         auto& tab = *static_cast<TabItem*>(p);
         if (!(k & kPuts)) return tab.tag;
         tab.tag = a.putValue();
         return Variant();
       }},
      {"Image", 4, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         auto& tab = *static_cast<TabItem*>(p);
         if (!(k & kPuts)) return tab.image;
         tab.image = a.putValue();
         ownerOf(tab).updateTab(tab);
         return Variant();
       }},
      {"Index", 5, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         auto& tab = *static_cast<TabItem*>(p);
         return Variant(static_cast<std::int32_t>(ownerOf(tab).positionOf(&tab) + 1));
       }},
      {"Selected", 6, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         auto& tab = *static_cast<TabItem*>(p);
         TabStripFace& face = ownerOf(tab);
         const std::size_t at = face.positionOf(&tab);
         if (!(k & kPuts)) return Variant(static_cast<int>(at) == face.current());
         if (a.putValue().toBool()) face.select(at);
         return Variant();
       }},
      {"Left", 7, kGet, 0, 0, [](void* p, std::uint16_t, DispatchArgs&) { return tabPlace(p, 0); }},
      {"Top", 8, kGet, 0, 0, [](void* p, std::uint16_t, DispatchArgs&) { return tabPlace(p, 1); }},
      {"Width", 9, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return tabPlace(p, 2); }},
      {"Height", 10, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return tabPlace(p, 3); }},
  };
  return t;
}

struct TabStripMembers {
  using F = TabStripFace;
  static F& face(void* p) { return IntrinsicControl::self<F>(p); }
  static Variant client(void* p, int which) {
    F& f = face(p);
    return f.placeOf(f.clientArea(), which);
  }
  static Variant selectedItem(void* p, std::uint16_t k, DispatchArgs& a) {
    F& f = face(p);
    if (!(k & kPuts)) return Variant::dispatch(f.selected());
    const Variant v = a.putValue();
    Unknown* object = v.objectPtr();
    for (std::size_t i = 0; i < f.tabs_.size(); ++i)
      if (object && static_cast<Unknown*>(static_cast<IDispatch*>(f.tabs_[i].get())) ==
                        query<Unknown>(object).get()) {
        f.select(i);
        return Variant();
      }
    IntrinsicControl::invalidValue("SelectedItem");
  }
};

const DispatchTable& TabStripFace::table() const {
  using M = TabStripMembers;
  using F = TabStripFace;
  static const DispatchMember own[] = {
      {"Tabs", 0, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         auto tabs = makeObject<Tabs>();
         tabs->face = ComPtr<F>(&self<F>(p));
         return Variant::dispatch(tabs);
       }},
      {"SelectedItem", 1, kGetPut, 0, 0, &M::selectedItem},
      {"ClientLeft", 2, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return M::client(p, 0); }},
      {"ClientTop", 3, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return M::client(p, 1); }},
      {"ClientWidth", 4, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return M::client(p, 2); }},
      {"ClientHeight", 5, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return M::client(p, 3); }},
      {"Style", 6, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = M::face(p);
         if (!(k & kPuts)) return Variant(f.style());
         f.setStyle(a.putValue().toI4());
         return Variant();
       }},
      {"Placement", 7, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = M::face(p);
         if (!(k & kPuts)) return Variant(std::int32_t{(styleOf(f.hwnd_) & TCS_BOTTOM) ? 1 : 0});
         f.setPlacement(a.putValue().toI4());
         return Variant();
       }},
      {"MultiRow", 8, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = M::face(p);
         if (!(k & kPuts)) return Variant((styleOf(f.hwnd_) & TCS_MULTILINE) != 0);
         f.setStyleBits(TCS_MULTILINE, a.putValue().toBool());
         return Variant();
       }},
      {"TabWidthStyle", 9, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = M::face(p);
         if (!(k & kPuts)) return Variant(f.tabWidthStyle_);
         f.setTabWidthStyle(a.putValue().toI4());
         return Variant();
       }},
      {"TabFixedWidth", 10, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = M::face(p);
         if (!(k & kPuts)) return Variant(f.fixedWidth_);
         f.setFixedWidth(a.putValue().toR8());
         return Variant();
       }},
      {"ImageList", 11, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = M::face(p);
         if (!(k & kPuts)) return Variant::dispatch(f.imageList_);
         f.setImageList(a.putValue());
         return Variant();
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createTabStrip(const Iid& iid, void** out) {
  ui::registerTabControlClass();
  return createInstance<TabStripFace>(iid, out);
}

}  // namespace plat::ui_detail
