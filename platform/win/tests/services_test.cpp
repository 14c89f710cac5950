#include <gtest/gtest.h>

#include <thread>

#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/win/clock.h"
#include "platform/win/prompt.h"
#include "platform/win/semaphore.h"
#include "platform/win/win.h"
#include "testing/manual_clock.h"
#include "testing/scripted_prompt.h"

using namespace plat;

TEST(NamedSemaphore, OneNameOneSemaphoreWithinItsBounds) {
  testing_support::ScopedManualClock clock;
  HANDLE a = CreateSemaphore(1, 2, "Test.Semaphore.Bounds");
  ASSERT_NE(a, 0u);
  HANDLE b = CreateSemaphore(0, 50, "Test.Semaphore.Bounds");  // opens the same one
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(OpenSemaphore("Test.Semaphore.Bounds") != 0, true);
  EXPECT_EQ(OpenSemaphore("test.semaphore.bounds"), 0u);  // names keep their case

  std::int32_t previous = -7;
  EXPECT_TRUE(ReleaseSemaphore(b, 1, &previous));
  EXPECT_EQ(previous, 1);
  previous = -7;
  EXPECT_FALSE(ReleaseSemaphore(a, 1, &previous));  // at its maximum of 2
  EXPECT_EQ(previous, -7);

  EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_TIMEOUT);
  const auto t0 = clock->ticks();
  EXPECT_EQ(WaitForSingleObject(a, 250), WAIT_TIMEOUT);  // the clock moves by the time-out
  EXPECT_EQ(clock->ticks(), t0 + 250);
  EXPECT_THROW(WaitForSingleObject(a, INFINITE), WaitStall);
  EXPECT_EQ(WaitForSingleObject(0xBAD, 0), WAIT_FAILED);

  HANDLE unnamed1 = CreateSemaphore(0, 1, ""), unnamed2 = CreateSemaphore(0, 1, "");
  ReleaseSemaphore(unnamed1, 1, nullptr);
  EXPECT_EQ(WaitForSingleObject(unnamed2, 0), WAIT_TIMEOUT);  // unnamed ones are distinct

  for (HANDLE h : {a, b, unnamed1, unnamed2}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_FALSE(CloseHandle(a));
}

TEST(NamedSemaphore, NameGoesWithItsLastHandleAndBadCountsFail) {
  HANDLE a = CreateSemaphore(0, 1, "Test.Semaphore.Life");
  HANDLE extra = OpenSemaphore("Test.Semaphore.Life");
  CloseHandle(a);
  HANDLE again = OpenSemaphore("Test.Semaphore.Life");  // still held by `extra`
  EXPECT_NE(again, 0u);
  CloseHandle(extra);
  CloseHandle(again);
  EXPECT_EQ(OpenSemaphore("Test.Semaphore.Life"), 0u);
  struct Case {
    std::int32_t initial, maximum;
  };
  for (Case c : {Case{-1, 1}, Case{0, 0}, Case{3, 2}})
    EXPECT_EQ(CreateSemaphore(c.initial, c.maximum, "Test.Semaphore.Bad"), 0u);
}

TEST(NamedSemaphore, ReleasedFromAnotherThreadOnTheSystemClock) {
  HANDLE s = CreateSemaphore(0, 1, "");
  std::thread t([s] { ReleaseSemaphore(s, 1, nullptr); });
  EXPECT_EQ(WaitForSingleObject(s, INFINITE), WAIT_OBJECT_0);
  t.join();
  CloseHandle(s);
}

