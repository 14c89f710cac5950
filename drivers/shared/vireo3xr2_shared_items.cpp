// The Vireo 3x R2's items other models bind, other than its variables: the menus of the
// library's connection, the process variables' root, the HART menu, the header LED, the
// diagnosis and the nineteen history events, the six history arrays, the unit and refresh
// relations of the run time and the last read and the second PV's unit, the DTM data, the reset
// of the configuration-changed flag (command 38) and the attributes of the methods of the
// history, the loop, the resets, the device id, the online flag, the revision check and the
// download check, each with the record the Vireo 3x R2's DD gives it. The Vireo 3x R2 takes
// them back as shared entries.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "drivers/common/item_array.h"
#include "drivers/common/member_collection.h"
#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/vireo3xr2_command_records.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace Vireo3xR2Commands;

namespace {

// ---- menus ------------------------------------------------------------------------------------

constexpr std::size_t kEvents = 19;
constexpr auto kMarker = kRun<"Marker", 1, 19>;
constexpr auto kStatusEvent = kRun<"Status_event", 1, 19>;
constexpr auto kOccurredUnits = kRun<"Occurred_units", 1, 19>;
constexpr auto kTimeOccurred = kRun<"Time_Occurred", 1, 19>;
constexpr auto kDurationUnits = kRun<"Duration_units", 1, 19>;
constexpr auto kDuration = kRun<"Duration", 1, 19>;
constexpr auto kHistDummy = kRun<"hist_dummy", 1, 19>;

constexpr auto kVXRConnectionMenuItems = std::to_array<MenuItemRow>(
    {member("DTMData", "TAG"), member("DTMData", "ADDRESSNr"), v("__VXR__DynAvailTime"),
     v("__VXR__StaticAvailTime"), v("__VXR__RefreshOnConnect")});
constexpr auto kProcessVariablesRootMenuItems =
    std::to_array<MenuItemRow>({sub("process_variables_ams_menu")});
constexpr auto kHARTMenuItems = std::to_array<MenuItemRow>({v("polling_address", kDR)});
constexpr auto kMenuHeaderLEDItems =
    std::to_array<MenuItemRow>({v("DTM_Header_LED"), v("DTM_LED_Handling")});
constexpr auto kDTMDiagnosisItems = std::to_array<MenuItemRow>(
    {run("__VXR__ResetCCFMethod"), v("device_status"), sub("menu_diagnosis_vars")});

constexpr MenuRecord kVXRConnectionMenu{kVXRConnectionMenuItems, "Communication|de|Kommunikation"},
    kProcessVariablesRootMenu{kProcessVariablesRootMenuItems, "Process Variables"},
    kHARTMenu{kHARTMenuItems, "HART"}, kMenuHeaderLED{kMenuHeaderLEDItems},
    kDTMDiagnosis{kDTMDiagnosisItems, "Diagnosis|de|Diagnose"};

// hist_dummyN: the six variables of event N.
constexpr auto kHistDummyItems = [] {
  std::array<std::array<MenuItemRow, 6>, kEvents> menus{};
  for (std::size_t n = 0; n < kEvents; ++n)
    menus[n] = {v(kMarker[n]),       v(kStatusEvent[n]),   v(kOccurredUnits[n]),
                v(kTimeOccurred[n]), v(kDurationUnits[n]), v(kDuration[n])};
  return menus;
}();
constexpr auto kHistDummyRecords = [] {
  std::array<MenuRecord, kEvents> records{};
  for (std::size_t n = 0; n < kEvents; ++n) records[n] = {kHistDummyItems[n], "test"};
  return records;
}();

constexpr auto kMenus = [] {
  std::array<DriverFramework::Binding<_CMenu>, kEvents + 5> out{};
  out[0] = menu("__VXR__connection_menu", kVXRConnectionMenu);
  out[1] = menu("process_variables_root_menu", kProcessVariablesRootMenu);
  out[2] = menu("HART_menu", kHARTMenu);
  for (std::size_t n = 0; n < kEvents; ++n) out[3 + n] = menu(kHistDummy[n], kHistDummyRecords[n]);
  out[3 + kEvents] = menu("menu_header_LED", kMenuHeaderLED);
  out[4 + kEvents] = menu("DTM_Diagnosis", kDTMDiagnosis);
  return out;
}();

// ---- the history arrays -------------------------------------------------------------------------

constexpr auto kMarkers = kRun<"Marker", 1, 19>;
constexpr auto kStatusEvents = kRun<"Status_event", 1, 19>;
constexpr auto kTimesOccurred = kRun<"Time_Occurred", 1, 19>;
constexpr auto kOccurredUnitRun = kRun<"Occurred_units", 1, 19>;
constexpr auto kDurations = kRun<"Duration", 1, 19>;
constexpr auto kDurationUnitRun = kRun<"Duration_units", 1, 19>;
constexpr auto V = ddoKVariableDef;
constexpr ItemArrayRecord kArrayRecords[] = {
    {1, V, kMarkers},         {1, V, kStatusEvents}, {1, V, kTimesOccurred},
    {1, V, kOccurredUnitRun}, {1, V, kDurations},    {1, V, kDurationUnitRun},
};
constexpr DriverFramework::Binding<_CArray> kArrays[] = {
    itemArray("MarkerArray", kArrayRecords[0]),
    itemArray("Status_eventArray", kArrayRecords[1]),
    itemArray("Time_OccurredArray", kArrayRecords[2]),
    itemArray("Occurred_unitsArray", kArrayRecords[3]),
    itemArray("DurationArray", kArrayRecords[4]),
    itemArray("Duration_unitsArray", kArrayRecords[5]),
};

// ---- relations ----------------------------------------------------------------------------------

constexpr std::string_view kRunTime[] = {"RunTime"};
constexpr UnitRecord kRuntimeUnits{"Runtime_units", kRunTime};
// The time-unit enumeration gives the unit of the last read time, not the other way round.
constexpr std::string_view kLastread[] = {"Lastread"};
constexpr UnitRecord kLastReadUnit{"Lastreadunit", kLastread};
constexpr std::string_view kPvValue[] = {"pv_digital_value"};
constexpr UnitRecord kSecondPvUnit{"pv_digital_units", kPvValue};
constexpr DriverFramework::Binding<_CUnit> kUnits[] = {
    unit("unit_rt", kRuntimeUnits),
    unit("UnitRelLastRead", kLastReadUnit),
    unit("second_pv_unit_relation", kSecondPvUnit),
};
constexpr std::string_view kLastreadunit[] = {"Lastreadunit"};
constexpr RefreshRecord kLastReadRefresh{kLastread, kLastreadunit};
constexpr DriverFramework::Binding<_CRefresh> kRefresh[] = {
    refresh("RefreshRelLastRead", kLastReadRefresh)};

// ---- the DTM data -------------------------------------------------------------------------------

constexpr MemberRecord kDtmData[] = {
    {"TAG", {"tag"}},
    {"ADDRESSNr", {"polling_address"}},
};
constexpr MemberCollectionRecord kDtmDataRecord{kDtmData};
constexpr DriverFramework::Binding<_CCollection> kCollections[] = {
    memberCollection("DTMData", kDtmDataRecord)};

// ---- the reset of the configuration-changed flag (command 38) ----------------------------------

constexpr TransactionRow kNoData[] = {{0, {}, {}}};
constexpr Rc kResetCodes[] = {Rc::k0, Rc::k6, Rc::k7, Rc::k16};
static_assert(ascending(kResetCodes));
constexpr CommandRecord kCmd38{38, ddcoTCommand, kNoData, kResetCodes};
constexpr DriverFramework::Binding<_CCommand> kCommands[] = {
    command("reset_configuration_change_flag", kCmd38)};

// ---- methods ------------------------------------------------------------------------------------

constexpr enumDDMethodClass kDeviceDiagnostic[] = {ddmCDevice, ddmCDiagnostic};
constexpr enumDDMethodClass kDiagnostic[] = {ddmCDiagnostic};

constexpr MethodRecord kUnlabelled{""},
    kReturnToNormal{
        "Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|"
        "no-marumo-doni modosimasu"},
    kWarningMessage{
        "Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|"
        "ru-puwo manyuarunisimasu"},
    kLeaveFixedCurrentMode{
        "Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|"
        "kotei dennryuumo-dowo owarimasu",
        "Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a "
        "constant value, and returns the output to a mode where the output the tracks the "
        "input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique "
        "sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les "
        "variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war "
        "auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der "
        "Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt."},
    kTransmitterLoopTest{
        "Loop Test",
        "Loop test- Allows the User to manually manipulate the Analog Output to a selected "
        "constant output value.|fr|Test de boucle- Permet à l'utilisateur de donner "
        "manuellement à la sortie analogique une valeur constante.|de|Meßkreistest- ermöglicht "
        "es, den Analogausgang auf einen gewünschten festen Wert einzustellen.|kt|ru-putesuto - "
        "anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu"},
    kResetConfigChanged{"Reset Config Chgd",
                        "Resets the Configuration Changed bit in the Device Status"},
    kHistoryCancel{"Cancel"},
    kHistoryClear{"Clear", "Clears entries in Status History and resets the run time to zero."},
    kHistoryRead{"Refresh",
                 "Displays current status and run time as well as a history of most recent "
                 "faults and warnings.  For each event, the run time when the event occurred and "
                 "the duration of the event are shown. The run time is the time since power up "
                 "or a history reset.",
                 kDeviceDiagnostic, true},
    kTriggerHeaderLed{"Trigger_Header_LED"},
    kResetCCF{"|en|Reset Configuration Changed|de|Löschen des Konfigurationsmerkers",
              "|en|Clear the Configuration Changed Flag of the device. It has to be cleared "
              "manually.|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). "
              "Es muss vom Anwender manuell zurückgesetzt werden.",
              kDiagnostic, true, true},
    kCheckTransmitterRev{"Check transmitter revision|de|Prüfe Transmitter Revision"},
    kSetsNothing{}, kPreDownload{"check before download"},
    kInitDownloadAbort{"init_download_abort"};

constexpr DriverFramework::Binding<_CMethod> kMethods[] = {
    method("copy_status_event_value", kUnlabelled),
    method("return_to_normal", kReturnToNormal),
    method("warning_message", kWarningMessage),
    method("leave_fixed_current_mode", kLeaveFixedCurrentMode),
    method("transmitter_loop_test", kTransmitterLoopTest),
    method("reset_config_changed", kResetConfigChanged),
    method("CRV_HISTORY_CLEAR_ABORT_METHOD", kUnlabelled),
    method("__VXR__CRV_History_Cancel_Method", kHistoryCancel),
    method("CRV_HISTORY_REFRESH_ABORT_METHOD", kUnlabelled),
    method("__VXR__CRV_History_Clear_Method", kHistoryClear),
    method("__VXR__CRV_History_Read_Method", kHistoryRead),
    method("Trigger_Header_LED", kTriggerHeaderLed),
    method("__VXR__ResetCCFMethod", kResetCCF),
    method("TK_check_transmitter_rev", kCheckTransmitterRev),
    method("set_online_flag", kSetsNothing),
    method("assign_dev_id", kUnlabelled),
    method("assign_dev_id_lcl", kUnlabelled),
    method("__VXR__pre_download", kPreDownload),
    method("init_download_abort", kInitDownloadAbort),
    method("post_edit_lowerRange_value_2", kUnlabelled),
};
// Every method is valid: __VXR__ResetCCFMethod puts Validity True.
constexpr DriverFramework::Binding<_CMethod> kMethodValidity[] = {
    {"__VXR__ResetCCFMethod", &alwaysValidMethod}};

static_assert(bindsExactly(kMenus, kVireo3xR2MenuNames));
static_assert(bindsExactly(kArrays, kVireo3xR2ArrayNames));
static_assert(bindsExactly(kUnits, kVireo3xR2UnitNames));
static_assert(bindsExactly(kMethods, kVireo3xR2MethodNames));

}  // namespace

constinit const Bindings<_CMenu> kVireo3xR2Menus = kMenus;
constinit const Bindings<_CArray> kVireo3xR2Arrays = kArrays;
constinit const Bindings<_CUnit> kVireo3xR2Units = kUnits;
constinit const Bindings<_CRefresh> kVireo3xR2Refresh = kRefresh;
constinit const Bindings<_CCollection> kVireo3xR2Collections = kCollections;
constinit const Bindings<_CCommand> kVireo3xR2Commands = kCommands;
constinit const Bindings<_CMethod> kVireo3xR2Methods = kMethods;
constinit const Bindings<_CMethod> kVireo3xR2MethodValidity = kMethodValidity;

}  // namespace SharedContent
