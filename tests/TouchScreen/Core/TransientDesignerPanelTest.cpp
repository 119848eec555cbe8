// The transient designer's front panel as the FX screens' factory makes it
// for the real FX unit 3 of the real rack model, offscreen at two scales,
// against stand-ins of the rack's FX managers and its metering repeater:
// where every control sits, what its drivers are named and bound to, how
// the stereo link swaps the right row for the linked row (also when the
// link moves off the GUI thread) and asks the hidden row's rotaries to let
// go of a surface control, which shadows the in switches show and that
// touches pass them, what feeds the indicators and at which ballistics, and
// that a reset leaves the panel as it is.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/TransientDesignerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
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

namespace TransientDesignerPanelTestDetail
{
using Rig = cFXPanelRig;
using T = cTransientDesignerControlUnit;
namespace M = FXManagerProtocol;
// FX unit 3, counted from 0.
constexpr int UNIT = 2;
constexpr UWORD OFF = 0x8000;
constexpr UWORD ON = 0x8010;

cFXUnit *Unit() { return Rig::Unit(UNIT); }
UWORD Value(int parameter) { return UWORD(M::P_FIRST_VALUE + parameter); }

QRect Designed(int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); }

// A drag of `dx` pixels to the right with the left button held.
void Drag(QWidget *widget, int dx)
{
    const QPoint start = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx * step / 4, 0)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
}

std::vector<UBYTE> Level(short value) { return {UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; }
} // namespace TransientDesignerPanelTestDetail

