/*
 * Checks a small integer default on its way into and out of its file. Read relies on Write both to
 * create a missing file and to repair an invalid value, so the correction rule is in one place.
 */
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManagerDefaults.h"

#include "JTNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace IPCtlrUIManagerDefaultsDetail
{
bool Valid(const sIPCtlrUIDefaultFile &file, int value)
{
    return value >= 0 && value <= file.mLast;
}
} // namespace IPCtlrUIManagerDefaultsDetail

int cIPCtlrUIManagerDefaults::Write(const sIPCtlrUIDefaultFile &file, int value)
{
    if (!IPCtlrUIManagerDefaultsDetail::Valid(file, value))
    {
        ERR_TRACE("%s", file.mInvalidTrace);
        value = file.mReplacement;
    }
    // With no path the value is still checked and replaced, but the disk is not touched.
    if (file.mPath.isEmpty())
        return value;
    // QSaveFile makes its temporary file in the same folder, so the folder has to exist before
    // open.
    QDir().mkpath(QFileInfo(file.mPath).absolutePath());
    QSaveFile out(file.mPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.mPath));
        return value;
    }
    out.write(QByteArray::number(value));
    if (!out.commit())
        ERR_TRACE("Could not open file %s", qPrintable(file.mPath));
    return value;
}

int cIPCtlrUIManagerDefaults::Read(const sIPCtlrUIDefaultFile &file, int current)
{
    if (file.mPath.isEmpty())
        return current;
    QFile in(file.mPath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        Write(file, current);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            ERR_TRACE("%s", file.mCannotOpenTrace);
            return 0;
        }
    }
    // The first line; text that is not a number is 0.
    const QByteArray line = in.readLine(64).trimmed();
    in.close();
    bool number = false;
    int value = line.toInt(&number, 10);
    if (!number)
        value = 0;
    // With mLast 5 and mReplacement 2, a file holding 9 is rewritten as 2 and gives 2; text such
    // as abc has become 0 by now, which is valid and leaves the file as it is.
    if (!IPCtlrUIManagerDefaultsDetail::Valid(file, value))
        value = Write(file, value);
    return value;
}
