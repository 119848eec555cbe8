// The look of the faders on the effects' front panels: the pitch doubler's
// knob artwork (lit while the fader is taken over by an external control)
// over a transparent scale of one-pixel marks, short or tall. The fader owns
// it as its image maker. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QColor>
#include <QPixmap>

#include <cstdint>

class QPainter;

enum eFXFaderStyle : int32_t
{
    // A 58 x 97 scale: a mark at each end and four ticks between.
    FX_FADER_STYLE_SHORT = 0,
    // A 58 x 173 scale: marks at both ends and in the middle, four ticks in
    // each half.
    FX_FADER_STYLE_TALL = 1,
};

class cFXFaderStyles : public cFaderImageData
{
public:
    struct sColouredRect
    {
        UWORD mX;
        UWORD mY;
        UWORD mWidth;
        UWORD mHeight;
        QColor mColour;
        void Paint(QPainter *painter) const;
    };
    struct sFXStyle
    {
        UWORD mWidth;
        UWORD mHeight;
        UWORD mNumberOfLines;
        const sColouredRect *mLines;
    };

    // Installs itself on `fader`, which then owns it.
    cFXFaderStyles(cFaderWidget *fader, eFXFaderStyle style);

    void SetStyle(eFXFaderStyle style);
    // SetStyle only when `style` is not the one shown.
    void ChangeStyle(eFXFaderStyle style);
    eFXFaderStyle GetStyle() const { return mStyle; }
    // Gives `fader` the style, reusing its FX image maker when it has one.
    static void SetFaderStyle(cFaderWidget *fader, eFXFaderStyle style);
    // The scale of a style, or null for a style without one.
    static const sFXStyle *ScaleOf(eFXFaderStyle style);

    void CreateFader() override;
    void CreateBackground() override;
    void CreateScaleLines(const sFXStyle *style);

private:
    eFXFaderStyle mStyle;
    QPixmap mKnobImage;
    QPixmap mKnobSelectImage;
};
