/*
 * Reserves channel selectors for the connections that ask and fans rack-wide changes out to the
 * selectors that exist. Slot k pairs mSelectors[k] with mOwners[k]: the owner comes and goes with
 * its connection, while a selector, once created, stays until the manager is destroyed.
 * UpdateNewObject fills a slot and ConnectionTerminated frees it. ForEachSelector skips empty
 * slots but not unowned ones, so an idle selector keeps following the rack until it is reserved
 * again.
 */
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"

#include <cstdio>

cChannelSelectorManager::cChannelSelectorManager(const sChannelSelectorRack &rack)
    : cNetObject(ChannelSelectorProtocol::MANAGER_OBJECT_NAME, ChannelSelectorProtocol::MANAGER_NUMBER_OF_PARAMETERS),
      mRack(rack)
{
    for (UWORD &owner : mOwners)
        owner = FREE_SLOT;
    // Slot 0 exists from the start, later slots only once a request needs them. Its owner stays
    // FREE_SLOT until a connection asks.
    CreateSelector(0);
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    // Destroys the selectors in slot order while mRack and the base classes still exist; left to
    // the array, they would go in reverse order.
    for (std::unique_ptr<cChannelSelector> &selector : mSelectors)
        selector.reset();
}

void cChannelSelectorManager::CreateSelector(int slot)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, ChannelSelectorProtocol::SELECTOR_NAME_FORMAT, slot + 1);
    mSelectors[slot] = std::make_unique<cChannelSelector>(name, "", mRack);
}

cChannelSelector *cChannelSelectorManager::GetSelector(int slot) const
{
    return slot >= 0 && slot < ChannelSelectorProtocol::NUMBER_OF_SELECTORS ? mSelectors[slot].get() : nullptr;
}

UWORD cChannelSelectorManager::GetSlotOwner(int slot) const
{
    return slot >= 0 && slot < ChannelSelectorProtocol::NUMBER_OF_SELECTORS ? mOwners[slot] : FREE_SLOT;
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != ChannelSelectorProtocol::PARAM_REQUEST_SELECTOR)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The lowest free slot wins. The search does not look for a slot the connection already has,
    // so one that asks twice holds two.
    UBYTE slot = ChannelSelectorProtocol::NO_SELECTOR_FREE;
    for (UBYTE k = 0; k < ChannelSelectorProtocol::NUMBER_OF_SELECTORS; ++k)
        if (mOwners[k] == FREE_SLOT)
        {
            slot = k;
            break;
        }
    if (slot != ChannelSelectorProtocol::NO_SELECTOR_FREE)
    {
        if (!mSelectors[slot])
            CreateSelector(slot);
        mOwners[slot] = connectionId;
    }
    // The answer goes out even when no slot is free, with slot still NO_SELECTOR_FREE. Otherwise
    // the selector was created above, so the number sent names an existing object.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(slot, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cChannelSelectorManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    // No early exit, because one connection may own several slots.
    for (UWORD &owner : mOwners)
        if (owner == connectionId)
            owner = FREE_SLOT;
}

template <typename F> void cChannelSelectorManager::ForEachSelector(F &&call)
{
    for (std::unique_ptr<cChannelSelector> &selector : mSelectors)
        if (selector)
            call(*selector);
}

void cChannelSelectorManager::NewMixerConfigurationPart1()
{
    ForEachSelector([](cChannelSelector &s) { s.NewMixerConfigurationPart1(); });
}

void cChannelSelectorManager::NewMixerConfigurationPart2()
{
    ForEachSelector([](cChannelSelector &s) { s.NewMixerConfigurationPart2(); });
}

void cChannelSelectorManager::NewInputStereoConfiguration()
{
    ForEachSelector([](cChannelSelector &s) { s.NewInputStereoConfiguration(); });
}

void cChannelSelectorManager::StrondDeviceStatusChanging(int location)
{
    ForEachSelector([location](cChannelSelector &s) { s.StrondDeviceStatusChanging(location); });
}

void cChannelSelectorManager::StrondDeviceStatusChanged(int location)
{
    ForEachSelector([location](cChannelSelector &s) { s.StrondDeviceStatusChanged(location); });
}

void cChannelSelectorManager::LinkInputMicPre(UBYTE input, bool remove)
{
    ForEachSelector([=](cChannelSelector &s) { s.LinkInputMicPre(input, remove ? 1 : 0); });
}

void cChannelSelectorManager::LinkExternalInput(UBYTE mix, bool remove)
{
    ForEachSelector([=](cChannelSelector &s) { s.LinkExternalInput(mix, remove ? 1 : 0); });
}

void cChannelSelectorManager::SetPortBPlusManager(cPortBPlusManager *ports)
{
    // mRack changes too because CreateSelector hands it to selectors made later; without this they
    // would start with the old pointer.
    mRack.mPorts = ports;
    ForEachSelector([ports](cChannelSelector &s) { s.SetPortBPlusManager(ports); });
}
