// The menu observer on the SDK manager's double: the names it reports from the menu's item
// list, how it attaches and what it does unattached and at its end.
#include "sdkmodules/trend/src/trend_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdkmodules/trend/tests/trend_test_doubles.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace {

namespace sdk = SdkTypeCatalog;
using CRVHARTSDKTrend2::CTrendMenu;
using plat::Variant;
using testing_support::RecordingSdkManager;
using trend_tests::Heard;
using trend_tests::numberOf;
using Calls = std::vector<std::string>;

// An item of the menu: its name (or another value) and its kind.
struct Item {
  Variant name;
  std::int32_t kind = 0;
};

// The item list as the manager gives it: a row per item, the name in field 0, the kind in
// field 2.
Variant itemList(std::initializer_list<Item> items) {
  Variant list =
      Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(items.size()), 0, 3);
  std::int32_t row = 0;
  for (const Item& i : items) {
    list.arrayForWrite().put(row, 0, i.name);
    list.arrayForWrite().put(row, 1, Variant(0));
    list.arrayForWrite().put(row, 2, Variant(static_cast<std::int16_t>(i.kind)));
    ++row;
  }
  return list;
}

// The references held on an object.
std::uint32_t holdsOn(plat::Unknown* o) {
  o->AddRef();
  return o->Release();
}

class TrendMenuTest : public ::testing::Test {
 protected:
  TrendMenuTest() {
    manager->knows(sdk::sdkATonline, "trend_menu");
    menu->Initialize("trend_menu", owner.get(), true);
  }
  // As the control ends its menu observer: the observer holds the manager until it is disposed,
  // the manager the observer until it is detached.
  ~TrendMenuTest() override {
    menu->Deattach();
    menu->Dispose();
  }
  void push(const Variant& items) {
    manager->push(sdk::sdkATonline, "trend_menu", sdk::sdkAOMenuItemsExt, items);
  }
  Heard take() { return std::exchange(heard, {}); }

  Heard heard;
  plat::ComPtr<RecordingSdkManager> manager = plat::makeObject<RecordingSdkManager>();
  plat::ComPtr<trend_tests::RecordingMenuOwner> owner =
      plat::makeObject<trend_tests::RecordingMenuOwner>(heard);
  plat::ComPtr<CTrendMenu> menu = plat::makeObject<CTrendMenu>();
};

TEST_F(TrendMenuTest, AttachAsksForTheItemListObserverAndEnablesIt) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  menu->ObserverEnable();
  EXPECT_EQ(manager->calls(), (Calls{"GetObjectID 0 trend_menu", "GetObjectObserver trend_menu",
                                     "GetStdAttributeObserver trend_menu 12",
                                     "Attach trend_menu 12 -16162", "Enable trend_menu 12"}));
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "trend_menu", sdk::sdkAOMenuItemsExt), 1);
}

// The first list reports; the same names in the same order do not; another order, another
// length or another case do; items of another kind are not offered.
TEST_F(TrendMenuTest, OnlyAChangedListOfTheMenusVariablesIsReported) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  menu->ObserverEnable();
  struct Step {
    Variant items;
    Heard reported;
  };
  const Step steps[] = {
      {itemList({{Variant("level")}, {Variant("volume")}}), {"UpdateMenuVariables level,volume"}},
      {itemList({{Variant("level")}, {Variant("volume")}}), {}},
      {itemList({{Variant("volume")}, {Variant("level")}}), {"UpdateMenuVariables volume,level"}},
      {itemList({{Variant("volume")}, {Variant("level")}, {Variant("calibrate"), 3}}), {}},
      {itemList({{Variant("Volume")}, {Variant("level")}}), {"UpdateMenuVariables Volume,level"}},
      {itemList({{Variant("Volume")}}), {"UpdateMenuVariables Volume"}},
      {itemList({{Variant(7)}, {Variant("sub_menu"), 2}}), {"UpdateMenuVariables "}},
      {itemList({}), {}},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++n);
    push(s.items);
    EXPECT_EQ(take(), s.reported);
  }
}

// The list is walked in storage order, the first index fastest: in a 3 x 3 list the names of
// field 0 come first, each at the count of its row, whose kind decides.
TEST_F(TrendMenuTest, AThreeByThreeListIsWalkedInStorageOrder) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  menu->ObserverEnable();
  push(itemList({{Variant("level")}, {Variant("method"), 5}, {Variant("volume")}}));
  EXPECT_EQ(take(), Heard{"UpdateMenuVariables level,volume"});
  // A text beyond field 0 is met at a count past the rows: its element (c, 2) is not there.
  Variant odd = itemList({{Variant("level")}, {Variant("volume")}, {Variant("distance")}});
  odd.arrayForWrite().put(0, 1, Variant("flags"));
  EXPECT_EQ(numberOf(menu->Update(CRVHARTSDKTrend2::kMenuObserverHandle, odd)), 9);
  EXPECT_EQ(take(), Heard{});
}

