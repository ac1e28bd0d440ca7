/*
 * Builds the LFPD text of one branch and period and writes it to disk. GerarArquivo first loads
 * the branch and its documents into an Escrituracao and a Documentos, then joins the blocks in the
 * order 0, A, B, C, D, E, H, 8, and writes the result once all the reads have succeeded. The
 * builders of blocks A and C move the lines out of Documentos, so each can run only once per load.
 */
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"

#include "base/settings/Paths.h"
#include "fiscal/books/Contagem.h"
#include "fiscal/books/lfpd/Escrituracao.h"

using namespace Lfpd;

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kA001 = Delimitado("A001", {{"IND_MOV", NumeroLivre}, {"COD_MUN", NumeroLivre}});
constexpr auto kB001 = Delimitado("B001", {{"IND_MOV", NumeroLivre}, {"COD_MUN", Numero, 7}});
constexpr auto kH020 = Delimitado("H020", {{"DT_INV", DataDMA}, {"VL_INV", TextoLivre, 0, Opcional}});
constexpr auto k8001 = Delimitado("8001", {{"IND_MOV", NumeroLivre}, {"UF", Texto, 2}});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace {

// IND_MOV runs the other way from a yes/no flag: 1 says that the block has no data.
constexpr int kSemDados = 1;
constexpr std::string_view kNomeArquivo = "AtoCotepe3505.txt";
// The books of the Distrito Federal, the one state that takes this file.
constexpr std::string_view kEstadoDestino = "DF";

// A block that this shop never has lines for: only its opening and closing records.
CCFLinhas BlocoVazio(char nome) {
    CCFLinhas bloco;
    AbreBloco(nome, bloco);
    EncerraBloco(nome, bloco);
    return bloco;
}

CCFLinhas MontarBloco_A(const Escrituracao& livro, Documentos& documentos) {
    CCFLinhas bloco;
    bloco.Anexa(std::move(documentos.notasServico));
    bloco.Anexa(std::move(documentos.cuponsServico));
    bloco.Anexa(std::move(documentos.ecfServico));
    // The movement indicator is worked out from the documents alone, before A001 is put ahead of
    // them; with A001 already in, the block could no longer look empty.
    bloco.AdicionaNoInicio<Leiaute::kA001>("IND_MOV"_c = IndicadorMovimento(bloco),
                                           "COD_MUN"_c = livro.filial.GetCodigoMunicipioIBGE());
    EncerraBloco('A', bloco);
    return bloco;
}

// Declared without movement, whatever the branch has.
CCFLinhas MontarBloco_B(const Escrituracao& livro) {
    CCFLinhas bloco;
    bloco.Adiciona<Leiaute::kB001>("IND_MOV"_c = kSemDados, "COD_MUN"_c = livro.filial.GetCodigoMunicipioIBGE());
    EncerraBloco('B', bloco);
    return bloco;
}

CCFLinhas MontarBloco_C(Documentos& documentos) {
    CCFLinhas bloco;
    bloco.Anexa(std::move(documentos.notasProduto));
    bloco.Anexa(std::move(documentos.cuponsProduto));
    bloco.Anexa(std::move(documentos.ecfProduto));
    // Opened after its records are in, although the opening record is the first of the block.
    AbreBloco('C', bloco);
    EncerraBloco('C', bloco);
    return bloco;
}

// The inventory is declared as taken on the last day, without a value.
CCFLinhas MontarBloco_H(const Escrituracao& livro) {
    CCFLinhas bloco;
    // VL_INV is left out, which the layout permits because the field is Opcional.
    bloco.Adiciona<Leiaute::kH020>("DT_INV"_c = livro.dataFinal);
    bloco.AdicionaProntaNoInicio("H001", "|H001|1|");
    EncerraBloco('H', bloco);
    return bloco;
}

CCFLinhas MontarBloco_8() {
    CCFLinhas bloco;
    bloco.Adiciona<Leiaute::k8001>("IND_MOV"_c = kSemDados, "UF"_c = kEstadoDestino);
    EncerraBloco('8', bloco);
    return bloco;
}

}  // namespace

bool CCFGeradorArquivoCotepe3505::GerarArquivo(uint32_t ponteiroFilial, uint32_t dataInicial, uint32_t dataFinal) {
    Escrituracao livro(*GetConexoes(), ponteiroFilial, dataInicial, dataFinal);
    Documentos documentos;
    // The branch is read first because the later steps depend on it. The chain stops at the first
    // failure, before a line of the file is put together, and the order of the loaders is also the
    // order in which natures get listed for block 0.
    if (!livro.CarregarDadosEmpresa() || !MontarRegistro_A020(livro, documentos.notasServico) ||
        !MontarRegistro_C020(livro, documentos.notasProduto) || !MontarCupons(livro, documentos))
        return false;

    CCFLinhas arquivo;
    CCFLinhas bloco0;
    MontarBloco_0(livro, bloco0);
    EncerraBloco('0', bloco0);
    arquivo.Anexa(std::move(bloco0));
    arquivo.Anexa(MontarBloco_A(livro, documentos));
    arquivo.Anexa(MontarBloco_B(livro));
    arquivo.Anexa(MontarBloco_C(documentos));
    arquivo.Anexa(BlocoVazio('D'));
    arquivo.Anexa(BlocoVazio('E'));
    arquivo.Anexa(MontarBloco_H(livro));
    arquivo.Anexa(MontarBloco_8());
    // Called last, when the blocks are all in place.
    EncerraArquivo(arquivo, Registro9990::Omitido);
    return GravaArquivo(arquivo, Assinatura::Nenhuma);
}

std::string CCFGeradorArquivoCotepe3505::GetNomeArquivo() {
    return ConcatenaPath(GetDiretorioDestino(), kNomeArquivo);
}
