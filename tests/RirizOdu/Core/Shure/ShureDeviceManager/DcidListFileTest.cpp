// The reader of the device class lists, on real files in a temporary folder.
#include "RirizOdu/Core/Shure/ShureDeviceManager/DcidListFile.h"

#include "Support/TestFiles.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace DcidListFileTestDetail
{
const std::string GOOD_A = "CD282D40-E139-11DF-8481-0015C5F3F612";
const std::string GOOD_B = "04D7E484-FD5A-11E3-A30D-0015C5F3F612";
const std::string GOOD_C = "CCD3A842-E139-11DF-8DA7-0015C5F3F612";

// Turns the ids into QByteArray, so that file contents can be joined from them and plain literals
// with +.
QByteArray Bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}
} // namespace DcidListFileTestDetail

using namespace DcidListFileTestDetail;

TEST(DcidListFile, DcidTextForm)
{
    struct sCase
    {
        const char *mName;
        std::string mText;
        bool mGood;
    };
    // Most bad texts keep the right length of 36, so that the length alone cannot reject them: the
    // form without dashes is 32 digits padded with AAAA, and the two bytes C3 89 take the place of
    // the last two digits.
    const std::vector<sCase> cases = {
        {"standard form", GOOD_A, true},
        {"lower-case digit", "cd282D40-E139-11DF-8481-0015C5F3F612", false},
        {"one digit short", "CD282D40-E139-11DF-8481-0015C5F3F61", false},
        {"one digit more", GOOD_A + "2", false},
        {"no dashes", "CD282D40E13911DF84810015C5F3F612AAAA", false},
        {"dash moved", "CD282D4-0E139-11DF-8481-0015C5F3F612", false},
        {"letter past F", "CD282D40-E139-11DF-8481-0015C5F3F6G2", false},
        {"a space inside", "CD282D40-E139-11DF-8481 0015C5F3F612", false},
        {"a byte past ASCII", "CD282D40-E139-11DF-8481-0015C5F3F6\xC3\x89", false},
        {"empty", "", false},
    };
    for (const sCase &c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(cDcidListFile::IsDcidText(c.mText), c.mGood);
    }
}

TEST(DcidListFile, RecordsKeepTheFileOrderAndPassOverCommentsBlanksAndLineEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Mixes both line ends, a blank line, a comment after an id, leading spaces and a last line
    // with no line end; none of these may cost an id or cause an error.
    const QString path = WriteFileIn(dir, "Family.dcids",
                                     "# a family\n\n[two-channel]\r\n" + Bytes(GOOD_B) + "  # the first\r\n  " +
                                         Bytes(GOOD_A) + "\n[four-channel]\n" + Bytes(GOOD_C));
    // Made before the list, so that it also catches what is traced while the file is loaded.
    cTraceCollector traces;
    cDcidListFile list(path);
    EXPECT_TRUE(list.Loaded());
    // Sorted by name, four-channel would come first, so this shows that the records keep the order
    // of the file.
    EXPECT_EQ(list.Records(), (std::vector<std::string>{"two-channel", "four-channel"}));
    EXPECT_EQ(list.Take("two-channel"), (std::vector<std::string>{GOOD_B, GOOD_A}));
    EXPECT_EQ(list.Take("four-channel"), (std::vector<std::string>{GOOD_C}));
    // Both records were taken above, so this call has nothing to report and the error count stays
    // at zero.
    list.TraceUntaken();
    EXPECT_EQ(traces.Count("ERROR"), 0);
}

TEST(DcidListFile, BadLinesAreSkippedAndTracedWithFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray text = Bytes(GOOD_C) + "\n"                          // 1: above every record
                            "[one]\n"                                     // 2
                            + Bytes(GOOD_A) + "\n"                        // 3
                            "cd282d40-e139-11df-8481-0015c5f3f612\n"      // 4: lower case
                            "CD282D40-E139-11DF-8481\n"                   // 5: cut short
                            "[bad name!]\n"                               // 6: not a marker
                            "\xFF\xFE\x01garbage\n"                        // 7: binary
                            + Bytes(GOOD_B) + "\n"                        // 8
                            "[one]\n"                                     // 9: stood already
                            + Bytes(GOOD_C) + "\n";                       // 10: skipped with its record
    const QString path = WriteFileIn(dir, "Broken.dcids", text);
    cTraceCollector traces;
    cDcidListFile list(path);
    // CD28 stands before 04D7, so the ids of a record come in file order and are not sorted.
    EXPECT_EQ(list.Take("one"), (std::vector<std::string>{GOOD_A, GOOD_B}));
    for (int line : {1, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(traces.Count(QString("Broken.dcids, line %1:").arg(line)), 1);
    }
    EXPECT_EQ(traces.Count("ERROR"), 6);
}

TEST(DcidListFile, MissingOrOversizedFilesGiveNoRecords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray large;
    // Stops at the first size above the limit. One round adds 6 + 36 + 1 = 43 bytes, so the file
    // ends up between 1 and 43 bytes too large.
    while (large.size() <= cDcidListFile::MAX_FILE_BYTES)
        large += "[one]\n" + Bytes(GOOD_A) + "\n";
    const QString largePath = WriteFileIn(dir, "Large.dcids", large);

    cTraceCollector traces;
    cDcidListFile missing(dir.filePath("Missing.dcids"));
    EXPECT_FALSE(missing.Loaded());
    // A list that was not loaded can still be asked; it answers with no ids.
    EXPECT_TRUE(missing.Take("one").empty());
    EXPECT_EQ(traces.Count("Missing.dcids cannot be read"), 1);

    cDcidListFile oversized(largePath);
    EXPECT_FALSE(oversized.Loaded());
    // The ids at the head of the large file are well formed, yet none is kept: the file is refused
    // as a whole and not cut at the limit.
    EXPECT_TRUE(oversized.AllDcids().empty());
    EXPECT_EQ(traces.Count("Large.dcids is too large"), 1);
}

TEST(DcidListFile, RecordsAskedForTwiceLackingOrLeftOverAreTraced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path =
        WriteFileIn(dir, "Family.dcids", "[one]\n" + Bytes(GOOD_A) + "\n[extra]\n" + Bytes(GOOD_B) + "\n");
    cTraceCollector traces;
    cDcidListFile list(path);
    EXPECT_EQ(list.Take("one").size(), 1u);
    // Taking a record uses it up. The second request gives no ids and is traced in other words
    // than a name the file does not have, as with [two] below.
    EXPECT_TRUE(list.Take("one").empty());
    EXPECT_EQ(traces.Count("[one] was taken already"), 1);
    EXPECT_TRUE(list.Take("two").empty());
    EXPECT_EQ(traces.Count("has no record [two]"), 1);
    list.TraceUntaken();
    // The trace gives the line of the marker, which is the third line of the file, and the number
    // of ids left behind.
    EXPECT_EQ(traces.Count("line 3: no such record as [extra]; its 1 ids are not entered"), 1);
    // [one] was taken, so it must not be reported as left over as well.
    EXPECT_EQ(traces.Count("[one]; its"), 0);
}
