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

// ---- Formation window ----

// ---- Draft window ----
inline constexpr std::string_view draftCaption = "選手指名";
inline constexpr std::string_view draftPromptNominate =
    "登録選手一覧から、チームに入れたい選手の似顔絵をクリックして、１位から９位まで指名してください。";
inline constexpr std::string_view draftPromptUnique = "両チームでダブっていない指名選手は確定です。";
inline constexpr std::string_view draftPromptByRank = "両チームでダブっている場合、指名順位の高いチームになります。";
inline constexpr std::string_view draftPromptTies = "両チームで同位指名の選手はくじで決めます。";
inline constexpr std::string_view draftPromptLottery =
    "それぞれの名前の隣にある左右のくじのどちらかをクリックしてください。当たりが出たらあなたのチームです。";
inline constexpr std::string_view draftPromptAssign = "指名されていない選手を任意に確定します。";
inline constexpr std::string_view draftPromptTeamName = "チーム名を入力してください。（全角１０文字まで）";
inline constexpr std::string_view draftPromptSave = "データをセーブします。";
// A team name that the line-up file could not hold back as typed.
inline constexpr std::string_view draftTeamNameRefused =
    "チーム名に「\"」「,」や使えない文字は入れられません。もう一度入力してください。";
inline constexpr std::string_view draftFrameRoster = "登録選手一覧";
inline constexpr std::string_view draftFrameCharacter = "キャラクター紹介";
inline constexpr std::string_view draftFramePicks = "指名選手";
inline constexpr std::string_view draftFrameNominations = "指名選手";
inline constexpr std::string_view draftFrameConfirmed = "確定選手";
inline constexpr std::string_view draftFrameUnconfirmed = "未確定選手";
inline constexpr std::string_view draftBatterCaption = "打  者：";   // two ASCII blanks
inline constexpr std::string_view draftPitcherCaption = "投  手：";  // two ASCII blanks
inline constexpr std::array<std::string_view, 9> draftPickCaptions = {
    "指名１位：", "指名２位：", "指名３位：", "指名４位：", "指名５位：",
    "指名６位：", "指名７位：", "指名８位：", "指名９位："};
inline constexpr std::array<std::string_view, 9> draftRankCaptions = {
    "第１位", "第２位", "第３位", "第４位", "第５位", "第６位", "第７位", "第８位", "第９位"};
// ASCII letters and apostrophe, a full-width blank.
inline constexpr std::string_view draftYourTeam = "YOUR　TEAM";
inline constexpr std::string_view draftCpTeam = "CP'S　TEAM";
inline constexpr std::string_view ticketUndrawn = "く  じ";  // two ASCII blanks
inline constexpr std::string_view ticketHit = "当たり";
inline constexpr std::string_view ticketMiss = "ハズレ";
inline constexpr std::string_view draftNext = "ＮＥＸＴ";
inline constexpr std::string_view draftCorrect = "訂  正";  // two ASCII blanks
inline constexpr std::string_view draftMenuFile = "ファイル";
inline constexpr std::string_view draftMenuQuit = "終了";
inline constexpr std::string_view draftMenuPastSeasons = "過去の記録";
// The CP's team names, by a draw of 0..9.
inline constexpr std::array<std::string_view, 10> cpTeamNamePool = {
    "パワードッカンズ", "ジャイアンツ",   "ブルースターズ", "団子９兄弟",   "シティーボーイズ",
    "ミラクルズ",       "さすらい９人衆", "サブマリンズ",   "多摩シティーズ", "レッドソックス"};

// ---- Title, result and records windows ----

}  // namespace dorimba::text
