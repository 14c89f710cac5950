// Composite controls (a hosted control whose window is a dialog) and the control-hosting window
// class "AtlAxWin".
#include "platform/ui/form.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/tests/dialog_fixture.h"

namespace {

using namespace plat;
using dialog_fixture::controlLog;
using dialog_fixture::DialogTest;
using dialog_fixture::ITestHosted;

class CompositeInFormTest : public DialogTest {
 protected:
  CompositeInFormTest() { form.Show(); }
  HWND add(std::string_view progId, std::string_view name, RECT place) {
    AddOptions options;
    options.place = &place;
    form.Controls().Add(progId, name, options);
    form.Controls().Visible(name, true);
    ui.pump();
    return form.Controls().windowOf(name);
  }
  Form form;
};

TEST_F(CompositeInFormTest, ItsWindowIsItsDialogAtItsTemplatesSizeAndTabLeavesToTheNextControl) {
  const HWND before = add(ui::kTextBoxProgId, "Before", {0, 0, 80, 20});
  const HWND comp = add(dialog_fixture::kCompositeProgId, "Comp", {0, 30, 10, 10});
  const HWND after = add(ui::kTextBoxProgId, "After", {0, 100, 80, 20});
  ASSERT_TRUE(ui::isDialog(comp));
  EXPECT_EQ(GetParent(comp), form.hWnd());
  EXPECT_TRUE(GetWindowLongPtr(comp, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  EXPECT_EQ(controlLog().front(), "TestComposite WM_INITDIALOG") << "its first message";
  auto c = query<ITestHosted>(form.Controls().Item("Comp"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->controlWindow(), comp);
  auto* composite = dynamic_cast<ui::CompositeControl*>(form.Controls().Item("Comp"));
  ASSERT_NE(composite, nullptr);
  EXPECT_EQ(composite->templateSizePixels(), (SIZE{339, 57}));
  EXPECT_EQ(composite->extent(), (SIZE{339, 57})) << "InitProperties takes the template's size";
  SetFocus(before);
  const HWND order[] = {GetDlgItem(comp, 1001), GetDlgItem(comp, 1002), GetDlgItem(comp, 1003),
                        after, before};
  for (HWND expected : order) {
    ui.key(VK_TAB);
    EXPECT_EQ(ui.focused(), expected) << GetDlgCtrlID(expected);
  }
  ui.key(VK_TAB, 1);
  EXPECT_EQ(ui.focused(), after);
  ui.key(VK_TAB, 1);
  EXPECT_EQ(ui.focused(), GetDlgItem(comp, 1003)) << "back into it";
}

TEST_F(CompositeInFormTest, ItKeepsOnlyItsExtentAndGoesWithItsDialog) {
  const HWND comp = add(dialog_fixture::kCompositeProgId, "Comp", {0, 0, 10, 10});
  IHostedControl* control = form.Controls().Item("Comp");
  auto bag = makePropertyBag();
  ControlPropertyBag saved(bag.get());
  control->WriteProperties(saved);
  EXPECT_EQ(bag->names(), (std::vector<std::string>{"_ExtentX", "_ExtentY"}));
  EXPECT_EQ(saved.readLong("_ExtentX", 0), 8969) << "339 pixels in hundredths of a millimetre";
  bag->Write("_ExtentX", Variant(std::int32_t{2540}));
  bag->Write("_ExtentY", Variant(std::int32_t{1270}));
  control->ReadProperties(saved);
  RECT r;
  GetWindowRectInParent(comp, &r);
  EXPECT_EQ((SIZE{r.width(), r.height()}), (SIZE{96, 48})) << "the window follows";
  form.Controls().Remove("Comp");
  EXPECT_FALSE(IsWindow(comp));
  EXPECT_EQ(controlLog().back(), "TestComposite gone");
}

TEST_F(DialogTest, AtlAxWinHostsTheControlItsTextNamesAndReleasesItAsItGoes) {
  const HWND ax = CreateWindowEx(0, kAxHostClass, dialog_fixture::kPlainProgId,
                                 WS_CHILD | WS_VISIBLE, 5, 5, 100, 50, host);
  ASSERT_TRUE(IsWindow(ax));
  ComPtr<Unknown> hosted = ui::hostedControl(ax);
  auto control = query<ITestHosted>(hosted.get());
  ASSERT_TRUE(control);
  EXPECT_EQ(hosted.get(), query<Unknown>(control.get()).get()) << "the control's identity";
  const HWND inside = control->controlWindow();
  EXPECT_EQ(GetParent(inside), ax);
  EXPECT_TRUE(IsWindowVisible(inside));
  EXPECT_EQ(rectIn(inside), (RECT{0, 0, 100, 50})) << "it fills the client area";
  EXPECT_EQ(controlLog(), std::vector<std::string>{"PlainControl InitProperties"});
  MoveWindow(ax, 5, 5, 160, 70);
  EXPECT_EQ(rectIn(inside), (RECT{0, 0, 160, 70})) << "and follows its size";
  const AmbientProperties ambient = control->ambient();
  EXPECT_TRUE(ambient.UserMode);
  EXPECT_EQ(ambient.Font, FontSpec{}) << "the layer's default font";
  EXPECT_EQ(ambient.BackColor, GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(GetWindowLongPtr(ax, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  SetFocus(ax);
  EXPECT_EQ(GetFocus(), inside) << "the focus passes to the control";
  EXPECT_FALSE(ui::hostedControl(host));
  EXPECT_FALSE(ui::hostedControl(inside));
  control = nullptr;
  hosted = nullptr;
  DestroyWindow(ax);
  EXPECT_EQ(controlLog().back(), "PlainControl gone, its host window still there")
      << "released before the window goes";
  EXPECT_FALSE(IsWindow(inside));
}

TEST_F(DialogTest, AtlAxWinFillsItsClientAreaWithACompositeControlWhateverItsTemplatesSize) {
  // The template is 339 x 57 pixels; InitProperties gives the control that extent, and the host
  // keeps its own size, so a move to the same size later would leave the control as designed.
  for (const SIZE size : {SIZE{500, 80}, SIZE{200, 40}}) {
    const HWND ax = CreateWindowEx(0, kAxHostClass, dialog_fixture::kCompositeProgId,
                                   WS_CHILD | WS_VISIBLE, 0, 0, size.cx, size.cy, host);
    ASSERT_TRUE(IsWindow(ax));
    auto control = query<ITestHosted>(ui::hostedControl(ax).get());
    ASSERT_TRUE(control);
    const HWND inside = control->controlWindow();
    EXPECT_EQ(rectIn(inside), (RECT{0, 0, size.cx, size.cy})) << size.cx;
    MoveWindow(ax, 0, 0, size.cx, size.cy);
    EXPECT_EQ(rectIn(inside), (RECT{0, 0, size.cx, size.cy})) << "still after the same size";
    control = nullptr;
    DestroyWindow(ax);
  }
}

TEST_F(DialogTest, AtlAxWinMakesNoWindowForAnythingButAControl) {
  for (const std::string_view text :
       {std::string_view{}, std::string_view{"No.Such.Class"}, dialog_fixture::kNotAControlProgId,
        std::string_view{"/usr/lib/libplain.so"},
        std::string_view{"{00000000-0000-0000-0000-000000000000}"}}) {
    EXPECT_EQ(CreateWindowEx(0, kAxHostClass, text, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host), 0u)
        << text;
  }
  EXPECT_TRUE(GetChildren(host).empty()) << "nothing stays";
  const HWND byClsid = CreateWindowEx(0, kAxHostClass, "{9B0C7E31-64A2-4D3B-8E15-3F6A2C1D7E03}",
                                      WS_CHILD, 0, 0, 10, 10, host);
  EXPECT_TRUE(ui::hostedControl(byClsid)) << "a class identifier names a class too";
}

}  // namespace
