// What a peer sends as a soft page is read whatever its bytes say. The
// surface's soft-rotary manager keeps its pages in its store and hands them
// to every east page at every boot, where a block type no page has, or a
// behaviour the blocks do not know, is traced each time the page is shown.
// An object that stores or shows soft pages asks Accept first.
#pragma once

struct sSoftPage;

namespace SoftPageCheck
{
// True when the page is one the east pages can show: its upper and lower
// block types one of the pairs a page is made of (none and none, gate 1
// and compressor 1, gate 1 and gate 2, compressor 1 and compressor 2, FX 1
// and FX 2, sends and sends, scenes and scenes), each block's behaviour
// channel locked, follow selected or follow mix, its strip keys ones a
// configuration may have, its FX unit one of the 16 and its colours
// colours of the rotary lights.
bool IsPage(const sSoftPage &page);

// IsPage; when false, one trace naming the object and what was refused.
bool Accept(const sSoftPage &page, const char *object);
} // namespace SoftPageCheck
