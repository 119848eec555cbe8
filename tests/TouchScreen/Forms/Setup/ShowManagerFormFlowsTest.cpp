// The show manager page's store, overwrite, rename, delete and copy flows,
// against the real client and a stand-in manager that the test answers
// for: the requests each flow sends and when, its clash questions and the
// chained delete, the room checks, the copy counter and cancel, and names
// that would leave their folder.
#include "ShowManagerFormFixture.h"

#include "Support/TraceCollector.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

namespace ShowManagerFormFixture
{
namespace ShowManagerFormFlowsTestDetail
{
using F = cShowManagerForm;
} // namespace ShowManagerFormFlowsTestDetail

using namespace ShowManagerFormFlowsTestDetail;

TEST_F(cShowManagerFormTest, StoreShowAsksForRoomThenANameAndStoresItWithProgressAndCompletion)
{
    // Each round builds a new page after the scale is set, since the client and its show list
    // outlive the page.
    for (double s : {1.0, 1.25})
    {
        SCOPED_TRACE(s);
        SetScale(s);
        MakeForm();
        Press("ArchiveNewShowButton");
        EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DISK_SPACE}));
        EXPECT_EQ(mForm->StoreKeyboard(), nullptr) << "no keyboard before the answer";
        // An answer of 1 means there is room and 0 means there is none. The keyboard appears only
        // on this reply.
        Reply(SFM::M_DISK_SPACE_REPLY, 1);
        cKeyboardForm *keyboard = mForm->StoreKeyboard();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_TRUE(keyboard->IsOpen());
        EXPECT_EQ(keyboard->GetMaxLength(), 16);
        // Only the size is compared, not the position.
        EXPECT_EQ(keyboard->size(), cQVTScreenScaling::GetScaledGeometry(28, 155, 734, 327).size());

        Type(keyboard, "Test1");
        EXPECT_FALSE(keyboard->IsOpen());
        EXPECT_TRUE(IsShown(F::POPUP_STORING));
        const std::vector<sReceived> sent = Sent();
        ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_STORE}));
        EXPECT_EQ(NameOf(sent[0]), "Test1");
        // A new show goes to the user location; the name alone would not tell the manager where to
        // put it.
        EXPECT_EQ(sent[0].mPayload[sShowKey::LOCATION_OFFSET], UBYTE(SHOW_LOCATION_USER));
        // This reply only says that the store has begun. The storing popup stays through it and
        // through the progress notice, until the completion arrives.
        Reply(SFM::M_STORE_REPLY, SFM::ARCHIVE_REQUEST_STARTED);
        Post(SFM::P_ARCHIVE_PROGRESS, {200});
        EXPECT_TRUE(IsShown(F::POPUP_STORING));
        Reply(SFM::P_ARCHIVE_COMPLETE, 0);
        EXPECT_FALSE(IsShown(F::POPUP_STORING));
        EXPECT_TRUE(IsShown(F::POPUP_STORED));
        // The popup must be up and on layer 13; a hidden one would give -1.
        EXPECT_EQ(Shown().value("ArchiveCompleteMessage", -1), 13);
        // The test sends the added notices itself, as the manager would after a store. Factory
        // comes second but is listed first, so rows do not follow the order of arrival.
        AddShow("Test1", SHOW_LOCATION_USER);
        AddShow("Factory", SHOW_LOCATION_FACTORY);
        EXPECT_EQ(Rows(F::SIDE_SBC), QStringList({"Factory", "Test1"}));
        DropForm();
        // Empties the client's list for the next scale. A Test1 left over would turn the second
        // round's store into a clash.
        Post(SFM::P_CLEAR_LOCATION, {UBYTE(SHOW_LOCATION_USER)});
        Post(SFM::P_CLEAR_LOCATION, {UBYTE(SHOW_LOCATION_FACTORY)});
    }
}

