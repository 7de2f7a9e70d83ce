/*
 * Rule tests get a ready match state, faces they set by hand and counts of the pitcher changes
 * asked for. newMatch() builds the top of the first, and the PlayFixture setters then edit that
 * state directly, without playing up to it. goToBottom() rewrites both panels, so it comes before
 * setBatter() and setPitcher(), which also choose the side by the current half.
 */
#include "tests/support/play_doubles.h"

#include "common/texts.h"

namespace dorimba::testing {

Faces sixOf(std::string_view face) {
  Faces out;
  out.fill(std::string(face));
  return out;
}

namespace {

void write(FaceList& list, const Faces& faces, MatchState& s, RandomSource& random, bool drawPerFace) {
  for (int i = 0; i < 6; ++i) {
    // The draw does not pick the face; over the loop it uses up six numbers of the random source
    // and leaves the last in faceDraw.
    if (drawPerFace) s.faceDraw = random.draw(100);
    list.faces[i] = faces[i];
  }
  list.visible = true;
  s.gaugeLevel = kFaceLoopEnd;
}

}  // namespace

void FakeFaceSource::fillPitcherFaces(MatchState& s, RandomSource& random) {
  ++pitcherFills;
  write(fieldingFaces(s), pitcherFaces, s, random, drawPerFace);
}

void FakeFaceSource::fillBatterFaces(MatchState& s, RandomSource& random) {
  ++batterFills;
  write(battingFaces(s), batterFaces, s, random, drawPerFace);
}

void RecordingPitcherChanger::changePlayerPitcher() {
  ++playerChanges;
  // Both kinds of change add to one list, in call order; without a session only the count moves.
  if (session) modesSeen.push_back(session->formationMode);
}

void RecordingPitcherChanger::changeCpPitcher() {
  ++cpChanges;
  if (session) modesSeen.push_back(session->formationMode);
}

MatchState newMatch() {
  MatchState s;
  s.halfInning = 1;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    s.playerLineup[i] = std::string(characterRoster[i]);
    s.cpLineup[i] = std::string(characterRoster[i + kSlotsPerSide]);
  }
  s.hitsBySlot.fill("0");
  s.atBatsBySlot.fill("0");
  s.rbiBySlot.fill("0");
  s.homeRunsBySlot.fill("0");
  s.scoreboard[cell::topRowName] = "ＹＯＵＲ　ＴＥＡＭ";
  s.scoreboard[cell::bottomRowName] = "ＣＰ’Ｓ ＴＥＡＭ";
  s.scoreboard[cell::topInning1] = "0";
  s.scoreboard[cell::topTotal] = "0";
  s.scoreboard[cell::bottomTotal] = "0";
  // Copied from the name cells, which must be filled first.
  s.scoreboard[cell::playerTeamName] = s.scoreboard[cell::topRowName];
  s.scoreboard[cell::cpTeamName] = s.scoreboard[cell::bottomRowName];
  s.scoreboard[cell::playerRoleCaption] = std::string(text::roleCaption(0));
  s.scoreboard[cell::cpRoleCaption] = std::string(text::pitcherRole);
  s.scoreboard[cell::inningCaption] = std::string(text::inningCaption(1));
  for (int i = 0; i < 9; ++i) {
    s.scoreboardColours[cell::topInning1 + i] = CellColour::red;
    s.scoreboardColours[cell::bottomInning1 + i] = CellColour::red;
  }
  s.playerPanel = s.playerLineup[0];
  s.cpPanel = s.cpLineup[0];
  s.playerPortrait = rosterIndex(s.playerPanel);
  s.cpPortrait = rosterIndex(s.cpPanel);
  s.playerCondition = std::string(text::rbiCaptionInitial);
  s.cpCondition = std::string(text::conditionFresh);
  s.playerPitcherSlotText = "0";
  // CP slots are numbered after the player's nine, so cpLineup[0] is slot 9.
  s.cpPitcherSlotText = "9";
  s.playerFiguresVisible = true;
  s.endBanner = std::string(text::gameOverBanner);
  return s;
}

void PlayFixture::setBases(std::string_view bases, std::array<std::string_view, 3> names) {
  for (int b = 0; b < 3; ++b) {
    // bases needs at least three characters. With "101" the first and third names are used, and
    // the middle base is cleared whatever name was given.
    const bool on = bases[b] == '1';
    runnerFlag(state, static_cast<Base>(b)) = on ? 1 : 0;
    state.runnerNames[b] = on ? std::string(names[b]) : std::string();
    state.runnerPictures[b] = on ? rosterIndex(names[b]) : kEmptyBasePicture;
  }
}

void PlayFixture::goToBottom(int halfInning) {
  state.halfInning = halfInning;
  // Each half up to this one gets a "0", and only the current one is red: for 2, the first half's
  // cell takes the window text colour and the second's is red.
  for (int h = 1; h <= halfInning; ++h) {
    const int c = inningCell(h);
    state.scoreboard[c] = "0";
    state.scoreboardColours[c] = h == halfInning ? CellColour::red : CellColour::windowText;
  }
  // Panels come first because the portraits are looked up from them.
  state.playerPanel = state.playerLineup[session.playerPitcherSlot];
  state.cpPanel = state.cpLineup[state.cpBattingSlot];
  state.playerPortrait = rosterIndex(state.playerPanel);
  state.cpPortrait = rosterIndex(state.cpPanel);
  state.playerCondition = std::string(text::conditionFresh);
  state.cpCondition = std::string(text::rbiCaption);
}

void PlayFixture::setBatter(std::string_view name) {
  std::string& panel = isTopHalf(state) ? state.playerPanel : state.cpPanel;
  panel = std::string(name);
  (isTopHalf(state) ? state.playerPortrait : state.cpPortrait) = rosterIndex(name);
}

void PlayFixture::setPitcher(std::string_view name) {
  // Only the panel and portrait change; the session's pitcher slot stays as it was.
  std::string& panel = isTopHalf(state) ? state.cpPanel : state.playerPanel;
  panel = std::string(name);
  (isTopHalf(state) ? state.cpPortrait : state.playerPortrait) = rosterIndex(name);
}

}  // namespace dorimba::testing
