// The metering screen offscreen on the real channel model: its nine tabs
// and bookmarks, the input, mix and FX pages' rows of metered strips, and
// the pick-off point menus and pages following the rack's reports.
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MeteringSourceSelectMenuProtocol.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"
#include "TouchScreen/Forms/Metering/MixMeteringForm.h"

#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

#include <cmath>
#include <memory>

namespace
{
namespace MeteringScreenTestDetail
{
// Searches the rows in order and compares pointers, so the cast is used only to match the list's
// element type. A strip that sits in no row gives -1, which fails a comparison with an expected
// row 0 or 1.
int RowOf(cStripLayoutManager *layout, QWidget *strip)
{
    for (int row = 0; row < layout->RowCount(); ++row)
        if (layout->StripsOfRow(row).contains(static_cast<cChannelStripWidget *>(strip)))
            return row;
    return -1;
}
// A strip's place in the strip layout (strips sit in the layout's rows).
QRect PlaceIn(QWidget *layout, QWidget *strip)
{
    // mapTo needs the layout to be an ancestor of the strip. The result is in the layout's own
    // coordinates, so moving the whole layout inside a scroll area does not change it.
    return QRect(strip->mapTo(layout, QPoint(0, 0)), strip->size());
}
} // namespace MeteringScreenTestDetail

// The parameter is the screen's scaling factor. Every test gets a fresh model and a fresh form at
// that factor, and reaches the pages through Inputs() or Open().
class MeteringScreenTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model is made before the form and released after it, so the form's whole life falls
        // within the model's. Keep the two orders mirrored when something is added here.
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        mForm = std::make_unique<cParentMeteringForm>(FormTestControlData(), nullptr);
    }
    void TearDown() override
    {
        mForm.reset();
        mModel.reset();
    }
    double S() const { return GetParam(); }
    // Truncates, where Rounded() goes to the nearest pixel. At 1.25 a length of 27 gives 33.75, so
    // 33 here and 34 there. The tests use this one for strips and the strip layout, and Rounded()
    // for the input page's own size and its labels, so the two cannot be exchanged.
    int Scaled(int length) const { return int(length * S()); }
    int Rounded(int length) const { return qRound(length * S()); }
    cInputMeteringForm *Inputs() const
    {
        // The cast is unchecked and passes a null page through as null, which is why several tests
        // assert the result before using it.
        return static_cast<cInputMeteringForm *>(mForm->GetPage(cParentMeteringForm::PAGE_INPUTS));
    }
    // Changes the tab as a request to the tab widget, lets the pending events run, and then reads
    // the page. T must be the page's real class or a base of it, because the cast is not checked;
    // a caller that only wants the change can name cFormBase.
    template <class T> T *Open(cParentMeteringForm::ePage page)
    {
        mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(page));
        QCoreApplication::processEvents();
        return static_cast<T *>(mForm->GetPage(page));
    }

    // Declared ahead of the model and the form, so it is constructed before them and destroyed
    // after them.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cParentMeteringForm> mForm;
};

