// The checks of a show import file, over a fixed channel model: the three
// sections in order, one message per problem with its row's line, and the
// records that pass.
#include "CSVShowImport/ShowImportCSVFile.h"

#include "CSVImportFiles.h"

#include <gtest/gtest.h>

namespace ShowImportCSVFileTestDetail
{
using CSVImportFiles::Show;

// 128 inputs; inputs 3 and 4 (from 1) are a stereo pair; 100 and above
// have no mixer channel.
cShowImportCSVFile::sChannelInfo FixedChannels(int number)
{
    // The number counts from 0: the file's 3 and 4 arrive as 2 and 3, and its 100 as 99, the first
    // one not found. Just number 3, the pair's second half, is not a left-hand side; mono channels
    // count as left.
    cShowImportCSVFile::sChannelInfo info;
    info.mFound = number < 99;
    info.mStereo = number == 2 || number == 3;
    info.mLeftHandSide = number != 3;
    return info;
}

// The messages after the section notes, as "type:line:text".
QStringList Checks(const cShowImportCSVFile &file)
{
    QStringList texts;
    for (const cCSVParserError *message : file.errors())
        if (message->type() != cCSVParserError::NOTE)
            texts << QStringLiteral("%1:%2:%3").arg(message->type()).arg(message->lineNo()).arg(message->text());
    return texts;
}

// One file's bytes, written out and checked in the constructor, so a test can read messages and
// records straight away.
class cCase
{
public:
    explicit cCase(const QByteArray &bytes)
        : mFile(mFiles.Write("case.csv", bytes), &FixedChannels)
    {
    }
    // Must stay declared before mFile: members are built in this order, and mFile's initialiser
    // writes the file through mFiles. It also keeps the written file's owner alive as long as the
    // checked file.
    CSVImportFiles::cFiles mFiles;
    cShowImportCSVFile mFile;
};

// One line of the table: rows to put in the two sections, and what has to come out of them.
struct sRowCase
{
    const char *mName;
    const char *mSourceRows;
    const char *mChannelRows;
    // The expected messages in Checks form, in the order they are raised; empty for rows that pass
    // without remark.
    QStringList mChecks;
    // How many records are kept, which is not the number of rows: a row with an error gives none.
    size_t mSources;
    size_t mChannels;
};
} // namespace ShowImportCSVFileTestDetail

using namespace ShowImportCSVFileTestDetail;

// Reads records back from a file without faults. Numbers that count from 1 in the file are stored
// from 0, while line numbers stay as an editor shows them.
TEST(ShowImportCSVFile, AValidFileGivesItsRecords)
{
    CSVImportFiles::cFiles files;
    const cShowImportCSVFile file(files.Write("show.csv", CSVImportFiles::VALID_SHOW), &FixedChannels);
    EXPECT_EQ(Checks(file), QStringList());
    EXPECT_EQ(file.version(), "0.1");
    EXPECT_EQ(file.summary(), "loaded. 0 errors - 0 warnings - 3 notes");
    ASSERT_EQ(file.sources().size(), 4u);
    const cShowImportCSVInputSource &fourth = *file.sources()[3];
    EXPECT_EQ(fourth.mLineNumber, 9u);
    EXPECT_EQ(fourth.mSocketLocation, 5);
    // The file's Index 4, stored one lower; the socket below is likewise Socket No 5 stored as 4.
    EXPECT_EQ(fourth.mIndex, 3);
    EXPECT_EQ(fourth.mSocket, 4);
    EXPECT_EQ(fourth.mGain, 10);
    EXPECT_TRUE(fourth.mPad);
    EXPECT_FALSE(fourth.mPhantomPower) << "only ON switches it on";
    EXPECT_TRUE(file.sources()[2]->mSafe);
    ASSERT_EQ(file.channels().size(), 3u);
    const cShowImportCSVInputChannel &snare = *file.channels()[1];
    EXPECT_EQ(snare.mLineNumber, 13u);
    EXPECT_EQ(snare.mChannelNumber, 1);
    EXPECT_EQ(snare.mName, "Snare");
    EXPECT_EQ(snare.mColour, 4);
    EXPECT_EQ(snare.mSource, 1);
    EXPECT_EQ(snare.mActiveInputSource, 1);
    // The lookup takes the stored index, counted from 0, and returns a pointer to the file's own
    // record, so the result must not outlive the file.
    EXPECT_EQ(file.findSourceByIndex(2), file.sources()[2].get());
    EXPECT_EQ(file.findSourceByIndex(4), nullptr);
    EXPECT_EQ(file.findSourceByIndex(-1), nullptr);
}

