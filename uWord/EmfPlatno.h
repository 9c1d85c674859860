// The drawing surface of the report's pictures: an enhanced metafile (EMF) of a part of the
// 1200 x 800 drawing space (all of it unless told) in device units at scale 1, 0.25 mm each,
// built in memory record by record with libUEMF. Coordinates are
// rounded to whole units with halves to the even neighbour, a dashed line is one unit wide,
// the text is Arial (Central European character set) 24 units high, and centred labels are
// centred by the viewer (TA_CENTER) with its own font metrics.
#pragma once

#include <cstdint>
#include <string>

#include "Okvir.h"
#include "Platno.h"

class TEmfPlatno : public TPlatno {
 public:
  // `okvir` is the part of the drawing space the picture shows, in whole units; its top-left
  // corner becomes the picture's origin.
  explicit TEmfPlatno(const TOkvir& okvir = CijeloPlatno);
  ~TEmfPlatno() override;
  TEmfPlatno(const TEmfPlatno&) = delete;
  TEmfPlatno& operator=(const TEmfPlatno&) = delete;

  void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
              bool crtkano) override;
  void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) override;
  void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) override;
  void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) override;

  // Ends the metafile and returns its bytes; the surface takes no drawing afterwards.
  std::string Zavrsi();

 private:
  void Dodaj(char* zapis);
  // Device coordinates of logical ones, relative to the corner of the picture.
  std::int32_t X(double v) const;
  std::int32_t Y(double v) const;
  void PostaviOlovku(TBoja boja, int debljina, bool crtkano);
  void PostaviKist(TBoja boja);

  std::string FBajtovi;
  std::int32_t FX0 = 0, FY0 = 0;  // corner of the picture in the drawing space
  std::uint32_t FZapisa = 0;
  void* FRucke = nullptr;                           // libUEMF's handle table (EMFHANDLES)
  std::uint32_t FOlovka = 0, FKist = 0, FFont = 0;  // handles, 0 while none is selected
  std::uint32_t FKljucOlovke = 0, FKljucKista = 0;  // what the selected pen and brush draw
  int FPoravnanje = -1;                             // text alignment in effect
  int FBojaTeksta = -1;                             // text colour in effect
  bool FZavrseno = false;
};
