// The one holder of the touch screens' UI managers and clients of the
// current pass: the user profile mirror, the show-manager client, the busy
// status client, the channel-select listener and the option card manager.
// Each is null while the user interface does not have it; readers treat a
// null user profile manager as "everything permitted". The holder does not
// own them: the builders of the user interface do.
#pragma once

#include <QMutex>
#include <QPointer>

#include <atomic>

class cShowManagerClient;
class cSystemBusyStatusClient;
class cUIChannelSelectListener;
class cUIOptionCardManager;
class cUIUserProfileManager;

class cUIManagerHolder
{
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

private:
    cUIManagerHolder() = default;
    ~cUIManagerHolder() = default;

    QPointer<cUIUserProfileManager> mUserProfileManager;
    cShowManagerClient *mShowManagerClient = nullptr;
    cSystemBusyStatusClient *mSystemBusyStatusClient = nullptr;
    cUIChannelSelectListener *mChannelSelectListener = nullptr;
    cUIOptionCardManager *mOptionCardManager = nullptr;

    static QMutex mInstanceMutex;
    static std::atomic<cUIManagerHolder *> mInstance; // written under mInstanceMutex
};
