/*
 * Shows the formation rules in a fixed-size Qt window and passes input on to them. Every handler
 * follows one path: it calls a rule method, then after(), which redraws all widgets from the
 * rules' state or, once the rules have closed the formation, unloads the window. The link between
 * the two is unloading_, set by the wrapped exits while a rule call is still running. The openers
 * at the end create the window, load it and show it, alone before a match or modal over the match
 * for a pitcher change.
 */
#include "formation/ui/formation_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "common/profiles.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "common/ui/timer.h"
#include "common/ui/windows.h"

namespace dorimba::ui {
namespace {

// The layout in pixels of the window's own scale (the menu bar lies above it).
constexpr QSize kClientSize{588, 350};
constexpr QRect kPrompt{8, 4, 576, 42};
// The team boxes end at 52 + 22 = 74, six pixels above the first row.
constexpr int kTeamBoxTop = 52;
constexpr int kFirstRowTop = 80;
// Rows are two pixels further apart than they are high. The ninth starts at 80 + 8 * 24 = 272 and
// ends at 294, clear of the OK at 320.
constexpr int kRowPitch = 24;  // 360 twips
constexpr int kRowHeight = 22;
// The player's column ends at 4 + 144 = 148 and the CP's at 150 + 144 = 294, just left of the card
// at 298.
constexpr std::array<int, 2> kColumnLeft = {4, 150};  // the player's side, the CP's
constexpr int kColumnWidth = 144;
// Offsets count from the column's left edge: the mark takes the first 21 pixels, the caption
// 22..64 and the name 64..144, which fills the column width exactly. Changing one means changing
// its neighbours.
constexpr int kCaptionOffset = 22;
constexpr int kCaptionWidth = 42;
constexpr int kNameOffset = 64;
constexpr int kNameWidth = 80;
constexpr QRect kOk{48, 320, 81, 25};
constexpr QRect kCard{298, 48, 286, 298};

// Active and inactive get the same colour, so labels do not change when the window loses focus.
// Disabled text is grey whatever colour is passed, which is how barred names show.
void setLabelColours(QLabel* label, std::uint32_t foreBgr) {
  QPalette p = label->palette();
  p.setColor(QPalette::Active, QPalette::WindowText, bgrColor(foreBgr));
  p.setColor(QPalette::Inactive, QPalette::WindowText, bgrColor(foreBgr));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
  label->setPalette(p);
}

// The parent owns the label, so callers may drop the pointer when the caption never changes.
QLabel* makeLabel(QWidget* parent, const QRect& place, const QString& caption, double points,
                  std::uint32_t foreBgr) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(place);
  label->setFont(gameFont(gothicFamily, points));
  setLabelColours(label, foreBgr);
  return label;
}

}  // namespace

// ---- Name labels ----

NameLabel::NameLabel(int slot, QWidget* parent) : QLabel(parent), slot_(slot) { setMouseTracking(true); }

void NameLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void NameLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs press and release of the left button on the same label; releasing outside it
  // cancels.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  // The callback comes last, with pressed_ already cleared, because it can end in the window being
  // unloaded.
  if (click && onClick) onClick(slot_);
}

void NameLabel::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking makes this run on every move, even with no button down, so the handler must
  // bear being called repeatedly for the same slot. Qt sends no mouse events to a disabled label.
  if (onHover) onHover(slot_);
  QLabel::mouseMoveEvent(event);
}

// ---- The window ----

class FormationWindow::Exits final : public FormationExits {
 public:
  // Stands between the rules and the caller's exits so that the window learns of its own closing.
  // Both references must outlive it; the window does, since it owns this object.
  Exits(FormationWindow& window, FormationExits& outer) : window_(window), outer_(outer) {}
  void openMatch() override { outer_.openMatch(); }
  void closeFormation() override {
    // Only a flag is set here because the rules are still inside the call that closes them, and
    // they are a member of this window. The unload waits for after() or load().
    window_.unloading_ = true;
    outer_.closeFormation();
  }
  void endProgram() override { outer_.endProgram(); }

 private:
  FormationWindow& window_;
  FormationExits& outer_;
};

