// The window side of the static control: where SetLayout puts its windows for each kind of
// control, what it measures, how it shows itself in the header (the module's settings, the
// left unit layout, hiding by validity, the header brush) and what a plain variable, an LED and
// a headline look like rendered (PNGs kept for review in GUIFW_PNG_DIR when it is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "guifw/staticdisplay/src/static_template.h"
#include "guifw/staticdisplay/tests/static_fixture.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/window_paint.h"
#include "testing/temp_folder.h"

namespace {

using namespace static_display_testing;
namespace impl = CRVH__000DtmStaticDisplayCtrl;

class StaticLayout : public StaticFixture {
 protected:
  struct Places {
    std::int32_t label[2], icon[2], value[2], unit[2];
  };
  static Places placesOf(Ctrl& c) {
    const auto span = [](plat::HWND h, std::int32_t* out) {
      const plat::RECT r = rectOf(h);
      out[0] = r.left, out[1] = r.right;
    };
    Places p{};
    span(StaticDisplayProbe::labelLink(c).linkWindow().m_hWnd, p.label);
    span(c.item(impl::kIconItem), p.icon);
    span(StaticDisplayProbe::valueWindow(c), p.value);
    span(StaticDisplayProbe::unitLink(c).linkWindow().m_hWnd, p.unit);
    return p;
  }
};

struct LayoutRow {
  const char* name;
  std::int32_t controlType;
  bool deviceStatus;
  std::int32_t label[2], icon[2], value[2], unit[2];
};

TEST_F(StaticLayout, SetLayoutPlacesTheWindowsOfEachKindOfControl) {
  const LayoutRow rows[] = {
      {"LED", contract::CONTROL_LED, false, {21, 206}, {0, 16}, {211, 211}, {211, 211}},
      {"headline", contract::CONTROL_HEADLINE, false, {0, 211}, {211, 211}, {216, 216}, {216, 216}},
      {"device status", contract::CONTROL_STATIC, true, {0, 60}, {65, 81}, {86, 211}, {216, 236}},
      {"other", contract::CONTROL_STATIC, false, {0, 60}, {220, 236}, {65, 190}, {195, 215}},
  };
  for (const LayoutRow& row : rows) {
    SCOPED_TRACE(row.name);
    ItemSetup s;
    s.controlType = row.controlType;
    s.deviceStatus = row.deviceStatus;
    Ctrl& c = bound("level", s);
    const std::int32_t topBefore = rectOf(StaticDisplayProbe::valueWindow(c)).top;
    c.SetLayout(60, 125, 20);
    const Places p = placesOf(c);
    EXPECT_EQ((std::vector<std::int32_t>{p.label[0], p.label[1], p.icon[0], p.icon[1], p.value[0],
                                         p.value[1], p.unit[0], p.unit[1]}),
              (std::vector<std::int32_t>{row.label[0], row.label[1], row.icon[0], row.icon[1],
                                         row.value[0], row.value[1], row.unit[0], row.unit[1]}));
    EXPECT_EQ(rectOf(StaticDisplayProbe::valueWindow(c)).top, topBefore);  // only horizontal moves
  }
}

TEST_F(StaticLayout, TheFramedValueSitsOnePixelHigherThanItsTemplatePlace) {
  Ctrl& plain = host();
  const plat::RECT before = rectOf(StaticDisplayProbe::valueWindow(plain));
  bind(plain, "level", {});
  const plat::RECT after = rectOf(StaticDisplayProbe::valueWindow(plain));
  EXPECT_EQ(after.top, before.top - 1);
  EXPECT_EQ(after.height(), before.height());
}

TEST_F(StaticLayout, MeasuresTheValueTextAndAsksForALayoutOnlyWhenItNoLongerFits) {
  Ctrl& c = bound();
  c.SetBaseDisplayDlg(dialog->unk());
  std::int32_t l = 0, v = 0, u = 0, h = 0;
  c.GetDimension(&l, &v, &u, &h);
  EXPECT_EQ(v, 32);  // the template's value width (21 units) while no text is shown
  c.SetLayout(l, v, u);
  dialog->calls.clear();
  c.Update(impl::kValueObserver, Variant(1234567890.5));
  c.GetDimension(&l, &v, &u, &h);
  EXPECT_EQ(v, 14 * 6 + 6);  // " 1234567890.50" and its margin
  EXPECT_EQ(dialog->calls, (Calls{"Dlg.LayoutDisplay"}));
  c.SetLayout(l, 130, u);
  dialog->calls.clear();
  c.Update(impl::kValueObserver, Variant(123456789012.5));
  EXPECT_TRUE(dialog->calls.empty());
  c.GetDimension(&l, &v, &u, &h);
  EXPECT_EQ(v, 16 * 6 + 6) << "measured exactly when asked";
  c.Update(impl::kValueObserver, Variant(12345678901234567.0));
  EXPECT_EQ(dialog->calls, (Calls{"Dlg.LayoutDisplay"})) << "wider than the layout";
  dialog->calls.clear();
  c.DisplayActivation(0);
  c.Update(impl::kValueObserver, Variant(123456789.0));
  EXPECT_TRUE(dialog->calls.empty()) << "an inactive control measures nothing";
}

TEST_F(StaticLayout, AHeaderValueWithTheLeftUnitLayoutIsOnlyAsWideAsItsText) {
  model->moduleFeatures["mod|HeaderUnitLayout"] = "Left";
  ItemSetup header;
  header.inHeader = true;
  Ctrl& c = bound("level", header);
  EXPECT_EQ(StaticDisplayProbe::valueWindow(c), c.item(impl::kFlatValueItem));
  EXPECT_FALSE(plat::IsWindowVisible(c.item(impl::kValueItem)));
  c.Update(impl::kValueObserver, Variant(1.5));
  const std::int32_t cap = StaticDisplayProbe::headerValueCap(c);
  EXPECT_EQ(cap, 5 * 6);  // " 1.50" in the fixed metric
  c.SetLayout(60, 125, 20);
  const plat::RECT value = rectOf(StaticDisplayProbe::valueWindow(c));
  EXPECT_EQ(value.left, 65);
  EXPECT_EQ(value.right, 65 + cap);
  EXPECT_EQ(rectOf(StaticDisplayProbe::unitLink(c).linkWindow().m_hWnd).left, 65 + cap + 5);
}

TEST_F(StaticLayout, AHeaderControlHiddenByValidityMeasuresNothing) {
  ItemSetup header;
  header.inHeader = true;
  Ctrl& c = bound("level", header);
  std::int32_t d[4] = {1, 1, 1, 1};
  c.SetValidity(0);
  c.GetDimension(&d[0], &d[1], &d[2], &d[3]);
  EXPECT_EQ((std::vector<std::int32_t>(d, d + 4)), (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_FALSE(plat::IsWindowVisible(c.hWnd()));
  EXPECT_EQ(dialog->calls.back(), "Dlg.LayoutDisplay");
  c.SetValidity(1);
  c.GetDimension(&d[0], &d[1], &d[2], &d[3]);
  EXPECT_GT(d[3], 0);
  Ctrl& outside = bound();
  outside.SetValidity(0);
  EXPECT_TRUE(plat::IsWindowVisible(outside.hWnd()));
}

TEST_F(StaticLayout, TheHeaderTextsOfTheModuleAreReadAsWritten) {
  EXPECT_EQ(impl::HeaderColorOf("SYSTEM"), impl::kNoHeaderColor);
  EXPECT_EQ(impl::HeaderColorOf(""), impl::kNoHeaderColor);
  EXPECT_EQ(impl::HeaderColorOf("FF00FF"), 0xFF00FFu);
  EXPECT_EQ(impl::HeaderColorOf("0x10"), 0x10u);
  EXPECT_EQ(impl::HeaderColorOf("1000000"), impl::kNoHeaderColor);
  EXPECT_EQ(impl::HeaderColorOf("zz"), impl::kNoHeaderColor);
  EXPECT_EQ(impl::HeaderColorOf("FFFFFFFFFFFF"), impl::kNoHeaderColor);
  EXPECT_EQ(impl::WeightPercentOf("150"), 150);
  EXPECT_EQ(impl::WeightPercentOf("150000000000"), 100);  // 12 characters
  EXPECT_EQ(impl::WeightPercentOf(""), 100);
  EXPECT_EQ(impl::WeightPercentOf("heavy"), 100);
}

struct HeaderRow {
  const char* name;
  std::vector<std::pair<std::string, std::string>> features;
  std::int32_t functionId;
  bool withModel;
  std::string menu;
  plat::COLORREF color;
  std::int32_t weightPercent;
};

TEST_F(StaticLayout, TheHeaderSettingsComeFromTheModulesFeatures) {
  const HeaderRow rows[] = {
      {"no model",
       {{"PseudoHeaderMenuName", "M"}},
       20011,
       false,
       "PseudoHeaderMenu",
       impl::kNoHeaderColor,
       100},
      {"defaults", {}, 20011, true, "PseudoHeaderMenu", impl::kNoHeaderColor, 100},
      {"function appended",
       {{"AddFunctionIdToPseudoHeaderMenu", "Enabled"}, {"HeaderBackgroundColor", "SYSTEM"}},
       20011,
       true,
       "PseudoHeaderMenu20011",
       impl::kNoHeaderColor,
       100},
      {"own name, colour, weight",
       {{"PseudoHeaderMenuName", "Head"},
        {"AddFunctionIdToPseudoHeaderMenu", "enabled"},
        {"HeaderBackgroundColor", "FF00FF"},
        {"HeaderLabelFontWeightPercent", "150"}},
       20011,
       true,
       "Head",
       0xFF00FF,
       150},
      {"too large a colour, weight 100",
       {{"HeaderBackgroundColor", "1000000"}, {"HeaderLabelFontWeightPercent", "100"}},
       1,
       true,
       "PseudoHeaderMenu",
       impl::kNoHeaderColor,
       100},
      {"a weight of 12 characters",
       {{"HeaderLabelFontWeightPercent", "150000000000"}},
       1,
       true,
       "PseudoHeaderMenu",
       impl::kNoHeaderColor,
       100},
  };
  for (const HeaderRow& row : rows) {
    SCOPED_TRACE(row.name);
    model->moduleFeatures.clear();
    for (const auto& [name, value] : row.features) model->moduleFeatures["mod|" + name] = value;
    ItemSetup header;
    header.inHeader = true;
    header.functionId = row.functionId;
    header.withModel = row.withModel;
    Ctrl& c = bound("level", header);
    EXPECT_EQ(StaticDisplayProbe::headerSettings(c).menuName, row.menu);
    EXPECT_EQ(c.m_info.menuIdText(), row.menu);
    EXPECT_EQ(StaticDisplayProbe::headerSettings(c).backgroundColor, row.color);
    EXPECT_EQ(StaticDisplayProbe::headerBrush(c) != 0, row.color != impl::kNoHeaderColor);
    EXPECT_EQ(StaticDisplayProbe::headerSettings(c).labelWeightPercent, row.weightPercent);
    EXPECT_EQ(StaticDisplayProbe::headerLabelFont(c) != 0, row.weightPercent != 100);
    const plat::LRESULT brush = plat::SendMessage(c.hWnd(), plat::WM_CTLCOLORSTATIC, 0, 0);
    if (StaticDisplayProbe::headerBrush(c))
      EXPECT_EQ(brush, static_cast<plat::LRESULT>(StaticDisplayProbe::headerBrush(c)));
  }
}

TEST_F(StaticLayout, TheFlatValueWindowTakesOverOn512) {
  Ctrl& c = bound();
  c.ModifyStyleStatic(4, 0, 0);
  EXPECT_EQ(StaticDisplayProbe::valueWindow(c), c.item(impl::kValueItem));
  c.ModifyStyleStatic(512, 0, 0);
  EXPECT_EQ(StaticDisplayProbe::valueWindow(c), c.item(impl::kFlatValueItem));
  const auto style = [](plat::HWND h) {
    return static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
  };
  EXPECT_TRUE(style(c.item(impl::kFlatValueItem)) & impl::kValueMarkStyle);
  EXPECT_FALSE(style(c.item(impl::kValueItem)) & impl::kValueMarkStyle);
  EXPECT_TRUE(style(c.item(impl::kValueItem)) & plat::WS_DISABLED);
  EXPECT_TRUE(plat::IsWindowVisible(c.item(impl::kFlatValueItem)));
}

TEST_F(StaticLayout, APlainValueAnLedAndAHeadlineRender) {
  model->parameters["title"].label = "Measurement";
  model->parameters["title"].value = "";
  ItemSetup led;
  led.controlType = contract::CONTROL_LED;
  ItemSetup headline;
  headline.controlType = contract::CONTROL_HEADLINE;
  headline.parType = guixml::PAR_HEADLINE;
  Ctrl& plain = host({0, 0, 339, 30});
  bind(plain, "level", {});
  Ctrl& lamp = host({0, 30, 339, 60});
  bind(lamp, "level", led);
  Ctrl& head = host({0, 60, 339, 90});
  head.SetFontInfo(Variant("DejaVu Sans"), Variant(std::int32_t{0x800000}),
                   Variant(std::int32_t{0x800000}), Variant(std::int32_t{12}),
                   Variant(std::int32_t{700}), Variant(false), Variant(false));
  bind(head, "title", headline);
  manager->push(kOffline, "level", sdk::sdkAOValue, Variant(12.5));
  manager->push(kOffline, "level", sdk::sdkAOUnitXLang, Variant("mm"));
  plain.SetState(Variant(std::int32_t{12}));
  lamp.Update(impl::kValueObserver, Variant(std::int32_t{2}));
  for (Ctrl* c : {&plain, &lamp, &head}) c->SetLayout(60, 125, 20);
  plat::MoveWindow(form.hWnd(), 0, 0, 360, 130);
  ui.pump();
  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/static_display.png";
  ui.renderPng(form.hWnd(), path);
  std::ifstream png(path, std::ios::binary);
  EXPECT_TRUE(png.good());

  // Something is drawn where each window lies, nothing in the gaps between them.
  plat::RECT client;
  plat::GetClientRect(form.hWnd(), &client);
  plat::RasterTarget target(client.width(), client.height());
  plat::renderWindow(form.hWnd(), target);
  const std::vector<std::uint32_t> pixels = target.pixels();
  const auto inked = [&](Ctrl& c, plat::HWND h) {
    plat::RECT r = rectOf(h);
    plat::POINT origin{0, 0};
    plat::ClientToScreen(c.hWnd(), &origin);
    plat::POINT formOrigin{0, 0};
    plat::ClientToScreen(form.hWnd(), &formOrigin);
    const std::int32_t dx = origin.x - formOrigin.x, dy = origin.y - formOrigin.y;
    const std::uint32_t background = pixels[0];
    int n = 0;
    for (std::int32_t y = r.top + dy; y < r.bottom + dy; ++y)
      for (std::int32_t x = r.left + dx; x < r.right + dx; ++x)
        n += pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(client.width()) +
                    static_cast<std::size_t>(x)] != background;
    return n;
  };
  EXPECT_GT(inked(plain, StaticDisplayProbe::labelLink(plain).linkWindow().m_hWnd), 0);
  EXPECT_GT(inked(plain, StaticDisplayProbe::valueWindow(plain)), 0);
  EXPECT_GT(inked(plain, plain.item(impl::kIconItem)), 0);
  EXPECT_GT(inked(plain, StaticDisplayProbe::unitLink(plain).linkWindow().m_hWnd), 0);
  EXPECT_GT(inked(lamp, lamp.item(impl::kIconItem)), 0);
  EXPECT_GT(inked(head, StaticDisplayProbe::labelLink(head).linkWindow().m_hWnd), 0);
  EXPECT_FALSE(plat::IsWindowVisible(head.item(impl::kIconItem)));
}

}  // namespace

namespace {

// The rich-edit width of a text in the font, as the control measures a value.
std::int32_t richEditWidth(plat::HGDIOBJ font, const std::string& text) {
  const plat::HWND edit =
      plat::CreateWindowEx(0, plat::kRichEditClass, "", plat::WS_POPUP, 0, 0, 0, 0, 0);
  plat::SetWindowText(edit, text);
  plat::SendMessage(edit, plat::WM_SETFONT, font, plat::TRUE);
  plat::SendMessage(edit, plat::EM_SETTARGETDEVICE, 0, 1);
  plat::POINT end;
  plat::SendMessage(edit, plat::EM_POSFROMCHAR, reinterpret_cast<plat::WPARAM>(&end),
                    static_cast<plat::LPARAM>(plat::characterCount(text)));
  plat::DestroyWindow(edit);
  return end.x;
}

// The bound that lets a value update put its measure off is never below the measure itself,
// under the program's text metric as under the tests' one.
TEST(StaticValueWidthBound, NeverBelowTheRichEditWidth) {
  plat::ui::registerRichTextWindowClass();
  std::string everyCharacter;
  for (char c = 0x20; c <= 0x7E; ++c) everyCharacter.push_back(c);
  const std::string texts[] = {"W",          "MMMMMMMM", " 1.50",        "iiiiiiii",
                               "-123456.75", "AVAVAVAV", "Tag: W@W%W#W", everyCharacter};
  plat::FixedTextMetric fixed;
  for (const bool deterministic : {false, true}) {
    std::optional<plat::ScopedTextMetric> scoped;
    if (deterministic) scoped.emplace(fixed);
    for (const std::int32_t points : {8, 12}) {
      plat::LOGFONT spec;
      spec.height = -plat::MulDiv(points, 96, 72);
      spec.faceName = "MS Sans Serif";
      const plat::HGDIOBJ font = plat::CreateFontIndirect(spec);
      for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_GE(impl::AsciiWidthBound(font, text), richEditWidth(font, text));
      }
      EXPECT_EQ(impl::AsciiWidthBound(font, "\xC3\xA4"), -1);
      EXPECT_EQ(impl::AsciiWidthBound(font, "a\tb"), -1);
      plat::DeleteObject(font);
    }
  }
}

}  // namespace

// The font library keeps its caches for the life of the process and frees them at no point
// (testing/font_cache_leaks.supp): the bound's test lays text out with it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
