/*
 * Checks a parsed show import file and turns its rows into source and channel records. The base
 * class has read the whole file before the constructor body runs three validators in a fixed
 * order: General, Sources, Input Channels. Each runs only if the one before passed, because
 * channels refer to sources by Index; one bad source row therefore leaves the file without channel
 * records, while the good source records remain. Numbers count from 1 in the file and from 0 in
 * the records.
 */
#include "CSVShowImport/ShowImportCSVFile.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

namespace ShowImportCSVFileDetail
{
// One location name of a system, the socket location number it stands for in the model, and the
// highest Socket No allowed there, counted from 1.
struct sLocation
{
    const char *mName;
    int mSocketLocation;
    int mHighestSocket;
};

// "LOCAL" is in both tables, so a name means something only together with its system. The location
// numbers don't repeat across the two tables, which is why a record needs to keep only that number
// and not the system.
constexpr sLocation SURFACE_LOCATIONS[] = {
    {"LOCAL", 0, 12}, {"PX5/6", 2, 32}, {"I/O PORT4", 3, 128}, {"I/O PORT5", 4, 128}, {"USB", 12, 2}};
constexpr sLocation VODAZUV_LOCATIONS[] = {{"LOCAL", 5, 64},      {"PX1/2", 6, 32},      {"PX3/4", 7, 32},
                                           {"I/O PORT1", 9, 128}, {"I/O PORT2", 10, 128}, {"I/O PORT3", 11, 128}};
// The position is the colour value stored in the record and later cast to the model's colour enum,
// so the order must match that enum: "MAGENTA" gives 5.
const char *const COLOURS[] = {"BLACK", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE"};

const QString SURFACE = QStringLiteral("SURFACE");
const QString VODAZUV = QStringLiteral("VODAZUV");
const QString ON = QStringLiteral("ON");

// Plain digits only, and small enough for an int: no sign, no white space.
bool ParseUnsigned(const QString &text, int *value)
{
    // Nine digits reach 999999999 at most, which fits an int; ten could overflow. On failure
    // *value is left as it was, so callers set it beforehand.
    if (text.isEmpty() || text.size() > 9)
        return false;
    int result = 0;
    for (const QChar c : text)
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        result = result * 10 + (c.unicode() - '0');
    }
    *value = result;
    return true;
}

// A signed decimal; 0 when it is not one.
int ParseSigned(const QString &text)
{
    int value = 0;
    if (text.startsWith(QLatin1Char('-')))
        return ParseUnsigned(text.mid(1), &value) ? -value : 0;
    return ParseUnsigned(text, &value) ? value : 0;
}

// Returns the position in the table, not the socket location: "PX5/6" gives 1, and the entry there
// holds location 2. The match is exact, case included.
template <size_t N> int FindLocation(const sLocation (&table)[N], const QString &name)
{
    for (size_t i = 0; i < N; ++i)
        if (name == QLatin1String(table[i].mName))
            return int(i);
    return -1;
}

// Cut on a character boundary: never half a surrogate pair.
QString CutName(const QString &name, int length)
{
    if (name.size() <= length)
        return name;
    // With a limit of 8, seven letters followed by a character made of two units are cut to 7,
    // since the eighth unit is only the first half of that character. The limit must be at least
    // 1.
    if (name[length - 1].isHighSurrogate())
        --length;
    return name.left(length);
}
} // namespace ShowImportCSVFileDetail

using namespace ShowImportCSVFileDetail;

// Without a lookup of the caller's own, channels are looked up in the model. It has to be set
// before the body runs, as the channel validator calls it.
cShowImportCSVFile::cShowImportCSVFile(const QString &fileName, tChannelLookup lookup)
    : cCSVFile(fileName), mLookup(lookup ? std::move(lookup) : tChannelLookup(&LookUpModelChannel))
{
    if (validateGeneralSection() && validateSourcesSection())
        validateInputChannelsSection();
}

cShowImportCSVFile::~cShowImportCSVFile() = default;

// The returned function reports an error for the line and marks the row as failed. It keeps the
// pointer to rowOk, so it must not outlive the loop pass that owns the flag.
std::function<void(const QString &)> cShowImportCSVFile::rowErrors(ULONG line, bool *rowOk)
{
    return [this, line, rowOk](const QString &text) {
        addMessage(cCSVParserError::ERROR, line, text);
        *rowOk = false;
    };
}

