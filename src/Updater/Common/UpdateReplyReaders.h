// Readers of what a rack and a firmware folder say during an update: the
// web server's versions and state replies, a version text and the first
// line of an ".md5" file. Pure, any thread; they take any bytes.
#pragma once

#include <QByteArray>
#include <QString>

// Major and minor are the digit values of the 2nd and 4th characters ("V1.9A"
// gives 1 and 9); anything else gives -1.
void ReadFirmwareVersion(const QString &text, int &major, int &minor);
// "Firmware Version" and "DSP Firmware Version"; false when the body is no
// JSON object.
bool ReadVersionsReply(const QByteArray &body, QString &firmware, QString &dsp);
// "Firmware Update Progress"; a missing or non-numeric value reads as 0.
int ReadStateReply(const QByteArray &body);
// The first blank-separated piece of an ".md5" file's first line, up to its
// first NUL (empty when the line starts with a blank or is empty).
QString ReadStoredChecksum(const QByteArray &firstLine);
