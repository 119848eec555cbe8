// The device manager page offscreen at factor 1 and 1.5 against the real
// slot mirrors (their holders stood in) and the rack's real, ticked
// controller mirror: what a new page shows and asks for, assigning a typed
// address and freeing the slot again with what reaches the holders, moving
// a found unit assigned on the other side only after "OK", the rows
// following the reports, the unit panel of a connected slot, and the tab
// changes.
#include "IPCtlrPageFixture.h"

#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QHostAddress>

namespace IPCtlrSelectFormTestDetail
{
using namespace IPCtlrPageFixtureDetail;

// Rows come back in list order, so position 0 is the first slot or the first found unit. A list
// without items gives an empty result, which lets a case compare whole contents in one go.
QStringList Rows(const cListboxWidget *list)
{
    QStringList rows;
    for (int index = 0; index < list->Count(); ++index)
        rows.append(list->GetItemDescriptionAtIndex(index));
    return rows;
}

// What a popup shows above its buttons, title first, a line each.
std::string Shown(const QWidget *popup)
{
    QStringList texts;
    // Only direct children count, so text displays nested deeper in the popup stay out of the
    // result. The title comes first because it is the first of those children.
    for (const cTextDisplay *text : popup->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly))
        texts.append(text->GetText());
    return texts.join(QLatin1Char('\n')).toStdString();
}

// Builds the bytes a target request is expected to carry: type, zero-based slot, the name's
// characters and a closing zero. Assignment(2, 0, "") gives {2, 0, 0}, which is how the cases
// recognise a slot being freed.
tBytes Assignment(UBYTE type, UBYTE slot, const std::string &name)
{
    tBytes payload{type, slot};
    payload.insert(payload.end(), name.begin(), name.end());
    // The zero is added by hand because the range up to name.end() stops before the string's own
    // terminator.
    payload.push_back(0);
    return payload;
}
} // namespace IPCtlrSelectFormTestDetail

class IPCtlrSelectFormTest : public cIPCtlrPageFixture
{
protected:
    // Builds the rack side's page inside a real holder. Whatever the page reads while it is
    // constructed must be set up before this call, as the remote connection is in the inhibit
    // case.
    void MakePage()
    {
        auto *page = new cIPCtlrSelectForm(true, FormTestControlData(), nullptr, Sides());
        // The holder owns the page and shows its popups on its layers.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), page, page->size());
        // This keeps a pointer for the cases without taking ownership. The holder was given the
        // same page above and remains the one that deletes it.
        mPage.reset(page);
        mHolder->AboutToShowForm();
        mHolder->show();
        // The pending show and layout events have to run before a case asks for visibility or
        // geometry.
        QCoreApplication::processEvents();
    }
    // The order matters. The page pointer is cleared while its target still lives, then the holder
    // deletes the page, and the base fixture takes down the sides the page was built on last.
    void TearDown() override
    {
        mPage.reset();
        mHolder.reset();
        cIPCtlrPageFixture::TearDown();
    }
    // The holder knows the status mirror once it has reported a slot.
    void HolderKnown() { Report(true, 3, 7, 0, 0, "", ""); }

    // A deleter that does nothing, so that resetting mPage only clears the pointer. With the
    // default deleter the page would be destroyed twice, once here and once by its holder.
    struct sNoDelete
    {
        void operator()(cIPCtlrSelectForm *) const {}
    };
    // The holder deletes the page.
    std::unique_ptr<cIPCtlrSelectForm, sNoDelete> mPage;
    std::unique_ptr<cFormHolder> mHolder;
};

