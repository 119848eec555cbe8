#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>

namespace ParentMeteringFormDetail
{
constexpr int SHOWN_INPUTS = 24;
constexpr int METER_WIDTH = 8;
} // namespace ParentMeteringFormDetail

cParentMeteringForm::cParentMeteringForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    using namespace ParentMeteringFormDetail;
    setObjectName(QStringLiteral("ParentMeteringForm"));
    // Until the metering pages come, the screen shows the first inputs'
    // strips with their meters in one row.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(2 * cScreenScaling::GetScalingFactor()));
    // The metered strip is as narrow as its meters: type over number, and
    // the name along the strip.
    sChannelStripWidgetStyle style;
    style.mTwoLineLabel = true;
    style.mNameOrientation = Qt::Vertical;
    for (int input = 0; input < SHOWN_INPUTS; ++input)
    {
        auto *strip =
            new cChannelStripWithMeters(sChannelStripKey{INPUT_CHANNEL, UBYTE(input)}, QStringLiteral("Metering"),
                                        controlData, nullptr, style, int(METER_WIDTH * cScreenScaling::GetScalingFactor()), this);
        row->addWidget(strip);
        mStrips.append(strip);
    }
    row->addStretch(1);
}
