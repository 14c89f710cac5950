// The scripted SDK manager of the tests: what its modules' side hands out and answers from the
// script, and the record of every call in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/sdk/sdk_module_map.h"
#include "platform/win/win.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"

namespace {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using testing_support::RecordingSdkManager;
using Calls = std::vector<std::string>;
namespace sdk = SdkTypeCatalog;

// Every put on a status object, in order: "Status 5", "Result True", "ErrorInformation ...".
class PutsStatus final : public plat::Implements<sdk::ISDKAsyncStatus> {
 public:
  HRESULT get_OwnerData(Variant* v) override { return get(v, Variant()); }
  HRESULT put_OwnerData(const Variant&) override { return plat::S_OK; }
  HRESULT get_Status(sdk::enumSDKAsyncStatus* v) override {
    *v = status;
    return plat::S_OK;
  }
  HRESULT put_Status(sdk::enumSDKAsyncStatus v) override {
    status = v;
    puts.push_back("Status " + std::to_string(v));
    return plat::S_OK;
  }
  HRESULT get_ErrorInformation(std::string* v) override {
    v->clear();
    return plat::S_OK;
  }
  HRESULT put_ErrorInformation(std::string_view v) override {
    puts.push_back("ErrorInformation " + std::string(v));
    return plat::S_OK;
  }
  HRESULT get_WorkerData(Variant* v) override { return get(v, Variant()); }
  HRESULT put_WorkerData(const Variant&) override { return plat::S_OK; }
  HRESULT get_Result(Variant* v) override { return get(v, result); }
  HRESULT put_Result(const Variant& v) override {
    result = v;
    puts.push_back(v.isObject() ? "Result object"
                   : v.vt() == plat::VT_EMPTY
                       ? "Result Empty"
                       : std::string("Result ") + (v.toBool() ? "True" : "False"));
    return plat::S_OK;
  }
  sdk::enumSDKAsyncStatus status = sdk::sdkASInitialized;
  Variant result;
  Calls puts;

 private:
  static HRESULT get(Variant* out, const Variant& v) {
    *out = v;
    return plat::S_OK;
  }
};

class KeepingCallback final : public plat::Implements<sdk::ISDKObserverCallback> {
 public:
  HRESULT Update(sdk::SDKHANDLE h, const Variant& v) override {
    updates.push_back(std::to_string(h) + " " + v.toText());
    return plat::S_OK;
  }
  Calls updates;
};

class KeepingLabels final : public plat::Implements<sdk::ISDKLabelModuleCB> {
 public:
  HRESULT ReleaseLabelModule() override { return plat::S_OK; }
  HRESULT Update(sdk::SDKHANDLE h, std::string_view label) override {
    updates.push_back(std::to_string(h) + " " + std::string(label));
    return plat::S_OK;
  }
  Calls updates;
};

class SdkManagerDouble : public ::testing::Test {
 protected:
  ComPtr<sdk::ISDKManager> manager() {
    return ComPtr<sdk::ISDKManager>(static_cast<sdk::ISDKManager*>(double_.get()));
  }
  ComPtr<sdk::ISDKObserver> observer(sdk::enumSDKAccessType access, std::string_view name,
                                     sdk::enumSDKStdAttributeObserver attribute) {
    ComPtr<sdk::ISDKDDObjectID> id;
    EXPECT_EQ(manager()->GetObjectID(access, name, id.put()), plat::S_OK);
    ComPtr<sdk::ISDKObjectObserver> objects;
    EXPECT_EQ(manager()->GetObjectObserver(id.get(), objects.put()), plat::S_OK);
    ComPtr<sdk::ISDKObserver> out;
    if (objects) objects->GetStdAttributeObserver(attribute, out.put());
    return out;
  }
  ComPtr<RecordingSdkManager> double_ = plat::makeObject<RecordingSdkManager>();
};

TEST_F(SdkManagerDouble, KnowsTheNamesOfItsScriptAndDeliversThePushedValuesToEnabledObservers) {
  double_->knows(sdk::sdkATonline, "level");
  double_->refuses(sdk::sdkATonline, "level", sdk::sdkAORanges);
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(1.5));
  ComPtr<sdk::ISDKDDObjectID> unknown;
  EXPECT_EQ(manager()->GetObjectID(sdk::sdkAToffline, "level", unknown.put()), plat::E_INVALIDARG)
      << "known for the online data set only";
  EXPECT_FALSE(unknown);
  EXPECT_FALSE(observer(sdk::sdkATonline, "level", sdk::sdkAORanges)) << "refused";

