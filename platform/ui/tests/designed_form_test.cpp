#include "platform/ui/designed_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"
#include "platform/ui/window_paint.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

using namespace plat;
using testing_support::errorOf;

namespace {

std::vector<std::string>& designLog() {
  static thread_local std::vector<std::string> v;
  return v;
}

// A windowed control keeping one text property (Caption) from its bag.
struct CaptionClass {
  static constexpr Clsid clsid = guid("{2D7C0E19-6A4B-4F83-9C21-5E8B0A3F7D64}");
};
constexpr std::string_view kCaptionProgId = "PlatUiTests.Caption";
class CaptionControl final : public Implements<IHostedControl> {
 public:
  void SetSite(IControlSite*) override {}
  HWND CreateControlWindow(HWND parent) override {
    return CreateWindowEx(0, "DesignTestWindow", "", WS_CHILD, 0, 0, 10, 10, parent);
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag& bag) override { caption = bag.readString("Caption", ""); }
  void WriteProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Caption", Variant(caption), Variant(""));
  }
  void AmbientChanged(std::string_view) override {}
  std::string caption;
};

// A picture box: a container whose scale its ScaleMode design property sets.
struct PictureClass {
  static constexpr Clsid clsid = guid("{8B3E4F20-1C7D-4A65-B0E9-3D2F6C8A1E57}");
};
constexpr std::string_view kPictureProgId = "PlatUiTests.Picture";
class PictureControl final : public Implements<IHostedControl, IControlContainer> {
 public:
  void SetSite(IControlSite*) override {}
  HWND CreateControlWindow(HWND parent) override {
    hwnd_ = CreateWindowEx(0, "DesignTestWindow", "", WS_CHILD, 0, 0, 10, 10, parent);
    return hwnd_;
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag& bag) override {
    scale_.setScaleMode(bag.readLong("ScaleMode", vbTwips));
  }
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}
  const ScaleSpace& ContainerScale() override {
    RECT r;
    GetClientRect(hwnd_, &r);
    scale_.resize(r.width(), r.height());
    return scale_;
  }

 private:
  HWND hwnd_ = 0;
  ScaleSpace scale_;
};

// Two user controls logging their life events: the outer one is described by a design table
// holding a caption, a text box and a picture box that holds the inner one.
struct OuterPanelClass {
  static constexpr Clsid clsid = guid("{4E91A2C7-5D03-4B8F-A6E4-0C7B9D12F385}");
};
struct InnerPanelClass {
  static constexpr Clsid clsid = guid("{9A05D7E3-2B6C-4F19-8D4A-E1C3B7F02968}");
};
constexpr std::string_view kOuterProgId = "PlatUiTests.OuterPanel";
constexpr std::string_view kInnerProgId = "PlatUiTests.InnerPanel";

class LoggingPanel : public UserControl {
 protected:
  explicit LoggingPanel(std::string_view who) : who_(who) { log("Initialize"); }
  ~LoggingPanel() override { log("Terminate"); }
  void log(std::string_view event) { designLog().push_back(who_ + " " + std::string(event)); }
  void UserControl_InitProperties() override { log("InitProperties"); }
  void UserControl_ReadProperties(ControlPropertyBag& bag) override {
    log("ReadProperties");
    level = bag.readLong("Level", 0);
  }
  void UserControl_Resize() override { log("Resize"); }
  void UserControl_Paint(Canvas&) override { log("Paint"); }
  void UserControl_Show() override { log("Show"); }
  void UserControl_Hide() override { log("Hide"); }

 public:
  std::int32_t level = 0;

 private:
  std::string who_;
};

class InnerPanel final : public LoggingPanel {
 public:
  InnerPanel() : LoggingPanel("Inner") {}
};

