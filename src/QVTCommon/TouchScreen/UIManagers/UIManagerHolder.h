// The one holder of the touch screens' UI managers and clients of the
// current pass: the user profile mirror, the show-manager client, the busy
// status client, the channel-select listener, the option card manager, the
// channel model's managers, the scene and preferences clients, the socket
// manager, the virtual sound-check range, the source selector manager and
// the custom I/O name mirror; and the
// selected channel, mix and spill channel, announced when they change.
// Each is null while the user interface does not have it; readers treat a
// null user profile manager as "everything permitted". The holder does not
// own them: the builders of the user interface do.
#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <atomic>

class cChannel;
class cChannelManager;
class cPreferencesManagerClient;
class cRoutingManager;
class cSceneManagerIntermediateClient;
class cShowManagerClient;
class cSocketManager;
class cSocketProxyManager;
class cSourceSelectorManager;
class cUIIOCustomNameManager;
class cUIBankSwitcherManager;
class cUICustomRotaryManager;
class cSystemBusyStatusClient;
class cUIChannelSelectListener;
class cUIOptionCardManager;
class cUIUserProfileManager;
class cVirtualSoundCheckRange;

class cUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    cUIManagerHolder(const cUIManagerHolder &) = delete;
    cUIManagerHolder &operator=(const cUIManagerHolder &) = delete;

    // Any thread: created under a mutex on first use.
    static cUIManagerHolder *Instance();
    // Shutdown, when no thread can still read the holder.
    static void DeleteInstance();

    // GUI thread. Null until set.
    cUIUserProfileManager *GetUserProfileManager() const;
    void SetUserProfileManager(cUIUserProfileManager *manager);
    cShowManagerClient *GetShowManagerClient() const { return mShowManagerClient; }
    void SetShowManagerClient(cShowManagerClient *client) { mShowManagerClient = client; }
    cSystemBusyStatusClient *GetSystemBusyStatusClient() const { return mSystemBusyStatusClient; }
    void SetSystemBusyStatusClient(cSystemBusyStatusClient *client) { mSystemBusyStatusClient = client; }
    cUIChannelSelectListener *GetChannelSelectListener() const { return mChannelSelectListener; }
    void SetChannelSelectListener(cUIChannelSelectListener *listener) { mChannelSelectListener = listener; }
    cUIOptionCardManager *GetOptionCardManager() const { return mOptionCardManager; }
    void SetOptionCardManager(cUIOptionCardManager *manager) { mOptionCardManager = manager; }
    cUIBankSwitcherManager *GetBankSwitcherManager() const;
    void SetBankSwitcherManager(cUIBankSwitcherManager *manager);
    cChannelManager *GetChannelManager() const;
    void SetChannelManager(cChannelManager *manager);
    cUICustomRotaryManager *GetCustomRotaryManager() const;
    void SetCustomRotaryManager(cUICustomRotaryManager *manager);
    cSceneManagerIntermediateClient *GetSceneManagerClient() const;
    void SetSceneManagerClient(cSceneManagerIntermediateClient *client);
    cPreferencesManagerClient *GetPreferencesManagerClient() const;
    void SetPreferencesManagerClient(cPreferencesManagerClient *client);
    cRoutingManager *GetRoutingManager() const { return mRoutingManager; }
    void SetRoutingManager(cRoutingManager *manager) { mRoutingManager = manager; }
    cSocketManager *GetSocketManager() const { return mSocketManager; }
    void SetSocketManager(cSocketManager *manager) { mSocketManager = manager; }
    cSocketProxyManager *GetSocketProxyManager() const { return mSocketProxyManager; }
    void SetSocketProxyManager(cSocketProxyManager *manager) { mSocketProxyManager = manager; }
    cVirtualSoundCheckRange *GetVirtualSoundCheckRange() const { return mVirtualSoundCheckRange; }
    void SetVirtualSoundCheckRange(cVirtualSoundCheckRange *range) { mVirtualSoundCheckRange = range; }
    cSourceSelectorManager *GetSourceSelectorManager() const { return mSourceSelectorManager; }
    void SetSourceSelectorManager(cSourceSelectorManager *manager) { mSourceSelectorManager = manager; }
    cUIIOCustomNameManager *GetIOCustomNameManager() const { return mIOCustomNameManager; }
    void SetIOCustomNameManager(cUIIOCustomNameManager *manager) { mIOCustomNameManager = manager; }

    // The selected channel, the selected mix and the spilt channel; each
    // setter announces a change.
    cChannel *GetSelectedChannel() const;
    void SetSelectedChannel(cChannel *channel);
    cChannel *GetCurrentMixChannel() const;
    void SetCurrentMixChannel(cChannel *channel);
    cChannel *GetSpillChannel() const;
    void SetSpillChannel(cChannel *channel);

signals:
    void ChannelChanged(cChannel *channel);
    void MixChannelChanged(cChannel *channel);
    void SpillChannelChanged(cChannel *channel);
    void MixerConfigurationChanged(bool changed);
    // Declared for starting the GUI test object map.
    void CreateSquishObjectMap();

private:
    cUIManagerHolder();
    ~cUIManagerHolder() override;

    QPointer<cUIUserProfileManager> mUserProfileManager;
    cShowManagerClient *mShowManagerClient = nullptr;
    cSystemBusyStatusClient *mSystemBusyStatusClient = nullptr;
    cUIChannelSelectListener *mChannelSelectListener = nullptr;
    cUIOptionCardManager *mOptionCardManager = nullptr;
    QPointer<cUIBankSwitcherManager> mBankSwitcherManager;
    QPointer<cChannelManager> mChannelManager;
    QPointer<cUICustomRotaryManager> mCustomRotaryManager;
    QPointer<cSceneManagerIntermediateClient> mSceneManagerClient;
    QPointer<cPreferencesManagerClient> mPreferencesManagerClient;
    cRoutingManager *mRoutingManager = nullptr;
    cSocketManager *mSocketManager = nullptr;
    cSocketProxyManager *mSocketProxyManager = nullptr;
    cVirtualSoundCheckRange *mVirtualSoundCheckRange = nullptr;
    cSourceSelectorManager *mSourceSelectorManager = nullptr;
    cUIIOCustomNameManager *mIOCustomNameManager = nullptr;
    QPointer<cChannel> mSelectedChannel;
    QPointer<cChannel> mMixChannel;
    QPointer<cChannel> mSpillChannel;

    static QMutex mInstanceMutex;
    static std::atomic<cUIManagerHolder *> mInstance; // written under mInstanceMutex
};
