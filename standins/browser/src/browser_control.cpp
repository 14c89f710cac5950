#include "standins/browser/src/browser_control.h"

#include "platform/sys/files.h"
#include "platform/ui/window_paint.h"

namespace WebPageView {
namespace {

constexpr plat::EventArgument kDocumentCompleteArguments[] = {
    {"pDisp", plat::VT_DISPATCH, false},
    {"URL", plat::VT_VARIANT, false},
};
constexpr plat::ControlEvent kBrowserEvents[] = {
    plat::describeEvent("DocumentComplete", browser_id::DocumentCompleteEvent,
                        kDocumentCompleteArguments),
};

// Posted to the control's window: the page of navigation wParam is complete.
constexpr plat::UINT kDocumentCompleteMessage = plat::WM_APP + 0x42;
constexpr plat::COLORREF kPageColor = 0xFFFFFF;
constexpr plat::COLORREF kTextColor = 0x000000;
constexpr int kMargin = 8;

constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET, kPut = plat::DISPATCH_PROPERTYPUT,
                        kCall = plat::DISPATCH_METHOD;

BrowserControl& browserOf(void* p) { return *static_cast<BrowserControl*>(p); }

BrowserControl* controlOf(plat::HWND h) {
  return reinterpret_cast<BrowserControl*>(plat::GetWindowLongPtr(h, plat::GWLP_USERDATA));
}

// A "file:" URL's path; any other text is a path already.
std::string pathOf(std::string_view url) {
  if (url.size() >= 5) {
    std::string scheme(url.substr(0, 5));
    for (char& c : scheme)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (scheme == "file:") {
      url.remove_prefix(5);
      // "file:///C:/x" and "file:///x" alike: a drive letter keeps no slash before it.
      std::size_t slashes = 0;
      while (slashes < url.size() && url[slashes] == '/') ++slashes;
      if (slashes >= 2)
        url.remove_prefix(slashes >= 3 && url.size() > slashes + 1 && url[slashes + 1] == ':'
                              ? slashes
                              : slashes - 1);
    }
  }
  return std::string(url);
}

void fillChild(plat::HWND parent, std::string_view childClass, plat::LPARAM size) {
  const plat::HWND child = plat::FindWindowEx(parent, 0, childClass);
  if (child)
    plat::MoveWindow(child, 0, 0, static_cast<int>(static_cast<std::uint64_t>(size) & 0xFFFF),
                     static_cast<int>(static_cast<std::uint64_t>(size) >> 16 & 0xFFFF));
}

void registerClasses() {
  static const bool registered = [] {
    const bool a = plat::RegisterClass({kEmbeddingClass, &BrowserControl::embeddingProc}) != 0;
    const bool b = plat::RegisterClass({kViewClass, &BrowserControl::viewProc}) != 0;
    const bool c = plat::RegisterClass({kDocumentClass, &BrowserControl::documentProc}) != 0;
    return a && b && c;
  }();
  if (!registered) plat::raiseError(7, "WebPageView.Browser", "Out of memory");
}

}  // namespace

const plat::DispatchTable& BrowserControl::dispatchTable() {
  static const plat::DispatchTable table{
      {"Navigate", browser_id::Navigate, kCall, 1, 5,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         browserOf(p).navigate(a.value(0).toText());
         return plat::Variant();
       }},
      {"Refresh", browser_id::Refresh, kCall, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         browserOf(p).refresh();
         return plat::Variant();
       }},
      {"LocationName", browser_id::LocationName, kGet, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         return plat::Variant(browserOf(p).page().title);
       }},
      {"LocationURL", browser_id::LocationURL, kGet, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         return plat::Variant(browserOf(p).locationUrl());
       }},
      {"DocumentText", browser_id::DocumentText, kGet, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         return plat::Variant(browserOf(p).documentText());
       }},
      {"Silent", browser_id::Silent, kGet | kPut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kGet) return plat::Variant(browserOf(p).silent);
         browserOf(p).silent = a.putValue().toBool();
         return plat::Variant();
       }},
      {"AddressBar", browser_id::AddressBar, kGet | kPut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kGet) return plat::Variant(browserOf(p).addressBar);
         browserOf(p).addressBar = a.putValue().toBool();
         return plat::Variant();
       }},
  };
  return table;
}

BrowserControl::~BrowserControl() {
  // The host destroys the windows after the control is gone: they forget it first.
  for (plat::HWND h : {embedding_, document_})
    if (h && plat::IsWindow(h)) plat::SetWindowLongPtr(h, plat::GWLP_USERDATA, 0);
}

