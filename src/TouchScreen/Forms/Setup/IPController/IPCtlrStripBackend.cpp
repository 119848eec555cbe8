/*
 * Stores one colour and two texts per strip and signals changes to property bindings; the backend
 * creates all its objects at construction and owns them as children.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

cColourAndTextObject::cColourAndTextObject(QObject *parent) : QObject(parent) {}

void cColourAndTextObject::SetColour(QColor Colour)
{
    mColour = Colour;
    emit ColourChanged();
}

void cColourAndTextObject::SetText1(const QString &text)
{
    // An equal text emits nothing, whereas SetColour emits on every call.
    if (text == mText1)
        return;
    mText1 = text;
    emit Text1Changed();
}

void cColourAndTextObject::SetText2(const QString &text)
{
    if (text == mText2)
        return;
    mText2 = text;
    emit Text2Changed();
}

cIPCtlrStripBackend::cIPCtlrStripBackend(UBYTE count, QObject *parent) : QObject(parent)
{
    mObjects.reserve(count);
    for (int i = 0; i < int(count); ++i)
        mObjects.append(new cColourAndTextObject(this));
}
