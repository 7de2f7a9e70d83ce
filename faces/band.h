#pragma once
// The building blocks of every outcome table: a band of the 0..99 draw with its text, a table
// as the list of its bands in the order the game lists them, and rows keyed by name or by pitch
// kind whose last row stands for every other key.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace dorimba {

inline constexpr int kDrawRange = 100;  // every face is one draw of 0..99
inline constexpr int kFaces = 6;

// Draws first..last inclusive show face.
struct Band {
  int first;
  int last;
  std::string_view face;
  constexpr bool operator==(const Band&) const = default;
};

using Table = std::span<const Band>;

// The band that holds draw d, or an empty text for a draw no band holds (a broken table).
constexpr std::string_view faceOf(Table table, int d) {
  for (const Band& band : table)
    if (band.first <= d && d <= band.last) return band.face;
  return {};
}

// True when the bands, taken in ascending order of their first draw, cover 0..99 once each.
// The bands need not be listed in ascending order for this.
constexpr bool coversEveryDrawOnce(Table table) {
  std::array<int, kDrawRange> hits{};
  for (const Band& band : table) {
    if (band.first < 0 || band.last >= kDrawRange || band.first > band.last) return false;
    for (int d = band.first; d <= band.last; ++d) ++hits[d];
  }
  for (int count : hits)
    if (count != 1) return false;
  return true;
}

// A table of one band 0..99 can give one text only: the fill writes it six times without drawing.
constexpr std::optional<std::string_view> singleFace(Table table) {
  if (table.size() == 1 && table[0].first == 0 && table[0].last == kDrawRange - 1) return table[0].face;
  return std::nullopt;
}

// The keys of one row: character names or pitch kinds, matched on the exact text. The last row
// of a keyed list holds everyOther, which matches any text, the empty one included.
struct Keys {
  static constexpr std::size_t kCapacity = 8;
  std::array<std::string_view, kCapacity> items{};
  std::size_t count = 0;
  bool everyOther = false;

  constexpr bool matches(std::string_view key) const {
    if (everyOther) return true;
    for (std::size_t i = 0; i < count; ++i)
      if (items[i] == key) return true;
    return false;
  }
};

template <class... Texts>
constexpr Keys keys(Texts... texts) {
  static_assert(sizeof...(texts) <= Keys::kCapacity);
  return Keys{{std::string_view(texts)...}, sizeof...(texts), false};
}
// The default row. Its comment lists the keys it serves; the lookup does not.
inline constexpr Keys everyOther{{}, 0, true};

template <class T>
struct Row {
  Keys keys;
  T value;
};

// The first row whose keys hold key; the last row always matches.
template <class T>
constexpr const Row<T>& rowFor(std::span<const Row<T>> rows, std::string_view key) {
  for (const Row<T>& row : rows)
    if (row.keys.matches(key)) return row;
  return rows.back();
}
template <class T, std::size_t N>
constexpr const Row<T>& rowFor(const Row<T> (&rows)[N], std::string_view key) {
  return rowFor(std::span<const Row<T>>(rows), key);
}
template <class T, std::size_t N>
constexpr const T& lookup(const Row<T> (&rows)[N], std::string_view key) {
  return rowFor(rows, key).value;
}

// A keyed list is sound when exactly its last row is the default row.
template <class T, std::size_t N>
constexpr bool endsWithDefaultRow(const Row<T> (&rows)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (rows[i].keys.everyOther) return false;
  return rows[N - 1].keys.everyOther;
}

}  // namespace dorimba
