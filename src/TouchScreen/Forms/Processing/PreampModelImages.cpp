/*
 * Turns resource file names into the pictures and image sets that the preamp model panels draw
 * with. Each getter names its files and passes them to one of four helpers; plain images come
 * straight from the image cache, while switch, rotary and LED sets are built on first request into
 * the member that the getter passes along. Later requests return the same pointer, so callers
 * share a set and must not delete it.
 */
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

namespace PreampModelImagesDetail
{
// Forms a Qt resource path: "Background.png" becomes ":/PreampModel/Background.png".
QString Path(const char *file)
{
    return QStringLiteral(":/PreampModel/") + QLatin1String(file);
}

// The continuous rotaries turn 135 steps of 2 degrees; the single-stage
// type rotary 5 steps of 30 degrees.
constexpr quint16 ROTARY_STEPS = 135;
// The 135 steps of 2 degrees give a sweep of 270 degrees.
constexpr quint16 ROTARY_OFFSET = 225;
constexpr quint16 ROTARY_DEGREES_PER_STEP = 2;
// The 5 steps of 30 degrees cover 150 degrees.
constexpr quint16 TYPE_ROTARY_STEPS = 5;
constexpr quint16 TYPE_ROTARY_OFFSET = 15;
constexpr quint16 TYPE_ROTARY_DEGREES_PER_STEP = 30;
} // namespace PreampModelImagesDetail

// Constructor and destructor are defined here and not in the header, because the unique_ptr
// members need the complete image set types to delete them, and the header only declares those
// types.
cPreampModelImages::cPreampModelImages() = default;
cPreampModelImages::~cPreampModelImages() = default;

QImage cPreampModelImages::Image(const char *file)
{
    return mImages.Get(PreampModelImagesDetail::Path(file));
}

// The set is passed by reference so that this helper can fill the caller's member. The file list
// counts only on the first call; once the set exists it is ignored, so each member must belong to
// one list.
cSwitchImages *cPreampModelImages::Switch(std::unique_ptr<cSwitchImages> &set,
                                          std::initializer_list<const char *> files)
{
    if (set == nullptr)
    {
        // One state per file, numbered from 0 in list order. The count is narrowed to unsigned
        // char, so a list may hold at most 255 files.
        set = std::make_unique<cSwitchImages>(static_cast<unsigned char>(files.size()));
        int state = 0;
        // A toggle looks the same pressed and released: only its state
        // changes the picture.
        for (const char *file : files)
        {
            set->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, PreampModelImagesDetail::Path(file));
            set->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, PreampModelImagesDetail::Path(file));
            ++state;
        }
        // Has to follow the loop, as the disabled pictures are derived from the up pictures set
        // there.
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(set.get());
    }
    return set.get();
}

// As with the switches, the arguments matter only while the set is still empty.
sAffinePotImages *cPreampModelImages::Rotary(std::unique_ptr<sAffinePotImages> &set, const char *base,
                                             const char *selected, const char *pointer, quint16 steps,
                                             quint16 offset, quint16 degreesPerStep)
{
    if (set == nullptr)
    {
        // The base picture serves as both the first and the third image of the set, so it is
        // fetched once.
        const QImage baseImage = Image(base);
        set = std::make_unique<sAffinePotImages>(baseImage, Image(selected), baseImage, Image(pointer), steps, offset,
                                                 0, 0, degreesPerStep);
    }
    return set.get();
}

sLEDImages *cPreampModelImages::LED(std::unique_ptr<sLEDImages> &set, const char *off, const char *on)
{
    // The off picture comes first in the aggregate and the on picture second; swapping them would
    // invert the LED.
    if (set == nullptr)
        set = std::make_unique<sLEDImages>(sLEDImages{Image(off), Image(on)});
    return set.get();
}

QImage cPreampModelImages::GetSkinnedBackground() { return Image("Background.png"); }
QImage cPreampModelImages::GetDualStageValveMiniLogo() { return Image("DualStageValve.png"); }
QImage cPreampModelImages::GetSingleStageValveMiniLogo() { return Image("SingleStageValve.png"); }

