// The firm that makes the calculations, entered once and kept in the user's configuration
// folder (dunvek/tvrtka.ini, section [Tvrtka]: Naziv, Adresa, Logo), and the title block of a
// joint's report: the firm with its logo and the project's texts of the form.
#pragma once

#include <functional>
#include <string>

#include "Izlaz.h"
#include "Obrazac.h"

struct TTvrtka {
  std::string Naziv;
  std::string Adresa;
  std::string Logo;  // the path of a PNG or SVG image; empty: none
  bool operator==(const TTvrtka&) const = default;
};

// The firm's file: $XDG_CONFIG_HOME/dunvek/tvrtka.ini, or ~/.config/dunvek/tvrtka.ini when
// XDG_CONFIG_HOME is not set (or not absolute, as the XDG rules say); empty when HOME is not set
// either.
std::string DatotekaTvrtke();

// Reads the firm of `datoteka` into T (UTF-8 or code page 1250, as every text file). An empty
// text, or the message naming the file and the reason; T is then unchanged.
std::string UcitajTvrtku(const std::string& datoteka, TTvrtka& T);

// Writes T into `datoteka` (UTF-8, the folder made when missing). An empty text, or the message.
std::string SpremiTvrtku(const std::string& datoteka, const TTvrtka& T);

// The logo file as the bytes of a PNG image: given by the program when it can draw images (an
// SVG, or a PNG made smaller); empty with the reason in `greska` when the file is no image.
using TLogoUPng = std::function<std::string(const std::string& datoteka, std::string& greska)>;

// The title block of a joint's report: the firm T and the project's texts of O. A logo that
// cannot be read (missing, not a PNG or SVG image) is left out and `upozorenje` says why; a
// PNG is read as it is when `uPng` is empty.
TNaslovnica NaslovnicaSpoja(const TTvrtka& T, const TObrazac& O, const TLogoUPng& uPng,
                            std::string& upozorenje);