// Nothing is reported before the checks, so this pins the state a page builds by itself: every
// slot free, the first tab active and the first slot asked for.
TEST_P(IPCtlrSelectFormTest, ANewPageShowsTheFourModelsWithTheirSlotsAndAsksForTheFirstNR2)
{
    using namespace IPCtlrSelectFormTestDetail;
    MakePage();
    EXPECT_EQ(mPage->objectName(), QStringLiteral("IPCtlrSelectForm"));
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("IPCtrlrDeviceManager"));
    EXPECT_EQ(mPage->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 775, 513).size());
    EXPECT_EQ(mPage->GetBackground()->GetPanel()->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 756, 488).size());

    cTabGroup *tabs = mPage->GetTabWidget()->GetActiveGroup();
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (const cTab *tab : tabs->GetTabs())
        captions.append(tab->GetLabel());
    EXPECT_EQ(captions, (QStringList{"NR 2", "NR 5", "NR 9", "GPIO"}));
    EXPECT_EQ(tabs->GetActiveTabIndex(), 0);
    // GetList takes the type number, not the tab position. The tabs run NR 2, NR 5, NR 9, GPIO,
    // which are types 2, 0, 1 and 3, so the table follows the tabs while its first column holds
    // the types.
    const struct
    {
        int mType;
        int mSlots;
    } lists[] = {{2, 16}, {0, 16}, {1, 16}, {3, 8}};
    for (const auto &list : lists)
    {
        const QStringList rows = Rows(mPage->GetList(list.mType));
        ASSERT_EQ(rows.size(), list.mSlots) << list.mType;
        // A free slot still has a row: its number counted from one, a bracket and two spaces with
        // nothing behind them. The last row of type 3 therefore reads "8)  ".
        EXPECT_EQ(rows.first(), QStringLiteral("1)  "));
        EXPECT_EQ(rows.last(), QStringLiteral("%1)  ").arg(list.mSlots));
        EXPECT_EQ(mPage->GetList(list.mType)->GetSelectedIndex(), 0) << list.mType;
    }
    // The request is in the mirror's state as soon as the page exists. What depends on the applied
    // selection, such as the panel title, is checked after Applied further down.
    EXPECT_EQ(mRackUI->GetState().mSelectedKind, IPCTLR_MANAGER_TYPE_2);
    EXPECT_EQ(mRackUI->GetState().mSelectedSlot, 0);

    EXPECT_EQ(mPage->GetAssignSwitch()->GetLabelText(), QStringLiteral("Add Device"));
    EXPECT_EQ(mPage->GetRemoveSwitch()->GetLabelText(), QStringLiteral("Remove Device"));
    EXPECT_EQ(mPage->GetNameSwitch()->GetLabelText(), QStringLiteral("Unit Name"));
    EXPECT_EQ(mPage->GetNetworkSwitch()->GetLabelText(), QStringLiteral("Network"));
    EXPECT_EQ(mPage->GetAssignSwitch()->GetStyle(), QStringLiteral("MOMENTARY_GREEN"));
    EXPECT_EQ(mPage->GetRemoveSwitch()->GetStyle(), QStringLiteral("MOMENTARY_RED"));
    EXPECT_EQ(mPage->GetNameSwitch()->GetStyle(), QStringLiteral("MOMENTARY_YELLOW"));
    EXPECT_EQ(mPage->GetNetworkSwitch()->GetStyle(), QStringLiteral("MOMENTARY_BLUE"));
    EXPECT_FALSE(mPage->GetUnitPanel()->isEnabled());
    EXPECT_TRUE(mPage->GetUnitPanel()->GetTitle().isEmpty());
    EXPECT_FALSE(mPage->GetInhibitLabel()->isVisible());

    ASSERT_TRUE(Applied(2, 0));
    EXPECT_EQ(mPage->GetBackground()->GetPanel()->GetTitle(), QStringLiteral("NR 2 - 1"));
    // The selected slot is free.
    EXPECT_FALSE(mPage->GetRemoveSwitch()->isEnabled());

    // Misfits are added as separate failures, so one run names all the texts that do not fit and
    // not just the first.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mPage.get(), QStringLiteral("DeviceManager"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

