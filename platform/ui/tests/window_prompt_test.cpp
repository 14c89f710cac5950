// The prompt that asks in windows, driven headless through the harness: each question is a
// modal form of the layer, answered by keys and clicks as a user answers it.
#include "platform/ui/window_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;

class WindowPromptTest : public ::testing::Test {
 protected:
  // The control of the question's form.
  static HWND control(HWND dialog, std::string_view name) {
    return Form::fromWindow(dialog)->Controls().windowOf(name);
  }
  static Variant property(HWND dialog, std::string_view name, std::string_view property) {
    return getProperty(Form::fromWindow(dialog)->Controls().Extender(name).get(), property);
  }
  static std::vector<std::string> listed(HWND dialog, std::string_view name) {
    std::vector<std::string> rows;
    Unknown* list = Form::fromWindow(dialog)->Controls().Extender(name).get();
    const int n = getProperty(list, "ListCount").toI4();
    for (int i = 0; i < n; ++i) rows.push_back(getProperty(list, "List", {Variant(i)}).toText());
    return rows;
  }
  PromptAnswer ask(const Prompt& p) { return prompt_.ask(p); }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  ui::WindowPrompt prompt_;
  testing_support::TempFolder folder_;
};

TEST_F(WindowPromptTest, MessageBoxesShowTheirButtonsInOrderAndEscOrTheCloseBoxCancels) {
  const struct {
    const char* what;
    UINT style;
    std::vector<std::string> captions;
    std::function<void(testing_support::UiHarness&, HWND)> answer;
    int button;
  } cases[] = {
      {"Yes, No, Cancel answered with Esc",
       MB_YESNOCANCEL | MB_ICONQUESTION,
       {"&Yes", "&No", "Cancel"},
       [](auto& ui, HWND) { ui.key(VK_ESCAPE); },
       IDCANCEL},
      {"the second button is the default: Enter",
       MB_YESNOCANCEL | MB_DEFBUTTON2,
       {"&Yes", "&No", "Cancel"},
       [](auto& ui, HWND) { ui.key(VK_RETURN); },
       IDNO},
      {"OK alone: Esc is OK",
       MB_OK | MB_ICONINFORMATION,
       {"OK"},
       [](auto& ui, HWND) { ui.key(VK_ESCAPE); },
       IDOK},
      {"Yes and No: Esc and the close box do nothing, a click answers",
       MB_YESNO,
       {"&Yes", "&No"},
       [](auto& ui, HWND w) {
         ui.key(VK_ESCAPE);
         PostMessage(w, WM_CLOSE);
         ui.pump();
         EXPECT_TRUE(IsWindowVisible(w));
         ui.click(control(w, "Button2"));
       },
       IDNO},
      {"Retry and Cancel: the close box cancels",
       MB_RETRYCANCEL | MB_ICONERROR,
       {"&Retry", "Cancel"},
       [](auto& ui, HWND w) {
         PostMessage(w, WM_CLOSE);
         ui.pump();
       },
       IDCANCEL},
      {"Abort, Retry, Ignore: the third by its access key",
       MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
       {"&Abort", "&Retry", "&Ignore"},
       [](auto& ui, HWND) { ui.key('I', vbAltMask); },
       IDIGNORE},
  };
  for (const auto& c : cases) {
    ui.onNextModal([&](HWND w) {
      EXPECT_EQ(GetWindowText(w), "Question") << c.what;
      EXPECT_EQ(property(w, "Message", "Caption").toText(), "Save the changes to the device?");
      std::vector<std::string> captions;
      for (std::size_t i = 1; i <= c.captions.size(); ++i)
        captions.push_back(property(w, "Button" + std::to_string(i), "Caption").toText());
      EXPECT_EQ(captions, c.captions) << c.what;
      const std::size_t defaultAt = (c.style >> 8) & 0xF;
      EXPECT_EQ(ui.focused(), control(w, "Button" + std::to_string(defaultAt + 1))) << c.what;
      c.answer(ui, w);
    });
    Prompt p;
    p.title = "Question";
    p.text = "Save the changes to the device?";
    p.style = c.style;
    EXPECT_EQ(ask(p).button, c.button) << c.what;
    for (HWND h : GetThreadWindows()) EXPECT_FALSE(IsWindowVisible(h)) << c.what;
  }
}

TEST_F(WindowPromptTest, AnInputBoxAnswersTheTextOrCancel) {
  ui.onNextModal([&](HWND w) {
    EXPECT_EQ(property(w, "Answer", "Text").toText(), "PT-101");
    ui.key(VK_END);
    ui.type("A");
    ui.key(VK_RETURN);
  });
  Prompt p;
  p.kind = PromptKind::Input;
  p.text = "Tag:";
  p.initial = "PT-101";
  const PromptAnswer a = ask(p);
  EXPECT_EQ(a.button, IDOK);
  EXPECT_EQ(a.text, "PT-101A");
  ui.onNextModal([&](HWND) { ui.key(VK_ESCAPE); });
  EXPECT_EQ(ask(p).button, IDCANCEL);
}

