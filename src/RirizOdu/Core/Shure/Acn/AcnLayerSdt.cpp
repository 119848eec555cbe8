// Sessions: the JOIN and its reciprocal, CONNECT for DMP, reliable
// wrappers in order, membership expiry and the session events.
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Shure/Acn/AcnBytes.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "RirizOdu/Core/Shure/Acn/AcnRecords.h"

#include <cstring>

namespace AcnLayerSdtDetail
{
// Channel parameters proposed in a JOIN.
constexpr uint8_t NAK_OUTBOUND = 0;
constexpr uint16_t NAK_HOLDOFF_MS = 100;
constexpr uint16_t NAK_MODULUS = 50;
constexpr uint16_t NAK_MAX_WAIT_MS = 20;
constexpr uint8_t REFUSE_NO_RECIPROCAL = 4;

void WriteSdtPdu(cAcnWriter &out, uint8_t vector, const std::vector<uint8_t> &data)
{
    const size_t pdu = out.BeginPdu();
    out.U8(vector);
    out.Bytes(data.data(), data.size());
    out.EndPdu(pdu);
}

bool SameCid(const component_s *component, const uint8_t *cid)
{
    return component && std::memcmp(component->cid, cid, 16) == 0;
}
} // namespace AcnLayerSdtDetail

int cAcnLayer::sdt_init()
{
    return 0;
}

int cAcnLayer::sdt_startup(bool)
{
    tLock lock(mLock);
    mSdtStarted = true;
    return 0;
}

void cAcnLayer::sdt_shutdown()
{
    tLock lock(mLock);
    if (!mSdtStarted)
        return;
    for (const auto &session : mSessions) {
        if (IsLiveSession(session.get()) && session->state != ACN_MEMBER_NONE) {
            SendWrapped(session.get(), AcnProtocol::SDT_DISCONNECT, {0, 0, 0, uint8_t(session->protocol)}, true);
            SendWrapped(session.get(), AcnProtocol::SDT_LEAVE, {}, true);
        }
    }
    RetireAll();
    mSdtStarted = false;
    mSdtCallback = nullptr;
    mSdtContext = nullptr;
    mDmpCallback = nullptr;
    mSizeCallback = nullptr;
    mDmpContext = nullptr;
    mDiscoverCallback = nullptr;
    mDiscoverContext = nullptr;
}

void cAcnLayer::sdt_register_app_cb(tAcnSdtCallback callback, void *context)
{
    tLock lock(mLock);
    mSdtCallback = callback;
    mSdtContext = context;
}

void cAcnLayer::sdt_deregister_app_cb()
{
    tLock lock(mLock);
    mSdtCallback = nullptr;
    mSdtContext = nullptr;
}

sdt_session_s *cAcnLayer::SessionByChannel(uint16_t channel) const
{
    for (const sdt_session_s *session : mLiveSessions) {
        if (session->channel == channel)
            return const_cast<sdt_session_s *>(session);
    }
    return nullptr;
}

sdt_session_s *cAcnLayer::sdt_create_session(component_s *leader, component_s *member, uint32_t protocol,
                                             int unicast)
{
    tLock lock(mLock);
    if (!mSdtStarted || !IsLiveComponent(leader) || !leader->local || !IsLiveComponent(member) || member->local)
        return nullptr;
    if (protocol != AcnProtocol::PROTOCOL_DMP || unicast != 1 || member->sdt_address.sin_port == 0) {
        ERR_TRACE("session refused: protocol %u, unicast %d, member port %u", protocol, unicast,
                  ntohs(member->sdt_address.sin_port));
        return nullptr;
    }
    if (mLiveSessions.size() >= ACN_MAX_SESSIONS) {
        if (!mSessionLimitTraced)
            ERR_TRACE("more than %zu sessions: further ones refused", ACN_MAX_SESSIONS);
        mSessionLimitTraced = true;
        return nullptr;
    }
    mSessions.push_back(std::make_unique<sdt_session_s>());
    sdt_session_s *session = mSessions.back().get();
    session->leader = leader;
    session->member = member;
    session->protocol = protocol;
    session->memberAddress = member->sdt_address;
    while (mNextChannel == 0 || SessionByChannel(mNextChannel))
        ++mNextChannel;
    session->channel = mNextChannel++;
    mLiveSessions.insert(session);
    SendJoin(session);
    return session;
}

