#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

cScenesTabForm::cScenesTabForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ScenesTabForm"));
    // The safes pages below the title bar too; the role filter page waits
    // for its tab.
    mGlobalSceneSafesForm = new cGlobalSceneSafesForm(*this, this);
    mRoleFilterForm = new cRoleFilterForm(*this, this);
    for (cFormBase *page : {static_cast<cFormBase *>(mGlobalSceneSafesForm), static_cast<cFormBase *>(mRoleFilterForm)})
    {
        page->move(page->x(), cQVTScreenScaling::GetScaledGeometry(0, 30, 790, 560).y());
        AddChildForm(page);
    }
    ShowPage(mGlobalSceneSafesForm);
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
    // Until the scenes pages have their tabs, every scenes state opens the
    // scene manager page, made on first use.
    if (mScenesForm == nullptr)
    {
        mScenesForm = new cScenesForm(*this, cUIManagerHolder::Instance()->GetSceneManagerClient(), this);
        mScenesForm->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 30, 790, 570));
        AddChildForm(mScenesForm);
    }
    ShowPage(mScenesForm);
}

void cScenesTabForm::ShowPage(cFormBase *page)
{
    for (cFormBase *child : ChildForms())
        child->setVisible(child == page);
    UpdateActiveChildAndInform(page);
}
