// What the message tests share: a box's page read back (its message item, input item, buttons
// and help pane), a recorder of the box's ButtonClick, and a host that answers its client area
// as the GUI container does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddcontrols/controls.h"
#include "platform/dispatch/dispatch.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/tools/shared_tools.h"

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

}  // namespace message_tests
