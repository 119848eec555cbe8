// The east column offscreen on the real channel model with a real soft
// rotary manager of the processing screen, against stand-ins of the
// surface's soft-rotary control manager (answering each page object with
// its stored page) and of the surface's channel selector lite: the form and
// its pips at two scalings, the pages it builds, the slides the manager's
// page changes start, paging requests, rebuilds, overlays and the blocks'
// control kinds by gate type.
#include "TouchScreen/Forms/East/EastComponentForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QPropertyAnimation>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace EastComponentFormTestDetail
{
namespace T = TFTSoftRotaryProtocol;
namespace S = ChannelSelectorProtocol;

// A block's 14 bytes: type, behaviour, locked strip type and number, then
// nothing but the three colours.
std::array<UBYTE, 14> Block(UBYTE type, UBYTE behaviour = 1, UBYTE lockedType = 0, UBYTE lockedNumber = 0)
{
    return {type, behaviour, lockedType, lockedNumber, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1};
}

// The surface's keeper of the soft pages: it answers a page object's link
// with the page it stores, and sends a page changed on the surface.
class cControlManagerStandIn : public cListener
{
public:
    cControlManagerStandIn() : cListener(T::SOFT_ROTARIES_CONTROL_MANAGER_NAME, T::CONTROL_MANAGER_PARAMETERS)
    {
        SetPage(0, Block(1), Block(3));
        SetPage(1, Block(1), Block(2));
        SetPage(2, Block(3), Block(4));
    }
    void SetPage(int page, const std::array<UBYTE, 14> &top, const std::array<UBYTE, 14> &bottom)
    {
        std::vector<UBYTE> bytes(top.begin(), top.end());
        bytes.insert(bytes.end(), bottom.begin(), bottom.end());
        mPages[page] = bytes;
    }
    // Stores and sends a page, as a change on the surface.
    void ChangePage(int page, const std::array<UBYTE, 14> &top, const std::array<UBYTE, 14> &bottom)
    {
        SetPage(page, top, bottom);
        cJTNetMessage message = Message(UWORD(T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE + page));
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const int page = sourceMethod - T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE;
        if (page < 0 || page >= T::CONTROL_MANAGER_EAST_PAGES)
            return;
        cJTNetMessage reply = Message(sourceMethod);
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mSource = GetHandle();
        reply.mMethod = destinationMethod;
        SyscallSendMessage(reply);
    }

private:
    cJTNetMessage Message(UWORD parameter) const
    {
        const std::vector<UBYTE> &bytes = mPages[parameter - T::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE];
        cJTNetMessage message(UWORD(bytes.size()));
        message.SetLength(UWORD(bytes.size()));
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], int(i));
        return message;
    }
    std::vector<UBYTE> mPages[T::CONTROL_MANAGER_EAST_PAGES];
};

class cEastTestModel
{
public:
    explicit cEastTestModel(double factor) : mModel((SetSocketSwitchFactory(), factor))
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
        }
        mForm = std::make_unique<cEastComponentForm>(FormTestControlData(), nullptr, mManager.get());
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
        mSelector.reset();
        mSurface.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    static void SetSocketSwitchFactory()
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    static bool Until(const std::function<bool()> &condition, int timeoutMs = 20000)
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
        ASSERT_TRUE(mModel.Until([&] { return first.GetTopBlock()->GetGateType() == gate.mGateType; }));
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
    EXPECT_TRUE(mModel.Until([] { return gSystemBuilder != nullptr && !gSystemBuilder->IsBusy(); }, 5000))
        << "a link to a missing object keeps the system builder busy";
    // The aux has a compressor: the compressor block links to its intermediate.
    cEastComponentBlock &compressor = *first.GetBottomBlock();
    EXPECT_TRUE(compressor.IsControlLinked(1));
    EXPECT_NE(compressor.GetPeakIntermediate(), nullptr);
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
