#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

cSigGenSettingsForm::cSigGenSettingsForm(const cControlData &controlData, bool noScale, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("cSigGenSettingsForm"));
    SetHelpTag(QStringLiteral("SigGenSettingsForm"));
    setGeometry(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    if (!noScale)
        cQVTScreenScaling::ScaleWidget(this);
}

void cSigGenSettingsForm::Init(const QString &name, cFormBase *form)
{
    mName = name;
    mHostForm = form;
}

void cSigGenSettingsForm::PublicRequestDisconnection()
{
    // The panel has no controls yet, so none can be held by an external
    // controller.
}
