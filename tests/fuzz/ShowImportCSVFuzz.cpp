// Feeds any bytes, as a file, through the sectioned CSV reader and the show
// import's three section checks, over a fixed channel model: 128 inputs,
// 3 and 4 a stereo pair. Every record that passes must hold what the
// checks promise.
#include "CSVShowImport/ShowImportCSVFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The UI model's lookup is left out of the fuzzer: this fixed model takes
// its place.
cShowImportCSVFile::sChannelInfo cShowImportCSVFile::LookUpModelChannel(int number)
{
    cShowImportCSVFile::sChannelInfo info;
    info.mFound = number >= 0 && number < 128;
    info.mStereo = number == 2 || number == 3;
    info.mLeftHandSide = number != 3;
    return info;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const cShowImportCSVFile show(path);
    for (const auto &source : show.sources())
        if (source->mSocket < 0 || source->mSocket >= 128 || source->mIndex < -1)
            __builtin_trap();
    for (const auto &channel : show.channels())
    {
        if (channel->mChannelNumber < 0 || channel->mChannelNumber > 127 || channel->mColour < 0 ||
            channel->mColour > 7 || channel->mName.size() > cShowImportCSVFile::MAX_NAME_LENGTH)
            __builtin_trap();
        if (channel->mSource >= 0 && show.findSourceByIndex(channel->mSource) == nullptr)
            __builtin_trap();
    }
    (void)show.summary();
    return 0;
}
