// The show manager page itself and its recall: the widget tree at two
// screen scales, the lists and what fills them, which buttons a selection
// enables, the USB drive coming and going, show information, the
// permission cover, and the recall confirmations, legacy question, busy
// wait and results, against the real client and a stand-in manager.
#include "ShowManagerFormFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "Support/PermissionProfiles.h"
#include "Support/TraceCollector.h"

#include <QApplication>

#include <cmath>

namespace ShowManagerFormFixture
{
namespace ShowManagerFormTestDetail
{
using F = cShowManagerForm;

QSize Scaled(int w, int h, double s) { return QSize(qRound(w * s), qRound(h * s)); }
} // namespace ShowManagerFormTestDetail

using namespace ShowManagerFormTestDetail;

TEST_F(cShowManagerFormTest, TheWidgetTreeHasItsNamesStylesLabelsIconsAndSizesAtBothScales)
{
    for (double s : {1.0, 1.25})
    {
        SCOPED_TRACE(s);
        // The scale is set before the page is made, and the page is dropped at the end of each
        // round, so each scale gets a page built from scratch.
        SetScale(s);
        MakeForm();
        EXPECT_EQ(mForm->objectName(), "ShowManagerForm");
        EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList({"ShowManager"}));
        EXPECT_EQ(mForm->size(), Scaled(780, 500, s));
        EXPECT_EQ(mForm->Panel(F::SIDE_SBC)->GetTitle(), "Kalix Shows");
        EXPECT_EQ(mForm->Panel(F::SIDE_USB)->GetTitle(), "USB Shows") << "the drive is in";
        for (F::eSide side : {F::SIDE_SBC, F::SIDE_USB})
        {
            EXPECT_EQ(mForm->Panel(side)->size(), Scaled(292, 488, s));
            EXPECT_EQ(mForm->Panel(side)->GetStyle(), "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
            EXPECT_EQ(mForm->List(side)->size(), Scaled(272, 311, s));
        }
        struct sRow
        {
            const char *mName;
            const char *mLabel;
            const char *mStyle;
            const char *mIcon;
            QSize mSize;
        };
        const sRow rows[] = {
            {"RecallButton", "Recall", "MOMENTARY_GREEN", "RECALL", {120, 30}},
            {"UpdateButton", "Overwrite", "MOMENTARY_YELLOW", "", {130, 30}},
            {"InfoButton", "Info", "MOMENTARY_DEFAULT", "", {130, 30}},
            {"DeleteButton", "Delete", "MOMENTARY_RED", "DELETE", {130, 30}},
            {"RenameButton", "Rename", "MOMENTARY_BLUE", "EDIT", {130, 30}},
        };
        for (const char *side : {"SBC", "USB"})
            for (const sRow &row : rows)
            {
                // The side is a prefix of the object name: "SBC" and "RecallButton" give
                // "SBCRecallButton", and the icon beside it is "SBCRecallIcon".
                const QString name = QStringLiteral("%1%2").arg(QLatin1String(side), QLatin1String(row.mName));
                cSwitchWidget *button = Button(name);
                ASSERT_NE(button, nullptr) << name.toStdString();
                EXPECT_EQ(button->GetLabelText(), row.mLabel) << name.toStdString();
                EXPECT_EQ(button->GetStyle(), row.mStyle) << name.toStdString();
                EXPECT_EQ(button->size(), Scaled(row.mSize.width(), row.mSize.height(), s)) << name.toStdString();
                QString iconName = name;
                iconName.replace(QLatin1String("Button"), QLatin1String("Icon"));
                auto *icon = mForm->findChild<cImageWidget *>(iconName);
                ASSERT_NE(icon, nullptr) << iconName.toStdString();
                // An empty icon name in the table still requires the image widget to exist; it
                // just carries no icon.
                EXPECT_EQ(icon->GetIconName(), row.mIcon) << iconName.toStdString();
            }
        const std::pair<const char *, const char *> middle[] = {{"ArchiveNewShowButton", "Store Show"},
                                                                {"CopyToSBCButton", "<< Copy To Kalix"},
                                                                {"CopyToUSBButton", "Copy To USB >>"},
                                                                {"CopyAllToSBCButton", "Copy All To Kalix\n<<"},
                                                                {"CopyAllToUSBButton", "Copy All To USB\n>>"}};
        for (const auto &row : middle)
        {
            ASSERT_NE(Button(row.first), nullptr) << row.first;
            EXPECT_EQ(Button(row.first)->GetLabelText(), row.second);
            // These work with nothing selected, as long as the drive is in.
            EXPECT_TRUE(Button(row.first)->isEnabled()) << row.first;
        }
        EXPECT_EQ(Button("CopyToUSBButton")->size(), Scaled(142, 30, s));
        EXPECT_EQ(Button("CopyAllToUSBButton")->size(), Scaled(142, 50, s));
        EXPECT_EQ(Child<QWidget>("ShowsManipulationPanel")->size(), Scaled(160, 325, s));
        EXPECT_EQ(Child<QWidget>("ShowsManipulationAllPanel")->size(), Scaled(160, 100, s));
        // Leaves a picture of the page for a person to look at, such as ShowManagerForm1.25.png.
        // The result of the save is not checked, so it cannot fail the test.
        mForm->grab().save(QDir::temp().filePath(QStringLiteral("ShowManagerForm%1.png").arg(s)));
        DropForm();
    }
}

TEST_F(cShowManagerFormTest, TheDeskListHoldsFactoryShowsFirstThenUserShowsEachWithoutRegardToCase)
{
    // The names are chosen so that case matters: by character code "Zulu" would come before
    // "alpha", since Z is 90 and a is 97.
    AddShow("beta", SHOW_LOCATION_USER);
    AddShow("Zulu", SHOW_LOCATION_FACTORY);
    AddShow("alpha", SHOW_LOCATION_FACTORY);
    AddShow("Alpha2", SHOW_LOCATION_USER);
    AddShow("Stick", SHOW_LOCATION_USB);
    MakeForm();
    EXPECT_EQ(Rows(F::SIDE_SBC), QStringList({"alpha", "Zulu", "Alpha2", "beta"}));
    EXPECT_EQ(Rows(F::SIDE_USB), QStringList({"Stick"}));

    // A new user show keeps the factory shows first.
    AddShow("Aardvark", SHOW_LOCATION_USER);
    // By name alone Aardvark would be first; it lands third, behind both factory shows.
    EXPECT_EQ(Rows(F::SIDE_SBC), QStringList({"alpha", "Zulu", "Aardvark", "Alpha2", "beta"}));

    cTraceCollector traces;
    // A location that belongs to neither list is traced with its number, 3, and leaves the rows of
    // both lists as they were.
    mForm->ShowsChanged(SHOW_LOCATION_INVALID);
    EXPECT_EQ(traces.Count("Unhandled Show Location: 3"), 1);
    EXPECT_EQ(Rows(F::SIDE_SBC).size(), 5);
    EXPECT_EQ(Rows(F::SIDE_USB).size(), 1);
}

TEST_F(cShowManagerFormTest, TheSelectionDecidesWhichButtonsWorkAndSceneModesHoldRecallBack)
{
    cSceneManagerIntermediateClient scenes;
    // Installed before the page is made, so the page can find the client whose signals are emitted
    // below.
    cUIManagerHolder::Instance()->SetSceneManagerClient(&scenes);
    AddShow("Factory1", SHOW_LOCATION_FACTORY);
    AddShow("Mine", SHOW_LOCATION_USER);
    AddShow("Stick", SHOW_LOCATION_USB);
    MakeForm();
    // The helpers below walk the names in this order, so the expected lists must keep it too.
    const QStringList five = {"RecallButton", "UpdateButton", "InfoButton", "DeleteButton", "RenameButton"};
    const auto enabled = [&](const char *side) {
        QStringList on;
        for (const QString &name : five)
            if (Button(QLatin1String(side) + name)->isEnabled())
                on << name;
        return on;
    };
    // The loop takes each name by value because replace changes it in place; the list therefore
    // holds icon names such as "RecallIcon". isVisibleTo asks whether the icon would show if the
    // page did, so the page's own visibility does not matter.
    const auto iconsShown = [&](const char *side) {
        QStringList on;
        for (QString name : five)
            if (mForm->findChild<QWidget *>(QStringLiteral("%1%2").arg(QLatin1String(side), name.replace("Button", "Icon")))
                    ->isVisibleTo(mForm))
                on << name;
        return on;
    };
    EXPECT_TRUE(enabled("SBC").isEmpty());
    EXPECT_TRUE(enabled("USB").isEmpty());
    EXPECT_TRUE(Button("ArchiveNewShowButton")->isEnabled());

    // A factory show can be recalled and inspected, but not overwritten, deleted or renamed.
    Select(F::SIDE_SBC, "Factory1");
    EXPECT_EQ(enabled("SBC"), QStringList({"RecallButton", "InfoButton"}));
    EXPECT_EQ(iconsShown("SBC"), QStringList({"RecallIcon", "InfoIcon"}));
    Select(F::SIDE_SBC, "Mine");
    EXPECT_EQ(enabled("SBC"), five);
    Select(F::SIDE_USB, "Stick");
    EXPECT_EQ(enabled("USB"), five);

    emit scenes.AutoUpdateStatusChangedSignal(true);
    Settle();
    EXPECT_FALSE(Button("SBCRecallButton")->isEnabled());
    EXPECT_FALSE(Button("USBRecallButton")->isEnabled());
    EXPECT_TRUE(iconsShown("SBC").contains("RecallIcon")) << "the icon follows the selection";
    // Auto update ends just as preview begins, so the next check shows that preview mode alone is
    // enough to hold recall back.
    emit scenes.AutoUpdateStatusChangedSignal(false);
    emit scenes.PreviewModeStatusChangedSignal(true);
    Settle();
    EXPECT_FALSE(Button("SBCRecallButton")->isEnabled());
    emit scenes.PreviewModeStatusChangedSignal(false);
    Settle();
    // The button returns without a new selection: the modes hide the effect of the selection but
    // do not clear it.
    EXPECT_TRUE(Button("SBCRecallButton")->isEnabled());
    // The page goes first, because the scene client is a local object and must not be left in use
    // when the test returns.
    DropForm();
    cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
}

TEST_F(cShowManagerFormTest, UnpluggingEmptiesTheDriveListAndStopsTransfersAndPluggingBringsThemBack)
{
    AddShow("Stick", SHOW_LOCATION_USB);
    MakeForm();
    const QStringList transfers = {"CopyToSBCButton", "CopyToUSBButton", "CopyAllToSBCButton", "CopyAllToUSBButton"};
    ASSERT_EQ(Rows(F::SIDE_USB), QStringList({"Stick"}));
    // Removing the drive's folder stands for pulling the drive. The page learns of it some time
    // later, hence the wait.
    ASSERT_TRUE(QDir(DriveFolder()).removeRecursively());
    ASSERT_TRUE(WaitUntil([&] { return Rows(F::SIDE_USB).isEmpty(); })) << "the unplugging was not followed";
    EXPECT_EQ(mForm->Panel(F::SIDE_USB)->GetTitle(), "USB - Unplugged");
    // Copies in both directions stop, those to the desk as well as those to the drive.
    for (const QString &name : transfers)
        EXPECT_FALSE(Button(name)->isEnabled()) << name.toStdString();

    // The folder comes back empty, so the row that returns cannot have been read from a file in
    // it.
    ASSERT_TRUE(QDir().mkpath(DriveFolder()));
    ASSERT_TRUE(WaitUntil([&] { return !Rows(F::SIDE_USB).isEmpty(); })) << "the plugging was not followed";
    EXPECT_EQ(mForm->Panel(F::SIDE_USB)->GetTitle(), "USB Shows");
    for (const QString &name : transfers)
        EXPECT_TRUE(Button(name)->isEnabled()) << name.toStdString();
}

TEST_F(cShowManagerFormTest, InfoShowsTheNameSizeAndTimeOfTheSelectedShowTitledByItsLocation)
{
    // The number is the show's size and reaches the popup unconverted: 1234 is shown as "1234KB".
    AddShow("Mine", SHOW_LOCATION_USER, 1234);
    AddShow("Stock", SHOW_LOCATION_FACTORY, 7);
    AddShow("Stick", SHOW_LOCATION_USB, 9);
    MakeForm();
    struct sRow
    {
        F::eSide mSide;
        const char *mShow;
        const char *mButton;
        QStringList mTexts;
    };
    const sRow rows[] = {
        {F::SIDE_SBC, "Mine", "SBCInfoButton",
         {"User Show Info", "Show Name: Mine", "Show Size: 1234KB", "Last Modified: 2026-12-19 20:00"}},
        {F::SIDE_SBC, "Stock", "SBCInfoButton",
         {"Factory Show Info", "Show Name: Stock", "Show Size: 7KB", "Last Modified: 2026-12-19 20:00"}},
        {F::SIDE_USB, "Stick", "USBInfoButton",
         {"USB Show Info", "Show Name: Stick", "Show Size: 9KB", "Last Modified: 2026-12-19 20:00"}},
    };
    // A QPointer turns null when its popup is deleted, so each round can tell that the one before
    // is gone. In the first round it is null from the start.
    QPointer<cPopupMessage> previous;
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mShow);
        Select(row.mSide, row.mShow);
        Press(row.mButton);
        cPopupMessage *info = mForm->InfoPopup();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(PopupTexts(info), row.mTexts);
        EXPECT_EQ(PopupButtons(info), QStringList({"OK"}));
        // The fallback of -1 makes a popup that was not shown at all fail here as well.
        EXPECT_EQ(Shown().value(info->objectName(), -1), 13);
        EXPECT_TRUE(previous.isNull()) << "the earlier information popup is gone";
        previous = info;
    }
}

