// The screens' source selector clients on a running core, linked to a
// recording stand-in for the rack's "Source Select Controller 01", and the
// manager of all twenty linked to the rack's real controllers.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "RirizOdu/Core/SourceSelectorController.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
using cClient = cSourceSelectorClient;

std::vector<UBYTE> List(const std::vector<sChannelStripKey> &keys)
{
    std::vector<UBYTE> bytes(40, 0);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        bytes[2 * i] = UBYTE(keys[i].mChannelStripType);
        bytes[2 * i + 1] = keys[i].mChannelStripNumber;
    }
    return bytes;
}

sChannelStripKey Input(int n) { return {INPUT_CHANNEL, UBYTE(n)}; }

QString ShortName(eChannelStripType type) { return type == MONO_GROUP_CHANNEL ? QStringLiteral("Grp") : QString(); }

class SourceSelectorClient : public testing::Test
{
protected:
    void SetUp() override
    {
        cClient::SetShortNameLookup(&ShortName);
        {
            cSyscallPollLocker lock;
            mRack.reset(new cListener("Source Select Controller 01", 0x1043));
            // The rack's name and colour objects the screens' name manager
            // links to, silent.
            namespace NC = ChannelNameColourProtocol;
            for (const char *name :
                 {NC::INPUT_OBJECT, NC::MONO_GROUP_OBJECT, NC::STEREO_GROUP_OBJECT, NC::MONO_AUX_OBJECT,
                  NC::STEREO_AUX_OBJECT, NC::MONO_FX_SEND_OBJECT, NC::STEREO_FX_SEND_OBJECT, NC::MAIN_OBJECT,
                  NC::MONO_MATRIX_OBJECT, NC::STEREO_MATRIX_OBJECT, NC::FX_RETURN_OBJECT, NC::DCA_OBJECT,
                  NC::MONITOR_OBJECT, NC::MIDI_STRIP_OBJECT})
                mRackNames.emplace_back(new cListener(name, 512));
        }
        mNames = MakeNetObject<cUINameColourManager>();
        mClient = MakeNetObject<cClient>(0, "Source Selector Client 1", "", &mChannels, mNames.get());
        QObject::connect(
            mClient.get(), &cClient::SourcesChanged, mClient.get(), [this](UBYTE) { Note("sources"); },
            Qt::DirectConnection);
        QObject::connect(
            mClient.get(), &cClient::OutputChanged, mClient.get(), [this](UBYTE, sChannelStripKey) { Note("output"); },
            Qt::DirectConnection);
        ASSERT_TRUE(cCoreRunner::Settle());
        mRack->Take();
    }
    void TearDown() override
    {
        mClient.reset();
        mNames.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mRackNames.clear();
        }
        cClient::SetShortNameLookup(nullptr);
        mCore.reset();
    }
    void Note(const char *what)
    {
        QMutexLocker lock(&mMutex);
        mSignals.push_back(what);
    }
    std::vector<std::string> TakeSignals()
    {
        QMutexLocker lock(&mMutex);
        std::vector<std::string> taken;
        taken.swap(mSignals);
        return taken;
    }
    // A change from the rack's controller.
    void FromRack(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), method, payload, mRack->GetHandle()));
        mRack->Take();
        TakeSignals();
    }
    std::vector<sChannelStripKey> Keys(int count)
    {
        std::vector<sChannelStripKey> keys;
        for (int n = 0; n < count; ++n)
            keys.push_back(mClient->GetSourceChannelStripKey(n));
        return keys;
    }
    std::vector<UWORD> Methods(const std::vector<sReceived> &received)
    {
        std::vector<UWORD> methods;
        for (const sReceived &r : received)
            methods.push_back(r.mMethod);
        return methods;
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    cChannelManager mChannels;
    tNetObjectPtr<cUINameColourManager> mNames;
    std::unique_ptr<cListener> mRack;
    std::vector<std::unique_ptr<cListener>> mRackNames;
    tNetObjectPtr<cClient> mClient;
    QMutex mMutex;
    std::vector<std::string> mSignals;
};
} // namespace

TEST_F(SourceSelectorClient, LinksEveryParameterOfItsControllerBothWays)
{
    cSyscallPollLocker lock;
    int links = 0;
    for (UWORD parameter = 0x1000; parameter < 0x1040; ++parameter)
        links += mRack->GetNumberOfInformListItems(parameter);
    EXPECT_EQ(links, 64);
    EXPECT_EQ(mClient->GetNumberOfParameters(), 67);
    EXPECT_EQ(mClient->GetSourceChannelName(19), "Source19");
}

