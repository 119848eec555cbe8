// Link and relative editing on the three- and four-band multiband
// compressor panels as the FX screens' factory makes them for the real FX
// unit 1, against stand-ins of the rack's FX managers: once on a host whose
// controls a surface control may take, with a recording external-controller
// manager, and once on a host without, dragging the band controls with the
// mouse. What the buttons do to the mode and the controls, what a press on
// a band control hands to the group control, what the group control's
// changes post to the bands, and what happens when the surface control
// leaves.
#include "FXPanelRig.h"

#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorThreeControlUnit.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MultiBCompGroupEditingTestDetail
{
using Rig = cFXPanelRig;
using B = cMultiBCompressorControlUnitBase;
namespace M = FXManagerProtocol;

// Attaches as the base does (with no surface control named, no links are
// asked for) and keeps every attach and detach it was asked for.
class cRecordingControllerManager : public cExternalControllerManagerBase
{
public:
    void ConnectWidget(QObject *object, const char *name, UWORD value, UWORD range,
                       cExternalControllerManagerBase::eControlType type) override
    {
        mConnected.push_back(object);
        cExternalControllerManagerBase::ConnectWidget(object, name, value, range, type);
    }
    void DisconnectWidget(QObject *object) override
    {
        mDisconnected.push_back(object);
        cExternalControllerManagerBase::DisconnectWidget(object);
    }
    bool WasDetached(const QObject *object) const
    {
        return std::find(mDisconnected.begin(), mDisconnected.end(), object) != mDisconnected.end();
    }
    std::vector<QObject *> mConnected;
    std::vector<QObject *> mDisconnected;
};

UWORD Value(int parameter) { return UWORD(M::P_FIRST_VALUE + parameter); }

// A press, a drag of `dx` pixels to the right with the left button held
// once `pressed` holds (a hand takes a moment after the press), and the
// release.
bool Drag(QWidget *widget, int dx, const std::function<bool()> &pressed = [] { return true; })
{
    const QPoint start = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    const bool ready = cFXPanelRig::Pump(pressed);
    for (int step = 1; step <= 4; ++step)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx * step / 4, 0)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
    return ready;
}
void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }
} // namespace MultiBCompGroupEditingTestDetail

// The parameter is the panel's FX model: 26 four bands, 27 three.
class MultiBCompGroupEditingTest : public testing::TestWithParam<int>
{
protected:
    using B = cMultiBCompressorControlUnitBase;
    using Rig = cFXPanelRig;
    using cRecordingControllerManager = MultiBCompGroupEditingTestDetail::cRecordingControllerManager;
    static UWORD Value(int parameter) { return MultiBCompGroupEditingTestDetail::Value(parameter); }
    static constexpr int SURFACE = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;

