// The small parts of a show: the key's message form, the status-text line,
// the mixer configuration file and the show list entry of one archive.
#include "Surface/Core/ShowManagement/ConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/Show.h"
#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
// Returns false when the file cannot be opened or fewer bytes than given are written. The result
// of mkpath is not checked, since a missing folder then shows up as a failed open. WriteOnly
// truncates, so writing shorter content over an older file leaves no old tail, which the mixer
// test relies on when it rewrites one path.
bool WriteShowFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

TEST(ShowKey, MessageFormRoundTripsAndCutsNamesAtACharacterBoundary)
{
    cJTNetMessage message;
    // The size has two different bytes, so the checks on bytes 18 and 19 also pin their order:
    // high byte 0x12 first, then 0x34.
    const sShowKey key(QStringLiteral("Gig"), SHOW_LOCATION_USB, 0x1234, QStringLiteral("03.02.24  02:05:09PM"));
    key.PutShowKeyInMessage(message, 4097);
    EXPECT_EQ(message.mMethod, 4097);
    ASSERT_EQ(message.GetLength(), sShowKey::MESSAGE_LENGTH);
    EXPECT_EQ(message.GetDataBufferUBYTE(17), SHOW_LOCATION_USB);
    EXPECT_EQ(message.GetDataBufferUBYTE(18), 0x12);
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 0x34);
    const sShowKey back = sShowKey::GetShowKeyFromMessage(message);
    EXPECT_EQ(back.mName, key.mName);
    EXPECT_EQ(back.mTime, key.mTime);
    EXPECT_EQ(back.mSizeKB, 0x1234);

    // 15 ASCII bytes and a two-byte character: the character does not fit
    // in 16 bytes and is left out whole.
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNO") + QChar(0x00E9) + QStringLiteral("xyz");
    // The ASCII letters fill bytes 0 to 14 and the accented one would need bytes 15 and 16. Byte
    // 15 must therefore be zero, not the first half of a split character, which would not decode
    // as UTF-8.
    sShowKey(longName, SHOW_LOCATION_USER, 0, QString()).PutShowKeyInMessage(message, 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(15), 0);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(message).mName, QStringLiteral("ABCDEFGHIJKLMNO"));

    // A new name without its NUL inside the message is no name.
    message.SetLength(sShowKey::RENAME_MESSAGE_LENGTH);
    // Every byte from the new name's offset to the message end is filled, so a reader that looks
    // for the NUL has to stop at the message length. The null string tells this failure apart from
    // a name that is merely empty.
    for (int i = sShowKey::NEW_NAME_OFFSET; i < sShowKey::RENAME_MESSAGE_LENGTH; ++i)
        message.SetDataBufferUBYTE('a', i);
    EXPECT_TRUE(sShowKey::GetNewNameFromMessage(message).isNull());
}

TEST(ShowKey, EqualityIsNameAndLocationOnly)
{
    // Size and time differ in the equal pair below, so a key still matches after its file has been
    // rewritten. The name comparison is case-sensitive.
    const sShowKey a(QStringLiteral("Gig"), SHOW_LOCATION_USER, 1, QStringLiteral("x"));
    EXPECT_EQ(a, sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USER, 2, QStringLiteral("y")));
    EXPECT_NE(a, sShowKey(QStringLiteral("gig"), SHOW_LOCATION_USER, 1, QStringLiteral("x")));
    EXPECT_NE(a, sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USB, 1, QStringLiteral("x")));
    EXPECT_EQ(sShowKey().mLocation, SHOW_LOCATION_INVALID);
}

