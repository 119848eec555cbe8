// The cue list editor's three stored-cue-list popups (load, manage, update)
// rendered offscreen on a form holder, over the real scene client linked to
// the surface's real scene manager intermediate on a running core, whose
// "name.cue" files live in a temporary scenes folder: the shape they share,
// the list that follows the surface's names, and what Load, Delete and
// Update leave in the folder and bring back through the client.
#include "TouchScreen/Forms/Scenes/LoadPlaylistForm.h"
#include "TouchScreen/Forms/Scenes/ManagePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/UpdatePlaylistForm.h"

#include "CueListSurfaceRig.h"

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlaylistFilePopupsTestDetail
{
QStringList Rows(const cListboxWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->Count(); ++i)
        rows.append(list->GetItemDescriptionAtIndex(i));
    return rows;
}

class PlaylistFilePopupsTest : public cCueListSurfaceFixture
{
protected:
    tStoredLists StoredLists() const override
    {
        return {{QStringLiteral("Act 1"), {3, 4}}, {QStringLiteral("Encore"), {7}}};
    }

    void SetUp() override
    {
        cCueListSurfaceFixture::SetUp();
        if (HasFatalFailure())
            return;
        mHost = new cFormBase(FormTestControlData(), nullptr);
        mHost->setObjectName(QStringLiteral("ScenePlaylistForm"));
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost, QSize(1024, 768));
        mHolder->AboutToShowForm();
        mHolder->show();
        mLoad = new cLoadPlaylistForm(mHost);
        mManage = new cManagePlaylistForm(mHost);
        mUpdate = new cUpdatePlaylistForm(mHost);
    }
    void TearDown() override
    {
        mHolder.reset();
        cCueListSurfaceFixture::TearDown();
    }

    // The editor's list sent to the surface, as its "Cuelist.dat".
    bool SendCurrentList(const std::vector<UWORD> &scenes)
    {
        UWORD list[500];
        std::fill(list, list + 500, UWORD(0xFFFF));
        std::copy(scenes.begin(), scenes.end(), list);
        mSceneClient->SetCuelist(list);
        return Until([&] { return ClientCueList() == scenes; });
    }

    // A tap on a row, as a user gives it.
    static void TapRow(cListboxWidget *list, int row)
    {
        const int height = list->GetItemHeight();
        const QPoint at(list->width() / 3, row * height + height / 2 - list->GetPixelsOffset());
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    static void Press(cSwitchWidget *button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    QWidget *Blocker(const cPlaylistFilePopup *popup) const
    {
        return mHolder->findChild<QWidget *>(QStringLiteral("BlockingLayerWidget for ") + popup->objectName());
    }
    std::vector<cPlaylistFilePopup *> Popups() const { return {mLoad, mManage, mUpdate}; }

    cFormBase *mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cLoadPlaylistForm *mLoad = nullptr;
    cManagePlaylistForm *mManage = nullptr;
    cUpdatePlaylistForm *mUpdate = nullptr;
};

// The same popups with no cue list stored on the surface.
class PlaylistFilePopupsWithoutStoredListsTest : public PlaylistFilePopupsTest
{
protected:
    tStoredLists StoredLists() const override { return {}; }
};

struct sShape
{
    const char *mCase;
    cPlaylistFilePopup *mPopup;
    const char *mObjectName;
    const char *mTitle;
    const char *mActionName;
    const char *mActionText;
    const char *mDismissName;
    const char *mDismissText;
    const char *mWrapperName;
};
} // namespace PlaylistFilePopupsTestDetail

using namespace PlaylistFilePopupsTestDetail;

