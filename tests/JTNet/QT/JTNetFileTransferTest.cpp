/*
 * Runs file transfers over plain message objects, with no network between: one transfer object
 * packs a file into messages, another unpacks them into a temporary folder, and the tests compare
 * names, sizes and bytes. PackAll() produces real message sequences, while Header() builds first
 * messages by hand, so that names, counts and sizes can be wrong on purpose. The first message
 * holds the header and the start of the data; later ones hold data alone, so they must be unpacked
 * in the order they were packed. Failure cases also check that no file is left in the receiving
 * folder.
 */
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/QT/JTNetFileTransfer.h"
#include "Support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The i / 251 term shifts the pattern as it goes on. With i * 7 alone the bytes would repeat every
// 256, and a block stored at the wrong place could still compare equal; here byte 0 is 0 but byte
// 256 is 1.
QByteArray TransferPattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + i / 251);
    return data;
}

// Packs until PackMessage() returns false, which is the normal end and not an error. EXPECT_TRUE
// lets the function go on after a failure, so a null transfer needs its own return and then gives
// an empty list.
std::vector<cJTNetMessage> PackAll(const QString &path)
{
    std::vector<cJTNetMessage> messages;
    auto transfer = cJTNetFileTransfer::Construct(path);
    EXPECT_TRUE(transfer);
    if (!transfer)
        return messages;
    cJTNetMessage message;
    while (transfer->PackMessage(message))
        messages.push_back(message);
    EXPECT_TRUE(transfer->IsFinished());
    return messages;
}

// Builds a first message: header size at offset 0, message count at 2, file size at 4, name from
// 8. Nothing is checked, so the fields may contradict each other or the real length. The name's
// closing zero comes from the memset: "abcde" with length 14 fills bytes 8 to 12 and leaves byte
// 13 zero.
cJTNetMessage Header(UWORD header, UWORD count, ULONG size, const QByteArray &name, UWORD length)
{
    // Filled at full size, then cut: shrinking keeps the bytes.
    const UWORD full = UWORD(qMax<int>(length, 8 + name.size()));
    // Header(14, 1, 0, "abcde", 7) starts with 13 bytes and keeps 7, so the memcpy has room even
    // when the message ends before the name.
    cJTNetMessage message(full);
    memset(message.GetDataBuffer(), 0, full);
    message.SetDataBufferUWORD(header, 0);
    message.SetDataBufferUWORD(count, 2);
    message.SetDataBufferULONG(size, 4);
    memcpy(message.GetDataBuffer() + 8, name.constData(), size_t(name.size()));
    message.SetLength(length);
    return message;
}
} // namespace

