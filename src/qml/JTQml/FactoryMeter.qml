import QtQuick 2.15
import "qrc:/Gains.js" as Gains

// A meter drawn by the graphics factory: the lit picture fills the meter
// and two opaque masks cover what is not lit, one above the peak line and
// one between the peak line and the level. A gain-reduction meter
// (`inverted`) grows from the top.
Rectangle {
    id: root
    property QtObject driver: null
    property int min: driver ? driver.bottomOfMeter : Gains.MINUS_INFINITY
    property int max: driver ? driver.topOfMeter : Gains.PLUS_10_DB
    property bool inverted: false
    property string style: "METER_STYLE_DEFAULT"
    property color backgroundColour: Qt.rgba(0, 0.1, 0, 1)
    property color backgroundPeakColour: Qt.rgba(0, 0.1, 0, 1)
    property int peakThickness: 1
    readonly property bool masking: driver !== null && visible
    readonly property real level: masking ? Math.max(0, Math.min(1, driver.value)) : 0
    readonly property real peakLevel: masking ? Math.max(0, Math.min(1, driver.peak)) : 0

    width: 8
    height: 100
    color: backgroundColour

    Image {
        id: picture
        objectName: "meterPicture"
        anchors.fill: parent
        // Nothing lit, nothing drawn: the software renderer can repaint the
        // picture without repainting the opaque masks over it (seen on the
        // editor's strips while their images arrive), and a silent meter
        // then shows lit.
        visible: !root.masking || root.peakLevel > 0 || root.level > 0
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/" + root.style + " Min:**" + (root.min + 18 * 256) + "** Max:**"
                + (root.max + 18 * 256) + "**_ACTIVE"
    }

    Rectangle {
        id: peakMask
        objectName: "peakMask"
        width: parent.width
        color: root.backgroundPeakColour
        y: root.inverted ? root.height * root.peakLevel : 0
        height: !root.masking ? 0 : Math.max(0, root.inverted ? root.height * (1 - root.peakLevel)
                                                              : root.height * (1 - root.peakLevel))
    }

    Rectangle {
        id: valueMask
        objectName: "valueMask"
        width: parent.width
        color: root.backgroundColour
        y: root.inverted ? root.height * (1 - root.level) : root.height * (1 - root.peakLevel) + root.peakThickness
        height: !root.masking || root.level === root.peakLevel ? 0
                : Math.max(0, root.inverted ? root.height * (root.level - root.peakLevel) - root.peakThickness
                                            : root.height * (root.peakLevel - root.level) - root.peakThickness)
    }
}
