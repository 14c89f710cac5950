// The observation links: the base link's attach, enable and detach on the scripted SDK manager,
// and the tree link's suspend and resume.
#include <gtest/gtest.h>

#include "guifw/genericframe/src/tree_dtm_object.h"
#include "guifw/genericframe/tests/tree_link_probe.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace {

namespace sdk = SdkTypeCatalog;
using CRVH__000GenericDtmFrame::CTreeDtmObject;
using GuiFrameworkBase::TreeLinkProbe;
using plat::ComPtr;
using Calls = std::vector<std::string>;

struct LinkBench {
  LinkBench() {
    manager->knows(sdk::sdkAToffline, "level");
    manager->knows(sdk::sdkATonline, "level");
  }
  Calls calls() {
    Calls c = manager->calls();
    manager->clearCalls();
    return c;
  }
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<testing_support::RecordingCallback> callback =
      plat::makeObject<testing_support::RecordingCallback>();
  CTreeDtmObject link{sdk::sdkAOValue};
};

TEST(TreeObservationLink, AttachAsksTheManagerOncePerSlot) {
  LinkBench b;
  b.link.SetObserverHandle(0, 7);
  EXPECT_EQ(b.link.Attach("level", b.manager.get(), b.callback.get(), 0), 0);
  EXPECT_EQ(b.calls(), (Calls{"GetObjectID 1 level", "GetObjectObserver level",
                              "GetStdAttributeObserver level 1", "Attach level 1 7"}));
  // The slot holds its object: a second attach asks nothing.
  EXPECT_EQ(b.link.Attach("level", b.manager.get(), b.callback.get(), 0), 0);
  EXPECT_TRUE(b.calls().empty());
  EXPECT_EQ(b.link.Attach("level", b.manager.get(), b.callback.get(), 1), 0);
  EXPECT_EQ(b.calls().front(), "GetObjectID 0 level") << "slot 1 is the device's data";
}

TEST(TreeObservationLink, AttachWithoutManagerOrCallbackDoesNothing) {
  LinkBench b;
  EXPECT_EQ(b.link.Attach("level", nullptr, b.callback.get(), 0), 1);
  EXPECT_EQ(b.link.Attach("level", b.manager.get(), nullptr, 0), 0)
      << "the callback kept from before serves";
  CTreeDtmObject fresh{sdk::sdkAOValue};
  EXPECT_EQ(fresh.Attach("level", b.manager.get(), nullptr, 0), 1);
  EXPECT_EQ(fresh.Attach("level", b.manager.get(), b.callback.get(), 2), 1);
}

TEST(TreeObservationLink, ARefusalEmptiesTheSlot) {
  LinkBench b;
  EXPECT_EQ(b.link.Attach("unknown", b.manager.get(), b.callback.get(), 0), plat::E_FAIL);
  EXPECT_EQ(TreeLinkProbe::objectId(b.link, 0), nullptr);
  b.manager->refuses(sdk::sdkAToffline, "level", sdk::sdkAOValue);
  EXPECT_EQ(b.link.Attach("level", b.manager.get(), b.callback.get(), 0), plat::E_FAIL);
  EXPECT_EQ(TreeLinkProbe::objectId(b.link, 0), nullptr);
  EXPECT_FALSE(TreeLinkProbe::isAttached(b.link, 0));
  b.manager->refusesAttach(sdk::sdkAToffline, "level", sdk::sdkAOUnit);
  b.link.setAttribute(sdk::sdkAOUnit);
  EXPECT_EQ(b.link.Attach("level", b.manager.get(), b.callback.get(), 0), plat::E_FAIL)
      << "a callback handle 0 is a refusal";
  EXPECT_FALSE(TreeLinkProbe::isAttached(b.link, 0));
}

TEST(TreeObservationLink, AChangedManagerAndCallbackAreKept) {
  LinkBench b, other;
  b.link.Attach("level", b.manager.get(), b.callback.get(), 0);
  b.link.DetachAll();
  b.link.setAttribute(sdk::sdkAOValue);
  EXPECT_EQ(b.link.Attach("level", other.manager.get(), other.callback.get(), 0), 0);
  EXPECT_EQ(TreeLinkProbe::manager(b.link), other.manager.get());
  EXPECT_EQ(b.link.callback(), other.callback.get());
}

TEST(TreeObservationLink, EnableAndDisableOnlyChangeWhatIsNotSoYet) {
  LinkBench b;
  EXPECT_EQ(b.link.Enable(0), 1) << "not attached";
  b.link.Attach("level", b.manager.get(), b.callback.get(), 0);
  b.calls();
  EXPECT_EQ(b.link.Enable(0), 0);
  EXPECT_EQ(b.calls(), (Calls{"Enable level 1"}));
  EXPECT_EQ(b.link.Enable(0), 1) << "already enabled";
  EXPECT_TRUE(b.calls().empty());
  EXPECT_EQ(b.link.Disable(0), 0);
  EXPECT_EQ(b.link.Disable(0), 1);
  EXPECT_EQ(b.calls(), (Calls{"Disable level 1"}));
}