TEST_P(MeteringScreenTest, TheScreenHasNineTabsAndOnlyTheInputPageAtFirst)
{
    EXPECT_EQ(mForm->objectName(), "ParentMeteringForm");
    EXPECT_EQ(mForm->GetHelpName(), "Meters");
    EXPECT_EQ(mForm->findChild<cTitleToolbar *>()->GetTitle(), "Meters");
    // The User labels hold a no-break space while the RTA labels hold an ordinary one. The two
    // look alike in a failure message but do not compare equal, and the button names are built
    // from the labels.
    const QString nbsp(QChar(0x00A0));
    const QStringList buttons{"InputsTab Styled", "FXTab Styled", "MixTab Styled",
                              "User" + nbsp + "1Tab Styled", "User" + nbsp + "2Tab Styled",
                              "User" + nbsp + "3Tab Styled", "User" + nbsp + "4Tab Styled",
                              "RTA 1Tab Styled", "RTA 2Tab Styled"};
    for (const QString &name : buttons)
        EXPECT_NE(mForm->findChild<QWidget *>(name), nullptr) << name.toStdString();
    EXPECT_EQ(mForm->GetTab(cParentMeteringForm::PAGE_USER_4)->GetLabel(), "User" + nbsp + "4");
    const sTabWidgetStyle *style = cParentMeteringForm::MetersTitleTabStyle();
    EXPECT_EQ(style->mTabLength, 60);
    EXPECT_EQ(style->mTabSpacing, 3);

    ASSERT_NE(Inputs(), nullptr);
    // Pages other than the input page are made on their first visit, so this loop has to run
    // before the first Open() of the test.
    for (int page = cParentMeteringForm::PAGE_FX; page < cParentMeteringForm::NUMBER_OF_PAGES; ++page)
        EXPECT_EQ(mForm->GetPage(cParentMeteringForm::ePage(page)), nullptr) << page;
    auto *mix = Open<cMixMeteringForm>(cParentMeteringForm::PAGE_MIX);
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), mix);
    Open<cFormBase>(cParentMeteringForm::PAGE_INPUTS);
    EXPECT_EQ(mForm->GetCurrentChild(), Inputs());
    // A second visit reuses the page.
    EXPECT_EQ(Open<cMixMeteringForm>(cParentMeteringForm::PAGE_MIX), mix);
    EXPECT_EQ(mForm->GetCurrentChild(), mix);
}

TEST_P(MeteringScreenTest, BookmarkPathsNameExactlyTheTabs)
{
    using P = cParentMeteringForm;
    // One path and the page it should lead to; -1 marks a path that must be refused.
    struct sCase
    {
        const char *mPath;
        int mPage; // -1: stays where it was
    };
    const sCase cases[] = {{"FX", P::PAGE_FX},         {"Inputs", P::PAGE_INPUTS}, {"Mix", P::PAGE_MIX},
                           {"RTA1", P::PAGE_RTA_1},    {"RTA2", P::PAGE_RTA_2},    {"User1", P::PAGE_USER_1},
                           {"User2", P::PAGE_USER_2},  {"User3", P::PAGE_USER_3},  {"User4", P::PAGE_USER_4},
                           {"inputs", -1},             {"User", -1},               {"User0", -1},
                           {"User5", -1},              {"Userx", -1},              {"FX ", -1}};
    for (const sCase &c : cases)
    {
        // Each case starts from the input page. A refused path must therefore leave that page
        // active, and an accepted one has to move away from it, whatever the case before did. The
        // "Inputs" row itself cannot tell a move from staying put.
        mForm->GoToBookmark(QStringLiteral("Inputs"));
        QCoreApplication::processEvents();
        mForm->GoToBookmark(QString::fromLatin1(c.mPath));
        QCoreApplication::processEvents();
        // For a refused path such as "User5" the expected page is the starting one, so -1 is not
        // used as a page number. Matching is exact: a lower-case first letter or a trailing space
        // is enough for a refusal.
        const int expected = c.mPage < 0 ? P::PAGE_INPUTS : c.mPage;
        EXPECT_EQ(mForm->GetTabWidget()->GetActiveTab(), mForm->GetTab(P::ePage(expected))) << c.mPath;
        EXPECT_NE(mForm->GetPage(P::ePage(expected)), nullptr) << c.mPath;
    }
    // The way back: the path reported for the current page is the same text that GoToBookmark()
    // takes.
    mForm->GoToBookmark(QStringLiteral("User3"));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetCurrentFormPath(), "User3");

    // Only tabs whose buttons show inside the screen are candidates.
    mForm->show();
    QCoreApplication::processEvents();
    QStringList shown;
    for (const sBookmarkCandidate &candidate : mForm->GetBookmarkCandidates())
        shown << candidate.mPath;
    // Compared as an ordered list, so the candidates must come in this order as well as be
    // complete. The paths have no space, unlike the labels: the tab "RTA 1" has the path "RTA1".
    EXPECT_EQ(shown, (QStringList{"Inputs", "FX", "Mix", "User1", "User2", "User3", "User4", "RTA1", "RTA2"}));
    // Hiding one button must drop that candidate and leave its neighbour, which shows that
    // visibility is judged per button when the list is asked for.
    mForm->findChild<QWidget *>(QStringLiteral("RTA 2Tab Styled"))->hide();
    shown.clear();
    for (const sBookmarkCandidate &candidate : mForm->GetBookmarkCandidates())
        shown << candidate.mPath;
    EXPECT_FALSE(shown.contains("RTA2"));
    EXPECT_TRUE(shown.contains("RTA1"));
}

