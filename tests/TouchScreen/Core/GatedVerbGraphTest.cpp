// The gated reverb's envelope graph on the panel the FX screens' factory
// makes for FX unit 3, offscreen at factor 1, against a stand-in of
// "FX Manager 03": its hidden holders' look and links, which parameters
// repaint it, and what a grab shows: the envelope, the floor, the scale's
// ticks and labels, and the "MAX" warning once attack, hold and release
// reach 500 ms; a raw value below the zero time draws as none; after a
// resize every position follows the new size.
#include "FXPanelRig.h"

#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbGraphWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>

#include <memory>
#include <string>
#include <vector>

namespace GatedVerbGraphTestDetail
{
using Rig = cFXPanelRig;
using G = cGatedVerbControlUnit;
using Graph = cGatedVerbGraphWidget;
namespace M = FXManagerProtocol;

constexpr int UNIT = 2; // FX unit 3
const QColor ENVELOPE(210, 155, 215);

struct sTimes
{
    UWORD mPredelay, mAttack, mHold, mRelease;
};

// How many pixels of `picture` within `area` are `colour`, or any but
// `colour` when `other`.
int Count(const QImage &picture, const QRect &area, const QColor &colour, bool other = false)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (picture.pixelColor(x, y) == colour) != other ? 1 : 0;
    return count;
}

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

// Where the envelope starts to rise: the corner before the first at the top.
QPoint AttackFoot(const QPainterPath &path)
{
    const std::vector<QPoint> corners = Corners(path);
    for (size_t i = 1; i < corners.size(); ++i)
        if (corners[i].y() == 0)
            return corners[i - 1];
    return QPoint(-1, -1);
}

// Pixels of the exclamation mark's colour, with any share of it over the
// envelope's: only it draws so much bluer than red.
int Exclamation(const QImage &picture, const QRect &area)
{
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            const QColor seen = picture.pixelColor(x, y);
            count += seen.blue() - seen.red() >= 35 ? 1 : 0;
        }
    return count;
}
} // namespace GatedVerbGraphTestDetail

class GatedVerbGraphTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace GatedVerbGraphTestDetail;
        mRig = std::make_unique<cFXPanelRig>(1.0);
        ASSERT_TRUE(mRig->StandInsComplete());
        mManager = mRig->Manager(UNIT);
        ASSERT_NE(mManager, nullptr);
        ASSERT_STREQ(mManager->GetName(), "FX Manager 03");
        mPanel = mRig->Make<G>(G::FX_UNIT_TYPE, UNIT);
        ASSERT_NE(mPanel, nullptr);
        mGraph = mPanel->GetGraph();
        ASSERT_NE(mGraph, nullptr);
        ASSERT_EQ(mGraph->size(), QSize(355, 95));
        // The panel's own control and the graph's holder on each of the four.
        ASSERT_TRUE(Rig::Pump([&] {
            for (UBYTE n : Graph::HOLDER_PARAMS)
                if (Rig::Listeners(mManager, UWORD(M::P_FIRST_VALUE + n)) != 2 ||
                    Rig::Listeners(mManager, UWORD(M::P_FIRST_RANGE + n)) != 2)
                    return false;
            return true;
        }));
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mGraph = nullptr;
        mRig.reset();
    }
    // The rack sends the four times; each arrives at the graph's holder.
    void SetTimes(const GatedVerbGraphTestDetail::sTimes &times)
    {
        using namespace GatedVerbGraphTestDetail;
        const UWORD values[Graph::NUMBER_OF_HOLDERS] = {times.mPredelay, times.mAttack, times.mHold, times.mRelease};
        for (int which = 0; which < Graph::NUMBER_OF_HOLDERS; ++which)
        {
            Rig::Sends(mManager, UWORD(M::P_FIRST_VALUE + Graph::HOLDER_PARAMS[which]), Rig::Word(values[which]));
            ASSERT_TRUE(Rig::Holds(mGraph->GetWrapper(which), values[which])) << which;
        }
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cProbe *mManager = nullptr;         // owned by mRig
    cGatedVerbControlUnit *mPanel = nullptr; // owned by mRig
    cGatedVerbGraphWidget *mGraph = nullptr; // owned by mPanel
};