TEST(TreeObservationLink, EnableOnlyLeavesOneSlotEnabled) {
  LinkBench b;
  b.link.Attach("level", b.manager.get(), b.callback.get(), 0);
  b.link.Attach("level", b.manager.get(), b.callback.get(), 1);
  b.link.Enable(0);
  b.calls();
  EXPECT_EQ(b.link.EnableOnly(1), 0);
  EXPECT_EQ(b.calls(), (Calls{"Disable level 1", "Enable level 1"}));
  EXPECT_FALSE(b.link.isEnabled(0));
  EXPECT_TRUE(b.link.isEnabled(1));
  EXPECT_EQ(b.link.EnableOnly(1), 0);
  EXPECT_TRUE(b.calls().empty()) << "an enabled slot stays as it is";
}

TEST(TreeObservationLink, SuspendAndResumeEnableWhatWasEnabled) {
  LinkBench b;
  b.link.Attach("level", b.manager.get(), b.callback.get(), 0);
  b.link.Attach("level", b.manager.get(), b.callback.get(), 1);
  b.link.Enable(0);
  b.calls();
  b.link.Suspend();
  EXPECT_EQ(b.calls(), (Calls{"Disable level 1"}));
  EXPECT_TRUE(b.link.remembered(0));
  EXPECT_EQ(b.link.Resume(1), 0);
  EXPECT_TRUE(b.calls().empty()) << "slot 1 was not enabled";
  EXPECT_EQ(b.link.Resume(0), 0);
  EXPECT_EQ(b.calls(), (Calls{"Enable level 1"}));
  EXPECT_FALSE(b.link.remembered(0));
  EXPECT_EQ(b.manager->enabled(sdk::sdkAToffline, "level", sdk::sdkAOValue), 1);
  EXPECT_EQ(b.manager->enabled(sdk::sdkATonline, "level", sdk::sdkAOValue), 0);
}

TEST(TreeObservationLink, SuspendingTwiceKeepsTheMemory) {
  LinkBench b;
  b.link.Attach("level", b.manager.get(), b.callback.get(), 1);
  b.link.Enable(1);
  b.link.Suspend();
  b.link.Suspend();
  b.calls();
  b.link.Resume(0);
  b.link.Resume(1);
  EXPECT_EQ(b.calls(), (Calls{"Enable level 1"}));
}

TEST(TreeObservationLink, DetachAllOnANeverAttachedLinkCallsNothing) {
  LinkBench b;
  EXPECT_EQ(b.link.DetachAll(), 0);
  EXPECT_TRUE(b.calls().empty());
  EXPECT_EQ(TreeLinkProbe::attribute(b.link), sdk::sdkAOUndefined);
}

TEST(TreeObservationLink, DetachAllEndsBothRegistrations) {
  LinkBench b;
  b.link.Attach("level", b.manager.get(), b.callback.get(), 0);
  b.link.Attach("level", b.manager.get(), b.callback.get(), 1);
  b.link.Enable(1);
  b.calls();
  EXPECT_EQ(b.link.DetachAll(), 0);
  EXPECT_EQ(b.calls(), (Calls{"Detach level 1", "Detach level 1"}));
  EXPECT_EQ(b.link.callback(), nullptr);
  EXPECT_EQ(TreeLinkProbe::manager(b.link), nullptr);
  EXPECT_FALSE(b.link.isEnabled(1));
  EXPECT_EQ(TreeLinkProbe::callbackHandle(b.link, 0), 0);
}

TEST(TreeObservationLink, CopiesShareTheObjectsAndTheDestructorDetaches) {
  LinkBench b;
  {
    CTreeDtmObject original{sdk::sdkAOValue};
    original.Attach("level", b.manager.get(), b.callback.get(), 0);
    original.Enable(0);
    original.SetStatus(1);
    const CTreeDtmObject copy = original;
    EXPECT_EQ(TreeLinkProbe::objectId(copy, 0), TreeLinkProbe::objectId(original, 0));
    EXPECT_TRUE(copy.isEnabled(0));
    EXPECT_EQ(copy.GetStatus(), 1);
    b.calls();
    { const CTreeDtmObject passing = original; }
    EXPECT_TRUE(b.calls().empty()) << "a copy that goes leaves the registration";
  }
  EXPECT_EQ(b.calls(), (Calls{"Detach level 1"})) << "the last copy ends it";
}

}  // namespace
