#include "QVTQtGUIComponents/GUIMeteringUtility.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"

const char *const cGUIMeteringUtility::METERING_REPEATER_NAME = RTAControlProtocol::METERING_REPEATER_NAME;

bool cGUIMeteringUtility::LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper *wrapper, const sMeterPoint &point)
{
    if (wrapper == nullptr)
        return false;
    const UWORD left = cMeteringUtility::GetParamPoint(point.mMeterType, point.mNumber);
    if (point == NO_METER_POINT || left == 0)
    {
        TRACE("No repeater meter for meter type %d number %d", int(point.mMeterType), int(point.mNumber));
        wrapper->UnlinkMeters();
        return false;
    }
    const UWORD right = cMeteringUtility::GetParamPoint(point.mMeterType, UBYTE(point.mNumber + 1));
    wrapper->Link(METERING_REPEATER_NAME, left, right, 0, false);
    return true;
}
