// What the user does in the Vireo 3x R2's device window stays the user's: headless, on an
// instance connected to the emulated device (its probe length held as 6.125 m, shown as "6.1"),
// the real SDK manager and controls, every step through the window layer's input router, on the
// manual clock. Refresh cycles (the values read again from the device, the level unit first)
// leave a field's typed text, an open list and a chosen radio button as the user left them;
// the fields write only what the user changed, in the device window and on the standard
// parameter page alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/genericframe/tests/device_window_fixture.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "testing/table_step.h"

namespace {

using namespace device_window_testing;
using testing_support::TableStep;

constexpr std::string_view kHeldProbeLength = "6.125";

class DeviceWindowInput : public DeviceWindowTest {
 public:
  // For the steps of the tables (lambdas on the fixture).
  using DeviceWindowTest::ui;

  // The instance on a device whose probe length has more digits than the field shows.
  void connectToDevice() {
    instance();
    ASSERT_FALSE(HasFatalFailure());
    line = std::make_unique<testing_support::EmulatedLine>(
        HartEmulator::readProfile(testing_support::builtinProfileWith(
            kVireoServer, "value ProbeLength 6.1",
            "value ProbeLength " + std::string(kHeldProbeLength))),
        std::string(kVireoServer) + ".DDDataModel");
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    ASSERT_EQ(dtm->SetCommunication(line->channel.get(), &ok), plat::S_OK);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(testing_support::frameTold(*frame, "OnOnlineStateChanged DTM1 1", from));
  }
  void openDeviceWindow() {
    connectToDevice();
    ASSERT_FALSE(HasFatalFailure());
    open(kOnlineWindow);
    ASSERT_TRUE(within([&] {
      const plat::HWND units = field("level_units", "ComboBox");
      const plat::HWND length = field("ProbeLength", "Edit");
      return units && plat::GetWindowText(units) == " m" && length &&
             plat::GetWindowText(length) == "6.1" && !radioButtons("MeasType").empty();
    })) << FdtFrame::windowTree();
  }
  // The field of that class in the display control of a variable; 0 when the page shows none.
  plat::HWND field(std::string_view variable, std::string_view fieldClass) {
    const plat::HWND control = windowOfClass(root(), "#32770", variable);
    return control ? firstBelow(control,
                                [&](plat::HWND h) { return plat::GetClassName(h) == fieldClass; })
                   : 0;
  }
  // The state icon of a variable's display control: "state(17)" while the user's change waits
  // for Enter.
  std::string stateOf(std::string_view variable) {
    const plat::HWND control = windowOfClass(root(), "#32770", variable);
    const plat::HWND icon = control
                                ? firstBelow(control,
                                             [](plat::HWND h) {
                                               return plat::GetClassName(h) == "Static" &&
                                                      plat::GetWindowText(h).starts_with("state(");
                                             })
                                : 0;
    return icon ? plat::GetWindowText(icon) : std::string("(none)");
  }
  std::vector<plat::HWND> radioButtons(std::string_view variable) {
    const plat::HWND control = windowOfClass(root(), "#32770", variable);
    return control ? windowsBelow(control,
                                  [](plat::HWND h) {
                                    return plat::GetClassName(h) == "Button" &&
                                           plat::IsWindowVisible(h);
                                  })
                   : std::vector<plat::HWND>{};
  }
  static bool checked(plat::HWND button) {
    return plat::SendMessage(button, plat::BM_GETCHECK, 0, 0) == 1;
  }
  // A click into the variable's edit field, its text replaced by typing; answers the field.
  plat::HWND typeInto(std::string_view variable, std::string_view text) {
    const plat::HWND f = field(variable, "Edit");
    ui.click(f, plat::vbLeftButton, 4, 4);
    ui.key('A', plat::vbCtrlMask);
    ui.type(text);
    return f;
  }
  // A click on the first radio button of the variable that is (or is not) checked; answers it.
  plat::HWND clickRadio(std::string_view variable, bool checkedOne) {
    for (const plat::HWND b : radioButtons(variable))
      if (checked(b) == checkedOne) {
        ui.click(b, plat::vbLeftButton, 4, 4);
        return b;
      }
    return 0;
  }

