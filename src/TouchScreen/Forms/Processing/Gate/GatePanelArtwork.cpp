/*
 * Makes the pictures the gate panels are drawn with: scaled SVG sets for rotaries, level meters
 * and switches, painted gain-reduction strips, and a background with a printed level scale. The
 * image sets are returned as unique pointers, so the caller owns them and must keep them while
 * widgets use them. CreateUnderlayImages works on a finished background, so it comes after
 * CreateBackgroundPixmap.
 */
#include "TouchScreen/Forms/Processing/Gate/GatePanelArtwork.h"

#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

namespace GatePanelArtworkDetail
{
// The rotaries' pointer turn: its angles and the step count.
constexpr quint16 POT_ANGLE = 135;
constexpr quint16 POT_POINTER_OFFSET = 225;
constexpr quint16 POT_STEP = 2;

// Fractions are cut off and each side is kept at 1 or more, so a small factor never gives an empty
// image: 10 by 228 at 1.5 becomes 15 by 342, and a width of 10 at 0.05 becomes 1, not 0.
QSize ScaledSize(QSize design)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QSize(std::max(1, int(design.width() * factor)), std::max(1, int(design.height() * factor)));
}

QImage Svg(const char *file, QSize size)
{
    return cDrawingUtility::LoadSvgAtSize(QString::fromLatin1(file), size);
}

// The conversion gives the copy an alpha channel for the fade to act on; the picture passed in
// stays as it was.
QImage Derived(const QImage &up)
{
    QImage disabled = up.convertToFormat(QImage::Format_ARGB32);
    cDrawingUtility::ApplyAlpha(disabled, 128);
    return disabled;
}
} // namespace GatePanelArtworkDetail

const QColor cGatePanelArtwork::TEXT_COLOUR(162, 179, 168);
const QColor cGatePanelArtwork::LABEL_COLOUR(204, 204, 204);
const QColor cGatePanelArtwork::GR_INACTIVE(42, 0, 0);
const QColor cGatePanelArtwork::GR_ACTIVE(212, 0, 0);
const QColor cGatePanelArtwork::GR_OUT_INACTIVE(22, 22, 22);
const QColor cGatePanelArtwork::GR_OUT_ACTIVE(95, 95, 95);
// Paired by index with SCALE_LABELS, so both lists must change together; the 18 dB entry is the
// one printed as "Pk".
const int cGatePanelArtwork::SCALE_LEVEL_DB[cGatePanelArtwork::SCALE_LEVELS] = {18, 10, 0, -10, -20, -40, -60};
const char *const cGatePanelArtwork::SCALE_LABELS[cGatePanelArtwork::SCALE_LEVELS] = {"Pk",  "10",  "0",  "-10",
                                                                                      "-20", "-40", "-60"};

QRect cGatePanelArtwork::Scaled(int x, int y, int width, int height)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, width, height);
}

std::unique_ptr<sAffinePotImages> cGatePanelArtwork::RotaryImages(const char *background, const char *pressed,
                                                                   const char *pointer, int designSize)
{
    using namespace GatePanelArtworkDetail;
    const QSize size = ScaledSize(QSize(designSize, designSize));
    const QImage off = Svg(background, size);
    // The unpressed picture fills both the first and third places, so only the second one differs.
    return std::make_unique<sAffinePotImages>(off, Svg(pressed, size), off, Svg(pointer, size), POT_ANGLE,
                                              POT_POINTER_OFFSET, 0, 0, POT_STEP);
}

std::unique_ptr<sMeterWidgetImages> cGatePanelArtwork::LevelMeterImages(const char *off, const char *on,
                                                                         QSize designSize)
{
    using namespace GatePanelArtworkDetail;
    // Fills the normal pair only; the alternative pair stays as the struct creates it.
    auto images = std::make_unique<sMeterWidgetImages>();
    const QSize size = ScaledSize(designSize);
    images->mInactive = Svg(off, size);
    images->mActive = Svg(on, size);
    return images;
}

