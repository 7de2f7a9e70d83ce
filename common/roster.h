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

// Position in the roster, or -1 for a text that is no roster name (an empty base, say).
constexpr int rosterIndex(std::string_view n) {
  for (int i = 0; i < kRosterSize; ++i)
    if (characterRoster[i] == n) return i;
  return -1;
}
constexpr bool isRosterName(std::string_view n) { return rosterIndex(n) >= 0; }

enum class Side { player, cp };

// Batting slots: 0..8 the player's batting order, 9..17 the CP's (order position + 9).
inline constexpr int kSlotsPerSide = 9;
inline constexpr int kSlots = 18;
constexpr int cpSlot(int orderPosition) { return orderPosition + kSlotsPerSide; }

}  // namespace dorimba
