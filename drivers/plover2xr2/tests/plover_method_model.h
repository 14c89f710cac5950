// Method runs of the model Plover 2x R2 on the library's real kernel and builtin library
// (drivers/common/tests/method_model.h): the commands of both loop currents show the current
// their request carried.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/tests/method_model.h"
#include "testing/test_driver/test_driver.h"

namespace plover_tests {

using driver_tests::padded;
using Strings = std::vector<std::string>;

using driver_tests::kNotePrompt;
using driver_tests::kWarningPrompt;

// The model's data model, or that of its earlier revision, the Plover 2x.
struct PloverMethodModel : driver_tests::MethodModel {
  explicit PloverMethodModel(std::string_view dataModel = "VXRHCRV56E10201.DDDataModel")
      : MethodModel(dataModel, {40, 45, 46, 155, 156, 157}) {
    holds("current", plat::Variant(12.0f));
    holds("SV_current", plat::Variant(12.0f));
    holds("specific_model", plat::Variant(std::int16_t{0}));
    // What the kernel would read first where a reply or a prompt needs it.
    for (const char* places :
         {"totalizerNR_places", "totalizerR_places", "flow_places", "mass_places"})
      holds(places, plat::Variant(std::int16_t{2}));
    for (const char* mult : {"totalizerNR_mult", "totalizerR_mult"})
      holds(mult, plat::Variant(std::int16_t{0}));
    holds("pulse_test_result", plat::Variant(std::int16_t{0}));
    holds("pulse_freq", plat::Variant(std::int16_t{0}));
    holds("temperature_units", plat::Variant(std::int16_t{32}));
    holds("BathTemperature", plat::Variant(20.0f));
    answers(3, 2, 0);
    holds("num_test_pulses", plat::Variant(std::int16_t{0}));
  }
  // The commands the bodies sent, without the kernel's own rereads after command 3 (its refresh
  // relations read the device's additional status, command 48).
  Strings bodySent() const {
    Strings out = sent();
    std::erase(out, "48");
    return out;
  }
  std::size_t count(std::string_view entry) const {
    const Strings t = timeline();
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), entry));
  }
};

// The download check's run, with the verdict it leaves and the data set's model.
struct DownloadModel : PloverMethodModel {
  using PloverMethodModel::PloverMethodModel;
  std::int32_t verdict() { return value("__VXR__abort_process").toI4(); }
  std::int32_t dataSetModel() { return value("local_specific_model").toI4(); }
  void check() {
    holds("__VXR__abort_process", plat::Variant(std::int16_t{0}));
    run("__VXR__pre_download");
  }
};

// A reply of command 249: the result byte, then the two raw readings.
inline std::vector<std::uint8_t> rtdReading(std::uint8_t result) {
  return {0, result, 0, 0, 0, 7, 0, 0, 0, 9};
}
// A reply of command 245: the status, then the five temperatures.
inline std::vector<std::uint8_t> probeCheck(std::uint8_t status, float temperature = 21.5f) {
  std::vector<std::uint8_t> out{status};
  for (int i = 0; i < 5; ++i) {
    const auto bytes = testing_support::floatBytes(temperature);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

}  // namespace plover_tests
