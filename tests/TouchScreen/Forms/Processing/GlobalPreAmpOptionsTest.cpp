// The global preamp options form offscreen at scaling factor 1, with the UI
// model's active input channel manager and the rack's real "PreAmp Option
// Manager" and "Global Gain Tracking Manager" on the same core: which ABCD
// buttons a user can press, what each confirmed answer sends, and how the
// gain tracking range starts and couples its two ends.
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ActiveInputChannelProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/GlobalGainTrackingManager.h"
#include "RirizOdu/Core/PreAmpOptionManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/GlobablPreAmpNetObject.h"
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "PEQPageFixture.h"
#include "Support/QtPrinters.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

namespace GlobalPreAmpOptionsTestDetail
{
using B = cGlobalPreAmpOptions;

// Builds the form with real rack managers on one core and lets the tests play both the user and
// the patch bay. Three paths are watched: mSent hears what the form's net object sends, mMapper
// what reaches the patch bay, and mOptions shows whether the rack obeyed.
class GlobalPreAmpOptionsTest : public testing::Test
{
protected:
    // The work is in Make, so a test can call TearDown and then Make with other arguments to get a
    // different rack.
    void SetUp() override
    {
        Make(false);
    }
    // withoutActiveInputs leaves the active input channel manager out of the model, so Active
    // returns null. topPairStereo turns the last input pair into a stereo pair.
    void Make(bool withoutActiveInputs, bool topPairStereo = false)
    {
        // Installed before the model and the form, which take their start values from the
        // configuration. The flag is captured by value, because the reader is still called after
        // Make has returned.
        sRackConfiguration::SetReader([topPairStereo] {
            sRackConfiguration rack;
            // Pair 63 is the last of the 64 pairs and covers inputs 126 and 127, counted from 0.
            rack.mStereoInputPairs[63] = topPairStereo ? 1 : 0;
            return rack;
        });
        std::vector<cTouchScreenModel::tExtra> extra;
        if (!withoutActiveInputs)
            extra.push_back({cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER, {}});
        mModel = std::make_unique<cTouchScreenModel>(1.0, extra);
        // The channel tables the range controls step through, as at start-up.
        cProjectUIUtility::Init();
        // Set before the dialog and the form are built, as their switches get their images through
        // this pointer.
        gProjectSwitchImageFactory = &mSwitchFactory;
        mDialog = std::make_unique<cUserInterfaceDialog>(
            TOUCHSCREEN_PROCESSING, ExternalControlFlags(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT), nullptr);
        {
            // Net objects are created under the poll lock. The block ends before the widgets are
            // made.
            cSyscallPollLocker lock;
            // The objects the managers link to: the patch bay, and each
            // input's attenuator, whose gain tracking switch the rack sets.
            mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x100);
            // Input names count from 1 to 128, unlike the channel numbers in messages and
            // selections, which count from 0.
            for (int n = 1; n <= 128; ++n)
                mPeers.push_back(std::make_unique<cListener>(
                    sAudioObjectName(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n).c_str(), 8));
            // The file lives in the test's temporary directory, so no settings carry over from one
            // test to the next. The option manager works on this storage, so it has to be
            // destroyed before it.
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Rack SRAM", 0x1000, true, true);
            mOptions = MakeNetObject<cPreAmpOptionManager>(*mStorage);
            mTracking = MakeNetObject<cGlobalGainTrackingManager>([](int) { return false; });
            // The name "sent" is the target of the links queued below.
            mSent = std::make_unique<cListener>("sent", 8);
        }
        // The dialog is the Qt parent. The panel gets its size before the form is built into it,
        // as the form takes over the panel's 600 x 380.
        mPanel = new QWidget(mDialog.get());
        mPanel->resize(600, 380);
        mForm = new cGlobalPreAmpOptions(*mDialog, mPanel);
        {
            // What the form's net object sends, beside the rack's managers.
            cSyscallPollLocker lock;
            using namespace PreampOptionsFormProtocol;
            // Each parameter is linked to the same number on "sent", so the method of a received
            // message is the form's own parameter number.
            for (UWORD parameter : {P_DISABLE_ON_SURFACE, P_ENABLE_ON_SURFACE, P_GAIN_TRACKING_RANGE})
                QueueControlLink(GLOBAL_OPTION_NAME, parameter, "sent", parameter, false, false, false);
        }
        mDialog->resize(600, 380);
        mDialog->show();
        // Links are made as the core runs, so this ticks until all three parameters have a
        // listener. A message sent earlier could be lost and a test would wait for it in vain.
        ASSERT_TRUE(cTouchScreenModel::Until([this] {
            using namespace PreampOptionsFormProtocol;
            cCoreRunner::Tick();
            cGlobablPreAmpNetObject *object = mForm->GetNetObject();
            // Taken after the tick and for the listener check alone, so the core can go on between
            // two rounds.
            cSyscallPollLocker lock;
            return object->HasListeners(P_DISABLE_ON_SURFACE) && object->HasListeners(P_ENABLE_ON_SURFACE) &&
                   object->HasListeners(P_GAIN_TRACKING_RANGE);
        }));
    }
    void TearDown() override
    {
        // Takes the form down with the panel while the managers and the model it is linked to
        // still exist.
        delete mPanel;
        mPanel = nullptr;
        {
            // Net objects go under the lock and in the reverse of the order they were made in, so
            // the managers are gone before the peers they link to.
            cSyscallPollLocker lock;
            mSent.reset();
            mTracking.reset();
            mOptions.reset();
            mPeers.clear();
            mMapper.reset();
        }
        // Comes after mOptions, which was given a reference to it.
        mStorage.reset();
        mDialog.reset();
        cProjectUIUtility::CleanUp();
        mModel.reset();
        cSwitchImageFactory::DeleteInstance();
        // The pointer leads to a member of this fixture and must not outlast it.
        gProjectSwitchImageFactory = nullptr;
        // Drops the test's rack, so that a later test does not read its stereo setting.
        sRackConfiguration::SetReader({});
    }
    // Null when Make was told to leave the manager out; tests that build such a model must not go
    // through Report.
    cActiveInputChannelManager *Active() const
    {
        return cTouchScreenModel::Holder()->GetHeld<cActiveInputChannelManager>(
            cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER);
    }
    // The buttons a user can press, by name.
    std::vector<int> EnabledABCD() const
    {
        // Walks the button numbers from ENABLE_ALL_ABCD to SOURCE_D, which relies on the six ABCD
        // buttons being neighbours in the enum. The result is in ascending order, so tests can
        // compare it with a plain list.
        std::vector<int> enabled;
        for (int button = B::ENABLE_ALL_ABCD; button <= B::SOURCE_D; ++button)
            if (mForm->GetButton(B::eButton(button))->isEnabled())
                enabled.push_back(button);
        return enabled;
    }
    void Click(B::eButton button)
    {
        QTest::mouseClick(mForm->GetButton(button), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCoreApplication::processEvents();
    }
    // Clicks the button, insists that its question is open, and then gives the form the result
    // directly instead of pressing a button in the popup. A disabled button therefore fails here,
    // at the display check.
    void Answer(B::eButton button, eMessageResult result)
    {
        Click(button);
        ASSERT_TRUE(mForm->GetPopup(button)->IsDisplaying());
        mForm->ActionPopupResult(mForm->GetPopup(button), result);
    }
    // Clears first and then ticks once, so it returns what that single tick sent. Actions taken
    // before the call are included as long as they are still waiting for a tick.
    std::vector<sReceived> SentOnNextTick()
    {
        mSent->Clear();
        cCoreRunner::Tick();
        return mSent->Received();
    }
    // The patch bay reports every input's active source.
    void Report(UBYTE source)
    {
        // One byte per input, posted straight to the manager: 0 means the input does not use ABCD,
        // and a source number means it does. The event processing after it lets the buttons and
        // popups follow.
        ASSERT_TRUE(cCoreRunner::Post(Active()->GetHandle(), ActiveInputChannelProtocol::P_ACTIVE_INPUT_SOURCES,
                                      std::vector<UBYTE>(128, source)));
        QCoreApplication::processEvents();
    }
    // Sets one end of the range and ticks until it reads back the same number. The number counts
    // from 0, so 4 is the fifth input. Waiting matters when two ends are set in a row, as the
    // second may react to the first.
    void Choose(cUserControlDataRepresenter *end, UWORD input)
    {
        end->SetSelectedData(input);
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            cCoreRunner::Tick();
            return end->GetSelectedData() == input;
        }));
    }

    // Declared before the storage, so the directory is removed after everything that keeps a file
    // in it.
    QTemporaryDir mDir;
    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cPreAmpOptionManager> mOptions;
    tNetObjectPtr<cGlobalGainTrackingManager> mTracking;
    std::unique_ptr<cListener> mSent;
    std::vector<std::unique_ptr<cListener>> mPeers;
    std::unique_ptr<cProbe> mMapper;
    // Plain pointers, since Qt's parent chain owns these widgets. TearDown deletes the panel
    // itself to get the order right.
    QWidget *mPanel = nullptr;
    cGlobalPreAmpOptions *mForm = nullptr;
};

