// Keeps both role managers in a show: the rack's "Role Manager" (its five
// role profiles) and the surface's "Surface Role Manager" (the active role),
// each status in a status-text file of the "RoleManager" folder. One seek
// object finds the rack's manager first, then the surface's. A recall sends
// the surface's file first, then the rack's unless the recall is partial.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QString>

#include <string>

class cRoleManagerArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_GET_RACK = 1,
        STATE_GET_SURFACE = 2,
        STATE_RESTORE_RACK = 3,
        STATE_RESTORE_SURFACE = 4
    };

    // `partialRecall` is the show file manager's flag for the recall in
    // progress; it must outlive this restorer.
    cRoleManagerArchiverRestorer(const bool &partialRecall, const std::string &rackPrefix);

    // IsFound() once both role managers are found.
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    bool GetArchiveComplete() const override { return mState == STATE_IDLE; }
    bool IsPartialRecallMember() const override { return true; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;

private:
    struct sTarget
    {
        bool mFound = false;
        UWORD mConnectionId = 0;
        UWORD mHandle = 0;
    };

    void GetStatus();
    void ArchiveStatus(const cJTNetMessage &message, const QString &fileName);
    void RestoreStatus();
    void SendTo(const sTarget &target, UWORD method, const QByteArray &payload);

    const bool &mPartialRecall;
    QDir mShowFolder;
    sTarget mRack;
    sTarget mSurface;
    eState mState = STATE_IDLE;
};
