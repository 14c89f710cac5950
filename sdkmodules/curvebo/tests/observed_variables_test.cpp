// The observed variables of both builds through the tests' scripted SDK manager: a save-module
// client's variable requests (what is observed in which order, when the result comes and to
// whom), the units variable's code to the echo curve clients (and when each build observes it),
// and the tank views' pushes.
#include "platform/win/win.h"
#include "sdkmodules/curvebo/tests/curve_fixture.h"

namespace curve_bo_tests {
namespace {

using Manager = testing_support::RecordingSdkManager;
constexpr sdk::enumSDKAccessType kOnline = sdk::sdkATonline;
constexpr sdk::enumSDKAccessType kOffline = sdk::sdkAToffline;

// The test configuration with the tank view's variables: the level in percent of its range,
// or (probe) the probe length.
std::string tankConfiguration(bool probe) {
  std::string text(kTestConfiguration);
  text.insert(text.rfind("</Config>"),
              std::string(probe ? "<ProbeLengthVariable>probe_length</ProbeLengthVariable>"
                                : "<LevelRangeVariable>percent_range</LevelRangeVariable>") +
                  "<DigitalValueVariable>level</DigitalValueVariable>"
                  "<DigitalUnitVariable>level_units</DigitalUnitVariable>"
                  "<PrimaryVariableCodeVariable>primary_variable_code"
                  "</PrimaryVariableCodeVariable>");
  return text;
}

template <class B>
class ObservedVariables : public CurveBoTest<B> {
 public:
  ObservedVariables() {
    for (auto access : {kOnline, kOffline})
      for (const char* name : {"tag", "descriptor", "message", "level_units", "percent_range",
                               "level", "probe_length", "primary_variable_code"})
        this->manager_->knows(access, name);
  }
  // The value, unit, type and availability of a variable in a data set, as the manager holds
  // them.
  void variable(sdk::enumSDKAccessType access, const std::string& name, const Variant& value,
                std::int32_t available = 1) {
    this->manager_->push(access, name, sdk::sdkAOValue, value);
    this->manager_->push(access, name, sdk::sdkAOUnit, Variant("m"));
    this->manager_->push(access, name, sdk::sdkAOType, Variant(std::int32_t{26}));
    this->manager_->push(access, name, sdk::sdkAOAvailable, Variant(available));
  }
  std::int32_t request(std::int32_t h, std::string_view name, std::int32_t online = 1) {
    std::int32_t r = -7;
    EXPECT_EQ(this->bo_->GetVariable(h, online, name, &r), plat::S_OK);
    return r;
  }
  void update(sdk::SDKHANDLE handle, const Variant& value) {
    auto observer = plat::query<sdk::ISDKObserverCallback>(this->bo_);
    ASSERT_EQ(observer->Update(handle, value), plat::S_OK);
  }
  // The manager's calls since the last look, then forgotten.
  Lines calls() {
    Lines out = this->manager_->calls();
    this->manager_->clearCalls();
    return out;
  }
  // The calls of a kind ("Enable", "Detach", ...) among the manager's calls since the last look.
  Lines callsOf(std::string_view kind) {
    Lines out;
    for (const std::string& c : calls())
      if (c.starts_with(std::string(kind) + " ")) out.push_back(c);
    return out;
  }
  // Whether a request of a new client is taken now (no request runs); the client goes again.
  bool takesRequests() {
    auto c = this->client();
    const std::int32_t h = this->attachSave(c.get());
    const bool taken = request(h, "descriptor") == 1;
    request(h, "");
    this->bo_->DetachSaveModule(h);
    return taken;
  }
  std::int32_t attachTank(typename CurveBoTest<B>::Client* c) {
    std::int32_t h = -7;
    EXPECT_EQ(this->bo_->AttachTankView(c, &h), plat::S_OK);
    return h;
  }
};
TYPED_TEST_SUITE(ObservedVariables, BothBuilds, BuildName);

// ---- observing ------------------------------------------------------------------------------

// A request observes its variable in the data set asked for: the attribute observers in the
// order extended items, unit, availability, type, validity, value, each attached with its entry
// as the handle, then enabled value, unit, availability, type, items, validity.
TYPED_TEST(ObservedVariables, ARequestAttachesSixObserversInTheirOrder) {
  this->initialize();
  auto c = this->client();
  const std::int32_t h = this->attachSave(c.get());
  this->calls();
  EXPECT_EQ(this->request(h, "tag", 0), 1);
  EXPECT_EQ(this->calls(), (Lines{"GetObjectID 1 tag",
                                  "GetObjectObserver tag",
                                  "GetStdAttributeObserver tag 9",
                                  "Attach tag 9 4",
                                  "GetStdAttributeObserver tag 3",
                                  "Attach tag 3 2",
                                  "GetStdAttributeObserver tag 14",
                                  "Attach tag 14 5",
                                  "GetStdAttributeObserver tag 13",
                                  "Attach tag 13 6",
                                  "GetStdAttributeObserver tag 5",
                                  "Attach tag 5 3",
                                  "GetStdAttributeObserver tag 1",
                                  "Attach tag 1 1",
                                  "Enable tag 1",
                                  "Enable tag 3",
                                  "Enable tag 14",
                                  "Enable tag 13",
                                  "Enable tag 9",
                                  "Enable tag 5"}));
}

// An attribute the manager does not observe (no observer, or an attach answering the handle 0)
// is left out; the others are kept and the result still comes.
TYPED_TEST(ObservedVariables, AnAttributeRefusedLeavesTheOthers) {
  const struct Case {
    const char* name;
    bool noObserver;
    sdk::enumSDKStdAttributeObserver attribute;
    const char* heard;
  } cases[] = {
      {"tag", false, sdk::sdkAOUnit, "Variable tag 'TT-1' '' I4:26 -"},
      {"descriptor", false, sdk::sdkAOValidity, "Variable descriptor 'TT-1' 'm' I4:26 -"},
      {"message", true, sdk::sdkAOType, "Variable message 'TT-1' 'm' - -"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    this->initialize();
    if (k.noObserver)
      this->manager_->refuses(kOnline, k.name, k.attribute);
    else
      this->manager_->refusesAttach(kOnline, k.name, k.attribute);
    auto c = this->client();
    const std::int32_t h = this->attachSave(c.get());
    this->variable(kOnline, k.name, Variant("TT-1"), 0);
    this->calls();
    EXPECT_EQ(this->request(h, k.name), 1);
    const Lines enabled = this->callsOf("Enable");
    EXPECT_EQ(enabled.size(), 5u);
    EXPECT_EQ(std::count(enabled.begin(), enabled.end(),
                         "Enable " + std::string(k.name) + " " + std::to_string(k.attribute)),
              0);
    this->manager_->push(kOnline, k.name, sdk::sdkAOAvailable, Variant(std::int32_t{1}));
    EXPECT_EQ(c->lines, Lines{k.heard});
  }
}

// A name the manager does not know detaches what the request's entries held and answers -1;
// the next request is taken.
TYPED_TEST(ObservedVariables, AnUnknownNameDetachesTheEntriesAndAnswersMinusOne) {
  this->initialize();
  auto c = this->client();
  const std::int32_t h = this->attachSave(c.get());
  ASSERT_EQ(this->request(h, "tag"), 1);
  this->calls();
  EXPECT_EQ(this->request(h, "no_such_variable"), -1);
  const Lines calls = this->calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& l) { return l.starts_with("Detach tag "); }),
            6);
  EXPECT_EQ(calls.back(), "GetObjectID 0 no_such_variable");
  EXPECT_TRUE(this->takesRequests());
}

