/*
 * Puts seven generators with different parameter types behind one function signature, so that a
 * caller can loop over them. Each Book pairs a name with a lambda that turns a BookPeriod into
 * what its generator takes and hands that to detail::Write. Write connects, initialises and runs
 * the generator, and gives back the path of the file. EveryBook builds the list once and returns
 * the same vector on each call.
 */
#pragma once

// Every tax and PAF-ECF file that declares a branch's sales of a period, each written as the manager writes it: SPED
// Fiscal, LFPD, SEF II, both record-1600 files, the registers file and the identified sales of the period's month.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"

namespace fiscal {

// The same three values serve every book; the lambdas in EveryBook put them into each generator's
// own parameters.
struct BookPeriod {
    uint32_t branch = 0;
    uint32_t first = 0;  // yyyymmdd
    // In yyyymmdd as well. The identified sales do not use it, as they take their month from the
    // first day.
    uint32_t last = 0;
};

struct Book {
    // A view of a string literal in EveryBook, so it stays valid for the whole run.
    std::string_view name;
    // False when the file was refused, with the reason in the connection's last error; gives the path of the file.
    std::function<bool(CCFBufferDados&, const CCFDadosInicializa&, const BookPeriod&, std::string&)> write;
};

namespace detail {

// A new generator is made for each call, so no generator's state passes from one book to the next.
// The connection is set before Inicializa. If Inicializa fails, the path is left as the caller
// passed it.
template <class Generator, class... Arguments>
bool Write(CCFBufferDados& server, const CCFDadosInicializa& user, std::string& path, Arguments&&... arguments) {
    Generator generator;
    generator.SetConexoes(&server);
    if (Failed(generator.Inicializa(user)))
        return false;
    const bool written = generator.GerarArquivo(std::forward<Arguments>(arguments)...);
    // The name is read whether or not the file was written, so a path that is filled in does not
    // mean success: look at the returned value first.
    path = generator.GetNomeArquivo();
    return written;
}

}  // namespace detail

inline const std::vector<Book>& EveryBook() {
    using detail::Write;
    // The lambdas capture nothing, so one shared list serves any connection, user and period. As
    // the function is inline, all the sources that include it share that list.
    static const std::vector<Book> books{
        {"SPED Fiscal",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             return Write<CCFGeradorArquivoCotepe0908>(
                 server, user, path,
                 CCFGeradorArquivoCotepe0908::REG_PARAMETROS{.ulPonteiroFilial = period.branch,
                                                             .ulDataInicial = period.first,
                                                             .ulDataFinal = period.last,
                                                             .ucPerfil = PerfilCotepe0908::A});
         }},
        {"LFPD",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             // The three values have the same type, so exchanging the branch and a date here would
             // still compile.
             return Write<CCFGeradorArquivoCotepe3505>(server, user, path, period.branch, period.first, period.last);
         }},
        {"SEF II",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             return Write<CCFGeradorArquivoSEFIIPE>(
                 server, user, path,
                 REG_CF_FILTRO_SEF{
                     .ulPonteiroFilial = period.branch, .ulDataInicial = period.first, .ulDataFinal = period.last});
         }},
        {"1600",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             // Designated initialisers must follow the order of declaration, and this struct has
             // its dates before the branch, unlike those of SPED Fiscal and SEF II.
             return Write<CCFGeradorArquivoSped1600>(server, user, path,
                                                     _REG_CF_PARAMETROS_COTEPE_0908PS{.ulDataInicial = period.first,
                                                                                      .ulDataFinal = period.last,
                                                                                      .ulPonteiroFilial = period.branch,
                                                                                      .ucPerfil = PerfilCotepe0908::A});
         }},
        {"1600 KR",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             // Takes the same parameters as the 1600 book above; the generator is what differs.
             return Write<CCFGeradorArquivoSpedKRFiscal>(
                 server, user, path,
                 _REG_CF_PARAMETROS_COTEPE_0908PS{.ulDataInicial = period.first,
                                                  .ulDataFinal = period.last,
                                                  .ulPonteiroFilial = period.branch,
                                                  .ucPerfil = PerfilCotepe0908::A});
         }},
        {"registers",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             // A named variable, because the generator takes its address; it lives until Write has
             // returned.
             REG_CF_PARAMETROS_REGISTROS_PAF parameters{
                 .ulPonteiroFilial = period.branch, .ulDataInicial = period.first, .ulDataFinal = period.last};
             return Write<CCFGeradorArquivoRegistrosPAF>(server, user, path, &parameters, nullptr);
         }},
        // Of the month of the period's first day.
        {"identified sales",
         [](CCFBufferDados& server, const CCFDadosInicializa& user, const BookPeriod& period, std::string& path) {
             // The division drops the day: 20240115 becomes 202401.
             return Write<CCFGeradorArquivoVendasIdentificadas>(server, user, path, period.branch, "",
                                                                CCFDataEx(period.first / 100, 0));
         }},
    };
    return books;
}

}  // namespace fiscal
