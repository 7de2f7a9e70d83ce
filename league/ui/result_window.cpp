/*
 * Builds three frames of the same size on the same spot, once, and from then on copies a
 * ResultSheet into their labels to show the current state. The constructors differ in where the
 * sheet comes from: with rules_ set, sheet() reads the rules' own sheet, otherwise the fixed
 * view_. A click on an OK button of a match's result goes to the rules, then through afterRules,
 * which either unloads the window or runs showSheet again. In a view the OK buttons unload the
 * window directly. The labels hold no state of their own, so a change belongs in the sheet, not in
 * a label.
 */
#include "league/ui/result_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "common/ui/windows.h"


namespace dorimba::ui {
namespace {

// Colours are written blue, green, red from the high byte down, and bgrColor turns them into Qt
// colours. So 0x00FFFF is full green plus full red, which is yellow, and 0x800000 is a
// half-strength blue, not a red.
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kLightCyan = 0xFFFF80;
constexpr std::uint32_t kDarkBlue = 0x800000;
constexpr std::uint32_t kDeepBlue = 0x400000;

// Places inside a frame.
constexpr int kFrameWidth = 8295;
constexpr int kFrameHeight = 6135;
// Line-up rows start at kRowTop and follow every kRowStep, so the third row lies at 2880 + 2 * 360
// = 3600. A row is 255 high, which leaves 105 free before the next.
constexpr int kRowTop = 2880;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 255;

// The transparent background lets the frame's green show through. A new style sheet replaces the
// widget's previous one, so showSheet can recolour a figure simply by setting this again.
QString css(std::uint32_t fg) { return QStringLiteral("color: %1; background: transparent;").arg(bgrColor(fg).name()); }

// `place` is relative to `parent`, here one of the frames, so a label is shown and hidden together
// with its frame. The parent also owns the label and deletes it, which is why callers may drop the
// pointer of a label whose text never changes.
QLabel* label(QWidget* parent, const QRect& place, const QFont& font, std::uint32_t fg,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(place);
  l->setFont(font);
  l->setStyleSheet(css(fg));
  l->setAlignment(align);
  return l;
}

// The size here, 975 by 375, is repeated in showSheet where it moves command4_ and command5_;
// change the three places together.
QPushButton* okButton(QWidget* parent, int left, int top) {
  auto* b = new QPushButton(qs(text::okButton), parent);
  b->setGeometry(twipsRect(left, top, 975, 375));
  b->setFont(gameFont(gothicFamily, 11.25, true));
  return b;
}

// The frames cover one another, so each starts hidden and showSheet reveals the one the sheet
// names in `front`. The offset of 8 is in pixels, while the size is converted from twips.
QGroupBox* frame(QWidget* parent, std::string_view caption, bool bold) {
  auto* f = new QGroupBox(qs(caption), parent);
  f->setGeometry(8, 8, twipsToPixels(kFrameWidth), twipsToPixels(kFrameHeight));
  f->setFont(gameFont(gothicFamily, 18, bold));
  f->setStyleSheet(QStringLiteral("QGroupBox { color: white; background: %1; border: 1px solid #c0c0c0;"
                                  " margin-top: 12px; }"
                                  "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }")
                       .arg(bgrColor(kGreen).name()));
  f->hide();
  return f;
}

// The trophy case leaves the switch and shares the last return, which also serves a value outside
// the listed ones, so the function returns a picture on every path.
QPixmap seasonPicture(ChampionPicture which) {
  switch (which) {
    case ChampionPicture::cpKneeling: return seasonEndPicture(SeasonEndPicture::cpChampion);
    case ChampionPicture::handshake: return seasonEndPicture(SeasonEndPicture::bothChampions);
    case ChampionPicture::trophy: break;
  }
  return seasonEndPicture(SeasonEndPicture::trophy);
}

}  // namespace

// The order matters: rules_ must exist before build, which connects the first three OK buttons
// only when it does, and load must run before showSheet so that the first display already has what
// it changed in the sheet. Centring follows build because the window gets its fixed size there.
ResultWindow::ResultWindow(ResultSheet filled, const DataFolder& folder, Session& session, Messages& messages,
                           ResultExits& exits, QWidget* parent)
    : QWidget(parent, Qt::Window), exits_(&exits) {
  rules_.emplace(std::move(filled), folder, session, messages, exits);
  build();
  centreOnScreen(this);
  rules_->load();
  showSheet();
}

// rules_ stays empty here, which is what marks the window as a view: sheet() then returns view_,
// and closeEvent has nobody to ask.
ResultWindow::ResultWindow(ResultSheet view, QWidget* parent) : QWidget(parent, Qt::Window), view_(std::move(view)) {
  build();
  centreOnScreen(this);
  showSheet();
}

// Must run exactly once, before the first showSheet, which uses the label and button pointers set
// here without checking them for null.
void ResultWindow::build() {
  setFixedSize(twipsToPixels(8580), twipsToPixels(6360));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, bgrColor(kGreen));
  setPalette(pal);
  setFont(gameFont(gothicFamily, 9.75));

