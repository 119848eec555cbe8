#include "Updater/Common/UpdateReplyReaders.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

namespace UpdateReplyReadersDetail
{
int DigitAt(const QString &text, int index)
{
    if (index >= text.size())
        return -1;
    const QChar c = text.at(index);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}
} // namespace UpdateReplyReadersDetail

void ReadFirmwareVersion(const QString &text, int &major, int &minor)
{
    major = UpdateReplyReadersDetail::DigitAt(text, 1);
    minor = UpdateReplyReadersDetail::DigitAt(text, 3);
}

bool ReadVersionsReply(const QByteArray &body, QString &firmware, QString &dsp)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    firmware = object.value(QStringLiteral("Firmware Version")).toString();
    dsp = object.value(QStringLiteral("DSP Firmware Version")).toString();
    return true;
}

int ReadStateReply(const QByteArray &body)
{
    const QJsonValue value = QJsonDocument::fromJson(body).object().value(QStringLiteral("Firmware Update Progress"));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Out of range is as unknown as missing; the cast must never overflow.
    return number >= -1000000.0 && number <= 1000000.0 ? int(number) : 0;
}

QString ReadStoredChecksum(const QByteArray &firstLine)
{
    const int end = firstLine.indexOf('\0');
    const QString line = QString::fromLatin1(end < 0 ? firstLine : firstLine.left(end));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks).value(0);
}
