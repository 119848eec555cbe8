// The processing screen's FX unit tab offscreen on the real FX rack and
// channel model, inside the real processing screen: its layout at two
// scales, which unit's front panel shows for each selection, how a new
// program of a unit resets or replaces its panel, and the library list
// closing when another tab is chosen.
#include "TouchScreen/Forms/Metering/FXUnitForm.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "Support/MixerConfigurations.h"
#include "Support/RackFXUnits.h"
#include "Support/RackPatchBay.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace FXUnitFormTestDetail
{
using H = cUIManagerHolder;
using P = cProcessingForm;
constexpr UBYTE MONO_FX_SENDS = 4;
constexpr UBYTE STEREO_FX_SENDS = 2;

class FXUnitFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}}});
        // The rack's objects that the send and receive points and the FX
        // units link to: without them the system builder holds every link
        // queued behind, and each new panel waits out its limit.
        mPatchBay = std::make_unique<cRackPatchBay>();
        mFXUnits = std::make_unique<cRackFXUnits>();
        {
            // The surface's insert key, LEDs and channel selector, which the
            // processing screen's inserts-in popup links to.
            cSyscallPollLocker lock;
            for (const char *name : {SurfaceObjectNames::INSERT_IN_SWITCH, SurfaceObjectNames::INSERT_IN_SWITCH_LED,
                                     SurfaceObjectNames::INSERT_ASSIGNED_LED})
                mSurface.emplace_back(new cListener(name, 8));
            mSurface.emplace_back(new cListener(ChannelSelectorProtocol::LITE_OBJECT_NAME, 75));
        }
        // The model's links asked for them before they were there.
        ASSERT_TRUE(TickUntilBuilderIdle());
        Configure(MONO_FX_SENDS, STEREO_FX_SENDS);
        mForm = new P(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 600));
        mHolder->show();
        mForm->AboutToShowForm();
    }
    void TearDown() override
    {
        H::Instance()->SetSelectedChannel(nullptr);
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mSurface.clear();
        }
        mFXUnits.reset();
        mPatchBay.reset();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // The builder looks again for an object it did not find on the next
    // tick, which this core runs only when told.
    static bool TickUntilBuilderIdle()
    {
        return cTouchScreenModel::Until([] {
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            return !gSystemBuilder->IsBusy();
        });
    }
    static void Configure(UBYTE monoFXSends, UBYTE stereoFXSends)
    {
        const sInputConfigurationSettings input;
        cChannelManager *channels = H::Instance()->GetChannelManager();
        channels->NewMixerConfiguration(
            MakeMixerConfiguration(2, 0, monoFXSends, stereoFXSends, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1), input,
            false);
        channels->NewInputConfiguration(input);
    }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
    static void Select(cChannel *channel)
    {
        H::Instance()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    // The tab as the processing screen makes it for the first FX send.
    cFXUnitForm *Page()
    {
        if (mForm->GetPage(P::PAGE_FX_UNIT) == nullptr)
            Select(Channel(MONO_FX_SEND_CHANNEL, 0));
        return qobject_cast<cFXUnitForm *>(mForm->GetPage(P::PAGE_FX_UNIT));
    }
    static int Rounded(int design) { return qRound(design * GetParam()); }
    // The one front panel that shows, or null when none or several do.
    static cFormBase *ShownPanel(const cFXUnitForm *page)
    {
        cFormBase *shown = nullptr;
        for (int unit = 0; unit < cFXUnitForm::NUMBER_OF_FX_UNITS; ++unit)
        {
            cFormBase *panel = page->GetFrontPanel(unit);
            if (panel != nullptr && panel->isVisibleTo(page))
            {
                if (shown != nullptr)
                    return nullptr;
                shown = panel;
            }
        }
        return shown;
    }
    static void ExpectShowing(const cFXUnitForm *page, int unit)
    {
        EXPECT_EQ(page->GetSelectedFXUnit(), unit);
        cFormBase *panel = page->GetFrontPanel(unit);
        ASSERT_NE(panel, nullptr) << "unit " << unit << " has no panel";
        EXPECT_EQ(ShownPanel(page), panel) << "unit " << unit << " alone shows";
        EXPECT_EQ(page->GetCurrentChild(), panel);
        const auto *controlUnit = qobject_cast<const cFXControlUnitBase *>(panel);
        ASSERT_NE(controlUnit, nullptr);
        EXPECT_EQ(controlUnit->GetFXUnitType(), Unit(unit)->GetFXUnitType());
        EXPECT_EQ(page->GetLibraryForm()->GetFXUnit(), unit) << "the library follows";
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cRackPatchBay> mPatchBay;
    std::unique_ptr<cRackFXUnits> mFXUnits;
    std::vector<std::unique_ptr<cListener>> mSurface;
    P *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_P(FXUnitFormTest, ThePageHoldsTheUnitsFrontPanelAboveTheLibrary)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("FXUnitForm"));
    // The page adds no name of its own to the help path of the screen.
    EXPECT_TRUE(page->GetHelpName().isEmpty()) << qPrintable(page->GetHelpName());
    EXPECT_EQ(page->GetTabWidget(), mForm->GetTabWidget());
    EXPECT_TRUE(mForm->GetTabWidget()->isAncestorOf(page)) << "the page sits in the tab widget";
    const QSize size = GetParam() == 1.0 ? QSize(790, 560) : QSize(988, 700);
    EXPECT_EQ(page->size(), size);
    EXPECT_EQ(page->minimumSize(), page->maximumSize()) << "fixed";

    cFormBase *panel = page->GetFrontPanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), page);
    EXPECT_EQ(panel->pos(), QPoint(0, Rounded(110)));
    EXPECT_EQ(panel->size(), cFXGUIIdentity::GetFXSize());
    EXPECT_EQ(panel->height(), qRound(cFXUnitForm::DEFAULT_FX_HEIGHT * GetParam()));
    EXPECT_TRUE(page->ChildForms().contains(panel));
    for (int unit = 1; unit < cFXUnitForm::NUMBER_OF_FX_UNITS; ++unit)
        EXPECT_EQ(page->GetFrontPanel(unit), nullptr) << "unit " << unit << " is built on first need";

    cFXLibraryForm *library = page->GetLibraryForm();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->parentWidget(), page);
    // Placed as scaled; the library keeps the size it gave itself, which may
    // truncate where the placement rounds.
    const QRect place = cQVTScreenScaling::GetScaledGeometry(10, 388, 130, 162);
    EXPECT_EQ(library->pos(), place.topLeft());
    EXPECT_NEAR(library->width(), place.width(), 1);
    EXPECT_NEAR(library->height(), place.height(), 1);
    EXPECT_TRUE(page->ChildForms().contains(library));
    EXPECT_GE(library->y(), panel->geometry().bottom()) << "the library sits below the panel";
    ExpectShowing(page, 0);
}

