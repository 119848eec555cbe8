// What the east tests put in place of the surface's keeper of the soft
// pages: it answers a page object's link with the page it stores, records
// what the screen sends it and sends a page changed on the surface.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "Support/CoreHarness.h"

#include <array>
#include <vector>

namespace EastTestSurface
{
namespace T = TFTSoftRotaryProtocol;

// A block's 14 bytes: type, behaviour, locked strip type and number, then
// nothing but the three colours.
inline std::array<UBYTE, 14> Block(UBYTE type, UBYTE behaviour = 1, UBYTE lockedType = 0, UBYTE lockedNumber = 0)
{
    return {type, behaviour, lockedType, lockedNumber, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1};
}

// The surface's keeper of the soft pages: it answers a page object's link
// with the page it stores, and sends a page changed on the surface.
class cControlManagerStandIn : public cListener
{
public:
    cControlManagerStandIn() : cListener(T::SOFT_ROTARIES_CONTROL_MANAGER_NAME, T::CONTROL_MANAGER_PARAMETERS)
    {
        SetPage(0, Block(1), Block(3));
        SetPage(1, Block(1), Block(2));
        SetPage(2, Block(3), Block(4));
    }
    void SetPage(int page, const std::array<UBYTE, 14> &top, const std::array<UBYTE, 14> &bottom)
    {
        std::vector<UBYTE> bytes(top.begin(), top.end());
        bytes.insert(bytes.end(), bottom.begin(), bottom.end());
        mPages[page] = bytes;
    }
    // Stores and sends a page, as a change on the surface.
    void ChangePage(int page, const std::array<UBYTE, 14> &top, const std::array<UBYTE, 14> &bottom)
    {
        SetPage(page, top, bottom);
        cJTNetMessage message = Message(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + page));
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const int page = sourceMethod - T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE;
        if (page < 0 || page >= T::CONTROL_MANAGER_EAST_PAGES)
            return;
        cJTNetMessage reply = Message(sourceMethod);
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mSource = GetHandle();
        reply.mMethod = destinationMethod;
        SyscallSendMessage(reply);
    }

private:
    cJTNetMessage Message(UWORD parameter) const
    {
        const std::vector<UBYTE> &bytes = mPages[parameter - T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE];
        cJTNetMessage message(UWORD(bytes.size()));
        message.SetLength(UWORD(bytes.size()));
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], int(i));
        return message;
    }
    std::vector<UBYTE> mPages[T::CONTROL_MANAGER_EAST_PAGES];
};

} // namespace EastTestSurface