TEST_P(MeteringScreenTest, TheInputPageSplitsEachRowOfTwentyFourInHalvesAndWrapsTheRest)
{
    cInputMeteringForm *page = Inputs();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "InputMeteringForm");
    EXPECT_EQ(page->GetHelpName(), "InputMeters");
    EXPECT_EQ(page->size(), QSize(Rounded(790), Rounded(557)));
    auto *label = page->findChild<cTextDisplay *>(QStringLiteral("SourcePointLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(Rounded(14), Rounded(5), Rounded(170), Rounded(16)));
    EXPECT_EQ(page->GetSourcePointDisplay()->geometry(), QRect(Rounded(190), Rounded(5), Rounded(250), Rounded(16)));
    EXPECT_EQ(page->GetSourcePointDisplay()->GetText(), "Post Delay");

    const int n = mModel->Holder()->GetChannelManager()->GetVisibleInputChannels().size();
    // The checks below read strip 24 and the second row, so they need at least 25 visible inputs.
    ASSERT_GT(n, 24) << "the model's configuration has a second row";
    const QList<cChannelStripWithMeters *> &strips = page->GetStrips();
    ASSERT_EQ(strips.size(), n);
    cStripLayoutManager *layout = page->GetStripLayout();
    EXPECT_EQ(layout->width(), Scaled(747));
    // Rows of 24 are counted upwards and take 255 each, but the layout stays at least 400 high.
    // With 30 inputs, 30 / 24.0 rounds up to 2 rows and 510, which is 637 at 1.25. Dividing by a
    // whole 24 would lose the part-filled row.
    EXPECT_EQ(layout->height(), std::max(Scaled(400), int(S() * std::ceil(n / 24.0) * 255)));
    EXPECT_EQ(strips[0]->objectName(), "ChannelStrip0");
    EXPECT_TRUE(strips[0]->GetMainMeterName().startsWith("Pr Input 1 1 Main Meter"))
        << strips[0]->GetMainMeterName().toStdString();
    EXPECT_FALSE(strips[0]->GetLabelText().contains("Ip"));
    const QList<cChannelStripWidget *> &first = layout->StripsOfRow(0);
    // 24 strips and one spacer. The spacer stands at place 12, so strips 0 to 11 keep their index
    // as their place and strips 12 to 23 sit one place further on.
    ASSERT_EQ(first.size(), 25);
    EXPECT_EQ(first[11], strips[11]);
    EXPECT_TRUE(first[12]->IsSpacer());
    EXPECT_EQ(first[12]->width(), Scaled(4));
    EXPECT_EQ(first[13], strips[12]);
    EXPECT_EQ(first[24], strips[23]);
    // No gap after the 24th: the 25th opens the second row.
    EXPECT_EQ(layout->StripsOfRow(1).first(), strips[24]);
    for (cChannelStripWithMeters *strip : strips)
        EXPECT_GE(strip->minimumWidth(), Scaled(27));
}

TEST_P(MeteringScreenTest, TheMixPageLeavesOutTheFXSendsAndGapsEachRunOfOneType)
{
    auto *page = Open<cMixMeteringForm>(cParentMeteringForm::PAGE_MIX);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "MixMeteringForm");
    EXPECT_EQ(page->GetHelpName(), "MixMeters");
    EXPECT_EQ(page->GetSourcePointDisplay()->GetText(), "Post Fader");
    ASSERT_FALSE(page->GetStrips().isEmpty());
    cStripLayoutManager *layout = page->GetStripLayout();
    int placed = 0;
    for (int row = 0; row < layout->RowCount(); ++row)
    {
        const QList<cChannelStripWidget *> &strips = layout->StripsOfRow(row);
        // Spacers take a place in the row here, so strips and gaps together make up the 24. On the
        // input page the narrow divider comes on top of the 24 strips instead.
        EXPECT_LE(strips.size(), 24);
        // Counts the spacers too, since the height checked at the end follows from the places used
        // and not from the number of strips.
        placed += strips.size();
        for (int i = 0; i < strips.size(); ++i)
        {
            if (strips[i]->IsSpacer())
            {
                EXPECT_EQ(strips[i]->width(), Scaled(27));
                continue;
            }
            const eChannelStripType type = strips[i]->GetChannel()->GetStripType();
            // The check on the strip type is reached only for real strips; spacers have left the
            // loop body by the continue above.
            EXPECT_NE(type, MONO_FX_SEND_CHANNEL);
            EXPECT_NE(type, STEREO_FX_SEND_CHANNEL);
        }
    }
    // Across the whole page: a gap stands exactly where the type changes.
    QList<cChannelStripWidget *> all;
    // The rows are joined into one list because a change of type can fall between the last strip
    // of one row and the first of the next, where a check row by row would not see it.
    for (int row = 0; row < layout->RowCount(); ++row)
        all << layout->StripsOfRow(row);
    ASSERT_FALSE(all.first()->IsSpacer());
    int changes = 0;
    for (int i = 1; i < all.size(); ++i)
    {
        if (all[i]->IsSpacer())
        {
            // A gap must have a strip after it. The assertion also stops the test before the next
            // line would read past the end of the list.
            ASSERT_LT(i + 1, all.size());
            EXPECT_NE(all[i - 1]->GetChannel()->GetStripType(), all[i + 1]->GetChannel()->GetStripType()) << i;
            ++changes;
        }
        else if (!all[i - 1]->IsSpacer())
            EXPECT_EQ(all[i - 1]->GetChannel()->GetStripType(), all[i]->GetChannel()->GetStripType()) << i;
    }
    // Without at least one change of type the loop would have passed without testing a single gap.
    EXPECT_GT(changes, 0);
    // The larger of the two heights is taken first and then scaled and truncated once. With 60
    // places that is 3 rows and 765, or 956 at 1.25.
    EXPECT_EQ(layout->height(), int(S() * std::max(400.0, std::ceil(placed / 24.0) * 255)));
}

