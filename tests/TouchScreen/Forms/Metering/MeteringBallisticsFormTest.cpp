// The meter ballistics page rendered offscreen at factors 1 and 1.25 on a
// running core, with a stand-in for the surface's "Metering Repeater" that
// answers new listeners with its current values: its layout and names, what
// the repeater's attack, release and peak hold show, what a move of the user
// sends back, that the repeater's own values are never sent back (opening
// the page must not rewrite the surface's setting), short payloads, the
// copy/paste/reset overlay and the library popup.
#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MeteringBallisticsProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MeteringBallisticsFormTestDetail
{
namespace B = MeteringBallisticsProtocol;
namespace R = MeteringRepeaterProtocol;
using F = cMeteringBallisticsForm;

const std::string SCREEN = "Un ";

// The surface's repeater as the page meets it: it holds the three values,
// answers a new listener of one with it (or, silent, answers nothing) and
// records what reaches it.
class cRepeaterStandIn : public cProbe
{
public:
    explicit cRepeaterStandIn(bool answers)
        : cProbe(R::OBJECT_NAME, UWORD(R::P_PEAK_RELEASE - PARAMETER_BASE + 1)), mAnswers(answers)
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        const auto held = mWords.find(sourceMethod);
        if (!mAnswers || held == mWords.end())
            return;
        mMessage.SetLength(R::BALLISTICS_LENGTH);
        mMessage.SetDataBufferUWORD(held->second, 0);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
    }
    // Dispatch lock: the value before any listener links.
    void Hold(UWORD parameter, UWORD word) { mWords[parameter] = word; }
    // The repeater's own change, told to its listeners.
    void Report(UWORD parameter, UWORD word)
    {
        cSyscallPollLocker lock;
        mWords[parameter] = word;
        Change(parameter, word);
    }
    std::vector<UWORD> WordsTo(UWORD parameter)
    {
        std::vector<UWORD> words;
        for (const sReceived &received : ReceivedWithMethod(parameter))
            if (received.mPayload.size() == 2)
                words.push_back(UWORD((received.mPayload[0] << 8) | received.mPayload[1]));
        return words;
    }

private:
    bool mAnswers;
    std::map<UWORD, UWORD> mWords{{R::P_ATTACK, R::DEFAULT_ATTACK_WORD},
                                  {R::P_RELEASE, GainToUWORD(-384)},
                                  {R::P_PEAK_HOLD, R::DEFAULT_PEAK_HOLD}};
};

class MeteringBallisticsFormTest : public testing::Test
{
protected:
    void TearDown() override { TearDownAll(); }
    void TearDownAll()
    {
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
        }
        mImages.reset();
        mModel.reset();
    }
    // The page in a holder at `scale`, its links made and the repeater's
    // answers shown.
    void Build(double scale = 1.0, bool answers = true, const std::map<UWORD, UWORD> &held = {})
    {
        mModel = std::make_unique<cTouchScreenModel>(scale);
        mImages = std::make_unique<cFormTestSwitchImages>();
        {
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cRepeaterStandIn>(answers);
            for (const auto &entry : held)
                mRepeater->Hold(entry.first, entry.second);
        }
        mForm = new F(ControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(ControlData(), mForm, mForm->size());
        mHolder->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] {
            cSyscallPollLocker lock;
            return mRepeater->HasListeners(R::P_ATTACK) && mRepeater->HasListeners(R::P_PEAK_HOLD) &&
                   mRepeater->HasListeners(R::P_RELEASE) && mRepeater->HasListeners(R::P_PEAK_RELEASE);
        }));
    }
    static cControlData ControlData()
    {
        static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
        return cControlData(&record);
    }
    // Ticks with the GUI's queued calls until the condition holds.
    static bool Until(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }
    // A few ticks in which nothing is expected to happen.
    static void LetTick()
    {
        for (int tick = 0; tick < 5; ++tick)
        {
            QCoreApplication::processEvents();
            ASSERT_TRUE(cCoreRunner::Tick());
        }
        QCoreApplication::processEvents();
    }
    static UWORD Raw(cUserControlDriverWrapper *driver) { return driver->GetValueInterpreter()->GetCurrentValue(); }
    // The value and its units as they read, one blank between them.
    static bool Shows(cValueWidget *widget, const QString &text) { return widget->GetText().simplified() == text; }
    // The component's label: its first text display.
    static QString Caption(const cLabeledComponent *component)
    {
        const QList<cTextDisplay *> texts =
            component->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly);
        return texts.isEmpty() ? QString() : texts.first()->GetText();
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cRepeaterStandIn> mRepeater;
    std::unique_ptr<cFormHolder> mHolder;
    F *mForm = nullptr;
};

