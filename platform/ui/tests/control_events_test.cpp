#include "platform/ui/control_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_host.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

using namespace plat;
using testing_support::errorOf;

namespace {

struct KeypadClass {
  static constexpr Clsid clsid = guid("{6F2A91C4-0B3E-4D57-8E1A-C7D25B3E6F90}");
};
constexpr std::string_view kKeypadProgId = "PlatUiTests.Keypad";

constexpr EventArgument kKeypadKeyDownArgs[] = {{"KeyCode", VT_I2, true}, {"Shift", VT_I2}};
constexpr EventArgument kKeypadKeyPressArgs[] = {{"KeyAscii", VT_I2, true}};
constexpr EventArgument kKeypadChangeArgs[] = {{"Text", VT_BSTR}};
constexpr ControlEvent kKeypadEvents[] = {
    describeEvent("Click", 1),
    describeEvent("KeyDown", 2, kKeypadKeyDownArgs),
    describeEvent("KeyPress", 3, kKeypadKeyPressArgs),
    describeEvent("Change", 4, kKeypadChangeArgs),
};
static_assert(kKeypadEvents[1].byRefMask == 0b01);

// A control with an event table, raising its events by name through its site or late bound by
// identifier through the site's event sink.
class Keypad final : public Implements<IHostedControl, IControlEvents> {
 public:
  void SetSite(IControlSite* site) override { site_ = site; }
  HWND CreateControlWindow(HWND parent) override {
    return CreateWindowEx(0, "KeypadTestWindow", "", WS_CHILD, 0, 0, 40, 20, parent);
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag&) override {}
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}
  EventTable Events() override { return kKeypadEvents; }

  // By name, with only the event's name: the table describes the arguments.
  std::vector<Variant> raise(std::string_view event, std::vector<Variant> args) {
    if (site_) site_->RaiseEvent(ControlEvent{event}, args);
    return args;
  }
  HRESULT raiseById(DispId id, std::vector<Variant>& args) {
    auto sink = query<IDispatch>(site_.get());
    return sink ? sink->Invoke(id, DISPATCH_METHOD, args, nullptr) : E_FAIL;
  }

 private:
  ComPtr<IControlSite> site_;
};

class ControlEventsTest : public ::testing::Test {
 protected:
  ControlEventsTest() {
    addClass(classEntry<Keypad, KeypadClass>("Keypad", kKeypadProgId));
    static const ATOM atom = RegisterClass({"KeypadTestWindow", DefWindowProc});
    EXPECT_NE(atom, 0);
    container_ = CreateWindowEx(0, "KeypadTestWindow", "", WS_POPUP, 0, 0, 200, 100, 0);
  }
  ~ControlEventsTest() override {
    DestroyWindow(container_);
    removeClass(KeypadClass::clsid);
  }
  Keypad* keypad(ControlHost& host, std::string_view name, int index = kNoIndex) {
    return static_cast<Keypad*>(host.Item(name, index));
  }
  testing_support::ScopedManualClock clock_{1000};
  HWND container_ = 0;
};

}  // namespace

TEST_F(ControlEventsTest, ATypedHandlerTakesTheArgumentsAsValuesAndItsByRefWritesComeBack) {
  ControlHost host(container_);
  host.Add(kKeypadProgId, "Pad");
  std::vector<std::string> seen;
  host.setHandler(
      "Pad", "KeyDown",
      typedHandler<std::int16_t&, std::int16_t>([&](std::int16_t& key, std::int16_t shift) {
        seen.push_back("KeyDown " + std::to_string(key) + " " + std::to_string(shift));
        if (key == 13) key = 0;  // swallows Enter
      }));
  host.setHandler("Pad", "Change", typedHandler<const std::string&>([&](const std::string& text) {
                    seen.push_back("Change " + text);
                  }));
  host.setObjectEventHandler([&](std::string_view, std::string_view event, std::span<Variant> a) {
    seen.push_back("generic " + std::string(event) + " " + (a.empty() ? "" : a[0].toText()));
  });
  Keypad* pad = keypad(host, "Pad");
  auto after = pad->raise("KeyDown", {Variant(std::int16_t{13}), Variant(std::int16_t{1})});
  EXPECT_EQ(after[0].toI4(), 0) << "the raiser sees the typed handler's write";
  after = pad->raise("keydown", {Variant(std::int16_t{65}), Variant(std::int16_t{0})});
  EXPECT_EQ(after[0].toI4(), 65);
  pad->raise("Change", {Variant("abc")});
  EXPECT_EQ(seen,
            (std::vector<std::string>{"KeyDown 13 1", "generic KeyDown 0", "KeyDown 65 0",
                                      "generic KeyDown 65", "Change abc", "generic Change abc"}));
}

TEST_F(ControlEventsTest, AnEventRaisedByIdentifierIsNamedByTheControlsTable) {
  ControlHost host(container_);
  host.Add(kKeypadProgId, "Pad");
  std::vector<std::string> seen;
  host.setHandler("Pad", "KeyPress", typedHandler<std::int16_t&>([&](std::int16_t& key) {
                    seen.push_back("KeyPress " + std::to_string(key));
                    key = static_cast<std::int16_t>(key + 1);
                  }));
  host.setObjectEventHandler([&](std::string_view c, std::string_view event, std::span<Variant>) {
    seen.push_back("generic " + std::string(c) + "." + std::string(event));
  });
  Keypad* pad = keypad(host, "Pad");
  std::vector<Variant> args{Variant(std::int16_t{97})};
  EXPECT_EQ(pad->raiseById(3, args), S_OK);
  EXPECT_EQ(args[0].toI4(), 98) << "the by-reference argument comes back to the late raiser";
  std::vector<Variant> none;
  EXPECT_EQ(pad->raiseById(1, none), S_OK);
  EXPECT_EQ(pad->raiseById(99, none), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"KeyPress 97", "generic Pad.KeyPress", "generic Pad.Click"}));
}

