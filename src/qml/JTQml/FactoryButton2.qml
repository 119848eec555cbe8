import QtQuick 2.15

// A driver key drawn by the graphics factory from a style text.
Button {
    id: root
    property string styleText: "BUTTON_RED_RECT_BUTTON"

    shrinkWhenPressed: false
    style: Image {
        sourceSize { width: root.width; height: root.height }
        source: "image://graphicsfactory/" + root.styleText + " " + (root.on ? "*ON*" : "*OFF*")
                + (root.pressed ? " *DOWN*" : "") + (root.enabled ? "" : " *DISABLED*")
    }
}
