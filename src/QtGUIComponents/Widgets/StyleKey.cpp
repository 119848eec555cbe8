/*
 * Lets cStyleKey serve as a key in hashed and ordered containers and be printed for debugging.
 */
#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QDebug>
#include <QHash>

#include <tuple>

bool operator==(const cStyleKey &a, const cStyleKey &b)
{
    return a.mSize == b.mSize && a.mStyle == b.mStyle;
}

bool operator!=(const cStyleKey &a, const cStyleKey &b)
{
    return !(a == b);
}

bool operator<(const cStyleKey &a, const cStyleKey &b)
{
    // Compares width, then height, then style, the same fields as equality.
    return std::make_tuple(a.mSize.width(), a.mSize.height(), a.mStyle) <
           std::make_tuple(b.mSize.width(), b.mSize.height(), b.mStyle);
}

uint qHash(const cStyleKey &key)
{
    // Sizes 40x20 and 20x40 with one style share a hash; operator== tells them apart.
    return qHash(key.mStyle) ^ uint(key.mSize.width()) ^ uint(key.mSize.height());
}

QDebug operator<<(QDebug debug, const cStyleKey &key)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "cStyleKey(" << key.mSize.width() << "x" << key.mSize.height() << ", " << key.mStyle << ")";
    return debug;
}