// ---- requests -------------------------------------------------------------------------------

// One request at a time: another client's running request answers 0, the next one after the
// delivery 1; the result goes to its own client only.
TYPED_TEST(ObservedVariables, OneRequestRunsAtATime) {
  this->initialize();
  auto first = this->client(), second = this->client();
  const std::int32_t a = this->attachSave(first.get()), b = this->attachSave(second.get());
  this->variable(kOnline, "tag", Variant("TT-1"), 0);
  ASSERT_EQ(this->request(a, "tag"), 1);
  EXPECT_EQ(this->request(b, "descriptor"), 0);
  EXPECT_EQ(this->request(-1, "descriptor"), 0) << "a negative handle";
  this->manager_->push(kOnline, "tag", sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  EXPECT_EQ(first->lines, Lines{"Variable tag 'TT-1' 'm' I4:26 -"});
  EXPECT_EQ(this->request(b, "descriptor"), 1);
  EXPECT_TRUE(second->lines.empty());
  this->variable(kOnline, "descriptor", Variant("Tank 3"));
  EXPECT_EQ(second->lines, Lines{"Variable descriptor 'Tank 3' 'm' I4:26 -"});
  EXPECT_EQ(first->lines.size(), 1u);
}

// Offline the first availability ends the request, available or not; online only an available
// one does. The manager delivers inside Enable or later on the loop.
TYPED_TEST(ObservedVariables, AnOfflineRequestEndsWithTheFirstAvailability) {
  const struct Case {
    std::int32_t online, available;
    bool later;
    bool ends;
  } cases[] = {
      {0, 0, false, true},  {0, 1, false, true}, {0, 0, true, true},
      {1, 0, false, false}, {1, 1, false, true}, {1, 1, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.online) + " " + std::to_string(k.available) +
                 (k.later ? " later" : " inside Enable"));
    this->initialize();
    this->manager_->enableDelivers(k.later ? std::optional<std::uint32_t>(50) : std::nullopt);
    auto c = this->client();
    const std::int32_t h = this->attachSave(c.get());
    this->variable(k.online ? kOnline : kOffline, "tag", Variant("TT-1"), k.available);
    ASSERT_EQ(this->request(h, "tag", k.online), 1);
    if (k.later) {
      EXPECT_TRUE(c->lines.empty());
      plat::pumpMessagesFor(100);
    }
    EXPECT_EQ(c->lines.size(), k.ends ? 1u : 0u);
    EXPECT_EQ(this->takesRequests(), k.ends);
    if (k.ends) {
      EXPECT_TRUE(c->lines.front().starts_with("Variable tag 'TT-1' 'm'")) << c->lines.front();
      // Its observers no longer deliver.
      this->manager_->push(k.online ? kOnline : kOffline, "tag", sdk::sdkAOValue, Variant("x"));
      EXPECT_EQ(c->lines.size(), 1u);
    }
    this->manager_->enableDelivers(std::nullopt);
    this->bo_->DetachSaveModule(h);
  }
}

