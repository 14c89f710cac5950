// The synchronize dialog shown modally through the harness: each answer, Escape, the write
// button switched off, the texts of a language and the timer that keeps it in front.
#include <gtest/gtest.h>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/input_router.h"
#include "platform/ui/scale.h"
#include "stdlib/jobs/synchronize_form.h"
#include "testing/ui_harness.h"

namespace {

using VXRHCRVH__000Vav::frmSynchronize;

class SynchronizeFormTest : public ::testing::Test {
 protected:
  static std::string property(frmSynchronize& form, std::string_view control,
                              std::string_view name) {
    return plat::getProperty(form.Controls().Extender(control).get(), name).toText();
  }
  // Shows the form modally; inside its loop, answer runs after the activation was checked.
  void showAnswering(frmSynchronize& form, const std::function<void()>& answer) {
    ui.onNextModal([&](plat::HWND) {
      EXPECT_TRUE(form.Visible());
      EXPECT_EQ(plat::ui::screenMousePointer(), 1) << "the arrow while it is shown";
      answer();
    });
    form.Show(1);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
};

TEST_F(SynchronizeFormTest, EachButtonAnswersAndHidesTheForm) {
  struct Case {
    const char* what;
    std::string_view button;  // empty: Escape
    std::int16_t answer;
  };
  const Case cases[] = {
      {"upload", "cmdUpload", 1},
      {"download", "cmdDownload", 2},
      {"write the changes", "cmdWrite", 3},
      {"cancel", "CancelButton", -1},
      {"Escape", "", -1},
  };
  for (const Case& c : cases) {
    frmSynchronize form;
    form.Language = "en";
    form.DTMCaption = "Tank 7";
    form.IncSyncEnabled = true;
    form.QuestionResult = 9;
    showAnswering(form, [&] {
      EXPECT_EQ(form.QuestionResult, 0) << c.what << ": set at load";
      if (c.button.empty())
        ui.key(plat::VK_ESCAPE);
      else
        ui.click(form.Controls().windowOf(c.button), plat::vbLeftButton, 5, 5);
    });
    EXPECT_EQ(form.QuestionResult, c.answer) << c.what;
    EXPECT_FALSE(form.Visible()) << c.what;
    EXPECT_TRUE(form.loaded()) << c.what << ": hidden, not unloaded";
    EXPECT_EQ(plat::ui::screenMousePointer(), 0) << c.what;
  }
}

TEST_F(SynchronizeFormTest, WithoutIncrementalSynchronisationTheWriteButtonTakesNoClick) {
  frmSynchronize form;
  form.Language = "en";
  form.IncSyncEnabled = false;
  showAnswering(form, [&] {
    EXPECT_EQ(property(form, "cmdWrite", "Enabled"), "False");
    ui.click(form.Controls().windowOf("cmdWrite"), plat::vbLeftButton, 5, 5);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.QuestionResult, 0);
    ui.click(form.Controls().windowOf("cmdDownload"), plat::vbLeftButton, 5, 5);
  });
  EXPECT_EQ(form.QuestionResult, 2);
}

TEST_F(SynchronizeFormTest, TheTextsComeInTheFormsLanguage) {
  struct Case {
    std::string_view language;
    std::string caption, upload, write;
  };
  const Case cases[] = {
      {"de", "Tank 7 - Datensatz-Synchronisation",
       "Laden vom Gerät\r\nLaden des gesamten Datensatzes vom Gerät",
       "Schreiben der Änderungen\r\nSchreiben aller geänderten Daten in das Gerät"},
      {"fr", "Tank 7 - Synchronization of Data Sets",
       "Load from Device\r\nload the complete data set from the device",
       "Write Changes to Device\r\nwrite all changes to the device"},
      {"en", "Tank 7 - Synchronization of Data Sets",
       "Load from Device\r\nload the complete data set from the device",
       "Write Changes to Device\r\nwrite all changes to the device"},
  };
  for (const Case& c : cases) {
    frmSynchronize form;
    form.Language = std::string(c.language);
    form.DTMCaption = "Tank 7";
    form.Load();
    EXPECT_EQ(form.Caption(), c.caption) << c.language;
    EXPECT_EQ(property(form, "txtUpload", "Text"), c.upload) << c.language;
    EXPECT_EQ(property(form, "txtWrite", "Text"), c.write) << c.language;
    EXPECT_TRUE(property(form, "txtSyncInfo", "Text")
                    .starts_with(c.language == "de" ? "Bevor die lokalen Datensätze"
                                                    : "It is not possible to start"))
        << c.language;
    EXPECT_EQ(property(form, "cmdWrite", "Enabled"), "False") << c.language;
    EXPECT_EQ(form.Width(), VXRHCRVH__000Vav::kSyncWidth);
    EXPECT_EQ(form.Height(), VXRHCRVH__000Vav::kSyncHeight);
    EXPECT_FALSE(form.ShowInTaskbar());
    EXPECT_EQ(form.BorderStyle(), plat::vbFixedDialog);
    form.Unload();
  }
}

TEST_F(SynchronizeFormTest, TheTimerBringsTheFormInFrontOfAnother) {
  frmSynchronize form;
  form.Language = "en";
  EXPECT_EQ(form.Left(), VXRHCRVH__000Vav::kSyncLeft);
  EXPECT_EQ(form.Top(), VXRHCRVH__000Vav::kSyncTop);
  form.Show();
  // Centred on the screen as it is first shown.
  EXPECT_EQ(form.Left(), (plat::screenMetrics().width() - VXRHCRVH__000Vav::kSyncWidth) / 2);
  EXPECT_EQ(form.Top(), (plat::screenMetrics().height() - VXRHCRVH__000Vav::kSyncHeight) / 2);
  plat::Form other;
  other.Show();
  auto top = [] {
    std::vector<plat::HWND> visible;
    for (plat::HWND h : plat::GetThreadWindows())
      if (plat::IsWindowVisible(h)) visible.push_back(h);
    return visible.empty() ? plat::HWND{} : visible.back();
  };
  ASSERT_EQ(top(), other.hWnd());
  ui.advance(99);
  EXPECT_EQ(top(), other.hWnd()) << "not before its interval";
  ui.advance(1);
  EXPECT_EQ(top(), form.hWnd());
  other.Unload();
  form.Unload();
}

}  // namespace
