// The kernel's frames in the call stack of this system's own GUI manager: a member that ends
// takes its frame away again, one that fails leaves it folded into the frame before it, for the
// error report to show.
#include <string>
#include <vector>

#include "stdlib/jobs/gui_manager.h"
#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/error_of.h"

namespace kernel_tests {
namespace {

using VXRHCRVH__000Vav::CDDDTMGUI;

constexpr const char* kNoTrace = "No Trace Info Available!";

class OwnGuiCallStackTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    model->gui(own_);
  }
  std::vector<std::string> stack() const {
    std::vector<std::string> out;
    for (const plat::Variant& v : own_->StackInformation()->Items()) out.push_back(v.toText());
    return out;
  }

  ComPtr<CDDDTMGUI> own_ = plat::makeObject<CDDDTMGUI>();
};

TEST_F(OwnGuiCallStackTest, AMemberThatEndsLeavesTheStackAsItFoundIt) {
  reply(13, testing_support::packedText("LT-101", 8));
  kernel->ReadVariable(def("tag").get());
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
}

// ReadVariable fails in the GetVariable it calls: both frames stay, the inner one folded into
// the outer one.
constexpr const char* kFailedRead =
    "[ IDDKernel_ReadVariable\r\n> Def: Definition{Name:nosuch}\r\n"
    "[ IDDKernel_GetVariable\r\n> Def: Definition{Name:nosuch}";

TEST_F(OwnGuiCallStackTest, AFailingMemberLeavesItsFramesForTheReport) {
  EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
  EXPECT_EQ(stack(), (std::vector<std::string>{std::string("\r\n") + kFailedRead}));
}

TEST_F(OwnGuiCallStackTest, AFailingMemberWithinAnotherFrameFoldsIntoIt) {
  auto outer = own_->TraceObject();
  outer->AddStack("[ Outer");
  EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
  EXPECT_EQ(stack(),
            (std::vector<std::string>{kNoTrace, std::string("[ Outer\r\n") + kFailedRead}));
  outer->ReleaseStack("] Outer");
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
}

}  // namespace
}  // namespace kernel_tests
