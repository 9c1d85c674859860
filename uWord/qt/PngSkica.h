// A sketch of a calculated joint as a PNG picture, drawn by the QPainter surface.
#pragma once

#include <string>

#include "Rez.h"
#include "Skice.h"
#include "Ulaz.h"

// Draws sketch `skica` into a white image `sirina` pixels wide and round(sirina x 800 / 1200)
// high at the scale sirina / 1200 and writes it as PNG to `datoteka` through a temporary file,
// so that the file is either whole or untouched. Returns an empty text, or the reason it failed.
// Needs no display: without a Qt application it starts one on the offscreen platform.
std::string IscrtajSkicuUPng(int skica, const TUlaz& U, const TRez& R, int sirina,
                             const std::string& datoteka);

// The image of the same drawing, without writing it. Null when the width is not accepted.
class QImage;
QImage SkicaUSliku(int skica, const TUlaz& U, const TRez& R, int sirina);
