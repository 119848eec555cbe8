// The user-interface settings that widgets and QML read: whether controls
// may glow as linked to an external controller, and the list-box
// background colour. One instance, created with the graphics globals
// before any widget and kept in gUISettings; QML reads it as the singleton
// "UISettings".
#pragma once

#include <QColor>
#include <QObject>

class QJSEngine;
class QQmlEngine;

class cUISettings;
extern cUISettings *gUISettings;

class cUISettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enableDisplayAsConnected MEMBER mEnableDisplayAsConnected CONSTANT)
    Q_PROPERTY(QColor listboxBackGroundColour MEMBER mListboxBackGroundColour CONSTANT)
public:
    explicit cUISettings(QObject *parent = nullptr);
    // Any thread. The global instance, never created here; null (traced)
    // outside the graphics globals' lifetime.
    static cUISettings *Instance();
    // The QML singleton provider; the engine does not own the result.
    static QObject *UISettingsSingletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    bool mEnableDisplayAsConnected = true;
    QColor mListboxBackGroundColour{0, 0, 0};
};

// Registers the QML singletons "Theme" ("ThemeColours" 1.0) and
// "UISettings" ("UISettingsSingleton" 1.0). Main thread, once, before the
// first QML engine loads anything.
void RegisterWidgetLibraryQmlTypes();
