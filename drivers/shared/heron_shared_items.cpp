// The Heron's items other models bind: the loop current, the history's first event and the run
// time, the manufacturer and device status codes and the device id; its output information,
// range, units and assignment commands (the Heron's records, heron_common_commands.cpp); its
// present status and status history menus, four of its methods, and the bodies of the history
// read's abort and of the loop warning.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/history_texts.h"
#include "drivers/common/loop_bodies.h"
#include "drivers/common/menu_rows.h"
#include "drivers/common/method_run.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/shared/heron_common_commands.h"
#include "drivers/shared/heron_variable_forms.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/vireo3xr2_code_tables.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;
using HeronForms::kDurationHelp;
using HeronForms::slotUnit;
using plat::ComPtr;

namespace {

// ---- variables --------------------------------------------------------------------------------

constexpr auto D = ddvCDynamic, Dev = ddvCDevice;
constexpr auto RW = Handling::ReadWrite, Keep = Handling::Untouched;

constexpr VarRecord kCurrent{
    .kind = ddvTFloat,
    .classes = ddvCAnalogOutput,
    .handling = RW,
    .displayFormat = "5.2f",
    .editFormat = "5.2f",
    .label = "Loop",
    .help =
        "Analog Output Value- Value that tracks the Digital Value representation, under "
        "normal operating modes.|fr|Valeur de sortie analogique- Valeur qui suit la "
        "représentation numérique dans les modes de fonctionnement normaux.|de|Wert "
        "Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen "
        "Betriebsbedingungen.|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu "
        "mo-dodeno dezitarutide hyouzisimasu.",
    .constantUnit = "mA|kt|.b.mA.e.",
    .alsoClass = D};

using DriverFramework::HistoryTexts::kOccurredHelp;

constexpr VarRecord kTimeOccurred{.kind = ddvTFloat,
                                  .classes = Dev,
                                  .displayFormat = ".1f",
                                  .label = "Occurred",
                                  .help = kOccurredHelp,
                                  .alsoClass = ddvCDiagnostic};

constexpr VarRecord kTimeOccurred18{.kind = ddvTFloat,
                                    .displayFormat = ".1f",
                                    .label = "Occurred",
                                    .help = kOccurredHelp,
                                    .rule = &slotUnit<"Occurred_units">};

constexpr VarRecord kDuration{.kind = ddvTFloat,
                              .classes = Dev,
                              .displayFormat = ".1f",
                              .label = "Duration",
                              .help = kDurationHelp,
                              .alsoClass = ddvCDiagnostic};

// Writable, as the DD has it, although its help says the host cannot change it.
constexpr VarRecord kDeviceId{
    .kind = ddvTUnsigned,
    .size = 3,
    .classes = ddvCHart,
    .handling = RW,
    .label = "Device ID",
    .help =
        "Field Device Identification- Uniquely identifies the Field Device when combined with "
        "the Manufacturer Identification and Device Type. Therefore, this variable cannot be "
        "modified by the Host user.|fr|Code d'identification d'instrument- Associé au code "
        "d'identification du fabricant et au type d'instrument, identifie de façon unique "
        "l'instrument. Cette variable ne peut donc pas être modifiée par "
        "l'utilisateur.|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in "
        "Kombination mit dem Herstellernamen und Gerätetyp. Daher vom Anwender des "
        "Abfragemediums nicht veränderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha "
        "me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de "
        "hennkousurukotohadekimasenn."};

// The manufacturers 1 to 140 by the HART table's English names, then 250 to 253: a name alone
// for the codes the DD gives so, a transcription for fifteen, the name repeated between ".b."
// and ".e." for the other codes up to 89.
struct Maker {
  std::int32_t code;
  std::string_view text;
};

constexpr Maker kMakerTexts[] = {
    {5, "Elsag Bailey"},
    {18, "Elsag Bailey"},
    {22, "Elsag Bailey"},
    {110, "Jordan Controls"},
    {118, "Action Instruments"},
    {137, "Action Instruments"},
    {6, "Beckman|kt|beltukumann"},
    {10, "Brooks Instrument|kt|burultukusu innsuturumennto"},
    {19, "Fisher Controls|kt|fwiltusya- konntoro-rusu"},
    {21, "Fuji|kt|huzidennki"},
    {29, "M-System Co.|kt|.b.M-.e.sisutemu"},
    {31, "Micro Motion|kt|maikuro mo-syonn"},
    {34, "Ohkura Electric|kt|ookuradennki"},
    {38, "Rezezared|kt|ro-zumaunnto"},
    {42, "Siemens|kt|si-mennsu"},
    {44, "Toshiba|kt|tousiba"},
    {46, "Rezezared Analytic|kt|ro-zumaunnto anarithikaru"},
    {53, "Xomox|kt|zo-moltukusu"},
    {54, "Yamatake|kt|yamatake hanewheru"},
    {55, "Yokogawa|kt|yokogawadennki"},
    {100, "Oval|kt|o-baru"},
};

constexpr std::int32_t kNamesAlone[] = {39, 48, 51, 63, 79, 87};

constexpr EnumRow kNoMakers[] = {
    {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
    {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
    {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""}};

std::string makerText(std::int32_t code, std::string_view tableText) {
  for (const Maker& m : kMakerTexts)
    if (m.code == code) return std::string(m.text);
  const std::string name(tableText.substr(0, tableText.find('|')));
  bool alone = code >= 90;
  for (std::int32_t c : kNamesAlone) alone |= c == code;
  return alone ? name : name + "|kt|.b." + name + ".e.";
}

ComPtr<_CVariable> makers(const Context&, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  t->MaxEnumIndex(253);
  auto add = [&](std::int32_t code, const std::string& text) {
    auto e = create<_CEnumerator>();
    e->Value(code);
    e->Description(text);
    e->Help("");
    t->Enumerators(code, e.get());
  };
  for (std::int32_t code = 1; code <= 140; ++code)
    for (const EnumRow& row : Vireo3xR2CodeTables::kCompanyIdentificationCode.enumerators)
      if (row.value == code) {
        add(code, makerText(code, row.description));
        break;
      }
  for (const EnumRow& row : kNoMakers) add(row.value, std::string(row.description));
  return v;
}

constexpr VarRecord kCompanyIdentificationCode{
    .kind = ddvTEnumerator, .size = 1, .handling = Keep, .rule = &makers};

constexpr VarRecord kRunTime{
    .kind = ddvTFloat,
    .classes = Dev,
    .displayFormat = ".1f",
    .label = "Run Time",
    .help =
        "Elapsed time since power on.  Also, run time is reset to zero when the Status History "
        "is cleared.",
    .alsoClass = ddvCDiagnostic};

// The status bits with their output classes and status kinds.
constexpr OutputClass kDvAlarm[] = {{ddosCDV, false, true}};

constexpr OutputClass kAoAlarm[] = {{ddosCAO, false, true}};

constexpr OutputClass kAoFixed[] = {{ddosCAO, true, false}};

constexpr enumDDStatusOtherType kMore[] = {ddsoTMore};

constexpr enumDDStatusOtherType kMisc[] = {ddsoTMisc};

constexpr enumDDStatusOtherType kMiscIgnored[] = {ddsoTMisc, ddsoTIgnoreInHandheld};

constexpr BitStatus kDvStatus{kDvAlarm};

constexpr BitStatus kAoAlarmStatus{kAoAlarm};

constexpr BitStatus kAoFixedStatus{kAoFixed};

constexpr BitStatus kMoreStatus{{}, kMore};

constexpr BitStatus kMiscStatus{{}, kMisc};

constexpr BitStatus kMiscIgnoredStatus{{}, kMiscIgnored};

// Bit 64's description has no "kt" part, as the DD has it.
constexpr EnumRow kDeviceStatusBits[] = {
    {1,
     "Process applied to the primary variable is outside the operating limits of the field "
     "device|fr|Variable primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des "
     "Arbeitsbereiches des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno "
     "opere-thinngurimiltutowo koeteimasu",
     "", &kDvStatus},
    {2,
     "Process applied to the non-primary variable is outside the operating limits of the field "
     "device|fr|Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des "
     "Arbeitsbereiches des Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno "
     "opere-thinngurimiltutowo koeteimasu",
     "", &kDvStatus},
    {4,
     "Analog output 1 and its digital representation are outside the operating range limits, "
     "and not responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der "
     "digitale Wert sind außerhalb Meßbereich, keine Reaktion auf "
     "Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo "
     "koeteimasu, nyuuryokuni outousimasenn",
     "", &kAoAlarmStatus},
    {8,
     "Analog output 1 and its digital representation are in fixed mode, and not responsive to "
     "input changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert "
     "sind auf Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to "
     "dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
     "", &kAoFixedStatus},
    {16,
     "Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat "
     "mehr Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     "", &kMoreStatus},
    {32,
     "A reset or self test of the field device has occurred, or power has been removed and "
     "reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, "
     "bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, "
     "denngennwo irenaositekudasai",
     "", &kMiscStatus},
    {64,
     "A modification has been made to the configuration of the field device|fr|La configuration "
     "a changé|de|Feldgerät Konfiguration wurde verändert",
     "", &kMiscIgnoredStatus},
    {128,
     "Field device has malfunctioned due to a hardware error or failure|fr|Mauvais "
     "fonctionnement instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder "
     "Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
     "", &kMoreStatus},
};

constexpr VarRecord kDeviceStatus{
    .kind = ddvTBitEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .label = "Device status|de|Gerätestatus",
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
    .thirdClass = ddvCDiagnostic};

constexpr Binding<_CVariable> kVariables[] = {
    var("current", kCurrent),
    var("Time_Occurred", kTimeOccurred),
    var("Duration", kDuration),
    var("Time_Occurred18", kTimeOccurred18),
    var("company_identification_code", kCompanyIdentificationCode),
    var("device_status", kDeviceStatus),
    var("device_id", kDeviceId),
    var("RunTime", kRunTime),
};
static_assert(bindsExactly(kVariables, kHeronVariableNames));

// ---- commands ---------------------------------------------------------------------------------

constexpr Binding<_CCommand> kCommands[] = {
    HeronCommands::commandRows("read_pv_output_info", HeronCommands::kCmd15),
    HeronCommands::commandRows("write_pv_range_values", HeronCommands::kCmd35),
    HeronCommands::commandRows("write_pv_units", HeronCommands::kCmd44),
    HeronCommands::commandRows("write_transmitter_variable_assignments", HeronCommands::kCmd51),
};
static_assert(bindsExactly(kCommands, kHeronCommandNames));

// ---- menus ------------------------------------------------------------------------------------

constexpr auto kPresentStatus =
    vars(names({"xmtr_specific_status_0", "xmtr_specific_status_1"}), kDR);

// The history page: the events' variables only while their entry is filled.
constexpr auto kStatusHistory =
    join(rows({run("__VXR__CRV_History_Read_Method"), v("Status_event_local")}),
         perHistoryEntry(kRun<"Status_event", 1, 19>),
         rows({run("__VXR__CRV_History_Clear_Method"), v("RunTime")}),
         perHistoryEntry(kRun<"Time_Occurred", 1, 19>),
         rows({v("EventsFound"), v("CRV_History_Status_viewer")}),
         perHistoryEntry(kRun<"Duration", 1, 19>));

constexpr MenuRecord kPresentStatusMenu{kPresentStatus, "Present Status"};

constexpr MenuRecord kStatusHistoryMenu{kStatusHistory, "Status History"};

constexpr Binding<_CMenu> kMenus[] = {
    menu("present_status_menu", kPresentStatusMenu),
    menu("status_history_menu", kStatusHistoryMenu),
};
static_assert(bindsExactly(kMenus, kHeronMenuNames));

// ---- methods ----------------------------------------------------------------------------------

constexpr enumDDMethodClass kDevice[] = {ddmCDevice};
constexpr enumDDMethodClass kDeviceDiagnostic[] = {ddmCDevice, ddmCDiagnostic};

// English only. The double blanks of the history's help belong to it.
constexpr MethodRecord kEchoProfileWarningReset{"Reset Echo Rejection Warning",
                                                "Reset the Echo Rejection Warning."},
    kHistReset{"Reset History",
               "Clears entries in Status History and resets the run time to zero."},
    kViewHistory{"View History",
                 "Displays current status and run time as well as a history of most recent faults "
                 "and warnings.  For each event, the run time when the event occurred and the "
                 "duration of the event are shown. The run time is the time since power up or a "
                 "history reset.",
                 kDeviceDiagnostic, true},
    kCopyEchoList{"Refresh Echo List", "", kDevice, true};

constexpr Binding<_CMethod> kMethods[] = {
    method("Echo_Profile_Warning_Reset_method", kEchoProfileWarningReset),
    method("HistReset_method", kHistReset),
    method("ViewHistory_method", kViewHistory),
    method("copy_EchoList", kCopyEchoList),
};
static_assert(bindsExactly(kMethods, kHeronMethodNames));

// ---- bodies -----------------------------------------------------------------------------------

// The history read's abort: the viewer at "read failed", saved.
void historyRefreshAbort(MethodRun& run) {
  run.lib().Lassign("CRV_History_Status_viewer", 2);
  run.lib().SaveValues();
}
void HistoryRefreshAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyRefreshAbort);
}

constexpr BodyBinding kBodies[] = {
    {"warning_message", &LoopBodies::WarningMessage},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &HistoryRefreshAbort},
};
static_assert(bindsExactly(kBodies, kHeronBodyNames));

}  // namespace

constinit const Bindings<_CVariable> kHeronVariables = kVariables;
constinit const Bindings<_CCommand> kHeronCommands = kCommands;
constinit const Bindings<_CMenu> kHeronMenus = kMenus;
constinit const Bindings<_CMethod> kHeronMethods = kMethods;
constinit const Bodies kHeronBodies = kBodies;

}  // namespace SharedContent
