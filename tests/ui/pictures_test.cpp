// Every picture of the catalogue loads from the resources, is a valid drawing and renders at
// the size of its control; the captioned pictures carry their captions in real glyphs. The test
// also lays every picture out on a contact sheet (pictures.png in DORIMBA_SCREENSHOTS) for a
// person to look at.

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <functional>
#include <string_view>

#include "common/roster.h"
#include "common/texts.h"
#include "common/ui/pictures.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

using Maker = std::function<QPixmap()>;

// One row of the catalogue, read by the data-driven render test and by the contact sheet. The
// maker is a closure, so building the list draws nothing; a pixmap is made only when make() is
// called.
struct Entry {
  QString name;
  QString path;  // empty for a picture composed in code
  // For portraits, dice, throw frames, lamps and the two small marks this is a literal. For
  // buttons and season-end pictures it comes from the library's own size function, so there the
  // render test checks that the two agree.
  QSize size;
  Maker make;
};

// The catalogue and the contact sheet walk this list, so a new button picture has to be added here
// to be covered by either.
const StrategyPicture kButtons[] = {
    StrategyPicture::careful,      StrategyPicture::aggressive,   StrategyPicture::bunt,
    StrategyPicture::steal,        StrategyPicture::saveStamina,  StrategyPicture::watchRunners,
    StrategyPicture::pitcherChange};
const LampKind kLamps[] = {LampKind::strike, LampKind::ball, LampKind::out};
const SeasonEndPicture kSeasonEnd[] = {SeasonEndPicture::trophy, SeasonEndPicture::cpChampion,
                                       SeasonEndPicture::bothChampions};

// Builds the whole list afresh on each call, in a fixed order. The render test depends on that
// order: it stores an index in one call and looks it up in another. The lambdas capture by value
// because the loop variables are gone by the time a maker runs.
QList<Entry> catalogue() {
  QList<Entry> all;
  // -1 is a valid portrait index, so there is one portrait more than kRosterSize.
  for (int i = -1; i < kRosterSize; ++i)
    all.append({QStringLiteral("portrait_%1").arg(i), portraitPath(i), {45, 45},
                [i] { return portrait(i); }});
  all.append({"portrait_blank", {}, {45, 45}, [] { return blankPortrait(); }});
  // Faces are counted from 0 in the calls but from 1 in the names: dieFace(0, 32) is listed as
  // die32_face1.
  for (int size : {32, 17})
    for (int face = 0; face < 6; ++face)
      all.append({QStringLiteral("die%1_face%2").arg(size).arg(face + 1), dieFacePath(face, size),
                  {size, size}, [face, size] { return dieFace(face, size); }});
  for (int k = 0; k < kThrowFrames; ++k)
    all.append({QStringLiteral("throw_%1").arg(k), throwFramePath(k), {241, 137},
                [k] { return throwFrame(k); }});
  for (LampKind kind : kLamps)
    for (bool lit : {true, false})
      all.append({QStringLiteral("lamp_%1_%2").arg(int(kind)).arg(lit ? "lit" : "dark"),
                  lampPath(kind, lit), {13, 12}, [kind, lit] { return lamp(kind, lit); }});
  // Composed in code, so the path stays empty and the render test skips its SVG check for these.
  for (StrategyPicture b : kButtons)
    for (bool lit : {false, true})
      all.append({QStringLiteral("button_%1_%2").arg(int(b)).arg(lit ? "lit" : "normal"), {},
                  strategyButtonSize(b), [b, lit] { return strategyButton(b, lit); }});
  all.append({"request_caption", {}, {233, 17}, [] { return requestPadCaption(); }});
  all.append({"pitcher_mark", {}, {21, 13}, [] { return pitcherMark(); }});
  for (SeasonEndPicture s : kSeasonEnd)
    all.append({QStringLiteral("season_end_%1").arg(int(s)), seasonEndPath(s), seasonEndSize(s),
                [s] { return seasonEndPicture(s); }});
  return all;
}

// A string_view need not end in a zero byte, so the length is passed along with the pointer.
QString fromText(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

// Compares channel by channel, alpha included. Against a qRgb() colour, whose alpha is 255, a
// translucent pixel of the right hue therefore does not match at tolerance 0.
bool sameColour(QRgb a, QRgb b, int tolerance = 0) {
  return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
         qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& test) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test(image.pixel(x, y))) ++n;
  return n;
}

