/*
 * Rebuilds the comma form on each validation: the commas are stripped, put back where a byte ends,
 * and the cursor is moved to match before the result is judged. Plain lists are cut by position;
 * lists with markers are scanned, because a marker is longer than a pair of digits. The caller's
 * text may be rewritten even when the answer is Invalid.
 */
#include "TouchScreen/Forms/HexValidator.h"

#include <QRegularExpression>

namespace HexValidatorDetail
{
bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool MatchesWhole(const QString &pattern, const QString &text)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

// Lets Backspace cross a separator: deleting the 5 of "41,5" leaves "41,", which becomes "41".
void DropOneTrailingComma(QString &text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}
} // namespace HexValidatorDetail

cHexValidator::cHexValidator(QObject *parent) : QValidator(parent) {}

QValidator::State cHexValidator::validate(QString &text, int &position) const
{
    if (text.isEmpty())
        return Acceptable;
    return mAllowVar ? VarValidate(text, position) : NonVarValidate(text, position);
}

QValidator::State cHexValidator::NonVarValidate(QString &text, int &position) const
{
    using namespace HexValidatorDetail;
    text = text.toUpper();
    DropOneTrailingComma(text);
    // The cursor is remembered as the number of digits before it, which the commas cannot disturb.
    // Typing 3 after "41" gives "413" with three digits before the cursor; the text becomes "41,3"
    // and the cursor goes to 4.
    int digitsBefore = 0;
    for (int at = 0; at < qMin(position, text.size()); ++at)
        digitsBefore += IsHexDigit(text.at(at)) ? 1 : 0;
    text.remove(QLatin1Char(','));
    const int length = text.size();
    if (length >= 3)
    {
        for (int at = 2; at < text.size(); at += 3)
            text.insert(at, QLatin1Char(','));
    }
    if (digitsBefore > 0)
    {
        int seen = 0;
        for (int at = 0; at < text.size(); ++at)
        {
            if (IsHexDigit(text.at(at)) && ++seen == digitsBefore)
            {
                position = at + 1;
                break;
            }
        }
    }
    position = qBound(0, position, text.size());
    // A single digit counts as a whole byte: five digits are (5 + 1) / 2 = 3 bytes, refused when
    // the maximum is 2.
    if ((length + 1) / 2 > int(mMaxNumberOfBytes))
        return Invalid;
    return MatchesWhole(QStringLiteral("(?:[0-9A-F]{2},)*[0-9A-F]{1,2}"), text) ? Acceptable : Invalid;
}

QValidator::State cHexValidator::VarValidate(QString &text, int &position) const
{
    using namespace HexValidatorDetail;
    text = text.toUpper();
    DropOneTrailingComma(text);
    int commasBefore = 0;
    for (int at = 0; at < qMin(position, text.size()); ++at)
        commasBefore += text.at(at) == QLatin1Char(',') ? 1 : 0;
    position -= commasBefore;
    text.remove(QLatin1Char(','));
    int run = 0;
    for (int at = 0; at < text.size(); ++at)
    {
        const QChar c = text.at(at);
        // The A of "<VAR>" counts as a digit, but the R after it resets the run, so the marker is
        // not split.
        run = IsHexDigit(c) ? run + 1 : 0;
        if (run == 2 || c == QLatin1Char('>'))
        {
            text.insert(at + 1, QLatin1Char(','));
            // The cursor shifts only for a comma inserted before it; one standing right at the
            // insertion point stays in front of the comma.
            if (at + 1 < position)
                ++position;
            run = 0;
            ++at; // continue after the comma
        }
    }
    DropOneTrailingComma(text);
    position = qBound(0, position, text.size());
    // Counts separators instead of digits, so that a marker weighs one byte like a pair of digits.
    if (text.count(QLatin1Char(',')) + 1 > int(mMaxNumberOfBytes))
        return Invalid;
    if (MatchesWhole(QStringLiteral("(?:([0-9A-F]{2},)|<VAR>,)*(([0-9A-F]{1,2})|<VAR>)"), text))
        return Acceptable;
    // A marker typed half-way, such as "41,<VA", must stay editable without being accepted.
    return MatchesWhole(QStringLiteral("(?:[0-9A-F,<VR>])*"), text) ? Intermediate : Invalid;
}