TEST_F(PlaylistFilePopupsTest, EachPopupShowsItsTitleListAndButtonsCentredInTheFormArea)
{
    const std::vector<sShape> shapes = {
        {"load", mLoad, "LoadPlaylistForm", "Load Cue Lists",
         "OkButton", "Load", "CancelButton", "Cancel", "Pr Scenes Play List Load List"},
        {"manage", mManage, "ManagePlaylistForm",
         "Manage Cue Lists", "DeleteButton", "Delete", "CloseButton", "Close",
         "Pr Scenes Play List Delete List"},
        {"update", mUpdate, "UpdatePlaylistForm",
         "Update Cue List", "UpdateButton", "Update", "CancelButton", "Cancel",
         "Pr Scenes Play List Update List"},
    };
    for (const sShape &shape : shapes)
    {
        SCOPED_TRACE(shape.mCase);
        cPlaylistFilePopup *popup = shape.mPopup;
        EXPECT_EQ(popup->objectName(), shape.mObjectName);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(popup->Panel()->GetTitle(), shape.mTitle);
        EXPECT_EQ(popup->Panel()->GetTitleHeight(), 36);
        // The list box goes by its driver's name.
        EXPECT_EQ(popup->Listbox()->objectName(), shape.mWrapperName);
        EXPECT_EQ(popup->ActionButton()->objectName(), shape.mActionName);
        EXPECT_EQ(popup->ActionButton()->GetLabelText(), shape.mActionText);
        EXPECT_EQ(popup->DismissButton()->objectName(), shape.mDismissName);
        EXPECT_EQ(popup->DismissButton()->GetLabelText(), shape.mDismissText);
        ASSERT_NE(popup->DriverWrapper()->GetAudioObject(), nullptr);
        EXPECT_STREQ(popup->DriverWrapper()->GetAudioObject()->GetName(), shape.mWrapperName);
        // The stored lists in the surface's order, none chosen yet.
        EXPECT_EQ(Rows(popup->Listbox()), (QStringList{"Act 1", "Encore"}));
        EXPECT_FALSE(popup->ActionButton()->isEnabled());

        popup->Display();
        QCoreApplication::processEvents();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->geometry(), QRect(205, 127, 380, 347));
        EXPECT_EQ(popup->ShownRect(), QRect(205, 127, 380, 347));
        // The list below the title bar, the action left of the dismiss
        // button on the row under it, each button at least 100 x 30.
        const QRect list = popup->Listbox()->geometry();
        const QRect action = popup->ActionButton()->geometry();
        const QRect dismiss = popup->DismissButton()->geometry();
        EXPECT_GE(list.top(), 50);
        EXPECT_GT(list.height(), 150);
        EXPECT_GT(action.top(), list.bottom());
        EXPECT_LT(action.right(), dismiss.left());
        EXPECT_EQ(action.top(), dismiss.top());
        for (const QRect &button : {action, dismiss})
        {
            EXPECT_GE(button.width(), 100);
            EXPECT_GE(button.height(), 30);
            EXPECT_TRUE(popup->rect().contains(button)) << button.x() << "," << button.y();
        }

        TapRow(popup->Listbox(), 1);
        EXPECT_EQ(popup->Listbox()->GetSelectedIndex(), 1);
        EXPECT_TRUE(popup->ActionButton()->isEnabled());

        // A touch on the popup itself or a point inside it keeps it open;
        // one on the backdrop outside closes it.
        QTest::mouseClick(popup->Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 20));
        popup->ExternalCloseRequest(popup->geometry().center());
        QCoreApplication::processEvents();
        EXPECT_TRUE(popup->IsDisplaying());
        EXPECT_TRUE(popup->isVisible());
        QWidget *backdrop = Blocker(popup);
        ASSERT_NE(backdrop, nullptr);
        // The press closes it and takes the backdrop away: no release follows.
        QTest::mousePress(backdrop, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCoreApplication::processEvents();
        EXPECT_FALSE(popup->IsDisplaying());
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(mHost->LocalLayeredWidgets().isEmpty());
    }
}

