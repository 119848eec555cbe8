// What the remote connection asks of the show-recall activation: editor
// mode on or off with the connected unit, whether the activation exchange
// with the unit is still owed, and whether an accepted recall is in
// progress. This base keeps plain flags (a stand-in for a program without
// the net object); cShowRecallActivationManager answers from its own state.
// GUI thread.
#pragma once

#include <string>

class cShowRecallActivationControl
{
public:
    cShowRecallActivationControl() = default;
    virtual ~cShowRecallActivationControl() = default;
    cShowRecallActivationControl(const cShowRecallActivationControl &) = delete;
    cShowRecallActivationControl &operator=(const cShowRecallActivationControl &) = delete;

    // Enters (with the unit's name prefix) or leaves editor mode. Entering
    // as master owes the unit the activation exchange.
    virtual void SetEditorMode(bool on, const char *remotePrefix, bool localIsMaster)
    {
        mEditorMode = on;
        mRemotePrefix = on && remotePrefix != nullptr ? remotePrefix : "";
        mActivationPending = on && localIsMaster;
    }

    virtual bool IsEditorMode() const { return mEditorMode; }
    const std::string &GetRemotePrefix() const { return mRemotePrefix; }
    virtual bool IsActivationPending() const { return mActivationPending; }
    virtual bool IsRecallInProgress() const { return mRecallInProgress; }

protected:
    bool mEditorMode = false;
    std::string mRemotePrefix;
    bool mActivationPending = false;
    bool mRecallInProgress = false;
};
