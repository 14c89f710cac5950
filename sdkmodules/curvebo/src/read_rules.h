// What the two builds of the curve business object do differently when they read a curve.
#pragma once

#include "sdkmodules/curvebo/src/build_namespace.h"

namespace CURVEBO_NAMESPACE {

struct ReadRules {
  // The number of rejection points is the one byte at its position (else as the summary
  // entry that starts there gives it: one byte or a big-endian word).
  bool rejectionCountIsOneByte = false;
  // Releasing exclusive access turns a request still running into one broken by the caller.
  bool releaseBreaksRunningRequest = true;
  // A reader waiting for reads is released by PrepareRelease (else only one never started).
  bool readyReaderReleasesOnPrepare = false;
};

inline constexpr ReadRules kCommonReadRules{false, true, false};
inline constexpr ReadRules kRadarReadRules{true, false, true};

}  // namespace CURVEBO_NAMESPACE
