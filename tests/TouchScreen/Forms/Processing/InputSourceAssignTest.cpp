// The input source panels and their window offscreen on a real patch model
// (send and receive points, channels, sockets and their proxies): what a
// patch reads back as, the dirty test under the link topology, apply,
// cancel and a patch made elsewhere, the source buttons, and the window's
// opening, buttons and unsaved-changes message.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"

#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using cPanel = cInputSourceAssignPanel;

// Inputs 1/2 form a stereo pair; two PAFL buses.
sRackConfiguration TestRack()
{
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 2);
    rack.mStereoInputPairs[0] = 1;
    return rack;
}

// Tests the source panels and their window on managers wired together as one patch model. SetUp()
// builds the managers from the points upwards and enters the point, socket and proxy managers in
// the shared holder; TearDown() undoes this in reverse. A test sets the model with Patch() and
// ActiveSources(), makes a choice in a panel with Choose() or through the panel's own controls,
// and reads the result from the panel or back from the channel. Changes cross between the dispatch
// and GUI threads, so these helpers end in Settle() before anything is checked.
class InputSourceAssignTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const sRackConfiguration rack = TestRack();
        // The lambda holds its own copy of the configuration, so the reader stays valid after
        // SetUp() returns. The reader is static state, which is why TearDown() replaces it with an
        // empty one.
        sRackConfiguration::SetReader([rack] { return rack; });
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        // The number lists of the channel types.
        cProjectUIUtility::Init();
        // The factory hands back an empty pointer, so the sockets made below get no switch driver
        // from it.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            // The lock covers just the creation of the two net objects and ends with this block.
            // TearDown() takes it again to destroy them, and ActiveSources() to call one directly.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>("Test Send Receive Point Manager");
            mActive.reset(new cActiveInputChannelManager("Test Active Input Channel Manager"));
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetAudioSendReceivePointManager(mPoints.get());
        sInputConfigurationSettings pairs;
        // Has to agree with the stereo pair that TestRack() sets, since the channel manager takes
        // its pairs from here and not from the rack configuration.
        pairs.mStereo[0] = 1;
        // The channels are given plain pointers to the point and active source managers, so both
        // must outlive mChannels.
        mChannels.reset(new cChannelManager(rack.mMixerConfiguration, pairs, holder->GetUINameColourManager(),
                                            mPoints.get(), mActive.get()));
        mSockets.reset(new cSocketManager);
        // The link topology starts on I/O port B, and the test of disabled sources relies on that.
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_VODAZUV_IO_PORT_B));
        holder->SetSocketManager(mSockets.get());
        holder->SetSocketProxyManager(mProxies.get());
        QCoreApplication::processEvents();
        mForm = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 790, 600);
        // The window acts on outside changes only while it is on screen.
        mForm->show();
    }
    void TearDown() override
    {
        // The window and the panel were built on mForm. A Qt parent deletes the children it still
        // has, so the two unique pointers have to let go before the form does, or the same widget
        // would be deleted twice.
        mPopup.reset();
        mPanel.reset();
        mForm.reset();
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        // The holder's pointers are cleared before the managers behind them are destroyed, so
        // nothing can fetch a dead manager through the holder.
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
        cSocketSwitchDriver::SetFactory({});
        cProjectUIUtility::CleanUp();
        mModel.reset();
        sRackConfiguration::SetReader({});
    }
    // Numbers count from zero: Input(4) is the channel the window titles "Input 5", and Input(0)
    // and Input(1) are the two halves of the stereo pair.
    cChannel *Input(int number) const { return mChannels->GetAllInputChannels()[number]; }
    // The number control takes a new value through its driver on the
    // dispatch thread, and reports it back on the GUI thread.
    static void Settle()
    {
        // One round carries a value to the dispatch thread and its report back to the GUI. The
        // further rounds let through what that report sets off in turn. A failed assertion here
        // leaves Settle() but not the test that called it.
        for (int round = 0; round < 3; ++round)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    void MakePanel(eActiveInputSource source, cChannel *channel)
    {
        // The new panel is complete before the assignment destroys the previous one, so a test may
        // call this repeatedly.
        mPanel = std::make_unique<cPanel>(source, mForm.get(), nullptr);
        mPanel->ConnectSignals();
        mPanel->ChangeChannel(channel);
        // Drops whatever the controls hold and takes up the channel's patch, so the panel starts
        // without a pending choice.
        mPanel->CancelPressed();
        Settle();
    }
    void Patch(int input, int type, int number, int target = TARGET_INPUT_SOURCE_A)
    {
        // Goes straight to the point manager and past the panel, so with a panel open this also
        // serves as a patch made elsewhere.
        mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetType(target), UWORD(input), eAudioSourceType(type),
                                                  UWORD(number));
        Settle();
    }
    // Every input's active source, as the rack's mapper reports them.
    void ActiveSources(eActiveInputSource source)
    {
        cJTNetMessage message(cActiveInputChannelManager::NUMBER_OF_INPUT_CHANNELS);
        message.mMethod = 0x1000;
        // One byte per input channel, all set to the same source, so a test needn't care which
        // channel it looks at.
        message.SetLength(cActiveInputChannelManager::NUMBER_OF_INPUT_CHANNELS);
        for (int i = 0; i < cActiveInputChannelManager::NUMBER_OF_INPUT_CHANNELS; ++i)
            message.SetDataBufferUBYTE(UBYTE(source), i);
        {
            // The lock ends with this block, before Settle() has to let the dispatch thread work.
            cSyscallPollLocker lock;
            mActive->ActiveInputChannelSources(message);
        }
        Settle();
    }
    void Choose(int index, UWORD number)
    {
        // The entry goes first because the number counts within it: 1 means the second mono group
        // under one entry and the second stereo group under another. Works on mPanel, so tests of
        // the window set its panels' controls themselves.
        mPanel->GetSourceSelect()->SetCurrentIndex(index);
        Settle();
        mPanel->GetNumberDriver()->SetSelectedData(number);
        Settle();
    }

    // Declared in build order, so the members would also be destroyed in the order TearDown()
    // uses. TearDown() is still needed for the lock and for clearing the holder.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    std::unique_ptr<cPlainForm> mForm;
    std::unique_ptr<cPanel> mPanel;
    std::unique_ptr<cInputSourceAssignPopup> mPopup;
};

