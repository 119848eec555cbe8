#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/Surface/DiscoveryObjectBase.h"

namespace UIFirmwareVersionsDetail
{
// The unit's version text, or, before it was asked for (a unit whose
// version is refused is never asked), the version its type text ends with.
QString UnitVersion(const cDiscoveryObjectBase *unit)
{
    if (unit == nullptr)
        return QString();
    if (!unit->GetVersionString().empty())
        return QString::fromStdString(unit->GetVersionString());
    const std::string &type = unit->GetUnitTypeText();
    for (size_t i = type.size(); i-- > 0;)
        if (type[i] == 'V' && i + 1 < type.size() && type[i + 1] >= '0' && type[i + 1] <= '9')
            return QString::fromStdString(type.substr(i));
    return QString();
}
} // namespace UIFirmwareVersionsDetail

cUIFirmwareVersions::cUIFirmwareVersions(const cDiscoveryObjectBase *surface, const cDiscoveryObjectBase *rack)
    : mEditorVersion(QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT))
    , mSurfaceVersion(UIFirmwareVersionsDetail::UnitVersion(surface))
    , mStageBoxVersion(UIFirmwareVersionsDetail::UnitVersion(rack))
{
}

QString cUIFirmwareVersions::GetErrorString(int code)
{
    switch (code)
    {
    case HARDWARE_OKAY: return QStringLiteral("Hardware okay");
    case HARDWARE_FAILED_DSP_BOARD: return QStringLiteral("Failed to connect to DSP board");
    case HARDWARE_FAILED_LEFT_MOTOR_FADERS: return QStringLiteral("Failed to connect to left motor faders");
    case HARDWARE_FAILED_MIDDLE_MOTOR_FADERS: return QStringLiteral("Failed to connect to middle motor faders");
    case HARDWARE_FAILED_RIGHT_MOTOR_FADERS: return QStringLiteral("Failed to connect to right motor faders");
    case HARDWARE_FAILED_SURFACE_PROCESSING_BOARD:
        return QStringLiteral("Failed to connect to surface processing board");
    case HARDWARE_FAILED_SURFACE_AUDIO_BOARD: return QStringLiteral("Failed to connect to surface audio board");
    case HARDWARE_FAILED_MIXER_FPGA: return QStringLiteral("Failed to program Mixer FPGA");
    case HARDWARE_FAILED_ZORVANE_FPGA: return QStringLiteral("Failed to program Zorvane FPGA");
    case HARDWARE_FAILED_STROND_FPGA: return QStringLiteral("Failed to program STROND FPGA");
    case HARDWARE_FAILED_AUDIO_SLAVE_FPGA: return QStringLiteral("Failed to program audio slave FPGA");
    case HARDWARE_FAILED_DSP_FX_FPGA: return QStringLiteral("Failed to program DSP FX FPGA");
    case HARDWARE_FAILED_ROUTING_FPGA: return QStringLiteral("Failed to program routing FPGA");
    case HARDWARE_FAILED_DSPS: return QStringLiteral("Failed to program DSPs");
    case HARDWARE_FAILED_USB_AUDIO_LINK: return QStringLiteral("USB audio link failure");
    case HARDWARE_STATE_UNKNOWN: return QStringLiteral("Hardware state unknown");
    default: break;
    }
    ERR_TRACE("Unhandled boot failure %d", code);
    return QStringLiteral("Unhandled boot failure");
}
