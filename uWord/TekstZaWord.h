// Report text to Word text: the twelve backslash keywords of the report become their
// characters. Texts are UTF-8 in and out (the .docx writer writes UTF-8 XML).
#pragma once

#include <string>

std::string TekstZaWord(const std::string& tekst);
