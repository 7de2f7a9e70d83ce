// The worked examples of the outcome tables as one table of draws and expected faces: each row
// scripts every draw the fill makes, in order, so a fill that draws once too often or too
// rarely (a skipped redraw, a fill that should draw nothing) fails as surely as a wrong face.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "common/random.h"
#include "faces/batter_faces.h"
#include "faces/pitch_faces.h"

namespace dorimba {
namespace {

// The game's texts, written out here so the tests also hold the constants to their spelling.
constexpr std::string_view ST = "直球", FB = "直球（速球）", CV = "カーブ", SH = "シュート", FK = "フォーク",
                           PO = "けんせい球", WP = "ぼう球";
// These are compared by value with the face texts, so the full-width digits in the base-hit faces
// matter: an ASCII digit would make an otherwise correct row fail. CRY is the odd one out, since
// it is expected only in rows that script no draws at all.
constexpr std::string_view HR = "ホームラン", B3 = "３ベース", B2 = "２ベース", H1 = "ヒット", K = "ストライク",
                           SW = "空振り", BL = "ボール", GO = "内野ゴロ", IF = "内野フライ", OF = "外野フライ",
                           CRY = "泣く";
// The first character tells a strike from a ball, the rest whether the steal fails or succeeds. In
// the steal rows the failures lie at the two ends of the draw range: with だいすけ alone on first, 9
// gives SX, 10 and 49 give SO, 50 and 89 give BO, and 90 gives BX.
constexpr std::string_view SX = "Ｓ 盗塁失敗", SO = "Ｓ 盗塁成功", BO = "Ｂ 盗塁成功", BX = "Ｂ 盗塁失敗";
// BF and BM are different failures. The safety bunt rows, with the bases empty, expect only BS or
// BF, while a bunt with a runner on can also end in BM, FL or the batting face IF.
constexpr std::string_view BS = "バント成功", BF = "バント失敗", BM = "空振り失敗", FL = "ファール";
// The number in a pickoff face is the base thrown to, so a row should only expect bases that its
// on() call has occupied: "101" yields faces for first and third but none for second.
constexpr std::string_view O1 = "１塁アウト", S1 = "１塁セーフ", O2 = "２塁アウト", S2 = "２塁セーフ",
                           O3 = "３塁アウト", S3 = "３塁セーフ";
// The pitcher's condition is passed as text, not as an enum, so the spaces inside FRESH count too.
// A text that matches none of the three is expected to behave as FRESH; the row with "打  点：" holds
// that rule.
constexpr std::string_view FRESH = "元 気 ！", TIRING = "ややバテ", EXHAUSTED = "バテバテ";

// Chooses the function the test calls: tousyutipe for pitcher, battipe for batter, kensei for
// pickoff. Pickoff faces are also reached through battipe, in the batter rows whose pitch is PO,
// and there the draws made before the pickoff have to be scripted as well.
enum class Fill { pitcher, batter, pickoff };

// The batter's side of a pitch, in a top half with じろう (normal control, worst pickoff) pitching.
// Strategies are given by the buttons' numbers: batting 1..4, fielding 1..3.
constexpr FaceSituation batting(std::string_view batter, int strategy, std::string_view pitch,
                                std::string_view pitcher = "じろう") {
  // Runners and outs are not named here and keep the defaults of FaceSituation until on() sets
  // them. The strategy number is cast without a check, so a mistyped number compiles and simply
  // selects another table. Designated initializers must follow the declaration order of
  // FaceSituation; reordering its members breaks this build.
  return {.halfInning = 1,
          .battingStrategy = static_cast<BattingStrategy>(strategy),
          .fieldingStrategy = FieldingStrategy::aggressive,
          .pitch = pitch,
          .batter = batter,
          .pitcher = pitcher,
          .pitcherCondition = FRESH};
}
// The pitcher's side, before any pitch is chosen. The batter matters mainly because たーちゃん brings
// in extra redraws and variant tables: りょう, FRESH and conserving, needs a second round of six
// draws against him. Rows that do not care leave the default.
constexpr FaceSituation pitching(std::string_view pitcher, int fielding, std::string_view condition,
                                 std::string_view batter = "じろう") {
  // The pitch stays empty because choosing it is the job of the fill under test. The fielding
  // number is cast unchecked, and one row uses that on purpose: it passes 0, outside the usual 1
  // to 3, and expects the same faces as strategy 3 for the same draws.
  return {.halfInning = 1,
          .battingStrategy = BattingStrategy::careful,
          .fieldingStrategy = static_cast<FieldingStrategy>(fielding),
          .pitch = {},
          .batter = batter,
          .pitcher = pitcher,
          .pitcherCondition = condition};
}
// Bases as "101" (first, second, third) with the runners' names in that order.
constexpr FaceSituation on(FaceSituation s, std::string_view bases,
                           std::array<std::string_view, 3> names = {"ゆうき", "りょう", "たけし"}, int outs = 0) {
  // Reads three characters, so the string must cover first, second and third even when the bases
  // are empty; "000" is used where a row only wants to set the outs.
  for (int b = 0; b < 3; ++b) {
    s.runnerOn[b] = bases[b] == '1';
    // An empty base gets an empty name, so the default names cannot leak into a situation where
    // nobody stands there: "010" with the defaults leaves only りょう on second. Names go by base,
    // not by runner, which is why a lone runner on second is written {"", "ミカ"}; a name in the
    // wrong slot would be dropped and the real runner left nameless.
    s.runnerNames[b] = s.runnerOn[b] ? names[b] : std::string_view();
  }
  // Overwrites the outs even when the caller gives none, so a row that needs two outs has to pass
  // them in the same call as the runners, as in on(..., "100", {"まさお"}, 2).
  s.outs = outs;
  return s;
}
// Works on its own copy, as on() and cpBats() do. The three helpers change separate fields, so
// they can be nested in any order. Rows use this one to replace the aggressive fielding that
// batting() puts in, mostly with 3, to watch the runners.
constexpr FaceSituation fielding(FaceSituation s, int strategy) {
  s.fieldingStrategy = static_cast<FieldingStrategy>(strategy);
  return s;
}
// Turns the situation into a bottom half and leaves all names as they are, which lets a pair of
// rows compare both sides with the same batter. With だいすけ bunting, one out and a runner on first,
// draw 87 is BM in the top half but IF in the bottom half.
constexpr FaceSituation cpBats(FaceSituation s) {
  s.halfInning = 2;
  return s;
}
// Six arbitrary draws, for a fill whose faces a later redraw replaces.
// The scripted draws of one fill: at most three rounds of six.
struct Draws {
  // A fixed array instead of a vector lets the whole table be constexpr. The row for a tiring,
  // conserving りょう against たーちゃん uses all 18 places; a longer script would index past the end,
  // which constant evaluation rejects, so the mistake shows at compile time. Raise the size if a
  // fill gains a fourth round.
  std::array<int, 18> values{};
  std::size_t count = 0;
  constexpr Draws() = default;
  // Deliberately not explicit, so a row can write its draws as a plain braced list. An empty pair
  // of braces selects the default constructor instead and means that the fill must not draw.
  constexpr Draws(std::initializer_list<int> list) {
    for (int d : list) values[count++] = d;
  }
  constexpr const int* begin() const { return values.data(); }
  constexpr const int* end() const { return values.data() + count; }
  constexpr bool empty() const { return count == 0; }
  // Needs at least one draw: with a count of 0 the unsigned subtraction wraps round and the index
  // is far out of range. The test asks empty() first.
  constexpr int back() const { return values[count - 1]; }
};
// Appends a further round in the order the fill is expected to draw it. Both rounds count as
// consumed draws, but back() now belongs to the later one: anySix followed by {84, 85, 0, 99, 50,
// 86} holds 12 draws and ends in 86.
constexpr Draws then(Draws first, const Draws& second) {
  for (int d : second) first.values[first.count++] = d;
  return first;
}
// The values themselves do not show in the expected faces, but the round must still be scripted.
// If the fill skipped it, these numbers would be taken for the round that counts, and six draws
// would be left over at the end.
constexpr Draws anySix = {0, 20, 40, 60, 80, 99};

// One row of the table. Neighbouring draws usually pin the edges of a window: 59 giving WP and 60
// giving ST for an exhausted ゆうき means the waste pitch ends exactly at 59. When a table changes,
// move such pairs with the edge instead of picking comfortable values inside the windows.
struct Example {
  // Becomes part of the test's name, so it must be unique in the table and made only of characters
  // GoogleTest accepts there: ASCII letters and digits, no spaces or hyphens.
  const char* name;
  Fill fill;
  FaceSituation situation;
  // Values run from 0 to 99, six to a round, listed in the order they are consumed and including
  // rounds whose faces are replaced later.
  Draws draws;
  // Position k belongs to draw k of the last round: after then(anySix, {2, 3, 6, 15, 35, 40}) the
  // faces HR, B3, B2, H1, K, BL answer to 2, 3, 6, 15, 35 and 40. A row with fewer than six faces
  // would still compile, with empty texts in the remaining places.
  std::array<std::string_view, 6> faces;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Example. Without it a failing row would be printed as a dump of raw bytes.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

// clang-format off
constexpr Example kExamples[] = {
  // ---- The pitcher's faces ----
  {"FreshYuukiAggressiveThrowsSixStraightWithoutDrawing", Fill::pitcher, pitching("ゆうき", 1, FRESH), {}, {ST, ST, ST, ST, ST, ST}},
  {"ExhaustedYuukiAggressive", Fill::pitcher, pitching("ゆうき", 1, EXHAUSTED), {59, 60, 0, 99, 30, 61}, {WP, ST, WP, ST, WP, ST}},
  {"AggressiveAgainstTaRedrawsStraightBallsOnly", Fill::pitcher, pitching("りょう", 1, EXHAUSTED, "たーちゃん"),
   then(anySix, {84, 85, 0, 99, 50, 86}), {ST, FB, ST, FB, ST, FB}},
  {"FreshGaribenAggressiveThrowsTheFork", Fill::pitcher, pitching("ガリベン", 1, FRESH), {0, 49, 50, 59, 60, 80}, {FK, FK, ST, ST, CV, SH}},
  {"TiringSinpeiAggressiveShootBeforeCurve", Fill::pitcher, pitching("シンペイ", 1, TIRING), {34, 35, 49, 50, 69, 70}, {WP, ST, ST, SH, SH, CV}},
  {"FreshKappeAggressive", Fill::pitcher, pitching("カッペ", 1, FRESH), {79, 80, 0, 99, 19, 20}, {CV, ST, CV, ST, CV, CV}},
  {"FreshHiromitiAggressive", Fill::pitcher, pitching("ひろみち", 1, FRESH), {79, 80, 0, 99, 59, 60}, {ST, ST, CV, ST, CV, ST}},
  {"FreshKappeConserve", Fill::pitcher, pitching("カッペ", 2, FRESH), {79, 80, 0, 99, 19, 20}, {ST, ST, CV, ST, CV, ST}},
  {"FreshHiromitiConserveSharesKappesTable", Fill::pitcher, pitching("ひろみち", 2, FRESH), {79, 80, 0, 99, 19, 20}, {ST, ST, CV, ST, CV, ST}},
  {"TiringConserveAgainstTaDrawsRowThenTaThenTiring", Fill::pitcher, pitching("りょう", 2, TIRING, "たーちゃん"),
   then(then(anySix, anySix), {19, 20, 0, 99, 5, 50}), {WP, ST, WP, ST, WP, ST}},
  {"ExhaustedConserveDefaultRow", Fill::pitcher, pitching("ゆうき", 2, EXHAUSTED, "たーちゃん"), {39, 40, 0, 99, 10, 60}, {WP, ST, WP, ST, WP, ST}},
  {"FreshYuukiConserveAgainstTaStaysStraight", Fill::pitcher, pitching("ゆうき", 2, FRESH, "たーちゃん"), {}, {ST, ST, ST, ST, ST, ST}},
  {"FreshRyouConserveAgainstTa", Fill::pitcher, pitching("りょう", 2, FRESH, "たーちゃん"), then(anySix, {84, 85, 84, 85, 0, 99}), {ST, FB, ST, FB, ST, FB}},
  {"FreshMasaoWatchingAgainstTaUsesTheVariant", Fill::pitcher, pitching("まさお", 3, FRESH, "たーちゃん"), {14, 15, 69, 70, 0, 99}, {FB, ST, ST, PO, FB, PO}},
  {"FreshMasaoWatchingAgainstJirou", Fill::pitcher, pitching("まさお", 3, FRESH), {59, 60, 69, 70, 14, 15}, {FB, ST, ST, PO, FB, FB}},
  {"TiringMasaoWatchingAgainstTaUsesTheOrdinaryTable", Fill::pitcher, pitching("まさお", 3, TIRING, "たーちゃん"), {34, 35, 44, 45, 69, 70}, {WP, FB, FB, ST, ST, PO}},
  {"ExhaustedYuukiWatching", Fill::pitcher, pitching("ゆうき", 3, EXHAUSTED), {59, 60, 89, 90, 0, 99}, {WP, ST, ST, PO, WP, PO}},
  {"FreshYuukiWatchingAgainstTaHasNoVariant", Fill::pitcher, pitching("ゆうき", 3, FRESH, "たーちゃん"), {69, 70, 0, 99, 14, 15}, {ST, PO, ST, PO, ST, ST}},
  {"AnOtherFieldingStrategyWatchesTheRunners", Fill::pitcher, pitching("じろう", 0, FRESH), {69, 70, 0, 99, 14, 15}, {ST, PO, ST, PO, ST, ST}},
  {"AnOtherConditionTextCountsAsFresh", Fill::pitcher, pitching("りょう", 1, "打  点："), {0, 59, 60, 69, 70, 90}, {FB, FB, ST, ST, CV, SH}},

  // ---- The general tables under "慎重に" ----
  {"FirstGeneralAgainstPoorControlYuuki", Fill::batter, batting("じろう", 1, ST, "ゆうき"), {58, 59, 0, 15, 16, 17}, {K, BL, HR, GO, IF, OF}},
  {"FirstGeneralAgainstKimutake", Fill::batter, batting("じろう", 1, CV, "キムタケ"), {89, 90, 1, 2, 3, 14}, {K, BL, B3, B2, H1, H1}},
  {"FirstGeneralAgainstNaomiIsTheNormalWindow", Fill::batter, batting("じろう", 1, ST, "なおみ"), {58, 59, 89, 90, 18, 17}, {K, K, K, BL, K, OF}},
  {"FirstGeneralAgainstNoNameIsTheNormalWindow", Fill::batter, batting("じろう", 1, ST, ""), {59, 89, 90, 99, 18, 3}, {K, K, BL, BL, K, H1}},
  {"SecondGeneralAgainstPoorControlMika", Fill::batter, batting("まさお", 1, ST, "ミカ"), {62, 63, 0, 24, 25, 26}, {K, BL, HR, OF, OF, K}},
  {"SecondGeneralAgainstJirou", Fill::batter, batting("まさお", 1, FK, "じろう"), {91, 92, 19, 20, 22, 23}, {K, BL, H1, GO, IF, IF}},

  // ---- paturnone under "積極的に" ----
  {"PaturnoneAgainstFork", Fill::batter, batting("じろう", 2, FK), {24, 25, 0, 9, 10, 90}, {BL, GO, HR, H1, K, OF}},
  {"PaturnoneAgainstCurve", Fill::batter, batting("じろう", 2, CV), {24, 25, 0, 6, 7, 80}, {H1, K, HR, B2, H1, OF}},
  {"AnUnknownBatterIsPaturnone", Fill::batter, batting("ななし", 2, FB), {24, 25, 0, 9, 10, 90}, {BL, GO, HR, H1, K, OF}},

  // ---- Character tables I ----
  {"TaCarefulAgainstStraightUsesHisTable", Fill::batter, batting("たーちゃん", 1, ST, "ゆうき"), {96, 97, 44, 45, 64, 65}, {IF, H1, SW, BL, BL, GO}},
  {"TaAggressiveAgainstFastballCries", Fill::batter, batting("たーちゃん", 2, FB), {}, {CRY, CRY, CRY, CRY, CRY, CRY}},
  {"TaCarefulAgainstForkCries", Fill::batter, batting("たーちゃん", 1, FK), {}, {CRY, CRY, CRY, CRY, CRY, CRY}},
  {"MikaAgainstStraight", Fill::batter, batting("ミカ", 2, ST), {99, 97, 96, 0, 4, 14}, {OF, OF, IF, HR, H1, H1}},
  {"NaomiAgainstCurve", Fill::batter, batting("なおみ", 2, CV), {99, 97, 98, 0, 2, 5}, {OF, IF, IF, HR, B2, K}},
  {"YamasitaAgainstFastball", Fill::batter, batting("やました", 2, FB), {2, 29, 0, 3, 5, 90}, {B2, GO, HR, H1, K, OF}},
  {"YamasitaAgainstShoot", Fill::batter, batting("やました", 2, SH), {2, 29, 3, 4, 14, 70}, {HR, H1, B3, B2, B2, OF}},
  {"YamasitaAgainstFork", Fill::batter, batting("やました", 2, FK), {29, 30, 35, 45, 55, 69}, {H1, K, BL, GO, IF, IF}},
  {"GaribenAgainstFork", Fill::batter, batting("ガリベン", 2, FK), {41, 42, 5, 6, 96, 97}, {K, BL, H1, K, IF, OF}},
  {"HiromitiAgainstFastball", Fill::batter, batting("ひろみち", 2, FB), {34, 35, 4, 5, 14, 15}, {K, BL, B2, H1, H1, K}},
  {"HiromitiAgainstStraight", Fill::batter, batting("ひろみち", 2, ST), {7, 8, 24, 25, 59, 60}, {B2, H1, H1, K, GO, IF}},
  {"JojiAgainstFastball", Fill::batter, batting("ジョージ", 2, FB), {4, 5, 1, 0, 19, 20}, {B3, B2, B3, HR, H1, K}},
  {"JojiAgainstFork", Fill::batter, batting("ジョージ", 2, FK), {4, 1, 2, 5, 9, 10}, {B2, B3, B2, H1, H1, K}},
  {"MikaCarefulIsFirstGeneral", Fill::batter, batting("ミカ", 1, ST, "まさお"), {59, 58, 14, 15, 16, 17}, {BL, K, H1, GO, IF, OF}},
  {"YamasitaCarefulIsFirstGeneral", Fill::batter, batting("やました", 1, CV, "まさお"), {59, 58, 14, 15, 16, 17}, {BL, K, H1, GO, IF, OF}},
  {"HiromitiCarefulIsFirstGeneral", Fill::batter, batting("ひろみち", 1, FK, "じろう"), {59, 89, 90, 15, 16, 17}, {K, K, BL, GO, IF, OF}},
  {"JojiCarefulIsFirstGeneral", Fill::batter, batting("ジョージ", 1, ST, "じろう"), {59, 89, 90, 15, 16, 17}, {K, K, BL, GO, IF, OF}},

  // ---- Character tables II ----
  {"YuukiAgainstFastball", Fill::batter, batting("ゆうき", 2, FB), {14, 15, 16, 24, 25, 35}, {HR, B3, B2, B2, H1, SW}},
  {"YuukiAgainstCurve", Fill::batter, batting("ゆうき", 2, CV), {14, 9, 10, 29, 30, 35}, {SW, H1, SW, SW, BL, GO}},
  {"MasaoAgainstShoot", Fill::batter, batting("まさお", 2, SH), {12, 13, 14, 18, 19, 25}, {HR, B3, B2, B2, H1, SW}},
  {"MasaoAgainstFork", Fill::batter, batting("まさお", 2, FK), {65, 66, 0, 5, 6, 95}, {SW, BL, HR, H1, SW, OF}},
  {"DaisukeAgainstFastball", Fill::batter, batting("だいすけ", 2, FB), {19, 20, 40, 45, 50, 70}, {HR, B3, SW, BL, GO, OF}},
  {"DaisukeAgainstStraight", Fill::batter, batting("だいすけ", 2, ST), {19, 14, 15, 2, 3, 5}, {SW, H1, SW, HR, B3, B2}},
  {"DaisukeAgainstFork", Fill::batter, batting("だいすけ", 2, FK), {2, 3, 4, 9, 10, 35}, {HR, B3, B2, H1, SW, GO}},
  {"KappeAgainstCurve", Fill::batter, batting("カッペ", 2, CV), {27, 7, 8, 17, 18, 30}, {K, HR, B3, B2, H1, BL}},
  {"KappeAgainstStraight", Fill::batter, batting("カッペ", 2, ST), {35, 32, 33, 37, 38, 53}, {SW, H1, SW, SW, BL, IF}},
  {"KappeAgainstFork", Fill::batter, batting("カッペ", 2, FK), {20, 19, 11, 3, 25, 80}, {SW, H1, B2, B3, BL, OF}},
  {"TakesiAgainstStraight", Fill::batter, batting("たけし", 2, ST), {35, 32, 33, 38, 43, 53}, {K, H1, K, BL, GO, IF}},
  {"TakesiAgainstFork", Fill::batter, batting("たけし", 2, FK), {35, 9, 10, 44, 45, 90}, {SW, H1, SW, SW, BL, OF}},
  {"YuukiCarefulIsSecondGeneral", Fill::batter, batting("ゆうき", 1, ST, "ゆう子"), {63, 62, 26, 25, 19, 20}, {BL, K, K, OF, H1, GO}},
  {"MasaoCarefulIsSecondGeneral", Fill::batter, batting("まさお", 1, CV, "りょう"), {63, 91, 92, 25, 19, 20}, {K, K, BL, OF, H1, GO}},
  {"DaisukeCarefulIsSecondGeneral", Fill::batter, batting("だいすけ", 1, FB, "ゆう子"), {63, 62, 26, 25, 19, 20}, {BL, K, K, OF, H1, GO}},
  {"KappeCarefulIsSecondGeneral", Fill::batter, batting("カッペ", 1, SH, "りょう"), {63, 91, 92, 25, 19, 20}, {K, K, BL, OF, H1, GO}},
  {"TakesiCarefulIsSecondGeneral", Fill::batter, batting("たけし", 1, FK, "ゆう子"), {63, 62, 26, 25, 19, 20}, {BL, K, K, OF, H1, GO}},

  // ---- Character tables III ----
  {"RyouAgainstStraight", Fill::batter, batting("りょう", 2, ST), {4, 5, 7, 8, 23, 24}, {HR, B3, B3, B2, B2, H1}},
  {"RyouAgainstFastball", Fill::batter, batting("りょう", 2, FB), {4, 2, 3, 5, 14, 15}, {B3, HR, B3, B2, B2, H1}},
  {"RyouAgainstFork", Fill::batter, batting("りょう", 2, FK), {4, 0, 1, 2, 5, 10}, {B2, HR, B3, B2, H1, K}},
  {"HidepuAgainstShoot", Fill::batter, batting("ひでぷー", 2, SH), {9, 10, 12, 13, 19, 20}, {HR, B3, B3, B2, B2, H1}},
  {"HidepuAgainstFastball", Fill::batter, batting("ひでぷー", 2, FB), {9, 4, 5, 7, 10, 25}, {B2, HR, B3, B2, H1, K}},
  {"HidepuAgainstFork", Fill::batter, batting("ひでぷー", 2, FK), {39, 40, 9, 10, 44, 45}, {K, BL, H1, K, BL, GO}},
  {"SinpeiAgainstFastball", Fill::batter, batting("シンペイ", 2, FB), {39, 40, 24, 23, 8, 7}, {H1, K, H1, B2, B2, B3}},
  {"SinpeiAgainstCurve", Fill::batter, batting("シンペイ", 2, CV), {39, 25, 24, 0, 1, 5}, {GO, GO, BL, HR, B3, H1}},
  {"SinpeiAgainstStraight", Fill::batter, batting("シンペイ", 2, ST), {40, 39, 45, 50, 60, 80}, {K, H1, BL, GO, IF, OF}},
  {"YuukoAgainstFork", Fill::batter, batting("ゆう子", 2, FK), {8, 9, 3, 4, 38, 39}, {H1, K, B2, H1, K, BL}},
  {"YuukoAgainstShoot", Fill::batter, batting("ゆう子", 2, SH), {8, 9, 10, 14, 15, 1}, {B2, B2, H1, H1, K, HR}},
  {"KimutakeAgainstFork", Fill::batter, batting("キムタケ", 2, FK), {14, 15, 49, 50, 95, 64}, {H1, K, K, BL, OF, BL}},
  {"KimutakeAgainstFastball", Fill::batter, batting("キムタケ", 2, FB), {29, 30, 39, 27, 26, 1}, {K, BL, BL, K, H1, B3}},
  {"RyouCarefulAgainstPoorControl", Fill::batter, batting("りょう", 1, ST, "ミカ"), {25, 26, 92, 62, 63, 0}, {OF, K, BL, K, BL, HR}},
  {"HidepuCarefulAgainstJirou", Fill::batter, batting("ひでぷー", 1, CV, "じろう"), {25, 26, 92, 91, 0, 3}, {OF, K, BL, K, HR, H1}},
  {"SinpeiCarefulAgainstPoorControl", Fill::batter, batting("シンペイ", 1, FK, "ゆう子"), {25, 26, 92, 62, 63, 0}, {OF, K, BL, K, BL, HR}},
  {"YuukoCarefulAgainstJirou", Fill::batter, batting("ゆう子", 1, FB, "じろう"), {25, 26, 92, 91, 0, 3}, {OF, K, BL, K, HR, H1}},
  {"KimutakeCarefulAgainstPoorControl", Fill::batter, batting("キムタケ", 1, SH, "まさお"), {25, 26, 92, 62, 63, 0}, {OF, K, BL, K, BL, HR}},

  // ---- The dispatch and its overrides ----
  {"StealFacesStandAgainstTheWastePitch", Fill::batter, on(batting("じろう", 4, WP), "100", {"だいすけ"}), {9, 10, 49, 50, 89, 90}, {SX, SO, SO, BO, BO, BX}},
  {"BuntFacesStandAgainstTheWastePitch", Fill::batter, batting("じろう", 3, WP), {14, 15, 0, 99, 50, 1}, {BS, BF, BS, BF, BF, BS}},
  {"PickoffUnderWatchReplacesTheStealWithoutStealDraws", Fill::batter, fielding(on(batting("じろう", 4, PO), "100", {"だいすけ"}), 3),
   {2, 3, 0, 99, 1, 50}, {O1, S1, O1, S1, O1, S1}},
  {"PickoffReplacesTheBuntAfterItsDraws", Fill::batter, fielding(on(batting("だいすけ", 3, PO, "まさお"), "100"), 3),
   then(anySix, {34, 35, 0, 99, 10, 50}), {O1, S1, O1, S1, O1, S1}},
  {"PickoffReplacesTheBattingTableAfterItsDraws", Fill::batter, fielding(on(batting("りょう", 2, PO, "まさお"), "100"), 3),
   then(anySix, {34, 35, 0, 99, 10, 50}), {O1, S1, O1, S1, O1, S1}},
  {"TaAgainstTheWastePitchGetsTheStrongMeatball", Fill::batter, batting("たーちゃん", 2, WP), {24, 25, 34, 35, 60, 62}, {HR, B3, B3, B2, K, BL}},
  {"MikaCarefulAgainstTheWastePitch", Fill::batter, batting("ミカ", 1, WP), then(anySix, {2, 3, 6, 15, 35, 40}), {HR, B3, B2, H1, K, BL}},
  {"HiromitiAgainstTheWastePitch", Fill::batter, batting("ひろみち", 2, WP), then(anySix, {2, 3, 6, 15, 35, 70}), {HR, B3, B2, H1, K, OF}},
  {"NoNameAgainstTheWastePitchGetsTheStrongMeatball", Fill::batter, batting("", 1, WP), then(anySix, {24, 25, 49, 50, 61, 64}), {HR, B3, B2, H1, K, BL}},

  // ---- Steals ----
  {"FastOnFirstAndThirdUnderConserve", Fill::batter, fielding(on(batting("じろう", 4, ST), "101", {"だいすけ", "", "まさお"}), 2),
   {9, 10, 49, 50, 89, 90}, {SX, SO, SO, BO, BO, BX}},
  {"FirstAndSecondTheRunnerOnSecondDecides", Fill::batter, on(batting("じろう", 4, ST), "110", {"だいすけ", "りょう"}),
   {44, 45, 49, 50, 54, 55}, {SX, SO, SO, BO, BO, BX}},
  {"StealingHomeFromThird", Fill::batter, on(batting("じろう", 4, ST), "001", {"", "", "だいすけ"}), {48, 49, 50, 51, 0, 99}, {SX, SO, BO, BX, SX, BX}},
  {"StealingHomeFromSecondAndThirdUnderWatch", Fill::batter, fielding(on(batting("じろう", 4, ST), "011", {"", "シンペイ", "まさお"}), 3),
   {48, 49, 50, 51, 0, 99}, {SX, SO, BO, BX, SX, BX}},
  {"StealingHomeWithTheBasesFull", Fill::batter, on(batting("じろう", 4, ST), "111", {"だいすけ", "シンペイ", "キムタケ"}),
   {48, 49, 50, 51, 0, 99}, {SX, SO, BO, BX, SX, BX}},
  {"KappeOnFirstStealsAtNormalSpeed", Fill::batter, on(batting("じろう", 4, ST), "100", {"カッペ"}), {24, 25, 49, 50, 74, 75}, {SX, SO, SO, BO, BO, BX}},
  {"SlowOnFirstUnderWatch", Fill::batter, fielding(on(batting("じろう", 4, ST), "100", {"たーちゃん"}), 3), {46, 47, 49, 50, 51, 52}, {SX, SO, SO, BO, BO, BX}},
  {"SlowOnSecond", Fill::batter, on(batting("じろう", 4, ST), "010", {"", "ミカ"}), {47, 48, 49, 50, 52, 53}, {SX, SO, SO, BO, BO, BX}},
  {"FastOnSecondUnderWatch", Fill::batter, fielding(on(batting("じろう", 4, ST), "010", {"", "ジョージ"}), 3), {39, 40, 49, 50, 59, 60}, {SX, SO, SO, BO, BO, BX}},
  {"CpStealsTheSameWay", Fill::batter, cpBats(on(batting("じろう", 4, CV), "100", {"だいすけ"})), {9, 10, 49, 50, 89, 90}, {SX, SO, SO, BO, BO, BX}},

  // ---- Bunts ----
  {"SafetyBuntWithTwoOutsIsNotRedrawn", Fill::batter, on(batting("だいすけ", 3, ST), "000", {}, 2), {39, 40, 0, 99, 20, 45}, {BS, BF, BS, BF, BS, BF}},
  {"SafetyBuntTheCpReadsTheSameTable", Fill::batter, cpBats(on(batting("ひろみち", 3, ST), "000", {}, 1)), {29, 30, 0, 99, 20, 45}, {BS, BF, BS, BF, BS, BF}},
  {"GoodBunterWithTwoOutsDrawsAgainEvenly", Fill::batter, on(batting("キムタケ", 3, ST), "100", {"まさお"}, 2),
   then(anySix, {49, 50, 0, 99, 25, 75}), {BS, BF, BS, BF, BS, BF}},
  {"CpGoodBunterWithTwoOutsDrawsAgainEvenly", Fill::batter, cpBats(on(batting("カッペ", 3, ST), "010", {"", "まさお"}, 2)),
   then(anySix, {49, 50, 0, 99, 25, 75}), {BS, BF, BS, BF, BS, BF}},
  {"MediumBunterWithTwoOutsKeepsHisTable", Fill::batter, on(batting("ゆうき", 3, ST), "001", {"", "", "まさお"}, 2),
   {70, 80, 90, 49, 50, 79}, {BM, FL, IF, BS, BF, BM}},
  {"PlayersGoodBunterMissesFrom85To91", Fill::batter, on(batting("だいすけ", 3, ST), "100", {"まさお"}, 1),
   {87, 85, 91, 92, 98, 69}, {BM, BM, BM, FL, IF, BS}},
  {"CpsGoodBunterPopsUpFrom85To89", Fill::batter, cpBats(on(batting("だいすけ", 3, ST), "100", {"まさお"}, 1)),
   {87, 85, 89, 90, 91, 92}, {IF, IF, IF, BM, BM, FL}},
  {"TaBuntsLikeAPoorBunter", Fill::batter, on(batting("たーちゃん", 3, ST), "100", {"まさお"}), {19, 20, 59, 60, 75, 88}, {BS, BF, BF, BM, FL, IF}},
  {"TaSafetyBuntsAtFivePercent", Fill::batter, batting("たーちゃん", 3, ST), {4, 5, 0, 99, 3, 6}, {BS, BF, BS, BF, BS, BF}},

  // ---- Pickoffs ----
  {"LoneSecondBestClass", Fill::pickoff, on(batting("じろう", 1, PO, "まさお"), "010"), {9, 10, 0, 99, 5, 50}, {O2, S2, O2, S2, O2, S2}},
  {"LoneSecondMiddleClass", Fill::pickoff, on(batting("じろう", 1, PO, "ゆうき"), "010"), {4, 5, 0, 99, 3, 50}, {O2, S2, O2, S2, O2, S2}},
  {"LoneSecondWorstClass", Fill::pickoff, on(batting("じろう", 1, PO, "じろう"), "010"), {2, 3, 0, 99, 1, 50}, {O2, S2, O2, S2, O2, S2}},
  {"LoneFirstKappeIsMiddle", Fill::pickoff, on(batting("じろう", 1, PO, "カッペ"), "100"), {9, 10, 0, 99, 5, 50}, {O1, S1, O1, S1, O1, S1}},
  {"LoneThirdBest", Fill::pickoff, on(batting("じろう", 1, PO, "シンペイ"), "001"), {34, 35, 0, 99, 5, 50}, {O3, S3, O3, S3, O3, S3}},
  {"LoneThirdMiddle", Fill::pickoff, on(batting("じろう", 1, PO, "ガリベン"), "001"), {14, 15, 0, 99, 5, 50}, {O3, S3, O3, S3, O3, S3}},
  {"LoneThirdWorst", Fill::pickoff, on(batting("じろう", 1, PO, "ひでぷー"), "001"), {4, 5, 0, 99, 3, 50}, {O3, S3, O3, S3, O3, S3}},
  {"FirstAndThirdWorstNamesNoSecond", Fill::pickoff, on(batting("じろう", 1, PO, "じろう"), "101"), {1, 2, 4, 5, 49, 50}, {O1, O3, O3, S1, S1, S3}},
  {"FirstAndThirdBest", Fill::pickoff, on(batting("じろう", 1, PO, "まさお"), "101"), {11, 12, 34, 35, 64, 65}, {O1, O3, O3, S1, S1, S3}},
  {"FirstAndSecondBest", Fill::pickoff, on(batting("じろう", 1, PO, "まさお"), "110"), {16, 17, 34, 35, 64, 65}, {O1, O2, O2, S1, S1, S2}},
  {"SecondAndThirdMiddle", Fill::pickoff, on(batting("じろう", 1, PO, "たけし"), "011"), {7, 8, 14, 15, 59, 60}, {O3, O2, O2, S3, S3, S2}},
  {"BasesFullWorst", Fill::pickoff, on(batting("じろう", 1, PO, "キムタケ"), "111"), {0, 1, 2, 3, 4, 5}, {O3, O3, O2, O1, O1, S3}},
  {"BasesFullWorstSafes", Fill::pickoff, on(batting("じろう", 1, PO, "キムタケ"), "111"), {36, 37, 68, 69, 99, 2}, {S3, S2, S2, S1, S1, O2}},
  {"BasesFullMiddle", Fill::pickoff, on(batting("じろう", 1, PO, "ゆう子"), "111"), {4, 5, 9, 10, 14, 15}, {O3, O2, O2, O1, O1, S3}},
  {"BasesFullBest", Fill::pickoff, on(batting("じろう", 1, PO, "まさお"), "111"), {10, 11, 21, 22, 34, 79}, {O3, O2, O2, O1, O1, S1}},
  {"ThePlayersPitcherDecidesInABottomHalf", Fill::pickoff, cpBats(on(batting("じろう", 1, PO, "まさお"), "100")), {34, 35, 0, 99, 10, 50}, {O1, S1, O1, S1, O1, S1}},
};
// clang-format on

class Faces : public ::testing::TestWithParam<Example> {};

// Runs once per row: scripts the draws, makes the one fill the row asks for, then checks the
// faces, the number of draws used and the recorded last draw. The three checks catch different
// errors, since a wrong number of draws can still happen to give the right faces.
TEST_P(Faces, DrawInOrderAndGiveTheExpectedFaces) {
  const Example& e = GetParam();
  ScriptedRandom random;
  // Every draw goes in together with the bound 100, matching the 0 to 99 range of the rows. The
  // script has to be complete before the fill starts.
  for (int d : e.draws) random.push(100, d);
  FaceFill fill;
  // The first two functions return a new fill, while kensei writes into the one it is given. That
  // is why fill is declared before the switch, and why the pickoff rows start from a default one.
  switch (e.fill) {
    case Fill::pitcher:
      fill = tousyutipe(e.situation, random);
      break;
    case Fill::batter:
      fill = battipe(e.situation, random);
      break;
    case Fill::pickoff:
      kensei(e.situation, random, fill);
      break;
  }
  // EXPECT instead of ASSERT, so one run reports all the wrong faces of a row, each with its
  // position and the draw history. The pattern of failures often tells a shifted window from an
  // extra or missing round.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(fill.faces[k], e.faces[k]) << "face " << k << "; " << random.history();
  // Catches a fill that draws too rarely. A skipped redraw leaves six values here, even if the
  // faces it gave happened to match.
  EXPECT_TRUE(random.exhausted()) << random.remaining() << " scripted draws left; " << random.history();
  // The last draw is optional: a fill that draws nothing, such as the crying たーちゃん, must leave it
  // unset and not report 0, which is a valid draw. Otherwise it must be the final value of the
  // last round, so one kept from a replaced round fails; an unset one fails too, because an empty
  // optional equals no number.
  if (e.draws.empty())
    EXPECT_FALSE(fill.lastDraw.has_value());
  else
    EXPECT_EQ(fill.lastDraw, e.draws.back());
}

// The generator names each case after its row instead of its index, so a single row can be picked
// with a test filter, and inserting a row does not rename those after it.
INSTANTIATE_TEST_SUITE_P(Examples, Faces, ::testing::ValuesIn(kExamples),
                         [](const auto& row) { return std::string(row.param.name); });

// Stands outside the table because it needs a fill that already holds faces, while the
// parameterized test always begins with a default one.
TEST(Faces, PickoffWithTheBasesEmptyDrawsNothingAndKeepsTheFaces) {
  ScriptedRandom random;
  FaceFill fill;
  // BL is a face that none of the pickoff rows expect, so a pickoff that wrote anything here would
  // be noticed. Starting from a default fill could not show that existing faces survive.
  fill.faces.fill(BL);
  // The situation comes straight from batting(), without on(), so the bases stay as FaceSituation
  // initializes them.
  kensei(batting("じろう", 1, PO), random, fill);
  EXPECT_EQ(fill.faces[0], BL);
  // Nothing was scripted, so the count of used draws is checked directly. This keeps a pickoff
  // without runners from shifting the draws of whatever follows it.
  EXPECT_EQ(random.used(), 0u);
}

}  // namespace
}  // namespace dorimba
