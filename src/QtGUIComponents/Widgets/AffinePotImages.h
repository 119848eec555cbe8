// The image set of a pot: its off, on and disabled knob, its pointer, and
// how the pointer turns, in the constructor's order: the step count, the
// pointer's turn in degrees at the lowest position, the horizontal and
// vertical margins round the knob, and the degrees per step. A bounded rotary
// turns through step count x degrees per step; an endless one only uses the
// degrees per step.
#pragma once

#include <QImage>
#include <QtGlobal>

struct sAffinePotImages
{
    sAffinePotImages(const QImage &off, const QImage &on, const QImage &disabled, const QImage &pointer,
                     quint16 steps, quint16 startAngle, quint16 xMargin, quint16 yMargin, quint16 degreesPerStep)
        : mOff(off), mOn(on), mDisabled(disabled), mPointer(pointer), mAngle(steps), mPointerOffset(startAngle),
          mX(xMargin), mY(yMargin), mStep(degreesPerStep)
    {
    }

    QImage mOff;
    QImage mOn;
    QImage mDisabled;
    QImage mPointer;
    quint16 mAngle;         // the step count
    quint16 mPointerOffset; // the pointer's turn at the lowest position
    quint16 mX;
    quint16 mY;
    quint16 mStep; // degrees per step
};
