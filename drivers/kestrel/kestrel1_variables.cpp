// The model's variables, in DD order: the catalogue, the records of the model's own 49 variables
// with the rules that follow other variables, the validity of every variable, and the variables
// whose attributes are those of the Kestrel R2, the Vireo 3x R2 and the Heron.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_catalogue.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The Kestrel R2's variables less those of its flow and totalizers, its vessel shapes and
// strapping table, its alternative units and a few others this revision lacks; the level's and
// the volume's trends stand before their values.
constexpr auto kVariableNames =
    exchanged(without<437>(KestrelR2::kVariableNames,
                           join(names({"flow_units",
                                       "var_local_TankHeight_or_Range_max_value",
                                       "flow_value",
                                       "flow_value_Trend",
                                       "head_value",
                                       "totalizerNR_value",
                                       "totalizerR_value",
                                       "totalizerR_mode",
                                       "totalizer_units",
                                       "totalizerNR_mult",
                                       "totalizerR_mult",
                                       "totalizerNR_places",
                                       "totalizerR_places",
                                       "totalizerNR_time",
                                       "totalizerR_time",
                                       "flow_upper_sensor_limit",
                                       "flow_lower_sensor_limit",
                                       "flow_minimum_span",
                                       "flow_set4mA",
                                       "flow_set20mA",
                                       "Range",
                                       "vessel_type",
                                       "radius",
                                       "ellipse_height",
                                       "conical_height",
                                       "width",
                                       "length",
                                       "ellipse_end",
                                       "flow_element",
                                       "crest_length",
                                       "factor_K",
                                       "factor_L",
                                       "factor_C",
                                       "factor_n",
                                       "ref_dist",
                                       "max_flow",
                                       "max_head",
                                       "low_flow_cutoff",
                                       "ESIZTop",
                                       "ESIZBtm",
                                       "flow_tbl_type"}),
                                kRun<"HeadFlowPt", 1, 20, 2>, kRun<"FlowPt", 1, 20, 2>,
                                names({"UnitDummy", "LevelUnitAlternate", "VolumeUnitAlternate",
                                       "FlowUnitAlternate", "Current_status_hist"}))),
              {{"level", "level_Trend"}, {"volume_value", "volume_value_Trend"}});
static_assert(kVariableNames.size() == 437);

// ---- the history's status events ------------------------------------------------------------

constexpr auto R = Handling::ReadOnly;
constexpr auto Dev = ddvCDevice, Diag = ddvCDiagnostic, D = ddvCDynamic;

// The status event codes of the history: 32 and 41 both read "Unknown".
constexpr EnumRow kEventCodes[] = {
    {0, "OK", ""},
    {1, "System Code", ""},
    {2, "Warning 1", ""},
    {3, "Rate Of Change", ""},
    {4, "Elec Temp Low", ""},
    {5, "Elec Temp High", ""},
    {6, "Warning 2", ""},
    {7, "Echo Rej Insf", ""},
    {8, "Echo Rej Disable", ""},
    {9, "Echo Rej Invl", ""},
    {10, "Echo Rej Crpt", ""},
    {11, "No Echo Rej", ""},
    {12, "Warning 3", ""},
    {13, "LowVDC@20mA", ""},
    {14, "Warning 4", ""},
    {15, "Initializing", ""},
    {16, "Fault 1", ""},
    {17, "Hi Volume Alrm", ""},
    {18, "Fault 2", ""},
    {19, "Echo Lost", ""},
    {20, "Safe Zone Alrm", ""},
    {21, "Fault 3", ""},
    {22, "Loop Failure", ""},
    {23, "RF Brd Failure", ""},
    {24, "Cnfg Conflict", ""},
    {25, "Fault 4", ""},
    {26, "Dflt Strap Tbl", ""},
    {27, "Dflt Parm HART", ""},
    {28, "Dflt Parm I/O", ""},
    {29, "Dflt Parm Adv", ""},
    {30, "Dflt Parm Sys", ""},
    {31, "Dflt Parm Fact", ""},
    {32, "Unknown", ""},
    {33, "Target Uncertain", ""},
    {34, "Peaks Low", ""},
    {35, "Peaks High", ""},
    {36, "Info 1", ""},
    {37, "Distance Jump", ""},
    {38, "High Rate", ""},
    {39, "High Scatter", ""},
    {40, "No Target Found", ""},
    {41, "Unknown", ""},
    {42, "BC Init", ""},
    {43, "BC Level", ""},
    {44, "BC Empty", ""},
    {45, "BC Full", ""},
    {46, "BC Echo Miss", ""},
    {47, "BC Echo Lost", ""},
    {48, "BC Restart", ""},
    {49, "BC Spare 2", ""},
    {50, "BC Unknown", ""},
};
static_assert(std::size(kEventCodes) == 51);