    void SetUp() override
    {
        mRig = std::make_unique<cFXPanelRig>(1.0);
        mMonitor = mRig->AddStandIn(MonitorManagerProtocol::OBJECT_NAME, MonitorManagerProtocol::NUMBER_OF_PARAMETERS);
        if (cFXGUIIdentity::GetMBCRatioRepresentedData() == nullptr)
        {
            cFXGUIIdentity::Init();
            mOwnTables = true;
        }
        // The program's settings let controls show a surface control's hold.
        if (gUISettings == nullptr)
        {
            gUISettings = new cUISettings;
            mOwnSettings = true;
        }
        ASSERT_TRUE(gUISettings->mEnableDisplayAsConnected);
    }
    void TearDown() override
    {
        mPanel.reset();
        mHost.reset();
        if (mOwnTables)
            cFXGUIIdentity::CleanUp();
        if (mOwnSettings)
        {
            delete gUISettings;
            gUISettings = nullptr;
        }
        mRig.reset();
    }
    // The factory's panel for FX unit 1 on a new shown host with `flags`
    // and the recording manager.
    B *Make(int flags)
    {
        mPanel.reset();
        mHost.reset();
        mRecord = {&mManager, flags, TOUCHSCREEN_UNIFIED, nullptr};
        mHost = std::make_unique<cFormBase>(cControlData(&mRecord), nullptr);
        mHost->resize(1300, 500);
        mHost->show();
        Rig::Unit(0)->SetFXUnitType(GetParam());
        mPanel.reset(cFXForm::CreateFXControlUnit("FXForm", mHost.get(), Rig::Unit(0)));
        if (mPanel != nullptr)
            mPanel->show();
        QCoreApplication::processEvents();
        return qobject_cast<B *>(mPanel.get());
    }
    cProbe *Manager() const { return mRig->Manager(0); }
    // The unit's manager sends parameter `index`, once the panel's driver
    // follows it, and the driver holds it.
    bool PeerSends(cUserControlDriverWrapper *wrapper, UWORD index, UWORD value)
    {
        const UWORD p = Value(index);
        if (!Rig::Pump([&] { return Rig::Listeners(Manager(), p) >= 1; }))
            return false;
        return Rig::SendsAndHolds(Manager(), p, value, wrapper);
    }
    // Whether every band's parameter `first` + band was sent its value.
    bool AllGot(B *panel, UWORD first, const std::vector<UWORD> &values)
    {
        bool all = true;
        for (int b = 0; b < panel->GetBandCount(); ++b)
            all = all && Rig::Got(Manager(), Value(first + b), values[size_t(b)]);
        return all;
    }
    bool NothingSentTo(B *panel, UWORD first)
    {
        Rig::Quiet();
        for (int b = 0; b < panel->GetBandCount(); ++b)
            if (!Manager()->ReceivedWithMethod(Value(first + b)).empty())
                return false;
        return true;
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cProbe *mMonitor = nullptr;
    bool mOwnTables = false;
    bool mOwnSettings = false;
    cRecordingControllerManager mManager;
    cControlData::cControlDataInternal mRecord{};
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cFXControlUnitBase> mPanel;
};

// Each button toggles its own mode and switches straight across from the
// other; every change resets the active control, drops the surface control
// from both group controls, and sets the buttons, the labels and which band
// controls give way (suspended from the surface, or passing their touches
// on).
TEST_P(MultiBCompGroupEditingTest, TheButtonsMoveBetweenTheThreeModes)
{
    using namespace MultiBCompGroupEditingTestDetail;
    struct sCase
    {
        eMBCControlMode mFrom;
        bool mLinkButton;
        eMBCControlMode mTo;
    };
    const sCase cases[] = {
        {MBC_CONTROL_MODE_NORMAL, true, MBC_CONTROL_MODE_LINK},
        {MBC_CONTROL_MODE_NORMAL, false, MBC_CONTROL_MODE_RELATIVE},
        {MBC_CONTROL_MODE_LINK, true, MBC_CONTROL_MODE_NORMAL},
        {MBC_CONTROL_MODE_LINK, false, MBC_CONTROL_MODE_RELATIVE},
        {MBC_CONTROL_MODE_RELATIVE, true, MBC_CONTROL_MODE_LINK},
        {MBC_CONTROL_MODE_RELATIVE, false, MBC_CONTROL_MODE_NORMAL},
    };
    for (int flags : {SURFACE, 0})
    {
        B *panel = Make(flags);
        ASSERT_NE(panel, nullptr) << GetParam();
        EXPECT_EQ(panel->GetControlMode(), MBC_CONTROL_MODE_NORMAL);
        for (const sCase &c : cases)
        {
            const std::string name = "flags " + std::to_string(flags) + ", from " + std::to_string(c.mFrom) +
                                     (c.mLinkButton ? " link" : " relative");
            panel->SetControlMode(c.mFrom);
            if (c.mFrom != MBC_CONTROL_MODE_NORMAL)
            {
                panel->SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 0);
                ASSERT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_THRESHOLD) << name;
            }
            // The surface control drives the group control of the other mode.
            cUserControl *other = c.mLinkButton ? panel->GetRelativeControl() : panel->GetLinkControl();
            mManager.ConnectWidget(other, "other", 0x1000, 0, cExternalControllerManagerBase::ABSOLUTE_VALUE);
            mManager.mDisconnected.clear();
            emit(c.mLinkButton ? panel->GetLinkButton() : panel->GetRelativeButton())->Pressed();

            const bool link = c.mTo == MBC_CONTROL_MODE_LINK;
            const bool group = c.mTo != MBC_CONTROL_MODE_NORMAL;
            EXPECT_EQ(panel->GetControlMode(), c.mTo) << name;
            EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_NONE) << name;
            EXPECT_TRUE(mManager.WasDetached(other)) << name;
            EXPECT_EQ(panel->GetLinkButton()->GetState(), link ? 1 : 0) << name;
            EXPECT_EQ(panel->GetRelativeButton()->GetState(), c.mTo == MBC_CONTROL_MODE_RELATIVE ? 1 : 0) << name;
            for (int b = 0; b < panel->GetBandCount(); ++b)
            {
                const B::sBand &band = panel->GetBand(b);
                EXPECT_EQ(band.mLinkLabel->isVisibleTo(band.mBox), link) << name << ", band " << b;
                for (cFXMouseRedirectingValueWidget *control : {band.mAttack, band.mRelease})
                {
                    EXPECT_EQ(control->IsExternalControlSuspended(), flags != 0 && link) << name << ", band " << b;
                    EXPECT_EQ(control->IsMouseRedirectingEnabled(), flags == 0 && link) << name << ", band " << b;
                }
                for (cFXMouseRedirectingValueWidget *control : {band.mGain, band.mThreshold, band.mRatio})
                {
                    EXPECT_EQ(control->IsExternalControlSuspended(), flags != 0 && group) << name << ", band " << b;
                    EXPECT_EQ(control->IsMouseRedirectingEnabled(), flags == 0 && group) << name << ", band " << b;
                }
            }
        }
    }
}

