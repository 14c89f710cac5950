// What the job engine's tests and the test support read of its queue and settings, which the
// engine itself never hands out.
#pragma once

#include "stdlib/jobs/job_engine.h"

namespace VXRHCRVH__000Vav {

struct JobEngineProbe {
  // The queued jobs, the running one first.
  static const std::vector<CAsnycDataHandler::JobPtr>& Jobs(const CAsnycDataHandler& m) {
    return m.jobs_;
  }
  static const CAsnycDataHandler::Settings& settings(const CAsnycDataHandler& m) {
    return m.settings_;
  }
};

}  // namespace VXRHCRVH__000Vav
