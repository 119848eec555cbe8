// The vocal shifter's front panel as the FX screens' factory makes it for
// the real FX unit 3 of the real rack model, offscreen at two scales,
// against stand-ins of the rack's FX managers: where every control sits,
// its drivers' names and kinds, the octave and link maps, how the link from
// the rack swaps the right voice for the mirrors, how the mirrors show and
// move the left voice and pass touches on as attach requests, that no
// stale position travels back to the rack, and what flatten posts.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/FXUnits/VocalShifterControlUnit.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace VocalShifterPanelTestDetail
{
using Rig = cFXPanelRig;
using V = cVocalShifterControlUnit;
namespace M = FXManagerProtocol;
// Zero-based index of the unit under test. The driver names count units from one, so index 2 shows
// up in them as 3.
constexpr int UNIT = 2;
// These two words are for the link parameter. An octave switch reads the same 0x8000 as its state
// 1, so OFF does not mean "state 0" on other parameters.
constexpr UWORD OFF = 0x8000;
constexpr UWORD ON = 0x8010;

cFXUnit *Unit() { return Rig::Unit(UNIT); }
// Gives the method number under which a parameter's value travels in both directions. Parameters
// count from zero here, so the driver named "ParamControl 1" belongs to parameter 0.
UWORD Value(int parameter) { return UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter); }

// Presses at the widget's centre, moves sideways in four steps and releases at the full distance.
// With dx = 40 the moves land at 10, 20, 30 and 40 pixels from the start. With dx = 0 nothing
// travels, which makes it a plain touch.
void Drag(QWidget *widget, int dx)
{
    const QPoint start = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step)
    {
        // A move during a drag has no button as its cause but the left button in its held set. A
        // widget that looks at the held buttons would take a move without it for mere hovering.
        // sendEvent delivers before it returns, so the event can live on the stack.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx * step / 4, 0)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
}

// Counts the messages for a parameter whose first word equals the value exactly. It looks at
// everything the manager reports as received, so a caller that wants the effect of one action must
// subtract a count taken beforehand.
int Count(cProbe *manager, int parameter, UWORD value)
{
    int count = 0;
    // The size test must come first: a word takes two bytes, and a shorter payload has none to
    // read.
    for (const sReceived &message : manager->ReceivedWithMethod(Value(parameter)))
        if (message.mPayload.size() >= 2 && message.Word(0) == value)
            ++count;
    return count;
}
} // namespace VocalShifterPanelTestDetail

