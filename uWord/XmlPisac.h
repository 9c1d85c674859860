// A sequential XML writer over libxml2's xmlTextWriter: one part of the document package,
// UTF-8 with the standalone declaration, no indentation. Names are written as given, prefix
// included ("w:p"); the namespace declarations are attributes of the root element. Every text
// is cleaned of what XML cannot carry before the library escapes it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

struct _xmlTextWriter;
struct _xmlBuffer;

class TXmlPisac {
 public:
  TXmlPisac();
  ~TXmlPisac();
  TXmlPisac(const TXmlPisac&) = delete;
  TXmlPisac& operator=(const TXmlPisac&) = delete;

  // An element that is open while this guard lives and ends with its scope:
  //   { const auto p = x.Element("w:p"); ... }
  class TElement {
   public:
    TElement(const TElement&) = delete;
    TElement& operator=(const TElement&) = delete;
    ~TElement();

   private:
    friend class TXmlPisac;
    TElement(TXmlPisac& pisac, const char* ime);
    TXmlPisac& FPisac;
    int FIznimki;  // exceptions in flight when the element began
  };
  [[nodiscard]] TElement Element(const char* ime);

  // An element that stays open until Zavrsi, with the given attributes (the namespace
  // declarations of a root): the root of a part, and the body a document fills call by call.
  void Otvori(const char* ime,
              std::initializer_list<std::pair<const char*, const char*>> atributi = {});

  void Atribut(const char* ime, std::string_view vrijednost);
  // Character data; a text that a reader would trim or collapse keeps its spaces only with
  // xml:space="preserve", which the caller sets (see TrebaOcuvatiRazmake).
  void Tekst(std::string_view tekst);
  // An empty element with up to two attributes, the common case in these parts.
  void Prazan(const char* ime);
  void Prazan(const char* ime, const char* atribut, std::string_view vrijednost);
  void Prazan(const char* ime, const char* atribut1, std::string_view vrijednost1,
              const char* atribut2, std::string_view vrijednost2);
  // An element holding only text.
  void STekstom(const char* ime, std::string_view tekst);
  // Closes every open element and returns the finished part.
  std::string Zavrsi();

 private:
  void Pocetak(const char* ime);
  void Kraj();
  void Provjeri(int rezultat);
  _xmlTextWriter* FPisac = nullptr;
  _xmlBuffer* FSpremnik = nullptr;
  bool FNeZatvoren = false;  // an element guard could not end its element
};

// True when leading, trailing or doubled spaces would be lost without xml:space="preserve".
bool TrebaOcuvatiRazmake(std::string_view tekst);
