// The button builders beyond momentary and latching: simulation and editor
// buttons, RTA buttons and panels, keyboard keys, text-edit boxes, quick
// names, round icon buttons, system-status panels, the blank indicator and
// the main-mix configuration choices.
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "Constants/Colours.h"
#include "Constants/Fonts.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FillStyle.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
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

#include <cmath>

namespace SpecialButtonImagesDetail
{
// A style is a string of words, and this is a plain, case-sensitive substring test. Words written
// with asterisks or underscores match only with them, while bare ones such as "MAX" match anywhere
// in the style.
bool Has(const QString &style, const char *word)
{
    return style.contains(QLatin1String(word));
}

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// The style with every occurrence of a word removed. Removing "*DOWN*" from
// " *OFF*DOWN*" leaves " *OFF", no longer off: a pressed off glossy button
// lights in its colour while held. Removing only "DISABLED*" keeps the
// word's leading asterisk, so " *OFF*DISABLED*" stays " *OFF*" and a
// disabled off switch keeps its off look.
QString Without(const QString &style, const char *word)
{
    QString stripped = style;
    stripped.remove(QLatin1String(word));
    return stripped;
}

// Lets a builder derive its pressed or disabled look from the finished normal one. The caller must
// first take its own word out of the style, or it would ask for the very image it is building.
QImage CachedButton(const QSize &size, const QString &style)
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ButtonPixmap>(size, style);
}

QImage CachedIcon(const QSize &size, const QString &style)
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(size, style);
}

QPen SolidPen(const QBrush &brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The shape of the simulation and editor buttons, empty for a style that
// names none.
QPainterPath FlatButtonShape(const QSize &size, const QString &style, bool allowRound)
{
    const double s = Scale();
    const int w = quint16(size.width());
    const int h = quint16(size.height());
    // Half a border width is left free on each side, because a stroke is centred on its path. With
    // s = 2 and a width of 100 the shape runs from 1 to 99 and a border of width 2 covers 0 to
    // 100.
    const QRectF area(s / 2, s / 2, w - s, h - s);
    QPainterPath path;
    if (Has(style, "_RECT_"))
    {
        // Whole-number division: a height of 48 gives a radius of 9. The corners follow the height
        // alone, however wide the button is.
        const double radius = h / 5;
        path.addRoundedRect(area, radius, radius, Qt::AbsoluteSize);
    }
    else if (Has(style, "_OVAL_"))
    {
        path.addEllipse(area);
    }
    else if (allowRound && Has(style, "_ROUND_"))
    {
        // The circle takes the shorter side and stays at the top left instead of being centred: at
        // s = 1, a size of 100 by 40 gives a circle 39 across starting at 0.5, 0.5. Without
        // allowRound the path stays empty.
        const int d = qMin(w, h);
        path.addEllipse(QRectF(s / 2, s / 2, d - s, d - s));
    }
    return path;
}


QFont PanelFont(int points, int weight)
{
    return cProjectFontManager::ScaledFont(FONT_ARIAL, points, weight, false, float(Scale()));
}

QColor EditBoxFill()
{
    return TEXT_EDIT_BOX_FILL_COLOUR;
}

// Draws both main-mix choices: the frame, then one or two fader pictures, then a caption above and
// below. The individual choice has two faders marked L and R, the combined one a single fader
// marked LR.
QImage MainLRButton(const QSize &size, const QString &style, bool individual)
{
    const double s = Scale();
    QImage image = cProjectGraphicsFactory::TransparentCanvas(size);
    // A painter cannot begin on a null image, so a failed canvas is returned as it is.
    if (image.isNull())
        return image;
    const int width = size.width();
    const int height = size.height();
    // At s = 1 the combined frame is 1.2 wide and the individual one is rounded up to 2. The frame
    // below is moved in by half of this, so the stroke stays inside the image.
    const double pen = individual ? std::ceil(1.2 * s) : 1.2 * s;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(pen / 2, pen / 2, width - pen, height - pen), 6 * s, 6 * s, Qt::AbsoluteSize);
    if (Has(style, "*OFF*"))
    {
        painter.setPen(SolidPen(cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size)), pen));
        // Alpha 0 leaves the inside of the off state transparent; the on state below is tinted at
        // 51 of 255, one fifth.
        painter.setBrush(QColor(128, 128, 128, 0));
    }
    else
    {
        painter.setPen(SolidPen(QColor(0, 174, 239), pen));
        painter.setBrush(QColor(0, 174, 239, 51));
    }
    painter.drawPath(frame);

    const int pictureWidth = int(26 * s);
    const int pictureHeight = int(114 * s);
    // Loaded on the first call and kept at its original size, so each button scales from the full
    // picture. If it cannot be loaded, the scaled picture stays null, drawing it does nothing, and
    // the frame and captions still appear.
    static const QImage fader(QStringLiteral("://Buttons/MainLRConfigFader.png"));
    const QImage picture = fader.isNull() ? QImage()
                                          : fader.scaled(pictureWidth, pictureHeight, Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation);
    const int y = (height - pictureHeight) / 2;
    // The gap before, between and after two faders. At s = 1 and a width of 120 it is (120 - 52) /
    // 3 = 22, so the faders start at 22 and 70 and the rounding remainder ends up on the right.
    const int g3 = (width - 2 * pictureWidth) / 3;
    if (individual)
    {
        painter.drawImage(g3, y, picture);
        painter.drawImage(pictureWidth + 2 * g3, y, picture);
    }
    else
    {
        painter.drawImage((width - pictureWidth) / 2, y, picture);
    }

    const QFont font = PanelFont(12, -1);
    const int fh = QFontMetrics(font).height();
    painter.setFont(font);
    painter.setPen(QColor(209, 211, 212));
    // The height of the free strip above and below the picture, in whose middle each caption is
    // centred. At s = 1 with a height of 174 and a font height of 16, g is 30: the top caption
    // starts at 15 - 8 = 7 and the bottom one at 114 + 45 - 8 = 151.
    const double g = (height - pictureHeight) / 2.0;
    const int top = int(std::floor(0.5 * g - fh / 2));
    const int bottom = int(std::floor(pictureHeight + 1.5 * g - fh / 2));
    if (individual)
    {
        painter.drawText(QRect(g3, top, pictureWidth, fh), Qt::AlignCenter, QStringLiteral("L"));
        painter.drawText(QRect(pictureWidth + 2 * g3, top, pictureWidth, fh), Qt::AlignCenter,
                         QStringLiteral("R"));
        painter.drawText(QRect(0, bottom, width, fh), Qt::AlignCenter,
                         QCoreApplication::translate("cProjectGraphicsFactory", "Individual"));
    }
    else
    {
        painter.drawText(QRect(0, top, width, fh), Qt::AlignCenter, QStringLiteral("LR"));
        painter.drawText(QRect(0, bottom, width, fh), Qt::AlignCenter,
                         QCoreApplication::translate("cProjectGraphicsFactory", "Combined"));
    }
    return image;
}
} // namespace SpecialButtonImagesDetail

