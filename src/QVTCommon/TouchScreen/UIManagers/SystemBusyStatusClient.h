// The user interface's view of the system's busy state ("TouchScreen Busy
// Status Client"), linked to the rack's "System Busy Status Manager": one
// flag, SystemBusy, that follows the manager's reports with a one-second
// hold-off before the busy state ends, and the list of busy units from the
// last report. The user interface declares the system busy itself before a
// long operation (SetSystemBusy), so the indication shows at once; the
// manager is then asked to stay busy for 150 ticks, and without any answer
// from it the state ends after five seconds.
//
// Reports and manual-busy messages arrive on the dispatch thread and only
// store what they carry and emit signals; the busy flag and its timer live
// on the GUI thread (queued connections).
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <string>

class QTimer;

// One unit connection with a busy node, as the manager reports it.
struct sSystemBusyRecord
{
    UBYTE mConnectionId = 0;
    UBYTE mBusy = 0;
    UBYTE mCount = 0;

    bool operator==(const sSystemBusyRecord &other) const
    {
        return mConnectionId == other.mConnectionId && mBusy == other.mBusy && mCount == other.mCount;
    }
};

class cSystemBusyStatusClient : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool SystemBusy READ IsSystemBusy WRITE SetSystemBusy NOTIFY SystemBusyChanged)
public:
    static constexpr char OBJECT_NAME[] = "TouchScreen Busy Status Client";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    // In: the manager's report: u8 number of records n, u8 manager busy,
    // then n records of three bytes.
    static constexpr UWORD P_BUSY_REPORT = 0x1000;
    // Both ways: u16 ticks of manual busy time.
    static constexpr UWORD P_MANUAL_BUSY = 0x1001;
    static constexpr UWORD MANUAL_BUSY_TICKS = 150;
    // The hold-off after the manager's busy state ends, and the fallback
    // when a busy state set here hears nothing from the manager.
    static constexpr int EXIT_BUSY_MS = 1000;
    static constexpr int EXIT_BUSY_FALLBACK_MS = 5000;

    // GUI thread, under the dispatch lock (or with no dispatch thread).
    explicit cSystemBusyStatusClient(QObject *parent = nullptr, const char *name = OBJECT_NAME);
    ~cSystemBusyStatusClient() override;
    cSystemBusyStatusClient(const cSystemBusyStatusClient &) = delete;
    cSystemBusyStatusClient &operator=(const cSystemBusyStatusClient &) = delete;

    // Under the dispatch lock: links to the rack prefix + "System Busy
    // Status Manager", the report with sync.
    void CreateAssignments(const char *rackPrefix);

    // Any thread.
    bool IsSystemBusy() const { return mSystemBusy.load(std::memory_order_acquire); }
    bool IsManagerBusy() const { return mManagerBusy.load(std::memory_order_acquire); }
    // Any thread: a copy of the last report's records.
    QList<sSystemBusyRecord> GetBusyRecords() const;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void SystemBusyChanged(bool SystemBusy);
    void SystemBusyStatesUpdated();
    void StopTimer();
    void StartTimer();
    void SetBusy(bool SystemBusy, bool Internal);
    void ManualEnterBusy();

public slots:
    // GUI thread. The user interface enters the busy state and asks the
    // manager for 150 ticks of busy time.
    void SetSystemBusy(bool SystemBusy);
    void PrivateSetSystemBusy(bool SystemBusy, bool Internal);
    void ExitBusyTimeout();
    void StopExitBusyTimer();
    void StartExitBusyTimer();

private:
    void SystemBuilderBusyUpdated(const cJTNetMessage &message);
    void ManualBusyReceived(const cJTNetMessage &message);

    std::atomic<bool> mSystemBusy{false};  // written on the GUI thread
    std::atomic<bool> mManagerBusy{false}; // written on the dispatch thread
    mutable QMutex mRecordsMutex;
    QList<sSystemBusyRecord> mRecords; // guarded by mRecordsMutex
    QTimer *mExitTimer;                // a child
};
