// The browser's silenced messages.
#include "stdctrl/src/browser_subclass.h"

#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "stdctrl/src/window_subclass.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr std::string_view kEmbeddingClass = "Shell Embedding";
constexpr std::string_view kViewClass = "Shell DocObject View";
constexpr std::string_view kDocumentClass = "Internet Explorer_Server";
constexpr std::int32_t kDocumentMessages[] = {0x0204, 0x0205, 0x0206};
constexpr std::int32_t kViewMessage = 0x0111;

plat::HWND childOf(plat::HWND parent, std::string_view className) {
  return parent ? plat::FindWindowEx(parent, 0, className) : 0;
}

}  // namespace

bool clsIESubclass::AttachBrowser(plat::HWND lhWndParent, bool NoHotKey) {
  // The registrations of the last attachment go with the flag they were made with.
  if (attached_) DetachBrowser();
  noHotKey_ = NoHotKey;
  int failures = 0;
  documents_.clear();
  views_.clear();
  plat::HWND embedding = 0;
  do {
    embedding = plat::FindWindowEx(lhWndParent, embedding, kEmbeddingClass);
    if (embedding == 0 && !views_.empty()) break;
    const plat::HWND view = childOf(embedding, kViewClass);
    views_.push_back(view);
    documents_.push_back(childOf(view, kDocumentClass));
  } while (embedding != 0);

  for (std::size_t i = 0; i < documents_.size(); ++i) {
    for (std::int32_t msg : kDocumentMessages)
      failures +=
          plat::ignoreErrors([&] { MSubclass::AddMessageClient(this, documents_[i], msg); }) != 0;
    if (noHotKey_)
      failures += plat::ignoreErrors(
                      [&] { MSubclass::AddMessageClient(this, views_[i], kViewMessage); }) != 0;
  }
  attached_ = true;
  return failures == 0;
}

bool clsIESubclass::DetachBrowser() {
  if (!attached_) return false;
  int failures = 0;
  for (std::size_t i = 0; i < documents_.size(); ++i) {
    if (documents_[i] != 0)
      for (std::int32_t msg : kDocumentMessages)
        failures += plat::ignoreErrors(
                        [&] { MSubclass::RemoveMessageClient(this, documents_[i], msg); }) != 0;
    if (views_[i] != 0 && noHotKey_)
      failures += plat::ignoreErrors(
                      [&] { MSubclass::RemoveMessageClient(this, views_[i], kViewMessage); }) != 0;
  }
  attached_ = false;
  return failures == 0;
}

std::int32_t clsIESubclass::WindowProc(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  return 0;
}

}  // namespace VXRHCRVH__000Ctrl
