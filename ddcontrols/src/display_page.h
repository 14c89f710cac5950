// The display page control VXRDisplay: a title bar (caption, close and maximise/restore icons),
// a scrolling container of item controls with a vertical scroll bar, a button bar below it and
// an item tooltip, all measured and placed in pixels by the display-layout arithmetic.
//
// Contract:
// - Setters compare and do nothing for the current value; otherwise they apply, notify the host
//   under the member's name and then: colours and BorderStyle repaint; Enabled and Active
//   repaint in the dialog title style only; TitleStyle and the margins arrange; ButtonsAlignment
//   lays out the buttons; the spacings are only stored; Title, Maximized, the icon flags and
//   tooltips act on the title bar at once. Font applies, notifies and arranges on every set.
// - Loading applies the saved table (kDisplayProperties order) without notification or
//   arrangement. A new display takes -1, 5, the ambient colours and font, engraved frame,
//   standard title, right-aligned buttons, and keeps the caption "Title" until Title is set.
// - Redraw is False until the first show or SetItemFocus, which arrange and show the container;
//   nothing is arranged or laid out before. In design mode the show adds a preview action,
//   parameter and "OK" button.
// - Events 1 to 19 and 23 carry copies; what a host writes into KeyDown, KeyPress and KeyUp
//   (20 to 22) takes effect on the key. Escape going down without shift keys while a tooltip
//   shows is swallowed and puts the focus back on the tooltip's item; the Escape character is
//   swallowed unless no tooltip shows and the close icon is hidden.
// - The items keep page coordinates: scrolling moves every item control by the difference of
//   the container's vertical origin and the new scroll value and sets the origin to the value.
//   The scroll range is 32-bit, so a page of any height scrolls to its end.
// - The items, the button bar and the wheel hook reach the display through its link, which
//   answers nothing once the display is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/button_bar.h"
#include "ddcontrols/src/control_base.h"
#include "ddcontrols/src/display_items.h"
#include "ddcontrols/src/display_layout.h"
#include "platform/draw/font_object.h"

namespace VXRControls {

class VXRDisplay;

// The one object the display's parts hold weakly: it passes their calls to the display while
// the display lives.
class DisplayLink final : public plat::Implements<IItemPage, IButtonPage, plat::WeakReferenceable> {
 public:
  explicit DisplayLink(VXRDisplay* display) : display_(display) {}
  VXRDisplay* display() const { return display_; }
  void clear() { display_ = nullptr; }

  plat::ComPtr<_VXRImageList> ImageList() override;
  plat::ControlHost& ControlsCollection() override;
  std::string ItemsContainerName() override;
  clsVXRCollection* Items() override;
  void FireItemEvent(ItemEvent event, std::int32_t index,
                     std::span<const plat::Variant> args) override;
  void FirePageClick() override;
  std::string ButtonsContainerName() override;
  clsVXRButtons* Buttons() override;
  double ButtonTextWidth(std::string_view text) override;
  double ButtonTextHeight(std::string_view text) override;
  void FireButtonLayout(std::int32_t index) override;
  void FireButtonClick(std::int32_t index) override;

 private:
  VXRDisplay& live() const;  // raises 91 once the display is gone
  VXRDisplay* display_;
};

class VXRDisplay final : public ControlBase<_VXRDisplay>, private plat::FontListener {
 public:
  VXRDisplay();
  ~VXRDisplay() override;

