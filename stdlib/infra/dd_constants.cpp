#include "stdlib/infra/dd_constants.h"

#include <unistd.h>

#include <cmath>
#include <string>

#include "platform/sys/process.h"
#include "platform/win/win.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/string_table.h"

namespace vav {

namespace Process {

std::string GetProcessExeName(std::int32_t threadId) noexcept {
  std::string name;
  plat::ignoreErrors([&] {
    if (threadId <= 0) return;
    // Every thread of the system answers under its own id, whichever process it belongs to.
    std::string link = "/proc/" + std::to_string(threadId) + "/exe";
    char buf[4096];
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return;
    std::string path(buf, static_cast<std::size_t>(n));
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.ends_with(kDeleted))
      path.resize(path.size() - kDeleted.size());
    std::size_t p = path.rfind('\\');
    if (p == std::string::npos) p = path.rfind('/');
    name = p == std::string::npos ? path : path.substr(p + 1);
  });
  return name;
}

}  // namespace Process

namespace API32Helpers {

std::string NewGuidString(bool keepBraces) noexcept {
  std::string text;
  plat::ignoreErrors([&] { text = plat::newGuidText(keepBraces); });
  return text;
}

bool IntervalElapsed(std::int32_t& lastTick, std::int32_t intervalMs) noexcept {
  const auto now = static_cast<std::int32_t>(plat::GetTickCount());
  if (now >= lastTick && static_cast<std::int64_t>(now) - lastTick < intervalMs) return false;
  lastTick = now;
  return true;
}

bool IsNaNOrInfinite(const plat::Variant& value) noexcept {
  bool result = false;
  plat::ignoreErrors([&] {
    plat::Variant v = value.deref();
    if (v.vt() == plat::VT_R4 || v.vt() == plat::VT_R8) result = !std::isfinite(v.toR8());
  });
  return result;
}

}  // namespace API32Helpers

namespace DDConstants {
namespace {
struct ShowDDInformationCache {
  bool loaded = false;
  bool on = true;
};
thread_local ShowDDInformationCache tShowDDInformation;
}  // namespace

std::string GetResString(std::int32_t id) noexcept {
  std::string text;
  plat::ignoreErrors([&] { text = std::string(findString(id)); });
  return text;
}

void LoadShowDDInformation() noexcept {
  auto& cache = tShowDDInformation;
  cache.on = true;
  plat::ignoreErrors(
      [&] { cache.on = RegistryKey::open(kLibraryKey).value("ShowDDInformation").toI4() != 0; });
  cache.loaded = true;
}

bool ShowDDInformation() noexcept {
  if (!tShowDDInformation.loaded) LoadShowDDInformation();
  return tShowDDInformation.on;
}

}  // namespace DDConstants

}  // namespace vav
