/*
 * Turns the GEQ type message into a call of NewGEQType, which the derived page implements, and
 * maps a type to the fader style key of each view. The three style lookups share one table indexed
 * by the type's number.
 */
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"

namespace GraphicEQTypeDriverDetail
{
// The keys of one look's surface, editor and overview faders.
struct sFamilyKeys
{
    // Pointers rather than strings let the table be a compile-time constant; the strings are read
    // only when a style is asked for.
    const QString *mSurface;
    const QString *mEditor;
    const QString *mOverview;
};
constexpr sFamilyKeys BACK_IN_BLACK = {&BACK_IN_BLACK_FADER, &BACK_IN_BLACK_EDITOR_FADER, &BACK_IN_BLACK_OVERVIEW_FADER};
constexpr sFamilyKeys BRUSHED_ALU = {&BRUSHED_ALU_FADER, &BRUSHED_ALU_EDITOR_FADER, &BRUSHED_ALU_OVERVIEW_FADER};
constexpr sFamilyKeys MINORITY_REPORT = {&MINORITY_REPORT_FADER, &MINORITY_REPORT_EDITOR_FADER,
                                         &MINORITY_REPORT_OVERVIEW_FADER};
constexpr sFamilyKeys BAD_SCIENCE = {&BAD_SCIENCE_FADER, &BAD_SCIENCE_EDITOR_FADER, &BAD_SCIENCE_OVERVIEW_FADER};

// Per type: the family of its look; the 12-band mix PEQ shares the
// constant-Q look.
constexpr sFamilyKeys FAMILIES[] = {BACK_IN_BLACK, BRUSHED_ALU, MINORITY_REPORT, BAD_SCIENCE, BACK_IN_BLACK};
// Counted from the table, whose order must follow the values of eGEQType.
constexpr int TYPES = int(sizeof(FAMILIES) / sizeof(FAMILIES[0]));

const sFamilyKeys &Family(eGEQType type)
{
    // The enum's base type is unsigned, so only the upper bound needs a test: type 5 is traced and
    // takes entry 0.
    int index = int(type);
    if (index >= TYPES)
    {
        ERR_TRACE("UnhandledGEQType");
        index = 0;
    }
    return FAMILIES[index];
}
} // namespace GraphicEQTypeDriverDetail

cGraphicEQTypeDriver::cGraphicEQTypeDriver(const char *name)
    : cNetObject(name, GraphicEQWidgetProtocol::TYPE_DRIVER_PARAMETERS)
{
}

void cGraphicEQTypeDriver::EntrypointMessage(cJTNetMessage &message)
{
    // Other methods are left to the base class.
    if (message.mMethod != GraphicEQWidgetProtocol::P_GEQ_TYPE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The type is the first data byte, so at least one must be there before it is read.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: an empty GEQ type message is ignored", GetName());
        return;
    }
    // The byte is passed on unchecked against the enum; an implementation of NewGEQType can
    // receive values above 4.
    NewGEQType(eGEQType(message.GetDataBufferUBYTE(0)));
}

QString cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType type)
{
    return *GraphicEQTypeDriverDetail::Family(type).mSurface;
}

QString cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType type)
{
    return *GraphicEQTypeDriverDetail::Family(type).mEditor;
}

QString cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType type)
{
    return *GraphicEQTypeDriverDetail::Family(type).mOverview;
}
