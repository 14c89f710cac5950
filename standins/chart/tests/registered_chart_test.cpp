// The chart component as a program loads it: registered into a registry of the test's own and
// its classes created by ProgID through the registry.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "standins/chart/chart.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

TEST(RegisteredChart, ItsClassesAreCreatedByProgIdWithTheirClassIdentifiers) {
  testing_support::RegisteredServers servers({"CURVIXLib"});
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  plat::Form form;
  form.Show();
  struct Case {
    std::string_view progId;
    plat::Clsid clsid;
    plat::DispId member;
  };
  const Case cases[] = {
      {CURVIXLib::kScaleProgId, CURVIXLib::_DScale::clsid, CURVIXLib::scale_id::ActualMax},
      {CURVIXLib::kTrendProgId, CURVIXLib::_DTrend::clsid, CURVIXLib::trend_id::TimeMax},
  };
  int n = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(plat::clsidFromProgId(c.progId), c.clsid) << c.progId;
    auto control = plat::query<plat::IDispatch>(
        form.Controls().Add(c.progId, "Control" + std::to_string(++n)));
    ASSERT_TRUE(control) << c.progId;
    EXPECT_NO_THROW(plat::invokeById(control.get(), c.member, plat::DISPATCH_PROPERTYGET, {}));
  }
}