TEST_F(TrendMenuTest, AValueThatIsNoTwoDimensionalListFailsTheUpdateAndChangesNothing) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  menu->ObserverEnable();
  push(itemList({{Variant("level")}}));
  take();
  Variant flat = Variant::array(plat::VT_VARIANT, 0, 3);
  flat.arrayForWrite().put(0, Variant("volume"));
  for (const Variant& bad : {Variant("level"), flat, Variant()})
    EXPECT_EQ(numberOf(menu->Update(0, bad)), 13);
  push(itemList({{Variant("level")}}));
  EXPECT_EQ(take(), Heard{}) << "the list reported before is still the one kept";
}

TEST_F(TrendMenuTest, AnAttachThatIsRefusedLetsGoOfWhatItGot) {
  struct Case {
    const char* what;
    bool known;
    void (*script)(RecordingSdkManager&);
    Calls calls;
  };
  const Case cases[] = {
      {"no menu of that name", false, [](RecordingSdkManager&) {}, {"GetObjectID 0 unknown_menu"}},
      {"no object observer",
       true,
       [](RecordingSdkManager& m) { m.refusesObjectObserver(sdk::sdkATonline, "unknown_menu"); },
       {"GetObjectID 0 unknown_menu", "GetObjectObserver unknown_menu"}},
      {"no item list observer",
       true,
       [](RecordingSdkManager& m) {
         m.refuses(sdk::sdkATonline, "unknown_menu", sdk::sdkAOMenuItemsExt);
       },
       {"GetObjectID 0 unknown_menu", "GetObjectObserver unknown_menu",
        "GetStdAttributeObserver unknown_menu 12"}},
      {"the attach refused",
       true,
       [](RecordingSdkManager& m) {
         m.refusesAttach(sdk::sdkATonline, "unknown_menu", sdk::sdkAOMenuItemsExt, plat::E_FAIL);
       },
       {"GetObjectID 0 unknown_menu", "GetObjectObserver unknown_menu",
        "GetStdAttributeObserver unknown_menu 12", "Attach unknown_menu 12 -16162"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = plat::makeObject<RecordingSdkManager>();
    if (c.known) m->knows(sdk::sdkATonline, "unknown_menu");
    c.script(*m);
    auto refused = plat::makeObject<CTrendMenu>();
    refused->Initialize("unknown_menu", owner.get(), true);
    EXPECT_FALSE(refused->Attach(m.get()));
    refused->ObserverEnable();
    refused->Deattach();
    EXPECT_EQ(m->calls(), c.calls) << "nothing enabled or detached";
  }
}

// Attached, Attach asks nothing more but holds the manager it is given; unattached, Deattach and
// ObserverDisable do nothing.
TEST_F(TrendMenuTest, ItsStepsKeepToItsState) {
  menu->ObserverDisable();
  menu->Deattach();
  EXPECT_EQ(manager->calls(), Calls{}) << "never attached";

  ASSERT_TRUE(menu->Attach(manager.get()));
  auto other = plat::makeObject<RecordingSdkManager>();
  const std::uint32_t before = holdsOn(other->identity()), held = holdsOn(manager->identity());
  manager->clearCalls();
  EXPECT_TRUE(menu->Attach(other.get()));
  EXPECT_EQ(manager->calls(), Calls{});
  EXPECT_EQ(other->calls(), Calls{});
  EXPECT_EQ(holdsOn(other->identity()), before + 1) << "the new manager is held";
  EXPECT_EQ(holdsOn(manager->identity()), held - 1) << "the one before is let go";

  menu->ObserverEnable();
  manager->clearCalls();
  menu->ObserverDisable();
  menu->Deattach();
  menu->Deattach();
  menu->ObserverDisable();
  EXPECT_EQ(manager->calls(), (Calls{"Disable trend_menu 12", "Detach trend_menu 12"}));
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "trend_menu", sdk::sdkAOMenuItemsExt), 0);
}

TEST_F(TrendMenuTest, NoOwnerHearsAfterItWentOrTheObserverWasDisposed) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  menu->ObserverEnable();
  owner = nullptr;
  push(itemList({{Variant("level")}}));
  EXPECT_EQ(heard, Heard{});
  auto next = plat::makeObject<trend_tests::RecordingMenuOwner>(heard);
  auto disposed = plat::makeObject<CTrendMenu>();
  disposed->Initialize("trend_menu", next.get(), true);
  ASSERT_TRUE(disposed->Attach(manager.get()));
  disposed->ObserverEnable();
  EXPECT_EQ(take(), Heard{"UpdateMenuVariables level"}) << "the list kept, given by the enable";
  disposed->Dispose();
  push(itemList({{Variant("volume")}}));
  EXPECT_EQ(heard, Heard{});
}

}  // namespace
