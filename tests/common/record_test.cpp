/*
 * Writes records through DataFolder and compares the file bytes with code page 932 text held here
 * as escapes, then reads them back and compares the records. The expected lines are put together
 * from quoted fields by small helpers, while each round-trip row carries its record type inside
 * two closures, so one test body serves all of them. Further tests feed damaged bytes to the
 * reader and look for the file name and the fault in the message, call the decoder directly for
 * its tolerances, and check that text the format cannot hold is refused with the old file left as
 * it was.
 */
#include "common/record.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/data_folder.h"
#include "common/records.h"
#include "common/roster.h"
#include "common/texts.h"
#include "tests/support/temp_dir.h"

namespace dorimba {
namespace {

using testing_support::TempDir;

// Code page 932 bytes of the texts the rows store, from a reference conversion. "表" ends in
// 0x5C, the byte of a backslash, and "～"/"－" are the two that a plain Shift_JIS table loses.
const std::string kCpTeam = "\x82\x62\x82\x6f\x81\x66\x82\x72\x20\x82\x73\x82\x64\x82\x60\x82\x6c";
const std::string kYourTeam = "\x82\x78\x82\x6e\x82\x74\x82\x71\x81\x40\x82\x73\x82\x64\x82\x60\x82\x6c";
const std::string kBothTeams = "\x97\xbc\x83\x60\x81\x5b\x83\x80\x97\x44\x8f\x9f";
const std::string kWave = "\x81\x60";
const std::string kDash = "\x81\x7c";
const std::string kMasao = "\x82\xdc\x82\xb3\x82\xa8";
const std::string kYuuko = "\x82\xe4\x82\xa4\x8e\x71";
const std::string kYou = "\x82\x78\x82\x6e\x82\x74";
const std::string kCp = "\x82\x62\x82\x6f";
const std::string kCross = "\x81\x7e";
const std::string kPitcher = "\x83\x73\x83\x62\x83\x60\x83\x83\x81\x5b";
const std::string kFirstTop = "\x82\x50\x89\xf1\x82\xcc\x95\x5c";
const std::string kFirstRole = "\x82\x50\x94\xd4";
// The roster in its master order.
const std::array<std::string, kRosterSize> kRoster = {
    kMasao,
    "\x82\xe4\x82\xa4\x82\xab",
    "\x82\xbe\x82\xa2\x82\xb7\x82\xaf",
    "\x83\x56\x83\x93\x83\x79\x83\x43",
    "\x83\x4c\x83\x80\x83\x5e\x83\x50",
    "\x82\xe8\x82\xe5\x82\xa4",
    "\x83\x4a\x83\x62\x83\x79",
    "\x82\xbd\x82\xaf\x82\xb5",
    "\x82\xd0\x82\xc5\x82\xd5\x81\x5b",
    "\x83\x57\x83\x87\x81\x5b\x83\x57",
    "\x82\xb6\x82\xeb\x82\xa4",
    "\x82\xd0\x82\xeb\x82\xdd\x82\xbf",
    "\x83\x4b\x83\x8a\x83\x78\x83\x93",
    "\x82\xe2\x82\xdc\x82\xb5\x82\xbd",
    kYuuko,
    "\x83\x7e\x83\x4a",
    "\x82\xc8\x82\xa8\x82\xdd",
    "\x82\xbd\x81\x5b\x82\xbf\x82\xe1\x82\xf1",
};

// Adds the quotes and nothing else: no escaping and no check of the bytes. The damaged-file rows
// depend on that to place broken bytes between proper quotes.
std::string q(std::string_view bytes) { return "\"" + std::string(bytes) + "\""; }
// Puts a comma before each field except the first and ends with CR LF, so the fields "4", "2" and
// "1" in quotes become one line with two commas. Fields go in as given; the caller decides which
// are quoted texts and which bare numbers.
std::string line(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out + "\r\n";
}
std::vector<std::string> repeat(std::string field, std::size_t n) { return std::vector<std::string>(n, field); }
// Takes the left side by value, so a chain of temporaries can grow one vector from left to right.
// Argument-dependent lookup would search only std for these operands; the operator is found
// because its callers stand in the same namespace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The record type differs from row to row, so it is hidden in the two closures and the table can
// hold all rows in one vector. The name becomes part of the test name, which GoogleTest requires
// to be unique and made of letters, digits and underscores.
struct RoundTripRow {
  std::string name;
  std::string fileName;
  std::string bytes;
  // Returns the error text, empty on success.
  std::function<std::string(const DataFolder&)> write;
  std::function<testing::AssertionResult(const DataFolder&)> readsBack;
};
// GoogleTest finds this through argument-dependent lookup when it prints a parameter. Without it
// the report would show the raw bytes of the struct instead of the row's name.
void PrintTo(const RoundTripRow& row, std::ostream* os) { *os << row.name; }

// Builds a row for record type R. Both closures copy what they capture, so the row stays valid
// after the caller's local record is gone.
template <class R>
RoundTripRow row(std::string name, std::string_view fileName, R record, std::string bytes) {
  // The closures keep this owned copy, not a view whose characters would have to outlive the row.
  // They capture only the file and the record, so moving the name and the bytes out beside them
  // does no harm.
  const std::string file(fileName);
  return {std::move(name), file, std::move(bytes), [=](const DataFolder& f) { return f.write(file, record); },
          [=](const DataFolder& f) -> testing::AssertionResult {
            Loaded<R> back = f.read<R>(file);
            if (!back) return testing::AssertionFailure() << back.error();
            // Needs only an operator== from the record type, and the failure text avoids needing a
            // printer for it.
            if (!(*back == record)) return testing::AssertionFailure() << "read back differs from what was written";
            return testing::AssertionSuccess();
          }};
}

// One row per record type, with values at the edges of the arrays where possible, so that a field
// written one place off changes the expected bytes. Numbers are expected bare and texts in quotes,
// which the first row and the later ones show side by side.
std::vector<RoundTripRow> roundTripRows() {
  std::vector<RoundTripRow> rows;
  rows.push_back(row("league_state", file::leagueState, LeagueStateRecord{2}, "2\r\n"));

  LineupRecord lineup;
  lineup.playerTeam = std::string(text::practicePlayerTeam);
  lineup.cpTeam = std::string(text::practiceCpTeam);
  std::vector<std::string> playerNames, cpNames;
  // The record takes its names from characterRoster and the expected line takes bytes from kRoster
  // at the same index, so the row also holds the two tables to one order.
  for (int i = 0; i < kSlotsPerSide; ++i) {
    lineup.player[i] = std::string(characterRoster[i]);
    lineup.cp[i] = std::string(characterRoster[cpSlot(i)]);
    playerNames.push_back(q(kRoster[i]));
    cpNames.push_back(q(kRoster[cpSlot(i)]));
  }
  rows.push_back(row("lineup", file::practiceLineup, lineup,
                     line(std::vector{q(kYourTeam)} + playerNames + std::vector{q(kCpTeam)} + cpNames)));

  rows.push_back(row("pitcher_assignment", file::livePitchers, PitcherAssignmentRecord{17, 0}, "17,0\r\n"));

  // Only the first player entry and the last CP entry are filled. The line has 1 + 6 + 1 = 8
  // fields with cp[3] as the eighth, so the player's four come before the CP's four, and unused
  // entries are written as empty quoted texts.
  UsedPitchersRecord used;
  used.player[0] = std::string(name::masao);
  used.cp[3] = std::string(name::yuuko);
  rows.push_back(row("used_pitchers", file::liveUsedPitchers, used,
                     line(std::vector{q(kMasao)} + repeat(q(""), 6) + std::vector{q(kYuuko)})));

  // Slot 17 is the last of 18, so the value must come after exactly 17 zeros. The zeros are
  // quoted: these totals are stored as texts.
  SeasonTotalsRecord totals = zeroSeasonTotals();
  totals.slots[17] = "123";
  rows.push_back(row("season_totals", file::hits, totals, line(repeat(q("0"), 17) + std::vector{q("123")})));

  PlayerTotalsRecord playerTotals = zeroPlayerTotals();
  playerTotals.slots[0] = "7";
  rows.push_back(
      row("player_totals", file::playerHomeRuns, playerTotals, line(std::vector{q("7")} + repeat(q("0"), 8))));

  rows.push_back(row("win_loss_draw", file::winLossDraw, WinLossDrawRecord{{"4", "2", "1"}}, line({q("4"), q("2"), q("1")})));

  // The line has 18 fields in groups of three: season numbers, winner sides, winner teams, then
  // the three leader lists. homeRunLeaders is the last group and starts at field 15 counted from
  // zero, so its entry 1 is field 16, after nine filled or empty head fields and seven empty ones.
  PastSeasonsRecord past = initialPastSeasons();
  past.winnerSides = {"ＹＯＵ", "ＣＰ", "両チーム優勝"};
  past.winnerTeams[2] = "～－";
  past.homeRunLeaders[1] = std::string(name::masao) + "(" + std::string(text::practiceCpTeam) + ")";
  rows.push_back(row("past_seasons", file::pastSeasons, past,
                     line(std::vector{q("1"), q("2"), q("3"), q(kYou), q(kCp), q(kBothTeams), q(""), q(""), q(kWave + kDash)} +
                          repeat(q(""), 7) + std::vector{q(kMasao + "(" + kCpTeam + ")"), q("")})));

  // Cells 0, 9 and 18 are set out of 20, giving 1 + 8 + 1 + 8 + 2 fields. An unset cell still
  // takes its place as an empty quoted text; leaving it out would shift the cells behind it.
  LineScoreRecord score;
  score.cells[0] = "0";
  score.cells[9] = "0";
  score.cells[18] = "×";
  rows.push_back(row("line_score", file::lineScore, score,
                     line(std::vector{q("0")} + repeat(q(""), 8) + std::vector{q("0")} + repeat(q(""), 8) +
                          std::vector{q(kCross), q("")})));

  SituationRecord situation;
  situation.fields = {"1", "0", "0", "0", "0", "0", "9", "１番", "ピッチャー", "まさお", "ゆう子", "１回の表",
                      "0", "0", "0", "0"};
  rows.push_back(row("situation", file::situation, situation,
                     line({q("1"), q("0"), q("0"), q("0"), q("0"), q("0"), q("9"), q(kFirstRole), q(kPitcher),
                           q(kMasao), q(kYuuko), q(kFirstTop), q("0"), q("0"), q("0"), q("0")})));

  // Three flags come first and three names after them in the same order. The middle flag is 0 and
  // its name is empty, so a writer that skipped empty names would be caught here.
  BaseStateRecord bases;
  bases.fields = {"1", "0", "1", std::string(name::masao), "", std::string(name::yuuko)};
  rows.push_back(row("base_state", file::bases, bases,
                     line({q("1"), q("0"), q("1"), q(kMasao), q(""), q(kYuuko)})));
  return rows;
}

class RecordRoundTrip : public testing::TestWithParam<RoundTripRow> {};

// The bytes are checked straight from the directory before the record reader is used. A mistake
// made alike in writing and reading would pass a plain round trip but not this comparison.
TEST_P(RecordRoundTrip, WritesCp932BytesAndReadsThemBack) {
  const RoundTripRow& r = GetParam();
  TempDir dir;
  DataFolder folder(dir.path());
  ASSERT_EQ(r.write(folder), "");
  EXPECT_EQ(dir.bytesOf(r.fileName), r.bytes);
  EXPECT_TRUE(r.readsBack(folder));
}

INSTANTIATE_TEST_SUITE_P(EveryRecordType, RecordRoundTrip, testing::ValuesIn(roundTripRows()),
                         [](const auto& row) { return row.param.name; });

// ---- reading a damaged file ----

struct ReadErrorRow {
  const char* name;
  std::string bytes;  // "<none>" leaves the file out
  std::string_view expected;  // what the message must say besides the file's name
};
// Keeps reports to the case name; the bytes of these rows are often not printable.
void PrintTo(const ReadErrorRow& row, std::ostream* os) { *os << row.name; }

class ReadError : public testing::TestWithParam<ReadErrorRow> {};

// BaseStateRecord serves as the sample since it has six fields, all texts. The message is searched
// for two parts and not compared whole, so its wording around them may change.
TEST_P(ReadError, NamesTheFileAndWhatIsWrong) {
  const ReadErrorRow& r = GetParam();
  TempDir dir;
  // For the missing-file row the directory stays empty, which is a different fault from a file of
  // zero length.
  if (r.bytes != "<none>") dir.put(file::bases, r.bytes);
  Loaded<BaseStateRecord> got = DataFolder(dir.path()).read<BaseStateRecord>(file::bases);
  ASSERT_FALSE(got.ok());
  EXPECT_NE(got.error().find(file::bases), std::string::npos) << got.error();
  EXPECT_NE(got.error().find(r.expected), std::string::npos) << got.error();
}

const std::string kSixTexts = line(repeat(q("1"), 6));

// Several rows with a syntax fault have fewer than six fields, so they also fix that the syntax
// fault is reported ahead of a wrong field count. In the row with the cut-off lead byte the
// closing quote must still end the field: the expected fault is bad text, not an unterminated
// quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadError,
    testing::Values(ReadErrorRow{"missing_file", "<none>", text::fileMissing},
                    ReadErrorRow{"empty_file", "", text::fileEmpty},
                    ReadErrorRow{"short_record", line(repeat(q("1"), 5)), text::fileTooFewFields},
                    ReadErrorRow{"long_record", line(repeat(q("1"), 7)), text::fileTooManyFields},
                    ReadErrorRow{"bare_word", line(repeat(q("1"), 5) + std::vector<std::string>{"abc"}),
                                 text::fileNotANumber},
                    ReadErrorRow{"not_cp932", line(repeat(q("1"), 5) + std::vector{q("\xff\xfe")}), text::fileNotCp932},
                    ReadErrorRow{"lead_byte_cut_off_by_the_quote", line(repeat(q("1"), 5) + std::vector{q("\x82")}),
                                 text::fileNotCp932},
                    ReadErrorRow{"unterminated_quote", "\"1\",\"1\",\"1\",\"1\",\"1\",\"abc", text::fileUnterminatedQuote},
                    ReadErrorRow{"quote_open_at_the_line_end", "\"1\",\"1\r\n\"", text::fileUnterminatedQuote},
                    ReadErrorRow{"text_after_a_quote", "\"1\"x,\"1\"\r\n", text::fileAfterQuote},
                    ReadErrorRow{"empty_bare_field", "\"1\",,\"1\"\r\n", text::fileEmptyField},
                    ReadErrorRow{"second_record", kSixTexts + kSixTexts, text::fileExtraData}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadError, AWordWhereANumberIsDueNamesTheField) {
  // Field numbers in messages count from 1. The number 12 is accepted as the first field and the
  // name in the second is refused, so the expected message starts its detail with 2.
  Loaded<PitcherAssignmentRecord> got = fromFields<PitcherAssignmentRecord>(
      {Field::ofNumber(12), Field::ofText("ゆう子")}, file::pitchers);
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error(), fileMessage(file::pitchers, "2" + std::string(text::fileFieldSuffix) +
                                                         std::string(text::fileNotANumber)));
}

// ---- decoding details ----

TEST(DecodeRecord, AcceptsWhatOtherWritersProduce) {
  // Blanks around a field are dropped but kept inside quotes, signs are allowed on bare numbers,
  // an empty quoted text counts as a field, and the blank line at the end is not a second record.
  // Four fields come out.
  Loaded<Fields> got = decodeRecord(" \"a, b\" , -3,+4 ,\"\"\n\r\n", "x.dzm");
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(*got, (Fields{Field::ofText("a, b"), Field::ofNumber(-3), Field::ofNumber(4), Field::ofText("")}));
  Loaded<Fields> noLineEnd = decodeRecord("0", "x.dzm");
  ASSERT_TRUE(noLineEnd.ok());
  EXPECT_EQ(*noLineEnd, Fields{Field::ofNumber(0)});
}

TEST(DecodeRecord, NumbersAndTextsStandInForEachOtherWhereHarmless) {
  // A quoted whole number reads as a number; a bare number reads as its decimal text.
  Loaded<LeagueStateRecord> state = fromFields<LeagueStateRecord>({Field::ofText("1")}, file::leagueState);
  ASSERT_TRUE(state.ok());
  EXPECT_EQ(state->state, 1);
  Loaded<WinLossDrawRecord> record = fromFields<WinLossDrawRecord>(
      {Field::ofNumber(3), Field::ofText("0"), Field::ofText("0")}, file::winLossDraw);
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(record->cells[0], "3");
}

TEST(DecodeRecord, TheSameBytesReadAlikeEveryTimeWhateverTheNumberOfNames) {
  // The reader keeps its converter from text to text: some hundreds of different names read
  // twice over must neither be mixed up nor refused, and bytes that are not code page 932
  // stay refused.
  std::vector<std::pair<std::string, std::string>> names;  // the text, its bytes
  // The running number makes all 600 texts different although the roster names in them repeat.
  for (std::size_t i = 0; i < 600; ++i) {
    const std::string name = std::string(characterRoster[i % characterRoster.size()]) + std::to_string(i);
    names.emplace_back(name, toCp932(name).value());
  }
  std::string longName;  // far longer than any name
  for (int i = 0; i < 40; ++i) longName += characterRoster[static_cast<std::size_t>(i) % characterRoster.size()];
  names.emplace_back(longName, toCp932(longName).value());
  // In the second pass each text is read again after all the others have been through the decoder,
  // so a result remembered for the wrong bytes would show up.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [name, bytes] : names) {
      Loaded<Fields> got = decodeRecord("\"" + bytes + "\"\r\n", "x.dzm");
      ASSERT_TRUE(got.ok()) << got.error();
      EXPECT_EQ(got->front().text, name);
    }
    // 0x7F cannot be the second byte of a code page 932 pair. The check is inside the loop so that
    // it comes after hundreds of successful reads each time.
    EXPECT_FALSE(decodeRecord("\"\x81\x7f\"\r\n", "x.dzm").ok());
  }
}