constexpr std::string_view kEventHelp = "Describes a fault,warning or informational event.";
constexpr std::string_view kCopyStatusEvent[] = {"copy_status_event_value"};
constexpr VarRecord kStatusEvent{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .classes = Dev,
                                 .handling = R,
                                 .label = "Dev. Status",
                                 .help = kEventHelp,
                                 .enumerators = kEventCodes,
                                 .postReadActions = kCopyStatusEvent,
                                 .alsoClass = Diag};
constexpr VarRecord kStatusEventLocal{.kind = ddvTEnumerator,
                                      .size = 2,
                                      .handling = R,
                                      .label = "Dev. Status",
                                      .help = kEventHelp,
                                      .enumerators = kEventCodes};
// A slot's status is labelled by the number its own marker holds.
constexpr VarRecord kSlotStatus{.kind = ddvTEnumerator,
                                .size = 2,
                                .handling = R,
                                .help = kEventHelp,
                                .enumerators = kEventCodes,
                                .rule = &historySlotLabel};

// ---- device status and diagnostics ------------------------------------------------------------

constexpr OutputClass kVariableOutOfLimits[] = {{ddosCDV, false, true}};
constexpr OutputClass kOutputSaturated[] = {{ddosCAO, false, true}};
constexpr OutputClass kOutputFixed[] = {{ddosCAO, true, false}};
constexpr enumDDStatusOtherType kMoreKinds[] = {ddsoTMore};
constexpr enumDDStatusOtherType kMiscKinds[] = {ddsoTMisc};
constexpr enumDDStatusOtherType kChangedKinds[] = {ddsoTMisc, ddsoTIgnoreInHandheld};
constexpr BitStatus kOutOfLimits{.outputs = kVariableOutOfLimits};
constexpr BitStatus kSaturated{.outputs = kOutputSaturated};
constexpr BitStatus kFixed{.outputs = kOutputFixed};
constexpr BitStatus kMore{.others = kMoreKinds};
constexpr BitStatus kMisc{.others = kMiscKinds};
constexpr BitStatus kChanged{.others = kChangedKinds};

