// DMP: requests queued per session and flushed in reliable wrappers, and
// every address of every received message handed to the call-back.
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Shure/Acn/AcnBytes.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "RirizOdu/Core/Shure/Acn/AcnRecords.h"

namespace AcnLayerDmpDetail
{
// What a DMP block may hold in one datagram: the preamble, the root PDU's
// flags, vector and CID, the wrapper PDU and the client PDU come first.
constexpr size_t DMP_BLOCK_ROOM = AcnProtocol::MAX_DATAGRAM - AcnProtocol::PREAMBLE_SIZE - (2 + 4 + 16) -
                                  (2 + 1 + AcnProtocol::SDT_WRAPPER_HEADER_SIZE) -
                                  (2 + 2 + AcnProtocol::SDT_CLIENT_HEADER_SIZE);
// More addresses than any receiver's table holds: a range past it is cut.
constexpr uint32_t MAX_RANGE_COUNT = 4096;

void WriteSized(cAcnWriter &out, uint8_t octets, uint32_t value)
{
    if (octets == 1)
        out.U8(uint8_t(value));
    else if (octets == 2)
        out.U16(uint16_t(value));
    else
        out.U32(value);
}

bool HasValue(uint8_t type)
{
    return type == AcnProtocol::DMP_SET_PROPERTY || type == AcnProtocol::DMP_GET_PROPERTY_REPLY ||
           type == AcnProtocol::DMP_EVENT;
}

bool HasReason(uint8_t type)
{
    return type == AcnProtocol::DMP_GET_PROPERTY_FAIL || type == AcnProtocol::DMP_SET_PROPERTY_FAIL ||
           type == AcnProtocol::DMP_SUBSCRIBE_REJECT;
}

bool AddressOnly(uint8_t type)
{
    return type == AcnProtocol::DMP_GET_PROPERTY || type == AcnProtocol::DMP_SUBSCRIBE ||
           type == AcnProtocol::DMP_UNSUBSCRIBE || type == AcnProtocol::DMP_SUBSCRIBE_ACCEPT;
}
} // namespace AcnLayerDmpDetail

void callBack_for_DMP(void *stack, dmp_command_type type, const component_s *local, const component_s *remote,
                      sdt_session_s *session, unsigned int address, unsigned char *value, unsigned int size)
{
    if (stack)
        static_cast<cAcnLayer *>(stack)->DeliverDmp(type, local, remote, session, address, value, size);
}

void cAcnLayer::DeliverDmp(dmp_command_type type, const component_s *local, const component_s *remote,
                           sdt_session_s *session, unsigned int address, unsigned char *value, unsigned int size)
{
    tLock lock(mLock);
    if (mDmpCallback)
        mDmpCallback(mDmpContext, type, local, remote, session, address, value, size);
}

void cAcnLayer::dmp_register_cb(tAcnDmpCallback callback, tAcnDataSizeCallback sizeCallback, void *context)
{
    tLock lock(mLock);
    mDmpCallback = callback;
    mSizeCallback = sizeCallback;
    mDmpContext = context;
}

void cAcnLayer::dmp_deregister_cb()
{
    tLock lock(mLock);
    mDmpCallback = nullptr;
    mSizeCallback = nullptr;
    mDmpContext = nullptr;
}

void cAcnLayer::get_dmp_address(dmp_address_s *record, uint32_t address, uint32_t increment, uint8_t sizeCode,
                                bool isRange, bool singleData, bool mixedSizes, uint32_t count)
{
    if (!record)
        return;
    record->address = address;
    record->increment = increment;
    record->size_code = sizeCode > 2 ? 2 : sizeCode;
    record->is_range = isRange;
    record->single_data = singleData;
    record->mixed_sizes = mixedSizes;
    record->count = count;
}

