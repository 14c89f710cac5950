// The universal and common-practice commands of the model Kestrel R2 (universal revision 5):
// identity, texts, the process values and their range, the device variables, damping, the fixed
// current and its trims, the additional status, the assignments and the units of a device
// variable. Other models bind most of them; the Kestrel R2 takes them all back as shared
// entries.
#include <array>

#include "drivers/common/references.h"
#include "drivers/shared/kestrelr2_command_records.h"
#include "drivers/shared/shared_content.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace KestrelR2Commands;
using DriverFramework::kCommonPracticeSource;
using DriverFramework::kUniversalSource;

namespace {

// ---- reference items ------------------------------------------------------------------------

constexpr ItemReference kPvValue = dynamicMember(1, "DIGITAL_VALUE", {}, 171, 105);
constexpr ItemReference kPvCurrent = dynamicMember(1, "ANALOG_VALUE", {}, 207, 94);
constexpr ItemReference kPvPercent = dynamicMember(1, "PERCENT_RANGE", {}, 207, 131);

// Command 3: transaction t's five references stand on five lines of their own block of the
// device's source, the loop current first.
constexpr std::int16_t kDynamicBlockLine = 236;
constexpr std::int16_t kDynamicBlockStep = 7;
constexpr auto kDynamicRefs = [] {
  std::array<std::array<ItemReference, 5>, 5> r{};
  for (std::int16_t t = 0; t < 5; ++t) {
    const auto line = static_cast<std::int16_t>(kDynamicBlockLine + kDynamicBlockStep * t);
    r[t][0] = dynamicMember(1, "ANALOG_VALUE", {}, line, 48);
    for (std::int16_t k = 1; k <= 4; ++k)
      r[t][k] = dynamicMember(k, "DIGITAL_VALUE", {}, static_cast<std::int16_t>(line + k), 66);
  }
  return r;
}();

constexpr ItemReference kSensorSerial =
    dynamicMember(1, "SENSOR_SERIAL_NUMBER", kUniversalSource, 936, 64);
constexpr ItemReference kSensorUnits = dynamicMember(1, "SENSOR_UNITS", kUniversalSource, 936, 109);
constexpr ItemReference kSensorUpper =
    dynamicMember(1, "UPPER_SENSOR_LIMIT", kUniversalSource, 937, 64);
constexpr ItemReference kSensorLower =
    dynamicMember(1, "LOWER_SENSOR_LIMIT", kUniversalSource, 937, 107);
constexpr ItemReference kSensorSpan = dynamicMember(1, "MINIMUM_SPAN", kUniversalSource, 938, 64);

// Command 15: transaction t's alarm, transfer function and damping in the device's source.
constexpr std::int16_t kOutputBlockLine = 301;
constexpr std::int16_t kOutputBlockStep = 9;
struct OutputRefs {
  ItemReference alarm, transfer, damping;
};
constexpr auto kOutputRefs = [] {
  std::array<OutputRefs, 3> r{};
  for (std::int16_t t = 0; t < 3; ++t) {
    const auto line = static_cast<std::int16_t>(kOutputBlockLine + kOutputBlockStep * t);
    r[t] = {dynamicMember(1, "ALARM_CODE", {}, line, 48),
            dynamicMember(1, "TRANSFER_FUNCTION", {}, static_cast<std::int16_t>(line + 1), 48),
            dynamicMember(1, "DAMPING_VALUE", {}, static_cast<std::int16_t>(line + 5), 48)};
  }
  return r;
}();

constexpr ItemReference kDampingRequest =
    dynamicMember(1, "DAMPING_VALUE", kCommonPracticeSource, 145, 48);
constexpr ItemReference kDampingReply =
    dynamicMember(1, "DAMPING_VALUE", kCommonPracticeSource, 150, 78);
constexpr ItemReference kFixedRequest =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 350, 48);
constexpr ItemReference kFixedReply =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 354, 78);
constexpr ItemReference kZeroRequest =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 489, 48);
constexpr ItemReference kZeroReply =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 494, 78);
constexpr ItemReference kGainRequest =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 522, 48);
constexpr ItemReference kGainReply =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 527, 78);