// Picks out caption strokes. The light blue of the button face (0x90, 0xC8, 0xFF) has a qGray of
// 189, far above 60, so the face itself is not counted, and neither are translucent pixels.
bool dark(QRgb c) { return qAlpha(c) == 255 && qGray(c) < 60; }

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureRendersAtItsSize_data();
  void everyPictureRendersAtItsSize();
  void portraitsAreEighteenDifferentChildren();
  void dieFacesDifferAndOutOfRangeGivesNothing();
  void litButtonDiffersOnlyByItsYellowFrame_data();
  void litButtonDiffersOnlyByItsYellowFrame();
  void buttonFaceIsDitheredLightBlue();
  void sameArgumentsGiveTheSamePixmap();
  void captionsAreInTheFont();
  void pitcherMarkIsRedWithWhiteWriting();
  void contactSheet();
};

// Each row carries the index of its entry instead of the maker itself; the test calls catalogue()
// again and picks the entry by that index.
void PicturesTest::everyPictureRendersAtItsSize_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("index");
  const QList<Entry> all = catalogue();
  for (int i = 0; i < all.size(); ++i)
    QTest::newRow(all[i].name.toUtf8().constData()) << all[i].path << all[i].size << i;
}

void PicturesTest::everyPictureRendersAtItsSize() {
  QFETCH(QString, path);
  QFETCH(QSize, size);
  QFETCH(int, index);
  // The drawing is checked apart from the pixmap, so that a broken or missing resource is reported
  // by its path and not merely as a wrong picture.
  if (!path.isEmpty()) {
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
  }
  const QPixmap pixmap = catalogue()[index].make();
  QVERIFY(!pixmap.isNull());
  QCOMPARE(pixmap.size(), size);
  // size() counts device pixels. Only at a ratio of 1.0 is that also the space the picture takes
  // up in a control.
  QCOMPARE(pixmap.devicePixelRatio(), 1.0);
  // The threshold is a tenth of the area in whole numbers: a 45 by 45 portrait has 2025 pixels, so
  // more than 202 of them must be at least partly opaque.
  const QImage image = pixmap.toImage();
  // Something is drawn, and not everything is one colour.
  QVERIFY(countPixels(image, [](QRgb c) { return qAlpha(c) > 0; }) > size.width() * size.height() / 10);
  // The top left pixel is the reference, whatever it is. A transparent corner will do, as long as
  // some other pixel differs from it.
  const QRgb first = image.pixel(0, 0);
  QVERIFY(countPixels(image, [first](QRgb c) { return c != first; }) > 0);
}

// Portraits fill their square (a runner's face covers the base picture whole) and no two are
// the same drawing.
void PicturesTest::portraitsAreEighteenDifferentChildren() {
  // Each portrait is compared with those before it, so every pair is compared once.
  QList<QImage> seen;
  for (int i = -1; i < kRosterSize; ++i) {
    const QImage image = portrait(i).toImage();
    // 44 is the last row and column of a 45 by 45 picture.
    for (QPoint corner : {QPoint(0, 0), QPoint(44, 0), QPoint(0, 44), QPoint(44, 44)})
      QCOMPARE(qAlpha(image.pixel(corner)), 255);
    for (const QImage& other : seen) QVERIFY2(other != image, qPrintable(QString::number(i)));
    seen.append(image);
  }
  // The first index past the roster and the first one below -1 give an empty path and a null
  // pixmap.
  QVERIFY(portraitPath(kRosterSize).isEmpty());
  QVERIFY(portrait(-2).isNull());
}

void PicturesTest::dieFacesDifferAndOutOfRangeGivesNothing() {
  for (int size : {32, 17}) {
    // Starts empty for each size, so a face is compared only with faces of its own size.
    QList<QImage> seen;
    for (int face = 0; face < 6; ++face) {
      const QImage image = dieFace(face, size).toImage();
      for (const QImage& other : seen) QVERIFY(other != image);
      seen.append(image);
    }
  }
  // The valid faces are 0 to 5 and the sizes here are 32 and 17. Each call breaks just one of
  // these limits, so each check stands for one rule.
  QVERIFY(dieFace(6, 32).isNull());
  QVERIFY(dieFace(-1, 17).isNull());
  QVERIFY(dieFace(0, 20).isNull());
  // The index is a literal. Together with the catalogue, which needs every frame below
  // kThrowFrames to exist, it means kThrowFrames cannot pass 4 without a change here.
  QVERIFY(throwFrame(4).isNull());
}