TEST_F(cShowManagerFormTest, EveryStoreCompletionShowsItsResultEvenWithoutTheStoringPopup)
{
    MakeForm();
    // A store started elsewhere: no storing popup is up here.
    ASSERT_FALSE(IsShown(F::POPUP_STORING));
    // Zero is success. The page has sent no store request in this test, so the popup comes from
    // the notice alone.
    Reply(SFM::P_ARCHIVE_COMPLETE, 0);
    EXPECT_TRUE(IsShown(F::POPUP_STORED));
    EXPECT_FALSE(IsShown(F::POPUP_STORING));
    // The stored popup from the first result has not been closed, and the error must still show.
    Reply(SFM::P_ARCHIVE_COMPLETE, 1);
    EXPECT_TRUE(IsShown(F::POPUP_STORE_ERROR));
    EXPECT_FALSE(IsShown(F::POPUP_STORING));
}

TEST_F(cShowManagerFormTest, WithoutRoomOrWithoutANameNothingIsStored)
{
    MakeForm();
    Press("ArchiveNewShowButton");
    // No room ends the flow before a name is asked for, so the keyboard is never made.
    Reply(SFM::M_DISK_SPACE_REPLY, 0);
    EXPECT_TRUE(IsShown(F::POPUP_NO_SPACE_TO_STORE));
    EXPECT_EQ(mForm->StoreKeyboard(), nullptr);

    Press("ArchiveNewShowButton");
    Reply(SFM::M_DISK_SPACE_REPLY, 1);
    Type(mForm->StoreKeyboard(), "");
    EXPECT_TRUE(IsShown(F::POPUP_BLANK_NAME));
    // One read covers both attempts: two room queries and no store, so neither the full disk nor
    // the blank name got any further.
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DISK_SPACE, SFM::M_DISK_SPACE}));

    // A refused store closes the progress with its error.
    Press("ArchiveNewShowButton");
    Reply(SFM::M_DISK_SPACE_REPLY, 1);
    Type(mForm->StoreKeyboard(), "Gig");
    // The refusal comes in the reply to the request itself and no completion follows, so this
    // reply has to close the storing popup.
    Reply(SFM::M_STORE_REPLY, SFM::ARCHIVE_REQUEST_EXISTS);
    EXPECT_FALSE(IsShown(F::POPUP_STORING));
    EXPECT_TRUE(IsShown(F::POPUP_STORE_ERROR));
}

TEST_F(cShowManagerFormTest, StoringUnderATakenNameDeletesTheOldShowFirstAndAFailedDeleteStoresNothing)
{
    // Listed before the page exists, so the page has to take it from the client's list when it is
    // made.
    AddShow("Gig", SHOW_LOCATION_USER);
    MakeForm();
    // Zero is a delete that worked and 1 is one that failed. No removal notice is sent, so Gig
    // stays listed and the second round clashes as well.
    for (UBYTE deleteResult : {UBYTE(0), UBYTE(1)})
    {
        SCOPED_TRACE(int(deleteResult));
        Press("ArchiveNewShowButton");
        Reply(SFM::M_DISK_SPACE_REPLY, 1);
        Type(mForm->StoreKeyboard(), "Gig");
        ASSERT_TRUE(IsShown(F::POPUP_STORE_CLASH));
        EXPECT_EQ(PopupTexts(mForm->Popup(F::POPUP_STORE_CLASH)),
                  QStringList({"Overwrite?", "Overwrite existing show.", "Continue?"}));
        // Drops the room query, so the next read holds only what the answer to the clash causes.
        Sent();
        Answer(F::POPUP_STORE_CLASH, MESSAGE_RESULT_POSITIVE);
        EXPECT_TRUE(IsShown(F::POPUP_DELETING));
        std::vector<sReceived> sent = Sent();
        ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_DELETE}));
        EXPECT_EQ(NameOf(sent[0]), "Gig");
        // The store waits for this reply. Sending both requests together would lose the old show's
        // name clash check to whatever order the manager works in.
        Reply(SFM::M_DELETE_REPLY, deleteResult);
        EXPECT_FALSE(IsShown(F::POPUP_DELETING));
        sent = Sent();
        if (deleteResult == 0)
        {
            ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_STORE}));
            EXPECT_EQ(NameOf(sent[0]), "Gig");
            EXPECT_TRUE(IsShown(F::POPUP_STORING));
            // Finishes the store so that the second round starts without a storing popup.
            Reply(SFM::P_ARCHIVE_COMPLETE, 0);
        }
        else
        {
            EXPECT_TRUE(sent.empty()) << "the chained store is dropped";
            EXPECT_TRUE(IsShown(F::POPUP_DELETE_ERROR));
            // A later successful delete carries nothing over.
            Reply(SFM::M_DELETE_REPLY, 0);
            // If the page still remembered the dropped store, this reply would send an M_STORE for
            // Gig.
            EXPECT_TRUE(Sent().empty());
        }
    }
}

