#include "stdctrl/observe/src/observe_page.h"

#include <algorithm>
#include <array>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/config_form.h"
#include "stdctrl/observe/src/observe_pictures.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
namespace ddt = VXRHartTypes;

constexpr std::string_view kObserveButton = "btConfig", kObserveScroll = "VScroll";
constexpr std::int32_t kObserveWidth = 7185, kObserveHeight = 3270;

constexpr plat::DesignProperty kObserveButtonLook[] = {{"Style", 1}, {"Caption", ""}};
constexpr plat::DesignedControl kObserveDesign[] = {
    {kObserveButton, plat::ui::kCommandButtonProgId, "", 6780, 0, 300, 300, kObserveButtonLook},
    {kObserveScroll, plat::ui::kVScrollBarProgId, "", 6780, 360, 300, 2715},
};

// A new bar's colour by the count of bars after adding it, modulo 6.
constexpr std::array<std::int32_t, 6> kBarColors = {0xFF0000, 0x0000FF, 0x00FF00,
                                                    0xFF00FF, 0x00FFFF, 0xFFFF00};

constexpr bool isNumericType(ddt::enumDDVariableType kind) {
  switch (kind) {
    case ddt::ddvTFloat:
    case ddt::ddvTDouble:
    case ddt::ddvTInt:
    case ddt::ddvTUnsigned:
    case ddt::ddvTDate:
    case ddt::ddvTTime:
    case ddt::ddvTDateAndTime:
    case ddt::ddvTDuration: return true;
    default: return false;
  }
}

// The objects of a menu's items, in order.
template <class F>
void forEachItemObject(ddt::_CMenu* menu, F&& f) {
  ComPtr<ddt::_CMenuItemList> items = menu->Items();
  const std::int32_t count = items->Count();
  for (std::int32_t i = 1; i <= count; ++i) f(items->Item(Variant(i))->obj());
}

bool isVariableItem(ddt::_CObject* object) {
  return object && object->ObjectDefinition()->Kind() == ddt::ddoKVariableDef;
}

}  // namespace

ctrlObserve::ctrlObserve() {
  plat::FontSpec font;
  font.name = "Arial";
  Font(font);
  Size(kObserveWidth, kObserveHeight);
}

std::span<const plat::DesignedControl> ctrlObserve::designedControls() const {
  return kObserveDesign;
}

void ctrlObserve::UserControl_InitProperties() {
  hookWheel();
  plat::ControlHost& c = Controls();
  plat::putProperty(c.Item(kObserveButton), "Picture",
                    Variant::dispatch(ComPtr<plat::Unknown>(configButtonPicture())));
  c.setHandler(kObserveButton, "Click", [this](std::span<Variant>) { configure(); });
  c.setHandler(kObserveScroll, "Change", [this](std::span<Variant>) { layout(); });
  layout();
}

std::vector<ComPtr<_ctrlBarHolder>> ctrlObserve::Bars() {
  std::vector<ComPtr<_ctrlBarHolder>> out;
  out.reserve(bars_.size());
  for (const Bar& b : bars_) out.push_back(b.holder);
  return out;
}

ctrlBarHolder* ctrlObserve::bar(std::string_view name) const {
  for (const Bar& b : bars_)
    if (plat::equalsNoCaseAscii(b.name, name)) return b.control;
  return nullptr;
}

bool ctrlObserve::QueryClose() {
  unhookWheel();
  return false;
}

void ctrlObserve::SetStartMenu(std::string_view vNewValue) {
  menu_ = std::string(vNewValue);
  LanguageID(pages::startLanguage(*this));
}

void ctrlObserve::LanguageID(std::string_view v) {
  language_ = std::string(v);
  plat::FontSpec font = Font();
  font.charset = pages::charsetOf(language_);
  Font(font);
}

bool ctrlObserve::AddBar(std::string_view name) {
  plat::IHostedControl* control = nullptr;
  plat::ignoreErrors([&] { control = Controls().Add(kBarHolderProgId, name); });
  if (!control) return false;
  Controls().ZOrder(name, 0);
  Controls().Visible(name, true);
  auto holder = plat::query<_ctrlBarHolder>(control);
  if (!holder) return false;
  holder->Index(name);
  holder->BarVisible(true);
  bars_.push_back({std::string(name), holder, dynamic_cast<ctrlBarHolder*>(control)});
  holder->BarColor(kBarColors[bars_.size() % kBarColors.size()]);
  return true;
}

