// The shared style keys and background images for QML: the singleton
// "StyleKeys" of module "StyleKeysSingleton" 1.0, registered when the Qt
// application starts. Each property is the shared constant's text, the
// backgrounds as "qrc:" URLs, so a QML file compares or loads the same text
// as the C++ widgets do instead of typing it again. Main thread.
#pragma once

#include <QObject>
#include <QString>

class cStyleKeysQml : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString momentaryDefault READ MomentaryDefault CONSTANT)
    Q_PROPERTY(QString momentaryRed READ MomentaryRed CONSTANT)
    Q_PROPERTY(QString momentaryGreen READ MomentaryGreen CONSTANT)
    Q_PROPERTY(QString faderStyleDefault READ FaderStyleDefault CONSTANT)
    Q_PROPERTY(QString faderStyleEditorFader READ FaderStyleEditorFader CONSTANT)
    Q_PROPERTY(QString listPopupPanel READ ListPopupPanel CONSTANT)
    Q_PROPERTY(QString backgroundImage READ BackgroundImage CONSTANT)
    Q_PROPERTY(QString noChannelImage READ NoChannelImage CONSTANT)
public:
    explicit cStyleKeysQml(QObject *parent = nullptr);

    static QString MomentaryDefault();
    static QString MomentaryRed();
    static QString MomentaryGreen();
    static QString FaderStyleDefault();
    static QString FaderStyleEditorFader();
    static QString ListPopupPanel();
    static QString BackgroundImage();
    static QString NoChannelImage();
    // A resource path of the shared table (":/..." or "://...") as the URL
    // QML loads it ("qrc:/...").
    static QString ResourceUrl(const QString &path);
};
