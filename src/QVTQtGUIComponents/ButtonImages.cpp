// The button painter: its dispatch from the style to a builder, and the two
// standard builders, momentary and latching, with the icon either can carry.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

namespace ButtonImagesDetail
{
// The colour of a layer no rule coloured: it shows as bright pink.
const QColor PINK_MARKER(255, 105, 180);

// The colours of the three layers, filled in by the rule that matches a style. The defaults
// matter: a builder that finds no rule leaves the face pink, and CreateLatchingButtonPixmap reads
// that pink as the sign of an unknown style.
struct sButtonBrushes
{
    QColor mEdge{0, 0, 0};
    QColor mRing{185, 223, 249};
    QColor mFace = PINK_MARKER;
};

// A case-sensitive search anywhere in the style. Since one style can hold several of the tested
// words, the order of the tests decides which one counts.
bool Has(const QString &style, const char *word)
{
    return style.contains(QLatin1String(word));
}

// The three nested areas of a button: edge, ring (s in) and face (3s in),
// ellipses for "OVAL", else rounded rectangles of radii H/4, -s, -3s.
QPainterPath ButtonArea(const QSize &size, const QString &style, double inset)
{
    const double s = cScreenScaling::GetScalingFactor();
    const QRectF edge(0, 0, size.width(), size.height());
    const QRectF area = cDrawingUtility::ShrunkRectF(edge, inset * s);
    QPainterPath path;
    if (Has(style, "OVAL"))
    {
        path.addEllipse(area);
    }
    else
    {
        // A button 40 high at scale 1 gets radii 10, 9 and 7 for the insets 0, 1 and 3. Taking the
        // inset off the radius keeps the corners concentric, so each border has the same thickness
        // round the bend as along the sides.
        const double radius = size.height() * 0.25 - inset * s;
        path.addRoundedRect(area, radius, radius, Qt::AbsoluteSize);
    }
    return path;
}

void PaintIcon(QPainter &painter, const QSize &size, const QString &style)
{
    const QRectF area = cDrawingUtility::ShrunkRectF(QRectF(0, 0, size.width(), size.height()), 4);
    const int side = int(area.height());
    // The side is cut down to whole pixels, so a button too low to hold one pixel of icon is left
    // without it.
    if (side <= 0)
        return;
    // The icon is a square at the right end of the area. An area at 4,4 of 92 by 32 puts a
    // 32-pixel icon at x = 4 + 92 - 32 - 1 = 63, ending one pixel short of the area's right edge.
    const QPoint corner(int(area.x() + area.width() - area.height() - 1), int(area.y()));
    const QImage icon = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(QSize(side, side), style);
    painter.save();
    // A pressed button fades its icon to half and moves it one pixel down. This is tested before
    // the disabled state, so a style holding both words is drawn as pressed.
    if (Has(style, "*DOWN*"))
    {
        painter.setOpacity(0.5);
        painter.translate(0, 1);
    }
    else if (Has(style, "*DISABLED*"))
    {
        // DestinationOut uses just the icon's alpha: where the icon is opaque the button is
        // erased, so a disabled icon shows as a transparent hole whatever its colours are.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    }
    painter.drawImage(QRect(corner, QSize(side, side)), icon);
    painter.restore();
}

QImage PaintButton(const QSize &size, const QString &style, const sButtonBrushes &brushes)
{
    QImage image = cProjectGraphicsFactory::TransparentCanvas(size);
    // QPainter cannot work on a null image, so a canvas that could not be made goes back to the
    // caller as it is.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    // Largest area first: each fill covers the middle of the one before it and leaves a rim of it
    // showing. Another order would hide the inner layers.
    painter.fillPath(ButtonArea(size, style, 0), brushes.mEdge);
    painter.fillPath(ButtonArea(size, style, 1), brushes.mRing);
    painter.fillPath(ButtonArea(size, style, 3), brushes.mFace);
    if (Has(style, "ICON"))
        PaintIcon(painter, size, style);
    return image;
}

// One momentary colour. The ring is the same in both positions; the face colour here is for the
// pressed button, and a released one has a black face.
struct sColourRow
{
    const char *mWord;
    QColor mRing;
    QColor mDownFace;
};

// The momentary colours, in the order the words are tested.
const sColourRow MOMENTARY_COLOURS[] = {
    {"RED", QColor(237, 28, 36), QColor(101, 18, 20)},
    {"GREEN", QColor(0, 167, 129), QColor(0, 67, 53)},
    {"BLUE", QColor(28, 117, 188), QColor(11, 46, 74)},
    {"YELLOW", QColor(255, 242, 0), QColor(100, 97, 0)},
    {"DEFAULT", QColor(188, 190, 192), QColor(82, 84, 83)},
};

QColor DarkShade(const QColor &ring)
{
    return cDrawingUtility::TransformColour(ring, 0, -20, -100, 0);
}

// Colours of a latching button that is off. The colour words of LatchingOn, such as RED or BLUE,
// are not tested here, so an off button needs one of the words below; without one its face stays
// pink.
void LatchingOff(const QString &style, bool down, sButtonBrushes &b)
{
    if (Has(style, "GREY"))
    {
        b.mRing = down ? QColor(128, 128, 128) : QColor(190, 190, 190);
        b.mFace = down ? QColor(80, 80, 80) : QColor(128, 128, 128);
    }
    else if (Has(style, "PRE_POST"))
    {
        b.mRing = QColor(180, 17, 204);
        b.mFace = DarkShade(b.mRing);
    }
    else if (Has(style, "ASSIGN_LED") || Has(style, "ASSIGNMG_LED"))
    {
        // All three layers get one colour, which makes a flat lamp with no visible border. Being
        // pressed makes no difference to it.
        b.mEdge = b.mRing = b.mFace = QColor(50, 50, 50);
    }
    else if (Has(style, "DEFAULT"))
    {
        b.mRing = QColor(185, 223, 249);
        b.mFace = down ? QColor(95, 114, 128) : QColor(138, 167, 186);
    }
    else
    {
        b.mFace = PINK_MARKER;
    }
}

// Colours of a latching button that is on. The table of plain colours is tried first, then the
// special words. Just BLACK and DEFAULT look different while pressed; the other rules ignore the
// flag.
void LatchingOn(const QString &style, bool down, sButtonBrushes &b)
{
    struct sOnRow
    {
        const char *mWord;
        QColor mRing;
        QColor mFace; // invalid: the dark shade of the ring
    };
    static const sOnRow rows[] = {
        {"GREEN", QColor(0, 167, 129), QColor(0, 67, 53)},
        {"RED", QColor(237, 28, 36), QColor(101, 18, 20)},
        {"YELLOW", QColor(255, 242, 0), QColor(100, 97, 0)},
        {"ORANGE", QColor(251, 176, 64), QColor(150, 106, 38)},
        {"BLUE", QColor(28, 117, 188), QColor(11, 46, 74)},
        {"CYAN", QColor(70, 255, 255), QColor(0, 100, 110)},
        {"MAGENTA", QColor(206, 0, 174), QColor(124, 10, 130)},
        {"WHITE", QColor(230, 230, 230), QColor(160, 160, 160)},
    };
    // The first word found ends the search, so a style with both GREEN and DEFAULT is green, and
    // the later tests are reached only by styles that name none of these colours.
    for (const sOnRow &row : rows)
    {
        if (Has(style, row.mWord))
        {
            b.mRing = row.mRing;
            b.mFace = row.mFace;
            return;
        }
    }
    if (Has(style, "BLACK"))
    {
        // A black button lights up while pressed, in the same ring and face as the BLUE row, and
        // is near black otherwise.
        b.mRing = down ? QColor(28, 117, 188) : QColor(40, 40, 40);
        b.mFace = down ? QColor(11, 46, 74) : QColor(0, 0, 0);
    }
    else if (Has(style, "VIRTUAL_SOUND_CHECK"))
    {
        b.mRing = QColor(255, 90, 0);
        b.mFace = DarkShade(b.mRing);
    }
    else if (Has(style, "VS_RECORD_SEND"))
    {
        b.mRing = QColor(93, 30, 247);
        b.mFace = DarkShade(b.mRing);
    }
    else if (Has(style, "ASSIGN_LED"))
    {
        b.mEdge = b.mRing = b.mFace = QColor(0, 255, 0);
    }
    else if (Has(style, "ASSIGNMG_LED"))
    {
        b.mEdge = b.mRing = b.mFace = QColor(255, 0, 0);
    }
    else if (Has(style, "PRE_POST"))
    {
        b.mRing = QColor(30, 240, 30);
        b.mFace = DarkShade(b.mRing);
    }
    else if (Has(style, "DEFAULT"))
    {
        b.mRing = QColor(185, 223, 249);
        // Released, the face has the colour of the ring and the two merge into one bright area;
        // pressed, the darker face makes the ring stand out.
        b.mFace = down ? QColor(0, 107, 148) : QColor(185, 223, 249);
    }
    else
    {
        b.mFace = PINK_MARKER;
    }
}

// Replaces the ring alone, after the other colours are chosen. RED with YBORDER keeps its dark red
// face of 101, 18, 20 inside a yellow ring. A face that DarkShade derived from the earlier ring
// does not follow the new one.
void OverrideRing(const QString &style, sButtonBrushes &b)
{
    static const std::pair<const char *, QColor> rings[] = {
        {"RBORDER", QColor(186, 49, 59)},   {"GBORDER", QColor(26, 153, 77)},   {"BBORDER", QColor(4, 65, 153)},
        {"YBORDER", QColor(242, 231, 95)},  {"MBORDER", QColor(160, 45, 152)},  {"CBORDER", QColor(73, 200, 206)},
        {"WBORDER", QColor(230, 231, 232)}, {"BLKBORDER", QColor(45, 45, 45)},
    };
    for (const auto &ring : rings)
    {
        if (Has(style, ring.first))
        {
            b.mRing = ring.second;
            return;
        }
    }
}

using tBuilder = QImage (*)(const QSize &, const QString &);

// Ties a style prefix to the function that paints it. A plain function pointer carries no data, so
// builders that need colours get them as template arguments, and those that need no style still
// take one to fit the signature.
struct sDispatchRow
{
    const char *mPrefix;
    tBuilder mBuilder;
};

// Simulation and editor buttons with their colours, by name prefix.
template <int R, int G, int B> QImage SimStyle(const QSize &size, const QString &style)
{
    return cProjectGraphicsFactory::CreateSimStyleButtonPixmap(size, style, QColor(R, G, B), QColor(), QColor());
}

template <int R, int G, int B, int R2, int G2, int B2> QImage EditorStyle(const QSize &size, const QString &style)
{
    return cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(size, style, QColor(R, G, B), QColor(R2, G2, B2));
}

QImage EditorRGB(const QSize &size, const QString &style)
{
    return cProjectGraphicsFactory::CreateEditorStyleRGBButtonPixmap(size, style, QColor(139, 139, 139));
}

QImage QuickName(const QSize &size, const QString &style)
{
    return cProjectGraphicsFactory::CreateTextBasedButtonPixmap(size, style, QColor(159, 255, 255));
}

QImage Blank(const QSize &size, const QString &)
{
    return cProjectGraphicsFactory::CreateBlankPixmap(size);
}

QImage TableHeader(const QSize &size, const QString &)
{
    return cProjectGraphicsFactory::CreateTableHeaderButtonPixmap(size);
}

// Prefix tests in order; the first match wins. The RTA words come before
// "MOMENTARY" and "LATCHING", which they begin with.
const sDispatchRow DISPATCH[] = {
    {"GREEN_RECT_BUTTON", &SimStyle<0, 255, 0>},
    {"GREEN_RECT_NO_BORDER_BUTTON", &SimStyle<0, 255, 0>},
    {"GREEN_OVAL_BUTTON", &SimStyle<0, 255, 0>},
    {"BLUE_RECT_BUTTON", &SimStyle<0, 40, 255>},
    {"BLUE_OVAL_BUTTON", &SimStyle<0, 40, 255>},
    {"RED_RECT_BUTTON", &SimStyle<255, 0, 0>},
    {"RED_OVAL_BUTTON", &SimStyle<255, 0, 0>},
    {"YELLOW_RECT_BUTTON", &SimStyle<255, 255, 0>},
    {"GREY_OVAL_BUTTON", &SimStyle<128, 128, 128>},
    {"EDITOR_RED_RECT_BUTTON", &EditorStyle<255, 54, 73, 139, 139, 139>},
    {"EDITOR_BLUE_RECT_BUTTON", &EditorStyle<0, 180, 229, 139, 139, 139>},
    {"EDITOR_GREEN_RECT_BUTTON", &EditorStyle<88, 206, 94, 139, 139, 139>},
    {"EDITOR_GREEN_WHITE_RECT_BUTTON", &EditorStyle<88, 206, 94, 216, 216, 216>},
    {"EDITOR_BLUE_WHITE_RECT_BUTTON", &EditorStyle<3, 172, 238, 216, 216, 216>},
    {"EDITOR_RGB_RECT_BUTTON", &EditorRGB},
    {"EDITOR_GREEN_OVAL_BUTTON", &EditorStyle<17, 203, 160, 139, 139, 139>},
    {"EDITOR_WHITE_OVAL_BUTTON", &EditorStyle<239, 239, 239, 139, 139, 139>},
    {"EDITOR_RED_OVAL_BUTTON", &EditorStyle<255, 54, 73, 139, 139, 139>},
    {"EDITOR_BLUE_OVAL_BUTTON", &EditorStyle<0, 180, 229, 139, 139, 139>},
    {"EDITOR_ORANGE_OVAL_BUTTON", &EditorStyle<241, 143, 41, 139, 139, 139>},
    {"EDITOR_GRAY_WHITE_OVAL_BUTTON", &EditorStyle<139, 139, 139, 239, 239, 239>},
    {"EDITOR_WHITE_ROUND_BUTTON", &EditorStyle<252, 252, 252, 139, 139, 139>},
    {"EDITOR_ORANGE_ROUND_BUTTON", &EditorStyle<245, 195, 80, 139, 139, 139>},
    {"MOMENTARY_RTA", &cProjectGraphicsFactory::CreateMomentaryRTAButtonPixmap},
    {"LATCHING_RTA", &cProjectGraphicsFactory::CreateLatchingRTAButtonPixmap},
    {"MOMENTARY", &cProjectGraphicsFactory::CreateMomentaryButtonPixmap},
    {"LATCHING", &cProjectGraphicsFactory::CreateLatchingButtonPixmap},
    {"TEXT_ENTRY_BUTTON", &cProjectGraphicsFactory::CreateKeyboardKeyPixmap},
    {"TEXT_EDIT_BUTTON", &cProjectGraphicsFactory::CreateTextEditBoxPixmap},
    {"QUICK_NAME_BUTTON", &QuickName},
    {"ROUND_ICON", &cProjectGraphicsFactory::CreateRoundIconButtonPixmap},
    {"SYSTEM_STATUS_PANEL_BUTTON", &cProjectGraphicsFactory::CreateSystemPanelButtonPixmap},
    {"SYSTEM_STATUS_PANEL_FIRST_BUTTON", &cProjectGraphicsFactory::CreateSystemPanelButtonPixmap},
    {"INDICATOR_ONLY", &Blank},
    {"MAIN_LR_GANGED_BUTTON", &cProjectGraphicsFactory::CreateMainLRGangedPixmap},
    {"MAIN_LR_INDIVIDUAL_BUTTON", &cProjectGraphicsFactory::CreateMainLRIndividualPixmap},
    {"TABLE_HEADER_BUTTON", &TableHeader},
};
} // namespace ButtonImagesDetail

// Picks a builder by how the style begins, not by what it contains: EDITOR_RED_RECT_BUTTON passes
// over the RED_RECT_BUTTON row and stops at its own. The builder receives the whole style, since
// state words such as *DOWN* follow the prefix.
QImage cProjectGraphicsFactory::ButtonPixmap::GetPixmap(const QSize &size, const QString &style)
{
    for (const ButtonImagesDetail::sDispatchRow &row : ButtonImagesDetail::DISPATCH)
        if (style.startsWith(QLatin1String(row.mPrefix)))
            return row.mBuilder(size, style);
    ERR_TRACE("Unhandled Switch Style: %s", style.toLocal8Bit().constData());
    // An unknown or empty style gives a null image, so callers have to be ready for one.
    return QImage();
}

QImage cProjectGraphicsFactory::CreateMomentaryButtonPixmap(const QSize &size, const QString &style)
{
    using namespace ButtonImagesDetail;
    sButtonBrushes brushes;
    // Disabled wins over colour and position, and returns before either is looked at. PaintButton
    // still reads the style for its shape and icon.
    if (Has(style, "*DISABLED*"))
    {
        brushes.mRing = QColor(88, 89, 91);
        brushes.mFace = QColor(47, 46, 48);
        return PaintButton(size, style, brushes);
    }
    const bool down = Has(style, "*DOWN*");
    // The face is pink by default already, so a style without a colour word shows pink in both
    // layers.
    brushes.mRing = PINK_MARKER;
    for (const sColourRow &row : MOMENTARY_COLOURS)
    {
        if (Has(style, row.mWord))
        {
            brushes.mRing = row.mRing;
            // GREEN with *DOWN* gives the face 0, 67, 53 inside the ring 0, 167, 129; without
            // *DOWN* the same ring surrounds black.
            brushes.mFace = down ? row.mDownFace : QColor(0, 0, 0);
            break;
        }
    }
    return PaintButton(size, style, brushes);
}

QImage cProjectGraphicsFactory::CreateLatchingButtonPixmap(const QSize &size, const QString &style)
{
    using namespace ButtonImagesDetail;
    sButtonBrushes brushes;
    const bool down = Has(style, "*DOWN*");
    // Tested before the latch state, so a disabled button looks the same whether it is on or off.
    if (Has(style, "*DISABLED*"))
    {
        if (Has(style, "ASSIGN_LED") || Has(style, "ASSIGNMG_LED"))
        {
            brushes.mEdge = brushes.mRing = brushes.mFace = QColor(88, 89, 91);
        }
        else
        {
            brushes.mRing = QColor(88, 89, 91);
            brushes.mFace = QColor(47, 46, 48);
        }
    }
    else if (Has(style, "*OFF*"))
    {
        LatchingOff(style, down, brushes);
    }
    else
    {
        // On is what remains: a style has to say *OFF* to be off, and one that names no state is
        // drawn as on.
        LatchingOn(style, down, brushes);
    }
    // Applied to disabled buttons too, which therefore keep a coloured border round their grey
    // face. It has to come before the painting.
    OverrideRing(style, brushes);
    QImage image = PaintButton(size, style, brushes);
    // The face is tested rather than the ring because OverrideRing may have recoloured the ring of
    // an unknown style. The pink image is still returned.
    if (brushes.mFace == PINK_MARKER)
        ERR_TRACE("Unimplemented style: %s", style.toLocal8Bit().constData());
    return image;
}

QImage cProjectGraphicsFactory::CreateTableHeaderButtonPixmap(const QSize &size)
{
    // The bare word names no state, so it takes the path for a released button that is on: ring
    // 40, 40, 40 and a black face.
    return CreateLatchingButtonPixmap(size, QStringLiteral("BLACK"));
}