constexpr DesignProperty kOuterTitleProps[] = {{"Caption", "Pressure"}, {"Tag", "title"}};
constexpr DesignProperty kOuterValueProps[] = {{"Caption", "12.5"}, {"ToolTipText", "bar"}};
constexpr DesignProperty kOuterPictureProps[] = {{"ScaleMode", std::int32_t{vbPixels}}};
constexpr DesignProperty kOuterInnerProps[] = {{"Level", std::int32_t{4}}};
constexpr DesignProperty kOuterHiddenProps[] = {{"Visible", false}};
constexpr DesignedControl kOuterDesign[] = {
    {"lblTitle", kCaptionProgId, {}, 120, 120, 1500, 300, kOuterTitleProps},
    {"txtValue", kCaptionProgId, {}, 1740, 120, 1200, 300, kOuterValueProps},
    {"picFrame", kPictureProgId, {}, 120, 600, 3000, 1500, kOuterPictureProps},
    {"ucInner", kInnerProgId, "picFrame", 150, 300, 1500, 900, kOuterInnerProps},
    {"lblHidden", kCaptionProgId, {}, 0, 0, 150, 150, kOuterHiddenProps},
};

class OuterPanel final : public LoggingPanel {
 public:
  OuterPanel() : LoggingPanel("Outer") {}
  std::span<const DesignedControl> designedControls() const override { return kOuterDesign; }
};

class DesignedFormTest : public ::testing::Test {
 protected:
  DesignedFormTest() {
    designLog().clear();
    addClass(classEntry<CaptionControl, CaptionClass>("Caption", kCaptionProgId));
    addClass(classEntry<PictureControl, PictureClass>("Picture", kPictureProgId));
    addClass(classEntry<OuterPanel, OuterPanelClass>("OuterPanel", kOuterProgId));
    addClass(classEntry<InnerPanel, InnerPanelClass>("InnerPanel", kInnerProgId));
    static const ATOM atom = RegisterClass({"DesignTestWindow", DefWindowProc});
    EXPECT_NE(atom, 0);
    container_ =
        CreateWindowEx(0, "DesignTestWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0);
  }
  ~DesignedFormTest() override {
    DestroyWindow(container_);
    for (const Clsid& c :
         {CaptionClass::clsid, PictureClass::clsid, OuterPanelClass::clsid, InnerPanelClass::clsid})
      removeClass(c);
  }
  static UserControl* panel(ControlHost& host, std::string_view name) {
    return static_cast<UserControl*>(host.Item(name));
  }
  testing_support::ScopedManualClock clock_{1000};
  HWND container_ = 0;
};

Variant extenderGet(ControlHost& host, std::string_view control, std::string_view member) {
  return getProperty(host.Extender(control).get(), member);
}

}  // namespace