TEST(ShowImportCSVFile, TheGeneralSectionIsCheckedFirstAndStopsAtItsFirstFault)
{
    // Each pair is a file's bytes and its expected messages. Show with empty arguments is a file
    // with no rows that passes, and the later cases spoil one word of it.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {"2:0:No sections found"}},
        {"<Sources>\nIndex\n1\n", {"2:0:General section not found"}},
        {"<General>\nFormat,Version\n", {"2:0:General section empty"}},
        {"<General>\nFormat,Version\nKalix show import,0.1\n",
         {"2:0:Format is not \"Kalix Show Import\""}},
        {"<General>\nFormat,Version\nKalix Show Import,0.2\n<Sources>\nIndex\nbad\n",
         {"2:0:Version \"0.2\" not recognised"}},
        {"<General>\nFormat,Version\nKalix Show Import,0.1\nmore,data\n",
         {"1:0:General section has extra data", "2:0:No Sources section found"}},
        {"<General>\nFormat,Version\nKalix Show Import,0.1\n<Sources>\nIndex,System\n",
         {"2:0:Sources section does not have expected headers"}},
        {Show("", ""), {}},
        {Show("", "") + "<Later>\nanything\n", {}},
        {Show("", "").replace("<Input Channels>", "<Channels>"), {"2:0:No Input Channels section found"}},
        {Show("", "").replace("Colour", "Color"), {"2:0:Input Channels section does not have expected headers"}},
    };
    for (const auto &c : cases)
    {
        const cCase file(c.first);
        // The file's bytes are the label, so a failure shows which case it was.
        EXPECT_EQ(Checks(file.mFile), c.second) << c.first.toStdString();
    }
}

TEST(ShowImportCSVFile, RowChecksGiveOneMessagePerProblemWithTheRowsLine)
{
    // Source rows start at line 6, channel rows two lines after the last
    // source row.
    const sRowCase cases[] = {
        {"pad on in lower case is no pad", "1,VODAZUV,LOCAL,1,on,-5,OFF,OFF\n", "",
         {"2:6:Gain outside range 5 to 60 (when pad OFF)"}, 0, 0},
        {"System is exact", "1,Surface,LOCAL,1,OFF,20,OFF,OFF\n", "", {"2:6:Invalid system"}, 0, 0},
        {"an invalid system's location is a VODAZUV one", "1,RACK,USB,1,OFF,20,OFF,OFF\n", "",
         {"2:6:Invalid system", "2:6:Invalid VODAZUV location"}, 0, 0},
        {"a SURFACE location", "1,SURFACE,PX1/2,1,OFF,20,OFF,OFF\n", "", {"2:6:Invalid SURFACE location"}, 0, 0},
        {"a gain that is no number is 0: an error without pad", "1,VODAZUV,LOCAL,1,OFF,loud,OFF,OFF\n", "",
         {"2:6:Gain outside range 5 to 60 (when pad OFF)"}, 0, 0},
        {"and accepted with pad", "1,VODAZUV,LOCAL,1,ON,loud,OFF,OFF\n", "", {}, 1, 0},
        {"the pad's range", "1,VODAZUV,LOCAL,1,ON,41,OFF,OFF\n2,VODAZUV,LOCAL,2,ON,-15,OFF,OFF\n", "",
         {"2:6:Gain outside range -15 to 40 (when pad ON)"}, 1, 0},
        {"every fault of a row", "x,VODAZUV,LOCAL,0,OFF,99,OFF,OFF\n", "",
         {"2:6:Invalid index", "2:6:Socket No is less than 1", "2:6:Gain outside range 5 to 60 (when pad OFF)"}, 0,
         0},
        {"Socket No must be plain digits", "1,VODAZUV,LOCAL,+1,OFF,20,OFF,OFF\n2,VODAZUV,LOCAL, 2,OFF,20,OFF,OFF\n",
         "", {"2:6:Invalid Socket No", "2:7:Invalid Socket No"}, 0, 0},
        {"SURFACE LOCAL up to 12, USB up to 2",
         "1,SURFACE,LOCAL,12,OFF,20,OFF,OFF\n2,SURFACE,LOCAL,13,OFF,20,OFF,OFF\n"
         "3,SURFACE,USB,2,OFF,20,OFF,OFF\n4,SURFACE,USB,3,OFF,20,OFF,OFF\n",
         "",
         {"2:7:Socket No too high for this System and Location", "2:9:Socket No too high for this System and Location"},
         2, 0},
        {"a duplicate Index keeps its socket",
         "1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n1,VODAZUV,LOCAL,2,OFF,20,OFF,OFF\n2,VODAZUV,LOCAL,2,OFF,20,OFF,OFF\n",
         "", {"2:7:Duplicate Index value", "2:8:Duplicate Socket No value for this system and location"}, 1, 0},
        {"the same socket number in another system or location",
         "1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n2,SURFACE,LOCAL,1,OFF,20,OFF,OFF\n3,VODAZUV,PX1/2,1,OFF,20,OFF,OFF\n", "",
         {}, 3, 0},
        {"a source error means no channel row is read", "1,VODAZUV,LOCAL,1,OFF,2,OFF,OFF\n", "x,Name,PINK,9\n",
         {"2:6:Gain outside range 5 to 60 (when pad OFF)"}, 0, 0},
        {"a long name warns and keeps 8 characters", "", "1,Overheads,RED,0\n",
         {"1:8:Name (Overheads) longer than 8 characters"}, 0, 1},
        {"source 0 needs no source row", "", "1,Vox,WHITE,0\n", {}, 0, 1},
        {"channel faults", "1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n",
         "0,A,RED,1\n129,B,RED,1\nx,C,red,2\n5,D,BLACK,one\n",
         {"2:9:Channel Number Not in Range 1-128", "2:10:Channel Number Not in Range 1-128", "2:11:Invalid Number",
          "2:11:Invalid Colour (red)", "2:11:Source number not present in Sources section", "2:12:Invalid Source"},
         1, 0},
        {"a duplicate number", "", "7,A,CYAN,0\n7,B,CYAN,0\n", {"2:9:Duplicate Number value"}, 0, 1},
        {"a number without a mixer channel", "", "100,A,CYAN,0\n",
         {"2:8:Can't find mixer channel for this channel number"}, 0, 0},
        {"the right hand of a stereo pair only warns", "", "3,Keys,GREEN,0\n4,KeysR,GREEN,0\n",
         {"1:9:Settings for the RHS of a stereo channel will be ignored"}, 0, 1},
    };
    // Each case has its own file object, so indexes, sockets and channel numbers seen in one case
    // do not count as duplicates in the next.
    for (const sRowCase &c : cases)
    {
        const cCase file(Show(c.mSourceRows, c.mChannelRows));
        EXPECT_EQ(Checks(file.mFile), c.mChecks) << c.mName;
        EXPECT_EQ(file.mFile.sources().size(), c.mSources) << c.mName;
        // A warning does not settle whether a record is kept: the shortened name is kept, while
        // the right-hand row of a stereo pair is dropped, leaving 1 record from 2 rows.
        EXPECT_EQ(file.mFile.channels().size(), c.mChannels) << c.mName;
    }
}

