#include "Updater/Common/StageBoxHttpControlClient.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

cStageBoxHttpControlClient::cStageBoxHttpControlClient(const char *name, const QString &remoteName)
    : QObject(nullptr)
    , cSeekObject(name, HttpControlProtocol::CLIENT_NUMBER_OF_PARAMETERS, false, 0)
    , mHttpControlObjectName(remoteName)
    , mHttpControlObjectName8Bit(remoteName.toLocal8Bit())
    , mFindTimer(std::make_unique<QTimer>())
    , mResponseCheckTimer(new QTimer(this))
    , mRunningReportTimer(new QTimer(this))
    , mNetworkAccessManager(new QNetworkAccessManager(this))
{
    mBaseURL = QStringLiteral("http://%1").arg(remoteName.section(QLatin1Char('/'), 0, 0));
    mURL = QUrl(mBaseURL);
    mURL.setPort(cUpdaterEndpoint::HttpPort());
    mRequest.setUrl(mURL);
    // Nothing this client sends may take a detour through a proxy.
    mNetworkAccessManager->setProxy(QNetworkProxy::NoProxy);

    mFindTimer->setSingleShot(true);
    mFindTimer->setInterval(FIND_TIMEOUT_MS);
    mResponseCheckTimer->setInterval(RESPONSE_CHECK_MS);
    mRunningReportTimer->setSingleShot(true);
    // A coarse timer may fire up to a twentieth early; the delay is a promise.
    mRunningReportTimer->setTimerType(Qt::PreciseTimer);
    mRunningReportTimer->setInterval(RUNNING_REPORT_DELAY_MS);

    connect(mFindTimer.get(), &QTimer::timeout, this, [this] {
        if (!mFound)
            emit VodAzuvHttpControlServerFound(false);
    });
    connect(this, &cStageBoxHttpControlClient::TimerStop, mFindTimer.get(), &QTimer::stop);
    connect(mResponseCheckTimer, &QTimer::timeout, this, &cStageBoxHttpControlClient::HttpResponseCheck);
    connect(mRunningReportTimer, &QTimer::timeout, this, [this] { emit ServerRunning(true); });
    connect(mNetworkAccessManager, &QNetworkAccessManager::finished, this,
            &cStageBoxHttpControlClient::HandleHttpResponse);
}

// Its owner holds it through tNetObjectPtr, which takes it out of the router
// before this runs.
cStageBoxHttpControlClient::~cStageBoxHttpControlClient() { mFindTimer.reset(); }

void cStageBoxHttpControlClient::FindHttpControlObject()
{
    if (mFound)
    {
        emit VodAzuvHttpControlServerFound(true);
        return;
    }
    mFindTimer->start();
    cSyscallPollLocker lock;
    SeekObject(mHttpControlObjectName8Bit.constData());
}

void cStageBoxHttpControlClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID)
    {
        DIAGNOSTIC_TRACE("Failed to find RirizOdu Http Control");
        return;
    }
    emit TimerStop();
    mConnectionID = connectionId;
    mHandle = handle;
    mFound = true;
    CreateAssignments(false);
    emit VodAzuvHttpControlServerFound(true);
}

void cStageBoxHttpControlClient::CreateAssignments(bool remove)
{
    const std::string source = mHttpControlObjectName8Bit.toStdString();
    for (UWORD parameter : {HttpControlProtocol::P_SERVER_CONTROL_DISABLED, HttpControlProtocol::P_SERVER_RUNNING})
        RequestOptionalParameterLink(source, parameter, GetName(), parameter, 1, false, remove);
}

void cStageBoxHttpControlClient::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (connectionId == mConnectionID)
    {
        mConnectionID = INVALID_CONNECTION_ID;
        mFound = false;
        emit TimerStop();
        emit VodAzuvHttpControlServerLost();
    }
    cSeekObject::ConnectionTerminated(connectionId, lost);
}

