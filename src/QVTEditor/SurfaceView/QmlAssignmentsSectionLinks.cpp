// The controls of the surface's processing and settings sections and a few
// more keys, each a row of QmlSectionLinkTable.h from which its name and
// link methods are made.
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"

#include <QByteArray>

namespace QmlAssignmentsSectionLinksDetail
{
enum eSectionLink : int
{
    SWITCH,
    LED,
    ROTARY
};
} // namespace QmlAssignmentsSectionLinksDetail

void cQmlAssignmentsUtility::CreateSectionLink(int link, const char *surfaceName, const QString &driverName) const
{
    using namespace QmlAssignmentsSectionLinksDetail;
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
    default:
        break;
    }
}

#define KV_DEFINE_SECTION_LINK(Kind, Driver, Surface, LinkKind)                                                        \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name() const                                              \
    {                                                                                                                  \
        return QStringLiteral(Driver);                                                                                 \
    }                                                                                                                  \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link() const                                              \
    {                                                                                                                  \
        CreateSectionLink(QmlAssignmentsSectionLinksDetail::LinkKind, Surface, qmlControlSurface##Kind##Name());       \
    }
KV_QML_SECTION_LINKS(KV_DEFINE_SECTION_LINK)
#undef KV_DEFINE_SECTION_LINK

#define KV_DEFINE_NUMBERED_SECTION_LINK(Kind, Argument, Driver, Surface, LinkKind)                                     \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name(int Argument) const                                  \
    {                                                                                                                  \
        return QStringLiteral(Driver).arg(Argument);                                                                   \
    }                                                                                                                  \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link(int Argument) const                                  \
    {                                                                                                                  \
        CreateSectionLink(QmlAssignmentsSectionLinksDetail::LinkKind,                                                  \
                          QString::asprintf(Surface, Argument).toLocal8Bit().constData(),                              \
                          qmlControlSurface##Kind##Name(Argument));                                                    \
    }
KV_QML_NUMBERED_SECTION_LINKS(KV_DEFINE_NUMBERED_SECTION_LINK)
#undef KV_DEFINE_NUMBERED_SECTION_LINK

#define KV_DEFINE_SOFT_ROTARY_LINK_N(Row, Control, Surface, LinkKind, N)                                               \
    void cQmlAssignmentsUtility::createControlSurface##Row##N##Control##Link() const                                   \
    {                                                                                                                  \
        CreateSectionLink(QmlAssignmentsSectionLinksDetail::LinkKind,                                                  \
                          QString::asprintf(Surface, N).toLocal8Bit().constData(),                                     \
                          qmlControlSurface##Row##Control##Name(N));                                                   \
    }
#define KV_DEFINE_SOFT_ROTARY_LINK(Row, Control, Driver, Surface, LinkKind)                                            \
    QString cQmlAssignmentsUtility::qmlControlSurface##Row##Control##Name(int RotaryNumber) const                      \
    {                                                                                                                  \
        return QStringLiteral(Driver).arg(RotaryNumber);                                                               \
    }                                                                                                                  \
    KV_DEFINE_SOFT_ROTARY_LINK_N(Row, Control, Surface, LinkKind, 1)                                                   \
    KV_DEFINE_SOFT_ROTARY_LINK_N(Row, Control, Surface, LinkKind, 2)                                                   \
    KV_DEFINE_SOFT_ROTARY_LINK_N(Row, Control, Surface, LinkKind, 3)
KV_QML_SOFT_ROTARY_LINKS(KV_DEFINE_SOFT_ROTARY_LINK)
#undef KV_DEFINE_SOFT_ROTARY_LINK
#undef KV_DEFINE_SOFT_ROTARY_LINK_N
