import QtQuick 2.12
import SouthConfig 1.0

// A south view in a set-up list: the picture and title of its type. In the
// chosen list a meter view also names its bank.
ExpandingListItem {
    id: view
    readonly property int viewType: config ? config.Type : -1

    picture: pictureOf(viewType)
    title: titleOf(viewType)

    function pictureOf(type) {
        switch (type) {
        case BaseConfig.SouthSeparateGraphs: return "qrc:/Images/Individual.png"
        case BaseConfig.SouthUnifiedGraph: return "qrc:/Images/Unified.png"
        case BaseConfig.SouthValuesOnly: return "qrc:/Images/ValueOnly.png"
        case BaseConfig.SouthGeneralInfo: return "qrc:/Images/GeneralInfo.png"
        case BaseConfig.SouthRTA: return "qrc:/Images/RTA.png"
        case BaseConfig.SouthPEQWithRTA: return "qrc:/Images/PEQWithRTA.png"
        case BaseConfig.SouthBigClock: return "qrc:/Images/BigClock.png"
        default: return "qrc:/Images/Meters.png"
        }
    }
    function titleOf(type) {
        switch (type) {
        case BaseConfig.SouthSeparateGraphs: return qsTr("Individual PEQ Bands")
        case BaseConfig.SouthUnifiedGraph: return qsTr("Multiband PEQ Graph")
        case BaseConfig.SouthValuesOnly: return qsTr("PEQ Values Only")
        case BaseConfig.SouthMeters:
            if (listView && !listView.copyOnDrag)
                return qsTr("Meters: ") + config.BankName
            return qsTr("Meters")
        case BaseConfig.SouthGeneralInfo: return qsTr("General Information")
        case BaseConfig.SouthRTA: return qsTr("RTA")
        case BaseConfig.SouthPEQWithRTA: return qsTr("PEQ with RTA")
        case BaseConfig.SouthBigClock: return qsTr("Automation and Clock")
        default: return "NYI"
        }
    }
}
