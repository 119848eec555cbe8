// What the tests of the mix rack's configuration pages share: the real
// rack discovery object on a running core, finding a stand-in "ZK Box
// Identification" that answers its enquiry, and an owner that passes the
// rack's configuration changes on to the UI manager holder's signals as
// the application does.
#pragma once

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QVTCommon/Surface/FakeIdentification.h"
#include "Support/CoreHarness.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

class cRackDiscoveryFixture
{
public:
    static constexpr UWORD MIXER_CONFIGURATION = 0x1002;
    static constexpr UWORD INPUT_CONFIGURATION = 0x1003;

    // 10 mono groups, 10 mono auxes, LR with stereo mains, one PAFL bus,
    // in wire order, then the flag byte.
    static tIdentificationBytes MixerConfiguration(UBYTE monoGroups = 10, UBYTE stereoGroups = 0)
    {
        return {monoGroups, stereoGroups, 0, 0, 10, 0, 0, 0, 1, 1, 1, 0xFF};
    }
    static tIdentificationBytes Table(std::initializer_list<int> stereoPairs)
    {
        tIdentificationBytes table(64, 0);
        for (int pair : stereoPairs)
            table[size_t(pair)] = 1;
        return table;
    }

    // Core running. Returns once the rack's discovery object holds `inputs`.
    bool Start(const tIdentificationBytes &mixer, const tIdentificationBytes &inputs)
    {
        {
            cSyscallPollLocker lock;
            mIdentification = std::make_unique<cFakeIdentification>("ZK Box Identification", 8);
            mIdentification->mReplies = {
                {256, cFakeIdentification::Text("QVTHV20StageboxV1.9A - Rev. 81794")},
                {258, cFakeIdentification::Text("V1.9A - Rev. 81794")},
                {259, cFakeIdentification::Text("Main Rack", 16)},
                {261, tIdentificationBytes(49, ' ')},
                {263, cFakeIdentification::Text("DSP-1.9.81794")},
                {274, {1, 0, 1, 0}},
                {275, {5, 0, 0}},
                {257, {0}},
            };
            mIdentification->mCommands = {{264, true}, {265, true}, {272, true}, {273, true}, {260, true}, {262, true}};
            mIdentification->mParameters = {{0x1004, {1}}, {MIXER_CONFIGURATION, mixer}, {INPUT_CONFIGURATION, inputs}};
            mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 320);
            mMIDI = std::make_unique<cProbe>(RackObjectNames::MIDI_MANAGER, 1);
        }
        cDiscovery::Instance()->Connect("", &mOwner, false);
        return RackReports(inputs);
    }
    void Stop()
    {
        cDiscovery::DeleteInstance();
        cSyscallPollLocker lock;
        mIdentification.reset();
        mMapper.reset();
        mMIDI.reset();
    }
    // The rack changes a parameter of its identification object.
    void Change(UWORD method, const tIdentificationBytes &value)
    {
        cSyscallPollLocker lock;
        mIdentification->Change(method, value);
    }
    // Until the rack's discovery object holds the table.
    static bool RackReports(const tIdentificationBytes &table)
    {
        return WaitFor(
            [&]
            {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                cSyscallPollLocker lock;
                const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
                return rack != nullptr && std::equal(table.begin(), table.end(), rack->GetInputConfiguration().begin());
            },
            10000);
    }
    int CountOf(UWORD method)
    {
        cSyscallPollLocker lock;
        return mIdentification->CountOf(method);
    }
    tIdentificationBytes Last(UWORD method)
    {
        cSyscallPollLocker lock;
        const tIdentificationBytes *sent = mIdentification->Last(method);
        return sent != nullptr ? *sent : tIdentificationBytes();
    }

private:
    class cOwner : public cApplicationStageboxInterface
    {
    public:
        void NewMixerConfiguration(bool, bool changed) override
        {
            emit cUIManagerHolder::Instance()->MixerConfigurationChanged(changed);
        }
        void NewInputConfiguration() override { emit cUIManagerHolder::Instance()->InputConfigurationChanged(); }
        void StageBoxInitialEnquiryComplete() override {}
        void StageBoxConnectionTimeout(cDiscoveryObjectBase *) override {}
        void StageBoxVersionMissmatch(cDiscoveryObjectBase *) override {}
        void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *) override {}
    };

    cOwner mOwner;
    std::unique_ptr<cFakeIdentification> mIdentification;
    std::unique_ptr<cProbe> mMapper;
    std::unique_ptr<cProbe> mMIDI;
};
