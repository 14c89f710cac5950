// The save-to-file business object through the tests' scripted SDK manager: its client table,
// variable requests (what is observed, when the answer comes and to whom), DD methods and their
// completion, its members as an SDK module and a status object, and its registration.
#include "platform/registry/registry.h"
#include "sdkmodules/stfbo/tests/stfbo_fixture.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace stfbo_tests {
namespace {

using Manager = testing_support::RecordingSdkManager;
constexpr std::string_view kIdentifier = TKCRVSTFBOLibrary::kProgId;
constexpr sdk::enumSDKAccessType kOnline = sdk::sdkATonline;
constexpr sdk::enumSDKAccessType kOffline = sdk::sdkAToffline;

class SaveToFileObject : public ::testing::Test {
 protected:
  SaveToFileObject() {
    registerProgramServers();
    bo_ = plat::createObject<TKCRVSTFBOLibrary::IBO>(TKCRVSTFBOLibrary::kProgId);
    module_ = plat::query<sdk::ISDKModule>(bo_);
    status_ = plat::query<sdk::ISDKAsyncStatus>(bo_);
    for (auto access : {kOnline, kOffline})
      for (const char* name : {"tag", "EventsFound", "__VXR__CRV_History_Read_Method"})
        manager_->knows(access, name);
  }
  ~SaveToFileObject() override {
    if (module_) module_->Disconnect();
  }
  void initialize() {
    ASSERT_EQ(module_->Initialize(kIdentifier, 0, "", manager_.get()), plat::S_OK);
  }
  std::int32_t attach(RecordingClient* c) {
    std::int32_t h = -7;
    EXPECT_EQ(bo_->Attach(c, &h), plat::S_OK);
    return h;
  }
  std::int32_t detach(std::int32_t h) {
    std::int32_t r = -7;
    EXPECT_EQ(bo_->Detach(h, &r), plat::S_OK);
    return r;
  }
  void request(std::int32_t h, std::string_view name, std::int32_t online = 1) {
    std::int32_t r = -7;
    ASSERT_EQ(bo_->GetVariable(h, online, name, &r), plat::S_OK);
    EXPECT_EQ(r, -7) << "never written";
  }
  // The value, unit and type of a variable as the manager holds them; its availability.
  void variable(sdk::enumSDKAccessType access, const std::string& name, const Variant& value) {
    manager_->push(access, name, sdk::sdkAOValue, value);
    manager_->push(access, name, sdk::sdkAOUnit, Variant("m"));
    manager_->push(access, name, sdk::sdkAOType, Variant(std::int32_t{10}));
  }
  void available(sdk::enumSDKAccessType access, const std::string& name, const Variant& v) {
    manager_->push(access, name, sdk::sdkAOAvailable, v);
  }
  Lines calls() {
    Lines out = manager_->calls();
    manager_->clearCalls();
    return out;
  }
  std::int16_t execute(std::string_view method, RecordingClient* c) {
    std::int16_t r = 7;
    EXPECT_EQ(bo_->ExecuteMethod(method, c, &r), plat::S_OK);
    return r;
  }

