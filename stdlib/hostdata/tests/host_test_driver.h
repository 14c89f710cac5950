// The driver of the host data tests, "VavHostTests.DDDataModel": the tests' hand-made driver
// with what the host data model looks at added. Every member runs the hand-made driver's first.
//
// It adds, whatever the scenario: the variables "__VXR__DynAvailTime" (label "Driver refresh",
// an integer device variable, not valid) and "__vxr__staticavailtime" (label "Driver static");
// the command "Reset_Configuration_Change_Flag" (number 99); the commands
// "read_dynamic_variables_and_pv_current" (reply: response code, device status, a constant,
// "pv_unit", "pv") and, unless left out, "read_additional_transmitter_status" (reply: response
// code, device status, a constant, "mode"); the menus "upload_variables" (tag shown, mode shown
// read-only, method_calibrate, tag again), "loop_menu" (tag, itself, "loop_inner") and
// "loop_inner" (damping, "loop_menu"); the method "__VXR__ResetCCFMethod"; and, when asked, its
// own "__VXR__METHOD_REFRESH_DATASET" (label "Driver refresh method"), whose body calls the
// scenario's step. A scenario can make "read_unique_identifier" fail.
//
// HostTestInformation is the driver's kernel information with its standard menu entries set by
// the test.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "interfaces/hartcomps/driver.h"

namespace hostdata_tests {

inline constexpr std::string_view kHostTestDriver = "VavHostTests.DDDataModel";

struct HostDriverScenario {
  bool ownRefreshMethod = false;
  bool withTransmitterStatus = true;
  bool identifyFails = false;
  std::function<void()> onDriverRefresh;
};

// The scenario of the drivers created from now on; registers the driver's class once.
void useScenario(const HostDriverScenario& scenario);

class HostTestInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  std::map<VXRHartComps::enumStdMenuEntrys, std::string> entries;

  plat::ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return "Corvane"; }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return "Host test device"; }
  std::string DeviceDescription() override { return {}; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    auto it = entries.find(id);
    return it == entries.end() ? std::string() : it->second;
  }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return {}; }
  std::string ServerName() override { return "VavHostTests.so"; }
  std::string GetLocalVersion() override { return "1.0"; }
};

}  // namespace hostdata_tests
