// The stereo beat delay's front panel as the FX screens' factory makes it
// for the real FX unit 3 of the real rack model, rendered offscreen at two
// scales, against stand-ins of the rack's sixteen FX managers, its global
// tap tempo, its channel mapper and its metering repeater, so that every
// link the panel queues is made: where each control sits, what it is named
// and follows, which controls each mode shows, what the seven taps post and
// where, what the taps show, the tempo the note selectors are told and
// their limit look, which meter a level lights, and that a deleted panel
// leaves none of its objects behind.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QVTQtGUIComponents/FXUnits/StereoBeatDelayControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace StereoBeatDelayPanelTestDetail
{
using Rig = cFXPanelRig;
using B = cStereoBeatDelayControlUnit;
namespace M = FXManagerProtocol;
// FX unit 3, as the rack numbers it from 1.
constexpr int UNIT = 2;
constexpr UWORD OFF = 0x8000;
constexpr UWORD ON = 0x8010;
// Controls a surface control may take.
constexpr cControlData::ControlFlags CONNECTABLE = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;

cFXUnit *Unit(int n = UNIT) { return Rig::Unit(n); }

QRect Scaled(const QRect &design)
{
    return cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height());
}

// How many of the panel's controls follow each parameter of the program.
const std::map<UWORD, int> CONTROLS_PER_PARAMETER = {
    {B::LEFT_DELAY_PARAM, 3}, {B::RIGHT_DELAY_PARAM, 1}, {B::SCATTER_MODE_PARAM, 1}, {B::FEEDBACK_PARAM, 1},
    {B::DElAY_WIDTH_PARAM, 1}, {B::INPUT_HPF_PARAM, 1},  {B::INPUT_LPF_PARAM, 1},    {B::FREQUENCY_PARAM, 1},
    {B::SLOPE_PARAM, 1},       {B::LINK_PARAM, 1},        {B::GLOBAL_LOCK_PARAM, 1},  {B::LEFT_NOTE_PARAM, 4},
    {B::RIGHT_NOTE_PARAM, 2},  {B::BPM_MS_MODE_PARAM, 1}, {B::NOTE_MODE_PARAM, 1}};
} // namespace StereoBeatDelayPanelTestDetail

class StereoBeatDelayPanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override { mRig = std::make_unique<cFXPanelRig>(GetParam()); }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    // A new host built with `flags`; the panel goes first.
    void Host(cControlData::ExternalControlFlags flags)
    {
        mPanel = nullptr;
        mRig->NewHost(flags);
    }
    bool StandInsComplete() const { return mRig->StandInsComplete(); }
    // The panel the factory makes for FX unit `unit` (0-based) running the
    // beat delay (the only program of its type); the old panel goes first:
    // its names are the new one's.
    cStereoBeatDelayControlUnit *Make(int unit = StereoBeatDelayPanelTestDetail::UNIT)
    {
        mPanel = mRig->Make<cStereoBeatDelayControlUnit>(cStereoBeatDelayControlUnit::FX_UNIT_TYPE, unit);
        return mPanel;
    }
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    cProbe *Manager(int unit = StereoBeatDelayPanelTestDetail::UNIT) const { return mRig->Manager(unit); }
    static int Listeners(cProbe *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    static void Quiet(int ms = 300) { cFXPanelRig::Quiet(ms); }
    // The words `object` was sent on `p`, in order.
    static std::vector<UWORD> Sent(cProbe *object, UWORD p)
    {
        std::vector<UWORD> words;
        for (const sReceived &message : object->ReceivedWithMethod(p))
            if (message.mPayload.size() >= 2)
                words.push_back(message.Word(0));
        return words;
    }
    std::vector<UWORD> SentToUnit(UWORD index) const
    {
        return Sent(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + index));
    }
    // Whether `object` was sent `value` on `p` (as its last word).
    static bool Got(cProbe *object, UWORD p, UWORD value)
    {
        return Pump([&] {
            const std::vector<UWORD> words = Sent(object, p);
            return !words.empty() && words.back() == value;
        });
    }
    bool AllLinked() const
    {
        namespace M = FXManagerProtocol;
        return cFXPanelRig::Linked([&] {
            for (const auto &entry : StereoBeatDelayPanelTestDetail::CONTROLS_PER_PARAMETER)
                if (Listeners(Manager(), UWORD(M::P_FIRST_VALUE + entry.first)) != entry.second ||
                    Listeners(Manager(), UWORD(M::P_FIRST_RANGE + entry.first)) != entry.second)
                    return false;
            return Listeners(mRig->Tempo(), M::P_TAP_GLOBAL_MS) == 3;
        });
    }
    // The rack sets FX parameter `index` of the unit.
    void RackSets(UWORD index, UWORD value) const
    {
        cFXPanelRig::Sends(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + index), cFXPanelRig::Word(value));
    }
    // A ready panel with every link made and nothing recorded yet.
    bool Ready()
    {
        if (!StandInsComplete() || Make() == nullptr || !AllLinked())
            return false;
        Quiet(100);
        Manager()->Clear();
        mRig->Tempo()->Clear();
        return true;
    }
    // The four mode switches at their states, as their drivers move them.
    void SetModes(bool bpm, bool locked, bool linked, bool notes)
    {
        using B = cStereoBeatDelayControlUnit;
        mPanel->GetSwitch(B::BPM_MODE_SWITCH)->UpdateToPos(bpm ? 1.0f : 0.0f);
        mPanel->GetSwitch(B::GLOBAL_LOCK_SWITCH)->UpdateToPos(locked ? 1.0f : 0.0f);
        mPanel->GetSwitch(B::LINK_SWITCH)->UpdateToPos(linked ? 1.0f : 0.0f);
        mPanel->GetSwitch(B::NOTE_MODE_SWITCH)->UpdateToPos(notes ? 1.0f : 0.0f);
    }
    bool Shows(QWidget *widget) const { return widget->isVisibleTo(mPanel); }

    std::unique_ptr<cFXPanelRig> mRig;
    cStereoBeatDelayControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(StereoBeatDelayPanelTest, TheFactoryMakesThePanelWithItsFrameNameAndArtworkAndNoHelpTag)
{
    ASSERT_NE(Make(), nullptr) << "the factory made no beat delay panel for program 35";
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Stereo Tap Delay");
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Stereo Tap Delay:3"));
    EXPECT_EQ(mPanel->GetFXUnitType(), 33);
    EXPECT_TRUE(mPanel->GetActiveHelpTags().isEmpty());
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    const QImage shot = mPanel->grab().toImage();
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(50, 250, 50));
    EXPECT_NE(mPanel->GetPermissionOverlay(), nullptr);
}

