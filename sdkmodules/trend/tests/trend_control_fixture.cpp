#include "sdkmodules/trend/tests/trend_control_fixture.h"

#include <cmath>

namespace trend_control_tests {

namespace chart = CRVHARTSDKTrend2::chart;

std::string configurationText(const std::vector<ConfiguredCurve>& curves,
                              const std::vector<std::string>& variables, const std::string& menu) {
  std::string xml =
      "<?xml version=\"1.0\"?><SDKTrendmodule_Configuration><format version=\"1\"/><curves>";
  for (const ConfiguredCurve& c : curves) {
    const auto number = [](double v) {
      std::string s = std::to_string(v);
      return s;
    };
    xml += "<curve id=\"" + c.id + "\" par_id=\"" + c.parId + "\" min=\"" + number(c.min) +
           "\" max=\"" + number(c.max) + "\" colour=\"" + c.colour + "\"/>";
  }
  xml += "</curves>";
  if (!menu.empty()) xml += "<menus><menu name=\"" + menu + "\"/></menus>";
  if (!variables.empty()) {
    xml += "<variables>";
    for (const std::string& v : variables) xml += "<variable name=\"" + v + "\"/>";
    xml += "</variables>";
  }
  return xml + "</SDKTrendmodule_Configuration>";
}

TrendControlTest::TrendControlTest() {
  form.Move(0, 0, 800 * 15, 600 * 15);
  form.Show();
  manager->dataPath(folder.path());
  manager->languageIdentifier("en");
  manager->privateDialogs(true);
}

TrendControlTest::~TrendControlTest() {
  if (trend) {
    trend->Disconnect();
    form.Controls().Remove("trend");
    ui.pump();
  }
}

ctrlStdTrend* TrendControlTest::addControl(std::int32_t width, std::int32_t height) {
  plat::IHostedControl* c = form.Controls().Add(CRVHARTSDKTrend2::kTrendControlProgId, "trend");
  form.Controls().Move("trend", 0, 0, width, height);
  form.Controls().Visible("trend", true);
  ui.pump();
  trend = dynamic_cast<ctrlStdTrend*>(c);
  return trend;
}

void TrendControlTest::configure(const std::vector<ConfiguredCurve>& curves,
                                 const std::vector<std::string>& variables,
                                 const std::string& menu) {
  folder.make("TrendConfig.xml", configurationText(curves, variables, menu));
}

plat::HRESULT TrendControlTest::initialize(const std::string& init, bool withManager) {
  if (!trend) addControl();
  const plat::HRESULT hr =
      trend->Initialize("Trend", 20200, init, withManager ? face.get() : nullptr);
  ui.pump();
  return hr;
}

void TrendControlTest::variable(const std::string& name, const Variant& value,
                                const std::string& unit, const std::string& label, bool valid) {
  manager->knows(sdk::sdkATonline, name);
  manager->knows(sdk::sdkAToffline, name);
  push(name, sdk::sdkAOValidity, Variant(valid ? 1 : 0));
  push(name, sdk::sdkAOUnit, Variant(unit));
  if (!label.empty()) push(name, sdk::sdkAOLabel, Variant(label));
  push(name, sdk::sdkAOValue, value);
}

void TrendControlTest::recordThreeOfFour(const std::string& currentUnit) {
  configure({{"1", "level", 0, 10, "FF0000"},
             {"2", "distance", 0, 20, "00FF00"},
             {"3", "current", 4, 20, "0000FF"},
             {"4", "spare", 0, 1, "808080"}},
            {"level", "distance", "current"});
  variable("level", Variant(1.5), "m", "Level");
  variable("distance", Variant(2.25), "m", "Distance");
  variable("current", Variant(12), currentUnit, "Current");
  ASSERT_EQ(initialize(), plat::S_OK);
  ui.advance(2000);
}

double TrendControlTest::startX() { return 1704067200.0; }

std::int32_t TrendControlTest::pointCount(int curve) {
  return get(chart::CurveValueCount, {Variant(curve)}).toI4();
}

Lines TrendControlTest::points(int curve) {
  Lines out;
  const std::int32_t n = pointCount(curve);
  for (std::int32_t k = 1; k <= n; ++k) {
    double x = 0, y = 0;
    std::int32_t status = 0;
    chart::call(trend->chartObject(), chart::GetCurveX,
                {Variant(curve), Variant(k), Variant::byRef(&x), Variant(1)});
    chart::call(trend->chartObject(), chart::GetCurveY,
                {Variant(curve), Variant(k), Variant::byRef(&y), Variant::byRef(&status),
                 Variant(false), Variant(1)});
    const double seconds = x - startX();
    std::string at = seconds == std::floor(seconds) ? std::to_string(static_cast<long>(seconds))
                                                    : std::to_string(seconds);
    std::string shown = status == -1 ? "gap" : Variant(y).toText();
    out.push_back(at + "=" + shown);
  }
  return out;
}

void TrendControlTest::addPoint(int curve, double x, double value) {
  chart::call(trend->chartObject(), chart::AddCurveX,
              {Variant(curve), Variant(startX() + x), Variant(1)});
  chart::call(trend->chartObject(), chart::AddCurveY,
              {Variant(curve), Variant(value), Variant(0), Variant(false), Variant(1)});
}

Lines TrendControlTest::calls(std::initializer_list<std::string_view> prefixes) {
  Lines out;
  const std::vector<std::string>& all = manager->calls();
  for (std::size_t i = callsSeen_; i < all.size(); ++i) {
    bool wanted = prefixes.size() == 0;
    for (std::string_view p : prefixes) wanted = wanted || all[i].starts_with(p);
    if (wanted) out.push_back(all[i]);
  }
  callsSeen_ = all.size();
  return out;
}

plat::HWND TrendControlTest::window(std::string_view child) const {
  return trend->Controls().windowOf(child);
}

bool TrendControlTest::enabled(std::string_view child) const {
  return plat::getProperty(trend->Controls().Extender(child).get(), "Enabled").toBool();
}

void TrendControlTest::click(std::string_view child) { ui.click(window(child)); }

}  // namespace trend_control_tests
