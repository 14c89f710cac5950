#include "platform/ui/control_host.h"

#include "platform/base/ascii.h"
#include "platform/com/classes.h"

namespace plat {

class ControlHost::Site final : public Implements<IControlSite> {
 public:
  explicit Site(ControlHost* host) : host_(host) {}
  AmbientProperties Ambient() override { return host_ ? host_->ambient_ : AmbientProperties{}; }
  void PropertyChanged(std::string_view) override {
    if (host_) host_->dirty_ = true;
  }
  void detach() { host_ = nullptr; }

 private:
  ControlHost* host_;
};

namespace {

bool sameName(std::string_view a, std::string_view b) { return equalsNoCaseAscii(a, b); }

}  // namespace

ControlHost::ControlHost(HWND container) : container_(container) {}

ControlHost::~ControlHost() {
  std::vector<HWND> windows;
  while (!entries_.empty()) {
    Entry e = std::move(entries_.back());
    entries_.pop_back();
    windows.push_back(e.hwnd);
    e.site->detach();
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
  auto site = makeObject<Site>(this);
  Entry e{std::string(name), control, site, 0};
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
    control = nullptr;
    if (h) DestroyWindow(h);
    throw;
  }
  entries_.push_back(std::move(e));
  return control.get();
}

void ControlHost::Remove(std::string_view name) {
  const std::size_t i = indexOf(name);
  if (i == std::string_view::npos)
    raiseError(730, "Controls", "Control '" + std::string(name) + "' not found");
  Entry e = std::move(entries_[i]);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  if (e.hwnd) ShowWindow(e.hwnd, SW_HIDE);
  e.site->detach();
  e.control->SetSite(nullptr);
  const HWND h = e.hwnd;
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

void ControlHost::setDisplayName(std::string_view name) {
  if (ambient_.DisplayName == name) return;
  ambient_.DisplayName = std::string(name);
  ambientChanged("DisplayName");
}

}  // namespace plat
