import QtQuick 2.15
import JTQml 1.0
import JTDrivers 1.0

// The editor's main scene: the "Main" overview page and the "System" set-up
// page under a tab bar, the selected channel and mix boxes.
Rectangle {
    id: root
    property bool connectedStateFlag: false
    property bool tabBarBlocked: false
    property int currentTab: 0
    readonly property QtObject application: typeof _application !== "undefined" ? _application : null
    readonly property QtObject backEnd: application ? application.surfaceQmlBackEnd : null
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real tabBarHeight: 89 * hs

    implicitWidth: 2732
    implicitHeight: 2048
    width: implicitWidth
    height: implicitHeight
    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

    onCurrentTabChanged: if (currentTab === 0) overview.forceActiveFocus()
    Component.onCompleted: {
        if (application && "widthScalingFactor" in application) {
            application.widthScalingFactor = Qt.binding(function() { return root.ws })
            application.heightScalingFactor = Qt.binding(function() { return root.hs })
        }
        QmlAssignmentsUtility.createControlSurfaceHomeSwitchLink()
        overview.forceActiveFocus()
    }

    Rectangle {
        id: tabBar
        objectName: "tabBar"
        width: parent.width
        height: root.tabBarHeight
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

        Row {
            Repeater {
                model: [qsTr("Main"), qsTr("System")]
                Item {
                    readonly property bool selected: root.currentTab === index
                    objectName: "mainTabItem"
                    width: (159 + 2 * 28 + (index === 1 ? 56 : 0)) * root.ws
                    height: root.tabBarHeight
                    Text {
                        id: title
                        objectName: "tabTitle" + index
                        anchors.centerIn: parent
                        text: modelData
                        color: parent.selected ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "white"
                        font { family: "Arial"; bold: parent.selected; pixelSize: Math.max(1, (parent.selected ? 36 : 32) * root.ws) }
                    }
                    Rectangle {
                        objectName: "onlineIndicator"
                        visible: index === 1 && root.connectedStateFlag
                        width: root.tabBarHeight / 4
                        height: width
                        radius: width / 2
                        color: "green"
                        anchors.verticalCenter: parent.verticalCenter
                        x: title.x + title.width + width / 2
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            tabPicked.picked = true
                            root.currentTab = index
                        }
                    }
                }
            }
        }

        Image {
            anchors.centerIn: parent
            height: tabBar.height * 65 / 90
            width: tabBar.height * 435 / 90
            sourceSize { width: width; height: height }
            source: "qrc:/Images/VANTOR_Logo.svg"
            fillMode: Image.PreserveAspectFit
        }
    }

    OverviewTab {
        id: overview
        objectName: "overviewTab"
        y: root.tabBarHeight
        width: root.width
        height: root.height - y
        visible: root.currentTab === 0
        backEnd: root.backEnd
        application: root.application
    }

    SystemSetupPage {
        id: systemPage
        objectName: "systemTab"
        y: root.tabBarHeight
        width: root.width
        height: root.height - y
        visible: root.currentTab === 1
        backEnd: connectionInterface
        updateBackend: root.application && root.application.unitUpdatePageBackend
                       ? root.application.unitUpdatePageBackend : null
        mainScene: root
    }

    RemoteConnectionManagerInterface { id: connectionInterface }

    Binding {
        target: root
        property: "currentTab"
        value: connectionInterface.connectionState === 1 ? 1 : 0
        when: !tabPicked.picked
    }
    QtObject { id: tabPicked; property bool picked: false }

    Item {
        visible: root.currentTab === 0
        Text {
            x: 2175 * root.ws - width - 10 * root.ws
            y: 15 * root.hs + (60 * root.hs - height) / 2
            text: qsTr("Sel: ")
            color: "grey"
            font { family: "Arial"; pixelSize: Math.max(1, 36 * root.ws) }
        }
        ChannelBox {
            objectName: "selBox"
            x: 2175 * root.ws
            y: 15 * root.hs
            width: 225 * root.ws
            height: 60 * root.hs
            fontSize: 36 * root.ws
            channel: root.backEnd ? root.backEnd.selectedChannel : null
        }
        Text {
            x: 2500 * root.ws - width - 10 * root.ws
            y: 15 * root.hs + (60 * root.hs - height) / 2
            text: qsTr("Mix: ")
            color: "grey"
            font { family: "Arial"; pixelSize: Math.max(1, 36 * root.ws) }
        }
        ChannelBox {
            objectName: "mixBox"
            x: 2500 * root.ws
            y: 15 * root.hs
            width: 225 * root.ws
            height: 60 * root.hs
            fontSize: 36 * root.ws
            channel: root.backEnd ? root.backEnd.selectedMixChannel : null
            mainMixShowsTypeOnly: true
            outlined: root.backEnd ? root.backEnd.currentlySpilling : false
        }
    }

    EditorKey {
        objectName: "homeButton"
        visible: root.currentTab === 0
        x: 1800 * root.ws
        y: 15 * root.hs
        height: 60 * root.hs
        width: height * 90 / 50
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        buttonName: qsTr("Home")
        latching: false
        fontPixelSize: Math.max(1, width * 20 / 90)
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceHomeSwitchName()
    }

    // Only the system page may be used while a connection is made or a
    // rack is updated; the page says why when touched then.
    MouseArea {
        objectName: "tabBarBlocker"
        width: root.width
        height: root.tabBarHeight
        enabled: root.tabBarBlocked
        visible: enabled
        onClicked: systemPage.blockedTouch()
    }
}