// Pressed and disabled looks are made from the normal image, requested again without the state
// word. Otherwise three layers are painted in turn: a base colour, the gradient with its border,
// and a white gloss. The last two colours are not used.
QImage cProjectGraphicsFactory::CreateSimStyleButtonPixmap(const QSize &size, const QString &style,
                                                           const QColor &colour, const QColor &, const QColor &)
{
    using namespace SpecialButtonImagesDetail;
    if (Has(style, "*DOWN*"))
        return cProjectUIUtility::CreateDownFromUp(CachedButton(size, Without(style, "*DOWN*")), 0.95f);
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, Without(style, "DISABLED*")));
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const int w = quint16(size.width());
    const int h = quint16(size.height());
    QColor base;
    QLinearGradient gradient;
    if (Has(style, "*OFF*"))
    {
        // The off look is a half-transparent gradient over black. darker(450) divides the
        // brightness by 4.5 and darker(500) by a further 5, so a full 255 falls to about 57 at the
        // top and 11 at the bottom; the alpha of 128 carries over to both ends.
        base = QColor(0, 0, 0);
        QColor top = colour.darker(450);
        top.setAlpha(128);
        gradient = QLinearGradient(w / 2, 0, w / 2, h);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, top.darker(500));
    }
    else
    {
        // The on look runs corner to corner from the full colour to half its brightness. The
        // gradient takes its alpha from the top colour, which is therefore set to opaque first.
        base = QColor(255, 255, 255, 190);
        QColor top = colour;
        top.setAlpha(255);
        gradient = QLinearGradient(0, 0, w, h);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, top.darker(200));
    }
    const QPainterPath shape = FlatButtonShape(size, style, false);
    // A style that names neither a rectangle nor an oval gives a fully transparent image.
    // "_ROUND_" counts as such here, since the shape is asked for with allowRound false.
    if (shape.isEmpty())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, base);
    // Without a border the outline is drawn with the gradient itself, so it merges with the face;
    // otherwise it is black and one scaled unit wide. drawPath below uses this pen and the brush
    // together.
    if (Has(style, "_NO_BORDER_"))
        painter.setPen(SolidPen(QBrush(gradient), 1));
    else
        painter.setPen(SolidPen(QColor(0, 0, 0), s));
    painter.setBrush(gradient);
    painter.drawPath(shape);
    // The gloss gradient ends at half the height, but the whole shape is filled with it. Beyond
    // its end a Qt gradient holds its last colour, so the upper half fades from alpha 180 to 90
    // and the lower half stays at 90.
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1, QColor(255, 255, 255, 90));
    painter.fillPath(shape, gloss);
    return image;
}