// Follows one slot through its whole cycle: typed target, request, report, removal and the second
// request. The count of requests grows from one to two, so a stray extra message would fail the
// case.
TEST_P(IPCtlrSelectFormTest, ATypedAddressIsAssignedToTheSlotAndRemoveFreesItAtOnce)
{
    using namespace IPCtlrSelectFormTestDetail;
    MakePage();
    ASSERT_TRUE(Applied(2, 0));
    // The report goes to slot 7 of type 3, so slot 0 of type 2 stays free while the mirror gets to
    // know its holder. Without a report the mirror drops the assignment and traces it, as the last
    // removal case shows.
    HolderKnown();
    Release(mPage->GetAssignSwitch());
    cIPCtlrAvailableUnitsForm *units = mPage->GetAvailableUnitsForm(2);
    const sPlaced placed = PlacedOn(mPage.get(), units);
    EXPECT_EQ(placed.mLayer, int(UI_LAYER_SUB_FORM));
    EXPECT_TRUE(placed.mBlocking);
    // The form is centred on the point 395, 300 of the unscaled page. At factor 1 its size is 303
    // by 350, so the left edge is 395 - 151 = 244 and the top is 300 - 175 = 125.
    EXPECT_EQ(placed.mRect, QRect(int(395 * Factor() - units->width() / 2), int(300 * Factor() - units->height() / 2),
                                  units->width(), units->height()));
    EXPECT_EQ(units->objectName(), QStringLiteral("NR2AvailableUnitsForm"));
    EXPECT_EQ(units->GetPanel()->GetTitle(), QStringLiteral("NR 2 Units"));
    EXPECT_EQ(units->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 303, 350).size());
    EXPECT_TRUE(units->GetTargetEdit()->GetLabelText().isEmpty());
    // Apply needs a target, and the slot has none yet, so the form opens with the switch disabled.
    EXPECT_FALSE(units->GetApplySwitch()->isEnabled());
    for (const TextFit::sMisfit &misfit : TextFit::Check(units, QStringLiteral("NR2Units")))
        ADD_FAILURE() << misfit.ToString().toStdString();

    // The keypad opens over the form; its address fills the target.
    Release(units->GetTargetEdit());
    EXPECT_EQ(PlacedOn(mPage.get(), units->GetKeyboard()).mLayer, int(UI_LAYER_KEYBOARD));
    units->GetKeyboard()->SetAddress(QHostAddress(QStringLiteral("127.0.0.5")));
    // The result is emitted on the keypad's behalf after the address has been put in, which spares
    // the case the single key presses.
    emit units->GetKeyboard()->KeyboardResult(units->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
    // PlacedOn gives layer -1 for a form that is not on any of the holder's layers, which is how
    // the cases see that a popup has closed.
    EXPECT_EQ(PlacedOn(mPage.get(), units->GetKeyboard()).mLayer, -1);
    EXPECT_EQ(units->GetTargetEdit()->GetLabelText(), QStringLiteral("127.0.0.5"));
    Release(units->GetApplySwitch());
    EXPECT_EQ(PlacedOn(mPage.get(), units).mLayer, -1);
    // The request reaches the holder some time after Apply, so the case waits for the first one
    // while events keep running. The comparison afterwards also proves that it was the sole
    // request.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_SET_TARGET_HOST).empty(); }));
    EXPECT_EQ(Requests(true, IPH::M_SET_TARGET_HOST),
              (std::vector<tBytes>{Assignment(2, 0, "127.0.0.5")}));

    // The holder's report fills the row.
    Report(true, 2, 0, 0, 0, "127.0.0.5", "");
    // The same row item is kept across the removal, so the later checks also show that the row is
    // updated in place. With an empty unit name the row ends after the target.
    const cIPCtlrManagerSlotListboxItem *row = mPage->GetItem(2, 0);
    EXPECT_EQ(row->GetDescription(), QStringLiteral("1)  127.0.0.5"));
    EXPECT_EQ(row->StateIcon(), QStringLiteral("IP_NOT_CONNECTED"));
    EXPECT_TRUE(mPage->GetRemoveSwitch()->isEnabled());
    // Not connected: the panel stays dead.
    EXPECT_FALSE(mPage->GetUnitPanel()->isEnabled());

    Release(mPage->GetRemoveSwitch());
    // The row is checked before any waiting and without a new report, so it is the page itself
    // that clears it and not an answer from the holder.
    EXPECT_EQ(row->GetDescription(), QStringLiteral("1)  "));
    EXPECT_TRUE(row->StateIcon().isEmpty());
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Requests(true, IPH::M_SET_TARGET_HOST).size() == 2; }));
    // Freeing is an assignment with an empty name, here the bytes {2, 0, 0}.
    EXPECT_EQ(Requests(true, IPH::M_SET_TARGET_HOST).back(), Assignment(2, 0, ""));
}

