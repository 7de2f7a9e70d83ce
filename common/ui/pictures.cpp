/*
 * Turns the SVG drawings in the resources into pixmaps of fixed sizes. The public functions build
 * a resource path or a key from their arguments, and cached() either returns the pixmap stored
 * under it or renders and stores a new one. Plain pictures go through renderPicture; captioned
 * ones start from renderImage, get their text painted on the QImage and only then become a pixmap.
 * Arguments outside the known portraits, die faces or throw frames give an empty path and so a
 * null pixmap, without touching the cache.
 */
#include "common/ui/pictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <string_view>

#include "common/roster.h"
#include "common/texts.h"

// The resources are compiled into a static library; naming their initialiser here keeps the
// linker from dropping them from a program that only calls this catalogue.
static void initAssets() { Q_INIT_RESOURCE(assets); }

namespace dorimba::ui {

namespace {

// Captions are painted in the game's Gothic face at a fixed pixel size, so they look the same
// on every screen.
constexpr const char* kCaptionFamily = "IPAGothic";

QString fromText(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

// One map serves all the pictures, so keys must not collide: resource paths start with ":/", while
// captioned pictures use words such as "pitcher-mark". Entries are not removed, which keeps each
// picture's cacheKey() the same between calls.
QHash<QString, QPixmap>& cache() {
  static QHash<QString, QPixmap> pixmaps;
  return pixmaps;
}

// The pixmap under `key`, made by `make` the first time it is asked for.
template <typename Make>
QPixmap cached(const QString& key, Make make) {
  auto& pixmaps = cache();
  auto found = pixmaps.constFind(key);
  if (found != pixmaps.constEnd()) return *found;
  QPixmap made = make();
  // A failed render is not stored, so the next request for the same key tries again instead of
  // returning a remembered null pixmap.
  if (!made.isNull()) pixmaps.insert(key, made);
  return made;
}

QImage renderImage(const QString& path, QSize size) {
  // The resources must be registered before the renderer opens the path.
  initAssets();
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it is cleared before drawing; what the SVG leaves
  // unpainted stays transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Stretches the whole drawing to the target rectangle, so an SVG with other proportions would be
  // distorted rather than cropped.
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QFont captionFont(int pixelSize, bool bold) {
  QFont font(kCaptionFamily);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Paints `caption` centred in `image` in the given colour.
void paintCaption(QImage& image, const QString& caption, const QFont& font, QColor colour,
                  QPointF offset = {}) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(colour);
  // The offset moves the rectangle without shrinking it, so the centred caption shifts by exactly
  // that amount.
  painter.drawText(QRectF(offset, QSizeF(image.size())), Qt::AlignCenter, caption);
}

bool validFace(int face) { return face >= 0 && face < 6; }

QString lampName(LampKind kind) {
  switch (kind) {
    case LampKind::strike: return QStringLiteral("strike");
    case LampKind::ball: return QStringLiteral("ball");
    case LampKind::out: return QStringLiteral("out");
  }
  return {};
}

// What the button shows. 盗 塁 keeps one whole character's gap between its two characters,
// wider than the blank of the text itself.
QString buttonCaption(StrategyPicture which) {
  switch (which) {
    case StrategyPicture::careful: return fromText(text::battingCareful);
    case StrategyPicture::aggressive: return fromText(text::battingAggressive);
    case StrategyPicture::bunt: return fromText(text::battingBunt);
    case StrategyPicture::steal:
      // U+3000 is the full-width space, as wide as one of the characters beside it.
      return fromText(text::battingSteal).replace(QChar(u' '), QChar(u'\u3000'));
    case StrategyPicture::saveStamina: return fromText(text::fieldingSaveStamina);
    case StrategyPicture::watchRunners: return fromText(text::fieldingWatchRunners);
    case StrategyPicture::pitcherChange: return fromText(text::pitcherChangeButton);
  }
  return {};
}

}  // namespace

// Bypasses the cache: each call renders anew and gives a pixmap with its own cacheKey().
QPixmap renderPicture(const QString& path, QSize size) {
  QImage image = renderImage(path, size);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString portraitPath(int rosterIndex) {
  // -1 is a valid request for the empty base, so it is handled before the range check that turns
  // away the other negative indexes.
  if (rosterIndex == -1) return QStringLiteral(":/portraits/empty-base.svg");
  if (rosterIndex < 0 || rosterIndex >= kRosterSize) return {};
  // The number is padded to two digits: index 7 gives ":/portraits/07.svg".
  return QStringLiteral(":/portraits/%1.svg").arg(rosterIndex, 2, 10, QChar(u'0'));
}

QPixmap portrait(int rosterIndex) {
  const QString path = portraitPath(rosterIndex);
  if (path.isEmpty()) return {};
  return cached(path, [&] { return renderPicture(path, kPortraitSize); });
}

QPixmap blankPortrait() {
  const QString path = QStringLiteral(":/portraits/blank.svg");
  return cached(path, [&] { return renderPicture(path, kPortraitSize); });
}

QString dieFacePath(int face, int size) {
  if (!validFace(face) || (size != kRolledDieSize && size != kFaceIconSize)) return {};
  // Faces count from 0 but the files from 1: face 0 at size 32 gives ":/dice/32/1.svg".
  return QStringLiteral(":/dice/%1/%2.svg").arg(size).arg(face + 1);
}

QPixmap dieFace(int face, int size) {
  const QString path = dieFacePath(face, size);
  if (path.isEmpty()) return {};
  return cached(path, [&] { return renderPicture(path, QSize(size, size)); });
}

QString throwFramePath(int k) {
  if (k < 0 || k >= kThrowFrames) return {};
  return QStringLiteral(":/throw/%1.svg").arg(k);
}

QPixmap throwFrame(int k) {
  const QString path = throwFramePath(k);
  if (path.isEmpty()) return {};
  return cached(path, [&] { return renderPicture(path, kThrowFrameSize); });
}

QString lampPath(LampKind kind, bool lit) {
  return QStringLiteral(":/lamps/%1-%2.svg").arg(lampName(kind), lit ? "lit" : "dark");
}

QPixmap lamp(LampKind kind, bool lit) {
  const QString path = lampPath(kind, lit);
  return cached(path, [&] { return renderPicture(path, kLampSize); });
}

// The width also selects the drawing in strategyButton, so a new width needs its own face and lit
// files, such as face-79.svg and lit-79.svg.
QSize strategyButtonSize(StrategyPicture which) {
  switch (which) {
    case StrategyPicture::saveStamina: return {79, 27};
    case StrategyPicture::watchRunners: return {78, 27};
    default: return {73, 27};
  }
}

QPixmap strategyButton(StrategyPicture which, bool lit) {
  const QSize size = strategyButtonSize(which);
  // The lit state is part of the key, so the two looks of a button are separate pixmaps: steal
  // gives "button:3:1" when lit and "button:3:0" when not.
  const QString key = QStringLiteral("button:%1:%2").arg(int(which)).arg(lit);
  return cached(key, [&] {
    QImage image = renderImage(QStringLiteral(":/buttons/face-%1.svg").arg(size.width()), size);
    if (image.isNull()) return QPixmap();
    paintCaption(image, buttonCaption(which), captionFont(14, true), Qt::black);
    if (lit) {
      const QImage frame =
          renderImage(QStringLiteral(":/buttons/lit-%1.svg").arg(size.width()), size);
      if (frame.isNull()) return QPixmap();
      // The frame is painted last and so lies over the caption. The temporary painter ends with
      // this statement, before the image is converted to a pixmap.
      QPainter(&image).drawImage(0, 0, frame);
    }
    return QPixmap::fromImage(image);
  });
}

QPixmap requestPadCaption() {
  return cached(QStringLiteral("request-caption"), [] {
    QImage image = renderImage(QStringLiteral(":/request/caption.svg"), kRequestCaptionSize);
    if (image.isNull()) return QPixmap();
    paintCaption(image, fromText(text::requestPadCaption), captionFont(12, true),
                 QColor(255, 255, 0));
    return QPixmap::fromImage(image);
  });
}

QPixmap pitcherMark() {
  return cached(QStringLiteral("pitcher-mark"), [] {
    QImage image = renderImage(QStringLiteral(":/formation/pitcher-mark.svg"), kPitcherMarkSize);
    if (image.isNull()) return QPixmap();
    paintCaption(image, fromText(text::pitcherMarkWord), captionFont(10, false), Qt::white,
                 QPointF(0.5, 0));
    return QPixmap::fromImage(image);
  });
}

QString seasonEndPath(SeasonEndPicture which) {
  switch (which) {
    case SeasonEndPicture::trophy: return QStringLiteral(":/season/trophy.svg");
    case SeasonEndPicture::cpChampion: return QStringLiteral(":/season/kneeling.svg");
    case SeasonEndPicture::bothChampions: return QStringLiteral(":/season/handshake.svg");
  }
  return {};
}

// The trophy is one pixel narrower than the other two pictures, so it has a size of its own.
QSize seasonEndSize(SeasonEndPicture which) {
  return which == SeasonEndPicture::trophy ? kTrophySize : kSeasonEndPictureSize;
}

QPixmap seasonEndPicture(SeasonEndPicture which) {
  const QString path = seasonEndPath(which);
  return cached(path, [&] { return renderPicture(path, seasonEndSize(which)); });
}

}  // namespace dorimba::ui
