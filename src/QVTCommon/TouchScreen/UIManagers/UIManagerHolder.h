// The holder of the user interface's managers and clients of the current
// pass: the user profile mirror, the show-manager client, the busy status
// client, the channel-select listener and the option card manager. Each is
// null while the user interface does not have it. One holder at most
// exists; Instance() is null before it is made and after it is gone.
// GUI thread.
#pragma once

class cShowManagerClient;
class cSystemBusyStatusClient;
class cUIChannelSelectListener;
class cUIOptionCardManager;
class cUIUserProfileManager;

class cUIManagerHolder
{
public:
    cUIManagerHolder();
    ~cUIManagerHolder();
    cUIManagerHolder(const cUIManagerHolder &) = delete;
    cUIManagerHolder &operator=(const cUIManagerHolder &) = delete;

    static cUIManagerHolder *Instance();

    // Not owned: the builders of the user interface own them.
    cUIUserProfileManager *mUserProfileManager = nullptr;
    cShowManagerClient *mShowManagerClient = nullptr;
    cSystemBusyStatusClient *mSystemBusyStatusClient = nullptr;
    cUIChannelSelectListener *mChannelSelectListener = nullptr;
    cUIOptionCardManager *mOptionCardManager = nullptr;
};
