// The five modulator front panels (chorus, doubler, flanger, phaser and
// symphonic chorus) as the FX screens' factory makes them for the real FX
// unit 1 of the real rack model, offscreen at factor 1, against a stand-in
// of the rack's "FX Manager 01" that answers each link with the program's
// bounds and its values, stand-ins of the other managers and of the
// metering repeater: where every control sits, what it is named and bound
// to, what a toggle sends for each of its states, how the flanger's button
// groups, LEDs and rotaries follow their selectors, how the phaser's LEDs
// pulse with the level, and the symphonic chorus's left-aligned program
// name.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorChorusControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorDoublerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorFlangerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorPhaserControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorSymphonicControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ModulatorPanelsTestDetail
{
using Rig = cFXPanelRig;
using I = cFXImages;
namespace M = FXManagerProtocol;
namespace C = FXControlUnitProtocol;

cFXUnit *Unit() { return Rig::Unit(0); }

std::string OnScreen(const std::string &name)
{
    return cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name.c_str()).mName;
}

std::string ParamControlName(const cFXControlUnitBase *panel, int number)
{
    return OnScreen(C::ControlName(panel->GetUnitName(), 0, C::PARAM_CONTROL, number));
}

// The rack's FX manager of unit 1 as a panel meets it: each link's first
// sync brings the range of the program's parameter (bounds and a clear
// level flag) or the value the manager holds, which starts at the lower
// bound. The program is set before the panel is made.
class cManagerStandIn : public cProbe
{
public:
    explicit cManagerStandIn(const char *name) : cProbe(name, M::NUMBER_OF_PARAMETERS) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        const int range = int(sourceMethod) - int(M::P_FIRST_RANGE);
        const int value = int(sourceMethod) - int(M::P_FIRST_VALUE);
        if (range >= 0 && range < M::NUMBER_OF_VALUES)
        {
            const sIFXParameterType type = cFXProgramDefine::GetParameterType(mProgram.load(), ULONG(range));
            mMessage.SetLength(M::RANGE_LENGTH);
            mMessage.SetDataBufferUWORD(type.mMin, 0);
            mMessage.SetDataBufferUWORD(type.mMax, 2);
            mMessage.SetDataBufferUBYTE(0, 4);
            SendReply(connectionId, handle, destinationMethod);
        }
        else if (value >= 0 && value < M::NUMBER_OF_VALUES)
        {
            const sIFXParameterType type = cFXProgramDefine::GetParameterType(mProgram.load(), ULONG(value));
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(type.mMin, 0);
            SendReply(connectionId, handle, destinationMethod);
        }
    }
    std::atomic<ULONG> mProgram{0};
};

enum eKind
{
    ROTARY,
    TOGGLE,
    // The flanger's hidden multi-state switches.
    SELECTOR
};
// One bound control of a panel's table: its parameter, its design
// rectangle (empty: not placed), its value format, its kind and a
// switch's artwork.
struct sRow
{
    UWORD mParameter;
    QRect mPlace;
    int mFormat;
    eKind mKind;
    cSwitchImages *(cFXImages::*mSwitch)();
    // The switch's artwork is inset by 5 design pixels at its corners.
    bool mInset;
};

// What every panel of the family shows besides its controls.
struct sPanelCase
{
    int mType;
    ULONG mProgram;
    const char *mUnitName;
    const char *mHelpTag;
    QImage (cFXImages::*mBackground)();
    int mSourceFont;
    QRect mSourcePlace;
    int mLibraryFont;
    QRect mLibraryPlace;
};

QRect At(const QRect &design)
{
    return cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height());
}

// Whether two font styles are the same style of the FX font manager.
bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }

// The first column of `image` holding any ink, or -1.
int FirstInkColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return x;
    return -1;
}

// Counts the paint events a widget receives.
class cPaintCounter : public QObject
{
public:
    explicit cPaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    int mPaints = 0;
};
} // namespace ModulatorPanelsTestDetail

class ModulatorPanelsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace ModulatorPanelsTestDetail;
        // Controls a surface control may take, so that the panels'
        // connection requests are made. Unit 1's manager is the one looked
        // at, the others let the builder through.
        mRig = std::make_unique<cFXPanelRig>(1.0, true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT,
                                             [this](int unit, const char *name) -> std::unique_ptr<cProbe> {
                                                 if (unit != 1)
                                                     return nullptr;
                                                 auto manager = std::make_unique<cManagerStandIn>(name);
                                                 mManager = manager.get();
                                                 return manager;
                                             });
    }
    void TearDown() override
    {
        mRig.reset();
        mManager = nullptr;
    }
    bool StandInsComplete() const { return mManager != nullptr && mRig->StandInsComplete(); }
    // The panel the factory makes for unit 1 running `program`.
    template <class T> T *Make(ULONG program)
    {
        mManager->mProgram = program;
        cFXUnit *unit = ModulatorPanelsTestDetail::Unit();
        unit->UpdateProgramType(eIFXDSPProgType(program));
        return mRig->Make<T>(unit->GetFXUnitType(), 0, FXControlUnitProtocol::FX_SCREEN_HOST);
    }
    static int Listeners(cProbe *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    void RackSends(UWORD parameter, UWORD value)
    {
        cFXPanelRig::Sends(mManager, UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter), cFXPanelRig::Word(value));
    }
    // Whether the manager was sent `value` for FX parameter `parameter`.
    bool RackGot(UWORD parameter, UWORD value, int ms = WaitLimits::ConditionMs()) const
    {
        return cFXPanelRig::Got(mManager, UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter), value, ms);
    }
    // Every value the manager was sent for FX parameter `parameter`.
    std::vector<UWORD> SentTo(UWORD parameter) const
    {
        std::vector<UWORD> values;
        for (const sReceived &message : mManager->ReceivedWithMethod(UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter)))
            if (message.mPayload.size() >= 2)
                values.push_back(message.Word(0));
        return values;
    }
    // Each listed parameter's value and range linked once to the manager.
    bool AllLinked(const std::vector<UWORD> &parameters) const
    {
        namespace M = FXManagerProtocol;
        return cFXPanelRig::Linked([&] {
            for (UWORD p : parameters)
                if (Listeners(mManager, UWORD(M::P_FIRST_VALUE + p)) != 1 ||
                    Listeners(mManager, UWORD(M::P_FIRST_RANGE + p)) != 1)
                    return false;
            return true;
        });
    }
    static void Click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // Every control of `rows` at its place, named, formatted, ranged, with
    // its artwork, linked to its parameter both ways; every other parameter
    // of the program without a control, a driver or a listener.
    void ExpectTable(const ModulatorPanelsTestDetail::sPanelCase &c,
                     const std::vector<ModulatorPanelsTestDetail::sRow> &rows);

    std::unique_ptr<cFXPanelRig> mRig;
    // Unit 1's manager, owned by mRig.
    ModulatorPanelsTestDetail::cManagerStandIn *mManager = nullptr;
};

