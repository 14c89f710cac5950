// The texts several models give alike and every model's enumerations, read through each model's
// own data model (its deliverable loaded through the registry, as the library loads it) on the
// library's kernel: the time units, the volume units and the readings' value help compared
// whole, language parts in order, in every model that has them; no enumeration of any model
// holds an entry whose description runs its neighbours' descriptions together.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/content_views.h"
#include "drivers/common/tests/library_kernel_model.h"
#include "testing/registered_servers.h"

namespace {

using namespace VXRHartTypes;
using driver_framework_tests::ModelOnTheLibrarysKernel;
using plat::ComPtr;

constexpr std::string_view kVireo3xR2 = "VXRHCRV56E50202", kKestrelR2 = "VXRHCRV00005600E20301",
                           kPlover2xR2 = "VXRHCRV56E10201", kPlover2x = "VXRHCRV56E10101",
                           kHeron = "VXRHCRV56E40101", kKestrel = "VXRHCRV56E20101",
                           kVireo3x2 = "VXRHCRV56E50101A";
constexpr std::string_view kEveryModel[] = {kVireo3xR2, kKestrelR2, kPlover2xR2, kPlover2x,
                                            kHeron,     kKestrel,   kVireo3x2};

struct Entry {
  std::int32_t value;
  std::string description, help;
  bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << e.value << " \"" << e.description << "\" \"" << e.help << "\"";
}

// The entries of an enumeration or bit enumeration, in the order added; none for another kind.
std::vector<Entry> entriesOf(_CVariable* v) {
  std::vector<Entry> out;
  ComPtr<_CType> type = v->TypeInfo();
  if (type->Kind() == ddvTBitEnumerator) {
    ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      ComPtr<_CBitEnumerator> e = set->Item(i);
      out.push_back({e->Value(), e->Description(), e->Help()});
    }
  } else if (type->Kind() == ddvTEnumerator) {
    ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      ComPtr<_CEnumerator> e = set->Item(i);
      out.push_back({e->Value(), e->Description(), e->Help()});
    }
  }
  return out;
}

// The entries whose description runs the whole descriptions of its neighbours together after a
// text of its own (or before one), as a table whose separators were lost gives them: one line
// each. Its own text is two characters at the least, so that a unit and its prefixed multiple
// ("m" after "cm", "SCFD" after "MSCFD") or a count and its next ("10" before "100") stand apart.
std::vector<std::string> runTogether(const std::vector<Entry>& entries) {
  constexpr std::size_t kOwnText = 2;
  std::vector<std::string> out;
  const std::size_t n = entries.size();
  auto note = [&](std::size_t i, std::string_view where) {
    out.push_back(std::to_string(entries[i].value) + " \"" + entries[i].description + "\" " +
                  std::string(where));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& d = entries[i].description;
    std::string after, before;
    for (std::size_t k = i + 1; k < n && after.size() + kOwnText <= d.size(); ++k) {
      after += entries[k].description;
      if (!entries[k].description.empty() && after.size() + kOwnText <= d.size() &&
          d.ends_with(after))
        note(i, "ends with the entries after it");
    }
    for (std::size_t k = i; k-- > 0 && before.size() + kOwnText <= d.size();) {
      before = entries[k].description + before;
      if (!entries[k].description.empty() && before.size() + kOwnText <= d.size() &&
          d.starts_with(before))
        note(i, "begins with the entries before it");
    }
  }
  return out;
}

