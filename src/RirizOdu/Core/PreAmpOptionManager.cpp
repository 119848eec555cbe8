#include "RirizOdu/Core/PreAmpOptionManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"
#include "RirizOdu/Core/StorageRegion.h"

cPreAmpOptionManager::cPreAmpOptionManager(cNonVolatileStorageManager &storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_INPUTS)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mFlags = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_INPUTS);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
            mFlags[input] = 0;
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cPreAmpOptionManager::~cPreAmpOptionManager() = default;

bool cPreAmpOptionManager::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < NUMBER_OF_INPUTS && mFlags[input] != 0;
}

void cPreAmpOptionManager::SetFlag(int input, bool on)
{
    if (mChannelSelector)
        mChannelSelector->LinkInputMicPre(UBYTE(input), true);
    mFlags[input] = BoolToUBYTE(on);
    if (mChannelSelector)
        mChannelSelector->LinkInputMicPre(UBYTE(input), false);
}

void cPreAmpOptionManager::InformFlag(int input)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mFlags[input] != 0), 0);
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = UWORD(P_FIRST_INPUT + input);
    InformOtherObjects(mMessage);
}

void cPreAmpOptionManager::SetAll(bool on)
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if ((mFlags[input] != 0) == on)
            continue;
        SetFlag(input, on);
        InformFlag(input);
    }
}

void cPreAmpOptionManager::ResetStereoPair(UBYTE input)
{
    if (input % 2 != 0 || input + 1 >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("%s - no stereo pair starts at input %d", GetName(), int(input));
        return;
    }
    for (int n = input; n <= input + 1; ++n)
    {
        mFlags[n] = 0;
        InformFlag(n);
    }
}

void cPreAmpOptionManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const bool flag = method >= P_FIRST_INPUT && method < P_FIRST_INPUT + NUMBER_OF_INPUTS;
    if (!flag && method != M_SET_ALL && method != M_CLEAR_ALL)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (flag)
    {
        SetFlag(method - P_FIRST_INPUT, on);
        InformOtherObjects(message);
    }
    else if (on)
        SetAll(method == M_SET_ALL);
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod < P_FIRST_INPUT || sourceMethod >= P_FIRST_INPUT + NUMBER_OF_INPUTS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mFlags[sourceMethod - P_FIRST_INPUT] != 0), 0);
    SendReply(connectionId, handle, destinationMethod);
}
