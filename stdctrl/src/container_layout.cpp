// The container's layout: the header at the top, the bottom bar by its style, the tab strip
// and the pages in between, and each bar's commands from its edges inwards. The container's
// own children are placed in its scale units, the commands inside a bar in the bar's pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "platform/ui/scale.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/support/container_pictures.h"
#include "stdctrl/support/dtm_status.h"

namespace VXRHCRVH__000Ctrl {

using plat::Variant;

namespace {

// The connected value of the online state.
constexpr std::int32_t kConnected = 100;
// The header control's name among the container's children.
constexpr std::string_view kHeaderName = "ManufacturerSpecHeader";

// One bar's commands: the big bar's and the small bar's twins.
struct BarControls {
  std::string_view bar, upload, help, print, indicator, reconnect, refresh, setDefault;
};
constexpr BarControls kBigBar{"BigBar",    "cmdUpload",    "cmdHelp",    "cmdPrint",
                              "Indicator", "cmdReconnect", "cmdRefresh", "cmdSetDefault"};
constexpr BarControls kSmallBar{"SmallBar",   "cmdUploadS",    "cmdHelpS",    "cmdPrintS",
                                "IndicatorS", "cmdReconnectS", "cmdRefreshS", "cmdSetDefaultS"};

// Halves to even, as the bar's indicator is centred.
std::int32_t roundHalfEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

void ctrlGUIContainer::UserControl_Resize() { layout(); }

void ctrlGUIContainer::prepareBar(bool big) {
  const std::uint8_t bit = big ? 2 : 1;
  if (preparedBars_ & bit) return;
  const std::string_view bar = big ? kBigBar.bar : kSmallBar.bar;
  // The bars place their commands in pixels and have no border of their own.
  if (property(bar, "ScaleMode").toI4() != plat::vbPixels)
    setProperty(bar, "ScaleMode", Variant(std::int32_t{plat::vbPixels}));
  if (property(bar, "BorderStyle").toI4() != 0)
    setProperty(bar, "BorderStyle", Variant(std::int32_t{0}));
  preparedBars_ |= bit;
}

void ctrlGUIContainer::showSmallIndicator() {
  const Variant list = plat::getProperty(Controls().Item("SmallIndicatorImg"), "ListImages");
  plat::Unknown* images = list.objectPtr();
  // The list's one picture: the strip of the small indicator's frames.
  if (plat::getProperty(images, "Count").toI4() == 0)
    plat::callByName(images, "Add",
                     {Variant::missing(), Variant::missing(),
                      Variant::dispatch(plat::ComPtr<plat::Unknown>(smallIndicatorStrip()))});
  const Variant first = plat::callByName(images, "Item", {Variant(1)});
  plat::putProperty(Controls().Item("imgIndicatorS"), "Picture",
                    plat::getProperty(first.objectPtr(), "Picture"));
}

void ctrlGUIContainer::layoutBar(bool big) {
  sizeBar(big);
  placeBarCommands(big);
}

void ctrlGUIContainer::sizeBar(bool big) {
  const BarControls& c = big ? kBigBar : kSmallBar;
  plat::ControlHost& host = Controls();
  if (!big) showSmallIndicator();
  prepareBar(big);
  const double bh = host.Height(c.upload);
  const double onePx = ScaleY(1, plat::vbPixels, ScaleMode());
  host.Move(c.bar, host.Left(c.bar), host.Top(c.bar), host.Width(c.bar), bh * onePx);
}

void ctrlGUIContainer::placeBarCommands(bool big) {
  const BarControls& c = big ? kBigBar : kSmallBar;
  plat::ControlHost& host = Controls();
  const double gap = host.Height(c.upload) - host.Height(c.indicator);
  const double width = property(c.bar, "ScaleWidth").toR8();

  host.Move(c.upload, 0, 0, host.Width(c.upload), host.Height(c.upload));
  const double helpLeft = width - 1 - host.Width(c.help);
  host.Move(c.help, helpLeft, 0, host.Width(c.help), host.Height(c.help));
  double indicatorLeft;
  if (printAllowed_) {
    const double printLeft = helpLeft - host.Width(c.print);
    host.Move(c.print, printLeft, 0, host.Width(c.print), host.Height(c.print));
    indicatorLeft = printLeft - host.Width(c.indicator) - gap;
  } else {
    indicatorLeft = helpLeft - host.Width(c.indicator) - gap;
  }
  host.Move(c.indicator, indicatorLeft, roundHalfEven(gap / 2), host.Width(c.indicator),
            host.Height(c.indicator));

  std::int32_t leftEnd = 0;
  if (isOnlineFunction_) {
    const bool connected = onlineStateVar_ && onlineStateValue() == kConnected;
    host.Visible(c.reconnect, !connected);
    host.Visible(c.refresh, connected);
    leftEnd = static_cast<std::int32_t>(host.Width(connected ? c.refresh : c.reconnect)) + 1;
  } else {
    host.Visible(c.reconnect, false);
    host.Visible(c.refresh, false);
  }
  host.Move(c.reconnect, 0, 0, host.Width(c.reconnect), host.Height(c.reconnect));
  host.Move(c.refresh, 0, 0, host.Width(c.refresh), host.Height(c.refresh));
  host.Visible(c.setDefault, !isOnlineFunction_);
  if (!isOnlineFunction_) leftEnd = static_cast<std::int32_t>(host.Width(c.setDefault)) + 1;
  host.Move(c.setDefault, 0, 0, host.Width(c.setDefault), host.Height(c.setDefault));
  (big ? bigBarLeftEnd_ : smallBarLeftEnd_) = leftEnd;
}

void ctrlGUIContainer::addStatusControl() {
  if (statusCtrl_) return;
  plat::IHostedControl* control = Controls().Add(kDtmStatusProgId, kStatusControlName);
  statusCtrl_ = dynamic_cast<ctrlDTMStatus*>(control);
  Controls().Visible(kStatusControlName, true);
  Controls().ZOrder(kStatusControlName, 0);
}

void ctrlGUIContainer::placeStatusControl(bool big, double top) {
  if (!statusCtrl_) return;
  plat::ControlHost& host = Controls();
  host.Visible(kStatusControlName, true);
  const double indicator = host.Left(big ? kBigBar.indicator : kSmallBar.indicator);
  const std::int32_t leftEnd = big ? bigBarLeftEnd_ : smallBarLeftEnd_;
  // Left where it is when it does not fit between the left command and the indicator.
  if (!(indicator - 1 > leftEnd)) return;
  statusCtrl_->DoubleHeight(big);
  const double unit = ScaleX(1, plat::vbPixels, ScaleMode());
  host.Move(kStatusControlName, leftEnd * unit, top, (indicator - leftEnd) * unit,
            host.Height(kStatusControlName));
}

void ctrlGUIContainer::layout() {
  if (!components_ || !IsModelReady()) return;
  plat::ControlHost& host = Controls();
  plat::ignoreErrors([&] { addStatusControl(); });
  const double width = ScaleWidth(), height = ScaleHeight();
  // A style other than the small or the big bar shows no bar.
  const std::int32_t style = bottomBarStyle_ == 1 || bottomBarStyle_ == 2 ? bottomBarStyle_ : 0;
  const bool big = style == 2;
  const std::string_view shown = big ? kBigBar.bar : kSmallBar.bar;
  const std::string_view hidden = big ? kSmallBar.bar : kBigBar.bar;
  // The bar takes its height from its commands before anything is measured.
  if (style != 0) sizeBar(big);

  double bar = style == 0 ? 0 : host.Height(shown);
  double tabsWidth = 0;
  const bool severalTabs = tabCount() > 1;
  if (severalTabs) {
    bar += host.Height("tabSelection") - property("tabSelection", "ClientHeight").toR8();
    tabsWidth = host.Width("tabSelection") - property("tabSelection", "ClientWidth").toR8();
  }

  double header = 0;
  if (headerCtrl_) {
    host.Visible(kHeaderName, true);
    setProperty(kHeaderName, "TabStop", Variant(false));
    host.Move(kHeaderName, 0, 0, width, host.Height(kHeaderName));
    header = host.Height(kHeaderName);
  }

  // The smallest size the pages allow, in twips; a raise lays out again.
  const auto twipsX = [&](double v) { return ScaleX(v, ScaleMode(), plat::vbTwips); };
  const auto twipsY = [&](double v) { return ScaleY(v, ScaleMode(), plat::vbTwips); };
  const auto minWidth = static_cast<std::int32_t>(std::lround(twipsX(tabsWidth + minPageWidth_)));
  const auto minHeight = static_cast<std::int32_t>(std::lround(twipsY(bar + minPageHeight_)));
  if (Width() < minWidth || Height() < minHeight) {
    const std::int32_t oldWidth = Width(), oldHeight = Height();
    Size(std::max(Width(), minWidth), std::max(Height(), minHeight));
    // The new size lays out again (once more here when the resize came back at once); a size
    // that stays leaves the bar's commands placed as they are now.
    if (Width() != oldWidth || Height() != oldHeight)
      layout();
    else if (style != 0)
      placeBarCommands(big);
    return;
  }

  double bottom = height;
  if (style == 0) {
    host.Visible(kBigBar.bar, false);
    host.Visible(kSmallBar.bar, false);
    if (statusCtrl_) host.Visible(kStatusControlName, false);
  } else {
    host.Visible(hidden, false);
    host.Visible(shown, true);
    const double barHeight = host.Height(shown);
    host.Move(shown, 0, height - barHeight, width, barHeight);
    layoutBar(big);
    bottom = host.Top(shown);
    placeStatusControl(big, bottom);
  }

  const double onePx = ScaleY(1, plat::vbPixels, ScaleMode());
  const double area = bottom - header < onePx ? 0 : bottom - header - onePx;
  host.Move("tabSelection", 0, header, width, area);
  host.Move("picOnlineState", 0, header, width, area);
  host.ZOrder("tabSelection", 1);

  double left, top, pageWidth, pageHeight;
  if (!severalTabs) {
    host.Visible("tabSelection", false);
    left = host.Left("tabSelection");
    top = host.Top("tabSelection");
    pageWidth = host.Width("tabSelection");
    pageHeight = host.Height("tabSelection");
  } else {
    host.Visible("tabSelection", true);
    left = property("tabSelection", "ClientLeft").toR8();
    top = property("tabSelection", "ClientTop").toR8();
    pageWidth = property("tabSelection", "ClientWidth").toR8();
    pageHeight = property("tabSelection", "ClientHeight").toR8();
  }
  for (const std::vector<PageEntry>* list : {&pages_, &sdkPages_})
    for (const PageEntry& p : *list)
      step([&] { host.Move(p.key, left, top, pageWidth, pageHeight); });
}

}  // namespace VXRHCRVH__000Ctrl