TEST_F(DesignedFormTest, TheDesignTableMakesTheChildControlsInTheirPlaceWithTheirProperties) {
  ControlHost host(container_);
  host.Add(kOuterProgId, "Panel");
  ControlHost& inside = panel(host, "Panel")->Controls();
  EXPECT_EQ(inside.names(),
            (std::vector<std::string>{"lblTitle", "txtValue", "picFrame", "ucInner", "lblHidden"}));
  EXPECT_EQ(static_cast<CaptionControl*>(inside.Item("lblTitle"))->caption, "Pressure");
  EXPECT_EQ(static_cast<CaptionControl*>(inside.Item("txtValue"))->caption, "12.5");
  EXPECT_EQ(extenderGet(inside, "lblTitle", "Tag").toText(), "title");
  EXPECT_EQ(extenderGet(inside, "txtValue", "ToolTipText").toText(), "bar");
  EXPECT_EQ(static_cast<LoggingPanel*>(static_cast<UserControl*>(inside.Item("ucInner")))->level,
            4);

  struct Case {
    const char* control;
    double left, top, width, height;  // in the container's units
    HWND parent;
    bool visible;
  };
  const HWND frame = inside.windowOf("picFrame");
  const Case cases[] = {
      {"lblTitle", 120, 120, 1500, 300, panel(host, "Panel")->hWnd(), true},
      {"picFrame", 120, 600, 3000, 1500, panel(host, "Panel")->hWnd(), true},
      {"ucInner", 10, 20, 100, 60, frame, true},  // a picture box in pixels
      {"lblHidden", 0, 0, 150, 150, panel(host, "Panel")->hWnd(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(inside.Left(c.control), c.left);
    EXPECT_EQ(inside.Top(c.control), c.top);
    EXPECT_EQ(inside.Width(c.control), c.width);
    EXPECT_EQ(inside.Height(c.control), c.height);
    EXPECT_EQ(GetParent(inside.windowOf(c.control)), c.parent);
    EXPECT_EQ(inside.Visible(c.control), c.visible);
  }
  RECT r;
  ASSERT_TRUE(GetWindowRectInParent(inside.windowOf("ucInner"), &r));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.width(), 100);
  EXPECT_EQ(GetChildren(panel(host, "Panel")->hWnd()).front(), inside.windowOf("lblHidden"))
      << "a later row lies on top";
}

TEST_F(DesignedFormTest, LifeEventsComeInTheirOrderForTheDesignedControlAndItsConstituent) {
  {
    ControlHost host(container_);
    host.Add(kOuterProgId, "Panel");
    host.Visible("Panel", true);
    UpdateWindow(host.windowOf("Panel"));
    UpdateWindow(panel(host, "Panel")->Controls().windowOf("ucInner"));
    host.Remove("Panel");
  }
  EXPECT_EQ(designLog(),
            (std::vector<std::string>{
                "Outer Initialize", "Inner Initialize", "Inner ReadProperties", "Inner Resize",
                "Outer InitProperties", "Outer Resize", "Outer Show", "Inner Show", "Outer Paint",
                "Inner Paint", "Outer Hide", "Inner Hide", "Outer Terminate", "Inner Terminate"}))
      << "the constituent shows and hides with its container";
}

TEST_F(DesignedFormTest, ARowThatFailsLeavesTheHostAsItWas) {
  constexpr DesignedControl badKind[] = {
      {"lblA", kCaptionProgId, {}, 0, 0, 150, 150},
      {"lblB", "PlatUiTests.NoSuchKind", {}, 0, 0, 150, 150},
  };
  constexpr DesignedControl usedName[] = {
      {"lblA", kCaptionProgId, {}, 0, 0, 150, 150},
      {"LBLA", kCaptionProgId, {}, 0, 0, 150, 150},
  };
  constexpr DesignedControl notAContainer[] = {
      {"lblA", kCaptionProgId, {}, 0, 0, 150, 150},
      {"lblB", kCaptionProgId, "lblA", 0, 0, 150, 150},
  };
  struct Case {
    const char* name;
    std::span<const DesignedControl> table;
    int error;
  };
  const Case cases[] = {
      {"an unknown kind", badKind, 429},
      {"a used name", usedName, 727},
      {"a container that is none", notAContainer, 5},
  };
  ControlHost host(container_);
  host.Add(kCaptionProgId, "Before");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf([&] { loadDesignedControls(host, c.table); }), c.error);
    EXPECT_EQ(host.names(), std::vector<std::string>{"Before"});
    EXPECT_EQ(GetChildren(container_).size(), 1u);
  }
}

