import QtQuick 2.12
import "qrc:/qml/JTQml"

// An output socket's information: beside the common part, its polarity,
// the stereo link of a personal-monitoring pair and the sample rate of an
// output with a rate converter.
SocketInfoPopup {
    id: outputPopup
    readonly property bool patchPermission: typeof _config !== "undefined" && _config !== null
                                            && _config.haveOutputInsertFXRoutingPermission === true
    readonly property var srcBackend: typeof _config !== "undefined" && _config !== null
                                      ? _config.digitalOutputSRCListBoxBackend : undefined

    Row {
        spacing: 16 * outputPopup.s
        Column {
            objectName: "polarityColumn"
            visible: outputPopup.backend !== null && outputPopup.backend.HasPolarity
            spacing: 4 * outputPopup.s
            Text { text: qsTr("Polarity"); color: "white"; font { family: "Arial"; pixelSize: 14 } }
            FactoryButton {
                objectName: "polarityButton"
                width: 90 * outputPopup.s; height: 40 * outputPopup.s
                scaleFactor: outputPopup.s
                style: "LATCHING_GREY_YELLOW_PILL"
                latching: true
                text: ""
                on: outputPopup.backend !== null && outputPopup.backend.Polarity
                havePermission: outputPopup.patchPermission
                onClicked: if (havePermission) outputPopup.backend.setPolarity(!on)
            }
        }
        Column {
            objectName: "stereoLinkColumn"
            visible: outputPopup.exists && outputPopup.backend.IsVJOutputSocket
            spacing: 4 * outputPopup.s
            Text { text: qsTr("Stereo Link"); color: "white"; font { family: "Arial"; pixelSize: 14 } }
            FactoryButton {
                objectName: "stereoLinkButton"
                width: 90 * outputPopup.s; height: 40 * outputPopup.s
                scaleFactor: outputPopup.s
                style: "LATCHING_GREY_GREEN_PILL"
                latching: true
                text: ""
                on: outputPopup.backend !== null && outputPopup.backend.VJStereoLink
                havePermission: outputPopup.patchPermission
                onClicked: if (havePermission) outputPopup.backend.setVJStereoLink(!on)
            }
            Text {
                objectName: "stereoLinkText"
                width: 120 * outputPopup.s
                wrapMode: Text.WordWrap
                text: qsTr("Stereo Link also affects Output ") + outputPopup.partner()
                color: "white"
                font { family: "Arial"; pixelSize: 12 }
            }
        }
        Column {
            objectName: "sampleRateColumn"
            // Without the host's rate back end there is nothing to choose with.
            visible: outputPopup.srcBackend !== undefined && outputPopup.srcBackend !== null
                     && outputPopup.backend !== null && outputPopup.backend.HasSRC
                     && !outputPopup.backend.IsSurfaceDigitalOut
            spacing: 4 * outputPopup.s
            Text { text: qsTr("Sample Rate"); color: "white"; font { family: "Arial"; pixelSize: 14 } }
            // One list serves every output: it follows this socket while shown.
            Loader {
                objectName: "sampleRateLoader"
                active: parent.visible
                sourceComponent: ListSelectionWidget {
                    objectName: "sampleRateList"
                    width: 160 * outputPopup.s
                    scaleFactor: outputPopup.s
                    driver: outputPopup.srcBackend
                    popupParent: outputPopup
                    havePermission: typeof _config !== "undefined" && _config !== null
                                    && _config.haveAudioPermission === true
                    Component.onCompleted: outputPopup.srcBackend.link(outputPopup.backend)
                    Component.onDestruction: outputPopup.srcBackend.unlink()
                }
            }
            Text {
                objectName: "sampleRateText"
                width: 160 * outputPopup.s
                wrapMode: Text.WordWrap
                text: outputPopup.backend !== null && outputPopup.backend.IsIOPortSocket && !outputPopup.backend.IsStrondSocket
                      ? qsTr("Sample rate shared with all Outputs for this IO Port")
                      : qsTr("Sample rate shared with Output ") + outputPopup.partner()
                color: "white"
                font { family: "Arial"; pixelSize: 12 }
            }
        }
    }
}
