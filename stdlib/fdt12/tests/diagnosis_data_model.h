// A data-model wrapper for the diagnosis tests, "VavDiagnosisTests.DataModelWrapper": configured
// as the driver's "DataModelWrapper", it stands in front of the tests' hand-made driver and
// forwards every member to it, adding what the scenario asks for:
// - the bit enumerators of "device_status" (each with its status classes and output classes);
// - the command "read_additional_status" (HART 48: response code, device status,
//   "xmtr_status_0") and its bit-enumerated variable "xmtr_status_0", when asked;
// - the menus "__VXR__OnlineCompareMenu" and "__VXR__OfflineCompareMenu", when given, and the
//   items of "upload_menu" in place of the driver's, when given.
// The scenario is read when the objects are computed, so set it before the models are built.
// An online wrapper stands in front of the offline one; only the innermost wrapper adds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"

namespace diagnosis_tests {

inline constexpr std::string_view kDataModelWrapper = "VavDiagnosisTests.DataModelWrapper";

struct StatusBit {
  std::int32_t value;
  std::string description;
  std::string help;
  std::vector<VXRHartTypes::enumDDStatusOtherType> classes;
  int outputClasses = 0;  // how many output status classes the bit lists
};

struct MenuEntry {
  std::string name;
  VXRHartTypes::enumDDObjectKind kind = VXRHartTypes::ddoKVariableDef;
  bool readOnly = false;
};

struct DiagnosisScenario {
  std::vector<StatusBit> deviceStatusBits;
  bool withAdditionalStatus = false;
  std::vector<StatusBit> additionalStatusBits;
  std::optional<std::vector<MenuEntry>> onlineCompareMenu;
  std::optional<std::vector<MenuEntry>> offlineCompareMenu;
  std::optional<std::vector<MenuEntry>> uploadMenu;
};

// The scenario of the objects computed from now on; registers the wrapper's class once.
void useScenario(const DiagnosisScenario& scenario);

}  // namespace diagnosis_tests
