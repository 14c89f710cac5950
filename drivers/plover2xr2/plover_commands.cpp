// The model's 137 HART commands as command records (item_commands.h), bound in DD order (the
// order the kernel searches for a variable's read and write command): the universal and
// common-practice commands, the device's own with their selector constants, the calibration
// tables' reads and writes, and command 33, whose last three transactions reach the device
// variables their code variables select. Each command names its own response-code set over the
// driver's texts, which keep the device maker's wording.
#include <string_view>

#include "drivers/common/item_commands.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/shared/universal_names.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// ---- response codes ---------------------------------------------------------------------

constexpr std::string_view kNoError =
    "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn|ru|Нет специфичных ошибок";
constexpr std::string_view kInvalidSelection =
    "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
constexpr std::string_view kTooHigh =
    "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu|ru| Значение слишком большое";
constexpr std::string_view kTooLow =
    "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu|ru| Значение слишком маленькое";
constexpr std::string_view kTooFewBytes =
    "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita|ru| Получено слишком мало байт данных";
constexpr std::string_view kDeviceSpecific =
    "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-|ru| Специфичная ошибка полевого устройства";
constexpr std::string_view kWriteProtected =
    "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do|ru| В режиме защите записи";
constexpr std::string_view kNearest =
    "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu";
constexpr std::string_view kUpdateFail =
    "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita";
constexpr std::string_view kUpdateInProgress =
    "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu";
constexpr std::string_view kFactorALarge =
    "Install Factor A too large|ru|Значение установочного коэффициента А слишком большое";
constexpr std::string_view kLowerHigh =
    "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga takasugimasu";
constexpr std::string_view kLowerLarge =
    "Lower range value too large|ru|Значение нижнего предела слишком велико";
constexpr std::string_view kSetpointLarge = "Setpoint value too large|ru|Значение слишком велико";
constexpr std::string_view kTccALarge = "TCC-A too large|ru|Значение TCC-A слишком большое";
constexpr std::string_view kToLarge = "To too large|ru|Значение To слишком большое";
constexpr std::string_view kNotFixedCurrent =
    "Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni naltuteimasenn|ru| Не в режиме фиксированной токовой петли";
constexpr std::string_view kFactorASmall =
    "Install Factor A too small|ru|Значение установочного коэффициента А слишком большое";
constexpr std::string_view kLowerLow =
    "Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga hikusugimasu";
constexpr std::string_view kLowerSmall =
    "Lower range value too small|ru|Значение нижнего предела слишком мало";
constexpr std::string_view kSetpointSmall = "Setpoint value too small|ru|Значение слишком мало";
constexpr std::string_view kTccASmall = "TCC-A too small|ru|Значение TCC-A слишком маленькое";
constexpr std::string_view kToSmall = "To too small|ru|Значение To слишком маленькое";
constexpr std::string_view kNotPulseMode =
    "Device not in Pulse Output Mode|ru|Устройство не в импульсном режиме";
constexpr std::string_view kFoLarge = "Fo too large|ru|Значение Fo слишком большое";
constexpr std::string_view kFactorBLarge =
    "Install Factor B too large|ru|Значение установочного коэффициента С слишком большое";
constexpr std::string_view kInvalidCode =
    "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu";
constexpr std::string_view kTccBLarge = "TCC-B too large|ru|Значение TCC-B слишком большое";
constexpr std::string_view kUpperHigh =
    "Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga takasugimasu";
constexpr std::string_view kUpperLarge =
    "Upper range value too large|ru|Значение верхнего предела слишком велико";
constexpr std::string_view kMultidrop =
    "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu|ru| В многоточечном режиме";
constexpr std::string_view kFoSmall = "Fo too small|ru|Значение Fo слишком маленькое";
constexpr std::string_view kFactorBSmall =
    "Install Factor B too small|ru|Значение установочного коэффициента B слишком маленькое";
constexpr std::string_view kInvalidUnit =
    "Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu";
constexpr std::string_view kTccBSmall = "TCC-B too small|ru|Значение TCC-B слишком маленькое";
constexpr std::string_view kUpperLow =
    "Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga hikusugimasu";
constexpr std::string_view kUpperSmall =
    "Upper range value too small|ru|Значение верхнего предела слишком маленькое";
constexpr std::string_view kBothOutOfRange =
    "Both range values out of range|ru|Значения пределов находятся вне пределов измерений";
constexpr std::string_view kFactorCLarge =
    "Install Factor C too large|ru|Значение установочного коэффициента С слишком большое";
constexpr std::string_view kRangeLimits =
    "Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu";
constexpr std::string_view kTccCLarge = "TCC-C too large|ru|Значение TCC-C слишком большое";
constexpr std::string_view kSpanTooSmall =
    "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai";
constexpr std::string_view kSpanTooSmallSecondary = "Span too small|ru|Диапазон слишком маленький";
constexpr std::string_view kFactorCSmall =
    "Install Factor C too small|ru|Значение установочного коэффициента С слишком маленькое";
constexpr std::string_view kTccCSmall = "TCC-C too small|ru|Значение TCC-C слишком маленькое";
constexpr std::string_view kAccessRestricted =
    "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu|ru| Доступ ограничен";
constexpr std::string_view kNoEarlierEvent = "No earlier event";
constexpr std::string_view kPowerPointLarge =
    "Power point value too large|ru|Значение точки мощности слишком большое";
constexpr std::string_view kPowerPointSmall =
    "Power point value too small|ru|Значение точки мощности слишком маленькое";
constexpr std::string_view kFlowPointLarge =
    "Flow point value too large|ru|Значение точки расхода слишком большое";
constexpr std::string_view kFlowPointSmall =
    "Flow point value too small|ru|Значение точки расхода слишком маленькое";
constexpr std::string_view kPointsOutOfRangeA =
    "Power and Flow values out of range|ru|Значения мощности и расхода вне диапазона";
constexpr std::string_view kPointsOutOfRangeB =
    "Power and Flow values out of range|ru|Значения мощности и расхода находятся вне пределов измерений";

constexpr ResponseCodeRow kRcNoError{0, ddrcTSUCCESS, kNoError, ""};
constexpr ResponseCodeRow kRcInvalidSelection{2, ddrcTDATA_ENTRY_ERROR, kInvalidSelection, ""};
constexpr ResponseCodeRow kRcTooHigh{3, ddrcTDATA_ENTRY_ERROR, kTooHigh, ""};
constexpr ResponseCodeRow kRcTooLow{4, ddrcTDATA_ENTRY_ERROR, kTooLow, ""};
constexpr ResponseCodeRow kRcTooFewBytes{5, ddrcTMISC_ERROR, kTooFewBytes, ""};
constexpr ResponseCodeRow kRcDeviceSpecific{6, ddrcTMISC_ERROR, kDeviceSpecific, ""};
constexpr ResponseCodeRow kRcWriteProtected{7, ddrcTMODE_ERROR, kWriteProtected, ""};
constexpr ResponseCodeRow kRcNearest{8, ddrcTDATA_ENTRY_WARNING, kNearest, ""};
constexpr ResponseCodeRow kRcUpdateFail{8, ddrcTMISC_WARNING, kUpdateFail, ""};
constexpr ResponseCodeRow kRcUpdateInProgress{8, ddrcTMISC_WARNING, kUpdateInProgress, ""};
constexpr ResponseCodeRow kRcFactorALarge{9, ddrcTDATA_ENTRY_ERROR, kFactorALarge, ""};
constexpr ResponseCodeRow kRcLowerHigh{9, ddrcTDATA_ENTRY_ERROR, kLowerHigh, ""};
constexpr ResponseCodeRow kRcLowerLarge{9, ddrcTDATA_ENTRY_ERROR, kLowerLarge, ""};
constexpr ResponseCodeRow kRcSetpointLarge{9, ddrcTDATA_ENTRY_ERROR, kSetpointLarge, ""};
constexpr ResponseCodeRow kRcTccALarge{9, ddrcTDATA_ENTRY_ERROR, kTccALarge, ""};
constexpr ResponseCodeRow kRcToLarge{9, ddrcTDATA_ENTRY_ERROR, kToLarge, ""};
constexpr ResponseCodeRow kRcNotFixedCurrent{9, ddrcTMODE_ERROR, kNotFixedCurrent, ""};
constexpr ResponseCodeRow kRcFactorASmall{10, ddrcTDATA_ENTRY_ERROR, kFactorASmall, ""};
constexpr ResponseCodeRow kRcLowerLow{10, ddrcTDATA_ENTRY_ERROR, kLowerLow, ""};
constexpr ResponseCodeRow kRcLowerSmall{10, ddrcTDATA_ENTRY_ERROR, kLowerSmall, ""};
constexpr ResponseCodeRow kRcSetpointSmall{10, ddrcTDATA_ENTRY_ERROR, kSetpointSmall, ""};
constexpr ResponseCodeRow kRcTccASmall{10, ddrcTDATA_ENTRY_ERROR, kTccASmall, ""};
constexpr ResponseCodeRow kRcToSmall{10, ddrcTDATA_ENTRY_ERROR, kToSmall, ""};
constexpr ResponseCodeRow kRcNotPulseMode{10, ddrcTMISC_ERROR, kNotPulseMode, ""};
constexpr ResponseCodeRow kRcFoLarge{11, ddrcTDATA_ENTRY_ERROR, kFoLarge, ""};
constexpr ResponseCodeRow kRcFactorBLarge{11, ddrcTDATA_ENTRY_ERROR, kFactorBLarge, ""};
constexpr ResponseCodeRow kRcInvalidCode{11, ddrcTDATA_ENTRY_ERROR, kInvalidCode, ""};
constexpr ResponseCodeRow kRcTccBLarge{11, ddrcTDATA_ENTRY_ERROR, kTccBLarge, ""};
constexpr ResponseCodeRow kRcUpperHigh{11, ddrcTDATA_ENTRY_ERROR, kUpperHigh, ""};
constexpr ResponseCodeRow kRcUpperLarge{11, ddrcTDATA_ENTRY_ERROR, kUpperLarge, ""};
constexpr ResponseCodeRow kRcMultidrop{11, ddrcTMODE_ERROR, kMultidrop, ""};
constexpr ResponseCodeRow kRcFoSmall{12, ddrcTDATA_ENTRY_ERROR, kFoSmall, ""};
constexpr ResponseCodeRow kRcFactorBSmall{12, ddrcTDATA_ENTRY_ERROR, kFactorBSmall, ""};
constexpr ResponseCodeRow kRcInvalidUnit{12, ddrcTDATA_ENTRY_ERROR, kInvalidUnit, ""};
constexpr ResponseCodeRow kRcTccBSmall{12, ddrcTDATA_ENTRY_ERROR, kTccBSmall, ""};
constexpr ResponseCodeRow kRcUpperLow{12, ddrcTDATA_ENTRY_ERROR, kUpperLow, ""};
constexpr ResponseCodeRow kRcUpperSmall{12, ddrcTDATA_ENTRY_ERROR, kUpperSmall, ""};
constexpr ResponseCodeRow kRcBothOutOfRange{13, ddrcTDATA_ENTRY_ERROR, kBothOutOfRange, ""};
constexpr ResponseCodeRow kRcFactorCLarge{13, ddrcTDATA_ENTRY_ERROR, kFactorCLarge, ""};
constexpr ResponseCodeRow kRcRangeLimits{13, ddrcTDATA_ENTRY_ERROR, kRangeLimits, ""};
constexpr ResponseCodeRow kRcTccCLarge{13, ddrcTDATA_ENTRY_ERROR, kTccCLarge, ""};
constexpr ResponseCodeRow kRcSpanTooSmall{14, ddrcTDATA_ENTRY_WARNING, kSpanTooSmall, ""};
constexpr ResponseCodeRow kRcSpanTooSmallSecondary{14, ddrcTDATA_ENTRY_WARNING,
                                                   kSpanTooSmallSecondary, ""};
