// The user interface's copy of the rack's virtual sound-check range, the
// net object "Virtual SoundCheck Range": its first and last socket are
// linked both ways (synced from the rack) to the rack patch bay's range, so
// that sockets, channels and the preamp screens can ask whether a socket
// number lies inside it without a message of their own.
//
// The range holds the first socket counted from 0 (start, 0 at first) and
// the socket after the last, counted from 0 (end, 128 at first; equal to
// the last socket counted from 1). On the wire both are 16-bit words
// counted from 1 and taken as they come, since the rack keeps its range
// within its limits itself and nothing here indexes with it; only a word
// shorter than two bytes is refused with a trace and goes no further.
//
// Threads: messages arrive on the dispatch thread and startChanged,
// endChanged and rangeChanged are emitted there (receivers on the GUI
// thread have them queued); the setters run on the GUI thread and send
// nothing to the rack. Both ends are atomic, so any thread may read them.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRange.h"

#include <atomic>
#include <string>

class cVirtualSoundCheckRangeNetObject : public cVirtualSoundCheckRange, public cNetObject
{
    Q_OBJECT
    // Reads the first socket counted from 1; a write goes to setStart.
    Q_PROPERTY(int start READ GetStart WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(int end READ GetEnd WRITE setEnd NOTIFY endChanged)

public:
    // Caller holds the dispatch lock. Queues the two links to the patch bay
    // of the rack that `rackPrefix` names ("" for the rack in this process).
    explicit cVirtualSoundCheckRangeNetObject(const std::string &rackPrefix = std::string());
    // Unregisters under the dispatch lock the caller holds or it takes.
    ~cVirtualSoundCheckRangeNetObject() override;
    cVirtualSoundCheckRangeNetObject(const cVirtualSoundCheckRangeNetObject &) = delete;
    cVirtualSoundCheckRangeNetObject &operator=(const cVirtualSoundCheckRangeNetObject &) = delete;

    // Any thread, never blocks.
    int GetStart() const { return mStart.load(std::memory_order_relaxed) + 1; }
    int GetEnd() const { return mEnd.load(std::memory_order_relaxed); }

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    // A listener linked with sync hears the range as the wire counts it.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

public slots:
    // Any thread, never blocks: whether socket `InputNumber`, counted from
    // 0, lies in the range (start inclusive, end exclusive).
    bool inRange(int InputNumber) const override;
    // GUI thread. `start` counts from 0, `end` is the socket after the
    // last; both are taken as given.
    void setStart(int start);
    void setEnd(int end);

signals:
    // Emitted with the first socket counted from 1.
    void startChanged(int start);
    void endChanged(int end);

private:
    // Store an end counted as the members are and, when it changed, emit
    // its signal and rangeChanged.
    void StoreStart(int start);
    void StoreEnd(int end);

    std::atomic<int> mStart{0};
    std::atomic<int> mEnd{IOScreenProtocol::RANGE_HIGHEST_SOCKET};
};
