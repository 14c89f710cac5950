// The menu observation on the SDK manager's double: the attach steps, the names of the
// variables of an item list, one list per enabled observation, lists that did not change, rows
// whose name is no text, updates while busy and values that are no item list.
#include "sdkmodules/savetofile/src/menu_observation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdkmodules/savetofile/tests/item_lists.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace save_to_file_tests {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;
using testing_support::RecordingSdkManager;
using TKCRVSaveToFile::clsMenuObservation;
using Calls = std::vector<std::string>;

constexpr std::string_view kMenu = "menu_SaveToFile_online";

// The owner: writes down each list it is told, and may ask for an update while it hears one.
class RecordingMenuOwner final
    : public plat::Implements<TKCRVSaveToFile::IMenuUpdateCallBack, plat::WeakReferenceable> {
 public:
  void OnUpdateMenu(const std::vector<std::string>& Variables) override {
    std::string line;
    for (const std::string& v : Variables) line += (line.empty() ? "" : " ") + v;
    lists.push_back(line);
    if (nested) nested();
  }
  std::vector<std::string> lists;
  std::function<void()> nested;
};

class MenuObservationTest : public ::testing::Test {
 protected:
  MenuObservationTest() {
    manager->knows(sdk::sdkATonline, std::string(kMenu));
    menu->Initialize(kMenu, owner.get(), sdk::sdkATonline);
  }
  ~MenuObservationTest() override { menu->Deinitialize(); }
  void push(const Variant& items) {
    manager->push(sdk::sdkATonline, kMenu, sdk::sdkAOMenuItemsExt, items);
  }
  int enabled() const { return manager->enabled(sdk::sdkATonline, kMenu, sdk::sdkAOMenuItemsExt); }

  ComPtr<RecordingSdkManager> manager = plat::makeObject<RecordingSdkManager>();
  ComPtr<RecordingMenuOwner> owner = plat::makeObject<RecordingMenuOwner>();
  ComPtr<clsMenuObservation> menu = plat::makeObject<clsMenuObservation>();
};

TEST_F(MenuObservationTest, AttachSetsTheObservationUpDisabledAndEachUpdateEndsIt) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  EXPECT_EQ(manager->calls(), (Calls{"GetObjectID 0 menu_SaveToFile_online",
                                     "GetObjectObserver menu_SaveToFile_online",
                                     "GetStdAttributeObserver menu_SaveToFile_online 12",
                                     "Attach menu_SaveToFile_online 12 -16162"}));
  EXPECT_EQ(enabled(), 0);
  EXPECT_TRUE(menu->Attach(manager.get())) << "attached: true, nothing asked";
  EXPECT_EQ(manager->calls().size(), 4u);

  push(variableRows({"tag"}));
  menu->Enable(true);  // the kept list comes inside Enable
  EXPECT_EQ(owner->lists, Calls{"tag"});
  EXPECT_EQ(enabled(), 0) << "the update disabled the observation";
  push(variableRows({"tag", "level"}));
  EXPECT_EQ(owner->lists, Calls{"tag"}) << "disabled: no further list";
}

TEST_F(MenuObservationTest, OnlyTextNamesOfKindZeroAreToldAndAnUnchangedListIsNot) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  const Variant items =
      menuRows(std::vector<MenuRow>{{Variant("tag"), Variant(0)},
                                    {Variant("sub_menu"), Variant(2)},
                                    {Variant(42), Variant(0)},
                                    {Variant("level"), Variant()},
                                    {Variant("method"), Variant(4)},
                                    {Variant("odd"), Variant(std::string("zero"))}});
  push(items);
  menu->Enable(true);
  EXPECT_EQ(owner->lists, Calls{"tag level"});
  menu->Enable(true);  // the same list again
  EXPECT_EQ(owner->lists, Calls{"tag level"});
  push(variableRows({"level", "tag"}));
  menu->Enable(true);
  EXPECT_EQ(owner->lists, (Calls{"tag level", "level tag"})) << "another order is a change";
}

TEST_F(MenuObservationTest, AnUpdateWhileOneIsHandledIsDroppedAndANonListFails) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  owner->nested = [&] {
    owner->nested = nullptr;
    EXPECT_EQ(menu->Update(1, variableRows({"other"})), plat::S_OK);
  };
  EXPECT_EQ(menu->Update(1, variableRows({"tag"})), plat::S_OK);
  EXPECT_EQ(owner->lists, Calls{"tag"}) << "the update during the first is dropped";

  EXPECT_TRUE(plat::failed(menu->Update(1, Variant())));
  EXPECT_TRUE(plat::failed(menu->Update(1, Variant(std::string("tag")))));
  EXPECT_EQ(owner->lists, Calls{"tag"});
  EXPECT_EQ(menu->Update(1, variableRows({"level"})), plat::S_OK)
      << "a failed update leaves the observation able to take the next";
  EXPECT_EQ(owner->lists, (Calls{"tag", "level"}));
}

TEST_F(MenuObservationTest, AMenuTheManagerDoesNotKnowOrAnAttachRefusedAnswersFalse) {
  ComPtr<clsMenuObservation> unknown = plat::makeObject<clsMenuObservation>();
  unknown->Initialize("no_menu", owner.get(), sdk::sdkAToffline);
  EXPECT_FALSE(unknown->Attach(manager.get()));
  unknown->Enable(true);
  unknown->Detach();
  EXPECT_EQ(manager->calls(), Calls{"GetObjectID 1 no_menu"}) << "unattached: nothing done";

  manager->refusesAttach(sdk::sdkATonline, std::string(kMenu), sdk::sdkAOMenuItemsExt);
  EXPECT_FALSE(menu->Attach(manager.get()));
  manager->clearCalls();
  menu->Enable(true);
  EXPECT_TRUE(manager->calls().empty());
}

TEST_F(MenuObservationTest, DeinitializeDisablesDetachesAndLetsTheOwnerGo) {
  ASSERT_TRUE(menu->Attach(manager.get()));
  menu->Enable(true);
  manager->clearCalls();
  menu->Deinitialize();
  EXPECT_EQ(manager->calls(),
            (Calls{"Disable menu_SaveToFile_online 12", "Detach menu_SaveToFile_online 12"}));
  EXPECT_EQ(menu->Update(1, variableRows({"tag"})), plat::S_OK);
  EXPECT_TRUE(owner->lists.empty()) << "the owner is gone from the observation";
}

}  // namespace
}  // namespace save_to_file_tests
