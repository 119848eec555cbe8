// Ready-made image sets for the touch screen's rotary knobs: one per knob
// colour and standard size, and one for the RTA knob, each built once from
// the graphics factory and kept, with the scaling then in force, until the
// store is deleted. The UI manager holder owns the one store of the touch
// screen and replaces it with its other image caches when the touch screen
// is rebuilt; knobs borrow its sets and go with the screen before it.
#pragma once

#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include <QObject>
#include <QPair>

#include <array>
#include <memory>

struct sAffinePotImages;
class QSize;

class cRotaryImages : public QObject
{
    Q_OBJECT
public:
    // One slot per standard knob size of the rotary widget.
    static constexpr int NUMBER_OF_SIZES = cRotaryWidget::NUMBER_OF_STANDARD_SIZES;
    static constexpr int NUMBER_OF_COLOURS = 8;

    cRotaryImages();
    ~cRotaryImages() override;
    cRotaryImages(const cRotaryImages &) = delete;
    cRotaryImages &operator=(const cRotaryImages &) = delete;

    // GUI thread. The store of the UI manager holder; without one (nothing
    // installed its factory) null, said once as "not wired: rotary images".
    static cRotaryImages *Held();

    // GUI thread. The set of the colour and size, built on the first call
    // and owned by the store. A size outside the six standard ones is
    // traced and gives null.
    const sAffinePotImages *GetYellowRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetRedRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetBlueRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetGreenRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetMagentaRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetCyanRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetGreyRotary(cRotaryWidget::eStandardRotarySizes size);
    const sAffinePotImages *GetWhiteRotary(cRotaryWidget::eStandardRotarySizes size);
    // GUI thread. The RTA knob, 40 logical pixels, no margins.
    const sAffinePotImages *GetRTARotary();

    // The scaled, rounded diameter as a square, and the scaled, rounded
    // margins (horizontal, vertical). Another size counts as 40, margin 0.
    static QSize GetStandardSize(cRotaryWidget::eStandardRotarySizes size);
    static QPair<int, int> GetStandardOffset(cRotaryWidget::eStandardRotarySizes size);

private:
    const sAffinePotImages *GetColourRotary(int colour, cRotaryWidget::eStandardRotarySizes size);

    std::array<std::unique_ptr<sAffinePotImages>, NUMBER_OF_COLOURS * NUMBER_OF_SIZES> mColourSets;
    std::unique_ptr<sAffinePotImages> mRTASet;
};
