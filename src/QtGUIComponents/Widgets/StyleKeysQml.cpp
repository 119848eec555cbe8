/*
 * Hands the shared style constants to QML through static getters, with the two image paths turned
 * into URLs by ResourceUrl. A startup hook registers the type, and the object itself is made when
 * an engine first needs it.
 */
#include "QtGUIComponents/Widgets/StyleKeysQml.h"

#include "Constants/StyleKeys.h"

#include <QCoreApplication>
#include <QtQml>

static void RegisterStyleKeysQmlSingleton()
{
    // The engine takes ownership of the object returned here, so each engine needs a new one.
    qmlRegisterSingletonType<cStyleKeysQml>("StyleKeysSingleton", 1, 0, "StyleKeys",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new cStyleKeysQml; });
}

// Every process that shows QML has it from its start, whoever builds the
// screens.
Q_COREAPP_STARTUP_FUNCTION(RegisterStyleKeysQmlSingleton)

cStyleKeysQml::cStyleKeysQml(QObject *parent) : QObject(parent)
{
}

QString cStyleKeysQml::MomentaryDefault() { return MOMENTARY_DEFAULT; }
QString cStyleKeysQml::MomentaryRed() { return MOMENTARY_RED; }
QString cStyleKeysQml::MomentaryGreen() { return MOMENTARY_GREEN; }
QString cStyleKeysQml::FaderStyleDefault() { return FADER_STYLE_DEFAULT; }
QString cStyleKeysQml::FaderStyleEditorFader() { return FADER_STYLE_EDITOR_FADER; }
QString cStyleKeysQml::ListPopupPanel() { return LIST_POPUP_PANEL; }
QString cStyleKeysQml::BackgroundImage() { return ResourceUrl(BACKGROUND_IMAGE); }
QString cStyleKeysQml::NoChannelImage() { return ResourceUrl(NO_CHANNEL_IMAGE); }

QString cStyleKeysQml::ResourceUrl(const QString &path)
{
    // The first character is dropped unchecked, so the path must begin with ":". "://a/b.png"
    // becomes "//a/b.png", then "/a/b.png", and ends as "qrc:/a/b.png".
    QString rest = path.mid(1); // after the ':'
    while (rest.startsWith(QLatin1String("//")))
        rest.remove(0, 1);
    return QStringLiteral("qrc:") + rest;
}
