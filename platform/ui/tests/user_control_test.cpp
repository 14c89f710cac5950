#include "platform/ui/user_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/window_paint.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

using namespace plat;
using testing_support::errorOf;

namespace {

using LifeLog = std::vector<std::string>;

LifeLog& lifeLog() {
  static thread_local LifeLog v;
  return v;
}

struct UserControlTestClass {
  static constexpr Clsid clsid = guid("{5C0E1B7A-3F64-4E0B-9D0C-2B7A4C51E9A3}");
};
constexpr std::string_view kGaugeProgId = "PlatUiTests.Gauge";

// A user control that logs its life events under its name and keeps one property, Needle
// (default 0). The outer one holds an inner one of its own class as a constituent, named
// "Inner"; each knows its name from its extender.
class Gauge final : public UserControl {
 public:
  Gauge() { log("Initialize"); }
  ~Gauge() override { log("Terminate"); }
  std::int32_t needle = 0;
  COLORREF paintedColor = 0;
  FontSpec paintedFont;
  // Raises Turning(Degrees, by reference) and answers the degrees as the handlers left them.
  std::int32_t turn(std::int32_t degrees) {
    Variant args[] = {Variant(degrees)};
    RaiseEvent({"Turning", 0b1}, args);
    return args[0].toI4();
  }
  // A property that exists only at run time.
  std::int32_t Reading() const {
    requireRunTime(false, "Reading");
    return reading_;
  }
  void Reading(std::int32_t v) {
    requireRunTime(true, "Reading");
    reading_ = v;
  }

 private:
  void log(std::string_view event) {
    lifeLog().push_back((name_.empty() ? std::string("?") : name_) + " " + std::string(event));
  }
  void named() {
    if (auto ext = Extender()) name_ = getProperty(ext.get(), "Name").toText();
  }
  void UserControl_InitProperties() override {
    named();
    log("InitProperties");
    addInner();
  }
  void UserControl_ReadProperties(ControlPropertyBag& bag) override {
    named();
    log("ReadProperties");
    needle = bag.readLong("Needle", 0);
    addInner();
  }
  void UserControl_WriteProperties(ControlPropertyBag& bag) override {
    log("WriteProperties");
    bag.WriteProperty("Needle", Variant(needle), Variant(std::int32_t{0}));
  }
  void UserControl_Resize() override { log("Resize"); }
  void UserControl_Paint(Canvas& canvas) override {
    log("Paint");
    paintedColor = canvas.textColor();
    paintedFont = canvas.font();
  }
  void UserControl_Show() override { log("Show"); }
  void UserControl_Hide() override { log("Hide"); }
  void UserControl_AmbientChanged(std::string_view name) override {
    log("AmbientChanged " + std::string(name));
  }
  void addInner() {
    if (name_ != "Inner") Controls().Add(kGaugeProgId, "Inner");
  }
  std::string name_;
  std::int32_t reading_ = 0;
};

thread_local WNDPROC gaugeOriginalProc = nullptr;

// A replaced procedure that swallows WM_SIZE and passes everything else on.
LRESULT swallowSize(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_SIZE) return 0;
  return CallWindowProc(gaugeOriginalProc, h, m, w, l);
}

class UserControlTest : public ::testing::Test {
 protected:
  UserControlTest() {
    lifeLog().clear();
    addClass(classEntry<Gauge, UserControlTestClass>("Gauge", kGaugeProgId));
    static const ATOM atom = RegisterClass({"UserControlTestHost", DefWindowProc});
    EXPECT_NE(atom, 0);
    container_ =
        CreateWindowEx(0, "UserControlTestHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0);
  }
  ~UserControlTest() override {
    DestroyWindow(container_);
    removeClass(UserControlTestClass::clsid);
  }
  Gauge* gauge(ControlHost& host, std::string_view name) {
    return static_cast<Gauge*>(static_cast<UserControl*>(host.Item(name)));
  }
  testing_support::ScopedManualClock clock_{1000};
  HWND container_ = 0;
};

}  // namespace

TEST_F(UserControlTest, LifeEventsComeInTheirOrderForTheControlAndItsConstituent) {
  auto bag = makePropertyBag();
  {
    ControlHost host(container_);
    host.Add(kGaugeProgId, "Outer");
    host.Visible("Outer", true);
    UpdateWindow(host.windowOf("Outer"));
    ControlPropertyBag props(bag.get());
    gauge(host, "Outer")->needle = 7;
    host.Item("Outer")->WriteProperties(props);
    host.Remove("Outer");
  }
  EXPECT_EQ(lifeLog(),
            (LifeLog{"? Initialize", "Outer InitProperties", "? Initialize", "Inner InitProperties",
                     "Inner Resize", "Outer Resize", "Outer Show", "Outer Paint",
                     "Outer WriteProperties", "Outer Hide", "Outer Terminate", "Inner Terminate"}));
  EXPECT_EQ(bag->names(), (std::vector<std::string>{"Needle"}));

  lifeLog().clear();
  {
    ControlHost host(container_);
    host.Add(kGaugeProgId, "Outer", bag.get());
    EXPECT_EQ(gauge(host, "Outer")->needle, 7) << "the second instance reads the first's bag";
  }
  EXPECT_EQ(lifeLog(),
            (LifeLog{"? Initialize", "Outer ReadProperties", "? Initialize", "Inner InitProperties",
                     "Inner Resize", "Outer Resize", "Outer Terminate", "Inner Terminate"}));
}