// Each step follows the one before: what the tab shows after each selection.
TEST_P(FXUnitFormTest, EachSelectionShowsTheUnitBehindItsChannel)
{
    struct sStep
    {
        const char *mStep;
        eChannelStripType mType;
        UBYTE mNumber;
        int mUnit;
    };
    const sStep steps[] = {
        {"third mono FX send", MONO_FX_SEND_CHANNEL, 2, 2},
        {"an input leaves the last unit", INPUT_CHANNEL, 0, 2},
        {"last mono FX send", MONO_FX_SEND_CHANNEL, MONO_FX_SENDS - 1, MONO_FX_SENDS - 1},
        {"first stereo FX send follows the mono ones", STEREO_FX_SEND_CHANNEL, 0, MONO_FX_SENDS},
        {"a group leaves the last unit", MONO_GROUP_CHANNEL, 0, MONO_FX_SENDS},
        {"second stereo FX send", STEREO_FX_SEND_CHANNEL, 1, MONO_FX_SENDS + 1},
        {"FX return pair 2 (channels 4 and 5)", FX_RETURN_CHANNEL, 2, 2},
        {"an aux leaves the last unit", MONO_AUX_CHANNEL, 1, 2},
        {"last FX return pair", FX_RETURN_CHANNEL, 15, 15},
        {"first FX return pair", FX_RETURN_CHANNEL, 0, 0},
    };
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    for (const sStep &step : steps)
    {
        SCOPED_TRACE(step.mStep);
        cChannel *channel = Channel(step.mType, step.mNumber);
        ASSERT_NE(channel, nullptr);
        Select(channel);
        ExpectShowing(page, step.mUnit);
        if (channel->IsFXSend() || channel->IsFXReturn())
            EXPECT_EQ(page->GetCurrentChannel(), channel);
    }
    // Every unit shown once was built and kept; the others never were.
    for (int unit = 0; unit < cFXUnitForm::NUMBER_OF_FX_UNITS; ++unit)
    {
        const bool shown = unit == 0 || unit == 2 || unit == 3 || unit == 4 || unit == 5 || unit == 15;
        EXPECT_EQ(page->GetFrontPanel(unit) != nullptr, shown) << "unit " << unit;
    }
}

