// The insert pages of the processing screen, offscreen against the real
// channel model, patch-bay points, sockets and their proxies: the layout and
// lists, choosing and applying, the dirty test behind Apply, Cancel, the
// cross and "Same as Left", keeping FX and Kiv6 pairs together, Unassign,
// repatching elsewhere, the FX and dynamics displays and the topology.
#include "TouchScreen/Forms/Processing/InsertForm.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/SourceListItems.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Socket groups passed with a number to name one socket, so Output(RACK, 2) and Input(RACK, 2) are
// the two ends of a socket loop.
constexpr auto RACK = cSocket::LOC_VODAZUV_LOCAL;
constexpr auto SURFACE = cSocket::LOC_SURFACE_LOCAL;

// Presses and releases at the same point, 10 pixels in from the top left corner, so the widget has
// to be larger than that for the click to land on it.
void Click(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

// Reads the entries of a list in display order as source selection numbers, which lets a test
// compare content and order at once. The items must be cSourcesListItem objects, since the cast
// result is used directly.
std::vector<int> Selections(cListSelectionWidget *list)
{
    std::vector<int> result;
    for (int i = 0; i < list->Count(); ++i)
        result.push_back(qobject_cast<cSourcesListItem *>(list->GetUserControl()->GetItemAtIndex(i))->GetSourceSelection());
    return result;
}
} // namespace

// Gives each test its own channel model with both insert pages built. Tests patch through the
// static helpers of the model, select a channel, and then read the widgets of page A through ui or
// those of page B through mFormB.
class InsertFormTest : public testing::Test
{
protected:
    // The pages are fetched after ShowInsertPages. The fatal check comes before ui is read, and a
    // failure here makes gtest skip the test body, so tests can use mForm and ui unchecked.
    void SetUp() override
    {
        mModel = std::make_unique<cInsertsTestModel>();
        mModel->ShowInsertPages();
        mForm = mModel->ProcessingForm()->GetInsertAForm();
        mFormB = mModel->ProcessingForm()->GetInsertBForm();
        ASSERT_NE(mForm, nullptr);
        ui = mForm->GetUi();
    }
    // The form pointers and ui are borrowed from the model's processing form, so they must not be
    // used after this reset.
    void TearDown() override { mModel.reset(); }

    // Both pages follow the channel selected in the holder, so both are settled before a test
    // looks at either of them.
    void Select(cChannel *channel)
    {
        cInsertsTestModel::Holder()->SetSelectedChannel(channel);
        cInsertsTestModel::Settle(mForm);
        cInsertsTestModel::Settle(mFormB);
    }
    // The kind goes in first and is settled before the number, because choosing a kind can pick a
    // number of its own: the Kiv6 test below finds unit 1 offered straight after the choice. A
    // number set earlier could be overwritten. The number is the one used to look the socket up,
    // so 2 means Output(RACK, 2).
    void ChooseSend(cInsertForm *form, eSourceSelection selection, int number)
    {
        form->SetSelection(selection, form->GetSendLeftTargetSelect());
        cInsertsTestModel::Settle(form);
        form->GetSendLeftRepresenter()->SetSelectedData(UWORD(number));
        cInsertsTestModel::Settle(form);
    }
    // Same order as ChooseSend, for the second side of a stereo pair. On a mono channel this list
    // is hidden.
    void ChooseSendRight(cInsertForm *form, eSourceSelection selection, int number)
    {
        form->SetSelection(selection, form->GetSendRightTargetSelect());
        cInsertsTestModel::Settle(form);
        form->GetSendRightRepresenter()->SetSelectedData(UWORD(number));
        cInsertsTestModel::Settle(form);
    }
    // A stereo pair also has just this one return choice; there is no separate list for the right
    // return.
    void ChooseReturn(cInsertForm *form, eSourceSelection selection, int number)
    {
        form->SetSelection(selection, form->GetReturnSourceSelect());
        cInsertsTestModel::Settle(form);
        form->GetReturnRepresenter()->SetSelectedData(UWORD(number));
        cInsertsTestModel::Settle(form);
    }
    // Settles page A alone; tests that change page B settle it through Select or directly.
    void Settle() { cInsertsTestModel::Settle(mForm); }
    // Asks whether the widget would show if page A were shown, so it works offscreen and while
    // another tab is in front. Widgets of page B have to be asked relative to mFormB instead.
    bool Visible(QWidget *widget) const { return widget->isVisibleTo(mForm); }

    // Owns the whole setup; the three pointers below are valid only while it lives.
    std::unique_ptr<cInsertsTestModel> mModel;
    cInsertForm *mForm = nullptr;
    cInsertForm *mFormB = nullptr;
    Ui_cInsertForm *ui = nullptr;
};