TEST_F(InputSourceAssignTest, APanelHasItsButtonListsAndNumberField)
{
    MakePanel(ACTIVE_INPUT_SOURCE_D, Input(4));
    EXPECT_EQ(mPanel->size(), QSize(470, 95));
    EXPECT_EQ(mPanel->GetSourceButton()->objectName(), "InputSourceButton");
    EXPECT_EQ(mPanel->GetSourceButton()->GetLabelText(), "D");
    EXPECT_EQ(mPanel->GetSourceButton()->geometry(), QRect(15, 30, 45, 35));
    EXPECT_EQ(mPanel->GetMonoSourceSelect()->objectName(), "SourceSelectMono");
    EXPECT_EQ(mPanel->GetStereoSourceSelect()->objectName(), "SourceSelectStereo");
    EXPECT_EQ(mPanel->GetMonoSourceSelect()->Count(), cPanel::NUMBER_OF_SELECTIONS);
    EXPECT_EQ(mPanel->GetNumberControl()->objectName(), "SocketField");
    EXPECT_EQ(mPanel->GetNumberControl()->geometry(), QRect(310, 30, 80, 40));
    EXPECT_EQ(mPanel->GetPAFLWarning()->GetText(), "Do NOT PAFL this Channel!");
    // The two lists differ only at the main entry.
    for (int index = 0; index < cPanel::NUMBER_OF_SELECTIONS; ++index)
    {
        // Both lists share their indexes, so an entry can be compared across them by index alone.
        if (index == cPanel::MC_MAIN_OUT_SELECTION)
            EXPECT_NE(cPanel::SelectionText(index, false), cPanel::SelectionText(index, true));
        else
            EXPECT_EQ(cPanel::SelectionText(index, false), cPanel::SelectionText(index, true)) << index;
    }
    EXPECT_EQ(cPanel::SelectionText(cPanel::SC_STEREO_MAIN_OUT_SELECTION, true), "Stereo Main");
    EXPECT_EQ(cPanel::SelectionText(cPanel::MC_PAFL_OUT_SELECTION, false), "PAFL");
    EXPECT_EQ(cPanel::SelectionText(cPanel::VODAZUV_IO_PORT_B_SELECTION, false), "VodAzuv I/O Port 2");
    // A mono channel uses the mono list.
    EXPECT_TRUE(mPanel->GetMonoSourceSelect()->isVisibleTo(mPanel.get()));
    EXPECT_FALSE(mPanel->GetStereoSourceSelect()->isVisibleTo(mPanel.get()));
}

