// Value widget frames and sliders, list selection boxes and handles, pan
// backgrounds and fader knobs, slots and backgrounds.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "Constants/Fonts.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <cmath>

namespace ValuePanFaderImagesDetail
{
// A case-sensitive search anywhere in the style. "ACTIVE" is therefore also found in "INACTIVE",
// so code that treats the two differently has to test "INACTIVE" first or rule it out.
bool Has(const QString &style, const char *word)
{
    return style.contains(QLatin1String(word));
}

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// A valid equalizer band colour wins over the words of the table; a style that matches neither
// gets the light blue.
QColor ValueOutline(const QString &style)
{
    const QColor band = cProjectGraphicsFactory::GetEqBandColour(style);
    if (band.isValid())
        return band;
    struct sRow
    {
        const char *mWord;
        QColor mColour;
    };
    // The rows are searched from the top and the first word found decides, so a style with both
    // "GREEN" and "RED" comes out green.
    static const sRow rows[] = {
        {"HPF_BAND", QColor(60, 230, 60)}, {"LPF_BAND", QColor(230, 230, 25)}, {"GREEN", QColor(141, 198, 63)},
        {"RED", QColor(237, 28, 36)},      {"YELLOW", QColor(255, 255, 120)},
    };
    for (const sRow &row : rows)
        if (Has(style, row.mWord))
            return row.mColour;
    return QColor(0, 174, 239);
}

QImage RtaValueBox(const QSize &size, const QString &style)
{
    // A null canvas is handed straight back, because a QPainter cannot paint on a null image. The
    // other image methods below do the same.
    QImage image = cProjectGraphicsFactory::TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const bool neq = Has(style, "_NEQ");
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 5 * s, 5 * s, Qt::AbsoluteSize);
    if (Has(style, "ACTIVE")) // "INACTIVE" too
        painter.fillPath(box, neq ? QColor(40, 40, 40) : QColor(0, 0, 0));
    else if (Has(style, "DISABLED"))
        painter.fillPath(box, QColor(64, 64, 64, 128));
    if (Has(style, "SLIDER"))
    {
        // The half puts a one-pixel pen on the middle of a pixel row, which keeps the line sharp
        // at any scaling. At height 40 and factor 1.25 the sum is 26.25, floored to 26, so the
        // line lies at 26.5 and fills row 26.
        const double y = std::floor(size.height() - 11 * s) + 0.5;
        painter.setPen(QPen(neq ? QColor(96, 162, 148) : QColor(70, 70, 70), 1));
        painter.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    return image;
}

QColor SelectionRim(const QString &style)
{
    return Has(style, "DISABLED") ? QColor(82, 87, 92) : QColor(0, 174, 239);
}

QFont WidgetFont(int points, int weight)
{
    return cProjectFontManager::ScaledFont(FONT_ARIAL, points, weight, false, float(Factor()));
}

// The slot as a rounded or square bar of the width centred on the image,
// from y to the image height less y.
QPainterPath SlotBar(const QSize &size, double width, double y, bool rounded)
{
    // An integer division: image widths 40 and 41 both give 20, so a bar 6 wide runs from 17 to 23
    // in either.
    const double c = size.width() / 2;
    const QRectF area(c - width / 2, y, width, size.height() - 2 * y);
    QPainterPath path;
    // A radius of half the width turns both ends into semicircles.
    if (rounded)
        path.addRoundedRect(area, width / 2, width / 2, Qt::AbsoluteSize);
    else
        path.addRect(area);
    return path;
}

// The outline goes on after the fill, since half of its width lies inside the path and would
// otherwise be painted over.
void FillAndOutline(QPainter &painter, const QPainterPath &path, const QBrush &fill, const QColor &outline,
                    double width = 1)
{
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(outline, width));
}