TEST_F(InsertFormTest, TheProcessingScreenHoldsBothPagesBuiltToTheirLayout)
{
    EXPECT_EQ(mForm->objectName(), "InsertForm - A - ProcessingForm");
    EXPECT_EQ(mFormB->objectName(), "InsertForm - B - ProcessingForm");
    // The pages are tabs: insert A's shows with its tab.
    Select(cInsertsTestModel::Input(2));
    // Select has run first, so the page already belongs to a channel with inserts when its tab is
    // brought forward.
    mModel->ProcessingForm()->ShowInsertATab();
    EXPECT_TRUE(mForm->isVisibleTo(mModel->ProcessingForm()));
    EXPECT_FALSE(mFormB->isVisibleTo(mModel->ProcessingForm()));
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    EXPECT_EQ(ui->mSendPanel->geometry(), QRect(10, 110, 770, 217));
    EXPECT_EQ(ui->mReturnSocketStatus->geometry(), QRect(313, 90, 40, 40));
    EXPECT_EQ(mForm->GetReturnSourceSelect()->geometry(), QRect(15, 90, 200, 40));
    EXPECT_EQ(ui->mControlPanel->GetStyle(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(ui->mInsertLabel->GetText(), "Insert A");
    EXPECT_EQ(ui->mOperatingLevelLabel->GetText(), "Operating Level");
    EXPECT_EQ(mForm->GetOperatingLevelModeSelect()->Count(), 3);

    // Order matters as well as content: 0, the unassigned entry, leads, and 12 and 11 stand before
    // the run from 1 to 10.
    const std::vector<int> full{0, 12, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
    // The right send list leaves out 0, 12 and 11, so a right side cannot be set to unassigned
    // from its own list.
    const std::vector<int> sockets{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
    EXPECT_EQ(Selections(mForm->GetSendLeftTargetSelect()), full);
    EXPECT_EQ(Selections(mForm->GetReturnSourceSelect()), full);
    EXPECT_EQ(Selections(mForm->GetSendRightTargetSelect()), sockets);
    EXPECT_EQ(mForm->GetHelpTag(), "InsertSocketAssign");
    // Each drop-down carries its own help topic while it is open.
    const std::vector<std::pair<cListSelectionWidget *, QString>> topics{
        {mForm->GetOperatingLevelModeSelect(), "OperatingLevelModeSelect"},
        {mForm->GetSendLeftTargetSelect(), "InsertSendTargetSelect"},
        {mForm->GetSendRightTargetSelect(), "InsertSendTargetSelect"},
        {mForm->GetReturnSourceSelect(), "InsertReturnSourceSelect"}};
    // The popup is checked with a fatal assertion because the next line dereferences it.
    for (const auto &[list, topic] : topics)
    {
        ASSERT_NE(list->GetPopup(), nullptr);
        EXPECT_EQ(list->GetPopup()->GetHelpName(), topic);
    }
    ASSERT_NE(mForm->GetPermissionBlocker(), nullptr);
    EXPECT_EQ(mForm->GetPermissionBlocker()->parentWidget(), mForm);
}

// The extra form lives on the stack and is destroyed before TearDown, while the model it refers to
// still exists. It is built without a parent, yet it follows the holder's selected channel like
// the two real pages: a DCA channel leaves it suspended and input 3 wakes it.
TEST_F(InsertFormTest, AFormWithoutAParentIsNamedNullAndStaysSuspendedUntilAChannelWithInserts)
{
    cInsertForm orphan(*mModel->ProcessingForm(), nullptr, cChannel::INSERT_A);
    EXPECT_EQ(orphan.objectName(), "InsertForm - A - NULL");
    EXPECT_TRUE(orphan.IsSuspended());
    Select(cInsertsTestModel::Channel(DCA_CHANNEL, 0));
    EXPECT_TRUE(orphan.IsSuspended());
    Select(cInsertsTestModel::Input(2));
    EXPECT_FALSE(orphan.IsSuspended());
}

// Baseline for the tests below: with nothing patched and nothing chosen there is nothing to apply,
// cancel, switch in or unassign, and the cross stays hidden because an empty insert is not a
// broken one.
TEST_F(InsertFormTest, AnUnassignedMonoInputShowsCurrentUnassignedAndNothingToApply)
{
    Select(cInsertsTestModel::Input(2));
    EXPECT_EQ(mForm->GetChannel(), cInsertsTestModel::Input(2));
    EXPECT_EQ(ui->mCurrentSendLeftLabel->GetText(), "Current:");
    EXPECT_FALSE(Visible(ui->mCurrentSendRightLabel));
    EXPECT_EQ(ui->mCurrentReturnDescription->GetText(), "Unassigned");
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetSendLeftTargetSelect()), SOURCE_SELECTION_UNASSIGNED);
    EXPECT_FALSE(ui->mApplyButton->isEnabled());
    EXPECT_FALSE(ui->mCancelButton->isEnabled());
    EXPECT_FALSE(Visible(ui->mCancelCross));
    EXPECT_FALSE(Visible(ui->mInSwitch));
    EXPECT_FALSE(ui->mUnassignSwitch->isEnabled());
}

TEST_F(InsertFormTest, ChoosingRackSocketsAndApplyingPatchesTheInsertAndSwitchesItIn)
{
    cChannel *input = cInsertsTestModel::Input(2);
    Select(input);
    // State 1 is bypassed and 0 is in. Starting from 1 makes the switch to 0 further down visible
    // as an effect of Apply.
    ui->mInSwitch->SetState(1);
    EXPECT_EQ(ui->mInsertBypassedLabel->GetText(), "Insert Bypassed");
    ChooseSend(mForm, SOURCE_SELECTION_RACK_SOCKETS, 2);
    EXPECT_EQ(ui->mSendLeftSocketLabel->GetText(), "Socket");
    // Input 3 is mono, so a send choice brings up no right-hand list.
    EXPECT_FALSE(Visible(mForm->GetSendRightTargetSelect()));
    ChooseReturn(mForm, SOURCE_SELECTION_RACK_SOCKETS, 2);
    EXPECT_TRUE(ui->mApplyButton->isEnabled());
    EXPECT_TRUE(ui->mCancelButton->isEnabled());

    Click(ui->mApplyButton);
    // The patch is not expected to be complete when the click returns, so the test polls for it.
    // The return and the switch are read only after the send has arrived.
    ASSERT_TRUE(cInsertsTestModel::Until([&] {
        return cInsertsTestModel::FirstTarget(input->GetInsertSendPoint(cChannel::INSERT_A)) ==
               cInsertsTestModel::Output(RACK, 2);
    }));
    EXPECT_EQ(cInsertsTestModel::ReturnSource(input, cChannel::INSERT_A), cInsertsTestModel::Input(RACK, 2));
    EXPECT_EQ(ui->mInSwitch->GetState(), 0);
    EXPECT_EQ(ui->mInsertBypassedLabel->GetText(), "");
    // Apply goes out again once the page has read the new patch back and finds the choice equal to
    // it, which may come later than the patch itself.
    ASSERT_TRUE(cInsertsTestModel::Until([&] { return !ui->mApplyButton->isEnabled(); }));
    EXPECT_FALSE(ui->mCancelButton->isEnabled());
    EXPECT_TRUE(Visible(ui->mInSwitch));
    EXPECT_TRUE(ui->mUnassignSwitch->isEnabled());
    EXPECT_FALSE(ui->mCurrentSendLeftDescription->GetText().isEmpty());
}

TEST_F(InsertFormTest, CancelReadsThePatchBack)
{
    // The insert is patched before the channel is selected, so the page opens on rack socket 4 for
    // both send and return.
    cChannel *input = cInsertsTestModel::Input(3);
    cInsertsTestModel::PatchInsert(input, cChannel::INSERT_A, cInsertsTestModel::Output(RACK, 4),
                                   cInsertsTestModel::Input(RACK, 4));
    Select(input);
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetSendLeftTargetSelect()), SOURCE_SELECTION_RACK_SOCKETS);
    EXPECT_EQ(mForm->GetSendLeftRepresenter()->GetSelectedData(), 4);
    // Changes both kind and number of the return, from rack socket 4 to surface socket 1, so
    // Cancel has two values to restore.
    ChooseReturn(mForm, SOURCE_SELECTION_SURFACE_SOCKETS, 1);
    EXPECT_TRUE(ui->mCancelButton->isEnabled());
    // No settling follows: the choices must be back by the time the click returns.
    Click(ui->mCancelButton);
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetReturnSourceSelect()), SOURCE_SELECTION_RACK_SOCKETS);
    EXPECT_EQ(mForm->GetReturnRepresenter()->GetSelectedData(), 4);
    EXPECT_FALSE(ui->mApplyButton->isEnabled());
}