constexpr EnumRow kDeviceStatusBits[] = {
    {0x01,
     "Process applied to the primary variable is outside the operating limits of the field "
     "device|fr|Variable primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des "
     "Arbeitsbereiches des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno "
     "opere-thinngurimiltutowo koeteimasu",
     "", &kOutOfLimits},
    {0x02,
     "Process applied to the non-primary variable is outside the operating limits of the field "
     "device|fr|Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des "
     "Arbeitsbereiches des Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno "
     "opere-thinngurimiltutowo koeteimasu",
     "", &kOutOfLimits},
    {0x04,
     "Analog output 1 and its digital representation are outside the operating range limits, "
     "and not responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der "
     "digitale Wert sind außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|"
     "anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, "
     "nyuuryokuni outousimasenn",
     "", &kSaturated},
    {0x08,
     "Analog output 1 and its digital representation are in fixed mode, and not responsive to "
     "input changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert "
     "sind auf Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to "
     "dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
     "", &kFixed},
    {0x10,
     "Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat "
     "mehr Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     "", &kMore},
    {0x20,
     "A reset or self test of the field device has occurred, or power has been removed and "
     "reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, "
     "bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, "
     "denngennwo irenaositekudasai",
     "", &kMisc},
    {0x40,
     "A modification has been made to the configuration of the field device|fr|La configuration "
     "a changé|de|Feldgerät Konfiguration wurde verändert",
     "", &kChanged},
    {0x80,
     "Field device has malfunctioned due to a hardware error or failure|fr|Mauvais "
     "fonctionnement instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|"
     "fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
     "", &kMore}};

constexpr enumDDStatusOtherType kHardwareSelf[] = {ddsoTHardware, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kSoftwareSelf[] = {ddsoTSoftware, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kHardwareUncorrectable[] = {ddsoTHardware, ddsoTUncorrectable};
constexpr enumDDStatusOtherType kHardwareCorrectable[] = {ddsoTHardware, ddsoTCorrectable};
constexpr enumDDStatusOtherType kSoftwareUncorrectable[] = {ddsoTSoftware, ddsoTUncorrectable};
constexpr enumDDStatusOtherType kSoftwareCorrectable[] = {ddsoTSoftware, ddsoTCorrectable};
constexpr enumDDStatusOtherType kProcessCorrectable[] = {ddsoTProcess, ddsoTCorrectable};
constexpr enumDDStatusOtherType kMiscSelf[] = {ddsoTMisc, ddsoTSelfCorrecting};
constexpr BitStatus kHwSelf{.others = kHardwareSelf};
constexpr BitStatus kSwSelf{.others = kSoftwareSelf};
constexpr BitStatus kHwFatal{.others = kHardwareUncorrectable};
constexpr BitStatus kHwFixable{.others = kHardwareCorrectable};
constexpr BitStatus kSwFatal{.others = kSoftwareUncorrectable};
constexpr BitStatus kSwFixable{.others = kSoftwareCorrectable};
constexpr BitStatus kProcessFixable{.others = kProcessCorrectable};
constexpr BitStatus kMiscPassing{.others = kMiscSelf};

constexpr EnumRow kFaultBits[] = {
    {0x8000, "Dflt Parm Fact",
     "Non-volatile memory failure - Factory Config parameters defaulted; consult Factory if "
     "problem persists.",
     &kHwSelf},
    {0x4000, "Dflt Parm Sys",
     "Non-volatile memory failure - System Config parameters defaulted; consult Factory if "
     "problem persists.",
     &kSwSelf},
    {0x2000, "Dflt Parm Adv",
     "Non-volatile memory failure - Advanced Config parameters defaulted; consult Factory if "
     "problem persists.",
     &kHwSelf},
    {0x1000, "Dflt Parm I/O",
     "Non-volatile memory failure - I/O Config parameters defaulted; consult Factory if problem "
     "persists.",
     &kHwSelf},
    {0x0800, "Dflt Parm HART",
     "Non-volatile memory failure - HART parameters defaulted; consult Factory if problem "
     "persists.",
     &kHwSelf},
    {0x0400, "Dflt Strap Tbl",
     "Non-volatile memory failure - Strapping Table parameters defaulted; consult Factory if "
     "problem persists.",
     &kHwSelf},
    {0x0200, "Fault 4", "Fault 4 - consult Factory.", &kHwFatal},
    {0x0100, "Cnfg Conflict",
     "Configuration conflict. Measurement Type and PV isselections are incompatible.", &kHwFatal},
    {0x0080, "RF Brd Failure",
     "Ramp interval out of tolerance; consult Factory if problem persists.", &kHwFatal},
    {0x0040, "Loop Failure",
     "The actual current generated in the 4 - 20 mA loop differs significantly (> 10%) from the "
     "intended loop current.",
     &kHwFatal},
    {0x0020, "Fault 3", "Fault 3 - consult Factory.", &kHwFatal},
    {0x0010, "Safe Zone Alrm",
     "The measured level has risen to within the Safe Zone Height below the Blocking Distance.",
     &kHwFatal},
    {0x0008, "Echo Lost",
     "No valid echo from the liquid surface has been received for a period exceeding the Echo "
     "Loss Delay.",
     &kHwFixable},
    {0x0004, "Fault 2", "Fault 2 - consult Factory.", &kHwFatal},
    {0x0002, "Hi Volume Alrm",
     "The measured level exceeds the highest level in the strapping table by more than 5%, or "
     "the applicable range of the equations / data sets involved.",
     &kHwFixable},
    {0x0001, "Fault 1", "Fault 1 - consult Factory.", &kHwFatal}};
// No warning has the bit 0x8000.
constexpr EnumRow kWarningBits[] = {
    {0x4000, "Initializing", "Unit is initializing.", &kHwFixable},
    {0x2000, "Warning 4", "Warning 4 - consult Factory", &kSwFatal},
    {0x1000, "LowVDC@20mA",
     "The transmitter's minimum voltage requirement may not be met when the loop is driven to "
     "20 mA.",
     &kHwFixable},
    {0x0800, "Warning 3", "Warning 3 - consult Factory", &kSwFatal},
    {0x0400, "No Echo Rej", "No Echo Rejection Curve Saved.", &kSwFatal},
    {0x0200, "Echo Rej Crpt", "Stored Echo Rejection Profile corrupt.", &kProcessFixable},
    {0x0100, "Echo Rej Invl", "Stored Echo Rejection Profile has been invalidated.",
     &kProcessFixable},
    {0x0080, "Echo Rej Disable", "Stored Echo Rejection Profile disabled.", &kProcessFixable},
    {0x0040, "Echo Rej Insf", "Stored Echo Rejection Profile insufficient.", &kProcessFixable},
    {0x0020, "Warning 2", "Warning 2 - consult Factory", &kSwFatal},
    {0x0010, "Elec Temp High",
     "The transmitter temperature is higher than the specification limit of 80°C.", &kSwFatal},
    {0x0008, "Elec Temp Low",
     "The transmitter temperature is lower than the specification limit of -40°C.", &kMiscPassing},
    {0x0004, "Rate Of Change", "Excessive Rate of Level Change.", &kProcessFixable},
    {0x0002, "Warning 1", "Warning 1 - consult Factory", &kSwFatal},
    {0x0001, "System Code",
     "Unexpected but non-fatal software event has occurred.  If warning recurs frequently, "
     "consult the factory.",
     &kSwFixable}};
constexpr EnumRow kInformationalBits[] = {
    {0x80, "No Target Found", "No Target Found", &kHwFixable},
    {0x40, "High Scatter", "High Scatter", &kHwFixable},
    {0x20, "High Rate", "High Rate", &kHwFixable},
    {0x10, "Distance Jump", "Distance Jump", &kHwFixable},
    {0x08, "Info 1", "Info 1 - consult Factory.", &kHwFixable},
    {0x04, "Peaks High", "Peaks High", &kHwFixable},
    {0x02, "Peaks Low", "Peaks Low", &kHwFixable},
    {0x01, "Target Uncertain", "Target Uncertain", &kHwFixable}};

// The header's device-state code: 0, the faults' texts from 16 down to 1, the warnings' from 31
// down to 17 (a bit numbered n is code n + 1, or n + 17 for a warning).
constexpr auto kHeaderCodes = [] {
  std::array<EnumRow, 32> rows{};
  rows[0] = {0, "OK", ""};
  std::size_t at = 1;
  for (const EnumRow& fault : kFaultBits)
    rows[at++] = {std::countr_zero(static_cast<unsigned>(fault.value)) + 1, fault.description, ""};
  for (const EnumRow& warning : kWarningBits)
    rows[at++] = {std::countr_zero(static_cast<unsigned>(warning.value)) + 17, warning.description,
                  ""};
  return rows;
}();

constexpr VarRecord statusWord(std::int16_t size, std::string_view label,
                               std::optional<std::string_view> help,
                               std::span<const EnumRow> bits) {
  return {.kind = ddvTBitEnumerator,
          .size = size,
          .classes = Dev,
          .handling = R,
          .label = label,
          .help = help,
          .enumerators = bits,
          .alsoClass = Diag,
          .thirdClass = D};
}
constexpr VarRecord kDeviceStatus{
    .kind = ddvTBitEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .handling = R,
    .label = "Device Status",
    .help =
        "Field Device Status- Data indicating that the Field Device has detected condition(s) "
        "in the Field Device relating to: its hardware / the validity of a variable / its "
        "operating status / an internal process.|fr|Etat d'instrument- Données indiquant que "
        "l'instrument a détecté, à son niveau, une ou plusieurs conditions relatives à son "
        "module électronique / à la validité d'une variable / à son état de fonctionnement / "
        "à un processus interne.|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät "
        "Zustandsveränderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die "
        "Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner Prozeß.|kt|"
        "fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / "
        "opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo "
        "hyouzisimasu.",
    .enumerators = kDeviceStatusBits,
    .alsoClass = D,
    .thirdClass = Diag};
constexpr VarRecord kFaults = statusWord(
    2, "Faults",
    "Faults indicate a defect or failure of the device or other conditions that preclude "
    "reliable measurement. Currently occurring conditions can be viewed from the Present Status "
    "menu; historical information can be viewed from the History menu.",
    kFaultBits);
constexpr VarRecord kWarnings = statusWord(
    2, "Warnings",
    "Warning messages indicate conditions that are not fatal but may affect measurement. "
    "Currently occurring conditions can be viewed from the Status menu; historical information "
    "can be viewed from the Diagnostic Info menu.",
    kWarningBits);
constexpr VarRecord kInformational = statusWord(1, "Informational", {}, kInformationalBits);
constexpr VarRecord kHeaderLed{.kind = ddvTEnumerator,
                               .size = 1,
                               .handling = Handling::Untouched,
                               .label = "Device Status",
                               .enumerators = kHeaderCodes,
                               .rule = &handlingByLedSetting};

// The measured value of the header: a volume, valid only while the measurement gives one (type
// 1, level and volume); no decimals for cubic inches and millilitres, one else.
constexpr auto validWhileVolume = &validWhen<"measure_type", 1, 1>;
std::string_view headerFormat(const Context& c) {
  const plat::Variant unit = readValue(c, "header_unit");
  for (std::int32_t code : {112, 40, 41})
    if (equalsCode(unit, code)) return ".1f";
  for (std::int32_t code : {113, 241})
    if (equalsCode(unit, code)) return ".0f";
  return ".1f";
}
constexpr VarRecord kHeaderMeasValue{.kind = ddvTFloat,
                                     .handling = R,
                                     .displayRule = &headerFormat,
                                     .label = "Volume",
                                     .validity = validWhileVolume};

// ---- assignments, units and outputs ----------------------------------------------------------

constexpr auto W = Handling::WriteOnly, RW = Handling::ReadWrite, Keep = Handling::Untouched;
constexpr auto C = ddvCCorrection, P = ddvCComputation, I = ddvCInput;

constexpr EnumRow kPrimaryKinds[] = {{0, "Level", ""}, {1, "Volume", ""}};
constexpr EnumRow kVariableKinds[] = {
    {0, "Level", ""}, {1, "Volume", ""}, {2, "Distance", ""}, {3, "Echo Strength", ""}};
constexpr VarRecord variableCode(std::string_view label, std::string_view help,
                                 std::span<const EnumRow> kinds) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCHart,
          .handling = Keep,
          .label = label,
          .help = help,
          .enumerators = kinds};
}
constexpr VarRecord kPrimaryCode = variableCode(
    "PV is",
    "Primary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index "
    "primaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
    "d'instrument correspond la variable dynamique primaire.|de|Erster Index in der Aufstellung "
    "dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines "
    "Feldgerätes eingetragen wurde als erste dynamische Variable.",
    kPrimaryKinds);
constexpr VarRecord kSecondaryCode = variableCode(
    "SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha",
    "Secondary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|"
    "Index secondaire de groupe de variables dynamiques- Index indiquant à quelle variable "
    "dynamique d'instrument correspond la variable dynamique secondaire.|de|Zweiter Index in der "
    "Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable "
    "eines Feldgerätes eingetragen wurde als zweite dynamische Variable.",
    kVariableKinds);
constexpr VarRecord kTertiaryCode = variableCode(
    "TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha",
    "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Tertiary Variable dynamic variable.|fr|"
    "Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable "
    "dynamique d'instrument correspond la variable dynamique tertiaire.|de|Dritter Index in der "
    "Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable "
    "eines Feldgerätes eingetragen wurde als dritte dynamische Variable.",
    kVariableKinds);
constexpr VarRecord kFourthCode = variableCode(
    "4V is|fr|Var 4 est|de|4V ist|kt|4.b.V.e.ha",
    "Fourth Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Fourth Variable dynamic variable.|fr|Index "
    "quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
    "d'instrument correspond la variable dynamique quatrième.|de|Vierter Index in der "
    "Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable "
    "eines Feldgerätes eingetragen wurde als vierte dynamische Variable.",
    kVariableKinds);

constexpr std::string_view kGallonsHelp = "Gallons|fr|Gallons|de|Gallonen|kt|garonn";
constexpr std::string_view kLitresHelp = "Liters|fr|Litres|de|Liter|kt|riltuta-";
constexpr EnumRow kPvUnits[] = {
    {47, "in", "Inches|fr|Pouces|de|Inch|kt|innti"},
    {48, "cm", "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-ta-"},
    {45, "m", "Meters|fr|Mètres|de|Meter|kt|me-ta-"},
    {44, "ft", "Feet|fr|Pieds|de|Fuß|kt|fwi-to"},
    {40, "g", kGallonsHelp},
    {41, "l", kLitresHelp}};
constexpr VarRecord kPvDigitalUnits{.kind = ddvTEnumerator,
                                    .size = 1,
                                    .classes = I,
                                    .handling = R,
                                    .label = "Units",
                                    .enumerators = kPvUnits};
constexpr EnumRow kVolumeUnits[] = {{40, "gal|de|Gal|kt|.b.gal.e.", kGallonsHelp},
                                    {41, "L|fr|L|de|l|kt|.b.L.e.", kLitresHelp}};
constexpr VarRecord kVolumeUnitsRecord{.kind = ddvTEnumerator,
                                       .size = 1,
                                       .classes = I,
                                       .handling = RW,
                                       .label = "Volume Units",
                                       .help = "Select units of measurement for volume output.",
                                       .enumerators = kVolumeUnits};

// The primary variable is a level or a volume; the label also names a distance.
ComPtr<_CVariable> primaryValueLabel(const Context& c, _CVariable* v) {
  v->Label("");
  const auto is = [&](std::int32_t code) {
    return equalsCode(readValue(c, "primary_variable_code"), code);
  };
  v->Label(is(0) ? "Level" : is(2) ? "Distance" : is(1) ? "Volume" : "Unknown");
  return v;
}
constexpr VarRecord kPvDigitalValue{.kind = ddvTFloat,
                                    .classes = C,
                                    .handling = R,
                                    .displayRule = &primaryValueFormat,
                                    .help = "",
                                    .rule = &primaryValueLabel,
                                    .alsoClass = D};

// The level and distance trends run from 0 to the tank's height, the volume's to the larger set
// point.
ComPtr<_CVariable> upToTankHeight(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  t->MinValues(0, plat::Variant(static_cast<std::int16_t>(0)));
  t->MaxValues(0, readValue(c, "TankHeight2"));
  return v;
}
constexpr std::string_view kUpdateHeader[] = {"update_header"};
constexpr VarRecord kLevelTrend{.kind = ddvTFloat,
                                .classes = I,
                                .handling = R,
                                .displayRule = &levelUnitFormat,
                                .label = "Level",
                                .help = "Level of material in vessel",
                                .rule = &upToTankHeight,
                                .postReadActions = kUpdateHeader,
                                .alsoClass = D};
constexpr VarRecord kDistanceTrend{.kind = ddvTFloat,
                                   .classes = I,
                                   .handling = R,
                                   .displayRule = &levelUnitFormat,
                                   .label = "Distance",
                                   .help = "Distance measurement includes Sensor Offset value.",
                                   .rule = &upToTankHeight,
                                   .alsoClass = D};
constexpr VarRecord kVolumeTrend{.kind = ddvTFloat,
                                 .classes = P,
                                 .handling = R,
                                 .displayRule = &volumeUnitFormat,
                                 .label = "Volume",
                                 .help = "Volume of liquid in vessel.",
                                 .rule = &upToLargerSetPointOf<"vol_set20mA", "vol_set4mA">,
                                 .alsoClass = D};

// ---- tank and measurement ---------------------------------------------------------------------

constexpr EnumRow kMeasureTypes[] = {{0, "Level Only", ""}, {1, "Level and Volume", ""}};
constexpr EnumRow kTankTops[] = {{1, "Flat", ""},
                                 {2, "Horizontal Cylinder", ""},
                                 {3, "Dome", ""},
                                 {4, "Irregular", ""},
                                 {0, "Other", ""}};
constexpr EnumRow kTableTypes[] = {{0, "Linear", "Linear"}};
constexpr EnumRow kResetTypes[] = {{0, "Temperature Reset", ""}, {1, "Safe Zone Alarm Reset", ""},
                                   {2, "Totalizer Reset", ""},   {3, "Configuration Reset", ""},
                                   {4, "Factory Reset", ""},     {5, "History Reset", ""},
                                   {6, "Echo Warning Reset", ""}};
constexpr VarRecord setting(Handling handling, std::string_view label,
                            std::optional<std::string_view> help, std::span<const EnumRow> values) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = Dev,
          .handling = handling,
          .label = label,
          .help = help,
          .enumerators = values};
}
constexpr VarRecord kMeasureType =
    setting(RW, "Measurement Type", "Selection of Measurement Type.", kMeasureTypes);
