#pragma once
// The eighteen children, the two sides and the numbering of batting slots.
// A child is identified everywhere by the text of his name.

#include <array>
#include <string>
#include <string_view>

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
}  // namespace detail

// Position in the roster, or -1 for a text that is no roster name (an empty base, say).
constexpr int rosterIndex(std::string_view n) {
  if (n.size() < 3) return -1;  // every name is at least two characters of three bytes
  const int i = detail::rosterSlots[detail::rosterSlotOf(n)];
  return i >= 0 && characterRoster[i] == n ? i : -1;
}
constexpr bool isRosterName(std::string_view n) { return rosterIndex(n) >= 0; }

enum class Side { player, cp };

// Batting slots: 0..8 the player's batting order, 9..17 the CP's (order position + 9).
inline constexpr int kSlotsPerSide = 9;
inline constexpr int kSlots = 18;
constexpr int cpSlot(int orderPosition) { return orderPosition + kSlotsPerSide; }

}  // namespace dorimba
