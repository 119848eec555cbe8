// The routing screen's send entries with the running core: their drivers
// are named after the entry, link to the send between the entry's channel
// and the channel shown as the routing manager names it, and an LCR+ entry
// also links the source channel's divergence and LCR mode.
#include "TouchScreen/Forms/Routing/RoutingSendDataLCRPlus.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"

#include "../FormTestControlData.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace RoutingSendDataTestSupport
{
// A rack mixer object: it takes links to any of its send parameters and sends
// word or byte changes to the linked drivers.
class cMixerPeer : public cProbe
{
public:
    explicit cMixerPeer(const char *name) : cProbe(name, 0xB000) {}
    // Sends a two-byte value to the drivers linked to this parameter. The lock is held for the
    // whole send, as it is wherever these tests touch the core's objects.
    void SendWord(UWORD parameter, UWORD value)
    {
        cSyscallPollLocker lock;
        Change(parameter, value);
    }
    // Builds the message by hand: the parameter number travels as the method and the value as a
    // payload of one byte. The length is set before the buffer is written, so that the byte has
    // its place.
    void SendByte(UWORD parameter, UBYTE value)
    {
        cSyscallPollLocker lock;
        cJTNetMessage change;
        change.mMethod = parameter;
        change.SetLength(1);
        change.GetDataBuffer()[0] = value;
        InformOtherObjects(change);
    }
};

// Owns all that a test makes: the core, the rack peers, the channels and the entries. The helpers
// hand out plain pointers that stay valid until TearDown, since each object sits behind its own
// unique_ptr and does not move when a vector grows.
class RoutingSendDataTest : public testing::Test
{
protected:
    // The core has to run before any peer or entry is made. The routing manager gets the mixer
    // configuration before it is put in the holder, so whoever finds it there finds it filled.
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        mManager.RefreshMixConfig(mMixer);
        cUIManagerHolder::Instance()->SetRoutingManager(&mManager);
    }
    // Takes things down in the reverse order of use. Entries go first, as they were given plain
    // pointers to channels and may still be linked to peers; then the peers, under the lock; then
    // the channels. The manager leaves the holder before the core ends, and the core outlives
    // every object that was registered with it.
    void TearDown() override
    {
        mEntries.clear();
        QCoreApplication::sendPostedEvents();
        {
            cSyscallPollLocker lock;
            mPeers.clear();
        }
        mChannels.clear();
        cUIManagerHolder::Instance()->SetRoutingManager(nullptr);
        mCore.reset();
    }
    // Makes a peer under the object name a link looks for. It is kept until TearDown, so a test
    // may ignore the result when it needs no more than the peer's presence.
    cMixerPeer *Peer(const char *name)
    {
        cSyscallPollLocker lock;
        mPeers.emplace_back(new cMixerPeer(name));
        return mPeers.back().get();
    }
    // A channel of the model, synchronised with the mixer configuration.
    cChannel *Channel(cChannel::eChannelKind kind, int number)
    {
        mChannels.emplace_back(new cChannel(kind, UBYTE(number), nullptr));
        mChannels.back()->SyncState(mMixer, sInputConfigurationSettings{}, true);
        return mChannels.back().get();
    }
    // Makes an entry of the given class and waits for the core to settle, so that its drivers are
    // registered when the caller goes on. The word becomes part of the driver names: two entries
    // for the same channel and type need different words.
    template <typename T> T *Entry(cChannel *channel, cRoutingType::eRoutingType type, const char *word = "In")
    {
        auto *entry = new T(word, channel, type, FormTestControlData());
        mEntries.emplace_back(entry);
        EXPECT_TRUE(cCoreRunner::Settle());
        return entry;
    }
    // Asks the core's registry, so it tells whether a driver is registered now, not whether the
    // entry still holds a pointer to it.
    static bool Exists(const char *name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }
    // Lets what the peers sent reach the GUI thread.
    static void Deliver()
    {
        // The core settles first, so that what it passes on is already posted when the events are
        // run. A failed assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cCoreRunner> mCore;
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    cRoutingManager mManager;
    std::vector<std::unique_ptr<cMixerPeer>> mPeers;
    std::vector<std::unique_ptr<cChannel>> mChannels;
    // Held by the base class, so plain and LCR+ entries share one list.
    std::vector<std::unique_ptr<cRoutingSendData>> mEntries;
};
} // namespace RoutingSendDataTestSupport

