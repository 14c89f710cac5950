#include "platform/ui/control_host.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"

namespace plat {
namespace {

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

class ControlHost::Site final : public Implements<IControlSite> {
 public:
  Site(ControlHost* host, IDispatch* extender, std::string name)
      : host_(host), extender_(extender), name_(std::move(name)) {}
  AmbientProperties Ambient() override { return host_ ? host_->ambient_ : AmbientProperties{}; }
  void PropertyChanged(std::string_view) override {
    if (host_) host_->dirty_ = true;
  }
  ComPtr<IDispatch> Extender() override { return host_ ? extender_ : nullptr; }
  void RaiseEvent(const ControlEvent& event, std::span<Variant> args) override {
    if (host_) host_->raise(name_, event, args);
  }
  void detach() {
    host_ = nullptr;
    extender_ = nullptr;
  }

 private:
  ControlHost* host_;
  // The host's entry holds the extender (which holds the control): no counted cycle.
  IDispatch* extender_;
  std::string name_;
};

class ControlHost::ExtenderObject final : public Implements<IDispatch> {
 public:
  ExtenderObject(ControlHost* host, std::string name, ComPtr<IHostedControl> control)
      : host_(host), name_(std::move(name)), control_(std::move(control)) {}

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

 private:
  static ExtenderObject& self(void* p) { return *static_cast<ExtenderObject*>(p); }
  ControlHost& host() const {
    if (!host_) raiseError(91, "Extender", "Object variable or With block variable not set");
    return *host_;
  }
  // Left (0), Top (1), Width (2) or Height (3), read or written in the container's scale.
  static Variant place(void* p, std::uint16_t kind, DispatchArgs& args, int which) {
    ExtenderObject& e = self(p);
    ControlHost& h = e.host();
    double v[4] = {h.Left(e.name_), h.Top(e.name_), h.Width(e.name_), h.Height(e.name_)};
    if (kind != DISPATCH_PROPERTYPUT) return Variant(v[which]);
    v[which] = args.putValue().toR8();
    h.Move(e.name_, v[0], v[1], v[2], v[3]);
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
           h.Move(e.name_, a.value(0).toR8(), a.value(1, Variant(h.Top(e.name_))).toR8(),
                  a.value(2, Variant(h.Width(e.name_))).toR8(),
                  a.value(3, Variant(h.Height(e.name_))).toR8());
           return Variant();
         }},
        {"Visible", b + 7, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           if (k != DISPATCH_PROPERTYPUT) return Variant(e.host().Visible(e.name_));
           e.host().Visible(e.name_, a.putValue().toBool());
           return Variant();
         }},
        {"ZOrder", b + 8, DISPATCH_METHOD, 0, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           e.host().ZOrder(e.name_, a.value(0, Variant(std::int32_t{0})).toI4());
           return Variant();
         }},
        {"TabIndex", b + 9, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           if (k != DISPATCH_PROPERTYPUT)
             return Variant(static_cast<std::int32_t>(e.host().TabIndex(e.name_)));
           e.host().TabIndex(e.name_, a.putValue().toI4());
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
           return text(p, k, a, &ExtenderObject::toolTipText_);
         }},
        {"Enabled", b + 14, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           const HWND h = e.host().entry(e.name_).hwnd;
           if (k != DISPATCH_PROPERTYPUT) return Variant(IsWindowEnabled(h));
           EnableWindow(h, a.putValue().toBool());
           return Variant();
         }},
        {"TabStop", b + 15, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           ExtenderObject& e = self(p);
           if (k != DISPATCH_PROPERTYPUT) return Variant(e.tabStop_);
           e.tabStop_ = a.putValue().toBool();
           setTabStopStyle(e.host().entry(e.name_).hwnd, e.tabStop_);
           return Variant();
         }},
        {"Index", b + 13, get, 0, 0,
         [](void*, std::uint16_t, DispatchArgs&) -> Variant {
           raiseError(343, "Extender", "Object not an array");
         }},
        {"Default", b + 40, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           return formButton(self(p).host().entry(self(p).name_).hwnd, k, a, true);
         }},
        {"Cancel", b + 41, getPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           return formButton(self(p).host().entry(self(p).name_).hwnd, k, a, false);
         }},
        {"SetFocus", b + 42, DISPATCH_METHOD, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           ui::focusControl(self(p).host().entry(self(p).name_).hwnd);
           return Variant();
         }},
    };
    return t;
  }

  ControlHost* host_;
  std::string name_;
  ComPtr<IHostedControl> control_;
  std::string tag_;
  std::string toolTipText_;
  bool tabStop_ = true;
};

