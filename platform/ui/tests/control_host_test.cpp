#include "platform/ui/control_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

using namespace plat;
using testing_support::errorOf;

namespace {

std::vector<std::string>& hostLog() {
  static thread_local std::vector<std::string> v;
  return v;
}

struct IHostTestControl : IHostedControl {
  PLAT_CLASS_INTERFACE(IHostedControl, "{1452A9E1-B601-4540-AB89-67D0B0B34E20}",
                       "{ABF87FDA-9F3D-442E-B6F1-321BC911161A}");
  virtual std::int32_t Value() = 0;
  virtual void Value(std::int32_t v) = 0;
  virtual AmbientProperties siteAmbient() = 0;
};

LRESULT hostTestControlProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProc(h, m, w, l);
}

// A control that logs its life events and keeps one property, Value (default 10).
class HostTestControl final : public Implements<IHostTestControl> {
 public:
  HostTestControl() { hostLog().push_back("Initialize"); }
  ~HostTestControl() override { hostLog().push_back("Terminate " + std::to_string(value_)); }
  void SetSite(IControlSite* site) override { site_ = site; }
  HWND CreateControlWindow(HWND parent) override {
    return CreateWindowEx(0, "HostTestControl", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent);
  }
  void InitProperties() override { hostLog().push_back("InitProperties"); }
  void ReadProperties(ControlPropertyBag& bag) override {
    hostLog().push_back("ReadProperties");
    value_ = bag.readLong("Value", 10);
  }
  void WriteProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Value", Variant(value_), Variant(std::int32_t{10}));
  }
  void AmbientChanged(std::string_view name) override {
    hostLog().push_back("AmbientChanged " + std::string(name));
  }
  std::int32_t Value() override { return value_; }
  void Value(std::int32_t v) override {
    value_ = v;
    if (site_) site_->PropertyChanged("Value");
  }
  AmbientProperties siteAmbient() override {
    return site_ ? site_->Ambient() : AmbientProperties{};
  }

 private:
  ComPtr<IControlSite> site_;
  std::int32_t value_ = 10;
};

constexpr std::string_view kTestProgId = "PlatUiTests.HostTestControl";

class ControlHostTest : public ::testing::Test {
 protected:
  ControlHostTest() {
    hostLog().clear();
    addClass(classEntry<HostTestControl>("HostTestControl", kTestProgId));
    static const ATOM atom = RegisterClass({"HostTestControl", hostTestControlProc});
    EXPECT_NE(atom, 0);
    container_ = CreateWindowEx(0, "HostTestControl", "", WS_POPUP, 0, 0, 100, 100, 0);
    EXPECT_NE(container_, 0u);
  }
  ~ControlHostTest() override {
    DestroyWindow(container_);
    removeClass(HostTestControl::clsid);
  }
  testing_support::ScopedManualClock clock_{1000};
  HWND container_ = 0;
};

using Log = std::vector<std::string>;

ComPtr<IHostTestControl> asTest(IHostedControl* c) { return query<IHostTestControl>(c); }

}  // namespace

TEST_F(ControlHostTest, AddCreatesByProgIdSitesAndStartsTheControlHidden) {
  ControlHost host(container_);
  IHostedControl* c = host.Add(kTestProgId, "Gauge1");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(hostLog(), (Log{"Initialize", "InitProperties"}));
  const HWND h = host.windowOf("gauge1");
  ASSERT_TRUE(IsWindow(h));
  EXPECT_EQ(GetParent(h), container_);
  EXPECT_FALSE(GetWindowLongPtr(h, GWL_STYLE) & WS_VISIBLE) << "a new control starts hidden";
  EXPECT_EQ(host.Item("GAUGE1"), c);
  EXPECT_EQ(host.Item(std::size_t{0}), c);
}

TEST_F(ControlHostTest, AUsedNameOrAnUnknownProgIdFailsAndLeavesTheCollectionAsItWas) {
  ControlHost host(container_);
  host.Add(kTestProgId, "A");
  host.Add(kTestProgId, "B");
  hostLog().clear();
  struct Case {
    const char* name;
    std::string_view progId;
    std::string_view controlName;
    int error;
  };
  const Case cases[] = {
      {"a used name", kTestProgId, "a", 727},
      {"an unknown ProgID", "PlatUiTests.NoSuchControl", "C", 429},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf([&] { host.Add(c.progId, c.controlName); }), c.error);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(GetChildren(container_).size(), 2u);
  }
  EXPECT_TRUE(hostLog().empty()) << "nothing was made";
}