// rules_ takes a reference to *exits_, so exits_ has to be declared before rules_ in the class:
// members are built in declaration order. Nothing is loaded yet; the caller must call load().
FormationWindow::FormationWindow(Session& session, const DataFolder& folder, RandomSource& random, Clock& clock,
                                 Messages& messages, FormationExits& exits, MatchState* match, QWidget* parent)
    : QMainWindow(parent),
      exits_(std::make_unique<Exits>(*this, exits)),
      rules_(session, folder, random, clock, messages, *exits_, match) {
  build();
}

// Defined here, where Exits is a complete type, as the unique_ptr needs that to delete it.
FormationWindow::~FormationWindow() = default;

// Creates every widget once with its place and fixed colours. What depends on the state is left to
// refresh(), so the contents set here last only until the first one.
void FormationWindow::build() {
  setWindowTitle(qs(text::formationCaption));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);

  fileMenu_ = menuBar()->addMenu(qs(text::fileMenu));
  quit_ = fileMenu_->addAction(qs(text::quitItem));
  connect(quit_, &QAction::triggered, this, [this] {
    rules_.quit();
    after();
  });
  recordsMenu_ = menuBar()->addMenu(qs(text::recordsMenu));
  officialRecords_ = recordsMenu_->addAction(qs(text::officialRecordsItem));
  pastSeasons_ = recordsMenu_->addAction(qs(text::pastSeasonsItem));
  connect(officialRecords_, &QAction::triggered, this, [this] {
    // views_ is looked up when the item is chosen, since setRecordsViews() may come after build()
    // or pass null. The team names are likewise those of that moment.
    if (views_) views_->openOfficialRecords(rules_.state().playerTeam, rules_.state().cpTeam);
  });
  connect(pastSeasons_, &QAction::triggered, this, [this] {
    if (views_) views_->openPastSeasons();
  });

  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  client->setAutoFillBackground(true);
  QPalette background = client->palette();
  background.setColor(QPalette::Window, bgrColor(formation_colour::background));
  client->setPalette(background);
  setCentralWidget(client);

  prompt_ = makeLabel(client, kPrompt, qs(text::formationPromptDesign), 12, formation_colour::prompt);
  prompt_->setWordWrap(true);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  for (int side = 0; side < 2; ++side) {
    const int left = kColumnLeft[side];
    QLabel* box = makeLabel(client, QRect(left, kTeamBoxTop, kColumnWidth, kRowHeight), {}, 10, 0x000000);
    box->setFont(gameFont(gothicFamily, 10, true));
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, bgrColor(formation_colour::teamBox));
    box->setPalette(p);
    (side == 0 ? playerTeam_ : cpTeam_) = box;

    for (int row = 0; row < kSlotsPerSide; ++row) {
      // Side 1, row 4 gives slot 1 * 9 + 4 = 13, the numbering the rules use. Marks, captions and
      // names all share this index.
      const int slot = side * kSlotsPerSide + row;
      const int top = kFirstRowTop + row * kRowPitch;
      auto* mark = new QLabel(client);
      // Centres the 13-pixel mark in the row: (22 - 13) / 2 is 4 in whole numbers, so row 0 has
      // its mark at 84.
      mark->setGeometry(left, top + (kRowHeight - 13) / 2, 21, 13);
      mark->setPixmap(ui::pitcherMark());
      mark->hide();
      marks_[slot] = mark;
      captions_[slot] = makeLabel(client, QRect(left + kCaptionOffset, top, kCaptionWidth, kRowHeight),
                                  qs(text::orderCaptions[row]), 10, formation_colour::nameNormal);
      auto* name = new NameLabel(slot, client);
      name->setGeometry(left + kNameOffset, top, kNameWidth, kRowHeight);
      // The label passes its own slot, so this handler captures no loop variable.
      name->onClick = [this](int s) {
        rules_.clickName(s);
        after();
      };
      name->onHover = [this](int s) {
        rules_.hoverName(s);
        after();
      };
      names_[slot] = name;
    }
  }

  ok_ = new QPushButton(qs(text::okCaption), client);
  ok_->setGeometry(kOk);
  ok_->setMouseTracking(true);
  // A push button has no signal for pointer moves, so eventFilter() watches for them. Tracking is
  // needed too, or moves would arrive only with a button held.
  ok_->installEventFilter(this);
  connect(ok_, &QPushButton::clicked, this, [this] {
    rules_.pressOk();
    after();
  });
  changeOk_ = new QPushButton(qs(text::okCaption), client);
  // Both OKs share one rectangle. This works because the rules never make both visible at once.
  changeOk_->setGeometry(kOk);
  changeOk_->hide();
  connect(changeOk_, &QPushButton::clicked, this, [this] {
    rules_.pressChangeOk();
    after();
  });

  card_ = new QFrame(client);
  card_->setGeometry(kCard);
  card_->setAutoFillBackground(true);
  card_->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette cardPalette = card_->palette();
  cardPalette.setColor(QPalette::Window, bgrColor(formation_colour::card));
  card_->setPalette(cardPalette);
  makeLabel(card_, QRect(6, 2, 200, 16), qs(text::profileCardCaption), 9.75, 0x000000);
  cardPortrait_ = new QLabel(card_);
  cardPortrait_->setGeometry(8, 22, 45, 45);
  // The blank picture stays until the pointer first reaches an enabled name.
  cardPortrait_->setPixmap(blankPortrait());
  cardName_ = makeLabel(card_, QRect(62, 24, 160, 20), {}, 12, 0x000000);
  cardSex_ = makeLabel(card_, QRect(62, 46, 60, 18), {}, 10, 0x000000);
  cardComment_ = makeLabel(card_, QRect(8, 74, 270, 36), {}, 10, 0x000000);
  cardComment_->setWordWrap(true);
  cardComment_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  makeLabel(card_, QRect(8, 114, 56, 18), qs(text::batterCaption), 10, 0x000000);
  cardBatter_ = makeLabel(card_, QRect(64, 114, 214, 84), {}, 10, 0x000000);
  makeLabel(card_, QRect(8, 204, 56, 18), qs(text::pitcherCaption), 10, 0x000000);
  cardPitcher_ = makeLabel(card_, QRect(64, 204, 214, 88), {}, 10, 0x000000);
  for (QLabel* text : {cardBatter_, cardPitcher_}) {
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  // The timer only delivers ticks; the rules decide when two seconds have passed. refresh()
  // switches it on and off.
  cpChangeTimer_ = new Timer(1000, [this] {
    rules_.tick();
    after();
  }, this);

  adjustSize();
  // Comes last, because the size hint depends on the menus and the central widget being in place.
  setFixedSize(sizeHint());
}