constexpr ResponseCodeRow kRcFactorCSmall{15, ddrcTDATA_ENTRY_ERROR, kFactorCSmall, ""};
constexpr ResponseCodeRow kRcTccCSmall{15, ddrcTDATA_ENTRY_ERROR, kTccCSmall, ""};
constexpr ResponseCodeRow kRcAccessRestricted{16, ddrcTMODE_ERROR, kAccessRestricted, ""};
constexpr ResponseCodeRow kRcNoEarlierEvent{29, ddrcTDATA_ENTRY_ERROR, kNoEarlierEvent, ""};
constexpr ResponseCodeRow kRcNearestMisc{8, ddrcTMISC_WARNING, kNearest, ""};
constexpr ResponseCodeRow kRcPowerPointLarge{9, ddrcTDATA_ENTRY_ERROR, kPowerPointLarge, ""};
constexpr ResponseCodeRow kRcPowerPointSmall{10, ddrcTDATA_ENTRY_ERROR, kPowerPointSmall, ""};
constexpr ResponseCodeRow kRcFlowPointLarge{11, ddrcTDATA_ENTRY_ERROR, kFlowPointLarge, ""};
constexpr ResponseCodeRow kRcFlowPointSmall{12, ddrcTDATA_ENTRY_ERROR, kFlowPointSmall, ""};
constexpr ResponseCodeRow kRcPointsOutOfRangeA{13, ddrcTDATA_ENTRY_ERROR, kPointsOutOfRangeA, ""};
constexpr ResponseCodeRow kRcPointsOutOfRangeB{13, ddrcTDATA_ENTRY_ERROR, kPointsOutOfRangeB, ""};
constexpr ResponseCodeRow kRcInvalidSelectionMisc{2, ddrcTMISC_ERROR, kInvalidSelection, ""};