// Entering a group mode takes the surface control off the crossovers and
// the trim; the relative mode also off attack and release; and a band
// control the surface control drove when the link button was pressed is
// released before the button toggles the link control's connection.
TEST_P(MultiBCompGroupEditingTest, EnteringAGroupModeReleasesTheControlsItCovers)
{
    using namespace MultiBCompGroupEditingTestDetail;
    B *panel = Make(SURFACE);
    ASSERT_NE(panel, nullptr);
    const auto drive = [&](cUserControl *control) {
        control->PublicRequestConnection();
        return mManager.GetCurrentWidget() == control;
    };
    for (cUserControl *control : {static_cast<cUserControl *>(panel->GetCrossover(0)),
                                  static_cast<cUserControl *>(panel->GetCrossover(1)),
                                  static_cast<cUserControl *>(panel->GetTrim())})
    {
        panel->SetControlMode(MBC_CONTROL_MODE_NORMAL);
        ASSERT_TRUE(drive(control));
        mManager.mDisconnected.clear();
        panel->SetControlMode(MBC_CONTROL_MODE_LINK);
        EXPECT_TRUE(mManager.WasDetached(control));
        EXPECT_NE(mManager.GetCurrentWidget(), control);
    }
    const B::sBand &band = panel->GetBand(panel->GetBandCount() - 1);
    for (cFXMouseRedirectingValueWidget *control : {band.mAttack, band.mRelease})
    {
        panel->SetControlMode(MBC_CONTROL_MODE_NORMAL);
        ASSERT_TRUE(drive(control));
        mManager.mDisconnected.clear();
        panel->SetControlMode(MBC_CONTROL_MODE_RELATIVE);
        EXPECT_TRUE(mManager.WasDetached(control));
        EXPECT_NE(mManager.GetCurrentWidget(), control);
    }
    // The surface control on a band's gain; the link button takes it over.
    panel->SetControlMode(MBC_CONTROL_MODE_NORMAL);
    ASSERT_TRUE(drive(band.mGain));
    mManager.mDisconnected.clear();
    emit panel->GetLinkButton()->Pressed();
    EXPECT_TRUE(mManager.WasDetached(band.mGain));
    EXPECT_EQ(mManager.GetCurrentWidget(), panel->GetLinkControl());
    EXPECT_TRUE(panel->GetLinkControl()->IsControlConnected());
}