TEST_F(cShowManagerFormTest, RenameSendsANewNameAtOnceRefusesTheSameNameAndReplacesAClashingShowFirst)
{
    AddShow("abc", SHOW_LOCATION_USER);
    AddShow("Other", SHOW_LOCATION_USER);
    AddShow("Stock", SHOW_LOCATION_FACTORY);
    MakeForm();
    Select(F::SIDE_SBC, "Stock");
    Press("SBCRenameButton");
    EXPECT_EQ(mForm->RenameKeyboard(F::SIDE_SBC), nullptr) << "factory shows keep their names";
    // Pressed by other means it does nothing either.
    mForm->ReNameButtonClicked();
    EXPECT_EQ(mForm->RenameKeyboard(F::SIDE_SBC), nullptr);

    Select(F::SIDE_SBC, "abc");
    Press("SBCRenameButton");
    cKeyboardForm *keyboard = mForm->RenameKeyboard(F::SIDE_SBC);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetText(), "abc");
    // Names that differ only in case count as different: abc to ABC is neither the same name nor a
    // clash with itself, and goes out without a question.
    Type(keyboard, "ABC");
    std::vector<sReceived> sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_RENAME}));
    EXPECT_EQ(NameOf(sent[0]), "abc");
    // Both names travel in one payload, the present one at the start and the new one at
    // NEW_NAME_OFFSET.
    EXPECT_STREQ(reinterpret_cast<const char *>(sent[0].mPayload.data() + sShowKey::NEW_NAME_OFFSET), "ABC");

    // The page reuses its keyboard, so the pointer taken above stays good. The show is still
    // listed as abc, because no notice has renamed it.
    Press("SBCRenameButton");
    Type(keyboard, "");
    EXPECT_TRUE(IsShown(F::POPUP_BLANK_NAME));
    EXPECT_TRUE(keyboard->IsOpen()) << "another try";
    // The keyboard is still open after the blank name, so no new press is needed.
    Type(keyboard, "abc");
    EXPECT_TRUE(IsShown(F::POPUP_RENAME_PREVENTED));
    // Covers both refusals, the blank name and the unchanged one.
    EXPECT_TRUE(Sent().empty());

    Press("SBCRenameButton");
    Type(keyboard, "Other");
    ASSERT_TRUE(IsShown(F::POPUP_RENAME_CLASH));
    Answer(F::POPUP_RENAME_CLASH, MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(IsShown(F::POPUP_DELETING)) << "a rename clash shows no deleting notice";
    sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_DELETE}));
    // The show deleted is the one that holds the wanted name, not the one being renamed.
    EXPECT_EQ(NameOf(sent[0]), "Other");
    // Only a successful delete lets the rename go; it then carries the same two names as were
    // typed.
    Reply(SFM::M_DELETE_REPLY, 0);
    sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_RENAME}));
    EXPECT_EQ(NameOf(sent[0]), "abc");
    EXPECT_STREQ(reinterpret_cast<const char *>(sent[0].mPayload.data() + sShowKey::NEW_NAME_OFFSET), "Other");
}

