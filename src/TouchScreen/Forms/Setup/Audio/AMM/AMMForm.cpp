#include "TouchScreen/Forms/Setup/Audio/AMM/AMMForm.h"

#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"

cAMMForm::cAMMForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("AMMForm"));
    SetHelpName(QStringLiteral("AMM"));
    cAMMImages *images = cAMMImages::Held();
    mTopPanel = new cImageWidget(this);
    mTopPanel->setObjectName(QStringLiteral("AMMTopPanel"));
    if (images != nullptr)
        mTopPanel->SetImage(images->GetTopPanel(), cImageWidget::NATURAL_SIZE);
    mTopPanel->setGeometry(1, 1, 768, 50);
    mInputAssignSwitch = new cSwitchWidget(mTopPanel);
    mInputAssignSwitch->setObjectName(QStringLiteral("InputAssignSwitch"));
    if (images != nullptr)
        mInputAssignSwitch->SetSwitchImages(images->GetAssignSwitch());
    mInputAssignSwitch->SetMomentary(true);
    mInputAssignSwitch->setGeometry(548, 10, 100, 30);
    cQVTScreenScaling::ScaleWidgetUIChildren(mTopPanel);
    cQVTScreenScaling::ScaleWidget(mTopPanel);
    connect(mInputAssignSwitch, &cSwitchWidget::Released, this, &cAMMForm::InputAssignPressed);
}

cAMMForm::~cAMMForm()
{
    if (mInputAssignForm != nullptr)
        mInputAssignForm->deleteLater();
}

void cAMMForm::InputAssignPressed()
{
    if (mInputAssignForm == nullptr)
    {
        mInputAssignForm = new cAMMInputAssignForm(this);
        AddChildForm(mInputAssignForm);
        connect(mInputAssignForm, &cAMMInputAssignForm::AboutToClose, this, &cAMMForm::InputAssignClosing);
    }
    mInputAssignForm->Display();
    mInputAssignShown = true;
}

void cAMMForm::InputAssignClosing()
{
    mInputAssignShown = false;
}

void cAMMForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    if (mInputAssignShown && mInputAssignForm != nullptr)
        mInputAssignForm->Display();
}

void cAMMForm::AboutToHideForm()
{
    cPlainForm::AboutToHideForm();
    if (mInputAssignShown && mInputAssignForm != nullptr)
        mInputAssignForm->Close();
}
