// The controls of the FX panels on their own, offscreen: the state maps
// that turn positions into discrete states, the FX switch in its latching,
// release-activated, radio, momentary and one-state forms over image sets
// of solid colours (a grabbed pixel tells which picture shows), and the tap
// note selector with its limit artwork, drag and tempo.
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QVTQtGUIComponents/FXUnits/StateMapable.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace FXPanelControlsTestDetail
{
// The format that the state maps handle without a trace. The note set further down uses the same
// number 4 in its parameter type.
constexpr eIFXDSPParamFormat LINEAR_OFFSET = eIFXDSPParamFormat(4);

// The default size is the size the tests give their switches, so the picture covers the whole
// control and any pixel away from the label has its colour.
QImage Solid(const QColor &colour, int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// State s up: red s * 60, down: green; disabled: grey.
std::unique_ptr<cSwitchImages> Images(int states)
{
    // The switch is given only a raw pointer to this set. The caller has to keep the returned
    // pointer alive longer than the switch, which the tests do by declaring it first.
    auto images = std::make_unique<cSwitchImages>(static_cast<unsigned char>(states));
    for (int s = 0; s < states; ++s)
    {
        // The brightness is 60 * s + 30, so the states 0, 1 and 2 show as 30, 90 and 150, and
        // state 0 is still told from black. The formula stays within a colour's 255 for up to four
        // states.
        images->SetPixmap(s, cSwitchImages::DISPLAY_STATE_UP, Solid(QColor(60 * s + 30, 0, 0)));
        images->SetPixmap(s, cSwitchImages::DISPLAY_STATE_DOWN, Solid(QColor(0, 60 * s + 30, 0)));
        images->SetPixmap(s, cSwitchImages::DISPLAY_STATE_DISABLED, Solid(QColor(128, 128, 128)));
    }
    return images;
}

// A pixel of the picture beside any label (which starts 2 px in).
QColor Shown(QWidget *widget) { return widget->grab().toImage().pixelColor(1, widget->height() / 2); }
} // namespace FXPanelControlsTestDetail

// Provides the fonts and the drawing utility that the controls rely on as globals. The tests own
// their image sets and controls themselves.
class FXPanelControlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Lets the state signal's argument be stored by a signal spy and carried by a queued
        // connection, both of which look the type up by name.
        qRegisterMetaType<UBYTE>("UBYTE");
        cProjectFontManager::Init(1.0f);
        // Another test in the same process may have made the utility already. Only a missing one
        // is created, and the flag records that this fixture has to remove it.
        if (gDrawingUtility == nullptr)
        {
            gDrawingUtility = new cProjectDrawingUtility;
            mOwnDrawing = true;
        }
    }
    void TearDown() override
    {
        // A utility that was there before is left alone. The pointer is set back to null, so that
        // the next fixture makes a new one instead of using the deleted object.
        if (mOwnDrawing)
        {
            delete gDrawingUtility;
            gDrawingUtility = nullptr;
        }
    }
    bool mOwnDrawing = false;
};

// A state map to build and the positions it must have. The number of positions is also the
// expected number of states, and mTraced says whether the bounds or the format are reported.
struct sMapCase
{
    const char *mName;
    int mStates;
    eIFXDSPParamFormat mFormat;
    UWORD mMinimum;
    UWORD mMaximum;
    std::vector<float> mPositions;
    bool mTraced;
};

