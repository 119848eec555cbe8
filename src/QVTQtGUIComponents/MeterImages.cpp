// Meter bars, bordered backgrounds, stereo halves and dB scales.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "Constants/Fonts.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSize>
#include <QString>

#include <cmath>
#include <initializer_list>

namespace MeterImagesDetail
{
// Draws the parts of a level meter as images from a size and a style string: backgrounds, lit
// bars, dB marks with their numbers, and either half of a stereo pair. The start of the style
// picks the look, words inside it such as INACTIVE or NUMERICAL_SCALE vary it, and two of its
// sections give the level range. The scaled meters lay a scale over a bar, while the stereo
// versions take their half from a wider mono image. Painting starts only after the canvas has
// proved not to be null.
const QColor METER_GREY(167, 169, 172);

bool Contains(const QString &style, const char *word)
{
    return style.contains(QLatin1String(word));
}

bool StartsWithAny(const QString &style, std::initializer_list<const char *> words)
{
    for (const char *word : words)
        if (style.startsWith(QLatin1String(word)))
            return true;
    return false;
}

bool Inactive(const QString &style)
{
    return Contains(style, "INACTIVE");
}

// The range in 1/256 dB, sections 1 and 3 of the style split at "**".
struct sMeterRange
{
    int mMin = 0;
    int mMax = 0;

    // Without a range every position would divide by zero: nothing is lit
    // and no mark is drawn.
    bool IsEmpty() const { return mMax == mMin; }
    // The row of a level, from the top.
    int Row(int level, int height) const
    {
        return height - cScaleUtility::GetHeightFromGain(level, mMin, mMax, height);
    }
    // A level's row as truncate((max - level) * H / (max - min)), within
    // 0..H.
    int ClampedRow(int level, int height) const
    {
        // For a range of -15360 to 5120 and a height of 200, level 0 gives 5120 * 200 / 20480 =
        // row 50. The division needs a range that is not empty, so callers test IsEmpty first.
        const float k = float(height) / float(mMax - mMin);
        return qBound(0, int(float(mMax - level) * k), height);
    }
};

sMeterRange ReadRange(const QString &style)
{
    const QString separator = QStringLiteral("**");
    sMeterRange range;
    // "A**-15360**B**5120" reads as -60 dB to +20 dB. A missing or unreadable section counts as 0,
    // so a style without any range comes out empty. The cast keeps 16 bits, which limits levels to
    // about 128 dB either way.
    range.mMin = qint16(style.section(separator, 1, 1).toInt());
    range.mMax = qint16(style.section(separator, 3, 3).toInt());
    return range;
}

QImage Filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    // A size with a zero or negative side gives a null image, which is passed back unfilled.
    if (!image.isNull())
        image.fill(colour);
    return image;
}

// A bar with corners of radius 2s - ceil(s) over the background, filled
// black and then with the gradient the filler makes for the given alpha.
template <typename tFiller> QImage RoundedBar(const QSize &size, const QString &style, tFiller filler)
{
    // The image format has no alpha, so the corners outside the rounded bar need a solid colour of
    // their own: black for these styles, otherwise the grey that the bordered background uses.
    const bool blackCorners = StartsWithAny(
        style, {"METER_STYLE_EDITOR_FADER_STRIP", "PEAK_HOLD_METER", "PEAK_HOLD_PEAK_BAND_METER", "RTA_BLACK_BORDER"});
    QImage image = Filled(size, blackCorners ? QColor(0, 0, 0) : METER_GREY);
    if (image.isNull())
        return image;
    const double s = cScreenScaling::GetScalingFactor();
    // The radius is 1 at scale 1, still 1 at scale 1.5 (3 - 2), and 2 at scale 2.
    const double radius = 2 * s - std::ceil(s);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius, Qt::AbsoluteSize);
    QLinearGradient gradient(size.width() / 2, 0, size.width() / 2, size.height());
    // The filler runs before any painting and reports whether it set a gradient. On false the bar
    // stays plain black.
    const bool lit = filler(gradient, Inactive(style) ? 50 : 255);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The black base is what dims an inactive bar: at alpha 50 a full 255 of red ends up near 50.
    painter.fillPath(bar, QColor(0, 0, 0));
    if (lit)
        painter.fillPath(bar, gradient);
    return image;
}

QColor WithAlpha(int r, int g, int b, int alpha)
{
    return QColor(r, g, b, alpha);
}