// The header counts towards the 40000 bytes, so the first message carries at most 39986 bytes of
// this file. Of 100000 bytes that leaves 60014, sent as 40000 and 20014. An empty file still takes
// one message, which carries its name.
TEST(JTNetFileTransfer, MessagesSplitAtFortyThousandBytes)
{
    struct sRow
    {
        const char *name;
        int size;
        std::vector<int> lengths;
    };
    // The name "abcde" makes a 14-byte header.
    const sRow rows[] = {
        {"three messages", 100000, {40000, 40000, 20014}},
        {"empty file", 0, {14}},
        {"exactly one message", 40000 - 14, {40000}},
        {"one byte over", 40000 - 13, {40000, 1}},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QByteArray data = TransferPattern(row.size);
        const auto messages = PackAll(WriteFileIn(dir, "abcde", data));
        // Asserted, because the loop below indexes lengths by message and front() needs at least
        // one.
        ASSERT_EQ(messages.size(), row.lengths.size());
        for (size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(messages[i].GetLength(), row.lengths[i]) << i;
        const cJTNetMessage &first = messages.front();
        EXPECT_EQ(first.GetDataBufferUWORD(0), 14);
        EXPECT_EQ(first.GetDataBufferUWORD(2), row.lengths.size());
        EXPECT_EQ(first.GetDataBufferULONG(4), ULONG(row.size));
        EXPECT_STREQ(first.GetDataBufferString(8), "abcde");

        // Unpacked on the other side, the file is the same.
        QTemporaryDir target;
        auto receiving = cJTNetFileTransfer::Construct();
        QString stored;
        for (size_t i = 0; i < messages.size(); ++i)
        {
            EXPECT_TRUE(receiving->UnpackMessage(messages[i], QDir(target.path()), "", &stored));
            EXPECT_FLOAT_EQ(receiving->Progress(), float(i + 1) / float(messages.size()));
        }
        EXPECT_TRUE(receiving->IsFinished());
        EXPECT_EQ(stored, QString("abcde"));
        QFile result(target.filePath("abcde"));
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        EXPECT_EQ(result.readAll(), data);
    }
}

// 100000 bytes make three messages, so progress moves in thirds although the last message is only
// about half full. The fourth call returns false, which tells a sender that nothing is left.
TEST(JTNetFileTransfer, ProgressCountsMessagesSent)
{
    QTemporaryDir dir;
    auto transfer = cJTNetFileTransfer::Construct(WriteFileIn(dir, "abcde", TransferPattern(100000)));
    ASSERT_TRUE(transfer);
    cJTNetMessage message;
    ASSERT_TRUE(transfer->PackMessage(message));
    EXPECT_FLOAT_EQ(transfer->Progress(), 1.0f / 3.0f);
    ASSERT_TRUE(transfer->PackMessage(message));
    EXPECT_FLOAT_EQ(transfer->Progress(), 2.0f / 3.0f);
    ASSERT_TRUE(transfer->PackMessage(message));
    EXPECT_FALSE(transfer->PackMessage(message)) << "finished";
}

TEST(JTNetFileTransfer, UnreadableSourceIsRefused)
{
    // The capture has to start before Construct(), which prints its error while it fails.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cJTNetFileTransfer::Construct("/nonexistent/folder/file"));
    const std::string out = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so the error must be the
    // first thing printed; the text after the tab is left open.
    EXPECT_EQ(out.rfind("ERROR: Could not open file\t", 0), 0u) << out;
}

// Slash and backslash both count as separators in a received name, and only the part after the
// last one is kept. The receiving folder is a subfolder of the temporary root, so that the level
// above it can be listed too.
TEST(JTNetFileTransfer, ReceivedNamesStayInsideTheFolder)
{
    struct sRow
    {
        const char *name;
        QByteArray received;
        QString stored;
    };
    const sRow rows[] = {
        {"parent steps", "../../escape.txt", "escape.txt"},
        {"absolute", "/etc/passwd", "passwd"},
        {"backslashes", "..\\..\\win.ini", "win.ini"},
        {"plain", "log.txt", "log.txt"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        QTemporaryDir root;
        QDir(root.path()).mkdir("in");
        const QDir folder(root.filePath("in"));
        // Eight fixed bytes, the name and its closing zero: "log.txt" gives 16, so "xyz" lies in
        // bytes 16 to 18 and the message is 19 bytes long.
        const UWORD header = UWORD(8 + row.received.size() + 1);
        cJTNetMessage message = Header(header, 1, 3, row.received, UWORD(header + 3));
        memcpy(message.GetDataBuffer() + header, "xyz", 3);
        auto transfer = cJTNetFileTransfer::Construct();
        QString stored;
        EXPECT_TRUE(transfer->UnpackMessage(message, folder, "", &stored));
        EXPECT_EQ(stored, row.stored);
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{row.stored});
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{}) << "nothing outside the folder";
    }
}