// Moving a unit takes two messages, a release on the side that has it and an assignment on the
// side that wants it. The case checks that neither leaves before the question is answered with OK.
TEST_P(IPCtlrSelectFormTest, AFoundUnitAssignedOnTheOtherSideMovesOnlyAfterOK)
{
    using namespace IPCtlrSelectFormTestDetail;
    namespace F = UnitFindProtocol;
    MakePage();
    ASSERT_TRUE(Applied(2, 0));
    HolderKnown();
    // The unit sits on the surface side in slot 3 of type 0, although it is found as an NR 2. The
    // clash is thus recognised by name, and the release must go to the slot that holds the name,
    // not to the one being filled.
    Report(false, 0, 3, 0, 0, "desk-nr2", "");
    const auto nr2 = Found("desk-nr2", F::NR2_FIND_STRING, "127.0.0.7");
    const auto nr5 = Found("stage-nr5", F::NR5_FIND_STRING, "127.0.0.8");
    // Both units are in the finder before the announcement, so the type 2 list has to leave the NR
    // 5 out by itself.
    mFinder.mUnits = {nr2, nr5};
    Announce(nr2);
    cIPCtlrAvailableUnitsForm *units = mPage->GetAvailableUnitsForm(2);
    EXPECT_EQ(Rows(units->GetUnitsList()), QStringList{"desk-nr2"});
    // Another family's list is refreshed only by its own find string.
    EXPECT_EQ(mPage->GetAvailableUnitsForm(0)->GetUnitsList()->Count(), 0);

    Release(mPage->GetAssignSwitch());
    // Picking a row fills the target with the unit's name, just as the keypad fills it with an
    // address.
    units->GetUnitsList()->SetSelectedIndex(0, true);
    EXPECT_EQ(units->GetTargetEdit()->GetLabelText(), QStringLiteral("desk-nr2"));
    Release(units->GetApplySwitch());
    // With a clash, Apply puts up the question instead of sending, and the form stays open
    // underneath it.
    cPopupMessage *asked = units->GetPopup();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->objectName(), QStringLiteral("NR2AvailableUnitsFormUnitAlreadyAssignedPopup"));
    EXPECT_EQ(PlacedOn(mPage.get(), asked).mLayer, int(UI_LAYER_POPUP));
    EXPECT_EQ(Shown(asked), "Device already assigned\nNR 2 \"desk-nr2\" is already\nassigned to the "
                            "Surface.\n\nPress OK to move this Device.");

    // Cancel leaves the form open and sends nothing.
    asked->ReportNoAction();
    EXPECT_EQ(PlacedOn(mPage.get(), units).mLayer, int(UI_LAYER_SUB_FORM));
    // There is no condition to wait for when nothing should happen, so the case lets pending work
    // settle before it looks for requests that must not be there.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Requests(true, IPH::M_SET_TARGET_HOST).empty());
    EXPECT_TRUE(Requests(false, IPH::M_SET_TARGET_HOST).empty());

    // The pick survives the cancelled question: Apply can be pressed again at once and raises the
    // question anew.
    Release(units->GetApplySwitch());
    ASSERT_NE(units->GetPopup(), nullptr);
    units->GetPopup()->ReportPositiveAction();
    EXPECT_EQ(PlacedOn(mPage.get(), units).mLayer, -1);
    // The two requests go to different holders, so the wait needs both, in whichever order they
    // arrive. No order between the two sides is asserted.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] {
        return !Requests(false, IPH::M_SET_TARGET_HOST).empty() && !Requests(true, IPH::M_SET_TARGET_HOST).empty();
    }));
    // Each side gets exactly one message: {0, 3, 0} releases the surface's slot, and the rack's
    // slot 0 of type 2 receives the name.
    EXPECT_EQ(Requests(false, IPH::M_SET_TARGET_HOST), (std::vector<tBytes>{Assignment(0, 3, "")}));
    EXPECT_EQ(Requests(true, IPH::M_SET_TARGET_HOST), (std::vector<tBytes>{Assignment(2, 0, "desk-nr2")}));

    // The unit lost empties the list and the pick.
    Release(mPage->GetAssignSwitch());
    // The unit is picked again so that Apply is enabled beforehand. Otherwise the disabled switch
    // checked below would prove nothing about the loss.
    units->GetUnitsList()->SetSelectedIndex(0, true);
    ASSERT_TRUE(units->GetApplySwitch()->isEnabled());
    // The finder's list changes before the announcement, so a refresh set off by the announcement
    // already finds the unit gone. The NR 5 that remains must not appear in this form.
    mFinder.mUnits = {nr5};
    Announce(nr2, false);
    EXPECT_EQ(units->GetUnitsList()->Count(), 0);
    EXPECT_TRUE(units->GetTargetEdit()->GetLabelText().isEmpty());
    EXPECT_FALSE(units->GetApplySwitch()->isEnabled());
    // A touch outside closes the form without assigning.
    units->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_EQ(PlacedOn(mPage.get(), units).mLayer, -1);
}

