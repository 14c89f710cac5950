// The extended menu items of the Vireo's menus: one row per item as the kernel computes the
// menu, in menu order, with its name, flags and kind, and the table delivered again when a
// condition of the menu changes.
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

struct Row {
  std::string name;
  std::int32_t flags;
  std::int16_t kind;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "(" << r.name << ", " << r.flags << ", " << r.kind << ")";
}

// The rows of a table, checked for its form: two dimensions from 0, the first counting the
// rows, three columns of a text, a VT_I4 and a VT_I2.
std::vector<Row> rowsOf(const Variant& table) {
  EXPECT_EQ(table.vt(), plat::VT_ARRAY | plat::VT_VARIANT);
  if (!table.isArray()) return {};
  const plat::SafeArray& a = table.array();
  EXPECT_EQ(a.dims(), 2);
  EXPECT_EQ(a.lower(1), 0);
  EXPECT_EQ(a.lower(2), 0);
  EXPECT_EQ(a.count(2), 3u);
  std::vector<Row> rows;
  for (std::int32_t r = 0; r < static_cast<std::int32_t>(a.count(1)); ++r) {
    EXPECT_EQ(a.get(r, 0).vt(), plat::VT_BSTR);
    EXPECT_EQ(a.get(r, 1).vt(), plat::VT_I4);
    EXPECT_EQ(a.get(r, 2).vt(), plat::VT_I2);
    rows.push_back({a.get(r, 0).toText(), a.get(r, 1).toI4(), a.get(r, 2).toI2()});
  }
  return rows;
}

class MenuItems : public SdkManagerTest {
 protected:
  void SetUp() override { instance(); }
};

TEST_F(MenuItems, TheRootMenuInMenuOrder) {
  auto callback = plat::makeObject<RecordingCallback>();
  observe(observer(sdkAToffline, "root_menu", SdkTypeCatalog::sdkAOMenuItemsExt).get(),
          callback.get());
  ASSERT_EQ(callback->updates.size(), 1u);
  const std::vector<Row> expected = {
      {"pv_digital_value", 1, 0},  {"pv_analog_value", 1, 0},  {"pv_percent_range", 1, 0},
      {"device_setup_menu", 0, 2}, {"diagnostics_menu", 0, 2}, {"device_var_menu", 0, 2},
  };
  EXPECT_EQ(rowsOf(callback->updates[0].value), expected);
}

TEST_F(MenuItems, AConditionalItemAppearsWhenItsConditionHolds) {
  auto callback = plat::makeObject<RecordingCallback>();
  observe(observer(sdkAToffline, "device_var_menu", SdkTypeCatalog::sdkAOMenuItemsExt).get(),
          callback.get());
  ASSERT_EQ(callback->updates.size(), 1u);
  const std::vector<Row> level = {{"level_value", 1, 0}, {"ifclvl_value", 1, 0}};
  EXPECT_EQ(rowsOf(callback->updates[0].value), level);

  // The primary variable becomes the volume: the volume items join the menu.
  store(sdkAToffline, "primary_variable_code", Variant(std::int32_t{1}));
  pump();
  ASSERT_EQ(callback->updates.size(), 2u);
  const std::vector<Row> volume = {{"level_value", 1, 0},
                                   {"volume_value", 1, 0},
                                   {"ifcvol_value", 1, 0},
                                   {"ifclvl_value", 1, 0}};
  EXPECT_EQ(rowsOf(callback->updates[1].value), volume);
  // Another change of the variable that leaves the menu as it is: nothing new.
  store(sdkAToffline, "primary_variable_code", Variant(std::int32_t{3}));
  pump();
  EXPECT_EQ(callback->updates.size(), 2u);
}

TEST_F(MenuItems, AMenuAndAMethodServeTheirOtherAttributes) {
  const struct Case {
    const char* name;
    SdkTypeCatalog::enumSDKStdAttributeObserver attribute;
    std::string value;
  } cases[] = {
      {"device_setup_menu", SdkTypeCatalog::sdkAOValidity, "True"},
      {"device_setup_menu", SdkTypeCatalog::sdkAOLabelRefString, "Device Setup"},
      {"device_setup_menu", SdkTypeCatalog::sdkAOLabel, "Device Setup"},
      {"device_setup_menu", SdkTypeCatalog::sdkAOAvailable, "1"},
      {"TK_check_transmitter_rev", SdkTypeCatalog::sdkAOValidity, "True"},
      {"TK_check_transmitter_rev", SdkTypeCatalog::sdkAOHandling, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.attribute));
    auto callback = plat::makeObject<RecordingCallback>();
    observe(observer(sdkAToffline, c.name, c.attribute).get(), callback.get());
    ASSERT_EQ(callback->updates.size(), 1u);
    EXPECT_EQ(callback->updates[0].value.toText(), c.value);
  }
}

}  // namespace
}  // namespace sdk_manager_tests
