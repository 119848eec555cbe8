// "Last Show Recalled Manager": the rack's memory of the show recalled
// last. It keeps the name in a one-line text file so that it survives
// restarts, relays the show file manager's recall-complete message, and
// hands the name to whoever links to it with sync.
//
// Messages and new listeners arrive on the dispatch thread; the file is read
// once, in the constructor. Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/Protocol/LastShowRecalledProtocol.h"
#include "JTNet/Core/NetObject.h"

#include <QString>

class cLastShowRecalledManager : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "Last Show Recalled Manager"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    // 0x1000: a result byte and the name (relayed); 0x1001: the name alone.
    static constexpr UWORD P_RECALL_COMPLETE = LastShowRecalledProtocol::P_RECALL_COMPLETE;
    static constexpr UWORD P_LAST_SHOW_NAME = LastShowRecalledProtocol::P_LAST_SHOW_NAME;
    // What a new listener of 0x1001 receives: at most 16 bytes and a NUL.
    static constexpr UWORD NAME_FIELD_LENGTH = 17;

    // Keeps the name in the rack's last-recalled-show file of the service
    // paths.
    cLastShowRecalledManager();
    // Keeps the name in `filePath`.
    explicit cLastShowRecalledManager(const QString &filePath);
    ~cLastShowRecalledManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Dispatch thread.
    const QString &GetLastShowRecalled() const { return mName; }

private:
    void ReadLastShowRecalled();
    void WriteLastShowRecalled(const QString &name);
    // The NUL-terminated name at `offset`; false, with a trace, when the
    // payload holds no NUL from there on.
    bool NameFromMessage(const cJTNetMessage &message, int offset, QString &name) const;

    QString mFilePath;
    QString mName;
};
