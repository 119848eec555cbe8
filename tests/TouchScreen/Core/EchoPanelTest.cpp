// The tape echo's front panel as the FX screens' factory makes it for the
// real FX unit 1 of the real rack model, offscreen at two scales, against
// stand-ins of the rack's FX managers and its metering repeater: where each
// component sits and in which font, what its drivers are named, which
// parameter each control follows, the mode selector's seven steps, the
// noise switch's two, the lamp and the needle on one meter point, and that
// a reset leaves the panel as it is.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/EchoControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace EchoPanelTestDetail
{
using Rig = cFXPanelRig;
using E = cEchoControlUnit;
namespace M = FXManagerProtocol;
// FX unit 1, counted from 0.
constexpr int UNIT = 0;
const std::string NAME = "Un FXForm Echo 1 ";

bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }

// A level as the repeater streams it: the gain word, then a peak byte.
std::vector<UBYTE> Level(short value) { return {UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; }

struct sPlace
{
    const char *mWhat;
    std::function<QWidget *(const E &)> mWidget;
    QRect mDesign;
};
// In the order they are made, bottom to top.
std::vector<sPlace> Places()
{
    const auto rotary = [](UBYTE parameter) {
        return [parameter](const E &panel) -> QWidget * { return panel.GetRotary(parameter); };
    };
    return {{"source name", [](const E &p) -> QWidget * { return p.GetSourceName(); }, {586, 58, 122, 23}},
            {"library", [](const E &p) -> QWidget * { return p.GetLibraryScroller(); }, {586, 83, 122, 23}},
            {"input gain", rotary(E::INPUT_GAIN_PARAM), {139, 159, 50, 50}},
            {"repeat rate", rotary(E::REPEAT_RATE_PARAM), {430, 159, 50, 50}},
            {"mode select", rotary(E::MODE_SELECT_PARAM), {298, 108, 60, 60}},
            {"intensity", rotary(E::INTENSITY_PARAM), {523, 159, 50, 50}},
            {"bass", rotary(E::BASS_PARAM), {430, 78, 50, 50}},
            {"treble", rotary(E::TREBLE_PARAM), {523, 78, 50, 50}},
            {"echo volume", rotary(E::ECHO_VOLUME_PARAM), {616, 159, 50, 50}},
            {"noise", [](const E &p) -> QWidget * { return p.GetNoiseSwitch(); }, {227, 138, 26, 66}},
            {"signal lamp", [](const E &p) -> QWidget * { return p.GetSignalLED(); }, {236, 80, 15, 17}},
            {"VU bezel", [](const E &p) -> QWidget * { return p.GetVUBezel(); }, {104, 54, 126, 75}},
            {"VU needle", [](const E &p) -> QWidget * { return p.GetVUMeter(); }, {115, 77, 106, 47}}};
}
} // namespace EchoPanelTestDetail

class EchoPanelTest : public testing::TestWithParam<double>
{
protected:
    using E = cEchoControlUnit;
    using Rig = cFXPanelRig;
    void SetUp() override
    {
        using namespace EchoPanelTestDetail;
        mRig = std::make_unique<cFXPanelRig>(GetParam());
        ASSERT_TRUE(mRig->StandInsComplete());
        mBefore = Rig::Objects();
        mPanel = mRig->Make<E>(E::FX_UNIT_TYPE, UNIT);
        ASSERT_NE(mPanel, nullptr) << "the factory made no echo panel for type 34";
        ASSERT_EQ(Rig::Unit(UNIT)->GetIFXDSPProgType(), IFX_ECHO);
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    cProbe *Manager() const { return mRig->Manager(EchoPanelTestDetail::UNIT); }
    QWidget *Control(UBYTE parameter) const
    {
        if (parameter == E::ECHO_NOISE_PARAM)
            return mPanel->GetNoiseSwitch();
        return mPanel->GetRotary(parameter);
    }
    bool AllLinked() const
    {
        return cFXPanelRig::Linked([&] {
            for (int n = 0; n < E::NUMBER_OF_PARAMS; ++n)
                if (Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + n)) != 1 ||
                    Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_RANGE + n)) != 1)
                    return false;
            return true;
        });
    }
    static UWORD MeterPoint()
    {
        return cMeteringUtility::GetParamPoint(E::METER_TYPE, UBYTE(EchoPanelTestDetail::UNIT));
    }

    std::unique_ptr<cFXPanelRig> mRig;
    std::set<std::string> mBefore;
    E *mPanel = nullptr; // owned by mRig
};