TEST_F(DesignedFormTest, ControlArraysLoadAndUnloadByIndexWithTheRuntimesErrors) {
  static constexpr DesignProperty itemProps[] = {{"Caption", "Item"}};
  static constexpr DesignedControl design[] = {
      {"mnuItem", kCaptionProgId, {}, 150, 300, 1500, 300, itemProps, 0},
  };
  ControlHost host(container_);
  loadDesignedControls(host, design);
  host.Load("mnuItem", 2);
  EXPECT_EQ(static_cast<CaptionControl*>(host.Item("mnuItem", 2))->caption, "Item")
      << "a loaded element takes the first one's properties";
  ComPtr<IDispatch> element = host.Extender("mnuItem", 2);
  EXPECT_EQ(getProperty(element.get(), "Index").toI4(), 2);
  EXPECT_EQ(getProperty(element.get(), "Left").toR8(), 150.0) << "in the first one's place";
  EXPECT_FALSE(getProperty(element.get(), "Visible").toBool()) << "a loaded element starts hidden";
  EXPECT_EQ(host.indexesOf("MNUITEM"), (std::vector<int>{0, 2}));

  host.Add(kCaptionProgId, "lblPlain");
  const std::vector<std::string> before = host.names();
  struct Case {
    const char* name;
    std::function<void()> call;
    int error;
  };
  const Case cases[] = {
      {"loading an index already loaded", [&] { host.Load("mnuItem", 2); }, 360},
      {"reading an element not loaded", [&] { host.Item("mnuItem", 1); }, 340},
      {"unloading an element not loaded", [&] { host.Unload("mnuItem", 1); }, 340},
      {"unloading the designed element", [&] { host.Unload("mnuItem", 0); }, 362},
      {"an array without an index", [&] { host.Item("mnuItem"); }, 343},
      {"a plain control with an index", [&] { host.Item("lblPlain", 0); }, 343},
      {"loading an element of a plain control", [&] { host.Load("lblPlain", 1); }, 343},
      {"loading an element of no control", [&] { host.Load("mnuNone", 1); }, 730},
      {"adding a plain control of the array's name", [&] { host.Add(kCaptionProgId, "mnuItem"); },
       727},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf(c.call), c.error);
    EXPECT_EQ(host.names(), before) << "nothing changed";
  }
  host.Unload("mnuItem", 2);
  EXPECT_EQ(host.indexesOf("mnuItem"), (std::vector<int>{0}));
  EXPECT_EQ(errorOf([&] { getProperty(element.get(), "Index"); }), 0)
      << "the extender of an unloaded element keeps its own members";
}

TEST_F(DesignedFormTest, TheContainerReParentsTheWindowAndParentIsTheHostsObject) {
  ControlHost host(container_);
  host.Add(kOuterProgId, "Panel");
  UserControl* outer = panel(host, "Panel");
  ControlHost& inside = outer->Controls();
  const auto same = [](const Variant& v, Unknown* p) {
    return query<Unknown>(v.objectPtr()).get() == query<Unknown>(p).get();
  };
  ComPtr<IDispatch> frame = inside.Extender("picFrame");
  ComPtr<IDispatch> title = inside.Extender("lblTitle");
  EXPECT_TRUE(same(getProperty(inside.Extender("ucInner").get(), "Container"), frame.get()));
  EXPECT_TRUE(same(getProperty(title.get(), "Container"), static_cast<IHostedControl*>(outer)));
  EXPECT_TRUE(same(getProperty(title.get(), "Parent"), static_cast<IHostedControl*>(outer)));
  EXPECT_TRUE(same(static_cast<UserControl*>(inside.Item("ucInner"))->Parent(),
                   static_cast<IHostedControl*>(outer)))
      << "a constituent's Parent is the user control that holds it";
  EXPECT_EQ(outer->Parent().objectPtr(), nullptr) << "a host without a parent object";

  putProperty(title.get(), "Container", Variant(ComPtr<Unknown>(frame.get())));
  const HWND h = inside.windowOf("lblTitle");
  EXPECT_EQ(GetParent(h), inside.windowOf("picFrame"));
  EXPECT_EQ(GetChildren(inside.windowOf("picFrame")).front(), h) << "on top in its new container";
  EXPECT_EQ(inside.Left("lblTitle"), 8.0) << "its place in pixels kept, read in the frame's scale";
  EXPECT_TRUE(same(getProperty(title.get(), "Container"), frame.get()));

  struct Case {
    const char* name;
    std::string_view control;
    Unknown* target;
  };
  const Case cases[] = {
      {"a control that is no container", "picFrame", inside.Extender("txtValue").get()},
      {"the control itself", "picFrame", frame.get()},
      {"nothing", "txtValue", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND moved = inside.windowOf(c.control);
    const HWND was = GetParent(moved);
    EXPECT_EQ(errorOf([&] {
                putProperty(inside.Extender(c.control).get(), "Container",
                            Variant(ComPtr<Unknown>(c.target)));
              }),
              5);
    EXPECT_EQ(GetParent(moved), was);
  }
  putProperty(title.get(), "Container",
              Variant(ComPtr<Unknown>(static_cast<IHostedControl*>(outer))));
  EXPECT_EQ(GetParent(h), outer->hWnd());
  EXPECT_EQ(inside.Left("lblTitle"), 120.0) << "back in twips";
}

namespace {

// A windowless label: fills its place with its colour (Color, a design property).
struct LabelClass {
  static constexpr Clsid clsid = guid("{E2A6C9D1-7B40-4F3E-8D25-91C0B4F6A738}");
};
constexpr std::string_view kLabelProgId = "PlatUiTests.Label";
class LabelControl final : public Implements<IHostedControl>, public WindowlessControl {
 public:
  void SetSite(IControlSite*) override {}
  HWND CreateControlWindow(HWND) override { return 0; }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag& bag) override { color_ = bag.readColor("Color", 0); }
  void WriteProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Color", Variant(static_cast<std::int32_t>(color_)));
  }
  void AmbientChanged(std::string_view) override {}
  void paint(Canvas& canvas) override {
    canvas.fillRect(RECT{0, 0, canvas.width(), canvas.height()}, color_);
  }

 private:
  COLORREF color_ = 0;
};

