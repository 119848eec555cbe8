import QtQuick 2.15

Text {
    color: "white"
    elide: Text.ElideRight
    font { family: "Arial"; pixelSize: Math.max(1, 11 * _fontScalingFactor); bold: true }
}
