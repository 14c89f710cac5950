// The model's commands on the library's real kernel, the device answering through a scripted
// communication wrapper: what the kernel decodes, which command it picks for a variable, and
// the texts a response code gives, taken from the command that answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "drivers/vireo3xr2/item_chains.h"
#include "drivers/vireo3xr2/tests/vireo_fixture.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/doubles/recording_tracer.h"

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

// The process values of the root menu: commands 1 and 2 read them through their second
// transactions (the first ones name members the primary variable's collection does not have).
// The level's display rule reads its unit through command 1, whose reply carries the level too:
// the level's one fill leaves the value the device sent, and nothing reads it again.
TEST_F(VireoCommandsOnTheKernel, TheProcessValuesComeFromTheSecondTransactionsOfCommands1And2) {
  holdCodes();
  holds("level_units", plat::Variant(45));
  EXPECT_EQ(reader("pv_digital_value"), "1/2");
  EXPECT_EQ(reader("pv_digital_units"), "1/2");
  EXPECT_EQ(reader("pv_analog_value"), "2/2");
  EXPECT_EQ(reader("pv_percent_range"), "2/2");
  // Metres, 2.437; 10.39 mA, 39.95 %.
  comm->reply(1, 2, replyBytes(0, 0, {45, 0x40, 0x1B, 0xF7, 0xCF}));
  comm->reply(2, 2, replyBytes(0, 0, {0x41, 0x26, 0x3D, 0x71, 0x42, 0x1F, 0xCC, 0xCD}));
  ComPtr<_CVariable> level = kernel->GetVariable(def("pv_digital_value").get());
  for (const ComPtr<_CVariable>& v : {level, stored("pv_digital_value")}) {
    EXPECT_FLOAT_EQ(v->Value().toR4(), 2.437f);
    EXPECT_TRUE(v->Available());
  }
  EXPECT_EQ(stored("pv_digital_units")->Value().toI4(), 45);
  kernel->ReadVariable(def("pv_digital_value").get());
  EXPECT_FLOAT_EQ(kernel->ReadVariable(def("pv_analog_value").get())->Value().toR4(), 10.39f);
  EXPECT_FLOAT_EQ(kernel->ReadVariable(def("pv_percent_range").get())->Value().toR4(), 39.95f);
  std::vector<std::string> sent;
  for (const testing_support::CommCall& c : comm->calls())
    sent.push_back(c.member + " " + std::to_string(c.command) + "/" +
                   std::to_string(c.transaction));
  EXPECT_EQ(sent, (std::vector<std::string>{"ExecuteCommand 1/2", "ExecuteCommand 2/2"}));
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

// Command 9 on the library's kernel: the codes held name the readings slot by slot; a code
// without device variable leaves its slot's items without variables, each reported twice, at
// its site in the universal commands' source (a Windows path, one backslash a separator).
TEST(VireoDeviceVariablesOnTheKernel, NameTheReadingsOfTheirCodesSlotBySlot) {
  const std::string missing = "C:\\Corvane\\DD\\HCF\\universal.ddl";
  const struct {
    std::array<std::int32_t, 4> codes;
    vireo_tests::Names third;
    std::vector<std::string> reports;
  } cases[] = {
      {{0, 1, 2, 3},
       {"level_Classification", "level_units", "ifclvl_value", "ifclvl_PDQ/C0", "ifclvl_LS/30",
        "ifclvl_Status/F"},
       {}},
      {{0, 1, 7, 3},
       {"-", "-", "-", "-/C0", "-/30", "-/F"},
       {missing + ": 523, 53: reference evaluates to Nothing",
        missing + ": 523, 53: reference evaluates to Nothing"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codes[2]);
    vireo_tests::VireoKernelModel k;
    for (int n = 0; n < 4; ++n)
      k.holds("device_variable_code_" + std::to_string(n + 1), plat::Variant(c.codes[n]));
    ComPtr<_CCommand> nine =
        k.kernel->GetCommand(k.def("read_device_variables_and_status", ddoKCommandDef).get());
    const vireo_tests::Names reply =
        vireo_tests::listText(nine->Transactions()->FindItem(0)->Reply().get());
    ASSERT_EQ(reply.size(), 31u);
    EXPECT_EQ(reply[3], "device_variable_code_1 [Index, Info]");
    EXPECT_EQ(vireo_tests::Names(reply.begin() + 4, reply.begin() + 10),
              (vireo_tests::Names{"level_Classification", "level_units", "level_value",
                                  "level_PDQ/C0", "level_LS/30", "level_Status/F"}));
    EXPECT_EQ(vireo_tests::Names(reply.begin() + 18, reply.begin() + 24), c.third);
    std::vector<std::string> reports;
    for (const auto& call : k.gui->callsOf("EvaluationError")) reports.push_back(call.text);
    ASSERT_EQ(reports.size(), c.reports.empty() ? 0u : 12u);
    if (!c.reports.empty()) {
      EXPECT_EQ(reports[0], c.reports[0]);
      EXPECT_EQ(reports[1], c.reports[1]);
    }
  }
}

// A reply of 33 bytes decodes into the readings of the four slots; the codes it echoes are
// INFO and leave the codes held as they were.
TEST_F(VireoCommandsOnTheKernel, DecodesTheFourReadingsAndStoresNoEchoedCode) {
  for (int n = 0; n < 4; ++n)
    holds("device_variable_code_" + std::to_string(n + 1), plat::Variant(n));
  std::vector<std::uint8_t> data{0x00};
  const struct {
    std::uint8_t code, units;
    float value;
  } slots[] = {{5, 45, 2.437f}, {1, 41, 18.62f}, {2, 45, -1.25f}, {3, 41, 0.5f}};
  for (const auto& s : slots) {
    data.insert(data.end(), {s.code, 0, s.units});
    for (std::uint8_t b : testing_support::floatBytes(s.value)) data.push_back(b);
    data.push_back(0xC0);
  }
  ASSERT_EQ(data.size(), 33u);
  comm->reply(9, 0, replyBytes(0, 0, data));
  kernel->ExecuteCommand(command("read_device_variables_and_status").get(), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("level_value")->Value().toR8()), 2.437f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("volume_value")->Value().toR8()), 18.62f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("ifclvl_value")->Value().toR8()), -1.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("ifcvol_value")->Value().toR8()), 0.5f);
  EXPECT_EQ(stored("volume_units")->Value().toI4(), 41);
  EXPECT_EQ(stored("level_PDQ")->Value().toI4(), 3);
  EXPECT_EQ(stored("device_variable_code_1")->Value().toI4(), 0);
}

