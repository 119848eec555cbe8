/*
 * Draws an effect fader's two pictures: a scale of short horizontal lines in two columns, and a
 * knob stretched to the widget's width. The scales are worked out once from lists of rows and kept
 * in function statics, so faders of one style share the same line table. SetStyle records the
 * style and fetches the knob images, while CreateBackground and CreateFader later turn that state
 * into the pixmaps. CreateFader therefore depends on SetStyle having found the artwork.
 */
#include "QVTQtGUIComponents/FXUnits/FXFaderStyles.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <QPainter>

#include <vector>

namespace FXFaderStylesDetail
{
using sColouredRect = cFXFaderStyles::sColouredRect;
using sFXStyle = cFXFaderStyles::sFXStyle;

constexpr UWORD WIDTH = 58;
constexpr UWORD SHORT_HEIGHT = 97;
constexpr UWORD TALL_HEIGHT = 173;
// The columns cover x 1 to 23 and 33 to 56, leaving 24 to 32 free between them. The spare pixel at
// each outer edge is what an outset row grows into.
constexpr UWORD LEFT_X = 1;
constexpr UWORD LEFT_WIDTH = 23;
constexpr UWORD RIGHT_X = 33;
constexpr UWORD RIGHT_WIDTH = 24;

const QColor &Grey()
{
    static const QColor grey(230, 230, 230);
    return grey;
}

const QColor &White()
{
    static const QColor white(255, 255, 255);
    return white;
}

// One row of the two columns: the left line, then the right; `outset`
// makes both a pixel longer on their outer side.
void AddRow(std::vector<sColouredRect> &lines, UWORD row, const QColor &colour, bool outset = false)
{
    // Outset, the left line starts at 0 and is 24 wide, and the right one runs from 33 for 25
    // pixels, ending exactly at WIDTH. A larger growth would wrap the unsigned left x.
    const UWORD grow = outset ? 1 : 0;
    lines.push_back({UWORD(LEFT_X - grow), row, UWORD(LEFT_WIDTH + grow), 1, colour});
    lines.push_back({RIGHT_X, row, UWORD(RIGHT_WIDTH + grow), 1, colour});
}

// End marks are three rows starting at the first row given; ticks one.
std::vector<sColouredRect> Lines(std::initializer_list<UWORD> endMarks, std::initializer_list<UWORD> ticks)
{
    std::vector<UWORD> rows;
    std::vector<sColouredRect> lines;
    auto mark = endMarks.begin();
    auto tick = ticks.begin();
    // In row order: the marks and ticks interleave down the scale.
    while (mark != endMarks.end() || tick != ticks.end())
    {
        // The end tests come before the dereferences, since either list can run out first. Both
        // lists must be ascending for the merged rows to be in order.
        if (tick == ticks.end() || (mark != endMarks.end() && *mark < *tick))
        {
            AddRow(lines, *mark, Grey());
            AddRow(lines, UWORD(*mark + 1), White(), true);
            AddRow(lines, UWORD(*mark + 2), Grey());
            ++mark;
        }
        else
        {
            AddRow(lines, *tick, White());
            ++tick;
        }
    }
    return lines;
}

const sFXStyle &Short()
{
    static const std::vector<sColouredRect> lines = Lines({12, 80}, {27, 41, 54, 68});
    // The style holds a bare pointer into `lines`, so the vector is static too and must not change
    // afterwards. Here two marks of six rectangles and four ticks of two give 20 lines.
    static const sFXStyle style{WIDTH, SHORT_HEIGHT, UWORD(lines.size()), lines.data()};
    return style;
}

const sFXStyle &Tall()
{
    static const std::vector<sColouredRect> lines = Lines({12, 84, 156}, {28, 42, 57, 71, 100, 114, 129, 143});
    static const sFXStyle style{WIDTH, TALL_HEIGHT, UWORD(lines.size()), lines.data()};
    return style;
}

cFXImages *Artwork()
{
    cFXImages *images = cFXControlUnitBase::Artwork();
    if (images == nullptr)
    {
        // Traced on the first miss only; later calls still return null quietly.
        static bool traced = false;
        if (!traced)
            ERR_TRACE("not wired: the FX fader styles' FX images");
        traced = true;
    }
    return images;
}
} // namespace FXFaderStylesDetail

