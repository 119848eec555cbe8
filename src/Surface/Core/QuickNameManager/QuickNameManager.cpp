#include "Surface/Core/QuickNameManager/QuickNameManager.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"

#include <QFile>
#include <QTextStream>

cQuickNameManager::cQuickNameManager(const QString &folder)
    : mFolder(folder)
{
    for (int i = 0; i < NUMBER_OF_NAMES; ++i)
        mNames << QString();
    if (mFolder.isEmpty())
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    ReadFile(QUICK_NAME_TYPE_CHANNEL, GetFile(QUICK_NAME_TYPE_CHANNEL, mFolder).get());
}

std::unique_ptr<QFile> cQuickNameManager::GetFile(eQuickNameType type, const QString &folder) const
{
    if (type != QUICK_NAME_TYPE_CHANNEL)
    {
        ERR_TRACE("Unknown Quick Name type");
        return nullptr;
    }
    return std::make_unique<QFile>(folder + CHANNEL_QUICK_NAME_FILE_NAME);
}

// A file is taken when its first line is 1 and exactly 15 lines follow;
// otherwise the current names are written over it.
void cQuickNameManager::ReadFile(eQuickNameType type, QFile *file)
{
    if (file == nullptr)
        return;
    if (!file->exists())
    {
        WriteFile(type);
        return;
    }
    QStringList lines;
    bool versionOk = false;
    if (!file->open(QIODevice::ReadOnly | QIODevice::Text))
        ERR_TRACE("Could not open file %s", qPrintable(file->fileName()));
    else
    {
        QTextStream stream(file);
        versionOk = stream.readLine().toInt() == FILE_VERSION;
        while (versionOk && !stream.atEnd())
            lines << stream.readLine();
        file->close();
    }
    if (!versionOk || lines.size() != NUMBER_OF_NAMES)
    {
        WriteFile(type);
        return;
    }
    mNames = lines;
}

void cQuickNameManager::WriteFile(eQuickNameType type)
{
    if (mFolder.isEmpty())
        return;
    std::unique_ptr<QFile> file = GetFile(type, mFolder);
    if (!file)
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(file->fileName()));
        return;
    }
    {
        QTextStream stream(file.get());
        stream << FILE_VERSION << '\n';
        for (const QString &name : mNames)
            stream << name << '\n';
    }
    file->close();
    SyncFS();
}

void cQuickNameManager::LoadFromShowFile(QDir dir)
{
    const QString path = dir.absolutePath() + QLatin1Char('/');
    std::unique_ptr<QFile> file = GetFile(QUICK_NAME_TYPE_CHANNEL, path);
    if (!file || !file->exists())
    {
        ERR_TRACE("No QuickName: %d file found at: %s", int(QUICK_NAME_TYPE_CHANNEL), qPrintable(path));
        return;
    }
    ReadFile(QUICK_NAME_TYPE_CHANNEL, file.get());
    WriteFile(QUICK_NAME_TYPE_CHANNEL);
}
