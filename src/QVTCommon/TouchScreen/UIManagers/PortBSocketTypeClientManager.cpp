/*
 * Owns one socket-type client per slot and merges their change signals into one. The constructor
 * creates the clients, after which CreateAssignments links each of their channels to the same
 * parameter of the surface's object for that slot. Types then arrive through the clients, and
 * queries are answered from what they hold.
 */
#include "QVTCommon/TouchScreen/UIManagers/PortBSocketTypeClientManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/PortBSocketTypeClient.h"

cPortBSocketTypeClientManager::cPortBSocketTypeClientManager(QObject *parent) : QObject(parent)
{
    namespace P = PortBSocketTypeProtocol;
    cSyscallPollLocker lock;
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        // Slots count from 0 but object names from 1, so slot 0 becomes the client ending in "01".
        mClients[size_t(slot)] =
            MakeNetObject<cPortBSocketTypeClient>(P::ObjectName(P::CLIENT_NAME_FORMAT, slot + 1).c_str(), UBYTE(slot));
        connect(mClients[size_t(slot)].get(), &cPortBSocketTypeClient::InputSocketTypeChanged, this,
                &cPortBSocketTypeClientManager::InputSocketTypeChanged);
    }
}

cPortBSocketTypeClientManager::~cPortBSocketTypeClientManager() = default;

void cPortBSocketTypeClientManager::CreateAssignments()
{
    namespace P = PortBSocketTypeProtocol;
    cSyscallPollLocker lock;
    // Stays empty when no surface has been discovered, which leaves the source names without a
    // prefix.
    std::string prefix;
    if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        prefix = surface->GetNamePrefix();
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        const std::string source = prefix + P::ObjectName(P::SURFACE_NAME_FORMAT, slot + 1);
        const char *destination = mClients[size_t(slot)]->GetName();
        for (UWORD channel = 0; channel < P::NUMBER_OF_CHANNELS; ++channel)
        {
            const UWORD parameter = UWORD(P::P_FIRST_CHANNEL + channel);
            // A surface without a slot's object drops its links rather than
            // holding up every link queued after them.
            if (!RequestOptionalParameterLink(source, parameter, destination, parameter, 1, false))
            {
                ERR_TRACE("Socket types of the option-card slots not followed: no link to \"%s\"", source.c_str());
                // The first refused request ends the whole run: the remaining channels and slots
                // are not requested, and links already requested are left as they are.
                return;
            }
        }
    }
}

UBYTE cPortBSocketTypeClientManager::GetInputSocketType(UBYTE slot, UBYTE channel) const
{
    // The slot is checked in GetClient and the channel in the client, so either one out of range
    // gives TYPE_NONE.
    const cPortBSocketTypeClient *client = GetClient(slot);
    return client != nullptr ? client->GetInputSocketType(channel) : PortBSocketTypeProtocol::TYPE_NONE;
}

const cPortBSocketTypeClient *cPortBSocketTypeClientManager::GetClient(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_SLOTS ? mClients[size_t(slot)].get() : nullptr;
}