std::unique_ptr<sMeterWidgetImages> cGatePanelArtwork::GainReductionImages(QSize designSize)
{
    // Four strips with identical marks that differ only in colour: red for the normal pair, grey
    // for the alternative.
    auto images = std::make_unique<sMeterWidgetImages>();
    images->mInactive = CreateGRMeterImage(GR_INACTIVE, designSize);
    images->mActive = CreateGRMeterImage(GR_ACTIVE, designSize);
    images->mAlternativeInactive = CreateGRMeterImage(GR_OUT_INACTIVE, designSize);
    images->mAlternativeActive = CreateGRMeterImage(GR_OUT_ACTIVE, designSize);
    return images;
}

std::unique_ptr<cSwitchImages> cGatePanelArtwork::TwoStateImages(const char *offFile, const char *onFile,
                                                                 QSize designSize)
{
    using namespace GatePanelArtworkDetail;
    auto images = std::make_unique<cSwitchImages>(2);
    const QSize size = ScaledSize(designSize);
    // The list order sets the state number: offFile is state 0 and onFile state 1, matching the
    // two states asked for above.
    int state = 0;
    for (const char *file : {offFile, onFile})
    {
        const QImage up = Svg(file, size);
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, up);
        // Up and down share one picture, so a press shows no change until the state itself
        // changes.
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, up);
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED, Derived(up));
        ++state;
    }
    return images;
}

QImage cGatePanelArtwork::CreateGRMeterImage(const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the rounded corners leave some of them unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath strip;
    strip.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 2, 2);
    painter.fillPath(strip, colour);
    // Smoothing is for the corners only; with it on, the one-pixel marks would blur.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colour.darker(150));
    for (int mark : {3, 10, 20, 40})
    {
        // Marks are measured from the top on a scale of 60. Multiplying first matters in integers,
        // as 3 / 60 would be 0; at height 228 the marks fall at 11, 38, 76 and 152.
        const int y = mark * size.height() / 60;
        painter.drawLine(0, y, size.width() - 1, y);
    }
    return image;
}

// Maps 20 dB to the meter's top and -72 dB to its bottom. For a meter at y 27 and 228 high, 0 dB
// gives 27 + (1 - 72 / 92) * 228, about 76.6.
double cGatePanelArtwork::LabelCentre(const QRect &meter, int level)
{
    return meter.y() + (1.0 - (level + 72.0) / 92.0) * meter.height();
}

QPixmap cGatePanelArtwork::CreateBackgroundPixmap(const QString &file, QSize size, double labelX, const QRect &meter)
{
    // At least one pixel each way, because a painter cannot open on an empty pixmap.
    QPixmap background(size.expandedTo(QSize(1, 1)));
    background.fill(Qt::transparent);
    QPainter painter(&background);
    QSvgRenderer renderer(file);
    // If the SVG cannot be loaded, the scale is still printed, on a transparent ground.
    if (renderer.isValid())
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    const QFont &font = cFontManager::Instance()->mScaledFont8.mFont;
    painter.setFont(font);
    painter.setPen(LABEL_COLOUR);
    const double factor = cScreenScaling::GetScalingFactor();
    const double width = 11.0 * factor;
    const int height = QFontMetrics(font).height();
    for (int i = 0; i < SCALE_LEVELS; ++i)
    {
        // The text box is one font height tall and centred on the level, so the middle of the
        // figure marks it.
        const double centre = LabelCentre(meter, SCALE_LEVEL_DB[i]);
        painter.drawText(QRectF(labelX, centre - height / 2.0, width, height), Qt::AlignCenter,
                         QString::fromLatin1(SCALE_LABELS[i]));
    }
    return background;
}

void cGatePanelArtwork::CreateUnderlayImages(const QPixmap &background, std::initializer_list<cImageWidget *> underlays)
{
    // Converted once, outside the loop, and shared by all the underlays.
    const QImage source = background.toImage();
    for (cImageWidget *underlay : underlays)
    {
        // The format has no alpha, so transparent parts of the background come out black.
        QImage image(underlay->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The underlay's geometry serves as the source rectangle, which holds only while the
        // background is drawn at 0, 0 of the underlay's parent. No entry in the list may be null.
        painter.drawImage(QPoint(0, 0), source, underlay->geometry());
        // The painter has to let go of the image before it is handed over.
        painter.end();
        underlay->SetImage(image, cImageWidget::STRETCHED);
    }
}
