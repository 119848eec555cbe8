// Decides whether a show recall may go ahead and, in editor mode, exchanges
// that decision with the connected unit. What the rest of the program reads:
// whether editor mode is on and with which unit, whether the activation
// exchange with the unit is still owed, and whether an accepted recall is in
// progress. GUI thread.
#pragma once

#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"

#include <string>

class cShowRecallActivationManager
{
public:
    cShowRecallActivationManager() = default;
    virtual ~cShowRecallActivationManager() = default;
    cShowRecallActivationManager(const cShowRecallActivationManager &) = delete;
    cShowRecallActivationManager &operator=(const cShowRecallActivationManager &) = delete;

    // Enters (with the unit's name prefix) or leaves editor mode. Entering
    // as master owes the unit the activation exchange.
    virtual void SetEditorMode(bool on, const char *remotePrefix, bool localIsMaster)
    {
        mEditorMode = on;
        mRemotePrefix = on && remotePrefix != nullptr ? remotePrefix : "";
        mActivationPending = on && localIsMaster;
    }

    bool IsEditorMode() const { return mEditorMode; }
    const std::string &GetRemotePrefix() const { return mRemotePrefix; }
    bool IsActivationPending() const { return mActivationPending; }
    bool IsRecallInProgress() const { return mRecallInProgress; }

    // The busy status manager a recall waits for; null when there is none.
    void SetSystemBusyStatusManager(const cSystemBusyStatusManager *manager) { mSystemBusyStatusManager = manager; }
    // True while any unit, the manual busy time or the local node is busy.
    // Dispatch thread.
    bool IsSystemBusy() const { return mSystemBusyStatusManager != nullptr && mSystemBusyStatusManager->IsAnyBusy(); }

protected:
    bool mEditorMode = false;
    std::string mRemotePrefix;
    bool mActivationPending = false;
    bool mRecallInProgress = false;
    const cSystemBusyStatusManager *mSystemBusyStatusManager = nullptr;
};