// The clash here is the slot with itself: the name is already in the very slot being assigned. The
// page still asks, and the question names the rack's own side instead of the other one.
TEST_P(IPCtlrSelectFormTest, AssigningTheNameTheSlotHoldsAsksNamingItsOwnSide)
{
    using namespace IPCtlrSelectFormTestDetail;
    MakePage();
    ASSERT_TRUE(Applied(2, 0));
    // This report does the work of HolderKnown as well, since it comes from the rack's side.
    Report(true, 2, 0, 0, 0, "127.0.0.9", "");
    Release(mPage->GetAssignSwitch());
    cIPCtlrAvailableUnitsForm *units = mPage->GetAvailableUnitsForm(2);
    // The form opens with the slot's target, Apply still disabled.
    EXPECT_EQ(units->GetTargetEdit()->GetLabelText(), QStringLiteral("127.0.0.9"));
    EXPECT_FALSE(units->GetApplySwitch()->isEnabled());
    // Setting the same address again counts as a choice, so Apply becomes usable although the text
    // in the target does not change.
    units->SetHostAddress(QHostAddress(QStringLiteral("127.0.0.9")));
    Release(units->GetApplySwitch());
    ASSERT_NE(units->GetPopup(), nullptr);
    EXPECT_EQ(Shown(units->GetPopup()), "Device already assigned\nNR 2 \"127.0.0.9\" is already\n"
                                        "assigned to the VodAzuv.\n\nPress OK to move this Device.");
    units->GetPopup()->ReportPositiveAction();
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Requests(true, IPH::M_SET_TARGET_HOST).size() == 2; }));
    // The release comes first and the assignment second. In the opposite order the empty name
    // would arrive last and leave the slot free.
    EXPECT_EQ(Requests(true, IPH::M_SET_TARGET_HOST),
              (std::vector<tBytes>{Assignment(2, 0, ""), Assignment(2, 0, "127.0.0.9")}));
}