constexpr ResponseCodeRow kCodes0_6_16[] = {kRcNoError, kRcDeviceSpecific, kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_6_8_16[] = {kRcNoError, kRcDeviceSpecific, kRcUpdateFail,
                                              kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_2_5_6_7_16[] = {kRcNoError,        kRcInvalidSelection,
                                                  kRcTooFewBytes,    kRcDeviceSpecific,
                                                  kRcWriteProtected, kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_5_6_16[] = {kRcNoError, kRcTooFewBytes, kRcDeviceSpecific,
                                              kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_5_6_7_16[] = {kRcNoError, kRcTooFewBytes, kRcDeviceSpecific,
                                                kRcWriteProtected, kRcAccessRestricted};
constexpr ResponseCodeRow kDeviceVariablesCodes[] = {kRcNoError,     kRcInvalidSelectionMisc,
                                                     kRcTooFewBytes, kRcDeviceSpecific,
                                                     kRcUpdateFail,  kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_3_4_5_6_7_8_16[] = {
    kRcNoError,        kRcTooHigh,        kRcTooLow,  kRcTooFewBytes,
    kRcDeviceSpecific, kRcWriteProtected, kRcNearest, kRcAccessRestricted};
constexpr ResponseCodeRow kRangeWriteCodes[] = {kRcNoError,   kRcInvalidSelection, kRcTooFewBytes,
                                                kRcLowerHigh, kRcLowerLow,         kRcUpperHigh,
                                                kRcUpperLow,  kRcRangeLimits,      kRcSpanTooSmall};
constexpr ResponseCodeRow kCodes0_6_7_16[] = {kRcNoError, kRcDeviceSpecific, kRcWriteProtected,
                                              kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_3_4_5_6_7_11_16[] = {
    kRcNoError,        kRcTooHigh,        kRcTooLow,    kRcTooFewBytes,
    kRcDeviceSpecific, kRcWriteProtected, kRcMultidrop, kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_3_4_5_6_7_9_11_16[] = {
    kRcNoError,        kRcTooHigh,         kRcTooLow,    kRcTooFewBytes,     kRcDeviceSpecific,
    kRcWriteProtected, kRcNotFixedCurrent, kRcMultidrop, kRcAccessRestricted};
constexpr ResponseCodeRow kAdditionalStatusCodes[] = {kRcNoError, kRcDeviceSpecific,
                                                      kRcUpdateInProgress, kRcAccessRestricted};
constexpr ResponseCodeRow kUnitsWriteCodes[] = {
    kRcNoError,     kRcTooFewBytes, kRcDeviceSpecific,  kRcWriteProtected,
    kRcInvalidCode, kRcInvalidUnit, kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0[] = {kRcNoError};
constexpr ResponseCodeRow kCodes0_3_4_5_16[] = {kRcNoError, kRcTooHigh, kRcTooLow, kRcTooFewBytes,
                                                kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_2_5_16[] = {kRcNoError, kRcInvalidSelection, kRcTooFewBytes,
                                              kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_3_5_16[] = {kRcNoError, kRcTooHigh, kRcTooFewBytes,
                                              kRcAccessRestricted};
constexpr ResponseCodeRow kInstallFactorCodes[] = {
    kRcNoError,      kRcTooFewBytes,  kRcFactorALarge, kRcFactorASmall,    kRcFactorBLarge,
    kRcFactorBSmall, kRcFactorCLarge, kRcFactorCSmall, kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_5_16[] = {kRcNoError, kRcTooFewBytes, kRcAccessRestricted};
constexpr ResponseCodeRow kCodes0_3_5[] = {kRcNoError, kRcTooHigh, kRcTooFewBytes};
constexpr ResponseCodeRow kToFoCodes[] = {kRcNoError,         kRcTooFewBytes, kRcToLarge,
                                          kRcToSmall,         kRcFoLarge,     kRcFoSmall,
                                          kRcAccessRestricted};
constexpr ResponseCodeRow kTccCodes[] = {kRcNoError,   kRcTooFewBytes, kRcTccALarge,
                                         kRcTccASmall, kRcTccBLarge,   kRcTccBSmall,
                                         kRcTccCLarge, kRcTccCSmall,   kRcAccessRestricted};
constexpr ResponseCodeRow kTableACodes[] = {
    kRcNoError,         kRcTooFewBytes,       kRcNearestMisc,
    kRcPowerPointLarge, kRcPowerPointSmall,   kRcFlowPointLarge,
    kRcFlowPointSmall,  kRcPointsOutOfRangeA, kRcAccessRestricted};
constexpr ResponseCodeRow kTableBCodes[] = {
    kRcNoError,         kRcTooFewBytes,       kRcNearestMisc,
    kRcPowerPointLarge, kRcPowerPointSmall,   kRcFlowPointLarge,
    kRcFlowPointSmall,  kRcPointsOutOfRangeB, kRcAccessRestricted};
constexpr ResponseCodeRow kSetpointCodes[] = {kRcNoError,       kRcInvalidSelection,
                                              kRcTooFewBytes,   kRcSetpointLarge,
                                              kRcSetpointSmall, kRcAccessRestricted};
constexpr ResponseCodeRow kSecondaryRangeCodes[] = {
    kRcNoError,         kRcInvalidSelection, kRcTooFewBytes,
    kRcLowerLarge,      kRcLowerSmall,       kRcUpperLarge,
    kRcUpperSmall,      kRcBothOutOfRange,   kRcSpanTooSmallSecondary,
    kRcAccessRestricted};
constexpr ResponseCodeRow kEarlierEventCodes[] = {kRcNoError, kRcNoEarlierEvent};
constexpr ResponseCodeRow kPulseTestCodes[] = {kRcNoError, kRcTooFewBytes, kRcNotPulseMode,
                                               kRcAccessRestricted};

// ---- reference items ----------------------------------------------------------------------

constexpr ItemReference kRef1_676_94 = dynamicMember(1, "DIGITAL_UNITS", kUniversalSource, 676, 94);
constexpr ItemReference kRef1_676_132 =
    dynamicMember(1, "DIGITAL_VALUE", kUniversalSource, 676, 132);
constexpr ItemReference kRef2_702_94 = dynamicMember(1, "ANALOG_VALUE", kUniversalSource, 702, 94);
constexpr ItemReference kRef2_702_131 =
    dynamicMember(1, "PERCENT_RANGE", kUniversalSource, 702, 131);
constexpr ItemReference kRef3_326_80 = dynamicMember(1, "ANALOG_VALUE", {}, 326, 80);
constexpr ItemReference kRef3_327_80 = dynamicMember(1, "DIGITAL_UNITS", {}, 327, 80);
constexpr ItemReference kRef3_327_118 = dynamicMember(1, "DIGITAL_VALUE", {}, 327, 118);
constexpr ItemReference kRef3_328_80 = dynamicMember(2, "DIGITAL_UNITS", {}, 328, 80);
constexpr ItemReference kRef3_328_118 = dynamicMember(2, "DIGITAL_VALUE", {}, 328, 118);
constexpr ItemReference kRef3_329_80 = dynamicMember(3, "DIGITAL_UNITS", {}, 329, 80);
constexpr ItemReference kRef3_329_118 = dynamicMember(3, "DIGITAL_VALUE", {}, 329, 118);
constexpr ItemReference kRef3_330_81 = dynamicMember(4, "DIGITAL_UNITS", {}, 330, 81);
constexpr ItemReference kRef3_330_120 = dynamicMember(4, "DIGITAL_VALUE", {}, 330, 120);
constexpr ItemReference kRef3_342_80 = dynamicMember(1, "ANALOG_VALUE", {}, 342, 80);
constexpr ItemReference kRef3_345_80 = dynamicMember(3, "DIGITAL_UNITS", {}, 345, 80);
constexpr ItemReference kRef3_345_118 = dynamicMember(3, "DIGITAL_VALUE", {}, 345, 118);
constexpr ItemReference kRef3_346_81 = dynamicMember(4, "DIGITAL_UNITS", {}, 346, 81);
constexpr ItemReference kRef3_346_120 = dynamicMember(4, "DIGITAL_VALUE", {}, 346, 120);
constexpr ItemReference kRef14_936_64 =
    dynamicMember(1, "SENSOR_SERIAL_NUMBER", kUniversalSource, 936, 64);
constexpr ItemReference kRef14_936_109 =
    dynamicMember(1, "SENSOR_UNITS", kUniversalSource, 936, 109);
constexpr ItemReference kRef14_937_64 =
    dynamicMember(1, "UPPER_SENSOR_LIMIT", kUniversalSource, 937, 64);
constexpr ItemReference kRef14_937_107 =
    dynamicMember(1, "LOWER_SENSOR_LIMIT", kUniversalSource, 937, 107);
constexpr ItemReference kRef14_938_64 = dynamicMember(1, "MINIMUM_SPAN", kUniversalSource, 938, 64);
constexpr ItemReference kRef15_1005_64 = dynamicMember(1, "ALARM_CODE", kUniversalSource, 1005, 64);
constexpr ItemReference kRef15_1005_99 =
    dynamicMember(1, "TRANSFER_FUNCTION", kUniversalSource, 1005, 99);
constexpr ItemReference kRef15_1006_64 =
    dynamicMember(1, "RANGE_UNITS", kUniversalSource, 1006, 64);
constexpr ItemReference kRef15_1006_100 =
    dynamicMember(1, "UPPER_RANGE_VALUE", kUniversalSource, 1006, 100);
constexpr ItemReference kRef15_1006_142 =
    dynamicMember(1, "LOWER_RANGE_VALUE", kUniversalSource, 1006, 142);
constexpr ItemReference kRef15_1007_64 =
    dynamicMember(1, "DAMPING_VALUE", kUniversalSource, 1007, 64);
constexpr ItemReference kRef34_145_48 =
    dynamicMember(1, "DAMPING_VALUE", kCommonPracticeSource, 145, 48);
constexpr ItemReference kRef34_150_78 =
    dynamicMember(1, "DAMPING_VALUE", kCommonPracticeSource, 150, 78);
constexpr ItemReference kRef35_177_48 =
    dynamicMember(1, "RANGE_UNITS", kCommonPracticeSource, 177, 48);
constexpr ItemReference kRef35_177_90 =
    dynamicMember(1, "UPPER_RANGE_VALUE", kCommonPracticeSource, 177, 90);
constexpr ItemReference kRef35_177_132 =
    dynamicMember(1, "LOWER_RANGE_VALUE", kCommonPracticeSource, 177, 132);
constexpr ItemReference kRef35_183_48 =
    dynamicMember(1, "RANGE_UNITS", kCommonPracticeSource, 183, 48);
constexpr ItemReference kRef35_183_90 =
    dynamicMember(1, "UPPER_RANGE_VALUE", kCommonPracticeSource, 183, 90);
constexpr ItemReference kRef35_183_132 =
    dynamicMember(1, "LOWER_RANGE_VALUE", kCommonPracticeSource, 183, 132);
constexpr ItemReference kRef40_350_48 =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 350, 48);
constexpr ItemReference kRef40_354_78 =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 354, 78);
constexpr ItemReference kRef44_459_48 =
    dynamicMember(1, "DIGITAL_UNITS", kCommonPracticeSource, 459, 48);
constexpr ItemReference kRef44_464_78 =
    dynamicMember(1, "DIGITAL_UNITS", kCommonPracticeSource, 464, 78);
constexpr ItemReference kRef45_489_48 =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 489, 48);
constexpr ItemReference kRef45_494_78 =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 494, 78);
constexpr ItemReference kRef46_522_48 =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 522, 48);
constexpr ItemReference kRef46_527_78 =
    dynamicMember(1, "ANALOG_VALUE", kCommonPracticeSource, 527, 78);
constexpr ItemReference kRef53_1447_74 = {.array = "transmitter_variables",
                                          .indexVariable = "transmitter_variable_code",
                                          .member = "DIGITAL_UNITS",
                                          .source = kCommonPracticeSource,
                                          .line = 1447,
                                          .column = 74};
constexpr ItemReference kRef53_1453_74 = {.array = "transmitter_variables",
                                          .indexVariable = "transmitter_variable_code",
                                          .member = "DIGITAL_UNITS",
                                          .source = kCommonPracticeSource,
                                          .line = 1453,
                                          .column = 74};
constexpr ItemReference kRef141_5582_86 = dynamicMember(1, "DIGITAL_UNITS", {}, 5582, 86);
constexpr ItemReference kRef141_5582_124 = dynamicMember(1, "DIGITAL_VALUE", {}, 5582, 124);
constexpr ItemReference kRef155_5892_48 = dynamicMember(2, "ANALOG_VALUE", {}, 5892, 48);
constexpr ItemReference kRef155_5896_78 = dynamicMember(2, "ANALOG_VALUE", {}, 5896, 78);
constexpr ItemReference kRef156_5923_48 = dynamicMember(2, "ANALOG_VALUE", {}, 5923, 48);
constexpr ItemReference kRef156_5928_78 = dynamicMember(2, "ANALOG_VALUE", {}, 5928, 78);
constexpr ItemReference kRef157_5956_48 = dynamicMember(2, "ANALOG_VALUE", {}, 5956, 48);
constexpr ItemReference kRef157_5961_78 = dynamicMember(2, "ANALOG_VALUE", {}, 5961, 78);

// ---- commands -------------------------------------------------------------------------------

constexpr ItemRow k0t0Reply[] = {constant(254),
                                 item("manufacturer_id"),
                                 item("device_type"),
                                 item("request_preambles"),
                                 item("universal_revision"),
                                 item("transmitter_revision"),
                                 item("software_revision"),
                                 item("hardware_revision", 0xF8),
                                 item("physical_signaling_code", 0x07),
                                 item("device_flags"),
                                 item("device_id")};
constexpr TransactionRow k0[] = {{0, {}, k0t0Reply}};
constexpr ItemCommandRecord kCmd0{0, ddcoTRead, k0, kCodes0_6_16};

constexpr ItemRow k1t0Reply[] = {ref(kRef1_676_94), ref(kRef1_676_132)};
constexpr TransactionRow k1[] = {{0, {}, k1t0Reply}};
constexpr ItemCommandRecord kCmd1{1, ddcoTRead, k1, kCodes0_6_8_16};

constexpr ItemRow k2t0Reply[] = {ref(kRef2_702_94), ref(kRef2_702_131)};
constexpr TransactionRow k2[] = {{0, {}, k2t0Reply}};
constexpr ItemCommandRecord kCmd2{2, ddcoTRead, k2, kCodes0_6_8_16};

constexpr ItemRow k3t1Reply[] = {ref(kRef3_326_80),  ref(kRef3_327_80),  ref(kRef3_327_118),
                                 ref(kRef3_328_80),  ref(kRef3_328_118), ref(kRef3_329_80),
                                 ref(kRef3_329_118), ref(kRef3_330_81),  ref(kRef3_330_120)};
constexpr ItemRow k3t2Reply[] = {
    ref(kRef3_342_80),        item("pv_digital_units"), item("pv_digital_value"),
    item("sv_digital_units"), item("sv_digital_value"), ref(kRef3_345_80),
    ref(kRef3_345_118),       ref(kRef3_346_81),        ref(kRef3_346_120)};
constexpr TransactionRow k3[] = {{1, {}, k3t1Reply}, {2, {}, k3t2Reply}};
constexpr ItemCommandRecord kCmd3{3, ddcoTRead, k3, kCodes0_6_8_16};

constexpr ItemRow k6t0Request[] = {item("polling_address")};
constexpr TransactionRow k6[] = {{0, k6t0Request, k6t0Request}};
constexpr ItemCommandRecord kCmd6{6, ddcoTWrite, k6, kCodes0_2_5_6_7_16};

constexpr ItemRow k11t0Request[] = {item("tag")};
constexpr TransactionRow k11[] = {{0, k11t0Request, k0t0Reply}};
constexpr ItemCommandRecord kCmd11{11, ddcoTCommand, k11, kCodes0_5_6_16};

constexpr ItemRow k12t0Reply[] = {item("message")};
constexpr TransactionRow k12[] = {{0, {}, k12t0Reply}};
constexpr ItemCommandRecord kCmd12{12, ddcoTRead, k12, kCodes0_6_16};

constexpr ItemRow k13t0Reply[] = {item("tag"), item("descriptor"), item("date")};
constexpr TransactionRow k13[] = {{0, {}, k13t0Reply}};
constexpr ItemCommandRecord kCmd13{13, ddcoTRead, k13, kCodes0_6_16};

constexpr ItemRow k14t0Reply[] = {ref(kRef14_936_64), ref(kRef14_936_109), ref(kRef14_937_64),
                                  ref(kRef14_937_107), ref(kRef14_938_64)};
constexpr TransactionRow k14[] = {{0, {}, k14t0Reply}};
constexpr ItemCommandRecord kCmd14{14, ddcoTRead, k14, kCodes0_6_16};

constexpr ItemRow k15t0Reply[] = {ref(kRef15_1005_64),   ref(kRef15_1005_99),
                                  ref(kRef15_1006_64),   ref(kRef15_1006_100),
                                  ref(kRef15_1006_142),  ref(kRef15_1007_64),
                                  item("write_protect"), item("private_label_distributor")};
constexpr TransactionRow k15[] = {{0, {}, k15t0Reply}};
constexpr ItemCommandRecord kCmd15{15, ddcoTRead, k15, kCodes0_6_16};

constexpr ItemRow k16t0Reply[] = {item("final_assembly_number")};
constexpr TransactionRow k16[] = {{0, {}, k16t0Reply}};
constexpr ItemCommandRecord kCmd16{16, ddcoTRead, k16, kCodes0_6_16};

constexpr TransactionRow k17[] = {{0, k12t0Reply, k12t0Reply}};
constexpr ItemCommandRecord kCmd17{17, ddcoTWrite, k17, kCodes0_5_6_7_16};

constexpr TransactionRow k18[] = {{0, k13t0Reply, k13t0Reply}};
constexpr ItemCommandRecord kCmd18{18, ddcoTWrite, k18, kCodes0_5_6_7_16};

constexpr TransactionRow k19[] = {{0, k16t0Reply, k16t0Reply}};
constexpr ItemCommandRecord kCmd19{19, ddcoTWrite, k19, kCodes0_5_6_7_16};

constexpr ItemRow k34t0Request[] = {ref(kRef34_145_48)};
constexpr ItemRow k34t0Reply[] = {ref(kRef34_150_78)};
constexpr TransactionRow k34[] = {{0, k34t0Request, k34t0Reply}};
constexpr ItemCommandRecord kCmd34{34, ddcoTWrite, k34, kCodes0_3_4_5_6_7_8_16};

constexpr ItemRow k35t0Request[] = {ref(kRef35_177_48, true), ref(kRef35_177_90),
                                    ref(kRef35_177_132)};
constexpr ItemRow k35t0Reply[] = {ref(kRef35_183_48, true), ref(kRef35_183_90),
                                  ref(kRef35_183_132)};
constexpr TransactionRow k35[] = {{0, k35t0Request, k35t0Reply}};
constexpr ItemCommandRecord kCmd35{35, ddcoTWrite, k35, kRangeWriteCodes};

constexpr TransactionRow k38[] = {{0, {}, {}}};
constexpr ItemCommandRecord kCmd38{38, ddcoTCommand, k38, kCodes0_6_7_16};

constexpr ItemRow k40t0Request[] = {ref(kRef40_350_48)};
constexpr ItemRow k40t0Reply[] = {ref(kRef40_354_78)};
constexpr TransactionRow k40[] = {{0, k40t0Request, k40t0Reply}};
constexpr ItemCommandRecord kCmd40{40, ddcoTCommand, k40, kCodes0_3_4_5_6_7_11_16};

constexpr ItemRow k44t0Request[] = {ref(kRef44_459_48)};
constexpr ItemRow k44t0Reply[] = {ref(kRef44_464_78)};
constexpr TransactionRow k44[] = {{0, k44t0Request, k44t0Reply}};
constexpr ItemCommandRecord kCmd44{44, ddcoTWrite, k44, kCodes0_2_5_6_7_16};

constexpr ItemRow k45t0Request[] = {ref(kRef45_489_48)};
constexpr ItemRow k45t0Reply[] = {ref(kRef45_494_78)};
constexpr TransactionRow k45[] = {{0, k45t0Request, k45t0Reply}};
constexpr ItemCommandRecord kCmd45{45, ddcoTCommand, k45, kCodes0_3_4_5_6_7_9_11_16};

constexpr ItemRow k46t0Request[] = {ref(kRef46_522_48)};
constexpr ItemRow k46t0Reply[] = {ref(kRef46_527_78)};
constexpr TransactionRow k46[] = {{0, k46t0Request, k46t0Reply}};
constexpr ItemCommandRecord kCmd46{46, ddcoTCommand, k46, kCodes0_3_4_5_6_7_9_11_16};

constexpr ItemRow k48t0Reply[] = {item("xmtr_specific_status_0"), item("xmtr_specific_status_1")};
constexpr TransactionRow k48[] = {{0, {}, k48t0Reply}};
constexpr ItemCommandRecord kCmd48{48, ddcoTRead, k48, kAdditionalStatusCodes};

constexpr ItemRow k50t0Reply[] = {item("primary_variable_code"), item("secondary_variable_code"),
                                  item("tertiary_variable_code"), item("fourth_variable_code")};
constexpr TransactionRow k50[] = {{0, {}, k50t0Reply}};
constexpr ItemCommandRecord kCmd50{50, ddcoTRead, k50, kCodes0_6_16};

constexpr TransactionRow k51[] = {{0, k50t0Reply, k50t0Reply}};
constexpr ItemCommandRecord kCmd51{51, ddcoTWrite, k51, kCodes0_2_5_6_7_16};

constexpr ItemRow k53t0Request[] = {indexItem("transmitter_variable_code"), ref(kRef53_1447_74)};
constexpr ItemRow k53t0Reply[] = {indexItem("transmitter_variable_code"), ref(kRef53_1453_74)};
constexpr TransactionRow k53[] = {{0, k53t0Request, k53t0Reply}};
constexpr ItemCommandRecord kCmd53{53, ddcoTWrite, k53, kUnitsWriteCodes};

constexpr ItemRow k129t0Reply[] = {item("area"), item("calareaA"), item("calareaB")};
constexpr TransactionRow k129[] = {{0, {}, k129t0Reply}};
constexpr ItemCommandRecord kCmd129{129, ddcoTRead, k129, kCodes0};

constexpr ItemRow k130t0Request[] = {constant(0), item("area")};
constexpr ItemRow k130t1Request[] = {constant(1), item("calareaA")};
constexpr ItemRow k130t2Request[] = {constant(2), item("calareaB")};
constexpr TransactionRow k130[] = {{0, k130t0Request, k130t0Request},
                                   {1, k130t1Request, k130t1Request},
                                   {2, k130t2Request, k130t2Request}};
constexpr ItemCommandRecord kCmd130{130, ddcoTWrite, k130, kCodes0_3_4_5_16};

constexpr ItemRow k131t0Reply[] = {item("area_units")};
constexpr TransactionRow k131[] = {{0, {}, k131t0Reply}};
constexpr ItemCommandRecord kCmd131{131, ddcoTRead, k131, kCodes0};

constexpr TransactionRow k132[] = {{0, k131t0Reply, k131t0Reply}};
constexpr ItemCommandRecord kCmd132{132, ddcoTWrite, k132, kCodes0_2_5_16};

constexpr ItemRow k133t0Reply[] = {item("diameter")};
constexpr TransactionRow k133[] = {{0, {}, k133t0Reply}};
constexpr ItemCommandRecord kCmd133{133, ddcoTRead, k133, kCodes0};

constexpr TransactionRow k134[] = {{0, k133t0Reply, k133t0Reply}};
constexpr ItemCommandRecord kCmd134{134, ddcoTWrite, k134, kCodes0_3_4_5_16};

constexpr ItemRow k135t0Reply[] = {item("diameter_units")};
constexpr TransactionRow k135[] = {{0, {}, k135t0Reply}};
constexpr ItemCommandRecord kCmd135{135, ddcoTRead, k135, kCodes0};

constexpr TransactionRow k136[] = {{0, k135t0Reply, k135t0Reply}};
constexpr ItemCommandRecord kCmd136{136, ddcoTWrite, k136, kCodes0_2_5_16};

constexpr ItemRow k137t0Reply[] = {item("sensor_type")};
constexpr TransactionRow k137[] = {{0, {}, k137t0Reply}};
constexpr ItemCommandRecord kCmd137{137, ddcoTRead, k137, kCodes0};

constexpr TransactionRow k138[] = {{0, k137t0Reply, k137t0Reply}};
constexpr ItemCommandRecord kCmd138{138, ddcoTWrite, k138, kCodes0_2_5_16};

constexpr ItemRow k139t0Reply[] = {item("stp_pressure")};
constexpr TransactionRow k139[] = {{0, {}, k139t0Reply}};
constexpr ItemCommandRecord kCmd139{139, ddcoTRead, k139, kCodes0};

constexpr TransactionRow k140[] = {{0, k139t0Reply, k139t0Reply}};
constexpr ItemCommandRecord kCmd140{140, ddcoTWrite, k140, kCodes0_2_5_16};

constexpr ItemRow k141t0Reply[] = {item("signal"), ref(kRef141_5582_86), ref(kRef141_5582_124)};
constexpr TransactionRow k141[] = {{0, {}, k141t0Reply}};
constexpr ItemCommandRecord kCmd141{141, ddcoTRead, k141, kCodes0};

constexpr ItemRow k142t0Reply[] = {item("signal_setting")};
constexpr TransactionRow k142[] = {{0, {}, k142t0Reply}};
constexpr ItemCommandRecord kCmd142{142, ddcoTRead, k142, kCodes0};

constexpr ItemRow k143t1Reply[] = {item("specific_model")};
constexpr TransactionRow k143[] = {{1, {}, k143t1Reply}};
constexpr ItemCommandRecord kCmd143{143, ddcoTRead, k143, kCodes0};

constexpr TransactionRow k144[] = {{0, k143t1Reply, k143t1Reply}};
constexpr ItemCommandRecord kCmd144{144, ddcoTWrite, k144, kCodes0_2_5_16};

constexpr ItemRow k145t0Reply[] = {item("trim4mA_AO1"), item("trim20mA_AO1"), item("trim4mA_AO2"),
                                   item("trim20mA_AO2")};
constexpr TransactionRow k145[] = {{0, {}, k145t0Reply}};
constexpr ItemCommandRecord kCmd145{145, ddcoTRead, k145, kCodes0};

constexpr ItemRow k146t0Reply[] = {item("flow1_set4mA"), item("flow1_set20mA"),
                                   item("mass1_set4mA"), item("mass1_set20mA")};
constexpr TransactionRow k146[] = {{0, {}, k146t0Reply}};
constexpr ItemCommandRecord kCmd146{146, ddcoTRead, k146, kCodes0};

constexpr ItemRow k148t0Request[] = {item("fault")};
constexpr TransactionRow k148[] = {{0, k148t0Request, k148t0Request}};
constexpr ItemCommandRecord kCmd148{148, ddcoTWrite, k148, kCodes0_2_5_16};

constexpr ItemRow k149t0Reply[] = {item("user_password")};
constexpr TransactionRow k149[] = {{0, {}, k149t0Reply}};
constexpr ItemCommandRecord kCmd149{149, ddcoTRead, k149, kCodes0};

constexpr TransactionRow k150[] = {{0, k149t0Reply, k149t0Reply}};
constexpr ItemCommandRecord kCmd150{150, ddcoTWrite, k150, kCodes0_3_5_16};

constexpr ItemRow k151t0Reply[] = {item("stp_temperature")};
constexpr TransactionRow k151[] = {{0, {}, k151t0Reply}};
constexpr ItemCommandRecord kCmd151{151, ddcoTRead, k151, kCodes0};

constexpr TransactionRow k152[] = {{0, k151t0Reply, k151t0Reply}};
constexpr ItemCommandRecord kCmd152{152, ddcoTWrite, k152, kCodes0_3_4_5_16};

constexpr ItemRow k153t0Reply[] = {item("install_factor_A"), item("install_factor_B"),
                                   item("install_factor_C")};
constexpr TransactionRow k153[] = {{0, {}, k153t0Reply}};
constexpr ItemCommandRecord kCmd153{153, ddcoTRead, k153, kCodes0};

constexpr TransactionRow k154[] = {{0, k153t0Reply, k153t0Reply}};
constexpr ItemCommandRecord kCmd154{154, ddcoTWrite, k154, kInstallFactorCodes};

constexpr ItemRow k155t0Request[] = {ref(kRef155_5892_48)};
constexpr ItemRow k155t0Reply[] = {ref(kRef155_5896_78)};
constexpr TransactionRow k155[] = {{0, k155t0Request, k155t0Reply}};
constexpr ItemCommandRecord kCmd155{155, ddcoTCommand, k155, kCodes0_3_4_5_6_7_11_16};

constexpr ItemRow k156t0Request[] = {ref(kRef156_5923_48)};
constexpr ItemRow k156t0Reply[] = {ref(kRef156_5928_78)};
constexpr TransactionRow k156[] = {{0, k156t0Request, k156t0Reply}};
constexpr ItemCommandRecord kCmd156{156, ddcoTCommand, k156, kCodes0_3_4_5_6_7_9_11_16};

constexpr ItemRow k157t0Request[] = {ref(kRef157_5956_48)};
constexpr ItemRow k157t0Reply[] = {ref(kRef157_5961_78)};
constexpr TransactionRow k157[] = {{0, k157t0Request, k157t0Reply}};
constexpr ItemCommandRecord kCmd157{157, ddcoTCommand, k157, kCodes0_3_4_5_6_7_9_11_16};

constexpr ItemRow k158t0Reply[] = {item("SV_current"), item("SV_percent_range")};
constexpr TransactionRow k158[] = {{0, {}, k158t0Reply}};
constexpr ItemCommandRecord kCmd158{158, ddcoTRead, k158, kCodes0};

constexpr ItemRow k159t1Reply[] = {item("low_pv_cutoff_A"), item("low_pv_cutoff_B"),
                                   item("low_pv_cutoff_units")};
constexpr TransactionRow k159[] = {{1, {}, k159t1Reply}};
constexpr ItemCommandRecord kCmd159{159, ddcoTRead, k159, kCodes0};

constexpr ItemRow k160t0Request[] = {constant(0), item("low_pv_cutoff_A")};
constexpr ItemRow k160t1Request[] = {constant(1), item("low_pv_cutoff_B")};
constexpr TransactionRow k160[] = {{0, k160t0Request, k160t0Request},
                                   {1, k160t1Request, k160t1Request}};
constexpr ItemCommandRecord kCmd160{160, ddcoTWrite, k160, kCodes0_3_4_5_16};

constexpr ItemRow k161t0Reply[] = {item("CorvaneSN")};
constexpr TransactionRow k161[] = {{0, {}, k161t0Reply}};
constexpr ItemCommandRecord kCmd161{161, ddcoTRead, k161, kCodes0};

constexpr TransactionRow k162[] = {{0, k161t0Reply, k161t0Reply}};
constexpr ItemCommandRecord kCmd162{162, ddcoTWrite, k162, kCodes0_5_16};

constexpr ItemRow k163t0Reply[] = {item("AutoSwitching")};
constexpr TransactionRow k163[] = {{0, {}, k163t0Reply}};
constexpr ItemCommandRecord kCmd163{163, ddcoTRead, k163, kCodes0};

constexpr TransactionRow k164[] = {{0, k163t0Reply, k163t0Reply}};
constexpr ItemCommandRecord kCmd164{164, ddcoTWrite, k164, kCodes0_2_5_16};

constexpr ItemRow k165t0Reply[] = {item("totalizerR_mode")};
constexpr TransactionRow k165[] = {{0, {}, k165t0Reply}};
constexpr ItemCommandRecord kCmd165{165, ddcoTRead, k165, kCodes0};

constexpr TransactionRow k166[] = {{0, k165t0Reply, k165t0Reply}};
constexpr ItemCommandRecord kCmd166{166, ddcoTWrite, k166, kCodes0_2_5_16};

constexpr ItemRow k167t0Reply[] = {item("totalizerNR_time"), item("totalizerR_time")};
constexpr TransactionRow k167[] = {{0, {}, k167t0Reply}};
constexpr ItemCommandRecord kCmd167{167, ddcoTRead, k167, kCodes0};

constexpr ItemRow k169t0Reply[] = {item("initials")};
constexpr TransactionRow k169[] = {{0, {}, k169t0Reply}};
constexpr ItemCommandRecord kCmd169{169, ddcoTRead, k169, kCodes0};

constexpr TransactionRow k170[] = {{0, k169t0Reply, k169t0Reply}};
constexpr ItemCommandRecord kCmd170{170, ddcoTWrite, k170, kCodes0_5_16};

constexpr ItemRow k171t0Reply[] = {item("heater_setting")};
constexpr TransactionRow k171[] = {{0, {}, k171t0Reply}};
constexpr ItemCommandRecord kCmd171{171, ddcoTRead, k171, kCodes0};

constexpr ItemRow k172t0Request[] = {item("entered_password")};
constexpr TransactionRow k172[] = {{0, k172t0Request, k172t0Request}};
constexpr ItemCommandRecord kCmd172{172, ddcoTWrite, k172, kCodes0_3_5};

constexpr ItemRow k173t0Reply[] = {item("density_units")};
constexpr TransactionRow k173[] = {{0, {}, k173t0Reply}};
constexpr ItemCommandRecord kCmd173{173, ddcoTRead, k173, kCodes0};

constexpr TransactionRow k174[] = {{0, k173t0Reply, k173t0Reply}};
constexpr ItemCommandRecord kCmd174{174, ddcoTWrite, k174, kCodes0_2_5_16};

constexpr ItemRow k177t0Reply[] = {item("delta_T")};
constexpr TransactionRow k177[] = {{0, {}, k177t0Reply}};
constexpr ItemCommandRecord kCmd177{177, ddcoTRead, k177, kCodes0};

constexpr ItemRow k179t0Reply[] = {item("firmware_version")};
constexpr TransactionRow k179[] = {{0, {}, k179t0Reply}};
constexpr ItemCommandRecord kCmd179{179, ddcoTRead, k179, kCodes0};

constexpr ItemRow k181t0Reply[] = {item("To"), item("Fo")};
constexpr TransactionRow k181[] = {{0, {}, k181t0Reply}};
constexpr ItemCommandRecord kCmd181{181, ddcoTRead, k181, kCodes0};

constexpr TransactionRow k182[] = {{0, k181t0Reply, k181t0Reply}};
constexpr ItemCommandRecord kCmd182{182, ddcoTWrite, k182, kToFoCodes};

constexpr ItemRow k185t0Reply[] = {item("zero_flow_sig_A"), item("zero_flow_sig_B")};
constexpr TransactionRow k185[] = {{0, {}, k185t0Reply}};
constexpr ItemCommandRecord kCmd185{185, ddcoTRead, k185, kCodes0};

constexpr ItemRow k186t0Request[] = {constant(0), item("zero_flow_sig_A")};
constexpr ItemRow k186t1Request[] = {constant(1), item("zero_flow_sig_B")};
constexpr TransactionRow k186[] = {{0, k186t0Request, k186t0Request},
                                   {1, k186t1Request, k186t1Request}};
constexpr ItemCommandRecord kCmd186{186, ddcoTWrite, k186, kCodes0_3_4_5_16};

constexpr ItemRow k187t0Reply[] = {item("custom_unit_mult"), item("custom_unit_text")};
constexpr TransactionRow k187[] = {{0, {}, k187t0Reply}};
constexpr ItemCommandRecord kCmd187{187, ddcoTRead, k187, kCodes0};

constexpr TransactionRow k188[] = {{0, k187t0Reply, k187t0Reply}};
constexpr ItemCommandRecord kCmd188{188, ddcoTWrite, k188, kCodes0_3_4_5_16};

constexpr ItemRow k189t0Reply[] = {item("density_A"), item("density_B")};
constexpr TransactionRow k189[] = {{0, {}, k189t0Reply}};
constexpr ItemCommandRecord kCmd189{189, ddcoTRead, k189, kCodes0};

constexpr ItemRow k190t0Request[] = {constant(0), item("density_A")};
constexpr ItemRow k190t1Request[] = {constant(1), item("density_B")};
constexpr TransactionRow k190[] = {{0, k190t0Request, k190t0Request},
                                   {1, k190t1Request, k190t1Request}};
constexpr ItemCommandRecord kCmd190{190, ddcoTWrite, k190, kCodes0_3_4_5_16};

constexpr ItemRow k191t0Reply[] = {item("tcc_A_A"), item("tcc_B_A"), item("tcc_C_A"),
                                   item("tcc_A_B"), item("tcc_B_B"), item("tcc_C_B")};
constexpr TransactionRow k191[] = {{0, {}, k191t0Reply}};
constexpr ItemCommandRecord kCmd191{191, ddcoTRead, k191, kCodes0};

constexpr ItemRow k192t0Request[] = {constant(0), item("tcc_A_A"), item("tcc_B_A"),
                                     item("tcc_C_A")};
constexpr ItemRow k192t1Request[] = {constant(1), item("tcc_A_B"), item("tcc_B_B"),
                                     item("tcc_C_B")};
constexpr TransactionRow k192[] = {{0, k192t0Request, k192t0Request},
                                   {1, k192t1Request, k192t1Request}};
constexpr ItemCommandRecord kCmd192{192, ddcoTWrite, k192, kTccCodes};

constexpr ItemRow kSelector1[] = {constant(1)};
constexpr ItemRow k193t0Reply[] = {constant(1), item("fact_param_1")};
constexpr ItemRow kSelector2[] = {constant(2)};
constexpr ItemRow k193t1Reply[] = {constant(2), item("fact_param_2")};
constexpr ItemRow kSelector3[] = {constant(3)};
constexpr ItemRow k193t2Reply[] = {constant(3), item("fact_param_3")};
constexpr ItemRow kSelector4[] = {constant(4)};
constexpr ItemRow k193t3Reply[] = {constant(4), item("fact_param_4")};
constexpr ItemRow kSelector5[] = {constant(5)};
constexpr ItemRow k193t4Reply[] = {constant(5), item("fact_param_5")};
constexpr TransactionRow k193[] = {{0, kSelector1, k193t0Reply},
                                   {1, kSelector2, k193t1Reply},
                                   {2, kSelector3, k193t2Reply},
                                   {3, kSelector4, k193t3Reply},
                                   {4, kSelector5, k193t4Reply}};
constexpr ItemCommandRecord kCmd193{193, ddcoTRead, k193, kCodes0};

constexpr TransactionRow k194[] = {{0, k193t0Reply, k193t0Reply},
                                   {1, k193t1Reply, k193t1Reply},
                                   {2, k193t2Reply, k193t2Reply},
                                   {3, k193t3Reply, k193t3Reply},
                                   {4, k193t4Reply, k193t4Reply}};
constexpr ItemCommandRecord kCmd194{194, ddcoTWrite, k194, kCodes0_3_4_5_16};

constexpr ItemRow k197t0Reply[] = {item("gas_coefficient_A_A"), item("gas_coefficient_A_B")};
constexpr TransactionRow k197[] = {{0, {}, k197t0Reply}};
constexpr ItemCommandRecord kCmd197{197, ddcoTRead, k197, kCodes0};

constexpr ItemRow k198t0Request[] = {constant(0), item("gas_coefficient_A_A")};
constexpr ItemRow k198t1Request[] = {constant(1), item("gas_coefficient_A_B")};
constexpr TransactionRow k198[] = {{0, k198t0Request, k198t0Request},
                                   {1, k198t1Request, k198t1Request}};
constexpr ItemCommandRecord kCmd198{198, ddcoTWrite, k198, kCodes0_3_4_5_16};

constexpr ItemRow k199t0Reply[] = {item("gas_coefficient_B_A"), item("gas_coefficient_B_B")};
constexpr TransactionRow k199[] = {{0, {}, k199t0Reply}};
constexpr ItemCommandRecord kCmd199{199, ddcoTRead, k199, kCodes0};

constexpr ItemRow k200t0Request[] = {constant(0), item("gas_coefficient_B_A")};
constexpr ItemRow k200t1Request[] = {constant(1), item("gas_coefficient_B_B")};
constexpr TransactionRow k200[] = {{0, k200t0Request, k200t0Request},
                                   {1, k200t1Request, k200t1Request}};
constexpr ItemCommandRecord kCmd200{200, ddcoTWrite, k200, kCodes0_3_4_5_16};

constexpr ItemRow k201t0Reply[] = {item("gas_coefficient_C_A"), item("gas_coefficient_C_B")};
constexpr TransactionRow k201[] = {{0, {}, k201t0Reply}};
constexpr ItemCommandRecord kCmd201{201, ddcoTRead, k201, kCodes0};

constexpr ItemRow k202t0Request[] = {constant(0), item("gas_coefficient_C_A")};
constexpr ItemRow k202t1Request[] = {constant(1), item("gas_coefficient_C_B")};
constexpr TransactionRow k202[] = {{0, k202t0Request, k202t0Request},
                                   {1, k202t1Request, k202t1Request}};
constexpr ItemCommandRecord kCmd202{202, ddcoTWrite, k202, kCodes0_3_4_5_16};

constexpr ItemRow k203t0Reply[] = {item("gas_coefficient_D_A"), item("gas_coefficient_D_B")};
constexpr TransactionRow k203[] = {{0, {}, k203t0Reply}};
constexpr ItemCommandRecord kCmd203{203, ddcoTRead, k203, kCodes0};

constexpr ItemRow k204t0Request[] = {constant(0), item("gas_coefficient_D_A")};
constexpr ItemRow k204t1Request[] = {constant(1), item("gas_coefficient_D_B")};
constexpr TransactionRow k204[] = {{0, k204t0Request, k204t0Request},
                                   {1, k204t1Request, k204t1Request}};
constexpr ItemCommandRecord kCmd204{204, ddcoTWrite, k204, kCodes0_3_4_5_16};

constexpr ItemRow k205t0Reply[] = {item("gas_coefficient_E_A"), item("gas_coefficient_E_B")};
constexpr TransactionRow k205[] = {{0, {}, k205t0Reply}};
constexpr ItemCommandRecord kCmd205{205, ddcoTRead, k205, kCodes0};

constexpr ItemRow k206t0Request[] = {constant(0), item("gas_coefficient_E_A")};
constexpr ItemRow k206t1Request[] = {constant(1), item("gas_coefficient_E_B")};
constexpr TransactionRow k206[] = {{0, k206t0Request, k206t0Request},
                                   {1, k206t1Request, k206t1Request}};
constexpr ItemCommandRecord kCmd206{206, ddcoTWrite, k206, kCodes0_3_4_5_16};

constexpr ItemRow k207t0Reply[] = {item("coeff_ratio")};
constexpr TransactionRow k207[] = {{0, {}, k207t0Reply}};
constexpr ItemCommandRecord kCmd207{207, ddcoTRead, k207, kCodes0};

constexpr TransactionRow k208[] = {{0, k207t0Reply, k207t0Reply}};
constexpr ItemCommandRecord kCmd208{208, ddcoTWrite, k208, kCodes0_3_4_5_16};

constexpr ItemRow k209t0Reply[] = {item("set_point_A"), item("set_point_B")};
constexpr TransactionRow k209[] = {{0, {}, k209t0Reply}};
constexpr ItemCommandRecord kCmd209{209, ddcoTRead, k209, kCodes0};

constexpr ItemRow k210t0Request[] = {constant(0), item("set_point_A")};
constexpr ItemRow k210t1Request[] = {constant(1), item("set_point_B")};
constexpr TransactionRow k210[] = {{0, k210t0Request, k210t0Request},
                                   {1, k210t1Request, k210t1Request}};
constexpr ItemCommandRecord kCmd210{210, ddcoTWrite, k210, kCodes0_3_4_5_16};

constexpr ItemRow k211t0Reply[] = {item("slope")};
constexpr TransactionRow k211[] = {{0, {}, k211t0Reply}};
constexpr ItemCommandRecord kCmd211{211, ddcoTRead, k211, kCodes0};

constexpr TransactionRow k212[] = {{0, k211t0Reply, k211t0Reply}};
constexpr ItemCommandRecord kCmd212{212, ddcoTWrite, k212, kCodes0_3_4_5_16};

constexpr ItemRow k213t0Reply[] = {item("power_predictor")};
constexpr TransactionRow k213[] = {{0, {}, k213t0Reply}};
constexpr ItemCommandRecord kCmd213{213, ddcoTRead, k213, kCodes0};

constexpr TransactionRow k214[] = {{0, k213t0Reply, k213t0Reply}};
constexpr ItemCommandRecord kCmd214{214, ddcoTWrite, k214, kCodes0_3_4_5_16};

constexpr ItemRow k215t0Reply[] = {item("flow_tbl_A_length"), item("flow_tbl_B_length")};
constexpr TransactionRow k215[] = {{0, {}, k215t0Reply}};
constexpr ItemCommandRecord kCmd215{215, ddcoTRead, k215, kCodes0};

constexpr ItemRow k219t0Reply[] = {item("cal_table_used")};
constexpr TransactionRow k219[] = {{0, {}, k219t0Reply}};
constexpr ItemCommandRecord kCmd219{219, ddcoTRead, k219, kCodes0};

constexpr TransactionRow k220[] = {{0, k219t0Reply, k219t0Reply}};
constexpr ItemCommandRecord kCmd220{220, ddcoTWrite, k220, kCodes0_2_5_16};

constexpr ItemRow kSelector0[] = {constant(0)};
constexpr ItemRow kTableAPoints0[] = {constant(0), item("PowerAPt01"), item("FlowAPt01"),
                                      item("PowerAPt02"), item("FlowAPt02")};
constexpr ItemRow kTableAPoints1[] = {constant(1), item("PowerAPt03"), item("FlowAPt03"),
                                      item("PowerAPt04"), item("FlowAPt04")};
constexpr ItemRow kTableAPoints2[] = {constant(2), item("PowerAPt05"), item("FlowAPt05"),
                                      item("PowerAPt06"), item("FlowAPt06")};
constexpr ItemRow kTableAPoints3[] = {constant(3), item("PowerAPt07"), item("FlowAPt07"),
                                      item("PowerAPt08"), item("FlowAPt08")};
constexpr ItemRow kTableAPoints4[] = {constant(4), item("PowerAPt09"), item("FlowAPt09"),
                                      item("PowerAPt10"), item("FlowAPt10")};
constexpr ItemRow kTableAPoints5[] = {constant(5), item("PowerAPt11"), item("FlowAPt11"),
                                      item("PowerAPt12"), item("FlowAPt12")};
constexpr ItemRow kSelector6[] = {constant(6)};
constexpr ItemRow kTableAPoints6[] = {constant(6), item("PowerAPt13"), item("FlowAPt13"),
                                      item("PowerAPt14"), item("FlowAPt14")};
constexpr ItemRow kSelector7[] = {constant(7)};
constexpr ItemRow kTableAPoints7[] = {constant(7), item("PowerAPt15"), item("FlowAPt15"),
                                      item("PowerAPt16"), item("FlowAPt16")};
constexpr ItemRow kSelector8[] = {constant(8)};
constexpr ItemRow kTableAPoints8[] = {constant(8), item("PowerAPt17"), item("FlowAPt17"),
                                      item("PowerAPt18"), item("FlowAPt18")};
constexpr ItemRow kSelector9[] = {constant(9)};
constexpr ItemRow kTableAPoints9[] = {constant(9), item("PowerAPt19"), item("FlowAPt19"),
                                      item("PowerAPt20"), item("FlowAPt20")};
constexpr ItemRow kSelector10[] = {constant(10)};
constexpr ItemRow kTableAPoints10[] = {constant(10), item("PowerAPt21"), item("FlowAPt21"),
                                       item("PowerAPt22"), item("FlowAPt22")};
constexpr ItemRow kSelector11[] = {constant(11)};
constexpr ItemRow kTableAPoints11[] = {constant(11), item("PowerAPt23"), item("FlowAPt23"),
                                       item("PowerAPt24"), item("FlowAPt24")};
constexpr ItemRow kSelector12[] = {constant(12)};
constexpr ItemRow kTableAPoints12[] = {constant(12), item("PowerAPt25"), item("FlowAPt25"),
                                       item("PowerAPt26"), item("FlowAPt26")};
constexpr ItemRow kSelector13[] = {constant(13)};
constexpr ItemRow kTableAPoints13[] = {constant(13), item("PowerAPt27"), item("FlowAPt27"),
                                       item("PowerAPt28"), item("FlowAPt28")};
constexpr ItemRow kSelector14[] = {constant(14)};
constexpr ItemRow kTableAPoints14[] = {constant(14), item("PowerAPt29"), item("FlowAPt29"),
                                       item("PowerAPt30"), item("FlowAPt30")};
constexpr TransactionRow k221[] = {
    {0, kSelector0, kTableAPoints0},    {1, kSelector1, kTableAPoints1},
    {2, kSelector2, kTableAPoints2},    {3, kSelector3, kTableAPoints3},
    {4, kSelector4, kTableAPoints4},    {5, kSelector5, kTableAPoints5},
    {6, kSelector6, kTableAPoints6},    {7, kSelector7, kTableAPoints7},
    {8, kSelector8, kTableAPoints8},    {9, kSelector9, kTableAPoints9},
    {10, kSelector10, kTableAPoints10}, {11, kSelector11, kTableAPoints11},
    {12, kSelector12, kTableAPoints12}, {13, kSelector13, kTableAPoints13},
    {14, kSelector14, kTableAPoints14}};
constexpr ItemCommandRecord kCmd221{221, ddcoTRead, k221, kCodes0};

constexpr ItemRow kTableBPoints0[] = {constant(0), item("PowerBPt01"), item("FlowBPt01"),
                                      item("PowerBPt02"), item("FlowBPt02")};
constexpr ItemRow kTableBPoints1[] = {constant(1), item("PowerBPt03"), item("FlowBPt03"),
                                      item("PowerBPt04"), item("FlowBPt04")};
constexpr ItemRow kTableBPoints2[] = {constant(2), item("PowerBPt05"), item("FlowBPt05"),
                                      item("PowerBPt06"), item("FlowBPt06")};
constexpr ItemRow kTableBPoints3[] = {constant(3), item("PowerBPt07"), item("FlowBPt07"),
                                      item("PowerBPt08"), item("FlowBPt08")};
constexpr ItemRow kTableBPoints4[] = {constant(4), item("PowerBPt09"), item("FlowBPt09"),
                                      item("PowerBPt10"), item("FlowBPt10")};
constexpr ItemRow kTableBPoints5[] = {constant(5), item("PowerBPt11"), item("FlowBPt11"),
                                      item("PowerBPt12"), item("FlowBPt12")};
constexpr ItemRow kTableBPoints6[] = {constant(6), item("PowerBPt13"), item("FlowBPt13"),
                                      item("PowerBPt14"), item("FlowBPt14")};
constexpr ItemRow kTableBPoints7[] = {constant(7), item("PowerBPt15"), item("FlowBPt15"),
                                      item("PowerBPt16"), item("FlowBPt16")};
constexpr ItemRow kTableBPoints8[] = {constant(8), item("PowerBPt17"), item("FlowBPt17"),
                                      item("PowerBPt18"), item("FlowBPt18")};
constexpr ItemRow kTableBPoints9[] = {constant(9), item("PowerBPt19"), item("FlowBPt19"),
                                      item("PowerBPt20"), item("FlowBPt20")};
constexpr ItemRow kTableBPoints10[] = {constant(10), item("PowerBPt21"), item("FlowBPt21"),
                                       item("PowerBPt22"), item("FlowBPt22")};
constexpr ItemRow kTableBPoints11[] = {constant(11), item("PowerBPt23"), item("FlowBPt23"),
                                       item("PowerBPt24"), item("FlowBPt24")};
constexpr ItemRow kTableBPoints12[] = {constant(12), item("PowerBPt25"), item("FlowBPt25"),
                                       item("PowerBPt26"), item("FlowBPt26")};
constexpr ItemRow kTableBPoints13[] = {constant(13), item("PowerBPt27"), item("FlowBPt27"),
                                       item("PowerBPt28"), item("FlowBPt28")};
constexpr ItemRow kTableBPoints14[] = {constant(14), item("PowerBPt29"), item("FlowBPt29"),
                                       item("PowerBPt30"), item("FlowBPt30")};
constexpr TransactionRow k223[] = {
    {0, kSelector0, kTableBPoints0},    {1, kSelector1, kTableBPoints1},
    {2, kSelector2, kTableBPoints2},    {3, kSelector3, kTableBPoints3},
    {4, kSelector4, kTableBPoints4},    {5, kSelector5, kTableBPoints5},
    {6, kSelector6, kTableBPoints6},    {7, kSelector7, kTableBPoints7},
    {8, kSelector8, kTableBPoints8},    {9, kSelector9, kTableBPoints9},
    {10, kSelector10, kTableBPoints10}, {11, kSelector11, kTableBPoints11},
    {12, kSelector12, kTableBPoints12}, {13, kSelector13, kTableBPoints13},
    {14, kSelector14, kTableBPoints14}};
constexpr ItemCommandRecord kCmd223{223, ddcoTRead, k223, kCodes0};

constexpr ItemRow k225t0Reply[] = {item("air_equiv_used_A"), item("air_equiv_used_B")};
constexpr TransactionRow k225[] = {{0, {}, k225t0Reply}};
constexpr ItemCommandRecord kCmd225{225, ddcoTRead, k225, kCodes0};

constexpr ItemRow k226t0Request[] = {constant(0), item("air_equiv_used_A")};
constexpr ItemRow k226t1Request[] = {constant(1), item("air_equiv_used_B")};
constexpr TransactionRow k226[] = {{0, k226t0Request, k226t0Request},
                                   {1, k226t1Request, k226t1Request}};
constexpr ItemCommandRecord kCmd226{226, ddcoTWrite, k226, kCodes0_2_5_16};

constexpr ItemRow k227t0Reply[] = {item("totalizerNR_mult"),   item("totalizerR_mult"),
                                   item("totalizerNR_places"), item("totalizerR_places"),
                                   item("flow_places"),        item("mass_places")};
constexpr TransactionRow k227[] = {{0, {}, k227t0Reply}};
constexpr ItemCommandRecord kCmd227{227, ddcoTRead, k227, kCodes0};

constexpr ItemRow k228t0Request[] = {item("totalizerNR_mult"), item("totalizerR_mult")};
constexpr TransactionRow k228[] = {{0, k228t0Request, k228t0Request}};
constexpr ItemCommandRecord kCmd228{228, ddcoTWrite, k228, kCodes0_2_5_16};

constexpr ItemRow k229t0Reply[] = {item("local_tag")};
constexpr TransactionRow k229[] = {{0, {}, k229t0Reply}};
constexpr ItemCommandRecord kCmd229{229, ddcoTRead, k229, kCodes0};

constexpr TransactionRow k230[] = {{0, k229t0Reply, k229t0Reply}};
constexpr ItemCommandRecord kCmd230{230, ddcoTWrite, k230, kCodes0_5_16};

constexpr ItemRow k231t0Reply[] = {item("electronics_temp"), item("max_elec_temp"),
                                   item("min_elec_temp")};
constexpr TransactionRow k231[] = {{0, {}, k231t0Reply}};
constexpr ItemCommandRecord kCmd231{231, ddcoTRead, k231, kCodes0};

constexpr ItemRow k233t0Reply[] = {item("max_process_temp")};
constexpr TransactionRow k233[] = {{0, {}, k233t0Reply}};
constexpr ItemCommandRecord kCmd233{233, ddcoTRead, k233, kCodes0};

constexpr ItemRow k234t0Reply[] = {item("NSPValue")};
constexpr TransactionRow k234[] = {{0, {}, k234t0Reply}};
constexpr ItemCommandRecord kCmd234{234, ddcoTRead, k234, kCodes0};

constexpr TransactionRow k235[] = {{0, k234t0Reply, k234t0Reply}};
constexpr ItemCommandRecord kCmd235{235, ddcoTWrite, k235, kCodes0_2_5_16};

constexpr ItemRow k236t0Reply[] = {item("pulse_mode"), item("pulse_units"), item("pulse_mult"),
                                   item("pulse_freq"), item("alarm_mode"),  item("alarm_setpoint")};
constexpr TransactionRow k236[] = {{0, {}, k236t0Reply}};
constexpr ItemCommandRecord kCmd236{236, ddcoTRead, k236, kCodes0};

constexpr ItemRow k237t0Request[] = {constant(0), item("pulse_mode")};
constexpr ItemRow k237t1Request[] = {constant(1), item("pulse_units"), item("pulse_mult"),
                                     item("pulse_freq")};
constexpr ItemRow k237t2Request[] = {constant(2), item("alarm_mode"), item("alarm_setpoint")};
constexpr TransactionRow k237[] = {{0, k237t0Request, k237t0Request},
                                   {1, k237t1Request, k237t1Request},
                                   {2, k237t2Request, k237t2Request}};
constexpr ItemCommandRecord kCmd237{237, ddcoTWrite, k237, kSetpointCodes};

constexpr ItemRow k238t0Reply[] = {constant(0), item("mass2_set20mA"), item("mass2_set4mA"),
                                   item("mass_minimum_span")};
constexpr ItemRow k238t1Reply[] = {constant(1), item("flow2_set20mA"), item("flow2_set4mA"),
                                   item("flow_minimum_span")};
constexpr ItemRow k238t2Reply[] = {constant(2), item("temp_set20mA"), item("temp_set4mA"),
                                   item("temp_minimum_span")};
constexpr TransactionRow k238[] = {
    {0, kSelector0, k238t0Reply}, {1, kSelector1, k238t1Reply}, {2, kSelector2, k238t2Reply}};
constexpr ItemCommandRecord kCmd238{238, ddcoTRead, k238, kCodes0};

constexpr ItemRow k239t0Request[] = {constant(1), infoItem("flow_units"), item("flow2_set20mA"),
                                     item("flow2_set4mA")};
constexpr ItemRow k239t1Request[] = {constant(0), infoItem("mass_units"), item("mass2_set20mA"),
                                     item("mass2_set4mA")};
constexpr ItemRow k239t2Request[] = {constant(2), infoItem("temperature_units"),
                                     item("temp_set20mA"), item("temp_set4mA")};
constexpr TransactionRow k239[] = {{0, k239t0Request, k239t0Request},
                                   {1, k239t1Request, k239t1Request},
                                   {2, k239t2Request, k239t2Request}};
constexpr ItemCommandRecord kCmd239{239, ddcoTWrite, k239, kSecondaryRangeCodes};

constexpr ItemRow k240t0Reply[] = {item("Status_event0"), item("RunTime"), item("Runtime_units")};
constexpr TransactionRow k240[] = {{0, {}, k240t0Reply}};
constexpr ItemCommandRecord kCmd240{240, ddcoTRead, k240, kCodes0};

constexpr ItemRow k241t0Reply[] = {item("Status_event"), item("Time_Occurred"),
                                   item("Occurred_units"), item("Duration"),
                                   item("Duration_units")};
constexpr TransactionRow k241[] = {{0, {}, k241t0Reply}};
constexpr ItemCommandRecord kCmd241{241, ddcoTRead, k241, kEarlierEventCodes};

constexpr ItemRow k242t0Reply[] = {item("diag_info_bits")};
constexpr TransactionRow k242[] = {{0, {}, k242t0Reply}};
constexpr ItemCommandRecord kCmd242{242, ddcoTRead, k242, kCodes0};

constexpr TransactionRow k243[] = {{0, k142t0Reply, k142t0Reply}};
constexpr ItemCommandRecord kCmd243{243, ddcoTWrite, k243, kCodes0_5_16};

constexpr TransactionRow k244[] = {{0, kSelector0, kSelector0}};
constexpr ItemCommandRecord kCmd244{244, ddcoTCommand, k244, kCodes0_5_16};

constexpr ItemRow k245t0Reply[] = {item("probe_check_status"),     item("pc_amb_temp"),
                                   item("pc_delta_temp"),          item("pc_corr_delta_temp"),
                                   item("pc_lo_saved_delta_temp"), item("pc_hi_saved_delta_temp")};
constexpr TransactionRow k245[] = {{0, {}, k245t0Reply}};
constexpr ItemCommandRecord kCmd245{245, ddcoTRead, k245, kCodes0};

constexpr TransactionRow k246[] = {{0, kSelector0, kSelector0}, {1, kSelector1, kSelector1},
                                   {2, kSelector2, kSelector2}, {3, kSelector3, kSelector3},
                                   {4, kSelector4, kSelector4}, {5, kSelector5, kSelector5}};
constexpr ItemCommandRecord kCmd246{246, ddcoTCommand, k246, kCodes0_5_16};

constexpr ItemRow k247t0Reply[] = {item("htr_calib_result_db"), item("htr_calib_result_lcl")};
constexpr TransactionRow k247[] = {{0, {}, k247t0Reply}};
constexpr ItemCommandRecord kCmd247{247, ddcoTRead, k247, kCodes0};

constexpr ItemRow k248t0Request[] = {constant(0), item("heater_cal_setting")};
constexpr ItemRow k248t1Request[] = {constant(1), item("htr_current_reading")};
constexpr ItemRow k248t2Request[] = {constant(2), item("htr_current_reading")};
constexpr TransactionRow k248[] = {{0, k248t0Request, k248t0Request},
                                   {1, k248t1Request, k248t1Request},
                                   {2, k248t2Request, k248t2Request},
                                   {3, kSelector3, kSelector3}};
constexpr ItemCommandRecord kCmd248{248, ddcoTCommand, k248, kCodes0_5_16};

constexpr ItemRow k249t0Reply[] = {item("rtd_cal_result_db"), item("rtd_cal_result_lcl"),
                                   item("amb_rtd_count"), item("deltat_rtd_count")};
constexpr TransactionRow k249[] = {{0, {}, k249t0Reply}};
constexpr ItemCommandRecord kCmd249{249, ddcoTRead, k249, kCodes0};

constexpr ItemRow k250t1Request[] = {constant(1), item("BathTemperature")};
constexpr TransactionRow k250[] = {
    {0, kSelector0, kSelector0}, {1, k250t1Request, k250t1Request}, {2, kSelector2, kSelector2}};
constexpr ItemCommandRecord kCmd250{250, ddcoTCommand, k250, kCodes0_5_16};

constexpr ItemRow k251t0Reply[] = {item("pulse_test_result"), item("num_test_pulses")};
constexpr TransactionRow k251[] = {{0, {}, k251t0Reply}};
constexpr ItemCommandRecord kCmd251{251, ddcoTRead, k251, kCodes0};

constexpr ItemRow k252t1Request[] = {constant(1), item("num_test_pulses")};
constexpr TransactionRow k252[] = {{0, kSelector0, kSelector0},
                                   {1, k252t1Request, k252t1Request},
                                   {2, kSelector2, kSelector2},
                                   {3, kSelector3, kSelector3}};
constexpr ItemCommandRecord kCmd252{252, ddcoTCommand, k252, kPulseTestCodes};

constexpr TransactionRow k253[] = {{0, kSelector0, kSelector0},
                                   {1, kSelector1, kSelector1},
                                   {2, kSelector2, kSelector2},
                                   {3, kSelector3, kSelector3},
                                   {4, kSelector4, kSelector4}};
constexpr ItemCommandRecord kCmd253{253, ddcoTCommand, k253, kCodes0_5_16};

constexpr TransactionRow k222[] = {
    {0, kTableAPoints0, kTableAPoints0},    {1, kTableAPoints1, kTableAPoints1},
    {2, kTableAPoints2, kTableAPoints2},    {3, kTableAPoints3, kTableAPoints3},
    {4, kTableAPoints4, kTableAPoints4},    {5, kTableAPoints5, kTableAPoints5},
    {6, kTableAPoints6, kTableAPoints6},    {7, kTableAPoints7, kTableAPoints7},
    {8, kTableAPoints8, kTableAPoints8},    {9, kTableAPoints9, kTableAPoints9},
    {10, kTableAPoints10, kTableAPoints10}, {11, kTableAPoints11, kTableAPoints11},
    {12, kTableAPoints12, kTableAPoints12}, {13, kTableAPoints13, kTableAPoints13},
    {14, kTableAPoints14, kTableAPoints14}};
constexpr ItemCommandRecord kCmd222{222, ddcoTWrite, k222, kTableACodes};

constexpr TransactionRow k224[] = {
    {0, kTableBPoints0, kTableBPoints0},    {1, kTableBPoints1, kTableBPoints1},
    {2, kTableBPoints2, kTableBPoints2},    {3, kTableBPoints3, kTableBPoints3},
    {4, kTableBPoints4, kTableBPoints4},    {5, kTableBPoints5, kTableBPoints5},
    {6, kTableBPoints6, kTableBPoints6},    {7, kTableBPoints7, kTableBPoints7},
    {8, kTableBPoints8, kTableBPoints8},    {9, kTableBPoints9, kTableBPoints9},
    {10, kTableBPoints10, kTableBPoints10}, {11, kTableBPoints11, kTableBPoints11},
    {12, kTableBPoints12, kTableBPoints12}, {13, kTableBPoints13, kTableBPoints13},
    {14, kTableBPoints14, kTableBPoints14}};
constexpr ItemCommandRecord kCmd224{224, ddcoTWrite, k224, kTableBCodes};
// ---- command 33 -----------------------------------------------------------------------------

// Transactions 1 to 3 ask for fixed device variables; 255 stands where no unit is sent.
constexpr ItemRow k33Request1[] = {constant(1), constant(0), constant(2), constant(4)};
constexpr ItemRow k33Request2[] = {constant(1), constant(0), constant(2), constant(5)};
constexpr ItemRow k33Request3[] = {constant(3), constant(4), constant(0), constant(1)};
constexpr ItemRow k33Reply1[] = {constant(1), item("flow_units"),        item("flow1_value"),
                                 constant(0), item("mass_units"),        item("mass1_value"),
                                 constant(2), item("temperature_units"), item("temperature_value"),
                                 constant(4), item("totalizer_units"),   item("totalizerNR_value")};
constexpr ItemRow k33Reply2[] = {constant(1),
                                 constant(255),
                                 item("flow1_value_TREND"),
                                 constant(0),
                                 constant(255),
                                 item("mass1_value_TREND"),
                                 constant(2),
                                 constant(255),
                                 item("temperature_value_TREND"),
                                 constant(5),
                                 item("custom_unit_text_fake"),
                                 item("custom_unit_value")};
constexpr ItemRow k33Reply3[] = {constant(3), item("totalizer_units"), item("totalizerR_value"),
                                 constant(4), constant(255),           item("totalizerNR_value"),
                                 constant(0), item("mass_units"),      item("mass2_value"),
                                 constant(1), item("flow_units"),      item("flow2_value")};

// Transactions 4 to 6: slot n's units and value member of the device variable its code variable
// selects, each site at column 92 of its own line.
constexpr std::string_view kSlotCodes[] = {
    "transmitter_variable_code_1", "transmitter_variable_code_2", "transmitter_variable_code_3",
    "transmitter_variable_code_4"};
constexpr ItemReference slotMember(int slot, std::string_view member, std::int16_t line) {
  return {.array = "transmitter_variables",
          .indexVariable = kSlotCodes[slot - 1],
          .member = member,
          .line = line,
          .column = 92};
}
struct SlotReferences {
  ItemReference units[4];
  ItemReference values[4];
};
constexpr SlotReferences slots(std::string_view valueMember, std::int16_t firstLine) {
  SlotReferences r{};
  for (int n = 1; n <= 4; ++n) {
    const auto line = static_cast<std::int16_t>(firstLine + 3 * (n - 1));
    r.units[n - 1] = slotMember(n, "DIGITAL_UNITS", line);
    r.values[n - 1] = slotMember(n, valueMember, static_cast<std::int16_t>(line + 1));
  }
  return r;
}
constexpr SlotReferences kSlots4 = slots("DIGITAL_VALUE", 835);
constexpr SlotReferences kSlots5 = slots("DIGITAL_VALUE_TREND", 863);
constexpr SlotReferences kSlots6 = slots("DIGITAL_VALUE2", 891);
constexpr ItemRow k33SlotRequest[] = {indexItem(kSlotCodes[0]), indexItem(kSlotCodes[1]),
                                      indexItem(kSlotCodes[2]), indexItem(kSlotCodes[3])};
template <const SlotReferences& s>
constexpr ItemRow kSlotReply[] = {item(kSlotCodes[0]), ref(s.units[0]), ref(s.values[0]),
                                  item(kSlotCodes[1]), ref(s.units[1]), ref(s.values[1]),
                                  item(kSlotCodes[2]), ref(s.units[2]), ref(s.values[2]),
                                  item(kSlotCodes[3]), ref(s.units[3]), ref(s.values[3])};

constexpr TransactionRow k33[] = {{1, k33Request1, k33Reply1},
                                  {2, k33Request2, k33Reply2},
                                  {3, k33Request3, k33Reply3},
                                  {4, k33SlotRequest, kSlotReply<kSlots4>},
                                  {5, k33SlotRequest, kSlotReply<kSlots5>},
                                  {6, k33SlotRequest, kSlotReply<kSlots6>}};
constexpr ItemCommandRecord kCmd33{33, ddcoTRead, k33, kDeviceVariablesCodes};

// ---- the block ------------------------------------------------------------------------------

// The model's own commands, after the universal and common-practice ones.
constexpr auto kDeviceCommandNames = names({"read_area",
                                            "write_area",
                                            "read_area_units",
                                            "write_area_units",
                                            "read_diameter",
                                            "write_diameter",
                                            "read_diameter_units",
                                            "write_diameter_units",
                                            "read_sensor_type",
                                            "write_sensor_type",
                                            "read_stp_pressure",
                                            "write_stp_pressure",
                                            "read_signal_and_PV",
                                            "read_signal_setting",
                                            "read_specific_model",
                                            "set_specific_model",
                                            "read_trim4mA_trim20mA",
                                            "read_pri_set_points",
                                            "set_fault",
                                            "read_user_password",
                                            "write_user_password",
                                            "read_stp_temperature",
                                            "write_stp_temperature",
                                            "read_install_factors_A_B_C",
                                            "write_install_factors_A_B_C",
                                            "enter_exit_fixed_sv_current_mode",
                                            "trim_sv_current_dac_zero",
                                            "trim_sv_current_dac_gain",
                                            "read_SV_current",
                                            "read_low_pv_cutoff",
                                            "write_low_pv_cutoff",
                                            "read_CorvaneSN",
                                            "write_CorvaneSN",
                                            "read_auto_switching_mode",
                                            "write_auto_switching_mode",
                                            "read_totalizer_mode",
                                            "write_totalizer_mode",
                                            "read_totalizer_time",
                                            "read_initials",
                                            "write_initials",
                                            "read_heater_setting",
                                            "set_entered_password",
                                            "read_density_units",
                                            "write_density_units",
                                            "read_delta_T",
                                            "read_firmware_version",
                                            "read_To_Fo",
                                            "write_To_Fo",
                                            "read_zero_flow_sig_A_B",
                                            "write_zero_flow_sig_A_B",
                                            "read_custom_unit_text_mult",
                                            "set_custom_unit_text_mult",
                                            "read_density",
                                            "write_density",
                                            "read_tcc_A_B_C",
                                            "write_tcc_A_B_C",
                                            "read_cal_params",
                                            "write_cal_params",
                                            "read_gas_coefficient_A",
                                            "write_gas_coefficient_A",
                                            "read_gas_coefficient_B",
                                            "write_gas_coefficient_B",
                                            "read_gas_coefficient_C",
                                            "write_gas_coefficient_C",
                                            "read_gas_coefficient_D",
                                            "write_gas_coefficient_D",
                                            "read_gas_coefficient_E",
                                            "write_gas_coefficient_E",
                                            "read_coeff_ratio",
                                            "write_coeff_ratio",
                                            "read_set_point",
                                            "write_set_point",
                                            "read_slope",
                                            "write_slope",
                                            "read_power_predictor",
                                            "write_power_predictor",
                                            "read_cal_table_lengths",
                                            "read_cal_table_used",
                                            "write_cal_table_used",
                                            "read_strapping_table_1",
                                            "set_strapping_table_1",
                                            "read_strapping_table_2",
                                            "set_strapping_table_2",
                                            "read_air_equiv_used",
                                            "write_air_equiv_used",
                                            "read_totalizers_mult_and_places",
                                            "set_totalizers_mult",
                                            "read_local_tag",
                                            "set_local_tag",
                                            "read_Elec_Temperatures",
                                            "read_Max_Process_Temp",
                                            "read_NSPValue",
                                            "set_NSPValue",
                                            "read_pulse_mode_mult",
                                            "write_pulse_mode_mult",
                                            "read_SV_range_values",
                                            "write_SV_range_values",
                                            "read_DiagCodes",
                                            "write_fixed_signal",
                                            "exit_fixed_signal",
                                            "read_probe_check_data",
                                            "probe_check_commands",
                                            "read_heater_calibration_result",
                                            "heater_calibration_commands",
                                            "read_RTD_calibration_data",
                                            "RTD_calibration_commands",
                                            "read_pulse_output_test_result",
                                            "pulse_output_test_commands",
                                            "reset_Commands",
                                            "read_Status_and_Time",
                                            "read_Earlier_HistEvent"});
constexpr auto kCommandNames = join(SharedContent::kUniversalCommandNames, kDeviceCommandNames);
static_assert(kCommandNames.size() == 137);

constexpr Binding<_CCommand> kCommands[] = {
    itemCommand("read_unique_identifier", kCmd0),
    itemCommand("read_pv", kCmd1),
    itemCommand("read_pv_current_and_percent_range", kCmd2),
    itemCommand("read_dynamic_variables_and_pv_current", kCmd3),
    itemCommand("write_polling_address", kCmd6),
    itemCommand("read_unique_identifier_with_tag", kCmd11),
    itemCommand("read_message", kCmd12),
    itemCommand("read_tag_descriptor_date", kCmd13),
    itemCommand("read_pv_sensor_info", kCmd14),
    itemCommand("read_pv_output_info", kCmd15),
    itemCommand("read_final_assembly_number", kCmd16),
    itemCommand("write_message", kCmd17),
    itemCommand("write_tag_descriptor_date", kCmd18),
    itemCommand("write_final_assembly_number", kCmd19),
    itemCommand("read_transmitter_variables", kCmd33),
    itemCommand("write_pv_damping_value", kCmd34),
    itemCommand("write_pv_range_values", kCmd35),
    itemCommand("reset_configuration_change_flag", kCmd38),
    itemCommand("enter_exit_fixed_pv_current_mode", kCmd40),
    itemCommand("write_pv_units", kCmd44),
    itemCommand("trim_pv_current_dac_zero", kCmd45),
    itemCommand("trim_pv_current_dac_gain", kCmd46),
    itemCommand("read_additional_transmitter_status", kCmd48),
    itemCommand("read_transmitter_variable_assignments", kCmd50),
    itemCommand("write_transmitter_variable_assignments", kCmd51),
    itemCommand("write_transmitter_variable_units", kCmd53),
    itemCommand("read_area", kCmd129),
    itemCommand("write_area", kCmd130),
    itemCommand("read_area_units", kCmd131),
    itemCommand("write_area_units", kCmd132),
    itemCommand("read_diameter", kCmd133),
    itemCommand("write_diameter", kCmd134),
    itemCommand("read_diameter_units", kCmd135),
    itemCommand("write_diameter_units", kCmd136),
    itemCommand("read_sensor_type", kCmd137),
    itemCommand("write_sensor_type", kCmd138),
    itemCommand("read_stp_pressure", kCmd139),
    itemCommand("write_stp_pressure", kCmd140),
    itemCommand("read_signal_and_PV", kCmd141),
    itemCommand("read_signal_setting", kCmd142),
    itemCommand("read_specific_model", kCmd143),
    itemCommand("set_specific_model", kCmd144),
    itemCommand("read_trim4mA_trim20mA", kCmd145),
    itemCommand("read_pri_set_points", kCmd146),
    itemCommand("set_fault", kCmd148),
    itemCommand("read_user_password", kCmd149),
    itemCommand("write_user_password", kCmd150),
    itemCommand("read_stp_temperature", kCmd151),
    itemCommand("write_stp_temperature", kCmd152),
    itemCommand("read_install_factors_A_B_C", kCmd153),
    itemCommand("write_install_factors_A_B_C", kCmd154),
    itemCommand("enter_exit_fixed_sv_current_mode", kCmd155),
    itemCommand("trim_sv_current_dac_zero", kCmd156),
    itemCommand("trim_sv_current_dac_gain", kCmd157),
    itemCommand("read_SV_current", kCmd158),
    itemCommand("read_low_pv_cutoff", kCmd159),
    itemCommand("write_low_pv_cutoff", kCmd160),
    itemCommand("read_CorvaneSN", kCmd161),
    itemCommand("write_CorvaneSN", kCmd162),
    itemCommand("read_auto_switching_mode", kCmd163),
    itemCommand("write_auto_switching_mode", kCmd164),
    itemCommand("read_totalizer_mode", kCmd165),
    itemCommand("write_totalizer_mode", kCmd166),
    itemCommand("read_totalizer_time", kCmd167),
    itemCommand("read_initials", kCmd169),
    itemCommand("write_initials", kCmd170),
    itemCommand("read_heater_setting", kCmd171),
    itemCommand("set_entered_password", kCmd172),
    itemCommand("read_density_units", kCmd173),
    itemCommand("write_density_units", kCmd174),
    itemCommand("read_delta_T", kCmd177),
    itemCommand("read_firmware_version", kCmd179),
    itemCommand("read_To_Fo", kCmd181),
    itemCommand("write_To_Fo", kCmd182),
    itemCommand("read_zero_flow_sig_A_B", kCmd185),
    itemCommand("write_zero_flow_sig_A_B", kCmd186),
    itemCommand("read_custom_unit_text_mult", kCmd187),
    itemCommand("set_custom_unit_text_mult", kCmd188),
    itemCommand("read_density", kCmd189),
    itemCommand("write_density", kCmd190),
    itemCommand("read_tcc_A_B_C", kCmd191),
    itemCommand("write_tcc_A_B_C", kCmd192),
    itemCommand("read_cal_params", kCmd193),
    itemCommand("write_cal_params", kCmd194),
    itemCommand("read_gas_coefficient_A", kCmd197),
    itemCommand("write_gas_coefficient_A", kCmd198),
    itemCommand("read_gas_coefficient_B", kCmd199),
    itemCommand("write_gas_coefficient_B", kCmd200),
    itemCommand("read_gas_coefficient_C", kCmd201),
    itemCommand("write_gas_coefficient_C", kCmd202),
    itemCommand("read_gas_coefficient_D", kCmd203),
    itemCommand("write_gas_coefficient_D", kCmd204),
    itemCommand("read_gas_coefficient_E", kCmd205),
    itemCommand("write_gas_coefficient_E", kCmd206),
    itemCommand("read_coeff_ratio", kCmd207),
    itemCommand("write_coeff_ratio", kCmd208),
    itemCommand("read_set_point", kCmd209),
    itemCommand("write_set_point", kCmd210),
    itemCommand("read_slope", kCmd211),
    itemCommand("write_slope", kCmd212),
    itemCommand("read_power_predictor", kCmd213),
    itemCommand("write_power_predictor", kCmd214),
    itemCommand("read_cal_table_lengths", kCmd215),
    itemCommand("read_cal_table_used", kCmd219),
    itemCommand("write_cal_table_used", kCmd220),
    itemCommand("read_strapping_table_1", kCmd221),
    itemCommand("set_strapping_table_1", kCmd222),
    itemCommand("read_strapping_table_2", kCmd223),
    itemCommand("set_strapping_table_2", kCmd224),
    itemCommand("read_air_equiv_used", kCmd225),
    itemCommand("write_air_equiv_used", kCmd226),
    itemCommand("read_totalizers_mult_and_places", kCmd227),
    itemCommand("set_totalizers_mult", kCmd228),
    itemCommand("read_local_tag", kCmd229),
    itemCommand("set_local_tag", kCmd230),
    itemCommand("read_Elec_Temperatures", kCmd231),
    itemCommand("read_Max_Process_Temp", kCmd233),
    itemCommand("read_NSPValue", kCmd234),
    itemCommand("set_NSPValue", kCmd235),
    itemCommand("read_pulse_mode_mult", kCmd236),
    itemCommand("write_pulse_mode_mult", kCmd237),
    itemCommand("read_SV_range_values", kCmd238),
    itemCommand("write_SV_range_values", kCmd239),
    itemCommand("read_DiagCodes", kCmd242),
    itemCommand("write_fixed_signal", kCmd243),
    itemCommand("exit_fixed_signal", kCmd244),
    itemCommand("read_probe_check_data", kCmd245),
    itemCommand("probe_check_commands", kCmd246),
    itemCommand("read_heater_calibration_result", kCmd247),
    itemCommand("heater_calibration_commands", kCmd248),
    itemCommand("read_RTD_calibration_data", kCmd249),
    itemCommand("RTD_calibration_commands", kCmd250),
    itemCommand("read_pulse_output_test_result", kCmd251),
    itemCommand("pulse_output_test_commands", kCmd252),
    itemCommand("reset_Commands", kCmd253),
    itemCommand("read_Status_and_Time", kCmd240),
    itemCommand("read_Earlier_HistEvent", kCmd241),
};
static_assert(std::size(kCommands) == kCommandNames.size());

}  // namespace

const CommandBlock kCommandBlock{kCommandNames, kCommands, {}};
constexpr ResponseCodeRow kPlainWriteCodes[3] = {kCodes0_5_16[0], kCodes0_5_16[1], kCodes0_5_16[2]};

}  // namespace Plover2xR2
