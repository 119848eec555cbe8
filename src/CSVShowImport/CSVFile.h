// A CSV file that holds several tables: each starts with a line "<Name>",
// followed by its header row and data rows. Reading never fails outright:
// every problem becomes a numbered message. GUI thread.
#pragma once

#include "CSVShowImport/CSVParserError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTextStream;

class CSVDataRow
{
public:
    CSVDataRow(ULONG lineNumber, const QStringList &cells) : mLineNumber(lineNumber), mCells(cells) {}
    ULONG lineNumber() const { return mLineNumber; }
    const QStringList &cells() const { return mCells; }

private:
    ULONG mLineNumber;
    QStringList mCells;
};

class CSVSection
{
public:
    // Reads one section from the stream. currentLine and lineCounter are the
    // caller's reading position, carried from one section to the next: on
    // return currentLine holds the line that starts the next section.
    CSVSection(QString *currentLine, QTextStream *stream, tCSVParserErrors *messages, ULONG *lineCounter);
    CSVSection(const CSVSection &) = delete;
    CSVSection &operator=(const CSVSection &) = delete;

    static QStringList ParseCSVLine(const QString &line);
    static bool StartsSection(const QString &line);

    const QString &sectionHeader() const { return mName; }
    const QStringList &headers() const { return mHeaders; }
    int rowCount() const { return int(mRows.size()); }
    // Empty when no header matches or the row is shorter; row must be below
    // rowCount() (an empty string, traced, otherwise).
    QString get(int row, const QString &header) const;
    bool hasHeaders(const QStringList &list) const;
    // 0 for a row out of range.
    ULONG rowLineNumber(int row) const;

private:
    QString mName;
    QStringList mHeaders;
    std::vector<std::unique_ptr<CSVDataRow>> mRows;
};

class cCSVFile
{
public:
    // Larger files are refused unread: the whole file is read on the
    // calling thread.
    static constexpr qint64 MAX_FILE_SIZE = 1024 * 1024;

    explicit cCSVFile(const QString &fileName);
    virtual ~cCSVFile();
    cCSVFile(const cCSVFile &) = delete;
    cCSVFile &operator=(const cCSVFile &) = delete;

    const QString &fileName() const { return mFileName; }
    const tCSVParserErrors &errors() const { return mErrors; }
    QString summary() const;
    int errorCount() const;

    int sectionCount() const { return int(mSections.size()); }
    const CSVSection *section(int index) const;

protected:
    void addMessage(cCSVParserError::type_e type, ULONG lineNo, const QString &text);

private:
    void parseFile();

    QString mFileName;
    tCSVParserErrors mErrors;
    std::vector<std::unique_ptr<CSVSection>> mSections;
};
