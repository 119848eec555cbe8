// The processing screen's two overview pages offscreen on the real channel
// model, at factor 1 and 1.25, inside the real processing screen: the
// page and panel geometry, presses on panels opening the block's tab (or
// nothing), the library button, the insert panels fed by a stand-in of the
// surface's channel selector lite, and the delay panel fed by stand-ins of
// the rack's delay relays and delay settings, whose links move with the
// selected channel.
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewFormDriver.h"
#include "TouchScreen/Forms/Processing/Overview/FiltersOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewFormDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/LibraryForm.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/PEQPageFixture.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProcessingOverviewTestDetail
{
using P = cProcessingForm;
namespace S = ChannelSelectorProtocol;
namespace O = ProcessingOverviewProtocol;
constexpr int INPUTS = 4;
// The delay test uses mix relays 0 and 1, so at least two are needed.
constexpr int MIXES = 4;

// Fills the channel number into a relay name format. Numbers count from 1 while channels and
// vectors count from 0, hence the i + 1 at the callers: input index 2 gives "Delay, Input Channel
// 03 - Intermediate".
std::string Relay(const char *format, int number)
{
    return QString::asprintf(format, number).toStdString();
}

class ProcessingOverviewTest : public testing::Test
{
protected:
    void Build(double factor)
    {
        mModel = std::make_unique<cTouchScreenModel>(factor);
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        const sInputConfigurationSettings input;
        // Four mono groups, two mono FX sends, four mono auxes, a stereo
        // main, two mono matrices and one PAFL bus.
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 2, 0, 4, 0, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        {
            // Held while the network objects are made, as it also is in TearDown and wherever a
            // test reads an inform list. The block gives the lock back before the form is built.
            cSyscallPollLocker lock;
            for (int i = 0; i < INPUTS; ++i)
                mSurface.emplace_back(
                    new cUnitStandIn(Channel(INPUT_CHANNEL, UBYTE(i))->GetProcessingOrderingSelectNetObjectName(), 1));
            for (const char *name : {SurfaceObjectNames::INSERT_IN_SWITCH, SurfaceObjectNames::INSERT_IN_SWITCH_LED,
                                     SurfaceObjectNames::INSERT_ASSIGNED_LED})
                mSurface.emplace_back(new cUnitStandIn(name, 8));
            // Kept out of mSurface because the insert and filter tests send the selected channel's
            // states through it.
            mSelector = std::make_unique<cUnitStandIn>(S::LITE_OBJECT_NAME, S::NUMBER_OF_SURFACE_PARAMETERS);
            mSurface.emplace_back(new cUnitStandIn(ChannelMapperProtocol::OBJECT_NAME, 0x100));
            // The panels' meters hear the local repeater.
            mSurface.emplace_back(new cUnitStandIn(MeteringRepeaterProtocol::OBJECT_NAME,
                                                   MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS));
            mSettings = std::make_unique<cUnitStandIn>(DelaySettingsProtocol::OBJECT_NAME,
                                                       DelaySettingsProtocol::NUMBER_OF_PARAMETERS);
            for (int i = 0; i < INPUTS; ++i)
                mInputRelays.emplace_back(new cUnitStandIn(
                    Relay(DelayProtocol::INPUT_INTERMEDIATE_NAME, i + 1).c_str(), DelayProtocol::NUMBER_OF_PARAMETERS));
            for (int i = 0; i < MIXES; ++i)
                mMixRelays.emplace_back(new cUnitStandIn(Relay(DelayProtocol::MIX_INTERMEDIATE_NAME, i + 1).c_str(),
                                                         DelayProtocol::NUMBER_OF_PARAMETERS));
        }
        // The form gets no parent here. The holder made on the next line takes it, so mForm must
        // not be used once mHolder is reset.
        mForm = new P(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 600));
    }
    void TearDown() override
    {
        // A test that ended before Build has no model to deselect on. The resets and clears below
        // do nothing on empty members.
        if (mModel)
            Select(nullptr);
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mSurface.clear();
            mSelector.reset();
            mSettings.reset();
            mInputRelays.clear();
            mMixRelays.clear();
        }
        mModel.reset();
    }

    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static void Select(cChannel *channel)
    {
        cTouchScreenModel::Holder()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    // The overview page of channels of `type`'s kind, made as the user makes
    // it, by showing its tab: a channel of that kind is selected meanwhile
    // when another is, and the Bank tab and the selection are put back.
    cFormBase *OverviewPage(P::ePage page, eChannelStripType type)
    {
        // A page is made once. Later calls return it without touching the selection or the tab, so
        // a test may ask for it at any point.
        if (mForm->GetPage(page) == nullptr)
        {
            cChannel *was = cTouchScreenModel::Holder()->GetSelectedChannel();
            cChannel *kind = Channel(type, 0);
            // Kinds are compared, not channels: with input 3 selected, asking for the input page
            // leaves input 3 selected. With nothing selected this is false, and the Select(was)
            // below puts back "no channel".
            const bool same = was != nullptr && was->GetChannelKind() == kind->GetChannelKind();
            if (!same)
                Select(kind);
            mForm->GoToBookmark(QStringLiteral("Overview"), sChannelStripKey{type, 0});
            // Done while the channel of the wanted kind is still selected, so that the tab group
            // of that kind is the one left on Bank. After Select(was) the request would act on the
            // other kind's tabs.
            ToBank();
            if (!same)
                Select(was);
        }
        return mForm->GetPage(page);
    }
    cInputOverviewForm *InputPage()
    {
        // The cast gives null when the page was not made or is of another class, which is why the
        // tests assert the result before using it.
        return qobject_cast<cInputOverviewForm *>(OverviewPage(P::PAGE_INPUT_OVERVIEW, INPUT_CHANNEL));
    }
    cMixOverviewForm *MixPage()
    {
        return qobject_cast<cMixOverviewForm *>(OverviewPage(P::PAGE_MIX_OVERVIEW, MONO_GROUP_CHANNEL));
    }
    // Finds the page whose tab is the active one by comparing tab pointers. The result is -1 when
    // no page's tab matches.
    int ActivePage() const
    {
        for (int page = 0; page < P::NUMBER_OF_PAGES; ++page)
            if (mForm->GetTab(P::ePage(page)) == mForm->GetTabWidget()->GetActiveTab())
                return page;
        return -1;
    }
    void ToBank() { mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(P::PAGE_BANK)); }
    // Polls with ticks: the system builder makes its links on them.
    static bool Until(const std::function<bool()> &condition)
    {
        // The tick comes before the condition on each poll, so even a condition that is true at
        // once lets the core run one tick. The delay test relies on this to let time pass.
        return cTouchScreenModel::Until([&] {
            cCoreRunner::Tick();
            return condition();
        });
    }

    // Declared first, so it is there before any widget is made and is destroyed after all the
    // other members.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    // These only have to exist for the form and its panels to link to; no test sends through them.
    std::vector<std::unique_ptr<cUnitStandIn>> mSurface;
    std::unique_ptr<cUnitStandIn> mSelector;
    std::unique_ptr<cUnitStandIn> mSettings;
    // Index i holds the relay of channel i + 1, in mMixRelays too.
    std::vector<std::unique_ptr<cUnitStandIn>> mInputRelays;
    std::vector<std::unique_ptr<cUnitStandIn>> mMixRelays;
    P *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