TEST_P(MeteringScreenTest, FXStripsShowWhileTheirUnitUsesTheSendOrReturn)
{
    auto *page = Open<cFXMeteringForm>(cParentMeteringForm::PAGE_FX);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "FXMeteringForm");
    EXPECT_EQ(page->GetHelpName(), "FXMeters");
    cStripLayoutManager *layout = page->GetStripLayout();
    QList<cChannelStripWithMeters *> sends;
    QList<cChannelStripWithMeters *> returns;
    // The conditional picks the list that the strip is appended to. Whatever is not an FX return
    // counts as a send, mono or stereo.
    for (cChannelStripWithMeters *strip : page->GetStrips())
        (strip->GetChannel()->GetStripType() == FX_RETURN_CHANNEL ? returns : sends) << strip;
    ASSERT_FALSE(returns.isEmpty());
    for (cChannelStripWithMeters *strip : sends)
    {
        EXPECT_EQ(MeteringScreenTestDetail::RowOf(layout, strip), 0);
        const bool stereo = strip->GetChannel()->GetStripType() == STEREO_FX_SEND_CHANNEL;
        EXPECT_TRUE(strip->objectName().startsWith(stereo ? "StereoFXChannelStrip" : "FXChannelStrip"));
        EXPECT_EQ(strip->minimumWidth(), Scaled(40));
    }
    for (cChannelStripWithMeters *strip : returns)
    {
        // Returns have a row of their own under the sends, and move up to row 0 when the model has
        // no sends.
        EXPECT_EQ(MeteringScreenTestDetail::RowOf(layout, strip), sends.isEmpty() ? 0 : 1);
        EXPECT_TRUE(strip->objectName().startsWith("FXReturnChannelStrip"));
    }
    // Whole-number division rounded up: 0 strips need 0 lines, 16 need 1 and 17 need 2. Sends and
    // returns are counted apart, so 8 of each take two lines and 514, although 16 strips would fit
    // on one.
    const auto rows = [](int count) { return (count + 15) / 16; };
    EXPECT_EQ(layout->height(), int(S() * std::max(400, (rows(sends.size()) + rows(returns.size())) * 257)));

    // The return follows its own flag at once.
    cChannelStripWithMeters *strip = returns.first();
    cChannel *channel = strip->GetChannel();
    // The slot is called directly, and the first call only sets a known start whatever the model's
    // flag was. isVisibleTo() is asked because the form is not shown in this test, so isVisible()
    // would be false in both states.
    channel->IsShortFXReturnChangedSlot(true);
    EXPECT_TRUE(strip->isVisibleTo(page));
    channel->IsShortFXReturnChangedSlot(false);
    EXPECT_FALSE(strip->isVisibleTo(page));
    channel->IsShortFXReturnChangedSlot(true);
    EXPECT_TRUE(strip->isVisibleTo(page));
}

