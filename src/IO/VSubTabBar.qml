import QtQuick 2.12

// The socket tab bar standing on its side, for matrices whose sockets are
// rows.
SubTabBar {
    vertical: true
    tabCount1: 6
}