// Paints the slot of the style and returns the path a touched fader lights.
QPainterPath PaintSlot(QPainter &painter, const QSize &size, const QString &style)
{
    const double s = Factor();
    const double h = size.height();
    // Styles are matched by how they begin and the first match returns. A key that begins with
    // another key must therefore be tested before that shorter one.
    const auto starts = [&style](const QString &key) { return style.startsWith(key); };
    if (starts(SIMPLE_OVERVIEW_FADER))
    {
        const QPainterPath slot = SlotBar(size, float(s), 0.5, true);
        painter.fillPath(slot, QColor(0, 0, 0, 150));
        return slot;
    }
    const bool backInBlackEditor = starts(BACK_IN_BLACK_EDITOR_FADER);
    if (backInBlackEditor || starts(BACK_IN_BLACK_FADER))
    {
        const double width = float((backInBlackEditor ? 4 : 6) * s);
        const QPainterPath slot = SlotBar(size, width, 0.5, true);
        // The texture shows only inside the slot, through the clip. The clip has to be restored
        // before the outline is drawn, or the outer half of the outline would be cut away.
        const QImage &foam = cImageManager::Instance()->mTextureImages->mBlackFoam;
        const int column = backInBlackEditor ? 2 : 5;
        painter.save();
        painter.setClipPath(slot);
        // The source starts at the chosen column, and the foam is drawn at its own size from the
        // image's corner, neither stretched nor repeated.
        painter.drawImage(QPointF(0, 0), foam, QRectF(column, 0, foam.width() - column, foam.height()));
        painter.restore();
        painter.strokePath(slot, QPen(QColor(255, 255, 255, 60), 1));
        const double c = size.width() / 2;
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        // The dark centre line stops half the bar's width short of each end, about where the round
        // ends begin.
        painter.drawLine(QPointF(c, width / 2), QPointF(c, h - width / 2));
        return slot;
    }
    if (starts(BACK_IN_BLACK_OVERVIEW_FADER))
    {
        const QPainterPath slot = SlotBar(size, float(3 * s), 0.5, true);
        FillAndOutline(painter, slot, QColor(0, 0, 0), QColor(255, 255, 255, 60));
        return slot;
    }
    if (starts(BRUSHED_ALU_FADER) || starts(BRUSHED_ALU_EDITOR_FADER))
    {
        const QPainterPath slot = SlotBar(size, float((starts(BRUSHED_ALU_FADER) ? 6 : 4) * s), 0.5, true);
        FillAndOutline(painter, slot, QColor(0, 0, 0), QColor(255, 255, 255, 150));
        return slot;
    }
    if (starts(BRUSHED_ALU_OVERVIEW_FADER))
    {
        const QPainterPath slot = SlotBar(size, float(2 * s), 0.5, true);
        FillAndOutline(painter, slot, QColor(0, 0, 0), QColor(0, 0, 0, 150));
        return slot;
    }
    if (starts(PLASTIC_ALIEN_FADER))
    {
        const double frameWidth = float(18 * s);
        const double c = size.width() / 2;
        // One pixel of inset holds the outer half of the two-pixel pen, so the frame's top stroke
        // covers 0 to 2 and is not cut by the image edge.
        const QRectF frame(c - frameWidth / 2, 1, frameWidth, h - 2);
        painter.setPen(QPen(QColor(0, 0, 0, 128), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        // A darker line over the top edge and a faint light one along the bottom make the frame
        // look sunken.
        painter.setPen(QPen(QColor(0, 0, 0), 2));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.setPen(QPen(QColor(255, 255, 255, 100), 1));
        painter.drawLine(QPointF(frame.left(), h - 1), QPointF(frame.right(), h - 1));
        // The slot starts 5.5 scaled pixels from the image's ends and is narrower than the frame.
        // Only the slot is returned, so the frame around it stays unlit when the fader is touched.
        const QPainterPath slot = SlotBar(size, float(8 * s), 5.5 * s, false);
        FillAndOutline(painter, slot, QColor(0, 0, 0, 200), QColor(255, 255, 255, 50));
        return slot;
    }
    if (starts(BAD_SCIENCE_FADER) || starts(BAD_SCIENCE_EDITOR_FADER))
    {
        const double frameWidth = float((starts(BAD_SCIENCE_FADER) ? 18 : 10) * s);
        const double c = size.width() / 2;
        const QRectF frame(c - frameWidth / 2, 1, frameWidth, h - 2);
        QPainterPath outline;
        outline.addRoundedRect(frame, frameWidth / 2, frameWidth / 2, Qt::AbsoluteSize);
        painter.strokePath(outline, QPen(QColor(0, 0, 0, 100), 2));
        // The two squares sit at the ends of the frame with its width as their side, so arcs drawn
        // in them follow the frame's semicircular ends exactly.
        const QRectF topSquare(frame.left(), frame.top(), frameWidth, frameWidth);
        const QRectF bottomSquare(frame.left(), frame.bottom() - frameWidth, frameWidth, frameWidth);
        QPainterPath top;
        // Qt counts angles anticlockwise from three o'clock, so 0 plus 180 runs over the top and,
        // further down, 180 plus 180 runs under the bottom. Moving to the start of the arc first
        // avoids a stray line from the path's origin.
        top.arcMoveTo(topSquare, 0);
        top.arcTo(topSquare, 0, 180);
        painter.strokePath(top, QPen(QColor(0, 0, 0, 150), 2));
        QPainterPath bottom;
        bottom.arcMoveTo(bottomSquare, 180);
        bottom.arcTo(bottomSquare, 180, 180);
        painter.strokePath(bottom, QPen(QColor(255, 255, 255, 50), 2));
        const QPainterPath slot = SlotBar(size, float(4 * s), 7.5 * s, true);
        FillAndOutline(painter, slot, QColor(0, 0, 0, 190), QColor(255, 255, 255, 50));
        return slot;
    }
    if (starts(PLASTIC_ALIEN_OVERVIEW_FADER) || starts(BAD_SCIENCE_OVERVIEW_FADER))
    {
        // The wider bar is only an outline around the slot and is not part of the returned path.
        painter.strokePath(SlotBar(size, float(6 * s), 0.5, false), QPen(QColor(0, 0, 0, 128), 1));
        const QPainterPath slot = SlotBar(size, float(2 * s), 2 * s, false);
        painter.fillPath(slot, QColor(0, 0, 0, 200));
        return slot;
    }
    const bool minorityWide = starts(MINORITY_REPORT_FADER);
    if (minorityWide || starts(MINORITY_REPORT_EDITOR_FADER) || starts(MINORITY_REPORT_OVERVIEW_FADER) ||
        starts(FADER_STYLE_EDITOR_FADER))
    {
        const double width = (minorityWide ? 5 : 3) * s;
        const double c = size.width() / 2;
        QPainterPath slot;
        // The half-pixel inset keeps the one-pixel outline within the bar. With width 5 and centre
        // 20 the rectangle runs from 18 to 22 and its stroke from 17.5 to 22.5, which is 5 again.
        slot.addRect(QRectF(c - width / 2 + 0.5, 0.5, width - 1, h - 1));
        // These styles have an outline and no fill. For the editor fader the pen is fully
        // transparent, so nothing shows until the returned path is lit.
        painter.strokePath(slot, QPen(starts(FADER_STYLE_EDITOR_FADER) ? QColor(0, 0, 0, 0) : QColor(15, 15, 15), 1));
        return slot;
    }
    // The default style comes here without a trace. An unknown style is traced and then painted
    // with the same black bar, so the caller still gets a usable slot.
    if (!starts(FADER_STYLE_DEFAULT))
        ERR_TRACE("Unhandled Fader Style: %s", style.toLocal8Bit().constData());
    const QPainterPath slot = SlotBar(size, float(6 * s), 0.5, true);
    painter.fillPath(slot, QColor(0, 0, 0));
    return slot;
}
} // namespace ValuePanFaderImagesDetail

QPainterPath cProjectGraphicsFactory::GetValueWidgetClipPath(const QSize &size)
{
    return cProjectDrawingUtility::GetValueWidgetClipPath(size);
}

QImage cProjectGraphicsFactory::ValueWidgetBase::GetPixmap(const QSize &size, const QString &style)
{
    using namespace ValuePanFaderImagesDetail;
    // Tested before anything else: an "_RTA" style takes its whole look from RtaValueBox and none
    // of the shapes or colours below.
    if (Has(style, "_RTA"))
        return RtaValueBox(size, style);
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const double w = size.width();
    const double h = size.height();
    // The corner radius, which is also the height of the slider track: 9 at a height of 40.
    const double r = 0.225 * h;
    // The outline is rounded up to whole pixels, 2 at factor 1 and 3 at factor 1.5. Half of it
    // insets the paths, so that the stroke ends at the image edge instead of being cut.
    const double d = std::ceil(1.5 * s);
    const double e = d / 2;
    QPainterPath body;
    QPainterPath track;
    if (!Has(style, "SLIDER"))
    {
        cDrawingUtility::DrawRoundedRect(body, QRectF(e, e, w - d, h - d), 0, r, 0, r);
    }
    else
    {
        // With a slider the body ends above the track. At height 40 and factor 1, r is 9, d is 2
        // and e is 1, so the body's lower edge is at 26 and the track runs from 30 to 39. Half a
        // stroke on either side of the gap leaves 2 clear pixels.
        body.moveTo(e, e);
        body.lineTo(w - r - e, e);
        // A negative sweep goes clockwise, here from the top of the circle to its right, which
        // rounds the upper right corner.
        body.arcTo(QRectF(w - e - 2 * r, e, 2 * r, 2 * r), 90, -90);
        body.lineTo(w - e, h - r - 2 * d - e);
        body.lineTo(e, h - r - 2 * d - e);
        body.closeSubpath();
        track.moveTo(e, h - r - e);
        track.lineTo(w - e, h - r - e);
        track.lineTo(w - e, h - e);
        track.lineTo(r + e, h - e);
        // Clockwise from the bottom of the circle to its left, rounding the lower left corner. The
        // track is exactly r high, so the arc ends level with its top edge and replaces the whole
        // left side.
        track.arcTo(QRectF(e, h - e - 2 * r, 2 * r, 2 * r), 270, -90);
        track.closeSubpath();
        if (Has(style, "WIDTH"))
        {
            // A new open subpath: it adds a centre tick to the track's stroke and no area to its
            // fill.
            track.moveTo(size.width() / 2, h - r);
            track.lineTo(size.width() / 2, h - e);
        }
    }
    QBrush fill(Qt::NoBrush);
    QColor outline;
    // "INACTIVE" comes first because it contains "ACTIVE". Only the inactive state takes its
    // outline from the style's colour words. A style with no state word keeps the empty brush and
    // the invalid colour, and so paints nothing.
    if (Has(style, "INACTIVE"))
    {
        fill = QColor(0, 0, 0);
        outline = ValueOutline(style);
    }
    else if (Has(style, "ACTIVE"))
    {
        fill = QColor(0, 0, 0);
        outline = QColor(247, 173, 52);
    }
    else if (Has(style, "DISABLED"))
    {
        fill = QColor(0, 0, 0, 120);
        outline = QColor(82, 87, 92);
    }
    // A second, translucent coat for the body only, laid over the fill that body and track share.
    QBrush bodyBrush(Qt::NoBrush);
    if (Has(style, "DISABLED"))
    {
        bodyBrush = QColor(64, 64, 64, 128);
    }
    else if (Has(style, "ACTIVE") && !Has(style, "INACTIVE"))
    {
        // The gradient ends at the lower edge of a slider's body, 26 in the example above. A body
        // without a slider reaches further down, where the last colour simply continues.
        QLinearGradient gradient(size.width() / 2, 0, size.width() / 2, int(h - r - 2 * d - d / 2));
        gradient.setColorAt(0, QColor(5, 78, 96, 205));
        gradient.setColorAt(1, QColor(74, 140, 201, 205));
        bodyBrush = gradient;
    }
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The shared fill must go down first, as drawPath then adds the translucent coat and the
    // outline on top of it.
    painter.fillPath(body, fill);
    painter.fillPath(track, fill);
    const QPen pen = outline.isValid() ? QPen(outline, d, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen);
    painter.strokePath(track, pen);
    painter.setPen(pen);
    painter.setBrush(bodyBrush);
    painter.drawPath(body);
    return image;
}

QImage cProjectGraphicsFactory::ValueWidgetSlider::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    // The position is the text before the first underscore: "0.25_INACTIVE" gives 0.25. Text that
    // is no number gives 0.
    const float value = style.section(QLatin1Char('_'), 0, 0).toFloat();
    QPainter painter(&image);
    // Any style without "INACTIVE" counts as active here, including one that names no state.
    cProjectDrawingUtility::PaintValueWidgetSliderBar(painter, size, value, !style.contains(QLatin1String("INACTIVE")),
                                                      style.contains(QLatin1String("WIDTH")));
    return image;
}

