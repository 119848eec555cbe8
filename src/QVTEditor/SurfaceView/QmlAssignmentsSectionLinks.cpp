// The controls of the surface's processing and settings sections and a few
// more keys, each a row of QmlSectionLinkTable.h from which its name and
// link methods are made.
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"

#include <QByteArray>

namespace QmlAssignmentsSectionLinksDetail
{
// The kinds of link a table row can ask for. The macros below paste a row's LinkKind behind this
// namespace, so a kind that is not listed here stops the build instead of failing at run time. The
// value travels to CreateSectionLink() as a plain int, which keeps this type out of the class
// declaration.
enum eSectionLink : int
{
    // One value link in both directions.
    SWITCH,
    // One value link from the surface object to the driver, nothing back.
    LED,
    // Two links, the range one way and then the value both ways.
    ROTARY
};
} // namespace QmlAssignmentsSectionLinksDetail

// Picks the link function for a row's kind. The surface name comes without the discovery prefix,
// which the link functions add. It may point into a temporary of the caller, as in the numbered
// macros below, so it is valid during this call and must not be kept.
void cQmlAssignmentsUtility::CreateSectionLink(int link, const char *surfaceName, const QString &driverName) const
{
    using namespace QmlAssignmentsSectionLinksDetail;
    // The array owns the bytes that constData() points to, so it has to live until the chosen link
    // function has returned.
    const QByteArray driver = driverName.toLocal8Bit();
    switch (link)
    {
    case SWITCH:
        CreateSurfaceSwitchLink(surfaceName, driver.constData());
        break;
    case LED:
        CreateSurfaceLEDLink(surfaceName, driver.constData());
        break;
    case ROTARY:
        CreateSurfaceContinuousControllerLink(surfaceName, driver.constData());
        break;
    // A number outside the enumeration requests no link and leaves no trace.
    default:
        break;
    }
}

// Makes the name and link method of a row without a number. Kind is pasted into both method names:
// SurfacePEQLMWidthRotary gives qmlControlSurfacePEQLMWidthRotaryName(). Driver has to be a string
// literal, because QStringLiteral takes nothing else. The link method asks the name method for the
// driver name, so the text linked to is the text QML gets.
#define KV_DEFINE_SECTION_LINK(Kind, Driver, Surface, LinkKind)                                                        \
    QString cQmlAssignmentsUtility::qmlControl##Kind##Name() const                                                     \
    {                                                                                                                  \
        return QStringLiteral(Driver);                                                                                 \
    }                                                                                                                  \
    void cQmlAssignmentsUtility::createControl##Kind##Link() const                                                     \
    {                                                                                                                  \
        CreateSectionLink(QmlAssignmentsSectionLinksDetail::LinkKind, Surface, qmlControl##Kind##Name());              \
    }
// The class declaration expands the same row list with a macro of its own, so a new row gains its
// declaration and its definition together. The parameters of both macros must keep the order of
// the row's columns.
KV_QML_SECTION_LINKS(KV_DEFINE_SECTION_LINK)
#undef KV_DEFINE_SECTION_LINK

#define KV_DEFINE_NUMBERED_SECTION_LINK(Kind, Argument, Driver, Surface, LinkKind)                                     \
    QString cQmlAssignmentsUtility::qmlControl##Kind##Name(int Argument) const                                         \
    {                                                                                                                  \
        return QStringLiteral(Driver).arg(Argument);                                                                   \
    }                                                                                                                  \
    void cQmlAssignmentsUtility::createControl##Kind##Link(int Argument) const                                         \
    {                                                                                                                  \
        CreateSectionLink(QmlAssignmentsSectionLinksDetail::LinkKind,                                                  \
                          QString::asprintf(Surface, Argument).toLocal8Bit().constData(),                              \
                          qmlControl##Kind##Name(Argument));                                                           \
    }
KV_QML_NUMBERED_SECTION_LINKS(KV_DEFINE_NUMBERED_SECTION_LINK)
#undef KV_DEFINE_NUMBERED_SECTION_LINK

#define KV_DEFINE_SOFT_ROTARY_NAME(Kind, Driver)                                                                       \
    QString cQmlAssignmentsUtility::qmlControl##Kind##Name(int RotaryNumber) const                                     \
    {                                                                                                                  \
        return QStringLiteral(Driver).arg(RotaryNumber);                                                               \
    }
KV_QML_SOFT_ROTARY_NAMES(KV_DEFINE_SOFT_ROTARY_NAME)
#undef KV_DEFINE_SOFT_ROTARY_NAME

#define KV_DEFINE_SOFT_ROTARY_LINK(Kind, NameKind, Number, Surface, LinkKind)                                          \
    void cQmlAssignmentsUtility::createControl##Kind##Link() const                                                     \
    {                                                                                                                  \
        CreateSectionLink(QmlAssignmentsSectionLinksDetail::LinkKind,                                                  \
                          QString::asprintf(Surface, Number).toLocal8Bit().constData(),                                \
                          qmlControl##NameKind##Name(Number));                                                         \
    }
KV_QML_SOFT_ROTARY_NUMBERED_LINKS(KV_DEFINE_SOFT_ROTARY_LINK)
#undef KV_DEFINE_SOFT_ROTARY_LINK