  // ---- The result frame ----
  resultFrame_ = frame(this, text::resultFramePractice, true);
  QWidget* f = resultFrame_;
  headline_ = label(f, twipsRect(600, 480, 4935, 375), gameFont(gothicFamily, 15.75, true), kYellow);
  command1_ = okButton(f, 6960, 600);
  command5_ = okButton(f, 5520, 480);
  // A child that was not hidden explicitly appears together with its parent, so the second OK is
  // hidden until showSheet chooses between the two.
  command5_->hide();

  const QFont boardFont = gameFont(gothicFamily, 12);
  const QString boxed = QStringLiteral("color: black; background: white; border: 1px solid #808080;");
  // Cells 0 and 1 are the team names, one above the other. Cells 2 to 10 and 12 to 20 are the nine
  // narrow cells of the two rows, with the wider 11 and 21 at their ends; 22 and 23 head the two
  // line-ups. For example, k = 14 gives x = 3600 + 240 * 2 = 4080 in the lower row. The narrow
  // cells are 255 wide at a step of 240, so neighbours overlap by a border instead of drawing a
  // double line.
  for (int k = 0; k < 24; ++k) {
    QRect place;
    if (k < 2) place = twipsRect(1080, 960 + 240 * k, 2535, 255);
    else if (k <= 10) place = twipsRect(3600 + 240 * (k - 2), 960, 255, 255);
    else if (k == 11) place = twipsRect(6000, 960, 495, 255);
    else if (k <= 20) place = twipsRect(3600 + 240 * (k - 12), 1200, 255, 255);
    else if (k == 21) place = twipsRect(6000, 1200, 495, 255);
    else place = twipsRect(k == 22 ? 480 : 4920, 2040, 2175, 315);
    // The colour 0 passed here has no effect, since both branches below replace the style sheet.
    QLabel* cell = label(f, place, k < 22 ? boardFont : gameFont(gothicFamily, 9.75, true), 0);
    if (k < 22) {
      cell->setStyleSheet(boxed);
    } else {
      cell->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid #404040;")
                              .arg(bgrColor(k == 22 ? kDarkBlue : kDeepBlue).name(), bgrColor(kLightCyan).name()));
      cell->setAlignment(Qt::AlignCenter);
    }
    board_[k] = cell;
  }

  const QFont recordFont = gameFont(gothicFamily, 14.25);
  // The first cell is right-aligned and ends at 840 + 4335 = 5175, close to the six narrow cells
  // that start at 5280, so a team name of any length stays next to its record.
  recordLine_[0] = label(f, twipsRect(840, 1560, 4335, 375), recordFont, kWhite, Qt::AlignRight | Qt::AlignVCenter);
  for (int k = 1; k < 7; ++k)
    recordLine_[k] = label(f, twipsRect(5280 + 360 * (k - 1), 1560, 360, 375), recordFont, kWhite, Qt::AlignCenter);

  const QFont figureFont = gameFont(gothicFamily, 9.75, true);
  const std::array<std::string_view, 3> headings{text::headingAverage, text::headingRbi, text::headingHomeRuns};
  // The first three positions belong to the left side, the last three to the right. h % 3 repeats
  // the captions: h = 4 puts the RBI heading at 6600, above the right-hand RBI column.
  const std::array<int, 6> headingX{1320, 2040, 2760, 5880, 6600, 7320};
  for (int h = 0; h < 6; ++h)
    label(f, twipsRect(headingX[h], 2520, 720, 255), figureFont, kWhite, Qt::AlignLeft | Qt::AlignVCenter,
          qs(headings[h % 3]));
  // One slot index runs over both sides, the player's first and then the CP's. The remainder
  // restarts the rows, so slot kSlotsPerSide stands at the top of the right half, level with slot
  // 0.
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool player = slot < kSlotsPerSide;
    const int y = kRowTop + kRowStep * (slot % kSlotsPerSide);
    names_[slot] = label(f, twipsRect(player ? 120 : 4680, y, 1095, kRowHeight), figureFont, kWhite);
    averages_[slot] = label(f, twipsRect(player ? 1200 : 5760, y, 615, kRowHeight), figureFont, kYellow);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    rbi_[slot] = label(f, twipsRect(player ? 2040 : 6600, y, 375, kRowHeight), figureFont, kYellow, right);
    homeRuns_[slot] = label(f, twipsRect(player ? 3000 : 7560, y, 375, kRowHeight), figureFont, kYellow, right);
  }

  // ---- The season-end frame ----
  seasonEndFrame_ = frame(this, text::seasonEndCaption, true);
  QWidget* e = seasonEndFrame_;
  QFont italic = gameFont(gothicFamily, 15.75, true);
  italic.setItalic(true);
  championText_ = label(e, twipsRect(600, 720, 7335, 420), italic, kYellow, Qt::AlignCenter);
  championPicture_ = new QLabel(e);
  championPicture_->setGeometry(twipsRect(2880, 1200, 2730, 2520));
  championPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QFont leaderFont = gameFont(gothicFamily, 12, true);
  const std::array<int, 3> rowY{3960, 4560, 5160};
  // Cells 0 to 2 are the first column of the rows. The six leader_cell indices below must cover 3
  // to 8 without a gap, because showSheet writes through all nine pointers.
  for (int row = 0; row < 3; ++row) {
    leaderCells_[row] = label(e, twipsRect(600, rowY[row], 1320, 330), leaderFont, kWhite);
    leaderNames_[row] = label(e, twipsRect(1920, rowY[row], 1440, 330), leaderFont, kWhite);
  }
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  leaderCells_[leader_cell::battingFigure] = label(e, twipsRect(3360, rowY[0], 735, 330), leaderFont, kWhite, right);
  leaderCells_[leader_cell::rbiFigure] = label(e, twipsRect(3360, rowY[1], 735, 330), leaderFont, kWhite, right);
  leaderCells_[leader_cell::homeRunFigure] = label(e, twipsRect(3360, rowY[2], 735, 330), leaderFont, kWhite, right);
  leaderCells_[leader_cell::battingTeam] = label(e, twipsRect(4440, rowY[0], 3600, 330), leaderFont, kWhite);
  leaderCells_[leader_cell::rbiTeam] = label(e, twipsRect(4440, rowY[1], 3600, 330), leaderFont, kWhite);
  leaderCells_[leader_cell::homeRunTeam] = label(e, twipsRect(4440, rowY[2], 3600, 330), leaderFont, kWhite);
  command2_ = okButton(e, 3720, 5640);

  // ---- The past-seasons frame ----
  pastFrame_ = frame(this, text::pastSeasonsCaption, false);
  QWidget* t = pastFrame_;
  const QFont headFont = gameFont(gothicFamily, 12, true);
  const QFont lineFont = gameFont(gothicFamily, 11.25);
  const std::array<std::string_view, 3> leaderCaptions{text::pastBattingCaption, text::pastRbiCaption,
                                                       text::pastHomeRunCaption};
  // Each season takes a block of four lines. The last block starts at 480 + 2 * 1680 = 3840 and
  // its last line at 3840 + 3 * 360 = 4920, ending at 5220, just above the OK buttons at 5520.
  for (int row = 0; row < 3; ++row) {
    const int top = 480 + 1680 * row;
    label(t, twipsRect(360, top, 240, 330), headFont, kWhite, Qt::AlignCenter, qs(text::pastSeasonBefore));
    pastCells_[row][0] = label(t, twipsRect(600, top, 480, 330), headFont, kWhite, Qt::AlignCenter);
    label(t, twipsRect(1080, top, 240, 330), headFont, kWhite, Qt::AlignCenter, qs(text::pastSeasonAfter));
    label(t, twipsRect(1560, top, 1560, 330), headFont, kWhite, Qt::AlignLeft | Qt::AlignVCenter,
          qs(text::pastWinnerCaption));
    pastCells_[row][1] = label(t, twipsRect(3120, top, 1800, 330), headFont, kWhite);
    pastCells_[row][2] = label(t, twipsRect(4920, top, 3120, 330), headFont, kWhite);
    for (int line = 0; line < 3; ++line) {
      const int y = top + 360 * (line + 1);
      label(t, twipsRect(1080, y, 1560, 300), lineFont, kWhite, Qt::AlignLeft | Qt::AlignVCenter,
            qs(leaderCaptions[line]));
      // Columns 3 to 5 follow the order of leaderCaptions, and showSheet fills them in that same
      // order: batting, RBI, home runs. Reordering one without the other puts names beside the
      // wrong caption.
      pastCells_[row][3 + line] = label(t, twipsRect(2640, y, 5400, 300), lineFont, kWhite);
    }
  }
  command3_ = okButton(t, 3600, 5520);
  command4_ = okButton(t, 5280, 5520);
  command4_->hide();

  pastFrame_->raise();

  // These handlers dereference rules_, so they are connected only when it holds a value.
  if (rules_) {
    connect(command1_, &QPushButton::clicked, this, [this] {
      rules_->resultOk();
      afterRules();
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
      rules_->seasonEndOk();
      afterRules();
    });
    connect(command3_, &QPushButton::clicked, this, [this] {
      rules_->seasonCloseOk();
      afterRules();
    });
  }
  // Connected in both kinds of window, as these two go straight to unload and never touch the
  // rules.
  connect(command4_, &QPushButton::clicked, this, [this] { unload(this); });
  connect(command5_, &QPushButton::clicked, this, [this] { unload(this); });
}