TEST_F(InputSourceAssignTest, ThePatchReadsBackAsItsEntryAndNumber)
{
    struct sCase
    {
        const char *mWhat;
        int mInput;
        int mType, mNumber;
        // The number is the one the panel holds, counted from zero. A stereo channel picks whole
        // pairs, so stereo aux source 2 shows as 2 / 2 = 1; a mono channel picks one half, so
        // source 3 stays 3.
        int mSelection, mShownNumber;
    };
    const sCase cases[] = {
        {"rack input 6", 4, SOURCE_STAGEBOX_INPUT, 5, cPanel::VODAZUV_INPUT_SOCKET_SELECTION, 5},
        {"mono: right half of stereo aux 2", 4, SOURCE_STEREO_AUX, 3, cPanel::MC_STEREO_AUX_OUT_SELECTION, 3},
        {"stereo: stereo aux 2", 0, SOURCE_STEREO_AUX, 2, cPanel::SC_STEREO_AUX_OUT_SELECTION, 1},
        {"mono group 2", 4, SOURCE_MONO_GROUP, 1, cPanel::MC_MONO_GROUP_OUT_SELECTION, 1},
        {"the signal generator", 4, SOURCE_SIGNAL_GENERATOR, 0, cPanel::SIG_GEN_SELECTION, 0},
        {"the monitor's signal generator", 4, SOURCE_MONITOR, 9, cPanel::SIG_GEN_SELECTION, 0},
        {"another monitor send", 4, SOURCE_MONITOR, 3, cPanel::UNASSIGN_SELECTION, 0},
        {"nothing", 4, SOURCE_MUTED_CHANNEL, 0, cPanel::UNASSIGN_SELECTION, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Patch(c.mInput, c.mType, c.mNumber);
        // The panel is made after the patch, so this checks what it reads on taking over a
        // channel, not how it follows a change.
        MakePanel(ACTIVE_INPUT_SOURCE_A, Input(c.mInput));
        // The settings are worked out from the patch, while the two checks after them read the
        // controls. Both have to agree, or the panel would show something other than the patch.
        const cPanel::sSourceSettings settings = mPanel->CalculateCurrentSourceSettings();
        EXPECT_EQ(int(settings.mSelection), c.mSelection);
        EXPECT_EQ(int(settings.mNumber), c.mShownNumber);
        EXPECT_EQ(mPanel->GetSourceSelectWidgetCurrentIndex(), c.mSelection);
        EXPECT_EQ(int(mPanel->GetSelectedNumber()), c.mShownNumber);
        // Holds for the other monitor send too: it reads as unassigned, yet opening the panel on
        // it must not count as a pending change.
        EXPECT_FALSE(mPanel->IsDirty());
        EXPECT_FALSE(mPanel->IsApplicable());
    }
    // The signal generator hides the number field.
    Patch(4, SOURCE_SIGNAL_GENERATOR, 0);
    MakePanel(ACTIVE_INPUT_SOURCE_A, Input(4));
    EXPECT_FALSE(mPanel->GetNumberControl()->isVisibleTo(mPanel.get()));
}

// A socket source the list has no entry for, as a virtual sound check
// port's, and one without its proxy: the four source panels name the
// location, or -1; the preamp and external input pages write the bare line
// for the first and nothing for the second.
TEST_F(InputSourceAssignTest, ASocketTheListLacksIsNamedByTheSourcePanelsAndBareByThePages)
{
    cAudioSendPoint *unlisted = nullptr;
    int unlistedLocation = -1;
    // The break below leaves only the inner loop; the test for a null pointer in this condition
    // ends the outer one.
    for (int location = 0; location <= cSocket::LOC_VIRTUAL_SOUND_CHECK && unlisted == nullptr; ++location)
        for (cSocket *socket : mSockets->GetInputSockets(cSocket::eSocketLocation(location)))
        {
            cAudioSendPoint *point = socket->GetSendPoint();
            cSocketProxy *proxy = mProxies->GetProxyForSocket(socket);
            // Passes over sockets without a send point or a proxy, and points whose parent is
            // something other than this very socket. The cast to QObject gives both pointers a
            // common type to compare.
            if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET ||
                dynamic_cast<QObject *>(point->GetParent()) != socket || proxy == nullptr)
                continue;
            // Taken from the proxy's key and not from the loop variable, since the trace expected
            // below has to name this location.
            const int at = proxy->GetProxyKey().mLocation;
            if (at == cSocket::LOC_VIRTUAL_SOUND_CHECK || at == cSocket::LOC_VODAZUV_VJ ||
                at == cSocket::LOC_SURFACE_HEADPHONES)
            {
                unlisted = point;
                unlistedLocation = at;
                break;
            }
        }
    ASSERT_NE(unlisted, nullptr) << "the model has a socket no entry lists";
    // A rack socket, asked of the panel while no proxies are there.
    cSocket *rack = mSockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).value(3);
    ASSERT_NE(rack, nullptr);
    cAudioSendPoint *noProxy = rack->GetSendPoint();
    ASSERT_NE(noProxy, nullptr);
    ASSERT_EQ(dynamic_cast<QObject *>(noProxy->GetParent()), rack);

    struct sPanel
    {
        const char *mWhat;
        // Chooses the constructor: a page's panel is not tied to one of the sources A to D. The
        // second flag counts only when this one is set.
        bool mPage;
        bool mInputChannelPage;
    };
    for (const sPanel &p : {sPanel{"source panel", false, false}, sPanel{"preamp page", true, true},
                            sPanel{"external input page", true, false}})
    {
        SCOPED_TRACE(p.mWhat);
        if (p.mPage)
            mPanel = std::make_unique<cPanel>(mForm.get(), nullptr, p.mInputChannelPage);
        else
            mPanel = std::make_unique<cPanel>(ACTIVE_INPUT_SOURCE_A, mForm.get(), nullptr);
        mPanel->ConnectSignals();
        mPanel->ChangeChannel(Input(4));
        Settle();
        {
            // The collector lives in this block, so the counts cover the one call inside it. The
            // point is passed in directly, which leaves the channel's patch untouched.
            cTraceCollector traces;
            EXPECT_EQ(int(mPanel->CalculateSourceSettings(unlisted).mSelection), int(cPanel::INVALID_SELECTION));
            EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Socket Type")), 1);
            // The line above counts the common beginning and finds it once for all three panels.
            // This one counts the text with its location, so a 0 here together with that 1 means
            // the page wrote the bare line.
            EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Socket Type: %1").arg(unlistedLocation)), p.mPage ? 0 : 1);
        }
        // Only the holder's pointer is taken away; mProxies keeps the manager alive, and it is put
        // back before the next panel is built. Meanwhile no proxy can be found for the rack
        // socket.
        cTouchScreenModel::Holder()->SetSocketProxyManager(nullptr);
        {
            cTraceCollector traces;
            EXPECT_EQ(int(mPanel->CalculateSourceSettings(noProxy).mSelection), int(cPanel::INVALID_SELECTION));
            EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Socket Type: -1")), p.mPage ? 0 : 1);
            EXPECT_EQ(traces.Count(QStringLiteral("ERROR")), p.mPage ? 0 : 1);
        }
        cTouchScreenModel::Holder()->SetSocketProxyManager(mProxies.get());
    }
    mPanel.reset();
}

