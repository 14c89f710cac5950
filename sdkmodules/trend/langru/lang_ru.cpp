#include "sdkmodules/trend/langru/lang_ru.h"

#include <array>
#include <cstring>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"

namespace TrendLangRu {
namespace {

using plat::DialogItem;
using plat::DWORD;

constexpr plat::StringEntry kStrings[] = {
    {106, "Свойства"},      {1024, "LANG_RUSSIAN"},
    {1030, "ОК"},           {1031, "Отмена"},
    {1032, "Применить"},    {15001, "%#m/%#d/%#y %#H:%M:%S"},
    {15002, "%#m/%#d/%#y"}, {15003, "%#H:%M"},
    {15004, "%#H:%M:%S"},   {15005, "%#m/%#d/%#y %#H:%M"},
};
constexpr plat::StringTable kStringTable{kStrings};

constexpr DWORD kPageStyle =
    plat::WS_CHILD | plat::WS_DISABLED | plat::WS_CAPTION | plat::DS_SETFONT;
constexpr plat::DialogFont kPageFont{"MS Sans Serif", 8};
constexpr std::int32_t kLabel = -1;

constexpr DialogItem label(std::string_view text, std::int16_t x, std::int16_t y,
                           std::int16_t cx = 60) {
  return {"Static", kLabel, text, 0, 0, x, y, cx, 8};
}
constexpr DialogItem edit(std::int32_t id, std::int16_t x, std::int16_t y, std::int16_t cx = 60) {
  return {"Edit", id, "", plat::ES_AUTOHSCROLL | plat::WS_TABSTOP, 0, x, y, cx, 12};
}
constexpr DialogItem check(std::int32_t id, std::string_view text, std::int16_t x, std::int16_t y,
                           std::int16_t cx = 100) {
  return {"Button", id, text, plat::BS_AUTOCHECKBOX | plat::WS_TABSTOP, 0, x, y, cx, 10};
}
constexpr DialogItem button(std::int32_t id, std::string_view text, std::int16_t x, std::int16_t y,
                            std::int16_t cx = 50) {
  return {"Button", id, text, plat::BS_PUSHBUTTON | plat::WS_TABSTOP, 0, x, y, cx, 14};
}
constexpr DialogItem group(std::string_view text, std::int16_t x, std::int16_t y, std::int16_t cx,
                           std::int16_t cy) {
  return {"Button", kLabel, text, plat::BS_GROUPBOX, 0, x, y, cx, cy};
}
constexpr DialogItem list(std::int32_t id, std::int16_t x, std::int16_t y, std::int16_t cx = 80) {
  return {"ComboBox", id, "", plat::CBS_DROPDOWNLIST | plat::WS_TABSTOP, 0, x, y, cx, 60};
}

constexpr plat::DialogTemplate page(std::string_view caption, std::span<const DialogItem> items,
                                    std::int16_t cy, std::int16_t cx = 237) {
  return {kPageStyle, 0, 0, 0, cx, cy, kPageFont, caption, items};
}

// 107: the value range of a numeric scale.
constexpr DialogItem kValueRange[] = {
    label("Нижняя граница:", 10, 12),          edit(1000, 80, 10),
    label("Верхняя граница:", 10, 30),         edit(1001, 80, 28),
    check(230, "Логарифмический вид", 10, 50), button(315, "Захватить", 170, 60)};
// 108: the style of a scale, its overview bar and data window.
constexpr DialogItem kStyle[] = {
    group("Шкала", 5, 2, 227, 24),        button(229, "Фон", 12, 9),
    button(230, "Цвет", 70, 9),           group("Обзорная полоса", 5, 27, 227, 24),
    check(241, "Показывать", 12, 36, 60), button(231, "Фон", 80, 34),
    button(232, "Диапазон", 140, 34),     group("Окно данных", 5, 53, 227, 24),
    check(242, "Показывать", 12, 62, 60), button(233, "Фон", 80, 60),
    button(234, "Цвет", 140, 60)};
// The lower and upper end of a duration, and of a date and time.
#define DURATION_ENDS                                                                  \
  label("От:", 10, 30, 20), button(1021, "+", 30, 28, 12), edit(1012, 45, 28, 20),     \
      edit(1018, 70, 28, 20), edit(1013, 95, 28, 20), edit(1014, 120, 28, 20),         \
      label("До:", 10, 48, 20), button(1022, "+", 30, 46, 12), edit(1015, 45, 46, 20), \
      edit(1019, 70, 46, 20), edit(1016, 95, 46, 20), edit(1017, 120, 46, 20),         \
      label("дни  часы  мин  сек", 45, 18, 110), button(315, "Захватить", 170, 60)
#define DATE_ENDS                                                                                  \
  label("От:", 10, 30, 20), edit(1058, 30, 28, 16), label("/", 47, 30, 4), edit(1020, 52, 28, 16), \
      label("/", 69, 30, 4), edit(1059, 74, 28, 22), edit(1061, 105, 28, 16),                      \
      label(":", 122, 30, 4), edit(1062, 127, 28, 16), label(":", 144, 30, 4),                     \
      edit(1063, 149, 28, 16), label("До:", 10, 48, 20), edit(1060, 30, 46, 16),                   \
      label("/", 47, 48, 4), edit(1021, 52, 46, 16), label("/", 69, 48, 4),                        \
      edit(1064, 74, 46, 22), edit(1065, 105, 46, 16), label(":", 122, 48, 4),                     \
      edit(1066, 127, 46, 16), label(":", 144, 48, 4), edit(1067, 149, 46, 16),                    \
      button(315, "Захватить", 170, 62)
constexpr DialogItem kDuration[] = {list(1007, 10, 5), DURATION_ENDS};
constexpr DialogItem kDateTime[] = {list(1007, 10, 5), DATE_ENDS};
// 215: the chart.
constexpr DialogItem kChart[] = {group("Стиль", 5, 2, 110, 40),
                                 check(245, "Линейки", 12, 12),
                                 check(246, "Функция масштаба", 12, 26),
                                 group("Общие цвета", 120, 2, 112, 56),
                                 button(237, "Фон", 127, 12),
                                 button(238, "Передний план", 127, 28, 60),
                                 button(247, "Диаграмма", 180, 12),
                                 button(248, "Вспом. линии", 180, 28, 48),
                                 group("Окно данных", 5, 60, 110, 24),
                                 check(266, "Показывать", 12, 70, 50),
                                 button(239, "Фон", 64, 68),
                                 group("Обзорные полосы", 120, 60, 112, 50),
                                 check(249, "Показывать", 127, 70),
                                 button(250, "Фон", 127, 86),
                                 button(251, "Диапазон", 180, 86)};
// 216 to 218: the X scale, numeric, as a duration and as date and time.
constexpr DialogItem kXNumeric[] = {group("Стиль", 5, 2, 227, 36),
                                    check(231, "Линейный режим", 12, 12),
                                    check(230, "Логарифмический вид", 12, 24),
                                    button(253, "Цвет", 170, 14),
                                    group("Диапазон значений", 5, 42, 227, 66),
                                    label("Нижняя граница:", 12, 54),
                                    edit(1000, 80, 52),
                                    label("Верхняя граница:", 12, 72),
                                    edit(1001, 80, 70),
                                    button(315, "Захватить", 170, 88)};
constexpr DialogItem kXDuration[] = {check(231, "Линейный режим", 10, 5), list(1007, 120, 3, 60),
                                     button(253, "Цвет", 185, 3, 45), DURATION_ENDS};
constexpr DialogItem kXDateTime[] = {check(231, "Линейный режим", 10, 5), list(1007, 120, 3, 60),
                                     button(253, "Цвет", 185, 3, 45), DATE_ENDS};
#undef DURATION_ENDS
#undef DATE_ENDS
// 219: a data scale.
constexpr DialogItem kDataScale[] = {
    label("Шкала:", 10, 7, 30),        list(252, 45, 5, 100),
    group("Стиль", 5, 22, 227, 24),    check(230, "Логарифмический вид", 12, 32),
    button(253, "Цвет", 170, 30),      group("Диапазон значений", 5, 50, 227, 60),
    label("Нижняя граница:", 12, 62),  edit(1000, 80, 60),
    label("Верхняя граница:", 12, 80), edit(1001, 80, 78),
    button(315, "Захватить", 170, 92)};
// 220: the position of a scale.
constexpr DialogItem kPosition[] = {label("Шкала:", 10, 7, 30),
                                    list(252, 45, 5, 100),
                                    group("Положение", 5, 22, 227, 88),
                                    label("Группа шкал:", 12, 34),
                                    list(255, 80, 32),
                                    label("Столбец:", 12, 52),
                                    list(256, 80, 50),
                                    label("Строка:", 12, 70),
                                    list(258, 80, 68),
                                    label("Размер, %:", 12, 88),
                                    edit(257, 80, 86, 30),
                                    button(254, "Сбросить", 170, 86)};
// 221: the scales.
constexpr DialogItem kScales[] = {label("Шкала:", 10, 7, 30),
                                  list(258, 45, 5, 100),
                                  group("Стиль", 5, 22, 227, 30),
                                  check(259, "Показывать", 12, 34, 50),
                                  button(270, "-", 70, 32, 12),
                                  {"Static", 273, "", 0, 0, 85, 34, 20, 10},
                                  button(269, "+", 108, 32, 12),
                                  button(265, "Цвет", 170, 32),
                                  group("Вспомогательные линии", 5, 56, 227, 54),
                                  check(262, "Показывать", 12, 68, 60),
                                  label("Первая линия:", 12, 84),
                                  edit(263, 80, 82),
                                  label("Вторая линия:", 12, 98),
                                  edit(264, 80, 96, 60)};

constexpr plat::DialogTemplate kPages[] = {
    page("Диапазон значений", kValueRange, 81),
    page("Стиль", kStyle, 81),
    page("Диапазон времени", kDuration, 81),
    page("Дата и время", kDateTime, 81),
    page("Диаграмма", kChart, 114),
    page("Ось X", kXNumeric, 114),
    page("Ось X: длительность", kXDuration, 114, 238),
    page("Ось X: дата и время", kXDateTime, 114),
    page("Шкала данных", kDataScale, 114),
    page("Положение шкалы", kPosition, 114),
    page("Шкалы", kScales, 114),
};
constexpr std::uint32_t kPageNumbers[] = {107, 108, 206, 207, 215, 216, 217, 218, 219, 220, 221};
static_assert(std::size(kPages) == std::size(kPageNumbers));

// The lists' initial entries.
constexpr std::string_view kTimeKinds[] = {"длительность", "время"};
constexpr std::string_view kScaleGroups[] = {"снизу", "слева", "справа"};
constexpr std::string_view kOneToSix[] = {"1", "2", "3", "4", "5", "6"};
constexpr plat::ListEntries kTimeKindList[] = {{1007, kTimeKinds}};
constexpr plat::ListEntries kPositionLists[] = {
    {255, kScaleGroups}, {256, kOneToSix}, {258, kOneToSix}};
constexpr plat::DialogListEntries kTimeKindEntries{kTimeKindList};
constexpr plat::DialogListEntries kPositionEntries{kPositionLists};

constexpr auto kTable = [] {
  std::array<plat::LanguageResource, 1 + std::size(kPages) + 5> t{};
  std::size_t at = 0;
  t[at++] = plat::languageStrings(kRussian, kStringTable);
  for (std::size_t p = 0; p < std::size(kPages); ++p)
    t[at++] = {plat::ResourceKind::Dialog, kPageNumbers[p], kRussian, &kPages[p]};
  for (std::uint32_t n : {206u, 207u, 217u, 218u})
    t[at++] = plat::languageListEntries(n, kRussian, kTimeKindEntries);
  t[at++] = plat::languageListEntries(220, kRussian, kPositionEntries);
  return t;
}();
static_assert([] {
  for (const plat::DialogTemplate& p : kPages)
    if (!plat::dialogTemplateFits(p)) return false;
  return true;
}());

}  // namespace

std::span<const plat::LanguageResource> resourceTable() { return kTable; }

}  // namespace TrendLangRu

PLAT_RESOURCE_TABLE(TrendLangRu::kTable)

extern "C" __attribute__((visibility("default"))) char* MEINSPRUCH(char* buffer) {
  std::memcpy(buffer, TrendLangRu::kIdentification.data(), TrendLangRu::kIdentification.size());
  buffer[TrendLangRu::kIdentification.size()] = '\0';
  return buffer;
}
