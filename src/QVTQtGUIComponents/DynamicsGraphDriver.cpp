#include "QVTQtGUIComponents/DynamicsGraphDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cDynamicsGraphDriver::cDynamicsGraphDriver(const char *name, const std::vector<UBYTE> &widths, QWidget *graph)
    : cNetObject(name, UWORD(widths.size()), false, false), mWidths(widths),
      mValues(new std::atomic<int>[widths.size()]), mGraph(graph)
{
    for (size_t i = 0; i < mWidths.size(); ++i)
        mValues[i] = 0;
}

cDynamicsGraphDriver::~cDynamicsGraphDriver() = default;

void cDynamicsGraphDriver::EntrypointMessage(cJTNetMessage &message)
{
    const int index = int(message.mMethod) - int(PARAMETER_BASE);
    if (index < 0 || index >= int(mWidths.size()))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE width = mWidths[size_t(index)];
    if (!ControlMessageHasLength(*this, message, width))
        return;
    mValues[size_t(index)] = width == 1 ? int(message.GetDataBufferUBYTE(0)) : int(message.GetDataBufferUWORD(0));
    if (mGraph != nullptr)
        cDrawingUtility::Update(mGraph);
}

int cDynamicsGraphDriver::GetValue(int index) const
{
    if (index < 0 || index >= int(mWidths.size()))
        return -1;
    return mValues[size_t(index)].load();
}