// A change that cannot be loaded closes itself inside rules_.load(), before any handler could call
// after(), so the flag is checked here too. When this returns false for a change, the caller must
// not use the window again.
bool FormationWindow::load() {
  const bool ok = rules_.load();
  refresh();
  centreOnScreen(this);
  if (unloading_) unload(this);
  return ok;
}

void FormationWindow::setRecordsViews(FormationRecordsViews* views) {
  views_ = views;
  // Whether the records items are enabled depends on views_, so the menus are redrawn at once.
  refresh();
}

void FormationWindow::setPrompt(std::string_view text, int points, bool centred) {
  rules_.setPrompt(text, points, centred);
  refresh();
}

// Must follow every rule call made by a handler. Once the formation has closed, the timer is
// stopped first so that no tick reaches a window being unloaded, and the refresh is skipped.
void FormationWindow::after() {
  if (unloading_) {
    cpChangeTimer_->setEnabled(false);
    unload(this);
    return;
  }
  refresh();
}

// Copies the whole state to the widgets each time instead of tracking changes. A new state field
// that should be seen needs its line here, and a widget changed elsewhere is overwritten at the
// next call.
void FormationWindow::refresh() {
  const FormationState& s = rules_.state();
  prompt_->setText(qs(s.prompt.text));
  prompt_->setFont(gameFont(gothicFamily, s.prompt.fontSize));
  prompt_->setAlignment((s.prompt.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);

  playerTeam_->setText(qs(s.playerTeam));
  cpTeam_->setText(qs(s.cpTeam));
  playerTeam_->setEnabled(s.playerTeamEnabled);
  cpTeam_->setEnabled(s.cpTeamEnabled);
  for (int slot = 0; slot < kSlots; ++slot) {
    NameLabel* name = names_[slot];
    name->setText(qs(s.names[slot]));
    name->setFont(gameFont(gothicFamily, s.looks[slot].fontSize));
    setLabelColours(name, s.looks[slot].colour);
    name->setEnabled(s.nameEnabled[slot]);
    captions_[slot]->setEnabled(s.nameEnabled[slot]);
    marks_[slot]->setVisible(s.pitcherMarks[slot]);
  }

  ok_->setVisible(s.okVisible);
  ok_->setEnabled(s.okEnabled);
  changeOk_->setVisible(s.changeOkVisible);

  // Row -1 would be no valid index into the profiles, so the card is left as it is.
  if (s.cardRow >= 0) {
    const CharacterProfile& p = characterProfiles[s.cardRow];
    cardPortrait_->setPixmap(portrait(s.cardRow));
    cardName_->setText(qs(p.name));
    cardSex_->setText(qs(p.sex));
    cardComment_->setText(qs(p.comment));
    cardBatter_->setText(qs(p.batter));
    cardPitcher_->setText(qs(p.pitcher));
  }

  fileMenu_->menuAction()->setEnabled(s.fileMenuEnabled);
  recordsMenu_->menuAction()->setEnabled(s.recordsMenuEnabled);
  // Two conditions apply: there must be views to open, and practice turns the official records
  // off. The past seasons below need only the views.
  officialRecords_->setEnabled(views_ && s.officialRecordsEnabled);
  pastSeasons_->setEnabled(views_ != nullptr);

  cpChangeTimer_->setEnabled(s.cpChangeTimerOn);
}

// The event is passed on afterwards, so the button still gets its own move handling.
bool FormationWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ok_ && event->type() == QEvent::MouseMove) {
    rules_.hoverOk();
    after();
  }
  return QMainWindow::eventFilter(watched, event);
}

