// The web browser component the control library shows its online status page with: one
// control, hosted by ProgID and reached late bound by the dispatch identifiers below.
//
// Contract (the behaviour of each member is told at the class's implementation):
// - "WebPageView.Browser": Navigate(URL) shows a local page file (a path, or a "file:" URL),
//   read by the page reader (src/page_text.h) as its title and plain text; the event
//   DocumentComplete(pDisp, URL) follows on the thread's next loop turn once the file was
//   read. LocationURL answers the page's path, LocationName its title, DocumentText its text
//   (one line a block, CR LF between). AddressBar and Silent are kept (the control has neither
//   an address bar nor dialogs); Refresh reads the page again.
// - Its window is of the class "Shell Embedding", holding one child of the class
//   "Shell DocObject View", which holds the document window of the class
//   "Internet Explorer_Server", on which the page is drawn; the three always fill each other.
#pragma once

#include <string_view>

#include "platform/dispatch/dispatch.h"

namespace WebPageView {

inline constexpr std::string_view kBrowserProgId = "WebPageView.Browser";

// The default interface: late bound only.
struct _DBrowser : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{3C8F2E71-9A4B-4D6E-B2C5-71E0A9D4F301}",
                       "{3C8F2E71-9A4B-4D6E-B2C5-71E0A9D4F302}");
};

namespace browser_id {
inline constexpr plat::DispId Navigate = 1, Refresh = 2, LocationName = 3, LocationURL = 4,
                              DocumentText = 5, Silent = 551, AddressBar = 555;
inline constexpr plat::DispId DocumentCompleteEvent = 1;
}  // namespace browser_id

inline constexpr std::string_view kEmbeddingClass = "Shell Embedding";
inline constexpr std::string_view kViewClass = "Shell DocObject View";
inline constexpr std::string_view kDocumentClass = "Internet Explorer_Server";

}  // namespace WebPageView