void cAcnLayer::SendJoin(sdt_session_s *session)
{
    cAcnWriter join;
    join.Bytes(session->member->cid, 16);
    join.U16(session->memberMid);
    join.U16(session->channel);
    join.U16(0); // no reciprocal: this is the leader's channel
    join.U32(session->totalSeq);
    join.U32(session->reliableSeq);
    join.U8(AcnProtocol::SDT_ADDR_NULL); // unicast to the member's own address
    join.U8(uint8_t(MEMBER_EXPIRY_TICKS / 10));
    join.U8(AcnLayerSdtDetail::NAK_OUTBOUND);
    join.U16(AcnLayerSdtDetail::NAK_HOLDOFF_MS);
    join.U16(AcnLayerSdtDetail::NAK_MODULUS);
    join.U16(AcnLayerSdtDetail::NAK_MAX_WAIT_MS);
    join.U8(uint8_t(MEMBER_EXPIRY_TICKS / 10));
    cAcnWriter pdu;
    AcnLayerSdtDetail::WriteSdtPdu(pdu, AcnProtocol::SDT_JOIN, join.Data());
    session->state = ACN_MEMBER_JOINING;
    session->silentTicks = 0;
    session->keepAliveTicks = 0;
    session->setupTicks = 0;
    SendRoot(session->leader, AcnProtocol::PROTOCOL_SDT, pdu.Data(), session->memberAddress);
}

void cAcnLayer::SendClientBlock(sdt_session_s *session, uint32_t protocol, const std::vector<uint8_t> &data,
                                bool reliable)
{
    ++session->totalSeq;
    if (reliable)
        ++session->reliableSeq;
    cAcnWriter wrapper;
    const size_t pdu = wrapper.BeginPdu();
    wrapper.U8(reliable ? AcnProtocol::SDT_REL_WRAP : AcnProtocol::SDT_UNREL_WRAP);
    wrapper.U16(session->channel);
    wrapper.U32(session->totalSeq);
    wrapper.U32(session->reliableSeq);
    wrapper.U32(session->reliableSeq); // oldest available: nothing is kept for resending
    wrapper.U16(reliable ? session->memberMid : 0); // ACK range: the member, or nobody
    wrapper.U16(reliable ? session->memberMid : 0);
    wrapper.U16(0); // MAK threshold
    if (!data.empty() || protocol != 0) {
        const size_t client = wrapper.BeginPdu();
        wrapper.U16(session->memberMid);
        wrapper.U32(protocol);
        wrapper.U16(session->reciprocal ? session->reciprocalChannel : 0);
        wrapper.Bytes(data.data(), data.size());
        wrapper.EndPdu(client);
    }
    wrapper.EndPdu(pdu);
    SendRoot(session->leader, AcnProtocol::PROTOCOL_SDT, wrapper.Data(), session->memberAddress);
}

void cAcnLayer::SendWrapped(sdt_session_s *session, uint8_t vector, const std::vector<uint8_t> &data, bool reliable)
{
    cAcnWriter pdu;
    AcnLayerSdtDetail::WriteSdtPdu(pdu, vector, data);
    SendClientBlock(session, AcnProtocol::PROTOCOL_SDT, pdu.Data(), reliable);
}

void cAcnLayer::RaiseSdt(sdt_event_type event, sdt_session_s *session)
{
    if (mSdtCallback)
        mSdtCallback(mSdtContext, event, session->leader, session->member, session);
}

void cAcnLayer::EndMembership(sdt_session_s *session, bool sendLeave, sdt_event_type beforeConnect,
                              sdt_event_type afterConnect, bool raise)
{
    const bool wasConnected = session->state == ACN_MEMBER_CONNECTED;
    if (sendLeave && session->state != ACN_MEMBER_NONE)
        SendWrapped(session, AcnProtocol::SDT_LEAVE, {}, true);
    session->state = ACN_MEMBER_NONE;
    session->reciprocal = false;
    session->expectedKnown = false;
    session->held.clear();
    session->pendingDmp.clear();
    if (raise)
        RaiseSdt(wasConnected ? afterConnect : beforeConnect, session);
}

void cAcnLayer::sdt_destroy_session(component_s *leader, sdt_session_s *session, uint32_t protocol)
{
    tLock lock(mLock);
    if (!IsLiveSession(session) || session->leader != leader)
        return;
    if (session->state != ACN_MEMBER_NONE) {
        cAcnWriter disconnect;
        disconnect.U32(protocol);
        SendWrapped(session, AcnProtocol::SDT_DISCONNECT, disconnect.Data(), true);
    }
    EndMembership(session, true, SDT_EVENT_LOST, SDT_EVENT_DISCONNECTED, false);
    mLiveSessions.erase(session);
}