constexpr ItemReference codeUnits(std::int16_t line) {
  return {.array = "transmitter_variables",
          .indexVariable = "transmitter_variable_code",
          .member = "DIGITAL_UNITS",
          .source = kCommonPracticeSource,
          .line = line,
          .column = 74};
}
constexpr ItemReference kCodeUnitsRequest = codeUnits(1447);
constexpr ItemReference kCodeUnitsReply = codeUnits(1453);

// ---- items ----------------------------------------------------------------------------------

// The identity of commands 0 and 11: twelve data bytes, the revision byte shared.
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
};
constexpr ItemRow kTag[] = {item("tag")};

constexpr ItemRow kPvByReference[] = {item("UnitDummy"), ref(kPvValue)};
constexpr ItemRow kPv[] = {item("pv_digital_units"), item("pv_digital_value")};
constexpr ItemRow kPvCurrentByReference[] = {ref(kPvCurrent), ref(kPvPercent)};
constexpr ItemRow kPvCurrentItems[] = {item("pv_analog_value"), item("pv_percent_range")};

// Command 3: the same eleven items in each transaction; transaction 1 stores the loop current,
// transaction k (2 to 5) dynamic variable k - 1 with the unit byte before it.
constexpr auto kDynamicReplies = [] {
  std::array<std::array<ItemRow, 9>, 5> r{};
  for (std::size_t t = 0; t < 5; ++t) {
    const auto& refs = kDynamicRefs[t];
    r[t][0] = ref(refs[0], t != 0);
    for (std::size_t k = 1; k <= 4; ++k) {
      const bool info = t != k;
      r[t][2 * k - 1] = {.variable = "UnitDummy", .info = info};
      r[t][2 * k] = ref(refs[k], info);
    }
  }
  return r;
}();

constexpr ItemRow kPollingAddress[] = {item("polling_address")};
constexpr ItemRow kMessage[] = {item("message")};
constexpr ItemRow kTagDescriptorDate[] = {item("tag"), item("descriptor"), item("date")};
constexpr ItemRow kSensorInfo[] = {ref(kSensorSerial), ref(kSensorUnits), ref(kSensorUpper),
                                   ref(kSensorLower), ref(kSensorSpan)};
constexpr ItemRow kFinalAssembly[] = {item("final_assembly_number")};

// Command 15: the flow, level and volume range of the primary variable.
constexpr std::string_view kRangeUnits[] = {"FlowUnitAlternate", "LevelUnitAlternate",
                                            "VolumeUnitAlternate"};
constexpr std::string_view kUpperRange[] = {"flow_set20mA", "lvl_set20mA", "vol_set20mA"};
constexpr std::string_view kLowerRange[] = {"flow_set4mA", "lvl_set4mA", "vol_set4mA"};
constexpr auto kOutputReplies = [] {
  std::array<std::array<ItemRow, 8>, 3> r{};
  for (std::size_t t = 0; t < 3; ++t)
    r[t] = {ref(kOutputRefs[t].alarm), ref(kOutputRefs[t].transfer),
            item(kRangeUnits[t]),      item(kUpperRange[t]),
            item(kLowerRange[t]),      ref(kOutputRefs[t].damping),
            item("write_protect"),     item("private_label_distributor")};
  return r;
}();
constexpr auto kRanges = [] {
  std::array<std::array<ItemRow, 3>, 3> r{};
  for (std::size_t t = 0; t < 3; ++t)
    r[t] = {item(kRangeUnits[t]), item(kUpperRange[t]), item(kLowerRange[t])};
  return r;
}();

// Command 33: four device variables per transaction, each its code, its unit and its value.
constexpr ItemRow kCodes0123[] = {constant(0), constant(1), constant(2), constant(3)};
constexpr ItemRow kCodes4567[] = {constant(4), constant(5), constant(6), constant(7)};
constexpr ItemRow kCodes0124[] = {constant(0), constant(1), constant(2), constant(4)};
constexpr ItemRow kReadings0123[] = {
    constant(0),
    item("UnitDummy"),
    item("level"),
    constant(1),
    item("UnitDummy"),
    item("volume_value"),
    constant(2),
    constant(255),
    item("distance_value"),
    constant(3),
    item("echo_strength_units"),
    item("echo_strength_value"),
};
constexpr ItemRow kReadings4567[] = {
    constant(4), item("UnitDummy"),       item("flow_value"),
    constant(5), item("UnitDummy"),       item("head_value"),
    constant(6), item("totalizer_units"), item("totalizerR_value"),
    constant(7), constant(255),           item("totalizerNR_value"),
};
constexpr ItemRow kTrends[] = {
    constant(0), item("UnitDummy"), item("level_Trend"),
    constant(1), item("UnitDummy"), item("volume_value_Trend"),
    constant(2), constant(255),     item("distance_value_Trend"),
    constant(4), item("UnitDummy"), item("flow_value_Trend"),
};

