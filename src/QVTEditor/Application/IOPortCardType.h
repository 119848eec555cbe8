// Entries of the offline set-up's card lists: an I/O port option card type
// and a card type of the modular expander, each an ident byte and a name.
// The two stay distinct types so that each list model holds only its kind.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QString>

class cCardType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    int ident() const { return mIdent; }
    QString name() const { return mName; }

    const UBYTE mIdent;
    const QString mName;

protected:
    cCardType(UBYTE ident, const QString &name, QObject *parent);
};

class cIOPortCardType : public cCardType
{
    Q_OBJECT
public:
    cIOPortCardType(UBYTE ident, const QString &name, QObject *parent) : cCardType(ident, name, parent) {}
};

class cPX40Card : public cCardType
{
    Q_OBJECT
public:
    cPX40Card(UBYTE ident, const QString &name, QObject *parent) : cCardType(ident, name, parent) {}
};
