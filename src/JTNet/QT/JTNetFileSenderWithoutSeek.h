// A file sender whose receiver's connection and handle are known, such as
// the event-log client that asked for the files. Create it and call its
// net-object operations under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/QT/JTNetFileSenderBase.h"

class cJTNetFileSenderWithoutSeek : public cJTNetFileSenderBase, public cNetObject
{
public:
    cJTNetFileSenderWithoutSeek(const char *name, UWORD connectionId, UWORD handle, UWORD fileTransferParameter);
    ~cJTNetFileSenderWithoutSeek() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

protected:
    cNetObject &SenderObject() override { return *this; }

private:
    UWORD mReceiverConnectionId;
    UWORD mReceiverHandle;
};