TEST_F(GlobalPreAmpOptionsTest, TheFormFillsItsPanelWithTheButtonsAndTexts)
{
    EXPECT_EQ(mForm->objectName(), "GlobalPreAmpOptions");
    EXPECT_EQ(mForm->size(), QSize(600, 380));
    const std::vector<std::pair<B::eButton, QString>> texts = {
        {B::ENABLE_ALL_ABCD, "Enable All ABCD"},  {B::DISABLE_ALL_ABCD, "Disable All ABCD"},
        {B::SOURCE_A, "Set ALL to A"},            {B::SOURCE_D, "Set ALL to D"},
        {B::ENABLE_ON_SURFACE, "Enable Preamp on Surface"}, {B::DISABLE_ON_SURFACE, "Disable Preamp on Surface"},
        {B::GAIN_TRACKING_ON, "On"},              {B::GAIN_TRACKING_OFF, "Off"}};
    // The button number is printed on a mismatch, which tells the captions apart in the output.
    for (const auto &entry : texts)
        EXPECT_EQ(mForm->GetButton(entry.first)->GetLabelText(), entry.second) << entry.first;
    // These rectangles are relative to the button's parent widget, not to the form.
    EXPECT_EQ(mForm->GetButton(B::SOURCE_B)->geometry(), QRect(410, 40, 120, 30));
    EXPECT_EQ(mForm->GetButton(B::DISABLE_ON_SURFACE)->geometry(), QRect(327, 185, 220, 30));
    EXPECT_EQ(mForm->GetButton(B::SOURCE_A)->parentWidget()->objectName(), "ABCDComponentPanel");
    EXPECT_NE(mForm->findChild<QWidget *>("GlobalGainTrackingStartComponent"), nullptr);
    // Wrapped in std::string so that the characters are compared and not the addresses.
    EXPECT_EQ(std::string(mForm->GetStartRepresenter()->GetAudioObject()->GetName()),
              std::string(cControlData::ApplyPrefix(TOUCHSCREEN_PROCESSING, "Global Gain Tracking Start")));
    EXPECT_EQ(mForm->GetStartName()->GetText(), cTouchScreenModel::Holder()->GetUINameColourManager()->GetName(
                                                    INPUT_CHANNEL, 0));

    // The menu as a user sees it.
    QImage shot = mDialog->grab().toImage();
    // Saved for looking at; the result of save is not checked, so a missing directory does not
    // fail the test.
    shot.save(QStringLiteral("/tmp/hlshots/options.png"));
    EXPECT_FALSE(shot.isNull());
}

