// The surface's custom meter pages and the user interface's copy of them:
// the page files (rows, old strip types, bad parts, other versions, files
// that are not pages), pages asked for and passed on, their wire form and
// its limits, what a late listener hears, shows, and the client that
// follows the manager and hands the screens' pages to it.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace CustomMeteringManagerTestDetail
{
namespace P = CustomMeteringProtocol;
using Bytes = std::vector<UBYTE>;
using tSet = cCustomMeteringManager::tSet;
constexpr const char *PANEL = "Custom Meter Panel";

class CustomMeters : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        cSyscallPollLocker lock;
        mPanel = std::make_unique<cListener>(PANEL, 0x10);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mClient.reset();
        mManager.reset();
        mPanel.reset();
    }
    QString Folder() const { return mDir.path() + "/CustomMetering/"; }
    QString FilePath(int set) const { return Folder() + QStringLiteral("Custom%1.dat").arg(set + 1); }
    QString ShowFolder() const { return mDir.path() + "/Show/"; }
    void Start()
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cCustomMeteringManager>(Folder());
    }
    static bool Write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The panel follows every page; `sync` asks for the pages at once.
    void LinkAll(bool sync)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD set = 0; set < P::NUMBER_OF_SETS; ++set)
                RequestParameterLink(P::MANAGER_NAME, UWORD(P::P_FIRST + set), PANEL, UWORD(P::P_FIRST + set), sync,
                                     false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool Post(UWORD method, const Bytes &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mPanel->GetHandle());
    }
    tSet Set(int set)
    {
        cSyscallPollLocker lock;
        return mManager->GetSet(set);
    }
    void LoadShow()
    {
        {
            cSyscallPollLocker lock;
            mManager->LoadFromShowFile(QDir(ShowFolder()));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cListener> mPanel;
    tNetObjectPtr<cCustomMeteringManager> mManager;
    tNetObjectPtr<cCustomMeteringManagerClient> mClient;
};

TEST_F(CustomMeters, AFirstStartWritesFourEmptyPages)
{
    Start();
    for (int set = 0; set < P::NUMBER_OF_SETS; ++set)
    {
        EXPECT_EQ(Read(FilePath(set)), QByteArray("1\n")) << set;
        EXPECT_TRUE(Set(set).isEmpty());
    }
    cSyscallPollLocker lock;
    EXPECT_STREQ(mManager->GetName(), "Custom Metering Manager Name");
    EXPECT_EQ(mManager->GetNumberOfParameters(), 4);
}

TEST_F(CustomMeters, APageFileGivesItsRowsAndIsWrittenBackAsItWasRead)
{
    const QByteArray content = "1\n1,0;1,1;\n10,2;\n";
    ASSERT_TRUE(Write(FilePath(1), content));
    Start();
    EXPECT_EQ(Set(1), (tSet{{{1, 0}, {1, 1}}, {{10, 2}}}));
    // A show's copy of the same page becomes the surface's file unchanged.
    ASSERT_TRUE(Write(ShowFolder() + "Custom2.dat", content));
    ASSERT_TRUE(QFile::remove(FilePath(1)));
    LoadShow();
    EXPECT_EQ(Read(FilePath(1)), content);
    EXPECT_EQ(Set(1), (tSet{{{1, 0}, {1, 1}}, {{10, 2}}}));
}

TEST_F(CustomMeters, RowLinesAreReadPartByPart)
{
    struct sCase
    {
        const char *mWhat;
        QByteArray mRow;
        cCustomMeteringManager::tRow mExpected;
        int mInvalidTraces;
    };
    const sCase cases[] = {
        {"the old main type becomes the main's", "9,4;", {{8, 4}}, 0},
        {"a part without its number is skipped", "1,1;7;1,2;", {{1, 1}, {1, 2}}, 1},
        {"a part with three items is skipped", "1,1,1;2,3;", {{2, 3}}, 1},
        {"an empty line is an empty row", "", {}, 0},
        {"no trailing delimiter", "4,5", {{4, 5}}, 0},
        {"the number keeps its low byte", "1,257;", {{1, 1}}, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ASSERT_TRUE(Write(FilePath(0), "1\n" + c.mRow + "\n"));
        cTraceCollector traces;
        Start();
        EXPECT_EQ(Set(0), (tSet{c.mExpected}));
        EXPECT_EQ(traces.Count("Invalid channel ("), c.mInvalidTraces);
        cSyscallPollLocker lock;
        mManager.reset();
    }
}

TEST_F(CustomMeters, AnotherFileVersionIsOverwrittenWithTheCurrentPage)
{
    ASSERT_TRUE(Write(FilePath(2), "1\n1,4;\n"));
    // The surface's own file at start: the page stays empty.
    ASSERT_TRUE(Write(FilePath(1), "2\n5,5;\n"));
    Start();
    EXPECT_TRUE(Set(1).isEmpty());
    EXPECT_EQ(Read(FilePath(1)), QByteArray("1\n"));
    LinkAll(false);
    mPanel->Clear();
    ASSERT_TRUE(Write(ShowFolder() + "Custom3.dat", "2\n5,5;\n"));
    LoadShow();
    EXPECT_EQ(Set(2), (tSet{{{1, 4}}}));
    EXPECT_EQ(Read(FilePath(2)), QByteArray("1\n1,4;\n"));
    EXPECT_TRUE(mPanel->ReceivedWithMethod(UWORD(P::P_FIRST + 2)).empty());
}

TEST_F(CustomMeters, AFileThatIsNotAPageEmptiesItsPage)
{
    ASSERT_TRUE(Write(FilePath(3), "1\n1,4;\n"));
    Start();
    ASSERT_EQ(Set(3).size(), 1);
    // Far larger than any page can be: not read at all.
    ASSERT_TRUE(Write(ShowFolder() + "Custom4.dat", "1\n" + QByteArray(70 * 1024, ';') + "\n"));
    cTraceCollector traces;
    LoadShow();
    EXPECT_EQ(traces.Count("Could not open file"), 1);
    EXPECT_TRUE(Set(3).isEmpty());
    EXPECT_EQ(Read(FilePath(3)), QByteArray("1\n"));
}

TEST_F(CustomMeters, AShowWithoutAPageKeepsItAndWritesTheSurfacesFile)
{
    ASSERT_TRUE(Write(FilePath(0), "1\n3,1;\n"));
    Start();
    LinkAll(false);
    mPanel->Clear();
    ASSERT_TRUE(QFile::remove(FilePath(0)));
    QDir().mkpath(ShowFolder());
    LoadShow();
    EXPECT_EQ(Set(0), (tSet{{{3, 1}}}));
    EXPECT_EQ(Read(FilePath(0)), QByteArray("1\n3,1;\n"));
    // Nobody is told of a page that did not change.
    EXPECT_TRUE(mPanel->ReceivedWithMethod(P::P_FIRST).empty());
}

TEST_F(CustomMeters, ARequestReplacesThePageWritesItsFileAndTellsEveryListener)
{
    Start();
    LinkAll(false);
    mPanel->Clear();
    // Two rows, of three strips and of one.
    const Bytes page = {2, 3, 1, 0, 1, 1, 1, 2, 1, 10, 2};
    ASSERT_TRUE(Post(UWORD(P::M_SET_FIRST + 2), page));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Set(2), (tSet{{{1, 0}, {1, 1}, {1, 2}}, {{10, 2}}}));
    EXPECT_EQ(Read(FilePath(2)), QByteArray("1\n1,0;1,1;1,2;\n10,2;\n"));
    const auto told = mPanel->ReceivedWithMethod(UWORD(P::P_FIRST + 2));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, page);
    EXPECT_TRUE(Set(1).isEmpty());
}

