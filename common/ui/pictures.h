#pragma once
// The catalogue of the game's pictures: where each one lives in the resources and a pixmap of
// it rendered at the exact pixel size its control has. Every window takes its pictures from
// here, so the whole game keeps one look.
//
// Pictures that carry a caption (the strategy buttons, the request pad's line, the pitcher
// mark) are a drawn face from the resources with the caption painted on it from common/texts.h,
// so the caption can never drift from the game's own text.
//
// A pixmap is rendered once and then handed out again as the same shared pixmap: two calls
// with the same arguments give pixmaps with the same cacheKey(), so a window may tell which
// picture a control shows by that key (the lit strategy buttons rely on it). Like every
// pixmap, these need the application object and the window thread.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace dorimba::ui {

// ---- Sizes in pixels ----
inline constexpr QSize kPortraitSize{45, 45};
inline constexpr int kRolledDieSize = 32;  // the rolled die and the request buttons
inline constexpr int kFaceIconSize = 17;   // the die icons beside the panels' face texts
inline constexpr QSize kThrowFrameSize{241, 137};
inline constexpr int kThrowFrames = 4;
inline constexpr QSize kLampSize{13, 12};
inline constexpr QSize kRequestCaptionSize{233, 17};
inline constexpr QSize kPitcherMarkSize{21, 13};
inline constexpr QSize kTrophySize{182, 168};
inline constexpr QSize kSeasonEndPictureSize{183, 168};  // the kneeling player, the handshake

// ---- Portraits ----
// rosterIndex 0..17 in characterRoster order; -1 (kEmptyBasePicture) is the empty base.
QString portraitPath(int rosterIndex);
QPixmap portrait(int rosterIndex);
// The profile card's portrait before any hover: a white square with a black border.
QPixmap blankPortrait();

// ---- The die ----
// face 0..5 is die face 1..6 (as the rolled and requested faces count); size is
// kRolledDieSize or kFaceIconSize.
QString dieFacePath(int face, int size);
QPixmap dieFace(int face, int size);
// k 0..3: the frames of the throw, shown in turn in the roll box.
QString throwFramePath(int k);
QPixmap throwFrame(int k);

// ---- Count lamps ----
enum class LampKind { strike, ball, out };
QString lampPath(LampKind kind, bool lit);
QPixmap lamp(LampKind kind, bool lit);

// ---- Strategy buttons ----
// One picture per caption: the batting and the fielding 積極的に share theirs.
enum class StrategyPicture {
  careful,        // 慎重に
  aggressive,     // 積極的に
  bunt,           // バント
  steal,          // 盗 塁
  saveStamina,    // 体力温存
  watchRunners,   // 走者警戒
  pitcherChange,  // 投手交代
};
QSize strategyButtonSize(StrategyPicture which);
QPixmap strategyButton(StrategyPicture which, bool lit);

// ---- Request pad, formation window, season end ----
QPixmap requestPadCaption();  // 願いを込めて、出したい目をクリック, under the die buttons
QPixmap pitcherMark();        // the red tag 投手 beside a pitcher's name

enum class SeasonEndPicture {
  trophy,          // the player's team won: a golden cup with a die on top
  cpChampion,      // the CP's team won: a player kneeling with his head down
  bothChampions,   // as many wins as losses: two hands shaking
};
QString seasonEndPath(SeasonEndPicture which);
QSize seasonEndSize(SeasonEndPicture which);
QPixmap seasonEndPicture(SeasonEndPicture which);

// Renders any picture of the resources at exactly `size` pixels (transparent where it draws
// nothing); a null pixmap when the path holds no valid picture.
QPixmap renderPicture(const QString& path, QSize size);

}  // namespace dorimba::ui
