/*
 * Builds the SPED Fiscal file as lines in memory and writes it only after every part has loaded.
 * GerarArquivo passes one Escrituracao through the block loaders, so what a block gathers there,
 * such as cited records and warnings, reaches the later steps; for that reason the loading order
 * differs from the file order. GerarArquivoSpedFiscal makes a shorter file from the fiscal
 * printers' sales. Both end in GravarArquivo, which takes a fresh name for each file.
 */
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"

#include "base/IdentidadePAF.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "fiscal/books/Contagem.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"

using namespace Sped;

namespace {

// In file order. A shop has nothing to declare in D, G and K.
constexpr std::string_view kBlocos = "0CDEGHK1";

bool CarregarBlocoC(Escrituracao& livro, CCFLinhas& linhas) {
    return CarregarSubBlocoC1(livro, linhas) && CarregarSubBlocoC3(livro, linhas) && CarregarSubBlocoC4(livro, linhas);
}

}  // namespace

bool CCFGeradorArquivoCotepe0908::GerarArquivo(const REG_PARAMETROS& parametros) {
    // Cleared first and filled again only after the write, so a failed run leaves no warnings from
    // an earlier file.
    m_avisos.clear();
    Escrituracao livro(*GetConexoes(), parametros);
    if (!livro.LeEstabelecimento())
        return false;
    if (livro.atoCotepe.GetRefListaContabilista().IsEmpty())
        return FalhaCom(livro.dados, Msg::ArquivoFiscalNaoGerado);

    std::map<char, CCFLinhas> blocos;
    if (!CarregarBlocoC(livro, blocos['C']) || !CarregarBloco1(livro, blocos['1']) ||
        !CarregarBlocoH(livro, blocos['H']))
        return false;
    CarregarBlocoE(livro, blocos['E']);
    CarregarBloco0(livro, blocos['0']);

    CCFLinhas arquivo;
    for (const char nome : kBlocos) {
        // D, G and K have no entry yet. The index operator makes an empty one, so they are still
        // opened and closed.
        CCFLinhas& bloco = blocos[nome];
        AbreBloco(nome, bloco);
        // Added after the opening record because CarregarCampos0000 inserts at the head: 0000 ends
        // up before it.
        if (nome == '0')
            CarregarCampos0000(livro, bloco);
        EncerraBloco(nome, bloco);
        arquivo.Anexa(std::move(bloco));
    }
    EncerraArquivo(arquivo);
    if (!GravarArquivo(arquivo))
        return false;
    m_avisos = std::move(livro.avisos);
    return true;
}

bool CCFGeradorArquivoCotepe0908::GerarArquivoSpedFiscal(const REG_PARAMETROS& parametros) {
    Escrituracao livro(*GetConexoes(), parametros);
    CCFLinhas vendas;
    if (!livro.LeEstabelecimento() || !CarregarSubBlocoC4(livro, vendas))
        return false;

    // Units and items stand before the sales in the file but are known only once the sales are
    // loaded, hence the separate buffer for these.
    CCFLinhas arquivo;
    CarregarCampos0000(livro, arquivo);
    CarregarUnidadesEItens(livro, arquivo);
    arquivo.Anexa(std::move(vendas));
    return GravarArquivo(arquivo);
}

std::string CCFGeradorArquivoCotepe0908::GetNomeArquivo() {
    if (!m_nomeArquivo.empty())
        return m_nomeArquivo;
    const CCFDataEx agora = CCFDataEx::Agora();
    return ConcatenaPath(GetDiretorioDestino(),
                         ParteDeNome(GetNumeroLaudoPAF()) + agora.GetData("") + agora.GetHora("") + ".txt");
}

bool CCFGeradorArquivoCotepe0908::GravarArquivo(const CCFLinhas& linhas) {
    // Without this, GetNomeArquivo would return the name of the previous file.
    m_nomeArquivo.clear();
    m_nomeArquivo = GetNomeArquivo();
    return GravaArquivo(linhas, Assinatura::EAD);
}
