/*
 * Flattens a keyboard's rows, buttons and key positions into one string of allowed characters at
 * construction, then checks each text against that string.
 */
#include "QVTQtGUIComponents/CharSetValidator.h"

cCharSetValidator::cCharSetValidator(eCharSet charSet, int maxLength, QObject *parent)
    : QValidator(parent), mMaxLength(maxLength), mAllowedCharacters(QStringLiteral(" "))
{
    const sCharSet *set = cKeyCharSets::GetCharSet(charSet);
    for (UBYTE row = 0; row < set->mNumberOfRows; ++row)
    {
        for (UBYTE button = 0; button < set->mButtonsPerRow[row]; ++button)
        {
            for (UBYTE position = 0; position < NUMBER_OF_KEY_CHAR_POSITIONS; ++position)
            {
                const UBYTE character = set->GetChar(row, button, position);
                // Zero marks a position without a character. A character found on several keys is
                // stored once, and the blank is already there from the start.
                if (character != 0 && !mAllowedCharacters.contains(QChar(character), Qt::CaseSensitive))
                    mAllowedCharacters.append(QChar(character));
            }
        }
    }
}

cCharSetValidator::~cCharSetValidator() = default;

QValidator::State cCharSetValidator::validate(QString &text, int &) const
{
    if (text.length() > mMaxLength)
        return Invalid;
    if (text.isEmpty())
        return Intermediate;
    for (const QChar c : text)
    {
        if (!mAllowedCharacters.contains(c, Qt::CaseSensitive))
            return Invalid;
    }
    return Acceptable;
}

bool cCharSetValidator::IsValid(QString text) const
{
    int position = 0;
    // Intermediate does not count, so an empty text is not valid here although an editor may pass
    // through it.
    return validate(text, position) == Acceptable;
}