// The widths are written out here, so strategyButtonSize() is checked against numbers that do not
// come from it.
void PicturesTest::litButtonDiffersOnlyByItsYellowFrame_data() {
  QTest::addColumn<StrategyPicture>("which");
  QTest::addColumn<int>("width");
  QTest::newRow("careful") << StrategyPicture::careful << 73;
  QTest::newRow("aggressive") << StrategyPicture::aggressive << 73;
  QTest::newRow("bunt") << StrategyPicture::bunt << 73;
  QTest::newRow("steal") << StrategyPicture::steal << 73;
  QTest::newRow("saveStamina") << StrategyPicture::saveStamina << 79;
  QTest::newRow("watchRunners") << StrategyPicture::watchRunners << 78;
  QTest::newRow("pitcherChange") << StrategyPicture::pitcherChange << 73;
}

void PicturesTest::litButtonDiffersOnlyByItsYellowFrame() {
  QFETCH(StrategyPicture, which);
  QFETCH(int, width);
  QCOMPARE(strategyButtonSize(which), QSize(width, 27));
  const QImage normal = strategyButton(which, false).toImage();
  const QImage lit = strategyButton(which, true).toImage();
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < width; ++x) {
      // The frame is two pixels wide. For a width of 73 it covers columns 0, 1, 71 and 72 and rows
      // 0, 1, 25 and 26; the 69 by 23 pixels inside must equal the normal button exactly, caption
      // included.
      const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= 25;
      if (edge)
        QVERIFY2(sameColour(lit.pixel(x, y), qRgb(255, 255, 0)), qPrintable(QString("%1,%2").arg(x).arg(y)));
      else
        QVERIFY2(lit.pixel(x, y) == normal.pixel(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
    }
  // The caption is there: black strokes in the middle of the face.
  QVERIFY(countPixels(normal, dark) > 20);
}

// Away from the caption and the bevel the face is the light blue and its dither, alternating
// pixel by pixel.
void PicturesTest::buttonFaceIsDitheredLightBlue() {
  const QImage face = strategyButton(StrategyPicture::careful, false).toImage();
  const QRgb blue = qRgb(0x90, 0xC8, 0xFF), dither = qRgb(0x9F, 0xC8, 0xFF);
  // Rows 1 to 3 and columns 1 to 71 leave out the outermost row and columns, and stop above the
  // caption.
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 72; ++x) {
      // An even sum of coordinates takes the dither colour: (1,1) is dither, (2,1) is blue. The
      // two differ only in red, 0x9F against 0x90, so the comparison has to be exact.
      const QRgb expected = (x + y) % 2 == 0 ? dither : blue;
      QVERIFY2(face.pixel(x, y) == expected, qPrintable(QString("%1,%2").arg(x).arg(y)));
    }
}

void PicturesTest::sameArgumentsGiveTheSamePixmap() {
  // Null pixmaps all have the cache key 0, so without this check two failed loads would pass as
  // the same picture.
  QVERIFY(!portrait(3).isNull());
  // Pixmaps drawn separately get different keys even when they look alike. Equal keys mean that
  // the second call handed out the pixmap of the first.
  QCOMPARE(portrait(3).cacheKey(), portrait(3).cacheKey());
  QCOMPARE(strategyButton(StrategyPicture::aggressive, true).cacheKey(),
           strategyButton(StrategyPicture::aggressive, true).cacheKey());
  QVERIFY(strategyButton(StrategyPicture::aggressive, true).cacheKey() !=
          strategyButton(StrategyPicture::aggressive, false).cacheKey());
  QCOMPARE(dieFace(2, 17).cacheKey(), dieFace(2, 17).cacheKey());
}

// The captions are painted in IPAGothic, and every character of them has a glyph there, so
// nothing shows as an empty box.
void PicturesTest::captionsAreInTheFont() {
  // Qt silently substitutes another family for one it does not have, and the glyph check below
  // would then say nothing about IPAGothic.
  QVERIFY(QFontDatabase::families().contains("IPAGothic"));
  const QFontMetrics metrics{QFont("IPAGothic")};
  for (std::string_view caption :
       {text::battingCareful, text::battingAggressive, text::battingBunt, text::battingSteal,
        text::fieldingSaveStamina, text::fieldingWatchRunners, text::pitcherChangeButton,
        text::requestPadCaption, text::pitcherMarkWord}) {
    const QString s = fromText(caption);
    // Goes by whole code points, so a character outside the basic plane is not split into two
    // surrogates. Only the ASCII space is exempt; a full-width space needs a glyph like the rest.
    for (char32_t c : s.toUcs4())
      if (c != U' ') QVERIFY2(metrics.inFontUcs4(c), qPrintable(s));
  }
}

void PicturesTest::pitcherMarkIsRedWithWhiteWriting() {
  const QImage mark = pitcherMark().toImage();
  // The bounds are loose enough for blended edge pixels, yet no pixel counts twice: pure red has a
  // qGray of 87, and white has too much green and blue to pass as red.
  const int red = countPixels(mark, [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; });
  const int white = countPixels(mark, [](QRgb c) { return qGray(c) > 200; });
  // 21 * 13 / 3 is 91, so more than a third of the mark has to be red.
  QVERIFY(red > 21 * 13 / 3);
  QVERIFY(white > 15);
}

