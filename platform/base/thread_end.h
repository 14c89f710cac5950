// Work a thread leaves for its end: End runs once when the calling thread ends, armed by the
// first call on that thread. For what a thread keeps in a constant-initialised, trivially
// destroyed thread_local (found at one look-up, and with no destructor of its own to free it).
#pragma once

namespace plat {

template <void (*End)() noexcept>
void callAtThreadEnd() noexcept {
  struct Hook {
    ~Hook() { End(); }
  };
  thread_local Hook hook;
  static_cast<void>(hook);
}

}  // namespace plat