struct sPlace
{
    const char *mName;
    QRect mGeometry; // unscaled
};

// Rounds position and size separately. At 1.25 the rectangle {335, 283, 320, 267} becomes {419,
// 354, 400, 334}, from 418.75, 353.75, 400 and 333.75.
QRect Scaled(const QRect &rect, double f)
{
    return QRect(qRound(rect.x() * f), qRound(rect.y() * f), qRound(rect.width() * f), qRound(rect.height() * f));
}

// Has to return void for ASSERT_NE. A missing panel ends the checks of this page only; the calling
// test goes on.
void ExpectPlaces(const QWidget *page, const std::vector<sPlace> &places, double f)
{
    for (const sPlace &place : places)
    {
        // The search starts at the page because both pages have a PEQOverview, a
        // CompressorOverview and a DelayOverview, at different places.
        const auto *panel = page->findChild<QWidget *>(QString::fromLatin1(place.mName));
        ASSERT_NE(panel, nullptr) << place.mName;
        const QRect expected = Scaled(place.mGeometry, f);
        // Scaling rounds each edge its own way: a pixel either side.
        EXPECT_NEAR(panel->x(), expected.x(), 1) << place.mName << " " << f;
        EXPECT_NEAR(panel->y(), expected.y(), 1) << place.mName << " " << f;
        EXPECT_NEAR(panel->width(), expected.width(), 1) << place.mName << " " << f;
        EXPECT_NEAR(panel->height(), expected.height(), 1) << place.mName << " " << f;
        // Only direct children count, so a widget named "Panel" deeper inside the block's contents
        // is not mistaken for its frame.
        const auto *frame = panel->findChild<cStyledPanel *>(QStringLiteral("Panel"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(frame, nullptr) << place.mName;
        EXPECT_EQ(frame->GetStyle(), QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        // No pixel of tolerance here: whatever way the panel was rounded, its frame has to fill it
        // exactly.
        EXPECT_EQ(frame->size(), panel->size()) << place.mName;
    }
}

// Unscaled places on a 790 by 560 page. Columns stand 5 pixels apart (10 + 320 + 5 = 335, 335 +
// 320 + 5 = 660) and the two rows 6 apart (10 + 267 + 6 = 283). In the last column the delay ends
// at 419 + 91 = 510, which leaves 4 pixels to the library frame at 514.
const std::vector<sPlace> INPUT_PLACES{
    {"PreampOverview", {10, 10, 120, 267}},     {"FiltersOverview", {135, 10, 195, 267}},
    {"GateOverview", {335, 10, 320, 267}},      {"PEQOverview", {10, 283, 320, 267}},
    {"CompressorOverview", {335, 283, 320, 267}}, {"InsertAOverview", {660, 10, 120, 267}},
    {"InsertBOverview", {660, 283, 120, 131}},  {"DelayOverview", {660, 419, 120, 91}}};
// The mix page has one insert, so its delay panel starts at the second row and is taller: 283 +
// 227 = 510, the same end as on the input page, above a library frame at the same height.
const std::vector<sPlace> MIX_PLACES{
    {"ExtInOverview", {10, 10, 320, 267}},       {"PEQOverview", {335, 10, 320, 267}},
    {"GEQOverview", {10, 283, 320, 267}},        {"CompressorOverview", {335, 283, 320, 267}},
    {"InsertOverview", {660, 10, 120, 267}},     {"DelayOverview", {660, 283, 120, 227}}};

// WithParamInterface is added beside the fixture because the fixture already derives from
// testing::Test; TestWithParam would bring in a second one.
class ProcessingOverviewScaledTest : public ProcessingOverviewTest, public testing::WithParamInterface<double>
{
};

TEST_P(ProcessingOverviewScaledTest, PagesAndPanelsTakeTheirScaledPlacesAndTheDelayEndsAboveTheLibrary)
{
    const double f = GetParam();
    Build(f);
    // Nothing is selected in this test, so each page is made by selecting a channel of its kind
    // for a moment and then deselecting it.
    cInputOverviewForm *input = InputPage();
    cMixOverviewForm *mix = MixPage();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mix, nullptr);
    for (const cFormBase *page : {static_cast<cFormBase *>(input), static_cast<cFormBase *>(mix)})
    {
        // The page size must match exactly, unlike the panels. 560 is the screen's 600 less the 40
        // of the tab bar; at 1.25 the page is 988 by 700, as 987.5 rounds up.
        EXPECT_EQ(page->size(), QSize(qRound(790 * f), qRound(560 * f))) << f;
        EXPECT_EQ(page->GetHelpName(), QStringLiteral("Overview"));
    }
    EXPECT_EQ(input->objectName(), QStringLiteral("InputOverviewForm"));
    EXPECT_EQ(mix->objectName(), QStringLiteral("MixOverviewForm"));
    ExpectPlaces(input, INPUT_PLACES, f);
    ExpectPlaces(mix, MIX_PLACES, f);
    // The library frame keeps its place below the delay, 4 pixels apart.
    for (const cFormBase *page : {static_cast<cFormBase *>(input), static_cast<cFormBase *>(mix)})
    {
        const auto *delay = page->findChild<QWidget *>(QStringLiteral("DelayOverview"));
        const auto *frame = page->findChild<QWidget *>(QStringLiteral("LibraryPanel"));
        ASSERT_NE(frame, nullptr);
        EXPECT_NEAR(frame->y(), qRound(514 * f), 1);
        // Measures the gap itself, since the two places could each be a pixel off in opposite
        // directions. At 1.25 the gap is 5 pixels, give or take one.
        EXPECT_NEAR(frame->y() - (delay->y() + delay->height()), qRound(4 * f), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, ProcessingOverviewScaledTest, testing::Values(1.0, 1.25));

struct sPress
{
    eChannelStripType mType; // INVALID: no channel
    const char *mPanel;
    int mPage; // -1: the Bank tab stays
};

// Sends the event straight to the panel. A single press comes without a release, so the tab has to
// open on the press alone. The point (5, 40) is not scaled; it lies inside even the smallest
// panel, 120 by 91, at factor 1, the one this test builds with.
void Press(QWidget *panel, bool doubleClick)
{
    if (doubleClick)
        QTest::mouseDClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 40));
    else
        QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 40));
}