void ModulatorPanelsTest::ExpectTable(const ModulatorPanelsTestDetail::sPanelCase &c,
                                      const std::vector<ModulatorPanelsTestDetail::sRow> &rows)
{
    using namespace ModulatorPanelsTestDetail;
    ASSERT_TRUE(StandInsComplete());
    auto *panel = Make<cModulatorControlUnitBase>(c.mProgram);
    ASSERT_NE(panel, nullptr) << "no modulator panel for program " << c.mProgram;
    EXPECT_EQ(panel->GetFXUnitType(), c.mType);
    EXPECT_STREQ(panel->GetUnitName(), c.mUnitName);
    EXPECT_EQ(panel->GetActiveHelpTags(), QStringList{QString::fromLatin1(c.mHelpTag)});
    cFXImages *images = cFXControlUnitBase::Artwork();
    ASSERT_NE(images, nullptr);
    if (c.mBackground != nullptr)
    {
        ASSERT_FALSE(panel->GetBackgroundPixmap().isNull());
        EXPECT_EQ(panel->GetBackgroundPixmap().toImage(), QPixmap::fromImage((images->*c.mBackground)()).toImage());
    }
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    EXPECT_EQ(panel->GetSourceName()->geometry(), At(c.mSourcePlace));
    EXPECT_TRUE(SameStyle(panel->GetSourceName()->GetFontStyle(), fonts->GetStyle(c.mSourceFont + 1)));
    EXPECT_EQ(panel->GetSourceName()->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(panel->GetLibraryScroller()->geometry(), At(c.mLibraryPlace));
    EXPECT_TRUE(
        SameStyle(panel->GetLibraryScroller()->GetTextDisplay()->GetFontStyle(), fonts->GetStyle(c.mLibraryFont + 1)));
    EXPECT_TRUE(Rig::Exists(OnScreen(std::string(c.mUnitName) + " Library Driver 1")));

    std::vector<UWORD> bound;
    for (const sRow &row : rows)
        bound.push_back(row.mParameter);
    ASSERT_TRUE(AllLinked(bound));
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mParameter);
        cUserControl *control = panel->GetControl(row.mParameter);
        cUserControlDriverWrapper *wrapper = panel->GetWrapper(row.mParameter);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(wrapper, nullptr);
        if (!row.mPlace.isEmpty())
            EXPECT_EQ(control->geometry(), At(row.mPlace));
        // The primary control, absolute, in the parameter's own format.
        EXPECT_TRUE(Rig::Exists(ParamControlName(panel, row.mParameter + 1)));
        EXPECT_EQ(wrapper->parent(), control);
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR);
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(),
                  sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(row.mFormat)));
        EXPECT_FALSE(control->IsExternalControlSuspended());
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(c.mProgram, row.mParameter);
        EXPECT_EQ(int(type.mFormat), row.mFormat) << "the table's format is the parameter's";
        EXPECT_TRUE(Pump([&] {
            return wrapper->GetControllerRangeLower() == type.mMin && wrapper->GetControllerRangeUpper() == type.mMax;
        })) << wrapper->GetControllerRangeLower() << "-" << wrapper->GetControllerRangeUpper();
        if (row.mKind == ROTARY)
            EXPECT_NE(qobject_cast<cRotaryWidget *>(control), nullptr);
        else
        {
            auto *toggle = qobject_cast<cUserControlSwitch *>(control);
            ASSERT_NE(toggle, nullptr);
            if (row.mKind == TOGGLE)
            {
                EXPECT_EQ(toggle->GetSwitchImages(), (images->*row.mSwitch)());
                EXPECT_EQ(toggle->GetNumberOfStateMapStates(), 2);
            }
            else
                EXPECT_FALSE(toggle->isVisibleTo(panel)) << "a selector is never shown";
            const QMargins corner(At({row.mPlace.x(), row.mPlace.y(), 5, 5}).width(),
                                  At({row.mPlace.x(), row.mPlace.y(), 5, 5}).height(),
                                  At({row.mPlace.right() - 4, row.mPlace.bottom() - 4, 5, 5}).width(),
                                  At({row.mPlace.right() - 4, row.mPlace.bottom() - 4, 5, 5}).height());
            EXPECT_EQ(toggle->GetOffsets(), row.mInset ? corner : QMargins());
        }
        // The value goes to the control's own parameter of unit 1.
        wrapper->PostContinuousControllerValue(type.mMax);
        EXPECT_TRUE(RackGot(row.mParameter, type.mMax));
    }
    // Every other parameter is left alone: no control, driver or link.
    const std::set<UWORD> shown(bound.begin(), bound.end());
    for (UWORD p = 0; p < M::NUMBER_OF_VALUES; ++p)
    {
        if (shown.count(p) != 0)
            continue;
        EXPECT_EQ(panel->GetControl(p), nullptr) << p;
        EXPECT_FALSE(Rig::Exists(ParamControlName(panel, p + 1))) << p;
        EXPECT_EQ(Listeners(mManager, UWORD(M::P_FIRST_VALUE + p)), 0) << p;
        EXPECT_EQ(Listeners(mManager, UWORD(M::P_FIRST_RANGE + p)), 0) << p;
    }
}