// Two rules: shortening a name must not leave half a character, and a source must be found
// wherever its row stands in the section.
TEST(ShowImportCSVFile, NamesAreCutOnACharacterBoundaryAndSourcesFoundInAnyOrder)
{
    // Seven letters and a character outside the basic plane: the cut would
    // fall inside its surrogate pair.
    const QString name = QStringLiteral("Drumkit") + QString::fromUcs4(U"\U0001F941") + QStringLiteral("x");
    // The name is 10 UTF-16 units: 7 letters, 2 for the pair and the "x". A cut at 8 would keep
    // the first half of the pair, so the name stops at 7.
    const cCase file(Show("5,VODAZUV,LOCAL,5,OFF,20,OFF,OFF\n2,VODAZUV,LOCAL,2,OFF,20,OFF,OFF\n",
                          "1," + name.toUtf8() + ",RED,5\n2,Low,RED,2\n"));
    ASSERT_EQ(file.mFile.channels().size(), 2u);
    EXPECT_EQ(file.mFile.channels()[0]->mName, "Drumkit");
    // Index 5 is stored as 4 and stands ahead of Index 2, stored as 1. A search that took the list
    // to be sorted could miss one of them.
    ASSERT_NE(file.mFile.findSourceByIndex(4), nullptr) << "listed before a lower Index";
    EXPECT_EQ(file.mFile.findSourceByIndex(4)->mSocket, 4);
    ASSERT_NE(file.mFile.findSourceByIndex(1), nullptr);
    EXPECT_EQ(file.mFile.findSourceByIndex(1)->mSocket, 1);
}

// Covers the one value that means two things, so that a channel without a source is not given the
// socket of a source listed as 0.
TEST(ShowImportCSVFile, AChannelWithNoSourceFindsNoneEvenWhenAnIndexZeroSourceIsListed)
{
    // "Index" 0 is accepted and stored as -1, the same value a channel's
    // "Source" 0 (no source) is stored as.
    const cCase file(Show("0,VODAZUV,LOCAL,3,OFF,20,OFF,OFF\n1,VODAZUV,LOCAL,1,OFF,20,OFF,OFF\n",
                          "1,Kick,RED,0\n2,Snare,RED,1\n"));
    // Both rows are kept, Index 0 included; the record at -1 really is in the list when the
    // lookups below run.
    ASSERT_EQ(file.mFile.sources().size(), 2u);
    ASSERT_EQ(file.mFile.sources()[0]->mIndex, -1);
    ASSERT_EQ(file.mFile.channels().size(), 2u);
    ASSERT_EQ(file.mFile.channels()[0]->mSource, -1);
    // Null although a record with mIndex -1 exists: a negative index finds nothing, whatever is
    // listed.
    EXPECT_EQ(file.mFile.findSourceByIndex(file.mFile.channels()[0]->mSource), nullptr);
    EXPECT_EQ(file.mFile.findSourceByIndex(-2), nullptr);
    // Stored index 0 is the file's Index 1, the second row, so the odd first record does not shift
    // the lookup.
    EXPECT_EQ(file.mFile.findSourceByIndex(0), file.mFile.sources()[1].get());
}
