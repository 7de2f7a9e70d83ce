#pragma once
// The eighteen children, the two sides and the numbering of batting slots.
// A child is identified everywhere by the text of his name.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace dorimba {

namespace name {
inline constexpr std::string_view masao = "まさお";
inline constexpr std::string_view yuuki = "ゆうき";
inline constexpr std::string_view daisuke = "だいすけ";
inline constexpr std::string_view sinpei = "シンペイ";
inline constexpr std::string_view kimutake = "キムタケ";
inline constexpr std::string_view ryou = "りょう";
inline constexpr std::string_view kappe = "カッペ";
inline constexpr std::string_view takesi = "たけし";
inline constexpr std::string_view hidepu = "ひでぷー";
inline constexpr std::string_view joji = "ジョージ";
inline constexpr std::string_view jirou = "じろう";
inline constexpr std::string_view hiromiti = "ひろみち";
inline constexpr std::string_view gariben = "ガリベン";
inline constexpr std::string_view yamasita = "やました";
inline constexpr std::string_view yuuko = "ゆう子";
inline constexpr std::string_view mika = "ミカ";
inline constexpr std::string_view naomi = "なおみ";
inline constexpr std::string_view ta = "たーちゃん";
}  // namespace name

inline constexpr int kRosterSize = 18;

// Master order: portraits and profiles follow it.
inline constexpr std::array<std::string_view, kRosterSize> characterRoster = {
    name::masao,    name::yuuki,   name::daisuke, name::sinpei,   name::kimutake, name::ryou,
    name::kappe,    name::takesi,  name::hidepu,  name::joji,     name::jirou,    name::hiromiti,
    name::gariben,  name::yamasita, name::yuuko,  name::mika,     name::naomi,    name::ta,
};

namespace detail {
// The rules look names up several times a pitch. The length and two bytes of a name (its first
// character's last byte and its own last byte) tell the eighteen apart, which is checked when
// this compiles; a lookup reads those, finds the one candidate and compares with it once.
inline constexpr std::size_t kRosterSlots = 64;
constexpr std::size_t rosterSlotOf(std::string_view n) {
  return (n.size() + static_cast<unsigned char>(n[2]) + static_cast<unsigned char>(n.back()) * 6) % kRosterSlots;
}
constexpr std::array<signed char, kRosterSlots> rosterSlotTable() {
  std::array<signed char, kRosterSlots> table{};
  table.fill(-1);
  for (int i = 0; i < kRosterSize; ++i) {
    signed char& slot = table[rosterSlotOf(characterRoster[i])];
    if (slot >= 0) throw "two roster names share a slot";  // stops the compile
    slot = static_cast<signed char>(i);
  }
  return table;
}
inline constexpr std::array<signed char, kRosterSlots> rosterSlots = rosterSlotTable();

// The one comparison, without a library call: a name is 6 to 15 bytes, so its first and its
// last word of eight bytes (of four below eight bytes) cover it, overlapping in the middle.
constexpr std::size_t wordWidth(std::size_t size) { return size >= 8 ? 8 : 4; }
constexpr std::uint64_t wordAt(std::string_view s, std::size_t at, std::size_t width) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < width; ++i) word |= std::uint64_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
  return word;
}
struct NameWords {
  std::size_t size = 0;
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
};
constexpr NameWords wordsOf(std::string_view s) {
  const std::size_t w = wordWidth(s.size());
  return {s.size(), wordAt(s, 0, w), wordAt(s, s.size() - w, w)};
}
constexpr std::array<NameWords, kRosterSize> rosterWordTable() {
  std::array<NameWords, kRosterSize> table{};
  for (int i = 0; i < kRosterSize; ++i) {
    if (characterRoster[i].size() < 6 || characterRoster[i].size() > 16) throw "a name outside 6..16 bytes";
    table[i] = wordsOf(characterRoster[i]);
  }
  return table;
}
inline constexpr std::array<NameWords, kRosterSize> rosterWords = rosterWordTable();

inline std::uint64_t loadWord(const char* p, std::size_t width) {
  std::uint64_t word = 0;
  if (width == 8) {
    std::memcpy(&word, p, 8);
  } else {
    std::uint32_t half;
    std::memcpy(&half, p, 4);
    word = half;
  }
  return word;  // the same value as wordAt on a little-endian machine
}
static_assert(std::endian::native == std::endian::little, "the name words are read little-endian");

constexpr bool isName(std::string_view n, int i) {
  if (std::is_constant_evaluated()) return characterRoster[i] == n;
  const NameWords& name = rosterWords[i];
  if (n.size() != name.size) return false;
  const std::size_t w = wordWidth(n.size());
  return loadWord(n.data(), w) == name.head && loadWord(n.data() + n.size() - w, w) == name.tail;
}
}  // namespace detail

// Position in the roster, or -1 for a text that is no roster name (an empty base, say).
constexpr int rosterIndex(std::string_view n) {
  if (n.size() < 3) return -1;  // every name is at least two characters of three bytes
  const int i = detail::rosterSlots[detail::rosterSlotOf(n)];
  return i >= 0 && detail::isName(n, i) ? i : -1;
}
constexpr bool isRosterName(std::string_view n) { return rosterIndex(n) >= 0; }

enum class Side { player, cp };

// Batting slots: 0..8 the player's batting order, 9..17 the CP's (order position + 9).
inline constexpr int kSlotsPerSide = 9;
inline constexpr int kSlots = 18;
constexpr int cpSlot(int orderPosition) { return orderPosition + kSlotsPerSide; }

}  // namespace dorimba
