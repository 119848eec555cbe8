// Tabs, list boxes with their sliders and rows, and page control pips.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "Constants/Colours.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace TabAndListImagesDetail
{
double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// The brush is made for the size passed in, so callers give the whole image's size even where only
// a thin border of it will show.
QBrush Silver(const QSize &size)
{
    return cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
}

// Corners go clockwise from the top left. Negative radii are raised to 0 because callers subtract
// a border width rounded up to whole pixels: at scale 1.2 a radius of 3.6 less a border of 4 would
// be -0.4.
void FillRounded(QPainter &painter, const QRectF &rect, double tl, double tr, double br, double bl,
                 const QBrush &brush)
{
    QPainterPath path;
    cDrawingUtility::DrawRoundedRect(path, rect, qMax(0.0, tl), qMax(0.0, tr), qMax(0.0, br), qMax(0.0, bl));
    painter.fillPath(path, brush);
}
} // namespace TabAndListImagesDetail

// Picks colours from the words in the style, then fills two nested rounded shapes, the border
// colour first and the fill over it, so the border is simply what the smaller shape leaves
// uncovered. Most words are tested as substrings anywhere in the name, so the order of the tests
// decides between words that contain one another.
QImage cProjectGraphicsFactory::TabBackground::GetPixmap(const QSize &size, const QString &style)
{
    using namespace TabAndListImagesDetail;
    auto has = [&style](const char *word) { return style.contains(QLatin1String(word)); };
    const double s = Scale();
    const int W = size.width();
    const int H = size.height();

    // Colours first: a style without a state word has no look.
    QBrush fill;
    QBrush border;
    // A state without a pen of its own marks the band shape in the
    // painter's plain pen.
    QPen markPen;
    if (has("TITLE"))
    {
        fill = Silver(size);
        border = Silver(size);
    }
    else if (has("INACTIVE"))
    {
        if (has("AMM"))
            fill = QColor(20, 60, 70), border = QColor(182, 214, 194);
        else if (has("NEQ"))
        {
            fill = QColor(96, 162, 148);
            // Other NEQ names get a border of the fill's own colour, which leaves no visible edge.
            border = has("NEQ_TAB") ? QColor(10, 10, 10) : QColor(96, 162, 148);
            markPen = QPen(QColor(10, 10, 10), 1.48 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        }
        else
            fill = QColor(45, 45, 45), border = Silver(size);
    }
    else if (has("ACTIVE"))
    {
        // Only names without INACTIVE get here. That word contains ACTIVE, so testing ACTIVE first
        // would give inactive tabs the active look.
        if (has("AMM"))
            fill = QColor(182, 214, 194), border = QColor(182, 214, 194);
        else if (has("NEQ"))
        {
            fill = QColor(10, 10, 10);
            border = QColor(10, 10, 10);
            markPen = QPen(QColor(96, 162, 148), 2.4 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        }
        else
            fill = QColor(0, 173, 238), border = QColor(0, 173, 238);
    }
    else if (has("DISABLED"))
    {
        fill = QColor(45, 45, 45);
        border = QColor(82, 87, 92);
    }
    else
    {
        ERR_TRACE("Tab type not recognised! %s", style.toLocal8Bit().constData());
        return QImage();
    }

    // First and last row of the shape, which may lie outside the image. At scale 1 and height 40,
    // a TOP_EDGE tab runs from row 0 to 49 and a TITLE from -10 to 39, both 50 rows long; the
    // image cuts off the surplus, so that side shows neither border nor rounding.
    int top = 0;
    int bottom = H - 1;
    if (has("TOP_EDGE") || has("LEFT_EDGE") || has("MAIN"))
        bottom += int(10 * s);
    else if (has("RIGHT_EDGE") || has("BOTTOM_EDGE") || has("TITLE"))
        top = int(-10 * s);
    // The border is a whole number of pixels. At scale 1.5 it is 3 for AMM, 2 for NEQ_TAB (2.22
    // rounded) and 2 for the rest (1.5 rounded up).
    const int b = has("AMM") ? int(std::ceil(2 * s)) : has("NEQ_TAB") ? int(std::lround(1.48 * s)) : int(std::ceil(s));
    const int L = bottom - top + 1;

    QImage image = TransparentCanvas(size);
    // A painter cannot begin on a null image, so the null image is handed back before one is made.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QRectF outer(0, top, W, L);
    QRectF inner(b, top + b, W - 2 * b, L - 2 * b);
    // Radii in FillRounded's order: top left, top right, bottom right, bottom left. The inner ones
    // are smaller by the border width, which keeps the border equally thick round a corner.
    double o[4] = {3 * s, 10 * s, 0, 0};
    double i[4] = {3 * s - b, 10 * s - b, 0, 0};
    if (has("FREE"))
    {
        o[0] = 3 * s, o[1] = 10 * s, o[2] = 3 * s, o[3] = 10 * s;
        for (int k = 0; k < 4; ++k)
            i[k] = o[k] - b;
    }
    else if (has("TITLE"))
    {
        // The top corners are square, as the shape's top lies above the image. The lower inner
        // radii are the same as the outer ones here, not reduced by the border.
        o[0] = 0, o[1] = 0, o[2] = 3 * s, o[3] = 10 * s;
        i[0] = 0, i[1] = 0, i[2] = 3 * s, i[3] = 10 * s;
    }
    else if (has("AMM"))
    {
        // Makes the tab open at the bottom. With L = 40 and b = 2 the border shape spans 0 to 42
        // and the fill 2 to 40, so the fill reaches the shape's last row and no lower border is
        // seen.
        outer.setHeight(int(L + b));
        inner.setHeight(int(L - b));
        o[0] = 6 * s, o[1] = 6 * s, o[2] = 0, o[3] = 0;
        i[0] = 6 * s - b, i[1] = 6 * s - b, i[2] = 0, i[3] = 0;
    }
    else if (has("NEQ_TAB") && has("INACTIVE"))
    {
        // An inactive NEQ_TAB keeps its full height and so its border on all four sides, unlike
        // the active one below, which is open at the bottom.
        for (int k = 0; k < 4; ++k)
            o[k] = 6 * s, i[k] = 6 * s - b;
    }
    else if (has("NEQ_TAB"))
    {
        outer.setHeight(int(L + b));
        inner.setHeight(int(L - b));
        o[0] = 6 * s, o[1] = 6 * s, o[2] = 3 * s, o[3] = 3 * s;
        for (int k = 0; k < 4; ++k)
            i[k] = o[k] - b;
    }
    painter.setPen(Qt::NoPen);
    FillRounded(painter, outer, o[0], o[1], o[2], o[3], border);
    FillRounded(painter, inner, i[0], i[1], i[2], i[3], fill);

    if (has("BLUEDOT"))
    {
        const int dot = int(8 * s);
        const QImage icon = Icon::GetPixmap(QSize(dot, dot), QStringLiteral("DIRTY_DOT_LIGHT_BLUE"));
        // Placed from the right edge by the icon's own width: at scale 1, in an image 100 wide, an
        // 8 pixel icon starts at 89 and leaves 3 pixels free.
        painter.drawImage(W - (icon.width() + int(3 * s)), int(3 * s), icon);
    }
    if (has("NEQ_TAB_CIRCLE") || has("NEQ_TAB_TRIANGLE") || has("NEQ_TAB_SQUARE"))
    {
        // The mark sits near the left end at mid height, and its size follows the tab's height
        // alone. For W = 200, H = 40 and b = 1 the centre is (33.66, 20) and d is 8, giving a 16
        // pixel square that starts at (25, 12).
        const double cx = 0.17 * (W - 2 * b);
        const double cy = 0.5 * H;
        const int d = int(0.22 * H);
        painter.setPen(markPen);
        painter.setBrush(Qt::NoBrush);
        const QRect square(int(cx - d), int(cy - d), 2 * d, 2 * d);
        if (has("NEQ_TAB_CIRCLE"))
            painter.drawEllipse(square);
        else if (has("NEQ_TAB_TRIANGLE"))
        {
            // The triangle fills the same extent as the other marks, with its point upwards. The
            // centre is cut to whole pixels first, so both halves are equally wide.
            const QPoint points[3] = {QPoint(int(cx) - d, int(cy) + d), QPoint(int(cx), int(cy) - d),
                                      QPoint(int(cx) + d, int(cy) + d)};
            painter.drawPolygon(points, 3);
        }
        else if (has("NEQ_TAB_SQUARE"))
            painter.drawRect(square);
    }
    return image;
}

QImage cProjectGraphicsFactory::ListboxBackground::GetPixmap(const QSize &size, const QString &style)
{
    using namespace TabAndListImagesDetail;
    const double s = Scale();
    const bool active = style.contains(QLatin1String("TFTACTIVE"));
    const QBrush border = active ? QBrush(QColor(247, 173, 52)) : Silver(size);
    // The active box has a border of about twice the width: at scale 1 it is 2 pixels against 1,
    // and the inner radius below becomes 3 against 4.
    const int b = active ? int(std::ceil(2 * s)) : int(std::ceil(s));
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF whole(0, 0, size.width(), size.height());
    FillRounded(painter, whole, 5 * s, 5 * s, 5 * s, 5 * s, border);
    const double r = 5 * s - b;
    FillRounded(painter, cDrawingUtility::ShrunkRectF(whole, b), r, r, r, r, QColor(0, 0, 0));
    return image;
}

QImage cProjectGraphicsFactory::ListboxSlider::GetPixmap(const QSize &size, const QString &style)
{
    const bool horizontal = style.contains(QLatin1String("Horizontal"));
    // The slider is always drawn upright, w across and h along, with the two sides swapped for a
    // horizontal one that is then turned into place.
    const int w = horizontal ? size.height() : size.width();
    const int h = horizontal ? size.width() : size.height();
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (horizontal)
    {
        // Moving to the right edge first brings the turned shape back into the image: a point (x,
        // y) lands on (width - y, x). For 200 by 20 the upright shape is 20 by 200, and its far
        // end at y = 200 falls on the left edge.
        painter.translate(size.width(), 0);
        painter.rotate(90);
    }
    QPainterPath path;
    // Half the width as radius gives round ends. The division is between integers, so a width of
    // 15 gives 7.
    path.addRoundedRect(QRectF(0, 0, w, h), int(w / 2), int(w / 2));
    painter.fillPath(path, style.contains(QLatin1String("Indicator")) ? QColor(128, 130, 133) : QColor(209, 211, 212));
    return image;
}

QImage cProjectGraphicsFactory::ListboxSliderGroove::GetPixmap(const QSize &size, const QString &style)
{
    // Half of the short side, which makes the ends semicircles.
    const double r = style.contains(QLatin1String("Horizontal")) ? 0.5 * size.height() : 0.5 * size.width();
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF whole(0, 0, size.width(), size.height());
    QPainterPath rim;
    rim.addRoundedRect(whole, r, r);
    painter.fillPath(rim, QColor(128, 130, 133));
    QPainterPath channel;
    // The channel can reuse the rim's radius because Qt limits a radius to half the rectangle's
    // side, so the smaller shape still ends in a full curve.
    channel.addRoundedRect(cDrawingUtility::ShrunkRectF(whole, std::ceil(TabAndListImagesDetail::Scale())), r, r);
    painter.fillPath(channel, QColor(29, 29, 29));
    return image;
}

QImage cProjectGraphicsFactory::ListboxItemBackground::GetPixmap(const QSize &size, const QString &style)
{
    using namespace TabAndListImagesDetail;
    auto has = [&style](const char *word) { return style.contains(QLatin1String(word)); };
    const double s = Scale();
    // These three values are the look of a plain row. A style with none of the words below keeps
    // them: black with a thin pale blue border.
    QColor border(185, 223, 249);
    int b = int(std::ceil(s));
    QColor fill(0, 0, 0);
    // The first match wins, so a selected row that is also NEXT is settled inside this branch and
    // does not reach the plain NEXT test further down.
    if (has("SELECTED") || has("TFTACTIVE"))
    {
        if (has("NEXT"))
        {
            // Only this case has the thick border. At scale 1 it uses up the whole corner radius
            // of 3, so the fill inside has square corners.
            b = int(std::ceil(3 * s));
            border = QColor(57, 181, 74);
            fill = has("SPECIAL") ? QColor(241, 148, 41) : QColor(249, 237, 50);
        }
        else if (has("LAST"))
            fill = QColor(57, 181, 74);
        else if (has("SPECIAL"))
            fill = QColor(241, 148, 41);
        else if (has("STORE"))
            fill = QColor(249, 237, 50);
        else
            fill = QColor(0, 174, 239);
    }
    else if (has("NEXT"))
        fill = QColor(57, 181, 74);
    else if (has("TOUCHED"))
        fill = QColor(10, 90, 120);
    else if (has("INACTIVE"))
        fill = QColor(60, 60, 60), border = QColor(88, 89, 91);
    else if (has("OVERWRITE"))
        fill = LISTBOX_OVERWRITE_COLOUR;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF whole(0, 0, size.width(), size.height());
    FillRounded(painter, whole, 3 * s, 3 * s, 3 * s, 3 * s, border);
    // At scale 1 this is 2 for a border of 1 and 0 for a border of 3; a value below 0 is raised by
    // FillRounded.
    const double r = 3 * s - b;
    FillRounded(painter, QRectF(b, b, size.width() - 2 * b, size.height() - 2 * b), r, r, r, r, fill);
    return image;
}

QImage cProjectGraphicsFactory::ListboxItemOverlay::GetPixmap(const QSize &size, const QString &style)
{
    const double r = 4 * TabAndListImagesDetail::Scale();
    QColor fill;
    bool outline = false;
    // INACTIVE is tested before ACTIVE, which it contains. In the same way the longer GO names
    // come before the bare GO prefix, which would otherwise take them all.
    if (style.contains(QLatin1String("INACTIVE")))
        fill = QColor(100, 100, 255, 128);
    else if (style.contains(QLatin1String("ACTIVE")))
        fill = QColor(255, 165, 0, 128);
    else if (style.contains(QLatin1String("HIGHLIGHTED")))
        fill = QColor(255, 255, 0, 128);
    else if (style.startsWith(QLatin1String("GO OUTLINE")))
        outline = true;
    else if (style == QLatin1String("GO ON TOUCH"))
        fill = QColor(255, 0, 0, 130);
    else if (style == QLatin1String("GO ON TOUCH LIGHT"))
        fill = QColor(200, 50, 50, 128);
    else if (style.startsWith(QLatin1String("GO")))
        fill = QColor(0, 255, 0, 80);
    else
    {
        ERR_TRACE("Unhandled GraphicsType: %s", style.toLocal8Bit().constData());
        return QImage();
    }
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF whole(0, 0, size.width(), size.height());
    if (outline)
    {
        // The pen is centred on the image's edge, so along the sides only the inner 3 of its 6
        // pixels are seen. Width and radius are fixed pixels here, while the filled overlays scale
        // their radius.
        painter.setPen(QPen(QColor(0, 255, 0, 190), 6));
        painter.drawRoundedRect(whole, 12, 12);
        return image;
    }
    QPainterPath path;
    path.addRoundedRect(whole, r, r);
    // The fill is translucent, with an alpha from 80 to 130 out of 255, so whatever it is drawn
    // over stays readable.
    painter.fillPath(path, fill);
    return image;
}

QImage cProjectGraphicsFactory::PageControlBackground::GetPixmap(const QSize &size, const QString &)
{
    return TransparentCanvas(size);
}

QImage cProjectGraphicsFactory::PageControlPip::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const QColor fill = style.contains(QLatin1String("OFF")) ? QColor(82, 87, 92) : QColor(230, 230, 230);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.fillPath(path, fill);
    // The path now holds two ellipses, and under Qt's default odd-even rule the brush fills only
    // the sliver between them. The middle keeps its colour from the fill above, which therefore
    // has to happen while the path holds one ellipse.
    path.addEllipse(QRectF(1, 1, size.width() - 1.5, size.height() - 1.5));
    painter.setPen(QPen(QColor(230, 230, 230), 1));
    painter.setBrush(fill);
    painter.drawPath(path);
    return image;
}
