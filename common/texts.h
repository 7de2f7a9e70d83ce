#pragma once
// Every fixed text of the game that a rule compares, writes or shows, exactly as the game
// shows it (full-width letters, ASCII and full-width blanks). Look-alikes such as "直球" and
// "直球（速球）" are compared only by equality, never by prefix or search.
//
// Add new texts to the section of the area that first needs them; never type a game text
// anywhere else.

#include <array>
#include <string_view>

namespace dorimba::text {

// ---- Pitch kinds ----
inline constexpr std::string_view straight = "直球";
inline constexpr std::string_view fastball = "直球（速球）";
inline constexpr std::string_view curve = "カーブ";
inline constexpr std::string_view shoot = "シュート";
inline constexpr std::string_view fork = "フォーク";
inline constexpr std::string_view pickoffThrow = "けんせい球";
inline constexpr std::string_view wastePitch = "ぼう球";

// ---- Strategies ----
// Batting: 1..4.
inline constexpr std::string_view battingCareful = "慎重に";
inline constexpr std::string_view battingAggressive = "積極的に";
inline constexpr std::string_view battingBunt = "バント";
inline constexpr std::string_view battingSteal = "盗 塁";
// Fielding: 1..3.
inline constexpr std::string_view fieldingAggressive = "積極的に";
inline constexpr std::string_view fieldingSaveStamina = "体力温存";
inline constexpr std::string_view fieldingWatchRunners = "走者警戒";

// ---- Pitcher condition ----
inline constexpr std::string_view conditionFresh = "元 気 ！";
inline constexpr std::string_view conditionTiring = "ややバテ";
inline constexpr std::string_view conditionExhausted = "バテバテ";

// ---- Sides and teams ----
inline constexpr std::string_view cpShort = "ＣＰ";
inline constexpr std::string_view practicePlayerTeam = "ＹＯＵＲ　ＴＥＡＭ";
inline constexpr std::string_view practiceCpTeam = "ＣＰ’Ｓ ＴＥＡＭ";  // ASCII blank
inline constexpr std::string_view championPlayerPrefix = "ＹＯＵＲ　ＴＥＡＭ　";
inline constexpr std::string_view championCpPrefix = "ＣＰ’Ｓ　ＴＥＡＭ　";

// ---- Board captions ----
inline constexpr std::string_view pitcherRole = "ピッチャー";
inline constexpr std::array<std::string_view, 9> roleCaptions = {
    "１番", "２番", "３番", "４番", "５番", "６番", "７番", "８番", "９番"};
inline constexpr std::array<std::string_view, 18> inningCaptions = {
    "１回の表", "１回の裏", "２回の表", "２回の裏", "３回の表", "３回の裏",
    "４回の表", "４回の裏", "５回の表", "５回の裏", "６回の表", "６回の裏",
    "７回の表", "７回の裏", "８回の表", "８回の裏", "９回の表", "９回の裏"};
// halfInning is 1..18.
constexpr std::string_view inningCaption(int halfInning) { return inningCaptions[halfInning - 1]; }
// slot is 0..8.
constexpr std::string_view roleCaption(int orderPosition) { return roleCaptions[orderPosition]; }

// ---- Message boxes ----
inline constexpr std::string_view titleConfirm = "確認";
inline constexpr std::string_view titleMatchOver = "試合終了";

// ---- Play (pitch cycle and play resolution) ----

// ---- Faces (outcome tables) ----

// ---- Match window ----
// clang-format off
// Ability tooltips. Each profile line as the tooltip shows it; rows follow characterRoster,
// and the last row (たーちゃん) also serves every caption that is no other roster name.
inline constexpr std::array<std::array<std::string_view, 7>, 18> battingProfileLines = {{
    {"タ イ プ：パワー", "速　  球：得意", "直　  球：得意", "変 化 球：得意", "足　　　：遅い", "バ ン ト：苦手", "チャンス：弱い"},  // まさお
    {"タ イ プ：パワー", "速　  球：得意", "直　  球：得意", "変 化 球：苦手", "足　　　：遅い", "バ ン ト：普通", "チャンス：普通"},  // ゆうき
    {"タ イ プ：パワー", "速　  球：得意", "直　  球：苦手", "変 化 球：苦手", "足　　　：速い", "バ ン ト：得意", "チャンス：強い"},  // だいすけ
    {"タ イ プ：コツコツ", "速　  球：得意", "直　  球：得意", "変 化 球：苦手", "足  　　：速い", "バ ン ト：普通", "チャンス：普通"},  // シンペイ
    {"タ イ プ：コツコツ", "速　  球：普通", "直　  球：得意", "変 化 球：得意", "足　  　：速い", "バ ン ト：得意", "チャンス：普通"},  // キムタケ
    {"タ イ プ：コツコツ", "速　  球：普通", "直　  球：得意", "変 化 球：得意", "足　  　：普通", "バ ン ト：普通", "チャンス：強い"},  // りょう
    {"タ イ プ：バランス", "速　  球：得意", "直　  球：得意", "変 化 球：普通", "足　  　：速い", "バ ン ト：得意", "チャンス：強い"},  // カッペ
    {"タ イ プ：バランス", "速　  球：得意", "直　  球：得意", "変 化 球：普通", "足　　  ：普通", "バ ン ト：普通", "チャンス：普通"},  // たけし
    {"タ イ プ：バランス", "速　  球：普通", "直　  球：得意", "変 化 球：得意", "足　　  ：速い", "バ ン ト：普通", "チャンス：弱い"},  // ひでぷー
    {"タ イ プ：バランス", "速　  球：普通", "直　  球：得意", "変 化 球：普通", "足　　  ：速い", "バ ン ト：普通", "チャンス：普通"},  // ジョージ
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：得意", "変 化 球：普通", "足　　  ：普通", "バ ン ト：普通", "チャンス：普通"},  // じろう
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：得意", "変 化 球：苦手", "足　　  ：普通", "バ ン ト：得意", "チャンス：普通"},  // ひろみち
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：得意", "変 化 球：苦手", "足　　  ：遅い", "バ ン ト：苦手", "チャンス：弱い"},  // ガリベン
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：苦手", "変 化 球：得意", "足　　  ：遅い", "バ ン ト：苦手", "チャンス：弱い"},  // やました
    {"タ イ プ：バランス", "速　  球：普通", "直　  球：得意", "変 化 球：苦手", "足　　  ：速い", "バ ン ト：苦手", "チャンス：強い"},  // ゆう子
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：得意", "変 化 球：苦手", "足　　  ：遅い", "バ ン ト：苦手", "チャンス：普通"},  // ミカ
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：得意", "変 化 球：苦手", "足　　  ：遅い", "バ ン ト：苦手", "チャンス：普通"},  // なおみ
    {"タ イ プ：バランス", "速　  球：苦手", "直　  球：普通", "変 化 球：苦手", "足　　  ：遅い", "バ ン ト：できない", "チャンス：普通"},  // たーちゃん
}};
struct PitchingProfileLines {
  std::string_view repertoire;
  std::string_view repertoireMore;  // the second repertoire line, empty for most
  std::string_view control;
  std::string_view stamina;
  std::string_view pinch;
  std::string_view pickoff;
};
inline constexpr std::string_view pitchingProfileControlHead = "コントロール：";
inline constexpr std::array<PitchingProfileLines, 18> pitchingProfileLines = {{
    {"球　種：速球・直球", "", "　　　　　悪い", "体　力：ない", "ピンチ：弱い", "けん制：得意"},  // まさお
    {"球　種：直球", "", "　　　　　悪い", "体　力：普通", "ピンチ：普通", "けん制：普通"},  // ゆうき
    {"球　種：直球", "", "　　　　　悪い", "体　力：普通", "ピンチ：普通", "けん制：普通"},  // だいすけ
    {"球　種：直球・変化球", "", "　　　　　良い", "体　力：ある", "ピンチ：普通", "けん制：得意"},  // シンペイ
    {"球　種：直球", "", "　　　　　良い", "体　力：ない", "ピンチ：普通", "けん制：苦手"},  // キムタケ
    {"球　種：速球・直球・", "　　　　　　  変化球", "　　　　　良い", "体　力：ある", "ピンチ：普通", "けん制：普通"},  // りょう
    {"球　種：直球・変化球", "", "　　　　　良い", "体　力：ある", "ピンチ：強い", "けん制：普通"},  // カッペ
    {"球　種：速球・直球", "　　　　　　　変化球", "　　　　　良い", "体　力：ない", "ピンチ：普通", "けん制：普通"},  // たけし
    {"球　種：速球・直球", "　　　　　　　変化球", "　　　　　悪い", "体　力：普通", "ピンチ：強い", "けん制：苦手"},  // ひでぷー
    {"球　種：直球", "", "　　　　　良い", "体　力：普通", "ピンチ：普通", "けん制：苦手"},  // ジョージ
    {"球　種：直球", "", "　　　　　良い", "体　力：普通", "ピンチ：普通", "けん制：苦手"},  // じろう
    {"球　種：直球・変化球", "", "　　　　　良い", "体　力：普通", "ピンチ：普通", "けん制：苦手"},  // ひろみち
    {"球　種：直球・変化球", "", "　　　　　良い", "体　力：ある", "ピンチ：強い", "けん制：普通"},  // ガリベン
    {"球　種：直球", "", "　　　　　悪い", "体　力：普通", "ピンチ：普通", "けん制：苦手"},  // やました
    {"球　種：速球・直球", "", "　　　　　悪い", "体　力：普通", "ピンチ：強い", "けん制：普通"},  // ゆう子
    {"球　種：直球", "", "　　　　　悪い", "体　力：普通", "ピンチ：弱い", "けん制：苦手"},  // ミカ
    {"球　種：直球", "", "　　　　　良い", "体　力：普通", "ピンチ：弱い", "けん制：苦手"},  // なおみ
    {"球　種：直球", "", "　　　　　良い", "体　力：普通", "ピンチ：普通", "けん制：苦手"},  // たーちゃん
}};
// Runner tooltip: the leg speed of the runner on a base, or no runner.
inline constexpr std::string_view runnerTipSlow = "足：遅い";
inline constexpr std::string_view runnerTipFast = "足：速い";
inline constexpr std::string_view runnerTipNormal = "足：普通";
inline constexpr std::string_view runnerTipNone = "ランナーなし";
// clang-format on

// ---- Formation window ----

// ---- Draft window ----

// ---- Title, result and records windows ----

}  // namespace dorimba::text
