// The user interface's copy of the surface's four custom meter pages,
// "Custom Metering Manager Client Name". It follows the surface's manager
// through four synced links (so the pages arrive as soon as the links
// exist), announces each page it receives to the screens, and hands the
// screens' changes to the manager. Its own copy changes only when the
// manager's answer comes back.
//
// Threads: pages are parsed on the dispatch thread and reach the stored
// copy and CustomMeteringChanged on the GUI thread through a queued
// signal; SetCustomMetering is called on the GUI thread. Create and delete
// under the dispatch lock.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/CustomMeterSet.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>
#include <QMetaType>
#include <QObject>

#include <array>
#include <atomic>
#include <string>

using tCustomMeters = QList<QList<sChannelStripKey>>;

class cCustomMeteringManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr UWORD NOT_FOUND = 0xFFFF;

    // `surfacePrefix` names the surface ("host/" or "" for this process).
    explicit cCustomMeteringManagerClient(const std::string &surfacePrefix);
    ~cCustomMeteringManagerClient() override;

    // GUI thread: page `set` as last received (empty for a set above 3).
    tCustomMeters GetCustomMetering(UBYTE set) const;
    bool IsManagerFound() const { return mHandle.load() != NOT_FOUND; }

    // Dispatch thread.
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    static tCustomMeters ToKeys(const CustomMeterSet::tSet &set);
    static CustomMeterSet::tSet FromKeys(const tCustomMeters &rows);

signals:
    void CustomMeteringChanged(tCustomMeters Rows, UBYTE Set);
    void PrivateCustomMeteringSet(tCustomMeters Rows, UBYTE Set);

public slots:
    // The screens store a changed page: it goes to the manager.
    void SetCustomMetering(tCustomMeters Rows, UBYTE Set);
    void NewCustomMeteringSet(tCustomMeters Rows, UBYTE Set);

private:
    void CreateAssignments();

    std::string mManagerName;
    std::array<tCustomMeters, 4> mCustomMeters;
    std::atomic<UWORD> mConnection{NOT_FOUND};
    std::atomic<UWORD> mHandle{NOT_FOUND};
};

Q_DECLARE_METATYPE(tCustomMeters)
