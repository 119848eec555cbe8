// The two pages that choose one input's patch source, offscreen on a real
// patch model (send and receive points, channels, sockets and proxies):
// the PAFL page's external input and the talkback settings page. Stand-ins
// under the exact names of the rack's and surface's objects count the
// links the pages make; patches go through the real point manager.
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/PatchSourceChoice.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SocketPreampProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/TalkbackSourceFormProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace PatchSourcePagesTestDetail
{
using C = cPatchSourceChoice;
using F = cPAFLForm;
using T = cTalkbackSourceSelectForm;

// 2 mono and 4 stereo groups, 2 mono FX, 2 stereo FX, 2 mono and 4 stereo
// auxes, LCR mains, 2 and 2 matrices, 8 PAFL buses.
sRackConfiguration TestRack()
{
    // Cases below lean on these sizes. With two mono groups, value 1 of the mono group row names
    // the second one and value 2 names nothing, which is how the "Unavailable" text gets tested.
    // Changing a count here can turn a valid choice into an absent one.
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 4, 2, 2, 2, 4, 2, true, 2, 2, 8);
    return rack;
}

std::string Attenuator(int pafl)
{
    // The number passed in counts from zero while the object names count from one, so PAFL 0 gives
    // the name holding 1. snprintf cuts a longer name at 95 characters and still terminates it.
    char name[96] = {};
    std::snprintf(name, sizeof name, DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME, pafl + 1);
    return name;
}
} // namespace PatchSourcePagesTestDetail

