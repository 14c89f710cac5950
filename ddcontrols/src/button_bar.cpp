#include "ddcontrols/src/button_bar.h"

#include <algorithm>
#include <utility>

#include "ddcontrols/src/display_layout.h"
#include "ddcontrols/src/win_sdk.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

constexpr std::int16_t kVkCancel = 3;

}  // namespace

// ---- the deferred delivery

frmPostCode::~frmPostCode() { CancelPostCode(); }

void frmPostCode::PostThisCode(plat::Unknown* target, const plat::Variant& code) {
  page_ = nullptr;
  other_.Item(nullptr);
  if (plat::ComPtr<IButtonPage> page = plat::query<IButtonPage>(target))
    page_ = page;
  else
    other_.Item(target);
  code_ = code;
  if (!hWnd()) Load();
  WinSDK::SendKeyStroke(hWnd(), kVkCancel);
}

void frmPostCode::CancelPostCode() {
  other_.Item(nullptr);
  page_ = nullptr;
  if (hWnd()) Unload();
}

void frmPostCode::Form_KeyUp(int& keyCode, int shift) {
  if (keyCode != kVkCancel || shift != 0) return;
  if (plat::ComPtr<IButtonPage> page = std::exchange(page_, nullptr)) {
    plat::ignoreErrors([&] { page->FireButtonClick(code_.toI4()); });
  } else if (plat::ComPtr<plat::Unknown> other = other_.Item()) {
    other_.Item(nullptr);
    if (plat::ComPtr<IPostCodeTarget> target = plat::query<IPostCodeTarget>(other.get()))
      target->Callback(code_);
  }
}

// ---- a button

clsVXRButton::~clsVXRButton() {
  if (form_) form_->CancelPostCode();
}

plat::ComPtr<IButtonPage> clsVXRButton::page() const {
  return plat::query<IButtonPage>(page_.Item().get());
}

plat::ComPtr<plat::IDispatch> clsVXRButton::Control() {
  plat::ComPtr<IButtonPage> p = page();
  if (!p || name_.empty()) return {};
  try {
    return p->ControlsCollection().Extender(name_);
  } catch (const plat::ComError&) {
    return {};
  }
}

void clsVXRButton::AutoFireDelay(std::int32_t ms) {
  autoFireDelay_ = ms;
  if (ms == 0) click();
}

void clsVXRButton::Callback(const plat::Variant& code) {
  try {
    if (plat::ComPtr<IButtonPage> p = page()) p->FireButtonClick(code.toI4());
  } catch (const plat::ComError& e) {
    VXRErrors::ShowError(e);
  }
}

void clsVXRButton::click() {
  try {
    autoFireDelay_ = -1;
    plat::ComPtr<IButtonPage> p = page();
    if (!p) VXRErrors::RaiseError(VXRErrors::kObjectNotInitialized, identity());
    clsVXRButtons* buttons = p->Buttons();
    const std::int32_t position =
        buttons ? buttons->GetIndexOf(plat::Variant(plat::ComPtr<plat::Unknown>(identity()))) : 0;
    if (!form_) form_ = std::make_unique<frmPostCode>();
    form_->PostThisCode(p.get(), plat::Variant(position));
  } catch (const plat::ComError& e) {
    VXRErrors::ShowError(e);
  }
}

void clsVXRButton::AttachControl(IButtonPage* owner, std::string_view name) {
  page_.Item(owner);
  name_ = std::string(name);
  plat::WeakRef<plat::Unknown> self(identity());
  owner->ControlsCollection().setHandler(name_, "Click", [self, this](std::span<plat::Variant>) {
    if (plat::ComPtr<plat::Unknown> alive = self.get()) click();
  });
}

void clsVXRButton::detach() {
  if (plat::ComPtr<IButtonPage> p = page())
    plat::ignoreErrors([&] { p->ControlsCollection().setHandler(name_, "Click", {}); });
  name_.clear();
}

void clsVXRButton::SetDefaultLayout(std::string_view caption) {
  plat::ComPtr<IButtonPage> p = page();
  if (!p) return;
  std::string bare;
  for (char c : caption)
    if (c != '&') bare += c;
  const double height = p->ButtonTextHeight("|") + 10;
  stdWidth_ = DisplayLayout::roundEven(p->ButtonTextWidth("a") * 12);
  minWidth_ = DisplayLayout::roundEven(p->ButtonTextWidth(bare + "a") + 10);
  plat::ControlHost& host = p->ControlsCollection();
  host.Move(name_, host.Left(name_), host.Top(name_), std::max(stdWidth_, minWidth_), height);
  plat::putProperty(host.Item(name_), "Caption", plat::Variant(std::string(caption)));
  clsVXRButtons* buttons = p->Buttons();
  p->FireButtonLayout(
      buttons ? buttons->GetIndexOf(plat::Variant(plat::ComPtr<plat::Unknown>(identity()))) : 0);
}

// ---- the bar

clsVXRButtons::~clsVXRButtons() { stopTimer(); }

plat::ComPtr<IButtonPage> clsVXRButtons::page() const {
  return plat::query<IButtonPage>(page_.Item().get());
}

clsVXRButton* clsVXRButtons::entryOf(const plat::Variant& v) {
  if (v.vt() != plat::VT_UNKNOWN && v.vt() != plat::VT_DISPATCH) return nullptr;
  return dynamic_cast<clsVXRButton*>(v.object().get());
}