namespace ModulatorPanelsTestDetail
{
using Ch = cModulatorChorusControlUnit;
using Db = cModulatorDoublerControlUnit;
using Fl = cModulatorFlangerControlUnit;
using Ph = cModulatorPhaserControlUnit;
using Sy = cModulatorSymphonicControlUnit;

const sPanelCase CHORUS{4,  8,       "FXForm Chorus", "FXChorus", &I::GetModulatorChorusFXUnitBackground,
                        9,  {55, 55, 220, 28},       11,         {55, 100, 220, 28}};
const sPanelCase DOUBLER{5, 9, "FXForm Doubler", "FXDoubler", &I::GetModulatorDoublerFXUnitBackground,
                         6, {95, 90, 196, 36}, 8, {95, 140, 196, 36}};
const sPanelCase FLANGER{3,  7,       "FXForm Flanger", "FXFlanger", &I::GetModulatorFlangerFXUnitBackground,
                         12, {306, 213, 200, 23},       15,          {326, 243, 184, 23}};
const sPanelCase PHASER{12, 16,    "FXForm Phaser", "FXModulatorPhaser", &I::GetModulatorPhaserFXUnitBackground,
                        33, {30, 111, 128, 20},       35,                  {30, 123, 128, 40}};
const sPanelCase SYMPHONIC{8, 12,   "FXForm Symphonic", "FXSymphonic", &I::GetModulatorSymphFXUnitBackground,
                           2, {485, 206, 220, 36},         5,            {227, 123, 200, 28}};
} // namespace ModulatorPanelsTestDetail

TEST_F(ModulatorPanelsTest, TheChorusBindsItsRotariesAndTogglesAtTheirPlaces)
{
    using namespace ModulatorPanelsTestDetail;
    ExpectTable(CHORUS, {
                            {Ch::LFO_SPEED_PARAM, {326, 104, 84, 84}, 4, ROTARY, nullptr, false},
                            {Ch::DEPTH_PARAM, {456, 104, 84, 84}, 4, ROTARY, nullptr, false},
                            {Ch::PAN_SPEED_PARAM, {637, 58, 60, 60}, 4, ROTARY, nullptr, false},
                            {Ch::PAN_DEPTH_PARAM, {637, 161, 60, 60}, 22, ROTARY, nullptr, false},
                            {Ch::LFO_SELECTOR_PARAM, {335, 195, 68, 38}, 4, TOGGLE, &I::GetChorusHorizontalSwitch, true},
                            {Ch::LFO_PHASE_SPLIT, {81, 171, 38, 68}, 4, TOGGLE, &I::GetChorusVerticalSwitch, true},
                            {Ch::WIDTH_PARAM, {140, 171, 38, 68}, 4, TOGGLE, &I::GetChorusVerticalSwitch, true},
                            {Ch::MULTI_VOICE_PARAM, {202, 171, 38, 68}, 4, TOGGLE, &I::GetChorusVerticalSwitch, true},
                        });
    EXPECT_TRUE(Rig::Exists("Un FXForm Chorus 1 ParamControl 3"));
    for (const char *fixed : {"Un FXForm Chorus 1 ParamControl 7", "Un FXForm Chorus 1 ParamControl 11",
                              "Un FXForm Chorus 1 ParamControl 12"})
        EXPECT_FALSE(Rig::Exists(fixed)) << fixed;
}

TEST_F(ModulatorPanelsTest, TheDoublerBindsItsRedAndBlueRotariesAndItsTogglesButNoLFO)
{
    using namespace ModulatorPanelsTestDetail;
    ExpectTable(DOUBLER, {
                             {Db::DEPTH_PARAM, {468, 41, 67, 68}, 4, ROTARY, nullptr, false},
                             {Db::WIDTH_PARAM, {416, 174, 68, 32}, 4, TOGGLE, &I::GetDoublerHorizontalSwitch, true},
                             {Db::PRE_DELAY_PARAM, {358, 41, 67, 68}, 4, ROTARY, nullptr, false},
                             {Db::MULTI_VOICE_PARAM, {159, 210, 68, 32}, 4, TOGGLE, &I::GetDoublerHorizontalSwitch, true},
                             {Db::PAN_SPEED_PARAM, {616, 41, 67, 68}, 4, ROTARY, nullptr, false},
                             {Db::PAN_DEPTH_PARAM, {616, 153, 67, 68}, 22, ROTARY, nullptr, false},
                         });
    EXPECT_TRUE(Rig::Exists("Un FXForm Doubler 1 ParamControl 4"));
    for (int lfo : {1, 2, 3, 10, 11})
        EXPECT_FALSE(Rig::Exists("Un FXForm Doubler 1 ParamControl " + std::to_string(lfo))) << lfo;
}