// Shared ground for both pages: SetUp builds the model, the managers and the listeners, and each
// test then makes the page it needs. The double parameter is the scale factor handed to the model.
// The listeners must exist before a page is shown, because the tests measure a page by the links
// it leaves on them.
class PatchSourcePagesTest : public testing::TestWithParam<double>
{
protected:
    // Builds from the bottom up: the configuration reader, the model, the point and channel
    // managers, the sockets with their proxies, and last the listeners. Each step uses something
    // from the ones before it, and TearDown takes them down in roughly the opposite order.
    void SetUp() override
    {
        using namespace PatchSourcePagesTestDetail;
        const sRackConfiguration rack = TestRack();
        // The reader is kept beyond this function, so it captures the configuration by value; a
        // reference to the local would dangle as soon as SetUp returned.
        sRackConfiguration::SetReader([rack] { return rack; });
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        cProjectUIUtility::Init();
        // The factory answers every name with an empty pointer, so no socket gets a switch driver
        // from it.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            // Net objects are created under the poll lock, which keeps the core from polling while
            // they come into being. The inner braces release it again before the managers below
            // are made.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Test Send Receive Point Manager");
            mActive.reset(new cActiveInputChannelManager("Test Active Input Channel Manager"));
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        // The channel manager receives bare pointers to the point manager and the active channel
        // manager. The fixture keeps ownership of both, so they have to outlive it.
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, sInputConfigurationSettings(),
                                            holder->GetUINameColourManager(), mPoints.get(), mActive.get()));
        mSockets.reset(new cSocketManager);
        // The proxies work on the socket manager's sockets through a bare pointer, so sockets are
        // made first and destroyed last. The second argument is the link mode that decides which
        // source rows are greyed; one test swaps in a manager with another mode.
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_VODAZUV_MAIN));
        holder->SetSocketManager(mSockets.get());
        holder->SetSocketProxyManager(mProxies.get());
        // Rack socket 3 is an XLR input with a remote preamp.
        Socket(C::VODAZUV_INPUT_SOCKET_SELECTION, 2)->GetRealSocket()->SetSocketType(cSocket::SOCKET_XLR);
        {
            // One lock covers the making of all listeners. The second argument of each is its
            // number of parameters, and the names must match exactly what the pages look up, or
            // the link counts would stay at zero.
            cSyscallPollLocker lock;
            mTalkbackSettings = std::make_unique<cListener>(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 1);
            mMonitor = std::make_unique<cListener>(MonitorMixerProtocol::OBJECT_NAME, 0x10);
            mTrim = std::make_unique<cListener>(TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, 4);
            mHPF = std::make_unique<cListener>(ParametricEQProtocol::TALKBACK_HPF_INTERMEDIATE_NAME, 8);
            mRepeater = std::make_unique<cListener>(RTAControlProtocol::METERING_REPEATER_NAME, 0xD00);
            mRackSafe = std::make_unique<cListener>(IOObjectNames::RACK_SCENE_SAFE_MANAGER, 0x300);
            mSurfaceSafe = std::make_unique<cListener>(IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, 0x300);
            // Position 2 is the same rack socket that was made an XLR input above. The name is
            // asked of the socket itself, so the listener answers to whatever name that socket's
            // preamp links will use.
            mPreamp = std::make_unique<cListener>(PreampName().c_str(), 8);
            // The other rack sockets the cases choose have preamps too.
            for (int position : {4, 6})
                mOthers.emplace_back(new cListener(
                    Socket(cPatchSourceChoice::VODAZUV_INPUT_SOCKET_SELECTION, position)->GetRealSocket()
                        ->GetPreampName()
                        .c_str(),
                    8));
            // One attenuator for each bus that has an external input, stored so that the index is
            // the bus number from zero. Tests pick the applied bus's listener by that index.
            for (int pafl = 0; pafl < PAFLFormProtocol::NUMBER_OF_EXT_IPS; ++pafl)
                mAttenuators.emplace_back(new cListener(Attenuator(pafl).c_str(), 4));
            // The rest of the PAFL page's objects.
            mOthers.emplace_back(new cListener(DCALevelsAndMutesProtocol::OBJECT_NAME, 0x300));
            mOthers.emplace_back(
                new cListener(MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::NUMBER_OF_PARAMETERS));
            // Mix names count from one, so the loop runs from 1 to 64 inclusive and formats the
            // number directly, without the plus one used for the attenuators.
            for (int mix = 1; mix <= 64; ++mix)
            {
                char name[64] = {};
                std::snprintf(name, sizeof name, DelayProtocol::MIX_INTERMEDIATE_NAME, mix);
                mOthers.emplace_back(new cListener(name, 1));
            }
        }
        // Whatever the set-up has queued is worked off here, so that a test starts counting from a
        // quiet state.
        Settle();
    }
    // The order matters here. Pages go first because they still use the listeners and the
    // managers, then the listeners, then the managers, and the model they hang on nearly last.
    void TearDown() override
    {
        mTalkback.reset();
        mPAFL.reset();
        {
            // Destroying net objects needs the same lock as creating them. It is taken only after
            // the pages are gone, so page destruction runs without it.
            cSyscallPollLocker lock;
            mTalkbackSettings.reset();
            mMonitor.reset();
            mTrim.reset();
            mHPF.reset();
            mRepeater.reset();
            mRackSafe.reset();
            mSurfaceSafe.reset();
            mPreamp.reset();
            mAttenuators.clear();
            mOthers.clear();
        }
        // The holder keeps bare pointers, so each is cleared before the object behind it is
        // destroyed. Proxies then go before the sockets they were built on, and the channel
        // manager before the point manager it was given.
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetSocketProxyManager(nullptr);
        holder->SetSocketManager(nullptr);
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        holder->SetAudioSendReceivePointManager(nullptr);
        {
            cSyscallPollLocker lock;
            mActive.reset();
            mPoints.reset();
        }
        // The socket factory and the configuration reader are static and would otherwise carry
        // over into the next test, so both are put back to empty.
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        mModel.reset();
        sRackConfiguration::SetReader({});
    }

    // Works off the core's queue and Qt's event queue in turn. Handling one can fill the other: a
    // page reacting to a core message may post a Qt event, whose handler sends a new message. A
    // single pass could therefore stop halfway, and three rounds let such chains run out. A failed
    // assertion leaves only this helper, not the calling test.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }
    // Reads how many entries one parameter's inform list holds, which is how the tests see that a
    // driver is linked or has let go. The lock keeps the list from changing while it is counted.
    static int Links(cListener &object, UWORD parameter)
    {
        cSyscallPollLocker lock;
        return object.GetNumberOfInformListItems(parameter);
    }
    // Goes from list row to location to that location's socket list. The row must be one that has
    // a location, and the position counts from zero and must lie inside the list; neither is
    // checked here.
    cSocketProxy *Socket(int row, int position) const
    {
        return cPatchSourceChoice::InputSockets(cPatchSourceChoice::LocationOfRow(row))[size_t(position)];
    }
    std::string PreampName() const
    {
        return Socket(cPatchSourceChoice::VODAZUV_INPUT_SOCKET_SELECTION, 2)->GetRealSocket()->GetPreampName();
    }
    // 48 V, pad, the pad's exponent and gain: 4 while linked.
    int PreampLinks() const
    {
        namespace S = SocketPreampProtocol;
        // Three parameters add up to four links, so one of them carries two. Tests compare with
        // exactly 4 or 0, which means a half-finished move, with some links made and others left
        // behind, fails as well.
        return Links(*mPreamp, S::P_GAIN) + Links(*mPreamp, S::P_PHANTOM_POWER) + Links(*mPreamp, S::P_PAD);
    }
    // The page is shown and then settled, because its links are queued rather than made on the
    // spot. Counting straight after construction could find none of them.
    void MakePAFL()
    {
        mPAFL = std::make_unique<cPAFLForm>(FormTestControlData(), nullptr);
        mPAFL->show();
        Settle();
    }
    void MakeTalkback()
    {
        mTalkback = std::make_unique<cTalkbackSourceSelectForm>(FormTestControlData(), nullptr);
        mTalkback->show();
        Settle();
    }
    void PatchTalkback(int type, int number)
    {
        mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetType(TalkbackSourceFormProtocol::RECEIVE_TARGET_TYPE),
                                                  0, eAudioSourceType(type), UWORD(number));
        Settle();
    }
    void PatchTalkbackToSocket(int row, int position)
    {
        mPoints->PerformTaskSetTargetToHaveSource(mTalkback->GetReceivePoint(),
                                                  Socket(row, position)->GetRealSocket()->GetSendPoint());
        Settle();
    }
    // Edits the choice without patching anything; that takes a separate press of Apply. The row is
    // set and settled first because the value has a meaning only within its row: 2 is the third
    // socket on the rack socket row but the third stereo aux on the stereo aux row.
    void ChooseExtIp(int row, UWORD value)
    {
        mPAFL->GetExtIpSourceSelect()->SetCurrentIndex(row);
        Settle();
        mPAFL->GetExtIpSocketDriver()->SetSelectedData(value);
        Settle();
    }
    // The same two steps as for the external input, on the talkback page's own list and field.
    void ChooseTalkback(int row, UWORD value)
    {
        mTalkback->GetSourceSelect()->SetCurrentIndex(row);
        Settle();
        mTalkback->GetSocketDriver()->SetSelectedData(value);
        Settle();
    }
    // The source of a receive point as (type, number).
    std::pair<int, int> SourceOf(int targetType, int number) const
    {
        // A receive point with no send point gives (-1, -1). That differs from an unassigned
        // input, which is patched to the muted channel and reads as that type with number 0.
        const cAudioSendPoint *point =
            mPoints->GetReceivePoint(eAudioTargetType(targetType), UWORD(number))->GetSendPoint();
        return point != nullptr ? std::make_pair(int(point->GetSourceType()), int(point->GetSourceNumber()))
                                : std::make_pair(-1, -1);
    }
    // Asks whether each container is shown relative to its own parent, so the answer does not
    // depend on whether the page or a panel further up is visible. The first container that
    // differs decides, and an empty list agrees with either question.
    bool ContainersShown(const QList<cLabeledComponent *> &containers, bool shown) const
    {
        for (const cLabeledComponent *container : containers)
            if (container->isVisibleTo(container->parentWidget()) != shown)
                return false;
        return true;
    }

    // Declared ahead of the model, so it is constructed before it and destroyed after it.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    // Both net object pointers are reset by hand in TearDown under the poll lock; leaving them to
    // the fixture's destructor would destroy the objects without it.
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    std::unique_ptr<cListener> mTalkbackSettings;
    std::unique_ptr<cListener> mMonitor;
    std::unique_ptr<cListener> mTrim;
    std::unique_ptr<cListener> mHPF;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cListener> mRackSafe;
    std::unique_ptr<cListener> mSurfaceSafe;
    std::unique_ptr<cListener> mPreamp;
    // Indexed by bus number from zero.
    std::vector<std::unique_ptr<cListener>> mAttenuators;
    // Listeners whose links no test counts. They are held only so that the pages find an object
    // under each of these names.
    std::vector<std::unique_ptr<cListener>> mOthers;
    std::unique_ptr<cPAFLForm> mPAFL;
    std::unique_ptr<cTalkbackSourceSelectForm> mTalkback;
};

