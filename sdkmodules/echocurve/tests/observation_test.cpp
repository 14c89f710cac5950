// The three layers of the variable observation on the SDK manager's double: what an update
// tells the owner, how a variable attaches, and the observation's start and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdkmodules/echocurve/src/observation.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/error_of.h"

namespace {

namespace sdk = SdkTypeCatalog;
using ECHO_CURVE_GUI::clsObservation;
using ECHO_CURVE_GUI::clsVariableObserver;
using plat::Variant;
using testing_support::RecordingSdkManager;

// What the owner heard: "name handle what the variable shows for that handle".
std::string shownFor(const clsVariableObserver& v, sdk::SDKHANDLE h) {
  switch (h) {
    case 1:
      if (v.VariableValue().isEmpty()) return "Empty";
      return v.VariableValue().isArray() ? "array" : v.VariableValue().toText();
    case 2: return v.VariableUnit();
    case 3: return v.VariableValidity() ? "valid" : "invalid";
    case 5: return v.VariableLabel();
    case 6: return std::to_string(v.VariableType());
    case 7: return v.Available() ? "available" : "unavailable";
    default: return "?";
  }
}

class RecordingOwner final
    : public plat::Implements<ECHO_CURVE_GUI::IObservationCB, plat::WeakReferenceable> {
 public:
  void Update(std::string& Name, sdk::SDKHANDLE hObserver, clsVariableObserver& Var) override {
    heard.push_back(Name + " " + std::to_string(hObserver) + " " + shownFor(Var, hObserver));
  }
  std::vector<std::string> take() { return std::exchange(heard, {}); }
  std::vector<std::string> heard;
};

class ObservationTest : public ::testing::Test {
 protected:
  ObservationTest() {
    for (const char* name : {"tag", "descriptor", "echo_list_mode"})
      manager->knows(sdk::sdkATonline, name);
    observation->Init(owner.get());
  }
  ~ObservationTest() override { observation->Dispose(); }
  void begin(std::vector<std::string> names) {
    observation->BeginObservation(manager.get(), names);
  }
  void push(std::string_view name, const Variant& v) {
    manager->push(sdk::sdkATonline, name, sdk::sdkAOValue, v);
  }

  plat::ComPtr<RecordingSdkManager> manager = plat::makeObject<RecordingSdkManager>();
  plat::ComPtr<RecordingOwner> owner = plat::makeObject<RecordingOwner>();
  plat::ComPtr<clsObservation> observation = plat::makeObject<clsObservation>();
};

TEST_F(ObservationTest, AValueIsToldAtItsFirstUpdateAndThenOnlyWhenItChanges) {
  begin({"tag"});
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "tag", sdk::sdkAOValue), 1);
  struct Case {
    Variant value;
    const char* heard;  // nullptr: nothing told
  };
  const Case cases[] = {
      {Variant(), "tag 1 Empty"},  // the first update, equal to the empty value kept
      {Variant(), nullptr},
      {Variant("TANK-1"), "tag 1 TANK-1"},
      {Variant("TANK-1"), nullptr},
      {Variant("tank-1"), "tag 1 tank-1"},  // texts compare exactly
      {Variant(7), "tag 1 7"},
      {Variant(7.0), nullptr},     // the same number of another type
      {Variant::null(), nullptr},  // Null compares neither way; it is kept
      {Variant(7), nullptr},       // against the Null kept: neither way either
      {Variant::array(plat::VT_I4, 0, 2), "tag 1 array"},  // cannot be compared: a change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heard ? c.heard : "nothing");
    push("tag", c.value);
    const std::vector<std::string> heard = owner->take();
    if (c.heard)
      EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    else
      EXPECT_TRUE(heard.empty()) << heard.front();
  }
}

