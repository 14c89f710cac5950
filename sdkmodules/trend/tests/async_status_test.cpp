// The status objects of the trend module's requests: the five properties kept as written, and
// the label-module request's status handing itself to its owner when its result is written.
#include "sdkmodules/trend/src/async_status.h"

#include <gtest/gtest.h>

#include <string>

#include "interfaces/sdk/sdk_module_map.h"
#include "sdkmodules/trend/tests/trend_test_doubles.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace {

namespace sdk = SdkTypeCatalog;
using CRVHARTSDKTrend2::clsSDKAsyncStatus;
using CRVHARTSDKTrend2::clsSDKLMAsyncStatus;
using plat::Variant;
using trend_tests::Heard;

Variant asOwner(const plat::ComPtr<trend_tests::RecordingTrendControl>& control) {
  return Variant::dispatch(plat::ComPtr<plat::Unknown>(control->identity()));
}

// Every property answers what was written, a value written by reference as the value it
// referred to and an object as that object, in both status objects.
TEST(TrendStatusObjects, EachPropertyAnswersWhatWasWritten) {
  Heard heard;
  auto control = plat::makeObject<trend_tests::RecordingTrendControl>(heard);
  const plat::ComPtr<sdk::ISDKAsyncStatus> statuses[] = {plat::makeObject<clsSDKAsyncStatus>(),
                                                         plat::makeObject<clsSDKLMAsyncStatus>()};
  for (const auto& status : statuses) {
    Variant v;
    sdk::enumSDKAsyncStatus state = sdk::sdkASDone;
    std::string text = "x";
    ASSERT_EQ(status->get_OwnerData(&v), plat::S_OK);
    EXPECT_TRUE(v.isEmpty());
    status->get_Status(&state);
    EXPECT_EQ(state, 0);
    status->get_ErrorInformation(&text);
    EXPECT_EQ(text, "");

    status->put_OwnerData(asOwner(control));
    status->get_OwnerData(&v);
    EXPECT_EQ(v.objectPtr(), control->identity()) << "the object itself";
    Variant referred(std::string("worker"));
    status->put_WorkerData(Variant::byRef(&referred));
    referred = Variant(1);
    status->get_WorkerData(&v);
    EXPECT_EQ(v.toText(), "worker") << "the value, not the reference";
    status->put_Status(sdk::sdkASRunning);
    status->get_Status(&state);
    EXPECT_EQ(state, sdk::sdkASRunning);
    status->put_ErrorInformation("No module");
    status->get_ErrorInformation(&text);
    EXPECT_EQ(text, "No module");
    EXPECT_EQ(status->put_Result(Variant(-1)), plat::S_OK);
    status->get_Result(&v);
    EXPECT_EQ(v.toI4(), -1);
    EXPECT_EQ(status->get_Result(nullptr), plat::E_POINTER);
  }
  EXPECT_EQ(heard, (Heard{"SetLabelModuleRef -1"})) << "only the label-module request's status";
}

TEST(TrendStatusObjects, WritingTheResultHandsTheLabelRequestsStatusToItsOwner) {
  Heard heard;
  auto control = plat::makeObject<trend_tests::RecordingTrendControl>(heard);
  auto status = plat::makeObject<clsSDKLMAsyncStatus>();
  status->put_Result(Variant(1));
  EXPECT_EQ(heard, Heard{}) << "no owner yet";
  status->put_OwnerData(Variant("no control"));
  EXPECT_EQ(status->put_Result(Variant(2)), plat::S_OK);
  EXPECT_EQ(heard, Heard{}) << "owner data that is no trend control";
  status->put_OwnerData(asOwner(control));
  status->put_Result(Variant(3));
  status->put_Result(Variant());
  EXPECT_EQ(heard, (Heard{"SetLabelModuleRef 3", "SetLabelModuleRef Empty"}));
  EXPECT_EQ(status->ISDKAsyncStatus_Result().isEmpty(), true);

  // A failure of the owner goes back to the writer, the result stored all the same.
  control->failLabelModuleRef(5);
  const plat::HRESULT hr = status->put_Result(Variant(4));
  EXPECT_EQ(plat::numberFromHresult(hr), 5);
  EXPECT_EQ(status->ISDKAsyncStatus_Result().toI4(), 4);
}

// The request the control makes: the manager's label module arrives in the status object's
// result, and the owner reads it from there.
TEST(TrendStatusObjects, TheManagersLabelModuleReachesTheOwnerThroughTheStatus) {
  Heard heard;
  auto control = plat::makeObject<trend_tests::RecordingTrendControl>(heard);
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  auto status = plat::makeObject<clsSDKLMAsyncStatus>();
  status->put_OwnerData(asOwner(control));
  manager->RequestModule(VXRHSDKCRVH__000INTERNALLib::kLabelModuleId, status.get());
  EXPECT_EQ(heard, Heard{"SetLabelModuleRef object"});
  EXPECT_TRUE(plat::query<sdk::ISDKLabelModule>(status->ISDKAsyncStatus_Result().objectPtr()));
}

}  // namespace