// Every test runs twice, once unscaled and once at one and a half times the size.
INSTANTIATE_TEST_SUITE_P(Factors, PatchSourcePagesTest, testing::Values(1.0, 1.5));

TEST_P(PatchSourcePagesTest, TheSharedRowsNameTheirLocationsAndTheLinkModeGreysRows)
{
    using C = cPatchSourceChoice;
    // Every socket row maps to its location and back; the other rows and
    // the locations without a row map to nothing.
    const int locations[] = {-1, 5, 0, 2, 3, 4, 12, 6, 7, 9, 10, 11, -1, 13};
    // The table index is the row, so row 1 must give location 5 and location 5 must give row 1
    // again. Rows 0 and 12 have no location, and the way back is skipped for them. A new shared
    // row needs its own entry in the table, as the loop runs to the row count and not to the
    // table's end.
    for (int row = 0; row < C::NUMBER_OF_SHARED_ROWS; ++row)
    {
        EXPECT_EQ(C::LocationOfRow(row), locations[row]) << row;
        if (locations[row] >= 0)
            EXPECT_EQ(C::RowOfLocation(locations[row]), row) << row;
    }
    // Locations 1, 8 and 14 do not occur in the table above. The -1 matters too: it is the answer
    // for a row without a location and must not lead back to such a row.
    for (int location : {1, 8, 14, -1, 15})
        EXPECT_EQ(C::RowOfLocation(location), -1) << location;
    EXPECT_EQ(C::RowText(C::SURFACE_USB_SELECTION), "USB");
    EXPECT_EQ(C::RowText(C::VODAZUV_IO_PORT_B_SELECTION), "VodAzuv I/O Port 2");
    EXPECT_EQ(C::RowText(C::VODAZUV_MAIN_ZORVANE_SELECTION), "Main Zorvane");
    // The row count is one past the last valid row, so this checks that an index outside the list
    // gives empty text.
    EXPECT_TRUE(C::RowText(C::NUMBER_OF_SHARED_ROWS).isEmpty());

    struct sCase
    {
        eZorvaneConnection mMode;
        QList<UBYTE> mInactive;
    };
    // Each I/O port mode greys one row of its own, 9, 10 or 11, together with 4, 5, 6 and 13,
    // while the first two modes grey only row 13. The last case casts a number that stands for
    // none of the modes listed here, and then nothing is greyed, not even 13.
    const sCase cases[] = {{ZORVANE_NOT_CONNECTED, {13}},
                           {ZORVANE_VODAZUV_MAIN, {13}},
                           {ZORVANE_VODAZUV_IO_PORT_A, {9, 4, 5, 6, 13}},
                           {ZORVANE_VODAZUV_IO_PORT_B, {10, 4, 5, 6, 13}},
                           {ZORVANE_VODAZUV_IO_PORT_C, {11, 4, 5, 6, 13}},
                           {eZorvaneConnection(6), {}}};
    for (const sCase &c : cases)
    {
        // The order of the greyed rows carries no meaning, so both lists are sorted before they
        // are compared. The expected one is copied first because the case itself is const.
        QList<UBYTE> inactive = C::InactiveRows(c.mMode);
        QList<UBYTE> expected = c.mInactive;
        std::sort(inactive.begin(), inactive.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(inactive, expected) << int(c.mMode);
    }

    // The scene safe manager by the socket's side; others have none.
    for (int location : {5, 6, 7, 9, 10, 11})
        EXPECT_EQ(C::SceneSafeManager(location), IOObjectNames::RACK_SCENE_SAFE_MANAGER) << location;
    for (int location : {0, 2, 3, 4})
        EXPECT_EQ(C::SceneSafeManager(location), IOObjectNames::SURFACE_SCENE_SAFE_MANAGER) << location;
    // Locations 12 and 13 do have a row in the list but still no manager, so having a row must not
    // be taken as having scene safe.
    for (int location : {1, 8, 12, 13, 14})
        EXPECT_TRUE(C::SceneSafeManager(location).empty()) << location;
}

TEST_P(PatchSourcePagesTest, ACommittedSourceReadsBackAsTheExternalInputsRowAndValue)
{
    using F = cPAFLForm;
    using C = cPatchSourceChoice;
    // The first five fields describe a committed source as the patch holds it, the last four what
    // the page should show for it. For sources that are not sockets the location is -1 and the
    // position plays no part.
    struct sCase
    {
        int mParent, mType, mNumber, mLocation, mPosition;
        int mRow, mValue;
        bool mStereo, mSource;
    };
    // Stereo kinds halve the number to get the value: stereo group 5 is the right leg of pair 2,
    // and stereo matrix 3 belongs to pair 1. Mains and FX returns keep their number, so main 5
    // stays 5 though it counts as stereo. Sockets take the position instead of the source number:
    // number 301 at location 12, position 1, gives value 1.
    const sCase cases[] = {
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_MONO_GROUP, 1, -1, 0, F::MONO_GROUP_OUT_SELECTION, 1, false, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_STEREO_GROUP, 5, -1, 0, F::STEREO_GROUP_OUT_SELECTION, 2, true, true},
        {AUDIO_POINT_PARENT_NONE, SOURCE_MONO_AUX, 3, -1, 0, F::MONO_AUX_OUT_SELECTION, 3, false, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_STEREO_AUX, 4, -1, 0, F::STEREO_AUX_OUT_SELECTION, 2, true, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_MAIN, 1, -1, 0, F::MAIN_OUT_SELECTION, 1, true, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_MAIN, 2, -1, 0, F::MAIN_OUT_SELECTION, 2, false, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_MAIN, 5, -1, 0, F::MAIN_OUT_SELECTION, 5, true, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_MONO_MATRIX, 1, -1, 0, F::MONO_MATRIX_OUT_SELECTION, 1, false, true},
        {AUDIO_POINT_PARENT_CHANNEL, SOURCE_STEREO_MATRIX, 3, -1, 0, F::STEREO_MATRIX_OUT_SELECTION, 1, true, true},
        {AUDIO_POINT_PARENT_NONE, SOURCE_MUTED_CHANNEL, 0, -1, 0, C::UNASSIGN_SELECTION, 0, false, false},
        {AUDIO_POINT_PARENT_FX_UNIT, SOURCE_FX_RETURN, 7, -1, 0, C::RACK_FX_SELECTION, 7, true, true},
        {AUDIO_POINT_PARENT_SOCKET, SOURCE_ZORVANE_INPUT, 9, 5, 9, C::VODAZUV_INPUT_SOCKET_SELECTION, 9, false, true},
        {AUDIO_POINT_PARENT_SOCKET, SOURCE_ZORVANE_INPUT, 3, 0, 3, C::SURFACE_INPUT_SOCKET_SELECTION, 3, false, true},
        {AUDIO_POINT_PARENT_SOCKET, SOURCE_ZORVANE_INPUT, 301, 12, 1, C::SURFACE_USB_SELECTION, 1, true, true},
        {AUDIO_POINT_PARENT_SOCKET, SOURCE_ZORVANE_INPUT, 4, 6, 0xFFFF, C::VODAZUV_STROND_A_SELECTION, 0xFFFF, false,
         true},
        // A location outside the list, and a parent the list cannot show.
        {AUDIO_POINT_PARENT_SOCKET, SOURCE_ZORVANE_INPUT, 1, 8, 1, -1, 1, false, true},
        {AUDIO_POINT_PARENT_DYNAMICS_UNIT, SOURCE_MONO_GROUP, 1, -1, 0, -1, 0, false, false},
    };
    for (const sCase &c : cases)
    {
        // The conversion is static and needs no page. It also does not look at the rack's sizes:
        // mono aux 3 reads back as value 3 although this rack has only two mono auxes.
        const F::sExtIpChoice choice =
            F::ExtIpChoiceOf(c.mParent, c.mType, UWORD(c.mNumber), c.mLocation, UWORD(c.mPosition));
        EXPECT_EQ(choice.mRow, c.mRow) << c.mParent << "/" << c.mType << "/" << c.mNumber;
        EXPECT_EQ(choice.mValue, c.mValue) << c.mParent << "/" << c.mType << "/" << c.mNumber;
        EXPECT_EQ(choice.mStereo, c.mStereo) << c.mParent << "/" << c.mType << "/" << c.mNumber;
        EXPECT_EQ(choice.mSource, c.mSource) << c.mParent << "/" << c.mType << "/" << c.mNumber;
    }
}