// Link mode with the surface control: a press on band 1's threshold
// chooses the band, loads the link control with the threshold's bounds and
// band 1's value (whose echo posts nothing), and the link control's
// changes go, held to the bounds, to every band.
TEST_P(MultiBCompGroupEditingTest, OnASurfacePanelTheLinkControlSetsEveryBand)
{
    using namespace MultiBCompGroupEditingTestDetail;
    B *panel = Make(SURFACE);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(mRig->StandInsComplete() && mMonitor != nullptr);
    const B::sBand &band = panel->GetBand(1);
    ASSERT_TRUE(PeerSends(band.mThresholdWrapper, B::THRESHOLD_BAND_0_PARAM + 1, 32500));
    emit panel->GetLinkButton()->Pressed();
    ASSERT_EQ(panel->GetControlMode(), MBC_CONTROL_MODE_LINK);
    Manager()->Clear();

    Click(band.mThreshold);
    EXPECT_EQ(panel->GetActiveBand(), 1) << "the press selects the band first";
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_THRESHOLD);
    cUserControlDriverWrapper *link = panel->GetLinkWrapper();
    EXPECT_TRUE(Rig::Holds(link, 32500));
    EXPECT_EQ(link->GetControllerRangeLower(), 32032);
    EXPECT_EQ(link->GetControllerRangeUpper(), 33056);
    EXPECT_TRUE(Rig::Pump([&] { return mManager.GetCurrentWidget() == panel->GetLinkControl(); }))
        << "the surface control moves to the link control";
    for (int b = 0; b < panel->GetBandCount(); ++b)
        EXPECT_TRUE(panel->GetBand(b).mThreshold->IsDisplayedAsConnected()) << b;
    EXPECT_FALSE(band.mGain->IsDisplayedAsConnected());
    EXPECT_TRUE(NothingSentTo(panel, B::THRESHOLD_BAND_0_PARAM)) << "the loaded value's echo";

    link->PostContinuousControllerValue(32768);
    EXPECT_TRUE(AllGot(panel, B::THRESHOLD_BAND_0_PARAM, std::vector<UWORD>(4, 32768)));
    // Once the echo has passed, the loaded value is a change like any other.
    link->PostContinuousControllerValue(32500);
    EXPECT_TRUE(AllGot(panel, B::THRESHOLD_BAND_0_PARAM, std::vector<UWORD>(4, 32500)));

    // The attack of the shown box; a value past its upper bound.
    ASSERT_TRUE(PeerSends(panel->GetBand(1).mAttackWrapper, B::ATTACK_BAND_0_PARAM + 1, 20000));
    Manager()->Clear();
    Click(panel->GetBand(1).mAttack);
    ASSERT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_ATTACK);
    ASSERT_TRUE(Rig::Pump([&] { return link->GetControllerRangeUpper() == 32633; }));
    link->PostContinuousControllerValue(40000);
    EXPECT_TRUE(AllGot(panel, B::ATTACK_BAND_0_PARAM, std::vector<UWORD>(4, 32633)));
    EXPECT_TRUE(NothingSentTo(panel, B::THRESHOLD_BAND_0_PARAM));

    // The surface control leaves the link control: no band looks driven.
    mManager.DisconnectCurrentWidget();
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_NONE);
    for (int b = 0; b < panel->GetBandCount(); ++b)
    {
        const B::sBand &each = panel->GetBand(b);
        for (cFXMouseRedirectingValueWidget *control :
             {each.mAttack, each.mRelease, each.mGain, each.mThreshold, each.mRatio})
            EXPECT_FALSE(control->IsDisplayedAsConnected()) << b;
    }
}

