#include "stdlib/infra/event_dispatcher.h"

#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"

namespace VXRHCRVH__000Vav {

// ---- modEventDispatcher ---------------------------------------------------------------------

namespace modEventDispatcher {
namespace {
thread_local std::int32_t tFilter = 0;
thread_local std::int32_t tLevel = 0;

plat::ComPtr<VXRAsynchronizer::IMessageLoopMT> newLoop() {
  plat::ComPtr<VXRAsynchronizer::IMessageLoopMT> loop;
  plat::check(plat::createInstance(VXRAsynchronizer::IMessageLoopMT::clsid,
                                   VXRAsynchronizer::IMessageLoopMT::iid, loop.putVoid()),
              "clsEventDispatcher");
  return loop;
}
}  // namespace

std::int32_t DispatchFilter() noexcept { return tFilter; }
void SetDispatchFilter(std::int32_t filter) noexcept { tFilter = filter; }

std::int32_t FilterFromSetting(const plat::Variant& setting) noexcept {
  std::int32_t f = 1;
  plat::ignoreErrors([&] { f = setting.toI4(); });
  return f == 0 || f == 2 || f == 3 || f == 4 ? f : 1;
}

std::int32_t DispatchLevel() noexcept { return tLevel; }

std::int32_t GetActiveLoopsCount() {
  std::int32_t n = 0;
  plat::check(newLoop()->GetActiveLoopsCount(&n), "modEventDispatcher");
  return n;
}

// Raised for the length of one pass through a loop object, also when the pass fails.
struct LevelScope {
  LevelScope() { ++tLevel; }
  ~LevelScope() { --tLevel; }
  LevelScope(const LevelScope&) = delete;
  LevelScope& operator=(const LevelScope&) = delete;
};

}  // namespace modEventDispatcher

// ---- clsEventDispatcher ---------------------------------------------------------------------

clsEventDispatcher::clsEventDispatcher() : filterMethod_(modEventDispatcher::DispatchFilter()) {}
clsEventDispatcher::~clsEventDispatcher() = default;

void clsEventDispatcher::DoInitialize() {
  if (!loop_ && useMsgLoop_) {
    loop_ = modEventDispatcher::newLoop();
    std::int16_t accepted = 0;
    plat::check(loop_->InitializeLoop(filterMethod_, watchedWindow_, &accepted),
                "clsEventDispatcher");
    useMsgLoop_ = accepted != 0;
  }
  initialized_ = true;
}

void clsEventDispatcher::DoDispatch() {
  if (!initialized_ || (useMsgLoop_ && !loop_)) DoInitialize();
  if (useMsgLoop_) {
    modEventDispatcher::LevelScope level;
    std::int16_t dispatched = 0;
    plat::check(loop_->DispatchMessages(&dispatched), "clsEventDispatcher");
    return;
  }
  plat::DoEvents();
}

}  // namespace VXRHCRVH__000Vav
