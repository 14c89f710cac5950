// Compile-time name lists for a driver's tables: numbered runs of DD identifiers
// ("echoYval1" to "echoYval24", "LvlPt01" to "LvlPt20"), rows of several runs taken in turn
// (the eight history variables of event 1, then of event 2 ...), and the joining of lists
// and bindings into the one table a kind registers from.
//
// Contract:
// - kRun<Prefix, First, Last, Width, Suffix> lists Prefix, each number from First to Last
//   (ascending, in at least Width digits, padded with zeros) and Suffix; its texts live as long
//   as the program.
// - interleave(a, b, ...) of equally long lists gives a[0], b[0], ..., a[1], b[1], ...
// - join(a, b, ...) gives the elements of a, then of b, ... in one array.
// - inCatalogueOrder(catalogue, entries) sorts named entries into the catalogue's order.
// - without<M>(list, dropped) gives the list less the names dropped, in its order, M names;
//   a dropped name the list lacks, or a count other than M, does not compile.
// - withPlaced(list, placed) gives the list with the names placed after each of its names
//   right after it, in the order given, then those placed after them in turn (a placed name
//   may follow another placed one); a name to follow that the list lacks does not compile.
// - exchanged(list, pairs) gives the list with the two names of each pair in each other's
//   places; a name the list lacks does not compile.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace DriverFramework {

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
  char text[N]{};
  constexpr Literal(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

constexpr std::size_t digitsOf(int n, int width) {
  std::size_t d = 1;
  for (int v = n; v >= 10; v /= 10) ++d;
  return std::max(d, static_cast<std::size_t>(width));
}

template <Literal Prefix, int First, int Last, int Width, Literal Suffix>
constexpr std::size_t runTextSize() {
  std::size_t size = 0;
  for (int n = First; n <= Last; ++n)
    size += Prefix.view().size() + digitsOf(n, Width) + Suffix.view().size();
  return size;
}

template <Literal Prefix, int First, int Last, int Width, Literal Suffix>
constexpr auto makeRunText() {
  std::array<char, runTextSize<Prefix, First, Last, Width, Suffix>()> text{};
  std::size_t at = 0;
  for (int n = First; n <= Last; ++n) {
    for (char c : Prefix.view()) text[at++] = c;
    const std::size_t digits = digitsOf(n, Width);
    int v = n;
    for (std::size_t i = digits; i-- > 0; v /= 10) text[at + i] = static_cast<char>('0' + v % 10);
    at += digits;
    for (char c : Suffix.view()) text[at++] = c;
  }
  return text;
}

template <Literal Prefix, int First, int Last, int Width, Literal Suffix>
inline constexpr auto kRunText = makeRunText<Prefix, First, Last, Width, Suffix>();

template <Literal Prefix, int First, int Last, int Width, Literal Suffix>
constexpr auto makeRun() {
  std::array<std::string_view, static_cast<std::size_t>(Last - First + 1)> names{};
  const auto& text = kRunText<Prefix, First, Last, Width, Suffix>;
  std::size_t at = 0;
  for (int n = First; n <= Last; ++n) {
    const std::size_t size = Prefix.view().size() + digitsOf(n, Width) + Suffix.view().size();
    names[static_cast<std::size_t>(n - First)] = std::string_view(text.data() + at, size);
    at += size;
  }
  return names;
}

template <Literal Prefix, int First, int Last, int Width = 1, Literal Suffix = "">
inline constexpr auto kRun = makeRun<Prefix, First, Last, Width, Suffix>();

template <class T, std::size_t N, class... More>
constexpr auto interleave(const std::array<T, N>& first, const More&... more) {
  constexpr std::size_t kLists = 1 + sizeof...(More);
  std::array<T, N * kLists> out{};
  std::size_t i = 0;
  for (std::size_t row = 0; row < N; ++row) {
    out[i++] = first[row];
    ((out[i++] = more[row]), ...);
  }
  return out;
}

template <class T, std::size_t... N>
constexpr auto join(const std::array<T, N>&... parts) {
  std::array<T, (N + ... + 0)> out{};
  std::size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(i)),
    i += parts.size()),
   ...);
  return out;
}

// A name's hash for inCatalogueOrder: its length and its last characters (the names of one
// run differ there), which keeps the lookup cheap to evaluate at compile time.
constexpr std::size_t nameHash(std::string_view name) {
  std::size_t h = name.size();
  const char* c = name.data() + name.size();
  for (std::size_t n = std::min<std::size_t>(name.size(), 6); n > 0; --n)
    h = h * 31 + static_cast<unsigned char>(*--c);
  return h;
}