TEST_P(MeteringScreenTest, AReportedMixTypeMovesBothMixListsAndOnlyTheMixPagesLine)
{
    namespace M = MeteringSourceSelectMenuProtocol;
    cInputMeteringForm *inputs = Inputs();
    auto *mixes = Open<cMixMeteringForm>(cParentMeteringForm::PAGE_MIX);
    ASSERT_NE(mixes, nullptr);
    cMeteringSourceSelectMenu *inputMenu = inputs->GetSourceSelectMenu();
    cMeteringSourceSelectMenu *mixMenu = mixes->GetSourceSelectMenu();
    EXPECT_EQ(inputMenu->objectName(), "InputMeteringSourceSelectMenu");
    EXPECT_EQ(mixMenu->objectName(), "MixMeteringSourceSelectMenu");
    auto *popup = dynamic_cast<cFormContextMenu *>(mixes->GetContextMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetHelpTag(), "MeteringSourceSetup");
    EXPECT_TRUE(popup->GetMenuPanel()->isAncestorOf(mixMenu));
    // Only a page's own list can be used.
    EXPECT_FALSE(inputMenu->GetMixList()->isEnabled());
    EXPECT_TRUE(mixMenu->GetMixList()->isEnabled());
    EXPECT_FALSE(mixMenu->GetInputList()->isEnabled());
    ASSERT_EQ(mixMenu->GetMixList()->Count(), 6);
    // Not in type order: the second row is the insert return.
    mixMenu->NewMixSourcePoint(16);
    EXPECT_EQ(mixMenu->GetMixList()->CurrentIndex(), 1);

    // Mix type 12 as the rack passes it on, on the dispatch side, to both
    // menus and both slaves.
    const auto report = [](cNetObject *to, UWORD parameter, UBYTE type) {
        cJTNetMessage message(1);
        message.mMethod = parameter;
        message.SetDataBufferUBYTE(type, 0);
        cSyscallPollLocker lock;
        to->EntrypointMessage(message);
    };
    // The casts give the braced list a single element type, the common base that the lambda takes.
    for (cNetObject *menu : {static_cast<cNetObject *>(inputMenu), static_cast<cNetObject *>(mixMenu)})
        report(menu, M::P_MIX_METER_TYPE, 12);
    for (cNetObject *slave : {static_cast<cNetObject *>(inputs->GetSlave()), static_cast<cNetObject *>(mixes->GetSlave())})
        report(slave, M::P_MIX_METER_TYPE, 12);
    // The new type shows on the widgets some time after the report, so the three effects are
    // waited for together and not read at once.
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return mixMenu->GetMixList()->CurrentIndex() == 2 && inputMenu->GetMixList()->CurrentIndex() == 2 &&
               mixes->GetSourcePointDisplay()->GetText() == "Post PEQ";
    }));
    EXPECT_EQ(inputMenu->GetMixList()->GetSelectedItemText(), "Post PEQ");
    // The input page's slave was given the mix report too, so the unchanged text shows that its
    // line ignores the mix parameter.
    EXPECT_EQ(inputs->GetSourcePointDisplay()->GetText(), "Post Delay");
    // And the input kind reaches only the input page's line.
    report(mixes->GetSlave(), M::P_INPUT_METER_TYPE, 2);
    report(inputs->GetSlave(), M::P_INPUT_METER_TYPE, 2);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return inputs->GetSourcePointDisplay()->GetText() == "Post Preamp"; }));
    EXPECT_EQ(mixes->GetSourcePointDisplay()->GetText(), "Post PEQ");
}