TEST_F(SourceSelectorClient, ASourceSetBeyondTheListLandsOnTheFirstFreeEntry)
{
    FromRack(0x1000, List({Input(0), Input(1), Input(2)}));
    mClient->UISetSourceChannelStripKey(7, Input(9), false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Keys(5), (std::vector<sChannelStripKey>{Input(0), Input(1), Input(2), Input(9), {NO_CHANNEL_STRIP, 0}}));
    const std::vector<sReceived> sent = mRack->Take();
    ASSERT_EQ(sent.size(), 1u) << "the list only: no name was asked for";
    EXPECT_EQ(sent[0].mMethod, 0x1000);
    EXPECT_EQ(sent[0].mPayload, List({Input(0), Input(1), Input(2), Input(9)}));
    EXPECT_EQ(TakeSignals(), std::vector<std::string>{"sources"});
}

TEST_F(SourceSelectorClient, ClearingASourceClosesTheGapAndResendsTheMovedEntries)
{
    FromRack(0x1000, List({Input(0), Input(1), Input(2)}));
    mClient->UISetSourceChannelStripKey(1, {NO_CHANNEL_STRIP, 0}, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Keys(3), (std::vector<sChannelStripKey>{Input(0), Input(2), {NO_CHANNEL_STRIP, 0}}));
    const std::vector<sReceived> sent = mRack->Take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].mMethod, 0x1000);
    // The data of positions 1 to 19: name, colour and level each.
    EXPECT_EQ(sent.size(), 1u + 19u * 3u);
    EXPECT_EQ(sent[1].mMethod, 0x1017);
    EXPECT_EQ(sent[2].mMethod, 0x102B);
    EXPECT_EQ(sent[3].mMethod, 0x1003);
    EXPECT_EQ(sent.back().mMethod, 0x1015);
}

TEST_F(SourceSelectorClient, AGapTravelsWholeToTheEndOfTheList)
{
    // The empty entries still hold their first names, "Source3" on.
    FromRack(0x1000, List({Input(0), Input(1), Input(2)}));
    mClient->UISetSourceChannelStripKey(0, {NO_CHANNEL_STRIP, 0}, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Keys(3), (std::vector<sChannelStripKey>{Input(1), Input(2), {NO_CHANNEL_STRIP, 0}}));
    EXPECT_EQ(mClient->GetSourceChannelName(1), "Source2");
    EXPECT_EQ(mClient->GetSourceChannelName(2), "Source3") << "the entries after the gap move up one each";
    EXPECT_EQ(mClient->GetSourceChannelName(18), "Source19");
    EXPECT_EQ(mClient->GetSourceChannelName(19), "Source0") << "the gap itself ends last";
    bool sentThird = false;
    for (const sReceived &r : mRack->Take())
        if (r.mMethod == 0x1018)
        {
            sentThird = true;
            EXPECT_EQ(std::string(reinterpret_cast<const char *>(r.mPayload.data())), "Source3");
        }
    EXPECT_TRUE(sentThird);
}

TEST_F(SourceSelectorClient, ARightHandOutputIsDescribedByItsLeftHandPartner)
{
    cChannel left(sChannelStripKey{MAIN_CHANNEL, 0}, cChannel::MIX_KIND);
    cChannel right(sChannelStripKey{MAIN_CHANNEL, 1}, cChannel::MIX_KIND);
    left.SetName(QStringLiteral("Mains"));
    right.SetName(QStringLiteral("Right"));
    left.SetStereo(true, true);
    right.SetStereo(true, false);
    left.SetPairedChannel(&right);
    right.SetPairedChannel(&left);
    mChannels.AddChannel(&left);
    mChannels.AddChannel(&right);
    mClient->NewMixerConfiguration(sMixerConfigurationSettings::Default());

    FromRack(0x1001, {MAIN_CHANNEL, 1});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return mClient->GetOutputDescription() == "Mains";
    })) << mClient->GetOutputDescription().toStdString();
    left.SetName(QStringLiteral("PA"));
    EXPECT_EQ(mClient->GetOutputDescription(), "PA") << "it follows the left half's name";
}

TEST_F(SourceSelectorClient, TheOffKeyIsWrittenAgainAndTakesItsName)
{
    FromRack(0x1000, List({Input(0)}));
    for (int pass = 0; pass < 2; ++pass)
    {
        mClient->UISetSourceChannelStripKey(1, cClient::OFF_KEY, true);
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> sent = mRack->Take();
        EXPECT_EQ(Methods(sent), (std::vector<UWORD>{0x1000, 0x1017, 0x102B, 0x1003})) << pass;
    }
    EXPECT_EQ(mClient->GetSourceChannelName(1), "Off");
    EXPECT_EQ(mClient->GetSourceChannelStripKey(1), cClient::OFF_KEY);
}

