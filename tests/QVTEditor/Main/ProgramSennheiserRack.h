// The offline rack's networked receiver slots as the receiver cases reach
// them: the names of a slot and of its mirror, and a parameter's value as a
// link from the rack gives it.
#pragma once

#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSennheiserRack
{
inline std::string OnRack(const std::string &name)
{
    return "127.0.0.1/" + name;
}

// The rack's slot `slot`, from 1.
inline std::string DeviceName(int slot)
{
    char name[48];
    std::snprintf(name, sizeof name, SennheiserMediaControlProtocol::DEVICE_NAME_FORMAT, slot);
    return name;
}

// The user interface's mirror of slot `slot`.
inline std::string MirrorName(int slot)
{
    char name[48];
    std::snprintf(name, sizeof name, SennheiserMediaControlProtocol::UI_DEVICE_NAME_FORMAT, slot);
    return name;
}

// A text as the wire carries it, with its NUL.
inline std::vector<UBYTE> NulText(const std::string &text)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Links the program's `object` parameter to the listener's first parameter
// and waits until it gives `value`, as its first value or a later one. The
// links of earlier calls stay and tell the same parameter of the listener
// what their objects pass on meanwhile (a device's whole state comes at
// each change), so the value need not be the last heard.
inline bool SyncedValue(cListeningPeer &peer, const char *listenerName, const std::string &object, UWORD parameter,
                        const std::vector<UBYTE> &value)
{
    peer.Listener().Clear();
    {
        cSyscallPollLocker lock;
        RequestParameterLink(OnRack(object), parameter, listenerName, PARAMETER_BASE, true, false);
    }
    return cPeerUnit::WaitUntil([&] {
        for (const sReceived &record : peer.Listener().ReceivedWithMethod(PARAMETER_BASE))
            if (record.mPayload == value)
                return true;
        return false;
    });
}
} // namespace ProgramSennheiserRack
} // namespace ProgramFixture