// `flags` per case: with surface controls attachable or without.
class VocalShifterPanelFixture : public testing::Test
{
protected:
    using V = cVocalShifterControlUnit;
    using Rig = cFXPanelRig;
    // Shared by the SetUp of both derived fixtures. A failed ASSERT returns from this function
    // alone, but since it counts as a fatal failure in SetUp, GoogleTest skips the test body and
    // still runs TearDown. The body can therefore rely on mPanel being non-null.
    void Build(double scale, cControlData::ExternalControlFlags flags)
    {
        using namespace VocalShifterPanelTestDetail;
        mRig = std::make_unique<cFXPanelRig>(scale, true, flags);
        ASSERT_TRUE(mRig->StandInsComplete());
        mPanel = mRig->Make<V>(V::FX_UNIT_TYPE, UNIT);
        // The rack model has to hold the vocal shifter in this unit before a panel for it means
        // anything. Checking this apart from the pointer tells a wrong program in the model from a
        // factory that made nothing.
        ASSERT_EQ(Unit()->GetIFXDSPProgType(), IFX_VOCAL_SHIFTER);
        ASSERT_NE(mPanel, nullptr) << "the factory made no vocal shifter panel for type 19";
    }
    // The rig owns the panel, so the plain pointer is cleared before the rig goes and never
    // dangles.
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    cProbe *Manager() const { return mRig->Manager(VocalShifterPanelTestDetail::UNIT); }
    // Holds once each parameter has exactly one listener for its value and one for its range, and
    // the method after the last value has none. A second listener, such as a mirror with a driver
    // of its own, would fail it just as a missing one does. Tests call this before they send
    // values, because a value sent before its driver listens would reach nobody.
    bool AllLinked() const
    {
        return cFXPanelRig::Linked([&] {
            for (int n = 0; n < V::NUMBER_OF_PARAMS; ++n)
                if (Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + n)) != 1 ||
                    Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_RANGE + n)) != 1)
                    return false;
            return Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + V::NUMBER_OF_PARAMS)) == 0;
        });
    }
    // isVisibleTo asks whether a widget would show if the panel did, so the answer does not depend
    // on the panel being on a screen. All eight widgets must agree: a layout that is only half
    // swapped satisfies neither this nor RightShows.
    bool MirrorsShow() const
    {
        return mPanel->GetSemitonesPot(V::MIRROR)->isVisibleTo(mPanel) &&
               mPanel->GetCentsPot(V::MIRROR)->isVisibleTo(mPanel) &&
               mPanel->GetOctaveSwitch(V::MIRROR)->isVisibleTo(mPanel) &&
               mPanel->GetFlattenButton(V::MIRROR)->isVisibleTo(mPanel) &&
               !mPanel->GetSemitonesPot(V::RIGHT)->isVisibleTo(mPanel) &&
               !mPanel->GetCentsPot(V::RIGHT)->isVisibleTo(mPanel) &&
               !mPanel->GetOctaveSwitch(V::RIGHT)->isVisibleTo(mPanel) &&
               !mPanel->GetFlattenButton(V::RIGHT)->isVisibleTo(mPanel);
    }
    // The exact opposite for each of the eight widgets, which is stricter than !MirrorsShow():
    // that would already be true with a single widget out of place.
    bool RightShows() const
    {
        return !mPanel->GetSemitonesPot(V::MIRROR)->isVisibleTo(mPanel) &&
               !mPanel->GetCentsPot(V::MIRROR)->isVisibleTo(mPanel) &&
               !mPanel->GetOctaveSwitch(V::MIRROR)->isVisibleTo(mPanel) &&
               !mPanel->GetFlattenButton(V::MIRROR)->isVisibleTo(mPanel) &&
               mPanel->GetSemitonesPot(V::RIGHT)->isVisibleTo(mPanel) &&
               mPanel->GetCentsPot(V::RIGHT)->isVisibleTo(mPanel) &&
               mPanel->GetOctaveSwitch(V::RIGHT)->isVisibleTo(mPanel) &&
               mPanel->GetFlattenButton(V::RIGHT)->isVisibleTo(mPanel);
    }
    // Plays the rack: sends the link word and waits until the whole layout has followed. If the
    // panel already shows the wanted layout, a true result says nothing about whether this message
    // has been handled, so tests that count reactions switch between the two states.
    bool Link(bool on)
    {
        using namespace VocalShifterPanelTestDetail;
        Rig::Sends(Manager(), VocalShifterPanelTestDetail::Value(V::LINK_PARAM), Rig::Word(on ? ON : OFF));
        return Rig::Pump([&] { return on ? MirrorsShow() : RightShows(); });
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cVocalShifterControlUnit *mPanel = nullptr; // owned by mRig
};

// The parameter is the GUI scale.
class VocalShifterPanelTest : public VocalShifterPanelFixture, public testing::WithParamInterface<double>
{
protected:
    // With this flag the mirror pots suspend their own mouse control and turn touches into attach
    // requests.
    void SetUp() override { Build(GetParam(), cControlData::CONTROL_FLAG_EXTERNAL_CONNECT); }
};

// Surface controls cannot attach: the mirrors are dragged like any pot.
class VocalShifterPanelFreeTest : public VocalShifterPanelFixture
{
protected:
    void SetUp() override { Build(1.0, {}); }
};

