/*
 * Shows a running match in a fixed-size Qt window and turns clicks into calls on the match
 * machine, which holds the state of play. A timer tick or a click that touches the match calls the
 * machine and then after(), which copies the wanted timers and the state onto the widgets; the
 * gauge tick is the exception and updates just its bars. Once the machine reports the match handed
 * off, after() stops the timers, shows the result and unloads the window. Open menus, hover tips
 * and lit buttons are kept in the widgets' own colours, pictures and visibility, not in the match
 * state. The constructor makes the widgets; load() then opens the machine and shows the first
 * state.
 */
#include "match/ui/match_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <utility>

#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "common/ui/timer.h"
#include "common/ui/windows.h"

namespace dorimba::ui {
namespace {

// ---- Places in pixels of the client area ----
constexpr QSize kClientSize{572, 425};
// Five pixels wider than the 572 of the client area; the window cuts off the rest.
constexpr QRect kStrip{0, 0, 577, 17};
constexpr std::array<QRect, 3> kHeaders = {QRect{0, 0, 57, 17}, QRect{72, 0, 33, 17}, QRect{112, 0, 41, 17}};
// The items are placed in the window, not in the strip, and share the left edge of their header.
// Rows are 16 apart but 17 high, so neighbours overlap by one pixel.
constexpr QRect kSaveItem{0, 16, 49, 17};
constexpr QRect kEndItem{0, 32, 49, 17};
constexpr QRect kOfficialItem{72, 16, 97, 17};
constexpr QRect kPastItem{72, 32, 97, 17};
constexpr QRect kPracticeItem{72, 48, 97, 17};
constexpr QRect kReadMeItem{112, 16, 153, 17};

constexpr QRect kTopRowName{136, 24, 137, 17};
constexpr QRect kBottomRowName{136, 40, 137, 17};
constexpr int kInningLeft = 272;
// One less than the cell's width, so neighbouring cells share a border line. The ninth inning
// starts at 272 + 8 * 16 = 400 and ends before the totals at 424.
constexpr int kInningPitch = 16;
constexpr QSize kInningCell{17, 17};
constexpr QRect kTopTotal{424, 24, 25, 17};
constexpr QRect kBottomTotal{424, 40, 25, 17};
constexpr QRect kPlayerTeamName{8, 72, 145, 17};
constexpr QRect kCpTeamName{416, 72, 145, 17};
constexpr QPoint kPlayerRoleCaption{8, 104};
constexpr QPoint kCpRoleCaption{416, 104};
constexpr QRect kPlayerPanel{8, 128, 153, 217};
constexpr QRect kCpPanel{416, 128, 153, 217};
constexpr QRect kInningCaption{256, 168, 57, 17};
// First, second, third base.
constexpr std::array<QPoint, 3> kBases = {QPoint{344, 168}, QPoint{264, 112}, QPoint{184, 168}};
constexpr std::array<QPoint, 3> kCountLetters = {QPoint{256, 192}, QPoint{256, 208}, QPoint{256, 224}};
constexpr QSize kCountLetterSize{16, 16};
// Strikes 0, 1; balls 2, 3, 4; outs 5, 6.
constexpr std::array<QPoint, kCountLamps> kLamps = {QPoint{272, 192}, QPoint{288, 192}, QPoint{272, 208},
                                                   QPoint{288, 208}, QPoint{304, 208}, QPoint{272, 224},
                                                   QPoint{288, 224}};
constexpr QPoint kBanner{168, 72};
constexpr QRect kRollBox{168, 104, 241, 137};
constexpr QRect kRolledDie{199, 96, 32, 32};  // inside the roll box
constexpr QRect kGaugeBox{240, 240, 95, 113};
constexpr QRect kGaugeCaption{0, 8, 95, 17};  // inside the gauge box
constexpr int kBarLeft = 32;                  // 480 twips
constexpr int kTopBarTop = 32;                // bar 9
// One less than the bar's height of 9, so stacked bars share their outlines.
constexpr int kBarPitch = 8;                  // 120 twips
constexpr QSize kBarSize{33, 9};              // 495 x 135 twips
constexpr QPoint kStrategyPanel{96, 352};
constexpr QSize kStrategyPanelSize{385, 65};
constexpr QPoint kStrategyCaption{120, 40};
constexpr int kButtonTop = 8;
// Batting 慎重に, 積極的に, バント, 盗 塁; fielding 積極的に, 体力温存, 走者警戒, 投手交代.
constexpr std::array<int, 4> kBattingLefts = {112, 24, 200, 288};
constexpr std::array<int, 4> kFieldingLefts = {16, 104, 200, 296};
constexpr QRect kRequestPad{160, 352, 249, 65};
constexpr int kDieButtonLeft = 8;
constexpr int kDieButtonPitch = 40;
constexpr QPoint kRequestCaption{8, 44};
constexpr QPoint kPlayBall{80, 72};
constexpr QSize kPlayBallSize{433, 57};
constexpr QPoint kEndBanner{104, 48};

// Inside a panel.
constexpr QRect kPortrait{8, 16, 45, 45};
constexpr int kFigureCaptionLeft = 56;
constexpr int kFigureLeft = 112;
constexpr std::array<int, 3> kFigureTops = {16, 32, 48};
constexpr QSize kFigureCaptionSize{57, 17};
constexpr QSize kFigureSize{33, 17};
constexpr int kFaceIconLeft = 8;
constexpr int kFaceTextLeft = 32;
constexpr int kFaceTop = 72;
constexpr int kFacePitch = 24;
constexpr QSize kFaceTextSize{113, 17};
constexpr QPoint kPanelCaption{8, 0};
constexpr int kPanelBorderTop = 8;
// The portrait tip lies 130 twips under the portrait; the runner tip 10 px under and left.
constexpr int kPortraitTipGap = 130 / 15;
constexpr int kRunnerTipOffset = 10;

// ---- Colours ----
const QColor kGreen(0, 128, 0);
const QColor kLightGrey(192, 192, 192);
const QColor kButtonFace(192, 192, 192);
const QColor kButtonText(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kLightCyan(128, 255, 255);
const QColor kPaleCyan(192, 255, 255);
const QColor kDarkBlue(0, 0, 64);
const QColor kMagenta(255, 0, 255);
const QColor kPink(255, 128, 255);
const QColor kGreyed(128, 128, 128);

// ---- Fonts ----
constexpr double kWindowPoints = 9.75;
constexpr double kCaptionPoints = 12;
constexpr double kBannerPoints = 20.25;
constexpr double kStrategyCaptionPoints = 11.25;
constexpr double kBigBannerPoints = 48;
constexpr double kFacePoints = 10;
constexpr double kRolledFacePoints = 12;

QFont windowFont(double points, bool bold = false, bool italic = false) {
  QFont f = gameFont(gothicFamily, points, bold);
  f.setItalic(italic);
  return f;
}

// Background and text colour; a null background leaves the label transparent.
void paint(QWidget* w, const QColor& background, const QColor& text) {
  // Starts from the widget's current palette, so roles not set here keep their colours.
  QPalette p = w->palette();
  if (background.isValid()) {
    p.setColor(QPalette::Window, background);
    w->setAutoFillBackground(true);
  } else {
    // The palette's old Window colour stays behind although it is no longer drawn. background()
    // would still report it, so callers that want to keep a label transparent must ask
    // autoFillBackground() first, as setTextColour() does.
    w->setAutoFillBackground(false);
  }
  // Both groups get the same colour, so the text does not change when the window loses the focus;
  // a disabled label turns grey by itself.
  for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, text);
  p.setColor(QPalette::Disabled, QPalette::WindowText, kGreyed);
  w->setPalette(p);
}

// The palette doubles as the record of a label's look: highlight(), normal() and isHighlighted()
// read it back instead of keeping flags.
QColor background(const QLabel* l) { return l->palette().color(QPalette::Window); }
// Reads the active group, so a disabled label reports the colour it was given and not the grey it
// is drawn in.
QColor textColour(const QLabel* l) { return l->palette().color(QPalette::Active, QPalette::WindowText); }

void bordered(QLabel* l) {
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
}

// A plain control: the pointer over it does nothing, and nothing below it hears of it.
template <typename W>
W* plain(W* w) {
  w->setAttribute(Qt::WA_NoMousePropagation);
  return w;
}

QLabel* label(QWidget* parent, const QRect& place, std::string_view caption = {}) {
  // The parent owns the label, as with the other widgets made here, so nothing in this code
  // deletes them.
  auto* l = plain(new QLabel(qs(caption), parent));
  l->setGeometry(place);
  return l;
}

// Words centred in their box by their ink (their outline's bounds, slant included). The opening
// banner's 48-pt line is taller than its box: centred by the line, its letters lose their tops.
// Where even the letters stand taller than the box, as the installed face's do by a few pixels,
// they are drawn just small enough to show whole, their softened edges too.
class InkCentredLabel final : public QLabel {
 public:
  InkCentredLabel(std::string_view caption, QWidget* parent) : QLabel(qs(caption), parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainterPath outline;
    // The text is laid out with its baseline starting at (0, 0), so the ink's rectangle is
    // relative to the same point that drawText() takes below.
    outline.addText(0, 0, font(), text());
    const QRectF ink = outline.boundingRect();
    // Empty or blank text has no outline; leaving here also keeps the divisions below from
    // dividing by zero.
    if (ink.isEmpty()) return;
    // Keeps two pixels free on each side for the softened edges. In the 433 x 57 box, ink 66.25
    // pixels high gives (57 - 4) / 66.25 = 0.8, if the width does not ask for less.
    const qreal room = std::min((width() - 4) / ink.width(), (height() - 4) / ink.height());
    // Capped at 1: words that fit are drawn at their own size and not blown up to fill the box.
    const qreal scale = std::min<qreal>(1.0, room);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The origin moves to the middle of the box before the scaling, so the words shrink around
    // that middle. In the other order the shift itself would be scaled and the words would sit off
    // centre.
    painter.translate(QRectF(rect()).center());
    painter.scale(scale, scale);
    // Starting at minus the ink's centre brings that centre onto the origin, whatever the font's
    // line height and side bearings are.
    painter.drawText(-ink.center(), text());
  }
};

// refresh() runs after nearly each event and passes every text again; an unchanged one is left
// alone here to spare the label a new layout and repaint.
void setText(QLabel* l, std::string_view text) {
  const QString t = qs(text);
  if (l->text() != t) l->setText(t);
}

void setPicture(QLabel* l, const QPixmap& picture) {
  // Cache keys compare identity, not pixels: copies of one pixmap share a key, while the same
  // picture built afresh has a new one and is set again. That costs a repaint but shows nothing
  // wrong.
  if (l->pixmap().cacheKey() != picture.cacheKey()) l->setPixmap(picture);
}

void setFontIfChanged(QLabel* l, const QFont& f) {
  if (l->font() != f) l->setFont(f);
}

void setTextColour(QLabel* l, const QColor& colour) {
  // paint() sets background and text together, so the present background is handed back to it; a
  // transparent label passes the null colour, or it would become filled.
  if (textColour(l) != colour) paint(l, l->autoFillBackground() ? background(l) : QColor(), colour);
}

// The menu colours change only when they change something: pointer moves come in streams.
void highlight(QLabel* l) {
  // The background tells whether a label is lit, for navy is given to menu labels here and nowhere
  // else.
  if (background(l) != kNavy) paint(l, kNavy, kWhite);
}
void normal(QLabel* l) {
  // Tests the text colour: a lit label has white text and so differs from the plain black.
  if (textColour(l) != kButtonText) paint(l, kButtonFace, kButtonText);
}

// Index k means the same button in the pictures, the strategies, the left edges and the button
// array. A button that moves must move in all of them.
constexpr std::array<StrategyPicture, 4> kBattingPictures = {StrategyPicture::careful, StrategyPicture::aggressive,
                                                           StrategyPicture::bunt, StrategyPicture::steal};
// One entry longer than kFieldingStrategies: the last button changes the pitcher, which is no
// strategy and has its own click handler.
constexpr std::array<StrategyPicture, 4> kFieldingPictures = {
    StrategyPicture::aggressive, StrategyPicture::saveStamina, StrategyPicture::watchRunners,
    StrategyPicture::pitcherChange};
constexpr std::array<BattingStrategy, 4> kBattingStrategies = {BattingStrategy::careful, BattingStrategy::aggressive,
                                                             BattingStrategy::bunt, BattingStrategy::steal};
constexpr std::array<FieldingStrategy, 3> kFieldingStrategies = {
    FieldingStrategy::aggressive, FieldingStrategy::conserve, FieldingStrategy::watchRunners};

// The rules join a tip's lines with a lone carriage return; a label breaks lines at line feeds.
QString tipText(const std::string& text) {
  QString t = qs(text);
  // Each carriage return becomes one line feed, so the lines must be joined by the return alone; a
  // return with a line feed would give two breaks.
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

QColor cellColour(CellColour c) {
  switch (c) {
    case CellColour::red: return kRed;
    case CellColour::black: return kBlack;
    case CellColour::windowText: break;
  }
  // Asked at each call, not kept in a constant like the colours above.
  return systemWindowText();
}

// Maps a lamp's index to its count: 0 and 1 are strikes, 2 to 4 balls, 5 and 6 outs.
int lampPicturesRow(int k) { return k < 2 ? 0 : k < 5 ? 1 : 2; }

}  // namespace

// ---- HotLabel ----

HotLabel::HotLabel(QWidget* parent) : QLabel(parent) {
  // Without tracking, Qt reports moves only while a button is held, and hovering would do nothing.
  setMouseTracking(true);
  // A move over this label does not reach its parent. A label that should close menus or hide tips
  // therefore needs its own onMove.
  setAttribute(Qt::WA_NoMousePropagation);
}

void HotLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (onMove) onMove();
}

void HotLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // The left button alone arms a click, but onPress below runs for any button. Qt's default
  // handling of a double click also comes through here, so the second of two quick presses counts
  // as a press of its own.
  if (event->button() == Qt::LeftButton) pressed_ = true;
  if (onPress) onPress();
}

void HotLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Qt sends the release to the label that was pressed even when the pointer has left it, so the
  // position is checked: dragging off the label before letting go cancels the click.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the handler runs, because a handler may open another window or take this one
  // down; nothing of the label is touched after it.
  pressed_ = false;
  if (click && onClick) onClick();
}

// ---- The machine's pitcher changes, opened over this window ----

class MatchWindow::Changer final : public PitcherChanger {
 public:
  // Links the machine, which knows nothing of windows, with the opener, which needs a parent
  // window. It keeps references, so both must outlive it.
  Changer(PitcherChangeOpener& opener, MatchWindow& window) : opener_(opener), window_(window) {}
  void changePlayerPitcher() override { opener_.openPlayerChange(match(), &window_); }
  void changeCpPitcher() override { opener_.openCpChange(match(), &window_); }

 private:
  // Fetched anew for each change, so the opener works on the machine's own state and not on a
  // copy.
  MatchState& match() { return window_.machine_.stateForPitcherChange(); }
  PitcherChangeOpener& opener_;
  MatchWindow& window_;
};

// ---- The window ----

MatchWindow::MatchWindow(MatchWindowCollaborators c, QWidget* parent)
    : QWidget(parent),
      changer_(std::make_unique<Changer>(c.pitcherChanges, *this)),
      c_(std::move(c)),
      machine_(MatchCollaborators{c_.session, c_.folder, c_.random, c_.messages, c_.clock, c_.faces, *changer_,
                                  c_.markLeaders}) {
  // machine_ is built from c_ and *changer_, so both members must be constructed before it. C++
  // takes that order from their declarations in the class, not from the initialiser list.
  setWindowTitle(qs(text::programTitle));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientSize);
  setFont(windowFont(kWindowPoints));
  paint(this, kGreen, kBlack);
  // Lets bare field report moves without a held button; mouseMoveEvent() needs them to close menus
  // and hide tips.
  setMouseTracking(true);

  // The index is a contract: syncTimers() lists the wanted timers in this same order, and
  // tickGauge() reaches its own as number 4.
  timers_[0] = new Timer(kIntroIntervalMs, [this] { tickIntro(); }, this);
  timers_[1] = new Timer(kRollIntervalMs, [this] { tickRoll(); }, this);
  timers_[2] = new Timer(kPauseIntervalMs, [this] { tickPause(); }, this);
  timers_[3] = new Timer(kSideChangeIntervalMs, [this] { tickSideChange(); }, this);
  timers_[4] = new Timer(kGaugeStepMs, [this] { tickGauge(); }, this);
  timers_[5] = new Timer(kGameOverIntervalMs, [this] { tickGameOver(); }, this);
  // Last, but before load() can be called: refresh() uses the widgets without checking for null.
  build();
}

