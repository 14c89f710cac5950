// The dialog item helpers: items by identifier, their texts, numbers and checks.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/win/win.h"

namespace plat {

HWND GetDlgItem(HWND dialog, int id) {
  for (HWND c : GetChildren(dialog))
    if (GetDlgCtrlID(c) == id) return c;
  return 0;
}

int GetDlgCtrlID(HWND h) { return static_cast<int>(GetWindowLongPtr(h, GWLP_ID)); }

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SendMessage(item, msg, wParam, lParam) : 0;
}

UINT GetDlgItemInt(HWND dialog, int id, bool* translated, bool isSigned) {
  if (translated) *translated = false;
  const HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  const std::string text = GetWindowText(item);
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos) return 0;
  const bool negative = text[at] == '-';
  if (negative && !isSigned) return 0;
  if (negative) ++at;
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return 0;
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data() + at, end, value);
  if (fault != std::errc() || stop != end) return 0;
  const std::uint64_t limit = isSigned ? (negative ? 0x80000000ull : 0x7FFFFFFFull) : 0xFFFFFFFFull;
  if (value > limit) return 0;
  if (translated) *translated = true;
  return negative ? static_cast<UINT>(0 - value) : static_cast<UINT>(value);
}

bool SetDlgItemInt(HWND dialog, int id, UINT value, bool isSigned) {
  return SetDlgItemText(
      dialog, id,
      isSigned ? std::to_string(static_cast<std::int32_t>(value)) : std::to_string(value));
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  const HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  const std::string text = GetWindowText(item);
  const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return static_cast<UINT>(n);
}

std::string GetDlgItemText(HWND dialog, int id) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? GetWindowText(item) : std::string();
}

bool SetDlgItemText(HWND dialog, int id, std::string_view text) {
  const HWND item = GetDlgItem(dialog, id);
  return item && SetWindowText(item, text);
}

bool CheckDlgButton(HWND dialog, int id, UINT check) {
  const HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  SendMessage(item, BM_SETCHECK, check, 0);
  return true;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

}  // namespace plat
