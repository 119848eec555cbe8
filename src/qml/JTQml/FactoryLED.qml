import QtQuick 2.15

// A lamp drawn by the graphics factory.
Image {
    id: root
    property bool on: false
    property string style: "RED"

    sourceSize { width: width; height: height }
    source: "image://graphicsfactory/LED " + style + (on ? "*ON*" : "*OFF*")
}