QImage cProjectGraphicsFactory::ListSelectionWidgetBase::GetPixmap(const QSize &size, const QString &style)
{
    using namespace ValuePanFaderImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    QPainterPath rim;
    rim.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 10 * s, 10 * s, Qt::AbsoluteSize);
    QPainterPath inside;
    // The black inside covers all but a ring of 1.5 scaled pixels. Its radius is smaller by the
    // same amount, 8.5 against 10 at factor 1, which keeps the ring equally wide around the
    // corners.
    inside.addRoundedRect(QRectF(1.5 * s, 1.5 * s, size.width() - 3 * s, size.height() - 3 * s), 10 * s - 1.5 * s,
                          10 * s - 1.5 * s, Qt::AbsoluteSize);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(rim, SelectionRim(style));
    painter.fillPath(inside, QColor(0, 0, 0));
    return image;
}

QImage cProjectGraphicsFactory::ListSelectionWidgetHandle::GetPixmap(const QSize &size, const QString &style)
{
    using namespace ValuePanFaderImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const double w = size.width();
    const double h = size.height();
    QPainterPath rim;
    rim.addRoundedRect(QRectF(0, 0, w, h), 10 * s, 10 * s, Qt::AbsoluteSize);
    QPainterPath arrow;
    // A triangle pointing down, as y grows downwards: in a 40 by 20 image its corners are (8, 7),
    // (20, 16) and (32, 7).
    arrow.moveTo(0.2 * w, 0.35 * h);
    arrow.lineTo(0.5 * w, 0.8 * h);
    arrow.lineTo(0.8 * w, 0.35 * h);
    arrow.closeSubpath();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(rim, SelectionRim(style));
    painter.fillPath(arrow, QColor(35, 31, 32));
    return image;
}