void clsVXRButtons::SetParentDisplay(IButtonPage* owner) {
  page_.Item(owner);
  startTimer();
}

void clsVXRButtons::startTimer() {
  plat::ComPtr<IButtonPage> p = page();
  if (!p || timer_) return;
  plat::ignoreErrors([&] {
    plat::ControlHost& host = p->ControlsCollection();
    plat::IHostedControl* timer = host.Add(plat::ui::kTimerProgId, kFireTimer);
    timer_ = true;
    host.setHandler(kFireTimer, "Timer", [this](std::span<plat::Variant>) { tick(); });
    plat::putProperty(timer, "Interval", plat::Variant(kFireInterval));
    plat::putProperty(timer, "Enabled", plat::Variant(true));
  });
}

void clsVXRButtons::stopTimer() {
  if (!timer_) return;
  timer_ = false;
  plat::ComPtr<IButtonPage> p = page();
  if (!p) return;
  plat::ControlHost& host = p->ControlsCollection();
  plat::ignoreErrors(
      [&] { plat::putProperty(host.Item(kFireTimer), "Enabled", plat::Variant(false)); },
      [&] { host.setHandler(kFireTimer, "Timer", {}); }, [&] { host.Remove(kFireTimer); });
}

void clsVXRButtons::tick() {
  for (const plat::ComPtr<clsVXRButton>& b : NewEnum()) {
    if (b->AutoFireDelay() < 0) continue;
    b->AutoFireDelay(std::max(b->AutoFireDelay() - kFireInterval, 0));
  }
}

plat::ComPtr<clsVXRButton> clsVXRButtons::AddButton(std::string_view ctlName,
                                                    std::string_view caption,
                                                    const plat::Variant& atPosition) {
  plat::ComPtr<IButtonPage> p = page();
  if (!p) VXRErrors::RaiseError(VXRErrors::kObjectNotInitialized, identity());
  std::string name(ctlName);
  for (std::int64_t n = static_cast<std::int64_t>(Count()) + 1; name.empty(); ++n)
    if (!list_.Contains("Button" + std::to_string(n))) name = "Button" + std::to_string(n);
  const std::string container = p->ButtonsContainerName();
  plat::AddOptions options;
  options.container = container;
  plat::ControlHost& host = p->ControlsCollection();
  if (!host.Add(plat::ui::kCommandButtonProgId, name, options)) return {};
  std::int32_t at = 0;
  if (!atPosition.isMissing()) try {
      at = GetIndexOf(atPosition);
    } catch (const plat::ComError&) {
      at = 0;
    }
  plat::ComPtr<clsVXRButton> entry = plat::makeObject<clsVXRButton>();
  const plat::Variant item(plat::ComPtr<plat::Unknown>(entry->identity()));
  try {
    if (at >= 1 && at <= Count())
      list_.Add(item, plat::Variant(name), plat::Variant(at));
    else
      list_.Add(item, plat::Variant(name));
  } catch (...) {
    host.Remove(name);  // the list refused the key: the page keeps no orphan control
    throw;
  }
  entry->AttachControl(p.get(), name);
  startTimer();
  entry->SetDefaultLayout(caption);
  return entry;
}

std::vector<plat::ComPtr<clsVXRButton>> clsVXRButtons::NewEnum() const {
  std::vector<plat::ComPtr<clsVXRButton>> entries;
  for (const plat::Variant& v : list_.Items()) entries.emplace_back(entryOf(v));
  return entries;
}

std::int32_t clsVXRButtons::GetIndexOf(const plat::Variant& selector) {
  clsVXRButton* wanted = entryOf(selector);
  plat::Variant found;
  if (!wanted && list_.TryItem(selector, &found)) wanted = entryOf(found);
  if (wanted)
    for (std::int32_t i = Count(); i >= 1; --i)
      if (entryOf(list_.Item(plat::Variant(i))) == wanted) return i;
  VXRErrors::RaiseError(VXRErrors::kObjectNotInCollection, identity());
}

plat::ComPtr<clsVXRButton> clsVXRButtons::Item(const plat::Variant& selector) {
  if (entryOf(selector)) return entryOf(list_.Item(plat::Variant(GetIndexOf(selector))));
  return entryOf(list_.Item(selector));
}

void clsVXRButtons::Remove(const plat::Variant& selector) {
  plat::Variant at = selector;
  clsVXRButton* entry = entryOf(selector);
  if (entry) {
    std::int32_t i = Count();
    while (i >= 1 && entryOf(list_.Item(plat::Variant(i))) != entry) --i;
    if (i == 0) return;
    at = plat::Variant(i);
  } else {
    entry = entryOf(list_.Item(selector));  // the list's error for an unknown one
  }
  plat::ComPtr<clsVXRButton> keep(entry);
  const std::string name = entry->controlName();
  entry->detach();
  if (plat::ComPtr<IButtonPage> p = page()) p->ControlsCollection().Remove(name);
  list_.Remove(at);
  if (Count() == 0) stopTimer();
}

void clsVXRButtons::RemoveAll() {
  for (std::int32_t i = Count(); i >= 1; --i) Remove(plat::Variant(i));
}

}  // namespace VXRControls
