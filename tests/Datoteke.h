// Reading a whole file in the tests, byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Procitaj(const std::filesystem::path& put) {
  std::ifstream f(put, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