TEST_F(cShowManagerFormTest, DeleteAsksWithTheSidesTextAndLeavesFactoryShowsAlone)
{
    AddShow("Mine", SHOW_LOCATION_USER);
    AddShow("Stock", SHOW_LOCATION_FACTORY);
    AddShow("Stick", SHOW_LOCATION_USB);
    MakeForm();
    Select(F::SIDE_SBC, "Stock");
    // Goes past the button to the handler, which must refuse a factory show by itself.
    mForm->DeleteButtonClicked();
    EXPECT_FALSE(IsShown(F::POPUP_DELETE_SBC));

    // Ties each side to its own button, question and location, so both sides run through the same
    // steps.
    struct sRow
    {
        F::eSide mSide;
        const char *mShow;
        const char *mButton;
        F::ePopup mQuestion;
        eShowLocation mLocation;
    };
    for (const sRow &row : {sRow{F::SIDE_SBC, "Mine", "SBCDeleteButton", F::POPUP_DELETE_SBC, SHOW_LOCATION_USER},
                            sRow{F::SIDE_USB, "Stick", "USBDeleteButton", F::POPUP_DELETE_USB, SHOW_LOCATION_USB}})
    {
        SCOPED_TRACE(row.mShow);
        Select(row.mSide, row.mShow);
        Press(row.mButton);
        ASSERT_TRUE(IsShown(row.mQuestion));
        EXPECT_EQ(Shown().value(mForm->Popup(row.mQuestion)->objectName(), -1), 13);
        // A refusal sends nothing and leaves the selection, so the same button can ask again.
        Answer(row.mQuestion, MESSAGE_RESULT_NEGATIVE);
        EXPECT_TRUE(Sent().empty());
        Press(row.mButton);
        Answer(row.mQuestion, MESSAGE_RESULT_POSITIVE);
        EXPECT_TRUE(IsShown(F::POPUP_DELETING));
        const std::vector<sReceived> sent = Sent();
        ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_DELETE}));
        EXPECT_EQ(NameOf(sent[0]), row.mShow);
        // The location tells the manager which copy to delete, since one name may be listed in
        // several places.
        EXPECT_EQ(sent[0].mPayload[sShowKey::LOCATION_OFFSET], UBYTE(row.mLocation));
        // Here 2 is the failure where another test uses 1; both end in the delete error.
        Reply(SFM::M_DELETE_REPLY, 2);
        EXPECT_FALSE(IsShown(F::POPUP_DELETING));
        EXPECT_TRUE(IsShown(F::POPUP_DELETE_ERROR));
        // The next row expects this same popup, and one left open would let its check pass without
        // a new error.
        mForm->Popup(F::POPUP_DELETE_ERROR)->Close();
    }
}

// Overwriting a desk show deletes it before storing it again; with no room
// for the new one the old one would be lost, so the room is asked first.
TEST_F(cShowManagerFormTest, OverwritingADeskShowAsksForRoomBeforeItDeletesAndAUSBShowKeepsItsPlace)
{
    // Two locations, because only the desk's own show needs the room query before it is
    // overwritten.
    AddShow("Mine", SHOW_LOCATION_USER);
    AddShow("Stick", SHOW_LOCATION_USB);
    MakeForm();
    Select(F::SIDE_SBC, "Mine");
    Press("SBCUpdateButton");
    ASSERT_TRUE(IsShown(F::POPUP_OVERWRITE));
    Answer(F::POPUP_OVERWRITE, MESSAGE_RESULT_POSITIVE);
    // The room query goes out alone. A delete in this list would mean the show was given up before
    // the answer.
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DISK_SPACE}));
    Reply(SFM::M_DISK_SPACE_REPLY, 0);
    EXPECT_TRUE(IsShown(F::POPUP_NO_SPACE_TO_STORE));
    EXPECT_TRUE(Sent().empty()) << "the show is kept";

    // The selection still stands after the refusal, so the flow can be started again at once.
    Press("SBCUpdateButton");
    Answer(F::POPUP_OVERWRITE, MESSAGE_RESULT_POSITIVE);
    Reply(SFM::M_DISK_SPACE_REPLY, 1);
    // The delete follows only the positive answer to the query, and the store only the reply to
    // the delete.
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DISK_SPACE, SFM::M_DELETE}));
    Reply(SFM::M_DELETE_REPLY, 0);
    std::vector<sReceived> sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_STORE}));
    EXPECT_EQ(NameOf(sent[0]), "Mine");
    EXPECT_EQ(sent[0].mPayload[sShowKey::LOCATION_OFFSET], UBYTE(SHOW_LOCATION_USER));
    // Ends the desk's store before the drive's show is tried.
    Reply(SFM::P_ARCHIVE_COMPLETE, 0);

    Select(F::SIDE_USB, "Stick");
    Press("USBUpdateButton");
    Answer(F::POPUP_OVERWRITE, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DELETE})) << "the desk's room does not count";
    Reply(SFM::M_DELETE_REPLY, 0);
    sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_STORE}));
    EXPECT_EQ(NameOf(sent[0]), "Stick");
    // The show is stored back where it was selected, on the drive and not in the user location.
    EXPECT_EQ(sent[0].mPayload[sShowKey::LOCATION_OFFSET], UBYTE(SHOW_LOCATION_USB));
}