// Relative mode: the difference of the relative control goes to every
// band, each band held to the gain's bounds; quick steps build on each
// other even before a band's driver holds the step before.
TEST_P(MultiBCompGroupEditingTest, OnASurfacePanelTheRelativeControlMovesEveryBandByTheSameAmount)
{
    using namespace MultiBCompGroupEditingTestDetail;
    B *panel = Make(SURFACE);
    ASSERT_NE(panel, nullptr);
    const bool four = GetParam() == cMultiBCompressorFourControlUnit::FX_UNIT_TYPE;
    const std::vector<UWORD> gains =
        four ? std::vector<UWORD>{32576, 32768, 33344, 32768} : std::vector<UWORD>{32800, 33280, 33328};
    const std::vector<UWORD> moved =
        four ? std::vector<UWORD>{32608, 32800, 33344, 32800} : std::vector<UWORD>{32832, 33312, 33344};
    const std::vector<UWORD> twice =
        four ? std::vector<UWORD>{32672, 32864, 33344, 32864} : std::vector<UWORD>{32896, 33344, 33344};
    for (int b = 0; b < panel->GetBandCount(); ++b)
        ASSERT_TRUE(PeerSends(panel->GetBand(b).mGainWrapper, UWORD(B::GAIN_BAND_0_PARAM + b), gains[size_t(b)])) << b;
    emit panel->GetRelativeButton()->Pressed();
    ASSERT_EQ(panel->GetControlMode(), MBC_CONTROL_MODE_RELATIVE);

    // An attack press takes no group control in this mode.
    Click(panel->GetBand(0).mAttack);
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_NONE);

    Click(panel->GetBand(1).mGain);
    ASSERT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_GAIN);
    cUserControlDriverWrapper *relative = panel->GetRelativeWrapper();
    ASSERT_TRUE(Rig::Holds(relative, gains[1]));
    EXPECT_EQ(relative->GetControllerRangeLower(), 32576);
    EXPECT_EQ(relative->GetControllerRangeUpper(), 33344);
    Manager()->Clear();
    relative->PostContinuousControllerValue(UWORD(gains[1] + 32));
    EXPECT_TRUE(AllGot(panel, B::GAIN_BAND_0_PARAM, moved));
    for (int b = 0; b < panel->GetBandCount(); ++b)
        ASSERT_TRUE(Rig::Holds(panel->GetBand(b).mGainWrapper, moved[size_t(b)])) << b;

    // Two steps in a row, before the bands' drivers could hold the first:
    // the second builds on the first.
    Manager()->Clear();
    for (int step = 0; step < 2; ++step)
        for (int b = 0; b < panel->GetBandCount(); ++b)
            panel->SetToRelativeValue(panel->GetBand(b).mGainWrapper, 32, 32576, 33344);
    EXPECT_TRUE(AllGot(panel, B::GAIN_BAND_0_PARAM, twice));

    // A new press starts again from the values the bands hold.
    for (int b = 0; b < panel->GetBandCount(); ++b)
        ASSERT_TRUE(Rig::Holds(panel->GetBand(b).mGainWrapper, twice[size_t(b)])) << b;
    Click(panel->GetBand(0).mGain);
    ASSERT_TRUE(Rig::Holds(relative, twice[0]));
    Manager()->Clear();
    relative->PostContinuousControllerValue(UWORD(twice[0] - 32));
    std::vector<UWORD> down;
    for (UWORD gain : twice)
        down.push_back(UWORD(std::max(32576, gain - 32)));
    EXPECT_TRUE(AllGot(panel, B::GAIN_BAND_0_PARAM, down));
}