TEST_F(ProcessingOverviewTest, APressOnAPanelOpensItsBlocksTabOnlyWhenTheChannelHasIt)
{
    Build(1.0);
    cInputOverviewForm *input = InputPage();
    cMixOverviewForm *mix = MixPage();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mix, nullptr);
    // A marker for the tables only: the loop turns it into a null selection and never looks a
    // channel up by it.
    const eChannelStripType NONE = eChannelStripType(0xFF);
    // The tab depends on the selected channel, not on the page the panel sits on. An FX return has
    // a PEQ tab of its own but no gate, and a group has neither preamp nor insert B, so those
    // presses must leave the Bank tab.
    const std::vector<sPress> inputPresses{
        {INPUT_CHANNEL, "PreampOverview", P::PAGE_PREAMP},
        {INPUT_CHANNEL, "FiltersOverview", P::PAGE_FILTER},
        {INPUT_CHANNEL, "GateOverview", P::PAGE_GATE},
        {INPUT_CHANNEL, "PEQOverview", P::PAGE_CHANNEL_PEQ},
        {INPUT_CHANNEL, "CompressorOverview", P::PAGE_COMP},
        {INPUT_CHANNEL, "InsertAOverview", P::PAGE_INSERT_A},
        {INPUT_CHANNEL, "InsertBOverview", P::PAGE_INSERT_B},
        {INPUT_CHANNEL, "DelayOverview", P::PAGE_INPUT_DELAY},
        {FX_RETURN_CHANNEL, "GateOverview", -1},
        {FX_RETURN_CHANNEL, "PEQOverview", P::PAGE_FX_UNIT_PEQ},
        {MONO_GROUP_CHANNEL, "PreampOverview", -1},
        {MONO_GROUP_CHANNEL, "InsertBOverview", -1},
        {NONE, "PreampOverview", -1},
        {NONE, "DelayOverview", -1},
    };
    // The delay panel of the mix page opens the input delay while an input is selected, because
    // the request goes by the channel. An input has no GEQ tab, so that press changes nothing.
    const std::vector<sPress> mixPresses{
        {MONO_GROUP_CHANNEL, "ExtInOverview", P::PAGE_EXT_IN},
        {MONO_GROUP_CHANNEL, "PEQOverview", P::PAGE_CHANNEL_PEQ},
        {MONO_GROUP_CHANNEL, "GEQOverview", P::PAGE_GEQ},
        {MONO_GROUP_CHANNEL, "CompressorOverview", P::PAGE_COMP},
        {MONO_GROUP_CHANNEL, "InsertOverview", P::PAGE_INSERT_A},
        {MONO_GROUP_CHANNEL, "DelayOverview", P::PAGE_MIX_DELAY},
        {INPUT_CHANNEL, "GEQOverview", -1},
        {INPUT_CHANNEL, "DelayOverview", P::PAGE_INPUT_DELAY},
        {NONE, "GEQOverview", -1},
    };
    // Runs all 23 rows with a press and again with a double click, 46 cases in all. The pairs hold
    // pointers to the tables, so the tables must outlive the loop.
    for (bool doubleClick : {false, true})
        for (const auto &pageAndPresses : {std::make_pair(static_cast<QWidget *>(input), &inputPresses),
                                           std::make_pair(static_cast<QWidget *>(mix), &mixPresses)})
            for (const sPress &press : *pageAndPresses.second)
            {
                // Select comes before ToBank because each kind of channel has its own active tab.
                // An FX return, for instance, starts on FX Unit, and without the return to Bank a
                // row expecting -1 would fail.
                Select(press.mType == NONE ? nullptr : Channel(press.mType, 0));
                ToBank();
                auto *panel = pageAndPresses.first->findChild<QWidget *>(QString::fromLatin1(press.mPanel));
                ASSERT_NE(panel, nullptr) << press.mPanel;
                Press(panel, doubleClick);
                EXPECT_EQ(ActivePage(), press.mPage < 0 ? int(P::PAGE_BANK) : press.mPage)
                    << press.mPanel << " " << int(press.mType) << " double " << doubleClick;
            }
    // Every press on a panel is taken, with or without a tab to open; a
    // release is left alone.
    Select(Channel(FX_RETURN_CHANNEL, 0));
    QWidget *gate = input->GetGate();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 40), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The filter is called directly because its result, true for an event it keeps from the panel,
    // cannot be seen from the active tab. A gate panel with an FX return selected is the case of a
    // press taken without a tab to open.
    EXPECT_TRUE(input->eventFilter(gate, &press));
    EXPECT_FALSE(input->eventFilter(gate, &release));
    // The library frame below the delay opens no tab.
    Select(Channel(INPUT_CHANNEL, 0));
    ToBank();
    QTest::mousePress(input->findChild<QWidget *>(QStringLiteral("LibraryPanel")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(1, 1));
    EXPECT_EQ(ActivePage(), int(P::PAGE_BANK));
}

