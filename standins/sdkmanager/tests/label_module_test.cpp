// The manager's label module on a Vireo 3x R2 instance: labels of DD items delivered when the
// observation starts and whenever the label the driver computes changes, in the language asked
// for, an end to them, unknown items, and the release that tells every client.
#include "interfaces/sdk/sdk_module_map.h"
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

namespace sdk = SdkTypeCatalog;
using Lines = std::vector<std::string>;

// A client of the label module: "<handle> <label>" for each label, "Released" at the end.
class LabelClient final : public plat::Implements<sdk::ISDKLabelModuleCB> {
 public:
  plat::HRESULT ReleaseLabelModule() override {
    told.push_back("Released");
    return plat::S_OK;
  }
  plat::HRESULT Update(sdk::SDKHANDLE hHandle, std::string_view label) override {
    told.push_back(std::to_string(hHandle) + " " + std::string(label));
    return plat::S_OK;
  }
  Lines told;
};

class LabelModule : public SdkManagerTest {
 protected:
  void SetUp() override {
    instance();
    auto status = plat::makeObject<RecordingStatus>();
    ASSERT_EQ(manager()->RequestModule(VXRHSDKCRVH__000INTERNALLib::kLabelModuleId, status.get()),
              plat::S_OK);
    labels_ = plat::query<sdk::ISDKLabelModule>(status->result.objectPtr());
    ASSERT_TRUE(labels_) << "handed out by RequestModule";
    ASSERT_EQ(labels_->Attach(client_.get(), "Trend_level", &handle_), plat::S_OK);
  }
  void TearDown() override { labels_ = nullptr; }

  // Starts an observation; answers lReturn, the observation's handle in observation.
  std::int32_t start(std::string_view item, std::string_view language, std::int32_t handle,
                     std::int32_t& observation, sdk::enumSDKAccessType access = sdkAToffline) {
    std::int32_t answer = -1;
    EXPECT_EQ(labels_->StartLabelObservation(handle_, access, item, language, "scope", handle,
                                             &observation, &answer),
              plat::S_OK);
    return answer;
  }

  ComPtr<sdk::ISDKLabelModule> labels_;
  ComPtr<LabelClient> client_ = plat::makeObject<LabelClient>();
  sdk::SDKHANDLE handle_ = 0;
};

TEST_F(LabelModule, ALabelComesAtOnceAndAgainWhenTheDriverComputesAnotherUntilTheObservationEnds) {
  EXPECT_EQ(handle_, 1);
  std::int32_t observation = 0;
  store(sdkAToffline, "primary_variable_code", Variant(std::int32_t{0}));
  pump();
  ASSERT_EQ(start("pv_digital_value", "", 42, observation), 0);
  EXPECT_NE(observation, 0);
  EXPECT_EQ(client_->told, Lines{"42 Level"}) << "inside the call";
  store(sdkAToffline, "primary_variable_code", Variant(std::int32_t{1}));
  pump();
  EXPECT_EQ(client_->told, (Lines{"42 Level", "42 Volume"}));
  store(sdkAToffline, "damping", Variant(4.5));
  pump();
  EXPECT_EQ(client_->told.size(), 2u) << "a change elsewhere leaves the label as it was";
  ASSERT_EQ(labels_->StopObservation(observation), plat::S_OK);
  store(sdkAToffline, "primary_variable_code", Variant(std::int32_t{2}));
  pump();
  EXPECT_EQ(client_->told.size(), 2u) << "nothing after the observation ended";
  EXPECT_EQ(labels_->StopObservation(observation), plat::E_INVALIDARG);
}

TEST_F(LabelModule, TheLabelIsThePartOfTheLanguageAskedForOrOfTheDtms) {
  const struct Case {
    const char* item;
    const char* language;
    const char* label;
  } cases[] = {
      {"device_id_lcl", "de", "Geräte-ID"},
      {"device_id_lcl", "fr", "Id app"},
      {"device_id_lcl", "", "Dev id"},  // the DTM's language, English
      {"device_setup_menu", "", "Device Setup"},
  };
  std::int32_t handle = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.language);
    std::int32_t observation = 0;
    ASSERT_EQ(start(c.item, c.language, ++handle, observation), 0);
    EXPECT_EQ(client_->told.back(), std::to_string(handle) + " " + c.label);
  }
  FDT::FdtBool taken = 0;
  ASSERT_EQ(dtm->SetLanguage(1031, &taken), plat::S_OK);
  std::int32_t observation = 0;
  ASSERT_EQ(start("device_id_lcl", "", 99, observation), 0);
  EXPECT_EQ(client_->told.back(), "99 Geräte-ID") << "the DTM's language now";
}

TEST_F(LabelModule, AnUnknownItemOrClientAnswersOne) {
  const std::size_t told = client_->told.size();
  std::int32_t observation = 5;
  EXPECT_EQ(start("no_such_item", "", 1, observation), 1);
  EXPECT_EQ(observation, 0);
  EXPECT_EQ(start("damping", "", 1, observation, static_cast<sdk::enumSDKAccessType>(7)), 1)
      << "no such data set";
  std::int32_t answer = 0;
  EXPECT_EQ(
      labels_->StartLabelObservation(99, sdkAToffline, "damping", "", "", 1, &observation, &answer),
      plat::S_OK);
  EXPECT_EQ(answer, 1) << "a client that never attached";
  EXPECT_EQ(client_->told.size(), told);
  sdk::SDKHANDLE none = 7;
  EXPECT_EQ(labels_->Attach(nullptr, "x", &none), plat::E_POINTER);
  EXPECT_EQ(none, 0);
}

TEST_F(LabelModule, DetachEndsTheClientsObservationsAndTheReleaseTellsEveryClient) {
  auto second = plat::makeObject<LabelClient>();
  sdk::SDKHANDLE other = 0;
  ASSERT_EQ(labels_->Attach(second.get(), "GUI", &other), plat::S_OK);
  EXPECT_EQ(other, 2);
  std::int32_t observation = 0, answer = -1;
  ASSERT_EQ(labels_->StartLabelObservation(other, sdkAToffline, "pv_digital_value", "", "", 3,
                                           &observation, &answer),
            plat::S_OK);
  ASSERT_EQ(labels_->Detach(other), plat::S_OK);
  store(sdkAToffline, "primary_variable_code", Variant(std::int32_t{3}));
  pump();
  ASSERT_EQ(second->told.size(), 1u) << "nothing after Detach";
  EXPECT_EQ(labels_->Detach(other), plat::E_INVALIDARG);

  start("pv_digital_value", "", 4, observation);
  auto internal = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(manager());
  ASSERT_EQ(internal->ReleaseDtm(), plat::S_OK);
  EXPECT_EQ(client_->told.back(), "Released");
  EXPECT_EQ(second->told.size(), 1u) << "a client detached before is not told";
}

}  // namespace
}  // namespace sdk_manager_tests
