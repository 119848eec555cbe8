// Panels, title bars and the parts of the progress bar.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace PanelImagesDetail
{
QColor Darkened(const QColor &colour)
{
    return cDrawingUtility::TransformColour(colour, 0, 0, -60, 0);
}

// The tests run from special to general and the first hit decides: the grey-blue gradient, then an
// EQ band's colour, then the word table, then the fallback.
QBrush FillBrush(const QString &style, const QSizeF &size)
{
    if (style.contains(QLatin1String("GREY_BLUE_BACKGROUND")))
        return cProjectGradients::FS_Grey_Blue().CreateBrush(size);
    // A band's panel takes its curve's colour, darkened. An invalid colour means that the style
    // names no band.
    const QColor band = cProjectGraphicsFactory::GetEqBandColour(style);
    if (band.isValid())
        return Darkened(band);
    struct sWordFill
    {
        const char *mWord;
        QRgb mColour;
    };
    // The order matters because words are searched for anywhere in the style. NORTH_WEST_MAIN
    // contains WEST_MAIN and so has to stand before it, or it would get the grey of the side
    // panels. A style with both DEFAULT and AMM_SETUP takes the DEFAULT colour.
    static const sWordFill fills[] = {
        {"NEQ_PANEL", qRgba(10, 10, 10, 255)},
        {"SOUTH", qRgba(0, 0, 0, 225)},
        {"GREY_INNER_SUB_PANEL", qRgba(80, 80, 80, 255)},
        {"TEXT_ENTRY", qRgba(255, 255, 255, 255)},
        {"NORTH_WEST_MAIN", qRgba(0, 0, 0, 255)},
        {"NORTH_EAST_MAIN", qRgba(0, 0, 0, 255)},
        {"WEST_MAIN", qRgba(82, 87, 92, 255)},
        {"EAST_MAIN", qRgba(82, 87, 92, 255)},
        {"IO_SLIDEOUT", qRgba(35, 31, 32, 255)},
        {"CLOCK", 0},
        {"LIST_POPUP_PANEL", qRgba(0, 0, 0, 255)},
        {"STATUS_SLIDEOUT", qRgba(42, 57, 61, 255)},
        {"TRANSPARENT", qRgba(0, 0, 0, 0)},
        {"INSET", qRgba(0, 0, 0, 0)},
        {"DEFAULT", qRgba(82, 87, 92, 255)},
        {"AMM_SETUP", qRgba(60, 90, 100, 255)},
        {"AMM_INPUT_ASSIGN_INPUTS", qRgba(20, 60, 70, 255)},
        {"AMM_INPUT_ASSIGN_MAIN", qRgba(60, 90, 100, 255)},
        {"AMM_INPUT_ASSIGN_DROP_WIDGET", qRgba(60, 90, 100, 255)},
        {"AMM_CHANNEL_STRIP", qRgba(20, 60, 70, 255)},
        {"AMM_STRIP_NAME", qRgba(60, 90, 100, 255)},
    };
    for (const sWordFill &fill : fills)
    {
        if (!style.contains(QLatin1String(fill.mWord)))
            continue;
        // CLOCK's table colour is only a filler: its gradient depends on the size and so cannot be
        // held in the static table.
        if (qstrcmp(fill.mWord, "CLOCK") == 0)
            return cProjectGradients::FS_SilverGradent().CreateBrush(size);
        // fromRgba keeps the alpha, which the plain QColor constructor would drop: SOUTH stays at
        // 225 and TRANSPARENT at 0.
        return QColor::fromRgba(fill.mColour);
    }
    // A style without a known word shows up in pink.
    return QColor(255, 105, 180);
}

// As with the fill, the first hit wins. INNER_SUB beats an explicit SILVER_BORDER or BLUE_BORDER,
// and any of the named borders beats TRANSPARENT, so a see-through panel can still have a coloured
// rim.
QBrush BorderBrush(const QString &style, const QSizeF &size)
{
    if (style.contains(QLatin1String("PALE_BORDER")))
        return QColor(5, 151, 192);
    if (style.contains(QLatin1String("INNER_SUB")))
        return QColor(82, 87, 92);
    // Gives the same brush as the fallback at the end, but has to be tested here so that it beats
    // the words below, such as AMM.
    if (style.contains(QLatin1String("SILVER_BORDER")))
        return cProjectGradients::FS_SilverGradent().CreateBrush(size);
    if (style.contains(QLatin1String("BLUE_BORDER")))
        return QColor(0, 173, 238);
    if (style.contains(QLatin1String("TRANSPARENT")))
        return QColor(0, 0, 0, 0);
    if (style.contains(QLatin1String("AMM")))
        return QColor(182, 214, 194);
    if (style.contains(QLatin1String("NEQ_BORDER")))
        return QColor(96, 162, 148);
    return cProjectGradients::FS_SilverGradent().CreateBrush(size);
}

// The entries of the style's custom token "|...|"; a colour that does not
// parse is invalid and paints nothing.
struct sCustomToken
{
    // Kept apart from the colour's validity: without an entry the style's own brush stays, whereas
    // an entry that does not parse replaces it with no brush at all.
    bool mHasFill = false;
    QColor mFill;
    bool mHasBorder = false;
    QColor mBorder;
    QString mPattern;
};

sCustomToken ParseCustomToken(const QString &style)
{
    // Runs greedily from the first bar to the last one reachable without white space, so a blank
    // inside the token keeps it from being found.
    static const QRegularExpression tokenExpression(QStringLiteral("\\|[\\S]*\\|"));
    // Each entry uses up its own leading and closing dash. Two entries in a row therefore need two
    // dashes between them, as in |-BGCOLOUR:#102030--FGCOLOUR:#405060-|; with a single dash the
    // second one would be passed over.
    static const QRegularExpression entryExpression(
        QStringLiteral("-BGCOLOUR:(?<bgcolour>#[\\S]*?)-|-FGCOLOUR:(?<fgcolour>#[\\S]*?)-|-BGPATTERN:(?<bgpattern>[\\S]*?)-"));
    sCustomToken token;
    const QRegularExpressionMatch match = tokenExpression.match(style);
    if (!match.hasMatch())
        return token;
    QRegularExpressionMatchIterator entries = entryExpression.globalMatch(match.captured(0));
    // A match fills one of the three named groups and leaves the others empty. When an entry is
    // repeated, the last one counts.
    while (entries.hasNext())
    {
        const QRegularExpressionMatch entry = entries.next();
        const QString fill = entry.captured(QStringLiteral("bgcolour"));
        const QString border = entry.captured(QStringLiteral("fgcolour"));
        const QString pattern = entry.captured(QStringLiteral("bgpattern"));
        if (!fill.isEmpty())
        {
            token.mHasFill = true;
            token.mFill = QColor(fill);
        }
        if (!border.isEmpty())
        {
            token.mHasBorder = true;
            token.mBorder = QColor(border);
        }
        if (!pattern.isEmpty())
            token.mPattern = pattern;
    }
    return token;
}

// Widths are rounded up, so a border that is asked for keeps at least one pixel at scales below 1.
// At scale 1.5 the widths of 1, 2 and 4 become 2, 3 and 6.
int BorderWidth(const QString &style, double s)
{
    const int one = int(std::ceil(s));
    if (style.contains(QLatin1String("AMM_CHANNEL_STRIP")))
        return one;
    if (style.contains(QLatin1String("AMM_INPUT_ASSIGN_INPUTS")))
        return int(std::ceil(4 * s));
    if (style.contains(QLatin1String("AMM_INPUT_ASSIGN_MAIN")))
        return 0;
    if (style.contains(QLatin1String("AMM_INPUT_ASSIGN_DROP_WIDGET")))
        return int(std::ceil(4 * s));
    if (style.contains(QLatin1String("AMM_SETUP")))
        return int(std::ceil(2 * s));
    if (style.contains(QLatin1String("AMM_STRIP_NAME")))
        return one;
    if (style.contains(QLatin1String("NEQ_PANEL")))
        return 0;
    return one;
}

// Radii go clockwise from the top left. Negative ones are raised to 0, since taking a wide border
// off a small radius can go below it: 3 - 4 = -1 becomes a square corner.
void AddRounded(QPainterPath &path, const QRectF &rect, double tl, double tr, double br, double bl)
{
    cDrawingUtility::DrawRoundedRect(path, rect, qMax(0.0, tl), qMax(0.0, tr), qMax(0.0, br), qMax(0.0, bl));
}

// The border path and the fill path of the style's shape.
void PanelShapes(const QString &style, const QRectF &r, int b, double s, QPainterPath &outer, QPainterPath &inner)
{
    auto has = [&style](const char *word) { return style.contains(QLatin1String(word)); };
    const QRectF shrunk = cDrawingUtility::ShrunkRectF(r, b);
    // Tested before everything else, so a title bar or tab pane keeps this shape even if its style
    // also holds WEST or AMM_SETUP.
    if (has("TITLEBAR") || has("TAB_PANE"))
    {
        double o[4] = {10 * s, 10 * s, 3 * s, 3 * s};
        if (has("SIDE"))
            o[0] = 10 * s, o[1] = 3 * s, o[2] = 3 * s, o[3] = 10 * s;
        else if (has("POPUP"))
            o[0] = o[1] = o[2] = o[3] = 10 * s;
        else if (has("LHROUNDED_CORNER"))
            o[0] = 10 * s, o[1] = 0, o[2] = 0, o[3] = 10 * s;
        else if (has("RHROUNDED_CORNER"))
            o[0] = 0, o[1] = 10 * s, o[2] = 10 * s, o[3] = 0;
        AddRounded(outer, r, o[0], o[1], o[2], o[3]);
        // A rounded corner loses the border's width, which keeps the rim evenly thick round the
        // bend: with a border of 1, radius 10 becomes 9. A square corner stays square.
        auto in = [b](double radius) { return radius > 0 ? radius - b : 0.0; };
        AddRounded(inner, shrunk, in(o[0]), in(o[1]), in(o[2]), in(o[3]));
        return;
    }
    const int grow = int(2 * s);
    struct sEdge
    {
        const char *mWord;
        int mLeft, mTop, mRight, mBottom; // which sides are grown off the image
        int mCorner;                      // 0 tl, 1 tr, 2 br, 3 bl: the rounded corners, as a bit set
    };
    // The corner names have to come before WEST and EAST, which they contain. The rounded corner
    // is the one between the two sides that keep a border, so NORTH_WEST rounds its bottom right.
    static const sEdge edges[] = {
        {"NORTH_WEST", 1, 1, 0, 0, 1 << 2},
        {"NORTH_EAST", 0, 1, 1, 0, 1 << 3},
        {"WEST", 1, 0, 0, 0, (1 << 1) | (1 << 2)},
        {"EAST", 0, 0, 1, 0, (1 << 0) | (1 << 3)},
    };
    for (const sEdge &edge : edges)
    {
        if (!has(edge.mWord))
            continue;
        // Pushing a side off the image hides its border. For NORTH_WEST at scale 1 in a 100 by 50
        // image, the outer shape runs from (-2, -2) to (100, 50) and the inner one from (0, 0) to
        // (98, 48), which leaves 2 pixels of border on the right and at the bottom.
        const QRectF grown = r.adjusted(-grow * edge.mLeft, -grow * edge.mTop, grow * edge.mRight, grow * edge.mBottom);
        auto radius = [&edge](int corner, double value) { return (edge.mCorner & (1 << corner)) ? value : 0.0; };
        AddRounded(outer, grown, radius(0, 10 * s), radius(1, 10 * s), radius(2, 10 * s), radius(3, 10 * s));
        AddRounded(inner, cDrawingUtility::ShrunkRectF(grown, grow), radius(0, 8 * s), radius(1, 8 * s),
                   radius(2, 8 * s), radius(3, 8 * s));
        return;
    }
    // The outer path stays empty, so no border is painted, and IO_SLIDEOUT below works the same
    // way. PEQ_12BAND styles do not contain this word and go on to the later tests.
    if (has("PEQ_BAND"))
    {
        AddRounded(inner, r, 0, 3 * s, 0, 3 * s);
        return;
    }
    if (has("IO_SLIDEOUT"))
    {
        AddRounded(inner, r, 3 * s, 10 * s, 3 * s, 10 * s);
        return;
    }
    if (has("AMM_SETUP"))
    {
        AddRounded(outer, r, 6 * s, 6 * s, 6 * s, 6 * s);
        AddRounded(inner, shrunk, 4 * s, 4 * s, 4 * s, 4 * s);
        return;
    }
    if (has("AMM_INPUT_ASSIGN_INPUTS"))
    {
        AddRounded(outer, r, 6 * s, 6 * s, 0, 0);
        // The bottom edge is moved down, not up, so the fill runs off the image and the panel is
        // open below. With a border of 4 in a height of 50 it would end at 54.
        AddRounded(inner, r.adjusted(b, b, -b, b), 2 * s, 2 * s, 0, 0);
        return;
    }
    if (has("AMM_INPUT_ASSIGN_MAIN") || has("AMM_INPUT_ASSIGN_DROP_WIDGET"))
    {
        outer.addRect(r);
        inner.addRect(shrunk);
        return;
    }
    if (has("AMM_CHANNEL_STRIP"))
    {
        AddRounded(outer, r, 5 * s, 5 * s, 5 * s, 5 * s);
        AddRounded(inner, shrunk, 3 * s, 3 * s, 3 * s, 3 * s);
        return;
    }
    // Both shapes cover the whole panel, so the fill replaces the border colour entirely.
    if (has("NEQ_PANEL"))
    {
        AddRounded(outer, r, 0, 0, 3 * s, 3 * s);
        AddRounded(inner, r, 0, 0, 3 * s, 3 * s);
        return;
    }
    AddRounded(outer, r, 3 * s, 3 * s, 3 * s, 3 * s);
    AddRounded(inner, shrunk, 3 * s, 3 * s, 3 * s, 3 * s);
}
} // namespace PanelImagesDetail

