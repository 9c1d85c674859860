// The one file writer of every output: a new file, a replaced one, writes through symbolic links
// (also a dangling one), kept permissions, the failures with their Croatian reasons, and a write
// beyond the file size limit; never a temporary file left behind.
#include "SigurnoPisanje.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Pomoc.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SigurnoPisanje : public TPrivremenaMapa {
 protected:
  static unsigned Prava(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
  static unsigned PravaNoveDatoteke() {
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
  }
};

struct TSlucaj {
  const char* Opis;
  std::function<void(const fs::path& mapa)> Pripremi;
  const char* Cilj;                  // the name given to the writer
  int Greska;                        // the errno value expected, 0 for success
  const char* Zapisana;              // the file that then holds the new bytes ("" on failure)
  std::vector<std::string> Sadrzaj;  // the folder afterwards: no temporary file
  unsigned Prava;                    // of the written file; 0: that of a new file
};

TEST_F(SigurnoPisanje, SlucajeviPisanja) {
  const auto stara = [](const char* ime, unsigned prava = 0644) {
    return [=](const fs::path& m) {
      Zapisi(m / ime, "stari sadržaj, duži od novoga .........................");
      ::chmod((m / ime).c_str(), prava);
    };
  };
  const TSlucaj Slucajevi[] = {
      {"nova datoteka", [](const fs::path&) {}, "a.docx", 0, "a.docx", {"a.docx"}, 0},
      {"stara se zamjenjuje", stara("a.svg"), "a.svg", 0, "a.svg", {"a.svg"}, 0644},
      {"prava 0600 ostaju", stara("a.sid", 0600), "a.sid", 0, "a.sid", {"a.sid"}, 0600},
      {"prava 0640 ostaju", stara("a.png", 0640), "a.png", 0, "a.png", {"a.png"}, 0640},
      {"preko poveznice: poveznica ostaje, cilj dobiva novi sadržaj",
       [&](const fs::path& m) {
         stara("cilj.docx", 0600)(m);
         fs::create_symlink("cilj.docx", m / "veza.docx");
       },
       "veza.docx",
       0,
       "cilj.docx",
       {"cilj.docx", "veza.docx"},
       0600},
      {"lanac poveznica u podmapu",
       [&](const fs::path& m) {
         fs::create_directory(m / "pod");
         stara("pod/cilj.sid")(m);
         fs::create_symlink("cilj.sid", m / "pod" / "druga.sid");
         fs::create_symlink("pod/druga.sid", m / "prva.sid");
       },
       "prva.sid",
       0,
       "pod/cilj.sid",
       {"pod", "prva.sid"},
       0644},
      {"poveznica bez cilja: cilj nastaje",
       [](const fs::path& m) { fs::create_symlink("novi.sid", m / "veza.sid"); },
       "veza.sid",
       0,
       "novi.sid",
       {"novi.sid", "veza.sid"},
       0},
      {"mapa ne postoji", [](const fs::path&) {}, "nema/a.docx", ENOENT, "", {}, 0},
      {"mapa na mjestu datoteke",
       [](const fs::path& m) { fs::create_directories(m / "a.docx" / "x"); },
       "a.docx",
       EISDIR,
       "",
       {"a.docx"},
       0},
      {"dio puta nije mapa", stara("a.txt"), "a.txt/b.svg", ENOTDIR, "", {"a.txt"}, 0},
      {"petlja poveznica",
       [](const fs::path& m) {
         fs::create_symlink("b.sid", m / "a.sid");
         fs::create_symlink("a.sid", m / "b.sid");
       },
       "a.sid",
       ELOOP,
       "",
       {"a.sid", "b.sid"},
       0},
  };
  const std::string nova = "novi sadržaj\r\n";
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Opis);
    TearDown();
    SetUp();
    s.Pripremi(Mapa);
    EXPECT_EQ(ZapisiDatoteku((Mapa / s.Cilj).string(), nova), s.Greska) << std::strerror(s.Greska);
    if (s.Greska == 0) {
      const fs::path zapisana = Mapa / s.Zapisana;
      EXPECT_FALSE(fs::is_symlink(zapisana));
      EXPECT_EQ(Procitaj(zapisana), nova);
      EXPECT_EQ(Prava(zapisana), s.Prava ? s.Prava : PravaNoveDatoteke());
      if (fs::is_symlink(Mapa / s.Cilj)) {
        EXPECT_EQ(Procitaj(Mapa / s.Cilj), nova);
      }
    } else if (fs::is_regular_file(Mapa / "a.txt")) {
      EXPECT_NE(Procitaj(Mapa / "a.txt"), nova);
    }
    EXPECT_EQ(Sadrzaj(), s.Sadrzaj);
    if (fs::is_directory(Mapa / "pod")) {
      EXPECT_TRUE(fs::is_symlink(Mapa / "pod" / "druga.sid"));
    }
  }
}

