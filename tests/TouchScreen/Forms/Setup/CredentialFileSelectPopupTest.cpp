// The credential file popup offscreen on a folder tree made in a temporary
// folder: what it lists for each suffix, walking in and out, the root it
// never leaves (a neighbour folder whose name starts with the root's, a
// link out of it), applying a file, and its geometry at two scales.
#include "TouchScreen/Forms/Setup/CredentialFileSelectPopup.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace CredentialFileSelectPopupTestDetail
{
// An ASSERT leaves only the function it stands in, which is why this returns void and why callers
// wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. The file is closed when it goes out of
// scope.
void MakeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// Both popups share one host form and one folder tree and differ only in their suffix. The test
// parameter is the screen scale, which goes to the model before any widget is made.
class CredentialFileSelectPopupTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        // A fatal failure in SetUp() keeps the test body from running, so no test works on a
        // folder that could not be made.
        ASSERT_TRUE(mDir.isValid());
        // <tmp>/drive: a.pem b.PEM c.key sub/ sub/d.pem; <tmp>/drive2/e.pem
        // beside it, whose path starts with the drive's.
        QDir top(mDir.path());
        ASSERT_TRUE(top.mkpath(QStringLiteral("drive/sub")));
        ASSERT_TRUE(top.mkpath(QStringLiteral("drive2")));
        for (const char *name : {"drive/a.pem", "drive/b.PEM", "drive/c.key", "drive/sub/d.pem", "drive2/e.pem"})
            ASSERT_NO_FATAL_FAILURE(MakeFile(top.filePath(QString::fromLatin1(name))));
        // Kept without a final separator; a test that wants one adds it itself.
        mRoot = top.filePath(QStringLiteral("drive"));
        auto *host = new cFormBase(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), host, QSize(800, 600));
        mPem = new cCredentialFileSelectPopup(QStringLiteral("pem"), *host, host);
        mKey = new cCredentialFileSelectPopup(QStringLiteral("key"), *host, host);
    }
    void TearDown() override
    {
        // The holder goes before the model, the reverse of SetUp(), so the widgets are taken down
        // while the model they were built on still exists.
        mHolder.reset();
        mModel.reset();
    }
    // Names come back in the order shown, so comparing the result checks the sorting as well as
    // the contents.
    static QStringList Listed(const cCredentialFileSelectPopup &popup)
    {
        QStringList names;
        cQVTListboxWidget *list = popup.GetFileSystemList();
        for (int i = 0; i < list->Count(); ++i)
            names << list->GetItemDescriptionAtIndex(i);
        return names;
    }
    static void Select(cCredentialFileSelectPopup &popup, const QString &name)
    {
        // indexOf() gives -1 for a name that is not listed, and the assertion stops here before
        // that could be used as an index.
        const int index = Listed(popup).indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        popup.GetFileSystemList()->SetIndex(index, true);
    }
    // A press reaches only an enabled button.
    static bool Press(cSwitchWidget *button)
    {
        // Emitting the signal would run the connected slots even for a disabled button, so the
        // enabled state has to be tested by hand. The result tells the caller whether the press
        // went through.
        if (!button->isEnabled())
            return false;
        emit button->Released();
        return true;
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    // Removes the whole tree when the fixture is destroyed, which happens after TearDown() has
    // taken down the holder.
    QTemporaryDir mDir;
    QString mRoot;
    std::unique_ptr<cFormHolder> mHolder;
    cCredentialFileSelectPopup *mPem = nullptr;
    cCredentialFileSelectPopup *mKey = nullptr;
};
} // namespace CredentialFileSelectPopupTestDetail