// Listed names come from the other unit and typed ones from the keyboard's
// text; neither may name a path outside the show folder.
TEST_F(cShowManagerFormTest, ANameThatWouldLeaveItsFolderIsRefusedAndNothingIsSent)
{
    // The list accepts the name as it came; the refusal happens when an action would use it.
    AddShow("../../evil", SHOW_LOCATION_USB);
    AddShow("Mine", SHOW_LOCATION_USER);
    MakeForm();
    cTraceCollector traces;
    Select(F::SIDE_USB, "../../evil");
    // Some of these buttons may ask a question first. Each open question is answered with yes, so
    // the name has to be refused even when the user agrees.
    for (const char *button : {"USBDeleteButton", "USBRecallButton", "USBUpdateButton", "CopyToSBCButton"})
    {
        Press(button);
        for (F::ePopup question : {F::POPUP_DELETE_USB, F::POPUP_OVERWRITE})
            if (IsShown(question))
                Answer(question, MESSAGE_RESULT_POSITIVE);
    }
    EXPECT_EQ(mForm->RecallConfirmation(), nullptr);
    Press("CopyAllToSBCButton");
    // One read covers the four single actions and the copy of the whole side.
    EXPECT_TRUE(Sent().empty());
    // At least one refusal for each of the four single actions. It is a lower bound, so further
    // reports from copy all do not fail it.
    EXPECT_GE(traces.Count("Show name refused: \"../../evil\""), 4);

    Press("ArchiveNewShowButton");
    Reply(SFM::M_DISK_SPACE_REPLY, 1);
    Type(mForm->StoreKeyboard(), "../x");
    Select(F::SIDE_SBC, "Mine");
    Press("SBCRenameButton");
    // No parent folder is named here; a separator alone is enough for a refusal.
    Type(mForm->RenameKeyboard(F::SIDE_SBC), "a/b");
    // The one request is the room query that opened the store keyboard. Neither a store nor a
    // rename followed.
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DISK_SPACE}));
    EXPECT_EQ(traces.Count("Show name refused: \"../x\""), 1);
    EXPECT_EQ(traces.Count("Show name refused: \"a/b\""), 1);
}

TEST_F(cShowManagerFormTest, ACopyToTheDeskAsksForRoomUnlessItClashesAndACopyToTheDriveNeverDoes)
{
    // New is only on the drive and can be copied straight away, while Both is on each side and
    // clashes.
    AddShow("New", SHOW_LOCATION_USB);
    AddShow("Both", SHOW_LOCATION_USB);
    AddShow("Both", SHOW_LOCATION_USER);
    AddShow("Stock", SHOW_LOCATION_FACTORY);
    MakeForm();
    Select(F::SIDE_USB, "New");
    Press("CopyToSBCButton");
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_DISK_SPACE}));
    Reply(SFM::M_DISK_SPACE_REPLY, 0);
    EXPECT_TRUE(IsShown(F::POPUP_NO_SPACE_ON_DESK));
    // The first text is skipped and only the two message lines are compared.
    EXPECT_EQ(PopupTexts(mForm->Popup(F::POPUP_NO_SPACE_ON_DESK)).mid(1),
              QStringList({"Not enough disk space to copy the show to the desk.",
                           "Please delete some existing shows to free disk space."}));
    EXPECT_TRUE(Sent().empty());
    Press("CopyToSBCButton");
    Reply(SFM::M_DISK_SPACE_REPLY, 1);
    std::vector<sReceived> sent = Sent();
    // This read also holds the query of the second press, so the copy is the second entry.
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_DISK_SPACE, SFM::M_COPY}));
    EXPECT_EQ(NameOf(sent[1]), "New");
    // Without a clash nothing is asked, and the request carries the overwrite action.
    EXPECT_EQ(sent[1].mPayload[sShowKey::COPY_ACTION_OFFSET], UBYTE(SHOW_COPY_ACTION_OVERWRITE));
    // Ends the copy, since the transfer buttons stay disabled while one is out.
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);

    Select(F::SIDE_USB, "Both");
    Press("CopyToSBCButton");
    EXPECT_TRUE(IsShown(F::POPUP_DUPLICATES)) << "a clash asks without a space query";
    EXPECT_TRUE(Sent().empty());
    // The custom answer keeps both shows: it becomes the duplicate action, while a positive one
    // becomes overwrite.
    Answer(F::POPUP_DUPLICATES, MESSAGE_RESULT_CUSTOM);
    sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_COPY}));
    EXPECT_EQ(sent[0].mPayload[sShowKey::COPY_ACTION_OFFSET], UBYTE(SHOW_COPY_ACTION_DUPLICATE));
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);

    Select(F::SIDE_SBC, "Stock");
    Press("CopyToUSBButton");
    sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_COPY}));
    EXPECT_EQ(NameOf(sent[0]), "Stock");
    // The location in a copy request is that of the source, so a factory show is sent as factory.
    EXPECT_EQ(sent[0].mPayload[sShowKey::LOCATION_OFFSET], UBYTE(SHOW_LOCATION_FACTORY));
}

