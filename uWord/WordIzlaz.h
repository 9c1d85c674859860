// The calculation report as a Word document (.docx, Office Open XML) written by the program
// itself: headings in the built-in styles Title / Heading 1 / Heading 2, text in Normal, every
// equation built up in OMML, the sketches as EMF vector pictures 430 pt wide, tables with all
// borders and a bold first row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Izlaz.h"

class TXmlPisac;

// The picture of sketch `skica` as the bytes of an enhanced metafile (EMF) of the logical
// drawing space, asked for when the report places it.
using TIzvorSlika = std::function<std::string(int skica)>;

// What the header of every page names: the project ("Građevina") and the joint label.
struct TZaglavljeStranice {
  std::string Gradevina;
  std::string Oznaka;
};

class TWordIzlaz : public TIzlaz {
 public:
  // `slike` draws the pictures; `datum` is the report date, also the date of the document
  // properties; `zaglavlje` fills the page header.
  TWordIzlaz(TIzvorSlika slike, const std::string& datum, TZaglavljeStranice zaglavlje = {});
  ~TWordIzlaz() override;

  void Naslov(int razina, const std::string& tekst) override;
  void Odlomak(const std::string& tekst) override;
  void Formula(const std::string& tekst) override;
  void Slika(int skica, const std::string& opis) override;
  void PocetakTablice(int stupaca) override;
  void RedTablice(const std::vector<std::string>& celije) override;
  void KrajTablice() override;
  void DesniStupci(const std::vector<int>& stupci) override;
  void IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) override;
  // The firm's name and address beside its logo, then a table of the project's texts.
  void Naslovnica(const TNaslovnica& n) override;
  // A TOC field that Word updates on opening (its page numbers), its entries already in it so
  // that a reader that does not update fields (the PDF conversion) shows them.
  void Sadrzaj(const std::vector<TStavkaSadrzaja>& stavke) override;

  // Ends the document and returns the bytes of the .docx package; call once, last.
  std::string Dokument();

  // Equations that could not be built up and stay as linear text.
  int LinearnihJednadzbi() const { return FLinearnih; }

 private:
  void OdlomakTeksta(const char* stil, const char* poravnanje, const std::string& tekst);

  TIzvorSlika FIzvorSlika;
  std::string FDatum;
  TZaglavljeStranice FZaglavlje;
  std::string FNaslov;  // the first level-0 heading, the document's title
  std::unique_ptr<TXmlPisac> FTijelo;
  std::vector<std::string> FSlike;  // EMF bytes, word/media/slikaN.emf in order
  std::string FLogo;                // PNG bytes of the title block's logo, word/media/logo.png
  std::vector<std::vector<std::string>> FRedovi;
  std::vector<TOblikReda> FOblici;  // one per collected row
  std::vector<bool> FDesno;         // per column: right-aligned
  int FBrojStupaca = 0;
  int FLinearnih = 0;
};
