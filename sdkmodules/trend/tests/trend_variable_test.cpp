// The curve variable on the SDK manager's double: what each attribute update keeps and tells,
// the ranges, how it attaches, the label module's observation, and its end.
#include "sdkmodules/trend/src/trend_variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/sdk/sdk_module_map.h"
#include "sdkmodules/trend/src/async_status.h"
#include "sdkmodules/trend/tests/trend_test_doubles.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/error_of.h"

namespace {

namespace sdk = SdkTypeCatalog;
using CRVHARTSDKTrend2::CTrendVariable;
using plat::Variant;
using testing_support::RecordingSdkManager;
using trend_tests::Heard;
using trend_tests::numberOf;

// What the variable shows for a handle.
std::string shownBy(const CTrendVariable& v, sdk::SDKHANDLE handle) {
  switch (handle) {
    case 1: return v.Value().isEmpty() ? "Empty" : v.Value().isNull() ? "Null" : v.Value().toText();
    case 2: return v.VariableUnit();
    case 3: return v.VariableValidity() ? "valid" : "invalid";
    case 5: return v.VariableLabel();
    case 6: return std::to_string(v.VariableType());
    case 7: return v.Available() ? "available" : "unavailable";
    default: return "-";
  }
}

class TrendVariableTest : public ::testing::Test {
 protected:
  TrendVariableTest() {
    manager->knows(sdk::sdkATonline, "level");
    manager->knows(sdk::sdkAToffline, "level");
  }
  plat::ComPtr<CTrendVariable> variable(sdk::ISDKLabelModule* labels = nullptr,
                                        bool online = true) {
    auto v = plat::makeObject<CTrendVariable>();
    v->Initialize(owner.get(), "level", online, labels);
    return v;
  }
  plat::ComPtr<sdk::ISDKLabelModule> labelModule() {
    auto status = plat::makeObject<CRVHARTSDKTrend2::clsSDKAsyncStatus>();
    manager->RequestModule(VXRHSDKCRVH__000INTERNALLib::kLabelModuleId, status.get());
    return plat::query<sdk::ISDKLabelModule>(status->ISDKAsyncStatus_Result().objectPtr());
  }
  Heard take() { return std::exchange(heard, {}); }

  Heard heard;
  plat::ComPtr<RecordingSdkManager> manager = plat::makeObject<RecordingSdkManager>();
  plat::ComPtr<trend_tests::RecordingVariableOwner> owner =
      plat::makeObject<trend_tests::RecordingVariableOwner>(heard);
};

TEST_F(TrendVariableTest, EachHandleKeepsAndTellsAsItsRowSays) {
  struct Row {
    sdk::SDKHANDLE handle;
    Variant before, now;
    bool change;
    const char* stored;
  };
  const Row rows[] = {
      {1, Variant(), Variant(5), true, "5"},  // the first value against the empty start
      {1, Variant(5.0), Variant(5), false, "5"},
      {1, Variant(5), Variant(5.0), false, "5"},
      {1, Variant(5), Variant("5"), true, "5"},  // a text against a number differs
      {1, Variant(5), Variant(6.5), true, "6.5"},
      {1, Variant::null(), Variant(5), false, "5"},  // Null compares neither way; kept
      {1, Variant(5), Variant::null(), false, "Null"},
      {2, Variant("m"), Variant("m"), false, "m"},
      {2, Variant("m"), Variant("mm"), true, "mm"},
      {3, Variant(0), Variant(-1), true, "valid"},
      {3, Variant(1), Variant(-1), false, "valid"},
      {3, Variant(-1), Variant(0), true, "invalid"},
      {4, Variant(1), Variant(2), false, "-"},  // the handling: nothing kept, never a change
      {5, Variant(""), Variant("Level"), true, "Level"},
      {5, Variant("Level"), Variant("Level"), false, "Level"},
      {5, Variant("Level"), Variant(""), true, "level"},  // the name while the label is ""
      {6, Variant(0), Variant(3), true, "3"},
      {6, Variant(3), Variant(3.0), false, "3"},
      {7, Variant(1), Variant(0), true, "unavailable"},
      {7, Variant(1), Variant(2), false, "available"},
      {9, Variant(1), Variant(2), false, "-"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.handle) + " " + r.stored);
    const auto v = variable();
    ASSERT_EQ(v->Update(r.handle, r.before), plat::S_OK);
    take();
    ASSERT_EQ(v->Update(r.handle, r.now), plat::S_OK);
    EXPECT_EQ(take(), r.change ? Heard{"UpdateCurve level"} : Heard{});
    EXPECT_EQ(shownBy(*v, r.handle), r.stored);
  }
  const auto fresh = variable();
  EXPECT_EQ(fresh->VariableLabel(), "level") << "the name before any label";
  EXPECT_EQ(fresh->VariableType(), 0);
  EXPECT_TRUE(fresh->Available());
  EXPECT_FALSE(fresh->VariableValidity());
}