bool cShowImportCSVFile::validateGeneralSection()
{
    if (sectionCount() == 0)
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("No sections found"));
        return false;
    }
    const CSVSection *general = section(0);
    if (general->sectionHeader() != QLatin1String("General"))
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("General section not found"));
        return false;
    }
    if (general->rowCount() == 0)
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("General section empty"));
        return false;
    }
    const QString format = QStringLiteral("Kalix Show Import");
    // A missing "Format" column reads as an empty string and so ends in this error too.
    if (general->get(0, QStringLiteral("Format")) != format)
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("Format is not \"%1\"").arg(format));
        return false;
    }
    if (general->rowCount() > 1)
        addMessage(cCSVParserError::WARNING, 0, QStringLiteral("General section has extra data"));
    mVersion = general->get(0, QStringLiteral("Version"));
    // Compared as text, not as a number: "0.10" is refused.
    if (mVersion != QLatin1String("0.1"))
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("Version \"%1\" not recognised").arg(mVersion));
        return false;
    }
    return true;
}

// Returns true only if every row passed. A bad row does not stop the loop, so the user gets the
// messages of all rows at once.
bool cShowImportCSVFile::validateSourcesSection()
{
    const CSVSection *sources = section(1);
    if (!sources || sources->sectionHeader() != QLatin1String("Sources"))
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("No Sources section found"));
        return false;
    }
    if (!sources->hasHeaders({"Index", "System", "Location", "Socket No", "Pad", "Gain", "48V", "Safe"}))
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("Sources section does not have expected headers"));
        return false;
    }
    bool passed = true;
    // System, location position and socket number of every row that got as
    // far as the duplicate test, discarded duplicates of an Index included.
    std::set<std::tuple<int, int, int>> socketKeys;
    for (int row = 0; row < sources->rowCount(); ++row)
    {
        const ULONG line = sources->rowLineNumber(row);
        bool rowOk = true;
        const auto error = rowErrors(line, &rowOk);
        auto record = std::make_unique<cShowImportCSVInputSource>();
        record->mLineNumber = line;

        int index = 0;
        if (!ParseUnsigned(sources->get(row, QStringLiteral("Index")), &index))
            error(QStringLiteral("Invalid index"));
        else
            record->mIndex = index - 1;

        const QString system = sources->get(row, QStringLiteral("System"));
        const bool surface = system == SURFACE;
        const bool systemValid = surface || system == VODAZUV;
        if (!systemValid)
            error(QStringLiteral("Invalid system"));
        const QString locationName = sources->get(row, QStringLiteral("Location"));
        // An unknown system is looked up in the VODAZUV table, so such a row can get a second
        // error for its location.
        const int location = surface ? FindLocation(SURFACE_LOCATIONS, locationName)
                                     : FindLocation(VODAZUV_LOCATIONS, locationName);
        const sLocation *entry = nullptr;
        if (location < 0)
            error(surface ? QStringLiteral("Invalid SURFACE location") : QStringLiteral("Invalid VODAZUV location"));
        else
        {
            entry = surface ? &SURFACE_LOCATIONS[location] : &VODAZUV_LOCATIONS[location];
            record->mSocketLocation = entry->mSocketLocation;
        }

        int socketNo = 0;
        if (!ParseUnsigned(sources->get(row, QStringLiteral("Socket No")), &socketNo))
            error(QStringLiteral("Invalid Socket No"));
        else if (socketNo == 0)
            error(QStringLiteral("Socket No is less than 1"));
        else if (systemValid && entry && socketNo > entry->mHighestSocket)
            error(QStringLiteral("Socket No too high for this System and Location"));
        else
            record->mSocket = socketNo - 1;

        record->mPad = sources->get(row, QStringLiteral("Pad")) == ON;
        record->mGain = ParseSigned(sources->get(row, QStringLiteral("Gain")));
        // The pad shifts the allowed range: a gain of 3 fails with the pad off and passes with it
        // on.
        if (!record->mPad && (record->mGain < 5 || record->mGain > 60))
            error(QStringLiteral("Gain outside range 5 to 60 (when pad OFF)"));
        else if (record->mPad && (record->mGain < -15 || record->mGain > 40))
            error(QStringLiteral("Gain outside range -15 to 40 (when pad ON)"));
        record->mPhantomPower = sources->get(row, QStringLiteral("48V")) == ON;
        record->mSafe = sources->get(row, QStringLiteral("Safe")) == ON;

        // Only rows without an error so far are compared, so index, location and socket number are
        // all valid here. error() clears rowOk, which the test after this block relies on.
        if (rowOk)
        {
            if (std::find(mSourceIndexes.begin(), mSourceIndexes.end(), index) != mSourceIndexes.end())
                error(QStringLiteral("Duplicate Index value"));
            else
                mSourceIndexes.push_back(index);
            // The system is part of the key: socket 1 of "LOCAL" is (0, 0, 1) on SURFACE and (1,
            // 0, 1) on VODAZUV, and the two don't clash.
            if (!socketKeys.insert(std::make_tuple(surface ? 0 : 1, location, socketNo)).second)
                error(QStringLiteral("Duplicate Socket No value for this system and location"));
        }
        if (rowOk)
            mSources.push_back(std::move(record));
        else
            passed = false;
    }
    return passed;
}