TEST_F(cShowManagerFormTest, WithoutTheShowManagerPermissionThePageIsBlocked)
{
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    MakeForm();
    cPermissionBlockingWidget *cover = mForm->PermissionCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetTarget(), mForm);
    EXPECT_FALSE(cover->IsBlocking()) << "nobody logged in holds every permission";
    // The refusal comes while the page is up, so the cover has to react to the change and not just
    // to the state it found when it was made.
    profiles->Refuse({2});
    Settle();
    EXPECT_TRUE(cover->IsBlocking());
    // Dropped before the profiles are destroyed, so the cover does not outlive them.
    DropForm();
    profiles.reset();
}

TEST_F(cShowManagerFormTest, TheFixedPopupsHaveTheirNamesTitlesTextsAndButtons)
{
    MakeForm();
    struct sRow
    {
        F::ePopup mPopup;
        const char *mName;
        // The title comes first, then the lines of the body.
        QStringList mTexts;
        // An empty list means the user has nothing to press, so the page itself has to close that
        // popup when the work ends.
        QStringList mButtons;
    };
    const QStringList yesNo = {"Yes", "No"};
    const QStringList ok = {"OK"};
    const sRow rows[] = {
        {F::POPUP_DELETE_SBC, "DeleteSBCShowMessage", {"Delete?", "Delete Kalix show.", "Continue?"}, yesNo},
        {F::POPUP_DELETE_USB, "DeleteUSBShowMessage", {"Delete?", "Delete USB show.", "Continue?"}, yesNo},
        {F::POPUP_DELETING, "DeletingShowMessage", {"Delete", "Deleting show"}, {}},
        {F::POPUP_DELETE_ERROR, "ErrorPopup", {"Error", "Could not delete show"}, ok},
        {F::POPUP_STORING, "ArchivingShowMessage", {"Storing Show", "Please wait..."}, {}},
        {F::POPUP_RECALLING, "RestoringShowMessage", {"Recalling Show", "Please wait..."}, {}},
        {F::POPUP_COPYING, "CopyMessage", {"Copy", "Copying show(s) - do not remove USB"}, {"Cancel"}},
        {F::POPUP_LEGACY, "LegacyVersionWarningMessage", {"Legacy Show", "New features will not be reset.", "Continue?"},
         yesNo},
        {F::POPUP_BLANK_NAME, "ShowNameBlankMessage", {"Empty Name", "Please enter a name"}, ok},
        {F::POPUP_NO_SPACE_ON_USB, "DiskSpaceCopyErrorMessage",
         {"Not enough disk space on USB key", "Not enough disk space to copy the show to the USB key.",
          "Please free up some disk space."},
         ok},
        {F::POPUP_DUPLICATES, "Duplicate Show(s) FoundPopup", {"Duplicate Show(s) Found", "Overwrite or Duplicate?"},
         {"Overwrite", "Duplicate", "Cancel"}},
        {F::POPUP_RECALLED, "RestoreCompleteMessage", {"Show Recalled", "Recall complete"}, ok},
        {F::POPUP_STORED, "ArchiveCompleteMessage", {"Show Stored", "Store complete"}, ok},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // The popups are examined without being opened: they exist as soon as the page does.
        cPopupMessage *popup = mForm->Popup(row.mPopup);
        EXPECT_EQ(popup->objectName(), row.mName);
        EXPECT_EQ(PopupTexts(popup), row.mTexts);
        EXPECT_EQ(PopupButtons(popup), row.mButtons);
    }
    EXPECT_NE(mForm->Popup(F::POPUP_STORING)->GetProgressBar(), nullptr);
    EXPECT_EQ(mForm->Popup(F::POPUP_DELETING)->GetProgressBar(), nullptr);
}