namespace {

bool sameName(std::string_view a, std::string_view b) { return equalsNoCaseAscii(a, b); }

}  // namespace

ControlHost::ControlHost(HWND container, const ScaleSpace* scale)
    : container_(container), scale_(scale ? scale : &twips_) {}

ControlHost::~ControlHost() {
  std::vector<HWND> windows;
  while (!entries_.empty()) {
    Entry e = std::move(entries_.back());
    entries_.pop_back();
    windows.push_back(e.hwnd);
    e.site->detach();
    if (e.extender) e.extender->detach();
    if (e.control) e.control->SetSite(nullptr);
  }
  for (HWND h : windows) DestroyWindow(h);
}

std::size_t ControlHost::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (sameName(entries_[i].name, name)) return i;
  return std::string_view::npos;
}

IHostedControl* ControlHost::Add(std::string_view progId, std::string_view name,
                                 IPropertyBag* saved) {
  if (name.empty() || indexOf(name) != std::string_view::npos)
    raiseError(727, "Controls",
               "There is already a control with the name '" + std::string(name) + "'");
  ComPtr<IHostedControl> control = createObject<IHostedControl>(progId);
  auto extender = makeObject<ExtenderObject>(this, std::string(name), control);
  auto site = makeObject<Site>(this, extender.get(), std::string(name));
  Entry e{std::string(name), control, site, extender, 0};
  try {
    control->SetSite(site.get());
    e.hwnd = control->CreateControlWindow(container_);
    if (e.hwnd) ShowWindow(e.hwnd, SW_HIDE);
    if (saved) {
      ControlPropertyBag bag(saved);
      control->ReadProperties(bag);
    } else {
      control->InitProperties();
    }
  } catch (...) {
    site->detach();
    control->SetSite(nullptr);
    const HWND h = e.hwnd;
    e = Entry{};
    extender->detach();
    extender = nullptr;
    control = nullptr;
    if (h) DestroyWindow(h);
    throw;
  }
  tabOrder_.push_back(e.name);
  setTabStopStyle(e.hwnd, true);
  entries_.push_back(std::move(e));
  publishTabOrder();
  return control.get();
}

void ControlHost::Remove(std::string_view name) {
  const std::size_t i = indexOf(name);
  if (i == std::string_view::npos)
    raiseError(730, "Controls", "Control '" + std::string(name) + "' not found");
  Entry e = std::move(entries_[i]);
  std::erase_if(tabOrder_, [&](const std::string& n) { return sameName(n, name); });
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  publishTabOrder();
  if (e.hwnd) ShowWindow(e.hwnd, SW_HIDE);
  e.site->detach();
  e.extender->detach();
  e.control->SetSite(nullptr);
  const HWND h = e.hwnd;
  e.extender = nullptr;
  e.control = nullptr;  // Terminate, when this was the last reference
  if (h) DestroyWindow(h);
}

IHostedControl* ControlHost::Item(std::string_view name) const {
  const std::size_t i = indexOf(name);
  if (i == std::string_view::npos)
    raiseError(730, "Controls", "Control '" + std::string(name) + "' not found");
  return entries_[i].control.get();
}

IHostedControl* ControlHost::Item(std::size_t index) const {
  if (index >= entries_.size()) raiseError(9, "Controls", "Subscript out of range");
  return entries_[index].control.get();
}

HWND ControlHost::windowOf(std::string_view name) const {
  const std::size_t i = indexOf(name);
  return i == std::string_view::npos ? 0 : entries_[i].hwnd;
}

ComPtr<IDispatch> ControlHost::Extender(std::string_view name) const {
  return entry(name).extender;
}

const ControlHost::Entry& ControlHost::entry(std::string_view name) const {
  const std::size_t i = indexOf(name);
  if (i == std::string_view::npos)
    raiseError(730, "Controls", "Control '" + std::string(name) + "' not found");
  return entries_[i];
}

