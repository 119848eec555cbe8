// What the socket controller tests share: the patching matrices' channel
// and socket model with the rack objects that the socket popups' controls
// reach: the preamps of rack local inputs 3 and 4, the rack's scene safe
// manager, a remote I/O box's digital input and output pairs, an AES card
// in rack I/O port 1 (its own object, which the rack keeps on the card, is
// a recording stand-in), the objects the option card mirror and the I/O
// screen's sound-check controls link to, and the user profiles. Switch drivers pass values on action ticks, so waits
// tick the core while they poll.
#pragma once

#include "PatchingMatrixFixture.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/AnalogueInput.h"
#include "QVTCommon/PX40DigitalIO.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/SceneSafeManager.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QuietPreampHardware.h"
#include "Support/WaitLimits.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace SocketControllersFixture
{
using namespace PatchingMatrixFixture;

// The hardware behind the rack's digital pairs: nothing to drive here.
class cQuietDigitalHardware : public cDigitalInputDriverBase, public cDigitalOutputDriverBase
{
public:
    void SetSRCBypass(UWORD, bool) override {}
    cPX40DigitalInput *GetPX40DigitalInput(UWORD) const override { return nullptr; }
    void SetSampleRate(UWORD, eDigitalOutputSampleRate) override {}
    cPX40DigitalOutput *GetPX40DigitalOutput(UWORD) const override { return nullptr; }
};

// Slot and card number of an AES card with six inputs and four outputs.
constexpr UBYTE AES_SLOT = 0;
constexpr UBYTE AES_6_IN_4_OUT_CARD = 31;

class SocketControllersTest : public PatchingMatrixTest
{
protected:
    void SetUp() override
    {
        PatchingMatrixTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        const auto store = [this](const QString &name, qint64 size) {
            mStores.push_back(std::make_unique<cNonVolatileStorageManager>(mDir.filePath(name), size, false, true));
            return mStores.back().get();
        };
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        {
            cSyscallPollLocker lock;
            for (int index : {2, 3})
                mPreamps.push_back(MakeNetObject<cAnalogueInput>(*store(QStringLiteral("Preamp %1").arg(index), 0x1000), &mPreampHardware,
                                                                 UWORD(index),
                                                                 RackInput(index)->GetOwnSocket()->GetPreampName().c_str()));
            mSafes = MakeNetObject<cSceneSafeManager>(RackInput(2)->GetOwnSocket()->GetSceneSafeManagerName().c_str(),
                                                      *store(QStringLiteral("Safes"), cNonVolatileStorageManager::RACK_STORE_SIZE));
            mRemoteInput = MakeNetObject<cPX40DigitalInput>(
                *store(QStringLiteral("Remote Input"), 0x1000), &mDigitalHardware, 2,
                RemoteInput(4)->GetOwnSocket()->GetDigitalInputName().c_str());
            mRemoteOutput = MakeNetObject<cPX40DigitalOutput>(
                *store(QStringLiteral("Remote Output"), 0x1000), &mDigitalHardware, 1,
                RemoteOutput(2)->GetOwnSocket()->GetDigitalOutputName().c_str());
            for (const char *name : {OptionCardProtocol::RACK_DISCOVERY_NAME, OptionCardProtocol::SURFACE_DISCOVERY_NAME})
                mStandIns.push_back(std::make_unique<cListener>(name, 16));
            // The I/O screen's sound-check controls follow the rack's patch bay.
            mStandIns.push_back(
                std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::NUMBER_OF_PARAMETERS));
            mCards = MakeNetObject<cUIOptionCardManager>(std::string(), std::string(), "Test UI Option Card Manager");
            mProfiles = std::make_unique<cPermissionProfiles>();
        }
        holder->SetOptionCardManager(mCards.get());
        // The rack reports its AES card, and then the card's size.
        mCards->OptionCardIDReceived(AES_SLOT, AES_6_IN_4_OUT_CARD);
        mSockets->SetIOPortSizeAndAES(AES_SLOT, 6, 4, 0, true);
        {
            cSyscallPollLocker lock;
            mAESCard = std::make_unique<cSurfaceStandIn>(CardInput(2)->GetOwnSocket()->GetDigitalInputName().c_str(), 16);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        mProfiles.reset();
        cTouchScreenModel::Holder()->SetOptionCardManager(nullptr);
        {
            cSyscallPollLocker lock;
            mAESCard.reset();
            mStandIns.clear();
            mRemoteOutput.reset();
            mRemoteInput.reset();
            mSafes.reset();
            mPreamps.clear();
        }
        mStores.clear();
        PatchingMatrixTest::TearDown();
    }

    cSocketProxy *RackInput(int index) const { return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index); }
    cSocketProxy *RemoteInput(int index) const
    {
        return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_STROND_12)->At(index);
    }
    cSocketProxy *RemoteOutput(int index) const
    {
        return mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_STROND_12)->At(index);
    }
    cSocketProxy *CardInput(int index) const
    {
        return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_IO_PORT_A)->At(index);
    }
    // The preamp of rack local input `index` + 1 (inputs 3 and 4 only).
    cAnalogueInput *Preamp(int index) const { return mPreamps.at(size_t(index - 2)).get(); }
    // The rack's scene-recall safe of a preamp: rack local inputs first,
    // then those of the remote I/O boxes.
    bool PreampSafe(int index) const { return mSafes->GetFilter().mSockets[index].mPreamp; }

    // Ticks the core and runs the GUI's queued calls until the condition
    // holds; false when it never came.
    static bool Until(const std::function<bool()> &condition)
    {
        return WaitFor(
            [&] {
                if (!cCoreRunner::Tick())
                    return false;
                QCoreApplication::processEvents();
                return condition();
            },
            WaitLimits::ConditionMs());
    }
    // Links made, and every switch read once: the program ticks from the
    // start, and a new switch's first tick only takes the driver's value.
    static void Settled()
    {
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // A change of one of an object's parameters from elsewhere (another
    // screen, the surface, a connected unit).
    static void ChangeOnRack(const cNetObject *object, UWORD parameter, const std::vector<UBYTE> &value)
    {
        ASSERT_TRUE(cCoreRunner::Post(object->GetHandle(), parameter, value));
        QCoreApplication::processEvents();
    }
    // Every link queued so far, made or removed.
    static ULONG LinkRequests() { return gSystemBuilder->GetLinksRequested(); }

    QTemporaryDir mDir;
    std::vector<std::unique_ptr<cNonVolatileStorageManager>> mStores;
    cQuietPreampHardware mPreampHardware;
    cQuietDigitalHardware mDigitalHardware;
    std::vector<tNetObjectPtr<cAnalogueInput>> mPreamps;
    tNetObjectPtr<cSceneSafeManager> mSafes;
    tNetObjectPtr<cPX40DigitalInput> mRemoteInput;
    tNetObjectPtr<cPX40DigitalOutput> mRemoteOutput;
    std::unique_ptr<cSurfaceStandIn> mAESCard;
    std::vector<std::unique_ptr<cListener>> mStandIns;
    // Nobody logged in: every permission.
    std::unique_ptr<cPermissionProfiles> mProfiles;
};
} // namespace SocketControllersFixture
