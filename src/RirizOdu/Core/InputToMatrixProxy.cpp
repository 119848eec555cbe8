/*
 * Maps a flat range of parameter numbers onto input, bus and kind of setting, and back again.
 * Incoming messages are decoded by division and handed to the mixer, and those it accepts are
 * repeated to the listeners. Changes that start in the mixer leave through the Inform methods,
 * which pack the value into bytes and publish it under the matching number. Parameters outside the
 * four matrix blocks fall through to cNetObject.
 */
#include "RirizOdu/Core/InputToMatrixProxy.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "RirizOdu/Core/InputMixer.h"

cInputToMatrixProxy::cInputToMatrixProxy(cInputMixer &mixer)
    : cNetObject(InputToMatrixProxyProtocol::OBJECT_NAME, InputToMatrixProxyProtocol::NUMBER_OF_PARAMETERS),
      mMixer(mixer)
{
}

cInputToMatrixProxy::~cInputToMatrixProxy() = default;

namespace InputToMatrixProxy
{
// The dispatch finds a block by its offset from the first.
constexpr int BLOCK = InputToMatrixProxyProtocol::BLOCK_SIZE;
// Both EntrypointMessage and UpdateNewObject take the kind of setting from offset / BLOCK: 0 on, 1
// pre, 2 gain, 3 pan. Reordering the blocks would send values to the wrong setting, so the build
// stops instead.
static_assert(InputToMatrixProxyProtocol::MATRIX_PRE == InputToMatrixProxyProtocol::MATRIX_ON + BLOCK &&
                  InputToMatrixProxyProtocol::MATRIX_GAIN == InputToMatrixProxyProtocol::MATRIX_ON + 2 * BLOCK &&
                  InputToMatrixProxyProtocol::MATRIX_PAN == InputToMatrixProxyProtocol::MATRIX_ON + 3 * BLOCK,
              "the matrix blocks lie back to back");
} // namespace InputToMatrixProxy

void cInputToMatrixProxy::EntrypointMessage(cJTNetMessage &message)
{
    // Signed, so a method number below the first block turns negative and is caught by the range
    // check.
    const int offset = message.mMethod - InputToMatrixProxyProtocol::MATRIX_ON;
    if (offset < 0 || offset >= 4 * InputToMatrixProxy::BLOCK)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Inputs are the outer index: with 64 buses, offset 200 in a block is input 3, bus 8. The bus
    // is taken from the full offset, which relies on BLOCK being a whole multiple of the bus
    // count.
    const UBYTE input = UBYTE((offset % InputToMatrixProxy::BLOCK) / cMixer::NUMBER_OF_BUSES);
    const UBYTE bus = UBYTE(offset % cMixer::NUMBER_OF_BUSES);
    bool accepted = false;
    switch (offset / InputToMatrixProxy::BLOCK)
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
    // Only 3 can arrive here, since the range check above has limited the offset to four blocks.
    default:
        accepted = mMixer.MessageMatrixPan(input, bus, message);
        break;
    }
    // A message the mixer refuses is not repeated, so listeners don't see a value that was not
    // applied.
    if (accepted)
        InformOtherObjects(message);
}

void cInputToMatrixProxy::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    const int offset = sourceMethod - InputToMatrixProxyProtocol::MATRIX_ON;
    // The range check comes first, so the mixer is asked only about matrix parameters. It fills
    // mMessage with the current value; if it returns false the base class handles the request.
    if (offset < 0 || offset >= 4 * InputToMatrixProxy::BLOCK ||
        !mMixer.GetMatrixValue(UBYTE((offset % InputToMatrixProxy::BLOCK) / cMixer::NUMBER_OF_BUSES),
                               UBYTE(offset % cMixer::NUMBER_OF_BUSES), offset / InputToMatrixProxy::BLOCK, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cInputToMatrixProxy::Inform(UWORD parameter, const UBYTE *bytes, int length)
{
    // A separate message from the mMessage used for replies, so publishing leaves a reply's
    // contents alone. It is reused, so each call sets the length and bytes afresh.
    mInformMessage.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
        mInformMessage.SetDataBufferUBYTE(bytes[i], i);
    Publish(parameter, mInformMessage);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    const UBYTE value = on ? 1 : 0;
    Inform(InputToMatrixProxyProtocol::MatrixOn(input, bus), &value, 1);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on)
{
    const UBYTE value = on ? 1 : 0;
    Inform(InputToMatrixProxyProtocol::MatrixPre(input, bus), &value, 1);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    // Room for the gain word and the fade word. The packer fills the buffer and returns the length
    // used; arguments are evaluated before the call, so Inform sees the packed bytes.
    UBYTE bytes[4];
    Inform(InputToMatrixProxyProtocol::MatrixGain(input, bus), bytes,
           cMixer::PackGainAndFade(bytes, gain, fadeTime));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan,
                                                            UWORD fadeTime)
{
    UBYTE bytes[6];
    Inform(InputToMatrixProxyProtocol::MatrixPan(input, bus), bytes, cMixer::PackPan(bytes, pan, fadeTime));
}

// Despite the name, the gain is handed on as the send's new value; nothing is added to the old one
// here. Numbers out of range are ignored.
void cInputToMatrixProxy::SetMCASendDelta(UBYTE input, UBYTE bus, GAIN gain)
{
    if (input >= mMixer.GetNumberOfInputs() || bus >= cMixer::NUMBER_OF_BUSES)
        return;
    mMixer.SetMatrixGain(input, bus, gain, 0);
    // The gain word alone: an MCA move has no fade.
    const UWORD word = GainToUWORD(gain);
    // High byte first: a gain word of 0xFD00 goes out as 0xFD, 0x00.
    const UBYTE bytes[] = {UBYTE(word >> 8), UBYTE(word)};
    Inform(InputToMatrixProxyProtocol::MatrixGain(input, bus), bytes, 2);
}
