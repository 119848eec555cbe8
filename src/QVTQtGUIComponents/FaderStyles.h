// Named fader skins: a painted knob and slot from the graphics factory, or
// a knob from the program's resources with a lit centre mark. A fader gets
// its skin through SetFaderStyle. GUI thread, all of it.
#pragma once

#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class cFaderStyles : public cFaderImageData
{
public:
    // Installs itself as the fader's image maker (the fader owns it).
    cFaderStyles(cFaderWidget *fader, const QString &style);

    // Changes the skin of the fader's cFaderStyles, or gives it one.
    static void SetFaderStyle(cFaderWidget *fader, const QString &style);
    // The skin's resource knob scaled by the screen factor; null with a
    // trace for a name without one.
    static QImage GetFaderImage(const QString &style);
    // Whether the name is one of the resource skins.
    static bool IsResourceSkin(const QString &style);

    void ChangeStyle(const QString &style);
    void SetStyle(const QString &style);
    const QString &GetStyle() const { return mStyle; }

    void CreateFader() override;
    void CreateBackground() override;

    // The keys of the last factory images, and the centre mark last filled
    // (empty when none).
    const QString &GetKnobKey() const { return mKnobKey; }
    const QString &GetSlotKey() const { return mSlotKey; }
    const QRect &GetCentreMark() const { return mCentreMark; }

private:
    QString mStyle;
    QString mKnobKey;
    QString mSlotKey;
    QRect mCentreMark;
};