TEST_F(GlobalPreAmpOptionsTest, TheABCDButtonsFollowHowManyInputsUseABCD)
{
    // With no input on ABCD there is nothing to disable and no source to set, so enabling is the
    // single choice left.
    EXPECT_EQ(EnabledABCD(), std::vector<int>{B::ENABLE_ALL_ABCD}) << "no input uses ABCD";
    Report(1);
    ASSERT_TRUE(Active()->AreAllABCDInputsActive());
    // With all inputs on ABCD the picture is reversed: enabling is the one button that is off.
    EXPECT_EQ(EnabledABCD(), (std::vector<int>{B::DISABLE_ALL_ABCD, B::SOURCE_A, B::SOURCE_B, B::SOURCE_C,
                                               B::SOURCE_D}));

    // An open question about ABCD closes when the last input leaves it.
    Click(B::SOURCE_C);
    // Opens a second question on top of the first. The next line makes sure that this did not
    // close the first one, as both have to be open for the report to close them.
    Click(B::DISABLE_ALL_ABCD);
    ASSERT_TRUE(mForm->GetPopup(B::SOURCE_C)->IsDisplaying());
    Report(0);
    ASSERT_FALSE(Active()->IsAnyABCDInputsActive());
    EXPECT_FALSE(mForm->GetPopup(B::SOURCE_C)->IsDisplaying());
    EXPECT_FALSE(mForm->GetPopup(B::DISABLE_ALL_ABCD)->IsDisplaying());
    EXPECT_EQ(EnabledABCD(), std::vector<int>{B::ENABLE_ALL_ABCD});

    // "Yes" to "Set ALL to B" after enabling: every input on source B.
    Answer(B::ENABLE_ALL_ABCD, MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Active()->AreAllABCDInputsActive(); }));
    // Enabling has already sent messages to the patch bay. They are cleared so that the first
    // source message found belongs to the press of B.
    mMapper->Clear();
    Answer(B::SOURCE_B, MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] { return !mMapper->ReceivedWithMethod(ChannelMapperProtocol::P_SET_ALL_ACTIVE_INPUT_SOURCE).empty(); }));
    // Source B goes out as 2. The 0 is taken by inputs that do not use ABCD, so the sources count
    // from 1.
    EXPECT_EQ(mMapper->ReceivedWithMethod(ChannelMapperProtocol::P_SET_ALL_ACTIVE_INPUT_SOURCE)[0].mPayload,
              std::vector<UBYTE>{2});
}

