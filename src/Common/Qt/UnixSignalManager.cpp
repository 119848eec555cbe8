#include "Common/Qt/UnixSignalManager.h"

#include "JTNet/Core/Trace.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

int cUnixSignalManager::SignalFileDescriptor[2] = {-1, -1};

cUnixSignalManager::cUnixSignalManager(QObject *parent) : QObject(parent)
{
    if (SignalFileDescriptor[0] < 0)
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalFileDescriptor) != 0)
        {
            SignalFileDescriptor[0] = SignalFileDescriptor[1] = -1;
            ERR_TRACE("Couldn't create signal socketpair");
            return;
        }
    }
    mNotifier = new QSocketNotifier(SignalFileDescriptor[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
}

cUnixSignalManager::~cUnixSignalManager()
{
    delete mNotifier;
}

int cUnixSignalManager::SetUpUnixHandler()
{
    struct sigaction action = {};
    action.sa_handler = &cUnixSignalManager::UnixSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1})
    {
        if (::sigaction(signal, &action, nullptr) != 0)
        {
            ERR_TRACE("Error setting up unix signal handler");
            return 1;
        }
    }
    return 0;
}

void cUnixSignalManager::UnixSignalHandler(int signal)
{
    if (SignalFileDescriptor[0] < 0)
        return;
    const int32_t value = signal;
    // Nothing useful can be done in signal context if the write fails.
    const ssize_t written = ::write(SignalFileDescriptor[0], &value, sizeof value);
    (void)written;
}

void cUnixSignalManager::HandleSigInt()
{
    if (!mNotifier)
        return;
    mNotifier->setEnabled(false);
    int32_t value = 0;
    const ssize_t got = ::read(SignalFileDescriptor[1], &value, sizeof value);
    (void)got;
    QCoreApplication::quit();
    mNotifier->setEnabled(true);
}
