// The rotary speaker's front panel as the FX screens' factory makes it for
// the real FX unit 3 of the real rack model, offscreen at two scales,
// against stand-ins of the rack's FX managers and its metering repeater:
// where every control sits, what it is named and bound to, what the weight
// and microphones switches send for each of their states, how the
// separation rotary and its picture follow the microphones switch (also
// when the switch is moved off the GUI thread), how the rotor lamp follows
// the left tap meter point, and that a reset leaves the panel as it is.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/RotarySpeakerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace RotarySpeakerPanelTestDetail
{
using Rig = cFXPanelRig;
using R = cRotarySpeakerControlUnit;
namespace M = FXManagerProtocol;
// FX unit 3, counted from 0.
constexpr int UNIT = 2;

cFXUnit *Unit() { return Rig::Unit(UNIT); }

// Where each control of the panel sits on the 790 x 272 design.
struct sPlace
{
    const char *mWhat;
    std::function<QWidget *(const R &)> mWidget;
    QRect mDesign;
};
std::vector<sPlace> Places()
{
    const auto at = [](UBYTE parameter) {
        return [parameter](const R &panel) -> QWidget * {
            if (QWidget *rotary = panel.GetRotary(parameter))
                return rotary;
            return panel.GetSwitch(parameter);
        };
    };
    return {{"source name", [](const R &p) -> QWidget * { return p.GetSourceName(); }, {518, 81, 106, 20}},
            {"library", [](const R &p) -> QWidget * { return p.GetLibraryScroller(); }, {518, 97, 106, 20}},
            {"rotor power", at(R::ROTOR_POWER_PARAM), {46, 63, 36, 44}},
            {"speed", at(R::SPEED_PARAM), {86, 50, 65, 65}},
            {"rotor lamp", [](const R &p) -> QWidget * { return p.GetRotorLED(); }, {188, 39, 36, 36}},
            {"width", at(R::WIDTH_PARAM), {40, 165, 65, 65}},
            {"balance", at(R::BALANCE_PARAM), {130, 165, 65, 65}},
            {"diffuser", at(R::DIFFUSER_PARAM), {238, 179, 36, 44}},
            {"back panel", at(R::BACK_PANEL_PARAM), {330, 179, 36, 44}},
            {"microphones", at(R::MIC_PARAM), {412, 170, 35, 62}},
            {"separation picture", [](const R &p) -> QWidget * { return p.GetSeparationPicture(); },
             {506, 152, 94, 84}},
            {"separation", at(R::MIC_SEP_PARAM), {530, 166, 65, 65}},
            {"weight", at(R::MWEIGHT_PARAM), {631, 170, 35, 62}},
            {"drive", at(R::DRIVE_PARAM), {640, 50, 65, 65}},
            {"mains", at(R::MAINS_PARAM), {703, 179, 36, 44}},
            {"drive switch", at(R::DRIVE_SWITCH_PARAM), {710, 63, 36, 44}}};
}

// Records the thread and the order in which widgets are shown.
class cShowWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
        {
            mShown.push_back(watched);
            mThreads.push_back(QThread::currentThread());
        }
        return false;
    }
    std::vector<QObject *> mShown;
    std::vector<QThread *> mThreads;
};
} // namespace RotarySpeakerPanelTestDetail

class RotarySpeakerPanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using namespace RotarySpeakerPanelTestDetail;
        // Controls a surface control may take, so that release requests
        // are made.
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
        ASSERT_TRUE(mRig->StandInsComplete());
        mPanel = mRig->Make<R>(R::FX_UNIT_TYPE, UNIT);
        ASSERT_EQ(Unit()->GetIFXDSPProgType(), IFX_ROTARY_SPEAKER);
        ASSERT_NE(mPanel, nullptr) << "the factory made no rotary speaker panel for type 23";
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    cProbe *Manager() const { return mRig->Manager(RotarySpeakerPanelTestDetail::UNIT); }
    static int Listeners(cProbe *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    bool Got(UWORD p, UWORD value, int ms = WaitLimits::ConditionMs()) const
    {
        return cFXPanelRig::Got(Manager(), p, value, ms);
    }
    bool AllLinked() const
    {
        return cFXPanelRig::Linked([&] {
            for (int n = 0; n < cRotarySpeakerControlUnit::NUMBER_OF_PARAMS; ++n)
                if (Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + n)) != 1 ||
                    Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_RANGE + n)) != 1)
                    return false;
            return true;
        });
    }
    bool SeparationShows() const
    {
        return mPanel->GetSeparationPicture()->isVisibleTo(mPanel) &&
               mPanel->GetRotary(cRotarySpeakerControlUnit::MIC_SEP_PARAM)->isVisibleTo(mPanel);
    }
    bool SeparationHidden() const
    {
        return !mPanel->GetSeparationPicture()->isVisibleTo(mPanel) &&
               !mPanel->GetRotary(cRotarySpeakerControlUnit::MIC_SEP_PARAM)->isVisibleTo(mPanel);
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cRotarySpeakerControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(RotarySpeakerPanelTest, ThePanelHasItsFrameArtworkHelpTagAndEveryControlAtItsScaledPlace)
{
    using namespace RotarySpeakerPanelTestDetail;
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Rotator:3"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXRotarySpeaker")});
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    for (const sPlace &place : Places())
    {
        QWidget *widget = place.mWidget(*mPanel);
        ASSERT_NE(widget, nullptr) << place.mWhat;
        const QRect &d = place.mDesign;
        EXPECT_EQ(widget->geometry(), cFXGUIIdentity::GetResizedRect(d.x(), d.y(), d.width(), d.height()))
            << place.mWhat;
        if (s == 1.0)
            EXPECT_EQ(widget->geometry(), d) << place.mWhat;
    }
    // The layout can run again and changes nothing.
    const QRect speed = mPanel->GetRotary(R::SPEED_PARAM)->geometry();
    mPanel->LayoutComponents();
    EXPECT_EQ(mPanel->GetRotary(R::SPEED_PARAM)->geometry(), speed);
    // The separation rotary lies on its picture, which lets touches through.
    EXPECT_TRUE(mPanel->GetSeparationPicture()->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QObjectList &children = mPanel->children();
    EXPECT_GT(children.indexOf(mPanel->GetRotary(R::MIC_SEP_PARAM)), children.indexOf(mPanel->GetSeparationPicture()));
    // Five rotaries and seven switches, one of each kind per parameter.
    int rotaries = 0;
    int switches = 0;
    for (UBYTE n = 0; n < R::NUMBER_OF_PARAMS; ++n)
    {
        rotaries += mPanel->GetRotary(n) != nullptr ? 1 : 0;
        switches += mPanel->GetSwitch(n) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(rotaries, 5);
    EXPECT_EQ(switches, 7);
}

// The panel's drivers carry the unit's number and the touch screen's
// prefix; they go with the panel.
TEST_P(RotarySpeakerPanelTest, DriversAreNamedForUnit3AndGoWithThePanel)
{
    using namespace RotarySpeakerPanelTestDetail;
    std::vector<std::string> names;
    for (int n = 1; n <= R::NUMBER_OF_PARAMS; ++n)
        names.push_back("Un FXForm Rotator 3 ParamControl " + std::to_string(n));
    names.push_back("Un FXForm Rotator 3 Left Tap Meter");
    names.push_back("Un FXForm Rotator Library Driver 3");
    for (const std::string &name : names)
        EXPECT_TRUE(Rig::Exists(name.c_str())) << name;
    EXPECT_FALSE(Rig::Exists("Un FXForm Rotator 3 ParamControl 13"));
    DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name.c_str())) << "left behind: " << name;
}

// Every control follows its own parameter's value and range on unit 3's
// manager; a value from the rack moves the rotary and the switch that
// show it.
TEST_P(RotarySpeakerPanelTest, EachControlFollowsItsParameterOnTheUnitsManager)
{
    using namespace RotarySpeakerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + R::NUMBER_OF_PARAMS)), 0);
    EXPECT_EQ(Listeners(mRig->Manager(0), UWORD(M::P_FIRST_VALUE)), 0);
    const sIFXParameterType drive = cFXProgramDefine::GetParameterType(IFX_ROTARY_SPEAKER, R::DRIVE_PARAM);
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + R::DRIVE_PARAM), Rig::Word(drive.mMax));
    EXPECT_TRUE(Pump([&] { return mPanel->GetRotary(R::DRIVE_PARAM)->GetPosition() == 1.0f; }))
        << mPanel->GetRotary(R::DRIVE_PARAM)->GetPosition();
    EXPECT_EQ(mPanel->GetRotary(R::SPEED_PARAM)->GetPosition(), 0.0f);
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + R::MAINS_PARAM), Rig::Word(32784));
    EXPECT_TRUE(Pump([&] { return mPanel->GetSwitch(R::MAINS_PARAM)->GetCurrentState() == 1; }));
    EXPECT_EQ(mPanel->GetSwitch(R::DIFFUSER_PARAM)->GetCurrentState(), 0);
}

