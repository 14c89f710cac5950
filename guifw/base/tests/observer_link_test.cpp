// The observer link on the scripted SDK manager: each sequence of calls and the manager's
// record of what reached it, compared whole.
#include <gtest/gtest.h>

#include <functional>

#include "guifw/base/sdk_observer_link.h"
#include "guifw/base/tests/link_bench.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"

namespace guifw_base_testing {
namespace {

using GuiFrameworkBase::CSdkObserverLink;
using plat::E_FAIL;
using plat::S_FALSE;
using plat::S_OK;

using Steps = std::function<std::vector<HRESULT>(ScriptedManagerBench&, CSdkObserverLink&)>;

struct LinkSequence {
  const char* what;
  sdk::enumSDKStdAttributeObserver attribute;
  Steps steps;
  std::vector<HRESULT> answers;
  Calls calls;
};

// The four calls of an attach that reaches the observer: object id (with the slot's access),
// object observer, attribute observer, registration (with the observer handle).
Calls attachCalls(int access, int attribute, int handle = 0, bool withId = true) {
  Calls out;
  if (withId) out.push_back("GetObjectID " + std::to_string(access) + " level");
  out.push_back("GetObjectObserver level");
  out.push_back("GetStdAttributeObserver level " + std::to_string(attribute));
  out.push_back("Attach level " + std::to_string(attribute) + " " + std::to_string(handle));
  return out;
}

Calls joined(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

HRESULT attach(ScriptedManagerBench& b, CSdkObserverLink& l, int slot,
               const char* name = kVariable) {
  return l.Attach(name, b.manager.get(), b.callback.get(), slot);
}

TEST(ObserverLink, EachSequenceMakesExactlyItsCallsAtTheManager) {
  const LinkSequence sequences[] = {
      {"no callback: nothing is called",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{l.Attach(kVariable, b.manager.get(), nullptr, 0)};
       },
       {S_FALSE},
       {}},
      {"no manager: nothing is called, but the callback is taken",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{l.Attach(kVariable, nullptr, b.callback.get(), 0),
                                     l.Attach(kVariable, b.manager.get(), nullptr, 0)};
       },
       {S_FALSE, S_OK},
       attachCalls(1, 1)},
      {"slot 0 asks the offline data set, slot 1 the device",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 0), attach(b, l, 1)};
       },
       {S_OK, S_OK},
       joined({attachCalls(1, 1), attachCalls(0, 1)})},
      {"a refused attach empties the slot; the next asks the id again",
       sdk::sdkAOStatusExt,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         b.manager->refuses(sdk::sdkAToffline, kVariable, sdk::sdkAOStatusExt);
         const HRESULT first = attach(b, l, 0);
         const bool emptied = l.objectId(0) == nullptr;
         l.setAttribute(sdk::sdkAOStatus);
         return std::vector<HRESULT>{first, emptied ? S_OK : E_FAIL, attach(b, l, 0)};
       },
       {E_FAIL, S_OK, S_OK},
       joined(
           {{"GetObjectID 1 level", "GetObjectObserver level", "GetStdAttributeObserver level 30"},
            attachCalls(1, 4)})},
      {"a name the manager does not know",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 0, "nope")};
       },
       {E_FAIL},
       {"GetObjectID 1 nope"}},
      {"an attached slot attaches again with the id it holds",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 0), attach(b, l, 0)};
       },
       {S_OK, S_OK},
       joined({attachCalls(1, 1), attachCalls(1, 1, 0, false)})},
      {"selecting switches the slots once",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{
             attach(b, l, 0), attach(b, l, 1), l.SelectSlot(0),
             l.SelectSlot(1), l.SelectSlot(1), l.isEnabled(1) && !l.isEnabled(0) ? S_OK : E_FAIL};
       },
       {S_OK, S_OK, S_OK, S_OK, S_OK, S_OK},
       joined({attachCalls(1, 1),
               attachCalls(0, 1),
               {"Enable level 1", "Disable level 1", "Enable level 1"}})},
      {"enabling is once, disabling only what is enabled",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 0), l.Enable(0),    l.Enable(0),
                                     l.Disable(1),    l.DisableAll(), l.Disable(0)};
       },
       {S_OK, S_OK, S_FALSE, S_FALSE, S_OK, S_FALSE},
       joined({attachCalls(1, 1), {"Enable level 1", "Disable level 1"}})},
      {"a slot that is not attached is neither enabled nor disabled",
       sdk::sdkAOValue,
       [](ScriptedManagerBench&, CSdkObserverLink& l) {
         return std::vector<HRESULT>{l.Enable(0), l.Enable(1), l.Disable(0), l.SelectSlot(1)};
       },
       {S_FALSE, S_FALSE, S_FALSE, S_OK},
       {}},
      {"slots other than 0 and 1 make no call",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 2), l.Enable(-1), l.Disable(2), l.SelectSlot(2),
                                     l.SetObserverHandle(7, 3) == 7 ? S_OK : E_FAIL};
       },
       {S_FALSE, S_FALSE, S_FALSE, S_FALSE, S_OK},
       {}},
      {"the observer handle of a slot is the registration's",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         const HRESULT set = l.SetObserverHandle(0, 2) == 0 ? S_OK : E_FAIL;
         return std::vector<HRESULT>{set, attach(b, l, 0), attach(b, l, 1)};
       },
       {S_OK, S_OK, S_OK},
       joined({attachCalls(1, 1, 2), attachCalls(0, 1)})},
      {"detaching ends both registrations; nothing is enabled after",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 0),
                                     attach(b, l, 1),
                                     l.SelectSlot(0),
                                     l.DetachAll(),
                                     l.Enable(0),
                                     l.Enable(1),
                                     l.attribute() == sdk::sdkAOUndefined ? S_OK : E_FAIL,
                                     l.GetManager() ? E_FAIL : S_OK};
       },
       {S_OK, S_OK, S_OK, S_OK, S_FALSE, S_FALSE, S_OK, S_OK},
       joined({attachCalls(1, 1),
               attachCalls(0, 1),
               {"Enable level 1", "Detach level 1", "Detach level 1"}})},
      {"after detaching, a new registration starts not enabled",
       sdk::sdkAOValue,
       [](ScriptedManagerBench& b, CSdkObserverLink& l) {
         return std::vector<HRESULT>{attach(b, l, 0), l.SelectSlot(0), l.DetachAll(),
                                     (l.setAttribute(sdk::sdkAOValue), attach(b, l, 0)),
                                     l.SelectSlot(0)};
       },
       {S_OK, S_OK, S_OK, S_OK, S_OK},
       joined({attachCalls(1, 1),
               {"Enable level 1", "Detach level 1"},
               attachCalls(1, 1),
               {"Enable level 1"}})},
  };
  for (const LinkSequence& s : sequences) {
    SCOPED_TRACE(s.what);
    ScriptedManagerBench bench;
    CSdkObserverLink link(bench.share, s.attribute);
    EXPECT_EQ(s.steps(bench, link), s.answers);
    EXPECT_EQ(bench.calls(), s.calls);
  }
}