TEST_F(CustomMeters, APageThatEndsEarlyIsTracedAndChangesNothing)
{
    ASSERT_TRUE(Write(FilePath(1), "1\n1,0;\n"));
    Start();
    LinkAll(false);
    mPanel->Clear();
    const Bytes cases[] = {
        {},                 // no row count
        {2, 1, 1, 0},       // the second row's count is missing
        {1, 3, 1, 0, 1},    // strips past the end
        {1, 1, 1},          // half a strip
    };
    for (const Bytes &payload : cases)
    {
        for (UWORD method : {UWORD(P::M_SET_FIRST + 1), UWORD(P::P_FIRST + 1)})
        {
            cTraceCollector traces;
            ASSERT_TRUE(Post(method, payload));
            ASSERT_TRUE(cCoreRunner::Settle());
            EXPECT_EQ(traces.Count("ends early"), 1) << method << " " << payload.size();
        }
    }
    EXPECT_EQ(Set(1), (tSet{{{1, 0}}}));
    EXPECT_EQ(Read(FilePath(1)), QByteArray("1\n1,0;\n"));
    EXPECT_TRUE(mPanel->Received().empty());
}

// A page is kept, shown at every boot and sent to every peer: a strip no
// screen can show is left out of it with one trace, from a request or a
// linked peer, and the rest of the page is kept, written and told to every
// peer, the sender too.
TEST_F(CustomMeters, AStripNoScreenCanShowIsLeftOutAndTheRestOfThePageKept)
{
    ASSERT_TRUE(Write(FilePath(1), "1\n1,0;\n"));
    Start();
    LinkAll(false);
    struct sCase
    {
        const char *mName;
        UBYTE mType;
        UBYTE mNumber;
        const char *mWhy;
    };
    const sCase cases[] = {
        {"FX return 16", FX_RETURN_CHANNEL, 16, "no channel of strip type 12, number 16"},
        {"DCA 24", DCA_CHANNEL, 24, "no channel of strip type 13, number 24"},
        {"MIDI strip 32", MIDI_STRIP_CHANNEL, 32, "no channel of strip type 16, number 32"},
        {"stereo aux 65", STEREO_AUX_CHANNEL, 65, "no channel of strip type 5, number 65"},
        {"strip type 9", 9, 0, "no channel of strip type 9"},
    };
    const Bytes kept = {2, 2, 1, 0, 1, 1, 1, 1, 2};
    for (const sCase &c : cases)
    {
        for (UWORD method : {UWORD(P::M_SET_FIRST + 1), UWORD(P::P_FIRST + 1)})
        {
            SCOPED_TRACE(std::string(c.mName) + (method == P::P_FIRST + 1 ? ", from a peer" : ", asked for"));
            mPanel->Clear();
            cTraceCollector traces;
            ASSERT_TRUE(Post(method, {2, 3, 1, 0, c.mType, c.mNumber, 1, 1, 1, 1, 2}));
            ASSERT_TRUE(cCoreRunner::Settle());
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mWhy)), 1);
            EXPECT_EQ(traces.Count(QStringLiteral("refused")), 0);
            const auto told = mPanel->ReceivedWithMethod(UWORD(P::P_FIRST + 1));
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].mPayload, kept);
            EXPECT_EQ(Set(1), (tSet{{{1, 0}, {1, 1}}, {{1, 2}}}));
            EXPECT_EQ(Read(FilePath(1)), QByteArray("1\n1,0;1,1;\n1,2;\n"));
        }
    }
    // The last of each kind, and a gap, are taken.
    const Bytes last = {1, 5, FX_RETURN_CHANNEL, 15, DCA_CHANNEL, 23, MIDI_STRIP_CHANNEL, 31, STEREO_AUX_CHANNEL, 31, 0, 0};
    cTraceCollector traces;
    ASSERT_TRUE(Post(UWORD(P::M_SET_FIRST + 1), last));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral("left out")), 0);
    EXPECT_EQ(Set(1), (tSet{{{12, 15}, {13, 23}, {16, 31}, {5, 31}, {0, 0}}}));
}

