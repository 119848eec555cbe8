// Accepts exactly the characters of one keyboard character set (and the
// blank), up to a maximum length. Case-sensitive.
#pragma once

#include "Constants/KeyCharSets.h"

#include <QString>
#include <QValidator>

class cCharSetValidator : public QValidator
{
    Q_OBJECT
public:
    cCharSetValidator(eCharSet charSet, int maxLength, QObject *parent = nullptr);
    ~cCharSetValidator() override;

    void SetMaxLength(int maxLength) { mMaxLength = maxLength; }
    // Longer than the maximum: Invalid; empty: Intermediate; a character
    // outside the set: Invalid; otherwise Acceptable.
    State validate(QString &text, int &position) const override;
    bool IsValid(QString text) const;

    const QString &GetAllowedCharacters() const { return mAllowedCharacters; }

private:
    int mMaxLength;
    QString mAllowedCharacters;
};