QImage cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(const QSize &size, const QString &style,
                                                              const QColor &on, const QColor &off)
{
    using namespace SpecialButtonImagesDetail;
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, Without(style, "DISABLED*")));
    // A held button shows the on colour even while it is off, so " *OFF*DOWN*" is filled with on
    // and " *OFF*" with off.
    const QColor fill = Has(style, "*OFF*") && !Has(style, "*DOWN*") ? off : on;
    QImage image = TransparentCanvas(size);
    const QPainterPath shape = FlatButtonShape(size, style, true);
    if (image.isNull() || shape.isEmpty())
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, fill);
    return image;
}

QImage cProjectGraphicsFactory::CreateEditorStyleRGBButtonPixmap(const QSize &size, const QString &style,
                                                                 const QColor &off)
{
    static const QColor colours[] = {QColor(139, 139, 139), QColor(255, 54, 73),  QColor(88, 206, 94),
                                     QColor(230, 230, 25),  QColor(0, 180, 229),  QColor(255, 0, 255),
                                     QColor(0, 255, 255),   QColor(239, 239, 239)};
    // The number stands between the first two "**": "A**3**B" gives 3 and so the fourth colour,
    // yellow. toInt gives 0 for missing or unreadable text, which selects the grey at index 0
    // without a trace; only a number outside 0 to 7 is traced, and it gets the same grey.
    const int number = style.section(QStringLiteral("**"), 1, 1).toInt();
    QColor colour(139, 139, 139);
    if (number >= 0 && number <= 7)
        colour = colours[number];
    else
        ERR_TRACE("Unhandled RGB colour in style '%s'", style.toLocal8Bit().constData());
    return CreateEditorStyleButtonPixmap(size, style, colour, off);
}