TEST_P(VocalShifterPanelTest, EveryWidgetSitsAtItsScaledPlaceAndEachMirrorOnItsRightControl)
{
    const double s = GetParam();
    // qRound takes halves up: at scale 1.25 the width is 987.5 and becomes 988, while the height
    // is exactly 340.
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXVocalShifter")});
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    // Rectangles are in unscaled design units. Each mirror has the same rectangle as its
    // right-hand control, since the link shows one in place of the other; a change to one row
    // needs the same change in its partner.
    const std::vector<std::pair<QWidget *, QRect>> places = {
        {mPanel->GetSourceName(), {539, 21, 134, 28}},
        {mPanel->GetLibraryScroller(), {539, 41, 134, 28}},
        {mPanel->GetSemitonesPot(V::LEFT), {69, 96, 66, 66}},
        {mPanel->GetCentsPot(V::LEFT), {236, 96, 66, 66}},
        {mPanel->GetSemitonesPot(V::RIGHT), {488, 96, 66, 66}},
        {mPanel->GetCentsPot(V::RIGHT), {655, 96, 66, 66}},
        {mPanel->GetSemitonesPot(V::MIRROR), {488, 96, 66, 66}},
        {mPanel->GetCentsPot(V::MIRROR), {655, 96, 66, 66}},
        {mPanel->GetWidthPot(), {374, 149, 40, 40}},
        {mPanel->GetOctaveSwitch(V::LEFT), {75, 203, 51, 37}},
        {mPanel->GetFlattenButton(V::LEFT), {243, 203, 51, 37}},
        {mPanel->GetOctaveSwitch(V::RIGHT), {496, 203, 51, 37}},
        {mPanel->GetFlattenButton(V::RIGHT), {660, 203, 51, 37}},
        {mPanel->GetOctaveSwitch(V::MIRROR), {496, 203, 51, 37}},
        {mPanel->GetFlattenButton(V::MIRROR), {660, 203, 51, 37}},
        {mPanel->GetLinkSwitch(), {369, 38, 51, 37}}};
    for (size_t i = 0; i < places.size(); ++i)
    {
        // Stops at a missing widget before its geometry is read; the index names the row.
        ASSERT_NE(places[i].first, nullptr) << i;
        const QRect &d = places[i].second;
        EXPECT_EQ(places[i].first->geometry(), cFXGUIIdentity::GetResizedRect(d.x(), d.y(), d.width(), d.height()))
            << i;
    }
    // The unlinked layout to start with; octave switches inverted, the link
    // not; flatten buttons momentary.
    EXPECT_TRUE(RightShows());
    for (V::eSide side : {V::LEFT, V::RIGHT, V::MIRROR})
        EXPECT_TRUE(mPanel->GetOctaveSwitch(side)->IsInverted()) << side;
    EXPECT_FALSE(mPanel->GetLinkSwitch()->IsInverted());
}

// Eight drivers, relative for the cents pots; none for the mirrors; all go
// with the panel.
TEST_P(VocalShifterPanelTest, DriversAreNamedForUnit3AndOnlyTheCentsPotsAreRelative)
{
    using namespace VocalShifterPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    std::vector<std::string> names;
    // The names count from one, so number n belongs to parameter n - 1.
    for (int n = 1; n <= V::NUMBER_OF_PARAMS; ++n)
        names.push_back("Un FXForm Vocal Shift 3 ParamControl " + std::to_string(n));
    names.push_back("Un FXForm Vocal Shift Library Driver 3");
    for (const std::string &name : names)
        EXPECT_TRUE(Rig::Exists(name)) << name;
    EXPECT_FALSE(Rig::Exists("Un FXForm Vocal Shift 3 ParamControl 9"));
    for (UWORD n = 0; n < V::NUMBER_OF_PARAMS; ++n)
    {
        ASSERT_NE(mPanel->GetWrapper(n), nullptr) << n;
        // Every other parameter, the link included, must come out as LINEAR.
        const bool cents = n == V::LEFT_CENTS_PARAM || n == V::RIGHT_CENTS_PARAM;
        EXPECT_EQ(mPanel->GetWrapper(n)->GetType(), cents ? cUserControl::DELTA : cUserControl::LINEAR) << n;
    }
    // Having no wrapper, a mirror can reach the rack solely through the left control it stands
    // for.
    EXPECT_EQ(Rig::WrapperOf(mPanel->GetSemitonesPot(V::MIRROR)), nullptr);
    EXPECT_EQ(Rig::WrapperOf(mPanel->GetCentsPot(V::MIRROR)), nullptr);
    EXPECT_EQ(Rig::WrapperOf(mPanel->GetOctaveSwitch(V::MIRROR)), nullptr);
    // Cleared first because DeletePanel destroys the object behind it. The rig itself stays alive,
    // so the names that vanish below go with the panel and not with the rig.
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
}

