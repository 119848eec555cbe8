#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

const QString PARTIAL_RECALL_ENABLED = QStringLiteral("enabled");
const QString PARTIAL_RECALL_DISABLED = QStringLiteral("disabled");

namespace ShowManagerClientDetail
{
QString PartialRecallPath(const QString &path)
{
    return path.isEmpty() ? GetServicePaths().mPartialRecallFilePath : path;
}
} // namespace ShowManagerClientDetail

bool cShowManagerClient::ReadPartialRecall(const QString &path)
{
    QFile file(ShowManagerClientDetail::PartialRecallPath(path));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line))
    {
        if (line.contains(PARTIAL_RECALL_ENABLED))
            return true;
    }
    return false;
}

bool cShowManagerClient::WritePartialRecall(bool enabled, const QString &path)
{
    const QString target = ShowManagerClientDetail::PartialRecallPath(path);
    if (target.isEmpty())
    {
        ERR_TRACE("No partial recall file to write");
        return false;
    }
    // Through a temporary that replaces the file, so a crash leaves either
    // the old setting or the new one.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Cannot write partial recall file %s", qPrintable(target));
        return false;
    }
    const QByteArray word = (enabled ? PARTIAL_RECALL_ENABLED : PARTIAL_RECALL_DISABLED).toUtf8() + '\n';
    if (file.write(word) != word.size() || !file.commit())
    {
        ERR_TRACE("Cannot write partial recall file %s", qPrintable(target));
        return false;
    }
    return true;
}
