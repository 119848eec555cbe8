/*
 * Range-checks and stores the mix assignments a strip holds: a mix strip's matrix sends, a group's
 * input and FX return switches, and the sends an aux takes from inputs, FX returns and groups. A
 * setter finds its entry, then hands the field and a parameter id, the first id of that field's
 * block plus the index, to StoreFlag, StoreWord or StorePan. An index outside its array is traced
 * and dropped with nothing stored. Field and id must come from the same index, or a value would go
 * out under another channel's parameter.
 */
#include "Surface/Core/SurfaceChannels/StripChannels.h"

#include "JTNet/Core/Trace.h"

// First ids of four blocks, one per field of a send. They lie 0x40 apart, so a mix number above 63
// would run into the next field's block.
const sStripSendParameters cMixStrip::MIX_MATRIX_PARAMETERS = {0x103B, 0x107B, 0x10BB, 0x10FB};
// Blocks are 0x80 apart, one id per input: input 127 of the first block is 0x127E + 0x7F = 0x12FD,
// just below the next block at 0x12FE. Raising NUMBER_OF_INPUTS would make the blocks overlap.
const sStripSendParameters cStripAuxChannel::INPUT_PARAMETERS = {0x127E, 0x12FE, 0x137E, 0x13FE};
// Spaced 0x20 for 32 entries, starting right where the input blocks end (0x13FE + 0x80 = 0x147E).
const sStripSendParameters cStripAuxChannel::FX_RETURN_PARAMETERS = {0x147E, 0x149E, 0x14BE, 0x14DE};
// Spaced 0x40 for 64 groups, starting where the FX return blocks end (0x14DE + 0x20 = 0x14FE).
const sStripSendParameters cStripAuxChannel::GROUP_PARAMETERS = {0x14FE, 0x153E, 0x157E, 0x15BE};

cMixStrip::cMixStrip(const char *name, UWORD parameters, sStripConfig config)
    : cChannelStripControl(name, parameters, config)
{
}

// The one range check of the matrix setters. The pointer leads into this strip's own array, so it
// must not be freed or kept beyond the strip.
sStripSend *cMixStrip::MatrixSend(UBYTE mix)
{
    if (mix < NUMBER_OF_MIXES)
        return &mMatrix[mix];
    ERR_TRACE("Matrix %d out of range on %s", mix, GetName());
    return nullptr;
}

void cMixStrip::SetMatrixAssign(bool on, UBYTE mix)
{
    // The sum of id and index is an int, hence the cast back to UWORD.
    if (sStripSend *send = MatrixSend(mix))
        StoreFlag(send->mAssign, on, UWORD(MIX_MATRIX_PARAMETERS.mAssign + mix));
}

void cMixStrip::SetMatrixPre(bool pre, UBYTE mix)
{
    if (sStripSend *send = MatrixSend(mix))
        StoreFlag(send->mPre, pre, UWORD(MIX_MATRIX_PARAMETERS.mPre + mix));
}

void cMixStrip::SetMatrixGain(UWORD gain, UBYTE mix)
{
    if (sStripSend *send = MatrixSend(mix))
        StoreWord(send->mGain, gain, UWORD(MIX_MATRIX_PARAMETERS.mGain + mix));
}

// The result tells whether the mix number was in range, not whether the pan changed.
bool cMixStrip::SetMatrixPan(UWORD pan, UBYTE mix)
{
    sStripSend *send = MatrixSend(mix);
    if (send == nullptr)
        return false;
    StoreWord(send->mPan, pan, UWORD(MIX_MATRIX_PARAMETERS.mPan + mix));
    return true;
}

cStripGroupChannel::cStripGroupChannel(const char *name, UWORD parameters, sStripConfig config)
    : cMixStrip(name, parameters, config)
{
}

void cStripGroupChannel::SetInputAssign(bool on, UBYTE input)
{
    if (input < NUMBER_OF_INPUTS)
        StoreFlag(mInputAssign[input], on, UWORD(P_INPUT_ASSIGN + input));
    else
        ERR_TRACE("Input %d out of range on %s", input, GetName());
}

