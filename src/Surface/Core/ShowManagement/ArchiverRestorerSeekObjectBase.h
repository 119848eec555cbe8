// An archiver-restorer whose state lives in another net object: it is
// registered under its own name and finds its target once, by name, when it
// is made. A target registered later is never found.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include "JTNet/Core/SeekObject.h"

#include <QByteArray>

class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
public:
    explicit cArchiverRestorerSeekObjectBase(const char *name);
    ~cArchiverRestorerSeekObjectBase() override;

    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    const char *GetRestorerName() const override { return GetName(); }
    bool IsFound() const { return mFound; }

protected:
    // Sends `payload` with `method` from this object to (connection, handle),
    // or to the found target.
    void SendPayload(UWORD connectionId, UWORD handle, UWORD method, const QByteArray &payload);
    void SendToFound(UWORD method, const QByteArray &payload)
    {
        SendPayload(mFoundConnectionId, mFoundHandle, method, payload);
    }

    bool mFound = false;
    UWORD mFoundConnectionId = 0;
    UWORD mFoundHandle = 0;
};
