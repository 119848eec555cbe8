// The processing screen offscreen at factor 1 on the real channel model:
// the tab groups by channel kind with their help tags, pages made when
// their tabs first show, the tab requests of other screens, the PEQ and
// compressor order of the selected input (the tabs swap and underline) and
// of all inputs through the confirmation, against stand-ins of the rack's
// ordering select objects, and bookmarks and page paths.
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/BookMarkWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "TouchScreen/Forms/Processing/PEQPageFixture.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <memory>
#include <vector>

namespace ProcessingFormTestDetail
{
using P = cProcessingForm;
constexpr int ORDERED_INPUTS = 4;

class ProcessingFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        const sInputConfigurationSettings input;
        // Four mono groups, two mono FX sends, four mono auxes, a stereo
        // main, two mono matrices and one PAFL bus.
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 2, 0, 4, 0, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < ORDERED_INPUTS; ++i)
                mSelects.emplace_back(new cUnitStandIn(
                    Channel(INPUT_CHANNEL, UBYTE(i))->GetProcessingOrderingSelectNetObjectName(), 1));
            // The surface's insert key, LEDs and channel selector, which the
            // inserts-in popup links to.
            for (const char *name : {SurfaceObjectNames::INSERT_IN_SWITCH, SurfaceObjectNames::INSERT_IN_SWITCH_LED,
                                     SurfaceObjectNames::INSERT_ASSIGNED_LED})
                mSurface.emplace_back(new cListener(name, 8));
            mSurface.emplace_back(new cListener(ChannelSelectorProtocol::LITE_OBJECT_NAME, 75));
            // The rack's patch bay, whose virtual sound check mode the Bank
            // page's overview follows.
            mSurface.emplace_back(new cListener(ChannelMapperProtocol::OBJECT_NAME, 0x100));
        }
        // The form holder shows the form's popups on its layers.
        mForm = new P(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 600));
    }
    void TearDown() override
    {
        Select(nullptr);
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mSelects.clear();
            mSurface.clear();
        }
        mModel.reset();
    }

    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static void Select(cChannel *channel)
    {
        cTouchScreenModel::Holder()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    QStringList Labels() const
    {
        QStringList labels;
        for (cStyledTab *styled : mForm->GetTabBar()->GetShownTabs())
            labels.append(styled->GetTab()->GetLabel());
        return labels;
    }
    int ActivePage() const
    {
        for (int page = 0; page < P::NUMBER_OF_PAGES; ++page)
            if (mForm->GetTab(P::ePage(page)) == mForm->GetTabWidget()->GetActiveTab())
                return page;
        return -1;
    }
    int MadePages() const
    {
        int made = 0;
        for (int page = 0; page < P::NUMBER_OF_PAGES; ++page)
            made += mForm->GetPage(P::ePage(page)) != nullptr ? 1 : 0;
        return made;
    }
    // The order a rack's select object reports, once, when the channel's
    // link is there; whether the form follows.
    ::testing::AssertionResult SendOrderOnceLinked(int input, UBYTE order, const std::function<bool()> &followed)
    {
        cUnitStandIn &select = *mSelects[size_t(input)];
        const auto linked = [&] {
            cSyscallPollLocker lock;
            return select.GetNumberOfInformListItems(0x1000) > 0;
        };
        if (!cTouchScreenModel::Until(linked))
            return ::testing::AssertionFailure() << "the form never linked to input " << input + 1 << "'s order";
        select.Send(0x1000, {order});
        if (!cTouchScreenModel::Until(followed))
            return ::testing::AssertionFailure() << "the form never followed the order " << int(order);
        return ::testing::AssertionSuccess();
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::vector<std::unique_ptr<cUnitStandIn>> mSelects;
    std::vector<std::unique_ptr<cListener>> mSurface;
    P *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

const QStringList INPUT_TABS_COMP_FIRST{"Bank", "Overview", "Preamp", "Filter", "Gate",
                                        "Ins A", "Comp", "PEQ", "Ins B", "Delay"};
const QStringList INPUT_TABS_PEQ_FIRST{"Bank", "Overview", "Preamp", "Filter", "Gate",
                                       "Ins A", "PEQ", "Comp", "Ins B", "Delay"};

TEST_F(ProcessingFormTest, WithoutAChannelOnlyBankShowsAndTheMenuIsOff)
{
    EXPECT_EQ(mForm->objectName(), "ProcessingForm");
    EXPECT_EQ(mForm->size(), QSize(790, 600));
    EXPECT_EQ(mForm->GetHelpName(), "Processing");
    EXPECT_EQ(mForm->GetTabWidget()->objectName(), "TabWidget");
    EXPECT_EQ(mForm->GetTabWidget()->geometry(), QRect(0, 40, 790, 560));
    QWidget *header = mForm->findChild<QWidget *>(QStringLiteral("layoutWidget"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->geometry(), QRect(5, 0, 785, 40));
    EXPECT_EQ(mForm->GetTabBar()->objectName(), "TabBar");
    // As set: the minimum height above the maximum.
    EXPECT_EQ(mForm->GetTabBar()->minimumHeight(), 36);
    EXPECT_EQ(mForm->GetTabBar()->maximumHeight(), 32);
    EXPECT_EQ(mForm->GetContextMenuSetupGeometry(), QRect(0, 0, 790, 40));

    EXPECT_EQ(Labels(), QStringList{"Bank"});
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"BankProcessing"});
    ASSERT_NE(mForm->GetOptionsMenu(), nullptr);
    EXPECT_FALSE(mForm->GetOptionsMenu()->isEnabled());
    // Only the shown tab's page is made.
    EXPECT_EQ(MadePages(), 1);
    ASSERT_NE(mForm->GetPage(P::PAGE_BANK), nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(P::PAGE_BANK));
    EXPECT_EQ(mForm->GetPage(P::PAGE_BANK)->objectName(), "MultiChannelOverviewForm");
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Bank");
    // The page hosts its scene of strips.
    auto *overview = qobject_cast<cMultiChannelOverviewForm *>(mForm->GetPage(P::PAGE_BANK));
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(overview->GetWidget(), nullptr);
    EXPECT_NE(overview->GetWidget()->rootObject(), nullptr) << "the Bank page's scene did not load";
}

TEST_F(ProcessingFormTest, EachKindOfChannelShowsItsGroupAndHelpTag)
{
    struct sCase
    {
        eChannelStripType mType;
        QStringList mLabels;
        const char *mHelpTag;
        int mActive;
    };
    const std::vector<sCase> cases{
        {MONO_GROUP_CHANNEL,
         {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "NEQ", "Comp", "Delay"},
         "MixChannelProcessing",
         P::PAGE_BANK},
        {MAIN_CHANNEL,
         {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "NEQ", "Comp", "Delay"},
         "MainChannelProcessing",
         P::PAGE_BANK},
        {DCA_CHANNEL, {"Bank"}, "DCAProcessing", P::PAGE_BANK},
        {MONO_FX_SEND_CHANNEL, {"Bank", "FX Unit"}, "FXSendProcessing", P::PAGE_FX_UNIT},
        {FX_RETURN_CHANNEL, {"Bank", "FX Unit", "PEQ"}, "FXReturnProcessing", P::PAGE_FX_UNIT},
        {MIDI_STRIP_CHANNEL, {"Bank", "MIDI Strip"}, "MIDIStripProcessing", P::PAGE_MIDI_STRIP},
        {INPUT_CHANNEL, INPUT_TABS_COMP_FIRST, "InputChannelProcessing", P::PAGE_BANK}};
    for (const sCase &c : cases)
    {
        cChannel *channel = Channel(c.mType, 0);
        ASSERT_NE(channel, nullptr) << c.mHelpTag;
        Select(channel);
        EXPECT_EQ(Labels(), c.mLabels) << c.mHelpTag;
        EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QString::fromLatin1(c.mHelpTag)});
        EXPECT_EQ(ActivePage(), c.mActive) << c.mHelpTag;
        // The page of the shown tab is made and current.
        ASSERT_NE(mForm->GetPage(P::ePage(c.mActive)), nullptr) << c.mHelpTag;
        EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(P::ePage(c.mActive))) << c.mHelpTag;
        EXPECT_EQ(mForm->GetOptionsMenu()->isEnabled(), c.mType == INPUT_CHANNEL) << c.mHelpTag;
    }
    // A PAFL bus of this model is a monitor channel.
    cChannel *wedge = Channel(MONO_WEDGE_CHANNEL, 0);
    ASSERT_NE(wedge, nullptr);
    Select(wedge);
    EXPECT_EQ(Labels(), QStringList{"Bank"});
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"MonitorProcessing"});
    EXPECT_FALSE(mForm->GetOptionsMenu()->isEnabled());
}

