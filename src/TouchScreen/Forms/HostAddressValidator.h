// Validates one octet of an IPv4 address as typed: empty is Intermediate,
// 0 to 255 (at most three digits, leading zeros allowed) Acceptable,
// anything else Invalid.
#pragma once

#include <QValidator>

class cHostAddressValidator : public QValidator
{
    Q_OBJECT
public:
    explicit cHostAddressValidator(QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;
};