// A write the device refuses: the variable carries the code and the answering command's text,
// the GUI manager gets the status bytes, and the variable is read back (the device still busy
// or refusing, so the error stays).
TEST_F(VireoCommandsOnTheKernel, ARefusedWriteCarriesItsCodeAndTheCommandsText) {
  const struct {
    std::uint8_t code;
    std::int32_t error;
    const char* text;
  } cases[] = {
      {32, 32, "Busy:"},
      {9, 9, "specific error|de|Unbekannter Fehler|ru|Специфическая ошибка"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    vireo_tests::VireoKernelModel k;
    k.holdCodes();
    k.holds("message", plat::Variant(std::string_view("OLD MESSAGE")));
    for (std::int16_t number : {17, 12}) {
      testing_support::CommReply r;
      r.status = {c.code, 0, 0};
      r.data = replyBytes(c.code, 0);
      k.comm->reply(number, 0, r);
    }
    k.kernel->WriteVariable(k.def("message").get(), plat::Variant(std::string_view("NEW MESSAGE")));
    ComPtr<_CVariable> message = k.db->ReadObject(k.def("message").get())->MakeVariable();
    EXPECT_EQ(message->ErrorCode(), c.error);
    EXPECT_EQ(message->ErrorText(), c.text);
    EXPECT_FALSE(message->ToBeWritten());
    const auto reports = k.gui->callsOf("ResponseCodeError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, c.code);
    ComPtr<_CVariable> last =
        k.db->ReadObject(k.def("__VXR__LastCommunicationError").get())->MakeVariable();
    EXPECT_EQ(last->Value().toText(), c.text);
    ASSERT_GE(k.comm->calls().size(), 2u);
    EXPECT_EQ(k.comm->calls()[0].command, 17);
    EXPECT_EQ(k.comm->calls()[1].command, 12);
  }
}

// A refused write, nothing else answered: the status is evaluated, the relations of the
// last communication error run and read the variables their contents depend on; a read that
// failed is not sent again within the one write, and the variable is read back once.
TEST(VireoRefusedWritesOnTheKernel, SendNoFailedReadTwice) {
  const struct {
    const char* variable;
    std::int16_t command, readBack;
    std::uint8_t code;
  } cases[] = {
      {"message", 17, 12, 32},
      {"message", 17, 12, 9},
      {"longTag", 22, 20, 32},
      {"longTag", 22, 20, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable + std::string(" ") + std::to_string(c.code));
    vireo_tests::VireoKernelModel k;
    k.holds(c.variable, plat::Variant(std::string_view("OLD")));
    testing_support::CommReply refused;
    refused.status = {c.code, 0, 0};
    refused.data = replyBytes(c.code, 0);
    k.comm->reply(c.command, 0, refused);
    k.kernel->WriteVariable(k.def(c.variable).get(), plat::Variant(std::string_view("NEW")));
    std::map<std::pair<std::int16_t, std::int16_t>, int> sent;
    for (const testing_support::CommCall& call : k.comm->calls())
      if (call.member == "ExecuteCommand") ++sent[{call.command, call.transaction}];
    EXPECT_EQ((sent[{c.command, 0}]), 1);
    EXPECT_EQ((sent[{c.readBack, 0}]), 1);
    for (const auto& [exchange, times] : sent)
      EXPECT_EQ(times, 1) << exchange.first << "/" << exchange.second;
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

// A kernel that has filled its commands before answers as a new one does after every change of
// a value the commands' references read: command 9's third slot and the read commands of the
// slots' variables follow each device variable code written, a write of the same value
// included (which leaves every object of the data set to be computed again).
TEST(VireoKeptCommandsOnTheKernel, FollowTheValuesTheirReferencesRead) {
  const std::array<std::int32_t, 4> steps[] = {
      {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 7, 3}, {0, 1, 2, 3}, {3, 1, 2, 0}, {3, 1, 2, 0},
  };
  const char* const variables[] = {"level_value", "ifclvl_value", "ifclvl_PDQ", "level_units"};
  struct Answer {
    vireo_tests::Names reply;
    std::vector<std::string> readers;
  };
  auto answer = [&](vireo_tests::VireoKernelModel& k) {
    Answer a;
    ComPtr<_CCommand> nine =
        k.kernel->GetCommand(k.def("read_device_variables_and_status", ddoKCommandDef).get());
    a.reply = vireo_tests::listText(nine->Transactions()->FindItem(0)->Reply().get());
    for (const char* v : variables) {
      ComPtr<_CTransactionDef> t = k.kernel->FindReadCommand(k.def(v).get(), nullptr);
      a.readers.push_back(
          t ? std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number()) : "-");
    }
    return a;
  };
  auto hold = [](vireo_tests::VireoKernelModel& k, const std::array<std::int32_t, 4>& codes) {
    for (int n = 0; n < 4; ++n)
      k.holds("device_variable_code_" + std::to_string(n + 1), plat::Variant(codes[n]));
  };
  vireo_tests::VireoKernelModel kept;
  for (const auto& codes : steps) {
    SCOPED_TRACE(std::to_string(codes[0]) + std::to_string(codes[1]) + std::to_string(codes[2]) +
                 std::to_string(codes[3]));
    hold(kept, codes);
    vireo_tests::VireoKernelModel fresh;
    hold(fresh, codes);
    const Answer expected = answer(fresh);
    const Answer got = answer(kept);
    EXPECT_EQ(got.reply, expected.reply);
    EXPECT_EQ(got.readers, expected.readers);
  }
}

// What a read search takes from a kept command follows the command kept now: every variable
// command 9's slots reach under the codes (one code in several slots, a code that reaches
// nothing) is read by the same transaction, with the same reply items, on a kernel that kept
// the command under other codes before as on a new one.
TEST(VireoKeptCommandsOnTheKernel, ReadSearchesFollowTheSlotsOfTheCommandKeptNow) {
  const std::array<std::int32_t, 4> steps[] = {
      {0, 1, 2, 3}, {0, 0, 0, 0}, {3, 3, 3, 3}, {1, 2, 1, 2}, {0, 1, 7, 3}, {2, 2, 2, 2},
  };
  auto hold = [](vireo_tests::VireoKernelModel& k, const std::array<std::int32_t, 4>& codes) {
    for (int n = 0; n < 4; ++n)
      k.holds("device_variable_code_" + std::to_string(n + 1), plat::Variant(codes[n]));
  };
  auto nine = [](vireo_tests::VireoKernelModel& k) {
    return k.kernel->GetCommand(k.def("read_device_variables_and_status", ddoKCommandDef).get());
  };
  // Every variable the slots reach under one of the codes.
  std::vector<std::string> reached;
  for (const auto& codes : steps) {
    vireo_tests::VireoKernelModel fresh;
    hold(fresh, codes);
    ComPtr<_CDataItemList> reply = nine(fresh)->Transactions()->FindItem(0)->Reply();
    for (std::int32_t i = 1; i <= reply->Count(); ++i) {
      ComPtr<_CDefinition> d = reply->Item(plat::Variant(i))->Definition();
      if (!d || d->Kind() != ddoKVariableDef) continue;
      if (std::find(reached.begin(), reached.end(), d->Name()) == reached.end())
        reached.push_back(d->Name());
    }
  }
  auto readers = [&](vireo_tests::VireoKernelModel& k) {
    std::vector<std::string> out;
    for (const std::string& v : reached) {
      ComPtr<_CTransactionDef> t = k.kernel->FindReadCommand(k.def(v).get(), nullptr);
      std::string found = v + " -";
      if (t) {
        found =
            v + " " + std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number());
        ComPtr<_CTransaction> sent = t->Command()->Transactions()->FindItem(t->Number());
        for (const std::string& item : vireo_tests::listText(sent->Reply().get()))
          found += ", " + item;
      }
      out.push_back(found);
    }
    return out;
  };
  vireo_tests::VireoKernelModel kept;
  for (const auto& codes : steps) {
    SCOPED_TRACE(std::to_string(codes[0]) + std::to_string(codes[1]) + std::to_string(codes[2]) +
                 std::to_string(codes[3]));
    hold(kept, codes);
    vireo_tests::VireoKernelModel fresh;
    hold(fresh, codes);
    nine(kept);
    EXPECT_EQ(readers(kept), readers(fresh));
  }
}

namespace {

// Notes each evaluation error with the call stack open when it reaches the GUI manager.
class StackAtEachReport final : public plat::Implements<VXRHartComps::IDDErrorHandler> {
 public:
  explicit StackAtEachReport(const testing_support::RecordingTracer* tracer) : tracer_(tracer) {}
  VXRHartComps::enumHandlerResult ObjectError(_CObject*, std::int32_t) override {
    return VXRHartComps::ddhrStandard;
  }
  VXRHartComps::enumHandlerResult ResponseCodeError(std::span<const std::uint8_t>,
                                                    _CTransactionDef*) override {
    return VXRHartComps::ddhrStandard;
  }
  VXRHartComps::enumHandlerResult EvaluationError(std::string_view text) override {
    std::string report(text);
    for (const std::string& step : tracer_->stack()) report.append(" | ").append(step);
    reports.push_back(report);
    return VXRHartComps::ddhrStandard;
  }
  std::vector<std::string> reports;

 private:
  const testing_support::RecordingTracer* tracer_;  // the GUI manager's, which outlives this
};

}  // namespace

// A command whose fill reports evaluation errors only at its own level (command slots whose
// references reach nothing) is kept with them: each time the kept command stands in for a fill
// after a write, the same errors reach the GUI manager at the same call stack as on a new
// kernel, which fills it; the driver fills it once.
TEST(VireoKeptCommandsOnTheKernel, ReportTheErrorsOfTheirFillAgainAtTheSameStack) {
  auto reportsOf = [](vireo_tests::VireoKernelModel& k, std::string_view command) {
    auto handler = plat::makeObject<StackAtEachReport>(k.gui->recordingTracer());
    k.gui->ErrorHandler(handler.get());
    k.kernel->GetCommand(k.def(command, ddoKCommandDef).get());
    k.gui->ErrorHandler(nullptr);
    return handler->reports;
  };
  // The commands that report on a new kernel with the codes held.
  std::vector<std::string_view> reporting;
  for (std::string_view command : VXRHCRV56E50202::kDriver.catalogue.commands) {
    vireo_tests::VireoKernelModel fresh;
    fresh.holdCodes();
    if (!reportsOf(fresh, command).empty()) reporting.push_back(command);
  }
  ASSERT_FALSE(reporting.empty());
  vireo_tests::VireoKernelModel kept;
  kept.holdCodes();
  for (int step = 0; step < 3; ++step) {
    kept.db->WriteValue(kept.def("primary_variable_code").get(), plat::Variant(std::int32_t{0}));
    for (std::string_view command : reporting) {
      SCOPED_TRACE(std::string(command) + " step " + std::to_string(step));
      vireo_tests::VireoKernelModel fresh;
      fresh.holdCodes();
      fresh.db->WriteValue(fresh.def("primary_variable_code").get(),
                           plat::Variant(std::int32_t{0}));
      const std::vector<std::string> expected = reportsOf(fresh, command);
      const std::vector<std::string> got = reportsOf(kept, command);
      EXPECT_EQ(got, expected);
      EXPECT_EQ(
          kept.kernel->GetCommand(kept.def(command, ddoKCommandDef).get())->ToString(2).toText(),
          fresh.kernel->GetCommand(fresh.def(command, ddoKCommandDef).get())->ToString(2).toText());
    }
  }
  for (std::string_view command : reporting) {
    const std::string fill = "ComputeCmdAttrs " + std::string(command);
    const auto calls = kept.host.last()->callsStartingWith(fill);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), fill), 1) << command;
  }
}

