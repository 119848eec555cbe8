/*
 * Lays out the slots in a grid and keeps them in step with the selector model. Each slot is
 * created once and stays at its entry number; a change of selector or of the current selector's
 * sources only hands it a new key. The framework holds each slot both as source and as receiver,
 * until the destructor withdraws them.
 */
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropReceiver.h"

namespace SourceSelectDropWidgetDetail
{
// The steps exceed the slot's 100 by 40 by 8 each way, which is the gap between slots.
constexpr int ORIGIN = 10;
constexpr int X_STEP = 108;
constexpr int Y_STEP = 48;
} // namespace SourceSelectDropWidgetDetail

cSourceSelectDropWidget::cSourceSelectDropWidget(cDragAndDropFramework *framework, cSourceSelectorManager *manager,
                                                 UBYTE selector, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mFramework(framework), mManager(manager), mSelector(selector)
{
    using namespace SourceSelectDropWidgetDetail;
    setObjectName(QStringLiteral("SourceSelectDropWidget"));
    for (int index = 0; index < NUMBER_OF_SLOTS; ++index)
    {
        const sChannelStripKey key = mManager != nullptr ? mManager->GetSourceChannelStripKey(mSelector, index)
                                                         : UNUSED_CHANNEL_KEY;
        auto *slot = new cSourceSelectDropReceiver(this, UBYTE(index), mSelector, key, SLOT_WIDTH, SLOT_HEIGHT,
                                                   controlData, this);
        slot->SetDynamicName(QStringLiteral("SourceSelectDropReceiver"), UBYTE(index));
        // Slot 7 is in column 2 of row 1, at x = 10 + 108 * 2 = 226 and y = 10 + 48 = 58.
        slot->move(ORIGIN + X_STEP * (index % SLOTS_PER_ROW), ORIGIN + Y_STEP * (index / SLOTS_PER_ROW));
        mSlots[size_t(index)] = slot;
        if (mFramework != nullptr)
        {
            mFramework->RegisterSource(slot);
            mFramework->RegisterReceiver(slot);
        }
    }
    if (mManager != nullptr)
        connect(mManager, &cSourceSelectorManager::SourcesChanged, this, &cSourceSelectDropWidget::SourcesChanged);
}

cSourceSelectDropWidget::~cSourceSelectDropWidget()
{
    // The slots are child widgets, deleted only later by the QWidget destructor, so the pointers
    // still hold here. The framework must still exist at this point.
    if (mFramework != nullptr)
        for (cSourceSelectDropReceiver *slot : mSlots)
        {
            mFramework->UnRegisterSource(slot);
            mFramework->UnRegisterReceiver(slot);
        }
}

cSourceSelectDropReceiver *cSourceSelectDropWidget::GetSlot(int index) const
{
    return index >= 0 && index < NUMBER_OF_SLOTS ? mSlots[size_t(index)] : nullptr;
}

void cSourceSelectDropWidget::Reload(bool force)
{
    for (int index = 0; index < NUMBER_OF_SLOTS; ++index)
    {
        const sChannelStripKey key = mManager != nullptr ? mManager->GetSourceChannelStripKey(mSelector, index)
                                                         : UNUSED_CHANNEL_KEY;
        mSlots[size_t(index)]->ResetSourceChannel(mSelector, key, force);
    }
}

void cSourceSelectDropWidget::SourcesChanged(UBYTE SourceSelectorNumber)
{
    // Changes to other selectors can be passed over, because switching to one reads all its
    // entries afresh.
    if (SourceSelectorNumber == mSelector)
        Reload(false);
}

void cSourceSelectDropWidget::SetCurrentSourceSelector(UBYTE selector)
{
    if (selector == mSelector)
        return;
    // Must be set before Reload, which reads the keys of mSelector.
    mSelector = selector;
    Reload(false);
}
