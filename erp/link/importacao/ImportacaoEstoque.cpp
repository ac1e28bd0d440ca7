// Stock balances: a file per branch. Nothing refers to a balance by its position.

#include <map>
#include <unordered_map>

#include "erp/link/importacao/ChaveProduto.h"
#include "erp/link/importacao/ImportacaoTabelas.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"

namespace Importacao {
namespace {

using SaldosERP = std::vector<const CCFDFDadosSaldoEstoque*>;

HRESULT AtualizaControleEstoque(uint16_t chaveFilial, CCFArqBufferCtrlEstoque& tabela, uint32_t& posicao,
                                REG_CF_CTRL_ESTOQUE& controle) {
    const auto daFilial = [&](const REG_CF_CTRL_ESTOQUE& reg) { return reg.usPonteiroTalvoFilial == chaveFilial; };
    CF_RETORNA_SE_FALHA(tabela.controles.Procura(daFilial, posicao, controle));
    if (posicao != 0)
        return S_OK;
    controle.usPonteiroTalvoFilial = chaveFilial;
    return tabela.controles.Grava(posicao, controle);
}

REG_CF_SALDO_ESTOQUE SaldoVazio(const CCFDFDadosSaldoEstoque& dados) {
    REG_CF_SALDO_ESTOQUE saldo{};
    saldo.usPonteiroTalvoFilial = dados.GetPonteiroFilial();
    saldo.ulPonteiroTalvoProduto = dados.GetPonteiroProduto();
    saldo.usPonteiroTalvoItemGrade1 = dados.GetPonteiroItemGrade1();
    saldo.usPonteiroTalvoItemGrade2 = dados.GetPonteiroItemGrade2();
    saldo.usPonteiroTalvoItemGrade3 = dados.GetPonteiroItemGrade3();
    return saldo;
}

// What local documents have reserved, and the initial quantity, are not the ERP's to change.
HRESULT AtualizaSaldoEstoqueFilial(uint32_t posicaoControle, const REG_CF_CTRL_ESTOQUE& controle,
                                   const SaldosERP& lista, CCFArqBufferSaldoEstoque& tabela) {
    const bool primeiraVez = !tabela.ExisteArquivo(posicaoControle);
    CF_RETORNA_SE_FALHA(tabela.Abrir(posicaoControle, ModoArquivo::Leitura));

    std::vector<REG_CF_SALDO_ESTOQUE> saldos;
    std::unordered_map<_REG_CF_KEY_PRODUTO_SERVICOSPS, size_t> indices;
    CF_RETORNA_SE_FALHA(tabela.saldos.Percorre([&](uint32_t, REG_CF_SALDO_ESTOQUE& saldo) {
        if (saldo.ulPonteiroFilial != controle.ulPonteiroFilial ||
            saldo.usPonteiroTalvoFilial != controle.usPonteiroTalvoFilial)
            return;
        saldo.vQuantidadeAtual = saldo.vQuantidadeDisponivel = 0;
        saldo.vQuantidadeBaixada = saldo.vQuantidadePreBaixadaTalvo = 0;
        // A file written before an item had one balance may hold two: the later is the one that the imports and the
        // movements kept up to date, and it takes the place of the first, which the sale reads.
        const auto [indice, acrescentado] = indices.try_emplace(ChaveDoItem(saldo), saldos.size());
        if (acrescentado)
            saldos.push_back(saldo);
        else
            saldos[indice->second] = saldo;
    }));

    // An item has one balance: one that the ERP delivers twice writes over the first, as over a stored one, so that
    // the next import of the same list finds the file as this one left it.
    for (const CCFDFDadosSaldoEstoque* dados : lista) {
        const REG_CF_SALDO_ESTOQUE novo = SaldoVazio(*dados);
        const auto [indice, acrescentado] = indices.try_emplace(ChaveDoItem(novo), saldos.size());
        if (acrescentado)
            saldos.push_back(novo);
        REG_CF_SALDO_ESTOQUE& saldo = saldos[indice->second];
        saldo.vQuantidadeAtual = dados->GetQuantidadeEstoque();
        saldo.vQuantidadeDisponivel = dados->GetQuantidadeDisponivel();
        saldo.vQuantidadePreBaixadaTalvo = dados->GetQuantidadePreBaixadaTalvo();
        saldo.vCustoMedio = dados->GetCustoMedio();
        if (primeiraVez)
            saldo.vQuantidadeInicial = saldo.vQuantidadeAtual;
    }
    return RefazSaldos(tabela, posicaoControle, std::move(saldos));
}

}  // namespace

HRESULT RefazSaldos(CCFArqBufferSaldoEstoque& tabela, uint32_t posicaoControle,
                    std::vector<REG_CF_SALDO_ESTOQUE> saldos) {
    CF_RETORNA_SE_FALHA(tabela.Abrir(posicaoControle, ModoArquivo::Recriacao));
    uint32_t primeiro = 0;
    CF_RETORNA_SE_FALHA(tabela.saldos.AcrescentaLista(std::move(saldos), primeiro));
    return tabela.Fechar();
}

HRESULT AtualizaSaldoEstoque(SessaoImportacao& sessao) {
    constexpr uint32_t kTodasFiliais = 0, kAgora = 0;
    CCFArray<CCFDFDadosSaldoEstoque> lista;
    CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.GetListaSaldoEstoque(kTodasFiliais, kAgora, &lista, &sessao.erro)));
    std::map<uint16_t, SaldosERP> porFilial;
    for (const CCFDFDadosSaldoEstoque& dados : lista) {
        if (dados.GetPonteiroFilial() != 0)
            porFilial[dados.GetPonteiroFilial()].push_back(&dados);
    }

    EmTransferencia<CCFArqBufferCtrlEstoque> controles(sessao.dono);
    EmTransferencia<CCFArqBufferSaldoEstoque> saldos(sessao.dono);
    CF_RETORNA_SE_FALHA(sessao.Abre(controles));
    for (const auto& [chaveFilial, daFilial] : porFilial) {
        uint32_t posicao = 0;
        REG_CF_CTRL_ESTOQUE controle{};
        CF_RETORNA_SE_FALHA(AtualizaControleEstoque(chaveFilial, controles, posicao, controle));
        CF_RETORNA_SE_FALHA(AtualizaSaldoEstoqueFilial(posicao, controle, daFilial, saldos));
    }
    return controles.Fechar();
}

}  // namespace Importacao