TEST_P(PatchSourcePagesTest, ApplyPatchesBothLegsOfTheAppliedBusesExternalInput)
{
    using F = cPAFLForm;
    using C = cPatchSourceChoice;
    MakePAFL();
    const int pafl = mPAFL->GetAppliedPAFLNumber();
    // Each bus owns two neighbouring receive points, left on the even number and right on the one
    // after it. Bus 3, for example, would use targets 6 and 7.
    const int left = 2 * pafl;
    const int target = PAFLFormProtocol::EXT_IP_TARGET_TYPE;
    const cAudioSendPoint *socket = Socket(C::VODAZUV_INPUT_SOCKET_SELECTION, 4)->GetRealSocket()->GetSendPoint();
    // The expected source is read from the socket's own send point, so the test does not depend on
    // how sockets are numbered. A single socket is mono and feeds both legs.
    const std::pair<int, int> rackSocket{socket->GetSourceType(), socket->GetSourceNumber()};
    struct sCase
    {
        const char *mWhat;
        int mRow, mValue;
        std::pair<int, int> mLeft, mRight;
    };
    // The value is turned into source numbers by kind. Stereo aux value 2 becomes 4 and 5, USB
    // value 0 becomes 300 and 301, and main value 1 becomes the pair 0 and 1, while main 2 feeds
    // itself to both legs. The labels count differently: "mono group 2" is value 1, but "stereo
    // aux 2" is value 2.
    const sCase cases[] = {
        {"stereo aux 2", F::STEREO_AUX_OUT_SELECTION, 2, {SOURCE_STEREO_AUX, 4}, {SOURCE_STEREO_AUX, 5}},
        {"rack socket 5", C::VODAZUV_INPUT_SOCKET_SELECTION, 4, rackSocket, rackSocket},
        {"USB left", C::SURFACE_USB_SELECTION, 0, {SOURCE_ZORVANE_INPUT, 300}, {SOURCE_ZORVANE_INPUT, 301}},
        {"main 1", F::MAIN_OUT_SELECTION, 1, {SOURCE_MAIN, 0}, {SOURCE_MAIN, 1}},
        {"main 2", F::MAIN_OUT_SELECTION, 2, {SOURCE_MAIN, 2}, {SOURCE_MAIN, 2}},
        {"mono group 2", F::MONO_GROUP_OUT_SELECTION, 1, {SOURCE_MONO_GROUP, 1}, {SOURCE_MONO_GROUP, 1}},
        {"unassigned", C::UNASSIGN_SELECTION, 0, {SOURCE_MUTED_CHANNEL, 0}, {SOURCE_MUTED_CHANNEL, 0}},
    };
    // The cases run one after another on the same page, each replacing the patch before it.
    // "Unassigned" has to stay last, because the checks after the loop look at the state it
    // leaves.
    for (const sCase &c : cases)
    {
        ChooseExtIp(c.mRow, UWORD(c.mValue));
        // The edited choice must already resolve to a send point before Apply is pressed; without
        // one there would be nothing to patch and the comparisons below would say little.
        ASSERT_NE(mPAFL->GetSendPoint(), nullptr) << c.mWhat;
        mPAFL->ExtIpApplyPressed();
        Settle();
        EXPECT_EQ(SourceOf(target, left), c.mLeft) << c.mWhat;
        EXPECT_EQ(SourceOf(target, left + 1), c.mRight) << c.mWhat;
        // The page follows the patch: not dirty, both buttons off.
        EXPECT_TRUE(Until([&] { return !mPAFL->GetExtIpCancelButton()->isEnabled(); })) << c.mWhat;
        EXPECT_FALSE(mPAFL->GetExtIpApplyButton()->isEnabled()) << c.mWhat;
    }
    // After "Unassigned" the preamp panel is plain with an empty title.
    EXPECT_EQ(mPAFL->GetExtIpPreampPanel()->GetTitle(), QString());
    EXPECT_FALSE(mPAFL->GetExtIpTrim()->isVisibleTo(mPAFL->GetExtIpPreampPanel()));
    EXPECT_TRUE(ContainersShown(mPAFL->GetExtIpPreampContainers(), false));
}

