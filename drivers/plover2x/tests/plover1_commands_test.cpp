// The command this revision has of its own, set_device_id, as its procedure fills it, and the
// evaluation errors of the shared commands: the Plover 2x R2's messages, character for
// character where they point into the HART sources, at this revision's lines where they point
// into the device's own source.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/command_fill.h"
#include "drivers/plover2x/plover1_driver.h"
#include "drivers/plover2x/tests/plover1_r2_record.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::ItemNames;
using driver_framework_tests::reportAt;
using plat::ComPtr;

constexpr std::string_view kDeviceSource = "C:\\Corvane\\DD\\Plover2x\\plover2x.ddl";

class Fill : public driver_framework_tests::CommandFill {
 protected:
  explicit Fill(const Driver& d) : CommandFill(d) {
    assign(1, 2, 4, 3);
    kernel->value("transmitter_variable_code", 0);
    for (int n = 1; n <= 4; ++n)
      kernel->value("transmitter_variable_code_" + std::to_string(n), n == 1 ? 1 : 2 * n - 4);
    kernel->invalidate();
    marked = gui->callsOf("EvaluationError").size();
  }
  void TestBody() override {}
};

class Plover2xCommandFill : public Fill {
 protected:
  Plover2xCommandFill() : Fill(prepared(VXRHCRV56E10101::kDriver)) {}
};
struct Plover2xR2Fill : Fill {
  Plover2xR2Fill() : Fill(plover2x_tests::ploverR2()) {}
  using Fill::command;
  using Fill::kernel;
  using Fill::reports;
};

// One transaction, 0: device_id out, the two status items and device_id back; three response
// codes on the command, with the texts the Plover 2x R2's plain writes give them. A second fill
// leaves the same.
TEST_F(Plover2xCommandFill, SetDeviceIdWritesTheDeviceIdentifierInOneTransaction) {
  ComPtr<_CCommand> c = command("set_device_id");
  for (int fill = 0; fill < 2; ++fill) {
    SCOPED_TRACE(fill);
    EXPECT_EQ(c->Number(), 124);
    EXPECT_EQ(c->Operation(), ddcoTWrite);
    ASSERT_EQ(c->Transactions()->Count(), 1);
    ComPtr<_CTransaction> t = transaction(c, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(namesOf(t->Request()), ItemNames{"device_id"});
    EXPECT_EQ(namesOf(t->Reply()), (ItemNames{"response_code", "device_status", "device_id"}));
    EXPECT_EQ(t->ResponseCodes()->Count(), 0);
    ComPtr<_CResponseCodeSet> codes = c->ResponseCodes();
    ASSERT_EQ(codes->Count(), 3);
    Plover2xR2Fill r2;
    ComPtr<_CResponseCodeSet> theirs = r2.command("write_CorvaneSN")->ResponseCodes();
    const std::int16_t values[] = {0, 5, 16};
    const enumDDResponseCodeType kinds[] = {ddrcTSUCCESS, ddrcTMISC_ERROR, ddrcTMODE_ERROR};
    for (std::int32_t i = 1; i <= 3; ++i) {
      ComPtr<_CResponseCode> rc = codes->Item(i);
      EXPECT_EQ(rc->Value(), values[i - 1]);
      EXPECT_EQ(rc->Kind(), kinds[i - 1]);
      EXPECT_EQ(rc->Description(), theirs->FindItem(rc->Value())->Description());
      EXPECT_EQ(rc->Help(), "");
    }
    EXPECT_EQ(codes->Item(3)->Description(),
              "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu|"
              "ru| Доступ ограничен");
    c = command("set_device_id", c);
  }
  // The only command whose request carries device_id.
  for (std::string_view name : driver.catalogue.commands) {
    if (name == "set_device_id") continue;
    ComPtr<_CCommand> other = command(name);
    ComPtr<_CTransactionSet> set = other->Transactions();
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      const ItemNames request = namesOf(set->Item(i)->Request());
      EXPECT_EQ(std::count(request.begin(), request.end(), "device_id"), 0) << name;
    }
  }
}

// Command 1 without element 1 of the dynamic variables reports exactly the Plover 2x R2's
// messages; the transmitter variables' missing trend value its message at this revision's line.
TEST_F(Plover2xCommandFill, SharedCommandsReportThePlover2xR2sMessages) {
  Plover2xR2Fill r2;
  kernel->drop("dynamic_variables", "1");
  r2.kernel->drop("dynamic_variables", "1");
  command("read_pv");
  r2.command("read_pv");
  const std::vector<std::string> ours = reports();
  EXPECT_EQ(ours, r2.reports());
  ASSERT_EQ(ours.size(), 4u);
  EXPECT_EQ(ours[0], reportAt(kUniversalSource, 676, 132, kNothing));

  // The totalizer in slot 4 has no trend value: the Plover 2x R2's line 873 is 866 here.
  command("read_transmitter_variables");
  EXPECT_EQ(reports(), (std::vector<std::string>{reportAt(kDeviceSource, 866, 92, kNothing)}));
}

}  // namespace
