#include "QVTEditor/Application/SingleInstanceGuard.h"

#include "JTNet/Core/Trace.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

const char *const SINGLE_INSTANCE_KEY = "KalixVantorRunning";

cSingleInstanceGuard::cSingleInstanceGuard(const QString &key) : mPath(LockFilePath(key))
{
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    Release();
}

QString cSingleInstanceGuard::LockFilePath(const QString &key)
{
    return QDir::tempPath() + QLatin1Char('/') + key + QStringLiteral(".lock");
}

bool cSingleInstanceGuard::TryAcquire()
{
    if (mDescriptor >= 0)
        return true;
    const QByteArray path = QFile::encodeName(mPath);
    // Close-on-exec: a program this copy starts must not inherit the mark.
    // Read-only is enough for flock, and lets a file made by another user be
    // opened at all.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
    {
        ERR_TRACE("Single instance lock file %s not opened: %s", path.constData(), std::strerror(errno));
        return false;
    }
    int result;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0)
    {
        if (errno != EWOULDBLOCK)
            ERR_TRACE("Single instance lock on %s not taken: %s", path.constData(), std::strerror(errno));
        ::close(descriptor);
        return false;
    }
    mDescriptor = descriptor;
    return true;
}

void cSingleInstanceGuard::Release()
{
    if (mDescriptor < 0)
        return;
    // The file stays: removing it would let a copy that opened it a moment
    // ago lock a name that a third copy then makes anew.
    ::flock(mDescriptor, LOCK_UN);
    ::close(mDescriptor);
    mDescriptor = -1;
}
