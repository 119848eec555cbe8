/*
 * Builds a panel around one latching switch and derives two variants that differ in their labels,
 * their object name and the state their Reset chooses. The base class places, styles and scales
 * the switch and passes its state changes on as FormControlsChanged, while the variants reach the
 * state through SetSwitchOn and IsSwitchOn.
 */
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

cSingleSwitchForm::cSingleSwitchForm(const QString &off, const QString &on, QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cSingleSwitchForm"));
    setWindowTitle(QString());
    setFixedSize(107, 31);
    mSwitchWidget = new cSwitchWidget(this);
    mSwitchWidget->setObjectName(QStringLiteral("mSwitchWidget"));
    mSwitchWidget->setGeometry(0, 0, 106, 30);
    mSwitchWidget->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    // Without a font manager the switch keeps the fonts it was created with.
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        mSwitchWidget->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    mSwitchWidget->SetLabelText(off, on);
    connect(mSwitchWidget, &cSwitchWidget::StateChangedSignal, this, &cSingleSwitchForm::FormControlsChanged);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

void cSingleSwitchForm::SetSwitchOn(bool on)
{
    mSwitchWidget->SetState(on ? 1 : 0);
}

bool cSingleSwitchForm::IsSwitchOn() const
{
    return mSwitchWidget->GetIsOn();
}

cInvertLEDForm::cInvertLEDForm(QWidget *parent) : cSingleSwitchForm(tr("Invert"), tr("Invert"), parent)
{
    // Replaces the general name that the base constructor has already set.
    setObjectName(QStringLiteral("InvertLEDForm"));
}

cLEDOnOffForm::cLEDOnOffForm(QWidget *parent) : cSingleSwitchForm(tr("GPO Inactive"), tr("GPO Active"), parent)
{
    setObjectName(QStringLiteral("LEDOnOffForm"));
}