// Every component at its design rectangle at the screen's scaling; the
// lever switches with the artwork margins of their scaled corners.
TEST_P(StereoBeatDelayPanelTest, ComponentsSitAtTheirScaledDesignRectangles)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_NE(Make(), nullptr);
    struct sRow
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mDesign;
    };
    const sRow rows[] = {
        {"source name", mPanel->GetSourceName(), {56, 165, 186, 33}},
        {"library scroller", mPanel->GetLibraryScroller(), {56, 205, 186, 33}},
        {"input high-pass", mPanel->GetRotary(B::INPUT_HPF_ROTARY), {73, 71, 40, 40}},
        {"input low-pass", mPanel->GetRotary(B::INPUT_LPF_ROTARY), {186, 71, 40, 40}},
        {"width", mPanel->GetRotary(B::WIDTH_ROTARY), {674, 194, 40, 40}},
        {"damping frequency", mPanel->GetRotary(B::FREQUENCY_ROTARY), {565, 71, 40, 40}},
        {"damping slope", mPanel->GetRotary(B::SLOPE_ROTARY), {674, 71, 40, 40}},
        {"feedback", mPanel->GetRotary(B::FEEDBACK_ROTARY), {565, 194, 40, 40}},
        {"left tap", mPanel->GetTap(B::LEFT_TAP), {276, 91, 67, 58}},
        {"left linked tap", mPanel->GetTap(B::LEFT_LINKED_TAP), {450, 91, 67, 58}},
        {"BPM tap", mPanel->GetTap(B::BPM_TAP), {363, 91, 67, 58}},
        {"right tap", mPanel->GetTap(B::RIGHT_TAP), {450, 91, 67, 58}},
        {"global left tap", mPanel->GetTap(B::GLOBAL_LEFT_TAP), {276, 91, 67, 58}},
        {"global right tap", mPanel->GetTap(B::GLOBAL_RIGHT_TAP), {450, 91, 67, 58}},
        {"global BPM tap", mPanel->GetTap(B::GLOBAL_BPM_TAP), {363, 91, 67, 58}},
        {"link", mPanel->GetSwitch(B::LINK_SWITCH), {376, 159, 41, 35}},
        {"scatter", mPanel->GetSwitch(B::SCATTER_SWITCH), {620, 130, 41, 35}},
        {"BPM mode", mPanel->GetSwitch(B::BPM_MODE_SWITCH), {459, 209, 51, 47}},
        {"global lock", mPanel->GetSwitch(B::GLOBAL_LOCK_SWITCH), {285, 209, 51, 47}},
        {"note mode", mPanel->GetSwitch(B::NOTE_MODE_SWITCH), {372, 209, 51, 47}},
        {"left note", mPanel->GetSelector(B::LEFT_NOTE), {284, 80, 48, 76}},
        {"linked note", mPanel->GetSelector(B::LINKED_NOTE), {458, 80, 48, 76}},
        {"right note", mPanel->GetSelector(B::RIGHT_NOTE), {458, 80, 48, 76}},
        {"left fraction", mPanel->GetSelector(B::LEFT_FRACTION), {284, 80, 48, 76}},
        {"linked fraction", mPanel->GetSelector(B::LINKED_FRACTION), {458, 80, 48, 76}},
        {"right fraction", mPanel->GetSelector(B::RIGHT_FRACTION), {458, 80, 48, 76}},
        {"left tap meter", mPanel->GetLeftMeter(), {344, 109, 15, 15}},
        {"right tap meter", mPanel->GetRightMeter(), {432, 109, 15, 15}},
        {"label L", mPanel->GetLabel(B::LABEL_L), {306, 67, 6, 9}},
        {"label R", mPanel->GetLabel(B::LABEL_R), {477, 67, 9, 9}},
        {"label L TAP", mPanel->GetLabel(B::LABEL_L_TAP), {289, 73, 37, 9}},
        {"label R TAP", mPanel->GetLabel(B::LABEL_R_TAP), {463, 73, 40, 9}},
        {"label TAP", mPanel->GetLabel(B::LABEL_TAP), {377, 67, 35, 15}},
        {"label Fraction", mPanel->GetLabel(B::LABEL_FRACTION), {389, 198, 12, 13}},
        {"label Note", mPanel->GetLabel(B::LABEL_NOTE), {392, 250, 5, 14}},
    };
    for (const sRow &row : rows)
    {
        ASSERT_NE(row.mWidget, nullptr) << row.mWhat;
        EXPECT_EQ(row.mWidget->geometry(), Scaled(row.mDesign)) << row.mWhat;
    }
    const struct
    {
        B::eSwitch mSwitch;
        int mX;
    } levers[] = {{B::BPM_MODE_SWITCH, 459}, {B::GLOBAL_LOCK_SWITCH, 285}, {B::NOTE_MODE_SWITCH, 372}};
    for (const auto &entry : levers)
    {
        const B::eSwitch lever = entry.mSwitch;
        const int x = entry.mX;
        const QRect topLeft = cFXGUIIdentity::GetResizedRect(x, 209, 15, 5);
        const QRect bottomRight = cFXGUIIdentity::GetResizedRect(x + 36, 251, 15, 5);
        const QMargins insets = mPanel->GetSwitch(lever)->GetOffsets();
        EXPECT_EQ(insets.top(), topLeft.height()) << lever;
        EXPECT_EQ(insets.left(), topLeft.width()) << lever;
        EXPECT_EQ(insets.bottom(), bottomRight.height()) << lever;
        EXPECT_EQ(insets.right(), bottomRight.width()) << lever;
        EXPECT_GT(insets.left(), 0) << lever;
    }
    EXPECT_EQ(mPanel->GetSwitch(B::LINK_SWITCH)->GetOffsets(), QMargins());
    EXPECT_EQ(mPanel->GetSwitch(B::SCATTER_SWITCH)->GetOffsets(), QMargins());
}