TEST_F(ProcessingFormTest, AnInputShowsCompFirstUnderlinedUntilItsOrderSaysPEQFirst)
{
    Select(Channel(INPUT_CHANNEL, 1));
    EXPECT_EQ(mForm->GetMenuTitle()->GetText(), "Ip 2 Processing Ordering");
    // Before the synced order arrives: the ordering object's first value.
    EXPECT_FALSE(mForm->GetChannelPEQComp());
    EXPECT_EQ(Labels(), INPUT_TABS_COMP_FIRST);
    EXPECT_TRUE(mForm->IsUnderlined());
    EXPECT_TRUE(mForm->GetTab(P::PAGE_COMP)->GetUnderlineLabel());
    EXPECT_TRUE(mForm->GetTab(P::PAGE_CHANNEL_PEQ)->GetUnderlineLabel());
    EXPECT_EQ(mForm->GetChannelCompPEQSwitch()->GetState(), 1);

    // The rack's select object of input 2 says PEQ first.
    ASSERT_TRUE(SendOrderOnceLinked(1, 1, [&] { return mForm->GetChannelPEQComp(); }));
    EXPECT_EQ(Labels(), INPUT_TABS_PEQ_FIRST);
    EXPECT_FALSE(mForm->IsUnderlined());
    EXPECT_FALSE(mForm->GetTab(P::PAGE_COMP)->GetUnderlineLabel());
    EXPECT_EQ(mForm->GetChannelPEQCompSwitch()->GetState(), 1);
    EXPECT_EQ(mForm->GetChannelCompPEQSwitch()->GetState(), 0);

    // The user chooses Comp/PEQ in the radio group: the order goes to the
    // channel's object.
    mForm->PEQCompOrderingChangedFrontEnd(mForm->GetChannelCompPEQSwitch());
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mSelects[1]->Got(0x1000, {0}); }));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->GetChannelPEQComp(); }));
    EXPECT_EQ(Labels(), INPUT_TABS_COMP_FIRST);
    EXPECT_TRUE(mForm->IsUnderlined());
    // Another input's object is not linked to the channel order.
    EXPECT_FALSE(mSelects[2]->Got(0x1000, {0}));

    // A mix channel keeps PEQ before Comp and drops the underline.
    Select(Channel(MONO_AUX_CHANNEL, 0));
    EXPECT_FALSE(mForm->IsUnderlined());
    EXPECT_FALSE(mForm->GetTab(P::PAGE_CHANNEL_PEQ)->GetUnderlineLabel());
    EXPECT_EQ(Labels(), (QStringList{"Bank", "Overview", "Ext In", "Ins A", "PEQ", "NEQ", "Comp", "Delay"}));
}

