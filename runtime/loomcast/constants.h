// Numbers the server's callers see: error codes, the byte stream's size limit and the
// enumerations of its type library.
#pragma once

#include <cstdint>
#include <string_view>

namespace LoomcastLib {

inline constexpr std::int32_t kIndexOutOfRange = 65210;
inline constexpr std::string_view kIndexOutOfRangeText = "Index out of range!";
// The size-limit error: the run-time number of "Out of memory".
inline constexpr std::int32_t kSizeLimit = 7;
inline constexpr std::int32_t kMaxLength = 0x100000;
// The most bits a bit array holds (ArraySize beyond it fails with the size-limit error).
inline constexpr std::int32_t kMaxBits = 0x100000;

// enumVersionManagement
enum VersionManagementMethod : std::int32_t { vmTestOnly = 0, vmProgressive = 1, vmFull = 2 };

// enumFilterMethod
enum enumFilterMethod : std::int32_t {
  FilterOff = 0,
  DelayUserInteraction = 1,
  IgnoreUserInteraction = 2,
  ExtendedFilter1 = 3,
  ExtendedFilter2 = 4,
};

}  // namespace LoomcastLib
