/*
 * Renders the fixed artwork of an RTA screen ahead of time and lays it down again on each paint.
 * Rebuild checks the scaling factor, stores it with the form size and then calls the create
 * methods, which read both from the members and so depend on that order. Paint picks pixmaps by
 * the draw state and places them with the same stored factor, which keeps positions and artwork in
 * step. Neighbouring pieces meet only because they scale and round shared design lengths alike, so
 * a length changed in one method usually has a partner in another.
 */
#include "TouchScreen/Forms/Metering/RTAFormDrawing.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace
{
namespace RTAFormDrawingDetail
{
const char *const LOGO_IMAGE = "://RTA/RTA_Logo.svg";
const char *const NUMBER_LOGO_IMAGE = "://RTA/RTA_Logo_%1.svg";
const char *const MENU_LINE_IMAGE = "://RTA/RTA_Menu_line_BG.svg";
const char *const COLLAPSE_ARROW_IMAGE = "://RTA/RTA_Menu_collapse_arrow.svg";
const char *const EXPAND_ARROW_IMAGE = "://RTA/RTA_Menu_expand_arrow.svg";

const QColor PLATE_COLOUR(70, 70, 70);
const QColor PAGE_COLOUR(40, 40, 40);
const QColor EDGE_COLOUR(150, 150, 150);
const QColor DASH_COLOUR(87, 178, 163);
// The surface behind the panels' rounded corners.
const QColor BACKGROUND_TOP_LEFT(85, 86, 90);
const QColor BACKGROUND_TOP_RIGHT(83, 84, 88);
const QColor CONTROLS_CORNER(86, 87, 91);
const QColor CONTROLS_LOWER_RIGHT(88, 86, 90);

int Round(double x) { return int(std::lround(x)); }

QSize ScaledDefaultSize(const QSvgRenderer &renderer, double s)
{
    const QSize size = renderer.defaultSize();
    return QSize(Round(size.width() * s), Round(size.height() * s));
}

QPen EdgePen(const QColor &colour, double width)
{
    // A square cap adds half the pen width beyond each end of a line.
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QFont PixelFont(const QFont &font, double s)
{
    QFont sized(font);
    // Qt takes only pixel sizes above zero, and 16 x s truncates to 0 once s is below 1/16.
    sized.setPixelSize(std::max(1, int(16 * s)));
    return sized;
}

void FillRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QBrush &brush)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, brush);
}

// The text is looked up when a pixmap is built and becomes part of it, so a change of language
// shows only after another Rebuild.
QString TabLabel(const char *text) { return QCoreApplication::translate("cRTAForm", text, "Tab label"); }
} // namespace RTAFormDrawingDetail
} // namespace

void cRTAFormDrawing::Rebuild(const QSize &formSize, double s, const QRect &lineButton, const QRect &sonoButton,
                              const QFont &labelFont, const QFont &titleFont)
{
    namespace D = RTAFormDrawingDetail;
    // Written as a negation so that NaN, which fails the comparison, is rejected along with zero
    // and negative factors. Returning here leaves the earlier size, factor and pixmaps untouched.
    if (!(s > 0) || !std::isfinite(s))
    {
        ERR_TRACE("RTA screen drawing: bad scaling factor %f", s);
        return;
    }
    mFormSize = formSize;
    mScale = s;
    // The logos depend on the factor alone, so they are brought up to date before the form is
    // checked for room.
    CreateBackgroundExtraPixmaps();
    const float m = float(10 * s);
    // The controls background is the tallest piece; a form without room for
    // it shows nothing rather than pieces cut off.
    if (int(formSize.width() - 2 * m) <= 0 || int(formSize.height() - 2 * m) <= 0)
    {
        ERR_TRACE("RTA screen drawing: form of %d x %d has no room for its panels", formSize.width(),
                  formSize.height());
        // Null pixmaps draw nothing, so panels from an earlier, larger form cannot linger. The
        // logos keep their pixmaps, and the build count stays as it was.
        for (QPixmap *pixmap : {&mBackground, &mLineWithCollapseArrow, &mLineWithExpandArrow, &mControlsBackground,
                                &mCollapsedStrip, &mControlTitle, &mSourceTitle, &mSigGenTitle})
            *pixmap = QPixmap();
        return;
    }
    CreateBackgroundPixmap(lineButton, sonoButton);
    CreateTopBottomLinePixmaps();
    CreateBackgroundControlsPixmap(labelFont);
    // The two flags tell on which sides a neighbouring tab lies: Control has one on its right,
    // Source on both sides, SigGen on its left.
    CreateTabTitlePixmap(D::TabLabel("Control"), false, true, titleFont, mControlTitle);
    CreateTabTitlePixmap(D::TabLabel("Source"), true, true, titleFont, mSourceTitle);
    CreateTabTitlePixmap(D::TabLabel("SigGen"), true, false, titleFont, mSigGenTitle);
    ++mPixmapBuildCount;
}

