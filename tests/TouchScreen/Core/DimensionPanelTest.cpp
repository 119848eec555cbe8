// The dimension chorus's front panel as the FX screens' factory makes it
// for the real FX unit 1 of the real rack model, offscreen at factor 1,
// against stand-ins of the rack's FX managers and its metering repeater:
// where every component sits, what it is named and bound to, how the six
// mode buttons drive the hidden mode switch both ways (a press posts the
// mode, a mode from the rack lights its button, exactly one lit), the
// insert/send switch's steps, and which steps of the level meter a level
// on the unit's left tap point lights.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/DimensionControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DimensionPanelTestDetail
{
using Rig = cFXPanelRig;
using D = cDimensionControlUnit;
using I = cFXImages;
namespace M = FXManagerProtocol;

QRect At(int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); }
bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }

struct sButtonRow
{
    int mMode;
    cSwitchImages *(I::*mImages)();
    QRect mPlace;
};
const std::vector<sButtonRow> BUTTONS = {{D::MODE_OFF, &I::GetDimensionOffSwitch, {100, 49, 44, 64}},
                                         {D::MODE_1, &I::GetDimensionSwitch1, {144, 49, 44, 64}},
                                         {D::MODE_2, &I::GetDimensionSwitch2, {188, 49, 44, 64}},
                                         {D::MODE_3, &I::GetDimensionSwitch3, {232, 49, 44, 64}},
                                         {D::MODE_4, &I::GetDimensionSwitch4, {276, 49, 44, 64}},
                                         {D::MODE_E, &I::GetDimensionSwitchE, {334, 51, 44, 60}}};

// A level as the repeater streams it: the word and a flag byte.
std::vector<UBYTE> Level(short value) { return {UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; }
} // namespace DimensionPanelTestDetail

class DimensionPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace DimensionPanelTestDetail;
        mRig = std::make_unique<cFXPanelRig>(1.0);
        ASSERT_TRUE(mRig->StandInsComplete());
        mBefore = Rig::Objects();
        mPanel = mRig->Make<D>(D::FX_UNIT_TYPE, 0);
        ASSERT_NE(mPanel, nullptr) << "the factory made no dimension panel for type 35";
        ASSERT_EQ(Rig::Unit(0)->GetIFXDSPProgType(), IFX_DIMENSION_CHORUS);
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    cProbe *Manager() const { return mRig->Manager(0); }
    bool Linked() const
    {
        using namespace DimensionPanelTestDetail;
        return cFXPanelRig::Linked([&] {
            for (UWORD p : {D::DIMENSION_MODE_PARAM, D::DIMENSION_INSERT_SEND_PARAM})
                if (Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + p)) != 1 ||
                    Rig::Listeners(Manager(), UWORD(M::P_FIRST_RANGE + p)) != 1)
                    return false;
            return true;
        });
    }
    // The modes whose buttons are lit.
    std::vector<int> Lit() const
    {
        using D = cDimensionControlUnit;
        std::vector<int> lit;
        for (int mode = 0; mode < D::NUMBER_OF_MODES; ++mode)
            if (mPanel->GetModeButton(mode)->GetState() != 0)
                lit.push_back(mode);
        return lit;
    }
    static void Click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    std::unique_ptr<cFXPanelRig> mRig;
    std::set<std::string> mBefore;
    cDimensionControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_F(DimensionPanelTest, EveryComponentSitsAtItsPlaceWithItsArtworkFontAndBinding)
{
    using namespace DimensionPanelTestDetail;
    EXPECT_EQ(mPanel->size(), QSize(790, 272));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Dimension");
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Dimension:1"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXDimension")});
    cFXImages *images = cFXControlUnitBase::Artwork();
    ASSERT_NE(images, nullptr);
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    EXPECT_EQ(mPanel->GetBackgroundPixmap().toImage(),
              QPixmap::fromImage(images->GetDimensionFXUnitBackground()).toImage());

    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    EXPECT_EQ(mPanel->GetSourceName()->geometry(), At(532, 192, 148, 20));
    EXPECT_TRUE(SameStyle(mPanel->GetSourceName()->GetFontStyle(), fonts->GetStyle(78)));
    EXPECT_EQ(mPanel->GetSourceName()->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(mPanel->GetLibraryScroller()->geometry(), At(532, 217, 148, 18));
    EXPECT_TRUE(SameStyle(mPanel->GetLibraryScroller()->GetTextDisplay()->GetFontStyle(), fonts->GetStyle(78)));

    // The buttons, in mode order, each of two states at its place, without
    // insets, grouped so that a button's index is its mode.
    const QList<cSwitchWidget *> &group = mPanel->GetModeButtons()->GetButtons();
    ASSERT_EQ(group.size(), D::NUMBER_OF_MODES);
    for (const sButtonRow &row : BUTTONS)
    {
        SCOPED_TRACE(row.mMode);
        cSwitchWidget *button = mPanel->GetModeButton(row.mMode);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(group.at(row.mMode), button);
        EXPECT_EQ(button->GetSwitchImages(), (images->*row.mImages)());
        EXPECT_EQ(button->GetNumberOfStates(), 2);
        EXPECT_EQ(button->geometry(), At(row.mPlace.x(), row.mPlace.y(), row.mPlace.width(), row.mPlace.height()));
        EXPECT_TRUE(button->isVisibleTo(mPanel));
    }
    EXPECT_EQ(Lit(), std::vector<int>{D::MODE_OFF});

    // The two bound switches: the hidden six-state mode and the visible
    // insert/send with its artwork 8 pixels in on every side.
    ASSERT_TRUE(Linked());
    struct sBound
    {
        cUserControlSwitch *mControl;
        cUserControlDriverWrapper *mWrapper;
        UBYTE mParameter;
        std::vector<float> mPositions;
    };
    const std::vector<sBound> bound = {
        {mPanel->GetModeSwitch(), mPanel->GetModeWrapper(), D::DIMENSION_MODE_PARAM,
         {0.0f, 1.0f / 8, 2.0f / 8, 3.0f / 8, 4.0f / 8, 5.0f / 8}},
        {mPanel->GetInsertSendSwitch(), mPanel->GetInsertSendWrapper(), D::DIMENSION_INSERT_SEND_PARAM, {0.0f, 1.0f}}};
    for (const sBound &b : bound)
    {
        SCOPED_TRACE(int(b.mParameter));
        ASSERT_NE(b.mControl, nullptr);
        ASSERT_NE(b.mWrapper, nullptr);
        EXPECT_EQ(Rig::WrapperOf(b.mControl), b.mWrapper);
        EXPECT_EQ(b.mWrapper->GetType(), cUserControl::LINEAR);
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_DIMENSION_CHORUS, b.mParameter);
        EXPECT_EQ(int(type.mFormat), 4);
        EXPECT_EQ(b.mWrapper->GetValueInterpreter()->GetFormat(), sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(4)));
        EXPECT_EQ(b.mWrapper->GetControllerRangeLower(), type.mMin);
        EXPECT_EQ(b.mWrapper->GetControllerRangeUpper(), type.mMax);
        EXPECT_FALSE(b.mControl->IsExternalControlSuspended());
        ASSERT_EQ(b.mControl->GetNumberOfStateMapStates(), b.mPositions.size());
        for (size_t state = 0; state < b.mPositions.size(); ++state)
            EXPECT_FLOAT_EQ(b.mControl->GetStatePosition(UBYTE(state)), b.mPositions[state]) << state;
    }
    EXPECT_FALSE(mPanel->GetModeSwitch()->isVisibleTo(mPanel));
    EXPECT_EQ(mPanel->GetModeSwitch()->GetNumberOfStateMapStates(), D::NUMBER_OF_MODES);
    EXPECT_EQ(mPanel->GetInsertSendSwitch()->GetSwitchImages(), images->GetDimensionInsertSendSwitch());
    EXPECT_EQ(mPanel->GetInsertSendSwitch()->geometry(), At(134, 163, 160, 51));
    EXPECT_EQ(mPanel->GetInsertSendSwitch()->GetOffsets(), QMargins(8, 8, 8, 8));
    // No other parameter of the program is followed.
    for (UWORD p = 2; p < M::NUMBER_OF_VALUES; ++p)
        EXPECT_EQ(Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + p)), 0) << p;

    // The meter: stepped over -52 to 0 dB in the ballistic style, fed by
    // unit 1's left tap point at the start ballistics.
    cMeterWidget *meter = mPanel->GetMeter();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->geometry(), At(463, 40, 6, 191));
    EXPECT_EQ(meter->GetMinGain(), -13312);
    EXPECT_EQ(meter->GetMaxGain(), 0);
    EXPECT_EQ(meter->GetStyle(), cMeterWidget::DEFAULT_METER_BALLISTICS);
    EXPECT_EQ(meter->GetBasicMeter()->GetAlignment(), cBasicMeterWidget::VERTICAL);
    auto *driver = meter->findChild<cMeterWidgetDriverWrapper *>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetAttackStep(), 32767);
    EXPECT_EQ(driver->GetDecayStep(), -384);
}

