// The MIDI page rendered offscreen at factors 1 and 1.25 over the rack's own
// "MIDI Manager" and "MIDI MMC Mediator" on a running core, with the rack's
// discovery object giving the prefix and a recorder on the manager's channel
// and the mediator's machine control: the layout and its texts, that the
// rack hears a channel only on Apply, Cancel, a change made elsewhere, the
// channels refused, the transport's machine control, the permission, and a
// page built before the rack is known.
#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/UtilityPagesProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "RirizOdu/Core/MIDIMMCMediatorNetObj.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/Setup/SetupPageSteps.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MIDIFormTestDetail
{
namespace U = UtilityPagesProtocol;
namespace M = MIDIManagerProtocol;
using tBytes = std::vector<UBYTE>;

// The parameter links find the probe by this name, so the probe must be registered under the same
// one.
constexpr const char *RECORDER = "MIDI Page Test Recorder";
// The recorder's methods: the manager's channel, the mediator's machine
// control.
constexpr UWORD HEARS_CHANNEL = 0x1000;
// Differs from HEARS_CHANNEL so that one probe can take both links and Heard can still tell the
// messages apart.
constexpr UWORD HEARS_MMC = 0x1001;

// Objects of the page are registered under a name prefixed for the touch screen's type. Find needs
// this full name, not the bare one from the protocol.
std::string Screen(const char *name)
{
    return cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(), name).mName;
}

// Each test calls Build itself instead of relying on SetUp, because the starting channel, the
// known rack and the step before the page differ from test to test. The parameter is the scale
// factor.
class MIDIFormTest : public testing::TestWithParam<double>
{
protected:
    // Takes things down from the page inwards: the page first, then the recorder and the rack's
    // objects, and the model last, since the others were built on top of it.
    void TearDown() override
    {
        mHolder.reset();
        // Objects given to deleteLater would otherwise wait for an event loop. This destroys them
        // now, while the rack's objects and the model still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cSyscallPollLocker lock;
            mRecorder.reset();
            mMediator.reset();
            mManager.reset();
        }
        mImages.reset();
        // Build makes the model before it calls Init, so without a model there is nothing here to
        // clean up.
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
    }

    // The rack's manager on `channel` and its mediator, the recorder linked
    // to both, the rack known when `rackKnown`; then the page, shown.
    void Build(UBYTE channel = 0, bool rackKnown = true, const std::function<void()> &beforePage = {})
    {
        // The model comes first: the hook, the rack's objects and the page all need it running.
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        if (beforePage)
            beforePage();
        mImages = std::make_unique<cFormTestSwitchImages>();
        // The channel choices' table.
        cProjectUIUtility::Init();
        {
            // The lock covers making and linking the objects and ends with this block, before
            // Settle waits for their messages to be worked through.
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cStageBoxMIDIManager>(M::RACK_OBJECT_NAME);
            mMediator = MakeNetObject<cMIDIMMCMediatorNetObj>();
            mRecorder = std::make_unique<cProbe>(RECORDER, 2);
            // From here the recorder gets the manager's channel as HEARS_CHANNEL messages, which
            // is how the tests see what the rack was told.
            RequestParameterLink(M::RACK_OBJECT_NAME, M::P_MIDI_CHANNEL, RECORDER, HEARS_CHANNEL, false, false);
            RequestParameterLink(RackObjectNames::MIDI_MMC_MEDIATOR, M::MEDIATOR_P_MMC_OUT, RECORDER, HEARS_MMC,
                                 false, false);
            // Has to come before the page is built. Without it the page finds no rack and starts
            // on the first channel.
            if (rackKnown)
                cDiscovery::Instance()->Connect("", nullptr, false);
        }
        Settle();
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M::P_MIDI_CHANNEL, {channel}));
        Settle();
        // Drops the message of the starting channel, so that an empty Heard later means that the
        // page sent nothing.
        mRecorder->Clear();
        mForm = new cMIDIForm(FormTestControlData(), nullptr);
        mHolder = SetupPageSteps::Show(mForm);
    }

    static void Settle() { SetupPageSteps::Settle(); }
    // Handles events while it waits, so both GUI and core work can make the condition true. The
    // result is false if the time limit passes first.
    static bool Until(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitWithEvents(condition, WaitLimits::ConditionMs());
    }
    double S() const { return GetParam(); }
    QString Shown() const { return mForm->GetChannelWidget()->GetTextDisplay()->GetText(); }
    // Wants both buttons enabled, and Clean wants both disabled. With only one enabled neither is
    // true, so a test can't pass on a half-updated page.
    bool Dirty() const { return mForm->GetApplyButton()->isEnabled() && mForm->GetCancelButton()->isEnabled(); }
    bool Clean() const { return !mForm->GetApplyButton()->isEnabled() && !mForm->GetCancelButton()->isEnabled(); }
    // The control moved to `index`, as a turn of the user moves it.
    void Turn(UWORD index)
    {
        // The control's position runs from 0 to 1 over the choices, so the last index lands on 1.
        // With a limit of 12, index 2 would go to 2/11.
        mForm->GetChannelWidget()->SetCurrentPos(float(index) / float(U::MIDI_CHANNEL_LIMIT - 1));
        // The page hears of the move through a message, not within the call above, so the test
        // must wait for it before it looks at anything else.
        ASSERT_TRUE(Until([&] { return mForm->GetPendingChannel() == index; })) << "the page never heard " << index;
        Settle();
    }
    static void Click(cSwitchWidget *button) { SetupPageSteps::Click(button); }
    // Copies the payloads out under the lock, in the order received, so callers can compare them
    // after the lock is gone.
    std::vector<tBytes> Heard(UWORD method) const
    {
        std::vector<tBytes> heard;
        cSyscallPollLocker lock;
        for (const sReceived &received : mRecorder->ReceivedWithMethod(method))
            heard.push_back(received.mPayload);
        return heard;
    }
    // Asks the manager itself, so a test can tell what the rack holds from what the page shows.
    UBYTE RackChannel() const
    {
        cSyscallPollLocker lock;
        return mManager->GetBaseMIDIChannel();
    }
    static UWORD Find(const std::string &name)
    {
        // The lock spans both the lookup and the use of the object, so the pointer is not used
        // outside it. An unknown name gives INVALID_HANDLE.
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
        return object != nullptr ? object->GetHandle() : INVALID_HANDLE;
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    tNetObjectPtr<cStageBoxMIDIManager> mManager;
    tNetObjectPtr<cMIDIMMCMediatorNetObj> mMediator;
    std::unique_ptr<cProbe> mRecorder;
    std::unique_ptr<cFormHolder> mHolder;
    // Belongs to the holder and dangles once mHolder is reset.
    cMIDIForm *mForm = nullptr;
};

