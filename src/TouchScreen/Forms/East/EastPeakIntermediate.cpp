/*
 * Keeps one peak light and tells its subscribers when it changes. Levels arrive as messages in
 * EntrypointMessage: the other side's level is only stored, while this side's goes to ProcessPeak,
 * which drives the hold count and calls InformPeak when the light turns on or off. A peak state
 * that arrives ready-made skips this path and is passed on directly. UpdateNewObject gives one
 * newly linked object the current state.
 */
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"

#include <algorithm>

namespace EastPeakIntermediateDetail
{
namespace P = EastAreaProtocol;

// Guards each read of the data buffer: a message shorter than the value to be read is traced and
// dropped, leaving the state unchanged.
bool Holds(const cNetObject &object, const cJTNetMessage &message, int bytes)
{
    if (message.GetLength() >= bytes)
        return true;
    ERR_TRACE("%s: message of %d bytes on %d ignored", object.GetName(), int(message.GetLength()),
              int(message.mMethod));
    return false;
}
} // namespace EastPeakIntermediateDetail

cEastPeakIntermediate::cEastPeakIntermediate(const char *name)
    : cNetObject(name, EastAreaProtocol::PEAK_PARAMETERS, false, false)
{
}

cEastPeakIntermediate::~cEastPeakIntermediate() = default;

void cEastPeakIntermediate::InformPeak()
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mPeak ? 1 : 0, 0);
    Publish(EastAreaProtocol::PEAK_P_STATE, mInformMessage);
}

void cEastPeakIntermediate::ProcessPeak(SWORD level)
{
    using namespace EastPeakIntermediateDetail;
    // The louder side decides: -500 here and -200 stored gives -200. The initial -32767 keeps a
    // side that has not reported from winning.
    if (mStereo)
        level = std::max(level, mOtherLevel);
    if (level >= P::PEAK_LEVEL)
    {
        // Still lit: only the hold starts again.
        const bool lit = mHoldCount != 0;
        mHoldCount = P::PEAK_HOLD;
        if (lit)
            return;
        mPeak = true;
        InformPeak();
        return;
    }
    if (mHoldCount == 0)
        return;
    // With a hold of 3, the third quiet level in a row turns the light off; a loud one in between
    // restarts the count.
    if (--mHoldCount == 0)
    {
        mPeak = false;
        InformPeak();
    }
}

void cEastPeakIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    using namespace EastPeakIntermediateDetail;
    switch (message.mMethod)
    {
    case P::PEAK_P_STATE:
        if (!Holds(*this, message, 1))
            return;
        // The hold count is not touched, so later quiet levels do not turn off a light set this
        // way.
        mPeak = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        return;
    case P::PEAK_P_OTHER_LEVEL:
        if (Holds(*this, message, 2))
            mOtherLevel = message.GetDataBufferSWORD(0);
        return;
    case P::PEAK_P_LEVEL:
        if (Holds(*this, message, 2))
            ProcessPeak(message.GetDataBufferSWORD(0));
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cEastPeakIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceParameter)
{
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    mMessage.mSource = GetHandle();
    if (sourceParameter != EastAreaProtocol::PEAK_P_STATE)
    {
        // The peak state is the only value that can be asked for.
        ERR_TRACE("Method undefined at this level: %d", int(sourceParameter));
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mPeak ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}
