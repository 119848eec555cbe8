// Marks a running copy of the program with a one-byte shared-memory
// segment, so that a second copy can tell and step aside.
#pragma once

#include <QSharedMemory>
#include <QString>

extern const char *const SINGLE_INSTANCE_KEY; // "KalixVantorRunning"

class cSingleInstanceGuard
{
public:
    explicit cSingleInstanceGuard(const QString &key = QString::fromLatin1(SINGLE_INSTANCE_KEY));
    // Detaches; the segment goes with the last copy attached to it.
    ~cSingleInstanceGuard();
    cSingleInstanceGuard(const cSingleInstanceGuard &) = delete;
    cSingleInstanceGuard &operator=(const cSingleInstanceGuard &) = delete;

    // True when this copy now owns the segment. A segment left by a copy
    // that died without cleaning up is released first. False when another
    // copy runs, or the segment cannot be made for any other reason.
    bool TryAcquire();
    void Release();

private:
    QSharedMemory mSharedMemory;
};
