// The universal commands of the model Vireo 3x R2 (universal revision 6): identity, loop
// configuration, texts, the process values and the device variables with their status.
#include <array>

#include "drivers/vireo3xr2/command_groups.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;

namespace {

// ---- reference items ------------------------------------------------------------------------

// A member of dynamic variable k's collection, reached through one of its collections
// (DEVICE_VARIABLE, RANGING, DAQ): the element reports at the line's first column, the members
// at the second.
constexpr Chain dynamicMember(std::int16_t k, std::string_view collection, std::string_view member,
                              std::int16_t line, std::int16_t elementColumn,
                              std::int16_t memberColumn) {
  return {"dynamic_variables", k,           {}, {collection, member}, kUniversalSource, line,
          elementColumn,       memberColumn};
}
// A member named on the dynamic variable's collection itself, as the DTM's additions write
// it: every step reports at its one column.
constexpr Chain pvMember(std::string_view member, std::int16_t line, std::int16_t column) {
  return {"dynamic_variables", 0, {}, {member}, kDtmAdditionsSource, line, column, column};
}

constexpr Chain kPvUnits = pvMember("DIGITAL_UNITS", 408, 78);
constexpr Chain kPvValue = pvMember("DIGITAL_VALUE", 408, 116);
constexpr Chain kPvCurrentRef = pvMember("ANALOG_VALUE", 447, 82);
constexpr Chain kPvPercentRef = pvMember("PERCENT_RANGE", 447, 119);

constexpr Chain kLoopCurrent = dynamicMember(0, "DAQ", "ANALOG_VALUE", 442, 36, 40);
constexpr auto kDynamicUnits = [] {
  std::array<Chain, 4> r{};
  for (std::int16_t k = 0; k < 4; ++k)
    r[k] = dynamicMember(k, "DEVICE_VARIABLE", "DIGITAL_UNITS", std::int16_t(443 + k), 36, 52);
  return r;
}();
constexpr auto kDynamicValues = [] {
  std::array<Chain, 4> r{};
  for (std::int16_t k = 0; k < 4; ++k)
    r[k] = dynamicMember(k, "DEVICE_VARIABLE", "DIGITAL_VALUE", std::int16_t(443 + k), 90, 106);
  return r;
}();
constexpr auto kDynamicClasses = [] {
  std::array<Chain, 4> r{};
  for (std::int16_t k = 0; k < 4; ++k)
    r[k] = dynamicMember(k, "DEVICE_VARIABLE", "CLASSIFICATION", std::int16_t(617 + k), 36, 52);
  return r;
}();

// Command 9: slot n's device variable is the element of deviceVariables its code selects.
constexpr std::string_view kSlotCodes[] = {"device_variable_code_1", "device_variable_code_2",
                                           "device_variable_code_3", "device_variable_code_4"};
constexpr std::string_view kSlotMembers[] = {"CLASSIFICATION", "DIGITAL_UNITS",
                                             "DIGITAL_VALUE",  "DATA_QUALITY",
                                             "LIMIT_STATUS",   "DEVICE_FAMILY_STATUS"};
constexpr std::int32_t kSlotMasks[] = {0, 0, 0, 0xC0, 0x30, 0x0F};
constexpr auto kSlotChains = [] {
  std::array<std::array<Chain, 6>, 4> r{};
  for (std::int16_t n = 0; n < 4; ++n)
    for (std::int16_t m = 0; m < 6; ++m)
      r[n][m] = {"deviceVariables",
                 0,
                 kSlotCodes[n],
                 {kSlotMembers[m]},
                 kUniversalSource,
                 std::int16_t(502 + 8 * n + m),
                 53,
                 53};
  return r;
}();

constexpr Chain kSensorSerial =
    dynamicMember(0, "DEVICE_VARIABLE", "SENSOR_SERIAL_NUMBER", 640, 36, 52);
constexpr Chain kSensorUnits = dynamicMember(0, "DEVICE_VARIABLE", "DIGITAL_UNITS", 641, 36, 52);
constexpr Chain kSensorUpper =
    dynamicMember(0, "DEVICE_VARIABLE", "UPPER_SENSOR_LIMIT", 642, 36, 52);
constexpr Chain kSensorLower =
    dynamicMember(0, "DEVICE_VARIABLE", "LOWER_SENSOR_LIMIT", 643, 36, 52);
constexpr Chain kSensorSpan = dynamicMember(0, "DEVICE_VARIABLE", "MINIMUM_SPAN", 644, 36, 52);

constexpr Chain kAlarmCode = dynamicMember(0, "DAQ", "ALARM_CODE", 665, 36, 40);
constexpr Chain kTransferFunction = dynamicMember(0, "RANGING", "TRANSFER_FUNCTION", 666, 36, 44);
constexpr Chain kRangeUnits = dynamicMember(0, "RANGING", "RANGE_UNITS", 667, 36, 44);
constexpr Chain kUpperRange = dynamicMember(0, "RANGING", "UPPER_RANGE_VALUE", 668, 36, 44);
constexpr Chain kLowerRange = dynamicMember(0, "RANGING", "LOWER_RANGE_VALUE", 669, 36, 44);
constexpr Chain kDamping = dynamicMember(0, "DEVICE_VARIABLE", "DAMPING_VALUE", 670, 36, 52);
constexpr Chain kChannelFlags = dynamicMember(0, "DAQ", "ANALOG_CHANNEL_FLAGS", 673, 36, 40);

// ---- items ----------------------------------------------------------------------------------

// The identity block of commands 0, 11 and 21.
constexpr ItemRow kIdentity[] = {
    constant(254),
    item("manufacturer_id"),
    item("device_type"),
    item("request_preambles"),
    item("universal_revision"),
    item("transmitter_revision"),
    item("software_revision"),
    item("hardware_revision", 0xF8),
    item("physical_signaling_code", 0x07),
    item("device_flags"),
    item("device_id"),
    item("response_preambles"),
    item("max_num_device_variables"),
    item("config_change_counter"),
    item("extended_fld_device_status"),
};

constexpr ItemRow kPvByChain[] = {ref(kPvUnits), ref(kPvValue)};
constexpr ItemRow kPv[] = {item("pv_digital_units"), item("pv_digital_value")};
constexpr ItemRow kPvCurrentByChain[] = {ref(kPvCurrentRef), ref(kPvPercentRef)};
constexpr ItemRow kPvCurrent[] = {item("pv_analog_value"), item("pv_percent_range")};
constexpr ItemRow kDynamicVariables[] = {
    ref(kLoopCurrent),      ref(kDynamicUnits[0]),  ref(kDynamicValues[0]),
    ref(kDynamicUnits[1]),  ref(kDynamicValues[1]), ref(kDynamicUnits[2]),
    ref(kDynamicValues[2]), ref(kDynamicUnits[3]),  ref(kDynamicValues[3]),
};
constexpr ItemRow kLoopConfiguration[] = {item("polling_address"), item("loop_current_mode")};
constexpr ItemRow kClassifications[] = {ref(kDynamicClasses[0]), ref(kDynamicClasses[1]),
                                        ref(kDynamicClasses[2]), ref(kDynamicClasses[3])};
constexpr ItemRow kSlotCodeItems[] = {indexItem(kSlotCodes[0]), indexItem(kSlotCodes[1]),
                                      indexItem(kSlotCodes[2]), indexItem(kSlotCodes[3])};
// The extended status, then per slot its code and the six items of its device variable.
constexpr auto kDeviceVariablesAndStatus = [] {
  std::array<ItemRow, 1 + 4 * 7> items{};
  items[0] = item("extended_fld_device_status");
  for (std::size_t n = 0; n < 4; ++n) {
    items[1 + 7 * n] = indexItem(kSlotCodes[n]);
    for (std::size_t m = 0; m < 6; ++m)
      items[2 + 7 * n + m] = ref(kSlotChains[n][m], kSlotMasks[m]);
  }
  return items;
}();
constexpr ItemRow kTag[] = {item("tag")};
constexpr ItemRow kLongTag[] = {item("longTag")};
constexpr ItemRow kMessage[] = {item("message")};
constexpr ItemRow kTagDescriptorDate[] = {item("tag"), item("descriptor"), item("date")};
constexpr ItemRow kSensorInfo[] = {ref(kSensorSerial), ref(kSensorUnits), ref(kSensorUpper),
                                   ref(kSensorLower), ref(kSensorSpan)};
constexpr ItemRow kOutputInfo[] = {
    ref(kAlarmCode),       ref(kTransferFunction),
    ref(kRangeUnits),      ref(kUpperRange),
    ref(kLowerRange),      ref(kDamping),
    item("write_protect"), item("private_label_distributor"),
    ref(kChannelFlags),
};
constexpr ItemRow kFinalAssembly[] = {item("final_assembly_number")};

// ---- transactions and codes -----------------------------------------------------------------

constexpr TransactionRow kReadPv[] = {{1, {}, kPvByChain}, {2, {}, kPv}};
constexpr TransactionRow kReadPvCurrent[] = {{1, {}, kPvCurrentByChain}, {2, {}, kPvCurrent}};
constexpr TransactionRow kMatchTag[] = {{0, kTag, kIdentity}};
constexpr TransactionRow kMatchLongTag[] = {{0, kLongTag, kIdentity}};
constexpr TransactionRow kReadDeviceVariables[] = {{0, kSlotCodeItems, kDeviceVariablesAndStatus}};

constexpr Rc kProcessValueCodes[] = {Rc::k0, Rc::k6, Rc::k8a, Rc::k16};
constexpr Rc kPollingAddressCodes[] = {Rc::k0, Rc::k2a,  Rc::k5a, Rc::k6,
                                       Rc::k7, Rc::k12a, Rc::k16, Rc::k32};
constexpr Rc kRestricted[] = {Rc::k0, Rc::k16};
constexpr Rc kDeviceVariableCodes[] = {Rc::k0, Rc::k2b, Rc::k5a, Rc::k6, Rc::k8a, Rc::k16};
constexpr Rc kRestrictedBusy[] = {Rc::k0, Rc::k16, Rc::k32};
constexpr Rc kTextWrite[] = {Rc::k0, Rc::k5a, Rc::k6, Rc::k7, Rc::k16, Rc::k32};
constexpr Rc kDateWrite[] = {Rc::k0, Rc::k5a, Rc::k6, Rc::k7, Rc::k9a, Rc::k16, Rc::k32};
constexpr Rc kDelayedWrite[] = {Rc::k0,  Rc::k5a, Rc::k6,  Rc::k7,  Rc::k16,
                                Rc::k32, Rc::k33, Rc::k34, Rc::k35, Rc::k36};
static_assert(ascending(kProcessValueCodes) && ascending(kPollingAddressCodes) &&
              ascending(kDeviceVariableCodes) && ascending(kTextWrite) && ascending(kDateWrite) &&
              ascending(kDelayedWrite));

}  // namespace

