#include "RirizOdu/Core/TCPMidiServerThread.h"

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

void cTCPMidiServerThread::run()
{
    exec();
}