TEST_P(PatchSourcePagesTest, EachSourceFeedsTheTwoLegsItsKindAsksFor)
{
    struct sCase
    {
        int mType, mNumber, mLeft, mRight;
    };
    // Stereo kinds round down to the even number and take it with its neighbour: 7 gives 6 and 7,
    // and 4 gives 4 and 5. Mains do so only for the pairs 0/1 and 4/5, while 2 and 3 feed both
    // legs alone. Among sockets, 300 and 301 form a pair, whereas 17 goes to both sides.
    const sCase cases[] = {{SOURCE_STEREO_GROUP, 7, 6, 7},  {SOURCE_STEREO_AUX, 4, 4, 5},
                           {SOURCE_STEREO_MATRIX, 3, 2, 3}, {SOURCE_FX_RETURN, 9, 8, 9},
                           {SOURCE_ZORVANE_INPUT, 300, 300, 301}, {SOURCE_ZORVANE_INPUT, 301, 300, 301},
                           {SOURCE_ZORVANE_INPUT, 17, 17, 17}, {SOURCE_MAIN, 1, 0, 1},
                           {SOURCE_MAIN, 4, 4, 5},          {SOURCE_MAIN, 2, 2, 2},
                           {SOURCE_MAIN, 3, 3, 3},          {SOURCE_MONO_AUX, 5, 5, 5},
                           {SOURCE_MUTED_CHANNEL, 0, 0, 0}};
    for (const sCase &c : cases)
    {
        // Filler that matches no expected number, so a leg the function failed to write would show
        // up as a mismatch.
        UWORD left = 0xEEEE;
        UWORD right = 0xEEEE;
        cPAFLForm::ExtIpLegs(c.mType, UWORD(c.mNumber), left, right);
        EXPECT_EQ(left, c.mLeft) << c.mType << "/" << c.mNumber;
        EXPECT_EQ(right, c.mRight) << c.mType << "/" << c.mNumber;
    }
}