TEST_F(TrendVariableTest, TheRangesAreTakenOnceWithTheirNullEntriesSkipped) {
  const auto v = variable();
  for (std::uint8_t k = 0; k < 6; ++k)
    EXPECT_TRUE(v->RangeMin(k).isNull() && v->RangeMax(k).isNull());
  Variant ranges = Variant::array(plat::VT_VARIANT, 0, 5);
  const Variant ends[] = {Variant(0.0), Variant(10.0), Variant::null(), Variant(-5), Variant(5)};
  for (std::int32_t i = 0; i < 5; ++i) ranges.arrayForWrite().put(i, ends[i]);
  ASSERT_EQ(v->Update(8, ranges), plat::S_OK);
  EXPECT_EQ(take(), Heard{"UpdateCurve level"});
  EXPECT_TRUE(v->RangeChanged());
  EXPECT_EQ(v->RangeMin(0).toText() + " " + v->RangeMax(0).toText(), "0 10");
  EXPECT_EQ(v->RangeMin(1).toText() + " " + v->RangeMax(1).toText(), "-5 5");
  EXPECT_TRUE(v->RangeMin(2).isNull());
  for (std::uint8_t bad : {6, 255})
    EXPECT_EQ(testing_support::errorOf([&] { v->RangeMax(bad); }), 9) << int(bad);

  // The owner takes the ranges over; a second ranges update is ignored.
  v->RangeChanged(false);
  Variant later = Variant::array(plat::VT_R8, 0, 2);
  later.arrayForWrite().put(0, Variant(100.0));
  later.arrayForWrite().put(1, Variant(200.0));
  ASSERT_EQ(v->Update(8, later), plat::S_OK);
  EXPECT_EQ(take(), Heard{});
  EXPECT_FALSE(v->RangeChanged());
  EXPECT_EQ(v->RangeMin(0).toText(), "0");
}

// Ranges that do not fit fail the update to the manager: a seventh pair with an index error,
// keeping the six pairs before it and setting neither flag; a value that is no list with a type
// error, changing nothing. A later good update is still taken.
TEST_F(TrendVariableTest, RangesThatDoNotFitFailTheUpdateAndAreTakenLater) {
  const auto v = variable();
  EXPECT_EQ(numberOf(v->Update(8, Variant(5.0))), 13);
  EXPECT_TRUE(v->RangeMin(0).isNull());
  Variant seven = Variant::array(plat::VT_I4, 0, 14);
  for (std::int32_t i = 0; i < 14; ++i) seven.arrayForWrite().put(i, Variant(i));
  EXPECT_EQ(numberOf(v->Update(8, seven)), 9);
  EXPECT_EQ(take(), Heard{});
  EXPECT_FALSE(v->RangeChanged());
  EXPECT_EQ(v->RangeMin(5).toText() + " " + v->RangeMax(5).toText(), "10 11");
  Variant one = Variant::array(plat::VT_I4, 0, 2);
  one.arrayForWrite().put(1, Variant(50));
  ASSERT_EQ(v->Update(8, one), plat::S_OK);
  EXPECT_TRUE(v->RangeChanged());
  EXPECT_EQ(v->RangeMax(0).toText(), "50");
}

