// The library keeper on a running core with real files in a temporary
// folder: the factory, user and USB stores, the requests of library
// clients, changes passed on to other clients, and a USB drive that comes
// and goes through the real hot-plug watch.
#include "Surface/Core/LibraryFileManager/LibraryFileManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace LibraryFileManagerTest
{
namespace LFMP = LibraryFileManagerProtocol;
using Blocks = QList<QList<UBYTE>>;

// Uses the library's own writer, so the create messages have the layout that the manager reads.
std::vector<UBYTE> LibraryPayload(const cLibraryData &library)
{
    cJTNetMessage message(0);
    EXPECT_TRUE(library.PutLibraryInMessage(message, 0));
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Lays a key out in 21 bytes: a name field of 19, the location at 19 and the type at 20. At most
// 18 bytes of the name are copied, so byte 18 stays 0 and ends even a long name.
std::vector<UBYTE> KeyPayload(const QString &name, eLibraryLocation location, eLibraryType type)
{
    std::vector<UBYTE> payload(21, 0);
    const QByteArray bytes = name.toUtf8();
    std::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), 18), payload.begin());
    payload[19] = UBYTE(location);
    payload[20] = UBYTE(type);
    return payload;
}

std::vector<UBYTE> RenamePayload(const QString &name, eLibraryLocation location, eLibraryType type,
                                 const QString &newName, eLibraryLocation newLocation)
{
    std::vector<UBYTE> payload = KeyPayload(name, location, type);
    const std::vector<UBYTE> second = KeyPayload(newName, newLocation, type);
    // The new name follows as another 19 bytes plus its location, 41 bytes in all. The type is not
    // repeated, so a rename can change name and store but not type.
    payload.insert(payload.end(), second.begin(), second.begin() + 19);
    payload.push_back(UBYTE(newLocation));
    return payload;
}

// Reads a received create back through the library's own parser. The data blocks are parsed too
// but dropped, as callers compare just the name.
sLibraryKey KeyOf(const sReceived &received)
{
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, received.mMethod, received.mPayload);
    sLibraryKey key;
    Blocks blocks;
    EXPECT_TRUE(cLibraryData::GetLibraryFromMessage(message, key, blocks));
    return key;
}