// The numbers aim a row at one check. With header size 14, only "abcdef" of "abcdefgh" lies inside
// the header, without a zero; header size 8 leaves no room even for the zero of an empty name. The
// folder names are well formed otherwise: ".." takes 8 + 2 + 1 = 11 bytes.
TEST(JTNetFileTransfer, BadHeadersAreRefusedWithoutAFile)
{
    struct sRow
    {
        const char *name;
        cJTNetMessage message;
    };
    const sRow rows[] = {
        {"shorter than the fixed part", Header(14, 1, 0, "abcde", 7)},
        {"header size below 9", Header(8, 1, 0, "", 8)},
        {"header size beyond the message", Header(20, 1, 0, "abcde", 14)},
        {"name without its end", Header(14, 1, 0, "abcdefgh", 20)},
        {"no messages", Header(14, 0, 0, "abcde", 14)},
        {"parent folder", Header(11, 1, 0, "..", 11)},
        {"current folder", Header(10, 1, 0, ".", 10)},
        {"folder only", Header(13, 1, 0, "dir/", 13)},
        {"empty name", Header(9, 1, 0, "", 9)},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        auto transfer = cJTNetFileTransfer::Construct();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(transfer->UnpackMessage(row.message, QDir(dir.path()), ""));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(out.empty());
        // A refused header also ends the transfer, so nobody goes on waiting for the messages it
        // announced.
        EXPECT_TRUE(transfer->IsFinished());
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A message of length zero is the cancel signal: UnpackMessage() returns false, the transfer
// counts as finished and what was written so far is removed.
TEST(JTNetFileTransfer, CancelRemovesThePartialFile)
{
    QTemporaryDir source;
    QTemporaryDir target;
    const auto messages = PackAll(WriteFileIn(source, "abcde", TransferPattern(100000)));
    ASSERT_EQ(messages.size(), 3u);
    auto transfer = cJTNetFileTransfer::Construct();
    ASSERT_TRUE(transfer->UnpackMessage(messages[0], QDir(target.path()), ""));
    // Hidden and system entries are listed as well, so that a partial file kept under another name
    // would show up.
    const QDir::Filters everything = QDir::Files | QDir::Hidden | QDir::System;
    EXPECT_FALSE(QFile::exists(target.filePath("abcde"))) << "only a complete file takes its name";
    EXPECT_FALSE(transfer->UnpackMessage(cJTNetMessage(0), QDir(target.path()), ""));
    EXPECT_TRUE(transfer->IsFinished());
    EXPECT_TRUE(QDir(target.path()).entryList(everything).isEmpty());
    EXPECT_FALSE(transfer->UnpackMessage(messages[1], QDir(target.path()), "")) << "finished refuses the rest";
}

// The receiving side adds the prefix, and the name handed back through the last argument includes
// it, so a caller can find the file by that name.
TEST(JTNetFileTransfer, PrefixIsPartOfTheStoredName)
{
    QTemporaryDir source;
    QTemporaryDir target;
    const auto messages = PackAll(WriteFileIn(source, "events.log", TransferPattern(10)));
    auto transfer = cJTNetFileTransfer::Construct();
    QString stored;
    ASSERT_TRUE(transfer->UnpackMessage(messages[0], QDir(target.path()), "Rack-", &stored));
    EXPECT_EQ(stored, QString("Rack-events.log"));
    EXPECT_TRUE(QFile::exists(target.filePath("Rack-events.log")));
}

// A sender whose messages carry fewer bytes than its header announced: the
// receiver must not keep (or answer as complete) half a file.
TEST(JTNetFileTransfer, ShortTransferFailsAndLeavesNoFile)
{
    QTemporaryDir target;
    const QByteArray name("short.bin");
    const UWORD header = UWORD(8 + name.size() + 1);
    // The header takes 18 bytes, so a length of 118 carries 100 of the announced 1000. The second
    // message adds 300 and is the last one announced, so the shortfall shows there: 1000 - 100 -
    // 300 = 600.
    cJTNetMessage first = Header(header, 2, 1000, name + '\0', UWORD(header + 100));
    cJTNetMessage second(300);
    auto transfer = cJTNetFileTransfer::Construct();
    ASSERT_TRUE(transfer->UnpackMessage(first, QDir(target.path()), ""));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(transfer->UnpackMessage(second, QDir(target.path()), ""));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("File transfer ended 600 bytes short"), std::string::npos) << out;
    EXPECT_TRUE(transfer->IsFinished());
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

// A link planted in the folder under the file's name must be replaced, and
// the file it points at, outside the folder, left as it was.
TEST(JTNetFileTransfer, ALinkInTheFolderIsReplacedNotWrittenThrough)
{
    QTemporaryDir source;
    QTemporaryDir target;
    QTemporaryDir outside;
    const QString victim = WriteFileIn(outside, "settings.ini", "precious");
    ASSERT_TRUE(QFile::link(victim, target.filePath("abcde")));
    // With the 14-byte header this makes messages of 40000 and 10014 bytes, so the transfer spans
    // two calls.
    const QByteArray data = TransferPattern(50000);
    const auto messages = PackAll(WriteFileIn(source, "abcde", data));
    ASSERT_EQ(messages.size(), 2u);
    auto transfer = cJTNetFileTransfer::Construct();
    for (const cJTNetMessage &message : messages)
        ASSERT_TRUE(transfer->UnpackMessage(message, QDir(target.path()), ""));
    ASSERT_TRUE(transfer->IsFinished());

    QFile outsideFile(victim);
    ASSERT_TRUE(outsideFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(outsideFile.readAll(), QByteArray("precious"));
    const QFileInfo stored(target.filePath("abcde"));
    EXPECT_FALSE(stored.isSymLink());
    QFile storedFile(stored.filePath());
    ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(storedFile.readAll(), data);
    // One entry means that the file took the link's place and nothing partial stayed beside it.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}
