/*
 * Declares the functions, record names and versions through which the ERP is called. A caller
 * checks the versions, opens a session with DFCF_INTEGRACAO_Inicializa, passes its address to the
 * other calls and ends with the Finaliza functions. As the library is bound at run time, neither
 * compiler nor linker can compare these signatures with it; a wrong parameter can damage memory
 * without any build error. Change a declaration only together with the library's interface.
 */
#pragma once

// The C interface of PXERPLINK, the ERP's integration library. The library is loaded at run time, so the system uses
// these declarations only for their types.
//
// A function returns non-zero for success. It takes the address of the caller's session first and the place for its
// complaint last. Whatever it returns through a pointer it makes with new[], and the caller frees, even after a
// failure.

#include "erp/records/RegistrosLigacao.h"

// Names are enough here, because the functions take pointers. Code that reads or fills one of
// these records must include its definition. The suffix belongs to the record and may differ from
// the function's: DFCF_INTEGRACAO_GetListaLoteEstoque_V10 fills REG_DFCF_LOTE_ES_V08.
struct REG_DFCF_CATEGORIA_V08;
struct REG_DFCF_CERTIFICADO_V09;
struct REG_DFCF_CLIENTE_V08;
struct REG_DFCF_CONDICAO_PAGTO_V08;
struct REG_DFCF_CONFIGURACOES_V08;
struct REG_DFCF_CONVENIO_5795_V09;
struct REG_DFCF_COTEPE_0908_V09;
struct REG_DFCF_DADOS_ATO_COTEPE_V08;
struct REG_DFCF_EMISSOR_ECF_V08;
struct REG_DFCF_EMPRESA_V08;
struct REG_DFCF_EQUIPAMENTO_V08;
struct REG_DFCF_FILIAL_V08;
struct REG_DFCF_FILTRO_TABELA_PRECO_V08;
struct REG_DFCF_FORMA_PAGAMENTO_V08;
struct REG_DFCF_FT_NOTA_FISCAL_V10;
struct REG_DFCF_IMPRESSAO_DAV_V09;
struct REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08;
struct REG_DFCF_INICIALIZACAO_IN_V08;
struct REG_DFCF_INICIALIZACAO_OUT_V09;
struct REG_DFCF_INTEGRACAO_LISTA_ERRO;
struct REG_DFCF_KEY_LOTE_ES_V08;
struct REG_DFCF_LIMITE_CREDITO_V08;
struct REG_DFCF_LISTA_MAPA_RESUMO_V09;
struct REG_DFCF_LOTE_ES_V08;
struct REG_DFCF_MARCA_MODELO_V08;
struct REG_DFCF_MENSAGEM_V08;
struct REG_DFCF_NATUREZA_OPERACAO_V08;
struct REG_DFCF_POSICAO_FINANCEIRA_V09;
struct REG_DFCF_PRODUTO_GRADE_V08;
struct REG_DFCF_PRODUTO_SERVICO_V09;
struct REG_DFCF_REL_ADICIONA_DETALHE;
struct REG_DFCF_REL_CONFIG_GERADOR;
struct REG_DFCF_REL_INICIALIZACAO;
struct REG_DFCF_REL_INICIALIZA_GERADOR;
struct REG_DFCF_SALDO_ESTOQUE_V10;
struct REG_DFCF_TABELA_PRECO_V08;
struct REG_DFCF_UNIDADE_MEDIDA_V08;
struct REG_DFCF_USUARIO_V08;
struct REG_DFCF_VENDEDOR_V08;
struct REG_DF_CUPOM_V09;
struct REG_DF_LISTA_CUPOM_V09;
struct REG_DF_PVDAV_V08;
struct REG_DF_ORIGEM_INTEGRACAO;

// The library's own; null until it opens the session.
using SessaoERP = void*;

// The versions that this system was written for.
inline constexpr int32_t kVersaoTalvo = 98;
inline constexpr int32_t kVersaoPXERPLINK = 9;