// Sets up paths and two clients but no manager, so that a test can first write library files or
// plug in the drive and then call Start. Changes are sent as messages from one client, and the
// results are read from the files on disk, the manager's lists and what the clients received.
class cLibraryFileManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mFactoryPath = mDir.filePath(QStringLiteral("Factory Libraries/Library.dat"));
        mUserPath = mDir.filePath(QStringLiteral("Libraries/User/Library.dat"));
        mDrive = mDir.filePath(QStringLiteral("USB"));
        mMarker = mDir.filePath(QStringLiteral("USB Marker"));
        ASSERT_TRUE(QDir().mkpath(mDrive));
        cSyscallPollLocker lock;
        mClient = std::make_unique<cListener>("Library Test Client", 16);
        mOtherClient = std::make_unique<cListener>("Library Test Other Client", 16);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The manager goes before the USB watch it links to. The core is stopped last, after
            // the lock has been given up.
            mManager.reset();
            mUSB.reset();
            mClient.reset();
            mOtherClient.reset();
        }
        mCore.reset();
    }

    // The first two paths are complete, while the third is relative and is joined to the drive's
    // folder once a drive is present. Files placed beforehand are loaded by the time this returns.
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cLibraryFileManager>(mFactoryPath, mUserPath,
                                                          QStringLiteral("Kalix/Libraries/Library.dat"));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The client links the way the touch screen's library client does.
    void LinkClient(cListener &client)
    {
        {
            cSyscallPollLocker lock;
            // None of these links asks for a sync, so linking by itself sends the client nothing
            // and the tests can count messages from zero.
            for (UWORD parameter : {LFMP::P_USER_CLEARED, LFMP::P_USB_CLEARED})
                RequestParameterLink(LFMP::OBJECT_NAME, parameter, client.GetName(), parameter, false, false);
            for (UWORD parameter : {LFMP::P_USER_DELETE, LFMP::P_USER_CREATE, LFMP::P_USER_RENAME, LFMP::P_USB_DELETE,
                                    LFMP::P_USB_CREATE, LFMP::P_USB_RENAME})
                RequestParameterLink(LFMP::OBJECT_NAME, parameter, client.GetName(), parameter, false, true);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The sender's handle matters: replies to a request go to it, and a change is passed on to the
    // other linked clients but not back to it.
    void Send(cListener &from, UWORD method, const std::vector<UBYTE> &payload = {})
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, from.GetHandle()));
    }
    // A file that ends in a line break yields a last empty entry, so an empty store reads as "2"
    // and "". A file that can't be opened gives a marker text, which keeps it apart from an empty
    // one.
    static QStringList Lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }
    // Handles pending Qt events before each look at the condition, so that work queued for this
    // thread's event loop goes on while the test waits.
    static bool WaitWithEvents(const std::function<bool()> &condition)
    {
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // The marker file stands for the drive: creating it plugs the drive in, and removing it later
    // pulls the drive out. The watch looks every 20 ms, which keeps the waits short.
    void PlugInUSB()
    {
        {
            cSyscallPollLocker lock;
            mUSB = MakeNetObject<cUSBHotPlugFileManager>();
            mUSB->SetPollIntervalMs(20);
            mUSB->SetUSBFileLocations(mMarker, mDrive);
        }
        QFile marker(mMarker);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // Declared before the core, so the settings sandbox is in place before the core starts and
    // outlasts it.
    cSettingsSandbox mSettings;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    QTemporaryDir mDir;
    QString mFactoryPath;
    QString mUserPath;
    QString mDrive;
    QString mMarker;
    tNetObjectPtr<cLibraryFileManager> mManager;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cListener> mClient;
    std::unique_ptr<cListener> mOtherClient;
};

// The file that holds just Vox, line by line. Data bytes are written in hex with a comma after
// each, so 1, 2, 255 becomes "1,2,ff,". Of the three empty entries at the end, the first is the
// empty sidechain block, the second the blank line that closes the library, and the third what
// follows the last line break.
const QStringList VOX_FILE = {"2",
                              "[Library]",
                              "[Library Data Version]",
                              "2",
                              "[Gate]",
                              "Vox",
                              "1",
                              "[Library Object Gate]",
                              "3",
                              "1,2,ff,",
                              "[Library Object Gate Sidechain]",
                              "4",
                              "",
                              "",
                              ""};

// The two blocks are the gate's and the sidechain's data in VOX_FILE; the second is empty on
// purpose, to show that an empty block keeps its place in the file.
cLibraryData Vox(eLibraryLocation location = LIBRARY_LOCATION_USER)
{
    cLibraryData vox(QStringLiteral("Vox"), location, LIBRARY_TYPE_GATE);
    vox.AddAllLibraryData(Blocks({{1, 2, 255}, {}}));
    return vox;
}

TEST_F(cLibraryFileManagerTest, AFirstStartWritesTheVersionLineAndACreateRewritesTheFile)
{
    Start();
    // Neither file nor its folder existed before, so Start has created both stores with nothing
    // but the version.
    EXPECT_EQ(Lines(mUserPath), QStringList({"2", ""}));
    EXPECT_EQ(Lines(mFactoryPath), QStringList({"2", ""}));
    LinkClient(*mClient);
    LinkClient(*mOtherClient);
    // Both clients are linked and the second one sends, so the counts below tell passing on apart
    // from echoing.
    Send(*mOtherClient, LFMP::P_USER_CREATE, LibraryPayload(Vox()));
    EXPECT_EQ(Lines(mUserPath), VOX_FILE);
    EXPECT_EQ(mClient->ReceivedWithMethod(LFMP::P_USER_CREATE).size(), 1u) << "passed on to the other client";
    EXPECT_TRUE(mOtherClient->Received().empty()) << "not back to its sender";
    ASSERT_NE(mManager->GetLibraryData(Vox().GetKey()), nullptr);
    EXPECT_EQ(*mManager->GetLibraryData(Vox().GetKey()), Vox());
}

TEST_F(cLibraryFileManagerTest, RequestsAnswerEachStoreInFileOrder)
{
    // The version may also stand between these tags; the three libraries below load as they would
    // after a plain "2". Their names are not in alphabetical order, so a sorted answer would fail.
    QStringList user = {"{START_JT_VERSION}2{END_JT_VERSION}"};
    for (const char *name : {"Kick", "Snare", "Hat"})
        user << "[Library]" << "[Library Data Version]" << "2" << "[Comp]" << name << "2"
             << "[Library Object Compressor]" << "6" << "a," << "";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(mUserPath).absolutePath()));
    WriteFileIn(mDir, QStringLiteral("Libraries/User/Library.dat"), user.join(QLatin1Char('\n')).toUtf8());
    Start();
    // The client is not linked, so what it receives is the answer to its request: first a clear,
    // then one create per library.
    Send(*mClient, LFMP::M_REQUEST_USER);
    const std::vector<sReceived> received = mClient->Received();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].mMethod, LFMP::P_USER_CLEARED);
    const char *const names[] = {"Kick", "Snare", "Hat"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(received[size_t(i + 1)].mMethod, LFMP::P_USER_CREATE);
        EXPECT_EQ(KeyOf(received[size_t(i + 1)]).mName, QString::fromLatin1(names[i]));
    }
    mClient->Clear();
    Send(*mClient, LFMP::M_REQUEST_FACTORY);
    Send(*mClient, LFMP::M_REQUEST_USB);
    // An empty store sends nothing at all, not even the clear that opened the user store's answer.
    EXPECT_TRUE(mClient->Received().empty()) << "no factory libraries, no drive";
}