// The right half of an FX return pair names the same unit as its left half.
TEST_P(FXUnitFormTest, BothHalvesOfAnFXReturnPairShowTheSameUnit)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    cChannel *left = Channel(FX_RETURN_CHANNEL, 2);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->GetChannelNumber(), 4);
    cChannel *right = left->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->GetChannelNumber(), 5);
    page->ChangeChannel(right);
    ExpectShowing(page, 2);
    page->ChangeChannel(left);
    ExpectShowing(page, 2);
}

// Going from a unit's send to its return keeps its panel on show: it is not
// told to hide, which would drop and remake its links.
TEST_P(FXUnitFormTest, TheSendAndReturnOfOneUnitShareItsPanelUndisturbed)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    Select(Channel(MONO_FX_SEND_CHANNEL, 2));
    ASSERT_TRUE(page->IsShown());
    cFormBase *panel = page->GetFrontPanel(2);
    ASSERT_NE(panel, nullptr);
    QSignalSpy hidden(panel, &cFormBase::AboutToHideFormSignal);
    QSignalSpy shown(panel, &cFormBase::AboutToShowFormSignal);
    Select(Channel(FX_RETURN_CHANNEL, 2));
    EXPECT_EQ(page->GetCurrentChannel(), Channel(FX_RETURN_CHANNEL, 2));
    ExpectShowing(page, 2);
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_EQ(shown.count(), 0);

    Select(Channel(MONO_FX_SEND_CHANNEL, 3));
    EXPECT_EQ(hidden.count(), 1) << "another unit's panel takes over";
}

TEST_P(FXUnitFormTest, AUnitNumberBeyondTheRackIsIgnoredWithATrace)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    Select(Channel(MONO_FX_SEND_CHANNEL, 1));
    ExpectShowing(page, 1);
    // An odd configuration: more FX sends than the rack has units.
    Configure(12, 8);
    cChannel *beyond = Channel(STEREO_FX_SEND_CHANNEL, 6);
    ASSERT_NE(beyond, nullptr);
    ASSERT_GT(int(beyond->GetFXUnitNumber()), 15);
    cTraceCollector traces;
    page->ChangeChannel(beyond);
    EXPECT_EQ(traces.Count(QStringLiteral("No FX unit")), 1);
    ExpectShowing(page, 1);
    EXPECT_NE(page->GetCurrentChannel(), beyond);
}

TEST_P(FXUnitFormTest, AProgramOfTheSameTypeResetsThePanelInPlace)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    // Two QRV programs: one effect type.
    Unit(0)->UpdateProgramType(eIFXDSPProgType(2));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !page->IsRebuildPending(); }));
    QPointer<cFXControlUnitBase> panel = qobject_cast<cFXControlUnitBase *>(page->GetFrontPanel(0));
    ASSERT_FALSE(panel.isNull());
    ASSERT_EQ(panel->GetFXUnitType(), 1);
    const int resets = panel->GetResetCount();
    Unit(0)->UpdateProgramType(eIFXDSPProgType(3));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !page->IsRebuildPending(); }));
    ASSERT_FALSE(panel.isNull()) << "kept";
    EXPECT_EQ(page->GetFrontPanel(0), panel.data());
    EXPECT_EQ(panel->GetResetCount(), resets + 1);
    ExpectShowing(page, 0);
}

