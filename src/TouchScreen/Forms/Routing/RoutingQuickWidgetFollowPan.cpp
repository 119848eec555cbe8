// The follow-main-pan part of the routing screen's back end: the list's
// items as the dialog edits them, what the edit would change, and applying
// or discarding it.
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

QObject *cRoutingQuickWidget::followPanSettings() const
{
    return mFollowPanModel;
}

// A missing or mono channel gives false whatever its type. A stereo channel qualifies as a matrix,
// an FX send or an aux; any other stereo channel does not.
bool cRoutingQuickWidget::currentChannelHasFollowPanAbility() const
{
    if (mCurrentChannel == nullptr || !mCurrentChannel->IsStereo())
        return false;
    return mCurrentChannel->IsMatrix() || mCurrentChannel->IsFXSend() || mCurrentChannel->IsAux();
}

// Replaces the items with the settings object's present list. Edits not yet applied are lost,
// since the old items are deleted and the baseline is taken from the new ones.
void cRoutingQuickWidget::RepopulateFollowPanSettings()
{
    if (mFollowPanModel == nullptr)
        mFollowPanModel = new QQmlObjectListModel<cFollowPanSetting>(this);
    // The pointers are copied out first because clear() empties the model. Deleting comes after
    // the clear, so the model never lists a deleted item.
    const QList<cFollowPanSetting *> old = mFollowPanModel->toList();
    mFollowPanModel->clear();
    qDeleteAll(old);

    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    QList<cFollowPanSetting *> items;
    for (const sFollowPanSetting &setting : mFollowPanObject->GetFollowPanSettings())
    {
        // A mix this model has no channel for keeps its key, so that an
        // apply still sends the whole list.
        cChannel *channel = channels != nullptr ? channels->GetChannel(setting.mChannelStripKey) : nullptr;
        auto *item = new cFollowPanSetting(this, channel, setting.mFollow, setting.mInvert, setting.mChannelStripKey);
        connect(item, &cFollowPanSetting::followChanged, this, &cRoutingQuickWidget::UpdateFollowPanSettingsFlags);
        connect(item, &cFollowPanSetting::invertChanged, this, &cRoutingQuickWidget::UpdateFollowPanSettingsFlags);
        items.append(item);
    }
    mFollowPanModel->append(items);

    // Must come after the append, because it reads the baseline from the model. Taken earlier, it
    // would be empty and the sizes would not match.
    FollowPanSettingsResetOriginal();
    SetFlag(mFollowPanDirty, false, &cRoutingQuickWidget::followPanSettingsDirtyChanged);
    SetCurrentChannelPanIndicators();
    emit followPanSettingsUpdated();
}

void cRoutingQuickWidget::FollowPanSettingsResetOriginal()
{
    mAppliedFollowPan.clear();
    if (mFollowPanModel != nullptr)
        for (const cFollowPanSetting *item : mFollowPanModel->toList())
            mAppliedFollowPan.append({item->follow(), item->invert()});
    // Every item now equals its baseline, so this clears dirty and destructive and brings the
    // toggle states up to date.
    UpdateFollowPanSettingsFlags();
}

void cRoutingQuickWidget::UpdateFollowPanSettingsFlags()
{
    const QList<cFollowPanSetting *> items =
        mFollowPanModel != nullptr ? mFollowPanModel->toList() : QList<cFollowPanSetting *>();
    // The loop uses one index for both lists, so unequal sizes would compare the wrong entries or
    // read past the end. The flags then keep their last values.
    if (items.size() != mAppliedFollowPan.size())
    {
        ERR_TRACE("Lists not the same size");
        return;
    }
    bool dirty = false;
    bool destructive = false;
    bool allFollow = true;
    bool allInvert = true;
    // Example: applied follow values are on, off with no invert, and the second item is switched
    // on. Then dirty and destructive are true, allFollow is true and mAllFollowOnState becomes
    // false. Switching the first off instead gives dirty without destructive.
    for (int i = 0; i < items.size(); ++i)
    {
        const cFollowPanSetting *item = items.at(i);
        const QPair<bool, bool> &applied = mAppliedFollowPan.at(i);
        const bool followChanged = item->follow() != applied.first;
        const bool invertChanged = item->invert() != applied.second;
        dirty = dirty || followChanged || invertChanged;
        // Turning follow off leaves the pans as they are.
        destructive = destructive || (item->follow() && (followChanged || invertChanged));
        allFollow = allFollow && item->follow();
        allInvert = allInvert && item->invert();
    }
    SetFlag(mFollowPanDirty, dirty, &cRoutingQuickWidget::followPanSettingsDirtyChanged);
    SetFlag(mFollowPanDestructive, destructive, &cRoutingQuickWidget::followPanSettingsDestructiveChangeChanged);
    SetFlag(mAllFollowOnState, !allFollow, &cRoutingQuickWidget::followPanSettingsAllFollowOnStateChanged);
    SetFlag(mAllInvertOnState, !allInvert, &cRoutingQuickWidget::followPanSettingsAllInvertOnStateChanged);
}