TEST_F(ProcessingOverviewTest, TheLibraryButtonOpensTheInputOrMixChannelLibraries)
{
    Build(1.0);
    Select(Channel(INPUT_CHANNEL, 0));
    // The mix page first: the input page's library is then made for the
    // selected input and takes its button.
    cMixOverviewForm *mix = MixPage();
    cInputOverviewForm *input = InputPage();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mix, nullptr);
    // Both types are read with an input selected. The mix page keeps its own type because MixPage
    // selected a group while the page was made.
    EXPECT_EQ(input->GetLibrary()->GetLibraryType(), LIBRARY_TYPE_INPUT);
    EXPECT_EQ(mix->GetLibrary()->GetLibraryType(), LIBRARY_TYPE_MIX);
    EXPECT_EQ(input->GetLibraryButton()->GetLabelText(), QStringLiteral("Library"));
    EXPECT_FALSE(input->GetLibrary()->IsOpen());
    // Emits the button's signal instead of clicking, which checks the connection to the library
    // without needing a visible button.
    emit input->GetLibraryButton()->Pressed();
    EXPECT_TRUE(input->GetLibrary()->IsOpen());
}

struct sInsertCase
{
    const char *mPage;
    const char *mPanel;
    const char *mDriver;
    // The parameter of the selector lite that carries the assigned state; mBypassed is the one for
    // the bypass state.
    UWORD mAssigned;
    UWORD mBypassed;
};