plat::EventTable BrowserControl::Events() { return kBrowserEvents; }

plat::HWND BrowserControl::CreateControlWindow(plat::HWND parent) {
  if (embedding_) plat::raiseError(5, "WebPageView.Browser", "Invalid procedure call or argument");
  registerClasses();
  const plat::HWND embedding =
      plat::CreateWindowEx(0, kEmbeddingClass, "", plat::WS_CHILD, 0, 0, 0, 0, parent);
  if (!embedding) plat::raiseError(7, "WebPageView.Browser", "Out of memory");
  const plat::HWND view = plat::CreateWindowEx(0, kViewClass, "", plat::WS_CHILD | plat::WS_VISIBLE,
                                               0, 0, 0, 0, embedding);
  const plat::HWND document =
      view ? plat::CreateWindowEx(0, kDocumentClass, "", plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 0,
                                  0, view)
           : 0;
  if (!document) {
    plat::DestroyWindow(embedding);
    plat::raiseError(7, "WebPageView.Browser", "Out of memory");
  }
  plat::setWindowBackColor(document, kPageColor);
  plat::SetWindowLongPtr(embedding, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(this));
  plat::SetWindowLongPtr(document, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(this));
  embedding_ = embedding;
  view_ = view;
  document_ = document;
  return embedding;
}

void BrowserControl::navigate(std::string_view url) {
  url_ = pathOf(url);
  const std::uint32_t navigation = ++navigations_;
  if (!load()) return;
  pending_ = navigation;
  if (embedding_) plat::PostMessage(embedding_, kDocumentCompleteMessage, navigation);
}

void BrowserControl::refresh() { load(); }

bool BrowserControl::load() {
  std::string bytes;
  bool read = true;
  try {
    bytes = plat::readFile(url_);
  } catch (const plat::ComError&) {
    read = false;
  }
  page_ = read ? readPageText(bytes) : PageText{};
  if (document_) plat::InvalidateRect(document_, nullptr);
  return read;
}

std::string BrowserControl::documentText() const {
  std::string text;
  for (const std::string& line : page_.lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

void BrowserControl::documentComplete() {
  plat::ComPtr<BrowserControl> keep(this);
  if (!site_) return;
  plat::Variant args[] = {
      plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(static_cast<_DBrowser*>(this))),
      plat::Variant(url_)};
  site_->RaiseEvent(kBrowserEvents[0], args);
}

void BrowserControl::paintDocument(plat::HWND h) {
  plat::PAINTSTRUCT ps;
  plat::Canvas* c = plat::BeginPaint(h, &ps);
  if (!c) return;
  plat::RECT client;
  plat::GetClientRect(h, &client);
  c->setTextColor(kTextColor);
  c->setBkMode(plat::TRANSPARENT);
  plat::FontSpec font = c->font();
  plat::RECT r{kMargin, kMargin, client.right - kMargin, client.bottom};
  const auto paragraph = [&](const std::string& text) {
    plat::RECT box = r;
    r.top += c->drawText(text, box, plat::DT_WORDBREAK | plat::DT_NOPREFIX) + kMargin / 2;
  };
  if (!page_.title.empty()) {
    plat::FontSpec bold = font;
    bold.weight = 700;
    c->setFont(bold);
    paragraph(page_.title);
    c->setFont(font);
  }
  for (const std::string& line : page_.lines) {
    if (r.top >= client.bottom) break;
    paragraph(line);
  }
  plat::EndPaint(h, ps);
}

plat::LRESULT BrowserControl::embeddingProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                            plat::LPARAM lParam) {
  if (msg == plat::WM_SIZE) fillChild(h, kViewClass, lParam);
  if (msg == kDocumentCompleteMessage) {
    BrowserControl* control = controlOf(h);
    if (control && control->pending_ == static_cast<std::uint32_t>(wParam)) {
      control->pending_ = 0;
      control->documentComplete();
    }
    return 0;
  }
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

plat::LRESULT BrowserControl::viewProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                       plat::LPARAM lParam) {
  if (msg == plat::WM_SIZE) fillChild(h, kDocumentClass, lParam);
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

plat::LRESULT BrowserControl::documentProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                           plat::LPARAM lParam) {
  if (msg == plat::WM_PAINT) {
    if (BrowserControl* control = controlOf(h)) {
      control->paintDocument(h);
      return 0;
    }
  }
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

}  // namespace WebPageView