// A page too large to be sent again is refused whole with one trace, from a
// request or a linked peer; the page kept stays in its file and the peer is
// told it back.
TEST_F(CustomMeters, APageTooLargeToBeSentAgainIsRefusedAndThePageKeptToldBack)
{
    ASSERT_TRUE(Write(FilePath(1), "1\n1,0;\n"));
    Start();
    LinkAll(false);
    const Bytes kept = {1, 1, 1, 0};
    Bytes tooMany = {2, 200};
    for (int s = 0; s < 200; ++s)
        tooMany.insert(tooMany.end(), {1, UBYTE(s % 128)});
    tooMany.push_back(56);
    for (int s = 0; s < 56; ++s)
        tooMany.insert(tooMany.end(), {1, UBYTE(s)});
    for (UWORD method : {UWORD(P::M_SET_FIRST + 1), UWORD(P::P_FIRST + 1)})
    {
        SCOPED_TRACE(method == P::P_FIRST + 1 ? "from a peer" : "asked for");
        mPanel->Clear();
        cTraceCollector traces;
        ASSERT_TRUE(Post(method, tooMany));
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(traces.Count(QStringLiteral("does not fit its message")), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("refused")), 1);
        const auto told = mPanel->ReceivedWithMethod(UWORD(P::P_FIRST + 1));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].mPayload, kept);
        EXPECT_EQ(Set(1), (tSet{{{1, 0}}}));
        EXPECT_EQ(Read(FilePath(1)), QByteArray("1\n1,0;\n"));
    }
}

