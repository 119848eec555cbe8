#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

cScenesTabForm::cScenesTabForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ScenesTabForm"));
    // Until the other pages have their tabs, the scene manager is the page.
    mScenesForm = new cScenesForm(*this, cUIManagerHolder::Instance()->GetSceneManagerClient(), this);
    mScenesForm->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 30, 790, 570));
    AddChildForm(mScenesForm);
    mScenesForm->show();
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
}
