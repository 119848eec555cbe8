// A ready-made receiving object: takes files sent on method 256 into one
// folder, one transfer at a time, and answers every message. Dispatch
// thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QDir>
#include <memory>

class cJTNetFileTransfer;

class cJTNetFileReceiver : public cNetObject
{
public:
    static constexpr UWORD M_FILE_TRANSFER = NON_PARAMETER_BASE; // 256

    cJTNetFileReceiver(const char *name, const QString &folder);
    ~cJTNetFileReceiver() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    bool IsReceiving() const { return mTransfer != nullptr; }

private:
    void SendReply(const cJTNetMessage &message, bool ok);

    QDir mFolder;
    std::unique_ptr<cJTNetFileTransfer> mTransfer;
    UBYTE mLastResult = 0;
};