TEST_P(FXUnitFormTest, AnotherTypeReplacesThePanelShownOnlyForTheSelectedUnit)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    // Units 1 and 2 get panels; unit 2 stays selected.
    Select(Channel(MONO_FX_SEND_CHANNEL, 1));
    Select(Channel(MONO_FX_SEND_CHANNEL, 2));
    ExpectShowing(page, 2);
    QPointer<cFormBase> oldSelected = page->GetFrontPanel(2);
    QPointer<cFormBase> oldOther = page->GetFrontPanel(1);

    // A link whose source comes only later keeps the builder busy.
    constexpr const char *LATE_SOURCE = "FX Unit Form Test Late Source";
    constexpr const char *LISTENER = "FX Unit Form Test Listener";
    std::unique_ptr<cListener> late, listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 1);
        RequestParameterLink(LATE_SOURCE, PARAMETER_BASE, LISTENER, PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    Unit(2)->SetFXUnitType(10);
    EXPECT_TRUE(page->IsRebuildPending()) << "returned at once while the builder is busy";
    {
        cSyscallPollLocker lock;
        late = std::make_unique<cListener>(LATE_SOURCE, 1);
    }
    ASSERT_TRUE(TickUntilBuilderIdle());
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !page->IsRebuildPending(); }));
    EXPECT_TRUE(oldSelected.isNull()) << "the old panel went";
    ExpectShowing(page, 2);
    EXPECT_EQ(qobject_cast<cFXControlUnitBase *>(page->GetFrontPanel(2))->GetFXUnitType(), 10);
    EXPECT_EQ(page->GetFrontPanel(2)->pos(), QPoint(0, Rounded(110)));
    EXPECT_TRUE(page->ChildForms().contains(page->GetFrontPanel(2)));

    Unit(1)->SetFXUnitType(4);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !page->IsRebuildPending(); }));
    EXPECT_TRUE(oldOther.isNull());
    cFormBase *other = page->GetFrontPanel(1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(qobject_cast<cFXControlUnitBase *>(other)->GetFXUnitType(), 4);
    EXPECT_FALSE(other->isVisibleTo(page)) << "not the selected unit";
    ExpectShowing(page, 2);

    Unit(7)->SetFXUnitType(10);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !page->IsRebuildPending(); }));
    EXPECT_EQ(page->GetFrontPanel(7), nullptr) << "a unit never shown gets no panel";

    Select(Channel(MONO_FX_SEND_CHANNEL, 1));
    ExpectShowing(page, 1);
    cSyscallPollLocker lock;
    late.reset();
    listener.reset();
}

TEST_P(FXUnitFormTest, ChoosingAnotherTabClosesTheLibraryList)
{
    cFXUnitForm *page = Page();
    ASSERT_NE(page, nullptr);
    Select(Channel(FX_RETURN_CHANNEL, 1));
    ASSERT_EQ(mForm->GetTabWidget()->GetActiveTab(), mForm->GetTab(P::PAGE_FX_UNIT));
    cFXLibraryForm *library = page->GetLibraryForm();
    library->SetPopupState(true);
    ASSERT_TRUE(library->GetPopupState());
    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(P::PAGE_FX_UNIT_PEQ));
    QCoreApplication::processEvents();
    ASSERT_EQ(mForm->GetTabWidget()->GetActiveTab(), mForm->GetTab(P::PAGE_FX_UNIT_PEQ));
    EXPECT_FALSE(library->GetPopupState());

    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(P::PAGE_FX_UNIT));
    QCoreApplication::processEvents();
    EXPECT_FALSE(library->GetPopupState()) << "coming back leaves it closed";
    ExpectShowing(page, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, FXUnitFormTest, testing::Values(1.0, 1.25));
} // namespace FXUnitFormTestDetail
