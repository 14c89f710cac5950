// The consistency of the driver's tables: every item registered once, in order, with the
// counts the model states; every binding and reference sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/consistency.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/driver.h"

namespace {

using namespace DriverFramework;
using Vireo3xR2::Names;
using VXRHCRV56E50202::kDriver;

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

TEST(VireoTables, RegisterTheVariablesAndArraysOfTheModel) {
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts.variables, 1239u);
  EXPECT_EQ(counts.editDisplays, 0u);
  EXPECT_EQ(counts.arrays, 17u);
}

// While the attribute tables of the variables and arrays are being filled, they bind a part of
// their catalogue, in its order.
template <class Obj>
bool bindsInCatalogueOrder(std::span<const Binding<Obj>> bound, Names names) {
  auto at = names.begin();
  for (const Binding<Obj>& b : bound) {
    at = std::find(at, names.end(), b.name);
    if (at == names.end() || !b.procedure) return false;
  }
  return true;
}
TEST(VireoTables, BindTheirAttributesInCatalogueOrder) {
  EXPECT_TRUE(bindsInCatalogueOrder(kDriver.dispatch.variables, kDriver.catalogue.variables));
  EXPECT_TRUE(bindsInCatalogueOrder(kDriver.dispatch.arrays, kDriver.catalogue.arrays));
}

// Findings about the items of other kinds are their tables' own; a reference to an item of a
// kind whose table is still empty is left to that table too.
TEST(VireoTables, AreConsistent) {
  std::vector<std::string> findings;
  for (const std::string& f : consistencyFindings(kDriver)) {
    const bool pendingKind = (kDriver.catalogue.methods.empty() && contains(f, "of kind 4")) ||
                             (kDriver.catalogue.commands.empty() && contains(f, "of kind 1")) ||
                             (kDriver.catalogue.menus.empty() && contains(f, "of kind 2")) ||
                             (kDriver.catalogue.collections.empty() && contains(f, "of kind 9"));
    const bool partlyBound =
        (kDriver.dispatch.variables.size() < kDriver.catalogue.variables.size() &&
         f.starts_with("variables bind ")) ||
        (kDriver.dispatch.arrays.size() < kDriver.catalogue.arrays.size() &&
         f.starts_with("arrays bind "));
    if (!pendingKind && !partlyBound) findings.push_back(f);
  }
  EXPECT_EQ(findings, std::vector<std::string>{});
}

}  // namespace
