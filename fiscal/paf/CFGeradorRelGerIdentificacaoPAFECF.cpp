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

struct Informacao {
    std::string_view rotulo;
    std::string (*valor)();
};

constexpr Informacao kDesenvolvedora[] = {
    {"CNPJ:", GetCNPJDesenvolvedora},         {"Razão Social:", GetRazaoSocialDesenvolvedora},
    {"Endereço:", GetEnderecoDesenvolvedora}, {"Bairro:", GetBairroDesenvolvedora},
    {"Município:", GetCidadeDesenvolvedora},  {"UF:", GetUFDesenvolvedora},
    {"CEP:", GetCEPDesenvolvedora},           {"Telefone:", GetTelefoneDesenvolvedora},
    {"Contato:", GetContatoDesenvolvedora},
};

constexpr Informacao kPrograma[] = {
    {"Nome:", GetNomeComercialPAF},
    {"Versão:", GetVersaoPAF},
    {"Executável:", GetExecutavelPrincipalPAF},
    {"MD5:", [] { return GetMD5Autenticado(GetExecutavelPrincipalPAF()); }},
    {"ER-PAF-ECF:", GetVersaoERPAFECF},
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

void AdicionarArquivos(Trechos* trechos) {
    const auto adiciona = [&](const std::string& nome) {
        trechos->push_back(CriarLinhaInfo(nome, GetMD5Autenticado(nome)));
    };
    trechos->push_back(Formata("\r\n%s", CentralizaLinha("ARQUIVO DE AUTENTICAÇÃO", '-')));
    adiciona(GetNomeArquivoIdentificacaoPAF());
    trechos->push_back(TituloSecao("ARQUIVOS AUTENTICADOS"));
    std::ranges::for_each(GetArquivosAutenticados(), adiciona);
}

}  // namespace

bool CCFGeradorRelGerIdentificacaoPAFECF::GerarRelatorio(uint32_t filial, Trechos* trechos) {
    CCFArray<CCFDadosEmissorECF> emissores;
    if (!BuscaEmissoresDaFilial(*GetConexoes(), filial, &emissores))
        return false;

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
