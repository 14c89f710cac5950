// The entry of the browser component: its one control, created by ProgID.
#include "platform/com/server.h"
#include "standins/browser/src/browser_control.h"

namespace WebPageView {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{3C8F2E71-9A4B-4D6E-B2C5-71E0A9D4F300}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<BrowserControl, _DBrowser>("Browser", kBrowserProgId),
};

}  // namespace
}  // namespace WebPageView

PLAT_SERVER(kBrowserServer, "WebPageView", WebPageView::kTypeLib, WebPageView::kClasses)
