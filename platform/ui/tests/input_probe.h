// Controls and a form for the input tests: each logs the events of its form face under its
// name ("Deep1 KeyDown 65 0"), and a panel holds the constituents its layout names.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"
#include "testing/ui_harness.h"

namespace input_probe {

using plat::HWND;

inline std::vector<std::string>& eventLog() {
  static thread_local std::vector<std::string> v;
  return v;
}
inline void note(const std::string& line) { eventLog().push_back(line); }

inline std::string coords(float x, float y) {
  std::ostringstream s;
  s << std::lround(x) << " " << std::lround(y);
  return s.str();
}

// A panel's constituents, by the panel's name: each a (ProgID, name) in creation order.
inline std::map<std::string, std::vector<std::pair<std::string, std::string>>>& panelLayout() {
  static thread_local std::map<std::string, std::vector<std::pair<std::string, std::string>>> m;
  return m;
}

struct ProbeClass {
  static constexpr plat::Clsid clsid = plat::guid("{3E5F1C0B-8D0A-4F3B-9C9B-6B2F0E7D4A11}");
};
struct PanelClass {
  static constexpr plat::Clsid clsid = plat::guid("{3E5F1C0B-8D0A-4F3B-9C9B-6B2F0E7D4A12}");
};
inline constexpr std::string_view kProbe = "PlatUiInputTests.Probe";
inline constexpr std::string_view kPanel = "PlatUiInputTests.Panel";

// Logs its input and focus events; a key or character can be swallowed or changed.
class Probe : public plat::UserControl {
 public:
  std::string name;
  int swallowKey = -1;      // KeyDown: this KeyCode becomes 0
  int changeCharFrom = -1;  // KeyPress: this KeyAscii becomes changeCharTo
  int changeCharTo = 0;
  bool logMoves = true;
  std::function<void(int)> onAccessKey;  // runs after the AccessKeyPress is logged
  std::function<void()> onKeyDown;       // runs after the KeyDown is logged

  void UserControl_InitProperties() override {
    if (auto ext = Extender()) name = plat::getProperty(ext.get(), "Name").toText();
    build();
  }
  virtual void build() {}

 protected:
  void UserControl_MouseDown(int b, int s, float x, float y) override {
    note(name + " MouseDown " + std::to_string(b) + " " + std::to_string(s) + " " + coords(x, y));
  }
  void UserControl_MouseMove(int b, int s, float x, float y) override {
    if (logMoves)
      note(name + " MouseMove " + std::to_string(b) + " " + std::to_string(s) + " " + coords(x, y));
  }
  void UserControl_MouseUp(int b, int s, float x, float y) override {
    note(name + " MouseUp " + std::to_string(b) + " " + std::to_string(s) + " " + coords(x, y));
  }
  void UserControl_Click() override { note(name + " Click"); }
  void UserControl_DblClick() override { note(name + " DblClick"); }
  void UserControl_KeyDown(int& k, int s) override {
    note(name + " KeyDown " + std::to_string(k) + " " + std::to_string(s));
    if (k == swallowKey) k = 0;
    if (onKeyDown) onKeyDown();
  }
  void UserControl_KeyPress(int& k) override {
    note(name + " KeyPress " + std::to_string(k));
    if (k == changeCharFrom) k = changeCharTo;
  }
  void UserControl_KeyUp(int& k, int s) override {
    note(name + " KeyUp " + std::to_string(k) + " " + std::to_string(s));
  }
  void UserControl_GotFocus() override { note(name + " GotFocus"); }
  void UserControl_LostFocus() override { note(name + " LostFocus"); }
  void UserControl_EnterFocus() override { note(name + " EnterFocus"); }
  void UserControl_ExitFocus() override { note(name + " ExitFocus"); }
  void UserControl_AccessKeyPress(int k) override {
    note(name + " AccessKeyPress " + std::to_string(k));
    if (onAccessKey) onAccessKey(k);
  }
};

// Logs the extender focus events its container raises for a control.
inline void logExtenderFocus(plat::ControlHost& host, const std::string& control) {
  host.setHandler(control, "GotFocus", [control](auto) { note("ext " + control + " GotFocus"); });
  host.setHandler(control, "LostFocus", [control](auto) { note("ext " + control + " LostFocus"); });
}

// Holds the constituents of its layout, shown, 50 pixels apart, each 40 x 20 pixels.
class Panel final : public Probe {
 public:
  void build() override {
    int i = 0;
    for (const auto& [progId, child] : panelLayout()[name]) {
      Controls().Add(progId, child);
      Controls().Move(child, i * 750.0, 0, 600, 300);
      Controls().Visible(child, true);
      logExtenderFocus(Controls(), child);
      ++i;
    }
  }
};

// A form that logs its input events.
class ProbeForm : public plat::Form {
 public:
  int cancelQuery = 0;
  int swallowKey = -1;
  int changeCharFrom = -1;
  int changeCharTo = 0;

 protected:
  void Form_MouseDown(int b, int s, float x, float y) override {
    note("Form MouseDown " + std::to_string(b) + " " + std::to_string(s) + " " + coords(x, y));
  }
  void Form_MouseUp(int b, int s, float x, float y) override {
    note("Form MouseUp " + std::to_string(b) + " " + std::to_string(s) + " " + coords(x, y));
  }
  void Form_Click() override { note("Form Click"); }
  void Form_QueryUnload(int& cancel, int mode) override {
    note("Form QueryUnload " + std::to_string(mode));
    cancel = cancelQuery;
  }
  void Form_KeyDown(int& k, int s) override {
    note("Form KeyDown " + std::to_string(k) + " " + std::to_string(s));
    if (k == swallowKey) k = 0;
  }
  void Form_KeyPress(int& k) override {
    note("Form KeyPress " + std::to_string(k));
    if (k == changeCharFrom) k = changeCharTo;
  }
  void Form_KeyUp(int& k, int s) override {
    note("Form KeyUp " + std::to_string(k) + " " + std::to_string(s));
  }
};

// A shown form at the screen's top left (320 x 240 pixels) with a host for its controls, on
// the harness; controls are added shown.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    eventLog().clear();
    panelLayout().clear();
    plat::addClass(plat::classEntry<Probe, ProbeClass>("Probe", kProbe));
    plat::addClass(plat::classEntry<Panel, PanelClass>("Panel", kPanel));
    form.Move(0, 0, 4800, 3600);
    form.Show();
    host = std::make_unique<plat::ControlHost>(form.hWnd(), &form.scale());
  }
  ~InputTest() override {
    host.reset();
    form.Unload();
    ui.pump();
    plat::removeClass(ProbeClass::clsid);
    plat::removeClass(PanelClass::clsid);
  }
  // Adds a control to the form at a place in pixels, shown, its focus events logged.
  template <class T = Probe>
  T* add(std::string_view progId, const std::string& name, plat::RECT px) {
    auto* c = dynamic_cast<T*>(host->Add(progId, name));
    host->Move(name, px.left * 15.0, px.top * 15.0, px.width() * 15.0, px.height() * 15.0);
    host->Visible(name, true);
    logExtenderFocus(*host, name);
    return c;
  }
  HWND window(std::string_view name) const { return host->windowOf(name); }
  // The window of a constituent, by the path of names from the form.
  HWND inner(Probe* outer, std::string_view name) const { return outer->Controls().windowOf(name); }
  std::vector<std::string> takeLog() {
    std::vector<std::string> v;
    v.swap(eventLog());
    return v;
  }

  testing_support::UiHarness ui;
  ProbeForm form;
  std::unique_ptr<plat::ControlHost> host;
};

}  // namespace input_probe
