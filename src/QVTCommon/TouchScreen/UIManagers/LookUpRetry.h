// When a client that lost its server's look-up may ask again: a look-up
// that found nothing is repeated once a second, from the client's tick,
// while the server stays unknown. Dispatch thread only.
#pragma once

#include <QElapsedTimer>

class cLookUpRetry
{
public:
    static constexpr int RETRY_MS = 1000;

    // The look-up answered "not found".
    void Failed() { mSinceFailure.start(); }
    // True once, a second after a failure; the caller then looks up again.
    bool Due()
    {
        if (!mSinceFailure.isValid() || mSinceFailure.elapsed() < RETRY_MS)
            return false;
        mSinceFailure.invalidate();
        return true;
    }

private:
    QElapsedTimer mSinceFailure;
};
