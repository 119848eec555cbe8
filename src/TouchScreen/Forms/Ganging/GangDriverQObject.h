// The user interface's copy of one of the rack's sixteen channel gangs: a
// Qt object and a net object in one. Its parameter 0x1000 is linked, both
// ways and with sync, to the rack's "Channel Ganging" parameter 0x1000 +
// gang, so it receives the gang's record whenever the rack has a new one
// and its own edits reach the rack as one 30-byte record on the next tick.
//
// The screens read and edit it on the GUI thread; records arrive and edits
// leave on the message-dispatch thread. Strip type, members and attributes
// are kept under the settings lock; ReceivedNewGangSettings is emitted after
// the lock is released, on the thread that made the change, so receivers
// on the GUI thread connect queued. Create and delete under the dispatch
// lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <string>

class cGangDriverQObject : public QObject, public cNetObject
{
    Q_OBJECT
  public:
    static constexpr UWORD PARAM_GANG = 0x1000;

    // `gang` 0 to 15; `rackPrefix` names the rack whose gang object it
    // links to (empty for the local rack).
    cGangDriverQObject(UBYTE gang, const char *name, QObject *parent = nullptr, const std::string &rackPrefix = {});
    ~cGangDriverQObject() override;

    UBYTE GetGangIndex() const { return mGang; }
    eChannelStripType GetStripType() const;
    sChannelGang::sAttributes GetAttributes() const;
    // One key per occupied slot, in slot order.
    QList<sChannelStripKey> GetGangMembers() const;
    // The key's strip type is the gang's and its number an occupied slot.
    bool Contains(sChannelStripKey key) const;

    // Stored without sending or signalling. An empty list empties the gang
    // (strip type 0); otherwise the first key's strip type, the first 16
    // keys' numbers.
    void SetGangMembers(const QList<sChannelStripKey> &members);
    // Stored, sent on the next tick and signalled.
    void SetGangMembersAndInform(const QList<sChannelStripKey> &members);
    void SetGangAttributesAndInform(sChannelGang::sAttributes attributes);
    void SetGangAndInform(const QList<sChannelStripKey> &members, sChannelGang::sAttributes attributes);
    void FlushSettingsToNetwork() { mFlushPending = true; }
    void ResetGangToDefaults();

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

  signals:
    void ReceivedNewGangSettings(UBYTE GangIndex);

  private:
    void LinkToGangMaster(const std::string &rackPrefix);
    void StoreMembers(const QList<sChannelStripKey> &members);
    void SendSettingsToGangMaster();
    void NewGangSettings(const cJTNetMessage &message);

    const UBYTE mGang;
    mutable QMutex mSettingsLock;
    QMutex mFlushLock;
    std::atomic<bool> mFlushPending{false};
    sChannelGang mSettings; // under mSettingsLock
};
