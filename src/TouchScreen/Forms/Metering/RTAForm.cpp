#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "QVTQtGUIComponents/RTAWidget.h"

namespace RTAFormDetail
{
// The background gradient of the RTA screen, in unscaled pixels.
constexpr float GRADIENT_TOP = -41;
constexpr float GRADIENT_HEIGHT = 175;
} // namespace RTAFormDetail

cRTAForm::cRTAForm(const cControlData &controlData, UBYTE rtaNumber, bool external, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600), mRTANumber(rtaNumber), mExternal(external)
{
    QString name = QStringLiteral("RTAForm:%1").arg(int(rtaNumber));
    if (external)
        name += QStringLiteral(" External");
    setObjectName(name);
    SetHelpTag(QStringLiteral("RTA"));
    // The screen opens with its set-up panel, so the display starts small.
    mRTAWidget = new cRTAWidget(rtaNumber, this, controlData, RTAFormDetail::GRADIENT_TOP,
                                RTAFormDetail::GRADIENT_HEIGHT, false, RTA_VISUALISATION_MODE_0);
}