// Defined here, where Changer is a complete type; the unique_ptr that holds it could not delete it
// from the header.
MatchWindow::~MatchWindow() = default;

bool MatchWindow::load() {
  // On failure the window is left as built, with no state shown and no timer set; the caller has
  // to look at the result.
  if (!machine_.open()) return false;
  centreOnScreen(this);
  // Puts the opening state on the widgets and starts the timers it asks for.
  after();
  return true;
}

void MatchWindow::build() {
  // The order of these calls is the stacking order, since a later child lies over an earlier one.
  buildField();
  buildPanels();
  buildStrategyPanels();
  buildMenu();  // last: the open menus lie over everything
  // Tips 0 and 1 are children of the side panels and rise within those. Tip 2 is a child of the
  // window and comes to lie over the strategy panels and even the menus, which were made after it.
  for (QLabel* tip : tips_) tip->raise();
}

void MatchWindow::buildMenu() {
  strip_ = new HotLabel(this);
  strip_->setGeometry(kStrip);
  paint(strip_, kLightGrey, kButtonText);
  strip_->onMove = [this] { closeMenus(); };

  const std::array<std::string_view, 3> headerCaptions = {text::matchFileHeader, text::matchRecordsHeader,
                                                          text::matchHelpHeader};
  for (int m = 0; m < 3; ++m) {
    // Headers are children of the strip. As the strip starts at (0, 0), their places are also
    // right as window coordinates.
    auto* h = new HotLabel(strip_);
    h->setGeometry(kHeaders[m]);
    h->setText(qs(headerCaptions[m]));
    paint(h, kButtonFace, kButtonText);
    // Menus open by hovering alone; a click on a header just tidies up the other menus.
    h->onMove = [this, m] { openMenu(m); };
    h->onClick = [this, m] { headerClicked(m); };
    headers_[m] = h;
  }

  auto item = [this](int menu, const QRect& place, std::string_view caption) {
    // A child of the window, because the strip is 17 pixels high and would clip an item hanging
    // below it.
    auto* i = new HotLabel(this);
    i->setGeometry(place);
    i->setText(qs(caption));
    paint(i, kButtonFace, kButtonText);
    // A child that is not hidden explicitly would appear together with the window when it is first
    // shown.
    i->hide();
    i->onMove = [this, i] { itemHovered(i); };
    // Kept per menu, so that opening, closing and highlighting can treat a menu as a whole.
    items_[menu].push_back(i);
    return i;
  };
  saveItem_ = item(0, kSaveItem, text::matchSaveItem);
  endItem_ = item(0, kEndItem, text::matchEndItem);
  officialItem_ = item(1, kOfficialItem, text::matchOfficialRecordsItem);
  pastItem_ = item(1, kPastItem, text::matchPastSeasonsItem);
  practiceItem_ = item(1, kPracticeItem, text::matchPracticeRecordsItem);
  readMeItem_ = item(2, kReadMeItem, text::matchReadMeItem);
  // Stays off until the first refresh() takes the setting from the state.
  saveItem_->setEnabled(false);

  saveItem_->onClick = [this] {
    machine_.clickSave();
    after();
  };
  // The end of the program at once: no question, nothing saved.
  endItem_->onClick = [this] { c_.exits.quit(); };
  // The numbers 0, 1 and 2 are openRecordsView()'s own code for the three views.
  officialItem_->onClick = [this] { openRecordsView(0); };
  pastItem_->onClick = [this] { openRecordsView(1); };
  practiceItem_->onClick = [this] { openRecordsView(2); };
  // " Read Me.txtを読んでね" only names the file.
}