constexpr ItemRow kDampingRequestItems[] = {ref(kDampingRequest)};
constexpr ItemRow kDampingReplyItems[] = {ref(kDampingReply)};
constexpr ItemRow kFixedRequestItems[] = {ref(kFixedRequest)};
constexpr ItemRow kFixedReplyItems[] = {ref(kFixedReply)};
constexpr ItemRow kZeroRequestItems[] = {ref(kZeroRequest)};
constexpr ItemRow kZeroReplyItems[] = {ref(kZeroReply)};
constexpr ItemRow kGainRequestItems[] = {ref(kGainRequest)};
constexpr ItemRow kGainReplyItems[] = {ref(kGainReply)};
constexpr ItemRow kAdditionalStatus[] = {item("xmtr_specific_status_0"),
                                         item("xmtr_specific_status_1")};
constexpr ItemRow kAssignments[] = {item("primary_variable_code"), item("secondary_variable_code"),
                                    item("tertiary_variable_code"), item("fourth_variable_code")};
constexpr ItemRow kCodeUnitsRequestItems[] = {indexItem("transmitter_variable_code"),
                                              ref(kCodeUnitsRequest)};
constexpr ItemRow kCodeUnitsReplyItems[] = {indexItem("transmitter_variable_code"),
                                            ref(kCodeUnitsReply)};

// ---- transactions ---------------------------------------------------------------------------

constexpr TransactionRow kReadPv[] = {{1, {}, kPvByReference}, {2, {}, kPv}};
constexpr TransactionRow kReadPvCurrent[] = {{1, {}, kPvCurrentByReference},
                                             {2, {}, kPvCurrentItems}};
constexpr TransactionRow kReadDynamic[] = {{1, {}, kDynamicReplies[0]},
                                           {2, {}, kDynamicReplies[1]},
                                           {3, {}, kDynamicReplies[2]},
                                           {4, {}, kDynamicReplies[3]},
                                           {5, {}, kDynamicReplies[4]}};
constexpr TransactionRow kMatchTag[] = {{0, kTag, kIdentity}};
constexpr TransactionRow kReadOutput[] = {
    {1, {}, kOutputReplies[0]}, {2, {}, kOutputReplies[1]}, {3, {}, kOutputReplies[2]}};
constexpr TransactionRow kReadDeviceVariables[] = {
    {1, kCodes0123, kReadings0123}, {2, kCodes4567, kReadings4567}, {3, kCodes0124, kTrends}};
constexpr TransactionRow kWriteRange[] = {
    {1, kRanges[0], kRanges[0]}, {2, kRanges[1], kRanges[1]}, {3, kRanges[2], kRanges[2]}};
constexpr TransactionRow kWriteDamping[] = {{0, kDampingRequestItems, kDampingReplyItems}};
constexpr TransactionRow kFixCurrent[] = {{0, kFixedRequestItems, kFixedReplyItems}};
constexpr TransactionRow kTrimZero[] = {{0, kZeroRequestItems, kZeroReplyItems}};
constexpr TransactionRow kTrimGain[] = {{0, kGainRequestItems, kGainReplyItems}};
constexpr TransactionRow kWriteCodeUnits[] = {{0, kCodeUnitsRequestItems, kCodeUnitsReplyItems}};

constexpr CommandRecord kCmd0{0, ddcoTRead, kReadOnce<kIdentity>, rcs::universalRead};
constexpr CommandRecord kCmd1{1, ddcoTRead, kReadPv, rcs::dynamicRead};
constexpr CommandRecord kCmd2{2, ddcoTRead, kReadPvCurrent, rcs::dynamicRead};
constexpr CommandRecord kCmd3{3, ddcoTRead, kReadDynamic, rcs::dynamicRead};
constexpr CommandRecord kCmd6{6, ddcoTWrite, kWriteOnce<kPollingAddress>,
                              rcs::protectedSelectionWrite};