TEST(UserPromptService, ScriptedAnswersInOrderAndRecordsEveryQuestion) {
  testing_support::ScopedScriptedPrompt script;
  script->answerButton(IDNO).answerText("C:\\Reports\\tank 1.rtf").answerWith([](const Prompt& p) {
    // An answer may look at the question, or pump messages while the box is "open".
    return PromptAnswer{p.style & MB_YESNO ? IDYES : IDOK, {}};
  });
  EXPECT_EQ(MessageBox(0, "Write the changed values to the device?", "Download", MB_YESNO), IDNO);
  Prompt save;
  save.kind = PromptKind::SaveFile;
  save.text = "Save the report as";
  save.filter = "Rich text (*.rtf)|*.rtf";
  PromptAnswer file = userPrompt().ask(save);
  EXPECT_EQ(file.button, IDOK);
  EXPECT_EQ(file.text, "C:\\Reports\\tank 1.rtf");
  EXPECT_EQ(MessageBox(0, "Abort the method?", "Method", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(script->unanswered(), 0u);
  EXPECT_EQ(script->texts(), (std::vector<std::string>{"Write the changed values to the device?",
                                                       "Save the report as", "Abort the method?"}));
  EXPECT_EQ(script->questions()[0].title, "Download");
  EXPECT_EQ(script->questions()[1].kind, PromptKind::SaveFile);
  EXPECT_EQ(script->questions()[1].filter, "Rich text (*.rtf)|*.rtf");
  // A question nobody expected fails loudly and is still recorded.
  EXPECT_THROW(MessageBox(0, "Unexpected", "", MB_OK), testing_support::UnexpectedPrompt);
  EXPECT_EQ(script->questions().size(), 4u);
}

TEST(UserPromptService, DefaultAnswersWithoutAUser) {
  struct Case {
    PromptKind kind;
    UINT style;
    std::string initial;
    int button;
    std::string text;
  };
  const Case cases[] = {
      {PromptKind::Message, MB_OK, "", IDOK, ""},
      {PromptKind::Message, MB_OKCANCEL | MB_DEFBUTTON2, "", IDCANCEL, ""},
      {PromptKind::Message, MB_YESNO, "", IDYES, ""},
      {PromptKind::Message, MB_YESNO | MB_DEFBUTTON2, "", IDNO, ""},
      {PromptKind::Message, MB_YESNOCANCEL | MB_DEFBUTTON3, "", IDCANCEL, ""},
      {PromptKind::Message, MB_YESNO | MB_DEFBUTTON3, "", IDYES, ""},  // no third button
      {PromptKind::Message, MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, "", IDRETRY, ""},
      {PromptKind::Input, 0, "4.5", IDOK, "4.5"},
      {PromptKind::OpenFile, 0, "trend.xml", IDCANCEL, ""},
      {PromptKind::Folder, 0, "/tmp", IDCANCEL, ""},
      {PromptKind::Colour, 0, "", IDCANCEL, ""},
      {PromptKind::Printer, 0, "", IDCANCEL, ""},
  };
  std::vector<std::string> log;
  NonInteractivePrompt prompt([&](std::string_view line) { log.emplace_back(line); });
  for (const Case& c : cases) {
    Prompt p;
    p.kind = c.kind;
    p.style = c.style;
    p.initial = c.initial;
    p.title = "Title";
    p.text = "Question";
    PromptAnswer a = prompt.ask(p);
    EXPECT_EQ(a.button, c.button) << c.style;
    EXPECT_EQ(a.text, c.text);
  }
  ASSERT_EQ(log.size(), std::size(cases));
  EXPECT_EQ(log[3], "user prompt (message) \"Title\": Question -> button 7");
}

TEST(WallClock, DateFunctionsAnswerTheManualTime) {
  testing_support::ScopedManualClock clock(1000, plat::oleDateFromParts(2031, 6, 15, 8, 30));
  EXPECT_EQ(plat::wallClockNow(), clock->now());
  const plat::Locale english = plat::Locale::english();
  // A date without a year takes the year of today, as the manual clock tells it.
  EXPECT_EQ(plat::parseDateText("3/4", english), plat::partsToDate(2031, 3, 4));
  clock->setNow(plat::oleDateFromParts(2044, 12, 31, 23, 59, 59));
  EXPECT_EQ(plat::Year(plat::wallClockNow()), 2044);
  EXPECT_EQ(plat::parseDateText("3/4", english), plat::partsToDate(2044, 3, 4));
  // Midnight passes with the clock, without a wall-clock wait.
  clock->advance(1000);
  EXPECT_EQ(plat::Year(plat::wallClockNow()), 2045);
}
