// The stack's own parts of its records: the fields of a session and the
// bookkeeping beside a component. Seen by the stack's files only.
#pragma once

#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"

#include <map>
#include <string>
#include <vector>

// Where this controller's membership of a session stands.
enum eAcnMemberState
{
    ACN_MEMBER_NONE,       // not a member: a JOIN may go out
    ACN_MEMBER_JOINING,    // JOIN sent
    ACN_MEMBER_JOINED,     // JOIN_ACCEPT came; waiting for its reciprocal JOIN
    ACN_MEMBER_CONNECTING, // reciprocal channel joined, CONNECT sent
    ACN_MEMBER_CONNECTED,  // CONNECT_ACCEPT came
};

struct sdt_session_s
{
    component_s *leader = nullptr;
    component_s *member = nullptr;
    uint32_t protocol = 0;
    sockaddr_in memberAddress{}; // the member's unicast address when the session was made
    uint16_t channel = 0;        // our channel to the member
    uint16_t memberMid = 1;
    eAcnMemberState state = ACN_MEMBER_NONE;
    int silentTicks = 0;
    int keepAliveTicks = 0;
    int setupTicks = 0; // since the JOIN went out, while not yet connected
    uint32_t totalSeq = 0;
    uint32_t reliableSeq = 0;

    // The member's reciprocal channel to us.
    bool reciprocal = false;
    uint16_t reciprocalChannel = 0;
    uint16_t ourMid = 0;
    bool expectedKnown = false;
    uint32_t expectedSeq = 0;
    std::map<uint32_t, std::vector<uint8_t>> held; // out-of-order wrappers by sequence offset

    // DMP messages queued for the next flush.
    std::vector<std::vector<uint8_t>> pendingDmp;
};

struct cAcnLayer::sComponentBook
{
    tAcnDmpDispatcher dispatcher = nullptr;
    bool heard = false;
    int silentCycles = 0;
};