TEST_F(ProcessingOverviewTest, InsertPanelsShowTheLitesAssignmentAndBypassAndNoBypassWhenUnassigned)
{
    Build(1.0);
    Select(Channel(INPUT_CHANNEL, 0));
    cInputOverviewForm *input = InputPage();
    cMixOverviewForm *mix = MixPage();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mix, nullptr);
    // The mix insert listens to the same two parameters as insert A, so it may already show what
    // the first case left. Each case therefore begins by sending an unassigned state and waiting
    // for it.
    const std::vector<std::pair<cInsertOverviewForm *, sInsertCase>> cases{
        {input->GetInsertA(), {"input", "Insert A", "Input Ins A Insert Overview Form", 0x102E, 0x102F}},
        {input->GetInsertB(), {"input", "Insert B", "Input Ins B Insert Overview Form", 0x1031, 0x1032}},
        {mix->GetInsert(), {"mix", "Insert", "Mix Insert Overview Form", 0x102E, 0x102F}}};
    for (const auto &entry : cases)
    {
        cInsertOverviewForm *panel = entry.first;
        const sInsertCase &c = entry.second;
        EXPECT_EQ(panel->GetPanel()->GetTitle(), QString::fromLatin1(c.mPanel));
        EXPECT_STREQ(panel->GetDriver()->GetName(), c.mDriver);
        // Bypassed but not assigned: nothing to bypass.
        mSelector->Send(c.mBypassed, {1});
        // Sent after the bypass state on purpose. When "Unassigned" shows, the bypass has been
        // sent already, so the hidden label below comes from the missing assignment and not from a
        // bypass still to come.
        mSelector->Send(c.mAssigned, {0});
        EXPECT_TRUE(Until([&] { return panel->GetAssignedLabel()->GetText() == QStringLiteral("Unassigned"); }))
            << c.mPanel;
        // The holder is not shown in this test, so isVisible would be false for every widget.
        // isVisibleTo tells whether the label would show if its panel did.
        EXPECT_FALSE(panel->GetBypassedLabel()->isVisibleTo(panel)) << c.mPanel;
        mSelector->Send(c.mAssigned, {1});
        EXPECT_TRUE(Until([&] { return panel->GetAssignedLabel()->GetText() == QStringLiteral("Assigned"); }))
            << c.mPanel;
        // Only the assignment was sent again, so the panel must have kept the bypass state it got
        // while unassigned.
        EXPECT_TRUE(panel->GetBypassedLabel()->isVisibleTo(panel)) << c.mPanel;
        EXPECT_EQ(panel->GetBypassedLabel()->GetText(), QStringLiteral("Bypassed")) << c.mPanel;
        // An empty state is dropped; the labels stay.
        mSelector->Send(c.mBypassed, {});
        // Also serves as the end mark for the empty state before it: an ignored message gives
        // nothing to wait for, but once this one shows, the empty one has had its turn.
        mSelector->Send(c.mBypassed, {0});
        EXPECT_TRUE(Until([&] { return panel->GetBypassedLabel()->GetText().isEmpty(); })) << c.mPanel;
        EXPECT_EQ(panel->GetAssignedLabel()->GetText(), QStringLiteral("Assigned"));
    }
}

