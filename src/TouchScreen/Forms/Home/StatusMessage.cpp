/*
 * Carries a message as a status and, on dismissal, puts the matching side of its owner back to
 * unknown.
 */
#include "TouchScreen/Forms/Home/StatusMessage.h"

cStatusMessage::cStatusMessage(const QString &text, eDeviceStatus status, eScreenState state, cStatus *owner,
                               bool sideB, bool resetOnDismiss)
    : cStatus(text, status, state, owner, true), mOwner(owner), mSideB(sideB), mResetOnDismiss(resetOnDismiss)
{
}

void cStatusMessage::dismiss()
{
    if (!mResetOnDismiss || mOwner == nullptr)
        return;
    if (mSideB)
    {
        // Only a side above DEVICE_OK is reset, so a healthy one keeps its reading.
        if (mOwner->GetStatusB() > DEVICE_OK)
            mOwner->setStatusB(DEVICE_UNKNOWN_REDUNDANT);
        return;
    }
    if (mOwner->GetStatusA() > DEVICE_OK)
        mOwner->setStatusA(DEVICE_UNKNOWN_REDUNDANT);
}