TEST_F(WindowPromptTest, ASaveDialogEntersAFolderChoosesTheSecondFilterAndAddsItsExtension) {
  folder_.make("data/a.txt", "a");
  folder_.make("data/b.csv", "b");
  folder_.make("top.txt", "t");
  ui.onNextModal([&](HWND w) {
    EXPECT_EQ(property(w, "Folder", "Caption").toText(), folder_.path());
    EXPECT_EQ(listed(w, "Entries"), (std::vector<std::string>{"[..]", "[data]", "top.txt"}));
    // Enter on a folder's name enters it.
    ui.type("data");
    ui.key(VK_RETURN);
    EXPECT_EQ(property(w, "Folder", "Caption").toText(), folder_ / "data");
    EXPECT_EQ(listed(w, "Entries"), (std::vector<std::string>{"[..]", "a.txt"}));
    // The second filter, chosen in the drop-down list by key.
    SetFocus(control(w, "Filter"));
    ui.key(VK_DOWN);
    EXPECT_EQ(listed(w, "Entries"), (std::vector<std::string>{"[..]", "b.csv"}));
    SetFocus(control(w, "Name"));
    ui.type("values");
    ui.key(VK_RETURN);
  });
  Prompt p;
  p.kind = PromptKind::SaveFile;
  p.initialDir = folder_.path();
  p.filter = "Text (*.txt)|*.txt|Values (*.csv)|*.csv";
  const PromptAnswer a = ask(p);
  EXPECT_EQ(a.button, IDOK);
  EXPECT_EQ(a.text, folder_ / "data/values.csv");
  EXPECT_EQ(a.filterIndex, 2);
}

// The type chosen gives a typed name its extension before the overwrite question, which names
// that file; a name typed with the extension of another type answers that type.
TEST_F(WindowPromptTest, TheChosenTypeNamesTheFileAndATypedExtensionChoosesItsType) {
  folder_.make("k2zoom.bmp", "an earlier bitmap");
  folder_.make("k2zoom.emf", "an earlier metafile");
  Prompt p;
  p.kind = PromptKind::SaveFile;
  p.initialDir = folder_.path();
  p.filter = "Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows Metafile(*.emf)|*.emf";
  p.defaultExt = "bmp";
  p.flags = cdlOFNOverwritePrompt;
  ui.onNextModal([&](HWND w) {
    SetFocus(control(w, "Filter"));
    ui.key(VK_DOWN);
    SetFocus(control(w, "Name"));
    ui.type("k2zoom");
    ui.onNextModal([&](HWND question) {
      EXPECT_EQ(property(question, "Message", "Caption").toText(),
                folder_ / "k2zoom.emf" + " already exists.\r\nDo you want to replace it?");
      ui.click(control(question, "Button1"));
    });
    ui.key(VK_RETURN);
  });
  const PromptAnswer zoom = ask(p);
  EXPECT_EQ(zoom.text, folder_ / "k2zoom.emf");
  EXPECT_EQ(zoom.filterIndex, 2);

  p.filterIndex = 2;
  ui.onNextModal([&](HWND) {
    ui.type("k2full.bmp");
    ui.key(VK_RETURN);
  });
  const PromptAnswer full = ask(p);
  EXPECT_EQ(full.text, folder_ / "k2full.bmp");
  EXPECT_EQ(full.filterIndex, 1) << "the bitmap type, as its name says";
}

TEST_F(WindowPromptTest, TheProposedNameIsSelectedSoThatTypingReplacesIt) {
  ui.onNextModal([&](HWND w) {
    EXPECT_EQ(property(w, "Folder", "Caption").toText(), folder_.path());
    EXPECT_EQ(property(w, "Name", "Text").toText(), "Report_LT-101_2024-3-14.rtf");
    EXPECT_EQ(ui.focused(), control(w, "Name"));
    EXPECT_EQ(property(w, "Name", "SelStart").toI4(), 0);
    EXPECT_EQ(property(w, "Name", "SelLength").toI4(), 27) << "the whole name";
    ui.type("mine");
    ui.key(VK_RETURN);
  });
  Prompt p;
  p.kind = PromptKind::SaveFile;
  p.initial = folder_ / "Report_LT-101_2024-3-14.rtf";
  p.defaultExt = "rtf";
  const PromptAnswer a = ask(p);
  EXPECT_EQ(a.button, IDOK);
  EXPECT_EQ(a.text, folder_ / "mine.rtf");
}