QImage TwoColourBar(const QSize &size, const QString &style, const QColor &top, const QColor &bottom)
{
    // Both colours take the alpha that RoundedBar passes in, replacing their own. No level range
    // is involved, so the bar is lit even when the style has none.
    return RoundedBar(size, style, [&](QLinearGradient &gradient, int alpha) {
        QColor start = top;
        QColor end = bottom;
        start.setAlpha(alpha);
        end.setAlpha(alpha);
        gradient.setColorAt(0, start);
        gradient.setColorAt(1, end);
        return true;
    });
}

// The wide mono image drawn into a half: the right half loses its first
// column, the left half its last, so the pair joins without a seam.
QImage StereoHalf(const QImage &wide, const QSize &size, const QString &style, const QColor &ground)
{
    QImage image = cProjectGraphicsFactory::TransparentCanvas(size);
    if (image.isNull())
        return image;
    // An invalid colour means no ground, and the canvas stays transparent wherever the wide image
    // does not cover it.
    if (ground.isValid())
        image.fill(ground);
    QPainter painter(&image);
    // The wide image is one column wider than the half. For a half of 10 columns, the left shows
    // columns 0 to 9 of 11 and the right, shifted by -1, shows 1 to 10. The word needs a space on
    // both sides to count.
    const int x = Contains(style, " RIGHT ") ? -1 : 0;
    painter.drawImage(QRect(x, 0, size.width() + 1, size.height()), wide);
    return image;
}

QFont ScaleFont(int weight)
{
    return cProjectFontManager::ScaledFont(FONT_ARIAL, 6, weight, false,
                                           float(cScreenScaling::GetScalingFactor()));
}

struct sScaleMark
{
    int mLevel;
    const char *mNumber; // null: no number
    bool mPaflOnly;
};

// Levels are in 1/256 dB, so 2560 is +10 dB and -15360 is -60 dB. The numbers carry no sign, which
// is why 10 appears twice. The -30 dB mark is for the PAFL style alone.
const sScaleMark SCALE_MARKS[] = {
    {0, nullptr, false},   {2560, "10", false},     {-2560, "10", false}, {-5120, "20", false},
    {-7680, nullptr, true}, {-10240, "40", false}, {-15360, "60", false},
};
} // namespace MeterImagesDetail

QImage cProjectGraphicsFactory::MeterBorderedBackground::GetPixmap(const QSize &size, const QString &style)
{
    using namespace MeterImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double radius = 2 * cScreenScaling::GetScalingFactor();
    QPainterPath background;
    background.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius, Qt::AbsoluteSize);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // This word is looked for anywhere in the style, so GREY_HISTOGRAM gets the silver ground too;
    // the black styles below have to match at the start.
    if (Contains(style, "HISTOGRAM"))
        painter.fillPath(background, cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size)));
    else if (StartsWithAny(style, {"PEAK_HOLD_METER", "PEAK_HOLD_PEAK_BAND_METER", "RTA_BLACK_BORDER"}))
        painter.fillPath(background, QColor(0, 0, 0));
    else
        painter.fillPath(background, METER_GREY);
    return image;
}

QImage cProjectGraphicsFactory::StereoMeterBorderedBackground::GetPixmap(const QSize &size, const QString &style)
{
    // The extra column is the one StereoHalf drops at the join, so the rounded corners remain on
    // the outer side only.
    const QImage wide = MeterBorderedBackground::GetPixmap(QSize(size.width() + 1, size.height()), style);
    return MeterImagesDetail::StereoHalf(wide, size, style, QColor());
}

QImage cProjectGraphicsFactory::StereoMeterGradient::GetPixmap(const QSize &size, const QString &style)
{
    using namespace MeterImagesDetail;
    const QImage wide = MeterGradient::GetPixmap(QSize(size.width() + 1, size.height()), style);
    return StereoHalf(wide, size, style, Inactive(style) ? QColor(80, 80, 80) : QColor());
}

