#include "standins/frame/frame_container.h"

#include <gtest/gtest.h>

#include <filesystem>

using FdtFrame::FrameContainer;
using Calls = std::vector<std::string>;

namespace {

// A DTM that keeps the tag and container the frame hands it.
class EnvironmentDtm final : public plat::Implements<FDT::IDtm> {
 public:
  std::string tag;
  plat::ComPtr<FDT::IFdtContainer> container;
  FDT::FdtBool answer = plat::VARIANT_TRUE;

  plat::HRESULT Environment(std::string_view systemTag, FDT::IFdtContainer* c,
                            FDT::FdtBool* result) override {
    tag = systemTag;
    container = plat::ComPtr<FDT::IFdtContainer>(c);
    *result = answer;
    return plat::S_OK;
  }
  plat::HRESULT InitNew(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT Config(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SetCommunication(FDT::IFdtCommunication*, FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT PrepareToRelease(FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT PrepareToReleaseCommunication(FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT ReleaseCommunication(FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT PrepareToDelete(FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SetLanguage(std::int32_t, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT GetFunctions(std::string_view, std::string*) override { return plat::E_NOTIMPL; }
  plat::HRESULT InvokeFunctionRequest(std::string_view, std::string_view, FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT PrivateDialogEnabled(FDT::FdtBool, FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
};

class Frame : public ::testing::Test {
 protected:
  ~Frame() override {
    // The DTMs hold the container: let go of them first.
    frame_->remove("DTM1");
    frame_->remove("DTM2");
  }
  plat::ComPtr<FrameContainer> frame_ = plat::makeObject<FrameContainer>();
};

}  // namespace

TEST_F(Frame, HostedDtmsFindEachOtherBySystemTag) {
  auto first = plat::makeObject<EnvironmentDtm>();
  auto second = plat::makeObject<EnvironmentDtm>();
  second->answer = plat::VARIANT_FALSE;
  EXPECT_TRUE(frame_->host("DTM1", first.get()));
  EXPECT_FALSE(frame_->host("DTM2", second.get())) << "the DTM's own answer";
  EXPECT_EQ(first->tag, "DTM1");

  // The first DTM reaches the second through the topology of its container.
  auto topology = plat::query<FDT::IFdtTopology>(first->container);
  ASSERT_TRUE(topology);
  plat::ComPtr<plat::Unknown> other;
  ASSERT_EQ(topology->GetDtmForSystemTag("DTM2", other.put()), plat::S_OK);
  EXPECT_TRUE(plat::sameObject(other.get(), second.get()));
  EXPECT_EQ(frame_->held("DTM2"), 1);
  FDT::FdtBool released = 0;
  EXPECT_EQ(topology->ReleaseDtmForSystemTag("DTM2", &released), plat::S_OK);
  EXPECT_EQ(released, plat::VARIANT_TRUE);
  EXPECT_EQ(topology->ReleaseDtmForSystemTag("DTM2", &released), plat::S_OK);
  EXPECT_EQ(released, plat::VARIANT_FALSE) << "no longer held";

  plat::ComPtr<plat::Unknown> none;
  EXPECT_EQ(topology->GetDtmForSystemTag("DTM3", none.put()), plat::E_INVALIDARG);
  EXPECT_FALSE(none);
  EXPECT_EQ(topology->GetDtmForSystemTag("DTM1", nullptr), plat::E_POINTER);
  first->container = nullptr;
  second->container = nullptr;
}

TEST_F(Frame, EveryEventIsRecordedWithItsArguments) {
  FDT::IDtmEvents& e = *frame_;
  e.OnDownloadFinished("DTM1", "inv1", plat::VARIANT_TRUE);
  e.OnErrorMessage("DTM1", "Device busy");
  e.OnFunctionChanged("DTM1");
  e.OnOnlineStateChanged("DTM1", plat::VARIANT_FALSE);
  e.OnParameterChanged("DTM1", "<FDT/>");
  e.OnPreparedToRelease("DTM1");
  e.OnPreparedToReleaseCommunication("DTM1");
  e.OnPrint("DTM1", "<call/>");
  e.OnProgress("DTM1", "Upload", 40, plat::VARIANT_TRUE);
  e.OnUploadFinished("DTM1", "inv2", plat::VARIANT_FALSE);
  e.OnInvokedFunctionFinished("DTM1", "inv3", plat::VARIANT_TRUE);
  EXPECT_EQ(frame_->calls(), (Calls{
                                 "OnDownloadFinished DTM1 inv1 1",
                                 "OnErrorMessage DTM1 Device busy",
                                 "OnFunctionChanged DTM1",
                                 "OnOnlineStateChanged DTM1 0",
                                 "OnParameterChanged DTM1 <FDT/>",
                                 "OnPreparedToRelease DTM1",
                                 "OnPreparedToReleaseCommunication DTM1",
                                 "OnPrint DTM1 <call/>",
                                 "OnProgress DTM1 Upload 40 1",
                                 "OnUploadFinished DTM1 inv2 0",
                                 "OnInvokedFunctionFinished DTM1 inv3 1",
                             }));
}

// A hosted DTM's print job: the frame asks it for the documentation, which a DTM without that
// face cannot give; the frame says so (a DTM that gives one: ctrl_param_page_tests).
TEST_F(Frame, APrintOfAHostedDtmThatGivesNoDocumentationSaysWhy) {
  auto dtm = plat::makeObject<EnvironmentDtm>();
  ASSERT_TRUE(frame_->host("DTM1", dtm.get()));
  frame_->clearCalls();
  static_cast<FDT::IDtmEvents&>(*frame_).OnPrint("DTM1", "<call/>");
  EXPECT_EQ(frame_->calls(),
            (Calls{"OnPrint DTM1 <call/>", "PrintFailed DTM1 the DTM offers no documentation"}));
  dtm->container = nullptr;
}

TEST_F(Frame, TheAuditTrailRecordsItsThreeCallsAndAnswersAsScripted) {
  auto trail = plat::query<VXRHartComps::IFdtAuditTrail>(frame_.get());
  ASSERT_TRUE(trail);
  EXPECT_TRUE(trail->OpenTransaction("DTM1"));
  trail->RecordEvent("DTM1", "<FDT>event</FDT>");
  EXPECT_TRUE(trail->CloseTransaction("DTM1"));
  frame_->script().openTransaction = false;
  frame_->script().closeTransaction = false;
  EXPECT_FALSE(trail->OpenTransaction("DTM2"));
  EXPECT_FALSE(trail->CloseTransaction("DTM2"));
  EXPECT_EQ(frame_->calls(),
            (Calls{"OpenTransaction DTM1", "RecordEvent DTM1 <FDT>event</FDT>",
                   "CloseTransaction DTM1", "OpenTransaction DTM2", "CloseTransaction DTM2"}));
}

TEST_F(Frame, DialogsTakeTheScriptedAnswersInOrder) {
  frame_->script().dialogAnswers = {"<answer>yes</answer>", "<answer>no</answer>"};
  frame_->script().defaultDialogAnswer = "<answer>cancel</answer>";
  std::string answer;
  const char* expected[] = {"<answer>yes</answer>", "<answer>no</answer>",
                            "<answer>cancel</answer>"};
  for (const char* e : expected) {
    ASSERT_EQ(frame_->UserDialog("DTM1", "<dialog/>", &answer), plat::S_OK);
    EXPECT_EQ(answer, e);
  }
  EXPECT_EQ(frame_->calls().back(), "UserDialog DTM1 <dialog/>");
  EXPECT_EQ(frame_->UserDialog("DTM1", "<dialog/>", nullptr), plat::E_POINTER);
}

TEST_F(Frame, LocksAreGrantedAsScriptedAndOnlyLockedDataSetsUnlock) {
  frame_->host("DTM1", plat::makeObject<EnvironmentDtm>().get());
  struct Step {
    const char* name;
    bool lock;      // LockDataSet, else UnlockDataSet
    bool scripted;  // the scripted answer
    FDT::FdtBool answer;
    bool lockedAfter;
  };
  const Step steps[] = {
      {"unlock of an unlocked data set", false, true, plat::VARIANT_FALSE, false},
      {"refused lock", true, false, plat::VARIANT_FALSE, false},
      {"granted lock", true, true, plat::VARIANT_TRUE, true},
      {"refused unlock", false, false, plat::VARIANT_FALSE, true},
      {"granted unlock", false, true, plat::VARIANT_TRUE, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    FDT::FdtBool result = 7;
    if (s.lock) {
      frame_->script().lockDataSet = s.scripted;
      ASSERT_EQ(frame_->LockDataSet("DTM1", &result), plat::S_OK);
    } else {
      frame_->script().unlockDataSet = s.scripted;
      ASSERT_EQ(frame_->UnlockDataSet("DTM1", &result), plat::S_OK);
    }
    EXPECT_EQ(result, s.answer);
    EXPECT_EQ(frame_->locked("DTM1"), s.lockedAfter);
  }
  FDT::FdtBool result = 7;
  EXPECT_EQ(frame_->LockDataSet("NOBODY", &result), plat::S_OK);
  EXPECT_EQ(result, plat::VARIANT_FALSE) << "no data set of that tag";
}

TEST_F(Frame, SavePathsSchemaFolderAndFunctionWindowsAnswerAsScripted) {
  FDT::FdtBool result = 0;
  EXPECT_EQ(frame_->SaveRequest("DTM1", &result), plat::S_OK);
  EXPECT_EQ(result, plat::VARIANT_TRUE);
  frame_->script().saveRequest = false;
  EXPECT_EQ(frame_->SaveRequest("DTM1", &result), plat::S_OK);
  EXPECT_EQ(result, plat::VARIANT_FALSE);

  std::string text;
  EXPECT_EQ(frame_->GetXmlSchemaPath("DTM1", &text), plat::S_OK);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(text) / "FDTDataTypesSchema.xml"));

  frame_->script().projectPath = "/projects/plant";
  EXPECT_EQ(frame_->GetProjectRelatedPath("DTM1", &text), plat::S_OK);
  EXPECT_EQ(text, "/projects/plant");
  EXPECT_EQ(frame_->GetInstanceRelatedPath("DTM1", &text), plat::S_OK);
  EXPECT_EQ(text, "/projects/plant/DTM1");
  // A tag never leads the instance path out of the project.
  for (const char* tag : {"../etc", "a/b", "..", ""})
    EXPECT_EQ(frame_->GetInstanceRelatedPath(tag, &text), plat::E_INVALIDARG) << tag;

  frame_->script().openFunctionWindow = false;
  EXPECT_EQ(frame_->OpenFunctionWindow("DTM1", "<call/>", &result), plat::S_OK);
  EXPECT_EQ(result, plat::VARIANT_FALSE);
  EXPECT_EQ(frame_->CloseFunctionWindow("inv1", &result), plat::S_OK);
  EXPECT_EQ(result, plat::VARIANT_TRUE);
  EXPECT_EQ(frame_->calls().back(), "CloseFunctionWindow inv1");
}

TEST_F(Frame, AFrameWithoutEventsRefusesOnlyTheEventsFace) {
  plat::Unknown* frame = frame_->identity();
  EXPECT_TRUE(plat::query<FDT::IDtmEvents>(frame));
  frame_->script().offersEvents = false;
  EXPECT_FALSE(plat::query<FDT::IDtmEvents>(frame));
  void* raw = &raw;
  EXPECT_EQ(frame->QueryInterface(FDT::IDtmEvents::iid, &raw), plat::E_NOINTERFACE);
  EXPECT_EQ(raw, nullptr);
  EXPECT_TRUE(plat::query<FDT::IFdtContainer>(frame));
  EXPECT_TRUE(plat::query<FDT::IFdtTopology>(frame));
  EXPECT_TRUE(plat::query<VXRHartComps::IFdtAuditTrail>(frame));
  frame_->script().offersEvents = true;
  EXPECT_TRUE(plat::query<FDT::IDtmEvents>(frame));
}
