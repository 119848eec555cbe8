#include "QVTCommon/ZELOptionCardStatus.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

namespace ZELOptionCardStatusDetail
{
constexpr UWORD P_RX_PORT = OptionCardProtocol::ZEL_STATUS_P_RX_PORT;
constexpr UWORD P_LINK_STATUS = OptionCardProtocol::ZEL_STATUS_P_LINK_STATUS;
constexpr UWORD P_MAC = OptionCardProtocol::ZEL_STATUS_P_MAC_ADDRESS;
constexpr UWORD P_REDUNDANCY = OptionCardProtocol::ZEL_STATUS_P_REDUNDANCY;
constexpr UWORD P_ROUTING = OptionCardProtocol::ZEL_STATUS_P_INPUT_ROUTING;
constexpr UBYTE DEFAULT_REDUNDANT = 1;
constexpr ULONG HIGHEST_ROUTING_MODE = 1;
} // namespace ZELOptionCardStatusDetail

using namespace ZELOptionCardStatusDetail;

cZELOptionCardStatus::cZELOptionCardStatus(cNonVolatileStorageManager &storage, const char *name,
                                           cZELOptionCardDriver *driver)
    : cOptionCardStatusBase(name, OptionCardProtocol::ZEL_STATUS_PARAMETERS, true)
    , mDriver(driver)
{
    cOptionCardStore store(storage, OptionCardProtocol::ZEL_SENTINEL_BEGINNING, OptionCardProtocol::ZEL_SENTINEL_END);
    mRXPort = store.Allocate<UBYTE>();
    mRedundant = store.Allocate<UBYTE>();
    mRoutingMode = store.Allocate<ULONG>();
    if (!store.Close(name))
    {
        *mRXPort = 0;
        *mRedundant = DEFAULT_REDUNDANT;
        *mRoutingMode = 0;
    }
    if (mDriver == nullptr)
        return;
    mDriver->SetDefaultRXPort(*mRXPort != 0);
    mDriver->SetEnableRedundant(*mRedundant != 0);
    FlushInputRoutingToDriver();
    mDriver->RequestState(cZELOptionCardDriver::STATE_SETUP);
}

cZELOptionCardStatus::~cZELOptionCardStatus() = default;

void cZELOptionCardStatus::PushRXPort()
{
    if (mDriver != nullptr)
        mDriver->SetDefaultRXPort(*mRXPort != 0);
}

void cZELOptionCardStatus::PushRedundant()
{
    if (mDriver != nullptr)
        mDriver->SetEnableRedundant(*mRedundant != 0);
}

void cZELOptionCardStatus::SetDefaultRXPort(UBYTE port)
{
    *mRXPort = port != 0 ? 1 : 0;
    PushRXPort();
    MarkChanged();
}

void cZELOptionCardStatus::SetEnableRedundant(UBYTE enabled)
{
    *mRedundant = enabled != 0 ? 1 : 0;
    PushRedundant();
    MarkChanged();
}

void cZELOptionCardStatus::SetInputRoutingMode(ULONG mode)
{
    if (mode > HIGHEST_ROUTING_MODE)
    {
        ERR_TRACE("Invalid Input Routing Mode: %d", int(mode));
        return;
    }
    *mRoutingMode = mode;
    FlushInputRoutingToDriver();
    MarkChanged();
}

void cZELOptionCardStatus::FlushInputRoutingToDriver()
{
    if (*mRoutingMode > HIGHEST_ROUTING_MODE)
    {
        ERR_TRACE("Invalid Input Routing Mode: %d", int(*mRoutingMode));
        return;
    }
    if (mDriver != nullptr)
        mDriver->SetInputRouting(*mRoutingMode == 1 ? cZELOptionCardDriver::ROUTING_MODE_1
                                                    : cZELOptionCardDriver::ROUTING_MODE_0);
}

void cZELOptionCardStatus::SetMAC(const sZELMAC &address)
{
    if (mDriver != nullptr)
        mDriver->SetMAC(address);
}

void cZELOptionCardStatus::DistributeNewMAC(const sZELMAC &address)
{
    PublishBytes(P_MAC, address.data(), int(address.size()));
}

