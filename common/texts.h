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
inline constexpr std::string_view buttonYes = "はい";
inline constexpr std::string_view buttonNo = "いいえ";
inline constexpr std::string_view buttonOk = "OK";
// The program's name: the caption of its windows and the title of a notice.
inline constexpr std::string_view programTitle = "Dorimba";
// A second start over a folder that a running game holds; the second one then ends.
inline constexpr std::string_view folderInUse = "このフォルダでは、すでにゲームが起動しています。";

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
// A journal the game could not have written: its lines or the names in them are not the game's,
// or the files it names are not as its renames would have left them.
inline constexpr std::string_view fileNotTheGames = "このゲームが書いたファイルではありません";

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
// Batting averages that are no three truncated thousandths: no hits or no at-bats, and a hit
// in every at-bat.
inline constexpr std::string_view averageNone = ".000";
inline constexpr std::string_view averagePerfect = "1.000";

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
// The save of a match in progress.
inline constexpr std::string_view officialOnly = "公式戦のみ有効です";
inline constexpr std::string_view saved = "セーブしました";
// The hand-off's result (until the result window's own texts are in).
inline constexpr std::string_view resultFrameOfficial = "公式戦結果";
inline constexpr std::string_view resultFramePractice = "練習試合結果";
inline constexpr std::string_view recordLineSuffix = "通算成績";
inline constexpr std::string_view recordWins = "勝";
inline constexpr std::string_view recordLosses = "負";
inline constexpr std::string_view recordDraws = "分";
inline constexpr std::string_view victory = "勝利！";
inline constexpr std::string_view draw = "引き分け";
// The hover menu bar: three headers and their items (each item begins with one ASCII blank).
inline constexpr std::string_view matchFileHeader = "ファイル";
inline constexpr std::string_view matchRecordsHeader = "成績";
inline constexpr std::string_view matchHelpHeader = "ヘルプ";
inline constexpr std::string_view matchSaveItem = " セーブ";
inline constexpr std::string_view matchEndItem = " 終  了";  // two ASCII blanks
inline constexpr std::string_view matchOfficialRecordsItem = " 公式戦成績";
inline constexpr std::string_view matchPastSeasonsItem = " 過去の記録";
inline constexpr std::string_view matchPracticeRecordsItem = " 練習試合成績";
inline constexpr std::string_view matchReadMeItem = " Read Me.txtを読んでね";
// Captions of the field.
inline constexpr std::string_view playBall = "プレイボール";
inline constexpr std::string_view gaugeCaption = "お願いゲージ";
inline constexpr std::string_view strategyPanelCaption = "作戦を選んでクリック";
inline constexpr std::string_view strikeLetter = "Ｓ";
inline constexpr std::string_view ballLetter = "Ｂ";
inline constexpr std::string_view outLetter = "Ｏ";
// A data file whose fields are all there but hold a value the match cannot use (a half-inning
// past the ninth, a runner who is nobody).
inline constexpr std::string_view fileBadValue = "試合に使えない値があります";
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
inline constexpr std::string_view formationCaption = "チーム編成";
// Fourteen ASCII blanks after the full stop.
inline constexpr std::string_view formationPromptDesign =
    "打順を決めてください。              （打順を交代したい２人のキャラの名前をクリックすると打順が替わります）";
inline constexpr std::string_view chooseStarterPrompt = "先発投手を決めて名前をクリックしてください。";
inline constexpr std::string_view matchStartsPrompt = "試合開始です";
inline constexpr std::string_view noMorePitcherChanges = "これ以上投手の交代はできません";
inline constexpr std::string_view noCpPitcherLeft = "ＣＰの投手に出られる選手がいません（データファイルが壊れています）";
inline constexpr std::string_view pitcherSlotOutOfRange = "投手の打順が範囲外です";
inline constexpr std::array<std::string_view, 9> orderCaptions = {
    "１番：", "２番：", "３番：", "４番：", "５番：", "６番：", "７番：", "８番：", "９番："};
inline constexpr std::string_view okCaption = "ＯＫ";
inline constexpr std::string_view pitcherMarkWord = "投手";
inline constexpr std::string_view profileCardCaption = "キャラクター紹介";
inline constexpr std::string_view batterCaption = "打  者：";   // two ASCII blanks
inline constexpr std::string_view pitcherCaption = "投  手：";  // two ASCII blanks
// Menus.
inline constexpr std::string_view fileMenu = "ファイル";
inline constexpr std::string_view quitItem = "終了";
inline constexpr std::string_view recordsMenu = "成績";
inline constexpr std::string_view officialRecordsItem = "公式戦成績";
inline constexpr std::string_view pastSeasonsItem = "過去の記録";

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
// Title window.
inline constexpr std::string_view gameTitle = "Dorimba";
inline constexpr std::string_view titleOfficial = "公 式 戦";  // ASCII blanks
inline constexpr std::string_view titlePractice = "練習試合";
inline constexpr std::string_view titleNewLeague = "はじめから";
inline constexpr std::string_view titleContinue = "つ　づ　き";  // ideographic blanks
inline constexpr std::string_view askResetLeague =
    "現在行われている公式戦のデータがリセットされますがよろしいですか？";
inline constexpr std::string_view noLeagueData = "データがありません";
// Result window and its frames.
inline constexpr std::string_view resultWindowCaption = "試合結果";
inline constexpr std::string_view seasonEndCaption = "公式戦全日程終了";
inline constexpr std::string_view pastSeasonsCaption = "公式戦記録（過去３回）";
inline constexpr std::string_view officialFiguresCaption = "公式戦成績";
inline constexpr std::string_view practiceFiguresCaption = "練習試合成績";
inline constexpr std::string_view okButton = "Ｏ　Ｋ";
inline constexpr std::string_view headingAverage = "打率";
inline constexpr std::string_view headingRbi = "打点";
inline constexpr std::string_view headingHomeRuns = "本塁打";
inline constexpr std::string_view savingLeague = "公式戦データをセーブします";
inline constexpr std::string_view askQuit = "終了しますか？";
// Season end.
inline constexpr std::string_view championDesign = "ＹＯＵ　ＷＩＮ　！";
inline constexpr std::string_view championSuffix = "優勝！";
inline constexpr std::string_view bothChampions = "両チーム優勝！";
inline constexpr std::string_view battingChampionCaption = "首位打者：";
inline constexpr std::string_view rbiLeaderCaption = "打 点 王：";
inline constexpr std::string_view homeRunLeaderCaption = "本塁打王：";
inline constexpr std::string_view noLeader = "該当者なし";
inline constexpr std::string_view leaderAverageDesign = "0.000";
inline constexpr std::string_view leaderCountDesign = "0";
// Table of past seasons: the winner sides as stored, and the frame's captions.
inline constexpr std::string_view pastWinnerYou = "ＹＯＵ";
inline constexpr std::string_view pastWinnerCp = "ＣＰ";
inline constexpr std::string_view pastWinnerBoth = "両チーム優勝";
inline constexpr std::string_view pastSeasonBefore = "第";
inline constexpr std::string_view pastSeasonAfter = "回";
inline constexpr std::string_view pastWinnerCaption = "優勝チーム：";
inline constexpr std::string_view pastBattingCaption = "首位打者　：";
inline constexpr std::string_view pastRbiCaption = "打　点　王：";
inline constexpr std::string_view pastHomeRunCaption = "本塁打王　：";
inline constexpr std::string_view leaderTeamOpen = "(";
inline constexpr std::string_view leaderTeamClose = ")";

}  // namespace dorimba::text
