#include "ddcontrols/src/display_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ddcontrols/src/control_constants.h"
#include "ddcontrols/src/mouse_wheel_hook.h"
#include "ddcontrols/src/state_pictures.h"
#include "ddcontrols/src/win_sdk.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/colors.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

using namespace shared;

constexpr std::string_view kTitle = "lblTitle", kClose = "imgClose", kMaxRst = "imgMaxRst",
                           kContainer = "pbxContainer", kScrollBar = "sbrVertical",
                           kButtonBar = "pbxButtons", kImages = "imlImages",
                           kToolTip = "ctlToolTip";
constexpr std::uint32_t kActiveCaption = 0x80000002, kCaptionText = 0x80000009,
                        kButtonShadow = 0x80000010, kHighlight3D = 0x80000014,
                        kLight3D = 0x80000016, kDarkShadow3D = 0x80000015;
constexpr int kEscapeKey = 27;

constexpr plat::DesignProperty kTitleLook[] = {
    {"Caption", "Title"}, {"FontName", "Arial"}, {"FontSize", 8.25}, {"FontBold", true}};
constexpr plat::DesignProperty kIconLook[] = {{"Caption", ""},
                                              {"BackColor", static_cast<std::int32_t>(kButtonFace)},
                                              {"Margin", 0},
                                              {"IconAlignment", 2}};
constexpr plat::DesignProperty kContainerLook[] = {
    {"Visible", false}, {"ScaleMode", 3}, {"BorderStyle", 0}};
constexpr plat::DesignProperty kScrollBarLook[] = {
    {"Visible", false}, {"Max", 100}, {"SmallChange", 20}, {"LargeChange", 100}};
constexpr plat::DesignProperty kHiddenImage[] = {{"Visible", false}};
constexpr plat::DesignedControl kDisplayDesign[] = {
    {kTitle, plat::ui::kLabelProgId, {}, 150, 225, 1515, 240, kTitleLook},
    {kClose, kMenuItemProgId, {}, 3300, 225, 225, 225, kIconLook},
    {kMaxRst, kMenuItemProgId, {}, 3000, 225, 225, 225, kIconLook},
    {kContainer, plat::ui::kPictureBoxProgId, {}, 240, 600, 3465, 2940, kContainerLook},
    {kScrollBar, plat::ui::kVScrollBarProgId, kContainer, 3200, 0, 255, 2940, kScrollBarLook},
    {"imgRestore", plat::ui::kImageProgId, {}, 0, 0, 240, 240, kHiddenImage},
    {"imgRestoreDis", plat::ui::kImageProgId, {}, 0, 0, 240, 240, kHiddenImage},
};

constexpr plat::EventArgument kItemIndex[] = {{"ItemIndex", plat::VT_I4, true}};
constexpr plat::EventArgument kItemMenu[] = {{"ItemIndex", plat::VT_I4, true},
                                             {"MenuItemIndex", plat::VT_I4, true}};
constexpr plat::EventArgument kItemKey[] = {
    {"ItemIndex", plat::VT_I4, true}, {"KeyCode", plat::VT_I2, true}, {"Shift", plat::VT_I2, true}};
constexpr plat::EventArgument kItemAscii[] = {{"ItemIndex", plat::VT_I4, true},
                                              {"KeyAscii", plat::VT_I2, true}};
constexpr plat::EventArgument kItemCheck[] = {{"ItemIndex", plat::VT_I4, true},
                                              {"Item", plat::VT_I2, true}};
constexpr plat::EventArgument kItemEnd[] = {{"ItemIndex", plat::VT_I4, true},
                                            {"bChanged", plat::VT_BOOL, true}};
constexpr plat::EventArgument kButtonIndex[] = {{"ButtonIndex", plat::VT_I4, true}};

// Dispatch identifier n is row n - 1; ItemEvent's order is that of rows 0 to 16.
constexpr plat::ControlEvent kDisplayEvents[] = {
    plat::describeEvent("ItemGotFocus", 1, kItemIndex),
    plat::describeEvent("ItemLostFocus", 2, kItemIndex),
    plat::describeEvent("ItemMenuClick", 3, kItemMenu),
    plat::describeEvent("ItemKeyDown", 4, kItemKey),
    plat::describeEvent("ItemKeyPress", 5, kItemAscii),
    plat::describeEvent("ItemKeyUp", 6, kItemKey),
    plat::describeEvent("ActionLayout", 7, kItemIndex),
    plat::describeEvent("ActionClick", 8, kItemIndex),
    plat::describeEvent("ParameterLayout", 9, kItemIndex),
    plat::describeEvent("ParameterChange", 10, kItemIndex),
    plat::describeEvent("ParameterItemCheck", 11, kItemCheck),
    plat::describeEvent("ParameterIcon1Click", 12, kItemIndex),
    plat::describeEvent("ParameterIcon2Click", 13, kItemIndex),
    plat::describeEvent("ParameterClick", 14, kItemIndex),
    plat::describeEvent("ParameterStartEdit", 15, kItemIndex),
    plat::describeEvent("ParameterEndEdit", 16, kItemEnd),
    plat::describeEvent("ParameterStatusChange", 17, kItemIndex),
    plat::describeEvent("ButtonLayout", 18, kButtonIndex),
    plat::describeEvent("ButtonClick", 19, kButtonIndex),
    plat::describeEvent("KeyDown", 20, kKeyArguments),
    plat::describeEvent("KeyPress", 21, kKeyAsciiArgument),
    plat::describeEvent("KeyUp", 22, kKeyArguments),
    plat::describeEvent("Click", 23),
    plat::describeEvent("DisplayClose", 24),
    plat::describeEvent("DisplayRestore", 25),
    plat::describeEvent("DisplayMaximize", 26),
};
constexpr int kButtonLayoutEvent = 18, kButtonClickEvent = 19, kKeyDownEvent = 20,
              kKeyPressEvent = 21, kKeyUpEvent = 22, kClickEvent = 23, kCloseEvent = 24,
              kRestoreEvent = 25, kMaximizeEvent = 26;

plat::Variant longValue(std::int32_t v) { return plat::Variant(v); }
plat::Variant textValue(std::string_view s) { return plat::Variant(std::string(s)); }
plat::Variant objectValue(plat::Unknown* u) {
  return plat::Variant(plat::ComPtr<plat::Unknown>(u));
}
plat::Variant colourValue(std::uint32_t c) { return plat::Variant(static_cast<std::int32_t>(c)); }

