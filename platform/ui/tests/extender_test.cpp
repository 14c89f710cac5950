#include <gtest/gtest.h>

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

struct DialClass {
  static constexpr Clsid clsid = guid("{0E4C3B9D-7A21-4F5E-8B60-93D1C2A47F18}");
};
constexpr std::string_view kDialProgId = "PlatUiTests.Dial";

// A control reached late bound: Caption (get and put), a Tag of its own that the extender's
// hides, and Turn(by) adding to Position.
class DialControl final : public DispatchObject<DialControl, IHostedControl> {
 public:
  void SetSite(IControlSite* site) override { site_ = site; }
  // Raises an event and answers the arguments as the handlers left them.
  std::vector<Variant> raise(const ControlEvent& event, std::vector<Variant> args) {
    if (site_) site_->RaiseEvent(event, args);
    return args;
  }
  HWND CreateControlWindow(HWND parent) override {
    return CreateWindowEx(0, "ExtenderTestWindow", "", WS_CHILD, 0, 0, 40, 20, parent);
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag&) override {}
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}

  static const DispatchTable& dispatchTable() {
    static const DispatchTable t{
        {"Caption", 1, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) {
           auto& d = *static_cast<DialControl*>(p);
           if (k != DISPATCH_PROPERTYPUT) return Variant(d.caption);
           d.caption = a.putValue().toText();
           return Variant();
         }},
        {"Tag", 2, DISPATCH_PROPERTYGET, 0, 0,
         [](void*, std::uint16_t, DispatchArgs&) { return Variant("the dial's own tag"); }},
        {"Turn", 3, DISPATCH_METHOD, 1, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           auto& d = *static_cast<DialControl*>(p);
           d.position += a.value(0).toI4();
           return Variant(d.position);
         }},
    };
    return t;
  }
  std::string caption = "Dial";
  std::int32_t position = 0;

 private:
  ComPtr<IControlSite> site_;
};

class ExtenderTest : public ::testing::Test {
 protected:
  ExtenderTest() {
    addClass(classEntry<DialControl, DialClass>("DialControl", kDialProgId));
    static const ATOM atom = RegisterClass({"ExtenderTestWindow", DefWindowProc});
    EXPECT_NE(atom, 0);
    container_ = CreateWindowEx(0, "ExtenderTestWindow", "", WS_POPUP, 0, 0, 400, 300, 0);
  }
  ~ExtenderTest() override {
    DestroyWindow(container_);
    removeClass(DialClass::clsid);
  }
  testing_support::ScopedManualClock clock_{1000};
  HWND container_ = 0;
};

}  // namespace

