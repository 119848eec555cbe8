/*
 * Builds and keeps the picture sets that rotary knobs draw from. The colour getters pass a fixed
 * index to one shared lookup, which checks the size, finds the slot and fills it if empty. Filling
 * asks the graphics factory for three knob states and a pointer, all of one size. The RTA set has
 * its own slot but goes through the same builder. Slots are filled without a lock, which relies on
 * the GUI thread being the only caller.
 */
#include "QVTQtGUIComponents/RotaryImages.h"

#include "JTNet/Core/NotWiredTrace.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QSize>
#include <QString>

#include <cmath>

namespace RotaryImagesDetail
{
// The knob turns 2 steps of 135 degrees from its pointer offset of 225.
constexpr quint16 ANGLE = 135;
constexpr quint16 POINTER_OFFSET = 225;
constexpr quint16 STEPS = 2;
constexpr int RTA_DIAMETER = 40;

// The order is fixed by the getters, which pass these positions as literals: 0 is yellow, 7 is
// white.
const char *const COLOUR_WORDS[cRotaryImages::NUMBER_OF_COLOURS] = {"YELLOW",  "RED",  "BLUE", "GREEN",
                                                                   "MAGENTA", "CYAN", "GREY", "WHITE"};

int Diameter(int size)
{
    // A diameter of 0 is taken to mean an unknown size.
    const int diameter = cRotaryWidget::GetStandardDiameter(size);
    return diameter != 0 ? diameter : 40;
}

int Margin(int size)
{
    return cRotaryWidget::GetStandardMargin(size);
}

// Scaled and rounded, halves away from zero.
int Scaled(int length)
{
    return int(std::round(length * cScreenScaling::GetScalingFactor()));
}

// The state words are appended with their stars because Rotary::GetPixmap looks for "*ON*" and
// "*DISABLED*". The dial style matters only for "RTA"; another word, such as "DEFAULT", gives the
// black pointer.
std::unique_ptr<sAffinePotImages> BuildSet(const QString &word, const QString &dial, int side, int margin)
{
    auto *factory = cGraphicsFactory::Instance();
    const QSize size(side, side);
    using Rotary = cProjectGraphicsFactory::Rotary;
    return std::make_unique<sAffinePotImages>(
        factory->GetImage<Rotary>(size, word + QStringLiteral("*OFF*")),
        factory->GetImage<Rotary>(size, word + QStringLiteral("*ON*")),
        factory->GetImage<Rotary>(size, word + QStringLiteral("*DISABLED*")),
        factory->GetImage<cProjectGraphicsFactory::RotaryDial>(size, dial), ANGLE, POINTER_OFFSET, quint16(margin),
        quint16(margin), STEPS);
}
} // namespace RotaryImagesDetail

// Defined here, where sAffinePotImages is complete; the header only declares it, and the
// unique_ptr members need the full type to delete their sets.
cRotaryImages::cRotaryImages() = default;
cRotaryImages::~cRotaryImages() = default;

cRotaryImages *cRotaryImages::Held()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *store = holder != nullptr ? holder->GetHeld<cRotaryImages>(cUIManagerHolder::HELD_ROTARY_IMAGES) : nullptr;
    if (store == nullptr)
    {
        // Static, so later failed lookups share the same trace object.
        static cNotWiredTrace notWired;
        notWired.Trace("rotary images");
    }
    return store;
}

QSize cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes size)
{
    const int side = RotaryImagesDetail::Scaled(RotaryImagesDetail::Diameter(size));
    return QSize(side, side);
}

QPair<int, int> cRotaryImages::GetStandardOffset(cRotaryWidget::eStandardRotarySizes size)
{
    const int margin = RotaryImagesDetail::Scaled(RotaryImagesDetail::Margin(size));
    return qMakePair(margin, margin);
}

const sAffinePotImages *cRotaryImages::GetColourRotary(int colour, cRotaryWidget::eStandardRotarySizes size)
{
    using namespace RotaryImagesDetail;
    // Must precede the slot lookup, as the array access is unchecked. The colour is not tested: it
    // comes from the private callers, which pass 0 to 7.
    if (int(size) < 0 || int(size) >= NUMBER_OF_SIZES)
    {
        ERR_TRACE("cRotaryImages: no standard rotary size %d", int(size));
        return nullptr;
    }
    // Sizes of one colour lie side by side: with six sizes, colour 2 and size 3 use slot 2 * 6 + 3
    // = 15. The reference lets the new set be stored in place.
    std::unique_ptr<sAffinePotImages> &slot = mColourSets[size_t(colour * NUMBER_OF_SIZES + int(size))];
    if (!slot)
        slot = BuildSet(QString::fromLatin1(COLOUR_WORDS[colour]), QStringLiteral("DEFAULT"),
                        GetStandardSize(size).width(), GetStandardOffset(size).first);
    return slot.get();
}

const sAffinePotImages *cRotaryImages::GetYellowRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(0, size);
}

const sAffinePotImages *cRotaryImages::GetRedRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(1, size);
}

const sAffinePotImages *cRotaryImages::GetBlueRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(2, size);
}

const sAffinePotImages *cRotaryImages::GetGreenRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(3, size);
}

const sAffinePotImages *cRotaryImages::GetMagentaRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(4, size);
}

const sAffinePotImages *cRotaryImages::GetCyanRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(5, size);
}

const sAffinePotImages *cRotaryImages::GetGreyRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(6, size);
}

const sAffinePotImages *cRotaryImages::GetWhiteRotary(cRotaryWidget::eStandardRotarySizes size)
{
    return GetColourRotary(7, size);
}

const sAffinePotImages *cRotaryImages::GetRTARotary()
{
    using namespace RotaryImagesDetail;
    // Scaled only when built: at a factor of 1.5 the side is 60 pixels.
    if (!mRTASet)
        mRTASet = BuildSet(QStringLiteral("RTA"), QStringLiteral("RTA"), Scaled(RTA_DIAMETER), 0);
    return mRTASet.get();
}
