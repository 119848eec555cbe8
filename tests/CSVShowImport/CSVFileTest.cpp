// The sectioned CSV reader: splitting lines into cells, sections found by
// their start lines with the rows in between, the messages it numbers, and
// files it cannot or must not read.
#include "CSVShowImport/CSVFile.h"

#include "CSVImportFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace CSVFileTestDetail
{
struct sSplitCase
{
    const char *mName;
    const char *mLine;
    QStringList mCells;
};

QStringList Messages(const cCSVFile &file)
{
    QStringList texts;
    for (const cCSVParserError *message : file.errors())
        texts << QStringLiteral("%1:%2:%3").arg(message->type()).arg(message->lineNo()).arg(message->text());
    return texts;
}
} // namespace CSVFileTestDetail

using namespace CSVFileTestDetail;
using CSVImportFiles::cFiles;

TEST(CSVFile, SplitsLinesAsSpreadsheetsWriteThem)
{
    const sSplitCase cases[] = {
        {"two cells", "a,b", {"a", "b"}},
        {"an empty middle cell", "a,,b", {"a", "", "b"}},
        {"a trailing empty cell is dropped", "a,b,", {"a", "b"}},
        {"two trailing commas keep one empty cell", "a,b,,", {"a", "b", ""}},
        {"an empty line", "", {}},
        {"a doubled quote inside quotes", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a comma inside quotes", "\"a,b\",c", {"a,b", "c"}},
        {"a quote opening mid cell", "ab\"c,d\"e,f", {"abc,de", "f"}},
        {"an unclosed quote runs to the end", "a,\"b,c", {"a", "b,c"}},
        {"white space stays", " a , b", {" a ", " b"}},
    };
    for (const sSplitCase &c : cases)
        EXPECT_EQ(CSVSection::ParseCSVLine(QString::fromUtf8(c.mLine)), c.mCells) << c.mName;
}

TEST(CSVFile, KnowsWhichLinesStartASection)
{
    const std::pair<const char *, bool> cases[] = {
        {"<Sources>,,,,", true}, {"<Sources>", true}, {"<>", true},          {"<Sour,ces>", false},
        {" <Sources>", false},   {"<Sources", false}, {"Sources>", false}, {"x,<Sources>", false}};
    for (const auto &c : cases)
        EXPECT_EQ(CSVSection::StartsSection(c.first), c.second) << c.first;
}

TEST(CSVFile, ReadsSectionsWithHeadersRowsAndLineNumbers)
{
    cFiles files;
    const cCSVFile file(files.Write("show.csv", "<General>,,\n"
                                                "Format,Version\n"
                                                "\n"
                                                "Kalix Show Import,0.1\n"
                                                "<Sources>,,,,\n"
                                                "Index,System,Gain\n"
                                                "1,SURFACE\n"
                                                "2,VODAZUV,20,extra\n"));
    ASSERT_EQ(file.sectionCount(), 2);
    const CSVSection *general = file.section(0);
    EXPECT_EQ(general->sectionHeader(), "General");
    EXPECT_EQ(general->headers(), QStringList({"Format", "Version"}));
    ASSERT_EQ(general->rowCount(), 1) << "an empty line makes no row";
    EXPECT_EQ(general->rowLineNumber(0), 4u) << "but it counts";
    EXPECT_EQ(general->get(0, "Version"), "0.1");
    EXPECT_EQ(general->get(0, "version"), "") << "headers are matched exactly";

    const CSVSection *sources = file.section(1);
    EXPECT_EQ(sources->sectionHeader(), "Sources");
    ASSERT_EQ(sources->rowCount(), 2);
    EXPECT_EQ(sources->get(0, "Gain"), "") << "a short row";
    EXPECT_EQ(sources->get(1, "Gain"), "20");
    EXPECT_EQ(sources->rowLineNumber(1), 8u);
    EXPECT_EQ(sources->rowLineNumber(2), 0u);
    EXPECT_TRUE(sources->hasHeaders({"Gain", "Index"}));
    EXPECT_TRUE(sources->hasHeaders({}));
    EXPECT_FALSE(sources->hasHeaders({"Index", "Pad"}));

    EXPECT_EQ(Messages(file), QStringList({"0:5:Section: General - 1 rows", "0:8:Section: Sources - 2 rows"}));
    EXPECT_EQ(file.summary(), "loaded. 0 errors - 0 warnings - 2 notes");
}