void cRoutingQuickWidget::followPanSettingsToggleAllFollow()
{
    if (mFollowPanModel == nullptr)
        return;
    // Copied because each setFollow can update the member through the item's signal. With three
    // items following, the value is false; once the first is off the member turns true, and
    // reading it again would leave the other two on.
    const bool follow = mAllFollowOnState;
    for (cFollowPanSetting *item : mFollowPanModel->toList())
        item->setFollow(follow);
}

void cRoutingQuickWidget::followPanSettingsToggleAllInvert()
{
    if (mFollowPanModel == nullptr)
        return;
    // Copied for the same reason as in the follow toggle.
    const bool invert = mAllInvertOnState;
    for (cFollowPanSetting *item : mFollowPanModel->toList())
        item->setInvert(invert);
}

// Puts the baseline back item by item. The items' signals recompute the flags on the way, so dirty
// ends false without being set here.
void cRoutingQuickWidget::followPanSettingsDiscard()
{
    const QList<cFollowPanSetting *> items =
        mFollowPanModel != nullptr ? mFollowPanModel->toList() : QList<cFollowPanSetting *>();
    if (items.size() != mAppliedFollowPan.size())
    {
        ERR_TRACE("Lists not the same size");
        return;
    }
    // Copied: each change re-runs the flag update over the applied values.
    const QList<QPair<bool, bool>> applied = mAppliedFollowPan;
    for (int i = 0; i < items.size(); ++i)
    {
        items.at(i)->setFollow(applied.at(i).first);
        items.at(i)->setInvert(applied.at(i).second);
    }
}

void cRoutingQuickWidget::followPanSettingsApply()
{
    cFollowPanSettingsBase::tFollowPanSettings settings;
    if (mFollowPanModel != nullptr)
        for (const cFollowPanSetting *item : mFollowPanModel->toList())
            settings.push_back(sFollowPanSetting{item->GetChannelStripKey(), item->follow(), item->invert()});
    // The whole list is sent, including unchanged items. The baseline is then taken from the items
    // at once, so a later discard returns to these values.
    mFollowPanObject->SetSettings(settings);
    FollowPanSettingsResetOriginal();
    SetCurrentChannelPanIndicators();
    emit followPanSettingsUpdated();
}

const cFollowPanSetting *cRoutingQuickWidget::SettingFor(const cChannel *channel) const
{
    if (channel == nullptr || mFollowPanModel == nullptr)
        return nullptr;
    // Compares keys and not channel pointers, since an item may have no channel. The first match
    // is taken.
    for (const cFollowPanSetting *item : mFollowPanModel->toList())
        if (item->GetChannelStripKey() == channel->GetChannelStripKey())
            return item;
    return nullptr;
}

// A channel with no entry in the list, or no current channel, turns both indicators off.
void cRoutingQuickWidget::SetCurrentChannelPanIndicators()
{
    const cFollowPanSetting *item = SettingFor(mCurrentChannel);
    SetFlag(mCurrentFollowPan, item != nullptr && item->follow(), &cRoutingQuickWidget::currentChannelFollowPanChanged);
    SetFlag(mCurrentInvertPan, item != nullptr && item->invert(), &cRoutingQuickWidget::currentChannelInvertPanChanged);
}

// Reads the item itself, so while the dialog is being edited it gives the edited value, not the
// applied one.
bool cRoutingQuickWidget::isFollowMainPanOn(cRoutingSendData *entry) const
{
    if (entry == nullptr)
        return false;
    const cFollowPanSetting *item = SettingFor(entry->GetChannel());
    return item != nullptr && item->follow();
}

void cRoutingQuickWidget::showPanChangeNotAllowedNotification()
{
    cNotificationPopupProxy *proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
    if (proxy == nullptr)
    {
        ERR_TRACE("No notification popup proxy: \"%s\" not shown",
                  qPrintable(cNotificationPopupText::GetText(NOTIFICATION_TEXT_PAN_FOLLOWS_MAIN)));
        return;
    }
    emit proxy->NewTimedPopup(cNotificationPopupText::GetText(NOTIFICATION_TEXT_PAN_FOLLOWS_MAIN),
                              PAN_NOT_ALLOWED_POPUP_MS, PAN_NOT_ALLOWED_POPUP_ID);
}
