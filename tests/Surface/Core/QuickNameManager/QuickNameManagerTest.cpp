// The surface's "Quick Name Manager": its file on first start, damaged
// files replaced from memory, only changed names published, names set by
// message or over a link, late links, names on the wire, and shows.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/QuickNameManager/QuickNameManager.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace QuickNameManagerTest
{
// Both the name the panel registers under and the target LinkAll gives for its links, so the two
// have to stay the same.
constexpr const char *PANEL = "Quick Name Panel";
// Payload of this method as the tests send it: a type byte, a slot byte, then the text with its
// closing NUL.
constexpr UWORD SET = 0x0100;

class QuickNames : public testing::Test
{
protected:
    // The panel exists before Start makes the manager and before LinkAll names it as a target.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        cSyscallPollLocker lock;
        mPanel = std::make_unique<cListener>(PANEL, 0x20);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mPanel.reset();
    }
    // Ends in a slash because FilePath appends the file name directly. Nothing here creates the
    // folder, so on a first start the manager has to do so itself.
    QString Folder() const { return mDir.path() + "/QuickName/"; }
    QString FilePath() const { return Folder() + "ChannelQuickName.dat"; }
    // The manager reads or writes its file while it is constructed, so a test that wants a stored
    // file has to write it before this call.
    void Start()
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cQuickNameManager>(Folder());
    }
    static bool Write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    // A missing file reads like an empty one. Comparisons with FileOf still tell them apart from a
    // good file, as that holds at least the version line.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Builds the stored form: the version line "1", then one name per line. Fifteen names give
    // sixteen lines; {"Kick", ""} gives "1\nKick\n\n".
    static QByteArray FileOf(const QStringList &names)
    {
        QByteArray content = "1\n";
        for (const QString &name : names)
            content += name.toUtf8() + "\n";
        return content;
    }
    static QStringList Empty() { return QStringList(QVector<QString>(15).toList()); }
    // Links slot n, parameter 0x1000 + n, to the same method number on the panel, so a received
    // method names its slot. With sync set, the panel is also sent the names as they stand. The
    // lock ends before Settle so that the core can work through the requests.
    void LinkAll(bool sync)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD p = 0x1000; p <= 0x100E; ++p)
                RequestParameterLink(QuickNameProtocol::MANAGER_NAME, p, PANEL, p, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The parameters the panel was told, in order.
    std::vector<UWORD> Told() const
    {
        std::vector<UWORD> told;
        for (const sReceived &r : mPanel->Received())
            if (r.mMethod >= 0x1000 && r.mMethod <= 0x100E)
                told.push_back(r.mMethod);
        return told;
    }
    // Sends in the panel's name. Tests look at names, file and received messages right after it,
    // without a Settle.
    bool Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mPanel->GetHandle());
    }
    QStringList Names()
    {
        cSyscallPollLocker lock;
        return mManager->GetNames();
    }

    // Declared first and therefore destroyed last, after the objects that live in it.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cListener> mPanel;
    tNetObjectPtr<cQuickNameManager> mManager;
};

TEST_F(QuickNames, AFirstStartWritesVersionOneAndFifteenEmptyLines)
{
    Start();
    EXPECT_EQ(Read(FilePath()), FileOf(Empty()));
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetNumberOfParameters(), 15);
    EXPECT_STREQ(mManager->GetName(), QuickNameProtocol::MANAGER_NAME);
}

// Uses the first and the last slot. "Grüße" is five characters but seven bytes of UTF-8, so a
// reader that took bytes for characters would show here.
TEST_F(QuickNames, AStoredFileGivesTheNames)
{
    QStringList names = Empty();
    names[0] = "Kick";
    names[14] = QString::fromUtf8("Grüße");
    ASSERT_TRUE(Write(FilePath(), FileOf(names)));
    Start();
    EXPECT_EQ(Names(), names);
}

