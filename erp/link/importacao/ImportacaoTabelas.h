#pragma once

// The import of each kind of table. Each rewrites the copies of its own files in the work folder, so they can all run
// at once, and leaves every position of another table's record 0 for AtualizaPonteirosECF. A stored record keeps its
// position for ever; files of children are rebuilt.

#include <initializer_list>

#include "data/files/Tabelas.h"
#include "erp/link/ConexaoTalvo.h"

// What the import of one table works with. It belongs to one thread.
struct SessaoImportacao {
    explicit SessaoImportacao(const CZQInicializador& rotina) : dono(rotina) {}

    // The result of a call of `erp` that was given `erro`.
    HRESULT Resultado(bool atendida) const { return atendida ? S_OK : erro.GetHr(); }
    // The same for a call made on the table's own thread, which then learns from the thread's waiter whether the work
    // is to stop (Msg::TrabalhoCancelado): a stopped import writes nothing more in the work folder, which its caller
    // empties.
    HRESULT Recebido(bool atendida) const;

    // Opens a table to write, after deleting those of its files that are to be rebuilt.
    HRESULT Abre(CCFArqBufferFixo& tabela, std::initializer_list<DescricaoArquivo> refeitos = {}) const;

    const CZQInicializador& dono;
    CConexaoTalvo erp;
    CCFDadosErro erro;
};

// The work folder's copy of a table.
template <class Tabela>
struct EmTransferencia : Tabela {
    explicit EmTransferencia(const CZQInicializador& dono) : Tabela(dono, false, true) {}
};

namespace Importacao {

HRESULT AtualizaEmpresa(SessaoImportacao& sessao);
HRESULT AtualizaFiliais(SessaoImportacao& sessao);
HRESULT AtualizaUsuarios(SessaoImportacao& sessao);
HRESULT AtualizaClientes(SessaoImportacao& sessao);
HRESULT AtualizaVendedores(SessaoImportacao& sessao);
HRESULT AtualizaFormasPagto(SessaoImportacao& sessao);
HRESULT AtualizaCondicaoPagto(SessaoImportacao& sessao);
HRESULT AtualizaMensagem(SessaoImportacao& sessao);
HRESULT AtualizaTabelaPreco(SessaoImportacao& sessao);
HRESULT AtualizaUnidadeMedida(SessaoImportacao& sessao);
HRESULT AtualizaProdutoServico(SessaoImportacao& sessao);
HRESULT AtualizaSaldoEstoque(SessaoImportacao& sessao);
HRESULT AtualizaEmissorECF(SessaoImportacao& sessao);
HRESULT AtualizaEquipamento(SessaoImportacao& sessao);
HRESULT AtualizaMarcaModelo(SessaoImportacao& sessao);
HRESULT AtualizaCategoria(SessaoImportacao& sessao);
HRESULT AtualizaConfiguracoes(SessaoImportacao& sessao);

// Makes the work folder's file of a stock control record hold these balances and no others.
HRESULT RefazSaldos(CCFArqBufferSaldoEstoque& tabela, uint32_t posicaoControle,
                    std::vector<REG_CF_SALDO_ESTOQUE> saldos);

}  // namespace Importacao