void cFXFaderStyles::sColouredRect::Paint(QPainter *painter) const
{
    painter->fillRect(QRect(mX, mY, mWidth, mHeight), mColour);
}

cFXFaderStyles::cFXFaderStyles(cFaderWidget *fader, eFXFaderStyle style) : mStyle(style)
{
    // Registered before SetStyle, which skips its widget calls while mFaderWidget is null.
    if (fader != nullptr)
        fader->SetFaderImageData(this);
    SetStyle(style);
}

void cFXFaderStyles::SetStyle(eFXFaderStyle style)
{
    // Stored even when the style is unknown, so GetStyle returns it and ChangeStyle with the same
    // value does nothing.
    mStyle = style;
    if (style != FX_FADER_STYLE_SHORT && style != FX_FADER_STYLE_TALL)
    {
        ERR_TRACE("Unhandled skin");
        return;
    }
    cFXImages *images = FXFaderStylesDetail::Artwork();
    if (mFaderWidget != nullptr)
        mFaderWidget->SetShowFaderWhenDisabled(true);
    mClipBackgroundToKnob = false;
    // Without artwork the knob images keep their previous content, which is null on a new object.
    if (images != nullptr)
    {
        mKnobImage = QPixmap::fromImage(images->GetPitchDoublerFaderImage());
        mKnobSelectImage = QPixmap::fromImage(images->GetPitchDoublerFaderTFTImage());
    }
    if (mFaderWidget != nullptr)
        mFaderWidget->RequestUpdate();
}

void cFXFaderStyles::ChangeStyle(eFXFaderStyle style)
{
    if (style != mStyle)
        SetStyle(style);
}

void cFXFaderStyles::SetFaderStyle(cFaderWidget *fader, eFXFaderStyle style)
{
    if (fader == nullptr)
        return;
    // The cast also fails on a null image maker, so a fader without one gets a new object, which
    // hands itself to the fader in its constructor.
    if (auto *styles = dynamic_cast<cFXFaderStyles *>(fader->GetFaderImageData()))
        styles->ChangeStyle(style);
    else
        new cFXFaderStyles(fader, style);
}

const cFXFaderStyles::sFXStyle *cFXFaderStyles::ScaleOf(eFXFaderStyle style)
{
    switch (style)
    {
    case FX_FADER_STYLE_SHORT:
        return &FXFaderStylesDetail::Short();
    case FX_FADER_STYLE_TALL:
        return &FXFaderStylesDetail::Tall();
    }
    return nullptr;
}

void cFXFaderStyles::CreateFader()
{
    if (mFaderWidget == nullptr)
        return;
    const QRect knob = mFaderWidget->GetFaderBounds();
    if (knob.isEmpty())
        return;
    const QPixmap &source = mFaderWidget->IsDisplayedAsConnected() ? mKnobSelectImage : mKnobImage;
    // Only the width follows the widget: a 40 x 20 image on a knob 50 wide becomes 50 x 20.
    QPixmap pixmap(knob.width(), source.height());
    // A missing knob image has height 0 and ends here, clearing the old knob before a painter is
    // opened on a null pixmap.
    if (pixmap.isNull())
    {
        mFaderPixmap = pixmap;
        return;
    }
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(pixmap.rect(), source);
    mFaderPixmap = pixmap;
}

void cFXFaderStyles::CreateBackground()
{
    const sFXStyle *scale = ScaleOf(mStyle);
    // An unknown style leaves the previous background in place.
    if (scale == nullptr)
    {
        ERR_TRACE("Unhandled skin");
        return;
    }
    CreateScaleLines(scale);
}

void cFXFaderStyles::CreateScaleLines(const sFXStyle *style)
{
    if (style == nullptr)
        return;
    QPixmap pixmap(style->mWidth, style->mHeight);
    pixmap.fill(QColor(0, 0, 0, 0));
    {
        // The inner scope ends the painter before the pixmap is copied to the member.
        QPainter painter(&pixmap);
        for (UWORD line = 0; line < style->mNumberOfLines; ++line)
            style->mLines[line].Paint(&painter);
    }
    mBackgroundPixmap = pixmap;
}
