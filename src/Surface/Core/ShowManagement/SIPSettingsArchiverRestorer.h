// Keeps the solo-in-place safe flags of one rack mixer in a show, in the
// status-text file form, fetched and set with the mixer's own SIP methods.
// One instance per mixer: input, mix and FX return. A partial recall leaves
// the flags alone.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QString>

#include <string>

enum eSIPArchiverRestorerTarget : int
{
    SIP_TARGET_INPUT = 0,
    SIP_TARGET_MIX = 1,
    SIP_TARGET_FX_RETURN = 2
};

class cSIPSettingsArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    cSIPSettingsArchiverRestorer(eSIPArchiverRestorerTarget target, const std::string &rackPrefix);

    // Per target; any other target is traced and answers "Invalid" or 0.
    static const char *GetOurNetObjectName(int target);
    static const char *GetTargetNetObjectName(int target);
    static UWORD GetStatusParam(int target);
    static UWORD SetStatusParam(int target);
    static QString GetFileName(int target);

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;

private:
    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_ARCHIVING = 1
    };

    void StoreStatus(const cJTNetMessage &reply);

    eSIPArchiverRestorerTarget mTarget;
    QDir mShowFolder;
    bool mArchiveComplete = false;
    eState mState = STATE_IDLE;
};