TEST_F(UserControlTest, SizeIsInTwipsAndEveryChangeRaisesResizeOnceAndNothingElse) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  // What Width and Height read back: the whole pixels the window took.
  struct Case {
    const char* name;
    std::int32_t width, height;
    bool resized;
    std::int32_t readWidth, readHeight;
  };
  const Case cases[] = {
      {"a new size", 12000, 1500, true, 12000, 1500},
      {"the same size again", 12000, 1500, false, 12000, 1500},
      {"only the height", 12000, 3000, true, 12000, 3000},
      {"twips no pixel shows", 12007, 2993, false, 12000, 3000},
      {"nearer the next pixel", 12008, 3000, true, 12015, 3000},
  };
  for (const Case& c : cases) {
    lifeLog().clear();
    g->Size(c.width, c.height);
    EXPECT_EQ(lifeLog(), c.resized ? LifeLog{"Outer Resize"} : LifeLog{}) << c.name;
    EXPECT_EQ(g->Width(), c.readWidth) << c.name;
    EXPECT_EQ(g->Height(), c.readHeight) << c.name;
    RECT r;
    ASSERT_TRUE(GetWindowRect(g->hWnd(), &r));
    EXPECT_EQ(r.width(), c.readWidth / 15) << c.name;
    EXPECT_EQ(g->ScaleWidth(), c.readWidth) << c.name << ": the scale is twips";
  }
  g->Size(12000, 3000);
  g->ScaleMode(vbPixels);
  EXPECT_EQ(g->ScaleWidth(), 800);
  EXPECT_EQ(g->ScaleX(800, vbPixels, vbTwips), 12000);
  EXPECT_EQ(errorOf([&] { g->Size(-1, 10); }), 380);
  EXPECT_EQ(g->Width(), 12000) << "a bad size changes nothing";
  lifeLog().clear();
}

TEST_F(UserControlTest, ConstituentsNeedTheControlsWindow) {
  auto g = makeObject<Gauge>();
  EXPECT_EQ(errorOf([&] { g->Controls(); }), 91);
  lifeLog().clear();
}

TEST_F(UserControlTest, ItsColoursAndFontAreTheAmbienceOfItsConstituents) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* outer = gauge(host, "Outer");
  Gauge* inner = static_cast<Gauge*>(static_cast<UserControl*>(outer->Controls().Item("Inner")));
  FontSpec bold = outer->Font();
  bold.weight = 700;
  struct Case {
    const char* name;
    std::function<void()> change;
    LifeLog announced;
  };
  const Case cases[] = {
      {"its fore colour", [&] { outer->ForeColor(0x0000FF); }, {"Inner AmbientChanged ForeColor"}},
      {"its back colour", [&] { outer->BackColor(0x00FFFF); }, {"Inner AmbientChanged BackColor"}},
      {"the same back colour", [&] { outer->BackColor(0x00FFFF); }, {}},
      {"its font", [&] { outer->Font(bold); }, {"Inner AmbientChanged Font"}},
      {"the container's UserMode",
       [&] { host.setUserMode(false); },
       {"Outer AmbientChanged UserMode", "Inner AmbientChanged UserMode"}},
  };
  for (const Case& c : cases) {
    lifeLog().clear();
    c.change();
    EXPECT_EQ(lifeLog(), c.announced) << c.name;
  }
  const AmbientProperties seen = inner->Ambient();
  EXPECT_EQ(seen.ForeColor, 0x0000FFu);
  EXPECT_EQ(seen.BackColor, 0x00FFFFu);
  EXPECT_EQ(seen.Font, bold);
  EXPECT_FALSE(seen.UserMode);
  lifeLog().clear();
}

TEST_F(UserControlTest, TheExtenderIsThereFromInitPropertiesAndGoneWithTheSite) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  ComPtr<IHostedControl> kept = host.Item("Outer");
  auto* g = static_cast<Gauge*>(static_cast<UserControl*>(kept.get()));
  ComPtr<IDispatch> ext = g->Extender();
  ASSERT_TRUE(ext);
  EXPECT_EQ(ext.get(), host.Extender("Outer").get());
  host.Remove("Outer");
  EXPECT_FALSE(g->Extender()) << "a removed control has no extender";
  ext = nullptr;
  lifeLog().clear();
  kept = nullptr;
  EXPECT_EQ(lifeLog(), (LifeLog{"Outer Terminate", "Inner Terminate"}));
}

