/*
 * Fills in the default strip style, scaling its sizes by the current screen factor and taking its
 * fonts from the project font manager. Sizes are worked out once, so a later change of scaling
 * does not reach an existing style.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidgetStyle.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

namespace ChannelStripWidgetStyleDetail
{
// The project styles of the widget library's family in white.
constexpr int WHITE_7_POINT = 19;
constexpr int WHITE_8_POINT = 20;
constexpr int WHITE_13_POINT = 28;

int Scaled(int size)
{
    // Fractions are dropped: 27 at a factor of 1.5 gives 40.
    return int(size * cScreenScaling::GetScalingFactor());
}
} // namespace ChannelStripWidgetStyleDetail

sChannelStripWidgetStyle::sChannelStripWidgetStyle()
{
    using namespace ChannelStripWidgetStyleDetail;
    mMinimumWidth = Scaled(27);
    mHeight = Scaled(98);
    mLabelWidth = Scaled(36);
    mHeaderHeight = Scaled(36);
    mNameLength = Scaled(54);
    mNameThickness = Scaled(19);
    mDisabledCornerRadius = Scaled(3);
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    mCaptionFont = fonts->Style(WHITE_13_POINT);
    mLabelFont = fonts->Style(WHITE_8_POINT);
    mSmallLabelFont = fonts->Style(WHITE_7_POINT);
    mChannelNameFont = fonts->Style(WHITE_8_POINT);
}
