// Told the outcome of a login attempt; the login form implements it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cUserLoginListener
{
public:
    virtual ~cUserLoginListener() = default;
    virtual void LoginResult(UWORD id, bool success) = 0;
};
