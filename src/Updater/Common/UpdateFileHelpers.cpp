#include "Updater/Common/UpdateFileHelpers.h"

#include "Updater/Common/UpdateArchiveCheck.h"
#include "Updater/Common/UpdateCommandRunner.h"
#include "Updater/Common/UpdateReplyReaders.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace UpdateFileHelpersDetail
{
constexpr int MAX_MD5_LINE = 4096;
const char *const PROGRESS_FILE = ".update_progress";

QString NewPath(const QString &destination) { return destination + QStringLiteral("_new"); }
QString OldPath(const QString &destination) { return destination + QStringLiteral("_old"); }

bool Exists(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

bool RunCommand(const QStringList &command, bool elevated, bool quiet, QString *output)
{
    if (command.isEmpty())
        return false;
    sUpdateCommand toRun;
    toRun.mProgram = command.first();
    toRun.mArguments = command.mid(1);
    const sUpdateCommandResult result = cUpdateCommandRunner::Current().Run(toRun, elevated);
    if (output)
    {
        const int end = result.mOutput.indexOf('\0');
        *output = QString::fromUtf8(end < 0 ? result.mOutput : result.mOutput.left(end));
    }
    if (result.Succeeded())
        return true;
    if (!quiet)
        qDebug().noquote() << (elevated ? QStringLiteral("Error running command: sudo ")
                                        : QStringLiteral("Error running command: ")) +
                                  toRun.ToText() + QLatin1Char(' ') + QString::fromUtf8(result.mError);
    return false;
}

// "--" ends the options, so a path that begins with "-" is still a path.
bool Sudo(const QString &program, const QStringList &options, const QStringList &paths)
{
    return PerformSudoCommand(QStringList{program} + options + QStringList{QStringLiteral("--")} + paths);
}
bool SudoMove(const QString &from, const QString &to) { return Sudo(QStringLiteral("mv"), {}, {from, to}); }
bool SudoRemove(const QString &path)
{
    return Sudo(QStringLiteral("rm"), {QStringLiteral("-r"), QStringLiteral("-f")}, {path});
}
bool SudoCopy(const QString &from, const QString &to)
{
    return Sudo(QStringLiteral("cp"), {QStringLiteral("-r")}, {from, to});
}
bool SudoChmod(const QString &mode, const QString &path)
{
    return Sudo(QStringLiteral("chmod"), {QStringLiteral("-R"), mode}, {path});
}

bool IsMode(const QString &mode)
{
    static const QRegularExpression octal(QStringLiteral("^[0-7]{3,4}$"));
    return octal.match(mode).hasMatch();
}

// A run that failed part-way may have left D_new or D_old behind; a later run
// must not be blocked by them nor lose the old content they hold.
void RecoverPlain(const QString &destination)
{
    const QString oldPath = OldPath(destination);
    if (!Exists(destination) && Exists(oldPath))
        QFile::rename(oldPath, destination);
    else if (Exists(oldPath))
        QFile::remove(oldPath);
    if (Exists(NewPath(destination)))
        QFile::remove(NewPath(destination));
}

bool RecoverElevated(const QString &destination, bool clearStaging)
{
    const QString oldPath = OldPath(destination);
    if (!Exists(destination) && Exists(oldPath))
    {
        if (!SudoMove(oldPath, destination))
            return false;
    }
    else if (Exists(oldPath) && !SudoRemove(oldPath))
        return false;
    if (clearStaging && Exists(NewPath(destination)) && !SudoRemove(NewPath(destination)))
        return false;
    return true;
}

// Runs `replace` with the old mode kept for a failure (the steps of both
// elevated replacements).
template <class tReplace> bool WithMode(const QString &destination, const QString &mode, tReplace replace)
{
    if (!IsMode(mode))
    {
        qDebug().noquote() << QStringLiteral("Refused mode:") << mode;
        return false;
    }
    const bool existed = Exists(destination);
    QString oldMode;
    if (existed)
    {
        if (!PerformSudoCommand(
                {QStringLiteral("stat"), QStringLiteral("-c"), QStringLiteral("%a"), QStringLiteral("--"), destination},
                true, &oldMode))
            return false;
        oldMode = oldMode.trimmed();
        if (!IsMode(oldMode))
            return false;
    }
    if (replace())
        return SudoChmod(mode, destination);
    if (existed)
        SudoChmod(oldMode, destination);
    return false;
}
} // namespace UpdateFileHelpersDetail

bool CheckChecksum(const QString &path) { return CheckChecksumFile(path, path + QStringLiteral(".md5")); }

bool CheckChecksumFile(const QString &path, const QString &checksumPath)
{
    qDebug().noquote() << QStringLiteral("Checking checksum of") << QFileInfo(path).fileName();
    QFile archive(path);
    if (!archive.open(QIODevice::ReadOnly))
    {
        qDebug().noquote() << QStringLiteral("Cannot read") << path;
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&archive))
        return false;
    const QString calculated = QString::fromLatin1(hash.result().toHex());

    QFile md5(checksumPath);
    QString stored;
    if (md5.open(QIODevice::ReadOnly))
        stored = ReadStoredChecksum(md5.readLine(UpdateFileHelpersDetail::MAX_MD5_LINE));
    qDebug().noquote() << QStringLiteral("Calculated:") << calculated;
    qDebug().noquote() << QStringLiteral("Read:      ") << stored;
    return !stored.isEmpty() && stored == calculated;
}