TEST_F(ObservationTest, EachAttributeHandleIsToldAsItsRuleSays) {
  begin({"tag"});
  push("tag", Variant("T"));
  owner->take();
  const plat::ComPtr<clsVariableObserver> v = observation->Variable("tag");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->VariableLabel(), "tag") << "the name until a label arrives";
  EXPECT_FALSE(v->VariableValidity());
  EXPECT_TRUE(v->Available());
  EXPECT_EQ(v->VariableType(), 0);
  EXPECT_EQ(v->ConstantUnit(), "");
  struct Case {
    sdk::SDKHANDLE handle;
    Variant value;
    const char* heard;  // nullptr: nothing told
  };
  const Case cases[] = {
      {3, Variant(0), nullptr},  // not valid, as at the start
      {3, Variant(5), "tag 3 valid"},
      {3, Variant(true), nullptr},
      {3, Variant(false), "tag 3 invalid"},
      {2, Variant(""), nullptr},
      {2, Variant("m"), "tag 2 m"},
      {2, Variant("m"), nullptr},
      {5, Variant("Tag"), "tag 5 Tag"},
      {5, Variant("Tag"), nullptr},
      {6, Variant(0), nullptr},
      {6, Variant(26), "tag 6 26"},
      {7, Variant(true), nullptr},  // available, as at the start
      {7, Variant(0), "tag 7 unavailable"},
      {4, Variant(1), nullptr},        // handling: never
      {8, Variant("0..10"), nullptr},  // ranges: never
      {9, Variant(1), nullptr},
      {0, Variant(1), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.handle) + " " + c.value.toText());
    EXPECT_EQ(v->Update(c.handle, c.value), plat::S_OK);
    const std::vector<std::string> heard = owner->take();
    if (c.heard)
      EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    else
      EXPECT_TRUE(heard.empty()) << heard.front();
  }
  EXPECT_EQ(v->VariableValue().toText(), "T") << "the other handles keep the value";
}

TEST_F(ObservationTest, NamesAreOneKeyWhateverTheirCaseAndATwiceGivenNameAttachesNothing) {
  EXPECT_EQ(testing_support::errorOf([&] { begin({"tag", "descriptor", "TAG"}); }), 457);
  EXPECT_TRUE(manager->calls().empty()) << "the duplicate fails before any attach";
  begin({"Tag", "descriptor"});
  EXPECT_EQ(observation->Count(), 2);
  ASSERT_TRUE(observation->Variable("TAG"));
  EXPECT_EQ(observation->Variable("tAg")->VariableName(), "Tag");
  EXPECT_EQ(manager->calls().front(), "GetObjectID 0 Tag") << "asked for as given, online";
}

TEST_F(ObservationTest, AnUnknownNameStaysUnattachedWhileTheOthersReport) {
  begin({"tag", "no_such_variable", "descriptor"});
  EXPECT_TRUE(observation->Variable("tag")->Attached());
  EXPECT_FALSE(observation->Variable("no_such_variable")->Attached());
  EXPECT_TRUE(observation->Variable("descriptor")->Attached());
  push("tag", Variant("T"));
  push("descriptor", Variant("D"));
  EXPECT_EQ(owner->take(), (std::vector<std::string>{"tag 1 T", "descriptor 1 D"}));
  // In the collection's order: each attached, then each enabled.
  const std::vector<std::string> expected = {
      "GetObjectID 0 tag",
      "GetObjectObserver tag",
      "GetStdAttributeObserver tag 1",
      "Attach tag 1 1",
      "GetObjectID 0 no_such_variable",
      "GetObjectID 0 descriptor",
      "GetObjectObserver descriptor",
      "GetStdAttributeObserver descriptor 1",
      "Attach descriptor 1 1",
      "Enable tag 1",
      "Enable descriptor 1",
  };
  EXPECT_EQ(manager->calls(), expected);
}

TEST_F(ObservationTest, AnAttachAnsweredWithHandleZeroIsRefused) {
  manager->refusesAttach(sdk::sdkATonline, "tag", sdk::sdkAOValue);
  begin({"tag"});
  const plat::ComPtr<clsVariableObserver> v = observation->Variable("tag");
  EXPECT_FALSE(v->Attached());
  manager->clearCalls();
  EXPECT_FALSE(v->Attach(manager.get())) << "tried again: the attribute observer was let go";
  EXPECT_EQ(manager->calls(),
            (std::vector<std::string>{"GetObjectID 0 tag", "GetObjectObserver tag",
                                      "GetStdAttributeObserver tag 1", "Attach tag 1 1"}));
  push("tag", Variant("T"));
  EXPECT_TRUE(owner->take().empty());
  // An attribute the manager does not serve refuses the same way.
  manager->refuses(sdk::sdkATonline, "descriptor", sdk::sdkAOValue);
  const auto d = plat::makeObject<clsVariableObserver>();
  d->Init(observation.get(), "descriptor", true);
  EXPECT_FALSE(d->Attach(manager.get()));
  EXPECT_FALSE(d->Attach(nullptr)) << "no manager: no attach";
}

