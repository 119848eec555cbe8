.pragma library
// A gain word carries 0 dB as 0x8000; the word 0 stands for minus infinity.
function uwordToGain(w) {
    return w === 0 ? -0x7FFF : w - 0x8000
}

function gainToUWORD(g) {
    return g === -0x7FFF ? 0 : g + 0x8000
}
