#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "data/files/Tabelas.h"
#include "data/records/CFArray.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/services/talvo/MapaChavesProduto.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"

// What a branch's balances start again from.
struct SaldosIniciais {
    CCFArray<CCFDFDadosSaldoEstoque> saldosTalvo;
    std::unordered_map<uint32_t, CURRENCY> preBaixas;  // held by pending pre-sales, by key position
};

ChaveProdutoTalvo GetChaveProduto(const CCFDFDadosSaldoEstoque& saldo);

// The stock files: a control record per branch, and a balance file per control record. The ERP is the master of the
// stock; between two daily refreshes the shop counts what it sells and reserves. Writers hold the lock of the
// ERP-connection tables, and have synced when they succeed. Outputs arrive zeroed.
class CEstoqueFiliais {
public:
    using BuscaSaldosIniciais = std::function<HRESULT(const REG_CF_CTRL_ESTOQUE&, SaldosIniciais*)>;

    CEstoqueFiliais(const CZQInicializador& dono, bool local) : m_dono(dono), m_local(local) {}

    HRESULT LeControle(uint32_t filial, _REG_CF_CTRL_ESTOQUEPS* controle);
    HRESULT BuscaSaldos(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro, _REG_CF_LISTA_SALDO_ESTOQUEPS* lista);

    // One invalid movement refuses them all. A balance may become negative.
    HRESULT Movimenta(std::span<const _REG_CF_MOVIMENTACAO_ESTOQUEPS> movimentos, uint32_t filial);
    // Does nothing when the branch was refreshed on that date or later. Otherwise calls `busca`, under the lock. The
    // date is recorded last, so a refresh that fails is repeated. The copies of the stock that the terminals download
    // are the caller's to make, once the call's operation has ended (CServidor::PublicaEstoqueAposOperacao).
    HRESULT Atualiza(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& atualizacao, const BuscaSaldosIniciais& busca);
    // Keeps, and gives back, the first Z reduction of the latest day.
    HRESULT RegistraReducaoZ(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& reducao, _REG_CF_ATUALIZA_CTRL_ESTOQUEPS* primeira);
    // Only a later month replaces the recorded one, unless that is to be ignored.
    HRESULT RegistraEnvioFisco(uint32_t filial, uint32_t mesAno, bool ignorarAnterior);

private:
    // Position 0: not in the file yet.
    struct Controle {
        uint32_t posicao = 0;
        REG_CF_CTRL_ESTOQUE reg{};
    };

    HRESULT LeRegCtrlEstoque(CCFArqBufferCtrlEstoque& tabela, uint32_t filial, Controle& controle);
    HRESULT AbreParaGravar(CCFArqBufferCtrlEstoque& tabela, std::string_view origem, uint32_t filial,
                           Controle& controle);
    HRESULT GravaControle(CCFArqBufferCtrlEstoque& tabela, Controle& controle);
    HRESULT CompletaSaldos(const Controle& controle);
    HRESULT LeFilialTalvo(uint32_t filial, uint16_t& filialTalvo);
    HRESULT GravaMovimentos(CCFArqRegistros<REG_CF_SALDO_ESTOQUE>& arquivo,
                            std::span<const _REG_CF_MOVIMENTACAO_ESTOQUEPS> movimentos, uint32_t filial);
    HRESULT NovoSaldo(uint32_t filial, uint32_t ponteiroChave, REG_CF_SALDO_ESTOQUE& saldo);

    HRESULT AbreParaAtualizar(CCFArqBufferCtrlEstoque& tabela, ModoArquivo modo, uint32_t filial, Controle& controle);
    HRESULT PreparaControle(CCFArqBufferCtrlEstoque& tabela, Controle& controle);
    HRESULT AtualizaSaldoInicial(const Controle& controle, const BuscaSaldosIniciais& busca);

    const CZQInicializador& m_dono;
    bool m_local;
};