struct sDamagedCase
{
    // Becomes the suffix of the test's name, which googletest limits to letters, digits and
    // underscores and wants unique.
    const char *mName;
    QByteArray mContent;
};
class QuickNamesDamaged : public QuickNames, public testing::WithParamInterface<sDamagedCase>
{
};
TEST_P(QuickNamesDamaged, AreRewrittenFromMemoryAndPublishNothing)
{
    Start();
    LinkAll(false);
    // Forgets what linking may have sent, so that Told afterwards holds nothing but the effect of
    // the load.
    mPanel->Clear();
    ASSERT_TRUE(Write(mDir.path() + "/Show/ChannelQuickName.dat", GetParam().mContent));
    {
        cSyscallPollLocker lock;
        mManager->LoadFromShowFile(QDir(mDir.path() + "/Show"));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(Names(), Empty());
    // Start wrote these same bytes, so this shows that the damaged content did not reach the
    // surface's own file.
    EXPECT_EQ(Read(FilePath()), FileOf(Empty()));
}
// One name too many, one too few, fifteen good names under a wrong version, and no version line.
// The first three differ from a valid file in a single respect.
const sDamagedCase DAMAGED_CASES[] = {
    {"SixteenNames", "1\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\n"},
    {"FourteenNames", "1\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\n"},
    {"VersionTwo", "2\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\n"},
    {"Empty", ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, QuickNamesDamaged, testing::ValuesIn(DAMAGED_CASES),
                         [](const testing::TestParamInfo<sDamagedCase> &info) { return info.param.mName; });

TEST_F(QuickNames, ADamagedFileAtStartIsReplaced)
{
    ASSERT_TRUE(Write(FilePath(), "2\nx\n"));
    Start();
    EXPECT_EQ(Read(FilePath()), FileOf(Empty()));
}

TEST_F(QuickNames, AShowPublishesOnlyTheNamesThatDifferAndBecomesTheSurfacesFile)
{
    Start();
    LinkAll(false);
    mPanel->Clear();
    QStringList names = Empty();
    names[2] = "Snare";
    names[9] = "Vox";
    ASSERT_TRUE(Write(mDir.path() + "/Show/ChannelQuickName.dat", FileOf(names)));
    {
        cSyscallPollLocker lock;
        mManager->LoadFromShowFile(QDir(mDir.path() + "/Show"));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Slots 2 and 9 went from empty to a name; the thirteen that stayed empty are not sent.
    EXPECT_EQ(Told(), (std::vector<UWORD>{0x1002, 0x1009}));
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Read(FilePath()), FileOf(names));
    // A show without the file keeps the names and writes them again, an
    // ordinary show that reports nothing.
    ASSERT_TRUE(QFile::remove(FilePath()));
    // With both copies gone, the file found after the next load can only have been written from
    // memory.
    ASSERT_TRUE(QFile::remove(mDir.path() + "/Show/ChannelQuickName.dat"));
    mPanel->Clear();
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mManager->LoadFromShowFile(QDir(mDir.path() + "/Show"));
    }
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Read(FilePath()), FileOf(names));
    EXPECT_EQ(traces.Count(QStringLiteral("No QuickName")), 0);
}

TEST_F(QuickNames, ASetMessageStoresPublishesAndWrites)
{
    Start();
    LinkAll(false);
    mPanel->Clear();
    ASSERT_TRUE(Post(SET, {0, 3, 'K', 'i', 'c', 'k', 0}));
    const auto told = mPanel->ReceivedWithMethod(0x1003);
    ASSERT_EQ(told.size(), 1u);
    // A name travels in nine bytes: up to eight of text, the rest zero. "Kick" leaves five zeros.
    EXPECT_EQ(told[0].mPayload, (std::vector<UBYTE>{'K', 'i', 'c', 'k', 0, 0, 0, 0, 0}));
    EXPECT_EQ(Names().at(3), QStringLiteral("Kick"));
    QStringList names = Empty();
    names[3] = "Kick";
    EXPECT_EQ(Read(FilePath()), FileOf(names));
}

