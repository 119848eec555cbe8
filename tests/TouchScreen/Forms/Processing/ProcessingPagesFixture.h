// What the filters and graphic EQ page tests share: the parametric page
// fixture's channel model, dialog and stand-ins, with the surface's
// channel selector lite as a stand-in of all its parameters that passes
// on what it is sent, as the lite mirrors the selected channel to every
// control linked to it.
#pragma once

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"

#include "PEQPageFixture.h"

#include <memory>

class cMirroringSelector : public cUnitStandIn
{
public:
    cMirroringSelector()
        : cUnitStandIn(ChannelSelectorProtocol::LITE_OBJECT_NAME,
                       ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS)
    {
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        cUnitStandIn::EntrypointMessage(message);
        if (message.mMethod >= ChannelSelectorProtocol::FIRST_SURFACE_PARAMETER &&
            message.mMethod <= ChannelSelectorProtocol::LAST_SURFACE_PARAMETER)
            InformOtherObjects(message);
    }
};

class cProcessingPagesTest : public cPEQPageTest
{
protected:
    void SetUp() override
    {
        cPEQPageTest::SetUp();
        cSyscallPollLocker lock;
        mSelector.reset();
        mSelector = std::make_unique<cMirroringSelector>();
        mMeters = std::make_unique<cUnitStandIn>(MeteringRepeaterProtocol::OBJECT_NAME,
                                                 MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    void TearDown() override
    {
        DeleteForms();
        {
            cSyscallPollLocker lock;
            mMeters.reset();
        }
        cPEQPageTest::TearDown();
    }

    std::unique_ptr<cUnitStandIn> mMeters;
};