namespace
{
using namespace CredentialFileSelectPopupTestDetail;

TEST_P(CredentialFileSelectPopupTest, WidgetsSitWhereTheLayoutPutsThemScaled)
{
    const auto scaled = [](int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); };
    EXPECT_EQ(mPem->objectName(), QStringLiteral("cCredentialFileSelectPopup"));
    EXPECT_EQ(mPem->GetPanel()->objectName(), QStringLiteral("Panel"));
    EXPECT_EQ(mPem->GetPanel()->geometry(), scaled(0, 0, 439, 479));
    EXPECT_EQ(mPem->GetPanel()->GetTitle(), QStringLiteral("Select Credential File"));
    // The title height is 40 at scale 1.0 and 60 at 1.5.
    EXPECT_EQ(mPem->GetPanel()->GetTitleHeight(), int(40 * GetParam()));
    EXPECT_EQ(mPem->GetFileSystemList()->objectName(), QStringLiteral("FileSystemList"));
    EXPECT_EQ(mPem->GetFileSystemList()->geometry(), scaled(10, 50, 420, 370));
    struct sButton
    {
        cSwitchWidget *mButton;
        const char *mName;
        const char *mLabel;
        QRect mRect;
        bool mEnabled;
    };
    // The buttons are 100 wide and start 110 apart, at 5, 115, 225 and 335, so the last ends at
    // 435 inside the 439 wide panel. The enabled states are those before the first Display(): with
    // no folder shown there is no parent to go to and no file to apply.
    for (const sButton &b : {sButton{mPem->GetUpDirectoryButton(), "UpDirectoryButton", "Parent Directory",
                                     scaled(5, 430, 100, 40), false},
                             sButton{mPem->GetSelectDirectoryButton(), "Select Directory", "Select Directory",
                                     scaled(115, 430, 100, 40), true},
                             sButton{mPem->GetCancelButton(), "CredentialFileSelectCancelButton", "Cancel",
                                     scaled(225, 430, 100, 40), true},
                             sButton{mPem->GetApplyButton(), "CredentialFileSelectApplyButton", "Apply",
                                     scaled(335, 430, 100, 40), false}})
    {
        SCOPED_TRACE(b.mLabel);
        EXPECT_EQ(b.mButton->objectName(), QString::fromLatin1(b.mName));
        EXPECT_EQ(b.mButton->GetLabelText(), QString::fromLatin1(b.mLabel));
        EXPECT_EQ(b.mButton->geometry(), b.mRect);
        EXPECT_EQ(b.mButton->isEnabled(), b.mEnabled);
    }
    // A form adds to its holder's layers only while it is shown.
    mHolder->show();
    mHolder->AboutToShowForm();
    // The first argument is the folder to start in and the second the root that bounds the walk;
    // here they are the same.
    mPem->Display(mRoot, mRoot);
    EXPECT_TRUE(mPem->IsDisplaying());
    EXPECT_TRUE(mPem->isVisible());
    EXPECT_EQ(mPem->geometry(), scaled(175, 60, 440, 480));
    mPem->Close();
    EXPECT_FALSE(mPem->isVisible());
}

TEST_P(CredentialFileSelectPopupTest, EachPopupListsFoldersFirstThenOnlyFilesOfItsOwnSuffix)
{
    mPem->Display(mRoot, mRoot);
    mKey->Display(mRoot, mRoot);
    // b.PEM is in the folder too but is not listed, so the suffix is matched with its case.
    EXPECT_EQ(Listed(*mPem), (QStringList{"sub", "a.pem"}));
    EXPECT_EQ(Listed(*mKey), (QStringList{"sub", "c.key"}));
    EXPECT_FALSE(mPem->GetUpDirectoryButton()->isEnabled()) << "at the root";
    EXPECT_FALSE(mPem->GetApplyButton()->isEnabled());
}

TEST_P(CredentialFileSelectPopupTest, SelectDirectoryWalksInAndParentDirectoryBackOutToTheRoot)
{
    // The two arguments name the same folder but differ as text. A plain comparison of the strings
    // would not see that the walk starts at its root and would leave Parent Directory enabled.
    mPem->Display(mRoot, mRoot + QLatin1Char('/'));
    EXPECT_FALSE(mPem->GetUpDirectoryButton()->isEnabled()) << "a final separator of the root is ignored";
    ASSERT_NO_FATAL_FAILURE(Select(*mPem, QStringLiteral("sub")));
    // A folder can be entered but not applied, so selecting one leaves Apply off.
    EXPECT_FALSE(mPem->GetApplyButton()->isEnabled());
    ASSERT_TRUE(Press(mPem->GetSelectDirectoryButton()));
    EXPECT_EQ(Listed(*mPem), QStringList{"d.pem"});
    EXPECT_TRUE(mPem->GetUpDirectoryButton()->isEnabled());
    // The sub-folder holds a single file and nothing in it has been selected, so there is no
    // folder to walk into.
    EXPECT_FALSE(mPem->GetSelectDirectoryButton()->isEnabled());
    ASSERT_TRUE(Press(mPem->GetUpDirectoryButton()));
    EXPECT_EQ(Listed(*mPem), (QStringList{"sub", "a.pem"}));
    EXPECT_FALSE(mPem->GetUpDirectoryButton()->isEnabled()) << "back at the root";
    EXPECT_FALSE(Press(mPem->GetUpDirectoryButton()));
}

