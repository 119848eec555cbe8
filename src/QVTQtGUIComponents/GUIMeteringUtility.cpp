/*
 * Turns a meter point into the repeater's parameters and links a one- or two-meter wrapper to
 * them, and looks up the text of a pick-off point.
 */
#include "QVTQtGUIComponents/GUIMeteringUtility.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"

const char *const cGUIMeteringUtility::METERING_REPEATER_NAME = MeteringProtocol::METERING_REPEATER_NAME;

bool cGUIMeteringUtility::LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper *wrapper, const sMeterPoint &point)
{
    if (wrapper == nullptr)
        return false;
    const UWORD left = cMeteringUtility::GetParamPoint(point);
    // Parameter 0 counts as no meter. Unlinking here keeps the wrapper from staying on the point
    // it was linked to before.
    if (point == NO_METER_POINT || left == 0)
    {
        TRACE("No repeater meter for meter type %d number %d", int(point.mMeterType), int(point.mNumber));
        wrapper->UnlinkMeters();
        return false;
    }
    // Stays 0 for a mono wrapper or a point without a partner.
    UWORD right = 0;
    if (wrapper->IsStereo() && point.HasRHSMeterPoint())
        right = cMeteringUtility::GetParamPoint(point.GetRHSMeterPoint());
    wrapper->Link(METERING_REPEATER_NAME, left, right, 0, false);
    return true;
}

QString cGUIMeteringUtility::GetMeterSourceDescription(SLONG meterType)
{
    // The leading :: picks the global function; without it this method would call itself without
    // end.
    const QString text = ::GetMeterSourceDescription(int(meterType));
    if (text.isEmpty())
        ERR_TRACE("Invalid Meter Type: %d", int(meterType));
    return text;
}
