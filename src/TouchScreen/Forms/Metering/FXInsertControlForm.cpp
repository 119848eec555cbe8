#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"

#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

cFXInsertControlForm::cFXInsertControlForm(cFormBase *parentForm, bool insert) : cFXPanelForm(parentForm), mInsert(insert)
{
}

void cFXInsertControlForm::CreateComponents(const char *name)
{
    setObjectName(QStringLiteral("%1 FX Insert Control").arg(QLatin1String(name != nullptr ? name : "")));
    SetPanelTitle(QCoreApplication::translate("cFXInsertControlForm", "FX Insert"));
    if (mPEQSwitch != nullptr)
        return;
    mPEQSwitch = new cSwitchWidget(GetPanel());
    mPEQSwitch->setObjectName(QStringLiteral("FX Insert PEQ Switch"));
    mPEQSwitch->setGeometry(cQVTScreenScaling::GetScaledGeometry(20, 60, 80, 40));
    SetSwitchStyleAndFonts(mPEQSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mPEQSwitch->SetLabelText(QStringLiteral("PEQ"));
    connect(mPEQSwitch, &cSwitchWidget::Released, this, &cFXInsertControlForm::FXUnitPEQPressed);
}

void cFXInsertControlForm::SetFXUnit(cFXUnit *unit, cChannel *channel)
{
    mUnit = unit;
    mChannel = channel;
}

void cFXInsertControlForm::Reset(cFXUnit *unit, cChannel *channel) { SetFXUnit(unit, channel); }

UBYTE cFXInsertControlForm::GetPEQSwitchState() const { return mPEQSwitch != nullptr ? mPEQSwitch->GetState() : 0; }

void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQSwitch != nullptr)
        mPEQSwitch->SetState(state);
}