constexpr VarRecord kTankTop = setting(
    RW, "Tank Top", "Select the metallic tank top structure (choose Other for non-metalic tanks).",
    kTankTops);
// Its highest value is 0: the type keeps the set it has.
constexpr VarRecord kTableType = setting(
    R, "Table Type", "Linear interpolation is performed between table points.", kTableTypes);
constexpr VarRecord kResetType = setting(W, "Reset Type", {}, kResetTypes);

constexpr std::string_view kTankHeightHelp = "Distance from the bottom to the top of tank.";
constexpr std::string_view kSync[] = {"sync1"};
constexpr VarRecord length(enumDDVariableClassType cls, Handling handling, std::string_view label,
                           std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = cls,
          .handling = handling,
          .displayRule = &levelUnitFormat,
          .editRule = &levelUnitFormat,
          .label = label,
          .help = help};
}
constexpr VarRecord kTankHeight = [] {
  VarRecord r = length(Dev, RW, "Tank Height", kTankHeightHelp);
  r.postReadActions = kSync;
  r.postEditActions = kSync;
  return r;
}();
constexpr VarRecord kTankHeight2 = length(Dev, R, "Tank Height", kTankHeightHelp);
constexpr VarRecord kSensorOffset =
    length(Dev, RW, "Sensor Offset",
           "Sensor Offset is the distance (+ or -) from the sensor reference point (bottom of NPT "
           "thread or flange face, top of BSP thread) to the top of the tank.");