TEST_F(ProcessingFormTest, AnOrderEqualToTheChannelsChangesNothingAndOnlyTheCurrentInputCounts)
{
    Select(Channel(INPUT_CHANNEL, 0));
    mForm->PEQCompOrderingChangedBackend(false);
    EXPECT_EQ(Labels(), INPUT_TABS_COMP_FIRST);
    EXPECT_TRUE(mForm->IsUnderlined());
    // No input selected: the order is not the form's to follow.
    Select(Channel(DCA_CHANNEL, 0));
    mForm->PEQCompOrderingChangedBackend(true);
    EXPECT_FALSE(mForm->GetChannelPEQComp());
}

TEST_F(ProcessingFormTest, TheGlobalOrderGoesToEveryInputOnlyAfterYes)
{
    Select(Channel(INPUT_CHANNEL, 0));
    // The global order reaches an input only over the form's link to its
    // select object: both answers below count only once every link stands.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cSyscallPollLocker lock;
        return mForm->GetOrderingObject()->GetNumberOfInformListItems(ProcessingOrderingProtocol::P_GLOBAL_PEQ_COMP) ==
               ORDERED_INPUTS;
    })) << "the global order is not linked to every input's select object";
    QSignalSpy close(mForm, &P::CloseContextMenuSignal);
    emit mForm->GetGlobalPEQCompSwitch()->Released();
    ASSERT_NE(mForm->GetGlobalConfirmation(), nullptr);
    EXPECT_TRUE(mForm->GetGlobalConfirmation()->IsDisplaying());
    mForm->PopupResult(mForm->GetGlobalConfirmation(), MESSAGE_RESULT_NEGATIVE);
    // The popup is answered past its buttons, so it stays up: nothing on
    // screen tells that the answer was taken. What the "No" might have sent
    // has arrived once the core has handled every queued message.
    ASSERT_TRUE(cCoreRunner::Settle());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    for (const auto &select : mSelects)
        EXPECT_FALSE(select->Got(0x1000, {1}));
    EXPECT_EQ(close.count(), 0);

    emit mForm->GetGlobalPEQCompSwitch()->Released();
    mForm->PopupResult(mForm->GetGlobalConfirmation(), MESSAGE_RESULT_POSITIVE);
    for (int i = 0; i < ORDERED_INPUTS; ++i)
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return mSelects[size_t(i)]->Got(0x1000, {1}); })) << i;
    EXPECT_EQ(close.count(), 1);

    // "Comp/PEQ" sends false the same way.
    emit mForm->GetGlobalCompPEQSwitch()->Released();
    mForm->PopupResult(mForm->GetGlobalConfirmation(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mSelects[3]->Got(0x1000, {0}); }));
}

