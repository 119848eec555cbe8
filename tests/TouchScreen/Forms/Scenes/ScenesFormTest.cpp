// The scene manager page rendered offscreen over a scene client that is
// linked to nothing and filled through its setters: the rows it lists, what
// an index report shows, the empty cue-list view, the name that does not
// fit, and the commands that need a selected row.
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "../FormTestControlData.h"
#include "SceneClientReports.h"

#include "Constants/PopupButtons.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneHeaderStates.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SceneStoreCPRHighlightWidget.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Home/CornerForms.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ScenesFormTest
{
class ScenesFormTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
        mClient->SetSceneName(11, QStringLiteral("Intro"));
        // The rows read names through the holder's client.
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        mPreferences = Make<cPreferencesManagerClient>("");
        mPreferences->SetSceneAutoIncrement(1);
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(mPreferences);
        mForm = std::make_unique<cScenesForm>(FormTestControlData(), mClient.get(), nullptr);
        mForm->show();
        Settle();
    }
    void TearDown() override
    {
        mForm.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(nullptr);
        mClient.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Switches and panels drop the member prefix from their object names.
    template <class tWidget> tWidget *Child(const char *name) const
    {
        // Not every widget class here answers qobject_cast.
        return dynamic_cast<tWidget *>(mForm->findChild<QWidget *>(QString::fromLatin1(name)));
    }
    QString Name() const { return Child<QLineEdit>("mNameEdit")->text(); }
    void Press(const char *button) const
    {
        cSwitchWidget *widget = Child<cSwitchWidget>(button);
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }

    // The list's row at a position, painted into a 300 by 40 image on black.
    QImage PaintRow(int position) const
    {
        QImage image(300, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        auto *row = dynamic_cast<cSceneListWidgetPainter *>(mForm->SceneList()->GetItemAtIndex(position));
        if (row == nullptr)
            return QImage();
        QPainter painter(&image);
        QRect rect(0, 0, 300, 40);
        row->CustomPaint(painter, rect);
        return image;
    }
    // The cue list as the surface's intermediate reports it.
    void SetCueList(const std::vector<UWORD> &scenes) const
    {
        SceneClientReports::ReportCueList(*mClient, scenes);
        Settle();
    }

    // The page made again on a screen whose scene list asks for the
    // surface's encoder, which mEncoder hands out.
    void MakeConnectablePage()
    {
        mForm = std::make_unique<cScenesForm>(cControlData(&mConnectable), mClient.get(), nullptr);
        mForm->show();
        Settle();
    }

    double mFactor = 1.0;
    cExternalControllerManagerBase mEncoder;
    cControlData::cControlDataInternal mConnectable{&mEncoder, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT,
                                                    TOUCHSCREEN_PROCESSING, nullptr};
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cScenesForm> mForm;
    cPreferencesManagerClient *mPreferences = nullptr;
};

TEST_F(ScenesFormTest, ThePageListsTheFiveHundredScenesAndAnIndexReportShowsTheCurrentOne)
{
    EXPECT_EQ(mForm->objectName(), "ScenesForm");
    EXPECT_EQ(mForm->GetHelpName(), "SceneManager");
    cScenesListboxWidget *list = mForm->SceneList();
    ASSERT_EQ(list->Count(), 500);
    EXPECT_EQ(list->GetItemDescriptionAtIndex(0), "1)  ");
    EXPECT_EQ(list->GetItemDescriptionAtIndex(11), "12)  Intro");
    EXPECT_EQ(list->GetItemDescriptionAtIndex(499), "500)  ");

    mClient->SetSceneIndexes(11, 11);
    Settle();
    EXPECT_EQ(list->GetSelectedIndex(), 11);
    EXPECT_EQ(list->GetGoIndex(), 11);
    EXPECT_EQ(Name(), "Intro");
    EXPECT_EQ(mForm->SelectedScene(), 11);
    EXPECT_EQ(Child<cSwitchWidget>("LockButton")->GetLabelText(), "Lock");

    // A report past the last scene leaves the shown scene as it was.
    mClient->SetSceneIndexes(600, 600);
    Settle();
    EXPECT_EQ(Name(), "Intro");

    const QString shot = QDir::temp().filePath(QStringLiteral("ScenesFormTest.png"));
    mForm->grab().save(shot);
}

TEST_F(ScenesFormTest, AnEmptyCueListViewSaysSoAndDisablesEverySceneCommand)
{
    mClient->SetSceneIndexes(11, 11);
    Settle();
    ASSERT_EQ(Name(), "Intro");
    Press("CurrentPlaylistButton");
    EXPECT_EQ(mForm->SceneList()->Count(), 0);
    EXPECT_TRUE(Child<QWidget>("mEmptySceneListInfo")->isVisible());
    EXPECT_FALSE(mForm->ButtonsEnabled());
    for (const char *name : {"RecallButton", "UndoRecallButton", "StoreButton", "DeleteButton", "CopyButton",
                             "PasteButton", "LockButton"})
        EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Child<QPlainTextEdit>("mDescriptionEdit")->toPlainText(), "");
    // The name and description fields follow the lock and the permission
    // alone: they stay enabled, cleared, and a tap on them opens nothing
    // while the list is empty.
    for (const char *name : {"mNameEdit", "mDescriptionEdit"})
        EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
    QLineEdit *field = Child<QLineEdit>("mNameEdit");
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(Child<QPlainTextEdit>("mDescriptionEdit")->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    Settle();
    EXPECT_FALSE(mForm->Keyboard()->IsOpen());

    Press("AllScenesButton");
    EXPECT_EQ(mForm->SceneList()->Count(), 500);
    EXPECT_FALSE(Child<QWidget>("mEmptySceneListInfo")->isVisible());
    EXPECT_TRUE(Child<QWidget>("StoreButton")->isEnabled());
}

TEST_F(ScenesFormTest, WithoutASelectedRowTheCommandsOpenNothing)
{
    mForm->SceneList()->SetNoSelectedItem();
    for (const char *name : {"StoreButton", "DeleteButton", "PasteButton", "LockButton", "CopyButton"})
    {
        Press(name);
        EXPECT_EQ(mForm->OpenConfirmation(), nullptr) << name;
    }
    EXPECT_EQ(mForm->SelectedScene(), cScenesForm::NO_SELECTED_SCENE);
}

TEST_F(ScenesFormTest, DeleteAlwaysAsksAndNoClosesTheQuestion)
{
    mClient->SetSceneIndexes(11, 11);
    Settle();
    Press("DeleteButton");
    cPopupMessage *question = mForm->OpenConfirmation();
    ASSERT_NE(question, nullptr);
    mForm->PopupResult(question, eMessageResult(BUTTON_NO.mResult));
    Settle();
    EXPECT_EQ(mForm->OpenConfirmation(), nullptr);
}

TEST_F(ScenesFormTest, ANameWiderThanItsFieldEndsInDotsAndFits)
{
    const QString name = QString(60, QLatin1Char('W'));
    mClient->SetSceneName(3, name);
    mClient->SetSceneIndexes(3, 3);
    Settle();
    QLineEdit *field = Child<QLineEdit>("mNameEdit");
    const QString shown = field->text();
    if (QFontMetrics(field->font()).horizontalAdvance(name) <= field->width() - 8)
        GTEST_SKIP() << "the name fits this font";
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_LT(shown.size(), name.size() + 3);
    EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(shown), field->width() - 8);
}
TEST_F(ScenesFormTest, ATapOnTheNameOrDescriptionOpensTheKeyboardAndAnotherCurrentSceneClosesItUnsaved)
{
    mClient->SetSceneIndexes(11, 11);
    Settle();
    cKeyboardForm *keyboard = mForm->Keyboard();
    QTest::mouseClick(Child<QLineEdit>("mNameEdit"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(mForm->EditMode(), 1);
    EXPECT_FALSE(keyboard->IsMultiLine());
    EXPECT_EQ(keyboard->GetMaxLength(), 20);
    EXPECT_EQ(keyboard->GetText(), "Intro");

    keyboard->SetText(QStringLiteral("Verse"));
    mClient->SetSceneIndexes(12, 12);
    Settle();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(mForm->EditMode(), 0);
    EXPECT_EQ(Name(), "");

    QTest::mouseClick(Child<QPlainTextEdit>("mDescriptionEdit")->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    Settle();
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(mForm->EditMode(), 2);
    EXPECT_TRUE(keyboard->IsMultiLine());
    EXPECT_EQ(keyboard->GetMaxLength(), 300);
    EXPECT_EQ(keyboard->mMaxLines, 6);
    mForm->KeyboardResult(keyboard, eMessageResult(BUTTON_CANCEL.mResult));
    EXPECT_FALSE(keyboard->IsOpen());
}
TEST_F(ScenesFormTest, EmbeddedRecallOpensItsPopupForTheSelectedSceneAndATouchOutsideClosesIt)
{
    MakeConnectablePage();
    mClient->SetSceneIndexes(11, 11);
    Settle();
    cScenesListboxWidget *list = mForm->SceneList();
    ASSERT_TRUE(list->IsConnectable());
    mForm->AboutToShowForm();
    ASSERT_EQ(mEncoder.GetCurrentWidget(), list) << "the page without an overlay takes the encoder";
    cEmbeddedPatchRecallForm *popup = mForm->EmbeddedRecallPopup();
    EXPECT_EQ(popup->objectName(), "cEmbeddedPatchRecallForm - ScenesForm");
    EXPECT_FALSE(popup->IsDisplaying());
    Press("EmbeddedPatchRecallButton");
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(mForm->EmbeddedRecallOpen());
    EXPECT_EQ(popup->GetStoreSceneNumber(), 11);
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"EmbeddedPatchRecall"});
    // Centred in the 790 x 600 form area.
    EXPECT_EQ(popup->geometry().left() + popup->width() / 2, 395);
    EXPECT_EQ(popup->geometry().top() + popup->height() / 2, 300);
    EXPECT_EQ(mEncoder.GetCurrentWidget(), nullptr) << "the popup lets go of the encoder";

    QSignalSpy connections(list, &cUserControl::ConnectionRequested);
    popup->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_FALSE(mForm->EmbeddedRecallOpen());
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"SceneManagerOnly"});
    // Closing leaves the list detached until another step of the page
    // connects it.
    EXPECT_EQ(connections.count(), 0);
    EXPECT_NE(mEncoder.GetCurrentWidget(), list);
}
// Locking the start-up scene needs "VodAzuv Startup Scene". Without it the
// page says so, and the message's OK ends as every answer does: the shown
// list takes back the encoder that the message's blocking layer took.
TEST_F(ScenesFormTest, TheStartupScenesRefusedLockIsExplainedAndItsOKGivesTheListTheEncoderBack)
{
    std::unique_ptr<cPermissionProfiles> users;
    {
        cSyscallPollLocker lock;
        users = std::make_unique<cPermissionProfiles>();
    }
    users->Refuse({PERMISSION_51_STARTUP_SCENE});
    MakeConnectablePage();
    mClient->SetPowerUpSceneIndex(11);
    mClient->SetSceneIndexes(11, 11);
    Settle();
    mForm->AboutToShowForm();
    cScenesListboxWidget *list = mForm->SceneList();
    ASSERT_EQ(mEncoder.GetCurrentWidget(), list);

    Press("LockButton");
    QPointer<cPopupMessage> message = mForm->findChild<cPopupMessage *>(QStringLiteral("User PermissionsPopup"));
    ASSERT_FALSE(message.isNull());
    EXPECT_EQ(mForm->OpenConfirmation(), nullptr);
    EXPECT_EQ(Child<cSwitchWidget>("LockButton")->GetLabelText(), "Lock") << "nothing toggled";
    // As the message's blocking layer does on a screen.
    mEncoder.DisconnectCurrentWidget();
    QSignalSpy connections(list, &cUserControl::ConnectionRequested);
    message->ReportPositiveAction();
    Settle();
    EXPECT_EQ(connections.count(), 1);
    EXPECT_EQ(mEncoder.GetCurrentWidget(), list);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(message.isNull()) << "the message is not kept past its answer";

    // Any other scene locks at once.
    mClient->SetSceneIndexes(12, 12);
    Settle();
    Press("LockButton");
    EXPECT_EQ(Child<cSwitchWidget>("LockButton")->GetLabelText(), "Unlock");
    EXPECT_EQ(mForm->findChild<cPopupMessage *>(QStringLiteral("User PermissionsPopup")), nullptr);
}
// The unified screen shows the scenes on the page itself, so the corner's
// own scene indication is held back exactly while the page shows there.
TEST_F(ScenesFormTest, OnTheUnifiedScreenThePageQuietsTheCornersSceneIndicationWhileItShows)
{
    static cControlData::cControlDataInternal unified{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    const cControlData control(&unified);
    cNorthWestCornerForm corner(control, nullptr);
    cUIManagerHolder::Instance()->SetNorthWestCornerForm(&corner);
    {
        cScenesForm page(control, mClient.get(), nullptr);
        page.AboutToShowForm();
        EXPECT_TRUE(corner.mSuppressSceneIndication);
        page.AboutToHideForm();
        EXPECT_FALSE(corner.mSuppressSceneIndication);

        // Another kind of screen leaves the corner alone.
        mForm->AboutToShowForm();
        EXPECT_FALSE(corner.mSuppressSceneIndication);
    }
    cUIManagerHolder::Instance()->SetNorthWestCornerForm(nullptr);
}
// Each switch of the options menu mirrors its preference both ways: it
// starts from the client, follows a change made elsewhere, and a touch sets
// the preference.
TEST_F(ScenesFormTest, TheOptionSwitchesMirrorTheScenePreferences)
{
    struct sRow
    {
        const char *mSwitch;
        UWORD mPreference;
        void (cPreferencesManagerClient::*mElsewhere)(unsigned char);
    };
    using P = cPreferencesManagerClient;
    const sRow rows[] = {
        {"SceneOverwriteConfirmationSwitch", PREF_SCENE_STORE_CONFIRMATION, &P::SetSceneStoreConifmration},
        {"SceneRecallConfirmationSwitch", PREF_SCENE_RECALL_CONFIRMATION, &P::SetSceneRecallConifmration},
        {"DisplayLastRecalledSwitch", PREF_SCENE_DISPLAY_LAST_RECALLED, &P::SetSceneDisplayLastRecalled},
        {"DisableSurfaceControlsSwitch", PREF_SCENE_DISABLE_SURFACE_CONTROLS, &P::SetSceneDisableSurfaceControls},
        {"AutoStoreSwitch", PREF_SCENE_AUTO_UPDATE, &P::SetSceneAutoUpdate},
        {"TrackEmbeddedSwitch", PREF_SCENE_MOVE_CURRENT_WITH_EMBEDDED, &P::SetSceneMoveCurrentWithEmbedded},
        {"AutoIncrementSwitch", PREF_SCENE_AUTO_INCREMENT, &P::SetSceneAutoIncrement},
        {"GoOnTouchSwitch", PREF_SCENE_GO_ON_TOUCH, &P::SetSceneGoOnTouch},
    };
    ASSERT_NE(mForm->OptionsMenu(), nullptr);
    ASSERT_EQ(mForm->OptionSwitches().size(), 8);
    for (const sRow &row : rows)
    {
        cSwitchWidget *button = nullptr;
        for (cSwitchWidget *candidate : mForm->OptionSwitches())
            if (candidate->objectName() == QLatin1String(row.mSwitch))
                button = candidate;
        ASSERT_NE(button, nullptr) << row.mSwitch;
        const bool before = mPreferences->GetBoolPreference(row.mPreference);
        EXPECT_EQ(button->GetState(), before ? 1 : 0) << row.mSwitch;

        (mPreferences->*row.mElsewhere)(before ? 0 : 1);
        Settle();
        EXPECT_EQ(button->GetState(), before ? 0 : 1) << row.mSwitch;

        button->SetState(before ? 1 : 0);
        emit button->StateChangedSignal(before ? 1 : 0);
        Settle();
        EXPECT_EQ(mPreferences->GetBoolPreference(row.mPreference), before) << row.mSwitch;
    }
}

// With the recall confirmation on, Go asks first and names the scene.
TEST_F(ScenesFormTest, GoAsksFirstWhileTheRecallConfirmationIsOn)
{
    mClient->SetSceneIndexes(11, 11);
    Settle();
    Press("RecallButton");
    EXPECT_EQ(mForm->OpenConfirmation(), nullptr);
    mPreferences->SetSceneRecallConifmration(1);
    Press("RecallButton");
    cPopupMessage *question = mForm->OpenConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->objectName(), "Recall Scene?Popup");
    mForm->PopupResult(question, eMessageResult(BUTTON_NO.mResult));
    EXPECT_EQ(mForm->OpenConfirmation(), nullptr);
}
// The selector's first item is "No Scene"; item i + 1 is scene i.
TEST_F(ScenesFormTest, TheStartupSceneSelectorMapsItsItemsToScenesBothWays)
{
    cSceneListSelectionWidget *select = mForm->StartupSceneSelector();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->Count(), 501);
    EXPECT_EQ(select->CurrentIndex(), 0);

    QSignalSpy sent(mForm.get(), &cScenesForm::PowerUpSceneChanged);

    const std::pair<int, UWORD> choices[] = {{1, 0}, {0, 0xFFFF}, {500, 499}};
    for (const auto &choice : choices)
    {
        // As a touch in its list or an external controller chooses.
        select->GetUserControl()->SetSelectedIndex(choice.first);
        Settle();
        ASSERT_FALSE(sent.isEmpty()) << choice.first;
        EXPECT_EQ(sent.takeLast().at(0).value<UWORD>(), choice.second) << choice.first;
    }

    const std::pair<UWORD, int> reports[] = {{4, 5}, {0xFFFF, 0}, {600, 0}};
    for (const auto &report : reports)
    {
        mForm->SetPowerUpScene(report.first);
        EXPECT_EQ(select->CurrentIndex(), report.second) << report.first;
    }
}
// Scene Edit covers the editing controls, Scene Store the Store button and
// Scene Recall Go and Undo Go; Custom MIDI and the view buttons have none.
TEST_F(ScenesFormTest, EachSceneControlIsCoveredByItsPermission)
{
    const std::pair<const char *, bool> rows[] = {
        {"mNameEdit", true},     {"mDescriptionEdit", true}, {"DeleteButton", true},
        {"CopyButton", true},    {"PasteButton", true},      {"EmbeddedPatchRecallButton", true},
        {"Pr Scene Cross Fade TextField", true},    {"LockButton", true},       {"StoreButton", true},
        {"RecallButton", true},  {"UndoRecallButton", true}, {"AllScenesButton", false},
        {"CurrentPlaylistButton", false},
    };
    for (const auto &row : rows)
    {
        QWidget *control = Child<QWidget>(row.first);
        ASSERT_NE(control, nullptr) << row.first;
        int covers = 0;
        for (cPermissionBlockingWidget *cover : mForm->PermissionCovers())
            covers += cover->GetTarget() == control ? 1 : 0;
        EXPECT_EQ(covers, row.second ? 1 : 0) << row.first;
    }
    // Nobody is logged in here: nothing is blocked.
    for (cPermissionBlockingWidget *cover : mForm->PermissionCovers())
        EXPECT_FALSE(cover->IsBlocking());
}
// A scene the role may not use is dimmed in the list of all scenes; in the
// cue list, which the surface already limits to the role, it is not.
TEST_F(ScenesFormTest, OnlyTheAllScenesRowsOfAForbiddenSceneAreDimmed)
{
    cSceneHeaderStates::sSceneState state;
    state.mExistsWithData = true;
    mClient->GetMixRackSceneData().SetSceneState(7, state);
    mClient->SetAllowedScenes({3});
    SetCueList({7});
    // The stored-data tick at the row's right-hand end.
    auto tickBrightness = [](const QImage &image) {
        int brightest = 0;
        for (int x = 240; x < 300; ++x)
            for (int y = 8; y < 32; ++y)
                brightest = std::max(brightest, qGray(image.pixel(x, y)));
        return brightest;
    };
    const int dimmed = tickBrightness(PaintRow(7));
    mClient->ClearSceneRestrictions();
    const int plain = tickBrightness(PaintRow(7));
    ASSERT_GT(plain, dimmed) << "the forbidden scene's row is not dimmed";

    mClient->SetAllowedScenes({3});
    Press("CurrentPlaylistButton");
    ASSERT_EQ(mForm->SceneList()->Count(), 1);
    EXPECT_EQ(tickBrightness(PaintRow(0)), plain) << "the cue row is dimmed";
}