// Not a comparison: a sheet of every picture, at its own size and magnified, to look at.
void PicturesTest::contactSheet() {
  const QString folder = qEnvironmentVariable("DORIMBA_SCREENSHOTS");
  // An unset variable and an empty one both skip the test, so an ordinary run writes no files.
  if (folder.isEmpty()) QSKIP("DORIMBA_SCREENSHOTS is not set");
  QDir().mkpath(folder);

  const int zoom = 3;
  QImage sheet(1240, 1500, QImage::Format_RGB32);
  // The sheet has no alpha channel, so the transparent parts of a picture show up as this green.
  sheet.fill(QColor(0, 128, 0));
  QPainter p(&sheet);
  int x = 8, y = 8, rowHeight = 0;
  // Lays the pictures out from left to right and wraps before one would cross the right margin of
  // 8. Portraits at scale 1 advance by 53, so 23 fit in a row; at scale 3 they advance by 143 and
  // 8 fit.
  auto place = [&](const QPixmap& pm, int scale) {
    const QSize s = pm.size() * scale;
    if (x + s.width() > sheet.width() - 8) {
      x = 8;
      y += rowHeight + 8;
      rowHeight = 0;
    }
    p.drawPixmap(QRect(QPoint(x, y), s), pm);
    x += s.width() + 8;
    // The tallest picture sets the row height, so the next row clears all of them.
    rowHeight = qMax(rowHeight, s.height());
  };
  // Starts a new group. The gap of 12, against 8 after a wrap, keeps groups apart; skipping this
  // call lets the next pictures continue on the same row.
  auto newRow = [&] {
    x = 8;
    y += rowHeight + 12;
    rowHeight = 0;
  };
  for (int i = -1; i < kRosterSize; ++i) place(portrait(i), 1);
  place(blankPortrait(), 1);
  newRow();
  for (int i = -1; i < kRosterSize; ++i) place(portrait(i), zoom);
  newRow();
  for (int size : {32, 17})
    for (int face = 0; face < 6; ++face) place(dieFace(face, size), 1);
  for (LampKind kind : kLamps)
    for (bool lit : {true, false}) place(lamp(kind, lit), 1);
  place(pitcherMark(), 1);
  newRow();
  for (int face = 0; face < 6; ++face) place(dieFace(face, 32), zoom);
  for (int face = 0; face < 6; ++face) place(dieFace(face, 17), zoom);
  newRow();
  for (LampKind kind : kLamps)
    for (bool lit : {true, false}) place(lamp(kind, lit), zoom * 2);
  place(pitcherMark(), zoom * 2);
  newRow();
  for (bool lit : {false, true})
    for (StrategyPicture b : kButtons) place(strategyButton(b, lit), 1);
  place(requestPadCaption(), 1);
  newRow();
  for (StrategyPicture b : kButtons) place(strategyButton(b, true), 2);
  newRow();
  for (StrategyPicture b : kButtons) place(strategyButton(b, false), 2);
  place(requestPadCaption(), 2);
  newRow();
  for (int k = 0; k < kThrowFrames; ++k) {
    QPixmap frame = throwFrame(k);
    if (k == kThrowFrames - 1) {  // the last frame is shown with the rolled die on it
      // The 32 by 32 die ends at (231, 128), inside the 241 by 137 frame. Painting detaches this
      // copy from any pixmap it shares data with, and the temporary painter is finished at the end
      // of the statement, before place() draws the frame.
      QPainter(&frame).drawPixmap(199, 96, dieFace(4, 32));
    }
    place(frame, 1);
  }
  newRow();
  for (SeasonEndPicture s : kSeasonEnd) place(seasonEndPicture(s), 1);
  newRow();
  p.end();
  // Cuts off the unused lower part. After the last newRow(), y is already below the last row, and
  // qMin keeps the cut within the sheet.
  QVERIFY(sheet.copy(0, 0, sheet.width(), qMin(sheet.height(), y + 8)).save(folder + "/pictures.png"));
  // Each picture on its own too, at its real size.
  QDir().mkpath(folder + "/pictures");
  // The entry name becomes the file name, so names must be unique or one picture overwrites
  // another.
  for (const Entry& e : catalogue()) QVERIFY(e.make().save(folder + "/pictures/" + e.name + ".png"));
}

// The generated main creates the application object, without which no QPixmap can be made; that is
// why the catalogue is a function and not a global list.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
