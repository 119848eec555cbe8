// The USB audio page's Play and Rec panels on the real patch bay: each
// side's strip shows the channel its USB connector feeds or is fed from
// and is replaced alone when that patch changes; the record meters follow
// what feeds the record inputs (hidden for a direct output, the partner
// meter for the right half of a stereo mix); a mixer-configuration change
// rebuilds all four strips; the Assign buttons open the I/O screen's USB
// patching and are absent on an external screen.
#include "USBAudioPageFixture.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QPointer>
#include <QTest>

namespace USBAudioPatchPanelsTestDetail
{

// Stands in for the screen's dialog: keeps the states it is asked for.
class cRecordingScreenHost : public QWidget, public cScreenStateHost
{
public:
    // Reports a fixed state, so the page sees the same screen before and after each click;
    // SetTFTState below only records its request and never changes mTFT.
    int GetTFTState() const override { return mTFT; }
    void SetTFTState(int state) override { mCalls << QStringLiteral("TFT %1").arg(state); }
    void SetScreenState(int state) override { mCalls << QStringLiteral("Screen %1").arg(state); }
    void SetSettingsScreenState(int, int) override {}
    void ShutDown() override {}
    int mTFT = 12;
    // Both setters append here, so the list keeps the order of requests across the two kinds as
    // well as their values.
    QStringList mCalls;
};

// Returns a reference to the static pointer, so a test can assign through it: `Host() = &host`
// installs a host and `Host() = nullptr` removes it.
cRecordingScreenHost *&Host()
{
    static cRecordingScreenHost *host = nullptr;
    return host;
}

// Has the plain function signature the dialog getter needs. Such a function can't capture a test's
// local host, so it reads the pointer kept by Host(), and it gives the same host for any argument.
QWidget *HostOf(int)
{
    return Host();
}
} // namespace USBAudioPatchPanelsTestDetail

// Runs every test against a freshly built page at the scale factor given by the parameter, with a
// metering repeater beside it that tells which meter parameters are being listened to.
class USBAudioPatchPanels : public testing::TestWithParam<double>
{
protected:
    using F = cUSBAudioManagerForm;