// Moves a part, its place kept within reach of the window layer.
void moveTo(plat::ControlHost& c, std::string_view name, double left, double top, double width,
            double height) {
  using DisplayLayout::withinReach;
  c.Move(name, withinReach(left), withinReach(top), withinReach(width), withinReach(height));
}

}  // namespace

// ---- the link

VXRDisplay& DisplayLink::live() const {
  if (!display_) plat::raiseError(91, "VXRDisplay");
  return *display_;
}
plat::ComPtr<_VXRImageList> DisplayLink::ImageList() { return live().ImageList(); }
plat::ControlHost& DisplayLink::ControlsCollection() { return live().ControlsCollection(); }
std::string DisplayLink::ItemsContainerName() { return std::string(kContainer); }
clsVXRCollection* DisplayLink::Items() { return display_ ? display_->itemList() : nullptr; }
void DisplayLink::FireItemEvent(ItemEvent event, std::int32_t index,
                                std::span<const plat::Variant> args) {
  if (display_) display_->FireItemEvent(event, index, args);
}
void DisplayLink::FirePageClick() {
  if (display_) display_->FirePageClick();
}
std::string DisplayLink::ButtonsContainerName() { return live().ButtonsContainerName(); }
clsVXRButtons* DisplayLink::Buttons() { return display_ ? display_->buttonBar() : nullptr; }
double DisplayLink::ButtonTextWidth(std::string_view s) { return live().textWidth(s); }
double DisplayLink::ButtonTextHeight(std::string_view s) { return live().textHeight(s); }
void DisplayLink::FireButtonLayout(std::int32_t index) {
  if (display_) display_->FireButtonLayout(index);
}
void DisplayLink::FireButtonClick(std::int32_t index) {
  if (display_) display_->FireButtonClick(index);
}

// ---- life

VXRDisplay::VXRDisplay() {
  KeyPreview(true);
  link_ = plat::makeObject<DisplayLink>(this);
  items_ = plat::makeObject<clsVXRCollection>();
  items_->SetParentDisplay(link_.get());
}

VXRDisplay::~VXRDisplay() {
  plat::ComPtr<DisplayLink> link = link_;
  if (hWnd()) MouseWheelHook::WheelUnHook(hWnd());
  plat::ignoreErrors([&] {
    if (ownImageList_) Controls().Remove(kImages);
  });
  plat::ignoreErrors([&] { RemoveToolTip(false); });
  plat::ignoreErrors([&] { items_->RemoveAll(); });
  plat::ignoreErrors([&] {
    if (buttons_) buttons_->RemoveAll();
  });
  plat::ignoreErrors([&] {
    if (buttonBar_) Controls().Remove(kButtonBar);
  });
  if (font_) font_->unadvise(this);
  buttons_ = nullptr;  // while the link still reaches the display
  items_ = nullptr;
  link->clear();
}

plat::EventTable VXRDisplay::Events() { return kDisplayEvents; }

std::span<const plat::DesignedControl> VXRDisplay::designedControls() const {
  return kDisplayDesign;
}

void VXRDisplay::raiseNamed(int dispId, std::span<plat::Variant> args) {
  raise(kDisplayEvents[dispId - 1], args);
}

void VXRDisplay::setUp() {
  ScaleMode(plat::vbPixels);
  plat::ControlHost& c = Controls();
  plat::IHostedControl* bar = c.Item(kScrollBar);
  plat::putProperty(bar, "Min", longValue(0));
  plat::putProperty(bar, "Max", longValue(0));
  plat::putProperty(bar, "Value", longValue(0));
  plat::putProperty(bar, "SmallChange", longValue(1));
  plat::putProperty(c.Item("imgRestore"), "Picture",
                    objectValue(titleIconPicture(kRestoreIcon).get()));
  plat::putProperty(c.Item("imgRestoreDis"), "Picture",
                    objectValue(titleIconPicture(kRestoreIconDisabled).get()));
  plat::ComPtr<_VXRMenuItem> close = plat::query<_VXRMenuItem>(c.Item(kClose));
  plat::ComPtr<_VXRMenuItem> maxRst = plat::query<_VXRMenuItem>(c.Item(kMaxRst));
  close->Icon(titleIconPicture(kCloseIcon).get());
  close->IconDisabled(titleIconPicture(kCloseIconDisabled).get());
  maxRst->Icon(titleIconPicture(kMaximizeIcon).get());
  maxRst->IconDisabled(titleIconPicture(kMaximizeIconDisabled).get());
  maxIcon_ = maxRst->Icon();
  maxIconDisabled_ = maxRst->IconDisabled();
  connectParts();
  MouseWheelHook::WheelHook(hWnd(), link_.get());
}

void VXRDisplay::connectParts() {
  plat::ControlHost& c = Controls();
  // Each handler keeps the display alive while it runs: a host may remove the page in it.
  const auto guarded = [this](auto step) {
    return [this, step](std::span<plat::Variant>) {
      plat::ComPtr<plat::Unknown> keep(self());
      step();
    };
  };
  c.setHandler(kTitle, "Click", guarded([this] { FirePageClick(); }));
  c.setHandler(kTitle, "DblClick", guarded([this] { maxRstAction(); }));
  c.setHandler(kContainer, "Click", guarded([this] { FirePageClick(); }));
  c.setHandler(kClose, "Click", guarded([this] {
                 if (!iconCloseHidden_) raiseNamed(kCloseEvent);
               }));
  c.setHandler(kMaxRst, "Click", guarded([this] { maxRstAction(); }));
  c.setHandler(kScrollBar, "Change", guarded([this] { onScroll(); }));
  c.setHandler(kScrollBar, "Scroll", guarded([this] { onScroll(); }));
}

void VXRDisplay::UserControl_InitProperties() {
  setUp();
  const plat::AmbientProperties ambient = Ambient();
  UserControl::BackColor(ambient.BackColor);
  UserControl::ForeColor(ambient.ForeColor);
  useFont(plat::makeFont(ambient.Font).get());
  applyBackColor();
  applyForeColor();
  applyFont();
  applyEnabled();
  refreshTitle();
}

