#include "ddcontrols/src/display_stack.h"

#include <algorithm>
#include <vector>

#include "ddcontrols/src/control_constants.h"
#include "ddcontrols/src/display_layout.h"
#include "ddcontrols/src/keyed_entries.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/input_router.h"

namespace VXRControls {
namespace {

using namespace shared;

constexpr std::string_view kImageList = "VXRImageList1";
constexpr plat::DesignProperty kHidden[] = {{"Visible", false}};
constexpr plat::DesignedControl kStackDesign[] = {
    {kImageList, kImageListProgId, {}, 0, 0, 480, 480, kHidden},
};

constexpr plat::EventArgument kPageItem[] = {{"PageIndex", plat::VT_I4, true},
                                             {"ItemIndex", plat::VT_I4, true}};
constexpr plat::EventArgument kPageItemMenu[] = {{"PageIndex", plat::VT_I4, true},
                                                 {"ItemIndex", plat::VT_I4, true},
                                                 {"MenuItemIndex", plat::VT_I4, true}};
constexpr plat::EventArgument kPageItemKey[] = {{"PageIndex", plat::VT_I4, true},
                                                {"ItemIndex", plat::VT_I4, true},
                                                {"KeyCode", plat::VT_I2, true},
                                                {"Shift", plat::VT_I2, true}};
constexpr plat::EventArgument kPageItemAscii[] = {{"PageIndex", plat::VT_I4, true},
                                                  {"ItemIndex", plat::VT_I4, true},
                                                  {"KeyAscii", plat::VT_I2, true}};
constexpr plat::EventArgument kPageItemCheck[] = {{"PageIndex", plat::VT_I4, true},
                                                  {"ItemIndex", plat::VT_I4, true},
                                                  {"Item", plat::VT_I2, true}};
constexpr plat::EventArgument kPageItemEnd[] = {{"PageIndex", plat::VT_I4, true},
                                                {"ItemIndex", plat::VT_I4, true},
                                                {"bChanged", plat::VT_BOOL, true}};
constexpr plat::EventArgument kPageButton[] = {{"PageIndex", plat::VT_I4, true},
                                               {"ButtonIndex", plat::VT_I4, true}};
constexpr plat::EventArgument kPageKey[] = {
    {"PageIndex", plat::VT_I4, true}, {"KeyCode", plat::VT_I2, true}, {"Shift", plat::VT_I2, true}};
constexpr plat::EventArgument kPageAscii[] = {{"PageIndex", plat::VT_I4, true},
                                              {"KeyAscii", plat::VT_I2, true}};
constexpr plat::EventArgument kPageByValue[] = {{"PageIndex", plat::VT_I4, false}};
constexpr plat::EventArgument kPageCancel[] = {{"PageIndex", plat::VT_I4, false},
                                               {"bCancel", plat::VT_BOOL, true}};

// Dispatch identifier n is row n - 1; rows 0 to 21 are the page's events of the same numbers.
constexpr plat::ControlEvent kStackEvents[] = {
    plat::describeEvent("ItemGotFocus", 1, kPageItem),
    plat::describeEvent("ItemLostFocus", 2, kPageItem),
    plat::describeEvent("ItemMenuClick", 3, kPageItemMenu),
    plat::describeEvent("ItemKeyDown", 4, kPageItemKey),
    plat::describeEvent("ItemKeyPress", 5, kPageItemAscii),
    plat::describeEvent("ItemKeyUp", 6, kPageItemKey),
    plat::describeEvent("ActionLayout", 7, kPageItem),
    plat::describeEvent("ActionClick", 8, kPageItem),
    plat::describeEvent("ParameterLayout", 9, kPageItem),
    plat::describeEvent("ParameterChange", 10, kPageItem),
    plat::describeEvent("ParameterItemCheck", 11, kPageItemCheck),
    plat::describeEvent("ParameterIcon1Click", 12, kPageItem),
    plat::describeEvent("ParameterIcon2Click", 13, kPageItem),
    plat::describeEvent("ParameterClick", 14, kPageItem),
    plat::describeEvent("ParameterStartEdit", 15, kPageItem),
    plat::describeEvent("ParameterEndEdit", 16, kPageItemEnd),
    plat::describeEvent("ParameterStatusChange", 17, kPageItem),
    plat::describeEvent("ButtonLayout", 18, kPageButton),
    plat::describeEvent("ButtonClick", 19, kPageButton),
    plat::describeEvent("KeyDown", 20, kPageKey),
    plat::describeEvent("KeyPress", 21, kPageAscii),
    plat::describeEvent("KeyUp", 22, kPageKey),
    plat::describeEvent("PageLayout", 23, kPageByValue),
    plat::describeEvent("PageActivate", 24, kPageByValue),
    plat::describeEvent("PageDeactivate", 25, kPageByValue),
    plat::describeEvent("PageClose", 26, kPageCancel),
};
constexpr int kRelayedEvents = 22, kFirstKeyEvent = 20, kPageLayout = 23, kPageActivate = 24,
              kPageDeactivate = 25, kPageClose = 26;
// The page's own events the stack handles, by the page's dispatch identifiers 23 to 26.
constexpr std::string_view kPageOwnEvents[] = {"Click", "DisplayClose", "DisplayRestore",
                                               "DisplayMaximize"};

plat::Variant longOf(std::int32_t v) { return plat::Variant(v); }

// The page's event of a dispatch identifier 1 to 26.
std::string_view pageEventName(int id) {
  return id <= kRelayedEvents ? kStackEvents[id - 1].name : kPageOwnEvents[id - kRelayedEvents - 1];
}

}  // namespace

// ---- the page record

void clsDisplayPage::Attach(plat::ControlHost& host, std::string_view name,
                            std::int32_t pageIndex) {
  name_ = std::string(name);
  index_ = pageIndex;
  control_ = host.Extender(name_);
  for (int id = 1; id <= kRelayedEvents + 4; ++id) {
    const std::string_view event = pageEventName(id);
    // The host outlives its handlers; the record is held weakly by them through the extender.
    host.setHandler(name_, event, [this, id](std::span<plat::Variant> args) { relay(id, args); });
  }
}

void clsDisplayPage::Detach(plat::ControlHost& host) {
  for (int id = 1; id <= kRelayedEvents + 4; ++id) host.setHandler(name_, pageEventName(id), {});
}

void clsDisplayPage::relay(int dispId, std::span<plat::Variant> args) {
  plat::ComPtr<clsDisplayPage> keep(this);
  try {
    plat::ComPtr<IPageStack> stack =
        plat::query<IPageStack>(plat::getProperty(control_.get(), "Parent").object().get());
    if (!stack) return;
    switch (dispId) {
      case kRelayedEvents + 1: stack->PageClick(index_); break;
      case kRelayedEvents + 2:
        if (index_ > 0) stack->PageClose(index_);
        break;
      case kRelayedEvents + 3: stack->PageRestore(index_); break;
      case kRelayedEvents + 4: stack->PageMaximize(index_); break;
      default: {
        std::vector<plat::Variant> copies(args.begin(), args.end());
        stack->RelayPageEvent(dispId, index_, copies);
        if (dispId >= kFirstKeyEvent)
          for (std::size_t i = 0; i < args.size(); ++i) args[i] = copies[i];
        break;
      }
    }
  } catch (const plat::ComError&) {
    // the event is dropped
  }
}

// ---- the stack

VXRDisplayStack::VXRDisplayStack() = default;

VXRDisplayStack::~VXRDisplayStack() {
  // The pages go top first, without events.
  while (pages_.Count() > 0) plat::ignoreErrors([&] { removeTop(); });
}

plat::HRESULT VXRDisplayStack::QueryInterface(const plat::Iid& iid, void** out) {
  if (out && iid == IPageStack::iid) {
    *out = static_cast<IPageStack*>(this);
    AddRef();
    return plat::S_OK;
  }
  return ControlBase<_VXRDisplayStack>::QueryInterface(iid, out);
}

plat::EventTable VXRDisplayStack::Events() { return kStackEvents; }

std::span<const plat::DesignedControl> VXRDisplayStack::designedControls() const {
  return kStackDesign;
}

void VXRDisplayStack::UserControl_InitProperties() {
  ScaleMode(plat::vbPixels);
  const plat::AmbientProperties ambient = Ambient();
  UserControl::BackColor(ambient.BackColor);
  UserControl::ForeColor(ambient.ForeColor);
  font_ = plat::makeFont(ambient.Font);
  UserControl::Font(font_->spec());
}

void VXRDisplayStack::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  UserControl_InitProperties();
  const std::int32_t left = bag.readLong("LeftIndent", 10);
  const std::int32_t top = bag.readLong("TopIndent", 20);
  const bool hide = bag.readBoolean("HideDisabledControls", true);
  const bool enabled = bag.readBoolean("Enabled", true);
  leftIndent_ = left;
  topIndent_ = top;
  hideDisabled_ = hide;
  if (enabled != UserControl::Enabled()) setEnabled(enabled);
}