// A windowed box that erases itself with its background colour (Color).
struct BoxClass {
  static constexpr Clsid clsid = guid("{1F8B3D60-C2E9-4A71-B5D4-6E0A9C3F2817}");
};
constexpr std::string_view kBoxProgId = "PlatUiTests.Box";
LRESULT designBoxProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
  PAINTSTRUCT ps;
  if (BeginPaint(h, &ps)) EndPaint(h, ps);
  return 0;
}
class BoxControl final : public Implements<IHostedControl> {
 public:
  void SetSite(IControlSite*) override {}
  HWND CreateControlWindow(HWND parent) override {
    static const ATOM atom = RegisterClass({"DesignTestBox", designBoxProc});
    hwnd_ = atom ? CreateWindowEx(0, "DesignTestBox", "", WS_CHILD, 0, 0, 10, 10, parent) : 0;
    return hwnd_;
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag& bag) override {
    setWindowBackColor(hwnd_, bag.readColor("Color", 0));
  }
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}

 private:
  HWND hwnd_ = 0;
};

constexpr DesignProperty kRedProps[] = {{"Color", std::int32_t{0x0000FF}}};
constexpr DesignProperty kBlueProps[] = {{"Color", std::int32_t{0xFF0000}}};
constexpr DesignProperty kWhiteProps[] = {{"Color", std::int32_t{0xFFFFFF}}};
// Two labels overlapping at (15..20, 15..20) pixels, a box over the right half of the second.
constexpr DesignedControl kLabelsDesign[] = {
    {"lblRed", kLabelProgId, {}, 0, 0, 300, 300, kRedProps},
    {"lblBlue", kLabelProgId, {}, 225, 225, 300, 300, kBlueProps},
    {"boxWhite", kBoxProgId, {}, 450, 0, 300, 600, kWhiteProps},
};

}  // namespace