QImage cProjectGraphicsFactory::CreateMomentaryRTAButtonPixmap(const QSize &size, const QString &style)
{
    using namespace SpecialButtonImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath body;
    // Library buttons return from this branch before the test for "*DOWN*", so they look the same
    // held or not. Their green outline lies one corner radius inside the body on every side.
    if (Has(style, "LIBRARY"))
    {
        const float r = float(3 * s);
        body.addRoundedRect(QRectF(0, 0, w, h), r, r, Qt::AbsoluteSize);
        painter.fillPath(body, QColor(70, 70, 70));
        QPainterPath outline;
        outline.addRoundedRect(QRectF(r, r, w - 2 * r, h - 2 * r), r, r, Qt::AbsoluteSize);
        painter.setPen(QPen(QColor(57, 181, 74), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        return image;
    }
    const double r = 5 * s;
    body.addRoundedRect(QRectF(0, 0, w, h), r, r, Qt::AbsoluteSize);
    painter.fillPath(body, Has(style, "*DOWN*") ? QColor(57, 181, 74) : QColor(70, 70, 70));
    return image;
}

// Builds two kinds of image. A style with "PANEL" carries its own colour and label and becomes a
// titled frame with an on/off badge; other styles become a plain rounded body whose colour depends
// on a word in the style.
QImage cProjectGraphicsFactory::CreateLatchingRTAButtonPixmap(const QSize &size, const QString &style)
{
    using namespace SpecialButtonImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const bool off = Has(style, "*OFF*");
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (Has(style, "PANEL"))
    {
        const QString separator = QStringLiteral("**");
        // Fields 1 to 4 between the "**" are red, green, blue and the label:
        // "PANEL**200**100**0**Peak" gives QColor(200, 100, 0) and "Peak". A missing number counts
        // as 0, while one outside 0 to 255 makes the colour invalid, and black is used.
        QColor colour(style.section(separator, 1, 1).toInt(), style.section(separator, 2, 2).toInt(),
                      style.section(separator, 3, 3).toInt());
        if (!colour.isValid())
            colour = QColor(0, 0, 0);
        const QString label = style.section(separator, 4, 4);
        // Done before anything is painted, so the frame, the title bar and the badge text all dim
        // to a third of their brightness: 240 becomes 80.
        if (off)
            colour = colour.darker(300);
        const float r4 = float(4 * s);
        const float r3 = float(3 * s);
        QPainterPath outer;
        outer.addRoundedRect(QRectF(0, 0, w, h), r4, r4, Qt::AbsoluteSize);
        painter.fillPath(outer, colour);
        QPainterPath bottom;
        // This strip over the lower edge has a smaller radius than the outer shape, so the bottom
        // corners end up at 3 scaled units and the top ones at 4.
        bottom.addRoundedRect(QRectF(0, h - 2 * r3, w, 2 * r3), r3, r3, Qt::AbsoluteSize);
        painter.fillPath(bottom, colour);
        QPainterPath inner;
        // The black field leaves 16 scaled units for the title at the top and 2 at the other
        // sides: at s = 1 it starts at 16, is h - 18 high and so ends at h - 2.
        inner.addRoundedRect(QRectF(2 * s, 16 * s, w - 4 * s, h - 18 * s), r3, r3, Qt::AbsoluteSize);
        painter.fillPath(inner, QColor(0, 0, 0));

        const QFont font = PanelFont(10, QFont::Bold);
        // The title is painted on its own opaque image, filled with the frame colour. It is drawn
        // 4 scaled units from the left and is 8 narrower than the panel, so its square corners do
        // not cover the rounded ones. On a panel too narrow for it the image is null and is
        // skipped.
        QImage title(int(w - 2 * r4), int(16 * s), QImage::Format_RGB32);
        if (!title.isNull())
        {
            title.fill(colour);
            QPainter titlePainter(&title);
            cDrawingUtility::SetHighQuality(titlePainter);
            titlePainter.setFont(font);
            titlePainter.setPen(QColor(0, 0, 0));
            titlePainter.drawText(title.rect(), Qt::AlignCenter, label);
        }
        painter.drawImage(QPointF(r4, 0), title);

        const QFontMetrics metrics(font);
        const QString badgeText = off ? QCoreApplication::translate("cProjectGraphicsFactory", "Off")
                                      : QCoreApplication::translate("cProjectGraphicsFactory", "On");
        // Measured from the untranslated "Off" in both states, so the badge keeps its size when
        // the button switches.
        QImage badge(qRound(1.2 * metrics.horizontalAdvance(QStringLiteral("Off"))), qRound(1.1 * metrics.height()),
                     QImage::Format_RGB32);
        if (!badge.isNull())
        {
            badge.fill(QColor(0, 0, 0));
            QPainter badgePainter(&badge);
            cDrawingUtility::SetHighQuality(badgePainter);
            badgePainter.setFont(font);
            badgePainter.setPen(colour);
            badgePainter.drawText(badge.rect(), Qt::AlignCenter, badgeText);
        }
        painter.drawImage(QPointF(4 * s, 18 * s), badge);
        return image;
    }
    // Off comes before every colour word. Among the words the first match in this order wins, so a
    // style with both "DAMP" and "MUTE" gets the colour of "DAMP"; with none of them the button is
    // green.
    const double r = Has(style, "SMALL_RADIUS") ? 2 * s : 5 * s;
    QColor fill(57, 181, 74);
    if (off)
        fill = QColor(70, 70, 70);
    else if (Has(style, "DAMP"))
        fill = QColor(0, 204, 0);
    else if (Has(style, "MUTE"))
        fill = QColor(200, 0, 0);
    else if (Has(style, "CREST"))
        fill = QColor(0, 125, 255);
    else if (Has(style, "MAX"))
        fill = QColor(255, 100, 0);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, w, h), r, r, Qt::AbsoluteSize);
    painter.fillPath(body, fill);
    return image;
}