  ComPtr<sdk::ISDKObserver> value = observer(sdk::sdkATonline, "level", sdk::sdkAOValue);
  ASSERT_TRUE(value);
  auto callback = plat::makeObject<KeepingCallback>();
  sdk::SDKHANDLE h = 0;
  ASSERT_EQ(value->Attach(7, callback.get(), &h), plat::S_OK);
  EXPECT_EQ(h, 1);
  EXPECT_TRUE(callback->updates.empty()) << "attached, not enabled";
  ASSERT_EQ(value->Enable(h), plat::S_OK);
  EXPECT_EQ(callback->updates, (Calls{"7 1.5"})) << "the value kept, inside Enable";
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(2.5));
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOUnit, Variant("m"));
  EXPECT_EQ(callback->updates, (Calls{"7 1.5", "7 2.5"})) << "its own attribute only";
  EXPECT_EQ(double_->enabled(sdk::sdkATonline, "level", sdk::sdkAOValue), 1);
  ASSERT_EQ(value->Disable(h), plat::S_OK);
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(3.5));
  EXPECT_EQ(callback->updates.size(), 2u) << "disabled";
  EXPECT_EQ(value->Detach(h), plat::S_OK);
  EXPECT_EQ(value->Detach(h), plat::E_INVALIDARG);

  EXPECT_EQ(double_->calls(),
            (Calls{"GetObjectID 1 level", "GetObjectID 0 level", "GetObjectObserver level",
                   "GetStdAttributeObserver level 7", "GetObjectID 0 level",
                   "GetObjectObserver level", "GetStdAttributeObserver level 1", "Attach level 1 7",
                   "Enable level 1", "Disable level 1", "Detach level 1", "Detach level 1"}));
}

// Enable's delivery as the test sets it: inside the call, or later on the thread's loop, with
// the value kept then, to a registration still enabled.
TEST_F(SdkManagerDouble, DeliversOnEnableInsideTheCallOrLater) {
  testing_support::ScopedManualClock clock;
  double_->knows(sdk::sdkATonline, "level");
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(1.5));
  double_->enableDelivers(40);
  ComPtr<sdk::ISDKObserver> value = observer(sdk::sdkATonline, "level", sdk::sdkAOValue);
  auto callback = plat::makeObject<KeepingCallback>();
  sdk::SDKHANDLE first = 0, second = 0;
  ASSERT_EQ(value->Attach(7, callback.get(), &first), plat::S_OK);
  ASSERT_EQ(value->Attach(8, callback.get(), &second), plat::S_OK);
  ASSERT_EQ(value->Enable(first), plat::S_OK);
  ASSERT_EQ(value->Enable(second), plat::S_OK);
  EXPECT_TRUE(callback->updates.empty()) << "not inside Enable";
  ASSERT_EQ(value->Disable(second), plat::S_OK);
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(2.5));
  plat::pumpMessagesFor(30);
  EXPECT_EQ(callback->updates, (Calls{"7 2.5"})) << "the push; the delivery waits";
  plat::pumpMessagesFor(20);
  EXPECT_EQ(callback->updates, (Calls{"7 2.5", "7 2.5"})) << "the value kept, to the enabled";
  double_->enableDelivers(std::nullopt);
  ASSERT_EQ(value->Enable(second), plat::S_OK);
  EXPECT_EQ(callback->updates.back(), "8 2.5") << "inside the call again";
}

