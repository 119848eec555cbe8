import QtQuick 2.15

Text {
    color: "#d1d3d4"
    font { family: "Arial"; pixelSize: Math.max(1, 11 * _fontScalingFactor) }
}
