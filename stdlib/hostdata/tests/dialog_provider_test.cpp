// User messages of DD methods shown as dialogs of the frame.
#include "stdlib/hostdata/dialog_provider.h"
#include "stdlib/hostdata/tests/document_fixture.h"

using namespace document_tests;
using namespace VXRHartComps;
using VXRHCRVH__000Vav::clsFdtDialogProvider;

namespace {

constexpr std::string_view kAnswerHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTUserMessageSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

std::string answer(std::string_view button, std::string_view value = {}) {
  return std::string(kAnswerHead) + "<FDTUserMessage resultMessage=\"" + std::string(button) +
         "\">" + std::string(value) + "</FDTUserMessage></FDT>";
}

std::string numberValue(std::string_view dataType, std::string_view number) {
  return "<fdt:Variant dataType=\"" + std::string(dataType) + "\"><fdt:NumberData number=\"" +
         std::string(number) + "\"/></fdt:Variant>";
}

class FrameDialog : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    makeModel();
    dialog_->Initialize(provider_.get());
    dialog_->ComponentModel(components().get());
  }
  enumDDBuiltinResponses show(enumDDMessageIcon icon, std::string_view prompt,
                              _CVariable* input = nullptr, std::string_view title = "Title") {
    std::int32_t id = -1;
    return dialog_->ShowUserMessage(id, icon, title, prompt, "", -1, input);
  }
  ComPtr<clsFdtDialogProvider> dialog_ = plat::makeObject<clsFdtDialogProvider>();
};