TEST_P(EchoPanelTest, EveryComponentSitsAtItsScaledPlaceInCreationOrderWithTheEchoFonts)
{
    using namespace EchoPanelTestDetail;
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Echo:1"));
    EXPECT_TRUE(mPanel->GetActiveHelpTags().isEmpty()) << "the echo has no help page";
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    const QObjectList &children = mPanel->children();
    int previous = -1;
    for (const sPlace &place : Places())
    {
        QWidget *widget = place.mWidget(*mPanel);
        ASSERT_NE(widget, nullptr) << place.mWhat;
        const QRect &d = place.mDesign;
        EXPECT_EQ(widget->geometry(), cFXGUIIdentity::GetResizedRect(d.x(), d.y(), d.width(), d.height()))
            << place.mWhat;
        if (s == 1.0)
            EXPECT_EQ(widget->geometry(), d) << place.mWhat;
        EXPECT_TRUE(widget->isVisibleTo(mPanel)) << place.mWhat;
        const int index = children.indexOf(widget);
        EXPECT_GT(index, previous) << place.mWhat << " lies below the component made before it";
        previous = index;
    }
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    EXPECT_TRUE(SameStyle(mPanel->GetSourceName()->GetFontStyle(), fonts->GetStyle(1)));
    EXPECT_EQ(mPanel->GetSourceName()->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_TRUE(SameStyle(mPanel->GetLibraryScroller()->GetTextDisplay()->GetFontStyle(), fonts->GetStyle(2)));
    EXPECT_EQ(mPanel->GetSignalLED()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

// Each driver carries the unit's number and the touch screen's prefix; all
// of them go with the panel, and nothing else is left behind.
TEST_P(EchoPanelTest, DriversAreNamedForUnit1AndGoWithThePanel)
{
    using namespace EchoPanelTestDetail;
    std::vector<std::string> names;
    for (int n = 1; n <= E::NUMBER_OF_PARAMS; ++n)
        names.push_back(NAME + "ParamControl " + std::to_string(n));
    names.push_back(NAME + "Left Tap Meter");
    names.push_back(NAME + "Right Tap Meter");
    names.push_back("Un FXForm Echo Library Driver 1");
    for (const std::string &name : names)
        EXPECT_TRUE(Rig::Exists(name)) << name;
    EXPECT_FALSE(Rig::Exists(NAME + "ParamControl 9"));
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
    EXPECT_EQ(Rig::Objects(), mBefore);
}

// Every control follows its own parameter on unit 1's manager, with that
// parameter's range and an absolute driver: the rack's largest value of
// one parameter moves its control alone.
TEST_P(EchoPanelTest, EachControlFollowsItsOwnParameterAndRange)
{
    using namespace EchoPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    EXPECT_EQ(Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + E::NUMBER_OF_PARAMS)), 0);
    EXPECT_EQ(Rig::Listeners(mRig->Manager(1), UWORD(M::P_FIRST_VALUE)), 0);
    for (UBYTE parameter = 0; parameter < E::NUMBER_OF_PARAMS; ++parameter)
    {
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_ECHO, parameter);
        cUserControlDriverWrapper *wrapper = mPanel->GetWrapper(parameter);
        ASSERT_NE(wrapper, nullptr) << int(parameter);
        EXPECT_EQ(Rig::WrapperOf(Control(parameter)), wrapper) << int(parameter);
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR) << int(parameter);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), type.mMin) << int(parameter);
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), type.mMax) << int(parameter);
        EXPECT_FALSE(qobject_cast<cUserControl *>(Control(parameter))->IsExternalControlSuspended()) << int(parameter);
    }
    for (UBYTE parameter = 0; parameter < E::NUMBER_OF_PARAMS; ++parameter)
    {
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_ECHO, parameter);
        Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + parameter), Rig::Word(type.mMax));
        auto *moved = qobject_cast<cUserControl *>(Control(parameter));
        EXPECT_TRUE(Rig::Pump([&] { return moved->GetPosition() == 1.0f; })) << int(parameter);
        for (UBYTE other = parameter + 1; other < E::NUMBER_OF_PARAMS; ++other)
            EXPECT_EQ(qobject_cast<cUserControl *>(Control(other))->GetPosition(), 0.0f)
                << int(other) << " moved with " << int(parameter);
    }
}

