// The consistency of the driver's tables: every item registered once, in order, with the
// counts the model states; every binding and reference sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/consistency.h"
#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/array_record.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/names.h"
#include "drivers/vireo3xr2/variable_record.h"

namespace {

using namespace DriverFramework;
using Vireo3xR2::Names;
using VXRHCRV56E50202::kDriver;

const Driver& vireo() { return prepared(kDriver); }

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

TEST(VireoTables, RegisterTheVariablesAndArraysOfTheModel) {
  EXPECT_EQ(vireo().dispatch.variables.size(), 1239u);
  EXPECT_EQ(vireo().dispatch.arrays.size(), 17u);
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts.variables, 1239u);
  EXPECT_EQ(counts.editDisplays, 0u);
  EXPECT_EQ(counts.arrays, 17u);
}

// Findings about the items of other kinds are their tables' own; a reference to an item of a
// kind whose table is still empty is left to that table too.
// The catalogue order is computed at compile time within clang's default step budget; a name
// the catalogue lacks goes last, entries of one name keep their order.
struct OrderedEntry {
  std::string_view name;
  int tag;
};
constexpr auto kOrderCatalogue = Vireo3xR2::names({"b", "a10", "a1", "c"});
constexpr auto kOrdered = Vireo3xR2::inCatalogueOrder(
    kOrderCatalogue,
    std::array<OrderedEntry, 5>{{{"c", 1}, {"x", 2}, {"a1", 3}, {"b", 4}, {"a1", 5}}});

TEST(VireoTables, CatalogueOrderPutsUnknownNamesLastAndKeepsEqualNamesInTurn) {
  std::vector<int> tags;
  for (const OrderedEntry& e : kOrdered) tags.push_back(e.tag);
  EXPECT_EQ(tags, (std::vector<int>{4, 3, 5, 1, 2}));
}

TEST(VireoTables, AreConsistent) {
  EXPECT_EQ(VXRHCRV56E50202::tableFindings(), std::vector<std::string>{});
  std::vector<std::string> findings;
  for (const std::string& f : consistencyFindings(vireo())) {
    const bool pendingKind = (kDriver.catalogue.methods.empty() && contains(f, "of kind 4")) ||
                             (kDriver.catalogue.commands.empty() && contains(f, "of kind 1")) ||
                             (kDriver.catalogue.menus.empty() && contains(f, "of kind 2")) ||
                             (kDriver.catalogue.collections.empty() && contains(f, "of kind 9"));
    if (!pendingKind) findings.push_back(f);
  }
  EXPECT_EQ(findings, std::vector<std::string>{});
}

// A user text: English, then language parts "|fr|", "|de|", "|kt|" (German may come before
// French), none empty, no part twice, every ".b." closed by ".e." within its part.
std::string textFault(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  std::vector<std::string> codes;
  for (std::size_t at = text.find('|'); at != std::string_view::npos; at = text.find('|', start)) {
    parts.push_back(text.substr(start, at - start));
    const std::size_t end = text.find('|', at + 1);
    if (end == std::string_view::npos) return "an unclosed language code";
    codes.emplace_back(text.substr(at + 1, end - at - 1));
    start = end + 1;
  }
  parts.push_back(text.substr(start));
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != "fr" && codes[i] != "de" && codes[i] != "kt")
      return "the language code " + codes[i];
    if (std::count(codes.begin(), codes.end(), codes[i]) > 1) return "a language part twice";
    if (parts[i + 1].empty()) return "an empty " + codes[i] + " part";
  }
  if (std::find(codes.begin(), codes.end(), "kt") != codes.end() && codes.back() != "kt")
    return "a part after kt";
  for (std::string_view p : parts)
    for (std::size_t at = p.find(".b."); at != std::string_view::npos; at = p.find(".b.", at)) {
      at = p.find(".e.", at + 3);
      if (at == std::string_view::npos) return "an unclosed .b.";
    }
  return {};
}

TEST(VireoTables, TextsAreWellFormed) {
  std::vector<std::string> faults;
  auto check = [&](std::string_view owner, std::string_view text) {
    const std::string f = textFault(text);
    if (!f.empty()) faults.push_back(std::string(owner) + ": " + f);
  };
  for (const auto& b : vireo().dispatch.variables) {
    if (b.procedure != &Vireo3xR2::fillVireoVariable) continue;
    const auto& r = *static_cast<const Vireo3xR2::VarRecord*>(b.record);
    if (r.label) check(b.name, *r.label);
    if (r.help) check(b.name, *r.help);
    for (const Vireo3xR2::EnumRow& e : r.enumerators) {
      check(b.name, e.description);
      check(b.name, e.help);
    }
  }
  for (const auto& b : vireo().dispatch.arrays) {
    const auto& r = *static_cast<const Vireo3xR2::ArrayRecord*>(b.record);
    for (const Vireo3xR2::ElementText& t : r.texts) {
      check(b.name, t.description);
      check(b.name, t.help);
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(textFault("PV|fr|VP|de|PV|kt|.b.PV.e."), "");
  EXPECT_EQ(textFault("PV|fr||de|PV"), "an empty fr part");
  EXPECT_EQ(textFault("PV|kt|.b.PV|fr|VP"), "a part after kt");
  EXPECT_EQ(textFault("PV|kt|.b.PV"), "an unclosed .b.");
}

TEST(VireoTables, EnumerationsHoldEachValueOnceWithinTheirHighest) {
  for (const auto& b : vireo().dispatch.variables) {
    if (b.procedure != &Vireo3xR2::fillVireoVariable) continue;
    const auto& r = *static_cast<const Vireo3xR2::VarRecord*>(b.record);
    std::vector<std::int32_t> seen;
    for (const Vireo3xR2::EnumRow& e : r.enumerators) {
      EXPECT_GE(e.value, 0) << b.name;
      EXPECT_LT(static_cast<double>(e.value), r.size >= 4 ? 4294967296.0 : 1 << (8 * r.size))
          << b.name;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), e.value), 0) << b.name << " " << e.value;
      seen.push_back(e.value);
    }
  }
}

