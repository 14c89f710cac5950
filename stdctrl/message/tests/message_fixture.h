// What the message tests share: a box's page read back (its message item, input item, buttons
// and help pane), a recorder of the box's ButtonClick, and a host that answers its client area
// as the GUI container does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddcontrols/controls.h"
#include "interfaces/hartcomps/gui.h"
#include "platform/dispatch/dispatch.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/tools/shared_tools.h"
#include "testing/ui_harness.h"

namespace message_tests {

using plat::ComPtr;
using plat::Variant;

class ClickRecorder final : public plat::Implements<VXRHCRVH__000Ctrl::__clsMsgBox> {
 public:
  void ButtonClick(std::int32_t ButtonCode) override { codes.push_back(ButtonCode); }
  std::vector<std::int32_t> codes;
};

// A host's parent that answers its client area as the GUI container does; nothing else.
class ClientAreaHost final : public plat::Implements<VXRHCRVH__000Ctrl::_ctrlGUIContainer> {
 public:
  ClientAreaHost(float w, float h, float th) : w_(w), h_(h), th_(th) {}
  void GetClientAreaInfo(float& width, float& height, float& TextHeight) override {
    width = w_;
    height = h_;
    TextHeight = th_;
  }
  ComPtr<plat::Unknown> ActiveCtrl() override { return {}; }
  void ActiveCtrl(plat::Unknown*) override {}
  bool TemporaryFocusChange() override { return false; }
  void TemporaryFocusChange(bool) override {}
  void DoDownload() override {}
  void DoUpload() override {}
  void DoWrite() override {}
  bool StartMenu(std::string_view, std::string&, std::int32_t&, std::string&) override {
    return false;
  }
  void RemoveMenu(std::string_view, std::string&) override {}
  void DoPrint() override {}
  bool IGuiContainer_LockControls() override { return false; }
  void IGuiContainer_LockControls(bool) override {}
  bool QueryClose() override { return false; }
  std::int32_t width() override { return 0; }
  void width(std::int32_t) override {}
  std::int32_t height() override { return 0; }
  void height(std::int32_t) override {}

 private:
  float w_, h_, th_;
};

// The page of a box and what it shows.
struct ShownBox {
  explicit ShownBox(VXRControls::_VXRDisplay* p) : page(p) {}

  ComPtr<plat::IDispatch> messageExtender() const {
    return VXRHCRVH__000Ctrl::ToolsModule::PageItem(page->Items()->Item(Variant(1)).get())
        .Control();
  }
  ComPtr<VXRControls::_VXRMenuItem> message() const {
    return plat::query<VXRControls::_VXRMenuItem>(
        VXRHCRVH__000Ctrl::ToolsModule::controlOf(messageExtender().get()));
  }
  ComPtr<VXRControls::_clsVXRParam> input() const {
    return plat::query<VXRControls::_clsVXRParam>(page->Items()->Item(Variant(2)));
  }
  ComPtr<VXRControls::_VXREdit> edit() const {
    return plat::query<VXRControls::_VXREdit>(
        VXRHCRVH__000Ctrl::ToolsModule::controlOf(input()->Control().get()));
  }
  ComPtr<plat::IDispatch> button(std::int32_t index) const {
    return page->Buttons()->Item(Variant(index))->Control();
  }
  plat::HWND buttonWindow(std::int32_t index) const {
    return static_cast<plat::HWND>(plat::getProperty(button(index).get(), "hWnd").toI4());
  }
  bool buttonEnabled(std::int32_t index) const {
    return plat::getProperty(button(index).get(), "Enabled").toBool();
  }
  std::string buttonCaption(std::int32_t index) const {
    return plat::getProperty(button(index).get(), "Caption").toText();
  }
  // The text of the help pane shown; false when none shows.
  bool help(std::string& text) const {
    plat::ControlHost& c = page->ControlsCollection();
    for (const std::string& name : c.names())
      if (auto tip = plat::query<VXRControls::_VXRToolTip>(c.Item(name)))
        if (c.Visible(name)) {
          text = tip->Text();
          return true;
        }
    return false;
  }

  VXRControls::_VXRDisplay* page;
};

// The ways a message window closes, each with the answer a DD method gets.
enum class CloseBy { kOk, kCancel, kEscape, kCloseBox };
inline constexpr std::pair<CloseBy, VXRHartComps::enumDDBuiltinResponses> kClosings[] = {
    {CloseBy::kOk, VXRHartComps::BI_SUCCESS},
    {CloseBy::kCancel, VXRHartComps::BI_ABORT},
    {CloseBy::kEscape, VXRHartComps::BI_ABORT},
    {CloseBy::kCloseBox, VXRHartComps::BI_ABORT},
};

// Closes the message window w, which shows box, the way given: a button, Esc or the window's
// close box.
inline void closeMessage(testing_support::UiHarness& ui, plat::HWND w, const ShownBox& box,
                         CloseBy how) {
  switch (how) {
    case CloseBy::kOk: ui.click(box.buttonWindow(1)); break;
    case CloseBy::kCancel: ui.click(box.buttonWindow(2)); break;
    case CloseBy::kEscape: ui.key(plat::VK_ESCAPE); break;
    case CloseBy::kCloseBox:
      plat::PostMessage(w, plat::WM_CLOSE, 0, 0);
      ui.pump();
      break;
  }
}

}  // namespace message_tests