void cAcnLayer::QueueDmp(component_s *local, component_s *remote, sdt_session_s *session, uint8_t vector,
                         const dmp_address_s *address, const uint8_t *data, uint32_t size, bool sendNow)
{
    tLock lock(mLock);
    if (!address || !IsLiveSession(session) || session->leader != local || !IsLiveComponent(local) ||
        (remote && remote != session->member))
        return;
    const uint8_t octets = uint8_t(1u << address->size_code);
    uint8_t adt = address->size_code;
    if (address->is_range)
        adt |= address->single_data ? AcnProtocol::DMP_ADT_RANGE_SINGLE
               : address->mixed_sizes ? AcnProtocol::DMP_ADT_RANGE_SERIES
                                      : AcnProtocol::DMP_ADT_RANGE_ARRAY;
    cAcnWriter message;
    const size_t pdu = message.BeginPdu();
    message.U8(vector);
    message.U8(adt);
    AcnLayerDmpDetail::WriteSized(message, octets, address->address);
    if (address->is_range) {
        AcnLayerDmpDetail::WriteSized(message, octets, address->increment);
        AcnLayerDmpDetail::WriteSized(message, octets, address->count);
    }
    if (data && size)
        message.Bytes(data, size);
    message.EndPdu(pdu);
    if (message.Size() > AcnLayerDmpDetail::DMP_BLOCK_ROOM) {
        ERR_TRACE("DMP message of %zu octets does not fit a datagram, dropped", message.Size());
        return;
    }
    session->pendingDmp.push_back(std::move(message.Data()));
    if (sendNow)
        dmp_tx_flush_all(local, remote, session);
}

void cAcnLayer::dmp_tx_subscribe_property(component_s *local, component_s *remote, sdt_session_s *session,
                                          const dmp_address_s *address, bool sendNow)
{
    QueueDmp(local, remote, session, AcnProtocol::DMP_SUBSCRIBE, address, nullptr, 0, sendNow);
}

void cAcnLayer::dmp_tx_get_property(component_s *local, component_s *remote, sdt_session_s *session,
                                    const dmp_address_s *address, bool sendNow)
{
    QueueDmp(local, remote, session, AcnProtocol::DMP_GET_PROPERTY, address, nullptr, 0, sendNow);
}

void cAcnLayer::dmp_tx_set_property(component_s *local, component_s *remote, sdt_session_s *session,
                                    const dmp_address_s *address, const uint8_t *data, uint32_t size, bool sendNow)
{
    QueueDmp(local, remote, session, AcnProtocol::DMP_SET_PROPERTY, address, data, size, sendNow);
}

void cAcnLayer::dmp_tx_flush_all(component_s *local, component_s *, sdt_session_s *session)
{
    tLock lock(mLock);
    if (!IsLiveSession(session) || session->leader != local || !IsLiveComponent(local))
        return;
    std::vector<std::vector<uint8_t>> pending;
    pending.swap(session->pendingDmp);
    if (session->state != ACN_MEMBER_CONNECTED) {
        if (!pending.empty())
            ERR_TRACE("%zu DMP messages for an unconnected session on channel %u dropped", pending.size(),
                      session->channel);
        return;
    }
    std::vector<uint8_t> block;
    for (const std::vector<uint8_t> &message : pending) {
        if (block.size() + message.size() > AcnLayerDmpDetail::DMP_BLOCK_ROOM) {
            SendClientBlock(session, AcnProtocol::PROTOCOL_DMP, block, true);
            block.clear();
        }
        block.insert(block.end(), message.begin(), message.end());
    }
    if (!block.empty())
        SendClientBlock(session, AcnProtocol::PROTOCOL_DMP, block, true);
}

void cAcnLayer::HandleDmpBlock(sdt_session_s *session, const uint8_t *data, size_t size)
{
    const char *error = nullptr;
    if (!WalkAcnPdus(
            data, size, 1, 1,
            [&](const sAcnPdu &pdu) {
                if (IsLiveSession(session) && session->reciprocal)
                    HandleDmpMessage(session, uint8_t(pdu.vector), pdu.header[0], pdu.data, pdu.dataSize);
            },
            error))
        ERR_TRACE("DMP block cut: %s", error);
}