TEST_F(FXPanelControlsTest, StateMapsPlaceEachStateOnItsParameterStep)
{
    using namespace FXPanelControlsTestDetail;
    // A step is 0x10 of the parameter. Bounds of 0x8000 and 0x8020 lie two steps apart, so the
    // states stand at 0, 1/2 and 1. Bounds of 0x8000 and 0x8010 lie one apart, so a third state
    // lands at 2.0, past the end. The last two cases find no usable step, trace that and keep the
    // evenly spread default.
    const std::vector<sMapCase> cases = {
        {"two states on two steps", 2, LINEAR_OFFSET, 0x8000, 0x8010, {0.0f, 1.0f}, false},
        {"three states on two steps", 3, LINEAR_OFFSET, 0x8000, 0x8010, {0.0f, 1.0f, 2.0f}, false},
        {"three states on three steps", 3, LINEAR_OFFSET, 0x8000, 0x8020, {0.0f, 0.5f, 1.0f}, false},
        {"a minimum just below 0x8000 is step 0", 3, LINEAR_OFFSET, 0x7FF8, 0x8020, {0.0f, 0.5f, 1.0f}, false},
        {"another format is traced and mapped", 3, eIFXDSPParamFormat(15), 0x8000, 0x8020, {0.0f, 0.5f, 1.0f}, true},
        {"one state", 1, LINEAR_OFFSET, 0x8000, 0x8010, {0.0f}, false},
        // Bounds within one step would divide by zero: the default stays.
        {"no step between the bounds", 3, LINEAR_OFFSET, 0x8000, 0x8008, {0.0f, 0.5f, 1.0f}, true},
        {"bounds upside down", 2, LINEAR_OFFSET, 0x8020, 0x8000, {0.0f, 1.0f}, true},
    };
    for (const sMapCase &c : cases)
    {
        cTraceCollector traces;
        cStateMapable map{UWORD(c.mStates)};
        // The 77 is only the parameter type that the format trace must name. It plays no part in
        // the positions.
        map.SetStateMapForLinearOffsetParam(c.mFormat, c.mMinimum, c.mMaximum, 77);
        // Stops here on a wrong count, since the loop below reads one position for each expected
        // state.
        ASSERT_EQ(map.GetNumberOfStateMapStates(), c.mPositions.size()) << c.mName;
        for (size_t s = 0; s < c.mPositions.size(); ++s)
            EXPECT_FLOAT_EQ(map.GetStatePosition(UBYTE(s)), c.mPositions[s]) << c.mName << " state " << s;
        const int formatTraces = traces.Count(QStringLiteral(
            "SetStateMapForParam cannot handle eIFXDSPParamFormat: 15  for eIFXDSPParamType: 77"));
        const int stepTraces = traces.Count(QStringLiteral("has no steps between"));
        // Either message counts as traced, and the cases expected to be quiet must have neither.
        EXPECT_EQ(formatTraces + stepTraces > 0, c.mTraced) << c.mName;
    }
}

TEST_F(FXPanelControlsTest, DefaultMapsSpreadTheStatesAndLookupsTakeTheLastStateNotAbove)
{
    // The default position is s / (states - 1), so five states stand at 0, 0.25, 0.5, 0.75 and 1.
    for (int states : {2, 3, 5})
    {
        cStateMapable map{UWORD(states)};
        for (int s = 0; s < states; ++s)
            EXPECT_FLOAT_EQ(map.GetStatePosition(UBYTE(s)), float(s) / float(states - 1)) << states;
    }
    cStateMapable five(5);
    // A position belongs to the last state at or below it: 0.74 is still state 2 at 0.5, and 0.75
    // is state 3. Positions off either end are held at the first and the last state.
    const std::vector<std::pair<float, int>> lookups = {{0.74f, 2}, {0.75f, 3}, {-1.0f, 0}, {5.0f, 4}, {0.0f, 0},
                                                        {1.0f, 4}};
    for (const auto &lookup : lookups)
        EXPECT_EQ(five.GetCurrentIndex(lookup.first), lookup.second) << lookup.first;
    cTraceCollector traces;
    // 300 does not fit a byte. The count is held at 255 and reported, where a plain conversion
    // would leave 44 states.
    cStateMapable huge(300);
    EXPECT_EQ(huge.GetNumberOfStateMapStates(), 255) << "a byte counts the states";
    EXPECT_EQ(traces.Count(QStringLiteral("at most 255 states")), 1);
}

