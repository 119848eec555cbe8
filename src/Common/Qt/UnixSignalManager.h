// Turns process signals into an orderly end of the Qt event loop: the
// handler only writes the signal number into a socket pair, and a notifier
// on the owning thread's loop does the rest as ordinary code.
#pragma once

#include <QObject>

class QSocketNotifier;

class cUnixSignalManager : public QObject
{
    Q_OBJECT
public:
    // Main thread. Creates the process-wide socket pair and the notifier;
    // the handlers themselves are not installed here.
    explicit cUnixSignalManager(QObject *parent = nullptr);
    ~cUnixSignalManager() override;
    cUnixSignalManager(const cUnixSignalManager &) = delete;
    cUnixSignalManager &operator=(const cUnixSignalManager &) = delete;

    // Installs the handler for SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGUSR1,
    // each of which ends the loop in order, stopping at the first failure.
    // 0 when all were installed, else 1.
    static int SetUpUnixHandler();
    // Signal context: only async-signal-safe calls.
    static void UnixSignalHandler(int signal);

    // [0] is written by the handler, [1] watched by the notifier; -1 when
    // the pair could not be made.
    static int SignalFileDescriptor[2];

public slots:
    void HandleSigInt();

private:
    QSocketNotifier *mNotifier = nullptr;
};
