// The cue lists of the scene manager intermediate: the file form, the
// current list and the named files in a temporary scenes folder, names that
// must never reach the file system, the selection and the role filter, and
// the exchange with a connected unit's intermediate (played by a recording
// object that answers as the remote would).
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "SceneIntermediateRig.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

namespace
{
namespace P = SceneManagerIntermediateProtocol;

// Stops at the first 0xFFFF, so entries after a gap are not returned: {3, 0xFFFF, 9} gives {3}.
// The limit of 500 covers a full list, which has no end mark.
std::vector<UWORD> Used(const UWORD *list)
{
    std::vector<UWORD> used;
    for (int i = 0; i < 500 && list[i] != 0xFFFF; ++i)
        used.push_back(list[i]);
    return used;
}

// Joins bytes to words, high byte first as in messages; the files have the low byte first. Testing
// i + 1 skips an odd last byte and, unlike size() - 1, does not wrap on an empty payload. A start
// of 21 skips the name in front of an uploaded list.
std::vector<UWORD> Words(const std::vector<UBYTE> &payload, size_t from = 0)
{
    std::vector<UWORD> words;
    for (size_t i = from; i + 1 < payload.size(); i += 2)
        words.push_back(UWORD((payload[i] << 8) | payload[i + 1]));
    return words;
}
} // namespace

// The file is a version byte followed by words with the low byte first: 01, 05 00, F4 01, 07 00
// reads as 5, 500, 7. The first two cases put 500 and 501 on either side of the limit; F5 01 is
// left out without leaving a gap.
TEST(CueListFile, ReadingDropsEntriesAbove500AndKeepsAtMost500)
{
    struct sCase
    {
        const char *mName;
        QByteArray mBytes;
        std::vector<UWORD> mExpected;
    };
    std::vector<UWORD> first500(500);
    for (int i = 0; i < 500; ++i)
        first500[size_t(i)] = UWORD(i % 500);
    QByteArray six(1, '\x01');
    // 0 to 499, then 0 to 99 again. No value is above the limit, so it is the count alone that
    // ends the reading.
    for (int i = 0; i < 600; ++i)
    {
        six.append(char((i % 500) & 0xFF));
        six.append(char((i % 500) >> 8));
    }
    const std::vector<sCase> cases = {
        {"500 stays", QByteArray::fromHex("010500F4010700"), {5, 500, 7}},
        {"501 dropped", QByteArray::fromHex("010500F5010700"), {5, 7}},
        {"trailing byte ignored", QByteArray::fromHex("01050007"), {5}},
        {"version only", QByteArray::fromHex("01"), {}},
        {"empty", QByteArray(), {}},
        {"600 entries keep 500", six, first500},
    };
    for (const sCase &c : cases)
    {
        // Left uninitialised on purpose of the check: the parser has to set the entries and the
        // end mark itself, also for empty input.
        UWORD list[500];
        cSceneManagerIntermediate::ParseCueListFileBytes(c.mBytes, list);
        EXPECT_EQ(Used(list), c.mExpected) << c.mName;
    }
    UWORD list[500];
    std::fill(list, list + 500, UWORD(0xFFFF));
    // Position 1 stays empty. Writing closes such gaps, so 3 and 9 become neighbours in the file.
    list[0] = 3;
    list[2] = 9;
    EXPECT_EQ(cSceneManagerIntermediate::CueListFileBytes(list), QByteArray::fromHex("0103000900"));
}

// Refused are the empty name, both kinds of slash, a leading dot and control characters including
// 0x7F. A dot further in, blanks, hyphens and underscores are allowed.
TEST(CueListFile, OnlyPlainNamesMayBecomeFileNames)
{
    for (const char *bad : {"", "../x", "a/b", "a\\b", ".hidden", "a\x01z", "\x7f"})
        EXPECT_FALSE(cSceneManagerIntermediate::IsSafeCueListName(QString::fromLatin1(bad))) << bad;
    for (const char *good : {"Show A", "Cuelist.dat", "x.y", "a-b_c 1"})
        EXPECT_TRUE(cSceneManagerIntermediate::IsSafeCueListName(QString::fromLatin1(good))) << good;
}