void cRTAFormDrawing::CreateBackgroundPixmap(const QRect &lineButton, const QRect &sonoButton)
{
    namespace D = RTAFormDrawingDetail;
    const double s = mScale;
    const float m = float(10 * s);
    // The same float arithmetic as the room check in Rebuild, so a size that passed there is at
    // least one pixel each way. A form 800 wide at s = 1.5 gives 800 - 30 = 770.
    QImage image(int(mFormSize.width() - 2 * m), int(mFormSize.height() - 2 * m), QImage::Format_RGB32);
    // The lower corners are left to the surface colour rather than to
    // whatever the new image holds.
    image.fill(D::BACKGROUND_TOP_LEFT);
    const float c = float(4 * s);
    const int ci = int(c);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The rounded panel drawn below covers these squares except for the slivers outside its
    // corners.
    painter.fillRect(0, 0, ci, ci, D::BACKGROUND_TOP_LEFT);
    painter.fillRect(int(image.width() - c), 0, ci, ci, D::BACKGROUND_TOP_RIGHT);
    // Beyond 175 x s the gradient holds its last colour, so the rest of the panel is plain black.
    QLinearGradient gradient(0, 0, 0, 175 * s);
    gradient.setColorAt(0, QColor(60, 60, 60));
    gradient.setColorAt(1, Qt::black);
    D::FillRoundedRect(painter, QRectF(0, 0, image.width(), image.height()), c, gradient);
    // The button geometries count from the panel's corner, as this image does, so no margin is
    // added. At s = 1, Line at x 100 and Sono at x 200 with width 50 give x 97 and width 150 + 6 =
    // 156, three pixels clear on either side. The height comes from Line alone, so the buttons
    // must share a row.
    const QRectF frame(lineButton.x() - 3 * s, lineButton.y() - 3 * s,
                       (sonoButton.x() + sonoButton.width() - lineButton.x()) + 6 * s, lineButton.height() + 6 * s);
    D::FillRoundedRect(painter, frame, 5 * s, Qt::black);
    painter.drawImage(QPointF(12 * s, 12 * s),
                      cDrawingUtility::LoadSvgAtSize(D::LOGO_IMAGE, QSize(D::Round(65 * s), D::Round(22 * s))));
    painter.end();
    mBackground = QPixmap::fromImage(image);
}

void cRTAFormDrawing::CreateBackgroundExtraPixmaps()
{
    namespace D = RTAFormDrawingDetail;
    const double s = mScale;
    const QSize size(D::Round(15 * s), D::Round(22 * s));
    // Rounded sizes are compared, so a small change of s costs nothing: 1.02 still gives 15 x 22,
    // while 1.03 gives 15 x 23 and renders both logos again.
    if (mLogo1.size() != size || mLogo2.size() != size)
    {
        mLogo1 = QPixmap::fromImage(cDrawingUtility::LoadSvgAtSize(QString(D::NUMBER_LOGO_IMAGE).arg(1), size));
        mLogo2 = QPixmap::fromImage(cDrawingUtility::LoadSvgAtSize(QString(D::NUMBER_LOGO_IMAGE).arg(2), size));
        ++mLogoBuildCount;
    }

    // The linked logo is composed on every call because its gap follows s even where the logo size
    // does not: s = 0.99 keeps 15 x 22 but truncates the gap from 9.9 to 9.
    const int gap = int(float(10 * s));
    QImage linked(gap + 2 * mLogo1.width(), mLogo1.height(), QImage::Format_ARGB32);
    linked.fill(Qt::transparent);
    QPainter painter(&linked);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mLogo1);
    painter.drawPixmap(mLogo1.width() + gap, 0, mLogo2);
    // The dash starts at a fixed 15 pixels, the width of logo 1 at s = 1.
    painter.fillRect(QRectF(15, (linked.height() - s) * 0.5, 8 * s, 2 * s), D::DASH_COLOUR);
    painter.end();
    mLinkedLogo = QPixmap::fromImage(linked);
}