class TransientDesignerPanelTest : public testing::TestWithParam<double>
{
protected:
    using T = cTransientDesignerControlUnit;
    using Rig = cFXPanelRig;
    void SetUp() override
    {
        using namespace TransientDesignerPanelTestDetail;
        // Controls a surface control may take, so that release requests
        // are made.
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
        ASSERT_TRUE(mRig->StandInsComplete());
        mPanel = mRig->Make<T>(T::FX_UNIT_TYPE, UNIT);
        ASSERT_EQ(Unit()->GetIFXDSPProgType(), IFX_TRANSIENT_DESIGNER);
        ASSERT_NE(mPanel, nullptr) << "the factory made no transient designer panel for type 24";
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    cProbe *Manager() const { return mRig->Manager(TransientDesignerPanelTestDetail::UNIT); }
    // Left and linked rows on 0 to 5, the right row and link on 6 to 12.
    bool AllLinked() const
    {
        return cFXPanelRig::Linked([&] {
            for (int n = 0; n <= T::STEREO_LINK_PARAM; ++n)
                if (Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + n)) != (n <= T::IN_L_PARAM ? 2 : 1) ||
                    Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_RANGE + n)) != (n <= T::IN_L_PARAM ? 2 : 1))
                    return false;
            return true;
        });
    }
    // The rack sets `parameter`; true once `done` holds.
    bool RackSets(int parameter, UWORD value, const std::function<bool()> &done) const
    {
        Rig::Sends(Manager(), TransientDesignerPanelTestDetail::Value(parameter), Rig::Word(value));
        return Rig::Pump(done);
    }
    bool RowShows(T::eRow row) const
    {
        for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
            if (!mPanel->GetControl(row, T::eControl(c))->isVisibleTo(mPanel))
                return false;
        return true;
    }
    bool RowHidden(T::eRow row) const
    {
        for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
            if (mPanel->GetControl(row, T::eControl(c))->isVisibleTo(mPanel))
                return false;
        return true;
    }
    bool Shaded(T::eRow row) const { return mPanel->GetShadow(row)->isVisibleTo(mPanel); }
    // Link and both in switches from the rack.
    void Set(bool link, bool leftIn, bool rightIn)
    {
        using namespace TransientDesignerPanelTestDetail;
        ASSERT_TRUE(RackSets(T::STEREO_LINK_PARAM, link ? ON : OFF, [&] { return RowShows(link ? T::LINKED_ROW : T::RIGHT_ROW); }));
        ASSERT_TRUE(RackSets(T::IN_L_PARAM, leftIn ? ON : OFF, [&] {
            return mPanel->GetSwitch(T::LEFT_ROW, T::IN)->GetCurrentState() == (leftIn ? 1 : 0) &&
                   mPanel->GetSwitch(T::LINKED_ROW, T::IN)->GetCurrentState() == (leftIn ? 1 : 0);
        }));
        ASSERT_TRUE(RackSets(T::IN_R_PARAM, rightIn ? ON : OFF,
                             [&] { return mPanel->GetSwitch(T::RIGHT_ROW, T::IN)->GetCurrentState() == (rightIn ? 1 : 0); }));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cTransientDesignerControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(TransientDesignerPanelTest, EveryWidgetSitsAtItsScaledPlaceAndTheLinkedRowLiesOnTheRightRow)
{
    using namespace TransientDesignerPanelTestDetail;
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXTransientDesigner")});
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    struct sPlace
    {
        T::eControl mControl;
        QRect mUpper;
        QRect mLower;
    };
    const std::vector<sPlace> rows = {{T::PRE_GAIN, {306, 55, 44, 44}, {306, 177, 44, 44}},
                                      {T::ATTACK_GAIN, {385, 48, 58, 58}, {385, 170, 58, 58}},
                                      {T::SUSTAIN_GAIN, {477, 48, 58, 58}, {477, 170, 58, 58}},
                                      {T::POST_GAIN, {570, 55, 44, 44}, {570, 177, 44, 44}},
                                      {T::TRAN_CONT, {660, 48, 82, 56}, {660, 169, 82, 56}},
                                      {T::IN, {201, 58, 45, 45}, {201, 182, 45, 45}}};
    const auto at = [](const QRect &d) { return Designed(d.x(), d.y(), d.width(), d.height()); };
    for (const sPlace &place : rows)
    {
        EXPECT_EQ(mPanel->GetControl(T::LEFT_ROW, place.mControl)->geometry(), at(place.mUpper)) << place.mControl;
        EXPECT_EQ(mPanel->GetControl(T::RIGHT_ROW, place.mControl)->geometry(), at(place.mLower)) << place.mControl;
        EXPECT_EQ(mPanel->GetControl(T::LINKED_ROW, place.mControl)->geometry(), at(place.mLower)) << place.mControl;
        // Rotaries for the four gains, switches for the rest.
        EXPECT_EQ(mPanel->GetRotary(T::LEFT_ROW, place.mControl) != nullptr, place.mControl < T::TRAN_CONT);
        if (s == 1.0)
            EXPECT_EQ(mPanel->GetControl(T::LEFT_ROW, place.mControl)->geometry(), place.mUpper);
    }
    const std::vector<std::pair<QWidget *, QRect>> others = {
        {mPanel->GetSourceName(), {37, 123, 132, 28}},  {mPanel->GetLibraryScroller(), {37, 144, 132, 28}},
        {mPanel->GetLinkSwitch(), {75, 196, 45, 45}},   {mPanel->GetIndicator(1), {270, 45, 14, 15}},
        {mPanel->GetIndicator(2), {270, 167, 14, 15}},  {mPanel->GetIndicator(3), {270, 61, 14, 15}},
        {mPanel->GetIndicator(4), {270, 183, 14, 15}},  {mPanel->GetIndicator(5), {635, 45, 14, 15}},
        {mPanel->GetIndicator(6), {635, 167, 14, 15}},  {mPanel->GetIndicator(7), {635, 61, 14, 15}},
        {mPanel->GetIndicator(8), {635, 183, 14, 15}},  {mPanel->GetShadow(T::LEFT_ROW), {185, 31, 573, 91}},
        {mPanel->GetShadow(T::RIGHT_ROW), {185, 150, 573, 91}}, {mPanel->GetShadow(T::LINKED_ROW), {185, 150, 573, 91}}};
    for (size_t i = 0; i < others.size(); ++i)
    {
        ASSERT_NE(others[i].first, nullptr) << i;
        EXPECT_EQ(others[i].first->geometry(), at(others[i].second)) << i;
    }
    // The layout can run again and changes nothing.
    mPanel->LayoutComponents();
    EXPECT_EQ(mPanel->GetControl(T::LINKED_ROW, T::IN)->geometry(), at({201, 182, 45, 45}));
    for (T::eRow row : {T::LEFT_ROW, T::RIGHT_ROW, T::LINKED_ROW})
        EXPECT_TRUE(mPanel->GetShadow(row)->testAttribute(Qt::WA_TransparentForMouseEvents)) << row;
}

// Left and linked drivers on parameters 0 to 5 under their two names, the
// right row and link on 6 to 12, eight indicators; all go with the panel.
TEST_P(TransientDesignerPanelTest, DriversAndIndicatorsAreNamedForUnit3AndGoWithThePanel)
{
    std::vector<std::string> names;
    for (int n = 1; n <= 13; ++n)
        names.push_back("Un FXForm Transient 3 ParamControl " + std::to_string(n));
    for (int n = 1; n <= 6; ++n)
        names.push_back("Un FXForm Transient 3 ParamControl " + std::to_string(n) + " Linked");
    for (int n = 1; n <= 8; ++n)
        names.push_back("Un FXForm Transient 3 Output Meter " + std::to_string(n));
    names.push_back("Un FXForm Transient Library Driver 3");
    for (const std::string &name : names)
        EXPECT_TRUE(cFXPanelRig::Exists(name)) << name;
    EXPECT_FALSE(cFXPanelRig::Exists("Un FXForm Transient 3 ParamControl 14"));
    EXPECT_FALSE(cFXPanelRig::Exists("Un FXForm Transient 3 ParamControl 7 Linked"));
    EXPECT_FALSE(cFXPanelRig::Exists("Un FXForm Transient 3 Output Meter 9"));
    ASSERT_TRUE(AllLinked());
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(cFXPanelRig::Exists(name)) << "left behind: " << name;
}

// With the link off the right row shows and drives 6 to 11; with it on
// the linked row shows in its place and drives the left channel, whose
// upper control follows.
TEST_P(TransientDesignerPanelTest, TheLinkSwapsTheRightRowForTheLinkedRowDrivingTheLeftChannel)
{
    using namespace TransientDesignerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    ASSERT_TRUE(RackSets(T::STEREO_LINK_PARAM, OFF, [&] { return RowShows(T::RIGHT_ROW); }));
    EXPECT_TRUE(RowHidden(T::LINKED_ROW));
    EXPECT_TRUE(RowShows(T::LEFT_ROW));
    // Each right-row control's driver is on its own right-channel parameter.
    const sIFXParameterType attack = cFXProgramDefine::GetParameterType(IFX_TRANSIENT_DESIGNER, T::ATTACK_GAIN_R_PARAM);
    ASSERT_TRUE(RackSets(T::ATTACK_GAIN_R_PARAM, attack.mMax,
                         [&] { return mPanel->GetRotary(T::RIGHT_ROW, T::ATTACK_GAIN)->GetPosition() == 1.0f; }));
    EXPECT_EQ(mPanel->GetRotary(T::LEFT_ROW, T::ATTACK_GAIN)->GetPosition(), 0.0f);
    EXPECT_EQ(mPanel->GetRotary(T::LINKED_ROW, T::ATTACK_GAIN)->GetPosition(), 0.0f);
    Drag(mPanel->GetRotary(T::RIGHT_ROW, T::PRE_GAIN), 30);
    const sIFXParameterType pre = cFXProgramDefine::GetParameterType(IFX_TRANSIENT_DESIGNER, T::PRE_GAIN_L_PARAM);
    EXPECT_TRUE(Rig::Pump([&] { return !Manager()->ReceivedWithMethod(Value(T::PRE_GAIN_R_PARAM)).empty(); }));
    EXPECT_TRUE(Manager()->ReceivedWithMethod(Value(T::PRE_GAIN_L_PARAM)).empty());

    ASSERT_TRUE(RackSets(T::STEREO_LINK_PARAM, ON, [&] { return RowShows(T::LINKED_ROW); }));
    EXPECT_TRUE(RowHidden(T::RIGHT_ROW));
    Drag(mPanel->GetRotary(T::LINKED_ROW, T::PRE_GAIN), 30);
    const float dragged = mPanel->GetRotary(T::LINKED_ROW, T::PRE_GAIN)->GetPosition();
    ASSERT_GT(dragged, 0.0f);
    EXPECT_TRUE(Rig::Pump([&] {
        for (const sReceived &message : Manager()->ReceivedWithMethod(Value(T::PRE_GAIN_L_PARAM)))
            if (message.Word(0) > pre.mMin)
                return true;
        return false;
    })) << "the linked pre gain never reached parameter 0";
    // The rack's answer moves the upper pre gain through the shared
    // parameter. The drag's steps may still be on their way: the rack
    // answers the latest it has been sent, until the drag's end is among them.
    std::size_t answered = 0;
    EXPECT_TRUE(Rig::Pump([&] {
        const std::vector<sReceived> sent = Manager()->ReceivedWithMethod(Value(T::PRE_GAIN_L_PARAM));
        if (sent.size() > answered)
        {
            answered = sent.size();
            Rig::Sends(Manager(), Value(T::PRE_GAIN_L_PARAM), Rig::Word(sent.back().Word(0)));
        }
        return qAbs(mPanel->GetRotary(T::LEFT_ROW, T::PRE_GAIN)->GetPosition() - dragged) < 0.01f;
    })) << mPanel->GetRotary(T::LEFT_ROW, T::PRE_GAIN)->GetPosition() << " vs " << dragged;
}

// The link moved by a driver off the GUI thread swaps the rows on the GUI
// thread; the row hidden asks its four rotaries, never its switches, to
// let go of a surface control.
TEST_P(TransientDesignerPanelTest, ALinkChangeAsksOnlyTheHiddenRowsRotariesToLetGo)
{
    struct sRow
    {
        std::vector<std::unique_ptr<QSignalSpy>> mSpies;
    };
    std::vector<sRow> rows(T::NUMBER_OF_ROWS);
    for (int row = 0; row < T::NUMBER_OF_ROWS; ++row)
        for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
            rows[size_t(row)].mSpies.push_back(std::make_unique<QSignalSpy>(
                mPanel->GetControl(T::eRow(row), T::eControl(c)), &cUserControl::DisconnectionRequested));
    const auto asked = [&](T::eRow row, int c) { return rows[size_t(row)].mSpies[size_t(c)]->count(); };
    cUserControlSwitch *link = mPanel->GetLinkSwitch();
    const float on = link->GetStatePosition(1);
    std::thread dispatch([link, on] {
        cSyscallPollLocker lock;
        link->UpdateToPos(on);
    });
    dispatch.join();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return RowShows(T::LINKED_ROW) && RowHidden(T::RIGHT_ROW); }));
    for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
    {
        EXPECT_EQ(asked(T::RIGHT_ROW, c), c < T::NUMBER_OF_ROTARIES ? 1 : 0) << c;
        EXPECT_EQ(asked(T::LINKED_ROW, c), 0) << c;
        EXPECT_EQ(asked(T::LEFT_ROW, c), 0) << c;
    }
    link->UpdateToPos(link->GetStatePosition(0));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return RowShows(T::RIGHT_ROW) && RowHidden(T::LINKED_ROW); }));
    for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
    {
        EXPECT_EQ(asked(T::LINKED_ROW, c), c < T::NUMBER_OF_ROTARIES ? 1 : 0) << c;
        EXPECT_EQ(asked(T::RIGHT_ROW, c), c < T::NUMBER_OF_ROTARIES ? 1 : 0) << c;
        EXPECT_EQ(asked(T::LEFT_ROW, c), 0) << c;
    }
}