// Every control follows its parameter on the unit's own FX manager, named
// after its control number with the touch screen's prefix; the taps drive
// relatively, all else absolutely; the global taps follow the rack's tempo.
TEST_P(StereoBeatDelayPanelTest, EachControlIsNamedAndFollowsItsParameter)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    struct sRow
    {
        QWidget *mControl;
        int mNumber;
        UWORD mParameter;
        cUserControl::eContinuousControllerType mType;
        int mFormat; // -1: the parameter's own
    };
    const auto linear = cUserControl::LINEAR;
    const auto delta = cUserControl::DELTA;
    const sRow rows[] = {
        {mPanel->GetRotary(B::INPUT_HPF_ROTARY), 6, B::INPUT_HPF_PARAM, linear, -1},
        {mPanel->GetRotary(B::INPUT_LPF_ROTARY), 7, B::INPUT_LPF_PARAM, linear, -1},
        {mPanel->GetRotary(B::WIDTH_ROTARY), 5, B::DElAY_WIDTH_PARAM, linear, -1},
        {mPanel->GetRotary(B::FREQUENCY_ROTARY), 8, B::FREQUENCY_PARAM, linear, -1},
        {mPanel->GetRotary(B::SLOPE_ROTARY), 9, B::SLOPE_PARAM, linear, -1},
        {mPanel->GetRotary(B::FEEDBACK_ROTARY), 4, B::FEEDBACK_PARAM, linear, -1},
        {mPanel->GetTap(B::LEFT_TAP), 1, B::LEFT_DELAY_PARAM, delta, -1},
        {mPanel->GetTap(B::LEFT_LINKED_TAP), 49, B::LEFT_DELAY_PARAM, delta, -1},
        {mPanel->GetTap(B::BPM_TAP), 50, B::LEFT_DELAY_PARAM, delta, 28},
        {mPanel->GetTap(B::RIGHT_TAP), 2, B::RIGHT_DELAY_PARAM, delta, -1},
        {mPanel->GetSwitch(B::LINK_SWITCH), 10, B::LINK_PARAM, linear, -1},
        {mPanel->GetSwitch(B::SCATTER_SWITCH), 3, B::SCATTER_MODE_PARAM, linear, -1},
        {mPanel->GetSwitch(B::BPM_MODE_SWITCH), 14, B::BPM_MS_MODE_PARAM, linear, -1},
        {mPanel->GetSwitch(B::GLOBAL_LOCK_SWITCH), 11, B::GLOBAL_LOCK_PARAM, linear, -1},
        {mPanel->GetSwitch(B::NOTE_MODE_SWITCH), 15, B::NOTE_MODE_PARAM, linear, -1},
        {mPanel->GetSelector(B::LEFT_NOTE), 12, B::LEFT_NOTE_PARAM, linear, -1},
        {mPanel->GetSelector(B::LINKED_NOTE), 60, B::LEFT_NOTE_PARAM, linear, -1},
        {mPanel->GetSelector(B::RIGHT_NOTE), 13, B::RIGHT_NOTE_PARAM, linear, -1},
        {mPanel->GetSelector(B::LEFT_FRACTION), 108, B::LEFT_NOTE_PARAM, linear, -1},
        {mPanel->GetSelector(B::LINKED_FRACTION), 156, B::LEFT_NOTE_PARAM, linear, -1},
        {mPanel->GetSelector(B::RIGHT_FRACTION), 109, B::RIGHT_NOTE_PARAM, linear, -1},
    };
    for (const sRow &row : rows)
    {
        cUserControlDriverWrapper *wrapper = Rig::WrapperOf(row.mControl);
        ASSERT_NE(wrapper, nullptr) << row.mNumber;
        const std::string name = "Un FXForm Stereo Tap Delay 3 ParamControl " + std::to_string(row.mNumber);
        EXPECT_TRUE(Rig::Exists(name)) << name;
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_STEREO_BEAT_DELAY, row.mParameter);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), record.mMin) << row.mNumber;
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), record.mMax) << row.mNumber;
        EXPECT_EQ(wrapper->GetType(), row.mType) << row.mNumber;
        const int format = row.mFormat >= 0 ? row.mFormat : int(record.mFormat);
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(), sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format)))
            << row.mNumber;
    }
    for (const auto &entry : CONTROLS_PER_PARAMETER)
    {
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + entry.first)), entry.second) << entry.first;
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_RANGE + entry.first)), entry.second) << entry.first;
    }
    EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + B::NUMBER_OF_PARAMS)), 0);
    EXPECT_EQ(Listeners(Manager(0), UWORD(M::P_FIRST_VALUE)), 0) << "no other unit's manager is followed";

    // The global taps: the rack's tempo in milliseconds (or as beats),
    // within the global bounds, relatively.
    const struct
    {
        B::eTap mTap;
        int mNumber;
        int mFormat;
    } globals[] = {{B::GLOBAL_LEFT_TAP, 1, 2}, {B::GLOBAL_RIGHT_TAP, 2, 2}, {B::GLOBAL_BPM_TAP, 3, 28}};
    for (const auto &global : globals)
    {
        cUserControlDriverWrapper *wrapper = mPanel->GetTapWrapper(global.mTap);
        ASSERT_NE(wrapper, nullptr) << global.mNumber;
        EXPECT_TRUE(Rig::Exists("Un FXForm Stereo Tap Delay 3 AltControl " + std::to_string(global.mNumber)));
        EXPECT_EQ(wrapper->GetControllerRangeLower(), 5) << global.mNumber;
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), 2700) << global.mNumber;
        EXPECT_EQ(wrapper->GetType(), cUserControl::DELTA) << global.mNumber;
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(),
                  sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(global.mFormat)))
            << global.mNumber;
    }
    EXPECT_EQ(Listeners(mRig->Tempo(), M::P_TAP_GLOBAL_MS), 3);
}