TEST_F(FXPanelControlsTest, ALatchingSwitchAdvancesOnEachPressAndPaintsItsState)
{
    using namespace FXPanelControlsTestDetail;
    // Declared before the switch, so it is destroyed after it.
    auto images = Images(2);
    cUserControlSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    control.resize(40, 30);
    QSignalSpy pressed(&control, &cUserControlSwitch::Pressed);
    QSignalSpy changed(&control, &cUserControlSwitch::StateChangedSignal);
    // State 0's up picture, which sets the starting point for the colours below.
    EXPECT_EQ(Shown(&control), QColor(30, 0, 0));
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(20, 15));
    // A press-activated switch moves on at the press, without waiting for the release.
    EXPECT_EQ(control.GetCurrentState(), 1);
    EXPECT_EQ(Shown(&control), QColor(0, 90, 0)) << "held down, state 1's down picture";
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(Shown(&control), QColor(90, 0, 0));
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(20, 15));
    // With two states the second press wraps from 1 back to 0.
    EXPECT_EQ(control.GetCurrentState(), 0);
    // One Pressed and one state change for each of the two touches. The releases add nothing to
    // either count.
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(changed.count(), 2);
    // The right button does nothing.
    QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(20, 15));
    EXPECT_EQ(control.GetCurrentState(), 0);
    EXPECT_EQ(pressed.count(), 2);
}

TEST_F(FXPanelControlsTest, AReleaseActivatedSwitchCountsReleasesWithinTwentyPixels)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(2);
    cUserControlSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    control.resize(40, 30);
    // From here on the state moves at the release, and only if the release is close enough to the
    // control.
    control.SetPressActivated(false);
    QSignalSpy released(&control, &cUserControlSwitch::Released);
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(control.GetCurrentState(), 0) << "the press only shows it down";
    // The control is 40 px wide with its last column at x = 39, so x = 59 is 20 px outside and
    // still counts. At x = 60 the release is ignored.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(59, 15)); // 20 px beyond
    EXPECT_EQ(control.GetCurrentState(), 1);
    EXPECT_EQ(released.count(), 1);
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(20, 15));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(60, 15)); // 21 px beyond
    // Releasing too far away drops the whole touch: the state stays and no Released is sent.
    EXPECT_EQ(control.GetCurrentState(), 1);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(FXPanelControlsTest, RadioMomentaryAndOneStateSwitchesKeepTheirOwnRules)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(2);
    cUserControlSwitch radio(images.get(), cControlData::ExternalControlFlags(), nullptr);
    radio.resize(40, 30);
    // With two states the second click would take a latching switch back to 0, so ending on 1
    // shows the radio rule at work.
    radio.SetRadioSwitch(true);
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(radio.GetCurrentState(), 1) << "a press on the one that is on keeps it on";

    cUserControlSwitch momentary(images.get(), cControlData::ExternalControlFlags(), nullptr);
    momentary.resize(40, 30);
    // The state lasts only as long as the press: 1 while held, 0 again after the release.
    momentary.SetMomentary(true);
    QTest::mousePress(&momentary, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(momentary.GetCurrentState(), 1);
    QTest::mouseRelease(&momentary, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(momentary.GetCurrentState(), 0);

    // With a single state there is nothing to advance to, so the touch reports its press and
    // release but no change of state.
    auto single = Images(1);
    cUserControlSwitch button(single.get(), cControlData::ExternalControlFlags(), nullptr);
    button.resize(40, 30);
    QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
    QSignalSpy released(&button, &cUserControlSwitch::Released);
    QSignalSpy changed(&button, &cUserControlSwitch::StateChangedSignal);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FXPanelControlsTest, DisabledInvertedAndOutOfRangeSwitches)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(3);
    cUserControlSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    control.resize(40, 30);
    // A disabled switch keeps its state and shows the grey picture, whatever state it is in.
    control.setEnabled(false);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(control.GetCurrentState(), 0) << "touches are ignored";
    EXPECT_EQ(Shown(&control), QColor(128, 128, 128));
    control.setEnabled(true);
    {
        cTraceCollector traces;
        // Three states allow 0 to 2. A value of 5 is refused with a trace and not brought down to
        // 2, so the state is still 0.
        control.SetState(5);
        EXPECT_EQ(traces.Count(QStringLiteral("SwitchValue out of range (5)")), 1);
        EXPECT_EQ(control.GetCurrentState(), 0);
    }
    // A value within the current state changes nothing and paints nothing.
    QSignalSpy changed(&control, &cUserControlSwitch::StateChangedSignal);
    const int paints = control.GetRepaintRequests();
    // Three states stand at 0, 0.5 and 1, so 0.2 still falls in state 0. The repaint requests are
    // compared because a needless repaint would not show in the state.
    control.UpdateToPos(0.2f);
    // Gives a queued change the chance to arrive, so that the zero count below means no change and
    // not one still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(control.GetRepaintRequests(), paints);

    auto two = Images(2);
    cUserControlSwitch inverted(two.get(), cControlData::ExternalControlFlags(), nullptr);
    inverted.resize(40, 30);
    cProjectFontManager *fonts = cProjectFontManager::Instance();
    // The fonts go in before the text, because the label is made from them. Without them the
    // switch falls back to project styles and traces it.
    inverted.SetFonts(fonts->Style(23), fonts->Style(67));
    inverted.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    inverted.SetInverted(true);
    // Inverting changes only the choice of picture. The state and the label text stay with the
    // real state, which is why 0 shows red 90 together with the off text.
    EXPECT_EQ(Shown(&inverted), QColor(90, 0, 0)) << "state 0 shows state 1's picture";
    EXPECT_EQ(inverted.GetLabel()->GetText(), QStringLiteral("Off")) << "with the off text";
    // The label lies 2 px in from the sides and 1 px from top and bottom: 40 - 4 = 36 wide and 30
    // - 2 = 28 high.
    EXPECT_EQ(inverted.GetLabel()->geometry(), QRect(2, 1, 36, 28));
}