void VXRDisplayStack::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  bag.WriteProperty("LeftIndent", longOf(leftIndent_), longOf(10));
  bag.WriteProperty("TopIndent", longOf(topIndent_), longOf(20));
  bag.WriteProperty("HideDisabledControls", plat::Variant(hideDisabled_), plat::Variant(true));
  bag.WriteProperty("Enabled", plat::Variant(UserControl::Enabled()), plat::Variant(true));
}

void VXRDisplayStack::UserControl_Show() {
  if (Ambient().UserMode || pages_.Count() > 0) return;
  for (std::string_view title : {"Page1", "Page2"})
    if (plat::ComPtr<plat::IDispatch> page = AddPage("", title, false))
      plat::ignoreErrors([&] { plat::putProperty(page.get(), "Visible", plat::Variant(true)); });
}

void VXRDisplayStack::UserControl_Click() {
  for (std::int32_t k = Count(); k >= 1; --k)
    if (display(k)->TitleStyle() == vxrTitleDialog) {
      plat::Beep();
      return;
    }
}

plat::ComPtr<clsDisplayPage> VXRDisplayStack::record(std::int32_t page) const {
  return plat::ComPtr<clsDisplayPage>(
      dynamic_cast<clsDisplayPage*>(pages_.Item(longOf(page)).object().get()));
}

