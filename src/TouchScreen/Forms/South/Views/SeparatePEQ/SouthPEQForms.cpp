#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQForms.h"

#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQPanel.h"

#include <QHBoxLayout>
#include <QWidget>

namespace Ui
{
void cSouthPEQPanel::setupUi(QWidget *panel)
{
    const SouthBandForms::sPanelFrame frame = SouthBandForms::SetUpPanelFrame(panel, "cSouthPEQPanel");
    mBodyLayout = frame.mBodyLayout;
    mBandTypeSwitch = frame.mBandTypeSwitch;
    mWidthLabel = new cTextDisplay(panel);
    mWidthLabel->setObjectName(QStringLiteral("mWidthLabel"));
    mWidthLabel->setMinimumWidth(30);
    frame.mTitleLayout->addWidget(mWidthLabel);
    mWidthValue = new cCompactValueWidget(int(GetControlFlags()), panel, 0);
    mWidthValue->setObjectName(QStringLiteral("mWidthValue"));
    mWidthValue->setMinimumWidth(20);
    frame.mTitleLayout->addWidget(mWidthValue);
}
} // namespace Ui