TEST_F(ProcessingOverviewTest, TheDelayDriverTurnsTheTemperatureIntoTheSpeedOfSoundAndTheUnitsIntoTheFormat)
{
    Build(1.0);
    Select(Channel(INPUT_CHANNEL, 2));
    cInputOverviewForm *input = InputPage();
    ASSERT_NE(input, nullptr);
    cDelayOverviewForm *delay = input->GetDelay();
    EXPECT_STREQ(delay->GetDriver()->GetName(), "Input Delay Overview Form Driver");
    cJTCCValueInterpreterQObject *value = delay->GetValueDriver()->GetValueInterpreter();
    // The first entry of the table is the format before any units have been told.
    EXPECT_EQ(value->GetFormat(), DELAY_UNITS[0].mFormat);
    struct sTemperature
    {
        UWORD mWord;
        double mSpeed;
    };
    // The words are centred on 0x8000 with 256 steps to a degree Celsius, and the speed is 331.3 +
    // 0.606 times the temperature. 0x9400 is 0x1400 above the centre, 5120 / 256 = 20 degrees, so
    // 331.3 + 12.12 = 343.42. 0x7600 is 2560 below it, -10 degrees, which gives 325.24.
    for (const sTemperature &t : {sTemperature{0x9400, 343.42}, sTemperature{0x8000, 331.3},
                                  sTemperature{0x7600, 331.3 - 0.606 * 10}})
    {
        mSettings->SendWord(DelaySettingsProtocol::P_TEMPERATURE, t.mWord);
        // The speed is kept as the interpreter's exponent. One step of the word changes it by
        // 0.606 / 256, about 0.0024, so the tolerance is some four steps wide.
        EXPECT_TRUE(Until([&] { return std::abs(value->GetExponent() - t.mSpeed) < 0.01; }))
            << t.mWord << " " << value->GetExponent();
    }
    // The input's units, each from the table; one past it is ignored.
    for (UBYTE units : {1, 2, 3, 0})
    {
        // The panel starts on entry 0, so the loop starts with 1 and ends with 0. Each round then
        // has to change the format, and no wait can pass on the value left by the round before.
        mSettings->Send(DelaySettingsProtocol::P_INPUT_UNITS, {units});
        EXPECT_TRUE(Until([&] { return value->GetFormat() == DELAY_UNITS[units].mFormat; })) << int(units);
    }
    mSettings->Send(DelaySettingsProtocol::P_INPUT_UNITS, {1});
    mSettings->Send(DelaySettingsProtocol::P_INPUT_UNITS, {4});
    mSettings->Send(DelaySettingsProtocol::P_INPUT_UNITS, {});
    // An end mark for the two ignored messages. The last temperature gave 325.24, so once the
    // speed reaches 343.42 the units sent before it have been handled, and the format checked next
    // is final.
    mSettings->SendWord(DelaySettingsProtocol::P_TEMPERATURE, 0x9400);
    EXPECT_TRUE(Until([&] { return std::abs(value->GetExponent() - 343.42) < 0.01; }));
    EXPECT_EQ(value->GetFormat(), DELAY_UNITS[1].mFormat);
    // The mixes' units do not reach an input's panel.
    mSettings->Send(DelaySettingsProtocol::P_MIX_UNITS, {3});
    mSettings->Send(DelaySettingsProtocol::P_INPUT_UNITS, {2});
    EXPECT_TRUE(Until([&] { return value->GetFormat() == DELAY_UNITS[2].mFormat; }));
}

