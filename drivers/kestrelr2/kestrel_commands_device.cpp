// The device-specific commands of the model Kestrel R2 (129 to 253): vessel, measurement, flow,
// totalizer and echo processing settings, the selector commands that carry one setting per
// transaction, the strapping tables, the echo list and rejection profile, identity, trims and
// passwords, faults, diagnostics, the low VDC check, the event history and the resets.
#include <array>

#include "drivers/common/name_lists.h"
#include "drivers/kestrelr2/kestrel_command_records.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using DriverFramework::kRun;

namespace {

// ---- selector commands: a constant code byte picks the setting of a transaction --------------

template <std::size_t N>
using Singles = std::array<std::array<ItemRow, 1>, N>;
template <std::size_t N>
using Pairs = std::array<std::array<ItemRow, 2>, N>;

template <std::size_t N>
constexpr Singles<N> selectorsOf(const std::int16_t (&codes)[N]) {
  Singles<N> r{};
  for (std::size_t t = 0; t < N; ++t) r[t] = {constant(codes[t])};
  return r;
}
template <std::size_t N>
constexpr Singles<N> valuesOf(const std::string_view (&names)[N]) {
  Singles<N> r{};
  for (std::size_t t = 0; t < N; ++t) r[t] = {item(names[t])};
  return r;
}
template <std::size_t N>
constexpr Pairs<N> selectorsWithValues(const std::int16_t (&codes)[N],
                                       const std::string_view (&names)[N]) {
  Pairs<N> r{};
  for (std::size_t t = 0; t < N; ++t) r[t] = {constant(codes[t]), item(names[t])};
  return r;
}
// Transaction t (from 0) sends request[t] and receives reply[t].
template <class Request, class Reply, std::size_t N>
constexpr std::array<TransactionRow, N> rowsOf(const std::array<Request, N>& request,
                                               const std::array<Reply, N>& reply) {
  std::array<TransactionRow, N> r{};
  for (std::size_t t = 0; t < N; ++t)
    r[t] = {static_cast<std::int16_t>(t), std::span<const ItemRow>(request[t]),
            std::span<const ItemRow>(reply[t])};
  return r;
}

// 130 reads, 132 writes the flow element's parameters; the device computes the maximum flow.
constexpr std::int16_t kFlowParameterCodes[] = {79, 95, 97, 96, 255};
constexpr std::string_view kFlowParameters[] = {"Range", "ref_dist", "low_flow_cutoff", "max_head",
                                                "max_flow"};
constexpr std::int16_t kFlowParameterWriteCodes[] = {79, 95, 97, 96};
constexpr std::string_view kFlowParameterWrites[] = {"Range", "ref_dist", "low_flow_cutoff",
                                                     "max_head"};
constexpr auto kFlowParameterSelectors = selectorsOf(kFlowParameterCodes);
constexpr auto kFlowParameterValues = valuesOf(kFlowParameters);
constexpr auto kFlowParameterWriteRequests =
    selectorsWithValues(kFlowParameterWriteCodes, kFlowParameterWrites);
constexpr auto kFlowParameterWriteReplies = valuesOf(kFlowParameterWrites);
constexpr auto kReadFlowParameters = rowsOf(kFlowParameterSelectors, kFlowParameterValues);
constexpr auto kSetFlowParameters = rowsOf(kFlowParameterWriteRequests, kFlowParameterWriteReplies);

// 204 reads the totalizers' settings, values and times, echoing the code; 205 writes the first
// three.
constexpr std::int16_t kTotalizerCodes[] = {104, 105, 101, 106, 102, 255, 254, 107, 103};
constexpr std::string_view kTotalizerItems[] = {
    "totalizerR_mode",   "totalizerR_mult",   "totalizerNR_mult",
    "totalizerR_value",  "totalizerNR_value", "totalizerNR_places",
    "totalizerR_places", "totalizerR_time",   "totalizerNR_time"};
constexpr std::int16_t kTotalizerWriteCodes[] = {104, 105, 101};
constexpr std::string_view kTotalizerWrites[] = {"totalizerR_mode", "totalizerR_mult",
                                                 "totalizerNR_mult"};
constexpr auto kTotalizerSelectors = selectorsOf(kTotalizerCodes);
constexpr auto kTotalizerEchoes = selectorsWithValues(kTotalizerCodes, kTotalizerItems);
constexpr auto kTotalizerWriteItems = selectorsWithValues(kTotalizerWriteCodes, kTotalizerWrites);
constexpr auto kReadTotalizers = rowsOf(kTotalizerSelectors, kTotalizerEchoes);
constexpr auto kSetTotalizers = rowsOf(kTotalizerWriteItems, kTotalizerWriteItems);

// 213 reads, 214 writes the vessel; only the write carries the volume table's type.
constexpr std::int16_t kVesselCodes[] = {80, 81, 82, 83, 84, 85, 86, 108, 109, 87};
constexpr std::string_view kVesselItems[] = {
    "vessel_type", "radius",      "ellipse_height", "conical_height", "width",
    "length",      "ellipse_end", "ESIZTop",        "ESIZBtm",        "vol_tbl_type"};
constexpr std::int16_t kVesselReadCodes[] = {80, 81, 82, 83, 84, 85, 86, 108, 109};
constexpr std::string_view kVesselReadItems[] = {"vessel_type",    "radius",  "ellipse_height",
                                                 "conical_height", "width",   "length",
                                                 "ellipse_end",    "ESIZTop", "ESIZBtm"};
constexpr auto kVesselReadSelectors = selectorsOf(kVesselReadCodes);
constexpr auto kVesselReadEchoes = selectorsWithValues(kVesselReadCodes, kVesselReadItems);
constexpr auto kVesselWriteItems = selectorsWithValues(kVesselCodes, kVesselItems);
constexpr auto kReadVessel = rowsOf(kVesselReadSelectors, kVesselReadEchoes);
constexpr auto kSetVessel = rowsOf(kVesselWriteItems, kVesselWriteItems);

// 219 reads, 220 writes the flow element's settings.
constexpr std::int16_t kFlowSettingCodes[] = {88, 89, 90, 91, 92, 93, 94};
constexpr std::string_view kFlowSettings[] = {"flow_element", "crest_length", "factor_K",
                                              "factor_L",     "factor_C",     "factor_n",
                                              "flow_tbl_type"};
constexpr auto kFlowSettingSelectors = selectorsOf(kFlowSettingCodes);
constexpr auto kFlowSettingValues = valuesOf(kFlowSettings);
constexpr auto kFlowSettingWrites = selectorsWithValues(kFlowSettingCodes, kFlowSettings);
constexpr auto kReadFlowSettings = rowsOf(kFlowSettingSelectors, kFlowSettingValues);
constexpr auto kSetFlowSettings = rowsOf(kFlowSettingWrites, kFlowSettingValues);

// ---- the strapping tables: transaction t carries table t / 10 from index 2 (t % 10) -----------

constexpr auto& kLevelPoints = kRun<"LvlVolPt", 1, 20, 2>;
constexpr auto& kVolumePoints = kRun<"VolPt", 1, 20, 2>;
constexpr auto& kHeadPoints = kRun<"HeadFlowPt", 1, 20, 2>;
constexpr auto& kFlowPoints = kRun<"FlowPt", 1, 20, 2>;

constexpr auto kStrappingPoints = [] {
  std::array<std::array<ItemRow, 4>, 20> r{};
  for (std::size_t t = 0; t < 20; ++t) {
    const auto& first = t < 10 ? kLevelPoints : kHeadPoints;
    const auto& second = t < 10 ? kVolumePoints : kFlowPoints;
    const std::size_t p = 2 * (t % 10);
    r[t] = {item(first[p]), item(second[p]), item(first[p + 1]), item(second[p + 1])};
  }
  return r;
}();
constexpr auto kStrappingSelectors = [] {
  std::array<std::array<ItemRow, 2>, 20> r{};
  for (std::size_t t = 0; t < 20; ++t)
    r[t] = {constant(static_cast<std::int16_t>(t / 10)),
            constant(static_cast<std::int16_t>(2 * (t % 10)))};
  return r;
}();
// The write sends the four points before the table code and the start index.
constexpr auto kStrappingWrites = [] {
  std::array<std::array<ItemRow, 6>, 20> r{};
  for (std::size_t t = 0; t < 20; ++t)
    r[t] = {kStrappingPoints[t][0], kStrappingPoints[t][1],    kStrappingPoints[t][2],
            kStrappingPoints[t][3], kStrappingSelectors[t][0], kStrappingSelectors[t][1]};
  return r;
}();
constexpr auto kReadStrapping = rowsOf(kStrappingSelectors, kStrappingPoints);
constexpr auto kSetStrapping = rowsOf(kStrappingWrites, kStrappingPoints);

// ---- the echo list: 155 three locations, 156 nine strengths a transaction ---------------------

constexpr auto& kEchoLevels = kRun<"echo", 1, 9, 1, "_level">;
constexpr auto& kRejectionLevels = kRun<"echorej", 1, 9, 1, "_level">;
constexpr auto kEchoLocations = [] {
  std::array<std::array<ItemRow, 3>, 6> r{};
  for (std::size_t t = 0; t < 6; ++t) {
    const auto& levels = t < 3 ? kEchoLevels : kRejectionLevels;
    const std::size_t first = 3 * (t % 3);
    r[t] = {item(levels[first]), item(levels[first + 1]), item(levels[first + 2])};
  }
  return r;
}();
constexpr auto kEchoLocationRequests = [] {
  std::array<std::array<ItemRow, 2>, 6> r{};
  for (std::size_t t = 0; t < 6; ++t)
    r[t] = {constant(static_cast<std::int16_t>(t / 3)),
            constant(static_cast<std::int16_t>(3 * (t % 3)))};
  return r;
}();
constexpr auto kReadEchoLocations = rowsOf(kEchoLocationRequests, kEchoLocations);

constexpr auto strengthsOf(const std::array<std::string_view, 9>& strengths) {
  std::array<ItemRow, 10> r{};
  r[0] = item("disp_signal_units");
  for (std::size_t k = 0; k < 9; ++k) r[k + 1] = item(strengths[k]);
  return r;
}
constexpr auto kEchoStrengths = strengthsOf(kRun<"echo", 1, 9, 1, "_strength">);
constexpr auto kRejectionStrengths = strengthsOf(kRun<"echorej", 1, 9, 1, "_strength">);
constexpr auto kFactoryStrengths = strengthsOf(kRun<"echofact", 1, 9, 1, "_strength">);
constexpr ItemRow kEchoList[] = {constant(0), constant(0)};
constexpr ItemRow kRejectionList[] = {constant(1), constant(0)};
// The factory list is asked for in the signal units chosen.
constexpr ItemRow kFactoryList[] = {constant(0), item("echo_list_units")};
constexpr TransactionRow kReadEchoStrengths[] = {{0, kEchoList, kEchoStrengths},
                                                 {1, kRejectionList, kRejectionStrengths},
                                                 {2, kFactoryList, kFactoryStrengths}};

// ---- commands without data: one constant picks what the device does --------------------------

constexpr ItemRow kConstant0[] = {constant(0)};
constexpr ItemRow kConstant1[] = {constant(1)};
constexpr ItemRow kConstant2[] = {constant(2)};
constexpr TransactionRow kCopyEchoList[] = {{0, kConstant0, {}}, {1, kConstant1, {}}};
constexpr TransactionRow kLowVdcCheck[] = {
    {0, kConstant0, {}}, {1, kConstant1, {}}, {2, kConstant2, {}}};
constexpr ItemRow kNewSavedLocation[] = {item("new_saved_location")};
constexpr TransactionRow kRequestRejectionProfile[] = {{0, kNewSavedLocation, {}}};
constexpr ItemRow kResetType[] = {item("reset_type")};
constexpr TransactionRow kReset[] = {{0, kResetType, {}}};

// ---- one setting or a group of them -----------------------------------------------------------

constexpr ItemRow kDiagCodes[] = {item("diag_info_bits")};
constexpr ItemRow kPipeId[] = {item("PipeID")};
constexpr ItemRow kAntennaMount[] = {item("AntennaMount")};
constexpr ItemRow kDielectric[] = {item("Dielectric")};
constexpr ItemRow kSensorOffset[] = {item("SensorOffset")};
constexpr ItemRow kLevelOffset[] = {item("LevelOffset")};
constexpr ItemRow kBlockingDistance[] = {item("BlockingDistance")};
constexpr ItemRow kFlowUnitsAndSetPoints[] = {item("flow_units"), item("flow_set4mA"),
                                              item("flow_set20mA"), item("flow_strap_tbl_length")};
constexpr ItemRow kMeasureType[] = {item("measure_type")};
constexpr ItemRow kEchoListLength[] = {item("echo_list_length")};
constexpr ItemRow kEchoListMode[] = {item("echo_list_mode")};
constexpr ItemRow kRejectionState[] = {item("ftr_saved_location"), item("echo_rejection_status"),
                                       item("echo_profile_maturity")};
constexpr ItemRow kNspValue[] = {item("NSPValue")};
constexpr ItemRow kInitials[] = {item("Initials")};
constexpr ItemRow kSerialNumber[] = {item("CorvaneSerialNo")};
constexpr ItemRow kLocalTag[] = {item("local_tag")};
constexpr ItemRow kTrims[] = {item("Trim4mA"), item("Trim20mA")};
constexpr ItemRow kEnteredPassword[] = {item("EnteredPassword")};
constexpr ItemRow kUserPassword[] = {item("user_password")};
constexpr ItemRow kFirmwareVersion[] = {item("FirmwareVersion")};
constexpr ItemRow kSysFault[] = {item("SysFault")};
constexpr ItemRow kLoeFault[] = {item("LOEFault")};
constexpr ItemRow kSzFault[] = {item("SZFault")};
constexpr ItemRow kLoeDelay[] = {item("LOEDelay")};
constexpr ItemRow kSzHeight[] = {item("SZHeight")};
constexpr ItemRow kLevelVolumeUnits[] = {item("level_units"), item("volume_units")};
constexpr ItemRow kLevelVolumeSetPoints[] = {item("lvl_set4mA"), item("lvl_set20mA"),
                                             item("vol_set4mA"), item("vol_set20mA")};
constexpr ItemRow kTurbulence[] = {item("Turbulence")};
constexpr ItemRow kRateChange[] = {item("RateChange")};
constexpr ItemRow kFoam[] = {item("Foam")};
constexpr ItemRow kTankTop[] = {item("TankTop")};
constexpr ItemRow kTankHeight[] = {item("TankHeight")};
constexpr ItemRow kTrimLevel[] = {item("TrimLevel")};
constexpr ItemRow kTemperatures[] = {item("electronics_temp"), item("max_temp"), item("min_temp")};
constexpr ItemRow kTargetDistance[] = {item("TargetDistance")};
constexpr ItemRow kLowVdcResult[] = {item("lowVDCcheckState"), item("lowVDCcheckVoltage")};
constexpr ItemRow kEchoListUnits[] = {item("echo_list_units")};
constexpr ItemRow kEchoRejectionStatus[] = {item("echo_rejection_status")};
constexpr ItemRow kConversionFactor[] = {item("ConversionFactor")};
constexpr ItemRow kScaleOffset[] = {item("ScaleOffset")};
constexpr ItemRow kAlgorithm[] = {item("Algorithm")};
constexpr ItemRow kTvg[] = {item("TVG_min"), item("TVG_max")};
constexpr ItemRow kWindow[] = {item("window")};
constexpr ItemRow kSystemGain[] = {item("SystemGain")};
constexpr ItemRow kRunAverage[] = {item("RunAverage")};
constexpr ItemRow kAdaptiveAverage[] = {item("AdaptiveAverage")};
constexpr ItemRow kHighLimits[] = {item("ScatterHighLimit"), item("RateHighLimit")};
constexpr ItemRow kPeakDetectThreshold[] = {item("PeakDetectThreshold")};
constexpr ItemRow kPeakDetectReference[] = {item("PeakDetectReference")};
constexpr ItemRow kMinThreshold[] = {item("MinThreshold")};
constexpr ItemRow kMaxRate[] = {item("MaxRate")};
constexpr ItemRow kMaxDistanceJump[] = {item("MaxDistanceJump")};
constexpr ItemRow kTracking[] = {item("Scatter"), item("lvl_ROC_per_min"), item("LevelVelocity"),
                                 item("Boundary_State")};
constexpr ItemRow kStrapTableLengthType[] = {item("vol_strap_tbl_length"), item("vol_tbl_type")};
constexpr ItemRow kVdcMidpoint[] = {item("VDCChkMidpoint")};
constexpr ItemRow kEsDelay[] = {item("ESDelay")};
constexpr ItemRow kFactoryParameters[] = {item("FactPar1"), item("FactPar2")};
constexpr ItemRow kStatusAndTime[] = {item("Current_status_hist"), item("RunTime"),
                                      item("Runtime_units")};
constexpr ItemRow kHistoryEvent[] = {item("Status_event"), item("Time_Occurred"),
                                     item("Occurred_units"), item("Duration"),
                                     item("Duration_units")};

constexpr CommandRecord readOf(std::int16_t number, std::span<const TransactionRow> transactions) {
  return {number, ddcoTRead, transactions, rcs::success};
}
constexpr CommandRecord writeOf(std::int16_t number, std::span<const TransactionRow> transactions,
                                std::span<const Rc> codes) {
  return {number, ddcoTWrite, transactions, codes};
}

}  // namespace

