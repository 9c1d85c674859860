// Arial's advance widths: the boxes of the sketches' labels, and the character spacing (Dx) of
// the metafile texts, so that every viewer places the letters of a label the same way Word's GDI
// does.
#pragma once

constexpr int JediniceEmaArial = 2048;

// The advance width of one character in font units.
int SirinaZnakaArial(char32_t c);
