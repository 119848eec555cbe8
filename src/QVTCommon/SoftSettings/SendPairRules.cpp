/*
 * Decides from two strip types alone whether a send is possible. Each rule picks a branch by
 * destination, then looks the source up in that branch's list; an empty sFault means yes,
 * otherwise it pairs a trace format with the type to print. The formats are string literals, so
 * the caller frees nothing.
 */
#include "QVTCommon/SoftSettings/SendPairRules.h"

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <initializer_list>

namespace SendPairRulesDetail
{
bool IsOneOf(SLONG type, std::initializer_list<SLONG> types)
{
    for (SLONG t : types)
        if (t == type)
            return true;
    return false;
}
bool IsMatrixType(SLONG type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }
} // namespace SendPairRulesDetail

SendPairRules::sFault SendPairRules::Gain(SLONG from, SLONG to)
{
    using namespace SendPairRulesDetail;
    // This range test relies on the numeric order of the strip type constants.
    if (to >= MONO_AUX_CHANNEL && to <= STEREO_FX_SEND_CHANNEL)
        return IsOneOf(from, {1, 2, 3, 12}) ? sFault{} : sFault{"Cannot send channel type %d to Aux/FX Send channel", from};
    if (IsMatrixType(to))
        return IsOneOf(from, {1, 2, 3, 4, 5, 8, 12}) ? sFault{}
                                                     : sFault{"Cannot send channel type %d to Matrix channel", from};
    // No source can reach this destination by level, so `to` is named instead of `from`.
    return {"Cannot send to channel type %d", to};
}

SendPairRules::sFault SendPairRules::Assign(SLONG from, SLONG to)
{
    using namespace SendPairRulesDetail;
    if (to == MONO_GROUP_CHANNEL || to == STEREO_GROUP_CHANNEL)
        return IsOneOf(from, {1, 12}) ? sFault{} : sFault{"Cannot send channel type %d to Group Send channel", from};
    if (IsOneOf(to, {4, 5, 6, 7, 8}))
        return IsOneOf(from, {1, 2, 3, 12}) ? sFault{}
                                            : sFault{"Cannot send channel type %d to Aux/FX/Main Send channel", from};
    if (IsMatrixType(to))
        return IsOneOf(from, {1, 2, 3, 4, 5, 8, 12}) ? sFault{}
                                                     : sFault{"Cannot send channel type %d to Matrix channel", from};
    // Sources 6, 7, 10 and 11 are accepted by this branch alone; 9 is in no list.
    if (IsOneOf(to, {13, 14, 15}))
        return IsOneOf(from, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12})
                   ? sFault{}
                   : sFault{"Cannot send channel type %d to Wedge/IEM/DCA channel", from};
    return {"Cannot send to channel type %d", to};
}
