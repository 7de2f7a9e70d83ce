#pragma once
// The building blocks of every outcome table: a band of the 0..99 draw with its text, a table
// as the list of its bands in the order the game lists them, and rows keyed by name or by pitch
// kind whose last row stands for every other key.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/roster.h"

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

// faceOf for the six draws of one fill, without a search: a linear search mispredicted its exit
// on every random draw. Every table of the game lists at most nine bands in draw order
// (faces/table_registry.cpp checks), so the band of draw d is the number of bands after the
// first that start at or below d. The starts of bands 1..8 sit one to a byte of a word (127 past
// the last band), and one subtraction compares d with all eight: the bytes left with their top
// bit set are the starts above d, and as the starts ascend, the lowest of them gives the count.
// A band that does not hold d (a table out of that order) sends the draw to faceOf, so the two
// agree on every table that covers each draw once.
class DrawLookup {
 public:
  static constexpr std::size_t kMaxBands = 9;

  // The starts go in from the last band down, each pushing the ones above it a byte up.
  constexpr explicit DrawLookup(Table table) : table_(table) {
    for (std::size_t b = std::min(table.size(), kMaxBands); b-- > 1;)
      starts_ = starts_ << 8 | static_cast<std::uint8_t>(table[b].first);
  }

  constexpr std::string_view faceOf(int d) const {
    const std::size_t b = bandsBelow(d);
    if (b < table_.size() && table_[b].first <= d && d <= table_[b].last) [[likely]]
      return table_[b].face;
    return dorimba::faceOf(table_, d);
  }

 private:
  static constexpr std::uint64_t kPastLastBand = 0x7f;
  static constexpr std::uint64_t kEveryByte = 0x0101010101010101;
  static constexpr std::uint64_t kTopBits = 0x8080808080808080;

  // With each start s at most 127 and d + 1 at most 128, (s | 0x80) - (d + 1) stays within its
  // byte and keeps its top bit exactly when s > d.
  constexpr std::size_t bandsBelow(int d) const {
    const std::uint64_t above = ((starts_ | kTopBits) - static_cast<std::uint8_t>(d + 1) * kEveryByte) & kTopBits;
    return static_cast<std::size_t>(std::countr_zero(above)) / 8;
  }

  Table table_;
  std::uint64_t starts_ = kPastLastBand * kEveryByte;
};

// True when the bands, taken in ascending order of their first draw, cover 0..99 once each.
// The bands need not be listed in ascending order for this; the fill's lookup is faster when
// they are (listedInDrawOrder), and the registry checks that apart.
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

// True when the bands are listed in draw order from 0, each starting where the one before ended,
// and are few enough for DrawLookup to find them without falling back on a search.
constexpr bool listedInDrawOrder(Table table) {
  if (table.empty() || table.size() > DrawLookup::kMaxBands || table.front().first != 0) return false;
  for (std::size_t b = 1; b < table.size(); ++b)
    if (table[b].first != table[b - 1].last + 1) return false;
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

// ---- Lists keyed by character names ----

template <class T, std::size_t N>
constexpr bool keyedByRosterNames(const Row<T> (&rows)[N]) {
  for (const Row<T>& row : rows)
    for (std::size_t k = 0; k < row.keys.count; ++k)
      if (!isRosterName(row.keys.items[k])) return false;
  return true;
}

// The row rowFor gives for each roster name, and last for every other text.
template <class T, std::size_t N>
constexpr std::array<std::uint8_t, kRosterSize + 1> rowPerRosterName(const Row<T> (&rows)[N]) {
  static_assert(N < 256);
  std::array<std::uint8_t, kRosterSize + 1> out{};
  for (int i = 0; i <= kRosterSize; ++i) {
    // No key is empty, so the empty text stands for every name outside the roster.
    const std::string_view key = i < kRosterSize ? characterRoster[i] : std::string_view{};
    for (std::size_t r = 0; r < N; ++r) {
      if (rows[r].keys.matches(key)) {
        out[i] = static_cast<std::uint8_t>(r);
        break;
      }
    }
  }
  return out;
}

template <const auto& rows>
inline constexpr auto rosterRows = rowPerRosterName(rows);

// rowFor for a list whose keys are all character names, by the name's roster position: one
// search of the roster, worked out without a library call, instead of comparing the name with
// every key of every row in turn.
template <const auto& rows>
constexpr const auto& rowForName(std::string_view name) {
  static_assert(keyedByRosterNames(rows), "a key that is no roster name needs rowFor");
  const int i = rosterIndex(name);
  return rows[rosterRows<rows>[i < 0 ? kRosterSize : i]];
}
template <const auto& rows>
constexpr const auto& lookupName(std::string_view name) {
  return rowForName<rows>(name).value;
}

// A keyed list is sound when exactly its last row is the default row.
template <class T, std::size_t N>
constexpr bool endsWithDefaultRow(const Row<T> (&rows)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (rows[i].keys.everyOther) return false;
  return rows[N - 1].keys.everyOther;
}

}  // namespace dorimba