void FormationWindow::closeEvent(QCloseEvent* event) {
  // A change always ends by its OK or its timer; before a match the close is "終了".
  event->ignore();
  // Once the formation has closed, a further close request must not start a second unload through
  // after().
  if (unloading_) return;
  rules_.closeRequested();
  after();
}

// The mode is stored in the session before load(), which reads it from there. The result of load()
// is not needed: a failure has already shown its notice, and the window must still appear so the
// user can quit.
FormationWindow* openFormationBeforeMatch(Session& session, const DataFolder& folder, RandomSource& random,
                                          Clock& clock, Messages& messages, FormationExits& exits,
                                          FormationRecordsViews* views, QWidget* current) {
  session.formationMode = FormationMode::beforeMatch;
  auto* window = new FormationWindow(session, folder, random, clock, messages, exits);
  window->setRecordsViews(views);
  window->load();  // a file it cannot read leaves it open with only "終了"
  showThenUnload(window, current);
  return window;
}

// ---- The match's pitcher changes ----

FormationPitcherChanger::FormationPitcherChanger(Session& session, const DataFolder& folder, RandomSource& random,
                                                 Clock& clock, Messages& messages, MatchState& match,
                                                 FormationExits& exits, QWidget* matchWindow,
                                                 FormationRecordsViews* views)
    : session_(session),
      folder_(folder),
      random_(random),
      clock_(clock),
      messages_(messages),
      match_(match),
      exits_(exits),
      matchWindow_(matchWindow),
      views_(views) {}

// The session's formationMode must already name the change, as load() takes the side from it and
// nothing here sets it. The window gets the running match, which both change modes work on.
void FormationPitcherChanger::open(std::string_view prompt, int points) {
  auto* window = new FormationWindow(session_, folder_, random_, clock_, messages_, exits_, &match_, matchWindow_);
  window->setWindowFlag(Qt::Window);
  window->setRecordsViews(views_);
  if (!window->load()) return;  // its notice is shown and it has unloaded itself
  // Set only after load(), which would otherwise replace it with the default prompt.
  window->setPrompt(prompt, points, true);
  window->changeOkButton()->setFocus();
  showModal(window);
}

// The two changes differ here only in prompt and font size; everything else follows from the mode.
void FormationPitcherChanger::changePlayerPitcher() { open(text::playerPitcherChangePrompt, 20); }

void FormationPitcherChanger::changeCpPitcher() { open(text::cpPitcherChangePrompt, 18); }

}  // namespace dorimba::ui
