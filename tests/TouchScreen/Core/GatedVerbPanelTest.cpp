// The gated reverb's front panel as the FX screens' factory makes it for
// the real FX unit 1 of the real rack model, offscreen at factor 1, against
// a stand-in of "FX Manager 01" that passes every value it is sent on to
// its other listeners (as the rack's manager does), stand-ins of the other
// managers and of the metering repeater: where every control sits, what it
// is named and bound to, what the three-state switches send and show, how
// the envelope graph's own hidden controls follow predelay, attack, hold
// and release (a turn of the release rotary redraws it, other parameters do
// not), the envelope it fills, and the names on a touch screen of type 0.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbGraphWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainterPath>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace GatedVerbPanelTestDetail
{
using Rig = cFXPanelRig;
using G = cGatedVerbControlUnit;
using Graph = cGatedVerbGraphWidget;
using I = cFXImages;
namespace M = FXManagerProtocol;

QRect At(const QRect &d) { return cFXGUIIdentity::GetResizedRect(d.x(), d.y(), d.width(), d.height()); }
bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }

// The rack's manager of unit 1 as far as the panel needs it: a value one
// listener sets reaches every other listener of that parameter.
class cRelayingManager : public cProbe
{
public:
    explicit cRelayingManager(const char *name) : cProbe(name, M::NUMBER_OF_PARAMETERS) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        cProbe::EntrypointMessage(message);
        const int value = int(message.mMethod) - int(M::P_FIRST_VALUE);
        if (value >= 0 && value < M::NUMBER_OF_VALUES && message.GetLength() >= 2)
            Change(message.mMethod, message.GetDataBufferUWORD(0), message.mConnectionId, message.mSource);
    }
};

enum eKind
{
    ROTARY,
    ROTARY_360,
    SWITCH
};
struct sRow
{
    UBYTE mParameter;
    QRect mPlace;
    int mFormat;
    eKind mKind;
};
// The panel's table, in the order the panel binds it.
const std::vector<sRow> ROWS = {{G::PREDELAY_PARAM, {255, 168, 71, 71}, 6, ROTARY},
                                {G::ATTACK_PARAM, {349, 168, 71, 71}, 6, ROTARY_360},
                                {G::HOLD_PARAM, {453, 168, 71, 71}, 6, ROTARY_360},
                                {G::RELEASE_PARAM, {549, 168, 71, 71}, 6, ROTARY_360},
                                {G::DIFFUSION_PARAM, {662, 168, 71, 71}, 4, ROTARY},
                                {G::LF_CUT_PARAM, {51, 168, 71, 71}, 15, ROTARY},
                                {G::HF_CUT_PARAM, {147, 168, 71, 71}, 15, ROTARY},
                                {G::REF_PATTERN_PARAM, {647, 23, 43, 58}, 4, SWITCH},
                                {G::WIDTH_PARAM, {647, 94, 43, 58}, 4, SWITCH}};

// The corners of a path, in order, each once where it repeats.
std::vector<QPoint> Corners(const QPainterPath &path)
{
    std::vector<QPoint> corners;
    for (int i = 0; i < path.elementCount(); ++i)
    {
        const QPoint corner = QPointF(path.elementAt(i)).toPoint();
        if (corners.empty() || corners.back() != corner)
            corners.push_back(corner);
    }
    return corners;
}

// A left-button drag across `widget` from its centre by (dx, dy), in steps.
void Drag(QWidget *widget, int dx, int dy)
{
    const QPoint from = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
    {
        const QPoint to = from + QPoint(dx * step / 4, dy * step / 4);
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, dy));
}
} // namespace GatedVerbPanelTestDetail

class GatedVerbPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace GatedVerbPanelTestDetail;
        mRig = std::make_unique<cFXPanelRig>(1.0, true, cControlData::ExternalControlFlags{},
                                             [this](int unit, const char *name) -> std::unique_ptr<cProbe> {
                                                 if (unit != 1)
                                                     return nullptr;
                                                 auto manager = std::make_unique<cRelayingManager>(name);
                                                 mManager = manager.get();
                                                 return manager;
                                             });
        ASSERT_TRUE(mRig->StandInsComplete());
        ASSERT_NE(mManager, nullptr);
        mBefore = Rig::Objects();
        mPanel = mRig->Make<G>(G::FX_UNIT_TYPE, 0);
        ASSERT_NE(mPanel, nullptr) << "the factory made no gated reverb panel for type 10";
        ASSERT_EQ(Rig::Unit(0)->GetIFXDSPProgType(), IFX_GATED_VERB);
        ASSERT_NE(mPanel->GetGraph(), nullptr);
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
        mManager = nullptr;
    }
    // Every parameter of the table linked once by the panel, and the four
    // envelope parameters once more by the graph.
    bool Linked() const
    {
        using namespace GatedVerbPanelTestDetail;
        return cFXPanelRig::Linked([&] {
            for (const sRow &row : ROWS)
            {
                const bool envelope = row.mParameter == G::PREDELAY_PARAM || row.mParameter == G::ATTACK_PARAM ||
                                      row.mParameter == G::HOLD_PARAM || row.mParameter == G::RELEASE_PARAM;
                const int expected = envelope ? 2 : 1;
                if (Rig::Listeners(mManager, UWORD(M::P_FIRST_VALUE + row.mParameter)) != expected ||
                    Rig::Listeners(mManager, UWORD(M::P_FIRST_RANGE + row.mParameter)) != expected)
                    return false;
            }
            return true;
        });
    }
    void RackSends(UBYTE parameter, UWORD value)
    {
        using namespace GatedVerbPanelTestDetail;
        Rig::Sends(mManager, UWORD(M::P_FIRST_VALUE + parameter), Rig::Word(value));
    }

    std::unique_ptr<cFXPanelRig> mRig;
    GatedVerbPanelTestDetail::cRelayingManager *mManager = nullptr; // owned by mRig
    std::set<std::string> mBefore;
    cGatedVerbControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_F(GatedVerbPanelTest, EveryControlSitsAtItsPlaceWithItsArtworkAndBinding)
{
    using namespace GatedVerbPanelTestDetail;
    EXPECT_EQ(mPanel->size(), QSize(790, 272));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Gated Verb");
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Gated Verb:1"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXGatedVerb")});
    cFXImages *images = cFXControlUnitBase::Artwork();
    ASSERT_NE(images, nullptr);
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    EXPECT_EQ(mPanel->GetBackgroundPixmap().toImage(),
              QPixmap::fromImage(images->GetGatedVerbFXUnitBackground()).toImage());

    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    EXPECT_EQ(mPanel->GetSourceName()->geometry(), At({37, 59, 195, 32}));
    EXPECT_TRUE(SameStyle(mPanel->GetSourceName()->GetFontStyle(), fonts->GetStyle(31)));
    EXPECT_EQ(mPanel->GetSourceName()->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(mPanel->GetLibraryScroller()->geometry(), At({37, 102, 195, 32}));
    EXPECT_TRUE(SameStyle(mPanel->GetLibraryScroller()->GetTextDisplay()->GetFontStyle(), fonts->GetStyle(33)));
    EXPECT_EQ(mPanel->GetGraph()->geometry(), At({259, 47, 355, 95}));
    EXPECT_EQ(mPanel->GetGraph()->parent(), mPanel);

    ASSERT_TRUE(Linked());
    for (const sRow &row : ROWS)
    {
        SCOPED_TRACE(int(row.mParameter));
        cUserControlDriverWrapper *wrapper = mPanel->GetWrapper(row.mParameter);
        ASSERT_NE(wrapper, nullptr);
        QWidget *control = row.mKind == SWITCH ? static_cast<QWidget *>(mPanel->GetSwitch(row.mParameter))
                                               : static_cast<QWidget *>(mPanel->GetRotary(row.mParameter));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(wrapper->parent(), control);
        EXPECT_EQ(control->geometry(), At(row.mPlace));
        EXPECT_TRUE(Rig::Exists("Un FXForm Gated Verb 1 ParamControl " + std::to_string(row.mParameter + 1)));
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR);
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_GATED_VERB, row.mParameter);
        EXPECT_EQ(int(type.mFormat), row.mFormat) << "the table's format is the parameter's";
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(),
                  sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(row.mFormat)));
        EXPECT_EQ(wrapper->GetControllerRangeLower(), type.mMin);
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), type.mMax);
        if (row.mKind == SWITCH)
        {
            cUserControlSwitch *toggle = mPanel->GetSwitch(row.mParameter);
            EXPECT_EQ(toggle->GetSwitchImages(), images->GetGatedVerbSwitch());
            EXPECT_EQ(toggle->GetOffsets(), QMargins());
            // Three states over 32768, 32784 and 32800.
            ASSERT_EQ(toggle->GetNumberOfStateMapStates(), 3);
            EXPECT_FLOAT_EQ(toggle->GetStatePosition(1), 0.5f);
            EXPECT_FLOAT_EQ(toggle->GetStatePosition(2), 1.0f);
            EXPECT_EQ(mPanel->GetRotary(row.mParameter), nullptr);
        }
        else
        {
            const sAffinePotImages *pot =
                row.mKind == ROTARY_360 ? images->GetGatedVerb360AffinePot() : images->GetGatedVerbAffinePot();
            ASSERT_NE(pot, nullptr);
            // 270 degrees in 135 steps, or a whole turn in 180.
            const cRotaryWidget *rotary = mPanel->GetRotary(row.mParameter);
            EXPECT_EQ(rotary->GetPotImages(), pot);
            EXPECT_EQ(rotary->GetNumberOfSteps(), row.mKind == ROTARY_360 ? 180 : 135);
            EXPECT_EQ(rotary->GetMaximumAngle(), row.mKind == ROTARY_360 ? 360 : 270);
            EXPECT_EQ(rotary->GetHorizontalOffset(), float(pot->mX));
            EXPECT_EQ(rotary->GetVerticalOffset(), float(pot->mY));
            EXPECT_FALSE(mPanel->GetRotary(row.mParameter)->IsExternalControlSuspended());
        }
        // A value goes to the control's own parameter of unit 1.
        mManager->Take();
        wrapper->PostContinuousControllerValue(type.mMax);
        EXPECT_TRUE(Rig::Got(mManager, UWORD(M::P_FIRST_VALUE + row.mParameter), type.mMax));
    }
    // The program's other parameters are not followed.
    for (UWORD p = G::NUMBER_OF_PARAMS; p < M::NUMBER_OF_VALUES; ++p)
        EXPECT_EQ(Rig::Listeners(mManager, UWORD(M::P_FIRST_VALUE + p)), 0) << p;
}