void VXRDisplay::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  setUp();
  const plat::AmbientProperties ambient = Ambient();
  // Everything is read before anything is applied: a bad value leaves the display as it was.
  const std::int32_t menuItemHeight = bag.readLong("MenuItemHeight", -1);
  const std::int32_t verticalSpacing = bag.readLong("VerticalSpacing", -1);
  const std::int32_t horizontalSpacing = bag.readLong("HorizontalSpacing", -1);
  std::int32_t margins[4];
  constexpr std::string_view kMarginNames[] = {"LeftMargin", "TopMargin", "RightMargin",
                                               "BottomMargin"};
  for (int i = 0; i < 4; ++i) margins[i] = bag.readLong(kMarginNames[i], 5);
  const std::string title = bag.readString("Title", "");
  const plat::COLORREF back = bag.readColor("BackColor", kButtonFace);
  const plat::COLORREF fore = bag.readColor("ForeColor", kButtonText);
  plat::ComPtr<plat::IFontObject> font = bag.readFont("Font", ambient.Font);
  const std::int32_t border = bag.readLong("BorderStyle", vxrEdgeEngraved);
  const bool enabled = bag.readBoolean("Enabled", true);
  const bool maximized = bag.readBoolean("Maximized", false);
  const bool maxRstHidden = bag.readBoolean("IconMaxRstHidden", false);
  const bool closeHidden = bag.readBoolean("IconCloseHidden", false);
  const std::int32_t titleStyle = bag.readLong("TitleStyle", vxrTitleStandard);
  std::string maxTip = bag.readString("MaxButtonToolTip", "");
  std::string rstTip = bag.readString("RstButtonToolTip", "");
  std::string closeTip = bag.readString("CloseButtonToolTip", "");
  const bool active = bag.readBoolean("Active", true);
  const std::int32_t alignment = bag.readLong("ButtonsAlignment", 1);
  menuItemHeight_ = menuItemHeight;
  verticalSpacing_ = verticalSpacing;
  horizontalSpacing_ = horizontalSpacing;
  std::copy(std::begin(margins), std::end(margins), margins_);
  plat::putProperty(Controls().Item(kTitle), "Caption", textValue(title));
  UserControl::BackColor(back);
  UserControl::ForeColor(fore);
  useFont(font.get());
  borderStyle_ = static_cast<vxrEdgeType>(border);
  UserControl::Enabled(enabled);
  maximized_ = maximized;
  iconMaxRstHidden_ = maxRstHidden;
  iconCloseHidden_ = closeHidden;
  titleStyle_ = static_cast<vxrTitleStyle>(titleStyle);
  maxToolTip_ = std::move(maxTip);
  rstToolTip_ = std::move(rstTip);
  closeToolTip_ = std::move(closeTip);
  active_ = active;
  buttonsAlignment_ = alignment;
  applyBackColor();
  applyForeColor();
  applyFont();
  applyEnabled();
  refreshTitle();
}

void VXRDisplay::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  const plat::Variant minusOne = longValue(-1), five = longValue(5);
  bag.WriteProperty("MenuItemHeight", longValue(menuItemHeight_), minusOne);
  bag.WriteProperty("VerticalSpacing", longValue(verticalSpacing_), minusOne);
  bag.WriteProperty("HorizontalSpacing", longValue(horizontalSpacing_), minusOne);
  bag.WriteProperty("LeftMargin", longValue(margins_[0]), five);
  bag.WriteProperty("TopMargin", longValue(margins_[1]), five);
  bag.WriteProperty("RightMargin", longValue(margins_[2]), five);
  bag.WriteProperty("BottomMargin", longValue(margins_[3]), five);
  bag.WriteProperty("Title", textValue(Title()), textValue(""));
  bag.WriteProperty("BackColor", colourValue(BackColor()), colourValue(kButtonFace));
  bag.WriteProperty("ForeColor", colourValue(ForeColor()), colourValue(kButtonText));
  bag.writeFont("Font", font_.get(), Ambient().Font);
  bag.WriteProperty("BorderStyle", longValue(borderStyle_), longValue(vxrEdgeEngraved));
  bag.WriteProperty("Enabled", plat::Variant(Enabled()), plat::Variant(true));
  bag.WriteProperty("Maximized", plat::Variant(maximized_), plat::Variant(false));
  bag.WriteProperty("IconMaxRstHidden", plat::Variant(iconMaxRstHidden_), plat::Variant(false));
  bag.WriteProperty("IconCloseHidden", plat::Variant(iconCloseHidden_), plat::Variant(false));
  bag.WriteProperty("TitleStyle", longValue(titleStyle_), longValue(vxrTitleStandard));
  bag.WriteProperty("MaxButtonToolTip", textValue(maxToolTip_), textValue(""));
  bag.WriteProperty("RstButtonToolTip", textValue(rstToolTip_), textValue(""));
  bag.WriteProperty("CloseButtonToolTip", textValue(closeToolTip_), textValue(""));
  bag.WriteProperty("Active", plat::Variant(active_), plat::Variant(true));
  bag.WriteProperty("ButtonsAlignment", longValue(buttonsAlignment_), longValue(1));
}

void VXRDisplay::UserControl_Show() {
  if (!Ambient().UserMode && !previewed_) {
    previewed_ = true;
    plat::ignoreErrors([&] {
      plat::ControlHost& c = Controls();
      if (auto a = items_->addAction("", ddtypeMenu)) c.Visible(a->controlName(), true);
      if (auto p = items_->addParameter("", vxrTypeString)) c.Visible(p->controlName(), true);
      if (auto b = buttonBar()->addButton("", "OK")) c.Visible(b->controlName(), true);
    });
  }
  // A display shown again after it was hidden takes the wheel again.
  MouseWheelHook::WheelHook(hWnd(), link_.get());
  if (!redraw_) turnOn();
}

void VXRDisplay::UserControl_Hide() { MouseWheelHook::WheelUnHook(hWnd()); }

void VXRDisplay::turnOn() {
  redraw_ = true;
  ArrangeDisplay();
  Controls().Visible(kContainer, true);
}

// ---- properties

void VXRDisplay::repaint() {
  if (hWnd()) WinSDK::InvalidateWindow(hWnd());
}

std::string VXRDisplay::Title() {
  return plat::getProperty(Controls().Item(kTitle), "Caption").toText();
}