TEST_F(InputSourceAssignTest, ASourceTheLinkTopologyDisablesIsDirtyButNotApplicable)
{
    Patch(4, SOURCE_STAGEBOX_INPUT, 4);
    MakePanel(ACTIVE_INPUT_SOURCE_A, Input(4));
    EXPECT_TRUE(mPanel->GetSourceButton()->isEnabled());
    // Port B carries the link in the topology SetUp() chose, so it can't serve as a source. The
    // choice still differs from the patch, which makes it dirty, but it can't be applied.
    Choose(cPanel::VODAZUV_IO_PORT_B_SELECTION, 0);
    EXPECT_TRUE(mPanel->IsDirty());
    EXPECT_FALSE(mPanel->IsApplicable());
    EXPECT_FALSE(mPanel->GetSourceButton()->isEnabled());
    // The function takes the topology as an argument, so other links can be checked without
    // changing the proxies. The lists are compared in order, not as sets.
    EXPECT_EQ(cPanel::GetDisabledSelections(ZORVANE_VODAZUV_IO_PORT_B),
              (QList<UBYTE>{10, 4, 5, 6, 14}));
    EXPECT_EQ(cPanel::GetDisabledSelections(ZORVANE_VODAZUV_MAIN), QList<UBYTE>{14});
    EXPECT_TRUE(cPanel::GetDisabledSelections(ZORVANE_SURFACE_1).isEmpty());
}