// Elements stand in ascending index order from 0 or 1 and name registered variables or
// collections (collections once their table is filled).
TEST(VireoTables, ArrayElementsNameRegisteredItems) {
  std::vector<std::string> faults;
  auto registered = [](std::span<const std::string_view> names, std::string_view n) {
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  std::size_t zeroBased = 0;
  for (const auto& b : vireo().dispatch.arrays) {
    ASSERT_EQ(b.procedure, &Vireo3xR2::fillVireoArray);
    const auto& r = *static_cast<const Vireo3xR2::ArrayRecord*>(b.record);
    zeroBased += r.first == 0;
    EXPECT_TRUE(r.texts.empty() || r.texts.size() == r.items.size()) << b.name;
    for (std::string_view item : r.items) {
      const bool known = r.kind == VXRHartTypes::ddoKVariableDef
                             ? registered(kDriver.catalogue.variables, item)
                             : kDriver.catalogue.collections.empty() ||
                                   registered(kDriver.catalogue.collections, item);
      if (!known) faults.push_back(std::string(b.name) + " -> " + std::string(item));
    }
  }
  EXPECT_EQ(zeroBased, 8u);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

const Vireo3xR2::VarRecord& recordOf(std::string_view name) {
  const auto* b = findBinding(vireo().dispatch.variables, name);
  EXPECT_TRUE(b && b->procedure == &Vireo3xR2::fillVireoVariable) << name;
  return *static_cast<const Vireo3xR2::VarRecord*>(b->record);
}
std::string_view textOf(std::span<const Vireo3xR2::EnumRow> rows, std::int32_t value) {
  for (const Vireo3xR2::EnumRow& r : rows)
    if (r.value == value) return r.description;
  return "(none)";
}

// Every value a variable copies its text from stands in the table it names; the large common
// tables hold the codes they list.
TEST(VireoTables, CopiedValuesStandInTheirTablesAndTablesHaveTheirCounts) {
  std::size_t copying = 0;
  for (const auto& b : vireo().dispatch.variables) {
    const auto& r = *static_cast<const Vireo3xR2::VarRecord*>(b.record);
    if (r.copiedFrom.empty()) continue;
    ++copying;
    const auto table = recordOf(r.copiedFrom).enumerators;
    for (const Vireo3xR2::EnumRow& e : r.enumerators)
      EXPECT_NE(textOf(table, e.value), "(none)") << b.name << " " << e.value;
  }
  EXPECT_EQ(copying, 38u);
  const struct {
    const char* name;
    std::size_t count;
  } counts[] = {{"units_code", 174},
                {"company_identification_code", 288},
                {"material_code", 47},
                {"transfer_function_code", 14},
                {"country_code_codes", 7},
                {"device_profile_codes", 12},
                {"device_variable_classification_codes", 34},
                {"device_variable_family_codes", 12}};
  for (const auto& c : counts) {
    EXPECT_EQ(recordOf(c.name).enumerators.size(), c.count) << c.name;
  }
}

bool listed(std::span<const std::string_view> names, std::string_view n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

TEST(VireoTables, ActionsNameTheModelsMethodsAndElementsItsItems) {
  std::vector<std::string> faults;
  for (const auto& b : vireo().dispatch.variables) {
    const auto& r = *static_cast<const Vireo3xR2::VarRecord*>(b.record);
    for (auto list : {r.postReadActions, r.preWriteActions, r.postWriteActions, r.postEditActions})
      for (std::string_view m : list)
        if (!listed(kDriver.catalogue.methods, m))
          faults.push_back(std::string(b.name) + " runs " + std::string(m));
  }
  for (const auto& b : vireo().dispatch.arrays) {
    const auto& r = *static_cast<const Vireo3xR2::ArrayRecord*>(b.record);
    for (std::string_view item : r.items) {
      const bool known = r.kind == VXRHartTypes::ddoKCollectionDef
                             ? listed(kDriver.catalogue.collections, item)
                             : listed(kDriver.catalogue.variables, item);
      if (!known) faults.push_back(std::string(b.name) + " -> " + std::string(item));
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(kDriver.catalogue.methods.size(), 34u);
  EXPECT_EQ(kDriver.catalogue.collections.size(), 11u);
  std::size_t conditional = 0;
  for (const auto& b : vireo().dispatch.variableValidity)
    conditional += b.procedure != &DriverFramework::keepVariableValidity;
  EXPECT_EQ(conditional, 47u);
}

// The header LED names the fault bits as 1 to 16 and the warning bits as 17 to 32.
TEST(VireoTables, TheHeaderLedTextsAreTheStatusBits) {
  const auto led = recordOf("DTM_Header_LED").enumerators;
  const auto faults = recordOf("device_specific_status_0").enumerators;
  const auto warnings = recordOf("device_specific_status_1").enumerators;
  EXPECT_EQ(textOf(led, 0), "OK");
  for (std::int32_t bit = 0; bit < 16; ++bit) {
    EXPECT_EQ(textOf(led, bit + 1), textOf(faults, 1 << bit)) << bit;
    EXPECT_EQ(textOf(led, bit + 17), textOf(warnings, 1 << bit)) << bit;
  }
}

}  // namespace
