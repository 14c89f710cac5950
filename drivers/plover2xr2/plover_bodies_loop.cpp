// The loop tests, the D/A trims and the way back from a fixed current of the two analog
// outputs: loop 1 with commands 40, 45 and 46 at its sites in the foundation's common tables,
// loop 2 with 155, 156 and 157 (and 158 to read its current back) at the model's own.
#include <string_view>

#include "drivers/common/loop_bodies.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/plover2xr2/plover_bodies.h"

namespace Plover2xR2::Bodies {

using namespace DriverFramework;
using namespace DriverFramework::LoopBodies;

namespace {

constexpr LoopPrompts kTexts{
    .warning =
        "WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle "
        "du mode automatique|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet "
        "werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai|ru|ВНИМАНИЕ-Контур "
        "следует вывести из режима автоматического управления",
    .chooseLevel =
        "Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert "
        "Analogausgang wählen|kt|anarogusyuturyoku reberuwo senntakusitekudasai|ru|"
        "Выберите уровень аналогового выхода",
    .levels =
        "4mA;20mA;Other;End|fr|4mA;20mA;Autre;Fin|de|4mA;20mA;Anderer Wert;Ende|kt|4.b.mA;"
        "20mA;.e.sonota;syuuryou|ru|4мА;20мА;Другое;Конец",
    .output = "Output|fr|Sortie|de|Ausgang|kt|syuturyoku|ru|Выход",
    .abortingOnError =
        "Aborting method due to last error|fr|Abandon dû à la dernière "
        "erreur|de|Abbruch Vorgang wg. letzt. Fehler|kt|era-niyori "
        "tyuusisimasita|ru|Метод прерван из-за последней ошибки",
    .fixedAt =
        "Fld dev output is fixed at %0 mA|fr|La sortie de l'instrument est fixée à %0 "
        "mA|de|Ausgang Feldgerät fest auf %0 mA|kt|fwi-rudodebaisuno syuturyokuwo %0 "
        ".b.mA.e.ni koteisiteimasu|ru|Выход прибора зафиксирован на %0 мА",
    .returning =
        "Returning fld dev to original output|fr|Rétablissement signal de sortie "
        "originel|de|Feldgerät zurück zu Original Ausgang|kt|fwi-rudodebaisuwo motono "
        "syuturyokuni modosimasu|ru|Возврат выхода прибора к исходному",
    .note =
        "NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise "
        "en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - "
        ".e.ru-puwo o-tokonntoro-runi modositekudasai|ru|ПРИМЕЧАНИЕ-Контур можно вернуть в "
        "автоматический режим",
    .connectMeter =
        "Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige "
        "anschl|kt|kizyunnno sokuteikini setuzokusimasu|ru|Подключите эталонный "
        "измеритель",
    .setting4mA =
        "Setting fld dev output to 4mA|fr|Réglage de la sortie de l'instrument à "
        "4mA|de|Setzen Ausg.Feldgerät auf 4mA|kt|fwi-rudodebaisuno syuturyokuwo "
        "4.b.mA.e.nisimasu|ru|Установка выхода прибора на 4мА",
    .setting20mA =
        "Setting fld dev output to 20mA|fr|Réglage de la sortie de l'instrument à 20 "
        "mA|de|Setzen Ausg.Feldgerät auf 20mA|kt|fwi-rudodebaisuno syuturyokuwo "
        "20.b.mA.e.nisimasu|ru|Установка выхода прибора на 20мА",
    .enterMeterValue =
        "Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige "
        "eing|kt|me-ta-no suutiwo nyuuryokusitekudasai|ru|Введите показание "
        "измерителя",
    .equalToMeter =
        "Fld dev output %0 mA equal to reference meter?|fr|%0 mA instrument égal à "
        "référence ?|de|Ausg.Feldgerät %0 mA gleich m. Ref. Anzeige?|kt|"
        "fwi-rudodebaisuno syuturyoku %0 .b.mA.e.to dennryuukeino hyouziha "
        "altuteimasuka?|ru|Выход прибора %0 мА равен показанию эталона?",
    .yesNo = "Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.|ru|Да;Нет"};

constexpr BodyReference loop1At(std::int32_t line, std::int32_t element, std::int32_t member) {
  return loopCurrentAt(line, element, member, kCommonTablesSource);
}
constexpr LoopCurrentSites kLoop1Sites{.loopTestAt4mA = loop1At(64, 79, 85),
                                       .loopTestAt20mA = loop1At(68, 79, 85),
                                       .loopTestOther = loop1At(73, 103, 109),
                                       .loopTestFixed = loop1At(107, 84, 90),
                                       .leave = loop1At(435, 63, 69),
                                       .trimAt4mA = loop1At(152, 63, 69),
                                       .trimId = loop1At(165, 69, 75),
                                       .trimAt20mA = loop1At(191, 63, 69),
                                       .zeroMeter = loop1At(169, 95, 101),
                                       .zeroLevel = loop1At(171, 71, 77),
                                       .gainMeter = loop1At(203, 95, 101),
                                       .gainLevel = loop1At(205, 71, 77)};
// Loop 2 names its current in the model's own source; its loop test shows the current read back.
constexpr LoopCurrentSites kLoop2Sites{.loopTestAt4mA = loopCurrentAt(11518, 47, 53),
                                       .loopTestAt20mA = loopCurrentAt(11522, 47, 53),
                                       .loopTestOther = loopCurrentAt(11527, 71, 77),
                                       .loopTestFixed = {},
                                       .leave = loopCurrentAt(11739, 47, 53),
                                       .trimAt4mA = loopCurrentAt(11631, 39, 45),
                                       .trimId = loopCurrentAt(11645, 44, 50),
                                       .trimAt20mA = loopCurrentAt(11679, 39, 45),
                                       .zeroMeter = loopCurrentAt(11650, 67, 73),
                                       .zeroLevel = loopCurrentAt(11654, 43, 49),
                                       .gainMeter = loopCurrentAt(11694, 67, 73),
                                       .gainLevel = loopCurrentAt(11698, 43, 49)};

constexpr Loop kLoop1{.sites = &kLoop1Sites, .texts = &kTexts};
constexpr Loop kLoop2{.sites = &kLoop2Sites,
                      .texts = &kTexts,
                      .element = 2,
                      .fixedCurrent = 155,
                      .trimZero = 156,
                      .trimGain = 157,
                      .readBack = 158,
                      .readBackVariable = "SV_current",
                      .leaveMethod = AbortMethods::kLeaveFixedCurrentMode2,
                      .statusFirst = true,
                      .trimIds = "var_id",
                      .trimIdCount = 1};

}  // namespace

void LoopTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { loopTest(run, kLoop1); });
}
void Loop2Test(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { loopTest(run, kLoop2); });
}
void DacTrim(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { dacTrim(run, kLoop1); });
}
void Loop2DacTrim(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { dacTrim(run, kLoop2); });
}
void LeaveFixedCurrentMode(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { leaveFixedCurrentMode(run, kLoop1); });
}
void LeaveFixedCurrentMode2(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { leaveFixedCurrentMode(run, kLoop2); });
}
void ReturnToNormal(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { returnToNormal(run, kTexts); });
}
const LoopPrompts& loopTexts() { return kTexts; }

}  // namespace Plover2xR2::Bodies
