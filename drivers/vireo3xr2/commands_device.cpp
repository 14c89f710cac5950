// The device-specific commands of the model Vireo 3x R2: probe, measurement and detection
// settings, calibration, echo curve, diagnostics, safety zone, factory values, status history,
// set points and the strapping table.
#include <array>

#include "drivers/vireo3xr2/command_groups.h"
#include "drivers/vireo3xr2/names.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;

namespace {

// The codes of a setting's write: a selection, a number, a text.
constexpr Rc kSelectionWrite[] = {Rc::k0, Rc::k2b, Rc::k5b, Rc::k16};
constexpr Rc kNumberWrite[] = {Rc::k0, Rc::k3, Rc::k4, Rc::k5b, Rc::k16};
constexpr Rc kTextWrite[] = {Rc::k0, Rc::k5b, Rc::k16};
constexpr Rc kUserPasswordWrite[] = {Rc::k0, Rc::k3, Rc::k5b, Rc::k16};
constexpr Rc kEnteredPasswordWrite[] = {Rc::k0, Rc::k3, Rc::k5b};
constexpr Rc kTargetModeWrite[] = {Rc::k0, Rc::k2b, Rc::k5b, Rc::k16, Rc::k28, Rc::k29b};
constexpr Rc kTargetValueWrite[] = {Rc::k0, Rc::k3, Rc::k4, Rc::k5b, Rc::k16, Rc::k28, Rc::k29c};
constexpr Rc kEchoCodes[] = {Rc::k0, Rc::k3, Rc::k5b, Rc::k8d};
constexpr Rc kEarlierEventCodes[] = {Rc::k0, Rc::k29d};
constexpr Rc kRestricted[] = {Rc::k0, Rc::k16};
constexpr Rc kSetPointWrite[] = {Rc::k0,   Rc::k2b,  Rc::k5b,  Rc::k6,   Rc::k7,  Rc::k9b,
                                 Rc::k10a, Rc::k11a, Rc::k12b, Rc::k13a, Rc::k14, Rc::k16};
constexpr Rc kStrappingWriteCodes[] = {Rc::k0,   Rc::k5b,  Rc::k8e,  Rc::k9d, Rc::k10b,
                                       Rc::k11d, Rc::k12d, Rc::k13b, Rc::k16};
static_assert(ascending(kSelectionWrite) && ascending(kNumberWrite) && ascending(kTextWrite) &&
              ascending(kUserPasswordWrite) && ascending(kEnteredPasswordWrite) &&
              ascending(kTargetModeWrite) && ascending(kTargetValueWrite) &&
              ascending(kEchoCodes) && ascending(kEarlierEventCodes) && ascending(kRestricted) &&
              ascending(kSetPointWrite) && ascending(kStrappingWriteCodes));

// ---- probe and measurement configuration (129 to 150) ---------------------------------------

constexpr ItemRow kProbeModel[] = {item("ProbeModel")};
constexpr ItemRow kProbeLength[] = {item("ProbeLength")};
constexpr ItemRow kLevelOffset[] = {item("LevelOffset")};
constexpr ItemRow kDielRange[] = {item("DielRange")};
constexpr ItemRow kProbeMount[] = {item("ProbeMount")};
constexpr ItemRow kTrimLevel[] = {item("TrimLevel")};
constexpr ItemRow kMeasType[] = {item("MeasType")};
constexpr ItemRow kSetPoints[] = {item("lvl_set4mA"), item("lvl_set20mA"), item("vol_set4mA"),
                                  item("vol_set20mA")};
constexpr Chain kAlarmRequest{"dynamic_variables", 0, {}, {"DAQ", "ALARM_CODE"}, {}, 3445, 48, 52};
constexpr Chain kAlarmReply{"dynamic_variables", 0, {}, {"DAQ", "ALARM_CODE"}, {}, 3449, 78, 82};
constexpr ItemRow kAlarmRequestItems[] = {ref(kAlarmRequest)};
constexpr ItemRow kAlarmReplyItems[] = {ref(kAlarmReply)};
constexpr TransactionRow kSetSysfault[] = {{0, kAlarmRequestItems, kAlarmReplyItems}};
constexpr ItemRow kEchoRequest[] = {item("curveType"), item("startIndex")};
constexpr auto kEchoReply = [] {
  std::array<ItemRow, 24> items{};
  for (std::size_t k = 0; k < items.size(); ++k) items[k] = item(kRun<"echoYval", 1, 24>[k]);
  return items;
}();
constexpr TransactionRow kReadEcho[] = {{0, kEchoRequest, kEchoReply}};
constexpr ItemRow kCurveSummary[] = {
    item("EchoCurvePoints"),   item("echoCurveWidth"),    item("FidPosition"),
    item("BlockPosition"),     item("LevelPosition"),     item("IfcLevelPosition"),
    item("SensorRefPosition"), item("EOPPosition"),       item("g_LevelOffset"),
    item("LevelThreshold"),    item("IfcLevelThreshold"), item("EOPThreshold"),
};
constexpr ItemRow kWaveformSelect[] = {item("WaveformSelect")};
constexpr ItemRow kUserPassword[] = {item("UserPassword")};

// ---- signal detection and calibration (151 to 179) ------------------------------------------

constexpr ItemRow kFiducialType[] = {item("FiducialType")};
constexpr ItemRow kThreshold[] = {item("Threshold")};
constexpr ItemRow kWindow[] = {item("Window")};
constexpr ItemRow kFidGain[] = {item("Fid_Gain")};
// 159 and 160: one device value, transaction 1 for the parameter, 2 for the password check.
constexpr ItemRow kSensitivity[] = {item("Sensitivity")};
constexpr ItemRow kSensitivityTest[] = {item("Sensitivity_test")};
constexpr TransactionRow kReadSensitivity[] = {{1, {}, kSensitivity}, {2, {}, kSensitivityTest}};
constexpr TransactionRow kSetSensitivity[] = {{1, kSensitivity, kSensitivity},
                                              {2, kSensitivityTest, kSensitivityTest}};
constexpr ItemRow kCorvaneSSN[] = {item("CorvaneSSN")};
constexpr ItemRow kTrims[] = {item("Trim4mA"), item("Trim20mA")};
constexpr ItemRow kConversionFactor[] = {item("ConversionFactor")};
constexpr ItemRow kScaleOffset[] = {item("ScaleOffset")};
constexpr ItemRow kInitials[] = {item("Initials")};
constexpr ItemRow kEnteredPassword[] = {item("EnteredPassword")};
constexpr ItemRow kSteamFactor[] = {item("SteamFactor")};
constexpr ItemRow kTargOperMode[] = {item("TargOperMode")};
constexpr ItemRow kTargetCalValue[] = {item("TargetCalValue")};
constexpr ItemRow kTargetTicks[] = {item("TargetTicks")};
constexpr ItemRow kTargetAmpl[] = {item("TargetAmpl")};
constexpr ItemRow kFirmwareVersion[] = {item("FirmwareVersion")};

// ---- thresholds, compensation and diagnostics (180 to 204) ----------------------------------

constexpr ItemRow kBlockingDist[] = {item("BlockingDist")};
constexpr ItemRow kNegThreshAmpl[] = {item("NegThreshAmpl")};
constexpr ItemRow kPosThreshAmpl[] = {item("PosThreshAmpl")};
constexpr ItemRow kIfcThreshAmpl[] = {item("IfcThreshAmpl")};
constexpr ItemRow kIfcThreshold[] = {item("IfcThreshold")};
constexpr ItemRow kUprDielectric[] = {item("UprDielectric")};
constexpr ItemRow kCompMode[] = {item("CompMode")};
constexpr ItemRow kMZq3Corr[] = {item("MZq3_Corr")};
constexpr ItemRow kFidTicks[] = {item("FidTicks")};
constexpr ItemRow kUprLvlTicks[] = {item("UprLvlTicks")};
constexpr ItemRow kIfcLvlTicks[] = {item("IfcLvlTicks")};
constexpr ItemRow kIfcMedium[] = {item("IfcMedium")};
constexpr ItemRow kFidSpread[] = {item("FidSpread")};
constexpr ItemRow kSignal[] = {item("Signal")};
constexpr ItemRow kElecTemp[] = {item("ElecTemp")};
constexpr ItemRow kMaxTemp[] = {item("MaxTemp")};
constexpr ItemRow kMinTemp[] = {item("MinTemp")};

// ---- resets, safety zone, factory values, history and set points (205 to 224) ---------------

constexpr ItemRow kSZFault[] = {item("SZFault")};
constexpr ItemRow kSZHeight[] = {item("SZHeight")};
constexpr ItemRow kSZHysteresis[] = {item("SZHysteresis")};
constexpr ItemRow kStrapTblLength[] = {item("StrapTblLength")};
constexpr ItemRow kFactoryParam1[] = {item("Factory_Param1")};
constexpr ItemRow kFactoryParam2[] = {item("Factory_Param2")};
// Each unit code follows the value it qualifies.
constexpr ItemRow kStatusAndTime[] = {item("Status_event"), item("RunTime"), item("Runtime_units")};
constexpr ItemRow kEarlierEvent[] = {item("Status_event_local"), item("Time_Occurred"),
                                     item("Occurred_units"), item("Duration"),
                                     item("Duration_units")};
// The writes send the 20 mA value first (143 reads the 4 mA values first).
constexpr ItemRow kLevelSetPoints[] = {item("lvl_set20mA"), item("lvl_set4mA")};
constexpr ItemRow kVolumeSetPoints[] = {item("vol_set20mA"), item("vol_set4mA")};

// ---- the strapping table (234 to 253) -------------------------------------------------------

// Pair k (0-based) carries points 2k + 1 and 2k + 2, each level followed by its volume.
constexpr auto kStrappingItems = [] {
  std::array<std::array<ItemRow, 4>, 10> pairs{};
  for (std::size_t k = 0; k < 10; ++k)
    for (std::size_t j = 0; j < 2; ++j) {
      pairs[k][2 * j] = item(kRun<"LvlPt", 1, 20, 2>[2 * k + j]);
      pairs[k][2 * j + 1] = item(kRun<"VolPt", 1, 20, 2>[2 * k + j]);
    }
  return pairs;
}();
constexpr auto kStrappingWrites = [] {
  std::array<std::array<TransactionRow, 1>, 10> t{};
  for (std::size_t k = 0; k < 10; ++k) t[k][0] = {0, kStrappingItems[k], kStrappingItems[k]};
  return t;
}();
constexpr auto kStrappingReads = [] {
  std::array<std::array<TransactionRow, 1>, 10> t{};
  for (std::size_t k = 0; k < 10; ++k) t[k][0] = {0, {}, kStrappingItems[k]};
  return t;
}();

}  // namespace