TEST_F(SdkManagerDouble, RefusesTheAttachesItsScriptRefuses) {
  double_->knows(sdk::sdkATonline, "level");
  double_->refusesAttach(sdk::sdkATonline, "level", sdk::sdkAOValue);
  double_->refusesAttach(sdk::sdkATonline, "level", sdk::sdkAOUnit, plat::E_FAIL);
  auto callback = plat::makeObject<KeepingCallback>();
  sdk::SDKHANDLE h = 5;
  EXPECT_EQ(observer(sdk::sdkATonline, "level", sdk::sdkAOValue)->Attach(1, callback.get(), &h),
            plat::S_OK);
  EXPECT_EQ(h, 0) << "refused with the handle 0";
  h = 5;
  EXPECT_EQ(observer(sdk::sdkATonline, "level", sdk::sdkAOUnit)->Attach(2, callback.get(), &h),
            plat::E_FAIL);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(observer(sdk::sdkATonline, "level", sdk::sdkAOLabel)->Attach(3, callback.get(), &h),
            plat::S_OK);
  EXPECT_EQ(h, 1) << "another attribute attaches";
  double_->push(sdk::sdkATonline, "level", sdk::sdkAOValue, Variant(1.0));
  EXPECT_EQ(double_->enabled(sdk::sdkATonline, "level", sdk::sdkAOValue), 0);
}

