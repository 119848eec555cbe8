// Typed password text to password value, the one conversion every screen
// and page uses, so a password typed anywhere gives the same value.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class QString;

class cPasswordText
{
public:
    // The value of the first 16 UTF-8 bytes of the text padded with blanks
    // to 16 characters. More than 16 characters is traced "Password is too
    // long!" and gives 0, a value no login accepts unless a profile was
    // given it deliberately. Any thread.
    static ULONG PasswordValue(const QString &text);

    cPasswordText() = delete;
};
