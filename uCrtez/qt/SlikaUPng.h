// An image file (PNG, SVG, JPEG, whatever Qt's image readers take) as the bytes of a PNG file:
// the firm's logo of the report's title block. Needs a QGuiApplication, which the program owns.
#pragma once

#include <string>

// The image of `datoteka`, made at most `najvecaVisina` pixels high in its own proportions, as
// PNG bytes; an empty result with the reason in `greska` ("datoteka ne postoji", or that it is
// no image the program can read).
std::string SlikaUPng(const std::string& datoteka, int najvecaVisina, std::string& greska);