TEST_F(InsertFormTest, AStereoPairNamesBothSidesAndRefusesTheSameSocketTwice)
{
    // Input index 0 is the left half of a stereo pair whose right half is index 1; the assertion
    // stops the test if the model ever changes that.
    Select(cInsertsTestModel::Input(0));
    ASSERT_TRUE(mForm->GetChannel()->IsStereo());
    EXPECT_EQ(ui->mCurrentSendLeftLabel->GetText(), "Current Left:");
    EXPECT_TRUE(Visible(ui->mCurrentSendRightLabel));
    ChooseSend(mForm, SOURCE_SELECTION_RACK_SOCKETS, 5);
    EXPECT_EQ(ui->mSendLeftSocketLabel->GetText(), "Left Socket");
    EXPECT_EQ(ui->mSendRightSocketLabel->GetText(), "Right Socket");
    EXPECT_TRUE(Visible(mForm->GetSendRightTargetSelect()));
    ChooseReturn(mForm, SOURCE_SELECTION_RACK_SOCKETS, 6);
    // Left is on socket 5 already, so choosing 5 on the right would send both sides to one output.
    // Apply stays off until the right side moves to 6.
    ChooseSendRight(mForm, SOURCE_SELECTION_RACK_SOCKETS, 5);
    EXPECT_TRUE(Visible(ui->mSendLeftSameAsRightLabel));
    EXPECT_EQ(ui->mSendLeftSameAsRightLabel->GetText(), "Same as Left");
    EXPECT_FALSE(ui->mApplyButton->isEnabled());
    ChooseSendRight(mForm, SOURCE_SELECTION_RACK_SOCKETS, 6);
    EXPECT_FALSE(Visible(ui->mSendLeftSameAsRightLabel));
    EXPECT_TRUE(ui->mApplyButton->isEnabled());
}

// ------------------------------------------------------------- the dirty test

struct sDirtyCase
{
    // Goes into the failure trace, since the test itself is known only by its index.
    const char *mName;
    // Zero-based input to select: 2 is a mono channel, 0 the left half of a stereo pair.
    int mInput;
    // Runs before the channel is selected, so the page reads this patch when it opens.
    std::function<void()> mPatch;
    std::function<void(cInsertForm *)> mChoose; // may be empty: the choice read back
    // Expected states after everything has settled. In the table Apply needs a complete choice
    // that differs from the patch, while Cancel needs just a choice the user changed: a
    // half-patched stereo pair allows Apply with no Cancel, and a send chosen without a return
    // allows Cancel with no Apply.
    bool mApply;
    bool mCancel;
    // Expected where the patch as found is not a whole loop, such as a send without a return, one
    // side of a stereo pair, or an FX send with a socket return.
    bool mCross;
    bool mSameAsLeft;
};

