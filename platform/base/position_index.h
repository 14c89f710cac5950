// The positions of a container's items by the hashes of their names: open addressing in a
// power-of-two table of slots kept at most half full, so a container that keeps its items in
// order finds them by name without a node per item.
//
// Contract:
// - A slot holds a hash and the item's position plus one (0: the slot is empty).
// - find(hash, same) answers the slot of the item whose hash is hash and for whose position
//   same(position) holds, else the empty slot where such an item goes; the index is not empty.
// - reserve(n) makes room for n items in all (it may raise; the index is then unchanged);
//   put and add file an item where room was reserved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class PositionIndex {
 public:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t item = 0;  // position + 1; 0 for none
  };

  bool empty() const noexcept { return slots_.empty(); }
  const Slot& operator[](std::size_t slot) const noexcept { return slots_[slot]; }

  template <class Same>
  std::size_t find(std::uint32_t hash, Same same) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.item == 0 || (s.hash == hash && same(std::size_t{s.item} - 1))) return i;
    }
  }

  void reserve(std::size_t n) {
    if (2 * n > slots_.size()) grow(n);
  }

  // Files the item at position at the slot find answered for its hash.
  void put(std::size_t slot, std::uint32_t hash, std::size_t position) noexcept {
    slots_[slot] = Slot{hash, static_cast<std::uint32_t>(position + 1)};
  }
  // Files the item at position under its hash, which no item of the same name holds.
  void add(std::uint32_t hash, std::size_t position) noexcept {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].item != 0) i = (i + 1) & mask;
    put(i, hash, position);
  }

  void clear() noexcept { slots_.clear(); }
  void swap(PositionIndex& other) noexcept { slots_.swap(other.slots_); }

 private:
  // A table of twice n slots at least, every item filed anew (the strong guarantee: the index
  // is unchanged where it raises).
  [[gnu::noinline]] void grow(std::size_t n) {
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    std::vector<Slot> grown(size);
    const std::size_t mask = size - 1;
    for (const Slot& s : slots_) {
      if (s.item == 0) continue;
      std::size_t i = s.hash & mask;
      while (grown[i].item != 0) i = (i + 1) & mask;
      grown[i] = s;
    }
    slots_.swap(grown);
  }

  std::vector<Slot> slots_;
};

}  // namespace plat
