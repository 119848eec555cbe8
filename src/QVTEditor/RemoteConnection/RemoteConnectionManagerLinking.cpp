// Building the parameter links between the local system and the unit,
// and their progress.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include <QState>

// ------------------------------------------------------------ links

void cRemoteConnectionManager::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered()
{
    // The builder's counters are not reset for an attempt, so their values are noted before any of
    // its links are queued and subtracted later. With 500 made at this point and 620 at a later
    // tick, 120 count as made. Taken after CreateAssignments, the bases would already contain
    // links of this attempt.
    mLinksBase = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksMade() : 0;
    mLinksRequestedBase = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksRequested() : 0;
    // The links of an earlier connection are gone with it; its manager
    // queues nothing when deleted.
    mParameterLinkManager = std::make_unique<cRemoteParameterLinkManager>(mOptionCardManager.get());
    // From here on MixerConfigurationChanged and InputConfigurationChanged rebuild links instead
    // of ignoring the change.
    mLinksOfThisAttempt = true;
    mLocalLinksSuppressed = true;
    mParameterLinkManager->CreateAssignments(mStageBoxHost.toStdString() + "/", mSurfaceHost.toStdString() + "/",
                                             mLocalIsMaster,
                                             mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX);
    // Read after CreateAssignments, so the difference is what that call requested.
    mLinksToBeMade = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksRequested() - mLinksRequestedBase : 0;
    mLinksMade = 0;
    mLinkingStallCount = 0;
    mPreviousLinksMade = 0;
    mMeteringLinksQueued = false;
    mLinkingTimer.start();
}

ULONG cRemoteConnectionManager::GetNumberOfRemoteLinksToBeMade()
{
    if (gSystemBuilder != nullptr)
    {
        const ULONG requested = gSystemBuilder->GetLinksRequested() - mLinksBase;
        // The total is only ever raised here: at 120, a new figure of 150 replaces it and one of
        // 110 leaves it alone.
        if (requested > mLinksToBeMade)
            mLinksToBeMade = requested;
    }
    return mLinksToBeMade;
}

void cRemoteConnectionManager::ConnectionTimerFired()
{
    if (gSystemBuilder == nullptr)
    {
        mLinkingTimer.stop();
        ERR_TRACE("No system builder to follow the links of the connection");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    mLinksMade = gSystemBuilder->GetLinksMade() - mLinksBase;
    // Only an unbroken run of ticks without a new link counts as a stall. After three such ticks,
    // one more link made puts the count back to 0.
    if (mLinksMade == mPreviousLinksMade)
        ++mLinkingStallCount;
    else
        mLinkingStallCount = 0;
    mPreviousLinksMade = mLinksMade;

    if (mLinkingStallCount == LINKING_STALL_TICKS)
    {
        mLinkingTimer.stop();
        ERR_TRACE("Remote connection linking has hung!");
        gSystemBuilder->ReportCurrentLinkAsAnError();
        SetConnectionFailureReason(QStringLiteral("Remote parameter linking has failed"));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    // Sent before the test for completion, so the listener gets the final count as well.
    emit ParameterLinksMade(int(mLinksMade), int(mLinksToBeMade));
    // The made count takes in whatever the builder has made since the base was noted, so it can
    // pass the total without ever being equal to it at a tick.
    if (mLinksMade >= mLinksToBeMade)
    {
        mLinkingTimer.stop();
        ParameterLinksFinished();
        return;
    }
    // Links are still queued, so the timer keeps running and the next tick looks again. If the
    // queue stops moving, the stall count ends the attempt.
    if (gSystemBuilder->GetLinksQueued() != 0)
        return;
    // Nothing left to make, yet links are short: some were never made.
    mLinkingTimer.stop();
    SendShowComplete(EDITOR_SHOW_NAME);
    emit ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::SendShowComplete(const std::string &showName)
{
    cSyscallPollLocker lock;
    cRemoteConnectionLocalSystem::Instance()->SendShowCompleteMessage(showName);
}

// Finishes linking in two rounds. The metering links are queued only after the parameter links are
// made, and the flag keeps them from being queued again when this runs once more after waiting for
// the builder. The show complete message and the signal follow only when the builder is idle.
void cRemoteConnectionManager::ParameterLinksFinished()
{
    if (!mCreatingLinks->active() || mParameterLinkManager == nullptr)
        return;
    if (!mMeteringLinksQueued)
    {
        mParameterLinkManager->CreateMeteringAssignments(mStageBoxHost.toStdString() + "/",
                                                         mSurfaceHost.toStdString() + "/", mLocalIsMaster);
        mMeteringLinksQueued = true;
    }
    if (BuilderBusy())
    {
        mLinksFinishedIdleTimer.start();
        return;
    }
    SendShowComplete(mLocalIsMaster ? std::string(EDITOR_SHOW_NAME)
                                    : cRemoteConnectionLocalSystem::Instance()->GetLastShowRecalledName());
    emit VirtualToRemoteParameterLinksCompleteSignal();
}