  ComPtr<VXRHartComps::IDDComponents> online() { return model(sdkATonline); }
  // One refresh cycle as the window meets it all the time: the shown values run out (as dynamic
  // values do), the level unit among them, and the GUI manager's cycle reads them again from
  // the device, the unit before the values shown in it.
  void refreshCycle(const std::vector<std::string_view>& variables) {
    ComPtr<VXRHartComps::IDDWorkerDB> db = online()->DDWorkerDB();
    for (std::string_view v : variables)
      db->SetVariableAvailable(variableDefinition(v).get(), false);
    ASSERT_TRUE(within([&] {
      for (std::string_view v : variables)
        if (!db->ReadObject(variableDefinition(v).get())->MakeVariable()->Available()) return false;
      return true;
    })) << "the refresh read every value again";
    ui.advance(500);
  }
  // How often the device was asked to write the variable.
  std::size_t writesOf(std::string_view variable) {
    ComPtr<VXRHartTypes::_CTransactionDef> write =
        online()->DDKernel()->FindWriteCommand(variableDefinition(variable).get());
    if (!write) return 0;
    const std::int32_t number = write->Command()->Number();
    std::size_t n = 0;
    for (const HartEmulator::Exchange& e : line->device.transcript())
      if (e.command == number) ++n;
    return n;
  }
};

// Three refresh cycles over a field with typed text, an open list and a chosen radio button:
// each is found as the user left it, with the focus where the user put it and nothing written.
TEST_F(DeviceWindowInput, RefreshCyclesLeaveWhatTheUserIsDoingAsTheUserLeftIt) {
  openDeviceWindow();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    const char* variable;
    // The user's step; answers the window that has the focus afterwards.
    TableStep<plat::HWND(DeviceWindowInput&)> act;
    // What must still hold after each cycle (an empty text when it does).
    TableStep<std::string(DeviceWindowInput&)> left;
  };
  const Case cases[] = {
      {"text typed into Probe Length", "ProbeLength",
       [](DeviceWindowInput& t) { return t.typeInto("ProbeLength", "5.5"); },
       [](DeviceWindowInput& t) {
         const std::string text = plat::GetWindowText(t.field("ProbeLength", "Edit"));
         if (text != "5.5") return "the field shows \"" + text + "\"";
         return std::string();
       }},
      {"the Level Units list opened", "level_units",
       [](DeviceWindowInput& t) {
         const plat::HWND combo = t.field("level_units", "ComboBox");
         plat::RECT r{};
         plat::GetClientRect(combo, &r);
         t.ui.click(combo, plat::vbLeftButton, r.width() - 6, r.height() / 2);
         t.ui.pump();
         return combo;
       },
       [](DeviceWindowInput& t) {
         if (!plat::SendMessage(t.field("level_units", "ComboBox"), plat::CB_GETDROPPEDSTATE, 0, 0))
           return std::string("the list closed");
         return std::string();
       }},
      {"a Measurement Type chosen", "MeasType",
       [](DeviceWindowInput& t) { return t.clickRadio("MeasType", false); },
       [](DeviceWindowInput& t) {
         const plat::HWND focus = plat::GetFocus();
         if (!focus || !checked(focus)) return std::string("the choice is gone");
         return std::string();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t writes = writesOf(c.variable);
    const plat::HWND focus = c.act(*this);
    ASSERT_TRUE(focus);
    ASSERT_EQ(plat::GetFocus(), focus);
    ASSERT_EQ(c.left(*this), "");
    const std::string marked = stateOf(c.variable);
    EXPECT_EQ(marked, "state(17)") << "the change waits for Enter";
    for (int cycle = 1; cycle <= 3; ++cycle) {
      SCOPED_TRACE("cycle " + std::to_string(cycle));
      refreshCycle({"level_units", "ProbeLength", "MeasType", "level_value"});
      EXPECT_EQ(c.left(*this), "");
      EXPECT_EQ(plat::GetFocus(), focus) << "the focus stays";
      EXPECT_EQ(stateOf(c.variable), marked) << "the changed mark stays";
    }
    EXPECT_EQ(writesOf(c.variable), writes) << "nothing applied, nothing written";
    picture(std::string("device_window_input_") + c.variable + ".png");
    // Escape gives the field back as it was.
    ui.key(plat::VK_ESCAPE);
    ui.pump();
  }
}

// Each field of the window writes only what the user changed: Enter on a field left as shown,
// or leaving it, writes nothing (Probe Length shows "6.1" of the 6.125 m the device holds, and
// that text is never taken for the value); a value typed, or another entry chosen, and Enter
// write what the user gave.
TEST_F(DeviceWindowInput, AFieldWritesOnlyWhatTheUserChanged) {
  openDeviceWindow();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    const char* variable;
    TableStep<void(DeviceWindowInput&)> act;
    std::size_t writes;
    const char* deviceHolds;  // afterwards; null: as before
  };
  const Case cases[] = {
      {"Enter on Probe Length as shown", "ProbeLength",
       [](DeviceWindowInput& t) {
         t.ui.click(t.field("ProbeLength", "Edit"), plat::vbLeftButton, 4, 4);
         t.ui.key(plat::VK_RETURN);
       },
       0, kHeldProbeLength.data()},
      {"Probe Length left as shown", "ProbeLength",
       [](DeviceWindowInput& t) {
         t.ui.click(t.field("ProbeLength", "Edit"), plat::vbLeftButton, 4, 4);
         t.ui.key(plat::VK_TAB);
       },
       0, kHeldProbeLength.data()},
      {"Enter on Level Units as shown", "level_units",
       [](DeviceWindowInput& t) {
         t.ui.click(t.field("level_units", "ComboBox"), plat::vbLeftButton, 4, 4);
         t.ui.key(plat::VK_RETURN);
       },
       0, nullptr},
      {"the chosen Measurement Type chosen again and Enter", "MeasType",
       [](DeviceWindowInput& t) {
         t.clickRadio("MeasType", true);
         t.ui.key(plat::VK_RETURN);
       },
       0, nullptr},
      {"5.5 typed into Probe Length and Enter", "ProbeLength",
       [](DeviceWindowInput& t) {
         t.typeInto("ProbeLength", "5.5");
         t.ui.key(plat::VK_RETURN);
       },
       1, "5.5"},
      {"another Measurement Type and Enter", "MeasType",
       [](DeviceWindowInput& t) {
         t.clickRadio("MeasType", false);
         t.ui.key(plat::VK_RETURN);
       },
       1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t writes = writesOf(c.variable);
    const std::string before = line->device.driver()->value(c.variable);
    c.act(*this);
    ASSERT_TRUE(within([&] { return writesOf(c.variable) >= writes + c.writes; }));
    plat::pumpMessagesFor(2000);
    EXPECT_EQ(writesOf(c.variable), writes + c.writes);
    const std::string holds = line->device.driver()->value(c.variable);
    if (c.deviceHolds)
      EXPECT_DOUBLE_EQ(std::stod(holds), std::stod(c.deviceHolds));
    else if (c.writes == 0)
      EXPECT_EQ(holds, before);
  }
  picture("device_window_input_writes.png");
}

}  // namespace
