// Marks a running copy of the program, so that a second copy can tell and
// step aside. The mark is an exclusive lock on a file named after the key in
// the temporary folder; the kernel drops the lock the moment its holder
// ends, however it ends, so a copy started right after a crash runs.
#pragma once

#include <QString>

extern const char *const SINGLE_INSTANCE_KEY; // "KalixVantorRunning"

class cSingleInstanceGuard
{
public:
    explicit cSingleInstanceGuard(const QString &key = QString::fromLatin1(SINGLE_INSTANCE_KEY));
    // Releases the mark if held.
    ~cSingleInstanceGuard();
    cSingleInstanceGuard(const cSingleInstanceGuard &) = delete;
    cSingleInstanceGuard &operator=(const cSingleInstanceGuard &) = delete;

    // True when this copy now holds the mark. False when another copy holds
    // it, or the lock file cannot be opened for any other reason (traced).
    // Never blocks.
    bool TryAcquire();
    void Release();

    // The lock file that stands for `key`.
    static QString LockFilePath(const QString &key);

private:
    QString mPath;
    int mDescriptor = -1;
};