using namespace RoutingSendDataTestSupport;

TEST(RoutingSendDataLCRPlus, SurroundModesAreTheThreeLayouts)
{
    EXPECT_EQ(cRoutingSendDataLCRPlus::SurroundModeDescriptions(),
              (QStringList{QStringLiteral("L R"), QStringLiteral("L C R"), QStringLiteral("L C R +")}));
    // The values stand in the same order as the descriptions, so value 2 is "L C R +", which the
    // linking test below relies on.
    EXPECT_EQ(cRoutingSendDataLCRPlus::SurroundModeValues(), (QList<UBYTE>{0, 1, 2}));
}

TEST_F(RoutingSendDataTest, DriversAreNamedAfterTheScreenWordViewAndChannel)
{
    cChannel *input = Channel(cChannel::INPUT_KIND, 7);
    auto *entry = Entry<cRoutingSendDataLCRPlus>(input, cRoutingType::Main);
    // The names hold the word "In" and end with the channel's number, 7. The first four belong to
    // every send; divergence and LCR mode are what the LCR+ entry adds.
    for (const char *name : {"Pr Routing Send Level In 3 1.7", "Pr Routing Send On In 3 1.7",
                             "Pr Routing Pre Post In 3 1.7", "Pr Routing Pan In 3 1.7",
                             "Pr Routing Divergence In 3 1.7", "Pr Routing LCR Mode In 3 1.7"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_TRUE(entry->isLCRPlus());
    EXPECT_FALSE(entry->is5P1());
    // The number shown counts from one, while the channel and the driver names count from zero:
    // channel 7 gives 8.
    EXPECT_EQ(entry->GetNumber(), 8);
    // These are read by property name, the way QML reaches them, and must give the same objects as
    // the C++ getters.
    EXPECT_EQ(entry->property("isLCRPlus").toBool(), true);
    EXPECT_EQ(entry->property("divergenceBackend").value<QObject *>(), entry->GetDivergence());
    EXPECT_EQ(entry->property("surroundModeListBackend").value<QObject *>(), entry->GetSurroundModeList());
    EXPECT_EQ(entry->GetSurroundModeList()->GetDescriptionsModel()->count(), 3);

    // A plain entry is no LCR+ entry.
    auto *plain = Entry<cRoutingSendData>(input, cRoutingType::Main, "Out");
    EXPECT_FALSE(plain->isLCRPlus());

    // The drivers go while the entry itself lives on. The core has to settle before the registry
    // is asked again.
    entry->DestroyDrivers();
    ASSERT_TRUE(cCoreRunner::Settle());
    for (const char *name : {"Pr Routing Send Level In 3 1.7", "Pr Routing Divergence In 3 1.7",
                             "Pr Routing LCR Mode In 3 1.7", "Pr Routing Send On In 3 1.7"})
        EXPECT_FALSE(Exists(name)) << name;
    // Linking without drivers links nothing and leaves nothing waiting.
    entry->Link(input, 0);
    EXPECT_TRUE(cCoreRunner::Settle());
}

TEST_F(RoutingSendDataTest, AnLCRPlusInputsMainSendLinksItsDivergenceAndModeUntilUnlinked)
{
    cMixerPeer *mixer = Peer(InputMixerProtocol::OBJECT_NAME);
    cChannel *input = Channel(cChannel::INPUT_KIND, 7);
    // The main view: the current channel is the main, the entry the input.
    auto *entry = Entry<cRoutingSendDataLCRPlus>(input, cRoutingType::Main);
    entry->Link(nullptr, 0); // nothing shown: nothing linked
    entry->Link(input, 0);   // an input has no send to itself
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(entry->hasLevel());

    // Kept for its switch block: the input's send on is addressed below as that block plus the
    // input's number, 7.
    const sRoutingParams main = mManager.GetRoutingInfo(input, nullptr);
    // The main is a mix channel too. Its strip type and index are turned into a mix number here,
    // and the next check turns the channel back into its strip type.
    cChannel *mainChannel = Channel(cChannel::MIX_KIND, mMixer.GetNumberOfMixChannel(MAIN_CHANNEL, 0));
    ASSERT_EQ(mainChannel->GetStripType(), MAIN_CHANNEL);
    entry->Link(mainChannel, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(entry->GetLinkedObjectName(), InputMixerProtocol::OBJECT_NAME);
    // The offset is the source's number within each block of parameters, here input 7.
    EXPECT_EQ(entry->GetParameterOffset(), 7);
    EXPECT_TRUE(entry->hasLevel());
    EXPECT_FALSE(entry->hasPrePost());
    EXPECT_TRUE(entry->hasPan());

    // The three messages go out one after another and are waited for one by one below, so the test
    // does not depend on when each arrives.
    mixer->SendWord(InputMixerProtocol::Divergence(7), 40);
    mixer->SendByte(InputMixerProtocol::LCRMode(7), 2);
    mixer->SendByte(UWORD(main.mSendSwitchBlock + 7), 1);
    QSignalSpy sendOn(entry, &cRoutingSendData::sendOnChanged);
    // The wait runs the event loop, without which the change would not reach the entry on this
    // thread.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return entry->GetDivergence()->GetNetworkValue() == 40; }, WaitLimits::ConditionMs()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return entry->GetSurroundModeList()->GetValue() == 2; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(entry->GetSurroundModeList()->GetCurrentDescription(), QStringLiteral("L C R +"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sendOn.count() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(entry->GetSendOn());

    // Unlinked, the mixer's changes no longer arrive.
    entry->Link(mainChannel, 255);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Both values differ from those the entry holds, 10 against 40 and 0 against 2, so a message
    // that still got through would show.
    mixer->SendWord(InputMixerProtocol::Divergence(7), 10);
    mixer->SendByte(InputMixerProtocol::LCRMode(7), 0);
    // Nothing can be waited for when nothing should come, so the messages are given their full way
    // through before the values are compared.
    Deliver();
    EXPECT_EQ(entry->GetDivergence()->GetNetworkValue(), 40);
    EXPECT_EQ(entry->GetSurroundModeList()->GetValue(), 2);
}

TEST_F(RoutingSendDataTest, TheRoutesOutViewTakesTheShownChannelAsTheSource)
{
    cMixerPeer *mixer = Peer(InputMixerProtocol::OBJECT_NAME);
    cChannel *input = Channel(cChannel::INPUT_KIND, 7);
    cChannel *mainChannel = Channel(cChannel::MIX_KIND, mMixer.GetNumberOfMixChannel(MAIN_CHANNEL, 0));
    // The roles are swapped against the main view: the entry stands for the main, and the input is
    // the channel shown.
    auto *entry = Entry<cRoutingSendDataLCRPlus>(mainChannel, cRoutingType::Input, "Out");
    entry->Link(input, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Still 7, the input's number: the offset follows the source of the send, whichever side of
    // the link it is on.
    EXPECT_EQ(entry->GetParameterOffset(), 7);
    mixer->SendWord(InputMixerProtocol::Divergence(7), 33);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return entry->GetDivergence()->GetNetworkValue() == 33; }, WaitLimits::ConditionMs()));
}

// Groups and FX returns keep their divergence and LCR mode in their own
// mixers; other sources have none.
TEST_F(RoutingSendDataTest, GroupAndFXReturnSourcesLinkTheirOwnMixersParameters)
{
    cMixerPeer *mixMixer = Peer(MixMixerProtocol::OBJECT_NAME);
    cMixerPeer *fxReturnMixer = Peer(FXReturnMixerProtocol::OBJECT_NAME);
    cChannel *mainChannel = Channel(cChannel::MIX_KIND, mMixer.GetNumberOfMixChannel(MAIN_CHANNEL, 0));

    const int groupMix = mMixer.GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 1);
    // 255 means the configuration has no such mix, which would make the rest of the test
    // meaningless.
    ASSERT_NE(groupMix, 255);
    cChannel *group = Channel(cChannel::MIX_KIND, groupMix);
    ASSERT_EQ(group->GetStripType(), MONO_GROUP_CHANNEL);
    auto *groupEntry = Entry<cRoutingSendDataLCRPlus>(group, cRoutingType::Main);
    groupEntry->Link(mainChannel, 0);

    cChannel *fxReturn = Channel(cChannel::FX_RETURN_KIND, 6); // FX return strip 3
    // Channel 6 of its kind lies on strip 3, and it is the strip number that picks the mixer
    // parameters below.
    ASSERT_EQ(fxReturn->GetChannelStripKey().mChannelStripNumber, 3);
    auto *fxEntry = Entry<cRoutingSendDataLCRPlus>(fxReturn, cRoutingType::Main);
    fxEntry->Link(mainChannel, 0);
    ASSERT_TRUE(cCoreRunner::Settle());

    struct sCase
    {
        cMixerPeer *mMixer;
        cRoutingSendDataLCRPlus *mEntry;
        UWORD mDivergence;
        UWORD mMode;
    };
    // The group's parameters are indexed by its mix number, those of the FX return by its strip
    // number.
    const sCase cases[] = {
        {mixMixer, groupEntry, MixMixerProtocol::Divergence(groupMix), MixMixerProtocol::LCRMode(groupMix)},
        {fxReturnMixer, fxEntry, FXReturnMixerProtocol::Divergence(3), FXReturnMixerProtocol::LCRMode(3)},
    };
    // Raised before each use, so the group is sent 21 and the FX return 22. With different values
    // neither entry can pass on the other's change.
    int value = 20;
    for (const sCase &c : cases)
    {
        ++value;
        c.mMixer->SendWord(c.mDivergence, UWORD(value));
        c.mMixer->SendByte(c.mMode, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.mEntry->GetDivergence()->GetNetworkValue() == value; },
                                    WaitLimits::ConditionMs()))
            << std::hex << c.mDivergence;
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.mEntry->GetSurroundModeList()->GetValue() == 1; },
                                    WaitLimits::ConditionMs()))
            << std::hex << c.mMode;
    }

    // A DCA's entry links its assignment and nothing more.
    cMixerPeer *dcaObject = Peer(DCALevelsAndMutesProtocol::OBJECT_NAME);
    (void)dcaObject;
    cChannel *dca = Channel(cChannel::DCA_KIND, 2);
    auto *dcaEntry = Entry<cRoutingSendDataLCRPlus>(dca, cRoutingType::Main);
    dcaEntry->Link(mainChannel, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(dcaEntry->hasLevel());
    EXPECT_FALSE(dcaEntry->hasPan());
}

