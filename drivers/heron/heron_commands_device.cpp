// The device-specific commands of the model Heron (129 to 253): setup and identification,
// passwords and factory parameters, echo processing, temperatures and fault outputs, the resets,
// the status history, the totalizers and the two strapping tables. A read sends nothing; a
// write sends its values and has them echoed; a read at n and its write at n + 1 carry the
// same items.
#include <array>

#include "drivers/common/name_lists.h"
#include "drivers/heron/heron_command_records.h"

namespace Heron {

using namespace VXRHartTypes;
using DriverFramework::constant;
using DriverFramework::item;
using DriverFramework::ItemRow;
using DriverFramework::kReadOnce;
using DriverFramework::kRun;
using DriverFramework::kWriteOnce;
using DriverFramework::TransactionRow;

namespace {

// ---- setup and identification (129 to 170) --------------------------------------------------

constexpr ItemRow kRange[] = {item("Range")};
constexpr ItemRow kRangeCopy[] = {item("RangeCopy")};
constexpr TransactionRow kReadRange[] = {{1, {}, kRange}, {2, {}, kRangeCopy}};
constexpr ItemRow kVesselType[] = {item("vessel_type")};
constexpr ItemRow kVesselSettings[] = {item("radius"),         item("ellipse_height"),
                                       item("conical_height"), item("width"),
                                       item("length"),         item("ellipse_end")};
constexpr ItemRow kFlowSettings[] = {item("flow_element"), item("crest_length"), item("factor_K"),
                                     item("factor_L"),     item("factor_C"),     item("factor_n")};
constexpr ItemRow kUnits[] = {item("level_units"), item("volume_units"), item("flow_units")};
constexpr ItemRow kSetPoints[] = {item("lvl_set4mA"),  item("lvl_set20mA"), item("vol_set4mA"),
                                  item("vol_set20mA"), item("flow_set4mA"), item("flow_set20mA")};
constexpr ItemRow kCustomUnit[] = {item("custom_unit_mult"), item("custom_unit_text")};
constexpr ItemRow kRunAverage[] = {item("run_average")};
constexpr ItemRow kLevelOffset[] = {item("level_offset")};
constexpr ItemRow kTrimLevel[] = {item("TrimLevel")};
constexpr ItemRow kBlockingDistance[] = {item("blocking_dist")};
constexpr ItemRow kMeasureType[] = {item("measure_type")};
constexpr ItemRow kReferenceDistance[] = {item("ref_dist")};
constexpr ItemRow kMaxFlow[] = {item("max_flow")};
constexpr ItemRow kMaxHead[] = {item("max_head")};
constexpr ItemRow kLowFlowCutoff[] = {item("low_flow_cutoff")};
constexpr ItemRow kPeakThreshold[] = {item("Peak_Threshold")};
constexpr ItemRow kTvg[] = {item("TVG")};
constexpr ItemRow kSpeedOfSound[] = {item("speed_of_sound")};
constexpr ItemRow kTrims[] = {item("Trim4mA"), item("Trim20mA")};
constexpr ItemRow kLocalTag[] = {item("local_tag")};
constexpr ItemRow kDeviceId[] = {item("device_id")};
constexpr ItemRow kSerialNumber[] = {item("CorvaneSSN")};

// ---- identity, passwords, resets, history, totalizers (171 to 225) --------------------------

constexpr ItemRow kInitials[] = {item("Initials")};
constexpr ItemRow kFirmwareVersion[] = {item("FirmwareVersion")};
constexpr ItemRow kEnteredPassword[] = {item("EnteredPassword")};
constexpr ItemRow kUserPassword[] = {item("UserPassword")};
constexpr ItemRow kFactoryParameter1[] = {item("factory_param_1")};
constexpr ItemRow kResetType[] = {item("reset_type")};
constexpr TransactionRow kReset[] = {{0, kResetType, {}}};
constexpr ItemRow kStatusAndTime[] = {item("Status_event"), item("RunTime"), item("Runtime_units")};
constexpr ItemRow kTimes[] = {item("Time_Occurred"), item("Occurred_units"), item("Duration"),
                              item("Duration_units")};
constexpr ItemRow kEvent[] = {item("Status_event"), item("Time_Occurred"), item("Occurred_units"),
                              item("Duration"), item("Duration_units")};
constexpr ItemRow kFactoryParameter2[] = {item("factory_param_2")};
constexpr ItemRow kTotalizerMode[] = {item("totalizerR_mode")};
// 219: one reply read twice, the second time only its two values into copies of their own.
constexpr ItemRow kTotalizers[] = {item("totalizerNR_mult"),   item("totalizerR_mult"),
                                   item("totalizerNR_value"),  item("totalizerR_value"),
                                   item("totalizerNR_places"), item("totalizerR_places")};
constexpr ItemRow kTotalizerCopies[] = {
    constant(0), constant(0), item("totalizerNR_value2"), item("totalizerR_value2"),
    constant(0), constant(0)};
constexpr TransactionRow kReadTotalizers[] = {{1, {}, kTotalizers}, {2, {}, kTotalizerCopies}};
constexpr ItemRow kMultipliers[] = {item("totalizerNR_mult"), item("totalizerR_mult")};
constexpr ItemRow kFlowTimes[] = {item("totalizerNR_time"), item("totalizerR_time")};
constexpr ItemRow kNspValue[] = {item("NSPValue")};
constexpr ItemRow kTableLengthsAndTypes[] = {item("vol_strap_tbl_length"),
                                             item("flow_strap_tbl_length"), item("vol_tbl_type"),
                                             item("flow_tbl_type")};
constexpr ItemRow kTableTypes[] = {item("vol_tbl_type"), item("flow_tbl_type")};

// ---- echo processing, temperatures, fault outputs (179 to 208) ------------------------------

constexpr ItemRow kAlgorithm[] = {item("Algorithm")};
constexpr ItemRow kEchoListMode[] = {item("echo_list_mode")};
constexpr ItemRow kNewSavedLocation[] = {item("new_saved_location")};
constexpr TransactionRow kRequestProfile[] = {{0, kNewSavedLocation, {}}};
constexpr TransactionRow kNoData[] = {{0, {}, {}}};
constexpr ItemRow kEchoes1To3[] = {item("echo1_level"), item("echo1_strength"),
                                   item("echo2_level"), item("echo2_strength"),
                                   item("echo3_level"), item("echo3_strength")};
constexpr ItemRow kEchoes4To6[] = {item("echo4_level"), item("echo4_strength"),
                                   item("echo5_level"), item("echo5_strength"),
                                   item("echo6_level"), item("echo6_strength")};
constexpr ItemRow kEchoes7To9[] = {item("echo7_level"), item("echo7_strength"),
                                   item("echo8_level"), item("echo8_strength"),
                                   item("echo9_level"), item("echo9_strength")};
constexpr ItemRow kProfileState[] = {item("ftr_saved_location"), item("echo_rejection_status"),
                                     item("echo_profile_maturity")};
constexpr ItemRow kRejectionStatus[] = {item("echo_rejection_status")};
constexpr ItemRow kEchoData[] = {item("echo_missing"), item("echo_strength"), item("num_echos")};
constexpr ItemRow kEchoListLength[] = {item("echo_list_length")};
constexpr ItemRow kTemperatureCompensation[] = {item("temp_comp_mode"), item("temp_offset")};
constexpr ItemRow kTemperatures[] = {item("temperature_units"), item("transducer_temp"),
                                     item("max_temp"), item("min_temp")};
constexpr ItemRow kSystemFault[] = {item("sysfault")};
constexpr ItemRow kSafeZoneFault[] = {item("SZFault")};
constexpr ItemRow kSafeZoneHeight[] = {item("SZHeight")};
constexpr ItemRow kEchoLossFault[] = {item("echo_loss_fault")};
constexpr ItemRow kEchoLossDelay[] = {item("echo_loss_delay")};

// ---- the strapping tables (226 to 253) ------------------------------------------------------

constexpr auto kLvlVolNames = kRun<"LvlVolPt", 1, 21, 2>;
constexpr auto kVolNames = kRun<"VolPt", 1, 21, 2>;
constexpr auto kHeadFlowNames = kRun<"HeadFlowPt", 1, 21, 2>;
constexpr auto kFlowNames = kRun<"FlowPt", 1, 21, 2>;

// Group g (0 to 6) of a table: points 3g + 1 to 3g + 3, each its level then its value.
constexpr auto groupsOf(const std::array<std::string_view, 21>& levels,
                        const std::array<std::string_view, 21>& values) {
  std::array<std::array<ItemRow, 6>, 7> r{};
  for (std::size_t g = 0; g < 7; ++g)
    for (std::size_t k = 0; k < 3; ++k) {
      r[g][2 * k] = item(levels[3 * g + k]);
      r[g][2 * k + 1] = item(values[3 * g + k]);
    }
  return r;
}
constexpr auto kFlowGroups = groupsOf(kHeadFlowNames, kFlowNames);
constexpr auto kVolumeGroups = groupsOf(kLvlVolNames, kVolNames);
constexpr auto transactionsOf(const std::array<std::array<ItemRow, 6>, 7>& groups, bool write) {
  std::array<std::array<TransactionRow, 1>, 7> r{};
  for (std::size_t g = 0; g < 7; ++g)
    r[g][0] = {0, write ? std::span<const ItemRow>(groups[g]) : std::span<const ItemRow>{},
               groups[g]};
  return r;
}
constexpr auto kFlowReads = transactionsOf(kFlowGroups, false);
constexpr auto kFlowWrites = transactionsOf(kFlowGroups, true);
constexpr auto kVolumeReads = transactionsOf(kVolumeGroups, false);
constexpr auto kVolumeWrites = transactionsOf(kVolumeGroups, true);

}  // namespace

constexpr CommandRows kCmd129{129, ddcoTRead, kReadRange, rcs::success};
constexpr CommandRows kCmd130{130, ddcoTWrite, kWriteOnce<kRange>, rcs::valueWrite};
constexpr CommandRows kCmd131{131, ddcoTRead, kReadOnce<kVesselType>, rcs::success};
constexpr CommandRows kCmd132{132, ddcoTWrite, kWriteOnce<kVesselType>, rcs::selectionWrite};
constexpr CommandRows kCmd133{133, ddcoTRead, kReadOnce<kVesselSettings>, rcs::success};
constexpr CommandRows kCmd134{134, ddcoTWrite, kWriteOnce<kVesselSettings>, rcs::valueWrite};
constexpr CommandRows kCmd135{135, ddcoTRead, kReadOnce<kFlowSettings>, rcs::success};
constexpr CommandRows kCmd136{136, ddcoTWrite, kWriteOnce<kFlowSettings>, rcs::settingsWrite};
constexpr CommandRows kCmd137{137, ddcoTRead, kReadOnce<kUnits>, rcs::success};
constexpr CommandRows kCmd138{138, ddcoTRead, kReadOnce<kSetPoints>, rcs::success};
constexpr CommandRows kCmd139{139, ddcoTRead, kReadOnce<kCustomUnit>, rcs::success};
constexpr CommandRows kCmd140{140, ddcoTWrite, kWriteOnce<kCustomUnit>, rcs::valueWrite};
constexpr CommandRows kCmd141{141, ddcoTRead, kReadOnce<kRunAverage>, rcs::success};
constexpr CommandRows kCmd142{142, ddcoTWrite, kWriteOnce<kRunAverage>, rcs::valueWrite};
constexpr CommandRows kCmd143{143, ddcoTRead, kReadOnce<kLevelOffset>, rcs::success};
constexpr CommandRows kCmd144{144, ddcoTWrite, kWriteOnce<kLevelOffset>, rcs::valueWrite};
constexpr CommandRows kCmd145{145, ddcoTRead, kReadOnce<kTrimLevel>, rcs::success};
constexpr CommandRows kCmd146{146, ddcoTWrite, kWriteOnce<kTrimLevel>, rcs::valueWrite};
constexpr CommandRows kCmd147{147, ddcoTRead, kReadOnce<kBlockingDistance>, rcs::success};
constexpr CommandRows kCmd148{148, ddcoTWrite, kWriteOnce<kBlockingDistance>, rcs::valueWrite};
constexpr CommandRows kCmd149{149, ddcoTRead, kReadOnce<kMeasureType>, rcs::success};
constexpr CommandRows kCmd150{150, ddcoTWrite, kWriteOnce<kMeasureType>, rcs::selectionWrite};
constexpr CommandRows kCmd151{151, ddcoTRead, kReadOnce<kReferenceDistance>, rcs::success};
constexpr CommandRows kCmd152{152, ddcoTWrite, kWriteOnce<kReferenceDistance>, rcs::valueWrite};
constexpr CommandRows kCmd153{153, ddcoTRead, kReadOnce<kMaxFlow>, rcs::success};
constexpr CommandRows kCmd155{155, ddcoTRead, kReadOnce<kMaxHead>, rcs::success};
constexpr CommandRows kCmd156{156, ddcoTWrite, kWriteOnce<kMaxHead>, rcs::valueWrite};
constexpr CommandRows kCmd157{157, ddcoTRead, kReadOnce<kLowFlowCutoff>, rcs::success};
constexpr CommandRows kCmd158{158, ddcoTWrite, kWriteOnce<kLowFlowCutoff>, rcs::valueWrite};
constexpr CommandRows kCmd159{159, ddcoTRead, kReadOnce<kPeakThreshold>, rcs::success};
constexpr CommandRows kCmd160{160, ddcoTWrite, kWriteOnce<kPeakThreshold>, rcs::valueWrite};
constexpr CommandRows kCmd161{161, ddcoTRead, kReadOnce<kTvg>, rcs::success};
constexpr CommandRows kCmd162{162, ddcoTWrite, kWriteOnce<kTvg>, rcs::valueWrite};
constexpr CommandRows kCmd163{163, ddcoTRead, kReadOnce<kSpeedOfSound>, rcs::success};
constexpr CommandRows kCmd164{164, ddcoTWrite, kWriteOnce<kSpeedOfSound>, rcs::valueWrite};
constexpr CommandRows kCmd165{165, ddcoTRead, kReadOnce<kTrims>, rcs::success};
constexpr CommandRows kCmd166{166, ddcoTRead, kReadOnce<kLocalTag>, rcs::success};
constexpr CommandRows kCmd167{167, ddcoTWrite, kWriteOnce<kLocalTag>, rcs::textWrite};
constexpr CommandRows kCmd168{168, ddcoTWrite, kWriteOnce<kDeviceId>, rcs::textWrite};
constexpr CommandRows kCmd169{169, ddcoTRead, kReadOnce<kSerialNumber>, rcs::success};
constexpr CommandRows kCmd170{170, ddcoTWrite, kWriteOnce<kSerialNumber>, rcs::textWrite};

constexpr CommandRows kCmd171{171, ddcoTRead, kReadOnce<kInitials>, rcs::success};
constexpr CommandRows kCmd172{172, ddcoTWrite, kWriteOnce<kInitials>, rcs::textWrite};
constexpr CommandRows kCmd173{173, ddcoTRead, kReadOnce<kFirmwareVersion>, rcs::success};
constexpr CommandRows kCmd174{174, ddcoTWrite, kWriteOnce<kEnteredPassword>, rcs::enteredPassword};
constexpr CommandRows kCmd175{175, ddcoTRead, kReadOnce<kUserPassword>, rcs::success};
constexpr CommandRows kCmd176{176, ddcoTWrite, kWriteOnce<kUserPassword>, rcs::userPassword};
constexpr CommandRows kCmd177{177, ddcoTRead, kReadOnce<kFactoryParameter1>, rcs::success};
constexpr CommandRows kCmd178{178, ddcoTWrite, kWriteOnce<kFactoryParameter1>, rcs::valueWrite};
constexpr CommandRows kCmd198{198, ddcoTCommand, kReset, rcs::textWrite};
constexpr CommandRows kCmd210{210, ddcoTRead, kReadOnce<kStatusAndTime>, rcs::success};
constexpr CommandRows kCmd211{211, ddcoTRead, kReadOnce<kTimes>, rcs::success};
constexpr CommandRows kCmd212{212, ddcoTRead, kReadOnce<kEvent>, rcs::earlierEvent};
constexpr CommandRows kCmd213{213, ddcoTRead, kReadOnce<kEvent>, rcs::laterEvent};
constexpr CommandRows kCmd214{214, ddcoTRead, kReadOnce<kFactoryParameter2>, rcs::success};
constexpr CommandRows kCmd215{215, ddcoTWrite, kWriteOnce<kFactoryParameter2>, rcs::valueWrite};
constexpr CommandRows kCmd217{217, ddcoTRead, kReadOnce<kTotalizerMode>, rcs::success};
constexpr CommandRows kCmd218{218, ddcoTWrite, kWriteOnce<kTotalizerMode>, rcs::selectionWrite};
constexpr CommandRows kCmd219{219, ddcoTRead, kReadTotalizers, rcs::success};
constexpr CommandRows kCmd220{220, ddcoTWrite, kWriteOnce<kMultipliers>, rcs::selectionWrite};
constexpr CommandRows kCmd221{221, ddcoTRead, kReadOnce<kFlowTimes>, rcs::success};
constexpr CommandRows kCmd222{222, ddcoTRead, kReadOnce<kNspValue>, rcs::success};
constexpr CommandRows kCmd223{223, ddcoTWrite, kWriteOnce<kNspValue>, rcs::selectionWrite};
constexpr CommandRows kCmd224{224, ddcoTRead, kReadOnce<kTableLengthsAndTypes>, rcs::success};
constexpr CommandRows kCmd225{225, ddcoTWrite, kWriteOnce<kTableTypes>, rcs::selectionWrite};

constexpr CommandRows kCmd179{179, ddcoTRead, kReadOnce<kAlgorithm>, rcs::success};
constexpr CommandRows kCmd180{180, ddcoTWrite, kWriteOnce<kAlgorithm>, rcs::selectionWrite};
constexpr CommandRows kCmd181{181, ddcoTRead, kReadOnce<kEchoListMode>, rcs::success};
constexpr CommandRows kCmd182{182, ddcoTWrite, kWriteOnce<kEchoListMode>, rcs::selectionWrite};
constexpr CommandRows kCmd183{183, ddcoTCommand, kRequestProfile, rcs::echoRejection};
constexpr CommandRows kCmd184{184, ddcoTRead, kReadOnce<kEchoes1To3>, rcs::success};
constexpr CommandRows kCmd185{185, ddcoTRead, kReadOnce<kEchoes4To6>, rcs::success};
constexpr CommandRows kCmd186{186, ddcoTRead, kReadOnce<kEchoes7To9>, rcs::success};
constexpr CommandRows kCmd187{187, ddcoTRead, kReadOnce<kProfileState>, rcs::success};
constexpr CommandRows kCmd188{188, ddcoTWrite, kWriteOnce<kRejectionStatus>, rcs::selectionWrite};
constexpr CommandRows kCmd189{189, ddcoTRead, kReadOnce<kEchoData>, rcs::success};
constexpr CommandRows kCmd190{190, ddcoTCommand, kNoData, rcs::success};
constexpr CommandRows kCmd191{191, ddcoTRead, kReadOnce<kEchoListLength>, rcs::success};
constexpr CommandRows kCmd195{195, ddcoTRead, kReadOnce<kTemperatureCompensation>, rcs::success};
constexpr CommandRows kCmd196{196, ddcoTWrite, kWriteOnce<kTemperatureCompensation>,
                              rcs::settingsWrite};
constexpr CommandRows kCmd197{197, ddcoTRead, kReadOnce<kTemperatures>, rcs::success};
constexpr CommandRows kCmd200{200, ddcoTWrite, kWriteOnce<kSystemFault>, rcs::selectionWrite};
constexpr CommandRows kCmd201{201, ddcoTRead, kReadOnce<kSafeZoneFault>, rcs::success};
constexpr CommandRows kCmd202{202, ddcoTWrite, kWriteOnce<kSafeZoneFault>, rcs::selectionWrite};
constexpr CommandRows kCmd203{203, ddcoTRead, kReadOnce<kSafeZoneHeight>, rcs::success};
constexpr CommandRows kCmd204{204, ddcoTWrite, kWriteOnce<kSafeZoneHeight>, rcs::valueWrite};
constexpr CommandRows kCmd205{205, ddcoTRead, kReadOnce<kEchoLossFault>, rcs::success};
constexpr CommandRows kCmd206{206, ddcoTWrite, kWriteOnce<kEchoLossFault>, rcs::selectionWrite};
constexpr CommandRows kCmd207{207, ddcoTRead, kReadOnce<kEchoLossDelay>, rcs::success};
constexpr CommandRows kCmd208{208, ddcoTWrite, kWriteOnce<kEchoLossDelay>, rcs::valueWrite};

// 226 + 2g writes and 227 + 2g reads group 6 - g of the flow table, 240 + 2g and 241 + 2g the
// volume table's; the last volume group's write names its code 13 as its DD does.
constexpr std::array<CommandRows, 28> kStrappingCommands = [] {
  std::array<CommandRows, 28> r{};
  for (std::size_t g = 0; g < 7; ++g) {
    const auto n = static_cast<std::int16_t>(226 + 2 * g);
    r[2 * g] = {n, ddcoTWrite, kFlowWrites[6 - g], rcs::flowTableWrite};
    r[2 * g + 1] = {static_cast<std::int16_t>(n + 1), ddcoTRead, kFlowReads[6 - g], rcs::success};
    r[14 + 2 * g] = {static_cast<std::int16_t>(n + 14), ddcoTWrite, kVolumeWrites[6 - g],
                     g == 0 ? std::span<const ResponseCodeRow* const>(rcs::lastVolumeGroupWrite)
                            : std::span<const ResponseCodeRow* const>(rcs::volumeTableWrite)};
    r[15 + 2 * g] = {static_cast<std::int16_t>(n + 15), ddcoTRead, kVolumeReads[6 - g],
                     rcs::success};
  }
  return r;
}();

}  // namespace Heron
