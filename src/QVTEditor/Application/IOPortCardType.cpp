/*
 * Stores the ident and name, which are const from then on.
 */
#include "QVTEditor/Application/IOPortCardType.h"

cCardType::cCardType(UBYTE ident, const QString &name, QObject *parent)
    : QObject(parent)
    , mIdent(ident)
    , mName(name)
{
}
