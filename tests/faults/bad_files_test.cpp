// Every data file of the game, spoilt five ways (missing, empty, one field short, the wrong
// kind of field, bytes that are not code page 932) and with values the game never writes (too
// long a text, names off the roster, counts past their range), under every reader the game
// reads it with: the reader gives a notice naming the file, the folder keeps its bytes, and
// the caller goes on or goes back as its window does.

#include <algorithm>
#include <set>

#include "league/leaders.h"
#include "league/result.h"
#include "league/views.h"
#include "tests/faults/fault_files.h"
#include "tests/support/temp_dir.h"

namespace dorimba::faults {
namespace {

using testing_support::TempDir;

enum class Spoil { missing, empty, fieldShort, wrongKind, notCp932, badValue };

// What a bad value is wrong for, and so which readers must find it.
enum class Fault {
  anyReader,      // every reader of the file: too large a file, a pitcher slot, the line score
  names,          // the readers that take the names as roster names
  figures,        // the readers that count with the figures
  seasonNumbers,  // the reader that numbers the next season
};

// One field of an otherwise good record replaced: by a token as it stands in the file (UTF-8),
// or by a copy of another field of the same record.
struct BadValue {
  const char* name;
  std::string_view file;
  std::size_t field;  // from 0
  std::string token;
  Fault fault;
  int sameAs = -1;
};

std::string quotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

const std::vector<BadValue>& badValues() {
  static const std::vector<BadValue> all = [] {
    std::vector<BadValue> v;
    const std::string pastTheReadLimit = quotedText(std::string(70 * 1024, 'A'));
    for (std::string_view f : {file::lineup, file::practiceLineup}) {
      v.push_back({"team_name_past_the_read_limit", f, 0, pastTheReadLimit, Fault::anyReader});
      v.push_back({"name_off_the_roster", f, 1, quotedText("ポチ"), Fault::names});
      v.push_back({"name_twice", f, 2, "", Fault::names, 1});
      v.push_back({"empty_name", f, 9, quotedText(""), Fault::names});
      v.push_back({"cp_name_off_the_roster", f, 12, quotedText("ＣＰ軍"), Fault::names});
      v.push_back({"cp_name_twice", f, 19, "", Fault::names, 11});
    }
    for (std::string_view f :
         {file::usedPitchers, file::liveUsedPitchers, file::previousUsedPitchers, file::practiceUsedPitchers}) {
      v.push_back({"pitcher_off_the_roster", f, 0, quotedText("ポチ"), Fault::names});
      v.push_back({"cp_pitcher_off_the_roster", f, 7, quotedText("-1"), Fault::names});
    }
    for (std::string_view f : {file::pitchers, file::livePitchers, file::practicePitchers}) {
      v.push_back({"cp_pitcher_on_the_players_side", f, 0, "3", Fault::anyReader});
      v.push_back({"players_pitcher_on_the_cps_side", f, 1, "9", Fault::anyReader});
      // Past the range of an int: 2^32 + 9 and 2^32 would pass as slots 9 and 0 if cut to one.
      v.push_back({"cp_pitcher_slot_past_an_int", f, 0, "4294967305", Fault::anyReader});
      v.push_back({"players_pitcher_slot_past_an_int", f, 1, "4294967296", Fault::anyReader});
    }
    // The fixture's match is saved in the bottom of the second: the top of the first and
    // second and the bottom of the first are over, and the player's row sums to 1.
    v.push_back({"run_cell_overflowing", file::lineScore, 0, quotedText("2147483647"), Fault::anyReader});
    v.push_back({"run_cell_past_a_half_innings_count", file::lineScore, 1, quotedText("40000"), Fault::anyReader});
    v.push_back({"word_in_a_run_cell", file::lineScore, 10, quotedText("x"), Fault::anyReader});
    v.push_back({"finished_half_inning_empty", file::lineScore, 0, quotedText(""), Fault::anyReader});
    v.push_back({"cross_in_the_players_ninth", file::lineScore, 8, quotedText("×"), Fault::anyReader});
    v.push_back({"total_not_the_sum", file::lineScore, 9, quotedText("2"), Fault::anyReader});
    v.push_back({"total_overflowing", file::lineScore, 19, quotedText("4294967296"), Fault::anyReader});
    for (std::string_view f : {file::hits, file::atBats, file::rbi, file::homeRuns, file::playerHits,
                               file::playerAtBats, file::playerRbi, file::playerHomeRuns, file::winLossDraw})
      v.push_back({"count_past_nine_digits", f, 0, quotedText("1000000000"), Fault::figures});
    v.push_back({"team_name_past_the_read_limit", file::pastSeasons, 6, pastTheReadLimit, Fault::anyReader});
    v.push_back(
        {"season_number_past_nine_digits", file::pastSeasons, 2, quotedText("1000000000"), Fault::seasonNumbers});
    v.push_back({"season_number_not_a_number", file::pastSeasons, 0, quotedText("第1"), Fault::seasonNumbers});
    return v;
  }();
  return all;
}

// Files whose figures are texts that the game turns into numbers.
bool holdsFigures(std::string_view f) {
  static const std::set<std::string_view> figures = {
      file::hits,      file::atBats,         file::rbi,         file::homeRuns,  file::playerHits, file::playerAtBats,
      file::playerRbi, file::playerHomeRuns, file::winLossDraw, file::situation, file::bases};
  return figures.count(f) > 0;
}

bool holdsNumbers(std::string_view f) {
  return f == file::leagueState || f == file::pitchers || f == file::livePitchers || f == file::practicePitchers;
}

// One field as raw bytes; the record is put back together by hand, so any token fits.
std::string token(const Field& f) {
  if (f.kind == Field::Kind::number) return std::to_string(f.number);
  return "\"" + toCp932(f.text).value() + "\"";
}

std::string joined(const std::vector<std::string>& tokens) {
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) out += (i ? "," : "") + tokens[i];
  return out + "\r\n";
}

// The good record's bytes spoilt; nullopt for a file that should be missing.
std::optional<std::string> spoilt(std::string_view fileName, const std::string& good, Spoil how,
                                  const BadValue* value) {
  if (how == Spoil::missing) return std::nullopt;
  if (how == Spoil::empty) return std::string();
  const Fields fields = decodeRecord(good, fileName).value();
  std::vector<std::string> tokens;
  for (const Field& f : fields) tokens.push_back(token(f));
  switch (how) {
    case Spoil::fieldShort:
      tokens.pop_back();
      break;
    case Spoil::wrongKind:
      tokens[0] = fields[0].kind == Field::Kind::number ? "abc" : "\"abc\"";
      break;
    case Spoil::badValue:
      tokens.at(value->field) = value->sameAs >= 0 ? tokens.at(value->sameAs) : toCp932(value->token).value();
      break;
    case Spoil::notCp932: {
      // A lead byte with no valid second byte, then a byte the code page never uses.
      const std::string bad = "\x81\x7f\xff";
      std::size_t i = 0;
      while (i < fields.size() && fields[i].kind != Field::Kind::text) ++i;
      if (i < fields.size())
        tokens[i] = "\"" + bad + "\"";
      else
        tokens[0] = bad;
      break;
    }
    default:
      break;
  }
  return joined(tokens);
}

// What a reader left: its notices and, when its caller did not end where its window does,
// what is wrong.
struct Outcome {
  std::vector<std::string> notices;
  std::string caller;
};

// A reader runs the rules up to the read and calls reading() just before it.
using Reader = Outcome (*)(const fs::path& dir, const std::function<void()>& reading);

Outcome titleLoad(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  ScriptedMessages messages;
  TitleTaken exits;
  TitleRules title(folder, session, messages, exits);
  reading();
  title.load();
  Outcome out{messages.notices(), {}};
  // Counts as no league: the continue then finds no data.
  title.clickFirst();
  title.clickSecond();
  if (title.state().leagueStateText != "0" || !exits.taken.empty()) out.caller = "not as no league";
  return out;
}

Outcome formationLoad(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  ScriptedMessages messages;
  SystemRandom random(1);
  FakeClock clock;
  FormationTaken exits;
  Formation formation(session, folder, random, clock, messages, exits);
  reading();
  const bool loaded = formation.load();
  Outcome out{messages.notices(), {}};
  // Only "終了" is left.
  if (loaded || formation.state().okEnabled || !formation.state().fileMenuEnabled) out.caller = "formable";
  formation.quit();
  if (exits.taken != "end") out.caller += " no quit";
  return out;
}

template <GameMode mode, LeagueState state>
Outcome matchStart(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  MatchRun run(session, folder);
  reading();
  const bool opened = run.open(mode, state);
  // Back to the title: the match never started.
  Outcome out{run.messages.notices(), {}};
  if (opened || run.machine->phase() != MatchPhase::notOpened) out.caller = "match opened";
  return out;
}

Outcome matchSave(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  MatchRun run(session, folder);
  if (!run.open(GameMode::official, LeagueState::betweenMatches) || !run.toRestAfterOnePitch())
    return {run.messages.notices(), "no rest point"};
  run.messages.clear();
  reading();
  const bool saved = run.machine->clickSave();
  // The match goes on unsaved.
  Outcome out{run.messages.notices(), {}};
  if (saved || session.leagueState != LeagueState::betweenMatches || run.machine->phase() != MatchPhase::inPlay)
    out.caller = "saved or stopped";
  return out;
}

struct ResultTaken final : ResultExits {
  std::string taken;
  void openTitle() override { taken = "title"; }
  void quit() override { taken = "quit"; }
};

ResultSheet officialResult(const char* wins, const char* losses, const char* draws) {
  ResultSheet sheet;
  sheet.front = ResultFrame::result;
  sheet.recordLineVisible = true;
  sheet.recordLine[record_cell::wins] = wins;
  sheet.recordLine[record_cell::losses] = losses;
  sheet.recordLine[record_cell::draws] = draws;
  std::array<std::string, kSlots> figures;
  figures.fill("1");
  setFigures(sheet, figures, figures, figures, figures);
  taitoruhantei(sheet);
  return sheet;
}

Outcome resultLoad(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  ScriptedMessages messages;
  ResultTaken exits;
  ResultRules rules(officialResult("3", "1", "1"), folder, session, messages, exits);
  messages.answer(false);  // asked only when the files are good
  reading();
  rules.load();
  // The result stays up; its OK tries the file again and saves nothing without it.
  rules.resultOk();
  Outcome out{messages.notices(), {}};
  if (rules.finished() || rules.sheet().front != ResultFrame::result || !exits.taken.empty()) out.caller = "went on";
  return out;
}

Outcome seasonEnd(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  ScriptedMessages messages;
  ResultTaken exits;
  ResultRules rules(officialResult("4", "2", "1"), folder, session, messages, exits);
  rules.load();
  rules.resultOk();
  if (rules.sheet().front != ResultFrame::seasonEnd) return {messages.notices(), "no season end"};
  messages.clear();
  reading();
  rules.seasonEndOk();
  Outcome out{messages.notices(), {}};
  if (rules.sheet().front != ResultFrame::seasonEnd || rules.finished()) out.caller = "went on";
  return out;
}

template <class View>
Outcome viewOf(const View& view) {
  if (view) return {{}, "shown"};
  return {{view.error()}, {}};
}

Outcome pastSeasons(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  reading();
  return viewOf(pastSeasonsView(folder));
}

Outcome figures(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  reading();
  return viewOf(formationFiguresView(folder, "ドリームズ", "ＣＰ軍"));
}

template <GameMode mode>
Outcome pitcherChange(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  session.practiceMode = mode;
  session.formationMode = FormationMode::playerPitcherChange;
  ScriptedMessages messages;
  SystemRandom random(1);
  FakeClock clock;
  FormationTaken exits;
  MatchState match = testing::newMatch();
  const MatchState untouched = match;
  Formation formation(session, folder, random, clock, messages, exits, &match);
  reading();
  const bool loaded = formation.load();
  // The change closes at once and the match keeps its pitcher.
  Outcome out{messages.notices(), {}};
  if (loaded || !formation.state().closed || match.playerPanel != untouched.playerPanel) out.caller = "changed";
  return out;
}

struct ReaderOf {
  const char* name;
  Reader read;
  std::vector<std::string_view> files;
  bool convertsFigures;  // turns figure texts into numbers, so a word in one is its fault
  // A records view that only shows the names and season numbers it reads: what the rules
  // would refuse in them is found by the reader that acts on them.
  bool showsOnly = false;
};

bool finds(const ReaderOf& r, Fault fault) {
  switch (fault) {
    case Fault::anyReader:
      return true;
    case Fault::names:
      return !r.showsOnly;
    case Fault::figures:
      return r.convertsFigures;
    case Fault::seasonNumbers:
      return !r.showsOnly;
  }
  return false;
}

const std::vector<ReaderOf>& readers() {
  static const std::vector<ReaderOf> all = {
      {"title", titleLoad, {file::leagueState}, true},
      {"formation",
       formationLoad,
       {file::lineup, file::playerHits, file::playerAtBats, file::playerRbi, file::playerHomeRuns,
        file::previousUsedPitchers},
       false},
      {"match",
       matchStart<GameMode::official, LeagueState::betweenMatches>,
       {file::lineup, file::hits, file::playerHits, file::atBats, file::playerAtBats, file::rbi, file::playerRbi,
        file::homeRuns, file::playerHomeRuns, file::winLossDraw, file::pitchers},
       true},
      {"practice_match",
       matchStart<GameMode::practice, LeagueState::noLeague>,
       {file::practiceLineup, file::practicePitchers},
       true},
      {"restore",
       matchStart<GameMode::official, LeagueState::savedMatch>,
       {file::lineScore, file::situation, file::bases, file::usedPitchers},
       true},
      {"save", matchSave, {file::livePitchers, file::liveUsedPitchers}, true},
      {"result", resultLoad, {file::liveUsedPitchers}, true},
      {"season_end", seasonEnd, {file::pastSeasons}, true},
      {"past_seasons_view", pastSeasons, {file::pastSeasons}, true, true},
      {"figures_view",
       figures,
       {file::lineup, file::hits, file::playerHits, file::atBats, file::playerAtBats, file::rbi, file::playerRbi,
        file::homeRuns, file::playerHomeRuns, file::winLossDraw},
       false,
       true},
      {"pitcher_change",
       pitcherChange<GameMode::official>,
       {file::lineup, file::livePitchers, file::liveUsedPitchers, file::previousUsedPitchers},
       true},
      {"practice_pitcher_change",
       pitcherChange<GameMode::practice>,
       {file::practiceLineup, file::practicePitchers, file::practiceUsedPitchers},
       true},
  };
  return all;
}

struct BadFileCase {
  std::string name;
  Reader read;
  std::string file;
  Spoil spoil;
  const BadValue* value = nullptr;  // for Spoil::badValue
};

std::vector<BadFileCase> allCases() {
  const std::array<std::pair<Spoil, const char*>, 5> spoils = {{{Spoil::missing, "missing"},
                                                                {Spoil::empty, "empty"},
                                                                {Spoil::fieldShort, "field_short"},
                                                                {Spoil::wrongKind, "wrong_kind"},
                                                                {Spoil::notCp932, "not_cp932"}}};
  std::vector<BadFileCase> cases;
  for (const ReaderOf& r : readers())
    for (std::string_view f : r.files)
      for (const auto& [spoil, spoilName] : spoils) {
        // A word where a number is due: in the files of bare numbers, and in the figure texts
        // under the readers that count with them (elsewhere the figures only pass through as
        // texts, and the next reader finds the word). A bare number where a name is due reads
        // as its decimal text, so files of names have no such case.
        if (spoil == Spoil::wrongKind && !holdsNumbers(f) && !(holdsFigures(f) && r.convertsFigures)) continue;
        std::string name = std::string(r.name) + "_" + std::string(f.substr(0, f.find('.'))) + "_" + spoilName;
        cases.push_back({std::move(name), r.read, std::string(f), spoil});
      }
  for (const ReaderOf& r : readers())
    for (const BadValue& v : badValues()) {
      if (std::find(r.files.begin(), r.files.end(), v.file) == r.files.end() || !finds(r, v.fault)) continue;
      std::string name = std::string(r.name) + "_" + std::string(v.file.substr(0, v.file.find('.'))) + "_" + v.name;
      cases.push_back({std::move(name), r.read, std::string(v.file), Spoil::badValue, &v});
    }
  return cases;
}

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, GetsANoticeNamingItAndNothingIsWritten) {
  const BadFileCase& c = GetParam();
  TempDir dir;
  Snapshot files = seasonInProgress();
  const std::optional<std::string> bad = spoilt(c.file, files.at(c.file), c.spoil, c.value);
  if (bad)
    files[c.file] = *bad;
  else
    files.erase(c.file);
  putAll(dir.path(), files);

  Snapshot before;
  const Outcome out = c.read(dir.path(), [&] { before = snapshotOf(dir.path()); });
  ASSERT_FALSE(before.empty()) << "the reader never came to the read";

  ASSERT_FALSE(out.notices.empty());
  for (const std::string& notice : out.notices) EXPECT_EQ(notice.rfind(namesFile(c.file), 0), 0u) << notice;
  EXPECT_EQ(out.caller, "");
  EXPECT_EQ(snapshotOf(dir.path()), before);
  EXPECT_TRUE(tempFilesIn(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadFile, ::testing::ValuesIn(allCases()),
                         [](const auto& row) { return row.param.name; });

// The good folder passes every reader, so each row above fails by its own spoilt file alone.
TEST(BadFileFixture, EveryReaderTakesTheGoodFolder) {
  for (const ReaderOf& r : readers()) {
    TempDir dir;
    putAll(dir.path(), seasonInProgress());
    const Outcome out = r.read(dir.path(), [] {});
    for (const std::string& notice : out.notices)
      EXPECT_NE(notice.rfind(text::fileMessageOpen, 0), 0u) << r.name << ": " << notice;
  }
}

}  // namespace
}  // namespace dorimba::faults
