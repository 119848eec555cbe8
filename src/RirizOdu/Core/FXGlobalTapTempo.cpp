/*
 * Holds the shared tap time and option in storage framed by two sentinels, and copies the time to
 * the monitor processor as a counter offset. Messages arrive in EntrypointMessage. A new time,
 * whether from a message or a BPM value, passes through StoreAndAnnounce, which stores it, writes
 * the offset and then informs the listeners. SetStatus bypasses that path and writes and announces
 * both values unconditionally. Outgoing data is built in the shared mMessage buffer, so each value
 * must be packaged just before it is sent.
 */
#include "RirizOdu/Core/FXGlobalTapTempo.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

cFXGlobalTapTempo::cFXGlobalTapTempo(cFPGAMonitorProc *monitor, const char *name,
                                     cNonVolatileStorageManager &storage)
    : cAudioObject(name, FXManagerProtocol::TAP_TEMPO_NUMBER_OF_PARAMETERS, false)
    , mMonitorProc(monitor)
    , mCounterOffsetParamAddress(monitor ? monitor->GetGTTCounterOffsetParamAddress(0) : 0)
{
    // The begin sentinel is allocated first and the end sentinel last, with the two values between
    // them.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mGlobalMs = AllocateStorageRegion<UWORD>(storage);
    mGlobalTapOption = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // The values are written before the sentinels, so an interrupted initialisation leaves a wrong
    // sentinel behind and the defaults are written again at the next start.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, name))
    {
        *mGlobalMs = DEFAULT_MS;
        *mGlobalTapOption = 0;
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    SetChanged(false);
    // A restored time goes out as stored, without the limits SetGlobalMs applies.
    WriteCounterOffset();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo() = default;

void cFXGlobalTapTempo::WriteCounterOffset()
{
    // With a null monitor the parameter address is a mere 0, so this return must come before it is
    // used.
    if (!mMonitorProc || !mMonitorProc->GetUSBDriver())
        return;
    // 500 ms gives 500 * 0x3000 = 6,144,000. Even 65535 ms gives 805,294,080, which still fits in
    // 32 bits.
    const ULONG word = ULONG(*mGlobalMs) * COUNTER_OFFSET_PER_MS;
    mMonitorProc->GetUSBDriver()->SetDSPCommand(mMonitorProc->GetProcessorId(), mCounterOffsetParamAddress, &word, 1);
}

void cFXGlobalTapTempo::PackageParameter(UWORD parameter)
{
    if (parameter == FXManagerProtocol::P_TAP_GLOBAL_MS)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(*mGlobalMs, 0);
        return;
    }
    // Any other parameter number ends up here as the option, so callers must rule out unknown
    // numbers first.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mGlobalTapOption, 0);
}

void cFXGlobalTapTempo::PackageStatus()
{
    // The time fills bytes 0 and 1 and the option byte 2. SetStatus reads the same offsets, so the
    // two must change together.
    mMessage.SetLength(FXManagerProtocol::TAP_TEMPO_STATUS_LENGTH);
    mMessage.SetDataBufferUWORD(*mGlobalMs, 0);
    mMessage.SetDataBufferUBYTE(*mGlobalTapOption, 2);
}

void cFXGlobalTapTempo::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < FXManagerProtocol::TAP_TEMPO_STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    *mGlobalMs = message.GetDataBufferUWORD(0);
    *mGlobalTapOption = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(2)));
    // Both values are already stored here, so a listener that reads back during the first
    // announcement sees the new pair.
    PackageParameter(FXManagerProtocol::P_TAP_GLOBAL_MS);
    InformAll(FXManagerProtocol::P_TAP_GLOBAL_MS);
    PackageParameter(FXManagerProtocol::P_TAP_OPTION);
    InformAll(FXManagerProtocol::P_TAP_OPTION);
    WriteCounterOffset();
    MarkChanged();
}

void cFXGlobalTapTempo::StoreAndAnnounce(UWORD ms, const cJTNetMessage *received)
{
    MarkChanged();
    // A repeated time still marks the object changed, but causes no FPGA write and no
    // announcement.
    if (ms == *mGlobalMs)
        return;
    *mGlobalMs = ms;
    WriteCounterOffset();
    if (received)
    {
        // The time was taken exactly as asked, so the sender already knows it and the received
        // message is passed on to the others.
        InformOtherObjects(*received);
        return;
    }
    // A value of its own reaches the sender too.
    PackageParameter(FXManagerProtocol::P_TAP_GLOBAL_MS);
    InformAll(FXManagerProtocol::P_TAP_GLOBAL_MS);
}

void cFXGlobalTapTempo::SetGlobalMs(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), message.mMethod, message.GetLength());
        return;
    }
    const UWORD asked = message.GetDataBufferUWORD(0);
    const UWORD ms = cFXProgramDefine::RangeLimitValue(asked, cFXTapUtility::GetGlobalMsMin(),
                                                       cFXTapUtility::GetGlobalMsMax());
    // If 3000 is asked and the limit is 2700, the values differ and null is passed, so the
    // announcement of 2700 also reaches the sender.
    StoreAndAnnounce(ms, ms == asked ? &message : nullptr);
}

void cFXGlobalTapTempo::SetGlobalMsFromBPM(UWORD bpm)
{
    // Limiting comes before the conversion, so a BPM of 0 never reaches BPMToMs. 120 BPM gives a
    // quarter note of 500 ms.
    const UWORD limited =
        cFXProgramDefine::RangeLimitValue(bpm, cFXTapUtility::GetGlobalBPMMin(), cFXTapUtility::GetGlobalBPMMax());
    StoreAndAnnounce(UWORD(cFXTapUtility::BPMToMs(limited, cFXTapUtility::NOTE_QUARTER)), nullptr);
}

void cFXGlobalTapTempo::EntrypointMessage(cJTNetMessage &message)
{
    // Store methods are consumed here and must not reach the parameter switch.
    if (HandleStoreMethod(message))
        return;
    switch (message.mMethod)
    {
    case FXManagerProtocol::P_TAP_GLOBAL_MS:
        SetGlobalMs(message);
        return;
    case FXManagerProtocol::P_TAP_OPTION:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), message.mMethod, message.GetLength());
            return;
        }
        MarkChanged();
        *mGlobalTapOption = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    default:
        cAudioObject::EntrypointMessage(message);
        return;
    }
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    // This check keeps PackageParameter from answering an unknown method with the option byte.
    if (sourceMethod != FXManagerProtocol::P_TAP_GLOBAL_MS && sourceMethod != FXManagerProtocol::P_TAP_OPTION)
    {
        ERR_TRACE("Method undefined at this level");
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}