TEST_F(cShowManagerFormTest, CopyAllMeasuresTheRoomOfTheDestinationFolderOnThisMachine)
{
    AddShow("One", SHOW_LOCATION_USB, 1024);
    AddShow("Two", SHOW_LOCATION_USB, 1024);
    AddShow("Mine", SHOW_LOCATION_USER, 10);
    MakeForm();
    cTraceCollector traces;
    // Two shows of 1024 KB are 2,097,152 bytes, and the desk's reserve adds 104,857,600. Together
    // that is 106,954,752 bytes, the 104448 KB in the trace.
    const qint64 needed = 2097152 + 104857600;
    // One byte too few, to fix the limit exactly.
    mFree.insert(DataFolder(), needed - 1);
    Press("CopyAllToSBCButton");
    EXPECT_EQ(traces.Count("CopyShowButtonClickedPostDuplicateCheck : Not enough disk space on Kalix: needed:104448Kb"),
              1);
    EXPECT_TRUE(IsShown(F::POPUP_NO_SPACE_ON_DESK));
    // There is no M_DISK_SPACE either: for a whole side the page reads the free space itself
    // through the installed function.
    EXPECT_TRUE(Sent().empty());

    // Exactly the needed amount is enough.
    mFree.insert(DataFolder(), needed);
    Press("CopyAllToSBCButton");
    std::vector<sReceived> sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_COPY, SFM::M_COPY}));
    EXPECT_EQ(NameOf(sent[0]), "One");
    EXPECT_EQ(NameOf(sent[1]), "Two");
    EXPECT_EQ(mForm->CopiesInProgress(), 2);
    // Both copies have to end before the transfer buttons work again for the drive.
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);

    // The drive has no reserve: Mine needs 10 × 1024 = 10240 bytes and 10239 are free. The key is
    // cleaned in the same way as the lookup cleans it.
    mFree.insert(QDir::cleanPath(DriveFolder()), 10 * 1024 - 1);
    Press("CopyAllToUSBButton");
    EXPECT_EQ(traces.Count("CopyShowButtonClickedPostDuplicateCheck : Not enough disk space on USB: needed:10Kb"), 1);
    EXPECT_TRUE(IsShown(F::POPUP_NO_SPACE_ON_USB));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(cShowManagerFormTest, OneClashInACopyAllAsksOnceAndTheAnswerCoversEveryShowAndAnEmptySourceSendsNothing)
{
    MakeForm();
    cTraceCollector traces;
    // With no shows the need is 0 plus the reserve of 104,857,600 bytes, which is the 102400 KB in
    // the trace.
    mFree.insert(DataFolder(), cShowManagerForm::DESK_RESERVE_BYTES - 1);
    Press("CopyAllToSBCButton");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(traces.Count("CopyShowButtonClickedPostDuplicateCheck : Not enough disk space on Kalix: needed:102400Kb"),
              1);
    EXPECT_TRUE(IsShown(F::POPUP_NO_SPACE_ON_DESK)) << "an empty side still needs the desk's reserve";
    mFree.insert(DataFolder(), cShowManagerForm::DESK_RESERVE_BYTES);
    for (const char *button : {"CopyAllToUSBButton", "CopyAllToSBCButton"})
    {
        Press(button);
        EXPECT_TRUE(Sent().empty()) << button;
        EXPECT_FALSE(IsShown(F::POPUP_COPYING)) << button << ": an empty side copies nothing";
    }
    // Still the one trace from before, so neither of the last two presses was refused for lack of
    // room.
    EXPECT_EQ(traces.Count("CopyShowButtonClickedPostDuplicateCheck : Not enough disk space on Kalix: needed:102400Kb"),
              1) << "with the reserve free, an empty side finds room";

    // Only B is on both sides, so one clash out of three shows raises the question.
    AddShow("A", SHOW_LOCATION_USER);
    AddShow("B", SHOW_LOCATION_USER);
    AddShow("C", SHOW_LOCATION_USER);
    AddShow("B", SHOW_LOCATION_USB);
    for (auto answer : {std::make_pair(MESSAGE_RESULT_POSITIVE, SHOW_COPY_ACTION_OVERWRITE),
                        std::make_pair(MESSAGE_RESULT_CUSTOM, SHOW_COPY_ACTION_DUPLICATE)})
    {
        SCOPED_TRACE(int(answer.first));
        Press("CopyAllToUSBButton");
        ASSERT_TRUE(IsShown(F::POPUP_DUPLICATES));
        Answer(F::POPUP_DUPLICATES, answer.first);
        const std::vector<sReceived> sent = Sent();
        // Parentheses make this three entries of M_COPY; braces would make a list of two values.
        ASSERT_EQ(Methods(sent), std::vector<UWORD>(3, SFM::M_COPY));
        // A and C carry the chosen action too, although only B clashed.
        for (const sReceived &r : sent)
            EXPECT_EQ(r.mPayload[sShowKey::COPY_ACTION_OFFSET], UBYTE(answer.second));
        // Three copies need three results before the buttons are enabled for the next answer.
        for (int i = 0; i < 3; ++i)
            Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);
    }
    Press("CopyAllToUSBButton");
    // Declining drops the whole copy, including A and C, which did not clash.
    Answer(F::POPUP_DUPLICATES, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(cShowManagerFormTest, TheCopyCounterHoldsTheTransfersWhileCopiesAreOutAndQueuedNoticesDoNotCount)
{
    AddShow("A", SHOW_LOCATION_USER);
    AddShow("B", SHOW_LOCATION_USER);
    MakeForm();
    const QStringList transfers = {"CopyToSBCButton", "CopyToUSBButton", "CopyAllToSBCButton", "CopyAllToUSBButton"};
    // Counts the enabled buttons from 0 to 4, so one number shows whether all of them changed
    // together.
    const auto transfersEnabled = [&] {
        int on = 0;
        for (const QString &name : transfers)
            on += Button(name)->isEnabled() ? 1 : 0;
        return on;
    };
    Press("CopyAllToUSBButton");
    EXPECT_EQ(mForm->CopiesInProgress(), 2);
    EXPECT_TRUE(IsShown(F::POPUP_COPYING));
    EXPECT_EQ(transfersEnabled(), 0);
    // Queued means that the manager has accepted a copy, not that it is done. Two such notices
    // leave the count at 2; counting them would free the buttons while both copies are still out.
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_QUEUED);
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_QUEUED);
    EXPECT_EQ(mForm->CopiesInProgress(), 2);
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);
    EXPECT_EQ(mForm->CopiesInProgress(), 1);
    EXPECT_TRUE(IsShown(F::POPUP_COPYING));
    EXPECT_EQ(transfersEnabled(), 0);
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);
    EXPECT_EQ(mForm->CopiesInProgress(), 0);
    EXPECT_FALSE(IsShown(F::POPUP_COPYING));
    EXPECT_EQ(transfersEnabled(), 4);
    // A late result changes nothing visible.
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_OK);
    // The count stops at zero. At -1, the next copy all would be off by one.
    EXPECT_EQ(mForm->CopiesInProgress(), 0);
    EXPECT_EQ(transfersEnabled(), 4);
}

