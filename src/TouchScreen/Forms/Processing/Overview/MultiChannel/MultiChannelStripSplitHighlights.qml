// The highlights of a strip block that holds two targets and two listen
// points (the preamp with its trim, the filters): one combined highlight
// of each kind over the whole block. A copy or reset press on the combined
// target highlight, or any press on the combined listen highlight, splits
// it into its two halves, which slide into place over a black cover; a
// press on the cover, or the combined highlight going, puts it back. A
// copy press also counts on the combined target; a paste press only does.
import QtQuick 2.15
import JTQml 1.0
import "qrc:/qml"

Item {
    id: block
    property var channel: null
    property int target: 0
    property int upperTarget: 0
    property int lowerTarget: 0
    property int listenPoint: 0
    property int upperListenPoint: 0
    property int lowerListenPoint: 0
    property string upperName: ""
    property string lowerName: ""
    // Whether each half stands for something the block shows now.
    property bool upperShown: true
    property bool lowerShown: true
    // "" while whole, else the kind that is split: "target" or "listen".
    property string splitKind: ""
    readonly property bool split: splitKind !== ""
    readonly property real half: height / 2
    // The cover shows, and takes presses, beside the halves.
    readonly property real halfMargin: width * 0.15

    function splitInto(kind) {
        splitKind = kind
    }
    function join() {
        splitKind = ""
    }

    TargetHighlight {
        id: combinedTarget
        objectName: "TargetHighlight"
        anchors.fill: parent
        channel: block.channel
        target: block.target
        visibleOverride: block.split
        inhibitMousePress: true
        onPressed: {
            switch (backEnd.pendingTask) {
            case TargetHighlightBackEnd.COPY_TASK:
                block.splitInto("target")
                backEnd.mousePressed()
                break
            case TargetHighlightBackEnd.RESET_TASK:
                block.splitInto("target")
                break
            default:
                backEnd.mousePressed()
            }
        }
        onBackEndVisibleChanged: if (!backEndVisible && block.splitKind === "target") block.join()
    }
    ListenHighlight {
        id: combinedListen
        objectName: "ListenHighlight"
        anchors.fill: parent
        channel: block.channel
        sourcePoint: block.listenPoint
        visibleOverride: block.split
        inhibitMousePress: true
        onPressed: block.splitInto("listen")
        onBackEndVisibleChanged: if (!backEndVisible && block.splitKind === "listen") block.join()
    }

    Rectangle {
        objectName: "SplitCover"
        anchors.fill: parent
        visible: block.split
        color: "black"
        opacity: 0.6
        MouseArea {
            anchors.fill: parent
            enabled: block.split
            onPressed: block.join()
        }
    }

    // The halves start over the whole block and slide into place, inside
    // the cover's edges.
    TargetHighlight {
        objectName: "UpperTargetHighlight"
        x: block.halfMargin
        width: block.width - 2 * block.halfMargin
        y: 0
        height: block.splitKind === "target" ? block.half : block.height
        Behavior on height { SmoothedAnimation { duration: 200 } }
        channel: block.channel
        target: block.upperTarget
        visibleOverride: !(block.splitKind === "target" && block.upperShown)
        text.text: backEnd.text + "\n" + block.upperName
    }
    TargetHighlight {
        objectName: "LowerTargetHighlight"
        x: block.halfMargin
        width: block.width - 2 * block.halfMargin
        y: block.splitKind === "target" ? block.half : 0
        height: block.splitKind === "target" ? block.half : block.height
        Behavior on y { SmoothedAnimation { duration: 200 } }
        Behavior on height { SmoothedAnimation { duration: 200 } }
        channel: block.channel
        target: block.lowerTarget
        visibleOverride: !(block.splitKind === "target" && block.lowerShown)
        text.text: backEnd.text + "\n" + block.lowerName
    }
    ListenHighlight {
        objectName: "UpperListenHighlight"
        x: block.halfMargin
        width: block.width - 2 * block.halfMargin
        y: 0
        height: block.splitKind === "listen" ? block.half : block.height
        Behavior on height { SmoothedAnimation { duration: 200 } }
        channel: block.channel
        sourcePoint: block.upperListenPoint
        visibleOverride: !(block.splitKind === "listen" && block.upperShown)
        text.text: backEnd.text + "\n" + block.upperName
    }
    ListenHighlight {
        objectName: "LowerListenHighlight"
        x: block.halfMargin
        width: block.width - 2 * block.halfMargin
        y: block.splitKind === "listen" ? block.half : 0
        height: block.splitKind === "listen" ? block.half : block.height
        Behavior on y { SmoothedAnimation { duration: 200 } }
        Behavior on height { SmoothedAnimation { duration: 200 } }
        channel: block.channel
        sourcePoint: block.lowerListenPoint
        visibleOverride: !(block.splitKind === "listen" && block.lowerShown)
        text.text: backEnd.text + "\n" + block.lowerName
    }
}
