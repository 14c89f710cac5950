#include "guifw/base/label_link.h"

#include <cctype>
#include <filesystem>

#include "guifw/base/base_resources.h"
#include "platform/draw/gdi.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_router.h"
#include "platform/ui/window_dc.h"
#include "platform/ui/window_paint.h"

namespace GuiFrameworkBase {

namespace {

constexpr std::string_view kLinkClass = "GuiFrameworkHyperLink";
constexpr plat::UINT kRedrawOnSize = 0x1 | 0x2;  // redrawn when its width or height changes
constexpr plat::UINT kSizeOnly = plat::SWP_NOMOVE | plat::SWP_NOZORDER | plat::SWP_NOACTIVATE;
constexpr std::size_t kItemTextBuffer = 512;

plat::ATOM registerLinkClass(plat::WNDPROC procedure) {
  static const plat::ATOM atom =
      plat::RegisterClass({kLinkClass, procedure, kRedrawOnSize | plat::CS_DBLCLKS});
  return atom;
}

plat::POINT clientPoint(plat::LPARAM lParam) {
  return plat::POINT{static_cast<std::int16_t>(lParam & 0xFFFF),
                     static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}

void setDisabledStyle(plat::HWND h, bool disabled) {
  const auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
  const plat::DWORD wanted = disabled ? style | plat::WS_DISABLED : style & ~plat::WS_DISABLED;
  if (wanted != style) plat::SetWindowLongPtr(h, plat::GWL_STYLE, wanted);
}

// A URL's scheme, "name:" before "//".
bool isUrl(std::string_view text) {
  const std::size_t colon = text.find("://");
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(text[0])))
    return false;
  for (char c : text.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      return false;
  return true;
}

// The bytes of a URL's path or anchor: unreserved characters and "/" as they are, the rest
// as %XX.
std::string percentEncoded(std::string_view text, bool keepSlash) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
        (keepSlash && c == '/')) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

std::int32_t GetOsVersion() { return 0x0A00; }

std::string HelpDocument(std::string_view command) {
  const std::size_t hash = command.find('#');
  if (hash == std::string_view::npos || isUrl(command)) return std::string(command);
  std::string path = plat::resolvePath(command.substr(0, hash));
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  if (!failed) path = absolute.lexically_normal().string();
  return "file://" + percentEncoded(path, true) + "#" +
         percentEncoded(command.substr(hash + 1), false);
}

// ---- the link window ------------------------------------------------------------------------

CHyperLinkWnd::~CHyperLinkWnd() {
  // The window is a child of the dialog and goes with it; it stops reaching the object here.
  if (m_hWnd && plat::IsWindow(m_hWnd)) plat::SetWindowLongPtr(m_hWnd, plat::GWLP_USERDATA, 0);
}

bool CHyperLinkWnd::Create(plat::HWND parent, const plat::RECT& rect, plat::UINT_PTR id,
                           std::string_view name, plat::DWORD style) {
  if (!registerLinkClass(&procedure)) return false;
  if (style == 0)
    style = plat::WS_CHILD | plat::WS_VISIBLE | plat::WS_CLIPSIBLINGS | plat::WS_CLIPCHILDREN;
  plat::CreateWindowEx(0, kLinkClass, name, style, rect.left, rect.top, rect.width(), rect.height(),
                       parent, id, reinterpret_cast<plat::LPARAM>(this));
  return m_hWnd != 0;
}

plat::HRESULT CHyperLinkWnd::GetTextExtent(std::int32_t* width, std::int32_t* height) const {
  if (!m_hWnd) return plat::E_FAIL;
  const plat::HDC dc = plat::GetDC(0);  // a measuring context
  if (m_hFont) plat::SelectObject(dc, m_hFont);
  plat::SIZE size;
  plat::GetTextExtentPoint32(dc, m_strLabel, &size);
  plat::ReleaseDC(0, dc);
  if (width && size.cx > *width) *width = size.cx;
  if (height && size.cy > *height) *height = size.cy;
  return plat::S_OK;
}

void CHyperLinkWnd::SetLabel(std::string_view text) {
  if (m_strLabel.empty() && !text.empty() && m_hWnd)
    plat::SetWindowPos(m_hWnd, 0, 0, 0, 1, 1, kSizeOnly);
  m_strLabel = text;
}

plat::LRESULT CHyperLinkWnd::procedure(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                       plat::LPARAM lParam) {
  if (msg == plat::WM_NCCREATE) {
    const auto* create = reinterpret_cast<const plat::CREATESTRUCT*>(lParam);
    auto* self = reinterpret_cast<CHyperLinkWnd*>(create->createParams);
    plat::SetWindowLongPtr(h, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(self));
    if (self) self->m_hWnd = h;
  }
  auto* self = reinterpret_cast<CHyperLinkWnd*>(plat::GetWindowLongPtr(h, plat::GWLP_USERDATA));
  if (self && msg == plat::WM_NCDESTROY) {
    self->m_hWnd = 0;
    plat::SetWindowLongPtr(h, plat::GWLP_USERDATA, 0);
  } else if (self) {
    bool handled = false;
    const plat::LRESULT answer = self->message(msg, wParam, lParam, handled);
    if (handled) return answer;
  }
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

plat::LRESULT CHyperLinkWnd::message(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                     bool& handled) {
  switch (msg) {
    case plat::WM_PAINT:
      paint();
      handled = true;
      return 0;
    // Nothing is erased: the text lies on what the dialog painted beneath.
    case plat::WM_ERASEBKGND: handled = true; return 1;
    case plat::WM_SETTEXT: {
      const plat::LRESULT answer = plat::DefWindowProc(m_hWnd, msg, wParam, lParam);
      plat::InvalidateRect(m_hWnd, nullptr);
      handled = true;
      return answer;
    }
    case plat::WM_MOUSEMOVE: pointerMoved(wParam, lParam); return 0;
    case plat::WM_LBUTTONDOWN:
      if (!insideClient(lParam)) return 0;
      pressed(lParam);
      handled = true;
      return 0;
    default: return 0;
  }
}

bool CHyperLinkWnd::insideClient(plat::LPARAM lParam) const {
  plat::RECT client;
  plat::GetClientRect(m_hWnd, &client);
  const plat::POINT p = clientPoint(lParam);
  return p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom;
}

void CHyperLinkWnd::paint() {
  const plat::HWND h = m_hWnd;
  if (m_bAutoSize) {
    std::int32_t width = 0, height = 0;
    GetTextExtent(&width, &height);
    plat::RECT client;
    plat::GetClientRect(h, &client);
    if (client.width() != width || client.height() != height)
      plat::SetWindowPos(h, 0, 0, 0, width, height, kSizeOnly);
  }
  plat::PAINTSTRUCT ps;
  plat::Canvas* canvas = plat::BeginPaint(h, &ps);
  if (!canvas) return;
  const plat::HDC dc = plat::createDC(*canvas, plat::DcKind::Window);
  if (m_hFont) plat::SelectObject(dc, m_hFont);
  plat::SetTextColor(dc, m_bVisited ? m_crVisited : m_crColor);
  plat::SetBkMode(dc, plat::TRANSPARENT);
  plat::TextOut(dc, 0, 0, m_strLabel);
  plat::DeleteDC(dc);
  plat::EndPaint(h, ps);
}

void CHyperLinkWnd::pointerMoved(plat::WPARAM wParam, plat::LPARAM lParam) {
  const plat::HWND h = m_hWnd;
  if (insideClient(lParam)) {
    if (plat::GetCapture() != h) {
      plat::SetCapture(h);
      m_hPreviousCursor = plat::SetCursor(m_hCursor);
    } else {
      plat::SetCursor(m_hCursor);
    }
  } else if (plat::GetCapture() == h) {
    plat::SetCursor(m_hPreviousCursor);
    plat::ReleaseCapture();
  }
  plat::SendMessage(plat::GetParent(h), WM_KW_LINKPOINTER, wParam, lParam);
}

void CHyperLinkWnd::pressed(plat::LPARAM) {
  if (!m_strParameters.empty() && m_userInteraction) {
    std::int16_t enabled = plat::VARIANT_TRUE;
    const plat::HRESULT answer = m_userInteraction->PrivateDialogEnabled(&enabled);
    if (!(answer == plat::S_OK && enabled == plat::VARIANT_FALSE))
      plat::openDocument(HelpDocument(m_strParameters));  // what it answers is not examined
  }
  m_bVisited = true;
  plat::InvalidateRect(m_hWnd, nullptr);
}

// ---- the label link -------------------------------------------------------------------------

CLabelLink::CLabelLink() : m_link(new CHyperLinkWnd) {}

CLabelLink::~CLabelLink() {
  m_link->SetUserInteraction(nullptr);
  delete m_link;
}

std::int32_t CLabelLink::Create(plat::HWND parent, std::uint32_t font, std::int32_t item,
                                std::uint32_t cursorResource) {
  m_hWndParent = parent;
  m_hFont = font;
  const plat::HWND itemWindow = plat::GetDlgItem(parent, item);
  char buffer[kItemTextBuffer] = {};
  if (itemWindow)
    plat::SendMessage(itemWindow, plat::WM_GETTEXT, kItemTextBuffer,
                      reinterpret_cast<plat::LPARAM>(buffer));
  if (plat::IsWindow(parent) &&
      m_link->Create(parent, plat::RECT{}, static_cast<plat::UINT_PTR>(item), "",
                     plat::WS_CHILD | plat::WS_VISIBLE | plat::WS_DISABLED) &&
      itemWindow) {
    plat::SetWindowContextHelpId(m_link->m_hWnd, plat::GetWindowContextHelpId(itemWindow));
    plat::RECT place;
    plat::GetWindowRectInParent(itemWindow, &place);
    plat::SetWindowPos(m_link->m_hWnd, itemWindow, place.left, place.top, place.width(),
                       place.height(), plat::SWP_SHOWWINDOW | plat::SWP_NOACTIVATE);
    plat::DestroyWindow(itemWindow);
  }
  plat::GetWindowRect(m_link->m_hWnd, &m_rect);
  m_nWidth = m_rect.width();
  m_nHeight = m_rect.height();
  m_link->SetCursor(GetOsVersion() >= 0x500
                        ? plat::LoadCursor(0, plat::IDC_HAND)
                        : plat::LoadCursor(BaseLibraryInstance(), cursorResource));
  m_strText = buffer;
  m_link->SetLabel(m_strText);
  m_bSizeOutdated = 1;
  m_link->SetFont(font);
  m_crLink = m_link->GetColor();
  m_link->SetColor(plat::GetSysColor(plat::COLOR_WINDOWTEXT));
  return 0;
}

std::int32_t CLabelLink::SetText(std::string_view text) {
  const plat::HWND h = m_link->m_hWnd;
  if (!h) return 0;
  if (plat::IsWindow(h)) plat::SetWindowText(h, text);
  m_strText = text;
  m_link->SetLabel(m_strText);
  m_bSizeOutdated = 1;
  m_link->SetAutoSize(true);
  return 1;
}

std::int32_t CLabelLink::GetTextSize(std::int32_t* width, std::int32_t* height) {
  if (m_bSizeOutdated) {
    m_bSizeOutdated = 0;
    MeasureText(&m_nTextWidth, &m_nTextHeight, m_link->GetLabel());
  }
  if (width) *width = m_nTextWidth;
  if (height) *height = m_nTextHeight;
  return 0;
}

std::int32_t CLabelLink::MeasureText(std::int32_t* width, std::int32_t* height,
                                     std::string_view text) {
  if (text.empty()) {
    if (width) *width = 0;
    return 0;
  }
  const plat::HWND measure =
      plat::CreateWindowEx(0, plat::kRichEditClass, "", plat::WS_POPUP, 0, 0, 0, 0, m_hWndParent);
  if (!measure) return 0;
  plat::SetWindowText(measure, text);
  plat::SendMessage(measure, plat::WM_SETFONT, m_hFont, plat::TRUE);
  plat::SendMessage(measure, plat::EM_SETTARGETDEVICE, 0, 1);  // one line, as long as it is
  plat::POINT end;
  plat::SendMessage(measure, plat::EM_POSFROMCHAR, reinterpret_cast<plat::WPARAM>(&end),
                    static_cast<plat::LPARAM>(plat::characterCount(text)));
  if (width) *width = end.x;
  m_link->GetTextExtent(width, height);
  plat::DestroyWindow(measure);
  return 0;
}

void CLabelLink::GetRect(plat::RECT* rect) const {
  if (rect) *rect = m_rect;
}

std::int32_t CLabelLink::SetHelpLink(std::string_view application, std::string_view command,
                                     std::int32_t, plat::Unknown* manager) {
  const plat::HWND h = m_link->m_hWnd;
  if (application.empty() || command.empty()) {
    setDisabledStyle(h, true);
    m_link->SetColor(plat::GetSysColor(plat::COLOR_WINDOWTEXT));
  } else {
    setDisabledStyle(h, false);
    m_link->SetColor(m_crLink);
    m_link->SetParameters(command);
    m_link->SetUserInteraction(plat::query<SdkTypeCatalog::ISDKUserInteraction>(manager).get());
  }
  plat::InvalidateRect(h, nullptr);
  return 0;
}

std::int32_t CLabelLink::Move(const plat::RECT& rect) {
  if (!plat::MoveWindow(m_link->m_hWnd, rect.left, rect.top, rect.width(), rect.height())) return 1;
  m_rect = rect;
  return 0;
}

}  // namespace GuiFrameworkBase
