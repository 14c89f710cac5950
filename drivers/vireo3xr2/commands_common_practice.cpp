// The common-practice commands of the model Vireo 3x R2: device variables, damping, range
// values and units of the primary variable, the fixed current mode and its trims, the
// additional status and the dynamic variable assignments.
#include <array>

#include "drivers/vireo3xr2/command_groups.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;

namespace {

// ---- reference items ------------------------------------------------------------------------

// Member of the device variable a code selects: element and member report at one column.
constexpr Chain codeMember(std::string_view code, std::string_view member, std::int16_t line,
                           std::int16_t column) {
  return {"deviceVariables", 0, code, {member}, kCommonPracticeSource, line, column, column};
}
// Member of one of the primary variable's collections.
constexpr Chain pvMember(std::string_view collection, std::string_view member, std::int16_t line,
                         std::int16_t elementColumn, std::int16_t memberColumn) {
  return {"dynamic_variables", 0,           {}, {collection, member}, kCommonPracticeSource, line,
          elementColumn,       memberColumn};
}

constexpr std::string_view kSlotCodes[] = {"device_variable_code_1", "device_variable_code_2",
                                           "device_variable_code_3", "device_variable_code_4"};
// Command 33's slot n: units at line 2707 + 3n, value on the next line.
constexpr auto kSlotUnits = [] {
  std::array<Chain, 4> r{};
  for (std::int16_t n = 0; n < 4; ++n)
    r[n] = codeMember(kSlotCodes[n], "DIGITAL_UNITS", std::int16_t(2707 + 3 * n), 53);
  return r;
}();
constexpr auto kSlotValues = [] {
  std::array<Chain, 4> r{};
  for (std::int16_t n = 0; n < 4; ++n)
    r[n] = codeMember(kSlotCodes[n], "DIGITAL_VALUE", std::int16_t(2708 + 3 * n), 53);
  return r;
}();

constexpr Chain kDampingRequest = pvMember("DEVICE_VARIABLE", "DAMPING_VALUE", 2553, 36, 52);
constexpr Chain kDampingReply = pvMember("DEVICE_VARIABLE", "DAMPING_VALUE", 2557, 66, 82);
constexpr Chain kRangeUnitsRequest = pvMember("RANGING", "RANGE_UNITS", 214, 36, 44);
constexpr Chain kUpperRequest = pvMember("RANGING", "UPPER_RANGE_VALUE", 214, 87, 95);
constexpr Chain kLowerRequest = pvMember("RANGING", "LOWER_RANGE_VALUE", 214, 137, 145);
constexpr Chain kRangeUnitsReply = pvMember("RANGING", "RANGE_UNITS", 219, 36, 44);
constexpr Chain kUpperReply = pvMember("RANGING", "UPPER_RANGE_VALUE", 219, 87, 95);
constexpr Chain kLowerReply = pvMember("RANGING", "LOWER_RANGE_VALUE", 219, 137, 145);
constexpr Chain kUnitsRequest = pvMember("DEVICE_VARIABLE", "DIGITAL_UNITS", 2606, 36, 52);
constexpr Chain kUnitsReply = pvMember("DEVICE_VARIABLE", "DIGITAL_UNITS", 2610, 66, 82);
constexpr Chain kCodeUnitsRequest = codeMember("device_variable_code", "DIGITAL_UNITS", 2782, 51);
constexpr Chain kCodeUnitsReply = codeMember("device_variable_code", "DIGITAL_UNITS", 2787, 51);

// ---- items ----------------------------------------------------------------------------------

constexpr ItemRow kSlotCodeItems[] = {indexItem(kSlotCodes[0]), indexItem(kSlotCodes[1]),
                                      indexItem(kSlotCodes[2]), indexItem(kSlotCodes[3])};
constexpr ItemRow kDeviceVariables[] = {
    indexItem(kSlotCodes[0]), ref(kSlotUnits[0]), ref(kSlotValues[0]),
    indexItem(kSlotCodes[1]), ref(kSlotUnits[1]), ref(kSlotValues[1]),
    indexItem(kSlotCodes[2]), ref(kSlotUnits[2]), ref(kSlotValues[2]),
    indexItem(kSlotCodes[3]), ref(kSlotUnits[3]), ref(kSlotValues[3]),
};
constexpr ItemRow kDampingRequestItems[] = {ref(kDampingRequest)};
constexpr ItemRow kDampingReplyItems[] = {ref(kDampingReply)};
constexpr ItemRow kRangeRequest[] = {infoRef(kRangeUnitsRequest), ref(kUpperRequest),
                                     ref(kLowerRequest)};
constexpr ItemRow kRangeReply[] = {infoRef(kRangeUnitsReply), ref(kUpperReply), ref(kLowerReply)};
constexpr ItemRow kLoopCurrent[] = {item("pv_analog_value")};
constexpr ItemRow kUnitsRequestItems[] = {ref(kUnitsRequest)};
constexpr ItemRow kUnitsReplyItems[] = {ref(kUnitsReply)};
constexpr ItemRow kAdditionalStatus[] = {
    item("device_specific_status_0"),
    item("device_specific_status_1"),
    constant(0),
    constant(0),
    item("extended_fld_device_status"),
    constant(0),
};
constexpr ItemRow kAssignments[] = {item("primary_variable_code"), item("secondary_variable_code"),
                                    item("tertiary_variable_code"),
                                    item("quaternary_variable_code")};
constexpr ItemRow kCodeUnitsRequestItems[] = {indexItem("device_variable_code"),
                                              ref(kCodeUnitsRequest)};
constexpr ItemRow kCodeUnitsReplyItems[] = {indexItem("device_variable_code"),
                                            ref(kCodeUnitsReply)};

// ---- transactions and codes -----------------------------------------------------------------

constexpr TransactionRow kReadDeviceVariables[] = {{0, kSlotCodeItems, kDeviceVariables}};
constexpr TransactionRow kWriteDamping[] = {{0, kDampingRequestItems, kDampingReplyItems}};
constexpr TransactionRow kWriteRange[] = {{0, kRangeRequest, kRangeReply}};
constexpr TransactionRow kWriteUnits[] = {{0, kUnitsRequestItems, kUnitsReplyItems}};
constexpr TransactionRow kWriteCodeUnits[] = {{0, kCodeUnitsRequestItems, kCodeUnitsReplyItems}};

constexpr Rc kDeviceVariableCodes[] = {Rc::k0, Rc::k2b, Rc::k5a, Rc::k6, Rc::k8a, Rc::k16};
constexpr Rc kDampingCodes[] = {Rc::k0, Rc::k3,  Rc::k4,  Rc::k5a, Rc::k6,
                                Rc::k7, Rc::k8b, Rc::k16, Rc::k32};
constexpr Rc kRangeCodes[] = {Rc::k0,  Rc::k2b,  Rc::k5a,  Rc::k6,   Rc::k7,   Rc::k8b,
                              Rc::k9b, Rc::k10a, Rc::k11a, Rc::k12b, Rc::k13a, Rc::k14,
                              Rc::k16, Rc::k18,  Rc::k29a, Rc::k32};
constexpr Rc kFixedCurrentCodes[] = {Rc::k0, Rc::k3,   Rc::k4,  Rc::k5a, Rc::k6,
                                     Rc::k7, Rc::k11b, Rc::k16, Rc::k32};
constexpr Rc kSelectionWrite[] = {Rc::k0, Rc::k2b, Rc::k5a, Rc::k6, Rc::k7, Rc::k16, Rc::k32};
constexpr Rc kTrimCodes[] = {Rc::k0, Rc::k3,  Rc::k4,   Rc::k5a, Rc::k6,
                             Rc::k7, Rc::k9c, Rc::k11b, Rc::k16, Rc::k32};
constexpr Rc kAdditionalStatusCodes[] = {Rc::k0, Rc::k6, Rc::k8c, Rc::k16};
constexpr Rc kAssignmentReadCodes[] = {Rc::k0, Rc::k6, Rc::k16};
constexpr Rc kUnitsWriteCodes[] = {Rc::k0,   Rc::k5a,  Rc::k6,  Rc::k7,
                                   Rc::k11c, Rc::k12c, Rc::k16, Rc::k32};
static_assert(ascending(kDeviceVariableCodes) && ascending(kDampingCodes) &&
              ascending(kRangeCodes) && ascending(kFixedCurrentCodes) &&
              ascending(kSelectionWrite) && ascending(kTrimCodes) &&
              ascending(kAdditionalStatusCodes) && ascending(kAssignmentReadCodes) &&
              ascending(kUnitsWriteCodes));

}  // namespace