bool cAcnLayer::sdt_add_to_session(sdt_session_s *session, component_s *member, uint32_t protocol)
{
    tLock lock(mLock);
    if (!mSdtStarted || !IsLiveSession(session) || !IsLiveComponent(member) || session->member != member ||
        protocol != session->protocol)
        return false;
    if (session->state != ACN_MEMBER_NONE)
        return false;
    if (member->sdt_address.sin_addr.s_addr != session->memberAddress.sin_addr.s_addr ||
        member->sdt_address.sin_port != session->memberAddress.sin_port)
        return false;
    SendJoin(session);
    return true;
}

void cAcnLayer::sdt_tick(void *)
{
    tLock lock(mLock);
    if (!mSdtStarted)
        return;
    const std::set<const sdt_session_s *> sessions = mLiveSessions;
    for (const sdt_session_s *constSession : sessions) {
        sdt_session_s *session = const_cast<sdt_session_s *>(constSession);
        if (!IsLiveSession(session) || session->state == ACN_MEMBER_NONE)
            continue;
        if (++session->silentTicks >= MEMBER_EXPIRY_TICKS) {
            NOTIF_TRACE("member of channel %u expired", session->channel);
            EndMembership(session, false, SDT_EVENT_LOST, SDT_EVENT_DISCONNECTED, true);
            continue;
        }
        if (session->state != ACN_MEMBER_CONNECTED && ++session->setupTicks >= SETUP_LIMIT_TICKS) {
            NOTIF_TRACE("member of channel %u not connected in time, left", session->channel);
            EndMembership(session, true, SDT_EVENT_LOST, SDT_EVENT_DISCONNECTED, true);
            continue;
        }
        if (session->state >= ACN_MEMBER_JOINED && ++session->keepAliveTicks >= KEEP_ALIVE_TICKS) {
            session->keepAliveTicks = 0;
            SendClientBlock(session, 0, {}, true);
        }
    }
}

void cAcnLayer::HandleJoin(const uint8_t *senderCid, const sockaddr_in &from, const uint8_t *data, size_t size)
{
    cAcnReader in(data, size);
    uint8_t asked[16];
    in.Copy(asked, 16);
    const uint16_t mid = in.U16();
    const uint16_t channel = in.U16();
    const uint16_t reciprocal = in.U16();
    in.U32();
    const uint32_t reliableSeq = in.U32();
    const uint8_t addressType = in.U8();
    if (addressType == AcnProtocol::SDT_ADDR_IPV4)
        in.Take(6);
    in.Take(8 + 1);
    if (!in.Ok() || (addressType != AcnProtocol::SDT_ADDR_NULL && addressType != AcnProtocol::SDT_ADDR_IPV4)) {
        ERR_TRACE("JOIN of %zu octets malformed, dropped", size);
        return;
    }
    sdt_session_s *session = SessionByChannel(reciprocal);
    const bool ours = reciprocal != 0 && session && AcnLayerSdtDetail::SameCid(session->leader, asked) &&
                      AcnLayerSdtDetail::SameCid(session->member, senderCid) &&
                      (session->state == ACN_MEMBER_JOINING || session->state == ACN_MEMBER_JOINED);
    cAcnWriter answer;
    answer.Bytes(senderCid, 16);
    answer.U16(channel);
    answer.U16(mid);
    answer.U32(reliableSeq);
    if (!ours) {
        ERR_TRACE("JOIN on channel %u (reciprocal %u) is not a member's reciprocal join: refused", channel, reciprocal);
        answer.U8(AcnLayerSdtDetail::REFUSE_NO_RECIPROCAL);
        cAcnWriter pdu;
        AcnLayerSdtDetail::WriteSdtPdu(pdu, AcnProtocol::SDT_JOIN_REFUSE, answer.Data());
        component_s *own = sdt_find_component(asked);
        if (own && own->local)
            SendRoot(own, AcnProtocol::PROTOCOL_SDT, pdu.Data(), from);
        return;
    }
    answer.U16(session->channel);
    cAcnWriter pdu;
    AcnLayerSdtDetail::WriteSdtPdu(pdu, AcnProtocol::SDT_JOIN_ACCEPT, answer.Data());
    SendRoot(session->leader, AcnProtocol::PROTOCOL_SDT, pdu.Data(), from);
    session->reciprocal = true;
    session->reciprocalChannel = channel;
    session->ourMid = mid;
    session->expectedKnown = true;
    session->expectedSeq = reliableSeq + 1;
    session->held.clear();
    session->silentTicks = 0;
    session->state = ACN_MEMBER_CONNECTING;
    cAcnWriter connect;
    connect.U32(session->protocol);
    SendWrapped(session, AcnProtocol::SDT_CONNECT, connect.Data(), true);
}