TEST_F(SigurnoPisanje, PorukaImenujeDatotekuIRazlog) {
  const std::string nema = (Mapa / "nema" / "S1.docx").string();
  EXPECT_EQ(ZapisiIzlaz(nema, "x"),
            "Datoteka \"" + nema + "\" se ne može zapisati: mapa ne postoji.");
  EXPECT_EQ(ZapisiIzlaz((Mapa / "S1.docx").string(), "x"), "");
  fs::create_directory(Mapa / "mapa.svg");
  const std::string mapa = (Mapa / "mapa.svg").string();
  EXPECT_EQ(ZapisiIzlaz(mapa, "x"),
            "Datoteka \"" + mapa + "\" se ne može zapisati: to je mapa, a ne datoteka.");
  EXPECT_EQ(ZapisiIzlaz("", "x"), "Datoteka \"\" se ne može zapisati: mapa ne postoji.");
  EXPECT_EQ(Sadrzaj(), (std::vector<std::string>{"S1.docx", "mapa.svg"}));
}

TEST_F(SigurnoPisanje, MapaBezDozvole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
  fs::permissions(Mapa, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ZapisiDatoteku((Mapa / "a.docx").string(), "x"), EACCES);
  fs::permissions(Mapa, fs::perms::owner_all);
  EXPECT_TRUE(Sadrzaj().empty());
}

// Every reason is Croatian: no errno value falls through to the system's English text.
TEST(RazlogGreske, HrvatskiZaSvakuGresku) {
  const std::pair<int, const char*> Poznati[] = {
      {ENOENT, "mapa ne postoji"},
      {ENOTDIR, "dio puta nije mapa"},
      {EACCES, "nema dozvole"},
      {EPERM, "nema dozvole"},
      {EISDIR, "to je mapa, a ne datoteka"},
      {ENOSPC, "na disku nema mjesta"},
      {EDQUOT, "prekoračena je kvota diska"},
      {EFBIG, "datoteka bi bila prevelika"},
      {EROFS, "datotečni sustav dopušta samo čitanje"},
      {ENAMETOOLONG, "ime je predugačko"},
      {ELOOP, "previše simboličkih poveznica u putu"},
      {EIO, "greška pri čitanju ili pisanju diska"},
      {124, "pogreška sustava 124"},
  };
  for (const auto& [e, tekst] : Poznati) {
    SCOPED_TRACE(e);
    EXPECT_EQ(RazlogGreske(e), tekst);
  }
  for (int e = 1; e < 134; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(RazlogGreske(e).find(std::strerror(e)), std::string::npos);
  }
}

// Under a file size limit the write fails with EFBIG (SIGXFSZ ignored, as the programs' main()
// does), the old file stays whole and the temporary file goes. In a child process, so the limit
// and the signal do not touch the test program.
TEST_F(SigurnoPisanje, OgranicenjeVelicineDatoteke) {
  const fs::path p = Mapa / "izvjestaj.docx";
  Zapisi(p, "staro");
  const pid_t dijete = ::fork();
  ASSERT_GE(dijete, 0);
  if (dijete == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit malo{};
    ::getrlimit(RLIMIT_FSIZE, &malo);
    malo.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &malo);
    const std::string poruka = ZapisiIzlaz(p.string(), std::string(100000, 'x'));
    ::_exit(poruka == "Datoteka \"" + p.string() +
                          "\" se ne može zapisati: datoteka bi bila prevelika."
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(dijete, &status, 0), dijete);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Procitaj(p), "staro");
  EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"izvjestaj.docx"});
}

}  // namespace