// The switches and selectors step through their parameter's values: two
// states a switch, fifteen notes a selector; the lock and note mode levers
// read the other way round.
TEST_P(StereoBeatDelayPanelTest, SwitchesAndSelectorsStepThroughTheirParametersValues)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_NE(Make(), nullptr);
    for (int s = 0; s < B::NUMBER_OF_SWITCHES; ++s)
    {
        cUserControlSwitch *control = mPanel->GetSwitch(B::eSwitch(s));
        ASSERT_EQ(control->GetNumberOfStateMapStates(), 2) << s;
        EXPECT_FLOAT_EQ(control->GetStatePosition(1), 1.0f) << s;
    }
    EXPECT_TRUE(mPanel->GetSwitch(B::GLOBAL_LOCK_SWITCH)->IsInverted());
    EXPECT_TRUE(mPanel->GetSwitch(B::NOTE_MODE_SWITCH)->IsInverted());
    EXPECT_FALSE(mPanel->GetSwitch(B::BPM_MODE_SWITCH)->IsInverted());
    EXPECT_FALSE(mPanel->GetSwitch(B::LINK_SWITCH)->IsInverted());
    for (B::eSelector set : {B::LEFT_NOTE, B::LEFT_FRACTION})
    {
        cFXTapNoteWidgetImages *images = mPanel->GetSelector(set)->GetImages();
        ASSERT_NE(images, nullptr) << set;
        ASSERT_EQ(images->GetNumberOfStateMapStates(), 15) << set;
        EXPECT_FLOAT_EQ(images->GetStatePosition(7), float(7.0 / 14.0)) << set;
    }
    EXPECT_EQ(mPanel->GetSelector(B::LEFT_NOTE)->GetImages(), mPanel->GetSelector(B::RIGHT_NOTE)->GetImages());
    EXPECT_EQ(mPanel->GetSelector(B::LEFT_FRACTION)->GetImages(), mPanel->GetSelector(B::LINKED_FRACTION)->GetImages());
    EXPECT_NE(mPanel->GetSelector(B::LEFT_NOTE)->GetImages(), mPanel->GetSelector(B::LEFT_FRACTION)->GetImages());
}