TEST_F(ControlHostTest, RemoveReleasesTheControlAndItsTerminateWaitsForTheLastReference) {
  ControlHost host(container_);
  host.Add(kTestProgId, "A");
  ComPtr<IHostTestControl> kept = asTest(host.Add(kTestProgId, "B"));
  host.Add(kTestProgId, "C");
  kept->Value(7);
  hostLog().clear();
  host.Remove("a");
  EXPECT_EQ(hostLog(), (Log{"Terminate 10"}));
  host.Remove("B");
  EXPECT_EQ(hostLog(), (Log{"Terminate 10"})) << "still referenced";
  EXPECT_EQ(host.names(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(host.Count(), 1u);
  EXPECT_EQ(errorOf([&] { host.Item("B"); }), 730);
  EXPECT_EQ(errorOf([&] { host.Remove("B"); }), 730);
  EXPECT_EQ(errorOf([&] { host.Item(std::size_t{1}); }), 9);
  EXPECT_EQ(kept->siteAmbient().DisplayName, "") << "a removed control has no site";
  kept = nullptr;
  EXPECT_EQ(hostLog(), (Log{"Terminate 10", "Terminate 7"}));
}

TEST_F(ControlHostTest, NamesFindTheirControlsWithoutRegardToCaseAfterRemovalsAndReuse) {
  ControlHost host(container_);
  std::vector<IHostedControl*> made;
  for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"})
    made.push_back(host.Add(kTestProgId, name));
  host.Remove("BETA");
  host.Remove("alpha");
  IHostedControl* again = host.Add(kTestProgId, "beta");
  struct Case {
    const char* name;
    IHostedControl* control;
  };
  const Case cases[] = {{"gamma", made[2]}, {"DELTA", made[3]}, {"Beta", again}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(host.Item(c.name), c.control);
    EXPECT_TRUE(IsWindow(host.windowOf(c.name)));
  }
  EXPECT_EQ(host.names(), (std::vector<std::string>{"Gamma", "Delta", "beta"}));
  EXPECT_EQ(host.Item(std::size_t{1}), made[3]);
  EXPECT_EQ(errorOf([&] { host.Item("Alpha"); }), 730);
  EXPECT_EQ(host.windowOf("alpha"), 0u);
  EXPECT_EQ(errorOf([&] { host.Add(kTestProgId, "GAMMA"); }), 727);
}

TEST_F(ControlHostTest, TheHostReleasesItsControlsLatestCreatedFirstBeforeTheirWindowsGo) {
  std::vector<HWND> windows;
  {
    ControlHost host(container_);
    for (int i = 0; i < 3; ++i) {
      asTest(host.Add(kTestProgId, "C" + std::to_string(i)))->Value(i);
      windows.push_back(host.windowOf("C" + std::to_string(i)));
    }
    hostLog().clear();
  }
  EXPECT_EQ(hostLog(), (Log{"Terminate 2", "Terminate 1", "Terminate 0"}));
  for (HWND h : windows) EXPECT_FALSE(IsWindow(h));
}

TEST_F(ControlHostTest, ASecondInstanceLoadsWhatTheFirstSavedAndOnlyNonDefaultsAreSaved) {
  ControlHost host(container_);
  auto first = asTest(host.Add(kTestProgId, "First"));
  auto bag = makePropertyBag();
  ControlPropertyBag props(bag.get());
  first->WriteProperties(props);
  EXPECT_EQ(bag->count(), 0u) << "the default is not written";
  first->Value(33);
  first->WriteProperties(props);
  EXPECT_EQ(bag->names(), (std::vector<std::string>{"Value"}));
  hostLog().clear();
  auto second = asTest(host.Add(kTestProgId, "Second", bag.get()));
  EXPECT_EQ(hostLog(), (Log{"Initialize", "ReadProperties"}));
  EXPECT_EQ(second->Value(), 33);
}

TEST_F(ControlHostTest, AmbientPropertiesReachTheControlsAndAChangeIsAnnounced) {
  ControlHost host(container_);
  auto c = asTest(host.Add(kTestProgId, "Gauge"));
  host.setBackColor(0x123456);
  host.setUserMode(false);
  host.setUserMode(false);  // no change: nothing
  EXPECT_EQ(c->siteAmbient().BackColor, 0x123456u);
  EXPECT_FALSE(c->siteAmbient().UserMode);
  EXPECT_EQ(hostLog(), (Log{"Initialize", "InitProperties", "AmbientChanged BackColor",
                            "AmbientChanged UserMode"}));
  EXPECT_FALSE(host.dirty());
  c->Value(4);
  EXPECT_TRUE(host.dirty()) << "PropertyChanged marks the container dirty";
}

TEST_F(ControlHostTest, AForeColorOrFontChangeIsAnnouncedOnceAndNoChangeNotAtAll) {
  ControlHost host(container_);
  auto c = asTest(host.Add(kTestProgId, "Gauge"));
  FontSpec larger = host.ambient().Font;
  larger.sizePoints = 12;
  FontSpec largerBold = larger;
  largerBold.weight = 700;
  struct Case {
    const char* name;
    std::function<void()> change;
    Log announced;
  };
  const Case cases[] = {
      {"a new fore colour", [&] { host.setForeColor(0x00FF00); }, {"AmbientChanged ForeColor"}},
      {"the same fore colour", [&] { host.setForeColor(0x00FF00); }, {}},
      {"a larger font", [&] { host.setFont(larger); }, {"AmbientChanged Font"}},
      {"the same font again", [&] { host.setFont(larger); }, {}},
      {"only the weight", [&] { host.setFont(largerBold); }, {"AmbientChanged Font"}},
  };
  for (const Case& k : cases) {
    hostLog().clear();
    k.change();
    EXPECT_EQ(hostLog(), k.announced) << k.name;
  }
  EXPECT_EQ(c->siteAmbient().ForeColor, 0x00FF00u);
  EXPECT_EQ(c->siteAmbient().Font, largerBold);
  EXPECT_FALSE(host.dirty()) << "an ambient change is no change of the container's own";
}

TEST_F(ControlHostTest, ExtenderGeometryIsInTheContainersScale) {
  struct Case {
    const char* name;
    int mode;
    double left, top, width, height;  // given to Move, in the mode's units
    RECT pixels;                      // where the window lands
    double readWidthInTwips;
  };
  const Case cases[] = {
      {"twips", vbTwips, 150, 300, 12000, 450, {10, 20, 810, 50}, 12000},
      {"pixels", vbPixels, 10, 20, 800, 30, {10, 20, 810, 50}, 12000},
      {"points", vbPoints, 7.5, 15, 600, 22.5, {10, 20, 810, 50}, 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScaleSpace scale(1000, 1000);
    scale.setScaleMode(c.mode);
    ControlHost host(container_, &scale);
    host.Add(kTestProgId, "Box");
    host.Move("Box", c.left, c.top, c.width, c.height);
    RECT r;
    GetWindowRectInParent(host.windowOf("Box"), &r);
    EXPECT_EQ(r, c.pixels);
    EXPECT_DOUBLE_EQ(host.Left("Box"), c.left);
    EXPECT_DOUBLE_EQ(host.Top("Box"), c.top);
    EXPECT_DOUBLE_EQ(host.Width("Box"), c.width);
    EXPECT_DOUBLE_EQ(host.Height("Box"), c.height);
    EXPECT_DOUBLE_EQ(scale.scaleX(host.Width("Box"), c.mode, vbTwips), c.readWidthInTwips);
  }
}

TEST_F(ControlHostTest, TabIndexRenumbersTheOthersAndZOrderMovesTheWindow) {
  ControlHost host(container_);
  for (const char* n : {"A", "B", "C", "D"}) host.Add(kTestProgId, n);
  host.TabIndex("D", 1);
  host.TabIndex("A", 99);  // clamped to the last place
  std::vector<int> got;
  for (const char* n : {"A", "B", "C", "D"}) got.push_back(host.TabIndex(n));
  EXPECT_EQ(got, (std::vector<int>{3, 1, 2, 0}));
  EXPECT_EQ(errorOf([&] { host.TabIndex("B", -1); }), 380);
  EXPECT_EQ(host.TabIndex("B"), 1);

  host.ZOrder("C", 0);
  EXPECT_EQ(GetChildren(container_).front(), host.windowOf("C"));
  host.ZOrder("C", 1);
  EXPECT_EQ(GetChildren(container_).back(), host.windowOf("C"));
  EXPECT_EQ(errorOf([&] { host.ZOrder("C", 2); }), 5);
  EXPECT_FALSE(host.Visible("C"));
  host.Visible("C", true);
  EXPECT_TRUE(host.Visible("C"));
  EXPECT_EQ(errorOf([&] { host.Visible("Nobody", true); }), 730);
}

TEST_F(ControlHostTest, EachControlsDisplayNameIsItsOwnNameAndANewControlLiesOnTop) {
  ControlHost host(container_);
  auto a = asTest(host.Add(kTestProgId, "GaugeA"));
  auto b = asTest(host.Add(kTestProgId, "GaugeB"));
  EXPECT_EQ(a->siteAmbient().DisplayName, "GaugeA");
  EXPECT_EQ(b->siteAmbient().DisplayName, "GaugeB");
  EXPECT_EQ(GetChildren(container_).front(), host.windowOf("GaugeB"))
      << "the control added last is on top of its siblings";
}
