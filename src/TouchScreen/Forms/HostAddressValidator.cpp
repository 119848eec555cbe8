/*
 * Tests the typed text against one pattern that is built on first use.
 */
#include "TouchScreen/Forms/HostAddressValidator.h"

#include <QRegularExpression>

cHostAddressValidator::cHostAddressValidator(QObject *parent) : QValidator(parent) {}

QValidator::State cHostAddressValidator::validate(QString &text, int &) const
{
    if (text.isEmpty())
        return Intermediate;
    // Anchoring matters: unanchored, 256 would pass on its leading 25.
    static const QRegularExpression OCTET(
        QRegularExpression::anchoredPattern(QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)")));
    return OCTET.match(text).hasMatch() ? Acceptable : Invalid;
}
