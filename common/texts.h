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

// ---- Data files (what a notice says when a file cannot be read or written) ----
// A message reads: 「<file>」：<what>, and for one field: 「<file>」：<n> 番目の項目：<what>.
inline constexpr std::string_view fileMessageOpen = "データファイル「";
inline constexpr std::string_view fileMessageClose = "」：";
inline constexpr std::string_view fileFieldSuffix = " 番目の項目：";
inline constexpr std::string_view fileMissing = "ファイルがありません";
inline constexpr std::string_view fileUnreadable = "ファイルを読み込めません";
inline constexpr std::string_view fileTooLarge = "ファイルが大きすぎます";
inline constexpr std::string_view fileEmpty = "データがありません";
inline constexpr std::string_view fileTooFewFields = "項目が足りません";
inline constexpr std::string_view fileTooManyFields = "項目が多すぎます";
inline constexpr std::string_view fileFieldCountOpen = "（必要 ";
inline constexpr std::string_view fileFieldCountMiddle = "、実際 ";
inline constexpr std::string_view fileFieldCountClose = "）";
inline constexpr std::string_view fileNotANumber = "数値のはずの所に数値でないものがあります";
inline constexpr std::string_view fileNotCp932 = "シフトJIS（CP932）でない文字があります";
inline constexpr std::string_view fileUnterminatedQuote = "引用符が閉じていません";
inline constexpr std::string_view fileAfterQuote = "引用符の後に余分な文字があります";
inline constexpr std::string_view fileEmptyField = "項目が空です";
inline constexpr std::string_view fileExtraData = "レコードの後に余分なデータがあります";
inline constexpr std::string_view fileNotStorable = "保存できない文字（\"、改行、またはシフトJISにない文字）があります";
inline constexpr std::string_view fileWriteFailed = "ファイルに書き込めません";

// ---- Play (pitch cycle and play resolution) ----

// Banner messages of the pitch and its result.
inline constexpr std::string_view pitcherThrew = "ピッチャー投げた";
inline constexpr std::string_view threeOutsChange = "３アウト チェンジ！";  // ASCII blank
inline constexpr std::string_view strikeout = "三振！";
inline constexpr std::string_view walk = "ファーボール";
inline constexpr std::string_view dontMakeHimCry = "こら！泣かすな！";
inline constexpr std::string_view homeDoublePlay = "ホームゲッツー！";
inline constexpr std::string_view doublePlay = "ゲッツー！";
inline constexpr std::string_view buntPopUpDoublePlay = "内野フライ！ゲッツー！";
inline constexpr std::string_view tagUp = "タッチアップ！";
inline constexpr std::string_view bannerStrikeStealSafe = "ストライク 盗塁成功！";  // ASCII blank
inline constexpr std::string_view strikeoutStealSafe = "三振！盗塁成功！";
inline constexpr std::string_view bannerStrikeStealOut = "ストライク 盗塁失敗！";
inline constexpr std::string_view strikeoutStealOut = "三振！盗塁失敗！";
inline constexpr std::string_view bannerBallStealSafe = "ボール 盗塁成功！";
inline constexpr std::string_view bannerBallStealOut = "ボール 盗塁失敗！";
inline constexpr std::string_view safetyBuntNoRunners = "セイフティバント成功";  // no exclamation mark
inline constexpr std::string_view squeeze = "スクイズ成功！";
inline constexpr std::string_view safetySqueeze = "セイフティスクイズ成功！";
inline constexpr std::string_view sacrificeBunt = "送りバント成功！";
inline constexpr std::string_view safetyBunt = "セイフティバント成功！";
inline constexpr std::string_view threeBuntStrikeout = "３バント失敗！";
inline constexpr std::string_view missedBunt = "空振り！バント失敗！";
inline constexpr std::string_view strikeoutDoublePlay = "三振！ゲッツー！";
inline constexpr std::string_view safetyBuntFailed = "セイフティバント失敗！";
inline constexpr std::string_view squeezeFailed = "スクイズ失敗！";
inline constexpr std::string_view homeSteal = "ホームスチール成功";
inline constexpr std::string_view doubleSteal = "ダブルスチール成功";

