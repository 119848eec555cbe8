// The strip rotaries of a strip with nothing to adjust but its level (a DCA
// or a monitor): a custom rotary in channel-level mode shows the level on
// the rotaries and the lower display; every other function shows nothing.
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace ChannelStripLevelRotaryDetail
{
constexpr UBYTE ROTARY_TYPE_LEVEL = 10;
constexpr UBYTE LOWER_DISPLAY_LEVEL = 4;
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
} // namespace ChannelStripLevelRotaryDetail

// A null listener addresses every connected strip. The loop at the end runs after both branches,
// so the colour and function name go out whether the level was shown or the display was cleared.
void cChannelStripControl::ShowLevelRotaryFunction(bool level, cChannelListener *listener)
{
    using namespace ChannelStripLevelRotaryDetail;
    const sStripSurfaceSettings &settings = Settings();
    const UBYTE id = settings.CurrentCustomRotary();
    // The bound test has to come before the array access, because the current rotary id can lie
    // outside mCustomRotaries.
    if (level && id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES &&
        settings.mCustomRotaries[id].mMode == sStripSurfaceSettings::MODE_CHANNEL_LEVEL)
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        ShowLowerDisplay(listener, LOWER_DISPLAY_LEVEL,
                         CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, GetMainGain(), true));
    }
    else
        ClearRotaryDisplay(listener);
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetRotaryColour(GetRotaryColour());
            each->SetRotaryFunctionName(GetRotaryFunctionName());
        }
}

// Redraws after a change to one rotary. Range and value belong to that rotary and go out even when
// it is not selected. The lower display is shared, so only the selected rotary may draw the level
// there.
void cChannelStripControl::ShowLevelRotaryMode(UBYTE id, bool level)
{
    using namespace ChannelStripLevelRotaryDetail;
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const sStripSurfaceSettings &settings = Settings();
    const bool levelMode = settings.mCustomRotaries[id].mMode == sStripSurfaceSettings::MODE_CHANNEL_LEVEL;
    const bool selected = settings.CurrentCustomRotary() == id;
    if (levelMode && level)
    {
        UpdateListenersCustomRotaryRange(id, LEVEL_LOWER, LEVEL_UPPER, true);
        UpdateListenersCustomRotaryValue(id, nullptr, GetMainGain());
        if (!selected)
            return;
        ShowLevelRotaryFunction(true, nullptr);
        return;
    }
    // Reached by a level rotary while level is false, or by a selected rotary in another mode. An
    // unselected rotary in another mode changes nothing.
    if (levelMode || selected)
        ShowLevelRotaryFunction(false, nullptr);
}
