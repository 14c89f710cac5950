#include "ddcontrols/src/context_menu.h"

#include <cmath>
#include <string>

#include "ddcontrols/src/control_constants.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

constexpr std::string_view kEntries = shared::kContextEntries;

}  // namespace

ContextMenu::ContextMenu(std::function<void(int index)> chosen)
    : menu_(std::make_unique<plat::MenuEntry>("mnuContext", "")) {
  menu_->add(std::string(kEntries), "&Help", 0).Click = std::move(chosen);
}

ContextMenu::~ContextMenu() = default;

int ContextMenu::count() const { return menu_->count(kEntries); }

plat::MenuEntry* ContextMenu::Add(std::string_view caption) {
  plat::MenuEntry* entry = nullptr;
  plat::ignoreErrors([&] {
    const int index = count();
    plat::ignoreErrors([&] { menu_->Load(kEntries, index); });
    entry = &menu_->item(kEntries, index);
    entry->Caption = std::string(caption);
  });
  return entry;
}

plat::MenuEntry* ContextMenu::Get(std::int32_t index) {
  plat::MenuEntry* entry = nullptr;
  plat::ignoreErrors([&] { entry = &menu_->item(kEntries, index); });
  return entry;
}

void ContextMenu::Remove(std::int32_t index) {
  if (index <= 0) return;
  plat::ignoreErrors([&] { menu_->Unload(kEntries, index); });
}

void ContextMenu::RemoveAll() {
  for (int i = count() - 1; i >= 1; --i) plat::ignoreErrors([&] { menu_->Unload(kEntries, i); });
}

void ContextMenu::Show(plat::HWND caller, bool byKeyboard, double width, double height) {
  if (count() < 2) return;
  menu_->item(kEntries, 0).Visible = false;
  if (byKeyboard) {
    const plat::POINT at{static_cast<std::int32_t>(std::lround(width)) / 3,
                         static_cast<std::int32_t>(std::lround(height * 2)) / 3};
    plat::ui::popupMenu(*menu_, caller, at);
  } else {
    plat::ui::popupMenu(*menu_, caller);
  }
}

void HitTimer::Start(plat::ControlHost& host, std::function<void()> tick) {
  plat::ignoreErrors([&] {
    plat::IHostedControl* timer = host.Add(plat::ui::kTimerProgId, shared::kHitTimer);
    running_ = true;
    host.setHandler(shared::kHitTimer, "Timer",
                    [tick = std::move(tick)](std::span<plat::Variant>) { tick(); });
    plat::putProperty(timer, "Interval", plat::Variant(shared::kHitInterval));
    plat::putProperty(timer, "Enabled", plat::Variant(true));
  });
}

void HitTimer::Stop(plat::ControlHost& host) {
  if (!running_) return;
  running_ = false;
  plat::ignoreErrors(
      [&] { plat::putProperty(host.Item(shared::kHitTimer), "Enabled", plat::Variant(false)); },
      [&] { host.Remove(shared::kHitTimer); });
}

}  // namespace VXRControls
