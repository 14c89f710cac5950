// The texts of the control library's string table.
#include "stdctrl/support/ctrl_strings.h"

#include <algorithm>

namespace VXRHCRVH__000Ctrl {
namespace {

// One row a text, as long as its text: the table reads best unwrapped. Rows in id order; the
// pages' texts join in their places.
// clang-format off
constexpr CtrlStringEntry kTable[] = {
    // The bottom bar's tooltips.
    {1370, "Attemp to reconnect to the device|de|Versuche erneut, mit dem Gerät zu verbinden|ru|Попытка повторного подключения к устройству"},
    {1380, "Refresh Online Data|de|Online-Datensatz aktualisieren|ru|Обновить онлайн-данные"},
    // The status area.
    {1401, "Disturbed|de|Gestört|fr|Déréglée|ru|Нарушено"},
    // The trend page: its time title, tooltips and the save question.
    {2100, "Time|de|Zeit|ru|Время"},
    {2101, "set Y scales to fit the current data ranges|de|Y-Achsen an die aktuellen Datenbereiche anpassen|ru|Установить скалирование по оси Y согласно текущим интервалам данных"},
    {2102, "set  X scales to fit the current data range|de|X-Achse an den aktuellen Datenbereich anpassen|ru|Установить скалирование по оси X согласно текущим интервалам данных"},
    {2103, "set all scales to fit the current data ranges|de|alle Achsen an die Datenbereiche anpassen|ru|Установить скалирование по обеим осям согласно текущим интервалам данных"},
    {2104, "switch loop zoom on/off|de|Lupen-Zoom an-/ausschalten|ru|Включить/отключить увеличение"},
    {2105, "magnify with factor five|de|Vergrößerung um Faktor Fünf|ru|Увеличить в пять раз"},
    {2106, "magnify with factor two|de|Vergrößerung um Faktor Zwei|ru|Увеличить в два раза"},
    {2107, "miniaturization with factor two|de|Verkleinerung um Faktor Zwei|ru|Уменьшить в два раза"},
    {2108, "miniaturization with factor five|de|Verkleinerung um Faktor Fünf|ru|Уменьшить в пять раз"},
    {2109, "trend configuration|de|Konfigurieren der Darstellung|ru|Конфигурация Отображения"},
    {2110, "curve assignment|de|Zuweisung der Kurven|ru|Назначение графика"},
    {2111, "optimize all Y scales|de|Optimieren der Y-Achsen|ru|Оптимировать все Y шкалы"},
    // The progress titles of a menu started and of a menu item executed online.
    {2112, "Save image to file|de|Das Bild in Datei speichern|ru|Сохранить изображение в файл"},
    {2113, "Save image to file|de|Das Bild in Datei speichern|ru|Сохранить изображение в файл"},
    {2114, "Save trend data to file|de|Trend-Daten in Datei speichern|ru|Сохранить данные тренда в файл"},
    {2116, "Load trend data from file|de|Trend-Daten aus Datei lesen|ru|Загрузить данные тренда из файла"},
    {2118, "Would you like to save Trend data?|de|Wollen Sie Trend-Daten speichern?|ru|Сохранить данные тренда?"},
    {2119, "Trend|de|Trend|ru|Тренд"},
    // The trend page's files that cannot be written or read, and what is wrong with one read.
    {2120, "The trend data could not be saved.|de|Die Trend-Daten konnten nicht gespeichert werden.|ru|Не удалось сохранить данные тренда."},
    {2121, "The picture could not be saved.|de|Das Bild konnte nicht gespeichert werden.|ru|Не удалось сохранить изображение."},
    {2122, "The trend data could not be loaded.|de|Die Trend-Daten konnten nicht geladen werden.|ru|Не удалось загрузить данные тренда."},
    {2123, "The file is empty.|de|Die Datei ist leer.|ru|Файл пуст."},
    {2124, "The file is not a trend recording.|de|Die Datei ist keine Trend-Aufzeichnung.|ru|Файл не является записью тренда."},
    {2125, "The recording is damaged.|de|Die Aufzeichnung ist beschädigt.|ru|Запись повреждена."},
    {2126, "The recording is cut short.|de|Die Aufzeichnung ist abgeschnitten.|ru|Запись обрезана."},
    {2127, "A curve of the recording counts %1 points, a number a trend cannot hold.|de|Eine Kurve der Aufzeichnung zählt %1 Punkte, eine Anzahl, die ein Trend nicht fassen kann.|ru|Кривая записи насчитывает %1 точек — такого числа тренд вместить не может."},
    // The observe page's configuration dialog.
    {4001, "Visible|de|sichtbar|ru|видимый"},
    {4002, "Bar color|de|Farbe des Balkens|ru|Цвет панели"},
    {4003, "Range|de|Wertebereich|ru|Интервал"},
    {4004, "Minimum|de|Minimum|ru|Минимум"},
    {4005, "Maximum|de|Maximum|ru|Максимум"},
    {4006, "Reset to default value|de|Defaultwert setzen|ru|Восстановить значение по умолчанию"},
    {4008, "Cancel|de|Abbruch|ru|Отмена"},
    {4009, "Apply|de|Übernehmen|ru|Применить"},
    // The simulation page's frames.
    {4100, "Simulation Switch|de|Simulations - Schalter|ru|Переключатель симулирования"},
    {4101, "Fixed Current Out Status|de|Status des Feststrom - Ausgangs|ru|Статус выхода постоянного тока"},
    // The about page.
    {21504, "Device|de|für Gerät|ru|Устройство"},
    {21505, "Manufacturer|de|Hersteller|ru|Изготовитель"},
    {21506, "Version|ru|Версия"},
    {21507, "Device Description Version|de|DD-Version|ru|Версия описания устройства"},
    {21508, "Installation Paths|de|Installationspfade|ru|Пути установки"},
    {21509, "Standard Code|de|Standard-Code|ru|Стандартный код"},
    {21510, "Device Code|de|Geräte-Code|ru|Код устройства"},
    {21511, "This DTM was automatically generated with|de|Der DTM wurde generiert mit|ru|Этот DTM был автоматически создан с помощью"},
    // The container's release.
    {21600, "Please close the function \"%TITLE%\" first.|de|Bitte zuerst Funktion \"%TITLE%\" schließen.|ru|Сначала закройте функцию \"%TITLE%\"."},
};
// clang-format on

constexpr bool inIdOrder() {
  for (std::size_t i = 1; i < std::size(kTable); ++i)
    if (kTable[i - 1].id >= kTable[i].id) return false;
  return true;
}
static_assert(inIdOrder(), "the string table lists each id once, in ascending order");

}  // namespace

std::span<const CtrlStringEntry> ctrlStringTable() noexcept { return kTable; }

std::string_view findCtrlString(std::int32_t id) noexcept {
  auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                             [](const CtrlStringEntry& e, std::int32_t v) { return e.id < v; });
  return it != std::end(kTable) && it->id == id ? it->text : std::string_view{};
}

}  // namespace VXRHCRVH__000Ctrl
