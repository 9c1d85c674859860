#include "TekstCsv.h"

#include <string_view>

#include "Brojevi.h"

std::string NazivZaCsv(const std::string& naziv) {
  if (!naziv.empty() && std::string_view("=+-@").find(naziv.front()) != std::string_view::npos)
    return '\'' + naziv;
  return naziv;
}

std::string RedakCsv(const std::vector<std::string>& celije) {
  std::string redak;
  for (std::size_t j = 0; j < celije.size(); ++j) {
    if (j) redak += ';';
    // A number such as "-50" is no formula; the spreadsheet reads it as the number it is.
    const std::string c = TekstUBroj(celije[j]) ? celije[j] : NazivZaCsv(celije[j]);
    if (c.find_first_of(";\"\r\n") == std::string::npos) {
      redak += c;
      continue;
    }
    redak += '"';
    for (const char z : c) {
      if (z == '"') redak += '"';
      redak += z;
    }
    redak += '"';
  }
  return redak + '\n';
}
