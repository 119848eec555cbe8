// The east column offscreen on the real channel model with a real soft
// rotary manager of the processing screen, against stand-ins of the
// surface's soft-rotary control manager (answering each page object with
// its stored page) and of the surface's channel selector lite: the form and
// its pips at two scalings, the pages it builds, the slides the manager's
// page changes start, paging requests, rebuilds, overlays and the blocks'
// control kinds by gate type.
#include "TouchScreen/Forms/East/EastComponentForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/FX/FXSoftRotaryUtility.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/PanWidget.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "JTNet/Core/ContinuousController.h"
#include "QtGUIComponents/JTNetDrivers/NonLinearContCntrDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"
#include "EastControlManagerStandIn.h"

#include "Support/MixerConfigurations.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "Support/QmlEngineTeardown.h"
#include "TouchScreen/Core/DialogPeers.h"
#include "TouchScreen/Core/SoftRotaryPeers.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "Support/WaitLimits.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace EastComponentFormTestDetail
{
using namespace EastTestSurface;
namespace T = TFTSoftRotaryProtocol;
namespace S = ChannelSelectorProtocol;
// A rotary's value parameter of the manager is also heard by the surface's
// rotary itself, linked both ways with it.
constexpr int SURFACE_ROTARY = 1;

// A rack object (a send's holder, an FX manager), changing a word as a
// user at another screen would.
class cSendHolderStandIn : public cSurfaceStandIn
{
public:
    cSendHolderStandIn(const char *name, UWORD parameters = 0xD000) : cSurfaceStandIn(name, parameters) {}
    void ChangeWord(UWORD method, UWORD value)
    {
        cJTNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = method;
        change.SetLength(2);
        change.SetDataBufferUWORD(value, 0);
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

class cEastTestModel
{
public:
    explicit cEastTestModel(double factor, const std::vector<cTouchScreenModel::tExtra> &extra = {},
                            const cControlData &controlData = FormTestControlData())
        : mModel((SetSocketSwitchFactory(), factor), extra)
    {
        sInputConfigurationSettings input;
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        cTouchScreenModel::Holder()->SetSelectedChannel(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cControlManagerStandIn>();
            mSelector = std::make_unique<cSurfaceStandIn>(S::LITE_OBJECT_NAME, S::NUMBER_OF_SURFACE_PARAMETERS);
            mManager = MakeNetObject<cTFTSoftRotaryManager>(TOUCHSCREEN_PROCESSING);
            mSoftRotaries.Make();
            // The FX units of a model with an FX rack link to these first.
            mChannelMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
            // The gate and compressor blocks' meters link to the repeater.
            mMeters = std::make_unique<cListener>(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
            for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
            {
                char name[32];
                std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
                mFXManagers.emplace_back(std::make_unique<cSendHolderStandIn>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
            }
        }
        mForm = std::make_unique<cEastComponentForm>(controlData, nullptr, mManager.get());
        mForm->show();
        EXPECT_TRUE(Until(
            [&]
            {
                for (int page = 0; page < cEastComponentForm::PAGES; ++page)
                    if (mForm->GetPage(page)->GetBuildCount() == 0)
                        return false;
                return true;
            }))
            << "the pages never arrived";
    }
    ~cEastTestModel()
    {
        cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
        mForm.reset();
        cSyscallPollLocker lock;
        mManager.reset();
        mSoftRotaries.Clear();
        mFXManagers.clear();
        mChannelMapper.reset();
        mMeters.reset();
        mSelector.reset();
        mSurface.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    static void SetSocketSwitchFactory()
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    static bool Until(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return cTouchScreenModel::Until(
            [&]
            {
                cCoreRunner::Tick();
                QThread::msleep(2);
                return condition();
            },
            timeoutMs);
    }
    cEastComponentPage *Page(int index) const { return mForm->GetPage(index); }
    // Asks the manager for a page, as the surface's keys do, and waits for
    // the form to take it.
    bool GoTo(UBYTE page)
    {
        mManager->SetCurrentPage(page);
        return Until([&] { return mForm->GetCurrentPageIndex() == page; });
    }
    void FinishSlides()
    {
        for (QPropertyAnimation *animation : {mForm->GetMiddleAnimation(), mForm->GetRightAnimation()})
            if (animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->duration());
        QCoreApplication::processEvents();
    }

    cTouchScreenModel mModel;
    std::unique_ptr<cControlManagerStandIn> mSurface;
    std::unique_ptr<cSurfaceStandIn> mSelector;
    sSoftRotaryPeers mSoftRotaries;
    std::vector<std::unique_ptr<cSendHolderStandIn>> mFXManagers;
    std::unique_ptr<cListener> mChannelMapper;
    std::unique_ptr<cListener> mMeters;
    tNetObjectPtr<cTFTSoftRotaryManager> mManager;
    std::unique_ptr<cEastComponentForm> mForm;
};

class EastComponentFormTest : public testing::TestWithParam<double>
{
};
} // namespace EastComponentFormTestDetail

using namespace EastComponentFormTestDetail;

TEST_P(EastComponentFormTest, TheColumnHasItsSizePipsAndThreePagesOnTheSurfacesProcessingPages)
{
    const double s = GetParam();
    cEastTestModel model(s);
    cEastComponentForm &form = *model.mForm;
    EXPECT_EQ(form.objectName(), QStringLiteral("EastComponentForm"));
    EXPECT_EQ(form.size(), QSize(int(112 * s), int(541 * s)));
    EXPECT_EQ(form.GetPageControl()->geometry(), QRect(int(112 * s - 48 * s), int(10 * s), int(48 * s), int(12 * s)));
    EXPECT_EQ(form.GetPageControl()->GetActivePage(), 0);
    for (int page = 0; page < cEastComponentForm::PAGES; ++page)
    {
        SCOPED_TRACE(page);
        EXPECT_EQ(model.Page(page)->GetSourceParameter(), UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + page));
        EXPECT_EQ(model.Page(page)->GetPageNetObject()->GetName(), "East Page " + std::to_string(page + 1) + " Pr");
        EXPECT_EQ(model.Page(page)->IsActive(), page == 0);
        EXPECT_EQ(model.Page(page)->IsPageVisible(), page == 0);
    }
    // Page 1 is gate over compressor; the blocks split the page with an
    // even gap.
    cEastComponentBlock *top = model.Page(0)->GetTopBlock();
    cEastComponentBlock *bottom = model.Page(0)->GetBottomBlock();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->GetTitleDisplay()->GetText(), QStringLiteral("Gate"));
    EXPECT_EQ(bottom->GetTitleDisplay()->GetText(), QStringLiteral("Comp"));
    const int m = int(s);
    const int H = form.height() - 2 * m;
    const int g = H % 2 != 0 ? int(s) : int(2 * s);
    EXPECT_EQ(top->geometry(), QRect(m, m, form.width() - m, (H - g) / 2));
    EXPECT_EQ(bottom->y(), m + (H - g) / 2 + g);
    EXPECT_EQ(model.Page(0)->GetSeparatorRect().height(), g);

    // The setup overlay shows exactly while the setup switch is on.
    EXPECT_FALSE(form.GetSetupOverlay()->isVisible());
    form.SetupSwitchState(true);
    EXPECT_TRUE(form.GetSetupOverlay()->isVisible());
    form.SetupSwitchState(false);
    EXPECT_FALSE(form.GetSetupOverlay()->isVisible());
}

// The setup overlay's icon is made at 240 by 40 scaled; the strip shows the
// middle of it, which holds the whole square drawing, 40 scaled wide. The
// label is 200 by 30 scaled (no wider than the strip) with its bottom on the
// middle, the icon 5 scaled under it, and nothing leaves the overlay.
TEST_P(EastComponentFormTest, TheSetupOverlayShowsTheWholeIconUnderItsLabel)
{
    const double s = GetParam();
    cEastTestModel model(s);
    cEastComponentForm &form = *model.mForm;
    form.SetupSwitchState(true);
    cColouredWidget *overlay = form.GetSetupOverlay();
    ASSERT_TRUE(overlay->isVisible());
    auto *label = overlay->findChild<QWidget *>(QStringLiteral("SetupOverlayText"));
    auto *icon = overlay->findChild<QWidget *>(QStringLiteral("SetupOverlayIcon"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(icon, nullptr);
    const int width = overlay->width();
    EXPECT_EQ(label->size(), QSize(std::min(int(200 * s), width), int(30 * s)));
    EXPECT_EQ(label->pos(), QPoint((width - label->width()) / 2, overlay->height() / 2 - int(30 * s)));
    EXPECT_EQ(icon->size(), QSize(std::min(qRound(240 * s), width), qRound(40 * s)));
    EXPECT_EQ(icon->pos(), QPoint((width - icon->width()) / 2, label->y() + label->height() + int(5 * s)));
    // What the icon draws: its square drawing whole, as large as the
    // drawing made at 40 by 40 scaled.
    const auto ink = [](const QImage &image) {
        QRect found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    const QImage drawn = icon->grab().toImage();
    const QRect shown = ink(drawn);
    const QRect square = ink(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
        QSize(qRound(40 * s), qRound(40 * s)), QStringLiteral("OPTIONS_INDICATOR_ICON")));
    ASSERT_FALSE(square.isEmpty());
    EXPECT_EQ(shown.size(), square.size());
    EXPECT_GT(shown.left(), 0) << "cut at the strip's edge";
    EXPECT_LT(shown.right(), drawn.width() - 1) << "cut at the strip's edge";
    EXPECT_EQ(TextFit::Describe(TextFit::Check(overlay, QStringLiteral("East overlay"))), QString());
}

INSTANTIATE_TEST_SUITE_P(Scales, EastComponentFormTest, testing::Values(1.0, 1.25));

namespace EastComponentFormTestDetail
{
class EastSlideTest : public testing::Test
{
protected:
    cEastTestModel mModel{1.0};
};
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, AHigherPageSlidesInFromTheRightAndIsLinkedOnlyWhenTheSlideEnds)
{
    cEastComponentForm &form = *mModel.mForm;
    const int w = form.width();
    ASSERT_TRUE(mModel.GoTo(2));
    EXPECT_EQ(form.GetPreviousPageIndex(), 0);
    EXPECT_EQ(form.GetPageControl()->GetActivePage(), 2);
    QPropertyAnimation *slide = form.GetRightAnimation();
    EXPECT_EQ(slide->state(), QAbstractAnimation::Running);
    EXPECT_EQ(slide->startValue().toPoint(), QPoint(w, 0));
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(0, 0));
    EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(slide->duration(), 400);
    // Page 2 stays out of it; page 3 is shown and forced, not yet linked,
    // and page 1 no longer linked.
    EXPECT_FALSE(mModel.Page(1)->IsPageVisible());
    EXPECT_TRUE(mModel.Page(2)->IsPageVisible());
    EXPECT_TRUE(mModel.Page(2)->IsForced());
    EXPECT_FALSE(mModel.Page(2)->IsActive());
    EXPECT_FALSE(mModel.Page(0)->IsActive());
    EXPECT_TRUE(mModel.Page(2)->GetTopBlock()->GetRotary(0)->isVisibleTo(mModel.Page(2)))
        << "a forced page shows its controls";

    mModel.FinishSlides();
    EXPECT_TRUE(mModel.Page(2)->IsActive());
    EXPECT_FALSE(mModel.Page(2)->IsForced());
    EXPECT_FALSE(mModel.Page(0)->IsPageVisible());
    EXPECT_EQ(mModel.Page(2)->pos(), QPoint(0, 0));
    EXPECT_EQ(mModel.Page(0)->pos(), QPoint(w, 0));

    // Back to page 1: page 3 slides out to the right over the still page 1.
    ASSERT_TRUE(mModel.GoTo(0));
    EXPECT_EQ(slide->state(), QAbstractAnimation::Running);
    EXPECT_EQ(slide->startValue().toPoint(), QPoint(0, 0));
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(w, 0));
    EXPECT_EQ(mModel.Page(0)->pos(), QPoint(0, 0));
    EXPECT_EQ(form.GetMiddleAnimation()->state(), QAbstractAnimation::Stopped);
}

TEST_F(EastSlideTest, AChangeDuringASlideFinishesItFirstAndPagesOutOfRangeAreIgnored)
{
    cEastComponentForm &form = *mModel.mForm;
    ASSERT_TRUE(mModel.GoTo(1));
    ASSERT_EQ(form.GetMiddleAnimation()->state(), QAbstractAnimation::Running);
    ASSERT_TRUE(mModel.GoTo(2));
    // The first slide ended (page 2 linked, page 1 parked) before the next
    // began, which unlinked page 2 again.
    EXPECT_EQ(form.GetMiddleAnimation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(form.GetRightAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(mModel.Page(0)->IsPageVisible());
    EXPECT_EQ(form.GetPreviousPageIndex(), 1);
    EXPECT_FALSE(mModel.Page(1)->IsActive());
    mModel.FinishSlides();

    cTraceCollector traces;
    form.SetCurrentPage(3);
    form.SetCurrentPage(255);
    EXPECT_EQ(traces.Count(QStringLiteral("ignored")), 2);
    EXPECT_EQ(form.GetCurrentPageIndex(), 2);
    EXPECT_TRUE(mModel.Page(2)->IsActive());
}

TEST_F(EastSlideTest, SwipesAskTheManagerForTheNextPageAndStopAtTheEnds)
{
    cEastComponentForm &form = *mModel.mForm;
    form.PageLeft();
    EXPECT_FALSE(mModel.Until([&] { return mModel.mManager->GetCurrentPage() != 0; }, 300));
    form.PageRight();
    EXPECT_TRUE(mModel.Until([&] { return form.GetCurrentPageIndex() == 1; }));
    mModel.FinishSlides();
    form.PageRight();
    EXPECT_TRUE(mModel.Until([&] { return form.GetCurrentPageIndex() == 2; }));
    mModel.FinishSlides();
    form.PageRight();
    EXPECT_FALSE(mModel.Until([&] { return mModel.mManager->GetCurrentPage() != 2; }, 300));
    form.PageLeft();
    EXPECT_TRUE(mModel.Until([&] { return form.GetCurrentPageIndex() == 1; }));
}

TEST_F(EastSlideTest, AnUnchangedPageRebuildsNothingAndAForcedResetOrAConfigurationChangeRebuildsAll)
{
    cEastComponentForm &form = *mModel.mForm;
    cEastComponentPage &first = *mModel.Page(0);
    const int builds = first.GetBuildCount();
    mModel.mSurface->ChangePage(0, Block(1), Block(3));
    mModel.Until([] { return false; }, 300);
    EXPECT_EQ(first.GetBuildCount(), builds);

    first.ResetPage(true);
    EXPECT_TRUE(mModel.Until([&] { return first.GetBuildCount() == builds + 1; }));
    // A mixer configuration with its flag set leaves the pages.
    form.MixerConfigurationChanged(true);
    mModel.Until([] { return false; }, 200);
    EXPECT_EQ(first.GetBuildCount(), builds + 1);
    form.MixerConfigurationChanged(false);
    EXPECT_TRUE(mModel.Until(
        [&]
        {
            for (int page = 0; page < cEastComponentForm::PAGES; ++page)
                if (mModel.Page(page)->GetBuildCount() < 2)
                    return false;
            return first.GetBuildCount() == builds + 2;
        }));
    form.InputConfigurationChanged();
    EXPECT_TRUE(mModel.Until([&] { return first.GetBuildCount() == builds + 3; }));

    // A changed page from the surface rebuilds the page with the new kinds.
    mModel.mSurface->ChangePage(0, Block(5), Block(6));
    EXPECT_TRUE(mModel.Until(
        [&]
        {
            return first.GetTopBlock() != nullptr &&
                   first.GetTopBlock()->GetControlBlock().Type() == ULONG(SOFT_ROTARY_BLOCK_FX_1);
        }));
    EXPECT_EQ(first.GetTopBlock()->GetTitleDisplay()->GetText(), QStringLiteral("FX: 1"));
}

namespace EastComponentFormTestDetail
{
struct sOverlayCase
{
    const char *mName;
    UBYTE mTop, mBottom;
    bool mTopOverlays, mBottomOverlays, mWholePage;
};
const sOverlayCase OVERLAY_CASES[] = {
    {"gate over gate", 1, 2, true, false, true},
    {"gate over compressor", 1, 3, true, true, false},
    {"compressor over compressor", 3, 4, true, false, true},
    {"FX", 5, 6, false, false, false},
    {"sends", 7, 7, false, false, false},
    {"empty", 0, 0, false, false, false},
};
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, GateAndCompressorPagesGetTheirHighlightOverlaysAndOtherPagesNone)
{
    cEastComponentPage &first = *mModel.Page(0);
    for (const sOverlayCase &c : OVERLAY_CASES)
    {
        SCOPED_TRACE(c.mName);
        const int builds = first.GetBuildCount();
        mModel.mSurface->ChangePage(0, Block(c.mTop), Block(c.mBottom));
        ASSERT_TRUE(mModel.Until([&] { return first.GetBuildCount() > builds; }));
        EXPECT_EQ(first.GetTopCPRHighlight() != nullptr, c.mTopOverlays);
        EXPECT_EQ(first.GetTopListenHighlight() != nullptr, c.mTopOverlays);
        EXPECT_EQ(first.GetBottomCPRHighlight() != nullptr, c.mBottomOverlays);
        EXPECT_EQ(first.GetBottomListenHighlight() != nullptr, c.mBottomOverlays);
        if (c.mWholePage)
            EXPECT_EQ(first.GetTopCPRHighlight()->height(), first.height());
        if (c.mBottomOverlays)
        {
            EXPECT_EQ(first.GetTopCPRHighlight()->GetTarget(), CPR_TARGET_GATE);
            EXPECT_EQ(first.GetBottomCPRHighlight()->GetTarget(), CPR_TARGET_COMPRESSOR);
            EXPECT_EQ(first.GetBottomListenHighlight()->GetMonitorSourcePoint(), MONITOR_COMP);
        }
    }
}

namespace EastComponentFormTestDetail
{
struct sGateCase
{
    UBYTE mGateType;
    const char *mLabels[3];
    ULONG mColours[3];
};
const sGateCase GATE_CASES[] = {
    {0, {"", "Thres", "Depth"}, {6, 3, 1}},
    {2, {"Thres", "Depth", "Thres"}, {6, 1, 4}},
    {3, {"", "Thres", "Depth"}, {6, 6, 1}},
};
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, AGateBlockTakesItsControlsAndColoursFromTheGateTypeTheSelectorReports)
{
    cEastComponentPage &first = *mModel.Page(0);
    using K = cEastComponentBlock::eSoftRotaryControlType;
    const K kinds[][3] = {
        {K::SOFT_ROTARY_CONTROL_NONE, K::SOFT_ROTARY_CONTROL_GATE_THRESHOLD, K::SOFT_ROTARY_CONTROL_GATE_DEPTH},
        {K::SOFT_ROTARY_CONTROL_GATE_UPPER_THRESHOLD, K::SOFT_ROTARY_CONTROL_GATE_DEPTH,
         K::SOFT_ROTARY_CONTROL_GATE_LOWER_THRESHOLD},
        {K::SOFT_ROTARY_CONTROL_NONE, K::SOFT_ROTARY_CONTROL_GATE_SOURCE_THRESHOLD, K::SOFT_ROTARY_CONTROL_GATE_DEPTH}};
    for (size_t c = 0; c < std::size(GATE_CASES); ++c)
    {
        const sGateCase &gate = GATE_CASES[c];
        SCOPED_TRACE(int(gate.mGateType));
        mModel.mSelector->ChangeByte(S::PARAM_GATE_TYPE, gate.mGateType);
        // A type that reshapes the controls replaces them once the builder
        // has made the removals of the old ones.
        ASSERT_TRUE(mModel.Until([&] {
            return first.GetTopBlock()->GetGateType() == gate.mGateType && !first.GetTopBlock()->IsRebuildPending();
        }));
        cEastComponentBlock &block = *first.GetTopBlock();
        for (UBYTE i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(int(i));
            EXPECT_EQ(block.GetControlKind(i), kinds[c][i]);
            EXPECT_EQ(block.GetLabel(i)->GetText(), QString::fromLatin1(gate.mLabels[i]));
            EXPECT_EQ(block.ControlColour(i), gate.mColours[i]);
            EXPECT_EQ(block.GetParamControl(i) != nullptr, kinds[c][i] != K::SOFT_ROTARY_CONTROL_NONE);
        }
    }
}

TEST_F(EastSlideTest, ALockedGateOnAMixChannelLinksNothingAndLeavesTheInLightOff)
{
    cTraceCollector traces;
    mModel.mSurface->ChangePage(0, Block(1, 0, MONO_AUX_CHANNEL, 0), Block(3, 0, MONO_AUX_CHANNEL, 0));
    cEastComponentPage &first = *mModel.Page(0);
    ASSERT_TRUE(mModel.Until(
        [&] { return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Behaviour() == 0; }));
    cEastComponentBlock &gate = *first.GetTopBlock();
    EXPECT_GE(traces.Count(QStringLiteral("cant be linked")), 2);
    for (UBYTE i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(gate.IsControlLinked(i));
        EXPECT_FALSE(gate.GetRotary(i)->isVisibleTo(&gate));
    }
    EXPECT_FALSE(gate.CouldInSwitchBeConnected());
    // The aux's intermediates are not on this unit: their links drop
    // instead of holding up the screen's later links.
    EXPECT_TRUE(
        mModel.Until([] { return gSystemBuilder != nullptr && !gSystemBuilder->IsBusy(); }, WaitLimits::ConditionMs()))
        << "a link to a missing object keeps the system builder busy";
    // The aux has a compressor: the compressor block links to its intermediate.
    cEastComponentBlock &compressor = *first.GetBottomBlock();
    EXPECT_TRUE(compressor.IsControlLinked(1));
    EXPECT_NE(compressor.GetPeakIntermediate(), nullptr);
}

// A compressor block locked to the right-hand member of a stereo pair works
// on the pair's names, but attack and release and the block's activity are
// judged on the member it names: it offers neither and is not active, where
// one locked to the left-hand member offers both and is.
TEST_F(EastSlideTest, ACompressorBlockLockedToTheRightOfAPairOffersNoAttackOrReleaseAndIsNotActive)
{
    using K = cEastComponentBlock::eSoftRotaryControlType;
    sInputConfigurationSettings stereo;
    stereo.mStereo[1] = 1; // inputs 3 and 4
    cTouchScreenModel::Holder()->GetChannelManager()->NewInputConfiguration(stereo);
    ASSERT_TRUE(cTouchScreenModel::Channel(INPUT_CHANNEL, 2)->IsLeftHandSide());
    ASSERT_FALSE(cTouchScreenModel::Channel(INPUT_CHANNEL, 3)->IsLeftHandSide());
    cEastComponentPage &first = *mModel.Page(0);
    const struct
    {
        UBYTE mLocked;
        bool mOffered;
    } cases[] = {{2, true}, {3, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mLocked));
        mModel.mSurface->ChangePage(0, Block(4, 0, INPUT_CHANNEL, c.mLocked), Block(3, 0, INPUT_CHANNEL, c.mLocked));
        ASSERT_TRUE(mModel.Until([&] {
            const cEastComponentBlock *top = first.GetTopBlock();
            return top != nullptr && top->GetControlBlock().Behaviour() == 0 &&
                   top->GetControlBlock().LockedStripNumber() == c.mLocked && !top->IsRebuildPending();
        }));
        mModel.FinishSlides();
        cEastComponentBlock &part2 = *first.GetTopBlock();
        ASSERT_EQ(part2.GetControlKind(1), K::SOFT_ROTARY_CONTROL_COMP_ATTACK);
        ASSERT_EQ(part2.GetControlKind(2), K::SOFT_ROTARY_CONTROL_COMP_RELEASE);
        for (UBYTE i : {1, 2})
        {
            SCOPED_TRACE(int(i));
            EXPECT_TRUE(part2.IsControlLinked(i));
            EXPECT_EQ(part2.CouldControlBeConnected(i, true), c.mOffered);
            EXPECT_EQ(part2.GetRotary(i)->isVisibleTo(&part2), c.mOffered);
        }
        EXPECT_EQ(part2.CouldBlockBeActive(), c.mOffered);
    }
}

namespace EastComponentFormTestDetail
{
// A sends block following the selected mix, sending input 1, input 2's
// right-hand partner (absent here: input 2 is mono) and aux 1.
std::array<UBYTE, 14> SendsBlock()
{
    return {7, 2, 0, 0, 0, UBYTE(INPUT_CHANNEL), 0, UBYTE(INPUT_CHANNEL), 1, UBYTE(MONO_AUX_CHANNEL), 0, 6, 3, 1};
}
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, AFollowMixSendsBlockLinksEachSendIntoTheSelectedMixAndLetsGoWithoutOne)
{
    cUIManagerHolder *holder = cTouchScreenModel::Holder();
    cChannel *aux = cTouchScreenModel::Channel(MONO_AUX_CHANNEL, 1);
    ASSERT_NE(aux, nullptr);
    holder->SetCurrentMixChannel(aux);
    mModel.mSurface->ChangePage(0, SendsBlock(), SendsBlock());
    cEastComponentPage &first = *mModel.Page(0);
    ASSERT_TRUE(mModel.Until(
        [&] { return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 7; }));
    cEastComponentBlock &block = *first.GetTopBlock();
    EXPECT_EQ(block.GetTitleDisplay()->GetText(), QStringLiteral("Send"));
    // Input 1 into aux 2: where the routing manager puts that send.
    cChannel *input = cTouchScreenModel::Channel(INPUT_CHANNEL, 0);
    const sRoutingParams params = holder->GetRoutingManager()->GetRoutingInfo(input, aux);
    std::string object;
    const int offset = params.GetParamOffset(input, aux, &object);
    ASSERT_NE(params.mSendLevelBlock, 0);
    EXPECT_TRUE(block.IsControlLinked(0));
    EXPECT_EQ(block.GetSendLinkObject(0), object);
    EXPECT_EQ(block.GetSendLinkParameter(0), UWORD(params.mSendLevelBlock + offset));
    EXPECT_FALSE(block.GetLabel(0)->GetText().isEmpty());
    EXPECT_TRUE(block.GetRotary(0)->isVisibleTo(&block));
    // Aux 1 into aux 2 is no send.
    EXPECT_FALSE(block.IsControlLinked(2));
    EXPECT_FALSE(block.GetRotary(2)->isVisibleTo(&block));

    // Another mix: the send follows it.
    cChannel *other = cTouchScreenModel::Channel(MONO_AUX_CHANNEL, 2);
    ASSERT_NE(other, nullptr);
    holder->SetCurrentMixChannel(other);
    const sRoutingParams next = holder->GetRoutingManager()->GetRoutingInfo(input, other);
    const int nextOffset = next.GetParamOffset(input, other, nullptr);
    EXPECT_TRUE(
        mModel.Until([&] { return block.GetSendLinkParameter(0) == UWORD(next.mSendLevelBlock + nextOffset); }));
    // No mix selected: no send stands, the controls and texts go.
    holder->SetCurrentMixChannel(nullptr);
    EXPECT_TRUE(mModel.Until([&] { return !block.IsControlLinked(0); }));
    EXPECT_TRUE(block.GetSendLinkObject(0).empty());
    EXPECT_FALSE(block.GetRotary(0)->isVisibleTo(&block));
    EXPECT_TRUE(block.GetChannelNameDisplay()->GetText().isEmpty());
}

namespace EastComponentFormTestDetail
{
// A sends block following the selected channel: into stereo aux 1, from
// input 4 (the right-hand side of the pair 3/4), and into mono aux 1.
std::array<UBYTE, 14> StereoSendsBlock()
{
    return {7, 1, 0, 0, 0, UBYTE(STEREO_AUX_CHANNEL), 0, UBYTE(INPUT_CHANNEL), 3, UBYTE(MONO_AUX_CHANNEL), 0, 6, 3, 1};
}

struct sSendAt
{
    std::string mObject;
    UWORD mLevel;
    UWORD mPan;
};
sSendAt SendAt(cChannel *source, cChannel *mix)
{
    const sRoutingParams params = cTouchScreenModel::Holder()->GetRoutingManager()->GetRoutingInfo(source, mix);
    sSendAt at;
    const int offset = params.GetParamOffset(source, mix, &at.mObject);
    at.mLevel = UWORD(params.mSendLevelBlock + offset);
    at.mPan = params.mPanBlock != 0 ? UWORD(params.mPanBlock + offset) : 0;
    return at;
}
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, ASendIntoAStereoMixHasAPanAndItsValueShowsTheLevelTheRackHolds)
{
    cChannel *input = cTouchScreenModel::Channel(INPUT_CHANNEL, 0);
    cChannel *stereo = cTouchScreenModel::Channel(STEREO_AUX_CHANNEL, 0);
    // Inputs 3 and 4 a stereo pair.
    sInputConfigurationSettings pairs;
    pairs.mStereo[1] = 1;
    cTouchScreenModel::Holder()->GetChannelManager()->NewInputConfiguration(pairs);
    emit cTouchScreenModel::Holder()->InputConfigurationChanged();
    cChannel *right = cTouchScreenModel::Channel(INPUT_CHANNEL, 3);
    cChannel *mono = cTouchScreenModel::Channel(MONO_AUX_CHANNEL, 0);
    ASSERT_TRUE(input != nullptr && stereo != nullptr && right != nullptr && mono != nullptr);
    ASSERT_TRUE(stereo->IsStereo() && stereo->IsLeftHandSide());
    ASSERT_FALSE(right->IsLeftHandSide());
    const sSendAt intoStereo = SendAt(input, stereo);
    const sSendAt intoMono = SendAt(input, mono);
    ASSERT_NE(intoStereo.mPan, 0);
    std::unique_ptr<cSendHolderStandIn> rack;
    {
        cSyscallPollLocker lock;
        rack = std::make_unique<cSendHolderStandIn>(intoStereo.mObject.c_str());
    }
    ASSERT_EQ(intoMono.mObject, intoStereo.mObject);

    cEastComponentPage &first = *mModel.Page(0);
    mModel.mSurface->ChangePage(0, StereoSendsBlock(), StereoSendsBlock());
    ASSERT_TRUE(mModel.Until(
        [&] { return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 7; }));
    cEastComponentBlock &block = *first.GetTopBlock();
    ASSERT_TRUE(block.IsLinked());

    // Into the stereo aux: level, read-out and pan, each on its own object.
    EXPECT_TRUE(block.IsControlLinked(0));
    EXPECT_TRUE(block.IsPanLinked(0));
    EXPECT_EQ(block.GetPanLinkObject(0), intoStereo.mObject);
    EXPECT_EQ(block.GetPanLinkParameter(0), intoStereo.mPan);
    ASSERT_NE(block.GetSendValue(0), nullptr);
    ASSERT_NE(block.GetPanControl(0), nullptr);
    char name[64];
    std::snprintf(name, sizeof name, EastAreaProtocol::SEND_VALUE, "Pr", 1, EastAreaProtocol::TOP_VALUE, 1);
    EXPECT_EQ(std::string(block.GetSendValue(0)->GetAudioObject()->GetName()), name);
    std::snprintf(name, sizeof name, EastAreaProtocol::PAN_CONTROL, 1, EastAreaProtocol::TOP, 1);
    EXPECT_EQ(std::string(block.GetPanControl(0)->GetAudioObject()->GetName()), std::string("Pr ") + name);
    EXPECT_TRUE(block.GetPanWidget(0)->isVisibleTo(&block));
    // The right-hand side of the pair is no send of its own.
    EXPECT_TRUE(block.GetLabel(1)->GetText().isEmpty());
    EXPECT_FALSE(block.IsControlLinked(1));
    EXPECT_FALSE(block.IsPanLinked(1));
    EXPECT_FALSE(block.GetPanWidget(1)->isVisibleTo(&block));
    // A mono mix has no pan to show.
    EXPECT_TRUE(block.IsControlLinked(2));
    EXPECT_FALSE(block.IsPanLinked(2));
    EXPECT_TRUE(block.GetLabel(2)->isVisibleTo(&block));
    EXPECT_FALSE(block.GetPanWidget(2)->isVisibleTo(&block));

    // The rack's level and pan reach the read-out and the needle.
    rack->ChangeWord(intoStereo.mLevel, 0x8000);
    EXPECT_TRUE(mModel.Until([&] { return block.GetValueWidget(0)->GetTextDisplay()->GetText() == "0.0"; }))
        << block.GetValueWidget(0)->GetTextDisplay()->GetText().toStdString();
    rack->ChangeWord(intoStereo.mPan, 0);
    EXPECT_TRUE(mModel.Until([&] { return block.GetPanWidget(0)->GetPosition() < 0.01f; }));
    rack->ChangeWord(intoStereo.mPan, EastAreaProtocol::SEND_PAN_MAXIMUM);
    EXPECT_TRUE(mModel.Until([&] { return block.GetPanWidget(0)->GetPosition() > 0.99f; }));

    // Another channel selected: the pan follows it to its own send.
    cChannel *second = cTouchScreenModel::Channel(INPUT_CHANNEL, 1);
    ASSERT_NE(second, nullptr);
    cTouchScreenModel::Holder()->SetSelectedChannel(second);
    const sSendAt next = SendAt(second, stereo);
    EXPECT_TRUE(mModel.Until([&] { return block.GetPanLinkParameter(0) == next.mPan; }));
    EXPECT_TRUE(block.IsPanLinked(0));
    EXPECT_EQ(block.GetSendLinkParameter(0), next.mLevel);

    // A renamed send channel: its name under the label follows.
    EXPECT_EQ(block.GetSubLabel(0)->GetText(), stereo->GetName());
    stereo->SetName(QStringLiteral("Wedges"));
    mono->SetName(QStringLiteral("Drum fill"));
    EXPECT_EQ(block.GetSubLabel(0)->GetText(), QStringLiteral("Wedges"));
    EXPECT_EQ(block.GetSubLabel(2)->GetText(), QStringLiteral("Drum fill"));
    EXPECT_TRUE(block.GetSubLabel(1)->GetText().isEmpty());
    {
        cSyscallPollLocker lock;
        rack.reset();
    }
}

namespace EastComponentFormTestDetail
{
cUserInterfaceDialog *gTapDialog = nullptr;

// The processing screen's whole dialog, with the east column in its
// holder, against stand-ins of every far end its links name.
class cEastDialogModel
{
public:
    cEastDialogModel()
    {
        {
            cSyscallPollLocker lock;
            surface = std::make_unique<cControlManagerStandIn>();
            peers.Make(false);
            others.emplace_back(new cListener(EventLogProtocol::OBJECT_NAME, 16));
            others.emplace_back(new cListener(SurfaceObjectNames::SWITCH_MANAGER, 8));
            others.emplace_back(new cListener(BankSwitcherProtocol::OBJECT_NAME, 36));
            // The rack's DCA levels and mutes, whose solo-in-place state the
            // screen's notification follows.
            others.emplace_back(
                new cListener(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::NUMBER_OF_PARAMETERS));
            others.emplace_back(new cListener(SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 28));
            others.emplace_back(new cListener(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS));
            for (int unit = 1; unit <= 16; ++unit)
            {
                char name[32];
                std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
                others.emplace_back(new cListener(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
            }
            others.emplace_back(new cListener(SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, 1));
            others.emplace_back(new cListener(SurfaceObjectNames::PROCESSING_HELP_SWITCH, 1));
            // The south area's view-mode and Home switches.
            others.emplace_back(new cListener(SurfaceObjectNames::PROCESSING_VIEW_SWITCH, 1));
            others.emplace_back(new cListener(SurfaceObjectNames::HOME_SWITCH, 1));
            // The PEQ attributes the south area's graphs follow.
            others.emplace_back(new cListener(ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, 1));
            others.emplace_back(new cListener(ParametricEQProtocol::MIX_ATTRIBUTES_NAME, 1));
            // The input delay page links every input's delay.
            for (int input = 1; input <= cChannelManager::NUMBER_OF_INPUTS; ++input)
            {
                char delay[64];
                std::snprintf(delay, sizeof delay, DelayProtocol::INPUT_INTERMEDIATE_NAME, input);
                others.emplace_back(new cListener(delay, DelayProtocol::INTERMEDIATE_NUMBER_OF_PARAMETERS));
            }
            for (int unit = 1; unit <= DynamicsUnitProtocol::NUMBER_OF_UNITS; ++unit)
            {
                char name[32];
                std::snprintf(name, sizeof name, DynamicsUnitProtocol::UNIT_NAME_FORMAT, unit);
                others.emplace_back(new cListener(name, DynamicsUnitProtocol::NUMBER_OF_PARAMETERS));
            }
        }
        // The screens again, now that the surface's page keeper is there to
        // answer the pages, once the first screens' links have found their ends.
        EXPECT_TRUE(cEastTestModel::Until([] { return gSystemBuilder != nullptr && !gSystemBuilder->IsBusy(); }));
        model.mDialog.reset();
        model.mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING,
                                                               cControlData::ExternalControlFlags(), nullptr);
        model.mDialog->InitialEnquiryComplete();
        dialog = model.mDialog.get();
        gTapDialog = dialog;
        SetUserInterfaceDialogGetter([](int) -> QWidget * { return gTapDialog; });
        dialog->show();
        QCoreApplication::processEvents();
    }
    ~cEastDialogModel()
    {
        SetUserInterfaceDialogGetter(nullptr);
        cInsertsTestModel::Holder()->SetSelectedChannel(nullptr);
        model.mDialog.reset();
        gTapDialog = nullptr;
        cSyscallPollLocker lock;
        others.clear();
        peers.Clear();
        surface.reset();
    }

    cFormTestSwitchImages images;
    cInsertsTestModel model;
    std::unique_ptr<cControlManagerStandIn> surface;
    sDialogPeers peers;
    std::vector<std::unique_ptr<cListener>> others;
    cUserInterfaceDialog *dialog = nullptr;
};
} // namespace EastComponentFormTestDetail

// The column in the processing screen's dialog: a tap on a gate or
// compressor block that follows the selected channel opens that tab of the
// processing screen; a swipe, or a block locked to a channel, does not.
TEST(EastBlockTap, ATapOnAFollowSelectedDynamicsBlockOpensItsTabOfTheProcessingScreen)
{
    cEastDialogModel dialogModel;
    cInsertsTestModel &model = dialogModel.model;
    cUserInterfaceDialog *dialog = dialogModel.dialog;
    std::unique_ptr<cControlManagerStandIn> &surface = dialogModel.surface;
    auto *form = dialog->findChild<cEastComponentForm *>();
    ASSERT_NE(form, nullptr);
    // Page 1 gate over compressor, following the selected channel; page 2
    // a compressor locked to input 2. Both built before a channel is
    // selected, as the processing screen's links for it hold up the builder
    // here.
    cEastComponentPage &first = *form->GetPage(0);
    cEastComponentPage &second = *form->GetPage(1);
    surface->ChangePage(1, Block(3, 0, INPUT_CHANNEL, 1), Block(4, 0, INPUT_CHANNEL, 1));
    ASSERT_TRUE(cEastTestModel::Until(
        [&]
        {
            return first.GetBottomBlock() != nullptr && second.GetTopBlock() != nullptr &&
                   second.GetTopBlock()->GetControlBlock().Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED;
        }));
    cInsertsTestModel::Holder()->SetSelectedChannel(cInsertsTestModel::Input(0));
    QCoreApplication::processEvents();
    cProcessingMenuHandler *handler = dialog->GetProcessingMenuHandler();
    ASSERT_TRUE(model.ProcessingForm()->isVisible());
    model.ProcessingForm()->ChangeProccessingTab(PROCESSING_STATE_PEQ);
    ASSERT_EQ(handler->GetCurrentFormPath(), "PEQ");

    const auto tap = [](QWidget *block)
    {
        const QPoint at(2, block->height() - 2);
        QTest::mousePress(block, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(block, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };
    tap(first.GetBottomBlock());
    EXPECT_EQ(handler->GetCurrentFormPath(), "Comp");
    tap(first.GetTopBlock());
    EXPECT_EQ(handler->GetCurrentFormPath(), "Gate");

    // A swipe pages and opens nothing.
    cEastComponentBlock *compressor = first.GetBottomBlock();
    const QPoint from(compressor->width() / 2, compressor->height() / 2);
    QTest::mousePress(compressor, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(compressor->GetSwipeThreshold() + 5, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(compressor, &move);
    QTest::mouseRelease(compressor, Qt::LeftButton, Qt::NoModifier, from);
    QCoreApplication::processEvents();
    EXPECT_EQ(handler->GetCurrentFormPath(), "Gate");

    // Locked to input 2, a compressor block leaves the screen as it is.
    tap(second.GetTopBlock());
    EXPECT_EQ(handler->GetCurrentFormPath(), "Gate");

}

namespace EastComponentFormTestDetail
{
class EastFXTest : public testing::Test
{
protected:
    cEastTestModel mModel{1.0, {{cUIManagerHolder::HELD_FX_RACK, {}}}};
};

// An FX block on FX unit 1 (index 0), locked to it.
std::array<UBYTE, 14> FXBlock(UBYTE type)
{
    return {type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1};
}

// The first program with parameters on every soft-rotary slot but with
// none of the white-ring programs' layout, and the first program whose
// slot 0 has no parameter.
bool SlotHasParameter(ULONG program, UBYTE slot)
{
    const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(program, slot);
    return parameter.mType != 0 && parameter.mControlMode != cFXProgramDefine::CONTROL_FIXED;
}
} // namespace EastComponentFormTestDetail

TEST_F(EastFXTest, AnFXBlockShowsItsProgramsParametersDrivesThemAndRebuildsOnAProgramChange)
{
    cFXUnit *unit = cTouchScreenModel::Holder()->GetFXRack()->GetFXUnit(0);
    ASSERT_NE(unit, nullptr);
    ULONG full = cFXProgramDefine::NUMBER_OF_PROGRAMS;
    for (ULONG program = 1; program < cFXProgramDefine::NUMBER_OF_PROGRAMS && full == cFXProgramDefine::NUMBER_OF_PROGRAMS;
         ++program)
        if (SlotHasParameter(program, 0) && SlotHasParameter(program, 1) && SlotHasParameter(program, 3))
            full = program;
    ASSERT_LT(full, cFXProgramDefine::NUMBER_OF_PROGRAMS);
    cSendHolderStandIn &manager = *mModel.mFXManagers[0];
    // The rack loads the program on unit 1.
    manager.ChangeWord(FXManagerProtocol::P_PROGRAM_TYPE, UWORD(full));
    ASSERT_TRUE(mModel.Until([&] { return ULONG(unit->GetIFXDSPProgType()) == full; }));

    cEastComponentPage &first = *mModel.Page(0);
    mModel.mSurface->ChangePage(0, FXBlock(5), FXBlock(6));
    ASSERT_TRUE(mModel.Until(
        [&] { return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 5; }));
    cEastComponentBlock &top = *first.GetTopBlock();
    cEastComponentBlock &bottom = *first.GetBottomBlock();
    EXPECT_EQ(top.GetTitleDisplay()->GetText(), QStringLiteral("FX: 1"));
    EXPECT_EQ(top.GetFXNameDisplay()->GetText(), unit->GetProgramName());
    EXPECT_EQ(top.GetFXProgramType(), full);
    // Slot 0 on the upper block, slot 3 on the lower.
    EXPECT_FALSE(top.GetLabel(0)->GetText().isEmpty());
    EXPECT_FALSE(bottom.GetLabel(0)->GetText().isEmpty());
    ASSERT_NE(top.GetParamControl(0), nullptr);
    EXPECT_TRUE(top.IsControlLinked(0));
    EXPECT_TRUE(top.GetRotary(0)->isVisibleTo(&top));
    // The program's parameter on the rack moves the on-screen rotary.
    const UBYTE index = cFXProgramDefine::GetParameterIndex(full, cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(full, 0).mType,
                                                            cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(full, 0).mSubType);
    const UWORD upper = top.GetParamControl(0)->GetControllerRangeUpper();
    manager.ChangeWord(UWORD(FXManagerProtocol::P_FIRST_VALUE + index), upper);
    EXPECT_TRUE(mModel.Until([&] { return top.GetRotary(0)->GetPosition() > 0.99f; }))
        << top.GetRotary(0)->GetPosition();

    // A program without a parameter on slot 0: that control goes, its ring
    // dark unless the program lights free rings white.
    ULONG sparse = cFXProgramDefine::NUMBER_OF_PROGRAMS;
    for (ULONG program = 1; program < cFXProgramDefine::NUMBER_OF_PROGRAMS && sparse == cFXProgramDefine::NUMBER_OF_PROGRAMS;
         ++program)
        if (!SlotHasParameter(program, 0))
            sparse = program;
    ASSERT_LT(sparse, cFXProgramDefine::NUMBER_OF_PROGRAMS);
    manager.ChangeWord(FXManagerProtocol::P_PROGRAM_TYPE, UWORD(sparse));
    // The program's controls replace the old ones once the builder has made
    // the old ones' removals.
    ASSERT_TRUE(mModel.Until([&] { return top.GetFXProgramType() == sparse && !top.IsRebuildPending(); }));
    EXPECT_TRUE(top.GetLabel(0)->GetText().isEmpty());
    EXPECT_EQ(top.GetParamControl(0), nullptr);
    EXPECT_FALSE(top.GetRotary(0)->isVisibleTo(&top));
    const bool white = sparse == 19 || sparse == 22 || sparse == 23 || sparse == 24;
    EXPECT_EQ(mModel.mManager->GetRotaryLEDColour(true, 0), white ? 7 : 0);
}

TEST_F(EastFXTest, AProgramChangeKeepsTheSurfaceLinksUntilTheRebuildRelinksTheNewControls)
{
    cFXUnit *unit = cTouchScreenModel::Holder()->GetFXRack()->GetFXUnit(0);
    ASSERT_NE(unit, nullptr);
    // Two programs that both have a parameter on slot 0.
    std::vector<ULONG> programs;
    for (ULONG program = 1; program < cFXProgramDefine::NUMBER_OF_PROGRAMS && programs.size() < 2; ++program)
        if (SlotHasParameter(program, 0))
            programs.push_back(program);
    ASSERT_EQ(programs.size(), 2u);
    cSendHolderStandIn &manager = *mModel.mFXManagers[0];
    manager.ChangeWord(FXManagerProtocol::P_PROGRAM_TYPE, UWORD(programs[0]));
    ASSERT_TRUE(mModel.Until([&] { return ULONG(unit->GetIFXDSPProgType()) == programs[0]; }));
    cEastComponentPage &first = *mModel.Page(0);
    mModel.mSurface->ChangePage(0, FXBlock(5), FXBlock(6));
    ASSERT_TRUE(mModel.Until([&] {
        return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 5 &&
               first.GetTopBlock()->IsLinked() && !first.GetTopBlock()->IsRebuildPending();
    }));
    cEastComponentBlock &top = *first.GetTopBlock();
    const UWORD value = cTFTSoftRotaryManager::RotaryValueParameter(true, 0);
    ASSERT_TRUE(
        mModel.Until([&] { return mModel.mManager->GetNumberOfInformListItems(value) == SURFACE_ROTARY + 1; }));
    const UBYTE lit = mModel.mManager->GetRotaryLEDColour(true, 0);
    ASSERT_NE(lit, 0);

    // What the ring shows the moment the block has heard of the change.
    // (The change reaches the block through the screen's event queue: this
    // look is queued after the block's own slot.)
    std::vector<int> colourAtChange;
    QMetaObject::Connection watch = QObject::connect(unit, &cFXUnit::IFXDSPProgTypeChanged, &top, [&] {
        colourAtChange.push_back(mModel.mManager->GetRotaryLEDColour(true, 0));
    });
    manager.ChangeWord(FXManagerProtocol::P_PROGRAM_TYPE, UWORD(programs[1]));
    ASSERT_TRUE(mModel.Until([&] { return top.GetFXProgramType() == programs[1] && !top.IsRebuildPending(); }));
    QObject::disconnect(watch);
    EXPECT_EQ(colourAtChange, std::vector<int>{lit}) << "the ring went dark before the rebuild";
    // The rebuilt control is linked to the surface's rotary, once.
    ASSERT_NE(top.GetParamControl(0), nullptr);
    EXPECT_TRUE(
        mModel.Until([&] { return mModel.mManager->GetNumberOfInformListItems(value) == SURFACE_ROTARY + 1; }));
    EXPECT_EQ(mModel.mManager->GetRotaryLEDColour(true, 0), lit);
}

TEST_F(EastFXTest, TheDynamicsLabelsLeaveTheMiddleRotaryClearAndAnFXParametersNameHasTwoLines)
{
    cEastComponentPage &first = *mModel.Page(0);
    ASSERT_TRUE(mModel.Until([&] {
        return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 1 &&
               first.GetBottomBlock() != nullptr && first.GetBottomBlock()->GetControlBlock().Type() == 3;
    }));
    for (cEastComponentBlock *block : {first.GetTopBlock(), first.GetBottomBlock()})
    {
        SCOPED_TRACE(int(block->GetControlBlock().Type()));
        EXPECT_EQ(block->GetLabel(0)->size(), QSize(70, 20));
        EXPECT_EQ(block->GetLabel(1)->size(), QSize(68, 20));
        EXPECT_EQ(block->GetLabel(2)->size(), QSize(70, 20));
        // The middle label ends left of its rotary.
        EXPECT_LE(block->GetLabel(1)->geometry().right(), block->GetRotary(1)->geometry().left());
    }

    mModel.mSurface->ChangePage(0, FXBlock(5), FXBlock(6));
    ASSERT_TRUE(mModel.Until([&] {
        return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 5 &&
               first.GetBottomBlock() != nullptr && first.GetBottomBlock()->GetControlBlock().Type() == 6;
    }));
    for (cEastComponentBlock *block : {first.GetTopBlock(), first.GetBottomBlock()})
        for (UBYTE i = 0; i < 3; ++i)
            EXPECT_EQ(block->GetLabel(i)->size(), QSize(70, 30)) << int(block->GetControlBlock().Type()) << " " << int(i);
}

TEST_F(EastFXTest, TheProgramsThatWorkFreeRotariesLightThemWhite)
{
    cSendHolderStandIn &manager = *mModel.mFXManagers[0];
    cEastComponentPage &first = *mModel.Page(0);
    mModel.mSurface->ChangePage(0, FXBlock(5), FXBlock(6));
    ASSERT_TRUE(mModel.Until(
        [&] { return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 5; }));
    int free = 0;
    for (ULONG program : {19u, 22u, 23u, 24u})
    {
        SCOPED_TRACE(program);
        manager.ChangeWord(FXManagerProtocol::P_PROGRAM_TYPE, UWORD(program));
        ASSERT_TRUE(mModel.Until([&] {
            return first.GetTopBlock()->GetFXProgramType() == program && !first.GetTopBlock()->IsRebuildPending();
        }));
        for (UBYTE i = 0; i < 3; ++i)
            if (!first.GetTopBlock()->CouldControlBeConnected(i, false))
            {
                ++free;
                EXPECT_EQ(mModel.mManager->GetRotaryLEDColour(true, i), 7) << int(i);
            }
    }
    EXPECT_GT(free, 0) << "none of these programs left a rotary free";
}

TEST_F(EastSlideTest, AScenesPageListsTheScenesUnderItsTitleAndASwipeOnTheListPages)
{
    cEastComponentPage &first = *mModel.Page(0);
    mModel.mSurface->ChangePage(0, Block(8), Block(8));
    ASSERT_TRUE(mModel.Until([&] { return first.GetSceneList() != nullptr; }));
    cEastWestSettingsSceneList &list = *first.GetSceneList();
    char name[64];
    std::snprintf(name, sizeof name, EastAreaProtocol::SCENES_LIST_NAME, 1, "Pr");
    EXPECT_EQ(list.objectName(), QStringLiteral("EastWestSettingsSceneList"));
    // The list box's driver takes the page's name.
    const cListboxControlDriverWrapper *driver = list.findChild<cListboxControlDriverWrapper *>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(driver->GetAudioObject(), nullptr);
    EXPECT_STREQ(driver->GetAudioObject()->GetName(), name);
    EXPECT_EQ(driver->GetType(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    ASSERT_NE(list.GetTitle(), nullptr);
    EXPECT_EQ(list.GetTitle()->GetText(), QStringLiteral("Scenes"));
    cScenesListboxWidget *box = list.GetSceneListBox();
    ASSERT_NE(box, nullptr);
    // No cue list here: every scene, each a row.
    EXPECT_FALSE(list.IsCueListSelected());
    EXPECT_EQ(box->Count(), cEastWestSettingsSceneList::SCENES);
    EXPECT_EQ(box->geometry(), QRect(5, 27, list.width() - 10, list.height() - 5 - 27));
    box->SetIndex(41, false);
    EXPECT_EQ(list.GetSelectedSceneNumber(), 41);
    {
        cTraceCollector traces;
        box->SetNoSelectedItem();
        EXPECT_EQ(list.GetSelectedSceneNumber(), 0xFFFF);
        EXPECT_EQ(traces.Count(QStringLiteral("No Scene Selected")), 1);
    }

    // A swipe to the left on the list asks for the next page.
    emit box->SwipeLeft();
    EXPECT_TRUE(mModel.Until([&] { return mModel.mForm->GetCurrentPageIndex() == 1; }));
}

namespace EastComponentFormTestDetail
{
// The control data of a screen whose controls an external controller can
// take over.
cControlData ConnectableControlData()
{
    static cControlData::cControlDataInternal record{nullptr, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT,
                                                     TOUCHSCREEN_PROCESSING, nullptr};
    return cControlData(&record);
}
class EastConnectableTest : public testing::Test
{
protected:
    cEastTestModel mModel{1.0, {}, ConnectableControlData()};
};
} // namespace EastComponentFormTestDetail

TEST_F(EastConnectableTest, AScenesPageThatGoesLetsGoOfItsListsExternalControl)
{
    cEastComponentPage &first = *mModel.Page(0);
    mModel.mSurface->ChangePage(0, Block(8), Block(8));
    ASSERT_TRUE(mModel.Until([&] { return first.GetSceneList() != nullptr; }));
    cScenesListboxWidget *box = first.GetSceneList()->GetSceneListBox();
    ASSERT_TRUE(box->IsConnectable());
    QSignalSpy disconnections(box, &cUserControl::DisconnectionRequested);
    ASSERT_TRUE(mModel.GoTo(1));
    EXPECT_GE(disconnections.count(), 1);
}

namespace EastComponentFormTestDetail
{
struct sStyleCase
{
    UBYTE mCompressorType;
    ULONG mColours[3]; // the value texts' colours
    bool mForced[3];   // shown in the model's own style
};
// Own colours cyan, red, blue.
const sStyleCase STYLE_CASES[] = {
    {0, {6, 1, 4}, {false, false, false}},
    {5, {6, 3, 4}, {false, true, false}},
    {3, {6, 4, 1}, {false, false, false}},
    {6, {6, 3, 4}, {false, true, false}},
};
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, EachValueTextTakesItsControlsColourAndAForcedColourHasAStyleOfItsOwn)
{
    cEastComponentPage &first = *mModel.Page(0);
    const std::array<UBYTE, 14> compressor = {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 1, 4};
    mModel.mSurface->ChangePage(0, compressor, Block(4));
    ASSERT_TRUE(mModel.Until(
        [&] { return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 3; }));
    cEastComponentBlock &block = *first.GetTopBlock();
    for (const sStyleCase &c : STYLE_CASES)
    {
        SCOPED_TRACE(int(c.mCompressorType));
        mModel.mSelector->ChangeByte(S::PARAM_COMPRESSOR_TYPE, c.mCompressorType);
        ASSERT_TRUE(
            mModel.Until([&] { return block.GetCompressorType() == c.mCompressorType && !block.IsRebuildPending(); }));
        const sFontStyle *forced = nullptr;
        for (UBYTE i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(int(i));
            const sFontStyle &value = block.GetValueWidget(i)->GetTextDisplay()->GetFontStyle();
            const sFontStyle &units = block.GetValueWidget(i)->GetUnitsTextDisplay()->GetFontStyle();
            ASSERT_NE(value.mColour, nullptr);
            ASSERT_NE(units.mColour, nullptr);
            EXPECT_EQ(*value.mColour, cEastComponentBlock::EnumToColour(c.mColours[i]));
            EXPECT_EQ(*units.mColour, cEastComponentBlock::EnumToColour(c.mColours[i]));
            EXPECT_EQ(block.HasForcedColour(i), c.mForced[i]);
            if (c.mForced[i])
                forced = &value;
        }
        // The forced style is none of the controls' own.
        if (forced != nullptr)
            for (UBYTE i = 0; i < 3; ++i)
                if (!c.mForced[i])
                    EXPECT_NE(block.GetValueWidget(i)->GetTextDisplay()->GetFontStyle().mColour, forced->mColour);
    }
}

// A user turning the model rotary steps the compressor through its models
// faster than the builder works through the links: a model that reshapes
// the controls replaces their drivers, whose names the new ones take, so a
// removal still queued for an old driver would reach a new one without the
// old one's parameters. Each rebuild waits for the removals; every model
// ends with the controls of the last and no link refused.
namespace EastComponentFormTestDetail
{
// Page 0 shows the two compressor blocks, following the selection.
void ShowCompressorBlocks(cEastTestModel &model, cEastComponentBlock *&top, cEastComponentBlock *&bottom)
{
    cEastComponentPage &first = *model.Page(0);
    const std::array<UBYTE, 14> compressor = {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 1, 4};
    model.mSurface->ChangePage(0, compressor, Block(4));
    ASSERT_TRUE(model.Until([&] {
        return first.GetTopBlock() != nullptr && first.GetTopBlock()->GetControlBlock().Type() == 3 &&
               first.GetBottomBlock() != nullptr && first.GetBottomBlock()->GetControlBlock().Type() == 4;
    }));
    top = first.GetTopBlock();
    bottom = first.GetBottomBlock();
}

// The compressor blocks linked, with the selector reporting `type` as the
// compressor model.
void ShowCompressorPage(cEastTestModel &model, UBYTE type, cEastComponentBlock *&top, cEastComponentBlock *&bottom)
{
    ShowCompressorBlocks(model, top, bottom);
    ASSERT_NE(top, nullptr);
    model.mSelector->ChangeByte(S::PARAM_COMPRESSOR_TYPE, type);
    ASSERT_TRUE(model.Until([&] {
        return top->IsLinked() && bottom->IsLinked() && top->GetCompressorType() == type &&
               bottom->GetCompressorType() == type && !top->IsRebuildPending() && !bottom->IsRebuildPending() &&
               !gSystemBuilder->IsBusy();
    }));
}
} // namespace EastComponentFormTestDetail

TEST_F(EastSlideTest, StepsThroughTheCompressorModelsUnlinkNoParameterAReplacedControlDoesNotHave)
{
    cEastComponentBlock *topBlock = nullptr;
    cEastComponentBlock *bottomBlock = nullptr;
    ShowCompressorBlocks(mModel, topBlock, bottomBlock);
    ASSERT_NE(topBlock, nullptr);
    cEastComponentBlock &top = *topBlock;
    cEastComponentBlock &bottom = *bottomBlock;
    ASSERT_TRUE(mModel.Until([&] { return top.IsLinked() && bottom.IsLinked() && !gSystemBuilder->IsBusy(); }));
    cTraceCollector traces;
    // The builder is held up, as by the links of a connection, by a link
    // whose object comes later: every link the models queue waits behind
    // it and finds its objects by name once it is made.
    constexpr char LATE[] = "East Test Late Object";
    {
        cSyscallPollLocker lock;
        RequestParameterLink(LATE, PARAMETER_BASE, LATE, PARAMETER_BASE + 1, 0, false);
    }
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // The model's own wait settles the builder on every look, which the
    // held builder never does: these looks take the dialog's events only.
    for (UBYTE type = 2; type <= 10; ++type)
    {
        mModel.mSelector->ChangeByte(S::PARAM_COMPRESSOR_TYPE, UBYTE(type % 10));
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return top.GetCompressorType() == type % 10; })) << int(type);
    }
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late = std::make_unique<cListener>(LATE, 2);
    }
    ASSERT_TRUE(mModel.Until([&] {
        return bottom.GetCompressorType() == 0 && !top.IsRebuildPending() && !bottom.IsRebuildPending() &&
               !gSystemBuilder->IsBusy();
    }));
    {
        cSyscallPollLocker lock;
        late.reset();
    }
    EXPECT_EQ(traces.Count("out of range"), 0) << traces.Matching("out of range").join(QLatin1Char('\n')).toStdString();
    // The controls are those of the last model, each rotary's driver
    // telling the manager its range once.
    int linked = 0;
    for (cEastComponentBlock *block : {&top, &bottom})
        for (UBYTE i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(int(i));
            EXPECT_EQ(block->GetLabel(i)->GetText(), block->GetControlLabel(i));
            cUserControlDriverWrapper *driver = block->GetParamControl(i);
            if (driver == nullptr || driver->GetAudioObject() == nullptr || driver->GetType() == cUserControl::DELTA)
                continue;
            const UWORD range = driver->GetType() == cUserControl::NON_LINEAR
                                    ? cNonLinearContCntrNetObject::M_LINEAR_RANGE
                                    : cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;
            cSyscallPollLocker lock;
            const int listeners = driver->GetAudioObject()->GetNumberOfInformListItems(range);
            EXPECT_LE(listeners, 1);
            linked += listeners;
        }
    EXPECT_GT(linked, 0);
}

TEST_F(EastSlideTest, TheSurfaceEncoderStepsACompressorRatioOneEntryAClickAndTurnsTheThresholdByPosition)
{
    cEastComponentBlock *top = nullptr;
    cEastComponentBlock *bottom = nullptr;
    ShowCompressorPage(mModel, 0, top, bottom);
    ASSERT_EQ(top->GetControlKind(0), cEastComponentBlock::SOFT_ROTARY_CONTROL_COMP_RATIO);
    ASSERT_EQ(top->GetControlKind(1), cEastComponentBlock::SOFT_ROTARY_CONTROL_COMP_THRESHOLD);
    cSyscallPollLocker lock;
    // The ratio takes the encoder's steps and not its position...
    EXPECT_EQ(mModel.mManager->GetNumberOfInformListItems(cTFTSoftRotaryManager::RotaryDeltaParameter(true, 0)), 1);
    EXPECT_EQ(mModel.mManager->GetNumberOfInformListItems(cTFTSoftRotaryManager::RotaryValueParameter(true, 0)),
              SURFACE_ROTARY);
    // ...the threshold its position and not its steps.
    EXPECT_EQ(mModel.mManager->GetNumberOfInformListItems(cTFTSoftRotaryManager::RotaryDeltaParameter(true, 1)), 0);
    EXPECT_EQ(mModel.mManager->GetNumberOfInformListItems(cTFTSoftRotaryManager::RotaryValueParameter(true, 1)),
              SURFACE_ROTARY + 1);
}

TEST_F(EastSlideTest, TheLookedUpControlsOfTheModelsReadTheirWordsInTheirModelsUnits)
{
    struct sCase
    {
        UBYTE mModel;
        bool mTop;
        UBYTE mControl;
        cJTCCFormat::eJTCCType mType;
    };
    const sCase cases[] = {
        {6, true, 1, cJTCCFormat::GAIN_OFFSET_DB},         {6, true, 2, cJTCCFormat::GAIN_OFFSET_DB},
        {6, false, 1, cJTCCFormat::TIME_SEC_INVERTED},     {6, false, 2, cJTCCFormat::TIME_SEC_INVERTED},
        {7, true, 0, cJTCCFormat::GAIN_OFFSET_DB},         {7, true, 1, cJTCCFormat::TIME_SEC_DOUBLED},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "model " << int(c.mModel) << (c.mTop ? " top " : " bottom ")
                                        << int(c.mControl));
        cEastComponentBlock *top = nullptr;
        cEastComponentBlock *bottom = nullptr;
        ShowCompressorPage(mModel, c.mModel, top, bottom);
        const cUserControlDriverWrapper *driver = (c.mTop ? top : bottom)->GetParamControl(c.mControl);
        ASSERT_NE(driver, nullptr);
        ASSERT_EQ(driver->GetType(), cUserControl::NON_LINEAR);
        EXPECT_EQ(driver->GetValueInterpreter()->GetFormat()->GetJTCCType(), c.mType);
    }
}

// The column in the processing screen's dialog: the surface's Setup switch
// shows the overlay, a touch on it opens the set-up on the dialog's layers,
// a page kind applied there goes to the surface's page keeper, and Close
// gives the setup access back.
TEST(EastSetupInTheDialog, TheSetupOverlayOpensTheSetupWhoseApplyReachesTheSurface)
{
    cEastDialogModel dialogModel;
    auto *form = dialogModel.dialog->findChild<cEastComponentForm *>();
    ASSERT_NE(form, nullptr);
    cEastSetupForm *setup = form->GetSetupForm();
    cUISetupSwitchManager *setupSwitch = form->GetSetupSwitchManager();
    ASSERT_NE(setupSwitch, nullptr);
    // The surface's default processing pages, colours and all.
    const auto kind = [](UBYTE type, std::array<UBYTE, 3> colours)
    {
        std::array<UBYTE, 14> block = Block(type);
        std::copy(colours.begin(), colours.end(), block.begin() + 11);
        return block;
    };
    dialogModel.surface->ChangePage(0, kind(1, {6, 3, 1}), kind(3, {6, 2, 1}));
    dialogModel.surface->ChangePage(1, kind(1, {6, 3, 1}), kind(2, {6, 5, 2}));
    dialogModel.surface->ChangePage(2, kind(3, {6, 2, 1}), kind(4, {6, 5, 3}));
    ASSERT_TRUE(cEastTestModel::Until([&] { return setup->GetSoftPage(2).mLower.Colour(2) == 3; }));

    setupSwitch->SwitchState(true);
    ASSERT_TRUE(cEastTestModel::Until([&] { return form->GetSetupOverlay()->isVisible(); }));
    QTest::mouseClick(form->GetSetupOverlay(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCoreApplication::processEvents();
    ASSERT_TRUE(setup->IsDisplayed());
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_EAST);
    EXPECT_TRUE(cEastTestModel::Until([&] { return !form->GetSetupOverlay()->isVisible(); }))
        << "taking the setup access turns the switch off";
    EXPECT_EQ(dialogModel.dialog->GetOverrideHelpTags(), QStringList{QStringLiteral("EastSetup")});
    cEastSetupQuickForm *quick = setup->GetQuickForm();
    EXPECT_EQ(quick->getPageType(0), cEastSetupQuickForm::GateAndCompressor);
    EXPECT_EQ(quick->getPageType(1), cEastSetupQuickForm::Gate);
    EXPECT_EQ(quick->getPageType(2), cEastSetupQuickForm::Compressor);

    // Page 2 becomes a send-levels page and is applied.
    dialogModel.surface->Clear();
    quick->setPageType(1, cEastSetupQuickForm::SendLevels);
    quick->applyPressed();
    ASSERT_TRUE(cEastTestModel::Until(
        [&] { return !dialogModel.surface->ReceivedWithMethod(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1).empty(); }))
        << "the applied page never reached the surface";
    const std::vector<UBYTE> sent =
        dialogModel.surface->ReceivedWithMethod(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + 1).back().mPayload;
    ASSERT_EQ(sent.size(), 28u);
    EXPECT_EQ(sent[0], SOFT_ROTARY_BLOCK_SENDS);
    EXPECT_EQ(sent[14], SOFT_ROTARY_BLOCK_SENDS);

    QTest::mouseClick(setup->GetCloseButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_FALSE(setup->IsDisplayed());
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(setupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    EXPECT_EQ(setup->parentWidget(), form) << "the set-up goes with its column";
    EXPECT_TRUE(dialogModel.dialog->GetOverrideHelpTags().isEmpty());

    // A second visit, left by the surface's setup state, leaves no help tag
    // behind either.
    setupSwitch->SwitchState(true);
    ASSERT_TRUE(cEastTestModel::Until([&] { return form->GetSetupOverlay()->isVisible(); }));
    QTest::mouseClick(form->GetSetupOverlay(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCoreApplication::processEvents();
    ASSERT_TRUE(setup->IsDisplayed());
    emit setupSwitch->ExitSetupState();
    EXPECT_FALSE(setup->IsDisplayed());
    EXPECT_TRUE(dialogModel.dialog->GetOverrideHelpTags().isEmpty());
}
