// Window subclassing by message, with the bookkeeping in the window's properties.
#include "stdctrl/src/window_subclass.h"

#include <string>
#include <unordered_map>

#include "platform/com/weak_ref.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace VXRHCRVH__000Ctrl::MSubclass {
namespace {

constexpr std::string_view kErrorSource = "VXRHCRVH__000Ctrl.WindowProc";

struct ErrorText {
  std::int32_t code;
  std::string_view description;
};
constexpr ErrorText kErrors[] = {
    {kErrCantSubclass, "Can't subclass window"},
    {kErrAlreadyHandled, "Message already handled by another class"},
    {kErrInvalidWindow, "Invalid window"},
    {kErrExternalWindow, "Can't modify external window"},
};

[[noreturn]] void raise(std::int32_t code) {
  std::string_view description;
  for (const ErrorText& e : kErrors)
    if (e.code == code) description = e.description;
  plat::raiseError(errorNumber(code), std::string(kErrorSource), std::string(description));
}

// A registered client, held weakly.
struct Client {
  plat::WeakRef<ISubclass> ref;
};

// What the properties' 32-bit numbers stand for, on this thread.
struct Tokens {
  std::int32_t last = 0;
  std::unordered_map<std::int32_t, Client> clients;
  std::unordered_map<std::int32_t, plat::WNDPROC> procedures;

  std::int32_t next() {
    do {
      last = last == INT32_MAX ? 1 : last + 1;
    } while (clients.count(last) || procedures.count(last));
    return last;
  }
};

Tokens& tokens() {
  thread_local Tokens t;
  return t;
}

std::string windowName(plat::HWND h) { return std::to_string(h); }
std::string windowCountName(plat::HWND h) { return "C" + windowName(h); }
std::string messageCountName(plat::HWND h, std::int32_t msg) {
  return windowName(h) + "#" + std::to_string(msg) + "C";
}
std::string entryName(plat::HWND h, std::int32_t msg, std::int64_t i) {
  return windowName(h) + "#" + std::to_string(msg) + "#" + std::to_string(i);
}

// The client behind an entry's token while it lives.
plat::ComPtr<ISubclass> clientOf(plat::LONG_PTR token) {
  auto it = tokens().clients.find(static_cast<std::int32_t>(token));
  return it == tokens().clients.end() ? nullptr : it->second.ref.get();
}

bool isClient(plat::LONG_PTR token, const ISubclass* client) {
  plat::ComPtr<ISubclass> alive = clientOf(token);
  return alive && alive.get() == client;
}

// The entry (from 1) of the client among the message's n clients, 0 when it has none.
std::int64_t findEntry(plat::HWND h, std::int32_t msg, std::int64_t n, const ISubclass* client) {
  for (std::int64_t i = 1; i <= n; ++i)
    if (isClient(plat::GetProp(h, entryName(h, msg, i)), client)) return i;
  return 0;
}

plat::LRESULT callFormer(plat::HWND h, plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) {
  auto it = tokens().procedures.find(static_cast<std::int32_t>(plat::GetProp(h, windowName(h))));
  if (it == tokens().procedures.end()) return plat::DefWindowProc(h, msg, wParam, lParam);
  return plat::CallWindowProc(it->second, h, msg, wParam, lParam);
}

// A window going away takes its properties; the tokens they held go with them.
void forgetWindow(plat::HWND h) {
  const std::string prefix = windowName(h) + "#";
  for (const auto& [name, value] : plat::EnumProps(h)) {
    if (name == windowName(h))
      tokens().procedures.erase(static_cast<std::int32_t>(value));
    else if (name.starts_with(prefix) && name.back() != 'C')
      tokens().clients.erase(static_cast<std::int32_t>(value));
  }
}

}  // namespace

void AddMessageClient(ISubclass* client, plat::HWND hwnd, std::int32_t msg) {
  if (!plat::IsWindow(hwnd)) raise(kErrInvalidWindow);
  if (plat::GetWindowThreadId(hwnd) != plat::GetCurrentThreadId()) raise(kErrExternalWindow);
  const std::int64_t n = plat::GetProp(hwnd, messageCountName(hwnd, msg));
  if (findEntry(hwnd, msg, n, client)) raise(kErrAlreadyHandled);
  Client entry{plat::WeakRef<ISubclass>(client)};

  const std::int64_t c = plat::GetProp(hwnd, windowCountName(hwnd));
  if (c != 0) {
    plat::SetProp(hwnd, windowCountName(hwnd), c + 1);
  } else {
    plat::WNDPROC former = plat::SetWindowProc(hwnd, &SubclassWindowProc);
    if (!former) raise(kErrCantSubclass);
    const std::int32_t token = tokens().next();
    tokens().procedures.emplace(token, former);
    plat::SetProp(hwnd, windowName(hwnd), token);
    plat::SetProp(hwnd, windowCountName(hwnd), 1);
  }
  const std::int32_t token = tokens().next();
  tokens().clients.emplace(token, std::move(entry));
  plat::SetProp(hwnd, messageCountName(hwnd, msg), n + 1);
  plat::SetProp(hwnd, entryName(hwnd, msg, n + 1), token);
}

void RemoveMessageClient(ISubclass* client, plat::HWND hwnd, std::int32_t msg) {
  const std::int64_t n = plat::GetProp(hwnd, messageCountName(hwnd, msg));
  const std::int64_t i = findEntry(hwnd, msg, n, client);
  if (i == 0) return;

  const std::int64_t c = plat::GetProp(hwnd, windowCountName(hwnd));
  if (c == 1) {
    const plat::LONG_PTR former = plat::RemoveProp(hwnd, windowName(hwnd));
    auto it = tokens().procedures.find(static_cast<std::int32_t>(former));
    if (it != tokens().procedures.end()) {
      plat::SetWindowProc(hwnd, it->second);
      tokens().procedures.erase(it);
    }
    plat::RemoveProp(hwnd, windowCountName(hwnd));
  } else {
    plat::SetProp(hwnd, windowCountName(hwnd), c - 1);
  }

  tokens().clients.erase(static_cast<std::int32_t>(plat::GetProp(hwnd, entryName(hwnd, msg, i))));
  for (std::int64_t k = i; k < n; ++k)
    plat::SetProp(hwnd, entryName(hwnd, msg, k), plat::GetProp(hwnd, entryName(hwnd, msg, k + 1)));
  plat::RemoveProp(hwnd, entryName(hwnd, msg, n));
  plat::SetProp(hwnd, messageCountName(hwnd, msg), n - 1);
}

plat::LRESULT SubclassWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wParam,
                                 plat::LPARAM lParam) {
  const auto m = static_cast<std::int32_t>(msg);
  const std::int64_t n = plat::GetProp(hwnd, messageCountName(hwnd, m));
  if (n < 1) {
    const plat::LRESULT result = callFormer(hwnd, msg, wParam, lParam);
    if (msg == plat::WM_NCDESTROY) forgetWindow(hwnd);
    return result;
  }
  plat::LRESULT result = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    plat::ComPtr<ISubclass> client = clientOf(plat::GetProp(hwnd, entryName(hwnd, m, i)));
    if (!client)
      result = callFormer(hwnd, msg, wParam, lParam);
    else
      result =
          client->WindowProc(static_cast<std::int32_t>(hwnd), m, static_cast<std::int32_t>(wParam),
                             static_cast<std::int32_t>(lParam));
  }
  return result;
}

}  // namespace VXRHCRVH__000Ctrl::MSubclass