TEST_P(MeteringScreenTest, AReportedTypeIsPassedOnOnceAndOnlyAPickIsSent)
{
    namespace M = MeteringSourceSelectMenuProtocol;
    auto *mixes = Open<cMixMeteringForm>(cParentMeteringForm::PAGE_MIX);
    ASSERT_NE(mixes, nullptr);
    cMeteringSourceSelectMenu *menu = mixes->GetSourceSelectMenu();
    // Another screen's object listening to the menu's mix parameter.
    std::unique_ptr<cListener> other;
    {
        // The listener is made under the poll lock and released under it at the end of the test.
        cSyscallPollLocker lock;
        other = std::make_unique<cListener>("Other Screen Mix Menu", 2);
    }
    const UWORD handle = other->GetHandle();
    int listeners = 0;
    {
        cSyscallPollLocker lock;
        // The count before joining is kept because the list may already have members; joining is
        // then seen as growth and not as a fixed number.
        listeners = menu->GetNumberOfInformListItems(M::P_MIX_METER_TYPE);
    }
    // The 16-bit values go high byte first: connection, handle, the parameter twice, then two zero
    // bytes. A handle of 0x1234 would be sent as 0x12, 0x34. The parameter is the one the
    // listener's messages are later searched for.
    SyscallSendMessage(MakeCoreMessage(
        LOCAL_CONNECTION_ID, menu->GetHandle(), handle, M_OBJECT_ADD_TO_INFORM_LIST,
        {UBYTE(LOCAL_CONNECTION_ID >> 8), UBYTE(LOCAL_CONNECTION_ID), UBYTE(handle >> 8), UBYTE(handle),
         UBYTE(M::P_MIX_METER_TYPE >> 8), UBYTE(M::P_MIX_METER_TYPE & 0xFF), UBYTE(M::P_MIX_METER_TYPE >> 8),
         UBYTE(M::P_MIX_METER_TYPE & 0xFF), 0, 0}));
    // The rack's report of type 12 is passed on to the other listener, and
    // the list it moves sends nothing of its own. It is sent once the other
    // listener is in the menu's list, so that one report is all there is.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        // The lock is taken afresh for each look and given up in between, so the waiting does not
        // hold it throughout.
        cSyscallPollLocker lock;
        return menu->GetNumberOfInformListItems(M::P_MIX_METER_TYPE) > listeners;
    }));
    {
        cJTNetMessage message(1);
        message.mMethod = M::P_MIX_METER_TYPE;
        message.SetDataBufferUBYTE(12, 0);
        cSyscallPollLocker lock;
        menu->EntrypointMessage(message);
    }
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !other->ReceivedWithMethod(M::P_MIX_METER_TYPE).empty(); }));
    // Passing the report on and moving the list are separate effects, so each has its own wait.
    // The check for an echo makes sense only once the list has moved.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return menu->GetMixList()->CurrentIndex() == 2; }));
    // A message that should not come cannot be waited for, so a fixed number of event rounds gives
    // a second one the chance to turn up before the count is taken.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    const std::vector<sReceived> reported = other->ReceivedWithMethod(M::P_MIX_METER_TYPE);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].mPayload, std::vector<UBYTE>{12});
    // A pick by the user is sent.
    menu->GetMixList()->SetCurrentIndex(5);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return other->ReceivedWithMethod(M::P_MIX_METER_TYPE).size() == 2; }));
    EXPECT_EQ(other->ReceivedWithMethod(M::P_MIX_METER_TYPE).back().mPayload, std::vector<UBYTE>{15});
    {
        // Released here by hand because at the end of the scope it would be destroyed without the
        // lock.
        cSyscallPollLocker lock;
        other.reset();
    }
}

