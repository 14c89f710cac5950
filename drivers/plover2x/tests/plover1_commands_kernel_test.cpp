// The command this revision has of its own on the library's real kernel, the device answering
// through a scripted communication wrapper: the kernel writes device_id through set_device_id,
// the one command whose request carries it, and takes the value the reply brings back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/commands_on_kernel.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::replyBytes;

class Plover2xCommandsOnTheKernel : public driver_framework_tests::CommandsOnTheKernel {
 protected:
  Plover2xCommandsOnTheKernel() : CommandsOnTheKernel("VXRHCRV56E10101") {
    assign(1, 2, 4, 3);
    comm->decoder([this](_CTransaction* t, const std::vector<std::uint8_t>& data) {
      ComPtr<_CDataItemList> request = t->Request();
      if (request->Count() > 0)
        if (ComPtr<_CVariable> v = request->Item(plat::Variant(1))->Variable())
          sent = v->Value().toI4();
      testing_support::decodeTestDriverReply(t, data);
    });
  }
  std::optional<std::int32_t> sent;
};

TEST_F(Plover2xCommandsOnTheKernel, WritingTheDeviceIdSendsCommand124AndTakesTheReplysValue) {
  EXPECT_EQ(writer("device_id"), "124/0");
  EXPECT_EQ(reader("device_id"), "0/0");
  holds("device_id", plat::Variant(std::int32_t{0x2C41F7}));
  // The device answers with the identifier it took (here another one than asked for).
  comm->reply(124, 0, replyBytes(0, 0, {0x65, 0x43, 0x21}));
  kernel->WriteVariable(def("device_id").get(), plat::Variant(std::int32_t{0x123456}));
  std::vector<std::string> exchanges;
  for (const testing_support::CommCall& call : comm->calls())
    if (call.member == "ExecuteCommand")
      exchanges.push_back(std::to_string(call.command) + "/" + std::to_string(call.transaction));
  EXPECT_EQ(exchanges, std::vector<std::string>{"124/0"});
  EXPECT_EQ(sent, 0x123456);
  EXPECT_EQ(stored("device_id")->Value().toI4(), 0x654321);
  EXPECT_EQ(stored("device_id")->ErrorCode(), 0);
}

}  // namespace
