/*
 * Queues parameter links in groups and keeps the queued records in mGroups, so a later removal
 * replays the same records with the remove flag set. Whether a group has an entry in that map is
 * the sole sign that its links are in place.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"

void cMultiChannelStripLinks::Create(int group, const std::vector<sLink> &links)
{
    if (links.empty() || HasLinks(group))
        return;
    cSyscallPollLocker lock;
    for (const sLink &link : links)
        Queue(link, false);
    // An empty list returned above, so it leaves no entry: HasLinks stays false and the next
    // CreateOrRemove asks linksFor again.
    mGroups[group] = links;
}

void cMultiChannelStripLinks::Remove(int group)
{
    const auto found = mGroups.find(group);
    if (found == mGroups.end())
        return;
    {
        cSyscallPollLocker lock;
        for (const sLink &link : found->second)
            Queue(link, true);
    }
    mGroups.erase(found);
}

void cMultiChannelStripLinks::CreateOrRemove(int group, bool remove, const std::function<std::vector<sLink>()> &linksFor)
{
    if (remove)
        Remove(group);
    else if (!HasLinks(group))
        Create(group, linksFor());
}

bool cMultiChannelStripLinks::HasLinks(int group) const
{
    return mGroups.count(group) != 0;
}

const std::vector<cMultiChannelStripLinks::sLink> &cMultiChannelStripLinks::Links(int group) const
{
    // Static, so the reference handed out for an unknown group stays valid after the call.
    static const std::vector<sLink> none;
    const auto found = mGroups.find(group);
    return found == mGroups.end() ? none : found->second;
}

void cMultiChannelStripLinks::Queue(const sLink &link, bool remove)
{
    RequestOptionalParameterLink(link.mSource, link.mSourceParameter, link.mDestination, link.mDestinationParameter,
                                 link.mSync, link.mBidirectional, remove);
}
