/*
 * Keeps a table of positions that converts both ways between a state number and a control
 * position. The constructor fixes the table's size; the setters rewrite its entries, and the two
 * record overloads unpack their fields into the one that does the work.
 */
#include "QVTQtGUIComponents/FXUnits/StateMapable.h"

#include "JTNet/Core/Trace.h"

namespace StateMapableDetail
{
constexpr eIFXDSPParamFormat LINEAR_OFFSET = IFX_FORMAT_LINEAR_OFFSET;

// Signed distance from 0x8000 in steps of 16, cut toward zero: 0x8040 gives 4, 0x7FF0 gives -1 and
// 0x800F gives 0.
int Step(UWORD value) { return int(SWORD(UWORD(value - 0x8000))) / 16; }
} // namespace StateMapableDetail

cStateMapable::cStateMapable(UWORD numberOfStates) : mMap(numberOfStates > MAX_STATES ? MAX_STATES : numberOfStates, 0.0f)
{
    if (numberOfStates > MAX_STATES)
        ERR_TRACE("A state map holds at most %d states, not %d", int(MAX_STATES), int(numberOfStates));
    numberOfStates = UWORD(mMap.size());
    // Starting at 1 leaves state 0 at 0 and keeps a single-state map from dividing by zero; five
    // states give 0, 0.25, 0.5, 0.75 and 1.
    for (UWORD state = 1; state < numberOfStates; ++state)
        mMap[state] = float(state) / float(numberOfStates - 1);
}

// The array must hold a float for each state; null leaves the map as it was.
void cStateMapable::SetStateMap(const float *positions)
{
    if (positions == nullptr)
        return;
    for (size_t state = 0; state < mMap.size(); ++state)
        mMap[state] = positions[state];
}

void cStateMapable::SetStateMapForLinearOffsetParam(eIFXDSPParamFormat format, UWORD minimum, UWORD maximum,
                                                    UWORD parameterType)
{
    using namespace StateMapableDetail;
    if (format != LINEAR_OFFSET)
        ERR_TRACE("SetStateMapForParam cannot handle eIFXDSPParamFormat: %d  for eIFXDSPParamType: %d", int(format),
                  int(parameterType));
    if (mMap.empty())
        return;
    const int span = Step(maximum) - Step(minimum);
    if (span <= 0)
    {
        // Bounds within one step (or upside down) hold no second state: the
        // map keeps what it had rather than putting states at infinity.
        ERR_TRACE("State map for eIFXDSPParamType: %d has no steps between 0x%X and 0x%X", int(parameterType),
                  unsigned(minimum), unsigned(maximum));
        return;
    }
    // Bounds 0x8000 and 0x8040 span 4 steps, so state 3 lands at 0.75; states beyond the span get
    // positions above 1.
    const double k = 1.0 / double(span);
    mMap[0] = 0.0f;
    for (size_t state = 1; state < mMap.size(); ++state)
        mMap[state] = float(double(state) * k);
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sPravelParamTypeRecord &record)
{
    SetStateMapForLinearOffsetParam(record.mFormat, record.mMinimum, record.mMaximum, UWORD(record.mType));
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sIFXParameterType &record)
{
    SetStateMapForLinearOffsetParam(eIFXDSPParamFormat(record.mFormat), record.mMin, record.mMax, UWORD(record.mType));
}

UBYTE cStateMapable::GetCurrentIndex(float position) const
{
    if (mMap.empty())
        return 0;
    // With positions 0, 0.5 and 1, an input of 0.7 stops at state 2 and returns state 1.
    for (size_t state = 0; state < mMap.size(); ++state)
    {
        if (mMap[state] == position)
            return UBYTE(state);
        if (mMap[state] > position)
            return UBYTE(state == 0 ? 0 : state - 1);
    }
    return UBYTE(mMap.size() - 1);
}

float cStateMapable::GetStatePosition(UBYTE state) const { return state < mMap.size() ? mMap[state] : 0.0f; }
