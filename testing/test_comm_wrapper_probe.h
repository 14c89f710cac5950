// What the test communication wrapper's tests and the test support read and set of its state,
// which the wrapper itself never hands out: the noise seed, the device's long address, the
// completions waiting for their tick and the transaction time-out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "testcomm/src/internal.h"

namespace VXRHartLib {

struct TestCommWrapperProbe {
  static void seedNoise(CDDTestCommWrapper& w, std::uint32_t seed) { w.noise_.seed(seed); }
  static const std::string& longAddress(const CDDTestCommWrapper& w) { return w.longAddr_; }
  static std::size_t waitingCompletions(const CDDTestCommWrapper& w) { return w.incoming_.size(); }
  static std::int32_t timeoutMs(const CDDTestCommWrapper& w) { return w.timeoutMs_; }
};

}  // namespace VXRHartLib