// Which shadows show for each link and in state; with the link on the
// lower shadow follows the left in and the right in has no visible effect.
TEST_P(TransientDesignerPanelTest, ShadowsFollowTheInSwitchOfEachShownRow)
{
    ASSERT_TRUE(AllLinked());
    struct sCase
    {
        bool mLink, mLeftIn, mRightIn;
        bool mUpper, mLowerRight, mLowerLinked;
    };
    const std::vector<sCase> cases = {
        {false, true, true, false, false, false},  {false, false, true, true, false, false},
        {false, true, false, false, true, false},  {false, false, false, true, true, false},
        {true, true, true, false, false, false},   {true, true, false, false, false, false},
        {true, false, true, true, false, true},    {true, false, false, true, false, true},
        {false, false, false, true, true, false},  {false, true, true, false, false, false}};
    for (const sCase &c : cases)
    {
        Set(c.mLink, c.mLeftIn, c.mRightIn);
        const std::string which = std::string("link ") + (c.mLink ? "on" : "off") + ", left in " +
                                  (c.mLeftIn ? "on" : "off") + ", right in " + (c.mRightIn ? "on" : "off");
        EXPECT_EQ(Shaded(T::LEFT_ROW), c.mUpper) << which;
        EXPECT_EQ(Shaded(T::RIGHT_ROW), c.mLowerRight) << which;
        EXPECT_EQ(Shaded(T::LINKED_ROW), c.mLowerLinked) << which;
    }
}

