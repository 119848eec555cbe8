// The PAFL setup page's mirror of which mix each of the ten PAFL numbers
// follows (its target mix channel), linked both ways with the rack's
// "Main PAFL Gains", and the way to post a new choice to the rack.
//
// Threads: the rack's reports arrive on the dispatch thread and reach the
// table through a queued signal; the table is read and written on the GUI
// thread. Create and delete it on the GUI thread under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QObject>

#include <array>
#include <string>

class cUITargetPAFLMixChannelControl : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // `rackPrefix` names the rack ("host/" or "" for this process).
    cUITargetPAFLMixChannelControl(const char *name, const std::string &rackPrefix);
    ~cUITargetPAFLMixChannelControl() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // GUI thread. The mix of a PAFL number (0 to 9); traced and type 0 for
    // a number out of range.
    sChannelStripKey GetTargetPAFLMixChannel(UBYTE paflNumber) const;
    // GUI thread. Sends a group, aux or matrix with its number and the main
    // mix as number 0 to the rack; other types and numbers out of range are
    // traced and nothing is sent.
    void PostTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key);

signals:
    void PrivateTargetPAFLMixChannelUpdated(UBYTE paflNumber, sChannelStripKey key);
    void TargetPAFLMixChannelChanged(UBYTE paflNumber);

public slots:
    void SetTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key);

private:
    std::array<sChannelStripKey, TouchScreenTalkbackProtocol::NUMBER_OF_PAFL_TARGETS> mTargets;
};