// Showing the page again while the copy filter form is open over it leaves
// the external controller with the form's list, not the hidden scene list.
TEST_F(ScenesFormTest, ShowingThePageUnderAnOpenCopyFilterFormLeavesTheControllerWithTheForm)
{
    MakeConnectablePage();
    mClient->SetSceneIndexes(3, 3);
    Settle();
    cScenesListboxWidget *list = mForm->SceneList();
    ASSERT_TRUE(list->IsConnectable());
    QSignalSpy connections(list, &cUserControl::ConnectionRequested);
    mForm->AboutToShowForm();
    ASSERT_EQ(connections.count(), 1) << "the page without an overlay takes the controller";

    Press("CopyFilterButton");
    ASSERT_TRUE(mForm->CopyFilterOpen());
    connections.clear();
    mForm->AboutToHideForm();
    mForm->AboutToShowForm();
    EXPECT_EQ(connections.count(), 0);
}

// Both text fields carry the "EDIT" mark at their right-hand ends, and a
// long name is cut to end in "..." left of the name's mark.
TEST_F(ScenesFormTest, TheTextFieldsCarryEditMarksAndALongNameStopsLeftOfIt)
{
    const std::pair<const char *, const char *> marks[] = {{"NameEditIcon", "mNameEdit"},
                                                           {"DescriptionEditIcon", "mDescriptionEdit"}};
    for (const auto &mark : marks)
    {
        auto *icon = Child<cImageWidget>(mark.first);
        QWidget *field = Child<QWidget>(mark.second);
        ASSERT_NE(icon, nullptr) << mark.first;
        ASSERT_NE(field, nullptr) << mark.second;
        EXPECT_EQ(icon->GetIconName(), "EDIT");
        EXPECT_TRUE(icon->isVisible());
        EXPECT_TRUE(field->geometry().contains(icon->geometry())) << mark.first;
        EXPECT_GT(icon->geometry().center().x(), field->geometry().center().x()) << mark.first;
        EXPECT_TRUE(icon->testAttribute(Qt::WA_TransparentForMouseEvents)) << "a tap on the mark is the field's";
    }

    auto *icon = Child<cImageWidget>("NameEditIcon");
    QLineEdit *field = Child<QLineEdit>("mNameEdit");
    const QFontMetrics metrics(field->font());
    QString name;
    while (metrics.horizontalAdvance(name) <= field->width())
        name += QLatin1Char('W');
    mClient->SetSceneName(3, name);
    mClient->SetSceneIndexes(3, 3);
    Settle();
    const QString shown = field->text();
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), icon->x() - field->x() - 8);
}

