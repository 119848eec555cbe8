#include "TouchScreen/Forms/Processing/DynamicsInsertForm.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/PravelControlForm.h"

cDynamicsInsertForm::cDynamicsInsertForm(cFormBase *parentForm) : cFXPanelForm(parentForm)
{
    mLogo = new cImageWidget(GetPanel());
    mLogo->setObjectName(QStringLiteral("Kiv6 Logo"));
    mLogo->move(cQVTScreenScaling::GetScaledGeometry(20, 50, 1, 1).topLeft());
    auto *images = cUIManagerHolder::Instance()->GetHeld<cDynamicsImages>(cUIManagerHolder::HELD_DYNAMICS_IMAGES);
    if (images != nullptr)
        mLogo->SetImage(images->GetKiv6Logo(), cImageWidget::FIXED_TO_IMAGE);
    mUnitLabel = new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mLabelStyle, GetPanel());
    mUnitLabel->setObjectName(QStringLiteral("Kiv6 Unit"));
    mUnitLabel->setGeometry(cQVTScreenScaling::GetScaledGeometry(90, 55, 300, 30));
}

void cDynamicsInsertForm::CreateComponents(cChannel::eInsertPoint point, const char *name,
                                           cDynamicsUnitClient *unit, cChannel *channel)
{
    mPoint = point;
    mName = name != nullptr ? name : "";
    setObjectName(QStringLiteral("%1 Dynamics Insert").arg(QLatin1String(name != nullptr ? name : "")));
    SetPanelTitle(QStringLiteral("Kiv6"));
    SetDynamicsUnit(unit, channel);
}

void cDynamicsInsertForm::SetDynamicsUnit(cDynamicsUnitClient *unit, cChannel *channel)
{
    mUnit = unit;
    mChannel = channel;
    if (unit == nullptr)
        mUnitLabel->SetText(QString());
    else if (channel != nullptr && channel->IsStereo())
        mUnitLabel->SetText(QStringLiteral("Kiv6: %1/%2").arg(unit->GetUnitNumber() + 1).arg(unit->GetUnitNumber() + 2));
    else
        mUnitLabel->SetText(QStringLiteral("Kiv6: %1").arg(unit->GetUnitNumber() + 1));

    cPravelControlForm *form = nullptr;
    if (unit != nullptr)
    {
        auto found = mControlForms.find(unit);
        if (found == mControlForms.end())
        {
            form = new cPravelControlForm(mName.c_str(), this, unit, channel != nullptr && channel->IsStereo());
            form->move(0, 0);
            AddChildForm(form);
            found = mControlForms.emplace(unit, form).first;
        }
        form = found->second;
        form->SetDynamicsUnitStereo(channel != nullptr && channel->IsStereo());
    }
    if (mShownForm != nullptr && mShownForm != form)
    {
        if (mShownForm->IsShown())
            mShownForm->AboutToHideForm();
        mShownForm->hide();
    }
    mShownForm = form;
    if (form != nullptr)
    {
        if (IsShown() && !form->IsShown())
            form->AboutToShowForm();
        form->show();
        form->raise();
    }
}

cPravelControlForm *cDynamicsInsertForm::GetControlFormOf(cDynamicsUnitClient *unit) const
{
    const auto found = mControlForms.find(unit);
    return found != mControlForms.end() ? found->second : nullptr;
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelCanShow()
{
    mLibraryPanelCanShow = true;
    if (mShownForm != nullptr)
        mShownForm->SetDynamicsLibraryPanelCanShow();
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelMustHide()
{
    mLibraryPanelCanShow = false;
    if (mShownForm != nullptr)
        mShownForm->SetDynamicsLibraryPanelMustHide();
}