TEST_P(PatchSourcePagesTest, TheExternalInputLinksItsBusAndTheCommittedSocketsPreamp)
{
    using C = cPatchSourceChoice;
    namespace D = DigitalAttenuatorProtocol;
    MakePAFL();
    const int pafl = mPAFL->GetAppliedPAFLNumber();
    cListener &attenuator = *mAttenuators[size_t(pafl)];
    // Polled rather than checked once, because the links arrive through the core's queue after the
    // page is shown.
    EXPECT_TRUE(Until([&] { return Links(attenuator, D::P_MUTE) == 1 && Links(attenuator, D::P_ATTENUATION) == 1; }));
    // The buses' meter parameters lie next to each other, so the bus number is added to the first:
    // bus 2 would use 0x1CBC.
    EXPECT_TRUE(Until([&] { return Links(*mRepeater, UWORD(0x1CBA + pafl)) == 1; }));
    // Nothing is linked to the preamp before the socket is patched.
    EXPECT_EQ(PreampLinks(), 0);

    // Choosing a socket only marks the page as edited and enables both buttons. The preamp links
    // follow the committed patch, so they appear after Apply and not here.
    ChooseExtIp(C::VODAZUV_INPUT_SOCKET_SELECTION, 2);
    EXPECT_TRUE(mPAFL->GetExtIpApplyButton()->isEnabled());
    EXPECT_TRUE(mPAFL->GetExtIpCancelButton()->isEnabled());
    EXPECT_EQ(PreampLinks(), 0) << "the edit links nothing";
    mPAFL->ExtIpApplyPressed();
    Settle();
    EXPECT_TRUE(Until([&] { return PreampLinks() == 4; }));
    // The parameter belongs to this particular socket and is kept in a variable, so that the end
    // of the test can check that this same link has gone.
    const UWORD safe = Socket(C::VODAZUV_INPUT_SOCKET_SELECTION, 2)->GetRealSocket()->GetSceneSafeParam();
    EXPECT_TRUE(Until([&] { return Links(*mRackSafe, safe) == 1; }));
    EXPECT_TRUE(ContainersShown(mPAFL->GetExtIpPreampContainers(), true));
    EXPECT_EQ(mPAFL->GetExtIpPreampPanel()->GetTitle(), "Ext Ip Preamp / Trim");

    // Turning the value before Apply leaves the links on the patched socket.
    ChooseExtIp(C::VODAZUV_INPUT_SOCKET_SELECTION, 6);
    Settle();
    EXPECT_EQ(PreampLinks(), 4);
    // The proxy behind the preamp panel also stays on the patched socket, position 2, although the
    // field now shows 6. Otherwise the gain on screen would act on a socket that is not yet in
    // use.
    EXPECT_EQ(mPAFL->GetExtIpSocketProxy(), Socket(C::VODAZUV_INPUT_SOCKET_SELECTION, 2));
    // Cancel puts the patched socket back on screen.
    mPAFL->ExtIpCancelPressed();
    Settle();
    EXPECT_EQ(mPAFL->GetExtIpSocketDriver()->GetSelectedData(), 2);
    EXPECT_FALSE(mPAFL->GetExtIpCancelButton()->isEnabled());

    // A patch to a socket that cannot have a preamp takes every preamp
    // link away.
    ChooseExtIp(C::SURFACE_USB_SELECTION, 0);
    mPAFL->ExtIpApplyPressed();
    Settle();
    EXPECT_TRUE(Until([&] { return PreampLinks() == 0 && Links(*mRackSafe, safe) == 0; }));
    EXPECT_TRUE(ContainersShown(mPAFL->GetExtIpPreampContainers(), false));
}

TEST_P(PatchSourcePagesTest, PAFLNineHasNoExternalInput)
{
    {
        cSyscallPollLocker lock;
        // The number counts from zero, so 8 is the ninth bus. It is set before the page is made,
        // so that the page comes up on that bus.
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetPAFLNumber(8);
    }
    MakePAFL();
    // Asserted rather than expected, as the checks below have no meaning if the page came up on
    // another bus.
    ASSERT_EQ(mPAFL->GetAppliedPAFLNumber(), 8);
    EXPECT_FALSE(mPAFL->GetExtIpPanel()->isVisibleTo(mPAFL.get()));
    EXPECT_FALSE(mPAFL->GetExtIpPreampPanel()->isVisibleTo(mPAFL.get()));
    EXPECT_FALSE(mPAFL->AreExtIpLinksMade());
    // All buses are checked, not just one, so a page that fell back to some other bus's attenuator
    // or meter would be noticed.
    for (const auto &attenuator : mAttenuators)
        EXPECT_EQ(Links(*attenuator, DigitalAttenuatorProtocol::P_MUTE), 0);
    for (int pafl = 0; pafl < 8; ++pafl)
        EXPECT_EQ(Links(*mRepeater, UWORD(0x1CBA + pafl)), 0);
    EXPECT_EQ(PreampLinks(), 0);
    {
        cSyscallPollLocker lock;
        // The discovery object is reached through a shared instance that TearDown does not reset,
        // so the bus number is put back here for the tests that follow.
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetPAFLNumber(0);
    }
}