void cProjectGraphicsFactory::FillThreeColourMeterGradient(QLinearGradient &gradient, const QSize &size,
                                                           const QString &style)
{
    using namespace MeterImagesDetail;
    const sMeterRange range = ReadRange(style);
    const int height = size.height();
    // Leaves the gradient without stops. MeterGradient tests the same empty range and then does
    // not paint with it.
    if (range.IsEmpty() || height <= 0)
        return;
    const int alpha = Inactive(style) ? 50 : 255;
    // Turns a level into a gradient position from 0 at the top to 1 at the bottom, on a whole
    // pixel row. With -15360 to 5120 over 200 rows, level 384 falls on row 46 and gives 0.23.
    const auto stop = [&](int level) { return double(range.ClampedRow(level, height)) / height; };
    // The close pairs of stops make short blends: red to orange between +15 and +14 dB, amber to
    // green between +1.5 and +0.5 dB.
    gradient.setColorAt(stop(3840), WithAlpha(255, 0, 40, alpha));
    gradient.setColorAt(stop(3584), WithAlpha(251, 127, 21, alpha));
    gradient.setColorAt(stop(384), WithAlpha(255, 175, 3, alpha));
    gradient.setColorAt(stop(128), WithAlpha(15, 210, 40, alpha));
    // The ends last: a stop set twice keeps the later colour, and a level
    // outside the range clamps onto an end, which still shows its own
    // colour (red at the top of a meter that ends below +14 dB).
    gradient.setColorAt(0, WithAlpha(255, 0, 0, alpha));
    gradient.setColorAt(1, WithAlpha(5, 130, 25, alpha));
}

QImage cProjectGraphicsFactory::MeterGradient::GetPixmap(const QSize &size, const QString &style)
{
    using namespace MeterImagesDetail;
    const bool inactive = Inactive(style);
    // From here on the first matching start decides. Starts are compared rather than contents, so
    // GREY_GR_METER is not taken for GR_METER, nor GREY_HISTOGRAM for HISTOGRAM.
    if (StartsWithAny(style, {"SQUARE_THRESHOLD_FOCUSED_METER", "SQUARE_THREE_COLOUR_METER"}))
        return ThreeColourMeter::GetPixmap(size, style);
    if (style.startsWith(QLatin1String("SQUARE_GREEN_METER")))
        return Filled(size, inactive ? QColor(0, 112, 0) : QColor(0, 255, 0));
    if (style.startsWith(QLatin1String("SQUARE_RED_METER")))
        return Filled(size, inactive ? QColor(112, 0, 0) : QColor(255, 0, 0));
    if (style.startsWith(QLatin1String("SQUARE_ORANGE_METER")))
        return Filled(size, inactive ? QColor(51, 26, 0) : QColor(206, 110, 0));
    if (style.startsWith(QLatin1String("SQUARE_GREY_METER")))
        return Filled(size, inactive ? QColor(47, 47, 47) : QColor(95, 95, 95));
    // INACTIVE contains ACTIVE, so the inactive case must be decided first; a style with neither
    // word gets the lighter orange.
    if (StartsWithAny(style, {"PEAK_METER_STEREO_STYLE_DEFAULT_ORANGE", "PEAK_METER_STYLE_DEFAULT_ORANGE"}))
        return Filled(size, inactive                 ? QColor(69, 33, 29)
                            : Contains(style, "ACTIVE") ? QColor(255, 122, 0)
                                                        : QColor(255, 177, 0));
    if (StartsWithAny(style, {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "DEFAULT_TINY_METER",
                              "DEFAULT_TINY_STEREO_METER", "METER_STYLE_EDITOR_PAFL", "RTA_BLACK_BORDER",
                              "METER_STYLE_EDITOR_FADER_STRIP"}))
        return RoundedBar(size, style, [&](QLinearGradient &gradient, int) {
            // The alpha from RoundedBar is left unnamed here because this call works out the same
            // 50 or 255 from the style.
            FillThreeColourMeterGradient(gradient, size, style);
            return !ReadRange(style).IsEmpty();
        });
    if (StartsWithAny(style, {"HISTOGRAM", "GR_METER", "TINY_GR_METER"}))
        return TwoColourBar(size, style, QColor(235, 32, 39), QColor(235, 32, 39));
    if (StartsWithAny(style, {"GREY_METER", "GREY_GR_METER", "TINY_GREY_GR_METER", "GREY_HISTOGRAM"}))
        return TwoColourBar(size, style, QColor(90, 90, 90), QColor(120, 120, 120));
    if (style.startsWith(QLatin1String("PEAK_HOLD_METER")))
        return TwoColourBar(size, style, QColor(255, 190, 150), QColor(255, 255, 20));
    if (style.startsWith(QLatin1String("PEAK_HOLD_PEAK_BAND_METER")))
        return TwoColourBar(size, style, QColor(255, 80, 80), QColor(255, 100, 80));
    if (style.startsWith(QLatin1String("EDITOR_FADER_GR_METER")))
        return TwoColourBar(size, style, QColor(221, 123, 50), QColor(221, 123, 50));
    // An unknown style yields a null image. ScaledMeter then draws nothing for the bar and goes on
    // to its scale.
    ERR_TRACE("cProjectGraphicsFactory: trying to get a meter gradient for a non meter-type widget! %s",
              style.toLocal8Bit().constData());
    return QImage();
}