constexpr CommandRecord kCmd0 = readOf<kIdentity>(0);
constexpr CommandRecord kCmd1{1, ddcoTRead, kReadPv, kProcessValueCodes};
constexpr CommandRecord kCmd2{2, ddcoTRead, kReadPvCurrent, kProcessValueCodes};
constexpr CommandRecord kCmd3 = readOf<kDynamicVariables>(3, kProcessValueCodes);
constexpr CommandRecord kCmd6 = writeOf<kLoopConfiguration>(6, kPollingAddressCodes);
constexpr CommandRecord kCmd7 = readOf<kLoopConfiguration>(7, kRestricted);
constexpr CommandRecord kCmd8 = readOf<kClassifications>(8, kRestricted);
constexpr CommandRecord kCmd9{9, ddcoTRead, kReadDeviceVariables, kDeviceVariableCodes};
constexpr CommandRecord kCmd11{11, ddcoTCommand, kMatchTag, kOnlySuccess};
constexpr CommandRecord kCmd12 = readOf<kMessage>(12, kRestrictedBusy);
constexpr CommandRecord kCmd13 = readOf<kTagDescriptorDate>(13, kRestrictedBusy);
constexpr CommandRecord kCmd14 = readOf<kSensorInfo>(14, kRestrictedBusy);
constexpr CommandRecord kCmd15 = readOf<kOutputInfo>(15, kRestrictedBusy);
constexpr CommandRecord kCmd16 = readOf<kFinalAssembly>(16, kRestrictedBusy);
constexpr CommandRecord kCmd17 = writeOf<kMessage>(17, kTextWrite);
constexpr CommandRecord kCmd18 = writeOf<kTagDescriptorDate>(18, kDateWrite);
constexpr CommandRecord kCmd19 = writeOf<kFinalAssembly>(19, kTextWrite);
constexpr CommandRecord kCmd20 = readOf<kLongTag>(20, kRestrictedBusy);
constexpr CommandRecord kCmd21{21, ddcoTCommand, kMatchLongTag, kOnlySuccess};
constexpr CommandRecord kCmd22 = writeOf<kLongTag>(22, kDelayedWrite);

}  // namespace Vireo3xR2