TEST_P(PatchSourcePagesTest, TheExternalInputShowsAChosenMixsName)
{
    using F = cPAFLForm;
    MakePAFL();
    // Apply is never pressed in this test: the name follows the edited choice, not the committed
    // patch. Value 1 is the second mono group, the same index as in the key used to look up the
    // expected name.
    ChooseExtIp(F::MONO_GROUP_OUT_SELECTION, 1);
    const QString name = cTouchScreenModel::Holder()->GetUINameColourManager()->GetName(
        sChannelStripKey{MONO_GROUP_CHANNEL, 1});
    EXPECT_EQ(mPAFL->GetExtIpChannelName()->GetText(), name);
    EXPECT_FALSE(mPAFL->GetExtIpNameCross()->isVisibleTo(mPAFL->GetExtIpPanel()));
    // Mono group 3 does not exist in this configuration.
    ChooseExtIp(F::MONO_GROUP_OUT_SELECTION, 2);
    EXPECT_EQ(mPAFL->GetExtIpChannelName()->GetText(), "Unavailable");
    EXPECT_TRUE(mPAFL->GetExtIpNameCross()->isVisibleTo(mPAFL->GetExtIpPanel()));
}

TEST_P(PatchSourcePagesTest, TheTalkbackPageQueuesItsStaticLinks)
{
    namespace TS = TalkbackSourceFormProtocol;
    MakeTalkback();
    EXPECT_TRUE(Until([&] { return Links(*mTalkbackSettings, TalkbackSettingsProtocol::P_LATCHING) == 1; }));
    EXPECT_TRUE(Until([&] { return Links(*mMonitor, MonitorMixerProtocol::P_DIM_ON_TALKBACK) == 1; }));
    EXPECT_TRUE(Until([&] { return Links(*mTrim, PARAMETER_BASE) == 1; }));
    // The switch and the graph follow the bypass, the field and the graph
    // the frequency.
    EXPECT_TRUE(Until([&] { return Links(*mHPF, TS::P_HPF_BYPASS) == 2; }));
    EXPECT_TRUE(Until([&] { return Links(*mHPF, TS::P_HPF_FREQUENCY) == 2; }));
    EXPECT_TRUE(Until([&] { return Links(*mRepeater, 0x1C92) == 1; }));
    // Peers find every driver under the screen's prefix.
    for (const char *name : {TS::LATCHING_NAME, TS::DIM_PAFL_NAME, TS::TRIM_NAME, TS::HPF_IN_NAME,
                             TS::HPF_FREQUENCY_NAME, TS::HPF_GRAPH_NAME, TS::METER_NAME, TS::SOURCE_NAME})
    {
        // Objects of a page are registered under a name made of the screen type's prefix and the
        // plain name. Looking up the plain name alone would not test what peers use.
        const sNetObjectName prefixed = cControlData::ApplyPrefix(mTalkback->GetTouchScreenType(), name);
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName(prefixed), nullptr) << static_cast<const char *>(prefixed);
    }
    EXPECT_EQ(mTalkback->objectName(), "TalkbackSourceSelectForm");
    EXPECT_EQ(mTalkback->GetHelpName(), "TalkbackSourceSelect");
    // This list holds the shared rows and nothing more, whereas the PAFL page's list also offers
    // mix outputs such as stereo auxes and matrices.
    EXPECT_EQ(mTalkback->GetSourceSelect()->Count(), cPatchSourceChoice::NUMBER_OF_SHARED_ROWS);
    EXPECT_FALSE(mTalkback->GetCancelButton()->isEnabled());
    EXPECT_FALSE(mTalkback->GetApplyButton()->isEnabled());
}

TEST_P(PatchSourcePagesTest, TalkbackApplyPatchesTheInputAndMovesThePreamp)
{
    using C = cPatchSourceChoice;
    MakeTalkback();
    EXPECT_EQ(PreampLinks(), 0);
    ChooseTalkback(C::VODAZUV_INPUT_SOCKET_SELECTION, 2);
    EXPECT_TRUE(mTalkback->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mTalkback->GetCancelButton()->isEnabled());
    mTalkback->ApplyPressed();
    Settle();
    cSocketProxy *socket = Socket(C::VODAZUV_INPUT_SOCKET_SELECTION, 2);
    // Compares the send point objects themselves, so the input must be patched to exactly this
    // socket and not merely to one with a matching number.
    EXPECT_EQ(mTalkback->GetReceivePoint()->GetSendPoint(), socket->GetRealSocket()->GetSendPoint());
    EXPECT_TRUE(Until([&] { return PreampLinks() == 4; }));
    EXPECT_EQ(mTalkback->GetSocketProxy(), socket);
    EXPECT_TRUE(ContainersShown(mTalkback->GetPreampContainers(), true));
    EXPECT_FALSE(mTalkback->GetCancelButton()->isEnabled());
    const UWORD safe = socket->GetRealSocket()->GetSceneSafeParam();
    EXPECT_TRUE(Until([&] { return Links(*mRackSafe, safe) == 1; }));

    // An edit leaves the links; Cancel restores list and field.
    ChooseTalkback(C::SURFACE_STROND_SELECTION, 0);
    // The preamp links still sit on the rack socket, since only the list and the field have
    // changed so far.
    EXPECT_EQ(PreampLinks(), 4);
    EXPECT_TRUE(mTalkback->GetCancelButton()->isEnabled());
    mTalkback->CancelPressed();
    Settle();
    // Cancel has to restore the row as well as the value, because the edit moved both and the
    // value alone would point into the wrong list.
    EXPECT_EQ(mTalkback->GetSourceSelect()->CurrentIndex(), C::VODAZUV_INPUT_SOCKET_SELECTION);
    EXPECT_EQ(mTalkback->GetSocketDriver()->GetSelectedData(), 2);
    EXPECT_FALSE(mTalkback->GetCancelButton()->isEnabled());

    // Unassigned hides the socket frame and drops the links once applied.
    ChooseTalkback(C::UNASSIGN_SELECTION, 0);
    // The frame disappears with the edit itself, before Apply, since an unassigned source has no
    // socket to choose. The preamp links last until the patch really changes.
    EXPECT_FALSE(mTalkback->GetSocketFrame()->isVisibleTo(mTalkback.get()));
    mTalkback->ApplyPressed();
    Settle();
    EXPECT_TRUE(Until([&] { return PreampLinks() == 0 && Links(*mRackSafe, safe) == 0; }));
    EXPECT_TRUE(ContainersShown(mTalkback->GetPreampContainers(), false));
}

