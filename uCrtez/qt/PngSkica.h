// A sketch of a calculated joint as a PNG picture, drawn by the QPainter surface. Fonts need a
// QGuiApplication, which the program's main() owns; without one nothing is drawn.
#pragma once

#include <functional>
#include <string>

#include "Platno.h"

#include "Rez.h"
#include "Ulaz.h"

class QImage;

// Sketch `skica` in a white image `sirina` pixels wide and round(sirina x 800 / 1200) high at the
// scale sirina / 1200 (see NacrtajSkicu). Null when the width is not accepted or there is no Qt
// application.
QImage SkicaUSliku(int skica, const TUlaz& U, const TRez& R, int sirina);

// The same image as the bytes of a PNG file; an empty result with the reason in `greska` when it
// cannot be made.
std::string SkicaUPng(int skica, const TUlaz& U, const TRez& R, int sirina, std::string& greska);

// Any drawing of the logical space (a sketch, a diagram) as a white image `sirina` pixels wide,
// and as the bytes of a PNG file; the same rules as above.
using TCrtanje = std::function<void(TPlatno&)>;
QImage CrtezUSliku(const TCrtanje& crtaj, int sirina);
std::string CrtezUPng(const TCrtanje& crtaj, int sirina, std::string& greska);
