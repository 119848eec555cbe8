// The editor's side of a rack's "RirizOdu Http Control Manager": finds it on
// the rack, mirrors its two parameters, authenticates with the
// administrator's password value, asks for the web server and watches
// whether it answers HTTP. One exists per update attempt.
//
// The QObject half (timers, HTTP, signals it emits from them) belongs to the
// thread that made the client; the net-object half runs on the dispatch
// thread and hands what the QObject half must do over queued. Its creator
// makes and deletes it holding the dispatch lock, and calls its slots on the
// client's own thread.
#pragma once

#include "JTNet/Core/SeekObject.h"

#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class cStageBoxHttpControlClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr int FIND_TIMEOUT_MS = 2000;
    static constexpr int RESPONSE_CHECK_MS = 2000;
    // A server reported running is believed only once it has kept running
    // this long.
    static constexpr int RUNNING_REPORT_DELAY_MS = 2500;

    // `remoteName`: the rack's host, "/" and the manager's name.
    cStageBoxHttpControlClient(const char *name, const QString &remoteName);
    ~cStageBoxHttpControlClient() override;

    // Client thread.
    void FindHttpControlObject();
    bool IsAuthenticated() const;
    bool IsFound() const { return mFound; }
    bool GetServerControlDisabled() const { return mServerControlDisabled; }
    bool GetServerRunning() const { return mServerRunning; }
    bool GetServerResponding() const { return mServerResponding; }
    QUrl GetURL() const { return mURL; }
    // Applies a reported server state as a parameter-1 message does.
    void HandleServerStateChanged(bool running);

    // Dispatch thread (or under the dispatch lock).
    void CreateAssignments(bool remove);
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void StartServer();
    void StopServer();
    void AuthenticateUser(ULONG Password);
    void HttpResponseCheck();
    void HandleHttpResponse(QNetworkReply *Reply);

signals:
    void ServerRunning(bool State);
    void ServerRespondingChanged(bool ServerResponding);
    void VodAzuvHttpControlServerFound(bool Found);
    void VodAzuvHttpControlServerLost();
    void StartServerFailed();
    void StopServerFailed();
    void AuthenticationResult(bool Authenticated);
    void TimerStop();

private:
    enum eAuthenticationState
    {
        AUTHENTICATION_NOT_REQUESTED = 0,
        AUTHENTICATION_AWAITED = 1,
        AUTHENTICATION_ACCEPTED = 2,
        AUTHENTICATION_REFUSED = 3
    };

    void SendToManager(UWORD method, const UBYTE *payload, UWORD length);
    // Client thread: the one pending report of a change to running.
    void ApplyRunningReport(bool running);

    QString mHttpControlObjectName;
    QByteArray mHttpControlObjectName8Bit;
    std::atomic<UWORD> mConnectionID{INVALID_CONNECTION_ID};
    std::atomic<UWORD> mHandle{INVALID_HANDLE};
    std::atomic<bool> mFound{false};
    std::atomic<bool> mServerControlDisabled{false};
    std::atomic<bool> mServerRunning{false};
    bool mServerResponding = false;
    std::unique_ptr<QTimer> mFindTimer;
    QTimer *mResponseCheckTimer = nullptr;
    QTimer *mRunningReportTimer = nullptr;
    QNetworkAccessManager *mNetworkAccessManager = nullptr;
    QNetworkReply *mPendingCheck = nullptr;
    QString mBaseURL;
    QUrl mURL;
    QNetworkRequest mRequest;
    std::atomic<int> mAuthenticationState{AUTHENTICATION_NOT_REQUESTED};
};
