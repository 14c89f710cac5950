// The navigation control as the frame meets it: hosted by its ProgID in an "AtlAxWin" window of a
// frame window, a real description model of the test's own modules read by the registered
// reader, and a command handler window that records what it is sent and may call the control
// back while it handles a message; on the harness's manual clock and the deterministic metric.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guifw/navigation/navigation_ctrl.h"
#include "guifw/navigation/src/navigation_ctrl_object.h"
#include "guifw/navigation/src/navigation_resources.h"
#include "guifw/navigation/tests/navigation_ctrl_probe.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/com/classes.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/list_view.h"
#include "testing/gui_description_files.h"
#include "testing/registered_servers.h"
#include "testing/table_step.h"
#include "testing/ui_harness.h"

namespace navigation_fixture {

using namespace plat;
using namespace CRVH__000DtmNavigationCtrl;
namespace gx = CRVH__000GUIXMLREADERLib;

// One message the command handler window was sent.
struct Sent {
  UINT msg;
  int module;
  int item;
  bool operator==(const Sent&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Sent& s) {
  return o << "{" << s.msg << ", " << s.module << ", " << s.item << "}";
}

struct CommandWindowState {
  std::vector<Sent> sent;
  // Called for every message after it was recorded (the frame calling the control back).
  std::function<void(const Sent&)> onMessage;
};
inline CommandWindowState& commandState() {
  static thread_local CommandWindowState s;
  return s;
}
inline LRESULT commandProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg >= 1125 && msg <= 1132) {
    const Sent s{msg, static_cast<int>(wParam), static_cast<int>(lParam)};
    commandState().sent.push_back(s);
    if (commandState().onMessage) commandState().onMessage(s);
    return 0;
  }
  return DefWindowProc(h, msg, wParam, lParam);
}

// Counts WM_SETREDRAW on a window: [0] FALSE, [1] TRUE.
inline int* redrawCounts() {
  static thread_local int counts[2] = {0, 0};
  return counts;
}
inline LRESULT countRedraw(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (msg == WM_SETREDRAW) ++redrawCounts()[wParam ? 1 : 0];
  return DefSubclassProc(h, msg, wParam, lParam);
}

// A module of the description: its identifier and features.
struct ModuleSpec {
  std::string id;
  std::vector<std::pair<std::string, std::string>> features;
};