TEST_F(FrameDialog, TheIconChoosesTheKindAndButtonsOfTheDialog) {
  struct Case {
    std::int32_t icon;
    const char* words;  // messageType, buttons, defaultButton
  } cases[] = {
      {ddmiQuestion, "messageQuestion buttonsOkCancel buttonCancel"},
      {ddmiInput, "messageQuestion buttonsOkCancel buttonCancel"},
      {ddmiExclamation, "messageExclamation buttonsOkCancel buttonCancel"},
      {ddmiInformation, "messageInformation buttonsOkCancel buttonOk"},
      {0, "$(TYPE) $(BUTTONS) $(BUTTON_DEFAULT)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    frame_->dialogs.clear();
    frame_->answers.push_back(answer("buttonOk"));
    EXPECT_EQ(show(static_cast<enumDDMessageIcon>(c.icon), "Go on?"), BI_SUCCESS);
    ASSERT_EQ(frame_->dialogs.size(), 1u);
    std::string words = c.words;
    const std::size_t first = words.find(' '), second = words.rfind(' ');
    const std::string expected = "<FDTUserMessage messageType=\"" + words.substr(0, first) +
                                 "\" buttons=\"" + words.substr(first + 1, second - first - 1) +
                                 "\" defaultButton=\"" + words.substr(second + 1) + "\"";
    EXPECT_NE(frame_->dialogs[0].find(expected), std::string::npos) << frame_->dialogs[0];
  }
}

TEST_F(FrameDialog, ThePromptAndTitleReachTheFrameEscaped) {
  gui_->LanguageID("de");
  frame_->answers.push_back(answer("buttonOk"));
  show(ddmiQuestion, "Line \"one\"\r\nA&B/C=D|de|Zeile \"eins\"\nA&B/C=D", nullptr, "<T&T>");
  ASSERT_EQ(frame_->dialogs.size(), 1u);
  EXPECT_EQ(
      frame_->dialogs[0],
      "<?xml version=\"1.0\"?>\r\n<FDT xmlns=\"x-schema:FDTUserMessageSchema.xml\" "
      "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><FDTUserMessage "
      "messageType=\"messageQuestion\" buttons=\"buttonsOkCancel\" "
      "defaultButton=\"buttonCancel\" title=\"&lt;T&amp;T&gt;\"><TextLine  "
      "fdt:string=\"Zeile &quot;eins&quot; A&amp;B&#47;C&#61;D\"/></FDTUserMessage></FDT>\r\n");
  EXPECT_EQ(loadFailure(frame_->dialogs[0]), "");
}

TEST_F(FrameDialog, ACriticalMessageIsTheFramesErrorMessage) {
  auto eventsOnly = plat::makeObject<EventsOnlyFrame>();
  provider_->parentContainer(container(eventsOnly.get()));
  EXPECT_EQ(show(ddmiCritical, "Broken|de|Kaputt"), BI_SUCCESS);
  EXPECT_THAT(eventsOnly->lines, testing::ElementsAre("OnErrorMessage TT101 Broken"));
}

TEST_F(FrameDialog, WithoutTheFramesDialogTheMessageIsAborted) {
  auto eventsOnly = plat::makeObject<EventsOnlyFrame>();
  provider_->parentContainer(container(eventsOnly.get()));
  EXPECT_EQ(show(ddmiQuestion, "Go on?"), BI_ABORT);
  EXPECT_THAT(eventsOnly->lines,
              testing::ElementsAre(
                  "OnErrorMessage TT101 Parent Container doesn't support IDtmDialog interface"));

  provider_->parentContainer(container(frame_.get()));
  frame_->dialogFails = true;
  EXPECT_EQ(show(ddmiQuestion, "Go on?"), BI_ABORT);
  EXPECT_THAT(frame_->lines,
              testing::ElementsAre(
                  "OnErrorMessage TT101 Parent Container doesn't support IDtmDialog interface"));

  provider_->parentContainer(nullptr);
  EXPECT_EQ(show(ddmiQuestion, "Go on?"), BI_ABORT);
}

TEST_F(FrameDialog, OnlyAnOkAnswerWritesTheEnteredValue) {
  ComPtr<_CVariable> input = kernelVariable("cond_value");
  input->Value(Variant(std::int32_t{5}));
  struct Case {
    std::string answer;
    enumDDBuiltinResponses result;
    Variant value;
  } cases[] = {
      {answer("buttonCancel", numberValue("int", "7")), BI_ABORT, Variant(std::int32_t{5})},
      {answer("buttonYes", numberValue("int", "7")), BI_ABORT, Variant(std::int32_t{5})},
      {std::string(kAnswerHead) + "<Other/></FDT>", BI_ABORT, Variant(std::int32_t{5})},
      {answer("buttonOk", numberValue("int", "7")), BI_SUCCESS, Variant(std::int16_t{7})},
      {answer("buttonOk", numberValue("unsigned", "40000")), BI_SUCCESS,
       Variant(std::int32_t{40000})},
      {answer("buttonOk", numberValue("index", "1e10")), BI_SUCCESS, Variant(std::string("1e10"))},
      {answer("buttonOk", numberValue("float", "2.5kg")), BI_SUCCESS, Variant(2.5)},
      {answer("buttonOk",
              "<fdt:Variant dataType=\"bitEnumerator\"><fdt:Variable>"
              "<fdt:BitEnumeratorEntry index=\"1\"/><fdt:BitEnumeratorEntry "
              "index=\"4\"/></fdt:Variable></fdt:Variant>"),
       BI_SUCCESS, Variant(std::int32_t{5})},
      {answer("buttonOk",
              "<fdt:Variant dataType=\"enumerator\"><fdt:Variable>"
              "<fdt:EnumeratorEntry index=\"1\"/></fdt:Variable></fdt:Variant>"),
       BI_SUCCESS, Variant(std::int16_t{1})},
      {answer("buttonOk",
              "<fdt:Variant dataType=\"date\"><fdt:TimeData time=\"2024-03-05\"/>"
              "</fdt:Variant>"),
       BI_SUCCESS, Variant(std::string("2024-03-05"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    input->Value(Variant(std::int32_t{5}));
    frame_->answers.push_back(c.answer);
    EXPECT_EQ(show(ddmiInput, "Enter", input.get()), c.result);
    EXPECT_TRUE(input->Value().identical(c.value)) << input->Value().toText();
  }
}

TEST_F(FrameDialog, AnOkAnswerWithoutTheValueFails) {
  ComPtr<_CVariable> input = kernelVariable("cond_value");
  frame_->answers.push_back(answer("buttonOk"));
  EXPECT_NE(testing_support::errorOf([&] { show(ddmiInput, "Enter", input.get()); }), 0);
  frame_->answers.push_back("<FDT><broken");
  EXPECT_NE(testing_support::errorOf([&] { show(ddmiInput, "Enter", input.get()); }), 0);
}

TEST_F(FrameDialog, ASecretIsMaskedAndItsMaskNeverWritten) {
  ComPtr<_CVariable> secret = kernelVariable("password");
  secret->Value(Variant(std::string("hunter2")));
  const std::string masked =
      "<fdt:Variant dataType=\"password\"><fdt:StringData string=\"********\"/></fdt:Variant>";
  frame_->answers.push_back(answer("buttonOk", masked));
  EXPECT_EQ(show(ddmiInput, "Password?", secret.get()), BI_SUCCESS);
  ASSERT_EQ(frame_->dialogs.size(), 1u);
  EXPECT_EQ(frame_->dialogs[0].find("hunter2"), std::string::npos) << frame_->dialogs[0];
  EXPECT_NE(frame_->dialogs[0].find(masked), std::string::npos) << frame_->dialogs[0];
  EXPECT_EQ(secret->Value().toText(), "hunter2");
  frame_->answers.push_back(answer(
      "buttonOk",
      "<fdt:Variant dataType=\"password\"><fdt:StringData string=\"letmein\"/></fdt:Variant>"));
  EXPECT_EQ(show(ddmiInput, "Password?", secret.get()), BI_SUCCESS);
  EXPECT_EQ(secret->Value().toText(), "letmein");
}

TEST_F(FrameDialog, ServesOnlyMessagesOfTheGuiManagersMembers) {
  provider_->privateDialogsEnabled(false);
  EXPECT_FALSE(dialog_->PrivateDialogsEnabled());
  provider_->privateDialogsEnabled(true);
  EXPECT_TRUE(dialog_->PrivateDialogsEnabled());
  EXPECT_EQ(dialog_->LanguageID(), "");
  EXPECT_EQ(dialog_->SetUILock(), 0);
  EXPECT_FALSE(dialog_->IsUILocked());
  EXPECT_EQ(dialog_->ComponentModel(), components());
  dialog_->ComponentModel(nullptr);
  EXPECT_EQ(dialog_->ModelProvider(), nullptr);
  EXPECT_TRUE(dialog_->PrivateDialogsEnabled());
  EXPECT_NE(testing_support::errorOf([&] { show(ddmiQuestion, "Go on?"); }), 0);
}

}  // namespace