TEST(EntriesRunTogether, FindsAnOwnTextFollowedByTheNextDescriptionsOrAfterTheLastOnes) {
  const struct {
    std::vector<Entry> entries;
    std::size_t findings;
  } cases[] = {
      {{{21, "m/s", ""}, {114, "in/sin/minft/min", ""}, {115, "in/min", ""}, {116, "ft/min", ""}},
       1},
      {{{114, "in/sin/min", ""}, {115, "in/min", ""}}, 1},
      {{{1, "Low", ""}, {2, "LowHigh", ""}}, 1},
      {{{114, "in/s", ""}, {115, "in/min", ""}, {116, "ft/min", ""}}, 0},
      {{{48, "cm", ""}, {45, "m", ""}}, 0},
      {{{240, "MM SCFD", ""}, {241, "MSCFD", ""}, {242, "SCFD", ""}}, 0},
      {{{0, "1", ""}, {1, "10", ""}, {2, "100", ""}}, 0},
      {{{1, "On", ""}, {2, "Off", ""}, {3, "OnOff", ""}}, 0},  // both whole: no text of its own
      {{{1, "", ""}, {2, "kg", ""}, {3, "", ""}}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(runTogether(c.entries).size(), c.findings) << ::testing::PrintToString(c.entries);
}

class EveryModel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) {
      std::vector<std::string> names(std::begin(kEveryModel), std::end(kEveryModel));
      servers_ = new testing_support::RegisteredServers(names);
    }
  }
  static ComPtr<_CVariable> variable(ModelOnTheLibrarysKernel& k, std::string_view name) {
    return k.kernel->GetVariable(ModelOnTheLibrarysKernel::def(name).get());
  }
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// Every time unit variable of a model (the device's run time, event and last read units and the
// units of each history slot) gives seconds and hours with the help texts of its model.
TEST_F(EveryModel, TimeUnitsGiveSecondsAndHoursWithTheirModelsHelpTexts) {
  const std::vector<Entry> kSharedUnits = {{51, "s", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo"},
                                           {52, "h", "Hours|fr|Heures|de|Stunden|kt|awa-"}};
  const std::vector<Entry> kPloverUnits = {
      {51, "s|ru|с", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo|ru|Секунды"},
      {52, "h|ru|ч", "Hours|fr|Heures|de|Stunden|kt|awa-|ru|Часы"}};
  const struct {
    std::string_view project;
    int slots;
    const std::vector<Entry>& units;
  } models[] = {{kVireo3xR2, 19, kSharedUnits}, {kKestrelR2, 19, kSharedUnits},
                {kHeron, 19, kSharedUnits},     {kKestrel, 19, kSharedUnits},
                {kVireo3x2, 19, kSharedUnits},  {kPlover2xR2, 10, kPloverUnits},
                {kPlover2x, 10, kPloverUnits}};
  for (const auto& m : models) {
    SCOPED_TRACE(std::string(m.project));
    ModelOnTheLibrarysKernel k(m.project);
    std::vector<std::string> names = {"Runtime_units", "Occurred_units", "Duration_units",
                                      "Lastreadunit"};
    for (int n = 1; n <= m.slots; ++n)
      for (const char* family : {"Occurred_units", "Duration_units"})
        names.push_back(family + std::to_string(n));
    for (const std::string& name : names) {
      ComPtr<_CVariable> v = variable(k, name);
      ASSERT_TRUE(v) << name;
      EXPECT_EQ(entriesOf(v.get()), m.units) << name;
    }
  }
}

// The volume unit selection of the models whose volume units give cubic feet and inches,
// gallons, millilitres and litres, and of those that give gallons and litres alone.
TEST_F(EveryModel, VolumeUnitsGiveTheirModelsDescriptionsAndHelps) {
  const std::vector<Entry> kFiveUnits = {
      {112, "ft3", "Cubic Feet|fr|Pieds cubes|de|Kubikfuß|kt|kyu-biltuku fwi-to"},
      {113, "in3", "Cubic Inches|fr|Pouces cubes|de|Kubikinch|kt|kyu-biltuku innti"},
      {40, "gal|de|Gal|kt|.b.gal.e.", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
      {241, "mL", "milliliters"},
      {41, "L|fr|L|de|l|kt|.b.L.e.", "Liters|fr|Litres|de|Liter|kt|riltuta-"}};
  const std::vector<Entry> kTwoUnits = {
      {40, "gal|de|Gal|kt|.b.gal.e.", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
      {41, "L|fr|L|de|l|kt|.b.L.e.", "Liters|fr|Litres|de|Liter|kt|riltuta-"}};
  const std::vector<Entry> kShortTwoUnits = {{40, "g", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
                                             {41, "l", "Liters|fr|Litres|de|Liter|kt|riltuta-"}};
  const struct {
    std::string_view project;
    const std::vector<Entry>& units;
  } models[] = {{kKestrelR2, kFiveUnits},
                {kHeron, kFiveUnits},
                {kKestrel, kTwoUnits},
                {kVireo3x2, kShortTwoUnits}};
  for (const auto& m : models) {
    SCOPED_TRACE(std::string(m.project));
    ModelOnTheLibrarysKernel k(m.project);
    ComPtr<_CVariable> v = variable(k, "volume_units");
    ASSERT_TRUE(v);
    EXPECT_EQ(entriesOf(v.get()), m.units);
    EXPECT_EQ(v->Help(), "Select units of measurement for volume output.");
  }
}

// The value members of the readings (the value and its trend copy) give the one help text the
// models share, the head reading's too.
TEST_F(EveryModel, ReadingsValueMembersGiveTheSharedValueHelp) {
  constexpr std::string_view kValueHelp =
      "Field Device Variable Value- Digital value that changes magnitude with respect to time "
      "with no user intervention.|fr|Valeur de variable d'instrument- Valeur numérique qui "
      "varie dans le temps sans l'intervention de l'utilisateur.|de|Wert Variable Feldgerät- "
      "digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert.|kt|fwi-rudodebaisu "
      "bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
      "eikyousaremasenn.";
  const struct {
    std::string_view project;
    std::vector<std::string_view> readings;
  } models[] = {
      {kKestrelR2,
       {"level_reading", "volume_reading", "distance_reading", "echo_strength_reading",
        "flow_reading", "head_reading"}},
      {kHeron,
       {"level_reading", "volume_reading", "flow_reading", "head_reading", "distance_reading",
        "temperature_reading", "custom_unit_reading"}},
      {kKestrel, {"level_reading", "volume_reading", "echo_strength_reading"}},
      {kVireo3x2, {"level_reading", "volume_reading", "ifclvl_reading", "ifcvol_reading"}},
  };
  for (const auto& m : models) {
    SCOPED_TRACE(std::string(m.project));
    ModelOnTheLibrarysKernel k(m.project);
    for (std::string_view reading : m.readings) {
      ComPtr<_CCollection> c =
          k.kernel->GetCollection(ModelOnTheLibrarysKernel::def(reading, ddoKCollectionDef).get());
      ASSERT_TRUE(c) << reading;
      std::size_t values = 0;
      for (const driver_framework_tests::MemberView& member :
           driver_framework_tests::membersOf(c)) {
        if (!member.ident.starts_with("DIGITAL_VALUE")) continue;
        ++values;
        EXPECT_EQ(member.help, kValueHelp) << reading << " " << member.ident;
      }
      EXPECT_GE(values, 1u) << reading;
    }
  }
}

// The engineering unit codes of the speeds stand apart, each with its own description, in every
// model whose unit table has them.
TEST_F(EveryModel, TheSpeedUnitsOfTheUnitTableStandApart) {
  const std::vector<std::string> kEnglish = {"in/s", "in/min", "ft/min"};
  const std::vector<std::string> kWithKt = {"in/s|kt|.b.in/s.e.", "in/min|kt|.b.in/min.e.",
                                            "ft/min|kt|.b.ft/min.e."};
  const struct {
    std::string_view project;
    const std::vector<std::string>& speeds;
  } models[] = {{kVireo3xR2, kWithKt}, {kKestrelR2, kEnglish}, {kPlover2xR2, kEnglish},
                {kPlover2x, kEnglish}, {kHeron, kEnglish},     {kKestrel, kEnglish},
                {kVireo3x2, kEnglish}};
  for (const auto& m : models) {
    SCOPED_TRACE(std::string(m.project));
    ModelOnTheLibrarysKernel k(m.project);
    ComPtr<_CVariable> v = variable(k, "units_code");
    ASSERT_TRUE(v);
    std::vector<std::string> speeds;
    for (const Entry& e : entriesOf(v.get()))
      if (e.value >= 114 && e.value <= 116) speeds.push_back(e.description);
    EXPECT_EQ(speeds, m.speeds);
  }
}

// No entry of any enumeration or bit enumeration of any model runs its neighbours' descriptions
// together: every variable filled by its model's data model with every value held (the fills'
// reads answer from the data set, none asks the device), first as the library's kernel model
// holds the assignment codes, then with every enumerated variable holding 1, then 2, so that
// the tables chosen by a selector's value take their other branches.
TEST_F(EveryModel, NoEnumerationEntryRunsItsNeighboursTogether) {
  for (std::string_view project : kEveryModel) {
    SCOPED_TRACE(std::string(project));
    ModelOnTheLibrarysKernel k(project);
    k.db->SetVariableAvailable(nullptr, true);
    const auto dm =
        plat::createObject<VXRHartComps::IDDDataModel>(std::string(project) + ".DDDataModel");
    ASSERT_TRUE(dm);
    std::vector<ComPtr<_CDefinition>> enumerated;
    std::vector<std::string> findings;
    auto sweep = [&](std::string_view held) {
      const bool first = enumerated.empty();
      for (std::int32_t i = 1; i <= k.db->Count(); ++i) {
        ComPtr<_CDefinition> d = k.db->Object(plat::Variant(i))->ObjectDefinition();
        if (d->Kind() != ddoKVariableDef) continue;
        auto v = create<_CVariable>();
        v->Definition(d.get());
        dm->ComputeVarAttrs(k.kernel.get(), k.model.get(), d->Name(), v.get());
        const std::vector<Entry> entries = entriesOf(v.get());
        if (entries.empty()) continue;
        if (first) enumerated.push_back(d);
        for (const std::string& f : runTogether(entries))
          findings.push_back(d->Name() + " (" + std::string(held) + "): " + f);
      }
    };
    sweep("codes held");
    for (std::int16_t held : {1, 2}) {
      for (const ComPtr<_CDefinition>& d : enumerated)
        k.db->WriteValue(d.get(), plat::Variant(held));
      sweep("every enumeration " + std::to_string(held));
    }
    EXPECT_GT(enumerated.size(), 20u);
    EXPECT_EQ(findings, std::vector<std::string>{});
  }
}

// The first element a keyed set's enumerator hands out, as the set stores it.
template <class Element, class Set>
ComPtr<Element> firstEnumerated(Set* set) {
  ComPtr<plat::IEnumVariant> e = set->NewEnum();
  plat::Variant item;
  std::uint32_t got = 0;
  if (!e || e->Next(1, &item, &got) != plat::S_OK || got != 1) return nullptr;
  return plat::query<Element>(item.objectPtr());
}

// The first command of a data set whose fill gives it response codes.
ComPtr<_CCommand> commandWithCodes(ModelOnTheLibrarysKernel& k) {
  for (std::int32_t i = 1; i <= k.db->Count(); ++i) {
    ComPtr<_CDefinition> d = k.db->Object(plat::Variant(i))->ObjectDefinition();
    if (d->Kind() != ddoKCommandDef) continue;
    ComPtr<_CCommand> c = k.kernel->GetCommand(d.get());
    if (c && c->ResponseCodes() && c->ResponseCodes()->Count() > 0) return c;
  }
  return nullptr;
}

// The fills keep the sets they make for the process: an enumerator, a bit enumerator and a
// response code changed through the set one instance's variable or command hands out leave the
// other instance's (and the first instance's own data set) as the model gives them.
TEST_F(EveryModel, AnElementChangedThroughOneInstancesSetLeavesTheOtherInstancesAlone) {
  constexpr std::string_view kChanged = "changed through instance A";
  for (std::string_view project : kEveryModel) {
    SCOPED_TRACE(std::string(project));
    ModelOnTheLibrarysKernel a(project), b(project);
    // Filled in both before the change: the second fill takes the copy of the first's set.
    ComPtr<_CVariable> unitsA = variable(a, "Occurred_units"),
                       unitsB = variable(b, "Occurred_units");
    ComPtr<_CVariable> statusA = variable(a, "device_status"),
                       statusB = variable(b, "device_status");
    ComPtr<_CCommand> commandA = commandWithCodes(a);
    ASSERT_TRUE(unitsA && unitsB && statusA && statusB && commandA);
    ComPtr<_CCommand> commandB = b.kernel->GetCommand(commandA->Definition().get());
    ASSERT_TRUE(commandB);
    const std::vector<Entry> units = entriesOf(unitsB.get()), status = entriesOf(statusB.get());
    const std::string code = commandB->ResponseCodes()->Item(1)->Description();
    ASSERT_FALSE(units.empty());
    ASSERT_FALSE(status.empty());

    ComPtr<_CEnumerator> e =
        firstEnumerated<_CEnumerator>(unitsA->TypeInfo()->EnumeratorSet().get());
    ComPtr<_CBitEnumerator> bit =
        firstEnumerated<_CBitEnumerator>(statusA->TypeInfo()->BitEnumeratorSet().get());
    ComPtr<_CResponseCode> r = firstEnumerated<_CResponseCode>(commandA->ResponseCodes().get());
    ASSERT_TRUE(e && bit && r);
    e->Description(kChanged);
    bit->Description(kChanged);
    r->Description(kChanged);
    // What instance A's set handed out is its own.
    EXPECT_EQ(unitsA->TypeInfo()->EnumeratorSet()->Item(1)->Description(), kChanged);

    EXPECT_EQ(entriesOf(unitsB.get()), units);
    EXPECT_EQ(entriesOf(statusB.get()), status);
    EXPECT_EQ(commandB->ResponseCodes()->Item(1)->Description(), code);
    // Filled again, in either instance, the sets are the model's.
    EXPECT_EQ(entriesOf(variable(b, "Occurred_units").get()), units);
    EXPECT_EQ(entriesOf(variable(a, "Occurred_units").get()), units);
    EXPECT_EQ(entriesOf(variable(a, "device_status").get()), status);
    EXPECT_EQ(
        a.kernel->GetCommand(commandA->Definition().get())->ResponseCodes()->Item(1)->Description(),
        code);
    ModelOnTheLibrarysKernel c(project);
    EXPECT_EQ(entriesOf(variable(c, "Occurred_units").get()), units);
    EXPECT_EQ(entriesOf(variable(c, "device_status").get()), status);
  }
}

}  // namespace
