/*
 * Offers a layer number to choose and reports the choice as a zero-based index. The number of
 * layers comes from the UI manager, at construction, on its signal and on Reset, and each time
 * Fill rebuilds the list from it and goes back to the first entry. A change of the list's
 * selection is passed on as FormControlsChanged, and a driver wrapper exposes the same list to
 * outside controllers.
 */
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPCtlrDeviceManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace LayerSelectSubFormDetail
{
// Null when there is no holder; the form then keeps its default of one layer.
cIPCtlrUIManager *SideManager(bool vodAzuv)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
        return nullptr;
    return vodAzuv ? holder->GetVodAzuvIPCtlrUIManager() : holder->GetSurfaceIPCtlrUIManager();
}
} // namespace LayerSelectSubFormDetail

cLayerSelectSubForm::cLayerSelectSubForm(cFormBase *parentForm, bool vodAzuv, QWidget *parent,
                                         cIPCtlrUIManager *manager)
    : QWidget(parent), cControlData(*parentForm), mParentForm(parentForm), mVodAzuv(vodAzuv),
      mManager(manager != nullptr ? manager : LayerSelectSubFormDetail::SideManager(vodAzuv))
{
    namespace P = IPCtlrDeviceManagerProtocol;
    setObjectName(QStringLiteral("cLayerSelectSubForm"));
    resize(WIDTH, HEIGHT);
    if (mManager != nullptr)
        mNumberOfLayers = mManager->GetNumberOfLayers();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mList = new cListSelectionWidget(*this, this);
    mList->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mList->setFixedSize(120, 35);
    mLayerComponent = new cLabeledComponent(this);
    mLayerComponent->Init(tr("Layer"), fonts->mLabelStyle, mList, 2, LABEL_ALIGNMENT_ABOVE);
    mLayerComponent->setObjectName(QStringLiteral("mLayerComponent"));
    mLayerComponent->setGeometry(10, 30, 120, 60);
    // Filled before the list's signal is connected, so the first filling does not raise
    // FormControlsChanged.
    Fill();
    {
        cSyscallPollLocker lock;
        mDriver = new cListboxControlDriverWrapper(
            mList->GetUserControl(),
            ApplyPrefix(GetTouchScreenType(), mVodAzuv ? P::RACK_LAYER_SELECT_NAME : P::SURFACE_LAYER_SELECT_NAME),
            GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    }
    connect(mList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLayerSelectSubForm::LayerNumberSelectionChanged);
    if (mManager != nullptr)
        connect(mManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cLayerSelectSubForm::NumberOfLayersChanged);
}

cLayerSelectSubForm::~cLayerSelectSubForm()
{
    // The driver goes under the poll lock, as it was made; if the list box already took it along,
    // the pointer is null and the delete does nothing.
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cLayerSelectSubForm::Fill()
{
    mList->RemoveAllItems();
    // Entry text is index plus one: three layers give "1", "2" and "3" at indexes 0 to 2. Zero
    // layers leave the list empty.
    for (int layer = 1; layer <= int(mNumberOfLayers); ++layer)
        mList->AddItem(QString::number(layer), false);
    mList->UpdateList();
    mList->SetCurrentIndex(0);
}

void cLayerSelectSubForm::NumberOfLayersChanged(UBYTE NumberOfLayers)
{
    mNumberOfLayers = NumberOfLayers;
    Fill();
}

// Drops the user's choice as well, since Fill selects the first layer.
void cLayerSelectSubForm::Reset()
{
    if (mManager != nullptr)
        mNumberOfLayers = mManager->GetNumberOfLayers();
    Fill();
}

void cLayerSelectSubForm::LayerNumberSelectionChanged(int)
{
    emit FormControlsChanged();
}

// Zero-based: the entry shown as "3" gives 2.
UBYTE cLayerSelectSubForm::GetSelectedLayerIndex() const
{
    return UBYTE(mList->CurrentIndex());
}

void cLayerSelectSubForm::SetSelectedLayerIndex(UBYTE index)
{
    mList->SetCurrentIndex(int(index));
}