namespace FXPanelControlsTestDetail
{
// A switch's kind and what one touch (a press at the centre, the release
// `releaseOffset` px to the right of the switch's last column) does to it.
struct sTouchCase
{
    const char *mName;
    int mStates;
    bool mPressActivated;
    bool mMomentary;
    // When set, the state must not follow the touch, while Pressed and Released are still
    // reported.
    bool mMouseKeptOff;
    // Counted from x = 39, the last column: -20 releases inside at x = 19, 20 at x = 59 is the
    // last that counts, and 21 at x = 60 is too far.
    int mReleaseOffset;
    int mStateAfterPress;
    int mStateAfterRelease;
    int mReleased;
};

// The touch's press and release as the gestures a finger makes.
class cTouchedSwitch : public cUserControlSwitch
{
public:
    using cUserControlSwitch::cUserControlSwitch;
    using cUserControlSwitch::BeginGesture;
    using cUserControlSwitch::EndGesture;
};
} // namespace FXPanelControlsTestDetail

TEST_F(FXPanelControlsTest, OneTouchMovesEachKindOfSwitchAsItsRulesSay)
{
    using namespace FXPanelControlsTestDetail;
    // Latching has advanced at the press, so a distant release leaves state 1 and only drops
    // Released. A momentary switch goes back to 0 wherever the finger lifts, though Released is
    // dropped there too. With the mouse kept off the state stays 0 in both columns, and both
    // signals are sent.
    const std::vector<sTouchCase> cases = {
        {"latching, released inside", 2, true, false, false, -20, 1, 1, 1},
        {"latching, released far away", 2, true, false, false, 21, 1, 1, 0},
        {"on the release, within reach", 3, false, false, false, 20, 0, 1, 1},
        {"momentary, released far away", 2, true, true, false, 40, 1, 0, 0},
        {"mouse kept off: signals only", 2, true, false, true, -20, 0, 0, 1},
        {"momentary, mouse kept off", 2, true, true, true, -20, 0, 0, 1},
    };
    for (const sTouchCase &c : cases)
    {
        auto images = Images(c.mStates);
        cTouchedSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
        control.resize(40, 30);
        control.SetPressActivated(c.mPressActivated);
        control.SetMomentary(c.mMomentary);
        // Both settings are needed to put the switch in this mode: the control must not be forced,
        // and it must be suspended.
        if (c.mMouseKeptOff)
        {
            control.SetMouseControlForced(false);
            control.SetMouseControlSuspended(true);
        }
        QSignalSpy pressed(&control, &cUserControlSwitch::Pressed);
        QSignalSpy released(&control, &cUserControlSwitch::Released);
        // The gesture is started directly rather than by a mouse event, so the rules are tested
        // for touches that never pass through the mouse handlers.
        control.BeginGesture(QPoint(20, 15));
        EXPECT_EQ(control.GetCurrentState(), c.mStateAfterPress) << c.mName;
        EXPECT_EQ(pressed.count(), 1) << c.mName;
        // 39 is the last column of the 40 px wide control, from which the reach is measured.
        control.EndGesture(QPoint(39 + c.mReleaseOffset, 15));
        EXPECT_EQ(control.GetCurrentState(), c.mStateAfterRelease) << c.mName;
        EXPECT_EQ(released.count(), c.mReleased) << c.mName;
    }
}

