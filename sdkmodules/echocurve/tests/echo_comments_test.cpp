// The comments dialog, driven inside its modal loop by the keys and clicks of a user: what OK,
// Cancel, Esc and the close box do to the stored comment, the line breaks dropped, the 300
// characters and the stored text shown again.
#include "platform/ui/form.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/tests/echo_control_fixture.h"
#include "sdkmodules/support/comments_form.h"

namespace echo_control_tests {
namespace {

using SdkModuleSupport::frmComments;

class EchoComments : public EchoControlTest {
 protected:
  // Opens the dialog by the button; the step runs inside its modal loop with the dialog.
  void edit(const std::function<void(frmComments&)>& step) {
    bool ran = false;
    ui.onNextModal([&](plat::HWND) {
      auto* dialog = dynamic_cast<frmComments*>(plat::activeForm());
      ASSERT_NE(dialog, nullptr);
      ran = true;
      step(*dialog);
    });
    click("cmdComments");
    EXPECT_TRUE(ran);
  }
  static plat::HWND in(frmComments& d, std::string_view name) {
    return d.Controls().windowOf(name);
  }
  static std::string shown(frmComments& d) {
    return plat::getProperty(d.Controls().Item("tbComments"), "Text").toText();
  }
  void typeInto(frmComments& d, std::string_view text) {
    ui.click(in(d, "tbComments"));
    ui.type(text);
  }
};

TEST_F(EchoComments, OkStoresTheTextWithoutItsLineBreaksAndReopeningShowsIt) {
  ready();
  ASSERT_TRUE(enabled("cmdComments"));
  edit([&](frmComments& d) {
    EXPECT_EQ(d.Caption(), "Comments for EchoCurve");
    EXPECT_FALSE(d.bAccepted);
    typeInto(d, "abc");
    ui.key(plat::VK_RETURN);
    ui.type("def");
    EXPECT_TRUE(d.Visible()) << "Enter makes a new line: no button is the default";
    EXPECT_EQ(shown(d), "abc\r\ndef");
    ui.click(in(d, "cmdOK"));
  });
  EXPECT_EQ(EchoControlProbe::comments(*control), "abcdef");
  edit([&](frmComments& d) {
    EXPECT_EQ(shown(d), "abcdef");
    ui.click(in(d, "cmdCancel"));
  });
  EXPECT_EQ(EchoControlProbe::comments(*control), "abcdef");
}

TEST_F(EchoComments, CancelEscAndTheCloseBoxKeepTheCommentAndOkWithNothingClearsIt) {
  ready();
  edit([&](frmComments& d) {
    typeInto(d, "kept");
    ui.click(in(d, "cmdOK"));
  });
  ASSERT_EQ(EchoControlProbe::comments(*control), "kept");
  struct Way {
    const char* name;
    std::function<void(frmComments&)> leave;
  };
  const Way ways[] = {
      {"Cancel", [&](frmComments& d) { ui.click(in(d, "cmdCancel")); }},
      {"Esc", [&](frmComments&) { ui.key(plat::VK_ESCAPE); }},
      {"close box",
       [&](frmComments& d) {
         plat::PostMessage(d.hWnd(), plat::WM_CLOSE, 0, 0);
         ui.pump();
       }},
  };
  for (const Way& way : ways) {
    edit([&](frmComments& d) {
      typeInto(d, " changed");
      way.leave(d);
    });
    EXPECT_EQ(EchoControlProbe::comments(*control), "kept") << way.name;
  }
  edit([&](frmComments& d) {
    plat::putProperty(d.Controls().Item("tbComments"), "Text", Variant(""));
    ui.click(in(d, "cmdOK"));
  });
  EXPECT_EQ(EchoControlProbe::comments(*control), "");
}

TEST_F(EchoComments, TheBoxTakes300CharactersALineBreakCountingTwo) {
  ready();
  edit([&](frmComments& d) {
    typeInto(d, std::string(150, 'a'));
    ui.key(plat::VK_RETURN);
    ui.type(std::string(200, 'b'));
    EXPECT_EQ(shown(d).size(), 300u);
    ui.click(in(d, "cmdOK"));
  });
  EXPECT_EQ(EchoControlProbe::comments(*control), std::string(150, 'a') + std::string(148, 'b'));
}

TEST(CommentsText, EveryCarriageReturnLineFeedPairGoesAndNothingElse) {
  struct Case {
    std::string_view in, out;
  };
  for (const Case& c : {Case{"abc\r\ndef", "abcdef"}, Case{"\r\n\r\nx\r\n", "x"},
                        Case{"a\rb\nc", "a\rb\nc"}, Case{"\r\r\n\n", "\r\n"}, Case{"", ""}})
    EXPECT_EQ(SdkModuleSupport::withoutLineBreaks(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace echo_control_tests