void ctrlObserve::RefreshAllData() {
  // Every way out unlocks, so that a refresh that failed never freezes the page.
  const pages::UpdateLock lock(lockUpdate_);
  ComPtr<VXRHartComps::IDDComponents> c = pages::pageComponents(*this);
  if (!c) return;
  pages::RefreshTitle title(c.get());
  title.show();
  ComPtr<VXRHartComps::IDDKernel> extension = c->DDKernelExtension();
  ComPtr<VXRHartComps::IDDKernel2> async;
  plat::ignoreErrors([&] { async = plat::query<VXRHartComps::IDDKernel2>(extension.get()); });
  const auto start = pages::definition(menu_, ddt::ddoKMenuDef);
  ComPtr<ddt::_CMenu> menu =
      async ? async->AsyncStartMenu(start.get()) : extension->StartMenu(start.get());
  if (!menu) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<VXRHartComps::IDDDTMGUI> gui;
  plat::ignoreErrors([&] { gui = c->DDKernel()->ComponentModel()->DDGUI(); });
  bool trapped = false;
  try {
    if (bars_.empty()) {
      forEachItemObject(menu.get(), [&](ComPtr<ddt::_CObject> object) {
        if (!isVariableItem(object.get())) return;
        const std::string name = object->ObjectDefinition()->Name();
        // A variable whose type gives no range (an enumeration, a text) keeps its bar and the
        // fill goes on: every variable item gets a bar, whatever its type.
        if (AddBar(name))
          plat::ignoreErrors([&] { bar(name)->RefreshVariable(object->MakeVariable().get()); });
      });
    } else {
      refreshBars(menu.get(), trapped);
    }
    Controls().Visible(kObserveButton, true);
    layout();
  } catch (const plat::ComError&) {
    if (!trapped) throw;
    title.showAgain();
    return;
  }
  ComPtr<VXRHCRVH__000Vav::IGuiManager> manager;
  plat::ignoreErrors([&] { manager = plat::query<VXRHCRVH__000Vav::IGuiManager>(gui.get()); });
  if (manager) manager->ObservedDataChangeEvent();
  title.showAgain();
}

// A later refresh: bars for the numeric variables the page lacks; bars whose variable the menu
// no longer names go.
void ctrlObserve::refreshBars(ddt::_CMenu* menu, bool& trapped) {
  forEachItemObject(menu, [&](ComPtr<ddt::_CObject> object) {
    if (!isVariableItem(object.get())) return;
    ComPtr<ddt::_CVariable> v = object->MakeVariable();
    if (!isNumericType(v->TypeInfo()->Kind())) return;
    trapped = true;
    const std::string name = object->ObjectDefinition()->Name();
    if (bar(name)) return;
    if (AddBar(name)) bar(name)->RefreshVariable(v.get());
  });
  std::vector<std::string> names;
  forEachItemObject(menu, [&](ComPtr<ddt::_CObject> object) {
    if (!object) return;
    if (ComPtr<ddt::_CDefinition> d = object->ObjectDefinition()) names.push_back(d->Name());
  });
  for (std::size_t i = bars_.size(); i-- > 0;) {
    const std::string index = bars_[i].holder->Index();
    if (std::find(names.begin(), names.end(), index) != names.end()) continue;
    const std::string control = bars_[i].name;
    bars_.erase(bars_.begin() + static_cast<std::ptrdiff_t>(i));
    Controls().Remove(control);
  }
}

void ctrlObserve::showConfiguration() {
  frmConfig& dialog = frmConfig::instance();
  dialog.Parent(this);
  dialog.ShowModal();
}

void ctrlObserve::configure() {
  {
    const pages::UpdateLock lock(lockUpdate_);
    showConfiguration();
  }
  ComPtr<VXRHartComps::IDDComponents> c = pages::pageComponents(*this);
  if (!c) return;
  ComPtr<VXRHCRVH__000Vav::IGuiManager> manager;
  plat::ignoreErrors([&] {
    manager =
        plat::query<VXRHCRVH__000Vav::IGuiManager>(c->DDKernel()->ComponentModel()->DDGUI().get());
  });
  if (manager) manager->ObservedDataChangeEvent();
}