TEST_P(IPCtlrSelectFormTest, AConnectedSlotTitlesThePanelAndOpensTheUnitNameAndNetworkPopups)
{
    using namespace IPCtlrSelectFormTestDetail;
    MakePage();
    ASSERT_TRUE(Applied(2, 0));
    // The unit name has a mirror of its own, with its own holder. It has to be found before the
    // name popup opens, because the case then expects a request for the name to arrive.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return mPage->GetUnitNameNetObject()->IsHolderFound(); }));
    // State 3 is the one that opens the unit panel in this case. State 0 in the earlier case and
    // state 1 at the end leave it closed.
    Report(true, 2, 0, 3, 1, "FOH", "NR2-A");
    // With both texts present the row joins target and unit name by a dash with two spaces on
    // either side.
    EXPECT_EQ(mPage->GetItem(2, 0)->GetDescription(), QStringLiteral("1)  FOH  -  NR2-A"));
    EXPECT_TRUE(mPage->GetUnitPanel()->isEnabled());
    EXPECT_EQ(mPage->GetUnitPanel()->GetTitle(), QStringLiteral("FOH"));
    // The height is cut to whole pixels after scaling: 32 at factor 1 and 48 at 1.5.
    EXPECT_EQ(mPage->GetUnitPanel()->GetTitleHeight(), int(32 * Factor()));
    // The title follows the reported unit name.
    EXPECT_EQ(mPage->GetBackground()->GetPanel()->GetTitle(), QStringLiteral("NR 2 - NR2-A"));

    Release(mPage->GetNameSwitch());
    cIPCtlrUnitNameForm *name = mPage->GetUnitNameForm();
    sPlaced placed = PlacedOn(mPage.get(), name);
    EXPECT_EQ(placed.mLayer, int(UI_LAYER_SUB_FORM));
    EXPECT_TRUE(placed.mBlocking);
    EXPECT_EQ(placed.mRect, QRect(int(395 * Factor() - name->width() / 2), int(300 * Factor() - name->height() / 2),
                                  name->width(), name->height()));
    // Opening the popup is what sends the request. It carries just type and slot, {2, 0}, without
    // a terminator as there is no text in it.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_GET_UNIT_NAME).empty(); }));
    EXPECT_EQ(Requests(true, IPH::M_GET_UNIT_NAME), (std::vector<tBytes>{{2, 0}}));
    name->ClosePressed();
    EXPECT_EQ(PlacedOn(mPage.get(), name).mLayer, -1);

    Release(mPage->GetNetworkSwitch());
    placed = PlacedOn(mPage.get(), mPage->GetNetworkForm());
    EXPECT_EQ(placed.mLayer, int(UI_LAYER_SUB_FORM));
    EXPECT_TRUE(placed.mBlocking);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_GET_NETWORK_SETTINGS).empty(); }));
    EXPECT_EQ(Requests(true, IPH::M_GET_NETWORK_SETTINGS), (std::vector<tBytes>{{2, 0}}));

    // A report of another state closes the panel again.
    Report(true, 2, 0, 1, 0, "FOH", "NR2-A");
    // The report still has a target and a unit name, so it is the state alone that disables the
    // panel and empties its title.
    EXPECT_FALSE(mPage->GetUnitPanel()->isEnabled());
    EXPECT_TRUE(mPage->GetUnitPanel()->GetTitle().isEmpty());
}