// In the normal mode a press takes no group control and the group
// controls' changes post nothing.
TEST_P(MultiBCompGroupEditingTest, TheNormalModeHasNoGroupControl)
{
    using namespace MultiBCompGroupEditingTestDetail;
    B *panel = Make(SURFACE);
    ASSERT_NE(panel, nullptr);
    Click(panel->GetBand(0).mThreshold);
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_NONE);
    EXPECT_NE(mManager.GetCurrentWidget(), panel->GetLinkControl());
    Manager()->Clear();
    panel->GetLinkWrapper()->PostContinuousControllerValue(32800);
    panel->GetRelativeWrapper()->PostContinuousControllerValue(32800);
    EXPECT_TRUE(NothingSentTo(panel, B::THRESHOLD_BAND_0_PARAM));
}

// Without a surface control the band controls hand their drag to the
// hidden group control: in the link mode a drag on the last band's gain
// moves every band's gain to one value; in the normal mode the same drag
// moves only that band.
TEST_P(MultiBCompGroupEditingTest, OnAMousePanelADragOnABandControlMovesTheGroupControl)
{
    using namespace MultiBCompGroupEditingTestDetail;
    B *panel = Make(0);
    ASSERT_NE(panel, nullptr);
    const int last = panel->GetBandCount() - 1;
    const B::sBand &band = panel->GetBand(last);
    for (int b = 0; b < panel->GetBandCount(); ++b)
        ASSERT_TRUE(PeerSends(panel->GetBand(b).mGainWrapper, UWORD(B::GAIN_BAND_0_PARAM + b), 32768)) << b;

    emit panel->GetLinkButton()->Pressed();
    ASSERT_EQ(panel->GetControlMode(), MBC_CONTROL_MODE_LINK);
    Manager()->Clear();
    cUserControlDriverWrapper *link = panel->GetLinkWrapper();
    // The press loads the link control with the gain's range and value.
    ASSERT_TRUE(Drag(band.mGain, 40, [&] {
        return link->GetControllerRangeUpper() == 33344 && link->GetValueInterpreter()->GetCurrentValue() == 32768;
    }));
    EXPECT_EQ(panel->GetActiveBand(), last);
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_CONTROL_GAIN);
    EXPECT_EQ(mManager.mConnected.size(), 0u) << "no surface control on a mouse panel";
    // Every band was sent the link control's value, above where it began.
    ASSERT_TRUE(Rig::Pump([&] { return link->GetValueInterpreter()->GetCurrentValue() > 32768; }));
    const UWORD dragged = link->GetValueInterpreter()->GetCurrentValue();
    EXPECT_TRUE(AllGot(panel, B::GAIN_BAND_0_PARAM, std::vector<UWORD>(4, std::min<UWORD>(dragged, 33344))));

    emit panel->GetLinkButton()->Pressed();
    ASSERT_EQ(panel->GetControlMode(), MBC_CONTROL_MODE_NORMAL);
    Manager()->Clear();
    Drag(band.mGain, 40);
    EXPECT_TRUE(Rig::Pump([&] { return !Manager()->ReceivedWithMethod(Value(B::GAIN_BAND_0_PARAM + last)).empty(); }));
    Rig::Quiet();
    // A band reports a value it was sent a second later, so the link
    // drag's value may still come in from the other bands: the drag in
    // the normal mode must bring them no other value.
    const UWORD linked = std::min<UWORD>(dragged, 33344);
    for (int b = 0; b < last; ++b)
        for (const sReceived &r : Manager()->ReceivedWithMethod(Value(B::GAIN_BAND_0_PARAM + b)))
            EXPECT_TRUE(r.mPayload.size() >= 2 && r.Word(0) == linked) << b << ": the drag moved another band";
}

INSTANTIATE_TEST_SUITE_P(Panels, MultiBCompGroupEditingTest,
                         testing::Values(cMultiBCompressorFourControlUnit::FX_UNIT_TYPE,
                                         cMultiBCompressorThreeControlUnit::FX_UNIT_TYPE));
