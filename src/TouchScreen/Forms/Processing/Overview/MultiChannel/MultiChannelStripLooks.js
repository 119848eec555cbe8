// Looks the input and mix-output strips share: which logo stands for a
// compressor model the graph cannot draw, and the frame of each automatic
// mic mixer.
.pragma library

var compLogoWords = ["PEAK", "RMS", "OPTO", "27J", "27VU", "DUCKER", "1176", "DYNA_COMP", "LEVEL_AMP", "BUS"]

function compLogo(type, bypassed) {
    if (type < 0 || type >= compLogoWords.length)
        return ""
    return "image://processingimages/COMP_GRAPH_45_LOGO_" + compLogoWords[type] + (bypassed ? "_ON" : "_OFF")
}

function gateLogo(bypassed) {
    return "image://processingimages/GATE_GRAPH_45_LOGO_SRCEXP_" + (bypassed ? "ON" : "OFF")
}

// AMM 0 to 3; anything else draws no frame.
function ammFrameColour(amm) {
    switch (amm) {
    case 0: return Qt.rgba(255 / 255, 74 / 255, 0, 1)
    case 1: return Qt.rgba(179 / 255, 255 / 255, 139 / 255, 1)
    case 2: return Qt.rgba(206 / 255, 0, 174 / 255, 1)
    case 3: return Qt.rgba(227 / 255, 199 / 255, 0, 1)
    default: return "transparent"
    }
}

// The pan's base image by pan kind: none, the main's, a matrix's or an aux's.
function panImage(kind) {
    if (kind === "none")
        return ""
    return "image://graphicsfactory/PAN_INACTIVE" + (kind === "main" ? "" : kind === "matrix" ? "_MTX" : "_AUX")
}

// An offset gain word (1/256 dB, 0x8000 for 0 dB) in dB; 0 stands for off.
function gainWordToDb(word) {
    return word === 0 ? -144 : (word - 0x8000) / 256
}

// The name of a channel's surround mode on a 5.1 main, by the mode
// driver's value, from the shared names (SurroundModes.names); empty for a
// mode without one.
function surroundModeName(names, mode) {
    return mode >= 0 && mode < names.length ? names[mode] : ""
}

// What the pan block shows, from the strip's pan kind (a main, another
// mix or none), the main's mode and whether the faders carry the graphic
// EQ. In 5.1 the surround controls stand in for a pan to the main.
function panShown(hasPan, mainPan, main5P1, geqFlip) {
    return hasPan && !geqFlip && !(main5P1 && mainPan)
}

function surroundShown(mainPan, main5P1, geqFlip) {
    return main5P1 && mainPan && !geqFlip
}

// The LCR+ main spreads a channel panned to it over its centre in
// surround mode 2: an input only when it pans to the main, a mix whenever
// it pans at all.
function inputDivergenceShown(lcrPlus, surroundMode, mainPan) {
    return lcrPlus && surroundMode === 2 && mainPan
}

function mixDivergenceShown(lcrPlus, surroundMode, hasPan, geqFlip) {
    return lcrPlus && surroundMode === 2 && hasPan && !geqFlip
}

// A gain in dB as the offset word the preamp and trim carry.
function gainWord(db) {
    return 0x8000 + db * 256
}
