/*
 * Keeps one flag in the non-volatile store and mirrors it to the switch board. The constructor
 * claims the storage, fills it with defaults if the sentinels are wrong and hands the flag to the
 * board. Later a message passes through store, board and listeners in that order, and a new
 * listener is answered from the stored byte.
 */
#include "Surface/Core/SurfaceServices/TalkbackSettings.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

cTalkbackSettings::cTalkbackSettings(const char *name, cSwitchLEDUSBDriver *board,
                                     cNonVolatileStorageManager &storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mBoard(board)
{
    // The sentinels are claimed on either side of the flag, so the check below covers the byte
    // between them.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLatching = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
        *mLatching = 1;
    }
    // Runs for a restored flag as well as for the default, so the board matches the store from the
    // start.
    SetTalkBackSwitchLatchingState();
}

cTalkbackSettings::~cTalkbackSettings() = default;

void cTalkbackSettings::SetTalkBackSwitchLatchingState()
{
    if (mBoard == nullptr)
    {
        ERR_TRACE("mSwitchLEDUSBDriver is NULL");
        return;
    }
    mBoard->SetTalkbackSwitchDriverLatching(IsLatching());
}

void cTalkbackSettings::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAM_LATCHING)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    *mLatching = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    SetTalkBackSwitchLatchingState();
    InformOtherObjects(message);
}

void cTalkbackSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod != PARAM_LATCHING)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // This reply goes to the one new listener only.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(IsLatching() ? 1 : 0, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
