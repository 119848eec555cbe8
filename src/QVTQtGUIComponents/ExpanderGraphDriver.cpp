/*
 * Carries levels between net messages, as gains of 1/256 dB, and the graph, as floats in dB. A
 * message stores its gain and shows it; a tick takes the graph's values and publishes those that
 * were dragged and differ from the stored gain. The stored gains are therefore both the last
 * received and the last sent, which stops echoes and repeats.
 */
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/PassFilterDriverMessages.h"

#include <algorithm>

namespace ExpanderGraphDriverDetail
{
namespace P = GateExpanderPanelsProtocol;

float ToDB(GAIN gain)
{
    return float(gain) / 256.0f;
}

// Truncated toward zero, as the rack reads a dragged level.
GAIN ToGain(float dB)
{
    // -10.01 dB is -2562.56 and becomes -2562, where rounding down would give -2563.
    return GAIN(int(dB * 256.0));
}

float HeldDepth(float dB)
{
    return std::min(cExpanderGraphWidget::MAX_DEPTH_DB, std::max(cExpanderGraphWidget::MIN_DEPTH_DB, dB));
}
} // namespace ExpanderGraphDriverDetail

cExpanderGraphDriver::cExpanderGraphDriver(const char *name, cExpanderGraphWidget *widget)
    : cNetObject(name, GateExpanderPanelsProtocol::GRAPH_PARAMETERS, true, false), mWidget(widget)
{
    if (mWidget != nullptr)
        mWidget->setObjectName(QString::fromLatin1(name));
}

cExpanderGraphDriver::~cExpanderGraphDriver() = default;

void cExpanderGraphDriver::EntrypointMessage(cJTNetMessage &message)
{
    using namespace ExpanderGraphDriverDetail;
    switch (message.mMethod)
    {
    case P::P_GRAPH_GATE_IN:
        // The message says whether the gate is in, the graph wants the opposite.
        if (ControlMessageHasLength(*this, message, 1))
            mWidget->SetBypass(!UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    case P::P_GRAPH_UPPER_THRESHOLD:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        mUpper = UWORDToGain(message.GetDataBufferUWORD(0));
        mWidget->SetUpperThreshold(ToDB(mUpper));
        return;
    case P::P_GRAPH_DEPTH:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        // The gain is stored as received; only the value shown is held to the graph's range.
        mDepth = UWORDToGain(message.GetDataBufferUWORD(0));
        mWidget->SetDepth(HeldDepth(ToDB(mDepth)));
        return;
    case P::P_GRAPH_LOWER_THRESHOLD:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        mLower = UWORDToGain(message.GetDataBufferUWORD(0));
        mWidget->SetLowerThreshold(ToDB(mLower));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cExpanderGraphDriver::SendIfChanged(bool dragged, float dB, GAIN &stored, UWORD parameter)
{
    if (!dragged)
        return;
    // Dividing a gain by 256 is exact in a float, so a received level comes back as the same gain:
    // -5121 is shown as -20.00390625 dB and converts to -5121 again.
    const GAIN gain = ExpanderGraphDriverDetail::ToGain(dB);
    // The dragged flag stays set after the first drag, so this test is what keeps a resting level
    // from being sent on each tick.
    if (gain == stored)
        return;
    stored = gain;
    PassFilterDriverMessages::PublishWord(*this, mMessage, parameter, GainToUWORD(gain));
}

void cExpanderGraphDriver::ActionTick()
{
    using namespace ExpanderGraphDriverDetail;
    // One call copies all three levels under the graph's mutex, so they belong to the same moment.
    const cExpanderGraphWidget::sDraggedValues values = mWidget->GetDraggedValues();
    SendIfChanged(values.mDepthDragged, values.mDepth, mDepth, P::P_GRAPH_DEPTH);
    SendIfChanged(values.mUpperDragged, values.mUpper, mUpper, P::P_GRAPH_UPPER_THRESHOLD);
    SendIfChanged(values.mLowerDragged, values.mLower, mLower, P::P_GRAPH_LOWER_THRESHOLD);
}

void cExpanderGraphDriver::FlushGraphDataToDisplayWin()
{
    using namespace ExpanderGraphDriverDetail;
    // The caller holds the dispatch lock, since messages and ticks change these gains on the
    // dispatch thread.
    mWidget->SetDepth(HeldDepth(ToDB(mDepth)));
    mWidget->SetUpperThreshold(ToDB(mUpper));
    mWidget->SetLowerThreshold(ToDB(mLower));
}