TEST_F(SourceSelectorClient, ASourceTakesItsChannelsNameAndColourFromTheNameManager)
{
    const std::array<char, 9> name = cUINameColourManager::EncodeName(QStringLiteral("Ch12 Voc"));
    ASSERT_TRUE(cCoreRunner::Post(mNames->GetHandle(), cUINameColourManager::NameParameter(Input(11)),
                                  std::vector<UBYTE>(name.begin(), name.end())));
    ASSERT_TRUE(cCoreRunner::Post(mNames->GetHandle(), cUINameColourManager::ColourParameter(Input(11)), {5}));
    ASSERT_TRUE(cCoreRunner::Settle());
    mClient->UISetSourceChannelStripKey(0, Input(11), true);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mClient->GetSourceChannelName(0), "Ch12 Voc");
    EXPECT_EQ(mClient->GetSourceChannelColour(0), 5);
    const std::vector<sReceived> names = mRack->ReceivedWithMethod(0x1016);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].mPayload, (std::vector<UBYTE>{'C', 'h', '1', '2', ' ', 'V', 'o', 'c', 0}));
}

TEST_F(SourceSelectorClient, ARenameIsCutToEightCharactersAndSentToTheRack)
{
    mClient->UISetSourceChannelName(4, QStringLiteral("Lead Vocal 1"));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mClient->GetSourceChannelName(4), "Lead Voc");
    const std::vector<sReceived> sent = mRack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x101A);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{'L', 'e', 'a', 'd', ' ', 'V', 'o', 'c', 0}));
}

TEST_F(SourceSelectorClient, AnAuxOutputLosesItsAuxAndMainSourcesBeforeItIsSent)
{
    FromRack(0x1000, List({Input(0), {MAIN_CHANNEL, 0}, Input(1), {STEREO_AUX_CHANNEL, 0}}));
    FromRack(0x1001, {MONO_GROUP_CHANNEL, 0});
    EXPECT_TRUE(mClient->InvalidChannelsPresent());
    mClient->UISetOutputChannelStripKey({MONO_AUX_CHANNEL, 1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Keys(3), (std::vector<sChannelStripKey>{Input(0), Input(1), {NO_CHANNEL_STRIP, 0}}));
    EXPECT_FALSE(mClient->InvalidChannelsPresent());
    const std::vector<sReceived> sent = mRack->Take();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front().mMethod, 0x1000);
    EXPECT_EQ(sent.back().mMethod, 0x1001);
    EXPECT_EQ(sent.back().mPayload, (std::vector<UBYTE>{MONO_AUX_CHANNEL, 1}));
    EXPECT_EQ(mClient->GetOutputChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 1}));
}

TEST_F(SourceSelectorClient, SourcesAreAcceptedByTheListRules)
{
    FromRack(0x1000, List({Input(5)}));
    EXPECT_FALSE(mClient->CanSetSourceChannelStripKey(Input(5)));
    EXPECT_TRUE(mClient->CanSetSourceChannelStripKey(Input(6)));
    EXPECT_TRUE(mClient->CanSetSourceChannelStripKey({NO_CHANNEL_STRIP, 0}));
    EXPECT_TRUE(mClient->CanSetSourceChannelStripKey({MAIN_CHANNEL, 0}));
    FromRack(0x1001, {STEREO_AUX_CHANNEL, 0});
    EXPECT_FALSE(mClient->CanSetSourceChannelStripKey({MAIN_CHANNEL, 0}));
    EXPECT_FALSE(mClient->CanSetSourceChannelStripKey({MONO_AUX_CHANNEL, 3}));
    EXPECT_TRUE(mClient->CanSetSourceChannelStripKey({NO_CHANNEL_STRIP, 0}));
    EXPECT_TRUE(mClient->CanSetSourceChannelStripKey(cClient::OFF_KEY));
    EXPECT_FALSE(mClient->CanSetSourceChannelStripKey(Input(5)));
}

TEST_F(SourceSelectorClient, SwappingExchangesWholeEntries)
{
    FromRack(0x1000, List({Input(0), Input(1), Input(2)}));
    FromRack(0x1016, {'A', 0});
    mClient->UISwapSourceChannelStripKey(0, 9);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Index 9 is normalised to the first free entry, 3: the first entry
    // moves there and the gap it leaves closes.
    EXPECT_EQ(Keys(4), (std::vector<sChannelStripKey>{Input(1), Input(2), Input(0), {NO_CHANNEL_STRIP, 0}}));
    EXPECT_EQ(mClient->GetSourceChannelName(2), "A");
    mRack->Take();
    mClient->UISwapSourceChannelStripKey(1, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mRack->Take().empty());
}