TEST_F(ProcessingOverviewTest, TheDelayPanelMovesItsLinksToTheSelectedChannelsRelayAndDropsThemOnANewConfiguration)
{
    Build(1.0);
    Select(Channel(INPUT_CHANNEL, 2));
    cInputOverviewForm *input = InputPage();
    ASSERT_NE(input, nullptr);
    cDelayOverviewForm *delay = input->GetDelay();
    cUnitStandIn &third = *mInputRelays[2];
    cUnitStandIn &fourth = *mInputRelays[3];
    // Counts the listeners on the relay's two parameters: 2 means one link for the delay and one
    // for the bypass, 4 would mean a doubled pair. The lock is taken inside each call, so it is
    // free while Until ticks the core between polls.
    const auto linked = [](cUnitStandIn &relay) {
        cSyscallPollLocker lock;
        return relay.GetNumberOfInformListItems(DelayProtocol::P_DELAY) +
               relay.GetNumberOfInformListItems(DelayProtocol::P_BYPASS);
    };
    // The name follows the selection at once, without waiting, while the links themselves come
    // with later ticks.
    EXPECT_EQ(delay->GetLinkedIntermediate(), "Delay, Input Channel 03 - Intermediate");
    // The value must not be sent before both links stand, or nobody would hear it.
    ASSERT_TRUE(Until([&] { return linked(third) == 2; }));
    third.SendWord(DelayProtocol::P_DELAY, 480);
    EXPECT_TRUE(Until([&] { return delay->GetValueDriver()->GetValueInterpreter()->GetCurrentValue() == 480; }));
    third.Send(DelayProtocol::P_BYPASS, {1});
    EXPECT_TRUE(Until([&] { return delay->GetBypassedLabel()->isVisibleTo(delay); }));
    // The same channel again makes no second pair of links.
    Select(Channel(INPUT_CHANNEL, 2));
    // A second pair of links that should not come cannot be waited for. Each of these calls passes
    // on its first poll, after a tick, which gives a wrong pair twenty chances to appear before
    // the count is read.
    for (int tick = 0; tick < 20; ++tick)
        Until([] { return true; });
    EXPECT_EQ(linked(third), 2);
    // Another input: the old relay lets go, the new one drives the value.
    Select(Channel(INPUT_CHANNEL, 3));
    // Both counts are in one condition because letting go and linking need not happen on the same
    // tick.
    ASSERT_TRUE(Until([&] { return linked(third) == 0 && linked(fourth) == 2; }));
    third.SendWord(DelayProtocol::P_DELAY, 100);
    fourth.SendWord(DelayProtocol::P_DELAY, 960);
    EXPECT_TRUE(Until([&] { return delay->GetValueDriver()->GetValueInterpreter()->GetCurrentValue() == 960; }));
    // A mix moves the panel to the mix's relay.
    Select(Channel(MONO_GROUP_CHANNEL, 1));
    // The panel on the input page follows a mix as well, which is why it moves to a mix relay
    // although the mix page has a delay panel of its own.
    ASSERT_TRUE(Until([&] { return linked(fourth) == 0 && linked(*mMixRelays[1]) == 2; }));
    EXPECT_EQ(delay->GetLinkedIntermediate(), "Delay, Mix Channel 02 - Intermediate");
    // A new mixer configuration forgets the mix and takes its links away,
    // so the next channel's links are the only ones.
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
    // The channel is forgotten while the signal is being emitted, so this needs no wait; taking
    // the links away does, and is polled for next.
    EXPECT_EQ(delay->GetChannel(), nullptr);
    EXPECT_TRUE(Until([&] { return linked(*mMixRelays[1]) == 0; }));
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    EXPECT_TRUE(Until([&] { return linked(*mMixRelays[0]) == 2; }));
    // The forgotten mix must not get its links back when another one is selected.
    EXPECT_EQ(linked(*mMixRelays[1]), 0);
}
TEST_F(ProcessingOverviewTest, InsertPanelsAdoptOnlyChannelsWithInsertsAndInsertBKeepsItsLabelsForAMix)
{
    Build(1.0);
    Select(Channel(INPUT_CHANNEL, 0));
    cInputOverviewForm *input = InputPage();
    ASSERT_NE(input, nullptr);
    cInsertOverviewForm *b = input->GetInsertB();
    EXPECT_EQ(b->GetChannel(), Channel(INPUT_CHANNEL, 0));
    // The panel links to the lite once its channel is chosen: a state told
    // before that link exists reaches nobody.
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        // 0x1031 is the assigned state of insert B, the parameter the next line sends.
        return mSelector->GetNumberOfInformListItems(0x1031) > 0;
    }));
    mSelector->Send(0x1031, {1});
    ASSERT_TRUE(Until([&] { return b->GetAssignedLabel()->GetText() == QStringLiteral("Assigned"); }));
    // A mix is held, but has no second insert: the labels stay and no
    // dynamics logo shows.
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    // The panel takes the group as its channel although the group has no insert B, so holding a
    // channel does not mean that the labels describe it.
    EXPECT_EQ(b->GetChannel(), Channel(MONO_GROUP_CHANNEL, 0));
    EXPECT_EQ(b->GetAssignedLabel()->GetText(), QStringLiteral("Assigned"));
    EXPECT_EQ(b->GetCurrentDynamicsUnit(), nullptr);
    // A channel without inserts leaves the panel on the last one.
    Select(Channel(FX_RETURN_CHANNEL, 0));
    // Insert A still holds the group and not the input chosen at the start: the panel keeps the
    // last channel that it adopted, and the FX return is passed over.
    EXPECT_EQ(input->GetInsertA()->GetChannel(), Channel(MONO_GROUP_CHANNEL, 0));
}