// A read search takes each command from its kept fill while nothing that fill read changed: a
// write of the same value before it (every object to be computed again) has the driver fill no
// command. Once the kernel forgot its fills (the data model set again), the next search fills
// the commands again, each once, and the one after it none; every search answers as a new
// kernel does.
TEST(VireoKeptCommandsOnTheKernel, ReadSearchesTakeTheFillsKeptUntilTheKernelForgetsThem) {
  const char* const variables[] = {"lvl_set20mA", "VolPt08", "Sensitivity", "level_value"};
  auto named = [](const ComPtr<_CTransactionDef>& t) {
    return t ? std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number())
             : std::string("-");
  };
  vireo_tests::VireoKernelModel k;
  k.holdCodes();
  const auto written = vireo_tests::VireoKernelModel::def("primary_variable_code");
  // The fills of one search after a write of the same value, by command, and its answer.
  auto search = [&](const char* variable, std::map<std::string, int>& fills) {
    k.db->WriteValue(written.get(), plat::Variant(std::int32_t{0}));
    const auto before = k.host.last()->callsStartingWith("ComputeCmdAttrs ").size();
    const std::string found = named(k.kernel->FindReadCommand(k.def(variable).get(), nullptr));
    const auto calls = k.host.last()->callsStartingWith("ComputeCmdAttrs ");
    for (std::size_t n = before; n < calls.size(); ++n) ++fills[calls[n]];
    return found;
  };
  for (const char* v : variables) {
    SCOPED_TRACE(v);
    vireo_tests::VireoKernelModel fresh;
    fresh.holdCodes();
    const std::string expected = named(fresh.kernel->FindReadCommand(fresh.def(v).get(), nullptr));
    std::map<std::string, int> first, kept, again, keptAgain;
    EXPECT_EQ(search(v, first), expected);
    EXPECT_EQ(search(v, kept), expected);
    EXPECT_TRUE(kept.empty());
    k.kernel->DataModel(k.kernel->DataModel().get());
    EXPECT_EQ(search(v, again), expected);
    EXPECT_FALSE(again.empty());
    for (const auto& [call, times] : again) EXPECT_EQ(times, 1) << call;
    EXPECT_EQ(search(v, keptAgain), expected);
    EXPECT_TRUE(keptAgain.empty());
  }
}