    void SetUp() override
    {
        mModel = std::make_unique<cUSBAudioPageModel>(GetParam());
        // The shared strip style is made at this scaling.
        cChannelStripWidgetStyles::Reset();
        {
            // The inner braces release the lock before Build runs; the repeater has to exist by
            // then, as the page's meters are looked for on it.
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cListener>(cGUIMeteringUtility::METERING_REPEATER_NAME,
                                                    MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        ASSERT_TRUE(mModel->Build());
    }
    void TearDown() override
    {
        // The page goes first, while the repeater its meters use still exists, and outside the
        // lock. The lock is then held only for destroying the repeater, as it was for creating it.
        mModel.reset();
        cSyscallPollLocker lock;
        mRepeater.reset();
    }
    F &Form() { return *mModel->Form(); }
    // Asks the form afresh on each call. Patching replaces strips, so a pointer kept from an
    // earlier call may name a strip that is no longer the current one.
    cChannelStripWidget *Strip(F::eStrip strip) { return Form().GetStrip(strip); }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static cAudioSendPoint *Source(eAudioSourceType type, UWORD number)
    {
        return cUSBAudioPageModel::Points()->GetSendPoint(type, number);
    }
    // The send point of `type` that stands for the strip, on its right
    // half when asked.
    static cAudioSendPoint *SourceOf(eAudioSourceType type, const sChannelStripKey &key, bool right)
    {
        // Tries numbers 0 to 127 and skips those without a send point. Both halves of a stereo
        // strip can carry the same key, so the side must match too; the first match wins, and the
        // result is null if there is none.
        for (UWORD number = 0; number < 128; ++number)
            if (cAudioSendPoint *point = Source(type, number);
                point != nullptr && point->GetChannelStripKey() == key && point->IsStereoRightHandSide() == right)
                return point;
        return nullptr;
    }
    // Whether the repeater feeds `parameter` to a listener (a meter).
    bool Metered(UWORD parameter)
    {
        // Polls for up to 5000 ms. Each pass runs pending Qt events before taking the lock, and
        // the lock is dropped at the end of the pass, so it is never held while events run or
        // between passes.
        return cCoreRunner::WaitFor(
            [&] {
                QCoreApplication::processEvents();
                cSyscallPollLocker lock;
                return mRepeater->HasListeners(parameter);
            },
            5000);
    }

    std::unique_ptr<cUSBAudioPageModel> mModel;
    std::unique_ptr<cListener> mRepeater;
};

TEST_P(USBAudioPatchPanels, ThePanelsShowTheirTitlesLabelsAndAssignButtonsAndEmptyStripsUnpatched)
{
    const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
    EXPECT_EQ(ui.mPlaybackDestinationPanel->GetTitle(), QStringLiteral("Play"));
    EXPECT_EQ(ui.mRecordSourcePanel->GetTitle(), QStringLiteral("Rec"));
    for (const cTextDisplay *label : {ui.mPlaybackLabelLeft, ui.mRecordLabelLeft})
        EXPECT_EQ(label->GetText(), QStringLiteral("L"));
    for (const cTextDisplay *label : {ui.mPlaybackLabelRight, ui.mRecordLabelRight})
        EXPECT_EQ(label->GetText(), QStringLiteral("R"));
    for (const cSwitchWidget *assign : {ui.mPlaybackSocketAssignButton, ui.mRecordSocketAssignButton})
    {
        EXPECT_EQ(assign->GetLabelText(), QStringLiteral("Assign"));
        EXPECT_EQ(assign->GetStyle(), QStringLiteral("MOMENTARY_DEFAULT"));
        // isVisibleTo asks whether the button would show if the form did, so the answer doesn't
        // depend on the form itself being on screen.
        EXPECT_TRUE(assign->isVisibleTo(&Form()));
    }
    EXPECT_STREQ(Form().GetLeftMeterDriver()->GetDriver()->GetObjectName(), "Un USB Audio Record Left Meter");
    EXPECT_STREQ(Form().GetRightMeterDriver()->GetDriver()->GetObjectName(), "Un USB Audio Record Right Meter");
    EXPECT_EQ(Form().GetLeftMeterDriver()->GetAttackStep(), 0x7FFF);
    EXPECT_EQ(Form().GetLeftMeterDriver()->GetDecayStep(), -384);
    // Nothing patched to USB playback: empty strips, in the shared style.
    ASSERT_EQ(cUSBAudioPageModel::PlaybackSignal(0)->GetReceivePoints().value(0),
              cUSBAudioPageModel::Points()->GetUnassignedReceivePoint());
    for (F::eStrip strip : {F::STRIP_PLAYBACK_LEFT, F::STRIP_PLAYBACK_RIGHT})
    {
        ASSERT_NE(Strip(strip), nullptr);
        EXPECT_EQ(Strip(strip)->GetChannel(), nullptr);
        EXPECT_EQ(Strip(strip)->parentWidget(), ui.mPlaybackDestinationPanel);
        EXPECT_TRUE(Strip(strip)->isVisibleTo(&Form()));
    }
    EXPECT_EQ(Strip(F::STRIP_RECORD_LEFT)->parentWidget(), ui.mRecordSourcePanel);
    // The width follows the scale: 50 at factor 1.0 and int(50 * 1.5) = 75 at 1.5. A shared style
    // left over from the other factor would fail here, which is why SetUp resets the styles before
    // building.
    EXPECT_EQ(Strip(F::STRIP_PLAYBACK_LEFT)->GetStyle().mMinimumWidth, int(50 * GetParam()));
    // Compares addresses: the form must use the one shared style object, not an equal copy.
    EXPECT_EQ(&F::StripStyle(), cChannelStripWidgetStyles::mUSBAudioChannelStripWidgetStyle);
    // The record meters stand in the main panel.
    EXPECT_EQ(ui.mRecordSourceLeftMeter->parentWidget(), ui.mMainPanel);
    // (Squishable widgets drop the "m" of their names.)
    EXPECT_EQ(ui.mRecordSourceLeftMeter->objectName(), QStringLiteral("RecordSourceLeftMeter"));
}

TEST_P(USBAudioPatchPanels, PatchingAPlaybackSignalReplacesOnlyThatSidesStripInItsPlace)
{
    cChannel *input = Channel(INPUT_CHANNEL, 3);
    ASSERT_NE(input, nullptr);
    // A QPointer turns null when its widget is deleted, which lets the end of the test tell a
    // hidden strip from a destroyed one. The right strip is expected to survive, so a raw pointer
    // is enough for it.
    const QPointer<cChannelStripWidget> oldLeft = Strip(F::STRIP_PLAYBACK_LEFT);
    cChannelStripWidget *right = Strip(F::STRIP_PLAYBACK_RIGHT);
    cUSBAudioPageModel::Feed(input->GetInputChannelStart(ACTIVE_INPUT_SOURCE_A), cUSBAudioPageModel::PlaybackSignal(0));
    ASSERT_NE(Strip(F::STRIP_PLAYBACK_LEFT), oldLeft.data());
    EXPECT_EQ(Strip(F::STRIP_PLAYBACK_LEFT)->GetChannel(), input);
    EXPECT_EQ(Strip(F::STRIP_PLAYBACK_RIGHT), right);
    EXPECT_EQ(right->GetChannel(), nullptr);
    // In unscaled units the left strip covers 5 up to 67 (5 + 62) and the right one starts at 72,
    // so they share a row with a gap of 5. The new strip must land exactly where the old one
    // stood.
    EXPECT_EQ(Strip(F::STRIP_PLAYBACK_LEFT)->geometry(), cQVTScreenScaling::GetScaledGeometry(5, 46, 62, 54));
    EXPECT_EQ(right->geometry(), cQVTScreenScaling::GetScaledGeometry(72, 46, 62, 54));
    // The old strip is gone from view at once, and from memory later.
    ASSERT_FALSE(oldLeft.isNull());
    EXPECT_FALSE(oldLeft->isVisibleTo(&Form()));
    // Delivers the pending deferred deletions for all objects without entering an event loop. The
    // null check after it depends on this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldLeft.isNull());
}

TEST_P(USBAudioPatchPanels, TheRecordMetersFollowWhatFeedsTheRecordInputs)
{
    const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
    cAudioReceivePoint *left = cUSBAudioPageModel::RecordInput(0);
    cAudioReceivePoint *right = cUSBAudioPageModel::RecordInput(1);
    // Record inputs 0 and 1 are the output receive points 304 and 305; the rest of the test feeds
    // these two.
    ASSERT_EQ(left, cUSBAudioPageModel::Points()->GetReceivePoint(TARGET_ZORVANE_OUTPUT, 304));
    ASSERT_EQ(right, cUSBAudioPageModel::Points()->GetReceivePoint(TARGET_ZORVANE_OUTPUT, 305));

    // A mix: its main meter, and the strip of that mix.
    cChannel *aux = Channel(MONO_AUX_CHANNEL, 1);
    ASSERT_NE(aux, nullptr);
    cAudioSendPoint *auxOut = SourceOf(SOURCE_MONO_AUX, aux->GetChannelStripKey(), false);
    ASSERT_NE(auxOut, nullptr);
    cUSBAudioPageModel::Feed(left, auxOut);
    // The parameter number under which the repeater knows this meter. It is kept because the same
    // number is later checked for having lost its listener.
    const UWORD auxMeter = cMeteringUtility::GetParamPoint(aux->GetMainMeterPoint());
    ASSERT_NE(auxMeter, 0);
    EXPECT_TRUE(ui.mRecordSourceLeftMeter->isVisibleTo(&Form()));
    EXPECT_TRUE(Metered(auxMeter));
    EXPECT_EQ(Strip(F::STRIP_RECORD_LEFT)->GetChannel(), aux);

    // A channel's direct output: no meter.
    cUSBAudioPageModel::Feed(left, Source(SOURCE_INPUT_DIRECT_OUT, 0));
    EXPECT_FALSE(ui.mRecordSourceLeftMeter->isVisibleTo(&Form()));
    // The form hides the meter and unlinks its driver by the time Feed returns, so both are
    // checked directly. The repeater may learn of the lost listener later, hence the wait that
    // follows.
    EXPECT_FALSE(Form().GetLeftMeterDriver()->IsLinked());
    EXPECT_TRUE(cCoreRunner::WaitFor(
        [&] {
            cSyscallPollLocker lock;
            return !mRepeater->HasListeners(auxMeter);
        },
        5000));
    // Feeding the mix again shows that hiding the meter for a direct output isn't permanent.
    cUSBAudioPageModel::Feed(left, auxOut);
    EXPECT_TRUE(ui.mRecordSourceLeftMeter->isVisibleTo(&Form()));

    // The right half of a stereo aux: the aux's partner meter.
    cAudioSendPoint *mainRight = Source(SOURCE_STEREO_AUX, 1);
    ASSERT_NE(mainRight, nullptr);
    // The test relies on stereo aux send point 1 being a right half, so this is asserted before
    // the partner meter is expected.
    ASSERT_TRUE(mainRight->IsStereoRightHandSide());
    cUSBAudioPageModel::Feed(right, mainRight);
    cChannel *main = cTouchScreenModel::Holder()->GetChannelManager()->GetChannel(mainRight->GetChannelStripKey());
    ASSERT_NE(main, nullptr);
    // The expected parameter comes from the right-hand partner of the channel's main meter point,
    // not from the main point used for the mono aux above.
    const UWORD partner = cMeteringUtility::GetParamPoint(main->GetMainMeterPoint().GetRHSMeterPoint());
    ASSERT_NE(partner, 0);
    EXPECT_TRUE(ui.mRecordSourceRightMeter->isVisibleTo(&Form()));
    EXPECT_TRUE(Metered(partner));
}

TEST_P(USBAudioPatchPanels, AMixerConfigurationChangeRebuildsAllFourStrips)
{
    // Guarded pointers keep the comparison below sound: if an old strip has already been deleted
    // its entry reads null, where a raw pointer might equal a new strip placed at the same
    // address.
    std::vector<QPointer<cChannelStripWidget>> before;
    for (int strip = 0; strip < F::NUMBER_OF_STRIPS; ++strip)
        before.emplace_back(Strip(F::eStrip(strip)));
    // Raised directly on the model's holder with no patch changed, so the signal alone must cause
    // the rebuild. The strips are read straight afterwards, so the new ones must be in place when
    // the emit returns.
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(false);
    for (int strip = 0; strip < F::NUMBER_OF_STRIPS; ++strip)
    {
        EXPECT_NE(Strip(F::eStrip(strip)), before[size_t(strip)].data()) << strip;
        EXPECT_TRUE(Strip(F::eStrip(strip))->isVisibleTo(&Form())) << strip;
    }
}

TEST_P(USBAudioPatchPanels, AssignOpensTheIOScreenOnTheUSBPatching)
{
    using namespace USBAudioPatchPanelsTestDetail;
    cRecordingScreenHost host;
    // The host is set before the getter is installed, so a lookup made through the getter finds
    // it.
    Host() = &host;
    SetUserInterfaceDialogGetter(&HostOf);
    const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
    QTest::mouseClick(ui.mPlaybackSocketAssignButton, Qt::LeftButton, Qt::NoModifier,
                      ui.mPlaybackSocketAssignButton->rect().center());
    QTest::mouseClick(ui.mRecordSocketAssignButton, Qt::LeftButton, Qt::NoModifier,
                      ui.mRecordSocketAssignButton->rect().center());
    // The getter and the pointer are cleared before the local host goes out of scope, otherwise
    // later lookups would reach a destroyed widget. No fatal assertion stands between installing
    // and clearing, so none can skip this.
    SetUserInterfaceDialogGetter(nullptr);
    Host() = nullptr;
    // The first pair comes from the playback button and the second from the record button: the
    // same TFT state 3, then screen 8 or 7. In each pair the TFT state is requested before the
    // screen state.
    EXPECT_EQ(host.mCalls, (QStringList{"TFT 3", "Screen 8", "TFT 3", "Screen 7"}));
}

// Each fixture test runs twice, once per scale factor.
INSTANTIATE_TEST_SUITE_P(Scales, USBAudioPatchPanels, testing::Values(1.0, 1.5));

// Builds its own model because the fixture creates one without the external screen type; one scale
// is enough for checking visibility.
TEST(USBAudioPatchPanelsExternal, AnExternalScreenHasNoAssignButtons)
{
    cUSBAudioPageModel model(1.0, TOUCHSCREEN_EXTERNAL);
    ASSERT_TRUE(model.Build());
    // Confirms that the model really was built as an external screen, so the hidden buttons below
    // are seen on the intended kind.
    EXPECT_STREQ(model.Object()->GetName(), "Ex USBTouchScreenNetObject");
    EXPECT_FALSE(model.Ui().mPlaybackSocketAssignButton->isVisibleTo(model.Form()));
    EXPECT_FALSE(model.Ui().mRecordSocketAssignButton->isVisibleTo(model.Form()));
}
