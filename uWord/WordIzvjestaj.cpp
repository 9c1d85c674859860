/*
 * Builds a joint's report as .docx bytes: the writer's picture source draws each requested sketch
 * on an EMF canvas, NapisiIzvjestaj fills the writer, and Dokument packages it.
 */
#include "WordIzvjestaj.h"

#include <string_view>

#include "CrtezDijagrama.h"
#include "EmfPlatno.h"
#include "Izvjestaj.h"
#include "Skice.h"
#include "WordIzlaz.h"

std::string IzvjestajUWordBajtovi(const TUlaz& U, const TRez& R, const std::string& datum,
                                  const TDodatakIzvjestaja& D) {
  TWordIzlaz w(
      [&](int skica) {
        // Only with a diagram given; without one, that number is drawn as an ordinary sketch.
        if (skica == SlikaDijagrama && D.Dijagram) {
          TEmfPlatno p;
          NacrtajDijagram(p, *D.Dijagram);
          return p.Zavrsi();
        }
        // Cropped to the drawing, so that no blank band takes room on the page.
        TEmfPlatno p(OkvirSkice(skica, U, R));
        NacrtajSkicu(p, skica, U, R);
        return p.Zavrsi();
      },
      datum, {U.Grad, U.Ozn});
  NapisiIzvjestaj(w, U, R, datum, D);
  return w.Dokument();
}