QColor cProjectGraphicsFactory::GetEqBandColour(const QString &style)
{
    // Four-band names count from 1, twelve-band names from 00. The graphs ask for their curve
    // colours by the same names, so panel and curve match.
    static const char *const peqBands[] = {"PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3", "PEQ_BAND_4"};
    static const QRgb peqColours[] = {qRgb(192, 70, 255), qRgb(50, 190, 190), qRgb(50, 100, 190), qRgb(250, 60, 60)};
    static const QRgb peq12Colours[] = {qRgb(109, 0, 123), qRgb(0, 100, 0),    qRgb(0, 65, 194),  qRgb(160, 0, 0),
                                        qRgb(152, 0, 207), qRgb(0, 164, 0),    qRgb(0, 140, 255), qRgb(226, 0, 0),
                                        qRgb(192, 90, 225), qRgb(0, 216, 94), qRgb(59, 224, 255), qRgb(255, 44, 0)};
    for (int i = 0; i < 4; ++i)
        if (style.contains(QLatin1String(peqBands[i])))
            return QColor(peqColours[i]);
    // Padded to two digits, from PEQ_12BAND_00 to PEQ_12BAND_11, so that no name is the beginning
    // of another.
    for (int i = 0; i < 12; ++i)
        if (style.contains(QStringLiteral("PEQ_12BAND_%1").arg(i, 2, 10, QLatin1Char('0'))))
            return QColor(peq12Colours[i]);
    return QColor();
}

