/*
 * Checks a soft page's two blocks against a table of allowed type pairs and then against the range
 * of each field group. Fault does the work for both entry points and stops at the first problem,
 * writing its reason as text; IsPage throws the text away, while Accept traces it with the
 * object's name. The page itself is never changed.
 */
#include "QVTCommon/SoftPageCheck.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/RGBLEDColours.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include <cstdio>

namespace SoftPageCheckDetail
{
// The upper and lower block types of each page there is.
struct sPageKind
{
    ULONG mUpper, mLower;
};
// The order in a pair counts: FX 1 above FX 2 is a page, FX 2 above FX 1 is not. A new kind of
// page needs its own row here.
constexpr sPageKind PAGE_KINDS[] = {
    {SOFT_ROTARY_BLOCK_NONE, SOFT_ROTARY_BLOCK_NONE},     {SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_COMP_1},
    {SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_GATE_2}, {SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BLOCK_COMP_2},
    {SOFT_ROTARY_BLOCK_FX_1, SOFT_ROTARY_BLOCK_FX_2},     {SOFT_ROTARY_BLOCK_SENDS, SOFT_ROTARY_BLOCK_SENDS},
    {SOFT_ROTARY_BLOCK_SCENES, SOFT_ROTARY_BLOCK_SCENES},
};

// Why `page` is no page, written into `why`; false when it is one.
bool Fault(const sSoftPage &page, char *why, size_t size)
{
    bool kind = false;
    for (const sPageKind &k : PAGE_KINDS)
        kind = kind || (page.mUpper.Type() == k.mUpper && page.mLower.Type() == k.mLower);
    if (!kind)
    {
        std::snprintf(why, size, "block types %lu and %lu make no page", static_cast<unsigned long>(page.mUpper.Type()),
                      static_cast<unsigned long>(page.mLower.Type()));
        return true;
    }
    for (const sSoftControlBlock *block : {&page.mUpper, &page.mLower})
    {
        const char *const which = block == &page.mUpper ? "upper" : "lower";
        if (block->Behaviour() > SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX)
        {
            std::snprintf(why, size, "%s behaviour %lu", which, static_cast<unsigned long>(block->Behaviour()));
            return true;
        }
        // Each index listed is the type half of a type and number pair, with the number in the
        // field after it.
        for (int field : {int(sSoftControlBlock::F_LOCKED_STRIP_TYPE), sSoftControlBlock::F_FIRST_SEND,
                          sSoftControlBlock::F_FIRST_SEND + 2, sSoftControlBlock::F_FIRST_SEND + 4})
        {
            const ULONG type = block->mFields[field];
            const ULONG number = block->mFields[field + 1];
            // The raw values are limited to a byte before the casts; otherwise a number of 256
            // would become 0 and be judged as strip 0.
            if (type > 0xFF || number > 0xFF ||
                !SoftSettingCheck::IsStripKey({eChannelStripType(type), UBYTE(number)}))
            {
                std::snprintf(why, size, "%s strip %lu %lu", which, static_cast<unsigned long>(type),
                              static_cast<unsigned long>(number));
                return true;
            }
        }
        // Checked whatever the block's type, so even a page with two blocks of type NONE is
        // refused for an FX unit out of range.
        if (block->mFields[sSoftControlBlock::F_FX_UNIT] >= ULONG(FXUnitProtocol::NUMBER_OF_FX_UNITS))
        {
            std::snprintf(why, size, "%s FX unit %lu", which,
                          static_cast<unsigned long>(block->mFields[sSoftControlBlock::F_FX_UNIT]));
            return true;
        }
        for (int i = 0; i < sSoftControlBlock::SENDS; ++i)
            if (block->Colour(i) > RGB_LED_WHITE)
            {
                std::snprintf(why, size, "%s colour %lu", which, static_cast<unsigned long>(block->Colour(i)));
                return true;
            }
    }
    return false;
}
} // namespace SoftPageCheckDetail

bool SoftPageCheck::IsPage(const sSoftPage &page)
{
    char why[96];
    return !SoftPageCheckDetail::Fault(page, why, sizeof why);
}

bool SoftPageCheck::Accept(const sSoftPage &page, const char *object)
{
    char why[96];
    if (!SoftPageCheckDetail::Fault(page, why, sizeof why))
        return true;
    ERR_TRACE("%s: soft page refused: %s", object, why);
    return false;
}