constexpr VarRecord kLevelOffset = length(
    Dev, RW, "Level Offset",
    "Level Offset defines an area at the bottom of the vessel where reflections cannot be "
    "measured effectively due to angled bottoms or obstructions. It is the distance from the "
    "bottom of the tank to the lowest valid level reading. Level reading and current output will "
    "never be lower than Level Offset value.");
constexpr VarRecord kPipeId = length(
    I, RW, "Pipe ID",
    "Inside Diameter of standpipe or stillwell pipe. Enter 0 if antenna is not installed in a "
    "pipe.");
constexpr VarRecord kFlowStrapLength{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = Dev,
    .handling = R,
    .label = "Table Length",
    .help =
        "Number of valid level-volume pairs in strapping table.  A level-flow pair is valid "
        "if both values are greater than all preceding level-flow pairs."};
constexpr std::string_view kFactoryHelp =
    "Factory parameter, displayed for diagnostic purposes only.";
constexpr VarRecord factoryNumber(std::string_view label) {
  return {.kind = ddvTInt,
          .size = 2,
          .classes = Dev,
          .handling = RW,
          .displayFormat = "4i",
          .editFormat = "4i",
          .label = label,
          .help = kFactoryHelp};
}
constexpr VarRecord kConversionFactor = factoryNumber("Conversion Factor");
constexpr VarRecord kScaleOffset = factoryNumber("Scale Offset");