// The end banner: its design caption, and the walk-off's.
inline constexpr std::string_view gameOverBanner = "試 合 終 了";  // ASCII blanks
inline constexpr std::string_view walkOffBanner = "サ ヨ ナ ラ";
// The CP's ninth when the bottom of the ninth is not played.
inline constexpr std::string_view notPlayedCell = "×";

// Captions of the batting side's figures. The runs-batted-in caption has two looks: the
// window's initial one (one full-width blank) and the one every change of sides writes
// (two ASCII blanks).
inline constexpr std::string_view rbiCaptionInitial = "打　点：";
inline constexpr std::string_view rbiCaption = "打  点：";
inline constexpr std::string_view averageCaption = "打　率：";
inline constexpr std::string_view homeRunCaption = "本塁打：";

// Refusals of the strategy buttons.
inline constexpr std::string_view taCannotBunt = "たーちゃん「僕、できないよお」";
inline constexpr std::string_view noRunners = "ランナーがいません";

// Prompts of the formation window opened for a pitcher change.
inline constexpr std::string_view playerPitcherChangePrompt = "投手交代";
inline constexpr std::string_view cpPitcherChangePrompt = "ＣＰの投手交代です";

// ---- Faces (outcome tables) ----
// Batting faces.
inline constexpr std::string_view homeRun = "ホームラン";
inline constexpr std::string_view threeBaseHit = "３ベース";
inline constexpr std::string_view twoBaseHit = "２ベース";
inline constexpr std::string_view hit = "ヒット";
inline constexpr std::string_view strike = "ストライク";
inline constexpr std::string_view swingAndMiss = "空振り";  // counted as a strike, as "ストライク"
inline constexpr std::string_view ball = "ボール";
inline constexpr std::string_view infieldGrounder = "内野ゴロ";
inline constexpr std::string_view infieldFly = "内野フライ";
inline constexpr std::string_view outfieldFly = "外野フライ";
inline constexpr std::string_view cry = "泣く";
// Steal faces: a full-width Ｓ or Ｂ, one ASCII blank, the steal's result.
inline constexpr std::string_view strikeStealSafe = "Ｓ 盗塁成功";
inline constexpr std::string_view strikeStealOut = "Ｓ 盗塁失敗";
inline constexpr std::string_view ballStealSafe = "Ｂ 盗塁成功";
inline constexpr std::string_view ballStealOut = "Ｂ 盗塁失敗";
// Bunt faces (with "内野フライ" above).
inline constexpr std::string_view buntSuccess = "バント成功";
inline constexpr std::string_view buntFailure = "バント失敗";
inline constexpr std::string_view buntMissed = "空振り失敗";
inline constexpr std::string_view foul = "ファール";
// Pickoff faces: no blank.
inline constexpr std::string_view firstBaseOut = "１塁アウト";
inline constexpr std::string_view firstBaseSafe = "１塁セーフ";
inline constexpr std::string_view secondBaseOut = "２塁アウト";
inline constexpr std::string_view secondBaseSafe = "２塁セーフ";
inline constexpr std::string_view thirdBaseOut = "３塁アウト";
inline constexpr std::string_view thirdBaseSafe = "３塁セーフ";

// ---- Match window ----
// Caption of the fourth fielding button (the same characters as the pitcher-change prompt).
inline constexpr std::string_view pitcherChangeButton = "投手交代";
// The line under the request pad's die buttons.
inline constexpr std::string_view requestPadCaption = "願いを込めて、出したい目をクリック";

// ---- Formation window ----
// The word on the red tag beside a side's pitcher.
inline constexpr std::string_view pitcherMark = "投手";

// ---- Draft window ----

// ---- Title, result and records windows ----

}  // namespace dorimba::text