TEST_F(ControlEventsTest, AHandlerThatDoesNotFitTheEventRaisesAndNothingRuns) {
  ControlHost host(container_);
  host.Add(kKeypadProgId, "Pad");
  bool ran = false;
  struct Case {
    const char* name;
    std::string_view event;
    ControlEventHandler handler;
    std::vector<Variant> args;
    int error;
  };
  const Case cases[] = {
      {"an argument for an event without",
       "Click",
       typedHandler<std::int16_t>([&](std::int16_t) { ran = true; }),
       {},
       5},
      {"a by-value argument taken by reference",
       "KeyDown",
       typedHandler<std::int16_t&, std::int16_t&>(
           [&](std::int16_t&, std::int16_t&) { ran = true; }),
       {Variant(std::int16_t{1}), Variant(std::int16_t{0})},
       5},
      {"another kind",
       "KeyPress",
       typedHandler<std::string&>([&](std::string&) { ran = true; }),
       {Variant(std::int16_t{1})},
       5},
      {"a value of another kind that converts",
       "Change",
       typedHandler<std::string>([&](std::string) { ran = true; }),
       {Variant(std::int16_t{1})},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran = false;
    host.setHandler("Pad", c.event, c.handler);
    EXPECT_EQ(errorOf([&] { keypad(host, "Pad")->raise(c.event, c.args); }), c.error);
    EXPECT_EQ(ran, c.error == 0);
  }
  host.setHandler("Pad", "KeyPress",
                  typedHandler<std::int16_t&>([&](std::int16_t&) { ran = true; }));
  ran = false;
  EXPECT_EQ(errorOf([&] { keypad(host, "Pad")->raise("KeyPress", {Variant("x")}); }), 13)
      << "a value that is no Integer";
  EXPECT_FALSE(ran);
}

TEST_F(ControlEventsTest, TheElementsOfAControlArrayShareOneHandlerThatReceivesTheIndex) {
  ControlHost host(container_);
  AddOptions first;
  first.index = 0;
  first.designed = true;
  host.Add(kKeypadProgId, "Key", first);
  host.Load("Key", 3);
  std::vector<std::string> seen;
  host.setHandler(
      "Key", "KeyPress",
      typedHandler<std::int16_t, std::int16_t&>([&](std::int16_t index, std::int16_t& key) {
        seen.push_back(std::to_string(index) + ":" + std::to_string(key));
        key = 0;
      }));
  host.setObjectEventHandler([&](std::string_view c, std::string_view e, std::span<Variant> a) {
    seen.push_back("generic " + std::string(c) + "(" + a[0].toText() + ")." + std::string(e));
  });
  EXPECT_EQ(keypad(host, "Key", 3)->raise("KeyPress", {Variant(std::int16_t{65})})[0].toI4(), 0);
  keypad(host, "Key", 0)->raise("KeyPress", {Variant(std::int16_t{66})});
  EXPECT_EQ(seen, (std::vector<std::string>{"3:65", "generic Key(3).KeyPress", "0:66",
                                            "generic Key(0).KeyPress"}));
  host.setHandler("Key", "KeyPress",
                  typedHandler<std::int16_t&>([&](std::int16_t&) { seen.push_back("no index"); }));
  EXPECT_EQ(errorOf([&] { keypad(host, "Key", 3)->raise("KeyPress", {Variant(std::int16_t{1})}); }),
            5)
      << "an element's handler takes the index first";
}

TEST_F(ControlEventsTest, AHandlerMayUnloadItsOwnControlOrEndTheHost) {
  auto host = std::make_unique<ControlHost>(container_);
  AddOptions first;
  first.index = 0;
  first.designed = true;
  host->Add(kKeypadProgId, "mnuEntry", first);
  host->Load("mnuEntry", 1);
  std::vector<std::string> seen;
  host->setHandler("mnuEntry", "Click", [&](std::span<Variant> args) {
    seen.push_back("click " + args[0].toText());
    host->Unload("mnuEntry", args[0].toI4());  // the entry goes with its click
  });
  host->setObjectEventHandler([&](std::string_view c, std::string_view e, std::span<Variant>) {
    seen.push_back("generic " + std::string(c) + "." + std::string(e));
  });
  ComPtr<IHostedControl> entry = host->Item("mnuEntry", 1);
  static_cast<Keypad*>(entry.get())->raise("Click", {});
  EXPECT_EQ(seen, (std::vector<std::string>{"click 1", "generic mnuEntry.Click"}));
  EXPECT_EQ(host->indexesOf("mnuEntry"), std::vector<int>{0});

  seen.clear();
  host->setHandler("mnuEntry", "Click", [&](std::span<Variant>) {
    seen.push_back("closing");
    host.reset();  // the form unloads from its own click
  });
  entry = host->Item("mnuEntry", 0);
  static_cast<Keypad*>(entry.get())->raise("Click", {});
  EXPECT_EQ(seen, std::vector<std::string>{"closing"}) << "nothing after the host's end";
}
