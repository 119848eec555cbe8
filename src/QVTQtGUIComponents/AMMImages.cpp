/*
 * Turns enum values into artwork: a value picks a file name from a table, the name becomes a
 * resource path, and the image cache supplies the picture. Switch faces and rotary sets are put
 * together from several such pictures on the first request and kept in members, so the pointers
 * handed out die with this object. Both enums index their tables directly, so the rows must stay
 * in enumerator order.
 */
#include "QVTQtGUIComponents/AMMImages.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

namespace AMMImagesDetail
{
using I = cAMMImages;
using D = cSwitchImages;

// Row n belongs to enumerator n: SPEAKER_OFF is 5 and gets "Mute_Indicator.png". The array size
// comes from IMAGE_COUNT, so a new enumerator without its row still compiles and leaves a null
// name at the end.
const char *const IMAGE_FILES[I::IMAGE_COUNT] = {
    "Fader_knob.png",
    "Fader_groove.png",
    "Fader_groove_active.png",
    "Control_Widget_bkg.png",
    "Control_Widget_bkg_disabled.png",
    "Mute_Indicator.png",
    "Speaker-On.png",
    "Meter_bkg_AMM1.png",
    "Meter_bkg_AMM2.png",
    "Meter_bkg_AMM3.png",
    "Meter_bkg_AMM4.png",
    "Meter_empty.png",
    "Meter_full.png",
    "Meter_bypassed.png",
    "Overview_meter_empty.png",
    "Overview_meter_full.png",
    // The disabled overview meter is drawn as the empty one.
    "Overview_meter_empty.png",
    "Priority_Level_value_bkg.png",
    "Top_Panel_bkg.png",
    "Bottom_Panel_bkg.png",
    "Setup_page_bkg.png",
    "NOM_logo.png",
    "D-Classic_logo.png",
    "Overview_NOM_bkg_1_AMMs.png",
    "Overview_NOM_bkg_2_AMMs.png",
    "Overview_NOM_bkg_4_AMMs.png",
    "Overview_DClassic_bkg_1_AMMs.png",
    "Overview_DClassic_bkg_2_AMMs.png",
    "Overview_DClassic_bkg_4_AMMs.png",
    "Listbox_Widget_arrow.png",
    "Value_Widget_ball_mask.png",
};

// How a set's faces are named after its stem: a latching set has an off
// and an on state ("_off_latched", "_off_pressed", "_on_..."); a momentary
// set one state ("_up", "_down").
enum eDisabled
{
    NO_DISABLED,     // no disabled faces
    OWN_DISABLED,    // one "_disabled" face for both states
    LATCHED_DISABLED // each state's latched face
};

struct sSetFiles
{
    const char *mStem;
    bool mMomentary;
    // Read for latching sets only; SwitchSet returns from the momentary branch before it looks
    // here.
    eDisabled mDisabled;
};

const sSetFiles SET_FILES[I::SWITCH_SET_COUNT] = {
    {"Channel_Active", false, NO_DISABLED},   {"Chair_btn", false, OWN_DISABLED},
    {"Solo_btn", false, OWN_DISABLED},        {"Setup_btn", false, NO_DISABLED},
    {"In-Out_btn", false, LATCHED_DISABLED},  {"Best_Mic_btn", false, LATCHED_DISABLED},
    {"NOM_btn", false, NO_DISABLED},          {"D-Classic_btn", false, NO_DISABLED},
    {"Follow_Fader_btn", false, NO_DISABLED}, {"Block_Select_btn", false, NO_DISABLED},
    {"Clear_btn", true, NO_DISABLED},         {"Assign_btn", true, NO_DISABLED},
    {"Close_btn", true, NO_DISABLED},
};

QString Resource(const QString &file)
{
    return QStringLiteral(":/AMM/") + file;
}
} // namespace AMMImagesDetail

// Both are defined here because the unique_ptr members need the complete image set types, which
// the header only forward declares.
cAMMImages::cAMMImages() = default;
cAMMImages::~cAMMImages() = default;

QString cAMMImages::PathOf(eImage image)
{
    // IMAGE_COUNT itself is refused too, as it is one past the last row.
    if (image < 0 || image >= IMAGE_COUNT)
        return QString();
    return AMMImagesDetail::Resource(QString::fromLatin1(AMMImagesDetail::IMAGE_FILES[image]));
}

