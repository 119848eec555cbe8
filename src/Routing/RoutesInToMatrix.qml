// What feeds a matrix: as the mix's view, with the mixes in place of the
// groups, drawn over bands of their kinds; it opens on the mixes.
import QtQuick 2.15

RoutesIn {
    id: matrixView
    objectName: "routesInToMatrix"

    property QtObject mixesModel: null
    property QtObject groupings: null

    tabId: 2
    groupsModel: mixesModel
    thirdTabName: qsTr("Mixes")
    thirdTabHelp: "MixesTab"
    helpPrefix: "RoutingMatrix_"
    groupingsShown: true
    thirdTabGroupings: groupings
}