class CueLists : public cSceneIntermediateFixture
{
protected:
    // Gives the text "missing" for an absent file, which keeps it apart from an empty one and
    // cannot equal a cue list, as that starts with the byte 1.
    QByteArray FileBytes(const QString &name)
    {
        QFile file(ScenesFolder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    // An event is one byte for its kind and then the name with a NUL. The kinds seen in these
    // tests are 0 for a new file, 1 for one written over, 2 for a deleted and 3 for a loaded one.
    // The text is read up to its NUL, so the payload has to contain one.
    std::vector<std::pair<UBYTE, std::string>> Events()
    {
        std::vector<std::pair<UBYTE, std::string>> events;
        for (const sReceived &r : Informed(P::P_CUE_FILE_EVENT))
            events.emplace_back(r.mPayload.at(0), std::string(reinterpret_cast<const char *>(r.mPayload.data() + 1)));
        return events;
    }
};

TEST_F(CueLists, SettingSavingLoadingAndDeletingWorkOnTheFilesAndReportEachEvent)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({3, 0xFFFF, 9})));
    // The gap in the list is not stored, so the file has two entries.
    EXPECT_EQ(FileBytes("Cuelist.dat"), QByteArray::fromHex("0103000900"));
    ASSERT_EQ(Informed(P::P_ALLOWED_CUE_LIST).size(), 1u);
    // Clients get the full 500 words of two bytes, however short the list is.
    EXPECT_EQ(Informed(P::P_ALLOWED_CUE_LIST)[0].mPayload.size(), 1000u);
    ASSERT_EQ(Informed(P::P_CUE_LIST_DIRTY).size(), 1u);
    EXPECT_EQ(Informed(P::P_CUE_LIST_DIRTY)[0].mPayload, (std::vector<UBYTE>{1}));
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({4})));
    EXPECT_EQ(Informed(P::P_CUE_LIST_DIRTY).size(), 1u) << "dirty only once";

    mClient->Clear();
    ASSERT_TRUE(Command(P::M_SAVE_CUE_FILE, Name("Show A")));
    EXPECT_EQ(FileBytes("Show A.cue"), QByteArray::fromHex("010400"));
    ASSERT_EQ(Informed(P::P_CUE_FILE_ADDED).size(), 1u);
    EXPECT_EQ(Events(), (std::vector<std::pair<UBYTE, std::string>>{{0, "Show A"}}));
    EXPECT_EQ(mIntermediate->GetCueFileList(), QStringList{"Show A"});
    // Saving under a name clears the mark that the first change of the list had set.
    EXPECT_FALSE(mIntermediate->IsCueListDirty());

    // Saving over it: a change, no new name.
    mClient->Clear();
    // Not in rising order, so the comparisons further down also show that a cue list keeps the
    // order it was given.
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({8, 2})));
    ASSERT_TRUE(Command(P::M_SAVE_CUE_FILE, Name("Show A")));
    EXPECT_TRUE(Informed(P::P_CUE_FILE_ADDED).empty());
    EXPECT_EQ(Events().back(), (std::pair<UBYTE, std::string>{1, "Show A"}));

    // Loading a missing name changes nothing but still reports the load.
    mClient->Clear();
    ASSERT_TRUE(Command(P::M_LOAD_CUE_FILE, Name("Nowhere")));
    EXPECT_EQ(Events(), (std::vector<std::pair<UBYTE, std::string>>{{3, "Nowhere"}}));
    EXPECT_EQ(Used(mIntermediate->GetRawCueList().data()), (std::vector<UWORD>{8, 2}));

    // Replaces the list first, so that 8, 2 can only come back from the file.
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({1})));
    ASSERT_TRUE(Command(P::M_LOAD_CUE_FILE, Name("Show A")));
    EXPECT_EQ(Used(mIntermediate->GetRawCueList().data()), (std::vector<UWORD>{8, 2}));
    // Loading a named list also writes it to the file of the current list.
    EXPECT_EQ(FileBytes("Cuelist.dat"), QByteArray::fromHex("0108000200"));

    mClient->Clear();
    ASSERT_TRUE(Command(P::M_DELETE_CUE_FILE, Name("Show A")));
    EXPECT_FALSE(QFileInfo::exists(ScenesFolder() + "Show A.cue"));
    EXPECT_EQ(Informed(P::P_CUE_FILE_REMOVED).size(), 1u);
    // The deleted list was the one last loaded, so its name is forgotten too.
    EXPECT_EQ(mIntermediate->LastLoadedCuelistName(), "");
    EXPECT_EQ(Events(), (std::vector<std::pair<UBYTE, std::string>>{{2, "Show A"}}));
    EXPECT_TRUE(mIntermediate->GetCueFileList().isEmpty());
}

