// Every data file of the game, spoilt five ways (missing, empty, one field short, the wrong
// kind of field, bytes that are not code page 932), under every reader the game reads it with:
// the reader gives a notice naming the file, the folder keeps its bytes, and the caller goes on
// or goes back as its window does.

#include <set>

#include "league/leaders.h"
#include "league/result.h"
#include "league/views.h"
#include "tests/faults/fault_files.h"
#include "tests/support/temp_dir.h"

namespace dorimba::faults {
namespace {

using testing_support::TempDir;

enum class Spoil { missing, empty, fieldShort, wrongKind, notCp932 };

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
std::optional<std::string> spoilt(std::string_view fileName, const std::string& good, Spoil how) {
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
};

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
      {"past_seasons_view", pastSeasons, {file::pastSeasons}, true},
      {"figures_view",
       figures,
       {file::lineup, file::hits, file::playerHits, file::atBats, file::playerAtBats, file::rbi, file::playerRbi,
        file::homeRuns, file::playerHomeRuns, file::winLossDraw},
       false},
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
  return cases;
}

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, GetsANoticeNamingItAndNothingIsWritten) {
  const BadFileCase& c = GetParam();
  TempDir dir;
  Snapshot files = seasonInProgress();
  const std::optional<std::string> bad = spoilt(c.file, files.at(c.file), c.spoil);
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
