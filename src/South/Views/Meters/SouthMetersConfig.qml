import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/JTQml"

// The settings of a meter view: the bank it shows and, for the banks that
// hold such channels, the points its input and mix strips meter at. The
// mic mixer bank meters its own points, so it offers neither.
Item {
    id: metersConfig
    objectName: "metersConfig"
    anchors.fill: parent

    property QtObject config: null
    property Item popupParent: null

    readonly property real s: _screenScalingFactor
    readonly property bool showsInputPoint: config !== null && config.ContainsInputs
                                            && config.Bank !== MeterConfig.SouthAMMMeters
    readonly property bool showsMixPoint: config !== null && config.ContainsMixes

    function closePopups() {
        bankSelect.close()
        inputPointSelect.close()
        mixPointSelect.close()
    }

    // A list left open must not outlive the set-up popup it lies over.
    Connections {
        target: typeof _parent !== "undefined" ? _parent : null
        ignoreUnknownSignals: true
        function onFormAboutToClose() { metersConfig.closePopups() }
        function onFormClosed() { metersConfig.closePopups() }
    }

    Row {
        objectName: "metersSettingsRow"
        anchors { left: parent.left; leftMargin: 160 * metersConfig.s; verticalCenter: parent.verticalCenter }
        anchors.verticalCenterOffset: -10 * metersConfig.s
        spacing: 60 * metersConfig.s

        Column {
            objectName: "bankColumn"
            Text {
                objectName: "bankTitle"
                text: qsTr("Meter Selection")
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * _fontScalingFactor)
                color: "#d1d3d4"
                textFormat: Text.PlainText
            }
            ListSelectionWidget {
                id: bankSelect
                objectName: "bankSelect"
                driver: metersConfig.config ? metersConfig.config.MeterTypeBackend : null
                popupParent: metersConfig.popupParent
                scaleFactor: metersConfig.s
            }
        }

        Column {
            objectName: "inputPointColumn"
            visible: metersConfig.showsInputPoint
            Text {
                objectName: "inputPointTitle"
                text: qsTr("Input meter point")
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * _fontScalingFactor)
                color: "#d1d3d4"
                textFormat: Text.PlainText
            }
            ListSelectionWidget {
                id: inputPointSelect
                objectName: "inputPointSelect"
                driver: metersConfig.config ? metersConfig.config.InputMeterPointBackend : null
                popupParent: metersConfig.popupParent
                scaleFactor: metersConfig.s
            }
        }

        Column {
            objectName: "mixPointColumn"
            visible: metersConfig.showsMixPoint
            Text {
                objectName: "mixPointTitle"
                text: qsTr("Mix meter point")
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * _fontScalingFactor)
                color: "#d1d3d4"
                textFormat: Text.PlainText
            }
            ListSelectionWidget {
                id: mixPointSelect
                objectName: "mixPointSelect"
                driver: metersConfig.config ? metersConfig.config.MixMeterPointBackend : null
                popupParent: metersConfig.popupParent
                scaleFactor: metersConfig.s
            }
        }
    }
}