// The cancel the page sends empties the show file manager's queue; the
// copies the client still holds for its next tick must not follow it.
TEST_F(cShowManagerFormTest, AFailedCopyCancelsTheRestIncludingCopiesTheClientHasNotSentYet)
{
    for (const char *name : {"A", "B", "C"})
        AddShow(name, SHOW_LOCATION_USER);
    MakeForm();
    // Pairs each failing result with the popup it must raise; two different failures share the
    // general copy error.
    const struct
    {
        SFM::eShowCopyResult mResult;
        F::ePopup mPopup;
    } rows[] = {{SFM::COPY_RESULT_FAILED, F::POPUP_COPY_ERROR},
                {SFM::COPY_RESULT_NO_SUCH_SHOW, F::POPUP_COPY_ERROR},
                {SFM::COPY_RESULT_NAME_TOO_LONG, F::POPUP_COPY_NAME_TOO_LONG}};
    for (const auto &row : rows)
    {
        SCOPED_TRACE(int(row.mResult));
        Press("CopyAllToUSBButton");
        // Nothing has ticked yet, so all three copies are still in the client's queue when the
        // failure arrives.
        ASSERT_EQ(mClient->QueuedTaskCount(), 3) << "not sent before the tick";
        Reply(SFM::M_COPY_REPLY, row.mResult);
        EXPECT_TRUE(IsShown(row.mPopup));
        EXPECT_FALSE(IsShown(F::POPUP_COPYING));
        EXPECT_TRUE(mForm->CancelPending());
        // The count goes to zero at once and does not wait for results of the copies that were
        // dropped.
        EXPECT_EQ(mForm->CopiesInProgress(), 0);
        EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::P_CANCEL_COPIES})) << "no copy after the cancel";
        // No copy is out any more, yet the buttons stay disabled until the manager confirms the
        // cancel.
        EXPECT_FALSE(Button("CopyAllToUSBButton")->isEnabled());
        // The confirmation is the bare message without payload.
        Post(SFM::P_CANCEL_COPIES_REPLY, {});
        EXPECT_FALSE(mForm->CancelPending());
        EXPECT_TRUE(Button("CopyAllToUSBButton")->isEnabled());
        // The first two rows expect the same popup, so it is closed to make the second prove its
        // own error.
        mForm->Popup(row.mPopup)->Close();
    }

    // The copying popup's Cancel does the same.
    Press("CopyAllToUSBButton");
    // Nothing has failed here; the user's answer alone must drop the queued copies and send the
    // cancel.
    Answer(F::POPUP_COPYING, MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::P_CANCEL_COPIES}));
    EXPECT_TRUE(mForm->CancelPending());
}