// A touch on a shaded rotary reaches the rotary, not its shadow.
TEST_P(TransientDesignerPanelTest, ShadowsLetTouchesThrough)
{
    using namespace TransientDesignerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Set(false, false, false);
    ASSERT_TRUE(Shaded(T::LEFT_ROW));
    ASSERT_TRUE(Shaded(T::RIGHT_ROW));
    for (T::eRow row : {T::LEFT_ROW, T::RIGHT_ROW})
        for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
        {
            QWidget *control = mPanel->GetControl(row, T::eControl(c));
            EXPECT_EQ(mPanel->childAt(control->geometry().center()), control) << row << " " << c;
        }
    // A click through the host at the rotary's place moves it.
    cRotaryWidget *pre = mPanel->GetRotary(T::LEFT_ROW, T::PRE_GAIN);
    QSignalSpy pressed(pre, &cRotaryWidget::Pressed);
    QWidget *target = mPanel->childAt(pre->geometry().center());
    ASSERT_NE(target, nullptr);
    Drag(target, 30);
    EXPECT_EQ(pressed.count(), 1);
}

// Lamps 1, 2, 5, 6 switch at once both ways; LEDs 3, 4, 7, 8 rise at once
// and fall by at most 384 a value; each pair on its own output point.
TEST_P(TransientDesignerPanelTest, IndicatorsFollowTheirOutputMeterPointsAtTheirBallistics)
{
    using namespace TransientDesignerPanelTestDetail;
    for (int n = 1; n <= 8; ++n)
    {
        const bool lamp = n == 1 || n == 2 || n == 5 || n == 6;
        cMeterWidgetDriverWrapper *driver = mPanel->GetIndicatorDriver(n);
        ASSERT_NE(driver, nullptr) << n;
        EXPECT_TRUE(driver->IsLinked()) << n;
        EXPECT_EQ(driver->GetAttackStep(), 32767) << n;
        EXPECT_EQ(driver->GetDecayStep(), lamp ? -32767 : -384) << n;
        EXPECT_EQ(qobject_cast<cMeterWidget *>(mPanel->GetIndicator(n)) != nullptr, lamp) << n;
        EXPECT_EQ(qobject_cast<cMultiLEDWidget *>(mPanel->GetIndicator(n)) != nullptr, !lamp) << n;
    }
    for (SLONG type : {34, 35, 36, 37})
    {
        const UWORD point = cMeteringUtility::GetParamPoint(type, UBYTE(UNIT));
        ASSERT_NE(point, 0);
        EXPECT_TRUE(Rig::Pump([&] { return Rig::Listeners(mRig->Repeater(), point) == 2; })) << type;
        EXPECT_EQ(Rig::Listeners(mRig->Repeater(), cMeteringUtility::GetParamPoint(type, 0)), 0) << type;
    }
    // Indicators 3 (LED) and 5 (lamp) on points 34 and 36.
    auto *led = qobject_cast<cMultiLEDWidget *>(mPanel->GetIndicator(3));
    auto *lamp = qobject_cast<cMeterWidget *>(mPanel->GetIndicator(5));
    const UWORD ledPoint = cMeteringUtility::GetParamPoint(34, UBYTE(UNIT));
    const UWORD lampPoint = cMeteringUtility::GetParamPoint(36, UBYTE(UNIT));
    Rig::Sends(mRig->Repeater(), ledPoint, Level(0));
    Rig::Sends(mRig->Repeater(), lampPoint, Level(0));
    ASSERT_TRUE(Rig::Pump([&] { return led->GetMeterLevelProperty() == 0 && lamp->GetLevel() == 0; }))
        << led->GetMeterLevelProperty() << " " << lamp->GetLevel();
    Rig::Sends(mRig->Repeater(), ledPoint, Level(-12288));
    Rig::Sends(mRig->Repeater(), lampPoint, Level(-12288));
    ASSERT_TRUE(Rig::Pump([&] { return lamp->GetLevel() == -12288 && led->GetMeterLevelProperty() < 0; }))
        << led->GetMeterLevelProperty() << " " << lamp->GetLevel();
    EXPECT_EQ(led->GetMeterLevelProperty(), -384) << "the LED fell more than one step for one value";
}

