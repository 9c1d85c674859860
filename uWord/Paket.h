// The zip container of a .docx package, built in memory with libzip: the parts in the order
// given, deflated, every entry with the same fixed date, so equal parts give equal bytes.
#pragma once

#include <string>
#include <vector>

struct TDioPaketa {
  std::string Ime;      // part name inside the package, e.g. "word/document.xml"
  std::string Sadrzaj;  // bytes
};

std::string SloziPaket(const std::vector<TDioPaketa>& dijelovi);