TEST_F(FXPanelControlsTest, APressReportsItselfAfterTheStateItMadeAndADisabledSwitchIgnoresGestures)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(2);
    cTouchedSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    control.resize(40, 30);
    // One list for both signals, because two separate spies would give the counts but not the
    // order between them.
    std::vector<QString> heard;
    QObject::connect(&control, &cUserControlSwitch::StateChangedSignal,
                     [&](UBYTE state) { heard.push_back(QStringLiteral("state %1").arg(state)); });
    QObject::connect(&control, &cUserControlSwitch::Pressed, [&] { heard.push_back(QStringLiteral("pressed")); });
    control.BeginGesture(QPoint(5, 5));
    // The new state is announced before Pressed, so a listener to Pressed that reads the state
    // finds the new one.
    EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("state 1"), QStringLiteral("pressed")}));
    // The gesture is ended before the switch is disabled, so nothing of it is left over for the
    // second part.
    control.EndGesture(QPoint(5, 5));

    heard.clear();
    control.setEnabled(false);
    QSignalSpy released(&control, &cUserControlSwitch::Released);
    control.BeginGesture(QPoint(5, 5));
    control.EndGesture(QPoint(5, 5));
    EXPECT_TRUE(heard.empty()) << "a touch by way of the gestures too";
    EXPECT_EQ(released.count(), 0);
    // State 1 is left from the first press. Disabling the switch did not reset it.
    EXPECT_EQ(control.GetCurrentState(), 1);
}

TEST_F(FXPanelControlsTest, AnInvertedSwitchShowsTheNextStatesPictureWhateverItsNumberOfStates)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(3);
    cUserControlSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    control.resize(40, 30);
    control.SetInverted(true);
    // Up pictures: red 30, 90, 150 for states 0, 1, 2.
    const std::vector<std::pair<int, int>> shown = {{0, 90}, {1, 150}, {2, 30}};
    // The picture is that of (state + 1) modulo the number of states. State 2 wraps to state 0's
    // picture with red 30, where a plain + 1 would ask for a fourth picture.
    for (const auto &entry : shown)
    {
        control.SetState(UBYTE(entry.first));
        EXPECT_EQ(Shown(&control), QColor(entry.second, 0, 0)) << "state " << entry.first;
    }
    // Both insets from one pair, and the label's place again.
    control.SetOffsets(4, 3);
    // The pair is horizontal then vertical, and each value is used on both opposite sides.
    EXPECT_EQ(control.GetOffsets(), QMargins(4, 3, 4, 3));
    // One text serves all states of the switch, and no fonts were set here either, so the label
    // comes from the fallback.
    control.SetLabelText(QStringLiteral("Same"));
    ASSERT_NE(control.GetLabel(), nullptr);
    // The label is squeezed out of place on purpose, so that SetLabelLocation has something to put
    // right. Its place stays 2 and 1 px in, unaffected by the offsets of 4 and 3.
    control.GetLabel()->setGeometry(0, 0, 1, 1);
    control.SetLabelLocation();
    EXPECT_EQ(control.GetLabel()->geometry(), QRect(2, 1, 36, 28));
    EXPECT_EQ(control.GetLabel()->GetText(), QStringLiteral("Same"));
}

