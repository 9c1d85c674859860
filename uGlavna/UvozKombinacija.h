// Load combinations from a CSV or TSV file, as spreadsheets and frame analysis programs export
// them.
//
// The first line that is not empty is the header: the columns "NEd", "MEd" and "VEd" (required)
// and "Naziv" or "Kombinacija" (optional), in any order and letter case; other columns are
// ignored. The header decides the delimiter (";", a tab or ","); with "," a number takes a
// decimal point, otherwise a decimal comma or point. Cells may be quoted ("a ""b""" is a "b").
// Every further line is one combination; lines without any text are skipped. A name is trimmed
// (quoted or not) and its letters composed (NFC). An empty name becomes "K1", "K2", ... by the
// combination's position, or when another row carries that name, the next one that is free. The
// bytes are UTF-8 (with or without a mark) or code page 1250, decided as for the project file;
// lines end in CRLF, LF or CR.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Kombinacije.h"

// The largest file of combinations that is read.
constexpr std::size_t NajvecaDatotekaKombinacija = 16 * 1024 * 1024;

// Reads the combinations of `datoteka` into K. An empty text on success; otherwise a message
// naming the file, the line ("redak N") and the column where it can, and K is left unchanged.
std::string UveziKombinacije(const std::string& datoteka, std::vector<TKombinacija>& K);

// The same for the bytes of a file already in memory; `ime` names it in messages.
std::string KombinacijeIzTeksta(const std::string& ime, std::string_view bajtovi,
                                std::vector<TKombinacija>& K);

// The same for text already in UTF-8 (a spreadsheet's rows pasted from the clipboard).
std::string KombinacijeIzUtf8(const std::string& ime, std::string_view tekst,
                              std::vector<TKombinacija>& K);

// Rows pasted from a spreadsheet (UTF-8, a tab between cells as the clipboard holds them). The
// header is optional: without one, three cells are NEd, MEd and VEd, and four or more the name
// and the loads. A name left empty stays empty, for the caller to give one that is free in the
// joint. On a fault the message starts "Zalijepljeni redci nisu dodani: " and K is unchanged.
std::string KombinacijeIzZalijepljenog(std::string_view tekst, std::vector<TKombinacija>& K);