TEST_F(WindowPromptTest, AnExistingFileIsReplacedOnlyAfterTheQuestionAndAMissingOneIsSaid) {
  folder_.make("a.txt", "a");
  ui.onNextModal([&](HWND w) {
    ui.type("a.txt");
    // No: the dialog stays.
    ui.onNextModal([&](HWND question) {
      EXPECT_EQ(property(question, "Message", "Caption").toText(),
                folder_ / "a.txt" + " already exists.\r\nDo you want to replace it?");
      ui.key(VK_RETURN);  // No is the default
    });
    ui.key(VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(w));
    ui.onNextModal([&](HWND question) { ui.click(control(question, "Button1")); });
    ui.key(VK_RETURN);
  });
  Prompt p;
  p.kind = PromptKind::SaveFile;
  p.initialDir = folder_.path();
  p.flags = cdlOFNOverwritePrompt;
  const PromptAnswer saved = ask(p);
  EXPECT_EQ(saved.button, IDOK);
  EXPECT_EQ(saved.text, folder_ / "a.txt");

  ui.onNextModal([&](HWND w) {
    ui.type("missing.txt");
    ui.onNextModal([&](HWND question) {
      EXPECT_EQ(property(question, "Message", "Caption").toText(),
                folder_ / "missing.txt" + ": the file does not exist.");
      ui.key(VK_RETURN);
    });
    ui.key(VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(w));
    ui.key(VK_ESCAPE);
  });
  p.kind = PromptKind::OpenFile;
  p.flags = cdlOFNFileMustExist;
  EXPECT_EQ(ask(p).button, IDCANCEL);
}

TEST_F(WindowPromptTest, TheColourGridAndTheFieldsGiveTheColour) {
  const COLORREF* grid = ui::basicColours();
  EXPECT_EQ(grid[8], 0x0000FFu);   // the second row starts with red
  EXPECT_EQ(grid[47], 0xFFFFFFu);  // white ends the grid
  const struct {
    const char* what;
    std::function<void(testing_support::UiHarness&, HWND)> answer;
    std::optional<std::uint32_t> colour;
  } cases[] = {
      {"a click on the grid's red",
       [](auto& ui, HWND w) {
         // The ninth swatch: the first of the second row.
         ui.click(w, vbLeftButton, 12 + 10, 12 + 24 + 10);
         EXPECT_EQ(property(w, "Red", "Text").toText(), "255");
         EXPECT_EQ(property(w, "Green", "Text").toText(), "0");
         ui.key(VK_RETURN);
       },
       0x0000FFu},
      {"the fields",
       [](auto& ui, HWND w) {
         putProperty(Form::fromWindow(w)->Controls().Extender("Red").get(), "Text", Variant("10"));
         putProperty(Form::fromWindow(w)->Controls().Extender("Green").get(), "Text",
                     Variant("20"));
         putProperty(Form::fromWindow(w)->Controls().Extender("Blue").get(), "Text", Variant("30"));
         ui.key(VK_RETURN);
       },
       0x1E140Au},
      {"a number beyond 255 keeps the colour",
       [](auto& ui, HWND w) {
         putProperty(Form::fromWindow(w)->Controls().Extender("Red").get(), "Text", Variant("300"));
         ui.key(VK_RETURN);
       },
       0x123456u},
      {"Esc cancels", [](auto& ui, HWND) { ui.key(VK_ESCAPE); }, std::nullopt},
  };
  for (const auto& c : cases) {
    ui.onNextModal([&](HWND w) { c.answer(ui, w); });
    Prompt p;
    p.kind = PromptKind::Colour;
    p.colour = 0x123456;
    const PromptAnswer a = ask(p);
    EXPECT_EQ(a.button, c.colour ? IDOK : IDCANCEL) << c.what;
    EXPECT_EQ(a.colour, c.colour) << c.what;
  }
}

// The print dialog offers the one printer and asks for the file it writes, proposing the
// question's; a file that exists is replaced only after Yes.
TEST_F(WindowPromptTest, ThePrinterDialogOffersTheOnePrinterAndAsksForItsFile) {
  testing_support::TempFolder folder;
  const std::string proposed = folder.path() + "/LT-101 Echo Curve.pdf";
  ui.onNextModal([&](HWND w) {
    EXPECT_EQ(GetWindowText(w), "Print") << "an untitled question is the print dialog's";
    EXPECT_EQ(property(w, "Printer", "Text").toText(), "PDF");
    EXPECT_TRUE(property(w, "Portrait", "Value").toBool());
    EXPECT_EQ(property(w, "File", "Text").toText(), proposed);
    EXPECT_EQ(ui.focused(), control(w, "File")) << "the file takes the keys";
    ui.key(VK_RETURN);
  });
  Prompt p;
  p.kind = PromptKind::Printer;
  p.initial = proposed;
  PromptAnswer a = ask(p);
  EXPECT_EQ(a.button, IDOK);
  EXPECT_EQ(a.text, proposed);

  // Another file typed in; one that exists: No keeps the dialog, Yes answers it.
  const std::string existing = folder.make("old.pdf", "an older print");
  int replaceQuestions = 0;
  ui.onNextModal([&](HWND w) {
    putProperty(Form::fromWindow(w)->Controls().Extender("File").get(), "Text", Variant(existing));
    for (int answer : {IDNO, IDYES}) {
      ui.onNextModal([&, answer](HWND q) {
        ++replaceQuestions;
        EXPECT_NE(GetWindowText(q).find("Print"), std::string::npos);
        ui.key(answer == IDYES ? 'Y' : 'N', vbAltMask);
      });
      ui.click(control(w, "OK"));
    }
  });
  a = ask(p);
  EXPECT_EQ(replaceQuestions, 2);
  EXPECT_EQ(a.button, IDOK);
  EXPECT_EQ(a.text, existing);
}

}  // namespace
