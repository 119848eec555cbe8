// The I/O screen's socket controllers on the rack's own objects: the
// preamp controller on the preamps of rack local inputs 3 and 4 and the
// rack's scene safes, the AES controller on a remote I/O box's input pair
// and on an AES card's pairs, and the sample-rate list on a remote I/O
// box's output pair. What a controller sets reaches the socket's object,
// what changes there comes back, and one controller follows one socket at
// a time.
#include "SocketControllersFixture.h"

#include "../FormTestControlData.h"
#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/MicPreController.h"

#include <QSignalSpy>

namespace SocketControllersFixture
{
namespace SocketControllersTestDetail
{
namespace A = AnalogueInputProtocol;

// A second screen's controls, under their own prefix, that watch the same
// objects: once they have seen a change, a controller linked there has
// seen it too.
inline cControlData SecondScreen()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_SETTINGS, nullptr};
    return cControlData(&record);
}

QString Prefixed(const char *name)
{
    return QString::fromLatin1(cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(), name));
}
} // namespace SocketControllersTestDetail

using namespace SocketControllersTestDetail;

TEST_F(SocketControllersTest, ThePreampControlsReachTheSocketsPreampAndItsSafeAndFollowThem)
{
    cMicPreController micPre(FormTestControlData(), nullptr);
    // Peers find the controls by these names.
    EXPECT_EQ(micPre.GetPadDriver()->netObjectName(), Prefixed(IOScreenProtocol::MIC_PRE_PAD_NAME));
    EXPECT_EQ(micPre.GetPhantomPowerDriver()->netObjectName(), Prefixed(IOScreenProtocol::MIC_PRE_PHANTOM_POWER_NAME));
    EXPECT_EQ(micPre.GetSafeDriver()->netObjectName(), Prefixed(IOScreenProtocol::MIC_PRE_SAFE_NAME));
    EXPECT_EQ(micPre.GetGainBackend()->GetDriver()->netObjectName(), Prefixed(IOScreenProtocol::MIC_PRE_GAIN_NAME));
    EXPECT_FALSE(micPre.IsLinked());

    cSocketProxy *socket = RackInput(2);
    micPre.link(socket);
    EXPECT_TRUE(micPre.IsLinked());
    EXPECT_EQ(micPre.GetLinkedSocket(), socket);
    cQMLContinuousControllerBackend *gain = micPre.GetGainBackend();
    // The link is synced: the preamp's gain arrives at once.
    const int stored = GainToUWORD(Preamp(2)->GetGain());
    ASSERT_TRUE(Until([&] { return gain->GetNetworkValue() == stored; })) << gain->GetNetworkValue();

    QSignalSpy pads(&micPre, &cMicPreController::padChanged);
    micPre.setPad(true);
    micPre.setPad(true);
    EXPECT_EQ(pads.count(), 1);
    EXPECT_TRUE(micPre.pad());
    micPre.setPhantomPower(true);
    micPre.setSafe(true);
    gain->SetNetworkValue(0xA000);
    EXPECT_TRUE(Until([&] { return Preamp(2)->GetPad() && Preamp(2)->GetPhantomPower(); }));
    EXPECT_TRUE(Until([&] { return PreampSafe(2); }));
    EXPECT_TRUE(Until([&] { return GainToUWORD(Preamp(2)->GetGain()) == 0xA000; }));
    EXPECT_FALSE(Preamp(3)->GetPad());
    EXPECT_FALSE(PreampSafe(3));

    // Changes made elsewhere come back to the properties.
    QSignalSpy phantoms(&micPre, &cMicPreController::phantomPowerChanged);
    QSignalSpy safes(&micPre, &cMicPreController::safeChanged);
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), A::P_PAD, {0}));
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), A::P_PHANTOM_POWER, {0}));
    ASSERT_NO_FATAL_FAILURE(
        ChangeOnRack(mSafes.get(), SceneSafeManagerProtocol::LocalPreampSafe(2), {0}));
    EXPECT_TRUE(Until([&] { return !micPre.pad() && !micPre.phantomPower() && !micPre.safe(); }));
    ASSERT_EQ(pads.count(), 2);
    EXPECT_FALSE(pads.last().at(0).toBool());
    ASSERT_EQ(phantoms.count(), 1);
    EXPECT_FALSE(phantoms.first().at(0).toBool());
    ASSERT_EQ(safes.count(), 1);
    EXPECT_FALSE(safes.first().at(0).toBool());
    // The gain spans +5 dB to +60 dB.
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), A::P_GAIN, {0x85, 0x00}));
    EXPECT_TRUE(Until([&] { return gain->GetNetworkValue() == 0x8500; }));
    EXPECT_DOUBLE_EQ(gain->GetValue(), 0.0);
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), A::P_GAIN, {0xBC, 0x00}));
    EXPECT_TRUE(Until([&] { return gain->GetNetworkValue() == 0xBC00; }));
    EXPECT_DOUBLE_EQ(gain->GetValue(), 1.0);
}