void cAcnLayer::HandleSdtPdu(const component_s *sender, const sockaddr_in &, uint8_t vector, const uint8_t *data,
                             size_t size)
{
    for (const sdt_session_s *session : mLiveSessions) {
        if (session->member == sender)
            const_cast<sdt_session_s *>(session)->silentTicks = 0;
    }
    component_s *member = const_cast<component_s *>(sender);
    switch (vector) {
    case AcnProtocol::SDT_REL_WRAP:
    case AcnProtocol::SDT_UNREL_WRAP:
        HandleWrapper(member, vector == AcnProtocol::SDT_REL_WRAP, data, size);
        return;
    case AcnProtocol::SDT_JOIN_ACCEPT:
    case AcnProtocol::SDT_JOIN_REFUSE:
    case AcnProtocol::SDT_LEAVING:
        break;
    case AcnProtocol::SDT_NAK:
        return; // nothing is kept for resending
    default:
        ERR_TRACE("SDT vector %u not handled here, dropped", vector);
        return;
    }
    const size_t needed = vector == AcnProtocol::SDT_JOIN_ACCEPT ? AcnProtocol::SDT_JOIN_ACCEPT_SIZE
                                                                 : AcnProtocol::SDT_JOIN_REFUSE_SIZE;
    if (size < needed) {
        ERR_TRACE("SDT vector %u of %zu octets too short, dropped", vector, size);
        return;
    }
    cAcnReader in(data, size);
    uint8_t leader[16];
    in.Copy(leader, 16);
    sdt_session_s *session = SessionByChannel(in.U16());
    if (!session || session->member != sender || !AcnLayerSdtDetail::SameCid(session->leader, leader) ||
        session->state == ACN_MEMBER_NONE) {
        ERR_TRACE("SDT vector %u for no session of its sender, dropped", vector);
        return;
    }
    if (vector == AcnProtocol::SDT_JOIN_ACCEPT) {
        if (session->state == ACN_MEMBER_JOINING)
            session->state = ACN_MEMBER_JOINED;
    } else if (vector == AcnProtocol::SDT_JOIN_REFUSE) {
        EndMembership(session, false, SDT_EVENT_REFUSED, SDT_EVENT_REFUSED, true);
    } else {
        EndMembership(session, false, SDT_EVENT_LOST, SDT_EVENT_DISCONNECTED, true);
    }
}

void cAcnLayer::HandleWrapper(component_s *sender, bool reliable, const uint8_t *data, size_t size)
{
    if (size < AcnProtocol::SDT_WRAPPER_HEADER_SIZE) {
        ERR_TRACE("wrapper of %zu octets too short, dropped", size);
        return;
    }
    cAcnReader in(data, size);
    const uint16_t channel = in.U16();
    in.U32();
    const uint32_t reliableSeq = in.U32();
    sdt_session_s *session = nullptr;
    for (const sdt_session_s *candidate : mLiveSessions) {
        if (candidate->reciprocal && candidate->reciprocalChannel == channel && candidate->member == sender)
            session = const_cast<sdt_session_s *>(candidate);
    }
    if (!session) {
        ERR_TRACE("wrapper on channel %u of no joined session, dropped", channel);
        return;
    }
    const std::vector<uint8_t> wrapper(data, data + size);
    if (!reliable) {
        DeliverWrapper(session, wrapper, 0, 0, reliableSeq, false);
        return;
    }
    const int32_t ahead = int32_t(reliableSeq - session->expectedSeq);
    if (ahead < 0) {
        DeliverWrapper(session, {}, 0, 0, reliableSeq, true); // a repeat: ACK it again, deliver nothing
        return;
    }
    if (ahead > 0) {
        if (size_t(ahead) <= MAX_HELD_WRAPPERS)
            session->held[reliableSeq] = wrapper;
        else
            ERR_TRACE("wrapper %u far ahead of %u on channel %u, dropped", reliableSeq, session->expectedSeq, channel);
        return;
    }
    std::vector<uint8_t> next = wrapper;
    for (;;) {
        const uint32_t sequence = session->expectedSeq++;
        DeliverWrapper(session, next, 0, 0, sequence, true);
        if (!IsLiveSession(session) || !session->reciprocal)
            return;
        const auto held = session->held.find(session->expectedSeq);
        if (held == session->held.end())
            return;
        next = std::move(held->second);
        session->held.erase(held);
    }
}