void cAcnLayer::HandleDmpMessage(sdt_session_s *session, uint8_t type, uint8_t adt, const uint8_t *data,
                                 size_t size)
{
    using namespace AcnLayerDmpDetail;
    const bool valued = HasValue(type), reasoned = HasReason(type);
    if (!valued && !reasoned && !AddressOnly(type)) {
        ERR_TRACE("DMP vector %u dropped", type);
        return;
    }
    if ((adt & AcnProtocol::DMP_ADT_SIZE_MASK) == 3) {
        ERR_TRACE("DMP address size code 3 dropped");
        return;
    }
    const uint8_t octets = uint8_t(1u << (adt & AcnProtocol::DMP_ADT_SIZE_MASK));
    const uint8_t dataType = adt & AcnProtocol::DMP_ADT_TYPE_MASK;
    const bool range = dataType != AcnProtocol::DMP_ADT_SINGLE;
    const component_s *remote = session->member;
    const component_s *local = session->leader;
    const auto bookOfLocal = mBooks.find(local);
    const tAcnDmpDispatcher dispatcher = bookOfLocal != mBooks.end() ? bookOfLocal->second->dispatcher : nullptr;
    cAcnReader in(data, size);
    uint32_t previous = 0;
    // Reads the next value: false ends the message (size 0, or a length
    // that is malformed or runs past the data).
    auto readValue = [&](uint32_t address, unsigned char *&value, unsigned int &valueSize) {
        const uint16_t asked = mSizeCallback ? mSizeCallback(mDmpContext, address, remote->cid, remote->dcid) : 0;
        if (asked == AcnProtocol::DMP_SIZE_NONE)
            return false;
        size_t length = asked;
        if (asked == AcnProtocol::DMP_SIZE_VARIABLE) {
            const uint16_t field = in.U16();
            if (!in.Ok() || field < 2 || size_t(field - 2) > in.Left()) {
                ERR_TRACE("variable DMP value of length %u at 0x%08X malformed, message cut", field, address);
                return false;
            }
            length = field - 2u;
        }
        value = const_cast<unsigned char *>(in.Here());
        if (!in.Take(length)) {
            ERR_TRACE("DMP value of %zu octets at 0x%08X past the message, cut", length, address);
            return false;
        }
        valueSize = unsigned(length);
        return true;
    };
    auto deliver = [&](uint32_t address, unsigned char *value, unsigned int valueSize) {
        if (!IsLiveSession(session))
            return false;
        if (dispatcher)
            dispatcher(this, dmp_command_type(type), local, remote, session, address, value, valueSize);
        else
            DeliverDmp(dmp_command_type(type), local, remote, session, address, value, valueSize);
        return IsLiveSession(session) && session->reciprocal;
    };
    while (in.Left() > 0) {
        uint32_t first = in.Sized(octets);
        const uint32_t increment = range ? in.Sized(octets) : 0;
        const uint32_t count = range ? in.Sized(octets) : 1;
        if (!in.Ok()) {
            ERR_TRACE("DMP address past the message, cut");
            return;
        }
        if (count > MAX_RANGE_COUNT) {
            ERR_TRACE("DMP range of %u addresses cut", count);
            return;
        }
        if (adt & AcnProtocol::DMP_ADT_RELATIVE)
            first += previous;
        unsigned char *shared = nullptr;
        unsigned int sharedSize = 0;
        const bool oneForAll = dataType == AcnProtocol::DMP_ADT_RANGE_SINGLE || !range;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t address = first + i * increment;
            unsigned char *value = nullptr;
            unsigned int valueSize = 0;
            if (valued) {
                if (!oneForAll || i == 0) {
                    if (!readValue(address, value, valueSize))
                        return;
                    shared = value;
                    sharedSize = valueSize;
                }
                value = shared;
                valueSize = sharedSize;
            } else if (reasoned) {
                if (!oneForAll || i == 0) {
                    shared = const_cast<unsigned char *>(in.Here());
                    if (!in.Take(1)) {
                        ERR_TRACE("DMP reason code past the message, cut");
                        return;
                    }
                }
                value = shared;
                valueSize = 1;
            }
            if (!deliver(address, value, valueSize))
                return;
        }
        previous = count ? first + (count - 1) * increment : first;
    }
}