TEST_F(FXPanelControlsTest, ALabelBeforeItsFontsFallsBackToTheProjectStyles)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(2);
    cUserControlSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    cTraceCollector traces;
    // SetFonts was not called, so there is no label yet. The call reports that once and then makes
    // the label itself, which shows the off text because the state is 0.
    control.SetLabelText(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(traces.Count(QStringLiteral("Call to SetLabelText() for unconstructed label!")), 1);
    ASSERT_NE(control.GetLabel(), nullptr);
    EXPECT_EQ(control.GetLabel()->GetText(), QStringLiteral("A"));
}

TEST_F(FXPanelControlsTest, AValueFromAnotherThreadChangesTheStateOnTheGUIThread)
{
    using namespace FXPanelControlsTestDetail;
    auto images = Images(2);
    cUserControlSwitch control(images.get(), cControlData::ExternalControlFlags(), nullptr);
    QSignalSpy changed(&control, &cUserControlSwitch::StateChangedSignal);
    QThread *gui = QThread::currentThread();
    QThread *seenOn = nullptr;
    // A direct connection runs the function on whichever thread emits the signal. The default
    // connection would bring it to the GUI thread in any case and hide an emission from the
    // worker.
    QObject::connect(&control, &cUserControlSwitch::StateChangedSignal, &control,
                     [&](UBYTE) { seenOn = QThread::currentThread(); }, Qt::DirectConnection);
    // The value comes in on a thread of its own. 1.0 is the position of the last state, so it must
    // change the state from 0 to 1.
    std::unique_ptr<QThread> worker(QThread::create([&] { control.UpdateToPos(1.0f); }));
    worker->start();
    // Waits without handling events, so the queued change cannot run before the check that nothing
    // has happened yet.
    worker->wait();
    EXPECT_EQ(changed.count(), 0) << "not yet: the change waits for the GUI thread";
    // Delivers the queued change on this thread, after which the signal has been sent exactly
    // once.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(seenOn, gui);
}

namespace FXPanelControlsTestDetail
{
// A set of 15 solid pictures in a temporary folder: note i in blue i * 15,
// its limit picture in green; the last note's file is missing.
struct sNoteSet
{
    // The folder and its pictures are deleted together with the set, so the set has to live as
    // long as a selector uses it.
    QTemporaryDir mDir;
    std::unique_ptr<cFXTapNoteWidgetImages> mImages;
    sNoteSet()
    {
        QString normal[15];
        QString limit[15];
        for (int i = 0; i < 15; ++i)
        {
            normal[i] = mDir.filePath(QStringLiteral("n%1.png").arg(i));
            limit[i] = mDir.filePath(QStringLiteral("l%1.png").arg(i));
            // The last note's path is still handed over below although no file is written for it,
            // which gives the tests a picture that cannot be loaded.
            if (i < 14)
                Solid(QColor(0, 0, 15 * i + 10), 48, 76).save(normal[i]);
            // All 15 limit pictures exist. The greens are 15 * i + 10, so state 13 shows 205 and
            // state 14 shows 220.
            Solid(QColor(0, 15 * i + 10, 0), 48, 76).save(limit[i]);
        }
        mImages = std::make_unique<cFXTapNoteWidgetImages>(15, QPixmap(48, 76), normal, limit, true);
        sIFXParameterType type;
        type.mMin = 0x8000;
        // 0xE0 is 14 steps of 0x10, so the 15 notes stand at i / 14 and each falls on one step of
        // the parameter.
        type.mMax = 0x80E0;
        type.mFormat = 4;
        mImages->SetStateMapForLinearOffsetParam(type);
    }
};
} // namespace FXPanelControlsTestDetail