plat::ComPtr<_VXRDisplay> VXRDisplayStack::display(std::int32_t page) const {
  plat::ComPtr<_VXRDisplay> d =
      plat::query<_VXRDisplay>(plat::getProperty(record(page)->Control().get(), "Object").object());
  if (!d) plat::raiseError(91, "VXRDisplayStack");
  return d;
}

plat::ComPtr<plat::IDispatch> VXRDisplayStack::Pages(const plat::Variant& selector) {
  return plat::ComPtr<clsDisplayPage>(
             dynamic_cast<clsDisplayPage*>(pages_.Item(selector).object().get()))
      ->Control();
}

void VXRDisplayStack::LeftIndent(std::int32_t pixels) {
  if (pixels == leftIndent_) return;
  leftIndent_ = pixels;
  PropertyChanged("LeftIndent");
  layoutAll();
}

void VXRDisplayStack::TopIndent(std::int32_t pixels) {
  if (pixels == topIndent_) return;
  topIndent_ = pixels;
  PropertyChanged("TopIndent");
  layoutAll();
}

void VXRDisplayStack::HideDisabledControls(bool on) {
  hideDisabled_ = on;
  PropertyChanged("HideDisabledControls");
}

void VXRDisplayStack::Enabled(bool on) {
  if (on == UserControl::Enabled()) return;
  setEnabled(on);
  PropertyChanged("Enabled");
}

void VXRDisplayStack::setEnabled(bool on) {
  UserControl::Enabled(on);
  enableFromTop(on);
}

void VXRDisplayStack::Font(plat::IFontObject* font) {
  font_ = font;
  if (font_) UserControl::Font(font_->spec());
  for (std::int32_t k = 1; k <= Count(); ++k) plat::ignoreErrors([&] { display(k)->Font(font); });
}

void VXRDisplayStack::BackColor(std::uint32_t color) {
  if (color == UserControl::BackColor()) return;
  UserControl::BackColor(color);
  for (std::int32_t k = 1; k <= Count(); ++k)
    plat::ignoreErrors([&] { display(k)->BackColor(color); });
}