void ctrlObserve::ShowObject(ddt::_CObject* DDObject) {
  if (lockUpdate_) return;
  ComPtr<ddt::_CDefinition> d = DDObject->ObjectDefinition();
  if (d->Kind() == ddt::ddoKVariableDef) {
    ComPtr<ddt::_CVariable> v = DDObject->MakeVariable();
    if (v->Available() && !v->ToBeWritten())
      if (ctrlBarHolder* b = bar(d->Name())) b->RefreshVariable(v.get());
  }
  layout();
}

void ctrlObserve::CollectObservedData(ddt::_CDefinitionSet* ObsData) {
  for (const Bar& b : bars_) {
    if (!b.holder->BarVisible()) continue;
    ComPtr<ddt::_CVariable> v = b.holder->CurrentVariable();
    if (v && v->Validity()) ObsData->Insert(v->Definition().get());
  }
}

plat::LRESULT ctrlObserve::MouseWheel(plat::UINT, plat::WPARAM wParam, plat::LPARAM) {
  pages::wheelStep(Controls(), kObserveScroll, wParam);
  return 0;
}

// The stack in twips: the bars as wide as the page less the button, the page as wide as the
// widest bar and the button, the scroll bar under the button when the stack is taller than the
// page, one step the tallest bar.
void ctrlObserve::layout() {
  plat::ControlHost& c = Controls();
  if (bars_.empty()) {
    c.Visible(kObserveButton, false);
    return;
  }
  c.Visible(kObserveButton, true);
  plat::putProperty(c.Extender(kObserveButton).get(), "Enabled", Variant(true));
  const double buttonWidth = c.Width(kObserveButton), buttonHeight = c.Height(kObserveButton);
  std::int32_t w = roundToLong(ScaleWidth() - buttonWidth - 1);
  std::int32_t total = 0, tallest = 1;
  for (const Bar& b : bars_) {
    c.Move(b.name, c.Left(b.name), c.Top(b.name), w, c.Height(b.name));
    const std::int32_t height = roundToLong(c.Height(b.name));
    const std::int32_t width = roundToLong(c.Width(b.name));
    total += height;
    if (width > w) w = width;
    if (height > tallest) tallest = height;
  }
  total += 1;
  w = roundToLong(buttonWidth + w + 1);
  const double scrollTop = c.Top(kObserveScroll);
  if (2 * scrollTop > ScaleHeight()) {
    Size(Width(), roundToLong(Height() + (2 * scrollTop - ScaleHeight())));
    return;
  }
  if (ScaleWidth() != w) Size(roundToLong(Width() + (w - ScaleWidth())), Height());
  c.Move(kObserveButton, w - buttonWidth, 0, buttonWidth, buttonHeight);
  plat::Unknown* scroll = c.Item(kObserveScroll);
  if (ScaleHeight() < total) {
    c.Visible(kObserveScroll, true);
    plat::putProperty(scroll, "Min", Variant(0));
    const std::int32_t max = roundToLong((total - ScaleHeight()) / tallest + 0.5);
    plat::putProperty(scroll, "Max", Variant(max));
    if (plat::getProperty(scroll, "Value").toI4() > max)
      plat::putProperty(scroll, "Value", Variant(max));
    const double top = buttonHeight + 1;
    c.Move(kObserveScroll, c.Left(kObserveButton), top, buttonWidth, ScaleHeight() - top);
  } else {
    c.Visible(kObserveScroll, false);
    plat::putProperty(scroll, "Value", Variant(0));
  }
  std::int32_t y = -plat::getProperty(scroll, "Value").toI4() * tallest;
  if (ScaleHeight() > y + total && y < 0) y = roundToLong(ScaleHeight() - total);
  for (const Bar& b : bars_) {
    c.Move(b.name, 0, y, c.Width(b.name), c.Height(b.name));
    const std::int32_t height = roundToLong(c.Height(b.name));
    if (height > 0) y += height + 1;
  }
}

}  // namespace VXRHCRVH__000Ctrl