bool cShowImportCSVFile::validateInputChannelsSection()
{
    const CSVSection *channels = section(2);
    if (!channels || channels->sectionHeader() != QLatin1String("Input Channels"))
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("No Input Channels section found"));
        return false;
    }
    if (!channels->hasHeaders({"Number", "Name", "Colour", "Source"}))
    {
        addMessage(cCSVParserError::ERROR, 0, QStringLiteral("Input Channels section does not have expected headers"));
        return false;
    }
    bool passed = true;
    std::vector<int> numbers;
    for (int row = 0; row < channels->rowCount(); ++row)
    {
        const ULONG line = channels->rowLineNumber(row);
        bool rowOk = true;
        const auto error = rowErrors(line, &rowOk);
        auto record = std::make_unique<cShowImportCSVInputChannel>();
        record->mLineNumber = line;

        int number = 0;
        // Kept apart from rowOk so that the mixer channel is looked up even when another cell of
        // the row is wrong, but never with an unusable number.
        bool numberValid = false;
        if (!ParseUnsigned(channels->get(row, QStringLiteral("Number")), &number))
            error(QStringLiteral("Invalid Number"));
        else if (number < 1 || number > 128)
            error(QStringLiteral("Channel Number Not in Range 1-128"));
        else
        {
            record->mChannelNumber = number - 1;
            numberValid = true;
        }

        const QString name = channels->get(row, QStringLiteral("Name"));
        // A long name is only a warning: the row is kept with the name cut.
        if (name.size() > MAX_NAME_LENGTH)
            addMessage(cCSVParserError::WARNING, line, QStringLiteral("Name (%1) longer than 8 characters").arg(name));
        record->mName = CutName(name, MAX_NAME_LENGTH);

        const QString colour = channels->get(row, QStringLiteral("Colour"));
        const auto colourAt = std::find_if(std::begin(COLOURS), std::end(COLOURS),
                                           [&](const char *known) { return colour == QLatin1String(known); });
        if (colourAt == std::end(COLOURS))
            error(QStringLiteral("Invalid Colour (%1)").arg(colour));
        else
            record->mColour = int(colourAt - std::begin(COLOURS));

        int source = 0;
        if (!ParseUnsigned(channels->get(row, QStringLiteral("Source")), &source))
            error(QStringLiteral("Invalid Source"));
        else if (source != 0 && std::find(mSourceIndexes.begin(), mSourceIndexes.end(), source) == mSourceIndexes.end())
            error(QStringLiteral("Source number not present in Sources section"));
        else
            record->mSource = source - 1;

        // A row that has already failed does not reserve its number: if the first row for channel
        // 3 has a bad colour, a later correct row for channel 3 is still accepted.
        if (rowOk)
        {
            if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
                error(QStringLiteral("Duplicate Number value"));
            else
                numbers.push_back(number);
        }
        bool rightHandSide = false;
        if (numberValid)
        {
            // The answer holds for the moment of loading; stereo pairing can differ by the time of
            // the import.
            const sChannelInfo info = mLookup(record->mChannelNumber);
            if (!info.mFound)
                error(QStringLiteral("Can't find mixer channel for this channel number"));
            else if (info.mStereo && !info.mLeftHandSide)
            {
                addMessage(cCSVParserError::WARNING, line,
                           QStringLiteral("Settings for the RHS of a stereo channel will be ignored"));
                rightHandSide = true;
            }
        }
        // A right-hand row is left out although it only got a warning, and it makes the result
        // false; the constructor does not use that result.
        if (rowOk && !rightHandSide)
            mChannels.push_back(std::move(record));
        else
            passed = false;
    }
    return passed;
}

// The record stays owned by mSources, so the pointer is valid only as long as this file object. On
// null the import leaves the channel without a socket.
const cShowImportCSVInputSource *cShowImportCSVFile::findSourceByIndex(int index) const
{
    // Below 0 is a channel's "no source", never the source of Index 0. The
    // whole list: rows need not be in ascending Index order.
    if (index < 0)
        return nullptr;
    for (const auto &source : mSources)
        if (source->mIndex == index)
            return source.get();
    return nullptr;
}
