// What the tests and the fuzz entry of the trend configuration read of it, which the module
// itself never asks for: the format version the file gave.
#pragma once

#include <cstdint>

#include "sdkmodules/trend/src/trend_config.h"

namespace CRVHARTSDKTrend2 {

struct TrendConfigProbe {
  static std::int32_t FormatVersion(const clsTrendConfig& c) { return c.m_FormatVersion; }
};

}  // namespace CRVHARTSDKTrend2