QImage cAMMImages::Image(eImage image)
{
    const QString path = PathOf(image);
    // An empty path can only mean a value outside the table, since a valid one has at least the
    // ":/AMM/" prefix.
    if (path.isEmpty())
    {
        ERR_TRACE("No AMM image %d", int(image));
        return QImage();
    }
    return mImages.Get(path);
}

cSwitchImages *cAMMImages::SwitchSet(eSwitchSet set)
{
    using namespace AMMImagesDetail;
    if (set < 0 || set >= SWITCH_SET_COUNT)
    {
        ERR_TRACE("No AMM switch set %d", int(set));
        return nullptr;
    }
    // A reference to the slot, so the assignments below fill the array and the next call returns
    // early.
    std::unique_ptr<cSwitchImages> &kept = mSwitchSets[size_t(set)];
    if (kept)
        return kept.get();
    const sSetFiles &files = SET_FILES[set];
    const QString stem = QString::fromLatin1(files.mStem);
    if (files.mMomentary)
    {
        kept = std::make_unique<cSwitchImages>(1);
        kept->SetPixmap(0, D::DISPLAY_STATE_UP, mImages.Get(Resource(stem + QStringLiteral("_up.png"))));
        kept->SetPixmap(0, D::DISPLAY_STATE_DOWN, mImages.Get(Resource(stem + QStringLiteral("_down.png"))));
        return kept.get();
    }
    // State 0 is off and state 1 is on. "Chair_btn" thus reads "Chair_btn_off_latched.png" and
    // "Chair_btn_off_pressed.png", the same two with "_on", and "Chair_btn_disabled.png" for both
    // states.
    kept = std::make_unique<cSwitchImages>(2);
    const QString states[2] = {QStringLiteral("_off"), QStringLiteral("_on")};
    for (int state = 0; state < 2; ++state)
    {
        // Held in a local because it may serve twice, as the up face and as the disabled one.
        const QImage latched = mImages.Get(Resource(stem + states[state] + QStringLiteral("_latched.png")));
        kept->SetPixmap(state, D::DISPLAY_STATE_UP, latched);
        kept->SetPixmap(state, D::DISPLAY_STATE_DOWN,
                        mImages.Get(Resource(stem + states[state] + QStringLiteral("_pressed.png"))));
        if (files.mDisabled == OWN_DISABLED)
            kept->SetPixmap(state, D::DISPLAY_STATE_DISABLED,
                            mImages.Get(Resource(stem + QStringLiteral("_disabled.png"))));
        else if (files.mDisabled == LATCHED_DISABLED)
            kept->SetPixmap(state, D::DISPLAY_STATE_DISABLED, latched);
    }
    return kept.get();
}

// The numbers count only on the call that fills the slot; later calls return the kept set whatever
// they pass. Each slot therefore needs its own fixed values.
sAffinePotImages *cAMMImages::Rotary(std::unique_ptr<sAffinePotImages> &kept, quint16 angle, quint16 pointerOffset,
                                     quint16 step)
{
    using namespace AMMImagesDetail;
    if (!kept)
    {
        const QImage track = mImages.Get(Resource(QStringLiteral("Value_Widget_track_circular.png")));
        kept = std::make_unique<sAffinePotImages>(
            track, mImages.Get(Resource(QStringLiteral("Value_Widget_track_circular_glow.png"))), track,
            mImages.Get(Resource(QStringLiteral("Value_Widget_ball.png"))), angle, pointerOffset, 0, 0, step);
    }
    return kept.get();
}

sAffinePotImages *cAMMImages::GetOrbitalValueWidgetAffineImages()
{
    return Rotary(mRotary, 130, 230, 2);
}

sAffinePotImages *cAMMImages::GetOrbitalValueWidgetAffineImages9Steps()
{
    // A slot apart from mRotary, so both rotaries can be in use at once.
    return Rotary(mRotary9Steps, 9, 230, 29);
}

cAMMImages *cAMMImages::Held()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Looked up on every call, because the holder may have replaced the instance since the last
    // one.
    return holder != nullptr ? holder->GetHeld<cAMMImages>(cUIManagerHolder::HELD_AMM_IMAGES) : nullptr;
}