// The parameter is an index into DirtyCases(), not the case itself. InsertFormTest supplies the
// SetUp, so the model exists before a case's functions run.
class InsertFormDirtyTest : public InsertFormTest, public testing::WithParamInterface<int>
{
};

namespace
{
using M = cInsertsTestModel;
// Counts from zero, so In(5) is input 6. The cast to UBYTE limits n to 0 to 255.
cChannel *In(int n) { return M::Input(UBYTE(n)); }
constexpr auto A = cChannel::INSERT_A;

// Building the table must not touch the model, because the table is also built just to count its
// rows, before a fixture exists. Everything that needs a channel or unit therefore sits inside the
// lambdas, which run in the test body.
std::vector<sDirtyCase> DirtyCases()
{
    return {
        {"mono sockets as patched", 2,
         [] { M::PatchInsert(In(2), A, M::Output(RACK, 1), M::Input(RACK, 1)); }, {}, false, false, false, false},
        {"mono sockets, another return", 2,
         [] { M::PatchInsert(In(2), A, M::Output(RACK, 1), M::Input(RACK, 1)); },
         [](cInsertForm *f) { f->SetSelection(SOURCE_SELECTION_SURFACE_SOCKETS, f->GetReturnSourceSelect()); M::Settle(f); },
         true, true, false, false},
        {"mono send without a return", 2, [] { M::PatchInsert(In(2), A, M::Output(RACK, 1), nullptr); }, {}, false,
         false, true, false},
        {"mono socket send, unassigned return chosen", 2, [] {},
         [](cInsertForm *f) { f->SetSelection(SOURCE_SELECTION_RACK_SOCKETS, f->GetSendLeftTargetSelect()); M::Settle(f); }, false,
         true, false, false},
        {"stereo sockets as patched", 0,
         [] {
             // Left on socket 2 and right on socket 3, for send and return alike, is read back as
             // clean: neighbouring return sockets agree with the single return choice.
             M::PatchInsert(In(0), A, M::Output(RACK, 2), M::Input(RACK, 2));
             M::PatchInsert(In(1), A, M::Output(RACK, 3), M::Input(RACK, 3));
         },
         {}, false, false, false, false},
        {"stereo, one side patched", 0, [] { M::PatchInsert(In(0), A, M::Output(RACK, 2), M::Input(RACK, 2)); }, {},
         true, false, true, false},
        {"stereo, same socket both sides", 0, [] {},
         [](cInsertForm *f) {
             // Left send and return kind are chosen first, then the right number is set to the
             // same 7. The clash blocks Apply, but the choice still differs from the empty patch,
             // so Cancel is on.
             f->SetSelection(SOURCE_SELECTION_RACK_SOCKETS, f->GetSendLeftTargetSelect());
             M::Settle(f);
             f->GetSendLeftRepresenter()->SetSelectedData(7);
             M::Settle(f);
             f->SetSelection(SOURCE_SELECTION_RACK_SOCKETS, f->GetReturnSourceSelect());
             M::Settle(f);
             f->GetSendRightRepresenter()->SetSelectedData(7);
             M::Settle(f);
         },
         false, true, false, true},
        {"mono on an FX unit, input 0 fed", 2,
         [] {
             // Feed takes the receiving point first and the source second. A mono channel uses
             // input 0 and output 0 of the unit, and that alone counts as a complete insert.
             M::Feed(M::FXUnit(2)->GetAudioReceivePoint(0), In(2)->GetInsertSendPoint(A));
             M::Feed(In(2)->GetInsertReturnPoint(A), M::FXUnit(2)->GetAudioSendPoint(0));
         },
         {}, false, false, false, false},
        {"mono on an FX unit, another unit chosen", 2,
         [] {
             M::Feed(M::FXUnit(2)->GetAudioReceivePoint(0), In(2)->GetInsertSendPoint(A));
             M::Feed(In(2)->GetInsertReturnPoint(A), M::FXUnit(2)->GetAudioSendPoint(0));
         },
         [](cInsertForm *f) {
             // Both numbers are moved to 5 by hand, since a number set from code does not take the
             // other side along. Left at 2, the return would belong to a different unit than the
             // send.
             f->GetSendLeftRepresenter()->SetSelectedData(5);
             M::Settle(f);
             f->GetReturnRepresenter()->SetSelectedData(5);
             M::Settle(f);
         },
         true, true, false, false},
        {"mono on a dual-mono FX unit", 2,
         [] {
             // The unit is made dual mono before it is fed, so the page meets the finished state.
             // The mono channel on its first side still reads as a clean patch.
             M::FXUnit(4)->SetDualMonoInsert(true);
             M::Feed(M::FXUnit(4)->GetAudioReceivePoint(0), In(2)->GetInsertSendPoint(A));
             M::Feed(In(2)->GetInsertReturnPoint(A), M::FXUnit(4)->GetAudioSendPoint(0));
         },
         {}, false, false, false, false},
        {"mono FX send, socket return", 2,
         [] {
             // The send ends at a unit while the return comes from a socket, so the loop is not
             // closed through the unit. The cross shows, and Apply stays off because no other
             // choice was made.
             M::Feed(M::FXUnit(2)->GetAudioReceivePoint(0), In(2)->GetInsertSendPoint(A));
             M::Feed(In(2)->GetInsertReturnPoint(A), M::Input(RACK, 1));
         },
         {}, false, false, true, false},
        {"mono Kiv6 as patched", 2, [] { M::PatchInsert(In(2), A, M::Kiv6(5)->GetInputPoint(), M::Kiv6(5)->GetOutputPoint()); },
         {}, false, false, false, false},
        {"stereo Kiv6 as patched", 0,
         [] {
             // Both halves go in with one call. Patched singly, the first half would leave a
             // stereo pair half on a Kiv6 pair, a state that is taken apart again, as a later test
             // shows.
             M::PatchInserts({{In(0), A, M::Kiv6(8)->GetInputPoint(), M::Kiv6(8)->GetOutputPoint()},
                              {In(1), A, M::Kiv6(9)->GetInputPoint(), M::Kiv6(9)->GetOutputPoint()}});
         },
         {}, false, false, false, false},
        {"unassigned as patched", 2, [] {}, {}, false, false, false, false},
        {"assigned, Unassigned chosen", 2,
         [] { M::PatchInsert(In(2), A, M::Output(RACK, 1), M::Input(RACK, 1)); },
         [](cInsertForm *f) {
             // The return is unassigned explicitly as well, because a socket return stays in place
             // when just the send is unassigned.
             f->SetSelection(SOURCE_SELECTION_UNASSIGNED, f->GetSendLeftTargetSelect());
             M::Settle(f);
             f->SetSelection(SOURCE_SELECTION_UNASSIGNED, f->GetReturnSourceSelect());
             M::Settle(f);
         },
         true, true, false, false},
    };
}
} // namespace