// The names a peer finds, with the touch screen's prefix; nothing else is
// made, and deleting the panel takes every one of them.
TEST_F(DimensionPanelTest, ThePanelsNamesAreItsOwnAndGoWithIt)
{
    using namespace DimensionPanelTestDetail;
    ASSERT_TRUE(Linked());
    const std::set<std::string> expected = {"Un FXForm Dimension 1 ParamControl 1", "Un FXForm Dimension 1 ParamControl 2",
                                            "Un FXForm Dimension 1 Left Tap Meter",
                                            "Un FXForm Dimension Library Driver 1"};
    std::set<std::string> made;
    for (const std::string &name : Rig::Objects())
        if (mBefore.count(name) == 0)
            made.insert(name);
    EXPECT_EQ(made, expected);
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : expected)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
    for (const std::string &name : Rig::Objects())
        EXPECT_EQ(mBefore.count(name), 1u) << "left behind: " << name;
}

// A press on a mode button posts its mode (32768 + 16 x mode) to
// parameter 0 and leaves exactly that button lit; a press on the lit one
// posts nothing.
TEST_F(DimensionPanelTest, APressOnAModeButtonPostsItsModeAndLightsOnlyThatButton)
{
    using namespace DimensionPanelTestDetail;
    ASSERT_TRUE(Linked());
    Rig::Quiet(200);
    const UWORD mode = UWORD(M::P_FIRST_VALUE + D::DIMENSION_MODE_PARAM);
    for (int pressed : {D::MODE_3, D::MODE_E, D::MODE_OFF, D::MODE_1, D::MODE_4, D::MODE_2})
    {
        SCOPED_TRACE(pressed);
        Manager()->Take();
        Click(mPanel->GetModeButton(pressed));
        EXPECT_EQ(Lit(), std::vector<int>{pressed});
        EXPECT_EQ(mPanel->GetModeSwitch()->GetCurrentState(), pressed);
        EXPECT_TRUE(Rig::Got(Manager(), mode, UWORD(32768 + 16 * pressed)));
    }
    const size_t sent = Manager()->ReceivedWithMethod(mode).size();
    Click(mPanel->GetModeButton(D::MODE_2));
    Rig::Quiet();
    EXPECT_EQ(Lit(), std::vector<int>{D::MODE_2});
    EXPECT_EQ(Manager()->ReceivedWithMethod(mode).size(), sent);
    // The insert/send parameter was never touched.
    EXPECT_TRUE(Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + D::DIMENSION_INSERT_SEND_PARAM)).empty());
    EXPECT_FALSE(mPanel->GetModeSwitch()->isVisibleTo(mPanel));
}