TEST_F(InputSourceAssignTest, AChoiceIsAppliedAndAPatchMadeElsewhereDiscardsAPendingOne)
{
    Patch(4, SOURCE_STAGEBOX_INPUT, 4);
    MakePanel(ACTIVE_INPUT_SOURCE_A, Input(4));
    Choose(cPanel::MC_MONO_GROUP_OUT_SELECTION, 1);
    EXPECT_TRUE(mPanel->IsDirty());
    ASSERT_TRUE(mPanel->IsApplicable());
    mPanel->ApplyPressed();
    // The patch reaches the channel by way of the point manager, so the panel is clean again only
    // once the change has come back.
    Settle();
    cAudioSendPoint *patched = Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A);
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->GetSourceType(), SOURCE_MONO_GROUP);
    EXPECT_EQ(patched->GetSourceNumber(), 1);
    EXPECT_FALSE(mPanel->IsDirty());

    // A pending choice goes when the patch changes elsewhere.
    Choose(cPanel::MC_MONO_AUX_OUT_SELECTION, 0);
    EXPECT_TRUE(mPanel->IsDirty());
    // Same input and same source as the panel, so the pending mono aux is dropped and the panel
    // moves to the new socket, number 7.
    Patch(4, SOURCE_STAGEBOX_INPUT, 7);
    EXPECT_FALSE(mPanel->IsDirty());
    EXPECT_EQ(mPanel->GetSourceSelectWidgetCurrentIndex(), cPanel::VODAZUV_INPUT_SOCKET_SELECTION);
    EXPECT_EQ(mPanel->GetSelectedNumber(), 7);
}

TEST_F(InputSourceAssignTest, AStereoChannelPatchesBothHalves)
{
    Patch(0, SOURCE_STAGEBOX_INPUT, 0);
    MakePanel(ACTIVE_INPUT_SOURCE_A, Input(0));
    EXPECT_TRUE(mPanel->GetStereoSourceSelect()->isVisibleTo(mPanel.get()));
    // Stereo entry 1 stands for sources 1 * 2 = 2 and 2 + 1 = 3. The left half goes to input 0 and
    // the right half to input 1, although the panel was given just input 0.
    Choose(cPanel::SC_STEREO_GROUP_OUT_SELECTION, 1);
    ASSERT_TRUE(mPanel->IsApplicable());
    mPanel->ApplyPressed();
    Settle();
    EXPECT_EQ(Input(0)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A)->GetSourceNumber(), 2);
    EXPECT_EQ(Input(1)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A)->GetSourceNumber(), 3);
    EXPECT_FALSE(mPanel->IsDirty());
}

TEST_F(InputSourceAssignTest, APAFLBusBeyondTheConfigurationReadsUnavailable)
{
    MakePanel(ACTIVE_INPUT_SOURCE_A, Input(4));
    // Two numbers belong to one bus, so the bus is number / 2, counted from zero: 2 gives bus 1,
    // the last of the two, and 9 gives bus 4, which the configuration doesn't have.
    Choose(cPanel::MC_PAFL_OUT_SELECTION, 2); // bus 1 of 2
    EXPECT_TRUE(mPanel->GetPAFLWarning()->isVisibleTo(mPanel.get()));
    EXPECT_FALSE(mPanel->GetCross()->isVisibleTo(mPanel.get()));
    Choose(cPanel::MC_PAFL_OUT_SELECTION, 9); // bus 4
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Unavailable");
    EXPECT_TRUE(mPanel->GetCross()->isVisibleTo(mPanel.get()));
}

