// What the show file manager asks of every piece of a show: write your state
// into the show folder, read it back, and answer, when polled on each tick,
// whether you are done and how far you have got.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QDir>

class cArchiverRestorerBase
{
public:
    virtual ~cArchiverRestorerBase() = default;

    virtual bool GetArchiveComplete() const { return true; }
    virtual bool GetRestoreComplete() const { return true; }
    virtual UWORD GetProgressWeight() const { return 1; }
    virtual UWORD GetArchiveProgress() const { return GetArchiveComplete() ? 1 : 0; }
    virtual UWORD GetRestoreProgress() const { return GetRestoreComplete() ? 1 : 0; }
    virtual void Archive(QDir showFolder) = 0;
    virtual void Restore(QDir showFolder, UBYTE showVersion) = 0;
    // Whether a partial recall (surface-side state only) runs this restorer.
    virtual bool IsPartialRecallMember() const { return false; }
    // False when the last archive finished without all of its files (a
    // chain of requests that was cut short): the show is then not whole.
    virtual bool GetArchiveWhole() const { return true; }
    // For traces of a restorer that never finished.
    virtual const char *GetRestorerName() const = 0;
};