TEST_F(ModulatorPanelsTest, TheFlangerBindsItsRotariesTogglesAndHiddenSelectors)
{
    using namespace ModulatorPanelsTestDetail;
    ExpectTable(FLANGER, {
                             {Fl::LFO_SPEED_PARAM, {214, 99, 92, 92}, 4, ROTARY, nullptr, false},
                             {Fl::MANUAL_LFO_PARAM, {214, 99, 92, 92}, 24, ROTARY, nullptr, false},
                             {Fl::DEPTH_PARAM, {383, 44, 92, 92}, 4, ROTARY, nullptr, false},
                             {Fl::REGEN_PARAM, {594, 44, 92, 92}, 4, ROTARY, nullptr, false},
                             {Fl::LFO_PHASE_SPLIT, {234, 211, 57, 34}, 4, TOGGLE, &I::GetModulatorFlangerSwitch, true},
                             {Fl::WIDTH_PARAM, {403, 177, 57, 34}, 4, TOGGLE, &I::GetModulatorFlangerSwitch, true},
                             {Fl::LFO_SELECTOR_PARAM, {}, 4, SELECTOR, nullptr, false},
                             {Fl::PRE_DELAY_PARAM, {}, 4, SELECTOR, nullptr, false},
                         });
    EXPECT_TRUE(Rig::Exists("Un FXForm Flanger 1 ParamControl 13"));
    auto *panel = qobject_cast<cModulatorFlangerControlUnit *>(mRig->Panel());
    ASSERT_NE(panel, nullptr);
    // The selectors' states stand for consecutive values from the lower
    // bound: five LFO types and three pre-delays.
    auto *lfo = qobject_cast<cUserControlSwitch *>(panel->GetControl(Fl::LFO_SELECTOR_PARAM));
    auto *preDelay = qobject_cast<cUserControlSwitch *>(panel->GetControl(Fl::PRE_DELAY_PARAM));
    ASSERT_EQ(lfo->GetNumberOfStateMapStates(), 5);
    EXPECT_FLOAT_EQ(lfo->GetStatePosition(4), 1.0f);
    ASSERT_EQ(preDelay->GetNumberOfStateMapStates(), 3);
    EXPECT_FLOAT_EQ(preDelay->GetStatePosition(2), float(2.0 / 19.0));

    struct sPlaced
    {
        const char *mName;
        QWidget *mWidget;
        QRect mPlace;
    };
    const std::vector<sPlaced> placed = {
        {"LFO button 0", panel->GetLFOButton(0), {49, 76, 57, 34}},
        {"LFO button 3", panel->GetLFOButton(3), {49, 211, 57, 34}},
        {"manual button", panel->GetLFOButton(Fl::MANUAL_BUTTON_INDEX), {49, 31, 57, 34}},
        {"LFO LED 1", panel->GetLFOLED(1), {102, 129, 15, 14}},
        {"manual LED", panel->GetLFOLED(Fl::MANUAL_BUTTON_INDEX), {102, 40, 15, 14}},
        {"manual indicator", panel->GetManualIndicator(), {296, 85, 15, 14}},
        {"phase split LED", panel->GetPhaseSplitLED(), {287, 219, 15, 14}},
        {"width LED", panel->GetWidthLED(), {456, 185, 15, 14}},
        {"pre-delay button 0", panel->GetPreDelayButton(0), {524, 177, 57, 34}},
        {"pre-delay button 2", panel->GetPreDelayButton(2), {684, 177, 57, 34}},
        {"pre-delay LED 1", panel->GetPreDelayLED(1), {657, 185, 15, 14}},
    };
    for (const sPlaced &p : placed)
    {
        ASSERT_NE(p.mWidget, nullptr) << p.mName;
        EXPECT_EQ(p.mWidget->geometry(), At(p.mPlace)) << p.mName;
        EXPECT_TRUE(p.mWidget->isVisibleTo(panel)) << p.mName;
    }
    for (int b = 0; b < Fl::NUMBER_OF_LFO_TYPES; ++b)
        EXPECT_EQ(panel->GetLFOButton(b)->GetSwitchImages(), cFXControlUnitBase::Artwork()->GetModulatorFlangerSwitch());
}

TEST_F(ModulatorPanelsTest, ThePhaserBindsSevenRotariesAndItsSplitSwitchAndNamesItsLEDDrivers)
{
    using namespace ModulatorPanelsTestDetail;
    ExpectTable(PHASER, {
                            {Ph::PHASE_LFO_SELECT_PARAM, {482, 163, 52, 52}, 4, ROTARY, nullptr, false},
                            {Ph::LFO_SPEED_PARAM, {482, 46, 52, 52}, 4, ROTARY, nullptr, false},
                            {Ph::REGEN_PARAM, {338, 111, 52, 52}, 4, ROTARY, nullptr, false},
                            {Ph::PHASER_FILTERS_A_PARAM, {216, 163, 52, 52}, 11, ROTARY, nullptr, false},
                            {Ph::PHASER_FILTERS_B_PARAM, {216, 47, 52, 52}, 11, ROTARY, nullptr, false},
                            {Ph::PHASE_DEPTH_PARAM, {678, 47, 52, 52}, 4, ROTARY, nullptr, false},
                            {Ph::PHASE_OFFSET_PARAM, {678, 162, 52, 52}, 4, ROTARY, nullptr, false},
                            {Ph::PHASE_LFO_SPLIT_PARAM, {565, 150, 39, 55}, 4, TOGGLE, &I::GetModulatorPhaserSwitch, false},
                        });
    auto *panel = qobject_cast<cModulatorPhaserControlUnit *>(mRig->Panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLeftLED()->geometry(), At({564, 127, 16, 17}));
    EXPECT_EQ(panel->GetRightLED()->geometry(), At({589, 127, 16, 17}));
    EXPECT_TRUE(Rig::Exists("Un FXForm Phaser 1 Left Tap Meter"));
    EXPECT_TRUE(Rig::Exists("Un FXForm Phaser 1 Right Tap Meter"));
    // Each LED reads its own point of unit 1 on the repeater.
    for (SLONG type : {Ph::LEFT_TAP_METER_TYPE, Ph::RIGHT_TAP_METER_TYPE})
    {
        const UWORD point = cMeteringUtility::GetParamPoint(type, 0);
        ASSERT_NE(point, 0) << type;
        EXPECT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), point) == 1; })) << type;
    }
    // The LEDs' drivers go with the panel.
    mRig->DeletePanel();
    EXPECT_FALSE(Rig::Exists("Un FXForm Phaser 1 Left Tap Meter"));
    EXPECT_FALSE(Rig::Exists("Un FXForm Phaser 1 Right Tap Meter"));
    EXPECT_FALSE(Rig::Exists("Un FXForm Phaser 1 ParamControl 1"));
}

