// The tabs of one level of the system tree. One tab is open at a time; a
// press on the open tab closes it, a node that asks for focus opens its
// own, and a node that stops existing closes.
import QtQuick 2.15
import JTItems 1.0

Column {
    id: root
    property var nodes: null
    // Containers show while their node is visible; ports and boxes also
    // need to exist or to have existed.
    property bool needsExistence: false
    property int openIndex: -1
    readonly property var candidate: nodes && openIndex >= 0 && openIndex < nodes.count ? nodes.get(openIndex) : null
    // A node that is no longer shown is not open, whatever closed it.
    readonly property var openNode: candidate && shows(candidate) ? candidate : null

    function shows(node) {
        if (!node || !node.visible)
            return false
        return !needsExistence || node.existance === SystemNode.Exists || node.existance === SystemNode.Existed
    }

    // Another list closes the open tab; the same list told again does not.
    property var shownNodes: null
    onNodesChanged: {
        if (nodes !== shownNodes) {
            shownNodes = nodes
            openIndex = -1
        }
    }

    Repeater {
        objectName: "tabRepeater"
        model: root.nodes
        NodeTab {
            id: tab
            node: root.nodes ? root.nodes.get(index) : null
            width: root.width
            visible: root.shows(node)
            open: root.openIndex === index
            onPressed: root.openIndex = root.openIndex === index ? -1 : index
            Connections {
                target: tab.node
                function onRequestFocus() { root.openIndex = index }
                function onExistanceChanged(existance) {
                    if (existance === SystemNode.DoesntExist && root.openIndex === index)
                        root.openIndex = -1
                }
            }
        }
    }
}
