// A mix rack for the firmware update tests, on 127.0.0.2 and in this
// process: its message server (a real TCP link from this process to itself),
// the real "RirizOdu Http Control Manager" with a user profile store in a
// temporary home folder, the rack-side service that turns the start marker
// into the enabled marker, and a small web server that answers the update
// requests as the rack's scripts would. The dispatch thread runs; the test
// thread runs the event loop and the action ticks in Pump. Header-only.
#pragma once

#include "Common/Misc/Encryption.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "Updater/Common/StageBoxHttpControlManager.h"
#include "Updater/Common/UpdaterEndpoint.h"
#include "Support/CoreHarness.h"
#include "Support/RecordingCommandRunner.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

struct sFakeHttpRequest
{
    QByteArray mMethod;
    QByteArray mPath;
    QByteArray mContentType;
    QByteArray mBody;
    qint64 mAtMs; // since the server started
};

// Answers each request by its path; the answers are the test's to change.
// GUI thread.
class cFakeRackWebServer : public QObject
{
public:
    cFakeRackWebServer()
    {
        mClock.start();
        // Port 0 lets the system pick a free one, read back through Port(). A failed listen shows
        // only in Listening(), which SetUp asserts.
        mServer.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        QObject::connect(&mServer, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket *socket = mServer.nextPendingConnection())
            {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        mAnswers["/cgi-bin/getversions.cgi"] =
            R"({"Firmware Version": "V1.9A", "DSP Firmware Version": "Version 3.4"})";
        mAnswers["/cgi-bin/extractfirmware.cgi"] = "extracting\n";
        mAnswers["/cgi-bin/updatefirmware.cgi"] = "Started firmware update\n";
        mAnswers["/cgi-bin/updatedspfirmware.cgi"] = "{}";
        mAnswers["/cgi-bin/reboot.cgi"] = "rebooting\n";
        mAnswers["/cgi-bin/uploadfirmware.cgi"] = "ok";
        mAnswers["/cgi-bin/uploadfirmwarechecksum.cgi"] = "ok";
    }

    quint16 Port() const { return mServer.serverPort(); }
    bool Listening() const { return mServer.isListening(); }

    // An empty path matches every request. The result holds copies, so it stays valid after Forget
    // or further requests.
    std::vector<sFakeHttpRequest> Requests(const QByteArray &path = QByteArray()) const
    {
        std::vector<sFakeHttpRequest> found;
        for (const sFakeHttpRequest &request : mRequests)
            if (path.isEmpty() || request.mPath == path)
                found.push_back(request);
        return found;
    }
    size_t Count(const QByteArray &path) const { return Requests(path).size(); }
    // The clock runs on, so later mAtMs values still count from construction.
    void Forget() { mRequests.clear(); }

    // Sent as a JSON number for getfirmwareupdatestate.cgi; an mAnswers entry for that path is not
    // consulted.
    int mRackState = 1;                        // "Firmware Update Progress"
    // A path without an entry still gets status 200, with an empty body.
    std::map<QByteArray, QByteArray> mAnswers; // by path
    std::map<QByteArray, int> mDelayMs;        // answer late, by path

private:
    void Read(QTcpSocket *socket)
    {
        // Creates an empty buffer at the socket's first bytes. The erase further down ends this
        // reference, so it must not be used after that.
        QByteArray &buffer = mBuffers[socket];
        buffer += socket->readAll();
        // TCP may deliver the request in pieces; until the blank line is there, the bytes stay
        // buffered for the next readyRead.
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        sFakeHttpRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.mMethod = first.value(0);
        // The request target is kept whole, so a query string would count as part of the path and
        // miss the keys of mAnswers and mDelayMs.
        request.mPath = first.value(1);
        // Stays 0 without a Content-Length header, so such a request is complete at the blank
        // line.
        int length = 0;
        for (const QByteArray &line : lines.mid(1))
        {
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toInt();
            if (name == "content-type")
                request.mContentType = value;
        }
        // The 4 is the blank line's "\r\n\r\n": with headerEnd 60 and length 10, the request is
        // complete at 74 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.mBody = buffer.mid(headerEnd + 4, length);
        // Taken when the last body byte is in, before any delay from mDelayMs.
        request.mAtMs = mClock.elapsed();
        mBuffers.erase(socket);
        mRequests.push_back(request);

        QByteArray body;
        if (request.mPath == "/cgi-bin/getfirmwareupdatestate.cgi")
            body = "{\"Firmware Update Progress\": " + QByteArray::number(mRackState) + "}";
        else if (mAnswers.count(request.mPath))
            body = mAnswers[request.mPath];
        // A HEAD answer states the length of the body but leaves the body out, as HTTP has it.
        // Each connection carries one request, hence "Connection: close".
        const QByteArray response =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n" + (request.mMethod == "HEAD" ? QByteArray() : body);
        // The client may hang up during a delay and the socket is then deleted; the guarded
        // pointer turns null and the answer is dropped.
        QPointer<QTcpSocket> guarded(socket);
        auto answer = [guarded, response] {
            if (!guarded)
                return;
            guarded->write(response);
            // Closes only after the pending bytes are written, so the response is not cut short.
            guarded->disconnectFromHost();
        };
        const int delay = mDelayMs.count(request.mPath) ? mDelayMs[request.mPath] : 0;
        if (delay > 0)
            QTimer::singleShot(delay, this, answer);
        else
            answer();
    }

    QTcpServer mServer;
    QElapsedTimer mClock;
    std::map<QTcpSocket *, QByteArray> mBuffers;
    std::vector<sFakeHttpRequest> mRequests;
};

class cFakeUpdateRackTest : public testing::Test
{
protected:
    static constexpr const char *RACK_HOST = "127.0.0.2";