TEST(ObserverLink, TheFirstManagerAndCallbackStayAndTheValuesReachTheCallback) {
  ScriptedManagerBench bench, other;
  CSdkObserverLink link(bench.share, sdk::sdkAOValue);
  ASSERT_EQ(link.Attach(kVariable, bench.manager.get(), bench.callback.get(), 0), S_OK);
  ASSERT_EQ(link.Attach(kVariable, other.manager.get(), other.callback.get(), 1), S_OK);
  EXPECT_TRUE(other.calls().empty()) << "the second manager is never asked";
  EXPECT_EQ(link.GetManager(), bench.manager.get());
  bench.manager->push(sdk::sdkATonline, kVariable, sdk::sdkAOValue, plat::Variant(4.5));
  ASSERT_EQ(link.SelectSlot(1), S_OK);
  ASSERT_EQ(bench.callback->updates.size(), 1u) << "the first callback hears the device's value";
  EXPECT_EQ(bench.callback->updates[0].value.toR8(), 4.5);
  EXPECT_TRUE(other.callback->updates.empty());
  EXPECT_EQ(bench.manager->enabled(sdk::sdkATonline, kVariable, sdk::sdkAOValue), 1);
  EXPECT_EQ(bench.manager->enabled(sdk::sdkAToffline, kVariable, sdk::sdkAOValue), 0);
}

