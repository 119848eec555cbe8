/*
 * Hands out shared fill styles as references to function-local statics, so each is built at the
 * first call of its method and keeps one address until the program ends. C++ lets only one thread
 * run such a construction while the others wait. The methods share no state and may be called in
 * any order. The leading flag is true for the horizontal three-colour fills and false for the
 * vertical two-colour ones.
 */
#include "QVTQtGUIComponents/ProjectGradients.h"

#include "QVTQtGUIComponents/FillStyle.h"

const sFillStyle &cProjectGradients::FS_SilverGradent()
{
    // The outer colours are equal, which keeps the fill symmetric about its middle.
    static const sFillStyle silver(true, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    return silver;
}

const sFillStyle &cProjectGradients::FS_Grey_Blue()
{
    static const sFillStyle greyBlue(true, QColor(42, 57, 61), QColor(71, 81, 84), QColor(42, 57, 61));
    return greyBlue;
}

const sFillStyle &cProjectGradients::FS_Inset()
{
    static const sFillStyle inset(false, QColor(0, 0, 0), QColor(149, 188, 227));
    return inset;
}

const sFillStyle &cProjectGradients::FS_ButtonGreyOutline()
{
    static const sFillStyle outline(false, QColor(188, 190, 192), QColor(128, 130, 133));
    return outline;
}

const sFillStyle &cProjectGradients::FS_KeyboardButton()
{
    static const sFillStyle key(false, QColor(224, 224, 224), QColor(134, 145, 157));
    return key;
}

const sFillStyle &cProjectGradients::FS_YellowRotary()
{
    // In this and the other rotary bodies the second colour is the brighter, so a knob lightens
    // towards its bottom edge.
    static const sFillStyle rotary(false, QColor(251, 176, 64), QColor(249, 237, 50));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_RedRotary()
{
    static const sFillStyle rotary(false, QColor(168, 30, 45), QColor(237, 28, 36));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_BlueRotary()
{
    static const sFillStyle rotary(false, QColor(45, 45, 110), QColor(80, 80, 230));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_GreenRotary()
{
    static const sFillStyle rotary(false, QColor(57, 181, 74), QColor(140, 197, 64));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_MagentaRotary()
{
    static const sFillStyle rotary(false, QColor(100, 45, 100), QColor(200, 80, 200));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_CyanRotary()
{
    static const sFillStyle rotary(false, QColor(0, 110, 110), QColor(0, 255, 255));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_WhiteRotary()
{
    static const sFillStyle rotary(false, QColor(230, 230, 230), QColor(255, 255, 255));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_GreyRotary()
{
    static const sFillStyle rotary(false, QColor(109, 110, 113), QColor(147, 149, 152));
    return rotary;
}

const sFillStyle &cProjectGradients::FS_Outset()
{
    // The two colours of FS_Inset in reverse order; change both together to keep them mirrored.
    static const sFillStyle outset(false, QColor(149, 188, 227), QColor(0, 0, 0));
    return outset;
}
