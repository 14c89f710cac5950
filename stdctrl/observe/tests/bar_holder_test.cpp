// The bar holder as the observe page drives it: one DD variable shown on its bar graph, the
// range taken once, the holder collapsed while the variable is not valid or the bar switched off.
#include "stdctrl/observe/src/bar_holder.h"

#include <gtest/gtest.h>

#include <optional>

#include "stdctrl/observe/tests/bar_holder_probe.h"
#include "stdctrl/observe/tests/observe_fixture.h"
#include "testing/error_of.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Ctrl;
using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

namespace {

struct VariableSpec {
  double value = 42;
  bool available = true;
  double factor = 1;
  std::string label = "Level|de|Pegel", variableUnit = "m", constantUnit = "ft";
  bool valid = true;
  enumDDVariableType kind = ddvTFloat;
};

ComPtr<_CVariable> variable(const VariableSpec& s) {
  auto v = create<_CVariable>();
  v->TypeInfo()->Kind(s.kind);
  if (s.kind == ddvTFloat) v->TypeInfo()->ScalingFactor(Variant(s.factor));
  v->Value(Variant(s.value));
  v->Available(s.available);
  v->Label(s.label);
  v->VariableUnit(s.variableUnit);
  v->ConstantUnit(s.constantUnit);
  v->Help("Help text|de|Hilfe");
  v->Validity(s.valid);
  auto d = create<_CDefinition>();
  d->Initialize("level", ddoKVariableDef);
  v->Definition(d.get());
  return v;
}

class BarHolderTest : public observe_fixture::ObserveHostTest {
 protected:
  ctrlBarHolder* holder() {
    return add<ctrlBarHolder>(kBarHolderProgId, "Holder", {0, 0, 300, 60});
  }
  static std::pair<double, double> range(ctrlBarHolder* h) {
    double low = 0, high = 0;
    h->GetRange(low, high);
    return {low, high};
  }
  testing_support::RegisteredServers servers_{{"CURVIXLib", "VXRHCRVH__000Vav", "VXRHartTypes"}};
};

TEST_F(BarHolderTest, ANewHolderShowsAnEmptyBarGraphWithItsMarkersOn) {
  ctrlBarHolder* h = holder();
  ASSERT_TRUE(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*h));
  EXPECT_TRUE(h->Controls().Visible("ctrlBarGraph"));
  EXPECT_TRUE(h->BarVisible());
  EXPECT_FALSE(h->RangeSet());
  EXPECT_TRUE(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*h)->IndicatorsVisible());
  EXPECT_EQ(h->Caption(), "");
  EXPECT_EQ(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*h)->Unit(), "");
  EXPECT_FALSE(h->CurrentVariable());
  EXPECT_EQ(h->Height(), h->Controls().Height("ctrlBarGraph")) << "takes the bar graph's height";
}

TEST_F(BarHolderTest, TheRangeIsTakenFromTheFirstAvailableValueOnly) {
  struct Case {
    const char* name;
    std::vector<VariableSpec> shown;
    std::pair<double, double> range;
    double value;
    bool rangeSet;
  };
  const Case cases[] = {
      {"42 then 420", {{.value = 42}, {.value = 420}}, {0, 100}, 420, true},
      {"unavailable first", {{.value = 5, .available = false}}, {0, 100}, 0, false},
      {"unavailable, then available",
       {{.value = 5, .available = false}, {.value = 5}},
       {0, 10},
       5,
       true},
      {"scaled by the factor", {{.value = 4200, .factor = 0.001}}, {0, 10}, 4.2, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    auto* h = add<ctrlBarHolder>(kBarHolderProgId, "Holder" + std::to_string(++n), {0, 0, 300, 60});
    for (const VariableSpec& s : c.shown) h->RefreshVariable(variable(s).get());
    EXPECT_EQ(range(h), c.range) << c.name;
    EXPECT_DOUBLE_EQ(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*h)->Value(), c.value) << c.name;
    EXPECT_EQ(h->RangeSet(), c.rangeSet) << c.name;
  }
}

TEST_F(BarHolderTest, LabelUnitAndHelpAreThePagesLanguagePart) {
  struct Case {
    std::string variableUnit, constantUnit, unit;
  };
  const Case cases[] = {{"m", "ft", "m"}, {"", "ft|de|Fuss", "ft"}, {"", "", ""}};
  for (const Case& c : cases) {
    ctrlBarHolder* h = holder();
    auto v = variable({.variableUnit = c.variableUnit, .constantUnit = c.constantUnit});
    h->CurrentVariable(v.get());
    EXPECT_EQ(h->CurrentVariable().get(), v.get());
    EXPECT_EQ(h->Caption(), "Level") << "a parent that is no page: English";
    EXPECT_EQ(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*h)->Unit(), c.unit) << c.constantUnit;
    EXPECT_EQ(h->Help(), "Help text");
    EXPECT_FALSE(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*h)->SliderVisible());
    form.Controls().Remove("Holder");
  }
}

TEST_F(BarHolderTest, AnInvalidVariableOrASwitchedOffBarCollapsesTheHolder) {
  ctrlBarHolder* h = holder();
  const double full = h->Height();
  ASSERT_GT(full, 0);
  h->RefreshVariable(variable({.valid = false}).get());
  EXPECT_EQ(h->Height(), 0);
  EXPECT_EQ(h->Width(), 0);
  // The page gives a collapsed holder its width again as it lays the stack out.
  const auto widen = [&] { form.Controls().Move("Holder", 0, 0, 300 * 15, h->Height()); };
  h->RefreshVariable(variable({.valid = true}).get());
  widen();
  EXPECT_EQ(h->Height(), full);
  EXPECT_EQ(h->Width(), 300 * 15);
  h->BarVisible(false);
  EXPECT_EQ(h->Height(), 0);
  h->BarVisible(false);
  EXPECT_EQ(h->Height(), 0);
  h->BarVisible(true);
  widen();
  EXPECT_EQ(h->Height(), full);
}

TEST_F(BarHolderTest, ATypeThatIsNotNumericFailsAndIsTriedAgainLater) {
  ctrlBarHolder* h = holder();
  auto text = variable({.value = 5, .kind = ddvTASCII});
  text->Value(Variant(std::string("abc")));
  EXPECT_NE(testing_support::errorOf([&] { h->RefreshVariable(text.get()); }), 0);
  EXPECT_FALSE(h->RangeSet());
  EXPECT_FALSE(h->CurrentVariable());
  h->RefreshVariable(variable({.value = 5}).get());
  EXPECT_TRUE(h->RangeSet());
  EXPECT_EQ(range(h), (std::pair<double, double>{0, 10}));
}

TEST_F(BarHolderTest, TheVariableIsReadThroughThePagesKernelOnly) {
  ctrlBarHolder* h = holder();
  h->Index("level");
  EXPECT_EQ(testing_support::errorOf([&] { h->Variable(); }), 91) << "the form is no page";
}

}  // namespace
