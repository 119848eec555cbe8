// The image set of a pot: its off, on and disabled knob, its pointer, and
// how the pointer turns: the angle per step, the pointer's offset in
// degrees, the horizontal and vertical margins round the knob and the step
// count. A bounded rotary turns through angle x step count.
#pragma once

#include <QImage>
#include <QtGlobal>

struct sAffinePotImages
{
    sAffinePotImages(const QImage &off, const QImage &on, const QImage &disabled, const QImage &pointer,
                     quint16 angle, quint16 pointerOffset, quint16 x, quint16 y, quint16 step)
        : mOff(off), mOn(on), mDisabled(disabled), mPointer(pointer), mAngle(angle), mPointerOffset(pointerOffset),
          mX(x), mY(y), mStep(step)
    {
    }

    QImage mOff;
    QImage mOn;
    QImage mDisabled;
    QImage mPointer;
    quint16 mAngle;
    quint16 mPointerOffset;
    quint16 mX;
    quint16 mY;
    quint16 mStep;
};
