/*
 * Shows a Draft in widgets at fixed pixel places and passes the user's actions back to it. build
 * creates the widgets once for all phases; refresh then copies the draft's state into them and
 * switches visibility instead of creating or deleting anything. Each click, hover, edit or menu
 * choice runs through act, which calls the rules and then refreshes, or unloads the window once
 * the draft is closed. build must run before the first refresh, because refresh uses the pointers
 * that build sets.
 */
#include "draft/ui/draft_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "common/profiles.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "common/ui/windows.h"

namespace dorimba::ui {

namespace {

// Places in pixels of the window's client area (below the menu bar).
constexpr QSize kClientSize(592, 448);
// Shared by command1_, command2_ and command4_: their visibility tests cover different phases, so
// at most one of them stands here at a time.
constexpr QPoint kNextPlace(480, 16);
// 15 twips make one pixel: 1215 / 15 = 81 and 495 / 15 = 33.
constexpr QSize kButtonSize(81, 33);  // 1215 x 495 twips
// The frame's own top is 72 too, so row 0 lies at 72 + 72 = 144 in the client area, the height
// that build gives the first tickets.
constexpr int kRowTop = 72;           // first nomination row inside Frame4(0), level with its tickets
constexpr int kRowStep = 32;          // 480 twips
constexpr int kRowHeight = 17;        // 255 twips

// bgrColor takes blue in the highest byte, as kMarked shows: 0xFF0000 is blue.
const QColor kGreen = bgrColor(0x008000);
const QColor kFrameFace(0xF0, 0xF0, 0xF0);  // the system button face
const QColor kText(0, 0, 0);                // the system button text, &H80000012&
const QColor kMarked = bgrColor(0xFF0000);  // blue
const QColor kWhite(0xFF, 0xFF, 0xFF);

// The ticket colours of rows 0..8; row 0 takes the system window colour.
const std::array<QColor, 9> kTicketColours = {QColor(0xFF, 0xFF, 0xFF), bgrColor(0xC0FFFF), bgrColor(0xFFFFC0),
                                              bgrColor(0xFFC0FF),       bgrColor(0xFFC0C0), bgrColor(0xC0C0FF),
                                              bgrColor(0xC0E0FF),       bgrColor(0xE0E0E0), bgrColor(0xC0FFC0)};

}  // namespace

// A label with a Click (press and release on it) and a pointer move of its own.
class ClickLabel final : public QLabel {
 public:
  // Without tracking, Qt reports moves only while a button is held, and hovering would go
  // unnoticed.
  explicit ClickLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }
  // Either callback may stay empty, as onMove does for the tickets, so the handlers test before
  // calling.
  std::function<void()> onClick;
  std::function<void()> onMove;

 protected:
  // A plain QLabel ignores the press, which then goes to its parent together with the release.
  // Accepting it here brings the release to this label.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Letting go outside the label cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (onMove) onMove();
    QLabel::mouseMoveEvent(event);
  }
  void enterEvent(QEnterEvent* event) override {
    if (onMove) onMove();
    QLabel::enterEvent(event);
  }
};

// A frame with its caption set into the top border, on the button face.
class CaptionFrame final : public QWidget {
 public:
  // The caption is the frame's name for assistive tools as well.
  CaptionFrame(QWidget* parent, std::string_view caption, QRect place) : QWidget(parent), caption_(qs(caption)) {
    setGeometry(place);
    setAccessibleName(caption_);
  }
  void setCaption(const QString& caption) {
    // refresh may call this after every event, so an unchanged caption must not cost a repaint.
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption_);
    update();
  }
  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kFrameFace);
    // The border starts 7 pixels down so that it runs behind the caption's text. The 2 pixels
    // taken off keep the white line inside: in a frame 280 wide the grey outline spans columns 0
    // to 278, and the white one, shifted by 1, ends at 279, the last column.
    const QRect box = rect().adjusted(0, 7, -2, -2);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(box);
    p.setPen(kWhite);
    p.drawRect(box.adjusted(1, 1, 1, 1));
    if (caption_.isEmpty()) return;
    p.setFont(font());
    const QFontMetrics metrics(font());
    // Four pixels more than the text leave two on each side. The fill below then cuts the border
    // line open behind the caption.
    const QRect title(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    p.fillRect(title, kFrameFace);
    p.setPen(kText);
    p.drawText(title, Qt::AlignCenter, caption_);
  }

 private:
  QString caption_;
};