TEST_F(PlaylistFilePopupsTest, TheDismissButtonClosesEachPopupWithoutSendingAnything)
{
    for (cPlaylistFilePopup *popup : Popups())
    {
        SCOPED_TRACE(popup->objectName().toStdString());
        popup->Display();
        TapRow(popup->Listbox(), 0);
        Press(popup->DismissButton());
        EXPECT_FALSE(popup->IsDisplaying());
        EXPECT_FALSE(popup->isVisible());
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(mSceneClient->GetCueFileNames(), (QStringList{"Act 1", "Encore"}));
    EXPECT_EQ(mSceneClient->GetLoadedCuelistName(), "");
    EXPECT_EQ(Stored("Act 1"), (std::vector<UWORD>{3, 4}));
}

TEST_F(PlaylistFilePopupsTest, AtAnotherScalingThePopupGrowsAndStaysCentred)
{
    cScreenScaling::SetScalingFactor(1.25);
    auto *scaled = new cLoadPlaylistForm(mHost);
    EXPECT_EQ(scaled->size(), QSize(475, 434));
    EXPECT_EQ(scaled->Panel()->GetTitleHeight(), 45);
    EXPECT_GE(scaled->ActionButton()->width(), 125);
    scaled->Display();
    // 1.25 x 395 - 237 and 1.25 x 300 - 217, cut to whole pixels.
    EXPECT_EQ(scaled->ShownRect(), QRect(256, 158, 475, 434));
    scaled->Close();
    delete scaled;
}

TEST_F(PlaylistFilePopupsWithoutStoredListsTest, WithNoStoredCueListsEachListIsEmptyAndItsActionDisabled)
{
    for (cPlaylistFilePopup *popup : Popups())
    {
        SCOPED_TRACE(popup->objectName().toStdString());
        popup->Display();
        EXPECT_EQ(popup->Listbox()->Count(), 0);
        EXPECT_FALSE(popup->ActionButton()->isEnabled());
        // A press that reaches the slot anyway sends nothing.
        QMetaObject::invokeMethod(popup->ActionButton(), "Released");
        popup->Close();
    }
    mUpdate->UpdateButtonPressed();
    EXPECT_EQ(mUpdate->Confirmation(), nullptr);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(QDir(ScenesFolder()).entryList({"*.cue"}, QDir::Files).isEmpty());
}

TEST_F(PlaylistFilePopupsTest, NamesAddedOrRemovedOnTheSurfaceRebuildEveryListOpenOrHidden)
{
    mLoad->Display();
    TapRow(mLoad->CuelistsListbox(), 0);
    ASSERT_TRUE(mLoad->OkButton()->isEnabled());

    // Another screen saves the current list under a new name.
    ASSERT_TRUE(SendCurrentList({1, 2}));
    mSceneClient->SaveCuelist(QStringLiteral("Bridge"));
    ASSERT_TRUE(Until([&] { return mLoad->CuelistsListbox()->Count() == 3; }));
    for (cPlaylistFilePopup *popup : Popups())
        EXPECT_EQ(Rows(popup->Listbox()), (QStringList{"Act 1", "Encore", "Bridge"})) << popup->objectName().toStdString();
    EXPECT_TRUE(QFile::exists(CuePath("Bridge")));
    // The rebuilt list has no chosen row, and the action follows.
    EXPECT_EQ(mLoad->CuelistsListbox()->GetSelectedIndex(), -1);
    EXPECT_FALSE(mLoad->OkButton()->isEnabled());
    TapRow(mLoad->CuelistsListbox(), 2);
    EXPECT_TRUE(mLoad->OkButton()->isEnabled());

    mSceneClient->DeleteCuelist(QStringLiteral("Act 1"));
    ASSERT_TRUE(Until([&] { return mLoad->CuelistsListbox()->Count() == 2; }));
    for (cPlaylistFilePopup *popup : Popups())
        EXPECT_EQ(Rows(popup->Listbox()), (QStringList{"Encore", "Bridge"})) << popup->objectName().toStdString();
    EXPECT_FALSE(mLoad->OkButton()->isEnabled());
    EXPECT_TRUE(mLoad->IsDisplaying());
}

TEST_F(PlaylistFilePopupsTest, LoadOpensTheChosenListOnTheSurfaceAndCloses)
{
    ASSERT_TRUE(SendCurrentList({9}));
    mLoad->Display();
    TapRow(mLoad->CuelistsListbox(), 0);
    Press(mLoad->OkButton());
    EXPECT_FALSE(mLoad->IsDisplaying());
    EXPECT_FALSE(mLoad->isVisible());
    ASSERT_TRUE(Until([&] { return mSceneClient->GetLoadedCuelistName() == "Act 1"; }));
    ASSERT_TRUE(Until([&] { return ClientCueList() == std::vector<UWORD>{3, 4}; }));
    EXPECT_FALSE(mSceneClient->GetLoadedCuelistDirty());
    // Loading copies; the stored list stays as it was.
    EXPECT_EQ(Stored("Act 1"), (std::vector<UWORD>{3, 4}));
}

TEST_F(PlaylistFilePopupsTest, DeleteRemovesTheStoredListAndStaysOpenForTheNext)
{
    mManage->Display();
    TapRow(mManage->PlaylistList(), 1);
    Press(mManage->DeleteButton());
    EXPECT_TRUE(mManage->IsDisplaying());
    ASSERT_TRUE(Until([&] { return Rows(mManage->PlaylistList()) == QStringList{"Act 1"}; }));
    EXPECT_FALSE(QFile::exists(CuePath("Encore")));
    EXPECT_TRUE(QFile::exists(CuePath("Act 1")));
    EXPECT_FALSE(mManage->DeleteButton()->isEnabled());

    TapRow(mManage->PlaylistList(), 0);
    Press(mManage->DeleteButton());
    ASSERT_TRUE(Until([&] { return mManage->PlaylistList()->Count() == 0; }));
    EXPECT_FALSE(QFile::exists(CuePath("Act 1")));
    EXPECT_TRUE(mManage->IsDisplaying());
    EXPECT_TRUE(mSceneClient->GetCueFileNames().isEmpty());
    EXPECT_FALSE(mManage->DeleteButton()->isEnabled());
}

TEST_F(PlaylistFilePopupsTest, UpdateOpensOnTheLoadedListOrOnNone)
{
    struct sCase
    {
        const char *mCase;
        std::function<void()> mLoaded;
        int mSelected;
    };
    const std::vector<sCase> cases = {
        {"nothing loaded", [] {}, -1},
        {"the second list loaded",
         [&] {
             mSceneClient->OpenCuelist(QStringLiteral("Encore"));
             ASSERT_TRUE(Until([&] { return mSceneClient->GetLoadedCuelistName() == "Encore"; }));
         },
         1},
        // The surface's name arriving as the client hears it.
        {"a name that differs in case", [&] { mSceneClient->CueFileNameLoaded(QStringLiteral("encore")); }, -1},
        {"a name not stored", [&] { mSceneClient->CueFileNameLoaded(QStringLiteral("Finale")); }, -1},
        {"the first list loaded",
         [&] {
             mSceneClient->OpenCuelist(QStringLiteral("Act 1"));
             ASSERT_TRUE(Until([&] { return mSceneClient->GetLoadedCuelistName() == "Act 1"; }));
         },
         0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_NO_FATAL_FAILURE(c.mLoaded());
        // A row chosen last time must not stay chosen.
        mUpdate->CuelistsListbox()->SetSelectedIndex(c.mSelected == 0 ? 1 : 0);
        mUpdate->Display();
        EXPECT_EQ(mUpdate->CuelistsListbox()->GetSelectedIndex(), c.mSelected);
        EXPECT_EQ(mUpdate->UpdateButton()->isEnabled(), c.mSelected >= 0);
        mUpdate->Close();
    }
}

TEST_F(PlaylistFilePopupsTest, UpdateAsksFirstAndOnlyYesOverwritesTheChosenList)
{
    mSceneClient->OpenCuelist(QStringLiteral("Act 1"));
    ASSERT_TRUE(Until([&] { return mSceneClient->GetLoadedCuelistName() == "Act 1"; }));
    ASSERT_TRUE(SendCurrentList({10, 11, 12}));
    ASSERT_TRUE(Until([&] { return mSceneClient->GetLoadedCuelistDirty(); }));

    mUpdate->Display();
    ASSERT_EQ(mUpdate->CuelistsListbox()->GetSelectedIndex(), 0);
    Press(mUpdate->UpdateButton());
    QPointer<cPopupMessage> first = mUpdate->Confirmation();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->IsDisplaying());
    EXPECT_EQ(first->findChild<cTextDisplay *>("Title Label")->GetText(), "Update?");
    EXPECT_EQ(first->findChild<cTextDisplay *>("Message Label Line 1")->GetText(), "Update cue list 'Act 1'.");
    EXPECT_EQ(first->findChild<cTextDisplay *>("Message Label Line 2")->GetText(), "Continue?");

    Press(first->findChild<cSwitchWidget *>("No Button"));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mUpdate->IsDisplaying());
    EXPECT_EQ(Stored("Act 1"), (std::vector<UWORD>{3, 4}));
    EXPECT_TRUE(mSceneClient->GetLoadedCuelistDirty());

    // A second question replaces the first.
    Press(mUpdate->UpdateButton());
    EXPECT_TRUE(first.isNull());
    cPopupMessage *second = mUpdate->Confirmation();
    ASSERT_NE(second, nullptr);
    // An answer from another popup is not this question's.
    auto *stranger = new cPopupMessage(mHost, "Other", "Other", BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true,
                                       nullptr, false);
    mUpdate->PopupResult(stranger, MESSAGE_RESULT_POSITIVE);
    delete stranger;
    EXPECT_TRUE(mUpdate->IsDisplaying());

    Press(second->findChild<cSwitchWidget *>("Yes Button"));
    EXPECT_FALSE(mUpdate->IsDisplaying());
    ASSERT_TRUE(Until([&] { return Stored("Act 1") == std::vector<UWORD>{10, 11, 12}; }));
    ASSERT_TRUE(Until([&] { return !mSceneClient->GetLoadedCuelistDirty(); }));
    EXPECT_EQ(mSceneClient->GetLoadedCuelistName(), "Act 1");
    EXPECT_EQ(Stored("Encore"), (std::vector<UWORD>{7}));
    EXPECT_EQ(mSceneClient->GetCueFileNames(), (QStringList{"Act 1", "Encore"}));
}

