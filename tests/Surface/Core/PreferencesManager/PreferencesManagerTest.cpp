/*
 * Runs a real preferences manager on a file in a temporary folder and checks what it loads, writes
 * back, sends to linked clients and hands to the latch driver. A test that needs a certain file
 * writes it before Start, because the manager loads it while it is being made. Changes are then
 * posted as messages from probe clients, and the core is drained before the results are read. Most
 * checks compare the whole file with DEFAULT_FILE or an edited copy of it, so a value that lands
 * on the wrong line fails as well.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/PreferencesManager/PEQWidthLatchDriver.h"
#include "Surface/Core/PreferencesManager/PreferencesManager.h"
#include "Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
const QStringList DEFAULT_FILE = {"6",     "false", "false", "true",  "false", "false", "true",
                                  "true",  "false", "false", "false", "false", "true",  "false",
                                  "false", "false", "false", "true",  "false", "true",  "false",
                                  "true",  "false", "0",     "true",  "true",  "true"};

class cRecordingDriver : public cPEQWidthLatchDriver
{
public:
    // Keeps every call in order, repeats included, so a test can tell a second identical call from
    // none.
    void SetPEQWidthSwitchDriverLatching(bool latching) override { mCalls.push_back(latching); }
    std::vector<bool> mCalls;
};
} // namespace

class PreferencesManager : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The Preferences folder is not made here, so without WriteFile the manager starts with
        // neither file nor folder.
        mPath = mDir.path() + "/Preferences/Preferences.dat";
    }
    QStringList FileLines() const
    {
        // Gives an empty list when the file cannot be opened. Empty lines are skipped, which
        // removes the piece after the final newline but would also hide a blank line in the
        // middle.
        QFile file(mPath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void WriteFile(const QStringList &lines)
    {
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(QDir().mkpath(mDir.path() + "/Preferences"));
        QFile file(mPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        // Each line ends in a newline, the last one too, so an empty list gives a file with a
        // single newline. The file is closed when the function returns, before Start reads it.
        file.write((lines.join('\n') + '\n').toUtf8());
    }
    cPreferencesManager *Start()
    {
        // Diagnostics go to the debug output, errors to the standard output.
        testing::internal::CaptureStdout();
        // Both streams are captured only while the manager is made, and mStartOutput is replaced
        // by each Start. A test that captures output itself has to begin after Start has returned,
        // since a stream can have only one capture at a time.
        testing::internal::CaptureStderr();
        cPreferencesManager *manager = Make<cPreferencesManager>(&mDriver, mPath);
        mStartOutput = testing::internal::GetCapturedStderr();
        mStartOutput += testing::internal::GetCapturedStdout();
        return manager;
    }
    void LinkBothWays(const char *client, UWORD id, bool sync = false)
    {
        // The same id is used at both ends. With sync set, the client is also sent the current
        // value when the link is made; without it, the client hears only later changes.
        cSyscallPollLocker lock;
        RequestParameterLink(cPreferencesManager::OBJECT_NAME, id, client, id, sync, true);
    }
    void SendFrom(cProbe *client, cPreferencesManager *manager, UWORD id, UBYTE value)
    {
        // The client's handle goes along as the sender, which lets the manager leave that client
        // out when it passes the change on.
        Post(0, manager->GetHandle(), client->GetHandle(), id, {value});
        Drain();
    }

    QTemporaryDir mDir;
    QString mPath;
    cRecordingDriver mDriver;
    std::string mStartOutput;
};

TEST_F(PreferencesManager, WithoutAFileTheDefaultsAreWritten)
{
    cPreferencesManager *manager = Start();
    EXPECT_EQ(FileLines(), DEFAULT_FILE);
    EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION));
    EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
    // The driver is told the loaded value once at start, even when it is the default.
    EXPECT_EQ(mDriver.mCalls, std::vector<bool>{false});
}

TEST_F(PreferencesManager, InvalidFilesAreResetAndRewritten)
{
    QStringList emptyLine = DEFAULT_FILE;
    // A blank line makes the file invalid, unlike a wrong word such as "yes", which just reads as
    // false.
    emptyLine[5] = "";
    QStringList badByte = DEFAULT_FILE;
    badByte[23] = "two";
    QStringList oneShort = DEFAULT_FILE.mid(0, 26);
    oneShort[14] = "true"; // read before the missing line, then dropped by the reset
    const struct
    {
        const char *mName;
        QStringList mLines;
    } cases[] = {{"only the version", {"6"}},
                 {"version 7", QStringList{"7"} + DEFAULT_FILE.mid(1)},
                 {"version 0", QStringList{"0"} + DEFAULT_FILE.mid(1)},
                 {"version not a number", QStringList{"six"} + DEFAULT_FILE.mid(1)},
                 {"empty value line", emptyLine},
                 {"byte not a number", badByte},
                 {"last line missing", oneShort},
                 {"empty file", {}}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        WriteFile(c.mLines);
        cPreferencesManager *manager = Start();
        // One bad line costs the whole file: the manager reports it, returns to the defaults and
        // writes all 27 lines again at version 6.
        EXPECT_NE(mStartOutput.find("Saved preferences file invalid or missing. Resetting."), std::string::npos);
        EXPECT_EQ(FileLines(), DEFAULT_FILE);
        EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
        // Clears this round's objects before the next file is written and loaded by a new manager.
        mObjects.clear();
    }
}

TEST_F(PreferencesManager, OnlyExactlyTrueIsTrue)
{
    QStringList lines = DEFAULT_FILE;
    lines[3] = "TRUE";  // 0x1002, default true
    lines[14] = "true"; // 0x100D
    lines[24] = "yes";  // 0x1019, default true
    lines[23] = "3";
    WriteFile(lines);
    cPreferencesManager *manager = Start();
    EXPECT_EQ(mStartOutput.find("Resetting"), std::string::npos);
    EXPECT_FALSE(manager->GetBoolPreference(PREF_DISPLAY_ALL_USB_AUDIO_TRACKS));
    EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
    EXPECT_FALSE(manager->GetBoolPreference(PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK));
    EXPECT_EQ(manager->GetPreference(PREF_RF_DEVICE_LIST_SORT_MODE), 3);
    EXPECT_EQ(FileLines(), lines); // a valid file is not rewritten
}

// A line longer than a value needs is still one line: a bool reads as
// false, the other values come from their own lines, and the file stays
// as it is.
TEST_F(PreferencesManager, ALongLineIsReadWholeAndTheNextValuesComeFromTheirOwnLines)
{
    // 200 blanks make each padded line far longer than the 64 characters that the cap cases below
    // turn on.
    const QString blanks(200, QLatin1Char(' '));
    const struct
    {
        const char *mName;
        int mLine;
        QString mText;
    } cases[] = {
        {"a long false", 14, "false" + blanks},
        {"a long true is not exactly true", 14, "true" + blanks},
        {"exactly the cap", 14, "false" + QString(59, QLatin1Char(' '))},
        {"one past the cap", 14, "false" + QString(60, QLatin1Char(' '))},
        {"a long line before", 13, "true" + blanks},
        {"a long version line", 0, "6" + blanks},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QStringList lines = DEFAULT_FILE;
        lines[15] = "true";  // 0x100E, default false
        lines[24] = "false"; // 0x1019, default true
        lines[26] = "false"; // 0x1010, the last line, default true
        lines[23] = "7";     // 0x1018
        // Set last, so the long text wins on its line.
        lines[c.mLine] = c.mText;
        WriteFile(lines);
        cPreferencesManager *manager = Start();
        EXPECT_EQ(mStartOutput.find("Resetting"), std::string::npos) << mStartOutput;
        EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
        EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_DISABLE_SURFACE_CONTROLS));
        EXPECT_EQ(manager->GetPreference(PREF_RF_DEVICE_LIST_SORT_MODE), 7);
        EXPECT_FALSE(manager->GetBoolPreference(PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK));
        EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION));
        EXPECT_EQ(FileLines(), lines); // a valid file is not rewritten
        mObjects.clear();
    }
}

TEST_F(PreferencesManager, VersionOneCopiesTheStoreConfirmationToTheRecallConfirmation)
{
    // A version 1 file has 16 values after the version. All are "true" here, so a preference that
    // reads false below was not taken from the file.
    QStringList lines = {"1"};
    for (int i = 0; i < 16; ++i)
        lines << "true";
    WriteFile(lines);
    cPreferencesManager *manager = Start();
    EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_RECALL_CONFIRMATION));
    EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_AUTO_UPDATE));
    EXPECT_TRUE(manager->GetBoolPreference(PREF_IO_RADIO_MODE));
    // Not held by version 1: the defaults stay.
    EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_DISPLAY_LAST_RECALLED));
    EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_DISABLE_SURFACE_CONTROLS));
    EXPECT_TRUE(manager->GetBoolPreference(PREF_IO_FULLSCREEN));
    EXPECT_FALSE(manager->GetBoolPreference(PREF_SCENE_IMPORT_CONFIRMATION));
    EXPECT_TRUE(manager->GetBoolPreference(PREF_IO_CUSTOM_NAME_ENABLED));
    EXPECT_FALSE(manager->GetBoolPreference(PREF_PEQ_WIDTH_LATCH));
    EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION));
}

TEST_F(PreferencesManager, VersionFiveIsUpgradedByTheNextWrite)
{
    QStringList lines = DEFAULT_FILE.mid(0, 24);
    lines[0] = "5";
    lines[22] = "true"; // 0x1017
    WriteFile(lines);
    cPreferencesManager *manager = Start();
    EXPECT_TRUE(manager->GetBoolPreference(PREF_PEQ_WIDTH_LATCH));
    EXPECT_EQ(mDriver.mCalls, std::vector<bool>{true});
    // Loading an older version leaves the file as it was.
    EXPECT_EQ(FileLines(), lines);
    cProbe *client = Make<cProbe>("Client", 27);
    SendFrom(client, manager, PREF_IO_FULLSCREEN, 1);
    QStringList expected = DEFAULT_FILE;
    expected[22] = "true";
    expected[20] = "true"; // 0x1014
    EXPECT_EQ(FileLines(), expected);
}

TEST_F(PreferencesManager, AChangeIsWrittenAndReachesEveryOtherClient)
{
    cPreferencesManager *manager = Start();
    cProbe *sender = Make<cProbe>("Client A", 27);
    cProbe *other = Make<cProbe>("Client B", 27);
    LinkBothWays("Client A", PREF_SCENE_GO_ON_TOUCH);
    LinkBothWays("Client B", PREF_SCENE_GO_ON_TOUCH);
    // The links have to be in place before the change is sent. They were asked for without sync,
    // so neither client has a value yet and the counts below start from zero.
    Drain();
    SendFrom(sender, manager, PREF_SCENE_GO_ON_TOUCH, 1);
    EXPECT_TRUE(manager->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
    EXPECT_EQ(FileLines()[14], "true");
    EXPECT_TRUE(sender->ReceivedWithMethod(PREF_SCENE_GO_ON_TOUCH).empty());
    ASSERT_EQ(other->ReceivedWithMethod(PREF_SCENE_GO_ON_TOUCH).size(), 1u);
    EXPECT_EQ(other->ReceivedWithMethod(PREF_SCENE_GO_ON_TOUCH)[0].mPayload, std::vector<UBYTE>{1});

    // With the file gone, any write would bring it back, so its absence afterwards shows that none
    // took place.
    ASSERT_TRUE(QFile::remove(mPath));
    SendFrom(sender, manager, PREF_SCENE_GO_ON_TOUCH, 1);
    EXPECT_FALSE(QFile::exists(mPath)); // a repeat writes nothing
    EXPECT_EQ(other->ReceivedWithMethod(PREF_SCENE_GO_ON_TOUCH).size(), 1u);
}

TEST_F(PreferencesManager, ThePEQWidthLatchAlwaysReachesTheDriver)
{
    cPreferencesManager *manager = Start();
    cProbe *client = Make<cProbe>("Client", 27);
    SendFrom(client, manager, PREF_PEQ_WIDTH_LATCH, 0);
    SendFrom(client, manager, PREF_PEQ_WIDTH_LATCH, 1);
    SendFrom(client, manager, PREF_PEQ_WIDTH_LATCH, 1);
    // The first false comes from Start and the other three from the messages. Repeats reach the
    // driver too, although a repeated value is neither written nor passed on for other
    // preferences.
    EXPECT_EQ(mDriver.mCalls, (std::vector<bool>{false, false, true, true}));
}

TEST_F(PreferencesManager, NewLinksGetTheValueButTheNoticeHasNone)
{
    WriteFile([] {
        QStringList lines = DEFAULT_FILE;
        lines[23] = "2";
        return lines;
    }());
    Start();
    cProbe *client = Make<cProbe>("Client", 27);
    LinkBothWays("Client", PREF_RF_DEVICE_LIST_SORT_MODE, true);
    LinkBothWays("Client", PREF_DISPLAY_ALL_USB_AUDIO_TRACKS, true);
    {
        cSyscallPollLocker lock;
        // Sync is asked for here as well, but this parameter holds no value, so the link must
        // bring nothing.
        RequestParameterLink(cPreferencesManager::OBJECT_NAME, PREF_CONTROL_BLOCKED, "Client", PREF_CONTROL_BLOCKED,
                             true, false);
    }
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(client->ReceivedWithMethod(PREF_RF_DEVICE_LIST_SORT_MODE)[0].mPayload, std::vector<UBYTE>{2});
    EXPECT_EQ(client->ReceivedWithMethod(PREF_DISPLAY_ALL_USB_AUDIO_TRACKS)[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(client->ReceivedWithMethod(PREF_CONTROL_BLOCKED).empty());
}

TEST_F(PreferencesManager, ControlBlockedIsAnEmptyNotice)
{
    cPreferencesManager *manager = Start();
    cProbe *client = Make<cProbe>("Client", 27);
    {
        cSyscallPollLocker lock;
        RequestParameterLink(cPreferencesManager::OBJECT_NAME, PREF_CONTROL_BLOCKED, "Client", PREF_CONTROL_BLOCKED,
                             false, false);
    }
    // Completes the link first; a notice sent earlier would have no client to reach.
    Drain();
    manager->ControlBlocked();
    Drain();
    const auto notices = client->ReceivedWithMethod(PREF_CONTROL_BLOCKED);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].mPayload.empty());
}

TEST_F(PreferencesManager, AShowsCopyIsAppliedWrittenAndAnnounced)
{
    cPreferencesManager *manager = Start();
    cProbe *client = Make<cProbe>("Client", 27);
    LinkBothWays("Client", PREF_SCENE_AUTO_UPDATE);
    Drain();
    QStringList show = DEFAULT_FILE;
    show[11] = "true";  // 0x100A
    show[22] = "true";  // 0x1017
    QString text = show.join('\n') + '\n';
    // The stream reads from text without copying it, so text has to live as long as the stream.
    // The copy has the same layout as the file, version line included.
    QTextStream stream(&text);
    {
        cSyscallPollLocker lock;
        manager->LoadFromShowFile(stream);
    }
    Drain();
    EXPECT_EQ(FileLines(), show);
    // The link was made without sync, so this one message is the announcement of the loaded value.
    EXPECT_EQ(client->ReceivedWithMethod(PREF_SCENE_AUTO_UPDATE).size(), 1u);
    EXPECT_EQ(mDriver.mCalls.back(), true);
}

TEST_F(PreferencesManager, AFileThatCannotBeOpenedKeepsTheDefaultsAndIsLeftAlone)
{
    // mkpath makes a folder named Preferences.dat, so the path exists but cannot be opened as a
    // file.
    ASSERT_TRUE(QDir().mkpath(mPath)); // a folder where the file should be
    cPreferencesManager *manager = Start();
    EXPECT_NE(mStartOutput.find("Unable to read preferences file"), std::string::npos);
    EXPECT_TRUE(QFileInfo(mPath).isDir());
    EXPECT_TRUE(manager->GetBoolPreference(PREF_IO_RADIO_MODE));
}
