// The careful file work of an updater on the unit: checking an archive
// against its ".md5" file, marker and progress files, and replacing a file
// or folder so that a failure at any step leaves the old content in place.
// No state; each call blocks its thread while files are copied or programs
// run, so they belong on a worker thread. Programs run through the installed
// cUpdateCommandRunner (UpdateCommandRunner.h), never through a shell.
#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

// True when the lower-case hex MD5 of the archive equals the first piece of
// the first line of "<path>.md5". An archive that cannot be read fails.
bool CheckChecksum(const QString &path);
// The same against a checksum file named apart.
bool CheckChecksumFile(const QString &path, const QString &checksumPath);
// Creates or empties the file; whether it could be opened for writing.
bool Touch(const QString &path);
// The value as decimal text, no line end, in the home folder's progress file.
void WriteUpdateState(int state);

bool PerformParanoidCopy(const QString &source, const QString &destination);
bool ParanoidCopy(const QString &source, const QString &destination, QFileDevice::Permissions permissions);
bool PerformParanoidSudoCopy(const QString &source, const QString &destination);
// `mode`: octal access rights, three or four digits.
bool ParanoidSudoCopy(const QString &source, const QString &destination, const QString &mode);
// The archive must hold the destination folder under its own name.
bool PerformParanoidSudoUntar(const QString &archive, const QString &destination);
bool ParanoidSudoUntar(const QString &archive, const QString &destination, const QString &mode);

// `command`: the program, then its arguments. True on a normal exit with
// code 0. `output` gets standard output up to its first NUL.
bool PerformSudoCommand(const QStringList &command, bool quiet = false, QString *output = nullptr);
bool PerformCommand(const QStringList &command, bool quiet = false, QString *output = nullptr);
