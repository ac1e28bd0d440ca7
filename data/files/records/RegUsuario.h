/*
 * Layouts of the user files and the helpers that fill or read their less direct fields. A user
 * record leads to its branches by first position and count, while permissions point back at the
 * user by number. Passwords pass through GravaSenha and LeSenha, since the field holds masked
 * bytes. The structs are written to disk as they stand, so a new field has to come out of reserved
 * bytes and leave every asserted offset where it is.
 */
#pragma once

// Users, the branches in which they work and their permissions.

#include <string>
#include <string_view>

#include "data/files/records/RegistroGravado.h"

// CFUSUARI.DAT. A user's record number is its ERP pointer, so the file may have all-zero gaps.
struct REG_CF_USUARIO {
    // Equals the record's own number in a user that exists, and reads 0 in a gap.
    uint32_t ulPonteiroTalvoUsuario;
    uint32_t ulPonteiroTalvoVendedor;
    uint32_t ulPonteiroVendedor;
    // Valid only together with usQuantidadeFiliais: 40 with a quantity of 3 means records 40, 41
    // and 42.
    uint32_t ulPonteiroFiliais;  // first of a run in CFUSUFIL.DAT
    uint16_t usQuantidadeFiliais;
    // Starts at byte 18, right after the 16-bit count; a char array needs no alignment, so no
    // padding comes between them.
    char szApelido[18];
    char szNome[40];
    // The seal covers these masked bytes, so a password has to be set before the record is sealed.
    char szSenha[18];  // masked: see GravaSenha and LeSenha
    uint8_t cTestarEnter;
    // Decides what a missing permission record means: a supervisor without one gets
    // TodasAsPermissoes.
    uint8_t cUsuarioSupervisor;
    // The record stays in place when this is set, because the number of every later user depends
    // on its position.
    uint8_t ucExcluido;
    // Part of the sealed bytes, so it has to be zero when the record is built.
    uint8_t cReservado[55];
    char szMD5[32];
};
// 152 bytes of data and the 32 of the seal.
static_assert(RegistroGravado<REG_CF_USUARIO, 184>);
static_assert(offsetof(REG_CF_USUARIO, szApelido) == 18);
static_assert(offsetof(REG_CF_USUARIO, ucExcluido) == 96);

// CFUSUFIL.DAT.
struct REG_CF_USUARIO_FILIAL {
    // While this is 0 the branch is known only by the ERP identifier below.
    uint32_t ulPonteiroFilial;  // 0 until the import resolves it
    uint16_t usPonteiroTalvoFilial;
    // Rounds the record up to 8 bytes explicitly; otherwise the compiler would add padding and the
    // assert would fail.
    uint8_t cReservado[2];
};
static_assert(RegistroGravado<REG_CF_USUARIO_FILIAL, 8>);
static_assert(offsetof(REG_CF_USUARIO_FILIAL, usPonteiroTalvoFilial) == 4);