constexpr auto kConfigurationAttrs = std::to_array<Binding<_CVariable>>({
    var("primary_variable_code", kPrimaryCode),
    var("secondary_variable_code", kSecondaryCode),
    var("tertiary_variable_code", kTertiaryCode),
    var("fourth_variable_code", kFourthCode),
    var("volume_units", kVolumeUnitsRecord),
    var("level_Trend", kLevelTrend),
    var("volume_value_Trend", kVolumeTrend),
    var("distance_value_Trend", kDistanceTrend),
    var("SensorOffset", kSensorOffset),
    var("LevelOffset", kLevelOffset),
    var("PipeID", kPipeId),
    var("reset_type", kResetType),
    var("measure_type", kMeasureType),
    var("TankTop", kTankTop),
    var("TankHeight", kTankHeight),
    var("TankHeight2", kTankHeight2),
    var("ConversionFactor", kConversionFactor),
    var("ScaleOffset", kScaleOffset),
    var("flow_strap_tbl_length", kFlowStrapLength),
    var("vol_tbl_type", kTableType),
    var("pv_digital_units", kPvDigitalUnits),
    var("pv_digital_value", kPvDigitalValue),
});
static_assert(kConfigurationAttrs.size() == 22);

// Every variable keeps the validity it has but the header's measured value.
constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, 437> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {kVariableNames[i], kVariableNames[i] == "header_meas_value"
                                     ? Procedure<_CVariable>{validWhileVolume}
                                     : &keepVariableValidity};
  return out;
}();