// The rules may have handed over during the click, so finished() is asked first, and a window that
// is being unloaded is not filled again.
void ResultWindow::afterRules() {
  if (rules_->finished()) {
    unload(this);
    return;
  }
  showSheet();
}

// Writes all three frames, including the hidden ones, so it can be called after any change without
// knowing what changed.
void ResultWindow::showSheet() {
  const ResultSheet& s = sheet();
  setWindowTitle(qs(s.windowCaption));

  resultFrame_->setVisible(s.front == ResultFrame::result);
  seasonEndFrame_->setVisible(s.front == ResultFrame::seasonEnd);
  pastFrame_->setVisible(s.front == ResultFrame::pastSeasons);

  // The result frame.
  resultFrame_->setTitle(qs(s.frameCaption));
  headline_->setText(qs(s.headline));
  headline_->setVisible(s.headlineVisible);
  for (int k = 0; k < 24; ++k) {
    board_[k]->setText(qs(s.board[k]));
    // Cells 22 and 23 are left out because they keep the centring build gave them.
    if (k < 22) board_[k]->setAlignment(s.boardCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  for (int k = 0; k < 7; ++k) {
    recordLine_[k]->setText(qs(s.recordLine[k]));
    recordLine_[k]->setVisible(s.recordLineVisible);
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    // Names come in one list per side, so the CP's index starts again at 0, while the figures
    // below use the common slot index.
    names_[slot]->setText(qs(slot < kSlotsPerSide ? s.playerNames[slot] : s.cpNames[slot - kSlotsPerSide]));
    averages_[slot]->setText(qs(s.averages[slot]));
    rbi_[slot]->setText(qs(s.rbi[slot]));
    homeRuns_[slot]->setText(qs(s.homeRuns[slot]));
    // White is set as explicitly as yellow, or a mark from an earlier display would stay.
    averages_[slot]->setStyleSheet(css(s.averageYellow[slot] ? kYellow : kWhite));
    rbi_[slot]->setStyleSheet(css(s.rbiYellow[slot] ? kYellow : kWhite));
    homeRuns_[slot]->setStyleSheet(css(s.homeRunYellow[slot] ? kYellow : kWhite));
  }
  // A view's OK stands where the result OK does; the result OK takes no part in a view.
  command1_->setVisible(!s.viewOkVisible);
  command5_->setVisible(s.viewOkVisible);
  if (s.viewOkVisible) command5_->setGeometry(twipsRect(6960, 600, 975, 375));

  // The season-end frame.
  const SeasonEndCells& end = s.seasonEnd;
  championText_->setText(qs(end.championText));
  championPicture_->setPixmap(seasonPicture(end.championPicture));
  leaderNames_[0]->setText(qs(end.battingChampionName));
  leaderNames_[1]->setText(qs(end.rbiLeaderName));
  leaderNames_[2]->setText(qs(end.homeRunLeaderName));
  for (int k = 0; k < 9; ++k) leaderCells_[k]->setText(qs(end.leaderCells[k]));

  // The past-seasons frame.
  const PastSeasonsRecord& p = s.pastSeasons;
  for (int row = 0; row < 3; ++row) {
    pastCells_[row][0]->setText(qs(p.seasonNumbers[row]));
    pastCells_[row][1]->setText(qs(p.winnerSides[row]));
    pastCells_[row][2]->setText(qs(p.winnerTeams[row]));
    pastCells_[row][3]->setText(qs(p.battingChampions[row]));
    pastCells_[row][4]->setText(qs(p.rbiLeaders[row]));
    pastCells_[row][5]->setText(qs(p.homeRunLeaders[row]));
  }
  command3_->setVisible(s.seasonCloseOkVisible);
  command4_->setVisible(!s.seasonCloseOkVisible);
  // Moves the view's OK to the place of the hidden command3_, so the button sits in the same spot
  // in both uses.
  if (!s.seasonCloseOkVisible) command4_->setGeometry(twipsRect(3600, 5520, 975, 375));

  // The next action holds the focus.
  QPushButton* next = s.front == ResultFrame::pastSeasons ? (s.seasonCloseOkVisible ? command3_ : command4_)
                      : s.front == ResultFrame::seasonEnd ? command2_
                      : s.viewOkVisible                   ? command5_
                                                          : command1_;
  // Chosen from the same flags that set the visibility above, so the focus goes to a button the
  // user can see. A past-seasons view, with seasonCloseOkVisible false, gives command4_.
  next->setDefault(true);
  next->setFocus();
}

// For a view the empty rules_ ends the condition early and closeRequested is not called. When the
// rules refuse, ignoring the event keeps the window open.
void ResultWindow::closeEvent(QCloseEvent* event) {
  // Closed from its title bar: a view just goes; a match's result goes when its rules let it.
  if (rules_ && !rules_->closeRequested()) {
    event->ignore();
    return;
  }
  event->accept();
  unload(this);
}

// Esc closes the past-seasons view alone; in other uses it goes to the base class like any other
// key, so a match's result cannot be skipped with it.
void ResultWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && sheet().use == ResultUse::pastSeasonsView) {
    unload(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace dorimba::ui