constexpr CommandRecord kCmd33{33, ddcoTRead, kReadDeviceVariables, kDeviceVariableCodes};
constexpr CommandRecord kCmd34{34, ddcoTWrite, kWriteDamping, kDampingCodes};
constexpr CommandRecord kCmd35{35, ddcoTWrite, kWriteRange, kRangeCodes};
constexpr CommandRecord kCmd40 = commandOf<kLoopCurrent>(40, kFixedCurrentCodes);
constexpr CommandRecord kCmd44{44, ddcoTWrite, kWriteUnits, kSelectionWrite};
constexpr CommandRecord kCmd45 = commandOf<kLoopCurrent>(45, kTrimCodes);
constexpr CommandRecord kCmd46 = commandOf<kLoopCurrent>(46, kTrimCodes);
constexpr CommandRecord kCmd48 = readOf<kAdditionalStatus>(48, kAdditionalStatusCodes);
constexpr CommandRecord kCmd50 = readOf<kAssignments>(50, kAssignmentReadCodes);
constexpr CommandRecord kCmd51 = writeOf<kAssignments>(51, kSelectionWrite);
constexpr CommandRecord kCmd53{53, ddcoTWrite, kWriteCodeUnits, kUnitsWriteCodes};

}  // namespace Vireo3xR2
