#include "RirizOdu/Core/TCPMidiServerThread.h"

#include "RirizOdu/Core/TCPMidiServer.h"

cTCPMidiServerThread::cTCPMidiServerThread(bool secured, cUserProfileManager *userProfileManager)
    : mSecured(secured)
    , mUserProfileManager(userProfileManager)
{
    setObjectName(QStringLiteral("TCP MIDI Server"));
}

cTCPMidiServerThread::~cTCPMidiServerThread()
{
    // An owner that forgot to stop the thread must not leave it running on
    // a deleted object.
    if (isRunning())
    {
        quit();
        wait();
    }
}

qint64 cTCPMidiServerThread::GetReceivedBytesWaiting()
{
    cTCPMidiServer *server = mServer.load();
    qint64 total = 0;
    if (server)
        QMetaObject::invokeMethod(
            server, [&] { total = server->GetReceivedBytesWaiting(); }, Qt::BlockingQueuedConnection);
    return total;
}

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    // Made here, so that the server and every socket it makes belong to
    // this thread's event loop.
    auto *server = new cTCPMidiServer(mSecured, mUserProfileManager);
    mServer.store(server);
    exec();
    mServer.store(nullptr);
    // Every connection, and with it its manager, goes with the server.
    delete server;
}