TEST_F(cLibraryFileManagerTest, FileVersionsAndDuplicates)
{
    struct sCase
    {
        const char *mName;
        QByteArray mFile;
        int mLibraries;
        const char *mTrace;
    };
    const QByteArray block = "[Library]\n[Library Data Version]\n2\n[Comp]\nBass\n2\n[Library Object Compressor]\n6\n1,\n\n";
    // A first line that is no number counts as version 0, and an unsupported version loads none of
    // the libraries after it. Of two equal blocks the first is kept and the second traced, here
    // with location 0 for the factory store and type 2 for Comp. Version 1 has a shorter layout of
    // its own and still loads; its empty trace text matches whatever was printed, so that case
    // rests on the count.
    const sCase cases[] = {
        {"version 3", "3\n" + block, 0, "Library Version 3 unsuported"},
        {"no version", "x\n" + block, 0, "Library Version 0 unsuported"},
        {"a duplicate block", "2\n" + block + block, 1, "Library not unique. Name: \"Bass\"  Loc: 0  Type: \"2\""},
        {"version 1", "1\n[Library]\nVox\nGATE\n1,\n2,\n\n", 1, ""},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(mFactoryPath).absolutePath()));
        WriteFileIn(mDir, QStringLiteral("Factory Libraries/Library.dat"), c.mFile);
        // Traces go to standard output and the files are read during Start, so the capture has to
        // surround that call.
        testing::internal::CaptureStdout();
        Start();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.mTrace), std::string::npos) << out;
        ASSERT_NE(mManager->GetLibrariesList(LIBRARY_LOCATION_FACTORY), nullptr);
        EXPECT_EQ(int(mManager->GetLibrariesList(LIBRARY_LOCATION_FACTORY)->size()), c.mLibraries);
        cSyscallPollLocker lock;
        // The next case needs a new manager, since the factory file is read at the start.
        mManager.reset();
    }
}