// The names a peer finds: the panel's nine controls, the graph's four and
// the library driver, all with the touch screen's prefix; deleting the
// panel takes every one.
TEST_F(GatedVerbPanelTest, ThePanelAndItsGraphNameTheirControlsAndTakeThemAlong)
{
    using namespace GatedVerbPanelTestDetail;
    ASSERT_TRUE(Linked());
    std::set<std::string> expected = {"Un FXForm Gated Verb Library Driver 1"};
    for (int n = 1; n <= 9; ++n)
        expected.insert("Un FXForm Gated Verb 1 ParamControl " + std::to_string(n));
    for (int n : {1, 3, 4, 5})
        expected.insert("Un FXForm Gated Verb 1 ParamControl " + std::to_string(n) + "Graph");
    std::set<std::string> made;
    for (const std::string &name : Rig::Objects())
        if (mBefore.count(name) == 0)
            made.insert(name);
    EXPECT_EQ(made, expected);
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : Rig::Objects())
        EXPECT_EQ(mBefore.count(name), 1u) << "left behind: " << name;
    for (UWORD p = 0; p < G::NUMBER_OF_PARAMS; ++p)
        EXPECT_TRUE(Rig::Pump([&] { return Rig::Listeners(mManager, UWORD(M::P_FIRST_VALUE + p)) == 0; })) << p;
}