// The octave switches light an octave down only; 0x8010 falls on the dark
// state. The link has its off and on states.
TEST_P(VocalShifterPanelTest, OctaveAndLinkStatesFollowTheRacksValues)
{
    using namespace VocalShifterPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    for (V::eSide side : {V::LEFT, V::RIGHT, V::MIRROR})
    {
        // Two states at positions 0 and 0.5, so the upper half of the range has no state of its
        // own; the link below has its second state at 1 instead.
        cUserControlSwitch *octave = mPanel->GetOctaveSwitch(side);
        ASSERT_EQ(octave->GetNumberOfStateMapStates(), 2u) << side;
        EXPECT_FLOAT_EQ(octave->GetStatePosition(0), 0.0f) << side;
        EXPECT_FLOAT_EQ(octave->GetStatePosition(1), 0.5f) << side;
    }
    ASSERT_EQ(mPanel->GetLinkSwitch()->GetNumberOfStateMapStates(), 2u);
    EXPECT_FLOAT_EQ(mPanel->GetLinkSwitch()->GetStatePosition(0), 0.0f);
    EXPECT_FLOAT_EQ(mPanel->GetLinkSwitch()->GetStatePosition(1), 1.0f);
    struct sCase
    {
        UWORD mRaw;
        UBYTE mState;
    };
    // The second 0x7FF0 puts the switch back to state 0 before 0x8010 arrives. Without it the
    // switch would still be in state 1 from 0x8000, and the last case would pass even if 0x8010
    // were ignored.
    for (const sCase &c : {sCase{0x7FF0, 0}, sCase{0x8000, 1}, sCase{0x7FF0, 0}, sCase{0x8010, 1}})
        for (int parameter : {V::LEFT_OCTAVE_PARAM, V::RIGHT_OCTAVE_PARAM})
        {
            Rig::Sends(Manager(), Value(parameter), Rig::Word(c.mRaw));
            cUserControlSwitch *octave =
                mPanel->GetOctaveSwitch(parameter == V::LEFT_OCTAVE_PARAM ? V::LEFT : V::RIGHT);
            EXPECT_TRUE(Rig::Pump([&] { return octave->GetCurrentState() == c.mState; }))
                << std::hex << c.mRaw << " on " << parameter;
            // The mirror, hidden, follows the left switch.
            if (parameter == V::LEFT_OCTAVE_PARAM)
                EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetOctaveSwitch(V::MIRROR)->GetCurrentState() == c.mState; }))
                    << std::hex << c.mRaw;
        }
}

// The rack's link value swaps the layouts without a touch; on asks the
// right pots to let go of a surface control, off shows them unattached.
TEST_P(VocalShifterPanelTest, TheRacksLinkSwapsTheRightVoiceForTheMirrors)
{
    ASSERT_TRUE(AllLinked());
    // The spies have to exist before the first link, as they record only what is emitted after
    // they are made.
    QSignalSpy semitones(mPanel->GetSemitonesPot(V::RIGHT), &cUserControl::DisconnectionRequested);
    QSignalSpy cents(mPanel->GetCentsPot(V::RIGHT), &cUserControl::DisconnectionRequested);
    QSignalSpy octave(mPanel->GetOctaveSwitch(V::RIGHT), &cUserControl::DisconnectionRequested);
    // Just the cents pot is marked as attached, yet both pots are expected to ask once: the
    // request does not depend on an attachment. The octave switch sends none.
    mPanel->GetCentsPot(V::RIGHT)->ConnectedToExternalControl();
    ASSERT_TRUE(Link(true));
    EXPECT_EQ(semitones.count(), 1);
    EXPECT_EQ(cents.count(), 1);
    EXPECT_EQ(octave.count(), 0);
    ASSERT_TRUE(Link(false));
    // Counts unchanged from the first link show that unlinking asks for nothing.
    EXPECT_EQ(semitones.count(), 1);
    EXPECT_EQ(cents.count(), 1);
    ASSERT_TRUE(Link(true));
    // Linking again asks again, so the request belongs to each change to on and not just to the
    // first.
    EXPECT_EQ(cents.count(), 2);
}

