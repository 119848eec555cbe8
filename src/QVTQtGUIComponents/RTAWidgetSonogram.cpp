// The sonogram view of the analyser display: the history and live panes of
// one analyser, of both, or of their difference, copied from the sonogram
// image manager's ring-buffer pixmaps over a frame drawn once per size.
#include "QVTQtGUIComponents/RTAWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RTAWidgetSonogramDetail
{
const QColor FRAME(100, 100, 100);
// Horizontal scale of the live pane's time axis before screen scaling. 417 visible columns come to
// 417 / 16.67, about 25 seconds.
constexpr double PIXELS_PER_SECOND = 16.666666;
// The columns of each ring-buffer image.
constexpr UWORD SONOGRAM_COLUMNS = cSonogramImageManager::SONOGRAM_COLUMNS;
constexpr UWORD SHORT_COLUMNS = cSonogramImageManager::SHORT_HISTORY_COLUMNS;
constexpr UWORD MEDIUM_COLUMNS = cSonogramImageManager::MEDIUM_HISTORY_COLUMNS;
constexpr UWORD LONG_COLUMNS = cSonogramImageManager::LONG_HISTORY_COLUMNS;

// Pane geometry for one draw size, in unscaled pixels. Callers multiply by the scaling factor and
// truncate to int.
struct sPaneTable
{
    // Pixels per band row. Panes are 61 rows tall, so a thickness of 6 gives 366 pixels.
    int mBandThickness;
    int mTop;       // single layout and upper row
    int mLowerEdge; // dual lower row's bottom edge
    int mVisibleColumns;
};
// Large, small, south.
constexpr sPaneTable SINGLE[3] = {{6, 17, 0, 417}, {4, 18, 0, 417}, {2, 12, 0, 677}};
// The visible column counts must match those in SINGLE for the same size, as both layouts write
// them to the one member mVisibleColumns.
constexpr sPaneTable DUAL[3] = {{3, 10, 405, 417}, {2, 10, 283, 417}, {1, 12, 161, 677}};

// Sizes outside 0..2 fall back to the first entry, which keeps the table lookups in bounds.
int TableIndex(int drawSize) { return drawSize >= 0 && drawSize <= 2 ? drawSize : 0; }

QPen WhitePen(double width) { return QPen(Qt::white, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

struct sLabelledBand
{
    // Zero-based band index, counted upwards from the bottom of the pane.
    int mBand;
    const char *mText;
    bool mSouthDual; // labelled in the dual view at the south size
};
// Searched in full for each band, so the order of entries does not matter; a band missing here
// gets a short tick and no text.
constexpr sLabelledBand LABELLED[] = {{8, "50", true},  {14, "100", false}, {20, "200", true}, {28, "500", true},
                                      {34, "1k", false}, {40, "2k", true},   {48, "5k", false}, {54, "10k", true}};
} // namespace RTAWidgetSonogramDetail

// Rounds up to the next of 1, 5, 10, 20 or 40, so 3 gives 5 and 11 gives 20. Values above 40 come
// back unchanged. The result is at least 1, which lets DrawTimeAxis use it as a divisor.
int cRTAWidget::NiceValue(int v)
{
    if (v < 2)
        return 1;
    if (v < 6)
        return 5;
    if (v < 11)
        return 10;
    if (v < 21)
        return 20;
    if (v < 41)
        return 40;
    return v;
}

QFont cRTAWidget::SonogramFont() const
{
    return (mDrawSize == DRAW_SIZE_SOUTH ? mStyleB : mStyleA).mFont->mFont;
}

// Places the four panes of one row side by side, with both top and bottom inclusive.
// mVisibleColumns must be set first, because it decides the width of the live pane.
void cRTAWidget::LayOutPanes(QRect (&panes)[PANE_KINDS], int top, int bottom)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int G = int(15 * s);
    const int longLeft = int(50 * s);
    // The gap is 15 scaled pixels plus a fixed 4, which is room for the 2 pixel frame on either
    // side. At scale 1 the panes start at x = 50, 129, 178 and 227.
    const int mediumLeft = longLeft + int(60 * s) + G + 4;
    const int shortLeft = mediumLeft + int(30 * s) + G + 4;
    const int sonoLeft = shortLeft + int(30 * s) + G + 4;
    panes[PANE_LONG] = QRect(longLeft, top, int(60 * s), bottom - top + 1);
    panes[PANE_MEDIUM] = QRect(mediumLeft, top, int(30 * s), bottom - top + 1);
    panes[PANE_SHORT] = QRect(shortLeft, top, int(30 * s), bottom - top + 1);
    panes[PANE_SONOGRAM] = QRect(sonoLeft, top, int(mVisibleColumns * s), bottom - top + 1);
}

void cRTAWidget::CreateSonogramBackground()
{
    CreateSonogramSingleBackground();
    CreateSonogramBothBackground();
    if (mScaleDragEnabled)
        CreateSonogramDragImage();
}

void cRTAWidget::DrawSonogramPanes(QPainter &painter, const QRect (&panes)[PANE_KINDS]) const
{
    for (const QRect &pane : panes)
    {
        // The frame is a larger rectangle with the black pane laid on top, which leaves a 2 pixel
        // border that does not scale with the screen.
        painter.fillRect(pane.adjusted(-2, -2, 2, 2), RTAWidgetSonogramDetail::FRAME);
        painter.fillRect(pane, Qt::black);
    }
}

void cRTAWidget::DrawHistoryLabels(QPainter &painter, const QRect (&panes)[PANE_KINDS]) const
{
    const double s = cScreenScaling::GetScalingFactor();
    painter.setPen(Qt::white);
    // Indexed directly by pane kind, so this relies on the long, medium and short kinds being
    // numbered 0, 1 and 2.
    const char *labels[] = {"60 Min", "15 Min", "5 Min"};
    for (int kind = PANE_LONG; kind <= PANE_SHORT; ++kind)
    {
        const QRect &pane = panes[kind];
        // The box starts on the first row below the frame and is as wide as pane and frame
        // together. Its height is int(10 * s + 6), 16 pixels at scale 1.
        painter.drawText(QRect(QPoint(pane.left() - 2, pane.bottom() + 3),
                               QPoint(pane.right() + 2, pane.bottom() + 2 + int(10 * s + 6))),
                         Qt::AlignCenter, QString::fromLatin1(labels[kind]));
    }
}

// Draws one tick per second under the live pane, with 0 at the right edge, where the newest column
// is drawn, and the seconds growing to the left.
void cRTAWidget::DrawTimeAxis(QPainter &painter, const QRect &sono) const
{
    namespace D = RTAWidgetSonogramDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const QFontMetrics metrics(painter.font());
    const int ww = metrics.horizontalAdvance(QStringLiteral("WW"));
    const double pps = D::PIXELS_PER_SECOND * s;
    const int sonoW = sono.width();
    const double visible = sonoW / pps;
    // The number of labels that fit if each takes twice the width of "WW". The lower bound of 1
    // avoids a division by zero on a very narrow pane.
    const int n = std::max(1, int(std::floor(sonoW / (2.0 * ww))));
    // With a 417 pixel pane and a "WW" of 20 pixels, n is 10 and 25 / 10 rounds up to 3, which
    // becomes a label every 5 seconds. The cap of 30 matters when NiceValue returns 40 or more.
    const int step = std::min(30, NiceValue(int(std::ceil(std::floor(visible) / n))));
    for (int i = 0; i <= int(std::floor(visible)); ++i)
    {
        // Distance from the right edge. The last case is reached when the visible time is a whole
        // number of seconds: the final tick then sits exactly on the left edge, free of truncation
        // error.
        const int d = i == 0 ? 0 : (i < visible ? std::min(int(i * pps), sonoW) : sonoW);
        const double w = i % 10 == 0 ? 2 * s : s;
        // Half the pen width is added because the line is centred on x; without it the thicker
        // ten-second ticks would be shifted against the others.
        const int x = int(sono.left() + sonoW + w / 2 - d);
        const bool labelled = i % step == 0;
        const double length = (i % 5 == 0 || labelled) ? 5 * s : 2 * s;
        painter.setPen(D::WhitePen(w));
        painter.drawLine(QPointF(x, sono.bottom() + 5), QPointF(x, sono.bottom() + 5 + length));
        if (labelled)
        {
            painter.setPen(Qt::white);
            const int top = int(sono.bottom() + 5 + 5 * s + int(4 * s));
            painter.drawText(QRect(x - ww / 2, top, ww, metrics.height()), Qt::AlignCenter, QString::number(i));
        }
    }
}

// Marks the bands beside all four panes. A plain band gets short ticks at the two outer edges of
// the row, while a labelled one gets long ticks at both sides of each pane and its text at both
// ends.
void cRTAWidget::DrawFrequencyAxis(QPainter &painter, const QRect (&panes)[PANE_KINDS], int bandThickness,
                                   int halfBand, bool southDual) const
{
    namespace D = RTAWidgetSonogramDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const QFontMetrics metrics(painter.font());
    const int ww = metrics.horizontalAdvance(QStringLiteral("WW"));
    const int fontH = metrics.height();
    const QRect &longPane = panes[PANE_LONG];
    const QRect &sono = panes[PANE_SONOGRAM];
    for (int k = 0; k < NUMBER_OF_BANDS; ++k)
    {
        // The middle of band k, counted up from the pane's lower edge. At scale 1 with thickness 6
        // and halfBand 3, band 8 lies at bottom + 1 - 3 - 48, which is 50 pixels above the bottom
        // row.
        const int y = int(sono.bottom() + 1 - halfBand - k * bandThickness * s);
        const D::sLabelledBand *label = nullptr;
        for (const D::sLabelledBand &candidate : D::LABELLED)
            if (candidate.mBand == k)
                label = &candidate;
        // Rows are one unscaled pixel high in this layout, so bands 8 and 14 would have their
        // texts just 6 pixels apart.
        if (label != nullptr && southDual && !label->mSouthDual)
            continue; // no tick at all
        const double length = label != nullptr ? 5 * s : 2 * s;
        painter.setPen(D::WhitePen(s));
        auto leftwards = [&](int end) { painter.drawLine(QPointF(end - length, y), QPointF(end, y)); };
        auto rightwards = [&](int start) { painter.drawLine(QPointF(start, y), QPointF(start + length, y)); };
        leftwards(longPane.left() - 2);
        rightwards(sono.right() + 3);
        if (label == nullptr)
            continue;
        rightwards(longPane.right() + 3);
        for (int kind : {PANE_MEDIUM, PANE_SHORT})
        {
            leftwards(panes[kind].left() - 2);
            rightwards(panes[kind].right() + 3);
        }
        leftwards(sono.left() - 2);
        painter.setPen(Qt::white);
        const int top = int(y - fontH / 2.0);
        const QString text = QString::fromLatin1(label->mText);
        painter.drawText(QRect(int(longPane.left() - 2 - length - int(4 * s) - ww), top, ww, fontH + 2),
                         Qt::AlignRight | Qt::AlignVCenter, text);
        painter.drawText(QRect(int(sono.right() + 3 + length + int(4 * s)), top, ww, fontH + 2),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

// Lays out row 0 of mPanes, the one used for a single analyser and for the difference view, and
// paints everything about it that stays the same between updates.
void cRTAWidget::CreateSonogramSingleBackground()
{
    namespace D = RTAWidgetSonogramDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const D::sPaneTable &table = D::SINGLE[D::TableIndex(mDrawSize)];
    // Has to come before LayOutPanes, which reads it for the width of the live pane.
    mVisibleColumns = UWORD(table.mVisibleColumns);
    const int top = int(table.mTop * s);
    LayOutPanes(mPanes[0], top, top + int(61 * table.mBandThickness * s) - 1);
    const QRect &sono = mPanes[0][PANE_SONOGRAM];
    // The offset repeats the pane gap of 15 scaled pixels plus 4 and adds 40 for the frequency
    // labels. At the large size and scale 1 the bar covers x = 703 to 732.
    mColourBar = QRect(sono.left() + sono.width() + int(40 * s) + int(15 * s) + 4, sono.top(), int(30 * s),
                       sono.height());
    mDragArea = cQVTScreenScaling::GetScaledGeometry(656, 0, 77, mDrawSize == DRAW_SIZE_LARGE ? 410 : 289);
    CreateSonogramScaledHeatMap(true);
    CreateSonogramScaledDifferenceHeatMap(true);
    QImage image = NewBackgroundImage();
    {
        // The inner scope ends the painter before the image is converted to a pixmap; painting
        // must be finished by then.
        QPainter painter(&image);
        DrawSonogramPanes(painter, mPanes[0]);
        painter.setFont(SonogramFont());
        DrawHistoryLabels(painter, mPanes[0]);
        DrawTimeAxis(painter, sono);
        // Half the thickness is taken in whole pixels before scaling: 6, 4 and 2 give 3, 2 and 1.
        DrawFrequencyAxis(painter, mPanes[0], table.mBandThickness, int(s * (table.mBandThickness / 2)), false);
    }
    mSonogramSingleBackground = QPixmap::fromImage(image);
}

// Lays out rows 1 and 2 of mPanes, the upper for analyser 0 and the lower for analyser 1, and
// paints both into one background.
void cRTAWidget::CreateSonogramBothBackground()
{
    namespace D = RTAWidgetSonogramDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const D::sPaneTable &table = D::DUAL[D::TableIndex(mDrawSize)];
    // Overwrites the value set by the single layout, which does no harm while both tables hold the
    // same count for each size.
    mVisibleColumns = UWORD(table.mVisibleColumns);
    const int height = int(61 * table.mBandThickness * s);
    const int upperTop = int(table.mTop * s);
    LayOutPanes(mPanes[1], upperTop, upperTop + height - 1);
    const int edge = int(table.mLowerEdge * s);
    // The lower row is placed from its bottom edge, the upper one from its top. At the large size
    // and scale 1 the rows cover y = 10 to 192 and 222 to 404.
    LayOutPanes(mPanes[2], edge - height, edge - 1);
    // Half a band, rounded up before scaling, so a thickness of 3 gives 2 and a thickness of 1
    // still gives 1. It stays 0 for a thickness not handled below, which moves the ticks to the
    // bands' lower edges.
    int halfBand = 0;
    switch (table.mBandThickness)
    {
    case 1:
    case 2:
        halfBand = int(s);
        break;
    case 3:
        halfBand = int(2 * s);
        break;
    default:
        ERR_TRACE("Unhandled BandThickness: %d", table.mBandThickness);
        break;
    }
    QImage image = NewBackgroundImage();
    {
        QPainter painter(&image);
        DrawSonogramPanes(painter, mPanes[1]);
        DrawSonogramPanes(painter, mPanes[2]);
        painter.setFont(mStyleB.mFont->mFont);
        // The history labels and the time axis are drawn under the upper row alone and serve both
        // rows.
        DrawHistoryLabels(painter, mPanes[1]);
        painter.setFont(SonogramFont());
        DrawTimeAxis(painter, mPanes[1][PANE_SONOGRAM]);
        const bool southDual = mDrawSize == DRAW_SIZE_SOUTH;
        DrawFrequencyAxis(painter, mPanes[1], table.mBandThickness, halfBand, southDual);
        DrawFrequencyAxis(painter, mPanes[2], table.mBandThickness, halfBand, southDual);
        const bool south = mDrawSize == DRAW_SIZE_SOUTH;
        // The logos are placed by fractions of the whole image height, not from the pane
        // rectangles, so a change to the table's rows does not move them.
        painter.drawPixmap(south ? int(6 * s) : int(4 * s), int(0.21 * image.height()), mLogo[0]);
        painter.drawPixmap(south ? int(4 * s) : int(s), int(0.73 * image.height()), mLogo[1]);
    }
    mSonogramBothBackground = QPixmap::fromImage(image);
}

void cRTAWidget::UpdateSonogramBackground()
{
    CreateSonogramBackground();
    Repaint();
}

// Returns the source stretched to the given height with its width unchanged, redoing just the
// columns that differ from the last call. The reference points into the cache, so it holds until
// the next call with the same cache.
const QImage &cRTAWidget::Stretched(sStretchedImage &cache, const QPixmap &source, int height)
{
    // The cache key changes whenever the pixmap's content does, so an unchanged source costs no
    // conversion or comparison.
    if (&source == cache.mSource && source.cacheKey() == cache.mSourceKey && cache.mStretched.height() == height)
        return cache.mStretched;
    // Both formats take 32 bits per pixel, which the QRgb comparison of scan lines below depends
    // on.
    const QImage seen = source.toImage().convertToFormat(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int width = seen.width();
    const int rows = seen.height();
    // Columns to stretch again: all of them for another source, size or
    // format; otherwise those whose pixels changed.
    std::vector<bool> changed(size_t(width), true);
    const bool remake = &source != cache.mSource || cache.mStretched.height() != height ||
                        cache.mSeen.size() != seen.size() || cache.mSeen.format() != seen.format();
    if (remake)
    {
        cache.mStretched = QImage(width, height, seen.format());
        // A new QImage has uninitialised memory, so it is cleared before a painter works on it.
        cache.mStretched.fill(Qt::transparent);
    }
    else
    {
        std::fill(changed.begin(), changed.end(), false);
        for (int y = 0; y < rows; ++y)
        {
            const QRgb *now = reinterpret_cast<const QRgb *>(seen.constScanLine(y));
            const QRgb *before = reinterpret_cast<const QRgb *>(cache.mSeen.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (now[x] != before[x])
                    changed[size_t(x)] = true;
        }
    }
    {
        QPainter painter(&cache.mStretched);
        // The band rows stretched smoothly to the pane's height, so that
        // neighbouring bands blend into each other. Each column is stretched
        // on its own (the width stays), so a run of changed columns comes out
        // as the whole image stretched at once would.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Neighbouring changed columns are stretched together: changes in columns 5, 6 and 9 lead
        // to two draws, one 2 wide at x = 5 and one 1 wide at x = 9.
        for (int x = 0; x < width;)
        {
            if (!changed[size_t(x)])
            {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && changed[size_t(end)])
                ++end;
            painter.drawImage(QPoint(x, 0), seen.copy(x, 0, end - x, rows)
                                                .scaled(end - x, height, Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation));
            x = end;
        }
    }
    // Remembered after the stretch, as the next call compares against these pixels. QImage shares
    // its data implicitly, so this copies no pixels.
    cache.mSeen = seen;
    // The address serves as an identity to compare with and is not dereferenced through the cache.
    cache.mSource = &source;
    cache.mSourceKey = source.cacheKey();
    return cache.mStretched;
}

// Unrolls a ring buffer so that its newest column, start - 1, lands on the pane's right edge. Here
// start is a count of columns, from 1 up to columns, and visibleColumns must not exceed columns.
void cRTAWidget::PaintSonogramPixmap(QPainter &painter, int row, ePane kind, int start, const QPixmap *image,
                                     UWORD columns, UWORD visibleColumns)
{
    const QRect &pane = mPanes[row][kind];
    // Without an image the pane is blacked out, so nothing stale stays in it.
    if (image == nullptr || image->isNull())
    {
        painter.fillRect(pane, Qt::black);
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    // Drawn with the paint's own hints, smooth pixmap transform among them.
    const QImage &stretched = Stretched(mStretched[row][kind], *image, pane.height());
    const int g = pane.width();
    const int h = pane.height();
    // Width on screen of the columns since the ring last wrapped. Source rectangles count unscaled
    // columns, target rectangles scaled pixels.
    const int f = int(s * start);
    if (f < g)
    {
        painter.drawImage(QRect(pane.right() - f + 1, pane.top(), f, h), stretched, QRect(0, 0, start, h));
        // The older part comes from the end of the ring. With 1000 columns, 417 visible and start
        // 100, columns 0 to 99 fill the right and columns 683 to 999 the 317 places to their left.
        const int from = columns + start - visibleColumns;
        painter.drawImage(QRect(pane.left(), pane.top(), g - f, h), stretched, QRect(from, 0, columns - from, h));
    }
    else
        painter.drawImage(pane, stretched, QRect(start - visibleColumns, 0, visibleColumns, h));
}

void cRTAWidget::PaintPaneRow(QPainter &painter, int row, UBYTE rta)
{
    cSonogramImageManager *images = mSonogramImageManager;
    // The slot is analyser + data type: only 0 and 1 hold an analyser's
    // images; another sum would read the other analyser's or past the end.
    const int slot = int(rta) + int(mSonogramDataType);
    if (images == nullptr || int(mSonogramDataType) < 0 || slot >= cSonogramImageManager::NUMBER_OF_SLOTS)
    {
        for (const QRect &pane : mPanes[row])
            painter.fillRect(pane, Qt::black);
        return;
    }
    const auto type = mSonogramDataType;
    using namespace RTAWidgetSonogramDetail;
    // mSonogramImages holds a pair of slots per pane kind: live from 0, short from 2, medium from
    // 4 and long from 6. The getters give the column shown at the right edge, and adding 1 turns
    // that index into the count PaintSonogramPixmap expects.
    PaintSonogramPixmap(painter, row, PANE_LONG, images->GetCurrentLongHistoryImageStart(rta, type) + 1,
                        mSonogramImages[6 + slot], LONG_COLUMNS, LONG_COLUMNS);
    PaintSonogramPixmap(painter, row, PANE_MEDIUM, images->GetCurrentMediumHistoryImageStart(rta, type) + 1,
                        mSonogramImages[4 + slot], MEDIUM_COLUMNS, MEDIUM_COLUMNS);
    PaintSonogramPixmap(painter, row, PANE_SHORT, images->GetCurrentShortHistoryImageStart(rta, type) + 1,
                        mSonogramImages[2 + slot], SHORT_COLUMNS, SHORT_COLUMNS);
    PaintSonogramPixmap(painter, row, PANE_SONOGRAM, images->GetCurrentSonogramImageStart(rta, type) + 1,
                        mSonogramImages[slot], SONOGRAM_COLUMNS, mVisibleColumns);
}

// Paints from back to front: background, panes, then the colour scale unless it was already part
// of the background, and the drag overlay last so that nothing covers it.
void cRTAWidget::PaintSonogram(QPainter &painter)
{
    using namespace RTAWidgetSonogramDetail;
    cSonogramImageManager *images = mSonogramImageManager;
    if (mSonogramMode == RTA_SONOGRAM_MODE_0)
    {
        bool scaleDrawn = false;
        if (mControlsLinked)
        {
            scaleDrawn = PaintSonogramBackground(painter, mSonogramBothBackground, false);
            PaintPaneRow(painter, 1, 0);
            PaintPaneRow(painter, 2, 1);
        }
        else
        {
            scaleDrawn = PaintSonogramBackground(painter, mSonogramSingleBackground, false);
            PaintPaneRow(painter, 0, mRTANumber);
        }
        if (!scaleDrawn)
            PaintColourScale(painter, false);
    }
    else if (mSonogramMode == RTA_SONOGRAM_MODE_1)
    {
        // The difference view uses the single layout whether or not the controls are linked.
        const bool scaleDrawn = PaintSonogramBackground(painter, mSonogramSingleBackground, true);
        // Without a manager the panes keep the black they have in the background, so no fill is
        // needed.
        if (images != nullptr)
        {
            PaintSonogramPixmap(painter, 0, PANE_LONG, images->GetCurrentDifferenceLongHistoryImageStart() + 1,
                                mSonogramImages[11], LONG_COLUMNS, LONG_COLUMNS);
            PaintSonogramPixmap(painter, 0, PANE_MEDIUM, images->GetCurrentDifferenceMediumHistoryImageStart() + 1,
                                mSonogramImages[10], MEDIUM_COLUMNS, MEDIUM_COLUMNS);
            PaintSonogramPixmap(painter, 0, PANE_SHORT, images->GetCurrentDifferenceShortHistoryImageStart() + 1,
                                mSonogramImages[9], SHORT_COLUMNS, SHORT_COLUMNS);
            PaintSonogramPixmap(painter, 0, PANE_SONOGRAM, images->GetCurrentDifferenceSonogramImageStart() + 1,
                                mSonogramImages[8], SONOGRAM_COLUMNS, mVisibleColumns);
        }
        if (!scaleDrawn)
            PaintColourScale(painter, true);
    }
    else
    {
        // An opaque widget must still cover what it owns.
        ERR_TRACE("Unknown eRTASonogramMode: %d", int(mSonogramMode));
        painter.fillRect(rect(), Qt::black);
    }
    PaintDragOverlay(painter);
}

// Draws the background and tells whether the colour scale was included. On false the caller must
// draw the scale itself after the panes, or they would cover the overlapping part.
bool cRTAWidget::PaintSonogramBackground(QPainter &painter, const QPixmap &background, bool difference)
{
    const QImage &scale = difference ? mDifferenceColourScale : mColourScale;
    const QRect scaleRect(mColourScaleArea.topLeft(), scale.size());
    // The scale is drawn over the panes; where it overlaps one it must
    // still come after it.
    for (const auto &row : mPanes)
        for (const QRect &pane : row)
            if (pane.intersects(scaleRect))
            {
                painter.drawPixmap(0, 0, background);
                return false;
            }
    sScaledBackground &cache = mScaledBackground;
    // There is one cached picture for all views. Switching between backgrounds or scales, or
    // changing either image, alters a key and has it composed again.
    if (cache.mPixmap.isNull() || cache.mBackgroundKey != background.cacheKey() ||
        cache.mScaleKey != scale.cacheKey())
    {
        QImage image = background.toImage();
        {
            QPainter onto(&image);
            PaintColourScale(onto, difference);
        }
        cache.mPixmap = QPixmap::fromImage(image);
        cache.mBackgroundKey = background.cacheKey();
        cache.mScaleKey = scale.cacheKey();
    }
    painter.drawPixmap(0, 0, cache.mPixmap);
    return true;
}

// Schedules a repaint of the one pane whose images changed, and does nothing when that pane is not
// on show. When linked, analyser 0 maps to row 1 and any other to row 2; otherwise just the
// selected analyser counts, in row 0.
void cRTAWidget::UpdatePane(ePane kind, UBYTE rta)
{
    if (mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM || !isVisible() || mSonogramMode != RTA_SONOGRAM_MODE_0)
        return;
    if (mControlsLinked)
        update(mPanes[rta == 0 ? 1 : 2][kind]);
    else if (rta == mRTANumber)
        update(mPanes[0][kind]);
}

// The counterpart of UpdatePane for the difference view, which has no analyser to choose and is
// laid out in row 0.
void cRTAWidget::UpdateDifferencePane(ePane kind)
{
    if (mSonogramMode != RTA_SONOGRAM_MODE_1 || !isVisible() || mVisualisationMode != RTA_VISUALISATION_MODE_SONOGRAM)
        return;
    update(mPanes[0][kind]);
}

// These handlers paint nothing themselves. They pass on which pane is out of date, and the drawing
// happens in the paint event that follows.
void cRTAWidget::SonogramUpdated(UBYTE RTANumber) { UpdatePane(PANE_SONOGRAM, RTANumber); }
void cRTAWidget::ShortHistoryChanged(UBYTE RTANumber) { UpdatePane(PANE_SHORT, RTANumber); }
void cRTAWidget::MediumHistoryChanged(UBYTE RTANumber) { UpdatePane(PANE_MEDIUM, RTANumber); }
void cRTAWidget::LongHistoryChanged(UBYTE RTANumber) { UpdatePane(PANE_LONG, RTANumber); }
void cRTAWidget::DifferenceSonogramUpdated() { UpdateDifferencePane(PANE_SONOGRAM); }
void cRTAWidget::DifferenceShortHistoryChanged() { UpdateDifferencePane(PANE_SHORT); }
void cRTAWidget::DifferenceMediumHistoryChanged() { UpdateDifferencePane(PANE_MEDIUM); }
void cRTAWidget::DifferenceLongHistoryChanged() { UpdateDifferencePane(PANE_LONG); }
