// The de-esser's front panel as the FX screens' factory makes it for the
// real FX unit 1 of the real rack model, offscreen at two scales, against
// stand-ins of the rack's FX managers, its monitor manager and its metering
// repeater: where each component sits, what its drivers are named, which
// parameter each control follows, how the link switch puts the linked
// rotaries in the right strip's place and how they follow the left strip,
// what a press on a frequency read-out does, the filter switch's own map,
// the two stepped output meters, and that a reset leaves the panel as it is.
#include "FXPanelRig.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/DeEsserControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace DeEsserPanelTestDetail
{
using Rig = cFXPanelRig;
using D = cDeEsserControlUnit;
namespace M = FXManagerProtocol;
// FX unit 1, counted from 0.
constexpr int UNIT = 0;
const std::string NAME = "Un FXForm De Esser 1 ";
constexpr UWORD LINKED = 0x8010;
constexpr UWORD UNLINKED = 0x8000;
constexpr cControlData::ControlFlags CONNECTABLE = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;
constexpr D::eStripControl STRIP[] = {D::REDUCTION, D::FREQUENCY, D::RESPONSE};

bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }

// A level as the repeater streams it: the gain word, then a peak byte.
std::vector<UBYTE> Level(short value) { return {UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; }

// A left-button drag on `widget` by `by` pixels.
void Drag(QWidget *widget, QPoint by)
{
    const QPoint from = widget->rect().center();
    const auto mouse = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + by, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

struct sPlace
{
    const char *mWhat;
    std::function<QWidget *(const D &)> mWidget;
    QRect mDesign;
    bool mShownAtStart;
};
std::vector<sPlace> Places()
{
    using P = const D &;
    return {
        {"source name", [](P p) -> QWidget * { return p.GetSourceName(); }, {336, 212, 119, 20}, true},
        {"library", [](P p) -> QWidget * { return p.GetLibraryScroller(); }, {336, 230, 119, 20}, true},
        {"left reduction", [](P p) -> QWidget * { return p.GetLeftRotary(D::REDUCTION); }, {46, 150, 112, 112}, true},
        {"left frequency", [](P p) -> QWidget * { return p.GetLeftRotary(D::FREQUENCY); }, {175, 33, 112, 112}, true},
        {"left response", [](P p) -> QWidget * { return p.GetLeftRotary(D::RESPONSE); }, {177, 150, 112, 112}, true},
        {"left read-out", [](P p) -> QWidget * { return p.GetLeftFrequencyDisplay(); }, {167, 50, 40, 24}, true},
        {"right reduction", [](P p) -> QWidget * { return p.GetRightRotary(D::REDUCTION); }, {511, 150, 112, 112},
         true},
        {"right frequency", [](P p) -> QWidget * { return p.GetRightRotary(D::FREQUENCY); }, {639, 33, 112, 112},
         true},
        {"right response", [](P p) -> QWidget * { return p.GetRightRotary(D::RESPONSE); }, {642, 150, 112, 112}, true},
        {"right read-out", [](P p) -> QWidget * { return p.GetRightFrequencyDisplay(); }, {631, 50, 40, 24}, true},
        {"linked reduction", [](P p) -> QWidget * { return p.GetLinkedRotary(D::REDUCTION); }, {511, 150, 112, 112},
         false},
        {"linked frequency", [](P p) -> QWidget * { return p.GetLinkedRotary(D::FREQUENCY); }, {639, 33, 112, 112},
         false},
        {"linked response", [](P p) -> QWidget * { return p.GetLinkedRotary(D::RESPONSE); }, {642, 150, 112, 112},
         false},
        {"linked read-out", [](P p) -> QWidget * { return p.GetLinkedFrequencyDisplay(); }, {631, 50, 40, 24}, false},
        {"link", [](P p) -> QWidget * { return p.GetLinkSwitch(); }, {352, 22, 95, 33}, true},
        {"filter type", [](P p) -> QWidget * { return p.GetFilterTypeSwitch(); }, {374, 129, 84, 53}, true},
        {"left listen", [](P p) -> QWidget * { return p.GetListenSwitch(D::LEFT_LISTEN); }, {80, 28, 47, 60}, true},
        {"right listen", [](P p) -> QWidget * { return p.GetListenSwitch(D::RIGHT_LISTEN); }, {544, 28, 47, 60},
         true},
        {"left meter", [](P p) -> QWidget * { return p.GetOutputMeter(0); }, {47, 125, 117, 13}, true},
        {"right meter", [](P p) -> QWidget * { return p.GetOutputMeter(1); }, {510, 125, 117, 13}, true},
    };
}

// The parameters with a control of their own, and the control.
struct sBound
{
    UBYTE mParameter;
    std::function<cUserControl *(const D &)> mControl;
};
std::vector<sBound> Bound()
{
    using P = const D &;
    return {{D::LEFT_REDUCTION_PARAM, [](P p) -> cUserControl * { return p.GetLeftRotary(D::REDUCTION); }},
            {D::LEFT_FREQUENCY_PARAM, [](P p) -> cUserControl * { return p.GetLeftRotary(D::FREQUENCY); }},
            {D::LEFT_RESPONSE_PARAM, [](P p) -> cUserControl * { return p.GetLeftRotary(D::RESPONSE); }},
            {D::RIGHT_REDUCTION_PARAM, [](P p) -> cUserControl * { return p.GetRightRotary(D::REDUCTION); }},
            {D::RIGHT_FREQUENCY_PARAM, [](P p) -> cUserControl * { return p.GetRightRotary(D::FREQUENCY); }},
            {D::RIIGHT_RESPONSE_PARAM, [](P p) -> cUserControl * { return p.GetRightRotary(D::RESPONSE); }},
            {D::LINK_PARAM, [](P p) -> cUserControl * { return p.GetLinkSwitch(); }},
            {D::FILTER_TYPE_PARAM, [](P p) -> cUserControl * { return p.GetFilterTypeSwitch(); }}};
}
} // namespace DeEsserPanelTestDetail

class DeEsserPanelTest : public testing::TestWithParam<double>
{
protected:
    using D = cDeEsserControlUnit;
    using Rig = cFXPanelRig;
    void SetUp() override
    {
        using namespace DeEsserPanelTestDetail;
        // Controls a surface control may take, so that hand-overs show.
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, CONNECTABLE);
        // The listen switches follow the monitor manager.
        mMonitor =
            mRig->AddStandIn(MonitorManagerProtocol::OBJECT_NAME, MonitorManagerProtocol::NUMBER_OF_PARAMETERS);
        ASSERT_TRUE(mRig->StandInsComplete());
        mBefore = Rig::Objects();
        Make();
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    void Make()
    {
        using namespace DeEsserPanelTestDetail;
        cTraceCollector traces;
        mPanel = mRig->Make<D>(D::FX_UNIT_TYPE, UNIT);
        ASSERT_NE(mPanel, nullptr) << "the factory made no de-esser panel for type 21";
        ASSERT_EQ(Rig::Unit(UNIT)->GetIFXDSPProgType(), IFX_DEESSER);
        mStateMapTraces = traces.Count(QStringLiteral("SetStateMapForParam"));
    }
    cProbe *Manager() const { return mRig->Manager(DeEsserPanelTestDetail::UNIT); }
    static UWORD Value(UBYTE parameter) { return UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter); }
    bool AllLinked() const
    {
        using namespace DeEsserPanelTestDetail;
        return cFXPanelRig::Linked([&] {
            for (const sBound &bound : Bound())
                if (Rig::Listeners(Manager(), Value(bound.mParameter)) != 1 ||
                    Rig::Listeners(Manager(), UWORD(FXManagerProtocol::P_FIRST_RANGE + bound.mParameter)) != 1)
                    return false;
            return true;
        });
    }
    bool RightStripShown() const
    {
        for (D::eStripControl c : DeEsserPanelTestDetail::STRIP)
            if (!mPanel->GetRightRotary(c)->isVisibleTo(mPanel) || mPanel->GetLinkedRotary(c)->isVisibleTo(mPanel))
                return false;
        return mPanel->GetRightFrequencyDisplay()->isVisibleTo(mPanel) &&
               !mPanel->GetLinkedFrequencyDisplay()->isVisibleTo(mPanel);
    }
    bool LinkedStripShown() const
    {
        for (D::eStripControl c : DeEsserPanelTestDetail::STRIP)
            if (mPanel->GetRightRotary(c)->isVisibleTo(mPanel) || !mPanel->GetLinkedRotary(c)->isVisibleTo(mPanel))
                return false;
        return !mPanel->GetRightFrequencyDisplay()->isVisibleTo(mPanel) &&
               mPanel->GetLinkedFrequencyDisplay()->isVisibleTo(mPanel);
    }
    // The rack turns the link on or off.
    void Link(UWORD value)
    {
        cFXPanelRig::Sends(Manager(), Value(D::LINK_PARAM), cFXPanelRig::Word(value));
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cProbe *mMonitor = nullptr; // owned by mRig
    std::set<std::string> mBefore;
    int mStateMapTraces = 0;
    D *mPanel = nullptr; // owned by mRig
};

TEST_P(DeEsserPanelTest, EveryComponentSitsAtItsScaledPlaceAndOnlyTheLinkedStripIsHidden)
{
    using namespace DeEsserPanelTestDetail;
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm De Esser:1"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXDeEsser")});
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
        EXPECT_EQ(widget->isVisibleTo(mPanel), place.mShownAtStart) << place.mWhat;
    }
    EXPECT_EQ(mPanel->GetLinkedRotary(D::REDUCTION)->objectName(), QStringLiteral("LeftLinkedReductionRotary"));
    EXPECT_EQ(mPanel->GetLinkedRotary(D::FREQUENCY)->objectName(), QStringLiteral("LeftLinkedFrequencyRotary"));
    EXPECT_EQ(mPanel->GetLinkedRotary(D::RESPONSE)->objectName(), QStringLiteral("LeftLinkedResponseRotary"));
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    EXPECT_TRUE(SameStyle(mPanel->GetSourceName()->GetFontStyle(), fonts->GetStyle(47)));
    EXPECT_EQ(mPanel->GetSourceName()->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_TRUE(SameStyle(mPanel->GetLibraryScroller()->GetTextDisplay()->GetFontStyle(), fonts->GetStyle(49)));
}

