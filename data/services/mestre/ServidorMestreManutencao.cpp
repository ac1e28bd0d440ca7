// The long runs over a company's files.

#include "check/CFCheckFacade.h"
#include "data/services/mestre/ServidorMestre.h"
#include "rules/fiscal/CFAtualizaInfoFiscalFacade.h"

HRESULT CServidorMestre::ExecutaCheck(const _REG_CF_FILTRO_CHECKPS& filtro, _REG_CF_LISTA_TIPO_MENSAGEMPS* mensagens) {
    CCFCheckFacade check;
    check.SetConexoes(GetConexoes());
    check.SetBaseLocal(GetBaseLocal());
    CF_RETORNA_SE_FALHA(check.Inicializa(GetDadosInicializa()));
    return check.Executa(filtro, mensagens);
}

HRESULT CServidorMestre::ExecutaAtualizaInfoFiscal(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro,
                                                   _REG_CF_LISTA_TIPO_MENSAGEMPS* mensagens) {
    CCFAtualizaInfoFiscalFacade atualizacao;
    atualizacao.SetBaseLocal(GetBaseLocal());
    CF_RETORNA_SE_FALHA(atualizacao.Inicializa(GetDadosInicializa()));
    atualizacao.SetConexoes(GetConexoes());
    return atualizacao.Executa(filtro, mensagens);
}