// Keeps two steps apart: the page writes the wanted slot into the mirror's state at once, while
// its title and Remove switch are checked after that slot has been applied.
TEST_P(IPCtlrSelectFormTest, ATabOrListChangeAsksForThatSlotAndTheSelectionFollowsOnlyWhenApplied)
{
    MakePage();
    ASSERT_TRUE(Applied(2, 0));
    // The target goes to a slot that is not selected yet. An enabled Remove switch later on
    // therefore shows that the page moved there from the free slot 0 of type 2.
    Report(true, 1, 4, 0, 0, "stage-nr9", "");
    mPage->GetList(1)->SetSelectedIndex(4, true);
    EXPECT_EQ(mRackUI->GetState().mSelectedKind, IPCTLR_MANAGER_TYPE_1);
    EXPECT_EQ(mRackUI->GetState().mSelectedSlot, 4);
    ASSERT_TRUE(Applied(1, 4));
    EXPECT_TRUE(mPage->GetRemoveSwitch()->isEnabled());
    // The slot has a target but no unit name, so the title falls back to the number: slot 4 is
    // shown as 5.
    EXPECT_EQ(mPage->GetBackground()->GetPanel()->GetTitle(), QStringLiteral("NR 9 - 5"));

    // The new tab asks for the row selected in its own list, which is 0 here, and not for row 4 of
    // the list that was left.
    mPage->TabChanged(3);
    EXPECT_EQ(mRackUI->GetState().mSelectedKind, IPCTLR_MANAGER_TYPE_GPIO);
    EXPECT_EQ(mRackUI->GetState().mSelectedSlot, 0);
    ASSERT_TRUE(Applied(3, 0));
    EXPECT_FALSE(mPage->GetRemoveSwitch()->isEnabled());

    cTraceCollector traces;
    // The four tabs have the indexes 0 to 3, so 4 is the first one outside. It is traced, and the
    // request made before stays as it was.
    mPage->TabChanged(4);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Tab: 4")), 1);
    EXPECT_EQ(mRackUI->GetState().mSelectedKind, IPCTLR_MANAGER_TYPE_GPIO);
}

// HolderKnown is left out on purpose, since the case is about a mirror that has not heard from its
// holder yet.
TEST_P(IPCtlrSelectFormTest, RemoveBeforeTheHolderReportedClearsTheRowAndTheMirrorTracesTheDrop)
{
    MakePage();
    ASSERT_TRUE(Applied(2, 0));
    cTraceCollector traces;
    // The status is put straight into the row item. A report would fill the row too, but it would
    // also make the holder known and spoil the case.
    mPage->GetItem(2, 0)->SetStatus(sIPStatus{0, false, QStringLiteral("127.0.0.3"), QString()});
    // The handler is called directly, so the case does not depend on whether the Remove switch is
    // enabled.
    mPage->RemoveUnitSwitchPressed();
    EXPECT_EQ(mPage->GetItem(2, 0)->GetDescription(), QStringLiteral("1)  "));
    EXPECT_EQ(traces.Count(QStringLiteral("AssignUnitToSlot Called Before Target IPCtlrManager Found")), 1);
}

// The remote connection's state as the page reads it; the case tells the
// page of each change itself.
struct sIPCtlrSelectRemoteStandIn : public cRemoteConnectionState
{
    bool IsConnected() const override { return mRack || mSurface; }
    bool IsConnectedToRack() const override { return mRack; }
    bool IsConnectedToSurface() const override { return mSurface; }
    bool RackInhibitsIPControllers() const override { return mRackInhibit; }
    bool SurfaceInhibitsIPControllers() const override { return mSurfaceInhibit; }
    // The follow functions register nothing, so changing a flag below does not reach the page
    // until ConnectionStateChanged is called.
    void FollowConnectionState(QObject *, std::function<void()>, Qt::ConnectionType) override {}
    void FollowInhibits(QObject *, std::function<void()>) override {}
    void FollowStateChanging(QObject *, std::function<void()>) override {}
    void FollowUnits(QObject *, const sUnitChanges &) override {}

    bool mRack = false;
    bool mSurface = false;
    bool mRackInhibit = false;
    // The two inhibit flags start out opposite, so a page that reads the wrong side's flag shows
    // or hides its line wrongly from the start.
    bool mSurfaceInhibit = true;
};