// Each driver carries the unit's number and the touch screen's prefix; all
// of them go with the panel, and nothing else is left behind.
TEST_P(DeEsserPanelTest, DriversAreNamedForUnit1AndGoWithThePanel)
{
    using namespace DeEsserPanelTestDetail;
    std::vector<std::string> names;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 10})
        names.push_back(NAME + "ParamControl " + std::to_string(n));
    for (const char *rest : {"Listen Switch 14", "Listen Switch 15", "Output Meter 1", "Output Meter 3"})
        names.push_back(NAME + rest);
    names.push_back("Un FXForm De Esser Library Driver 1");
    for (const std::string &name : names)
        EXPECT_TRUE(Rig::Exists(name)) << name;
    for (int n : {8, 9, 11})
        EXPECT_FALSE(Rig::Exists(NAME + "ParamControl " + std::to_string(n))) << n;
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
    EXPECT_EQ(Rig::Objects(), mBefore);
}

// Every bound control follows its own parameter on unit 1's manager with
// that parameter's range and an absolute driver; a value from the rack
// moves its control alone. The read-outs show the frequency values.
TEST_P(DeEsserPanelTest, EachControlFollowsItsOwnParameterAndTheReadOutsTheFrequencies)
{
    using namespace DeEsserPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    for (UBYTE unbound : {7, 8, 10})
        EXPECT_EQ(Rig::Listeners(Manager(), Value(unbound)), 0) << int(unbound);
    EXPECT_EQ(Rig::Listeners(mRig->Manager(1), Value(0)), 0);
    for (const sBound &bound : Bound())
    {
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_DEESSER, bound.mParameter);
        cUserControlDriverWrapper *wrapper = mPanel->GetWrapper(bound.mParameter);
        ASSERT_NE(wrapper, nullptr) << int(bound.mParameter);
        EXPECT_EQ(Rig::WrapperOf(bound.mControl(*mPanel)), wrapper) << int(bound.mParameter);
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR) << int(bound.mParameter);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), type.mMin) << int(bound.mParameter);
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), type.mMax) << int(bound.mParameter);
        EXPECT_FALSE(bound.mControl(*mPanel)->IsExternalControlSuspended()) << int(bound.mParameter);
    }
    // Largest first for each, so that every other control still stands at 0.
    for (const sBound &bound : Bound())
    {
        if (bound.mParameter == D::LINK_PARAM)
            continue; // its own case below
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(IFX_DEESSER, bound.mParameter);
        Rig::Sends(Manager(), Value(bound.mParameter), Rig::Word(type.mMax));
        EXPECT_TRUE(Rig::Pump([&] { return bound.mControl(*mPanel)->GetPosition() == 1.0f; }))
            << int(bound.mParameter);
    }
    EXPECT_EQ(mPanel->GetLinkSwitch()->GetPosition(), 0.0f);
    // Each read-out shows its own side's frequency.
    const sIFXParameterType frequency = cFXProgramDefine::GetParameterType(IFX_DEESSER, D::LEFT_FREQUENCY_PARAM);
    Rig::Sends(Manager(), Value(D::LEFT_FREQUENCY_PARAM), Rig::Word(frequency.mMin));
    const auto text = [](cTwinTextWidget *display) {
        return display->GetValueTextDisplay()->GetText() + display->GetUnitsTextDisplay()->GetText();
    };
    ASSERT_TRUE(Rig::Pump(
        [&] { return text(mPanel->GetLeftFrequencyDisplay()) != text(mPanel->GetRightFrequencyDisplay()); }));
    EXPECT_FALSE(mPanel->GetLeftFrequencyDisplay()->GetValueTextDisplay()->GetText().isEmpty());
    EXPECT_EQ(text(mPanel->GetLinkedFrequencyDisplay()), text(mPanel->GetLeftFrequencyDisplay()));
}

