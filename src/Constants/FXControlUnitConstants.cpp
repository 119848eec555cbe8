#include "Constants/FXControlUnitConstants.h"

#include "JTNet/Core/Trace.h"

const sMBCTypeInfo MBC_TYPES[NUMBER_OF_MBC_TYPES] = {
    {0, true, QStringLiteral("Peak")},        {1, true, QStringLiteral("RMS")},
    {2, false, QStringLiteral("Auto Punch")}, {3, false, QStringLiteral("Auto Opto")},
    {4, false, QStringLiteral("Slow AutoF")}, {5, false, QStringLiteral("Fast AutoF")},
};

sMBCTypeInfo GetMBCType(int index)
{
    if (index < 0 || index >= NUMBER_OF_MBC_TYPES)
    {
        ERR_TRACE("Unknown multiband compressor type %d", index);
        return MBC_TYPES[0];
    }
    return MBC_TYPES[index];
}

const QString QRV1_STANDARD_PAGE_NAMES[QRV1_PAGES] = {
    QStringLiteral("Reflections"),    QStringLiteral("Echoes"), QStringLiteral("Decay Texture"),
    QStringLiteral("Decay Spectrum"), QStringLiteral("Reflection/Decay Level"),
};
const QString QRV1_EMT_FIRST_PAGE_NAME = QStringLiteral("Decay Delay");

QString GetQRV1PageName(int programType, int page)
{
    if (page < 0 || page >= QRV1_PAGES)
        return QString();
    if (page == 0 && programType == QRV1_EMT_PROGRAM_TYPE)
        return QRV1_EMT_FIRST_PAGE_NAME;
    return QRV1_STANDARD_PAGE_NAMES[page];
}
