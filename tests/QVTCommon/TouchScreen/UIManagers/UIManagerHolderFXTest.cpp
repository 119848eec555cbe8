// The UI manager holder and the FX rack it makes, on a running core: the
// FX screens' label tables live and go with the holder, and a change of
// the rack's input pairing has every FX unit re-check its dual-mono insert.
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "Constants/FXTypes.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UIManagerHolderFXTestDetail
{
using UIH = cUIManagerHolder;

// Runs the GUI thread's queued work until the condition holds. The
// holder's links to the absent units stay queued, so the core never
// settles: nothing here waits for it to.
bool Until(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// The rack's discovery object, with these input pairs stereo.
void SetRackPairs(std::initializer_list<int> stereoPairs)
{
    UWORD handle;
    {
        cSyscallPollLocker lock;
        if (cDiscovery::Instance()->GetStageBoxDiscoveryObject() == nullptr)
            cDiscovery::Instance()->Connect(std::string(), nullptr, false);
        handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
    }
    cStageBoxDiscoveryObjectBase::tInputConfiguration pairs{};
    for (int pair : stereoPairs)
        pairs[size_t(pair)] = 1;
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, cStageBoxDiscoveryObjectBase::P_INPUT_CONFIGURATION,
                                       std::vector<UBYTE>(pairs.begin(), pairs.end())));
    ASSERT_TRUE(WaitFor([&] {
        cSyscallPollLocker lock;
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetInputConfiguration() == pairs;
    }));
}
} // namespace UIManagerHolderFXTestDetail

class UIManagerHolderFX : public testing::Test
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        UIManagerHolderFXTestDetail::UIH::DeleteInstance();
    }
    void TearDown() override
    {
        using UIH = UIManagerHolderFXTestDetail::UIH;
        UIH::DeleteInstance();
        UIH::SetUserInterfaceTables({});
        cSocketSwitchDriver::SetFactory({});
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
};

TEST_F(UIManagerHolderFX, TheFXLabelTablesLiveAndGoWithTheHolder)
{
    using UIH = UIManagerHolderFXTestDetail::UIH;
    cFXGUIIdentity::CleanUp();
    cProjectUIUtility::InstallInUIManagerHolder();
    UIH::Instance();
    ASSERT_NE(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr) << "not built with the holder";
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()->mTexts[0], QStringLiteral("Shelf"));
    UIH::DeleteInstance();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr) << "outlived the holder";
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
}

TEST_F(UIManagerHolderFX, ANewInputPairingHasOnlyTheUnitWhoseInsertChangedSaySo)
{
    using namespace UIManagerHolderFXTestDetail;
    ASSERT_NO_FATAL_FAILURE(SetRackPairs({}));
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cFXRack *rack = holder->GetFXRack();
    ASSERT_NE(rack, nullptr);
    cAudioSendReceivePointManager *points = holder->GetAudioSendReceivePointManager();
    ASSERT_NE(points, nullptr);
    cFXUnit *unit = rack->GetFXUnit(3);
    points->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                           unit->GetAudioReceivePoint(0), points->GetSendPoint(SOURCE_INPUT_INSERT_SEND_1, 4)},
                          {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                           unit->GetAudioReceivePoint(1), points->GetSendPoint(SOURCE_INPUT_INSERT_SEND_1, 5)}});
    ASSERT_TRUE(Until([&] { return unit->IsDualMonoInsert(); }));
    QSignalSpy three(unit, &cFXUnit::FXIsDualMonoInsert);
    QSignalSpy others(rack->GetFXUnit(4), &cFXUnit::FXIsDualMonoInsert);
    ASSERT_NO_FATAL_FAILURE(SetRackPairs({2})); // inputs 4 and 5 become a pair
    holder->NewInputConfiguration();
    ASSERT_EQ(three.count(), 1);
    EXPECT_FALSE(three[0][0].toBool());
    EXPECT_EQ(others.count(), 0);
    holder->NewMixerConfiguration(false);
    EXPECT_EQ(three.count(), 1);
}

