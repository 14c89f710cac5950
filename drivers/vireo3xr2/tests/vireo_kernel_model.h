// The library's real kernel (created by ProgID) with the model Vireo 3x R2 registered: a component
// model of test doubles (the library's worker database, a scripted GUI manager, a scripted
// communication wrapper that decodes replies item by item, the host data model stub) that hands
// out the library's builtin library to the method bodies (the actions of variables run on it),
// InitializeDB done. For the driver's tests and benchmarks.
#pragma once

#include "drivers/common/tests/kernel_model.h"

namespace vireo_tests {

struct VireoKernelModel : driver_framework_tests::KernelModel {
  explicit VireoKernelModel(plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer = nullptr,
                            VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker hostMaker = nullptr)
      : KernelModel("VXRHCRV56E50202.DDDataModel", std::move(tracer), std::move(hostMaker)) {}
  // The dynamic variables assigned and the device variable codes set, as a read would give them
  // (0 to 3 in turn), so that the commands' references need no read.
  void holdCodes() {
    const char* codes[] = {
        "primary_variable_code",    "secondary_variable_code", "tertiary_variable_code",
        "quaternary_variable_code", "device_variable_code_1",  "device_variable_code_2",
        "device_variable_code_3",   "device_variable_code_4",  "device_variable_code"};
    std::int32_t code = 0;
    for (const char* name : codes) holds(name, plat::Variant(code++ % 4));
  }
  // The level and volume units (metres, litres) and the measurement type the unit relations read.
  void holdLevelUnits() {
    holds("level_units", plat::Variant(std::int32_t{45}));
    holds("volume_units", plat::Variant(std::int32_t{41}));
    holds("MeasType", plat::Variant(std::int32_t{0}));
  }
};

}  // namespace vireo_tests
