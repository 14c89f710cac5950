// The model's commands on the library's real kernel, the device answering through a scripted
// communication wrapper: which command and transaction the kernel picks to read or write a
// variable, and what a reply through the chosen transaction stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/kernel_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::floatBytes;
using testing_support::replyBytes;

class HeronCommandsOnTheKernel : public ::testing::Test,
                                 protected driver_framework_tests::KernelModel {
 protected:
  HeronCommandsOnTheKernel() : KernelModel("VXRHCRV56E40101.DDDataModel") {
    // The dynamic variables' codes held, as a read would give them: flow, level, R totalizer,
    // temperature.
    holds("primary_variable_code", plat::Variant(std::int16_t{1}));
    holds("secondary_variable_code", plat::Variant(std::int16_t{0}));
    holds("tertiary_variable_code", plat::Variant(std::int16_t{5}));
    holds("fourth_variable_code", plat::Variant(std::int16_t{7}));
  }
  std::string reader(std::string_view variable) {
    return named(kernel->FindReadCommand(def(variable).get(), nullptr));
  }
  std::string writer(std::string_view variable) {
    return named(kernel->FindWriteCommand(def(variable).get()));
  }
  // The transactions of the command sent, in order.
  std::vector<std::int16_t> sent(std::int16_t command) const {
    std::vector<std::int16_t> out;
    for (const testing_support::CommCall& c : comm->calls())
      if (c.command == command && c.member.ends_with("ExecuteCommand"))
        out.push_back(c.transaction);
    return out;
  }
  static std::string named(const ComPtr<_CTransactionDef>& t) {
    if (!t) return "-";
    return std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number());
  }
};

TEST_F(HeronCommandsOnTheKernel, PicksTheCommandAndTransactionOfEachVariable) {
  const struct Case {
    std::string_view variable;
    std::string read;
    std::string write;
  } cases[] = {
      {"Range", "129/1", "130/0"},
      {"RangeCopy", "129/2", "-"},
      {"totalizerNR_mult", "219/1", "220/0"},
      {"totalizerR_value2", "219/2", "-"},
      {"totalizerNR_value2", "219/2", "-"},
      {"totalizerR_places", "219/1", "-"},
      {"current", "2/0", "-"},
      {"flow_value", "1/0", "-"},
      {"level_value", "3/3", "-"},
      {"totalizerR_value", "3/4", "-"},
      {"transducer_temp", "3/5", "-"},
      {"header_meas_value", "33/2", "-"},
      {"distance_value", "33/1", "-"},
      {"level_value_Trend", "33/4", "-"},
      {"custom_unit_value", "33/3", "-"},
      {"flow_set20mA", "15/0", "35/0"},
      {"vol_set4mA", "138/0", "-"},
      {"sysfault", "15/0", "200/0"},
      {"echo_rejection_status", "187/0", "188/0"},
      {"new_saved_location", "-", "-"},
      {"reset_type", "-", "-"},
      {"EnteredPassword", "-", "174/0"},
      {"FirmwareVersion", "173/0", "-"},
      {"Status_event", "210/0", "-"},
      {"Duration", "211/0", "-"},
      {"HeadFlowPt21", "227/0", "226/0"},
      {"LvlVolPt01", "253/0", "252/0"},
      {"vol_tbl_type", "224/0", "225/0"},
      {"vol_strap_tbl_length", "224/0", "-"},
      {"CorvaneSSN", "169/0", "170/0"},
      {"primary_variable_code", "50/0", "51/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable));
    EXPECT_EQ(reader(c.variable), c.read);
    EXPECT_EQ(writer(c.variable), c.write);
  }
}

// 129 answers the same bytes to both transactions: the one the kernel runs stores its own copy.
TEST_F(HeronCommandsOnTheKernel, EachTransactionOfTheRangeReadStoresItsOwnCopy) {
  comm->reply(129, 1, replyBytes(0, 0, floatBytes(4.5f)));
  comm->reply(129, 2, replyBytes(0, 0, floatBytes(3.25f)));
  kernel->ReadVariable(def("RangeCopy").get());
  EXPECT_FLOAT_EQ(static_cast<float>(stored("RangeCopy")->Value().toR8()), 3.25f);
  kernel->ReadVariable(def("Range").get());
  EXPECT_FLOAT_EQ(static_cast<float>(stored("Range")->Value().toR8()), 4.5f);
  EXPECT_EQ(sent(129), (std::vector<std::int16_t>{2, 1}));
}

// 219's second transaction reads the two values into their copies and passes the multipliers
// and places over.
TEST_F(HeronCommandsOnTheKernel, TheTotalizersSecondTransactionStoresOnlyTheCopies) {
  holds("totalizerR_mult", plat::Variant(std::int16_t{2}));
  std::vector<std::uint8_t> payload = {3, 4};
  for (float v : {120.5f, 77.0f})
    for (std::uint8_t b : floatBytes(v)) payload.push_back(b);
  payload.push_back(1);
  payload.push_back(2);
  comm->reply(219, 2, replyBytes(0, 0, payload));
  kernel->ReadVariable(def("totalizerR_value2").get());
  EXPECT_FLOAT_EQ(static_cast<float>(stored("totalizerR_value2")->Value().toR8()), 77.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("totalizerNR_value2")->Value().toR8()), 120.5f);
  EXPECT_EQ(stored("totalizerR_mult")->Value().toI4(), 2);
  // (What the kernel reads before, for the copies' rules, runs transaction 1.)
  ASSERT_FALSE(sent(219).empty());
  EXPECT_EQ(sent(219).back(), 2);
}

}  // namespace
