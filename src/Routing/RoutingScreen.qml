// The routing screen: the selected channel's title and one of seven views,
// chosen by the back end's type (0 none, 1 input, 2 group, 3 main, 4 mix,
// 5 matrix, 6 DCA, 7 monitor), with the mix's source point and the input's
// direct output source, and the follow-main-pan dialog made on first use.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"
import StyleKeysSingleton 1.0

Item {
    id: routingRoot
    objectName: "routingRoot"

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property int routingType: _parent ? _parent.type : 0
    readonly property int typeNone: 0
    readonly property int typeInput: 1
    readonly property int typeGroup: 2
    readonly property int typeMain: 3
    readonly property int typeMix: 4
    readonly property int typeMatrix: 5
    readonly property int typeDCA: 6
    readonly property int typeMonitor: 7
    // The loaders in tab-bar order: mix, main, matrix, input, group, DCA,
    // monitor.
    readonly property var viewLoaders: [mixLoader, mainLoader, matrixLoader, inputLoader, groupLoader, dcaLoader,
                                        monitorLoader]
    readonly property bool fxReturnShown: _parent && _parent.currentChannel ? _parent.currentChannel.isFXReturn
                                                                              : false

    width: 100 * s
    height: 62 * s

    // Opens the follow-main-pan dialog, made the first time.
    function showFollowPanDialog() {
        if (_parent)
            _parent.disconnectExternalController()
        if (followPanLoader.item)
            followPanLoader.item.visible = true
        else
            followPanLoader.active = true
    }

    // One view's loader: always active, shown only for its type, loading in
    // the background unless its view is the current one; it keeps the tab
    // the view shows and tells the back end of it.
    component RoutingViewLoader: Loader {
        property int viewType: 0
        property int tabId: 0

        function bindTabId(name) {
            var view = item
            view.tabId = tabId
            if (_parent)
                _parent[name] = view.tabId
            view.tabIdChanged.connect(function() {
                tabId = view.tabId
                if (_parent)
                    _parent[name] = view.tabId
            })
        }

        anchors.fill: parent
        active: true
        visible: routingType === viewType
        asynchronous: routingType !== viewType
    }

    Image {
        objectName: "routingBackground"
        x: (parent.width - width) / 2
        width: 1024 * s
        height: 768 * s
        source: StyleKeys.backgroundImage
    }

    Image {
        objectName: "noChannel"
        visible: routingType === typeNone
        x: (parent.width - width) / 2
        width: 1024 * s
        height: 768 * s
        source: StyleKeys.noChannelImage
        Text {
            objectName: "noChannelText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380 * s
            text: qsTr("No Channel Selected")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pixelSize: 20 * f
        }
    }

    Image {
        id: titleTab
        objectName: "titleTab"
        visible: routingType !== typeNone
        width: 115 * s
        height: 36 * s
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/TAB_TITLE"
        Text {
            objectName: "titleTabText"
            anchors.centerIn: parent
            text: qsTr("Routing", "Screen title")
            color: "black"
            font.family: "Arial"
            font.pixelSize: 20 * f
        }
    }

    Column {
        objectName: "titleColumn"
        visible: routingType !== typeNone
        anchors.left: titleTab.right
        anchors.leftMargin: 8 * s
        anchors.verticalCenter: titleTab.verticalCenter
        width: 265 * s
        Text {
            objectName: "title"
            width: parent.width
            text: _parent ? _parent.title : ""
            textFormat: Text.RichText
            elide: Text.ElideMiddle
            color: "white"
            font.family: "Arial"
            font.pixelSize: 17 * f
        }
        Text {
            objectName: "subtitle"
            width: parent.width
            visible: text !== ""
            text: _parent ? _parent.subtitle : ""
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            font.family: "Arial"
            font.pixelSize: 10 * f
        }
    }

    // The source point of the mix shown.
    Row {
        objectName: "sourcePointRow"
        visible: routingType === typeMix
        anchors.right: parent.right
        anchors.rightMargin: 45 * s
        anchors.verticalCenter: titleTab.verticalCenter
        spacing: 8 * s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Source Point")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pixelSize: 12 * f
        }
        ListSelectionWidget {
            objectName: "sourcePointSelect"
            width: 200 * s
            fixedWidth: true
            scaleFactor: s
            driver: _parent ? _parent.auxSendSourceBackend : null
            popupParent: routingRoot
            enabled: _parent ? _parent.haveChannelAssignmentsPermission : false
            havePermission: enabled
        }
    }

    // The global direct output source, for an input.
    Row {
        objectName: "directOutSourceRow"
        visible: routingType === typeInput && !fxReturnShown && directOutSource.popup !== null
        anchors.right: parent.right
        anchors.rightMargin: 45 * s
        anchors.verticalCenter: titleTab.verticalCenter
        spacing: 8 * s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Global Ip Direct Out Source:")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pixelSize: 12 * f
        }
        ListSelectionWidget {
            id: directOutSource
            objectName: "directOutSourceSelect"
            scaleFactor: s
            driver: _parent ? _parent.ipDirectOutSourceBackend : null
            popupParent: routingRoot
            enabled: _parent ? _parent.haveAudioPermission : false
            havePermission: enabled
        }
    }

    Item {
        id: viewArea
        objectName: "viewArea"
        anchors.top: titleTab.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        RoutingViewLoader {
            id: mixLoader
            objectName: "mixLoader"
            viewType: typeMix
            source: "RoutesIn.qml"
            onLoaded: {
                item.inputsModel = Qt.binding(function() { return _parent ? _parent.routingDataInInputs : null })
                item.fxReturnsModel = Qt.binding(function() { return _parent ? _parent.routingDataInFXReturns : null })
                item.groupsModel = Qt.binding(function() { return _parent ? _parent.routingDataInGroups : null })
                bindTabId("routesInTabId")
            }
        }
        RoutingViewLoader {
            id: mainLoader
            objectName: "mainLoader"
            viewType: typeMain
            source: "RoutesIn.qml"
            onLoaded: {
                item.mainView = true
                item.helpLinkedParent = Qt.binding(function() { return _parent })
                item.inputsModel = Qt.binding(function() { return _parent ? _parent.routingDataInToMainInputs : null })
                item.fxReturnsModel = Qt.binding(function() {
                    return _parent ? _parent.routingDataInToMainFXReturns : null
                })
                item.groupsModel = Qt.binding(function() { return _parent ? _parent.routingDataInToMainGroups : null })
                bindTabId("mainRoutesInTabId")
            }
        }
        RoutingViewLoader {
            id: matrixLoader
            objectName: "matrixLoader"
            viewType: typeMatrix
            tabId: 2
            source: "RoutesInToMatrix.qml"
            onLoaded: {
                item.inputsModel = Qt.binding(function() { return _parent ? _parent.routingDataInToMtxInputs : null })
                item.fxReturnsModel = Qt.binding(function() {
                    return _parent ? _parent.routingDataInToMtxFXReturns : null
                })
                item.mixesModel = Qt.binding(function() { return _parent ? _parent.routingDataInToMtxMixes : null })
                item.groupings = Qt.binding(function() { return _parent ? _parent.groupingsIn : null })
                bindTabId("matrixTabId")
            }
        }
        RoutingViewLoader {
            id: inputLoader
            objectName: "inputLoader"
            viewType: typeInput
            source: "RoutesOut.qml"
            onLoaded: {
                item.helpLinkedParent = Qt.binding(function() { return _parent })
                bindTabId("routesOutTabId")
            }
        }
        RoutingViewLoader {
            id: groupLoader
            objectName: "groupLoader"
            viewType: typeGroup
            source: "GroupMembers.qml"
            onLoaded: bindTabId("groupTabId")
        }
        RoutingViewLoader {
            id: dcaLoader
            objectName: "dcaLoader"
            viewType: typeDCA
            source: "DCAs.qml"
            onLoaded: {
                item.dcaOrMon = false
                bindTabId("dcaTabId")
            }
        }
        RoutingViewLoader {
            id: monitorLoader
            objectName: "monitorLoader"
            viewType: typeMonitor
            source: "DCAs.qml"
            onLoaded: {
                item.dcaOrMon = true
                bindTabId("monTabId")
            }
        }
    }

    Loader {
        id: followPanLoader
        objectName: "followPanLoader"
        anchors.fill: parent
        active: false
        source: "FollowPanSetupDialog.qml"
        z: 10
        onLoaded: {
            if (_parent)
                _parent.followPanDialogShowing = item.visible
        }
    }
    Connections {
        target: followPanLoader.item
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (_parent)
                _parent.followPanDialogShowing = followPanLoader.item.visible
        }
    }

    Connections {
        target: _parent
        ignoreUnknownSignals: true
        function onForceTabSettingSignal(whichTabBar, whichTab) {
            if (whichTabBar < 0 || whichTabBar >= viewLoaders.length)
                return
            var loader = viewLoaders[whichTabBar]
            loader.tabId = whichTab
            if (loader.item)
                loader.item.tabId = whichTab
        }
        function onHaveChannelAssignmentsPermissionChanged(granted) {
            if (!granted && followPanLoader.item)
                followPanLoader.item.forceClose()
        }
    }
}