void VXRDisplay::Title(std::string_view title) {
  if (title == Title()) return;
  plat::putProperty(Controls().Item(kTitle), "Caption", textValue(title));
  changed("Title");
}

void VXRDisplay::BackColor(std::uint32_t c) {
  if (c == UserControl::BackColor()) return;
  UserControl::BackColor(c);
  applyBackColor();
  changed("BackColor");
  repaint();
}

void VXRDisplay::ForeColor(std::uint32_t c) {
  if (c == UserControl::ForeColor()) return;
  UserControl::ForeColor(c);
  applyForeColor();
  changed("ForeColor");
  repaint();
}

void VXRDisplay::applyBackColor() {
  plat::ControlHost& c = Controls();
  plat::putProperty(c.Item(kContainer), "BackColor", colourValue(UserControl::BackColor()));
  if (buttonBar_)
    plat::putProperty(c.Item(kButtonBar), "BackColor", colourValue(UserControl::BackColor()));
  refreshTitle();
}

void VXRDisplay::applyForeColor() {
  plat::putProperty(Controls().Item(kContainer), "ForeColor",
                    colourValue(UserControl::ForeColor()));
  refreshTitle();
}

void VXRDisplay::Font(plat::IFontObject* font) {
  useFont(font);
  applyFont();
  changed("Font");
  ArrangeDisplay();
}

void VXRDisplay::useFont(plat::IFontObject* font) {
  if (font_) font_->unadvise(this);
  font_ = font;
  if (font_) {
    font_->advise(this);
    UserControl::Font(font_->spec());
  }
}

void VXRDisplay::FontChanged(std::string_view) {
  if (font_) UserControl::Font(font_->spec());
  applyFont();
  ArrangeDisplay();
}

void VXRDisplay::applyFont() {
  if (!font_) return;
  plat::ControlHost& c = Controls();
  plat::putProperty(c.Item(kContainer), "Font", objectValue(font_.get()));
  if (buttonBar_) plat::putProperty(c.Item(kButtonBar), "Font", objectValue(font_.get()));
  refreshTitle();
}

void VXRDisplay::BorderStyle(vxrEdgeType style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  changed("BorderStyle");
  repaint();
}

void VXRDisplay::Enabled(bool on) {
  if (on == UserControl::Enabled()) return;
  UserControl::Enabled(on);
  applyEnabled();
  changed("Enabled");
  if (titleStyle_ == vxrTitleDialog) repaint();
}

void VXRDisplay::Active(bool on) {
  if (on == active_) return;
  active_ = on;
  applyEnabled();
  changed("Active");
  if (titleStyle_ == vxrTitleDialog) repaint();
}

void VXRDisplay::applyEnabled() {
  plat::ControlHost& c = Controls();
  const bool on = UserControl::Enabled(), inner = on && active_;
  plat::ignoreErrors(
      [&] { plat::putProperty(c.Extender(kTitle).get(), "Enabled", plat::Variant(on)); },
      [&] { plat::putProperty(c.Extender(kScrollBar).get(), "Enabled", plat::Variant(on)); },
      [&] { plat::query<_VXRMenuItem>(c.Item(kClose))->Enabled(on); },
      [&] { plat::query<_VXRMenuItem>(c.Item(kMaxRst))->Enabled(on); },
      [&] { plat::putProperty(c.Extender(kContainer).get(), "Enabled", plat::Variant(inner)); },
      [&] {
        if (buttonBar_)
          plat::putProperty(c.Extender(kButtonBar).get(), "Enabled", plat::Variant(inner));
      });
  refreshTitle();
}

void VXRDisplay::refreshTitle() {
  plat::ControlHost& c = Controls();
  plat::IHostedControl* title = c.Item(kTitle);
  const bool on = UserControl::Enabled();
  const bool dialog = titleStyle_ == vxrTitleDialog;
  plat::putProperty(
      title, "BackColor",
      colourValue(dialog && on && active_ ? kActiveCaption : UserControl::BackColor()));
  plat::putProperty(title, "ForeColor",
                    colourValue(dialog && on && active_ ? kCaptionText : UserControl::ForeColor()));
  if (font_) {
    plat::FontSpec spec = font_->spec();
    spec.underline = spec.strikeOut = false;
    spec.weight = active_ ? 700 : 400;
    plat::putProperty(title, "Font", objectValue(plat::makeFont(spec).get()));
  }
  plat::ComPtr<_VXRMenuItem> close = plat::query<_VXRMenuItem>(c.Item(kClose));
  plat::ComPtr<_VXRMenuItem> maxRst = plat::query<_VXRMenuItem>(c.Item(kMaxRst));
  const vxrButtonMode mode = dialog && on ? vxrButtonEmbossed : vxrButtonFlat;
  close->ButtonMode(mode);
  maxRst->ButtonMode(mode);
  const bool titled = titleStyle_ != vxrTitleNone;
  c.Visible(kTitle, titled);
  c.Visible(kClose, titled && active_ && !iconCloseHidden_);
  c.Visible(kMaxRst, titled && active_ && !iconMaxRstHidden_);
  if (maximized_) {
    maxRst->Icon(
        plat::query<plat::IPicture>(plat::getProperty(c.Item("imgRestore"), "Picture").object())
            .get());
    maxRst->IconDisabled(
        plat::query<plat::IPicture>(plat::getProperty(c.Item("imgRestoreDis"), "Picture").object())
            .get());
  } else {
    maxRst->Icon(maxIcon_.get());
    maxRst->IconDisabled(maxIconDisabled_.get());
  }
  plat::putProperty(c.Extender(kMaxRst).get(), "ToolTipText",
                    textValue(maximized_ ? rstToolTip_ : maxToolTip_));
  plat::putProperty(c.Extender(kClose).get(), "ToolTipText", textValue(closeToolTip_));
}

void VXRDisplay::Maximized(bool on) {
  if (on == maximized_) return;
  maximized_ = on;
  refreshTitle();
  changed("Maximized");
}

void VXRDisplay::IconCloseHidden(bool on) {
  if (on == iconCloseHidden_) return;
  iconCloseHidden_ = on;
  refreshTitle();
  changed("IconCloseHidden");
}

void VXRDisplay::IconMaxRstHidden(bool on) {
  if (on == iconMaxRstHidden_) return;
  iconMaxRstHidden_ = on;
  refreshTitle();
  changed("IconMaxRstHidden");
}

