// Every test of the program lays text out with the deterministic metric: the same pictures on
// every machine, and no font library's caches in the leak report.
#include <gtest/gtest.h>

#include <memory>

#include "platform/draw/text_metric.h"

namespace save_to_file_tests {
namespace {

class FixedMetricEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { scope_ = std::make_unique<plat::ScopedTextMetric>(metric_); }
  void TearDown() override { scope_.reset(); }

 private:
  plat::FixedTextMetric metric_;
  std::unique_ptr<plat::ScopedTextMetric> scope_;
};

const ::testing::Environment* const kFixedMetric =
    ::testing::AddGlobalTestEnvironment(new FixedMetricEnvironment);

}  // namespace
}  // namespace save_to_file_tests
