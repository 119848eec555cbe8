// Which rack parameters the FX screen's routing controls follow: for one FX
// unit, the links of its send fader, PAFL and mute (by where the unit's
// input comes from), of its return controls (by where its output goes), of
// its send level to the current mix, and of its insert switches, each as
// the link commands to queue. Names carry the rack's prefix; a mix, main or
// input the rack's configuration lacks gives no link. Pure, any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>

#include <functional>
#include <memory>
#include <string>

struct sMixerConfigurationSettings;

class cFXRackLinks
{
public:
    using tCommands = QList<sParameterLinkingCommand>;

    // What every rule needs: the rack's name prefix, the surface's PAFL bus,
    // the rack's mixer configuration (null: no mix exists) and whether the
    // input pair (input / 2) is stereo linked.
    struct sContext
    {
        std::string mRackPrefix;
        UBYTE mPAFL = 0;
        std::shared_ptr<const sMixerConfigurationSettings> mMixer;
        std::function<bool(int pair)> mPairLinked;
    };
    // The screen's driver objects of one panel; an empty name is not linked.
    struct sControls
    {
        std::string mFader;
        std::string mPAFL;
        std::string mMute;
    };

    // The send panel's links for the unit's input source.
    static void AppendSendLinks(tCommands &list, const sContext &context, int unit, eAudioSourceType type,
                                const sChannelStripKey &key, const sControls &controls);
    // The return panel's links for the unit's output target.
    static void AppendReturnLinks(tCommands &list, const sContext &context, int unit, eAudioTargetType type,
                                  const sChannelStripKey &key, UWORD targetNumber, const sControls &controls);
    // The send level from the unit's output channel to the current mix.
    static void AppendCurrentMixLinks(tCommands &list, const sContext &context, int unit, eAudioTargetType type,
                                      const sChannelStripKey &key, UWORD targetNumber,
                                      const sChannelStripKey &currentMix, const std::string &level);
    // The insert intermediate feeding a unit used as an insert, or "" when
    // there is none (not an insert send, a missing mix, the right-hand
    // member of a stereo input pair unless `ignorePairs`).
    static std::string InsertIntermediateName(const sContext &context, eAudioSourceType type,
                                              const sChannelStripKey &key, bool ignorePairs);
    // The link from an insert's bypass to an insert switch.
    static sParameterLinkingCommand InsertLinkingCommand(const std::string &intermediate, const std::string &inSwitch);

    // One synced command from the rack's parameter to the control's value;
    // a link to an object that is not there is dropped, not waited for.
    static sParameterLinkingCommand Command(const std::string &source, UWORD sourceParameter,
                                            const std::string &destination, UWORD destinationParameter, bool sync,
                                            bool bidirectional);
    // Queues every command of the list in order, keeping them.
    static void MakeLinks(const tCommands &list);
    // Queues every command again as a removal, emptying the list.
    static void RemoveLinks(tCommands &list);
};