TEST_F(GlobalPreAmpOptionsTest, AnOpenEnableQuestionClosesOnceEveryInputUsesABCD)
{
    Click(B::ENABLE_ALL_ABCD);
    ASSERT_TRUE(mForm->GetPopup(B::ENABLE_ALL_ABCD)->IsDisplaying());
    // Half the inputs on ABCD: the question still stands.
    std::vector<UBYTE> half(128, 0);
    // Inputs 0 to 63 go to source 1 and the rest stay at 0. Report gives every input the same
    // source, so this mixed state is posted by hand.
    std::fill(half.begin(), half.begin() + 64, UBYTE(1));
    ASSERT_TRUE(cCoreRunner::Post(Active()->GetHandle(), ActiveInputChannelProtocol::P_ACTIVE_INPUT_SOURCES, half));
    // Waits for the manager to take the report in. Checking at once could find the old state and
    // let the "still open" check pass for the wrong reason.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Active()->IsAnyABCDInputsActive(); }));
    EXPECT_FALSE(Active()->AreAllABCDInputsActive());
    EXPECT_TRUE(mForm->GetPopup(B::ENABLE_ALL_ABCD)->IsDisplaying());
    // Half of the inputs could still be enabled, so the button stays usable until the last one has
    // joined.
    EXPECT_TRUE(mForm->GetButton(B::ENABLE_ALL_ABCD)->isEnabled());

    Report(1);
    ASSERT_TRUE(Active()->AreAllABCDInputsActive());
    EXPECT_FALSE(mForm->GetPopup(B::ENABLE_ALL_ABCD)->IsDisplaying());
    EXPECT_FALSE(mForm->GetButton(B::ENABLE_ALL_ABCD)->isEnabled());
    // Nothing is left to answer: no input channel is touched.
    mMapper->Clear();
    // Gives a "No" to the question for disabling, which must not send anything either.
    mForm->ActionPopupResult(mForm->GetPopup(B::DISABLE_ALL_ABCD), MESSAGE_RESULT_NEGATIVE);
    // Lets the core finish first; without it the empty list could just mean that a message is
    // still on its way.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mMapper->Received().empty());
}