// A touch steps the pattern switch from the top LED to the middle one and
// posts 32784; 32800 from the rack lights the bottom LED. The width switch
// follows its own parameter only.
TEST_F(GatedVerbPanelTest, ThePatternSwitchStepsThroughItsThreeLeds)
{
    using namespace GatedVerbPanelTestDetail;
    ASSERT_TRUE(Linked());
    Rig::Quiet(200);
    cUserControlSwitch *pattern = mPanel->GetSwitch(G::REF_PATTERN_PARAM);
    cUserControlSwitch *width = mPanel->GetSwitch(G::WIDTH_PARAM);
    ASSERT_EQ(pattern->GetCurrentState(), 0);
    mManager->Take();
    QTest::mouseClick(pattern, Qt::LeftButton, Qt::NoModifier, pattern->rect().center());
    EXPECT_EQ(pattern->GetCurrentState(), 1);
    EXPECT_TRUE(Rig::Got(mManager, UWORD(M::P_FIRST_VALUE + G::REF_PATTERN_PARAM), 32784));
    RackSends(G::REF_PATTERN_PARAM, 32800);
    EXPECT_TRUE(Rig::Pump([&] { return pattern->GetCurrentState() == 2; })) << int(pattern->GetCurrentState());
    EXPECT_EQ(width->GetCurrentState(), 0);
    RackSends(G::WIDTH_PARAM, 32784);
    EXPECT_TRUE(Rig::Pump([&] { return width->GetCurrentState() == 1; }));
    EXPECT_EQ(pattern->GetCurrentState(), 2);
    // A reset keeps what the switches show.
    mPanel->ResetControlUnit();
    EXPECT_EQ(pattern->GetCurrentState(), 2);
    EXPECT_EQ(width->GetCurrentState(), 1);
}

// The graph's four hidden holders follow parameters 0, 2, 3 and 4 under
// their own names; a turn of the release rotary reaches the graph through
// the rack's manager and redraws it, with no connection of the panel's
// own; a value of another parameter leaves the graph unpainted.
TEST_F(GatedVerbPanelTest, TurningReleaseRedrawsTheEnvelopeThroughTheGraphsOwnControl)
{
    using namespace GatedVerbPanelTestDetail;
    ASSERT_TRUE(Linked());
    Graph *graph = mPanel->GetGraph();
    for (int which = 0; which < Graph::NUMBER_OF_HOLDERS; ++which)
    {
        SCOPED_TRACE(which);
        cValueWidget *holder = graph->GetHolder(which);
        cUserControlDriverWrapper *wrapper = graph->GetWrapper(which);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(wrapper, nullptr);
        EXPECT_EQ(holder->parent(), graph);
        EXPECT_EQ(wrapper->parent(), holder);
        EXPECT_FALSE(holder->isVisibleTo(mPanel));
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR);
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_GATED_VERB, Graph::HOLDER_PARAMS[which]);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), type.mMin);
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), type.mMax);
    }
    EXPECT_EQ(std::vector<int>(std::begin(Graph::HOLDER_PARAMS), std::end(Graph::HOLDER_PARAMS)),
              (std::vector<int>{G::PREDELAY_PARAM, G::ATTACK_PARAM, G::HOLD_PARAM, G::RELEASE_PARAM}));
    // The panel leaves the graph to its own links.
    EXPECT_FALSE(QObject::disconnect(mPanel->GetWrapper(G::RELEASE_PARAM)->GetValueInterpreter(), nullptr, graph,
                                     nullptr));

    Rig::Quiet(200);
    ASSERT_TRUE(graph->isVisible());
    cUserControlDriverWrapper *release = graph->GetWrapper(Graph::RELEASE_HOLDER);
    const UWORD before = release->GetValueInterpreter()->GetCurrentValue();
    const QPainterPath envelope = graph->EnvelopePath();
    const int paints = graph->GetPaintCount();
    mManager->Take();
    GatedVerbPanelTestDetail::Drag(mPanel->GetRotary(G::RELEASE_PARAM), 40, -40);
    ASSERT_GT(mPanel->GetRotary(G::RELEASE_PARAM)->GetPosition(), 0.0f);
    // What the rotary posts comes back to the graph's holder.
    ASSERT_TRUE(Rig::Pump([&] {
        const std::vector<sReceived> sent = mManager->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + G::RELEASE_PARAM));
        return !sent.empty() && release->GetValueInterpreter()->GetCurrentValue() == sent.back().Word(0);
    })) << release->GetValueInterpreter()->GetCurrentValue();
    EXPECT_NE(release->GetValueInterpreter()->GetCurrentValue(), before);
    EXPECT_TRUE(Rig::Pump([&] { return graph->GetPaintCount() > paints; }));
    EXPECT_NE(graph->EnvelopePath(), envelope);

    // Another parameter's value does not repaint the graph.
    Rig::Quiet(300);
    const int settled = graph->GetPaintCount();
    RackSends(G::DIFFUSION_PARAM, 32800);
    EXPECT_TRUE(Rig::Holds(mPanel->GetWrapper(G::DIFFUSION_PARAM), 32800));
    Rig::Quiet(300);
    EXPECT_EQ(graph->GetPaintCount(), settled);
}

