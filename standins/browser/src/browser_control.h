// "WebPageView.Browser": the browser stand-in's control. It is hosted by ProgID like every
// control of the window layer but makes its windows itself, so that they carry the classes a
// browser's windows carry (browser.h).
//
// Contract:
// - Navigate(URL): the path (a "file:" URL loses its scheme and the slashes after it) becomes
//   LocationURL; the file is read whole and its page text shown; a file that cannot be read
//   shows an empty page with no title and raises nothing. DocumentComplete(pDisp, URL) follows
//   a page that was read, posted to the control's window, so it comes on the next loop turn
//   (never inside Navigate); a second navigation before it supersedes the first (one event,
//   for the last page).
// - Refresh reads the page at LocationURL again and raises no event.
// - Silent and AddressBar are kept as given (False at first); they change nothing shown.
// - The document window draws the title in bold, then each line of the text, wrapped at the
//   window's width, on white.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/control_events.h"
#include "platform/ui/control_host.h"
#include "standins/browser/browser.h"
#include "standins/browser/src/page_text.h"

namespace WebPageView {

class BrowserControl final
    : public plat::DispatchObject<BrowserControl, _DBrowser, plat::IHostedControl,
                                  plat::IControlEvents> {
 public:
  ~BrowserControl() override;
  static const plat::DispatchTable& dispatchTable();

  // IHostedControl
  void SetSite(plat::IControlSite* site) override { site_ = site; }
  plat::HWND CreateControlWindow(plat::HWND parent) override;
  void InitProperties() override {}
  void ReadProperties(plat::ControlPropertyBag&) override {}
  void WriteProperties(plat::ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}
  // IControlEvents
  plat::EventTable Events() override;

  void navigate(std::string_view url);
  void refresh();
  const std::string& locationUrl() const { return url_; }
  const PageText& page() const { return page_; }
  std::string documentText() const;
  bool silent = false;
  bool addressBar = false;

  // The windows' procedures.
  static plat::LRESULT embeddingProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                     plat::LPARAM lParam);
  static plat::LRESULT viewProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                plat::LPARAM lParam);
  static plat::LRESULT documentProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                    plat::LPARAM lParam);

 private:
  // Reads the page at url_; false when the file could not be read.
  bool load();
  void documentComplete();
  void paintDocument(plat::HWND h);

  plat::ComPtr<plat::IControlSite> site_;
  plat::HWND embedding_ = 0, view_ = 0, document_ = 0;
  std::string url_;
  PageText page_;
  // The navigation whose DocumentComplete is posted and not yet raised.
  std::uint32_t pending_ = 0, navigations_ = 0;
};

}  // namespace WebPageView