void cRTAFormDrawing::CreateTopBottomLinePixmaps()
{
    namespace D = RTAFormDrawingDetail;
    const double s = mScale;
    QSvgRenderer renderer;
    // The explicit QString selects the overload that takes a file name; the QByteArray one would
    // read the text as SVG content.
    if (!renderer.load(QString(D::MENU_LINE_IMAGE)))
        ERR_TRACE("RTA screen drawing: cannot load %s", D::MENU_LINE_IMAGE);
    // Must be read before the arrows are loaded, since each load replaces the renderer's document
    // and its default size.
    const QSize lineSize = D::ScaledDefaultSize(renderer, s);
    QImage collapse(lineSize, QImage::Format_RGB32);
    QImage expand(lineSize, QImage::Format_RGB32);
    for (QImage *image : {&collapse, &expand})
    {
        image->fill(Qt::black);
        QPainter painter(image);
        cDrawingUtility::SetHighQuality(painter);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(lineSize)));
    }
    const struct
    {
        const char *mPath;
        double mTop;
        QImage *mImage;
    } arrows[] = {{D::COLLAPSE_ARROW_IMAGE, 27, &collapse}, {D::EXPAND_ARROW_IMAGE, 23, &expand}};
    for (const auto &arrow : arrows)
    {
        if (!renderer.load(QString(arrow.mPath)))
            ERR_TRACE("RTA screen drawing: cannot load %s", arrow.mPath);
        // This painter ends with each pass, so both images are finished before they are turned
        // into pixmaps.
        QPainter painter(arrow.mImage);
        cDrawingUtility::SetHighQuality(painter);
        const QSizeF arrowSize(D::ScaledDefaultSize(renderer, s));
        renderer.render(&painter, QRectF(QPointF(375.5 * s, arrow.mTop * s), arrowSize));
    }
    mLineWithCollapseArrow = QPixmap::fromImage(collapse);
    mLineWithExpandArrow = QPixmap::fromImage(expand);
}