    // A failed ASSERT returns from here at once, yet gtest still calls TearDown, which therefore
    // has to cope with members that were never set.
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        ASSERT_TRUE(mProfiles.isValid());
        cUpdaterEndpoint::SetHomeFolder(mHome.path());
        cNetworkConnection::AllowInstanceOf(true);
        mTable = cNetworkConnection::Instance();
        ASSERT_NE(mTable, nullptr);
        mMessageServer = std::make_unique<cJTNetTCPServer>(nullptr, 0, QHostAddress(QString::fromLatin1(RACK_HOST)));
        ASSERT_TRUE(mMessageServer->isListening());
        // Both settings get the port of this process's own server, which is what makes the link
        // lead back here.
        cNetworkConnection::SetRemoteTcpPort(mMessageServer->serverPort());
        cUpdaterEndpoint::SetMessagePort(mMessageServer->serverPort());
        mWeb = std::make_unique<cFakeRackWebServer>();
        ASSERT_TRUE(mWeb->Listening());
        cUpdaterEndpoint::SetHttpPort(mWeb->Port());

        mRunner.mAnswerExitCode = 1; // "pidof httpd": the web server does not run yet
        {
            // The dispatch thread is already running, so net objects are made under its lock.
            cSyscallPollLocker lock;
            mUserProfiles = MakeNetObject<cUserProfileManager>(false, mProfiles.path() + "/");
            cUserProfile admin = mUserProfiles->GetUserProfile(0);
            admin.SetPasswordValue(cEncryption::EncryptPassword(ADMIN_PASSWORD));
            mUserProfiles->SetUserProfile(admin, 0);
            // A raw pointer goes into the manager's callback, so the profile store must outlive
            // the manager; TearDown resets them in that order.
            cUserProfileManager *profiles = mUserProfiles.get();
            mManager = MakeNetObject<cStageBoxHttpControlManager>(HttpControlProtocol::MANAGER_NAME, false, [profiles] {
                const cUserProfile profile = profiles->GetUserProfile(0);
                return sAdminProfileValue{profile.IsActive(), profile.GetPasswordValue()};
            });
        }
        // The rack-side service: a start marker turns the web server on.
        mService.addPath(mHome.path());
        QObject::connect(&mService, &QFileSystemWatcher::directoryChanged, [this] {
            // Touching the enabled marker may change the folder again; that pass finds no start
            // marker and does nothing. With mServiceStartsServer false the start marker stays, as
            // if no service were there.
            if (mServiceStartsServer && QFile::exists(cStageBoxHttpControlManager::StartFile()))
            {
                QFile::remove(cStageBoxHttpControlManager::StartFile());
                cStageBoxHttpControlManager::Touch(cStageBoxHttpControlManager::EnabledFile());
            }
        });
    }

    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The manager goes first, because its callback reads the profile store.
            mManager.reset();
            mUserProfiles.reset();
        }
        // Null when SetUp stopped before it fetched the table.
        if (mTable)
            mTable->UninitialiseLostComms();
        mMessageServer.reset();
        cNetworkConnection::DeleteInstance();
        mWeb.reset();
        // These settings outlive the fixture, so they are put back for the next test in the
        // process.
        cNetworkConnection::SetRemoteTcpPort(cNetworkConnection::DEFAULT_REMOTE_TCP_PORT);
        cUpdaterEndpoint::RestoreDefaults();
    }

    // Runs the event loop, with an action tick every 20 ms, until the
    // condition holds or the time is up; whether it held.
    static bool Pump(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        auto nextTick = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < end)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (std::chrono::steady_clock::now() >= nextTick)
            {
                SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                // Counted from the planned time, not from now: after a stall of 100 ms the
                // following passes each send a tick until the missed ones are made up.
                nextTick += std::chrono::milliseconds(20);
            }
            if (condition && condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A last look after the deadline, so that a timeout of 0 still tests the condition once.
        // Without a condition the result is false.
        return condition && condition();
    }
    static void PumpFor(int milliseconds) { Pump(nullptr, milliseconds); }

    static constexpr const char *ADMIN_PASSWORD = "rack admin";

    QTemporaryDir mHome;
    QTemporaryDir mProfiles;
    cRecordingCommandRunner mRunner;
    // Members die in reverse order, so this goes after the servers and net objects below, but
    // before the command runner and folders above.
    cCoreRunner mCore;
    // Not owned; DeleteInstance in TearDown ends it.
    cNetworkConnection *mTable = nullptr;
    std::unique_ptr<cJTNetTCPServer> mMessageServer;
    std::unique_ptr<cFakeRackWebServer> mWeb;
    tNetObjectPtr<cUserProfileManager> mUserProfiles;
    tNetObjectPtr<cStageBoxHttpControlManager> mManager;
    QFileSystemWatcher mService;
    bool mServiceStartsServer = true;
};

