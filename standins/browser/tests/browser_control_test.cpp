// The browser component as the control library meets it: registered, hosted on a form by
// ProgID, navigated to page files and reporting their completion on the next loop turn.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "standins/browser/browser.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace {

namespace bid = WebPageView::browser_id;

class BrowserControlTest : public ::testing::Test {
 protected:
  BrowserControlTest() {
    form.Show();
    plat::IHostedControl* c = form.Controls().Add(WebPageView::kBrowserProgId, "wb");
    browser = plat::query<plat::IDispatch>(c);
    form.Controls().Move("wb", 0, 0, 300 * 15, 200 * 15);
    form.Controls().Visible("wb", true);
    form.Controls().setHandler("wb", "DocumentComplete", [this](std::span<plat::Variant> args) {
      completed.push_back(args.size() == 2 ? args[1].toText() : "?");
      sender = args.empty() ? nullptr : args[0].objectPtr();
    });
  }
  plat::Variant get(plat::DispId id) {
    return plat::invokeById(browser.get(), id, plat::DISPATCH_PROPERTYGET, {});
  }
  void navigate(const std::string& url) {
    plat::invokeById(browser.get(), bid::Navigate, plat::DISPATCH_METHOD, {plat::Variant(url)});
  }
  plat::HWND window() { return form.Controls().windowOf("wb"); }

  testing_support::RegisteredServers servers_{{"WebPageView"}};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  plat::Form form;
  plat::ComPtr<plat::IDispatch> browser;
  std::vector<std::string> completed;
  plat::Unknown* sender = nullptr;
};

TEST_F(BrowserControlTest, ItsWindowsNestAsABrowsersDoAndFillIt) {
  const plat::HWND embedding = window();
  EXPECT_EQ(plat::GetClassName(embedding), WebPageView::kEmbeddingClass);
  const plat::HWND view = plat::FindWindowEx(embedding, 0, WebPageView::kViewClass);
  const plat::HWND document = plat::FindWindowEx(view, 0, WebPageView::kDocumentClass);
  ASSERT_NE(document, 0);
  form.Controls().Move("wb", 0, 0, 250 * 15, 120 * 15);
  for (plat::HWND h : {view, document}) {
    plat::RECT r;
    plat::GetClientRect(h, &r);
    EXPECT_EQ(r.width(), 250);
    EXPECT_EQ(r.height(), 120);
  }
}

TEST_F(BrowserControlTest, APageReadCompletesOnTheNextLoopTurn) {
  const std::string page =
      folder.make("page.html", "<title>Status</title><p>First line</p><p>Second &amp; last");
  navigate(page);
  EXPECT_TRUE(completed.empty()) << "never inside Navigate";
  EXPECT_EQ(get(bid::LocationURL).toText(), page);
  EXPECT_EQ(get(bid::LocationName).toText(), "Status");
  EXPECT_EQ(get(bid::DocumentText).toText(), "First line\r\nSecond & last");
  ui.pump();
  EXPECT_EQ(completed, std::vector<std::string>{page});
  EXPECT_EQ(sender, browser.get());
  ui.pump();
  EXPECT_EQ(completed.size(), 1u);

  // A "file:" URL names the same file; a second navigation before the first completed
  // supersedes it.
  const std::string other = folder.make("other.html", "<p>Other");
  navigate("file://" + page);
  navigate(other);
  ui.pump();
  EXPECT_EQ(completed, (std::vector<std::string>{page, other}));
  EXPECT_EQ(get(bid::DocumentText).toText(), "Other");
}

TEST_F(BrowserControlTest, AFileThatCannotBeReadShowsAnEmptyPageAndCompletesNothing) {
  navigate(folder.make("page.html", "<p>Shown"));
  ui.pump();
  completed.clear();
  for (const std::string& path : {folder / "missing.html", folder.path()}) {
    navigate(path);
    ui.pump();
    EXPECT_TRUE(completed.empty()) << path;
    EXPECT_EQ(get(bid::LocationURL).toText(), path);
    EXPECT_EQ(get(bid::LocationName).toText(), "");
    EXPECT_EQ(get(bid::DocumentText).toText(), "");
  }
}

TEST_F(BrowserControlTest, SilentAndAddressBarAreKept) {
  for (plat::DispId id : {bid::Silent, bid::AddressBar}) {
    EXPECT_FALSE(get(id).toBool());
    plat::invokeById(browser.get(), id, plat::DISPATCH_PROPERTYPUT, {plat::Variant(true)});
    EXPECT_TRUE(get(id).toBool());
  }
}

TEST_F(BrowserControlTest, TheDocumentWindowDrawsTheTitleAndTheText) {
  navigate(folder.make("page.html", "<title>Heading</title><p>Body text</p>"));
  ui.pump();
  const plat::HWND document = plat::FindWindowEx(
      plat::FindWindowEx(window(), 0, WebPageView::kViewClass), 0, WebPageView::kDocumentClass);
  const plat::Canvas* surface = ui.displayList(document);
  ASSERT_NE(surface, nullptr);
  std::string texts;
  for (const plat::DrawOp& op : surface->ops())
    if (!op.text.empty()) texts += (texts.empty() ? "" : " ") + op.text;
  EXPECT_EQ(texts, "Heading Body text");
}

}  // namespace