QImage cProjectGraphicsFactory::CreatePanelBackground(const QSize &size, const QString &style)
{
    using namespace PanelImagesDetail;
    // This format has no alpha: what lies outside the rounded corners is black here instead of
    // transparent.
    const bool qml = style.contains(QLatin1String("QML"));
    QImage image(size, qml ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // An empty size gives a null image, which a painter cannot draw on; callers get it back as it
    // is.
    if (image.isNull())
        return image;
    image.fill(qml ? QColor(0, 0, 0) : QColor(0, 0, 0, 0));
    const double s = cScreenScaling::GetScalingFactor();
    const QSizeF area(size);
    QBrush fill = FillBrush(style, area);
    QBrush border = BorderBrush(style, area);
    const sCustomToken token = ParseCustomToken(style);
    // The custom token comes after the style's words and overrides them.
    if (token.mHasFill)
        fill = token.mFill.isValid() ? QBrush(token.mFill) : QBrush(Qt::NoBrush);
    if (token.mHasBorder)
        border = token.mBorder.isValid() ? QBrush(token.mBorder) : QBrush(Qt::NoBrush);
    QImage pattern;
    // The only pattern name known here; any other leaves the image null and nothing is drawn.
    if (token.mPattern == QLatin1String("CONSTRUCTION_STRIPES"))
        pattern = cImageManager::Instance()->mTextureImages->mRedConstructionLines;

    const QRectF r(0, 0, size.width(), size.height());
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    // Fills the full rectangle and ignores the style's shape, so the corners are square too.
    if (style.contains(QLatin1String("NO_BORDER")))
    {
        painter.fillRect(r, fill);
    }
    else
    {
        QPainterPath outer;
        QPainterPath inner;
        PanelShapes(style, r, BorderWidth(style, s), s, outer, inner);
        painter.fillPath(outer, border);
        // The outer shape was filled completely with the border colour. Source mode replaces those
        // pixels instead of blending with them, so a TRANSPARENT fill cuts the middle out and
        // leaves just the rim. With normal blending the whole panel would keep the border colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillPath(inner, fill);
    }
    if (!pattern.isNull())
        painter.drawImage(QPointF(0, 0), pattern);
    return image;
}

QImage cProjectGraphicsFactory::CreatePanelTitleBar(const QSize &size, const QString &style)
{
    using namespace PanelImagesDetail;
    auto has = [&style](const char *word) { return style.contains(QLatin1String(word)); };
    const double s = cScreenScaling::GetScalingFactor();
    // COMPRESSED beats TWO_LINE. The result is cut to whole pixels: at scale 1.25 the thicknesses
    // are 40, 62 and 45.
    const int t = has("COMPRESSED") ? int(32 * s) : has("TWO_LINE") ? int(50 * s) : int(36 * s);
    const bool side = has("SIDE");
    // A side bar runs down the full height with the thickness as its width; otherwise the bar
    // spans the full width.
    QImage image = TransparentCanvas(side ? QSize(t, size.height()) : QSize(size.width(), t));
    if (image.isNull())
        return image;
    // The panel's size, not the bar's, so the brushes are made for the whole panel of which the
    // bar is a part.
    const QSizeF area(size);
    QBrush bar = has("SILVER_BORDER") ? cProjectGradients::FS_SilverGradent().CreateBrush(area)
                                      : QBrush(QColor(5, 151, 192));
    const sCustomToken token = ParseCustomToken(style);
    if (token.mHasBorder)
        bar = token.mBorder.isValid() ? QBrush(token.mBorder) : QBrush(Qt::NoBrush);
    // Without this word the bar is one solid area in the border brush; with it, that brush remains
    // only as a rim round the gradient.
    const bool innerFill = has("GREY_BLUE_BACKGROUND");

    // Outer and inner radii, clockwise from the top left; the inner ones are a scaled pixel
    // smaller, to follow the rim.
    double o[4] = {10 * s, 10 * s, 3 * s, 3 * s};
    double i[4] = {9 * s, 9 * s, 2 * s, 2 * s};
    if (has("LHROUNDED_CORNER"))
    {
        o[0] = 10 * s, o[1] = 0, o[2] = 0, o[3] = side ? 10 * s : 0;
        i[0] = 9 * s, i[1] = 0, i[2] = 0, i[3] = side ? 9 * s : 0;
    }
    else if (has("RHROUNDED_CORNER"))
    {
        // A side bar lies on the left and does not touch the rounded right-hand corners, so it
        // stays square. A top bar rounds its top right only, as its lower edge meets the panel.
        o[0] = 0, o[1] = side ? 0 : 10 * s, o[2] = 0, o[3] = 0;
        i[0] = 0, i[1] = side ? 0 : 9 * s, i[2] = 0, i[3] = 0;
    }
    else if (side)
    {
        o[0] = 10 * s, o[1] = 3 * s, o[2] = 3 * s, o[3] = 10 * s;
        i[0] = 9 * s, i[1] = 2 * s, i[2] = 2 * s, i[3] = 9 * s;
    }
    const QRectF whole(0, 0, image.width(), image.height());
    QPainterPath outer;
    AddRounded(outer, whole, o[0], o[1], o[2], o[3]);
    QPainterPath inner;
    AddRounded(inner, cDrawingUtility::ShrunkRectF(whole, std::ceil(s)), i[0], i[1], i[2], i[3]);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outer, bar);
    if (innerFill)
        painter.fillPath(inner, cProjectGradients::FS_Grey_Blue().CreateBrush(area));
    return image;
}

