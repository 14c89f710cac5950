// How transactions go to the program and come back: emulation, the asynchronous queue on its
// 10 ms ticks, the time-out of a silent program.
#include "testing/test_comm_wrapper_fixture.h"

namespace VXRHartLibTest {
namespace {

using namespace testing_support::testcomm;

class Flow : public WrapperTest {
 protected:
  ComPtr<_CVariable> pv = variable("pv", ddvTFloat);
  ComPtr<_CTransaction> t =
      transaction({}, {item(variable("response_code", ddvTUnsigned, 1)),
                       item(variable("device_status", ddvTUnsigned, 1)), item(pv)});
  // A command of number n with the transaction, and its transaction definition.
  ComPtr<_CTransactionDef> definitionOf(std::int16_t n) {
    auto c = create<_CCommand>();
    c->Number(n);
    c->Transactions()->Add(t->GetCopy().get());
    auto d = create<_CTransactionDef>();
    d->Command(c.get());
    d->Number(0);
    return d;
  }
};

TEST_F(Flow, EmulatingSendsNothingAndMarksTheReplyVariables) {
  pv->Value(Variant(3.25f));
  pv->ErrorCode(0x100010);
  pv->ErrorText("Access restricted");
  pv->Available(false);
  for (bool byEmulate : {true, false}) {
    SCOPED_TRACE(byEmulate ? "Emulate" : "UseHartEmulator off");
    wrapper->Emulate(byEmulate);
    wrapper->UseHartEmulator(byEmulate);
    EXPECT_FALSE(wrapper->ExecuteCommand(3, t.get()));
    EXPECT_EQ(pv->ErrorCode(), 0);
    EXPECT_EQ(pv->ErrorText(), "");
    EXPECT_TRUE(pv->Available());
    EXPECT_FLOAT_EQ(pv->Value().toR4(), 3.25f);
  }
  EXPECT_TRUE(HartEmulator::receivedTransactions().empty());
}

TEST_F(Flow, AnEmulatedAsynchronousCommandEndsWithoutReply) {
  wrapper->Emulate(true);
  const auto def = definitionOf(1);
  EXPECT_FALSE(wrapper->AsyncExecuteCommand(def.get()));
  EXPECT_TRUE(kernel->ends.empty());
  plat::pumpMessagesFor(VXRHartLib::kQueueTickMs);
  ASSERT_EQ(kernel->ends.size(), 1u);
  EXPECT_EQ(kernel->ends[0].get(), def.get());
  EXPECT_EQ(kernel->statuses[0], (std::vector<std::uint8_t>{0, 144, 0}));
  EXPECT_EQ(kernel->results[0], VXRHartComps::BI_NO_DEVICE);
  EXPECT_EQ(gui->callsOf("LifeSignal").size(), 1u);
  EXPECT_TRUE(HartEmulator::receivedTransactions().empty());
}

TEST_F(Flow, CompletionsArrivingTogetherAreFinishedOnePerTickOldestFirst) {
  std::vector<ComPtr<_CTransactionDef>> defs;
  for (std::int16_t n : {1, 2, 3}) {
    defs.push_back(definitionOf(n));
    auto d = answer("00 00 3F C0 00 00", n);
    d->TagDataRef(Variant::dispatch(ComPtr<plat::Unknown>(defs.back())));
    wrapper->Finisched(d.get());
  }
  EXPECT_EQ(VXRHartLib::TestCommWrapperProbe::waitingCompletions(*wrapper), 3u);
  for (std::size_t tick = 1; tick <= 3; ++tick) {
    plat::pumpMessagesFor(VXRHartLib::kQueueTickMs);
    ASSERT_EQ(kernel->ends.size(), tick);
    EXPECT_EQ(kernel->ends.back().get(), defs[tick - 1].get());
  }
  EXPECT_EQ(VXRHartLib::TestCommWrapperProbe::waitingCompletions(*wrapper), 0u);
  // The finished transaction is put back into its command with the reply's values.
  ComPtr<_CTransaction> back = defs[0]->Command()->Transactions()->FindItem(0);
  EXPECT_FLOAT_EQ(back->Reply()->Item(Variant(3))->Variable()->Value().toR4(), 1.5f);
}

TEST_F(Flow, ASilentProgramEndsTheWaitAfterTheTimeout) {
  wrapper->SetAddressInformation(0, "", "01");
  const std::uint64_t start = clock->ticks();
  // No device is attached: the program never answers.
  EXPECT_FALSE(wrapper->ExecuteCommand(3, t.get()));
  EXPECT_GE(clock->ticks() - start,
            static_cast<std::uint64_t>(VXRHartLib::TestCommWrapperProbe::timeoutMs(*wrapper)));
  EXPECT_LT(
      clock->ticks() - start,
      static_cast<std::uint64_t>(VXRHartLib::TestCommWrapperProbe::timeoutMs(*wrapper)) + 100);
  EXPECT_EQ(wrapper->LastStatus(), (std::vector<std::uint8_t>{0, 144, 0}));
  EXPECT_EQ(wrapper->LastResult(), VXRHartComps::BI_NO_DEVICE);
  // The wait held the user interface and told the GUI manager it was alive.
  EXPECT_TRUE(gui->heldLocks().empty());
  EXPECT_FALSE(gui->callsOf("LifeSignal").empty());
}

}  // namespace
}  // namespace VXRHartLibTest
