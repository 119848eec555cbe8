#include "RirizOdu/Core/InputToMatrixProxy.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/InputMixer.h"

const char *const cInputToMatrixProxy::OBJECT_NAME = RackObjectNames::INPUT_TO_MATRIX_PROXY;

cInputToMatrixProxy::cInputToMatrixProxy(cInputMixer &mixer)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mMixer(mixer)
{
}

cInputToMatrixProxy::~cInputToMatrixProxy()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cInputToMatrixProxy::EntrypointMessage(cJTNetMessage &message)
{
    const int offset = message.mMethod - PARAMETER_BASE;
    if (offset < 0 || offset >= 4 * BLOCK_SIZE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE input = UBYTE((offset % BLOCK_SIZE) / cMixer::NUMBER_OF_BUSES);
    const UBYTE bus = UBYTE(offset % cMixer::NUMBER_OF_BUSES);
    bool accepted = false;
    switch (offset / BLOCK_SIZE)
    {
    case 0:
        accepted = mMixer.MessageMatrixOn(input, bus, message);
        break;
    case 1:
        accepted = mMixer.MessageMatrixPre(input, bus, message);
        break;
    case 2:
        accepted = mMixer.MessageMatrixGain(input, bus, message);
        break;
    default:
        accepted = mMixer.MessageMatrixPan(input, bus, message);
        break;
    }
    if (accepted)
        InformOtherObjects(message);
}

void cInputToMatrixProxy::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    const int offset = sourceMethod - PARAMETER_BASE;
    if (offset < 0 || offset >= 4 * BLOCK_SIZE ||
        !mMixer.GetMatrixValue(UBYTE((offset % BLOCK_SIZE) / cMixer::NUMBER_OF_BUSES),
                               UBYTE(offset % cMixer::NUMBER_OF_BUSES), offset / BLOCK_SIZE, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cInputToMatrixProxy::Inform(UWORD parameter, const UBYTE *bytes, int length)
{
    mInformMessage.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
        mInformMessage.SetDataBufferUBYTE(bytes[i], i);
    Publish(parameter, mInformMessage);
}

namespace InputToMatrixProxy
{
UWORD Parameter(UWORD base, UBYTE input, UBYTE bus) { return UWORD(base + input * cMixer::NUMBER_OF_BUSES + bus); }
} // namespace InputToMatrixProxy

void cInputToMatrixProxy::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    const UBYTE value = on ? 1 : 0;
    Inform(InputToMatrixProxy::Parameter(PARAM_MATRIX_ON, input, bus), &value, 1);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on)
{
    const UBYTE value = on ? 1 : 0;
    Inform(InputToMatrixProxy::Parameter(PARAM_MATRIX_PRE, input, bus), &value, 1);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    UBYTE bytes[4];
    Inform(InputToMatrixProxy::Parameter(PARAM_MATRIX_GAIN, input, bus), bytes,
           cMixer::PackGainAndFade(bytes, gain, fadeTime));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan,
                                                            UWORD fadeTime)
{
    UBYTE bytes[6];
    Inform(InputToMatrixProxy::Parameter(PARAM_MATRIX_PAN, input, bus), bytes, cMixer::PackPan(bytes, pan, fadeTime));
}

void cInputToMatrixProxy::SetMCASendDelta(UBYTE input, UBYTE bus, GAIN gain)
{
    if (input >= mMixer.GetNumberOfInputs() || bus >= cMixer::NUMBER_OF_BUSES)
        return;
    mMixer.SetMatrixGain(input, bus, gain, 0);
    UBYTE bytes[4];
    Inform(InputToMatrixProxy::Parameter(PARAM_MATRIX_GAIN, input, bus), bytes, cMixer::PackGainAndFade(bytes, gain, 0));
}
