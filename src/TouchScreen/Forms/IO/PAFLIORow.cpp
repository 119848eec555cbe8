/*
 * Presents one side of a PAFL object as a matrix row. Names, colour, side and validity are read
 * from the object at each call, so the row keeps no copy that could go stale. The matrix type
 * decides what assignment means: an external input feeding the PAFL in the input matrix, or the
 * PAFL going to an output in the output matrix. The object's signals are passed on so that the
 * matrix hears of changes.
 */
#include "TouchScreen/Forms/IO/PAFLIORow.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>

// Other matrix types need no assignment signal, because Assigned() is constantly false for them.
cPAFLIORow::cPAFLIORow(cPAFLObject *pafl, ePatchingMatrixType type, QObject *parent) : cIORow(pafl, type, parent)
{
    connect(pafl, &cPAFLObject::IsValidChanged, this, &cIORow::VisibleChanged);
    // The row's patched mark follows what it reports in its matrix.
    if (type == PATCHING_MATRIX_INPUT)
        connect(pafl, &cPAFLObject::HasExtInputAssignedChanged, this, &cPAFLIORow::CheckAssigned);
    else if (type == PATCHING_MATRIX_OUTPUT)
        connect(pafl, &cPAFLObject::IsAssignedToOutputChanged, this, &cPAFLIORow::CheckAssigned);
}

cPAFLObject *cPAFLIORow::GetPAFL() const
{
    // The cast is unchecked and relies on the constructor, which accepts nothing but a PAFL
    // object.
    return static_cast<cPAFLObject *>(mObject);
}

QString cPAFLIORow::Name() const
{
    return GetPAFL()->GetName();
}

QString cPAFLIORow::ShortName() const
{
    return GetPAFL()->GetShortName();
}

QString cPAFLIORow::part() const
{
    return GetPAFL()->IsLeftHandSide() ? QCoreApplication::translate("cPAFLIORow", "L")
                                       : QCoreApplication::translate("cPAFLIORow", "R");
}

bool cPAFLIORow::LeftHandSide() const
{
    return GetPAFL()->IsLeftHandSide();
}

QColor cPAFLIORow::Colour() const
{
    return GetPAFL()->GetColour();
}

bool cPAFLIORow::Visible() const
{
    return GetPAFL()->IsValid();
}

UBYTE cPAFLIORow::SourceNumber() const
{
    return GetPAFL()->GetSide();
}

bool cPAFLIORow::Assigned() const
{
    switch (mTypeOrOutput)
    {
    case PATCHING_MATRIX_OUTPUT:
        return GetPAFL()->IsAssignedToOutput();
    case PATCHING_MATRIX_INPUT:
        return GetPAFL()->HasExtInputAssigned();
    default:
        return false;
    }
}

ePatchScreenGroupings cPAFLIORow::Grouping() const
{
    // Must agree with the cases in Assigned(): a type without a group here also reports no
    // assignment.
    switch (mTypeOrOutput)
    {
    case PATCHING_MATRIX_INPUT:
        return PATCH_GROUP_INPUT_PAFL;
    case PATCHING_MATRIX_OUTPUT:
        return PATCH_GROUP_PAFL;
    default:
        return PATCH_GROUP_NO_GROUP;
    }
}

// Only the input matrix has a single socket to report; an output row gives null even while it is
// assigned.
cSocketProxy *cPAFLIORow::lookupAssignment() const
{
    if (mTypeOrOutput != PATCHING_MATRIX_INPUT || !GetPAFL()->HasExtInputAssigned())
        return nullptr;
    const cAudioSendPoint *point = GetPAFL()->GetExtInputSendPoint();
    // The parent of a send point need not be a socket. The dynamic cast gives null for another
    // kind of source, and the row then shows no assignment.
    const cSocket *socket = point ? dynamic_cast<const cSocket *>(point->GetParent()) : nullptr;
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    return socket && proxies ? proxies->GetProxyForSocket(socket) : nullptr;
}

QString cPAFLIORow::AssignmentString() const
{
    const cSocketProxy *proxy = lookupAssignment();
    return proxy ? proxy->GetName() : QString();
}