// Attach asks the manager for the identifier by the access type, the object observer, then one
// attribute observer per slot in handle order; the first that is refused ends it with False,
// the slots before it staying attached.
TEST_F(TrendVariableTest, AnAttachThatIsRefusedStopsThereAndDetachesNothing) {
  manager->knows(sdk::sdkATonline, "distance");
  manager->knows(sdk::sdkATonline, "volume");
  manager->refusesObjectObserver(sdk::sdkATonline, "distance");
  manager->refuses(sdk::sdkATonline, "volume", sdk::sdkAOLabel);
  struct Case {
    const char* name;
    bool online;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"temperature", true, {"GetObjectID 0 temperature"}},
      {"distance", true, {"GetObjectID 0 distance", "GetObjectObserver distance"}},
      {"volume",
       true,
       {"GetObjectID 0 volume", "GetObjectObserver volume", "GetStdAttributeObserver volume 1",
        "Attach volume 1 1", "GetStdAttributeObserver volume 3", "Attach volume 3 2",
        "GetStdAttributeObserver volume 5", "Attach volume 5 3", "GetStdAttributeObserver volume 6",
        "Attach volume 6 4", "GetStdAttributeObserver volume 31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = plat::makeObject<CTrendVariable>();
    v->Initialize(owner.get(), c.name, c.online, nullptr);
    manager->clearCalls();
    EXPECT_FALSE(v->Attach(manager.get(), 0));
    EXPECT_EQ(manager->calls(), c.calls);
    manager->clearCalls();
    v->Deattach();
    EXPECT_EQ(manager->calls(), std::vector<std::string>{}) << "not attached: nothing to detach";
  }
}

TEST_F(TrendVariableTest, AnAttachedVariableAttachesOnceAndEnablesEverySlot) {
  const auto v = variable(nullptr, false);
  EXPECT_TRUE(v->Attach(manager.get(), 2));
  EXPECT_EQ(manager->calls().front(), "GetObjectID 1 level") << "offline";
  manager->clearCalls();
  EXPECT_TRUE(v->Attach(manager.get(), 2));
  EXPECT_EQ(manager->calls(), std::vector<std::string>{}) << "asked once";
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(1.5));
  v->ObserverEnable();
  EXPECT_EQ(take(), Heard{"UpdateCurve level"}) << "the value kept, delivered by Enable";
  for (sdk::enumSDKStdAttributeObserver a : {sdk::sdkAOValue, sdk::sdkAOUnit, sdk::sdkAOValidity,
                                             sdk::sdkAOHandling, sdk::sdkAOLabel, sdk::sdkAORanges})
    EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "level", a), 1) << a;
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOUnit, Variant("m"));
  EXPECT_EQ(v->VariableUnit(), "m");
  v->ObserverDisable();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOUnit, Variant("ft"));
  EXPECT_EQ(v->VariableUnit(), "m") << "no updates after the disable";
  v->Deattach();
  EXPECT_TRUE(v->Attach(manager.get(), 2)) << "attaches anew after a detach";
  v->Dispose();
}