TEST_F(GlobalPreAmpOptionsTest, NoSendsNothingAndYesReachesTheRacksManagers)
{
    // None of the three is answered with "Yes", so the tick that follows must find nothing to
    // send.
    for (B::eButton button : {B::ENABLE_ON_SURFACE, B::DISABLE_ON_SURFACE, B::GAIN_TRACKING_ON})
        Answer(button, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(SentOnNextTick().empty());

    // Twice before a tick: one message, which the rack's manager obeys.
    Answer(B::DISABLE_ON_SURFACE, MESSAGE_RESULT_POSITIVE);
    // The second "Yes" finds the first still waiting, and both leave as one message on the next
    // tick.
    Answer(B::DISABLE_ON_SURFACE, MESSAGE_RESULT_POSITIVE);
    std::vector<sReceived> sent = SentOnNextTick();
    // Input 127 is the last one, so waiting for it shows that the manager has gone through the
    // whole range. The flag reads the other way round from the button: disabling the preamp on the
    // surface makes it true.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mOptions->GetInputPreAmpTrimOnSurface(127); }));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1000);
    // The number 0x1000 disables and 0x1001 enables; the direction is in the method and not in the
    // payload.
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});
    // The first input, one from the middle and the last one stand for the whole range.
    for (int input : {0, 64, 127})
        EXPECT_TRUE(mOptions->GetInputPreAmpTrimOnSurface(UBYTE(input))) << input;

    Answer(B::ENABLE_ON_SURFACE, MESSAGE_RESULT_POSITIVE);
    sent = SentOnNextTick();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mOptions->GetInputPreAmpTrimOnSurface(64); }));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1001);
}

TEST_F(GlobalPreAmpOptionsTest, GainTrackingSendsTheChosenRangeInOrder)
{
    // Start and end are set while neither is under the controller, so they do not influence each
    // other.
    Choose(mForm->GetStartRepresenter(), 4);
    Choose(mForm->GetEndRepresenter(), 9);
    mSent->Clear();
    Answer(B::GAIN_TRACKING_ON, MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mSent->ReceivedWithMethod(0x1002).size() == 1; }));
    // The second and third bytes are the start and the end, and the last one is the switch: 1 for
    // on here, 0 for off below. Switching off sends the same range again.
    EXPECT_EQ(mSent->ReceivedWithMethod(0x1002)[0].mPayload, (std::vector<UBYTE>{1, 4, 9, 1}));
    mSent->Clear();
    Answer(B::GAIN_TRACKING_OFF, MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mSent->ReceivedWithMethod(0x1002).size() == 1; }));
    EXPECT_EQ(mSent->ReceivedWithMethod(0x1002)[0].mPayload, (std::vector<UBYTE>{1, 4, 9, 0}));

    // Neither end under the hardware controller: a start above the end is
    // sent as the range the rack accepts.
    Choose(mForm->GetStartRepresenter(), 20);
    // Leaves the start at 20 above the end at 10. The form does not correct the selection on
    // screen; the order is put right when the message is built.
    Choose(mForm->GetEndRepresenter(), 10);
    EXPECT_EQ(mForm->GetEndRepresenter()->GetSelectedData(), 10) << "an end not in use does not drag";
    mSent->Clear();
    Answer(B::GAIN_TRACKING_ON, MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mSent->ReceivedWithMethod(0x1002).size() == 1; }));
    // 20 and 10 go out as 10 and 20, while the two displays keep what the user chose.
    EXPECT_EQ(mSent->ReceivedWithMethod(0x1002)[0].mPayload, (std::vector<UBYTE>{1, 10, 20, 1}));
}

