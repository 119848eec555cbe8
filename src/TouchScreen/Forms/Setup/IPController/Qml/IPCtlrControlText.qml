import QtQuick 2.15

// A control's line of text, sized in points times the screen scaling.
Text {
    property real points: 8
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    horizontalAlignment: Text.AlignHCenter
    color: "#101010"
    style: Text.Outline
    styleColor: "#f0f0f0"
    font { family: "Arial"; pointSize: Math.max(1, points * _screenScalingFactor) }
}