// Hidden value boxes in FX font style 31 under names of their own; what the
// rack sends on a holder's parameter reaches the holder of that name.
TEST_F(GatedVerbGraphTest, TheHoldersAreHiddenValueBoxesNamedAfterTheGraph)
{
    using namespace GatedVerbGraphTestDetail;
    const sFontStyle &style = cFXGUIFontManager::Instance()->GetStyle(31);
    for (int which = 0; which < Graph::NUMBER_OF_HOLDERS; ++which)
    {
        SCOPED_TRACE(which);
        cValueWidget *holder = mGraph->GetHolder(which);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->isHidden());
        EXPECT_EQ(holder->GetDisplayStyle(), cValueWidgetBase::VALUE_BOX);
        ASSERT_NE(holder->GetTextDisplay(), nullptr);
        EXPECT_EQ(holder->GetTextDisplay()->GetFontStyle().mFont, style.mFont);
        EXPECT_EQ(holder->GetTextDisplay()->GetFontStyle().mColour, style.mColour);
        EXPECT_EQ(int(mGraph->GetWrapper(which)->GetType()), 1) << "absolute";
        const std::string name =
            "Un FXForm Gated Verb 3 ParamControl " + std::to_string(Graph::HOLDER_PARAMS[which] + 1) + "Graph";
        EXPECT_TRUE(Rig::Exists(name)) << name;
    }
    EXPECT_FALSE(Rig::Exists("Un FXForm Gated Verb 3 ParamControl 2Graph"));
    SetTimes({0x8100, 0x8200, 0x8300, 0x8950});
    EXPECT_EQ(mGraph->GetWrapper(Graph::RELEASE_HOLDER)->GetValueInterpreter()->GetCurrentValue(), 0x8950);
}

// A value of any of the four repaints the graph; the other five do not.
TEST_F(GatedVerbGraphTest, EachOfTheFourTimesRepaintsTheGraphAndNothingElseDoes)
{
    using namespace GatedVerbGraphTestDetail;
    Rig::Quiet(200);
    UWORD value = 0x8400;
    for (UBYTE n : Graph::HOLDER_PARAMS)
    {
        SCOPED_TRACE(int(n));
        const int paints = mGraph->GetPaintCount();
        Rig::Sends(mManager, UWORD(M::P_FIRST_VALUE + n), Rig::Word(value));
        value = UWORD(value + 0x100);
        EXPECT_TRUE(Rig::Pump([&] { return mGraph->GetPaintCount() > paints; }));
    }
    Rig::Quiet(300);
    const int settled = mGraph->GetPaintCount();
    for (UBYTE n : {G::REF_PATTERN_PARAM, G::WIDTH_PARAM, G::DIFFUSION_PARAM, G::LF_CUT_PARAM, G::HF_CUT_PARAM})
        Rig::Sends(mManager, UWORD(M::P_FIRST_VALUE + n), Rig::Word(0x8010));
    EXPECT_TRUE(Rig::Holds(mPanel->GetWrapper(G::HF_CUT_PARAM), 0x8010));
    Rig::Quiet(300);
    EXPECT_EQ(mGraph->GetPaintCount(), settled);
}

// The warning sits 251 units right of the attack's start and shows once
// attack, hold and release reach 500 ms together.
TEST_F(GatedVerbGraphTest, TheMaxWarningShowsFrom500msAndMovesWithThePredelay)
{
    using namespace GatedVerbGraphTestDetail;
    struct sCase
    {
        const char *mWhat;
        sTimes mTimes;
        bool mWarning;
        int mAttackStart;
    };
    const std::vector<sCase> cases = {
        {"all zero", {0x8000, 0x8000, 0x8000, 0x8000}, false, 6},
        {"200 + 150 + 150 ms", {0x8500, 0x8C80, 0x8960, 0x8960}, true, 46},
        {"200 + 150 + 149 ms", {0x8500, 0x8C80, 0x8960, 0x8950}, false, 46},
        {"500 ms of hold alone, no predelay", {0x8000, 0x8000, 0x9F40, 0x8000}, true, 6},
        {"the longest of all", {0x8AA0, 0x9F40, 0x9F40, 0x9F40}, true, 91},
    };
    // The warning's own area at the attack start of 46; the exclamation's
    // colour is nowhere else.
    const QRect warning(297, 8, 14, 61);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        SetTimes(c.mTimes);
        EXPECT_EQ(mGraph->IsWarningShown(), c.mWarning);
        EXPECT_EQ(mGraph->GetWarningX(), c.mAttackStart + 251);
        EXPECT_EQ(AttackFoot(mGraph->EnvelopePath()), QPoint(c.mAttackStart, 78));
        const QImage picture = mGraph->grab().toImage();
        const QRect at = warning.translated(c.mAttackStart - 46, 0);
        if (c.mWarning)
        {
            EXPECT_EQ(picture.pixelColor(at.left() + 2, 65), ENVELOPE) << "inside the triangle";
            EXPECT_EQ(picture.pixelColor(at.left() + 10, 65), ENVELOPE) << "inside the triangle";
            EXPECT_GT(Count(picture, QRect(at.left(), 8, 14, 44).intersected(picture.rect()), ENVELOPE), 0)
                << "the letters";
            EXPECT_GT(Exclamation(picture, at), 0) << "the exclamation mark";
        }
        else
        {
            EXPECT_EQ(Exclamation(picture, picture.rect()), 0);
            if (c.mAttackStart == 46)
                EXPECT_EQ(Count(picture, at, ENVELOPE), 0) << "no letters and no triangle";
        }
    }
    // The spike of all zero: up the column one pixel right of the start.
    SetTimes({0x8000, 0x8000, 0x8000, 0x8000});
    const QImage spike = mGraph->grab().toImage();
    EXPECT_NE(spike.pixelColor(6, 40), spike.pixelColor(12, 40));
    EXPECT_EQ(spike.pixelColor(12, 40), spike.pixelColor(200, 40)) << "nothing beside the spike";
}

