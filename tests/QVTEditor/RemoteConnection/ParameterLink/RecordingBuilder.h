// A system builder that keeps a copy of every command it is given, in
// order, and queues it as the real builder does (nothing is made until the
// dispatch runs), or hands it on to the builder given.
#pragma once

#include "JTNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "JTNet/Core/SystemBuilder.h"

#include <string>
#include <vector>

struct sRecordedLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    UBYTE mSync;
    UBYTE mRemove;
    UBYTE mDataGram;
    bool mBidirectional;
};

class cRecordingBuilder : public cSystemBuilder, public cConnectionTerminatedBehaviourDelegate
{
public:
    explicit cRecordingBuilder(cSystemBuilder *handOnTo = nullptr)
        : cSystemBuilder("Recording Builder", 0, 40, CONNECTION_TERMINATED_DROP_UNIT_LINKS, this), mHandOnTo(handOnTo)
    {
    }
    void AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional) override
    {
        mLinks.push_back({command.mSourcePath, command.mSourceParam, command.mDestinationPath, command.mDestParam,
                          command.mSync, command.mRemove, command.mDataGram, bidirectional});
        if (mHandOnTo != nullptr)
            mHandOnTo->AddLinkCommandToList(command, bidirectional);
        else
            cSystemBuilder::AddLinkCommandToList(command, bidirectional);
    }
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD) override
    {
        return CONNECTION_TERMINATED_DROP_UNIT_LINKS;
    }

    std::vector<sRecordedLink> mLinks;

private:
    cSystemBuilder *const mHandOnTo;
};