TEST_P(MIDIFormTest, LaysOutItsPanelsTransportAndChannelFieldAndPublishesItsObjects)
{
    Build();
    const double s = S();
    // Each of the four numbers is rounded by itself. At 1.25 the channel panel's 7, 253, 756, 242
    // become 9, 316, 945, 303.
    const auto scaled = [s](int x, int y, int w, int h) { return QRect(qRound(x * s), qRound(y * s), qRound(w * s), qRound(h * s)); };
    EXPECT_EQ(mForm->objectName(), QStringLiteral("MIDIForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("MIDI"));
    EXPECT_EQ(mForm->size(), scaled(0, 0, 780, 500).size());
    EXPECT_EQ(mForm->GetControlsPanel()->geometry(), scaled(7, 7, 756, 240));
    EXPECT_EQ(mForm->GetChannelPanel()->geometry(), scaled(7, 253, 756, 242));
    EXPECT_EQ(mForm->GetControlsPanel()->GetTitle(), QStringLiteral("MIDI Controls"));
    EXPECT_EQ(mForm->GetChannelField()->styleSheet(), QStringLiteral("background-color: rgb(230, 50, 255);"));
    EXPECT_EQ(mForm->GetChannelWidget()->size(), QSize(int(80 * s), int(40 * s)));

    // Left to right, record after its gap, each at least 58 x 44.
    const std::vector<cSwitchWidget *> row = {mForm->GetScrubBackwardButton(), mForm->GetScrubForwardButton(),
                                              mForm->GetStopButton(), mForm->GetPlayPauseButton(),
                                              mForm->GetRecordButton()};
    for (size_t i = 0; i < row.size(); ++i)
    {
        SCOPED_TRACE(row[i]->objectName().toStdString());
        EXPECT_TRUE(row[i]->isVisible());
        EXPECT_TRUE(row[i]->IsMomentary());
        EXPECT_GE(row[i]->width(), int(58 * s));
        EXPECT_GE(row[i]->height(), int(44 * s));
        if (i > 0)
            EXPECT_GT(row[i]->x(), row[i - 1]->x() + row[i - 1]->width());
    }
    // The gap before record is the wide one: at least 30 at factor 1, and 37 at 1.25 after the cut
    // to a whole number.
    EXPECT_GE(row[4]->x() - (row[3]->x() + row[3]->width()), int(30 * s));
    EXPECT_LT(mForm->GetApplyButton()->x(), mForm->GetCancelButton()->x());
    EXPECT_EQ(mForm->GetApplyButton()->GetLabel()->GetText(), QStringLiteral("Apply"));
    EXPECT_EQ(mForm->GetCancelButton()->GetLabel()->GetText(), QStringLiteral("Cancel"));
    // Channels count from 0 inside and from 1 on the screen, and a choice spans five: index 0 is 1
    // to 5, index 2 is 3 to 7.
    EXPECT_EQ(Shown(), QStringLiteral("1 to 5"));
    EXPECT_TRUE(Clean());

    // Play and pause are published under a name each, although they share one button on the page.
    for (const char *name : {U::MIDI_FORM_NAME, U::MIDI_CHANNEL_CONTROL_NAME, U::MIDI_BACKWARD_SWITCH_NAME,
                             U::MIDI_FORWARD_SWITCH_NAME, U::MIDI_STOP_SWITCH_NAME, U::MIDI_RECORD_SWITCH_NAME,
                             U::MIDI_PLAY_SWITCH_NAME, U::MIDI_PAUSE_SWITCH_NAME})
        EXPECT_NE(Find(Screen(name)), INVALID_HANDLE) << name;

    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, QStringLiteral("MIDI x%1").arg(s));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(MIDIFormTest, TheRackHearsAChannelOnlyOnApplyAndReportsItBack)
{
    Build(0);
    Turn(2);
    EXPECT_EQ(Shown(), QStringLiteral("3 to 7"));
    EXPECT_TRUE(Until([&] { return Dirty(); }));
    EXPECT_EQ(RackChannel(), 0);
    EXPECT_TRUE(Heard(HEARS_CHANNEL).empty()) << "the rack heard an edit";
    // Back to the first choice: clean again.
    Turn(0);
    // Clean depends on the pending channel being equal to the applied one, not on whether the
    // control was ever moved.
    EXPECT_TRUE(Until([&] { return Clean(); }));
    Turn(2);
    ASSERT_TRUE(Until([&] { return Dirty(); }));

    Click(mForm->GetApplyButton());
    ASSERT_TRUE(Until([&] { return RackChannel() == 2; }));
    // Exactly one message with the byte 2: neither the earlier turns to 2 and 0 nor a repeated
    // send may appear.
    EXPECT_TRUE(Until([&] { return Heard(HEARS_CHANNEL) == std::vector<tBytes>{{2}}; }));
    EXPECT_TRUE(Until([&] { return Clean(); }));
    EXPECT_EQ(mForm->GetAppliedChannel(), 2);
    EXPECT_EQ(Shown(), QStringLiteral("3 to 7"));
}

TEST_P(MIDIFormTest, CancelShowsTheAppliedChannelAndSendsNothing)
{
    Build(3);
    // The rack's channel reaches the page by message, so the test waits for index 3 to show before
    // it edits.
    ASSERT_TRUE(Until([&] { return Shown() == QStringLiteral("4 to 8"); }));
    Turn(7);
    ASSERT_TRUE(Until([&] { return Dirty(); }));
    Click(mForm->GetCancelButton());
    EXPECT_TRUE(Until([&] { return Shown() == QStringLiteral("4 to 8") && Clean(); }));
    // Cancel puts the pending value back as well as the text, so a later Apply can't send the
    // dropped 7.
    EXPECT_EQ(mForm->GetPendingChannel(), 3);
    EXPECT_TRUE(Heard(HEARS_CHANNEL).empty());
    EXPECT_EQ(RackChannel(), 3);
}

TEST_P(MIDIFormTest, AChannelSetElsewhereReplacesAPendingEdit)
{
    Build(0);
    Turn(4);
    ASSERT_TRUE(Until([&] { return Dirty(); }));
    // Goes straight to the manager, past the page, as a change from another place would. The page
    // must drop its pending 4 and take 9 for both values.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M::P_MIDI_CHANNEL, {9}));
    EXPECT_TRUE(Until([&] { return Shown() == QStringLiteral("10 to 14") && Clean(); }));
    EXPECT_EQ(mForm->GetPendingChannel(), 9);
    EXPECT_EQ(mForm->GetAppliedChannel(), 9);
}

TEST_P(MIDIFormTest, ChannelsOutOfRangeAndShortMessagesChangeNothing)
{
    Build(1);
    ASSERT_TRUE(Until([&] { return Shown() == QStringLiteral("2 to 6"); }));
    const UWORD page = Find(Screen(U::MIDI_FORM_NAME));
    ASSERT_NE(page, INVALID_HANDLE);
    // A pending channel is two bytes, high byte first: {1, 4} is 256 + 4 = 260. Read as a single
    // byte it would be a valid 4, and so would the lone {4}, so these rows test width and length
    // as well as range.
    const struct
    {
        UWORD mMethod;
        tBytes mPayload;
        const char *mTrace;
    } cases[] = {
        {U::MIDI_P_PENDING_CHANNEL, {0, 12}, "MIDI channel 12 out of range"},
        {U::MIDI_P_PENDING_CHANNEL, {1, 4}, "MIDI channel 260 out of range"},
        {U::MIDI_P_PENDING_CHANNEL, {4}, "channel of 1 bytes ignored"},
        {U::MIDI_P_APPLIED_CHANNEL, {}, "applied channel of 0 bytes ignored"},
    };
    for (const auto &row : cases)
    {
        SCOPED_TRACE(row.mTrace);
        // A new collector for each row, made before the message is posted, so the count of 1
        // belongs to this row alone.
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(page, row.mMethod, row.mPayload));
        Settle();
        EXPECT_EQ(traces.Count(row.mTrace), 1);
        EXPECT_EQ(mForm->GetPendingChannel(), 1);
        EXPECT_EQ(mForm->GetAppliedChannel(), 1);
        EXPECT_TRUE(Clean());
    }
    EXPECT_EQ(Shown(), QStringLiteral("2 to 6"));
    EXPECT_TRUE(Heard(HEARS_CHANNEL).empty());
}

TEST_P(MIDIFormTest, TheRacksChannelIsTakenAsItComes)
{
    Build(1);
    ASSERT_TRUE(Until([&] { return Shown() == QStringLiteral("2 to 6"); }));
    const UWORD page = Find(Screen(U::MIDI_FORM_NAME));
    ASSERT_NE(page, INVALID_HANDLE);
    cTraceCollector traces;
    // The same 12 is refused as a pending channel in the test above. As an applied channel, one
    // byte long, it is accepted, because it reports what the rack already has.
    ASSERT_TRUE(cCoreRunner::Post(page, U::MIDI_P_APPLIED_CHANNEL, {12}));
    EXPECT_TRUE(Until([&] { return mForm->GetAppliedChannel() == 12; }));
    Settle();
    EXPECT_EQ(traces.Count("out of range"), 0);
    EXPECT_TRUE(Heard(HEARS_CHANNEL).empty()) << "the page sent the rack's own channel back";
}

TEST_P(MIDIFormTest, TheTransportSendsMachineControl)
{
    Build(0);
    // Builds the whole message around one command byte, so a comparison also covers the framing
    // from F0 to F7.
    const auto mmc = [](UBYTE command) { return tBytes{0xF0, 0x7F, 0x00, 0x06, command, 0xF7}; };
    // Play/pause alternates, the first press after the page is built plays.
    Click(mForm->GetPlayPauseButton());
    ASSERT_TRUE(Until([&] { return Heard(HEARS_MMC).size() == 1; }));
    EXPECT_TRUE(mForm->IsPlaying());
    Click(mForm->GetPlayPauseButton());
    ASSERT_TRUE(Until([&] { return Heard(HEARS_MMC).size() == 2; }));
    // Compares both messages together, which also proves their order: the first press sends 0x02,
    // the second 0x09.
    EXPECT_EQ(Heard(HEARS_MMC), (std::vector<tBytes>{mmc(0x02), mmc(0x09)}));
    EXPECT_FALSE(mForm->IsPlaying());

    const struct
    {
        cSwitchWidget *mButton;
        UBYTE mCommand;
    } momentary[] = {{mForm->GetScrubBackwardButton(), 0x05},
                     {mForm->GetScrubForwardButton(), 0x04},
                     {mForm->GetStopButton(), 0x01},
                     {mForm->GetRecordButton(), 0x06}};
    for (const auto &row : momentary)
    {
        SCOPED_TRACE(row.mButton->objectName().toStdString());
        // Each button starts from an empty record, so a size of 1 means its own press.
        mRecorder->Clear();
        // Press and release are sent apart to show that the command goes out on the press, while
        // the button is still held.
        QTest::mousePress(row.mButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_TRUE(Until([&] { return Heard(HEARS_MMC).size() == 1; }));
        EXPECT_EQ(Heard(HEARS_MMC).front(), mmc(row.mCommand));
        QTest::mouseRelease(row.mButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Gives a message wrongly sent by the release time to arrive before the count is checked
        // again.
        Settle();
        Settle();
        EXPECT_EQ(Heard(HEARS_MMC).size(), 1u) << "a release sent machine control";
        EXPECT_EQ(row.mButton->GetState(), 0);
    }
}

TEST_P(MIDIFormTest, WithoutControlSetupTheChannelIsBlockedButTheTransportWorks)
{
    // Declared outside the hook so that the profiles live on after Build and can be changed while
    // the page is up.
    std::unique_ptr<cPermissionProfiles> profiles;
    // Runs after the core is up and before the page is built, so the page's covers find the
    // profiles in place.
    Build(0, true, [&] {
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    });
    const QList<cPermissionBlockingWidget *> covers = mForm->findChildren<cPermissionBlockingWidget *>();
    std::vector<QWidget *> targets;
    for (cPermissionBlockingWidget *cover : covers)
    {
        EXPECT_FALSE(cover->IsBlocking());
        targets.push_back(cover->GetTarget());
    }
    // findChildren lists the covers in the order they were added, so this compares order as well
    // as content. No transport button is among the targets, which is why the transport goes on
    // working.
    EXPECT_EQ(targets, (std::vector<QWidget *>{mForm->GetChannelField(), mForm->GetApplyButton(),
                                               mForm->GetCancelButton()}));
    // Changes the permission under a page already shown; the covers that were open a moment ago
    // must close without a rebuild.
    profiles->Refuse({1});
    Settle();
    for (cPermissionBlockingWidget *cover : covers)
        EXPECT_TRUE(cover->IsBlocking()) << cover->GetTarget()->objectName().toStdString();
    Click(mForm->GetPlayPauseButton());
    EXPECT_TRUE(Until([&] { return Heard(HEARS_MMC).size() == 1; })) << "the transport was blocked";
    // The page goes before the profiles its covers depend on. TearDown then finds the holder
    // already empty, which does no harm.
    mHolder.reset();
    {
        cSyscallPollLocker lock;
        profiles.reset();
    }
}

TEST_P(MIDIFormTest, BeforeTheRackIsKnownThePageShowsTheFirstChannelClean)
{
    // Must exist before Build, because the trace is written while the page is being built.
    cTraceCollector traces;
    // The manager really holds 6, which would show as 7 to 11. Seeing 1 to 5 proves that the page
    // did not read it without a known rack.
    Build(6, false);
    EXPECT_EQ(traces.Count("no rack yet"), 1);
    EXPECT_EQ(Shown(), QStringLiteral("1 to 5"));
    EXPECT_TRUE(Clean());
    // The page's object is published even with no rack.
    EXPECT_NE(Find(Screen(U::MIDI_FORM_NAME)), INVALID_HANDLE);
    EXPECT_TRUE(Heard(HEARS_CHANNEL).empty());
}

// Runs each test of the suite once per factor. At 1.25 and 1.5 the layout gives fractions, so the
// rounding is tested too.
INSTANTIATE_TEST_SUITE_P(Factors, MIDIFormTest, testing::Values(1.0, 1.25, 1.5));
} // namespace MIDIFormTestDetail
