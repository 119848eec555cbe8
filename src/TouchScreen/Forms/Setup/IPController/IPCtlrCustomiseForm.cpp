#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

namespace IPCtlrCustomiseFormDetail
{
// Where each model's picture sits, before scaling.
const QRect PICTURE_PLACES[cIPCtlrCustomiseForm::NUMBER_OF_PICTURES] = {
    {139, 73, 480, 400}, {84, 68, 590, 410}, {289, 148, 180, 250}, {30, 173, 710, 200}};
} // namespace IPCtlrCustomiseFormDetail

cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                                           cIPCtlrUIManager *manager)
    : cPlainForm(controlData, parent, 770, 502), mVodAzuv(vodazuv),
      mManager(manager != nullptr ? manager : sIPCtlrSideManagers::FromHolder().UI(vodazuv))
{
    setObjectName(QStringLiteral("IPCtlrCustomiseForm"));
    SetHelpName(QStringLiteral("Advanced"));
    for (int type = 0; type < NUMBER_OF_PICTURES; ++type)
    {
        auto *picture = new cIPCtlrAdvancedSetupWidget(mManager, eIPControllerManagerType(type), this);
        const QRect place = IPCtlrCustomiseFormDetail::PICTURE_PLACES[type];
        picture->setGeometry(
            cQVTScreenScaling::GetScaledGeometry(place.x(), place.y(), place.width(), place.height()));
        picture->hide();
        connect(picture, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed, this,
                &cIPCtlrCustomiseForm::SwitchWidgetPressedSlot);
        mPictures[size_t(type)] = picture;
    }
    if (mManager != nullptr)
    {
        mCurrentLayer = mManager->GetState().mScreenLayer;
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrCustomiseForm::SelectedUnitChangedSlot);
        connect(mManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrCustomiseForm::UILayerChangedSlot);
    }
    mKeyEditor = new cIPCtlrSoftKeyAdvancedSetupForm(this, vodazuv, this, mManager);
    mKeyEditor->hide();
    SelectedUnitChangedSlot();
}

cIPCtlrAdvancedSetupWidget *cIPCtlrCustomiseForm::GetPicture(int type) const
{
    return type >= 0 && type < NUMBER_OF_PICTURES ? mPictures[size_t(type)] : nullptr;
}

void cIPCtlrCustomiseForm::SelectedUnitChangedSlot()
{
    if (mManager == nullptr)
        return;
    const int type = int(mManager->GetManagerType());
    if (type == mShownType)
        return;
    mShownType = type;
    for (cIPCtlrAdvancedSetupWidget *picture : mPictures)
    {
        picture->hide();
        picture->ListenToSignals(false);
    }
    if (cIPCtlrAdvancedSetupWidget *picture = GetPicture(type))
    {
        picture->ListenToSignals(true);
        picture->show();
    }
    else
        ERR_TRACE("Invalid Manager type");
}

void cIPCtlrCustomiseForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    mCurrentLayer = LayerIndex;
}

void cIPCtlrCustomiseForm::SwitchWidgetPressedSlot(int Index)
{
    mKeyEditor->SwitchWidgetPressed(mCurrentLayer, UWORD(Index));
    mKeyEditor->Display();
}

void cIPCtlrCustomiseForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    if (cIPCtlrAdvancedSetupWidget *picture = GetPicture(mShownType))
        picture->RefreshControls();
    else
        ERR_TRACE("Invalid Manager type");
}

void cIPCtlrCustomiseForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (mKeyEditor->OwnsPopup(source))
        mKeyEditor->ActionPopupResult(source, result);
}