// A name from the user interface or a connected unit that is not a plain
// file name never reaches the file system.
TEST_F(CueLists, NamesThatAreNoPlainFileNamesAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    // Puts Cuelist.dat in the folder, which makes it the one file the listing at the end may find.
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({3})));
    // Lies one level above the scenes folder, exactly where "../victim" with the suffix .cue would
    // lead.
    QFile outside(mDir.path() + "/victim.cue");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep");
    outside.close();
    for (const char *name : {"../victim", "a/b", "a\\b", ".hidden", "", "a\x01z"})
        for (UWORD method : {P::M_SAVE_CUE_FILE, P::M_LOAD_CUE_FILE, P::M_DELETE_CUE_FILE})
        {
            // A new collector for each of the 18 combinations, so the count of 1 belongs to a
            // single command.
            cTraceCollector traces;
            mClient->Clear();
            ASSERT_TRUE(Command(method, Name(name)));
            EXPECT_EQ(traces.Count("refused"), 1) << name << " " << method;
            EXPECT_TRUE(Events().empty()) << name << " " << method;
        }
    EXPECT_TRUE(QFileInfo::exists(mDir.path() + "/victim.cue"));
    EXPECT_EQ(QDir(ScenesFolder()).entryList(QDir::Files),
              QStringList{"Cuelist.dat"});
    // Saving "a/b" would have needed this folder.
    EXPECT_FALSE(QFileInfo::exists(mDir.path() + "/Scenes/a"));
}

TEST_F(CueLists, TheRolesRangeFiltersTheCueListAndSelectingItMovesThePositions)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    mOwner.SetRange(10, 19);
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({5, 12, 30, 600})));
    // Of the range 10 to 19 only 12 is in the list; 5 and 30 fall out. 600 lies outside the range
    // as well but passes the filter.
    EXPECT_EQ(Used(mIntermediate->GetAllowedCueList().data()), (std::vector<UWORD>{12, 600}));
    // Opens the range again, so that the cases below see their whole lists.
    mOwner.SetRange(0, 499);

    struct sCase
    {
        const char *mName;
        std::vector<UWORD> mList;
        // Positions in the cue list, expected once it is selected, not scene numbers.
        UWORD mCurrent, mGo;
    };
    // With current scene 12 and go scene 13, the list 20, 13, 12 gives positions 2 and 1. A scene
    // that is not in the list falls back to position 0, and an empty list has no position, hence
    // 0xFFFF.
    const std::vector<sCase> cases = {
        {"both found", {20, 13, 12}, 2, 1},
        {"neither found", {20, 21}, 0, 0},
        {"empty list", {}, 0xFFFF, 0xFFFF},
    };
    for (const sCase &c : cases)
    {
        // Deselected first, because the two numbers set below count as scene numbers only while
        // the cue list is not selected.
        ASSERT_TRUE(Command(P::P_CUE_LIST_SELECTED, {0}));
        ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload(c.mList)));
        ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 12, 0, 13}));
        mClient->Clear();
        ASSERT_TRUE(Command(P::P_CUE_LIST_SELECTED, {1}));
        EXPECT_TRUE(mIntermediate->IsCueListSelected());
        EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), c.mCurrent) << c.mName;
        EXPECT_EQ(mIntermediate->GetGoSceneIndex(), c.mGo) << c.mName;
        EXPECT_TRUE(Informed(P::P_CUE_LIST_SELECTED).empty()) << "not echoed to its author";
    }

    // Deselecting at position 1 of 20, 13, 12 gives the scene number.
    ASSERT_TRUE(Command(P::P_CUE_LIST_SELECTED, {0}));
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({20, 13, 12})));
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 12, 0, 13}));
    ASSERT_TRUE(Command(P::P_CUE_LIST_SELECTED, {1}));
    // The cue list is selected now, so the 1 is a position, and position 1 holds scene 13.
    ASSERT_TRUE(Command(P::M_SET_CURRENT_INDEX, {0, 1}));
    ASSERT_TRUE(Command(P::P_CUE_LIST_SELECTED, {0}));
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 13);
}

