/*
 * Reads a whole file into memory, cuts it into named sections and splits their lines into cells,
 * all while the cCSVFile object is being constructed. parseFile() owns the reading position
 * (current line and line counter) and lends it to each CSVSection in turn, because a section finds
 * its end only by reading the next section's first line. Problems and one note per section go into
 * a single message list, which the file object frees. A file that can't be read has no sections,
 * so callers must expect section() to return null.
 */
#include "CSVShowImport/CSVFile.h"

#include "JTNet/Core/Trace.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

CSVSection::CSVSection(QString *currentLine, QTextStream *stream, tCSVParserErrors *messages, ULONG *lineCounter)
{
    bool firstPass = true;
    bool headerSeen = false;
    // firstPass stays true until the stream is at its end, which gives the last line read one more
    // turn of the loop; testing atEnd() alone would drop the last row.
    while (firstPass || !stream->atEnd())
    {
        if (!currentLine->isEmpty())
        {
            if (!StartsSection(*currentLine))
            {
                // The first non-empty line after the name is the header row; empty lines are
                // skipped but still counted, so row numbers match the file.
                const QStringList cells = ParseCSVLine(*currentLine);
                if (!headerSeen)
                {
                    mHeaders = cells;
                    headerSeen = true;
                }
                else
                    mRows.push_back(std::make_unique<CSVDataRow>(*lineCounter, cells));
            }
            else
            {
                const int open = currentLine->indexOf(QLatin1Char('<'));
                const int close = currentLine->indexOf(QLatin1Char('>'));
                mName = currentLine->mid(open + 1, close - open - 1);
            }
        }
        if (stream->atEnd())
            firstPass = false;
        else
        {
            *currentLine = stream->readLine();
            ++*lineCounter;
        }
        // In the first section the "<Name>" line has just been read here but not yet processed, so
        // mName is still empty and the loop must go on.
        if (!mName.isEmpty() && StartsSection(*currentLine))
            break;
    }
    messages->append(new cCSVParserError(cCSVParserError::NOTE, *lineCounter,
                                         QStringLiteral("Section: %1 - %2 rows").arg(mName).arg(mRows.size())));
}

bool CSVSection::StartsSection(const QString &line)
{
    // "^<[^>,]*>,?": what follows the closing bracket does not matter.
    if (!line.startsWith(QLatin1Char('<')))
        return false;
    for (int i = 1; i < line.size(); ++i)
    {
        if (line[i] == QLatin1Char('>'))
            return true;
        if (line[i] == QLatin1Char(','))
            return false;
    }
    return false;
}

// Quotes protect commas, and a doubled quote inside them stands for one: "a ""b"", c",d gives the
// cells a "b", c and d. Each line is parsed alone, so a quoted cell can't run on to the next line.
QStringList CSVSection::ParseCSVLine(const QString &line)
{
    QStringList cells;
    QString cell;
    bool inQuotes = false;
    for (int i = 0; i < line.size(); ++i)
    {
        const QChar c = line[i];
        if (!inQuotes)
        {
            if (c == QLatin1Char('"'))
                inQuotes = true;
            else if (c == QLatin1Char(','))
            {
                cells.append(cell);
                cell.clear();
            }
            else
                cell.append(c);
        }
        else if (c == QLatin1Char('"'))
        {
            if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
            {
                cell.append(c);
                ++i;
            }
            else
                inQuotes = false;
        }
        else
            cell.append(c);
    }
    // An empty last cell is not stored: "a,b," gives two cells, "a,,b" three. get() returns an
    // empty string for the missing one.
    if (!cell.isEmpty())
        cells.append(cell);
    return cells;
}

QString CSVSection::get(int row, const QString &header) const
{
    if (row < 0 || row >= rowCount())
    {
        ERR_TRACE("row %d of %d", row, rowCount());
        return QString();
    }
    const int column = mHeaders.indexOf(header);
    const QStringList &cells = mRows[size_t(row)]->cells();
    if (column < 0 || column >= cells.size())
        return QString();
    return cells[column];
}

// Order and additional columns don't matter, but names must match exactly, case included.
bool CSVSection::hasHeaders(const QStringList &list) const
{
    for (const QString &header : list)
        if (!mHeaders.contains(header))
            return false;
    return true;
}

ULONG CSVSection::rowLineNumber(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return mRows[size_t(row)]->lineNumber();
}

cCSVFile::cCSVFile(const QString &fileName) : mFileName(fileName)
{
    if (fileName.isEmpty())
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("Filename is blank"));
    else
        parseFile();
}

cCSVFile::~cCSVFile()
{
    qDeleteAll(mErrors);
}

void cCSVFile::addMessage(cCSVParserError::type_e type, ULONG lineNo, const QString &text)
{
    mErrors.append(new cCSVParserError(type, lineNo, text));
}

void cCSVFile::parseFile()
{
    const QString unreadable = QStringLiteral("Unable to read %1 - %2");
    const QFileInfo info(mFileName);
    // A path that doesn't exist passes this test, so that open() below reports the system's own
    // reason.
    if (info.exists() && !info.isFile())
    {
        addMessage(cCSVParserError::ERROR, 0, unreadable.arg(mFileName, QStringLiteral("Not a file")));
        return;
    }
    QFile file(mFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        addMessage(cCSVParserError::ERROR, 0, unreadable.arg(mFileName, file.errorString()));
        return;
    }
    // Read at most one byte past the limit: the size may change after any
    // check of it.
    const QByteArray bytes = file.read(MAX_FILE_SIZE + 1);
    if (bytes.size() > MAX_FILE_SIZE)
    {
        TRACE("%s is over %lld bytes", qPrintable(mFileName), MAX_FILE_SIZE);
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("File too large"));
        return;
    }
    QTextStream stream(bytes);
    QString currentLine;
    ULONG lineCounter = 0;
    // Each constructor reads at least one line while the stream has any, so the loop ends.
    while (!stream.atEnd())
        mSections.push_back(std::make_unique<CSVSection>(&currentLine, &stream, &mErrors, &lineCounter));
}

QString cCSVFile::summary() const
{
    int errors = 0;
    int warnings = 0;
    int notes = 0;
    for (const cCSVParserError *message : mErrors)
    {
        if (message->type() == cCSVParserError::ERROR)
            ++errors;
        else if (message->type() == cCSVParserError::WARNING)
            ++warnings;
        else
            ++notes;
    }
    return QStringLiteral("loaded. %1 errors - %2 warnings - %3 notes").arg(errors).arg(warnings).arg(notes);
}

int cCSVFile::errorCount() const
{
    int errors = 0;
    for (const cCSVParserError *message : mErrors)
        errors += message->type() == cCSVParserError::ERROR ? 1 : 0;
    return errors;
}

const CSVSection *cCSVFile::section(int index) const
{
    if (index < 0 || index >= sectionCount())
        return nullptr;
    return mSections[size_t(index)].get();
}