TEST_F(CustomMeters, ALinkedPeersPageIsTakenAndPassedOnToTheOthers)
{
    Start();
    LinkAll(false);
    mPanel->Clear();
    // From the panel itself: stored and written, not sent back to it.
    ASSERT_TRUE(Post(UWORD(P::P_FIRST + 3), {1, 1, 6, 0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Set(3), (tSet{{{6, 0}}}));
    EXPECT_EQ(Read(FilePath(3)), QByteArray("1\n6,0;\n"));
    EXPECT_TRUE(mPanel->ReceivedWithMethod(UWORD(P::P_FIRST + 3)).empty());
}

TEST_F(CustomMeters, ALateListenerHearsEachPageAtOnce)
{
    ASSERT_TRUE(Write(FilePath(0), "1\n\n2,7;2,8;\n"));
    Start();
    LinkAll(true);
    const auto first = mPanel->ReceivedWithMethod(P::P_FIRST);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].mPayload, (Bytes{2, 0, 2, 2, 7, 2, 8}));
    const auto second = mPanel->ReceivedWithMethod(UWORD(P::P_FIRST + 1));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].mPayload, Bytes{0});
}

// A folder or file that cannot be written is traced; the pages are still
// taken and told, and nothing else is written.
TEST_F(CustomMeters, AFolderOrFileThatCannotBeWrittenIsTracedAndThePagesStillServed)
{
    struct sCase
    {
        const char *mWhat;
        bool mFolderIsAFile;   // else the first page's file is a folder
        const char *mAtStart;  // traced at start
        int mStartCount;
        const char *mOnWrite;  // traced when the page is written
    };
    const sCase cases[] = {
        {"the folder is a file", true, "Could not create directory", 2, "Could not create directory"},
        {"a page's file is a folder", false, "Could not open file", 1, "Could not write to file"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString folder = home.path() + "/CustomMetering/";
        if (c.mFolderIsAFile)
            ASSERT_TRUE(Write(home.path() + "/CustomMetering", "not a folder"));
        else
            ASSERT_TRUE(QDir().mkpath(folder + "Custom1.dat"));
        cTraceCollector traces;
        {
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cCustomMeteringManager>(folder);
        }
        EXPECT_EQ(traces.Count(c.mAtStart), c.mStartCount);
        EXPECT_TRUE(Set(0).isEmpty());
        LinkAll(false);
        mPanel->Clear();
        const Bytes page = {1, 1, 3, 4};
        ASSERT_TRUE(Post(P::M_SET_FIRST, page));
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(traces.Count(c.mOnWrite), c.mFolderIsAFile ? c.mStartCount + 1 : 1);
        EXPECT_EQ(Set(0), (tSet{{{3, 4}}}));
        const auto told = mPanel->ReceivedWithMethod(P::P_FIRST);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].mPayload, page);
        EXPECT_EQ(QFileInfo(folder + "Custom1.dat").isDir(), !c.mFolderIsAFile);
        cSyscallPollLocker lock;
        mManager.reset();
    }
}

