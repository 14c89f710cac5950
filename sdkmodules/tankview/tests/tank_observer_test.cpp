// The tank view's variable observer on the scripted SDK manager: which attribute updates reach
// its owner, what it asks of the manager to attach and detach, and its ranges.
#include "sdkmodules/tankview/src/tank_observer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/doubles/recording_sdk_manager.h"
#include "testing/error_of.h"

namespace {

namespace sdk = SdkTypeCatalog;
using CRVTankView_E4::clsVariableObserver;
using CRVTankView_E4::IVariableObserverCallBack;
using plat::Variant;
using testing_support::RecordingSdkManager;
using Lines = std::vector<std::string>;

// The owner: records "name handle" for every update told.
class HeardUpdates final
    : public plat::Implements<IVariableObserverCallBack, plat::WeakReferenceable> {
 public:
  void Update(const std::string& VarName, sdk::SDKHANDLE hObserver) override {
    heard.push_back(VarName + " " + std::to_string(hObserver));
  }
  Lines take() { return std::exchange(heard, {}); }
  Lines heard;
};

class TankObserver : public ::testing::Test {
 protected:
  TankObserver() {
    manager->knows(sdk::sdkATonline, "level_value");
    observer->Initialize(owner.get(), "level_value", true, nullptr);
  }
  void push(sdk::enumSDKStdAttributeObserver attribute, const Variant& v) {
    manager->push(sdk::sdkATonline, "level_value", attribute, v);
  }
  void attachAndEnable() {
    ASSERT_TRUE(observer->Attach(manager.get()));
    observer->ObserverEnable();
  }

  plat::ComPtr<RecordingSdkManager> manager = plat::makeObject<RecordingSdkManager>();
  plat::ComPtr<HeardUpdates> owner = plat::makeObject<HeardUpdates>();
  plat::ComPtr<clsVariableObserver> observer = plat::makeObject<clsVariableObserver>();
};

TEST_F(TankObserver, OnlyChangesWhileAvailableReachTheOwner) {
  attachAndEnable();
  push(sdk::sdkAOValue, Variant(1.5));
  push(sdk::sdkAOUnit, Variant("m"));
  EXPECT_TRUE(owner->take().empty()) << "nothing before an availability";
  EXPECT_EQ(observer->Value().toR8(), 1.5) << "the value is kept all the same";

  push(sdk::sdkAOAvailable, Variant(std::int32_t{0}));
  EXPECT_TRUE(owner->take().empty()) << "availability 0 is not passed on";
  push(sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  push(sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  EXPECT_EQ(owner->take(), (Lines{"level_value 4", "level_value 4"}))
      << "every availability other than 0, also while available";

  push(sdk::sdkAOValue, Variant(1.5));
  push(sdk::sdkAOUnit, Variant("m"));
  push(sdk::sdkAOLabelRefString, Variant(""));
  EXPECT_TRUE(owner->take().empty()) << "values equal to the ones kept";
  push(sdk::sdkAOValue, Variant(2.0));
  push(sdk::sdkAOUnit, Variant("ft"));
  push(sdk::sdkAOLabelRefString, Variant("Level"));
  EXPECT_EQ(owner->take(), (Lines{"level_value 3", "level_value 2", "level_value 1"}));
  EXPECT_EQ(observer->VariableUnit(), "ft");
  EXPECT_EQ(observer->VariableLabel(), "Level");
}

TEST_F(TankObserver, TheFirstValueIsAChangeEvenWhenItEqualsTheEmptyStart) {
  push(sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  attachAndEnable();
  EXPECT_EQ(owner->take(), Lines{"level_value 4"}) << "the availability kept, told at the enable";
  push(sdk::sdkAOValue, Variant());
  push(sdk::sdkAOValue, Variant());
  EXPECT_EQ(owner->take(), Lines{"level_value 3"}) << "the first value only";
}

TEST_F(TankObserver, ItAttachesItsFourAttributesOnceAndDetachesOnlyWhenAttached) {
  observer->Deattach();
  EXPECT_TRUE(manager->calls().empty()) << "no detach without an attach";
  attachAndEnable();
  EXPECT_TRUE(observer->Attach(manager.get()));
  EXPECT_EQ(manager->calls(),
            (Lines{"GetObjectID 0 level_value", "GetObjectObserver level_value",
                   "GetStdAttributeObserver level_value 11", "Attach level_value 11 1",
                   "GetStdAttributeObserver level_value 3", "Attach level_value 3 2",
                   "GetStdAttributeObserver level_value 1", "Attach level_value 1 3",
                   "GetStdAttributeObserver level_value 14", "Attach level_value 14 4",
                   "Enable level_value 11", "Enable level_value 3", "Enable level_value 1",
                   "Enable level_value 14"}))
      << "a second attach asks nothing";
  manager->clearCalls();
  observer->ObserverDisable();
  observer->Deattach();
  observer->Dispose();
  EXPECT_EQ(manager->calls(),
            (Lines{"Disable level_value 11", "Disable level_value 3", "Disable level_value 1",
                   "Disable level_value 14", "Detach level_value 11", "Detach level_value 3",
                   "Detach level_value 1", "Detach level_value 14"}));
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "level_value", sdk::sdkAOValue), 0);
}

TEST_F(TankObserver, AVariableTheManagerDoesNotKnowStaysSilent) {
  observer->Initialize(owner.get(), "unknown", true, nullptr);
  EXPECT_FALSE(observer->Attach(manager.get()));
  manager->refuses(sdk::sdkATonline, "level_value", sdk::sdkAOValue);
  observer->Initialize(owner.get(), "level_value", true, nullptr);
  EXPECT_FALSE(observer->Attach(manager.get())) << "an attribute the manager does not give";
  manager->clearCalls();
  observer->Deattach();
  EXPECT_TRUE(manager->calls().empty()) << "the two attached before stay attached";
}

TEST_F(TankObserver, RangesAreTakenInPairsUpToSix) {
  auto ranges = [](std::size_t ends) {
    Variant v = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(ends + 1));
    v.arrayForWrite().put(0, Variant::null());
    for (std::size_t i = 0; i < ends; ++i)
      v.arrayForWrite().put(static_cast<std::int32_t>(i + 1), Variant(static_cast<double>(i)));
    return v;
  };
  EXPECT_EQ(observer->Update(CRVTankView_E4::ATTR_OBSERVER_HANDLE_RANGES, ranges(12)), plat::S_OK);
  EXPECT_TRUE(observer->RangeChanged());
  EXPECT_EQ(observer->RangeMin(5).toR8(), 10);
  EXPECT_EQ(observer->RangeMax(5).toR8(), 11);
  EXPECT_EQ(testing_support::errorOf([&] { observer->RangeMin(6); }), 9);
  EXPECT_NE(observer->Update(CRVTankView_E4::ATTR_OBSERVER_HANDLE_RANGES, ranges(13)), plat::S_OK)
      << "a seventh pair";
  EXPECT_NE(observer->Update(CRVTankView_E4::ATTR_OBSERVER_HANDLE_RANGES, Variant(1.0)),
            plat::S_OK);
  EXPECT_TRUE(owner->take().empty()) << "not available: nothing told";
}

}  // namespace