// A validity of 0 ends the request as invalid; the next request starts valid again and
// delivers its value, without the type of the one before.
TYPED_TEST(ObservedVariables, AnInvalidVariableAndTheRequestAfterIt) {
  this->initialize();
  auto c = this->client();
  const std::int32_t h = this->attachSave(c.get());
  this->variable(kOnline, "tag", Variant("TT-1"), 0);
  this->manager_->push(kOnline, "tag", sdk::sdkAOValidity, Variant(false));
  ASSERT_EQ(this->request(h, "tag"), 1);
  EXPECT_EQ(c->lines, Lines{"Invalid tag"});
  this->manager_->push(kOnline, "descriptor", sdk::sdkAOValue, Variant("Tank 3"));
  ASSERT_EQ(this->request(h, "descriptor"), 1);
  this->manager_->push(kOnline, "descriptor", sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  EXPECT_EQ(c->lines, (Lines{"Invalid tag", "Variable descriptor 'Tank 3' '' - -"}));
}

// A text arrives with its NULs as blanks; the items as they came.
TYPED_TEST(ObservedVariables, NulsInATextArriveAsBlanks) {
  this->initialize();
  auto c = this->client();
  const std::int32_t h = this->attachSave(c.get());
  Variant items = Variant::array(plat::VT_BSTR, 0, 2);
  items.arrayForWrite().put(0, Variant("0:off"));
  items.arrayForWrite().put(1, Variant("1:on"));
  this->manager_->push(kOnline, "tag", sdk::sdkAOExtValidEnumItems, items);
  this->variable(kOnline, "tag", Variant(std::string("ab\0c", 4)), 0);
  ASSERT_EQ(this->request(h, "tag"), 1);
  this->manager_->push(kOnline, "tag", sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  EXPECT_EQ(c->lines, Lines{"Variable tag 'ab c' 'm' I4:26 ['0:off','1:on']"});
}

// An empty id stops: the caller's running request ends with its observers; with no request
// running the request's entries are let go; another client's running request stays.
TYPED_TEST(ObservedVariables, AnEmptyIdStops) {
  this->initialize();
  auto c = this->client(), other = this->client();
  const std::int32_t h = this->attachSave(c.get()), o = this->attachSave(other.get());
  ASSERT_EQ(this->request(h, "tag"), 1);
  this->calls();
  EXPECT_EQ(this->request(o, ""), 1);
  EXPECT_TRUE(this->calls().empty()) << "another client's request runs on";
  EXPECT_EQ(this->request(h, ""), 1);
  const Lines stopped = this->calls();
  EXPECT_EQ(std::count_if(stopped.begin(), stopped.end(),
                          [](const std::string& l) { return l.starts_with("Disable tag "); }),
            6);
  EXPECT_EQ(std::count_if(stopped.begin(), stopped.end(),
                          [](const std::string& l) { return l.starts_with("Detach tag "); }),
            6);
  this->variable(kOnline, "tag", Variant("TT-1"));
  EXPECT_TRUE(c->lines.empty());
  // A delivered request's observers stay attached (disabled) until the client stops.
  this->variable(kOnline, "descriptor", Variant("Tank 3"));
  ASSERT_EQ(this->request(o, "descriptor"), 1);
  ASSERT_EQ(other->lines.size(), 1u);
  this->calls();
  EXPECT_EQ(this->request(o, ""), 1);
  EXPECT_EQ(this->callsOf("Detach").size(), 6u);
}

// DetachSaveModule of the request's owner disables and detaches its observers; of another
// client it leaves them.
TYPED_TEST(ObservedVariables, DetachingTheOwnerEndsItsRequest) {
  this->initialize();
  auto c = this->client(), other = this->client();
  const std::int32_t h = this->attachSave(c.get()), o = this->attachSave(other.get());
  ASSERT_EQ(this->request(h, "tag"), 1);
  this->calls();
  ASSERT_EQ(this->bo_->DetachSaveModule(o), plat::S_OK);
  EXPECT_TRUE(this->calls().empty());
  ASSERT_EQ(this->bo_->DetachSaveModule(h), plat::S_OK);
  const Lines detached = this->calls();
  ASSERT_EQ(detached.size(), 12u);
  EXPECT_EQ(detached.front(), "Disable tag 1");
  EXPECT_EQ(detached.back(), "Detach tag 13");
  EXPECT_EQ(this->manager_->enabled(kOnline, "tag", sdk::sdkAOValue), 0);
  EXPECT_TRUE(this->takesRequests());
}

// Without a configuration in the HART form a request would never be delivered: it is refused.
TYPED_TEST(ObservedVariables, ARequestNeedsTheHartForm) {
  for (const char* text : {"<Config><FFRecords/></Config>", "<Config/>", "not a configuration"}) {
    SCOPED_TRACE(text);
    this->configuration(text);
    this->initialize();
    auto c = this->client();
    const std::int32_t h = this->attachSave(c.get());
    this->calls();
    EXPECT_EQ(this->request(h, "tag"), -1);
    EXPECT_TRUE(this->calls().empty());
  }
}

// ---- units ----------------------------------------------------------------------------------

// The units code goes to every echo curve client when it arrives as a 4-byte integer; any other
// form leaves it. The digital unit's update tells the units code too.
TYPED_TEST(ObservedVariables, TheUnitsCodeGoesToEveryEchoClient) {
  this->initialize();
  auto a = this->client(), b = this->client(), save = this->client();
  this->attach(a.get());
  this->attach(b.get());
  this->attachSave(save.get());
  a->lines.clear();
  b->lines.clear();
  const struct Case {
    Variant value;
    bool told;
  } cases[] = {
      {Variant(std::int32_t{47}), true},
      {Variant(std::int16_t{47}), false},
      {Variant(std::uint16_t{47}), false},
      {Variant("47"), false},
      {Variant(47.0), false},
      {Variant(std::int32_t{45}), true},
  };
  Lines heard;
  for (const Case& k : cases) {
    this->update(0, k.value);
    if (k.told) heard.push_back("Units " + std::to_string(k.value.toI4()));
  }
  EXPECT_EQ(a->lines, heard);
  EXPECT_EQ(b->lines, heard);
  EXPECT_TRUE(save->lines.empty());
  this->update(10, Variant(std::int32_t{44}));
  EXPECT_EQ(a->lines.back(), "Units 45") << "the units code, not the digital unit's";
}

// When each build observes the units variable: the common build from every connection to the
// disconnection, the radar build from an Initialize that comes when it is online already, until
// the disconnecting.
TYPED_TEST(ObservedVariables, TheUnitsObservationStartsAndEnds) {
  enum Event { Init, Online, Connected, Disconnecting, Disconnected };
  const struct Case {
    std::vector<Event> events;
    Lines common, radar;  // what the units observation did, in order
  } cases[] = {
      {{Init, Connected}, {"Attach", "Enable"}, {}},
      {{Init, Connected, Disconnecting}, {"Attach", "Enable"}, {}},
      {{Init, Connected, Disconnecting, Disconnected},
       {"Attach", "Enable", "Disable", "Detach"},
       {}},
      {{Init, Connected, Init}, {"Attach", "Enable"}, {"Attach", "Enable"}},
      {{Online, Init}, {}, {"Attach", "Enable"}},
      {{Online, Init, Disconnecting}, {}, {"Attach", "Enable", "Disable", "Detach"}},
      {{Online, Init, Disconnected}, {}, {"Attach", "Enable", "Disable", "Detach"}},
      {{Init, Connected, Connected}, {"Attach", "Enable", "Detach", "Attach", "Enable"}, {}},
  };
  for (const Case& k : cases) {
    auto bo = plat::createObject<typename TypeParam::Interface>(TypeParam::kProgId);
    auto module = plat::query<sdk::ISDKModule>(bo);
    this->manager_->clearCalls();
    std::string trace;
    for (Event e : k.events) {
      trace += std::to_string(e) + " ";
      switch (e) {
        case Init:
          module->Initialize(TypeParam::kModuleIdentifier, 0, "", this->manager_.get());
          break;
        case Online: bo->SetOnlineStatus(1); break;
        case Connected: module->OnConnectionStatusChange("HART", sdk::sdkCSConnected); break;
        case Disconnecting:
          module->OnConnectionStatusChange("HART", sdk::sdkCSDisconnecting);
          break;
        case Disconnected: module->OnConnectionStatusChange("HART", sdk::sdkCSDisconnected); break;
      }
    }
    SCOPED_TRACE(trace);
    Lines did;
    for (const std::string& c : this->manager_->calls())
      for (const char* kind : {"Attach", "Enable", "Disable", "Detach"})
        if (c == std::string(kind) + " level_units 1" + (c.starts_with("Attach") ? " 0" : ""))
          did.push_back(kind);
    EXPECT_EQ(did, TypeParam::kRadar ? k.radar : k.common);
    module->Disconnect();
  }
}

// ---- tank views -----------------------------------------------------------------------------

// The first tank view observes the tank variables online; the pushes carry the level in percent
// of its range with its unit, the primary variable code and the digital value with its unit.
TYPED_TEST(ObservedVariables, ATankViewHearsTheLevelTheCodeAndTheDigitalValue) {
  this->configuration(tankConfiguration(false));
  this->initialize();
  this->manager_->push(kOnline, "percent_range", sdk::sdkAOValue, Variant(35.5f));
  this->manager_->push(kOnline, "percent_range", sdk::sdkAOUnit, Variant("%"));
  this->manager_->push(kOnline, "level", sdk::sdkAOValue, Variant(2.25f));
  this->manager_->push(kOnline, "level_units", sdk::sdkAOValue, Variant(std::int32_t{45}));
  this->manager_->push(kOnline, "primary_variable_code", sdk::sdkAOValue, Variant(std::int32_t{1}));
  auto view = this->client();
  this->calls();
  EXPECT_EQ(this->attachTank(view.get()), 0);
  EXPECT_EQ(this->callsOf("Attach"),
            (Lines{"Attach percent_range 3 8", "Attach percent_range 1 7", "Attach level 1 9",
                   "Attach level_units 1 10", "Attach primary_variable_code 1 11"}));
  EXPECT_EQ(view->lines, (Lines{"Variable percent_range R4:35.5 '' 'Percent' 'Percent'",
                                "Variable percent_range R4:35.5 '%' 'Percent' 'Percent'",
                                "Variable level R4:2.25 'm' 'level' 'Percent'", "MeasType 1",
                                "Variable level R4:2.25 'm' 'level' 'Percent'"}));
  // A later view hears the values at once: a full push, then a change push.
  auto later = this->client();
  view->lines.clear();
  EXPECT_EQ(this->attachTank(later.get()), 1);
  const Lines both = {"Variable percent_range R4:35.5 '%' 'Percent' 'Percent'", "MeasType 1",
                      "Variable level R4:2.25 'm' 'level' 'Percent'"};
  EXPECT_EQ(later->lines, both);
  EXPECT_EQ(view->lines, both);
}

// In the probe-length mode the level is the digital value in percent of the probe length, as a
// 4-byte float, in "%"; a probe length of 0 gives 100 as an 8-byte float.
TYPED_TEST(ObservedVariables, TheProbeLengthModePushesThePercentOfTheProbe) {
  this->configuration(tankConfiguration(true));
  this->initialize();
  auto view = this->client();
  ASSERT_EQ(this->attachTank(view.get()), 0);
  const struct Case {
    Variant probe, digital;
    const char* heard;
  } cases[] = {
      {Variant(8.0f), Variant(2.0f), "Variable probe_length R4:25 '%' 'Percent' 'Percent'"},
      {Variant(0.0f), Variant(2.0f), "Variable probe_length R8:100 '%' 'Percent' 'Percent'"},
      {Variant(6.1), Variant(3.663), "Variable probe_length R4:60.04918 '%' 'Percent' 'Percent'"},
      {Variant(), Variant(1.0f), "Variable probe_length R8:100 '%' 'Percent' 'Percent'"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.heard);
    this->update(9, k.digital);
    view->lines.clear();
    this->update(7, k.probe);
    EXPECT_EQ(view->lines, Lines{k.heard});
  }
  // A digital value that is no number pushes no level.
  view->lines.clear();
  this->update(9, Variant("high"));
  EXPECT_TRUE(view->lines.empty());
}

// The digital value's unit text by its code; an unsigned 16-bit code counts as received and
// leaves the code; a code of another type is not taken.
TYPED_TEST(ObservedVariables, TheDigitalUnitByItsCode) {
  this->configuration(tankConfiguration(false));
  this->initialize();
  auto view = this->client();
  ASSERT_EQ(this->attachTank(view.get()), 0);
  this->update(9, Variant(2.5f));
  EXPECT_TRUE(view->lines.empty()) << "no unit yet";
  const struct Case {
    Variant code;
    const char* unit;
  } cases[] = {
      {Variant(std::int32_t{40}), "g"},     {Variant(std::int32_t{41}), "l"},
      {Variant(std::int32_t{44}), "ft"},    {Variant(std::int32_t{45}), "m"},
      {Variant(std::int32_t{47}), "in"},    {Variant(std::int32_t{48}), "cm"},
      {Variant(std::int32_t{46}), ""},      {Variant(std::uint16_t{44}), ""},
      {Variant(std::int16_t{44}), nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(shownValue(k.code));
    view->lines.clear();
    this->update(10, k.code);
    if (!k.unit)
      EXPECT_TRUE(view->lines.empty());
    else
      EXPECT_EQ(view->lines,
                Lines{"Variable level R4:2.5 '" + std::string(k.unit) + "' 'level' 'Percent'"});
  }
}

// Every tank view is pushed to; one that fails (an error or an exception) stops nobody.
TYPED_TEST(ObservedVariables, AFailingTankViewStopsNobody) {
  this->configuration(tankConfiguration(false));
  this->initialize();
  auto failing = this->client(), throwing = this->client(), fine = this->client();
  failing->answer = plat::E_FAIL;
  throwing->onLine = [](const std::string&) { plat::raiseError(plat::E_FAIL, {}, "gone"); };
  for (auto* c : {failing.get(), throwing.get(), fine.get()}) this->attachTank(c);
  for (auto* c : {failing.get(), throwing.get(), fine.get()}) c->lines.clear();
  this->update(11, Variant(std::uint8_t{2}));
  this->update(7, Variant(50.0f));
  for (auto* c : {failing.get(), throwing.get(), fine.get()})
    EXPECT_EQ(c->lines,
              (Lines{"MeasType 2", "Variable percent_range R4:50 '' 'Percent' 'Percent'"}));
}

// The first tank view without a configuration hears 255 and observes nothing; it counts, so the
// next one is pushed to as a later one.
TYPED_TEST(ObservedVariables, TheFirstTankViewWithoutAConfigurationHears255) {
  auto view = this->client(), second = this->client();
  std::int32_t h = -7;
  ASSERT_EQ(this->bo_->AttachTankView(view.get(), &h), plat::S_OK) << "before Initialize";
  EXPECT_EQ(h, 0);
  EXPECT_EQ(view->lines, Lines{"Error 255"});
  EXPECT_EQ(this->attachTank(second.get()), 1);
  EXPECT_EQ(second->lines, Lines{"Variable  - '' 'Percent' 'Percent'"});
  this->configuration("not a configuration");
  this->initialize();
  auto another = this->client();
  this->calls();
  EXPECT_EQ(this->attachTank(another.get()), 0);
  EXPECT_EQ(another->lines, Lines{"Error 255"});
  EXPECT_TRUE(this->callsOf("Attach").empty());
}

// The last tank view that goes ends the observations of 7 to 11; a handle that is not an
// attached tank view is refused and changes nothing.
TYPED_TEST(ObservedVariables, TheLastTankViewEndsTheObservations) {
  this->configuration(tankConfiguration(false));
  this->initialize();
  auto a = this->client(), b = this->client(), save = this->client();
  const std::int32_t x = this->attachTank(a.get()), y = this->attachTank(b.get());
  const std::int32_t s = this->attachSave(save.get());
  for (std::int32_t bogus : {s, -1, 3, 500})
    EXPECT_EQ(this->bo_->DetachTankView(bogus), plat::E_INVALIDARG) << bogus;
  this->calls();
  ASSERT_EQ(this->bo_->DetachTankView(x), plat::S_OK);
  EXPECT_TRUE(this->calls().empty());
  EXPECT_EQ(this->bo_->DetachTankView(x), plat::E_INVALIDARG) << "twice";
  ASSERT_EQ(this->bo_->DetachTankView(y), plat::S_OK);
  EXPECT_EQ(this->calls(),
            (Lines{"Disable percent_range 1", "Disable percent_range 3", "Detach percent_range 1",
                   "Detach percent_range 3", "Disable level 1", "Detach level 1",
                   "Disable level_units 1", "Detach level_units 1",
                   "Disable primary_variable_code 1", "Detach primary_variable_code 1"}));
  // The next first one starts them again and hears no code until it arrives again.
  this->manager_->push(kOnline, "level", sdk::sdkAOValue, Variant(1.0f));
  auto c = this->client();
  EXPECT_EQ(this->attachTank(c.get()), x);
  EXPECT_EQ(this->callsOf("Attach").size(), 5u);
  EXPECT_TRUE(c->lines.empty());
}

// Disconnect ends every observation while the manager still answers.
TYPED_TEST(ObservedVariables, DisconnectEndsEveryObservation) {
  this->configuration(tankConfiguration(false));
  this->initialize();
  auto view = this->client(), save = this->client();
  this->attachTank(view.get());
  ASSERT_EQ(this->request(this->attachSave(save.get()), "tag"), 1);
  this->calls();
  ASSERT_EQ(this->module_->Disconnect(), plat::S_OK);
  EXPECT_EQ(this->callsOf("Detach").size(), 11u) << "5 tank observations and the request's 6";
  for (const char* name : {"tag", "level", "percent_range"})
    EXPECT_EQ(this->manager_->enabled(kOnline, name, sdk::sdkAOValue), 0) << name;
}

}  // namespace
}  // namespace curve_bo_tests