extern "C" {

// These three take neither a session nor a place for a complaint, so they do not depend on an open
// session. They answer by the return value, the third also through versao.
int32_t DFCF_INTEGRACAO_VerificaVersaoTalvo(int32_t versao);
int32_t DFCF_INTEGRACAO_VerificaVersao(int32_t versao);
int32_t DFCF_INTEGRACAO_GetVersaoDll(uint16_t* versao);
// Takes the address of the session because the library stores its own pointer there. There is no
// REG_DFCF_ERRO, so a failure is known by the return value alone.
int32_t DFCF_INTEGRACAO_Inicializa(SessaoERP*, const char* empresa, uint64_t usuario, int32_t numeroSessao);
// These two are also called for a session that was never opened.
int32_t DFCF_INTEGRACAO_Finaliza(SessaoERP*);
int32_t DFCF_RELATORIO_Finaliza(SessaoERP*);
// Must be there, and is never called.
int32_t DFCF_INTEGRACAO_Generico(SessaoERP*, REG_DFCF_ERRO*);

// The list and the REG_DFCF_ERRO should arrive zeroed, here and in the calls below. The caller
// frees what they point to even after a failure, and a function that gives up early may not have
// written them.
int32_t DFCF_INTEGRACAO_GetEmpresas_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_EMPRESA_V08>*, REG_DFCF_ERRO*);
// The user record is not const, so the caller must expect the library to write into it.
int32_t DFCF_INTEGRACAO_FazLogin_V08(SessaoERP*, REG_DFCF_USUARIO_V08*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetRazaoSocial_V09(SessaoERP*, const REG_DFCF_INICIALIZACAO_IN_V08*,
                                           REG_DFCF_INICIALIZACAO_OUT_V09*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_EncerraSessao_V08(SessaoERP*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaUsuarios_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_USUARIO_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaFiliais_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_FILIAL_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetLogoFilial_V08(SessaoERP*, uint32_t filial, REG_DFCF_LISTA<uint8_t>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaPonteirosClientes_V08(SessaoERP*, REG_DFCF_LISTA<uint32_t>*, REG_DFCF_ERRO*);
// Customers are read in two steps: the call above delivers the keys, this one the records for a
// list of keys. That lets a long table be fetched in portions.
int32_t DFCF_INTEGRACAO_LeListaClientes_V08(SessaoERP*, const REG_DFCF_LISTA<uint32_t>* chaves, uint32_t lote,
                                            REG_DFCF_LISTA<REG_DFCF_CLIENTE_V08>*, REG_DFCF_ERRO*);
// Fills a single record that the caller provides, instead of a list. Only pointers inside it fall
// under the rule for freeing.
int32_t DFCF_INTEGRACAO_GetCliente_V08(SessaoERP*, const REG_DFCF_FILTRO_CLIENTE*, REG_DFCF_CLIENTE_V08*,
                                       REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaVendedores_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_VENDEDOR_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaFormasPagto_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_FORMA_PAGAMENTO_V08>*,
                                                REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaCondicaoPagto_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_CONDICAO_PAGTO_V08>*,
                                                  REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaMensagem_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_MENSAGEM_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaTabelaPreco_V08(SessaoERP*, const REG_DFCF_FILTRO_TABELA_PRECO_V08*,
                                                REG_DFCF_LISTA<REG_DFCF_TABELA_PRECO_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaUnidadeMedida_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_UNIDADE_MEDIDA_V08>*,
                                                  REG_DFCF_ERRO*);
// The keys of products and services come from one function, with tipo to tell them apart. A list
// must go to the reader of its own kind, as the keys are bare numbers.
int32_t DFCF_INTEGRACAO_GetListaPonteirosProdutoServico_V08(SessaoERP*, REG_DFCF_LISTA<uint32_t>*, uint8_t tipo,
                                                            REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_LeListaProduto_V09(SessaoERP*, const REG_DFCF_LISTA<uint32_t>* chaves, uint32_t lote,
                                           REG_DFCF_LISTA<REG_DFCF_PRODUTO_SERVICO_V09>*, REG_DFCF_ERRO*);
// Has the same signature and record type as the reader for products. Binding one under the other's
// name would compile, so the name alone decides.
int32_t DFCF_INTEGRACAO_LeListaServico_V09(SessaoERP*, const REG_DFCF_LISTA<uint32_t>* chaves, uint32_t lote,
                                           REG_DFCF_LISTA<REG_DFCF_PRODUTO_SERVICO_V09>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaGradeProduto_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_PRODUTO_GRADE_V08>*,
                                                 REG_DFCF_ERRO*);
// filial and data are both uint32_t, so the compiler does not notice when they are swapped. The
// next function takes a filter record instead and returns the same type of balance.
int32_t DFCF_INTEGRACAO_GetListaSaldoEstoque_V10(SessaoERP*, uint32_t filial, uint32_t data,
                                                 REG_DFCF_LISTA<REG_DFCF_SALDO_ESTOQUE_V10>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaSaldoLoteEstoque_V10(SessaoERP*, const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08*,
                                                     REG_DFCF_LISTA<REG_DFCF_SALDO_ESTOQUE_V10>*, REG_DFCF_ERRO*);
// umPorChave is not a list but an array that the caller allocates, with one record for each key:
// five keys need room for five records. Its length is not passed separately, so the number of keys
// is the only bound.
int32_t DFCF_INTEGRACAO_GetListaLoteEstoque_V10(SessaoERP*, const REG_DFCF_LISTA<REG_DFCF_KEY_LOTE_ES_V08>*,
                                                REG_DFCF_LOTE_ES_V08* umPorChave, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaEmissorECF_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_EMISSOR_ECF_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GravaEmissorECF_V08(SessaoERP*, uint32_t modo, const REG_DFCF_EMISSOR_ECF_V08*, REG_DFCF_ERRO*);
// Two answers must be kept apart: the return value says whether the call worked, and existe
// receives whether the number is there.
int32_t DFCF_INTEGRACAO_ExisteNumeroCaixaECF_V08(SessaoERP*, const REG_DFCF_EMISSOR_ECF_V08*, uint32_t* existe,
                                                 REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetConfiguracoes_V08(SessaoERP*, REG_DFCF_CONFIGURACOES_V08*, REG_DFCF_ERRO*);
// The V10 record is the one whose amounts and flags ConversaoNotaFiscal.cpp reads; a field changed
// in it has to be followed there.
int32_t DFCF_INTEGRACAO_GetListaNotasFiscais_V10(SessaoERP*, const REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09*,
                                                 REG_DFCF_LISTA<REG_DFCF_FT_NOTA_FISCAL_V10>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaEquipamentos_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_EQUIPAMENTO_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaMarcaModelo_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_MARCA_MODELO_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetListaCategoria_V08(SessaoERP*, REG_DFCF_LISTA<REG_DFCF_CATEGORIA_V08>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetDadosAtoCotepe_V08(SessaoERP*, uint32_t filial, REG_DFCF_DADOS_ATO_COTEPE_V08*,
                                              REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetCertificadoFilial_V09(SessaoERP*, uint32_t filial, REG_DFCF_CERTIFICADO_V09*,
                                                 REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetNaturezaOperacao_V08(SessaoERP*, const REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08*,
                                                REG_DFCF_NATUREZA_OPERACAO_V08*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetPosicaoFinanceira_V09(SessaoERP*, const REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09*,
                                                 REG_DFCF_POSICAO_FINANCEIRA_V09*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GetLimiteCredito_V08(SessaoERP*, const REG_DFCF_FILTRO_LIMITE_CREDITO_V08*,
                                             REG_DFCF_LIMITE_CREDITO_V08*, REG_DFCF_ERRO*);

int32_t DFCF_INTEGRACAO_ImprimeNFCe_V09(SessaoERP*, uint32_t notaFiscal, REG_DFCF_ERRO*);
// arquivo is not const and has no length beside it. The caller provides the buffer, and the room
// that the library needs does not show in the signature.
int32_t DFCF_INTEGRACAO_ImprimeDAV_V09(SessaoERP*, const REG_DFCF_IMPRESSAO_DAV_V09*, char* arquivo, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_ImprimeMapaResumo_V08(SessaoERP*, const REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08*, char* arquivo,
                                              REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GeraNotaFiscal_V09(SessaoERP*, const REG_DF_ORIGEM_INTEGRACAO*, const REG_DF_CUPOM_V09*,
                                           REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GeraNFCe_V09(SessaoERP*, const REG_DF_ORIGEM_INTEGRACAO*, const REG_DF_CUPOM_V09*,
                                     REG_DFCF_ERRO*);
// The generated file comes back in memory, as a list of char that the caller frees, and not as a
// path.
int32_t DFCF_INTEGRACAO_GeraArquivoConvenio5795_V09(SessaoERP*, const REG_DFCF_LISTA_MAPA_RESUMO_V09*,
                                                    const REG_DF_LISTA_CUPOM_V09*, const REG_DFCF_CONVENIO_5795_V09*,
                                                    REG_DFCF_LISTA<char>*, REG_DFCF_ERRO*);
int32_t DFCF_INTEGRACAO_GeraArquivoCotepe0908_V09(SessaoERP*, const REG_DFCF_LISTA_MAPA_RESUMO_V09*,
                                                  const REG_DFCF_COTEPE_0908_V09*, REG_DFCF_LISTA<char>*,
                                                  REG_DFCF_ERRO*);

// These complain with a list, which they may also fill when they succeed.
int32_t DFCF_INTEGRACAO_IntegraPVDAV_V08(SessaoERP*, const REG_DF_PVDAV_V08*, REG_DFCF_INTEGRACAO_LISTA_ERRO*);
// Takes a list, unlike the call above with its single REG_DF_PVDAV_V08. Since the complaints may
// be filled on success too, read and free them whatever the return value.
int32_t DFCF_INTEGRACAO_IntegraMapaResumo_V09(SessaoERP*, const REG_DFCF_LISTA_MAPA_RESUMO_V09*,
                                              REG_DFCF_INTEGRACAO_LISTA_ERRO*);
int32_t DFCF_INTEGRACAO_IntegraCupomFiscal_V09(SessaoERP*, const REG_DF_LISTA_CUPOM_V09*,
                                               REG_DFCF_INTEGRACAO_LISTA_ERRO*);

// The record is not const, here and in DFCF_RELATORIO_Config_Gerador_V08, so the library can
// change it; do not pass a shared constant or rely on the old contents afterwards.
int32_t DFCF_RELATORIO_InicializaRelatorio_V08(SessaoERP*, REG_DFCF_REL_INICIALIZACAO*, REG_DFCF_ERRO*);
int32_t DFCF_RELATORIO_Inicializa_Gerador_V08(SessaoERP*, const REG_DFCF_REL_INICIALIZA_GERADOR*, REG_DFCF_ERRO*);
int32_t DFCF_RELATORIO_Config_Gerador_V08(SessaoERP*, REG_DFCF_REL_CONFIG_GERADOR*, REG_DFCF_ERRO*);
// Answers for one position at a time: indice goes in by value, and the field comes back through
// campo.
int32_t DFCF_RELATORIO_CampoEscolhido_Gerador_V08(SessaoERP*, uint16_t indice, uint16_t* campo, REG_DFCF_ERRO*);
int32_t DFCF_RELATORIO_ExecutaComando_Gerador_V08(SessaoERP*, uint32_t comando, REG_DFCF_ERRO*);
int32_t DFCF_RELATORIO_AdicionaString_Gerador_V08(SessaoERP*, const REG_DFCF_REL_TEXTO*, REG_DFCF_ERRO*);
int32_t DFCF_RELATORIO_AdicionaDetalhe_Gerador_V08(SessaoERP*, const REG_DFCF_REL_ADICIONA_DETALHE*, REG_DFCF_ERRO*);

}  // extern "C"