  ComPtr<Manager> manager_ = plat::makeObject<Manager>();
  ComPtr<TKCRVSTFBOLibrary::IBO> bo_;
  ComPtr<sdk::ISDKModule> module_;
  ComPtr<sdk::ISDKAsyncStatus> status_;
};

// ---- the client table -----------------------------------------------------------------------

TEST_F(SaveToFileObject, FiveHundredSlotsEachTheFirstFree) {
  initialize();
  auto c = plat::makeObject<RecordingClient>();
  for (std::int32_t i = 0; i < 500; ++i) ASSERT_EQ(attach(c.get()), i);
  EXPECT_EQ(attach(c.get()), -1) << "the 501st";
  EXPECT_EQ(detach(7), 7);
  EXPECT_EQ(detach(7), -1) << "a free slot";
  for (std::int32_t bogus : {-1, 500}) EXPECT_EQ(detach(bogus), -1) << bogus;
  EXPECT_EQ(attach(c.get()), 7);
  std::int32_t h = 0;
  EXPECT_EQ(bo_->Attach(nullptr, &h), plat::E_POINTER);
  EXPECT_EQ(bo_->Attach(c.get(), nullptr), plat::E_POINTER);
  EXPECT_EQ(bo_->Detach(1, nullptr), plat::E_POINTER);
  // Initialize starts from an empty table.
  initialize();
  EXPECT_EQ(attach(c.get()), 0);
}

// ---- requests -------------------------------------------------------------------------------

// A request observes value, unit, availability, type and extended items (no validity) with
// their entries as handles, enables them value, unit, type, items, availability, and answers
// once, with an empty validity, when the variable is available and its value, unit and type
// have come; then its observers are disabled.
TEST_F(SaveToFileObject, ARequestIsAnsweredOnceTheVariableIsAvailable) {
  initialize();
  auto c = plat::makeObject<RecordingClient>();
  const std::int32_t h = attach(c.get());
  variable(kOffline, "tag", Variant("TT-1"));
  calls();
  request(h, "tag", 0);
  EXPECT_EQ(
      calls(),
      (Lines{"GetObjectID 1 tag", "GetObjectObserver tag", "GetStdAttributeObserver tag 9",
             "Attach tag 9 4", "GetStdAttributeObserver tag 3", "Attach tag 3 2",
             "GetStdAttributeObserver tag 14", "Attach tag 14 5", "GetStdAttributeObserver tag 13",
             "Attach tag 13 6", "GetStdAttributeObserver tag 1", "Attach tag 1 1", "Enable tag 1",
             "Enable tag 3", "Enable tag 13", "Enable tag 9", "Enable tag 14"}));
  EXPECT_TRUE(c->lines.empty()) << "no availability yet";
  available(kOffline, "tag", Variant(std::int32_t{1}));
  EXPECT_EQ(c->lines, Lines{"Variable tag - 'TT-1' 'm' I4:10 -"});
  EXPECT_EQ(calls(), (Lines{"Disable tag 1", "Disable tag 3", "Disable tag 13", "Disable tag 9",
                            "Disable tag 14"}));
  manager_->push(kOffline, "tag", sdk::sdkAOValue, Variant("TT-2"));
  EXPECT_EQ(c->lines.size(), 1u);
}

// An availability whose first 16 bits are 0 is no availability: the request waits; so does a
// request whose type has not come.
TEST_F(SaveToFileObject, AnUnavailableVariableGetsNoAnswer) {
  const struct Case {
    Variant availability;
    bool answered;
  } cases[] = {
      {Variant(std::int32_t{0}), false},       {Variant(false), false},
      {Variant(std::int32_t{0x10000}), false}, {Variant(), false},
      {Variant(std::int32_t{1}), true},        {Variant(true), true},
      {Variant(std::int16_t{-2}), true},
  };
  initialize();
  auto c = plat::makeObject<RecordingClient>();
  std::int32_t h = attach(c.get());
  variable(kOnline, "tag", Variant("TT-1"));
  for (const Case& k : cases) {
    SCOPED_TRACE(shownValue(k.availability));
    c->lines.clear();
    available(kOnline, "tag", k.availability);
    request(h, "tag");
    EXPECT_EQ(c->lines.size(), k.answered ? 1u : 0u);
    // The client goes and comes again: a request left waiting ends with it.
    detach(h);
    h = attach(c.get());
  }
  c->lines.clear();
  manager_->push(kOnline, "EventsFound", sdk::sdkAOValue, Variant(std::int32_t{3}));
  manager_->push(kOnline, "EventsFound", sdk::sdkAOUnit, Variant(""));
  available(kOnline, "EventsFound", Variant(std::int32_t{1}));
  request(h, "EventsFound");
  EXPECT_TRUE(c->lines.empty()) << "no type";
  manager_->push(kOnline, "EventsFound", sdk::sdkAOType, Variant(std::int32_t{7}));
  EXPECT_EQ(c->lines, Lines{"Variable EventsFound - I4:3 '' I4:7 -"});
}

// GetVariableExt makes its callback the slot's first: on a free slot it is kept and nothing is
// answered; on an attached one the new callback hears the answer. A handle outside the table is
// refused.
TEST_F(SaveToFileObject, GetVariableExtReplacesTheSlotsCallback) {
  initialize();
  auto first = plat::makeObject<RecordingClient>(), second = plat::makeObject<RecordingClient>();
  variable(kOnline, "tag", Variant("TT-1"));
  available(kOnline, "tag", Variant(std::int32_t{1}));
  std::int32_t r = -7;
  ASSERT_EQ(bo_->GetVariableExt(3, plat::VARIANT_TRUE, "tag", second.get(), &r), plat::S_OK);
  EXPECT_EQ(r, -7);
  EXPECT_TRUE(second->lines.empty()) << "a free slot hears nothing";
  const std::int32_t h = attach(first.get());
  ASSERT_EQ(bo_->GetVariableExt(h, plat::VARIANT_TRUE, "tag", second.get(), &r), plat::S_OK);
  EXPECT_TRUE(first->lines.empty());
  EXPECT_EQ(second->lines, Lines{"Variable tag - 'TT-1' 'm' I4:10 -"});
  for (std::int32_t bogus : {-1, 500})
    EXPECT_EQ(bo_->GetVariableExt(bogus, 0, "tag", second.get(), &r), plat::E_INVALIDARG);
  EXPECT_EQ(bo_->GetVariableExt(h, 0, "tag", second.get(), nullptr), plat::E_POINTER);
  EXPECT_EQ(bo_->GetVariable(h, 0, "tag", nullptr), plat::E_POINTER);
}

// A request takes over from a running one: the one before is let go with its observers, so its
// variable's later values reach nobody; the new one is answered to its own client.
TEST_F(SaveToFileObject, ARequestTakesOverARunningOne) {
  initialize();
  auto a = plat::makeObject<RecordingClient>(), b = plat::makeObject<RecordingClient>();
  const std::int32_t x = attach(a.get()), y = attach(b.get());
  variable(kOnline, "tag", Variant("TT-1"));
  request(x, "tag");
  calls();
  variable(kOnline, "EventsFound", Variant(std::int32_t{3}));
  request(y, "EventsFound");
  const Lines took = calls();
  EXPECT_EQ(std::count_if(took.begin(), took.end(),
                          [](const std::string& l) { return l.starts_with("Detach tag "); }),
            5);
  available(kOnline, "tag", Variant(std::int32_t{1}));
  EXPECT_TRUE(a->lines.empty());
  EXPECT_TRUE(b->lines.empty());
  available(kOnline, "EventsFound", Variant(std::int32_t{1}));
  EXPECT_EQ(b->lines, Lines{"Variable EventsFound - I4:3 'm' I4:10 -"});
  EXPECT_TRUE(a->lines.empty());
}

// Detach of the request's owner ends the request with its observers; of another client it
// leaves the request running.
TEST_F(SaveToFileObject, DetachOfTheOwnerEndsTheRequest) {
  initialize();
  auto a = plat::makeObject<RecordingClient>(), b = plat::makeObject<RecordingClient>();
  const std::int32_t x = attach(a.get()), y = attach(b.get());
  request(x, "tag");
  calls();
  EXPECT_EQ(detach(y), y);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(detach(x), x);
  EXPECT_EQ(calls(), (Lines{"Disable tag 1", "Disable tag 3", "Disable tag 13", "Disable tag 9",
                            "Disable tag 14", "Detach tag 1", "Detach tag 3", "Detach tag 9",
                            "Detach tag 14", "Detach tag 13"}));
  EXPECT_EQ(manager_->enabled(kOnline, "tag", sdk::sdkAOValue), 0);
}

// An unknown name observes nothing and is never answered; the next request is served.
TEST_F(SaveToFileObject, AnUnknownNameIsNeverAnswered) {
  initialize();
  auto c = plat::makeObject<RecordingClient>();
  const std::int32_t h = attach(c.get());
  calls();
  request(h, "no_such_variable");
  EXPECT_EQ(calls(), Lines{"GetObjectID 0 no_such_variable"});
  variable(kOnline, "tag", Variant("TT-1"));
  available(kOnline, "tag", Variant(std::int32_t{1}));
  request(h, "tag");
  EXPECT_EQ(c->lines.size(), 1u);
}

// ---- DD methods -----------------------------------------------------------------------------

// A method runs through the manager's DD processing with the object's own status; its end with
// sdkASDone calls the pending callback once with the manager's result; sdkASDoneSynchronous calls
// nothing, and the next method's callback replaces the one that waits.
TEST_F(SaveToFileObject, AMethodEndsWithDone) {
  initialize();
  manager_->processingEnds(Manager::Ending::OnCall);
  auto first = plat::makeObject<RecordingClient>(), second = plat::makeObject<RecordingClient>();
  calls();
  EXPECT_EQ(execute("__VXR__CRV_History_Read_Method", first.get()), plat::VARIANT_TRUE);
  EXPECT_EQ(calls(), (Lines{"GetObjectID 0 __VXR__CRV_History_Read_Method",
                            "ExecuteMenuObject Nothing __VXR__CRV_History_Read_Method Empty"}));
  Variant result;
  ASSERT_EQ(status_->get_Result(&result), plat::S_OK);
  EXPECT_EQ(shownValue(result), "I2:0");
  sdk::enumSDKAsyncStatus now = sdk::sdkASInitialized;
  ASSERT_EQ(status_->get_Status(&now), plat::S_OK);
  EXPECT_EQ(now, sdk::sdkASRunning) << "as the manager put it";
  ASSERT_TRUE(manager_->finishProcessing(true));
  EXPECT_EQ(first->lines, Lines{"Method True"});
  ASSERT_EQ(status_->put_Status(sdk::sdkASDone), plat::S_OK);
  EXPECT_EQ(first->lines.size(), 1u) << "the callback was let go";

  // Other ends call nothing; the callback waits until the next method replaces it.
  for (auto end : {sdk::sdkASDoneSynchronous, sdk::sdkASError, sdk::sdkASBreakByCallee}) {
    SCOPED_TRACE(end);
    EXPECT_EQ(execute("__VXR__CRV_History_Read_Method", first.get()), plat::VARIANT_TRUE);
    ASSERT_EQ(status_->put_Result(Variant(std::int32_t{9})), plat::S_OK);
    ASSERT_EQ(status_->put_Status(end), plat::S_OK);
    EXPECT_EQ(first->lines.size(), 1u);
  }
  EXPECT_EQ(execute("__VXR__CRV_History_Read_Method", second.get()), plat::VARIANT_TRUE);
  ASSERT_EQ(status_->put_Result(Variant(false)), plat::S_OK);
  ASSERT_EQ(status_->put_Status(sdk::sdkASDone), plat::S_OK);
  EXPECT_EQ(second->lines, Lines{"Method False"});
  EXPECT_EQ(first->lines.size(), 1u);
  // A manager that ends the method inside the call.
  manager_->processingEnds(Manager::Ending::AtOnce);
  EXPECT_EQ(execute("__VXR__CRV_History_Read_Method", second.get()), plat::VARIANT_TRUE);
  EXPECT_EQ(second->lines, (Lines{"Method False", "Method True"}));
}

// A method whose identifier the manager does not give, or without a manager, is not started.
TEST_F(SaveToFileObject, AMethodThatCannotStart) {
  auto c = plat::makeObject<RecordingClient>();
  EXPECT_EQ(execute("__VXR__CRV_History_Read_Method", c.get()), plat::VARIANT_FALSE)
      << "before Initialize";
  initialize();
  calls();
  EXPECT_EQ(execute("no_such_method", c.get()), plat::VARIANT_FALSE);
  EXPECT_EQ(calls(), Lines{"GetObjectID 0 no_such_method"});
  EXPECT_EQ(bo_->ExecuteMethod("__VXR__CRV_History_Read_Method", c.get(), nullptr),
            plat::E_POINTER);
  EXPECT_TRUE(c->lines.empty());
}

// The status object keeps Status and Result; it takes ErrorInformation and answers none;
// OwnerData and WorkerData are not served.
TEST_F(SaveToFileObject, ItsStatusObject) {
  std::string text = "kept";
  EXPECT_EQ(status_->put_ErrorInformation("failed"), plat::S_OK);
  EXPECT_EQ(status_->get_ErrorInformation(&text), plat::S_OK);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(status_->get_ErrorInformation(nullptr), plat::E_POINTER);
  Variant v;
  EXPECT_EQ(status_->put_OwnerData(Variant(1)), plat::E_NOTIMPL);
  EXPECT_EQ(status_->get_OwnerData(&v), plat::E_NOTIMPL);
  EXPECT_EQ(status_->get_OwnerData(nullptr), plat::E_POINTER);
  EXPECT_EQ(status_->put_WorkerData(Variant(1)), plat::E_NOTIMPL);
  EXPECT_EQ(status_->get_WorkerData(&v), plat::E_NOTIMPL);
  EXPECT_EQ(status_->get_WorkerData(nullptr), plat::E_POINTER);
  EXPECT_EQ(status_->put_Status(sdk::sdkASRunning), plat::S_OK);
  sdk::enumSDKAsyncStatus now = sdk::sdkASInitialized;
  EXPECT_EQ(status_->get_Status(&now), plat::S_OK);
  EXPECT_EQ(now, sdk::sdkASRunning);
  EXPECT_EQ(status_->get_Status(nullptr), plat::E_POINTER);
  EXPECT_EQ(status_->put_Result(Variant("r")), plat::S_OK);
  EXPECT_EQ(status_->get_Result(&v), plat::S_OK);
  EXPECT_EQ(shownValue(v), "'r'");
  EXPECT_EQ(status_->get_Result(nullptr), plat::E_POINTER);
}

// ---- the SDK module -------------------------------------------------------------------------

TEST_F(SaveToFileObject, TheModuleMembers) {
  auto& m = *module_;
  EXPECT_EQ(m.Initialize(kIdentifier, 0, "", nullptr), plat::E_FAIL);
  initialize();
  auto c = plat::makeObject<RecordingClient>();
  attach(c.get());
  std::int32_t r = 9;
  EXPECT_EQ(m.QueryDisconnect(&r), plat::S_OK);
  EXPECT_EQ(r, sdk::sdkQDRDisconnectPrepared) << "whatever is attached";
  r = 9;
  for (std::string_view other : {"tkcrvstfbolibrary.tkcrvstfbo", "", "TKCRVCOMMONBOLibrary"}) {
    EXPECT_EQ(m.QueryDestroyModule(other, &r), plat::S_OK);
    EXPECT_EQ(r, 9) << other;
  }
  EXPECT_EQ(m.QueryDestroyModule(kIdentifier, &r), plat::S_OK);
  EXPECT_EQ(r, sdk::sdkQDRDisconnectPrepared);
  EXPECT_EQ(m.QueryDestroyModule(kIdentifier, nullptr), plat::E_POINTER);
  EXPECT_EQ(m.QueryDisconnect(nullptr), plat::E_POINTER);
  EXPECT_EQ(m.OnConnectionStatusChange("HART", sdk::sdkCSConnected), plat::E_NOTIMPL);
  std::int16_t b = 9;
  Variant v;
  EXPECT_EQ(m.OnIdle(1, &b), plat::S_OK);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(m.OnIdle(1, nullptr), plat::E_POINTER);
  EXPECT_EQ(m.LockGUI(), plat::E_NOTIMPL);
  EXPECT_EQ(m.UnlockGUI(), plat::E_NOTIMPL);
  EXPECT_EQ(m.SetPersistentData(Variant(1)), plat::E_NOTIMPL);
  EXPECT_EQ(m.OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(m.OnFdtPrint("<FDT/>", &b), plat::E_NOTIMPL);
  EXPECT_EQ(m.OnFdtPrint("<FDT/>", nullptr), plat::E_POINTER);
  EXPECT_EQ(m.OnPrint(Variant(1), 0, &b), plat::E_NOTIMPL);
  EXPECT_EQ(m.OnPrint(Variant(1), 0, nullptr), plat::E_POINTER);
  EXPECT_EQ(m.GetPersistentData(&v), plat::E_NOTIMPL);
  EXPECT_EQ(m.GetPersistentData(nullptr), plat::E_POINTER);
  EXPECT_EQ(m.GetModuleKey(&v), plat::E_NOTIMPL);
  EXPECT_EQ(m.GetModuleKey(nullptr), plat::E_POINTER);
}

// Disconnect ends the running request with its observers, frees every slot and lets the
// pending method's callback go.
TEST_F(SaveToFileObject, DisconnectEndsTheUse) {
  initialize();
  manager_->processingEnds(Manager::Ending::OnCall);
  auto c = plat::makeObject<RecordingClient>();
  const std::int32_t h = attach(c.get());
  request(h, "tag");
  execute("__VXR__CRV_History_Read_Method", c.get());
  calls();
  ASSERT_EQ(module_->Disconnect(), plat::S_OK);
  const Lines ended = calls();
  EXPECT_EQ(std::count_if(ended.begin(), ended.end(),
                          [](const std::string& l) { return l.starts_with("Detach tag "); }),
            5);
  EXPECT_EQ(manager_->enabled(kOnline, "tag", sdk::sdkAOValue), 0);
  EXPECT_EQ(detach(h), -1) << "the slot is free";
  ASSERT_TRUE(manager_->finishProcessing(true));
  EXPECT_TRUE(c->lines.empty());
}

TEST(SaveToFileObjectRegistration, ItsClassProgIdsAndTypeLibrary) {
  registerProgramServers();
  const std::string clsid = "{0F9C5587-2593-47AD-914B-E4A0CB8BB004}";
  for (std::string_view progId :
       {"TKCRVSTFBOLibrary.TKCRVSTFBO", "TKCRVSTFBOLibrary.TKCRVSTFBO.1"}) {
    SCOPED_TRACE(progId);
    EXPECT_EQ(plat::clsidFromProgId(progId).value_or(plat::Clsid{}).toString(), clsid);
    EXPECT_EQ(plat::registry().readString("HKEY_CLASSES_ROOT\\" + std::string(progId), ""),
              "TKCRVSTFBO Class");
  }
  const std::string key = "HKEY_CLASSES_ROOT\\CLSID\\" + clsid;
  EXPECT_EQ(plat::registry().readString(key, ""), "TKCRVSTFBO Class");
  EXPECT_EQ(plat::registry().readString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(plat::registry().readString(
                "HKEY_CLASSES_ROOT\\TypeLib\\{CD3516D7-7ECF-41FD-B2C2-F1567999938C}", ""),
            "TKCRVSTFBO");
  EXPECT_EQ(TKCRVSTFBOLibrary::IBO::iid.toString(), "{0299CEA7-D390-4004-9177-3FCF7FF2F2DC}");
  EXPECT_EQ(TKCRVSTFBOLibrary::ICRVBOSTFCallback::iid.toString(),
            "{95CA6FAD-177F-4349-AB4E-8286C09C8775}");
}

}  // namespace
}  // namespace stfbo_tests