TEST_F(GlobalPreAmpOptionsTest, TheEndUnderTheControllerDragsTheOtherAlong)
{
    Choose(mForm->GetStartRepresenter(), 10);
    Choose(mForm->GetEndRepresenter(), 20);
    // Marks the start as the end in use. From here on a start moved past the other end pulls that
    // one with it.
    mForm->GetStartControl()->ConnectedToExternalControl();
    // 30 lies above the end at 20, so the end has to follow to 30 and leave a range of one input.
    Choose(mForm->GetStartRepresenter(), 30);
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mForm->GetEndRepresenter()->GetSelectedData() == 30;
    }));
    // The start is released before the end is taken, so that a single end is in use at a time and
    // it is clear which one pulls.
    mForm->GetStartControl()->DisconnectedFromExternalControl();
    mForm->GetEndControl()->ConnectedToExternalControl();
    // The opposite direction: 5 lies below the start at 30, so the start comes down to 5.
    Choose(mForm->GetEndRepresenter(), 5);
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mForm->GetStartRepresenter()->GetSelectedData() == 5;
    }));
}

TEST_F(GlobalPreAmpOptionsTest, TheRangeStartsOnAllInputsOrEndsOnTheTopPairsFirstChannel)
{
    EXPECT_EQ(mForm->GetStartRepresenter()->GetSelectedData(), 0);
    EXPECT_EQ(mForm->GetEndRepresenter()->GetSelectedData(), 127);
    // The rack is read while the form is being built, so the stereo pair needs a complete rebuild.
    // The test framework calls TearDown once more at the end, for the second Make.
    TearDown();
    Make(false, true);
    // The top pair is inputs 126 and 127. As a stereo pair it is addressed by its first channel,
    // so the range ends on 126 and not on 127.
    EXPECT_EQ(mForm->GetEndRepresenter()->GetSelectedData(), 126);
}

TEST_F(GlobalPreAmpOptionsTest, WithoutAnActiveInputManagerTheButtonsStayAsBuilt)
{
    // SetUp has already built a model with the manager, so that one is taken down first.
    TearDown();
    Make(true);
    EXPECT_EQ(Active(), nullptr);
    // Nobody reports how many inputs use ABCD, so all six buttons keep the enabled state they were
    // built with.
    EXPECT_EQ(EnabledABCD().size(), 6u);
    // A "Yes" has to pass without a manager to hand it to. There is nothing to check afterwards
    // beyond the form coping with that.
    Answer(B::ENABLE_ALL_ABCD, MESSAGE_RESULT_POSITIVE);
}
// The fonts of one screen scaling for the scope, as the launcher builds
// them; the tests after it find the fonts of factor 1 again.
class cFontsAtFactor
{
public:
    explicit cFontsAtFactor(float factor)
    {
        // Cleaned up first, so the fonts of the former factor are not kept beside the new ones.
        cTouchScreenFontManager::Cleanup();
        cTouchScreenFontManager::Init(factor);
    }
    // Goes back to factor 1 whatever was set before the scope, so two of these must not be nested.
    ~cFontsAtFactor()
    {
        cTouchScreenFontManager::Cleanup();
        cTouchScreenFontManager::Init(1.0f);
    }
    // A copy would clean up and rebuild the fonts a second time, at the end of its own life.
    cFontsAtFactor(const cFontsAtFactor &) = delete;
    cFontsAtFactor &operator=(const cFontsAtFactor &) = delete;
};

// Empty when `label` draws its text on one line inside `box` (its parent,
// or itself), else what overflows.
std::string Overflow(const cTextDisplay *label, const QWidget *box)
{
    // Returns a text instead of an empty string, so a missing label fails the caller's comparison
    // and does not pass as fitting.
    if (label == nullptr || label->GetFontStyle().mFont == nullptr)
        return "no label or no font";
    const QFontMetrics metrics(label->GetFontStyle().mFont->mFont);
    // Starts in the label's own coordinates. If the box is the parent, the area is moved into the
    // parent's coordinates and cut at its edge: a label 100 wide at x 30 in a box 120 wide has 90
    // pixels left.
    QRect room = label->contentsRect();
    if (box != label)
        room = room.translated(label->pos()).intersected(box->rect());
    // Measures the text as a single line, so a caption that would have to wrap counts as too wide.
    const int width = metrics.horizontalAdvance(label->GetText());
    // A text that fills the room exactly still fits.
    if (width <= room.width() && metrics.height() <= room.height())
        return {};
    std::ostringstream out;
    out << '"' << label->GetText().toStdString() << "\" needs " << width << " x " << metrics.height() << " in "
        << room.width() << " x " << room.height();
    return out.str();
}