void cRTAFormDrawing::CreateBackgroundControlsPixmap(const QFont &labelFont)
{
    namespace D = RTAFormDrawingDetail;
    const double s = mScale;
    const float m = float(10 * s);
    const int width = int(mFormSize.width() - 2 * m);
    QImage image(width, int(153 * s), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);

    // Centres the plate of three 80 x s tabs: a width of 770 at s = 1 gives 385 - 120 = 265.
    const float t0 = float(width * 0.5 - 120 * s);
    const double r6 = 6 * s;
    // The plate is made 48 x s high so that its lower rounded corners disappear under the page,
    // which starts near 37 x s. Only the top corners stay visible.
    D::FillRoundedRect(painter, QRectF(t0, 0, 240 * s, 2 * r6 + 36 * s), r6, D::PLATE_COLOUR);

    painter.setFont(D::PixelFont(labelFont, s));
    painter.setPen(D::EdgePen(Qt::black, 1));
    const double t = 240 * s / 3;
    const char *const labels[] = {"Control", "Source", "SigGen"};
    for (int i = 0; i < 3; ++i)
        painter.drawText(QRectF(t0 + i * t, 0, t, 36 * s), Qt::AlignCenter, D::TabLabel(labels[i]));
    painter.setPen(D::EdgePen(Qt::black, 2 * s));
    // At s = 1 the separators run from 8 to 28, and their square caps stretch them to 7 and 29.
    const double top = (36 * s - 20 * s) * 0.5;
    for (int i = 1; i < 3; ++i)
        painter.drawLine(QPointF(t0 + i * t, top), QPointF(t0 + i * t, top + 20 * s));

    const float c = float(4 * s);
    const int ci = int(c);
    painter.fillRect(0, int(image.height() - c), ci, ci, D::CONTROLS_CORNER);
    painter.fillRect(int(width - c), int(image.height() - c), ci, ci, D::CONTROLS_LOWER_RIGHT);
    // The half pixel puts the one-pixel edge line squarely on a single row: at s = 1, y 36.5
    // covers row 36. The raised tab's outline ends at the same height.
    const double y37 = D::Round(37 * s) - 0.5;
    // Squares off the page's top corners, which the rounded rectangle below would otherwise leave
    // open; twice the radius is more than enough to cover them.
    painter.fillRect(QRectF(0, y37, width, 2 * c), D::PAGE_COLOUR);
    D::FillRoundedRect(painter, QRectF(0, y37, width, image.height() - y37), c, D::PAGE_COLOUR);
    painter.setPen(D::EdgePen(D::EDGE_COLOUR, 1));
    painter.drawLine(QPointF(0, y37), QPointF(width, y37));
    // Taken here, while the painter is still open, because the strokes that follow belong to the
    // collapsed strip and must not show in the full control area.
    mControlsBackground = QPixmap::fromImage(image);

    // The collapsed strip is the top of the same drawing with its lower
    // corners rounded.
    const float y29 = float(29 * s);
    painter.fillRect(0, int(y29 - c), ci, ci, D::CONTROLS_CORNER);
    // A disc as wide as twice the radius blackens the corner square again except outside its
    // curve. At s = 1 the square starts at y 25 and the disc spans 21 to 29, the strip's lower
    // end.
    D::FillRoundedRect(painter, QRectF(0, y29 - 2 * c, 2 * c, 2 * c), c, Qt::black);
    painter.fillRect(int(width - c), int(y29 - c), ci, ci, D::CONTROLS_CORNER);
    D::FillRoundedRect(painter, QRectF(width - 2 * c, y29 - 2 * c, 2 * c, 2 * c), c, Qt::black);
    painter.end();
    mCollapsedStrip = QPixmap::fromImage(image.copy(0, 0, width, int(y29)));
}

