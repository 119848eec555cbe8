/*
 * Builds the image sets from tables of file names, one row for each switch state. A switch getter
 * passes its slot number and table to Switch, and a value getter passes its slot number and three
 * names to Values; both fill the slot on the first call and return the same pointer afterwards.
 * The slot numbers tie it together: each getter needs its own, because a filled slot is returned
 * without looking at the names again.
 */
#include "QVTQtGUIComponents/DynamicsImages.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"

const char *const cDynamicsImages::RESOURCE_ROOT = ":/DynamicsImages/";

namespace DynamicsImagesDetail
{
using tFiles = cDynamicsImages::sStateFiles;
// A row's position in its table is the switch state, so row 0 is shown for state 0 and reordering
// rows changes what a state looks like. The fields are up, down and disabled file.
const tFiles BYPASS[] = {{"Bypass_off.png", nullptr, nullptr}, {"Bypass_on.png", nullptr, nullptr}};
const tFiles OVERALL_MODE[] = {{"KIV6_off.png", nullptr, nullptr}, {"KIV6_on.png", nullptr, nullptr}};
const tFiles DYN_EQ_MODE[] = {{"DYNEQ_off.png", nullptr, nullptr}, {"DYNEQ_on.png", nullptr, nullptr}};
// File names go into the resource path exactly as written, so uneven spellings here and below can
// only change together with the resources.
const tFiles MBC4_MODE[] = {{"Multi_BD4_off.png", nullptr, nullptr}, {"MultiBD4_on.png", nullptr, nullptr}};
const tFiles MBC3_MODE[] = {{"Multi_BD3_off.png", nullptr, nullptr}, {"MultiBD3_on.png", nullptr, nullptr}};
const tFiles LF[] = {{"LF_off.png", nullptr, nullptr}, {"LF_on.png", nullptr, nullptr}};
const tFiles LM[] = {{"LM_off.png", nullptr, nullptr}, {"LM_on.png", nullptr, nullptr}};
const tFiles MF[] = {{"MF_off.png", nullptr, nullptr}, {"MF_on.png", nullptr, nullptr}};
const tFiles HM[] = {{"HM_off.png", nullptr, nullptr}, {"HM_on.png", nullptr, nullptr}};
const tFiles HF[] = {{"HF_off.png", nullptr, nullptr}, {"HF_on.png", nullptr, nullptr}};
const tFiles LINK[] = {{"Link_inactive_btn.png", nullptr, nullptr}, {"Link_active_btn.png", nullptr, nullptr}};
const tFiles REL[] = {{"Rel_btn.png", nullptr, nullptr}, {"Rel_active_btn.png", nullptr, nullptr}};
// Not an off and on pair: state 0 is above and state 1 is below.
const tFiles ABOVE_BELOW[] = {{"Above_btn.png", nullptr, nullptr}, {"Below_btn.png", nullptr, nullptr}};
// Three states in the order 6, 18, 24; the state is the row number, not the slope, so state 1
// shows Slope18_btn.png.
const tFiles SLOPE[] = {
    {"Slope6_btn.png", nullptr, nullptr}, {"Slope18_btn.png", nullptr, nullptr}, {"Slope24_btn.png", nullptr, nullptr}};
// Six states, from Peak at 0 to FastAutoF at 5.
const tFiles MBC_TYPE[] = {{"Ballistics_btn_Peak.png", nullptr, nullptr},
                           {"Ballistics_btn_RMS.png", nullptr, nullptr},
                           {"Ballistics_btn_AutoPunch.png", nullptr, nullptr},
                           {"Ballistics_btn_AutoOpto.png", nullptr, nullptr},
                           {"Ballistics_btn_SlowAutoF.png", nullptr, nullptr},
                           {"Ballistics_btn_FastAutoF.png", nullptr, nullptr}};
// Here and in the tables below the two images differ: the active-looking file is the up image and
// the plain one the down image.
const tFiles WIDE_SPLIT[] = {{"Wide_btn_on.png", "Wide_btn_off.png", nullptr},
                             {"Split_btn_on.png", "Split_btn_off.png", nullptr}};
const tFiles KNEE[] = {{"Hard_Knee_actve_btn_active.png", "Hard_Knee_actve_btn.png", nullptr},
                       {"Soft_Knee_btn_acive.png", "Soft_Knee_btn.png", nullptr}};
const tFiles DYN_EQ_BALLISTICS[] = {{"St9_button_active.png", "St9_btn.png", nullptr},
                                    {"Fast_9_button_active.png", "Fast_9_button.png", nullptr}};
// Disabled, these show the state's own lit file rather than a greyed one.
const tFiles SELF_EXT[] = {{"Self_btn_on.png", "Self_btn_off.png", "Self_btn_on.png"},
                           {"Ext_btn_on.png", "Ext_btn_off.png", "Ext_btn_on.png"}};

// Takes the row count from the array's type, so a table can grow without a second edit; MBC_TYPE
// gives 6. The count is an unsigned char, which limits a table to 255 rows.
template <size_t N> constexpr unsigned char Count(const tFiles (&)[N]) { return static_cast<unsigned char>(N); }
} // namespace DynamicsImagesDetail