// With surface controls attachable, a mirror ignores drags and a touch on
// it asks for the left pot's surface control; the left pot's attachment
// shows on its mirror.
TEST_P(VocalShifterPanelTest, MirrorTouchesAskToAttachTheLeftPotAndShowItsAttachment)
{
    using namespace VocalShifterPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    ASSERT_TRUE(Link(true));
    for (bool semitonesPot : {true, false})
    {
        cRotaryValueWidget *left = semitonesPot ? mPanel->GetSemitonesPot(V::LEFT) : mPanel->GetCentsPot(V::LEFT);
        cRotaryValueWidget *mirror = semitonesPot ? mPanel->GetSemitonesPot(V::MIRROR) : mPanel->GetCentsPot(V::MIRROR);
        EXPECT_TRUE(mirror->IsMouseControlSuspended());
        // The touch lands on the mirror, but the request is emitted by the left pot, so that is
        // where the spy listens.
        QSignalSpy asks(left, &cUserControl::ToggleConnection);
        // Serves as the reference for both pots, which also requires that they agreed before the
        // drag.
        const float before = mirror->GetPosition();
        // A press, four moves and a release together must yield one request. The drag of zero
        // below yields one more, so distance does not matter: one touch, one request.
        Drag(mirror, 40);
        EXPECT_EQ(mirror->GetPosition(), before) << semitonesPot;
        EXPECT_EQ(left->GetPosition(), before) << semitonesPot;
        EXPECT_EQ(asks.count(), 1) << semitonesPot;
        Drag(mirror, 0);
        EXPECT_EQ(asks.count(), 2) << semitonesPot;

        // Nothing is pumped between these calls and the checks, so the mirror has to take over the
        // attachment state directly and not through a queued update.
        left->ConnectedToExternalControl();
        EXPECT_TRUE(mirror->IsControlConnected()) << semitonesPot;
        left->DisconnectedFromExternalControl();
        EXPECT_FALSE(mirror->IsControlConnected()) << semitonesPot;
        EXPECT_FALSE(left->IsControlConnected()) << semitonesPot;
    }
}

// Two rack values in quick succession: the left pot and its mirror end on
// the second, and the rack hears nothing back, least of all the first.
TEST_P(VocalShifterPanelTest, TheMirrorSendsNoStalePositionBack)
{
    using namespace VocalShifterPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    ASSERT_TRUE(Link(true));
    Rig::Quiet();
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_VOCAL_SHIFTER, V::LEFT_SEMITONES_PARAM);
    // One pair lies above 0x8000 and one below it. In both the second value is 0x40 further up, so
    // a pot stuck on the first value would show a lower position.
    for (const std::pair<UWORD, UWORD> &values :
         {std::make_pair(UWORD(0x8040), UWORD(0x8080)), std::make_pair(UWORD(0x7F80), UWORD(0x7FC0))})
    {
        // The two go out back to back, with no wait for the GUI in between, so that an update
        // still queued for the first value can run when the second has already been applied.
        Rig::Sends(Manager(), Value(V::LEFT_SEMITONES_PARAM), Rig::Word(values.first));
        Rig::Sends(Manager(), Value(V::LEFT_SEMITONES_PARAM), Rig::Word(values.second));
        // Position is the value's fraction of the parameter's range. Both differences become
        // floats before the division; dividing them as integers would give 0 for any value below
        // the maximum.
        const float expected = float(values.second - record.mMin) / float(record.mMax - record.mMin);
        EXPECT_TRUE(Rig::Pump([&] {
            return qAbs(mPanel->GetSemitonesPot(V::LEFT)->GetPosition() - expected) < 0.01f &&
                   qAbs(mPanel->GetSemitonesPot(V::MIRROR)->GetPosition() - expected) < 0.01f;
        })) << mPanel->GetSemitonesPot(V::MIRROR)->GetPosition();
        // A position sent back late would arrive after the pots first matched, so both the
        // messages and the left pot are checked again after this wait.
        Rig::Quiet(500);
        EXPECT_EQ(Count(Manager(), V::LEFT_SEMITONES_PARAM, values.first), 0) << std::hex << values.first;
        EXPECT_NEAR(mPanel->GetSemitonesPot(V::LEFT)->GetPosition(), expected, 0.01f);
    }
    // As the driver moves the left pot on the dispatch thread, twice before
    // the GUI thread looks: the mirror's queued updates put neither
    // position back into the left pot, whose driver would send it.
    cRotaryValueWidget *left = mPanel->GetSemitonesPot(V::LEFT);
    // QSignalSpy records in the thread that emits, so the moves made on the dispatch thread count
    // without any event loop. A position put back by the mirror would appear as a third move.
    QSignalSpy moves(left, &cRotaryValueWidget::PositionUpdated);
    std::thread dispatch([left] {
        // The lock is held across both updates, so code that needs the same lock cannot run
        // between them.
        cSyscallPollLocker lock;
        left->UpdateToPos(0.25f);
        left->UpdateToPos(0.75f);
    });
    // Joining before pumping keeps the GUI thread from handling events until both moves are done;
    // the mirror's queued updates then all run with the left pot already at 0.75.
    dispatch.join();
    // 0.25 and 0.75 are exact in binary floating point, so comparing with == is sound here.
    EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetSemitonesPot(V::MIRROR)->GetPosition() == 0.75f; }));
    Rig::Quiet();
    ASSERT_EQ(moves.count(), 2) << "the left pot took a position back from its mirror";
    EXPECT_EQ(left->GetPosition(), 0.75f);
    // The octave pair alike.
    for (const std::pair<UWORD, UWORD> &values :
         {std::make_pair(UWORD(0x7FF0), UWORD(0x8000)), std::make_pair(UWORD(0x8000), UWORD(0x7FF0))})
    {
        Rig::Sends(Manager(), Value(V::LEFT_OCTAVE_PARAM), Rig::Word(values.first));
        Rig::Sends(Manager(), Value(V::LEFT_OCTAVE_PARAM), Rig::Word(values.second));
        // Follows the octave map: 0x8000 is state 1 and 0x7FF0 is state 0.
        const UBYTE state = values.second == 0x8000 ? 1 : 0;
        EXPECT_TRUE(Rig::Pump([&] {
            return mPanel->GetOctaveSwitch(V::LEFT)->GetCurrentState() == state &&
                   mPanel->GetOctaveSwitch(V::MIRROR)->GetCurrentState() == state;
        }));
        Rig::Quiet(500);
        EXPECT_EQ(mPanel->GetOctaveSwitch(V::LEFT)->GetCurrentState(), state);
        // Over the two rounds each word takes its turn as the first one, so an echo of either
        // would be seen.
        EXPECT_EQ(Count(Manager(), V::LEFT_OCTAVE_PARAM, values.first), 0) << std::hex << values.first;
    }
}

