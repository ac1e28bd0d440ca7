// The small tables, which come whole.

#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosFormaPagto.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosMensagem.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosUnidadeMedida.h"
#include "erp/records/CFDFDadosVendedor.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

// The string picks the list to serve, and the type of the list argument sets the record it is read
// into. The two must be changed together, as the compiler does not compare them.
int32_t DFCF_INTEGRACAO_GetListaVendedores_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_VENDEDOR_V08>* list,
                                               REG_DFCF_ERRO* error) {
    // __func__ is taken here because inside a shared helper it would give the helper's name, not
    // that of the entry point called.
    return ServeList(__func__, session, "sellers", list, error);
}

// Forms of payment and conditions of payment are separate lists with separate records; this one
// has the forms.
int32_t DFCF_INTEGRACAO_GetListaFormasPagto_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_FORMA_PAGAMENTO_V08>* list,
                                                REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "paymentForms", list, error);
}

// Takes no filter, so a caller that wants one condition has to search the list.
int32_t DFCF_INTEGRACAO_GetListaCondicaoPagto_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_CONDICAO_PAGTO_V08>* list,
                                                  REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "paymentConditions", list, error);
}

// Like its neighbours, it leaves the session, the error record and the filling of the list to
// ServeList.
int32_t DFCF_INTEGRACAO_GetListaMensagem_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_MENSAGEM_V08>* list,
                                             REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "messages", list, error);
}

int32_t DFCF_INTEGRACAO_GetListaUnidadeMedida_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_UNIDADE_MEDIDA_V08>* list,
                                                  REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "units", list, error);
}

// Serves the grids themselves. The stock balances refer to grid items through their own pointers.
int32_t DFCF_INTEGRACAO_GetListaGradeProduto_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_PRODUTO_GRADE_V08>* list,
                                                 REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "grids", list, error);
}

int32_t DFCF_INTEGRACAO_GetListaCategoria_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_CATEGORIA_V08>* list,
                                              REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "categories", list, error);
}

int32_t DFCF_INTEGRACAO_GetListaEquipamentos_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_EQUIPAMENTO_V08>* list,
                                                 REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "equipment", list, error);
}

// Brands and models share one list and one record type, so a single call brings both.
int32_t DFCF_INTEGRACAO_GetListaMarcaModelo_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_MARCA_MODELO_V08>* list,
                                                REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "brandsAndModels", list, error);
}