constexpr CommandRecord kCmd129 = readOf<kProbeModel>(129);
constexpr CommandRecord kCmd130 = writeOf<kProbeModel>(130, kSelectionWrite);
constexpr CommandRecord kCmd131 = readOf<kProbeLength>(131);
constexpr CommandRecord kCmd132 = writeOf<kProbeLength>(132, kNumberWrite);
constexpr CommandRecord kCmd133 = readOf<kLevelOffset>(133);
constexpr CommandRecord kCmd134 = writeOf<kLevelOffset>(134, kNumberWrite);
constexpr CommandRecord kCmd135 = readOf<kDielRange>(135);
constexpr CommandRecord kCmd136 = writeOf<kDielRange>(136, kSelectionWrite);
constexpr CommandRecord kCmd137 = readOf<kProbeMount>(137);
constexpr CommandRecord kCmd138 = writeOf<kProbeMount>(138, kSelectionWrite);
constexpr CommandRecord kCmd139 = readOf<kTrimLevel>(139);
constexpr CommandRecord kCmd140 = writeOf<kTrimLevel>(140, kNumberWrite);
constexpr CommandRecord kCmd141 = readOf<kMeasType>(141);
constexpr CommandRecord kCmd142 = writeOf<kMeasType>(142, kSelectionWrite);
constexpr CommandRecord kCmd143 = readOf<kSetPoints>(143);
constexpr CommandRecord kCmd144{144, ddcoTWrite, kSetSysfault, kSelectionWrite};
constexpr CommandRecord kCmd145{145, ddcoTRead, kReadEcho, kEchoCodes};
constexpr CommandRecord kCmd146 = readOf<kCurveSummary>(146);
constexpr CommandRecord kCmd147 = readOf<kWaveformSelect>(147);
constexpr CommandRecord kCmd148 = writeOf<kWaveformSelect>(148, kSelectionWrite);
constexpr CommandRecord kCmd149 = readOf<kUserPassword>(149);
constexpr CommandRecord kCmd150 = writeOf<kUserPassword>(150, kUserPasswordWrite);