// Link on: the right strip goes and lets go of any surface control, and
// the linked rotaries stand where the left ones stand; link off: the right
// strip shows its own values again. Nothing of this before the switch's
// first change.
TEST_P(DeEsserPanelTest, TheLinkSwitchSwapsTheRightStripForTheLinkedOne)
{
    using namespace DeEsserPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Rig::Sends(Manager(), Value(D::LEFT_REDUCTION_PARAM), Rig::Word(0x8140));
    Rig::Sends(Manager(), Value(D::RIGHT_REDUCTION_PARAM), Rig::Word(0x8280));
    ASSERT_TRUE(Rig::Pump([&] {
        return mPanel->GetLeftRotary(D::REDUCTION)->GetPosition() == 0.5f &&
               mPanel->GetRightRotary(D::REDUCTION)->GetPosition() == 1.0f;
    }));
    // The same state again is no change.
    Link(UNLINKED);
    Rig::Quiet(200);
    EXPECT_TRUE(RightStripShown());

    std::vector<std::unique_ptr<QSignalSpy>> released;
    for (D::eStripControl c : STRIP)
        released.push_back(
            std::make_unique<QSignalSpy>(mPanel->GetRightRotary(c), &cUserControl::DisconnectionRequested));
    Link(LINKED);
    ASSERT_TRUE(Rig::Pump([&] { return LinkedStripShown(); }));
    for (size_t n = 0; n < released.size(); ++n)
        EXPECT_EQ(released[n]->count(), 1) << n;
    EXPECT_EQ(mPanel->GetLinkedRotary(D::REDUCTION)->GetPosition(), 0.5f);

    Link(UNLINKED);
    ASSERT_TRUE(Rig::Pump([&] { return RightStripShown(); }));
    EXPECT_EQ(mPanel->GetRightRotary(D::REDUCTION)->GetPosition(), 1.0f);
    for (size_t n = 0; n < released.size(); ++n)
        EXPECT_EQ(released[n]->count(), 1) << "released again on unlinking: " << n;
}

