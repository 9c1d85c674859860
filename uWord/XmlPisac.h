// A sequential XML writer over libxml2's xmlTextWriter: one part of the document package,
// UTF-8 with the standalone declaration, no indentation. Names are written as given, prefix
// included ("w:p"); the namespace declarations are attributes of the root element. Every text
// is cleaned of what XML cannot carry before the library escapes it.
#pragma once

#include <string>
#include <string_view>

struct _xmlTextWriter;
struct _xmlBuffer;

class TXmlPisac {
 public:
  TXmlPisac();
  ~TXmlPisac();
  TXmlPisac(const TXmlPisac&) = delete;
  TXmlPisac& operator=(const TXmlPisac&) = delete;

  void Pocetak(const char* ime);
  void Atribut(const char* ime, std::string_view vrijednost);
  // Character data; a text that a reader would trim or collapse keeps its spaces only with
  // xml:space="preserve", which the caller sets (see TrebaOcuvatiRazmake).
  void Tekst(std::string_view tekst);
  void Kraj();
  // An empty element with up to two attributes, the common case in these parts.
  void Prazan(const char* ime);
  void Prazan(const char* ime, const char* atribut, std::string_view vrijednost);
  void Prazan(const char* ime, const char* atribut1, std::string_view vrijednost1,
              const char* atribut2, std::string_view vrijednost2);
  // Closes every open element and returns the finished part.
  std::string Zavrsi();

 private:
  void Provjeri(int rezultat);
  _xmlTextWriter* FPisac = nullptr;
  _xmlBuffer* FSpremnik = nullptr;
};

// True when leading, trailing or doubled spaces would be lost without xml:space="preserve".
bool TrebaOcuvatiRazmake(std::string_view tekst);