RECT ControlHost::rectOf(std::string_view name) const {
  RECT r;
  if (!GetWindowRectInParent(entry(name).hwnd, &r)) r = RECT{};
  return r;
}

double ControlHost::Left(std::string_view name) const {
  return scale_->fromPixelX(rectOf(name).left);
}

double ControlHost::Top(std::string_view name) const {
  return scale_->fromPixelY(rectOf(name).top);
}

double ControlHost::Width(std::string_view name) const {
  return scale_->scaleX(rectOf(name).width(), vbPixels, scale_->scaleMode());
}

double ControlHost::Height(std::string_view name) const {
  return scale_->scaleY(rectOf(name).height(), vbPixels, scale_->scaleMode());
}

void ControlHost::Move(std::string_view name, double left, double top, double width,
                       double height) {
  const HWND h = entry(name).hwnd;
  const double w = scale_->scaleX(width, scale_->scaleMode(), vbPixels);
  const double ht = scale_->scaleY(height, scale_->scaleMode(), vbPixels);
  if (w < 0 || ht < 0) raiseError(380, "Move", "Invalid property value");
  MoveWindow(h, scale_->pixelX(left), scale_->pixelY(top), static_cast<int>(std::lround(w)),
             static_cast<int>(std::lround(ht)));
}

bool ControlHost::Visible(std::string_view name) const {
  return (GetWindowLongPtr(entry(name).hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ControlHost::Visible(std::string_view name, bool on) {
  ShowWindow(entry(name).hwnd, on ? SW_SHOW : SW_HIDE);
}

void ControlHost::ZOrder(std::string_view name, int position) {
  const HWND h = entry(name).hwnd;
  if (position != 0 && position != 1) raiseError(5, "ZOrder", "Invalid procedure call or argument");
  SetWindowPos(h, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int ControlHost::TabIndex(std::string_view name) const {
  (void)entry(name);
  for (std::size_t i = 0; i < tabOrder_.size(); ++i)
    if (sameName(tabOrder_[i], name)) return static_cast<int>(i);
  return -1;
}

void ControlHost::TabIndex(std::string_view name, int index) {
  if (index < 0) raiseError(380, "TabIndex", "Invalid property value");
  const int from = TabIndex(name);
  std::string moved = std::move(tabOrder_[static_cast<std::size_t>(from)]);
  tabOrder_.erase(tabOrder_.begin() + from);
  const std::size_t to = std::min<std::size_t>(static_cast<std::size_t>(index), tabOrder_.size());
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  publishTabOrder();
}

void ControlHost::publishTabOrder() const {
  for (std::size_t i = 0; i < tabOrder_.size(); ++i)
    if (auto* d = ui_detail::windowData(entry(tabOrder_[i]).hwnd))
      d->tabIndex = static_cast<int>(i);
}

std::vector<std::string> ControlHost::names() const {
  std::vector<std::string> r;
  for (const Entry& e : entries_) r.push_back(e.name);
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

void ControlHost::setHandler(std::string_view control, std::string_view event,
                             ControlEventHandler handler) {
  std::erase_if(handlers_, [&](const Handler& h) {
    return sameName(h.control, control) && sameName(h.event, event);
  });
  if (handler) handlers_.push_back({std::string(control), std::string(event), std::move(handler)});
}

void ControlHost::raise(std::string_view control, const ControlEvent& event,
                        std::span<Variant> args) {
  // Each handler works on a copy; only the by-reference arguments come back.
  const auto call = [&](const auto& fn, auto&&... names) {
    std::vector<Variant> work(args.begin(), args.end());
    fn(names..., std::span<Variant>(work));
    for (std::size_t i = 0; i < args.size() && i < 32; ++i)
      if (event.byRefMask & (1u << i)) args[i] = work[i];
  };
  ControlEventHandler typed;
  for (const Handler& h : handlers_)
    if (sameName(h.control, control) && sameName(h.event, event.name)) typed = h.fn;
  if (typed) call(typed);
  if (objectEvent_) {
    const ObjectEventHandler generic = objectEvent_;  // a handler may replace it
    call(generic, control, event.name);
  }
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

void ControlHost::setDisplayName(std::string_view name) {
  if (ambient_.DisplayName == name) return;
  ambient_.DisplayName = std::string(name);
  ambientChanged("DisplayName");
}

}  // namespace plat