// The counts travel in one byte each: a page over 255 rows, 255 strips in
// a row or 255 strips in all is not sent, and its file stays as it is; a
// page of 255 strips is still sent whole.
TEST_F(CustomMeters, APageTooLargeForItsMessageIsNotSentButKeptInItsFile)
{
    struct sCase
    {
        const char *mWhat;
        std::vector<int> mRows; // strips in each row
        bool mSent;
    };
    const sCase cases[] = {
        {"256 strips in one row", {256}, false},
        {"256 rows of one strip", std::vector<int>(256, 1), false},
        {"two rows of 128 strips", {128, 128}, false},
        {"255 strips in one row", {255}, true},
        {"255 rows, one empty", [] { std::vector<int> rows(255, 1); rows[0] = 0; return rows; }(), true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QByteArray content = "1\n";
        int strips = 0;
        for (int count : c.mRows)
        {
            for (int s = 0; s < count; ++s, ++strips)
                content += "1," + QByteArray::number(strips % 128) + ";";
            content += "\n";
        }
        ASSERT_TRUE(Write(FilePath(0), content));
        cTraceCollector traces;
        Start();
        ASSERT_EQ(Set(0).size(), int(c.mRows.size()));
        EXPECT_EQ(Set(0).value(0).size(), c.mRows[0]);
        EXPECT_EQ(traces.Count("does not fit its message"), c.mSent ? 0 : 1);
        mPanel->Clear();
        LinkAll(true);
        const auto told = mPanel->ReceivedWithMethod(P::P_FIRST);
        if (c.mSent)
        {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].mPayload.size(), 1u + c.mRows.size() + 2u * strips);
            EXPECT_EQ(told[0].mPayload[0], UBYTE(c.mRows.size()));
            EXPECT_EQ(told[0].mPayload[1], UBYTE(c.mRows[0]));
        }
        else
        {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(traces.Count("does not fit its message"), 2);
        }
        EXPECT_EQ(Read(FilePath(0)), content);
        cSyscallPollLocker lock;
        mManager.reset();
    }
}

