/*
 * Offers the conversions under one name, and the types of the two arguments choose which runs. The
 * target must point to a record, as it is written without a test for null. Since a call wipes what
 * the target held, the import has to fill in positions, children and seal afterwards; anything set
 * before is lost.
 */
#pragma once

// The records of the ERP's smaller tables as stored records. The target is zeroed first; its positions, its
// children and its seal are left to the import.

#include "data/files/records/RegCadastros.h"
#include "data/files/records/RegCliente.h"
#include "data/files/records/RegEmissorECF.h"
#include "data/files/records/RegEmpresa.h"
#include "data/files/records/RegPagamento.h"
#include "data/files/records/RegTabelaPreco.h"
#include "data/files/records/RegUsuario.h"
#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosConfiguracoes.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosFormaPagto.h"
#include "erp/records/CFDFDadosInicializacao.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosMensagem.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "erp/records/CFDFDadosUnidadeMedida.h"
#include "erp/records/CFDFDadosUsuario.h"
#include "erp/records/CFDFDadosVendedor.h"

void DadosToReg(const CCFDFDadosInicializacaoOut& dados, REG_CF_EMPRESA* destino);
void DadosToReg(const CCFDFDadosFilial& dados, REG_CF_FILIAL* destino);
// Converts a single link, so a user with three branches takes three calls, each with its own
// target.
void DadosToReg(const CCFDFDadosUsuarioFilial& dados, REG_CF_USUARIO_FILIAL* destino);
void DadosToReg(const CCFDFDadosVendedor& dados, REG_CF_VENDEDOR* destino);
void DadosToReg(const CCFDFDadosFormaPagto& dados, REG_CF_FORMA_PAGAMENTO* destino);
void DadosToReg(const CCFDFDadosCondicaoPagto& dados, REG_CF_CONDICAO_PAGAMENTO* destino);
// Called for each instalment apart from its condition; converting the condition does not reach
// them.
void DadosToReg(const CCFDFDadosCondicaoPagtoParcela& dados, REG_CF_CONDICAO_PAGAMENTO_PARCELAS* destino);
void DadosToReg(const CCFDFDadosMensagem& dados, REG_CF_MENSAGEM* destino);
void DadosToReg(const CCFDFDadosTabelaPreco& dados, REG_CF_TABELA_PRECO* destino);
void DadosToReg(const CCFDFDadosTabelaPrecoItem& dados, REG_CF_TABELA_PRECO_ITEM* destino);
void DadosToReg(const CCFDFDadosUnidadeMedida& dados, REG_CF_UNIDADE_MEDIDA* destino);
void DadosToReg(const CCFDFDadosEmissorECF& dados, REG_CF_EMISSOR_ECF* destino);
// As with instalments, one call handles one rate, and the printer's record is left untouched.
void DadosToReg(const CCFDFDadosEmissorECFAliquota& dados, REG_CF_EMISSOR_ECF_ALIQUOTA* destino);
// The code may fill szCodigo with no terminator, so do not treat it as a C string.
void DadosToReg(const CCFDFDadosEquipamento& dados, REG_CF_EQUIPAMENTO* destino);
void DadosToReg(const CCFDFDadosMarcaModelo& dados, REG_CF_MARCA_MODELO* destino);
void DadosToReg(const CCFDFDadosCategoria& dados, REG_CF_CATEGORIA* destino);
void DadosToReg(const CCFDFDadosConfiguracoes& dados, REG_CF_CONFIGURACOES* destino);
