// The eight message parts of a rack filter by number, in the order they
// travel: 1 inputs, 2 mixes, 3 FX units, 4 FX sends, 5 FX returns, 6 DCAs,
// 7 other settings (with the I/O, IP controller, dynamics and GPIO parts),
// 8 the mixer configuration the filter was made for.
#pragma once

class cJTNetMessage;
class cStageBoxSceneSafesOrRecallFilter;

namespace StageBoxFilterParts
{
constexpr int FIRST_PART = 1;
constexpr int FX_RETURN_PART = 5;
constexpr int OTHER_PART = 7;
constexpr int MIXER_CONFIGURATION_PART = 8;

// Writes part `part` from offset 0 and sets the message length; nothing for
// a number outside 1 to 8.
void Write(const cStageBoxSceneSafesOrRecallFilter &filter, int part, cJTNetMessage &message);
// Reads part `part` from offset 0; false when the message is short or the
// number is outside 1 to 8, the filter then unchanged. FX returns whose
// halves differ in their DCAs or mute groups are stored as sent, each
// differing flag traced.
bool Read(cStageBoxSceneSafesOrRecallFilter &filter, int part, const cJTNetMessage &message);
} // namespace StageBoxFilterParts