void VXRDisplay::TitleStyle(vxrTitleStyle style) {
  if (style == titleStyle_) return;
  titleStyle_ = style;
  refreshTitle();
  changed("TitleStyle");
  ArrangeDisplay();
}

void VXRDisplay::MaxButtonToolTip(std::string_view s) {
  if (s == maxToolTip_) return;
  maxToolTip_ = std::string(s);
  refreshTitle();
  changed("MaxButtonToolTip");
}

void VXRDisplay::RstButtonToolTip(std::string_view s) {
  if (s == rstToolTip_) return;
  rstToolTip_ = std::string(s);
  refreshTitle();
  changed("RstButtonToolTip");
}

void VXRDisplay::CloseButtonToolTip(std::string_view s) {
  if (s == closeToolTip_) return;
  closeToolTip_ = std::string(s);
  refreshTitle();
  changed("CloseButtonToolTip");
}

void VXRDisplay::margin(int which, std::int32_t pixels) {
  if (pixels == margins_[which]) return;
  margins_[which] = pixels;
  constexpr std::string_view kNames[] = {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin"};
  changed(kNames[which]);
  ArrangeDisplay();
}

void VXRDisplay::VerticalSpacing(std::int32_t pixels) {
  if (pixels == verticalSpacing_) return;
  verticalSpacing_ = pixels;
  changed("VerticalSpacing");
}

void VXRDisplay::HorizontalSpacing(std::int32_t pixels) {
  if (pixels == horizontalSpacing_) return;
  horizontalSpacing_ = pixels;
  changed("HorizontalSpacing");
}

void VXRDisplay::MenuItemHeight(std::int32_t pixels) {
  if (pixels == menuItemHeight_) return;
  menuItemHeight_ = pixels;
  changed("MenuItemHeight");
}

void VXRDisplay::ButtonsAlignment(std::int32_t alignment) {
  if (alignment == buttonsAlignment_) return;
  buttonsAlignment_ = alignment;
  changed("ButtonsAlignment");
  LayoutButtons();
}

bool VXRDisplay::Redraw() {
  requireRunTime(false);
  return redraw_;
}

void VXRDisplay::Redraw(bool on) {
  requireRunTime(true);
  if (on && !redraw_) {
    turnOn();
    return;
  }
  redraw_ = on;
  Controls().Visible(kContainer, on);
}

// ---- the parts

plat::ComPtr<plat::IDispatch> VXRDisplay::ControlsContainer() {
  return Controls().Extender(kContainer);
}

std::string VXRDisplay::ButtonsContainerName() {
  if (!buttonBar_) {
    plat::ControlHost& c = Controls();
    plat::IHostedControl* bar = c.Add(plat::ui::kPictureBoxProgId, kButtonBar);
    buttonBar_ = true;
    plat::putProperty(bar, "ScaleMode", longValue(plat::vbPixels));
    plat::putProperty(bar, "BorderStyle", longValue(0));
    plat::putProperty(bar, "BackColor", colourValue(UserControl::BackColor()));
    if (font_) plat::putProperty(bar, "Font", objectValue(font_.get()));
    plat::ComPtr<plat::IDispatch> ext = c.Extender(kButtonBar);
    plat::putProperty(ext.get(), "Enabled", plat::Variant(UserControl::Enabled() && active_));
    plat::putProperty(ext.get(), "TabStop", plat::Variant(false));
    c.setHandler(kButtonBar, "Click", [this](std::span<plat::Variant>) {
      plat::ComPtr<plat::Unknown> keep(self());
      FirePageClick();
    });
    c.setHandler(kButtonBar, "Resize", [this](std::span<plat::Variant>) { LayoutButtons(); });
  }
  return std::string(kButtonBar);
}

plat::ComPtr<plat::IDispatch> VXRDisplay::ButtonsContainer() {
  return Controls().Extender(ButtonsContainerName());
}

_clsVXRButtons* VXRDisplay::Buttons() { return buttonBar(); }

clsVXRButtons* VXRDisplay::buttonBar() {
  if (!buttons_) {
    buttons_ = plat::makeObject<clsVXRButtons>();
    buttons_->SetParentDisplay(link_.get());
  }
  return buttons_.get();
}

plat::ComPtr<_VXRImageList> VXRDisplay::ImageList() {
  if (!imageList_) {
    imageList_ = plat::query<_VXRImageList>(Controls().Add(kImageListProgId, kImages));
    ownImageList_ = true;
  }
  return imageList_;
}

void VXRDisplay::ImageList(_VXRImageList* images) {
  if (ownImageList_) {
    ownImageList_ = false;
    plat::ignoreErrors([&] { Controls().Remove(kImages); });
  }
  imageList_ = images;
}

void VXRDisplay::RemoveControls() {
  items_->RemoveAll();
  plat::IHostedControl* bar = Controls().Item(kScrollBar);
  plat::putProperty(bar, "Max", longValue(0));
  plat::putProperty(Controls().Extender(kScrollBar).get(), "Enabled", plat::Variant(false));
  Controls().Visible(kScrollBar, false);
}

double VXRDisplay::textWidth(std::string_view s) {
  return plat::currentTextMetric().extent(UserControl::Font(), s).cx;
}

double VXRDisplay::textHeight(std::string_view s) {
  return plat::currentTextMetric().extent(UserControl::Font(), s).cy;
}

std::int32_t VXRDisplay::GetHorizontalSpacing() {
  return DisplayLayout::horizontalSpacing(horizontalSpacing_, textWidth("0"));
}

std::int32_t VXRDisplay::GetVerticalSpacing() {
  return DisplayLayout::verticalSpacing(verticalSpacing_, lineHeight());
}

std::int32_t VXRDisplay::GetMenuItemHeight() {
  return DisplayLayout::menuItemHeight(menuItemHeight_, lineHeight());
}

// ---- arrangement

double VXRDisplay::containerScale(std::string_view property) {
  return plat::getProperty(Controls().Item(kContainer), property).toR8();
}

void VXRDisplay::ArrangeDisplay() {
  if (!redraw_ || !hWnd()) return;
  plat::ControlHost& c = Controls();
  const double w = ScaleWidth(), h = ScaleHeight(), l = lineHeight();
  const auto box = [&](std::string_view name) {
    return DisplayLayout::Box{c.Left(name), c.Top(name), c.Width(name), c.Height(name)};
  };
  const DisplayLayout::TitleBar title =
      DisplayLayout::titleBar(titleStyle_ != vxrTitleNone, w, l, box(kClose), box(kMaxRst),
                              iconCloseHidden_, iconMaxRstHidden_);
  if (titleStyle_ != vxrTitleNone) {
    for (const auto& [name, b] : {std::pair{kClose, title.close}, std::pair{kMaxRst, title.maxRst},
                                  std::pair{kTitle, title.caption}})
      moveTo(c, name, b.left, b.top, b.width, b.height);
  }
  std::int32_t buttonHeight = 0;
  if (buttons_ && buttons_->Count() > 0)
    buttonHeight = static_cast<std::int32_t>(
        c.Height(buttons_->button(plat::Variant(std::int32_t{1}))->controlName()));
  const DisplayLayout::Margins m{static_cast<double>(margins_[0]), static_cast<double>(margins_[1]),
                                 static_cast<double>(margins_[2]),
                                 static_cast<double>(margins_[3])};
  const DisplayLayout::DisplayFrame frame =
      DisplayLayout::displayFrame(w, h, title.height, m, buttonHeight);
  moveTo(c, kContainer, frame.container.left, frame.container.top, frame.container.width,
         frame.container.height);
  LayoutControls(false);
  if (buttonBar_) {
    c.Visible(kButtonBar, buttonHeight > 0);
    if (buttonHeight > 0)
      moveTo(c, kButtonBar, frame.buttonBar.left, frame.buttonBar.top, frame.buttonBar.width,
             frame.buttonBar.height);
  }
  placeToolTip();
  repaint();
}

void VXRDisplay::SetColumnLayout(std::int32_t labelWeight, std::int32_t valueWeight,
                                 std::int32_t unitWeight, float tolerance) {
  rules_.set(static_cast<float>(labelWeight), static_cast<float>(valueWeight),
             static_cast<float>(unitWeight), tolerance);
  LayoutControls(false);
}

void VXRDisplay::LayoutControls(bool adjustParamsOnly) {
  if (!redraw_ || !hWnd()) return;
  plat::ControlHost& c = Controls();
  const double innerWidth = containerScale("ScaleWidth");
  const double innerHeight = containerScale("ScaleHeight");
  const double barWidth = c.Width(kScrollBar);
  const double a = std::floor(innerWidth - barWidth);
  moveTo(c, kScrollBar, a, containerScale("ScaleTop"), barWidth, innerHeight);

  const std::vector<plat::ComPtr<ItemEntry>> entries = items_->entries();
  const auto controlOf = [&](const ItemEntry& e) {
    plat::IHostedControl* control = e.itemControl();
    return control ? control : c.Item(e.controlName());
  };
  std::array<std::int32_t, 3> widest{};
  if (rules_.anyAutomatic()) {
    std::vector<DisplayLayout::ColumnWidths> columns;
    for (const auto& e : entries) {
      if (!dynamic_cast<clsVXRParam*>(e.get())) continue;
      plat::ComPtr<_VXREdit> edit = plat::query<_VXREdit>(controlOf(*e));
      if (!edit) continue;
      // Only the automatic columns are measured: a value's minimum reads its editor.
      DisplayLayout::ColumnWidths w;
      if (rules_.isAutomatic(0)) {
        w.minimum[0] = edit->GetMinLabelWidth();
        w.current[0] = edit->LabelWidth();
      }
      if (rules_.isAutomatic(1)) {
        w.minimum[1] = edit->GetMinValueWidth();
        w.current[1] = edit->ValueWidth();
      }
      if (rules_.isAutomatic(2)) {
        w.minimum[2] = edit->GetMinUnitWidth();
        w.current[2] = edit->UnitWidth();
      }
      columns.push_back(w);
    }
    widest = DisplayLayout::widestMinimums(rules_, columns);
    if (adjustParamsOnly && !DisplayLayout::adjustNeeded(rules_, columns)) return;
  } else if (adjustParamsOnly) {
    return;
  }

  const std::int32_t hs = GetHorizontalSpacing(), vs = GetVerticalSpacing(),
                     mh = GetMenuItemHeight();
  // Page coordinates in 64 bits: spacings from saved properties may be far out.
  std::int64_t y = 0, pending = 0;
  std::int32_t tab = 0;
  for (const auto& e : entries) {
    const std::string& name = e->controlName();
    if (!WinSDK::HasVisibleStyle(c.windowOf(name))) continue;
    if (dynamic_cast<clsVXRAction*>(e.get())) {
      plat::ComPtr<_VXRMenuItem> menu = plat::query<_VXRMenuItem>(controlOf(*e));
      plat::ignoreErrors([&] { menu->Redraw(false); });
      menu->Margin(hs);
      if (y > 0 && pending > 0) y += pending;
      c.TabIndex(name, ++tab);
      moveTo(c, name, 0, static_cast<double>(y), std::max<double>(a - hs, 80), mh);
      plat::ignoreErrors([&] { menu->Redraw(true); });
      pending = 0;
      y += mh;
    } else if (dynamic_cast<clsVXRParam*>(e.get())) {
      plat::ComPtr<_VXREdit> edit = plat::query<_VXREdit>(controlOf(*e));
      plat::ignoreErrors([&] { edit->Redraw(false); });
      edit->HorizontalSpacing(hs);
      const std::int32_t u = DisplayLayout::roundEven(std::max(a - 2.0 * hs, 80.0));
      const DisplayLayout::ParameterWidths widths = DisplayLayout::shareParameterWidth(
          rules_, widest, u, edit->GetMinBruttoWidth(), edit->UnitVisible());
      edit->LabelWidth(widths.label);
      edit->UnitWidth(widths.unit);
      edit->ValueWidth(widths.value);
      const std::int32_t height = edit->GetMinHeight();
      if (y > 0) y += std::max<std::int64_t>(vs, pending);
      c.TabIndex(name, ++tab);
      moveTo(c, name, hs, static_cast<double>(y), u, height);
      plat::ignoreErrors([&] { edit->Redraw(true); });
      pending = vs;
      y += height;
    }
  }

  plat::IHostedControl* bar = c.Item(kScrollBar);
  if (innerHeight < static_cast<double>(y)) {
    plat::putProperty(bar, "Max",
                      longValue(DisplayLayout::roundEven(static_cast<double>(y) - innerHeight)));
    plat::putProperty(bar, "LargeChange",
                      longValue(std::max(DisplayLayout::roundEven(innerHeight), 1)));
    plat::putProperty(bar, "SmallChange", longValue(std::max(mh, 1)));
    plat::putProperty(c.Extender(kScrollBar).get(), "Enabled",
                      plat::Variant(UserControl::Enabled()));
    c.Visible(kScrollBar, true);
  } else {
    plat::putProperty(bar, "Max", longValue(0));
    plat::putProperty(c.Extender(kScrollBar).get(), "Enabled", plat::Variant(false));
    c.Visible(kScrollBar, false);
  }
}

void VXRDisplay::LayoutButtons() {
  if (!buttons_ || buttons_->Count() == 0 || !buttonBar_) return;
  plat::ControlHost& c = Controls();
  const std::vector<plat::ComPtr<clsVXRButton>> all = buttons_->buttons();
  const std::int32_t g = static_cast<std::int32_t>(c.Height(all.front()->controlName())) / 2;
  const double s = plat::getProperty(c.Item(kButtonBar), "ScaleWidth").toR8();
  std::vector<DisplayLayout::ButtonSize> sizes;
  for (const auto& b : all) sizes.push_back({b->MinWidth(), b->StdWidth()});
  const std::vector<DisplayLayout::ButtonPlace> places =
      DisplayLayout::placeButtons(sizes, static_cast<std::int32_t>(s), g, buttonsAlignment_);
  std::int32_t tab = items_->Count();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string& name = all[i]->controlName();
    moveTo(c, name, places[i].left, 0, places[i].width, c.Height(name));
    c.TabIndex(name, ++tab);
  }
}