TEST_F(ProcessingFormTest, PagesAreMadeOnceWhenTheirTabsFirstShow)
{
    Select(Channel(INPUT_CHANNEL, 0));
    cFormBase *bank = mForm->GetPage(P::PAGE_BANK);
    mForm->ShowActiveTab();
    mForm->ShowActiveTab();
    EXPECT_EQ(mForm->GetPage(P::PAGE_BANK), bank);
    EXPECT_EQ(MadePages(), 1);
    EXPECT_EQ(mForm->ChildForms().size(), 1);

    mForm->ShowGateTab();
    ASSERT_NE(mForm->GetPage(P::PAGE_GATE), nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(P::PAGE_GATE));
    EXPECT_EQ(mForm->GetPage(P::PAGE_GATE)->objectName(), "GateForm");
    EXPECT_EQ(MadePages(), 2);
    EXPECT_EQ(mForm->GetPage(P::PAGE_PREAMP), nullptr);

    mForm->CreateAllForms();
    EXPECT_EQ(MadePages(), int(P::NUMBER_OF_PAGES));
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(P::PAGE_FILTER));
    EXPECT_EQ(mForm->GetPage(P::PAGE_GATE)->parentWidget(), mForm->GetTabWidget()->GetPane()->GetStack());
    EXPECT_EQ(mForm->GetInsertAForm(), static_cast<void *>(mForm->GetPage(P::PAGE_INSERT_A)));
    // Showing the active tab again brings its own page back.
    mForm->ShowActiveTab();
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(P::PAGE_GATE));
    EXPECT_EQ(mForm->GetTabWidget()->GetPane()->GetCurrentTabContents(), mForm->GetPage(P::PAGE_GATE));
}