TEST(ObserverLink, TheManagerIsLentWithoutAReferenceAndTheEndLetsAllGoWithoutDetaching) {
  ScriptedManagerBench bench;
  const std::uint32_t managerRefs = referencesOf(bench.manager.get());
  const std::uint32_t callbackRefs = referencesOf(bench.callback.get());
  {
    CSdkObserverLink link(bench.share, sdk::sdkAOUnit);
    ASSERT_EQ(link.Attach(kVariable, bench.manager.get(), bench.callback.get(), 0), S_OK);
    ASSERT_EQ(link.SelectSlot(0), S_OK);
    const std::uint32_t held = referencesOf(bench.manager.get());
    EXPECT_EQ(held, managerRefs + 1);
    EXPECT_EQ(link.GetManager(), bench.manager.get());
    EXPECT_EQ(referencesOf(bench.manager.get()), held) << "no reference for the caller";
    bench.manager->clearCalls();
  }
  EXPECT_TRUE(bench.calls().empty()) << "the end of a link detaches nothing";
  EXPECT_EQ(referencesOf(bench.manager.get()), managerRefs);
  // The manager's registration keeps the callback; the link's own reference is gone.
  EXPECT_EQ(referencesOf(bench.callback.get()), callbackRefs + 1);
}

// A manager whose every call raises.
class RaisingManager final : public plat::Implements<sdk::ISDKManager> {
 public:
  HRESULT RequestModule(sdk::typeSDKModuleIdentifier, sdk::ISDKAsyncStatus*) override {
    return raise();
  }
  HRESULT DestroyModule(sdk::typeSDKModuleIdentifier, std::int32_t*) override { return raise(); }
  HRESULT get_DDInformation(sdk::ISDKDDInformation**) override { return raise(); }
  HRESULT GetObjectID(sdk::enumSDKAccessType, std::string_view, sdk::ISDKDDObjectID**) override {
    return raise();
  }
  HRESULT GetObjectObserver(sdk::ISDKDDObjectID*, sdk::ISDKObjectObserver**) override {
    return raise();
  }
  HRESULT CreateCommunicationObject(sdk::ISDKCommServer**) override { return raise(); }
  HRESULT get_DDProcessing(sdk::ISDKDDProcessing**) override { return raise(); }

 private:
  static HRESULT raise() { plat::raiseError(plat::rt::ObjectNotSet, "RaisingManager"); }
};

TEST(ObserverLink, AnErrorRaisedOnTheWayAnswersFalseAndEveryLinkFillsTheLocaleTexts) {
  GuiFrameworkBase::LibraryShare share;
  {
    plat::LocaleScope german(testing_support::germanLocale());
    CSdkObserverLink first(share, sdk::sdkAOValue);
  }
  EXPECT_EQ(share.localeTexts.sUserDecimalSeparator, ",");
  EXPECT_EQ(share.localeTexts.sUserDateFormat, "%d.%m.%Y");
  auto manager = plat::makeObject<RaisingManager>();
  auto callback = plat::makeObject<testing_support::RecordingCallback>();
  CSdkObserverLink link(share, sdk::sdkAOValue);
  EXPECT_EQ(link.Attach(kVariable, manager.get(), callback.get(), 1), S_FALSE);
  EXPECT_EQ(link.Enable(1), S_FALSE);
}

TEST(ObserverLink, TheHostStatusStartsAtZeroAndTravelsWithACopy) {
  GuiFrameworkBase::LibraryShare share;
  CSdkObserverLink link(share, sdk::sdkAOValue);
  EXPECT_EQ(link.GetStatus(), 0);
  GuiFrameworkBase::CTKStatus status;
  status.SetStatus(1);
  const GuiFrameworkBase::CTKStatus copy = status;
  EXPECT_EQ(copy.GetStatus(), 1);
}

}  // namespace
}  // namespace guifw_base_testing
