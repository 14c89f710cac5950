// Method runs of the model Heron on the library's real kernel and builtin library (the shared
// method model of drivers/common/tests), with the device's status history scripted.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/tests/method_model.h"
#include "testing/test_driver/test_driver.h"

namespace heron_tests {

using driver_tests::kNotePrompt;
using driver_tests::kWarningPrompt;
using driver_tests::padded;
using Strings = std::vector<std::string>;
using Numbers = std::vector<std::int32_t>;

inline constexpr std::uint8_t kSeconds = 51, kHours = 52;

// The measurement type held (level and volume), so that no run reads it from the device first.
struct HeronMethodModel : driver_tests::MethodModel {
  HeronMethodModel() : MethodModel("VXRHCRV56E40101.DDDataModel") {
    holds("measure_type", plat::Variant(std::uint8_t{1}));
  }

  // The commands sent of these, in order (the kernel reads a value a prompt shows that the data
  // set lacks with commands of its own).
  Strings sentOf(std::initializer_list<std::string_view> commands) const {
    Strings out;
    for (const std::string& s : sent())
      if (std::find(commands.begin(), commands.end(), s) != commands.end()) out.push_back(s);
    return out;
  }
  std::size_t sentOf(std::string_view command) const {
    std::size_t n = 0;
    for (const std::string& s : sent()) n += s == command;
    return n;
  }
  std::size_t shown(std::string_view entry) const {
    std::size_t n = 0;
    for (const std::string& s : timeline()) n += s == entry;
    return n;
  }
  // Variables Stem1 ... StemN as integers.
  Numbers column(std::string_view stem, std::int32_t from, std::int32_t to) {
    Numbers out;
    for (std::int32_t k = from; k <= to; ++k)
      out.push_back(value(std::string(stem) + std::to_string(k)).toI4());
    return out;
  }
};

inline void append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A reply of 212 or 213: the event's status, when it occurred and its duration, each with a unit.
inline std::vector<std::uint8_t> eventBytes(std::uint16_t status, float occurred,
                                            std::uint8_t occurredUnits, float duration,
                                            std::uint8_t durationUnits) {
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(status >> 8),
                                  static_cast<std::uint8_t>(status & 0xFF)};
  append(bytes, testing_support::floatBytes(occurred));
  bytes.push_back(occurredUnits);
  append(bytes, testing_support::floatBytes(duration));
  bytes.push_back(durationUnits);
  return bytes;
}

// A reply of 210: the present status and the run time with its unit.
inline std::vector<std::uint8_t> presentBytes(std::uint16_t status, float runTime,
                                              std::uint8_t units) {
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(status >> 8),
                                  static_cast<std::uint8_t>(status & 0xFF)};
  append(bytes, testing_support::floatBytes(runTime));
  bytes.push_back(units);
  return bytes;
}

}  // namespace heron_tests
