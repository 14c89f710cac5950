// The benchmark bodies of a model served in the library: building its component model as the
// business object does, and the upload job against the model's in-process emulated device (its
// built-in profile), counted per HART transaction.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "testing/emulated_job_engine.h"
#include "testing/library_component_model.h"
#include "testing/registered_servers.h"

namespace driver_framework_tests {

inline void buildComponentModel(benchmark::State& state, std::string_view project) {
  testing_support::registerServersForProcess({"VXRAsynchronizer"});
  for (auto _ : state)
    benchmark::DoNotOptimize(testing_support::buildAndEndComponentModel(project));
}

// The driver's upload list, read again on every iteration; items are transactions.
inline void emulatedUploadPerTransaction(benchmark::State& state, std::string_view project) {
  testing_support::registerServersForProcess({"VXRAsynchronizer"});
  testing_support::EmulatedJobEngine m(project);
  if (!m.connect()) state.SkipWithError("no connection");
  std::int64_t transactions = 0;
  for (auto _ : state) {
    m.line.device.clearTranscript();
    m.frame->clearCalls();
    m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
    if (!m.runJobs() ||
        m.frameCalls("OnUploadFinished") != std::vector<std::string>{"OnUploadFinished DTM1 up 1"})
      state.SkipWithError("the upload failed");
    transactions += static_cast<std::int64_t>(m.line.device.transcript().size());
  }
  state.SetItemsProcessed(transactions);
}

}  // namespace driver_framework_tests