QImage cProjectGraphicsFactory::PanWidgetBase::GetPixmap(const QSize &size, const QString &style)
{
    using namespace ValuePanFaderImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const int w = size.width();
    const bool noLabels = Has(style, "NO_LR");
    const bool divergence = Has(style, "DIVERGENCE");
    const double o = noLabels ? 0 : 10 * s;
    const double t = 8 * s;
    // The arc reaches 30 degrees to either side of the top, where half the chord is half the
    // radius. Dividing by about one half thus puts its ends t from the sides. At width 100 and
    // factor 1, t is 8 and r is 84, so the ends lie at 8 and 92 and their round caps reach 4 and
    // 96.
    const double r = (w / 2 - t) / 0.49999990566243624;
    // The circle starts half a pen width below o, so the stroke's upper edge touches o; without
    // "NO_LR" that leaves ten scaled pixels at the top for the labels.
    const QRectF circle(w / 2 - r, t / 2 + o, 2 * r, 2 * r);
    QPainterPath arc;
    // From 120 degrees clockwise to 60, which is symmetrical about the top.
    arc.arcMoveTo(circle, 120);
    arc.arcTo(circle, 120, -60);

    // The state picks the rim, with "INACTIVE" tested first because it contains "ACTIVE". Colour
    // words count only when inactive, and the first in the chain wins. Without a state word a
    // divergence style still gets grey, while others keep an invalid colour, which leaves out the
    // arc.
    const QColor grey(147, 149, 152);
    QColor rim;
    if (Has(style, "INACTIVE"))
        rim = Has(style, "YELLOW")  ? QColor(255, 255, 0)
              : Has(style, "GREEN") ? QColor(0, 255, 0)
              : Has(style, "RED")   ? QColor(255, 0, 0)
              : Has(style, "AUX")   ? QColor(73, 200, 206)
              : Has(style, "MTX")   ? QColor(160, 45, 152)
                                    : grey;
    else if (Has(style, "ACTIVE"))
        rim = QColor(247, 173, 52);
    else if (Has(style, "DISABLED"))
        rim = QColor(160, 160, 160);
    else if (divergence)
        rim = grey;

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (rim.isValid())
    {
        painter.strokePath(arc, QPen(rim, t, Qt::SolidLine, Qt::RoundCap));
        // A narrower dark stroke over the first leaves the rim visible around it: at factor 1 it
        // is 5 wide on 8, so 1.5 remains on each side.
        painter.strokePath(arc, QPen(QColor(35, 31, 32), t - 3 * s, Qt::SolidLine, Qt::RoundCap));
        if (!noLabels && !divergence)
        {
            painter.setPen(QPen(rim, 3 * s, Qt::SolidLine, Qt::SquareCap));
            // The square caps add half the pen width at both ends, so the tick spans the arc's
            // full thickness, from o to o + t.
            painter.drawLine(QPointF(w / 2, 1.5 * s + o), QPointF(w / 2, o + t - 1.5 * s));
        }
    }
    QColor labels = rim.isValid() ? rim : grey;
    // For these two words the arc alone carries the colour; the letters stay grey.
    if (Has(style, "INACTIVE") && (Has(style, "AUX") || Has(style, "MTX")))
        labels = grey;
    painter.setPen(QPen(labels, 1));
    painter.setFont(WidgetFont(7, QFont::Bold));
    // Divergence has its own labels, always in grey, and "NO_LR" does not suppress them.
    if (divergence)
    {
        painter.setPen(QPen(grey, 1));
        painter.drawText(QRect(int(4 * s), int(s), int(30 * s), int(8 * s)), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("LCR+"));
        painter.drawText(QRect(int(w - 25 * s), int(s), int(25 * s), int(8 * s)), Qt::AlignCenter,
                         QStringLiteral("Div"));
    }
    else if (!noLabels)
    {
        // The letters are looked up under another class's translation context; where no
        // translation is found, the letter itself is drawn.
        painter.drawText(QRect(int(4 * s), int(4 * s), int(6 * s), int(8 * s)), Qt::AlignCenter,
                         QCoreApplication::translate("cUICommonTr", "L", "Channel name suffix"));
        painter.drawText(QRect(int(w - 10 * s), int(4 * s), int(6 * s), int(8 * s)), Qt::AlignCenter,
                         QCoreApplication::translate("cUICommonTr", "R", "Channel name suffix"));
    }
    return image;
}