// Has no fixture state, because the model and the fonts depend on the factor and are built inside
// the test.
class GlobalPreAmpOptionsMenu : public testing::TestWithParam<float>
{
};

TEST_P(GlobalPreAmpOptionsMenu, EveryCaptionOfTheMenuFitsItsBoxOnOneLine)
{
    const float factor = GetParam();
    cTouchScreenModel model(factor, {{cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER, {}}});
    // Created after the model and therefore destroyed before it, when the test ends.
    cFontsAtFactor fonts(factor);
    cProjectUIUtility::Init();
    {
        // The block makes sure that the screen and the switch images are gone before CleanUp runs
        // below.
        cFormTestSwitchImages images;
        QWidget screen;
        // The design size is 1024 x 768; at 1.5 the screen becomes 1536 x 1152.
        screen.resize(int(1024 * factor), int(768 * factor));
        // The preamp page makes its setup menu and the options inside it.
        auto *page = new cInputChannelPreampForm(FormTestControlData(), &screen);
        cFormContextMenu *menu = page->GetSetupMenu();
        ASSERT_NE(menu, nullptr);
        cGlobalPreAmpOptions *options = page->GetGlobalOptions();
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(menu->GetMenuPanel()->isAncestorOf(options));
        // Sizes are cut to whole pixels after scaling: 600 x 380 becomes 900 x 570 at factor 1.5.
        EXPECT_EQ(options->size(), QSize(int(600 * factor), int(380 * factor)));
        screen.show();
        menu->show();
        menu->raise();

        // Pairs each text with the box it has to stay in. Collecting them first lets one loop
        // judge all of them in the same way.
        std::vector<std::pair<const cTextDisplay *, const QWidget *>> captions;
        for (int button = 0; button < B::NUMBER_OF_BUTTONS; ++button)
        {
            cSwitchWidget *widget = options->GetButton(B::eButton(button));
            // Takes direct children alone, so the button's own caption is found and not a text
            // deeper inside. The button is the box.
            captions.emplace_back(widget->findChild<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly), widget);
        }
        for (const char *name : {"GlobalGainTrackingStartComponent", "GlobalGainTrackingEndComponent"})
        {
            auto *component = options->findChild<cLabeledComponent *>(QString::fromLatin1(name));
            ASSERT_NE(component, nullptr) << name;
            captions.emplace_back(component->findChild<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly),
                                  component);
        }
        for (const char *name : {"InputChannelABCDLabel", "GainTrackingLabel"})
        {
            auto *heading = options->findChild<cTextDisplay *>(QString::fromLatin1(name));
            // A heading has no surrounding box, so it is measured against its own area, the case
            // in which Overflow leaves out the move and the cut.
            captions.emplace_back(heading, heading);
        }
        // The four extra entries are the two range components and the two headings.
        ASSERT_EQ(captions.size(), size_t(B::NUMBER_OF_BUTTONS + 4));
        for (const auto &caption : captions)
        {
            ASSERT_NE(caption.first, nullptr) << caption.second->objectName().toStdString();
            // The comparison with an empty string makes a failure print the caption with the size
            // it needs and the size it has.
            EXPECT_EQ(Overflow(caption.first, caption.second), "") << "at factor " << factor;
        }

        // The menu as a user sees it.
        const QImage shot = menu->GetMenuPanel()->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        shot.save(QStringLiteral("/tmp/hlshots/options-menu-%1.png").arg(double(factor)));
        // The page leaves its parent's list of children when deleted, so the screen does not
        // delete it again. If an assertion ends the test earlier, the screen deletes it as its
        // parent.
        delete page;
    }
    cProjectUIUtility::CleanUp();
}

// Factor 1 is the console's own screen; the editor enlarges it.
INSTANTIATE_TEST_SUITE_P(Scalings, GlobalPreAmpOptionsMenu, testing::Values(1.0f, 1.5f, 2.0f));
} // namespace GlobalPreAmpOptionsTestDetail