TEST_F(ModulatorPanelsTest, TheSymphonicChorusBindsOnlyItsTwoUnflaggedParameters)
{
    using namespace ModulatorPanelsTestDetail;
    ExpectTable(SYMPHONIC, {
                               {Sy::LFO_SPEED_PARAM, {503, 102, 70, 70}, 4, ROTARY, nullptr, false},
                               {Sy::DEPTH_PARAM_PARAM, {658, 102, 70, 70}, 4, ROTARY, nullptr, false},
                           });
    EXPECT_TRUE(Rig::Exists("Un FXForm Symphonic 1 ParamControl 4"));
}

// The program name reads from the scroller's left edge; the source name
// stays centred in its box.
TEST_F(ModulatorPanelsTest, TheSymphonicProgramNameStartsAtTheScrollersLeftEdge)
{
    using namespace ModulatorPanelsTestDetail;
    ASSERT_TRUE(StandInsComplete());
    auto *panel = Make<cModulatorSymphonicControlUnit>(12);
    ASSERT_NE(panel, nullptr);
    cTextDisplay *program = panel->GetLibraryScroller()->GetTextDisplay();
    cTextDisplay *source = panel->GetSourceName();
    EXPECT_EQ(program->Alignment(), Qt::AlignLeft);
    EXPECT_EQ(source->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    program->SetText(QStringLiteral("Sym"));
    source->SetText(QStringLiteral("Sym"));
    const int programInk = FirstInkColumn(program->CreatePixmap().toImage());
    const int sourceInk = FirstInkColumn(source->CreatePixmap().toImage());
    ASSERT_GE(programInk, 0) << "the program name draws nothing";
    ASSERT_GE(sourceInk, 0) << "the source name draws nothing";
    EXPECT_LE(programInk, 4);
    EXPECT_GT(sourceInk, source->width() / 4);
    // The other panels leave their scroller centred.
    auto *chorus = Make<cModulatorChorusControlUnit>(8);
    ASSERT_NE(chorus, nullptr);
    EXPECT_EQ(chorus->GetLibraryScroller()->GetTextDisplay()->Alignment(), Qt::AlignCenter);
}

namespace ModulatorPanelsTestDetail
{
// A toggle's state for a value from the rack, and what a press then sends:
// the states stand for the lower bound and the next value up, whatever the
// parameter's range.
struct sToggleCase
{
    const char *mName;
    UWORD mParameter;
    // -1: no value from the rack before the look and the press.
    int mArriving;
    UBYTE mState;
    UWORD mPressSends;
};
} // namespace ModulatorPanelsTestDetail

TEST_F(ModulatorPanelsTest, ATogglesTwoStatesAreTheLowerBoundAndTheNextValueOfItsParameter)
{
    using namespace ModulatorPanelsTestDetail;
    ASSERT_TRUE(StandInsComplete());
    struct sPanelToggles
    {
        ULONG mProgram;
        std::vector<sToggleCase> mCases;
    };
    const std::vector<sPanelToggles> panels = {
        {8,
         {{"chorus width on", Ch::WIDTH_PARAM, 32768, 0, 32784},
          {"chorus width at its top", Ch::WIDTH_PARAM, 33088, 1, 32768},
          {"chorus width between its states", Ch::WIDTH_PARAM, 32776, 0, 32784},
          {"chorus width above its second state", Ch::WIDTH_PARAM, 32800, 1, 32768},
          {"chorus LFO selector on", Ch::LFO_SELECTOR_PARAM, 32768, 0, 32784},
          {"chorus LFO selector at its fourth value", Ch::LFO_SELECTOR_PARAM, 32816, 1, 32768},
          {"chorus multi-voice off", Ch::MULTI_VOICE_PARAM, 32784, 1, 32768},
          {"chorus phase split on", Ch::LFO_PHASE_SPLIT, 32768, 0, 32784}}},
        {9,
         {{"doubler width right", Db::WIDTH_PARAM, 32768, 0, 32784},
          {"doubler width back left", Db::WIDTH_PARAM, -1, 1, 32768},
          {"doubler multi-voice right", Db::MULTI_VOICE_PARAM, 32768, 0, 32784},
          {"doubler multi-voice back left", Db::MULTI_VOICE_PARAM, -1, 1, 32768}}},
        {16,
         {{"phaser split", Ph::PHASE_LFO_SPLIT_PARAM, 32768, 0, 32784},
          {"phaser mono again", Ph::PHASE_LFO_SPLIT_PARAM, -1, 1, 32768}}},
        {7,
         {{"flanger width on", Fl::WIDTH_PARAM, 32768, 0, 32784},
          {"flanger width at its top", Fl::WIDTH_PARAM, 33088, 1, 32768}}},
    };
    for (const sPanelToggles &p : panels)
    {
        auto *panel = Make<cModulatorControlUnitBase>(p.mProgram);
        ASSERT_NE(panel, nullptr) << p.mProgram;
        std::vector<UWORD> parameters;
        for (const sToggleCase &c : p.mCases)
            parameters.push_back(c.mParameter);
        ASSERT_TRUE(AllLinked(parameters)) << p.mProgram;
        for (const sToggleCase &c : p.mCases)
        {
            SCOPED_TRACE(c.mName);
            auto *toggle = qobject_cast<cUserControlSwitch *>(panel->GetControl(c.mParameter));
            ASSERT_NE(toggle, nullptr);
            ASSERT_EQ(toggle->GetNumberOfStateMapStates(), 2);
            if (c.mArriving >= 0)
            {
                RackSends(c.mParameter, UWORD(c.mArriving));
                // Handled before the press: a value still on its way would
                // undo the press.
                ASSERT_TRUE(cCoreRunner::Settle());
                ASSERT_TRUE(Pump([&] {
                    return panel->GetWrapper(c.mParameter)->GetValueInterpreter()->GetCurrentValue() ==
                           UWORD(c.mArriving);
                }));
            }
            EXPECT_TRUE(Pump([&] { return toggle->GetCurrentState() == c.mState; }))
                << int(toggle->GetCurrentState());
            mManager->Clear();
            Click(toggle);
            EXPECT_TRUE(RackGot(c.mParameter, c.mPressSends)) << "sent: " << testing::PrintToString(SentTo(c.mParameter));
            for (UWORD sent : SentTo(c.mParameter))
                EXPECT_EQ(sent, c.mPressSends);
            EXPECT_EQ(toggle->GetCurrentState(), UBYTE(1 - c.mState));
        }
    }
}

// The phaser's left LED pulses with the left tap level of unit 1: off at
// the bottom of its range, one of 40 steps of 300 in between, fully lit at
// the top; the right LED stays dark.
TEST_F(ModulatorPanelsTest, ThePhasersLeftLEDShowsTheLeftLevelInFortySteps)
{
    using namespace ModulatorPanelsTestDetail;
    ASSERT_TRUE(StandInsComplete());
    auto *panel = Make<cModulatorPhaserControlUnit>(16);
    ASSERT_NE(panel, nullptr);
    const UWORD left = cMeteringUtility::GetParamPoint(Ph::LEFT_TAP_METER_TYPE, 0);
    ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), left) == 1; }));
    cPulsingLEDWidget *led = panel->GetLeftLED();
    const auto *driver = led->findChild<cMeterWidgetDriverWrapper *>();
    ASSERT_NE(driver, nullptr);
    const int decay = -driver->GetDecayStep();
    ASSERT_GT(decay, 0);
    // The listener is linked, so each level sent is heard. A rising level
    // shows at once; a falling one drops a decay step a level, as the
    // rack's frames come: it is sent as that many frames, and a frame more
    // leaves it where it is.
    int previous = Ph::LED_MINIMUM;
    const auto sends = [&](short level, const std::function<bool()> &shown) {
        const int frames = level >= previous ? 1 : (previous - level + decay - 1) / decay;
        for (int frame = 0; frame < frames; ++frame)
            Rig::Sends(mRig->Repeater(), left, {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), 0});
        previous = level;
        return Pump(shown);
    };
    struct sLevel
    {
        short mLevel;
        int mFrame;
    };
    for (const sLevel &l : std::vector<sLevel>{{-12000, 0}, {-6000, 20}, {0, 39}, {600, 39}, {-5999, 20},
                                                {-5700, 21}, {-13000, 0}})
        EXPECT_TRUE(sends(l.mLevel, [&] {
            // The LED holds the level within its range.
            return led->GetMeterLevelProperty() == std::clamp<int>(l.mLevel, Ph::LED_MINIMUM, Ph::LED_MAXIMUM) &&
                   led->GetFrame() == l.mFrame;
        }))
            << l.mLevel << ": level " << led->GetMeterLevelProperty() << ", frame " << led->GetFrame();
    EXPECT_EQ(panel->GetRightLED()->GetFrame(), 0);
}