bool Touch(const QString &path)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.close();
    return opened;
}

void WriteUpdateState(int state)
{
    QFile file(cUpdaterEndpoint::HomePath(UpdateFileHelpersDetail::PROGRESS_FILE));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(state));
    file.close();
    qDebug().noquote() << QStringLiteral("Changed state value to:") << state;
}

bool PerformParanoidCopy(const QString &source, const QString &destination)
{
    using namespace UpdateFileHelpersDetail;
    RecoverPlain(destination);
    if (!Exists(destination))
        return QFile::copy(source, destination);
    if (!QFile::copy(source, NewPath(destination)))
        return false;
    if (!QFile::rename(destination, OldPath(destination)))
        return false;
    if (QFile::rename(NewPath(destination), destination))
        return QFile::remove(OldPath(destination));
    QFile::rename(OldPath(destination), destination);
    return false;
}

bool ParanoidCopy(const QString &source, const QString &destination, QFileDevice::Permissions permissions)
{
    const bool existed = UpdateFileHelpersDetail::Exists(destination);
    const QFileDevice::Permissions old = existed ? QFile::permissions(destination) : QFileDevice::Permissions();
    const bool copied = PerformParanoidCopy(source, destination);
    if (copied)
        QFile::setPermissions(destination, permissions);
    else if (existed)
        QFile::setPermissions(destination, old);
    return copied;
}

bool PerformParanoidSudoCopy(const QString &source, const QString &destination)
{
    using namespace UpdateFileHelpersDetail;
    if (!RecoverElevated(destination, true))
        return false;
    if (!Exists(destination))
        return SudoCopy(source, destination);
    if (!SudoCopy(source, NewPath(destination)))
        return false;
    if (!SudoMove(destination, OldPath(destination)))
        return false;
    if (SudoMove(NewPath(destination), destination))
        return SudoRemove(OldPath(destination));
    SudoMove(OldPath(destination), destination);
    return false;
}

bool ParanoidSudoCopy(const QString &source, const QString &destination, const QString &mode)
{
    return UpdateFileHelpersDetail::WithMode(destination, mode,
                                             [&] { return PerformParanoidSudoCopy(source, destination); });
}

bool PerformParanoidSudoUntar(const QString &archive, const QString &destination)
{
    using namespace UpdateFileHelpersDetail;
    const QFileInfo target(destination);
    const QString folder = target.absolutePath();
    const QStringList command{QStringLiteral("tar"),
                              QStringLiteral("-x"),
                              QStringLiteral("-v"),
                              QStringLiteral("-f"),
                              archive,
                              QStringLiteral("-C"),
                              folder};
    qDebug().noquote() << QStringLiteral("Running command:") << command.join(QLatin1Char(' '));

    // Nothing is moved or unpacked unless the archive is the one its ".md5"
    // names and holds only the destination's own folder.
    if (!CheckChecksum(archive))
        return false;
    const sArchiveCheck check = CheckFirmwareArchive(archive, target.fileName());
    if (!check.mPassed)
    {
        qDebug().noquote() << QStringLiteral("Refused archive:") << archive << check.mReason;
        return false;
    }
    if (!RecoverElevated(destination, false))
        return false;
    if (!Exists(destination))
        return PerformSudoCommand(command) && Exists(destination);
    if (!SudoMove(destination, OldPath(destination)))
        return false;
    // tar may succeed without making the destination (an archive of other
    // folders): the old content then goes back.
    if (PerformSudoCommand(command) && Exists(destination))
        return SudoRemove(OldPath(destination));
    if (Exists(destination))
        SudoRemove(destination);
    SudoMove(OldPath(destination), destination);
    return false;
}

bool ParanoidSudoUntar(const QString &archive, const QString &destination, const QString &mode)
{
    return UpdateFileHelpersDetail::WithMode(destination, mode,
                                             [&] { return PerformParanoidSudoUntar(archive, destination); });
}

bool PerformSudoCommand(const QStringList &command, bool quiet, QString *output)
{
    return UpdateFileHelpersDetail::RunCommand(command, true, quiet, output);
}

bool PerformCommand(const QStringList &command, bool quiet, QString *output)
{
    return UpdateFileHelpersDetail::RunCommand(command, false, quiet, output);
}