TEST_F(CueLists, AMasterEditorUploadsTheCurrentListThenEveryNamedListInOrder)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({6, 5})));
    ASSERT_TRUE(Command(P::M_SAVE_CUE_FILE, Name("A")));
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({7})));
    ASSERT_TRUE(Command(P::M_SAVE_CUE_FILE, Name("B")));
    std::unique_ptr<cListener> remote;
    {
        cSyscallPollLocker lock;
        remote.reset(new cListener("Remote Intermediate", 0x30));
    }
    // True makes this side the master, which pushes its lists; the following test passes false and
    // fetches them.
    mIntermediate->SetRemoteSceneManagerIntermediate("Remote Intermediate", true);
    std::vector<std::string> uploaded;
    for (int n = 0; n < 3; ++n)
    {
        // Uploads go out one at a time: the next one waits for the reply at the end of this loop.
        // Waiting for exactly n + 1 would fail if two were sent together.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return remote->ReceivedWithMethod(P::M_UPLOAD_CUE_FILE).size() == size_t(n + 1); }))
            << n;
        const sReceived upload = remote->ReceivedWithMethod(P::M_UPLOAD_CUE_FILE).back();
        // 21 bytes for the name and 500 words of two bytes: 21 + 1000.
        ASSERT_EQ(upload.mPayload.size(), 1021u);
        uploaded.emplace_back(reinterpret_cast<const char *>(upload.mPayload.data()));
        // The second upload is "A", saved as 6, 5. The current list is 7 by now, so a 6 shows that
        // the upload takes the named list's own entries.
        if (n == 1)
            EXPECT_EQ(Words(upload.mPayload, 21)[0], 6);
        ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), M_REPLY_OK, {}, remote->GetHandle()));
    }
    EXPECT_EQ(uploaded, (std::vector<std::string>{"Cuelist.dat", "A", "B"}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mIntermediate->IsCueSyncRunning(); }));

    // A failed upload empties the queue with a trace.
    cTraceCollector traces;
    // With a master connected, a change of the current list is enough to start an upload, the
    // fourth in all.
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({1})));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return remote->ReceivedWithMethod(P::M_UPLOAD_CUE_FILE).size() == 4u; }));
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), M_REPLY_FAIL, {}, remote->GetHandle()));
    EXPECT_EQ(traces.Count("Sync of Cue List Cuelist.dat Failed"), 1);
    EXPECT_FALSE(mIntermediate->IsCueSyncRunning());

    // Drops the connection before the remote object is destroyed.
    mIntermediate->SetRemoteSceneManagerIntermediate(nullptr, false);
    EXPECT_FALSE(mIntermediate->IsRemoteFound());
    {
        cSyscallPollLocker lock;
        remote.reset();
    }
}