TEST_F(ModulatorPanelsTest, APulsingLEDRepaintsOnlyWhenItsStepChanges)
{
    using namespace ModulatorPanelsTestDetail;
    ASSERT_TRUE(StandInsComplete());
    auto *panel = Make<cModulatorPhaserControlUnit>(16);
    ASSERT_NE(panel, nullptr);
    const UWORD left = cMeteringUtility::GetParamPoint(Ph::LEFT_TAP_METER_TYPE, 0);
    ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), left) == 1; }));
    cPulsingLEDWidget *led = panel->GetLeftLED();
    ASSERT_TRUE(led->isVisible());
    auto *counter = new cPaintCounter(led);
    // The listener is linked: a level sent once is heard.
    const auto sends = [&](short level, const std::function<bool()> &shown) {
        Rig::Sends(mRig->Repeater(), left, {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), 0});
        return Pump(shown);
    };
    const int before = counter->mPaints;
    ASSERT_TRUE(sends(-6000, [&] { return led->GetFrame() == 20 && counter->mPaints > before; }));
    // Any repaint already asked for is painted by the posted update.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    const int painted = counter->mPaints;
    // Within the same step: a new level, no new picture.
    ASSERT_TRUE(sends(-5800, [&] { return led->GetMeterLevelProperty() == -5800; }));
    cTouchScreenModel::Until([] { return false; }, 300);
    EXPECT_EQ(led->GetFrame(), 20);
    EXPECT_EQ(counter->mPaints, painted);
    // The next step paints again.
    EXPECT_TRUE(sends(-5000, [&] { return led->GetFrame() == 23 && counter->mPaints > painted; }))
        << "frame " << led->GetFrame() << ", paints " << counter->mPaints;
}

