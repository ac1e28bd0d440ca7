/*
 * Composes the identification report from tables of labels and functions, the list of
 * authenticated files with their digests, and the printers of one branch. The printers are read
 * before the first piece is appended, and nothing after that read can make the method return
 * false. The sections then follow in a fixed order, with the printers last.
 */
#include "fiscal/paf/CFGeradorRelGerIdentificacaoPAFECF.h"

#include "base/IdentidadePAF.h"
#include "base/text/Formata.h"
#include "base/text/LinhasRelatorio.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "fiscal/paf/ArquivosAutenticados.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/TextosRelatorios.h"

namespace {

using Trechos = CCFGeradorRelGer::Trechos;

// Holds a function and not its result, so the tables can be constants while the values are
// obtained when the report is made.
struct Informacao {
    std::string_view rotulo;
    std::string (*valor)();
};

// The order of the entries is the order of the printed lines.
constexpr Informacao kDesenvolvedora[] = {
    {"CNPJ:", GetCNPJDesenvolvedora},         {"Razão Social:", GetRazaoSocialDesenvolvedora},
    {"Endereço:", GetEnderecoDesenvolvedora}, {"Bairro:", GetBairroDesenvolvedora},
    {"Município:", GetCidadeDesenvolvedora},  {"UF:", GetUFDesenvolvedora},
    {"CEP:", GetCEPDesenvolvedora},           {"Telefone:", GetTelefoneDesenvolvedora},
    {"Contato:", GetContatoDesenvolvedora},
};

// The table takes functions without arguments, so the lookup of the main executable is wrapped
// here and for its digest below.
std::string ExecutavelPrincipal() {
    return LocalizaArquivoAutenticado(GetExecutavelPrincipalPAF()).nome;
}

std::string MD5ExecutavelPrincipal() {
    return GetMD5Autenticado(LocalizaArquivoAutenticado(GetExecutavelPrincipalPAF()));
}

constexpr Informacao kPrograma[] = {
    {"Nome:", GetNomeComercialPAF},   {"Versão:", GetVersaoPAF},          {"Executável:", ExecutavelPrincipal},
    {"MD5:", MD5ExecutavelPrincipal}, {"ER-PAF-ECF:", GetVersaoERPAFECF},
};

std::string CriarLinhaInfo(std::string_view rotulo, std::string_view valor) {
    return Formata(TextoRelatorio::LinhaIdentificacao, rotulo, valor, kFimDeLinha);
}

std::string TituloSecao(std::string_view titulo) {
    return Formata(kFormatoTituloRelatorio, CentralizaLinha(titulo, '-'));
}

void AdicionarSecao(std::string_view titulo, std::span<const Informacao> informacoes, Trechos* trechos) {
    trechos->push_back(TituloSecao(titulo));
    for (const auto& [rotulo, valor] : informacoes)
        trechos->push_back(CriarLinhaInfo(rotulo, valor()));
}

// A file and its digest on one line of the tape when both fit, else the name and then the digest on the next, so
// that the 32 digits are never split.
void AdicionarArquivo(const ArquivoAutenticado& arquivo, Trechos* trechos) {
    const std::string md5 = GetMD5Autenticado(arquivo);
    constexpr size_t kColunas = kColunasRelatorio;
    constexpr size_t kLarguraMD5 = 32;
    // Without a digest the name is still listed, alone on its line.
    if (md5.empty()) {
        trechos->push_back(arquivo.nome + std::string(kFimDeLinha));
        return;
    }
    // The 1 is the blank that separates name and digest. On a tape of 48 columns a name of up to
    // 15 characters shares the line, as 15 + 1 + 32 = 48; one of 16 does not.
    if (arquivo.nome.size() + 1 + kLarguraMD5 <= kColunas) {
        std::string linha = arquivo.nome;
        // Padding the name puts the digest against the right edge. The two-line form below indents
        // by the full width less 32, so digests start in the same column in both forms.
        linha.resize(kColunas - kLarguraMD5 - 1, ' ');
        trechos->push_back(linha + " " + md5 + std::string(kFimDeLinha));
        return;
    }
    trechos->push_back(arquivo.nome + std::string(kFimDeLinha));
    trechos->push_back(std::string(kColunas - kLarguraMD5, ' ') + md5 + std::string(kFimDeLinha));
}

void AdicionarArquivos(Trechos* trechos) {
    trechos->push_back(Formata("\r\n%s", CentralizaLinha("ARQUIVO DE AUTENTICAÇÃO", '-')));
    // The identification file gets its own section ahead of the list of authenticated files.
    AdicionarArquivo(LocalizaArquivoAutenticado(GetNomeArquivoIdentificacaoPAF()), trechos);
    trechos->push_back(TituloSecao("ARQUIVOS AUTENTICADOS"));
    for (const ArquivoAutenticado& arquivo : GetArquivosAutenticados())
        AdicionarArquivo(arquivo, trechos);
}

}  // namespace

bool CCFGeradorRelGerIdentificacaoPAFECF::GerarRelatorio(uint32_t filial, Trechos* trechos) {
    CCFArray<CCFDadosEmissorECF> emissores;
    if (!BuscaEmissoresDaFilial(*GetConexoes(), filial, &emissores))
        return false;

    // The report covers no period, so both dates are passed as 0.
    AdicionaCabecalhoRelatorio(*trechos, "IDENTIFICAÇÃO DO PAF-ECF", 0, 0);
    trechos->push_back(CriarLinhaInfo("Nr. do Laudo:", GetNumeroLaudoPAF()));
    AdicionarSecao("DESENVOLVEDORA", kDesenvolvedora, trechos);
    AdicionarSecao("PAF-ECF", kPrograma, trechos);
    AdicionarArquivos(trechos);
    trechos->push_back(TituloSecao("ECF HABILITADOS"));
    for (const CCFDadosEmissorECF& emissor : emissores)
        trechos->push_back(CriarLinhaInfo(emissor.GetModelo(), emissor.GetNumeroSerial()));
    return true;
}