TEST_F(ProcessingFormTest, TabRequestsByProcessingStateFollowTheChannel)
{
    struct sCase
    {
        eChannelStripType mType;
        int mState;
        int mPage; // -1: the tab stays
    };
    const std::vector<sCase> cases{
        {INPUT_CHANNEL, 0, P::PAGE_PREAMP},       {INPUT_CHANNEL, 1, P::PAGE_INSERT_A},
        {INPUT_CHANNEL, 2, P::PAGE_GATE},         {INPUT_CHANNEL, 3, P::PAGE_CHANNEL_PEQ},
        {INPUT_CHANNEL, 4, -1},                   {INPUT_CHANNEL, 5, P::PAGE_COMP},
        {INPUT_CHANNEL, 6, P::PAGE_INSERT_B},     {INPUT_CHANNEL, 7, P::PAGE_INPUT_DELAY},
        {INPUT_CHANNEL, 8, -1},                   {INPUT_CHANNEL, 9, -1},
        {INPUT_CHANNEL, 10, P::PAGE_FILTER},      {INPUT_CHANNEL, 11, -1},
        {MONO_GROUP_CHANNEL, 0, P::PAGE_EXT_IN},  {MONO_GROUP_CHANNEL, 2, -1},
        {MONO_GROUP_CHANNEL, 4, P::PAGE_GEQ},     {MONO_GROUP_CHANNEL, 6, -1},
        {MONO_GROUP_CHANNEL, 7, P::PAGE_MIX_DELAY}, {MONO_GROUP_CHANNEL, 10, -1},
        {FX_RETURN_CHANNEL, 3, P::PAGE_FX_UNIT_PEQ}, {FX_RETURN_CHANNEL, 9, P::PAGE_FX_UNIT},
        {MONO_FX_SEND_CHANNEL, 3, -1},            {MONO_FX_SEND_CHANNEL, 9, P::PAGE_FX_UNIT}};
    for (const sCase &c : cases)
    {
        Select(Channel(c.mType, 0));
        // Start from the group's Bank tab.
        mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(P::PAGE_BANK));
        mForm->ChangeProccessingTab(eProcessingState(c.mState));
        EXPECT_EQ(ActivePage(), c.mPage < 0 ? int(P::PAGE_BANK) : c.mPage) << c.mType << " " << c.mState;
    }
    // The direct requests hold the same conditions.
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(P::PAGE_BANK));
    mForm->ShowPreampTab();
    mForm->ShowFiltersTab();
    mForm->ShowInsertBTab();
    mForm->ShowGateTab();
    mForm->ShowMIDIStripTab();
    EXPECT_EQ(ActivePage(), int(P::PAGE_BANK));
    mForm->ShowExtInTab();
    EXPECT_EQ(ActivePage(), int(P::PAGE_EXT_IN));
    mForm->ShowCompTab();
    EXPECT_EQ(ActivePage(), int(P::PAGE_COMP));
}

TEST_F(ProcessingFormTest, ForcingTheBankTabChangesTheGroupWithoutShowingIt)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    Select(input);
    mForm->ShowGateTab();
    mForm->ForceMultiChannelTabForChannelType(input);
    EXPECT_EQ(mForm->GetTabGroup(P::GROUP_INPUT)->GetActiveTab(), mForm->GetTab(P::PAGE_BANK));
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(P::PAGE_GATE));
    EXPECT_EQ(mForm->GetTabBar()->GetActiveTab(), mForm->GetTab(P::PAGE_GATE));

    mForm->ForceMultiChannelTabForChannelType(Channel(FX_RETURN_CHANNEL, 0));
    EXPECT_EQ(mForm->GetTabGroup(P::GROUP_FX_RETURN)->GetActiveTab(), mForm->GetTab(P::PAGE_BANK));
    mForm->ForceMultiChannelTabForChannelType(nullptr);
    // Returning to an FX return shows its Bank tab.
    Select(Channel(FX_RETURN_CHANNEL, 0));
    EXPECT_EQ(ActivePage(), int(P::PAGE_BANK));
}

