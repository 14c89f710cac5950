// The model on the library's real kernel and communication wrapper, the device emulated with its
// flow profile (an open channel) on the stand-in frame's channel: the upload list read from the
// device, the transactions that store one dynamic variable and send the header's index, and a
// response code the device is made to give reaching the variable as its error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/emulated_wrapper_model.h"
#include "testing/registered_servers.h"

namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class HeronOnTheEmulatedLine : public ::testing::Test,
                               public testing_support::EmulatedWrapperModel {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  HeronOnTheEmulatedLine()
      : EmulatedWrapperModel("VXRHCRV56E40101",
                             HartEmulator::readProfile(HartEmulator::heronFlowProfile())) {}

  ComPtr<_CVariable> stored(std::string_view name) const {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  void holds(std::string_view name, const Variant& value) {
    db->WriteValue(def(name).get(), value);
    db->SetVariableAvailable(def(name).get(), true);
  }
  ComPtr<_CCommand> command(std::string_view name) {
    return kernel->GetCommand(def(name, ddoKCommandDef).get());
  }
  // The requests of a command the device received, in order.
  std::vector<std::vector<std::uint8_t>> requestsOf(int number) const {
    std::vector<std::vector<std::uint8_t>> out;
    for (const HartEmulator::Exchange& e : line.device.transcript())
      if (e.command == number) out.emplace_back(e.requestBytes().begin(), e.requestBytes().end());
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// Every variable of the upload list is read from the device without an error, and every
// enumerated value read is one its enumeration lists.
TEST_F(HeronOnTheEmulatedLine, TheUploadListReadsEveryValueFromTheDevice) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  ComPtr<_CMenuItemList> items =
      kernel->GetMenu(def("upload_variables", ddoKMenuDef).get())->Items();
  ASSERT_EQ(items->Count(), 86);  // flow and level, the flow's set points
  for (std::int32_t i = 1; i <= items->Count(); ++i) {
    const std::string name = items->Item(Variant(i))->Definition()->Name();
    SCOPED_TRACE(name);
    ComPtr<_CVariable> v = kernel->ReadVariable(def(name).get());
    ASSERT_TRUE(v);
    EXPECT_EQ(stored(name)->ErrorCode(), 0);
    ComPtr<_CType> type = v->TypeInfo();
    if (type->Kind() != ddvTEnumerator) continue;
    ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
    bool listed = false;
    for (std::int32_t k = 1; k <= set->Count(); ++k)
      if (set->Item(k)->Value() == v->Value().toI4()) listed = true;
    EXPECT_TRUE(listed) << v->Value().toI4();
  }
  EXPECT_EQ(stored("flow_units")->Value().toI4(), 24);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("HeadFlowPt03")->Value().toR8()), 0.4f);
  EXPECT_EQ(stored("tag")->Value().toText(), "FT-310  ");  // a packed text of 8 characters
}

// Transaction 4 of command 3 stores the third dynamic variable (the R totalizer) and nothing
// else; transaction 2 of command 33 sends the header's index, then the codes 3, 5 and 6.
TEST_F(HeronOnTheEmulatedLine, TransactionsStoreTheirOwnItemsAndSendTheHeadersIndex) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  for (const char* code : {"primary_variable_code", "secondary_variable_code",
                           "tertiary_variable_code", "fourth_variable_code"})
    kernel->ReadVariable(def(code).get());
  holds("level_value", Variant(9.0));
  holds("flow_value", Variant(9.0));
  holds("transducer_temp", Variant(9.0));
  kernel->ExecuteCommand(command("read_dynamic_variables_and_pv_current").get(), 4);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("totalizerR_value")->Value().toR8()), 15234.5f);
  EXPECT_EQ(stored("totalizer_units")->Value().toI4(), 43);
  for (const char* untouched : {"level_value", "flow_value", "transducer_temp"})
    EXPECT_EQ(stored(untouched)->Value().toR8(), 9.0) << untouched;

  holds("header_read_index", Variant(std::int16_t{2}));
  line.device.clearTranscript();
  kernel->ExecuteCommand(command("read_transmitter_variables").get(), 2);
  // (What the kernel reads first for the transaction's rules goes through transaction 1.)
  ASSERT_FALSE(requestsOf(33).empty());
  EXPECT_EQ(requestsOf(33).back(), (std::vector<std::uint8_t>{2, 3, 5, 6}));
  EXPECT_EQ(stored("totalizerNR_value")->Value().toR8(), 482113.0);
}

// The device refuses the serial number's write with 16: the variable carries the code's text as
// the command's set gives it (no Russian part).
TEST_F(HeronOnTheEmulatedLine, ARefusalReachesTheVariableAsTheCommandDescribesIt) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  holds("CorvaneSSN", Variant(std::string("H1-00031877")));
  line.device.addFault({170, HartEmulator::FaultKind::ResponseCode, 16, 0, HartEmulator::kAlways});
  db->SetVariableError(def("CorvaneSSN").get(), 0, "");
  kernel->ExecuteCommand(command("set_CorvaneSSN").get(), 0);
  EXPECT_NE(stored("CorvaneSSN")->ErrorCode(), 0);
  EXPECT_EQ(stored("CorvaneSSN")->ErrorText(),
            "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu:");
}

}  // namespace