TEST_F(ObservationTest, AnErrorOfTheSdkObserversAttachGoesToTheCaller) {
  manager->refusesAttach(sdk::sdkATonline, "descriptor", sdk::sdkAOValue, plat::E_FAIL);
  EXPECT_NE(testing_support::errorOf([&] { begin({"tag", "descriptor", "echo_list_mode"}); }), 0);
  EXPECT_TRUE(observation->Variable("tag")->Attached()) << "the one before stays attached";
  EXPECT_FALSE(observation->Variable("echo_list_mode")->Attached()) << "the walk ended";
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "tag", sdk::sdkAOValue), 0) << "nothing enabled";
}

TEST_F(ObservationTest, AVariableAttachesOnceAndDetachesOnlyWhenAttached) {
  const auto v = plat::makeObject<clsVariableObserver>();
  v->Init(observation.get(), "tag", false);
  v->Detach();
  EXPECT_TRUE(manager->calls().empty()) << "not attached: nothing to detach";
  manager->knows(sdk::sdkAToffline, "tag");
  EXPECT_TRUE(v->Attach(manager.get()));
  EXPECT_TRUE(v->Attach(manager.get()));
  EXPECT_EQ(manager->calls(),
            (std::vector<std::string>{"GetObjectID 1 tag", "GetObjectObserver tag",
                                      "GetStdAttributeObserver tag 1", "Attach tag 1 1"}))
      << "offline, and the manager asked once";
  v->Detach();
  v->Detach();
  EXPECT_EQ(manager->calls().back(), "Detach tag 1");
  EXPECT_EQ(manager->calls().size(), 5u);
}

TEST_F(ObservationTest, TheFirstValueUpdateIsNotForgottenAcrossADetachAndANewAttach) {
  begin({"tag"});
  push("tag", Variant("T"));
  EXPECT_EQ(owner->take(), std::vector<std::string>{"tag 1 T"});
  const plat::ComPtr<clsVariableObserver> v = observation->Variable("tag");
  v->ObserverDisable();
  v->Detach();
  ASSERT_TRUE(v->Attach(manager.get()));
  v->ObserverEnable();  // the manager delivers the value it keeps, unchanged
  EXPECT_TRUE(owner->take().empty());
  push("tag", Variant("U"));
  EXPECT_EQ(owner->take(), std::vector<std::string>{"tag 1 U"});
}

TEST_F(ObservationTest, DisposeDisablesAndDetachesAllAndUpdatesStop) {
  begin({"tag", "descriptor"});
  manager->clearCalls();
  observation->Dispose();
  // All disabled, then all detached; then each observer, as it ends with the collection,
  // disables the attribute observer it keeps once more (the manager, detached, refuses).
  EXPECT_EQ(manager->calls(), (std::vector<std::string>{"Disable tag 1", "Disable descriptor 1",
                                                        "Detach tag 1", "Detach descriptor 1",
                                                        "Disable tag 1", "Disable descriptor 1"}));
  EXPECT_EQ(observation->Count(), 0);
  push("tag", Variant("T"));
  EXPECT_TRUE(owner->take().empty());
}

TEST_F(ObservationTest, AnUpdateForANameNoLongerObservedIsDropped) {
  begin({"tag"});
  push("tag", Variant("T"));
  owner->take();
  // A new start replaces the collection; the variable observed before still hears the manager.
  begin({"descriptor"});
  push("tag", Variant("U"));
  EXPECT_TRUE(owner->take().empty());
  push("descriptor", Variant("D"));
  EXPECT_EQ(owner->take(), std::vector<std::string>{"descriptor 1 D"});
}

TEST_F(ObservationTest, AnOwnerThatIsGoneHearsNothing) {
  begin({"tag"});
  owner.reset();
  push("tag", Variant("T"));  // nobody to tell: nothing happens
  EXPECT_EQ(observation->Variable("tag")->VariableValue().toText(), "T");
}

