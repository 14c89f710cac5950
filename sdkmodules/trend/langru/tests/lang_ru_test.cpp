// The chart component's Russian language library as the chart loads it: by file name, its
// identification text, its string table, its property pages and their lists; and the chart,
// registered beside it, in Russian.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/com/classes.h"
#include "platform/draw/gdi.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/resource_library.h"
#include "platform/win/prompt.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using plat::Variant;

constexpr std::uint16_t kRussian = 1049;
constexpr std::string_view kIdentification = "Curvescope - Language Library (Version 1.2)";
constexpr plat::DispId kLanguageId = 61, kTimeMin = 47, kTimeMax = 48, kTimeTitle = 42,
                       kDrawToDC = 95, kShowConfigDialog = 96, kCurveScale = 130, kCurveLabel = 119;

std::string libraryPath() {
  const char* build = std::getenv("DTM_BUILD_DIR");
  return std::string(build ? build : ".") + "/lib/TrendLangRu.so";
}

class LanguageLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    library = plat::ResourceLibrary::load(libraryPath());
    ASSERT_TRUE(library) << libraryPath();
  }
  std::unique_ptr<plat::ResourceLibrary> library;
};

TEST_F(LanguageLibrary, TheIdentificationIsCopiedIntoTheCallersBufferEachTime) {
  using Identify = char* (*)(char*);
  const auto identify = reinterpret_cast<Identify>(library->symbol("MEINSPRUCH"));
  ASSERT_TRUE(identify);
  char buffer[64];
  std::memset(buffer, 'x', sizeof buffer);
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(identify(buffer), buffer);
    EXPECT_EQ(std::string_view(buffer), kIdentification);
    EXPECT_EQ(buffer[43], '\0') << "44 bytes with the terminator";
    EXPECT_EQ(buffer[44], 'x') << "nothing beyond them";
  }
  EXPECT_EQ(library->symbol("NoSuchFunction"), nullptr);
}

TEST_F(LanguageLibrary, TheStringTableHoldsTheTitleButtonsAndDateFormatsInRussianOnly) {
  struct Case {
    std::uint32_t number;
    std::string_view text;  // "" for a Russian wording of our own
  };
  const Case cases[] = {{106, ""},
                        {1024, "LANG_RUSSIAN"},
                        {1030, ""},
                        {1031, ""},
                        {1032, ""},
                        {15001, "%#m/%#d/%#y %#H:%M:%S"},
                        {15002, "%#m/%#d/%#y"},
                        {15003, "%#H:%M"},
                        {15004, "%#H:%M:%S"},
                        {15005, "%#m/%#d/%#y %#H:%M"}};
  for (const Case& c : cases) {
    const auto text = library->string(c.number, kRussian);
    ASSERT_TRUE(text) << c.number;
    if (!c.text.empty()) {
      EXPECT_EQ(*text, c.text) << c.number;
    } else {
      EXPECT_FALSE(text->empty());
      EXPECT_GE(static_cast<unsigned char>((*text)[0]), 0xD0u) << "Cyrillic in UTF-8: " << *text;
    }
    EXPECT_FALSE(library->string(c.number, 1033)) << "no other language";
  }
  EXPECT_FALSE(library->string(107, kRussian));
  EXPECT_FALSE(library->string(0, kRussian));
  EXPECT_EQ(library->dialog(999, kRussian), nullptr);
  EXPECT_EQ(library->listEntries(107, kRussian), nullptr);
}