TEST_F(CueLists, AFollowingEditorDownloadsTheCurrentListAndAsksForTheNamedOnes)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    std::unique_ptr<cListener> remote;
    {
        cSyscallPollLocker lock;
        remote.reset(new cListener("Remote Intermediate", 0x30));
    }
    mIntermediate->SetRemoteSceneManagerIntermediate("Remote Intermediate", false);
    // Two requests go out on connecting: one for the current list and one for the names of the
    // others.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !remote->ReceivedWithMethod(P::M_DOWNLOAD_CUE_FILE).empty(); }));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !remote->ReceivedWithMethod(P::M_GET_CUE_FILES).empty(); }));
    EXPECT_STREQ(reinterpret_cast<const char *>(remote->ReceivedWithMethod(P::M_DOWNLOAD_CUE_FILE)[0].mPayload.data()),
                 "Cuelist.dat");
    // The reply carries entries but no name. It is matched to the download in progress, so the
    // replies below have to follow the order of the requests.
    std::vector<UBYTE> reply = CueListPayload({11, 12});
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), M_REPLY_OK, reply, remote->GetHandle()));
    EXPECT_EQ(Used(mIntermediate->GetRawCueList().data()), (std::vector<UWORD>{11, 12}));
    EXPECT_EQ(FileBytes("Cuelist.dat"), QByteArray::fromHex("010B000C00"));

    // The remote names a file: it is downloaded and written as name.cue.
    std::vector<UBYTE> name = Name("Remote Show");
    // Pads the name to the 21 bytes it has in an upload. "Other" is sent without padding further
    // down and is accepted too.
    name.resize(21, 0);
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), P::P_CUE_FILE_ADDED, name, remote->GetHandle()));
    ASSERT_EQ(remote->ReceivedWithMethod(P::M_DOWNLOAD_CUE_FILE).size(), 2u);
    // A short reply is a failed download: the entry stays for the next run.
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), M_REPLY_OK, {0, 1}, remote->GetHandle()));
    EXPECT_EQ(traces.Count("Sync of Cue List Remote Show failed"), 1);
    // A new name starts the next run. "Remote Show" is still first in the queue and is asked for
    // again, so this is the third download, and "Other" waits for its reply.
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), P::P_CUE_FILE_ADDED, Name("Other"), remote->GetHandle()));
    ASSERT_EQ(remote->ReceivedWithMethod(P::M_DOWNLOAD_CUE_FILE).size(), 3u);
    // This reply, 4, answers "Remote Show"; the next one, 5, answers "Other", as the two files
    // confirm.
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), M_REPLY_OK, CueListPayload({4}), remote->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), M_REPLY_OK, CueListPayload({5}), remote->GetHandle()));
    EXPECT_EQ(FileBytes("Remote Show.cue"), QByteArray::fromHex("010400"));
    EXPECT_EQ(FileBytes("Other.cue"), QByteArray::fromHex("010500"));
    EXPECT_EQ(mIntermediate->GetCueFileList(), (QStringList{"Other", "Remote Show"}));

    // A remote naming a path is refused.
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), P::P_CUE_FILE_ADDED, Name("../x"), remote->GetHandle()));
    // Still four: Cuelist.dat, "Remote Show" twice and "Other".
    EXPECT_EQ(remote->ReceivedWithMethod(P::M_DOWNLOAD_CUE_FILE).size(), 4u);
    {
        cSyscallPollLocker lock;
        remote.reset();
    }
}

