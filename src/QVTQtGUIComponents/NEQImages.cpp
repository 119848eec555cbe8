/*
 * Builds the page's switch image sets on demand from tables of resource paths. A generated getter
 * hands its table, the table's length and an enum value to Set(), which returns the slot in mSets,
 * loading the files first if the slot is empty. A path's place in its table is the switch state it
 * draws, so the order of each table matters to the widgets. The background takes another route and
 * comes from the image cache member.
 */
#include "QVTQtGUIComponents/NEQImages.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"

namespace NEQImagesDetail
{
// Off comes before on, so state 0 is off and state 1 is on.
const char *const LF_BELL[] = {":/NEQ/LF_Bell_Off_Purple.svg", ":/NEQ/LF_Bell_On_Purple.svg"};
const char *const LF_SHELF[] = {":/NEQ/LF_Shelf_Off_Purple.svg", ":/NEQ/LF_Shelf_On_Purple.svg"};
// The state is twice the slope step, plus one when on: 24 dB is step 1, so its on image is state 2
// * 1 + 1 = 3.
const char *const LF_PASS[] = {":/NEQ/LF_Cut_Off_Purple_12dB.svg", ":/NEQ/LF_Cut_On_Purple_12dB.svg",
                               ":/NEQ/LF_Cut_Off_Purple_24dB.svg", ":/NEQ/LF_Cut_On_Purple_24dB.svg",
                               ":/NEQ/LF_Cut_Off_Purple_48dB.svg", ":/NEQ/LF_Cut_On_Purple_48dB.svg"};
const char *const HF_BELL[] = {":/NEQ/HF_Bell_Off_Red.svg", ":/NEQ/HF_Bell_On_Red.svg"};
const char *const HF_SHELF[] = {":/NEQ/HF_Shelf_Off_Red.svg", ":/NEQ/HF_Shelf_On_Red.svg"};
const char *const HF_PASS[] = {":/NEQ/HF_Cut_Off_Red_12dB.svg", ":/NEQ/HF_Cut_On_Red_12dB.svg",
                               ":/NEQ/HF_Cut_Off_Red_24dB.svg", ":/NEQ/HF_Cut_On_Red_24dB.svg",
                               ":/NEQ/HF_Cut_Off_Red_48dB.svg", ":/NEQ/HF_Cut_On_Red_48dB.svg"};
const char *const LIBRARY[] = {":/NEQ/Btn_NEQLib_split.svg", ":/NEQ/Btn_NEQLib_Pressed_split.svg"};
const char *const NEQ_TYPE[] = {":/NEQ/Btn_NEQType_split.svg", ":/NEQ/Btn_NEQType_Pressed_split.svg"};
// Takes the array by reference so that the length comes from the table itself; a plain pointer
// would lose it. The cast holds for tables of up to 255 paths.
template <size_t tCount> constexpr unsigned char Count(const char *const (&)[tCount])
{
    return static_cast<unsigned char>(tCount);
}
} // namespace NEQImagesDetail

cNEQImages::cNEQImages() = default;
cNEQImages::~cNEQImages() = default;

cNEQImages *cNEQImages::Held()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cNEQImages>(cUIManagerHolder::HELD_NEQ_IMAGES) : nullptr;
}

cSwitchImages *cNEQImages::Set(eSet set, const char *const *files, unsigned char count, bool deriveDisabled)
{
    // A reference, so the set made below lands in mSets. Once it is there, later calls ignore
    // files, count and deriveDisabled.
    std::unique_ptr<cSwitchImages> &slot = mSets[set];
    if (slot)
        return slot.get();
    slot = std::make_unique<cSwitchImages>(count);
    for (unsigned char state = 0; state < count; ++state)
    {
        const QString path = QString::fromLatin1(files[state]);
        // Both display states get the same file; only a change of state brings another picture.
        slot->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, path);
        slot->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, path);
    }
    // Comes after the loop because it works from the up pixmaps, which must all be loaded by then.
    if (deriveDisabled)
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(slot.get());
    return slot.get();
}

// The set argument serves twice: alone it is the eSet value that picks the slot, and qualified
// with NEQImagesDetail it is the path table. The two names must therefore stay the same.
#define NEQ_IMAGES_GETTER(getter, set)                                                                                 \
    cSwitchImages *cNEQImages::getter()                                                                                \
    {                                                                                                                  \
        return Set(set, NEQImagesDetail::set, NEQImagesDetail::Count(NEQImagesDetail::set));                           \
    }
NEQ_IMAGES_GETTER(GetLFBellSwitchImages, LF_BELL)
NEQ_IMAGES_GETTER(GetLFShelfSwitchImages, LF_SHELF)
NEQ_IMAGES_GETTER(GetLFHPassSwitchImages, LF_PASS)
NEQ_IMAGES_GETTER(GetHFBellSwitchImages, HF_BELL)
NEQ_IMAGES_GETTER(GetHFShelfSwitchImages, HF_SHELF)
NEQ_IMAGES_GETTER(GetHFLPassSwitchImages, HF_PASS)
NEQ_IMAGES_GETTER(GetLibrarySwitchImages, LIBRARY)
#undef NEQ_IMAGES_GETTER

cSwitchImages *cNEQImages::GetNEQTypeSwitchImages()
{
    // Shown only where the type can be chosen: it is never drawn disabled.
    return Set(NEQ_TYPE, NEQImagesDetail::NEQ_TYPE, NEQImagesDetail::Count(NEQImagesDetail::NEQ_TYPE), false);
}

QImage cNEQImages::GetControlsBackground()
{
    return mImages.Get(QStringLiteral(":/NEQ/12PEQ_BG.svg"));
}
