import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/JTQml"

// The settings of an analyser view: which analyser it shows and how.
Item {
    id: rtaConfig
    objectName: "rtaConfig"
    anchors.fill: parent

    property QtObject config: null
    property Item popupParent: null

    Row {
        objectName: "rtaSettingsRow"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10 * _screenScalingFactor
        spacing: 210 * _screenScalingFactor

        Column {
            Text {
                objectName: "rtaNumberTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("RTA Number")
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * _fontScalingFactor)
                color: "#d1d3d4"
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
            }
            ListSelectionWidget {
                objectName: "rtaNumberSelect"
                anchors.horizontalCenter: parent.horizontalCenter
                driver: rtaConfig.config ? rtaConfig.config.rtaNumber : null
                popupParent: rtaConfig.popupParent
                scaleFactor: _screenScalingFactor
            }
        }

        Column {
            Text {
                objectName: "rtaTypeTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("RTA Type")
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * _fontScalingFactor)
                color: "#d1d3d4"
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
            }
            ListSelectionWidget {
                objectName: "rtaTypeSelect"
                anchors.horizontalCenter: parent.horizontalCenter
                driver: rtaConfig.config ? rtaConfig.config.rtaType : null
                popupParent: rtaConfig.popupParent
                scaleFactor: _screenScalingFactor
            }
        }
    }
}