TEST_F(PlaylistFilePopupsTest, AYesAfterTheChosenRowMovedOverwritesNothing)
{
    ASSERT_TRUE(SendCurrentList({20}));
    mUpdate->Display();
    TapRow(mUpdate->CuelistsListbox(), 0);
    Press(mUpdate->UpdateButton());
    cPopupMessage *question = mUpdate->Confirmation();
    ASSERT_NE(question, nullptr);
    // The surface's rotary moves the selection under the open question.
    mUpdate->CuelistsListbox()->SetSelectedIndex(1);
    Press(question->findChild<cSwitchWidget *>("Yes Button"));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("Act 1"), (std::vector<UWORD>{3, 4}));
    EXPECT_EQ(Stored("Encore"), (std::vector<UWORD>{7}));
    EXPECT_TRUE(mUpdate->IsDisplaying());

    // A list rebuilt under the question leaves nothing chosen either.
    Press(mUpdate->UpdateButton());
    question = mUpdate->Confirmation();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(QFile::copy(CuePath("Encore"), CuePath("Spare")));
    mSceneClient->DeleteCuelist(QStringLiteral("Spare"));
    ASSERT_TRUE(Until([&] { return mUpdate->CuelistsListbox()->GetSelectedIndex() == -1; }));
    Press(question->findChild<cSwitchWidget *>("Yes Button"));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("Encore"), (std::vector<UWORD>{7}));
    EXPECT_TRUE(mUpdate->IsDisplaying());
}
