// The sweep of the driver's tables, walked as they stand (no kernel): the catalogue and its
// counts, every name bound once in catalogue order, and every table the Plover 2x R2's less the
// names this revision lacks, with this revision's own procedures behind eighteen names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/tables.h"
#include "drivers/plover2x/plover1_driver.h"
#include "drivers/plover2x/tests/plover1_r2_record.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using VXRHCRV56E10101::kDriver;

const Driver& plover2x() { return prepared(kDriver); }
using plover2x_tests::ploverR2;

TEST(Plover2xTables, TheCatalogueHoldsEachNameOnceInItsCounts) {
  const Counts counts = countsOf(plover2x().catalogue);
  EXPECT_EQ(counts, (Counts{436, 136, 84, 0, 36, 12, 15, 60, 15, 15}));
  EXPECT_EQ(counts.all(), 809u);
  const Catalogue& c = plover2x().catalogue;
  struct Place {
    std::span<const std::string_view> list;
    std::size_t at;  // 1-based
    std::string_view name;
  };
  const Place places[] = {{c.variables, 1, "__VXR__DynAvailTime"},
                          {c.variables, 107, "calareaB"},
                          {c.variables, 108, "totalizerR_mode"},
                          {c.variables, 436, "temperature_value_Plover_A4"},
                          {c.commands, 1, "read_unique_identifier"},
                          {c.commands, 59, "write_CorvaneSN"},
                          {c.commands, 60, "set_device_id"},
                          {c.commands, 61, "read_totalizer_mode"},
                          {c.commands, 136, "read_Earlier_HistEvent"},
                          {c.methods, 1, "dac_trim"},
                          {c.methods, 35, "__VXR__pre_download"},
                          {c.methods, 36, "Trigger_Header_LED"}};
  for (const Place& p : places) EXPECT_EQ(p.list[p.at - 1], p.name) << p.at;
}

// Every name once (also case-blind), every table complete and in catalogue order, every
// record's reference naming a registered item of its kind; the derivation found nothing.
TEST(Plover2xTables, TheSweepFindsNothing) {
  EXPECT_EQ(VXRHCRV56E10101::tableFindings(), std::vector<std::string>{});
  EXPECT_EQ(consistencyFindings(plover2x(), Coverage::Complete), std::vector<std::string>{});
  EXPECT_EQ(russianRenderingFindings(plover2x()), std::vector<std::string>{});
  const Dispatch& d = plover2x().dispatch;
  EXPECT_EQ(d.variables.size(), 436u);
  EXPECT_EQ(d.variableValidity.size(), 436u);
  EXPECT_EQ(d.commands.size(), 136u);
  EXPECT_EQ(d.menus.size(), 84u);
  EXPECT_EQ(d.methods.size(), 36u);
  EXPECT_EQ(d.methodValidity.size(), 36u);
  EXPECT_EQ(d.bodies.size(), 36u);
  EXPECT_EQ(d.refreshRelations.size(), 12u);
  EXPECT_EQ(d.unitRelations.size(), 15u);
  EXPECT_EQ(d.writeAsOneRelations.size(), 60u);
  EXPECT_EQ(d.arrays.size(), 15u);
  EXPECT_EQ(d.collections.size(), 15u);
}

// Each table binds every name the Plover 2x R2 binds, but the four lacked, to the very
// procedure and record the Plover 2x R2 binds it to, except the eighteen names this revision
// defines itself.
template <class Entry>
std::vector<std::string> differingNames(std::span<const Entry> ours, std::span<const Entry> r2) {
  std::vector<std::string> out;
  for (const Entry& e : ours) {
    const Entry* theirs = findBinding(r2, e.name);
    bool same = false;
    if constexpr (requires { e.record; })
      same = theirs && theirs->procedure == e.procedure && theirs->record == e.record;
    else
      same = theirs && theirs->body == e.body;
    if (!same) out.emplace_back(e.name);
  }
  return out;
}
using Names = std::vector<std::string>;

TEST(Plover2xTables, EveryTableIsThePlover2xR2sButForTheEighteenOwnNames) {
  const Dispatch& ours = plover2x().dispatch;
  const Dispatch& r2 = ploverR2().dispatch;
  EXPECT_EQ(differingNames(ours.variables, r2.variables),
            (Names{"device_id", "flow_units", "mass_units", "low_pv_cutoff_units",
                   "low_pv_cutoff_A", "low_pv_cutoff_B", "pv_digital_units", "sv_digital_units"}));
  EXPECT_EQ(differingNames(ours.commands, r2.commands), Names{"set_device_id"});
  EXPECT_EQ(
      differingNames(ours.menus, r2.menus),
      (Names{"AdvancedConfigMenu", "ReviewMenu", "upload_variables", "menu_SaveToFile_offline",
             "menu_SaveToFile_online", "BasicConfigMenu_offline", "AdvancedConfigMenu_offline"}));
  EXPECT_EQ(differingNames(ours.bodies, r2.bodies),
            (Names{"TK_check_transmitter_rev", "__VXR__pre_download"}));
  for (const Names& none :
       {differingNames(ours.variableValidity, r2.variableValidity),
        differingNames(ours.methods, r2.methods),
        differingNames(ours.methodValidity, r2.methodValidity),
        differingNames(ours.refreshRelations, r2.refreshRelations),
        differingNames(ours.unitRelations, r2.unitRelations),
        differingNames(ours.writeAsOneRelations, r2.writeAsOneRelations),
        differingNames(ours.arrays, r2.arrays), differingNames(ours.collections, r2.collections)})
    EXPECT_EQ(none, Names{});
  // The Plover 2x R2's names this revision lacks, and nothing more.
  const auto lacking = [](auto r2Table, auto ourTable) {
    Names out;
    for (const auto& e : r2Table)
      if (!findBinding(ourTable, e.name)) out.emplace_back(e.name);
    return out;
  };
  EXPECT_EQ(lacking(r2.variables, ours.variables), Names{"AutoSwitching"});
  EXPECT_EQ(lacking(r2.variableValidity, ours.variableValidity), Names{"AutoSwitching"});
  EXPECT_EQ(lacking(r2.commands, ours.commands),
            (Names{"read_auto_switching_mode", "write_auto_switching_mode"}));
  EXPECT_EQ(lacking(r2.methods, ours.methods), Names{"init_download_abort"});
  EXPECT_EQ(lacking(r2.bodies, ours.bodies), Names{"init_download_abort"});
}

// No menu row names an item this revision lacks.
TEST(Plover2xTables, NoMenuNamesAnItemThisRevisionLacks) {
  const std::set<std::string_view> lacked = {"AutoSwitching", "read_auto_switching_mode",
                                             "write_auto_switching_mode", "init_download_abort"};
  for (const auto& m : plover2x().dispatch.menus) {
    if (m.procedure != &fillMenu) continue;
    for (const MenuItemRow& row : static_cast<const MenuRecord*>(m.record)->items)
      EXPECT_FALSE(lacked.contains(row.item.name)) << m.name;
  }
}

}  // namespace