constexpr CommandRecord kCmd151 = readOf<kFiducialType>(151);
constexpr CommandRecord kCmd152 = writeOf<kFiducialType>(152, kSelectionWrite);
constexpr CommandRecord kCmd153 = readOf<kThreshold>(153);
constexpr CommandRecord kCmd154 = writeOf<kThreshold>(154, kSelectionWrite);
constexpr CommandRecord kCmd155 = readOf<kWindow>(155);
constexpr CommandRecord kCmd156 = writeOf<kWindow>(156, kNumberWrite);
constexpr CommandRecord kCmd157 = readOf<kFidGain>(157);
constexpr CommandRecord kCmd158 = writeOf<kFidGain>(158, kNumberWrite);
constexpr CommandRecord kCmd159{159, ddcoTRead, kReadSensitivity, kOnlySuccess};
constexpr CommandRecord kCmd160{160, ddcoTWrite, kSetSensitivity, kNumberWrite};
constexpr CommandRecord kCmd161 = readOf<kCorvaneSSN>(161);
constexpr CommandRecord kCmd162 = writeOf<kCorvaneSSN>(162, kTextWrite);
constexpr CommandRecord kCmd163 = readOf<kTrims>(163);
constexpr CommandRecord kCmd165 = readOf<kConversionFactor>(165);
constexpr CommandRecord kCmd166 = writeOf<kConversionFactor>(166, kNumberWrite);
constexpr CommandRecord kCmd167 = readOf<kScaleOffset>(167);
constexpr CommandRecord kCmd168 = writeOf<kScaleOffset>(168, kNumberWrite);
constexpr CommandRecord kCmd169 = readOf<kInitials>(169);
constexpr CommandRecord kCmd170 = writeOf<kInitials>(170, kTextWrite);
constexpr CommandRecord kCmd171 = writeOf<kEnteredPassword>(171, kEnteredPasswordWrite);
constexpr CommandRecord kCmd172 = readOf<kSteamFactor>(172);
constexpr CommandRecord kCmd173 = readOf<kTargOperMode>(173);
constexpr CommandRecord kCmd174 = writeOf<kTargOperMode>(174, kTargetModeWrite);
constexpr CommandRecord kCmd175 = readOf<kTargetCalValue>(175);
constexpr CommandRecord kCmd176 = writeOf<kTargetCalValue>(176, kTargetValueWrite);
constexpr CommandRecord kCmd177 = readOf<kTargetTicks>(177);
constexpr CommandRecord kCmd178 = readOf<kTargetAmpl>(178);
constexpr CommandRecord kCmd179 = readOf<kFirmwareVersion>(179);

