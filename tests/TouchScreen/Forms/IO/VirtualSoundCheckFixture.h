// The virtual sound-check back end on the touch screen's socket model,
// linked to the rack's real patch bay "Channel Mapper" in the test's
// process, with the option cards it reads, and the rack's side changed as
// another client would change it. A fixture over any of the patching
// matrix fixtures.
#pragma once

#include "PatchingMatrixFixture.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/RackPatchBay.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace VirtualSoundCheckFixture
{
constexpr const char *RACK_PEER = "Sound Check Test Peer";
// Card ids of the rack's option cards, by what the cases need of them.
constexpr UBYTE CARD_64_BY_64 = 4;
constexpr UBYTE CARD_AES = 28;
constexpr UBYTE CARD_UNKNOWN = 99;
constexpr UBYTE NO_CARD = 0xFF;

inline std::vector<UBYTE> Word(int value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

template <class tBase> class cSoundCheckRackTest : public tBase
{
protected:
    void SetUp() override
    {
        tBase::SetUp();
        mPatchBay = std::make_unique<cRackPatchBay>();
        {
            cSyscallPollLocker lock;
            mPeer = std::make_unique<cListener>(RACK_PEER, 4);
            // The option-card manager's links end at the units' discovery
            // objects: these take their place.
            mCardSources.emplace_back(new cListener(OptionCardProtocol::RACK_DISCOVERY_NAME, 4));
            mCardSources.emplace_back(new cListener(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 4));
            this->mCards =
                MakeNetObject<cUIOptionCardManager>(std::string(), std::string(), "VSC Test UI Option Card Manager");
        }
        cTouchScreenModel::Holder()->SetOptionCardManager(this->mCards.get());
        mRecord.mExternalControllerManager = &mExternalControl;
    }
    void TearDown() override
    {
        mBackend.reset();
        {
            cSyscallPollLocker lock;
            mPeer.reset();
            mCardSources.clear();
        }
        mPatchBay.reset();
        tBase::TearDown();
    }

    // The back end, its links made and the rack's state taken.
    void Make()
    {
        mBackend = std::make_unique<cVirtualSoundCheckBackend>(cControlData(&mRecord), nullptr);
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    // A change on the rack's patch bay from another client, seen by the
    // back end once `seen` holds.
    void OnRack(UWORD parameter, const std::vector<UBYTE> &payload, const std::function<bool()> &seen)
    {
        ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), parameter, payload, mPeer->GetHandle()));
        ASSERT_TRUE(cTouchScreenModel::Until(seen)) << "parameter 0x" << std::hex << parameter;
    }
    void SetPort(int port)
    {
        OnRack(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_PORT, {UBYTE(port)},
               [&] { return mBackend->GetPortSelectBackend()->GetValue() == port; });
    }
    void SetRange(int first, int last)
    {
        // Widest first, so the rack never narrows one end to the other.
        const auto end = [this](int value) {
            OnRack(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_RANGE_END, Word(value),
                   [&] { return mBackend->GetEndSocketBackend()->GetNetworkValue() == value; });
        };
        end(128);
        OnRack(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_RANGE_START, Word(first),
               [&] { return mBackend->GetStartSocketBackend()->GetNetworkValue() == first; });
        end(last);
    }
    void SetMode(int mode)
    {
        OnRack(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, {UBYTE(mode)},
               [&] { return mBackend->GetModeDriver()->GetIntegerValue() == mode; });
    }
    void FitCard(UBYTE slot, UBYTE cardId)
    {
        if (cardId != NO_CARD)
            this->mCards->OptionCardIDReceived(slot, cardId);
        QCoreApplication::processEvents();
    }
    QList<cSocket *> VirtualInputs() const
    {
        return this->mSockets->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    }
    // A patch as the rack reports it.
    void Patch(eAudioTargetType target, int targetNumber, eAudioSourceType source, int sourceNumber)
    {
        this->mPoints->PerformTaskSetTargetToHaveSource(target, UWORD(targetNumber), source, UWORD(sourceNumber));
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<cRackPatchBay> mPatchBay;
    std::unique_ptr<cListener> mPeer;
    std::vector<std::unique_ptr<cListener>> mCardSources;
    cExternalControllerManagerBase mExternalControl;
    cControlData::cControlDataInternal mRecord{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    std::unique_ptr<cVirtualSoundCheckBackend> mBackend;
};
} // namespace VirtualSoundCheckFixture
