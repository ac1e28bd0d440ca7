#pragma once

// The ERP's answers that are never stored, as interface records. The target is zeroed first, without freeing anything,
// and then owns the lists that it is given. Positions in table files stay 0.

#include "data/records/cadastro/CFDadosLimiteCredito.h"
#include "data/records/cadastro/CFDadosNaturezaOperacao.h"
#include "data/records/cadastro/CFDadosPosicaoFinanceira.h"
#include "data/records/empresa/CFDadosBaseDados.h"
#include "data/records/empresa/CFDadosInicializacaoIn.h"
#include "data/records/empresa/CFDadosInicializacaoOut.h"
#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "erp/records/CFDFDadosAtoCotepe.h"
#include "erp/records/CFDFDadosEmpresa.h"
#include "erp/records/CFDFDadosInicializacao.h"
#include "erp/records/CFDFDadosLimiteCredito.h"
#include "erp/records/CFDFDadosNaturezaOperacao.h"
#include "erp/records/CFDFDadosNotaFiscal.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"

void DadosToReg(const CCFArray<CCFDFDadosEmpresa>& empresas, _REG_CF_LISTA_BASE_DADOSPS* destino);
void DadosToReg(const CCFDFDadosInicializacaoOut& dados, _REG_CF_INICIALIZACAO_OUTPS* destino);
void DadosToReg(const CCFDFDadosAtoCotepe& dados, _REG_CF_DADOS_ATO_COTEPEPS* destino);
void DadosToReg(const CCFDFDadosNaturezaOperacao& dados, _REG_CF_NATUREZA_OPERACAOPS* destino);
void DadosToReg(const CCFDFDadosPosicaoFinanceira& dados, _REG_CF_POSICAO_FINANCEIRAPS* destino);
void DadosToReg(const CCFDFDadosLimiteCredito& dados, _REG_CF_LIMITE_CREDITOPS* destino);
// Products and services become one list of items, the products first.
void DadosToReg(const CCFDFDadosNotaFiscal& dados, _REG_CF_NOTA_FISCALPS* destino);