void cStageBoxHttpControlClient::EntrypointMessage(cJTNetMessage &message)
{
    // Only the manager's own answer settles an authentication: a reply from
    // anyone else on any link is not it.
    const bool fromManager = mFound && message.mConnectionId == mConnectionID && message.mSource == mHandle;
    if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && fromManager &&
        mAuthenticationState == AUTHENTICATION_AWAITED)
    {
        const bool accepted = message.mMethod == M_REPLY_OK;
        mAuthenticationState = accepted ? AUTHENTICATION_ACCEPTED : AUTHENTICATION_REFUSED;
        emit AuthenticationResult(accepted);
        return;
    }
    switch (message.mMethod)
    {
    case HttpControlProtocol::P_SERVER_RUNNING:
    case HttpControlProtocol::P_SERVER_CONTROL_DISABLED:
        // Only the manager's own link speaks for the rack's web server.
        if (!mFound || message.mConnectionId != mConnectionID)
        {
            TRACE("Http control state from connection %d dropped", message.mConnectionId);
            return;
        }
        if (message.GetLength() < HttpControlProtocol::STATE_PAYLOAD_SIZE)
        {
            TRACE("Http control state of %d bytes dropped", message.GetLength());
            return;
        }
        if (message.mMethod == HttpControlProtocol::P_SERVER_CONTROL_DISABLED)
            mServerControlDisabled = message.GetDataBufferUBYTE(0) != 0;
        else
        {
            const bool running = message.GetDataBufferUBYTE(0) != 0;
            QMetaObject::invokeMethod(
                this, [this, running] { HandleServerStateChanged(running); }, Qt::QueuedConnection);
        }
        return;
    default:
        cSeekObject::EntrypointMessage(message);
    }
}

void cStageBoxHttpControlClient::HandleServerStateChanged(bool running)
{
    if (running == mServerRunning)
        return;
    mServerRunning = running;
    ApplyRunningReport(running);
}

void cStageBoxHttpControlClient::ApplyRunningReport(bool running)
{
    // One pending report at most: a stop cancels a start not yet believed.
    mRunningReportTimer->stop();
    if (running)
        mRunningReportTimer->start();
    else
        emit ServerRunning(false);
}

bool cStageBoxHttpControlClient::IsAuthenticated() const
{
    const int state = mAuthenticationState;
    return state == AUTHENTICATION_NOT_REQUESTED || state == AUTHENTICATION_ACCEPTED;
}

void cStageBoxHttpControlClient::SendToManager(UWORD method, const UBYTE *payload, UWORD length)
{
    cJTNetMessage message(length);
    message.mConnectionId = mConnectionID;
    message.mDestination = mHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(length);
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(payload[i], i);
    SyscallSendMessage(message);
}

void cStageBoxHttpControlClient::AuthenticateUser(ULONG Password)
{
    if (!mFound)
        return;
    const UBYTE payload[HttpControlProtocol::AUTHENTICATE_PAYLOAD_SIZE] = {HttpControlProtocol::ADMINISTRATOR_USER_ID,
                                                                           UBYTE(Password >> 24), UBYTE(Password >> 16),
                                                                           UBYTE(Password >> 8), UBYTE(Password)};
    mAuthenticationState = AUTHENTICATION_AWAITED;
    SendToManager(HttpControlProtocol::M_AUTHENTICATE, payload, HttpControlProtocol::AUTHENTICATE_PAYLOAD_SIZE);
}

void cStageBoxHttpControlClient::StartServer()
{
    if (!mFound)
    {
        emit StartServerFailed();
        return;
    }
    if (!IsAuthenticated())
    {
        DIAGNOSTIC_TRACE("cStageBoxHttpClient::Start VodAzuv Http Server: Not Authenticated");
        emit StartServerFailed();
        return;
    }
    SendToManager(HttpControlProtocol::M_START_SERVER, nullptr, 0);
    mResponseCheckTimer->start();
}

void cStageBoxHttpControlClient::StopServer()
{
    if (!mFound || !IsAuthenticated())
    {
        mResponseCheckTimer->stop();
        mServerResponding = false;
        emit StopServerFailed();
        return;
    }
    SendToManager(HttpControlProtocol::M_STOP_SERVER, nullptr, 0);
}

void cStageBoxHttpControlClient::HttpResponseCheck()
{
    // One check in flight at most: a rack that does not answer gets no pile.
    if (mPendingCheck)
        return;
    if (!cUpdaterEndpoint::MayReach(QHostAddress(mURL.host())))
    {
        TRACE("Http check of %s refused: not a reachable address", qPrintable(mURL.host()));
        return;
    }
    mPendingCheck = mNetworkAccessManager->head(mRequest);
}

void cStageBoxHttpControlClient::HandleHttpResponse(QNetworkReply *Reply)
{
    if (!Reply)
        return;
    if (Reply == mPendingCheck)
        mPendingCheck = nullptr;
    const bool responding = Reply->error() == QNetworkReply::NoError;
    if (responding != mServerResponding)
    {
        mServerResponding = responding;
        emit ServerRespondingChanged(responding);
    }
    Reply->deleteLater();
}