TEST_F(FXPanelControlsTest, TheNoteSelectorShowsTheStateOfItsPositionAndTheLimitAtTheTempo)
{
    using namespace FXPanelControlsTestDetail;
    sNoteSet set;
    cFXTapNoteWidget selector(cControlData::ExternalControlFlags(), nullptr);
    selector.Init(set.mImages.get(), false);
    selector.resize(48, 76);
    // The position starts at 1.0, which is the last of the 15 states.
    EXPECT_EQ(selector.GetCurrentState(), 14) << "a new selector rests on its last note";
    EXPECT_TRUE(selector.IsLimitReached()) << "at 12000 BPM only the last note is at the limit";
    // The last note has no normal picture, so this colour can only come from its limit picture.
    EXPECT_EQ(Shown(&selector), QColor(0, 220, 0));
    // 0.5 is 7/14 and hits state 7 exactly. 0.99 x 14 = 13.86 is still state 13, because the last
    // state needs the full 1.0.
    const std::vector<std::pair<float, int>> positions = {{0.0f, 0}, {0.5f, 7}, {0.99f, 13}, {1.0f, 14}};
    for (const auto &p : positions)
    {
        selector.UpdateToPos(p.first);
        EXPECT_EQ(selector.GetCurrentState(), p.second) << p.first;
    }
    // Tempo boundaries: the longest note that fits 2700 ms.
    selector.UpdateToPos(float(13.0 / 14.0));
    // The bounds fit a note of six beats: 6 x 60000 / 134 = 2686.6 ms is within 2700 ms, while at
    // 133 BPM it is 2706.8 ms and too long.
    selector.SetBPM(134);
    EXPECT_FALSE(selector.IsLimitReached());
    selector.SetBPM(133);
    EXPECT_TRUE(selector.IsLimitReached());
    EXPECT_EQ(Shown(&selector), QColor(0, 205, 0));
    selector.UpdateToPos(float(7.0 / 14.0));
    // Here they fit a note of 4/3 beats: 2666.7 ms at 30 BPM is within the limit and 2758.6 ms at
    // 29 BPM is not.
    selector.SetBPM(30);
    EXPECT_FALSE(selector.IsLimitReached());
    selector.SetBPM(29);
    EXPECT_TRUE(selector.IsLimitReached());
    // Counted after the first change to 29 BPM, so setting the same tempo again must not ask for
    // another repaint.
    const int paints = selector.GetRepaintRequests();
    selector.SetBPM(29);
    EXPECT_EQ(selector.GetRepaintRequests(), paints) << "the tempo it has already";
}