// Patch, select, choose, settle: the order is what separates a state read from the patch from one
// made by the user, and that difference decides Cancel.
TEST_P(InsertFormDirtyTest, ApplyCancelCrossAndSameAsLeftFollowThePatchAndTheChoice)
{
    // A copy is needed: the vector is a temporary that ends with this statement, so a reference to
    // its element would dangle.
    const sDirtyCase c = DirtyCases()[size_t(GetParam())];
    SCOPED_TRACE(c.mName);
    c.mPatch();
    Select(In(c.mInput));
    if (c.mChoose)
        c.mChoose(mForm);
    Settle();
    EXPECT_EQ(ui->mApplyButton->isEnabled(), c.mApply);
    EXPECT_EQ(ui->mCancelButton->isEnabled(), c.mCancel);
    EXPECT_EQ(ui->mCancelCross->isVisibleTo(mForm), c.mCross);
    EXPECT_EQ(ui->mSendLeftSameAsRightLabel->isVisibleTo(mForm), c.mSameAsLeft);
}

// Range leaves out its end value, so the indices run from 0 to the last row, and a new row is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, InsertFormDirtyTest, testing::Range(0, int(DirtyCases().size())));

// ------------------------------------------------------------- FX and Kiv6 pairs

TEST_F(InsertFormTest, RackFXAsSendTakesTheReturnAlongWhenTheListCloses)
{
    // Input 3 starts unassigned, so whatever appears in the return list below came from the send
    // choice.
    Select(In(2));
    mForm->SetSelection(SOURCE_SELECTION_RACK_FX, mForm->GetSendLeftTargetSelect());
    M::Settle(mForm);
    EXPECT_EQ(ui->mSendLeftSocketLabel->GetText(), "FX Unit");
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetReturnSourceSelect()), SOURCE_SELECTION_UNASSIGNED);
    // SetSelection opens no popup, so the closing signal is sent by hand. The return follows at
    // this moment and not at the choice itself, which the check above confirms.
    emit mForm->GetSendLeftTargetSelect()->DisplayStateChangedSignal(false);
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetReturnSourceSelect()), SOURCE_SELECTION_RACK_FX);
    // A number set other than by the user's touch leaves the return where it is.
    mForm->GetReturnRepresenter()->SetSelectedData(0);
    M::Settle(mForm);
    // The send now names unit 6 and the return unit 0. The return has to be set to 6 as well
    // before the two form one loop and Apply is allowed.
    mForm->GetSendLeftRepresenter()->SetSelectedData(6);
    M::Settle(mForm);
    EXPECT_EQ(mForm->GetReturnRepresenter()->GetSelectedData(), 0);
    mForm->GetReturnRepresenter()->SetSelectedData(6);
    M::Settle(mForm);
    EXPECT_TRUE(ui->mApplyButton->isEnabled());
}

TEST_F(InsertFormTest, UnassigningTheSendDropsAUnitReturnButKeepsASocketReturn)
{
    Select(In(2));
    // First half: a return from a unit has no use without a send into that unit, so unassigning
    // the send clears it too.
    mForm->SetSelection(SOURCE_SELECTION_KIV6, mForm->GetReturnSourceSelect());
    M::Settle(mForm);
    mForm->SetSelection(SOURCE_SELECTION_UNASSIGNED, mForm->GetSendLeftTargetSelect());
    M::Settle(mForm);
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetReturnSourceSelect()), SOURCE_SELECTION_UNASSIGNED);
    // Second half: a socket return can stand without the send, so the same step must leave it
    // alone.
    mForm->SetSelection(SOURCE_SELECTION_RACK_SOCKETS, mForm->GetReturnSourceSelect());
    M::Settle(mForm);
    mForm->SetSelection(SOURCE_SELECTION_UNASSIGNED, mForm->GetSendLeftTargetSelect());
    M::Settle(mForm);
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetReturnSourceSelect()), SOURCE_SELECTION_RACK_SOCKETS);
}