// The state maps from the program's ranges: two states at 0 and 1, the
// microphones' three over their whole range, the weight's three over the
// first three steps of its twenty.
TEST_P(RotarySpeakerPanelTest, SwitchMapsFollowTheParametersSteps)
{
    using R = cRotarySpeakerControlUnit;
    struct sMap
    {
        UBYTE mParameter;
        std::vector<float> mPositions;
    };
    const std::vector<sMap> maps = {{R::ROTOR_POWER_PARAM, {0.0f, 1.0f}},
                                    {R::DIFFUSER_PARAM, {0.0f, 1.0f}},
                                    {R::BACK_PANEL_PARAM, {0.0f, 1.0f}},
                                    {R::MAINS_PARAM, {0.0f, 1.0f}},
                                    {R::DRIVE_SWITCH_PARAM, {0.0f, 1.0f}},
                                    {R::MIC_PARAM, {0.0f, 0.5f, 1.0f}},
                                    {R::MWEIGHT_PARAM, {0.0f, 1.0f / 19.0f, 2.0f / 19.0f}}};
    for (const sMap &map : maps)
    {
        cUserControlSwitch *control = mPanel->GetSwitch(map.mParameter);
        ASSERT_NE(control, nullptr) << int(map.mParameter);
        ASSERT_EQ(control->GetNumberOfStateMapStates(), map.mPositions.size()) << int(map.mParameter);
        for (size_t state = 0; state < map.mPositions.size(); ++state)
            EXPECT_FLOAT_EQ(control->GetStatePosition(UBYTE(state)), map.mPositions[state])
                << int(map.mParameter) << " state " << state;
        EXPECT_FALSE(control->IsExternalControlSuspended()) << int(map.mParameter);
    }
}

// Touches step the weight and microphones switches through their states;
// what reaches the rack is the parameter's own step, and the weight never
// leaves the first three.
TEST_P(RotarySpeakerPanelTest, TouchesOnTheThreeStateSwitchesSendTheirSteps)
{
    using namespace RotarySpeakerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Pump([] { return false; }, 200);
    const auto click = [](QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    };
    const UWORD weight = UWORD(M::P_FIRST_VALUE + R::MWEIGHT_PARAM);
    const UWORD microphones = UWORD(M::P_FIRST_VALUE + R::MIC_PARAM);
    for (UWORD expected : {32800, 32816, 32784})
    {
        click(mPanel->GetSwitch(R::MWEIGHT_PARAM));
        EXPECT_TRUE(Got(weight, expected)) << expected;
        click(mPanel->GetSwitch(R::MIC_PARAM));
        EXPECT_TRUE(Got(microphones, expected)) << expected;
    }
    for (const sReceived &message : Manager()->ReceivedWithMethod(weight))
        EXPECT_LE(message.Word(0), 32816);
}

// Nothing of separation shows on a new panel; the third state of the
// microphones switch shows the picture and then the rotary, on the GUI
// thread even when the value comes in on another; the other two take the
// rotary from its surface control and hide both.
TEST_P(RotarySpeakerPanelTest, TheMicrophonesThirdStateShowsSeparationOnTheGuiThread)
{
    using namespace RotarySpeakerPanelTestDetail;
    EXPECT_TRUE(SeparationHidden());
    cShowWatch watch;
    mPanel->GetSeparationPicture()->installEventFilter(&watch);
    mPanel->GetRotary(R::MIC_SEP_PARAM)->installEventFilter(&watch);
    cUserControlSwitch *microphones = mPanel->GetSwitch(R::MIC_PARAM);
    // As a driver moves it when the rack's value arrives.
    std::thread dispatch([microphones] {
        cSyscallPollLocker lock;
        microphones->UpdateToPos(1.0f);
    });
    dispatch.join();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return SeparationShows(); }));
    ASSERT_EQ(watch.mShown.size(), 2u);
    EXPECT_EQ(watch.mShown[0], mPanel->GetSeparationPicture());
    EXPECT_EQ(watch.mShown[1], mPanel->GetRotary(R::MIC_SEP_PARAM));
    for (QThread *thread : watch.mThreads)
        EXPECT_EQ(thread, mPanel->thread());

    QSignalSpy released(mPanel->GetRotary(R::MIC_SEP_PARAM), &cUserControl::DisconnectionRequested);
    int expected = 0;
    for (float position : {0.0f, 0.5f})
    {
        microphones->UpdateToPos(1.0f);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return SeparationShows(); })) << position;
        microphones->UpdateToPos(position);
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return SeparationHidden(); })) << position;
        EXPECT_EQ(released.count(), ++expected) << position;
    }
}