TEST_F(MeteringBallisticsFormTest, ThePageIsLaidOutAtEitherScaleWithItsNamesAndLabels)
{
    struct sCase
    {
        double mScale;
        QSize mSize;
        QRect mPanel;
        // Attack, release, peak hold, peak hold reset, library.
        std::vector<QRect> mComponents;
    };
    // At 1.25 the screens' scaling rounds each position and size.
    const sCase cases[] = {
        {1.0,
         QSize(770, 502),
         QRect(7, 7, 756, 488),
         {QRect(273, 109, 81, 80), QRect(401, 109, 81, 80), QRect(273, 209, 81, 80), QRect(401, 205, 81, 80),
          QRect(273, 299, 209, 80)}},
        {1.25,
         QSize(962, 627),
         QRect(9, 9, 945, 610),
         {QRect(341, 136, 101, 100), QRect(501, 136, 101, 100), QRect(341, 261, 101, 100), QRect(501, 256, 101, 100),
          QRect(341, 374, 261, 100)}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mScale);
        Build(c.mScale);
        EXPECT_EQ(mForm->objectName(), "MeteringBallisticsForm");
        EXPECT_TRUE(mForm->GetHelpName().isEmpty()) << qPrintable(mForm->GetHelpName());
        EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"MeteringBallistics"});
        EXPECT_EQ(mForm->size(), c.mSize);
        EXPECT_EQ(mForm->GetMainPanel()->objectName(), "mMainPanel");
        EXPECT_EQ(mForm->GetMainPanel()->geometry(), c.mPanel);
        EXPECT_EQ(mForm->GetMainPanel()->GetStyle(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
        const cLabeledComponent *components[] = {mForm->GetAttackComponent(), mForm->GetReleaseComponent(),
                                                 mForm->GetPeakHoldFramesComponent(),
                                                 mForm->GetPeakHoldResetComponent(), mForm->GetLibraryComponent()};
        const char *names[] = {"mAttackTextField", "mReleaseTextField", "mPeakHoldFramesTextField",
                               "mPeakHoldResetButton", "mLibraryButton"};
        const char *captions[] = {"Attack", "Release", "Peak Hold", "Peak Hold\nReset", ""};
        for (size_t i = 0; i < std::size(components); ++i)
        {
            EXPECT_EQ(components[i]->objectName(), names[i]);
            EXPECT_EQ(components[i]->parentWidget(), mForm->GetMainPanel()) << names[i];
            EXPECT_EQ(components[i]->geometry(), c.mComponents[i]) << names[i];
            EXPECT_TRUE(components[i]->isVisible()) << names[i];
            EXPECT_EQ(components[i]->styleSheet(), "background-color: rgb(158, 165, 255);") << names[i];
            EXPECT_EQ(Caption(components[i]), captions[i]) << names[i];
        }
        EXPECT_EQ(mForm->GetLibrarySwitch()->objectName(), "Library Button");
        EXPECT_EQ(mForm->GetLibrarySwitch()->GetLabelText(), "Library");
        EXPECT_EQ(mForm->GetAttackWidget()->size(), QSize(80, 40) * c.mScale);
        EXPECT_TRUE(mForm->GetAttackWidget()->isVisible());
        EXPECT_TRUE(mForm->GetPeakHoldResetSwitch()->isVisible());
        EXPECT_TRUE(mForm->GetLibrarySwitch()->isVisible());

        // The page's net object and its drivers under the screen's prefix.
        EXPECT_EQ(std::string(mForm->GetName()), SCREEN + B::FORM_NAME);
        EXPECT_EQ(mForm->GetNumberOfParameters(), 2);
        EXPECT_EQ(std::string(mForm->GetAttackDriver()->GetAudioObject()->GetName()), SCREEN + B::ATTACK_CONTROL_NAME);
        EXPECT_EQ(std::string(mForm->GetReleaseDriver()->GetAudioObject()->GetName()),
                  SCREEN + B::RELEASE_CONTROL_NAME);
        EXPECT_EQ(std::string(mForm->GetPeakHoldFramesDriver()->GetAudioObject()->GetName()),
                  SCREEN + B::PEAK_HOLD_CONTROL_NAME);
        EXPECT_EQ(std::string(mForm->GetPeakHoldReleaseDriver()->GetAudioObject()->GetName()),
                  SCREEN + B::PEAK_HOLD_RELEASE_CONTROL_NAME);
        EXPECT_EQ(mForm->GetAttackDriver()->GetControllerRangeLower(), 22038);
        EXPECT_EQ(mForm->GetAttackDriver()->GetControllerRangeUpper(), 32633);
        EXPECT_EQ(mForm->GetReleaseDriver()->GetControllerRangeLower(), 0x7C00);
        EXPECT_EQ(mForm->GetReleaseDriver()->GetControllerRangeUpper(), 0x7FE7);
        EXPECT_EQ(mForm->GetPeakHoldFramesDriver()->GetControllerRangeUpper(), 500);

        // The overlay covers the panel with rounded corners.
        EXPECT_EQ(mForm->GetCPRHighlight()->parentWidget(), mForm->GetMainPanel());
        EXPECT_EQ(mForm->GetCPRHighlight()->objectName(), "CPRHighlightWidget");
        EXPECT_EQ(mForm->GetCPRHighlight()->geometry(), QRect(QPoint(0, 0), c.mPanel.size()));
        EXPECT_EQ(mForm->GetCPRHighlight()->GetRoundedCornerFlags(), 0xF);
        EXPECT_EQ(mForm->GetCPRHighlight()->GetTarget(), CPR_TARGET_METERING_BALLISTICS);
        EXPECT_EQ(mForm->GetLibraryPopup()->GetLibraryType(), LIBRARY_TYPE_BALLISTICS);
        TearDownAll();
    }
}