void VXRDisplayStack::enableFromTop(bool on) {
  for (std::int32_t k = Count(); k >= 1; --k) {
    plat::ComPtr<_VXRDisplay> d = display(k);
    d->Enabled(on);
    if (d->TitleStyle() == vxrTitleDialog) break;
  }
}

void VXRDisplayStack::raisePageEvent(int dispId, std::int32_t pageIndex) {
  plat::Variant args[] = {longOf(pageIndex)};
  raise(kStackEvents[dispId - 1], args);
}

void VXRDisplayStack::RelayPageEvent(int dispId, std::int32_t pageIndex,
                                     std::span<plat::Variant> args) {
  std::vector<plat::Variant> all{longOf(pageIndex)};
  all.insert(all.end(), args.begin(), args.end());
  raise(kStackEvents[dispId - 1], all);
  std::copy(all.begin() + 1, all.end(), args.begin());
}

plat::ComPtr<plat::IDispatch> VXRDisplayStack::AddPage(std::string_view pageName,
                                                       std::string_view title, bool modal) {
  plat::ComPtr<plat::Unknown> keep(self());
  const std::string name = freeName(pages_, pageName, "Page");
  plat::ControlHost& host = Controls();
  bool made = false;
  plat::ignoreErrors([&] { made = host.Add(kDisplayProgId, name) != nullptr; });
  if (!made) return {};
  plat::ComPtr<clsDisplayPage> page = plat::makeObject<clsDisplayPage>();
  try {
    pages_.Add(plat::Variant(plat::ComPtr<plat::Unknown>(page->identity())), plat::Variant(name));
  } catch (const plat::ComError&) {
    plat::ignoreErrors([&] { host.Remove(name); });  // no record, no page
    return {};
  }
  const std::int32_t n = Count();
  page->Attach(host, name, n);
  plat::ComPtr<_VXRDisplay> d = plat::query<_VXRDisplay>(host.Item(name));
  plat::ignoreErrors([&] { d->ImageList(plat::query<_VXRImageList>(host.Item(kImageList)).get()); },
                     [&] { d->IconCloseHidden(n == 1 && !modal); },
                     [&] { d->IconMaxRstHidden(n == 1); }, [&] { d->Title(title); },
                     [&] { d->BorderStyle(modal ? vxrEdgeBorder : vxrEdgeEngraved); },
                     [&] { d->TitleStyle(modal ? vxrTitleDialog : vxrTitleStandard); });
  plat::ignoreErrors([&] { raisePageEvent(kPageLayout, n); });
  plat::ignoreErrors([&] { host.ZOrder(name, 0); });
  if (n == 1) {
    plat::ignoreErrors([&] { LayoutPage(1, false); });
  } else {
    plat::ignoreErrors([&] { LayoutPage(n, display(n - 1)->Maximized()); });
    plat::ignoreErrors([&] {
      if (hideDisabled_)
        plat::putProperty(display(n - 1)->ControlsContainer().get(), "Visible",
                          plat::Variant(false));
    });
    plat::ignoreErrors([&] { display(n - 1)->Active(false); },
                       [&] {
                         plat::putProperty(record(n - 1)->Control().get(), "TabStop",
                                           plat::Variant(false));
                       });
    plat::ignoreErrors([&] { raisePageEvent(kPageDeactivate, n - 1); });
  }
  if (modal)
    for (std::int32_t k = n - 1; k >= 1; --k)
      plat::ignoreErrors([&] { display(k)->Enabled(false); });
  plat::ignoreErrors([&] { raisePageEvent(kPageActivate, n); });
  plat::ComPtr<plat::IDispatch> result;
  plat::ignoreErrors([&] { result = host.Extender(name); });
  return result;
}

void VXRDisplayStack::removeTop() {
  plat::ComPtr<clsDisplayPage> top = record(Count());
  pages_.Remove(longOf(Count()));
  top->Detach(Controls());
  Controls().Remove(top->name());
}

