// The variable link's write path on the scripted SDK manager: the DD processing and menu ids it
// takes, entering, writing and leaving an element, and the detach that leaves first; each
// sequence compared whole with the manager's record.
#include <gtest/gtest.h>

#include <functional>

#include "guifw/base/sdk_variable_link.h"
#include "guifw/base/tests/link_bench.h"
#include "testing/error_of.h"
#include "testing/variable_link_probe.h"

namespace guifw_base_testing {
namespace {

using GuiFrameworkBase::CSdkVariableLink;
using GuiFrameworkBase::VariableLinkProbe;
using plat::E_FAIL;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

using WriteSteps = std::function<std::vector<HRESULT>(WriteBench&, CSdkVariableLink&)>;

struct WriteSequence {
  const char* what;
  bool ready;
  WriteSteps steps;
  std::vector<HRESULT> answers;
  Calls calls;
};

HRESULT writeValue(WriteBench& b, CSdkVariableLink& l, int slot, double value) {
  Variant v(value);
  return l.ExecuteMenuObject(v, slot, b.status.get());
}

TEST(VariableLink, EachSequenceMakesExactlyItsCallsAtTheManager) {
  const WriteSequence sequences[] = {
      {"no write outside an entered element",
       true,
       [](WriteBench& b, CSdkVariableLink& l) {
         return std::vector<HRESULT>{writeValue(b, l, 0, 1.5)};
       },
       {S_FALSE},
       {}},
      {"entered once; the second enter calls nothing",
       true,
       [](WriteBench&, CSdkVariableLink& l) {
         return std::vector<HRESULT>{l.EnterMenuObject(0), l.EnterMenuObject(0),
                                     l.EnterMenuObject(1)};
       },
       {S_OK, S_FALSE, S_FALSE},
       {"EnterMenuObject menuOff level"}},
      {"enter, write, exit in the slot's data set",
       true,
       [](WriteBench& b, CSdkVariableLink& l) {
         return std::vector<HRESULT>{l.EnterMenuObject(1),   writeValue(b, l, 1, 2.5),
                                     writeValue(b, l, 1, 3), l.ExitMenuObject(1),
                                     l.ExitMenuObject(1),    writeValue(b, l, 1, 4)};
       },
       {S_OK, S_OK, S_OK, S_OK, S_FALSE, S_FALSE},
       {"EnterMenuObject menuOn level", "ExecuteMenuObject menuOn level 2.5",
        "ExecuteMenuObject menuOn level 3", "ExitMenuObject menuOn level"}},
      {"the element state is the link's, not a slot's",
       true,
       [](WriteBench& b, CSdkVariableLink& l) {
         return std::vector<HRESULT>{l.EnterMenuObject(0), writeValue(b, l, 1, 7),
                                     l.ExitMenuObject(1)};
       },
       {S_OK, S_OK, S_OK},
       {"EnterMenuObject menuOff level", "ExecuteMenuObject menuOn level 7",
        "ExitMenuObject menuOn level"}},
      {"without DD processing, object id or menu id nothing is called",
       false,
       [](WriteBench& b, CSdkVariableLink& l) {
         const HRESULT noProcessing = l.EnterMenuObject(0);
         l.SetDDProcessing(b.processing().get());
         const HRESULT noId = l.EnterMenuObject(0);
         l.Attach(kVariable, b.manager.get(), b.callback.get(), 0);
         const HRESULT noMenu = l.EnterMenuObject(0);
         l.SetDDMenuID(b.menu(sdk::sdkAToffline).get(), "M", 0);
         b.manager->clearCalls();
         return std::vector<HRESULT>{noProcessing, noId, noMenu, l.EnterMenuObject(0),
                                     l.EnterMenuObject(5)};
       },
       {S_FALSE, S_FALSE, S_FALSE, S_OK, S_FALSE},
       {"EnterMenuObject menuOff level"}},
      {"detaching while entered leaves the element first",
       true,
       [](WriteBench&, CSdkVariableLink& l) {
         return std::vector<HRESULT>{l.EnterMenuObject(0), l.DetachAll(),
                                     VariableLinkProbe::isEntered(l) ? E_FAIL : S_OK,
                                     VariableLinkProbe::processing(l) ? E_FAIL : S_OK};
       },
       {S_OK, S_OK, S_OK, S_OK},
       {"EnterMenuObject menuOff level", "ExitMenuObject menuOff level", "Detach level 1",
        "Detach level 1"}},
      {"an element entered in slot 1 leaves through slot 0's ids",
       true,
       [](WriteBench&, CSdkVariableLink& l) {
         return std::vector<HRESULT>{l.EnterMenuObject(1), l.DetachAll()};
       },
       {S_OK, S_OK},
       {"EnterMenuObject menuOn level", "ExitMenuObject menuOff level", "Detach level 1",
        "Detach level 1"}},
      {"without slot 0's menu the leave goes through slot 1",
       true,
       [](WriteBench&, CSdkVariableLink& l) {
         const HRESULT cleared = l.SetDDMenuID(nullptr, "DTM_Menu", 0);
         return std::vector<HRESULT>{cleared, l.EnterMenuObject(1), l.DetachAll()};
       },
       {S_FALSE, S_OK, S_OK},
       {"EnterMenuObject menuOn level", "ExitMenuObject menuOn level", "Detach level 1",
        "Detach level 1"}},
  };
  for (const WriteSequence& s : sequences) {
    SCOPED_TRACE(s.what);
    WriteBench bench;
    CSdkVariableLink link(bench.share);
    EXPECT_EQ(link.attribute(), sdk::sdkAOValue);
    if (s.ready) bench.ready(link);
    EXPECT_EQ(s.steps(bench, link), s.answers);
    EXPECT_EQ(bench.calls(), s.calls);
  }
}

TEST(VariableLink, AWriteTellsTheStatusObjectAndLetsItGo) {
  WriteBench bench;
  CSdkVariableLink link(bench.share);
  bench.ready(link);
  ASSERT_EQ(link.EnterMenuObject(0), S_OK);
  const std::uint32_t before = referencesOf(bench.status.get());
  EXPECT_EQ(writeValue(bench, link, 0, 2.5), S_OK);
  EXPECT_EQ(bench.status->puts, (Calls{"Result True", "Status 5"}));
  EXPECT_EQ(referencesOf(bench.status.get()), before) << "released after the call";
  // A status object without the interface: the write goes without one.
  auto noStatus = plat::makeObject<RefusingObject>(plat::E_NOINTERFACE);
  Variant v(std::int32_t{3});
  EXPECT_EQ(link.ExecuteMenuObject(v, 0, noStatus.get()), S_OK);
  EXPECT_EQ(link.ExecuteMenuObject(v, 0, nullptr), S_OK);
  // Any other failure of the question is raised.
  auto broken = plat::makeObject<RefusingObject>(plat::E_UNEXPECTED);
  EXPECT_EQ(testing_support::errorOf([&] { link.ExecuteMenuObject(v, 0, broken.get()); }),
            plat::E_UNEXPECTED);
  EXPECT_EQ(bench.calls(),
            (Calls{"EnterMenuObject menuOff level", "ExecuteMenuObject menuOff level 2.5",
                   "ExecuteMenuObject menuOff level 3", "ExecuteMenuObject menuOff level 3"}));
}

TEST(VariableLink, TheProcessingAndTheMenusAreTakenByTheBindingRule) {
  WriteBench bench;
  CSdkVariableLink link(bench.share);
  auto without = plat::makeObject<RefusingObject>(plat::E_NOINTERFACE);
  auto broken = plat::makeObject<RefusingObject>(plat::E_UNEXPECTED);
  EXPECT_EQ(link.SetDDProcessing(bench.processing().get()), S_OK);
  EXPECT_EQ(link.SetDDProcessing(without.get()), S_FALSE);
  EXPECT_EQ(VariableLinkProbe::processing(link), nullptr);
  EXPECT_EQ(link.SetDDProcessing(bench.processing().get()), S_OK);
  EXPECT_EQ(testing_support::errorOf([&] { link.SetDDProcessing(broken.get()); }),
            plat::E_UNEXPECTED);
  EXPECT_EQ(VariableLinkProbe::processing(link), nullptr) << "cleared before the failure is raised";
  EXPECT_EQ(link.SetDDProcessing(nullptr), S_FALSE);

  EXPECT_EQ(link.SetDDMenuID(bench.menu(sdk::sdkAToffline).get(), "DTM_Menu", 0), S_OK);
  EXPECT_EQ(link.menuIdText(), "DTM_Menu");
  EXPECT_EQ(link.SetDDMenuID(bench.menu(sdk::sdkATonline).get(), "Other", 2), S_FALSE);
  EXPECT_EQ(link.menuIdText(), "DTM_Menu") << "a slot outside changes nothing";
  EXPECT_EQ(link.SetDDMenuID(without.get(), "", 1), S_FALSE);
  EXPECT_EQ(link.menuIdText(), "");
  EXPECT_NE(VariableLinkProbe::menuId(link, 0), nullptr);
  EXPECT_EQ(testing_support::errorOf([&] { link.SetDDMenuID(broken.get(), "X", 0); }),
            plat::E_UNEXPECTED);
  EXPECT_EQ(VariableLinkProbe::menuId(link, 0), nullptr);
  EXPECT_EQ(link.menuIdText(), "X");
}

// DD processing whose enter and exit raise.
class RaisingProcessing final : public plat::Implements<sdk::ISDKDDProcessing> {
 public:
  HRESULT StartMenu(sdk::ISDKDDObjectID*, sdk::ISDKAsyncStatus*) override { return raise(); }
  HRESULT EnterMenuObject(sdk::ISDKDDObjectID*, sdk::ISDKDDObjectID*,
                          sdk::ISDKAsyncStatus*) override {
    return raise();
  }
  HRESULT ExecuteMenuObject(sdk::ISDKDDObjectID*, sdk::ISDKDDObjectID*, const Variant&,
                            sdk::ISDKAsyncStatus*) override {
    return raise();
  }
  HRESULT ExitMenuObject(sdk::ISDKDDObjectID*, sdk::ISDKDDObjectID*,
                         sdk::ISDKAsyncStatus*) override {
    return raise();
  }
  HRESULT ExitMenu(sdk::ISDKDDObjectID*, sdk::ISDKAsyncStatus*) override { return raise(); }

 private:
  static HRESULT raise() { plat::raiseError(plat::rt::ObjectNotSet, "RaisingProcessing"); }
};

TEST(VariableLink, AnErrorRaisedWhileEnteringAnswersFalseAndLeavesTheStateAsItWas) {
  WriteBench bench;
  CSdkVariableLink link(bench.share);
  bench.ready(link);
  ASSERT_EQ(link.SetDDProcessing(plat::makeObject<RaisingProcessing>().get()), S_OK);
  EXPECT_EQ(link.EnterMenuObject(0), S_FALSE);
  EXPECT_FALSE(VariableLinkProbe::isEntered(link));
}

}  // namespace
}  // namespace guifw_base_testing