// The large selector's seven positions are the program's seven modes, both
// ways: each position sends its mode and each mode from the rack stands the
// selector at its position.
TEST_P(EchoPanelTest, TheModeSelectorStepsThroughItsSevenModes)
{
    using namespace EchoPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    cRotaryWidget *selector = mPanel->GetRotary(E::MODE_SELECT_PARAM);
    const UWORD p = UWORD(M::P_FIRST_VALUE + E::MODE_SELECT_PARAM);
    // The selector's first tick only takes the position it finds; once it
    // has ticked, its controller rests until the selector moves.
    cUserControlDriverWrapper *wrapper = Rig::WrapperOf(selector);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_TRUE(Rig::Pump([&] { return wrapper->GetAudioObject()->IsRestingFromTicks(); }));
    for (int mode = 6; mode >= 0; --mode)
    {
        const UWORD value = UWORD(0x8010 + 16 * mode);
        selector->SetCurrentPos(float(mode) / 6.0f);
        EXPECT_TRUE(Rig::Got(Manager(), p, value)) << mode;
    }
    for (int mode = 0; mode <= 6; ++mode)
    {
        Rig::Sends(Manager(), p, Rig::Word(UWORD(0x8010 + 16 * mode)));
        EXPECT_TRUE(Rig::Pump([&] { return qAbs(selector->GetPosition() - float(mode) / 6.0f) < 1e-4f; }))
            << mode << ": " << selector->GetPosition();
    }
}

// Two states at the parameter's two steps; touches alternate them.
TEST_P(EchoPanelTest, TheNoiseSwitchTogglesBetweenItsTwoSteps)
{
    using namespace EchoPanelTestDetail;
    cUserControlSwitch *noise = mPanel->GetNoiseSwitch();
    ASSERT_EQ(noise->GetNumberOfStateMapStates(), 2u);
    EXPECT_FLOAT_EQ(noise->GetStatePosition(1), 1.0f);
    ASSERT_TRUE(AllLinked());
    const UWORD p = UWORD(M::P_FIRST_VALUE + E::ECHO_NOISE_PARAM);
    QTest::mouseClick(noise, Qt::LeftButton, Qt::NoModifier, noise->rect().center());
    EXPECT_TRUE(Rig::Got(Manager(), p, 0x8010));
    Manager()->Clear();
    QTest::mouseClick(noise, Qt::LeftButton, Qt::NoModifier, noise->rect().center());
    EXPECT_TRUE(Rig::Got(Manager(), p, 0x8000));
    Rig::Sends(Manager(), p, Rig::Word(0x8010));
    EXPECT_TRUE(Rig::Pump([&] { return noise->GetCurrentState() == 1; }));
}