namespace {

QLabel* makeLabel(QWidget* parent, QRect place, std::string_view caption = {},
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  // The parent owns the label, so callers do not delete the returned pointer.
  auto* label = new QLabel(qs(caption), parent);
  label->setGeometry(place);
  label->setAlignment(align);
  return label;
}

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  // Skips the palette change and its repaint when the colour already stands; refresh asks this for
  // eighteen labels each time.
  if (palette.color(QPalette::WindowText) == colour) return;
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void setText(QLabel* label, std::string_view text) {
  const QString q = qs(text);
  if (label->text() != q) label->setText(q);
}

QPushButton* makeButton(QWidget* parent, std::string_view caption, QPoint place, const char* objectName) {
  auto* button = new QPushButton(qs(caption), parent);
  button->setObjectName(QLatin1String(objectName));
  button->setGeometry(QRect(place, kButtonSize));
  button->setFont(gameFont(gothicFamily, 12, true));
  // As on the game's other windows, Enter presses the button that has the focus.
  button->setAutoDefault(true);
  // A child hidden explicitly does not appear with its parent, so the button waits for refresh to
  // show it.
  button->hide();
  return button;
}

std::string_view ticketText(Ticket ticket) {
  switch (ticket) {
    case Ticket::hit:
      return text::ticketHit;
    case Ticket::miss:
      return text::ticketMiss;
    default:
      // A hidden ticket gets this text as well, which does not show because refresh hides the
      // label.
      return text::ticketUndrawn;
  }
}

}  // namespace

