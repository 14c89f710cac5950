#include "platform/ui/control_host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/pre_translate.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

// Left (0), Top (1), Width (2) or Height (3) of a control's rectangle (pixels, in its
// container) in the container's scale.
double placeIn(const ScaleSpace& s, const RECT& r, int which) {
  switch (which) {
    case 0: return s.fromPixelX(r.left);
    case 1: return s.fromPixelY(r.top);
    case 2: return s.scaleX(r.width(), vbPixels, s.scaleMode());
    default: return s.scaleY(r.height(), vbPixels, s.scaleMode());
  }
}

// Default and Cancel of a control that can be a button (it answers WM_GETDLGCODE with
// DLGC_BUTTON): one of each per form, so setting one clears the one before.
Variant formButton(HWND h, std::uint16_t kind, DispatchArgs& args, bool isDefault) {
  HWND form = h;
  while (form && (static_cast<DWORD>(GetWindowLongPtr(form, GWL_STYLE)) & WS_CHILD))
    form = GetParent(form);
  const HWND current = isDefault ? ui::defaultButton(form) : ui::cancelButton(form);
  if (kind != DISPATCH_PROPERTYPUT) return Variant(h && current == h);
  if (!(SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
    raiseError(438, "Extender", "Object doesn't support this property or method");
  const bool on = args.putValue().toBool();
  if (on || current == h)
    (isDefault ? ui::setDefaultButton : ui::setCancelButton)(form, on ? h : 0);
  return Variant();
}

// A control's TabStop is its window's WS_TABSTOP, which the focus code reads.
void setTabStopStyle(HWND h, bool on) {
  if (!h) return;
  const auto style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  SetWindowLongPtr(h, GWL_STYLE,
                   static_cast<LONG_PTR>(on ? style | WS_TABSTOP : style & ~WS_TABSTOP));
}

}  // namespace

// The control's way to its container, and the container's event sink: an event raised by
// identifier is named by the control's event table.
class ControlHost::Site final : public Implements<IControlSite, IDispatch> {
 public:
  Site(ControlHost* host, IDispatch* extender, std::string name, int index)
      : host_(host), extender_(extender), name_(std::move(name)), index_(index) {}
  AmbientProperties Ambient() override {
    if (!host_) return AmbientProperties{};
    AmbientProperties a = host_->ambient_;
    a.DisplayName = name_;
    return a;
  }
  void PropertyChanged(std::string_view) override {
    if (host_) host_->dirty_ = true;
  }
  ComPtr<IDispatch> Extender() override { return host_ ? extender_ : nullptr; }
  void RaiseEvent(const ControlEvent& event, std::span<Variant> args) override {
    // A handler may remove the control (and so its site) or end the host.
    const ComPtr<Site> keep(this);
    if (host_) host_->raise(name_, index_, event, args);
  }
  HRESULT GetIDsOfNames(std::string_view name, DispId* id) override {
    if (!id) return E_POINTER;
    const ControlEvent* e = findEvent(events_, name);
    *id = e ? e->dispId : DISPID_UNKNOWN;
    return e ? S_OK : DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DispId id, std::uint16_t, std::vector<Variant>& args, Variant*) override {
    const ControlEvent* e = findEvent(events_, id);
    if (!e) return DISP_E_MEMBERNOTFOUND;
    return boundary([&] { RaiseEvent(*e, args); });
  }
  void detach() {
    host_ = nullptr;
    extender_ = nullptr;
  }
  void setEvents(EventTable events) { events_ = events; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }

 private:
  ControlHost* host_;
  // The host's entry holds the extender (which holds the control): no counted cycle.
  IDispatch* extender_;
  std::string name_;
  int index_;
  EventTable events_;
};

class ControlHost::ExtenderObject final : public Implements<IDispatch> {
 public:
  ExtenderObject(ControlHost* host, std::string name, int index, ComPtr<IHostedControl> control)
      : host_(host), name_(std::move(name)), index_(index), control_(std::move(control)) {}

  HRESULT GetIDsOfNames(std::string_view name, DispId* id) override {
    if (!id) return E_POINTER;
    if (table().idOfName(name, id) == S_OK) return S_OK;
    if (auto d = query<IDispatch>(control_.get())) return d->GetIDsOfNames(name, id);
    *id = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DispId id, std::uint16_t flags, std::vector<Variant>& args,
                 Variant* result) override {
    if (table().find(id)) return table().invoke(this, id, flags, args, result);
    if (auto d = query<IDispatch>(control_.get())) return d->Invoke(id, flags, args, result);
    return DISP_E_MEMBERNOTFOUND;
  }
  void detach() { host_ = nullptr; }
  IHostedControl* control() const { return control_.get(); }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // Where the host last found this extender's entry: entryOf looks there first (an entry
  // counts only while it holds this extender).
  std::size_t& lastPosition() const { return lastPosition_; }

 private:
  static ExtenderObject& self(void* p) { return *static_cast<ExtenderObject*>(p); }
  ControlHost& host() const {
    if (!host_) raiseError(91, "Extender", "Object variable or With block variable not set");
    return *host_;
  }
  const Entry& entry() const { return host().entryOf(this); }
  // Left (0), Top (1), Width (2) or Height (3), read or written in the container's scale.
  static Variant place(void* p, std::uint16_t kind, DispatchArgs& args, int which) {
    ExtenderObject& e = self(p);
    ControlHost& h = e.host();
    const Entry& en = e.entry();
    if (kind != DISPATCH_PROPERTYPUT) return Variant(h.place(en, which));
    // A put moves by the other three as they are: the scale and the rectangle looked up once.
    const ScaleSpace& s = h.scaleOf(en);
    const RECT r = h.rectOf(en);
    double v[4] = {placeIn(s, r, 0), placeIn(s, r, 1), placeIn(s, r, 2), placeIn(s, r, 3)};
    v[which] = args.putValue().toR8();
    h.move(en, v[0], v[1], v[2], v[3]);
    return Variant();
  }
  static Variant text(void* p, std::uint16_t kind, DispatchArgs& args,
                      std::string ExtenderObject::*field) {
    ExtenderObject& e = self(p);
    if (kind != DISPATCH_PROPERTYPUT) return Variant(e.*field);
    e.*field = args.putValue().toText();
    return Variant();
  }
  static const DispatchTable& table() {
    constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
    constexpr std::uint16_t getPutRef = getPut | DISPATCH_PROPERTYPUTREF;
    constexpr DispId b = kExtenderDispIdBase;
    static const DispatchTable t{
        {"Name", b + 1, get, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) { return Variant(self(p).name_); }},
        {"Left", b + 2, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) { return place(p, k, a, 0); }},
        {"Top", b + 3, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) { return place(p, k, a, 1); }},
        {"Width", b + 4, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) { return place(p, k, a, 2); }},
        {"Height", b + 5, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) { return place(p, k, a, 3); }},
        {"Move", b + 6, DISPATCH_METHOD, 1, 4,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           ControlHost& h = e.host();
           const Entry& en = e.entry();
           h.move(en, a.value(0).toR8(), a.value(1, Variant(h.place(en, 1))).toR8(),
                  a.value(2, Variant(h.place(en, 2))).toR8(),
                  a.value(3, Variant(h.place(en, 3))).toR8());
           return Variant();
         }},
        {"Visible", b + 7, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           if (k != DISPATCH_PROPERTYPUT) return Variant(e.host().visible(e.entry()));
           e.host().show(e.entry(), a.putValue().toBool());
           return Variant();
         }},
        {"ZOrder", b + 8, DISPATCH_METHOD, 0, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           const int position = a.value(0, Variant(std::int32_t{0})).toI4();
           if (position != 0 && position != 1)
             raiseError(5, "ZOrder", "Invalid procedure call or argument");
           self(p).host().zOrder(self(p).entry(), position);
           return Variant();
         }},
        {"TabIndex", b + 9, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           ControlHost& h = e.host();
           const Site* s = e.entry().site.get();
           if (k != DISPATCH_PROPERTYPUT) return Variant(std::int32_t{h.tabIndexOf(s)});
           h.setTabIndex(s, a.putValue().toI4());
           return Variant();
         }},
        {"Object", b + 10, get, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           return Variant(ComPtr<Unknown>(self(p).control_.get()));
         }},
        {"Tag", b + 11, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           return text(p, k, a, &ExtenderObject::tag_);
         }},
        {"ToolTipText", b + 12, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           const Variant r = text(p, k, a, &ExtenderObject::toolTipText_);
           ExtenderObject& e = self(p);
           if (k == DISPATCH_PROPERTYPUT && e.host_) {  // the window shows it (tooltip.h)
             const Entry& en = e.entry();
             if (en.hwnd)
               ui::setToolTipText(en.hwnd, e.toolTipText_);
             else if (en.windowless)
               ui::setToolTipText(en.windowless, e.toolTipText_);
           }
           return r;
         }},
        {"Index", b + 13, get, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
           const int index = self(p).index_;
           if (index == kNoIndex) raiseError(343, "Extender", "Object not an array");
           return Variant(static_cast<std::int16_t>(index));
         }},
        {"Enabled", b + 14, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           const Entry& en = e.entry();
           if (!en.hwnd) {  // a control without a window answers its own, or the extender keeps it
             DispId own = 0;
             if (auto d = query<IDispatch>(e.control_.get());
                 d && d->GetIDsOfNames("Enabled", &own) == S_OK)
               return k == DISPATCH_PROPERTYPUT
                          ? (putProperty(d.get(), "Enabled", a.putValue()), Variant())
                          : getProperty(d.get(), "Enabled");
             if (k != DISPATCH_PROPERTYPUT) return Variant(en.enabled);
             const_cast<Entry&>(en).enabled = a.putValue().toBool();
             return Variant();
           }
           if (k != DISPATCH_PROPERTYPUT) return Variant(IsWindowEnabled(en.hwnd));
           EnableWindow(en.hwnd, a.putValue().toBool());
           return Variant();
         }},
        {"TabStop", b + 15, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           if (k != DISPATCH_PROPERTYPUT) return Variant(e.tabStop_);
           e.tabStop_ = a.putValue().toBool();
           setTabStopStyle(e.entry().hwnd, e.tabStop_);
           return Variant();
         }},
        {"Container", b + 16, getPutRef, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           if (k == DISPATCH_PROPERTYGET) return e.host().containerOf(e.entry());
           e.host().setContainer(e.entry(), a.putValue());
           return Variant();
         }},
        {"Parent", b + 17, get, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           ControlHost& h = self(p).host();
           return h.parent_ ? Variant(ComPtr<Unknown>(h.parent_)) : Variant(ComPtr<Unknown>());
         }},
        {"Default", b + 40, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           return formButton(self(p).entry().hwnd, k, a, true);
         }},
        {"Cancel", b + 41, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           return formButton(self(p).entry().hwnd, k, a, false);
         }},
        {"SetFocus", b + 42, DISPATCH_METHOD, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           ui::focusControl(self(p).entry().hwnd);
           return Variant();
         }},
    };
    return t;
  }

  ControlHost* host_;
  std::string name_;
  int index_;
  ComPtr<IHostedControl> control_;
  std::string tag_;
  std::string toolTipText_;
  bool tabStop_ = true;
  mutable std::size_t lastPosition_ = std::string_view::npos;
};