constexpr CommandRecord kCmd11{11, ddcoTCommand, kMatchTag, rcs::tagIdentify};
constexpr CommandRecord kCmd12{12, ddcoTRead, kReadOnce<kMessage>, rcs::universalRead};
constexpr CommandRecord kCmd13{13, ddcoTRead, kReadOnce<kTagDescriptorDate>, rcs::universalRead};
constexpr CommandRecord kCmd14{14, ddcoTRead, kReadOnce<kSensorInfo>, rcs::universalRead};
constexpr CommandRecord kCmd15{15, ddcoTRead, kReadOutput, rcs::universalRead};
constexpr CommandRecord kCmd16{16, ddcoTRead, kReadOnce<kFinalAssembly>, rcs::universalRead};
constexpr CommandRecord kCmd17{17, ddcoTWrite, kWriteOnce<kMessage>, rcs::universalWrite};
constexpr CommandRecord kCmd18{18, ddcoTWrite, kWriteOnce<kTagDescriptorDate>, rcs::universalWrite};
constexpr CommandRecord kCmd19{19, ddcoTWrite, kWriteOnce<kFinalAssembly>, rcs::universalWrite};
constexpr CommandRecord kCmd33{33, ddcoTRead, kReadDeviceVariables, rcs::variablesRead};
constexpr CommandRecord kCmd34{34, ddcoTWrite, kWriteDamping, rcs::dampingWrite};
constexpr CommandRecord kCmd35{35, ddcoTWrite, kWriteRange, rcs::rangeWrite};
constexpr CommandRecord kCmd40{40, ddcoTCommand, kFixCurrent, rcs::fixedCurrent};
constexpr CommandRecord kCmd45{45, ddcoTCommand, kTrimZero, rcs::dacTrim};
constexpr CommandRecord kCmd46{46, ddcoTCommand, kTrimGain, rcs::dacTrim};
constexpr CommandRecord kCmd48{48, ddcoTRead, kReadOnce<kAdditionalStatus>, rcs::additionalStatus};
constexpr CommandRecord kCmd50{50, ddcoTRead, kReadOnce<kAssignments>, rcs::universalRead};
constexpr CommandRecord kCmd51{51, ddcoTWrite, kWriteOnce<kAssignments>,
                               rcs::protectedSelectionWrite};
constexpr CommandRecord kCmd53{53, ddcoTWrite, kWriteCodeUnits, rcs::unitsWrite};

constexpr DriverFramework::Binding<_CCommand> kCommands[] = {
    command("read_unique_identifier", kCmd0),
    command("read_pv", kCmd1),
    command("read_pv_current_and_percent_range", kCmd2),
    command("read_dynamic_variables_and_pv_current", kCmd3),
    command("write_polling_address", kCmd6),
    command("read_unique_identifier_with_tag", kCmd11),
    command("read_message", kCmd12),
    command("read_tag_descriptor_date", kCmd13),
    command("read_pv_sensor_info", kCmd14),
    command("read_pv_output_info", kCmd15),
    command("read_final_assembly_number", kCmd16),
    command("write_message", kCmd17),
    command("write_tag_descriptor_date", kCmd18),
    command("write_final_assembly_number", kCmd19),
    command("read_transmitter_variables", kCmd33),
    command("write_pv_damping_value", kCmd34),
    command("write_pv_range_values", kCmd35),
    command("enter_exit_fixed_pv_current_mode", kCmd40),
    command("trim_pv_current_dac_zero", kCmd45),
    command("trim_pv_current_dac_gain", kCmd46),
    command("read_additional_transmitter_status", kCmd48),
    command("read_transmitter_variable_assignments", kCmd50),
    command("write_transmitter_variable_assignments", kCmd51),
    command("write_transmitter_variable_units", kCmd53),
};
static_assert(bindsExactly(kCommands, kKestrelR2CommandNames));

}  // namespace

constinit const Bindings<_CCommand> kKestrelR2Commands = kCommands;

}  // namespace SharedContent