// The root must end in a slash, since PathOf only joins the strings: ":/DynamicsImages/" and
// "LF_on.png" make ":/DynamicsImages/LF_on.png".
cDynamicsImages::cDynamicsImages(const QString &root) : mRoot(root) {}

cDynamicsImages::~cDynamicsImages() = default;

QImage cDynamicsImages::HeldTFTHollowCentre16()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Either the holder or the store it holds can be absent, and both cases end in a null QImage.
    auto *images = holder != nullptr ? holder->GetHeld<cDynamicsImages>(cUIManagerHolder::HELD_DYNAMICS_IMAGES) : nullptr;
    return images != nullptr ? images->GetPravelTFTHollowCentre16() : QImage();
}

// Reads the file anew on each call, without going through mImages; Values calls it only while
// filling a slot. A failed load returns a null image.
QImage cDynamicsImages::Load(const char *file) const
{
    QImage image;
    image.load(PathOf(file));
    return image;
}

// The table and count matter only on the first call for a set; later calls return the filled slot.
// The caller must pass a count no larger than the table, as rows are read by index up to it.
cSwitchImages *cDynamicsImages::Switch(eSwitchSet set, const sStateFiles *states, unsigned char count)
{
    // A reference, so the assignment below fills the member itself.
    std::unique_ptr<cSwitchImages> &slot = mSwitches[set];
    if (slot)
        return slot.get();
    slot = std::make_unique<cSwitchImages>(count);
    // One flag for the whole set: a single row with its own disabled file turns derivation off for
    // every state. A table therefore names a disabled file in all its rows, as SELF_EXT does, or
    // in none.
    bool ownDisabled = false;
    for (unsigned char state = 0; state < count; ++state)
    {
        const sStateFiles &files = states[state];
        slot->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, PathOf(files.mUp));
        // For LF state 1 the down file is null, so LF_on.png serves as both up and down image.
        slot->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN,
                                PathOf(files.mDown != nullptr ? files.mDown : files.mUp));
        if (files.mDisabled != nullptr)
        {
            slot->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DISABLED, PathOf(files.mDisabled));
            ownDisabled = true;
        }
    }
    // Has to come after the loop, because the disabled images are made from the up images of all
    // states.
    if (!ownDisabled)
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(slot.get());
    return slot.get();
}

// As with Switch, the names count only on the first call for a set. The same name may be given
// twice; it is then loaded twice into separate images.
const sValueWidgetImages *cDynamicsImages::Values(eValueSet set, const char *inactive, const char *active,
                                                  const char *disabled)
{
    std::unique_ptr<sValueWidgetImages> &slot = mValues[set];
    if (!slot)
    {
        // The slot is filled before the files are read, so an image that fails to load is not
        // tried again.
        slot = std::make_unique<sValueWidgetImages>();
        slot->mInactive = Load(inactive);
        slot->mActive = Load(active);
        slot->mDisabled = Load(disabled);
    }
    return slot.get();
}

// Defines one getter from its name, slot and table; the table is named without its namespace,
// which the macro adds.
#define KV_DYNAMICS_SWITCH(getter, set, table)                                                                         \
    cSwitchImages *cDynamicsImages::getter()                                                                           \
    {                                                                                                                  \
        return Switch(set, DynamicsImagesDetail::table, DynamicsImagesDetail::Count(DynamicsImagesDetail::table));     \
    }