// A mode arriving from the rack moves the hidden switch, which lights the
// matching button and only that one, and posts nothing back.
TEST_F(DimensionPanelTest, AModeFromTheRackLightsItsButton)
{
    using namespace DimensionPanelTestDetail;
    ASSERT_TRUE(Linked());
    Rig::Quiet(200);
    const UWORD mode = UWORD(M::P_FIRST_VALUE + D::DIMENSION_MODE_PARAM);
    Manager()->Take();
    struct sArrival
    {
        UWORD mValue;
        int mMode;
    };
    for (const sArrival &arrival : {sArrival{32848, D::MODE_E}, sArrival{32784, D::MODE_1}, sArrival{32768, D::MODE_OFF},
                                    sArrival{32832, D::MODE_4}})
    {
        SCOPED_TRACE(arrival.mValue);
        Rig::Sends(Manager(), mode, Rig::Word(arrival.mValue));
        EXPECT_TRUE(Rig::Pump([&] { return Lit() == std::vector<int>{arrival.mMode}; }));
        EXPECT_EQ(mPanel->GetModeSwitch()->GetCurrentState(), arrival.mMode);
        EXPECT_FALSE(mPanel->GetModeSwitch()->isVisibleTo(mPanel));
    }
    Rig::Quiet();
    for (const sReceived &message : Manager()->ReceivedWithMethod(mode))
        ADD_FAILURE() << "posted back " << (message.mPayload.size() >= 2 ? message.Word(0) : 0);
}

// The insert/send switch steps between the parameter's two values.
TEST_F(DimensionPanelTest, TheInsertSendSwitchSendsItsTwoSteps)
{
    using namespace DimensionPanelTestDetail;
    ASSERT_TRUE(Linked());
    Rig::Quiet(200);
    const UWORD insertSend = UWORD(M::P_FIRST_VALUE + D::DIMENSION_INSERT_SEND_PARAM);
    Manager()->Take();
    Click(mPanel->GetInsertSendSwitch());
    EXPECT_TRUE(Rig::Got(Manager(), insertSend, 32784));
    EXPECT_EQ(mPanel->GetInsertSendSwitch()->GetCurrentState(), 1);
    Manager()->Take();
    Click(mPanel->GetInsertSendSwitch());
    EXPECT_TRUE(Rig::Got(Manager(), insertSend, 32768));
    EXPECT_EQ(Lit(), std::vector<int>{D::MODE_OFF}) << "the mode stays as it was";
}

// Unit 1's left tap point feeds the meter; each threshold passed lights
// one more of its ten steps, and past the last the bar is full.
TEST_F(DimensionPanelTest, TheLeftTapLevelLightsTheMetersSteps)
{
    using namespace DimensionPanelTestDetail;
    const UWORD point = cMeteringUtility::GetParamPoint(D::LEFT_TAP_METER_TYPE, 0);
    ASSERT_NE(point, 0);
    ASSERT_TRUE(Rig::Pump([&] { return Rig::Listeners(mRig->Repeater(), point) == 1; }));
    EXPECT_EQ(Rig::Listeners(mRig->Repeater(), cMeteringUtility::GetParamPoint(D::LEFT_TAP_METER_TYPE, 1)), 0);
    cMeterWidget *meter = mPanel->GetMeter();
    const int length = meter->GetMaxPixels();
    ASSERT_GT(length, 0);
    struct sStep
    {
        short mLevel;
        int mSteps;
    };
    // Rising, so that the decay plays no part.
    for (const sStep &step : {sStep{-12289, 0}, sStep{-9728, 2}, sStep{-8000, 4}, sStep{-4000, 8}, sStep{-3328, 10}})
    {
        const int pixels = int(float(step.mSteps) * float(length) / 10.0f);
        Rig::Sends(mRig->Repeater(), point, Level(step.mLevel));
        EXPECT_TRUE(Rig::Pump([&] { return meter->GetBasicMeter()->GetLevel() == pixels; })) << step.mLevel << ": " << meter->GetBasicMeter()->GetLevel() << " of " << length;
    }
}