// A plain entry's send on and pre/post go to the rack through the link.
TEST_F(RoutingSendDataTest, APlainAuxSendWritesItsOnAndPrePostThroughTheLink)
{
    cMixerPeer *mixer = Peer(InputMixerProtocol::OBJECT_NAME);
    cChannel *input = Channel(cChannel::INPUT_KIND, 3);
    const int auxMix = mMixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    ASSERT_NE(auxMix, 255);
    cChannel *aux = Channel(cChannel::MIX_KIND, auxMix);
    auto *entry = Entry<cRoutingSendData>(aux, cRoutingType::Input, "Out");
    entry->Link(input, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Source first, destination second: the same pair the entry links, so the manager's answer can
    // be compared with what the entry offers.
    const sRoutingParams params = mManager.GetRoutingInfo(input, aux);
    EXPECT_EQ(params.mSendLevelBlock, InputMixerProtocol::SEND_GAIN);
    EXPECT_TRUE(entry->hasLevel());
    EXPECT_TRUE(entry->hasPrePost());
    // Pan depends on the destination's width, so it is compared with the aux itself rather than
    // with a fixed answer.
    EXPECT_EQ(entry->hasPan(), aux->IsStereo());
    ASSERT_TRUE(cCoreRunner::Tick()); // the first tick only records
    // Drops what the peer received while the link was made, so that the messages found below come
    // from the setters.
    mixer->Clear();

    QSignalSpy sendOn(entry, &cRoutingSendData::sendOnChanged);
    entry->setSendOn(false);
    EXPECT_EQ(sendOn.count(), 0); // already off
    entry->setSendOn(true);
    entry->setPrePost(true);
    // Checked before any event is run: the signal comes from the setter itself and does not wait
    // for the rack.
    ASSERT_EQ(sendOn.count(), 1);
    // The setters change the drivers; the messages leave with this tick.
    ASSERT_TRUE(cCoreRunner::Tick());
    const UWORD offset = UWORD(entry->GetParameterOffset());
    ASSERT_TRUE(
        WaitFor([&] { return !mixer->ReceivedWithMethod(UWORD(InputMixerProtocol::SEND_ON + offset)).empty(); }));
    ASSERT_TRUE(
        WaitFor([&] { return !mixer->ReceivedWithMethod(UWORD(InputMixerProtocol::SEND_PRE + offset)).empty(); }));
    // Taking the first message is sound because the wait above has already seen that there is one.
    // On travels as a single byte of 1.
    EXPECT_EQ(mixer->ReceivedWithMethod(UWORD(InputMixerProtocol::SEND_ON + offset))[0].mPayload,
              std::vector<UBYTE>{1});
}