TEST_F(ProcessingFormTest, BookmarksChooseTabsByStripTypeAndReportThePath)
{
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    mForm->GoToBookmark(QStringLiteral("Delay/Main Delays"), sChannelStripKey{MONO_GROUP_CHANNEL, 0});
    EXPECT_EQ(ActivePage(), int(P::PAGE_MIX_DELAY));
    ASSERT_NE(mForm->GetPage(P::PAGE_MIX_DELAY), nullptr);
    EXPECT_TRUE(mForm->GetCurrentFormPath().startsWith(QLatin1String("Delay")));
    mForm->GoToBookmark(QStringLiteral("NEQ"), sChannelStripKey{MAIN_CHANNEL, 0});
    EXPECT_EQ(mForm->GetCurrentFormPath(), "NEQ");
    // An input's section with a group's key does nothing.
    mForm->GoToBookmark(QStringLiteral("Gate"), sChannelStripKey{MONO_GROUP_CHANNEL, 0});
    EXPECT_EQ(mForm->GetCurrentFormPath(), "NEQ");
    // Types 9 and above 18 do nothing, not even Bank.
    mForm->GoToBookmark(QStringLiteral("Bank"), sChannelStripKey{eChannelStripType(9), 0});
    EXPECT_EQ(mForm->GetCurrentFormPath(), "NEQ");
    mForm->GoToBookmark(QStringLiteral("Bank"), sChannelStripKey{DCA_CHANNEL, 0});
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Bank");

    Select(Channel(MONO_FX_SEND_CHANNEL, 1));
    EXPECT_EQ(mForm->GetCurrentFormPath(), "FXUnit");
    mForm->GoToBookmark(QStringLiteral("Overview"), sChannelStripKey{MONO_FX_SEND_CHANNEL, 1});
    EXPECT_EQ(mForm->GetCurrentFormPath(), "FXUnit");
    mForm->GoToBookmark(QStringLiteral("None"), sChannelStripKey{NO_CHANNEL_STRIP, 0});
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Bank");

    Select(Channel(INPUT_CHANNEL, 0));
    for (const char *section : {"Overview", "Preamp", "Filter", "Gate", "InsertA", "PEQ", "Comp", "InsertB", "Delay"})
    {
        mForm->GoToBookmark(QString::fromLatin1(section), sChannelStripKey{INPUT_CHANNEL, 0});
        EXPECT_EQ(mForm->GetCurrentFormPath(), QString::fromLatin1(section));
    }
}