TEST_F(MeteringBallisticsFormTest, TheRepeatersDefaultsSetTheControlsAndNothingGoesBack)
{
    Build();
    // +40 dB a frame is the fastest attack the control has, about 5 ms.
    EXPECT_TRUE(Until([&] { return Raw(mForm->GetAttackDriver()) == 22038; })) << Raw(mForm->GetAttackDriver());
    EXPECT_TRUE(Until([&] { return Shows(mForm->GetPeakHoldFramesWidget(), "500 ms"); }))
        << mForm->GetPeakHoldFramesWidget()->GetText().toStdString();
    EXPECT_TRUE(Until([&] { return Shows(mForm->GetReleaseWidget(), "133.3 ms"); }))
        << mForm->GetReleaseWidget()->GetText().toStdString();
    LetTick();
    EXPECT_TRUE(mRepeater->WordsTo(R::P_ATTACK).empty());
    EXPECT_TRUE(mRepeater->WordsTo(R::P_PEAK_HOLD).empty());
    EXPECT_TRUE(mRepeater->WordsTo(R::P_RELEASE).empty());
    EXPECT_EQ(mForm->GetAttackWord(), 0xA800);
    EXPECT_EQ(mForm->GetPeakHoldFrames(), 25);
}

TEST_F(MeteringBallisticsFormTest, TheRepeatersAttackIsShownAsTheTimeOfTenDecibelsAndAnEndItStopsAtGoesBack)
{
    Build();
    struct sCase
    {
        UWORD mWord;
        UWORD mRaw;
        std::vector<UWORD> mSent;
        UWORD mKept;
    };
    // 1 dB a frame is 200 ms per 10 dB; beyond the range the control stops
    // at its end, whose word goes back. 0xA800 puts the control at 22038
    // too, but within the range, so it stays the repeater's own.
    for (const sCase &c : {sCase{0x8100, 31583, {}, 0x8100}, sCase{0x8001, 32633, {0x80AA}, 0x80AA},
                           sCase{0xFF00, 22038, {0x80AA, 0xA803}, 0xA803},
                           sCase{0xA800, 22038, {0x80AA, 0xA803}, 0xA800}})
    {
        mRepeater->Report(R::P_ATTACK, c.mWord);
        EXPECT_TRUE(Until([&] {
            return mForm->GetAttackWord() == c.mKept && Raw(mForm->GetAttackDriver()) == c.mRaw &&
                   mRepeater->WordsTo(R::P_ATTACK) == c.mSent;
        })) << std::hex << c.mWord << std::dec << " shows " << Raw(mForm->GetAttackDriver()) << ", keeps "
            << mForm->GetAttackWord() << ", " << mRepeater->WordsTo(R::P_ATTACK).size() << " sent";
    }
    mRepeater->Report(R::P_ATTACK, 0x8100);
    ASSERT_TRUE(Until([&] { return Raw(mForm->GetAttackDriver()) == 31583; }));
    EXPECT_TRUE(mForm->GetAttackWidget()->GetText().startsWith("200"))
        << mForm->GetAttackWidget()->GetText().toStdString();
    LetTick();
    EXPECT_EQ(mRepeater->WordsTo(R::P_ATTACK), (std::vector<UWORD>{0x80AA, 0xA803}));
}