// A reset (another program of the type) changes nothing: rows, shadows,
// maps and the suspension of fixed parameters stay.
TEST_P(TransientDesignerPanelTest, AResetChangesNothing)
{
    ASSERT_TRUE(AllLinked());
    Set(true, false, true);
    std::vector<bool> suspended;
    std::vector<bool> visible;
    for (int row = 0; row < T::NUMBER_OF_ROWS; ++row)
        for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c)
        {
            cUserControl *control = mPanel->GetControl(T::eRow(row), T::eControl(c));
            suspended.push_back(control->IsExternalControlSuspended());
            visible.push_back(control->isVisibleTo(mPanel));
        }
    // A rotary of a fixed parameter stays out of a surface control's reach.
    mPanel->GetRotary(T::RIGHT_ROW, T::POST_GAIN)->SetExternalControlSuspended(true);
    QSignalSpy released(mPanel->GetRotary(T::LEFT_ROW, T::PRE_GAIN), &cUserControl::DisconnectionRequested);
    mPanel->ResetControlUnit();
    QCoreApplication::processEvents();
    size_t i = 0;
    for (int row = 0; row < T::NUMBER_OF_ROWS; ++row)
        for (int c = 0; c < T::NUMBER_OF_CONTROLS; ++c, ++i)
        {
            cUserControl *control = mPanel->GetControl(T::eRow(row), T::eControl(c));
            const bool expected = row == T::RIGHT_ROW && c == T::POST_GAIN ? true : suspended[i];
            EXPECT_EQ(control->IsExternalControlSuspended(), expected) << row << " " << c;
            EXPECT_EQ(control->isVisibleTo(mPanel), visible[i]) << row << " " << c;
        }
    EXPECT_TRUE(Shaded(T::LEFT_ROW));
    EXPECT_TRUE(Shaded(T::LINKED_ROW));
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(mPanel->GetSwitch(T::LEFT_ROW, T::IN)->GetNumberOfStateMapStates(), 2u);
}

TEST_P(TransientDesignerPanelTest, TheSourceNameAndProgramNameFollowTheUnit)
{
    using namespace TransientDesignerPanelTestDetail;
    emit Unit()->FirstReceivePointNameChanged(QStringLiteral("Aux 7"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 7"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(), Unit()->GetProgramName());
}

INSTANTIATE_TEST_SUITE_P(Scales, TransientDesignerPanelTest, testing::Values(1.0, 1.25));