TEST_F(SourceSelectorClient, TheOutputIsDescribedByItsChannelOrItsShortName)
{
    cChannel group(sChannelStripKey{MONO_GROUP_CHANNEL, 1}, cChannel::MIX_KIND);
    group.SetName(QStringLiteral("Drums"));
    mChannels.AddChannel(&group);
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    configuration.mNumberOfMonoGroups = 2;
    mClient->NewMixerConfiguration(configuration);
    EXPECT_EQ(mClient->GetOutputDescription(), "Unassigned");

    FromRack(0x1001, {MONO_GROUP_CHANNEL, 1});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return mClient->GetOutputDescription() == "Drums";
    }));
    group.SetName(QStringLiteral("Kit"));
    EXPECT_EQ(mClient->GetOutputDescription(), "Kit");

    FromRack(0x1001, {MONO_GROUP_CHANNEL, 2}); // no such mix in the configuration
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return mClient->GetOutputDescription() == "Grp:3 - NA";
    })) << mClient->GetOutputDescription().toStdString();
    group.SetName(QStringLiteral("Ignored"));
    EXPECT_EQ(mClient->GetOutputDescription(), "Grp:3 - NA");

    FromRack(0x1001, {DCA_CHANNEL, 0});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return mClient->GetOutputDescription() == "Unknown";
    }));
}

TEST_F(SourceSelectorClient, ShortMessagesAndIndexesOutOfRangeAreRefused)
{
    cTraceCollector traces;
    FromRack(0x1000, {1, 2, 3});
    EXPECT_EQ(mClient->GetSourceChannelStripKey(0), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    FromRack(0x1001, {4});
    EXPECT_EQ(mClient->GetOutputChannelStripKey(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(traces.Count("refused"), 2);
    EXPECT_EQ(mClient->GetSourceChannelStripKey(20), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(traces.Count("SourceChannel 20 < 20"), 1);
    mClient->UISetSourceChannelStripKey(25, Input(1), false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count("SourceChannel 25 < 20"), 1);
    EXPECT_TRUE(mRack->Take().empty());
}

TEST_F(SourceSelectorClient, LevelsAndTimesAreStoredAndGivenToNewListeners)
{
    FromRack(0x1005, {0x80, 0x00});
    FromRack(0x103E, {0x01, 0xF4});
    EXPECT_EQ(mClient->GetFadeInTime(), 500);
    std::unique_ptr<cListener> screen;
    {
        cSyscallPollLocker lock;
        screen.reset(new cListener("Selector Screen", 0x1043));
        RequestParameterLink(mClient->GetName(), 0x103E, "Selector Screen", 0x103E, true, false);
        RequestParameterLink(mClient->GetName(), 0x1005, "Selector Screen", 0x1005, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(screen->ReceivedWithMethod(0x103E).at(0).mPayload, (std::vector<UBYTE>{0x01, 0xF4}));
    EXPECT_EQ(screen->ReceivedWithMethod(0x1005).at(0).mPayload, (std::vector<UBYTE>{0x80, 0x00}));
    cSyscallPollLocker lock;
    screen.reset();
}

TEST(SourceSelectorManager, TwentyClientsMirrorTheRacksControllers)
{
    cCoreRunner core;
    QTemporaryDir dir;
    std::unique_ptr<cNonVolatileStorageManager> storage;
    std::vector<tNetObjectPtr<cSourceSelectorController>> controllers;
    {
        cSyscallPollLocker lock;
        storage.reset(new cNonVolatileStorageManager(dir.path() + "/rack", 0x20000, false, true));
        for (int n = 1; n <= 20; ++n)
        {
            char name[64];
            snprintf(name, sizeof(name), SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, n);
            controllers.emplace_back(new cSourceSelectorController(name, *storage,
                                                                   sMixerConfigurationSettings::Default(),
                                                                   sInputConfigurationSettings()));
        }
    }
    {
        cTraceCollector traces;
        cSourceSelectorManager manager;
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(manager.GetObjectName(19), "Source Selector Client 20");
        {
            cSyscallPollLocker lock;
            EXPECT_EQ(controllers[19]->GetNumberOfInformListItems(0x1000), 1);
            EXPECT_EQ(manager.GetSourceChannelName(19, 3), QString::fromLatin1(controllers[19]->GetSourceName(3)));
        }
        EXPECT_EQ(manager.GetObjectName(20), "");
        EXPECT_EQ(manager.GetOutputDescription(20), "Unavailable");
        EXPECT_EQ(manager.GetSourceChannelName(25, 0), "Unavailable");
        EXPECT_FALSE(manager.CanSetSourceChannelStripKey(20, Input(1)));
        EXPECT_EQ(traces.Count("SourceSelector 20 >= 20"), 3);

        manager.SetSourceChannelName(2, 0, QStringLiteral("Keys"));
        ASSERT_TRUE(cCoreRunner::Settle());
        cSyscallPollLocker lock;
        EXPECT_STREQ(controllers[2]->GetSourceName(0), "Keys");
    }
    cSyscallPollLocker lock;
    controllers.clear();
    storage.reset();
}
