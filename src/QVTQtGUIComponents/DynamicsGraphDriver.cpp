/*
 * Turns a message's method number into an index into the run of values, checks it, stores the
 * value and passes the index to the graph, which can read the value back through GetValue. The
 * other way round, a tick hands this driver to the graph, and SendWord stores a word before
 * publishing it.
 */
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTQtGUIComponents/DynamicsGraphBase.h"
#include "QVTQtGUIComponents/PassFilterDriverMessages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cDynamicsGraphDriver::cDynamicsGraphDriver(const char *name, const std::vector<UBYTE> &widths,
                                           cDynamicsGraphBase *graph)
    : cNetObject(name, UWORD(widths.size()), true, false), mWidths(widths),
      mValues(new std::atomic<int>[widths.size()]), mGraph(graph)
{
    // Before C++20 an array of atomics made this way starts with undefined contents, so each is
    // zeroed here.
    for (size_t i = 0; i < mWidths.size(); ++i)
        mValues[i] = 0;
}

cDynamicsGraphDriver::~cDynamicsGraphDriver() = default;

void cDynamicsGraphDriver::EntrypointMessage(cJTNetMessage &message)
{
    // With the base at 0x1000, method 0x1002 gives index 2; a method below the base goes negative
    // and falls to the base class.
    const int index = int(message.mMethod) - int(PARAMETER_BASE);
    if (index < 0 || index >= int(mWidths.size()))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE width = mWidths[size_t(index)];
    if (!ControlMessageHasLength(*this, message, width))
        return;
    const int value = width == 1 ? int(message.GetDataBufferUBYTE(0)) : int(message.GetDataBufferUWORD(0));
    // A refused value must not stand in the copy either: the tick would
    // take it for a change of the graph's and send the graph's value back.
    if (mGraph != nullptr && !mGraph->DriverValueAcceptable(index, value))
        return;
    // Stored before the graph is told, so a graph that calls GetValue on the notice sees the new
    // value.
    mValues[size_t(index)] = value;
    if (mGraph == nullptr)
        return;
    mGraph->DriverValueReceived(index);
    cDrawingUtility::Update(mGraph);
}

void cDynamicsGraphDriver::ActionTick()
{
    if (mGraph != nullptr)
        mGraph->DriverTick(*this);
}

void cDynamicsGraphDriver::SendWord(int index, UWORD word)
{
    if (index < 0 || index >= int(mWidths.size()))
        return;
    mValues[size_t(index)] = int(word);
    PassFilterDriverMessages::PublishWord(*this, mMessage, UWORD(PARAMETER_BASE + index), word);
}

int cDynamicsGraphDriver::GetValue(int index) const
{
    if (index < 0 || index >= int(mWidths.size()))
        return -1;
    // Received and sent values are unsigned bytes or words, so -1 cannot be mistaken for one of
    // them.
    return mValues[size_t(index)].load();
}

void cDynamicsGraphDriver::SetStartValue(int index, int value)
{
    if (index >= 0 && index < int(mWidths.size()))
        mValues[size_t(index)] = value;
}