TEST_F(ProcessingOverviewTest, TheFiltersPanelShowsTheLitesFrequenciesAndLeavesThemOnAChannelChange)
{
    Build(1.0);
    Select(Channel(INPUT_CHANNEL, 0));
    cInputOverviewForm *input = InputPage();
    ASSERT_NE(input, nullptr);
    cFiltersOverviewForm *filters = input->GetFilters();
    EXPECT_EQ(filters->GetPanel()->GetTitle(), QStringLiteral("Filter"));
    EXPECT_STREQ(filters->GetGraph()->GetHPFDriver()->GetName(), "Input Preamp HPF Graph");
    EXPECT_STREQ(filters->GetGraph()->GetLPFDriver()->GetName(), "Input Preamp LPF Graph");
    // A disabled widget handles no mouse input, so the graph on this page only displays the
    // filters.
    EXPECT_FALSE(filters->GetGraph()->isEnabled());
    // Reads the raw parameter word, not a frequency in Hz, so it can be compared directly with
    // what was sent.
    const auto hpf = [&] { return filters->GetHPFDriver()->GetValueInterpreter()->GetCurrentValue(); };
    const auto lpf = [&] { return filters->GetLPFDriver()->GetValueInterpreter()->GetCurrentValue(); };
    // The panel links to the lite once its channel is chosen: a frequency
    // told before those links exist reaches nobody.
    ASSERT_TRUE(Until([&] {
        cSyscallPollLocker lock;
        return mSelector->GetNumberOfInformListItems(S::PARAM_HPF_FREQUENCY) > 0 &&
               mSelector->GetNumberOfInformListItems(S::PARAM_LPF_FREQUENCY) > 0;
    }));
    // 20 Hz and the top of each range.
    for (const std::pair<UWORD, UWORD> &words : {std::make_pair(UWORD(10699), UWORD(56622)),
                                                 std::make_pair(UWORD(41314), UWORD(10699))})
    {
        // Both words differ from those of the round before, 10699 to 41314 and 56622 to 10699, so
        // the second wait cannot pass on old values.
        mSelector->SendWord(S::PARAM_HPF_FREQUENCY, words.first);
        mSelector->SendWord(S::PARAM_LPF_FREQUENCY, words.second);
        EXPECT_TRUE(Until([&] { return hpf() == words.first && lpf() == words.second; }))
            << words.first << " " << hpf() << " " << lpf();
    }
    // Another channel leaves the panel as the lite left it.
    Select(Channel(INPUT_CHANNEL, 1));
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    // These are the words of the last round. Neither the other input nor the group, which has no
    // filter tab, may reset them; only a new state from the lite changes what the panel shows.
    EXPECT_EQ(hpf(), 41314);
    EXPECT_EQ(lpf(), 10699);
}
} // namespace ProcessingOverviewTestDetail
