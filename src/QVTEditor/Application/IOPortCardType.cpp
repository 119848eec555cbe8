#include "QVTEditor/Application/IOPortCardType.h"

cIOPortCardType::cIOPortCardType(UBYTE ident, const QString &name, QObject *parent)
    : QObject(parent)
    , mIdent(ident)
    , mName(name)
{
}

cPX40Card::cPX40Card(UBYTE ident, const QString &name, QObject *parent)
    : QObject(parent)
    , mIdent(ident)
    , mName(name)
{
}