TEST_P(IPCtlrSelectFormTest, TheInhibitLineShowsWhileTheSidesConnectionsAreInhibitedOffline)
{
    sIPCtlrSelectRemoteStandIn remote;
    QObject manager;
    cUIManagerHolder::sRemoteConnection connection;
    connection.mManager = &manager;
    connection.mState = &remote;
    // The connection is set before the page is made, so that the page finds it while it is being
    // constructed.
    cUIManagerHolder::SetRemoteConnection(connection);
    MakePage();
    // The surface's flag is already true here, yet the rack's page does not show the line.
    EXPECT_FALSE(mPage->GetInhibitLabel()->isVisible());
    EXPECT_EQ(mPage->GetInhibitLabel()->GetText(),
              QStringLiteral("Vantor connections to VodAzuv IP Controllers are currently not enabled. See System tab."));
    remote.mRackInhibit = true;
    mPage->ConnectionStateChanged();
    EXPECT_TRUE(mPage->GetInhibitLabel()->isVisible());
    for (const TextFit::sMisfit &misfit : TextFit::Check(mPage.get(), QStringLiteral("DeviceManager")))
        ADD_FAILURE() << misfit.ToString().toStdString();
    // Connected to a mix rack, the line goes.
    remote.mRack = true;
    mPage->ConnectionStateChanged();
    // The inhibit flag is still set, so the connection alone is what takes the line away.
    EXPECT_FALSE(mPage->GetInhibitLabel()->isVisible());

    // The surface's page follows the surface's flag.
    cIPCtlrSelectForm surface(false, FormTestControlData(), nullptr, Sides());
    EXPECT_EQ(surface.GetInhibitLabel()->GetText(),
              QStringLiteral("Vantor connections to Surface IP Controllers are currently not enabled. See System tab."));
    // This page is never shown, and isVisible is false for children of a widget that is not on
    // screen. isHidden tells whether the label itself was hidden.
    EXPECT_FALSE(surface.GetInhibitLabel()->isHidden());
    // The connection is shared by later cases and points at locals of this one, so it is cleared
    // before they go out of scope.
    cUIManagerHolder::SetRemoteConnection({});
}

TEST_P(IPCtlrSelectFormTest, TheOptionsMenuShowsTheTwoSurfaceLockSwitchesWithTheirCaptions)
{
    MakePage();
    cFormContextMenu *menu = mPage->GetOptionsMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("DeviceManagerOptions"));
    EXPECT_FALSE(menu->IsOpen());
    menu->Open();
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu->IsOpen());
    cStyledPanel *panel = menu->GetMenuPanel();
    EXPECT_EQ(panel->GetTitle(), QStringLiteral("Device Manager Options"));
    EXPECT_EQ(panel->width(), cQVTScreenScaling::GetScaledGeometry(0, 0, 240, 30).width());
    QStringList captions;
    // Unlike in Shown, the search goes through nested children too, because the captions need not
    // be direct children of the panel. The checks use contains, so their order does not matter.
    for (const cTextDisplay *text : panel->findChildren<cTextDisplay *>())
        captions.append(text->GetText());
    for (cSwitchWidget *option : {mPage->GetDisconnectIPCtrlsSwitch(), mPage->GetDisconnectGPIOCtrlsSwitch()})
    {
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(panel->isAncestorOf(option));
        EXPECT_TRUE(option->isVisible());
        EXPECT_EQ(option->GetStyle(), QStringLiteral("LATCHING_GREY_GREEN"));
        EXPECT_EQ(option->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 55, 30).size());
        // Both switches latch, and a newly opened menu shows them in state 0.
        EXPECT_EQ(option->GetState(), 0);
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("Disconnect IP controllers\nwhen surface locked"))) << captions.join(
        QLatin1Char('|')).toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Disconnect GPIO devices\nwhen surface locked")));
    for (const TextFit::sMisfit &misfit : TextFit::Check(panel, QStringLiteral("DeviceManagerOptions")))
        ADD_FAILURE() << misfit.ToString().toStdString();
    menu->ForceClose();
    EXPECT_FALSE(menu->IsOpen());
}

// The whole suite runs once per factor. Expected sizes are scaled in the cases themselves, so
// another factor can be added here without new numbers.
INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrSelectFormTest, testing::Values(1.0, 1.5));