// An FX strip is hidden while its unit is used as an insert: the send and
// return follow their unit's short flags, and an FX send follows only the
// unit of its current strip, also after a reconfiguration.
TEST_F(UIManagerHolderFX, FXStripsAreHiddenUntilTheirUnitIsFedAndReturnedTheUsualWay)
{
    using namespace UIManagerHolderFXTestDetail;
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cFXRack *rack = holder->GetFXRack();
    ASSERT_NE(rack, nullptr);
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoFXSends = 2;
    cChannelManager channels(mixer, sInputConfigurationSettings(), nullptr);
    cChannel *ret = channels.GetChannel(FX_RETURN_CHANNEL, 0);
    cChannel *send = channels.GetChannel(MONO_FX_SEND_CHANNEL, 1);
    ASSERT_NE(ret, nullptr);
    ASSERT_NE(send, nullptr);
    ASSERT_EQ(send->GetFXUnitNumber(), 1);
    EXPECT_TRUE(ret->isHiddenFX());
    EXPECT_TRUE(send->isHiddenFX());
    EXPECT_FALSE(channels.GetChannel(INPUT_CHANNEL, 0)->isHiddenFX());

    QSignalSpy retHidden(ret, &cChannel::isHiddenFXChanged);
    QSignalSpy sendHidden(send, &cChannel::isHiddenFXChanged);
    auto setFlag = [&](UBYTE n, UWORD parameter, UBYTE flag) {
        UWORD handle;
        {
            cSyscallPollLocker lock;
            handle = rack->GetFXUnit(n)->GetHandle();
        }
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, parameter, {flag}));
    };
    setFlag(0, FXUnitProtocol::P_RETURN_IS_SHORT, 1);
    ASSERT_TRUE(Until([&] { return !ret->isHiddenFX(); }));
    EXPECT_TRUE(ret->IsShortFXReturn());
    ASSERT_EQ(retHidden.count(), 1);
    EXPECT_FALSE(retHidden[0][0].toBool());
    EXPECT_TRUE(send->isHiddenFX()) << "the return's flag moved the send";

    // Another unit's send flag is not this send's; its own unit's is.
    setFlag(0, FXUnitProtocol::P_SEND_IS_SHORT, 1);
    ASSERT_TRUE(Until([&] { return rack->GetFXUnit(0)->IsFXSendShort(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(sendHidden.count(), 0);
    setFlag(1, FXUnitProtocol::P_SEND_IS_SHORT, 1);
    ASSERT_TRUE(Until([&] { return !send->isHiddenFX(); }));
    EXPECT_EQ(sendHidden.count(), 1);

    // The unit inserted again: both strips hide, each announced once.
    setFlag(0, FXUnitProtocol::P_RETURN_IS_SHORT, 0);
    setFlag(1, FXUnitProtocol::P_SEND_IS_SHORT, 0);
    ASSERT_TRUE(Until([&] { return ret->isHiddenFX() && send->isHiddenFX(); }));
    EXPECT_EQ(retHidden.count(), 2);
    EXPECT_EQ(sendHidden.count(), 2);

    // With one mono FX send the channel becomes FX send 1 (unit 0, short):
    // it takes unit 0's flag and no longer hears unit 1.
    mixer.mNumberOfMonoFXSends = 1;
    mixer.mNumberOfMonoGroups = 11;
    channels.NewMixerConfiguration(mixer, sInputConfigurationSettings(), false);
    cChannel *moved = channels.GetChannel(MONO_FX_SEND_CHANNEL, 0);
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(moved, send) << "mixes are laid out groups first, then FX sends";
    ASSERT_EQ(moved->GetFXUnitNumber(), 0);
    EXPECT_FALSE(moved->isHiddenFX());
    QSignalSpy movedHidden(moved, &cChannel::isHiddenFXChanged);
    setFlag(1, FXUnitProtocol::P_SEND_IS_SHORT, 1);
    ASSERT_TRUE(Until([&] { return rack->GetFXUnit(1)->IsFXSendShort(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(movedHidden.count(), 0);
    EXPECT_FALSE(moved->isHiddenFX());
}

// An FX point the rack reports as the listen source is named in the listen
// popup with the effect of the holder's FX unit, and named again when that
// unit's effect changes.
TEST_F(UIManagerHolderFX, AnFXListenPointIsNamedWithItsUnitsEffect)
{
    using namespace UIManagerHolderFXTestDetail;
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cFXRack *rack = holder->GetFXRack();
    cUIListenManager *listen = holder->GetUIListenManager();
    ASSERT_NE(rack, nullptr);
    ASSERT_NE(listen, nullptr);
    cFXUnit *unit = rack->GetFXUnit(3);
    unit->SetFXUnitType(1);
    ASSERT_EQ(unit->GetFXUnitType(), 1);
    const auto expected = [](int type) {
        return QStringLiteral("FX 4: %1 - Pt 2\n(Touch here to cancel)").arg(GetFXUnitType(type).mName);
    };
    UWORD handle;
    {
        cSyscallPollLocker lock;
        handle = listen->GetHandle();
    }
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, cUIListenManager::PARAM_SOURCE, {13, 3}));
    ASSERT_TRUE(Until([&] { return listen->GetPopupText() == expected(1); })) << listen->GetPopupText().toStdString();

    unit->SetFXUnitType(2);
    ASSERT_EQ(unit->GetFXUnitType(), 2);
    EXPECT_TRUE(Until([&] { return listen->GetPopupText() == expected(2); })) << listen->GetPopupText().toStdString();
    // Another unit's effect leaves the text alone.
    rack->GetFXUnit(4)->SetFXUnitType(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(listen->GetPopupText(), expected(2));
}

// The Kiv6 units take a configuration change at the holder's own steps,
// before anything that hears the holder's announcement of it: here a unit
// in input 6's insert has dropped or asked again for its insert link by then.
TEST_F(UIManagerHolderFX, TheKiv6UnitsFollowAConfigurationChangeBeforeItIsAnnounced)
{
    using namespace UIManagerHolderFXTestDetail;
    ASSERT_NO_FATAL_FAILURE(SetRackPairs({}));
    cUIManagerHolder *holder = UIH::Instance();
    cDynamicsUnitClient *unit = nullptr;
    std::vector<std::vector<std::string>> heard;
    // Connected before the holder makes anything, so heard first.
    QObject::connect(holder, &UIH::MixerConfigurationChanged,
                     [&](bool) { heard.push_back(unit->GetInsertInLinkSources()); });
    QObject::connect(holder, &UIH::InputConfigurationChanged, [&] { heard.push_back(unit->GetInsertInLinkSources()); });
    holder->InitialEnquiryComplete();
    ASSERT_NE(holder->GetDynamicsRack(), nullptr);
    unit = holder->GetDynamicsRack()->GetUnit(3);
    // The whole loop: a unit only stays patched as one.
    cAudioSendReceivePointManager *points = holder->GetAudioSendReceivePointManager();
    points->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, unit->GetInputPoint(),
                           points->GetSendPoint(SOURCE_INPUT_INSERT_SEND_1, 5)},
                          {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                           points->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_1, 5), unit->GetOutputPoint()}});
    ASSERT_TRUE(Until([&] { return unit->GetInsertInLinkSources().size() == 1; }));
    const std::vector<std::string> alone = unit->GetInsertInLinkSources();

    // Input 6 as the right of 5/6 has no link of its own.
    ASSERT_NO_FATAL_FAILURE(SetRackPairs({2}));
    holder->NewMixerConfiguration(false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].empty()) << heard[0].front();

    ASSERT_NO_FATAL_FAILURE(SetRackPairs({}));
    holder->NewInputConfiguration();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], alone);
}
