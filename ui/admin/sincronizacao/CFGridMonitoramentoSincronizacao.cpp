#include "ui/admin/sincronizacao/CFGridMonitoramentoSincronizacao.h"

#include "data/records/mestre/CFDadosMonitoramentoSincronizacao.h"

namespace {

using enum AlinhamentoColuna;
using Linha = CCFLinhaMonitoramento;
using M = CCFDadosMonitoramentoSincronizacao;

struct Grupo {
    const char* tabela;
    uint32_t (M::*data)() const;
    uint32_t (M::*hora)() const;
};

// The rows, in their order. The central base's synchronisation is shown below the grid.
constexpr Grupo kGrupos[] = {
    {"Clientes", &M::GetDataAtualizacaoCliente, &M::GetHoraAtualizacaoCliente},
    {"Vendedores", &M::GetDataAtualizacaoVendedor, &M::GetHoraAtualizacaoVendedor},
    {"Formas de Pagamento", &M::GetDataAtualizacaoFormaPagto, &M::GetHoraAtualizacaoFormaPagto},
    {"Condições de Pagamento", &M::GetDataAtualizacaoCondicaoPagto, &M::GetHoraAtualizacaoCondicaoPagto},
    {"Tabelas de Preço", &M::GetDataAtualizacaoTabPrecos, &M::GetHoraAtualizacaoTabPrecos},
    {"Produtos e Serviços", &M::GetDataAtualizacaoProdServ, &M::GetHoraAtualizacaoProdServ},
    {"ECFs", &M::GetDataAtualizacaoECF, &M::GetHoraAtualizacaoECF},
    {"Estoque", &M::GetDataAtualizacaoEstoque, &M::GetHoraAtualizacaoEstoque},
    {"Arquivos de Controle", &M::GetDataAtualizacaoControle, &M::GetHoraAtualizacaoControle},
};

}  // namespace

// clang-format off
// A group never brought shows the zero date and time, as a date that tells so.
CCFGridMonitoramentoSincronizacao::CCFGridMonitoramentoSincronizacao() : CCFGridLista("GridMonitoramentoSincronizacao", {
    {{"Cadastro", 250}, [](const Linha& linha) { return linha.tabela; }},
    {{"Data", 80, Centro, TipoColuna::Data}, [](const Linha& linha) { return linha.data.GetData("/"); }},
    {{"Hora", 80, Centro, TipoColuna::Data}, [](const Linha& linha) { return linha.data.GetHora(":"); }},
}) {
    // clang-format on
    SetListaRegistros(&m_linhas);
}

void CCFGridMonitoramentoSincronizacao::SetDados(const CCFDadosMonitoramentoSincronizacao* dados) {
    m_linhas.RemoveAll();
    if (dados) {
        for (const Grupo& grupo : kGrupos)
            m_linhas.Adiciona({grupo.tabela, CCFDataEx((dados->*grupo.data)(), (dados->*grupo.hora)())});
    }
    ResetGrid(true);
    OnCarregarArray();
}