// A press and its release each post no shift to the voice's semitones,
// cents and octave; the mirror's button acts on the left voice.
TEST_P(VocalShifterPanelTest, FlattenPostsNoShiftOnPressAndOnRelease)
{
    using namespace VocalShifterPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    struct sCase
    {
        V::eSide mButton;
        std::vector<int> mParameters;
        std::vector<int> mUntouched;
    };
    // Parameters 0 to 2 are the left voice and 3 to 5 the right. The mirror's row repeats the left
    // one, because its button must leave the right voice alone although it sits in the right
    // voice's place.
    const std::vector<sCase> cases = {
        {V::LEFT, {V::LEFT_SEMITONES_PARAM, V::LEFT_CENTS_PARAM, V::LEFT_OCTAVE_PARAM}, {3, 4, 5}},
        {V::RIGHT, {V::RIGHT_SEMITONES_PARAM, V::RIGHT_CENTS_PARAM, V::RIGHT_OCTAVE_PARAM}, {0, 1, 2}},
        {V::MIRROR, {V::LEFT_SEMITONES_PARAM, V::LEFT_CENTS_PARAM, V::LEFT_OCTAVE_PARAM}, {3, 4, 5}}};
    for (const sCase &c : cases)
    {
        // The mirror's button shows only when linked and the right one only when unlinked, so the
        // layout has to match before the click.
        ASSERT_TRUE(Link(c.mButton == V::MIRROR));
        Rig::Quiet();
        // Left and mirror post to the same parameters, so earlier posts must be taken off. If the
        // left case brought a count to 2, the mirror case has to bring it to 4. Taken after
        // linking, so that nothing sent by the link change counts as a result of the click.
        std::vector<int> before(V::NUMBER_OF_PARAMS);
        for (int parameter = 0; parameter < V::NUMBER_OF_PARAMS; ++parameter)
            before[size_t(parameter)] = Count(Manager(), parameter, V::FLAT_VALUE);
        cSwitchWidget *button = mPanel->GetFlattenButton(c.mButton);
        // mouseClick is a press followed by a release; with one post for each, every affected
        // parameter gains two messages.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        for (int parameter : c.mParameters)
            EXPECT_TRUE(Rig::Pump([&] { return Count(Manager(), parameter, V::FLAT_VALUE) - before[size_t(parameter)] == 2; }))
                << c.mButton << " on " << parameter << ": " << Count(Manager(), parameter, V::FLAT_VALUE) - before[size_t(parameter)];
        // Gives a stray message for the other voice time to arrive; checked at once, its absence
        // would prove little.
        Rig::Quiet();
        for (int parameter : c.mUntouched)
            EXPECT_EQ(Count(Manager(), parameter, V::FLAT_VALUE), before[size_t(parameter)]) << c.mButton << " " << parameter;
        // The button is momentary, so it is back in state 0 after the release.
        EXPECT_EQ(button->GetState(), 0);
    }
}