// The lamp and the needle read unit 1's left tap point, each through its
// own driver: the lamp one step lit from -15 dB with the sharpest
// ballistics, the needle slow.
TEST_P(EchoPanelTest, TheLampAndTheNeedleReadOneMeterPoint)
{
    using namespace EchoPanelTestDetail;
    const UWORD point = MeterPoint();
    ASSERT_NE(point, 0);
    ASSERT_TRUE(Rig::Pump([&] { return Rig::Listeners(mRig->Repeater(), point) == 2; }))
        << Rig::Listeners(mRig->Repeater(), point);
    EXPECT_EQ(Rig::Listeners(mRig->Repeater(), cMeteringUtility::GetParamPoint(30, UBYTE(UNIT))), 0);

    cMeterWidget *lamp = mPanel->GetSignalLED();
    auto *lampDriver = lamp->findChild<cMeterWidgetDriverWrapper *>();
    ASSERT_NE(lampDriver, nullptr);
    EXPECT_EQ(lampDriver->GetAttackStep(), 0x7FFF);
    EXPECT_EQ(lampDriver->GetDecayStep(), -32767);
    EXPECT_TRUE(lampDriver->IsLinked());
    EXPECT_EQ(lamp->GetMinGain(), -12288);
    EXPECT_EQ(lamp->GetMaxGain(), 0);
    EXPECT_EQ(lamp->GetStyle(), cMeterWidget::DEFAULT_METER_BALLISTICS);
    EXPECT_EQ(lamp->GetBasicMeter()->GetAlignment(), cBasicMeterWidget::VERTICAL);

    cMeterWidgetDriverWrapper *needleDriver = mPanel->GetVUDriver();
    ASSERT_NE(needleDriver, nullptr);
    EXPECT_EQ(needleDriver->parent(), mPanel->GetVUMeter());
    EXPECT_EQ(needleDriver->GetAttackStep(), 384);
    EXPECT_EQ(needleDriver->GetDecayStep(), -32);
    EXPECT_TRUE(needleDriver->IsLinked());

    // The first level is shown at once (18 dB up on the needle); after it
    // the lamp jumps both ways while the needle falls 32 and rises 384 a
    // level.
    cVUMeterWidget *needle = mPanel->GetVUMeter();
    const auto lit = [&] { return lamp->GetBasicMeter()->GetLevel() > 0; };
    const auto shows = [&](int level) { return Rig::Pump([&] { return needle->GetMeterLevelProperty() == level; }); };
    ASSERT_FALSE(lit());
    Rig::Sends(mRig->Repeater(), point, Level(-3000));
    ASSERT_TRUE(shows(-3000 + 4608)) << needle->GetMeterLevelProperty();
    EXPECT_TRUE(Rig::Pump(lit)) << "a level above -15 dB leaves the lamp dark";
    EXPECT_GT(needle->GetPictureIndex(), 0);
    Rig::Sends(mRig->Repeater(), point, Level(-4500));
    EXPECT_TRUE(Rig::Pump([&] { return !lit(); })) << "a level below -15 dB keeps the lamp lit";
    EXPECT_TRUE(shows(-3000 + 4608 - 32)) << needle->GetMeterLevelProperty();
    Rig::Sends(mRig->Repeater(), point, Level(0));
    EXPECT_TRUE(shows(-3000 + 4608 - 32 + 384)) << needle->GetMeterLevelProperty();
    EXPECT_TRUE(Rig::Pump(lit));
}

// The program is the same for every library entry: a reset leaves
// bindings, maps and meters as they were.
TEST_P(EchoPanelTest, AResetChangesNothing)
{
    using namespace EchoPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + E::BASS_PARAM), Rig::Word(0x8050));
    ASSERT_TRUE(Rig::Pump([&] { return mPanel->GetRotary(E::BASS_PARAM)->GetPosition() == 0.5f; }));
    const std::set<std::string> objects = Rig::Objects();
    Manager()->Clear();
    mPanel->ResetControlUnit();
    Rig::Quiet();
    EXPECT_EQ(mPanel->GetRotary(E::BASS_PARAM)->GetPosition(), 0.5f);
    EXPECT_EQ(mPanel->GetNoiseSwitch()->GetNumberOfStateMapStates(), 2u);
    EXPECT_EQ(Rig::Objects(), objects);
    EXPECT_TRUE(Manager()->Received().empty()) << "a reset sent something to the rack";
    EXPECT_TRUE(mPanel->GetVUDriver()->IsLinked());
}

TEST_P(EchoPanelTest, TheSourceNameFollowsTheUnit)
{
    using namespace EchoPanelTestDetail;
    emit Rig::Unit(UNIT)->FirstReceivePointNameChanged(QStringLiteral("Aux 2"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 2"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(), Rig::Unit(UNIT)->GetProgramName());
}

INSTANTIATE_TEST_SUITE_P(Scales, EchoPanelTest, testing::Values(1.0, 1.25));