TEST_F(ProcessingFormTest, VisibleTabsAreTheBookmarkCandidatesAndTheFilterPageTakesTheRotary)
{
    mHolder->resize(790, 600);
    mHolder->show();
    Select(Channel(INPUT_CHANNEL, 0));
    QCoreApplication::processEvents();
    // The candidates come in the order the widgets are visited; read left to
    // right they are the tabs as the bar shows them.
    std::vector<sBookmarkCandidate> candidates;
    for (const sBookmarkCandidate &candidate : mForm->GetBookmarkCandidates())
        candidates.push_back(candidate);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const sBookmarkCandidate &a, const sBookmarkCandidate &b) { return a.mRect.x() < b.mRect.x(); });
    QStringList paths;
    for (const sBookmarkCandidate &candidate : candidates)
    {
        paths.append(candidate.mPath);
        EXPECT_TRUE(QRect(mForm->mapToGlobal(QPoint(0, 0)), mForm->size()).contains(candidate.mRect))
            << candidate.mPath.toStdString();
        // Only the bank is found again without the channel.
        EXPECT_EQ(candidate.mChannelSpecific, candidate.mPath != QLatin1String("Bank"))
            << candidate.mPath.toStdString();
    }
    // The PEQ and compressor tabs stand in the channel's processing order.
    const bool peqFirst = mForm->GetChannelPEQComp();
    EXPECT_EQ(paths, (QStringList{"Bank", "Overview", "Preamp", "Filter", "Gate", "InsertA", peqFirst ? "PEQ" : "Comp",
                                  peqFirst ? "Comp" : "PEQ", "InsertB", "Delay"}));
    // The bar keeps the larger of its minimum and maximum heights.
    EXPECT_EQ(mForm->GetTabBar()->height(), 36);

    // The filter page takes the rotary only once it exists and shows.
    mForm->TryToTFTConnectFilter(true);
    mForm->ShowFiltersTab();
    auto *filters = static_cast<cFiltersForm *>(mForm->GetPage(P::PAGE_FILTER));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->GetTFTConnectRequests(), 0);
    mForm->TryToTFTConnectFilter(false);
    EXPECT_EQ(filters->GetTFTConnectRequests(), 1);
    EXPECT_FALSE(filters->GetLastTFTConnectLowPass());
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    mForm->TryToTFTConnectFilter(true);
    EXPECT_EQ(filters->GetTFTConnectRequests(), 1);

    // A picture of the input tabs for the eye, where one is asked for.
    const QString directory = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (!directory.isEmpty())
    {
        Select(Channel(INPUT_CHANNEL, 0));
        QCoreApplication::processEvents();
        mHolder->grab().save(directory + QStringLiteral("/ProcessingFormInput.png"));
    }
}
// The handler builds the screen with the page of its active tab only: each
// other page comes when its tab first shows, and entering the screen again
// makes nothing more.
TEST(ProcessingScreen, TheHandlerBuildsTheActiveTabsPageOnlyAndEnteringShowsIt)
{
    cFormTestSwitchImages images;
    cInsertsTestModel model;
    cProcessingMenuHandler *handler = model.mDialog->GetProcessingMenuHandler();
    P *form = handler->GetProcessingForm();
    const auto count = [form] {
        int pages = 0;
        for (int page = 0; page < P::NUMBER_OF_PAGES; ++page)
            pages += form->GetPage(P::ePage(page)) != nullptr ? 1 : 0;
        return pages;
    };
    EXPECT_EQ(count(), 1);
    ASSERT_NE(form->GetPage(P::PAGE_BANK), nullptr);
    EXPECT_EQ(form->GetCurrentChild(), form->GetPage(P::PAGE_BANK));
    EXPECT_EQ(handler->GetCurrentFormPath(), "Bank");

    // Entering the screen twice with an input selected makes nothing more.
    cInsertsTestModel::Holder()->SetSelectedChannel(cInsertsTestModel::Input(0));
    QCoreApplication::processEvents();
    handler->GetCurrentForm();
    handler->GetCurrentForm();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(form->GetCurrentChild(), form->GetPage(P::PAGE_BANK));
    handler->GoToBookmark(QStringLiteral("Gate"), sChannelStripKey{INPUT_CHANNEL, 0});
    EXPECT_EQ(handler->GetCurrentFormPath(), "Gate");
    EXPECT_EQ(count(), 2);
    EXPECT_NE(form->GetPage(P::PAGE_GATE), nullptr);
    for (P::ePage page : {P::PAGE_CHANNEL_PEQ, P::PAGE_INSERT_A, P::PAGE_INSERT_B, P::PAGE_INPUT_DELAY, P::PAGE_PREAMP,
                          P::PAGE_MIDI_STRIP, P::PAGE_GEQ})
        EXPECT_EQ(form->GetPage(page), nullptr) << page;
    handler->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    EXPECT_EQ(handler->GetCurrentFormPath(), "Gate");
}

TEST(ProcessingScreen, OtherScreensReachTheShownProcessingScreenOnlyWithAChannel)
{
    cFormTestSwitchImages images;
    cInsertsTestModel model;
    cUserInterfaceDialog *dialog = model.mDialog.get();
    cProcessingMenuHandler *handler = dialog->GetProcessingMenuHandler();
    P *form = handler->GetProcessingForm();
    dialog->show();
    QCoreApplication::processEvents();

    // Nothing selected: the requests are dropped.
    dialog->ChangeProccessingTab(PROCESSING_STATE_GATE);
    EXPECT_EQ(handler->GetCurrentFormPath(), "Bank");

    cInsertsTestModel::Holder()->SetSelectedChannel(cInsertsTestModel::Input(0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->isVisible());
    dialog->ChangeProccessingTab(PROCESSING_STATE_GATE);
    EXPECT_EQ(handler->GetCurrentFormPath(), "Gate");
    dialog->ChangeProccessingTab(PROCESSING_STATE_FILTER);
    EXPECT_EQ(handler->GetCurrentFormPath(), "Filter");
    auto *filters = static_cast<cFiltersForm *>(form->GetPage(P::PAGE_FILTER));
    const int requests = filters->GetTFTConnectRequests();
    dialog->TryToTFTConnectFilter(true);
    EXPECT_EQ(filters->GetTFTConnectRequests(), requests + 1);

    // Hidden, the screen takes no requests.
    dialog->HideProcessing(true);
    EXPECT_FALSE(form->isVisible());
    dialog->ChangeProccessingTab(PROCESSING_STATE_GATE);
    dialog->TryToTFTConnectFilter(true);
    EXPECT_EQ(handler->GetCurrentFormPath(), "Filter");
    EXPECT_EQ(filters->GetTFTConnectRequests(), requests + 1);
    dialog->HideProcessing(false);
    EXPECT_TRUE(form->isVisible());
    dialog->ForceProcessingMultiChannelTabForChannelType(cInsertsTestModel::Input(0));
    EXPECT_EQ(handler->GetCurrentFormPath(), "Bank");
}
} // namespace ProcessingFormTestDetail

