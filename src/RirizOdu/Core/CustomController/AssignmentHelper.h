// The soft-control tables as the custom controller service reads them: no
// object-name prefix (the rack's own objects) and no traces, since a path
// that does not translate is an ordinary answer. Adds the output balance
// parameter and the channel name and colour managers.
//
// Dispatch thread only; the configuration manager moves it to each new
// configuration.
#pragma once

#include "QVTCommon/SoftControlAssignmentHelpersBase.h"

#include <string>

namespace CustomController
{
class cAssignmentHelper : public cSoftControlAssignmentHelpersBase
{
public:
    cAssignmentHelper(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input);

    // Stereo groups, stereo auxes, mains and stereo matrices; 0 for others.
    UWORD GetOutputBalanceParameter(const sChannelStripKey &key) const;
    // Appends the name of the strip type's name and colour manager; nothing
    // for a type without one.
    void GetNameAndColourManagerName(std::string &buffer, eChannelStripType type) const;
    // Sets both parameters when `number` is a channel of the type's manager
    // in the current configuration; otherwise leaves them as they are.
    void GetNameAndColourManagerParameters(UWORD &nameParameter, UWORD &colourParameter, eChannelStripType type,
                                           int number) const;
};
} // namespace CustomController