inline std::string descriptionOf(const std::vector<ModuleSpec>& modules) {
  std::string refs, decs;
  for (const ModuleSpec& m : modules) {
    refs += "<MODULE MOD_REF=\"" + m.id + "\"/>";
    decs += "<MODULE_DEC MOD_ID=\"" + m.id + "\"><FEATURES>";
    for (const auto& [name, value] : m.features)
      decs += "<FEATURE NAME=\"" + name + "\" VALUE=\"" + value + "\"/>";
    decs += "</FEATURES></MODULE_DEC>";
  }
  return "<FUNCTION_ID ID=\"1\">" + refs + "</FUNCTION_ID>" + decs;
}

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    ui::registerAxHostClass();
    static const ATOM atom = RegisterClass({"NavigationTestCommands", &commandProc});
    EXPECT_NE(atom, 0);
    commandState() = CommandWindowState{};
    redrawCounts()[0] = redrawCounts()[1] = 0;
    frame = CreateWindowEx(0, "NavigationTestCommands", "Frame", WS_POPUP | WS_VISIBLE, 0, 0, 620,
                           420, 0);
    commands = CreateWindowEx(0, "NavigationTestCommands", "", WS_POPUP, 0, 0, 10, 10, 0);
    host = CreateWindowEx(0, kAxHostClass, kNavigationCtrlProgId, WS_CHILD | WS_VISIBLE, 0, 0, 600,
                          400, frame);
    nav = query<INavigationCtrl>(ui::hostedControl(host));
    EXPECT_TRUE(nav) << "the control is hosted by its ProgID";
    object = static_cast<NavigationCtrl*>(nav.get());
    // The frame sizes the control to its host.
    if (object) MoveWindow(object->hWnd(), 0, 0, 600, 400);
  }
  ~NavigationTest() override {
    commandState() = CommandWindowState{};
    object = nullptr;
    nav = nullptr;
    DestroyWindow(frame);
    DestroyWindow(commands);
  }

  // A model of the given modules through the registered reader.
  ComPtr<gx::IGuiXmlModel> readModel(const std::vector<ModuleSpec>& modules) {
    files.write("vadade.xml", testing_support::description(descriptionOf(modules), "loose.xsd"));
    auto model = createObject<gx::IGuiXmlModel>(gx::kGuiXmlModelProgId);
    EXPECT_TRUE(model);
    if (model)
      EXPECT_EQ(model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0), S_OK);
    return model;
  }
  // The control initialised with a model of those modules, the command window set and each
  // module added (label "Module n").
  void setUp(const std::vector<ModuleSpec>& modules, bool withCommands = true) {
    model = readModel(modules);
    ASSERT_EQ(nav->Initialize(model.get(), nullptr), S_OK);
    if (withCommands) ASSERT_EQ(nav->SetCmdHandlerWnd(static_cast<std::int32_t>(commands)), S_OK);
    for (std::size_t m = 0; m < modules.size(); ++m) {
      std::int32_t id = -1;
      ASSERT_EQ(nav->AddModule("", "Module " + std::to_string(m), 0, "en", modules[m].id, &id),
                S_OK);
      ASSERT_EQ(id, static_cast<std::int32_t>(m));
    }
  }
  CTreeListCtrl& tree(int module = 0) {
    return *NavigationCtrlProbe::tabs(*object).trees[static_cast<std::size_t>(module)];
  }
  HWND list(int module = 0) { return tree(module).m_hWnd; }

  int root(std::string_view id, int icon = 0, int type = 1, int module = 0) {
    std::int32_t h = -1;
    EXPECT_EQ(nav->AddRootMenu(module, id, std::string(id) + " label", icon, type, &h), S_OK);
    return h;
  }
  int child(int parent, std::string_view id, int icon = 3, int type = 3, int module = 0) {
    std::int32_t h = -1;
    EXPECT_EQ(nav->InsertTreeItem(module, parent, id, std::string(id) + " label", icon, type, &h),
              S_OK);
    return h;
  }

  // The list's rows: each row's column-0 text.
  std::vector<std::string> rows(int module = 0) {
    std::vector<std::string> out;
    const auto n = static_cast<int>(SendMessage(list(module), LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) out.push_back(text(r, 0, module));
    return out;
  }
  std::string text(int row, int column, int module = 0) {
    char buffer[260] = {};
    LVITEM item;
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessage(list(module), LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                reinterpret_cast<LPARAM>(&item));
    return buffer;
  }
  UINT state(int row, int module = 0) {
    return static_cast<UINT>(
        SendMessage(list(module), LVM_GETITEMSTATE, static_cast<WPARAM>(row), 0xFFFF));
  }
  int stateImage(int row, int module = 0) {
    return static_cast<int>(stateImageIndex(state(row, module)));
  }
  int columnCount(int module = 0) {
    int n = 0;
    LVCOLUMN c;
    while (SendMessage(list(module), LVM_GETCOLUMN, static_cast<WPARAM>(n),
                       reinterpret_cast<LPARAM>(&c)))
      ++n;
    return n;
  }
  std::vector<Sent>& sent() { return commandState().sent; }
  void clearSent() { commandState().sent.clear(); }

  testing_support::RegisteredServers servers_{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader"}};
  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::DescriptionFolder files;
  HWND frame = 0, commands = 0, host = 0;
  ComPtr<INavigationCtrl> nav;
  NavigationCtrl* object = nullptr;
  ComPtr<gx::IGuiXmlModel> model;
};

}  // namespace navigation_fixture
