#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockDisplay.h"

#include "QVTCommon/Protocol/SouthInfoViewsProtocol.h"
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockQmlTypes.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoSceneFields.h"

#include <QQmlContext>
#include <QUrl>

cSouthBigClockDisplay::cSouthBigClockDisplay(int ViewIndex, QWidget *Parent)
    : cQQuickWidgetWithOwnContext(Parent), mViewIndex(ViewIndex)
{
    setObjectName(QLatin1String(SouthInfoViewsProtocol::BIG_CLOCK_DISPLAY_NAME));
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    // A QML view cannot be partly transparent: the QML draws the screen's
    // background itself, and this colour shows only where it does not.
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    RegisterSouthBigClockQmlTypes();
    mLastShow = new cGeneralInfoDisplayFieldLastShow(0, 0, this);
    mLastScene = new cGeneralInfoDisplayFieldLastScene(0, 0, this);
    mSelectedScene = new cGeneralInfoDisplayFieldSelectedScene(0, 0, this);
    mNextScene = new cGeneralInfoDisplayFieldNextScene(0, 0, this);
    mClock = new cGeneralInfoDisplayFieldClock(0, 0, this);
    setSource(QUrl(QStringLiteral("qrc:/South/Views/BigClock/SouthBigClockView.qml")));
}

cSouthBigClockDisplay::~cSouthBigClockDisplay()
{
    // The scene goes first, so that no binding reads a field on its way out.
    setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    delete mLastShow;
    delete mLastScene;
    delete mSelectedScene;
    delete mNextScene;
    delete mClock;
}
