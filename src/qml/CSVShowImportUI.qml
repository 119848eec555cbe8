import QtQuick 2.15
import JTQml 1.0
import "qrc:/qml/JTQml"

// The CSV show import: the chosen file's messages, and the user's word to
// import it into the current mixer state or to drop it. A file with any
// error cannot be imported.
Item {
    id: root
    property alias filename: backend.filename
    readonly property QtObject backend: backend
    property real scaleFactor: 1.0
    readonly property real s: scaleFactor

    function load(newFilename) {
        console.log("load(" + newFilename + ")")
        filename = newFilename
        popup.open()
    }
    // The file dialog; an empty URL when the user gave none.
    function chooseFile() {
        return backend.selectFile()
    }

    CSVShowImportBackend {
        id: backend
    }

    AcceptRejectPopup {
        id: popup
        objectName: "csvImportPopup"
        scaleFactor: root.s
        title: qsTr("Load Show From CSV")
        boxWidth: 800 * root.s
        acceptText: qsTr("Import")
        rejectText: qsTr("Cancel")
        onAccepted: {
            backend.importShow()
            if (backend.filenameString === "")
                close()
        }
        onRejected: {
            console.log("User cancelled import")
            root.filename = ""
            close()
        }

        Column {
            objectName: "csvImportContent"
            width: parent.width
            spacing: 40 * root.s
            Text {
                objectName: "csvImportFrom"
                width: parent.width
                elide: Text.ElideMiddle
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 18 * root.s) }
                text: "Import from: " + backend.filenameString
            }
            ListView {
                id: messages
                objectName: "csvImportMessages"
                width: parent.width
                height: 200 * root.s
                clip: true
                model: backend.errorList
                delegate: Rectangle {
                    objectName: "csvImportMessage" + index
                    width: messages.width
                    height: 20 * root.s
                    color: model.type === 0 ? "#99FF99" : (model.type === 1 ? "#EEEECC" : "#FF9999")
                    Text {
                        objectName: "csvImportMessageText"
                        anchors.fill: parent
                        anchors.leftMargin: 5 * root.s
                        anchors.rightMargin: 5 * root.s
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: "black"
                        font { family: "Arial"; pixelSize: Math.max(1, 12 * root.s) }
                        text: (model.type === 0 ? "Note" : (model.type === 1 ? "Warning" : "ERROR")) + ": " + "line "
                              + model.lineNo + " : " + model.text
                    }
                }
            }
            Text {
                objectName: "csvImportStatus"
                width: parent.width
                elide: Text.ElideRight
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 16 * root.s) }
                text: backend.status
            }
        }
    }
}