constexpr CommandRecord kCmd180 = readOf<kBlockingDist>(180);
constexpr CommandRecord kCmd181 = writeOf<kBlockingDist>(181, kNumberWrite);
constexpr CommandRecord kCmd182 = readOf<kNegThreshAmpl>(182);
constexpr CommandRecord kCmd183 = writeOf<kNegThreshAmpl>(183, kNumberWrite);
constexpr CommandRecord kCmd184 = readOf<kPosThreshAmpl>(184);
constexpr CommandRecord kCmd185 = writeOf<kPosThreshAmpl>(185, kNumberWrite);
constexpr CommandRecord kCmd186 = readOf<kIfcThreshAmpl>(186);
constexpr CommandRecord kCmd187 = writeOf<kIfcThreshAmpl>(187, kNumberWrite);
constexpr CommandRecord kCmd188 = readOf<kIfcThreshold>(188);
constexpr CommandRecord kCmd189 = writeOf<kIfcThreshold>(189, kSelectionWrite);
constexpr CommandRecord kCmd190 = readOf<kUprDielectric>(190);
constexpr CommandRecord kCmd191 = writeOf<kUprDielectric>(191, kNumberWrite);
constexpr CommandRecord kCmd192 = readOf<kCompMode>(192);
constexpr CommandRecord kCmd193 = writeOf<kCompMode>(193, kSelectionWrite);
constexpr CommandRecord kCmd194 = readOf<kMZq3Corr>(194);
constexpr CommandRecord kCmd195 = writeOf<kMZq3Corr>(195, kNumberWrite);
constexpr CommandRecord kCmd196 = readOf<kFidTicks>(196);
constexpr CommandRecord kCmd197 = readOf<kUprLvlTicks>(197);
constexpr CommandRecord kCmd198 = readOf<kIfcLvlTicks>(198);
constexpr CommandRecord kCmd199 = readOf<kIfcMedium>(199);
constexpr CommandRecord kCmd200 = readOf<kFidSpread>(200);
constexpr CommandRecord kCmd201 = readOf<kSignal>(201);
constexpr CommandRecord kCmd202 = readOf<kElecTemp>(202);
constexpr CommandRecord kCmd203 = readOf<kMaxTemp>(203);
constexpr CommandRecord kCmd204 = readOf<kMinTemp>(204);