TEST_F(SocketControllersTest, LinkingTheNextSocketLeavesOnlyItsLinks)
{
    cMicPreController micPre(FormTestControlData(), nullptr);
    micPre.link(RackInput(2));
    ASSERT_TRUE(cCoreRunner::Settle());
    micPre.link(RackInput(3));
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(micPre.GetLinkedSocket(), RackInput(3));
    for (const sSocketControlLink &link : micPre.GetLinks())
        EXPECT_TRUE(link.mObject == RackInput(3)->GetOwnSocket()->GetPreampName() ||
                    (link.mObject == RackInput(3)->GetOwnSocket()->GetSceneSafeManagerName() &&
                     link.mParameter == SceneSafeManagerProtocol::LocalPreampSafe(3)))
            << link.mObject << " " << link.mParameter;

    micPre.setPad(true);
    EXPECT_TRUE(Until([&] { return Preamp(3)->GetPad(); }));
    EXPECT_FALSE(Preamp(2)->GetPad());
    // Input 3's preamp no longer reaches the controller; input 4's, changed
    // after it, does.
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), A::P_PHANTOM_POWER, {1}));
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(3), A::P_GAIN, {0x90, 0x00}));
    EXPECT_TRUE(Until([&] { return micPre.GetGainBackend()->GetNetworkValue() == 0x9000; }));
    EXPECT_FALSE(micPre.phantomPower());
}

TEST_F(SocketControllersTest, UnlinkingTwiceRemovesTheSameLinksTwiceAndStopsTheTraffic)
{
    cMicPreController micPre(FormTestControlData(), nullptr);
    cMicPreController witness(SecondScreen(), nullptr);
    micPre.link(RackInput(2));
    witness.link(RackInput(2));
    ASSERT_NO_FATAL_FAILURE(Settled());
    // Pad, 48 V, the scene-recall safe and the gain.
    ASSERT_EQ(micPre.GetLinks().size(), 4u);
    const ULONG before = LinkRequests();
    micPre.unlink();
    micPre.unlink();
    EXPECT_EQ(LinkRequests(), before + 8);
    EXPECT_FALSE(micPre.IsLinked());
    EXPECT_EQ(micPre.GetLinkedSocket(), RackInput(2));
    ASSERT_TRUE(cCoreRunner::Settle());

    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), A::P_PAD, {1}));
    EXPECT_TRUE(Until([&] { return witness.pad(); }));
    EXPECT_FALSE(micPre.pad());
    micPre.setPhantomPower(true);
    witness.setSafe(true);
    EXPECT_TRUE(Until([&] { return PreampSafe(2); }));
    EXPECT_FALSE(Preamp(2)->GetPhantomPower());
}

TEST_F(SocketControllersTest, LinkingNoSocketRemovesTheOldLinksAndLeavesTheControllersUnlinked)
{
    cMicPreController micPre(FormTestControlData(), nullptr);
    cAESInSRCBypassController aes(FormTestControlData(), nullptr);
    const struct
    {
        const char *mName;
        cSocketController *mController;
        cSocketProxy *mSocket;
        ULONG mLinks;
    } cases[] = {{"preamp", &micPre, RackInput(2), 4}, {"AES", &aes, RemoteInput(4), 2}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        c.mController->link(c.mSocket);
        ASSERT_TRUE(cCoreRunner::Settle());
        const ULONG before = LinkRequests();
        c.mController->link(nullptr);
        EXPECT_EQ(LinkRequests(), before + c.mLinks);
        EXPECT_FALSE(c.mController->IsLinked());
        EXPECT_EQ(c.mController->GetLinkedSocket(), nullptr);
        // Nothing stored, nothing to remove.
        c.mController->unlink();
        EXPECT_EQ(LinkRequests(), before + c.mLinks);
    }
}

