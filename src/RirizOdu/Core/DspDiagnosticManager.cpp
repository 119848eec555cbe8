#include "RirizOdu/Core/DspDiagnosticManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DSPM5637x.h"

namespace DspDiagnosticManagerDetail
{
enum eDSPMemoryType : UBYTE
{
    P_MEMORY = 0,
    X_MEMORY = 1,
    Y_MEMORY = 2,
};
constexpr ULONG DSP_ADDRESS_LIMIT = 0x10000;
} // namespace DspDiagnosticManagerDetail

cDspDiagnosticManager::cDspDiagnosticManager(cDSPM5637x *const *dsps) : cNetObject(NAME, 0, false)
{
    for (int i = 0; i < 8; ++i)
        mDSPs[i] = dsps[i];
}

cDspDiagnosticManager::~cDspDiagnosticManager() = default;

void cDspDiagnosticManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_READ_BLOCK:
        ReadBlock(message);
        break;
    case M_FILL_BLOCK:
        FillBlock(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

cDSPM5637x *cDspDiagnosticManager::CheckRequest(const cJTNetMessage &message, int length)
{
    if (message.GetLength() < length)
    {
        ERR_TRACE("%s: method %d of %d bytes refused, %d needed", GetName(), message.mMethod, message.GetLength(),
                  length);
        return nullptr;
    }
    const UBYTE number = message.GetDataBufferUBYTE(0);
    if (number >= 8)
    {
        ERR_TRACE("DSP number out-of-range, DSP Number = %d", number);
        return nullptr;
    }
    const ULONG start = message.GetDataBufferUWORD(2);
    const ULONG count = message.GetDataBufferUWORD(4);
    if (count > MAX_BLOCK_WORDS || start + count > DspDiagnosticManagerDetail::DSP_ADDRESS_LIMIT)
    {
        ERR_TRACE("%s: block of %u words from 0x%X refused", GetName(), unsigned(count), unsigned(start));
        return nullptr;
    }
    return mDSPs[number];
}

void cDspDiagnosticManager::ReadBlock(const cJTNetMessage &message)
{
    cDSPM5637x *dsp = CheckRequest(message, READ_REQUEST_LENGTH);
    if (dsp == nullptr)
        return;
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UWORD start = message.GetDataBufferUWORD(2);
    const UWORD count = message.GetDataBufferUWORD(4);
    mMessage.SetLength(UWORD(4 + 4 * count));
    mMessage.SetDataBufferUWORD(start, 0);
    mMessage.SetDataBufferUWORD(count, 2);
    for (UWORD i = 0; i < count; ++i)
    {
        const ULONG address = ULONG(start) + i;
        ULONG value = 0;
        switch (type)
        {
        case DspDiagnosticManagerDetail::P_MEMORY:
            value = dsp->ReadULONGPMem(address);
            break;
        case DspDiagnosticManagerDetail::X_MEMORY:
            value = dsp->ReadULONGXMem(address);
            break;
        case DspDiagnosticManagerDetail::Y_MEMORY:
            value = dsp->ReadULONGYMem(address);
            break;
        default:
            break;
        }
        mMessage.SetDataBufferULONG(value, 4 + 4 * i);
    }
    mMessage.mSource = GetHandle();
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cDspDiagnosticManager::FillBlock(const cJTNetMessage &message)
{
    cDSPM5637x *dsp = CheckRequest(message, FILL_REQUEST_LENGTH);
    if (dsp == nullptr)
        return;
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UWORD start = message.GetDataBufferUWORD(2);
    const UWORD count = message.GetDataBufferUWORD(4);
    const ULONG value = message.GetDataBufferULONG(6);
    for (UWORD i = 0; i < count; ++i)
    {
        const ULONG address = ULONG(start) + i;
        if (type == DspDiagnosticManagerDetail::P_MEMORY)
            dsp->WriteULONGPMem(address, value);
        else if (type == DspDiagnosticManagerDetail::X_MEMORY)
            dsp->WriteULONGXMem(address, value);
        else if (type == DspDiagnosticManagerDetail::Y_MEMORY)
            dsp->WriteULONGYMem(address, value);
    }
}
