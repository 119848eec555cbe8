// The program's system builder: the link engine, counted as a busy trigger
// while it has links to make.
#pragma once

#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

class cSystemBuilderKalix : public cSystemBuilder, public cSystemBusyTrigger
{
public:
    static constexpr UWORD HANDLE_CACHE_SIZE = 40;

    // Create with the dispatch lock held, after the busy node.
    explicit cSystemBuilderKalix(cConnectionTerminatedBehaviourDelegate *delegate);
    ~cSystemBuilderKalix() override;

    void EnterBusy() override;
    void ExitBusy() override;

private:
    void FollowBuilderBusy();
};