TEST_F(ExtenderTest, LateBindingByNameAnswersTheExtendersMembersFirstThenTheControls) {
  ControlHost host(container_);
  host.Add(kDialProgId, "Dial1");
  ComPtr<IDispatch> ext = host.Extender("dial1");
  ASSERT_TRUE(ext);
  putProperty(ext.get(), "Tag", Variant("kept by the extender"));
  putProperty(ext.get(), "ToolTipText", Variant("Turn me"));
  putProperty(ext.get(), "Caption", Variant("Pressure"));
  struct Case {
    const char* name;
    Variant expected;
  };
  const Case cases[] = {
      {"Name", Variant("Dial1")},          {"Tag", Variant("kept by the extender")},
      {"ToolTipText", Variant("Turn me")}, {"Caption", Variant("Pressure")},
      {"Visible", Variant(false)},         {"Width", Variant(600.0)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(getProperty(ext.get(), c.name).identical(c.expected)) << c.name;
  auto* dial = static_cast<DialControl*>(host.Item("Dial1"));
  EXPECT_EQ(dial->caption, "Pressure") << "a put the extender does not know reaches the control";
  EXPECT_EQ(callByName(ext.get(), "Turn", {Variant(std::int32_t{5})}).toI4(), 5);
  EXPECT_EQ(errorOf([&] { getProperty(ext.get(), "NoSuchMember"); }), 438);

  // The extender's identifiers are its own; the control's pass through unchanged.
  DispId tag = 0, caption = 0;
  EXPECT_EQ(ext->GetIDsOfNames("TAG", &tag), S_OK);
  EXPECT_EQ(ext->GetIDsOfNames("caption", &caption), S_OK);
  EXPECT_GT(tag, kExtenderDispIdBase);
  EXPECT_EQ(caption, 1);
  EXPECT_EQ(invokeById(ext.get(), 2, DISPATCH_PROPERTYGET).toText(), "the dial's own tag");
}

TEST_F(ExtenderTest, ObjectAnswersTheControlItselfWithItsOwnInterfaces) {
  ControlHost host(container_);
  IHostedControl* dial = host.Add(kDialProgId, "Dial1");
  ComPtr<Unknown> object = getProperty(host.Extender("Dial1").get(), "Object").object();
  ASSERT_TRUE(object);
  EXPECT_EQ(query<IHostedControl>(object).get(), dial);
  EXPECT_EQ(getProperty(object.get(), "Caption").toText(), "Dial")
      << "the control, not its extender";
  EXPECT_EQ(errorOf([&] { getProperty(object.get(), "Tag"); }), 0);
  EXPECT_EQ(getProperty(object.get(), "Tag").toText(), "the dial's own tag");
}

TEST_F(ExtenderTest, GeometryMovesTheWindowInTheContainersScale) {
  ControlHost host(container_);
  host.Add(kDialProgId, "Dial1");
  ComPtr<IDispatch> ext = host.Extender("Dial1");
  putProperty(ext.get(), "Left", Variant(150.0));
  callByName(ext.get(), "Move", {Variant(300.0), Variant(450.0), Variant(12000.0)});
  RECT r;
  ASSERT_TRUE(GetWindowRectInParent(host.windowOf("Dial1"), &r));
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.width(), 800);
  EXPECT_EQ(r.height(), 20) << "a height left out stays";
  putProperty(ext.get(), "Visible", Variant(true));
  EXPECT_TRUE(host.Visible("Dial1"));
}

TEST_F(ExtenderTest, IndexOutsideAnArrayAndMembersOfARemovedControlFail) {
  ControlHost host(container_);
  host.Add(kDialProgId, "Dial1");
  ComPtr<IDispatch> ext = host.Extender("Dial1");
  putProperty(ext.get(), "Tag", Variant("t"));
  EXPECT_EQ(errorOf([&] { getProperty(ext.get(), "Index"); }), 343);
  host.Remove("Dial1");
  host.Add(kDialProgId, "Dial1");  // the same name again: a new control
  struct Case {
    const char* member;
    int error;
  };
  const Case cases[] = {{"Left", 91}, {"Visible", 91}, {"TabIndex", 91},
                        {"Name", 0},  {"Tag", 0},      {"Object", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(errorOf([&] { getProperty(ext.get(), c.member); }), c.error) << c.member;
  EXPECT_EQ(getProperty(ext.get(), "Tag").toText(), "t");
  EXPECT_EQ(getProperty(host.Extender("Dial1").get(), "Tag").toText(), "")
      << "the new control has an extender of its own";
}

TEST_F(ExtenderTest, AnEventReachesTheTypedHandlerThenTheGenericOneAndByRefWritesComeBack) {
  ControlHost host(container_);
  auto* dial = static_cast<DialControl*>(host.Add(kDialProgId, "Dial1"));
  std::vector<std::string> seen;
  host.setHandler("DIAL1", "keypress", [&](std::span<Variant> args) {
    seen.push_back("typed " + args[0].toText());
    args[0] = Variant(std::int32_t{0});   // KeyAscii, by reference: swallowed
    args[1] = Variant(std::int32_t{99});  // by value: goes nowhere
  });
  host.setObjectEventHandler(
      [&](std::string_view control, std::string_view event, std::span<Variant> args) {
        seen.push_back("generic " + std::string(control) + "." + std::string(event) + " " +
                       args[0].toText() + " " + args[1].toText());
      });
  const ControlEvent keyPress{"KeyPress", 0b01};
  const auto after = dial->raise(keyPress, {Variant(std::int32_t{65}), Variant(std::int32_t{1})});
  EXPECT_EQ(seen, (std::vector<std::string>{"typed 65", "generic Dial1.KeyPress 0 1"}));
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].toI4(), 0) << "the raiser sees the by-reference write";
  EXPECT_EQ(after[1].toI4(), 1) << "a by-value write does not come back";

  seen.clear();
  dial->raise({"Change"}, {Variant(std::int32_t{5}), Variant(std::int32_t{6})});
  EXPECT_EQ(seen, (std::vector<std::string>{"generic Dial1.Change 5 6"}))
      << "an event without a typed handler still reaches the generic one";

  ComPtr<IHostedControl> kept = host.Item("Dial1");
  host.Remove("Dial1");
  seen.clear();
  dial->raise(keyPress, {Variant(std::int32_t{66}), Variant(std::int32_t{0})});
  EXPECT_TRUE(seen.empty()) << "a removed control's events reach nobody";
}

TEST_F(ExtenderTest, EnabledReachesTheWindowAndTabStopIsKeptByTheExtender) {
  ControlHost host(container_);
  host.Add(kDialProgId, "Dial1");
  ComPtr<IDispatch> ext = host.Extender("Dial1");
  const HWND h = host.windowOf("Dial1");
  EXPECT_TRUE(getProperty(ext.get(), "Enabled").toBool());
  EXPECT_TRUE(getProperty(ext.get(), "TabStop").toBool());
  struct Case {
    const char* member;
    bool value;
    bool windowEnabled;
  };
  const Case cases[] = {
      {"Enabled", false, false},
      {"TabStop", false, false},
      {"Enabled", true, true},
  };
  for (const Case& c : cases) {
    putProperty(ext.get(), c.member, Variant(c.value));
    EXPECT_EQ(getProperty(ext.get(), c.member).toBool(), c.value) << c.member;
    EXPECT_EQ(IsWindowEnabled(h), c.windowEnabled) << c.member;
  }
  EXPECT_FALSE(getProperty(ext.get(), "TabStop").toBool());
}

// An extender reaches its own control wherever the host keeps it: after the controls before
// it were removed and others added in its old place, its reads and moves are still its own.
TEST_F(ExtenderTest, AnExtenderKeepsItsOwnControlWhileOthersComeAndGo) {
  ControlHost host(container_);
  const std::string names[] = {"First", "Second", "Third"};
  std::vector<ComPtr<IDispatch>> extenders;
  for (int i = 0; i < 3; ++i) {
    host.Add(kDialProgId, names[i]);
    extenders.push_back(host.Extender(names[i]));
    putProperty(extenders.back().get(), "Left", Variant(150.0 * (i + 1)));
  }
  host.Remove("First");
  host.Add(kDialProgId, "Fourth");  // where Third was
  host.Add(kDialProgId, "Fifth");
  putProperty(host.Extender("Fourth").get(), "Left", Variant(1500.0));
  putProperty(extenders[2].get(), "Top", Variant(300.0));
  putProperty(extenders[1].get(), "Width", Variant(1200.0));
  struct Case {
    const char* name;
    int left, top, width;
  };
  const Case cases[] = {
      {"Second", 20, 0, 80}, {"Third", 30, 20, 40}, {"Fourth", 100, 0, 40}, {"Fifth", 0, 0, 40}};
  for (const Case& c : cases) {
    RECT r;
    ASSERT_TRUE(GetWindowRectInParent(host.windowOf(c.name), &r)) << c.name;
    EXPECT_EQ(r.left, c.left) << c.name;
    EXPECT_EQ(r.top, c.top) << c.name;
    EXPECT_EQ(r.width(), c.width) << c.name;
  }
  EXPECT_EQ(getProperty(extenders[2].get(), "Left").toR8(), 450.0);
  EXPECT_EQ(getProperty(extenders[1].get(), "Name").toText(), "Second");
  EXPECT_EQ(errorOf([&] { getProperty(extenders[0].get(), "Left"); }), 91);
}