// The page stands first on the utility screen, made when the screen is
// first shown; the path follows the tabs, whatever was asked for before.
TEST_F(cShowManagerFormTest, TheUtilityScreenMakesThePageOnFirstShowAndAnswersItsPath)
{
    auto *utility = new cUtilitySetupForm(FormTestControlData(), nullptr, nullptr);
    cFormHolder holder(FormTestControlData(), utility, QSize(790, 600));
    // Asked for before the screen has been shown: no page is made, yet the path already answers
    // with the first tab.
    utility->GoToBookmark(QStringLiteral("Logs"));
    EXPECT_EQ(utility->GetShowManagerForm(), nullptr);
    EXPECT_EQ(utility->GetCurrentFormPath(), "Memory/ShowManager") << "an unknown place opens nothing";
    holder.show();
    utility->AboutToShowForm();
    cShowManagerForm *page = utility->GetShowManagerForm();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(utility->GetCurrentChild(), page);
    EXPECT_EQ(page->GetFormHolder(), &holder);
    EXPECT_EQ(utility->GetCurrentFormPath(), "Memory/ShowManager");
    utility->AboutToHideForm();
    // Hiding and showing again must hand back the same page; a second one would lose the state of
    // the first.
    utility->AboutToShowForm();
    EXPECT_EQ(utility->GetShowManagerForm(), page) << "made once";
}