void cZELOptionCardStatus::SetStatus(const cJTNetMessage &message)
{
    if (!IsStatusAcceptable(message, OptionCardProtocol::ZEL_STATUS_VERSION, OptionCardProtocol::ZEL_STATUS_LENGTH,
                            "Mismatched version numbers"))
        return;
    *mRXPort = message.GetDataBufferUBYTE(1) != 0 ? 1 : 0;
    PushRXPort();
    PublishByte(P_RX_PORT, *mRXPort);
    *mRedundant = message.GetDataBufferUBYTE(2) != 0 ? 1 : 0;
    PushRedundant();
    PublishByte(P_REDUNDANCY, *mRedundant);
    // A mode the card cannot take is not stored: the card, the store and the
    // status stay in step.
    const UBYTE mode = message.GetDataBufferUBYTE(3);
    if (mode > HIGHEST_ROUTING_MODE)
        ERR_TRACE("Invalid Input Routing Mode: %d", int(mode));
    else
    {
        *mRoutingMode = mode;
        FlushInputRoutingToDriver();
    }
    PublishByte(P_ROUTING, UBYTE(*mRoutingMode));
    MarkChanged();
}

void cZELOptionCardStatus::FillStatus(cJTNetMessage &reply)
{
    reply.SetLength(OptionCardProtocol::ZEL_STATUS_LENGTH);
    reply.SetDataBufferUBYTE(OptionCardProtocol::ZEL_STATUS_VERSION, 0);
    reply.SetDataBufferUBYTE(*mRXPort != 0 ? 1 : 0, 1);
    reply.SetDataBufferUBYTE(*mRedundant != 0 ? 1 : 0, 2);
    reply.SetDataBufferUBYTE(*mRoutingMode == 1 ? 1 : 0, 3);
}

void cZELOptionCardStatus::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStatusMessage(message))
        return;
    switch (message.mMethod)
    {
    case P_RX_PORT:
        if (!HasPayload(message, 1))
            return;
        SetDefaultRXPort(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case P_LINK_STATUS: InformOtherObjects(message); return;
    case P_MAC:
    {
        if (!HasPayload(message, OptionCardProtocol::MAC_ADDRESS_LENGTH))
            return;
        sZELMAC address{};
        for (size_t i = 0; i < address.size(); ++i)
            address[i] = message.GetDataBufferUBYTE(int(i));
        SetMAC(address);
        InformOtherObjects(message);
        return;
    }
    case P_REDUNDANCY:
        if (!HasPayload(message, 1))
            return;
        SetEnableRedundant(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case P_ROUTING:
    {
        if (!HasPayload(message, 1))
            return;
        const UBYTE mode = message.GetDataBufferUBYTE(0);
        if (mode > HIGHEST_ROUTING_MODE)
            ERR_TRACE("Invalid Input Routing Mode: %d", int(mode));
        else
            SetInputRoutingMode(mode);
        InformOtherObjects(message);
        return;
    }
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cZELOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_RX_PORT: AnswerListener(connectionId, handle, destinationMethod, mRXPort, 1); return;
    case P_MAC:
    {
        const sZELMAC address = mDriver != nullptr ? mDriver->GetMAC() : sZELMAC{};
        AnswerListener(connectionId, handle, destinationMethod, address.data(), int(address.size()));
        return;
    }
    case P_REDUNDANCY: AnswerListener(connectionId, handle, destinationMethod, mRedundant, 1); return;
    case P_ROUTING:
    {
        const UBYTE mode = UBYTE(*mRoutingMode);
        AnswerListener(connectionId, handle, destinationMethod, &mode, 1);
        return;
    }
    default: ERR_TRACE("No matching method at this level."); return;
    }
}

void cZELOptionCardStatus::PublishLinkStatus(const sZELStatus &status)
{
    const UBYTE bytes[OptionCardProtocol::ZEL_LINK_STATUS_LENGTH] = {
        1,
        status.mS0,
        status.mS1,
        status.mS2,
        status.mS3,
        UBYTE(status.mValueA >> 24),
        UBYTE(status.mValueA >> 16),
        UBYTE(status.mValueA >> 8),
        UBYTE(status.mValueA),
        UBYTE(status.mWordB >> 8),
        UBYTE(status.mWordB),
        UBYTE(status.mValueC >> 24),
        UBYTE(status.mValueC >> 16),
        UBYTE(status.mValueC >> 8),
        UBYTE(status.mValueC)};
    PublishBytes(P_LINK_STATUS, bytes, OptionCardProtocol::ZEL_LINK_STATUS_LENGTH);
}

void cZELOptionCardStatus::ActionTick()
{
    if (mTickCounter == ZEL_STATUS_ACTION_TICK_DIVIDER)
    {
        mTickCounter = 0;
        if (mDriver != nullptr)
            PublishLinkStatus(mDriver->GetZELStatus());
    }
    ++mTickCounter;
}
