// Colours of a strip display on the editor's surface view, from the
// channel colour code its colour driver reports (0 off, 1 red, 2 green,
// 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white).
#pragma once

#include <QColor>
#include <QObject>

class cQmlGeneralUtility : public QObject
{
    Q_OBJECT
public:
    explicit cQmlGeneralUtility(QObject *parent = nullptr) : QObject(parent) {}

    // The display colour of the code; one fixed colour for 0 and any code
    // outside 1..7.
    Q_INVOKABLE QColor getLCDColor(int BacklightColor) const;
    // Opaque white on the dark codes 0, 1, 4 and 5, else opaque black.
    Q_INVOKABLE QColor getTextColorForLCDColor(int BacklightColor) const;
};
