// A model's data model on the library's kernel and worker database, registered by
// InitializeDB, the device answering through the scripted communication wrapper (replies decoded
// by the test driver's decoder), the host data model stubbed; the four dynamic variable codes
// held as 0 to 3 and the transmitter variable code as 0 (those the model has), so that
// references read no device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/tests/kernel_model.h"
#include "platform/automation/variant.h"

namespace driver_framework_tests {

// The library's kernel with a model registered, the assignment codes held.
struct ModelOnTheLibrarysKernel : KernelModel {
  explicit ModelOnTheLibrarysKernel(std::string_view project)
      : KernelModel(std::string(project) + ".DDDataModel") {
    const std::string_view codes[] = {"primary_variable_code", "secondary_variable_code",
                                      "tertiary_variable_code", "fourth_variable_code",
                                      "transmitter_variable_code"};
    std::int16_t code = 0;
    for (std::string_view name : codes) {
      const auto value = plat::Variant(static_cast<std::int16_t>(code++ % 4));
      if (db->ReadObject(def(name).get())) holds(name, value);
    }
  }
};

}  // namespace driver_framework_tests
