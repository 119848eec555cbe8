// The surface's "Custom Metering Manager Name": the user's four custom meter
// pages. Each page (set) is a list of rows, each row a list of channel
// strips (type, number), kept in "Custom<n>.dat" of the custom meters
// folder: "1", then one line per row, each strip written "type,number;".
// Parameter n (0x1000 + n) carries set n to its listeners, who get it at
// once when they link; a user interface replaces a set with method
// 0x100 + n. A recalled show hands over its copies of the four files,
// which become the surface's own.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/CustomMeterSet.h"

#include <QDir>
#include <QString>

#include <array>
#include <memory>

class QFile;
class QTextStream;

class cCustomMeteringManager : public cNetObject
{
public:
    using tRow = CustomMeterSet::tRow;
    using tSet = CustomMeterSet::tSet;

    static constexpr int NUMBER_OF_SETS = 4;
    static constexpr int FILE_VERSION = 1;
    static constexpr char DELIMITER = ';';
    static constexpr char SUB_DELIMITER = ',';
    // A page file is a few kilobytes at most; anything far larger is not
    // one and is not read.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024;

    // `folder` ends in a separator; each set's file is read, or written from
    // the (empty) set when it is missing. An empty folder keeps the sets in
    // memory only.
    explicit cCustomMeteringManager(const QString &folder);
    ~cCustomMeteringManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Reads each of the show's four files in `dir` and writes every set to
    // the surface's own file.
    void LoadFromShowFile(QDir dir);

    const tSet &GetSet(int set) const { return mSets.at(size_t(set)); }

private:
    std::unique_ptr<QFile> GetFile(int set, const QString &folder) const;
    void ReadFile(int set, QFile &file);
    void WriteFile(int set);
    static tRow ReadRowIn(QTextStream &stream);
    static void WriteRowOut(QTextStream &stream, const tRow &row);
    // Tells set n's listeners its rows.
    void InformCustomMeter(int set);
    // Takes set n from a message and writes its file. True when the page
    // was kept as it came, for the caller to pass on; false when the
    // message holds no whole set or the page is refused, or when strips
    // were left out and every listener has been told the page as kept.
    bool TakeSet(int set, const cJTNetMessage &message);

    QString mFolder;
    std::array<tSet, NUMBER_OF_SETS> mSets;
};