TEST_F(InsertFormTest, AKiv6ChoiceOffersAFreeUnitAndWarnsOnceItsInputIsFed)
{
    // Unit 0 in input 6's insert: a unit is only ever patched as a whole loop.
    M::PatchInsert(In(5), A, M::Kiv6(0)->GetInputPoint(), M::Kiv6(0)->GetOutputPoint());
    Select(In(2));
    mForm->SetSelection(SOURCE_SELECTION_KIV6, mForm->GetSendLeftTargetSelect());
    M::Settle(mForm);
    // Unit 0 is taken by input 6, so the choice moves on to unit 1, which nothing feeds.
    EXPECT_EQ(mForm->GetSendLeftRepresenter()->GetSelectedData(), 1);
    // The warning label is shown for a free unit too, with empty text. Visibility alone therefore
    // tells nothing about a reset; the text has to be checked.
    EXPECT_TRUE(Visible(ui->mSendKiv6ResetWarning));
    EXPECT_EQ(ui->mSendKiv6ResetWarning->GetText(), "");
    // Unit 0 can still be chosen by number although it is in use; the page then warns of the
    // reset.
    mForm->GetSendLeftRepresenter()->SetSelectedData(0);
    M::Settle(mForm);
    EXPECT_EQ(ui->mSendKiv6ResetWarning->GetText(), "Kiv6 will be reset on Apply");
}

TEST_F(InsertFormTest, AStereoKiv6ChoiceAtTheLastUnitHasNoRightPartner)
{
    Select(In(0));
    mForm->SetSelection(SOURCE_SELECTION_KIV6, mForm->GetSendLeftTargetSelect());
    M::Settle(mForm);
    mForm->SetSelection(SOURCE_SELECTION_KIV6, mForm->GetReturnSourceSelect());
    M::Settle(mForm);
    // The mono data set is put in by hand so that unit 63, the last one, can stand on the left of
    // a stereo choice. Its right partner would be 64, which does not exist.
    mForm->GetSendLeftRepresenter()->SetDataSet(cProjectUIUtility::GetDynamicsUnitMonoRepresentedData(), 63);
    M::Settle(mForm);
    mForm->GetReturnRepresenter()->SetDataSet(cProjectUIUtility::GetDynamicsUnitMonoRepresentedData(), 63);
    M::Settle(mForm);
    // A missing partner gives the patch bay's unassigned points, not null, for both the right send
    // and the right return, while the left side keeps unit 63.
    const sChannelInsertTargetAndSourcePoints points = mForm->CreateChannelInsertTargetAndSourcePoints();
    EXPECT_EQ(points.mSendTargetLeft, M::Kiv6(63)->GetInputPoint());
    EXPECT_EQ(points.mSendTargetRight, M::Points()->GetUnassignedReceivePoint());
    EXPECT_EQ(points.mReturnSourceRight, M::Points()->GetUnassignedSendPoint());
    EXPECT_EQ(ui->mSendLeftSecondDescription->GetText(), "");
}

// ------------------------------------------------------------- Apply, Unassign

TEST_F(InsertFormTest, ApplyFromOutsideWhileNotAllowedPatchesNothing)
{
    cChannel *input = In(2);
    Select(input);
    // A send without a return is an incomplete choice, which keeps Apply disabled.
    ChooseSend(mForm, SOURCE_SELECTION_RACK_SOCKETS, 3);
    ASSERT_FALSE(ui->mApplyButton->isEnabled());
    // Calls the slot by name, past the disabled button, so the slot's own check has to refuse. The
    // assertion covers the call itself: a renamed slot would otherwise let the test pass without
    // having run anything.
    ASSERT_TRUE(QMetaObject::invokeMethod(mForm, "ApplyPressed", Qt::DirectConnection));
    // Lets queued work run first, so a patch that was merely delayed would still be noticed.
    QCoreApplication::processEvents();
    EXPECT_NE(M::FirstTarget(input->GetInsertSendPoint(A)), M::Output(RACK, 3));
}

TEST_F(InsertFormTest, UnassignAsksFirstAndOnlyYesClearsTheInsertAndSwitchesItOut)
{
    cChannel *input = In(3);
    M::PatchInsert(input, A, M::Output(RACK, 8), M::Input(RACK, 8));
    Select(input);
    ASSERT_TRUE(ui->mUnassignSwitch->isEnabled());
    // The click only opens the question; the insert changes with the answer.
    Click(ui->mUnassignSwitch);
    EXPECT_TRUE(mForm->GetUnassignPopup()->IsDisplaying());

    // The answer is handed straight to the form in place of a press in the popup. After No the
    // send must still reach socket 8.
    mForm->ActionPopupResult(mForm->GetUnassignPopup(), MESSAGE_RESULT_NEGATIVE);
    QCoreApplication::processEvents();
    EXPECT_EQ(M::FirstTarget(input->GetInsertSendPoint(A)), M::Output(RACK, 8));

    // State 0 is in, set here so that the change to 1 below can be put down to Unassign.
    ui->mInSwitch->SetState(0);
    mForm->ActionPopupResult(mForm->GetUnassignPopup(), MESSAGE_RESULT_POSITIVE);
    // An unassigned return is recognised by its source type, the muted channel. It arrives later
    // than the call, hence the polling.
    ASSERT_TRUE(M::Until([&] { return M::ReturnSource(input, A)->GetSourceType() == SOURCE_MUTED_CHANNEL; }));
    EXPECT_NE(M::FirstTarget(input->GetInsertSendPoint(A)), M::Output(RACK, 8));
    EXPECT_EQ(ui->mInSwitch->GetState(), 1);
    // The page catches up separately from the patch; 0 is the unassigned entry.
    ASSERT_TRUE(M::Until([&] { return mForm->CurrentSelection(mForm->GetReturnSourceSelect()) == 0; }));
}

