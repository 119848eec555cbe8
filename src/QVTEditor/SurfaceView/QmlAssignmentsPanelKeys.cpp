// The surface's fixed keys beside the strips: screen-mode and touch-screen
// keys, copy/paste/reset, the scene keys, PAFL with the main meters,
// talkback and home, each a row of QmlPanelKeyTable.h from which its name
// and link methods are made.
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"

#include <QByteArray>

namespace QmlAssignmentsPanelKeysDetail
{
constexpr UWORD DRIVER_VALUE = 0x1000;

enum class eLink
{
    KEY,
    LED,
    METER
};

struct sPanelKey
{
    const char *mDriver;
    const char *mSurface;
    eLink mLink;
    UWORD mParameter;
};

enum ePanelKey : int
{
#define KV_PANEL_KEY_INDEX(Kind, Shape, Driver, Surface, Link, Parameter) Kind,
    KV_QML_PANEL_KEYS(KV_PANEL_KEY_INDEX)
#undef KV_PANEL_KEY_INDEX
};

constexpr sPanelKey gPanelKeys[] = {
#define KV_PANEL_KEY_ROW(Kind, Shape, Driver, Surface, Link, Parameter) {Driver, Surface, eLink::Link, Parameter},
    KV_QML_PANEL_KEYS(KV_PANEL_KEY_ROW)
#undef KV_PANEL_KEY_ROW
};
} // namespace QmlAssignmentsPanelKeysDetail

QString cQmlAssignmentsUtility::PanelKeyName(int key, const QString &postFix) const
{
    return QString::fromLatin1(QmlAssignmentsPanelKeysDetail::gPanelKeys[key].mDriver) + postFix;
}

void cQmlAssignmentsUtility::CreatePanelKeyLink(int key, const QString &postFix) const
{
    using namespace QmlAssignmentsPanelKeysDetail;
    const sPanelKey &row = gPanelKeys[key];
    const QByteArray driver = PanelKeyName(key, postFix).toLocal8Bit();
    switch (row.mLink)
    {
    case eLink::KEY:
        CreateSurfaceLink(row.mSurface, row.mParameter, driver.constData(), DRIVER_VALUE);
        break;
    case eLink::LED:
        CreateSurfaceLEDLink(row.mSurface, driver.constData());
        break;
    case eLink::METER:
        CreateSurfaceMeterLink(row.mSurface, driver.constData(), row.mParameter);
        break;
    }
}

#define KV_DEFINE_PANEL_KEY_SUFFIXED(Kind)                                                                             \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name(const QString &PostFix) const                       \
    {                                                                                                                  \
        return PanelKeyName(QmlAssignmentsPanelKeysDetail::Kind, PostFix);                                             \
    }                                                                                                                  \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link(const QString &PostFix) const                        \
    {                                                                                                                  \
        CreatePanelKeyLink(QmlAssignmentsPanelKeysDetail::Kind, PostFix);                                              \
    }
#define KV_DEFINE_PANEL_KEY_PLAIN(Kind)                                                                                \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name() const                                             \
    {                                                                                                                  \
        return PanelKeyName(QmlAssignmentsPanelKeysDetail::Kind, QString());                                           \
    }                                                                                                                  \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link() const                                              \
    {                                                                                                                  \
        CreatePanelKeyLink(QmlAssignmentsPanelKeysDetail::Kind, QString());                                            \
    }
#define KV_DEFINE_PANEL_KEY(Kind, Shape, Driver, Surface, Link, Parameter) KV_DEFINE_PANEL_KEY_##Shape(Kind)
KV_QML_PANEL_KEYS(KV_DEFINE_PANEL_KEY)
#undef KV_DEFINE_PANEL_KEY
#undef KV_DEFINE_PANEL_KEY_PLAIN
#undef KV_DEFINE_PANEL_KEY_SUFFIXED

QString cQmlAssignmentsUtility::qmlTalkbackSettingsLatchingName() const
{
    return QStringLiteral("Editor Qml Talkback Settings Latching Switch");
}

void cQmlAssignmentsUtility::createTalkbackSettingsLatchingLink() const
{
    CreateSurfaceSwitchLink(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME,
                            qmlTalkbackSettingsLatchingName().toLocal8Bit().constData());
}