TEST_P(CredentialFileSelectPopupTest, NoPathOffTheRootIsListed)
{
    // Going up from a sub-folder shown with the root one level down: the
    // parent is outside and the listing stays.
    const QString sub = QDir(mRoot).filePath(QStringLiteral("sub"));
    struct sCase
    {
        const char *mName;
        QString mStart;
        QString mRoot;
    };
    // The neighbour's path holds the root's as its start; the link inside
    // the root leads to the neighbour.
    ASSERT_TRUE(QFile::link(mDir.filePath(QStringLiteral("drive2")), QDir(mRoot).filePath(QStringLiteral("out"))));
    // Each start lies outside the root in its own way. "drive2" begins with the text "drive", so
    // whole folder names must be compared; the link lies inside the root by its path and leaves it
    // by its target; and "drive/sub/../../drive2" climbs two levels and comes down in the
    // neighbour. The last start is inside the root but does not exist.
    for (const sCase &c : {sCase{"neighbour folder", mDir.filePath(QStringLiteral("drive2")), mRoot},
                           sCase{"through a link", QDir(mRoot).filePath(QStringLiteral("out")), mRoot},
                           sCase{"dot-dot", mRoot + QStringLiteral("/sub/../../drive2"), mRoot},
                           sCase{"start folder missing", QDir(mRoot).filePath(QStringLiteral("none")), mRoot}})
    {
        SCOPED_TRACE(c.mName);
        mPem->Display(c.mStart, c.mRoot);
        EXPECT_EQ(Listed(*mPem), QStringList());
        EXPECT_FALSE(mPem->GetUpDirectoryButton()->isEnabled());
        mPem->Close();
    }
    mPem->Display(sub, sub);
    EXPECT_EQ(Listed(*mPem), QStringList{"d.pem"});
    // The handler is called directly because the button is disabled at the root and Press() would
    // refuse it. The handler has to keep to the root by itself.
    mPem->UpdateForUpDirectoryLevelPressed();
    EXPECT_EQ(Listed(*mPem), QStringList{"d.pem"}) << "the parent is outside the root: the listing stays";
    // Compared as QDir objects, so a different spelling of the same folder does not fail the test.
    EXPECT_EQ(QDir(mPem->GetDisplayedDirectory()), QDir(sub));
}

TEST_P(CredentialFileSelectPopupTest, ApplyReportsTheChosenFileThenTheFolderShown)
{
    QSignalSpy selected(mPem, &cCredentialFileSelectPopup::FileSelected);
    QSignalSpy closed(mPem, &cCredentialFileSelectPopup::PopupClosed);
    QStringList order;
    // Each spy records only its own signal and cannot tell which came first, so both signals also
    // write to one shared list.
    QObject::connect(mPem, &cCredentialFileSelectPopup::FileSelected, [&order] { order << "selected"; });
    QObject::connect(mPem, &cCredentialFileSelectPopup::PopupClosed, [&order] { order << "closed"; });
    mPem->Display(mRoot, mRoot);
    ASSERT_NO_FATAL_FAILURE(Select(*mPem, QStringLiteral("a.pem")));
    EXPECT_FALSE(mPem->GetSelectDirectoryButton()->isEnabled()) << "no folder chosen yet";
    ASSERT_TRUE(Press(mPem->GetApplyButton()));
    ASSERT_EQ(selected.count(), 1);
    // The signal carries the absolute path of the file and not just the name shown in the list.
    EXPECT_EQ(selected.at(0).at(0).toString(), QDir(mRoot).absoluteFilePath(QStringLiteral("a.pem")));
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toString(), QDir(mRoot).absolutePath());
    EXPECT_EQ(order, (QStringList{"selected", "closed"}));
    EXPECT_FALSE(mPem->IsDisplaying());
    // Closing also empties the list, so no row of this visit is left behind.
    EXPECT_EQ(mPem->GetFileSystemList()->Count(), 0);
}

TEST_P(CredentialFileSelectPopupTest, ApplyWithoutASelectionAndCancelOnlyClose)
{
    QSignalSpy selected(mPem, &cCredentialFileSelectPopup::FileSelected);
    QSignalSpy closed(mPem, &cCredentialFileSelectPopup::PopupClosed);
    mPem->Display(mRoot, mRoot);
    // Apply is disabled while nothing is selected, so the slot is called directly. It then closes
    // the popup without reporting a file.
    mPem->ApplyPressed();
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(closed.count(), 1);
    mPem->Display(mRoot, mRoot);
    ASSERT_NO_FATAL_FAILURE(Select(*mPem, QStringLiteral("a.pem")));
    ASSERT_TRUE(Press(mPem->GetCancelButton()));
    EXPECT_EQ(selected.count(), 0);
    // The spies run through both halves of the test, so 2 is one closing by Apply and one by
    // Cancel. The file count stays 0 although a.pem was selected before Cancel.
    EXPECT_EQ(closed.count(), 2);
    EXPECT_FALSE(mPem->IsDisplaying());
}

TEST_P(CredentialFileSelectPopupTest, APressOutsideClosesAndOneInsideDoesNot)
{
    const double f = GetParam();
    mPem->Display(mRoot, mRoot);
    // The popup covers 175 to 615 across and 60 to 540 down before scaling, so (200, 100) is
    // inside and (20, 20) outside. At 1.5 the inner point becomes (300, 150), still past the
    // corner near (262, 90). The inner press comes first because the outer one ends the display.
    mPem->ExternalCloseRequest(QPoint(int(200 * f), int(100 * f)));
    EXPECT_TRUE(mPem->IsDisplaying());
    mPem->ExternalCloseRequest(QPoint(int(20 * f), int(20 * f)));
    EXPECT_FALSE(mPem->IsDisplaying());
}

INSTANTIATE_TEST_SUITE_P(Scales, CredentialFileSelectPopupTest, testing::Values(1.0, 1.5));
} // namespace