// ---- painting

void VXRDisplay::UserControl_Paint(plat::Canvas& canvas) {
  const plat::Pen pen = canvas.pen();
  const std::int32_t w = static_cast<std::int32_t>(ScaleWidth()),
                     h = static_cast<std::int32_t>(ScaleHeight());
  const std::int32_t t = static_cast<std::int32_t>(Controls().Top(kContainer)) - margins_[1];
  const auto line = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::uint32_t c) {
    canvas.setPen({plat::resolveColor(c), 1});
    canvas.line({x1, y1}, {x2, y2});
    canvas.setPixel({x2, y2}, plat::resolveColor(c));
  };
  // Left and top edges in one colour, right and bottom in the other, corners inclusive.
  const auto frame = [&](std::int32_t l, std::int32_t tp, std::int32_t r, std::int32_t b,
                         std::uint32_t lightColour, std::uint32_t darkColour) {
    line(l, b, l, tp, lightColour);
    line(l, tp, r, tp, lightColour);
    line(r, tp, r, b, darkColour);
    line(l, b, r, b, darkColour);
  };
  if (titleStyle_ == vxrTitleDialog) {
    const std::uint32_t back =
        static_cast<std::uint32_t>(plat::getProperty(Controls().Item(kTitle), "BackColor").toI4());
    canvas.fillRect({1, 1, w - 1, t - 1}, plat::resolveColor(back));
  }
  if (titleStyle_ != vxrTitleNone) {
    line(0, t - 1, w - 1, t - 1, kButtonShadow);
    line(1, t, w, t, kHighlight3D);
  }
  switch (borderStyle_) {
    case vxrEdgeSimple: frame(0, 0, w - 1, h - 1, ForeColor(), ForeColor()); break;
    case vxrEdgeSunken: frame(0, 0, w - 1, h - 1, kButtonShadow, kHighlight3D); break;
    case vxrEdgeEngraved:
      frame(1, 1, w - 1, h - 1, kHighlight3D, kHighlight3D);
      frame(0, 0, w - 2, h - 2, kButtonShadow, kButtonShadow);
      break;
    case vxrEdgeBorder:
      frame(0, 0, w - 1, h - 1, kLight3D, kDarkShadow3D);
      frame(1, 1, w - 2, h - 2, kHighlight3D, kButtonShadow);
      break;
    default: break;
  }
  canvas.setPen(pen);
}