// The dialog's bookmarks over the real processing screen: the tabs offered
// as buttons over themselves, a followed bookmark opening its tab, and the
// dialog noticing the user arrive and leave through the form's own reports.
TEST(ProcessingScreen, TheDialogOffersFollowsAndTracksTheProcessingTabs)
{
    cFormTestSwitchImages images;
    cInsertsTestModel model;
    cUserInterfaceDialog *dialog = model.mDialog.get();
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->GetCurrentTabPath(), "Processing/Bank");
    const auto shown = [dialog] {
        QStringList paths;
        for (const cBookMarkWidget *widget : dialog->GetBookmarkWidgets())
            paths.append(widget->GetCandidate().mPath);
        return paths;
    };

    // Without a channel the bank tab alone, the button over the tab.
    bool needsChannel = false;
    ASSERT_TRUE(dialog->ShowBookmarkCandidates(nullptr, needsChannel));
    EXPECT_FALSE(needsChannel);
    ASSERT_EQ(shown(), QStringList{"Processing/Bank"});
    QWidget *bankTab = nullptr;
    for (QWidget *tab : dialog->findChildren<QWidget *>(QStringLiteral("BankTab Styled")))
        if (tab->isVisible())
            bankTab = tab;
    ASSERT_NE(bankTab, nullptr);
    EXPECT_EQ(dialog->GetBookmarkWidgets().first()->geometry(),
              QRect(bankTab->mapTo(dialog, QPoint(0, 0)), bankTab->size()));

    // An input's tabs, each storing the channel.
    cInsertsTestModel::Holder()->SetSelectedChannel(cInsertsTestModel::Input(0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog->ShowBookmarkCandidates(nullptr, needsChannel));
    EXPECT_TRUE(shown().contains("Processing/Gate"));
    for (const cBookMarkWidget *widget : dialog->GetBookmarkWidgets())
        EXPECT_EQ(widget->GetCandidate().mChannelSpecific, widget->GetCandidate().mPath != "Processing/Bank");
    dialog->CancelBookmarkCandidates();
    EXPECT_TRUE(shown().isEmpty());

    QSignalSpy active(dialog, &cUserInterfaceDialog::BookmarkPageActiveStateChanged);
    const sChannelStripKey input{INPUT_CHANNEL, 0};
    ASSERT_TRUE(dialog->CanGoToBookmark("Processing/Gate", input));
    ASSERT_TRUE(dialog->GoToBookmark("Processing/Gate", input));
    dialog->SetBookmarkReturnPathInfo("Processing/Gate", input, "Processing/Bank", input, true, 2, true, false);
    EXPECT_EQ(dialog->GetCurrentTabPath(), "Processing/Gate");
    // The selection did not change: the manager says so itself.
    dialog->ManualUpdateForBookmarkSelStatus();
    ASSERT_TRUE(cInsertsTestModel::Until([dialog] { return dialog->GetBookmarkReturnRecord().mArrived; }));
    EXPECT_EQ(active.count(), 0);

    dialog->ChangeProccessingTab(PROCESSING_STATE_FILTER);
    ASSERT_TRUE(cInsertsTestModel::Until([&] { return active.count() == 1; }));
    EXPECT_EQ(active.first().at(0).value<unsigned short>(), 2);
    EXPECT_FALSE(active.first().at(1).toBool());
    EXPECT_FALSE(dialog->GetBookmarkReturnRecord().mActive);
}