// ---------------------------------------------------------------- recall

TEST_F(cShowManagerFormTest, ThePlainRecallAsksYesOrNoAndYesRecallsEverythingWithTransitionsHeld)
{
    AddShow("Gig", SHOW_LOCATION_USER);
    MakeForm();
    Select(F::SIDE_SBC, "Gig");
    Press("SBCRecallButton");
    cPopupMessage *confirm = mForm->RecallConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->objectName(), "PerformRecallShowMessage");
    EXPECT_EQ(PopupTexts(confirm),
              QStringList({"Recall?", "\"Gig\"", "This will overwrite all current settings.", "Continue?"}));
    EXPECT_EQ(PopupButtons(confirm), QStringList({"Yes", "No"}));
    EXPECT_EQ(Shown().value("PerformRecallShowMessage", -1), 13);

    // A refusal must neither send a request nor touch the transitions, since nothing later would
    // release them.
    Answer(confirm, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(mTransitions.isEmpty()) << "No leaves the screen free";

    Press("SBCRecallButton");
    // The confirmation is fetched again because the second press makes a new popup; the earlier
    // pointer must not be reused.
    Answer(mForm->RecallConfirmation(), MESSAGE_RESULT_POSITIVE);
    // The list records what the page passes to the transition hook: true holds transitions, false
    // releases them.
    EXPECT_EQ(mTransitions, QList<bool>({true}));
    EXPECT_TRUE(IsShown(F::POPUP_RECALLING));
    const std::vector<sReceived> sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_RECALL}));
    EXPECT_EQ(NameOf(sent[0]), "Gig");
    // Both flag bytes are 0 for a plain recall: no consent to a legacy show, and nothing left out.
    EXPECT_EQ(sent[0].mPayload[sShowKey::LEGACY_OFFSET], 0);
    EXPECT_EQ(sent[0].mPayload[sShowKey::PARTIAL_OFFSET], 0);

    Post(SFM::P_RESTORE_PROGRESS, {128});
    // A result of 0 is success. The progress report before it does not end the recall; this does.
    RecallFinished(0);
    EXPECT_FALSE(IsShown(F::POPUP_RECALLING));
    EXPECT_TRUE(IsShown(F::POPUP_RECALLED));
    EXPECT_EQ(mTransitions, QList<bool>({true, false}));

    // A second completion, for a recall made elsewhere, shows nothing new.
    Answer(F::POPUP_RECALLED, MESSAGE_RESULT_POSITIVE);
    // Closed explicitly, so that if the popup is displayed after the second completion, it must
    // have been opened again.
    mForm->Popup(F::POPUP_RECALLED)->Close();
    RecallFinished(0);
    EXPECT_FALSE(IsShown(F::POPUP_RECALLED));
}

