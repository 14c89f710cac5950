// The display stack VXRDisplayStack and its page record clsDisplayPage: pages (VXRDisplay
// controls) cascaded by the indents, page 1 at the bottom, only the top page active; a modal
// (dialog) page disables the pages beneath it until it closes.
//
// Contract:
// - AddPage: name (generated "Page" + n from Count + 1 up to the first free key), the display
//   made in the stack's controls (none: null), its record appended and attached, the page set
//   up (the stack's image list; close icon hidden only for a first page that is not modal,
//   maximise icon hidden for the first page; title; border and title style by bModal),
//   PageLayout(n), brought to the front, laid out (taking over page n - 1's Maximized, which is
//   then covered: container hidden with HideDisabledControls, inactive, out of the Tab order,
//   PageDeactivate(n - 1)), for a modal page every page beneath disabled, PageActivate(n).
//   Steps after the name that fail are skipped.
// - ActivatePage(i): nothing for i >= Count; a negative i counts as 0. PageClose(k) from the
//   top down to i + 1; a cancel before any page closed changes nothing, a later one stops the
//   closing there. A PageClose handler may add or activate pages: the stack is read again
//   before each page, a page is asked and closed at most once. Then, with a page left, the
//   pages are enabled from the top down to the first dialog page, and the top page becomes
//   active, shown, a Tab stop, focused on its container, and PageActivate(top) is raised.
// - Every page event reaches the stack's host through the page's record with the page number
//   in front: copies for 1 to 19, and what the host writes into 20 to 22 goes back to the
//   page. A page's Click activates it, DisplayClose activates the page beneath, DisplayRestore
//   and DisplayMaximize cascade or maximise the pages from 2 up to it. An error on the way
//   drops the event.
// - LayoutPage: maximised pages fill the stack; others sit at (p - 1) x the indents with the
//   rest of the stack's size; a dialog page that is not maximised keeps its minimum size
//   (10 x 7 menu item heights) by the three-way rule. A resize or an indent change lays out
//   every page. A click on the free strip beeps once while any page is a dialog page.
// - Persisted: "LeftIndent" 10, "TopIndent" 20, "HideDisabledControls" True, "Enabled" True.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/control_base.h"
#include "platform/automation/collection.h"
#include "platform/draw/font_object.h"

namespace VXRControls {

// What a page record asks of its stack, found as the parent of the page's display.
struct IPageStack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B66-7784-11D4-85B9-0080AD38DE26}");
  // The stack's event of that dispatch identifier (1 to 22) with the page number in front.
  virtual void RelayPageEvent(int dispId, std::int32_t pageIndex,
                              std::span<plat::Variant> args) = 0;
  virtual void PageClick(std::int32_t pageIndex) = 0;
  virtual void PageClose(std::int32_t pageIndex) = 0;
  virtual void PageRestore(std::int32_t pageIndex) = 0;
  virtual void PageMaximize(std::int32_t pageIndex) = 0;
};

// The stack's record of one page: the display's extender and its page number.
class clsDisplayPage final : public plat::Implements<IVXRClassName> {
 public:
  plat::ComPtr<plat::IDispatch> Control() const { return control_; }
  std::int32_t PageIndex() const { return index_; }
  const std::string& name() const { return name_; }
  // Listens to the display's events in the host that holds it; Detach stops that.
  void Attach(plat::ControlHost& host, std::string_view name, std::int32_t pageIndex);
  void Detach(plat::ControlHost& host);
  std::string_view ClassName() override { return "clsDisplayPage"; }

 private:
  void relay(int dispId, std::span<plat::Variant> args);

  plat::ComPtr<plat::IDispatch> control_;
  std::string name_;
  std::int32_t index_ = 0;
};

class VXRDisplayStack final : public ControlBase<_VXRDisplayStack>, public IPageStack {
 public:
  VXRDisplayStack();
  ~VXRDisplayStack() override;

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }

  plat::Variant ExtraData() override { return extraData_; }
  void ExtraData(const plat::Variant& data) override { extraData_ = data; }
  plat::ComPtr<plat::IDispatch> Pages(const plat::Variant& selector) override;
  std::int32_t Count() override { return pages_.Count(); }
  std::int32_t LeftIndent() override { return leftIndent_; }
  void LeftIndent(std::int32_t pixels) override;
  std::int32_t TopIndent() override { return topIndent_; }
  void TopIndent(std::int32_t pixels) override;
  bool HideDisabledControls() override { return hideDisabled_; }
  void HideDisabledControls(bool on) override;
  void ActivatePage(std::int32_t pageIndex) override;
  plat::ComPtr<plat::IDispatch> AddPage(std::string_view pageName, std::string_view title,
                                        bool modal) override;
  bool Enabled() override { return UserControl::Enabled(); }
  void Enabled(bool on) override;
  plat::ComPtr<plat::IFontObject> Font() override { return font_; }
  void Font(plat::IFontObject* font) override;
  std::uint32_t BackColor() override { return UserControl::BackColor(); }
  void BackColor(std::uint32_t color) override;

  void RelayPageEvent(int dispId, std::int32_t pageIndex, std::span<plat::Variant> args) override;
  void PageClick(std::int32_t pageIndex) override { ActivatePage(pageIndex); }
  void PageClose(std::int32_t pageIndex) override;
  void PageRestore(std::int32_t pageIndex) override;
  void PageMaximize(std::int32_t pageIndex) override;

  plat::EventTable Events() override;
  std::string_view ClassName() override { return "VXRDisplayStack"; }

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override { layoutAll(); }
  void UserControl_Show() override;
  void UserControl_Click() override;

  plat::ComPtr<clsDisplayPage> record(std::int32_t page) const;
  plat::ComPtr<_VXRDisplay> display(std::int32_t page) const;
  void LayoutPage(std::int32_t page, std::optional<bool> maximized = std::nullopt);
  void layoutAll();
  void enableFromTop(bool on);
  void removeTop();
  void raisePageEvent(int dispId, std::int32_t pageIndex);
  void setEnabled(bool on);

  plat::Collection pages_;
  std::int32_t leftIndent_ = 10, topIndent_ = 20;
  bool hideDisabled_ = true;
  plat::Variant extraData_;
  plat::ComPtr<plat::IFontObject> font_;
  std::set<const clsDisplayPage*> closing_;  // asked by the ActivatePage calls running
};

}  // namespace VXRControls