TEST_F(InsertFormTest, ARepatchElsewhereReadsBackIncludingThePartnersSend)
{
    // Selected before patching, unlike most tests here, so the page has to notice a change made
    // while it is already showing the channel.
    Select(In(0));
    M::PatchInsert(In(0), A, M::Output(RACK, 10), M::Input(RACK, 10));
    ASSERT_TRUE(M::Until([&] { return mForm->CurrentSelection(mForm->GetSendLeftTargetSelect()) == SOURCE_SELECTION_RACK_SOCKETS; }));
    EXPECT_EQ(mForm->GetSendLeftRepresenter()->GetSelectedData(), 10);
    // Patches the right half through its own channel, send only. The page still belongs to input 1
    // and must show socket 11 as its right send.
    M::PatchInsert(In(1), A, M::Output(RACK, 11), nullptr);
    ASSERT_TRUE(M::Until([&] {
        return mForm->GetSendRightRepresenter()->GetSelectedData() == 11;
    }));
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetSendRightTargetSelect()), SOURCE_SELECTION_RACK_SOCKETS);
}

// Input 1's half of the stereo pair alone on unit 9: the pair's right
// return follows it onto unit 10, which nothing feeds. The units and the
// channel settle on an unpatched insert instead of re-patching each other.
TEST_F(InsertFormTest, HalfAStereoPairOnAKiv6PairIsTakenApartAndTheRightSideFollows)
{
    // Standard output is caught around the patch alone, because a loop of mutual corrections would
    // show up there as a message. The checks follow without polling, so the units must be at rest
    // when PatchInsert returns.
    testing::internal::CaptureStdout();
    M::PatchInsert(In(0), A, M::Kiv6(8)->GetInputPoint(), M::Kiv6(8)->GetOutputPoint());
    const std::string trace = testing::internal::GetCapturedStdout();
    // Indices 8 and 9 are the units called 9 and 10 above. Neither may keep a fed input or a
    // target for its output.
    for (int unit : {8, 9})
    {
        EXPECT_FALSE(M::Kiv6(unit)->IsInputFed()) << unit;
        EXPECT_EQ(M::Kiv6(unit)->GetAudioTargetForAudioSendPoint().mTargetType, INVALID_TARGET) << unit;
    }
    EXPECT_EQ(M::ReturnSource(In(0), A), M::Points()->GetUnassignedSendPoint());
    EXPECT_EQ(M::ReturnSource(In(1), A), M::Points()->GetUnassignedSendPoint());
    EXPECT_EQ(trace.find("kept correcting each other"), std::string::npos) << trace;
}

// ------------------------------------------------------------- units shown

TEST_F(InsertFormTest, AnFXInsertShowsTheUnitsPanelAndANewTypeGetsANewPanelInItsPlace)
{
    // Both ends of the loop are fed before the channel is selected, so the page opens straight on
    // the unit's panel and hides the socket choice.
    M::Feed(M::FXUnit(3)->GetAudioReceivePoint(0), In(2)->GetInsertSendPoint(A));
    M::Feed(In(2)->GetInsertReturnPoint(A), M::FXUnit(3)->GetAudioSendPoint(0));
    Select(In(2));
    EXPECT_EQ(mForm->GetShownFXUnit(), M::FXUnit(3));
    EXPECT_EQ(mForm->GetHelpTag(), "InsertFX");
    EXPECT_FALSE(Visible(ui->mSendPanel));
    cFormBase *panel = mForm->GetFXControlUnit(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Visible(panel));
    EXPECT_EQ(panel->objectName(), "FXControlUnitBase:Insert A FX 3 Empty Rack:4");
    // Kept as a value, because the old panel is replaced by the type change and its pointer must
    // not be used after that.
    const QPoint place = panel->pos();
    M::FXUnit(3)->SetFXUnitType(9);
    // Fetched again by unit number; the new panel has to sit where the old one was, and be visible
    // without another selection.
    cFormBase *replaced = mForm->GetFXControlUnit(3);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->pos(), place);
    EXPECT_TRUE(Visible(replaced));
}

// The screen's help finds the page's topic on the path it builds from the
// page, as the unit shown changes.
TEST_F(InsertFormTest, TheHelpPathCarriesTheTopicOfWhatThePageShows)
{
    const auto path = [](const cInsertForm *form) { return cUserInterfaceDialog::BuildHelpPath(form); };
    Select(In(2));
    EXPECT_TRUE(path(mForm).contains("InsertSocketAssign")) << path(mForm).join('|').toStdString();
    M::Feed(M::FXUnit(3)->GetAudioReceivePoint(0), In(2)->GetInsertSendPoint(A));
    M::Feed(In(2)->GetInsertReturnPoint(A), M::FXUnit(3)->GetAudioSendPoint(0));
    // Channel 3 was already selected when it was patched. Going to another channel and back makes
    // the page read the insert afresh before the path is built.
    Select(In(3));
    Select(In(2));
    ASSERT_EQ(mForm->GetShownFXUnit(), M::FXUnit(3));
    EXPECT_TRUE(path(mForm).contains("InsertFX")) << path(mForm).join('|').toStdString();
    EXPECT_FALSE(path(mForm).contains("InsertSocketAssign"));

    // Insert B of the same channel goes to a Kiv6 while insert A stays on the FX unit, so each
    // page has to report its own topic.
    M::PatchInsert(In(2), cChannel::INSERT_B, M::Kiv6(12)->GetInputPoint(), M::Kiv6(12)->GetOutputPoint());
    Select(In(3));
    Select(In(2));
    ASSERT_TRUE(mFormB->IsDynamicsFormShown());
    EXPECT_TRUE(path(mFormB).contains("InsertDynamics")) << path(mFormB).join('|').toStdString();
}

