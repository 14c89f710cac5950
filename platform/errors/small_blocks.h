// The storage of small objects made and released often (the reference-counted objects and the
// parts they own): each thread keeps the blocks of the ones it releases, in size classes 16
// bytes apart up to 264 (the heap's own block sizes), for the next ones it makes, and frees them
// when it ends. A thread keeps at most 64 KiB; beyond that, and for a larger object, the block
// is freed at once. A block may be released on another thread than the one that made it: that
// thread keeps it or frees it. Under the address sanitizer nothing is kept (small_blocks.cpp).
//
// A class takes its storage from here by declaring
//
//   static void* operator new(std::size_t size) { return plat::takeSmallBlock(size); }
//   static void operator delete(void* p, std::size_t size) noexcept {
//     plat::giveSmallBlock(p, size);
//   }
//
// (the sized release: the block's size class is found from the size, so a class deleted
// through a base needs a virtual destructor).
#pragma once

#include <cstddef>

#include "platform/errors/errors.h"

namespace plat {

// A block of at least size bytes, aligned as operator new's.
PLAT_API void* takeSmallBlock(std::size_t size);
// Gives back a block takeSmallBlock(size) answered.
PLAT_API void giveSmallBlock(void* p, std::size_t size) noexcept;

}  // namespace plat
