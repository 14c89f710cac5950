#include "standins/sdkmanager/src/thread_signals.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace VXRHSDKCRVH__000Manager {
namespace {

constexpr std::string_view kSignalClass = "VXRHSDKManagerSignals";
constexpr std::string_view kSignalMessage = "VXRHSDKManagerSignal";

struct ThreadSignals {
  plat::HWND window = 0;
  plat::UINT message = 0;
  std::unordered_map<std::uint64_t, std::function<void(std::int32_t)>> handlers;
  std::uint64_t nextSerial = 1;
};

ThreadSignals& threadSignals() {
  static thread_local ThreadSignals s;
  return s;
}

plat::LRESULT signalProc(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  ThreadSignals& s = threadSignals();
  if (msg != s.message || s.message == 0) {
    if (msg == plat::WM_DESTROY && s.window == h) s.window = 0;
    return plat::DefWindowProc(h, msg, w, l);
  }
  auto it = s.handlers.find(static_cast<std::uint64_t>(w));
  if (it == s.handlers.end()) return 0;
  // The handler may withdraw itself or enroll others: it runs on a copy.
  const std::function<void(std::int32_t)> handler = it->second;
  handler(static_cast<std::int32_t>(l));
  return 0;
}

plat::HWND signalWindow() {
  ThreadSignals& s = threadSignals();
  if (s.window && plat::IsWindow(s.window)) return s.window;
  static const bool registered = plat::RegisterClass({kSignalClass, signalProc}) != 0;
  if (!registered) return 0;
  if (s.message == 0) s.message = plat::RegisterWindowMessage(kSignalMessage);
  s.window = plat::CreateWindowEx(0, kSignalClass, "", plat::WS_POPUP, -10, -10, 1, 1, 0);
  return s.window;
}

}  // namespace

std::uint64_t enrollSignals(std::function<void(std::int32_t kind)> handler) {
  ThreadSignals& s = threadSignals();
  const std::uint64_t serial = s.nextSerial++;
  s.handlers.emplace(serial, std::move(handler));
  return serial;
}

void withdrawSignals(std::uint64_t serial) { threadSignals().handlers.erase(serial); }

bool postSignal(std::uint64_t serial, std::int32_t kind) {
  const plat::HWND window = signalWindow();
  if (!window) return false;
  return plat::PostMessage(window, threadSignals().message, static_cast<plat::WPARAM>(serial),
                           static_cast<plat::LPARAM>(kind));
}

}  // namespace VXRHSDKCRVH__000Manager