// The envelope at 355 x 95: after the predelay (2 ms a pixel) it rises
// over the attack to the top edge, holds, falls over the release, and its
// floor runs from x 5 to 344 two pixels deep at y 78.
TEST_F(GatedVerbPanelTest, TheEnvelopeFollowsTheFourTimes)
{
    using namespace GatedVerbPanelTestDetail;
    ASSERT_TRUE(Linked());
    Graph *graph = mPanel->GetGraph();
    ASSERT_EQ(graph->size(), QSize(355, 95));
    struct sCase
    {
        const char *mWhat;
        UWORD mPredelay, mAttack, mHold, mRelease;
        std::vector<QPoint> mCorners;
    };
    const std::vector<sCase> cases = {
        {"all zero: a spike one pixel right of the start",
         0x8000,
         0x8000,
         0x8000,
         0x8000,
         {{5, 78}, {6, 78}, {6, 0}, {6, 78}, {7, 78}, {344, 78}, {344, 79}, {5, 79}, {5, 78}}},
        {"80 ms predelay, 200 ms attack, 150 ms hold and release",
         0x8500,
         0x8C80,
         0x8960,
         0x8960,
         {{5, 78}, {45, 78}, {46, 78}, {146, 0}, {221, 0}, {296, 78}, {297, 78}, {344, 78}, {344, 79}, {5, 79}, {5, 78}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        const UWORD values[Graph::NUMBER_OF_HOLDERS] = {c.mPredelay, c.mAttack, c.mHold, c.mRelease};
        for (int which = 0; which < Graph::NUMBER_OF_HOLDERS; ++which)
        {
            RackSends(Graph::HOLDER_PARAMS[which], values[which]);
            ASSERT_TRUE(Rig::Holds(graph->GetWrapper(which), values[which])) << which;
        }
        EXPECT_EQ(Corners(graph->EnvelopePath()), c.mCorners);
        EXPECT_EQ(graph->EnvelopePath().fillRule(), Qt::WindingFill);
    }
    // The filled envelope is painted in its colour.
    const QImage picture = graph->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(100, 60)), QColor(210, 155, 215)) << "inside the rising edge";
    EXPECT_EQ(QColor(picture.pixel(300, 78)), QColor(210, 155, 215)) << "on the floor";
}

// On a touch screen of type 0 the FX screen's panel for unit 3 names its
// predelay and high cut controls, and the graph's, with "Pr".
TEST_F(GatedVerbPanelTest, OnTouchScreen0Unit3sControlsCarryPr)
{
    using namespace GatedVerbPanelTestDetail;
    static cControlData::cControlDataInternal record{nullptr, 0, 0, nullptr};
    auto host = std::make_unique<cFormBase>(cControlData(&record), nullptr);
    Rig::Unit(2)->SetFXUnitType(G::FX_UNIT_TYPE);
    std::unique_ptr<cFXControlUnitBase> panel(cFXForm::CreateFXControlUnit("FXForm", host.get(), Rig::Unit(2)));
    ASSERT_NE(qobject_cast<G *>(panel.get()), nullptr);
    for (const char *name : {"Pr FXForm Gated Verb 3 ParamControl 1", "Pr FXForm Gated Verb 3 ParamControl 9",
                             "Pr FXForm Gated Verb 3 ParamControl 1Graph", "Pr FXForm Gated Verb 3 ParamControl 5Graph"})
        EXPECT_TRUE(Rig::Exists(name)) << name;
    EXPECT_FALSE(Rig::Exists("Un FXForm Gated Verb 3 ParamControl 1"));
    panel.reset();
    EXPECT_FALSE(Rig::Exists("Pr FXForm Gated Verb 3 ParamControl 1"));
    EXPECT_FALSE(Rig::Exists("Pr FXForm Gated Verb 3 ParamControl 1Graph"));
}