TEST_F(MeteringBallisticsFormTest, ThePeakHoldIsShownAsATimeAndOverFiveHundredFramesAsHoldingForEverWhichGoesBack)
{
    Build();
    struct sCase
    {
        UWORD mFrames;
        const char *mText;
    };
    for (const sCase &c : {sCase{0, "Inf"}, sCase{60, "1.20 s"}, sCase{1, "20 ms"}, sCase{500, "10.00 s"},
                           sCase{600, "Inf"}, sCase{25, "500 ms"}})
    {
        mRepeater->Report(R::P_PEAK_HOLD, c.mFrames);
        EXPECT_TRUE(Until([&] { return Shows(mForm->GetPeakHoldFramesWidget(), c.mText); }))
            << c.mFrames << " shows " << mForm->GetPeakHoldFramesWidget()->GetText().toStdString();
    }
    LetTick();
    // Only the 600 frames, which the control can only show as holding for
    // ever, that is 0.
    EXPECT_EQ(mRepeater->WordsTo(R::P_PEAK_HOLD), (std::vector<UWORD>{0}));
    EXPECT_EQ(mForm->GetPeakHoldFrames(), 25);
}

TEST_F(MeteringBallisticsFormTest, OpeningThePageSendsTheEndsTheControlsStopAtBeyondTheirRanges)
{
    // A slow attack past the control's top, which reads back as 0x80AA,
    // and a hold the control can only show as 0 frames.
    Build(1.0, true, {{R::P_PEAK_HOLD, 700}, {R::P_ATTACK, 0x8001}});
    EXPECT_TRUE(Until([&] { return Shows(mForm->GetPeakHoldFramesWidget(), "Inf"); }));
    EXPECT_TRUE(Until([&] { return Raw(mForm->GetAttackDriver()) == 32633; }));
    EXPECT_TRUE(Until([&] { return mRepeater->WordsTo(R::P_PEAK_HOLD) == std::vector<UWORD>{0}; }));
    EXPECT_TRUE(Until([&] { return mRepeater->WordsTo(R::P_ATTACK) == std::vector<UWORD>{0x80AA}; }));
    LetTick();
    EXPECT_EQ(mRepeater->WordsTo(R::P_PEAK_HOLD).size(), 1u);
    EXPECT_EQ(mRepeater->WordsTo(R::P_ATTACK).size(), 1u);
    EXPECT_EQ(mForm->GetPeakHoldFrames(), 0);
    EXPECT_EQ(mForm->GetAttackWord(), 0x80AA);
}

TEST_F(MeteringBallisticsFormTest, TheUsersMovesGoToTheRepeater)
{
    Build();
    ASSERT_TRUE(Until([&] { return Shows(mForm->GetPeakHoldFramesWidget(), "500 ms"); }));
    ASSERT_TRUE(Until([&] { return Raw(mForm->GetAttackDriver()) == 22038; }));
    // Choosing "Inf" holds for ever: 0 frames.
    mForm->GetPeakHoldFramesWidget()->SetCurrentPos(1.0f);
    EXPECT_TRUE(Until([&] { return mRepeater->WordsTo(R::P_PEAK_HOLD) == std::vector<UWORD>{0}; }));
    EXPECT_TRUE(Shows(mForm->GetPeakHoldFramesWidget(), "Inf"));
    EXPECT_EQ(mForm->GetPeakHoldFrames(), 0);
    // The slowest attack: 300 ms per 10 dB is a small rise a frame.
    mForm->GetAttackWidget()->SetCurrentPos(1.0f);
    EXPECT_TRUE(Until([&] { return !mRepeater->WordsTo(R::P_ATTACK).empty(); }));
    const std::vector<UWORD> attack = mRepeater->WordsTo(R::P_ATTACK);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_NEAR(double(UWORDToGain(attack[0])) / 256.0, 2.0 / 3.0, 0.01) << std::hex << attack[0];
    EXPECT_EQ(mForm->GetAttackWord(), attack[0]);
    // The release is the repeater's word itself, through its driver.
    mForm->GetReleaseWidget()->SetCurrentPos(0.0f);
    EXPECT_TRUE(Until([&] {
        const std::vector<UWORD> words = mRepeater->WordsTo(R::P_RELEASE);
        return !words.empty() && words.back() == 0x7C00;
    }));
    EXPECT_TRUE(Until([&] { return Shows(mForm->GetReleaseWidget(), "50.00 ms"); }))
        << mForm->GetReleaseWidget()->GetText().toStdString();
}

