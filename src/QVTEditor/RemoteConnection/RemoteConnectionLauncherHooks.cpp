/*
 * Fills the launcher's hooks with functions that reach the remote connection manager through a
 * plain QObject pointer. The first creates the manager as a child of the given parent, which
 * thereby owns it. The others cast the pointer back with qobject_cast, which gives null for a null
 * pointer or an object of another class, and in that case they do nothing.
 */
#include "QVTEditor/RemoteConnection/RemoteConnectionLauncherHooks.h"

#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

void AddRemoteConnectionLauncherHooks(cApplicationLauncher::sHooks &hooks)
{
    hooks.mCreateRemoteConnectionManager = [](QObject *parent) -> QObject * {
        return new cRemoteConnectionManager(parent);
    };
    hooks.mConnectNetworkConnectionSignals = [](QObject *manager) {
        if (auto *remote = qobject_cast<cRemoteConnectionManager *>(manager))
            remote->ConnectNetworkConnectionSignals();
    };
    hooks.mSetShowRecallActivationManager = [](QObject *manager, cShowRecallActivationControl *activation) {
        if (auto *remote = qobject_cast<cRemoteConnectionManager *>(manager))
            remote->SetShowRecallActivationManager(activation);
    };
    // A restart keeps the attempt (its timers and state) for the next pass.
    hooks.mEndRemoteConnection = [](QObject *manager, bool restarting) {
        auto *remote = qobject_cast<cRemoteConnectionManager *>(manager);
        if (remote == nullptr)
            return;
        if (restarting)
            remote->DeleteNetObjects();
        else
            remote->ClearupConnectionObjects();
    };
}