// What a QObject emitted, in order, as text, gathered on the test thread
// whichever thread emitted it. GUI thread.
class cSignalLog : public QObject
{
public:
    template <class tObject, class... tArgs, class tText>
    void Watch(tObject *sender, void (tObject::*signal)(tArgs...), tText text)
    {
        // Queued even for a sender on the test thread, so an entry appears only once the event
        // loop has run. Add then needs no lock, but the argument types must be known to Qt's
        // metatype system.
        QObject::connect(
            sender, signal, this, [this, text](tArgs... values) { Add(text(values...)); }, Qt::QueuedConnection);
    }
    void Add(const QString &entry)
    {
        mEntries << entry;
        // The time of delivery, not of emission. Both lists grow together, so one index serves
        // both.
        mTimesMs << mClock.elapsed();
    }
    bool Has(const QString &entry) const { return mEntries.contains(entry); }
    int Count(const QString &entry) const { return mEntries.count(entry); }
    // When the entry came first, in ms since the log started; -1 for never.
    qint64 TimeOf(const QString &entry) const
    {
        const int index = mEntries.indexOf(entry);
        return index < 0 ? -1 : mTimesMs.value(index);
    }
    // A signal emitted before this call but not yet delivered still lands in the new log.
    void Restart()
    {
        mEntries.clear();
        mTimesMs.clear();
        mClock.restart();
    }
    QStringList mEntries;

private:
    QList<qint64> mTimesMs;
    // Started on construction, as a default QElapsedTimer is invalid until started.
    QElapsedTimer mClock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
};