TEST_F(MeteringBallisticsFormTest, TheReleaseShowsTheTimeOfTenDecibelsWithFewerDecimalsAsItGrows)
{
    Build();
    struct sCase
    {
        GAIN mGain;
        const char *mText;
    };
    for (const sCase &c : {sCase{-1024, "50.00 ms"}, sCase{-384, "133.3 ms"}, sCase{-25, "2048 ms"},
                           sCase{-300, "170.6 ms"}, sCase{-600, "85.33 ms"}, sCase{-50, "1024 ms"}})
    {
        mRepeater->Report(R::P_RELEASE, GainToUWORD(c.mGain));
        EXPECT_TRUE(Until([&] { return Shows(mForm->GetReleaseWidget(), c.mText); }))
            << c.mGain << " shows " << mForm->GetReleaseWidget()->GetText().toStdString();
    }
    LetTick();
    EXPECT_TRUE(mRepeater->WordsTo(R::P_RELEASE).empty());
}

TEST_F(MeteringBallisticsFormTest, MovingAControlBeforeTheRepeaterAnswersSendsNothing)
{
    Build(1.0, false);
    mForm->GetAttackWidget()->SetCurrentPos(0.5f);
    mForm->GetPeakHoldFramesWidget()->SetCurrentPos(0.5f);
    EXPECT_TRUE(Until([&] { return Raw(mForm->GetPeakHoldFramesDriver()) != 0; }));
    LetTick();
    EXPECT_TRUE(mRepeater->WordsTo(R::P_ATTACK).empty());
    EXPECT_TRUE(mRepeater->WordsTo(R::P_PEAK_HOLD).empty());
    EXPECT_EQ(mForm->GetAttackWord(), 0xA800);
    EXPECT_EQ(mForm->GetPeakHoldFrames(), 25);

    // The first value is taken even when it is the page's own start value.
    mRepeater->Report(R::P_PEAK_HOLD, 25);
    EXPECT_TRUE(Until([&] { return Shows(mForm->GetPeakHoldFramesWidget(), "500 ms"); }))
        << mForm->GetPeakHoldFramesWidget()->GetText().toStdString();
    mRepeater->Report(R::P_ATTACK, 0xA800);
    EXPECT_TRUE(Until([&] { return Raw(mForm->GetAttackDriver()) == 22038; }));
    LetTick();
    EXPECT_TRUE(mRepeater->WordsTo(R::P_ATTACK).empty());
    EXPECT_TRUE(mRepeater->WordsTo(R::P_PEAK_HOLD).empty());
}

TEST_F(MeteringBallisticsFormTest, TheWordTheUserSentComingBackLeavesTheControlWhereTheUserPutIt)
{
    Build();
    ASSERT_TRUE(Until([&] { return Raw(mForm->GetAttackDriver()) == 22038; }));
    // A control value whose word does not convert back to it: the page
    // would move the control if it took the word again.
    UWORD raw = 0;
    UWORD word = 0;
    bool differs = false;
    size_t sent = 0;
    for (float position : {0.37f, 0.45f, 0.53f, 0.61f, 0.69f, 0.77f, 0.85f, 0.93f})
    {
        mForm->GetAttackWidget()->SetCurrentPos(position);
        ASSERT_TRUE(Until([&] { return mRepeater->WordsTo(R::P_ATTACK).size() == sent + 1; })) << position;
        ++sent;
        raw = Raw(mForm->GetAttackDriver());
        word = mRepeater->WordsTo(R::P_ATTACK).back();
        ASSERT_EQ(mForm->GetAttackWord(), word);
        const UWORD again = std::clamp(TimeToUWORD(F::DBPerFRameToSecPer10DB(double(UWORDToGain(word)) / 256.0)),
                                       F::ATTACK_MINIMUM, F::ATTACK_MAXIMUM);
        if ((differs = again != raw))
            break;
    }
    ASSERT_TRUE(differs) << "every control value tried converts back to itself";
    // The repeater tells its listeners the word it was given.
    mRepeater->Report(R::P_ATTACK, word);
    LetTick();
    EXPECT_EQ(Raw(mForm->GetAttackDriver()), raw) << "the equal word was applied again";
    EXPECT_EQ(mRepeater->WordsTo(R::P_ATTACK).size(), sent);
}

