// What the copy, paste and reset highlights share: whether the current
// user may copy, paste or reset a target on a channel.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"

class cChannel;

class cCPRHighlightWidget
{
public:
    // GUI thread. Metering ballistics and the undo scene store are always
    // allowed; otherwise a null channel, a missing user profile manager or
    // an unknown target is refused, and the current user's permission for
    // the target and the channel's kind decides.
    static bool UserHasPermissionForTarget(cChannel *channel, eCopyPasteResetTarget target);
};
