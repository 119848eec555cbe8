import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import JTQml 1.0

Rectangle {
    id: root
    readonly property real spacing: 16 * _screenScalingFactor
    color: "lightgray"
    border.color: "black"
    width: layout.implicitWidth + 2 * spacing
    height: layout.implicitHeight + 2 * spacing

    OfflineSystemManager {
        id: manager
        onSetupSelected: _parent.accept()
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: root.spacing
        spacing: root.spacing

        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: 80 * _screenScalingFactor
            fillMode: Image.PreserveAspectFit
            source: "image://graphicsfactory/ICON_KALIX_LOGO"
        }

        Text {
            text: qsTr("Select the components of your system")
            font.family: "Arial"
            font.pixelSize: 14 * _screenScalingFactor
            color: "black"
        }

        RowLayout {
            spacing: root.spacing
            GroupBox {
                title: qsTr("VodAzuv")
                Layout.preferredWidth: layout.width / 2 - root.spacing
                ComboBox {
                    id: rackCombo
                    objectName: "rackCombo"
                    anchors.fill: parent
                    model: manager.vodAzuvTypes
                    textRole: "name"
                    currentIndex: manager.currentVodAzuvType
                }
            }
            GroupBox {
                title: qsTr("Surface")
                Layout.preferredWidth: layout.width / 2 - root.spacing
                ComboBox {
                    id: surfaceCombo
                    objectName: "surfaceCombo"
                    anchors.fill: parent
                    model: manager.surfaceTypes
                    textRole: "name"
                    currentIndex: manager.currentSurfaceType
                }
            }
        }

        RowLayout {
            CheckBox {
                id: showAgain
                objectName: "showAgain"
                text: qsTr("Always show this dialog on startup")
                checked: manager.showInitialSetup
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "okButton"
                text: qsTr("OK")
                Layout.preferredWidth: 100 * _screenScalingFactor
                Layout.preferredHeight: 30 * _screenScalingFactor
                onClicked: {
                    var rack = manager.vodAzuvTypes.get(rackCombo.currentIndex)
                    var surface = manager.surfaceTypes.get(surfaceCombo.currentIndex)
                    manager.setBasicOfflineSetup(rack ? rack.type : manager.currentVodAzuvType,
                                                 surface ? surface.type : manager.currentSurfaceType,
                                                 showAgain.checked)
                }
            }
        }
    }
}