TEST(CSVFile, LinesBeforeTheFirstStartBelongToItsSection)
{
    cFiles files;
    const cCSVFile file(files.Write("early.csv", "Format,Version\n"
                                                 "Kalix Show Import,0.1\n"
                                                 "<General>\n"
                                                 "more,rows\n"
                                                 "<Sources>\n"));
    ASSERT_EQ(file.sectionCount(), 1) << "a last line that starts a section makes none";
    EXPECT_EQ(file.section(0)->sectionHeader(), "General");
    EXPECT_EQ(file.section(0)->headers(), QStringList({"Format", "Version"}));
    ASSERT_EQ(file.section(0)->rowCount(), 2);
    EXPECT_EQ(file.section(0)->get(0, "Format"), "Kalix Show Import");
    EXPECT_EQ(file.section(0)->rowLineNumber(1), 4u);
    EXPECT_EQ(Messages(file), QStringList({"0:5:Section: General - 2 rows"}));
}

TEST(CSVFile, EmptyBlankUnreadableAndOversizedFilesGiveOneMessageAndNoSections)
{
    cFiles files;
    const cCSVFile empty(files.Write("empty.csv", ""));
    EXPECT_EQ(empty.sectionCount(), 0);
    EXPECT_TRUE(empty.errors().isEmpty());
    EXPECT_EQ(empty.summary(), "loaded. 0 errors - 0 warnings - 0 notes");

    const cCSVFile blank{QString()};
    EXPECT_EQ(Messages(blank), QStringList({"2:0:Filename is blank"}));
    EXPECT_EQ(blank.summary(), "loaded. 1 errors - 0 warnings - 0 notes");

    const QString missing = files.Path("missing.csv");
    const cCSVFile unreadable(missing);
    ASSERT_EQ(unreadable.errors().size(), 1);
    EXPECT_TRUE(unreadable.errors()[0]->text().startsWith("Unable to read " + missing + " - "))
        << unreadable.errors()[0]->text().toStdString();
    EXPECT_EQ(unreadable.sectionCount(), 0);

    const cCSVFile folder(files.Path(""));
    EXPECT_EQ(folder.errorCount(), 1);
    EXPECT_EQ(folder.sectionCount(), 0);

    QByteArray big = "<General>\nFormat,Version\n";
    big += QByteArray(int(cCSVFile::MAX_FILE_SIZE), 'x');
    const cCSVFile oversized(files.Write("big.csv", big));
    EXPECT_EQ(Messages(oversized), QStringList({"2:0:File too large"}));
    EXPECT_EQ(oversized.sectionCount(), 0);
    const cCSVFile atLimit(files.Write("limit.csv", big.left(int(cCSVFile::MAX_FILE_SIZE))));
    EXPECT_EQ(atLimit.errorCount(), 0);
    EXPECT_EQ(atLimit.sectionCount(), 1);
}

TEST(CSVFile, TheMessageModelShowsAListItDoesNotOwn)
{
    const cCSVParserError note(cCSVParserError::NOTE, 3, "Section: Sources - 4 rows");
    const cCSVParserError error(cCSVParserError::ERROR, 7, "Invalid system");
    const tCSVParserErrors list{const_cast<cCSVParserError *>(&note), const_cast<cCSVParserError *>(&error)};
    cCSVParserErrorList model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(model.index(0), 259).isValid());
    model.set(&list);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "lineNo"}, {258, "type"}, {259, "text"}}));
    EXPECT_EQ(model.data(model.index(1), 257), QVariant(7u));
    EXPECT_EQ(model.data(model.index(1), 258), QVariant(2));
    EXPECT_EQ(model.data(model.index(1), 259), QVariant("Invalid system"));
    EXPECT_FALSE(model.data(model.index(1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(2), 259).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, 259).isValid());
}
