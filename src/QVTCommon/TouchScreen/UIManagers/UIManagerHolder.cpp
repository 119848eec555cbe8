#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QMutexLocker>

QMutex cUIManagerHolder::mInstanceMutex;
std::atomic<cUIManagerHolder *> cUIManagerHolder::mInstance{nullptr};

cUIManagerHolder *cUIManagerHolder::Instance()
{
    cUIManagerHolder *holder = mInstance.load(std::memory_order_acquire);
    if (holder != nullptr)
        return holder;
    bool contested = false;
    {
        QMutexLocker lock(&mInstanceMutex);
        holder = mInstance.load(std::memory_order_relaxed);
        if (holder == nullptr)
        {
            holder = new cUIManagerHolder;
            mInstance.store(holder, std::memory_order_release);
        }
        else
        {
            contested = true;
        }
    }
    if (contested)
        ERR_TRACE("UIManagerHolder creation contested. access may NULL");
    return holder;
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder *holder = nullptr;
    {
        QMutexLocker lock(&mInstanceMutex);
        holder = mInstance.exchange(nullptr);
    }
    delete holder;
}

cUIUserProfileManager *cUIManagerHolder::GetUserProfileManager() const
{
    return mUserProfileManager.data();
}

void cUIManagerHolder::SetUserProfileManager(cUIUserProfileManager *manager)
{
    mUserProfileManager = manager;
}

cUIManagerHolder::cUIManagerHolder() : QObject(nullptr) {}

cUIManagerHolder::~cUIManagerHolder() = default;

cUIBankSwitcherManager *cUIManagerHolder::GetBankSwitcherManager() const
{
    return mBankSwitcherManager.data();
}

void cUIManagerHolder::SetBankSwitcherManager(cUIBankSwitcherManager *manager)
{
    mBankSwitcherManager = manager;
}

cChannelManager *cUIManagerHolder::GetChannelManager() const
{
    return mChannelManager.data();
}

void cUIManagerHolder::SetChannelManager(cChannelManager *manager)
{
    mChannelManager = manager;
}

cUICustomRotaryManager *cUIManagerHolder::GetCustomRotaryManager() const
{
    return mCustomRotaryManager.data();
}

void cUIManagerHolder::SetCustomRotaryManager(cUICustomRotaryManager *manager)
{
    mCustomRotaryManager = manager;
}

cSceneManagerIntermediateClient *cUIManagerHolder::GetSceneManagerClient() const
{
    return mSceneManagerClient.data();
}

void cUIManagerHolder::SetSceneManagerClient(cSceneManagerIntermediateClient *client)
{
    mSceneManagerClient = client;
}

cPreferencesManagerClient *cUIManagerHolder::GetPreferencesManagerClient() const
{
    return mPreferencesManagerClient.data();
}

void cUIManagerHolder::SetPreferencesManagerClient(cPreferencesManagerClient *client)
{
    mPreferencesManagerClient = client;
}

cChannel *cUIManagerHolder::GetSelectedChannel() const
{
    return mSelectedChannel.data();
}

void cUIManagerHolder::SetSelectedChannel(cChannel *channel)
{
    if (channel == mSelectedChannel)
        return;
    mSelectedChannel = channel;
    emit ChannelChanged(channel);
}

cChannel *cUIManagerHolder::GetCurrentMixChannel() const
{
    return mMixChannel.data();
}

void cUIManagerHolder::SetCurrentMixChannel(cChannel *channel)
{
    if (channel == mMixChannel)
        return;
    mMixChannel = channel;
    emit MixChannelChanged(channel);
}

cChannel *cUIManagerHolder::GetSpillChannel() const
{
    return mSpillChannel.data();
}

void cUIManagerHolder::SetSpillChannel(cChannel *channel)
{
    if (channel == mSpillChannel)
        return;
    mSpillChannel = channel;
    emit SpillChannelChanged(channel);
}
