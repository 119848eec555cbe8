// Keeps a byte list typed in hexadecimal in its one form while the user
// types: two upper-case digits per byte, bytes separated by single commas
// (the last byte may have one digit), at most a given number of bytes. Once
// allowed, the marker "<VAR>" stands for one byte supplied later.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QValidator>

class cHexValidator : public QValidator
{
    Q_OBJECT
public:
    static constexpr UWORD UNLIMITED_BYTES = 0xFFFF;

    explicit cHexValidator(QObject *parent = nullptr);

    void SetMaxNumberOfBytes(UWORD maximum) { mMaxNumberOfBytes = maximum; }
    UWORD GetMaxNumberOfBytes() const { return mMaxNumberOfBytes; }
    // Allows the marker; nothing takes it back.
    void SetAllowVar() { mAllowVar = true; }
    bool IsVarAllowed() const { return mAllowVar; }

    // Rewrites the text (and moves the position) into the comma form; empty
    // text is Acceptable.
    State validate(QString &text, int &position) const override;
    State VarValidate(QString &text, int &position) const;
    State NonVarValidate(QString &text, int &position) const;

private:
    UWORD mMaxNumberOfBytes = UNLIMITED_BYTES;
    bool mAllowVar = false;
};