// A recall's crossfade runs across its row of the list as a bar.
TEST_F(ScenesFormTest, ARowShowsTheRunningCrossfadeOfItsScene)
{
    cSceneHeaderStates::sSceneState state;
    state.mCrossFadeTime = 512;
    mClient->GetMixRackSceneData().SetSceneState(3, state);
    mClient->SetCrossFadeTimes(3, 100, 50);
    const QImage image = PaintRow(3);
    ASSERT_FALSE(image.isNull());
    auto barAt = [&](int x) {
        const QColor pixel = image.pixelColor(x, 6);
        return pixel.green() > 100 && pixel.red() < 100;
    };
    EXPECT_TRUE(barAt(100)) << "no crossfade bar half way through";
    EXPECT_FALSE(barAt(200));
}

// The options menu's eight preference switches need "Scene Edit", its
// start-up scene selector "VodAzuv Startup Scene".
TEST_F(ScenesFormTest, TheOptionsMenuIsCoveredByItsPermissions)
{
    std::vector<std::pair<QWidget *, eUserPermissions>> rows;
    ASSERT_EQ(mForm->OptionSwitches().size(), 8);
    for (cSwitchWidget *option : mForm->OptionSwitches())
        rows.emplace_back(option, PERMISSION_33_SCENE_EDIT);
    ASSERT_NE(mForm->StartupSceneSelector(), nullptr);
    rows.emplace_back(mForm->StartupSceneSelector(), PERMISSION_51_STARTUP_SCENE);
    for (const auto &row : rows)
    {
        std::vector<eUserPermissions> covers;
        for (cPermissionBlockingWidget *cover : mForm->PermissionCovers())
            if (cover->GetTarget() == row.first)
                covers.push_back(cover->GetPermission());
        EXPECT_EQ(covers, std::vector<eUserPermissions>{row.second}) << row.first->objectName().toStdString();
    }
}

