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
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

// The entries of a table put in the order of the catalogue their names come from; an entry
// whose name the catalogue lacks goes last (the consistency check reports it).
template <class Entry, std::size_t N, std::size_t M>
constexpr std::array<Entry, M> inCatalogueOrder(const std::array<std::string_view, N>& catalogue,
                                                const std::array<Entry, M>& entries) {
  std::array<std::size_t, N> byName{};
  for (std::size_t i = 0; i < N; ++i) byName[i] = i;
  std::sort(byName.begin(), byName.end(),
            [&](std::size_t a, std::size_t b) { return catalogue[a] < catalogue[b]; });
  std::array<std::pair<std::size_t, std::size_t>, M> keyed{};  // position, entry
  for (std::size_t e = 0; e < M; ++e) {
    const std::string_view name = entries[e].name;
    auto it = std::lower_bound(byName.begin(), byName.end(), name,
                               [&](std::size_t i, std::string_view n) { return catalogue[i] < n; });
    keyed[e] = {it != byName.end() && catalogue[*it] == name ? *it : N, e};
  }
  std::sort(keyed.begin(), keyed.end());
  std::array<Entry, M> out{};
  for (std::size_t i = 0; i < M; ++i) out[i] = entries[keyed[i].second];
  return out;
}

// A list of literal names as an array: names({"a", "b"}).
template <std::size_t N>
constexpr std::array<std::string_view, N> names(const std::string_view (&list)[N]) {
  return std::to_array(list);
}

}  // namespace DriverFramework