DraftWindow::DraftWindow(Session& session, const DataFolder& folder, RandomSource& random, Messages& messages,
                         DraftExits& exits, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      exits_(exits),
      draft_(session, folder, random, messages, exits) {
  setWindowTitle(qs(text::draftCaption));
  setFont(gameFont(gothicFamily, 9));
  build();
  refresh();
}

DraftWindow::~DraftWindow() = default;

void DraftWindow::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* menuBar = new QMenuBar(this);
  QMenu* fileMenu = menuBar->addMenu(qs(text::draftMenuFile));
  fileMenu->setObjectName(QStringLiteral("fairu"));
  QAction* quit = fileMenu->addAction(qs(text::draftMenuQuit));
  quit->setObjectName(QStringLiteral("syuuryou"));
  connect(quit, &QAction::triggered, this, [this] { act([this] { draft_.quit(); }); });
  pastSeasons_ = menuBar->addAction(qs(text::draftMenuPastSeasons));
  pastSeasons_->setObjectName(QStringLiteral("kiroku"));
  connect(pastSeasons_, &QAction::triggered, this, [this] { act([this] { draft_.openPastSeasons(); }); });
  // As the layout's menu bar it sits above the client widget, so the fixed places inside client_
  // do not depend on its height.
  layout->setMenuBar(menuBar);

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(kClientSize);
  // A child widget fills itself with its palette's window colour only when this is set; without it
  // the green would not appear.
  client_->setAutoFillBackground(true);
  QPalette green = client_->palette();
  green.setColor(QPalette::Window, kGreen);
  client_->setPalette(green);
  layout->addWidget(client_);

  prompt_ = makeLabel(client_, QRect(16, 8, 456, 48));
  prompt_->setObjectName(QStringLiteral("draftPrompt"));
  prompt_->setWordWrap(true);
  prompt_->setFont(gameFont(gothicFamily, 10.5, true));
  setTextColour(prompt_, kWhite);

  // The roster, nine portraits to a row.
  rosterFrame_ = new CaptionFrame(client_, text::draftFrameRoster, QRect(24, 56, 544, 136));
  rosterFrame_->setObjectName(QStringLiteral("rosterFrame"));
  for (int k = 0; k < kRosterSize; ++k) {
    auto* portrait = new ClickLabel(rosterFrame_);
    portrait->setObjectName(QStringLiteral("portrait%1").arg(k));
    // Column k % 9 and row k / 9: k = 10 stands at x = 16 + 58 = 74 and y = 24 + 54 = 78.
    portrait->setGeometry(QRect(QPoint(16 + (k % 9) * 58, 24 + (k / 9) * 54), kPortraitSize));
    // Qualified because the local variable portrait hides the function of that name.
    portrait->setPixmap(ui::portrait(k));
    // k is captured by value, since the loop variable is gone when the click comes. The captured
    // window stays valid because the label is its descendant and is deleted with it.
    portrait->onClick = [this, k] { act([this, k] { draft_.clickPortrait(k); }); };
    portrait->onMove = [this, k] { act([this, k] { draft_.hoverPortrait(k); }); };
    portraits_[k] = portrait;
  }

  // The character last hovered; until the first hover the frame bears its own caption.
  characterFrame_ = new CaptionFrame(client_, text::draftFrameCharacter, QRect(40, 208, 280, 228));
  characterFrame_->setObjectName(QStringLiteral("characterFrame"));
  characterComment_ = makeLabel(characterFrame_, QRect(10, 24, 262, 18));
  characterComment_->setObjectName(QStringLiteral("characterComment"));
  makeLabel(characterFrame_, QRect(10, 50, 56, 18), text::draftBatterCaption, Qt::AlignLeft | Qt::AlignTop);
  makeLabel(characterFrame_, QRect(10, 134, 56, 18), text::draftPitcherCaption, Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < 2; ++i) {
    // Both blocks are 80 high, so the first, from 50, ends at 130 and stays clear of the second at
    // 134.
    characterTexts_[i] = makeLabel(characterFrame_, QRect(66, i == 0 ? 50 : 134, 206, 80), {},
                                   Qt::AlignLeft | Qt::AlignTop);
    characterTexts_[i]->setObjectName(QStringLiteral("characterText%1").arg(i));
    characterTexts_[i]->setWordWrap(true);
  }

  // The player's picks in the order clicked.
  pickFrame_ = new CaptionFrame(client_, text::draftFramePicks, QRect(330, 208, 238, 228));
  pickFrame_->setObjectName(QStringLiteral("pickFrame"));
  for (int r = 0; r < 9; ++r) {
    makeLabel(pickFrame_, QRect(14, 24 + 22 * r, 84, 18), text::draftPickCaptions[r]);
    pickList_[r] = makeLabel(pickFrame_, QRect(100, 24 + 22 * r, 126, 18));
    pickList_[r]->setObjectName(QStringLiteral("pick%1").arg(r));
  }

  // The two nomination columns with the ranks between them.
  nominationFrame_ = new CaptionFrame(client_, text::draftFrameNominations, QRect(8, 72, 280, 360));
  nominationFrame_->setObjectName(QStringLiteral("nominationFrame"));
  // The indices are those of DraftBoard::teamHeaders: 0 and 1 here, then 3 on the left and 2 on
  // the right of the confirmed frame. Swapping the last two would put each team's name over the
  // other's list.
  teamHeaders_[0] = makeLabel(nominationFrame_, QRect(8, 40, 104, 18), {}, Qt::AlignRight | Qt::AlignVCenter);
  teamHeaders_[1] = makeLabel(nominationFrame_, QRect(168, 40, 104, 18));
  for (int r = 0; r < 9; ++r) {
    const int top = kRowTop + kRowStep * r;
    playerNominations_[r] = makeLabel(nominationFrame_, QRect(8, top, 104, kRowHeight), {},
                                      Qt::AlignRight | Qt::AlignVCenter);
    playerNominations_[r]->setObjectName(QStringLiteral("playerNomination%1").arg(r));
    makeLabel(nominationFrame_, QRect(116, top, 48, kRowHeight), text::draftRankCaptions[r], Qt::AlignCenter);
    cpNominations_[r] = makeLabel(nominationFrame_, QRect(168, top, 104, kRowHeight));
    cpNominations_[r]->setObjectName(QStringLiteral("cpNomination%1").arg(r));
  }

  // The confirmed lists; their headers take the team names.
  confirmedFrame_ = new CaptionFrame(client_, text::draftFrameConfirmed, QRect(296, 72, 280, 360));
  confirmedFrame_->setObjectName(QStringLiteral("confirmedFrame"));
  teamHeaders_[3] = makeLabel(confirmedFrame_, QRect(8, 40, 128, 18), {}, Qt::AlignCenter);
  teamHeaders_[2] = makeLabel(confirmedFrame_, QRect(144, 40, 128, 18), {}, Qt::AlignCenter);
  for (int i : {2, 3}) teamHeaders_[i]->setFont(gameFont(gothicFamily, 9, true));
  for (int r = 0; r < 9; ++r) {
    const int top = kRowTop + kRowStep * r;
    playerConfirmed_[r] = makeLabel(confirmedFrame_, QRect(8, top, 128, kRowHeight), {}, Qt::AlignCenter);
    playerConfirmed_[r]->setObjectName(QStringLiteral("playerConfirmed%1").arg(r));
    cpConfirmed_[r] = makeLabel(confirmedFrame_, QRect(144, top, 128, kRowHeight), {}, Qt::AlignCenter);
    cpConfirmed_[r]->setObjectName(QStringLiteral("cpConfirmed%1").arg(r));
  }
  for (int i = 0; i < 4; ++i) teamHeaders_[i]->setObjectName(QStringLiteral("teamHeader%1").arg(i));

  // The characters still free, in roster order, two columns.
  unconfirmedFrame_ = new CaptionFrame(client_, text::draftFrameUnconfirmed, QRect(8, 72, 280, 360));
  // Takes the same rectangle as the nomination frame; the phases that show one do not show the
  // other.
  unconfirmedFrame_->setObjectName(QStringLiteral("unconfirmedFrame"));
  for (int i = 0; i < kRosterSize; ++i) {
    // The first nine characters fill the left column. i = 11 goes to the right one, at x = 148 and
    // y = 72 + 2 * 32 = 136.
    const QRect place(i < 9 ? 24 : 148, kRowTop + kRowStep * (i % 9), 108, kRowHeight);
    unconfirmed_[i] = makeLabel(unconfirmedFrame_, place, characterRoster[i], Qt::AlignCenter);
    unconfirmed_[i]->setObjectName(QStringLiteral("unconfirmed%1").arg(i));
  }

  // Two tickets beside every nomination row: 4440 and 5400 twips from the left.
  for (int t = 0; t < 18; ++t) {
    const int r = t / 2;
    // A child of the client area, because the tickets lie beyond the nomination frame, which ends
    // at x = 8 + 280 = 288.
    auto* ticket = new ClickLabel(client_);
    ticket->setObjectName(QStringLiteral("ticket%1").arg(t));
    // Ticket 7, for example, is the right one of row 3: x = 360 and y = 144 + 96 = 240.
    ticket->setGeometry(t % 2 == 0 ? 296 : 360, 144 + kRowStep * r, 57, kRowHeight);
    ticket->setAlignment(Qt::AlignCenter);
    ticket->setFrameShape(QFrame::Box);
    ticket->setAutoFillBackground(true);
    QPalette palette = ticket->palette();
    palette.setColor(QPalette::Window, kTicketColours[r]);
    palette.setColor(QPalette::WindowText, kText);
    ticket->setPalette(palette);
    ticket->onClick = [this, t] { act([this, t] { draft_.clickTicket(t); }); };
    // Drawn tickets keep their text to the end; the confirmed lists, shown again over the same
    // place after the lottery, cover them.
    ticket->lower();
    tickets_[t] = ticket;
  }

  command1_ = makeButton(client_, text::draftNext, kNextPlace, "command1");
  command2_ = makeButton(client_, text::draftNext, kNextPlace, "command2");
  command4_ = makeButton(client_, text::draftNext, kNextPlace, "command4");
  command3_ = makeButton(client_, text::draftNext, QPoint(64, 120), "command3");
  command5_ = makeButton(client_, text::draftCorrect, QPoint(160, 120), "command5");
  connect(command1_, &QPushButton::clicked, this, [this] { act([this] { draft_.pressNext(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { act([this] { draft_.pressAssignNext(); }); });
  connect(command4_, &QPushButton::clicked, this, [this] { act([this] { draft_.pressLotteryNext(); }); });
  connect(command3_, &QPushButton::clicked, this, [this] { act([this] { draft_.pressNameNext(); }); });
  connect(command5_, &QPushButton::clicked, this, [this] { act([this] { draft_.pressCorrect(); }); });

  text1_ = new QLineEdit(client_);
  text1_->setObjectName(QStringLiteral("text1"));
  text1_->setGeometry(twipsRect(960, 1080, 2535, 375));
  text1_->setFont(gameFont(gothicFamily, 12));
  // The box counts UTF-16 units as boundedTeamName does, so both work with the same limit.
  text1_->setMaxLength(kTeamNameMaxLength);
  text1_->hide();
  // Only the player's own edits count as a change; the rules empty the box themselves.
  connect(text1_, &QLineEdit::textEdited, this,
          [this](const QString& typed) { act([this, typed] { draft_.editTeamName(toUtf8(typed)); }); });

  // Comes last, when the layout holds both the menu bar and the client area.
  setFixedSize(sizeHint());
}

// The one way from the widgets to the rules, so no handler has to refresh the window itself.
template <class F>
void DraftWindow::act(F&& f) {
  // After unload the window lives on until the event loop deletes it; actions that arrive in
  // between are dropped here.
  if (unloading_) return;
  std::forward<F>(f)();
  if (draft_.phase() == DraftPhase::closed) {
    // Set before unload, because hiding the window may itself cause further events.
    unloading_ = true;
    unload(this);
    return;
  }
  refresh();
}

void DraftWindow::refresh() {
  const DraftBoard& board = draft_.board();
  setText(prompt_, draft_.prompt());
  // Asked anew at each refresh, since the answer belongs to the exits and not to the draft's
  // state.
  pastSeasons_->setEnabled(exits_.pastSeasonsAvailable());

  rosterFrame_->setVisible(draft_.rosterFramesShown());
  characterFrame_->setVisible(draft_.rosterFramesShown());
  pickFrame_->setVisible(draft_.rosterFramesShown());
  for (int k = 0; k < kRosterSize; ++k) portraits_[k]->setVisible(draft_.portraitShown(k));
  // -1 is no index into characterProfiles, so before the first hover the frame keeps its caption
  // from build. Afterwards the last profile stays when the pointer leaves a portrait.
  if (draft_.shownCharacter() >= 0) {
    const CharacterProfile& profile = characterProfiles[draft_.shownCharacter()];
    characterFrame_->setCaption(qs(profile.name));
    setText(characterComment_, profile.comment);
    setText(characterTexts_[0], profile.batter);
    setText(characterTexts_[1], profile.pitcher);
  }
  for (int r = 0; r < 9; ++r) setText(pickList_[r], board.pickList[r]);

  nominationFrame_->setVisible(draft_.nominationsShown());
  confirmedFrame_->setVisible(draft_.confirmedShown());
  unconfirmedFrame_->setVisible(draft_.unconfirmedShown());
  for (int i = 0; i < 4; ++i) setText(teamHeaders_[i], board.teamHeaders[i]);
  for (int r = 0; r < 9; ++r) {
    const std::pair<QLabel*, const NominationCell*> cells[] = {{playerNominations_[r], &board.player[r]},
                                                               {cpNominations_[r], &board.cp[r]}};
    for (const auto& [label, cell] : cells) {
      setText(label, cell->name);
      label->setVisible(cell->shown);
      setTextColour(label, cell->marked ? kMarked : kText);
    }
    setText(playerConfirmed_[r], board.playerConfirmed[r]);
    setText(cpConfirmed_[r], board.cpConfirmed[r]);
  }
  for (int i = 0; i < kRosterSize; ++i) unconfirmed_[i]->setVisible(board.unconfirmedShown[i]);
  for (int t = 0; t < 18; ++t) {
    tickets_[t]->setVisible(board.tickets[t] != Ticket::hidden);
    setText(tickets_[t], ticketText(board.tickets[t]));
  }

  command1_->setVisible(draft_.nextShown());
  command2_->setVisible(draft_.assignNextShown());
  command4_->setVisible(draft_.lotteryNextShown());
  command3_->setVisible(draft_.nameNextShown());
  // Saving hides command5_, and the remaining button shifts from 64 to 108; every other phase puts
  // it back.
  command3_->move(draft_.nameNextMoved() ? 108 : 64, 120);
  command5_->setVisible(draft_.correctShown());
  text1_->setVisible(draft_.nameBoxShown());
  text1_->setEnabled(draft_.nameBoxEnabled());
  const QString box = qs(draft_.nameBox());
  // Writing an equal text again would throw the cursor to the end. setText does not emit
  // textEdited, so this cannot lead back into editTeamName.
  if (text1_->text() != box) text1_->setText(box);

  // The focus moves only when the draft asks for a new place; otherwise each hover that refreshes
  // would pull it back. The block stands last because Qt gives no focus to a disabled widget, and
  // text1_ is enabled just above.
  if (draft_.focus() != focusShown_) {
    focusShown_ = draft_.focus();
    giveFocus();
  }
}

void DraftWindow::giveFocus() {
  // DraftFocus::none matches neither test and leaves the focus where it is.
  if (focusShown_ == DraftFocus::nameBox) text1_->setFocus();
  if (focusShown_ == DraftFocus::nameNext) command3_->setFocus();
}

void DraftWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  centreOnScreen(this);
  giveFocus();  // a focus asked for while hidden
}

void DraftWindow::closeEvent(QCloseEvent* event) {
  // Closing from the title bar ends the program as "終了" does; nothing is written.
  event->ignore();
  // The ignored event keeps Qt from closing the window by itself, so the outcome is left to the
  // exits. Once the window is unloading, act drops the call.
  act([this] { draft_.quit(); });
}

}  // namespace dorimba::ui