TEST_F(TrendVariableTest, TheLabelModuleGivesTheLabelUntilTheObservationEnds) {
  const auto labels = labelModule();
  ASSERT_TRUE(labels);
  manager->label(sdk::sdkATonline, "level", "Level");
  const auto v = variable(labels.get());
  ASSERT_TRUE(v->Attach(manager.get(), 0));
  manager->clearCalls();
  take();
  v->ObserverEnable();
  const std::vector<std::string> calls = manager->calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "Label Attach Trend_level");
  EXPECT_EQ(calls.back(), "Label StartLabelObservation 1 0 level \"\" \"\" 0");
  EXPECT_EQ(take(), Heard{"UpdateCurve level"}) << "the label the observation starts with";
  EXPECT_EQ(v->VariableLabel(), "Level");
  manager->label(sdk::sdkATonline, "level", "F\u00FCllstand");
  EXPECT_EQ(take(), Heard{"UpdateCurve level"});
  EXPECT_EQ(v->VariableLabel(), "F\u00FCllstand");
  manager->label(sdk::sdkATonline, "level", "F\u00FCllstand");
  EXPECT_EQ(take(), Heard{}) << "the same label tells nothing";

  // The end stops the observation (its failure ignored), detaches and lets the module go.
  manager->labelStopFailure(plat::E_FAIL);
  manager->clearCalls();
  v->ObserverDisable();
  const std::vector<std::string> ended = manager->calls();
  ASSERT_GE(ended.size(), 2u);
  EXPECT_EQ(ended[ended.size() - 2], "Label StopObservation 1");
  EXPECT_EQ(ended.back(), "Label Detach 1");
  manager->clearCalls();
  v->ObserverEnable();
  for (const std::string& call : manager->calls())
    EXPECT_EQ(call.rfind("Label", 0), std::string::npos) << call;
  manager->label(sdk::sdkATonline, "level", "Level");
  EXPECT_EQ(v->VariableLabel(), "F\u00FCllstand") << "no label observed any more";
  v->Dispose();
}

TEST_F(TrendVariableTest, AnUpdateAfterTheOwnerWentIsDropped) {
  const auto v = variable();
  ASSERT_TRUE(v->Attach(manager.get(), 0));
  v->ObserverEnable();
  owner = nullptr;
  manager->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(42));
  EXPECT_EQ(heard, Heard{});
  EXPECT_EQ(v->Value().toI4(), 42) << "kept all the same";
  v->Dispose();
}

// Dispose disables and detaches every slot, lets the owner go and leaves nothing registered:
// later pushes reach nobody.
TEST_F(TrendVariableTest, DisposeDisablesAndDetachesEverySlotAndLetsTheOwnerGo) {
  const auto v = variable();
  ASSERT_TRUE(v->Attach(manager.get(), 0));
  v->ObserverEnable();
  manager->clearCalls();
  v->Dispose();
  std::size_t disables = 0, detaches = 0;
  for (const std::string& call : manager->calls()) {
    disables += call.rfind("Disable level", 0) == 0;
    detaches += call.rfind("Detach level", 0) == 0;
  }
  EXPECT_EQ(disables, 6u);
  EXPECT_EQ(detaches, 6u);
  EXPECT_FALSE(v->Available());
  take();
  manager->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(7));
  EXPECT_EQ(heard, Heard{});
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "level", sdk::sdkAOValue), 0);
}

}  // namespace

// The control's disconnection detaches a curve's variable before it disposes it: the dispose
// then asks the manager to disable nothing (the observations are gone) and runs to its end.
TEST(TrendVariableEnd, ADetachedVariableIsDisposedWithoutDisablingWhatIsGone) {
  Heard heard;
  const auto manager = plat::makeObject<RecordingSdkManager>();
  const auto owner = plat::makeObject<trend_tests::RecordingVariableOwner>(heard);
  manager->knows(sdk::sdkATonline, "level");
  const auto v = plat::makeObject<CTrendVariable>();
  v->Initialize(owner.get(), "level", true, nullptr);
  ASSERT_TRUE(v->Attach(manager.get(), 0));
  v->ObserverEnable();
  v->ObserverDisable();
  v->Deattach();
  manager->clearCalls();
  v->Dispose();
  EXPECT_EQ(manager->calls(), std::vector<std::string>{});
  EXPECT_FALSE(v->Available()) << "disposed to its end";
}
