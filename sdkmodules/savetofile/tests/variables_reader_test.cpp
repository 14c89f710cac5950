// The variables reader on the scripted business object and the manual clock: runs of none,
// one, three and eight variables, answers twice and for names it does not hold, a Read during
// a run, Cancel with and without a request outstanding, and a request never answered.
#include "sdkmodules/savetofile/src/variables_reader.h"

#include "sdkmodules/savetofile/tests/save_fixture.h"
#include "sdkmodules/savetofile/tests/scripted_business_object.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace save_to_file_tests {
namespace {

using TKCRVSaveToFile::clsVariablesReader;

class VariablesReaderTest : public SaveTest {
 protected:
  VariablesReaderTest() {
    manager->dataPath(folder.path());
    manager->languageIdentifier("en");
    reader->Events(&owner);
    reader->Initialize(bo.get(), 7, manager.get());
  }
  ~VariablesReaderTest() override { reader->Deinitialize(); }
  void add(std::initializer_list<const char*> names, bool scripted = true) {
    for (const char* n : names) {
      reader->AddVariable(n);
      if (scripted) bo->value(n, Variant(std::string(n) + " value"), "m");
    }
  }
  // The progress shares heard, in order.
  std::vector<int> shares() const {
    std::vector<int> out;
    for (const std::string& l : owner.lines)
      if (l.starts_with("Progress ")) out.push_back(std::stoi(l.substr(9)));
    return out;
  }
  Lines finishes() const {
    Lines out;
    for (const std::string& l : owner.lines)
      if (l.starts_with("Finish")) out.push_back(l);
    return out;
  }

  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<ScriptedBusinessObject> bo = plat::makeObject<ScriptedBusinessObject>();
  ComPtr<clsVariablesReader> reader = plat::makeObject<clsVariablesReader>();
  RecordingReaderOwner owner;
};

TEST_F(VariablesReaderTest, AnEmptyListFinishesOnceWithFalse) {
  EXPECT_TRUE(reader->Read(true));
  EXPECT_TRUE(owner.lines.empty()) << "the run goes on in its own signal";
  pump();
  advance(60'000);
  EXPECT_EQ(owner.lines, Lines{"Finish False"});
  EXPECT_TRUE(bo->calls.empty());
}

TEST_F(VariablesReaderTest, OneVariableIsReportedRequestedAndFilled) {
  bo->answersAtOnce = true;
  add({"tag"});
  ASSERT_TRUE(reader->Read(false));
  pump();
  EXPECT_EQ(owner.lines, (Lines{"Progress 100 Reading:     Tag", "Finish True"}));
  EXPECT_EQ(bo->calls, Lines{"GetVariableExt 7 0 tag"});
  const TKCRVSaveToFile::clsVariable* tag = reader->VariableCollection().find("TAG");
  ASSERT_TRUE(tag);
  EXPECT_TRUE(tag->isReady);
  EXPECT_EQ(tag->Value.toText(), "tag value");
  EXPECT_EQ(tag->Unit, "m");
  EXPECT_EQ(tag->varType.toI4(), 6);
}

TEST_F(VariablesReaderTest, TheSharesRoundHalvesToEvenAndNoRequestIsMadeInsideAnAnswer) {
  bo->answersAtOnce = true;
  add({"a", "b", "c"});
  ASSERT_TRUE(reader->Read(true));
  pump();
  EXPECT_EQ(shares(), (std::vector<int>{33, 67, 100}));
  EXPECT_EQ(owner.lines[0], "Progress 33 Reading:     a") << "a name without a label";
  EXPECT_EQ(finishes(), Lines{"Finish True"});
  EXPECT_EQ(bo->requested(), (Lines{"a", "b", "c"}));
  EXPECT_FALSE(bo->nestedRequest) << "each request in a step of its own";

  reader->Clear();
  owner.lines.clear();
  add({"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"});
  ASSERT_TRUE(reader->Read(true));
  pump();
  EXPECT_EQ(shares(), (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

TEST_F(VariablesReaderTest, AReadDuringARunAnswersFalseAndTheRunGoesOn) {
  add({"a", "b"});
  reader->AddVariable("A");
  EXPECT_EQ(reader->VariableCollection().size(), 2u) << "the names are keys without case";
  ASSERT_TRUE(reader->Read(true));
  pump();
  EXPECT_FALSE(reader->Read(false));
  reader->AddVariable("c");
  EXPECT_EQ(reader->VariableCollection().size(), 2u) << "nothing is added during a run";
  while (bo->answerOldest()) pump();
  EXPECT_EQ(bo->calls, (Lines{"GetVariableExt 7 1 a", "GetVariableExt 7 1 b"}))
      << "the run keeps its data set";
  EXPECT_EQ(finishes(), Lines{"Finish True"});
}

TEST_F(VariablesReaderTest, ASecondAnswerOfAFilledRecordAsksForThePresentOneAgain) {
  add({"a", "b"});
  bo->value("x", Variant(1));
  ASSERT_TRUE(reader->Read(true));
  pump();
  ASSERT_TRUE(bo->answerOldest());
  pump();
  bo->answers["a"].value = Variant(std::string("changed"));
  bo->answerAgain("a");
  bo->answerAgain("x");  // a name the list does not hold: ignored
  pump();
  EXPECT_EQ(bo->requested(), (Lines{"a", "b", "b"}));
  EXPECT_EQ(reader->VariableCollection().find("a")->Value.toText(), "a value");
  while (bo->answerOldest()) pump();
  EXPECT_EQ(finishes(), Lines{"Finish True"});
}

TEST_F(VariablesReaderTest, CancelEndsTheRunOnceAndHoldsUntilClear) {
  add({"a", "b", "c"});
  ASSERT_TRUE(reader->Read(true));
  pump();
  ASSERT_TRUE(bo->answerOldest());  // a answered: the next step is posted
  reader->Cancel();
  pump();
  EXPECT_EQ(finishes(), Lines{"Finish False"});
  EXPECT_EQ(bo->requested(), Lines{"a"}) << "the step after the answer ends the run";
  EXPECT_TRUE(reader->isCancel());

  // A Read without Clear ends at its first step; Clear takes the cancel back.
  ASSERT_TRUE(reader->Read(true));
  pump();
  EXPECT_EQ(finishes(), (Lines{"Finish False", "Finish False"}));
  reader->Clear();
  EXPECT_FALSE(reader->isCancel());
  EXPECT_EQ(reader->VariableCollection().size(), 0u);
}

TEST_F(VariablesReaderTest, CancelWhileARequestIsOutstandingEndsTheRunAtOnce) {
  add({"a", "b"});
  ASSERT_TRUE(reader->Read(true));
  pump();
  ASSERT_EQ(bo->requestsWaiting(), 1u);
  reader->Cancel();
  pump();
  EXPECT_EQ(finishes(), Lines{"Finish False"}) << "without waiting for the answer";
  ASSERT_TRUE(bo->answerOldest());  // the late answer
  pump();
  advance(60'000);
  EXPECT_EQ(finishes(), Lines{"Finish False"});
  EXPECT_FALSE(reader->VariableCollection().find("a")->isReady) << "the late answer is ignored";
  EXPECT_EQ(bo->requested(), Lines{"a"});
}

TEST_F(VariablesReaderTest, AVariableNeverAnsweredIsSkippedAfterTenSeconds) {
  bo->answersAtOnce = true;
  add({"a"});
  add({"silent"}, false);
  add({"c"});
  ASSERT_TRUE(reader->Read(true));
  pump();
  EXPECT_EQ(bo->requested(), (Lines{"a", "silent"}));
  advance(TKCRVSaveToFile::kAnswerWaitMs - 100);
  EXPECT_EQ(bo->requested(), (Lines{"a", "silent"})) << "still waiting";
  advance(200);
  EXPECT_EQ(bo->requested(), (Lines{"a", "silent", "c"}));
  EXPECT_EQ(finishes(), Lines{"Finish True"});
  EXPECT_FALSE(reader->VariableCollection().find("silent")->isReady);
  EXPECT_TRUE(reader->VariableCollection().find("c")->isReady);
}

}  // namespace
}  // namespace save_to_file_tests
