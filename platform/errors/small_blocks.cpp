#include "platform/errors/small_blocks.h"

#include <array>
#include <cstdint>
#include <new>

#include "platform/base/thread_end.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_SMALL_BLOCKS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLAT_SMALL_BLOCKS_SANITIZED 1
#endif

namespace plat {

#if defined(PLAT_SMALL_BLOCKS_SANITIZED)

// Under the address sanitizer no thread keeps a block: every object has storage of its own
// from operator new and gives it back at once, so that a use after release, a double release
// and a leak of one of these objects are still found.
void* takeSmallBlock(std::size_t size) { return ::operator new(size); }
void giveSmallBlock(void* p, std::size_t) noexcept { ::operator delete(p); }

#else

namespace {

// Blocks come in size classes 16 bytes apart up to kLargest: 8 bytes, then 24, 40, 56 and so on,
// the sizes the heap answers a request with (its blocks are 16 bytes apart and 8 bytes of each
// are its own), so that an object takes no more room from here than it would from operator
// new. A larger object is not kept.
constexpr std::size_t kLargest = 264;
constexpr std::size_t classOf(std::size_t size) { return (size + 7) / 16; }
constexpr std::size_t classSize(std::size_t c) { return 16 * c + 8; }
constexpr std::size_t kClasses = classOf(kLargest) + 1;
static_assert(classSize(classOf(kLargest)) == kLargest);
static_assert(classOf(8) == 0 && classOf(9) == 1 && classSize(classOf(40)) == 40 &&
              classOf(41) == 3);
// What a thread keeps at most, in all classes together: 64 KiB, counted in 16-byte units, a
// block of class c as c + 1 of them (its size and the heap's 8 bytes). The objects a device's
// transactions release together and make again (items, menu entries, variable copies) come to
// more than 16 KiB: a smaller bound sends some of them through the heap again and again.
constexpr std::size_t kKeptUnits = 64 * 1024 / 16;
constexpr std::size_t unitsOf(std::size_t c) { return c + 1; }

struct Block {
  Block* next;
};

// Whether a thread keeps what it is given: not before its first block (whose keeping arms the
// work that frees them at the thread's end), and no more once that work ran.
enum class Keeping : unsigned char { NotYet, Yes, Ended };

// A thread's spare blocks, a list per class. Constant-initialised and trivially destroyed, so
// that the thread finds it at one look-up; the blocks are freed by the work armed when the
// first is kept (a block given back after that is freed at once).
struct Spares {
  std::array<Block*, kClasses> lists{};
  std::size_t keptUnits = 0;
  Keeping keeping = Keeping::NotYet;
};

// plat_errors is loaded with the program (every platform library links it), so its threads'
// storage is found at a fixed offset rather than looked up at each use.
Spares& spares() noexcept {
  constinit thread_local Spares kept [[gnu::tls_model("initial-exec")]];
  return kept;
}

// Sizes 1 to kLargest (a size of 0 wraps around to the largest value).
constexpr bool kept(std::size_t size) { return size - 1 < kLargest; }

void freeSpares() noexcept {
  Spares& s = spares();
  for (Block*& list : s.lists) {
    while (Block* b = list) {
      list = b->next;
      ::operator delete(b);
    }
  }
  s.keptUnits = 0;
  s.keeping = Keeping::Ended;
}

void keep(Spares& s, std::size_t c, void* p) noexcept {
  Block* b = static_cast<Block*>(p);
  b->next = s.lists[c];
  s.lists[c] = b;
  s.keptUnits += unitsOf(c);
}

// A block the thread does not keep as it stands: its first, one beyond the bound, one given
// back after the thread's end, or one too large to keep.
[[gnu::noinline]] void giveAside(void* p, std::size_t size) noexcept {
  if (kept(size)) {
    Spares& s = spares();
    const std::size_t c = classOf(size);
    if (s.keeping == Keeping::NotYet) {
      callAtThreadEnd<&freeSpares>();
      s.keeping = Keeping::Yes;
    }
    if (s.keeping == Keeping::Yes && s.keptUnits + unitsOf(c) <= kKeptUnits) {
      keep(s, c, p);
      return;
    }
  }
  ::operator delete(p);
}

}  // namespace

void* takeSmallBlock(std::size_t size) {
  if (!kept(size)) return ::operator new(size);
  const std::size_t c = classOf(size);
  Spares& s = spares();
  if (Block* b = s.lists[c]) {
    s.lists[c] = b->next;
    s.keptUnits -= unitsOf(c);
    return b;
  }
  // Made at the class's full size, so that the block serves any object of its class later.
  return ::operator new(classSize(c));
}

void giveSmallBlock(void* p, std::size_t size) noexcept {
  if (kept(size)) {
    const std::size_t c = classOf(size);
    Spares& s = spares();
    if (s.keeping == Keeping::Yes && s.keptUnits + unitsOf(c) <= kKeptUnits) {
      keep(s, c, p);
      return;
    }
  }
  giveAside(p, size);
}

#endif

}  // namespace plat
