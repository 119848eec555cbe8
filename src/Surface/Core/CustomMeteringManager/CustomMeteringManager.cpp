#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace CustomMeteringManagerDetail
{
// An old strip type that the main strip has taken over.
constexpr UWORD OLD_MAIN_STRIP_TYPE = 9;
constexpr UWORD MAIN_STRIP_TYPE = 8;
} // namespace CustomMeteringManagerDetail

cCustomMeteringManager::cCustomMeteringManager(const QString &folder)
    : mFolder(folder)
{
    if (mFolder.isEmpty())
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    for (int set = 0; set < NUMBER_OF_SETS; ++set)
        ReadFile(set, *GetFile(set, mFolder));
}

std::unique_ptr<QFile> cCustomMeteringManager::GetFile(int set, const QString &folder) const
{
    return std::make_unique<QFile>(folder + CUSTOM_METERING_FILE_NAME.arg(set + 1));
}

void cCustomMeteringManager::ReadFile(int set, QFile &file)
{
    if (!file.exists())
    {
        WriteFile(set);
        return;
    }
    tSet rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
    else
    {
        QTextStream stream(&file);
        if (stream.readLine().toInt() != FILE_VERSION)
        {
            file.close();
            WriteFile(set);
            return;
        }
        while (!stream.atEnd())
        {
            tRow row = ReadRowIn(stream);
            for (sCustomMeterStrip &strip : row)
                if (strip.mType == CustomMeteringManagerDetail::OLD_MAIN_STRIP_TYPE)
                    strip.mType = CustomMeteringManagerDetail::MAIN_STRIP_TYPE;
            rows << row;
        }
        file.close();
    }
    mSets[size_t(set)] = rows;
}

cCustomMeteringManager::tRow cCustomMeteringManager::ReadRowIn(QTextStream &stream)
{
    tRow row;
    const QStringList parts = stream.readLine().split(QLatin1Char(DELIMITER), Qt::SkipEmptyParts);
    for (const QString &part : parts)
    {
        const QStringList items = part.split(QLatin1Char(SUB_DELIMITER), Qt::KeepEmptyParts);
        if (items.size() != 2)
        {
            ERR_TRACE("Invalid channel (%s) from file", qPrintable(part));
            continue;
        }
        row << sCustomMeterStrip{UWORD(items.at(0).toInt()), UBYTE(items.at(1).toInt())};
    }
    return row;
}

void cCustomMeteringManager::WriteRowOut(QTextStream &stream, const tRow &row)
{
    for (const sCustomMeterStrip &strip : row)
        stream << int(strip.mType) << SUB_DELIMITER << int(strip.mNumber) << DELIMITER;
    stream << '\n';
}

void cCustomMeteringManager::WriteFile(int set)
{
    if (mFolder.isEmpty())
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    std::unique_ptr<QFile> file = GetFile(set, mFolder);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(file->fileName()));
        return;
    }
    {
        QTextStream stream(file.get());
        stream << FILE_VERSION << '\n';
        for (const tRow &row : mSets[size_t(set)])
            WriteRowOut(stream, row);
    }
    file->close();
    SyncFS();
}

void cCustomMeteringManager::LoadFromShowFile(QDir dir)
{
    const QString path = dir.absolutePath() + QLatin1Char('/');
    for (int set = 0; set < NUMBER_OF_SETS; ++set)
    {
        ReadFile(set, *GetFile(set, path));
        WriteFile(set);
    }
}
