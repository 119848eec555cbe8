/*
 * Gives widgets and QML one shared settings object, and registers it and the theme as QML
 * singletons. The provider passes on what Instance finds, so gUISettings must be set before QML
 * first asks for it.
 */
#include "QtGUIComponents/Widgets/UISettings.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"

#include <QQmlEngine>
#include <QtQml>

cUISettings *gUISettings = nullptr;

cUISettings::cUISettings(QObject *parent) : QObject(parent)
{
}

cUISettings *cUISettings::Instance()
{
    // The trace does not stop the call: null is still returned, so callers have to check.
    if (gUISettings == nullptr)
        ERR_TRACE("gUISettings is NULL");
    return gUISettings;
}

QObject *cUISettings::UISettingsSingletonProvider(QQmlEngine *, QJSEngine *)
{
    cUISettings *settings = Instance();
    // The graphics globals own the settings; the engine must not delete them.
    if (settings != nullptr)
        QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    return settings;
}

void RegisterWidgetLibraryQmlTypes()
{
    qmlRegisterSingletonType<cThemeColours>("ThemeColours", 1, 0, "Theme", &cThemeColours::SingletonProvider);
    qmlRegisterSingletonType<cUISettings>("UISettingsSingleton", 1, 0, "UISettings",
                                          &cUISettings::UISettingsSingletonProvider);
}
