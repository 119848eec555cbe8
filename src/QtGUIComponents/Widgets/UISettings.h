// Program-wide look settings of the widget library. One instance, created
// with the graphics globals and kept in gUISettings.
#pragma once

#include <QColor>
#include <QObject>

class cUISettings;
extern cUISettings *gUISettings;

class cUISettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enableDisplayAsConnected MEMBER mEnableDisplayAsConnected)
    Q_PROPERTY(QColor listboxBackGroundColour MEMBER mListboxBackGroundColour)
public:
    explicit cUISettings(QObject *parent = nullptr);
    // GUI thread. Null outside the graphics globals' lifetime.
    static cUISettings *Instance() { return gUISettings; }

    // Whether controls attached to a surface control show the connected look.
    bool mEnableDisplayAsConnected = true;
    QColor mListboxBackGroundColour{0, 0, 0};
};