constexpr auto kOwnAttrs = inCatalogueOrder(
    kVariableNames,
    join(bindEach(kRun<"Status_event", 1, 19>, kSlotStatus),
         std::array{var("Status_event", kStatusEvent), var("Status_event_local", kStatusEventLocal),
                    var("device_status", kDeviceStatus), var("xmtr_specific_status_0", kFaults),
                    var("xmtr_specific_status_1", kWarnings), var("diag_info_bits", kInformational),
                    var("header_meas_value", kHeaderMeasValue), var("DTM_Header_LED", kHeaderLed)},
         kConfigurationAttrs));
static_assert(kOwnAttrs.size() == 49);

// ---- the attributes of other models ----------------------------------------------------------

constexpr const auto* kKestrelR2 = &KestrelR2::kVariableBlock.attrs;
// The Vireo 3x R2's, kept in the shared content.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Variables;
constexpr const auto* kHeron = &SharedContent::kHeronVariables;
// A Kestrel R2 variable as the Kestrel R2 binds it: in the shared content for those other
// models bind too (the rejection levels by their echoes' record), else in its own table.
constexpr SharedBinding<_CVariable> entryOf(const std::span<const Binding<_CVariable>>* theirs,
                                            std::string_view name) {
  if (theirs != kKestrelR2) return {name, theirs};
  for (const SharedBinding<_CVariable>& e : SharedContent::kKestrelR2EchoRejectionLevels)
    if (e.name == name) return e;
  if (holdsName(SharedContent::kKestrelR2VariableNames, name))
    return {name, &SharedContent::kKestrelR2Variables};
  return {name, theirs};
}
template <std::size_t N>
constexpr auto sharedEach(const std::span<const Binding<_CVariable>>* theirs,
                          const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = entryOf(theirs, list[i]);
  return out;
}