TEST_F(LanguageLibrary, TheElevenPagesHaveTheirSizesAndTheControlsTheChartAsksFor) {
  struct Page {
    std::uint32_t number;
    std::int16_t cx, cy;
    std::vector<std::int32_t> ids;  // every control the chart reaches by number
  };
  const std::vector<std::int32_t> durationEnds = {1021, 1012, 1018, 1013, 1014, 1022,
                                                  1015, 1019, 1016, 1017, 315};
  const std::vector<std::int32_t> dateEnds = {1058, 1020, 1059, 1061, 1062, 1063, 1060,
                                              1021, 1064, 1065, 1066, 1067, 315};
  const auto with = [](std::vector<std::int32_t> head, const std::vector<std::int32_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const Page pages[] = {
      {107, 237, 81, {1000, 1001, 230, 315}},
      {108, 237, 81, {229, 230, 241, 231, 232, 242, 233, 234}},
      {206, 237, 81, with({1007}, durationEnds)},
      {207, 237, 81, with({1007}, dateEnds)},
      {215, 237, 114, {245, 246, 237, 238, 247, 248, 266, 239, 249, 250, 251}},
      {216, 237, 114, {231, 230, 253, 1000, 1001, 315}},
      {217, 238, 114, with({231, 1007, 253}, durationEnds)},
      {218, 237, 114, with({231, 1007, 253}, dateEnds)},
      {219, 237, 114, {252, 230, 253, 1000, 1001, 315}},
      {220, 237, 114, {252, 255, 256, 258, 257, 254}},
      {221, 237, 114, {258, 259, 270, 273, 269, 265, 262, 263, 264}},
  };
  std::size_t dialogs = 0;
  for (const plat::LanguageResource& r : library->entries())
    if (r.kind == plat::ResourceKind::Dialog) ++dialogs;
  EXPECT_EQ(dialogs, 11u);
  for (const Page& p : pages) {
    SCOPED_TRACE(p.number);
    const plat::DialogTemplate* d = library->dialog(p.number, kRussian);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cx, p.cx);
    EXPECT_EQ(d->cy, p.cy);
    EXPECT_EQ(d->style & plat::WS_CHILD, plat::WS_CHILD);
    EXPECT_EQ(d->style & plat::WS_DISABLED, plat::WS_DISABLED);
    EXPECT_EQ(d->style & plat::WS_CAPTION, plat::WS_CAPTION);
    EXPECT_EQ(d->font.face, "MS Sans Serif");
    EXPECT_EQ(d->font.points, 8);
    EXPECT_FALSE(d->caption.empty());
    std::vector<std::int32_t> ids;
    for (const plat::DialogItem& item : d->items) {
      if (item.id == -1) {
        EXPECT_TRUE(item.className == "Static" || item.className == "Button") << item.text;
        continue;
      }
      ids.push_back(item.id);
      EXPECT_LE(item.x + item.cx, p.cx) << item.id;
      EXPECT_LE(item.y + item.cy, p.cy + 50) << item.id;
    }
    EXPECT_EQ(ids, p.ids);
  }
  // The drop-down lists and their first entries.
  for (std::uint32_t page : {206u, 207u, 217u, 218u}) {
    const plat::DialogListEntries* lists = library->listEntries(page, kRussian);
    ASSERT_NE(lists, nullptr) << page;
    ASSERT_EQ(lists->lists.size(), 1u);
    EXPECT_EQ(lists->lists[0].control, 1007);
    EXPECT_EQ(lists->lists[0].entries.size(), 2u);
  }
  const plat::DialogListEntries* position = library->listEntries(220, kRussian);
  ASSERT_NE(position, nullptr);
  ASSERT_EQ(position->lists.size(), 3u);
  EXPECT_EQ(position->lists[0].entries.size(), 3u);
  EXPECT_EQ(std::vector<std::string_view>(position->lists[1].entries.begin(),
                                          position->lists[1].entries.end()),
            (std::vector<std::string_view>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(position->lists[2].control, 258);
}

TEST(LanguageLibraryFile, AFileThatIsNoResourceLibraryLoadsNothing) {
  EXPECT_FALSE(plat::ResourceLibrary::load("/no/such/TrendLangRu.so"));
  const char* build = std::getenv("DTM_BUILD_DIR");
  EXPECT_FALSE(plat::ResourceLibrary::load(std::string(build ? build : ".") + "/lib/CURVIXLib.so"))
      << "a library without a table";
}

// Everything the chart draws at a size, as texts.
std::vector<std::string> textsDrawn(plat::IDispatch* chart) {
  plat::Canvas canvas(640, 480);
  const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
  plat::invokeById(chart, kDrawToDC, plat::DISPATCH_METHOD,
                   {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(640),
                    Variant(480), Variant(0), Variant(3)});
  plat::DeleteDC(dc);
  std::vector<std::string> texts;
  for (const plat::DrawOp& op : canvas.ops())
    if (op.kind == plat::OpKind::Text) texts.push_back(op.text);
  return texts;
}

TEST(ChartInRussian, TheChartTitlesItsSettingsFromTheLibraryAndDatesItsTimeTitleByItsFormat) {
  testing_support::RegisteredServers servers({"CURVIXLib"});
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  plat::Form form;
  form.Show();
  auto chart = plat::query<plat::IDispatch>(form.Controls().Add("CURVIXLib.Trend", "Chart"));
  ASSERT_TRUE(chart);
  const auto put = [&](plat::DispId id, std::vector<Variant> args) {
    plat::invokeById(chart.get(), id, plat::DISPATCH_PROPERTYPUT, args);
  };
  const double day = 1766016000;  // 2025-12-18 00:00:00
  put(kTimeMin, {Variant(day)});
  put(kTimeMax, {Variant(day + 60)});
  put(kTimeTitle, {Variant(std::string("Time"))});
  put(kCurveScale, {Variant(0), Variant(1)});
  put(kCurveLabel, {Variant(0), Variant(std::string("Level"))});
  const auto library = plat::ResourceLibrary::load(libraryPath());
  ASSERT_TRUE(library);
  struct Case {
    std::int32_t language;
    std::string title, date;
  };
  const Case cases[] = {{25, std::string(*library->string(106, kRussian)), "Time (12/18/25)"},
                        {9, "Chart", "Time (12/18/2025)"}};
  for (const Case& c : cases) {
    put(kLanguageId, {Variant(c.language)});
    const auto texts = textsDrawn(chart.get());
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.date), texts.end()) << c.language;
    ui.prompt().answerButton(plat::IDOK);
    plat::invokeById(chart.get(), kShowConfigDialog, plat::DISPATCH_METHOD, {});
    ASSERT_FALSE(ui.prompt().questions().empty());
    EXPECT_EQ(ui.prompt().questions().back().title, c.title) << c.language;
  }
  EXPECT_NE(ui.prompt().questions()[0].text.find(std::string(*library->string(1031, kRussian))),
            std::string::npos)
      << "the buttons in Russian";
}

}  // namespace
