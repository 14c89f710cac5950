#include "platform/win/semaphore.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/win/clock.h"
#include "platform/win/win.h"

namespace plat {

namespace {

struct Semaphore {
  std::int32_t count = 0;
  std::int32_t maximum = 0;
  std::string name;
};

struct Table {
  std::mutex mutex;
  std::condition_variable released;
  std::unordered_map<HANDLE, std::shared_ptr<Semaphore>> handles;
  std::unordered_map<std::string, std::weak_ptr<Semaphore>> names;
  HANDLE next = 0x1000;
};

Table& table() {
  static auto* t = new Table;
  return *t;
}

HANDLE addHandle(Table& t, std::shared_ptr<Semaphore> s) {
  const HANDLE h = t.next;
  t.next += 4;
  t.handles.emplace(h, std::move(s));
  return h;
}

std::shared_ptr<Semaphore> findNamed(Table& t, std::string_view name) {
  auto it = t.names.find(std::string(name));
  if (it == t.names.end()) return nullptr;
  auto s = it->second.lock();
  if (!s) t.names.erase(it);
  return s;
}

}  // namespace

HANDLE CreateSemaphore(std::int32_t initial, std::int32_t maximum, std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  if (!name.empty())
    if (auto s = findNamed(t, name)) return addHandle(t, std::move(s));
  if (initial < 0 || maximum < 1 || initial > maximum) return 0;
  auto s = std::make_shared<Semaphore>(Semaphore{initial, maximum, std::string(name)});
  if (!name.empty()) t.names[s->name] = s;
  return addHandle(t, std::move(s));
}

HANDLE OpenSemaphore(std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  if (name.empty()) return 0;
  auto s = findNamed(t, name);
  return s ? addHandle(t, std::move(s)) : 0;
}

bool ReleaseSemaphore(HANDLE h, std::int32_t count, std::int32_t* previous) {
  Table& t = table();
  {
    std::lock_guard lock(t.mutex);
    auto it = t.handles.find(h);
    if (it == t.handles.end() || count < 1) return false;
    Semaphore& s = *it->second;
    if (count > s.maximum - s.count) return false;
    if (previous) *previous = s.count;
    s.count += count;
  }
  t.released.notify_all();
  return true;
}

DWORD WaitForSingleObject(HANDLE h, DWORD timeoutMs) {
  Table& t = table();
  std::unique_lock lock(t.mutex);
  auto it = t.handles.find(h);
  if (it == t.handles.end()) return WAIT_FAILED;
  std::shared_ptr<Semaphore> s = it->second;
  auto take = [&] {
    if (s->count <= 0) return false;
    --s->count;
    return true;
  };
  if (take()) return WAIT_OBJECT_0;
  if (timeoutMs == 0) return WAIT_TIMEOUT;
  Clock& c = currentClock();
  if (c.isManual()) {
    if (timeoutMs == INFINITE)
      throw WaitStall(
          "WaitForSingleObject would wait forever: the semaphore is at 0 and "
          "nothing runs to release it (the clock is manual)");
    c.advance(timeoutMs);
    return take() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  if (timeoutMs == INFINITE) {
    t.released.wait(lock, [&] { return s->count > 0; });
    take();
    return WAIT_OBJECT_0;
  }
  if (t.released.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [&] { return s->count > 0; })) {
    take();
    return WAIT_OBJECT_0;
  }
  return WAIT_TIMEOUT;
}

bool CloseHandle(HANDLE h) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.handles.find(h);
  if (it == t.handles.end()) return false;
  std::string name = it->second->name;
  t.handles.erase(it);
  if (!name.empty()) findNamed(t, name);  // drops the name once no handle holds it
  return true;
}

}  // namespace plat