// ---- scrolling

std::int32_t VXRDisplay::scrollValue() {
  return plat::getProperty(Controls().Item(kScrollBar), "Value").toI4();
}

void VXRDisplay::scrollValue(std::int32_t value) {
  plat::putProperty(Controls().Item(kScrollBar), "Value", longValue(value));
}

void VXRDisplay::onScroll() {
  plat::ControlHost& c = Controls();
  const std::int32_t value = scrollValue();
  const double d = containerScale("ScaleTop") - value;
  if (d == 0) return;
  for (const auto& e : items_->entries()) {
    const std::string& name = e->controlName();
    moveTo(c, name, c.Left(name), c.Top(name) + d, c.Width(name), c.Height(name));
  }
  plat::putProperty(c.Item(kContainer), "ScaleTop", plat::Variant(static_cast<double>(value)));
  placeToolTip();
}

void VXRDisplay::scrollIntoView(std::int32_t index) {
  plat::ControlHost& c = Controls();
  const std::string name = items_->entry(plat::Variant(index))->controlName();
  const double top = c.Top(name), height = c.Height(name);
  const double inner = containerScale("ScaleHeight");
  double v = scrollValue();
  if (top - v + height > inner) v += top - v + height - inner;
  if (top - v < 0) v += top - v;
  if (v != scrollValue()) scrollValue(DisplayLayout::roundEven(v));
}

plat::LRESULT VXRDisplay::MouseWheel(plat::UINT, plat::WPARAM wParam, plat::LPARAM) {
  if (!plat::getProperty(Controls().Extender(kScrollBar).get(), "Visible").toBool()) return 0;
  const int delta = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
  if (delta == 0) return 0;
  const std::int32_t max = plat::getProperty(Controls().Item(kScrollBar), "Max").toI4();
  scrollValue(
      DisplayLayout::wheelScroll(scrollValue(), max, ScaleHeight(), items_->Count(), delta > 0));
  return 0;
}

// ---- focus and the announcements

void VXRDisplay::SetItemFocus(const plat::Variant& itemSelector) {
  if (!redraw_) turnOn();
  plat::ControlHost& c = Controls();
  plat::ignoreErrors([&] {
    std::string name;
    plat::ignoreErrors([&] { name = items_->entry(itemSelector)->controlName(); });
    if (name.empty())
      plat::callByName(c.Extender(kContainer).get(), "SetFocus");
    else
      plat::callByName(c.Extender(name).get(), "SetFocus");
  });
}