namespace StereoBeatDelayPanelTestDetail
{
struct sModeRow
{
    bool mBPM, mLocked, mLinked, mNotes;
    std::set<int> mTaps;
    std::set<int> mSelectors;
};
const std::set<int> MS_TAPS = {B::LEFT_TAP, B::RIGHT_TAP};
const std::set<int> LINKED_MS_TAPS = {B::LEFT_TAP, B::LEFT_LINKED_TAP};
const std::set<int> GLOBAL_MS_TAPS = {B::GLOBAL_LEFT_TAP, B::GLOBAL_RIGHT_TAP};
const std::set<int> BPM_TAPS = {B::BPM_TAP};
const std::set<int> GLOBAL_BPM_TAPS = {B::GLOBAL_BPM_TAP};
const std::set<int> NOTES = {B::LEFT_NOTE, B::RIGHT_NOTE};
const std::set<int> LINKED_NOTES = {B::LEFT_NOTE, B::LINKED_NOTE};
const std::set<int> FRACTIONS = {B::LEFT_FRACTION, B::RIGHT_FRACTION};
const std::set<int> LINKED_FRACTIONS = {B::LEFT_FRACTION, B::LINKED_FRACTION};
// BPM mode x global lock x link x note mode.
const sModeRow MODE_ROWS[] = {
    {false, false, false, false, MS_TAPS, {}},
    {false, false, false, true, MS_TAPS, {}},
    {false, false, true, false, LINKED_MS_TAPS, {}},
    {false, false, true, true, LINKED_MS_TAPS, {}},
    {false, true, false, false, GLOBAL_MS_TAPS, {}},
    {false, true, false, true, GLOBAL_MS_TAPS, {}},
    {false, true, true, false, GLOBAL_MS_TAPS, {}},
    {false, true, true, true, GLOBAL_MS_TAPS, {}},
    {true, false, false, false, BPM_TAPS, FRACTIONS},
    {true, false, false, true, BPM_TAPS, NOTES},
    {true, false, true, false, BPM_TAPS, LINKED_FRACTIONS},
    {true, false, true, true, BPM_TAPS, LINKED_NOTES},
    {true, true, false, false, GLOBAL_BPM_TAPS, FRACTIONS},
    {true, true, false, true, GLOBAL_BPM_TAPS, NOTES},
    {true, true, true, false, GLOBAL_BPM_TAPS, LINKED_FRACTIONS},
    {true, true, true, true, GLOBAL_BPM_TAPS, LINKED_NOTES},
};
const std::set<int> BPM_LABELS = {B::LABEL_L, B::LABEL_R, B::LABEL_TAP, B::LABEL_FRACTION, B::LABEL_NOTE};
const std::set<int> MS_LABELS = {B::LABEL_L_TAP, B::LABEL_R_TAP};
} // namespace StereoBeatDelayPanelTestDetail

// Which of the overlapping taps, selectors and labels show for every
// position of the four mode switches; the layout follows a switch only once
// the event loop has run.
TEST_P(StereoBeatDelayPanelTest, TheModeSwitchesDecideWhichTapsSelectorsAndLabelsShow)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_NE(Make(), nullptr);
    // A new panel: millisecond mode with the left and right taps.
    for (int t = 0; t < B::NUMBER_OF_TAPS; ++t)
        EXPECT_EQ(Shows(mPanel->GetTap(B::eTap(t))), MS_TAPS.count(t) == 1) << "new panel, tap " << t;
    for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
        EXPECT_FALSE(Shows(mPanel->GetSelector(B::eSelector(n)))) << "new panel, selector " << n;

    // Queued: nothing moves before the event loop comes round.
    SetModes(true, false, false, false);
    EXPECT_TRUE(Shows(mPanel->GetTap(B::LEFT_TAP)));
    EXPECT_FALSE(Shows(mPanel->GetTap(B::BPM_TAP)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shows(mPanel->GetTap(B::LEFT_TAP)));
    EXPECT_TRUE(Shows(mPanel->GetTap(B::BPM_TAP)));

    for (const sModeRow &row : MODE_ROWS)
    {
        SetModes(row.mBPM, row.mLocked, row.mLinked, row.mNotes);
        QCoreApplication::processEvents();
        const std::string what = std::string(row.mBPM ? "BPM" : "ms") + (row.mLocked ? " locked" : "") +
                                 (row.mLinked ? " linked" : "") + (row.mNotes ? " notes" : " fractions");
        for (int t = 0; t < B::NUMBER_OF_TAPS; ++t)
            EXPECT_EQ(Shows(mPanel->GetTap(B::eTap(t))), row.mTaps.count(t) == 1) << what << ": tap " << t;
        for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
            EXPECT_EQ(Shows(mPanel->GetSelector(B::eSelector(n))), row.mSelectors.count(n) == 1)
                << what << ": selector " << n;
        const std::set<int> &labels = row.mBPM ? BPM_LABELS : MS_LABELS;
        for (int l = 0; l < B::NUMBER_OF_LABELS; ++l)
            EXPECT_EQ(Shows(mPanel->GetLabel(B::eLabel(l))), labels.count(l) == 1) << what << ": label " << l;
        EXPECT_EQ(Shows(mPanel->GetSwitch(B::NOTE_MODE_SWITCH)), row.mBPM) << what;
        for (B::eSwitch always : {B::LINK_SWITCH, B::SCATTER_SWITCH, B::GLOBAL_LOCK_SWITCH, B::BPM_MODE_SWITCH})
            EXPECT_TRUE(Shows(mPanel->GetSwitch(always))) << what << ": switch " << always;
        EXPECT_TRUE(Shows(mPanel->GetLeftMeter())) << what;
        EXPECT_TRUE(Shows(mPanel->GetRotary(B::FEEDBACK_ROTARY))) << what;
    }
}

