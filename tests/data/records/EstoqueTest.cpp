#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/estoque/CFDadosInventario.h"
#include "data/records/estoque/CFDadosKeyLoteEstoque.h"
#include "data/records/estoque/CFDadosLoteEstoque.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Estoque, DataObjectTest, CCFDadosSaldoEstoque, CCFDadosMovimentacaoEstoque, CCFDadosCtrlEstoque,
             CCFDadosAtualizaCtrlEstoque, CCFDadosSaldoLoteEstoque, CCFDadosKeyLoteEstoque, CCFDadosLoteEstoque,
             CCFDadosInventario);
RECORD_SUITE(Estoque, WireFormTest, _REG_CF_LISTA_SALDO_ESTOQUEPS, _REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS,
             _REG_CF_LISTA_INVENTARIOPS);