std::int32_t VXRDisplay::GetActiveItem(bool acceptMouseHit) {
  std::int32_t remembered = 0;
  plat::ignoreErrors([&] {
    plat::ControlHost& c = Controls();
    const plat::HWND active = ActiveControl();
    const std::int32_t n = items_->Count();
    for (std::int32_t i = 1; i <= n; ++i) {
      const plat::HWND h = c.windowOf(items_->entry(plat::Variant(i))->controlName());
      if (active && (h == active || plat::IsChild(h, active))) {
        remembered = -i;
        return;
      }
      if (acceptMouseHit && plat::IsWindowVisible(h) && WinSDK::IsCursorInClient(h)) remembered = i;
    }
  });
  return remembered < 0 ? -remembered : remembered;
}

void VXRDisplay::FireItemEvent(ItemEvent event, std::int32_t index,
                               std::span<const plat::Variant> args) {
  plat::ComPtr<plat::Unknown> keep(self());
  if (event == ItemEvent::ItemGotFocus) plat::ignoreErrors([&] { scrollIntoView(index); });
  std::vector<plat::Variant> copies{longValue(index)};
  copies.insert(copies.end(), args.begin(), args.end());
  raise(kDisplayEvents[static_cast<int>(event)], copies);
}

void VXRDisplay::FirePageClick() {
  plat::ComPtr<plat::Unknown> keep(self());
  RemoveToolTip(false);
  raiseNamed(kClickEvent);
}

void VXRDisplay::FireButtonLayout(std::int32_t index) {
  plat::Variant args[] = {longValue(index)};
  raiseNamed(kButtonLayoutEvent, args);
}

void VXRDisplay::FireButtonClick(std::int32_t index) {
  plat::ComPtr<plat::Unknown> keep(self());
  plat::Variant args[] = {longValue(index)};
  raiseNamed(kButtonClickEvent, args);
}

void VXRDisplay::maxRstAction() {
  if (iconMaxRstHidden_) return;
  raiseNamed(maximized_ ? kRestoreEvent : kMaximizeEvent);
}

// ---- keys

void VXRDisplay::UserControl_KeyDown(int& keyCode, int shift) {
  plat::ComPtr<plat::Unknown> keep(self());
  if (keyCode == kEscapeKey && shift == 0 && toolTip_) {
    keyCode = 0;
    RemoveToolTip(true);
    return;
  }
  plat::Variant args[] = {integer(keyCode), integer(shift)};
  raiseNamed(kKeyDownEvent, args);
  keyCode = args[0].toI4();
}

void VXRDisplay::UserControl_KeyPress(int& keyAscii) {
  plat::ComPtr<plat::Unknown> keep(self());
  if (keyAscii == kEscapeKey && (toolTip_ || !iconCloseHidden_)) {
    keyAscii = 0;
    return;
  }
  plat::Variant args[] = {integer(keyAscii)};
  raiseNamed(kKeyPressEvent, args);
  keyAscii = args[0].toI4();
}

void VXRDisplay::UserControl_KeyUp(int& keyCode, int shift) {
  plat::ComPtr<plat::Unknown> keep(self());
  plat::Variant args[] = {integer(keyCode), integer(shift)};
  raiseNamed(kKeyUpEvent, args);
  keyCode = args[0].toI4();
}

// ---- the tooltip

plat::ComPtr<_VXRToolTip> VXRDisplay::DisplayToolTip(const plat::Variant& relatedControl,
                                                     float estimatedLines) {
  RemoveToolTip(false);
  plat::ComPtr<_VXRToolTip> tip;
  plat::ignoreErrors([&] {
    plat::ControlHost& c = Controls();
    tip = plat::query<_VXRToolTip>(c.Add(kToolTipProgId, kToolTip));
    if (!tip) return;
    toolTip_ = true;
    c.setHandler(kToolTip, "LostFocus", [this](std::span<plat::Variant>) { RemoveToolTip(false); });
    c.setHandler(kToolTip, "TTClose", [this](std::span<plat::Variant>) {
      plat::ComPtr<plat::Unknown> keep(self());
      RemoveToolTip(true);
    });
    tip->RelatedControl(relatedControl);
    toolTipLines_ = estimatedLines < 1 ? 1.0 : static_cast<double>(estimatedLines);
    placeToolTip();
    c.ZOrder(kToolTip, 0);
    c.Visible(kToolTip, true);
    plat::callByName(c.Extender(kToolTip).get(), "SetFocus");
  });
  return tip;
}

void VXRDisplay::placeToolTip() {
  if (!toolTip_) return;
  plat::ignoreErrors([&] {
    plat::ControlHost& c = Controls();
    plat::ComPtr<_VXRToolTip> tip = plat::query<_VXRToolTip>(c.Item(kToolTip));
    const std::string name = items_->entry(tip->RelatedControl())->controlName();
    const DisplayLayout::Box item{c.Left(name) - containerScale("ScaleLeft") + c.Left(kContainer),
                                  c.Top(name) - containerScale("ScaleTop") + c.Top(kContainer),
                                  c.Width(name), c.Height(name)};
    const DisplayLayout::Box place =
        DisplayLayout::toolTipPlace(item, ScaleHeight(), lineHeight(), toolTipLines_);
    moveTo(c, kToolTip, place.left, place.top, place.width, place.height);
  });
}

void VXRDisplay::RemoveToolTip(bool restoreFocus) {
  if (!toolTip_) return;
  toolTip_ = false;  // the focus moving off it below must not remove it a second time
  plat::ControlHost& c = Controls();
  plat::ignoreErrors([&] {
    c.setHandler(kToolTip, "LostFocus", {});
    c.setHandler(kToolTip, "TTClose", {});
  });
  if (restoreFocus)
    plat::ignoreErrors([&] {
      plat::ComPtr<_VXRToolTip> tip = plat::query<_VXRToolTip>(c.Item(kToolTip));
      const std::string name = items_->entry(tip->RelatedControl())->controlName();
      plat::callByName(c.Extender(name).get(), "SetFocus");
    });
  plat::ignoreErrors([&] { c.Remove(kToolTip); });
}

}  // namespace VXRControls
