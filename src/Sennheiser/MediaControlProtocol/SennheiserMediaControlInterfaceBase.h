// How the media control stack reports to its owner. The owner derives from
// this class and hands the interface manager a plain pointer, which is never
// deleted through it (hence the protected destructor).
//
// The operations come on the stack's tick thread, its timer thread or the
// thread that called the interface manager, mostly while the interface
// manager holds its device-list lock: a handler must be safe on any of them
// and must never call back into the interface manager. Every text is 8-bit
// and passed by value; the receiver owns its copies. Each does nothing here.
#pragma once

#include "SennheiserMCDeviceType.h"
#include "SennheiserMediaControlDeviceData.h"

#include <string>

class cSennheiserMediaControlInterfaceBase
{
public:
    virtual void HandleStatusMessageUpdate(std::string initId, std::string status);
    virtual void HandleDeviceConnectionStateUpdate(std::string initId, bool connected);
    // `sendAll`: the whole record was asked for, rather than a change reported.
    virtual void HandleStateDataUpdate(std::string initId, sSennheiserMediaControlDeviceStateData state,
                                       bool sendAll);
    virtual void HandleCyclicDataUpdate(std::string initId, sSennheiserMediaControlDeviceCyclicData cyclic,
                                        bool sendAll);
    // The outcome of adding a device: `assigned` when one with that init id
    // exists afterwards, `connected` its connection state then.
    virtual void HandleDeviceAssignedUpdate(std::string initId, eSennheiserMCDeviceType type, bool connected,
                                            bool assigned);
    virtual void HandleDeviceTypeValidUpdate(std::string initId, bool valid);
    // `id` as given to the removal: an init id or a numeric network address.
    virtual void HandleDeviceRemovedUpdate(std::string id, bool removed);
    // The UDP interface opened (true), or failed to open or closed (false).
    virtual void HandleManagerConnectionStateUpdate(bool open);

protected:
    cSennheiserMediaControlInterfaceBase() = default;
    cSennheiserMediaControlInterfaceBase(const cSennheiserMediaControlInterfaceBase &) = default;
    cSennheiserMediaControlInterfaceBase &operator=(const cSennheiserMediaControlInterfaceBase &) = default;
    ~cSennheiserMediaControlInterfaceBase() = default;
};