TEST(StatusText, LinesParseAsTheStoredFilesNeed)
{
    struct sCase
    {
        const char *mLine;
        QByteArray mBytes;
    };
    // Byte arrays holding zeros are given an explicit length, because the constructor would
    // otherwise stop at the first NUL. 300 is 256 + 44, which leaves 0x2c.
    const sCase cases[] = {
        {"1,0,12,", QByteArray("\x01\x00\x0c", 3)},
        {"1,0,12", QByteArray("\x01\x00", 2)}, // no final comma: the last number is lost
        {"300,", QByteArray("\x2c", 1)},        // low 8 bits
        {"x,,", QByteArray("\x00\x00", 2)},     // no number reads as 0, empty pieces kept
        {"", QByteArray()},
    };
    for (const sCase &c : cases)
    {
        // Starting from old content shows that parsing replaces the output, even for an empty
        // line.
        QByteArray bytes("unchanged");
        EXPECT_TRUE(cStatusTextArchiverRestorer::ParseStatusLine(QString::fromLatin1(c.mLine), bytes)) << c.mLine;
        EXPECT_EQ(bytes, c.mBytes) << c.mLine;
    }
    QByteArray bytes;
    // This many commas would make 65,536 zero bytes, one more than a 16-bit length can count, and
    // the line is refused.
    EXPECT_FALSE(cStatusTextArchiverRestorer::ParseStatusLine(QString(65536, QLatin1Char(',')), bytes));
    const UBYTE status[] = {1, 0, 12};
    // The formatter ends with a comma after the last number, without which the parser would drop
    // the 12.
    EXPECT_EQ(cStatusTextArchiverRestorer::FormatStatusLine(status, 3), QStringLiteral("1,0,12,"));
}

TEST(MixConfiguration, FileIsReadWithoutGoingPastItsEnd)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/MixConfig/MixConfig.dat");
    const QByteArray good("\x01\x02\x04\x00\x08\x06\x02\x01\x03\x01\x02\x00\x17", 13);
    ASSERT_TRUE(WriteShowFile(file, good));
    const sMixerConfigurationSettings settings =
        cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(QDir(temp.path()));
    EXPECT_EQ(settings.mNumberOfMonoGroups, 2);
    EXPECT_EQ(settings.mNumberOfStereoGroups, 4);
    EXPECT_EQ(settings.mNumberOfStereoFXSends, 8);
    EXPECT_EQ(settings.mNumberOfMonoAuxes, 6);
    EXPECT_EQ(settings.mNumberOfStereoAuxes, 2);
    EXPECT_TRUE(settings.mMainLRStereo);
    EXPECT_EQ(settings.mMainMixMode, MAIN_MIX_MODE_LR_M);
    EXPECT_EQ(settings.mNumberOfStereoMatrices, 1);
    EXPECT_EQ(settings.mNumberOfMonoMatrices, 2);

    const sMixerConfigurationSettings zero;
    // Three rejected contents: a different first byte at full length, a file one byte short, and
    // an empty file. Each gives default settings, not partly filled ones.
    for (const QByteArray &bad : {QByteArray("\x02") + good.mid(1), good.left(12), QByteArray()})
    {
        ASSERT_TRUE(WriteShowFile(file, bad));
        EXPECT_EQ(cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(QDir(temp.path())), zero);
    }
    // A missing file gives the same defaults as a bad one.
    QFile::remove(file);
    EXPECT_EQ(cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(QDir(temp.path())), zero);
}

TEST(ShowEntry, KeyComesFromTheFile)
{
    QTemporaryDir temp;
    const QString path = temp.path() + QStringLiteral("/Big.tar.gz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing 64 MB of data.
    ASSERT_TRUE(file.resize(qint64(64) * 1024 * 1024));
    file.close();
    const QDateTime time(QDate(2024, 2, 3), QTime(14, 5, 9));
    // ReadWrite keeps the content, whereas WriteOnly alone would truncate the file to zero and
    // spoil the size check. The time is set last, so that no later write changes it before the
    // show reads it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();
    cShow show(QFileInfo(path), SHOW_LOCATION_INTERNAL);
    EXPECT_EQ(show.GetKey().mName, QStringLiteral("Big"));
    EXPECT_EQ(show.GetKey().mSizeKB, 0); // 65,536 KB kept in 16 bits
    EXPECT_EQ(show.GetKey().mTime, QStringLiteral("03.02.24  02:05:09PM"));

    ASSERT_TRUE(WriteShowFile(temp.path() + QStringLiteral("/Taken.tar.gz"), "x"));
    // A rename onto an existing archive fails and must leave the key as it was. The successful one
    // below changes the name and keeps the location.
    EXPECT_FALSE(show.ReNameShowFile(QStringLiteral("Taken")));
    EXPECT_EQ(show.GetKey().mName, QStringLiteral("Big"));
    EXPECT_TRUE(show.ReNameShowFile(QStringLiteral("Tour")));
    EXPECT_EQ(show.GetKey().mName, QStringLiteral("Tour"));
    EXPECT_EQ(show.GetKey().mLocation, SHOW_LOCATION_INTERNAL);
}
} // namespace
