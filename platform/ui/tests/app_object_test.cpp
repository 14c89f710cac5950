#include "platform/ui/app_object.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/form.h"

using namespace plat;

namespace {

int appTestAnchor = 0;

}  // namespace

TEST(AppObject, PathVersionAndInstanceAreThoseOfTheLibraryItWasMadeFor) {
  const AppObject program(&appTestAnchor, AppVersion{1, 4, 165});
  const AppObject again(&appTestAnchor, AppVersion{1, 4, 165});
  const AppObject library(reinterpret_cast<const void*>(&activeForm), AppVersion{2, 0, 7});
  EXPECT_EQ(program.Major(), 1);
  EXPECT_EQ(program.Minor(), 4);
  EXPECT_EQ(program.Revision(), 165);
  EXPECT_EQ(program.EXEName(), "plat_ui_tests");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(program.Path()) / "plat_ui_tests"));
  EXPECT_EQ(library.EXEName(), "libplat_ui");
  EXPECT_NE(library.Path().back(), '/') << "no closing separator";
  EXPECT_NE(program.hInstance(), 0);
  EXPECT_EQ(program.hInstance(), again.hInstance()) << "stable for one library";
  EXPECT_NE(program.hInstance(), library.hInstance()) << "another for another library";
  EXPECT_GT(library.hInstance(), 0);
}