namespace {

Unknown* identity(Unknown* p) { return p ? query<Unknown>(p).get() : nullptr; }

std::string elementText(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

}  // namespace

ControlHost::ControlHost(HWND container, const ScaleSpace* scale)
    : container_(container), scale_(scale ? scale : &twips_) {
  ui::registerIntrinsicControls();
}

ControlHost::~ControlHost() {
  std::vector<HWND> windows;
  while (!entries_.empty()) {
    unindexEntry(entries_.size() - 1);
    Entry e = std::move(entries_.back());
    entries_.pop_back();
    windows.push_back(e.hwnd);
    if (e.windowless && e.shown) removeWindowless(e.container, e.windowless);
    e.site->detach();
    if (e.extender) e.extender->detach();
    if (e.hwnd) ui::setPreTranslation(e.hwnd, nullptr);
    if (e.control) e.control->SetSite(nullptr);
  }
  for (HWND h : windows) DestroyWindow(h);
}

void ControlHost::indexEntry(std::size_t i) { positions_.emplace(entries_[i].name, i); }

void ControlHost::unindexEntry(std::size_t i) {
  auto [at, end] = positions_.equal_range(entries_[i].name);
  for (; at != end; ++at)
    if (at->second == i) {
      positions_.erase(at);
      break;
    }
  if (i + 1 == entries_.size()) return;
  for (auto& [name, position] : positions_)
    if (position > i) --position;
}

std::size_t ControlHost::find(std::string_view name, int index) const {
  // Names and indexes are unique together (Add refuses another).
  auto [at, end] = positions_.equal_range(name);
  for (; at != end; ++at)
    if (entries_[at->second].index == index) return at->second;
  return std::string_view::npos;
}

const ControlHost::Entry& ControlHost::entry(std::string_view name, int index) const {
  const std::size_t i = find(name, index);
  if (i != std::string_view::npos) return entries_[i];
  const bool array = !indexesOf(name).empty();
  if (index == kNoIndex && array)
    raiseError(343, "Controls", "'" + std::string(name) + "' is a control array: give an index");
  if (index != kNoIndex && !array && find(name, kNoIndex) != std::string_view::npos)
    raiseError(343, "Controls", "Object not an array");
  if (index != kNoIndex && array)
    raiseError(340, "Controls",
               "Control array element '" + std::to_string(index) + "' doesn't exist");
  raiseError(730, "Controls", "Control '" + std::string(name) + "' not found");
}

const ControlHost::Entry& ControlHost::entryOf(const ExtenderObject* extender) const {
  if (adding_ && adding_->extender.get() == extender) return *adding_;
  std::size_t& last = extender->lastPosition();
  if (last < entries_.size() && entries_[last].extender.get() == extender) return entries_[last];
  if (const std::size_t i = find(extender->name(), extender->index());
      i != std::string_view::npos && entries_[i].extender.get() == extender) {
    last = i;
    return entries_[i];
  }
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].extender.get() == extender) {
      last = i;
      return entries_[i];
    }
  raiseError(91, "Extender", "Object variable or With block variable not set");
}

