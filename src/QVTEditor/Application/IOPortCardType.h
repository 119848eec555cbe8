// Entries of the offline set-up's card lists: an I/O port option card type
// and a card type of the modular expander, each an ident byte and a name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QString>

class cIOPortCardType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cIOPortCardType(UBYTE ident, const QString &name, QObject *parent);
    int ident() const { return mIdent; }
    QString name() const { return mName; }

    const UBYTE mIdent;
    const QString mName;
};

class cPX40Card : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cPX40Card(UBYTE ident, const QString &name, QObject *parent);
    int ident() const { return mIdent; }
    QString name() const { return mName; }

    const UBYTE mIdent;
    const QString mName;
};
