// What the method bodies share: the variable names of DD array elements with the report sites of
// the include files, and the status bytes of a command.
#include <gtest/gtest.h>

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"
#include "drivers/vireo3xr2/tests/vireo_fixture.h"

namespace {

using vireo_tests::VireoFixture;

class MethodBodySupport : public VireoFixture {
 protected:
  std::string name(const DriverFramework::BodyReference& reference, std::int32_t index) {
    const auto c = context("Refresh_Echo_Curve");
    DriverFramework::MethodRun run(c, nullptr, false);
    return Vireo3xR2::elementName(run, reference, index);
  }
};

// An element that is no variable, or none at all, names nothing and is reported at its site in
// the include file, as it stands; a missing array names nothing without a report.
TEST_F(MethodBodySupport, AFailedElementIsReportedAtItsSiteInTheIncludeFile) {
  constexpr auto kCollections = Vireo3xR2::elementAt("deviceVariables", "echo.ddl", 549, 33);
  constexpr auto kMissing = Vireo3xR2::elementAt("no_such_array", "echo.ddl", 570, 55);
  EXPECT_EQ(name(kCollections, 0), "!Nothing!");
  EXPECT_EQ(name(kMissing, 1), "!Nothing!");
  kernel->dropElement("deviceVariables", 0);
  EXPECT_EQ(name(kCollections, 0), "!Nothing!");
  EXPECT_EQ(evaluationErrors(),
            (std::vector<std::string>{"echo.ddl: 549, 33: reference must evaluate to Variable",
                                      "echo.ddl: 549, 33: reference evaluates to Nothing"}));
}

TEST(MethodBodyStatus, StatusBytesReadUnsigned) {
  auto status = Vireo3xR2::charArray(3);
  const std::uint8_t bytes[] = {0xF0, 0x82, 0x20};
  for (std::int32_t i = 0; i < 3; ++i) status->Char(i, bytes[i]);
  EXPECT_EQ(Vireo3xR2::statusByte(status.get()), 240);
  EXPECT_EQ(Vireo3xR2::statusByte(status.get(), 1), 130);
  EXPECT_EQ(Vireo3xR2::statusByte(status.get(), 2), 32);
  EXPECT_EQ(Vireo3xR2::statusByte(Vireo3xR2::charArray(3).get()), 0);
}

}  // namespace