void cStripGroupChannel::SetFXReturnAssign(bool on, UBYTE entry)
{
    if (entry < NUMBER_OF_FX_RETURN_ENTRIES)
        StoreFlag(mFXReturnAssign[entry], on, UWORD(P_FX_RETURN_ASSIGN + entry));
    else
        ERR_TRACE("FX return entry %d out of range on %s", entry, GetName());
}

// Differs from the mix strip's version in storing through StorePan, which also gets the mix number
// and whose answer becomes the result. A bad mix number gives false before StorePan is reached.
bool cStripGroupChannel::SetMatrixPan(UWORD pan, UBYTE mix)
{
    sStripSend *send = MatrixSend(mix);
    return send != nullptr && StorePan(send->mPan, pan, UWORD(MIX_MATRIX_PARAMETERS.mPan + mix), mix);
}

cStripAuxChannel::cStripAuxChannel(const char *name, UWORD parameters, sStripConfig config, UBYTE fxNumber)
    : cMixStrip(name, parameters, config), mFXNumber(fxNumber)
{
}

// Setters refuse a bad index here, whereas the getters wrap it: with 32 FX return entries, setting
// entry 32 does nothing but reading entry 32 gives entry 0.
sStripSend *cStripAuxChannel::Send(sStripSend *bank, int size, UBYTE index)
{
    if (index < size)
        return &bank[index];
    ERR_TRACE("Send %d out of range on %s", index, GetName());
    return nullptr;
}

// Since 0 is also what mFXNumber starts with, a caller can't tell an aux from the result and
// should check the strip type first.
UBYTE cStripAuxChannel::GetFXChannelNumber() const
{
    const eChannelStripType type = GetConfig().mType;
    if (type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL)
        return mFXNumber;
    ERR_TRACE("Aux channels do not have an FX number");
    return 0;
}

// The twelve send setters: a bank, its parameters and which field.
#define STRIP_AUX_FLAG_SETTER(function, bank, size, parameters, field)                                               \
    void cStripAuxChannel::function(bool value, UBYTE index)                                                         \
    {                                                                                                                \
        if (sStripSend *send = Send(bank, size, index))                                                              \
            StoreFlag(send->field, value, UWORD(parameters.field + index));                                          \
    }
// `field` picks both the member of the send and the member of the parameter block, so a value
// can't be paired with another field's id.
#define STRIP_AUX_WORD_SETTER(function, bank, size, parameters, field)                                               \
    void cStripAuxChannel::function(UWORD value, UBYTE index)                                                        \
    {                                                                                                                \
        if (sStripSend *send = Send(bank, size, index))                                                              \
            StoreWord(send->field, value, UWORD(parameters.field + index));                                          \
    }
// Bank, size and parameters must belong together in each line: a size larger than its bank would
// let Send return a pointer past the array.
STRIP_AUX_FLAG_SETTER(SetInputAuxAssign, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mAssign)
STRIP_AUX_FLAG_SETTER(SetInputAuxPre, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mPre)
STRIP_AUX_WORD_SETTER(SetInputAuxGain, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mGain)
STRIP_AUX_WORD_SETTER(SetInputAuxPan, mInput, NUMBER_OF_INPUTS, INPUT_PARAMETERS, mPan)
STRIP_AUX_FLAG_SETTER(SetFXReturnAuxAssign, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mAssign)
STRIP_AUX_FLAG_SETTER(SetFXReturnAuxPre, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mPre)
STRIP_AUX_WORD_SETTER(SetFXReturnAuxGain, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mGain)
STRIP_AUX_WORD_SETTER(SetFXReturnAuxPan, mFXReturn, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_PARAMETERS, mPan)
STRIP_AUX_FLAG_SETTER(SetGroupAuxAssign, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mAssign)
STRIP_AUX_FLAG_SETTER(SetGroupAuxPre, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mPre)
STRIP_AUX_WORD_SETTER(SetGroupAuxGain, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mGain)
STRIP_AUX_WORD_SETTER(SetGroupAuxPan, mGroup, NUMBER_OF_GROUP_MIXES, GROUP_PARAMETERS, mPan)
#undef STRIP_AUX_FLAG_SETTER
#undef STRIP_AUX_WORD_SETTER