constexpr CommandRecord kCmd129 = readOf(129, kReadOnce<kDiagCodes>);
constexpr CommandRecord kCmd130 = readOf(130, kReadFlowParameters);
constexpr CommandRecord kCmd132 = writeOf(132, kSetFlowParameters, rcs::writeBlock);
constexpr CommandRecord kCmd133 = readOf(133, kReadOnce<kPipeId>);
constexpr CommandRecord kCmd134 = writeOf(134, kWriteOnce<kPipeId>, rcs::writeValue);
constexpr CommandRecord kCmd135 = readOf(135, kReadOnce<kAntennaMount>);
constexpr CommandRecord kCmd136 =
    writeOf(136, kWriteOnce<kAntennaMount>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd137 = readOf(137, kReadOnce<kDielectric>);
constexpr CommandRecord kCmd138 = writeOf(138, kWriteOnce<kDielectric>, rcs::writeSelection);
constexpr CommandRecord kCmd139 = readOf(139, kReadOnce<kSensorOffset>);
constexpr CommandRecord kCmd140 = writeOf(140, kWriteOnce<kSensorOffset>, rcs::writeValue);
constexpr CommandRecord kCmd141 = readOf(141, kReadOnce<kLevelOffset>);
constexpr CommandRecord kCmd142 = writeOf(142, kWriteOnce<kLevelOffset>, rcs::writeValue);
constexpr CommandRecord kCmd143 = readOf(143, kReadOnce<kBlockingDistance>);
constexpr CommandRecord kCmd144 = writeOf(144, kWriteOnce<kBlockingDistance>, rcs::writeValue);
constexpr CommandRecord kCmd146 = readOf(146, kReadOnce<kFlowUnitsAndSetPoints>);
constexpr CommandRecord kCmd147 = readOf(147, kReadOnce<kMeasureType>);
constexpr CommandRecord kCmd148 =
    writeOf(148, kWriteOnce<kMeasureType>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd149{149, ddcoTCommand, kCopyEchoList, rcs::success};
constexpr CommandRecord kCmd150 = readOf(150, kReadOnce<kEchoListLength>);
constexpr CommandRecord kCmd151 = readOf(151, kReadOnce<kEchoListMode>);
constexpr CommandRecord kCmd152 =
    writeOf(152, kWriteOnce<kEchoListMode>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd153{153, ddcoTCommand, kRequestRejectionProfile, rcs::echoRejection};
constexpr CommandRecord kCmd154 = readOf(154, kReadOnce<kRejectionState>);
constexpr CommandRecord kCmd155 = readOf(155, kReadEchoLocations);
constexpr CommandRecord kCmd156 = readOf(156, kReadEchoStrengths);
constexpr CommandRecord kCmd157 = readOf(157, kReadOnce<kNspValue>);
constexpr CommandRecord kCmd158 =
    writeOf(158, kWriteOnce<kNspValue>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd159 = readOf(159, kReadOnce<kInitials>);
constexpr CommandRecord kCmd160 = writeOf(160, kWriteOnce<kInitials>, rcs::writeSelection);
constexpr CommandRecord kCmd161 = readOf(161, kReadOnce<kSerialNumber>);
constexpr CommandRecord kCmd162 =
    writeOf(162, kWriteOnce<kSerialNumber>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd165 = readOf(165, kReadOnce<kLocalTag>);
constexpr CommandRecord kCmd166 =
    writeOf(166, kWriteOnce<kLocalTag>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd167 = readOf(167, kReadOnce<kTrims>);
constexpr CommandRecord kCmd168 = writeOf(168, kWriteOnce<kEnteredPassword>, rcs::passwordWrite);
constexpr CommandRecord kCmd169 = readOf(169, kReadOnce<kUserPassword>);
constexpr CommandRecord kCmd170 = writeOf(170, kWriteOnce<kUserPassword>, rcs::passwordWrite);
constexpr CommandRecord kCmd171 = readOf(171, kReadOnce<kFirmwareVersion>);
constexpr CommandRecord kCmd172 = writeOf(172, kWriteOnce<kSysFault>, rcs::writeSelection);
constexpr CommandRecord kCmd173 = readOf(173, kReadOnce<kLoeFault>);
constexpr CommandRecord kCmd174 = writeOf(174, kWriteOnce<kLoeFault>, rcs::writeSelection);
constexpr CommandRecord kCmd175 = readOf(175, kReadOnce<kSzFault>);
constexpr CommandRecord kCmd176 = writeOf(176, kWriteOnce<kSzFault>, rcs::writeSelection);
constexpr CommandRecord kCmd177 = readOf(177, kReadOnce<kLoeDelay>);
constexpr CommandRecord kCmd178 = writeOf(178, kWriteOnce<kLoeDelay>, rcs::writeValue);
constexpr CommandRecord kCmd179 = readOf(179, kReadOnce<kSzHeight>);
constexpr CommandRecord kCmd180 = writeOf(180, kWriteOnce<kSzHeight>, rcs::writeValue);
constexpr CommandRecord kCmd181 = readOf(181, kReadOnce<kLevelVolumeUnits>);
constexpr CommandRecord kCmd182 = readOf(182, kReadOnce<kLevelVolumeSetPoints>);
constexpr CommandRecord kCmd183 = readOf(183, kReadStrapping);
constexpr CommandRecord kCmd184 = writeOf(184, kSetStrapping, rcs::strappingWrite);
constexpr CommandRecord kCmd185 = readOf(185, kReadOnce<kTurbulence>);
constexpr CommandRecord kCmd186 = writeOf(186, kWriteOnce<kTurbulence>, rcs::writeSelection);
constexpr CommandRecord kCmd187 = readOf(187, kReadOnce<kRateChange>);
constexpr CommandRecord kCmd188 = writeOf(188, kWriteOnce<kRateChange>, rcs::writeSelection);
constexpr CommandRecord kCmd189 = readOf(189, kReadOnce<kFoam>);
constexpr CommandRecord kCmd190 = writeOf(190, kWriteOnce<kFoam>, rcs::writeSelection);
constexpr CommandRecord kCmd191 = readOf(191, kReadOnce<kTankTop>);
constexpr CommandRecord kCmd192 = writeOf(192, kWriteOnce<kTankTop>, rcs::writeSelection);
constexpr CommandRecord kCmd193 = readOf(193, kReadOnce<kTankHeight>);
constexpr CommandRecord kCmd194 = writeOf(194, kWriteOnce<kTankHeight>, rcs::writeValue);
constexpr CommandRecord kCmd195 = readOf(195, kReadOnce<kTrimLevel>);
constexpr CommandRecord kCmd196 = writeOf(196, kWriteOnce<kTrimLevel>, rcs::writeValue);
constexpr CommandRecord kCmd197 = readOf(197, kReadOnce<kTemperatures>);
constexpr CommandRecord kCmd198 = readOf(198, kReadOnce<kTargetDistance>);
constexpr CommandRecord kCmd200{200, ddcoTCommand, kLowVdcCheck, rcs::success};
constexpr CommandRecord kCmd201 = readOf(201, kReadOnce<kLowVdcResult>);
constexpr CommandRecord kCmd202 = readOf(202, kReadOnce<kEchoListUnits>);
constexpr CommandRecord kCmd203 =
    writeOf(203, kWriteOnce<kEchoListUnits>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd204{204, ddcoTRead, kReadTotalizers, rcs::totalizerRead};
constexpr CommandRecord kCmd205 = writeOf(205, kSetTotalizers, rcs::writeBlock);
constexpr CommandRecord kCmd206 =
    writeOf(206, kWriteOnce<kEchoRejectionStatus>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd207 = readOf(207, kReadOnce<kConversionFactor>);
constexpr CommandRecord kCmd208 =
    writeOf(208, kWriteOnce<kConversionFactor>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd209 = readOf(209, kReadOnce<kScaleOffset>);
constexpr CommandRecord kCmd210 = writeOf(210, kWriteOnce<kScaleOffset>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd211 = readOf(211, kReadOnce<kAlgorithm>);
constexpr CommandRecord kCmd212 =
    writeOf(212, kWriteOnce<kAlgorithm>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd213 = readOf(213, kReadVessel);
constexpr CommandRecord kCmd214 = writeOf(214, kSetVessel, rcs::writeBlock);
constexpr CommandRecord kCmd215 = readOf(215, kReadOnce<kTvg>);
constexpr CommandRecord kCmd216 = writeOf(216, kWriteOnce<kTvg>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd217 = readOf(217, kReadOnce<kWindow>);
constexpr CommandRecord kCmd218 = writeOf(218, kWriteOnce<kWindow>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd219 = readOf(219, kReadFlowSettings);
constexpr CommandRecord kCmd220 = writeOf(220, kSetFlowSettings, rcs::writeBlock);
constexpr CommandRecord kCmd221 = readOf(221, kReadOnce<kSystemGain>);
constexpr CommandRecord kCmd222 = writeOf(222, kWriteOnce<kSystemGain>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd223 = readOf(223, kReadOnce<kRunAverage>);
constexpr CommandRecord kCmd224 =
    writeOf(224, kWriteOnce<kRunAverage>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd227 = readOf(227, kReadOnce<kAdaptiveAverage>);
constexpr CommandRecord kCmd228 =
    writeOf(228, kWriteOnce<kAdaptiveAverage>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd229 = readOf(229, kReadOnce<kHighLimits>);
constexpr CommandRecord kCmd230 = writeOf(230, kWriteOnce<kHighLimits>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd231 = readOf(231, kReadOnce<kPeakDetectThreshold>);
constexpr CommandRecord kCmd232 =
    writeOf(232, kWriteOnce<kPeakDetectThreshold>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd233 = readOf(233, kReadOnce<kPeakDetectReference>);
constexpr CommandRecord kCmd234 =
    writeOf(234, kWriteOnce<kPeakDetectReference>, rcs::writeSelectionRestricted);
constexpr CommandRecord kCmd235 = readOf(235, kReadOnce<kMinThreshold>);
constexpr CommandRecord kCmd236 =
    writeOf(236, kWriteOnce<kMinThreshold>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd237 = readOf(237, kReadOnce<kMaxRate>);
constexpr CommandRecord kCmd238 = writeOf(238, kWriteOnce<kMaxRate>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd239 = readOf(239, kReadOnce<kMaxDistanceJump>);
constexpr CommandRecord kCmd240 =
    writeOf(240, kWriteOnce<kMaxDistanceJump>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd241 = readOf(241, kReadOnce<kTracking>);
constexpr CommandRecord kCmd242 = readOf(242, kReadOnce<kStrapTableLengthType>);
constexpr CommandRecord kCmd243 = readOf(243, kReadOnce<kVdcMidpoint>);
constexpr CommandRecord kCmd244 = writeOf(244, kWriteOnce<kVdcMidpoint>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd245 = readOf(245, kReadOnce<kEsDelay>);
constexpr CommandRecord kCmd246 = writeOf(246, kWriteOnce<kEsDelay>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd247 = readOf(247, kReadOnce<kFactoryParameters>);
constexpr CommandRecord kCmd248 =
    writeOf(248, kWriteOnce<kFactoryParameters>, rcs::writeValueRestricted);
constexpr CommandRecord kCmd249 = readOf(249, kReadOnce<kStatusAndTime>);
constexpr CommandRecord kCmd251{251, ddcoTRead, kReadOnce<kHistoryEvent>, rcs::earlierEvent};
constexpr CommandRecord kCmd252{252, ddcoTRead, kReadOnce<kHistoryEvent>, rcs::laterEvent};
constexpr CommandRecord kCmd253{253, ddcoTCommand, kReset, rcs::deviceReset};

}  // namespace KestrelR2
