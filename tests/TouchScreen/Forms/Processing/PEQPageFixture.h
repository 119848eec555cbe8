// What the parametric EQ page tests share: the UI channel model, a
// touch-screen dialog whose controls the external rotary can take over,
// and stand-ins for the unit objects the page links to by name: the
// surface's channel selector and analyser controls, and the rack's
// analyser manager and PEQ attribute objects.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

// A unit object that can change its parameters as the unit would.
class cUnitStandIn : public cListener
{
public:
    cUnitStandIn(const char *name, UWORD parameters) : cListener(name, parameters) {}
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage change(UWORD(payload.size()));
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = method;
        change.SetLength(UWORD(payload.size()));
        if (!payload.empty())
            memcpy(change.GetDataBuffer(), payload.data(), payload.size());
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
    void SendWord(UWORD method, UWORD value) { Send(method, {UBYTE(value >> 8), UBYTE(value & 0xFF)}); }
    // Whether a message with this method and payload reached the object.
    bool Got(UWORD method, const std::vector<UBYTE> &payload)
    {
        for (const sReceived &received : ReceivedWithMethod(method))
            if (received.mPayload == payload)
                return true;
        return false;
    }
};

class cPEQPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0, HeldExtras());
        // The program's switch artwork, which also gives each style its
        // number of states.
        gProjectSwitchImageFactory = &mSwitchFactory;
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        const sInputConfigurationSettings input;
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 2, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        mDialog = std::make_unique<cUserInterfaceDialog>(
            TOUCHSCREEN_PROCESSING, ExternalControlFlags(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT), nullptr);
        cSyscallPollLocker lock;
        mSelector = std::make_unique<cUnitStandIn>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 75);
        mSurfaceRTA = std::make_unique<cUnitStandIn>(RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, 66);
        mRackRTA = std::make_unique<cUnitStandIn>(RTAControlProtocol::RACK_RTA_CONTROL_NAME, 16);
        mInputAttributes = std::make_unique<cUnitStandIn>(ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, 1);
        mMixAttributes = std::make_unique<cUnitStandIn>(ParametricEQProtocol::MIX_ATTRIBUTES_NAME, 1);
    }
    void TearDown() override
    {
        DeleteForms();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mSurfaceRTA.reset();
            mRackRTA.reset();
            mInputAttributes.reset();
            mMixAttributes.reset();
        }
        mDialog.reset();
        mModel.reset();
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
    }
    // The tests' forms go before the stand-ins they link to.
    virtual void DeleteForms() {}
    // Held objects a test's forms need beside the model's own.
    virtual std::vector<cTouchScreenModel::tExtra> HeldExtras() const { return {}; }

    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static void Select(cChannel *channel) { cTouchScreenModel::Holder()->SetSelectedChannel(channel); }
    // Polls with action ticks, so that the drivers read their controls.
    static bool UntilTicked(const std::function<bool()> &condition)
    {
        return cTouchScreenModel::Until([&] {
            cCoreRunner::Tick();
            return condition();
        });
    }

    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cUnitStandIn> mSelector;
    std::unique_ptr<cUnitStandIn> mSurfaceRTA;
    std::unique_ptr<cUnitStandIn> mRackRTA;
    std::unique_ptr<cUnitStandIn> mInputAttributes;
    std::unique_ptr<cUnitStandIn> mMixAttributes;
};
