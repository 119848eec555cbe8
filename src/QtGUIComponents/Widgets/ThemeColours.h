// The colours of the interface that a theme may change. One instance,
// created with the graphics globals and kept in gThemeColours.
#pragma once

#include <QColor>
#include <QObject>

class cThemeColours;
extern cThemeColours *gThemeColours;

class cThemeColours : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor blockingLayerColour MEMBER mBlockingLayerColour)
public:
    explicit cThemeColours(QObject *parent = nullptr);
    // GUI thread. Null outside the graphics globals' lifetime.
    static cThemeColours *Instance() { return gThemeColours; }

    // Dims what lies under a blocking layer.
    QColor mBlockingLayerColour{0, 0, 0, 128};
};