// GetPravelSlopeSwitch, for example, becomes Switch(SWITCH_SLOPE, SLOPE, 3). Two lines sharing a
// slot would make both getters return whichever set was built first.
KV_DYNAMICS_SWITCH(GetPravelBypassSwitch, SWITCH_BYPASS, BYPASS)
KV_DYNAMICS_SWITCH(GetPravelOverallModeSwitch, SWITCH_OVERALL_MODE, OVERALL_MODE)
KV_DYNAMICS_SWITCH(GetPravelDynEQModeSwitch, SWITCH_DYN_EQ_MODE, DYN_EQ_MODE)
KV_DYNAMICS_SWITCH(GetPravelMBC4ModeSwitch, SWITCH_MBC4_MODE, MBC4_MODE)
KV_DYNAMICS_SWITCH(GetPravelMBC3ModeSwitch, SWITCH_MBC3_MODE, MBC3_MODE)
KV_DYNAMICS_SWITCH(GetPravelLFSwitch, SWITCH_LF, LF)
KV_DYNAMICS_SWITCH(GetPravelLMSwitch, SWITCH_LM, LM)
KV_DYNAMICS_SWITCH(GetPravelMFSwitch, SWITCH_MF, MF)
KV_DYNAMICS_SWITCH(GetPravelHMSwitch, SWITCH_HM, HM)
KV_DYNAMICS_SWITCH(GetPravelHFSwitch, SWITCH_HF, HF)
KV_DYNAMICS_SWITCH(GetPravelLinkSwitch, SWITCH_LINK, LINK)
KV_DYNAMICS_SWITCH(GetPravelRelSwitch, SWITCH_REL, REL)
KV_DYNAMICS_SWITCH(GetPravelAboveBelowSwitch, SWITCH_ABOVE_BELOW, ABOVE_BELOW)
KV_DYNAMICS_SWITCH(GetPravelSlopeSwitch, SWITCH_SLOPE, SLOPE)
KV_DYNAMICS_SWITCH(GetPravelMBCTypeSwitch, SWITCH_MBC_TYPE, MBC_TYPE)
KV_DYNAMICS_SWITCH(GetPravelWideSplitSideChainSwitch, SWITCH_WIDE_SPLIT, WIDE_SPLIT)
KV_DYNAMICS_SWITCH(GetPravelKneeSwitch, SWITCH_KNEE, KNEE)
KV_DYNAMICS_SWITCH(GetDynEQBalisticsSwitch, SWITCH_DYN_EQ_BALLISTICS, DYN_EQ_BALLISTICS)
KV_DYNAMICS_SWITCH(GetPravelSelfExtSideChainSwitch, SWITCH_SELF_EXT, SELF_EXT)
#undef KV_DYNAMICS_SWITCH

const sValueWidgetImages *cDynamicsImages::GetMasterTrimTFTControlImages()
{
    // The inactive file is also the disabled one, so the two conditions look alike; the threshold,
    // gain, ratio and width controls do the same.
    return Values(VALUE_MASTER_TRIM, "Master_trim_amount_off.png", "Master_trim_amount_on.png",
                  "Master_trim_amount_off.png");
}

const sValueWidgetImages *cDynamicsImages::GetMBCThresholdTFTControlImages()
{
    return Values(VALUE_MBC_THRESHOLD, "Thresh_level_inactive.png", "Thresh_level_active.png",
                  "Thresh_level_inactive.png");
}

const sValueWidgetImages *cDynamicsImages::GetMBCGainTFTControlImages()
{
    return Values(VALUE_MBC_GAIN, "Gain_level_inactive.png", "Gain_level_active.png", "Gain_level_inactive.png");
}

const sValueWidgetImages *cDynamicsImages::GetMBCRatioTFTControlImages()
{
    return Values(VALUE_MBC_RATIO, "Ratio_level_inactive_btn.png", "Ratio_level_active_btn.png",
                  "Ratio_level_inactive_btn.png");
}

const sValueWidgetImages *cDynamicsImages::GetMBCAttackTFTControlImages()
{
    // Attack and release have a separate disabled file, so here a disabled control can be told
    // from an inactive one.
    return Values(VALUE_MBC_ATTACK, "Attack_btn_inactive.png", "Attack_btn_active.png", "Attack_btn_dissabled.png");
}

const sValueWidgetImages *cDynamicsImages::GetMBCReleaseTFTControlImages()
{
    return Values(VALUE_MBC_RELEASE, "Release_btn_inactive.png", "Release_button_active.png",
                  "Release_btn_dissabled.png");
}

const sValueWidgetImages *cDynamicsImages::GetDynEQWidthTFTControlImages()
{
    return Values(VALUE_DYN_EQ_WIDTH, "Width_control_button.png", "Width_control_button_active.png",
                  "Width_control_button.png");
}