// The undo-store highlight sits on the Store button and offers the undo
// only between a store and its undo or a delete.
TEST_F(ScenesFormTest, TheStoreHighlightFollowsStoresUndosAndDeletes)
{
    cSceneStoreCPRHighlightWidget *highlight = mForm->StoreHighlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->objectName(), "UndoStoreSceneCPRWidget");
    EXPECT_EQ(highlight->GetTarget(), CPR_TARGET_SCENE_STORE_UNDO);
    EXPECT_EQ(highlight->GetIconSize(), QSize(120, 20));
    EXPECT_EQ(highlight->GetText(), QString());
    EXPECT_EQ(highlight->geometry(), Child<QWidget>("StoreButton")->geometry());
    EXPECT_EQ(highlight->GetRoundedCornerFlags(), 15) << "all four corners curved, as the button's";
    EXPECT_FALSE(highlight->IsSceneStored());
    mClient->SceneStored(4);
    Settle();
    EXPECT_TRUE(highlight->IsSceneStored());
    mClient->SceneUndoStoreStarted(4);
    Settle();
    EXPECT_FALSE(highlight->IsSceneStored());
    mClient->SceneStored(4);
    mClient->SceneDeleted(4);
    Settle();
    EXPECT_FALSE(highlight->IsSceneStored());
}
} // namespace ScenesFormTest
