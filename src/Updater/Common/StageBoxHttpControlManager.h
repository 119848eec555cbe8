// The rack's "RirizOdu Http Control Manager": tells every listener whether
// the rack's web server runs (parameter 1) and whether the rack lets it be
// controlled at all (parameter 0), checks a password value against the
// administrator's profile, and asks the rack-side service outside this
// program to start or stop the web server by creating marker files in the
// home folder. The editor's own simulated rack does not have one.
//
// Messages arrive on the dispatch thread; the watcher's signals on the
// thread that made the manager, which informs listeners under the dispatch
// lock.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

class QFileSystemWatcher;

// What the manager needs of the administrator's profile (user 0).
struct sAdminProfileValue
{
    bool mActive = false;
    ULONG mPasswordValue = 0;
};
// Filled by the manager's creator from the rack's user profiles.
using tAdminProfileLookup = std::function<sAdminProfileValue()>;

class cStageBoxHttpControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Refused attempts one connection may make before it is refused, without
    // comparing, for the lock-out time.
    static constexpr int MAX_REFUSED_ATTEMPTS = 5;
    static constexpr int LOCK_OUT_MS = 10000;

    cStageBoxHttpControlManager(const char *name, bool serverControlDisabled, tAdminProfileLookup adminProfile);
    ~cStageBoxHttpControlManager() override;

    // The marker paths in the current home folder.
    static QString StartFile();
    static QString StopFile();
    static QString EnabledFile();

    // Whether a process named httpd runs, asked through the command runner.
    static bool IsHttpServerRunning();
    static bool Touch(const QString &path);

    bool GetServerRunning() const { return mServerRunning; }
    bool GetServerControlDisabled() const { return mServerControlDisabled; }

    void StartHttpServer();
    void StopHttpServer();

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

public slots:
    void ServerEnableTimeout();
    void FolderChanged(const QString &path);
    void FileChanged(const QString &FilePath);

private:
    using tSender = std::pair<UWORD, UWORD>; // connection id, handle
    struct sAttempts
    {
        int mRefused = 0;
        std::chrono::steady_clock::time_point mLockedUntil{};
    };

    void Authenticate(cJTNetMessage &message);
    bool IsAuthenticated(const cJTNetMessage &message) const;
    void EvaluateServerState();

    bool mServerControlDisabled;
    bool mServerRunning = false;
    tAdminProfileLookup mAdminProfile;
    std::unique_ptr<QFileSystemWatcher> mWatcher;
    // Dispatch thread only.
    std::set<tSender> mAuthenticated;
    std::map<UWORD, sAttempts> mAttempts;
};