// CFUSUPRM.DAT. 1 grants and 0 denies; the first record of a user is the one that counts. The gaps leave room in each
// area.
struct REG_CF_USUARIO_PERMISSAO {
    // Users are found by this field and not by position. As the first match counts, a second
    // record added for the same user has no effect.
    uint32_t ulPonteiroUsuario;
    uint8_t cPermissao_ManterPropriedadesGeral;
    uint8_t cPermissao_ManterPropriedadesFilial;
    uint8_t cPermissao_ExibirSaldoEstoque;
    uint8_t cPermissao_ExibirTotalizadores;
    uint8_t cPermissao_ImportarCadatros;
    uint8_t cPermissao_ConfigurarImpressoraFiscal;
    uint8_t cPermissao_AutorizarImpressoraFiscal;
    uint8_t cPermissao_CessarUsoImpressoraFiscal;
    uint8_t cPermissao_ProgramarECFFormaPagamento;
    uint8_t cPermissao_ProgramarECFAliquota;
    uint8_t cPermissao_ConsultarPermissaoUsuario;
    uint8_t cPermissao_ManterPermissaoUsuario;
    uint8_t cPermissao_ExibirMonitoramentoSincronizacao;
    uint8_t cPermissao_ExibirTrocaOperador;
    uint8_t cPermissao_HabilitarFilial;
    uint8_t cPermissao_ConfigurarAtalhos;
    uint8_t cPermissao_VisualizarCustoMedio;
    // Bytes 21 to 31, up to the next area at 32. A permission added here takes bytes from the
    // front of the gap, which must shrink by as many. Records already written with zeros there
    // then deny it, while TodasAsPermissoes grants it.
    uint8_t cReservado1[11];
    uint8_t cPermissao_ConsultarPreVenda;
    uint8_t cPermissao_ManterPreVenda;
    uint8_t cPermissao_ConcederDescontoItemPV;
    uint8_t cPermissao_ConcederDescontoEspecialPV;
    uint8_t cPermissao_AutorizarVendaSemEstoquePV;
    // Bytes 37 to 63; the next area begins at 64.
    uint8_t cReservado2[27];
    uint8_t cPermissao_ConsultarDAV;
    uint8_t cPermissao_ManterDAV;
    uint8_t cPermissao_RecusarDAV;
    uint8_t cPermissao_ConcederDescontoItemDAV;
    uint8_t cPermissao_ImpressaoPDFDAV;
    uint8_t cPermissao_ConcederDescontoEspecialDAV;
    uint8_t cReservado3[10];
    uint8_t cPermissao_ConsultarDAVOS;
    uint8_t cPermissao_ManterDAVOS;
    uint8_t cPermissao_RecusarDAVOS;
    uint8_t cPermissao_ConcederDescontoItemDAVOS;
    uint8_t cPermissao_ImpressaoPDFDAVOS;
    uint8_t cPermissao_ConcederDescontoEspecialDAVOS;
    uint8_t cReservado4[10];
    uint8_t cPermissao_ConsultarMapaResumo;
    uint8_t cPermissao_ManterMapaResumo;
    uint8_t cPermissao_IntegrarCN;
    uint8_t cPermissao_IntegrarMT;
    // Bytes 100 to 127; the next area begins at 128.
    uint8_t cReservado5[28];
    uint8_t cPermissao_ConsultarCupomEmitido;
    uint8_t cPermissao_IntegrarFT;
    uint8_t cPermissao_IntegrarES;
    uint8_t cPermissao_IntegrarFN;
    uint8_t cReservado6[28];
    uint8_t cPermissao_EmitirCupomFiscal;
    uint8_t cPermissao_ConcederDescontoItemCF;
    uint8_t cPermissao_ConcederDescontoEspecialCF;
    uint8_t cPermissao_CancelarCupomFiscal;
    uint8_t cPermissao_CancelarCupomFiscalItem;
    uint8_t cPermissao_EmitirPreVenda;
    uint8_t cPermissao_EmitirDAV;
    uint8_t cPermissao_ImprimirDAV;
    uint8_t cPermissao_AtualizarBaseDadosLocal;
    uint8_t cPermissao_EncerrarECF;
    uint8_t cPermissao_EfetuarAberturaDia;
    uint8_t cPermissao_EfetuarFechamentoDia;
    uint8_t cPermissao_EfetuarSuprimento;
    uint8_t cPermissao_EfetuarSangria;
    uint8_t cPermissao_EfetuarTransacaoAdministrativaTEF;
    uint8_t cPermissao_ExibirInformacoesImpressora;
    uint8_t cPermissao_EfetuarAberturaGaveta;
    uint8_t cPermissao_EfetuarTrocaOperador;
    uint8_t cPermissao_InformarPesoBalanca;
    uint8_t cPermissao_ArqEletronicoEspelhoMFD;
    uint8_t cPermissao_ArqEletronicoCotepe1704;
    uint8_t cPermissao_RelGerencialDAVEmitidos;
    uint8_t cPermissao_RelGerencialMeiosPagto;
    uint8_t cPermissao_EmitirNotaManual;
    uint8_t cPermissao_AutorizarVendaBloqueada;
    uint8_t cPermissao_AutorizarVendaSemEstoque;
    // Bytes 186 to 191, the smallest gap: six more permissions fill this area.
    uint8_t cReservado7[6];
    uint8_t cPermissao_ConsultarRVM;
    uint8_t cPermissao_ManterRVM;
    // Ends at byte 208, so the next area begins at 209 and not on a multiple of 16 like the
    // others.
    uint8_t cReservado8[15];
    uint8_t cPermissao_ManterExportacaoProdutos;
    uint8_t cPermissao_ConsultarExportacaoProdutos;
    uint8_t cPermissao_ExcluirExportacaoProdutos;
    uint8_t cPermissao_ManterExportacaoCupons;
    uint8_t cPermissao_ConsultarExportacaoCupons;
    uint8_t cPermissao_ExcluirExportacaoCupons;
    uint8_t cReservado9[9];
    uint8_t cPermissao_EmitirRelatorioCuponsEmitidos;
    uint8_t cPermissao_EmitirFormularioMapasResumo;
    uint8_t cPermissao_EmitirRelatorioMapasResumo;
    uint8_t cPermissao_EmitirRelatorioLogCOO;
    uint8_t cPermissao_ArqEletronicoCotepe3505;
    uint8_t cPermissao_EmitirRelatorioTotalizadoresFormasPagto;
    uint8_t cPermissao_ArqEletronicoSpedFiscal;
    uint8_t cPermissao_ArqEletronicoSintegra;
    uint8_t cPermissao_EmitirRelatorioTrocaOperador;
    uint8_t cPermissao_EmitirRelatorioTotalizadoresAliquotas;
    uint8_t cPermissao_EmitirRelatorioTotalVendas;
    uint8_t cPermissao_EmitirRelatorioTransacoesTEF;
    uint8_t cPermissao_ArqEletronicoSpedFiscal1600;
    uint8_t cPermissao_ArqEletronicoSEFIIPE;
    uint8_t cPermissao_EmitirRelatorioPagamentosPorCupom;
    uint8_t cPermissao_GerarIntegracaoIntranetZafirela;
    uint8_t cPermissao_ArqEletronicoFISCOReducaoZ;
    uint8_t cPermissao_ArqEletronicoFISCOEstoque;
    // Bytes 242 to 255, which complete the 256. This record has no seal.
    uint8_t cReservado10[14];
};
static_assert(RegistroGravado<REG_CF_USUARIO_PERMISSAO, 256>);
// One assert for the start of each later area, so a gap that was not shrunk to match a new
// permission stops the build at the first area it moved.
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ConsultarPreVenda) == 32);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ConsultarDAV) == 64);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ConsultarDAVOS) == 80);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ConsultarMapaResumo) == 96);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ConsultarCupomEmitido) == 128);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_EmitirCupomFiscal) == 160);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ConsultarRVM) == 192);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ManterExportacaoProdutos) == 209);
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_EmitirRelatorioCuponsEmitidos) == 224);
// Checks the last permission, and with it the order and number of those in the final area.
static_assert(offsetof(REG_CF_USUARIO_PERMISSAO, cPermissao_ArqEletronicoFISCOEstoque) == 241);

// A password of more than 17 characters is cut.
void GravaSenha(REG_CF_USUARIO* usuario, std::string_view senha);
// Returns the plain text in a string of its own and leaves the record masked.
std::string LeSenha(const REG_CF_USUARIO& usuario);

// Every permission granted: what a supervisor who has no record may do.
REG_CF_USUARIO_PERMISSAO TodasAsPermissoes(uint32_t ponteiroUsuario);

// The record that an import gives a new supervisor: everything but the sight of average costs.
REG_CF_USUARIO_PERMISSAO PermissoesDeNovoSupervisor(uint32_t ponteiroUsuario);