// Every change of a mode, from the rack or a touch, first asks each of the
// seven taps and six selectors to leave its surface control.
TEST_P(StereoBeatDelayPanelTest, AModeChangeFirstTakesEveryTapAndSelectorFromItsSurfaceControl)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    Host(CONNECTABLE);
    ASSERT_TRUE(Ready());
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int t = 0; t < B::NUMBER_OF_TAPS; ++t)
        spies.push_back(std::make_unique<QSignalSpy>(mPanel->GetTap(B::eTap(t)), &cUserControl::DisconnectionRequested));
    for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
        spies.push_back(
            std::make_unique<QSignalSpy>(mPanel->GetSelector(B::eSelector(n)), &cUserControl::DisconnectionRequested));

    RackSets(B::BPM_MS_MODE_PARAM, ON);
    ASSERT_TRUE(Pump([&] { return Shows(mPanel->GetTap(B::BPM_TAP)); })) << "BPM mode never showed its tap";
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 1) << "control " << k;
    cUserControlSwitch *link = mPanel->GetSwitch(B::LINK_SWITCH);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    EXPECT_TRUE(Pump([&] { return Shows(mPanel->GetSelector(B::LINKED_FRACTION)); }));
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 2) << "control " << k;
}

// Presses on the left tap in one sequence: each second press posts the
// time since the press before; a pause up to a fifth beyond the longest
// delay gives the longest, a longer one or a too short one posts nothing
// and is the next reference.
TEST_P(StereoBeatDelayPanelTest, TapsPostTheTimeBetweenPressesWithinTheBounds)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    const struct
    {
        long mInterval;
        int mPosted; // -1: nothing
    } presses[] = {{500, 500}, {400, 400}, {3000, 2700}, {3300, -1}, {500, 500}, {3, -1}, {600, 600}};
    long time = 100000;
    mPanel->LeftTapPressed(time);
    EXPECT_TRUE(mPanel->GetTapState(B::LEFT_TAP).mArmed);
    std::vector<UWORD> expected;
    for (const auto &press : presses)
    {
        time += press.mInterval;
        mPanel->LeftTapPressed(time);
        if (press.mPosted < 0)
            continue;
        expected.push_back(UWORD(press.mPosted));
        EXPECT_TRUE(Got(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), UWORD(press.mPosted)))
            << press.mInterval;
    }
    Quiet();
    EXPECT_EQ(SentToUnit(B::LEFT_DELAY_PARAM), expected);
    EXPECT_TRUE(SentToUnit(B::RIGHT_DELAY_PARAM).empty());
    EXPECT_TRUE(Sent(mRig->Tempo(), M::P_TAP_GLOBAL_MS).empty());
}

// A tap that lost its surface control between two presses takes the
// second for a first; the signal from the tap reaches the panel.
TEST_P(StereoBeatDelayPanelTest, ATapThatLostItsSurfaceControlStartsAgain)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    mPanel->RightTapPressed(20000);
    emit mPanel->GetTap(B::RIGHT_TAP)->ConnectionChanged(false);
    EXPECT_FALSE(mPanel->GetTapState(B::RIGHT_TAP).mArmed);
    mPanel->RightTapPressed(20500);
    EXPECT_TRUE(mPanel->GetTapState(B::RIGHT_TAP).mArmed);
    // Gaining one changes nothing.
    emit mPanel->GetTap(B::RIGHT_TAP)->ConnectionChanged(true);
    mPanel->RightTapPressed(21200);
    EXPECT_TRUE(Got(Manager(), UWORD(M::P_FIRST_VALUE + B::RIGHT_DELAY_PARAM), 700));
    Quiet();
    EXPECT_EQ(SentToUnit(B::RIGHT_DELAY_PARAM), std::vector<UWORD>{700});
}