constexpr auto kVireoEnumerated = join(
    sharedEach(kVireo, join(kRun<"Time_Occurred_real", 1, 19>, kRun<"Occurred_units", 1, 19>,
                            kRun<"Duration_real", 1, 19>, kRun<"Duration_units", 1, 19>,
                            names({"CRV_History_Status_viewer", "Lastreadunit", "Initials",
                                   "Runtime_units", "__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                                   "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion",
                                   "online_flag", "DTM_LED_Handling"}))),
    std::array<SharedBinding<_CVariable>, 2>{{{"Occurred_units", kVireo, "Runtime_units"},
                                              {"Duration_units", kVireo, "Runtime_units"}}});
static_assert(kVireoEnumerated.size() == 88);
constexpr auto kVireoNumeric = sharedEach(
    kVireo, join(kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Marker", 1, 19>,
                 names({"CRV_History_MaxNumberOfEvents", "EventsFound", "Lastread",
                        "transmitter_revision_checked", "local_transmitter_revision",
                        "pv_analog_value", "pv_percent_range"})));
static_assert(kVireoNumeric.size() == 64);
constexpr auto kHeronVariables =
    sharedEach(kHeron, names({"device_id", "RunTime", "Time_Occurred", "Duration"}));
static_assert(kHeronVariables.size() == 4);

constexpr auto kOthers = join(kVireoEnumerated, kVireoNumeric, kHeronVariables);
// Every other variable is the Kestrel R2's, as the Kestrel R2 binds it.
constexpr auto kKestrelR2Variables =
    sharedEach(kKestrelR2, unboundNames<232, _CVariable>(kVariableNames, kOwnAttrs, kOthers));

constexpr auto kShared = join(kKestrelR2Variables, kOthers);
static_assert(kShared.size() == 388);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, kOwnAttrs, kValidity, kShared, {}};

}  // namespace Kestrel