TEST_F(SdkManagerDouble, RecordsTheDDProcessingAndEndsItsWritesAsScripted) {
  double_->knows(sdk::sdkATonline, "menu");
  double_->knows(sdk::sdkATonline, "level");
  ComPtr<sdk::ISDKDDObjectID> menu, level;
  manager()->GetObjectID(sdk::sdkATonline, "menu", menu.put());
  manager()->GetObjectID(sdk::sdkATonline, "level", level.put());
  ComPtr<sdk::ISDKDDProcessing> processing;
  ASSERT_EQ(manager()->get_DDProcessing(processing.put()), plat::S_OK);
  double_->clearCalls();

  const struct Case {
    RecordingSdkManager::Ending ending;
    Calls puts;         // inside the call
    Calls afterFinish;  // after finishProcessing(false)
  } cases[] = {
      {RecordingSdkManager::Ending::AtOnce,
       {"Result True", "Status 5"},
       {"Result True", "Status 5"}},
      {RecordingSdkManager::Ending::Failed,
       {"ErrorInformation The write failed", "Result False", "Status 5"},
       {"ErrorInformation The write failed", "Result False", "Status 5"}},
      {RecordingSdkManager::Ending::OnCall,
       {"Status 2"},
       {"Status 2", "ErrorInformation The write failed", "Result False", "Status 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    double_->processingEnds(c.ending);
    auto status = plat::makeObject<PutsStatus>();
    ASSERT_EQ(processing->ExecuteMenuObject(menu.get(), level.get(), Variant(2.5), status.get()),
              plat::S_OK);
    EXPECT_EQ(status->puts, c.puts);
    EXPECT_EQ(double_->finishProcessing(false), c.ending == RecordingSdkManager::Ending::OnCall);
    EXPECT_EQ(status->puts, c.afterFinish);
    EXPECT_EQ(double_->processingWaiting(), 0u);
  }
  auto status = plat::makeObject<PutsStatus>();
  processing->StartMenu(menu.get(), status.get());
  processing->EnterMenuObject(menu.get(), level.get(), nullptr);
  processing->ExecuteMenuObject(nullptr, level.get(), Variant(), nullptr);
  processing->ExitMenuObject(menu.get(), level.get(), nullptr);
  processing->ExitMenu(menu.get(), nullptr);
  EXPECT_EQ(status->puts, (Calls{"Result True", "Status 5"}));
  EXPECT_EQ(double_->calls(),
            (Calls{"ExecuteMenuObject menu level 2.5", "ExecuteMenuObject menu level 2.5",
                   "ExecuteMenuObject menu level 2.5", "StartMenu menu",
                   "EnterMenuObject menu level", "ExecuteMenuObject Nothing level Empty",
                   "ExitMenuObject menu level", "ExitMenu menu"}));
}

TEST_F(SdkManagerDouble, HandsOutItsModulesInformationAnswersAndLabels) {
  auto module = plat::makeObject<KeepingCallback>();
  double_->module("TestBO", ComPtr<plat::Unknown>(module.get()));
  auto found = plat::makeObject<PutsStatus>();
  EXPECT_EQ(manager()->RequestModule("TestBO", found.get()), plat::S_OK);
  EXPECT_EQ(found->puts, (Calls{"Result object", "Status 5"}));
  EXPECT_TRUE(plat::sameObject(found->result.objectPtr(), module.get()));
  // A module delivered later: the request keeps its status object until the test delivers.
  double_->moduleLater("LaterBO");
  auto later = plat::makeObject<PutsStatus>();
  EXPECT_EQ(manager()->RequestModule("LaterBO", later.get()), plat::S_OK);
  EXPECT_TRUE(later->puts.empty());
  EXPECT_EQ(double_->deliverModule("LaterBO", ComPtr<plat::Unknown>(module.get())), 1u);
  EXPECT_EQ(later->puts, (Calls{"Result object", "Status 5"}));
  EXPECT_EQ(double_->deliverModule("LaterBO", ComPtr<plat::Unknown>(module.get())), 0u)
      << "each request is answered once";
  auto missing = plat::makeObject<PutsStatus>();
  EXPECT_EQ(manager()->RequestModule("Other", missing.get()), plat::E_INVALIDARG);
  EXPECT_EQ(missing->puts, (Calls{"ErrorInformation No module is known by the identifier: Other",
                                  "Result Empty", "Status -1"}));

  double_->dataPath("/data/VXRHCRV56E50202");
  double_->languageIdentifier("de");
  ComPtr<sdk::ISDKDDInformation> information;
  ASSERT_EQ(manager()->get_DDInformation(information.put()), plat::S_OK);
  std::string path, language;
  information->get_DataPath(&path);
  information->get_LanguageIdentifier(&language);
  EXPECT_EQ(path, "/data/VXRHCRV56E50202");
  EXPECT_EQ(language, "de");

  auto user = plat::query<sdk::ISDKUserInteraction>(double_);
  ASSERT_TRUE(user);
  double_->messageBoxAnswer(sdk::sdkMBBno);
  sdk::enumSDKMessageBoxButton pressed{};
  user->MessageBox("Trend", "Save?", sdk::sdkMBTquestion, sdk::sdkMBBGyesnocancel, sdk::sdkMBByes,
                   &pressed);
  EXPECT_EQ(pressed, sdk::sdkMBBno);
  user->MessageBox("Trend", "Done", sdk::sdkMBTinformation, sdk::sdkMBBGok, sdk::sdkMBBok,
                   &pressed);
  EXPECT_EQ(pressed, sdk::sdkMBBok) << "OK once the answers run out";
  double_->privateDialogs(true);
  std::int16_t enabled = 0;
  user->PrivateDialogEnabled(&enabled);
  EXPECT_EQ(enabled, -1);
  ComPtr<sdk::ISDKCommServer> server;
  EXPECT_EQ(manager()->CreateCommunicationObject(server.put()), plat::E_FAIL) << "none given";

  double_->label(sdk::sdkATonline, "level", "Level");
  auto status = plat::makeObject<PutsStatus>();
  ASSERT_EQ(manager()->RequestModule(VXRHSDKCRVH__000INTERNALLib::kLabelModuleId, status.get()),
            plat::S_OK);
  auto labels = plat::query<sdk::ISDKLabelModule>(status->result.objectPtr());
  ASSERT_TRUE(labels);
  auto client = plat::makeObject<KeepingLabels>();
  sdk::SDKHANDLE handle = 0;
  ASSERT_EQ(labels->Attach(client.get(), "GUI", &handle), plat::S_OK);
  std::int32_t observation = 0, answer = -1;
  labels->StartLabelObservation(handle, sdk::sdkATonline, "level", "", "", 12, &observation,
                                &answer);
  EXPECT_EQ(answer, 0);
  labels->StartLabelObservation(handle, sdk::sdkATonline, "volume", "", "", 13, &observation,
                                &answer);
  EXPECT_EQ(answer, 1) << "no label for the name";
  double_->label(sdk::sdkATonline, "level", "Füllstand");
  labels->Detach(handle);
  double_->label(sdk::sdkATonline, "level", "Level");
  EXPECT_EQ(client->updates, (Calls{"12 Level", "12 Füllstand"}));

  EXPECT_EQ(double_->calls(),
            (Calls{"RequestModule TestBO", "RequestModule LaterBO", "RequestModule Other",
                   "DDInformation", "MessageBox Trend Save? 3 6 6", "MessageBox Trend Done 1 0 1",
                   "PrivateDialogEnabled", "CreateCommunicationObject", "RequestModule LabelModule",
                   "Label Attach GUI", "Label StartLabelObservation 1 0 level \"\" \"\" 12",
                   "Label StartLabelObservation 1 0 volume \"\" \"\" 13", "Label Detach 1"}));
}

}  // namespace
