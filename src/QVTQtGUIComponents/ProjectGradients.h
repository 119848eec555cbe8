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
    // Any thread. Horizontal: rgb(42,57,61), rgb(71,81,84) in the middle,
    // rgb(42,57,61): the fill of grey-blue panels and title bars.
    static const sFillStyle &FS_Grey_Blue();
    // Vertical: rgb(0,0,0) at the top to rgb(149,188,227) at the bottom.
    static const sFillStyle &FS_Inset();
    // Vertical: rgb(188,190,192) to rgb(128,130,133).
    static const sFillStyle &FS_ButtonGreyOutline();
    // Vertical: rgb(224,224,224) to rgb(134,145,157).
    static const sFillStyle &FS_KeyboardButton();
    // Vertical: rgb(149,188,227) at the top to black at the bottom.
    static const sFillStyle &FS_Outset();
    // The rotary knob bodies: vertical, the first colour at the top.
    static const sFillStyle &FS_YellowRotary();
    static const sFillStyle &FS_RedRotary();
    static const sFillStyle &FS_BlueRotary();
    static const sFillStyle &FS_GreenRotary();
    static const sFillStyle &FS_MagentaRotary();
    static const sFillStyle &FS_CyanRotary();
    static const sFillStyle &FS_WhiteRotary();
    static const sFillStyle &FS_GreyRotary();
};