// Each of the seven taps posts to its own target: the unit's left or right
// delay, or the rack's global tempo; a click on a shown tap reaches its
// press slot.
TEST_P(StereoBeatDelayPanelTest, EachTapPostsToItsOwnTarget)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    using tPress = void (cStereoBeatDelayControlUnit::*)(long);
    const struct
    {
        B::eTap mTap;
        tPress mPress;
        long mInterval;
        int mParameter; // -1: the global tempo
    } rows[] = {
        {B::LEFT_TAP, &B::LeftTapPressed, 510, B::LEFT_DELAY_PARAM},
        {B::LEFT_LINKED_TAP, &B::LeftLinkedTapPressed, 520, B::LEFT_DELAY_PARAM},
        {B::BPM_TAP, &B::BPMTapPressed, 530, B::LEFT_DELAY_PARAM},
        {B::RIGHT_TAP, &B::RightTapPressed, 540, B::RIGHT_DELAY_PARAM},
        {B::GLOBAL_LEFT_TAP, &B::GlobalLeftTapPressed, 550, -1},
        {B::GLOBAL_RIGHT_TAP, &B::GlobalRightTapPressed, 560, -1},
        {B::GLOBAL_BPM_TAP, &B::GlobalBPMTapPressed, 570, -1},
    };
    for (const auto &row : rows)
    {
        (mPanel->*row.mPress)(40000);
        (mPanel->*row.mPress)(40000 + row.mInterval);
        const UWORD value = UWORD(row.mInterval);
        if (row.mParameter >= 0)
            EXPECT_TRUE(Got(Manager(), UWORD(M::P_FIRST_VALUE + row.mParameter), value)) << row.mTap;
        else
            EXPECT_TRUE(Got(mRig->Tempo(), M::P_TAP_GLOBAL_MS, value)) << row.mTap;
    }
    Quiet();
    EXPECT_EQ(SentToUnit(B::LEFT_DELAY_PARAM), (std::vector<UWORD>{510, 520, 530}));
    EXPECT_EQ(SentToUnit(B::RIGHT_DELAY_PARAM), std::vector<UWORD>{540});
    EXPECT_EQ(Sent(mRig->Tempo(), M::P_TAP_GLOBAL_MS), (std::vector<UWORD>{550, 560, 570}));

    // A click on the shown left tap is a press.
    Make();
    ASSERT_TRUE(Shows(mPanel->GetTap(B::LEFT_TAP)));
    cValueWidget *left = mPanel->GetTap(B::LEFT_TAP);
    QTest::mouseClick(left, Qt::LeftButton, Qt::NoModifier, left->rect().center());
    EXPECT_TRUE(mPanel->GetTapState(B::LEFT_TAP).mArmed);
    EXPECT_FALSE(mPanel->GetTapState(B::RIGHT_TAP).mArmed);
}

// Locked to the global tempo in millisecond mode, the shown taps post to the
// rack's tempo and go on showing the unit's own delays; the BPM taps show
// the left delay as a tempo.
TEST_P(StereoBeatDelayPanelTest, TapsShowTheUnitsOwnDelaysWhereverTheyPost)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    RackSets(B::GLOBAL_LOCK_PARAM, ON);
    ASSERT_TRUE(Pump([&] { return Shows(mPanel->GetTap(B::GLOBAL_LEFT_TAP)); }));
    RackSets(B::LEFT_DELAY_PARAM, 500);
    RackSets(B::RIGHT_DELAY_PARAM, 700);
    cValueWidget *left = mPanel->GetTap(B::LEFT_TAP);
    ASSERT_TRUE(Pump([&] { return left->GetText().contains(QStringLiteral("500")); })) << left->GetText().toStdString();
    ASSERT_TRUE(Pump([&] { return mPanel->GetTap(B::RIGHT_TAP)->GetText().contains(QStringLiteral("700")); }));
    // The rack's tempo is something else altogether.
    Rig::Sends(mRig->Tempo(), M::P_TAP_GLOBAL_MS, Rig::Word(900));
    Quiet();
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_LEFT_TAP)->GetText(), left->GetText());
    EXPECT_EQ(mPanel->GetTap(B::LEFT_LINKED_TAP)->GetText(), left->GetText());
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_RIGHT_TAP)->GetText(), mPanel->GetTap(B::RIGHT_TAP)->GetText());
    EXPECT_TRUE(mPanel->GetTap(B::BPM_TAP)->GetText().startsWith(QStringLiteral("120")))
        << mPanel->GetTap(B::BPM_TAP)->GetText().toStdString();
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_BPM_TAP)->GetText(), mPanel->GetTap(B::BPM_TAP)->GetText());

    mPanel->GlobalLeftTapPressed(60000);
    mPanel->GlobalLeftTapPressed(60640);
    EXPECT_TRUE(Got(mRig->Tempo(), M::P_TAP_GLOBAL_MS, 640));
    Quiet();
    EXPECT_TRUE(SentToUnit(B::LEFT_DELAY_PARAM).empty()) << "the locked tap left the unit's delay alone";
    EXPECT_TRUE(mPanel->GetTap(B::GLOBAL_LEFT_TAP)->GetText().contains(QStringLiteral("500")));
}

