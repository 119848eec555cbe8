// Rotary knobs, dials and glows, patching-matrix and calendar cells, the
// automatic mic mixer meter, LEDs, radio buttons, editor arrows, pager dots
// and the layer that marks a channel strip disabled.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "Constants/Fonts.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Border and fill pairs for CalendarCell::GetPixmap, which uses UNSELECTABLE for "DISABLED",
// SELECTABLE for "ENABLED" and SELECTED for "SELECTED". The unselectable fill has alpha 0, so only
// its border shows.
const QColor cProjectGraphicsFactory::UNSELECTABLE_CELL_BORDER(188, 190, 192);
const QColor cProjectGraphicsFactory::UNSELECTABLE_CELL_FILL(0, 0, 0, 0);
const QColor cProjectGraphicsFactory::SELECTABLE_CELL_BORDER(188, 190, 192);
const QColor cProjectGraphicsFactory::SELECTABLE_CELL_FILL(82, 84, 83);
const QColor cProjectGraphicsFactory::SELECTED_CELL_BORDER(185, 223, 249);
const QColor cProjectGraphicsFactory::SELECTED_CELL_FILL(0, 174, 239);
constexpr qint32 cProjectGraphicsFactory::CELL_BORDER_WIDTH;

namespace RotaryCellImagesDetail
{
// Case-sensitive substring match. A word also matches inside a longer one, so where several tests
// could succeed, their order decides the result.
bool Contains(const QString &style, const char *word)
{
    return style.contains(QLatin1String(word));
}

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// The square of side min(W, H) centred along the longer axis.
QRectF CentredSquare(const QSize &size, double side)
{
    // Only the longer axis gets an offset: 100 x 60 with side 60 gives (20, 0, 60, 60). The offset
    // comes from the canvas and not from `side`, so a caller passing a smaller side must shift the
    // result itself, as the glow case of Rotary::GetPixmap does.
    const int w = size.width();
    const int h = size.height();
    const int offset = std::abs(w - h) / 2;
    return w >= h ? QRectF(offset, 0, side, side) : QRectF(0, offset, side, side);
}

// The first match wins: disabled beats a colour word, and a colour word beats "RTA". A style with
// none of them, "GREY" included, ends at the grey fill.
QBrush RotaryBody(const QString &style, const QSize &size)
{
    if (Contains(style, "*DISABLED*"))
        return QColor(35, 31, 32);
    struct sColour
    {
        const char *mWord;
        const sFillStyle &(*mStyle)();
    };
    // The table holds function pointers, so a fill style is fetched only once its word has
    // matched.
    static const sColour colours[] = {
        {"YELLOW", &cProjectGradients::FS_YellowRotary},   {"RED", &cProjectGradients::FS_RedRotary},
        {"BLUE", &cProjectGradients::FS_BlueRotary},       {"GREEN", &cProjectGradients::FS_GreenRotary},
        {"MAGENTA", &cProjectGradients::FS_MagentaRotary}, {"CYAN", &cProjectGradients::FS_CyanRotary},
        {"WHITE", &cProjectGradients::FS_WhiteRotary},
    };
    for (const sColour &colour : colours)
        if (Contains(style, colour.mWord))
            return colour.mStyle().CreateBrush(QSizeF(size));
    if (Contains(style, "RTA"))
        return QColor(0, 0, 0);
    return cProjectGradients::FS_GreyRotary().CreateBrush(QSizeF(size));
}

// Gives a null image if the path cannot be loaded. Cell::GetPixmap keeps each result in a static,
// so a tile is read once per run and a failed load is not tried again; DrawTile then skips it.
QImage Tile(const char *path)
{
    return QImage(QString::fromLatin1(path));
}

void DrawTile(QPainter &painter, const QImage &tile, const QSize &size, bool stereo)
{
    if (tile.isNull())
        return;
    const int w = size.width();
    const int h = size.height();
    if (!stereo)
    {
        painter.drawImage(QRect(0, 0, w, h), tile);
        return;
    }
    // The right half takes what rounding leaves, so the halves meet without gap or overlap: a
    // width of 75 splits into 38 and 37. Each half shows the whole tile, squeezed to fit.
    const int half = int(std::round(0.5 * w));
    painter.drawImage(QRect(0, 0, half, h), tile);
    painter.drawImage(QRect(half, 0, w - half, h), tile);
}

QImage GlossyDisc(const QSize &size, const QColor &colour)
{
    QImage image = cProjectGraphicsFactory::TransparentCanvas(size);
    if (image.isNull())
        return image;
    const int w = size.width();
    const int h = size.height();
    // Two pixels less than the shorter side leaves room for the outline, whose stroke reaches half
    // a pixel beyond the disc. A 20 x 20 canvas gives d = 18 and a disc at (1, 1).
    const int d = qMin(w, h) - 2;
    const QRectF disc(w / 2 - d / 2, h / 2 - d / 2, d, d);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    // The highlight is centred just below the lower left corner and weakens from alpha 200 to 50
    // over the distance d; farther out it stays at 50. It is drawn without a pen so that the
    // outline is not stroked a second time.
    QRadialGradient sheen(QPointF(3, h + 3), d);
    sheen.setColorAt(0, QColor(255, 255, 255, 200));
    sheen.setColorAt(1, QColor(255, 255, 255, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(disc);
    return image;
}
} // namespace RotaryCellImagesDetail

// Paints from back to front: the optional glow, the ring as a full ellipse, then the smaller body
// over it, which leaves the ring visible as a rim. The style words are independent flags, so
// state, colour, "GLOW" and "SURFACE" can be combined in one string.
QImage cProjectGraphicsFactory::Rotary::GetPixmap(const QSize &size, const QString &style)
{
    using namespace RotaryCellImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const int w = size.width();
    const int h = size.height();
    // "*ON*" is tested first, so a switched-on RTA knob gets the orange ring and not its grey one.
    const QColor ring = Contains(style, "*ON*") ? QColor(247, 173, 52)
                        : Contains(style, "RTA") ? QColor(120, 120, 120)
                                                 : QColor(29, 29, 29);
    const bool glow = Contains(style, "GLOW");
    const bool surface = Contains(style, "SURFACE");
    const int m = qMin(w, h);
    double side = m;
    // A glowing knob gives up margin on both sides for the halo: 10 pixels a side with "SURFACE",
    // otherwise 10 scaled ones. On a 100 x 100 canvas at scale 1.5 the side becomes 70, and the
    // inset of 15 below centres it again. Side and inset must change together.
    if (glow)
        side = surface ? m - 20 : int(m - 20 * s);
    QRectF square = CentredSquare(size, side);
    if (glow)
    {
        const double inset = surface ? 10 : 10 * s;
        square.translate(inset, inset);
    }
    const QRectF body = cDrawingUtility::ShrunkRectF(square, Contains(style, "RTA") ? 3 * s : 2 * s);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // Has to come before the ring and body, which cover the middle of the halo. The glow is made
    // 10 pixels larger each way and then squeezed into the canvas by drawImage.
    if (glow && Contains(style, "*ON*"))
        painter.drawImage(QRect(0, 0, w, h), SelectionGlow::GetPixmap(QSize(w + 10, h + 10), QStringLiteral("ROTARY")));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(square);
    // The brush is sized to the whole canvas and not to the body, so a gradient spans the full
    // image even when the knob is shrunk for a glow.
    painter.setBrush(RotaryBody(style, size));
    painter.drawEllipse(body);
    return image;
}

QImage cProjectGraphicsFactory::SelectionGlow::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = RotaryCellImagesDetail::Factor();
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (style.contains(QLatin1String("ROTARY")))
    {
        const QColor orange(247, 173, 52);
        // Centre and focal point coincide, so the colour stops run outwards from the focal radius
        // to w / 2. At scale 1 and w = 110 that is a band from 35 to 55 pixels, with the middle
        // stop at 45, fading to nothing at the left and right edges.
        QRadialGradient glow(QPointF(w / 2, h / 2), w / 2, QPointF(w / 2, h / 2), w / 2 - 20 * s);
        glow.setColorAt(0, cDrawingUtility::TransformColour(orange, 0, 0, 0, -80));
        glow.setColorAt(0.5, cDrawingUtility::TransformColour(orange, 0, 0, 0, -200));
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(image.rect(), glow);
    }
    else if (style.contains(QLatin1String("PAN")))
    {
        // Read once, on the first "PAN" request. If that load fails, the image stays null for the
        // rest of the run and the style yields an empty canvas.
        static const QImage panGlow(QStringLiteral("://Buttons/PanGlow.png"));
        if (!panGlow.isNull())
        {
            const QImage scaled =
                panGlow.scaled(int(90 * s), int(70 * s), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // Centres the picture; on a canvas smaller than the picture the offsets turn negative
            // and its edges are cut off.
            painter.drawImage((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled);
        }
    }
    else
    {
        // An unknown style is traced but still returns the transparent canvas, unlike
        // UserControlMeter::GetPixmap, which returns a null image.
        ERR_TRACE("Unkown style \"%s\"", style.toLocal8Bit().constData());
    }
    return image;
}

QImage cProjectGraphicsFactory::RotaryDial::GetPixmap(const QSize &size, const QString &style)
{
    using namespace RotaryCellImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const int m = qMin(size.width(), size.height());
    const QRectF square = CentredSquare(size, m);
    const bool rta = Contains(style, "RTA");
    // Without "RTA" the clip equals the body rectangle of a Rotary of the same size without glow,
    // so the pointer stays off the ring. The RTA pointer may run to the edge of the square.
    const QRectF clip = rta ? square : cDrawingUtility::ShrunkRectF(square, 2 * s);
    // The float literals are widened on purpose of type only: k holds the float nearest to 0.4 or
    // 0.7, which differs slightly from the double of the same spelling.
    const double k = rta ? double(0.4f) : double(0.7f);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath circle;
    circle.addEllipse(clip);
    painter.setClipPath(circle);
    painter.setPen(QPen(rta ? QColor(255, 255, 255) : QColor(0, 0, 0), 2 * s, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    // The pointer hangs straight down from the top of the square. On a 60 x 60 canvas k = 0.7
    // makes it 21 pixels long, out of a radius of 30. The square cap sticks out beyond the top,
    // where the clip trims it.
    const double x = square.x() + m / 2;
    painter.drawLine(QPointF(x, square.y()), QPointF(x, square.y() + k * size.height() * 0.5));
    return image;
}

QImage cProjectGraphicsFactory::Cell::GetPixmap(const QSize &size, const QString &style)
{
    using namespace RotaryCellImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Factor();
    const double b = 2 * s;
    const double r = 4 * s;
    const int w = size.width();
    const int h = size.height();
    const bool stereo = Contains(style, "STEREO");
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath border;
    border.addRoundedRect(QRectF(0, 0, w, h), r, r, Qt::AbsoluteSize);
    painter.fillPath(border, QColor(200, 200, 200));
    QPainterPath face;
    // The inner corner radius is the outer one less the border width, which keeps the border
    // equally thick round the corners: at scale 1, radii 4 and 2 with a border of 2.
    face.addRoundedRect(QRectF(b, b, w - 2 * b, h - 2 * b), r - b, r - b, Qt::AbsoluteSize);
    painter.fillPath(face, QColor(163, 185, 195));
    painter.save();
    // Keeps the stripes off the border. The save and restore around this part end the clip before
    // the stereo letters are drawn.
    painter.setClipPath(face);
    if (Contains(style, "INVALID"))
    {
        static const QImage invalid = Tile(":/IOScreen/IO/InvalidStripes.png");
        DrawTile(painter, invalid, size, stereo);
    }
    // Separate from the "INVALID" test, so these stripes can lie on top of the invalid ones. Only
    // the end of the style counts, and "VSRECORD" does not end in "VS", so the two branches cannot
    // be confused.
    if (style.endsWith(QLatin1String("VS")))
    {
        static const QImage vs = Tile(":/IOScreen/IO/VSStripes.png");
        DrawTile(painter, vs, size, stereo);
    }
    else if (style.endsWith(QLatin1String("VSRECORD")))
    {
        static const QImage record = Tile(":/IOScreen/IO/VSRecordStripes.png");
        DrawTile(painter, record, size, stereo);
    }
    painter.restore();
    if (stereo)
    {
        QFont font = cProjectFontManager::ScaledFont(FONT_ARIAL, 24, -1, false, float(s));
        // The font grows with the cell height: a pixel size of 24 in a cell 40 high becomes
        // int(28.8) = 28. The lower bound of 1 matters for very flat cells, since Qt rejects a
        // pixel size of zero.
        font.setPixelSize(std::max(1, int(font.pixelSize() * 0.03 * h)));
        painter.setFont(font);
        painter.setPen(QColor(35, 31, 32));
        // The letters share the face without its border: at scale 1 and w = 80, "L" is centred
        // between 2 and 40 and "R" between 40 and 78.
        const double halfWidth = (w - 2 * b) / 2;
        painter.drawText(QRectF(b, b, halfWidth, h - 2 * b), Qt::AlignCenter, QStringLiteral("L"));
        painter.drawText(QRectF(b + halfWidth, b, halfWidth, h - 2 * b), Qt::AlignCenter, QStringLiteral("R"));
    }
    return image;
}

QImage cProjectGraphicsFactory::CalendarCell::GetPixmap(const QSize &size, const QString &style)
{
    using namespace RotaryCellImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const auto cellPen = [](const QColor &colour) {
        return QPen(colour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    // "DISABLED" does not contain "ENABLED", so the words stay distinct. A style with none of the
    // three keeps the painter's defaults, a thin black outline without fill.
    if (Contains(style, "DISABLED"))
    {
        painter.setPen(cellPen(UNSELECTABLE_CELL_BORDER));
        painter.setBrush(UNSELECTABLE_CELL_FILL);
    }
    else if (Contains(style, "ENABLED"))
    {
        painter.setPen(cellPen(SELECTABLE_CELL_BORDER));
        painter.setBrush(SELECTABLE_CELL_FILL);
    }
    else if (Contains(style, "SELECTED"))
    {
        painter.setPen(cellPen(SELECTED_CELL_BORDER));
        painter.setBrush(SELECTED_CELL_FILL);
    }
    // The 2 pixel pen is centred on the image's edge, so its outer half falls outside and about
    // one pixel of border remains visible.
    painter.drawRect(image.rect());
    return image;
}

QImage cProjectGraphicsFactory::UserControlMeter::GetPixmap(const QSize &size, const QString &style)
{
    if (style.contains(QLatin1String("AMM_VALUE_WIDGET")))
        return CreateAMMValueWidgetPixmap(size, style);
    ERR_TRACE("Unknown Style");
    return QImage();
}

QImage cProjectGraphicsFactory::CreateAMMValueWidgetPixmap(const QSize &size, const QString &style)
{
    using namespace RotaryCellImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double w = size.width();
    const double h = size.height();
    const bool slider = Contains(style, "WITH_SLIDER");
    QPainter painter(&image);
    // The face and band edges fall between rows at most heights.
    cDrawingUtility::SetHighQuality(painter);
    // The fractions add up to the full height. At h = 64 the face takes 46 rows, a transparent gap
    // 4 and the black band 14. The lamp, inset by 4, then covers rows 54 to 60. Changing one
    // fraction means adjusting the others.
    painter.fillRect(QRectF(0, 0, w, slider ? 0.71875 * h : h), QColor(255, 255, 255));
    if (slider)
    {
        const double band = 0.21875 * h;
        painter.fillRect(QRectF(0, h - band, w, band), QColor(0, 0, 0));
        // "ON" has no star marks here, so it matches anywhere in the style, even within a longer
        // word. "GLOW" has an effect only together with it.
        if (Contains(style, "ON"))
        {
            const double g = 0.0625 * h;
            painter.fillRect(QRectF(g, h - band + g, w - 2 * g, band - 2 * g),
                             Contains(style, "GLOW") ? QColor(247, 173, 52) : QColor(0, 255, 255));
        }
    }
    return image;
}

QImage cProjectGraphicsFactory::LED::GetPixmap(const QSize &size, const QString &style)
{
    using namespace RotaryCellImagesDetail;
    // Red is the default, used when neither "GREEN" nor "YELLOW" is named.
    QColor colour(206, 68, 79);
    if (Contains(style, "GREEN"))
        colour = QColor(125, 186, 93);
    else if (Contains(style, "YELLOW"))
        colour = QColor(211, 171, 83);
    if (!Contains(style, "*ON*"))
    {
        // A dark LED keeps its hue at half the brightness and half the opacity, alpha 255 becoming
        // 127. A style without "*ON*" counts as off.
        colour = colour.darker(200);
        colour.setAlpha(colour.alpha() / 2);
    }
    return GlossyDisc(size, colour);
}

QImage cProjectGraphicsFactory::RadioButton::GetPixmap(const QSize &size, const QString &style)
{
    // The reverse of the LED's rule: a style without "*OFF*" is drawn as on.
    const bool off = style.contains(QLatin1String("*OFF*"));
    return RotaryCellImagesDetail::GlossyDisc(size, off ? QColor(141, 143, 144, 127) : QColor(0, 174, 239));
}

QImage cProjectGraphicsFactory::EditorArrow::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double w = size.width();
    const double h = size.height();
    // The apex stands on a whole pixel's edge: half the width truncated.
    const double apex = size.width() / 2;
    QPainterPath arrow;
    if (style.contains(QLatin1String("UP")))
    {
        // The 1.5 pixel margin leaves room for the outline, which reaches 0.75 beyond the path. A
        // style without "UP" gives a downward arrow.
        arrow.moveTo(1.5, h - 1.5);
        arrow.lineTo(w - 1.5, h - 1.5);
        arrow.lineTo(apex, 1.5);
    }
    else
    {
        arrow.moveTo(1.5, 1.5);
        arrow.lineTo(w - 1.5, 1.5);
        arrow.lineTo(apex, h - 1.5);
    }
    arrow.closeSubpath();
    const QColor blue(40, 170, 225);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QPen(blue, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // "DISABLED" does not contain "ENABLED", so a disabled arrow is only an outline.
    painter.setBrush(style.contains(QLatin1String("ENABLED")) ? QBrush(blue) : QBrush(Qt::NoBrush));
    painter.drawPath(arrow);
    return image;
}

QImage cProjectGraphicsFactory::FlickablePagerDot::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const QColor light(209, 211, 212);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    // Only a leading "OFF" dims the dot, to half its brightness.
    painter.setBrush(style.startsWith(QLatin1String("OFF")) ? light.darker(200) : light);
    painter.drawEllipse(QRectF(0, 0, size.width(), size.height()));
    return image;
}

QImage cProjectGraphicsFactory::ChannelStripWidgetDisabledLayer::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = TransparentCanvas(size);
    // The style reads kind, colour, radius, separated by underscores, so a colour name must not
    // contain one. "AMM_red_8" fills the whole shape in red with corner radius 8. The radius is
    // used unscaled, and one that is not a number becomes 0, giving square corners.
    const QStringList words = style.split(QLatin1Char('_'));
    // Its callers always name a kind, a colour and a radius; anything
    // shorter has nothing to mark.
    if (image.isNull() || words.size() < 3)
        return image;
    QColor colour;
    colour.setNamedColor(words.at(1));
    const double r = words.at(2).toInt();
    const double w = size.width();
    const double h = size.height();
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, w, h), r, r, Qt::AbsoluteSize);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(colour);
    painter.setBrush(colour);
    if (words.at(0) == QLatin1String("AMM"))
    {
        painter.drawPath(rounded);
        return image;
    }
    // The band runs from the top right to the bottom left corner. With w = 100, h = 40 and scale 1
    // its corners are (90, 0), (100, 0), (10, 40) and (0, 40).
    const int t = int(10 * RotaryCellImagesDetail::Factor());
    QPainterPath band;
    band.moveTo(w - t, 0);
    band.lineTo(w, 0);
    band.lineTo(t, h);
    band.lineTo(0, h);
    band.closeSubpath();
    // Limits the coloured shape to the part of the rounded rectangle inside the band. The clip
    // must be off again before the veil, which lies mainly outside the band.
    painter.setClipPath(band);
    painter.drawPath(rounded);
    painter.setClipping(false);
    QPainterPath veil = band;
    veil.addPath(rounded);
    // With the odd-even rule, areas inside both shapes are left out, so the veil lightens the rest
    // of the strip and spares the coloured band.
    veil.setFillRule(Qt::OddEvenFill);
    painter.fillPath(veil, QColor(255, 255, 255, 80));
    // Replaces the earlier clip, so the two lines along the band's edges end at the rounded
    // corners.
    painter.setClipPath(rounded);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawLine(QPointF(w - t, 0), QPointF(0, h));
    painter.drawLine(QPointF(w, 0), QPointF(t, h));
    return image;
}
