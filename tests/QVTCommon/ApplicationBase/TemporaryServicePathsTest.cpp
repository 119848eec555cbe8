// The tests' own data folder: while it lives every absolute service path
// lies under it with the installed layout kept, relative paths (on the USB
// drive) are untouched, a file written there never reaches the installed
// folder, and the installed paths come back when it goes.
#include "Support/TemporaryServicePaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace TemporaryServicePathsTestDetail
{
using namespace TemporaryServicePathsDetail;

// Checks the redirection of the process-wide service paths against a made-up installation. This
// function gives each field its own absolute path, so that two mixed-up fields would show, then
// makes two relative and one empty to cover the paths that must not move. The fixture puts this
// set in place before each test; a temporary folder is then laid over it, and the paths in force
// are compared field by field.
sServicePaths Installed()
{
    sServicePaths paths;
    int n = 0;
    for (tPathField field : AllPathFields())
        paths.*field = QStringLiteral("/installed/home/field%1/").arg(n++);
    paths.mUSBShowDirectory = QStringLiteral("Norvik-Kalix/Shows/");
    paths.mEventLogFileName = QStringLiteral("EventLog.txt");
    paths.mSquishDirectory.clear();
    return paths;
}

// The paths are shared by the whole process, so the real ones are saved and put back even when an
// assertion ends a test early.
class cTemporaryServicePathsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mSaved = GetServicePaths();
        SetServicePaths(Installed());
    }
    void TearDown() override { SetServicePaths(mSaved); }

    sServicePaths mSaved;
};

TEST_F(cTemporaryServicePathsTest, EveryAbsolutePathMovesUnderTheFolderAndOnlyThose)
{
    const sServicePaths installed = Installed();
    cTemporaryServicePaths folder;
    ASSERT_TRUE(folder.IsValid());
    const sServicePaths now = GetServicePaths();
    for (tPathField field : AllPathFields())
    {
        const QString &before = installed.*field;
        const QString &after = now.*field;
        // An absolute path is appended whole to the folder: /installed/home/field3/ becomes the
        // folder followed by /installed/home/field3/. The empty path has no leading slash and so
        // must stay empty.
        if (before.startsWith('/'))
            EXPECT_EQ(after, folder.Folder() + before) << before.toStdString();
        else
            EXPECT_EQ(after, before);
    }
    EXPECT_EQ(now.mUSBShowDirectory, QStringLiteral("Norvik-Kalix/Shows/"));
    EXPECT_EQ(now.mEventLogFileName, QStringLiteral("EventLog.txt"));
    EXPECT_TRUE(now.mSquishDirectory.isEmpty());
    EXPECT_EQ(folder.Installed().mDataDirectory, installed.mDataDirectory);
}

TEST_F(cTemporaryServicePathsTest, TheInstalledPathsComeBackAndTheFolderGoes)
{
    QString written;
    {
        cTemporaryServicePaths folder;
        ASSERT_TRUE(folder.IsValid());
        written = folder.Folder() + QStringLiteral("/marker");
        // Declared after the folder, the file is closed before the folder is removed. Its presence
        // means that a folder with contents has to go too.
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(QFileInfo::exists(written));
    const sServicePaths now = GetServicePaths();
    const sServicePaths installed = Installed();
    for (tPathField field : AllPathFields())
        EXPECT_EQ(now.*field, installed.*field);
}

TEST_F(cTemporaryServicePathsTest, NestedFoldersRestoreInTurn)
{
    cTemporaryServicePaths outer;
    ASSERT_TRUE(outer.IsValid());
    const QString outerData = GetServicePaths().mDataDirectory;
    {
        cTemporaryServicePaths inner;
        ASSERT_TRUE(inner.IsValid());
        // The inner folder takes the paths in force, not the installed ones, so its prefix comes
        // before the outer folder's.
        EXPECT_EQ(GetServicePaths().mDataDirectory, inner.Folder() + outerData);
    }
    EXPECT_EQ(GetServicePaths().mDataDirectory, outerData);
}
} // namespace TemporaryServicePathsTestDetail
