// In a process of its own: the rich-edit class is there only once it is loaded, and the
// registration lasts for the process.
#include <gtest/gtest.h>

#include "platform/ui/common_controls.h"
#include "platform/win/win.h"

using namespace plat;

namespace {

TEST(RichEditLoading, TheClassExistsOnlyOnceLoaded) {
  ASSERT_NE(RegisterClass({"RichEditLoadingParent", &DefWindowProc, 0}), ATOM{0});
  const HWND parent = CreateWindowEx(0, "RichEditLoadingParent", "", WS_POPUP, 0, 0, 100, 100, 0);
  ASSERT_NE(parent, HWND{0});
  EXPECT_EQ(CreateWindowEx(0, kRichEditClass, "", WS_CHILD, 0, 0, 50, 20, parent), HWND{0});
  ASSERT_NE(ui::registerRichTextWindowClass(), ATOM{0});
  EXPECT_EQ(ui::registerRichTextWindowClass(), ui::registerRichTextWindowClass());
  const HWND h = CreateWindowEx(0, kRichEditClass, "", WS_CHILD, 0, 0, 50, 20, parent);
  EXPECT_NE(h, HWND{0});
  EXPECT_EQ(GetClassName(h), kRichEditClass);
  DestroyWindow(parent);
}

}  // namespace