namespace StereoBeatDelayPanelTestDetail
{
struct sTempoRow
{
    UWORD mDelay;
    UWORD mBPM;
    int mFirstLimited; // the first note that shows the limit look
};
// 60000 / 500 = 120: the whole note and the dotted whole; 2000 ms: 30 BPM,
// from the half triplet; 2700 ms: 22, held at the slowest 23.
const sTempoRow TEMPO_ROWS[] = {{500, 120, 13}, {2000, 30, 8}, {2700, 23, 7}};
} // namespace StereoBeatDelayPanelTestDetail

// The left delay from the rack, read as one beat: every selector is told
// its tempo and shows the limit look for the notes too long for it.
TEST_P(StereoBeatDelayPanelTest, TheLeftDelayTellsEverySelectorItsTempo)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    for (const sTempoRow &row : TEMPO_ROWS)
    {
        RackSets(B::LEFT_DELAY_PARAM, row.mDelay);
        ASSERT_TRUE(Pump([&] {
            for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
                if (mPanel->GetSelector(B::eSelector(n))->GetBPM() != row.mBPM)
                    return false;
            return true;
        })) << row.mDelay
            << " ms gave " << mPanel->GetSelector(B::LEFT_NOTE)->GetBPM();
        for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
        {
            cFXTapNoteWidget *selector = mPanel->GetSelector(B::eSelector(n));
            for (int state = 0; state < cFXTapUtility::NUMBER_OF_NOTES; ++state)
            {
                selector->UpdateToPos(selector->GetImages()->GetStatePosition(UBYTE(state)));
                ASSERT_EQ(selector->GetCurrentState(), state);
                EXPECT_EQ(selector->IsLimitReached(), state >= row.mFirstLimited)
                    << row.mDelay << " ms, selector " << n << ", note " << state;
            }
        }
    }
}

// The tap meters read their unit's own points: a level at the step lights
// the left meter and leaves the right one dark; below it goes dark at once.
TEST_P(StereoBeatDelayPanelTest, ALevelAtTheLeftPointLightsTheLeftMeterOnly)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    const UWORD left = cMeteringUtility::GetParamPoint(B::LEFT_TAP_METER_TYPE, UBYTE(UNIT));
    const UWORD right = cMeteringUtility::GetParamPoint(B::RIGHT_TAP_METER_TYPE, UBYTE(UNIT));
    ASSERT_NE(left, 0);
    ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), left) == 1 && Listeners(mRig->Repeater(), right) == 1; }));
    const short step = -1536;
    ASSERT_EQ(cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_STEREO_BEAT_DELAY), step);
    const auto level = [](short value) { return std::vector<UBYTE>{UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; };
    // The listener is linked: a level sent once is heard.
    const auto sends = [&](short value, const std::function<bool()> &shown) {
        Rig::Sends(mRig->Repeater(), left, level(value));
        return Pump(shown);
    };
    EXPECT_TRUE(sends(step, [&] { return mPanel->GetLeftMeter()->GetLevel() >= step; }))
        << mPanel->GetLeftMeter()->GetLevel();
    EXPECT_LT(mPanel->GetRightMeter()->GetLevel(), step);
    EXPECT_TRUE(sends(short(step - 1), [&] { return mPanel->GetLeftMeter()->GetLevel() < step; }))
        << mPanel->GetLeftMeter()->GetLevel();
    EXPECT_TRUE(sends(0, [&] { return mPanel->GetLeftMeter()->GetLevel() >= step; }));
}

// The names a peer finds, all with the touch screen's prefix; deleting the
// panel takes every one of them.
TEST_P(StereoBeatDelayPanelTest, NamesCarryThePrefixAndThePanelTakesItsObjectsWithIt)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    const std::set<std::string> before = Rig::Objects();
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::set<std::string> expected = {"Un FXForm Stereo Tap Delay Library Driver 3",
                                      "Un FXForm Stereo Tap Delay 3 Left Tap Meter",
                                      "Un FXForm Stereo Tap Delay 3 Right Tap Meter"};
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 49, 50, 60, 108, 109, 156})
        expected.insert("Un FXForm Stereo Tap Delay 3 ParamControl " + std::to_string(k));
    for (int k : {1, 2, 3})
        expected.insert("Un FXForm Stereo Tap Delay 3 AltControl " + std::to_string(k));
    std::set<std::string> made;
    for (const std::string &name : Rig::Objects())
        if (before.count(name) == 0)
            made.insert(name);
    EXPECT_EQ(made, expected);

    DeletePanel();
    for (const std::string &name : Rig::Objects())
        EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;
    RackSets(B::LEFT_DELAY_PARAM, 800);
    Quiet(200);
}

TEST_P(StereoBeatDelayPanelTest, TheSourceNameAndProgramNameFollowTheUnit)
{
    using namespace StereoBeatDelayPanelTestDetail;
    ASSERT_NE(Make(), nullptr);
    emit Unit()->FirstReceivePointNameChanged(QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(), Unit()->GetProgramName());
}

INSTANTIATE_TEST_SUITE_P(Scales, StereoBeatDelayPanelTest, testing::Values(1.0, 1.5));