QImage cProjectGraphicsFactory::FaderKnob::GetPixmap(const QSize &size, const QString &style)
{
    using namespace ValuePanFaderImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The editor knob is one drawing for all states, so "INACTIVE" and "HIGHLIGHTED" change
    // nothing here.
    if (style.startsWith(FADER_STYLE_EDITOR_FADER))
    {
        QSvgRenderer renderer(QStringLiteral(":/Faders/Editor_Fader_knob.svg"));
        // Scaled to fit with its proportions kept, then centred: a drawing of 20 by 40 in a 40 by
        // 40 image would stay 20 wide with 10 free on each side.
        QRect target(QPoint(0, 0), renderer.defaultSize().scaled(size, Qt::KeepAspectRatio));
        cDrawingUtility::CentreRectInRect(target, image.rect());
        if (!target.isEmpty())
            renderer.render(&painter, QRectF(target));
        return image;
    }
    const double s = Factor();
    const double w = size.width();
    const double h = size.height();
    QPainterPath body;
    // Inset by one scaled pixel because the rim's pen is two wide, so its outer half just reaches
    // the image edge.
    body.addRoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 5 * s, 5 * s, Qt::AbsoluteSize);
    painter.fillPath(body, QColor(35, 31, 32));
    // The light line goes over the dark band and leaves 3 scaled pixels of it above and below.
    // Both run the full width, so the rim has to be stroked after them to stay unbroken.
    painter.setPen(QPen(QColor(0, 0, 0), 9 * s, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    painter.setPen(QPen(QColor(209, 211, 212), 3 * s, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    if (Has(style, "INACTIVE"))
        painter.strokePath(body, QPen(cProjectGradients::FS_Outset().CreateBrush(QSizeF(size)), 2 * s));
    else if (Has(style, "HIGHLIGHTED"))
        painter.strokePath(body, QPen(QColor(247, 173, 52), 2 * s));
    return image;
}

QImage cProjectGraphicsFactory::FaderSlot::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The returned path has to match what was just painted, since the orange is laid over it; its
    // alpha lets the slot show through. Every style without "INACTIVE" is lit.
    const QPainterPath slot = ValuePanFaderImagesDetail::PaintSlot(painter, size, style);
    if (!style.contains(QLatin1String("INACTIVE")))
        painter.fillPath(slot, QColor(255, 165, 0, 170));
    return image;
}

QImage cProjectGraphicsFactory::FaderBackground::GetPixmap(const QSize &size, const QString &style)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const bool editor = style.startsWith(FADER_STYLE_EDITOR_FADER);
    // A new QImage has undefined pixels, so it must be filled even when it is to be transparent.
    image.fill(editor ? QColor(0, 0, 0, 0) : QColor(0, 0, 0));
    if (!editor || !style.contains(QLatin1String("SCALE")))
        return image;
    // Fields are counted from 0 between the double asterisks: "A**0.5**B**40" gives k = 0.5 and t
    // = 40. A missing field reads as 0.
    const QString separator = QStringLiteral("**");
    const double k = style.section(separator, 1, 1).toFloat();
    const double t = style.section(separator, 3, 3).toFloat();
    const double h = size.height();
    QFont font = cProjectFontManager::ScaledFont(FONT_ARIAL, 24, -1, false, float(cScreenScaling::GetScalingFactor()));
    // Replaces the size that ScaledFont chose. k = 0.5 gives 16 pixels; when the product falls
    // below 1 the size becomes 10, because Qt accepts only a pixel size above zero.
    const int pixels = int(32 * k);
    font.setPixelSize(pixels > 0 ? pixels : 10);
    const int px = font.pixelSize();
    const QFontMetrics metrics(font);
    const int w10 = metrics.horizontalAdvance(QStringLiteral("10"));
    const int w0 = metrics.horizontalAdvance(QStringLiteral("0"));
    // The zero mark lies 23.1 percent down a travel that is t shorter than the image and starts t
    // / 2 from the top. With h = 400 and t = 40 that is 83.16 + 20 = 103.16.
    const double y0 = (h - t) * 0.231 + t / 2;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    // Both texts use a box as wide as "10" and centred on their own line's height, so the "0" sits
    // in the middle below the "10".
    painter.drawText(QRectF(0, t / 2 - px, w10, 2 * px), Qt::AlignCenter, QStringLiteral("10"));
    painter.drawText(QRectF(0, y0 - px, w10, 2 * px), Qt::AlignCenter, QStringLiteral("0"));
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.drawLine(QPointF(w10 + 5 * k, t / 2), QPointF(55 * k, t / 2));
    // Both lines start 5 * k after their text and end at 55 * k. With w10 = 20 and w0 = 10 the
    // centred "0" ends at 15, so at k = 0.5 its line runs from 17.5 to 27.5.
    painter.drawLine(QPointF(5 * k + (w10 + w0) / 2, y0), QPointF(55 * k, y0));
    return image;
}
