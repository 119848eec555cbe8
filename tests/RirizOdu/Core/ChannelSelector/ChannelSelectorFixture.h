// A core drained by hand with a patch bay whose sources a test sets, a
// recording system builder, and a surface probe that listens to a
// selector's surface parameters.
#pragma once

#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelector.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"
#include "Support/CoreHarness.h"
#include "Support/TestPatchBay.h"

#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ChannelSelectorFixtureDetail
{
const std::string SELECTOR_NAME = ChannelSelectorProtocol::SelectorName(1);

using cTestPatchBay = ::cTestPatchBay;
} // namespace ChannelSelectorFixtureDetail

class cChannelSelectorTest : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mPatchBay.reset();
        }
        cCoreTest::TearDown();
    }

    // A selector on the patch bay, the links it queued recorded and the
    // builder's queue dropped (no rack objects exist here).
    cChannelSelector *MakeSelector()
    {
        cSyscallPollLocker lock;
        if (!mPatchBay)
            mPatchBay = std::make_unique<ChannelSelectorFixtureDetail::cTestPatchBay>(mMixer);
        sChannelSelectorRack rack;
        rack.mMapper = mPatchBay.get();
        rack.mPorts = &mPorts;
        rack.mMixerConfiguration = [this] { return mMixer; };
        rack.mInputConfiguration = [this] { return mInputs; };
        mBuilder->mLinks.clear();
        mSelector = std::make_unique<cChannelSelector>(ChannelSelectorFixtureDetail::SELECTOR_NAME.c_str(), "", rack);
        mLinks = mBuilder->mLinks;
        mBuilder->AbortAllLinksAndExitbusy();
        return mSelector.get();
    }
    // The links queued by `action`, the builder's queue dropped again.
    std::vector<sRecordedLink> LinksOf(const std::function<void()> &action)
    {
        cSyscallPollLocker lock;
        mBuilder->mLinks.clear();
        action();
        std::vector<sRecordedLink> links = mBuilder->mLinks;
        mBuilder->AbortAllLinksAndExitbusy();
        return links;
    }
    static std::vector<sRecordedLink> From(const std::vector<sRecordedLink> &links, const std::string &object)
    {
        std::vector<sRecordedLink> result;
        for (const sRecordedLink &link : links)
            if (link.mSource == object || link.mDestination == object)
                result.push_back(link);
        return result;
    }
    static bool Mentions(const std::vector<sRecordedLink> &links, const std::string &object)
    {
        return !From(links, object).empty();
    }

    // A surface probe listening to every surface parameter of the selector.
    cProbe *Surface()
    {
        if (mSurface == nullptr)
        {
            mSurface = Make<cProbe>("Test Surface", ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
            for (UWORD p = ChannelSelectorProtocol::FIRST_SURFACE_PARAMETER;
                 p <= ChannelSelectorProtocol::LAST_SURFACE_PARAMETER; ++p)
                Listen(p, mSurface);
            Drain();
            mSurface->Clear();
        }
        return mSurface;
    }
    // A probe standing for the rack objects, listening to block parameters.
    cProbe *Rack()
    {
        if (mRack == nullptr)
            mRack = Make<cProbe>("Test Rack Objects", 1);
        return mRack;
    }
    void Listen(UWORD parameter, cProbe *probe, UBYTE sync = 0)
    {
        Post(0, mSelector->GetHandle(), probe->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, probe->GetHandle(), parameter, parameter, 0, sync));
    }
    // A message to the selector, from the surface probe (or the rack's).
    void Send(UWORD method, const std::vector<UBYTE> &payload, cProbe *from = nullptr)
    {
        Post(0, mSelector->GetHandle(), from != nullptr ? from->GetHandle() : UWORD(0xFFFF), method, payload);
        Drain();
    }
    void Select(UBYTE strip, UBYTE number, UBYTE engine)
    {
        Send(ChannelSelectorProtocol::PARAM_CHANNEL_SELECT, {strip, number, engine}, Surface());
    }
    static UWORD Block(UWORD surface, UBYTE type, UBYTE channel)
    {
        return ChannelSelectorMap::BlockParameter(surface, type, channel);
    }
    // What reached a probe on parameters (the replies to its inform-list
    // requests left out).
    static std::vector<sReceived> Values(const std::vector<sReceived> &received)
    {
        std::vector<sReceived> values;
        for (const sReceived &r : received)
            if (r.mMethod >= PARAMETER_BASE)
                values.push_back(r);
        return values;
    }
    static std::vector<UWORD> Methods(const std::vector<sReceived> &received)
    {
        std::vector<UWORD> methods;
        for (const sReceived &r : Values(received))
            methods.push_back(r.mMethod);
        return methods;
    }

    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
    cPortBPlusManager mPorts{cPortBPlusManager::NUMBER_OF_RACK_SLOTS};
    cRecordingBuilder *mBuilder = nullptr;
    std::unique_ptr<ChannelSelectorFixtureDetail::cTestPatchBay> mPatchBay;
    std::unique_ptr<cChannelSelector> mSelector;
    std::vector<sRecordedLink> mLinks;
    cProbe *mSurface = nullptr;
    cProbe *mRack = nullptr;
};
