// Fill styles shared by the factory's painters, each built once.
#pragma once

struct sFillStyle;

class cProjectGradients
{
public:
    cProjectGradients() = delete;

    // Any thread. Horizontal: rgb(167,169,172), rgb(230,230,230) in the
    // middle, rgb(167,169,172).
    static const sFillStyle &FS_SilverGradent();
};