std::vector<int> ControlHost::indexesOf(std::string_view name) const {
  std::vector<int> r;
  for (auto [at, end] = positions_.equal_range(name); at != end; ++at)
    if (const int index = entries_[at->second].index; index != kNoIndex) r.push_back(index);
  std::sort(r.begin(), r.end());
  return r;
}

HWND ControlHost::containerWindow(std::string_view name, int index) const {
  if (name.empty()) return container_;
  const Entry& c = entry(name, index);
  if (!query<IControlContainer>(c.control.get()) || !c.hwnd)
    raiseError(5, "Controls", "'" + c.name + "' cannot hold controls");
  return c.hwnd;
}

const ScaleSpace& ControlHost::scaleOf(const Entry& e) const { return scaleIn(e.container); }

const ScaleSpace& ControlHost::scaleIn(HWND container) const {
  if (container == container_) return *scale_;
  // A window is one control's: the entry that had it last time is looked at first.
  if (container && lastContainer_ < entries_.size() && entries_[lastContainer_].hwnd == container)
    if (auto holder = query<IControlContainer>(entries_[lastContainer_].control.get()))
      return holder->ContainerScale();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].hwnd == container)
      if (auto holder = query<IControlContainer>(entries_[i].control.get())) {
        lastContainer_ = i;
        return holder->ContainerScale();
      }
  return *scale_;
}

