// The links one overview strip has made for its drivers, kept per group so
// that a group is taken down with exactly the commands that put it up, even
// when the channel's names, mixer parameters or meter points have moved on
// since (a configuration change re-numbers them).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class cMultiChannelStripLinks
{
public:
    struct sLink
    {
        std::string mSource;
        UWORD mSourceParameter = 0;
        std::string mDestination;
        UWORD mDestinationParameter = 0;
        UBYTE mSync = 0;
        // The graphs' controls go both ways; everything else only from the
        // engine to the driver.
        bool mBidirectional = false;
    };

    // GUI thread. Queues the links of a group that has none in place and
    // remembers them; a group already in place is left as it is. A far end
    // that never appears is dropped by the builder instead of holding up
    // every later link.
    void Create(int group, const std::vector<sLink> &links);
    // Queues the removal of what the group made; nothing when it made none.
    void Remove(int group);
    // Removes what the group made, or puts up the links `linksFor` gives when
    // the group has none in place. A group in place is left as it is:
    // working its links out again would also put the graphs' defaults back
    // over the values they were sent.
    void CreateOrRemove(int group, bool remove, const std::function<std::vector<sLink>()> &linksFor);
    bool HasLinks(int group) const;
    const std::vector<sLink> &Links(int group) const;

private:
    static void Queue(const sLink &link, bool remove);
    std::map<int, std::vector<sLink>> mGroups;
};
