#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/base/ascii.h"
#include "runtime/loomcast/src/hart_units.h"

using namespace LoomcastLib;

namespace {
std::string upper(std::string_view s) { return plat::toUpperAscii(s); }
}  // namespace

TEST(HARTUnits, EveryRowRoundTripsCodeAndName) {
  auto rows = unitTable();
  ASSERT_EQ(rows.size(), 160u);
  std::set<std::int32_t> codes;
  std::set<std::string> names;
  for (const UnitRow& r : rows) {
    EXPECT_TRUE(codes.insert(r.code).second) << r.code;
    EXPECT_TRUE(names.insert(upper(r.name)).second) << r.name;
    EXPECT_EQ(unitCode(r.name), r.code) << r.name;
    EXPECT_EQ(unitName(r.code), r.name) << r.code;
    EXPECT_EQ(matchUnitText(r.name), &r) << r.name;
    if (r.quantity == Quantity::NotConverted) {
      EXPECT_EQ(r.factor, 0) << r.name;
    }
    // A unit converted to itself keeps the value.
    if (r.factor != 0) {
      EXPECT_NEAR(rescaleValue(42.5, r.name, r.name), 42.5, 1e-9) << r.name;
    }
  }
}

TEST(HARTUnits, NamesAndCodesLookUp) {
  EXPECT_EQ(unitCode("  degC\t"), 32);
  EXPECT_EQ(unitCode("DEGC"), -1);
  EXPECT_EQ(unitCode("Kelvin"), 35);
  EXPECT_EQ(unitCode(""), -1);
  EXPECT_EQ(unitName(32), "degC");
  EXPECT_EQ(unitName(0), "");
  EXPECT_EQ(unitName(254), "");
  EXPECT_EQ(unitName(238), "inH2O @4DegC");
}

TEST(HARTUnits, ConvertsBetweenUnitsOfOneQuantity) {
  struct Case {
    double value;
    const char* from;
    const char* to;
    double expected;
    double tolerance;
  } cases[] = {
      {100, "degC", "degF", 212, 1e-9},
      {212, "degF", "degC", 100, 1e-9},
      {0, "degC", "Kelvin", 273.15, 1e-9},
      {0, "degC", "degR", 491.67, 1e-9},
      {1, "m", "ft", 3.280839895, 1e-12},
      {1, "M", "FT", 3.280839895, 1e-12},
      {1, "ft", "in", 12, 1e-7},
      {1, "bar", "psi", 14.50377, 1e-9},
      {1, "psi", "kPa", 6.894757, 1e-5},
      {1, "atm", "kPa", 101.325, 1e-7},
      {1, "torr", "mmHg", 1.0, 1e-6},
      {1, "inH2O", "mmH2O", 25.4, 0.01},  // mmH2O keeps its listed factor
      {1, "Cum", "L", 1000, 1e-9},
      {1, "gal", "L", 3.785411784, 1e-8},
      {1, "Impgal", "L", 4.54609, 1e-8},
      {1, "Cuft", "L", 28.316846592, 1e-7},
      {1, "bbl/d", "Cum/d", 0.158987294928, 1e-9},
      {1, "gal/min", "L/min", 3.785411784, 1e-6},
      {1, "lb", "kg", 0.45359237, 1e-8},
      {1, "STon", "lb", 2000, 1e-5},
      {1, "LTon", "lb", 2240, 1e-5},
      {1, "lb/Cuft", "kg/Cum", 16.01846337, 1e-6},
      {1, "h", "min", 60, 1e-5},  // min keeps its listed factor
      {1, "d", "h", 24, 1e-9},
      {1, "kWh", "MJ", 3.6, 1e-9},
      {1, "Btu", "kWh", 0.000293071, 1e-9},
      {1, "hp", "kW", 0.7457, 1e-4},
      {5, "kO", "ohm", 5000, 1e-9},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(rescaleValue(c.value, c.from, c.to), c.expected, c.tolerance)
        << c.from << " -> " << c.to;
}

TEST(HARTUnits, MultiLanguageUnitTextsMatchTheirParts) {
  EXPECT_DOUBLE_EQ(rescaleValue(1, "|en|m|de|m", "|en|mm|de|mm"), 1000);
  EXPECT_DOUBLE_EQ(rescaleValue(1, "|049m", "|049mm"), 1000);  // a numeric language code
  EXPECT_DOUBLE_EQ(rescaleValue(2, " m ", "cm"), 200);
  EXPECT_EQ(matchUnitText("|en|"), nullptr);
  EXPECT_EQ(matchUnitText("|en|furlong|de|Achtelmeile"), nullptr);
}

TEST(HARTUnits, UnconvertibleChangesKeepTheValue) {
  EXPECT_EQ(rescaleValue(5, "m", "%"), 5);         // into a unit that is not converted
  EXPECT_EQ(rescaleValue(5, "%", "m"), 5);         // from one
  EXPECT_EQ(rescaleValue(5, "m", "parsec"), 5);    // a unit in no row
  EXPECT_EQ(rescaleValue(1, "m", "kg"), 1);        // different quantities
  EXPECT_EQ(rescaleValue(7, "kg/Cum", "SGU"), 7);  // a density without a factor
  EXPECT_EQ(rescaleValue(3, "kW", "kWh"), 3);      // power is no energy
}