// While linked, a turn of the left reduction moves the linked one at once,
// and only parameter 0 hears of it; a turn of a linked rotary turns its
// left twin, so again only the left parameter changes.
TEST_P(DeEsserPanelTest, TurningEitherTwinMovesBothAndOnlyTheLeftParameter)
{
    using namespace DeEsserPanelTestDetail;
    // Touches reach the linked rotaries only where no surface control
    // takes the controls.
    mRig->NewHost({});
    Make();
    ASSERT_TRUE(AllLinked());
    Link(LINKED);
    ASSERT_TRUE(Rig::Pump([&] { return LinkedStripShown(); }));
    Rig::Quiet(200);
    Manager()->Clear();

    cRotaryValueWidget *left = mPanel->GetLeftRotary(D::REDUCTION);
    cRotaryValueWidget *linked = mPanel->GetLinkedRotary(D::REDUCTION);
    Drag(left, QPoint(60, 0));
    ASSERT_GT(left->GetPosition(), 0.0f);
    EXPECT_EQ(linked->GetPosition(), left->GetPosition()) << "the linked rotary lags";
    EXPECT_TRUE(Rig::Pump([&] { return !Manager()->ReceivedWithMethod(Value(D::LEFT_REDUCTION_PARAM)).empty(); }));

    cRotaryValueWidget *leftResponse = mPanel->GetLeftRotary(D::RESPONSE);
    Drag(mPanel->GetLinkedRotary(D::RESPONSE), QPoint(60, 0));
    ASSERT_GT(mPanel->GetLinkedRotary(D::RESPONSE)->GetPosition(), 0.0f);
    EXPECT_EQ(leftResponse->GetPosition(), mPanel->GetLinkedRotary(D::RESPONSE)->GetPosition());
    EXPECT_TRUE(Rig::Pump([&] { return !Manager()->ReceivedWithMethod(Value(D::LEFT_RESPONSE_PARAM)).empty(); }));
    Rig::Quiet(200);
    for (UBYTE right : {D::RIGHT_REDUCTION_PARAM, D::RIGHT_FREQUENCY_PARAM, D::RIIGHT_RESPONSE_PARAM})
        EXPECT_TRUE(Manager()->ReceivedWithMethod(Value(right)).empty())
            << "the panel changed parameter " << int(right);
}

