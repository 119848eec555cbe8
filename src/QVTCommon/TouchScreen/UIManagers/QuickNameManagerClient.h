// The user interface's copy of the surface's quick names, "Quick Name
// Manager Client": 15 short channel names the user fills once and applies
// with one touch from the name keyboard's quick-name grid. It mirrors the
// surface's "Quick Name Manager" (linked with sync, so the names arrive as
// soon as the links exist), tells the screens when a name changes and
// sends the user's edits straight to the manager it has found.
//
// Threads: names are read and written on the GUI thread; manager messages
// arrive on the dispatch thread and reach the names through a queued
// signal. An edit made before the manager is found is kept (the latest per
// slot) and sent once it is found.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <string>

// Which quick-name list; every caller uses 0.
enum eQuickNameType : int
{
    QUICK_NAME_TYPE_CHANNEL = 0
};
Q_DECLARE_METATYPE(eQuickNameType)

class cQuickNameManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr UWORD NOT_FOUND = 0xFFFF;

    // Takes the dispatch lock itself. `surfacePrefix` names the surface
    // ("host/" or "" for this process).
    explicit cQuickNameManagerClient(const std::string &surfacePrefix);
    ~cQuickNameManagerClient() override;

    // GUI thread. The 15 names of the type, slot 0 first; other types keep
    // no list and give an empty one.
    QList<QString> GetQuickNames(eQuickNameType type) const;
    // GUI thread: the user stores a quick name. A slot above 14 is traced.
    void SetQuickNameAtIndex(eQuickNameType type, const QString &name, UBYTE index);

    bool IsManagerFound() const { return mHandle.load() != NOT_FOUND; }

    // Dispatch thread.
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

signals:
    void QuickNamesChanged(eQuickNameType Type);
    void PrivateQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

public slots:
    void NewQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

private:
    void CreateAssignments();
    // Under the dispatch lock.
    void SendQuickName(UBYTE index);
    void SendPendingQuickNames();

    std::string mManagerName;
    std::array<QString, QuickNameProtocol::NUMBER_OF_QUICK_NAMES> mNames;
    // The edits not yet sent, by slot; guarded by the dispatch lock with
    // the names they carry.
    std::array<bool, QuickNameProtocol::NUMBER_OF_QUICK_NAMES> mPending{};
    std::array<QString, QuickNameProtocol::NUMBER_OF_QUICK_NAMES> mPendingNames;
    std::atomic<UWORD> mConnection{NOT_FOUND};
    std::atomic<UWORD> mHandle{NOT_FOUND};
};