// A rename of the followed bus refreshes the whole name display: the cross
// follows whether the bus is in the configuration at the time of the rename.
TEST_F(InputSourceAssignTest, ARenameOfTheFollowedBusShowsOrHidesTheCross)
{
    const sRackConfiguration full = TestRack();
    sRackConfiguration lacking = full;
    // Differs from TestRack() in the first argument alone, 1 in place of 2, so the second mono
    // group, index 1, falls outside the configuration.
    lacking.mMixerConfiguration = MakeMixerConfiguration(1, 2, 2, 2, 2, 2, 1, true, 1, 1, 2);
    cUINameColourManager *names = cTouchScreenModel::Holder()->GetUINameColourManager();
    Patch(4, SOURCE_MONO_GROUP, 1);
    sRackConfiguration::SetReader([lacking] { return lacking; });
    MakePanel(ACTIVE_INPUT_SOURCE_A, Input(4));
    // A patch to a bus that is not configured is still the channel's patch: the panel shows it as
    // unavailable and counts nothing as pending.
    ASSERT_FALSE(mPanel->IsDirty());
    ASSERT_EQ(mPanel->GetChannelName()->GetText(), "Unavailable");
    ASSERT_TRUE(mPanel->GetCross()->isVisibleTo(mPanel.get()));

    // Swapping the reader notifies nobody. The rename that follows is what makes the panel look at
    // the configuration again.
    sRackConfiguration::SetReader([full] { return full; });
    names->SetName({MONO_GROUP_CHANNEL, 1}, QStringLiteral("Keys"));
    Settle();
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Keys");
    EXPECT_FALSE(mPanel->GetCross()->isVisibleTo(mPanel.get()));

    sRackConfiguration::SetReader([lacking] { return lacking; });
    names->SetName({MONO_GROUP_CHANNEL, 1}, QStringLiteral("Pads"));
    Settle();
    // The bus has a new name here, but being outside the configuration takes precedence over it.
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Unavailable");
    EXPECT_TRUE(mPanel->GetCross()->isVisibleTo(mPanel.get()));
}

TEST_F(InputSourceAssignTest, TheSourceButtonsFollowTheActiveSource)
{
    ActiveSources(ACTIVE_INPUT_SOURCE_NONE);
    std::vector<std::unique_ptr<cPanel>> panels;
    // The sources A to D have the values 1 to 4, so panels[0] is A and panels[2] is C.
    for (int s = 1; s <= 4; ++s)
    {
        panels.push_back(std::make_unique<cPanel>(eActiveInputSource(s), mForm.get(), nullptr));
        panels.back()->ConnectSignals();
        panels.back()->ChangeChannel(Input(4));
    }
    // With no alternative source active the channel runs on A, so that panel alone is left
    // unshaded. Once C is active, B loses its shade as well.
    EXPECT_FALSE(panels[0]->GetShade()->isVisibleTo(panels[0].get()));
    for (int p = 1; p < 4; ++p)
        EXPECT_TRUE(panels[size_t(p)]->GetShade()->isVisibleTo(panels[size_t(p)].get())) << p;

    ActiveSources(ACTIVE_INPUT_SOURCE_C);
    EXPECT_EQ(panels[2]->GetSourceButton()->GetState(), 1);
    EXPECT_EQ(panels[0]->GetSourceButton()->GetState(), 0);
    EXPECT_FALSE(panels[1]->GetShade()->isVisibleTo(panels[1].get()));
    // Pressing the active source again leaves it on.
    panels[2]->GetSourceButton()->SetState(0);
    EXPECT_EQ(panels[2]->GetSourceButton()->GetState(), 1);
}

TEST_F(InputSourceAssignTest, TheWindowOpensOnlyWithAlternativeSourcesOn)
{
    mPopup = std::make_unique<cInputSourceAssignPopup>(mForm.get());
    EXPECT_EQ(mPopup->objectName(), "InputSourceAssignPopup");
    EXPECT_EQ(mPopup->GetWindow()->size(), QSize(550, 560));
    EXPECT_EQ(mPopup->GetApplyButton()->geometry(), QRect(155, 510, 100, 30));
    EXPECT_EQ(mPopup->GetPanel(3)->pos(), QPoint(40, 395));
    ActiveSources(ACTIVE_INPUT_SOURCE_NONE);
    mPopup->ChangeChannel(Input(4));
    EXPECT_EQ(mPopup->GetWindow()->GetTitle(),
              QStringLiteral("%1 - Input 5 Source Setup").arg(Input(4)->GetName()));
    // Show() does nothing while the channel's alternative sources are off, so the window stays
    // hidden without a message.
    mPopup->Show();
    EXPECT_FALSE(mPopup->isVisibleTo(mForm.get()));

    ActiveSources(ACTIVE_INPUT_SOURCE_A);
    mPopup->Show();
    EXPECT_TRUE(mPopup->isVisibleTo(mForm.get()));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());

    // Another channel's sources switched off change nothing; this one's close it.
    mPopup->InputABCDUpdate(7, false);
    EXPECT_TRUE(mPopup->isVisibleTo(mForm.get()));
    mPopup->InputABCDUpdate(4, false);
    EXPECT_FALSE(mPopup->isVisibleTo(mForm.get()));
}