QImage cProjectGraphicsFactory::ThreeColourMeter::GetPixmap(const QSize &size, const QString &style)
{
    using namespace MeterImagesDetail;
    const sMeterRange range = ReadRange(style);
    const int height = size.height();
    if (range.IsEmpty())
        return Filled(size, QColor(0, 0, 0));
    const bool inactive = Inactive(style);
    // Green gives way to yellow at 0 dB for the threshold style and at +3 dB (768 / 256) for the
    // other. Red starts at +14 dB for both.
    const int threshold = style.startsWith(QLatin1String("SQUARE_THRESHOLD_FOCUSED_METER")) ? 0 : 768;
    const int redRow = range.ClampedRow(3584, height);
    const int greenRow = range.ClampedRow(threshold, height);
    const QColor red = inactive ? QColor(112, 0, 0) : QColor(255, 0, 0);
    const QColor yellow = inactive ? QColor(111, 112, 0) : QColor(255, 255, 0);
    const QColor green = inactive ? QColor(0, 112, 0) : QColor(0, 255, 0);
    // With -15360 to 5120 over 200 rows and the +3 dB threshold, red ends at row 15 and green
    // starts at row 42, leaving 27 rows of yellow and 158 of green. Clamping keeps the rows in
    // order, so neither height is negative.
    return GetThreeColourPixmap(size, green, yellow, red, redRow, greenRow, greenRow - redRow, height - greenRow);
}

QImage cProjectGraphicsFactory::GetMeterScaleNumber(const QSize &size, const QString &text)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    // Inset by half a pixel on each side, which keeps the smoothed edge of the disc within the
    // image.
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // Text is drawn with the pen, which was switched off for the disc and has to be set again.
    painter.setPen(QColor(255, 255, 255, 120));
    painter.setFont(MeterImagesDetail::ScaleFont(QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage cProjectGraphicsFactory::GetMeterScale(const QSize &size, const QString &style)
{
    using namespace MeterImagesDetail;
    QImage image = TransparentCanvas(size);
    const sMeterRange range = ReadRange(style);
    if (image.isNull() || range.IsEmpty())
        return image;
    const double s = cScreenScaling::GetScalingFactor();
    const int w = size.width();
    const int h = size.height();
    const bool histogram = StartsWithAny(style, {"HISTOGRAM", "GREY_HISTOGRAM"});
    // Histogram lines stop 20 scaled pixels short of each side, which leaves room for the number
    // discs: at scale 1 a disc covers 2 to 18.
    const double left = histogram ? 20 * s : 0;
    const double right = histogram ? w - 20 * s : w;
    const bool pafl = style.startsWith(QLatin1String("METER_STYLE_EDITOR_PAFL"));
    const double minDb = range.mMin / 256.0;
    const double maxDb = range.mMax / 256.0;

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // Flat ends, so that a line stops exactly at its span.
    painter.setPen(QPen(QColor(0, 0, 0, 100), s, Qt::SolidLine, Qt::FlatCap));
    QVector<const sScaleMark *> drawn;
    for (const sScaleMark &mark : SCALE_MARKS)
    {
        const double db = mark.mLevel / 256.0;
        // Both ends are excluded: a range that stops at exactly +10 dB gets no +10 mark.
        if ((mark.mPaflOnly && !pafl) || !(minDb < db && db < maxDb))
            continue;
        // The pen is s thick and centred on y, so adding half of it puts the top edge of the line
        // on the level's row.
        const double y = range.Row(mark.mLevel, h) + s / 2;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        // Remembered so that the bar styles below put numbers only at lines that were really
        // drawn.
        drawn.append(&mark);
    }
    if (!Contains(style, "NUMERICAL_SCALE"))
        return image;

    const int n = int(std::round(16 * s));
    if (StartsWithAny(style, {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "GREY_METER", "GREY_GR_METER",
                              "GR_METER", "METER_STYLE_EDITOR_PAFL"}))
    {
        // Below this width the lines go without numbers. The stereo width is that of both halves
        // together, so a half of 3 columns arrives as 6 and passes.
        const int narrowest = style.startsWith(QLatin1String("METER_STEREO_STYLE_DEFAULT")) ? 5 : 7;
        if (w < narrowest)
            return image;
        // Gain reduction styles carry the number above the line, the others below. With row 50, a
        // disc of 16 and scale 1, the disc starts at 33 or at 51, clear of the line either way.
        const bool above = StartsWithAny(style, {"GR_METER", "GREY_GR_METER"});
        for (const sScaleMark *mark : qAsConst(drawn))
        {
            if (mark->mNumber == nullptr)
                continue;
            const int row = range.Row(mark->mLevel, h);
            const double top = above ? row - n - s : row + s;
            // On a bar narrower than the disc this x turns negative and both sides of the disc are
            // cut off.
            painter.drawImage(QPointF(w / 2 - n / 2, top),
                              GetMeterScaleNumber(QSize(n, n), QString::fromLatin1(mark->mNumber)));
        }
        return image;
    }
    if (histogram)
    {
        for (const auto &number : {qMakePair(-2560, QStringLiteral("10")), qMakePair(-5120, QStringLiteral("20"))})
        {
            const QImage disc = GetMeterScaleNumber(QSize(n, n), number.second);
            // Here the disc is centred on the level's row, as it stands beside the line and not on
            // it.
            const double top = range.Row(number.first, h) - n / 2.0;
            painter.drawImage(QPointF(2 * s, top), disc);
            painter.drawImage(QPointF(w - disc.width() - 2 * s, top), disc);
        }
        return image;
    }
    // Reached only when numbers were asked for. The lines already drawn are dropped with the
    // image, whereas the same style without NUMERICAL_SCALE has returned them above.
    painter.end();
    ERR_TRACE("cProjectGraphicsFactory: trying to get a meter scale for an unrecognised/non meter-type widget! %s",
              style.toLocal8Bit().constData());
    return QImage();
}

QImage cProjectGraphicsFactory::GetStereoMeterScale(const QSize &size, const QString &style)
{
    // The scale is drawn across both halves and then cut, so a number centred on the join shows
    // its left part in one half and the rest in the other. For halves of 10 columns, the right one
    // copies columns 10 to 19.
    const QImage wide = GetMeterScale(QSize(2 * size.width(), size.height()), style);
    QImage image = TransparentCanvas(size);
    if (image.isNull() || wide.isNull())
        return image;
    const int x = style.contains(QLatin1String(" RIGHT ")) ? size.width() : 0;
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), wide, QRect(x, 0, size.width(), size.height()));
    return image;
}

