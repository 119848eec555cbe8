/*
 * Draws the gain figures beside a row's meters, one text widget for each entry of a constant
 * table. The constructor makes the widgets in table order, and UpdatePositions relies on that
 * order to pair each with its gain. A resize widens the labels and places them again, as their
 * positions depend on the height.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QResizeEvent>

namespace StripLayoutRowLabelsDetail
{
// The widget library's family in white at 6 points: "+10" fits the scale's width.
constexpr int LABEL_FONT_STYLE = 18;
constexpr int LABEL_WIDTH = 15;
constexpr int LABEL_HEIGHT = 20;
// What a strip draws above and below its meter.
constexpr int STRIP_FURNITURE = 98;
constexpr int LABEL_NUDGE = 5;
// The meters' range and the scale's gains, in 1/256 dB.
constexpr int METER_MINIMUM = -7680;
// At 256 steps to the decibel the range runs from -30 to +18 dB, and the label \"+10\" has the
// gain 10 * 256 = 2560.
constexpr int METER_MAXIMUM = 4608;
struct sLabel
{
    const char *mText;
    int mGain;
};
constexpr sLabel LABELS[] = {{"+10", 2560}, {"0", 0}, {"-10", -2560}, {"-20", -5120}};

int Scaled(int size)
{
    return int(size * cScreenScaling::GetScalingFactor());
}
} // namespace StripLayoutRowLabelsDetail

cStripLayoutRowLabels::cStripLayoutRowLabels(QWidget *parent) : QWidget(parent)
{
    using namespace StripLayoutRowLabelsDetail;
    const sFontStyle style = cProjectFontManager::Exists()
                                 ? cProjectFontManager::Instance()->Style(LABEL_FONT_STYLE)
                                 : sFontStyle();
    for (const sLabel &label : LABELS)
    {
        auto *text = new cTextDisplay(QString::fromLatin1(label.mText), style, this);
        text->resize(Scaled(LABEL_WIDTH), Scaled(LABEL_HEIGHT));
        mLabels.append(text);
    }
    UpdatePositions();
}

void cStripLayoutRowLabels::SetAlignment(Qt::Alignment alignment)
{
    for (cTextDisplay *label : qAsConst(mLabels))
        label->SetAlignment(alignment);
}

void cStripLayoutRowLabels::UpdatePositions()
{
    using namespace StripLayoutRowLabelsDetail;
    const int meterHeight = height() - Scaled(STRIP_FURNITURE);
    for (int i = 0; i < mLabels.size(); ++i)
    {
        const int h = cScaleUtility::GetHeightFromGain(LABELS[i].mGain, METER_MINIMUM, METER_MAXIMUM, meterHeight);
        // The height counts from the meter's bottom, y from the top. At a scaling factor of 1, a
        // meter height of 200 and h = 150 give 200 - 150 + 5 - 10 = 45, which centres the 20-high
        // label on 55.
        mLabels[i]->move(0, meterHeight - h + Scaled(LABEL_NUDGE) - Scaled(LABEL_HEIGHT) / 2);
    }
}

void cStripLayoutRowLabels::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the width follows the widget; the height stays as the constructor scaled it.
    for (cTextDisplay *label : qAsConst(mLabels))
        label->resize(width(), label->height());
    UpdatePositions();
}