// An SDK attribute observer of the test's own: it records and fails as told, and holds its
// callback without a count, so a variable observer can end while attached.
class FakeAttributeObserver final : public plat::Implements<sdk::ISDKObserver> {
 public:
  plat::HRESULT Attach(sdk::SDKHANDLE h, sdk::ISDKObserverCallback*, sdk::SDKHANDLE* r) override {
    calls.push_back("Attach " + std::to_string(h));
    *r = 41;
    return plat::S_OK;
  }
  plat::HRESULT Enable(sdk::SDKHANDLE h) override { return step("Enable", h); }
  plat::HRESULT Disable(sdk::SDKHANDLE h) override { return step("Disable", h); }
  plat::HRESULT Detach(sdk::SDKHANDLE h) override { return step("Detach", h); }
  plat::HRESULT step(const char* what, sdk::SDKHANDLE h) {
    calls.push_back(what + (" " + std::to_string(h)));
    return failing == what ? plat::E_FAIL : plat::S_OK;
  }
  std::vector<std::string> calls;
  std::string failing;
};
class FakeObjectObserver final
    : public plat::Implements<sdk::ISDKObjectObserver, sdk::ISDKDDObjectID> {
 public:
  plat::HRESULT GetStdAttributeObserver(sdk::enumSDKStdAttributeObserver,
                                        sdk::ISDKObserver** o) override {
    *o = plat::ComPtr<sdk::ISDKObserver>(observer).detach();
    return plat::S_OK;
  }
  plat::ComPtr<FakeAttributeObserver> observer = plat::makeObject<FakeAttributeObserver>();
};
class FakeManager final : public plat::Implements<sdk::ISDKManager> {
 public:
  plat::HRESULT RequestModule(sdk::typeSDKModuleIdentifier, sdk::ISDKAsyncStatus*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT DestroyModule(sdk::typeSDKModuleIdentifier, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT get_DDInformation(sdk::ISDKDDInformation**) override { return plat::E_NOTIMPL; }
  plat::HRESULT GetObjectID(sdk::enumSDKAccessType, std::string_view,
                            sdk::ISDKDDObjectID** r) override {
    *r = plat::ComPtr<sdk::ISDKDDObjectID>(object.get()).detach();
    return plat::S_OK;
  }
  plat::HRESULT GetObjectObserver(sdk::ISDKDDObjectID*, sdk::ISDKObjectObserver** r) override {
    if (objectObserverFails) return plat::E_FAIL;
    *r = plat::ComPtr<sdk::ISDKObjectObserver>(object.get()).detach();
    return plat::S_OK;
  }
  plat::HRESULT CreateCommunicationObject(sdk::ISDKCommServer**) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT get_DDProcessing(sdk::ISDKDDProcessing**) override { return plat::E_NOTIMPL; }
  plat::ComPtr<FakeObjectObserver> object = plat::makeObject<FakeObjectObserver>();
  bool objectObserverFails = false;
};

TEST(VariableObserverEnd, AVariableObserverThatEndsDisablesAndDetachesIgnoringErrors) {
  const auto manager = plat::makeObject<FakeManager>();
  FakeAttributeObserver& sdkObserver = *manager->object->observer;
  {
    auto v = plat::makeObject<clsVariableObserver>();
    ASSERT_TRUE(v->Attach(manager.get()));
    v->ObserverEnable();
    sdkObserver.failing = "Disable";
  }
  EXPECT_EQ(sdkObserver.calls,
            (std::vector<std::string>{"Attach 1", "Enable 41", "Disable 41", "Detach 41"}));
}

TEST(VariableObserverEnd, ErrorsOfEnableDisableAndDetachGoToTheCaller) {
  for (const char* failing : {"Enable", "Disable", "Detach"}) {
    SCOPED_TRACE(failing);
    const auto manager = plat::makeObject<FakeManager>();
    auto v = plat::makeObject<clsVariableObserver>();
    ASSERT_TRUE(v->Attach(manager.get()));
    manager->object->observer->failing = failing;
    const std::string which(failing);
    EXPECT_NE(testing_support::errorOf([&] {
                if (which == "Enable") v->ObserverEnable();
                if (which == "Disable") v->ObserverDisable();
                if (which == "Detach") v->Detach();
              }),
              0);
    manager->object->observer->failing.clear();
    plat::ignoreErrors([&] { v->Detach(); });
  }
  // A failing object observer request is no attach, and passes nothing on.
  const auto manager = plat::makeObject<FakeManager>();
  manager->objectObserverFails = true;
  auto v = plat::makeObject<clsVariableObserver>();
  EXPECT_FALSE(v->Attach(manager.get()));
}

}  // namespace