TEST_F(InsertFormTest, InsertBOnAKiv6CoversThePageUntilTheChannelReturnsToSockets)
{
    // A mono group suspends page B, yet the page still takes the channel over, so GetChannel stays
    // right while suspended.
    Select(M::Channel(MONO_GROUP_CHANNEL, 0));
    EXPECT_TRUE(mFormB->IsSuspended());
    EXPECT_EQ(mFormB->GetChannel(), M::Channel(MONO_GROUP_CHANNEL, 0));

    M::PatchInsert(In(2), cChannel::INSERT_B, M::Kiv6(12)->GetInputPoint(), M::Kiv6(12)->GetOutputPoint());
    Select(In(2));
    EXPECT_FALSE(mFormB->IsSuspended());
    EXPECT_TRUE(mFormB->IsDynamicsFormShown());
    EXPECT_EQ(mFormB->GetHelpTag(), "InsertDynamics");
    EXPECT_FALSE(mFormB->GetUi()->mControlPanel->isVisibleTo(mFormB));
    // Units count from 0 in code and from 1 on screen, so index 12 reads as 13.
    EXPECT_EQ(mFormB->GetDynamicsInsertForm()->GetUnitLabel()->GetText(), "Kiv6: 13");

    // Input 4 has nothing on insert B, so the dynamics form must give way and the controls beneath
    // it must come back.
    Select(In(3));
    EXPECT_FALSE(mFormB->IsDynamicsFormShown());
    EXPECT_TRUE(mFormB->GetUi()->mControlPanel->isVisibleTo(mFormB));
    EXPECT_EQ(mFormB->GetHelpTag(), "InsertSocketAssign");
}

TEST_F(InsertFormTest, TheTopologyDeactivatesEntriesWhileAPatchThereStillReadsBack)
{
    cSocketProxyManager *proxies = M::Holder()->GetSocketProxyManager();
    // Collects the selection numbers of the greyed entries, not their positions: in the full list,
    // position 2 holds selection 11.
    const auto inactive = [&](cListSelectionWidget *list) {
        std::vector<int> result;
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetUserControl()->IsItemInactive(i))
                result.push_back(qobject_cast<cSourcesListItem *>(list->GetUserControl()->GetItemAtIndex(i))
                                     ->GetSourceSelection());
        return result;
    };
    // The signal is sent by hand in place of a real change of connection; both send lists must
    // grey out the same entries.
    emit proxies->TopologyChanged(eZorvaneConnection(2));
    EXPECT_EQ(inactive(mForm->GetSendLeftTargetSelect()), (std::vector<int>{3, 4, 8, 13}));
    EXPECT_EQ(inactive(mForm->GetSendRightTargetSelect()), (std::vector<int>{3, 4, 8, 13}));
    // Follows a connection that did grey entries out, so an empty result also proves that they are
    // made active again.
    emit proxies->TopologyChanged(eZorvaneConnection(5));
    EXPECT_TRUE(inactive(mForm->GetReturnSourceSelect()).empty());
    emit proxies->TopologyChanged(eZorvaneConnection(6));
    EXPECT_TRUE(inactive(mForm->GetReturnSourceSelect()).empty());

    M::PatchInsert(In(2), A, nullptr, M::Input(cSocket::LOC_VODAZUV_IO_PORT_B, 5));
    Select(In(2));
    // Sent after the patch was read, so the update has to leave the current choice and its number
    // 5 untouched while it greys entries out.
    emit proxies->TopologyChanged(eZorvaneConnection(3));
    EXPECT_EQ(inactive(mForm->GetReturnSourceSelect()), (std::vector<int>{3, 4, 9, 13}));
    EXPECT_EQ(mForm->CurrentSelection(mForm->GetReturnSourceSelect()), SOURCE_SELECTION_RACK_IO_PORT_2);
    EXPECT_EQ(mForm->GetReturnRepresenter()->GetSelectedData(), 5);
}

TEST_F(InsertFormTest, ThePagePaintsItsPanelsOffscreen)
{
    M::PatchInsert(In(2), A, M::Output(RACK, 1), M::Input(cSocket::LOC_VODAZUV_IO_PORT_A, 1));
    Select(In(2));
    // The image is measured in device pixels, so the size check below holds at a device pixel
    // ratio of 1.
    const QImage page = mForm->grab().toImage();
    ASSERT_EQ(page.size(), QSize(790, 560));
    // The panels are drawn over the page's dark background.
    EXPECT_NE(page.pixelColor(400, 200), page.pixelColor(5, 5));
    // Point (5, 5) lies outside the panels and serves as background. The earlier point (400, 200)
    // falls inside the send panel, which covers y from 110 to 326; this one tests the page further
    // down.
    EXPECT_NE(page.pixelColor(400, 400), page.pixelColor(5, 5));
}
