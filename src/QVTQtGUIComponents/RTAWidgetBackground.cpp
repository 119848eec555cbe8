// The analyser display's size per draw size, the single and dual graph
// layouts of the line and bar views with their grids, scales, unlit source
// meters and logos, rendered once per size.
#include "QVTQtGUIComponents/RTAWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace RTAWidgetBackgroundDetail
{
const QColor GRADIENT_START(60, 60, 60);
const QColor GRID(100, 100, 100);
const QColor GRID_SOUTH(40, 40, 40);
const QColor TICKS(100, 100, 100);
const QColor SCALE_TEXT(180, 180, 180);
// Translucent black darkens the lit meter under its marks, while the opaque grey below is used on
// the unlit meter.
const QColor ACTIVE_MARKS(0, 0, 0, 150);
const QColor INACTIVE_MARKS(128, 128, 128, 255);

// Halves away from zero.
int Round(double x) { return int(std::lround(x)); }

// Square caps lengthen a line by half the pen width at both ends, so callers that need exact ends
// must pull the end points in by that much.
QPen GridPen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace RTAWidgetBackgroundDetail

// An unhandled draw size yields an empty QSize, which CreateBackground tests for before it fixes
// the widget's size.
QSize cRTAWidget::UnscaledSize() const
{
    switch (mDrawSize)
    {
    case DRAW_SIZE_LARGE:
        return QSize(RTA_WIDTH, RTA_HEIGHT_LARGE);
    case DRAW_SIZE_SMALL:
        return QSize(RTA_WIDTH, RTA_HEIGHT_SMALL);
    case DRAW_SIZE_SOUTH:
        return QSize(RTA_WIDTH_SOUTH, RTA_HEIGHT_SOUTH);
    default:
        return QSize(0, 0);
    }
}

// Sets the label font and the two measurements from which both layouts derive their margins, so it
// has to run before either layout is built. "-WW" reserves a column wide enough for a minus sign
// and two wide characters.
void cRTAWidget::MeasureText()
{
    mScaleFont = mStyleA.mFont->mFont;
    // The product is truncated, so a scale of 1.5 gives 12 pixels. The lower bound of 1 is there
    // because QFont rejects a pixel size of zero.
    mScaleFont.setPixelSize(std::max(1, int(8 * cScreenScaling::GetScalingFactor())));
    const QFontMetrics metrics(mScaleFont);
    mTextW = metrics.horizontalAdvance(QStringLiteral("-WW"));
    mFontH = metrics.height();
}

// Rebuilds the prerendered pictures in dependency order. The widget's size comes first because
// NewBackgroundImage reads size(), then the text metrics for the margins, then the two layouts.
// The layout meters follow because they use the meter size, band columns and background that the
// layout steps store.
void cRTAWidget::CreateBackground()
{
    namespace D = RTAWidgetBackgroundDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const QSize unscaled = UnscaledSize();
    // An unhandled size is traced and the widget keeps the size it had; the remaining steps still
    // run with an unscaled size of 0 by 0.
    if (unscaled.isEmpty())
        ERR_TRACE("Unhandled mDrawSize: %d", int(mDrawSize));
    else
        setFixedSize(D::Round(unscaled.width() * s), D::Round(unscaled.height() * s));
    MeasureText();
    CreateSingleLineBackground();
    CreateDualLineBackground();
    CreateLayoutMeters(mSingle);
    CreateLayoutMeters(mDual);
    CreateSonogramBackground();
    ++mBackgroundBuilds;
}

// Renders the band meters at the layout's meter size and, if the bars fit side by side, a copy of
// the background with the bars drawn in at full height. Needs mMeterSize, mBandX and mBackground
// to be filled in already.
void cRTAWidget::CreateLayoutMeters(sLayout &layout)
{
    layout.mBand = CreateBandMeter(layout.mMeterSize, 255);
    layout.mBandMax = CreateBandMaxMeter(layout.mMeterSize, 255);
    layout.mPeakBandOn = CreatePeakBandMeter(layout.mMeterSize, true, 255);
    layout.mPeakBandOff = CreatePeakBandMeter(layout.mMeterSize, false, 255);
    // Cleared first, so that the early return below leaves a null pixmap and not a picture from an
    // earlier size.
    layout.mLitBands = QPixmap();
    const int width = layout.mMeterSize.width();
    // Bars overlap when two neighbouring columns are closer than one bar width: at width 6,
    // columns 100 and 105 are only 5 apart, and no combined picture is made.
    for (int i = 1; i < NUMBER_OF_BANDS; ++i)
        if (layout.mBandX[i] - layout.mBandX[i - 1] < width)
            return;
    QImage lit = layout.mBackground.toImage();
    {
        QPainter painter(&lit);
        // The layout is recognised by its address, so callers have to pass the member itself and
        // not a copy.
        const bool dual = &layout == &mDual;
        for (int meterTop : {layout.mMeterTop, layout.mLowerMeterTop})
        {
            // mBandX holds the bar's centre, so the pixmap starts half a width to the left; a 7
            // pixel bar centred on 100 starts at 97.
            for (UWORD x : layout.mBandX)
                painter.drawPixmap(QPoint(x - width / 2, meterTop), layout.mBand);
            // The single layout has no lower graph and its mLowerMeterTop is not set by
            // LayOutGraph, so the loop ends after the first pass.
            if (!dual)
                break;
        }
    }
    layout.mLitBands = QPixmap::fromImage(lit);
}

// Returns an opaque canvas of the widget's current size, plain black for the south size and a
// vertical gradient otherwise.
QImage cRTAWidget::NewBackgroundImage() const
{
    const double s = cScreenScaling::GetScalingFactor();
    // At least one pixel each way, because QPainter cannot paint on a null image.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (mDrawSize == DRAW_SIZE_SOUTH)
    {
        image.fill(Qt::black);
        return image;
    }
    QPainter painter(&image);
    // The gradient's top and height are held unscaled. Rows above the start take the start colour
    // and rows below the end stay black, as QLinearGradient pads by default.
    QLinearGradient gradient(0, s * mGradientTop, 0, s * (mGradientTop + mGradientHeight));
    gradient.setColorAt(0, RTAWidgetBackgroundDetail::GRADIENT_START);
    gradient.setColorAt(1, Qt::black);
    painter.fillRect(image.rect(), gradient);
    return image;
}

// Fetches the three pixmaps of a source meter from the graphics factory. The bordered background
// is larger than the meter by one scaled unit per side, which is why callers draw it that much
// further left and up.
void cRTAWidget::CreateSourceMeterPixmaps(QPixmap &background, QPixmap &active, QPixmap &inactive, QSize size,
                                          short minimum, short maximum)
{
    namespace D = RTAWidgetBackgroundDetail;
    const double s = cScreenScaling::GetScalingFactor();
    cGraphicsFactory *factory = cGraphicsFactory::Instance();
    const QString style = QStringLiteral("METER_STYLE_DEFAULT");
    background = factory->GetSharedPixmap<cProjectGraphicsFactory::MeterBorderedBackground>(
        QSize(D::Round(size.width() + 2 * s), D::Round(size.height() + 2 * s)), style);
    // The limits are part of the key, so meters with different ranges ask for different gradients.
    // Adding 4608, which is 18 * 256, turns a limit of -4608 into 0.
    const QString key =
        style + QStringLiteral(" Mono Min:**%1** Max:**%2** ").arg(int(minimum) + 4608).arg(int(maximum) + 4608);
    active = factory->GetSharedPixmap<cProjectGraphicsFactory::MeterGradient>(size, key + QStringLiteral("ACTIVE_LINE_SCALE"));
    inactive =
        factory->GetSharedPixmap<cProjectGraphicsFactory::MeterGradient>(size, key + QStringLiteral("INACTIVE_LINE_SCALE"));
}

// Draws the scale marks across the middle half of a meter pixmap. QPixmap is implicitly shared and
// detaches when painted on, so the marks go into the caller's copy and leave other holders of the
// same pixmap unmarked.
void cRTAWidget::AddScaleToMeterPixmap(QPixmap &pixmap, const QColor &colour, const QRect &graph, QSize meterSize,
                                       int meterTop) const
{
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    painter.setPen(QPen(colour, 0));
    for (signed char value : SCALE_VALUES)
    {
        // Scale values are whole dB and gains are 1/256 dB offset by 4608, so the value 20 becomes
        // 5120 - 4608 = 512.
        const int row = GetMeterRow(GAIN(value * 256 - 4608), graph);
        // Converts a widget row into a pixmap row by measuring up from the meter's bottom. With
        // pixmap and meter 100 high, meter top 20 and row 50, y is 100 - (100 + 20 - 50) + 0.5 =
        // 30.5, the centre of pixmap row 30.
        const double y = pixmap.height() - (meterSize.height() + meterTop - row) + 0.5;
        painter.drawLine(QPointF(pixmap.width() * 0.25, y), QPointF(pixmap.width() * 0.75, y));
    }
}

QRect cRTAWidget::GraphInterior(const QRect &graph)
{
    // Drops one pixel on all four sides. QRect's right() is left + width - 1, so a graph over
    // columns 10 to 109 gives a width of 98, columns 11 to 108.
    return QRect(graph.left() + 1, graph.top() + 1, graph.right() - graph.left() - 1, graph.bottom() - graph.top() - 1);
}

// Stores a graph's rectangle, meter top and clip in the layout. The upper call also sets the meter
// size and band columns, which the lower graph shares, so both graphs of a dual layout must have
// the same left, right and height.
void cRTAWidget::LayOutGraph(sLayout &layout, const QRect &graph, bool lower, float &unroundedTop)
{
    unroundedTop = GetGraphYPosFromGain((mSourceMeterMax + 4608) / 256.0, graph);
    const int meterTop = int(unroundedTop);
    if (lower)
    {
        layout.mLowerGraph = graph;
        layout.mLowerMeterTop = meterTop;
        layout.mLowerClip = QPainterPath();
        layout.mLowerClip.addRect(GraphInterior(graph));
        return;
    }
    layout.mGraph = graph;
    layout.mMeterTop = meterTop;
    const double bottomRow = GetGraphYPosFromGain((mSourceMeterMin + 4608) / 256.0, graph);
    // The top is truncated and the bottom rounded up, so partly covered rows count as meter: a top
    // of 12.6 and a bottom of 80.2 give 81 - 12 = 69 rows.
    layout.mMeterSize = QSize(RTAWidgetBackgroundDetail::Round(METER_WIDTH * cScreenScaling::GetScalingFactor()),
                              int(std::ceil(bottomRow)) - meterTop);
    layout.mClip = QPainterPath();
    layout.mClip.addRect(GraphInterior(graph));
    const double span = int(mGraphFreqMaxWord) - int(mGraphFreqMinWord);
    // Places a band by linear interpolation between the graph's frequency words, a quarter of the
    // span landing a quarter of the width in. AddScaleToLineBackground uses the same mapping for
    // its grid, and the two must stay alike or bars drift off their frequency lines.
    for (int i = 0; i < NUMBER_OF_BANDS; ++i)
        layout.mBandX[i] = UWORD(graph.left() + int((graph.right() - graph.left() + 1) *
                                                    (int(FreqToUWORD(BAND_FREQUENCIES[i])) - int(mGraphFreqMinWord)) /
                                                    span));
}

void cRTAWidget::CreateSingleLineBackground()
{
    namespace D = RTAWidgetBackgroundDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const QSize unscaled = UnscaledSize();
    // Width of one dB scale: gap to the text, gap to the graph, longest tick and text.
    // AddScaleToLineBackground places ticks and numbers from the same terms, rounded the same way,
    // so a change here belongs there too.
    const int L = int(2 * s) + int(6 * s) + D::Round(5 * s) + mTextW;
    const int left = int(17 * s + L);
    const int top = int(7 * s);
    const int right = left + int(unscaled.width() * s - left - L - 5 * s) - 1;
    // Leaves room for the frequency labels. At scale 1, height 200 and font height 10 the graph
    // covers rows 7 to 186 and the labels fill rows 190 to 199, the last row of the widget.
    const int bottom = top + int(unscaled.height() * s - int(3 * s) - mFontH - top) - 1;
    float meterTopY = 0;
    LayOutGraph(mSingle, QRect(QPoint(left, top), QPoint(right, bottom)), false, meterTopY);
    mSingle.mMeterX = UWORD(int(5 * s));
    QPixmap bordered;
    QPixmap inactive;
    CreateSourceMeterPixmaps(bordered, mSingle.mActiveSource, inactive, mSingle.mMeterSize, mSourceMeterMin,
                             mSourceMeterMax);
    // The lit pixmap is kept in the layout, while the unlit one is only painted into the
    // background below. Both get their marks from the same geometry, so the marks coincide.
    AddScaleToMeterPixmap(mSingle.mActiveSource, D::ACTIVE_MARKS, mSingle.mGraph, mSingle.mMeterSize,
                          mSingle.mMeterTop);
    AddScaleToMeterPixmap(inactive, D::INACTIVE_MARKS, mSingle.mGraph, mSingle.mMeterSize, mSingle.mMeterTop);
    QImage image = NewBackgroundImage();
    {
        // The inner scope ends the painter before the image is converted to a pixmap.
        QPainter painter(&image);
        painter.drawPixmap(int(mSingle.mMeterX - s), int(meterTopY - s), bordered);
        painter.drawPixmap(mSingle.mMeterX, mSingle.mMeterTop, inactive);
        AddScaleToLineBackground(painter, mSingle.mGraph);
    }
    mSingle.mBackground = QPixmap::fromImage(image);
}

// Builds the dual layout as the single one, but with two equally high graphs and everything moved
// right to clear a column of logos.
void cRTAWidget::CreateDualLineBackground()
{
    namespace D = RTAWidgetBackgroundDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const QSize unscaled = UnscaledSize();
    const bool south = mDrawSize == DRAW_SIZE_SOUTH;
    QSize logoSize(D::Round(15 * s), D::Round(22 * s));
    if (south)
        logoSize = QSize(D::Round(logoSize.width() * 0.75), D::Round(logoSize.height() * 0.75));
    // The SVGs are rendered again only when the wanted size differs from the stored pixmap's.
    for (int n = 0; n < 2; ++n)
        if (mLogo[n].size() != logoSize)
            mLogo[n] = QPixmap::fromImage(
                cDrawingUtility::LoadSvgAtSize(QStringLiteral("://RTA/RTA_Logo_%1.svg").arg(n + 1), logoSize));
    const int logo1X = south ? int(6 * s) : int(4 * s);
    const int logo2X = south ? int(4 * s) : int(s);
    // Extra left margin taken by the logos: at scale 1 and a size other than south it is 3 + 4 +
    // 15 = 22, which puts the source meter at column 27.
    const int r = int(3 * s + logo1X + logoSize.width());
    const int L = int(2 * s) + int(6 * s) + D::Round(5 * s) + mTextW;
    const int left = int(17 * s + L + r);
    const int right = left + int(unscaled.width() * s - left - L - 5 * s) - 1;
    const int H0 = unscaled.height();
    // At scale 1, height 201 and font height 10 each graph gets 100 - 3 - 10 - 7 = 80 rows. The
    // upper one covers 7 to 86, and the lower one starts at 100 + 1 + 3 = 104, the odd row going
    // between the halves.
    const int h = int((H0 / 2) * s - int(3 * s) - mFontH - int(7 * s));
    const int upperTop = int(7 * s);
    const int lowerTop = int((H0 / 2 + H0 % 2) * s + int(3 * s));
    float unrounded = 0;
    LayOutGraph(mDual, QRect(QPoint(left, upperTop), QPoint(right, upperTop + h - 1)), false, unrounded);
    LayOutGraph(mDual, QRect(QPoint(left, lowerTop), QPoint(right, lowerTop + h - 1)), true, unrounded);
    mDual.mMeterX = UWORD(int(5 * s + r));
    QPixmap bordered;
    QPixmap inactive;
    CreateSourceMeterPixmaps(bordered, mDual.mActiveSource, inactive, mDual.mMeterSize, mSourceMeterMin,
                             mSourceMeterMax);
    // One set of marks serves both meters, as the graphs have the same height.
    AddScaleToMeterPixmap(mDual.mActiveSource, D::ACTIVE_MARKS, mDual.mGraph, mDual.mMeterSize, mDual.mMeterTop);
    AddScaleToMeterPixmap(inactive, D::INACTIVE_MARKS, mDual.mGraph, mDual.mMeterSize, mDual.mMeterTop);
    QImage image = NewBackgroundImage();
    {
        QPainter painter(&image);
        for (int meterTop : {mDual.mMeterTop, mDual.mLowerMeterTop})
        {
            painter.drawPixmap(int(mDual.mMeterX - s), int(meterTop - s), bordered);
            painter.drawPixmap(mDual.mMeterX, meterTop, inactive);
        }
        AddScaleToLineBackground(painter, mDual.mGraph);
        AddScaleToLineBackground(painter, mDual.mLowerGraph);
        painter.drawPixmap(logo1X, int(0.21 * image.height()), mLogo[0]);
        painter.drawPixmap(logo2X, int(0.73 * image.height()), mLogo[1]);
    }
    mDual.mBackground = QPixmap::fromImage(image);
}

void cRTAWidget::AddScaleToLineBackground(QPainter &painter, const QRect &graph)
{
    namespace D = RTAWidgetBackgroundDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // Grid lines never get thinner than one pixel, even when the scale is below 1.
    const double p = std::max(s, 1.0);
    const QColor &grid = mDrawSize == DRAW_SIZE_SOUTH ? D::GRID_SOUTH : D::GRID;
    const double span = int(mGraphFreqMaxWord) - int(mGraphFreqMinWord);
    const int width = graph.right() - graph.left() + 1;
    auto xOf = [&](double f) {
        return graph.left() + int((int(FreqToUWORD(f)) - int(mGraphFreqMinWord)) * width / span);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(D::GridPen(grid, p));
    // The step is the decade of f: 10 from 30, 100 from 100, 1000 from 1000, and 10000 at 10000,
    // after which the loop ends. The small addend keeps a logarithm that falls just short of a
    // whole number from selecting the decade below.
    for (double f = 30; f < 20000; f += std::pow(10.0, std::floor(std::log10(f) + 1e-9)))
    {
        const int x = xOf(f);
        // The half pen width centres the line on its pixels and makes up for the square caps, so
        // it stays inside the graph's top and bottom rows.
        if (x != 0)
            painter.drawLine(QPointF(x + p / 2, graph.top() + 1 + p / 2), QPointF(x + p / 2, graph.bottom() - p / 2));
    }
    painter.setFont(mScaleFont);
    const QFontMetrics metrics(mScaleFont);
    const int labelW = metrics.horizontalAdvance(QStringLiteral("500"));
    painter.setPen(D::SCALE_TEXT);
    for (float f : FREQ_VALUES)
    {
        const int x = xOf(f);
        const int top = graph.bottom() + int(3 * s) + 1;
        painter.drawText(QRect(x - labelW / 2, top, labelW, graph.bottom() + int(3 * s) + mFontH - top + 1),
                         Qt::AlignCenter, JTCCValueInterpreter::GetFrequencyString(f, true));
    }
    // The graph spans 80 dB, from 20 at the top to -60 at the bottom. With 160 pixels between its
    // edges a dB takes 2 pixels, and 0 dB lies 40 below the top.
    const double rowStep = double(graph.bottom() - graph.top()) / 80;
    for (int n = 20; n >= -60; --n)
    {
        const double y = rowStep * (20 - n) + graph.top() + 0.5;
        const bool ten = n % 10 == 0;
        const bool five = n % 5 == 0;
        const int length = five ? D::Round(5 * s) : D::Round(2 * s);
        // Ticks at tens are snapped to a pixel centre, as the horizontal grid lines below are, so
        // that a tick and its line meet at the same height.
        const double ty = ten ? std::floor(y) + 0.5 : y;
        painter.setPen(D::GridPen(D::TICKS, ten ? D::Round(2 * s) : D::Round(s)));
        const double leftEnd = graph.left() - int(6 * s);
        const double rightStart = graph.right() + int(6 * s) + 1;
        painter.drawLine(QPointF(leftEnd - length, ty), QPointF(leftEnd, ty));
        painter.drawLine(QPointF(rightStart, ty), QPointF(rightStart + length, ty));
    }
    painter.setPen(D::GridPen(grid, p));
    for (signed char value : SCALE_VALUES)
    {
        const double y = std::floor(rowStep * (20 - value) + graph.top() + 0.5) + 0.5;
        painter.drawLine(QPointF(graph.left() + 1, y), QPointF(graph.right(), y));
    }
    // The numbers are baked into the background, so a change of the enabled state shows only once
    // the backgrounds are built again.
    if (isEnabled())
    {
        painter.setPen(D::SCALE_TEXT);
        for (signed char value : SCALE_VALUES)
        {
            const double y = rowStep * (20 - value) + graph.top() + 0.5;
            const int top = int(y - mFontH / 2);
            const QString text = QString::number(int(value));
            // Right-aligned text ends int(2 * s) short of the longest tick; the right side mirrors
            // this with left-aligned text.
            const int leftX = graph.left() - (int(2 * s) + D::Round(5 * s) + int(6 * s) + mTextW);
            painter.drawText(QRect(leftX, top, mTextW, mFontH), Qt::AlignRight | Qt::AlignVCenter, text);
            const int rightX = graph.right() + int(6 * s) + 1 + int(2 * s) + D::Round(5 * s);
            painter.drawText(QRect(rightX, top, mTextW, mFontH), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
    painter.restore();
}