// A peer may send less than the zero time: the envelope draws it as none.
TEST_F(GatedVerbGraphTest, ATimeBelowZeroDrawsAsNone)
{
    using namespace GatedVerbGraphTestDetail;
    SetTimes({0x8000, 0x8000, 0x8000, 0x8000});
    const std::vector<QPoint> none = Corners(mGraph->EnvelopePath());
    // Ranges that let the values through to the graph.
    for (UBYTE n : Graph::HOLDER_PARAMS)
        Rig::Sends(mManager, UWORD(M::P_FIRST_RANGE + n), {0x00, 0x00, 0x9F, 0x40, 0x00});
    ASSERT_TRUE(Rig::Pump([&] {
        for (int which = 0; which < Graph::NUMBER_OF_HOLDERS; ++which)
            if (mGraph->GetWrapper(which)->GetControllerRangeLower() != 0)
                return false;
        return true;
    }));
    SetTimes({0x7000, 0x0000, 0x8000, 0x7FFF});
    EXPECT_EQ(Corners(mGraph->EnvelopePath()), none);
    EXPECT_FALSE(mGraph->IsWarningShown());
    for (const QPoint &corner : Corners(mGraph->EnvelopePath()))
        EXPECT_GE(corner.x(), mGraph->GetLeft());
}

// The floor, the five ticks below it and the five labels under them.
TEST_F(GatedVerbGraphTest, TheScaleHasItsTicksAndLabelsAtTheirPlaces)
{
    using namespace GatedVerbGraphTestDetail;
    SetTimes({0x8000, 0x8000, 0x8000, 0x8000});
    EXPECT_EQ(mGraph->GetLeft(), 5);
    EXPECT_EQ(mGraph->GetRight(), 344);
    EXPECT_EQ(mGraph->GetBase(), 78);
    EXPECT_EQ(mGraph->GetTickTop(), 80);
    EXPECT_EQ(mGraph->GetTickBottom(), 81);
    EXPECT_EQ(mGraph->GetLabelLine(), 93);
    const QImage picture = mGraph->grab().toImage();
    const QColor background = picture.pixelColor(40, 81);
    EXPECT_NE(background, ENVELOPE);
    EXPECT_EQ(picture.pixelColor(300, 78), ENVELOPE) << "the floor";
    for (int tick : {6, 81, 156, 231, 306})
    {
        SCOPED_TRACE(tick);
        // The row above the labels' tops.
        EXPECT_GT(Count(picture, QRect(tick - 1, 80, 2, 1), background, true), 0);
        EXPECT_EQ(Count(picture, QRect(tick + 3, 80, 30, 1), background, true), 0) << "none until the next";
    }
    for (int label : {3, 71, 146, 221, 296})
        EXPECT_GT(Count(picture, QRect(label, 83, 22, 11), background, true), 0) << label;
    for (const QRect &gap : {QRect(20, 83, 45, 11), QRect(100, 83, 40, 11), QRect(330, 83, 25, 11)})
        EXPECT_EQ(Count(picture, gap, background, true), 0) << gap.x();
}

// At twice the size every layout field is there before the repaint.
TEST_F(GatedVerbGraphTest, AResizeRecomputesTheLayoutBeforeItRepaints)
{
    using namespace GatedVerbGraphTestDetail;
    SetTimes({0x8500, 0x8C80, 0x8960, 0x8960});
    Rig::Quiet(200);
    const int paints = mGraph->GetPaintCount();
    mGraph->resize(710, 190);
    EXPECT_EQ(mGraph->GetLeft(), 10);
    EXPECT_EQ(mGraph->GetRight(), 688);
    EXPECT_EQ(mGraph->GetBase(), 156);
    EXPECT_EQ(mGraph->GetTickTop(), 158);
    EXPECT_EQ(mGraph->GetTickBottom(), 161);
    EXPECT_EQ(mGraph->GetLabelLine(), 186);
    EXPECT_EQ(mGraph->GetWarningX(), 593);
    EXPECT_EQ(Corners(mGraph->EnvelopePath()),
              (std::vector<QPoint>{{10, 156},
                                   {90, 156},
                                   {91, 156},
                                   {291, 0},
                                   {441, 0},
                                   {591, 156},
                                   {592, 156},
                                   {688, 156},
                                   {688, 157},
                                   {10, 157},
                                   {10, 156}}));
    EXPECT_TRUE(Rig::Pump([&] { return mGraph->GetPaintCount() > paints; }));
    const QImage picture = mGraph->grab().toImage();
    EXPECT_EQ(picture.pixelColor(600, 156), ENVELOPE) << "the floor";
    EXPECT_EQ(picture.pixelColor(593 + 4, 131), ENVELOPE) << "inside the triangle";
    EXPECT_GT(GatedVerbGraphTestDetail::Exclamation(picture, QRect(593, 106, 25, 30)), 0);
}