TEST_P(PatchSourcePagesTest, TheLinkModeGreysBothPagesRows)
{
    // The rack reports its link on I/O port 2 before the pages come.
    cUIManagerHolder *holder = cTouchScreenModel::Holder();
    holder->SetSocketProxyManager(nullptr);
    // The new manager is constructed before reset destroys the old one, so for a moment both exist
    // on the same socket manager. The holder is emptied beforehand so that it never points at the
    // destroyed one, and the pages are made only after the swap so that they meet the new link
    // mode.
    mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_VODAZUV_IO_PORT_B));
    holder->SetSocketProxyManager(mProxies.get());
    Settle();
    MakePAFL();
    MakeTalkback();
    const auto active = [](cListSelectionWidget *list, int row) {
        return !list->GetUserControl()->IsItemInactive(row);
    };
    for (int row = 0; row < cPatchSourceChoice::NUMBER_OF_SHARED_ROWS; ++row)
    {
        // Row 10 is the one greyed for this port; the other four are greyed for any of the three
        // I/O ports.
        const bool expected = !(row == 10 || row == 4 || row == 5 || row == 6 || row == 13);
        EXPECT_EQ(active(mTalkback->GetSourceSelect(), row), expected) << row;
        EXPECT_EQ(active(mPAFL->GetExtIpSourceSelect(), row), expected) << row;
    }
    // The mix rows that only the PAFL page offers do not depend on the link mode and stay
    // selectable.
    EXPECT_TRUE(active(mPAFL->GetExtIpSourceSelect(), cPAFLForm::STEREO_MATRIX_OUT_SELECTION));
}

TEST_P(PatchSourcePagesTest, BothPagesShowTheirPanelsWithEveryTextFitting)
{
    MakePAFL();
    MakeTalkback();
    const double factor = GetParam();
    EXPECT_EQ(mPAFL->GetExtIpPanel()->GetTitle(), "Ext Ip To PAFL Source");
    // The talkback page's four panels, left to right and top to bottom.
    QStringList titles;
    // Direct children only, so a panel nested inside another would not add a title. Qt returns
    // children in their stacking order, which is the order of creation unless something restacks
    // them, so creating the panels in another order would change this list.
    for (const cStyledPanel *panel : mTalkback->findChildren<cStyledPanel *>(QString(), Qt::FindDirectChildrenOnly))
        titles << panel->GetTitle();
    EXPECT_EQ(titles, QStringList({"Source Select", "Talkback Source Preamp", "HPF", "General"}));
    // Sizes are given unscaled and rounded after scaling: at 1.5 the page measures 1155 by 753.
    EXPECT_EQ(mTalkback->size(), QSize(qRound(770 * factor), qRound(502 * factor)));
    EXPECT_EQ(mPAFL->GetExtIpPanel()->geometry(),
              QRect(qRound(270 * factor), qRound(10 * factor), qRound(250 * factor), qRound(240 * factor)));
    EXPECT_EQ(mTalkback->GetSourceSelect()->GetUserControl()->objectName(), "SocketTypeSelect");
    EXPECT_EQ(mPAFL->GetExtIpSourceSelect()->GetUserControl()->objectName(), "SocketTypeSelect");
    EXPECT_EQ(mPAFL->GetExtIpSourceSelect()->GetUserControl()->GetItemDescriptionAtIndex(
                  cPAFLForm::STEREO_AUX_OUT_SELECTION),
              "Stereo Aux");
    for (QWidget *page : {static_cast<QWidget *>(mPAFL.get()), static_cast<QWidget *>(mTalkback.get())})
    {
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(page, page->objectName());
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }
    // A few pixels: the pages draw their panels.
    const QImage image = mTalkback->grab().toImage();
    // Both points lie at the same height, at 1.5 at x 300 and 578 with y 45. A page that painted
    // nothing would show one colour at both.
    EXPECT_NE(image.pixelColor(qRound(200 * factor), qRound(30 * factor)),
              image.pixelColor(qRound(385 * factor), qRound(30 * factor)));
}
