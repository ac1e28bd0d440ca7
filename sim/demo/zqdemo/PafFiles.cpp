/*
 * Produces the fiscal files by driving one generator for each file and returning the name it
 * reports. The files built from server data share the Write template, which connects, initialises
 * and runs the generator; the identification file needs no server and is made directly. A
 * generator that reports failure becomes a std::runtime_error naming the file and the cause.
 */
#include "sim/demo/zqdemo/PafFiles.h"

#include "base/text/Formata.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/paf/CFGeradorArquivoDAVsEmitidos.h"
#include "fiscal/paf/CFGeradorArquivoIdentificacao.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"
#include "sim/demo/Shop.h"
#include "sim/demo/zqdemo/Installation.h"

namespace sim::demo {
namespace {

// The connection is set before Inicializa, which runs under the supervisor's identity. Arguments
// go by value to GerarArquivo, so structures are passed as pointers and must outlive the call.
template <class Generator>
std::string Write(CCFBufferDados& server, std::string_view what, auto... arguments) {
    Generator generator;
    generator.SetConexoes(&server);
    Check(server, generator.Inicializa(IdentityOf(kSupervisor)), "Inicializa");
    // GerarArquivo gives only a bool, so the cause is taken from the server's last error, with
    // S_OK standing in for the result code.
    if (!generator.GerarArquivo(arguments...))
        throw std::runtime_error(Formata("the %s file %s was not written: %s", what, generator.GetNomeArquivo(),
                                         Why(S_OK, *server.GetUltimoErro())));
    return generator.GetNomeArquivo();
}

}  // namespace

// With no server involved, the cause of a failure comes from the generator itself and may be
// empty.
std::string WriteIdentificationFile() {
    CCFGeradorArquivoIdentificacao generator;
    if (!generator.GerarArquivo())
        throw std::runtime_error(Formata("the identification file %s was not written: %s", generator.GetNomeArquivo(),
                                         generator.GetFalha().empty() ? "no cause was given" : generator.GetFalha()));
    return generator.GetNomeArquivo();
}

std::string WriteRegistersFile(CCFBufferDados& server, const CCFDadosEmissorECF& printer, Periodo period) {
    REG_CF_PARAMETROS_REGISTROS_PAF parameters{.ulPonteiroECF = printer.GetPonteiroECF(),
                                               .ulDataInicial = period.inicio,
                                               .ulDataFinal = period.fim,
                                               .cGerarProdutosEstoque = 1};
    return Write<CCFGeradorArquivoRegistrosPAF>(server, "registers", &parameters);
}

// The DAVs are selected by the printer's branch and their recording date, and read in full before
// the generator starts. An empty list is still handed over.
std::string WriteDavsFile(CCFBufferDados& server, const CCFDadosEmissorECF& printer, Periodo period) {
    const _REG_CF_FILTRO_PVDAVPS filter{.ulDataInicialGravacao = period.inicio,
                                        .ulDataFinalGravacao = period.fim,
                                        .ulPonteiroFilial = printer.GetPonteiroFilial(),
                                        .cTipoPVDAV = TipoPVDAV::DAV};
    CCFArray<CCFDadosPVDAV> davs;
    Check(server, server.BuscaPVDAV(filter, &davs, LeituraPVDAV::Completa), "BuscaPVDAV");
    return Write<CCFGeradorArquivoDAVsEmitidos>(server, "DAVs", &printer, &davs, period.inicio, period.fim);
}

std::vector<std::string> WriteIdentifiedSalesFiles(CCFBufferDados& server, uint32_t branch, Periodo period) {
    std::vector<std::string> paths;
    // From 20240101 to 20240331 this gives January, February and March, and stops when the date
    // reaches 20240401.
    for (CCFDataEx month(period.inicio); month.GetData() <= period.fim; month.SomaMeses(1)) {
        // Dropping the day turns 20240301 into 202403, the year and month that the generator is
        // given.
        const CCFDataEx yearAndMonth(month.GetData() / 100);
        paths.push_back(
            Write<CCFGeradorArquivoVendasIdentificadas>(server, "identified sales", branch, "", yearAndMonth));
    }
    return paths;
}

std::string WriteLfpdFile(CCFBufferDados& server, uint32_t branch, Periodo period) {
    return Write<CCFGeradorArquivoCotepe3505>(server, "LFPD", branch, period.inicio, period.fim);
}

}  // namespace sim::demo
