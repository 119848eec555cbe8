// A file sender that finds its receiver by name ("object" or "host/object").
// Create it and call its net-object operations under the dispatch lock.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "JTNet/QT/JTNetFileSenderBase.h"

class cJTNetFileSender : public cJTNetFileSenderBase, public cSeekObject
{
public:
    cJTNetFileSender(const char *name, const char *receiverName, UWORD fileTransferParameter);
    ~cJTNetFileSender() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

protected:
    cNetObject &SenderObject() override { return *this; }

private:
    char mReceiverName[OBJECT_PATH_SIZE] = {};
};