TEST_F(cLibraryFileManagerTest, RenamingMovesBetweenStoresAndARenameToItselfIsNotUnique)
{
    PlugInUSB(); // first: the manager links to the watch as it starts
    Start();
    // A path for the USB store appears once the manager has heard of the drive. Renaming into that
    // store before then would have no file to go to.
    ASSERT_TRUE(WaitWithEvents([&] {
        cSyscallPollLocker lock;
        return !mManager->GetLibraryFilePath(LIBRARY_LOCATION_USB).isEmpty();
    }));
    ASSERT_TRUE(cCoreRunner::Settle());
    Send(*mClient, LFMP::P_USER_CREATE, LibraryPayload(Vox()));
    testing::internal::CaptureStdout();
    // The old key is still in the store when the new one is checked, so renaming Vox to Vox
    // clashes with itself. The trace shows location 1 for the user store and type 1 for a gate.
    Send(*mClient, LFMP::P_USER_RENAME,
         RenamePayload("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE, "Vox", LIBRARY_LOCATION_USER));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Library not unique. Name: \"Vox\"  Loc: 1  Type: \"1\""), std::string::npos) << out;

    // The message is the user store's rename, but the location inside it names the USB store. Both
    // files are rewritten: the user file falls back to its version line, and the USB file is
    // created along with its folders.
    Send(*mClient, LFMP::P_USER_RENAME,
         RenamePayload("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE, "Lead Vox", LIBRARY_LOCATION_USB));
    EXPECT_EQ(Lines(mUserPath), QStringList({"2", ""}));
    const QString usbFile = mDrive + QStringLiteral("/Kalix/Libraries/Library.dat");
    EXPECT_EQ(Lines(usbFile).mid(0, 6), QStringList({"2", "[Library]", "[Library Data Version]", "2", "[Gate]", "Lead Vox"}));
    const cLibraryData *moved =
        mManager->GetLibraryData(sLibraryKey(QStringLiteral("Lead Vox"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetAllLibraryData(), Vox().GetAllLibraryData());
}

TEST_F(cLibraryFileManagerTest, DeletingAndClearingTheUserStore)
{
    Start();
    LinkClient(*mClient);
    Send(*mOtherClient, LFMP::P_USER_CREATE, LibraryPayload(Vox()));
    Send(*mOtherClient, LFMP::P_USER_DELETE, KeyPayload("Nobody", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_EQ(mClient->ReceivedWithMethod(LFMP::P_USER_DELETE).size(), 1u) << "forwarded even when not found";
    EXPECT_EQ(Lines(mUserPath), VOX_FILE);
    // Clearing empties the list in memory and leaves the file as it was.
    Send(*mOtherClient, LFMP::P_USER_CLEARED);
    EXPECT_TRUE(mManager->GetLibrariesList(LIBRARY_LOCATION_USER)->empty());
    EXPECT_EQ(Lines(mUserPath), VOX_FILE) << "the file waits for the next change";
    // A delete that finds nothing doesn't rewrite the file, so Vox has to be created again for the
    // delete below to bring the file down to its version line.
    Send(*mOtherClient, LFMP::P_USER_CREATE, LibraryPayload(Vox()));
    Send(*mOtherClient, LFMP::P_USER_DELETE, KeyPayload("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_EQ(Lines(mUserPath), QStringList({"2", ""}));
}

TEST_F(cLibraryFileManagerTest, MalformedChangesAreRefusedButStillPassedOn)
{
    Start();
    LinkClient(*mClient);
    std::vector<UBYTE> cut = LibraryPayload(Vox());
    // One missing byte is enough to have the whole library refused; no part of Vox is stored.
    cut.pop_back();
    // The file is read line by line, so a name with this line break would put a "[Library]" line
    // of its own into it and be read back as the start of another library.
    std::vector<UBYTE> lineBreak = LibraryPayload(cLibraryData(QStringLiteral("Vox\n[Library]"), LIBRARY_LOCATION_USER,
                                                               LIBRARY_TYPE_GATE));
    std::vector<UBYTE> unterminated = KeyPayload("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // Fills all 19 bytes of the name field, including byte 18, which normally holds the closing
    // NUL.
    std::fill(unterminated.begin(), unterminated.begin() + 19, UBYTE('x'));
    // The two short messages each lack a single byte: a delete needs 21 and a rename 41.
    const std::vector<sRejectedMessage> messages = {
        {"a block beyond the payload", LFMP::P_USER_CREATE, cut},
        {"a name with a line break", LFMP::P_USER_CREATE, lineBreak},
        {"a delete cut short", LFMP::P_USER_DELETE, std::vector<UBYTE>(20, 0)},
        {"a delete name without its NUL", LFMP::P_USER_DELETE, unterminated},
        {"a rename cut short", LFMP::P_USER_RENAME, std::vector<UBYTE>(40, 0)},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(), messages));
    EXPECT_TRUE(mManager->GetLibrariesList(LIBRARY_LOCATION_USER)->empty());
    EXPECT_EQ(Lines(mUserPath), QStringList({"2", ""}));
    // Passing on doesn't depend on the manager accepting the change, so the client hears all five.
    EXPECT_EQ(mClient->Received().size(), messages.size()) << "each passed on";
}

TEST_F(cLibraryFileManagerTest, AUSBDriveLoadsItsStoreAndItsRemovalClearsIt)
{
    const QString usbFile = mDrive + QStringLiteral("/Kalix/Libraries/Library.dat");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(usbFile).absolutePath()));
    QFile file(usbFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2\n[Library]\n[Library Data Version]\n2\n[Comp]\nStick\n2\n[Library Object Compressor]\n6\n1,\n\n");
    // Closing writes the buffered text out before the drive is announced and the manager reads the
    // file.
    file.close();
    PlugInUSB();
    Start();
    LinkClient(*mClient);
    ASSERT_TRUE(WaitWithEvents([&] {
        cSyscallPollLocker lock;
        return mManager->GetLibrariesList(LIBRARY_LOCATION_USB)->size() == 1;
    }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Drops whatever the arriving drive caused to be sent, so that the single create below can
    // only be the answer to the request.
    mClient->Clear();
    Send(*mClient, LFMP::M_REQUEST_USB);
    ASSERT_EQ(mClient->ReceivedWithMethod(LFMP::P_USB_CREATE).size(), 1u);
    EXPECT_EQ(KeyOf(mClient->ReceivedWithMethod(LFMP::P_USB_CREATE)[0]).mName, QStringLiteral("Stick"));
    mClient->Clear();
    // The library file itself stays in the folder, so the list is emptied by the news of the
    // removal and not by a missing file.
    ASSERT_TRUE(QFile::remove(mMarker));
    ASSERT_TRUE(WaitWithEvents([&] { return !mClient->ReceivedWithMethod(LFMP::P_USB_CLEARED).empty(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mClient->ReceivedWithMethod(LFMP::P_USB_CREATE).empty());
    EXPECT_TRUE(mManager->GetLibrariesList(LIBRARY_LOCATION_USB)->empty());
    Send(*mClient, LFMP::M_REQUEST_USB);
    EXPECT_TRUE(mClient->ReceivedWithMethod(LFMP::P_USB_CREATE).empty());
}

// A sync link to the presence parameter is answered by one empty message under the number the
// client chose, 0x1003. A sync link to the user store is answered like a request for it: a clear,
// then a create for each library.
TEST_F(cLibraryFileManagerTest, SyncLinksAnswerThePresenceAndTheUserStore)
{
    Start();
    Send(*mClient, LFMP::P_USER_CREATE, LibraryPayload(Vox()));
    {
        cSyscallPollLocker lock;
        RequestParameterLink(LFMP::OBJECT_NAME, LFMP::P_PRESENCE, mOtherClient->GetName(), 0x1003, true, false);
        RequestParameterLink(LFMP::OBJECT_NAME, LFMP::P_USER_SYNC, mClient->GetName(), 0x1004, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mOtherClient->ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_TRUE(mOtherClient->ReceivedWithMethod(0x1003)[0].mPayload.empty());
    const std::vector<sReceived> received = mClient->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, LFMP::P_USER_CLEARED);
    EXPECT_EQ(received[1].mMethod, LFMP::P_USER_CREATE);
}

TEST_F(cLibraryFileManagerTest, AShowsUserLibrariesReplaceTheUserStore)
{
    Start();
    LinkClient(*mClient);
    // Sent by the linked client itself and therefore not returned to it, so the one create counted
    // below is the show's library.
    Send(*mClient, LFMP::P_USER_CREATE, LibraryPayload(Vox()));
    const QString showCopy = WriteFileIn(
        mDir, QStringLiteral("show.dat"),
        "2\n[Library]\n[Library Data Version]\n2\n[Comp]\nShow Comp\n2\n[Library Object Compressor]\n6\n5,\n\n");
    QFile file(showCopy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    {
        cSyscallPollLocker lock;
        mManager->LoadUserLibrariesFromShowFile(file);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Entry 5 is the name line of the first library. Unlike a clear message, loading from a show
    // rewrites the user file at once, and linked clients get a clear followed by the new
    // libraries.
    EXPECT_EQ(Lines(mUserPath)[5], QStringLiteral("Show Comp"));
    ASSERT_EQ(mClient->ReceivedWithMethod(LFMP::P_USER_CLEARED).size(), 1u);
    ASSERT_EQ(mClient->ReceivedWithMethod(LFMP::P_USER_CREATE).size(), 1u);
    EXPECT_EQ(KeyOf(mClient->ReceivedWithMethod(LFMP::P_USER_CREATE)[0]).mName, QStringLiteral("Show Comp"));
}
} // namespace LibraryFileManagerTest
