// The Kestrel R2's variables other models bind: the universal and common-practice identity, free
// texts and status bytes, the HART common code tables, the revisions and the dynamic variables'
// assignment, and of its level and flow measurement the sensor limits, set points and vessel
// dimensions, the echo list's levels, the strapping table's points, the flow element and the
// totalizers' settings, each with the record and the rules the Kestrel R2's DD gives it. The
// Kestrel R2 takes them back as shared entries, as the models that bind them do.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_forms.h"
#include "drivers/common/var_record.h"
#include "drivers/shared/kestrelr2_texts.h"
#include "drivers/shared/kestrelr2_variable_forms.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_texts.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace KestrelR2Forms;
using KestrelR2Texts::kUpperSensorLimitHelp;
using plat::ComPtr;
using UniversalTexts::kDeviceIdHelp;
using UniversalTexts::kLowerLimitHelp;
using UniversalTexts::kMinimumSpanHelp;

namespace {

// Whether the variable, read anew, holds the code.
bool holds(const Context& c, std::string_view name, std::int32_t code) {
  return equalsCode(readValue(c, name), code);
}

constexpr VarRecord identity(enumDDVariableClassType cls, std::int16_t size,
                             std::optional<std::int32_t> max, std::string_view label,
                             std::string_view help) {
  return {.kind = ddvTUnsigned,
          .size = size,
          .classes = cls,
          .maxValue = max,
          .label = label,
          .help = help};
}

constexpr VarRecord kRequestPreambles{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = ddvCHart,
    .minValue = 2,
    .maxValue = 20,
    .label = "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu",
    .help =
        "Number of Request Preambles- Number of Preambles required from the Host request "
        "by the Field Device."
        "|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument "
        "s'attend à recevoir dans la requête de l'hôte."
        "|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der "
        "Einleitungen vom Feldgerät."
        "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru "
        "puriannburuno kazudesu."};

constexpr VarRecord kUniversalRevision = identity(
    ddvCHart, 1, 253, "Universal rev|fr|Rév universelle|de|Univ.-Rev.|kt|yuniba-saru .b.rev.e.",
    "Universal Revision- Revision of the Universal Device Description, that the Field Device "
    "conforms to."
    "|fr|Révision universelle- Révision de la description universelle d'appareil à laquelle "
    "l'appareil de terrain est conforme."
    "|de|Universal-Revision- Revision der universellen Gerätebeschreibung, der das Feldgerät "
    "entspricht."
    "|kt|yuniba-saru ribizyonn - fi-rudo debaisu ga zyunkyosuru yuniba-saru debaisu "
    "dhisukuripusyonn no ribizyonn desu.");

constexpr VarRecord kTransmitterRevision = identity(
    ddvCHart, 1, 253, "Fld dev rev|fr|Rév app|de|Feldger.-Rev.|kt|fi-rudo debaisu .b.rev.e.",
    "Field Device Revision- Revision of the Field Device Specific Device Description, that the "
    "Field Device conforms to."
    "|fr|Révision de l'appareil- Révision de la description spécifique de l'appareil de terrain "
    "à laquelle l'appareil est conforme."
    "|de|Feldgeräte-Revision- Revision der gerätespezifischen Gerätebeschreibung, der das "
    "Feldgerät entspricht."
    "|kt|fi-rudo debaisu ribizyonn - fi-rudo debaisu ga zyunkyosuru debaisu koyuu no debaisu "
    "dhisukuripusyonn no ribizyonn desu.");

constexpr VarRecord kSoftwareRevision = identity(
    ddvCDevice, 1, 253, "Software rev|fr|Rév logiciel|de|Software-Rev.|kt|sofutouea .b.rev.e.",
    "Field Device Software Revision- This revision corresponds to the software or firmware, that "
    "is embedded in the Field Device."
    "|fr|Révision du logiciel- Cette révision correspond au logiciel ou micrologiciel intégré "
    "dans l'appareil de terrain."
    "|de|Software-Revision des Feldgeräts- Diese Revision entspricht der im Feldgerät "
    "eingebetteten Software oder Firmware."
    "|kt|fi-rudo debaisu sofutouea ribizyonn - fi-rudo debaisu ni kumikomareta sofutouea "
    "mataha fa-muuea no ribizyonn desu.");

constexpr VarRecord kHardwareRevision = identity(
    ddvCDevice, 1, {}, "Hardware rev|fr|Rév matériel|de|Hardware-Rev.|kt|ha-doue .b.rev.e.",
    "Hardware Revision- Revision that corresponds to the electronics hardware of the Field "
    "Device."
    "|fr|Révision du matériel- Révision correspondant à l'électronique de l'appareil de terrain."
    "|de|Hardware-Revision- Revision der Elektronik-Hardware des Feldgeräts."
    "|kt|ha-douea ribizyonn - fi-rudo debaisu no denshi ha-douea no ribizyonn desu.");

constexpr VarRecord kDeviceId = identity(ddvCHart, 3, {}, "Device ID", kDeviceIdHelp);

constexpr VarRecord kPollingAddress{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = ddvCHart,
    .handling = W,
    .maxValue = 15,
    .label = "Poll Address",
    .help =
        "Polling Address- Address used by the Host to identify a Field Device, and "
        "changeable by the User to control: the Multidrop Mode for Analog Output 1), and "
        "the Analog Output Fixed Mode of Analog Output 1)."
        "|fr|Adresse d'interrogation- Adresse par laquelle l'hôte identifie un appareil de "
        "terrain, modifiable par l'utilisateur pour commander : le mode multipoint de la "
        "sortie analogique 1), et le mode fixe de la sortie analogique 1)."
        "|de|Abfrageadresse- Adresse, mit der der Host ein Feldgerät erkennt; vom Anwender "
        "änderbar, um zu steuern: den Multidrop-Betrieb des Analogausgangs 1) und den "
        "Festwertbetrieb des Analogausgangs 1)."
        "|kt|po-ringu adoresu - hosuto ga fi-rudo debaisu wo sikibetusuru adoresu desu. "
        "yu-za- ga hennkousite .b.AO1.e. no maruti doroppu mo-do to koteimo-do wo "
        "seigyo dekimasu."};

constexpr VarRecord kFinalAssemblyNumber{
    .kind = ddvTUnsigned,
    .size = 3,
    .classes = ddvCDevice,
    .handling = Keep,
    .editFormat = "8u",
    .maxValue = 16777215,
    .label = "Final asmbly num|fr|N° assemblage|de|Endmontagenr.|kt|saisyuu kumitate banngou",
    .help =
        "Final Assembly Number- Number that is used for identification purposes, and is "
        "associated with the overall Field Device."
        "|fr|Numéro d'assemblage final- Numéro servant à l'identification, associé à "
        "l'ensemble de l'appareil de terrain."
        "|de|Endmontagenummer- Nummer zur Identifikation, die dem gesamten Feldgerät "
        "zugeordnet ist."
        "|kt|saisyuu kumitate banngou - sikibetu no tame ni siyousareru fi-rudo debaisu "
        "zentai ni kanrennsita banngou desu."};

constexpr VarRecord kDummy1Byte{.kind = ddvTUnsigned, .size = 1, .label = "dummy_1_byte"};

constexpr VarRecord kDummy4Byte{.kind = ddvTFloat, .label = "dummy_4_byte"};

constexpr std::string_view kFactoryOnly = "For factory use only.";

constexpr auto kEchoLocationTexts = &numberedTexts<"Echo ", " Location", "Location of Echo ", ".">;

constexpr VarRecord kEchoLevel = echoLocation(kEchoLocationTexts);

constexpr VarRecord kEchoProfileMaturity{.kind = ddvTUnsigned,
                                         .size = 1,
                                         .classes = Dev,
                                         .label = "Echo Profile Maturity",
                                         .help = "Percentage of echo profile obtained.",
                                         .alsoClass = Diag,
                                         .thirdClass = D};

constexpr VarRecord kSavedLocation{
    .kind = ddvTFloat,
    .classes = Diag,
    .displayRule = &levelUnitFormat,
    .editRule = &levelUnitFormat,
    .label = "Saved Media Location",
    .help = "Location of saved level used to establish an echo rejection profile.",
    .alsoClass = D};

constexpr VarRecord kHeadPoint = tablePoint(
    &levelUnitFormat,
    &numberedTexts<"Pt ", " Head", "Custom table level entry corresponding to Pt ", " Flow.">);

constexpr VarRecord kFlowPoint = tablePoint(
    &flowFormat,
    &numberedTexts<"Pt ", " Flow", "Custom table flow entry corresponding to Pt ", " Head.">);

constexpr EnumRow kFlowElements[] = {
    {0, "Custom Table", "Custom Table"},
    {1, "Generic Equation", "Generic Equation"},
    {2, "Cipoletti", "Cipoletti"},
    {3, "Rectangular w/o Ends", "Rectangular weir without Ends"},
    {4, "Rectangular w/ Ends", "Rectangular weir with Ends"},
    {5, "Palmer-Bowlus 4\"", "Palmer-Bowlus 4\" flume"},
    {6, "Palmer-Bowlus 6\"", "Palmer-Bowlus 6\" flume"},
    {7, "Palmer-Bowlus 8\"", "Palmer-Bowlus 8\" flume"},
    {8, "Palmer-Bowlus 10\"", "Palmer-Bowlus 10\" flume"},
    {9, "Palmer-Bowlus 12\"", "Palmer-Bowlus 12\" flume"},
    {10, "Palmer-Bowlus 15\"", "Palmer-Bowlus 15\" flume"},
    {11, "Palmer-Bowlus 18\"", "Palmer-Bowlus 18\" flume"},
    {12, "Palmer-Bowlus 21\"", "Palmer-Bowlus 21\" flume"},
    {13, "Palmer-Bowlus 24\"", "Palmer-Bowlus 24\" flume"},
    {14, "Palmer-Bowlus 27\"", "Palmer-Bowlus 27\" flume"},
    {15, "Palmer-Bowlus 30\"", "Palmer-Bowlus 30\" flume"},
    {16, "V-notch 22.5 degree", "V-notch 22.5 degree weir"},
    {17, "V-notch 30 degree", "V-notch 30 degree weir"},
    {18, "V-notch 45 degree", "V-notch 45 degree weir"},
    {19, "V-notch 60 degree", "V-notch 60 degree weir"},
    {20, "V-notch 90 degree", "V-notch 90 degree weir"},
    {21, "V-notch 120 degree", "V-notch 120 degree weir"},
    {22, "Parshall 1\"", "Parshall 1\" flume"},
    {23, "Parshall 2\"", "Parshall 2\" flume"},
    {24, "Parshall 3\"", "Parshall 3\" flume"},
    {25, "Parshall 6\"", "Parshall 6\" flume"},
    {26, "Parshall 9\"", "Parshall 9\" flume"},
    {27, "Parshall 12\"", "Parshall 12\" flume"},
    {28, "Parshall 18\"", "Parshall 18\" flume"},
    {29, "Parshall 24\"", "Parshall 24\" flume"},
    {30, "Parshall 36\"", "Parshall 36\" flume"},
    {31, "Parshall 48\"", "Parshall 48\" flume"},
    {32, "Parshall 60\"", "Parshall 60\" flume"},
    {33, "Parshall 72\"", "Parshall 72\" flume"},
    {34, "Parshall 96\"", "Parshall 96\" flume"},
    {35, "Parshall 120\"", "Parshall 120\" flume"},
    {36, "Parshall 144\"", "Parshall 144\" flume"},
};

constexpr VarRecord universalText(enumDDVariableType kind, std::int16_t size,
                                  std::string_view label, std::string_view help) {
  return {
      .kind = kind, .size = size, .classes = Dev, .handling = Keep, .label = label, .help = help};
}

constexpr EnumRow kCorvane[] = {{86, "CORVANE"}};

constexpr OutputClass kVariableOutOfLimits[] = {{ddosCDV, false, true}};

constexpr OutputClass kOutputSaturated[] = {{ddosCAO, false, true}};

constexpr OutputClass kOutputFixed[] = {{ddosCAO, true, false}};

constexpr enumDDStatusOtherType kMoreKinds[] = {ddsoTMore};

constexpr enumDDStatusOtherType kMiscKinds[] = {ddsoTMisc};

constexpr enumDDStatusOtherType kChangedKinds[] = {ddsoTMisc, ddsoTIgnoreInHandheld};

constexpr enumDDStatusOtherType kCommErrorKinds[] = {ddsoTHardware, ddsoTCorrectable};

constexpr BitStatus kOutOfLimits{.outputs = kVariableOutOfLimits};

constexpr BitStatus kSaturated{.outputs = kOutputSaturated};

constexpr BitStatus kFixed{.outputs = kOutputFixed};

constexpr BitStatus kMore{.others = kMoreKinds};

constexpr BitStatus kMisc{.others = kMiscKinds};

constexpr BitStatus kChanged{.others = kChangedKinds};

constexpr BitStatus kCommError{.others = kCommErrorKinds};

constexpr EnumRow kDeviceStatusBits[] = {
    {0x01, "PV Out of Limits",
     "Process applied to the primary variable is outside the operating limits of the field "
     "device.",
     &kOutOfLimits},
    {0x02, "Non-PV Out of Limits",
     "Process applied to the non-primary variable is outside the operating limits of the field "
     "device.",
     &kOutOfLimits},
    {0x04, "Loop Current Saturated",
     "Analog output 1 and its digital representation are outside the operating range limits, and "
     "not responding to input.",
     &kSaturated},
    {0x08, "Loop Current Fixed",
     "Analog output 1 and its digital representation are in fixed mode, and not responsive to "
     "input changes.",
     &kFixed},
    {0x10, "More Status Available", "Field device has more status available.", &kMore},
    {0x20, "Cold Start",
     "A reset or self test of the field device has occurred, or power has been removed and "
     "reapplied.",
     &kMisc},
    {0x40, "Configuration Changed",
     "A modification has been made to the configuration of the field device.", &kChanged},
    {0x80, "Device Malfunction",
     "Field device has malfunctioned due to a hardware error or failure.", &kMore}};

constexpr EnumRow kCommStatusBits[] = {
    {0x02,
     "Buffer overflow|fr|Dépassement de tampon|de|Pufferüberlauf|kt|baffa- o-ba-furo-",
     {},
     &kCommError},
    {0x08,
     "Longitudinal parity error|fr|Erreur de parité longitudinale|de|Längsparitätsfehler",
     {},
     &kCommError},
    {0x10, "Framing error|fr|Erreur de trame|de|Rahmenfehler|kt|fure-mingu era-", {}, &kCommError},
    {0x20,
     "Overrun error|fr|Erreur de débordement|de|Überlauffehler|kt|o-ba-rann era-",
     {},
     &kCommError},
    {0x40,
     "Vertical parity error|fr|Erreur de parité verticale|de|Vertikaler Paritätsfehler",
     {},
     &kCommError}};

constexpr EnumRow kSuccessOnly[] = {{0, "Success|fr|Succès|de|Erfolg|kt|seikou"}};

constexpr EnumRow kFlagBits[] = {{1, {}}, {2, {}}, {4, {}}};

constexpr EnumRow kWriteProtectValues[] = {{0, {}},   {1, {}},   {250, {}},
                                           {251, {}}, {252, {}}, {253, {}}};

// The transmitter variables' array as the kernel gives it at each fill, and the set of its
// element values (16-bit integers, each once, in the array's order).
ComPtr<_CVariable> transmitterVariablesDomain(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  ComPtr<_CArray> got = c.kernel->GetArray(definition("transmitter_variables", ddoKArrayDef).get());
  if (!got) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<_CArray> array = got->MakeObject()->MakeArray();
  t->ArrayObject(array.get());
  auto domain = create<_CValueSet>();
  t->Domain(domain.get());
  ComPtr<_CElementList> elements = array->Elements();
  for (std::int32_t i = 1; i <= elements->Count(); ++i)
    domain->Insert(
        plat::Variant(static_cast<std::int16_t>(elements->Item(plat::Variant(i))->Value())));
  return v;
}

constexpr VarRecord transmitterIndex(std::string_view help) {
  return {.kind = ddvTIndex,
          .size = 1,
          .handling = Keep,
          .help = help,
          .rule = &transmitterVariablesDomain};
}

constexpr std::string_view kGallons = "Gallons|fr|Gallons|de|Gallonen|kt|garonn";
constexpr std::string_view kGallonText = "gal|de|Gal|kt|.b.gal.e.";
constexpr std::string_view kLiterText = "L|fr|L|de|l|kt|.b.L.e.";
constexpr EnumRow kVolumeUnits[] = {
    {112, "ft3", "Cubic Feet|fr|Pieds cubes|de|Kubikfuß|kt|kyu-biltuku fwi-to"},
    {113, "in3", "Cubic Inches|fr|Pouces cubes|de|Kubikinch|kt|kyu-biltuku innti"},
    {40, kGallonText, kGallons},
    {241, "mL", "milliliters"},
    {41, kLiterText, "Liters|fr|Litres|de|Liter|kt|riltuta-"}};

constexpr EnumRow kTotalizerModes[] = {{0, "Disabled"}, {1, "Enabled"}};

constexpr EnumRow kMultipliers[] = {{0, "1"},     {1, "10"},     {2, "100"},
                                    {3, "1,000"}, {4, "10,000"}, {5, "100,000"}};

constexpr EnumRow kGroup3Bits[] = {
    {0x01, "Fld dev stat3-1|fr|Etat instr 3-1|de|Feldg. Stat.3-1|kt|fwi-rudodebaisu sute-tasu3-1",
     "", &kMisc},
    {0x02, "Fld dev stat3-2|fr|Etat instr 3-2|de|Feldg. Stat.3-2|kt|fwi-rudodebaisu sute-tasu3-2",
     "", &kMisc},
    {0x04, "Fld dev stat3-3|fr|Etat instr 3-3|de|Feldg. Stat.3-3|kt|fwi-rudodebaisu sute-tasu3-3",
     "", &kMisc},
    {0x08, "Fld dev stat3-4|fr|Etat instr 3-4|de|Feldg. Stat.3-4|kt|fwi-rudodebaisu sute-tasu3-4",
     "", &kMisc},
    {0x10, "Fld dev stat3-5|fr|Etat instr 3-5|de|Feldg. Stat.3-5|kt|fwi-rudodebaisu sute-tasu3-5",
     "", &kMisc},
    {0x20, "Fld dev stat3-6|fr|Etat instr 3-6|de|Feldg. Stat.3-6|kt|fwi-rudodebaisu sute-tasu3-6",
     "", &kMisc},
    {0x40, "Fld dev stat3-7|fr|Etat instr 3-7|de|Feldg. Stat.3-7|kt|fwi-rudodebaisu sute-tasu3-7",
     "", &kMisc},
    {0x80, "Fld dev stat3-8|fr|Etat instr 3-8|de|Feldg. Stat.3-8|kt|fwi-rudodebaisu sute-tasu3-8",
     "", &kMisc}};

constexpr EnumRow kGroup4Bits[] = {
    {0x01, "Fld dev stat4-1|fr|Etat instr 4-1|de|Feldg. Stat.4-1|kt|fwi-rudodebaisu sute-tasu4-1",
     "", &kMisc},
    {0x02, "Fld dev stat4-2|fr|Etat instr 4-2|de|Feldg. Stat.4-2|kt|fwi-rudodebaisu sute-tasu4-2",
     "", &kMisc},
    {0x04, "Fld dev stat4-3|fr|Etat instr 4-3|de|Feldg. Stat.4-3|kt|fwi-rudodebaisu sute-tasu4-3",
     "", &kMisc},
    {0x08, "Fld dev stat4-4|fr|Etat instr 4-4|de|Feldg. Stat.4-4|kt|fwi-rudodebaisu sute-tasu4-4",
     "", &kMisc},
    {0x10, "Fld dev stat4-5|fr|Etat instr 4-5|de|Feldg. Stat.4-5|kt|fwi-rudodebaisu sute-tasu4-5",
     "", &kMisc},
    {0x20, "Fld dev stat4-6|fr|Etat instr 4-6|de|Feldg. Stat.4-6|kt|fwi-rudodebaisu sute-tasu4-6",
     "", &kMisc},
    {0x40, "Fld dev stat4-7|fr|Etat instr 4-7|de|Feldg. Stat.4-7|kt|fwi-rudodebaisu sute-tasu4-7",
     "", &kMisc},
    {0x80, "Fld dev stat4-8|fr|Etat instr 4-8|de|Feldg. Stat.4-8|kt|fwi-rudodebaisu sute-tasu4-8",
     "", &kMisc}};

constexpr EnumRow kSafeZoneResponses[] = {
    {0, "None"}, {1, "3.6 mA"}, {2, "22 mA"}, {3, "Latch 3.6"}, {4, "Latch 22"}};

constexpr EnumRow kResetTypes[] = {{0, "Temperature Reset"}, {1, "Safe Zone Alarm Reset"},
                                   {2, "Totalizer Reset"},   {3, "Configuration Reset"},
                                   {4, "Factory Reset"},     {5, "History Reset"}};

// ---- the revisions, the device's address and its assembly number ------------------------------

constexpr auto kRevisionAttrs = std::array{var("request_preambles", kRequestPreambles),
                                           var("universal_revision", kUniversalRevision),
                                           var("transmitter_revision", kTransmitterRevision),
                                           var("software_revision", kSoftwareRevision),
                                           var("hardware_revision", kHardwareRevision),
                                           var("device_id", kDeviceId),
                                           var("polling_address", kPollingAddress),
                                           var("final_assembly_number", kFinalAssemblyNumber),
                                           var("dummy_1_byte", kDummy1Byte),
                                           var("dummy_4_byte", kDummy4Byte)};

// ---- limits, set points and vessel dimensions -------------------------------------------------

constexpr Named kLimits[] = {
    named("lvl_minimum_span", real({I, R, "Level Min Span", kMinimumSpanHelp, Lv})),
    named("lvl_upper_sensor_limit", real({C, R, "Level USL", kUpperSensorLimitHelp, Lv})),
    named("lvl_lower_sensor_limit", real({C, R, "Level LSL", kLowerLimitHelp, Lv})),
    named("vol_upper_sensor_limit",
          real({C, R, "Volume USL", kUpperSensorLimitHelp, nullptr, nullptr, ".1f"})),
    named("vol_lower_sensor_limit",
          real({C, R, "Volume LSL", kLowerLimitHelp, nullptr, nullptr, ".1f"})),
    named("vol_minimum_span",
          real({I, R, "Volume Min Span", kMinimumSpanHelp, nullptr, nullptr, ".1f"})),
    named("flow_upper_sensor_limit",
          real({C, R, "Flow USL", kUpperSensorLimitHelp, nullptr, nullptr, ".1f"})),
    named("flow_lower_sensor_limit",
          real({C, R, "Flow LSL", kLowerLimitHelp, nullptr, nullptr, ".1f"})),
    named("flow_minimum_span",
          real({I, R, "Flow Min Span", kMinimumSpanHelp, nullptr, nullptr, ".1f"})),
    named("lvl_set4mA", levelBoth(Out, "Lvl 4 mA Set Point", kLowerRangeHelp)),
    named("lvl_set20mA", levelBoth(Out, "Lvl 20 mA Set Point", kUpperRangeHelp)),
    named("flow_set4mA",
          real({Out, RW, "Flow 4 mA Set Point", kLowerRangeHelp, nullptr, nullptr, ".1f", ".1f"})),
    named("flow_set20mA",
          real({Out, RW, "Flow 20 mA Set Point", kUpperRangeHelp, nullptr, nullptr, ".1f", ".1f"})),
    named("radius", dimension("Radius", "Radius of the cylindrical portion of the vessel.")),
    named("ellipse_height",
          dimension("Ellipse Height", "Height of the elliptical portion of the vessel.")),
    named("conical_height",
          dimension("Conical Height", "Height of the conical portion of the vessel.")),
    named("width", dimension("Width", "Horizontal width of the rectangular vessel.")),
    named("ellipse_end",
          dimension("Ellipse End", "Horizontal length of the elliptical end of the vessel.")),
    named("crest_length", dimension("Crest Length", "Horizontal width of the crest of the weir.")),
    named("factor_C",
          factor("C", "Factor C of the generic equation: Flow = K*(L-C*H)H^n where H = head.",
                 ".6f")),
    named("NSPValue",
          alsoOf(whole(Tu, 2, Dev, RW, "%G", "%G", "NSPValue", kFactoryOnly), ddvCService)),
};

// ---- the echo list's levels, the echo profile and the strapping table's points ----------------

constexpr auto kEchoAttrs = join(std::array{var("echo_profile_maturity", kEchoProfileMaturity),
                                            var("ftr_saved_location", kSavedLocation)},
                                 bindEach(kRun<"echo", 1, 9, 1, "_level">, kEchoLevel),
                                 bindEach(kRun<"HeadFlowPt", 1, 20, 2>, kHeadPoint),
                                 bindEach(kRun<"FlowPt", 1, 20, 2>, kFlowPoint));

// ---- measurement configuration ----------------------------------------------------------------

constexpr EnumRow kTableTypes[] = {{0, "Linear", "Linear"}, {1, "Spline", "Spline"}};
constexpr Named kConfiguration[] = {
    named("flow_element", setting("Flow Element", "Type of Flow Element.", kFlowElements)),
    named("flow_tbl_type", setting("Table Type",
                                   "Selects whether linear or spline interpolation is performed "
                                   "between table points.",
                                   kTableTypes)),
    named("transfer_function",
          transferFunction("Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu")),
};

// ---- identity, free texts and the HART status bytes --------------------------------------------

constexpr Named kIdentity[] = {
    named("response_code",
          VarRecord{
              .kind = ddvTEnumerator,
              .size = 1,
              .handling = Keep,
              // A message about a reply names its response code by this label.
              .label = "Response code",
              .help = "Command Specific Response Code- Data that is returned in the Field Device "
                      "response, that indicates the relative success of the Command sent in the "
                      "Host request. This information may relate to the Data of the Host request "
                      "or to the command itself."
                      "|fr|Code de réponse spécifique à la commande- Données renvoyées dans la "
                      "réponse de l'appareil de terrain, indiquant la réussite relative de la "
                      "commande envoyée par l'hôte. Cette information peut concerner les données "
                      "de la requête ou la commande elle-même."
                      "|de|Kommandospezifischer Antwortcode- Daten in der Antwort des Feldgeräts, "
                      "die den Erfolg des vom Host gesendeten Kommandos angeben. Diese "
                      "Information kann sich auf die Daten der Anfrage oder auf das Kommando "
                      "selbst beziehen.",
              .enumerators = kSuccessOnly}),
    named("comm_status",
          VarRecord{.kind = ddvTBitEnumerator,
                    .size = 1,
                    .classes = ddvCHart,
                    .handling = Keep,
                    .help =
                        "Communications Error Summary- The Field Device has detected the following "
                        "error condition while attempting to receive the Host request. Therefore "
                        "the Command was not accepted, and the Host request caused no change to "
                        "occur in the Field Device."
                        "|fr|Résumé des erreurs de communication- L'appareil de terrain a détecté "
                        "l'erreur suivante en recevant la requête de l'hôte. La commande n'a donc "
                        "pas été acceptée et la requête n'a provoqué aucune modification dans "
                        "l'appareil."
                        "|de|Übersicht Kommunikationsfehler- Das Feldgerät hat beim Empfang der "
                        "Host-Anfrage den folgenden Fehler erkannt. Das Kommando wurde daher nicht "
                        "angenommen, und die Anfrage hat im Feldgerät nichts verändert."
                        "|kt|tuusinn era- gaiyou - fi-rudo debaisu ga hosuto no youkyuu wo "
                        "zyusinn-tyuu ni tugi no era- wo kennsyutusimasita. komanndo wa "
                        "ukeirerarezu, debaisu ni hennkou wa arimasenn.",
                    .enumerators = kCommStatusBits,
                    .alsoClass = D,
                    .thirdClass = Diag}),
    named("device_status",
          VarRecord{
              .kind = ddvTBitEnumerator,
              .size = 1,
              .classes = ddvCHart,
              .label = "Device Status",
              .help = "Field Device Status- Data indicating that the Field Device has detected "
                      "condition(s) in the Field Device relating to: its hardware / the validity "
                      "of a variable / its operating status / an internal process."
                      "|fr|État de l'appareil- Données indiquant que l'appareil de terrain a "
                      "détecté une ou plusieurs conditions concernant : son matériel / la "
                      "validité d'une variable / son état de fonctionnement / un processus "
                      "interne."
                      "|de|Gerätestatus- Daten, die anzeigen, dass das Feldgerät Zustände erkannt "
                      "hat, die betreffen: seine Hardware / die Gültigkeit einer Variablen / "
                      "seinen Betriebszustand / einen internen Vorgang."
                      "|kt|fi-rudo debaisu suteitasu - fi-rudo debaisu ga ha-douea / hennsuu no "
                      "yuukousei / dousa zyoutai / naibu purosesu ni kannsuru zyoutai wo "
                      "kennsyutusita koto wo simesu de-ta desu.",
              .enumerators = kDeviceStatusBits,
              .alsoClass = D,
              .thirdClass = Diag}),
    named("manufacturer_id",
          identityList(ddvCHart, "Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-",
                       "Manufacturer Identification Code- References a specific manufacturer, "
                       "which is usually a company name, that is responsible for the manufacture "
                       "of this Field Device."
                       "|fr|Code d'identification du fabricant- Désigne le fabricant, en général "
                       "une entreprise, responsable de la fabrication de cet appareil de terrain."
                       "|de|Hersteller-Identifikationscode- Bezeichnet den Hersteller, meist "
                       "einen Firmennamen, der für die Fertigung dieses Feldgeräts "
                       "verantwortlich ist."
                       "|kt|me-ka- sikibetu ko-do - kono fi-rudo debaisu no seizou ni sekininn wo "
                       "motu me-ka- (tuuzyou wa kaisyamei) wo simesimasu.",
                       kCorvane)),
    named("device_flags",
          VarRecord{.kind = ddvTBitEnumerator,
                    .size = 1,
                    .classes = ddvCHart,
                    .label = "Dev flags|fr|Indic app|de|Geräte-Flags|kt|debaisu furagu",
                    .help = "Field Device Flags- Describes special features of the Field Device "
                            "that affect the Data Link Layer."
                            "|fr|Indicateurs de l'appareil- Décrit les particularités de "
                            "l'appareil de terrain qui concernent la couche liaison de données."
                            "|de|Geräte-Flags- Beschreibt besondere Eigenschaften des Feldgeräts, "
                            "die die Sicherungsschicht betreffen.",
                    .enumerators = kFlagBits,
                    .copiedFrom = "flag_assignment"}),
    named("tag",
          universalText(
              ddvTPackedASCII, 8, "Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu",
              "Tag- Text that is associated with the Field Device installation. This text can be "
              "used by the user in any way. A recommended use is as a unique label to a plant "
              "that correlates to a Field Device label: a plant drawing, or on a Control System. "
              "This variable is also used as a type of data link layer address handle."
              "|fr|Repère- Texte associé à l'installation de l'appareil de terrain, utilisable "
              "librement par l'utilisateur. Il est recommandé de l'employer comme repère unique "
              "reliant l'appareil à un plan d'installation ou à un système de conduite. Cette "
              "variable sert aussi d'adresse de la couche liaison de données."
              "|de|Messstellenname- Text, der der Installation des Feldgeräts zugeordnet ist und "
              "vom Anwender beliebig verwendet werden kann. Empfohlen ist eine eindeutige "
              "Bezeichnung, die das Feldgerät einer Anlagenzeichnung oder einem Leitsystem "
              "zuordnet. Diese Variable dient auch als Adresse der Sicherungsschicht."
              "|kt|tagu - fi-rudo debaisu no secchi ni kannrennzukerareta tekisuto de, yu-za- ga "
              "ziyuu ni siyou dekimasu. puranto zumenn ya seigyo sisutemu to taiousuru itii na "
              "raberu to site no siyou wo suisyousimasu. de-ta rinnku sou no adoresu to site mo "
              "siyousaremasu.")),
    named("message",
          universalText(
              ddvTPackedASCII, 32, "Message|fr|Message|de|Nachricht|kt|meltuse-zi",
              "Message- Text that is associated with the Field Device. This text can be used by "
              "the user in any way. There is no recommended use."
              "|fr|Message- Texte associé à l'appareil de terrain, utilisable librement par "
              "l'utilisateur. Aucun usage n'est recommandé."
              "|de|Nachricht- Text, der dem Feldgerät zugeordnet ist und vom Anwender beliebig "
              "verwendet werden kann. Eine Verwendung wird nicht empfohlen."
              "|kt|messe-zi - fi-rudo debaisu ni kannrennzukerareta tekisuto de, yu-za- ga ziyuu "
              "ni siyou dekimasu. suisyou youto wa arimasenn.")),
    named("descriptor",
          universalText(
              ddvTPackedASCII, 16, "Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu",
              "Descriptor- Text that is associated with the Field Device. This text can be used "
              "by the user in any way. There is no specific recommended use."
              "|fr|Descripteur- Texte associé à l'appareil de terrain, utilisable librement par "
              "l'utilisateur. Aucun usage particulier n'est recommandé."
              "|de|Beschreibung- Text, der dem Feldgerät zugeordnet ist und vom Anwender "
              "beliebig verwendet werden kann. Eine bestimmte Verwendung wird nicht empfohlen."
              "|kt|kizyutusi - fi-rudo debaisu ni kannrennzukerareta tekisuto de, yu-za- ga "
              "ziyuu ni siyou dekimasu. tokutei no suisyou youto wa arimasenn.")),
    named("date",
          universalText(
              ddvTDate, 3, "Date|fr|Date|de|Datum|kt|hiduke",
              "Date- Gregorian calendar date that is stored in the Field Device. This date can be "
              "used by the user in any way. There is no specific recommended use."
              "|fr|Date- Date du calendrier grégorien enregistrée dans l'appareil de terrain, "
              "utilisable librement par l'utilisateur. Aucun usage particulier n'est recommandé."
              "|de|Datum- Im Feldgerät gespeichertes Datum des gregorianischen Kalenders, das vom "
              "Anwender beliebig verwendet werden kann. Eine bestimmte Verwendung wird nicht "
              "empfohlen."
              "|kt|hiduke - fi-rudo debaisu ni kirokusareta seireki no hiduke de, yu-za- ga ziyuu "
              "ni siyou dekimasu. tokutei no suisyou youto wa arimasenn.")),
    named("write_protect",
          VarRecord{
              .kind = ddvTEnumerator,
              .size = 1,
              .classes = Dev,
              .label = "Write protect|fr|Protect écrit|de|Schreibschutz|kt|kakikomi hogo",
              .help = "Write Protect Mode- Indicates whether variables can be written to the "
                      "Field Device, or whether commands that cause actions, to be performed in "
                      "the Field Device, can or cannot occur. Depending on the Field Device, this "
                      "is a mode that is controllable by the user, either via the Field Device "
                      "hardware or the HART Protocol."
                      "|fr|Mode protection en écriture- Indique si des variables peuvent être "
                      "écrites dans l'appareil de terrain, ou si des commandes déclenchant des "
                      "actions dans l'appareil peuvent être exécutées. Selon l'appareil, ce mode "
                      "est commandé par l'utilisateur, soit par le matériel de l'appareil, soit "
                      "par le protocole HART."
                      "|de|Schreibschutz- Zeigt an, ob Variablen in das Feldgerät geschrieben und "
                      "ob Kommandos, die Aktionen im Feldgerät auslösen, ausgeführt werden "
                      "können. Je nach Feldgerät ist dieser Modus vom Anwender über die "
                      "Geräte-Hardware oder das HART-Protokoll steuerbar."
                      "|kt|kakikomi hogo mo-do - fi-rudo debaisu he hennsuu wo kakikomeruka, mata "
                      "dousa wo hikiokosu komanndo wo zikkou dekiruka wo simesimasu. debaisu ni "
                      "yotte wa ha-douea mataha .b.HART.e. purotokoru de seigyo dekimasu.",
              .enumerators = kWriteProtectValues,
              .copiedFrom = "write_protect_code"}),
    named("private_label_distributor",
          identityList(Dev, "Distributor|fr|Distributeur|de|Vertreiber|kt|hannbaimoto",
                       "Private Label Distributor- References the company that is responsible "
                       "for the distribution of this Field Device to customers."
                       "|fr|Distributeur sous marque propre- Désigne l'entreprise responsable de "
                       "la distribution de cet appareil de terrain aux clients."
                       "|de|Vertreiber- Bezeichnet die Firma, die für den Vertrieb dieses "
                       "Feldgeräts an die Kunden verantwortlich ist."
                       "|kt|hannbaimoto - kono fi-rudo debaisu no kokyaku he no hannbai ni "
                       "sekininn wo motu kaisya wo simesimasu.",
                       kCorvane)),
    named("local_tag",
          deviceText(12, RW, "Local Tag", "Text describing the local tag designation for the unit.",
                     false)),
};

// ---- dynamic variable assignment and the totalizers' settings ---------------------------------

constexpr Named kAssignments[] = {
    named("transmitter_variable_code",
          transmitterIndex("Index into Dynamic Variables Array- An index that identifies a Field "
                           "Device Variable that is dynamic with respect to time, with no user "
                           "input."
                           "|fr|Index du tableau des variables dynamiques- Index identifiant une "
                           "variable de l'appareil de terrain qui varie dans le temps sans "
                           "intervention de l'utilisateur."
                           "|de|Index in das Feld der dynamischen Variablen- Index, der eine "
                           "Gerätevariable bezeichnet, die sich ohne Eingriff des Anwenders "
                           "zeitlich ändert.")),
    named("transmitter_variable_code_1",
          transmitterIndex("Index into Dynamic Variables Array- Is the first an array of "
                           "addresses, whose value is identified by the Field Device Variable "
                           "Code."
                           "|fr|Index du tableau des variables dynamiques- Adresse d'une variable "
                           "de l'appareil de terrain, identifiée par le code de variable de "
                           "l'appareil."
                           "|de|Index in das Feld der dynamischen Variablen- Adresse einer "
                           "Gerätevariablen, die durch den Gerätevariablencode bezeichnet wird.")),
    named("transmitter_variable_code_2",
          transmitterIndex("Index into Dynamic Variables Array- Is the second of an array of "
                           "addresses, whose value identified by the Field Device Variable "
                           "Code."
                           "|fr|Index du tableau des variables dynamiques- Adresse d'une variable "
                           "de l'appareil de terrain, identifiée par le code de variable de "
                           "l'appareil."
                           "|de|Index in das Feld der dynamischen Variablen- Adresse einer "
                           "Gerätevariablen, die durch den Gerätevariablencode bezeichnet wird.")),
    named("transmitter_variable_code_3",
          transmitterIndex("Index into Dynamic Variables Array- Is the third of an array of "
                           "addresses, whose value identified by the Field Device Variable "
                           "Code."
                           "|fr|Index du tableau des variables dynamiques- Adresse d'une variable "
                           "de l'appareil de terrain, identifiée par le code de variable de "
                           "l'appareil."
                           "|de|Index in das Feld der dynamischen Variablen- Adresse einer "
                           "Gerätevariablen, die durch den Gerätevariablencode bezeichnet wird.")),
    named("transmitter_variable_code_4",
          transmitterIndex("Index into Dynamic Variables Array- Is the fourth of an array of "
                           "addresses, whose value identified by the Field Device Variable "
                           "Code."
                           "|fr|Index du tableau des variables dynamiques- Adresse d'une variable "
                           "de l'appareil de terrain, identifiée par le code de variable de "
                           "l'appareil."
                           "|de|Index in das Feld der dynamischen Variablen- Adresse einer "
                           "Gerätevariablen, die durch den Gerätevariablencode bezeichnet wird.")),
    named("volume_units", unitList(I, RW, "Volume Units",
                                   "Select units of measurement for volume output.", kVolumeUnits)),
    named("totalizerR_mode",
          unitList(Dev, RW, "R Totalizer Mode",
                   "Selects whether the resettable totalizer is running.", kTotalizerModes)),
    named("totalizerNR_mult",
          unitList(Dev, RW, "NR Totalizer Multiplier",
                   "Multiplier for the non-resettable totalizer.  For example, an accumulated "
                   "value of 1,000 will display as 10 if the multiplier is set to 100.",
                   kMultipliers)),
    named("totalizerR_mult",
          unitList(Dev, RW, "R Totalizer Multiplier",
                   "Multiplier for the resettable totalizer.  For example, an accumulated value "
                   "of 1,000 will display as 10 if the multiplier is set to 100.",
                   kMultipliers)),
};

// ---- device-specific status ---------------------------------------------------------------------

constexpr Named kDeviceStatus[] = {
    named("SZFault",
          faultResponse("Safe Zone Fault",
                        "Safe Zone Fault defines how the Analog Output will respond when the "
                        "transmitter detects a level within the Safe Zone. Enable fault to "
                        "ensure safe, reliable high-level readings in critical applications. If "
                        "Latch 3.6 or Latch 22 is chosen, the unit will remain in alarm until it "
                        "is manually cleared with the SZ Alarm Reset.",
                        kSafeZoneResponses)),
    named("reset_type", deviceState({}, {}, W, "Reset Type", {}, kResetTypes)),
    named("xmtr_specific_status_2",
          statusWord(1, "Status group 3|de|Statusgruppe 3|fr|Groupe états 3|kt|sute-tasu guru-pu3",
                     "Field Device Specific Status Byte 3- Data that has Field Device status "
                     "information relating to: failures / warnings / status of process's."
                     "|fr|Octet d'état spécifique 3- Données d'état de l'appareil de terrain "
                     "concernant : défaillances / avertissements / état du procédé."
                     "|de|Gerätespezifisches Statusbyte 3- Statusdaten des Feldgeräts zu: "
                     "Ausfällen / Warnungen / Prozesszustand."
                     "|kt|fwi-rudodebaisu koyuu sute-tasu baito3 - syougai / keikoku / purosesu "
                     "no zyoutai ni kannsuru sute-tasu zyouhou desu.",
                     kGroup3Bits)),
    named("xmtr_specific_status_3",
          statusWord(1, "Status group 4|de|Statusgruppe 4|fr|Groupe états 4|kt|sute-tasu guru-pu4",
                     "Field Device Specific Status Byte 4- Data that has Field Device status "
                     "information relating to: failures / warnings / status of process's."
                     "|fr|Octet d'état spécifique 4- Données d'état de l'appareil de terrain "
                     "concernant : défaillances / avertissements / état du procédé."
                     "|de|Gerätespezifisches Statusbyte 4- Statusdaten des Feldgeräts zu: "
                     "Ausfällen / Warnungen / Prozesszustand."
                     "|kt|fwi-rudodebaisu koyuu sute-tasu baito4 - syougai / keikoku / purosesu "
                     "no zyoutai ni kannsuru sute-tasu zyouhou desu.",
                     kGroup4Bits)),
};

// ---- the HART common code tables (the units come with a table of their own) ------------------

constexpr std::string_view kNotUsed = "Not used|fr|Non utilisé|de|Nicht benutzt|kt|misiyou";
constexpr std::string_view kNoneCode = "None|fr|Aucun|de|Keine|kt|nasi";
constexpr std::string_view kUnknownCode = "Unknown|fr|Inconnu|de|Unbekannt|kt|fumei";
constexpr std::string_view kSpecial = "Spcl|fr|Spéc|de|Spez|kt|tokusyu";
#define KESTREL_CLOSING_ROWS \
  {250, kNotUsed}, {251, kNoneCode}, {252, kUnknownCode}, { 253, kSpecial }
constexpr EnumRow kTransferFunctionCode[] = {
    {0, "Linear|fr|Linéaire|de|Linear|kt|rinia", "Linear|fr|Linéaire|kt|rinia"},
    {1, "Sq root|fr|Rac carrée|de|Quadr.wurzel|kt|heihoukonn",
     "Square root|fr|Racine carrée|de|Quadratwurzel|kt|heihoukonn"},
    {2, "Sq root to 3rd powr|de|Wurzel hoch 3|kt|heihoukonn no 3 zyou",
     "Square Root to the Third Power|fr|Racine carrée à la puissance trois"
     "|de|Quadratwurzel hoch drei|kt|heihoukonn no 3 zyou"},
    {3, "Sq root to 5th powr|de|Wurzel hoch 5|kt|heihoukonn no 5 zyou",
     "Square Root to the Fifth Power|fr|Racine carrée à la puissance cinq"
     "|de|Quadratwurzel hoch fünf|kt|heihoukonn no 5 zyou"},
    {4, "Spcl curve|fr|Courbe spéc|de|Spez. Kurve|kt|tokusyu kyokusenn",
     "Special curve|fr|Courbe spéciale|de|Spezielle Kurve|kt|tokusyu kyokusenn"},
    {5, "Square|fr|Carré|de|Quadrat", "Square"},
    {230, "discrete (switch)", "Discrete (Switch)- binary on/off"},
    {231,
     "Sq root+ spcl curve|fr|Rac carr+courbe spéc|de|Wurzel+spez. Kurve"
     "|kt|heihoukonn + tokusyu kyokusenn",
     "Square Root Plus Special Curve|fr|Racine carrée plus courbe spéciale"
     "|de|Quadratwurzel plus spezielle Kurve|kt|heihoukonn purasu tokusyu kyokusenn"},
    {232,
     "Sq R to 3rd P+SCurv|fr|RC puiss 3+courbe sp|de|QW hoch 3+spez. K."
     "|kt|heihoukonn 3 zyou + tokusyu kyokusenn",
     "Square Root to the Third Power Plus Special Curve|fr|Racine carrée à la puissance trois "
     "plus courbe spéciale|de|Quadratwurzel hoch drei plus spezielle Kurve"
     "|kt|heihoukonn no 3 zyou purasu tokusyu kyokusenn"},
    {233,
     "Sq R to 5th P+SC|de|QW hoch 5+spez. K.|fr|RC puiss 5+courbe sp"
     "|kt|heihoukonn 5 zyou + tokusyu kyokusenn",
     "Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance cinq "
     "plus courbe spéciale|de|Quadratwurzel hoch fünf plus spezielle Kurve"
     "|kt|heihoukonn no 5 zyou purasu tokusyu kyokusenn"},
    KESTREL_CLOSING_ROWS};
constexpr EnumRow kAlarmSelectionCode[] = {
    {0, "Hi|fr|Haut|de|Hoch", "High|fr|Haut|de|Hoch|kt|kou"},
    {1, "Lo|fr|Bas|de|Tief", "Low|fr|Bas|de|Tief|kt|tei"},
    {239,
     "Hold last out valu|fr|Maint dern val sort|de|Letzt. Ausg. halten"
     "|kt|saigo no syuturyokuti hozi",
     "Hold Last Output Value|fr|Maintien de la dernière valeur de sortie"
     "|de|Letzten Ausgangswert halten|kt|saigo no syuturyokuti wo hozi"},
    KESTREL_CLOSING_ROWS};
constexpr EnumRow kWriteProtectCode[] = {
    {0, "No|fr|Non|de|Nein|kt|iie",
     "Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgeschützt"
     "|kt|kakikomi hogo nasi"},
    {1, "Yes|fr|Oui|de|Ja|kt|hai",
     "Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomi hogo ari"},
    KESTREL_CLOSING_ROWS};
constexpr EnumRow kBurstModeControlCode[] = {
    {0, "Off|fr|Arrêt|de|Aus|kt|ofu"}, {1, "On|fr|Marche|de|Ein|kt|onn"}, KESTREL_CLOSING_ROWS};
constexpr EnumRow kOperatingModeCode[] = {{0, "Normal|fr|Normal|kt|no-maru"}, KESTREL_CLOSING_ROWS};
#undef KESTREL_CLOSING_ROWS
constexpr EnumRow kPhysicalSignalingCodes[] = {
    {0, "Bell 202 current|fr|Bell 202 courant|de|Bell 202 Strom|kt|.b.Bell 202.e. dennryuu"},
    {1, "Bell 202 voltage|fr|Bell 202 tension|de|Bell 202 Spannung|kt|.b.Bell 202.e. dennatu"},
    {2, "RS-485|fr|RS-485|kt|.b.RS-485.e."},
    {3, "RS-232|fr|RS-232|de|RS-232|kt|.b.RS-232.e.",
     "Standards designation.|fr|Désignation de la norme.|de|Normbezeichnung.|kt|kikaku meisyou."},
    {6, kSpecial}};
constexpr EnumRow kFlagAssignment[] = {
    {1, "Multisnsr dev|fr|App multicapt|de|Multisens.-Ger.|kt|maruti sennsa debaisu",
     "Multi Sensor Field Device|fr|Appareil de terrain multicapteur|de|Multisensor-Feldgerät"
     "|kt|maruti sennsa fi-rudo debaisu"},
    {2,
     "Command #39, EEPROM cntrl, required|fr|Commande #39, contrôle EEPROM, requise"
     "|de|Kommando #39, EEPROM-Steuerung, erforderlich"
     "|kt|.b.#39.e. komanndo, .b.EEPROM.e. seigyo ga hituyou"},
    {4,
     "Protocol bridge dev|fr|App passerelle protocole|de|Protokoll-Brückengerät"
     "|kt|purotokoru burizzi debaisu"}};
constexpr EnumRow kAnalogOutputNumbers[] = {
    {1, "AO1|fr|SA1|de|AA1|kt|.b.AO1.e.",
     "Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogu syuturyoku 1"},
    {2, "AO2|fr|SA2|de|AA2|kt|.b.AO2.e.",
     "Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogu syuturyoku 2"},
    {3, "AO3|fr|SA3|de|AA3|kt|.b.AO3.e.",
     "Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogu syuturyoku 3"},
    {4, "AO4|fr|SA4|de|AA4|kt|.b.AO4.e.",
     "Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogu syuturyoku 4"}};
constexpr EnumRow kCompanies[] = {{86, "Corvane|kt|.b.Corvane.e."}};
constexpr EnumRow kUniqueDeviceTypes[] = {
    {0, "ASCII Term|fr|Term ASCII|kt|.b.ASCII.e. ta-minaru"},
    {253, kSpecial},
    {254, "Expansion|fr|Extension|de|Erweiterung|kt|kakutyou"}};
// A model number that carries the same text in every language part it has.
#define KESTREL_ALL_PARTS(text) text "|fr|" text "|de|" text "|kt|.b." text ".e."
#define KESTREL_KT_PART(text) text "|kt|.b." text ".e."
constexpr EnumRow kRezezaredModels[] = {{1, KESTREL_ALL_PARTS("3051")},
                                        {2, KESTREL_ALL_PARTS("3044 Temp")},
                                        {3, KESTREL_ALL_PARTS("1151")},
                                        {4, KESTREL_ALL_PARTS("Magmeter")},
                                        {5, KESTREL_KT_PART("2001")},
                                        {6, KESTREL_ALL_PARTS("3051C")},
                                        {11, KESTREL_ALL_PARTS("3001L HTG")},
                                        {12, KESTREL_ALL_PARTS("Mag HS")},
                                        {13, KESTREL_ALL_PARTS("3044C Temp")},
                                        {14, KESTREL_ALL_PARTS("3001C HTG")},
                                        {15, KESTREL_ALL_PARTS("3051C LP")},
                                        {16, KESTREL_ALL_PARTS("Vortex")},
                                        {17, KESTREL_ALL_PARTS("3201 SAM")},
                                        {18, KESTREL_ALL_PARTS("1152")},
                                        {19, KESTREL_ALL_PARTS("3202 SAM")},
                                        {20, KESTREL_ALL_PARTS("3001S HTG")},
                                        {21, KESTREL_KT_PART("3095FT")},
                                        {22, KESTREL_KT_PART("3095MV")},
                                        {23, KESTREL_KT_PART("544 Temp")},
                                        {24, KESTREL_KT_PART("644 Temp")},
                                        {25, KESTREL_KT_PART("3144 Temp")},
                                        {26, KESTREL_KT_PART("3244 Temp")},
                                        {27, "3700"},
                                        {28, "3750"},
                                        {29, "Tri-Loop"},
                                        {30, "3095C"},
                                        {31, "3095MM"},
                                        {32, "3701"},
                                        {33, "3300"},
                                        {34, "3702ASU"},
                                        {35, "2088 Smart"},
                                        {36, "ProBar"},
                                        {37, "Mass ProBar"},
                                        {38, "ProV"},
                                        {39, "2090 Smart"},
                                        {40, "ProBar UC"},
                                        {41, "2055D"},
                                        {42, "3095PV"},
                                        {45, "Sentry"}};
static_assert(std::size(kRezezaredModels) == 39);
constexpr EnumRow kRezezaredAnalyticalModels[] = {
    {6, KESTREL_ALL_PARTS("2081 pH")},  {7, KESTREL_ALL_PARTS("2081 Cond")},
    {10, KESTREL_ALL_PARTS("2054 pH")}, {11, KESTREL_ALL_PARTS("2054 Cond")},
    {20, KESTREL_KT_PART("3081pH")},    {21, KESTREL_KT_PART("3081C")},
    {80, KESTREL_KT_PART("54pH/ORP")},  {81, "54eC"}};
constexpr EnumRow kKayrayModels[] = {{8, KESTREL_KT_PART("4050")},
                                     {9, KESTREL_ALL_PARTS("3680 Dens")},
                                     {15, KESTREL_ALL_PARTS("3280 Steam qual")}};
constexpr EnumRow kMicroMotionModels[] = {{7, KESTREL_ALL_PARTS("9712 Mass flo")},
                                          {20, "9720"},
                                          {21, KESTREL_ALL_PARTS("9739 Mass flo")},
                                          {30, "9701"}};
#undef KESTREL_ALL_PARTS
#undef KESTREL_KT_PART
constexpr EnumRow kSignalingValues[] = {{0, {}}, {1, {}}, {2, {}}};

// The engineering units, grouped by quantity from the temperatures on, as the enumerator set lists
// them: a description is the unit's symbol, a help its name. French and German parts carry the
// symbol as those languages write it where the row has them, the "kt" part the symbol between
// ".b." and ".e." or its reading; the closing rows keep this table's own wording.
constexpr EnumRow kUnitsCode[] = {
    {32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
     "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {33, "degF|fr|°F|de|°F|kt|.b.degF.e.",
     "Degrees Fahrenheit|fr|Degrés Fahrenheit|de|Grad Fahrenheit|kt|.b.Deg .e.fwa-rennhaito"},
    {34, "degR|fr|°R|de|°R|kt|.b.degR.e.",
     "Degrees Rankine|fr|Degrés Rankine|de|Grad Rankine|kt|.b.Deg .e.rannkinn"},
    {35, "Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
     "Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
    {1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
     "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {2, "inHg|fr|poHg|kt|.b.inHg.e.",
     "Inches of Mercury at 0 Degrees Celsius|fr|Pouces de mercure à 0°C|de|Inch Quecksilbersäule bei 0°C|kt|innti suiginntyuu .b.at 0 deg .e.serusiusu"},
    {3, "ftH2O|kt|.b.ftH2O.e.",
     "Feet of Water at 68 Degrees Fahrenheit|fr|Pieds d'eau à 20°C (68°F)|de|Fuß Wassersäule bei 20°C (68°F)|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {4, "mmH2O|kt|.b.mmH2O.e.",
     "Millimeters of Water at 68 Degrees Fahrenheit|fr|Millimètres d'eau à 20°C (68°F)|de|Millimeter Wassersäule bei 20°C (68°F)|kt|miri me-ta- suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {5, "mmHg|kt|.b.mmHg.e.",
     "Millimeters of Mercury at 0 Degrees Celsius|fr|Millimètres de mercure à 0°C|de|Millimeter Quecksilbersäule bei 0°C|kt|miri me-ta- suiginntyuu .b.at 0 deg .e.serusiusu"},
    {6, "psi|fr|psi|de|psi|kt|.b.psi.e.",
     "Pounds Per Square Inch|fr|Livres par pouce carré|de|Pfund pro Quadratinch|kt|ponndo pa- sukuwhea innti"},
    {7, "bar|de|bar|kt|.b.bar.e.", "Bars|fr|Bars|de|Bar|kt|ba-ru"},
    {8, "mbar|de|mbar|kt|.b.mbar.e.", "Millibars|fr|Millibars|de|Millibar|kt|miri ba-ru"},
    {9, "g/Sqcm|fr|g/cm2|de|g/cm2|kt|.b.g/cm2.e.",
     "Grams Per Square Centimeter|fr|Grammes par centimètre carré|de|Gramm pro Quadratzentimeter|kt|guramu pa- sukuwhea senntime-ta-"},
    {10, "kg/Sqcm|fr|kg/cm2|de|kg/cm2|kt|.b.kg/cm2.e.",
     "Kilograms Per Square Centimeter|fr|Kilogrammes par centimètre carré|de|Kilogramm pro Quadratzentimeter|kt|kiroguramu pa- sukuwhea senntime-ta-"},
    {11, "Pa|de|Pa|kt|.b.Pa.e.", "Pascals|fr|Pascals|de|Pascal|kt|pasukaru"},
    {12, "kPa|de|kPa|kt|.b.kPa.e.", "Kilopascals|fr|Kilopascals|de|Kilopascal|kt|kiropasukaru"},
    {13, "torr|de|Torr|kt|.b.torr.e.",
     "Torr @ 0 Degrees Celsius|fr|torrs à 0°C|de|Torr bei 0°C|kt|to-ru .b.at 0 deg .e.serusiusu"},
    {14, "atm|de|atm|kt|.b.atm.e.", "Atmospheres|fr|Atmosphères|de|Atmosphären|kt|kiatu"},
    {145, "inH2O @60DegF", "Inches of Water at 60 Degrees Fahrenheit"},
    {237, "MPa|de|MPa|kt|.b.MPa.e.", "Megapascals|fr|Mégapascals|de|Megapascal|kt|megapasukaru"},
    {238, "inH2O @4DegC|kt|.b.inH2O @4DegC.e.",
     "Inches of Water at 4 Degrees Celsius|fr|Pouces d'eau à 4°C|de|Inch Wassersäule bei 4°C|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
    {239, "mmH2O @4DegC|kt|.b.mmH2O @4DegC.e.",
     "Millimeters of Water at 4 Degrees Celsius|fr|Millimètres d'eau à 4°C|de|Millimeter Wassersäule bei 4°C|kt|miri me-ta- suityuu .b.at 4 deg .e.serusiusu"},
    {15, "Cuft/min|fr|ft3/min|de|ft3/min|kt|.b.ft3/min.e.",
     "Cubic Feet per Minute|fr|Pieds cubes par minute|de|Kubikfuß pro Minute|kt|kyu-biltuku fwi-to pa- funn"},
    {16, "gal/min|fr|gal/min|de|Gal/min|kt|.b.gal/min.e.",
     "Gallons per Minute|fr|Gallons par minute|de|Gallonen pro Minute|kt|garonn pa- funn"},
    {17, "L/min|fr|l/min|de|l/min|kt|.b.L/min.e.",
     "Liters per Minute|fr|Litres par minute|de|Liter pro Minute|kt|rittoru pa- funn"},
    {18, "Impgal/min|fr|galImp/min|de|ImpGal/min|kt|.b.Impgal/min.e.",
     "Imperial Gallons per Minute|fr|Gallons impériaux par minute|de|Imperial-Gallonen pro Minute|kt|eikoku garonn pa- funn"},
    {19, "Cum/h|fr|m3/h|de|m3/h|kt|.b.m3/h.e.",
     "Cubic Meters per Hour|fr|Mètres cubes par heure|de|Kubikmeter pro Stunde|kt|kyu-biltuku me-ta- pa- awa-"},
    {22, "gal/s|fr|gal/s|de|Gal/s|kt|.b.gal/s.e.",
     "Gallons per Second|fr|Gallons par seconde|de|Gallonen pro Sekunde|kt|garonn pa- byou"},
    {23, "MMgal/d|fr|MMgal/j|de|MMGal/Tag|kt|.b.MMgal/d.e.",
     "Million Gallons per Day|fr|Millions de gallons par jour|de|Millionen Gallonen pro Tag|kt|hyakumann garonn pa- niti"},
    {24, "L/s|fr|l/s|de|l/s|kt|.b.L/s.e.",
     "Liters per Second|fr|Litres par seconde|de|Liter pro Sekunde|kt|rittoru pa- byou"},
    {25, "ML/d|fr|Ml/j|de|Ml/Tag|kt|.b.ML/d.e.",
     "Million Liters per Day|fr|Millions de litres par jour|de|Millionen Liter pro Tag|kt|hyakumann rittoru pa- niti"},
    {26, "Cuft/s|fr|ft3/s|de|ft3/s|kt|.b.ft3/s.e.",
     "Cubic Feet per Second|fr|Pieds cubes par seconde|de|Kubikfuß pro Sekunde|kt|kyu-biltuku fwi-to pa- byou"},
    {27, "Cuft/d|fr|ft3/j|de|ft3/Tag|kt|.b.ft3/d.e.",
     "Cubic Feet per Day|fr|Pieds cubes par jour|de|Kubikfuß pro Tag|kt|kyu-biltuku fwi-to pa- niti"},
    {28, "Cum/s|fr|m3/s|de|m3/s|kt|.b.m3/s.e.",
     "Cubic Meters per Second|fr|Mètres cubes par seconde|de|Kubikmeter pro Sekunde|kt|kyu-biltuku me-ta- pa- byou"},
    {29, "Cum/d|fr|m3/j|de|m3/Tag|kt|.b.m3/d.e.",
     "Cubic Meters per Day|fr|Mètres cubes par jour|de|Kubikmeter pro Tag|kt|kyu-biltuku me-ta- pa- niti"},
    {30, "Impgal/h|fr|galImp/h|de|ImpGal/h|kt|.b.Impgal/h.e.",
     "Imperial Gallons per Hour|fr|Gallons impériaux par heure|de|Imperial-Gallonen pro Stunde|kt|eikoku garonn pa- awa-"},
    {31, "Impgal/d|fr|galImp/j|de|ImpGal/Tag|kt|.b.Impgal/d.e.",
     "Imperial Gallons per Day|fr|Gallons impériaux par jour|de|Imperial-Gallonen pro Tag|kt|eikoku garonn pa- niti"},
    {121, "NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.",
     "Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure.|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {122, "NmlL/h|fr|ln/h|de|Nl/h|kt|.b.Nml L/h.e.",
     "Normal liters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Litres normaux (273,15 °K, 101,325 kPa) par heure.|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru rittoru (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {123, "StdCuft/min|fr|pi3std/min|de|Stdft3/min|kt|.b.Std ft3/min.e.",
     "Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute.|fr|Pieds cubes (à 32 °F, 1 atmosphère) par minute.|de|Kubikfuß (bei 32 °F, 1 Atmosphäre) pro Minute.|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 kiatu) pa- funn."},
    {130, "Cuft/h|fr|ft3/h|de|ft3/h|kt|.b.ft3/h.e.",
     "Cubic Feet per Hour|fr|Pieds cubes par heure|de|Kubikfuß pro Stunde|kt|kyu-biltuku fwi-to pa- awa-"},
    {131, "Cum/min|fr|m3/min|de|m3/min|kt|.b.m3/min.e.",
     "Cubic Meters per Minute|fr|Mètres cubes par minute|de|Kubikmeter pro Minute|kt|kyu-biltuku me-ta- pa- funn"},
    {132, "bbl/s|fr|bbl/s|kt|.b.bbl/s.e.",
     "Barrels per Second|fr|Barils par seconde|de|Barrel pro Sekunde|kt|ba-reru pa- byou"},
    {133, "bbl/min|fr|bbl/min|kt|.b.bbl/min.e.",
     "Barrels per Minute|fr|Barils par minute|de|Barrel pro Minute|kt|ba-reru pa- funn"},
    {134, "bbl/h|fr|bbl/h|kt|.b.bbl/h.e.",
     "Barrels per Hour|fr|Barils par heure|de|Barrel pro Stunde|kt|ba-reru pa- awa-"},
    {135, "bbl/d|fr|bbl/j|de|bbl/Tag|kt|.b.bbl/d.e.",
     "Barrels per Day|fr|Barils par jour|de|Barrel pro Tag|kt|ba-reru pa- niti"},
    {136, "gal/h|fr|gal/h|de|Gal/h|kt|.b.gal/h.e.",
     "Gallons per Hour|fr|Gallons par heure|de|Gallonen pro Stunde|kt|garonn pa- awa-"},
    {137, "Impgal/s|fr|galImp/s|de|ImpGal/s|kt|.b.Impgal/s.e.",
     "Imperial Gallons per Second|fr|Gallons impériaux par seconde|de|Imperial-Gallonen pro Sekunde|kt|eikoku garonn pa- byou"},
    {138, "L/h|fr|l/h|de|l/h|kt|.b.L/h.e.",
     "Liters per Hour|fr|Litres par heure|de|Liter pro Stunde|kt|rittoru pa- awa-"},
    {235, "gal/d|fr|gal/j|de|Gal/Tag|kt|.b.gal/d.e.",
     "Gallons per Day|fr|Gallons par jour|de|Gallonen pro Tag|kt|garonn pa- niti"},
    {20, "ft/s|de|ft/s|kt|.b.ft/s.e.",
     "Feet per Second|fr|Pieds par seconde|de|Fuß pro Sekunde|kt|fwi-to pa- byou"},
    {21, "m/s|de|m/s|kt|.b.m/s.e.",
     "Meters per Second|fr|Mètres par seconde|de|Meter pro Sekunde|kt|me-ta- pa- byou"},
    {114, "in/s", "Inches per Second- Unit for speed.|fr|Pouces par seconde|de|Inch pro Sekunde"},
    {115, "in/min", "Inches per Minute- Unit for speed.|fr|Pouces par minute|de|Inch pro Minute"},
    {116, "ft/min", "Feet per Minute- Unit for speed.|fr|Pieds par minute|de|Fuß pro Minute"},
    {120, "m/h|de|m/h|kt|.b.m/h.e.",
     "Meters per Hour|fr|Mètres par heure|de|Meter pro Stunde|kt|me-ta- pa- awa-"},
    {40, "gal|fr|gal|de|Gal|kt|.b.gal.e.", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
    {41, "L|fr|l|de|l|kt|.b.L.e.", "Liters|fr|Litres|de|Liter|kt|rittoru"},
    {42, "Impgal|fr|galImp|de|ImpGal|kt|.b.Impgal.e.",
     "Imperial Gallons|fr|Gallons impériaux|de|Imperial-Gallonen|kt|eikoku garonn"},
    {43, "Cum|fr|m3|de|m3|kt|.b.m3.e.",
     "Cubic Meters|fr|Mètres cubes|de|Kubikmeter|kt|kyu-biltuku me-ta-"},
    {46, "bbl|fr|bbl|kt|.b.bbl.e.", "Barrels|fr|Barils|de|Barrel|kt|ba-reru"},
    {110, "bush|fr|boiss|kt|.b.bush.e.", "Bushels|fr|Boisseaux|de|Scheffel|kt|bussyeru"},
    {111, "Cuyd|fr|yd3|de|yd3|kt|.b.yd3.e.",
     "Cubic Yards|fr|Yards cubes|de|Kubikyard|kt|kyu-biltuku ya-do"},
    {112, "Cuft|fr|ft3|de|ft3|kt|.b.ft3.e.",
     "Cubic Feet|fr|Pieds cubes|de|Kubikfuß|kt|kyu-biltuku fwi-to"},
    {113, "Cuin|fr|in3|de|in3|kt|.b.in3.e.",
     "Cubic Inches|fr|Pouces cubes|de|Kubikinch|kt|kyu-biltuku innti"},
    {124, "bbl(liq)|fr|bbl(liq)|kt|.b.bbl(liq).e.",
     "Liquid Barrels (31.5 US gallons)|fr|Barils de liquide (31,5 gallons US)|de|Flüssigkeitsbarrel (31,5 US-Gallonen)|kt|ekitai ba-reru (.b.31.5 US.e. garonn)"},
    {166,
     "NmlCum|fr|m3n|de|Nm3|kt|.b.Nml m3.e.", "Normal Cubic Meters (at 273.15 degrees Kelvin, 101.325 kilopascals)|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa)|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal)|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)"},
    {167, "NmlL|fr|ln|de|Nl|kt|.b.Nml L.e.",
     "Normal Liters (at 273.15 degrees Kelvin, 101.325 kilopascals)|fr|Litres normaux (273,15 °K, 101,325 kPa)|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal)|kt|no-maru rittoru (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)"},
    {168, "StdCuft|fr|pi3std|de|Stdft3|kt|.b.Std ft3.e.",
     "Standard Cubic Feet (at 60 degrees Fahrenheit, 14.696 psia)|fr|Pieds cubes standard (à 60 °F, 14,696 psia)|de|Standardkubikfuß (bei 60 °F, 14,696 psia)|kt|hyouzyunn kyu-biltuku fwi-to (.b.at 60 deg .e.fwa-rennhaito, .b.14.696 psia.e.)"},
    {236, "hL|de|hl|kt|.b.hL.e.", "Hectoliters|fr|Hectolitres|de|Hektoliter|kt|hekuto rittoru"},
    {44, "ft|de|ft|kt|.b.ft.e.", "Feet|fr|Pieds|de|Fuß|kt|fwi-to"},
    {45, "m|de|m|kt|.b.m.e.", "Meters|fr|Mètres|de|Meter|kt|me-ta-"},
    {47, "in|fr|p|de|Zoll|kt|.b.in.e.", "Inches|fr|Pouces|de|Inch|kt|innti"},
    {48, "cm|kt|.b.cm.e.", "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-ta-"},
    {49, "mm|fr|mm|kt|.b.mm.e.", "Millimeters|fr|Millimètres|de|Millimeter|kt|miri me-ta-"},
    {50, "min|fr|min|de|min|kt|funn", "Minutes|fr|Minutes|de|Minuten|kt|funn"},
    {51, "s|fr|s|de|s|kt|byou", "Seconds|fr|Secondes|de|Sekunden|kt|byou"},
    {52, "h|fr|h|de|h|kt|zikann", "Hours|fr|Heures|de|Stunden|kt|zikann"},
    {53, "d|fr|j|de|Tag|kt|niti", "Days|fr|Jours|de|Tage|kt|niti"},
    {60, "g|kt|.b.g.e.", "Grams|fr|Grammes|de|Gramm|kt|guramu"},
    {61, "kg|kt|.b.kg.e.", "Kilograms|fr|Kilogrammes|de|Kilogramm|kt|kiroguramu"},
    {62, "MetTon|fr|t|de|t|kt|.b.t.e.",
     "Metric Tons|fr|Tonnes métriques|de|Metrische Tonnen|kt|me-toru tonn"},
    {63, "lb|fr|lb|de|lb|kt|.b.lb.e.", "Pounds|fr|Livres|de|Pfund|kt|ponndo"},
    {64, "STon|de|STon|kt|.b.STon.e.",
     "Short Tons|fr|Tonnes courtes|de|Short Tons|kt|beikoku tonn"},
    {65, "LTon|de|LTon|kt|.b.LTon.e.", "Long Tons|fr|Tonnes longues|de|Long Tons|kt|eikoku tonn"},
    {125, "ounce|fr|once|kt|.b.ounce.e.", "Ounces|fr|Onces|de|Unzen|kt|onnsu"},
    {70, "g/s|kt|.b.g/s.e.",
     "Grams per Second|fr|Grammes par seconde|de|Gramm pro Sekunde|kt|guramu pa- byou"},
    {71, "g/min|kt|.b.g/min.e.",
     "Grams per Minute|fr|Grammes par minute|de|Gramm pro Minute|kt|guramu pa- funn"},
    {72, "g/h|kt|.b.g/h.e.",
     "Grams per Hour|fr|Grammes par heure|de|Gramm pro Stunde|kt|guramu pa- awa-"},
    {73, "kg/s|kt|.b.kg/s.e.",
     "Kilograms per Second|fr|Kilogrammes par seconde|de|Kilogramm pro Sekunde|kt|kiroguramu pa- byou"},
    {74, "kg/min|kt|.b.kg/min.e.",
     "Kilograms per Minute|fr|Kilogrammes par minute|de|Kilogramm pro Minute|kt|kiroguramu pa- funn"},
    {75, "kg/h|kt|.b.kg/h.e.",
     "Kilograms per Hour|fr|Kilogrammes par heure|de|Kilogramm pro Stunde|kt|kiroguramu pa- awa-"},
    {76, "kg/d|fr|kg/j|de|kg/Tag|kt|.b.kg/d.e.",
     "Kilograms per Day|fr|Kilogrammes par jour|de|Kilogramm pro Tag|kt|kiroguramu pa- niti"},
    {77, "MetTon/min|fr|t/min|de|t/min|kt|.b.t/min.e.",
     "Metric Tons per Minute|fr|Tonnes métriques par minute|de|Metrische Tonnen pro Minute|kt|me-toru tonn pa- funn"},
    {78, "MetTon/h|fr|t/h|de|t/h|kt|.b.t/h.e.",
     "Metric Tons per Hour|fr|Tonnes métriques par heure|de|Metrische Tonnen pro Stunde|kt|me-toru tonn pa- awa-"},
    {79, "MetTon/d|fr|t/j|de|t/Tag|kt|.b.t/d.e.",
     "Metric Tons per Day|fr|Tonnes métriques par jour|de|Metrische Tonnen pro Tag|kt|me-toru tonn pa- niti"},
    {80, "lb/s|de|lb/s|kt|.b.lb/s.e.",
     "Pounds per Second|fr|Livres par seconde|de|Pfund pro Sekunde|kt|ponndo pa- byou"},
    {81, "lb/min|de|lb/min|kt|.b.lb/min.e.",
     "Pounds per Minute|fr|Livres par minute|de|Pfund pro Minute|kt|ponndo pa- funn"},
    {82, "lb/h|de|lb/h|kt|.b.lb/h.e.",
     "Pounds per Hour|fr|Livres par heure|de|Pfund pro Stunde|kt|ponndo pa- awa-"},
    {83, "lb/d|fr|lb/j|de|lb/Tag|kt|.b.lb/d.e.",
     "Pounds per Day|fr|Livres par jour|de|Pfund pro Tag|kt|ponndo pa- niti"},
    {84, "STon/min|de|STon/min|kt|.b.STon/min.e.",
     "Short Tons per Minute|fr|Tonnes courtes par minute|de|Short Tons pro Minute|kt|beikoku tonn pa- funn"},
    {85, "STon/h|de|STon/h|kt|.b.STon/h.e.",
     "Short Tons per Hour|fr|Tonnes courtes par heure|de|Short Tons pro Stunde|kt|beikoku tonn pa- awa-"},
    {86, "STon/d|fr|STon/j|de|STon/Tag|kt|.b.STon/d.e.",
     "Short Tons per Day|fr|Tonnes courtes par jour|de|Short Tons pro Tag|kt|beikoku tonn pa- niti"},
    {87, "LTon/h|de|LTon/h|kt|.b.LTon/h.e.",
     "Long Tons per Hour|fr|Tonnes longues par heure|de|Long Tons pro Stunde|kt|eikoku tonn pa- awa-"},
    {88, "LTon/d|fr|LTon/j|de|LTon/Tag|kt|.b.LTon/d.e.",
     "Long Tons per Day|fr|Tonnes longues par jour|de|Long Tons pro Tag|kt|eikoku tonn pa- niti"},
    {90, "SGU|de|SGU|kt|.b.SGU.e.",
     "Specific Gravity Units|fr|Unités de densité relative|de|Einheiten der relativen Dichte|kt|hizyuu tanni"},
    {91, "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.",
     "Grams per Cubic Centimeter|fr|Grammes par centimètre cube|de|Gramm pro Kubikzentimeter|kt|guramu pa- kyu-biltuku senntime-ta-"},
    {92, "kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.",
     "Kilograms per Cubic Meter|fr|Kilogrammes par mètre cube|de|Kilogramm pro Kubikmeter|kt|kiroguramu pa- kyu-biltuku me-ta-"},
    {93, "lb/gal|de|lb/Gal|kt|.b.lb/gal.e.",
     "Pounds per Gallon|fr|Livres par gallon|de|Pfund pro Gallone|kt|ponndo pa- garonn"},
    {94, "lb/Cuft|fr|lb/ft3|de|lb/ft3|kt|.b.lb/ft3.e.",
     "Pounds per Cubic Foot|fr|Livres par pied cube|de|Pfund pro Kubikfuß|kt|ponndo pa- kyu-biltuku fwi-to"},
    {95, "g/mL|fr|g/ml|kt|.b.g/mL.e.",
     "Grams per Milliliter|fr|Grammes par millilitre|de|Gramm pro Milliliter|kt|guramu pa- miri rittoru"},
    {96, "kg/L|fr|kg/l|kt|.b.kg/L.e.",
     "Kilograms per Liter|fr|Kilogrammes par litre|de|Kilogramm pro Liter|kt|kiroguramu pa- rittoru"},
    {97, "g/L|kt|.b.g/L.e.",
     "Grams per Liter|fr|Grammes par litre|de|Gramm pro Liter|kt|guramu pa- rittoru"},
    {98, "lb/Cuin|fr|lb/in3|de|lb/in3|kt|.b.lb/in3.e.",
     "Pounds per Cubic Inch|fr|Livres par pouce cube|de|Pfund pro Kubikinch|kt|ponndo pa- kyu-biltuku innti"},
    {99, "STon/Cuyd|fr|STon/yd3|de|STon/yd3|kt|.b.STon/yd3.e.",
     "Short Tons per Cubic Yard|fr|Tonnes courtes par yard cube|de|Short Tons pro Kubikyard|kt|beikoku tonn pa- kyu-biltuku ya-do"},
    {100, "degTwad|fr|°Tw|de|°Tw|kt|.b.degTwad.e.",
     "Degrees Twaddell|fr|Degrés Twaddell|de|Grad Twaddell|kt|.b.Deg .e.tuwadoru"},
    {102, "degBaum hv|fr|°Bé lourd|de|°Bé schwer",
     "Degrees Baume heavy|fr|Degrés Baumé lourd|de|Grad Baumé schwer|kt|.b.Deg .e.bo-me zyuu"},
    {103, "degBaum lt|fr|°Bé léger|de|°Bé leicht",
     "Degrees Baume light|fr|Degrés Baumé léger|de|Grad Baumé leicht|kt|.b.Deg .e.bo-me kei"},
    {104, "degAPI|de|°API|kt|.b.degAPI.e.",
     "Degrees API|fr|Degrés API|de|Grad API|kt|.b.Deg API.e."},
    {146, "ug/L", "Micrograms per Liter"},
    {147, "ug/Cum", "Micrograms per Cubic Meter"},
    {54, "cSt|kt|.b.cSt.e.", "Centistokes|fr|Centistokes|de|Zentistokes|kt|senntisuto-kusu"},
    {55, "cP|kt|.b.cP.e.", "Centipoise|fr|Centipoises|de|Zentipoise|kt|senntipoazu"},
    {36, "mV|kt|.b.mV.e.", "Millivolts|fr|Millivolts|de|Millivolt|kt|miri boruto"},
    {58, "V|kt|.b.V.e.", "Volts|fr|Volts|de|Volt|kt|boruto"},
    {39, "mA|kt|.b.mA.e.", "Milliamperes|fr|Milliampères|de|Milliampere|kt|miri annpea"},
    {37, "ohm|de|Ohm|kt|.b.ohm.e.", "Ohms|fr|Ohms|de|Ohm|kt|o-mu"},
    {163, "kO|kt|.b.kO.e.", "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
    {69, "Nm", "Newton Meters|fr|Newtons-mètres|de|Newtonmeter|kt|nyu-tonn me-ta-"},
    {89, "datherm|de|datherm|kt|.b.datherm.e.",
     "Deka therms|fr|Décathermies|de|Dekatherm|kt|deka sa-mu"},
    {126, "ft lbf|de|ft lbf|kt|.b.ft lbf.e.",
     "Foot Pound Force|fr|Pied-livre force|de|Fuß-Pfund-Kraft|kt|fwi-to ponndo fo-su"},
    {128, "kWh|de|kWh|kt|.b.kWh.e.",
     "Kilowatt Hours|fr|Kilowattheures|de|Kilowattstunden|kt|kirowatto awa-"},
    {164, "MJ|de|MJ|kt|.b.MJ.e.", "Megajoules|fr|Mégajoules|de|Megajoule|kt|mega zyu-ru"},
    {165, "Btu|de|BTU|kt|.b.Btu.e.",
     "British Thermal Units|fr|Unités thermiques britanniques|de|Britische Wärmeeinheiten|kt|eikoku netu tanni"},
    {162, "Mcal|de|Mcal|kt|.b.Mcal.e.",
     "Megacalories|fr|Mégacalories|de|Megakalorien|kt|mega karori-"},
    {127, "kW|de|kW|kt|.b.kW.e.", "Kilowatts|fr|Kilowatts|de|Kilowatt|kt|kirowatto"},
    {129, "hp|de|PS|kt|.b.hp.e.",
     "UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdestärke (0,74570 kW).|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
    {140, "Mcal/h|de|Mcal/h|kt|.b.Mcal/h.e.",
     "Megacalories per Hour|fr|Mégacalories par heure|de|Megakalorien pro Stunde|kt|mega karori- pa- awa-"},
    {141, "MJ/h|de|MJ/h|kt|.b.MJ/h.e.",
     "Megajoules per Hour|fr|Mégajoules par heure|de|Megajoule pro Stunde|kt|mega zyu-ru pa- awa-"},
    {142, "Btu/h|de|BTU/h|kt|.b.Btu/h.e.",
     "British Thermal Units per Hour|fr|Unités thermiques britanniques par heure|de|Britische Wärmeeinheiten pro Stunde|kt|eikoku netu tanni pa- awa-"},
    {117, "deg/s|fr|Degrés/s|de|Grad/s",
     "Degrees per Second- Unit for angular frequency.|fr|Degrés par seconde : unité de fréquence angulaire.|de|Grad pro Sekunde: Einheit für Winkelfrequenz."},
    {118, "rev/s|fr|tr/s|de|U/s|kt|.b.rev/s.e.",
     "Revolutions per Second|fr|Tours par seconde|de|Umdrehungen pro Sekunde"},
    {119, "rpm|fr|tr/min|de|U/min|kt|.b.rpm.e.",
     "Revolutions per Minute|fr|Tours par minute|de|Umdrehungen pro Minute"},
    {38, "Hz|kt|.b.Hz.e.", "Hertz|fr|Hertz|de|Hertz|kt|herutu"},
    {56, "uMho|kt|.b.uMho.e.", "Micromhos|fr|Micromhos|de|Mikromho|kt|maikuro mo-"},
    {57, "%|kt|%", "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
    {59, "pH|kt|.b.pH.e.", "pH|fr|pH|de|pH-Wert|kt|.b.pH.e."},
    {66, "mS/cm|kt|.b.mS/cm.e.",
     "Millisiemens per Centimeter|fr|Millisiemens par centimètre|de|Millisiemens pro Zentimeter|kt|miri ji-mennsu pa- senntime-ta-"},
    {67, "uS/cm|kt|.b.uS/cm.e.",
     "Microsiemens per Centimeter|fr|Microsiemens par centimètre|de|Mikrosiemens pro Zentimeter|kt|maikuro ji-mennsu pa- senntime-ta-"},
    {68, "N", "Newton- Unit of force."},
    {101, "degBrix|fr|°Brix|de|°Brix|kt|.b.degBrix.e.",
     "Degrees Brix|fr|Degrés Brix|de|Grad Brix|kt|.b.Deg .e.burikkusu"},
    {105, "% sol-wt|fr|% sol-poids|de|% Fest-Gew|kt|% .b.sol-wt.e.",
     "Percent Solids per Weight|fr|Pour-cent de solides en poids|de|Prozent Feststoff nach Gewicht|kt|zyuuryou atari no kokeibunn pa-sennto"},
    {106, "% sol-vol|fr|% sol-vol|de|% Fest-Vol|kt|% .b.sol-vol.e.",
     "Percent Solids per Volume|fr|Pour-cent de solides en volume|de|Prozent Feststoff nach Volumen|kt|taiseki atari no kokeibunn pa-sennto"},
    {107, "degBall|fr|°Balling|de|°Balling|kt|.b.degBall.e.",
     "Degrees Balling|fr|Degrés Balling|de|Grad Balling|kt|.b.Deg .e.bariningu"},
    {108, "proof/vol|fr|deg alc/vol|de|Proof/Vol|kt|.b.proof/vol.e.",
     "Proof per Volume|fr|Degré d'alcool en volume|de|Proof nach Volumen|kt|taiseki atari no pu-ru-fu"},
    {109, "proof/mass|fr|deg alc/masse|de|Proof/Masse|kt|.b.proof/mass.e.",
     "Proof per Mass|fr|Degré d'alcool en masse|de|Proof nach Masse|kt|sitsuryou atari no pu-ru-fu"},
    {139, "ppm|fr|ppm|de|ppm|kt|.b.ppm.e.",
     "Parts per Million|fr|Parties par million|de|Teile pro Million|kt|hyakumann bunn ritu"},
    {143, "deg",
     "Degrees- Unit of angular measurement.|fr|Degrés : unité de mesure angulaire|de|Grad: Einheit für Winkelmaße"},
    {144, "rad", "Radians"},
    {148, "%Cs", "Percent Consistency"},
    {149, "Vol%", "Volume Percent"},
    {154, "mL/L", "Milliliters per Liter"},
    {155, "uL/L", "Microliters per Liter"},
    {161, "%LEL", "Percent Lower Explosion Level"},
    {169, "ppb", "Parts per Billion"},
    {150, "% Stm Qual|fr|% qual vap|de|% Dampfqual|kt|% .b.Stm Qual.e.",
     "Percent Steam Quality|fr|Pour-cent de qualité de vapeur|de|Prozent Dampfqualität"},
    {151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
    {152, "Cuft/lb|fr|ft3/lb|de|ft3/lb|kt|.b.ft3/lb.e.",
     "Cubic Feet per Pound|fr|Pieds cubes par livre|de|Kubikfuß pro Pfund"},
    {153, "pF|kt|.b.pF.e.", "Picofarads|de|Pikofarad|kt|piko faraddo"},
    {160, "% plato|fr|% Plato|de|% Plato|kt|% .b.plato.e.",
     "Percent Plato|fr|Pour-cent Plato|kt|.b.plato.e. pa-sennto"},
    {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
    {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
    {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
};
static_assert(std::size(kUnitsCode) == 174);

// The materials in value order (no 29, no 238): each description carries its Latin form as its
// Japanese part, but for the three rows the table keeps in English only.
constexpr EnumRow kMaterialCodes[] = {
    {0, "Carbon Steel|kt|.b.Carbon Steel.e.", "Carbon Steel"},
    {1, "304 SST|kt|.b.304 SST.e.", "304 Stainless Steel"},
    {2, "316 SST|kt|.b.316 SST.e.", "316 Stainless Steel"},
    {3, "Hast-C|kt|.b.Hast-C.e.", "Hastelloy C"},
    {4, "Monel|kt|.b.Monel.e.", "Monel"},
    {5, "Tantalum|kt|.b.Tantalum.e.", "Tantalum"},
    {6, "Titanium|kt|.b.Titanium.e.", "Titanium"},
    {7, "Pt-Ir|kt|.b.Pt-Ir.e.", "Platinum-Iridium"},
    {8, "Alloy 20|kt|.b.Alloy 20.e.", "Alloy 20"},
    {9, "Co-Cr-Ni|kt|.b.Co-Cr-Ni.e.", "Cobalt-Chromium-Nickel"},
    {10, "PTFE|kt|.b.PTFE.e.", "PTFE(Teflon)"},
    {11, "Viton|kt|.b.Viton.e.", "Viton"},
    {12, "Buna-N|kt|.b.Buna-N.e.", "Buna-N"},
    {13, "Ethyl-Prop|kt|.b.Ethyl-Prop.e.", "Ethyl-Prop"},
    {14, "Urethane|kt|.b.Urethane.e.", "Urethane"},
    {15, "Gold monel|kt|.b.Gold monel.e.", "Gold monel alloy"},
    {16, "Tefzel|kt|.b.Tefzel.e.", "Tefzel"},
    {17, "Ryton|kt|.b.Ryton.e.", "Ryton"},
    {18, "Ceramic|kt|.b.Ceramic.e.", "Ceramic"},
    {19, "316L SST|kt|.b.316L SST.e.", "316L Stainless Steel"},
    {20, "PVC|kt|.b.PVC.e.", "PVC"},
    {21, "Nitrile Rubber|kt|.b.Nitrile Rubber.e.", "Nitrile Rubber"},
    {22, "Kalrez|kt|.b.Kalrez.e.", "Kalrez"},
    {23, "Inconel|kt|.b.Inconel.e.", "Inconel"},
    {24, "Kynar|kt|.b.Kynar.e.", "Kynar"},
    {25, "Al|kt|.b.Al.e.", "Aluminum"},
    {26, "Nickel|kt|.b.Nickel.e.", "Nickel"},
    {27, "FEP|kt|.b.FEP.e.", "Perfluoraethylenpropylene."},
    {28, "316 SST Ti|kt|.b.316 SST Ti.e.",
     "316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan."},
    {30, "Hast-C276|kt|.b.Hast-C276.e.", "Hastelloy C 276"},
    {31, "4401|kt|.b.4401.e.",
     "4401- Material that may be referenced by Klinger compound No. C4401"},
    {32, "Thermotork|kt|.b.Thermotork.e.",
     "Thermotork- Material trademarked by Armstrong World Industries Inc."},
    {33, "Grafoil|kt|.b.Grafoil.e.", "Grafoil- Material trademarked by Union Carbide"},
    {34, "PTFE coated 316L SST|kt|.b.PTFE coated 316L SST.e.",
     "Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon"},
    {35, "Gold plated Hast C276|kt|.b.Gold plated Hast C276.e.",
     "Gold plated Hastelloy C276- Material"},
    {36, "PTFE Glass|kt|.b.PTFE Glass.e.",
     "Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon"},
    {37, "PTFE Graphite|kt|.b.PTFE Graphite.e.",
     "Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon"},
    {38, "Aflas", "Aflas"},
    {234, "PTFE/Hastelloy",
     "Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {235, "SST CF-8M", "Stainless Steel CF-8M."},
    {236, "Hastelloy C/SST|kt|.b.Hastelloy C/SST.e.", "Hastelloy C/Stainless Steel."},
    {237, "gold plated SST|kt|.b.gold plated SST.e.", "Gold Plated Stainless Steel"},
    {239, "Monel-400|kt|.b.Monel-400.e.", "Monel 400"},
    {250, kNotUsed, ""},
    {251, kNoneCode, ""},
    {252, kUnknownCode, ""},
    {253, kSpecial, ""},
};
static_assert(std::size(kMaterialCodes) == 47);

constexpr VarRecord codeTable(std::span<const EnumRow> rows) {
  return {.kind = ddvTEnumerator, .size = 1, .handling = Keep, .enumerators = rows};
}

constexpr Named kCodeTables[] = {
    named("unique_device_type_code", codeTable(kUniqueDeviceTypes)),
    named("rezezared_model_code", codeTable(kRezezaredModels)),
    named("rezezared_analytical_model_code", codeTable(kRezezaredAnalyticalModels)),
    named("kayray_model_code", codeTable(kKayrayModels)),
    named("micro_motion_model_code", codeTable(kMicroMotionModels)),
    named("units_code", codeTable(kUnitsCode)),
    named("transfer_function_code", codeTable(kTransferFunctionCode)),
    named("material_code", codeTable(kMaterialCodes)),
    named("alarm_selection_code", codeTable(kAlarmSelectionCode)),
    named("write_protect_code", codeTable(kWriteProtectCode)),
    named("company_identification_code", codeTable(kCompanies)),
    named("burst_mode_control_code", codeTable(kBurstModeControlCode)),
    named("physical_signaling_codes", codeTable(kPhysicalSignalingCodes)),
    named("flag_assignment", codeTable(kFlagAssignment)),
    named("operating_mode_code", codeTable(kOperatingModeCode)),
    named("analog_output_numbers_code", codeTable(kAnalogOutputNumbers)),
    named(
        "physical_signaling_code",
        VarRecord{
            .kind = ddvTEnumerator,
            .size = 1,
            .classes = Dev,
            .label =
                "Physicl signl code|fr|Code signal phys|de|Phys. Signalcode|kt|buturi sinngou ko-do",
            .help = "Physical Signaling Code- The Physical Signaling Code describes the type of "
                    "Physical Layer that has been implemented in the hardware that is "
                    "responsible for the HART Communication port."
                    "|fr|Code de signalisation physique- Décrit le type de couche physique mise "
                    "en œuvre dans le matériel responsable du port de communication HART."
                    "|de|Physikalischer Signalcode- Beschreibt die Art der physikalischen "
                    "Schicht, die in der für die HART-Kommunikationsschnittstelle zuständigen "
                    "Hardware umgesetzt ist."
                    "|kt|buturi sinngou ko-do - .b.HART.e. tuusinn po-to wo tanntousuru "
                    "ha-douea ni zissousareta buturi reiya no syurui wo simesimasu.",
            .enumerators = kSignalingValues,
            .copiedFrom = "physical_signaling_codes"}),
};

constexpr auto kAttrs = join(
    kRevisionAttrs, bindNamed(kLimits), kEchoAttrs, bindNamed(kConfiguration), bindNamed(kIdentity),
    bindNamed(kAssignments), bindNamed(kDeviceStatus), bindNamed(kCodeTables));
static_assert(bindsExactly(kAttrs, kKestrelR2VariableNames));

}  // namespace

// Flows: per second one decimal, per minute two, the rest three.
std::string_view KestrelR2Forms::flowFormat(const Context& c) {
  const bool cubicFeet = holds(c, "flow_units", 26);
  const bool litres = holds(c, "flow_units", 24);
  if (cubicFeet || litres) return ".1f";
  bool perMinute = false;
  for (std::int32_t unit : {15, 16, 17}) perMinute |= holds(c, "flow_units", unit);
  return perMinute ? ".2f" : ".3f";
}

constinit const Bindings<_CVariable> kKestrelR2Variables = kAttrs;

}  // namespace SharedContent
