#include "base/Trace.h"
#include "data/access/CFBufferDados.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsOperacao.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/services/mestre/Carimbos.h"
#include "data/services/mestre/ServidorMestre.h"

namespace {

using Reg = REG_CF_MONITORAMENTO_SINCRONIZACAO;
using namespace FlagCadastro;

constexpr Carimbo<Reg> kAtualizacoes[] = {
    {Filiais | Usuarios | Mensagens, &Reg::ulDataAtualizacaoControle, &Reg::ulHoraAtualizacaoControle},
    {Clientes, &Reg::ulDataAtualizacaoCliente, &Reg::ulHoraAtualizacaoCliente},
    {Vendedores, &Reg::ulDataAtualizacaoVendedor, &Reg::ulHoraAtualizacaoVendedor},
    {FormasPagamento, &Reg::ulDataAtualizacaoFormaPagto, &Reg::ulHoraAtualizacaoFormaPagto},
    {CondicoesPagamento, &Reg::ulDataAtualizacaoCondicaoPagto, &Reg::ulHoraAtualizacaoCondicaoPagto},
    {TabelasPreco, &Reg::ulDataAtualizacaoTabPrecos, &Reg::ulHoraAtualizacaoTabPrecos},
    {UnidadesMedida | ProdutosServicos, &Reg::ulDataAtualizacaoProdServ, &Reg::ulHoraAtualizacaoProdServ},
    {EstoqueProdutos, &Reg::ulDataAtualizacaoEstoque, &Reg::ulHoraAtualizacaoEstoque},
    {EmissoresECF, &Reg::ulDataAtualizacaoECF, &Reg::ulHoraAtualizacaoECF},
    {BaseCentral, &Reg::ulDataAtualizacaoBaseCentral, &Reg::ulHoraAtualizacaoBaseCentral},
};

// The trace shows support the step at which a terminal's report stopped.
HRESULT Passo(std::string_view nome, const std::function<HRESULT()>& passo) {
    GravaTrace("%s", nome);
    const HRESULT hr = passo();
    GravaTrace("Retorno: %d", hr);
    return hr;
}

// Position 0 and a new record when the printer has none.
HRESULT ProcuraEmissor(CCFArqRegistros<Reg>& arquivo, uint32_t emissor, uint32_t& posicao, Reg& reg) {
    GravaTrace("Ponteiro ECF: %d", emissor);
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(arquivo.Conta(quantidade));
    GravaTrace("Número de registros: %d", quantidade);
    for (posicao = 1; posicao <= quantidade; ++posicao) {
        CF_RETORNA_SE_FALHA(Passo(Formata("Lê registro %d", posicao), [&] { return arquivo.Le(posicao, reg); }));
        GravaTrace("Ponteiro ECF registro: %d", reg.ulPonteiroECF);
        if (reg.ulPonteiroECF == emissor)
            return S_OK;
    }
    GravaTrace("Criar novo registro");
    posicao = 0;
    reg = {.ulPonteiroECF = emissor};
    return S_OK;
}

}  // namespace

HRESULT CServidorMestre::AtualizaDataSincronizacao(const _REG_CF_INFO_SINCRONIZACAOPS& informacao) {
    GravaTrace("--- Início atualiza data sincronização ---");
    if (const HRESULT hr = VerificaNoServidor(); Failed(hr)) {
        GravaTrace(EstaInicializado() ? "Chamada de método proibida" : "Servidor não inicializado");
        return hr;
    }
    CCFArqBufferSincronizacao tabela;
    CF_RETORNA_SE_FALHA(
        Passo("Inicializa arquivo sincronização", [&] { return tabela.Inicializa(GetDadosInicializa()); }));
    CF_RETORNA_SE_FALHA(Passo("Marca arquivo sincronização", [&] {
        return Marca(tabela, CF_MARCA_MESTRE, "CServidorMestre::AtualizaDataSincronizacao");
    }));
    CF_RETORNA_SE_FALHA(Passo("Abre arquivo sincronização", [&] { return tabela.Abrir(ModoArquivo::Gravacao); }));
    CCFDadosEmissorECF emissor;
    CF_RETORNA_SE_FALHA(Passo("Lê emissor ECF", [&] {
        CF_RETORNA_SE_FALHA(GetConexoes()->LeEmissorECFFromSerial(VeCampo(informacao.szNumeroSerial), &emissor,
                                                                  LeituraCadastro::Cabecalho));
        // An unknown serial number reads as a blank printer, which must not get a line in the monitor.
        return emissor.GetPonteiroECF() != 0 ? S_OK : E_INVALIDARG;
    }));

    uint32_t posicao = 0;
    Reg reg;
    CF_RETORNA_SE_FALHA(ProcuraEmissor(tabela.sincronizacoes, emissor.GetPonteiroECF(), posicao, reg));
    GravaTrace("Atualiza conforme flag: %d", informacao.ulFlagsAtualizacao);
    Carimba(reg, kAtualizacoes, informacao.ulFlagsAtualizacao, CCFDataEx::Agora());
    if (informacao.ulDataUltimoMovimento != 0)
        reg.ulDataUltimoMovimento = informacao.ulDataUltimoMovimento;
    CF_RETORNA_SE_FALHA(Passo("Grava registro", [&] { return tabela.sincronizacoes.Grava(posicao, reg); }));
    GravaTrace("--- Fim atualiza data sincronização ---");
    return tabela.Conclui();
}

HRESULT CServidorMestre::BuscaMonitoramentoSincronizacao(const _REG_CF_FILTRO_MONITORAMENTO_SINCRONIZACAOPS& filtro,
                                                         _REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS* lista) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArqBufferSincronizacao tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    std::vector<_REG_CF_MONITORAMENTO_SINCRONIZACAOPS> linhas;
    CF_RETORNA_SE_FALHA(tabela.sincronizacoes.Percorre([&](uint32_t, const Reg& reg) {
        if (filtro.ulPonteiroECF != 0 && filtro.ulPonteiroECF != reg.ulPonteiroECF)
            return S_OK;
        CCFDadosEmissorECF emissor;
        if (filtro.ulPonteiroFilial != 0)
            CF_RETORNA_SE_FALHA(GetConexoes()->LeEmissorECF(reg.ulPonteiroECF, &emissor, LeituraCadastro::Cabecalho));
        if (emissor.GetPonteiroFilial() == filtro.ulPonteiroFilial)
            RegToPs(reg, &linhas.emplace_back());
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS::pLista, linhas);
    return S_OK;
}