TEST_F(CueLists, TheServingSideAnswersDownloadsAndTakesUploads)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({3, 0xFFFF, 9})));
    mClient->Clear();
    ASSERT_TRUE(Command(P::M_DOWNLOAD_CUE_FILE, Name("Cuelist.dat")));
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    const std::vector<UWORD> words = Words(mClient->ReceivedWithMethod(M_REPLY_OK)[0].mPayload);
    // A download is answered with all 500 words, not with the shorter file form.
    ASSERT_EQ(words.size(), 500u);
    // The raw list, with its empty positions.
    EXPECT_EQ((std::vector<UWORD>(words.begin(), words.begin() + 4)), (std::vector<UWORD>{3, 0xFFFF, 9, 0xFFFF}));
    // A name without a file is answered with a failure, which spares the asking side an empty
    // list.
    ASSERT_TRUE(Command(P::M_DOWNLOAD_CUE_FILE, Name("Unknown")));
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);

    // The same layout a master sends: the name padded to 21 bytes, then the list.
    std::vector<UBYTE> upload = Name("Pushed");
    upload.resize(21, 0);
    const std::vector<UBYTE> list = CueListPayload({42});
    upload.insert(upload.end(), list.begin(), list.end());
    ASSERT_TRUE(Command(P::M_UPLOAD_CUE_FILE, upload));
    // The first of the two is the answer to the download above.
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 2u);
    EXPECT_EQ(FileBytes("Pushed.cue"), QByteArray::fromHex("012A00"));
    EXPECT_EQ(mIntermediate->LastLoadedCuelistName(), "Pushed") << "an uploaded named list becomes the current one";
    EXPECT_EQ(Used(mIntermediate->GetRawCueList().data()), (std::vector<UWORD>{42}));
}

TEST_F(CueLists, AFileIsReadPastItsDroppedEntriesUntil500AreKept)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    QDir().mkpath(ScenesFolder());
    // 150 entries of 768 (dropped), then 500 scenes: 1301 bytes in all.
    QByteArray bytes(1, '\x01');
    // 00 03 with the low byte first is 0x0300 = 768, above the limit of 500. A reader that stopped
    // after 500 stored entries would keep just 350 of the scenes.
    for (int i = 0; i < 150; ++i)
        bytes.append(QByteArray::fromHex("0003"));
    std::vector<UWORD> expected;
    for (int i = 0; i < 500; ++i)
    {
        bytes.append(char(i & 0xFF));
        bytes.append(char(i >> 8));
        expected.push_back(UWORD(i));
    }
    {
        // The inner block closes the file, so that its content is on disk before it is read below.
        QFile out(ScenesFolder() + "Long.cue");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    UWORD list[500];
    OnDispatch([&] { mIntermediate->ReadCuelistFile("Long.cue", list); });
    // The size comes first, as a wrong count is easier to read than two long lists that differ.
    EXPECT_EQ(Used(list).size(), 500u);
    EXPECT_EQ(Used(list), expected);
}

TEST_F(CueLists, AShowRestoreRereadsTheFilesAndTakesTheLastLoadedName)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    QDir().mkpath(ScenesFolder());
    // Cuelist.dat has one entry, 2, and an odd byte that is ignored. The other two hold no
    // complete entry, which is enough for files that are merely to be listed.
    for (const auto &file : {std::make_pair("Cuelist.dat", "01020003"),
                             std::make_pair("b.cue", "0101"), std::make_pair("A.cue", "01")})
    {
        QFile out(ScenesFolder() + file.first);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromHex(file.second));
    }
    mClient->Clear();
    OnDispatch([&] { mIntermediate->CuelistFilesRestored("b", true); });
    // The entry comes from Cuelist.dat. The name "b" is taken over as last loaded, but b.cue,
    // which has no entries, does not replace the list.
    EXPECT_EQ(Used(mIntermediate->GetRawCueList().data()), (std::vector<UWORD>{2}));
    EXPECT_EQ(mIntermediate->GetCueFileList(), (QStringList{"A", "b"})) << "sorted ignoring case";
    EXPECT_EQ(mIntermediate->LastLoadedCuelistName(), "b");
    EXPECT_TRUE(mIntermediate->IsCueListDirty());
    EXPECT_EQ(Events().size(), 3u);
}