void VXRDisplayStack::ActivatePage(std::int32_t pageIndex) {
  plat::ComPtr<plat::Unknown> keep(self());
  if (pageIndex < 0) pageIndex = 0;
  if (pageIndex >= Count()) return;
  // A page is asked once: a handler that adds pages above it is asked about those, and a page
  // asked by this call or by one it runs inside is closed without asking again once on top.
  std::vector<plat::ComPtr<clsDisplayPage>> mine;  // kept alive: their addresses stay unique
  struct Forget {
    std::set<const clsDisplayPage*>& closing;
    std::vector<plat::ComPtr<clsDisplayPage>>& mine;
    ~Forget() {
      for (const auto& r : mine) closing.erase(r.get());
    }
  } forget{closing_, mine};
  bool closedAny = false;
  while (Count() > pageIndex) {
    plat::ComPtr<clsDisplayPage> top = record(Count());
    if (!closing_.count(top.get())) {
      closing_.insert(top.get());
      mine.push_back(top);
      plat::Variant args[] = {longOf(top->PageIndex()), plat::Variant(false)};
      raise(kStackEvents[kPageClose - 1], args);
      if (args[1].toBool()) {
        if (!closedAny) return;
        break;
      }
      if (Count() == 0 || record(Count()).get() != top.get()) continue;  // the stack moved
    }
    removeTop();
    closedAny = true;
  }
  if (Count() == 0) return;
  enableFromTop(true);
  const std::int32_t t = Count();
  plat::ComPtr<_VXRDisplay> d = display(t);
  d->Active(true);
  plat::ignoreErrors(
      [&] { plat::putProperty(d->ControlsContainer().get(), "Visible", plat::Variant(true)); },
      [&] { plat::putProperty(record(t)->Control().get(), "TabStop", plat::Variant(true)); });
  d->SetItemFocus(longOf(0));
  raisePageEvent(kPageActivate, record(t)->PageIndex());
}

void VXRDisplayStack::PageClose(std::int32_t pageIndex) { ActivatePage(pageIndex - 1); }

void VXRDisplayStack::PageRestore(std::int32_t pageIndex) {
  if (pageIndex == 1) {
    LayoutPage(1, false);
    return;
  }
  for (std::int32_t k = 2; k <= std::min(pageIndex, Count()); ++k) LayoutPage(k, false);
}

void VXRDisplayStack::PageMaximize(std::int32_t pageIndex) {
  if (pageIndex == 1) {
    LayoutPage(1, true);
    return;
  }
  for (std::int32_t k = std::min(pageIndex, Count()); k >= 2; --k) LayoutPage(k, true);
}

void VXRDisplayStack::LayoutPage(std::int32_t page, std::optional<bool> maximized) {
  plat::ComPtr<_VXRDisplay> d = display(page);
  const bool max = maximized.value_or(d->Maximized());
  // In 64 bits: indents and heights from saved properties may be far out.
  std::int64_t l = 0, t = 0;
  if (!max) {
    l = std::int64_t{page - 1} * leftIndent_;
    t = std::int64_t{page - 1} * topIndent_;
  }
  std::int64_t w = static_cast<std::int64_t>(ScaleWidth()) - l;
  std::int64_t h = static_cast<std::int64_t>(ScaleHeight()) - t;
  if (!max && d->TitleStyle() == vxrTitleDialog) {
    const std::int64_t mih = d->GetMenuItemHeight();
    // The page keeps its minimum size: it gives up the indent on the far side first, then
    // moves towards the origin.
    const auto fit = [](std::int64_t& size, std::int64_t& start, std::int64_t minimum) {
      if (size - start >= minimum) {
        size -= start;
      } else if (size > minimum) {
        size = minimum;
      } else if (size < minimum) {
        if (start > minimum - size) {
          start -= minimum - size;
          size = minimum;
        } else {
          size += start;
          start = 0;
        }
      }
    };
    fit(w, l, mih * 10);
    fit(h, t, mih * 7);
  }
  w = std::max<std::int64_t>(w, 1);
  h = std::max<std::int64_t>(h, 1);
  using DisplayLayout::withinReach;
  Controls().Move(record(page)->name(), withinReach(static_cast<double>(l)),
                  withinReach(static_cast<double>(t)), withinReach(static_cast<double>(w)),
                  withinReach(static_cast<double>(h)));
  if (maximized) d->Maximized(*maximized);
}

void VXRDisplayStack::layoutAll() {
  for (std::int32_t k = 1; k <= Count(); ++k) plat::ignoreErrors([&] { LayoutPage(k); });
}

}  // namespace VXRControls