// The flanger's button groups: a press sets the hidden selector and so the
// parameter; the selector, moved by a press or by the rack, selects the
// matching button, lights its LED only, and puts up the speed or the manual
// rotary.
class FlangerPanelTest : public ModulatorPanelsTest
{
protected:
    cModulatorFlangerControlUnit *MakeFlanger()
    {
        if (!StandInsComplete())
            return nullptr;
        auto *panel = Make<cModulatorFlangerControlUnit>(7);
        namespace F = ModulatorPanelsTestDetail;
        if (panel == nullptr ||
            !AllLinked({F::Fl::LFO_SELECTOR_PARAM, F::Fl::PRE_DELAY_PARAM, F::Fl::LFO_SPEED_PARAM,
                               F::Fl::MANUAL_LFO_PARAM, F::Fl::WIDTH_PARAM, F::Fl::LFO_PHASE_SPLIT}))
            return nullptr;
        mManager->Clear();
        return panel;
    }
    // Exactly LED `lit` of the LFO column (or of the pre-delay row) is on.
    static bool OnlyLit(cModulatorFlangerControlUnit *panel, int lit, bool lfo = true)
    {
        const int count = lfo ? cModulatorFlangerControlUnit::NUMBER_OF_LFO_TYPES
                              : cModulatorFlangerControlUnit::NUMBER_OF_PREDELAYS;
        for (int b = 0; b < count; ++b)
            if ((lfo ? panel->GetLFOLED(b) : panel->GetPreDelayLED(b))->GetState() != (b == lit))
                return false;
        return true;
    }
    static bool ShowsManual(cModulatorFlangerControlUnit *panel, bool manual)
    {
        using F = cModulatorFlangerControlUnit;
        return panel->GetControl(F::MANUAL_LFO_PARAM)->isVisibleTo(panel) == manual &&
               panel->GetControl(F::LFO_SPEED_PARAM)->isVisibleTo(panel) == !manual;
    }
};

TEST_F(FlangerPanelTest, AtFirstTheFirstLFOButtonIsLitAndTheSpeedRotaryShows)
{
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Pump([&] { return OnlyLit(panel, 0) && OnlyLit(panel, 0, false); }));
    EXPECT_TRUE(ShowsManual(panel, false));
    EXPECT_FALSE(panel->GetManualIndicator()->GetState()) << "red while the manual LFO is off";
    EXPECT_FALSE(panel->GetWidthLED()->GetState());
    EXPECT_FALSE(panel->GetPhaseSplitLED()->GetState());
}

TEST_F(FlangerPanelTest, AnLFOButtonPostsItsTypeLightsOnlyItsLEDAndAsksForTheSpeedRotary)
{
    using F = cModulatorFlangerControlUnit;
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    QSignalSpy speedAsks(panel->GetControl(F::LFO_SPEED_PARAM), &cUserControl::ConnectionRequested);
    QSignalSpy manualAsks(panel->GetControl(F::MANUAL_LFO_PARAM), &cUserControl::ConnectionRequested);
    Click(panel->GetLFOButton(2));
    EXPECT_TRUE(RackGot(F::LFO_SELECTOR_PARAM, 32800));
    EXPECT_TRUE(Pump([&] { return OnlyLit(panel, 2) && speedAsks.count() == 1; }))
        << "speed requests " << speedAsks.count();
    EXPECT_EQ(panel->GetLFOGroup()->GetSelectedButton(), panel->GetLFOButton(2));
    EXPECT_TRUE(ShowsManual(panel, false));
    EXPECT_EQ(manualAsks.count(), 0);
    EXPECT_FALSE(panel->GetManualIndicator()->GetState());
}

TEST_F(FlangerPanelTest, TheManualButtonPostsItsValueTurnsGreenAndPutsUpTheManualRotary)
{
    using F = cModulatorFlangerControlUnit;
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    QSignalSpy manualAsks(panel->GetControl(F::MANUAL_LFO_PARAM), &cUserControl::ConnectionRequested);
    Click(panel->GetLFOButton(F::MANUAL_BUTTON_INDEX));
    EXPECT_TRUE(RackGot(F::LFO_SELECTOR_PARAM, 32832));
    EXPECT_TRUE(Pump([&] {
        return OnlyLit(panel, F::MANUAL_BUTTON_INDEX) && panel->GetManualIndicator()->GetState() &&
               ShowsManual(panel, true) && manualAsks.count() == 1;
    })) << "manual requests " << manualAsks.count();
    // The manual rotary is the manual LFO parameter, 0 to 256.
    cUserControlDriverWrapper *manual = panel->GetWrapper(F::MANUAL_LFO_PARAM);
    EXPECT_EQ(manual->GetControllerRangeLower(), 0);
    EXPECT_EQ(manual->GetControllerRangeUpper(), 256);
    manual->PostContinuousControllerValue(200);
    EXPECT_TRUE(RackGot(F::MANUAL_LFO_PARAM, 200));
}