// A read search continued behind each result it gave lists every transaction that reads the
// variable, in the order of the command list: on a kernel that kept its commands' fills under
// other codes (of the dynamic variables and of the slots) as on a new one. The variables: the
// status every reply carries, the values the codes move between commands and slots, ones of a
// single command, and one no command reads.
TEST(VireoKeptCommandsOnTheKernel, ReadSearchesBehindEachResultListWhatANewKernelLists) {
  const std::array<std::int32_t, 4> steps[] = {
      {3, 3, 3, 3}, {0, 1, 2, 3}, {2, 2, 2, 2}, {1, 0, 7, 2}, {0, 1, 2, 3}, {3, 2, 1, 0},
  };
  const char* const variables[] = {"response_code", "device_status", "level_value",
                                   "ifclvl_value",  "ifclvl_PDQ",    "level_units",
                                   "Sensitivity",   "lvl_set20mA",   "no_variable_of_the_model"};
  auto hold = [](vireo_tests::VireoKernelModel& k, const std::array<std::int32_t, 4>& codes) {
    const char* const dynamic[] = {"primary_variable_code", "secondary_variable_code",
                                   "tertiary_variable_code", "quaternary_variable_code"};
    for (int n = 0; n < 4; ++n) {
      k.holds(dynamic[n], plat::Variant(codes[n]));
      k.holds("device_variable_code_" + std::to_string(n + 1), plat::Variant(codes[n]));
    }
  };
  auto found = [](vireo_tests::VireoKernelModel& k, const char* variable) {
    std::vector<std::string> out;
    const ComPtr<_CDefinition> d = k.def(variable);
    for (ComPtr<_CTransactionDef> t = k.kernel->FindReadCommand(d.get(), nullptr);
         t && out.size() < 400; t = k.kernel->FindReadCommand(d.get(), t.get()))
      out.push_back(std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number()));
    return out;
  };
  vireo_tests::VireoKernelModel kept;
  kept.holdCodes();
  for (const auto& codes : steps) {
    SCOPED_TRACE(std::to_string(codes[0]) + std::to_string(codes[1]) + std::to_string(codes[2]) +
                 std::to_string(codes[3]));
    hold(kept, codes);
    vireo_tests::VireoKernelModel fresh;
    fresh.holdCodes();
    hold(fresh, codes);
    for (const char* v : variables) {
      SCOPED_TRACE(v);
      const std::vector<std::string> expected = found(fresh, v);
      EXPECT_EQ(found(kept, v), expected);
      EXPECT_EQ(found(kept, v), expected);
    }
  }
}