cSwitchImages *cPreampModelImages::GetVerticalTwoStateSwitch()
{
    return Switch(mVerticalTwoStateSwitch, {"Toggle_switch_UP.png", "Toggle_switch_DOWN.png"});
}

cSwitchImages *cPreampModelImages::GetVerticalThreeStateSwitch()
{
    // The order fixes the state numbers: up is 0, middle 1 and down 2. In the two-state switches
    // down is 1, so a state number cannot be carried over from one kind to the other.
    return Switch(mVerticalThreeStateSwitch, {"Toggle_switch_UP.png", "Toggle_switch_Mid.png", "Toggle_switch_DOWN.png"});
}

sAffinePotImages *cPreampModelImages::GetDuckRotary()
{
    using namespace PreampModelImagesDetail;
    return Rotary(mDuckRotary, "Duck_rotary_base.png", "Duck_rotary_selected.png", "Duck_rotary_pointer.png",
                  ROTARY_STEPS, ROTARY_OFFSET, ROTARY_DEGREES_PER_STEP);
}

sAffinePotImages *cPreampModelImages::GetBigRotary()
{
    using namespace PreampModelImagesDetail;
    return Rotary(mBigRotary, "Rotary_big_base.png", "Rotary_big_selected.png", "Rotary_big_pointer.png",
                  ROTARY_STEPS, ROTARY_OFFSET, ROTARY_DEGREES_PER_STEP);
}

sAffinePotImages *cPreampModelImages::GetSmallRotary()
{
    using namespace PreampModelImagesDetail;
    return Rotary(mSmallRotary, "Rotary_small_base.png", "Rotary_small_selected.png", "Rotary_small_pointer.png",
                  ROTARY_STEPS, ROTARY_OFFSET, ROTARY_DEGREES_PER_STEP);
}

sLEDImages *cPreampModelImages::GetRedLED() { return LED(mRedLED, "LED_off.png", "LED_on.png"); }

QImage cPreampModelImages::GetTSVSkinnedBackground() { return Image("SSVBackground.png"); }

sAffinePotImages *cPreampModelImages::GetTSVTypeRotary()
{
    using namespace PreampModelImagesDetail;
    // The only rotary built with the type constants; the other four use the continuous ones.
    return Rotary(mTSVTypeRotary, "SSVDuck_rotary_base.png", "SSVDuck_rotary_selected.png",
                  "SSVDuck_rotary_pointer.png", TYPE_ROTARY_STEPS, TYPE_ROTARY_OFFSET, TYPE_ROTARY_DEGREES_PER_STEP);
}

sAffinePotImages *cPreampModelImages::GetTSVRotary()
{
    using namespace PreampModelImagesDetail;
    return Rotary(mTSVRotary, "SSVRotary_Dial_Base.png", "SSVRotary_Dial_selected.png", "SSVRotary_Dial.png",
                  ROTARY_STEPS, ROTARY_OFFSET, ROTARY_DEGREES_PER_STEP);
}

sLEDImages *cPreampModelImages::GetTSVRedLED() { return LED(mTSVRedLED, "SSVLED_off.png", "SSVLED_on.png"); }

cSwitchImages *cPreampModelImages::GetTSVVerticalTwoStateSwitch()
{
    return Switch(mTSVVerticalTwoStateSwitch, {"SSV_Toggle_Switch_Up.png", "SSV_Toggle_Switch_Down.png"});
}

QImage cPreampModelImages::GetTSVCompressionLabel() { return Image("SSVDriveLabelCompression.png"); }
QImage cPreampModelImages::GetTSVThickLabel() { return Image("SSVDriveLabelThick.png"); }
QImage cPreampModelImages::GetTSVBiasLabel() { return Image("SSVDriveLabelBias.png"); }
QImage cPreampModelImages::GetTSVDriveLabel() { return Image("SSVDriveLabelDrive.png"); }