// A key is three rounded shapes painted over one another, each smaller than the last: the inset,
// the ring and the face. Each leaves a rim of the one below visible, so their order matters. The
// state only chooses the brushes of ring and face.
QImage cProjectGraphicsFactory::CreateKeyboardKeyPixmap(const QSize &size, const QString &style)
{
    using namespace SpecialButtonImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const QRectF edge(0, 0, size.width(), size.height());
    const auto rounded = [s](const QRectF &rect) {
        QPainterPath path;
        path.addRoundedRect(rect, 3 * s, 3 * s, Qt::AbsoluteSize);
        return path;
    };
    const bool off = Has(style, "*OFF*");
    const bool down = Has(style, "*DOWN*");
    const QSizeF area(size);
    QBrush ring = cProjectGradients::FS_ButtonGreyOutline().CreateBrush(area);
    QBrush face;
    // Tested before the pressed state, so a disabled key does not react to being held. Ring and
    // face get the same grey and the ring can no longer be told apart.
    if (Has(style, "*DISABLED*"))
    {
        ring = face = QColor(88, 89, 91);
    }
    else if (down)
    {
        ring = QColor(88, 89, 91);
        // An on key has the same face held or not, so only its ring changes; an off key changes
        // both.
        face = off ? QColor(128, 128, 128) : QColor(114, 117, 122);
    }
    else
    {
        face = off ? cProjectGradients::FS_KeyboardButton().CreateBrush(area) : QBrush(QColor(114, 117, 122));
    }
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(rounded(edge), cProjectGradients::FS_Inset().CreateBrush(area));
    painter.fillPath(rounded(cDrawingUtility::ShrunkRectF(edge, s)), ring);
    painter.fillPath(rounded(cDrawingUtility::ShrunkRectF(edge, 2 * s)), face);
    return image;
}

QImage cProjectGraphicsFactory::CreateTextEditBoxPixmap(const QSize &size, const QString &style)
{
    using namespace SpecialButtonImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    {
        // This block ends the painter before the image is passed on or returned, and before a
        // second painter is opened on it; Qt allows one active painter per image.
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(0, 0, w, h), 6 * s, 6 * s, Qt::AbsoluteSize);
        painter.fillPath(frame, QColor(185, 223, 249));
        QPainterPath field;
        // Moving the field in by s and cutting its radius from 6 to 5 units keeps both corners on
        // one centre, so the light blue rim is equally wide all round.
        field.addRoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 5 * s, 5 * s, Qt::AbsoluteSize);
        painter.fillPath(field, EditBoxFill());
    }
    // The disabled box is made from the bare field, so it carries no edit icon.
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(image);
    // The icon is 25 scaled units square, cut to a whole number: 37 at s = 1.5. It is kept 2
    // pixels from the top and right edges, so in a box 200 wide at s = 1 it runs from 173 to 198.
    const int n = quint8(int(25 * s));
    const QImage icon = CachedIcon(QSize(n, n), QStringLiteral("EDIT"));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setOpacity(0.3);
    painter.drawImage(QRect(w - n - 2, 2, n, n), icon);
    return image;
}

QImage cProjectGraphicsFactory::CreateTextBasedButtonPixmap(const QSize &size, const QString &style,
                                                            const QColor &on)
{
    using namespace SpecialButtonImagesDetail;
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, Without(style, "DISABLED*")));
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const int w = size.width();
    const int h = size.height();
    QColor top(255, 255, 255);
    QColor bottom = on;
    // Only an off button reacts to being held: its two greys change places, so the darker one is
    // on top. An on button runs from white to its colour, held or not.
    if (Has(style, "*OFF*"))
    {
        top = QColor(246, 247, 250);
        bottom = QColor(218, 219, 222);
        if (Has(style, "*DOWN*"))
            std::swap(top, bottom);
    }
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath shape;
    // The inset of 1 is half the border width of 2, so the stroke just fits inside the image.
    // Inset, radius and border are in plain pixels here and do not follow the screen scale.
    shape.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5, Qt::AbsoluteSize);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, gradient);
    painter.strokePath(shape, SolidPen(QColor(0, 0, 0), 2));
    return image;
}