  plat::Variant ExtraData() override { return extraData_; }
  void ExtraData(const plat::Variant& data) override { extraData_ = data; }
  _clsVXRCollection* Items() override { return items_.get(); }
  plat::ControlHost& ControlsCollection() override { return Controls(); }
  plat::ComPtr<plat::IDispatch> ControlsContainer() override;
  plat::ComPtr<plat::IDispatch> ButtonsContainer() override;
  plat::ComPtr<_VXRImageList> ImageList() override;
  void ImageList(_VXRImageList* images) override;
  void RemoveControls() override;
  void LayoutControls(bool adjustParamsOnly) override;
  void LayoutButtons() override;
  std::string Title() override;
  void Title(std::string_view title) override;
  void SetColumnLayout(std::int32_t labelWeight, std::int32_t valueWeight, std::int32_t unitWeight,
                       float tolerance) override;
  std::uint32_t BackColor() override { return UserControl::BackColor(); }
  void BackColor(std::uint32_t color) override;
  std::uint32_t ForeColor() override { return UserControl::ForeColor(); }
  void ForeColor(std::uint32_t color) override;
  plat::ComPtr<plat::IFontObject> Font() override { return font_; }
  void Font(plat::IFontObject* font) override;
  vxrEdgeType BorderStyle() override { return borderStyle_; }
  void BorderStyle(vxrEdgeType style) override;
  bool Enabled() override { return UserControl::Enabled(); }
  void Enabled(bool on) override;
  bool Maximized() override { return maximized_; }
  void Maximized(bool on) override;
  bool IconCloseHidden() override { return iconCloseHidden_; }
  void IconCloseHidden(bool on) override;
  bool IconMaxRstHidden() override { return iconMaxRstHidden_; }
  void IconMaxRstHidden(bool on) override;
  vxrTitleStyle TitleStyle() override { return titleStyle_; }
  void TitleStyle(vxrTitleStyle style) override;
  bool Redraw() override;
  void Redraw(bool on) override;
  plat::HWND hWnd() override { return UserControl::hWnd(); }
  void RemoveToolTip(bool restoreFocus) override;
  plat::ComPtr<_VXRToolTip> DisplayToolTip(const plat::Variant& relatedControl,
                                           float estimatedLines) override;
  std::string MaxButtonToolTip() override { return maxToolTip_; }
  void MaxButtonToolTip(std::string_view text) override;
  std::string RstButtonToolTip() override { return rstToolTip_; }
  void RstButtonToolTip(std::string_view text) override;
  std::string CloseButtonToolTip() override { return closeToolTip_; }
  void CloseButtonToolTip(std::string_view text) override;
  std::int32_t LeftMargin() override { return margins_[0]; }
  void LeftMargin(std::int32_t pixels) override { margin(0, pixels); }
  std::int32_t TopMargin() override { return margins_[1]; }
  void TopMargin(std::int32_t pixels) override { margin(1, pixels); }
  std::int32_t RightMargin() override { return margins_[2]; }
  void RightMargin(std::int32_t pixels) override { margin(2, pixels); }
  std::int32_t BottomMargin() override { return margins_[3]; }
  void BottomMargin(std::int32_t pixels) override { margin(3, pixels); }
  std::int32_t VerticalSpacing() override { return verticalSpacing_; }
  void VerticalSpacing(std::int32_t pixels) override;
  std::int32_t HorizontalSpacing() override { return horizontalSpacing_; }
  void HorizontalSpacing(std::int32_t pixels) override;
  std::int32_t MenuItemHeight() override { return menuItemHeight_; }
  void MenuItemHeight(std::int32_t pixels) override;
  std::int32_t GetHorizontalSpacing() override;
  std::int32_t GetVerticalSpacing() override;
  std::int32_t GetMenuItemHeight() override;
  void SetItemFocus(const plat::Variant& itemSelector) override;
  std::int32_t GetActiveItem(bool acceptMouseHit) override;
  bool Active() override { return active_; }
  void Active(bool on) override;
  _clsVXRButtons* Buttons() override;
  std::int32_t ButtonsAlignment() override { return buttonsAlignment_; }
  void ButtonsAlignment(std::int32_t alignment) override;

  // Library-internal: the announcements of the items and buttons, the wheel and the hook's
  // previous window procedure.
  void FireItemEvent(ItemEvent event, std::int32_t index, std::span<const plat::Variant> args);
  void FirePageClick();
  void FireButtonLayout(std::int32_t index);
  void FireButtonClick(std::int32_t index);
  plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam);
  plat::WNDPROC PrevWndProc() const { return prevWndProc_; }
  void PrevWndProc(plat::WNDPROC proc) { prevWndProc_ = proc; }
  std::string ButtonsContainerName();
  // The collections with their own classes (the bar made on first use).
  clsVXRCollection* itemList() { return items_.get(); }
  clsVXRButtons* buttonBar();
  double textWidth(std::string_view text);
  double textHeight(std::string_view text);

  plat::EventTable Events() override;
  std::string_view ClassName() override { return "VXRDisplay"; }

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override { ArrangeDisplay(); }
  void UserControl_Show() override;
  void UserControl_Hide() override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_Click() override { FirePageClick(); }
  void UserControl_KeyDown(int& keyCode, int shift) override;
  void UserControl_KeyPress(int& keyAscii) override;
  void UserControl_KeyUp(int& keyCode, int shift) override;
  void FontChanged(std::string_view property) override;

  void setUp();
  void connectParts();
  void raiseNamed(int dispId, std::span<plat::Variant> args = {});
  void changed(std::string_view property) { PropertyChanged(property); }
  void repaint();
  void margin(int which, std::int32_t pixels);
  void useFont(plat::IFontObject* font);
  void applyFont();
  void applyBackColor();
  void applyForeColor();
  void applyEnabled();
  void refreshTitle();
  void turnOn();
  void ArrangeDisplay();
  void onScroll();
  void scrollIntoView(std::int32_t index);
  void placeToolTip();
  void maxRstAction();
  double lineHeight() { return textHeight("|"); }
  double containerScale(std::string_view property);
  std::int32_t scrollValue();
  void scrollValue(std::int32_t value);

  plat::ComPtr<DisplayLink> link_;
  plat::ComPtr<clsVXRCollection> items_;
  plat::ComPtr<clsVXRButtons> buttons_;
  plat::Variant extraData_;
  DisplayLayout::ColumnRules rules_;
  std::int32_t margins_[4] = {5, 5, 5, 5};  // left, top, right, bottom
  std::int32_t verticalSpacing_ = -1, horizontalSpacing_ = -1, menuItemHeight_ = -1;
  vxrTitleStyle titleStyle_ = vxrTitleStandard;
  vxrEdgeType borderStyle_ = vxrEdgeEngraved;
  bool maximized_ = false, iconCloseHidden_ = false, iconMaxRstHidden_ = false;
  bool active_ = true, redraw_ = false, previewed_ = false;
  std::int32_t buttonsAlignment_ = 1;
  std::string maxToolTip_, rstToolTip_, closeToolTip_;
  plat::ComPtr<plat::IPicture> maxIcon_, maxIconDisabled_;
  plat::ComPtr<plat::IFontObject> font_;
  plat::ComPtr<_VXRImageList> imageList_;
  bool ownImageList_ = false;
  bool buttonBar_ = false;
  bool toolTip_ = false;
  double toolTipLines_ = 1;
  plat::WNDPROC prevWndProc_ = nullptr;
};

}  // namespace VXRControls