QImage cProjectGraphicsFactory::Panel::GetPixmap(const QSize &size, const QString &style)
{
    QImage image = CreatePanelBackground(size, style);
    // TITLE is also found in TITLEBAR, so such styles get the bar as well.
    if (image.isNull() || !style.contains(QLatin1String("TITLE")))
        return image;
    const QImage bar = CreatePanelTitleBar(size, style);
    QPainter painter(&image);
    // Painted last, at the top left, over the background's own border.
    painter.drawImage(QRect(QPoint(0, 0), bar.size()), bar);
    return image;
}

QImage cProjectGraphicsFactory::TabPane::GetPixmap(const QSize &size, const QString &style)
{
    return CreatePanelBackground(size, style);
}

QImage cProjectGraphicsFactory::TabBar::GetPixmap(const QSize &size, const QString &)
{
    return TransparentCanvas(size);
}

QImage cProjectGraphicsFactory::ProgressBarBackground::GetPixmap(const QSize &size, const QString &)
{
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(QColor(29, 29, 29));
    return image;
}

QImage cProjectGraphicsFactory::ProgressBar::GetPixmap(const QSize &size, const QString &)
{
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // A QRect made of two points includes both: at width 100 it covers columns 2 to 97, which
    // leaves a margin of 2 on each side.
    painter.fillRect(QRect(QPoint(2, 2), QPoint(size.width() - 3, size.height() - 3)), QColor(209, 211, 212));
    return image;
}

QImage cProjectGraphicsFactory::ProgressBarEnd::GetPixmap(const QSize &size, const QString &)
{
    // A square as wide as the bar is high; the width asked for is ignored.
    return TransparentCanvas(QSize(size.height(), size.height()));
}
