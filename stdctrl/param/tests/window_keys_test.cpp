// Where the focus stays while an online window refreshes: a value the page's refresh shows
// (the loop current of the online parameter window) takes no focus into its item, so no caret
// stands in a read-only field the user never entered; a value the user changes in the item that
// holds the focus begins its editing as before.
#include "stdctrl/param/tests/param_fixture.h"

namespace param_tests {
namespace {

TEST_F(ParamPageTest, ARefreshedValueTakesNoFocusIntoItsItem) {
  openOnline("64");
  if (HasFatalFailure()) return;
  ctrlStdParam* online = pageOf("root_menu");
  ASSERT_TRUE(online);
  page = online;
  const plat::HWND loop = windowOf(top(page).get(), keyOf("pv_analog_value"));
  ASSERT_TRUE(loop);
  // Refreshes of the dynamic values, a few seconds of them.
  for (int i = 0; i < 5; ++i) ui.advance(1000);
  const plat::HWND f = plat::GetFocus();
  EXPECT_FALSE(f && (f == loop || plat::IsChild(loop, f)));
  EXPECT_EQ(currentKey(), "") << "no item in editing";
}

}  // namespace
}  // namespace param_tests