// The places of a catalogue's names, looked up through a hash table: each lookup costs a few
// steps, so that the compilers' default budget of evaluation steps holds catalogues of
// thousands of names.
template <std::size_t N>
class CatalogueIndex {
 public:
  constexpr explicit CatalogueIndex(const std::array<std::string_view, N>& catalogue)
      : catalogue_(catalogue) {
    for (std::size_t i = 0; i < N; ++i) {
      std::size_t s = nameHash(catalogue[i]) & (kSlots - 1);
      while (slots_[s] != 0) s = (s + 1) & (kSlots - 1);
      slots_[s] = i + 1;
    }
  }

  // The name's place in the catalogue; N for a name it lacks.
  constexpr std::size_t placeOf(std::string_view name) const {
    for (std::size_t s = nameHash(name) & (kSlots - 1); slots_[s] != 0; s = (s + 1) & (kSlots - 1))
      if (catalogue_[slots_[s] - 1] == name) return slots_[s] - 1;
    return N;
  }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(2 * N + 1);
  const std::array<std::string_view, N>& catalogue_;
  std::array<std::size_t, kSlots> slots_{};  // position + 1, 0 for a free slot
};

// The entries of a table put in the order of the catalogue their names come from; an entry
// whose name the catalogue lacks goes last (the consistency check reports it). Entries of one
// place keep their order. The entries are placed by counting, in steps linear in the sizes.
template <class Entry, std::size_t N, std::size_t M>
constexpr std::array<Entry, M> inCatalogueOrder(const std::array<std::string_view, N>& catalogue,
                                                const std::array<Entry, M>& entries) {
  const CatalogueIndex<N> index(catalogue);
  std::array<std::size_t, M> placeOf{};
  std::array<std::size_t, N + 2> start{};  // entries before each place (N: the unknown names)
  for (std::size_t e = 0; e < M; ++e) {
    placeOf[e] = index.placeOf(entries[e].name);
    ++start[placeOf[e] + 1];
  }
  for (std::size_t p = 1; p < N + 2; ++p) start[p] += start[p - 1];
  std::array<Entry, M> out{};
  for (std::size_t e = 0; e < M; ++e) out[start[placeOf[e]]++] = entries[e];
  return out;
}

// A list of literal names as an array: names({"a", "b"}).
template <std::size_t N>
constexpr std::array<std::string_view, N> names(const std::string_view (&list)[N]) {
  return std::to_array(list);
}

// A list less some of its names (an earlier revision's list of a later one's): M are left.
template <std::size_t M, std::size_t N, std::size_t K>
constexpr std::array<std::string_view, M> without(const std::array<std::string_view, N>& list,
                                                  const std::array<std::string_view, K>& dropped) {
  static_assert(M + K == N, "each dropped name stands once in the list");
  std::array<std::string_view, M> out{};
  std::size_t at = 0, found = 0;
  for (std::string_view name : list) {
    if (std::find(dropped.begin(), dropped.end(), name) != dropped.end())
      ++found;
    else if (at < M)
      out[at++] = name;
  }
  if (found != K || at != M) throw "a dropped name is not in the list";
  return out;
}

// A name that stands right after another in a list (an earlier revision's own item in the place
// a later one's list gives it).
struct Placed {
  std::string_view after, name;
};

// The list with the placed names in their places: N + K names.
template <std::size_t N, std::size_t K>
constexpr std::array<std::string_view, N + K> withPlaced(
    const std::array<std::string_view, N>& list, const Placed (&placed)[K]) {
  std::array<std::string_view, N + K> out{};
  std::size_t at = 0, found = 0;
  for (std::string_view name : list) {
    out[at++] = name;
    // The names placed after this one, and after those in turn, in the order given.
    for (std::size_t from = at - 1; from < at; ++from)
      for (const Placed& p : placed)
        if (p.after == out[from]) out[at++] = p.name, ++found;
  }
  if (found != K) throw "a placed name follows no name of the list";
  return out;
}

// Two names of a list that stand in each other's places in another revision's list.
struct Exchange {
  std::string_view first, second;
};

// The list with the names of each pair in each other's places.
template <std::size_t N, std::size_t K>
constexpr std::array<std::string_view, N> exchanged(std::array<std::string_view, N> list,
                                                    const Exchange (&pairs)[K]) {
  for (const auto& [a, b] : pairs) {
    const auto first = std::find(list.begin(), list.end(), a);
    const auto second = std::find(list.begin(), list.end(), b);
    if (first == list.end() || second == list.end()) throw "an exchanged name is not in the list";
    std::iter_swap(first, second);
  }
  return list;
}

}  // namespace DriverFramework
