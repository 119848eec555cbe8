/*
 * Runs the external screen object against two small settings files in a temporary directory, one
 * for the viewport offset and one for the application type. The object reads both files when it is
 * made and answers a two-byte message on 0x1000 by writing them and telling its listeners. The
 * tests change the files or post messages, drain the queue, then compare file contents, getters,
 * traces and what a mirror listener received. Messages carry the offset as an index (0, 1, 2),
 * while the file holds 0, 1024 or 2048.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TestFiles.h"

#include "Surface/Core/SurfaceServices/ExternalScreenNetObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace
{
// A file that can't be opened gives a marker text instead of an empty array, so a missing file and
// an empty one are told apart in a failed comparison.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ExternalScreen : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    // The paths are set but the data folder is not created, so a test starts without either
    // settings file.
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mFiles.mViewportPath = mDir.filePath("data/VGAPosition");
        mFiles.mAppTypePath = mDir.filePath("data/ExternalAppSetting.dat");
        mFiles.mConnectedMarker = mDir.filePath("vga_connected");
    }

    // The mirror is linked without a sync, so its record starts empty and holds just the changes
    // made afterwards. Each call replaces mMirror.
    cExternalScreenNetObject *MakeScreen()
    {
        cExternalScreenNetObject *screen = Make<cExternalScreenNetObject>(mFiles);
        mMirror = Make<cListener>("External Screen Mirror", 1);
        Post(0, screen->GetHandle(), mMirror->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, mMirror->GetHandle(), 0x1000, 0x1000));
        Drain();
        return screen;
    }

    // Creates the parent folder first, since a test may write before any screen object has done
    // so. Truncating keeps a shorter value from leaving old digits behind, and the file is closed
    // on return, so the object then reads the full content.
    void Write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir mDir;
    cExternalScreenNetObject::sFiles mFiles;
    cListener *mMirror = nullptr;
};

TEST_F(ExternalScreen, MissingFilesAreCreatedWithZeroAndANewListenerGetsBothValues)
{
    cExternalScreenNetObject *screen = MakeScreen();
    EXPECT_STREQ(screen->GetName(), SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME);
    EXPECT_EQ(screen->GetNumberOfParameters(), 1);
    EXPECT_EQ(ReadAll(mFiles.mViewportPath), "0");
    EXPECT_EQ(ReadAll(mFiles.mAppTypePath), "0");

    // The files are changed behind the first object's back, so the values can reach a listener
    // only through the second object, which reads them when it is made.
    Write(mFiles.mViewportPath, "2048");
    Write(mFiles.mAppTypePath, "6");
    cExternalScreenNetObject *again;
    {
        // This destroys the first screen and its mirror; screen must not be used after it, and
        // MakeScreen sets mMirror anew.
        mObjects.clear();
        again = MakeScreen();
    }
    cListener *late = Make<cListener>("Late Screen Mirror", 1);
    Post(0, again->GetHandle(), late->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, late->GetHandle(), 0x1000, 0x1000, 0, 1));
    Drain();
    ASSERT_EQ(late->Received().size(), 1u);
    // The sync sends one byte for each value: 2048 in the file becomes index 2, and type 6 goes
    // out as it is.
    EXPECT_EQ(late->Received()[0].mPayload, (std::vector<UBYTE>{2, 6}));
}

TEST_F(ExternalScreen, FileContentsAreCheckedWhenRead)
{
    // Each row gives the text of both files, the values expected from them and the trace. Types 11
    // and -1 lie just outside the range 0 to 10. Text that is not a number is traced for the
    // offset but falls back silently to the default for the type.
    const struct
    {
        QByteArray mViewport;
        QByteArray mAppType;
        eViewPortOffset mOffset;
        eExternalAppType mType;
        const char *mTrace; // null: no trace
    } cases[] = {
        {"1024", "10", VIEWPORT_OFFSET_RIGHT_SCREEN, EXTERNAL_APP_RTA_2, nullptr},
        {"512", "0", VIEWPORT_OFFSET_TOUCH_SCREEN, EXTERNAL_APP_METERING, "Unknown viewport x-offset 512"},
        {"left", "0", VIEWPORT_OFFSET_TOUCH_SCREEN, EXTERNAL_APP_METERING, "Unable to read viewport offset"},
        {"0", "11", VIEWPORT_OFFSET_TOUCH_SCREEN, EXTERNAL_APP_METERING, "Unknown external app type"},
        {"0", "-1", VIEWPORT_OFFSET_TOUCH_SCREEN, EXTERNAL_APP_METERING, "Unknown external app type"},
        {"2048", "RTA", VIEWPORT_OFFSET_OTHER, EXTERNAL_APP_METERING, nullptr},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mViewport.toStdString() + " / " + c.mAppType.toStdString());
        Write(mFiles.mViewportPath, c.mViewport);
        Write(mFiles.mAppTypePath, c.mAppType);
        testing::internal::CaptureStdout();
        // A new object is made in each pass because the files are read during creation, which is
        // also why the capture encloses just this line.
        const tNetObjectPtr<cExternalScreenNetObject> screen = MakeNetObject<cExternalScreenNetObject>(mFiles);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(screen->GetViewportOffset(), c.mOffset);
        EXPECT_EQ(screen->GetExternalAppType(), c.mType);
        if (c.mTrace != nullptr)
            EXPECT_NE(out.find(c.mTrace), std::string::npos) << out;
        else
            EXPECT_EQ(CountTraceLines(out), 0u) << out;
    }
}

TEST_F(ExternalScreen, ASettingIsWrittenToBothFilesAndPassedOnOnlyWhenItChanges)
{
    cExternalScreenNetObject *screen = MakeScreen();
    cListener *sender = Make<cListener>("Setup Page", 1);
    Post(0, screen->GetHandle(), sender->GetHandle(), 0x1000, {2, 9});
    Drain();
    EXPECT_EQ(ReadAll(mFiles.mViewportPath), "2048");
    EXPECT_EQ(ReadAll(mFiles.mAppTypePath), "9");
    ASSERT_EQ(mMirror->Received().size(), 1u);
    EXPECT_EQ(mMirror->Take()[0].mPayload, (std::vector<UBYTE>{2, 9}));

    // The same again: nothing written, nobody told.
    QFile::remove(mFiles.mViewportPath);
    // The file was removed first because rewriting the same value would leave no visible
    // difference; if it stays absent, nothing was written. It is put back below for the checks
    // that follow.
    Post(0, screen->GetHandle(), sender->GetHandle(), 0x1000, {2, 9});
    Drain();
    EXPECT_FALSE(QFileInfo::exists(mFiles.mViewportPath));
    EXPECT_TRUE(mMirror->Take().empty());
    Write(mFiles.mViewportPath, "2048");

    // An offset out of range fails at the first file and writes neither.
    testing::internal::CaptureStdout();
    Post(0, screen->GetHandle(), sender->GetHandle(), 0x1000, {3, 1});
    Drain();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown offset 3"), std::string::npos);
    EXPECT_EQ(ReadAll(mFiles.mViewportPath), "2048");
    EXPECT_EQ(ReadAll(mFiles.mAppTypePath), "9");
    // The value in memory keeps the earlier setting as well, so a refused message leaves object
    // and files in agreement.
    EXPECT_EQ(screen->GetViewportOffset(), VIEWPORT_OFFSET_OTHER);
    EXPECT_TRUE(mMirror->Take().empty());

    // A type past the last there is would be read back as an error at every
    // boot: it is refused before either file is written.
    cJTNetMessage set(2);
    // The value comes first and the byte index second: offset 1 goes in byte 0 and type 42 in byte
    // 1. Offset 1 is valid and differs from the stored 2, so the refusal is due to the type alone.
    set.SetDataBufferUBYTE(1, 0);
    set.SetDataBufferUBYTE(42, 1);
    testing::internal::CaptureStdout();
    {
        // Direct calls into the object are made with this lock held; the inner block releases it
        // before the test goes on.
        cSyscallPollLocker lock;
        EXPECT_FALSE(screen->SetVGAViewportOffsetAndAppType(set));
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown external app type 42 refused"), std::string::npos);
    EXPECT_EQ(ReadAll(mFiles.mViewportPath), "2048");
    EXPECT_EQ(ReadAll(mFiles.mAppTypePath), "9");
    EXPECT_TRUE(mMirror->Take().empty());
    // One the file holds all the same (an older unit wrote it) is read back
    // as the default.
    Write(mFiles.mAppTypePath, "42");
    EXPECT_EQ(screen->ReadExternalAppTypeFromFile(), EXTERNAL_APP_METERING);
    // Just the type byte changes, to 10, the last valid type. The offset of 1 set above now takes
    // effect too, which is why the final check expects the right screen.
    set.SetDataBufferUBYTE(10, 1);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(screen->SetVGAViewportOffsetAndAppType(set));
    }
    EXPECT_EQ(ReadAll(mFiles.mAppTypePath), "10");

    // A short message is dropped with a trace.
    testing::internal::CaptureStdout();
    // One byte arrives where two are needed. Its 0 must not be taken as an offset: the last check
    // still finds offset 1.
    Post(0, screen->GetHandle(), sender->GetHandle(), 0x1000, {0});
    Drain();
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 1u);
    Drain();
    EXPECT_EQ(screen->GetViewportOffset(), VIEWPORT_OFFSET_RIGHT_SCREEN);
}

TEST_F(ExternalScreen, AReloadAfterARestoreTellsTheListenersOnce)
{
    cExternalScreenNetObject *screen = MakeScreen();
    Write(mFiles.mViewportPath, "1024");
    Write(mFiles.mAppTypePath, "3");
    // The first reload finds 1024 and 3 in place of the zeros read at creation and sends {1, 3}.
    // The second finds no difference and sends nothing, so one message is expected from two calls.
    screen->ReloadVGAViewportOffsetAndAppType();
    Drain();
    screen->ReloadVGAViewportOffsetAndAppType();
    Drain();
    const std::vector<sReceived> got = mMirror->Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mMethod, 0x1000);
    EXPECT_EQ(got[0].mPayload, (std::vector<UBYTE>{1, 3}));
}

TEST_F(ExternalScreen, TheHotPlugScriptRunsOnlyWithAMonitorConnectedAndFailsOnADesktop)
{
    cExternalScreenNetObject *screen = MakeScreen();
    // UpdateViewport returns false both without a monitor and when the command fails, so the
    // return value can't tell the cases apart. The trace does: none without the marker file, a
    // failure message with it.
    EXPECT_FALSE(screen->UpdateViewport());
    testing::internal::CaptureStdout();
    Post(0, screen->GetHandle(), 0x0040, 256, {});
    Drain();
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 0u);

    // An empty marker is enough to count as a connected monitor. From here on the command is
    // really started, and the test relies on it failing on the machine that runs the tests.
    Write(mFiles.mConnectedMarker, "");
    EXPECT_FALSE(screen->UpdateViewport());
    testing::internal::CaptureStdout();
    Post(0, screen->GetHandle(), 0x0040, 256, {});
    Drain();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("hot-plug command failed"), std::string::npos);
}

TEST_F(ExternalScreen, WithoutInstalledPathsNoFileIsTouched)
{
    cExternalScreenNetObject::sFiles none;
    // Just the marker path is given; the two settings paths keep their defaults.
    none.mConnectedMarker = mFiles.mConnectedMarker;
    const tNetObjectPtr<cExternalScreenNetObject> screen = MakeNetObject<cExternalScreenNetObject>(none);
    EXPECT_EQ(screen->GetViewportOffset(), VIEWPORT_OFFSET_TOUCH_SCREEN);
    EXPECT_FALSE(QFileInfo::exists(mDir.filePath("data")));
    // A bare file name would end up in the working directory, so that is searched as well as the
    // temporary one.
    EXPECT_TRUE(QDir(QDir::currentPath()).entryList({"VGAPosition", "ExternalAppSetting.dat"}).isEmpty());
}
} // namespace
