// The model's commands on the library's real kernel, the device answering through a scripted
// communication wrapper: what the kernel decodes, which command it picks for a variable, and
// the texts a response code gives, taken from the command that answered.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::replyBytes;

class VireoCommandsOnTheKernel : public ::testing::Test, public vireo_tests::VireoKernelModel {
 protected:
  ComPtr<_CCommand> command(std::string_view name) {
    return kernel->GetCommand(def(name, ddoKCommandDef).get());
  }
  ComPtr<_CVariable> stored(std::string_view name) {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  // The command and transaction the kernel picks to read or write a variable.
  std::string reader(std::string_view variable) {
    return named(kernel->FindReadCommand(def(variable).get(), nullptr));
  }
  std::string writer(std::string_view variable) {
    return named(kernel->FindWriteCommand(def(variable).get()));
  }
  static std::string named(const ComPtr<_CTransactionDef>& t) {
    if (!t) return "-";
    return std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number());
  }
};

TEST_F(VireoCommandsOnTheKernel, SplitsTheRevisionByteOfTheIdentity) {
  comm->reply(
      0, 0,
      replyBytes(0, 0, {254, 0x56, 0xE5, 5, 6, 2, 3, 0x29, 0, 0x0A, 0x3C, 0x51, 5, 4, 0, 12, 0}));
  kernel->ExecuteCommand(command("read_unique_identifier").get(), 0);
  EXPECT_EQ(stored("hardware_revision")->Value().toI4(), 5);
  EXPECT_EQ(stored("physical_signaling_code")->Value().toI4(), 1);
}

TEST_F(VireoCommandsOnTheKernel, DecodesTheTwentyOneBytesOfTheCurveSummary) {
  comm->reply(146, 0,
              replyBytes(0, 0, {0x01, 0x80, 0x17, 0x70, 0x00, 0x14, 0x00, 0x64, 0x04, 0xB0, 0x00,
                                0x00, 0xFF, 0xF6, 0x17, 0x20, 0x00, 0x05, 0x50, 0x60, 0x70}));
  kernel->ExecuteCommand(command("read_Read_Curve_Summary").get(), 0);
  EXPECT_EQ(stored("EchoCurvePoints")->Value().toI4(), 384);
  EXPECT_EQ(stored("echoCurveWidth")->Value().toI4(), 6000);
  EXPECT_EQ(stored("LevelPosition")->Value().toI4(), 1200);
  EXPECT_EQ(stored("LevelThreshold")->Value().toI4(), 0x50);
  EXPECT_EQ(stored("EOPThreshold")->Value().toI4(), 0x70);
}

TEST_F(VireoCommandsOnTheKernel, TransactionTwoOfTheSensitivityMovesOnlyItsTestCopy) {
  holds("Sensitivity", plat::Variant(40));
  comm->reply(159, 2, replyBytes(0, 0, {77}));
  kernel->ExecuteCommand(command("read_Sensitivity").get(), 2);
  EXPECT_EQ(stored("Sensitivity_test")->Value().toI4(), 77);
  EXPECT_EQ(stored("Sensitivity")->Value().toI4(), 40);
}

TEST_F(VireoCommandsOnTheKernel, PicksTheCommandsOfEachVariable) {
  EXPECT_EQ(reader("Sensitivity"), "159/1");
  EXPECT_EQ(writer("Sensitivity"), "160/1");
  EXPECT_EQ(reader("lvl_set20mA"), "143/0");
  EXPECT_EQ(writer("lvl_set20mA"), "223/0");
  EXPECT_EQ(writer("LvlPt07"), "246/0");
  EXPECT_EQ(writer("VolPt08"), "246/0");
  EXPECT_EQ(reader("VolPt08"), "247/0");
  EXPECT_EQ(writer("Trim4mA"), "-");
}

TEST_F(VireoCommandsOnTheKernel, DescribesAResponseCodeAsTheAnsweringCommandDoes) {
  const struct {
    const char* command;
    std::int16_t number;
    const char* variable;
    std::uint8_t code;
    std::int32_t error;
    std::string text;
  } cases[] = {
      {"set_TargOperMode", 174, "TargOperMode", 29, 0x100000,
       "Comp Mode not AUTO or a measurement fault exists:"},
      {"set_TargetCalValue", 176, "TargetCalValue", 29, 0x100000,
       "In RUN mode or a measurement fault exists:"},
  };
  holds("TargOperMode", plat::Variant(1));
  holds("TargetCalValue", plat::Variant(200));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + std::string(" ") + std::to_string(c.code));
    testing_support::CommReply r;
    r.status = {c.code, 0, 0};
    r.data = replyBytes(c.code, 0);
    comm->reply(c.number, 0, r);
    db->SetVariableError(def(c.variable).get(), 0, "");
    kernel->ExecuteCommand(command(c.command).get(), 0);
    EXPECT_EQ(stored(c.variable)->ErrorCode(), c.error);
    EXPECT_EQ(stored(c.variable)->ErrorText(), c.text);
  }
}

// One search for a variable's read or write command, nothing available and the device not
// answering: the fills of the commands read index variables, whose reads search again; the
// nested searches take the commands the search filled already, so that each command is filled
// at most once.
TEST(VireoLookupsOnTheKernel, OneSearchFillsEachCommandOnce) {
  const struct {
    const char* variable;
    bool write;
    const char* found;
  } cases[] = {
      {"lvl_set20mA", true, "223/0"},
      {"lvl_set20mA", false, "143/0"},
      {"VolPt08", false, "247/0"},
      {"Sensitivity", true, "160/1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable + std::string(c.write ? " write" : " read"));
    vireo_tests::VireoKernelModel k;
    const auto before = k.host.last()->callsStartingWith("ComputeCmdAttrs ").size();
    auto d = k.def(c.variable);
    ComPtr<_CTransactionDef> t =
        c.write ? k.kernel->FindWriteCommand(d.get()) : k.kernel->FindReadCommand(d.get(), nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number()), c.found);
    std::map<std::string, int> fills;
    const auto calls = k.host.last()->callsStartingWith("ComputeCmdAttrs ");
    for (std::size_t n = before; n < calls.size(); ++n) ++fills[calls[n]];
    EXPECT_FALSE(fills.empty());
    for (const auto& [call, times] : fills) EXPECT_EQ(times, 1) << call;
  }
}

}  // namespace