TEST_F(UserControlTest, TheBorderTakesItsRoomFromTheClientArea) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  g->Size(1500, 1500);  // 100 pixels square
  struct Case {
    const char* name;
    int borderStyle, appearance;
    std::int32_t clientPixels;
  };
  const Case cases[] = {
      {"no border", 0, 1, 100},
      {"fixed single in 3-D: the client edge", 1, 1, 96},
      {"fixed single and flat: one pixel", 1, 0, 98},
      {"no border and flat", 0, 0, 100},
  };
  for (const Case& c : cases) {
    g->BorderStyle(c.borderStyle);
    g->Appearance(c.appearance);
    RECT client;
    ASSERT_TRUE(GetClientRect(g->hWnd(), &client));
    EXPECT_EQ(client.width(), c.clientPixels) << c.name;
    EXPECT_EQ(g->ScaleWidth(), c.clientPixels * 15) << c.name;
    EXPECT_EQ(g->Width(), 1500) << c.name << ": the window keeps its size";
  }
  EXPECT_EQ(errorOf([&] { g->BorderStyle(2); }), 380);
  EXPECT_EQ(errorOf([&] { g->Appearance(-1); }), 380);
  EXPECT_EQ(g->BorderStyle(), 0);
  EXPECT_EQ(g->Appearance(), 0);
  lifeLog().clear();
}

TEST_F(UserControlTest, ARunTimeOnlyPropertyFailsAtDesignTimeAndKeepsItsValue) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  g->Reading(4);
  host.setUserMode(false);
  struct Case {
    const char* name;
    std::function<void()> access;
    int error;
  };
  const Case cases[] = {
      {"a write", [&] { g->Reading(9); }, 383},
      {"a read", [&] { (void)g->Reading(); }, 394},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.access), c.error) << c.name;
  host.setUserMode(true);
  EXPECT_EQ(g->Reading(), 4) << "the failed write changed nothing";
  lifeLog().clear();
}

TEST_F(UserControlTest, ItsEventsReachTheContainersHandlersAndByRefWritesComeBack) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  EXPECT_EQ(g->turn(30), 30) << "no handler: nothing changes";
  host.setHandler("Outer", "Turning", [](std::span<Variant> args) {
    args[0] = Variant(std::min(args[0].toI4(), std::int32_t{10}));
  });
  EXPECT_EQ(g->turn(30), 10);
  EXPECT_EQ(g->turn(5), 5);
  lifeLog().clear();
}

TEST_F(UserControlTest, AReplacedProcedureThatSwallowsTheMessageSwallowsTheEvent) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  gaugeOriginalProc = SetWindowProc(g->hWnd(), swallowSize);
  lifeLog().clear();
  g->Size(3000, 3000);
  EXPECT_EQ(lifeLog(), LifeLog{}) << "WM_SIZE swallowed: no Resize";
  SetWindowProc(g->hWnd(), gaugeOriginalProc);
  g->Size(4500, 3000);
  EXPECT_EQ(lifeLog(), LifeLog{"Outer Resize"}) << "the procedure restored: Resize again";
  lifeLog().clear();
}

TEST_F(UserControlTest, PaintDrawsWithItsForeColorAndFont) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  FontSpec large = g->Font();
  large.sizePoints = 14;
  g->ForeColor(0x336699);
  g->Font(large);
  host.Visible("Outer", true);
  g->Refresh();
  EXPECT_EQ(g->paintedColor, 0x336699u);
  EXPECT_EQ(g->paintedFont, large);
  lifeLog().clear();
}

namespace {

TEST_F(UserControlTest, ASystemColourAsBackColorPaintsAsTheColourItStandsFor) {
  ControlHost host(container_);
  host.Add(kGaugeProgId, "Outer");
  Gauge* g = gauge(host, "Outer");
  constexpr COLORREF kButtonFaceColour = 0x8000000F;
  g->BackColor(kButtonFaceColour);
  host.Visible("Outer", true);
  RECT r;
  GetClientRect(g->hWnd(), &r);
  ASSERT_GT(r.width(), 2);
  RasterTarget image(r.width(), r.height());
  renderWindow(g->hWnd(), image);
  const POINT corner{r.width() - 1, r.height() - 1};
  EXPECT_EQ(image.pixel(corner), resolveColor(kButtonFaceColour));
  EXPECT_EQ(g->BackColor(), kButtonFaceColour) << "the property keeps what was set";
  lifeLog().clear();
}

}  // namespace
