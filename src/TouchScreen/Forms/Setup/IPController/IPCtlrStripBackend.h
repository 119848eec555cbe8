// What the QML strips of the IP controller pictures read: a fixed number of
// colour-and-text objects, one per strip. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

// Carries display data from C++ to QML: a setter stores a value and emits its signal, on which a
// binding reads the property again. The backend hands out its objects as a list that stays the
// same for its lifetime, so updates go into the objects, not the list.
class cColourAndTextObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour WRITE SetColour NOTIFY ColourChanged)
    Q_PROPERTY(QString text1 READ GetText1 WRITE SetText1 NOTIFY Text1Changed)
    Q_PROPERTY(QString text2 READ GetText2 WRITE SetText2 NOTIFY Text2Changed)
public:
    explicit cColourAndTextObject(QObject *parent = nullptr);

    QColor GetColour() const { return mColour; }
    QString GetText1() const { return mText1; }
    QString GetText2() const { return mText2; }
    void SetText1(const QString &text);
    void SetText2(const QString &text);

signals:
    void ColourChanged();
    void Text1Changed();
    void Text2Changed();

public slots:
    void SetColour(QColor Colour);

private:
    // Fully transparent until a colour is set.
    QColor mColour{0, 0, 0, 0};
    QString mText1;
    QString mText2;
};

class cIPCtlrStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> colourAndTextObjects READ GetColourAndTextObjects CONSTANT)
public:
    explicit cIPCtlrStripBackend(UBYTE count, QObject *parent = nullptr);

    QList<QObject *> GetColourAndTextObjects() const { return mObjects; }

private:
    // Filled in the constructor and not altered afterwards, as the CONSTANT property requires.
    QList<QObject *> mObjects;
};
