#pragma once

// The ERP's products, services and grids as stored records. The target is zeroed first; its positions, its
// children and its seal are left to the import.

#include "data/files/records/RegProduto.h"
#include "data/files/records/RegProdutoTributos.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosProdutoServico.h"

// What is kept of a code or a reference.
inline constexpr size_t kCaracteresCodigoProduto = 16;

void DadosToReg(const CCFDFDadosProdutoServico& dados, REG_CF_PRODUTO_SERVICO* destino);
void DadosToReg(const CCFDFDadosProdutoServico& dados, REG_CF_PRODUTO_SERVICO_CLASSIFICACAO* destino);
void DadosToReg(const CCFDFDadosProdutoServicoICMS& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS* destino);
void DadosToReg(const CCFDFDadosProdutoServicoISS& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS* destino);
void DadosToReg(const CCFDFDadosProdutoServicoIPI& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI* destino);
void DadosToReg(const CCFDFDadosProdutoServicoPisCofins& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS* destino);
void DadosToReg(const CCFDFDadosProdutoServicoComposicao& dados, REG_CF_PRODUTO_SERVICO_COMPOSICAO* destino);
void DadosToReg(const CCFDFDadosProdutoServicoInfoFiscal& dados, REG_CF_PRODUTO_SERVICO_INFO_FISCAL* destino);
void DadosToReg(const CCFDFDadosProdutoServicoInfoExtra& dados, REG_CF_PRODUTO_SERVICO_INFO_EXTRA* destino);
void DadosToReg(const CCFDFDadosProdutoGrade& dados, REG_CF_PRODUTO_GRADE* destino);
void DadosToReg(const CCFDFDadosProdutoGradeItem& dados, REG_CF_PRODUTO_GRADE_ITEM* destino);