constexpr CommandRecord kCmd205{205, ddcoTCommand, kNoData, kRestricted};
constexpr CommandRecord kCmd206{206, ddcoTCommand, kNoData, kRestricted};
constexpr CommandRecord kCmd207 = readOf<kSZFault>(207);
constexpr CommandRecord kCmd208 = writeOf<kSZFault>(208, kSelectionWrite);
constexpr CommandRecord kCmd209 = readOf<kSZHeight>(209);
constexpr CommandRecord kCmd210 = writeOf<kSZHeight>(210, kNumberWrite);
constexpr CommandRecord kCmd211 = readOf<kSZHysteresis>(211);
constexpr CommandRecord kCmd212 = writeOf<kSZHysteresis>(212, kNumberWrite);
constexpr CommandRecord kCmd213 = readOf<kStrapTblLength>(213);
constexpr CommandRecord kCmd214 = readOf<kFactoryParam1>(214);
constexpr CommandRecord kCmd215 = writeOf<kFactoryParam1>(215, kNumberWrite);
constexpr CommandRecord kCmd216 = readOf<kFactoryParam2>(216);
constexpr CommandRecord kCmd217 = writeOf<kFactoryParam2>(217, kNumberWrite);
constexpr CommandRecord kCmd218 = readOf<kStatusAndTime>(218);
constexpr CommandRecord kCmd220 = readOf<kEarlierEvent>(220, kEarlierEventCodes);
constexpr CommandRecord kCmd222{222, ddcoTCommand, kNoData, kRestricted};
constexpr CommandRecord kCmd223 = writeOf<kLevelSetPoints>(223, kSetPointWrite);
constexpr CommandRecord kCmd224 = writeOf<kVolumeSetPoints>(224, kSetPointWrite);

// Pair k is written by 254 - 2k and read by 255 - 2k (k from 1).
constexpr std::array<CommandRecord, 10> kStrappingWrite = [] {
  std::array<CommandRecord, 10> c{};
  for (std::size_t k = 0; k < 10; ++k)
    c[k] = {std::int16_t(252 - 2 * k), ddcoTWrite, kStrappingWrites[k], kStrappingWriteCodes};
  return c;
}();
constexpr std::array<CommandRecord, 10> kStrappingRead = [] {
  std::array<CommandRecord, 10> c{};
  for (std::size_t k = 0; k < 10; ++k)
    c[k] = {std::int16_t(253 - 2 * k), ddcoTRead, kStrappingReads[k], kOnlySuccess};
  return c;
}();

}  // namespace Vireo3xR2