TEST_F(QuickNames, BadSetMessagesChangeNothing)
{
    Start();
    cTraceCollector traces;
    ASSERT_TRUE(Post(SET, {0, 3}));                // no text
    ASSERT_TRUE(Post(SET, {0, 3, 'A', 'B'}));      // no NUL
    ASSERT_TRUE(Post(SET, {1, 3, 'A', 0}));        // unknown type
    ASSERT_TRUE(Post(SET, {0, 15, 'A', 0}));       // slot out of range
    // Goes straight to the parameter of slot 4 instead of through SET. The nine bytes fill the
    // whole wire form and leave no room for the NUL.
    ASSERT_TRUE(Post(0x1004, {'1', '2', '3', '4', '5', '6', '7', '8', '9'})); // no NUL in 9 bytes
    EXPECT_EQ(Names(), Empty());
    EXPECT_EQ(Read(FilePath()), FileOf(Empty()));
    // The counts match the three messages with unusable text and the two with a bad type or slot.
    EXPECT_EQ(traces.Count(QStringLiteral("refused")), 3);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Quick Name type")), 2);
}

TEST_F(QuickNames, LineBreaksInANameBecomeBlanks)
{
    Start();
    // Each break becomes one blank, also at the end. Left in, the two would add lines to the file,
    // and the next start would take it for damaged.
    ASSERT_TRUE(Post(SET, {0, 0, 'A', '\n', 'B', '\r', 0}));
    EXPECT_EQ(Names().at(0), QStringLiteral("A B "));
    // The file still has its sixteen lines and is read back whole.
    {
        // The old manager goes before Start makes its successor, so the name can only come back
        // through the file.
        cSyscallPollLocker lock;
        mManager.reset();
    }
    Start();
    EXPECT_EQ(Names().at(0), QStringLiteral("A B "));
}

TEST_F(QuickNames, ALongNameTravelsAsItsFirstEightBytesAtACharacterBoundary)
{
    Start();
    LinkAll(false);
    mPanel->Clear();
    {
        cSyscallPollLocker lock;
        mManager->SetQuickNameAndInform(0, 5, QStringLiteral("Overheads12"));
        mManager->SetQuickNameAndInform(0, 6, QString::fromUtf8("Bläserin"));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto longName = mPanel->ReceivedWithMethod(0x1005);
    ASSERT_EQ(longName.size(), 1u);
    EXPECT_EQ(longName[0].mPayload, (std::vector<UBYTE>{'O', 'v', 'e', 'r', 'h', 'e', 'a', 'd', 0}));
    // Only the wire form is cut: the manager keeps all eleven characters.
    EXPECT_EQ(Names().at(5), QStringLiteral("Overheads12"));
    // "Bläserin" is 9 bytes of UTF-8: the cut falls after "Bläseri".
    const auto umlaut = mPanel->ReceivedWithMethod(0x1006);
    ASSERT_EQ(umlaut.size(), 1u);
    // Reads up to the NUL, which is the ninth byte here: "Bläseri" takes eight bytes, two of them
    // for the "ä".
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char *>(umlaut[0].mPayload.data())),
              QString::fromUtf8("Bläseri"));
}

TEST_F(QuickNames, ALateLinkGetsTheCurrentNameAndALinkedNameIsStored)
{
    Start();
    {
        cSyscallPollLocker lock;
        mManager->SetQuickNameAndInform(0, 1, QStringLiteral("Bass"));
    }
    mPanel->Clear();
    // The name was set before a link existed and the panel was cleared since, so the one message
    // for slot 1 comes from linking with sync.
    LinkAll(true);
    const auto told = mPanel->ReceivedWithMethod(0x1001);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, (std::vector<UBYTE>{'B', 'a', 's', 's', 0, 0, 0, 0, 0}));
    // A value sent to the parameter itself is stored like one sent through SET, and may be shorter
    // than the nine bytes the manager sends.
    ASSERT_TRUE(Post(0x1002, {'G', 't', 'r', 0}));
    EXPECT_EQ(Names().at(2), QStringLiteral("Gtr"));
    QStringList names = Empty();
    names[1] = "Bass";
    names[2] = "Gtr";
    EXPECT_EQ(Read(FilePath()), FileOf(names));
}
} // namespace QuickNameManagerTest
