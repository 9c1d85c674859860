/*
 * Writes one XML part through libxml2's text writer into an in-memory buffer. Each library call's
 * result goes through Provjeri, which throws runtime_error on a negative code, and attribute
 * values and text pass through CistiZaXml first. TElement guards end their elements when their
 * scope ends, and Zavrsi ends the document and copies the buffer into a string.
 */
#include "XmlPisac.h"

#include <libxml/xmlwriter.h>

#include <exception>
#include <stdexcept>

#include "Utf8.h"

namespace {
const xmlChar* X(const char* s) {
  return reinterpret_cast<const xmlChar*>(s);
}
}  // namespace

TXmlPisac::TXmlPisac() {
  // A 64 KiB initial buffer; if it or the writer cannot be made, the buffer is freed and the
  // constructor throws, so a constructed object always has both.
  FSpremnik = xmlBufferCreateSize(1 << 16);
  if (FSpremnik) FPisac = xmlNewTextWriterMemory(FSpremnik, 0);
  if (!FPisac) {
    if (FSpremnik) xmlBufferFree(FSpremnik);
    throw std::runtime_error("Nema dovoljno memorije za sastavljanje Word dokumenta.");
  }
  Provjeri(xmlTextWriterStartDocument(FPisac, "1.0", "UTF-8", "yes"));
}

TXmlPisac::~TXmlPisac() {
  if (FPisac) xmlFreeTextWriter(FPisac);
  if (FSpremnik) xmlBufferFree(FSpremnik);
}

void TXmlPisac::Provjeri(int rezultat) {
  if (rezultat < 0) throw std::runtime_error("Greška pri sastavljanju XML dijela Word dokumenta.");
}

void TXmlPisac::Pocetak(const char* ime) {
  Provjeri(xmlTextWriterStartElement(FPisac, X(ime)));
}

TXmlPisac::TElement::TElement(TXmlPisac& pisac, const char* ime)
    : FPisac(pisac), FIznimki(std::uncaught_exceptions()) {
  FPisac.Pocetak(ime);
}

TXmlPisac::TElement::~TElement() {
  // While an exception unwinds, the part is abandoned anyway. A destructor must not throw, so a
  // failure to end the element is kept for Zavrsi to report.
  if (std::uncaught_exceptions() > FIznimki) return;
  if (xmlTextWriterEndElement(FPisac.FPisac) < 0) FPisac.FNeZatvoren = true;
}

TXmlPisac::TElement TXmlPisac::Element(const char* ime) {
  return TElement(*this, ime);
}

void TXmlPisac::Otvori(const char* ime,
                       std::initializer_list<std::pair<const char*, const char*>> atributi) {
  Pocetak(ime);
  for (const auto& [a, v] : atributi) Atribut(a, v);
}

void TXmlPisac::Atribut(const char* ime, std::string_view vrijednost) {
  const std::string v = CistiZaXml(vrijednost);
  Provjeri(xmlTextWriterWriteAttribute(FPisac, X(ime), X(v.c_str())));
}

void TXmlPisac::Tekst(std::string_view tekst) {
  const std::string t = CistiZaXml(tekst);
  Provjeri(xmlTextWriterWriteString(FPisac, X(t.c_str())));
}

void TXmlPisac::Kraj() {
  Provjeri(xmlTextWriterEndElement(FPisac));
}

void TXmlPisac::Prazan(const char* ime) {
  Pocetak(ime);
  Kraj();
}

void TXmlPisac::Prazan(const char* ime, const char* atribut, std::string_view vrijednost) {
  Pocetak(ime);
  Atribut(atribut, vrijednost);
  Kraj();
}

void TXmlPisac::Prazan(const char* ime, const char* atribut1, std::string_view vrijednost1,
                       const char* atribut2, std::string_view vrijednost2) {
  Pocetak(ime);
  Atribut(atribut1, vrijednost1);
  Atribut(atribut2, vrijednost2);
  Kraj();
}

void TXmlPisac::STekstom(const char* ime, std::string_view tekst) {
  Pocetak(ime);
  Tekst(tekst);
  Kraj();
}

std::string TXmlPisac::Zavrsi() {
  // A guard that failed to end its element makes the whole part fail here; EndDocument then closes
  // whatever is still open, such as the elements begun by Otvori.
  if (FNeZatvoren) Provjeri(-1);
  Provjeri(xmlTextWriterEndDocument(FPisac));
  Provjeri(xmlTextWriterFlush(FPisac));
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(FSpremnik)),
                     static_cast<size_t>(xmlBufferLength(FSpremnik)));
}

bool TrebaOcuvatiRazmake(std::string_view tekst) {
  if (tekst.empty()) return false;
  // Example: "a b" needs nothing, while " a", "a " and "a  b" need preserve; an empty text never
  // does.
  return tekst.front() == ' ' || tekst.back() == ' ' || tekst.find("  ") != std::string_view::npos;
}