// Without attachable surface controls a drag on the mirror moves the left
// voice: the left pot follows, parameter 1 changes, parameter 4 keeps its
// value; the mirror octave switch and the left one keep one state.
TEST_F(VocalShifterPanelFreeTest, DraggingAMirrorMovesTheLeftVoice)
{
    using namespace VocalShifterPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    ASSERT_TRUE(Link(true));
    Rig::Quiet();
    cRotaryValueWidget *mirror = mPanel->GetSemitonesPot(V::MIRROR);
    EXPECT_FALSE(mirror->IsMouseControlSuspended());
    const float before = mirror->GetPosition();
    Drag(mirror, 40);
    // Requires a start below the top of the range, as a pot already at its maximum could not move
    // up.
    ASSERT_GT(mirror->GetPosition(), before);
    // Compared without pumping: the left pot must follow within the drag itself, and to exactly
    // the same position.
    EXPECT_EQ(mPanel->GetSemitonesPot(V::LEFT)->GetPosition(), mirror->GetPosition());
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_VOCAL_SHIFTER, V::LEFT_SEMITONES_PARAM);
    EXPECT_TRUE(Rig::Pump([&] {
        // A message at the minimum would not show that the drag arrived, so the search is for a
        // word above it. The exact value is left open, as it depends on how far 40 pixels turn the
        // pot.
        for (const sReceived &message : Manager()->ReceivedWithMethod(Value(V::LEFT_SEMITONES_PARAM)))
            if (message.Word(0) > record.mMin)
                return true;
        return false;
    })) << "the mirror's drag never reached parameter 1";
    // Looked at after the left value has arrived, when a message for the right voice from the same
    // drag would have had its chance too.
    EXPECT_TRUE(Manager()->ReceivedWithMethod(Value(V::RIGHT_SEMITONES_PARAM)).empty());
    EXPECT_EQ(mPanel->GetSemitonesPot(V::RIGHT)->GetPosition(), 0.0f);

    cUserControlSwitch *octave = mPanel->GetOctaveSwitch(V::MIRROR);
    // Remembering the state makes the check independent of where the switch starts.
    const UBYTE state = octave->GetCurrentState();
    QTest::mouseClick(octave, Qt::LeftButton, Qt::NoModifier, octave->rect().center());
    EXPECT_NE(octave->GetCurrentState(), state);
    EXPECT_EQ(mPanel->GetOctaveSwitch(V::LEFT)->GetCurrentState(), octave->GetCurrentState());
    // The map read backwards: state 0 goes out as 0x7FF0 and state 1 as 0x8000, never as 0x8010.
    const UWORD sent = octave->GetCurrentState() == 0 ? 0x7FF0 : 0x8000;
    EXPECT_TRUE(Rig::Got(Manager(), Value(V::LEFT_OCTAVE_PARAM), sent));
    EXPECT_TRUE(Manager()->ReceivedWithMethod(Value(V::RIGHT_OCTAVE_PARAM)).empty());
}

// Runs linked, since that is the state a reset could visibly undo: the mirrors would hide, lose
// their octave states or take the mouse again.
TEST_P(VocalShifterPanelTest, AResetChangesNothing)
{
    ASSERT_TRUE(AllLinked());
    ASSERT_TRUE(Link(true));
    // Made after linking, which itself asks the right cents pot to let go once; that request must
    // not count here.
    QSignalSpy released(mPanel->GetCentsPot(V::RIGHT), &cUserControl::DisconnectionRequested);
    mPanel->ResetControlUnit();
    // Delivers whatever the reset may have queued, so that a delayed change would be caught as
    // well.
    QCoreApplication::processEvents();
    EXPECT_TRUE(MirrorsShow());
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(mPanel->GetOctaveSwitch(V::MIRROR)->GetNumberOfStateMapStates(), 2u);
    EXPECT_TRUE(mPanel->GetSemitonesPot(V::MIRROR)->IsMouseControlSuspended());
}

// 1.25 brings in fractional sizes that 1.0 cannot. The free fixture is not part of this and runs
// once, at 1.0.
INSTANTIATE_TEST_SUITE_P(Scales, VocalShifterPanelTest, testing::Values(1.0, 1.25));