TEST_P(MeteringScreenTest, InputReportsMoveTheInputListOnceAndUnknownTypesAreOnlyRecorded)
{
    cMeteringSourceSelectMenu *menu = Inputs()->GetSourceSelectMenu();
    // Type 3 belongs to row 1 of the input list.
    menu->NewInputSourcePoint(3);
    EXPECT_EQ(menu->GetInputList()->CurrentIndex(), 1);
    // A second report of the same type leaves a row the list shows alone.
    menu->GetInputList()->SetCurrentIndex(0);
    menu->NewInputSourcePoint(3);
    EXPECT_EQ(menu->GetInputList()->CurrentIndex(), 0);
    // Type 1 has no row: recorded, the list unchanged.
    menu->NewInputSourcePoint(1);
    EXPECT_EQ(menu->GetInputList()->CurrentIndex(), 0);
    EXPECT_EQ(menu->GetLastInputMeterType(), 1);
}

TEST_P(MeteringScreenTest, AReportWithoutItsByteIsRefusedWithATrace)
{
    cMeteringSourceSelectMenu *menu = Inputs()->GetSourceSelectMenu();
    // Made before the messages are entered, so that it can collect both traces.
    cTraceCollector traces;
    for (UWORD method : {MeteringSourceSelectMenuProtocol::P_INPUT_METER_TYPE,
                         MeteringSourceSelectMenuProtocol::P_MIX_METER_TYPE})
    {
        // The method is valid but the message has no data, so there is no type to read.
        cJTNetMessage empty(0);
        empty.mMethod = method;
        cSyscallPollLocker lock;
        menu->EntrypointMessage(empty);
    }
    // One trace for each of the two parameters. No events are processed in between, so the refusal
    // happens inside the EntrypointMessage() call.
    EXPECT_EQ(traces.Count("metering source point without its byte"), 2);
}

TEST_P(MeteringScreenTest, AnInputConfigurationChangeRebuildsTheInputPage)
{
    cInputMeteringForm *page = Inputs();
    // A QPointer turns null when its object is destroyed, so the old layout and strip can be asked
    // about afterwards without touching freed memory.
    QPointer<cStripLayoutManager> before = page->GetStripLayout();
    QPointer<cChannelStripWithMeters> strip = page->GetStrips().first();
    const int count = page->GetStrips().size();
    // No events are processed after the signal. The rebuild and the destruction of the old widgets
    // must be finished when emit returns; with deleteLater() the pointers would still be set at
    // the next checks.
    emit mModel->Holder()->InputConfigurationChanged();
    // Every strip made anew, the old ones gone with their drivers.
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(strip.isNull());
    ASSERT_NE(page->GetStripLayout(), nullptr);
    EXPECT_EQ(page->GetStrips().size(), count);
    EXPECT_EQ(page->GetStrips()[0]->objectName(), "ChannelStrip0");
}