void MatchWindow::buildField() {
  // Makes a cell and files it under its index in the state's scoreboard, so refresh() can fill the
  // board in one loop. Pointer moves do not pass through to the window, so each cell closes the
  // menus itself.
  auto boardCell = [this](int k, const QRect& place, Qt::Alignment align) {
    auto* l = new HotLabel(this);
    l->setGeometry(place);
    l->setAlignment(align);
    l->onMove = [this] { closeMenus(); };
    board_[k] = l;
    return l;
  };
  // The line score stands on the system's window colour, not on the field's green.
  for (int k : {cell::topRowName, cell::bottomRowName}) {
    QLabel* l = boardCell(k, k == cell::topRowName ? kTopRowName : kBottomRowName, Qt::AlignLeft | Qt::AlignVCenter);
    bordered(l);
    paint(l, systemWindowBackground(), systemWindowText());
  }
  for (int i = 0; i < 9; ++i) {
    for (int row = 0; row < 2; ++row) {
      // Counts on the nine innings of a row having consecutive indexes. For i = 8 in the lower row
      // this is bottomInning1 + 8, placed at x 400, y 40.
      const int k = (row == 0 ? cell::topInning1 : cell::bottomInning1) + i;
      QLabel* l = boardCell(k, QRect(QPoint(kInningLeft + kInningPitch * i, row == 0 ? 24 : 40), kInningCell),
                            Qt::AlignCenter);
      bordered(l);
      paint(l, systemWindowBackground(), kRed);
    }
  }
  for (int k : {cell::topTotal, cell::bottomTotal}) {
    QLabel* l = boardCell(k, k == cell::topTotal ? kTopTotal : kBottomTotal, Qt::AlignCenter);
    bordered(l);
    paint(l, systemWindowBackground(), systemWindowText());
  }
  for (int k : {cell::playerTeamName, cell::cpTeamName}) {
    QLabel* l = boardCell(k, k == cell::playerTeamName ? kPlayerTeamName : kCpTeamName, Qt::AlignCenter);
    bordered(l);
    paint(l, kLightCyan, kDarkBlue);
    l->setFont(windowFont(kWindowPoints, true));
  }
  for (int k : {cell::playerRoleCaption, cell::cpRoleCaption}) {
    // The 1 x 1 size is a placeholder: refresh() fits the label to its text, and just the corner
    // counts here.
    QLabel* l = boardCell(k, QRect(k == cell::playerRoleCaption ? kPlayerRoleCaption : kCpRoleCaption, QSize(1, 1)),
                          Qt::AlignLeft | Qt::AlignVCenter);
    paint(l, kBlue, kLightYellow);
    l->setFont(windowFont(kCaptionPoints));
  }
  {
    QLabel* l = boardCell(cell::inningCaption, kInningCaption, Qt::AlignCenter);
    bordered(l);
    paint(l, kYellow, kBlue);
  }

  for (int b = 0; b < 3; ++b) {
    runners_[b] = new HotLabel(this);
    runners_[b]->setGeometry(QRect(kBases[b], kPortraitSize));
    runners_[b]->setPixmap(portrait(kEmptyBasePicture));
    // The array holds plain QLabel pointers, so the cast is needed to reach the handler; it is
    // valid because the object was made as a HotLabel just above.
    static_cast<HotLabel*>(runners_[b])->onMove = [this, b] { showRunnerTip(b); };
  }
  const std::array<std::string_view, 3> letters = {text::strikeLetter, text::ballLetter, text::outLetter};
  for (int r = 0; r < 3; ++r) {
    countLetters_[r] = label(this, QRect(kCountLetters[r], kCountLetterSize), letters[r]);
    countLetters_[r]->setFont(windowFont(kWindowPoints, true));
    paint(countLetters_[r], QColor(), kPaleCyan);
  }
  constexpr std::array<LampKind, 3> kinds = {LampKind::strike, LampKind::ball, LampKind::out};
  for (int k = 0; k < kCountLamps; ++k) {
    lamps_[k] = label(this, QRect(kLamps[k], kLampSize));
    // The picture is set once; from then on refresh() just shows or hides the lamp.
    lamps_[k]->setPixmap(lamp(kinds[lampPicturesRow(k)], true));
    lamps_[k]->hide();
  }

  banner_ = label(this, QRect(kBanner, QSize(1, 1)));
  banner_->setFont(windowFont(kBannerPoints, true, true));
  banner_->setAlignment(Qt::AlignCenter);
  paint(banner_, kBlack, kYellow);
  banner_->hide();

  rollBox_ = label(this, kRollBox);
  paint(rollBox_, kWhite, kBlack);
  rollBox_->hide();
  // A child of the roll box: its place counts from the box's corner, and it cannot be seen while
  // the box is hidden.
  rolledDie_ = new QLabel(rollBox_);
  rolledDie_->setGeometry(kRolledDie);
  rolledDie_->hide();

  gaugeBox_ = plain(new QFrame(this));
  gaugeBox_->setGeometry(kGaugeBox);
  paint(gaugeBox_, kBlack, kWhite);
  auto* gaugeCaption = new QLabel(qs(text::gaugeCaption), gaugeBox_);
  gaugeCaption->setGeometry(kGaugeCaption);
  gaugeCaption->setAlignment(Qt::AlignCenter);
  paint(gaugeCaption, QColor(), kWhite);
  for (int k = 0; k < kGaugeBars; ++k) {
    bars_[k] = new QLabel(gaugeBox_);
    // Bars are numbered from the bottom up while y grows downwards, hence the reversed index. The
    // last bar gets y 32, and each bar below it lies 8 further down.
    bars_[k]->setGeometry(QRect(QPoint(kBarLeft, kTopBarTop + kBarPitch * (kGaugeBars - 1 - k)), kBarSize));
    paint(bars_[k], kRed, kRed);
    bars_[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    bars_[k]->hide();
  }
  gaugeBox_->hide();

  // The type centres the words by their ink, so no alignment is set on it.
  playBall_ = plain(new InkCentredLabel(text::playBall, this));
  playBall_->setGeometry(QRect(kPlayBall, kPlayBallSize));
  playBall_->setFont(windowFont(kBigBannerPoints, false, true));
  paint(playBall_, QColor(), kPink);
  playBall_->hide();

  endBanner_ = label(this, QRect(kEndBanner, QSize(1, 1)), text::gameOverBanner);
  endBanner_->setFont(windowFont(kBigBannerPoints, false, true));
  paint(endBanner_, QColor(), kPink);
  endBanner_->adjustSize();
  endBanner_->hide();
}

void MatchWindow::buildPanels() {
  // Both sides are built by the same steps; the flag picks the places and the members that keep
  // the widgets.
  for (bool player : {true, false}) {
    auto* panel = new HotLabel(this);
    panel->setGeometry(player ? kPlayerPanel : kCpPanel);
    paint(panel, kLightYellow, kBlack);
    auto* border = new QFrame(panel);
    // Starts 8 pixels below the panel's top, so the caption at the top edge interrupts the frame's
    // upper line as in a group box. The frame is 217 - 8 = 209 high.
    border->setGeometry(0, kPanelBorderTop, panel->width(), panel->height() - kPanelBorderTop);
    border->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame covers nearly the whole panel and would otherwise catch the moves meant for the
    // panel. It is made first, so that the widgets after it lie on top.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption is the frame's own: the pointer over it is the pointer over the panel.
    auto* caption = new QLabel(panel);
    caption->move(kPanelCaption);
    caption->setFont(windowFont(kCaptionPoints, true));
    paint(caption, kLightYellow, kMagenta);

    auto* portraitLabel = new HotLabel(panel);
    portraitLabel->setGeometry(kPortrait);
    portraitLabel->onMove = [this, player] { showPortraitTip(player); };

    auto& captions = player ? playerFigureCaptions_ : cpFigureCaptions_;
    auto& figures = player ? playerFigures_ : cpFigures_;
    const std::array<std::string_view, 3> figureCaptions = {text::averageCaption, text::rbiCaptionInitial,
                                                            text::homeRunCaption};
    for (int r = 0; r < 3; ++r) {
      captions[r] = label(panel, QRect(QPoint(kFigureCaptionLeft, kFigureTops[r]), kFigureCaptionSize),
                          figureCaptions[r]);
      captions[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      figures[r] = label(panel, QRect(QPoint(kFigureLeft, kFigureTops[r]), kFigureSize));
    }
    auto& icons = player ? playerIcons_ : cpIcons_;
    auto& faces = player ? playerFaces_ : cpFaces_;
    for (int k = 0; k < 6; ++k) {
      icons[k] = label(panel, QRect(kFaceIconLeft, kFaceTop + kFacePitch * k, kFaceIconSize, kFaceIconSize));
      icons[k]->setPixmap(dieFace(k, kFaceIconSize));
      // Face k stands at 72 + 24k, from 72 for the first to 192 for the sixth, beside its die
      // icon.
      faces[k] = label(panel, QRect(QPoint(kFaceTextLeft, kFaceTop + kFacePitch * k), kFaceTextSize));
      faces[k]->setFont(windowFont(kFacePoints));
      faces[k]->hide();
    }
    // A child of the panel, so showPortraitTip() can place it with the portrait's own coordinates.
    auto* tip = plain(new QLabel(panel));
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    paint(tip, systemWindowBackground(), systemWindowText());
    tip->hide();

    const int side = player ? 0 : 1;
    tips_[side] = tip;
    // Leaving the portrait for the panel's free area hides the tip. The pointer over the portrait
    // itself does not come here.
    panel->onMove = [tip] { tip->hide(); };
    if (player) {
      playerPanel_ = panel;
      playerPanelCaption_ = caption;
      playerPortrait_ = portraitLabel;
      // The middle caption does double duty: it starts with the initial text, and refresh() then
      // writes the side's condition into it.
      playerCondition_ = captions[1];
    } else {
      cpPanel_ = panel;
      cpPanelCaption_ = caption;
      cpPortrait_ = portraitLabel;
      cpCondition_ = captions[1];
    }
  }
  // A child of the window, as the bases are, so one tip can serve all three of them.
  tips_[2] = plain(new QLabel(this));
  tips_[2]->setFrameStyle(QFrame::Box | QFrame::Plain);
  paint(tips_[2], kWhite, systemWindowText());
  tips_[2]->hide();
}

void MatchWindow::buildStrategyPanels() {
  for (bool batting : {true, false}) {
    auto* panel = new HotLabel(this);
    // Both strategy panels take the same place; the state's two visibility flags decide which one
    // is seen.
    panel->setGeometry(QRect(kStrategyPanel, kStrategyPanelSize));
    paint(panel, kBlack, kYellow);
    auto* caption = new HotLabel(panel);
    caption->setText(qs(text::strategyPanelCaption));
    caption->setFont(windowFont(kStrategyCaptionPoints));
    paint(caption, QColor(), kYellow);
    caption->move(kStrategyCaption);
    caption->adjustSize();
    auto& buttons = batting ? battingButtons_ : fieldingButtons_;
    const auto& pictures = batting ? kBattingPictures : kFieldingPictures;
    const auto& lefts = batting ? kBattingLefts : kFieldingLefts;
    for (int k = 0; k < 4; ++k) {
      auto* b = new HotLabel(panel);
      b->setGeometry(QRect(QPoint(lefts[k], kButtonTop), strategyButtonSize(pictures[k])));
      b->setPixmap(strategyButton(pictures[k], false));
      // Passes the member array itself, since lightButton() tells batting from fielding by the
      // array's address.
      b->onMove = [this, batting, k] { lightButton(batting ? battingButtons_ : fieldingButtons_, k); };
      buttons[k] = b;
    }
    auto restoreAll = [this, batting] { restoreButtons(batting ? battingButtons_ : fieldingButtons_); };
    // The panel and its caption both get this handler, because moves over the caption do not reach
    // the panel.
    panel->onMove = restoreAll;
    caption->onMove = restoreAll;
    panel->hide();
    if (batting) {
      battingPanel_ = panel;
      battingCaption_ = caption;
    } else {
      fieldingPanel_ = panel;
      fieldingCaption_ = caption;
    }
  }
  for (int k = 0; k < 4; ++k) {
    battingButtons_[k]->onClick = [this, k] {
      // The buttons lose their light when the call returns true; otherwise the one under the
      // pointer stays lit. after() runs in both cases.
      if (machine_.clickBattingStrategy(kBattingStrategies[k])) restoreButtons(battingButtons_);
      after();
    };
  }
  // Stops before the fourth button, which has no entry in kFieldingStrategies and is connected
  // below.
  for (int k = 0; k < 3; ++k) {
    fieldingButtons_[k]->onClick = [this, k] {
      // The fielding panel, too, comes back with no button lit.
      if (machine_.clickFieldingStrategy(kFieldingStrategies[k])) restoreButtons(fieldingButtons_);
      after();
    };
  }
  fieldingButtons_[3]->onClick = [this] {
    machine_.clickPitcherChange();
    after();
  };

  requestPad_ = plain(new QFrame(this));
  requestPad_->setGeometry(kRequestPad);
  paint(requestPad_, kBlack, kWhite);
  for (int k = 0; k < 6; ++k) {
    auto* b = new HotLabel(requestPad_);
    // Buttons stand 40 apart from x 8, so the sixth is at 208.
    b->setGeometry(kDieButtonLeft + kDieButtonPitch * k, kButtonTop, kRolledDieSize, kRolledDieSize);
    b->setPixmap(dieFace(k, kRolledDieSize));
    // Acts as soon as a mouse button goes down, not on the release, so dragging off the die does
    // not take the choice back.
    b->onPress = [this, k] {
      machine_.pressDie(k);
      after();
    };
    dieButtons_[k] = b;
  }
  auto* padCaption = new QLabel(requestPad_);
  padCaption->setGeometry(QRect(kRequestCaption, kRequestCaptionSize));
  padCaption->setPixmap(requestPadCaption());
  requestPad_->hide();
}

// ---- Timers ----

void MatchWindow::tickIntro() {
  // This tick and those for the roll, the pause, the side change and the end of the game go
  // through after() rather than refresh(), as it also sets the timers and notices a finished
  // match.
  machine_.tickIntro();
  after();
}
void MatchWindow::tickRoll() {
  machine_.tickRoll();
  after();
}
void MatchWindow::tickPause() {
  machine_.tickPause();
  after();
}
void MatchWindow::tickSideChange() {
  machine_.tickSideChange();
  after();
}
void MatchWindow::tickGameOver() {
  machine_.tickGameOver();
  after();
}
// The gauge's pass changes its bars alone, fifty times a second: only they are shown afresh.
void MatchWindow::tickGauge() {
  // Does not go through after(): a hand-off is not looked for here, and the other five timers keep
  // their settings until the next full pass.
  machine_.tickGauge();
  // after() has this same check, but this tick bypasses it and so must make its own.
  if (unloading_) return;
  const MatchState& s = machine_.state();
  for (int k = 0; k < kGaugeBars; ++k) bars_[k]->setVisible(s.gaugeBars[k]);
  // The pass just made may have ended the gauge; without this its timer would keep ticking until
  // the next after().
  timers_[4]->setEnabled(s.timers.gauge);
}

std::array<bool, 6> MatchWindow::realTimers() const {
  std::array<bool, 6> on{};
  // Reports what the timers really do, in the order of timers_, not what the state wants from
  // them.
  for (int i = 0; i < 6; ++i) on[i] = timers_[i]->enabled();
  return on;
}

void MatchWindow::syncTimers() {
  const MatchTimers& t = machine_.state().timers;
  // Must list the flags in the order in which the constructor filled timers_; two swapped entries
  // would run the wrong tick.
  const std::array<bool, 6> wanted = {t.intro, t.roll, t.pause, t.sideChange, t.gauge, t.gameOver};
  for (int i = 0; i < 6; ++i) timers_[i]->setEnabled(wanted[i]);
}

void MatchWindow::after() {
  // Once the window is being taken down, a late call must neither start timers again nor hand the
  // match over twice.
  if (unloading_) return;
  if (machine_.phase() == MatchPhase::handedOff) {
    // Set before the result is shown, because the calls below can lead back into this window, for
    // example through closeEvent(), which then must not quit the program.
    unloading_ = true;
    for (Timer* t : timers_) t->setEnabled(false);
    c_.exits.showResult(machine_.result());
    // Comes last, with the result already handed on, and no member is used after it.
    unload(this);
    return;
  }
  // Timers first, then the widgets; both read the same state, so they agree when control returns
  // to the event loop.
  syncTimers();
  refresh();
}

// ---- The state on the widgets ----

void MatchWindow::refresh() {
  const MatchState& s = machine_.state();

  saveItem_->setEnabled(s.saveItemEnabled);
  officialItem_->setEnabled(machine_.officialRecordsItemEnabled());
  practiceItem_->setEnabled(machine_.practiceRecordsItemEnabled());

  for (int k = 0; k < cell::count; ++k) {
    setText(board_[k], s.scoreboard[k]);
    // Cells from topInning1 to bottomTotal take their colour from the state, except topTotal. That
    // one, the names and the captions keep the colours given in buildField().
    if (k >= cell::topInning1 && k <= cell::bottomTotal && k != cell::topTotal) {
      setTextColour(board_[k], cellColour(s.scoreboardColours[k]));
    }
  }
  // These labels were made 1 x 1 and must be fitted to each new text.
  for (int k : {cell::playerRoleCaption, cell::cpRoleCaption}) board_[k]->adjustSize();

  // Panels.
  setText(playerPanelCaption_, s.playerPanel);
  playerPanelCaption_->adjustSize();
  setText(cpPanelCaption_, s.cpPanel);
  cpPanelCaption_->adjustSize();
  setPicture(playerPortrait_, portrait(s.playerPortrait));
  setPicture(cpPortrait_, portrait(s.cpPortrait));
  for (bool player : {true, false}) {
    const bool shown = player ? s.playerFiguresVisible : s.cpFiguresVisible;
    const Figures& f = player ? s.playerFigures : s.cpFigures;
    auto& captions = player ? playerFigureCaptions_ : cpFigureCaptions_;
    auto& figures = player ? playerFigures_ : cpFigures_;
    // Captions 0 and 2 are hidden together with the figures. The middle one is not, because it
    // carries the condition, which is shown without figures too.
    captions[0]->setVisible(shown);
    captions[2]->setVisible(shown);
    setText(captions[1], player ? s.playerCondition : s.cpCondition);
    // The order must match the rows of captions built in buildPanels(): average, runs batted in,
    // home runs.
    const std::array<const std::string*, 3> values = {&f.average, &f.rbi, &f.homeRuns};
    for (int r = 0; r < 3; ++r) {
      setText(figures[r], *values[r]);
      figures[r]->setVisible(shown);
    }
    const FaceList& list = player ? s.playerFaces : s.cpFaces;
    auto& faces = player ? playerFaces_ : cpFaces_;
    for (int k = 0; k < 6; ++k) {
      setText(faces[k], list.faces[k]);
      // A highlighted value that equals no k from 0 to 5 leaves the whole list in plain type.
      const bool rolled = list.highlighted == k;
      setFontIfChanged(faces[k], rolled ? windowFont(kRolledFacePoints, true) : windowFont(kFacePoints));
      setTextColour(faces[k], rolled ? kBlue : kBlack);
      faces[k]->setVisible(list.visible);
    }
  }

  for (int b = 0; b < 3; ++b) setPicture(runners_[b], portrait(s.runnerPictures[b]));
  for (int k = 0; k < kCountLamps; ++k) lamps_[k]->setVisible(s.countLamps[k]);

  setText(banner_, s.banner);
  banner_->adjustSize();
  banner_->setVisible(s.bannerVisible);

  const int frame = machine_.rollFrame();
  // A frame number outside the range leaves the last picture in place; whether the box is seen
  // depends on the state's flag alone.
  if (frame >= 0 && frame < kThrowFrames) setPicture(rollBox_, throwFrame(frame));
  rollBox_->setVisible(s.rollBoxVisible);
  // The same rule as for the frames: without a face from 0 to 5 the old one stays, and visibility
  // is decided apart from it.
  if (s.dieFace >= 0 && s.dieFace < 6) setPicture(rolledDie_, dieFace(s.dieFace, kRolledDieSize));
  rolledDie_->setVisible(s.rolledDieVisible);

  for (int k = 0; k < kGaugeBars; ++k) bars_[k]->setVisible(s.gaugeBars[k]);
  gaugeBox_->setVisible(s.gaugeBoxVisible);

  battingPanel_->setVisible(s.battingPanelVisible);
  fieldingPanel_->move(kStrategyPanel);
  fieldingPanel_->setVisible(s.fieldingPanelVisible);
  requestPad_->setVisible(s.requestPadVisible);

  // Whether this banner and the end banner are visible is asked of the machine itself; the other
  // visibilities here come from the state.
  playBall_->setVisible(machine_.playBallBannerVisible());
  setText(endBanner_, s.endBanner);
  endBanner_->adjustSize();
  endBanner_->move(kEndBanner);
  endBanner_->setVisible(machine_.endBannerVisible());
}

// ---- Menu bar ----

void MatchWindow::openMenu(int menu) {
  for (int m = 0; m < 3; ++m) {
    for (HotLabel* i : items_[m]) {
      if (m == menu) {
        // Resets the item before it shows, or one that was lit when the menu last closed would
        // come back lit.
        normal(i);
        i->show();
      } else {
        i->hide();
      }
    }
    // The header of the menu being opened is skipped, so a stream of moves over it does not switch
    // its colours back and forth.
    if (m != menu) normal(headers_[m]);
  }
  highlight(headers_[menu]);
}

void MatchWindow::closeMenus() {
  // Runs on each pointer move over the field, the board or the strip. Repeating it is cheap:
  // hiding a hidden item does nothing, and normal() skips plain headers.
  for (auto& menu : items_)
    for (HotLabel* i : menu) i->hide();
  for (HotLabel* h : headers_) normal(h);
}

void MatchWindow::headerClicked(int menu) {
  for (int m = 0; m < 3; ++m) {
    // The clicked header's own menu stays as the hovering left it.
    if (m == menu) continue;
    normal(headers_[m]);
    for (HotLabel* i : items_[m]) i->hide();
  }
}

void MatchWindow::itemHovered(QLabel* item) {
  // The item under the pointer is lit first; the loop then finds the menu that holds it and puts
  // the others there back to normal, leaving other menus alone.
  highlight(item);
  for (auto& menu : items_) {
    bool inMenu = false;
    for (HotLabel* i : menu) inMenu = inMenu || i == item;
    if (!inMenu) continue;
    for (HotLabel* i : menu)
      if (i != item) normal(i);
  }
}

void MatchWindow::openRecordsView(int which) {
  // Without a records collaborator the three items do nothing when clicked, even while enabled.
  if (!c_.records) return;
  // The window may be destroyed while a view is open. The QPointer then turns null, which is the
  // one way to learn of it without touching a dead object.
  QPointer<MatchWindow> self(this);
  // Paired with recordsViewClosed() below: the view counts as open until the call that shows it
  // returns.
  machine_.recordsViewOpened();
  const MatchState& s = machine_.state();
  if (which == 0) c_.records->showOfficialFigures(s);
  else if (which == 1) c_.records->showPastSeasons();
  else c_.records->showPracticeFigures(s);
  // No member may be used past this point if the window is gone.
  if (!self) return;
  machine_.recordsViewClosed();
  after();
}

// ---- Rollovers ----

bool MatchWindow::isLit(const HotLabel* button) const {
  // Being lit is not stored but read from the picture: the button is lit when its pixmap is the
  // lit one. This holds only while strategyButton() gives copies of one and the same pixmap for
  // the same arguments.
  for (int k = 0; k < 4; ++k) {
    if (battingButtons_[k] == button) return button->pixmap().cacheKey() == strategyButton(kBattingPictures[k], true).cacheKey();
    if (fieldingButtons_[k] == button)
      return button->pixmap().cacheKey() == strategyButton(kFieldingPictures[k], true).cacheKey();
  }
  // A label that is in neither array counts as unlit.
  return false;
}

void MatchWindow::lightButton(std::array<HotLabel*, 4>& panel, int k) {
  // The address tells which side's array was passed, so callers must pass the member and not a
  // copy.
  const auto& pictures = &panel == &battingButtons_ ? kBattingPictures : kFieldingPictures;
  panel[k]->setPixmap(strategyButton(pictures[k], true));
  // Passes k as the exception, so the button just lit keeps its light while the other three lose
  // theirs.
  restoreButtons(panel, k);
}

void MatchWindow::restoreButtons(std::array<HotLabel*, 4>& panel, int except) {
  const auto& pictures = &panel == &battingButtons_ ? kBattingPictures : kFieldingPictures;
  for (int k = 0; k < 4; ++k) {
    // Only lit buttons get a new picture, which keeps a pointer wandering over the panel from
    // causing repaints.
    if (k != except && isLit(panel[k])) panel[k]->setPixmap(strategyButton(pictures[k], false));
  }
}

// ---- Tips ----

void MatchWindow::showPortraitTip(bool player) {
  QLabel* tip = tips_[player ? 0 : 1];
  // Moves keep coming while the pointer is over the portrait. The text is fetched once per showing
  // and stays until a move elsewhere hides the tip.
  if (tip->isVisible()) return;
  const QLabel* face = player ? playerPortrait_ : cpPortrait_;
  // The gap is 130 / 15 cut to a whole 8, so the tip's top is at 16 + 45 + 8 = 69 within the
  // panel.
  tip->move(face->x(), face->y() + face->height() + kPortraitTipGap);
  tip->setText(tipText(player ? machine_.playerPortraitTip() : machine_.cpPortraitTip()));
  // Must follow setText(), as the size comes from the new text.
  tip->adjustSize();
  tip->show();
  tip->raise();
}

void MatchWindow::showRunnerTip(int base) {
  QLabel* tip = tips_[2];
  // The single tip stays with the base it was opened for until a move over bare field hides it.
  if (tip->isVisible()) return;
  const QLabel* face = runners_[base];
  // Ten pixels to the left of the picture: at first base x is 344 - 10 = 334.
  tip->move(face->x() - kRunnerTipOffset, face->y() + face->height() + kRunnerTipOffset);
  tip->setText(qs(machine_.runnerTip(base)));
  tip->adjustSize();
  tip->show();
  tip->raise();
}

// ---- The window's own pointer and close ----

void MatchWindow::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // Bare field hides the tips inside the side panels too, for a pointer that left a portrait
  // without crossing its panel's free area.
  for (QLabel* tip : tips_) tip->hide();
  closeMenus();
}

void MatchWindow::closeEvent(QCloseEvent* event) {
  // The window's close box ends the program as " 終  了" does. The close is always accepted:
  // the application's own quit closes every window first and gives up when one refuses.
  event->accept();
  // Two closes need no quit: the one that comes with the window's own unloading, and the one the
  // running quit sends.
  if (unloading_ || closing_) return;
  // Set before quit(), which closes this window again; without it the two would call each other
  // without end.
  closing_ = true;
  c_.exits.quit();
}

// ---- Controls, for the tests ----

QWidget* MatchWindow::control(Control which) const {
  switch (which) {
    case Control::menuStrip: return strip_;
    case Control::fileHeader: return headers_[0];
    case Control::recordsHeader: return headers_[1];
    case Control::helpHeader: return headers_[2];
    case Control::saveItem: return saveItem_;
    case Control::endItem: return endItem_;
    case Control::officialRecordsItem: return officialItem_;
    case Control::pastSeasonsItem: return pastItem_;
    case Control::practiceRecordsItem: return practiceItem_;
    case Control::readMeItem: return readMeItem_;
    case Control::topRowName: return board_[cell::topRowName];
    case Control::bottomRowName: return board_[cell::bottomRowName];
    case Control::topTotal: return board_[cell::topTotal];
    case Control::bottomTotal: return board_[cell::bottomTotal];
    case Control::playerTeamName: return board_[cell::playerTeamName];
    case Control::cpTeamName: return board_[cell::cpTeamName];
    case Control::playerRoleCaption: return board_[cell::playerRoleCaption];
    case Control::cpRoleCaption: return board_[cell::cpRoleCaption];
    case Control::playerPanel: return playerPanel_;
    case Control::cpPanel: return cpPanel_;
    case Control::inningCaption: return board_[cell::inningCaption];
    case Control::banner: return banner_;
    case Control::rollBox: return rollBox_;
    case Control::rolledDie: return rolledDie_;
    case Control::gaugeBox: return gaugeBox_;
    case Control::battingPanel: return battingPanel_;
    case Control::fieldingPanel: return fieldingPanel_;
    case Control::requestPad: return requestPad_;
    case Control::playBallBanner: return playBall_;
    case Control::endBanner: return endBanner_;
    case Control::playerPortrait: return playerPortrait_;
    case Control::cpPortrait: return cpPortrait_;
    // Tip 0 belongs to the player's panel and tip 1 to the other side's.
    case Control::profileTip0: return tips_[0];
    case Control::profileTip1: return tips_[1];
    case Control::runnerTip: return tips_[2];
  }
  // Reached when the value matches no case above.
  return nullptr;
}

// Works because highlight() is the one place that gives a label the navy background.
bool MatchWindow::isHighlighted(const QLabel* label) { return background(label) == kNavy; }

}  // namespace dorimba::ui
