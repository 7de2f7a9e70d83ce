// Every data file of the game, spoilt five ways (missing, empty, one field short, the wrong
// kind of field, bytes that are not code page 932) and with values the game never writes (too
// long a text, names off the roster, counts past their range), under every reader the game
// reads it with: each reader gives the same notice, naming the file, the folder keeps its
// bytes, and the caller goes on or goes back as its window does.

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

// One field of an otherwise good record replaced: by a token as it stands in the file (UTF-8),
// or by a copy of another field of the same record.
struct BadValue {
  const char* name;
  std::string_view file;
  std::size_t field;  // from 0
  std::string token;
  int sameAs = -1;
};

std::string quotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

const std::vector<BadValue>& badValues() {
  static const std::vector<BadValue> all = [] {
    std::vector<BadValue> v;
    const std::string pastTheReadLimit = quotedText(std::string(70 * 1024, 'A'));
    for (std::string_view f : {file::lineup, file::practiceLineup}) {
      v.push_back({"team_name_past_the_read_limit", f, 0, pastTheReadLimit});
      v.push_back({"name_off_the_roster", f, 1, quotedText("ポチ")});
      v.push_back({"name_twice", f, 2, "", 1});
      v.push_back({"empty_name", f, 9, quotedText("")});
      v.push_back({"cp_name_off_the_roster", f, 12, quotedText("ＣＰ軍")});
      v.push_back({"cp_name_twice", f, 19, "", 11});
    }
    for (std::string_view f :
         {file::usedPitchers, file::liveUsedPitchers, file::previousUsedPitchers, file::practiceUsedPitchers}) {
      v.push_back({"pitcher_off_the_roster", f, 0, quotedText("ポチ")});
      v.push_back({"cp_pitcher_off_the_roster", f, 7, quotedText("-1")});
    }
    for (std::string_view f : {file::pitchers, file::livePitchers, file::practicePitchers}) {
      v.push_back({"cp_pitcher_on_the_players_side", f, 0, "3"});
      v.push_back({"players_pitcher_on_the_cps_side", f, 1, "9"});
      // Past the range of an int: 2^32 + 9 and 2^32 would pass as slots 9 and 0 if cut to one.
      v.push_back({"cp_pitcher_slot_past_an_int", f, 0, "4294967305"});
      v.push_back({"players_pitcher_slot_past_an_int", f, 1, "4294967296"});
    }
    // The fixture's match is saved in the bottom of the second: the top of the first and
    // second and the bottom of the first are over, and the player's row sums to 1.
    v.push_back({"run_cell_overflowing", file::lineScore, 0, quotedText("2147483647")});
    v.push_back({"run_cell_past_a_half_innings_count", file::lineScore, 1, quotedText("40000")});
    v.push_back({"word_in_a_run_cell", file::lineScore, 10, quotedText("x")});
    v.push_back({"finished_half_inning_empty", file::lineScore, 0, quotedText("")});
    v.push_back({"cross_in_the_players_ninth", file::lineScore, 8, quotedText("×")});
    v.push_back({"total_not_the_sum", file::lineScore, 9, quotedText("2")});
    v.push_back({"total_overflowing", file::lineScore, 19, quotedText("4294967296")});
    for (std::string_view f : {file::hits, file::atBats, file::rbi, file::homeRuns, file::playerHits,
                               file::playerAtBats, file::playerRbi, file::playerHomeRuns, file::winLossDraw})
      v.push_back({"count_past_nine_digits", f, 0, quotedText("1000000000")});
    v.push_back({"team_name_past_the_read_limit", file::pastSeasons, 6, pastTheReadLimit});
    v.push_back({"season_number_past_nine_digits", file::pastSeasons, 2, quotedText("1000000000")});
    v.push_back({"season_number_past_a_long", file::pastSeasons, 2, quotedText("99999999999999999999")});
    v.push_back({"season_number_the_least_long", file::pastSeasons, 1, quotedText("-9223372036854775808")});
    v.push_back({"season_number_not_a_number", file::pastSeasons, 0, quotedText("第1")});
    return v;
  }();
  return all;
}