TEST_F(SocketControllersTest, TheAESControlsReachTheDigitalInputOfTheSocketsPair)
{
    cAESInSRCBypassController aes(FormTestControlData(), nullptr);
    EXPECT_EQ(aes.GetSRCBypassDriver()->netObjectName(), Prefixed(IOScreenProtocol::AES_IN_SRC_BYPASS_NAME));
    EXPECT_EQ(aes.GetSafeDriver()->netObjectName(), Prefixed(IOScreenProtocol::AES_IN_SAFE_NAME));
    cSurfaceStandIn *card = mAESCard.get();
    // A remote I/O box has one object per pair; an AES card one parameter
    // per pair on its own object. Only the remote box's inputs keep a
    // scene-recall safe.
    const UWORD cardPair = DigitalIOProtocol::AESCardInputPair(1);
    const struct
    {
        const char *mName;
        cSocketProxy *mSocket;
        UWORD mParameter;
        bool mSafe;
        std::function<bool()> mBypassed;
        std::function<void()> mBringBack;
    } cases[] = {
        {"remote box input 5", RemoteInput(4), DigitalIOProtocol::P_VALUE, true,
         [this] { return mRemoteInput->GetSRCBypass(); },
         [this] { ChangeOnRack(mRemoteInput.get(), DigitalIOProtocol::P_VALUE, {0}); }},
        {"AES card input 3", CardInput(2), cardPair, false,
         [card] {
             const std::vector<sReceived> sent = card->ReceivedWithMethod(cardPair);
             return !sent.empty() && sent.back().mPayload == std::vector<UBYTE>{1};
         },
         [card] { card->ChangeByte(cardPair, 0); }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        aes.link(c.mSocket);
        ASSERT_FALSE(aes.GetLinks().empty());
        EXPECT_EQ(aes.GetLinks().front().mObject, c.mSocket->GetOwnSocket()->GetDigitalInputName());
        EXPECT_EQ(aes.GetLinks().front().mParameter, c.mParameter);
        EXPECT_EQ(aes.GetLinks().size(), c.mSafe ? 2u : 1u);
        ASSERT_NO_FATAL_FAILURE(Settled());
        aes.setSrcBypass(true);
        EXPECT_TRUE(Until(c.mBypassed));
        QSignalSpy bypasses(&aes, &cAESInSRCBypassController::srcBypassChanged);
        c.mBringBack();
        EXPECT_TRUE(Until([&] { return !aes.srcBypass(); }));
        EXPECT_EQ(bypasses.count(), 1);
        if (c.mSafe)
        {
            aes.setSafe(true);
            EXPECT_TRUE(Until([&] { return PreampSafe(64 + 4); }));
        }
    }
    aes.unlink();
    ASSERT_TRUE(cCoreRunner::Settle());
}

TEST_F(SocketControllersTest, UnlinkingRemovesTheLinksMadeEvenWhenTheSocketNamesAnotherObjectSince)
{
    cAESInSRCBypassController aes(FormTestControlData(), nullptr);
    cAESInSRCBypassController witness(SecondScreen(), nullptr);
    cSocketProxy *socket = CardInput(2);
    const std::string card = socket->GetOwnSocket()->GetDigitalInputName();
    aes.link(socket);
    witness.link(socket);
    ASSERT_NO_FATAL_FAILURE(Settled());
    // A MADI card takes the AES card's place: the socket names no digital
    // input any more, but the links to the AES card's object stand.
    constexpr UBYTE MADI_CARD = 4;
    mCards->OptionCardIDReceived(AES_SLOT, MADI_CARD);
    mSockets->SetIOPortSizeAndAES(AES_SLOT, 8, 8, 0, false);
    QCoreApplication::processEvents();
    ASSERT_NE(socket->GetOwnSocket()->GetDigitalInputName(), card);
    aes.unlink();
    ASSERT_NO_FATAL_FAILURE(Settled());
    mAESCard->ChangeByte(DigitalIOProtocol::AESCardInputPair(1), 1);
    EXPECT_TRUE(Until([&] { return witness.srcBypass(); }));
    EXPECT_FALSE(aes.srcBypass());
}

TEST_F(SocketControllersTest, TheSampleRateListChoosesTheRateOfTheOutputsPair)
{
    cDigitalOutputSRCListBoxBackend rates(FormTestControlData(), cControlData::ApplyPrefix(
                                                                     FormTestControlData().GetTouchScreenType(),
                                                                     IOScreenProtocol::SRC_RATE_SELECT_NAME),
                                          nullptr);
    cSocketProxy *socket = RemoteOutput(2);
    rates.link(socket);
    ASSERT_TRUE(rates.IsLinked());
    EXPECT_EQ(rates.GetLinkedObjectName(), socket->GetOwnSocket()->GetDigitalOutputName());
    ASSERT_NO_FATAL_FAILURE(Settled());
    // The user picks "48kHz": the pair takes value 1.
    rates.setCurrentIndex(3);
    EXPECT_TRUE(Until([&] { return mRemoteOutput->GetSampleRate() == DIGITAL_OUTPUT_44K1; }));
    rates.setCurrentIndex(2);
    EXPECT_EQ(rates.GetCurrentDescription(), QStringLiteral("48kHz"));
    EXPECT_TRUE(Until([&] { return mRemoteOutput->GetSampleRate() == DIGITAL_OUTPUT_48K; }));
    // The pair set to 3 elsewhere shows as "96kHz".
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(mRemoteOutput.get(), DigitalIOProtocol::P_VALUE, {3}));
    EXPECT_TRUE(Until([&] { return rates.GetCurrentDescription() == QStringLiteral("96kHz"); }));
    EXPECT_EQ(rates.GetCurrentIndex(), 0);
    rates.unlink();
    EXPECT_FALSE(rates.IsLinked());
    ASSERT_TRUE(cCoreRunner::Settle());
}
} // namespace SocketControllersFixture
