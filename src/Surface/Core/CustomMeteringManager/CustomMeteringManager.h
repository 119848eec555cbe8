// The surface's four custom meter pages. Each set is a list of rows, each
// row a list of channel strips (type, number), kept in "Custom<n>.dat" of
// the custom meters folder: "1", then one line per row, each strip written
// "type,number;". A recalled show hands over its copies of the four files,
// which become the surface's own.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QDir>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

class QFile;
class QTextStream;

struct sCustomMeterStrip
{
    UWORD mType = 0;
    UBYTE mNumber = 0;
    bool operator==(const sCustomMeterStrip &other) const
    {
        return mType == other.mType && mNumber == other.mNumber;
    }
};

class cCustomMeteringManager
{
public:
    using tRow = QVector<sCustomMeterStrip>;
    using tSet = QVector<tRow>;

    static constexpr int NUMBER_OF_SETS = 4;
    static constexpr int FILE_VERSION = 1;
    static constexpr char DELIMITER = ';';
    static constexpr char SUB_DELIMITER = ',';

    // `folder` ends in a separator; each set's file is read, or written from
    // the (empty) set when it is missing.
    explicit cCustomMeteringManager(const QString &folder);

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

    QString mFolder;
    std::array<tSet, NUMBER_OF_SETS> mSets;
};