void cRTAFormDrawing::CreateTabTitlePixmap(const QString &title, bool left, bool right, const QFont &titleFont,
                                           QPixmap &result)
{
    namespace D = RTAFormDrawingDetail;
    const double s = mScale;
    const int r = D::Round(7 * s);
    const int w = D::Round(80 * s);
    const int h = D::Round(37 * s);
    // The extra r on each side holds the feet: at s = 1 the image is 94 x 37 around a tab 80 wide.
    QImage image(2 * r + w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The plate continues towards the neighbouring tabs.
    if (left)
        painter.fillRect(0, 0, 1 + 2 * r, image.height(), D::PLATE_COLOUR);
    if (right)
        painter.fillRect(image.width() - 2 * r - 1, 0, 1 + 2 * r, image.height(), D::PLATE_COLOUR);

    // Rounded top corners, and lower ends curving outwards into feet.
    const double xR = w + r + 0.5;
    // Half-pixel coordinates keep the one-pixel outline from smearing over two rows or columns.
    const double yB = h - 0.5;
    QPainterPath outline;
    outline.moveTo(0, yB);
    // Qt measures angles counter-clockwise from three o'clock. At s = 1 this arc goes from (0.5,
    // 36.5) up to (7.5, 29.5), forming the left foot; negative sweeps turn the top corners the
    // other way.
    outline.arcTo(QRectF(0.5 - r, yB - 2 * r, 2 * r, 2 * r), 270, 90);
    outline.lineTo(r + 0.5, r + 0.5);
    outline.arcTo(QRectF(r + 0.5, 0.5, 2 * r, 2 * r), 180, -90);
    outline.lineTo(w + 0.5, 0.5);
    outline.arcTo(QRectF(xR - 2 * r, 0.5, 2 * r, 2 * r), 90, -90);
    outline.lineTo(xR, yB - r);
    outline.arcTo(QRectF(xR, yB - 2 * r, 2 * r, 2 * r), 180, 90);
    // The path closes ten pixels lower, outside the image, so no line is drawn across the bottom
    // and the tab opens onto the page.
    outline.lineTo(xR + r, yB + 10);
    outline.lineTo(0, yB + 10);
    outline.lineTo(0, yB);
    painter.fillPath(outline, D::PAGE_COLOUR);
    const QPen pen = D::EdgePen(D::EDGE_COLOUR, 1);
    painter.strokePath(outline, pen);
    // With antialiasing, a second pass strengthens the partly covered pixels along the curves.
    painter.strokePath(outline, pen);

    painter.setFont(D::PixelFont(titleFont, s));
    painter.setPen(pen);
    // Uses the height of the plate's label boxes, so the title sits level with the flat labels
    // beside it.
    painter.drawText(QRectF(0, 0, image.width(), 36 * s), Qt::AlignCenter, title);
    painter.end();
    result = QPixmap::fromImage(image);
}

// The result points at a member, so it lasts as long as this object, but a Rebuild may change the
// pixmap behind it. Any analyser number other than 0 selects the second logo.
const QPixmap *cRTAFormDrawing::LogoFor(const sRTAFormDrawState &state) const
{
    const QPixmap *own = state.mRTANumber == 0 ? &mLogo1 : &mLogo2;
    switch (state.mViewMode)
    {
    case sRTAFormDrawState::VIEW_LINE:
    case sRTAFormDrawState::VIEW_BAR:
        return state.mLinked ? nullptr : own;
    case sRTAFormDrawState::VIEW_SONOGRAM:
        // The difference view is tested before the link, so it shows the joined logo whether or
        // not the analysers are linked.
        if (state.mSonogramDifference)
            return &mLinkedLogo;
        return state.mLinked ? nullptr : own;
    default:
        return nullptr;
    }
}

void cRTAFormDrawing::Paint(QPainter &painter, const sRTAFormDrawState &state) const
{
    const double s = mScale;
    const float m = float(10 * s);
    const int off = int(m);
    painter.save();
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(off, off, mBackground);
    if (const QPixmap *logo = LogoFor(state))
        painter.drawPixmap(QPointF(m + 80 * s, m + 12 * s), *logo);
    if (state.mCollapsed)
    {
        // Both layouts end at 540 x s within the panel: 511 + 29 here, 387 + 153 when expanded.
        painter.drawPixmap(off, int(465 * s + m), mLineWithExpandArrow);
        painter.drawPixmap(off, int(511 * s + m), mCollapsedStrip);
    }
    else
    {
        painter.drawPixmap(off, int(341 * s + m), mLineWithCollapseArrow);
        const int top = int(387 * s + m);
        painter.drawPixmap(off, top, mControlsBackground);
        switch (state.mCurrentTab)
        {
        case sRTAFormDrawState::TAB_CONTROL:
            // The title covers the flat label and the edge line beneath it, so it must come after
            // the control area. The offset is fixed while the plate is centred: 258 plus the foot
            // of 7 gives 265, the plate's left end in a panel 770 x s wide.
            painter.drawPixmap(int(258 * s + m), top, mControlTitle);
            break;
        case sRTAFormDrawState::TAB_SOURCE:
            painter.drawPixmap(int(338 * s + m), top, mSourceTitle);
            break;
        case sRTAFormDrawState::TAB_SIGGEN:
            painter.drawPixmap(int(418 * s + m), top, mSigGenTitle);
            break;
        default:
            break;
        }
    }
    painter.restore();
}

QRect cRTAFormDrawing::ExternalPlacement(const QRect &geometry, double s)
{
    if (geometry.y() != 0)
        return geometry;
    // At s = 1.5 a geometry of (100, 0, 800, 600) becomes (150, 61, 1200, 859), as 61.5 truncates
    // to 61 and 900 - 41 is 859.
    return QRect(int(geometry.x() * s), int(41 * s), int(geometry.width() * s), int(geometry.height() * s - 41));
}