// Each twin only reports a move, so one turn gives one report each way and
// the pair is at rest; the same position (or no position at all on a
// rotary at 0) reports nothing.
TEST_P(DeEsserPanelTest, OneTurnGivesOneReportEachWay)
{
    using namespace DeEsserPanelTestDetail;
    cRotaryValueWidget *left = mPanel->GetLeftRotary(D::FREQUENCY);
    cRotaryValueWidget *linked = mPanel->GetLinkedRotary(D::FREQUENCY);
    QSignalSpy fromLeft(left, &cRotaryValueWidget::PositionUpdated);
    QSignalSpy fromLinked(linked, &cRotaryValueWidget::PositionUpdated);
    left->UpdateToPosSlot(0.25f);
    EXPECT_EQ(fromLeft.count(), 1);
    EXPECT_EQ(fromLinked.count(), 1);
    EXPECT_EQ(linked->GetPosition(), 0.25f);
    linked->UpdateToPosSlot(0.75f);
    EXPECT_EQ(fromLeft.count(), 2);
    EXPECT_EQ(fromLinked.count(), 2);
    EXPECT_EQ(left->GetPosition(), 0.75f);
    left->UpdateToPosSlot(0.75f);
    EXPECT_EQ(fromLeft.count(), 2);
    EXPECT_EQ(fromLinked.count(), 2);

    cRotaryValueWidget *response = mPanel->GetLeftRotary(D::RESPONSE);
    ASSERT_EQ(response->GetPosition(), 0.0f);
    QSignalSpy fromResponse(response, &cRotaryValueWidget::PositionUpdated);
    response->UpdateToPosSlot(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(fromResponse.count(), 0);
}

// The rack's left value, arriving on the dispatch thread, reaches the
// linked twin on the GUI thread and the pair comes to rest there.
TEST_P(DeEsserPanelTest, ARackValueOfTheLeftStripMovesItsLinkedTwin)
{
    using namespace DeEsserPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Rig::Sends(Manager(), Value(D::LEFT_RESPONSE_PARAM), Rig::Word(0x8010 + 0x90));
    EXPECT_TRUE(Rig::Pump([&] {
        const float left = mPanel->GetLeftRotary(D::RESPONSE)->GetPosition();
        return left > 0.0f && mPanel->GetLinkedRotary(D::RESPONSE)->GetPosition() == left;
    }));
    Manager()->Clear();
    Rig::Quiet(300);
    EXPECT_TRUE(Manager()->ReceivedWithMethod(Value(D::LEFT_RESPONSE_PARAM)).empty())
        << "the twins sent the rack's own value back";
}

// Two rack values in quick succession, as a driver sets them on the
// dispatch thread before the GUI thread comes round: the left rotary
// never falls back to the first, and its twin ends on the second.
TEST_P(DeEsserPanelTest, TwoQuickValuesNeverTurnTheLeftRotaryBack)
{
    using namespace DeEsserPanelTestDetail;
    cRotaryValueWidget *left = mPanel->GetLeftRotary(D::REDUCTION);
    cRotaryValueWidget *linked = mPanel->GetLinkedRotary(D::REDUCTION);
    QSignalSpy moves(left, &cRotaryValueWidget::PositionUpdated);
    std::thread dispatch([left] {
        cSyscallPollLocker lock;
        left->UpdateToPos(0.25f);
        left->UpdateToPos(0.75f);
    });
    dispatch.join();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return linked->GetPosition() == 0.75f; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(left->GetPosition(), 0.75f);
    std::vector<float> positions;
    for (const QList<QVariant> &move : moves)
        positions.push_back(move.at(0).toFloat());
    EXPECT_EQ(positions, (std::vector<float>{0.25f, 0.75f})) << "the twin turned the left rotary back";
}

// A press on a read-out asks for its rotary's surface control; the linked
// read-out asks through its rotary for the left twin's.
TEST_P(DeEsserPanelTest, APressOnAReadOutTogglesItsRotarysSurfaceControl)
{
    using namespace DeEsserPanelTestDetail;
    struct sCase
    {
        const char *mWhat;
        cTwinTextWidget *mDisplay;
        cUserControl *mAsks;
    };
    const sCase cases[] = {
        {"left", mPanel->GetLeftFrequencyDisplay(), mPanel->GetLeftRotary(D::FREQUENCY)},
        {"right", mPanel->GetRightFrequencyDisplay(), mPanel->GetRightRotary(D::FREQUENCY)},
        {"linked", mPanel->GetLinkedFrequencyDisplay(), mPanel->GetLeftRotary(D::FREQUENCY)},
    };
    ASSERT_TRUE(AllLinked());
    Link(LINKED);
    ASSERT_TRUE(Rig::Pump([&] { return LinkedStripShown(); }));
    mPanel->GetRightFrequencyDisplay()->show();
    for (const sCase &c : cases)
    {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        std::vector<cUserControl *> rotaries;
        for (D::eStripControl s : STRIP)
            for (cUserControl *r : {static_cast<cUserControl *>(mPanel->GetLeftRotary(s)),
                                    static_cast<cUserControl *>(mPanel->GetRightRotary(s))})
            {
                rotaries.push_back(r);
                spies.push_back(std::make_unique<QSignalSpy>(r, &cUserControl::ToggleConnection));
            }
        QTest::mouseClick(c.mDisplay, Qt::LeftButton, Qt::NoModifier, c.mDisplay->rect().center());
        for (size_t n = 0; n < rotaries.size(); ++n)
            EXPECT_EQ(spies[n]->count(), rotaries[n] == c.mAsks ? 1 : 0) << c.mWhat << " " << n;
    }
}

// Where surface controls take the controls the linked rotaries are only
// ever moved by their twins; elsewhere a touch turns them.
TEST_P(DeEsserPanelTest, TheLinkedRotariesTakeNoTouchWhereSurfaceControlsTakeTheControls)
{
    using namespace DeEsserPanelTestDetail;
    for (D::eStripControl c : STRIP)
    {
        EXPECT_TRUE(mPanel->GetLinkedRotary(c)->IsMouseControlSuspended()) << c;
        EXPECT_FALSE(mPanel->GetLeftRotary(c)->IsMouseControlSuspended()) << c;
    }
    ASSERT_TRUE(AllLinked());
    Link(LINKED);
    ASSERT_TRUE(Rig::Pump([&] { return LinkedStripShown(); }));
    Drag(mPanel->GetLinkedRotary(D::REDUCTION), QPoint(60, 0));
    EXPECT_EQ(mPanel->GetLinkedRotary(D::REDUCTION)->GetPosition(), 0.0f);
    EXPECT_EQ(mPanel->GetLeftRotary(D::REDUCTION)->GetPosition(), 0.0f);

    mRig->NewHost({});
    Make();
    for (D::eStripControl c : STRIP)
        EXPECT_FALSE(mPanel->GetLinkedRotary(c)->IsMouseControlSuspended()) << c;
}

// The filter type is no offset parameter: its switch keeps its own even
// map of three states, without a word of complaint, and steps 0, 1, 2.
TEST_P(DeEsserPanelTest, TheFilterTypeSwitchKeepsItsOwnMap)
{
    using namespace DeEsserPanelTestDetail;
    EXPECT_EQ(mStateMapTraces, 0);
    cUserControlSwitch *filter = mPanel->GetFilterTypeSwitch();
    ASSERT_EQ(filter->GetNumberOfStateMapStates(), 3u);
    EXPECT_FLOAT_EQ(filter->GetStatePosition(1), 0.5f);
    EXPECT_FLOAT_EQ(filter->GetStatePosition(2), 1.0f);
    cUserControlSwitch *link = mPanel->GetLinkSwitch();
    ASSERT_EQ(link->GetNumberOfStateMapStates(), 2u);
    EXPECT_FLOAT_EQ(link->GetStatePosition(1), 1.0f);

    ASSERT_TRUE(AllLinked());
    const UWORD p = Value(D::FILTER_TYPE_PARAM);
    for (UWORD expected : {1, 2, 0})
    {
        QTest::mouseClick(filter, Qt::LeftButton, Qt::NoModifier, filter->rect().center());
        EXPECT_TRUE(Rig::Got(Manager(), p, expected)) << expected;
    }
    for (UBYTE state : {2, 1})
    {
        Rig::Sends(Manager(), p, Rig::Word(state));
        EXPECT_TRUE(Rig::Pump([&] { return filter->GetCurrentState() == state; })) << int(state);
    }
}

// Nine steps over -38 to -18 dB, laid along the meter, each meter on its
// own side's point of unit 1.
TEST_P(DeEsserPanelTest, TheOutputMetersStepAlongTheirOwnPoints)
{
    using namespace DeEsserPanelTestDetail;
    const SLONG types[] = {D::LEFT_OUTPUT_METER_TYPE, D::RIGHT_OUTPUT_METER_TYPE};
    for (int side = 0; side < 2; ++side)
    {
        cMeterWidget *meter = mPanel->GetOutputMeter(side);
        cMeterWidgetDriverWrapper *driver = mPanel->GetOutputMeterDriver(side);
        ASSERT_NE(driver, nullptr) << side;
        EXPECT_EQ(driver->parent(), meter) << side;
        EXPECT_EQ(driver->GetAttackStep(), 32767) << side;
        EXPECT_EQ(driver->GetDecayStep(), -384) << side;
        EXPECT_EQ(meter->GetMinGain(), -9984) << side;
        EXPECT_EQ(meter->GetMaxGain(), -4352) << side;
        EXPECT_EQ(meter->GetStyle(), cMeterWidget::GR_METER_NO_BORDER) << side;
        EXPECT_EQ(meter->GetBasicMeter()->GetAlignment(), cBasicMeterWidget::HORIZONTAL) << side;
        EXPECT_EQ(meter->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << side;
        const UWORD point = cMeteringUtility::GetParamPoint(types[side], UBYTE(UNIT));
        ASSERT_NE(point, 0) << side;
        EXPECT_TRUE(Rig::Pump([&] { return Rig::Listeners(mRig->Repeater(), point) == 1; })) << side;
    }
    // A level between the fourth and fifth steps lights fewer than the top
    // one does, and the other side's meter stays where it was.
    cMeterWidget *left = mPanel->GetOutputMeter(0);
    cMeterWidget *right = mPanel->GetOutputMeter(1);
    const UWORD point = cMeteringUtility::GetParamPoint(D::LEFT_OUTPUT_METER_TYPE, UBYTE(UNIT));
    const int rightRest = right->GetBasicMeter()->GetLevel();
    // The listeners are linked, so each level sent is heard. A rising level
    // shows at once; a falling one drops the driver's decay step a level,
    // as the rack's frames come: it is sent as that many frames.
    const int decay = -mPanel->GetOutputMeterDriver(0)->GetDecayStep();
    ASSERT_GT(decay, 0);
    const auto frames = [&](short from, short to) {
        const int count = to >= from ? 1 : (from - to + decay - 1) / decay;
        for (int frame = 0; frame < count; ++frame)
            Rig::Sends(mRig->Repeater(), point, Level(to));
    };
    int middle = 0;
    frames(-6400, -6400);
    ASSERT_TRUE(Rig::Pump([&] {
        middle = left->GetBasicMeter()->GetLevel();
        return middle > 0;
    }));
    frames(-6400, -4400);
    EXPECT_TRUE(Rig::Pump([&] { return left->GetBasicMeter()->GetLevel() > middle; })) << middle;
    frames(-4400, -9800);
    EXPECT_TRUE(Rig::Pump([&] { return left->GetBasicMeter()->GetLevel() < middle; })) << middle;
    EXPECT_EQ(right->GetBasicMeter()->GetLevel(), rightRest);
}

// The program is the same for every library entry: a reset leaves the
// link, the maps and the drivers as they were.
TEST_P(DeEsserPanelTest, AResetChangesNothing)
{
    using namespace DeEsserPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    Link(LINKED);
    ASSERT_TRUE(Rig::Pump([&] { return LinkedStripShown(); }));
    const std::set<std::string> objects = Rig::Objects();
    Manager()->Clear();
    cTraceCollector traces;
    mPanel->ResetControlUnit();
    Rig::Quiet();
    EXPECT_TRUE(LinkedStripShown());
    EXPECT_EQ(mPanel->GetFilterTypeSwitch()->GetNumberOfStateMapStates(), 3u);
    EXPECT_FLOAT_EQ(mPanel->GetFilterTypeSwitch()->GetStatePosition(1), 0.5f);
    EXPECT_EQ(traces.Count(QStringLiteral("SetStateMapForParam")), 0);
    EXPECT_EQ(Rig::Objects(), objects);
    EXPECT_TRUE(Manager()->Received().empty()) << "a reset sent something to the rack";
}

INSTANTIATE_TEST_SUITE_P(Scales, DeEsserPanelTest, testing::Values(1.0, 1.25));
