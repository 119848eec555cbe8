/*
 * Puts a knob and a legend strip on a latching switch and keeps switch and knob in step through
 * two signal connections. A connected knob sets the switch to state 1, and a switch that falls to
 * state 0 asks the knob to disconnect. Each resize places both children first and then redraws the
 * legend picture at the strip's new size.
 */
#include "QVTQtGUIComponents/RTAButtonRotary.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace RTAButtonRotaryDetail
{
// The knob sits this far below the button's centre; the legend strip this
// far below the knob's top.
constexpr int KNOB_DROP = 8;
constexpr int LEGEND_DROP = 33;
// The legends' font: a pixel size of 9 at factor 1, bold.
constexpr int LEGEND_FONT_STYLE = 1;
constexpr int LEGEND_PIXEL_SIZE = 9;
constexpr int LEGEND_WEIGHT = 75;
const QColor LEGEND_COLOUR(120, 120, 120);
} // namespace RTAButtonRotaryDetail

QString cRTAButtonRotary::StyleName(const QString &text, const QColor &colour)
{
    // The caption "Peak" in colour (255, 128, 0) gives LATCHING_RTA_PANEL**255**128**0**Peak**.
    // The caption is filled in last, so a "%1" inside it is not taken for a placeholder by a later
    // arg call.
    return QStringLiteral("LATCHING_RTA_PANEL") + QStringLiteral("**%1**%2**%3**%4**")
                                                       .arg(colour.red())
                                                       .arg(colour.green())
                                                       .arg(colour.blue())
                                                       .arg(text);
}

cRTAButtonRotary::cRTAButtonRotary(const QString &text, const QColor &colour, int controlFlags, QWidget *parent)
    : cSwitchWidget(parent), mText(text), mColour(colour)
{
    setObjectName(text + QStringLiteral("RTAButtonRotary"));
    SetStyle(StyleName(text, colour), false);
    // Created before the knob so that the knob stacks above it: the strip starts 33 units below
    // the top of a knob 40 units high, so the two overlap by 7 units.
    mLegend = new cImageWidget(this);
    mLegend->setObjectName(text + QStringLiteral("Legend"));
    mKnob = new cRotaryWidget(controlFlags, this);
    mKnob->setObjectName(text + QStringLiteral("Rotary"));
    if (cRotaryImages *images = cRotaryImages::Held())
        mKnob->SetAffinePotImages(images->GetRTARotary(), true);
    mKnob->SetIndicatorStyle(cRotaryWidget::NO_ARC);
    mKnob->EnableExternalControlEffect(true);
    connect(mKnob, &cUserControl::DisplayAsConnected, this, &cRTAButtonRotary::DisplayAsConnected);
    connect(this, &cSwitchWidget::StateChangedSignal, this, &cRTAButtonRotary::SwitchStateChanged);
}

cRTAButtonRotary::~cRTAButtonRotary()
{
    // Deleted here, while the slots and members the knob is connected to still exist, instead of
    // later by the QWidget base as a child. The null pointer is what SwitchStateChanged tests for.
    delete mKnob;
    mKnob = nullptr;
}

void cRTAButtonRotary::DisplayAsConnected(bool Connected)
{
    // Only a gained connection is passed on. When the knob loses it, the option stays on.
    if (Connected)
        SetState(1);
}

void cRTAButtonRotary::SwitchStateChanged(UBYTE State)
{
    // State 0 alone acts on the knob; switching the option on by its button does not take the knob
    // over.
    if (State == 0 && mKnob != nullptr)
        mKnob->PublicRequestDisconnection();
}

void cRTAButtonRotary::RotaryPressed()
{
    SetState(1);
}

void cRTAButtonRotary::resizeEvent(QResizeEvent *event)
{
    using namespace RTAButtonRotaryDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const int knob = int(KNOB_SIZE * s);
    const int x = int((width() - KNOB_SIZE * s) / 2);
    // At factor 1 a button of 120 by 100 puts the knob at x (120 - 40) / 2 = 40 and y (100 - 40) /
    // 2 + 8 = 38, and the legend strip at x 11 and y 38 + 33 = 71.
    const int y = int((height() - KNOB_SIZE * s) / 2 + KNOB_DROP * s);
    mKnob->setFixedSize(knob, knob);
    mKnob->move(x, y);
    mLegend->setGeometry(int((width() - LEGEND_WIDTH * s) / 2), y + int(LEGEND_DROP * s), int(LEGEND_WIDTH * s),
                         int(LEGEND_HEIGHT * s));
    // Must follow setGeometry, because the picture takes its size from the legend widget.
    UpdateRotaryBackgroundPixmap();
    cSwitchWidget::resizeEvent(event);
}

void cRTAButtonRotary::UpdateRotaryBackgroundPixmap()
{
    using namespace RTAButtonRotaryDetail;
    const QSize size = mLegend->size();
    // A zero-sized QImage is null and cannot be painted on, so the legend keeps its previous
    // picture.
    if (size.isEmpty())
        return;
    const double s = cScreenScaling::GetScalingFactor();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0, 255));
    {
        // The inner block ends the painter before the image is handed to the legend.
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        QFont font = cProjectFontManager::Instance()->Font(LEGEND_FONT_STYLE);
        // QFont refuses a pixel size of 0, which the cast would give at any factor below 1/9.
        font.setPixelSize(std::max(1, int(LEGEND_PIXEL_SIZE * s)));
        font.setWeight(LEGEND_WEIGHT);
        painter.setFont(font);
        painter.setPen(LEGEND_COLOUR);
        painter.drawText(QPoint(int(s), int(14 * s)), QStringLiteral("Slow"));
        painter.drawText(QPoint(int(75 * s), int(14 * s)), QStringLiteral("Fast"));
        // Two ticks leaning out towards the legends.
        const QPointF slow(std::round(28 * s) + 0.5, std::round(7 * s) + 0.5);
        // At factor 1 this runs from (28.5, 7.5) to (32.5, 3.5); the added half puts the start on
        // a pixel centre.
        painter.drawLine(slow, slow + QPointF(4 * s, -4 * s));
        const QPointF fast(std::round(69 * s) + 0.5, std::round(8 * s) + 0.5);
        painter.drawLine(fast, fast + QPointF(-4 * s, -4 * s));
    }
    mLegend->SetImage(image, cImageWidget::FIXED_TO_IMAGE);
}
