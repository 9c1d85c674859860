// The calculation report as a Word document (.docx, Office Open XML) written by the program
// itself: headings in the built-in styles Title / Heading 1 / Heading 2, text in Normal, every
// equation built up in OMML, the sketches as EMF vector pictures 430 pt wide, tables with all
// borders and a bold first row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Izlaz.h"
#include "Rez.h"
#include "Ulaz.h"

class TXmlPisac;

class TWordIzlaz : public TIzlaz {
 public:
  // The two records are copied here: every picture shows the joint as it was at this moment.
  // `datum` is the report date, also the date of the document properties.
  TWordIzlaz(const TUlaz& U, const TRez& R, const std::string& datum);
  ~TWordIzlaz() override;

  void Naslov(int razina, const std::string& tekst) override;
  void Odlomak(const std::string& tekst) override;
  void Formula(const std::string& tekst) override;
  void Slika(int skica, const std::string& opis) override;
  void PocetakTablice(int stupaca) override;
  void RedTablice(const std::vector<std::string>& celije) override;
  void KrajTablice() override;

  // Ends the document and returns the bytes of the .docx package; call once, last.
  std::string Dokument();

  // Equations that could not be built up and stay as linear text.
  int LinearnihJednadzbi() const { return FLinearnih; }

 private:
  void OdlomakTeksta(const char* stil, const char* poravnanje, const std::string& tekst);
  std::string SlikaSkice(int skica) const;

  TUlaz FUlaz;
  TRez FRez;
  std::string FDatum;
  std::string FNaslov;  // the first level-0 heading, the document's title
  std::unique_ptr<TXmlPisac> FTijelo;
  std::vector<std::string> FSlike;  // EMF bytes, word/media/slikaN.emf in order
  std::vector<std::vector<std::string>> FRedovi;
  int FBrojStupaca = 0;
  int FLinearnih = 0;
};

// The whole report of the joint as .docx bytes. `R` is the result of `U` with R.Ok true.
std::string IzvjestajUWordBajtovi(const TUlaz& U, const TRez& R, const std::string& datum);

// Writes the report to `datoteka` through a new file of a unique name in the same folder that
// replaces it only when complete; no partial file stays behind. Throws std::runtime_error with
// a message naming the file and the reason.
void IzvjestajUWord(const TUlaz& U, const TRez& R, const std::string& datoteka,
                    const std::string& datum);

// Writes `bajtovi` to `datoteka` in the same way (used by IzvjestajUWord).
void ZapisiDatotekuSigurno(const std::string& datoteka, const std::string& bajtovi);