// A lost connection never confirms a cancel; the transfers come back by
// themselves.
TEST_F(cShowManagerFormTest, AnUnconfirmedCancelLetsTheTransfersFollowTheDriveAgainAfterTenSeconds)
{
    AddShow("A", SHOW_LOCATION_USER);
    MakeForm();
    cTraceCollector traces;
    Select(F::SIDE_SBC, "A");
    Press("CopyToUSBButton");
    // The failure starts the cancel, and the test then withholds the confirmation.
    Reply(SFM::M_COPY_REPLY, SFM::COPY_RESULT_FAILED);
    ASSERT_TRUE(mForm->CancelPending());
    EXPECT_FALSE(Button("CopyToUSBButton")->isEnabled());
    // Waits in real time for the page's own timeout, with five seconds to spare. WaitUntil handles
    // Qt events meanwhile, so a timer of the page can fire.
    EXPECT_TRUE(WaitUntil([&] { return !mForm->CancelPending(); }, F::CANCEL_CONFIRM_TIMEOUT_MS + 5000));
    EXPECT_TRUE(Button("CopyToUSBButton")->isEnabled());
    // The timeout is traced once, which tells this way out from a confirmed cancel.
    EXPECT_EQ(traces.Count("did not confirm the copy cancel"), 1);
}
} // namespace ShowManagerFormFixture