void cAcnLayer::DeliverWrapper(sdt_session_s *session, const std::vector<uint8_t> &wrapper, uint16_t, uint16_t,
                               uint32_t reliableSeq, bool ackWanted)
{
    bool askedForAck = wrapper.empty() && ackWanted;
    if (!wrapper.empty()) {
        cAcnReader in(wrapper.data(), wrapper.size());
        in.Take(2 + 4 + 4 + 4);
        const uint16_t firstMid = in.U16();
        const uint16_t lastMid = in.U16();
        askedForAck = ackWanted && session->ourMid >= firstMid && session->ourMid <= lastMid;
        const char *error = nullptr;
        const bool whole = WalkAcnPdus(
            wrapper.data() + AcnProtocol::SDT_WRAPPER_HEADER_SIZE,
            wrapper.size() - AcnProtocol::SDT_WRAPPER_HEADER_SIZE, 2, AcnProtocol::SDT_CLIENT_HEADER_SIZE,
            [&](const sAcnPdu &client) {
                if (!IsLiveSession(session) || !session->reciprocal)
                    return;
                if (client.vector != session->ourMid && client.vector != AcnProtocol::SDT_ALL_MEMBERS)
                    return;
                HandleClientPdu(session, unmarshalU32(client.header), client.data, client.dataSize);
            },
            error);
        if (!whole)
            ERR_TRACE("client block cut: %s", error);
    }
    if (askedForAck && IsLiveSession(session) && session->reciprocal) {
        cAcnWriter ack;
        ack.U32(reliableSeq);
        SendWrapped(session, AcnProtocol::SDT_ACK, ack.Data(), false);
    }
}

void cAcnLayer::HandleClientPdu(sdt_session_s *session, uint32_t protocol, const uint8_t *data, size_t size)
{
    if (protocol == AcnProtocol::PROTOCOL_DMP) {
        HandleDmpBlock(session, data, size);
        return;
    }
    if (protocol != AcnProtocol::PROTOCOL_SDT) {
        ERR_TRACE("client block of protocol %u dropped", protocol);
        return;
    }
    const char *error = nullptr;
    if (!WalkAcnPdus(
            data, size, 1, 0,
            [&](const sAcnPdu &pdu) {
                if (IsLiveSession(session) && session->reciprocal)
                    HandleWrappedSdt(session, uint8_t(pdu.vector), pdu.data, pdu.dataSize);
            },
            error))
        ERR_TRACE("wrapped SDT block cut: %s", error);
}

void cAcnLayer::HandleWrappedSdt(sdt_session_s *session, uint8_t vector, const uint8_t *data, size_t size)
{
    cAcnReader in(data, size);
    switch (vector) {
    case AcnProtocol::SDT_CONNECT_ACCEPT:
        if (in.U32() == session->protocol && in.Ok() && session->state == ACN_MEMBER_CONNECTING) {
            session->state = ACN_MEMBER_CONNECTED;
            RaiseSdt(SDT_EVENT_CONNECTED, session);
        }
        return;
    case AcnProtocol::SDT_CONNECT_REFUSE:
        if (in.U32() == session->protocol && in.Ok())
            EndMembership(session, true, SDT_EVENT_REFUSED, SDT_EVENT_REFUSED, true);
        return;
    case AcnProtocol::SDT_DISCONNECTING:
        if (in.U32() == session->protocol && in.Ok())
            EndMembership(session, true, SDT_EVENT_LOST, SDT_EVENT_DISCONNECTED, true);
        return;
    case AcnProtocol::SDT_LEAVE:
        EndMembership(session, false, SDT_EVENT_LOST, SDT_EVENT_DISCONNECTED, true);
        return;
    case AcnProtocol::SDT_CONNECT: {
        const uint32_t protocol = in.U32();
        if (in.Ok() && protocol == AcnProtocol::PROTOCOL_DMP) {
            cAcnWriter accept;
            accept.U32(protocol);
            SendWrapped(session, AcnProtocol::SDT_CONNECT_ACCEPT, accept.Data(), true);
        }
        return;
    }
    case AcnProtocol::SDT_ACK:
    case AcnProtocol::SDT_DISCONNECT:
    case AcnProtocol::SDT_CHANNEL_PARAMS:
        return;
    default:
        ERR_TRACE("wrapped SDT vector %u dropped", vector);
    }
}