QImage cProjectGraphicsFactory::ScaledMeter::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // The bar goes first: its image is opaque and would cover the translucent lines and numbers.
    painter.drawImage(0, 0, MeterGradient::GetPixmap(size, style));
    painter.drawImage(0, 0, GetMeterScale(size, style));
    return image;
}

QImage cProjectGraphicsFactory::ScaledStereoMeter::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // Same order as in ScaledMeter, with both layers already cut to the half that the style names.
    painter.drawImage(0, 0, StereoMeterGradient::GetPixmap(size, style));
    painter.drawImage(0, 0, GetStereoMeterScale(size, style));
    return image;
}

QImage cProjectGraphicsFactory::SeparateMeterScale::GetPixmap(const QSize &size, const QString &style)
{
    using namespace MeterImagesDetail;
    QImage image = TransparentCanvas(size);
    const sMeterRange range = ReadRange(style);
    if (image.isNull() || range.IsEmpty())
        return image;
    const int t = int(10 * cScreenScaling::GetScalingFactor());
    const int h = size.height();
    // A scale with LEFT in its style aligns its text to the right edge, the other to the left
    // edge.
    const Qt::Alignment alignment = (Contains(style, "LEFT") ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QColor(255, 255, 255));
    painter.setFont(ScaleFont(-1));
    const QPair<int, const char *> labels[] = {{2560, "+10"}, {0, "0"}, {-2560, "-10"}, {-5120, "-20"}};
    for (const auto &label : labels)
        painter.drawText(QRect(0, range.Row(label.first, h) - t / 2, size.width(), t), int(alignment),
                         QString::fromLatin1(label.second));
    return image;
}

void cProjectGraphicsFactory::PaintMeterScaleNumberFromImage(const QSize &size, quint16 height, const QString &path,
                                                             QPainter &painter)
{
    const QImage number(path);
    if (number.isNull())
        return;
    // The height counts from the bottom: 150 in a size 200 high is row 50, and a number image 16
    // high is then painted from row 42 so that its middle meets the level.
    const int row = quint16(size.height() - height);
    painter.drawImage(0, row - number.height() / 2, number);
}
