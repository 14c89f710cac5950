// Inside one of the frame programs that reserve the SDK functions 20900 to 20999, the SDK
// manager may not start them. The file of this test program carries such a program's name.
#include "stdlib/fdt12/tests/online_fixture.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;

using ReservedFunctions = OnlineServicesTest;

TEST_F(ReservedFunctions, TheSdkManagerCannotStartThemInsideAFrameProgramThatReservesThem) {
  auto bo = communicating();
  ASSERT_TRUE(bo->IsOtherFrameProgram()) << "the test program must run as one of them";
  struct Case {
    std::int32_t id;
    bool started;
  };
  const Case cases[] = {
      {20899, true}, {20900, false}, {20950, false}, {20999, false}, {21000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    frame->clearCalls();
    FDT::FdtBool ok = c.started ? 0 : -1;
    EXPECT_EQ(bo->StartFunction(c.id, &ok), plat::S_OK);
    EXPECT_EQ(ok != 0, c.started);
    if (c.started) {
      ASSERT_EQ(frame->calls().size(), 1u);
      EXPECT_TRUE(frame->calls()[0].starts_with("OpenFunctionWindow DTM1 "));
    } else {
      EXPECT_THAT(frame->calls(),
                  ElementsAre("OnErrorMessage DTM1 The function is not available."));
    }
  }
}

}  // namespace
}  // namespace business_object_tests
