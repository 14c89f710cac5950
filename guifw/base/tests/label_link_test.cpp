// The label link: the link window that takes a static item's place, its plain and help states,
// the measuring of texts, the pointer relayed to the row, and the help a click opens with the
// platform's document opener (a recording one here).
#include "guifw/base/label_link.h"

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "guifw/base/tests/row_fixture.h"
#include "platform/draw/gdi.h"
#include "platform/sys/process.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/input_router.h"
#include "testing/label_link_probe.h"
#include "testing/temp_folder.h"

namespace {

using namespace guifw_row_testing;
using GuiFrameworkBase::CLabelLink;
using GuiFrameworkBase::HelpDocument;
using GuiFrameworkBase::LabelLinkProbe;

constexpr plat::COLORREF kWindowText = plat::RGB(0, 0, 0), kLinkBlue = plat::RGB(0, 0, 255),
                         kVisited = plat::RGB(0, 0, 128);

// The SDK manager's answer to whether a private dialog may show.
class UserInteraction final : public plat::Implements<sdk::ISDKUserInteraction> {
 public:
  HRESULT answer = S_OK;
  std::int16_t enabled = plat::VARIANT_TRUE;
  int asked = 0;
  HRESULT PrivateDialogEnabled(std::int16_t* bEnabled) override {
    ++asked;
    if (plat::succeeded(answer)) *bEnabled = enabled;
    return answer;
  }
  HRESULT ErrorMessage(sdk::typeSDKModuleIdentifier, std::string_view) override { return S_OK; }
  HRESULT MessageBox(sdk::typeSDKModuleIdentifier, std::string_view, sdk::enumSDKMessageBoxTypes,
                     sdk::enumSDKMessageBoxButtonGroup, sdk::enumSDKMessageBoxButton,
                     sdk::enumSDKMessageBoxButton*) override {
    return S_OK;
  }
};

// An SDK manager without user interaction.
class NoInteraction final : public plat::Implements<contract::IBaseRange> {
 public:
  HRESULT SetRange(const Variant&) override { return S_OK; }
};

// A parent (it records what it gets) with a static before the item and the item 201 "Level".
class LabelLinkTest : public ::testing::Test {
 protected:
  LabelLinkTest() {
    plat::ui::registerRichTextWindowClass();
    recorded().clear();
    parent = shownRecorder({50, 50, 350, 150});
    before = plat::CreateWindowEx(0, plat::kStaticClass, "before",
                                  plat::WS_CHILD | plat::WS_VISIBLE, 0, 40, 40, 16, parent, 200);
    item = plat::CreateWindowEx(0, plat::kStaticClass, "Level", plat::WS_CHILD | plat::WS_VISIBLE,
                                10, 5, 80, 16, parent, 201);
    plat::CreateWindowEx(0, plat::kStaticClass, "after", plat::WS_CHILD | plat::WS_VISIBLE, 0, 60,
                         40, 16, parent, 202);
    plat::SetWindowContextHelpId(item, 77);
    font = plat::CreateFontIndirect(plat::LOGFONT{-11, 400, false, false, false, 0, "Arial"});
    ui.pump();
  }
  ~LabelLinkTest() override {
    plat::DestroyWindow(parent);
    plat::DeleteObject(font);
    plat::setDocumentOpener({});
  }
  // The documents the recording opener was handed, one a line, once every child has ended.
  std::string opened(int children) {
    for (int i = 0; i < children; ++i) {
      int status = 0;
      EXPECT_GT(::waitpid(-1, &status, 0), 0);
    }
    std::ifstream in(record_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  void recordOpenedDocuments() {
    plat::setDocumentOpener(
        {"/bin/sh", "-c", "printf '%s\\n' \"$1\" >> '" + record_ + "'", "opener"});
  }
  // The colour of the text the link window painted last.
  plat::COLORREF paintedColour(CLabelLink& link) {
    const plat::Canvas* canvas = ui.displayList(link.linkWindow().m_hWnd);
    for (const plat::DrawOp& op : canvas->ops())
      if (op.kind == plat::OpKind::Text) return op.color;
    return plat::CLR_INVALID;
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  testing_support::TempFolder folder_;
  std::string record_ = folder_ / "opened.txt";
  plat::HWND parent = 0, before = 0, item = 0;
  std::uint32_t font = 0;
};

// Before a host made the rich edit class available, measuring leaves the sizes as they were
// (only where this program has not made it available yet).
TEST(LabelLinkWithoutRichEdit, MeasuredSizesStayAsTheyWere) {
  plat::WNDCLASS known;
  if (plat::GetClassInfo(plat::kRichEditClass, &known)) GTEST_SKIP() << "made available already";
  FixedMetric metric;
  testing_support::UiHarness ui;
  const plat::HWND parent = recorderWindow();
  CLabelLink link;
  link.Create(parent, 0, 201, 0);
  std::int32_t w = 7, h = 9;
  EXPECT_EQ(link.MeasureText(&w, &h, "Level"), 0);
  EXPECT_EQ((std::pair{w, h}), (std::pair{7, 9}));
  plat::DestroyWindow(parent);
}

TEST_F(LabelLinkTest, TheLinkTakesTheItemsPlaceTextAndHelpIdentifierAndStartsPlain) {
  CLabelLink link;
  EXPECT_EQ(link.Create(parent, font, 201, 0), 0);
  const plat::HWND h = link.linkWindow().m_hWnd;
  EXPECT_FALSE(plat::IsWindow(item)) << "the item goes";
  EXPECT_EQ(plat::GetDlgItem(parent, 201), h);
  plat::RECT place;
  plat::GetWindowRectInParent(h, &place);
  EXPECT_EQ(place, (plat::RECT{10, 5, 11, 6})) << "at the item's place, 1 x 1 until a text";
  EXPECT_EQ(plat::GetWindow(h, plat::GW_HWNDPREV), before) << "where the item stood in the order";
  EXPECT_EQ(plat::GetWindowContextHelpId(h), 77u);
  EXPECT_EQ(LabelLinkProbe::text(link), "Level");
  EXPECT_EQ(link.linkWindow().GetLabel(), "Level");
  EXPECT_EQ(LabelLinkProbe::GetFont(link.linkWindow()), font);
  EXPECT_FALSE(plat::IsWindowEnabled(h)) << "plain: disabled";
  EXPECT_EQ(link.linkWindow().GetColor(), kWindowText);
  EXPECT_EQ(LabelLinkProbe::GetCursor(link.linkWindow()), plat::IDC_HAND);
  EXPECT_EQ(GuiFrameworkBase::GetOsVersion(), 0x0A00);
  plat::RECT r;
  link.GetRect(&r);
  EXPECT_EQ(r, (plat::RECT{60, 55, 140, 71})) << "the window's rectangle on the screen";
  EXPECT_EQ(paintedColour(link), kWindowText);

  // Without a parent window nothing is made and no text is set.
  CLabelLink orphan;
  EXPECT_EQ(orphan.Create(0, font, 201, 0), 0);
  EXPECT_EQ(orphan.linkWindow().m_hWnd, 0u);
  EXPECT_EQ(orphan.SetText("x"), 0);
}

TEST_F(LabelLinkTest, ANewTextIsShownAtItsOwnSize) {
  CLabelLink link;
  link.Create(parent, font, 201, 0);
  EXPECT_EQ(link.SetText("Tank level: "), 1);
  EXPECT_EQ(plat::GetWindowText(link.linkWindow().m_hWnd), "Tank level: ");
  EXPECT_TRUE(LabelLinkProbe::GetAutoSize(link.linkWindow()));
  ui.pump();
  std::int32_t w = 0, h = 0;
  link.linkWindow().GetTextExtent(&w, &h);
  plat::RECT client;
  plat::GetClientRect(link.linkWindow().m_hWnd, &client);
  EXPECT_EQ((plat::SIZE{client.width(), client.height()}), (plat::SIZE{w, h}))
      << "the paint gave the window the text's size";
  const plat::Canvas* canvas = ui.displayList(link.linkWindow().m_hWnd);
  ASSERT_FALSE(canvas->ops().empty());
  const plat::DrawOp& text = canvas->ops().back();
  EXPECT_EQ(text.kind, plat::OpKind::Text);
  EXPECT_EQ(text.text, "Tank level: ");
  EXPECT_EQ(text.points[0], (plat::POINT{0, 0}));
  EXPECT_EQ(text.bkMode, plat::TRANSPARENT);
  EXPECT_EQ(*plat::fontSpecOfObject(font), text.font);
}

TEST_F(LabelLinkTest, TextsAreMeasuredInTheLinksFontAtLeastToItsOwnLabel) {
  CLabelLink link;
  link.Create(parent, font, 201, 0);
  link.SetText("");
  const plat::TextSize one = plat::currentTextMetric().extent(*plat::fontSpecOfObject(font), "W");
  std::int32_t w = 5, h = 77;
  EXPECT_EQ(link.MeasureText(&w, &h, ""), 0);
  EXPECT_EQ((std::pair{w, h}), (std::pair{0, 77})) << "an empty text: width 0, height untouched";
  w = h = 0;
  link.MeasureText(&w, &h, "Level");
  EXPECT_GE(w, 5 * one.cx - 5);
  EXPECT_EQ(h, one.cy) << "the label's line";
  std::int32_t longer = 0;
  h = 0;
  link.MeasureText(&longer, &h, "Level of the tank");
  EXPECT_GT(longer, w);

  // Raised to the extent of the link window's own label.
  link.SetText("A much longer label of its own");
  std::int32_t own = 0, ownHeight = 0;
  link.linkWindow().GetTextExtent(&own, &ownHeight);
  w = h = 0;
  link.MeasureText(&w, &h, "x");
  EXPECT_EQ(w, own);
}

TEST_F(LabelLinkTest, TheTextsSizeIsMeasuredOnceATextAndAgainAfterANewOne) {
  CLabelLink link;
  link.Create(parent, font, 201, 0);
  link.SetText("Level");
  std::int32_t w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  EXPECT_EQ(link.GetTextSize(&w1, &h1), 0);
  EXPECT_GT(w1, 0);
  const std::uint32_t bigger =
      plat::CreateFontIndirect(plat::LOGFONT{-30, 400, false, false, false, 0, "Arial"});
  link.linkWindow().SetFont(bigger);  // a new measure would see it
  link.GetTextSize(&w2, &h2);
  EXPECT_EQ((std::pair{w2, h2}), (std::pair{w1, h1})) << "not measured again";
  link.SetText("Level");
  link.GetTextSize(&w2, &h2);
  EXPECT_GT(w2, w1) << "a new text is measured";
  link.linkWindow().SetFont(font);
  plat::DeleteObject(bigger);
}

TEST_F(LabelLinkTest, AHelpLinkNeedsBothTheApplicationAndTheCommand) {
  CLabelLink link;
  link.Create(parent, font, 201, 0);
  const plat::HWND h = link.linkWindow().m_hWnd;
  auto manager = plat::makeObject<UserInteraction>();
  struct Case {
    const char* application;
    const char* command;
    bool link;
  };
  const Case cases[] = {
      {"IEXPLORE.exe", "", false},
      {"", "/data/help.htm#Level", false},
      {"IEXPLORE.exe", "/data/help.htm#Level", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(link.SetHelpLink(c.application, c.command, 1, manager.get()), 0);
    EXPECT_EQ(plat::IsWindowEnabled(h), c.link) << c.application << "|" << c.command;
    EXPECT_EQ(link.linkWindow().GetColor(), c.link ? kLinkBlue : kWindowText);
    EXPECT_EQ(paintedColour(link), c.link ? kLinkBlue : kWindowText);
  }
  EXPECT_EQ(LabelLinkProbe::GetParameters(link.linkWindow()), "/data/help.htm#Level")
      << "the last help command stays";
  EXPECT_EQ(LabelLinkProbe::GetUserInteraction(link.linkWindow()), manager.get());
  link.SetHelpLink("IEXPLORE.exe", "/data/help.htm", 1, plat::makeObject<NoInteraction>().get());
  EXPECT_EQ(LabelLinkProbe::GetUserInteraction(link.linkWindow()), nullptr)
      << "a manager without the interface";
}

TEST_F(LabelLinkTest, AClickOpensTheHelpUnlessPrivateDialogsAreOffAndMakesTheLinkVisited) {
  recordOpenedDocuments();
  const std::string help = folder_.make("help.htm", "<html></html>");
  struct Case {
    const char* what;
    HRESULT answer;
    std::int16_t enabled;
    bool withInteraction;
    bool opens;
  };
  const Case cases[] = {
      {"allowed", S_OK, plat::VARIANT_TRUE, true, true},
      {"not allowed", S_OK, plat::VARIANT_FALSE, true, false},
      {"the question fails", plat::E_FAIL, plat::VARIANT_FALSE, true, true},
      {"a positive answer with false", plat::S_FALSE, plat::VARIANT_FALSE, true, true},
      {"no user interaction", S_OK, plat::VARIANT_TRUE, false, false},
  };
  for (const Case& c : cases) {
    std::remove(record_.c_str());
    CLabelLink link;
    const plat::HWND itemWindow =
        plat::CreateWindowEx(0, plat::kStaticClass, "Level", plat::WS_CHILD | plat::WS_VISIBLE, 10,
                             5, 80, 16, parent, 210);
    (void)itemWindow;
    link.Create(parent, font, 210, 0);
    link.SetText("Level");
    ui.pump();
    auto manager = plat::makeObject<UserInteraction>();
    manager->answer = c.answer;
    manager->enabled = c.enabled;
    link.SetHelpLink("IEXPLORE.exe", help + "#Level", 1,
                     c.withInteraction ? static_cast<plat::Unknown*>(manager.get()) : nullptr);
    ui.click(link.linkWindow().m_hWnd, plat::vbLeftButton, 2, 2);
    EXPECT_EQ(manager->asked, c.withInteraction ? 1 : 0) << c.what;
    EXPECT_EQ(opened(c.opens ? 1 : 0), c.opens ? "file://" + help + "#Level\n" : "") << c.what;
    EXPECT_TRUE(LabelLinkProbe::GetVisited(link.linkWindow())) << c.what;
    EXPECT_EQ(paintedColour(link), kVisited) << c.what;
    plat::DestroyWindow(link.linkWindow().m_hWnd);
  }
}

TEST_F(LabelLinkTest, AHelpCommandOpensAsADocumentAnAnchorAfterAPathAsAFileUrl) {
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    std::string command;
    std::string document;
  };
  const Case cases[] = {
      {"/data/help.htm#Level", "file:///data/help.htm#Level"},
      {"/data/help.htm", "/data/help.htm"},
      {"/data/my help.htm#Tank level", "file:///data/my%20help.htm#Tank%20level"},
      {"/data/a;b'c$(d).htm#x", "file:///data/a%3Bb%27c%24%28d%29.htm#x"},
      {"docs/help.htm#Level", "file://" + cwd + "/docs/help.htm#Level"},
      {"http://example.org/help#Level", "http://example.org/help#Level"},
      {"-x #y", "file://" + cwd + "/-x%20#y"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpDocument(c.command), c.document) << c.command;
}

TEST_F(LabelLinkTest, ThePointerOverTheLinkIsCapturedShowsTheHandAndIsRelayed) {
  CLabelLink link;
  link.Create(parent, font, 201, 0);
  link.SetText("Level");
  link.SetHelpLink("IEXPLORE.exe", "/data/help.htm", 1, nullptr);  // enabled: it gets the pointer
  const plat::HWND h = link.linkWindow().m_hWnd;
  ui.pump();
  recorded().clear();
  ui.moveTo(h, 3, 3);
  EXPECT_EQ(plat::GetCapture(), h);
  EXPECT_EQ(plat::GetCursor(), plat::IDC_HAND);
  ui.moveTo(h, 5, 4);
  ui.moveTo(parent, 250, 80);
  EXPECT_NE(plat::GetCapture(), h) << "released outside";
  const std::vector<Recorded> relayed = recordedOf(GuiFrameworkBase::WM_KW_LINKPOINTER);
  ASSERT_EQ(relayed.size(), 3u) << "every move, outside too";
  EXPECT_EQ(relayed[0].lParam, 3 | (3 << 16));
  for (const Recorded& r : relayed) EXPECT_EQ(r.h, parent);
}

TEST_F(LabelLinkTest, MovedItKeepsItsNewPlace) {
  CLabelLink link;
  link.Create(parent, font, 201, 0);
  EXPECT_EQ(link.Move(plat::RECT{20, 30, 120, 46}), 0);
  plat::RECT r;
  link.GetRect(&r);
  EXPECT_EQ(r, (plat::RECT{20, 30, 120, 46}));
  plat::GetWindowRectInParent(link.linkWindow().m_hWnd, &r);
  EXPECT_EQ(r, (plat::RECT{20, 30, 120, 46}));
  CLabelLink orphan;
  EXPECT_EQ(orphan.Move(plat::RECT{0, 0, 5, 5}), 1);
}

}  // namespace
