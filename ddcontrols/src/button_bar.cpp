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
  return dynamic_cast<clsVXRButton*>(PageControlList::entryOf(v));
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
  plat::ignoreErrors(
      [&] {
        plat::putProperty(p->ControlsCollection().Item(kFireTimer), "Enabled",
                          plat::Variant(false));
      },
      [&] { p->ControlsCollection().setHandler(kFireTimer, "Timer", {}); },
      [&] { p->ControlsCollection().Remove(kFireTimer); });
}

void clsVXRButtons::tick() {
  for (const plat::ComPtr<clsVXRButton>& b : buttons()) {
    if (b->AutoFireDelay() < 0) continue;
    b->AutoFireDelay(std::max(b->AutoFireDelay() - kFireInterval, 0));
  }
}

plat::ComPtr<clsVXRButton> clsVXRButtons::addButton(std::string_view ctlName,
                                                    std::string_view caption,
                                                    const plat::Variant& atPosition) {
  plat::ComPtr<IButtonPage> p = page();
  if (!p) VXRErrors::RaiseError(VXRErrors::kObjectNotInitialized, identity());
  const std::string name = list_.nameFor(ctlName, "Button");
  const std::string container = p->ButtonsContainerName();
  plat::AddOptions options;
  options.container = container;
  plat::ControlHost& host = p->ControlsCollection();
  if (!host.Add(plat::ui::kCommandButtonProgId, name, options)) return {};
  plat::ComPtr<clsVXRButton> entry = plat::makeObject<clsVXRButton>();
  list_.insert(entry->identity(), name, atPosition, host, identity());
  entry->AttachControl(p.get(), name);
  startTimer();
  entry->SetDefaultLayout(caption);
  return entry;
}

plat::ComPtr<_clsVXRButton> clsVXRButtons::AddButton(std::string_view ctlName,
                                                     std::string_view caption,
                                                     const plat::Variant& atPosition) {
  return plat::ComPtr<_clsVXRButton>(addButton(ctlName, caption, atPosition).get());
}

std::vector<plat::ComPtr<clsVXRButton>> clsVXRButtons::buttons() const {
  std::vector<plat::ComPtr<clsVXRButton>> entries;
  for (const plat::Variant& v : list_.Items()) entries.emplace_back(entryOf(v));
  return entries;
}

std::vector<plat::ComPtr<_clsVXRButton>> clsVXRButtons::NewEnum() {
  std::vector<plat::ComPtr<_clsVXRButton>> entries;
  for (const plat::Variant& v : list_.Items()) entries.emplace_back(entryOf(v));
  return entries;
}

std::int32_t clsVXRButtons::GetIndexOf(const plat::Variant& selector) {
  return list_.indexOf(selector, identity());
}

plat::ComPtr<_clsVXRButton> clsVXRButtons::Item(const plat::Variant& selector) {
  return plat::ComPtr<_clsVXRButton>(entryOf(list_.item(selector, identity())));
}

plat::ComPtr<clsVXRButton> clsVXRButtons::button(const plat::Variant& selector) {
  return entryOf(list_.item(selector, identity()));
}

void clsVXRButtons::Remove(const plat::Variant& selector) {
  plat::ComPtr<IButtonPage> p = page();
  list_.remove(selector, p ? &p->ControlsCollection() : nullptr);
  if (Count() == 0) stopTimer();
}

void clsVXRButtons::RemoveAll() {
  for (std::int32_t i = Count(); i >= 1; --i) Remove(plat::Variant(i));
}

}  // namespace VXRControls