TEST_F(FXPanelControlsTest, DraggingTheNoteSelectorRollsItThroughTheRange)
{
    using namespace FXPanelControlsTestDetail;
    sNoteSet set;
    cFXTapNoteWidget selector(cControlData::ExternalControlFlags(), nullptr);
    selector.Init(set.mImages.get(), false);
    selector.resize(48, 76);
    // Dragging has to be allowed first. With it off, as at the end of this test, the position does
    // not follow the mouse.
    selector.SetMouseMoveControlEnabled(true);
    QSignalSpy moved(&selector, &cUserControl::PositionChanged);
    // Inverted drag: 270 px upward take it from 1 to 0.
    QTest::mousePress(&selector, Qt::LeftButton, {}, QPoint(20, 300));
    // The event is built by hand to carry the left button as held, which marks the move as a drag.
    // From y = 300 to y = 30 it covers 270 px, the full range.
    QMouseEvent up(QEvent::MouseMove, QPointF(20, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&selector, &up);
    EXPECT_FLOAT_EQ(selector.GetPosition(), 0.0f);
    EXPECT_EQ(selector.GetCurrentState(), 0);
    // Taken at the bottom of the range. A further 20 px upward would go below 0, so the position
    // is held there and no signal is sent.
    const int emitted = moved.count();
    QMouseEvent further(QEvent::MouseMove, QPointF(20, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&selector, &further);
    EXPECT_EQ(moved.count(), emitted) << "nothing further below 0";
    QTest::mouseRelease(&selector, Qt::LeftButton, {}, QPoint(20, 10));

    // With Control held a drag moves an eighth as far.
    selector.UpdateToPos(1.0f);
    // The same 270 px with Control held move the position by 1 / 8 = 0.125, from 1 down to 0.875.
    QTest::mousePress(&selector, Qt::LeftButton, {}, QPoint(20, 300));
    QMouseEvent fine(QEvent::MouseMove, QPointF(20, 30), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(&selector, &fine);
    EXPECT_NEAR(selector.GetPosition(), 0.875f, 1e-4);
    QTest::mouseRelease(&selector, Qt::LeftButton, {}, QPoint(20, 30));

    // Mouse-move control off: a drag changes nothing, the signals still come.
    selector.SetMouseMoveControlEnabled(false);
    QSignalSpy pressed(&selector, &cFXTapNoteWidget::Pressed);
    QSignalSpy released(&selector, &cFXTapNoteWidget::Released);
    // The position left by the fine drag, about 0.875, away from both ends, so a move in either
    // direction would be noticed.
    const float before = selector.GetPosition();
    QTest::mousePress(&selector, Qt::LeftButton, {}, QPoint(20, 300));
    QMouseEvent drag(QEvent::MouseMove, QPointF(20, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&selector, &drag);
    // Press and release are still reported with dragging off, so a listener can follow the touch
    // although the position stays.
    QTest::mouseRelease(&selector, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_FLOAT_EQ(selector.GetPosition(), before);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(FXPanelControlsTest, AMissingNotePictureLeavesItsStateBlankAndACopyHasTheDefaultMap)
{
    using namespace FXPanelControlsTestDetail;
    sNoteSet set;
    EXPECT_TRUE(set.mImages->GetImage(14, false).isNull()) << "no file for the last note";
    EXPECT_FALSE(set.mImages->GetImage(3, false).isNull());
    // Index 15 is one past the last note and is answered with a null picture, the same answer as
    // for a file that could not be loaded.
    EXPECT_TRUE(set.mImages->GetImage(15, false).isNull());
    // Every position is set to 0, so the original differs from the default. The array is a
    // temporary and its pointer is good only for the length of this call.
    set.mImages->SetStateMap(std::vector<float>(15, 0.0f).data());
    const cFXTapNoteWidgetImages copy(*set.mImages);
    // 7 / 14 = 0.5 is the evenly spread default. A map copied from the original would give 0 here.
    EXPECT_FLOAT_EQ(copy.GetStatePosition(7), 0.5f);
    // Unlike the map, the drag direction is carried over to the copy.
    EXPECT_TRUE(copy.IsDragInverted());
}

TEST_F(FXPanelControlsTest, PrimaryInitPutsAUsedSelectorBackAsItWasBuilt)
{
    using namespace FXPanelControlsTestDetail;
    sNoteSet set;
    cFXTapNoteWidget selector(cControlData::ExternalControlFlags(), nullptr);
    selector.Init(set.mImages.get(), true);
    // These three calls move the selector away from its starting values, so that each check below
    // would fail if PrimaryInit left something out.
    selector.UpdateToPos(0.0f);
    selector.SetMouseMoveControlEnabled(false);
    selector.SetMousePressRedirect(true);
    selector.PrimaryInit();
    // The selector only lets go of the set, which still belongs to the test and stays alive.
    EXPECT_EQ(selector.GetImages(), nullptr);
    // The position is back at the end of the range, although without images there are no states
    // for it to select.
    EXPECT_EQ(selector.GetPosition(), 1.0f);
    EXPECT_TRUE(selector.IsMouseMoveControlEnabled());
    EXPECT_FALSE(selector.CanMousePressRedirect());
    EXPECT_EQ(selector.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(selector.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    // Without a set nothing is painted and the state is the first.
    EXPECT_EQ(selector.GetCurrentState(), 0);
}