// What the rack's value of each selector selects; a value between two of a
// selector's values selects the lower one.
TEST_F(FlangerPanelTest, AValueFromTheRackSelectsItsButtonLightsItsLEDAndPicksTheRotary)
{
    using F = cModulatorFlangerControlUnit;
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    struct sArrival
    {
        const char *mName;
        UWORD mParameter;
        UWORD mValue;
        int mButton;
    };
    const sArrival arrivals[] = {
        {"manual LFO", F::LFO_SELECTOR_PARAM, 32832, F::MANUAL_BUTTON_INDEX},
        {"back to the first type", F::LFO_SELECTOR_PARAM, 32768, 0},
        {"between the third and fourth types", F::LFO_SELECTOR_PARAM, 32808, 2},
        {"the longest pre-delay", F::PRE_DELAY_PARAM, 33088, 2},
        {"between the first two pre-delays", F::PRE_DELAY_PARAM, 32792, 0},
        {"the second pre-delay", F::PRE_DELAY_PARAM, 32800, 1},
    };
    for (const sArrival &a : arrivals)
    {
        SCOPED_TRACE(a.mName);
        const bool lfo = a.mParameter == F::LFO_SELECTOR_PARAM;
        RackSends(a.mParameter, a.mValue);
        cRadioButtonContainer *group = lfo ? panel->GetLFOGroup() : panel->GetPreDelayGroup();
        cSwitchWidget *button = lfo ? panel->GetLFOButton(a.mButton) : panel->GetPreDelayButton(a.mButton);
        EXPECT_TRUE(Pump([&] { return group->GetSelectedButton() == button && OnlyLit(panel, a.mButton, lfo); }));
        if (lfo)
        {
            const bool manual = a.mButton == F::MANUAL_BUTTON_INDEX;
            EXPECT_TRUE(Pump([&] { return ShowsManual(panel, manual); }));
            EXPECT_EQ(panel->GetManualIndicator()->GetState(), manual) << "green only for the manual LFO";
        }
    }
    // None of it goes back to the rack.
    Pump([] { return false; }, 300);
    EXPECT_TRUE(SentTo(F::LFO_SELECTOR_PARAM).empty());
    EXPECT_TRUE(SentTo(F::PRE_DELAY_PARAM).empty());
}

TEST_F(FlangerPanelTest, TheRightmostPreDelayButtonPostsTheThirdPreDelayAndLightsOnlyItsLED)
{
    using F = cModulatorFlangerControlUnit;
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    Click(panel->GetPreDelayButton(2));
    EXPECT_TRUE(RackGot(F::PRE_DELAY_PARAM, 32816));
    EXPECT_TRUE(Pump([&] { return OnlyLit(panel, 2, false); }));
    // The LFO group is not touched.
    EXPECT_TRUE(OnlyLit(panel, 0));
    EXPECT_TRUE(SentTo(F::LFO_SELECTOR_PARAM).empty());
}

TEST_F(FlangerPanelTest, EachToggleLightsItsOwnLEDWhileOn)
{
    using F = cModulatorFlangerControlUnit;
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    auto *width = qobject_cast<cUserControlSwitch *>(panel->GetControl(F::WIDTH_PARAM));
    auto *split = qobject_cast<cUserControlSwitch *>(panel->GetControl(F::LFO_PHASE_SPLIT));
    Click(width);
    EXPECT_TRUE(RackGot(F::WIDTH_PARAM, 32784));
    EXPECT_TRUE(Pump([&] { return panel->GetWidthLED()->GetState(); }));
    EXPECT_FALSE(panel->GetPhaseSplitLED()->GetState());
    mManager->Clear();
    Click(width);
    EXPECT_TRUE(RackGot(F::WIDTH_PARAM, 32768));
    EXPECT_TRUE(Pump([&] { return !panel->GetWidthLED()->GetState(); }));
    // A value from the rack lights the phase split LED too.
    RackSends(F::LFO_PHASE_SPLIT, 32784);
    EXPECT_TRUE(Pump([&] { return split->GetCurrentState() == 1 && panel->GetPhaseSplitLED()->GetState(); }));
    EXPECT_FALSE(panel->GetWidthLED()->GetState());
}

// A press on the button already selected changes nothing and sends
// nothing; a selector state beyond its map is refused with a trace.
TEST_F(FlangerPanelTest, TheSelectedButtonPressedAgainAndAStateBeyondTheMapChangeNothing)
{
    using F = cModulatorFlangerControlUnit;
    cModulatorFlangerControlUnit *panel = MakeFlanger();
    ASSERT_NE(panel, nullptr);
    QSignalSpy changes(panel->GetLFOGroup(), &cRadioButtonContainer::SelectedIndexChanged);
    Click(panel->GetLFOButton(0));
    Pump([] { return false; }, 300);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(SentTo(F::LFO_SELECTOR_PARAM).empty());
    EXPECT_TRUE(OnlyLit(panel, 0));
    EXPECT_EQ(panel->GetLFOButton(0)->GetState(), 1) << "the selected button stays on";

    auto *selector = qobject_cast<cUserControlSwitch *>(panel->GetControl(F::PRE_DELAY_PARAM));
    ASSERT_NE(selector, nullptr);
    {
        cTraceCollector traces;
        selector->SetState(F::NUMBER_OF_PREDELAYS);
        EXPECT_EQ(traces.Count(QStringLiteral("SwitchValue out of range (3)")), 1);
    }
    EXPECT_EQ(selector->GetCurrentState(), 0);
    Pump([] { return false; }, 300);
    EXPECT_TRUE(SentTo(F::PRE_DELAY_PARAM).empty());
    EXPECT_TRUE(OnlyLit(panel, 0, false));
}