TEST(DecodeRecord, NamesThatShareTheirEndsAreNotMixedUp) {
  // Long texts alike in their first and last bytes, each read after the others.
  std::vector<std::string> names;
  // Each text has 18 bytes in code page 932: eight alike in front, two for the middle character,
  // eight alike at the end. Length and ends together cannot tell them apart.
  for (const char* middle : {"あ", "い", "う", "え", "お", "か", "き"})
    names.push_back("ＹＯＵＲ" + std::string(middle) + "ＴＥＡＭ");
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& name : names) {
      Loaded<Fields> got = decodeRecord("\"" + toCp932(name).value() + "\"\r\n", "x.dzm");
      ASSERT_TRUE(got.ok()) << got.error();
      EXPECT_EQ(got->front().text, name);
    }
  }
}

// ---- texts that cannot be stored ----

struct UnstorableRow {
  const char* name;
  const char* text;
};
void PrintTo(const UnstorableRow& row, std::ostream* os) { *os << row.name; }

class UnstorableText : public testing::TestWithParam<UnstorableRow> {};

// A refused write must leave the old content in place and no extra file beside it, hence the
// single directory entry at the end. The other fields of the record keep their defaults, so the CP
// team name is the one text under test.
TEST_P(UnstorableText, IsRefusedBeforeAnythingIsWritten) {
  TempDir dir;
  dir.put(file::lineup, "old");
  LineupRecord lineup;
  lineup.cpTeam = GetParam().text;
  EXPECT_FALSE(isStorableText(GetParam().text));
  const std::string error = DataFolder(dir.path()).write(file::lineup, lineup);
  EXPECT_NE(error.find(file::lineup), std::string::npos) << error;
  EXPECT_EQ(dir.bytesOf(file::lineup), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A double quote would end the quoted field early, and a line end inside quotes is reported as an
// unterminated quote on reading. The yen row stands for a character that a conversion would turn
// into another one, so it would not read back as written.
INSTANTIATE_TEST_SUITE_P(Cases, UnstorableText,
                         testing::Values(UnstorableRow{"double_quote", "ＣＰ\"Ｓ"},
                                         UnstorableRow{"not_in_cp932", "한국"},
                                         UnstorableRow{"changed_on_the_way_yen", "¥"},
                                         UnstorableRow{"line_end", "a\r\nb"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StorableText, HoldsTheGamesOwnTexts) {
  for (std::string_view t : {text::practiceCpTeam, text::championCpPrefix, std::string_view("両チーム優勝"),
                             std::string_view("～－"), text::fastball, text::inningCaption(1)})
    EXPECT_TRUE(isStorableText(t)) << t;
  for (std::string_view n : characterRoster) EXPECT_TRUE(isStorableText(n)) << n;
}

}  // namespace
}  // namespace dorimba