// The client, linked to the manager in this process.
class CustomMetersClient : public CustomMeters
{
protected:
    void StartClient()
    {
        {
            cSyscallPollLocker lock;
            mClient = MakeNetObject<cCustomMeteringManagerClient>(std::string());
        }
        QObject::connect(mClient.get(), &cCustomMeteringManagerClient::CustomMeteringChanged, mClient.get(),
                         [this](tCustomMeters rows, UBYTE set) { mChanges.push_back({rows, set}); });
    }
    // Runs the GUI thread's queue until `condition` holds.
    static bool Until(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitFor([&] {
            cCoreRunner::Settle();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    std::vector<std::pair<tCustomMeters, UBYTE>> mChanges;
};

TEST_F(CustomMetersClient, FollowsTheManagersPagesFromTheStart)
{
    ASSERT_TRUE(Write(FilePath(2), "1\n1,3;7,0;\n"));
    Start();
    StartClient();
    ASSERT_TRUE(Until([&] { return mChanges.size() == 4; }));
    const tCustomMeters expected = {
        {sChannelStripKey{eChannelStripType(1), 3}, sChannelStripKey{eChannelStripType(7), 0}}};
    int announced = 0;
    for (const auto &change : mChanges)
        announced += change.second == 2 && change.first == expected ? 1 : 0;
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(mClient->GetCustomMetering(2), expected);
    EXPECT_TRUE(mClient->GetCustomMetering(0).isEmpty());
    EXPECT_TRUE(mClient->IsManagerFound());
}

TEST_F(CustomMetersClient, AScreensPageGoesToTheManagerAndComesBackAsTheCopy)
{
    Start();
    StartClient();
    ASSERT_TRUE(Until([&] { return mChanges.size() == 4 && mClient->IsManagerFound(); }));
    mChanges.clear();
    const tCustomMeters page = {{sChannelStripKey{eChannelStripType(10), 2}}, {}};
    mClient->SetCustomMetering(page, 1);
    // Not before the manager's answer.
    EXPECT_TRUE(mClient->GetCustomMetering(1).isEmpty());
    ASSERT_TRUE(Until([&] { return !mChanges.empty(); }));
    EXPECT_EQ(mChanges[0].second, 1);
    EXPECT_EQ(mClient->GetCustomMetering(1), page);
    EXPECT_EQ(Set(1), (tSet{{{10, 2}}, {}}));
    EXPECT_EQ(Read(FilePath(1)), QByteArray("1\n10,2;\n\n"));
}

// A page from the network that ends before its counts say is traced and
// leaves the copy as it was.
TEST_F(CustomMetersClient, APageThatEndsEarlyLeavesTheCopyAsItWas)
{
    ASSERT_TRUE(Write(FilePath(1), "1\n4,2;\n"));
    Start();
    StartClient();
    ASSERT_TRUE(Until([&] { return mChanges.size() == 4 && mClient->IsManagerFound(); }));
    mChanges.clear();
    cTraceCollector traces;
    for (const Bytes &payload : {Bytes{}, Bytes{2, 1, 1, 0}, Bytes{1, 2, 1, 0, 1}})
        ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), UWORD(P::P_FIRST + 1), payload, mPanel->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count("ends early"), 3);
    EXPECT_TRUE(mChanges.empty());
    EXPECT_EQ(mClient->GetCustomMetering(1), (tCustomMeters{{sChannelStripKey{eChannelStripType(4), 2}}}));
}

TEST_F(CustomMetersClient, APageNumberBeyondTheFourIsTracedAndNotSent)
{
    Start();
    StartClient();
    ASSERT_TRUE(Until([&] { return mChanges.size() == 4 && mClient->IsManagerFound(); }));
    cTraceCollector traces;
    mClient->SetCustomMetering({{sChannelStripKey{eChannelStripType(1), 0}}}, 4);
    EXPECT_EQ(traces.Count("Invalid Custom Metering index: 4"), 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    for (int set = 0; set < P::NUMBER_OF_SETS; ++set)
        EXPECT_EQ(Read(FilePath(set)), QByteArray("1\n")) << set;
}

// A page whose file names a strip no screen can show reaches the screens
// without that strip and with the rest of its row.
TEST_F(CustomMetersClient, AStripNoScreenCanShowIsLeftOutOfTheScreensCopy)
{
    ASSERT_TRUE(Write(FilePath(3), "1\n1,3;13,24;7,0;\n"));
    Start();
    StartClient();
    ASSERT_TRUE(Until([&] { return mChanges.size() == 4; }));
    const tCustomMeters expected = {
        {sChannelStripKey{eChannelStripType(1), 3}, sChannelStripKey{eChannelStripType(7), 0}}};
    EXPECT_EQ(mClient->GetCustomMetering(3), expected);
}
} // namespace CustomMeteringManagerTestDetail