// The rack's value of the microphones parameter reaches the panel through
// the real link and shows separation.
TEST_P(RotarySpeakerPanelTest, TheRacksThirdMicrophonesStepShowsSeparation)
{
    using namespace RotarySpeakerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + R::MIC_PARAM), Rig::Word(32816));
    EXPECT_TRUE(Pump([&] { return SeparationShows(); }));
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + R::MIC_PARAM), Rig::Word(32800));
    EXPECT_TRUE(Pump([&] { return SeparationHidden(); }));
}

// The lamp fades in over -12000 to 0 in its forty frames, fed by unit 3's
// left tap point at the unchanged start ballistics.
TEST_P(RotarySpeakerPanelTest, TheRotorLampPulsesWithTheLeftTapPoint)
{
    using namespace RotarySpeakerPanelTestDetail;
    cPulsingLEDWidget *lamp = mPanel->GetRotorLED();
    cMeterWidgetDriverWrapper *driver = mPanel->GetRotorLEDDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->parent(), lamp);
    EXPECT_EQ(driver->GetAttackStep(), 32767);
    EXPECT_EQ(driver->GetDecayStep(), -384);
    EXPECT_TRUE(driver->IsLinked());
    ASSERT_NE(cFXControlUnitBase::Artwork(), nullptr);
    ASSERT_EQ(cFXControlUnitBase::Artwork()->GetRotarySpeakerLED()->FrameCount(), 40);
    const UWORD point = cMeteringUtility::GetParamPoint(R::LEFT_TAP_METER_TYPE, UBYTE(UNIT));
    ASSERT_NE(point, 0);
    ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), point) == 1; }));
    EXPECT_EQ(Listeners(mRig->Repeater(), cMeteringUtility::GetParamPoint(R::LEFT_TAP_METER_TYPE, 0)), 0);
    const auto level = [](short value) { return std::vector<UBYTE>{UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; };
    // The listener is linked: a level sent once is heard.
    Rig::Sends(mRig->Repeater(), point, level(-6000));
    EXPECT_TRUE(Pump([&] { return lamp->GetFrame() == 20; })) << lamp->GetFrame();
    Rig::Sends(mRig->Repeater(), point, level(0));
    EXPECT_TRUE(Pump([&] { return lamp->GetFrame() == 39; })) << lamp->GetFrame();
}

// A reset (the same program again) leaves maps, separation and the lamp
// as they were.
TEST_P(RotarySpeakerPanelTest, AResetChangesNothing)
{
    using namespace RotarySpeakerPanelTestDetail;
    cUserControlSwitch *microphones = mPanel->GetSwitch(R::MIC_PARAM);
    microphones->UpdateToPos(1.0f);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return SeparationShows(); }));
    QSignalSpy released(mPanel->GetRotary(R::MIC_SEP_PARAM), &cUserControl::DisconnectionRequested);
    mPanel->ResetControlUnit();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SeparationShows());
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(microphones->GetCurrentState(), 2);
    EXPECT_FLOAT_EQ(mPanel->GetSwitch(R::MWEIGHT_PARAM)->GetStatePosition(2), 2.0f / 19.0f);
    EXPECT_TRUE(mPanel->GetRotorLEDDriver()->IsLinked());
}

TEST_P(RotarySpeakerPanelTest, TheSourceNameAndProgramNameFollowTheUnit)
{
    using namespace RotarySpeakerPanelTestDetail;
    emit Unit()->FirstReceivePointNameChanged(QStringLiteral("Aux 5"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 5"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(), Unit()->GetProgramName());
}

INSTANTIATE_TEST_SUITE_P(Scales, RotarySpeakerPanelTest, testing::Values(1.0, 1.25));