QImage cProjectGraphicsFactory::CreateRoundIconButtonPixmap(const QSize &size, const QString &style)
{
    using namespace SpecialButtonImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const int d = qMin(w, h);
    // The largest square that fits, centred along the longer side: 100 by 60 gives a square of 60
    // starting at x = 20.
    const QRectF square = w >= h ? QRectF((w - h) / 2, 0, d, d) : QRectF(0, (h - w) / 2, d, d);
    const QRectF ringArea = cDrawingUtility::ShrunkRectF(square, s);
    const QRectF faceArea = cDrawingUtility::ShrunkRectF(square, 3 * s);
    const bool down = Has(style, "*DOWN*");
    // This pink stays only if the style is not disabled and holds none of the colour words below.
    QColor ring(255, 105, 180);
    QColor face(255, 105, 180);
    if (Has(style, "*DISABLED*"))
    {
        ring = QColor(88, 89, 91);
        face = QColor(47, 46, 48);
    }
    else
    {
        struct sRow
        {
            const char *mWord;
            QColor mRing;
            QColor mDownRing;
            QColor mDownFace;
        };
        // The first word found wins, so "DEFAULT" counts only without one of the colours before
        // it. Held coloured buttons keep their ring and light the face; "DEFAULT" changes both.
        // The face is black while the button is not held.
        static const sRow rows[] = {
            {"RED", QColor(237, 28, 36), QColor(237, 28, 36), QColor(101, 18, 20)},
            {"GREEN", QColor(0, 167, 129), QColor(0, 167, 129), QColor(0, 67, 53)},
            {"BLUE", QColor(28, 117, 188), QColor(28, 117, 188), QColor(11, 46, 74)},
            {"YELLOW", QColor(255, 242, 0), QColor(255, 242, 0), QColor(100, 97, 0)},
            {"DEFAULT", QColor(88, 89, 91), QColor(188, 190, 192), QColor(82, 84, 83)},
        };
        for (const sRow &row : rows)
        {
            if (Has(style, row.mWord))
            {
                ring = down ? row.mDownRing : row.mRing;
                face = down ? row.mDownFace : QColor(0, 0, 0);
                break;
            }
        }
    }
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    // The discs are painted from the largest to the smallest, and what each leaves uncovered forms
    // the black rim and the coloured ring.
    painter.drawEllipse(square);
    painter.setBrush(ring);
    painter.drawEllipse(ringArea);
    painter.setBrush(face);
    painter.drawEllipse(faceArea);
    // The edges are rounded one by one and the size is taken from them, so the icon follows the
    // pixels of the ring. Edges at 21 and 79 give an icon of 56 starting at 22, one pixel inside
    // on each side. On a button too small for that no icon is requested.
    const int left = qRound(ringArea.x());
    const int topEdge = qRound(ringArea.y());
    const int right = qRound(ringArea.x() + ringArea.width());
    const int bottom = qRound(ringArea.y() + ringArea.height());
    const QSize iconSize(right - left - 2, bottom - topEdge - 2);
    if (iconSize.width() > 0 && iconSize.height() > 0)
        painter.drawImage(left + 1, topEdge + 1, CachedIcon(iconSize, style));
    return image;
}

QImage cProjectGraphicsFactory::CreateSystemPanelButtonPixmap(const QSize &size, const QString &style)
{
    using namespace SpecialButtonImagesDetail;
    QImage image = TransparentCanvas(size);
    if (image.isNull())
        return image;
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The fill covers the whole image and comes first, so the outline stays visible on top of it.
    // Without "*ON*" the inside stays transparent and only the outline is drawn.
    if (Has(style, "*ON*"))
        painter.fillRect(image.rect(), QColor(0, 173, 238));
    QPainterPath outline;
    // The corners lie half a stroke width inside the image, so the full width of the outline is
    // kept at the edges.
    outline.moveTo(s / 2, s / 2);
    outline.lineTo(w - s / 2, s / 2);
    outline.lineTo(w - s / 2, h - s / 2);
    outline.lineTo(s / 2, h - s / 2);
    outline.closeSubpath();
    painter.strokePath(outline, SolidPen(QColor(5, 151, 192), s));
    return image;
}

QImage cProjectGraphicsFactory::CreateBlankPixmap(const QSize &size)
{
    return TransparentCanvas(size);
}

QImage cProjectGraphicsFactory::CreateMainLRGangedPixmap(const QSize &size, const QString &style)
{
    // False selects the single fader with the "LR" and "Combined" captions.
    return SpecialButtonImagesDetail::MainLRButton(size, style, false);
}

QImage cProjectGraphicsFactory::CreateMainLRIndividualPixmap(const QSize &size, const QString &style)
{
    // True selects the two faders and also the frame width rounded up to a whole number.
    return SpecialButtonImagesDetail::MainLRButton(size, style, true);
}
