#include "sdkmodules/trend/src/trend_strings.h"

namespace CRVHARTSDKTrend2 {
namespace {

struct TrendString {
  std::int32_t id;
  std::string_view text;
};

constexpr TrendString kTrendStrings[] = {
    {text::Time, "Time|de|Zeit|ru|Время"},
    {text::SaveImageTitle,
     "Save image to file|de|Bild in Datei speichern|ru|Сохранить изображение в файл"},
    {text::SaveDataTitle,
     "Save trend data to file|de|Trenddaten in Datei speichern|ru|Сохранить данные тренда в "
     "файл"},
    {text::LoadDataTitle,
     "Load trend data from file|de|Trenddaten aus Datei laden|ru|Загрузить данные тренда из "
     "файла"},
    {text::SaveQuestion,
     "Would you like to save Trend data?|de|Möchten Sie die Trenddaten speichern?|ru|Сохранить "
     "данные тренда?"},
    {text::Trend, "Trend|de|Trend|ru|Тренд"},
    {text::SaveDataFailed,
     "The trend data could not be saved.|de|Die Trenddaten konnten nicht gespeichert "
     "werden.|ru|Не удалось сохранить данные тренда."},
    {text::SaveImageFailed,
     "The picture could not be saved.|de|Das Bild konnte nicht gespeichert werden.|ru|Не удалось "
     "сохранить изображение."},
    {text::LoadFailed,
     "The trend data could not be loaded.|de|Die Trenddaten konnten nicht geladen werden.|ru|Не "
     "удалось загрузить данные тренда."},
    {text::FileEmpty, "The file is empty.|de|Die Datei ist leer.|ru|Файл пуст."},
    {text::NotRecording,
     "The file is not a trend recording.|de|Die Datei ist keine Trendaufzeichnung.|ru|Файл не "
     "является записью тренда."},
    {text::Damaged,
     "The recording is damaged.|de|Die Aufzeichnung ist beschädigt.|ru|Запись повреждена."},
    {text::CutShort,
     "The recording is cut short.|de|Die Aufzeichnung ist abgeschnitten.|ru|Запись обрезана."},
    {text::CountTooLarge,
     "A curve of the recording counts %1 points, a number a trend cannot hold.|de|Eine Kurve der "
     "Aufzeichnung zählt %1 Punkte, eine Anzahl, die ein Trend nicht fassen kann.|ru|Кривая "
     "записи насчитывает %1 точек — такого числа тренд вместить не может."},
    {text::AssignmentCaption, "Curve Assignment|de|Kurvenzuordnung|ru|Назначение кривых"},
    {text::CurveRow, "%1. Curve|de|%1. Kurve|ru|%1. Кривая"},
    {text::NotAssigned, "not assigned|de|nicht zugeordnet|ru|не назначена"},
    {text::Ok, "Ok|de|Ok|ru|Ок"},
    {text::Cancel, "Cancel|de|Abbrechen|ru|Отмена"},
    {text::SaveDataWarning,
     "Save trend data to file. Warning|de|Trenddaten in Datei speichern. Warnung|ru|Сохранить "
     "данные тренда в файл. Предупреждение"},
    {text::SaveDataOverwrite,
     "A file with this name already exists. Overwrite?|de|Eine Datei mit diesem Namen existiert "
     "bereits. Überschreiben?|ru|Файл с таким именем уже существует. Перезаписать?"},
    {text::SaveImageWarning,
     "Save image to file. Warning|de|Bild in Datei speichern. Warnung|ru|Сохранить изображение в "
     "файл. Предупреждение"},
    {text::SaveImageOverwrite,
     "A file with this name already exists. Overwrite?|de|Eine Datei mit diesem Namen existiert "
     "bereits. Überschreiben?|ru|Файл с таким именем уже существует. Перезаписать?"},
};

}  // namespace

std::string_view trendString(std::int32_t id) {
  for (const TrendString& s : kTrendStrings)
    if (s.id == id) return s.text;
  return {};
}

}  // namespace CRVHARTSDKTrend2
