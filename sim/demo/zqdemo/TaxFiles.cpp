/*
 * Writes a branch's tax books for a period and returns their paths in the order they were made:
 * SPED Fiscal for profiles A and B, the two record 1600 files, then SEF II. Each goes through
 * Write with its own generator and a parameter structure. Between the two SPED Fiscal files the
 * clock is moved on, because their names depend on it.
 */
#include "sim/demo/zqdemo/TaxFiles.h"

#include "base/text/Formata.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "sim/demo/Shop.h"
#include "sim/demo/zqdemo/Installation.h"

namespace sim::demo {
namespace {

// A new generator for each file, connected before it is initialised. The parameters are taken by
// reference, so a temporary built in the call lasts until the file is written.
template <class Generator>
std::string Write(CCFBufferDados& server, std::string_view what, const auto& parameters) {
    Generator generator;
    generator.SetConexoes(&server);
    Check(server, generator.Inicializa(IdentityOf(kSupervisor)), "Inicializa");
    if (!generator.GerarArquivo(parameters))
        throw std::runtime_error(Formata("the %s file %s was not written: %s", what, generator.GetNomeArquivo(),
                                         Why(S_OK, *server.GetUltimoErro())));
    return generator.GetNomeArquivo();
}

// The SPED Fiscal file is named by the second it is made in, so the second profile waits for the next one.
void NextSecond() {
    const CCFDataEx now = CCFDataEx::Agora();
    const uint32_t time = now.GetHora();
    // The time is a number hhmmss, to which 1 can't simply be added: 93059 would become 93060. It
    // is turned into seconds since midnight, here 34260 with the added one, and back into 93100.
    uint32_t seconds = time / 10000 * 3600 + time / 100 % 100 * 60 + time % 100 + 1;
    // At 235959 the sum is 86400 and the clock is left alone, so the date never changes here.
    if (seconds < 24 * 3600)
        AdvanceClock(CCFDataEx(now.GetData(), seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60));
}

}  // namespace

std::vector<std::string> WriteTaxBooks(CCFBufferDados& server, uint32_t branch, Periodo period) {
    std::vector<std::string> paths;
    for (const uint8_t profile : {PerfilCotepe0908::A, PerfilCotepe0908::B}) {
        // Only the second profile needs the wait, as nothing was written before the first.
        if (profile != PerfilCotepe0908::A)
            NextSecond();
        paths.push_back(Write<CCFGeradorArquivoCotepe0908>(
            server, "SPED Fiscal",
            CCFGeradorArquivoCotepe0908::REG_PARAMETROS{.ulPonteiroFilial = branch,
                                                        .ulDataInicial = period.inicio,
                                                        .ulDataFinal = period.fim,
                                                        .ucPerfil = profile}));
    }
    // Both record 1600 generators get these same parameters, with profile A alone.
    const _REG_CF_PARAMETROS_COTEPE_0908PS cards{.ulDataInicial = period.inicio,
                                                 .ulDataFinal = period.fim,
                                                 .ulPonteiroFilial = branch,
                                                 .ucPerfil = PerfilCotepe0908::A};
    paths.push_back(Write<CCFGeradorArquivoSped1600>(server, "record 1600", cards));
    paths.push_back(Write<CCFGeradorArquivoSpedKRFiscal>(server, "record 1600 for KR", cards));
    paths.push_back(Write<CCFGeradorArquivoSEFIIPE>(
        server, "SEF II",
        REG_CF_FILTRO_SEF{.ulPonteiroFilial = branch, .ulDataInicial = period.inicio, .ulDataFinal = period.fim}));
    return paths;
}

}  // namespace sim::demo