TEST_F(cShowManagerFormTest, WithSurfaceOnlyRecallAllowedTheChoiceGoesWithTheRecallAndSurvivesTheLegacyQuestion)
{
    AddShow("Old", SHOW_LOCATION_USB);
    MakeForm();
    cSwitchWidget *allow = mForm->PartialRecallSwitch();
    ASSERT_NE(allow, nullptr);
    EXPECT_EQ(allow->GetState(), 0);
    // The click goes through the real switch to the client. The components form checked below
    // appears because that flag is set.
    QTest::mouseClick(allow, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    ASSERT_TRUE(mClient->IsPartialRecallEnabled()) << "the switch sets the client's flag";

    Select(F::SIDE_USB, "Old");
    Press("USBRecallButton");
    cPopupMessage *confirm = mForm->RecallConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(PopupButtons(confirm), QStringList({"VodAzuv + Surface", "Surface Only", "Cancel"}));
    // The title is left out of this comparison; the remaining texts differ from the plain form in
    // saying "current" rather than "all current".
    EXPECT_EQ(PopupTexts(confirm).mid(1),
              QStringList({"\"Old\"", "This will overwrite current settings.", "Please choose components to Recall."}));
    // The custom result is the "Surface Only" button, and it sets the partial byte to 1 in the
    // request below.
    Answer(confirm, MESSAGE_RESULT_CUSTOM);
    std::vector<sReceived> sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_RECALL}));
    EXPECT_EQ(sent[0].mPayload[sShowKey::LEGACY_OFFSET], 0);
    EXPECT_EQ(sent[0].mPayload[sShowKey::PARTIAL_OFFSET], 1);

    // The manager asks for consent instead of starting, so the progress closes and the screen is
    // freed while the question stands.
    Reply(SFM::M_RECALL_REPLY, SFM::RECALL_REQUEST_LEGACY_NEEDED);
    EXPECT_FALSE(IsShown(F::POPUP_RECALLING));
    EXPECT_TRUE(IsShown(F::POPUP_LEGACY));
    EXPECT_EQ(mTransitions, QList<bool>({true, false}));
    Answer(F::POPUP_LEGACY, MESSAGE_RESULT_POSITIVE);
    // Sent returns what arrived since the last call; otherwise the first recall would be listed
    // here too. The legacy byte has gone from 0 to 1 while the partial byte stays 1.
    sent = Sent();
    ASSERT_EQ(Methods(sent), std::vector<UWORD>({SFM::M_RECALL}));
    EXPECT_EQ(sent[0].mPayload[sShowKey::LEGACY_OFFSET], 1);
    EXPECT_EQ(sent[0].mPayload[sShowKey::PARTIAL_OFFSET], 1) << "the earlier surface-only choice";

    // Cancel on the components form changes nothing.
    Press("USBRecallButton");
    Answer(mForm->RecallConfirmation(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(cShowManagerFormTest, EachRefusedRecallClosesTheProgressShowsItsPopupAndFreesTheScreen)
{
    AddShow("Gig", SHOW_LOCATION_USER);
    MakeForm();
    // Each row pairs the manager's answer to a recall request with the popup the page must show
    // for it.
    const std::pair<SFM::eShowRecallRequestResult, F::ePopup> rows[] = {
        {SFM::RECALL_REQUEST_NOT_EXTRACTED, F::POPUP_EXTRACT_FAILED},
        {SFM::RECALL_REQUEST_NO_VERSION, F::POPUP_CORRUPT},
        {SFM::RECALL_REQUEST_VERSION_OUT_OF_RANGE, F::POPUP_BAD_VERSION},
        {SFM::RECALL_REQUEST_NO_SUCH_SHOW, F::POPUP_NOT_FOUND},
        {SFM::RECALL_REQUEST_LEGACY_NEEDED, F::POPUP_LEGACY},
        {SFM::RECALL_REQUEST_PENDING, F::POPUP_RECALL_PENDING},
    };
    // Selected once for all the rounds, so a refused recall must leave the selection alone or the
    // next press would do nothing.
    Select(F::SIDE_SBC, "Gig");
    for (const auto &row : rows)
    {
        SCOPED_TRACE(int(row.first));
        // Cleared so that each round is compared with its own hold and release, not with those of
        // earlier rounds.
        mTransitions.clear();
        Press("SBCRecallButton");
        Answer(mForm->RecallConfirmation(), MESSAGE_RESULT_POSITIVE);
        ASSERT_TRUE(IsShown(F::POPUP_RECALLING));
        Reply(SFM::M_RECALL_REPLY, row.first);
        EXPECT_FALSE(IsShown(F::POPUP_RECALLING));
        EXPECT_TRUE(IsShown(row.second));
        EXPECT_EQ(mTransitions, QList<bool>({true, false}));
        // Each popup is closed before the next round. The legacy question is closed without an
        // answer, so no second recall goes out.
        mForm->Popup(row.second)->Close();
    }
    // A failed completion says so.
    Press("SBCRecallButton");
    Answer(mForm->RecallConfirmation(), MESSAGE_RESULT_POSITIVE);
    // Any failure here is a completion result other than 0, in this case 1, and it arrives after
    // the recall was requested rather than as a refusal.
    RecallFinished(1);
    EXPECT_TRUE(IsShown(F::POPUP_RECALL_ERROR));
    EXPECT_FALSE(IsShown(F::POPUP_RECALLED));
}

TEST_F(cShowManagerFormTest, ARecallConfirmedWhileTheSystemIsBusyGoesOutOnceWhenItIsNoLonger)
{
    tNetObjectPtr<cSystemBusyStatusClient> busy;
    {
        cSyscallPollLocker lock;
        busy = MakeNetObject<cSystemBusyStatusClient>(nullptr);
    }
    // Installed before the page is made and before the system is marked busy, so the page consults
    // this client when the recall is confirmed.
    cUIManagerHolder::Instance()->SetSystemBusyStatusClient(busy.get());
    AddShow("Gig", SHOW_LOCATION_USER);
    MakeForm();
    busy->PrivateSetSystemBusy(true, true);
    ASSERT_TRUE(busy->IsSystemBusy());
    Select(F::SIDE_SBC, "Gig");
    // Pressed twice and answered once: the repeated press must not lead to a second recall when
    // the wait ends.
    Press("SBCRecallButton");
    Press("SBCRecallButton");
    Answer(mForm->RecallConfirmation(), MESSAGE_RESULT_POSITIVE);
    // The screen is held as soon as the user confirms, although the request itself still has to
    // wait.
    EXPECT_EQ(mTransitions, QList<bool>({true}));
    EXPECT_TRUE(Sent().empty()) << "nothing while busy";
    busy->PrivateSetSystemBusy(false, true);
    Settle();
    EXPECT_EQ(Methods(Sent()), std::vector<UWORD>({SFM::M_RECALL}));
    EXPECT_TRUE(busy->IsSystemBusy()) << "the recall marks the system busy";
    // The system becomes free a second time. Had the page kept waiting after the first recall,
    // another would go out now.
    busy->PrivateSetSystemBusy(false, true);
    Settle();
    EXPECT_TRUE(Sent().empty()) << "exactly once";
    // The page is dropped and the holder's pointer cleared before the client is destroyed, so
    // neither refers to it afterwards.
    DropForm();
    cUIManagerHolder::Instance()->SetSystemBusyStatusClient(nullptr);
    // Declared last in the test, so the lock is held while the client is destroyed.
    cSyscallPollLocker lock;
    busy.reset();
}

TEST_F(cShowManagerFormTest, TwoRecallPressesLeaveOneConfirmation)
{
    AddShow("Gig", SHOW_LOCATION_USER);
    MakeForm();
    Select(F::SIDE_SBC, "Gig");
    Press("SBCRecallButton");
    QPointer<cPopupMessage> first = mForm->RecallConfirmation();
    Press("SBCRecallButton");
    Settle();
    // The replaced popup is removed by a deferred delete, which has to be delivered before the
    // pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(mForm->RecallConfirmation(), nullptr);
    int confirmations = 0;
    // The page hands out just its current confirmation, so all widgets of the application are
    // searched to catch one that was left behind.
    for (const QWidget *widget : QApplication::allWidgets())
        confirmations += widget->objectName() == QLatin1String("PerformRecallShowMessage") ? 1 : 0;
    EXPECT_EQ(confirmations, 1);
}

TEST_F(cShowManagerFormTest, TheRecallOptionsMenuHasItsSizeNamesHelpAndPermissionAtBothScales)
{
    for (double s : {1.0, 1.25})
    {
        SCOPED_TRACE(s);
        SetScale(s);
        MakeForm();
        cFormContextMenu *menu = mForm->OptionsMenu();
        ASSERT_NE(menu, nullptr);
        // The page must offer this very menu as its context menu, not a second one like it.
        EXPECT_EQ(mForm->GetContextMenu(), menu);
        EXPECT_EQ(menu->objectName(), "ShowRecallOptionsSetup") << "named after \"Show Recall Options\"";
        EXPECT_EQ(menu->GetMenuPanel()->GetTitle(), "Show Manager Options");
        EXPECT_EQ(menu->GetHelpTag(), "ShowRecallSetup");
        EXPECT_TRUE(menu->IsPermissionGuarded());
        EXPECT_EQ(menu->GetMenuPanel()->size(),
                  QSize(int(std::lround(280 * s)), int(std::lround(220 * s))));
        // At 1.25 the switch is 68.75 by 37.5 before rounding, which gives 69 by 38.
        EXPECT_EQ(mForm->PartialRecallSwitch()->size(), QSize(int(std::lround(55 * s)), int(std::lround(30 * s))));
        EXPECT_EQ(mForm->PartialRecallSwitch()->GetStyle(), "LATCHING_GREY_GREEN");
        DropForm();
    }
}
} // namespace ShowManagerFormFixture
