// The show manager page's list drivers, published under the screen's prefix
// ("<prefix> SBC Show List Box"): the external controller scrolls the desk's
// list and the USB drive's list through them.
#pragma once

namespace ShowManagerScreenProtocol
{
inline constexpr char SBC_SHOW_LIST_NAME[] = "SBC Show List Box";
inline constexpr char USB_SHOW_LIST_NAME[] = "USB Show List Box";
} // namespace ShowManagerScreenProtocol
