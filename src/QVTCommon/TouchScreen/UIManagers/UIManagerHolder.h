// The one holder of the touch screens' UI managers. Its user profile
// manager is null until the UI managers are made after the rack's first
// enquiry; readers treat a null manager as "everything permitted".
#pragma once

#include <QMutex>
#include <QPointer>

#include <atomic>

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

    // GUI thread. Null until set; the holder does not own it.
    cUIUserProfileManager *GetUserProfileManager() const;
    void SetUserProfileManager(cUIUserProfileManager *manager);

private:
    cUIManagerHolder() = default;
    ~cUIManagerHolder() = default;

    QPointer<cUIUserProfileManager> mUserProfileManager;

    static QMutex mInstanceMutex;
    static std::atomic<cUIManagerHolder *> mInstance; // written under mInstanceMutex
};