// Files whose first field is a number or a count, where a word is the wrong kind. A bare
// number where a name is due reads as its decimal text, so files of names have no such case.
bool firstFieldCounts(std::string_view f) {
  static const std::set<std::string_view> counted = {
      file::leagueState, file::pitchers,     file::livePitchers, file::practicePitchers,
      file::hits,        file::atBats,       file::rbi,          file::homeRuns,
      file::playerHits,  file::playerAtBats, file::playerRbi,    file::playerHomeRuns,
      file::winLossDraw, file::pastSeasons,  file::situation,    file::bases};
  return counted.count(f) > 0;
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

template <GameMode mode, FormationMode change>
Outcome pitcherChange(const fs::path& dir, const std::function<void()>& reading) {
  DataFolder folder(dir);
  Session session;
  session.practiceMode = mode;
  session.formationMode = change;
  ScriptedMessages messages;
  SystemRandom random(1);
  FakeClock clock;
  FormationTaken exits;
  MatchState match = testing::newMatch();
  match.cpPitcherChangePending = change == FormationMode::cpPitcherChange;
  const MatchState untouched = match;
  Formation formation(session, folder, random, clock, messages, exits, &match);
  reading();
  const bool loaded = formation.load();
  // The change closes at once and the match keeps its pitchers, and goes on.
  Outcome out{messages.notices(), {}};
  if (loaded || !formation.state().closed || match.playerPanel != untouched.playerPanel ||
      match.cpPanel != untouched.cpPanel || match.cpPitcherChangePending)
    out.caller = "changed";
  return out;
}

struct ReaderOf {
  const char* name;
  Reader read;
  std::vector<std::string_view> files;
  bool reads(std::string_view f) const { return std::find(files.begin(), files.end(), f) != files.end(); }
};

const std::vector<ReaderOf>& readers() {
  // What an official match reads as it opens, a restore reading the saved match after it.
  const std::vector<std::string_view> matchStartFiles = {
      file::lineup,    file::hits,     file::playerHits,     file::atBats,      file::playerAtBats, file::rbi,
      file::playerRbi, file::homeRuns, file::playerHomeRuns, file::winLossDraw, file::pitchers};
  std::vector<std::string_view> restoreFiles = matchStartFiles;
  restoreFiles.insert(restoreFiles.end(), {file::lineScore, file::situation, file::bases, file::usedPitchers});
  const std::vector<std::string_view> changeFiles = {file::lineup, file::livePitchers, file::liveUsedPitchers,
                                                     file::previousUsedPitchers};
  const std::vector<std::string_view> practiceChangeFiles = {file::practiceLineup, file::practicePitchers,
                                                             file::practiceUsedPitchers};
  static const std::vector<ReaderOf> all = {
      {"title", titleLoad, {file::leagueState}},
      {"formation",
       formationLoad,
       {file::lineup, file::playerHits, file::playerAtBats, file::playerRbi, file::playerHomeRuns,
        file::previousUsedPitchers}},
      {"match", matchStart<GameMode::official, LeagueState::betweenMatches>, matchStartFiles},
      {"practice_match",
       matchStart<GameMode::practice, LeagueState::noLeague>,
       {file::practiceLineup, file::practicePitchers}},
      {"restore", matchStart<GameMode::official, LeagueState::savedMatch>, restoreFiles},
      {"save", matchSave, {file::livePitchers, file::liveUsedPitchers}},
      {"result", resultLoad, {file::liveUsedPitchers}},
      {"season_end", seasonEnd, {file::pastSeasons}},
      {"past_seasons_view", pastSeasons, {file::pastSeasons}},
      {"figures_view",
       figures,
       {file::lineup, file::hits, file::playerHits, file::atBats, file::playerAtBats, file::rbi, file::playerRbi,
        file::homeRuns, file::playerHomeRuns, file::winLossDraw}},
      {"pitcher_change", pitcherChange<GameMode::official, FormationMode::playerPitcherChange>, changeFiles},
      {"cp_pitcher_change", pitcherChange<GameMode::official, FormationMode::cpPitcherChange>, changeFiles},
      {"practice_pitcher_change", pitcherChange<GameMode::practice, FormationMode::playerPitcherChange>,
       practiceChangeFiles},
      {"practice_cp_pitcher_change", pitcherChange<GameMode::practice, FormationMode::cpPitcherChange>,
       practiceChangeFiles},
  };
  return all;
}

// One spoilt file; the test runs every reader of it.
struct BadFileCase {
  std::string name;
  std::string file;
  Spoil spoil;
  const BadValue* value = nullptr;  // for Spoil::badValue
};
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

std::vector<BadFileCase> allCases() {
  const std::array<std::pair<Spoil, const char*>, 5> spoils = {{{Spoil::missing, "missing"},
                                                                {Spoil::empty, "empty"},
                                                                {Spoil::fieldShort, "field_short"},
                                                                {Spoil::wrongKind, "wrong_kind"},
                                                                {Spoil::notCp932, "not_cp932"}}};
  // Every file some reader reads, in the order the readers first read them.
  std::vector<std::string_view> files;
  for (const ReaderOf& r : readers())
    for (std::string_view f : r.files)
      if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
  auto stem = [](std::string_view f) { return std::string(f.substr(0, f.find('.'))); };

  std::vector<BadFileCase> cases;
  for (std::string_view f : files)
    for (const auto& [spoil, spoilName] : spoils) {
      if (spoil == Spoil::wrongKind && !firstFieldCounts(f)) continue;
      cases.push_back({stem(f) + "_" + spoilName, std::string(f), spoil});
    }
  for (const BadValue& v : badValues())
    cases.push_back({stem(v.file) + "_" + v.name, std::string(v.file), Spoil::badValue, &v});
  return cases;
}

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, EveryReaderGivesTheSameNoticeNamingItAndNothingIsWritten) {
  const BadFileCase& c = GetParam();
  Snapshot files = seasonInProgress();
  const std::optional<std::string> bad = spoilt(c.file, files.at(c.file), c.spoil, c.value);
  if (bad)
    files[c.file] = *bad;
  else
    files.erase(c.file);

  std::vector<std::pair<std::string, std::string>> noticeOf;  // reader, its notice
  for (const ReaderOf& r : readers()) {
    if (!r.reads(c.file)) continue;
    SCOPED_TRACE(r.name);
    TempDir dir;
    putAll(dir.path(), files);
    Snapshot before;
    const Outcome out = r.read(dir.path(), [&] { before = snapshotOf(dir.path()); });
    ASSERT_FALSE(before.empty()) << "the reader never came to the read";

    ASSERT_FALSE(out.notices.empty());
    // A reader that tries the file again finds it as bad as before.
    for (const std::string& notice : out.notices) EXPECT_EQ(notice, out.notices.front());
    EXPECT_EQ(out.notices.front().rfind(namesFile(c.file), 0), 0u) << out.notices.front();
    EXPECT_EQ(out.caller, "");
    EXPECT_EQ(snapshotOf(dir.path()), before);
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());
    noticeOf.emplace_back(r.name, out.notices.front());
  }
  ASSERT_FALSE(noticeOf.empty()) << "no reader reads " << c.file;
  for (const auto& [reader, notice] : noticeOf)
    EXPECT_EQ(notice, noticeOf.front().second) << reader << " against " << noticeOf.front().first;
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