IHostedControl* ControlHost::Add(std::string_view progId, std::string_view name,
                                 IPropertyBag* saved) {
  AddOptions options;
  options.saved = saved;
  return Add(progId, name, options);
}

IHostedControl* ControlHost::Add(std::string_view progId, std::string_view name,
                                 const AddOptions& options) {
  const int index = options.index;
  if (index != kNoIndex && (index < 0 || index > 32767))
    raiseError(380, "Controls", "Invalid property value");
  bool used = name.empty();
  for (auto [at, end] = positions_.equal_range(name); at != end; ++at)
    if (const Entry& e = entries_[at->second];
        index == kNoIndex || e.index == kNoIndex || e.index == index) {
      used = true;
      if (index != kNoIndex && e.index == index)
        raiseError(360, "Controls", "Object already loaded");
    }
  if (used)
    raiseError(727, "Controls",
               "There is already a control with the name '" + std::string(name) + "'");
  const HWND parent = containerWindow(options.container, options.containerIndex);
  ComPtr<IHostedControl> control = createObject<IHostedControl>(progId);
  auto extender = makeObject<ExtenderObject>(this, std::string(name), index, control);
  auto site = makeObject<Site>(this, extender.get(), std::string(name), index);
  Entry e{std::string(name),
          index,
          options.designed,
          std::string(progId),
          control,
          site,
          extender,
          0,
          parent,
          {}};
  if (auto events = query<IControlEvents>(control.get())) e.events = events->Events();
  site->setEvents(e.events);
  try {
    control->SetSite(site.get());
    e.hwnd = control->CreateControlWindow(parent);
    if (!e.hwnd) {
      e.windowless = dynamic_cast<WindowlessControl*>(control.get());
      if (options.place) e.place = *options.place;
    }
    if (e.hwnd) {
      if (auto translation = query<IPreTranslateMessage>(control.get()))
        ui::setPreTranslation(e.hwnd, translation.get());
      ShowWindow(e.hwnd, SW_HIDE);
      SetWindowPos(e.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      if (const RECT* r = options.place)
        MoveWindow(e.hwnd, r->left, r->top, r->width(), r->height());
    }
    // The control may place itself as it reads its properties (an image takes its picture's
    // size, a line its ends): its extender answers for the entry being added.
    struct Adding {
      const Entry*& slot;
      const Entry* before;
      ~Adding() { slot = before; }
    } adding{adding_, adding_};
    adding_ = &e;
    if (options.saved) {
      ControlPropertyBag bag(options.saved);
      control->ReadProperties(bag);
    } else {
      control->InitProperties();
    }
  } catch (...) {
    site->detach();
    if (e.hwnd) ui::setPreTranslation(e.hwnd, nullptr);
    control->SetSite(nullptr);
    const HWND h = e.hwnd;
    e = Entry{};
    extender->detach();
    extender = nullptr;
    control = nullptr;
    if (h) DestroyWindow(h);
    throw;
  }
  tabOrder_.push_back(site.get());
  setTabStopStyle(e.hwnd, true);
  entries_.push_back(std::move(e));
  indexEntry(entries_.size() - 1);
  // Last in the tab order: every other entry keeps its place, only the new one is published.
  publishTabIndex(entries_.back(), static_cast<int>(tabOrder_.size() - 1));
  return control.get();
}

IHostedControl* ControlHost::Load(std::string_view name, int index) {
  const std::vector<int> loaded = indexesOf(name);
  if (loaded.empty()) {
    if (find(name, kNoIndex) != std::string_view::npos)
      raiseError(343, "Controls", "Object not an array");
    raiseError(730, "Controls", "Control '" + std::string(name) + "' not found");
  }
  if (index < 0 || index > 32767) raiseError(380, "Controls", "Invalid property value");
  const Entry& from = entries_[find(name, loaded.front())];
  if (std::find(loaded.begin(), loaded.end(), index) != loaded.end())
    raiseError(360, "Controls", "Object already loaded");
  auto bag = makePropertyBag();
  ControlPropertyBag saved(bag.get());
  from.control->WriteProperties(saved);
  std::string containerName;
  int containerIndex = kNoIndex;
  for (const Entry& c : entries_)
    if (c.hwnd == from.container) containerName = c.name, containerIndex = c.index;
  const std::string progId = from.progId;
  const RECT place = rectOf(from);
  AddOptions options;
  options.container = containerName;
  options.containerIndex = containerIndex;
  options.saved = bag.get();
  options.index = index;
  IHostedControl* made = Add(progId, name, options);
  const Entry& e = entries_.back();
  if (e.hwnd) MoveWindow(e.hwnd, place.left, place.top, place.width(), place.height());
  if (e.windowless) const_cast<Entry&>(e).place = place;
  return made;
}

void ControlHost::Unload(std::string_view name, int index) {
  const Entry& e = entry(name, index);
  if (e.designed) raiseError(362, "Controls", "Can't unload controls created at design time");
  remove(find(name, index));
}

void ControlHost::Remove(std::string_view name) { remove(find(entry(name).name, kNoIndex)); }

void ControlHost::remove(std::size_t i) {
  unindexEntry(i);
  Entry e = std::move(entries_[i]);
  std::erase(tabOrder_, e.site.get());
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  publishTabOrder();
  show(e, false);
  e.site->detach();
  e.extender->detach();
  if (e.hwnd) ui::setPreTranslation(e.hwnd, nullptr);
  e.control->SetSite(nullptr);
  const HWND h = e.hwnd;
  e.extender = nullptr;
  e.control = nullptr;  // Terminate, when this was the last reference
  if (h) DestroyWindow(h);
}

IHostedControl* ControlHost::Item(std::string_view name) const { return entry(name).control.get(); }

IHostedControl* ControlHost::Item(std::string_view name, int index) const {
  return entry(name, index).control.get();
}

IHostedControl* ControlHost::Item(std::size_t index) const {
  if (index >= entries_.size()) raiseError(9, "Controls", "Subscript out of range");
  return entries_[index].control.get();
}

HWND ControlHost::windowOf(std::string_view name, int index) const {
  const std::size_t i = find(name, index);
  return i == std::string_view::npos ? 0 : entries_[i].hwnd;
}

ComPtr<IDispatch> ControlHost::Extender(std::string_view name, int index) const {
  return entry(name, index).extender;
}

ComPtr<IDispatch> ControlHost::extenderOfWindow(HWND h) const {
  if (!h) return nullptr;
  for (const Entry& e : entries_)
    if (e.hwnd == h) return e.extender;
  return nullptr;
}

RECT ControlHost::rectOf(const Entry& e) const {
  if (!e.hwnd) return e.place;
  RECT r;
  if (!GetWindowRectInParent(e.hwnd, &r)) r = RECT{};
  return r;
}

double ControlHost::place(const Entry& e, int which) const {
  return placeIn(scaleOf(e), rectOf(e), which);
}

void ControlHost::move(const Entry& e, double left, double top, double width, double height) {
  const ScaleSpace& s = scaleOf(e);
  const double w = s.scaleX(width, s.scaleMode(), vbPixels);
  const double ht = s.scaleY(height, s.scaleMode(), vbPixels);
  if (w < 0 || ht < 0) raiseError(380, "Move", "Invalid property value");
  const int x = s.pixelX(left), y = s.pixelY(top);
  // A place past the 32-bit range (a layout figure from a saved form) stops at its end.
  // A size that is no number is none.
  const auto edge = [](int from, double size) {
    if (std::isnan(size)) return from;
    return static_cast<int>(std::clamp(from + std::round(size),
                                       double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
  };
  const RECT r{x, y, edge(x, w), edge(y, ht)};
  if (!e.hwnd) {
    const_cast<Entry&>(e).place = r;
    if (e.windowless && e.shown) moveWindowless(e.container, e.windowless, r);
    return;
  }
  MoveWindow(e.hwnd, r.left, r.top, r.width(), r.height());
}

double ControlHost::Left(std::string_view name) const { return place(entry(name), 0); }
double ControlHost::Top(std::string_view name) const { return place(entry(name), 1); }
double ControlHost::Width(std::string_view name) const { return place(entry(name), 2); }
double ControlHost::Height(std::string_view name) const { return place(entry(name), 3); }

void ControlHost::Move(std::string_view name, double left, double top, double width,
                       double height) {
  move(entry(name), left, top, width, height);
}

bool ControlHost::visible(const Entry& e) const {
  if (!e.hwnd) return e.shown;
  return (GetWindowLongPtr(e.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ControlHost::show(const Entry& e, bool on) {
  if (e.hwnd) {
    // The user controls inside a control of another kind (a picture box) learn it from here.
    if (ShowWindow(e.hwnd, on ? SW_SHOW : SW_HIDE) != on && IsWindow(e.hwnd))
      ui_detail::tellDescendantsShown(e.hwnd);
    return;
  }
  if (on == e.shown) return;
  const_cast<Entry&>(e).shown = on;
  if (!e.windowless) return;
  if (on)
    addWindowless(e.container, e.windowless, e.place);
  else
    removeWindowless(e.container, e.windowless);
}

void ControlHost::zOrder(const Entry& e, int position) {
  if (position != 0 && position != 1) raiseError(5, "ZOrder", "Invalid procedure call or argument");
  if (e.hwnd)
    SetWindowPos(e.hwnd, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  else if (e.windowless && e.shown)
    zOrderWindowless(e.container, e.windowless, position);
}

bool ControlHost::Visible(std::string_view name) const { return visible(entry(name)); }

void ControlHost::Visible(std::string_view name, bool on) { show(entry(name), on); }

void ControlHost::ZOrder(std::string_view name, int position) { zOrder(entry(name), position); }

int ControlHost::tabIndexOf(const Site* site) const {
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), site);
  return at == tabOrder_.end() ? -1 : static_cast<int>(at - tabOrder_.begin());
}

void ControlHost::setTabIndex(const Site* site, int index) {
  if (index < 0) raiseError(380, "TabIndex", "Invalid property value");
  std::erase(tabOrder_, site);
  const std::size_t to = std::min<std::size_t>(static_cast<std::size_t>(index), tabOrder_.size());
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(to), site);
  publishTabOrder();
}

int ControlHost::TabIndex(std::string_view name) const {
  return tabIndexOf(entry(name).site.get());
}

void ControlHost::TabIndex(std::string_view name, int index) {
  setTabIndex(entry(name).site.get(), index);
}

void ControlHost::publishTabOrder() const {
  // Windowless controls take no focus: they keep their place in the order (a label's access key
  // passes the focus on from there).
  std::unordered_map<const Site*, const Entry*> placed;
  placed.reserve(entries_.size());
  for (const Entry& e : entries_) placed.emplace(e.site.get(), &e);
  for (std::size_t i = 0; i < tabOrder_.size(); ++i)
    if (const auto at = placed.find(tabOrder_[i]); at != placed.end())
      publishTabIndex(*at->second, static_cast<int>(i));
}

void ControlHost::publishTabIndex(const Entry& e, int index) {
  if (e.windowless) e.windowless->tabIndex = index;
  if (e.hwnd)
    if (auto* d = ui_detail::windowData(e.hwnd)) d->tabIndex = index;
}

Variant ControlHost::containerOf(const Entry& e) const {
  for (const Entry& c : entries_)
    if (c.hwnd && c.hwnd == e.container) return Variant(ComPtr<Unknown>(c.extender.get()));
  return Variant(ComPtr<Unknown>(parent_));
}

void ControlHost::setContainer(const Entry& e, const Variant& container) {
  Unknown* target = identity(container.objectPtr());
  HWND to = 0;
  if (target && target == identity(parent_)) to = container_;
  for (const Entry& c : entries_)
    if (target && (identity(c.extender.get()) == target || identity(c.control.get()) == target)) {
      if (query<IControlContainer>(c.control.get())) to = c.hwnd;
      break;
    }
  if (!to || to == e.hwnd || (e.hwnd && IsChild(e.hwnd, to)))
    raiseError(5, "Container", "Invalid procedure call or argument");
  if (to == e.container) return;
  if (!e.hwnd) {  // a windowless control moves to the top of the new container's ones
    const bool shown = e.shown;
    show(e, false);
    const_cast<Entry&>(e).container = to;
    show(e, shown);
    return;
  }
  if (!SetParent(e.hwnd, to)) raiseError(5, "Container", "Invalid procedure call or argument");
  const_cast<Entry&>(e).container = to;
  SetWindowPos(e.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::vector<std::string> ControlHost::names() const {
  std::vector<std::string> r;
  for (const Entry& e : entries_)
    r.push_back(e.index == kNoIndex ? e.name : elementText(e.name, e.index));
  return r;
}

void ControlHost::ambientChanged(std::string_view property) {
  // A handler may add or remove controls: tell the ones there now, by reference.
  std::vector<ComPtr<IHostedControl>> now;
  for (const Entry& e : entries_) now.push_back(e.control);
  for (auto& c : now) c->AmbientChanged(property);
}

void ControlHost::setUserMode(bool on) {
  if (ambient_.UserMode == on) return;
  ambient_.UserMode = on;
  ambientChanged("UserMode");
}

void ControlHost::setBackColor(COLORREF color) {
  if (ambient_.BackColor == color) return;
  ambient_.BackColor = color;
  ambientChanged("BackColor");
}

void ControlHost::setForeColor(COLORREF color) {
  if (ambient_.ForeColor == color) return;
  ambient_.ForeColor = color;
  ambientChanged("ForeColor");
}

void ControlHost::setFont(const FontSpec& font) {
  if (ambient_.Font == font) return;
  ambient_.Font = font;
  ambientChanged("Font");
}

void ControlHost::setHandler(std::string_view control, std::string_view event,
                             ControlEventHandler handler) {
  if (handler) {
    auto at = handlers_.find(control);
    if (at == handlers_.end()) at = handlers_.try_emplace(std::string(control)).first;
    auto slot = at->second.find(event);
    if (slot == at->second.end())
      at->second.emplace(std::string(event), std::move(handler));
    else
      slot->second = std::move(handler);
    return;
  }
  if (const auto at = handlers_.find(control); at != handlers_.end()) {
    if (const auto slot = at->second.find(event); slot != at->second.end()) at->second.erase(slot);
    if (at->second.empty()) handlers_.erase(at);
  }
}

void ControlHost::raise(const std::string& name, int index, const ControlEvent& raised,
                        std::span<Variant> args) {
  const std::weak_ptr<int> alive = life_;
  // An event raised without its arguments' description is described by the control's table.
  ControlEvent event = raised;
  bool described = !event.arguments.empty();
  if (!described) {
    const std::size_t i = find(name, index);
    if (i != std::string_view::npos)
      if (const ControlEvent* d = findEvent(entries_[i].events, event.name)) {
        event.name = d->name;
        event.arguments = d->arguments;
        event.byRefMask |= d->byRefMask;
        described = true;
      }
  }
  const bool indexed = index != kNoIndex;
  const std::size_t first = indexed ? 1 : 0;
  // Each handler works on a copy (an array's element hands its Index first); only the
  // by-reference arguments come back.
  const auto call = [&](const auto& fn, auto&&... names) {
    std::vector<Variant> work;
    work.reserve(args.size() + first);
    if (indexed) work.emplace_back(static_cast<std::int16_t>(index));
    work.insert(work.end(), args.begin(), args.end());
    fn(names..., std::span<Variant>(work));
    for (std::size_t i = 0; i < args.size() && i < 32; ++i)
      if (event.byRefMask & (1u << i)) args[i] = work[i + first];
  };
  ControlEventHandler typed;
  if (const auto at = handlers_.find(name); at != handlers_.end())
    if (const auto slot = at->second.find(event.name); slot != at->second.end())
      typed = slot->second;
  if (typed) {
    if (typed.signature && described) checkHandlerSignature(*typed.signature, event, indexed);
    call(typed);
    if (alive.expired()) return;  // the handler ended the host (its form unloaded)
  }
  if (objectEvent_) {
    const ObjectEventHandler generic = objectEvent_;  // a handler may replace it
    call(generic, std::string_view(name), event.name);
  }
}

}  // namespace plat
