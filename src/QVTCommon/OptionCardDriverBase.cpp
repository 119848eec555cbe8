/*
 * Gives card drivers their framing and stream access on the board link. A register write passes
 * through Frame and then WriteFrame, while ReadReply fetches an answer of a length the caller must
 * know beforehand. Both transfers ask GetFile for the stream each time and cope with there being
 * none.
 */
#include "QVTCommon/OptionCardDriverBase.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"

#include <cstdio>
#include <string>

cOptionCardDriverBase::cOptionCardDriverBase(cUSBManager *manager, UBYTE cardAddress)
    : cUSBDriverBase(manager)
    , mCardAddress(cardAddress)
{
}

cOptionCardDriverBase::~cOptionCardDriverBase() = default;

void cOptionCardDriverBase::CreateNetObjects(cNonVolatileStorageManager &, UBYTE, cStrondDeviceManager *) {}

const char *cOptionCardDriverBase::GetSceneObjectName() const
{
    const cNetObject *object = GetNetObject();
    return object != nullptr ? object->GetName() : nullptr;
}

std::vector<UBYTE> cOptionCardDriverBase::Frame(UBYTE device, UWORD code, const std::vector<UBYTE> &data)
{
    // The length counts the header too and goes high byte first, unlike the code. One data byte
    // with CODE_WRITE gives 11 bytes: 0x00, 0x0B, 0x02, three zeros, 0x01, device, 0x15, 0x00,
    // value. The data count has a single byte, so data must not exceed 255 bytes.
    const size_t length = FRAME_HEADER_LENGTH + data.size();
    std::vector<UBYTE> frame(FRAME_HEADER_LENGTH, 0);
    frame[0] = UBYTE(length >> 8);
    frame[1] = UBYTE(length & 0xFF);
    frame[2] = 0x02;
    frame[6] = UBYTE(data.size());
    frame[7] = device;
    frame[8] = UBYTE(code & 0xFF);
    frame[9] = UBYTE(code >> 8);
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

bool cOptionCardDriverBase::WriteFrame(const std::vector<UBYTE> &frame, const char *shortText)
{
    const tBoardStreamPtr &file = GetFile();
    if (!file)
        return false;
    if (file->Write(frame.data(), int(frame.size())) != int(frame.size()))
        ERR_TRACE("%s", shortText);
    return true;
}

std::vector<UBYTE> cOptionCardDriverBase::ReadReply(int length)
{
    // The result has the requested size even without a board, so a caller may index it but cannot
    // tell missing bytes from real zeros. A length of zero or less gives an empty vector.
    std::vector<UBYTE> reply(size_t(length > 0 ? length : 0), 0);
    const tBoardStreamPtr &file = GetFile();
    if (file && length > 0)
    {
        const int read = file->Read(reply.data(), length);
        if (read != length)
            ERR_TRACE("Card reply of %d bytes, %d expected", read, length);
    }
    return reply;
}

bool cOptionCardDriverBase::WriteProgramRegister(UBYTE controlAddress, UBYTE value)
{
    return WriteFrame(Frame(controlAddress, CODE_WRITE, {value}));
}

std::string cOptionCardDriverBase::PortName(const char *format, UBYTE slotNumber)
{
    // The format must take exactly one int; names are cut at 127 characters.
    char name[128];
    std::snprintf(name, sizeof name, format, int(slotNumber) + 1);
    return name;
}