TEST_P(MeteringScreenTest, StripsOutOfTheViewAreHiddenAndKeepTheirPlacesWhileTheViewScrolls)
{
    cInputMeteringForm *page = Inputs();
    ASSERT_NE(page, nullptr);
    mForm->show();
    QCoreApplication::processEvents();
    const QList<cChannelStripWithMeters *> &strips = page->GetStrips();
    // More than 96 strips means at least five rows, so that the first and the last row cannot be
    // in view together.
    ASSERT_GT(strips.size(), 4 * 24) << "the model's inputs fill more rows than the view";
    QScrollBar *bar = page->GetScrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QList<QRect> places;
    // Recorded with the view at the top, when the last strips are hidden. A layout that closed up
    // around hidden strips would give other places after scrolling.
    for (cChannelStripWithMeters *strip : strips)
        places << MeteringScreenTestDetail::PlaceIn(page->GetStripLayout(), strip);
    // At the top the first row shows and the last does not.
    EXPECT_FALSE(strips.first()->isHidden());
    EXPECT_TRUE(strips.last()->isHidden());

    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(strips.first()->isHidden());
    EXPECT_FALSE(strips.last()->isHidden());
    // Not being hidden is only a flag. A visible region that is not empty shows that the strip
    // really lies inside the view and is not clipped away.
    EXPECT_FALSE(strips.last()->visibleRegion().isEmpty());
    for (int i = 0; i < strips.size(); ++i)
        EXPECT_EQ(MeteringScreenTestDetail::PlaceIn(page->GetStripLayout(), strips[i]), places[i]) << i;

    bar->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(strips.first()->isHidden());
    EXPECT_TRUE(strips.last()->isHidden());
    for (int i = 0; i < strips.size(); ++i)
    {
        EXPECT_EQ(MeteringScreenTestDetail::PlaceIn(page->GetStripLayout(), strips[i]), places[i]) << i;
        // Every strip the view shows is shown.
        const QRect view(-page->GetStripLayout()->pos(), page->GetScrollArea()->viewport()->size());
        if (places[i].intersects(view))
            EXPECT_FALSE(strips[i]->isHidden()) << i;
    }
}

TEST_P(MeteringScreenTest, TheScreenRendersWithItsStripsInside)
{
    mForm->show();
    QCoreApplication::processEvents();
    const QPixmap shot = mForm->grab();
    EXPECT_EQ(shot.size(), mForm->size());
    // The factor goes into the name as a percentage, 100 or 125, so the two runs do not overwrite
    // each other's picture. The result of saving is not checked.
    shot.save(QStringLiteral("/tmp/metering-screen-%1.png").arg(int(S() * 100)));
    cInputMeteringForm *page = Inputs();
    const QRect screen = mForm->rect();
    // Looks at the first 24 strips, which make up the first row, so the model needs at least that
    // many inputs. The places are mapped to the form, where the screen's rectangle starts at (0,
    // 0).
    for (int i = 0; i < 24; ++i)
    {
        cChannelStripWithMeters *strip = page->GetStrips()[i];
        const QRect r(strip->mapTo(mForm.get(), QPoint(0, 0)), strip->size());
        EXPECT_TRUE(screen.contains(r)) << i << " at " << r.x() << "," << r.y() << " " << r.width();
    }
}

// At 1.0 truncating and rounding give the same numbers; 1.25 is the run in which a mix-up of the
// two shows.
INSTANTIATE_TEST_SUITE_P(Factors, MeteringScreenTest, testing::Values(1.0, 1.25));
} // namespace