TEST_F(MeteringBallisticsFormTest, TheConversionsAreThoseOfTwentyMillisecondFrames)
{
    struct sCase
    {
        double mDBPerFrame;
        double mSecondsPer10DB;
    };
    for (const sCase &c : {sCase{1.0, 0.2}, sCase{40.0, 0.005}, sCase{0.5, 0.4}, sCase{10.0, 0.02}})
    {
        EXPECT_DOUBLE_EQ(F::DBPerFRameToSecPer10DB(c.mDBPerFrame), c.mSecondsPer10DB) << c.mDBPerFrame;
        EXPECT_DOUBLE_EQ(F::SecPer10DBToDBPerFrame(c.mSecondsPer10DB), c.mDBPerFrame) << c.mDBPerFrame;
    }
}

TEST_F(MeteringBallisticsFormTest, APayloadShorterThanAWordIsIgnoredWithATrace)
{
    Build();
    ASSERT_TRUE(Until([&] { return Shows(mForm->GetPeakHoldFramesWidget(), "500 ms"); }));
    cTraceCollector traces;
    for (UWORD method : {B::P_ATTACK, B::P_PEAK_HOLD})
    {
        cSyscallPollLocker lock;
        cJTNetMessage message(1);
        message.mMethod = method;
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, 0);
        mRepeater->Publish(method == B::P_ATTACK ? R::P_ATTACK : R::P_PEAK_HOLD, message);
    }
    LetTick();
    EXPECT_EQ(traces.Count(QStringLiteral("of 1 bytes ignored")), 2);
    EXPECT_TRUE(Shows(mForm->GetPeakHoldFramesWidget(), "500 ms"));
    EXPECT_EQ(mForm->GetAttackWord(), 0xA800);
    EXPECT_EQ(Raw(mForm->GetAttackDriver()), 22038);
}

TEST_F(MeteringBallisticsFormTest, ThePeakHoldResetReachesTheRepeater)
{
    Build();
    mRepeater->Clear();
    // Held down for ticks, as a finger does.
    QTest::mousePress(mForm->GetPeakHoldResetSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Until([&] { return !mRepeater->ReceivedWithMethod(R::P_PEAK_RELEASE).empty(); }));
    QTest::mouseRelease(mForm->GetPeakHoldResetSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

TEST_F(MeteringBallisticsFormTest, TheCopyPasteResetOverlayShowsForAResetOnly)
{
    Build();
    cCPRHighlightWidget *overlay = mForm->GetCPRHighlight();
    EXPECT_FALSE(overlay->isVisible());
    struct sCase
    {
        eCopyPasteResetTask mTask;
        bool mShown;
    };
    for (const sCase &c : {sCase{CPR_TASK_RESET, true}, sCase{CPR_TASK_COPY, false}, sCase{CPR_TASK_RESET, true},
                           sCase{CPR_TASK_PASTE, false}, sCase{CPR_TASK_NONE, false}})
    {
        overlay->SetVisible(c.mTask != CPR_TASK_NONE, c.mTask);
        EXPECT_EQ(overlay->isVisible(), c.mShown) << int(c.mTask);
    }
}

TEST_F(MeteringBallisticsFormTest, TheLibrarySwitchOpensTheBallisticsLibraries)
{
    Build();
    cLibraryForm *library = mForm->GetLibraryPopup();
    library->SetAnimate(false);
    EXPECT_FALSE(library->IsOpen());
    QTest::mouseClick(mForm->GetLibrarySwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Until([&] { return library->IsOpen(); }));
}
} // namespace MeteringBallisticsFormTestDetail