TEST_F(InputSourceAssignTest, ClosingWithAPendingChoiceAsksAndDiscardRestoresAndCloses)
{
    Patch(4, SOURCE_STAGEBOX_INPUT, 4);
    // Needed for Show() to open the window at all.
    ActiveSources(ACTIVE_INPUT_SOURCE_A);
    mPopup = std::make_unique<cInputSourceAssignPopup>(mForm.get());
    mPopup->ChangeChannel(Input(4));
    mPopup->Show();
    int closed = 0;
    QObject::connect(mPopup.get(), &cInputSourceAssignPopup::Closed, [&] { ++closed; });

    // The pending choice is made in B, not in the active A: one changed panel is enough to enable
    // the window's buttons and to raise the question.
    cPanel *b = mPopup->GetPanel(1);
    b->GetSourceSelect()->SetCurrentIndex(cPanel::MC_MONO_GROUP_OUT_SELECTION);
    Settle();
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());

    // With a choice pending, Hide() only puts up the message; the window stays until the message
    // is answered.
    mPopup->Hide();
    ASSERT_NE(mPopup->GetMessage(), nullptr);
    EXPECT_EQ(mPopup->GetMessage()->objectName(), "ClosePopup");
    EXPECT_TRUE(mPopup->isVisibleTo(mForm.get()));
    // Cancel in the message keeps everything.
    mPopup->PopupResult(mPopup->GetMessage(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mPopup->isVisibleTo(mForm.get()));
    EXPECT_TRUE(b->IsDirty());
    // A second close attempt replaces the message.
    cPopupMessage *first = mPopup->GetMessage();
    mPopup->Hide();
    EXPECT_NE(mPopup->GetMessage(), first);

    // The negative answer is the discard: it restores B and closes the window, while the positive
    // one applies and no action keeps both as they are.
    mPopup->PopupResult(mPopup->GetMessage(), MESSAGE_RESULT_NEGATIVE);
    Settle();
    EXPECT_FALSE(b->IsDirty());
    EXPECT_FALSE(mPopup->isVisibleTo(mForm.get()));
    // Exactly one signal: the two attempts to hide and the cancelled message must not have
    // reported a close.
    EXPECT_EQ(closed, 1);
}

TEST_F(InputSourceAssignTest, ApplyInTheMessagePatchesAndClosesOnceTheChangeIsBack)
{
    Patch(4, SOURCE_STAGEBOX_INPUT, 4);
    ActiveSources(ACTIVE_INPUT_SOURCE_A);
    mPopup = std::make_unique<cInputSourceAssignPopup>(mForm.get());
    mPopup->ChangeChannel(Input(4));
    mPopup->Show();
    cPanel *a = mPopup->GetPanel(0);
    a->GetSourceSelect()->SetCurrentIndex(cPanel::MC_MONO_AUX_OUT_SELECTION);
    a->GetNumberDriver()->SetSelectedData(1);
    Settle();
    mPopup->Hide();
    mPopup->PopupResult(mPopup->GetMessage(), MESSAGE_RESULT_POSITIVE);
    // Applying sends the patch out, and the window goes once the change is back, so both are
    // checked after this.
    Settle();
    // Read from the channel and not from the window, which shows that the patch really reached the
    // model.
    cAudioSendPoint *patched = Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A);
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->GetSourceType(), SOURCE_MONO_AUX);
    EXPECT_EQ(patched->GetSourceNumber(), 1);
    EXPECT_FALSE(mPopup->isVisibleTo(mForm.get()));
}
} // namespace