TEST_F(DesignedFormTest, AWindowlessControlIsPlacedShownAndOrderedByTheHostWithoutAWindow) {
  addClass(classEntry<LabelControl, LabelClass>("Label", kLabelProgId));
  addClass(classEntry<BoxControl, BoxClass>("Box", kBoxProgId));
  {
    ControlHost host(container_);
    loadDesignedControls(host, kLabelsDesign);
    EXPECT_EQ(host.windowOf("lblRed"), 0u) << "no window";
    EXPECT_EQ(host.Left("lblBlue"), 225.0);
    EXPECT_EQ(host.Width("lblBlue"), 300.0);
    EXPECT_TRUE(host.Visible("lblBlue"));
    const auto render = [&] {
      auto image = std::make_unique<RasterTarget>(60, 60, 0);
      renderWindow(container_, *image);
      return image;
    };
    struct Case {
      const char* name;
      std::function<void()> change;
      COLORREF overlap, underBox, redOnly;
    };
    const Case cases[] = {
        {"as designed: the later label on top, the box over both", [] {}, 0xFF0000, 0xFFFFFF,
         0x0000FF},
        {"the blue label to the back", [&] { host.ZOrder("lblBlue", 1); }, 0x0000FF, 0xFFFFFF,
         0x0000FF},
        {"the red label hidden", [&] { host.Visible("lblRed", false); }, 0xFF0000, 0xFFFFFF, 0},
        {"the blue label moved away",
         [&] { putProperty(host.Extender("lblBlue").get(), "Left", Variant(750.0)); }, 0, 0xFFFFFF,
         0},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      c.change();
      const auto image = render();
      EXPECT_EQ(image->pixel(POINT{17, 17}), c.overlap);
      EXPECT_EQ(image->pixel(POINT{32, 17}), c.underBox);
      EXPECT_EQ(image->pixel(POINT{5, 5}), c.redOnly);
    }
    EXPECT_TRUE(getProperty(host.Extender("lblRed").get(), "Enabled").toBool());
    putProperty(host.Extender("lblRed").get(), "Enabled", Variant(false));
    EXPECT_FALSE(getProperty(host.Extender("lblRed").get(), "Enabled").toBool());
    host.Remove("lblBlue");
    const auto image = render();
    EXPECT_EQ(image->pixel(POINT{52, 17}), 0u) << "a removed label paints no more";
  }
  removeClass(LabelClass::clsid);
  removeClass(BoxClass::clsid);
}

namespace {

constexpr DesignedControl kPanelFormDesign[] = {
    {"ucPanel", kInnerProgId, {}, 150, 150, 1500, 900},
};

class PanelForm final : public Form {
 protected:
  std::span<const DesignedControl> designedControls() const override { return kPanelFormDesign; }
};

thread_local WNDPROC panelOriginalProc = nullptr;

LRESULT swallowShowWindow(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_SHOWWINDOW) return 0;
  return CallWindowProc(panelOriginalProc, h, m, w, l);
}

}  // namespace

TEST_F(DesignedFormTest, AUserControlShowsAndHidesWithItsFormAndASwallowedMessageSwallowsIt) {
  PanelForm f;
  f.Load();
  EXPECT_EQ(designLog(),
            (std::vector<std::string>{"Inner Initialize", "Inner ReadProperties", "Inner Resize"}))
      << "visible on a hidden form: not on screen yet";
  const HWND panelWindow = f.Controls().windowOf("ucPanel");
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> events;
  };
  const Step steps[] = {
      {"the form shown", [&] { f.Show(); }, {"Inner Show"}},
      {"the form hidden", [&] { f.Hide(); }, {"Inner Hide"}},
      {"shown with WM_SHOWWINDOW swallowed",
       [&] {
         panelOriginalProc = SetWindowProc(panelWindow, swallowShowWindow);
         f.Show();
       },
       {}},
      {"the procedure restored, hidden and shown again",
       [&] {
         SetWindowProc(panelWindow, panelOriginalProc);
         f.Hide();
         f.Show();
       },
       {"Inner Show"}},
      {"the control hidden by its extender",
       [&] { f.Controls().Visible("ucPanel", false); },
       {"Inner Hide"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    designLog().clear();
    s.act();
    EXPECT_EQ(designLog(), s.events);
  }
  designLog().clear();
}
